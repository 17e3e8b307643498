#include "localserver/rules/task_progress.hpp"

#include "localserver/base_modle.hpp"
#include "localserver/models/task_model.hpp"
#include "localserver/rules/content_maps.hpp"

namespace nightreap::localserver {
namespace {

constexpr int kMostStars = 3;

/// Operations that a task merely counts.
constexpr std::string_view kCounted[] = {
    "qianghua",    "guanka",      "rongyuduihuan",        "wuxiantiaozhan", "zhuangbeifenjie",
    "jingjichang", "shilianchou", "shangchenggoumai",     "haoyouzhandou",  "nenglitisheng",
    "hecheng",     "jineng",      "jingjichangliansheng", "damo",           "youqingzhi"};

bool CountUp(const Row& task, int count) {
    if (const int target = task.Int("total_num"); count >= target) {
        FinishTask(task, target);
    } else {
        task.Set("num", count);
    }
    return true;
}

bool FinishIf(const Row& task, bool met) {
    if (met) FinishTask(task);
    return met;
}

/// Applies an operation, whose first field is its name, and answers whether the task is to be reported.
bool Advance(const Row& task, const Pieces& op) {
    const std::string& name = op[0];
    const Pieces condition(task.Text("condition"));
    if (std::ranges::count(kCounted, name) > 0) return CountUp(task, task.Int("num") + 1);
    if (name == "chouka") return CountUp(task, task.Int("num") + op.Int(1));
    if (name == "qianghuadengji") return op[1] == condition[2] && op[2] == condition[3] && CountUp(task, op.Int(3));
    if (name == "damopinzhi" || name == "wxtzwave" || name == "wxtzscore") {
        return FinishIf(task, op.Int(1) >= condition.Int(1));
    }
    if (name == "jinengdengji" || name == "wanchengquyu") {
        return FinishIf(task, op[1] == condition[1] && op.Int(2) >= condition.Int(2));
    }
    if (name == "wanmeitongguan") return FinishIf(task, IsCityPerfect(condition.Int(1)));
    if (name != "goods") return false;
    if (const int count = CountGoodsForTask(condition); count >= condition.Int(kGoodsTaskTarget))
        FinishTask(task, count);
    return true;
}

}  // namespace

bool IsCityPerfect(int cityId) {
    const MData maps = ContentMapRows({{"city_id", cityId}});
    return !maps.IsNull() && std::ranges::all_of(maps, [](const Row& map) {
        return std::min({map.Int("star_1"), map.Int("star_2"), map.Int("star_3")}) >= kMostStars;
    });
}

int CountGoodsForTask(const Pieces& condition) {
    const int type = condition.Int(1);
    const int subtype = condition.Int(2);
    MData::Condition filter;
    if (type > 0 && subtype >= 0) {
        filter.emplace_back("type", type);
        if (subtype > 0) filter.emplace_back("subtype", subtype);
    } else {
        filter.emplace_back("goods_id", condition.Int(3));
    }
    if (const int star = condition.Int(4)) filter.emplace_back("star", star);
    return M("goods").where(std::move(filter)).select().Count();
}

void FinishTask(const Row& task, int num) {
    task.Set("num", num);
    task.Set("state", C("TASK_FINISH"));
}

MData BaseModle::CheckTask(const std::vector<std::string>& ops) {
    // A hub loaded before midnight must not count today's work on yesterday's rows.
    MData changed = TaskModel::ResetTask();
    MData& tasks = M("player_task");
    for (const std::string& text : ops) {
        const Pieces op(text);
        for (const Row& task : tasks.where({{"op", op[0]}}).select()) {
            if (task.Int("state") != TASK_AWARD && Advance(task, op)) changed.AddData(task);
        }
    }
    if (!changed.IsNull()) tasks.Save();
    return changed;
}

}  // namespace nightreap::localserver
