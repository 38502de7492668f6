#pragma once
// The shipped configuration tables' texts, read once from the source tree.
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "game/config/Tables.h"

namespace benchsupport {

inline std::map<std::string, std::string> ReadShippedTables() {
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

// A loader over texts in memory.
inline cfg::TextLoader MemoryLoader(const std::map<std::string, std::string>& texts) {
    return [&texts](const std::string& name) -> std::optional<std::string> {
        auto it = texts.find(name);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace benchsupport
