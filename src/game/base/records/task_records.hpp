#pragma once

#include <string>

namespace nightreap {

/// One task: a row of the task table, or the player's progress on it.
struct TaskVO {
    int task_id = 0;
    int type = 0;
    std::string title;
    std::string desc;
    std::string award;
    int beforetask = 0;  ///< The task that must be collected first.
    std::string condition;

    int id = 0;
    int num = 0;
    int total_num = 0;
    int state = 0;

    void Describe(auto& field) {
        field(1, "task_id", task_id);
        field(2, "type", type);
        field(3, "title", title);
        field(4, "desc", desc);
        field(5, "award", award);
        field(6, "beforetask", beforetask);
        field(7, "condition", condition);
    }
};

/// The reward of one day of the check-in calendar.
struct BasicDialyCheckVO {
    int month = 0;
    int day = 0;
    std::string goods;

    void Describe(auto& field) {
        field(1, "month", month);
        field(2, "day", day);
        field(3, "goods", goods);
    }
};

/// One day of the player's check-in calendar.
struct DialyCheckVO {
    std::string id;
    int goods = 0;
    int num = 0;
    int status = 0;  ///< 1 can be taken today, 2 was taken.
};

}  // namespace nightreap
