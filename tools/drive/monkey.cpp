/*
 * Pokes at the game at random, with a preference for what has been touched least. ChooseTarget
 * picks a reachable collider and counts the choice by node path; Touch and Chord turn such choices
 * into gestures through the Driver. All choices are drawn from the engine's Random, so the order
 * of the draws is part of what a seed repeats.
 */
#include "drive/monkey.hpp"

#include <array>

#include "drive/aim.hpp"
#include "drive/script.hpp"
#include "engine/core/random.hpp"
#include "engine/display/display.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/text/numbers.hpp"
#include "engine/ui/touch/touches.hpp"

namespace drive {
namespace {

using namespace engine;

constexpr float kStrayShare = 0.05f;
constexpr float kFirstSightShare = 0.15f;
constexpr int kTargetsCompared = 4;
constexpr float kDragShare = 0.2f;
constexpr float kLongestDrag = 400;
constexpr float kLongestPause = 0.5f;
constexpr float kChordTime = 0.06f;
// Among these are a number too large for 32 bits, a negative one, markup and quoting characters,
// and letters beyond ASCII.
constexpr std::array kTypings{"a", "Tester", " ", "7", "99999999999", "-1", "[ff0000]%name%{", "\"\\&=|,", "żółć 僵尸"};

// The braces fix the order of the draws: x first, then y.
Vec2 RandomBetween(Vec2 low, Vec2 high) { return {Random::Range(low.x, high.x), Random::Range(low.y, high.y)}; }

std::optional<Vec2> PointThatReaches(Collider& collider) {
    if (!collider.IsRunning()) return {};
    if (const auto point = AimAt(collider.Host()).point) return point;
    // A backdrop's middle is covered by what it lies behind.
    const Vec2 point = RandomBetween({}, ScreenSize());
    // The random point counts only if this very node takes it; otherwise the collider is passed
    // over for this choice.
    return ui::HitAt(point) == &collider.Host() ? std::optional(point) : std::nullopt;
}

const Line kMonkey("monkey", [](Driver& driver, Arguments& words) {
    Monkey monkey(driver);
    for (int count = ParseInt(words.Word()); count > 0; --count) monkey.Touch();
});

}  // namespace

std::optional<Vec2> Monkey::ChooseTarget() {
    std::vector<Ref<Collider>> candidates;
    for (const Ref<Node>& root : Node::Roots()) {
        for (const Ref<Collider>& collider : root->GetAllInTree<Collider>()) candidates.push_back(collider);
    }
    std::optional<Vec2> target;
    int* fewest = nullptr;
    // Each pick is swapped to the back and popped at the end of the round, also after a continue,
    // so no collider is tried twice. Only reachable ones count as compared.
    for (int compared = 0; compared < kTargetsCompared && !candidates.empty(); candidates.pop_back()) {
        std::swap(candidates[Random::Range(0, static_cast<int>(candidates.size()))], candidates.back());
        const std::optional<Vec2> point = PointThatReaches(*candidates.back());
        if (!point) continue;
        // A path not seen before starts at zero. Since fewest points into this container, adding
        // entries must not move the existing ones.
        int& touches = touchesByPath_[candidates.back()->Host().Path()];
        // Ties go to the earlier pick: with counts of 3, 0, 5 and 0, the second is chosen and its
        // count becomes 1.
        if (!fewest || touches < *fewest) {
            fewest = &touches;
            target = point;
        }
        if (++compared == 1 && Random::Value() < kFirstSightShare) break;
    }
    if (fewest) ++*fewest;
    return target;
}

void Monkey::Touch() {
    const std::optional<Vec2> target = Random::Value() < kStrayShare ? std::nullopt : ChooseTarget();
    // Used for a deliberate stray and also when nothing reachable was found.
    const Vec2 point = target ? *target : RandomBetween({}, ScreenSize());
    if (Random::Value() < kDragShare) {
        const Vec2 offset = RandomBetween(Vec2(-kLongestDrag), Vec2(kLongestDrag));
        driver_.DragFrom(point, offset, Random::Range(0.0f, kLongestPause));
    } else {
        driver_.TapAt(point);
    }
    // The gesture may have opened a text field; Type throws when there is none.
    if (Input::Instance().IsTextEntry()) driver_.Type(kTypings[Random::Range(0, static_cast<int>(kTypings.size()))]);
    driver_.Wait(Random::Range(0.0f, kLongestPause));
}

void Monkey::Chord(std::optional<Vec2> first) {
    if (!first) first = ChooseTarget();
    // The first choice has already raised its count, which favours a different node here, though
    // the same one can come up again.
    const std::optional<Vec2> second = ChooseTarget();
    if (!first || !second) return Touch();
    {
        // The first finger is down for a frame before the second joins it. They lift in reverse
        // order at the end of the block.
        const Driver::Finger held(*first);
        driver_.Frame();
        const Driver::Finger tapping(*second);
        driver_.Wait(kChordTime);
    }
    driver_.Wait(Random::Range(0.0f, kLongestPause));
}

}  // namespace drive
