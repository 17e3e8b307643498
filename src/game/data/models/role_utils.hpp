#pragma once

#include <optional>

#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace engine {
class Renderer;
enum class Shader;
}  // namespace engine

namespace nightreap {

/// Builds a player's model from the shared base body, and puts clothes and guns on it.
class RoleUtils : public engine::Single<RoleUtils> {
public:
    /// Makes the hidden base body, once.
    static void Init();
    /// A bare copy of the base body.
    static Ref<Node> GetBasicRoleObject();
    /// The starting role of the player's sex, in the player's outfit and with the player's gun.
    static Shared<RoleVO> LookOf(const PlayerBaseVo& player);
    /// Dresses and arms `basic`, or a new body with a shadow (a VIP's glows instead). With `isshow` the gun is the
    /// item's ready-made model, held like a rifle.
    static Ref<Node> CreateRole(const Shared<RoleVO>& vo = {}, Ref<Node> basic = {}, bool isshow = false);
    /// Puts on an outfit or a gun; other items change nothing.
    static void ChangeRole(const Shared<EquipVO>& vo, Ref<Node> basic, bool isshow = false);

    /// Gives the body the moves that go with that kind of gun.
    static void SetStance(Node& body, int gunKind, int sex);
    /// The path from a body's root to the gun of that kind.
    static std::string GunPath(int kind);
    /// Gives a renderer the role shader, its own colours and, unless that is empty, a texture from a folder.
    static void ApplyLook(engine::Renderer& renderer, const std::string& folder, const std::string& texture);

    /// Loaded by the start scene. Until then models keep their own.
    std::optional<engine::Shader> mShader;

private:
    Ref<Node> basicRole;
};

}  // namespace nightreap
