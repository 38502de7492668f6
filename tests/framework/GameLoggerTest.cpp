/*
 * Runs the logger against a temporary folder, a clock that stands still and a receiver that copies
 * what reaches the console. The tests compare the places a message can go: the console, the log
 * file and the cache in memory, and in some tests a record hook as well. The data folder and the
 * clock have to be set before Init, which settles the file's path, and Shutdown ends a run so that
 * the next Init can start with other settings.
 */
#include "framework/GameLogger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Orlenta::GameLogger;

// 2026-12-23 15:04:05.678 UTC
constexpr int64_t kStart = 639336350456780000;

// The JSON library throws when it has to write out malformed UTF-8, so a dump that succeeds proves
// the text well formed.
bool ValidUtf8(std::string_view s) {
    try {
        (void)nlohmann::json(std::string(s)).dump();  // strict: throws on malformed UTF-8
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

// Counts the bytes that do not have the form 10xxxxxx, which are those that start a code point:
// the three bytes of "界" count once. Right only for well-formed text.
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

size_t Count(std::string_view hay, std::string_view needle) {
    size_t n = 0;
    // The search goes on one byte after each hit, so overlapping hits count too: "aa" is found
    // twice in "aaa".
    for (size_t at = hay.find(needle); at != std::string_view::npos; at = hay.find(needle, at + 1)) ++n;
    return n;
}

class GameLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With an empty root the data folder would become "/run" at the top of the file system. A
        // failed assertion here keeps the test body from running.
        ASSERT_FALSE(root.empty());
        UseDataDir("run");
        SetStart(kStart);
        // The spy sees everything that reaches the console.
        engine::Log::SetConsoleOutput(false);
        // The text is copied, because the view passed in need not stay valid after the call. The
        // receiver holds this fixture's address, so TearDown has to remove it.
        spy = engine::Log::AddReceiver(
            [this](std::string_view m, std::string_view, engine::LogType) { console.emplace_back(m); });
    }
    void TearDown() override {
        GameLogger::Shutdown();
        engine::Log::RemoveReceiver(spy);
        engine::Log::SetConsoleOutput(true);
        engine::Clock::ResetSource();
        engine::AppInfo::SetPersistentDataPath("");
    }
    void UseDataDir(const std::string& name) {
        data = root + "/" + name;
        engine::AppInfo::SetPersistentDataPath(data);
    }
    void SetStart(int64_t utc) {
        // Gives the same instant at each call, which makes the log file's name predictable.
        engine::Clock::SetSource([utc] { return utc; }, [](int64_t) { return int64_t{0}; });
    }
    bool OnConsole(std::string_view m) const {
        for (const auto& c : console)
            if (c == m) return true;
        return false;
    }
    // A file that cannot be read counts as empty text, so tests without a log file can use this
    // too.
    std::string FileText() const { return engine::Files::ReadAll(GameLogger::LogFilePath()).value_or(""); }

    testsupport::TempDir temp{"chaatara-logger"};
    // Has to be declared after temp, since members are initialised in the order of their
    // declaration and this one reads temp.
    const std::string root = temp.path;
    std::string data;
    int spy = 0;
    std::vector<std::string> console;
};

TEST_F(GameLoggerTest, LevelFilterDecidesConsoleFileAndCache) {
    struct Row {
        const char* text;
        bool console3, recorded3, console0, recorded0;
    };
    const Row rows[] = {
        {"info", true, true, false, false},
        {"warn", true, true, false, false},
        {"error", true, true, true, true},
        {"exception", true, false, true, false},  // the engine prints it; type 4 is above every level
    };
    for (int level : {3, 0}) {
        SCOPED_TRACE(level);
        // The clock stands still, so both runs would otherwise use the same file name, and the
        // second would meet the entries of the first.
        UseDataDir("level" + std::to_string(level));
        console.clear();
        GameLogger::Init(level, true);
        GameLogger::Log("info");
        GameLogger::LogWarning("warn");
        GameLogger::LogError("error");
        engine::Log::Exception("exception", "at Main()");
        for (const Row& r : rows) {
            SCOPED_TRACE(r.text);
            // The line feed ties the match to the end of a line, so the same word in the middle of
            // a path or another message is not counted.
            const std::string entry = std::string(r.text) + "\n";
            EXPECT_EQ(OnConsole(r.text), level == 3 ? r.console3 : r.console0);
            const bool recorded = level == 3 ? r.recorded3 : r.recorded0;
            EXPECT_EQ(Count(GameLogger::LogCacheView(), entry), recorded ? 1u : 0u);
            EXPECT_EQ(Count(FileText(), entry), recorded ? 1u : 0u);
        }
        EXPECT_EQ(Count(GameLogger::LogCacheView(), "at Main()"), 0u);
        GameLogger::Shutdown();
    }
}

