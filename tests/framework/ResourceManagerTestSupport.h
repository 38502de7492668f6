#pragma once
// A resource manager over a throwaway asset root, with a headless engine and
// templates made in code (instances get a child "Child").
#include <memory>
#include <string>

#include "../engine/assets/AssetTestSupport.h"
#include "../engine/core/EngineTestSupport.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Node.h"
#include "framework/ResourceManager.h"

namespace testsupport {

class CodeTemplate : public engine::TemplateAsset {
public:
    explicit CodeTemplate(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const override { return _name; }
    engine::Node* Instantiate(engine::Node* parent) override {
        ++made;
        engine::Node* root = engine::Node::Create(_name, parent);
        engine::Node::Create("Child", root);
        return root;
    }
    int made = 0;

private:
    std::string _name;
};

class ResourceFixture {
public:
    ResourceFixture() {
        Orlenta::ResourceManager::Instance()->Dispose();
        engine = MakeEngine();
        engine->Scenes().CreateScene("Test");
        // Every ".prefab" becomes a code template named after its file.
        engine::AssetSystem::Get().SetLoader(engine::AssetKind::Template, [](const engine::AssetSource& src) {
            std::string name(src.address.substr(src.address.rfind('/') + 1));
            name = name.substr(0, name.find('.'));
            return engine::LoadedAsset::Of<engine::TemplateAsset>(std::make_shared<CodeTemplate>(name));
        });
    }
    ~ResourceFixture() {
        Orlenta::ResourceManager::Instance()->Dispose();
        engine.reset();
    }
    // Scans the tree into the catalogue and starts the manager.
    Orlenta::ResourceManager* Start() {
        tmp.UseScannedCatalog();
        auto* rm = Orlenta::ResourceManager::Instance();
        engine::Task::Run(rm->Init());
        engine->RunFrame();
        return rm;
    }

    TempAssetRoot tmp;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace testsupport
