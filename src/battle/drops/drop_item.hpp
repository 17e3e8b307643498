#pragma once

#include "engine/scene/component.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/drop_records.hpp"

namespace engine {
class ParticleSystem;
}

namespace nightreap {

/// Base of what the dead leave behind. It pops up, spins, and flies to the player until it is touched.
class DropItem : public engine::Component {
public:
    /// Seconds before its particles start.
    static constexpr float DROPTIME = 0.8f;

    /// A `DropType`.
    virtual int type() const { return DropType::DROP_TYPE1; }
    /// The number that the player is shown on pickup.
    virtual int count() const { return itemVo ? itemVo->num : 0; }
    /// The player has reached it at that point.
    virtual void OnTouch(Vec3 point);
    void BeginFollow();

    /// Its running number with the `DropManager`.
    int id = 0;
    Shared<ItemVO> itemVo;
    /// A treasure box has this in place of an item.
    Shared<DropVO> dropVo;

protected:
    void WhenCreated() override;
    void PopUp();
    /// Holds back the particles at that path until the drop has landed.
    void SetParticle(std::string_view name);
    void PlayParticle();
    static void ShowPickup(Vec3 point, const std::string& effect, int soundId);

private:
    void EachStep() override;
    void EachFrame() override;

    Ref<engine::ParticleSystem> particle;
    Ref<Node> followGo;
};

/// Leads the player's pickup from a node to its drop.
class DropItemType final : public engine::Component {
public:
    Ref<DropItem> classType;
};

}  // namespace nightreap
