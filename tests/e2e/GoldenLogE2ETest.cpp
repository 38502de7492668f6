// The game's log of one scripted run, compared line by line with the copy
// checked in under tests/golden/. A new save on a fixed clock and seed starts
// the game, and the main screen's tasks button opens the tasks screen. What
// differs from run to run is filtered out first: the data folder's path, the
// player's random id and the order of the keys of the JSON the log prints.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/SimRun.h"

namespace {

const std::string kGolden = std::string(CHAATARA_SOURCE_DIR) + "/tests/golden/startup_tasks.log";

// The log as it is compared: every line, the data folder's path as <data>,
// a JSON object's keys in order and the player's id as <uid>.
std::string Filtered(const std::string& out, const std::string& dataDir) {
    std::istringstream in(out);
    std::string result;
    for (std::string line; std::getline(in, line);) {
        for (size_t at; (at = line.find(dataDir)) != std::string::npos;)
            line.replace(at, dataDir.size(), "<data>");
        const size_t brace = line.find('{');
        if (brace != std::string::npos) {
            nlohmann::json j = nlohmann::json::parse(line.substr(brace), nullptr, false);
            if (j.is_object()) {
                if (j.contains("userData") && j["userData"].contains("uid")) j["userData"]["uid"] = "<uid>";
                line = line.substr(0, brace) + j.dump();
            }
        }
        result += line + "\n";
    }
    return result;
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(GoldenLogE2ETest, AScriptedRunLogsWhatTheCheckedInLogHolds) {
    e2e::TempDir dir("chaatara-e2e-golden");
    ASSERT_FALSE(dir.path.empty());
    const e2e::SimRun run = e2e::RunSim("--data-dir " + dir.path +
                                        " --no-log-file --seed 7 --clock 2027-01-01T09:00:00 --seconds 8"
                                        " --tap-button MainView/BtnTask@0 --until-view TaskView");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string got = Filtered(run.out, dir.path);
    if (std::getenv("CHAATARA_WRITE_GOLDEN")) {
        std::ofstream(kGolden, std::ios::binary) << got;
        GTEST_SKIP() << "wrote " << kGolden;
    }
    const std::string want = Read(kGolden);
    if (got == want) return;
    std::istringstream g(got), w(want);
    std::string gl, wl;
    int line = 1;
    for (;; ++line) {
        const bool more = static_cast<bool>(std::getline(g, gl));
        const bool wanted = static_cast<bool>(std::getline(w, wl));
        if (!more) gl = "(end of log)";
        if (!wanted) wl = "(end of file)";
        if (gl != wl || (!more && !wanted)) break;
    }
    ADD_FAILURE() << "the log of the scripted run differs from " << kGolden << " at line " << line
                  << "\n  expected: " << wl << "\n  got:      " << gl
                  << "\nIf the change is meant, write the file anew with scripts/regen-golden-log.sh "
                     "(it runs this test with CHAATARA_WRITE_GOLDEN=1), read its diff and commit it.";
}

}  // namespace
