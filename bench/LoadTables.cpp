// Building all fifteen configuration tables from their text already in
// memory: the work of one table load at start-up, without the file reads.

#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "ShippedTables.h"
#include "game/config/Tables.h"

namespace {

void BM_LoadAllTables(benchmark::State& state) {
    const std::map<std::string, std::string> texts = benchsupport::ReadShippedTables();
    size_t bytes = 0;
    for (const auto& [name, text] : texts) bytes += text.size();
    const cfg::TextLoader loader = benchsupport::MemoryLoader(texts);
    std::string error;
    for (auto _ : state) {
        auto tables = cfg::Tables::Load(loader, &error);
        if (!tables) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(tables.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
