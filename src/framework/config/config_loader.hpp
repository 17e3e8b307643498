#pragma once

#include "engine/data/json.hpp"
#include "engine/data/proto.hpp"
#include "framework/assets/asset_bundle_manager.hpp"

namespace Loomkit {

/// A Protocol Buffers table from the bundles, loaded once.
template <class T = void>
class ConfigLoader {
public:
    T Data{};

    /// While the asset is missing nothing happens, and a later call tries again.
    void LoadConfig(const std::string& fileName) {
        const std::string path = "configs/" + fileName + ".bytes";
        const std::string* bytes = _isLoaded ? nullptr : AssetBundleManager::LoadProtoAsset(path);
        if (!bytes) return;
        Data = engine::proto::Decode<T>(*bytes, path);
        _isLoaded = true;
    }

private:
    bool _isLoaded = false;
};

/// Without a record type: the shell's JSON tables.
template <>
class ConfigLoader<void> {
public:
    /// Null when the bundles have no such table.
    static engine::Json LoadConfig(const std::string& fileName) {
        const std::string path = "configs/" + fileName + ".json";
        const std::string* text = AssetBundleManager::LoadTextAsset(path);
        return text ? engine::Json::Parse(*text, path) : engine::Json();
    }
};

/// A JSON table of rows with unique ids, each made by `Row::FromJson`. A missing table is empty; a bad one throws.
template <class Row>
class RowTable {
public:
    const OrderedMap<int, Shared<Row>>& Data() const { return _dict; }
    Shared<Row> GetDataById(int id) const { return _dict.Get(id); }
    /// The row must exist.
    Shared<Row> Clone(int id) const { return Make<Row>(*_dict.At(id)); }

protected:
    explicit RowTable(const std::string& name) {
        try {
            for (const engine::Json& json : ConfigLoader<>::LoadConfig(name).Items()) {
                const Shared<Row> row = Make<Row>(Row::FromJson(json));
                _dict.Add(row->Id, row);
            }
        } catch (const Error& error) {
            throw Error("The table \"{}\" is unusable: {}", name, error.what());
        }
    }

private:
    OrderedMap<int, Shared<Row>> _dict;
};

}  // namespace Loomkit
