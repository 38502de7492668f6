/*
 * Runs the resource manager over a throwaway asset root and checks what it loads, counts, pools
 * and unloads. SetUp writes the files before Start scans them into the catalogue, so an address
 * added later needs its own catalogue entry. A load in flight lands during engine->RunFrame(),
 * while a loaded address answers inside the call; many tests therefore look at the state on both
 * sides of one frame. Reference counts run through most of the pooling tests: a load counts one,
 * each instance handed out adds one, and an unloaded address reads -1.
 */
#include "framework/ResourceManager.h"

#include <gtest/gtest.h>

#include "ResourceManagerTestSupport.h"
#include "engine/core/Scene.h"

namespace {

using namespace Orlenta;
using engine::Node;
using engine::TextAsset;

const std::string kText = "Assets/GameRes/Table/a.json";
const std::string kBox = "Assets/GameRes/Prefabs/Box.prefab";
const std::string kAtlas = "Assets/GameRes/Sprites/Atlas/T.spriteatlas";
const std::string kBrokenAtlas = "Assets/GameRes/Sprites/Atlas/Broken.spriteatlas";

class ResourceManagerTest : public ::testing::Test, public testsupport::ResourceFixture {
protected:
    void SetUp() override {
        tmp.Write(kText, "[1]");
        // The content does not matter, because the fixture's template loader builds the node from
        // the file name alone; the file has to exist so that the scan finds it.
        tmp.Write(kBox, "{}");
        tmp.Write("Assets/GameRes/Sprites/a.svg", testsupport::TwoColourSvg(8, 8, "#F2A516", "#17706B"));
        tmp.Write(kAtlas, R"({"sprites":[{"name":"a","file":"Assets/GameRes/Sprites/a.svg","size":[8,8]}]})");
        // The scan lists this atlas like the good one; its text is not JSON, so the failure shows
        // only when it is loaded.
        tmp.Write(kBrokenAtlas, "{not an atlas");
        rm = Start();
    }
    ResourceManager* rm = nullptr;
    testsupport::LogCapture log;
};

TEST_F(ResourceManagerTest, OneLoadPerAddressAndCallbacksInCallOrder) {
    std::vector<std::string> got;
    auto h1 = rm->LoadAssetAsync<TextAsset>(
        kText, [&](std::shared_ptr<TextAsset> t) { got.push_back("1" + t->text); });
    auto h2 = rm->LoadAssetAsync<TextAsset>(
        kText, [&](std::shared_ptr<TextAsset> t) { got.push_back("2" + t->text); });
    // The second request joins the first load: same handle, one load in flight, and no second
    // reference.
    EXPECT_EQ(h1, h2);
    EXPECT_TRUE(rm->IsLoading(kText));
    EXPECT_EQ(rm->LoadingCount(), 1);
    EXPECT_EQ(rm->RefCount(kText), 1);
    EXPECT_TRUE(got.empty());
    engine->RunFrame();
    // Each entry is the callback's own digit followed by the file text "[1]", so the list shows
    // both the shared content and the order of the calls.
    EXPECT_EQ(got, (std::vector<std::string>{"1[1]", "2[1]"}));
    EXPECT_EQ(rm->LoadingCount(), 0);

    // A loaded address answers before the call returns, and later loads leave the count alone.
    rm->LoadAssetAsync<TextAsset>(kText, [&](std::shared_ptr<TextAsset> t) { got.push_back("3" + t->text); });
    EXPECT_EQ(got.size(), 3u);
    EXPECT_EQ(rm->LoadAsset<TextAsset>(kText)->text, "[1]");
    EXPECT_EQ(rm->RefCount(kText), 1);
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0u);
}

