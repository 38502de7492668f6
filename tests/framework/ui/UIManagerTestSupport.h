#pragma once
// A UI manager over a throwaway asset root: a headless engine with a main
// camera, the resource manager, a view list written for the test, and view
// templates made in code. Each template's root carries a RecordingView that
// writes its hooks into one shared journal ("Name.Hook"), and may carry
// sub-views, nested canvases and renderers.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../engine/assets/AssetTestSupport.h"
#include "../../engine/core/EngineTestSupport.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "framework/ResourceManager.h"
#include "framework/TimerManager.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UILayerLogic.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UISubView.h"
#include "framework/ui/UIView.h"
#include "framework/ui/UIViewAnimation.h"
#include "framework/ui/UIViewLogic.h"

namespace uitest {

using Orlenta::UIManager;
using Orlenta::UIViewAnimation;
using Orlenta::UIViewLogic;
using AppearType = UIViewAnimation::UIAppearType;

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}
inline void Note(const std::string& line) {
    Journal().push_back(line);
}

// A view that writes every hook into the journal.
class RecordingView : public Orlenta::UIView {
public:
    std::string tag;
    void Init(UIViewLogic* logic) override {
        UIView::Init(logic);
        Note(tag + ".Init");
    }
    void OnAddListener() override { Note(tag + ".OnAddListener"); }
    void OnRemoveListener() override { Note(tag + ".OnRemoveListener"); }
    void OnLoad() override { Note(tag + ".OnLoad"); }
    void OnOpen(const std::any& userData) override {
        const auto* s = std::any_cast<std::string>(&userData);
        Note(tag + ".OnOpen(" + (s ? *s : "") + ")");
        UIView::OnOpen(userData);
    }
    void OnResume() override {
        UIView::OnResume();
        Note(tag + ".OnResume");
    }
    void OnPause() override { Note(tag + ".OnPause"); }
    void OnClose() override {
        Note(tag + ".OnClose");
        UIView::OnClose();
    }
    void OnRelease() override { Note(tag + ".OnRelease"); }
    void OnLanguageChange() override { Note(tag + ".OnLanguageChange"); }
    void CloseSelf() override {
        Note(tag + ".CloseSelf");
        UIManager::Instance()->Close(Logic->uiName);
    }
};

// A sub-view that writes its hooks into the journal.
class RecordingSubView : public Orlenta::UISubView {
public:
    std::string tag;
    void OnInit() override { Note(tag + ".OnInit"); }
    void OnAddListener() override { Note(tag + ".OnAddListener"); }
    void OnRemoveListener() override { Note(tag + ".OnRemoveListener"); }
    void OnOpen() override { Note(tag + ".OnOpen"); }
    void OnClose() override { Note(tag + ".OnClose"); }
    void OnRelease() override { Note(tag + ".OnRelease"); }
};

// The test's top bar: remembers what it was asked to show.
class ProbeTopBar : public engine::Component, public Orlenta::IUITopBar {
public:
    Orlenta::ETopType shown = Orlenta::ETopType::None;
    int shows = 0;
    void Show(Orlenta::ETopType topType) override {
        shown = topType;
        ++shows;
    }
};

inline const std::string kPrefabs = "Assets/GameRes/Prefabs/UI/";
inline const std::string kTopBar = kPrefabs + "TopBar.prefab";

// How a test view's template is built.
struct ViewSpec {
    AppearType openType = AppearType::None;
    AppearType closeType = AppearType::None;
    float animTime = 0;  // transitions end at the next frame
    bool withSubView = false;
    bool withNested = false;  // a nested canvas with an image and a sprite under it, then a second one
};

// Makes the nodes of every ".prefab" of the test; counts the instances made;
// fails the addresses listed in `failing`.
class CodeViewTemplate : public engine::TemplateAsset {
public:
    CodeViewTemplate(std::string name, ViewSpec spec, std::map<std::string, int>* made)
        : _name(std::move(name)), _spec(spec), _made(made) {}
    const std::string& Name() const override { return _name; }
    engine::Node* Instantiate(engine::Node* parent) override {
        ++(*_made)[_name];
        engine::Node* root = engine::Node::Create(_name, parent);
        engine::RectTransform* rect = engine::EnsureRect(root);
        if (_name == "TopBar") {
            rect->SetAnchors({0, 1}, {1, 1});
            rect->SetSizeDelta({0, 140});
            root->AddComponent<ProbeTopBar>();
            return root;
        }
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        root->AddComponent<RecordingView>()->tag = _name;
        auto* anim = root->AddComponent<UIViewAnimation>();
        anim->openType = _spec.openType;
        anim->closeType = _spec.closeType;
        anim->animTime = _spec.animTime;
        // A panel in the middle; the corners of the screen are left free for taps on the mask.
        engine::Node* panel = engine::Node::Create("Panel", root);
        engine::EnsureRect(panel)->SetSizeDelta({400, 400});
        panel->AddComponent<engine::Image>();
        if (_spec.withSubView) panel->AddComponent<RecordingSubView>()->tag = _name + ".Sub";
        if (_spec.withNested) {
            engine::Node* nested = engine::Node::Create("Nested", panel);
            nested->AddComponent<engine::Canvas>();
            engine::Node* inner = engine::Node::Create("Inner", nested);
            inner->AddComponent<engine::Image>();
            engine::Node::Create("Sprite", nested)->AddComponent<engine::SpriteRenderer>();
            engine::Node* second = engine::Node::Create("Second", root);
            second->AddComponent<engine::Canvas>();
        }
        return root;
    }

private:
    std::string _name;
    ViewSpec _spec;
    std::map<std::string, int>* _made;
};

