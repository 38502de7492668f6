/*
 * Gives the document tests a component to load, a log of what its hooks saw, and a temporary
 * directory to use as the asset root. A test registers Probe and clears the log, writes assets by
 * address, then builds nodes; the creation hook records the state of two references, so the order
 * and completeness of a build can be read from the log. The log, the type registry and the asset
 * root are shared by the whole process.
 */
#pragma once
// Components, a scratch asset root and helpers shared by the node document,
// scene loading and content tests.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/platform/AppInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TempDir.h"

namespace doctest {

enum class Mood { Happy, Calm, Angry };
// The value of the argument is ignored; its type picks the overload. Both tables are static, so
// the returned reference stays valid after the call.
inline const engine::EnumInfo& EnumInfoOf(Mood) {
    static constexpr engine::EnumEntry names[] = {{"Happy", 0}, {"Calm", 1}, {"Angry", 2}};
    static constexpr engine::EnumInfo info{names};
    return info;
}

enum class Counters : int32_t { None = 0, Coin = 1, Dimamond = 2, Energy = 4 };
inline const engine::EnumInfo& EnumInfoOf(Counters) {
    static constexpr engine::EnumEntry names[] = {{"None", 0}, {"Coin", 1}, {"Dimamond", 2}, {"Energy", 4}};
    // The second argument allows combined names: 'Coin|Energy' reads as 1 | 4 = 5. Mood leaves it
    // out, so 'Happy|Calm' is refused there.
    static constexpr engine::EnumInfo info{names, true};
    return info;
}

struct Stage {
    int32_t limit = 0;
    float speed = 1;
    std::vector<std::string> tags;
    engine::Ref<engine::Node> marker;
    void Describe(engine::FieldVisitor& v) {
        v.Field("limit", limit);
        v.Field("speed", speed);
        v.Field("tags", tags);
        v.Field("marker", marker);
    }
};

// What the hooks of Probe components saw, in order.
inline std::vector<std::string>& HookLog() {
    // The function is inline, so all files including this header share one vector. Lines pile up
    // across tests until it is cleared.
    static std::vector<std::string> log;
    return log;
}

// A component with a field of every kind; its creation hook writes what its
// references and fields held at that moment.
class Probe : public engine::Component {
public:
    int32_t count = 0;
    int64_t big = 0;
    uint8_t small = 0;
    float speed = 0;
    double precise = 0;
    bool flag = false;
    std::string label;
    Mood mood = Mood::Calm;
    Counters counters = Counters::None;
    engine::Vec2 v2{};
    engine::Vec3 v3{};
    engine::Color color = engine::Color::White();
    std::vector<int32_t> numbers;
    std::vector<Stage> stages;
    Stage stage;
    engine::Ref<engine::Node> target;
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Ref<Probe> peer;
    std::vector<engine::Ref<engine::Node>> targets;
    std::string prefab;
    std::vector<std::string> icons;

    void Describe(engine::FieldVisitor& v) {
        // The order is visible: the message for an unknown field lists the names, and a test
        // expects 'count, big' first.
        v.Field("count", count);
        v.Field("big", big);
        v.Field("small", small);
        v.Field("speed", speed);
        v.Field("precise", precise);
        v.Field("flag", flag);
        v.Field("label", label);
        v.Field("mood", mood);
        v.Field("counters", counters);
        v.Field("v2", v2);
        v.Field("v3", v3);
        v.Field("color", color);
        v.Field("numbers", numbers);
        v.Field("stages", stages);
        v.Field("stage", stage);
        v.Field("target", target);
        v.Field("renderer", renderer);
        v.Field("peer", peer);
        v.Field("targets", targets);
        v.Asset("prefab", prefab, ".prefab");
        v.Asset("icons", icons);
    }

    void OnCreate() override {
        std::string line = "create " + GetNode()->Name();
        // A reference that was not assigned adds nothing to the line. One that is set but no
        // longer leads to an object adds <gone>, or -1 for peer.
        if (target.IsSet()) line += " target=" + (target ? target->Name() : std::string("<gone>"));
        if (peer.IsSet()) line += " peer.count=" + std::to_string(peer ? peer->count : -1);
        HookLog().push_back(line);
    }
    void OnDestroy() override { HookLog().push_back("destroy " + GetNode()->Name()); }
};

// A component that no registry knows.
class Unregistered : public engine::Component {};

inline void RegisterTestTypes() {
    engine::TypeRegistry::Global().Add<Probe>();
}

// A scratch asset root: files are written by address ("Assets/GameRes/...").
class ScratchAssetRoot {
public:
    // The old root is saved before the body replaces it, so nested objects unwind in the right
    // order.
    ScratchAssetRoot() : _saved(engine::AppInfo::AssetRoot()) {
        std::filesystem::create_directories(_dir + "/GameRes");
        engine::AppInfo::SetAssetRoot(_dir);
    }
    ~ScratchAssetRoot() { engine::AppInfo::SetAssetRoot(_saved); }
    ScratchAssetRoot(const ScratchAssetRoot&) = delete;
    ScratchAssetRoot& operator=(const ScratchAssetRoot&) = delete;

    const std::string& Dir() const { return _dir; }
    void Write(const std::string& address, const std::string& text) const {
        // Drops the first 7 characters, so the address must begin with 'Assets/':
        // 'Assets/GameRes/a.svg' becomes GameRes/a.svg under the directory.
        const std::string path = _dir + "/" + address.substr(std::string("Assets/").size());
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    std::string _saved;
    testsupport::TempDir _temp{"chaatara-docs"};
    // Bound to a string inside _temp, so _temp has to be declared first.
    const std::string& _dir = _temp.path;
};

}  // namespace doctest
