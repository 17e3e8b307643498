#include "hud/items/profile/player_info_window.hpp"

#include "engine/core/random.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/floating/small_tip.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kTipInterval = 0.5f;
constexpr float kTipSeconds = 3;
constexpr float kTipZ = -500;

struct Attribute {
    const char* key;
    double value;
    double bonus;
    const char* unit;
};

Attribute Whole(const char* key, int value, int bonus) { return {key, double(value), double(bonus), ""}; }

/// Rates have two decimals as percentages. Further ones are only the noise of a masked float.
double Tidy(double percentage) { return engine::Round(percentage, 2); }

Attribute Percent(const char* key, float value, float bonus) {
    return {key, Tidy(value * 100), Tidy(bonus * 100), "%"};
}

std::vector<Attribute> AttributesOf(const PlayerBaseVo& player) {
    const PlayerAttributeVo& added = *player.attributeVo;
    return {
        Whole("LABEL21", player.attack(), added.attack),
        Whole("LABEL22", engine::WrapSubtract(player.hp(), added.hp), added.hp),
        Whole("LABEL23", player.def(), added.def),
        Whole("LABEL24", player.hit, added.hit),
        Whole("LABEL25", player.dodge, added.dodge),
        Whole("LABEL26", player.crit(), added.crit),
        Whole("LABEL27", player.ten, added.ten),
        Percent("LABEL28", player.penetration, added.penetration),
        Percent("LABEL29", player.ant_penetration, added.ant_penetration),
        Whole("LABEL30", player.bullet_num(), added.bullet_num),
        Percent("LABEL32", player.crit_hurt(), added.crit_hurt),
        Percent("LABEL33", player.exp_get, added.exp_get),
        Percent("LABEL34", player.euip_drop, added.euip_drop),
        Percent("LABEL35", player.glod_get, added.glod_get),
        Percent("LABEL40", player.tjbq_anti, added.tjbq_anti),
        Percent("LABEL41", player.wxcfq_anti, added.wxcfq_anti),
        Percent("LABEL42", player.sdq_anti, added.sdq_anti),
        Percent("LABEL43", player.jjbq_anti, added.jjbq_anti),
        Percent("LABEL44", player.cfq_anti, added.cfq_anti),
        Percent("LABEL45", player.qjq_anti, added.qjq_anti),
    };
}

std::string LineOf(const Attribute& attribute) {
    const auto& [key, value, bonus, unit] = attribute;
    std::string line = fmt::format("{} : {}{}", TextOf(key), engine::ToText(value), unit);
    if (bonus > 0) line += fmt::format(" [66ff00](+{}{})[-]", engine::ToText(bonus), *unit ? unit : " ");
    return line + '\n';
}

}  // namespace

REGISTER_COMPONENT(PlayerInfoWindow);

void PlayerInfoWindow::WhenCreated() {
    SetCaptions(*this, {{"msgBox/txtMgs", "LABLE_283"},
                        {"msgBox/expPro/labShuLianDu", "LABLE_284"},
                        {"msgBox/labName", "LABLE_285"},
                        {"msgBox/labLevel", "LABLE_286"},
                        {"Label", "LABLE_287"}});
}

void PlayerInfoWindow::ReFreshData() { ShowData(RoleManager::Instance().roleBaseInfo()); }

void PlayerInfoWindow::ShowData(const Shared<PlayerBaseVo>& userInfo) {
    const PlayerBaseVo& player = *userInfo;
    labName->SetText(TextOf("LABEL19") + player.name);
    labID->SetText(fmt::format("ID：{}", player.id));
    labLevel->SetText(TextOf("LABEL20") + engine::ToText(player.level));
    labVip->SetText(TextOf("VIP_LEVEL", {{"#", player.vipLevel}}));
    expro->SetValue(float(player.exp) / float(player.maxExp));
    txtProg->SetText(fmt::format("{}/{}", player.exp, player.maxExp));

    valueChangeDic.Clear();
    std::string builder;
    for (const Attribute& attribute : AttributesOf(player)) {
        builder += LineOf(attribute);
        TrackChange(TextOf(attribute.key), attribute.value + attribute.bonus);
    }
    labMsg->SetText(builder);

    Cancel(&PlayerInfoWindow::ShowChangeValue);
    if (!std::exchange(isFirstLoad, false)) After(kTipInterval, &PlayerInfoWindow::ShowChangeValue);
}

void PlayerInfoWindow::TrackChange(const std::string& name, double total) {
    const int change = engine::CeilToInt(Tidy(total - std::exchange(prevValue[name], total)));
    if (change != 0) valueChangeDic.Set(name, change);
}

void PlayerInfoWindow::ShowChangeValue() {
    if (valueChangeDic.empty()) return;
    const auto [name, change] = *valueChangeDic.begin();
    valueChangeDic.Remove(name);

    Node& tip = AddRow(Host().Parent()->At("PlayerMsg"), "SmallTip");
    ui::Place(tip, 0, 0, kTipZ);
    ui::At<SmallTip>(tip).labMessage->SetText(
        fmt::format("[{}]{} {:+}[-]", change > 0 ? "33ff00" : "ff0000", name, change));
    const int x = engine::Random::Range(-50, 50), y = engine::Random::Range(200, 250);
    ui::MoveTo(tip, Vec3(x, y, kTipZ), kTipSeconds);
    After(kTipInterval, &PlayerInfoWindow::ShowChangeValue);
}

void PlayerInfoWindow::Describe(engine::Fields& field) {
    field("labName", labName);
    field("labID", labID);
    field("labLevel", labLevel);
    field("labVip", labVip);
    field("labMsg", labMsg);
    field("expro", expro);
    field("txtProg", txtProg);
}

}  // namespace nightreap
