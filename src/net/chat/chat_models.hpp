#pragma once

#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// A chat channel's number and display label.
struct Channel {
    int id;
    std::string_view label;
};

struct ChannelType {
    static constexpr Channel TOTAL{0, "综合"};
    static constexpr Channel WORLD{1, "世界"};
    static constexpr Channel HORDE{2, "部落"};
    static constexpr Channel SERVER{2, "本服"};
    static constexpr Channel FACTION_INFO{3, "氏族"};
    static constexpr Channel TEAM_GROUP{4, "队伍"};
    static constexpr Channel SCENE{5, "场景"};
    static constexpr Channel SPEAKING_TUBE{6, "传音"};
    static constexpr Channel SYSTEM_MESSAGE{7, "系统"};
    static constexpr Channel HEARSAY_MESSAGE{8, "传闻"};
    static constexpr Channel SYSTEM_TIPS{9, "提示"};
    static constexpr Channel PUBLIC_NOTICE{10, "公告"};
    static constexpr Channel PRIVATE_CHAT{11, "私聊"};
    static constexpr Channel WEDDING{12, "婚礼"};
};

/// The five message colours, as 0xRRGGBB and by their numbers 1 to 5. Anything else stands for the first.
struct ColorList {
    static constexpr int COLOR1 = 0xFFF000;
    static constexpr int COLOR2 = 0xFB5C00;
    static constexpr int COLOR3 = 0xB0B0B0;
    static constexpr int COLOR4 = 0x5226C5;
    static constexpr int COLOR5 = 0x94E34A;
    static constexpr std::string_view CLICK_COLOR = "clickColor";

    static int getColorType(int color);
    /// The colour as decimal text.
    static std::string dencodeColorType(int type);
};

/// One displayed line of chat.
struct ChatString {
    int channelType = 0;
    int id = 0;
    int career = 0;
    int realm = 0;
    int sex = 0;
    int vip = 0;
    int state = 0;
    int systemType = 0;
    int type = 0;
    std::string name;
    std::string content;
    std::string color;
    float recivTime = 0;
};

/// A store for displayed lines. Messages are filtered by the word filter, so its two hooks do nothing.
class ChatMessageModel : public engine::Single<ChatMessageModel> {
public:
    void parse() {}
    void initFilterDataReg() {}

    std::vector<std::string> message;
    std::vector<ChatString> messageCache;
};

/// Someone the player has chatted with.
struct UserChatInfo {
    int id = 0;
    std::string name;
    int career = 0;
    int sex = 0;
    bool state = false;
    std::vector<std::string> data;
};

/// Chat partners, the emotes "a200" to "a215", and canned phrases. What is unknown gives an empty result.
class PersonModel : public engine::Single<PersonModel> {
public:
    Shared<UserChatInfo> getUserById(int id) const { return users_.Get(id); }
    /// False, with nothing changed, when that id is already there.
    bool addUser(const Shared<UserChatInfo>& user) { return users_.TryAdd(user->id, user); }

    /// An emote at another player as the player reads it, and as the others do.
    static std::string getMoveString(std::string_view face, std::string_view userName);
    static std::string getOtherMoveString(std::string_view face);
    static std::string getReply(int number);

private:
    OrderedMap<int, Shared<UserChatInfo>> users_;
};

}  // namespace nightreap
