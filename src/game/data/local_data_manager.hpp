#pragma once

#include "engine/core/single.hpp"
#include "engine/data/json.hpp"
#include "engine/data/proto.hpp"
#include "game/data/table.hpp"

namespace nightreap {

/// The game's door to its stored settings and to the configuration tables in the asset bundles.
class LocalDataManager : public engine::Single<LocalDataManager> {
public:
    static constexpr std::string_view ACCOUNT_KEY = "account_key";
    static constexpr std::string_view SERVER_KEY = "server_sn";
    static constexpr std::string_view FUBEN_MODEL = "fuben_model";
    static constexpr std::string_view HOME_URL = "home_url";
    static constexpr std::string_view FISRT_BET = "FISRT_BET";

    /// Replaces `table` by the table of that name. A missing or damaged one throws an error that names it, and
    /// leaves `table` as it was.
    template <class Root>
    void LoadTable(const std::string& name, Root& table) const {
        table = engine::proto::Decode<Root>(BytesOf(name), name);
    }

    /// A table's bytes, or null when there is no such table. They stay valid while the bundles are loaded.
    const std::string* LoadProtoBufFile(const std::string& filename) const { return LoadFileToStream(filename); }
    const std::string* LoadFileToStream(const std::string& filename) const;
    /// From now on these bytes are read in place of the packaged table. For tests.
    void Substitute(const std::string& name, std::string bytes) { substitutes_[name] = std::move(bytes); }

    engine::Json LoadStringToJson(std::string_view content) const;
    std::string GetAppDataPath() const;

    // A setting that is absent reads as empty or 0.

    void SaveAccountKey(std::string_view value) { SaveValue(ACCOUNT_KEY, value); }
    std::string GetAccountKey() const { return GetStringValue(ACCOUNT_KEY); }
    void SaveServerSN(int sn) { SaveValue(SERVER_KEY, sn); }
    int GetServerSN() const { return GetIntValue(SERVER_KEY); }
    /// The difficulty last chosen in a city.
    void SaveFuBenModel(int cityId, int model);
    int GetFuBenModel(int cityId) const;
    void SaveFirstBet(int status) { SaveValue(FISRT_BET, status); }
    int GetFirstBet() const { return GetIntValue(FISRT_BET); }
    void SaveHomeURL(std::string_view key) { SaveValue(HOME_URL, key); }
    std::string GetHomeURL() const { return GetStringValue(HOME_URL); }

    void SaveValue(std::string_view key, std::string_view value);
    void SaveValue(std::string_view key, int value);
    void SaveValue(std::string_view key, float value);
    std::string GetStringValue(std::string_view key) const;
    int GetIntValue(std::string_view key) const;
    float GetFloatValue(std::string_view key) const;

private:
    const std::string& BytesOf(const std::string& name) const;

    std::unordered_map<std::string, std::string> substitutes_;
};

}  // namespace nightreap
