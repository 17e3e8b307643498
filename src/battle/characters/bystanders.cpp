/*
 * Lets scenery decay on a timer: after four seconds the damage starts to grow by 20 a second, and
 * the sum selects the clip.
 */
#include "battle/characters/bystanders.hpp"

#include "engine/animation/clip_player.hpp"
#include "engine/scene/fields.hpp"

namespace nightreap {
namespace {

constexpr int kClipCount = 5;
constexpr int kFullDamage = 100;
constexpr int kDamagePerSecond = 20;
constexpr float kIntactSeconds = 4;

}  // namespace

REGISTER_COMPONENT(BasicDamage);

void BasicDamage::OnStarted() {
    Character::OnStarted();
    SetAnimation();
    After(kIntactSeconds, &BasicDamage::start);
}

void BasicDamage::SetAnimation() {
    amtList.clear();
    for (int i = 1; i <= kClipCount; ++i) amtList.push_back(fmt::format("{}:clip{}", model, i));
    // 100 / 5 makes 20 damage for each clip.
    limit = kFullDamage / kClipCount;
}

void BasicDamage::start() {
    nowHP += kDamagePerSecond;
    Play(nowHP);
    After(1, &BasicDamage::start);
}

void BasicDamage::Play(int hp) {
    // With a limit of 20, a damage of 40 gives index 1 and 100 gives 4, the last; more than that
    // plays nothing. A limit of 0 gives -1, which also ends here.
    const int now = limit == 0 ? -1 : hp / limit - 1;
    if (now <= last || now >= std::ssize(amtList)) return;
    last = now;
    GetOrAdd<engine::ClipPlayer>().Play(amtList[now]);
}

void BasicDamage::Describe(engine::Fields& field) { field("model", model); }

}  // namespace nightreap
