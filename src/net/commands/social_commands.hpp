#pragma once

#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/social_records.hpp"
#include "net/base_command.hpp"

namespace nightreap {

/// `GET_FRIDND_LIST`: `type` is a `FriendDataType`.
struct CCMD15600 final : BaseCommand {
    explicit CCMD15600(int type = 0) : type(type) {}
    FormFields paramData() const override { return Form({{"type", type}}); }

    int type;
};

/// `SEARCH_USER_FRIDND`.
struct CCMD15601 final : BaseCommand {
    explicit CCMD15601(std::string keyword = {}) : keyword(std::move(keyword)) {}
    FormFields paramData() const override { return Form({{"keyword", keyword}}); }

    std::string keyword;
};

/// `APPLY_ADD_FRIDND`.
struct CCMD15602 final : BaseCommand {
    explicit CCMD15602(int uid = 0) : uid(uid) {}
    FormFields paramData() const override { return Form({{"uid", uid}}); }

    int uid;
};

/// `HANLD_FRIDND_APPLY`: `type` is 0 to fetch the applications, 1 to accept one, 2 to refuse it.
struct CCMD15603 final : BaseCommand {
    explicit CCMD15603(int type = 0, int uid = 0) : type(type), uid(uid) {}
    FormFields paramData() const override { return Form({{"type", type}, {"uid", uid}}); }

    int type;
    int uid;
};

/// `DELETE_FRIDND`.
struct CCMD15604 final : BaseCommand {
    explicit CCMD15604(int uid = 0) : uid(uid) {}
    FormFields paramData() const override { return Form({{"uid", uid}}); }

    int uid;
};

/// `GIVE_FRIDND_LOVE`.
struct CCMD15605 final : BaseCommand {
    explicit CCMD15605(int uid = 0) : uid(uid) {}
    FormFields paramData() const override { return Form({{"uid", uid}}); }

    int uid;
};

/// A list of players; `type` is a `FriendDataType`.
struct SCMD15600 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    int type = 0;
    std::vector<Shared<FriendVO>> userList;
};

/// `GET_USER_INFO`.
struct CCMD15606 final : BaseCommand {
    explicit CCMD15606(int uid = 0, int type = 0) : uid(uid), type(type) {}
    FormFields paramData() const override { return Form({{"uid", uid}, {"type", type}}); }

    int uid;
    int type;
};

/// Another player's profile; empty when the reply has none.
struct SCMD15606 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    Shared<PlayerBaseVo> userInfo = Make<PlayerBaseVo>();
};

/// `GET_FIGHT_FRIEND_DETAIL`: the friends chosen for a fight.
struct CCMD30015 final : BaseCommand {
    explicit CCMD30015(std::vector<Shared<FriendVO>> friends = {}) { friendList = std::move(friends); }
    FormFields paramData() const override;
};

/// The records of the friends who join a fight.
struct SCMD30015 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    std::vector<Shared<PlayerBaseVo>> playerList;
};

/// The fighting-power rankings among friends and in the world, with the player's own score and places.
struct SCMD30018 final : BaseCommand {
    void PaseData(const engine::Json& data) override;

    std::vector<Shared<FriendVO>> ffriendList;
    std::vector<Shared<FriendVO>> worldList;
    int myFData = 0;
    int myFriendRank = 0;
    int myWorldRank = 0;
};

}  // namespace nightreap
