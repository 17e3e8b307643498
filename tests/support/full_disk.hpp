#pragma once

#include "engine/io/files.hpp"
#include "localserver/tables/table_store.hpp"

namespace support {

/// A full disk for the changes to files that the test makes next, or another failure by its error number. The save
/// passes that the writer already has in hand are written first: on its own thread, one of them would meet the fault
/// at a moment that the test did not choose.
class FullDisk {
public:
    explicit FullDisk(engine::FileFault::Lasting lasting = engine::FileFault::Lasting::FromThenOn,
                      int errorNumber = ENOSPC)
        : fault_((nightreap::localserver::TableStore::Instance().WaitForSaves(), 1), lasting, errorNumber) {}

private:
    engine::FileFault fault_;
};

}  // namespace support
