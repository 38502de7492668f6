// The main screen's two buttons that change the run: the new day loads the
// game scene behind the loading view, and the record reset outlasts a restart.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include "SimRun.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ShellRun = e2e::SimRun;
ShellRun Shell(const std::string& cmd) {
    return e2e::RunShell(cmd);
}
ShellRun Sim(const std::string& args) {
    return e2e::RunSim(args);
}

const std::string kProto = std::string(CHAATARA_SOURCE_DIR) + "/game/data/GameModel.proto";
const std::string kProtoDir = std::string(CHAATARA_SOURCE_DIR) + "/game/data";

class MainViewE2ETest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    std::string Save() const { return dir + "/SaveData/GameData.dat"; }
    // The save as protoc's text form.
    std::string DecodeSave() const {
        return Shell("protoc --proto_path=" + kProtoDir + " --decode=GameData " + kProto + " < " + Save())
            .out;
    }
    testsupport::TempDir temp{"chaatara-e2e-main"};
    const std::string dir = temp.path;
};

size_t Find(const std::string& out, const std::string& line, size_t from = 0) {
    return out.find(line, from);
}

TEST_F(MainViewE2ETest, TheNewDayButtonLoadsTheGameSceneBehindTheLoadingView) {
    const ShellRun run = Sim("--data-dir " + dir +
                             " --seconds 30 --tap-button MainView/BtnStartANewDay@0"
                             " --until-log \"===进入流程【ProcedureGame】===\"");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const size_t main = Find(run.out, "===进入流程【ProcedureMain】===");
    const size_t change = Find(run.out, "加载场景 【Game】", main);
    const size_t game = Find(run.out, "===进入流程【ProcedureGame】===", change);
    ASSERT_NE(main, std::string::npos) << run.out;
    ASSERT_NE(change, std::string::npos) << run.out;
    EXPECT_NE(game, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("加载场景Game失败"), std::string::npos) << run.out;
}

TEST_F(MainViewE2ETest, AResetRecordIsStillResetAfterARestart) {
    // A first run makes the save; the test then gives it a record.
    ASSERT_EQ(Sim("--data-dir " + dir + " --seconds 4").exitCode, 0);
    std::string text = DecodeSave();
    ASSERT_NE(text.find("recordData"), std::string::npos) << text;
    const std::string withRecord = dir + "/with-record.txt";
    {
        // The record sub-message is rewritten whole (protoc's text form).
        const size_t at = text.find("recordData {");
        const size_t end = text.find("}", at);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, end - at + 1,
                     "recordData {\n  todayBestRevenue: 250\n  todayCustomer: 7\n  totalCustomer: 42\n"
                     "  totalBestRevenue: 900\n  totalPlayTime: 3600\n  curDay: 3\n}");
        std::FILE* f = std::fopen(withRecord.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    ASSERT_EQ(Shell("protoc --proto_path=" + kProtoDir + " --encode=GameData " + kProto + " < " + withRecord +
                    " > " + Save())
                  .exitCode,
              0);
    ASSERT_NE(DecodeSave().find("totalCustomer: 42"), std::string::npos);

    // The reset button asks first. Cancelled, the run leaves the save exactly
    // as a run without the taps does (same clock, same length).
    const std::string copy = dir + "-copy";
    std::filesystem::copy(dir, copy, std::filesystem::copy_options::recursive);
    const std::string clock = " --clock 2026-12-23T10:30:00 --seconds 12";
    const ShellRun plain = Sim("--data-dir " + copy + clock);
    ASSERT_EQ(plain.exitCode, 0) << plain.out;
    const ShellRun cancel =
        Sim("--data-dir " + dir + clock +
            " --tap-button MainView/BtnRecordReset@0 --tap-button ConfirmWindow/BtnCancel@0");
    ASSERT_EQ(cancel.exitCode, 0) << cancel.out;
    EXPECT_NE(cancel.out.find("tap: ConfirmWindow/BtnCancel"), std::string::npos) << cancel.out;
    // The same fields and values (map entries come out in no fixed order).
    auto lines = [](const std::string& decoded) {
        std::vector<std::string> out;
        std::istringstream in(decoded);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        std::sort(out.begin(), out.end());
        return out;
    };
    const std::string kept = DecodeSave();
    const std::string untouched = Shell("protoc --proto_path=" + kProtoDir + " --decode=GameData " + kProto +
                                        " < " + copy + "/SaveData/GameData.dat")
                                      .out;
    std::filesystem::remove_all(copy);
    ASSERT_NE(kept.find("recordData"), std::string::npos) << kept;
    EXPECT_EQ(lines(kept), lines(untouched));
    EXPECT_NE(DecodeSave().find("totalCustomer: 42"), std::string::npos);

    // Confirmed, it clears the record; quitting writes the save.
    const ShellRun reset = Sim("--data-dir " + dir +
                               " --seconds 12 --tap-button MainView/BtnRecordReset@0"
                               " --tap-button ConfirmWindow/BtnConfirm@0");
    ASSERT_EQ(reset.exitCode, 0) << reset.out;
    EXPECT_NE(reset.out.find("tap: ConfirmWindow/BtnConfirm"), std::string::npos) << reset.out;
    const std::string after = DecodeSave();
    EXPECT_EQ(after.find("totalCustomer: 42"), std::string::npos) << after;
    EXPECT_EQ(after.find("totalBestRevenue: 900"), std::string::npos) << after;

    // And a restart reads the reset record.
    ASSERT_EQ(Sim("--data-dir " + dir + " --seconds 4").exitCode, 0);
    EXPECT_EQ(DecodeSave().find("totalCustomer: 42"), std::string::npos);
}

// The start-up report has every figure (their sizes are checked by eye and in
// the notes, never by a timed test).
// The figures are measured, not read from log lines: a quiet run has them too.
TEST_F(MainViewE2ETest, TheStartupReportHasEveryFigureAtEveryLogLevel) {
    for (const char* level : {"3", "0"}) {
        SCOPED_TRACE(std::string("--log-level ") + level);
        const ShellRun run = Sim("--data-dir " + dir + " --log-level " + level +
                                 " --until-view MainView --seconds 30 --startup-report");
        ASSERT_EQ(run.exitCode, 0) << run.out;
        const size_t at = run.out.find("startup: ");
        ASSERT_NE(at, std::string::npos) << run.out;
        const std::string line = run.out.substr(at, run.out.find('\n', at) - at);
        for (const char* key : {"framework_cpu_ms=", "managers_cpu_ms=", "startup_cpu_ms=",
                                "first_frame_wall_ms=", "peak_rss_mb=", "yardstick_cpu_ms="}) {
            const size_t k = line.find(key);
            ASSERT_NE(k, std::string::npos) << line;
            EXPECT_GT(std::stod(line.substr(k + std::strlen(key))), 0.0) << key << " in " << line;
        }
    }
}

}  // namespace
