/*
 * Checks the asset catalogue at three levels: JSON that must be refused, lookups in a small
 * hand-written catalogue, and the catalogue the build placed beside the binaries. The first two
 * tests work on literals alone. The last needs a finished build, because it reads the built
 * catalogue and compares it both with the files around it and with a fresh scan of the source
 * tree.
 */
#include "engine/assets/Catalog.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"

namespace {

using namespace engine;

TEST(CatalogTest, ParseRefusesMalformedCataloguesWithOneLine) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Each expected text is only a fragment of the message, so wording around it may change, but
    // the field path with its index, such as entries[0].address, may not.
    const Case cases[] = {
        {"[]", "not a JSON object"},
        {"{}", "field 'entries': missing"},
        {R"({"entries":{}})", "field 'entries': expected a list"},
        {R"({"entries":[{"kind":"text"}]})", "field 'entries[0].address': missing"},
        {R"({"entries":[{"address":"Assets/GameRes/x.txt","colour":1}]})",
         "field 'entries[0].colour': no such"},
        {R"({"entries":[{"address":"Assets/GameRes/../x.txt"}]})", "'..'"},
        {R"({"entries":[{"address":"GameRes/x.txt"}]})", "does not start with \"Assets/\""},
        {R"({"entries":[{"address":"Assets/GameRes/x.txt","kind":"movie"}]})", "unknown kind"},
        {R"({"entries":[{"address":"Assets/GameRes/x.txt"},{"address":"Assets/GameRes/x.txt"}]})",
         "listed twice"},
        {R"({"entries":[{"address":"Assets/GameRes/x.txt","labels":"Preload"}]})",
         "field 'entries[0].labels'"},
        {R"({"entries":[{"address":"Assets/GameRes/x.txt","labels":[""]}]})", "\"labels\""},
        {R"({"entries":[{"address":"Assets/GameRes/x.txt","size":-1}]})", "\"size\""},
        {R"({"entries":[],"aliases":{"Main":"Assets/GameRes/Scenes/Main.scene"}})", "not listed"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Catalog::Parse(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(CatalogTest, KeysFindAddressesAliasesAndLabels) {
    auto catalog = Catalog::Parse(R"({"entries":[
        {"address":"Assets/GameRes/Scenes/Main.scene","kind":"scene","labels":["Scene"]},
        {"address":"Assets/GameRes/Table/a.json","labels":["Preload","Table"],"size":3},
        {"address":"Assets/GameRes/Extra/b.json","labels":["Preload"],"remote":true,"size":40}],
        "aliases":{"Main":"Assets/GameRes/Scenes/Main.scene"}})");
    ASSERT_TRUE(catalog);
    ASSERT_NE(catalog->Find("Main"), nullptr);
    EXPECT_EQ(catalog->Find("Main")->kind, AssetKind::Scene);
    EXPECT_EQ(catalog->Find("Assets/GameRes/Table/a.json")->kind,
              AssetKind::Text);  // kind from the extension
    EXPECT_TRUE(catalog->Find("Assets/GameRes/Extra/b.json")->remote);
    const auto preload = catalog->Locations("Preload");
    // Locations keeps the listing order here: a.json comes first, so index 1 is b.json with its
    // size of 40.
    ASSERT_EQ(preload.size(), 2u);
    EXPECT_EQ(preload[1]->size, 40);
    EXPECT_TRUE(catalog->Locations("Nothing").empty());
    // The catalogue survives its own text form.
    auto again = Catalog::Parse(catalog->ToJson());
    ASSERT_TRUE(again);
    // The two generated texts are compared, not the literal above, which leaves out fields such as
    // the kind of a.json.
    EXPECT_EQ(again->ToJson(), catalog->ToJson());
}

// The build writes the catalogue from the content tree: every source file is
// listed once, with the kind of its extension and its size, and every listed
// file is there beside the binaries (the fonts come from the system).
TEST(CatalogTest, TheBuildsCatalogueListsEveryFileOfTheTree) {
    const std::string root = std::string(CHAATARA_BIN_DIR) + "/Assets";
    auto text = Files::ReadAll(root + "/catalog.json");
    ASSERT_TRUE(text) << "no catalogue beside the binaries";
    std::string error;
    auto built = Catalog::Parse(*text, &error);
    ASSERT_TRUE(built) << error;
    for (const auto& e : built->Entries()) {
        // A remote entry is not expected under the local root, so neither its kind nor its file is
        // checked.
        if (e.remote) continue;
        EXPECT_EQ(e.kind, AssetKindFromAddress(e.address)) << e.address;
        // The root already ends in "Assets", so the seven characters of "Assets/" are dropped:
        // "Assets/GameRes/x.txt" is looked up as root + "/GameRes/x.txt".
        EXPECT_TRUE(Files::Exists(root + "/" + e.address.substr(7))) << "listed but missing: " << e.address;
    }
    const Catalog source = Catalog::Scan(std::string(CHAATARA_SOURCE_DIR) + "/Assets");
    // An empty scan would let the loop below pass without checking anything.
    ASSERT_GT(source.Size(), 0u);
    for (const auto& s : source.Entries()) {
        const CatalogEntry* e = built->Find(s.address);
        ASSERT_NE(e, nullptr) << "not listed: " << s.address;
        EXPECT_EQ(e->size, s.size) << s.address;
    }
    // The scene names, and the rules' aliases whose address is listed.
    auto expectedAliases = source.Aliases();
    // A rules file that can't be read counts as "{}" and adds no aliases, while malformed JSON
    // throws and fails the test.
    const auto rules = nlohmann::json::parse(
        Files::ReadAll(std::string(CHAATARA_SOURCE_DIR) + "/Assets/catalog-rules.json").value_or("{}"));
    // Kept in a named variable because items() only refers to the object, and a temporary could be
    // gone before the loop runs.
    const auto ruleAliases = rules.value("aliases", nlohmann::json::object());
    // A rule whose address the build didn't list is skipped; otherwise it replaces a scanned alias
    // of the same name.
    for (const auto& [alias, address] : ruleAliases.items())
        if (built->Find(address.get<std::string>())) expectedAliases[alias] = address.get<std::string>();
    EXPECT_EQ(built->Aliases(), expectedAliases);
    EXPECT_NE(built->Find("Assets/GameRes/Fonts/NotoSans-Regular.ttf"), nullptr);
    // The preload label names the game configuration.
    bool configPreloaded = false;
    for (const CatalogEntry* e : built->WithLabel("Preload"))
        configPreloaded |= e->address == "Assets/GameRes/Configs/GameConfig.asset";
    EXPECT_TRUE(configPreloaded);
}

}  // namespace
