/*
 * Maps numeric result codes to the Chinese texts shown to the player, with one switch for
 * teleporting and one for tasks. The two code ranges do not overlap, 11 to 36 and 100 to 212, but
 * each method knows only its own, so a task code given to `getTransmitStr` yields an empty string.
 */
#include "game/base/utils/error_str_util.hpp"

namespace nightreap {

// Codes 11 to 22 name a state of the player and 31 to 36 a place. The gaps, such as 17 to 20, give
// an empty string.
std::string ErrorStrUtil::getTransmitStr(int index) {
    switch (index) {
        case 11: return "死亡状态不能传送";
        case 12: return "蓝名状态不能传送";
        case 13: return "战斗状态不能传送";
        case 14: return "打坐状态不能传送";
        case 15: return "凝神修炼状态不能传送";
        case 16: return "挖矿状态不能传送";
        case 21: return "红名（罪恶值>=450）状态不能传送";
        case 22: return "运镖(跑商)状态不能传送";
        case 31: return "副本不能传送";
        case 32: return "氏族领地不能传送";
        case 33: return "竞技场不能传送";
        case 34: return "封神台不能传送";
        case 35: return "秘境不能传送";
        case 36: return "神岛不能传送";
        default: return {};
    }
}

// Code 100 is the text for success, so a text that is not empty does not by itself mean a refusal.
// Code 102 has no text.
std::string ErrorStrUtil::getTaskStr(int index) {
    switch (index) {
        case 100: return "成功";
        case 101: return "没有这个任务，不能接！";
        case 103: return "您的等级不足，不能接！";
        case 104: return "您的部落不符合，不能接！";
        case 105: return "您的职业不符合，不能接！";
        case 106: return "前置任务未完成，不能接！";
        case 107: return "不能重复接该任务！";
        case 108: return "循环次数不对";
        case 109: return "您还没有加入氏族，不能接！";
        case 110: return "兑换物品数量不足！";
        case 111: return "您的任务手续费不足，不能接！";
        case 112: return "您的背包空间不足，不能接!";
        case 113: return "超时";
        case 114: return "已经有运镖任务";
        case 115: return "今天接镖次数达到上限";
        case 116: return "进入副本失败!不能接";
        case 117: return "今天已经运完氏族镖，不能接";
        case 118: return "您不是族长或者长老，不能接";
        case 119: return "氏族运镖押金不足，不能接";
        case 200: return "战场状态不能氏族运镖";
        case 201: return "任务未完成";
        case 202: return "背包空间不足！不能完成";
        case 203: return "没有加入氏族，不能完成";
        case 204: return "任务押金不足！不能完成";
        case 205: return "完成失败";
        case 206: return "答题状态不能接镖";
        case 207: return "运镖状态不能跑商";
        case 208: return "当天跑商次数已满";
        case 209: return "运镖（跑商）场景不符合，不能接";
        case 210: return "运镖时间过短，请稍候再提交任务";
        case 211: return "跑商没有相应的商牌";
        case 212: return "你没有结婚，不能接该任务";
        default: return {};
    }
}

}  // namespace nightreap
