// The settings store: defaults written on first read, values kept across
// runs, the start language of a new store, a damaged store file.
#include "game/data/SettingManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "SaveTestSupport.h"
#include "engine/platform/Preferences.h"
#include "framework/GameEvent.h"
#include "framework/GameManager.h"
#include "framework/LanguageUtility.h"
#include "framework/ProcedureManager.h"
#include "game/GameRegistration.h"

namespace {

using Orlenta::ELanguage;
using ::testing::HasSubstr;

// Counts ChangeLanguage events. It is registered with GameEvent, not with the settings manager, so
// the count carries on across NewRun.
struct LanguageEvents {
    int count = 0;
    void OnChangeLanguage() { ++count; }
};

// Each test gets its own data folder and can restart the settings several times within it. `fx` is
// declared first and so destroyed last, which keeps the engine alive until the store and the event
// counter are gone.
class SettingManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        fx.eng->Scenes().CreateScene("Test");
        // The manager is a singleton, so state from an earlier test would otherwise carry over
        // into this one.
        SettingManager::Instance()->Dispose();
        path = fx.dir + "/Preferences.json";
        Orlenta::GameEvent::Instance()->AddListener(Orlenta::GameEventType::ChangeLanguage, &events,
                                                    &LanguageEvents::OnChangeLanguage);
        // Tests that start from an empty store therefore expect language 3, the value of th.
        SetStartLanguage(ELanguage::th);
    }
    void TearDown() override {
        // The manager was given a raw pointer to `store`, so it is disposed while that member
        // still exists.
        SettingManager::Instance()->Dispose();
        Orlenta::GameEvent::Instance()->Cleanup();
    }

    static void SetStartLanguage(ELanguage language) {
        auto config = std::make_shared<Orlenta::GameConfig>();
        config->language = language;
        Orlenta::GameManager::Instance()->Config = config;
    }
    // A new run: a fresh manager over a fresh store object reading the same file.
    SettingManager* NewRun() {
        // Dispose comes before emplace, because emplace destroys the Preferences object the old
        // manager was pointed at.
        SettingManager::Instance()->Dispose();
        store.emplace(path);
        SettingManager* settings = SettingManager::Instance();
        // Init is left to the caller: some tests check what happens without it, and it needs the
        // store in place to look up the language.
        settings->UseStore(&*store);
        return settings;
    }
    // The file as it is on disk.
    nlohmann::json File() const {
        std::ifstream in(path);
        // With exceptions turned off, a broken file parses to a discarded value, so the comparison
        // fails instead of the test throwing.
        return nlohmann::json::parse(in, nullptr, false);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next NewRun opens it.
    void WriteFile(const std::string& text) const { std::ofstream(path) << text; }

    savetest::EngineFixture fx;
    std::string path;
    std::optional<engine::Preferences> store;
    LanguageEvents events;
};

TEST_F(SettingManagerTest, AFirstRunStoresTheDefaultsAndTheStartLanguage) {
    SettingManager* settings = NewRun();
    settings->Init();
    EXPECT_EQ(settings->Language(), 3);
    EXPECT_EQ(events.count, 1);
    // These getters do more than check values: reading a missing key stores its default, which the
    // file comparison below relies on. EffectSound is not read here, yet its key is expected as
    // well.
    EXPECT_TRUE(settings->BGM());
    EXPECT_TRUE(settings->Vibration());
    EXPECT_TRUE(settings->Notification());
    EXPECT_FALSE(settings->FBLogined());
    EXPECT_FALSE(settings->TapToMove());
    // Every default read was written through at once, under the store's own keys.
    EXPECT_EQ(File(), nlohmann::json::parse(R"({"BGMSwitch": 1, "EffectSoundSwtich": 1, "Lanuage": 3,
        "VibrationSwitch": 1, "NotificationSwitch": 1, "FBLogined": 0, "TapToMoveSwitch": 0})"));
}

TEST_F(SettingManagerTest, ValuesWrittenInOneRunAreReadBackInTheNext) {
    SettingManager* first = NewRun();
    first->Init();
    first->SetBGM(false);
    first->SetEffectSound(false);
    first->SetVibration(false);
    first->SetFBLogined(true);
    first->SetTapToMove(true);
    first->SetLanguage(static_cast<int32_t>(ELanguage::vi));
    first->SetFloat("volume", 0.25f);
    first->SetString("name", "चाय");
    first->SetInt("count", -7);
    // One event came from Init choosing a language for the new store, the other from SetLanguage.
    EXPECT_EQ(events.count, 2);

    // The other start language must not matter to a store that has one.
    SetStartLanguage(ELanguage::hi);
    SettingManager* second = NewRun();
    second->Init();
    EXPECT_EQ(events.count, 2) << "a store with a language raises nothing at Init";
    EXPECT_EQ(second->Language(), 5);
    EXPECT_FALSE(second->BGM());
    EXPECT_FALSE(second->EffectSound());
    EXPECT_FALSE(second->Vibration());
    EXPECT_TRUE(second->Notification());
    EXPECT_TRUE(second->FBLogined());
    EXPECT_TRUE(second->TapToMove());
    // The fallbacks passed here differ from the stored values, so a lost value would show up as a
    // failure.
    EXPECT_FLOAT_EQ(second->GetFloat("volume", 1.0f), 0.25f);
    EXPECT_EQ(second->GetString("name", ""), "चाय");
    EXPECT_EQ(second->GetInt("count", 0), -7);
    // A bool reads true for any stored value but 0.
    second->SetInt("flag", 2);
    EXPECT_TRUE(second->GetBool("flag", false));
}

