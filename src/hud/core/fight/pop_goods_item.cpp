/*
 * Flies a drop's icon to a counter, has the counter react on arrival, and then destroys the icon.
 * SetData must come before the component starts, because the flight begins then with the stored
 * target.
 */
#include "hud/core/fight/pop_goods_item.hpp"

#include "engine/tween/tween.hpp"
#include "game/base/kinds.hpp"
#include "hud/core/floating/value_item.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kLingerSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(PopGoodsItem);

void PopGoodsItem::SetData(Vec3 target, int type, Ref<ValueItem> counter, int value) {
    valueItem = counter;
    targetPos = target;
    changeValue = value;
    const bool isGold = type == DropType::DROP_TYPE1;
    icon->SetSprite(isGold ? "xiaocoin" : "lbox01");
    icon->SetSize(isGold ? Vec2(34, 34) : Vec2(49, 37));
}

void PopGoodsItem::MoveToTargetPos() {
    Host().SetLocalPosition({});
    engine::tween::MoveTo(Host(), targetPos, {.time = movetime, .ease = engine::tween::Ease::Linear});
    // Counted from the start of the flight: with a movetime of 0.5 the counter reacts at 0.5
    // seconds and the icon goes at 1.
    After(movetime + kLingerSeconds, &PopGoodsItem::DoDestory);
    After(movetime, &PopGoodsItem::ValueItemEffect);
}

void PopGoodsItem::ValueItemEffect() {
    if (valueItem) valueItem->ValueChangeEffct(changeValue);
}

void PopGoodsItem::DoDestory() { Host().Destroy(); }

void PopGoodsItem::Describe(engine::Fields& field) {
    field("icon", icon);
    field("movetime", movetime);
}

}  // namespace nightreap
