/*
 * Keeps the host of the most recently created HUD root in one shared place, where characters can
 * find it without searching the scene.
 */
#include "game/base/character/overhead.hpp"

#include "engine/core/single.hpp"
#include "engine/scene/fields.hpp"

namespace nightreap {
namespace {

struct NewestRoot : engine::Single<NewestRoot> {
    Ref<Node> node;
};

}  // namespace

REGISTER_COMPONENT(HUDRoot);

Ref<Node> HUDRoot::go() { return NewestRoot::Instance().node; }

void HUDRoot::WhenCreated() { NewestRoot::Instance().node = Host(); }

}  // namespace nightreap
