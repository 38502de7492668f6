/*
 * Checks the game's configuration in two steps. First, small JSON texts go straight to the parser,
 * which has to name the field at fault or return a filled object. Then the authored configuration
 * is loaded through the resource and game managers, and its labels and fonts are compared with the
 * asset catalog and with the names of the languages. That second part works on shared singletons,
 * so it resets them before and after.
 */
#include <gtest/gtest.h>

#include "../engine/core/EngineTestSupport.h"
#include "engine/assets/AssetSystem.h"
#include "engine/text/FontSet.h"
#include "engine/text/Utf8.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/ResourceManager.h"

namespace {

using namespace Orlenta;

TEST(GameConfigTest, VersionText) {
    EXPECT_EQ((GameVersion{1, 0, 12}).ToString(), "1.0.12");
    EXPECT_EQ((GameVersion{2, 13, 0}).ToString(), "2.13.0");
}

TEST(GameConfigTest, MalformedConfigurationsAreRefusedWithTheField) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Each row has one fault and is otherwise acceptable, so the error can only come from the
    // field expected. An unknown field is refused too, not skipped, and the language number 6 is
    // one past the last, since the languages run from 0 to 5.
    const Case cases[] = {
        {R"({"preloadLabels":[]})", "field 'version': missing"},
        {R"({"version":{"main":1,"sub":0}})", "field 'version.modify': missing"},
        {R"({"version":{"main":1,"sub":0,"modify":0},"preloadLabels":"Preload"})", "field 'preloadLabels'"},
        {R"({"version":{"main":1,"sub":0,"modify":0},"preloadLabels":[""]})", "\"preloadLabels\""},
        {R"({"version":{"main":1,"sub":0,"modify":0},"language":"fr"})", "field 'language'"},
        {R"({"version":{"main":1,"sub":0,"modify":0},"language":6})", "field 'language'"},
        {R"({"version":{"main":1,"sub":0,"modify":0},"fonts":[{"language":"en","fontAsset":"../x.fontset"}]})",
         "field 'fonts[0]': \"fontAsset\""},
        {R"({"version":{"main":1,"sub":0,"modify":0},"fonts":[{"language":"en"}]})",
         "field 'fonts[0].fontAsset': missing"},
        {R"({"version":{"main":1,"sub":0,"modify":0},"colour":"red"})", "field 'colour': no such field"},
    };
    for (const auto& c : cases) {
        engine::ConfigAsset asset{"Assets/GameRes/Configs/GameConfig.asset", "GameConfig",
                                  nlohmann::json::parse(c.json)};
        std::string error;
        EXPECT_EQ(GameConfig::FromConfig(asset, &error), nullptr) << c.json;
        // Only a part of the message is compared, so its remaining wording may change without
        // breaking the test.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.json << " -> " << error;
    }
    // A language by its number, and the class name beside the fields.
    engine::ConfigAsset numbered{GameConfig::kAssetAddress, "GameConfig",
                                 nlohmann::json::parse(R"({"$type":"GameConfig","version":{"main":1,"sub":2,)"
                                                       R"("modify":3},"language":3})")};
    std::string error;
    auto config = GameConfig::FromConfig(numbered, &error);
    // Neither labels nor fonts are given here, so both may be left out, while the version may not.
    // "$type" is accepted although other unknown names are refused.
    ASSERT_NE(config, nullptr) << error;
    EXPECT_EQ(config->language, ELanguage::th);
    EXPECT_EQ(config->version, (GameVersion{1, 2, 3}));
}

// Draws every code point but spaces with some face of the set.
bool Draws(const engine::FontSet& set, std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        // Next moves pos past the code point it returns, which is why the loop has no step of its
        // own.
        const char32_t cp = engine::utf8::Next(text, pos);
        if (cp == U' ') continue;
        bool found = false;
        // One face that has the glyph is enough, and different code points may come from different
        // faces.
        for (int face = 0; face < set.FaceCount() && !found; ++face) found = set.HasGlyph(face, false, cp);
        if (!found) return false;
    }
    // Also reached for a text that is empty or holds only spaces.
    return true;
}

