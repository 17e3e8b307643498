#pragma once

#include "engine/vocabulary.hpp"

namespace nightreap {

/// The account that the player is logged in with.
struct AccountVo {
    int accId = 0;
    int serverSn = 0;
    std::string nickName;
    std::string accountkey;
};

/// The choices made in the role-creation window.
struct BaseRoleVo {
    std::string Name;
    int Realm = 0;
    int Career = 0;
    int Sex = 0;
    int hair = 0;
    int face = 0;
};

/// One entry of the server list.
struct ServerInfoVo {
    int id = 0;
    std::string ip;
    int port = 0;
    uint8_t state = 0;
    uint16_t count = 0;
    int sn = 0;
    int isnew = 0;
    std::string name;
};

/// One file of an update.
struct FileVO {
    int id = 0;
    std::string type;
    std::string name;
    std::string path;
};

/// What the version reply says about updating.
struct VersionVO {
    int id = 0;
    int isappstore = 0;
    std::string updateURL;
    std::vector<Shared<FileVO>> fileList;
};

}  // namespace nightreap
