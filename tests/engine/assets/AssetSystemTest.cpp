/*
 * Drives the one shared asset system against a temporary asset tree, from a load request to the
 * typed result. A test writes its files, gives the system a catalogue, and asks for an address;
 * the operation it gets back finishes at a Pump, in a blocking wait or in an engine frame.
 * ResultAs then gives the asset as the requested type, or null when it does not fit. Since a
 * scanned catalogue describes the tree at that moment, files have to be written before it is
 * taken.
 */
#include "engine/assets/AssetSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "../core/EngineTestSupport.h"
#include "AssetTestSupport.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;
using testsupport::TempAssetRoot;

// The system outlives each test, so its catalogue and operations could leak from one to the next;
// constructing and destroying tmp resets it. A test that sets up a second TempAssetRoot would
// reset the system under the first.
class AssetSystemTest : public ::testing::Test {
protected:
    AssetSystem& assets = AssetSystem::Get();
    TempAssetRoot tmp;
};

TEST_F(AssetSystemTest, CompletionsRunAtThePumpInTheOrderAdded) {
    tmp.Write("Assets/GameRes/Table/a.json", "[1,2]");
    tmp.UseScannedCatalog();
    std::vector<int> order;
    // Load only queues the work here: the operation is still open when the callbacks are added,
    // and neither runs before the Pump.
    AssetHandle op = assets.Load("Assets/GameRes/Table/a.json");
    op->OnCompleted([&](AssetOperation&) { order.push_back(1); });
    op->OnCompleted([&](AssetOperation&) { order.push_back(2); });
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(order.empty());
    assets.Pump();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    ASSERT_TRUE(op->Succeeded());
    ASSERT_NE(op->ResultAs<TextAsset>(), nullptr);
    EXPECT_EQ(op->ResultAs<TextAsset>()->text, "[1,2]");
    EXPECT_EQ(op->ResultTypeName(), "TextAsset");
    // Asking for the wrong type gives null and leaves the operation succeeded.
    EXPECT_EQ(op->ResultAs<ConfigAsset>(), nullptr);

    // A callback added to a finished operation never runs inside the call that adds it.
    op->OnCompleted([&](AssetOperation&) { order.push_back(3); });
    EXPECT_EQ(order.size(), 2u);
    assets.Pump();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(AssetSystemTest, BlockingWaitRunsOnlyThatLoadsCompletions) {
    tmp.Write("Assets/GameRes/a.txt", "a");
    tmp.Write("Assets/GameRes/b.txt", "b");
    tmp.UseScannedCatalog();
    int a = 0, b = 0;
    AssetHandle opA = assets.Load("Assets/GameRes/a.txt");
    AssetHandle opB = assets.Load("Assets/GameRes/b.txt");
    opA->OnCompleted([&](AssetOperation&) { ++a; });
    opB->OnCompleted([&](AssetOperation&) { ++b; });
    // The wait finishes opA alone, so opB's callback has not run and one operation is still
    // pending. The later Pump finishes opB and must not run opA's callback again.
    opA->WaitForCompletion();
    EXPECT_TRUE(opA->IsDone());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(assets.PendingCount(), 1u);
    assets.Pump();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(AssetSystemTest, UnsafeAndUnknownAddressesFailWithoutOpeningAnything) {
    // The file really exists one level above the asset root, where the first two keys would lead,
    // so their failure cannot come from a missing file. The last two keys are likewise
    // misspellings of a.txt, which exists.
    TempAssetRoot::WriteAt(tmp.dir + "/secret.txt", "secret");
    tmp.Write("Assets/GameRes/a.txt", "a");
    tmp.UseScannedCatalog();
    for (const char* key : {"Assets/GameRes/../../secret.txt", "../secret.txt", "/etc/passwd",
                            "Assets\\GameRes\\a.txt", "Assets//GameRes/a.txt"}) {
        AssetHandle op = assets.Load(key);
        op->WaitForCompletion();
        EXPECT_TRUE(op->Failed()) << key;
        EXPECT_NE(op->Error().find("unsafe address"), std::string::npos) << key << ": " << op->Error();
        EXPECT_FALSE(op->Result().has_value());
    }
    // A well-formed address that is not in the catalogue passes the address check and fails with a
    // different message.
    AssetHandle unknown = assets.Load("Assets/GameRes/none.txt");
    unknown->WaitForCompletion();
    EXPECT_EQ(unknown->Error(), "no asset at address 'Assets/GameRes/none.txt' in the catalogue");
}

struct TestSettings {
    int speed = 0;
    // ResultAs<TestSettings> builds the settings from a config asset through this function. A null
    // return makes the result null, and the text left in error is logged behind the asset's
    // address.
    static std::shared_ptr<TestSettings> FromConfig(const ConfigAsset& asset, std::string* error) {
        if (!asset.data.contains("speed")) {
            *error = "no speed";
            return nullptr;
        }
        auto s = std::make_shared<TestSettings>();
        s->speed = asset.data["speed"].get<int>();
        return s;
    }
};

TEST_F(AssetSystemTest, EachKindLoadsToItsType) {
    tmp.Write("Assets/GameRes/Configs/Test.asset", R"({"$type":"TestSettings","speed":7})");
    tmp.Write("Assets/GameRes/Configs/Other.asset", R"({"$type":"OtherSettings","speed":7})");
    tmp.Write("Assets/GameRes/Configs/Broken.asset", R"({"$type":"TestSettings"})");
    tmp.Write("Assets/GameRes/Configs/Bad.asset", R"({"$type":)");
    tmp.Write("Assets/GameRes/Prefabs/Box.prefab", R"({"name":"Box"})");
    tmp.Write("Assets/GameRes/Scenes/Main.scene", R"({"nodes":[]})");
    // The explicit length keeps the two zero bytes; without it the file would hold 4 bytes instead
    // of the 6 checked below.
    tmp.Write("Assets/GameRes/Sound/ding.wav", std::string("RIFF\0\0", 6));
    // The box is 8 wide, so red covers x 0 to 3 and blue 4 to 7; the pixels read at x = 1 and x =
    // 6 lie well away from the edge between them.
    tmp.Write("Assets/GameRes/Sprites/dot.svg", testsupport::TwoColourSvg(8, 4, "#FF0000", "#0000FF"));
    tmp.UseScannedCatalog();
    auto load = [&](const char* key) {
        AssetHandle op = assets.Load(key);
        op->WaitForCompletion();
        return op;
    };
    auto config = load("Assets/GameRes/Configs/Test.asset");
    ASSERT_NE(config->ResultAs<TestSettings>(), nullptr);
    EXPECT_EQ(config->ResultAs<TestSettings>()->speed, 7);
    EXPECT_EQ(config->ResultAs<TestSettings>(), config->ResultAs<TestSettings>());  // made once
    EXPECT_EQ(config->ResultAs<ConfigAsset>()->typeName, "TestSettings");
    // This file has a speed too, but its "$type" names another type, so it is not turned into
    // TestSettings.
    EXPECT_EQ(load("Assets/GameRes/Configs/Other.asset")->ResultAs<TestSettings>(), nullptr);
    {
        testsupport::LogCapture log;
        // The load itself works and only the conversion fails, so the reason shows up in the log,
        // once, and not as the operation's error.
        EXPECT_EQ(load("Assets/GameRes/Configs/Broken.asset")->ResultAs<TestSettings>(), nullptr);
        EXPECT_EQ(log.Count("Assets/GameRes/Configs/Broken.asset: no speed"), 1u);
    }
    EXPECT_EQ(load("Assets/GameRes/Configs/Bad.asset")->Error(),
              "Assets/GameRes/Configs/Bad.asset: not a valid JSON document");

    EXPECT_EQ(load("Assets/GameRes/Prefabs/Box.prefab")->ResultAs<JsonDocument>()->root["name"], "Box");
    auto scene = load("Main");  // the scene's alias
    ASSERT_TRUE(scene->Succeeded()) << scene->Error();
    // The document carries the full address even though it was loaded by the alias.
    EXPECT_EQ(scene->ResultAs<JsonDocument>()->address, "Assets/GameRes/Scenes/Main.scene");
    auto sound = load("Assets/GameRes/Sound/ding.wav")->ResultAs<AudioClipData>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->bytes.size(), 6u);
    EXPECT_EQ(sound->path, tmp.root + "/GameRes/Sound/ding.wav");
    auto image = load("Assets/GameRes/Sprites/dot.svg")->ResultAs<Texture>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 8);
    EXPECT_EQ(image->PixelAt(1, 2), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image->PixelAt(6, 2), (Rgba8{0, 0, 255, 255}));
}

