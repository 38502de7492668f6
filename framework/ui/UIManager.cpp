/*
 * Creates the UI root, camera and layers, loads the view list into one UIViewLogic per configured
 * name, and routes open, close, back key and language events to those records by name. Init must
 * run before the list arrives, because a row is tied to a layer built there. _openViews holds the
 * names requested open and is updated before a record is told to act; _topBarStack holds the
 * records whose top bar is shown or waits beneath another. The records are owned by _viewLogics,
 * so pointers to them stay valid while that map keeps them.
 */
#include "framework/ui/UIManager.h"
#include "framework/FrameworkStart.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UILayerLogic.h"

namespace Orlenta {

void UIManager::Init() {
    if (_initialized) return;
    _initialized = true;
    _viewLogics.clear();
    _layers.clear();
    _topBarStack.clear();
    _openViews.clear();
    engine::Node* self = GetNode();

    // The world camera never draws the UI layer (5) nor layer 31.
    _worldCamera = engine::Camera::Main();
    if (engine::Camera* world = _worldCamera.Get()) world->cullingMask &= ~((1u << Layer::UI) | (1u << 31));

    if (!_root.Get()) {
        engine::Node* root = engine::Node::Create("UIRoot", self);
        _root = root;
    }
    _root->SetParent(self, false);
    _root->SetLayer(Layer::UI);

    if (!_uiCamera.Get()) {
        engine::Node* node = engine::Node::Create("UICamera", self);
        _uiCamera = node->AddComponent<engine::Camera>();
    }
    engine::Camera* uiCamera = _uiCamera.Get();
    uiCamera->GetNode()->SetParent(self, false);
    uiCamera->cullingMask = 1u << Layer::UI;
    uiCamera->renderType = engine::CameraRenderType::Overlay;
    // Nothing is cleared, so the world camera's picture stays visible behind the UI.
    uiCamera->clear = engine::CameraClear::None;
    // The scene's main camera draws the UI camera's pass after its own.
    AddUICameraToMain(_worldCamera.Get());

    _eventSystem = engine::UISystem::For(engine::Engine::Current());

    // The layers come last since they need the root and both cameras. The camera call above ran
    // before the scene layer existed, so that layer gets the world camera here; a later scene's
    // camera reaches its canvas through AddUICameraToMain.
    for (UILayer layer : kAllUILayers) {
        const bool is3D = layer == UILayer::SceneLayer;
        engine::Canvas* canvas =
            CreateLayerCanvas(layer, is3D, _root.Get(), is3D ? _worldCamera.Get() : uiCamera, width, height);
        _layers[layer] = std::make_unique<UILayerLogic>(layer, canvas, maskColor);
    }

    _languageChange =
        GameEvent::Instance()->Listen<GameEventType::ChangeLanguage>(this, &UIManager::OnLanguageChange);
}

ResourceManager::LoadHandle UIManager::LoadConfig() {
    // The callback holds a Ref instead of this, so a load finishing after the manager is gone does
    // nothing.
    engine::Ref<UIManager> self(this);
    return ResourceManager::Instance()->LoadAssetAsync<UIConfig>(
        UIConfig::ConfigPath,
        [self](std::shared_ptr<UIConfig> config) {
            if (UIManager* m = self.Get()) m->OnConfigLoaded(config);
        },
        false);
}

void UIManager::OnConfigLoaded(const std::shared_ptr<UIConfig>& config) {
    if (!config) {
        GameLogger::LogError("UI配置加载失败 ---> 配置文件未找到！");
        return;
    }
    if (!config->views) {
        GameLogger::LogError("UI配置加载失败 ---> 配置文件未配置数据！");
        return;
    }
    // A bad row is logged and skipped while the rest load. For a repeated name the first row wins.
    for (const UIConfigData& row : *config->views) {
        if (_viewLogics.count(row.name)) {
            GameLogger::LogError("UI配置加载错误 ---> 数据【" + row.name + "】重复！");
            continue;
        }
        UILayerLogic* layer = GetLayer(row.uiLayer);
        if (!layer) {
            GameLogger::LogError("UI配置加载错误 ---> 数据【" + row.name + "】的层级【" +
                                 UILayerName(row.uiLayer) + "】不存在！");
            continue;
        }
        auto logic = std::make_unique<UIViewLogic>();
        logic->uiPath = row.path;
        logic->uiName = row.name;
        logic->uiLayer = layer;
        logic->topType = row.topType;
        logic->isWindow = row.isWindow;
        logic->closeBackMask = row.closeBackMask;
        _viewLogics.emplace(row.name, std::move(logic));
    }
    // Set even when rows were skipped, but not when the asset or its view list is absent.
    _configLoaded = true;
}

void UIManager::Open(const std::string& name, std::any userData, Callback callBack) {
    UIViewLogic* logic = GetViewLogic(name);
    if (!logic) {
        GameLogger::LogError("打开UI视图错误 ---> 不存在视图【" + name + "】!");
        return;
    }
    // The name is listed before the record starts, so that a failure reported during the call
    // finds it to remove. Reopening an open view keeps its place in the list.
    if (!IsOpen(name)) _openViews.push_back(name);
    logic->Open(std::move(userData), std::move(callBack), false);
}

void UIManager::Close(const std::string& name, Callback callBack) {
    UIViewLogic* logic = GetViewLogic(name);
    if (!logic) {
        GameLogger::LogError("关闭UI视图错误 ---> 不存在视图【" + name + "】!");
        return;
    }
    // IsOpen turns false here, before the closing transition has run.
    RemoveOpenName(name);
    logic->Close(std::move(callBack));
}

void UIManager::CloseAll() {
    // The list is taken out first, because closing a view may open or close others and change
    // _openViews during the loop. A view opened meanwhile lands in the emptied list and stays
    // open.
    const std::vector<std::string> names = std::move(_openViews);
    _openViews.clear();
    for (const std::string& name : names)
        if (UIViewLogic* logic = GetViewLogic(name)) logic->Close({});
}

bool UIManager::IsOpen(const std::string& name) const {
    return std::find(_openViews.begin(), _openViews.end(), name) != _openViews.end();
}

void UIManager::RemoveOpenName(const std::string& name) {
    std::erase(_openViews, name);
}

engine::Node* UIManager::LoadingRoot() {
    if (engine::Node* root = _loadingRoot.Get()) return root;
    engine::Node* root = engine::Node::Create("UILoading", GetNode());
    if (!root) return nullptr;
    root->SetActive(false);
    _loadingRoot = root;
    return root;
}

void UIManager::OnViewLoadFailed(UIViewLogic* viewLogic) {
    if (!viewLogic) return;
    RemoveOpenName(viewLogic->uiName);
    // Broken content: the player would be left on a screen that does nothing.
    FrameworkStart::Stop("The screen " + viewLogic->uiName + " could not be loaded from " +
                         viewLogic->uiPath);
}

UIViewLogic* UIManager::GetViewLogic(const std::string& name) const {
    auto it = _viewLogics.find(name);
    return it == _viewLogics.end() ? nullptr : it->second.get();
}

UILayerLogic* UIManager::GetLayer(UILayer layer) const {
    auto it = _layers.find(layer);
    return it == _layers.end() ? nullptr : it->second.get();
}

engine::Vec3 UIManager::ScreenToWorldPos(engine::Vec3 screenPos) const {
    if (const engine::Camera* camera = _uiCamera.Get()) return camera->ScreenToWorldPoint(screenPos);
    return screenPos;
}

void UIManager::ShowTopBar(UIViewLogic* viewLogic) {
    // Removing the view first keeps it in the stack once. With A, B stacked, showing A hides B and
    // leaves B, A; hiding A then brings B's bar back.
    std::erase(_topBarStack, viewLogic);
    for (UIViewLogic* v : _topBarStack) v->HideTopBar();
    _topBarStack.push_back(viewLogic);
    viewLogic->ShowTopBar();
}

void UIManager::HideTopBar(UIViewLogic* viewLogic) {
    std::erase(_topBarStack, viewLogic);
    viewLogic->HideTopBar();
    if (!_topBarStack.empty()) _topBarStack.back()->ShowTopBar();
}

void UIManager::AddUICameraToMain(engine::Camera* camera) {
    engine::Camera* uiCamera = _uiCamera.Get();
    if (!camera || !uiCamera || camera == uiCamera) return;
    // The camera under the UI camera is the scene's world camera from now on:
    // it leaves the UI layer (and 31) to the UI camera, and the scene layer's
    // canvas is seen through it.
    camera->cullingMask &= ~((1u << Layer::UI) | (1u << 31));
    _worldCamera = camera;
    if (UILayerLogic* scene = GetLayer(UILayer::SceneLayer))
        if (engine::Canvas* canvas = scene->canvas.Get()) canvas->camera = camera;
    // Checked last, so that a repeated call still refreshes the mask, the world camera and the
    // scene canvas and skips only the append.
    for (const auto& entry : camera->stack)
        if (entry.Get() == uiCamera) return;
    camera->AddToStack(uiCamera);
}

void UIManager::OnLanguageChange() {
    // A copy, since a handler may open or close views while the loop runs.
    const std::vector<std::string> names = _openViews;
    for (const std::string& name : names) {
        UIViewLogic* logic = GetViewLogic(name);
        if (UIView* view = logic ? logic->uiView.Get() : nullptr) view->OnLanguageChange();
    }
}

void UIManager::Describe(engine::FieldVisitor& v) {
    v.Field("_root", _root);
    v.Field("_uiCamera", _uiCamera);
    v.Field("width", width);
    v.Field("height", height);
    v.Field("AutoReleaseTime", AutoReleaseTime);
    v.Field("maskColor", maskColor);
    v.Asset("topBar", topBar, ".prefab");
}

bool UIManager::HandleBackKey() {
    // Candidates are gathered before any is asked, because OnBackKey may close views and so change
    // _openViews.
    std::vector<UIViewLogic*> open;
    for (const std::string& name : _openViews) {
        UIViewLogic* logic = GetViewLogic(name);
        if (logic && logic->isOpen && !logic->isLoading && logic->uiView.Get()) open.push_back(logic);
    }
    // The highest drawing order is on top; a later open wins a tie.
    std::stable_sort(open.begin(), open.end(),
                     [](const UIViewLogic* a, const UIViewLogic* b) { return a->order > b->order; });
    for (UIViewLogic* logic : open) {
        // Read again here: a view asked earlier may have declined the key yet caused this one to
        // be destroyed.
        UIView* view = logic->uiView.Get();
        if (view && view->OnBackKey()) return true;
    }
    return false;
}

void UIManager::OnUpdate(float) {
    if (!_initialized || engine::Input::IsTextInputActive()) return;
    // Both keys down in the same frame still offer the back key once.
    if (engine::Input::GetKeyDown(engine::Key::Escape) || engine::Input::GetKeyDown(engine::Key::AndroidBack))
        HandleBackKey();
}

}  // namespace Orlenta
