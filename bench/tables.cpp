/*
 * Times the decoding of the configuration tables. Every file is read and handed to
 * `LocalDataManager` before the loop, which leaves the reading of these files out of the measured
 * time.
 */
#include <benchmark/benchmark.h>

#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "engine/scene/loop.hpp"
#include "game/data/local_data_manager.hpp"
#include "support/table_managers.hpp"

namespace {

/// Decodes the shipped tables into their managers, from bytes that are already in memory.
void DecodeTables(benchmark::State& state) {
    const std::string folder = engine::FolderOf(engine::StreamingAssetsPath()) + "/configs/";
    for (const std::string& file : engine::ListFiles(folder)) {
        // A table goes by its file's name without the last extension: "shop.txt" would become
        // "shop", and a name without a dot stays whole.
        nightreap::LocalDataManager::Instance().Substitute(file.substr(0, file.rfind('.')),
                                                           engine::ReadFile(folder + file));
    }
    for ([[maybe_unused]] auto run : state) support::InitTableManagers();
    engine::Loop::Shutdown();
}
BENCHMARK(DecodeTables)->Unit(benchmark::kMillisecond);

}  // namespace
