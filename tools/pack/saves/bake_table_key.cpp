#include "pack/packer.hpp"

namespace pack {
namespace {

/// The default of the setting "table_key". Changing it makes every existing save unreadable.
void BakeTableKey(Packer& packer) {
    const fs::path source = packer.Content() / "table_key.txt";
    if (fs::exists(source)) packer.WriteResource("table_key.txt", ReadFile(source));
}

const Baker kTableKey("table key", Stage::Assets, BakeTableKey);

}  // namespace
}  // namespace pack
