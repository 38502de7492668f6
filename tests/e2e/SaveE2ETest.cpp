// The sim, started twice over one data folder: the first run creates and
// writes the save, the second loads the same player.
#include <gtest/gtest.h>
#include <filesystem>
#include <regex>
#include <string>

#include "engine/platform/Files.h"
#include "support/SimRun.h"

namespace {

using e2e::SimRun;

SimRun RunSim(const std::string& dataDir, double seconds) {
    return e2e::RunSim("--data-dir " + dataDir + " --seconds " + std::to_string(seconds));
}

// Counts matches that don't overlap. The part must not be empty, or the search would never move
// on.
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

std::string UidOf(const std::string& out) {
    std::smatch m;
    // A dot doesn't match a newline, so the uid must stand on the line that opens with the brace
    // right after the message. No match gives an empty string.
    static const std::regex uid(R"re(读取游戏数据成功！\n\{.*"uid":"([A-Z0-9]{10})")re");
    return std::regex_search(out, m, uid) ? m[1].str() : std::string();
}

TEST(SaveE2ETest, FirstRunCreatesTheSaveAndTheSecondLoadsTheSamePlayer) {
    const e2e::TempDir temp("chaatara-e2e-save");
    const std::string& dir = temp.path;
    ASSERT_FALSE(dir.empty());
    const std::string save = dir + "/SaveData/GameData.dat";

    const SimRun first = RunSim(dir, 5);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const size_t created = first.out.find("创建存档数据 ---> 时间【");
    const size_t saved = first.out.find("保存存档数据 ---> 时间【");
    const size_t loaded = first.out.find("读取游戏数据成功！\n{");
    const size_t offline = first.out.find("本次离线时长: ");
    ASSERT_NE(created, std::string::npos) << first.out;
    ASSERT_NE(saved, std::string::npos) << first.out;
    ASSERT_NE(loaded, std::string::npos) << first.out;
    ASSERT_NE(offline, std::string::npos) << first.out;
    // A brand-new save was never away.
    EXPECT_EQ(
        first.out.compare(offline, std::string("本次离线时长: 0.00:00:0").size(), "本次离线时长: 0.00:00:0"),
        0)
        << first.out.substr(offline, 40);
    EXPECT_LT(created, saved);
    EXPECT_LT(saved, loaded);
    EXPECT_LT(loaded, offline);
    EXPECT_NE(first.out.find("】\n 路径【" + save + "】"), std::string::npos) << first.out;
    // Written at the load and again when the sim ends (pause and quit).
    EXPECT_GE(Count(first.out, "保存存档数据 ---> "), 2u) << first.out;
    EXPECT_GT(first.out.rfind("保存存档数据 ---> "), offline);
    EXPECT_EQ(Count(first.out, "读取游戏数据出错"), 0u);
    // The props of a new save come from the shipped prop table.
    EXPECT_NE(first.out.find(R"("1001":{"id":1001,"count":)"), std::string::npos) << first.out;
    const std::string uid = UidOf(first.out);
    ASSERT_EQ(uid.size(), 10u) << first.out;
    auto bytes = engine::Files::ReadAll(save);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_NE(bytes->find(uid), std::string::npos);

    const SimRun second = RunSim(dir, 5);
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_EQ(Count(second.out, "创建存档数据"), 0u) << second.out;
    EXPECT_EQ(Count(second.out, "存档数据版本迁移"), 0u) << second.out;
    EXPECT_GE(Count(second.out, "保存存档数据 ---> "), 2u) << second.out;
    EXPECT_EQ(UidOf(second.out), uid) << second.out;
    // The first run's calendar ticked moments ago: the span is short.
    EXPECT_NE(second.out.find("本次离线时长: 0.00:"), std::string::npos) << second.out;
    EXPECT_EQ(engine::Files::List(dir + "/SaveData"), std::vector<std::string>{"GameData.dat"});
}

}  // namespace