// Name returns a reference, so the text has to be a member that lives as long as the template.
// Instantiate may return null because these tests only look at the asset's type and name.
struct CountingTemplate : TemplateAsset {
    std::string name = "Counting";
    const std::string& Name() const override { return name; }
    Node* Instantiate(Node*) override { return nullptr; }
};

TEST_F(AssetSystemTest, ALoaderReplacesTheBuiltInOneOfItsKind) {
    tmp.Write("Assets/GameRes/Prefabs/Box.prefab", R"({"name":"Box"})");
    tmp.UseScannedCatalog();
    std::string seenName;
    // The system hands the loader JSON that is already parsed. The lambda refers to the local
    // seenName, so it must be replaced before this test returns, as the next SetLoader does.
    assets.SetLoader(AssetKind::Template, [&](const AssetSource& src) {
        seenName = (*src.json)["name"].get<std::string>();
        return LoadedAsset::Of<TemplateAsset>(std::make_shared<CountingTemplate>());
    });
    auto op = assets.Load("Assets/GameRes/Prefabs/Box.prefab");
    op->WaitForCompletion();
    EXPECT_EQ(seenName, "Box");
    ASSERT_NE(op->ResultAs<TemplateAsset>(), nullptr);
    EXPECT_EQ(op->ResultAs<TemplateAsset>()->Name(), "Counting");
    EXPECT_NE(op->ResultAs<CountingTemplate>(), nullptr);  // the base holds the subclass

    // A loader that gives the subclass can still be asked for the base.
    assets.SetLoader(AssetKind::Template, [](const AssetSource&) {
        // Of without a type argument stores the asset as CountingTemplate, where the loader above
        // stored it as TemplateAsset. Both requests must work either way, while an unrelated type
        // still gives null.
        return LoadedAsset::Of(std::make_shared<CountingTemplate>());
    });
    op = assets.Load("Assets/GameRes/Prefabs/Box.prefab");
    op->WaitForCompletion();
    EXPECT_NE(op->ResultAs<TemplateAsset>(), nullptr);
    EXPECT_NE(op->ResultAs<CountingTemplate>(), nullptr);
    EXPECT_EQ(op->ResultAs<JsonDocument>(), nullptr);

    // The return type is spelled out because a body that only throws would be deduced as void. The
    // exception does not escape the wait: it becomes the operation's error, with the address in
    // front.
    assets.SetLoader(AssetKind::Template,
                     [](const AssetSource&) -> LoadedAsset { throw std::runtime_error("bad field"); });
    op = assets.Load("Assets/GameRes/Prefabs/Box.prefab");
    op->WaitForCompletion();
    EXPECT_EQ(op->Error(), "Assets/GameRes/Prefabs/Box.prefab: bad field");

    // An empty loader brings the built-in one back, which gives a prefab as a plain JsonDocument.
    assets.SetLoader(AssetKind::Template, {});
    op = assets.Load("Assets/GameRes/Prefabs/Box.prefab");
    op->WaitForCompletion();
    EXPECT_NE(op->ResultAs<JsonDocument>(), nullptr);
}

