#pragma once

#include "engine/core/single.hpp"
#include "engine/data/crypto.hpp"
#include "engine/data/json.hpp"

namespace nightreap {

/// Holds the values of a login.
class ConfigManager : public engine::Single<ConfigManager> {
public:
    int roleId = 0;
    uint16_t a0_serverID = 0;
    int a1_id = 0;
    int b_num = 0;
    std::string c_name;
    std::string d_pass;
};

/// The game's JSON reader.
class ConfigDataManager : public engine::Single<ConfigDataManager> {
public:
    /// Throws when the text is no JSON.
    engine::Json LoadStringToJson(std::string_view content) const { return engine::Json::Parse(content); }
};

struct MD5Helper {
    /// The digest as 32 lower-case hexadecimal digits.
    static std::string GetMD5(std::string_view text) { return engine::Md5Hex(text); }
};

}  // namespace nightreap