// One row of the view list.
struct Row {
    std::string name;
    std::string layer = "NormalLayer";
    std::string topType = "None";
    bool isWindow = false;
    bool closeBackMask = false;
    ViewSpec spec{};
};

class UIManagerFixture : public ::testing::Test {
protected:
    UIManagerFixture() {
        Orlenta::ResourceManager::Instance()->Dispose();
        Orlenta::GameLogger::Init(Orlenta::GameLogger::TypeLog, false);
        Journal().clear();
        engine = testsupport::MakeEngine();
        engine->Scenes().CreateScene("Test");
        engine::Node* cameraNode = engine::Node::Create("Main Camera");
        mainCamera = cameraNode->AddComponent<engine::Camera>();
        engine::AssetSystem::Get().SetLoader(
            engine::AssetKind::Template, [this](const engine::AssetSource& src) {
                const std::string address(src.address);
                if (failing.count(address)) return engine::LoadedAsset::Error("no such template (test)");
                std::string name = address.substr(address.rfind('/') + 1);
                name = name.substr(0, name.find('.'));
                return engine::LoadedAsset::Of<engine::TemplateAsset>(
                    std::make_shared<CodeViewTemplate>(name, specs[name], &made));
            });
    }
    ~UIManagerFixture() override {
        engine::Time::SetTimeScale(1);
        Orlenta::ResourceManager::Instance()->Dispose();
        engine.reset();
        Orlenta::GameLogger::Shutdown();
    }

    // Writes the view list and the templates, starts the resource manager and
    // the UI manager, and waits for the list.
    UIManager* Start(const std::vector<Row>& rows, const std::string& configText = {}) {
        std::string json = R"({"$type": "UIConfig", "views": [)";
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            specs[r.name] = r.spec;
            tmp.Write(kPrefabs + r.name + ".prefab", "{}");
            json += (i ? "," : "") + std::string(R"({"name": ")") + r.name + R"(", "path": ")" + kPrefabs +
                    r.name + R"(.prefab", "uiLayer": ")" + r.layer + R"(", "topType": ")" + r.topType +
                    R"(", "isWindow": )" + (r.isWindow ? "true" : "false") + R"(, "closeBackMask": )" +
                    (r.closeBackMask ? "true" : "false") + "}";
        }
        json += "]}";
        tmp.Write(kTopBar, "{}");
        tmp.Write(Orlenta::UIConfig::ConfigPath, configText.empty() ? json : configText);
        tmp.UseScannedCatalog();
        engine::Task::Run(Orlenta::ResourceManager::Instance()->Init());
        engine->RunFrame();
        ui = UIManager::Instance();
        ui->topBar = kTopBar;
        ui->Init();
        auto handle = ui->LoadConfig();
        for (int i = 0; i < 10 && handle && !handle->IsDone(); ++i) engine->RunFrame();
        return ui;
    }

    void Frames(int n = 1) { testsupport::RunFrames(*engine, n); }
    // Long enough for any load and transition of a test view to end.
    void Settle() { Frames(4); }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    void Open(const std::string& name, const std::string& data = {}, UIManager::Callback cb = {}) {
        ui->Open(name, data.empty() ? std::any() : std::any(data), std::move(cb));
    }
    UIViewLogic* Logic(const std::string& name) const { return ui->GetViewLogic(name); }
    Orlenta::UILayerLogic* Layer(Orlenta::UILayer layer) const { return ui->GetLayer(layer); }
    // Whether the view's instance is shown (active in the scene).
    bool Shown(const std::string& name) const {
        engine::Node* n = Logic(name)->Instance();
        return n && n->ActiveInHierarchy();
    }
    ProbeTopBar* BarOf(const std::string& name) const {
        Orlenta::UIView* view = Logic(name)->uiView.Get();
        return view ? dynamic_cast<ProbeTopBar*>(view->GetTopBar()) : nullptr;
    }
    bool BarShown(const std::string& name) const {
        ProbeTopBar* bar = BarOf(name);
        return bar && bar->GetNode()->ActiveSelf();
    }
    // The journal so far; it starts again empty.
    std::vector<std::string> Take() {
        std::vector<std::string> out = std::move(Journal());
        Journal().clear();
        return out;
    }
    void Tap(engine::Vec2 screen) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, screen.x, screen.y);
        Frames();
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, screen.x, screen.y);
        Frames();
    }

    testsupport::TempAssetRoot tmp;
    std::unique_ptr<engine::Engine> engine;
    engine::Camera* mainCamera = nullptr;
    UIManager* ui = nullptr;
    std::map<std::string, ViewSpec> specs;
    std::map<std::string, int> made;
    std::set<std::string> failing;
    testsupport::LogCapture log;
};

}  // namespace uitest
