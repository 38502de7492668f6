// One configuration table's file, fuzzed; the other tables are the shipped
// ones (parsed once), so the cross-table checks of the resolve pass run too.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/config/Tables.h"

namespace {
const std::map<std::string, nlohmann::json>& Shipped() {
    static const std::map<std::string, nlohmann::json> tables = [] {
        std::map<std::string, nlohmann::json> out;
        for (const char* name : cfg::kTableNames) {
            std::ifstream in(std::string(CHAATARA_SOURCE_DIR) + "/Assets/GameRes/Table/" + name + ".json");
            std::stringstream text;
            text << in.rdbuf();
            out[name] = nlohmann::json::parse(text.str(), nullptr, false);
        }
        return out;
    }();
    return tables;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Text that is no JSON stops at the parse, before any table loader.
    std::string error;
    std::unique_ptr<cfg::Tables> tables;
    nlohmann::json parsed = nlohmann::json::parse(input, nullptr, false);
    if (parsed.is_discarded()) return 0;
    tables = cfg::Tables::LoadParsed(
        [&](const std::string& name) -> std::optional<nlohmann::json> {
            if (name == FUZZ_TABLE) return parsed;
            auto it = Shipped().find(name);
            if (it == Shipped().end()) return std::nullopt;
            return it->second;
        },
        &error);
    return 0;
}
