// The save: serialising and parsing a full tree, and SaveGameData end to end
// (serialise, write the temporary, fsync, rename, fsync the folder).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "GameModel.pb.h"
#include "engine/core/Engine.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Log.h"
#include "game/data/StorageManager.h"

namespace {

// A save well past what the tables hold today: every part filled.
::GameData FullSave() {
    ::GameData g;
    // The same value as currentdate below, just as the create stamp equals startdate, so the dates
    // in the tree agree with each other.
    g.set_savestamp(639335808000000000);
    g.set_createstamp(639000000000000000);
    g.mutable_userdata()->set_startdate(639000000000000000);
    g.mutable_userdata()->set_currentdate(639335808000000000);
    g.mutable_userdata()->set_uid("AB12CD34EF");
    for (int id = 1001; id <= 1010; ++id) {
        // operator[] on a protobuf map inserts a default entry for a new key, and the reference
        // then fills it in place. The id is set as well because the entry repeats its key.
        auto& p = (*g.mutable_bagdata()->mutable_props())[id];
        p.set_id(id);
        p.set_count(1234567 + id);
        (*g.mutable_bagdata()->mutable_proprecords())[id] = id % 7;
    }
    auto* m = g.mutable_managedata();
    // Ids 2001 to 2060, with levels going round from 0 to 8. The two loops below do the same for
    // 3001 to 3040 (levels 0 to 5) and 4001 to 4020 (levels 0 to 3), so the three id ranges do not
    // overlap.
    for (int i = 0; i < 60; ++i) {
        auto& e = (*m->mutable_ingredients())[2001 + i];
        e.set_id(2001 + i);
        e.set_level(i % 9);
    }
    for (int i = 0; i < 40; ++i) {
        auto& e = (*m->mutable_equipments())[3001 + i];
        e.set_id(3001 + i);
        e.set_level(i % 6);
    }
    for (int i = 0; i < 20; ++i) {
        auto& e = (*m->mutable_aroundings())[4001 + i];
        e.set_id(4001 + i);
        e.set_level(i % 4);
    }
    m->set_coinautocollect(3);
    m->set_coinstorageduration(7200);
    m->set_diamondstorageduration(3600);
    auto* r = g.mutable_recorddata();
    r->set_manageprogress(0.42f);
    r->set_achievemetnprogress(0.17f);
    r->set_todaybestrevenue(5400);
    r->set_totalcustomer(98765);
    r->set_totalplaytime(360000);
    r->set_curday(321);
    // Ids 1301 to 1420. Progress grows from 0 to 119 * 13 = 1547, and each of the status values 0
    // to 3 occurs 30 times.
    for (int i = 0; i < 120; ++i) {
        auto& t = (*g.mutable_taskdata()->mutable_items())[1301 + i];
        t.set_id(1301 + i);
        t.set_progress(i * 13);
        t.set_status(static_cast<::TaskItemData::ETaskStatus>(i % 4));
        t.set_starttime(639335000000000000 + i);
    }
    g.mutable_leveldata()->set_ordercapacity(4);
    g.mutable_leveldata()->set_orderinterval(12);
    g.mutable_leveldata()->set_orderduration(60);
    g.set_version("1.0.0");
    g.set_firsfacebooklogin(true);
    g.set_feedbacksendtime(3);
    return g;
}

void BM_SerializeFullSave(benchmark::State& state) {
    const ::GameData g = FullSave();
    // Kept outside the loop so that its buffer can be reused; the timing is then mostly the
    // serialising and not the growth of the string.
    std::string out;
    for (auto _ : state) {
        out.clear();
        g.SerializeToString(&out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_SerializeFullSave);

void BM_ParseFullSave(benchmark::State& state) {
    const std::string bytes = FullSave().SerializeAsString();
    ::GameData g;
    for (auto _ : state) {
        // ParseFromString clears the message first, so reusing g replaces the tree on each run and
        // does not merge into the last one.
        g.ParseFromString(bytes);
        benchmark::DoNotOptimize(&g);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ParseFullSave);

// Times the round trip with both the string and the target message reused.
void BM_SerializeAndParseFullSave(benchmark::State& state) {
    const ::GameData g = FullSave();
    std::string out;
    ::GameData back;
    for (auto _ : state) {
        out.clear();
        g.SerializeToString(&out);
        back.ParseFromString(out);
        benchmark::DoNotOptimize(&back);
    }
}
BENCHMARK(BM_SerializeAndParseFullSave);

void BM_SaveGameDataWithFsync(benchmark::State& state) {
    char tmpl[] = "/tmp/chaatara-bench-save-XXXXXX";
    const std::string dir = ::mkdtemp(tmpl);
    engine::Log::SetConsoleOutput(false);
    // Set before the engine and the storage are first used here, so that the save goes to the
    // temporary folder and not to a player's own data.
    engine::AppInfo::SetPersistentDataPath(dir);
    {
        engine::EngineConfig config;
        config.headless = true;
        config.fixedFrameSeconds = 1.0 / 60.0;
        engine::Engine eng(config);
        StorageManager* storage = StorageManager::Instance();
        // Loading comes first, because the next line writes into the tree that GameData() returns.
        storage->LoadGameData();
        // CopyFrom replaces the whole content of the storage's own message, so whatever the load
        // put there does not add to the size being saved.
        storage->GameData()->CopyFrom(FullSave());
        for (auto _ : state) {
            if (!storage->SaveGameData()) state.SkipWithError("the save was not written");
        }
        storage->DeleteGameData();
    }
    // Comes after the inner block, so the engine has been destroyed before its folder is removed.
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveGameDataWithFsync)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
