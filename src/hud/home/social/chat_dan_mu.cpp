/*
 * Flies short texts and numbers across the screen. Add either raises a recent number or calls
 * Launch, which picks a lane, takes a label from Create and files the entry in mList by the time
 * it ends. EachFrame moves and scales the running comments and hides finished ones, whose labels
 * go to mUnused for Create to hand out again. While the component is disabled, new comments are
 * dropped.
 */
#include "hud/home/social/chat_dan_mu.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/display/display.hpp"
#include "engine/scene/fields.hpp"
#include "engine/ui/kit.hpp"
#include "hud/core/floating/hud_text.hpp"

namespace nightreap {
namespace {

constexpr float kSummingSeconds = 1;
constexpr float kCommentSeconds = 30;
constexpr float kCommentSpeed = 220;
constexpr float kSmallestComment = 0.001f;
constexpr int kLaneDraws = 7;

}  // namespace

REGISTER_COMPONENT(ChatDanMu);

void ChatDanMu::Add(const std::string& text, Color color, float stayDuration, float dir) {
    if (IsEnabled()) Launch({.stay = stayDuration, .dir = dir}, text, color);
}

void ChatDanMu::Add(float number, Color color, float stayDuration, float dir) {
    if (!IsEnabled() || number == 0) return;
    // The search runs from the entry that ends last. Texts have val 0, so their product is never
    // above 0 and they cannot match. +5 and then +3 within a second become one +8, while -2 gets a
    // comment of its own. Adding does not renew `time`, so the second counts from the first
    // number.
    const auto sum = std::find_if(mList.rbegin(), mList.rend(), [number](const Entry& entry) {
        return engine::Time::Unscaled() - entry.time < kSummingSeconds && entry.val * number > 0;
    });
    if (sum == mList.rend())
        return Launch({.stay = stayDuration, .dir = dir, .val = number}, SignedText(number), color);
    sum->val += number;
    sum->label->SetText(SignedText(sum->val));
}

void ChatDanMu::Launch(Entry entry, const std::string& text, Color color) {
    const float screenWidth = engine::ScreenSize().x;
    entry.time = engine::Time::Unscaled();
    entry.offset_y = mYPosList[getIndex()];
    // The target lies far off the left edge. On a screen 1280 wide a comment goes from 426 to
    // -2560, which at 220 a second takes about 13.6 seconds, well within the 30 that are added to
    // its stay.
    entry.targetPos = {-2 * screenWidth, entry.offset_y, 0};
    entry.label = Create();
    entry.label->SetText(text);
    entry.label->color = color;
    entry.label->Host().SetLocalScale(Vec3(kSmallestComment));
    ui::Place(entry.label, std::floor(screenWidth / 3), entry.offset_y);
    // Inserting at the upper bound keeps mList sorted by end, which the clean-up in EachFrame
    // relies on; equal ends keep their order of arrival.
    mList.insert(std::ranges::upper_bound(mList, entry, Comparison), entry);
}

Ref<ui::Label> ChatDanMu::Create() {
    const int depth = ui::NextDepth(*this);
    Ref<ui::Label> label;
    if (mUnused.empty()) {
        label = Node::Create(std::to_string(counter++), Host()).Add<ui::Label>();
        label->SetStyle(style_);
        if (!applyGradient) label->SetGradient({}, {});
    } else {
        label = mUnused.back();
        mUnused.pop_back();
        ui::Show(label);
    }
    // A reused label gets a new depth as well, or it would keep the one from its last flight.
    label->depth = depth;
    return label;
}

int ChatDanMu::getIndex() {
    int index = prevIndex;
    // Draws again while the lane repeats, seven times at most, and then accepts the repeat.
    // prevIndex starts at -1, which no draw can give, so the first draw always counts.
    for (int draws = 0; draws < kLaneDraws && index == prevIndex; ++draws) {
        index = engine::Random::Range(0, static_cast<int>(mYPosList.size()));
    }
    return prevIndex = index;
}

void ChatDanMu::EachFrame() {
    const float now = engine::Time::Unscaled();
    // The front entry ends first, so the loop can stop at the first one still alive. Launched at
    // 10 with a stay of 2, a comment goes once the clock passes 42.
    while (!mList.empty() && now > mList.front().time + mList.front().stay + kCommentSeconds) {
        ui::Show(mUnused.emplace_back(mList.front().label), false);
        mList.erase(mList.begin());
    }
    const float step = kCommentSpeed * engine::Time::Delta();
    for (const Entry& entry : mList) {
        Node& comment = entry.label->Host();
        // Brings back labels that WhenDisabled switched off.
        entry.label->SetEnabled(true);
        comment.SetLocalScale(Vec3(std::max(scaleCurve.Evaluate(now - entry.time), kSmallestComment)));
        comment.SetLocalPosition(engine::MoveTowards(comment.LocalPosition(), entry.targetPos, step));
    }
}

void ChatDanMu::WhenDisabled() {
    // Entries whose label is gone are dropped first, because the next loop uses each label without
    // a check.
    std::erase_if(mList, [](const Entry& entry) { return !entry.label; });
    for (const Entry& entry : mList) entry.label->SetEnabled(false);
}

void ChatDanMu::Describe(engine::Fields& field) {
    style_.Describe(field);
    field("applyGradient", applyGradient);
    field("scaleCurve", scaleCurve);
}

}  // namespace nightreap
