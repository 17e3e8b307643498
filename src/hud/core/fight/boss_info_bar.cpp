/*
 * Mirrors one boss's health into a text and four stacked bands. Show takes the monster and refills
 * the bands, EachStep polls it, and Hide drops it, which also ends the polling until the next
 * Show.
 */
#include "hud/core/fight/boss_info_bar.hpp"

#include "game/base/records/monster_records.hpp"
#include "hud/core/fight/health.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr int kBands = 4;
constexpr float kBandShare = 1.0f / kBands;
constexpr float kBandWidth = 248;

}  // namespace

REGISTER_COMPONENT(BossInfoBar);

void BossInfoBar::OnAwake() {
    ui::Show(*this, false);
    GameBehaviour::OnAwake();
}

void BossInfoBar::Show(Shared<MonsterVo> monster) {
    monsterVo = std::move(monster);
    labName->SetText(monsterVo->NameID);
    for (const Ref<ui::Sprite>& band : proSpriteArr) {
        ui::Show(band);
        band->SetWidth(kBandWidth);
    }
    ui::Show(*this);
}

void BossInfoBar::Hide() {
    monsterVo = nullptr;
    ui::Show(*this, false);
}

void BossInfoBar::EachStep() {
    if (!monsterVo) return;
    if (monsterVo->hp() <= 0) return Hide();
    if (monsterVo->hp() < monsterVo->maxHp()) DrawBands(HealthShare(*monsterVo));
    labHp->SetText(HealthText(*monsterVo));
}

void BossInfoBar::DrawBands(float share) const {
    // A share of 0.6 is 2.4 bands, rounded up to 3 left, so the current band is index 1. Its width
    // is (1 - (0.75 - 0.6) / 0.25) * 248 = 99.2, drawn as 100. The clamp keeps the index inside
    // the array.
    const int bandsLeft = std::clamp(engine::CeilToInt(share / kBandShare), 1, kBands);
    const int current = kBands - bandsLeft;
    const float width = (1 - (static_cast<float>(bandsLeft) * kBandShare - share) / kBandShare) * kBandWidth;
    // The first scratch shows on the top band, and the last point of health on the others.
    const float whole = current == 0 ? std::floor(width) : std::ceil(width);
    for (int i = 0; i < kBands; ++i) {
        // Bands above the current one are spent and hidden, and those below it are still full.
        ui::Show(proSpriteArr.at(i), i > current || (i == current && whole > 0));
        proSpriteArr[i]->SetWidth(i == current ? whole : kBandWidth);
    }
}

void BossInfoBar::Describe(engine::Fields& field) {
    field("labName", labName);
    field("labHp", labHp);
    field("proSpriteArr", proSpriteArr);
}

}  // namespace nightreap