TEST_F(SettingManagerTest, InitSettlesTheLanguageOfEveryKindOfStore) {
    struct Case {
        const char* name;
        // The text is written as it stands, so a row can hold broken JSON; the truncated one lacks
        // its closing brace.
        std::optional<std::string> file;  // none: no file yet
        int32_t language;
        int changeEvents;
        bool movedAside;
    };
    // Stored English is 0 and must not be taken for a missing value. A bad language inside valid
    // JSON falls back to the start language but leaves the file in place; text that is no JSON
    // object gets the file moved aside.
    const Case cases[] = {
        {"new store", std::nullopt, 3, 1, false},
        {"stored language", R"({"Lanuage": 2})", 2, 0, false},
        {"stored English", R"({"Lanuage": 0})", 0, 0, false},
        {"value that is no language", R"({"Lanuage": 9})", 3, 1, false},
        {"language of the wrong type", R"({"Lanuage": "ms"})", 3, 1, false},
        {"truncated file", R"({"BGMSwitch": 0, "Lanuage": 2)", 3, 1, true},
        {"not an object", R"([1, 2])", 3, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's settings file and any copy moved aside, which the directory
        // scan below would otherwise count.
        std::filesystem::remove_all(fx.dir);
        std::filesystem::create_directories(fx.dir);
        if (c.file) WriteFile(*c.file);
        fx.lines.clear();
        events.count = 0;

        SettingManager* settings = NewRun();
        settings->Init();
        EXPECT_EQ(settings->Language(), c.language);
        EXPECT_EQ(events.count, c.changeEvents);
        // The truncated file had music off: its values are gone, the defaults apply.
        EXPECT_TRUE(settings->BGM());

        bool aside = false;
        for (const auto& entry : std::filesystem::directory_iterator(fx.dir))
            aside |= entry.path().filename().string().starts_with("Preferences.json.corrupt-");
        EXPECT_EQ(aside, c.movedAside);
        const auto errors = fx.Find("moved aside");
        EXPECT_EQ(errors.size(), c.movedAside ? 1u : 0u);
        // Most cases expect no such line, and errors[0] would then read past the end.
        if (!errors.empty()) {
            EXPECT_EQ(errors[0].type, engine::LogType::Error);
        }
        // Whatever was there, the file is whole again.
        EXPECT_EQ(File().value("Lanuage", -1), c.language);
    }
}

TEST_F(SettingManagerTest, EmptyKeysAnswerZeroAndTouchNothing) {
    // Init is left out on purpose: it would store a language and create the file that must not
    // exist at the end.
    SettingManager* settings = NewRun();
    // An empty key yields the type's zero value, not the fallback passed in: 0 here, although 7
    // was offered.
    EXPECT_EQ(settings->GetInt("", 7), 0);
    EXPECT_FALSE(settings->GetBool("", true));
    EXPECT_EQ(settings->GetFloat("", 2.5f), 0.0f);
    EXPECT_EQ(settings->GetString("", "x"), "");
    settings->SetInt("", 1);
    settings->SetString("", "y");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SettingManagerTest, ALanguageThatIsNoneIsRefused) {
    SettingManager* settings = NewRun();
    settings->Init();
    // Drops the event Init raised for the new store, so that the check below sees the two refused
    // calls alone.
    events.count = 0;
    settings->SetLanguage(6);
    settings->SetLanguage(-1);
    EXPECT_EQ(settings->Language(), 3);
    EXPECT_EQ(events.count, 0);
    EXPECT_EQ(fx.Find("设置语言失败 ---> 不存在语言【6】").size(), 1u);
}

TEST_F(SettingManagerTest, ReadingTheLanguageBeforeInitIsAFault) {
    // This style runs the binary again for the child process instead of continuing from a plain
    // fork, which matters when other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SettingManager* settings = NewRun();
    // In a debug build the read dies in a child process and leaves this one untouched. With NDEBUG
    // the statement simply runs here, which is when the HasKey check below has something to prove.
    EXPECT_DEBUG_DEATH(settings->Language(), "Language read before SettingManager::Init");
    // Nothing was stored by that read, so the start language still applies.
    EXPECT_FALSE(store->HasKey("Lanuage"));
    settings->Init();
    EXPECT_EQ(settings->Language(), 3);
}

// Localized text follows the setting once the game has registered itself.
TEST_F(SettingManagerTest, TheGameRegistersTheSettingAsTheCurrentLanguage) {
    // Registers global hooks, among them the source that LanguageUtility asks for the current
    // language. No further call is needed after SetLanguage for the new value to show.
    Chaatara::RegisterGame();
    SettingManager* settings = NewRun();
    settings->Init();
    EXPECT_EQ(Orlenta::LanguageUtility::CurrentLanguage(), ELanguage::th);
    settings->SetLanguage(static_cast<int32_t>(ELanguage::tl));
    EXPECT_EQ(Orlenta::LanguageUtility::CurrentLanguage(), ELanguage::tl);
    // The language source and the procedure registrations are static and outlive the fixture, so
    // they are undone here to keep them out of later tests.
    Orlenta::LanguageUtility::SetLanguageSource({});
    Orlenta::ProcedureManager::ClearRegistrations();
}

}  // namespace
