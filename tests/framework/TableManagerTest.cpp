// Loading the tables through the resource manager, keeping the old tables on
// a failed load, and localized text by language.
#include "framework/TableManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../config/TableFixtures.h"
#include "ResourceManagerTestSupport.h"
#include "framework/GameLogger.h"
#include "framework/LanguageUtility.h"

namespace {

using Orlenta::ELanguage;
using Orlenta::LanguageUtility;
using Orlenta::TableManager;
using ::testing::HasSubstr;

const std::string kTableDir = "Assets/GameRes/Table/";

// Rows of the localization table used by the text cases.
const char* const kTexts = R"([
  {"key": "greet", "en": "Hello", "hi": "नमस्ते", "ms": "Helo", "th": "สวัสดี", "tl": "Kumusta", "vi": "Xin chào"},
  {"key": "no_thai", "en": "Tea", "hi": "चाय", "ms": "Teh", "th": "", "tl": "Tsaa", "vi": "Trà"}
])";

class TableManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager outlives a single test, so tables left by an earlier one are dropped before
        // this test takes its pointer.
        TableManager::Instance()->Dispose();
        tables = TableManager::Instance();
        LanguageUtility::SetLanguageSource({});
        Orlenta::GameLogger::Init(3, false);
        files = cfg::testing::MinimalTables();
        // Replaces the minimal localization rows with the ones whose texts the cases below expect.
        files["l10n_tblocalization"] = kTexts;
        // Every file must be on disk before Start, which scans the tree into the catalogue.
        for (const auto& [name, text] : files) resources.tmp.Write(kTableDir + name + ".json", text);
        rm = resources.Start();
    }
    void TearDown() override {
        // The source must be removed because a test may register a lambda that refers to its own
        // local variable, which is gone by now.
        LanguageUtility::SetLanguageSource({});
        TableManager::Instance()->Dispose();
        Orlenta::GameLogger::Shutdown();
    }
    // Replaces one table file on disk.
    void WriteTable(const std::string& name, const std::string& text) {
        // A change made after Start is picked up by the next LoadTables, since no table text stays
        // loaded between calls.
        resources.tmp.Write(kTableDir + name + ".json", text);
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& l : logs.lines)
            if (l.type == engine::LogType::Error) out.push_back(l.text);
        return out;
    }

    // Declared first so that it already captures while the resource fixture is built, and until
    // that is gone.
    testsupport::LogCapture logs;
    testsupport::ResourceFixture resources;
    std::map<std::string, std::string> files;
    Orlenta::ResourceManager* rm = nullptr;
    TableManager* tables = nullptr;
};

TEST_F(TableManagerTest, LoadsEveryTableThroughTheResourceManagerAndLeavesNoTextLoaded) {
    // Null until a load succeeds, so callers have to expect it.
    EXPECT_EQ(tables->Tables(), nullptr);
    ASSERT_TRUE(tables->LoadTables()) << tables->LastError();
    ASSERT_NE(tables->Tables(), nullptr);
    EXPECT_EQ(tables->Tables()->TbFood().DataList().size(), 1u);
    EXPECT_EQ(logs.Count("===配置表加载完毕==="), 1u);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    // The texts are needed only while the tables are built; a load still held here would keep them
    // in memory.
    for (const char* name : cfg::kTableNames) EXPECT_FALSE(rm->HasLoad(kTableDir + name + ".json")) << name;
}

