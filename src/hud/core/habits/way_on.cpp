/*
 * A tap marks the entry as out, takes the way away and listens for a refusal, and the refusal
 * handler undoes all three.
 */
#include "hud/core/habits/way_on.hpp"

#include "game/base/scene/scene_manager.hpp"

namespace nightreap {

WayOn::~WayOn() {
    if (SceneManager* scenes = SceneManager::Existing()) scenes->IntoSenceFailedDelegateEvent.RemoveAllOf(*this);
}

ui::ClickHandler WayOn::Way(Handler<> enter) {
    return {this, [this, enter = std::move(enter)] { Take(enter); }};
}

void WayOn::Take(const Handler<>& enter) {
    if (std::exchange(isOut_, true)) return;
    offer_(false);
    // Added before enter() runs, so a refusal raised inside that call is heard too.
    SceneManager::Instance().IntoSenceFailedDelegateEvent.Add(this, &WayOn::OnRefused);
    enter();
}

void WayOn::OnRefused() {
    SceneManager::Instance().IntoSenceFailedDelegateEvent.RemoveAllOf(*this);
    isOut_ = false;
    offer_(true);
}

}  // namespace nightreap