TEST_F(GameLoggerTest, EntriesKeepTheirLayoutInFileAndCache) {
    std::vector<std::string> hooked;
    // Set before Init, because Init itself records the first entry, the one with the log file's
    // path.
    GameLogger::SetRecordHook([&](std::string_view e) { hooked.emplace_back(e); });
    GameLogger::Init(3, true);
    const std::string path = GameLogger::LogFilePath();
    GameLogger::LogError("获取道具失败 ---> 不存在道具【{0}】", 1002);
    engine::Log::Write(engine::LogType::Warning, "warned", "at A()\nat B()");

    const std::string first = "游戏日志目录：" + path + "\n\n";
    EXPECT_TRUE(OnConsole("游戏日志目录：" + path));
    // An entry is the message, a line feed, the stack trace and a line feed. Without a trace that
    // leaves two line feeds in a row; with "at A()\nat B()" the trace stands between them. The
    // hook receives the same text, and the file adds one more line feed to each entry.
    const std::string cache = first + "获取道具失败 ---> 不存在道具【1002】\n\n" + "warned\nat A()\nat B()\n";
    EXPECT_EQ(GameLogger::LogCacheView(), cache);
    EXPECT_EQ(FileText(),
              first + "\n" + "获取道具失败 ---> 不存在道具【1002】\n\n\n" + "warned\nat A()\nat B()\n\n");
    EXPECT_EQ(hooked, (std::vector<std::string>{first, "获取道具失败 ---> 不存在道具【1002】\n\n",
                                                "warned\nat A()\nat B()\n"}));
}

TEST_F(GameLoggerTest, FileIsNamedFromTheUtcStartWithTheTwelveHourClock) {
    struct Case {
        int hour, minute, second;
        const char* stamp;
    };
    // On the twelve-hour clock 15 becomes 03, 0 becomes 12, 12 stays 12 and 23 becomes 11. The
    // name carries no mark for morning or afternoon.
    for (const Case& c : {Case{15, 4, 5, "20261223030405"}, Case{0, 7, 8, "20261223120708"},
                          Case{12, 59, 59, "20261223125959"}, Case{23, 0, 0, "20261223110000"},
                          Case{9, 30, 0, "20261223093000"}}) {
        SetStart(engine::Clock::ToTicks({2026, 12, 23, c.hour, c.minute, c.second, 0, 0}));
        GameLogger::Init(0, false);
        EXPECT_EQ(GameLogger::LogFilePath(), data + "/GameLog/" + c.stamp + ".txt");
        GameLogger::Shutdown();
    }
}

// Turning the file off stops only the writing: the folder is still created and the path still
// settled, but the folder stays empty.
TEST_F(GameLoggerTest, WithoutFileOutputOnlyTheCacheRecords) {
    GameLogger::Init(3, false);
    GameLogger::LogError("boom");
    EXPECT_EQ(Count(GameLogger::LogCacheView(), "boom\n\n"), 1u);
    EXPECT_TRUE(engine::Files::IsDirectory(data + "/GameLog"));
    EXPECT_EQ(GameLogger::LogFilePath(), data + "/GameLog/20261223030405.txt");
    EXPECT_TRUE(engine::Files::List(data + "/GameLog").empty());
}

TEST_F(GameLoggerTest, CacheKeepsTheLastMillionCodePointsAsValidUtf8) {
    const size_t max = GameLogger::MaxLength;
    const std::string unit = "ह界😀a";  // 3 + 3 + 4 + 1 bytes, 4 code points
    GameLogger::Init(3, false);

    // Entries of 1000 code points: once full, each pushes out as many as it brings.
    std::string message;
    for (int i = 0; i < 249; ++i) message += unit;
    // 249 units of 4 code points make 996, these two make 998, and the two line feeds of an entry
    // without a trace bring it to 1000.
    message += "#!";  // 998 code points, plus two line feeds
    std::vector<size_t> lengths;
    for (int i = 0; i < 1100; ++i) {
        GameLogger::LogError(message);
        lengths.push_back(GameLogger::LogCacheLength());
        ASSERT_LE(lengths.back(), max);
    }
    // Equal lengths 49 entries apart show that trimming has settled and does not drift. The next
    // check bounds it from the other side: less than one entry is missing from the maximum.
    EXPECT_EQ(lengths[1099], lengths[1050]);
    EXPECT_GT(lengths[1099], max - 1000);
    std::string_view cache = GameLogger::LogCacheView();
    EXPECT_EQ(CodePoints(cache), GameLogger::LogCacheLength());
    EXPECT_TRUE(ValidUtf8(cache));
    EXPECT_EQ(cache.substr(cache.size() - message.size() - 2), message + "\n\n");

    // One entry longer than the cache: only its last MaxLength code points stay.
    std::string huge;
    for (int i = 0; i < 375000; ++i) huge += unit;  // 1.5 million code points
    GameLogger::LogError(huge);
    // The expected text is built from its end: two line feeds, whole units, and a cut unit in
    // front. With a maximum of 1,000,000 that is 249,999 units or 999,996 code points, plus 2 for
    // this start and 2 line feeds. The cut falls inside a unit, so trimming by bytes would show.
    std::string tail = "😀a";
    for (size_t i = 0; i < (max - 4) / 4; ++i) tail += unit;
    tail += "\n\n";
    ASSERT_EQ(CodePoints(tail), max);
    EXPECT_EQ(GameLogger::LogCacheLength(), max);
    // Compared inside EXPECT_TRUE, so a failure does not print two texts of several megabytes.
    EXPECT_TRUE(GameLogger::LogCacheView() == tail);

    // And the next small entry still trims correctly from that state.
    GameLogger::LogError("x");
    // Fetched again, because the view taken earlier does not follow the changes logging makes to
    // the cache.
    cache = GameLogger::LogCacheView();
    EXPECT_EQ(GameLogger::LogCacheLength(), max);
    EXPECT_EQ(CodePoints(cache), max);
    EXPECT_TRUE(ValidUtf8(cache));
    EXPECT_EQ(cache.substr(cache.size() - 3), "x\n\n");
}

