/*
 * Runs IconManager against the atlas in the project's Assets folder, while the icon and prop rows
 * come from the small test tables. Start loads those tables but leaves IconManager alone, so the
 * test calls its Init afterwards. Lookups lead from prop id to icon id to sprite name, and the two
 * kinds of failure are told apart by whether an error was logged.
 */
#include "game/manage/IconManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../../engine/assets/AssetTestSupport.h"
#include "ManageTestSupport.h"
#include "engine/assets/Catalog.h"
#include "engine/task/Routine.h"
#include "framework/AAPath.h"
#include "framework/ResourceManager.h"

namespace {

using Orlenta::AAPathAtlas;
using Orlenta::ResourceManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The icons of the shipped icon atlas, through the resource manager.
class IconManagerTest : public ::testing::Test, public managetest::ManageFixture {
protected:
    IconManagerTest() {
        // The singleton outlives a test, so it is emptied before the asset root and the catalog
        // change under it.
        ResourceManager::Instance()->Dispose();
        engine::AppInfo::SetAssetRoot(std::string(CHAATARA_SOURCE_DIR) + "/Assets");
        engine::AssetSystem::Get().SetCatalog(engine::Catalog::Scan(engine::AppInfo::AssetRoot()));
        engine::Task::Run(ResourceManager::Instance()->Init());
        eng->RunFrame();
    }
    // This body runs before scope is destroyed, so the resources go while their asset root is
    // still set.
    ~IconManagerTest() override { ResourceManager::Instance()->Dispose(); }

    testsupport::TempAssetRoot scope;  // gives the asset root and the asset system back afterwards
};

TEST_F(IconManagerTest, IconsComeFromTheIconAtlasByIconIdOrPropId) {
    Start();
    IconManager* icons = IconManager::Instance();
    icons->Init();
    EXPECT_TRUE(ResourceManager::Instance()->HasAtlas(AAPathAtlas::IconAtlasPath));
    ASSERT_NE(icons->iconTable(), nullptr);

    const auto coin = icons->GetIcon(1);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin, ResourceManager::Instance()->LoadSprite(AAPathAtlas::IconAtlasPath, "ico_coin"));
    EXPECT_EQ(icons->GetIconByPropId(1001), coin);
    EXPECT_EQ(icons->GetIconByPropId(1002), icons->GetIcon(2));
    EXPECT_NE(icons->GetIcon(2), coin);
    EXPECT_THAT(Errors(), IsEmpty());

    // No row: none, quietly.
    EXPECT_EQ(icons->GetIcon(77), nullptr);
    EXPECT_EQ(icons->GetIconByPropId(9999), nullptr);
    EXPECT_THAT(Errors(), IsEmpty());
    // A row whose sprite the atlas lacks: none, reported by the resource manager.
    EXPECT_EQ(icons->GetIconByPropId(1003), nullptr);
    // Prop 1003 leads to icon 3, which has a row; just its sprite is absent. The size is asserted
    // so that Errors()[0] exists.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], HasSubstr("ico_not_in_the_atlas"));
}

}  // namespace
