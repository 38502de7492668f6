#pragma once
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GameModel.pb.h"
#include "engine/core/Engine.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "game/data/DateManager.h"
#include "game/data/GameConstant.h"
#include "game/data/RecordManager.h"
#include "game/data/StorageManager.h"
#include "support/TempDir.h"

namespace savetest {

struct LogLine {
    engine::LogType type;
    std::string text;
};

// A headless engine over a fresh persistent data folder, with the log
// recorded line by line. The clock stays the system's unless a test sets it.
class EngineFixture {
public:
    EngineFixture() {
        engine::AppInfo::SetPersistentDataPath(dir);
        engine::Log::SetConsoleOutput(false);
        engine::EngineConfig config;
        config.headless = true;
        config.fixedFrameSeconds = 1.0 / 60.0;
        eng = std::make_unique<engine::Engine>(config);
        Orlenta::GameLogger::Init(3, false);
        receiver = engine::Log::AddReceiver([this](std::string_view m, std::string_view, engine::LogType t) {
            lines.push_back({t, std::string(m)});
        });
    }
    ~EngineFixture() {
        if (DateManager::HasInstance()) DateManager::Instance()->Dispose();
        if (RecordManager::HasInstance()) RecordManager::Instance()->Dispose();
        eng.reset();
        engine::Log::RemoveReceiver(receiver);
        Orlenta::GameLogger::Shutdown();
        engine::Log::SetConsoleOutput(true);
        engine::Clock::ResetSource();
        StorageManager::SetNewGameDefaults({});
        if (Orlenta::GameEvent::HasInstance()) Orlenta::GameEvent::Instance()->Dispose();
        engine::AppInfo::SetPersistentDataPath("");
    }

    std::string SavePath() const { return GameConstant::Storage::GameDataFilePath(); }
    std::string SaveDir() const { return GameConstant::Storage::SaveDataDir(); }

    // Lines that contain `part`, in order.
    std::vector<LogLine> Find(std::string_view part) const {
        std::vector<LogLine> out;
        for (const auto& l : lines)
            if (l.text.find(part) != std::string::npos) out.push_back(l);
        return out;
    }
    // Index of the first line containing `part` at or after `from`; -1 if none.
    int IndexOf(std::string_view part, int from = 0) const {
        for (int i = from; i < static_cast<int>(lines.size()); ++i)
            if (lines[i].text.find(part) != std::string::npos) return i;
        return -1;
    }

    testsupport::TempDir temp{"chaatara-save"};
    std::string dir = temp.path;
    std::unique_ptr<engine::Engine> eng;
    std::vector<LogLine> lines;
    int receiver = 0;
};

// A clock the test moves by hand: UTC ticks and the local offset.
struct ManualClock {
    int64_t utc = engine::Clock::ToTicks({2026, 12, 23, 10, 0, 0, 0, 0});
    int64_t offset = 0;
    ManualClock() {
        engine::Clock::SetSource([this] { return utc; }, [this](int64_t) { return offset; });
    }
    ~ManualClock() { engine::Clock::ResetSource(); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    int64_t Local() const { return utc + offset; }
    // Puts local time at the given calendar moment.
    void SetLocal(const engine::Clock::DateTime& dt) { utc = engine::Clock::ToTicks(dt) - offset; }
};

// Starting values of a small table set: three props, two ingredients, two tasks.
inline NewGameDefaults SmallTables() {
    NewGameDefaults d;
    d.props = [] { return std::vector<std::pair<int32_t, int32_t>>{{1001, 100}, {1002, 5}, {1003, 30}}; };
    d.manageData = [] {
        ::ManageData m;
        for (auto [id, level] : {std::pair{2001, 1}, std::pair{2002, 0}}) {
            auto& e = (*m.mutable_ingredients())[id];
            e.set_id(id);
            e.set_level(level);
        }
        return m;
    };
    d.taskData = [] {
        ::TaskData t;
        for (int id : {1301, 1302}) (*t.mutable_items())[id].set_id(id);
        return t;
    };
    d.levelData = [] {
        ::LevelData l;
        l.set_ordercapacity(3);
        return l;
    };
    return d;
}

// Every part a save must hold for the managers that start after the load.
inline bool IsCompleteTree(const ::GameData& g) {
    return g.has_userdata() && g.has_bagdata() && g.has_managedata() && g.has_recorddata() &&
           g.has_taskdata() && g.has_leveldata() && !g.version().empty() && g.userdata().uid().size() == 10;
}

}  // namespace savetest
