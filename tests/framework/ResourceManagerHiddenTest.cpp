// An instance asked for hidden under a shown parent runs none of its hooks
// until it is shown: a view template built hidden must not start its logic
// (listeners, routines) before the UI shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResourceManagerTestSupport.h"
#include "engine/assets/DocumentTemplate.h"
#include "engine/core/Component.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ResourceManager.h"

namespace {

std::vector<std::string>& Hooks() {
    static std::vector<std::string> hooks;
    return hooks;
}

class HookRecorder : public engine::Component {
public:
    void OnCreate() override { Hooks().push_back("create"); }
    void OnEnable() override { Hooks().push_back("enable"); }
};

class ResourceManagerHiddenTest : public ::testing::Test, public testsupport::ResourceFixture {
protected:
    void SetUp() override {
        engine::TypeRegistry::Global().Add<HookRecorder>();
        Hooks().clear();
        // Templates from their documents, as the game loads them.
        engine::AssetSystem::Get().SetLoader(engine::AssetKind::Template, [](const engine::AssetSource& src) {
            std::string error;
            auto doc = engine::DocumentTemplate::Load(src.address, &error);
            return doc ? engine::LoadedAsset::Of<engine::TemplateAsset>(doc)
                       : engine::LoadedAsset::Error(error);
        });
        tmp.Write(kView, R"({"nodes": [{"name": "View", "components": [{"type": "HookRecorder"}]}]})");
        rm = Start();
    }
    const std::string kView = "Assets/GameRes/Prefabs/View.prefab";
    Orlenta::ResourceManager* rm = nullptr;
};

TEST_F(ResourceManagerHiddenTest, AHiddenInstanceRunsItsHooksOnlyWhenShown) {
    engine::Node* parent = engine::Node::Create("Parent");
    engine::Node* hidden = nullptr;
    rm->InstantiateAsync(
        kView, parent, [&](engine::Node* n) { hidden = n; }, false);
    engine->RunFrame();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_TRUE(Hooks().empty());
    hidden->SetActive(true);
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"create", "enable"}));

    Hooks().clear();
    engine::Node* shown = nullptr;
    rm->InstantiateAsync(kView, parent, [&](engine::Node* n) { shown = n; });
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"create", "enable"}));
}

}  // namespace
