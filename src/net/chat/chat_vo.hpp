#pragma once

#include <cstdint>
#include <string>

namespace nightreap {

struct MessageType {
    static constexpr int SYSTEM = 0;
    static constexpr int PUBLIC = 1;
    static constexpr int GROUP = 2;
    static constexpr int PRIVATE = 3;
};

/// One chat message.
struct ChatVo {
    int id = 0;
    /// The sender's player id.
    int uid = 0;
    int vip = 0;
    std::string nickname;
    int type = MessageType::SYSTEM;
    std::string content;
    /// Unix seconds.
    int64_t time = 0;
    /// Describes the item that the message shows; empty when it shows none.
    std::string goodsinfo;
};

}  // namespace nightreap
