// End to end: the start-up's table step in the sim's log, and a start-up
// over broken tables that stops before any save is touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/SimRun.h"

namespace {

namespace fs = std::filesystem;

using e2e::SimRun;

// The sim's standard output only.
SimRun RunSim(const std::string& args) {
    return e2e::RunSim(args, false);
}

std::vector<std::string> NonEmptyLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

class TablesE2ETest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(data.empty()); }
    // A copy of the built asset root (content and catalogue) to break.
    std::string CopyAssets() {
        fs::copy(std::string(CHAATARA_BIN_DIR) + "/Assets", assets, fs::copy_options::recursive);
        return assets;
    }
    e2e::TempDir dataDir{"chaatara-e2e-tables-data"}, assetsDir{"chaatara-e2e-tables-assets"};
    const std::string data = dataDir.path, assets = assetsDir.path;
};

TEST_F(TablesE2ETest, TheTablesAreLoadedJustBeforeTheTableManagerIsReported) {
    const SimRun run = RunSim("--data-dir " + data + " --seconds 2 --log-level 3");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto lines = NonEmptyLines(run.out);
    const auto loaded = std::find(lines.begin(), lines.end(), "===配置表加载完毕===");
    ASSERT_NE(loaded, lines.end()) << run.out;
    // The next line is read through loaded + 1, so it has to exist first.
    ASSERT_NE(loaded + 1, lines.end());
    EXPECT_EQ(*(loaded + 1), "===配置表管理器启动===") << run.out;
    // In its place: after the resource manager, before the procedures.
    const auto resources = std::find(lines.begin(), lines.end(), "===资源管理器启动===");
    const auto procedures = std::find(lines.begin(), lines.end(), "===流程管理器启动===");
    EXPECT_LT(resources, loaded);
    EXPECT_GT(procedures, loaded + 1);
    // The end iterator would also pass the check above, so the line's presence is checked
    // separately.
    EXPECT_NE(procedures, lines.end());
    // Loaded twice in a run: at the start-up, and again by the preload once
    // the downloadable content is in place.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "===配置表加载完毕==="), 2);
    const auto reload = std::find(lines.begin(), lines.end(), "===加载配置表数据===");
    ASSERT_NE(reload, lines.end()) << run.out;
    ASSERT_NE(reload + 1, lines.end());
    // The first reload message must be followed directly by a finished load, which ties one of the
    // two loads to the preload.
    EXPECT_EQ(*(reload + 1), "===配置表加载完毕===");
}

TEST_F(TablesE2ETest, WithoutTablesTheStartUpStopsBeforeAnySaveIsTouched) {
    struct Case {
        const char* name;
        std::function<void(const std::string& tableDir)> breakIt;
        std::vector<std::string> expected;  // on standard output
    };
    const Case cases[] = {
        {"a field of the wrong kind",
         [](const std::string& dir) {
             std::ofstream(dir + "/game_tbdayinfo.json") << R"([{"Day": 1, "LimitTime": 90},
                 {"Day": 2, "LimitTime": "ninety-five"}])";
         },
         {"配置表加载失败 ---> game_tbdayinfo.json: row 2 (Day 2): field LimitTime"}},
        {"a missing file",
         [](const std::string& dir) { fs::remove(dir + "/game_tbcustomerinfo.json"); },
         {"配置表加载错误 ---> 资产【Assets/GameRes/Table/game_tbcustomerinfo.json】加载失败！",
          "配置表加载失败 ---> game_tbcustomerinfo.json: the table file could not be loaded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string root = CopyAssets();
        c.breakIt(root + "/GameRes/Table");
        // Errors pass every log level, so the reason shows even when nothing else does.
        for (const char* level : {"3", "0"}) {
            SCOPED_TRACE(std::string("log level ") + level);
            fs::remove_all(data);
            fs::create_directories(data);
            const SimRun run =
                RunSim("--data-dir " + data + " --asset-root " + root + " --seconds 3 --log-level " + level);
            EXPECT_NE(run.exitCode, 0) << run.out;
            for (const std::string& want : c.expected)
                EXPECT_NE(run.out.find(want), std::string::npos) << run.out;
            EXPECT_NE(run.out.find("框架启动中止"), std::string::npos) << run.out;
            for (const char* absent :
                 {"===配置表加载完毕===", "===配置表管理器启动===", "===流程管理器启动===", "进入流程"})
                EXPECT_EQ(run.out.find(absent), std::string::npos) << absent << "\n" << run.out;
            EXPECT_FALSE(fs::exists(data + "/SaveData")) << "a save was touched";
            EXPECT_FALSE(fs::exists(data + "/Preferences.json")) << "the settings were touched";
        }
        std::error_code ec;
        fs::remove_all(root, ec);
    }
}

}  // namespace
