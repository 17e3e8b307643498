#include "drive/monkey.hpp"

#include "drive/aim.hpp"
#include "drive/script.hpp"
#include "engine/core/random.hpp"
#include "engine/display/display.hpp"
#include "engine/physics/collider.hpp"
#include "engine/text/numbers.hpp"

namespace drive {
namespace {

using namespace engine;

constexpr float kStrayShare = 0.05f;
constexpr float kDragShare = 0.2f;
constexpr float kLongestDrag = 400;
constexpr float kLongestPause = 0.5f;

Vec2 RandomBetween(Vec2 low, Vec2 high) { return {Random::Range(low.x, high.x), Random::Range(low.y, high.y)}; }

/// On a random node that a touch reaches; now and then, or when there is none, anywhere.
Vec2 RandomPoint() {
    std::vector<Ref<Collider>> candidates;
    if (Random::Value() >= kStrayShare) {
        for (const Ref<Node>& root : Node::Roots()) {
            for (const Ref<Collider>& collider : root->GetAllInTree<Collider>()) candidates.push_back(collider);
        }
    }
    while (!candidates.empty()) {
        std::swap(candidates[Random::Range(0, static_cast<int>(candidates.size()))], candidates.back());
        Collider& collider = *candidates.back();
        candidates.pop_back();
        if (const auto point = collider.IsRunning() ? AimAt(collider.Host()).point : std::nullopt) return *point;
    }
    return RandomBetween({}, ScreenSize());
}

const Line kMonkey("monkey", [](Driver& driver, Arguments& words) { Monkey(driver, ParseInt(words.Word())); });

}  // namespace

void Monkey(Driver& driver, int count) {
    while (count-- > 0) {
        const Vec2 point = RandomPoint();
        if (Random::Value() < kDragShare) {
            const Vec2 offset = RandomBetween(Vec2(-kLongestDrag), Vec2(kLongestDrag));
            driver.DragFrom(point, offset, Random::Range(0.0f, kLongestPause));
        } else {
            driver.TapAt(point);
        }
        driver.Wait(Random::Range(0.0f, kLongestPause));
    }
}

}  // namespace drive
