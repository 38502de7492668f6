// The table part of the content linter, over the repository's tree and over
// broken copies of it.
#include "game/data/TableContentCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "../../engine/assets/AssetTestSupport.h"
#include "../../engine/core/EngineTestSupport.h"
#include "engine/platform/AppInfo.h"
#include "framework/ResourceManager.h"
#include "framework/TableManager.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Joins the load error and the issues of one severity into a text for searching or for a failure
// message. The load error is included whatever severity is asked for, so a table that did not load
// shows up in either.
std::string Describe(const Chaatara::TableContentReport& report, cfg::IssueSeverity severity) {
    std::string out = report.loadError;
    for (const auto& issue : report.issues)
        if (issue.Severity == severity) out += "\n" + issue.ToString();
    return out;
}

// Gives the issues one by one and leaves out the load error, for checks that must hold for each
// message separately.
std::vector<std::string> Lines(const Chaatara::TableContentReport& report, cfg::IssueSeverity severity) {
    std::vector<std::string> out;
    for (const auto& issue : report.issues)
        if (issue.Severity == severity) out.push_back(issue.ToString());
    return out;
}

class TableContentCheckTest : public ::testing::Test {
protected:
    // The resource manager is a singleton, so assets loaded by an earlier test could be found
    // instead of the files this one wants to check. It is emptied on both sides of the test.
    void SetUp() override { Orlenta::ResourceManager::Instance()->Dispose(); }
    void TearDown() override { Orlenta::ResourceManager::Instance()->Dispose(); }

    // Declared before the engine, so it is built first and destroyed last, and is there while the
    // engine starts and shuts down.
    testsupport::LogCapture logs;
    std::unique_ptr<engine::Engine> engine = testsupport::MakeEngine();
};

TEST_F(TableContentCheckTest, TheRepositoryTreeHasNoTableErrors) {
    testsupport::TempAssetRoot scope;  // restores the asset root and the asset system afterwards
    engine::AppInfo::SetAssetRoot(std::string(CHAATARA_SOURCE_DIR) + "/Assets");
    const Chaatara::TableContentReport report = Chaatara::CheckTableContent();
    // Checked apart from the issues, so that tables that failed to load are reported with their
    // own reason.
    EXPECT_EQ(report.loadError, "");
    EXPECT_FALSE(report.HasErrors()) << Describe(report, cfg::IssueSeverity::Error);
    // No table text stays loaded after the check.
    for (const char* name : cfg::kTableNames)
        EXPECT_FALSE(Orlenta::ResourceManager::Instance()->HasLoad(Orlenta::TableManager::Table_Path + "/" +
                                                                   name + ".json"));
}

