/*
 * Fixed Chinese texts for loading, connecting, creating and deleting roles, and finishing areas,
 * compiled in as constants so that they can be shown before the language table is loaded.
 */
#pragma once

namespace nightreap {

/// Messages that need no text table.
struct MessageManager {
    static constexpr const char* LOADING_TEXT_DEFUALT = "正在加载...";
    static constexpr const char* LOADING_TEXT_CONNECTING = "正在连接...";
    static constexpr const char* NET_CONNECT_FUAILED = "服务器链接失败，请检查您的网络是否已打开。";
    static constexpr const char* NET_DISCONNECT = "网络异常断线，请重新登录！";
    // Says that the name is already taken; ERROR2 says that the name is not valid, and ERROR3
    // gives no reason.
    static constexpr const char* CREATE_ROLE_ERROR1 = "角色创建失败,已存在相同名字的角色！";
    static constexpr const char* CREATE_ROLE_ERROR2 = "角色创建失败,角色名字不合法！";
    static constexpr const char* CREATE_ROLE_ERROR3 = "角色创建失败！";
    static constexpr const char* DELETE_ROLE_ERROR = "角色删除失败！";
    static constexpr const char* GOTO_NEXT_AREA = "进入下一区域！";
    static constexpr const char* FINISH_FUBEN = "副本完成！";
};

}  // namespace nightreap
