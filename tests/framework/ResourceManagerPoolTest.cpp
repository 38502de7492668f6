/*
 * Checks two helpers around prefabs: the pool that hands out and takes back instances of one
 * template, and the functions that turn names from tables into asset addresses. The pool tests
 * follow instances through Get, Recycle and RecycleUseList, and use the template's count of made
 * instances to tell a reused node from a new one. The address tests expect either the full address
 * or no value together with one logged line.
 */
#include <gtest/gtest.h>

#include "ResourceManagerTestSupport.h"
#include "framework/AAPath.h"
#include "framework/PrefabPool.h"

namespace {

using namespace Orlenta;
using engine::Node;

class PrefabPoolTest : public ::testing::Test, public testsupport::ResourceFixture {
protected:
    std::shared_ptr<testsupport::CodeTemplate> item = std::make_shared<testsupport::CodeTemplate>("Item");
};

TEST_F(PrefabPoolTest, NamedPoolsAreRegisteredUntilDestroyed) {
    EXPECT_EQ(PrefabPool::Create(std::shared_ptr<engine::TemplateAsset>()), nullptr);
    EXPECT_EQ(PrefabPool::Create(static_cast<Node*>(nullptr)), nullptr);
    auto named = PrefabPool::Create(item, "Items");
    // The name decides: a second Create under a registered name returns the existing pool, even
    // with another template.
    EXPECT_EQ(PrefabPool::Create(std::make_shared<testsupport::CodeTemplate>("Other"), "Items"), named);
    EXPECT_EQ(PrefabPool::Get("Items"), named);
    EXPECT_EQ(PrefabPool::Get(""), nullptr);
    auto unnamed = PrefabPool::Create(item);
    EXPECT_NE(unnamed, nullptr);
    EXPECT_NE(unnamed, named);

    Node* parent = Node::Create("List");
    // The Ref turns false once the node is gone, which a raw pointer could not show.
    engine::Ref<Node> a(named->Get(parent));
    named->Destroy();
    EXPECT_EQ(PrefabPool::Get("Items"), nullptr);
    // The test's own pointer keeps the pool object alive after Destroy, so it can still be called
    // and answers null.
    EXPECT_EQ(named->Prefab(), nullptr);
    EXPECT_EQ(named->Get(parent), nullptr);
    engine->RunFrame();
    EXPECT_FALSE(a);
}

TEST_F(PrefabPoolTest, GetPlacesInstancesAndRecycledOnesComeBackInUseOrder) {
    auto pool = PrefabPool::Create(item);
    Node* parent = Node::Create("List");
    Node::Create("Header", parent);
    Node* a = pool->Get(parent);
    // Position and scale are changed so that the checks after the reuse below can prove that Get
    // resets them to 0 and 1.
    a->SetLocalPosition({3, 4, 0});
    a->SetLocalScale({2, 2, 1});
    Node* b = pool->Get(parent);
    Node* c = pool->Get(parent);
    EXPECT_EQ(item->made, 3);
    // The header is child 0, so the three instances are children 1, 2 and 3.
    EXPECT_EQ(c->SiblingIndex(), 3);
    EXPECT_EQ(pool->UseList().size(), 3u);

    pool->Recycle(b);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(b->Parent(), parent);  // stays where it was
    EXPECT_EQ(pool->UseList().size(), 2u);
    // The hidden instance is handed out before a fourth is made, and it joins the end of the use
    // list, which now reads a, c, b.
    EXPECT_EQ(pool->Get(parent), b);
    EXPECT_EQ(b->SiblingIndex(), 3);  // made the last child again

    pool->RecycleUseList();
    EXPECT_TRUE(pool->UseList().empty());
    EXPECT_FALSE(a->ActiveSelf());
    Node* other = Node::Create("Other");
    // In the order they were in use (a, c, b), before anything new is made.
    EXPECT_EQ(pool->Get(other), a);
    EXPECT_EQ(a->Parent(), other);
    EXPECT_EQ(a->LocalPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(a->LocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(pool->Get(other), c);
    EXPECT_EQ(pool->Get(other), b);
    EXPECT_EQ(item->made, 3);
    // All three recycled instances are in use again, so this call has to make one and the count
    // goes from 3 to 4.
    EXPECT_NE(pool->Get(other), nullptr);
    EXPECT_EQ(item->made, 4);
}

TEST(AAPathTest, NamesFromTablesBecomeAddressesOnlyWhenSafe) {
    testsupport::LogCapture log;
    EXPECT_EQ(AAPathPrefix::CustomerTemplate("Grandpa"), "Assets/GameRes/Prefabs/Customer/Grandpa.prefab");
    EXPECT_EQ(AAPathPrefix::FoodTemplate("Curry/VegCurry"),
              "Assets/GameRes/Prefabs/Food/Curry/VegCurry.prefab");
    EXPECT_EQ(AAPathPrefix::UIAtlas("Icon"), AAPathAtlas::IconAtlasPath);
    EXPECT_EQ(AAPathPrefix::SceneAtlas("Food"), "Assets/GameRes/Sprites/Atlas/Scene/Food.spriteatlas");
    // A sound name brings its own extension; the templates and atlases get theirs appended.
    EXPECT_EQ(AAPathPrefix::Sound("ding.wav"), "Assets/GameRes/Sound/ding.wav");
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0u);

    struct Case {
        std::optional<std::string> (*make)(std::string_view);
        std::string name, address;
    };
    // "Curry/VegCurry" is accepted for food above but refused for a customer: subfolders are
    // allowed per kind. Parent steps, a leading slash and backslashes are refused too. The logged
    // line holds the address as it would have been built.
    const Case cases[] = {
        {&AAPathPrefix::CustomerTemplate, "../../Configs/GameConfig",
         "Assets/GameRes/Prefabs/Customer/../../Configs/GameConfig.prefab"},
        {&AAPathPrefix::CustomerTemplate, "Curry/VegCurry",
         "Assets/GameRes/Prefabs/Customer/Curry/VegCurry.prefab"},
        {&AAPathPrefix::FoodTemplate, "Curry/../../x", "Assets/GameRes/Prefabs/Food/Curry/../../x.prefab"},
        {&AAPathPrefix::FoodTemplate, "/etc/passwd", "Assets/GameRes/Prefabs/Food//etc/passwd.prefab"},
        {&AAPathPrefix::UIAtlas, "", "Assets/GameRes/Sprites/Atlas/UI/.spriteatlas"},
        {&AAPathPrefix::Sound, "a\\b.wav", "Assets/GameRes/Sound/a\\b.wav"},
    };
    for (const auto& c : cases) {
        log.Clear();
        EXPECT_EQ(c.make(c.name), std::nullopt) << c.name;
        EXPECT_EQ(log.Count("资产加载失败 ---> 资产【" + c.address + "】不合法！"), 1u) << c.name;
    }
}

}  // namespace
