// The save file as the game reads it: parsed, completed and brought into
// range, then written and printed as the start-up does.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "GameModel.pb.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "game/data/StorageManager.h"

namespace {
StorageManager* Storage() {
    static std::unique_ptr<engine::Engine> eng = [] {
        engine::Log::SetConsoleOutput(false);
        engine::EngineConfig config;
        config.headless = true;
        auto e = std::make_unique<engine::Engine>(config);
        e->Scenes().CreateScene("Fuzz");
        return e;
    }();
    return StorageManager::Instance();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StorageManager* storage = Storage();
    ::GameData save;
    if (!save.ParseFromArray(data, static_cast<int>(size))) return 0;
    storage->Repair(save);
    std::string bytes;
    save.SerializeToString(&bytes);
    (void)StorageManager::ToText(save);
    return 0;
}
