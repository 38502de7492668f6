// Building all fifteen configuration tables from their text already in
// memory: the work of one table load at start-up, without the file reads.

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "game/config/Tables.h"

namespace {

std::map<std::string, std::string> ReadShippedTables() {
    std::map<std::string, std::string> texts;
    for (const char* name : cfg::kTableNames) {
        std::ifstream in(std::string(CHAATARA_SOURCE_DIR) + "/Assets/GameRes/Table/" + name + ".json",
                         std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        texts[name] = text.str();
    }
    return texts;
}

void BM_LoadAllTables(benchmark::State& state) {
    const std::map<std::string, std::string> texts = ReadShippedTables();
    size_t bytes = 0;
    for (const auto& [name, text] : texts) bytes += text.size();
    const cfg::TextLoader loader = [&texts](const std::string& name) -> std::optional<std::string> {
        auto it = texts.find(name);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    };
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