TEST_F(ResourceManagerTest, AWrongTypeGivesNoneAndKeepsTheLoad) {
    ASSERT_NE(rm->LoadAsset<TextAsset>(kText), nullptr);
    bool called = false;
    // The address is already loaded as text, so the mismatch is answered inside the call and no
    // frame is needed before checking `called`.
    rm->LoadAssetAsync<engine::SpriteAtlas>(kText, [&](std::shared_ptr<engine::SpriteAtlas> a) {
        called = true;
        EXPECT_EQ(a, nullptr);
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(rm->LoadAsset<engine::SpriteAtlas>(kText), nullptr);
    // One line from the asynchronous request and one from the synchronous request above.
    EXPECT_EQ(log.Count("资产加载失败 ---> 资产【" + kText + "】与类型【SpriteAtlas】不匹配！"), 2u);
    EXPECT_TRUE(rm->HasLoad(kText));
    EXPECT_NE(rm->LoadAsset<TextAsset>(kText), nullptr);
}

TEST_F(ResourceManagerTest, AFailedLoadIsForgottenAndCanBeRetried) {
    const std::string late = "Assets/GameRes/Table/late.json";
    engine::Catalog catalog = engine::AssetSystem::Get().GetCatalog();
    // Catalogued without a file on disk: the address is known, and the load fails on reading it.
    ASSERT_TRUE(catalog.Add({late, engine::AssetKind::Text, {}, false, 0}));
    engine::AssetSystem::Get().SetCatalog(catalog);

    EXPECT_EQ(rm->LoadAsset<TextAsset>(late), nullptr);
    EXPECT_EQ(log.Count("资产加载失败 ---> cannot read the file of '" + late + "'！"), 1u);
    EXPECT_FALSE(rm->HasLoad(late));
    EXPECT_EQ(rm->RefCount(late), 1);  // the count entry stays
    EXPECT_EQ(rm->LoadingCount(), 0);

    // The catalogue entry is still there, so writing the file is enough for the retry; no new scan
    // is needed.
    tmp.Write(late, "[2]");
    auto text = rm->LoadAsset<TextAsset>(late);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "[2]");
}

TEST_F(ResourceManagerTest, InvalidPathsAnswerAtOnceWithTheirLine) {
    // Empty, climbing out at the start, climbing out from inside the root, absolute, and written
    // with backslashes.
    for (const std::string& path :
         {std::string(), std::string("../secret.txt"), std::string("Assets/GameRes/../../secret.txt"),
          std::string("/etc/passwd"), std::string("Assets\\GameRes\\x.json")}) {
        log.Clear();
        bool called = false;
        auto handle = rm->LoadAssetAsync<TextAsset>(path, [&](std::shared_ptr<TextAsset> t) {
            called = true;
            EXPECT_EQ(t, nullptr);
        });
        EXPECT_TRUE(called) << path;
        EXPECT_EQ(handle, nullptr);
        EXPECT_EQ(rm->LoadAsset<TextAsset>(path), nullptr);
        EXPECT_EQ(rm->Instantiate(path), nullptr);
        // Three lines per path, one each from LoadAssetAsync, LoadAsset and Instantiate; the log
        // is cleared for each path so that the counts do not add up.
        EXPECT_EQ(log.Count("资产加载失败 ---> 资产【" + path + "】不合法！"), 3u) << path;
        EXPECT_FALSE(rm->HasLoad(path));
        EXPECT_EQ(rm->LoadingCount(), 0);
    }
}

TEST_F(ResourceManagerTest, InstancesCountReferencesAndComeBackFromThePool) {
    Node* parent = Node::Create("Parent");
    parent->SetLocalPosition({5, 0, 0});
    Node* a = rm->Instantiate(kBox, parent, false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "Box");
    EXPECT_EQ(a->Parent(), parent);
    EXPECT_FALSE(a->ActiveSelf());
    // One reference for the loaded template and one for the instance.
    EXPECT_EQ(rm->RefCount(kBox), 2);

    // Forced back: destroyed, one reference fewer, the template stays loaded.
    engine::Ref<Node> aRef(a);
    rm->RecycleInstance(a, true);
    EXPECT_EQ(rm->RefCount(kBox), 1);
    EXPECT_TRUE(rm->HasLoad(kBox));
    // Destruction takes effect with the frame, so the weak reference is checked only after it.
    engine->RunFrame();
    EXPECT_FALSE(aRef);

    // Recycled into the pool: hidden under the holder, kept across scenes, handed out again.
    Node* b = rm->Instantiate(kBox, parent);
    EXPECT_EQ(rm->RefCount(kBox), 2);
    rm->RecycleInstance(b);
    // An instance waiting in the pool keeps its reference, so the count does not drop on
    // recycling.
    EXPECT_EQ(rm->RefCount(kBox), 2);
    Node* holder = rm->InstancePool()->Holder();
    EXPECT_EQ(holder->Name(), "InstancePool");
    EXPECT_FALSE(holder->ActiveSelf());
    EXPECT_EQ(b->Parent(), holder);
    EXPECT_FALSE(b->ActiveInHierarchy());
    engine->Scenes().UnloadAll();
    engine->Scenes().CreateScene("Next");
    engine->RunFrame();
    EXPECT_TRUE(b->IsAlive());
    Node* parent2 = Node::Create("Parent2");
    Node* again = rm->Instantiate(kBox, parent2);
    EXPECT_EQ(again, b);
    EXPECT_EQ(again->Parent(), parent2);
    EXPECT_TRUE(again->ActiveInHierarchy());
    // Handing out a pooled instance adds a reference to the one it kept in the pool: 2 becomes 3.
    EXPECT_EQ(rm->RefCount(kBox), 3);

    // Clearing the pool takes a reference per pooled instance; the last one unloads.
    rm->RecycleInstance(again);
    rm->InstancePool()->Clear();
    // Recycling left the count at 3, and clearing the pool gave back one for the single pooled
    // instance.
    EXPECT_EQ(rm->RefCount(kBox), 2);
    // From here 2 becomes 1 and the template stays; the next release reaches zero and unloads it,
    // after which the count reads -1.
    rm->ReleaseRef(kBox);
    EXPECT_TRUE(rm->HasLoad(kBox));
    rm->ReleaseRef(kBox);
    EXPECT_FALSE(rm->HasLoad(kBox));
    EXPECT_EQ(rm->RefCount(kBox), -1);
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0u);
}

