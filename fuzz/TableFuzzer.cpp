// One configuration table's file, fuzzed; the other tables are the shipped ones.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "game/config/Tables.h"

namespace {
const std::map<std::string, std::string>& Shipped() {
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> out;
        for (const char* name : cfg::kTableNames) {
            std::ifstream in(std::string(CHAATARA_SOURCE_DIR) + "/Assets/GameRes/Table/" + name + ".json");
            std::stringstream text;
            text << in.rdbuf();
            out[name] = text.str();
        }
        return out;
    }();
    return files;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto tables = cfg::Tables::Load(
        [&](const std::string& name) -> std::optional<std::string> {
            if (name == FUZZ_TABLE) return input;
            auto it = Shipped().find(name);
            if (it == Shipped().end()) return std::nullopt;
            return it->second;
        },
        &error);
    return 0;
}
