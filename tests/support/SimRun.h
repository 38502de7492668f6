#pragma once
// Running the headless runner (or any command) from an end-to-end test:
// its exit code and everything it printed, standard error included.
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace e2e {

struct SimRun {
    int exitCode = -1;
    std::string out;
};

// With `withStderr` off, only what the command wrote to its standard output.
inline SimRun RunShell(const std::string& command, bool withStderr = true) {
    SimRun run;
    std::FILE* p = ::popen((command + (withStderr ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
    if (!p) return run;
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) run.out.append(buf, n);
    const int status = ::pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// chaatara-sim with the headless video and audio drivers.
inline SimRun RunSim(const std::string& args, bool withStderr = true) {
    return RunShell("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(CHAATARA_BIN_DIR) +
                        "/chaatara-sim " + args,
                    withStderr);
}

// A fresh folder under /tmp for one test's data, removed with the object.
using testsupport::TempDir;

// The lines a --dump-node print gave for nodes at `path` (siblings can share
// a name) at the moment `seconds` asked for, in the order of the tree.
inline std::vector<std::string> DumpLines(const std::string& out, double seconds, const std::string& path) {
    char moment[32];
    std::snprintf(moment, sizeof moment, "%g", static_cast<float>(seconds));
    const std::string head = "dump@" + std::string(moment) + ": " + path + " ";
    std::vector<std::string> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(head, 0) == 0) found.push_back(line);
    return found;
}

// The first of them; empty when there is none.
inline std::string DumpLine(const std::string& out, double seconds, const std::string& path) {
    const auto lines = DumpLines(out, seconds, path);
    return lines.empty() ? std::string() : lines.front();
}

// A field of a dump line ("active", "label", "image", "sprite", "slider",
// ...): the label's text unescaped, any other up to the next space. None
// when the line does not have it.
inline std::optional<std::string> DumpField(const std::string& line, const std::string& key) {
    // The label comes first after the path and may hold anything; the other
    // fields are looked for outside it.
    std::string rest = line, label;
    bool hasLabel = false;
    if (const size_t at = line.find(" label=\""); at != std::string::npos) {
        size_t i = at + 8;
        for (; i < line.size() && line[i] != '"'; ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                ++i;
                label += line[i] == 'n' ? '\n' : line[i];
            } else {
                label += line[i];
            }
        }
        hasLabel = true;
        rest = line.substr(0, at) + line.substr(i < line.size() ? i + 1 : i);
    }
    if (key == "label") return hasLabel ? std::optional<std::string>(label) : std::nullopt;
    const size_t at = rest.find(" " + key + "=");
    if (at == std::string::npos) return std::nullopt;
    const size_t from = at + key.size() + 2;
    return rest.substr(from, rest.find(' ', from) - from);
}

// The field of the dumped node, or "" when the node or its field is missing.
inline std::string Dumped(const std::string& out, double seconds, const std::string& path,
                          const std::string& key) {
    return DumpField(DumpLine(out, seconds, path), key).value_or("");
}

// A count as a label shows it, group separators left out ("1,500" -> "1500").
inline std::string Digits(std::string text) {
    std::erase(text, ',');
    return text;
}

// The save as the game logged it at start-up, after its load; null when the
// run printed none.
inline nlohmann::json LoadedSave(const std::string& out) {
    const std::string mark = "读取游戏数据成功！\n";
    const size_t at = out.find(mark);
    if (at == std::string::npos) return nullptr;
    const size_t from = at + mark.size();
    return nlohmann::json::parse(out.substr(from, out.find('\n', from) - from), nullptr, false);
}

// A prop's count in a loaded save (-1 when it has none).
inline int SavedCount(const nlohmann::json& save, int prop) {
    const nlohmann::json::json_pointer at("/bagData/props/" + std::to_string(prop));
    if (!save.is_object() || !save.contains(at)) return -1;
    return save[at].value("count", 0);
}

// The level of an item of the management ("aroundings", "equipments",
// "ingredients") in a loaded save (-1 when it has none).
inline int SavedLevel(const nlohmann::json& save, const std::string& kind, int id) {
    const nlohmann::json::json_pointer at("/manageData/" + kind + "/" + std::to_string(id));
    if (!save.is_object() || !save.contains(at)) return -1;
    return save[at].value("level", 0);
}

// A configuration table as the build copied it.
inline nlohmann::json Table(const std::string& name) {
    std::ifstream in(std::string(CHAATARA_BIN_DIR) + "/Assets/GameRes/Table/" + name + ".json");
    return nlohmann::json::parse(in, nullptr, false);
}

// The row of a table with that id (null when there is none).
inline nlohmann::json TableRow(const nlohmann::json& table, int id) {
    if (table.is_array())
        for (const auto& row : table)
            if (row.value("id", 0) == id) return row;
    return nullptr;
}

}  // namespace e2e
