// The real start-up over crafted player files: damaged settings are set
// aside and the defaults used; a save that cannot be opened or kept stops
// the game with the reason and is left as it was; a save missing parts is
// completed. Nothing the player has is lost to a fault.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "GameModel.pb.h"
#include "SimRun.h"
#include "engine/platform/Files.h"

namespace {

namespace Files = engine::Files;
using e2e::RunShell;
using e2e::SimRun;
using e2e::TempDir;

const std::string kSim = std::string(CHAATARA_BIN_DIR) + "/chaatara-sim";
const std::string kDrivers = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";

// The sim over `dir` for a few seconds; a start-up that hangs fails instead
// of stalling the suite.
SimRun Start(const std::string& dir, const std::string& env = {}) {
    return RunShell(kDrivers + env + " timeout 60 " + kSim + " --no-log-file --seconds 10 --data-dir " + dir);
}

std::string Nested(int depth) {
    return "{\"Lanuage\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

bool Has(const SimRun& run, const std::string& part) {
    return run.out.find(part) != std::string::npos;
}

// What is at `path` (a link is not followed): its kind, for "left as it was".
std::string KindOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "missing";
    if (S_ISLNK(st.st_mode)) return "link";
    if (S_ISFIFO(st.st_mode)) return "fifo";
    if (S_ISDIR(st.st_mode)) return "dir";
    return "file";
}

// The running version, as a new save records it: a save of another one
// would be migrated rather than loaded as it is.
std::string Version() {
    static const std::string version = [] {
        TempDir dir;
        const SimRun run = Start(dir.path);
        const nlohmann::json save = e2e::LoadedSave(run.out);
        return save.is_object() ? save.value("version", std::string()) : std::string();
    }();
    return version;
}

TEST(BadInputE2ETest, CraftedPlayerFilesAtStartUp) {
    enum class Outcome { Plays, PlaysRepaired, PlaysWithDefaultSettings, Stops };
    struct Case {
        const char* name;
        std::function<void(const std::string& dir)> make;
        Outcome outcome;
        const char* line;  // a line the run prints
    };
    auto save = [](const std::string& dir) { return dir + "/SaveData/GameData.dat"; };
    auto prefs = [](const std::string& dir) { return dir + "/Preferences.json"; };
    const Case cases[] = {
        {"settings nested 100,000 deep",
         [&](const std::string& d) { ASSERT_TRUE(Files::WriteAtomic(prefs(d), Nested(100000))); },
         Outcome::PlaysWithDefaultSettings, "Preferences file nested too deeply, moved aside"},
        {"settings that are a FIFO",
         [&](const std::string& d) { ASSERT_EQ(::mkfifo(prefs(d).c_str(), 0644), 0); },
         Outcome::PlaysWithDefaultSettings,
         "Preferences file cannot be read (not a regular file), moved aside"},
        {"settings linked to /dev/zero",
         [&](const std::string& d) { ASSERT_EQ(::symlink("/dev/zero", prefs(d).c_str()), 0); },
         Outcome::PlaysWithDefaultSettings,
         "Preferences file cannot be read (not a regular file), moved aside"},
        {"a save that is a FIFO",
         [&](const std::string& d) { ASSERT_EQ(::mkfifo(save(d).c_str(), 0644), 0); }, Outcome::Stops,
         "读取游戏数据出错 ---> 存档无法打开"},
        {"a save linked to /dev/zero",
         [&](const std::string& d) { ASSERT_EQ(::symlink("/dev/zero", save(d).c_str()), 0); }, Outcome::Stops,
         "读取游戏数据出错 ---> 存档无法打开"},
        {"a save that is a folder", [&](const std::string& d) { ASSERT_TRUE(Files::MakeDirs(save(d))); },
         Outcome::Stops, "读取游戏数据出错 ---> 存档无法打开"},
        {"a save of only a version",
         [&](const std::string& d) {
             ::GameData g;
             g.set_version(Version());
             ASSERT_TRUE(Files::WriteAtomic(save(d), g.SerializeAsString()));
         },
         Outcome::PlaysRepaired, "存档数据修正"},
        {"a save with values out of range",
         [&](const std::string& d) {
             ::GameData g;
             g.set_version(Version());
             (*g.mutable_bagdata()->mutable_props())[1001].set_count(-2147483647 - 1);
             g.mutable_userdata()->set_currentdate(INT64_MIN);
             auto& ing = (*g.mutable_managedata()->mutable_ingredients())[2001];
             ing.set_id(2001);
             ing.set_level(-3);
             ASSERT_TRUE(Files::WriteAtomic(save(d), g.SerializeAsString()));
         },
         Outcome::PlaysRepaired, "存档数据修正"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_TRUE(Files::MakeDirs(dir.path + "/SaveData"));
        c.make(dir.path);
        const std::string saveKind = KindOf(save(dir.path));
        const SimRun run = Start(dir.path);
        EXPECT_TRUE(Has(run, c.line)) << run.out;
        EXPECT_EQ(run.exitCode, c.outcome == Outcome::Stops ? 1 : 0) << run.out;
        if (c.outcome == Outcome::Stops) {
            EXPECT_TRUE(Has(run, "the start-up stopped")) << run.out;
            EXPECT_EQ(KindOf(save(dir.path)), saveKind);
            EXPECT_FALSE(Has(run, "保存存档数据 ---> 时间")) << run.out;
        } else {
            EXPECT_TRUE(Has(run, "读取游戏数据成功！")) << run.out;
            EXPECT_EQ(KindOf(save(dir.path)), "file");
        }
        if (c.outcome == Outcome::PlaysWithDefaultSettings) {
            // Set aside beside it, and a regular settings file written in its place.
            bool asideFound = false;
            for (const std::string& name : Files::List(dir.path))
                asideFound |= name.rfind("Preferences.json.corrupt-", 0) == 0;
            EXPECT_TRUE(asideFound);
        }
    }
}

TEST(BadInputE2ETest, ASaveFolderThatCannotBeUsedStopsTheGameWithTheReason) {
    // No home at all: the save would land where no later start finds it.
    const SimRun run = RunShell(kDrivers + "env -u HOME -u XDG_DATA_HOME timeout 60 " + kSim +
                                " --no-log-file --seconds 10");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_TRUE(Has(run, "存档目录不可用 ---> neither XDG_DATA_HOME nor HOME is set")) << run.out;
    EXPECT_TRUE(Has(run, "the start-up stopped: The save folder cannot be used")) << run.out;
}

// A game left running in the background over `dir`; its output goes to a file.
struct Background {
    std::string out;
    int pid = 0;
    Background(const std::string& dir)
        : out(dir + "/../" + std::filesystem::path(dir).filename().string() + ".out") {
        const SimRun r = RunShell(kDrivers + kSim + " --no-log-file --seconds 100000 --data-dir " + dir +
                                  " > " + out + " 2>&1 & echo $!");
        pid = std::atoi(r.out.c_str());
    }
    ~Background() {
        if (pid > 0) ::kill(pid, SIGKILL);
        std::filesystem::remove(out);
    }
    std::string Output() const { return Files::ReadAll(out).value_or(""); }
    // Waits up to 60 s for a line; false when it never came.
    bool WaitFor(const std::string& part) const {
        for (int i = 0; i < 600; ++i) {
            if (Output().find(part) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    bool Running() const {
        return pid > 0 && ::kill(pid, 0) == 0 && KindOf("/proc/" + std::to_string(pid)) == "dir";
    }
};

TEST(BadInputE2ETest, ASecondGameOnOneDataFolderRefusesToStart) {
    TempDir dir;
    Background first(dir.path);
    ASSERT_TRUE(first.WaitFor("读取游戏数据成功！")) << first.Output();
    const SimRun second = Start(dir.path);
    EXPECT_EQ(second.exitCode, 3) << second.out;
    EXPECT_TRUE(Has(second, "another game is running on " + dir.path)) << second.out;
    EXPECT_FALSE(Has(second, "读取游戏数据")) << second.out;
}

TEST(BadInputE2ETest, AHangUpOrATerminationSavesAsAQuitDoes) {
    for (int sig : {SIGHUP, SIGTERM}) {
        SCOPED_TRACE(sig == SIGHUP ? "SIGHUP" : "SIGTERM");
        TempDir dir;
        Background game(dir.path);
        ASSERT_TRUE(game.WaitFor("本次离线时长")) << game.Output();
        const size_t before = game.Output().size();
        ASSERT_EQ(::kill(game.pid, sig), 0);
        for (int i = 0; i < 200 && game.Running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(game.Running());
        const std::string after = game.Output().substr(before);
        EXPECT_NE(after.find("保存存档数据 ---> 时间"), std::string::npos) << after;
    }
}

}  // namespace
