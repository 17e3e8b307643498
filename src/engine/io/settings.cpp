#include "engine/io/settings.hpp"

#include <random>

#include "engine/core/error.hpp"
#include "engine/core/log.hpp"
#include "engine/core/single.hpp"
#include "engine/data/json.hpp"
#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "engine/scene/loop.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"

namespace engine::settings {
namespace {

constexpr std::string_view kDeviceIdKey = "device_id";
constexpr size_t kDeviceIdBytes = 16;

/// Outside the store, so that they can be asked without reading it. They end with it.
bool isFileLeftAlone = false;
std::optional<std::string> setAside;
std::optional<FileError> untoldFailure;
std::optional<FileError> readFailure;

class Store final : public Object, public Single<Store> {
public:
    Store() {
        Load();
        Loop::At(Phase::EndOfFrame).Add(this, &Store::SaveIfChanged);
    }
    ~Store() override {
        Save();
        isFileLeftAlone = false;
        setAside.reset();
        untoldFailure.reset();
        readFailure.reset();
    }

    const Json& values() const { return values_; }

    void Set(std::string_view key, const Json& value) {
        if (values_.Get(key) == value) return;
        values_.Set(key, value);
        isChanged_ = isUnsaved_ = true;
    }

    void Remove(std::string_view key) {
        if (values_.Remove(key)) isChanged_ = isUnsaved_ = true;
    }

    void Save() {
        isChanged_ = false;
        if (!isUnsaved_ || !mayReplaceFile_ || isFileLeftAlone) return;
        try {
            WriteFile(path_, values_.WriteIndented() + "\n", FileAccess::OwnerOnly);
            isUnsaved_ = false;
            lastSaveFailed_ = false;
            untoldFailure.reset();
        } catch (const FileError& error) {
            LogError("The settings were not saved. {}", error.what());
            if (!std::exchange(lastSaveFailed_, true)) untoldFailure.emplace(error);
        } catch (const Error& error) {
            LogError("The settings were not saved. {}", error.what());
        }
    }

private:
    void Load() {
        ClearUnfinished();
        std::optional<std::string> text;
        try {
            text = ReadFileIfExists(path_);
        } catch (const FileError& failure) {
            // The bytes may well be sound, and may hold the only copy of the account key. Whoever takes the failure
            // logs it, since it decides what follows.
            mayReplaceFile_ = false;
            readFailure.emplace(failure);
            return;
        }
        if (!text) return;
        try {
            const Json stored = Json::Parse(*text, path_);
            if (!stored.IsObject()) throw Error("{} holds no JSON object", path_);
            values_ = stored;
        } catch (const Error& damage) {
            SetAside(damage);
        }
    }

    /// What a killed save was still writing, which never took the file's place: the file holds the save before it.
    void ClearUnfinished() const {
        // The copy that holds the folder may be writing it now.
        if (isFileLeftAlone) return;
        try {
            DeleteFile(UnfinishedPathOf(path_));
        } catch (const Error& error) {
            LogError("{}", error.what());
        }
    }

    void SetAside(const Error& damage) {
        if (isFileLeftAlone) return LogError("{}. It is left to the copy of the game that holds it", damage.what());
        try {
            setAside = SetFileAside(path_);
            LogError("{}. The file was moved to {}", damage.what(), *setAside);
        } catch (const Error& error) {
            // It may hold the only copy of the account key.
            mayReplaceFile_ = false;
            setAside = path_;
            LogError("{}. Settings will not be saved. {}", damage.what(), error.what());
        }
    }

    void SaveIfChanged() {
        if (isChanged_) Save();
    }

    std::string path_ = PersistentDataPath() + "/settings.json";
    Json values_ = Json::Object();
    /// Since the last attempt to save, and since the last success.
    bool isChanged_ = false;
    bool isUnsaved_ = false;
    bool mayReplaceFile_ = true;
    /// Told once, until a save succeeds again.
    bool lastSaveFailed_ = false;
};

Json ValueOf(std::string_view key) { return Store::Instance().values().Get(key); }

}  // namespace

bool Has(std::string_view key) { return Store::Instance().values().Has(key); }

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json value = ValueOf(key);
    return value.IsText() ? value.ToText() : std::string(fallback);
}

int32_t GetInt(std::string_view key, int32_t fallback) {
    const Json value = ValueOf(key);
    return value.kind() == Json::Kind::Int ? value.ToInt() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json value = ValueOf(key);
    return value.IsNumber() ? TryParseFloat(value.ToText()).value_or(fallback) : fallback;
}

void SetString(std::string_view key, std::string_view value) { Store::Instance().Set(key, value); }
void SetInt(std::string_view key, int32_t value) { Store::Instance().Set(key, value); }
void SetFloat(std::string_view key, float value) { Store::Instance().Set(key, value); }
void Remove(std::string_view key) { Store::Instance().Remove(key); }
void Save() { Store::Instance().Save(); }
void LeaveFileAlone() {
    isFileLeftAlone = true;
    Store::Instance();
}
std::optional<std::string> TakeSetAside() { return std::exchange(setAside, std::nullopt); }
std::optional<FileError> TakeSaveFailure() { return std::exchange(untoldFailure, std::nullopt); }
std::optional<FileError> TakeReadFailure() { return std::exchange(readFailure, std::nullopt); }

std::string DeviceId() {
    if (GetString(kDeviceIdKey).empty()) {
        // Not the game's random source: that can be seeded, and this identifier opens an account.
        std::random_device entropy;
        std::string bytes(kDeviceIdBytes, '\0');
        for (char& byte : bytes) byte = static_cast<char>(entropy());
        SetString(kDeviceIdKey, ToHex(bytes));
        Save();
    }
    return GetString(kDeviceIdKey);
}

}  // namespace engine::settings
