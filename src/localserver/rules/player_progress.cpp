#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "localserver/base_modle.hpp"
#include "localserver/rules/player_stats.hpp"

namespace nightreap::localserver {
namespace {

constexpr int kTopLevel = 100;
constexpr int kTopVipLevel = 5;

}  // namespace

void BaseModle::CheckPlayerLevelUp(const Row& record) {
    while (record.Real("level") < kTopLevel && record.Real("exp") >= record.Int("exp_lim")) {
        const MPlayerLevelAndExp& next = LevelRow(record.Real("level") + 1);
        record.Set("max_energy", next.energy);
        record.SetReal("level", next.level);
        record.Subtract("exp", record.Int("exp_lim"));
        record.Set("exp_lim", next.exp);
        if (record.Real("energy") < next.energy) record.SetReal("energy", next.energy);
        SkillManager::Instance().CheckUnLockSkill(next.level);
    }
}

void BaseModle::GainExperience(int amount) {
    const int oldLevel = PLAYER_LEVEL();
    Reply("old_level", oldLevel);
    Reply("old_energy", PLAYER_INFO.Real("energy"));
    Gain("exp", amount);
    CheckPlayerLevelUp(PLAYER_INFO);
    if (PLAYER_LEVEL() != oldLevel) CalculatePlayer();
    Reply("new_level", PLAYER_LEVEL());
    Reply("new_energy", PLAYER_INFO.Real("energy"));
}

void BaseModle::CheckOpenVip(float price) {
    if (!(price > 0)) return;
    MData& payments = M("pay_total");
    const float total = (payments.IsNull() ? 0 : payments.record()["total"].ToFloat()) + price;
    payments.record().Set("total", total);
    payments.Save();

    const int nextLevel = PLAYER_INFO.Int("vip") + 1;
    const auto next = EquipManager::Instance().GetVIPVO(nextLevel);
    if (!next || nextLevel > kTopVipLevel || total < static_cast<float>(next->TotalPrice)) return;
    PLAYER_INFO.Set("vip", nextLevel);
    CalculatePlayer();
    Reply("info", engine::Replace(L("VIP_SUCCESS"), "#", engine::ToText(nextLevel)));
}

void BaseModle::CheckNewStep(int step) {
    const int reached = PLAYER_INFO.Int("newstep");
    if (reached == NEW_STEP_END) return;
    if (reached < step) {
        PLAYER_INFO.Set("newstep", step);
    } else if (step == NEW_STEP_END) {
        PLAYER_INFO.Set("newstep", step);
        MData& log = M("player_newstep_log");
        log.Clear();
        log.Save();
    }
    SavePlayer();
}

void BaseModle::AddNewStepLog(int step, int type, const std::string& content) {
    M("player_newstep_log").AddData({{"step", step}, {"type", type}, {"content", content}});
}

}  // namespace nightreap::localserver
