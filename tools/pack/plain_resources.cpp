#include "pack/packer.hpp"

namespace pack {
namespace {

/// The built-in text resources that need no baking: the build's version, and the default of the setting
/// "table_key", a change to which makes every existing save unreadable.
void CopyPlainResources(Packer& packer) {
    for (const char* name : {"table_key.txt", "version.txt"}) {
        const fs::path source = packer.Content() / name;
        if (fs::exists(source)) packer.WriteResource(name, ReadText(source));
    }
}

const Baker kPlainResources("plain resources", Stage::Assets, CopyPlainResources);

}  // namespace
}  // namespace pack
