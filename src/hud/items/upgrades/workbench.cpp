/*
 * Gives the upgrade windows their star display and their place in the home scene.
 */
#include "hud/items/upgrades/workbench.hpp"

#include "battle/home/home_scene.hpp"

namespace nightreap {

void ShowStars(const std::vector<Ref<Node>>& stars, int count) {
    // The count falls with every node: for 2 of 5 stars, the tests see 2, 1, 0, -1, -2, so two are
    // shown.
    for (const Ref<Node>& star : stars) star->SetActive(count-- > 0);
}

void TakeFullScreen(Node& window) {
    if (const Shared<HomeScene> home = HomeScene::Current()) home->SetFullScreenWindow(window);
}

}  // namespace nightreap
