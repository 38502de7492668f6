// The sim's content check over the shipped tree and over broken copies, and
// the boot scene document driving the boot.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include "SimRun.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

using e2e::RunSim;
using e2e::SimRun;

// A copy of the built asset root (content and catalogue) to break.
class AssetCopy {
public:
    // The members are initialised before this body runs, so dir already holds its path here. The
    // recursive copy puts the contents of Assets straight into dir, which makes dir itself the
    // asset root to pass to the sim.
    AssetCopy() { fs::copy(std::string(CHAATARA_BIN_DIR) + "/Assets", dir, fs::copy_options::recursive); }
    // Replaces the whole file, or creates it when it is new, as Extra.scene is below. The folder
    // part of rel must already exist in the copy, since an ofstream creates files but no folders.
    void Write(const std::string& rel, const std::string& text) const {
        std::ofstream(dir + "/" + rel) << text;
    }

private:
    // Must stay declared above dir: members are initialised in declaration order, and dir is read
    // from this one's path.
    e2e::TempDir _temp{"chaatara-e2e-content"};

public:
    const std::string dir = _temp.path;
};

TEST(ContentE2ETest, TheShippedTreePasses) {
    const SimRun run = RunSim("--validate-content");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // The leading comma and space keep a count such as ", 10 faults" from matching.
    EXPECT_NE(run.out.find(", 0 faults"), std::string::npos) << run.out;
}

TEST(ContentE2ETest, ABrokenCopyFailsWithItsErrorLine) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    // An unknown component type, a field holding a string where a boolean belongs, and a
    // well-formed scene whose one fault is that the catalogue does not list it. Each expected text
    // ends in a newline, so the message has to end there too.
    const Case cases[] = {
        {"GameRes/Scenes/Main.scene", R"({"nodes": [{"name": "Cam", "components": [{"type": "Kamera"}]}]})",
         "Assets/GameRes/Scenes/Main.scene: node 'Cam': unknown component type 'Kamera'\n"},
        {"GameRes/Scenes/Boot.scene",
         R"({"nodes": [{"name": "GameBoot", "components": [{"type": "GameBoot", "fields": {"Debug": "yes"}}]}]})",
         "Assets/GameRes/Scenes/Boot.scene: node 'GameBoot': component 'GameBoot': field 'Debug': expected "
         "true or "
         "false, got a string\n"},
        {"GameRes/Scenes/Extra.scene", R"({"nodes": []})",
         "Assets/GameRes/Scenes/Extra.scene: is not in the catalogue\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A fresh copy for each case, so the damage of one cannot show up in the output of the
        // next.
        AssetCopy copy;
        copy.Write(c.file, c.text);
        const SimRun run = RunSim("--validate-content --asset-root " + copy.dir);
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << run.out;
    }
}

