/*
 * Turns a skill's table rows into what the player reads and uses: cost wording, level lookup,
 * interrupt ids and description. The level methods take the size of levs as the top level, so its
 * keys have to run from 1 without gaps.
 */
#include "game/base/records/skill_vo.hpp"

#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "game/data/state/goods_list_manage.hpp"

namespace nightreap {

namespace {

constexpr int kConsumesGoods = 1;
constexpr int kConsumesStamina = 2;

}  // namespace

std::string SkillLevelVo::consume() const {
    if (ConsumeType == kConsumesStamina) return fmt::format("消耗体力 : {}", Count);
    if (ConsumeType == kConsumesGoods) {
        if (const auto goods = GoodsListManage::Instance().getBasicGood(GoodsID))
            return fmt::format("消耗{} : {}", goods->goods_name, Count);
    }
    // Reached for any other cost type, and also when GoodsID finds no goods.
    return "无消耗";
}

Shared<SkillLevelVo> SkillVo::getLevelVo(int nlevel) const {
    return nlevel > 0 && nlevel <= std::ssize(levs) ? levs.Get(nlevel) : nullptr;
}

int SkillVo::nextLevel() const { return std::ssize(levs) > level ? level + 1 : level; }

std::vector<std::string> SkillVo::itrptIds() const {
    // The default "0" means none; splitting it would yield one id, "0".
    return itrpthitIds == "0" ? std::vector<std::string>() : engine::Split(itrpthitIds, ',');
}

std::string SkillVo::GetDeatil(const Shared<SkillLevelVo>& levelVo) const {
    if (!levelVo) return {};
    const SkillLevelVo& values = *levelVo;
    // The sign is dropped: -30 reads as 30, so the description's own words have to say gain or
    // loss.
    const auto size = [](auto value) { return engine::ToText(std::abs(value)); };
    const std::pair<const char*, std::string> placeholders[] = {
        {"#hp#", size(values.HP)},
        {"#hurt#", size(values.Hurt)},
        {"#pre_hp#", size(values.PreHP * 100)},
        {"#pre_dodge#", size(values.PreDodge)},
        {"#ten#", size(values.Ten)},
        {"#pre_hit#", size(values.PreHit)},
        {"#att#", size(values.Att)},
        {"#hit#", size(values.Hit)},
        {"#def#", size(values.Def)},
        {"#crit#", size(values.Crit)},
        {"#dodge#", size(values.Dodge)},
        {"#pre_hurt#", size(values.PreHurt)},
        {"#pre_ten#", size(values.PreTen)},
        {"#pre_def#", size(values.PreDef)},
        {"#result#", size(values.Result)},
        {"#condition#", size(static_cast<float>(values.Condition))},
        {"#effectCd#", engine::ToText(EffectCd)},
    };
    std::string text = Deatil;
    // The leading # keeps #hp# from matching inside #pre_hp#.
    for (const auto& [placeholder, value] : placeholders) text = engine::Replace(text, placeholder, value);
    return text;
}

Shared<SkillVo> SkillVo::Clone() const {
    auto copy = Make<SkillVo>();
    // Assigns only the base part, so members declared in SkillVo itself keep their defaults.
    static_cast<SkillTemplate&>(*copy) = *this;
    return copy;
}

}  // namespace nightreap