// The authored configuration beside the binaries, through the game manager.
TEST(GameConfigTest, TheGamesConfigurationLoadsWithAFontSetPerLanguage) {
    // Both singletons may still hold assets from an earlier test in the same process.
    engine::AssetSystem::Get().Reset();
    ResourceManager::Instance()->Dispose();
    auto e = testsupport::MakeEngine();
    testsupport::LogCapture log;
    engine::Task::Run(ResourceManager::Instance()->Init());
    // Init is a task, so a frame is run to let it go on before the game manager asks for its
    // configuration.
    e->RunFrame();
    GameManager* gm = GameManager::Instance();
    gm->Init();
    ASSERT_NE(gm->Config, nullptr) << (log.lines.empty() ? "" : log.lines.back().text);
    const GameConfig& config = *gm->Config;
    EXPECT_EQ(config.version.ToString(), "1.0.0");
    EXPECT_EQ(config.language, ELanguage::en);
    ASSERT_FALSE(config.preloadLabels.empty());
    // A label that matches nothing in the catalog would preload nothing, so each has to find at
    // least one asset.
    for (const auto& label : config.preloadLabels)
        EXPECT_FALSE(engine::AssetSystem::Get().GetCatalog().WithLabel(label).empty()) << label;

    // Indexed by the number of the language, so the order has to follow ELanguage. A new language
    // needs its name here, or the loop below reads past the end.
    const char* ownNames[] = {"English", "हिन्दी", "Bahasa Melayu", "ภาษาไทย", "Tagalog", "Tiếng Việt"};
    ASSERT_EQ(config.fonts.size(), static_cast<size_t>(ELanguageCount));
    for (int32_t i = 0; i < ELanguageCount; ++i) {
        const auto language = static_cast<ELanguage>(i);
        auto set = gm->GetFontAsset(language);
        ASSERT_NE(set, nullptr) << LanguageName(language);
        EXPECT_TRUE(Draws(*set, ownNames[i])) << LanguageName(language);
        const std::string first = set->Description().faces.front().regular;
        const char* expectedFirst = language == ELanguage::hi   ? "NotoSansDevanagari-Regular.ttf"
                                    : language == ELanguage::th ? "NotoSansThai-Regular.ttf"
                                                                : "NotoSans-Regular.ttf";
        EXPECT_TRUE(first.ends_with(std::string("/") + expectedFirst)) << first;
        EXPECT_FALSE(set->Description().faces.front().bold.empty());
        // The Latin languages' sets carry fallbacks that draw every language's own name.
        if (language != ELanguage::hi && language != ELanguage::th) {
            for (const char* name : ownNames)
                EXPECT_TRUE(Draws(*set, name)) << LanguageName(language) << ": " << name;
        }
    }
    // One font set per file, shared by the languages that use it.
    EXPECT_EQ(gm->GetFontAsset(ELanguage::en), gm->GetFontAsset(ELanguage::vi));
    // Thai has its own file, so its set has to be another object than the shared one.
    EXPECT_NE(gm->GetFontAsset(ELanguage::en), gm->GetFontAsset(ELanguage::th));

    // The loop above already fetched the set for hi, so the null below shows that the entry is
    // looked up anew and by its language: another language's entry now stands at position 1.
    gm->Config->fonts.erase(gm->Config->fonts.begin() + 1);  // no entry for hi
    EXPECT_EQ(gm->GetFontAsset(ELanguage::hi), nullptr);
    EXPECT_EQ(gm->GetFontAsset(static_cast<ELanguage>(6)), nullptr);
    // Asking for a language without a font set returns null and logs no error.
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0u);

    engine::Destroy(gm->GetNode());
    // Runs a frame so that the manager's node is gone before the resources and assets behind it
    // are released.
    e->RunFrame();
    ResourceManager::Instance()->Dispose();
    engine::AssetSystem::Get().Reset();
}

}  // namespace