TEST_F(ResourceManagerTest, UnloadWaitsForTheLoadAndAutoUnloadRunsAfterItsCallback) {
    std::vector<std::string> got;
    // The last argument asks for the address to be unloaded once the load has been delivered.
    auto handle = rm->LoadAssetAsync<TextAsset>(
        kText, [&](std::shared_ptr<TextAsset> t) { got.push_back(t ? "auto" : "none"); }, true);
    rm->LoadAssetAsync<TextAsset>(
        kText, [&](std::shared_ptr<TextAsset> t) { got.push_back(t ? "joined" : "none"); });
    // Refused with a log line while the load is in flight, so both waiting callbacks still get
    // their asset.
    rm->UnLoadAsset(kText);
    EXPECT_EQ(log.Count("卸载资产失败 ---> 资产【" + kText + "正在加载中！】"), 1u);
    EXPECT_TRUE(rm->HasLoad(kText));
    engine->RunFrame();
    // The joined request still got the asset; then the address was unloaded.
    EXPECT_EQ(got, (std::vector<std::string>{"auto", "joined"}));
    EXPECT_FALSE(rm->HasLoad(kText));
    EXPECT_EQ(rm->RefCount(kText), -1);
    // The handle kept by the caller outlives the asset and must report that it is no longer
    // usable.
    EXPECT_FALSE(handle->IsValid());
}

TEST_F(ResourceManagerTest, ForeignObjectsAreDestroyedWhenGivenBack) {
    engine::Ref<Node> stranger(Node::Create("Stranger"));
    rm->RecycleInstance(stranger.Get());
    // Null has no name to report and must simply be accepted.
    rm->RecycleInstance(nullptr);
    EXPECT_EQ(log.Count("回收实例错误 ---> 实例【Stranger】非资源管理器加载！"), 1u);
    engine->RunFrame();
    EXPECT_FALSE(stranger);
}

