#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/data/proto.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

/// A record that could not be saved, which closes the game.
struct FailedSave {
    std::string path;
    /// The system's words for it.
    std::string reason;
};

/// The file behind a `DataBaseLoader`, whatever record it holds.
class DataBaseFile {
public:
    /// The first of the records whose last save failed, once; a record saved since then is no longer counted.
    static std::optional<FailedSave> TakeFailedSave();

protected:
    /// Only the first call does anything. A missing file is passed over, a damaged one logged and set aside as
    /// "NAME.damaged". One that cannot be read is left as it is. What a killed save left half-written is removed.
    void Load(const std::string& fileName, const std::function<void(std::string_view bytes)>& decode);
    /// A failure is logged, told to the player, and closes the game once it is read, leaving the previous file whole. A
    /// file that could not be read, or was damaged and could not be set aside, is never replaced; the player is told so
    /// at its load.
    void Save(std::string_view bytes) const;

private:
    void ClearUnfinished() const;
    void SetAside(const std::string& damage);
    /// Names `refused` in the box.
    void Fail(const Error& error, const std::string& refused) const;
    /// Names the record's own file.
    void Tell(const std::string& textKey, const Error& error) const;

    std::string _filePath;
    std::string _cachePath;
    bool _isLoaded = false;
    bool _mayReplaceFile = true;
};

/// One record, kept as a Protocol Buffers file in the data store's folder.
template <class T>
class DataBaseLoader : private DataBaseFile {
public:
    /// Empty until it is loaded or its owner makes one.
    Shared<T> dataBase;

    void LoadDataBase(const std::string& fileName) {
        Load(fileName, [&](std::string_view bytes) { dataBase = Make<T>(engine::proto::Decode<T>(bytes, fileName)); });
    }

    void SaveDataBase() const {
        if (dataBase) Save(engine::proto::Encode(*dataBase));
    }

protected:
    void LoadOrMake(const std::string& fileName) {
        LoadDataBase(fileName);
        if (!dataBase) dataBase = Make<T>();
    }
};

/// A map that is kept in a file.
template <class K, class V>
class DBDictionary final : public DataBaseLoader<OrderedMap<K, V>> {
public:
    explicit DBDictionary(std::string filename) : _filename(std::move(filename)) { LoadData(); }

    OrderedMap<K, V>& DataBase() const { return *this->dataBase; }
    V GetValueByKey(const K& key) const { return DataBase().Get(key); }

    void Update(const K& key, V value, bool isSave) {
        DataBase().Set(key, std::move(value));
        if (isSave) SaveData();
    }

    void LoadData() { this->LoadOrMake(_filename); }
    void SaveData() const { this->SaveDataBase(); }

private:
    std::string _filename;
};

}  // namespace Loomkit
