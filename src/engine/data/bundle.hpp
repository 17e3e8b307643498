#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A file of named assets, held in memory.
class Bundle {
public:
    using Assets = std::map<std::string, std::string, std::less<>>;

    /// Reads the file from `offset` on. Throws an error that names it when it is missing, cut short or damaged.
    static Bundle Open(const std::string& path, size_t offset = 0);
    static Bundle Parse(std::string_view bytes, std::string_view source);
    static std::string Write(const Assets& assets);

    /// The asset's bytes, which last as long as the bundle; null when there is no such asset.
    const std::string* Find(std::string_view name) const;
    const Assets& assets() const { return assets_; }

private:
    Assets assets_;
};

}  // namespace engine