// A copy of the repository's content in a throwaway asset root, edited per case.
class BrokenCopy {
public:
    // `tmp` is built before this body runs although it is declared last, so the throwaway root
    // already exists here. Edits go to the copy and leave the repository's tree alone.
    BrokenCopy() {
        fs::copy(std::string(CHAATARA_SOURCE_DIR) + "/Assets/GameRes", tmp.root + "/GameRes",
                 fs::copy_options::recursive);
    }
    std::string Path(const std::string& rel) const { return tmp.root + "/GameRes/" + rel; }
    // A file that cannot be opened gives an empty text and no error; Replace then finds nothing
    // and returns false.
    std::string Read(const std::string& rel) const {
        std::ifstream in(Path(rel));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Writes the whole file anew and makes missing folders, so a case can add a prefab in a new
    // place. The stream is a temporary, closed at the end of the statement, so the text is on disk
    // before the check reads it.
    void Write(const std::string& rel, const std::string& text) const {
        fs::create_directories(fs::path(Path(rel)).parent_path());
        std::ofstream(Path(rel)) << text;
    }
    // Replaces the first `from` in a file by `to`; false when it is not there.
    bool Replace(const std::string& rel, const std::string& from, const std::string& to) const {
        std::string text = Read(rel);
        const size_t at = text.find(from);
        if (at == std::string::npos) return false;
        Write(rel, text.replace(at, from.size(), to));
        return true;
    }

    testsupport::TempAssetRoot tmp;
};

TEST_F(TableContentCheckTest, ABrokenCopyFailsWithAClearMessage) {
    struct Case {
        const char* name;
        // Returns whether the edit took hold. The test asserts it, so a case whose text has since
        // vanished from the content fails loudly instead of checking an unbroken copy.
        std::function<bool(const BrokenCopy&)> breakIt;
        // In the load error, or in one of the error issues.
        const char* expected;
    };
    const Case cases[] = {
        {"an icon naming a sprite the atlas lacks",
         [](const BrokenCopy& c) {
             return c.Replace("Table/common_tbicon.json", R"("ico_diamond")", R"("ico_nope")");
         },
         R"(error: common_tbicon.json Id 100002: sprite "ico_nope" is missing from the "Icon" atlas)"},
        {"a dish picture the atlas lacks",
         [](const BrokenCopy& c) {
             // Puts the bad name in front of the first row's pictures. The added comma keeps the
             // JSON valid as long as that list is not empty.
             return c.Replace("Table/game_tbfood.json", R"("FoodImgPath": [)",
                              R"("FoodImgPath": ["dish_nope", )");
         },
         R"(sprite "dish_nope" is missing from the "Food" atlas)"},
        {"an atlas that is gone",
         [](const BrokenCopy& c) { return fs::remove(c.Path("Sprites/Atlas/UI/Icon.spriteatlas")); },
         "Assets/GameRes/Sprites/Atlas/UI/Icon.spriteatlas: the sprite atlas could not be loaded"},
        {"a table that breaks its format",
         [](const BrokenCopy& c) {
             // Turns the number 95 into the string "95": the JSON still parses and just the type
             // is wrong, so the message has to name the row and the field.
             return c.Replace("Table/game_tbdayinfo.json", R"({"Day": 2, "LimitTime": 95})",
                              R"({"Day": 2, "LimitTime": "95"})");
         },
         "game_tbdayinfo.json: row 2 (Day 2): field LimitTime"},
        {"a customer whose bubble has no slot for a dish",
         [](const BrokenCopy& c) {
             // The listed slots accept 1001 to 1003 and 1004, 1005 and 1007. Dish 1006 has a slot
             // among the children, but `foodSlots` does not name it, so it does not count and 1006
             // is reported.
             c.Write("Prefabs/Customer/NPCTest.prefab", R"({"nodes": [{"name": "NPCTest",
                 "components": [{"type": "Customer", "fields": {"foodSlots": ["NPCTest/Slots/Curry",
                                                                              "NPCTest/Slots/Rest"]}}],
                 "children": [{"name": "Slots", "children": [
                     {"name": "Curry", "components": [{"type": "FoodSlot", "fields": {"FoodIds": [1001, 1002, 1003]}}]},
                     {"name": "Rest", "components": [{"type": "FoodSlot", "fields": {"FoodIds": [1004, 1005, 1007]}}]},
                     {"name": "Unlisted", "components": [{"type": "FoodSlot", "fields": {"FoodIds": [1006]}}]}]}]}]})");
             return true;
         },
         "error: Assets/GameRes/Prefabs/Customer/NPCTest.prefab: no slot of the order bubble accepts dish "
         "1006"},
        {"a table that is gone",
         [](const BrokenCopy& c) { return fs::remove(c.Path("Table/game_tbtask.json")); },
         "game_tbtask.json: the table file could not be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the previous case loaded, so that this one reads its own broken files.
        Orlenta::ResourceManager::Instance()->Dispose();
        // A new copy for each case, so the faults do not add up and an expected message can come
        // from its own case alone.
        BrokenCopy copy;
        ASSERT_TRUE(c.breakIt(copy));
        const Chaatara::TableContentReport report = Chaatara::CheckTableContent();
        EXPECT_TRUE(report.HasErrors());
        const std::string all = Describe(report, cfg::IssueSeverity::Error);
        EXPECT_THAT(all, HasSubstr(c.expected));
    }
}

// Templates are only warned about, and only while they are missing.
TEST_F(TableContentCheckTest, ATemplateThatExistsIsNoLongerWarnedAbout) {
    const std::string warning = R"(template "RawRice" is missing from the "Food" templates)";
    auto warned = [&](const Chaatara::TableContentReport& r) {
        return Describe(r, cfg::IssueSeverity::Warning).find(warning) != std::string::npos;
    };
    {
        // The inner block ends this copy's life, so its asset root is given back before the second
        // copy sets up its own.
        BrokenCopy copy;
        const auto report = Chaatara::CheckTableContent();
        EXPECT_TRUE(warned(report)) << Describe(report, cfg::IssueSeverity::Warning);
        for (const auto& line : Lines(report, cfg::IssueSeverity::Error))
            EXPECT_THAT(line, ::testing::Not(HasSubstr("template"))) << "templates must only warn";
    }
    // Without this, what the first check loaded or failed to find could still be in force when the
    // second runs.
    Orlenta::ResourceManager::Instance()->Dispose();
    BrokenCopy copy;
    // The smallest prefab that will do: one node under the file name the warning asks for.
    copy.Write("Prefabs/Food/RawRice.prefab", R"({"nodes": [{"name": "RawRice"}]})");
    EXPECT_FALSE(warned(Chaatara::CheckTableContent()));
}

}  // namespace
