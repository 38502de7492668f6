/*
 * Runs the content validator over small asset trees written to a scratch directory and compares
 * the errors it collects. The fixture writes one good tree for each test; the tests then check it
 * as it is, break a copy of it in one way at a time, or add checks from outside the validator.
 * Results come back through the return value of Run and the strings in Errors. Added checks
 * outlive the validator object, so they are cleared after each test, and a catalogue exists only
 * where a test writes one after its files.
 */
#include "engine/assets/ContentValidator.h"

#include <gtest/gtest.h>

#include <functional>

#include "DocumentTestSupport.h"
#include "engine/assets/Catalog.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"

namespace {

using namespace engine;

// GoogleTest builds a new fixture for every test, so each one starts from its own scratch tree and
// changes made by one test can't reach the next.
class ContentValidatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        doctest::RegisterTestTypes();
        doctest::HookLog().clear();
        // A small good tree: a template, a scene holding it, a configuration asset.
        root.Write(
            "Assets/GameRes/Prefabs/Cup.prefab",
            R"({"nodes": [{"name": "Cup", "components": [{"type": "Probe", "fields": {"target": "Cup/Tea"}}],
                                 "children": [{"name": "Tea"}]}]})");
        // The Camera points at 'Cup/Tea', a node that exists only inside the template. The path
        // can resolve only when the template is expanded into the scene, which a case below relies
        // on by taking Tea away.
        root.Write("Assets/GameRes/Scenes/Main.scene",
                   R"({"nodes": [{"template": "Assets/GameRes/Prefabs/Cup.prefab"},
                                 {"name": "Camera", "components": [{"type": "Probe", "fields": {"target": "Cup/Tea",
                                  "prefab": "Assets/GameRes/Prefabs/Cup.prefab"}}]}]})");
        root.Write("Assets/GameRes/Configs/Game.asset", R"({"version": "1.0.0"})");
        root.Write(
            "Assets/GameRes/Sprites/Atlas/UI/dot.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#f00"/></svg>)");
        // The sprite's file is given relative to the folder of the atlas, not as a full address.
        root.Write("Assets/GameRes/Sprites/Atlas/UI/Dots.spriteatlas",
                   R"({"sprites": [{"name": "dot", "file": "dot.svg", "size": [8, 8]}]})");
    }
    // Added checks are held by the class, not by one validator, and one of them captures a local
    // variable of its test by reference. They must be gone before another test calls Run.
    void TearDown() override { ContentValidator::ClearAddedChecks(); }

    // Scan lists what is on disk at this moment, so call this after the last Write; a file written
    // later counts as not in the catalogue.
    void WriteCatalog() const {
        Files::WriteAtomic(Files::Join(root.Dir(), std::string(Catalog::kFileName)),
                           Catalog::Scan(root.Dir()).ToJson());
    }
    bool Run(ContentValidator& v) const { return v.Run(root.Dir()); }
    // Used for failure messages and for substring searches. Each error ends in a line break, so an
    // expected text without one has to match inside a single line.
    static std::string All(const ContentValidator& v) {
        std::string s;
        for (auto& e : v.Errors()) s += e + "\n";
        return s;
    }

    doctest::ScratchAssetRoot root;
};

TEST_F(ContentValidatorTest, AGoodTreePassesAndEveryDocumentIsBuilt) {
    WriteCatalog();
    const std::string before = AppInfo::AssetRoot();
    ContentValidator v;
    EXPECT_TRUE(Run(v)) << All(v);
    // The two documents are Cup.prefab and Main.scene. The five addresses are those two plus
    // Game.asset, dot.svg and Dots.spriteatlas; the catalogue file itself is not counted.
    EXPECT_EQ(v.DocumentsBuilt(), 2u);
    EXPECT_EQ(v.Addresses().size(), 5u);
    EXPECT_TRUE(doctest::HookLog().empty()) << "checking runs no hook";
    EXPECT_EQ(AppInfo::AssetRoot(), before);
}