TEST_F(AssetSystemTest, InitialisationReadsTheCatalogueOfTheAssetRoot) {
    tmp.Write("Assets/GameRes/a.txt", "a");
    // No catalog.json has been written yet, so initialising fails, and later loads fail for the
    // same cause until an Initialize succeeds.
    AssetHandle failed = assets.Initialize();
    failed->WaitForCompletion();
    EXPECT_TRUE(failed->Failed());
    EXPECT_EQ(failed->Error(), "no catalogue at " + tmp.root + "/catalog.json");
    AssetHandle load = assets.Load("Assets/GameRes/a.txt");
    load->WaitForCompletion();
    EXPECT_NE(load->Error().find("no catalogue"), std::string::npos);

    // The scan is an argument, so it runs before WriteAt creates catalog.json; the catalogue read
    // back therefore holds one entry, a.txt.
    TempAssetRoot::WriteAt(tmp.root + "/catalog.json", tmp.Scan().ToJson());
    AssetHandle init = assets.Initialize();
    assets.Pump();
    ASSERT_TRUE(init->Succeeded()) << init->Error();
    EXPECT_TRUE(assets.IsInitialized());
    EXPECT_EQ(init->ResultAs<Catalog>()->Size(), 1u);
    load = assets.Load("Assets/GameRes/a.txt");
    load->WaitForCompletion();
    EXPECT_TRUE(load->Succeeded());
}