TEST_F(GameLoggerTest, MalformedTextIsRecordedAsValidUtf8) {
    GameLogger::Init(3, false);
    // 0xFF occurs nowhere in UTF-8, and 0xC3 opens a two-byte sequence that the space after it
    // breaks off. Each of the two becomes one replacement character, EF BF BD.
    GameLogger::LogError(std::string("bad \xff\xc3 end"));
    EXPECT_TRUE(ValidUtf8(GameLogger::LogCacheView()));
    EXPECT_EQ(Count(GameLogger::LogCacheView(), "bad \xEF\xBF\xBD\xEF\xBF\xBD end\n\n"), 1u);
}

TEST_F(GameLoggerTest, UnwritableLogFolderIsReportedOnceAndTheCacheGoesOn) {
    // A regular file stands where the path needs a folder, so creating anything below it fails.
    ASSERT_TRUE(engine::Files::WriteAtomic(root + "/blocker", "a file, not a folder"));
    UseDataDir("blocker/data");
    // Started before Init, so that a failure reported while the file is being set up is caught as
    // well.
    testing::internal::CaptureStderr();
    GameLogger::Init(3, true);
    GameLogger::LogError("after-1");
    GameLogger::LogError("after-2");
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(Count(err, "写入日志文件失败"), 1u) << err;
    EXPECT_NE(err.find("blocker/data/GameLog/"), std::string::npos) << err;
    // The first failure switches file output off, which is why two further entries bring no second
    // report.
    EXPECT_FALSE(GameLogger::OutputFile());
    EXPECT_EQ(GameLogger::LogCacheView(),
              "游戏日志目录：" + GameLogger::LogFilePath() + "\n\n" + "after-1\n\n" + "after-2\n\n");
}

TEST_F(GameLoggerTest, FilteredMessagesLeaveNoTrace) {
    std::vector<std::string> hooked;
    GameLogger::SetRecordHook([&](std::string_view e) { hooked.emplace_back(e); });
    GameLogger::Init(2, true);
    engine::Log::Write(engine::LogType::Log, "hidden", "hidden-trace");
    GameLogger::LogError("shown");
    // Nothing but the error is left: at level 2 the plain message is dropped together with its
    // trace, and so is the line with the log file's path that level 3 records.
    EXPECT_EQ(GameLogger::LogCacheView(), "shown\n\n");
    EXPECT_EQ(FileText(), "shown\n\n\n");
    EXPECT_EQ(hooked, std::vector<std::string>{"shown\n\n"});
}

TEST_F(GameLoggerTest, HookMayLogAndOtherThreadsAreNotRecorded) {
    GameLogger::SetRecordHook([](std::string_view e) {
        // The warning logged here reaches the hook as well. Without this condition each call would
        // log again, without end.
        if (e.starts_with("outer")) GameLogger::LogWarning("from hook");
    });
    GameLogger::Init(3, false);
    // Joined at once, so the worker's message has been handled before the cache is examined.
    std::thread([] { engine::Log::Error("worker"); }).join();
    GameLogger::LogError("outer");
    GameLogger::LogError("after");
    const std::string_view cache = GameLogger::LogCacheView();
    // "from hook" follows "outer", so an entry is in the cache before the hook is called for it.
    EXPECT_TRUE(cache.ends_with("outer\n\nfrom hook\n\nafter\n\n")) << cache;
    EXPECT_EQ(Count(cache, "worker"), 0u);
}

}  // namespace