// What the game would meet only when it runs: a view path that is missing or
// not a view template, no catalogue, fonts and sounds that do not decode.
TEST(ContentE2ETest, TheCheckFindsWhatOnlyTheRunningGameWouldMeet) {
    struct Case {
        const char* name;
        std::function<void(const AssetCopy&)> breakIt;
        const char* expected;
    };
    // Builds a step that swaps the first occurrence of one text in the view configuration for
    // another. The pointers are captured by value because the parameters are gone by the time the
    // step runs; the string literals they point to live on. The text must occur in the file:
    // otherwise find gives npos and replace throws std::out_of_range.
    auto editUIConfig = [](const char* from, const char* to) {
        return [from, to](const AssetCopy& copy) {
            std::ifstream in(copy.dir + "/GameRes/Configs/UIConfig.asset");
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            text.replace(text.find(from), std::strlen(from), to);
            copy.Write("GameRes/Configs/UIConfig.asset", text);
        };
    };
    // The first edit changes only the end of the path, giving Prefabs/UI/Nope.prefab, which does
    // not exist. The second swaps from Prefabs onwards, giving Scenes/Main.scene, which exists but
    // is not a .prefab, so the two reach different messages.
    const Case cases[] = {
        {"a missing view template", editUIConfig("UI/MainView.prefab", "UI/Nope.prefab"),
         "Assets/GameRes/Configs/UIConfig.asset: view MainView: Assets/GameRes/Prefabs/UI/Nope.prefab is not "
         "in the asset root"},
        {"a view path of another kind", editUIConfig("Prefabs/UI/MainView.prefab", "Scenes/Main.scene"),
         "Assets/GameRes/Configs/UIConfig.asset: view MainView: Assets/GameRes/Scenes/Main.scene is not a "
         "view "
         "template (.prefab)"},
        {"no catalogue", [](const AssetCopy& copy) { fs::remove(copy.dir + "/catalog.json"); },
         "/catalog.json: is missing"},
        {"a font that does not open",
         [](const AssetCopy& copy) { copy.Write("GameRes/Fonts/NotoSansThai-Regular.ttf", "not a font"); },
         "Assets/GameRes/Fonts/NotoSansThai-Regular.ttf: is not a font that can be opened"},
        {"a sound that does not decode",
         [](const AssetCopy& copy) { copy.Write("GameRes/Sound/coin.wav", "RIFF, but no sound"); },
         "Assets/GameRes/Sound/coin.wav: is not a sound that can be decoded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssetCopy copy;
        c.breakIt(copy);
        const SimRun run = RunSim("--validate-content --asset-root " + copy.dir);
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_NE(run.out.find(c.expected), std::string::npos) << run.out;
    }
}

// Broken content the game meets while it runs stops it with what failed on
// screen, rather than leaving a screen that does nothing.
TEST(ContentE2ETest, BrokenContentStopsTheGameWithWhatFailed) {
    struct Case {
        const char* file;
        const char* stop;
    } cases[] = {
        {"GameRes/Prefabs/UI/MainView.prefab",
         "The screen MainView could not be loaded from Assets/GameRes/Prefabs/UI/MainView.prefab"},
        {"GameRes/Scenes/Main.scene", "The scene Main could not be loaded"},
        {"GameRes/Sprites/Atlas/UI/Common.spriteatlas",
         "Assets/GameRes/Sprites/Atlas/UI/Common.spriteatlas could not be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        AssetCopy copy;
        // An unclosed brace with no quoted key is not valid JSON, so one text serves for all three
        // files.
        copy.Write(c.file, "{not what it should be");
        const e2e::TempDir temp("chaatara-e2e-broken");
        const std::string& data = temp.path;
        const SimRun run =
            RunSim("--data-dir " + data + " --no-log-file --seconds 20 --asset-root " + copy.dir);
        EXPECT_EQ(run.exitCode, 1) << run.out;
        // Joined into one string so that the reason has to follow the stop line directly, not
        // merely appear elsewhere in the output.
        EXPECT_NE(run.out.find(std::string("the start-up stopped: ") + c.stop), std::string::npos) << run.out;
    }
}

// The boot's settings come from the boot scene document; the sim's options
// change them before the boot runs.
TEST(ContentE2ETest, TheBootSceneDocumentDrivesTheBoot) {
    AssetCopy copy;
    copy.Write("GameRes/Scenes/Boot.scene", R"({"nodes": [{"name": "GameBoot", "components": [
        {"type": "GameBoot", "fields": {"logLevel": 0, "logOutputFile": false}}]}]})");
    const e2e::TempDir temp("chaatara-e2e-boot");
    const std::string& data = temp.path;
    const std::string common = "--data-dir " + data + " --seconds 1 --asset-root " + copy.dir;
    const SimRun quiet = RunSim(common);
    // Without a clean exit, the missing line below could simply mean that the boot never finished.
    EXPECT_EQ(quiet.exitCode, 0) << quiet.out;
    EXPECT_EQ(quiet.out.find("===Orlenta启动完毕==="), std::string::npos)
        << "level 0 keeps only errors: " << quiet.out;
    // Same document and data folder as the quiet run; only the option differs, so the line
    // appearing shows that it overrides the document's level 0.
    const SimRun loud = RunSim(common + " --log-level 3");
    EXPECT_EQ(loud.exitCode, 0) << loud.out;
    EXPECT_NE(loud.out.find("===Orlenta启动完毕==="), std::string::npos) << loud.out;

    // Still a well-formed scene with a node, so the run fails for want of the component and not
    // over parsing.
    copy.Write("GameRes/Scenes/Boot.scene", R"({"nodes": [{"name": "Nothing"}]})");
    const SimRun none = RunSim(common);
    EXPECT_NE(none.exitCode, 0);
    EXPECT_NE(none.out.find("Boot.scene: the boot scene has no GameBoot"), std::string::npos) << none.out;
}

}  // namespace
