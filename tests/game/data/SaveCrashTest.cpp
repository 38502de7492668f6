// A process that saves in a loop is killed with SIGKILL at random moments;
// after every kill the save on disk must be whole and no older than before.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "SaveTestSupport.h"
#include "engine/platform/Files.h"

namespace {

namespace Files = engine::Files;

// The child: loads the save, then changes and writes it as fast as it can,
// telling the parent about every finished write. Never returns.
[[noreturn]] void RunSaver(const std::string& dir, int reportFd) {
    engine::Log::SetConsoleOutput(false);
    engine::AppInfo::SetPersistentDataPath(dir);
    engine::EngineConfig config;
    config.headless = true;
    config.fixedFrameSeconds = 1.0 / 60.0;
    engine::Engine eng(config);
    StorageManager::SetNewGameDefaults(savetest::SmallTables());
    StorageManager* storage = StorageManager::Instance();
    storage->LoadGameData();
    for (;;) {
        ::GameData* g = storage->GameData();
        const int32_t day = g->recorddata().curday() + 1;
        g->mutable_recorddata()->set_curday(day);
        // Sizes from a few hundred bytes to about 40 kB, so writes take a while.
        auto& props = *g->mutable_bagdata()->mutable_props();
        if (day % 3000 == 0) {
            for (auto it = props.begin(); it != props.end();)
                it = it->first >= 100000 ? props.erase(it) : std::next(it);
        }
        const int32_t id = 100000 + day % 3000;
        props[id].set_id(id);
        props[id].set_count(day);
        if (storage->SaveGameData()) {
            const char c = 's';
            if (::write(reportFd, &c, 1) < 0) _exit(3);
        }
    }
}

// Bytes waiting in the pipe (the writes the child finished).
int Drain(int fd) {
    int n = 0;
    char buf[4096];
    for (;;) {
        ssize_t r = ::read(fd, buf, sizeof buf);
        if (r <= 0) return n;
        n += static_cast<int>(r);
    }
}

TEST(SaveCrashTest, KilledAtRandomMomentsTheSaveStaysWhole) {
    const std::string dir = std::string(CHAATARA_BIN_DIR) + "/save-crash-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(Files::MakeDirs(dir));
    const std::string path = dir + "/SaveData/GameData.dat";

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> delayMicros(0, 30000);

    constexpr int kKills = 250;
    const auto began = std::chrono::steady_clock::now();
    std::string uid;
    int32_t lastDay = 0;
    int totalWrites = 0, killsAfterAWrite = 0, inLoopKills = 0;
    for (int i = 0; i < kKills; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            RunSaver(dir, fds[1]);
        }
        ::close(fds[1]);
        // Every other kill waits for a finished write first, so that it lands
        // inside the save loop; the rest may land anywhere, the load included.
        // The first run must get its save out before it is killed.
        const bool inLoop = i == 0 || i % 2 == 1;
        if (inLoop) {
            ++inLoopKills;
            pollfd p{fds[0], POLLIN, 0};
            ASSERT_EQ(::poll(&p, 1, 10000), 1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(gen)));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself: " << status;
        ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
        const int writes = Drain(fds[0]);
        ::close(fds[0]);
        totalWrites += writes;
        if (writes > 0) ++killsAfterAWrite;

        auto bytes = Files::ReadAll(path);
        ASSERT_TRUE(bytes.has_value());
        ::GameData g;
        ASSERT_TRUE(g.ParseFromString(*bytes));
        ASSERT_TRUE(savetest::IsCompleteTree(g));
        EXPECT_EQ(g.version(), StorageManager::GameVersionText());
        EXPECT_EQ(g.bagdata().props().at(1001).count(), 100);
        if (uid.empty()) uid = g.userdata().uid();
        ASSERT_EQ(g.userdata().uid(), uid);
        // Never an older save than the last one seen.
        ASSERT_GE(g.recorddata().curday(), lastDay);
        lastDay = g.recorddata().curday();
        for (const auto& name : Files::List(dir + "/SaveData"))
            ASSERT_TRUE(name == "GameData.dat" || name == "GameData.dat.tmp") << name;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%d kills in %.1f s, %d writes finished, %d kills after a write\n", kKills, seconds,
                totalWrites, killsAfterAWrite);
    EXPECT_GE(killsAfterAWrite, inLoopKills);
    EXPECT_GT(lastDay, 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
