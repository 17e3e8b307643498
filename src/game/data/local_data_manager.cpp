/*
 * Serves raw table bytes and passes small settings to the engine's store. Table reads go through
 * LoadFileToStream, where substituted bytes come before the packaged asset. BytesOf adds the error
 * for a missing table that LoadTable relies on.
 */
#include "game/data/local_data_manager.hpp"

#include "engine/io/paths.hpp"
#include "engine/io/settings.hpp"
#include "framework/assets/asset_bundle_manager.hpp"
#include "game/base/utils/config_managers.hpp"

namespace nightreap {

namespace {

// Each city has a setting of its own: city 3 is kept under "fuben_model3".
std::string DifficultyKey(int cityId) { return fmt::format("{}{}", LocalDataManager::FUBEN_MODEL, cityId); }

}  // namespace

const std::string* LocalDataManager::LoadFileToStream(const std::string& filename) const {
    // Substitutes are found by the bare table name, without the "configs/" folder that is put
    // before it for the bundles.
    if (const auto found = substitutes_.find(filename); found != substitutes_.end()) return &found->second;
    return Loomkit::AssetBundleManager::LoadTextAsset("configs/" + filename);
}

const std::string& LocalDataManager::BytesOf(const std::string& name) const {
    const std::string* bytes = LoadProtoBufFile(name);
    // Thrown before anything is decoded, which is why LoadTable leaves its target untouched.
    if (!bytes) throw Error("The table \"{}\" is missing", name);
    return *bytes;
}

engine::Json LocalDataManager::LoadStringToJson(std::string_view content) const {
    return ConfigDataManager::Instance().LoadStringToJson(content);
}

std::string LocalDataManager::GetAppDataPath() const { return engine::StreamingAssetsPath(); }

void LocalDataManager::SaveFuBenModel(int cityId, int model) { SaveValue(DifficultyKey(cityId), model); }

int LocalDataManager::GetFuBenModel(int cityId) const { return GetIntValue(DifficultyKey(cityId)); }

void LocalDataManager::SaveValue(std::string_view key, std::string_view value) {
    engine::settings::SetString(key, value);
}

void LocalDataManager::SaveValue(std::string_view key, int value) { engine::settings::SetInt(key, value); }

// With both an int and a float overload, a double argument is ambiguous and does not compile, so
// callers pass 1.5f.
void LocalDataManager::SaveValue(std::string_view key, float value) { engine::settings::SetFloat(key, value); }

std::string LocalDataManager::GetStringValue(std::string_view key) const { return engine::settings::GetString(key); }

int LocalDataManager::GetIntValue(std::string_view key) const { return engine::settings::GetInt(key); }

float LocalDataManager::GetFloatValue(std::string_view key) const { return engine::settings::GetFloat(key); }

}  // namespace nightreap
