#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/fwd.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

class ValueItem;

/// The icon that flies from the battle to the gold or box counter when a drop is picked up.
class PopGoodsItem final : public engine::Component {
public:
    /// The target is a world position, and the type a `DropType`. There need be no counter.
    void SetData(Vec3 target, int type, Ref<ValueItem> counter, int value);
    void Describe(engine::Fields& field) override;

private:
    void WhenStarted() override { MoveToTargetPos(); }
    void MoveToTargetPos();
    void ValueItemEffect();
    void DoDestory();

    Ref<ui::Sprite> icon;
    Vec3 targetPos{};
    float movetime = 0.5f;
    Ref<ValueItem> valueItem;
    int changeValue = 0;
};

}  // namespace nightreap
