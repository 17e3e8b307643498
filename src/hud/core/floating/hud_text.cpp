/*
 * Floats texts and numbers over a character, with mList holding those on show and mUnused the
 * labels free for reuse. Both forms of Add lead to Show, which takes a label from Create, poses it
 * and files the entry by the start of its movement. EachFrame hands the labels of finished entries
 * back and poses the rest. Times are unscaled, so a slowed or paused game does not hold the texts
 * back.
 */
#include "hud/core/floating/hud_text.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/scene/fields.hpp"
#include "engine/text/numbers.hpp"
#include "engine/ui/kit.hpp"

namespace nightreap {
namespace {

constexpr float kMergeSeconds = 1;
constexpr float kLongestMovement = 1.5f;
constexpr float kSmallestScale = 0.001f;

}  // namespace

// 12.6 gives "+13" and -3.2 gives "-3", where the minus comes with the number itself.
std::string SignedText(float number) { return fmt::format("{}{}", number > 0 ? "+" : "", engine::RoundToInt(number)); }

REGISTER_COMPONENT(HUDText);

void HUDText::Add(const std::string& text, Color c, float stayDuration, float dir, int fsize) {
    if (IsEnabled()) Show({.stay = stayDuration, .dir = dir}, text, c, fsize);
}

// +5 followed by +3 after 0.4 seconds turns the first label into "+8". That entry keeps its own
// time, colour, stay and direction, so merging doesn't prolong it.
void HUDText::Add(float number, Color c, float stayDuration, float dir, int fsize) {
    if (!IsEnabled() || number == 0) return;
    const float now = engine::Time::Unscaled();
    const auto running = std::find_if(mList.rbegin(), mList.rend(), [&](const Entry& entry) {
        // The product is above zero for equal signs alone, which also rules out plain texts, whose
        // val is 0.
        return now <= entry.time + kMergeSeconds && entry.val * number > 0;
    });
    if (running == mList.rend()) {
        return Show({.stay = stayDuration, .dir = dir, .val = number}, SignedText(number), c, fsize);
    }
    running->val += number;
    running->label->SetText(SignedText(running->val));
}

void HUDText::Show(Entry entry, const std::string& text, Color color, int fontSize) {
    entry.time = engine::Time::Unscaled();
    entry.label = Create();
    entry.label->SetFontSize(fontSize != 0 ? fontSize : style_.fontSize);
    entry.label->SetText(text);
    entry.label->color = color;
    Pose(entry, entry.time);
    // Keeps the list sorted when stays differ: a text from second 10 that stays 2 starts to move
    // at 12, so one from second 11 with no stay goes in before it. Equal starts keep their order
    // of arrival.
    mList.insert(std::ranges::upper_bound(mList, entry.movementStart(), {}, &Entry::movementStart), entry);
}

Ref<ui::Label> HUDText::Create() {
    const int depth = ui::NextDepth(*this);
    // A new label goes through mUnused too, so new and reused ones are set up by the same lines
    // below.
    if (mUnused.empty()) {
        ui::Label& added = Node::Create(std::to_string(counter++), Host()).Add<ui::Label>();
        added.SetStyle(style_);
        mUnused.emplace_back(added);
    }
    const Ref<ui::Label> label = mUnused.back();
    mUnused.pop_back();
    label->depth = depth;
    ui::Show(label);
    return label;
}

void HUDText::Pose(const Entry& entry, float now) const {
    // Negative while the text still stays in place.
    const float moved = now - entry.movementStart();
    // Undoes WhenDisabled, which switches the labels off but keeps their entries.
    entry.label->SetEnabled(true);
    entry.label->color.a = alphaCurve.Evaluate(moved);
    ui::Place(entry.label, entry.dir * offsetXCurve.Evaluate(moved), offsetYCurve.Evaluate(moved));
    entry.label->Host().SetLocalScale(Vec3(std::max(scaleCurve.Evaluate(now - entry.time), kSmallestScale)));
}

void HUDText::EachFrame() {
    if (mList.empty()) return;
    const float now = engine::Time::Unscaled();
    // The last key of the rise ends the movement, but at 1.5 seconds at the latest. With that key
    // at 2 and a stay of 0.5, a text goes once 2 seconds have passed since it appeared.
    const float lifetime = offsetYCurve.keys.empty() ? 0 : std::min(offsetYCurve.keys.back().x, kLongestMovement);
    // All move for equally long, so they end in the list's order.
    while (!mList.empty() && now - mList.front().movementStart() > lifetime) {
        ui::Show(mList.front().label, false);
        mUnused.push_back(mList.front().label);
        mList.erase(mList.begin());
    }
    for (const Entry& entry : mList) Pose(entry, now);
}

void HUDText::WhenDisabled() {
    // A label may already have been destroyed, and the loop below reaches through each one.
    std::erase_if(mList, [](const Entry& entry) { return !entry.label; });
    for (const Entry& entry : mList) entry.label->SetEnabled(false);
}

void HUDText::Describe(engine::Fields& field) {
    style_.Describe(field);
    field("offsetYCurve", offsetYCurve);
    field("offsetXCurve", offsetXCurve);
    field("alphaCurve", alphaCurve);
    field("scaleCurve", scaleCurve);
}

}  // namespace nightreap