// Each breakage of a copy of the tree is found, on one line naming the file.
TEST_F(ContentValidatorTest, EachBreakageIsReportedWithItsFile) {
    struct Case {
        const char* what;
        // The lambdas below take auto&, which becomes a const reference here. They compile because
        // Write and Dir are const members.
        std::function<void(const doctest::ScratchAssetRoot&)> breakIt;
        const char* expected;
    };
    const Case cases[] = {
        {"a reference inside a template",
         [](auto& r) {
             r.Write(
                 "Assets/GameRes/Prefabs/Cup.prefab",
                 R"({"nodes": [{"name": "Cup", "components": [{"type": "Probe", "fields": {"target": "Cup/Milk"}}]}]})");
         },
         "Assets/GameRes/Prefabs/Cup.prefab: node 'Cup': component 'Probe': field 'target': no node "
         "'Cup/Milk'"},
        {"a scene's reference into a template that lost the node",
         [](auto& r) { r.Write("Assets/GameRes/Prefabs/Cup.prefab", R"({"nodes": [{"name": "Cup"}]})"); },
         "Assets/GameRes/Scenes/Main.scene: node 'Camera': component 'Probe': field 'target': no node "
         "'Cup/Tea'"},
        {"an unknown component",
         [](auto& r) {
             r.Write("Assets/GameRes/Scenes/Other.scene",
                     R"({"nodes": [{"name": "A", "components": [{"type": "Nope"}]}]})");
         },
         "Assets/GameRes/Scenes/Other.scene: node 'A': unknown component type 'Nope'"},
        {"a configuration asset that is not JSON",
         [](auto& r) { r.Write("Assets/GameRes/Configs/Game.asset", "{version: 1"); },
         "Assets/GameRes/Configs/Game.asset: not valid JSON"},
        {"a missing asset", [](auto& r) { std::filesystem::remove(r.Dir() + "/GameRes/Prefabs/Cup.prefab"); },
         "Assets/GameRes/Scenes/Main.scene: node '#0': template: no asset "
         "'Assets/GameRes/Prefabs/Cup.prefab'"},
        {"an atlas sprite without its SVG",
         [](auto& r) { std::filesystem::remove(r.Dir() + "/GameRes/Sprites/Atlas/UI/dot.svg"); },
         "Assets/GameRes/Sprites/Atlas/UI/Dots.spriteatlas: sprite dot"},
        {"a dashed stroke, which the rasteriser draws with stray marks",
         [](auto& r) {
             r.Write(
                 "Assets/GameRes/Sprites/Atlas/UI/dot.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle cx="4" cy="4" r="3" )"
                 R"(fill="none" stroke="#000" stroke-dasharray="2 1"/></svg>)");
         },
         "Assets/GameRes/Sprites/Atlas/UI/dot.svg: uses stroke-dasharray"},
        {"a catalogue entry without its file",
         [](auto& r) { std::filesystem::remove(r.Dir() + "/GameRes/Configs/Game.asset"); },
         "Assets/GameRes/Configs/Game.asset: is in the catalogue but not in the asset root"},
        {"a sorting-layer list that names a layer twice",
         [](auto& r) { r.Write("Assets/GameRes/Configs/SortingLayers.asset", R"({"layers": ["A", "A"]})"); },
         "Assets/GameRes/Configs/SortingLayers.asset: layer 'A' is listed twice"},
        {"a record inside a template that fails its own validation",
         [](auto& r) {
             r.Write("Assets/GameRes/Prefabs/Fade.prefab",
                     R"({"nodes": [{"name": "Fade", "components": [{"type": "ClipAnimation",)"
                     R"( "fields": {"clips": [{"name": "Open", "length": 0}]}}]}]})");
         },
         "field 'clips[0]': clip 'Open': length must be a positive number"},
        {"a file that is not in the catalogue",
         [](auto& r) { r.Write("Assets/GameRes/Configs/Extra.asset", "{}"); },
         "Assets/GameRes/Configs/Extra.asset: is not in the catalogue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each case keeps the breakages from adding up. Its constructor points the
        // global asset root at the copy, and its destructor puts the fixture's root back at the
        // end of the pass.
        doctest::ScratchAssetRoot copy;
        std::filesystem::copy(
            root.Dir() + "/GameRes", copy.Dir() + "/GameRes",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // The catalogue has to be written before the breakage. A removed file then shows up as
        // listed but absent and an added file as not listed; a later scan would agree with the
        // disk in both cases.
        Files::WriteAtomic(Files::Join(copy.Dir(), std::string(Catalog::kFileName)),
                           Catalog::Scan(copy.Dir()).ToJson());
        c.breakIt(copy);
        ContentValidator v;
        EXPECT_FALSE(v.Run(copy.Dir()));
        const std::string all = All(v);
        // A substring search, because one breakage can cause several errors: the added Other.scene
        // has an unknown component and is also absent from the catalogue.
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
    }
}

// A record file a layer adds, read as its loader reads it.
struct RetiredVersion {
    std::string version;
    void Describe(FieldVisitor& v) { v.Required("version", version); }
    // Game.asset in the fixture holds version 1.0.0, so this returns false and the text put in
    // error follows the address in the report.
    bool Validate(std::string& error) const {
        if (version != "1.0.0") return true;
        error = "version 1.0.0 is retired";
        return false;
    }
};

TEST_F(ContentValidatorTest, ChecksAddedByOtherLayersRun) {
    // Swapping Dots for Icon leaves exactly one file with the checked extension. No catalogue is
    // written, and the exact comparison at the end expects no error about that.
    root.Write("Assets/GameRes/Sprites/Atlas/UI/Icon.spriteatlas", R"({"sprites": []})");
    std::filesystem::remove_all(root.Dir() + "/GameRes/Sprites/Atlas/UI/Dots.spriteatlas");
    std::vector<std::string> seen;
    ContentValidator::AddFileCheck(".spriteatlas", [&seen](const std::string& address, std::string& error) {
        seen.push_back(address);
        error = "has no sprites";
        return false;
    });
    ContentValidator::AddCheck(
        "tables", [](ContentValidator& v) { v.Report("Assets/GameRes/Table/x.json", "row 3: bad"); });
    ContentValidator::AddRecordFile<RetiredVersion>("Assets/GameRes/Configs/Game.asset");
    ContentValidator v;
    EXPECT_FALSE(Run(v));
    EXPECT_EQ(seen, std::vector<std::string>{"Assets/GameRes/Sprites/Atlas/UI/Icon.spriteatlas"});
    // The order follows the kind of check, not the order of registration: file check, record file,
    // then named check, although AddCheck was called before AddRecordFile.
    EXPECT_EQ(v.Errors(),
              (std::vector<std::string>{"Assets/GameRes/Sprites/Atlas/UI/Icon.spriteatlas: has no sprites",
                                        "Assets/GameRes/Configs/Game.asset: version 1.0.0 is retired",
                                        "Assets/GameRes/Table/x.json: row 3: bad"}));
}

}  // namespace
