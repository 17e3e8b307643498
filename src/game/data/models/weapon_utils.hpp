#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// Assembles a gun's model from the models of its parts.
struct WeaponUtils {
    /// Puts the parts under `parent`, each named for its slot. The item's template becomes that of its gun body.
    static void GetWeaponByVO(const Shared<EquipVO>& vo, Node& parent);
    /// The same for the owned item of that id.
    static void GetWeaponByVO(int id, Node& parent);
    /// A part, posed as it sits on that gun; empty when the gun has no place for it.
    static Ref<Node> LoadPart(const GoodsBasic& gunBody, int partId);
    /// A part by itself, at the parent's origin.
    static Ref<Node> MakePart(int partId, Ref<Node> parent);
};

}  // namespace nightreap