TEST_F(TableManagerTest, AFailedLoadKeepsThePreviousTablesAndNamesTheFileRowAndField) {
    ASSERT_TRUE(tables->LoadTables());
    // Holding a shared pointer keeps this set alive after a later load replaces it, which the end
    // of the test relies on.
    const std::shared_ptr<const cfg::Tables> before = tables->Tables();
    // Drops the success line of the first load, so the count of 0 below speaks for the failed one
    // alone.
    logs.Clear();

    // An int field given as a string in the first row of the day table.
    WriteTable("game_tbdayinfo", R"([{"Day": 1, "LimitTime": "90"}])");
    EXPECT_FALSE(tables->LoadTables());
    // The same pointer and not just equal content: a failed load does not touch the set in use.
    EXPECT_EQ(tables->Tables(), before);
    EXPECT_EQ(logs.Count("===配置表加载完毕==="), 0u);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], HasSubstr("配置表加载失败 ---> "));
    EXPECT_THAT(Errors()[0], HasSubstr("game_tbdayinfo.json: row 1"));
    EXPECT_THAT(Errors()[0], HasSubstr("field LimitTime"));
    EXPECT_THAT(tables->LastError(), HasSubstr("game_tbdayinfo.json"));

    // A missing file: the loader's own line, then the failed load; the old tables stay.
    WriteTable("game_tbdayinfo", R"([{"Day": 1, "LimitTime": 90}, {"Day": 2, "LimitTime": 95}])");
    // Removed after Start has scanned the tree, so the failure comes from loading the file.
    std::filesystem::remove(resources.tmp.root + "/GameRes/Table/game_tbtask.json");
    logs.Clear();
    EXPECT_FALSE(tables->LoadTables());
    EXPECT_EQ(tables->Tables(), before);
    EXPECT_EQ(logs.Count("配置表加载错误 ---> 资产【Assets/GameRes/Table/game_tbtask.json】加载失败！"), 1u);
    EXPECT_THAT(tables->LastError(), HasSubstr("game_tbtask.json"));

    // Mended, the next load replaces the tables; the old set stays whole for whoever holds it.
    WriteTable("game_tbtask", files["game_tbtask"]);
    ASSERT_TRUE(tables->LoadTables()) << tables->LastError();
    // The new set has the two day rows written above, while the set held since the first load
    // still has its one.
    EXPECT_NE(tables->Tables(), before);
    EXPECT_EQ(tables->Tables()->TbDayInfo().DataList().size(), 2u);
    EXPECT_EQ(before->TbDayInfo().DataList().size(), 1u);
    // A successful load clears the error of the failed one before it.
    EXPECT_TRUE(tables->LastError().empty());
}

TEST_F(TableManagerTest, AFirstLoadThatFailsLeavesNoTables) {
    // The row lacks five of the six languages, and one incomplete row is enough to fail the whole
    // load.
    WriteTable("l10n_tblocalization", R"([{"key": "greet", "en": "Hello"}])");
    EXPECT_FALSE(tables->LoadTables());
    EXPECT_EQ(tables->Tables(), nullptr);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], HasSubstr("l10n_tblocalization.json: row 1"));
    // Without tables a lookup gives the same fallback text as an unknown key.
    EXPECT_EQ(tables->GetLocalText("greet", ELanguage::en), "ERROR_STRING");
}

TEST_F(TableManagerTest, LocalTextByLanguageWithItsFallbacks) {
    ASSERT_TRUE(tables->LoadTables());
    struct Case {
        const char* key;
        // A plain integer, so the cases can also ask for values outside the languages 0 to 5, such
        // as 6 and -1.
        int32_t language;
        std::string expected;
    };
    const Case cases[] = {
        {"greet", 0, "Hello"},          {"greet", 1, "नमस्ते"},           {"greet", 2, "Helo"},
        {"greet", 3, "สวัสดี"},           {"greet", 4, "Kumusta"},        {"greet", 5, "Xin chào"},
        {"no_thai", 3, "ERROR_STRING"},                                  // an empty text
        {"no_thai", 0, "Tea"},                                           // the same row in English
        {"greet", 6, "ERROR_STRING"},                                    // no such language
        {"greet", -1, "ERROR_STRING"},  {"missing", 0, "ERROR_STRING"},  // no row
        {"", 0, "ERROR_STRING"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " in " + std::to_string(c.language));
        EXPECT_EQ(tables->GetLocalText(c.key, static_cast<ELanguage>(c.language)), c.expected);
        // The utility must agree with the manager in every case, fallbacks included.
        EXPECT_EQ(LanguageUtility::GetLocalText(c.key, static_cast<ELanguage>(c.language)), c.expected);
    }
    // Fallbacks are quiet.
    EXPECT_TRUE(Errors().empty());
}

TEST_F(TableManagerTest, TheCurrentLanguageComesFromTheRegisteredSource) {
    ASSERT_TRUE(tables->LoadTables());
    // None registered: English.
    EXPECT_EQ(LanguageUtility::CurrentLanguage(), ELanguage::en);
    EXPECT_EQ(LanguageUtility::GetLocalText("greet"), "Hello");

    int32_t current = 3;
    // Captured by reference: the source is asked at each lookup, so changing the variable switches
    // the language without registering again.
    LanguageUtility::SetLanguageSource([&current] { return current; });
    EXPECT_EQ(LanguageUtility::GetLocalText("greet"), "สวัสดี");
    EXPECT_EQ(LanguageUtility::GetLocalText("no_thai"), "ERROR_STRING");
    current = 5;
    EXPECT_EQ(LanguageUtility::GetLocalText("greet"), "Xin chào");
    current = 6;  // a stored value that is no language
    // An invalid language gives the fallback text and does not drop back to English, unlike having
    // no source at all.
    EXPECT_EQ(LanguageUtility::GetLocalText("greet"), "ERROR_STRING");
}

}  // namespace
