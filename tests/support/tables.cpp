#include "support/tables.hpp"

#include "support/bundles.hpp"
#include "support/table_managers.hpp"

namespace support {

void LoadShippedTables() {
    UseShippedBundles();
    InitTableManagers();
}

}  // namespace support