TEST_F(AssetSystemTest, LabelledRemoteAssetsAreMeasuredAndDownloaded) {
    tmp.Write("Assets/GameRes/Table/local.json", "[]");
    const std::string extra = R"({"sprites":[]})";
    tmp.WriteRemote("Assets/GameRes/Extra/a.json", extra);
    tmp.WriteRemote("Assets/GameRes/Extra/b.json", "0123456789");
    Catalog catalog = tmp.Scan();
    // The entries give address, kind, labels, whether the asset is remote, and its size in bytes.
    // Add must also accept local.json, which the scan has already found, so that it gains its
    // label.
    ASSERT_TRUE(catalog.Add({"Assets/GameRes/Table/local.json", AssetKind::Text, {"Preload"}, false, 2}));
    ASSERT_TRUE(catalog.Add({"Assets/GameRes/Extra/a.json",
                             AssetKind::Text,
                             {"Preload", "Extra"},
                             true,
                             static_cast<int64_t>(extra.size())}));
    ASSERT_TRUE(catalog.Add({"Assets/GameRes/Extra/b.json", AssetKind::Text, {"Later"}, true, 10}));
    assets.SetCatalog(std::move(catalog));
    assets.SetRemoteContentFolder(tmp.remote);

    auto size = [&](std::vector<std::string> keys) {
        AssetHandle op = assets.GetDownloadSize(std::move(keys));
        op->WaitForCompletion();
        return op;
    };
    // Preload covers local.json and a.json, but local files cost no download, which leaves the 14
    // bytes of a.json.
    EXPECT_EQ(*size({"Preload"})->ResultAs<int64_t>(), static_cast<int64_t>(extra.size()));
    // a.json carries both Preload and Extra and is counted once: 14 + 10 = 24 bytes.
    EXPECT_EQ(*size({"Preload", "Later", "Extra"})->ResultAs<int64_t>(),
              static_cast<int64_t>(extra.size()) + 10);
    // A full address works as a key just as a label does.
    EXPECT_EQ(*size({"Assets/GameRes/Table/local.json"})->ResultAs<int64_t>(), 0);
    EXPECT_EQ(size({"Nope"})->Error(), "no asset carries the key 'Nope'");

    // Only the first key's assets are fetched without merging.
    AssetHandle download = assets.Download({"Preload", "Later"}, AssetSystem::MergeMode::None, true);
    download->WaitForCompletion();
    // The outcome can still be read after the automatic release, although the handle is no longer
    // valid.
    EXPECT_TRUE(download->Succeeded()) << download->Error();
    EXPECT_FALSE(download->IsValid());  // released by the system once done
    EXPECT_EQ(Files::ReadAll(tmp.persistent + "/AssetCache/GameRes/Extra/a.json"), extra);
    EXPECT_FALSE(Files::Exists(tmp.persistent + "/AssetCache/GameRes/Extra/b.json"));
    // What is in the download cache no longer counts, so Preload drops to 0 while Later still
    // needs its 10 bytes.
    EXPECT_EQ(*size({"Preload"})->ResultAs<int64_t>(), 0);
    EXPECT_EQ(*size({"Later"})->ResultAs<int64_t>(), 10);

    // A remote asset is loaded from the download cache, and fetched first when missing.
    std::filesystem::remove(tmp.remote + "/GameRes/Extra/a.json");
    AssetHandle a = assets.Load("Assets/GameRes/Extra/a.json");
    a->WaitForCompletion();
    EXPECT_EQ(a->ResultAs<TextAsset>()->text, extra);
    AssetHandle b = assets.Load("Assets/GameRes/Extra/b.json");
    b->WaitForCompletion();
    EXPECT_EQ(b->ResultAs<TextAsset>()->text, "0123456789");

    // A missing source fails the download with its reason.
    std::filesystem::remove_all(tmp.persistent + "/AssetCache");
    AssetHandle broken = assets.Download({"Extra"});
    while (!broken->IsDone()) assets.Pump();
    EXPECT_TRUE(broken->Failed());
    EXPECT_NE(broken->Error().find("cannot read " + tmp.remote + "/GameRes/Extra/a.json"), std::string::npos)
        << broken->Error();
}

