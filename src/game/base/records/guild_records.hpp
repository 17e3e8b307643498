#pragma once

#include "engine/vocabulary.hpp"

namespace engine {
class Texture;
}

namespace nightreap {

/// What founding a guild takes.
struct SociatyTremVO {
    int level = 0;
    int gold = 0;

    void Describe(auto& field) {
        field(1, "level", level);
        field(2, "gold", gold);
    }
};

/// One level of a guild building.
struct SuperviseLevelVO {
    Shared<engine::Texture> GetIcon() const;

    int id = 0;
    std::string icon;
    int gold = 0;
    int sociatyLv = 0;
    int cd = 0;
    int exp = 0;
    int nExp = 0;
    int dedicate = 0;
    float ratio = 0;
    int player = 0;
    std::string msg;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "icon", icon);
        field(3, "gold", gold);
        field(4, "sociatyLv", sociatyLv);
        field(5, "cd", cd);
        field(6, "exp", exp);
        field(7, "nExp", nExp);
        field(8, "dedicate", dedicate);
        field(9, "ratio", ratio);
        field(10, "player", player);
        field(11, "msg", msg);
    }
};

/// One guild building with its levels.
struct SociatySuperviseVO {
    /// The current level's entry, or none.
    Shared<SuperviseLevelVO> levelVO() const;
    /// The next level's entry, or none at the top.
    Shared<SuperviseLevelVO> nextLevelVO() const;

    int id = 0;
    std::string name;
    int isdefault = 0;
    int user = 0;
    int isUpByExp = 0;
    std::vector<Shared<SuperviseLevelVO>> levelList;

    int level = 1;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "name", name);
        field(3, "isdefault", isdefault);
        field(4, "user", user);
        field(5, "isUpByExp", isUpByExp);
        field(6, "levelList", levelList);
    }
};

/// A guild.
struct SociatyVO {
    int id = 0;
    std::string name;
    int level = 0;
    int people = 0;
    std::string playerName;
    int playerLevel = 10;
    std::string summary;
    std::string money;
};

/// A guild member.
struct MemberVO {
    int id = 0;
    std::string name;
    int level = 0;
    int job = 0;
    int sit = 0;
    int dedicate = 0;
    int time = 0;
    int state = 0;
};

/// A donation to the guild.
struct DedicateVO {
    std::string name;
    int time = 0;
    int count = 1000;
};

}  // namespace nightreap