TEST_F(ResourceManagerTest, InstantiateAsyncWaitsForTheLoadOrAnswersAtOnce) {
    Node* parent = Node::Create("Parent");
    std::vector<Node*> got;
    // The final `false` asks for a hidden instance; the joined request below leaves it out and
    // gets a shown one, so each request keeps its own setting although they share a load.
    auto handle = rm->InstantiateAsync(
        kBox, parent, [&](Node* n) { got.push_back(n); }, false);
    rm->InstantiateAsync(kBox, parent, [&](Node* n) { got.push_back(n); });  // joins the load in flight
    EXPECT_TRUE(got.empty());
    engine->RunFrame();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]->Parent(), parent);
    EXPECT_FALSE(got[0]->ActiveSelf());
    EXPECT_TRUE(got[1]->ActiveSelf());
    // One reference for the shared load and one for each of the two instances.
    EXPECT_EQ(rm->RefCount(kBox), 3);
    rm->InstantiateAsync(kBox, nullptr, [&](Node* n) { got.push_back(n); });
    EXPECT_EQ(got.size(), 3u);  // loaded: before the call returns

    // A missing template answers none.
    engine::Catalog catalog = engine::AssetSystem::Get().GetCatalog();
    // The fixture's template loader never opens a file and would build a node for this name too,
    // so the null answer has to come from outside that loader.
    ASSERT_TRUE(
        catalog.Add({"Assets/GameRes/Prefabs/Gone.prefab", engine::AssetKind::Template, {}, false, 0}));
    engine::AssetSystem::Get().SetCatalog(catalog);
    bool answered = false;
    rm->InstantiateAsync("Assets/GameRes/Prefabs/Gone.prefab", parent, [&](Node* n) {
        answered = true;
        EXPECT_EQ(n, nullptr);
    });
    engine->RunFrame();
    EXPECT_TRUE(answered);
    EXPECT_EQ(rm->Instantiate("Assets/GameRes/Prefabs/Gone.prefab"), nullptr);
}

TEST_F(ResourceManagerTest, SpritesComeFromCachedAtlases) {
    auto a = rm->LoadSprite(kAtlas, "a");
    ASSERT_NE(a, nullptr);
    // The same pointer comes back, so the sprite itself is cached and not made again from the
    // atlas.
    EXPECT_EQ(rm->LoadSprite(kAtlas, "a"), a);
    EXPECT_TRUE(rm->HasAtlas(kAtlas));

    // A missing name asks the atlas each time and caches nothing.
    EXPECT_EQ(rm->LoadSprite(kAtlas, "missing"), nullptr);
    EXPECT_EQ(rm->LoadSprite(kAtlas, "missing"), nullptr);
    EXPECT_EQ(log.Count("精灵图获取失败 ---> 精灵图集【T】中未找到图片【missing】"), 2u);

    const std::string none = "Assets/GameRes/Sprites/Atlas/None.spriteatlas";
    struct Case {
        std::string atlas, sprite, line;
    };
    // The first three are turned away by the check on the two names; the last passes it and fails
    // in loading the atlas, which has a line of its own.
    const Case cases[] = {
        {"", "a", "精灵图加载失败 ---> 图集【】或图片【a】不合法！"},
        {kAtlas, "", "精灵图加载失败 ---> 图集【" + kAtlas + "】或图片【】不合法！"},
        {kAtlas, "../a", "精灵图加载失败 ---> 图集【" + kAtlas + "】或图片【../a】不合法！"},
        {none, "a", "图集加载失败 ---> 图集【" + none + "】!"},
    };
    for (const auto& c : cases) {
        log.Clear();
        EXPECT_EQ(rm->LoadSprite(c.atlas, c.sprite), nullptr);
        EXPECT_EQ(log.Count(c.line), 1u) << c.line;
    }
    log.Clear();
    rm->PreLoadAtlas("");
    EXPECT_EQ(log.Count("精灵图加载失败 ---> 图集【】"), 1u);
}