TEST_F(AssetSystemTest, ReleaseDropsTheResultAndCancelsCallbacks) {
    tmp.Write("Assets/GameRes/a.txt", "a");
    tmp.UseScannedCatalog();
    bool ran = false;
    AssetHandle pending = assets.Load("Assets/GameRes/a.txt");
    pending->OnCompleted([&](AssetOperation&) { ran = true; });
    // Releasing a pending load takes it out of the queue for good: it never becomes done, so a
    // loop waiting on IsDone would not end.
    pending->Release();
    assets.Pump();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(pending->IsDone());
    EXPECT_EQ(assets.PendingCount(), 0u);

    AssetHandle done = assets.Load("Assets/GameRes/a.txt");
    done->WaitForCompletion();
    // After completion, a release keeps the outcome but gives up the result, so anything needed
    // from the asset has to be taken before it.
    done->Release();
    EXPECT_TRUE(done->Succeeded());
    EXPECT_EQ(done->ResultAs<TextAsset>(), nullptr);
}

TEST_F(AssetSystemTest, EachEnginePumpsCompletionsAndRoutinesAwaitThem) {
    tmp.Write("Assets/GameRes/a.txt", "a");
    tmp.UseScannedCatalog();
    for (int round = 0; round < 2; ++round) {  // a second engine gets the pump again
        // The engine is destroyed at the end of each round, before the next one is made, so the
        // pump has to move to the new engine.
        auto e = testsupport::MakeEngine();
        AssetHandle op = assets.Load("Assets/GameRes/a.txt");
        int64_t resumedAtFrame = -1;
        // The handle and the output pointer are parameters because a coroutine keeps its
        // parameters in its own frame. Captures would live in the temporary lambda, which is gone
        // by the time the routine resumes.
        Task::Run([](AssetHandle h, int64_t* out) -> Routine {
            co_await WaitForOperation{h};
            *out = Time::FrameCount();
        }(op, &resumedAtFrame));
        EXPECT_FALSE(op->IsDone());
        e->RunFrame();
        EXPECT_TRUE(op->Succeeded()) << "round " << round;
        // The load completes and the waiting routine resumes within the same single frame; the
        // starting value of -1 would show that it never resumed.
        EXPECT_EQ(resumedAtFrame, Time::FrameCount()) << "round " << round;
    }
}

}  // namespace
