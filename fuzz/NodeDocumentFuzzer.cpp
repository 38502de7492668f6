// A node document (a view template or a scene) as the loaders read it:
// parsed and checked, then built into a scene and destroyed again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/NodeDocument.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Log.h"
#include "game/GameRegistration.h"

namespace {
engine::Engine& Eng() {
    static std::unique_ptr<engine::Engine> eng = [] {
        engine::Log::SetConsoleOutput(false);
        engine::AppInfo::SetAssetRoot(std::string(CHAATARA_SOURCE_DIR) + "/Assets");
        engine::EngineConfig config;
        config.headless = true;
        auto e = std::make_unique<engine::Engine>(config);
        Chaatara::RegisterGame();
        e->Scenes().CreateScene("Fuzz");
        return e;
    }();
    return *eng;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& eng = Eng();
    std::string error;
    auto doc = engine::NodeDocument::Parse(
        FUZZ_DOCUMENT_ADDRESS, std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!doc) return 0;
    for (engine::Node* root : doc->Build(nullptr, nullptr, false, &error)) engine::Destroy(root);
    eng.RunFrame();
    return 0;
}
