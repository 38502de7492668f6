/*
 * Checks that preferences survive a save and a new open, and that trouble with the file is logged
 * without losing what it held. Values live in memory until Save writes them as JSON, so the tests
 * open a second Preferences on the same path to see what was really stored. The log is captured
 * throughout, because the number of errors is part of what is checked.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    // The clock source is shared by the whole process and one test replaces it, so it is put back
    // even when that test fails.
    void TearDown() override { Clock::ResetSource(); }
    std::vector<std::string> Errors() const { return log.TextsOfType(LogType::Error); }
    testsupport::TempDir temp{"chaatara-prefs"};
    const std::string dir = temp.path;
    const std::string path = Files::Join(dir, "Preferences.json");
    testsupport::LogCapture log;
};

TEST_F(PreferencesTest, SavedValuesComeBackInTheNextOpen) {
    {
        Preferences p(path);
        EXPECT_FALSE(p.HasKey("BGMSwitch"));
        EXPECT_EQ(p.GetInt("BGMSwitch", 1), 1);
        EXPECT_FALSE(p.HasKey("BGMSwitch"));  // a default is not stored
        p.SetInt("BGMSwitch", 0);
        p.SetInt("Lanuage", -3);
        p.SetFloat("Volume", 0.25f);
        p.SetString("Name", "नमस्ते \"x\"");
        p.SetString("Gone", "soon");
        p.DeleteKey("Gone");
        ASSERT_TRUE(p.Save());
        // Set after the save and never written, which shows that the destructor does not save by
        // itself.
        p.SetInt("Unsaved", 1);
    }
    Preferences p;
    p.Open(path);
    EXPECT_EQ(p.GetInt("BGMSwitch", 1), 0);
    EXPECT_EQ(p.GetInt("Lanuage", 0), -3);
    EXPECT_FLOAT_EQ(p.GetFloat("Volume", 1), 0.25f);
    EXPECT_EQ(p.GetString("Name"), "नमस्ते \"x\"");
    EXPECT_FALSE(p.HasKey("Gone"));
    EXPECT_FALSE(p.HasKey("Unsaved"));
    // Another type under the key answers the default.
    EXPECT_EQ(p.GetInt("Name", 7), 7);
    EXPECT_EQ(p.GetString("BGMSwitch", "d"), "d");
    // An integer does convert when read as a float; the other mismatches above give the default.
    EXPECT_FLOAT_EQ(p.GetFloat("Lanuage", 0), -3.0f);
    EXPECT_FALSE(Files::Exists(path + ".tmp"));

    p.DeleteAll();
    ASSERT_TRUE(p.Save());
    Preferences again(path);
    EXPECT_FALSE(again.HasKey("BGMSwitch"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PreferencesTest, DefaultFileLivesInThePersistentDataFolder) {
    AppInfo::SetPersistentDataPath(dir + "/data/");
    Preferences p;
    EXPECT_EQ(p.Path(), dir + "/data/Preferences.json");
    // The test never makes the data folder itself, yet the file must be there after the save.
    p.SetInt("k", 1);
    ASSERT_TRUE(p.Save());
    EXPECT_TRUE(Files::Exists(dir + "/data/Preferences.json"));
    AppInfo::SetPersistentDataPath("");  // back to the platform's folder
}

TEST_F(PreferencesTest, UnreadableFileIsMovedAsideNeverOverwritten) {
    const int64_t ticks = 639336350456780000;
    // The clock stands still, so both broken files would get the same aside name and the second
    // has to find another.
    Clock::SetSource([&] { return ticks; }, [](int64_t) { return int64_t{0}; });
    const std::string aside = path + ".corrupt-" + std::to_string(ticks);

    // The first text is cut off in the middle; the second is valid JSON but an array, not an
    // object with keys.
    for (const std::string bad : {"{\"BGMSwitch\": 0, \"Lan", "[1, 2]"}) {
        SCOPED_TRACE(bad);
        log.Clear();
        ASSERT_TRUE(Files::WriteAtomic(path, bad));
        Preferences p(path);
        EXPECT_EQ(p.GetInt("BGMSwitch", 1), 1);
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_FALSE(Files::Exists(path));
        p.SetInt("BGMSwitch", 0);
        ASSERT_TRUE(p.Save());
        EXPECT_EQ(Preferences(path).GetInt("BGMSwitch", 1), 0);
        // Removes the good file, so only the two set aside remain for the count below.
        Files::Delete(path);
    }
    // Both broken files are kept, the second beside the first.
    EXPECT_EQ(Files::ReadAll(aside), "{\"BGMSwitch\": 0, \"Lan");
    const auto names = Files::List(dir);
    ASSERT_EQ(names.size(), 2u);
    // The list is sorted and the first aside name is the plain one, so the second broken file is
    // at index 1.
    EXPECT_EQ(Files::ReadAll(Files::Join(dir, names[1])), "[1, 2]");
}

TEST_F(PreferencesTest, SaveFailureIsReported) {
    Preferences p(Files::Join(path, "under-a-file.json"));
    // Puts a plain file where the preferences need a folder, so the save cannot succeed.
    ASSERT_TRUE(Files::WriteAtomic(path, "{}"));
    p.SetInt("k", 1);
    EXPECT_FALSE(p.Save());
    // Exactly one error: opening a file that does not exist logs nothing.
    EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