TEST_F(ResourceManagerTest, SpritesLoadAsynchronouslyAndPreloadFillsTheCache) {
    std::shared_ptr<engine::Sprite> got;
    rm->LoadSpriteAsync(kAtlas, "a", [&](std::shared_ptr<engine::Sprite> s) { got = s; });
    EXPECT_EQ(got, nullptr);
    engine->RunFrame();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Name(), "a");
    bool called = false;
    // Atlas and sprite are cached by now, so the callback runs inside the call and gets the same
    // sprite.
    rm->LoadSpriteAsync(kAtlas, "a", [&](std::shared_ptr<engine::Sprite> s) {
        called = true;
        EXPECT_EQ(s, got);
    });
    EXPECT_TRUE(called);

    rm->Clear();
    EXPECT_FALSE(rm->HasAtlas(kAtlas));
    rm->PreLoadAtlas(kAtlas);
    EXPECT_TRUE(rm->HasAtlas(kAtlas));
    // `got` still owns the old sprite, so its memory cannot be reused and different pointers prove
    // a different object.
    EXPECT_NE(rm->LoadSprite(kAtlas, "a"), got);  // a new sprite from the reloaded atlas
}

TEST_F(ResourceManagerTest, ClearReleasesEveryLoadOnceLoadsHaveLanded) {
    // One of each thing that Clear has to let go of: a pooled instance with its template, a cached
    // atlas, and a text load still in flight.
    Node* instance = rm->Instantiate(kBox);
    rm->RecycleInstance(instance);
    engine::Ref<Node> pooled(instance);
    rm->PreLoadAtlas(kAtlas);
    auto handle = rm->LoadAssetAsync<TextAsset>(kText);
    engine::Task::Run(rm->ClearAsync());
    EXPECT_TRUE(rm->HasLoad(kText));  // waits for the load in flight
    // The load lands in this frame and the waiting clear then finishes in it too.
    engine->RunFrame();
    EXPECT_FALSE(rm->HasLoad(kText));
    EXPECT_FALSE(rm->HasLoad(kBox));
    EXPECT_FALSE(rm->HasLoad(kAtlas));
    EXPECT_FALSE(rm->HasAtlas(kAtlas));
    EXPECT_EQ(rm->RefCount(kBox), -1);
    EXPECT_FALSE(handle->IsValid());
    EXPECT_FALSE(pooled);
}

TEST_F(ResourceManagerTest, APooledInstanceDestroyedMeanwhileGivesBackItsReference) {
    // Skipped when the pool hands out an instance.
    Node* a = rm->Instantiate(kBox);
    rm->RecycleInstance(a);
    engine::Destroy(a);
    engine->RunFrame();
    Node* b = rm->Instantiate(kBox);
    ASSERT_NE(b, nullptr);
    // The destroyed instance was still counted, making 2; skipping it gives one back, and the new
    // instance takes the count from 1 to 2 again.
    EXPECT_EQ(rm->RefCount(kBox), 2);
    // Skipped when the pool is cleared.
    rm->RecycleInstance(b);
    engine::Destroy(b);
    engine->RunFrame();
    rm->InstancePool()->Clear();
    // The recycled instance kept its reference until Clear met the dead entry and returned it,
    // leaving the one for the load.
    EXPECT_EQ(rm->RefCount(kBox), 1);
    rm->ReleaseRef(kBox);
    EXPECT_FALSE(rm->HasLoad(kBox));
}

TEST_F(ResourceManagerTest, ASpriteOfAnAtlasThatFailsToLoadCallsBackWithNone) {
    int calls = 0;
    bool gotOne = false;
    rm->LoadSpriteAsync(kBrokenAtlas, "a", [&](std::shared_ptr<engine::Sprite> s) {
        ++calls;
        gotOne = s != nullptr;
    });
    // More frames than a single load needs, so that a second callback would also be counted.
    for (int i = 0; i < 4; ++i) engine->RunFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(gotOne);
}

}  // namespace
