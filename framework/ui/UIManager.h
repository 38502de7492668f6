#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/ResourceManager.h"
#include "framework/Singleton.h"
#include "framework/ui/UILayer.h"
#include "framework/ui/UILayerLogic.h"
#include "framework/ui/UIView.h"
#include "framework/ui/UIViewLogic.h"

namespace engine {
class Camera;
class FieldVisitor;
class Node;
class UISystem;
}  // namespace engine

namespace Orlenta {

class UIConfig;

// The single owner of all screens ("views"). Init builds the seven layers
// (their canvases and window masks) and the UI camera; LoadConfig reads the
// view list; views are then opened and closed by name. The manager keeps the
// stack of views that show a top bar (only the most recent one shows its
// bar) and passes a change of language on to every open view.
//
// A screen is a view template (a ".prefab" whose root carries the screen's
// UIView subclass, optionally a UIViewAnimation) plus a row in
// "Assets/GameRes/Configs/UIConfig.asset":
//   UIManager::Instance()->Open("TaskView");
//   UIManager::Instance()->Open("GameCompleteView", std::any(record), [] { ... });
//   UIManager::Instance()->Close("TaskView", [] { ... });
class UIManager : public SingletonMono<UIManager> {
public:
    using Callback = std::function<void()>;

    // Supplied by the scene, or made by Init.
    engine::Ref<engine::Node> _root;
    engine::Ref<engine::Camera> _uiCamera;
    // The reference resolution of the layer canvases.
    int32_t width = 1080;
    int32_t height = 1920;
    // Seconds a closed view's instance stays loaded before it is released.
    float AutoReleaseTime = 60;
    // The colour of every layer's window mask.
    engine::Color maskColor{0, 0, 0, 0.6f};
    // The address of the top bar template (its root carries the game's
    // IUITopBar component). The scene sets it; the game may set it at boot.
    std::string topBar;

    // Builds the root, the cameras and the layers, and follows ChangeLanguage. Once.
    void Init() override;
    // Starts loading the view list; its completion fills the view records.
    // The start-up waits for the handle.
    ResourceManager::LoadHandle LoadConfig();

    // Opens a configured view: userData goes to its OnOpen, callBack runs once it has opened.
    void Open(const std::string& name, std::any userData = {}, Callback callBack = {});
    // Closes a configured view: callBack runs once it has closed (after its transition).
    void Close(const std::string& name, Callback callBack = {});
    // Closes every open view, without callbacks.
    void CloseAll();
    bool IsOpen(const std::string& name) const;
    int32_t GetOpenedViewCount() const { return static_cast<int32_t>(_openViews.size()); }

    // The loaded view of that name as a T; null when not configured, not loaded or no T.
    template <class T>
    T* GetView(const std::string& name) const {
        UIViewLogic* logic = GetViewLogic(name);
        return logic ? dynamic_cast<T*>(logic->uiView.Get()) : nullptr;
    }
    template <class T>
    void SetUIViewColor(const std::string& uiViewName, engine::Color color) {
        if (T* view = GetView<T>(uiViewName)) view->SetColor(color);
    }
    // The UI camera's world point of a screen point (x, y in reference pixels, z the depth).
    engine::Vec3 ScreenToWorldPos(engine::Vec3 screenPos) const;

    // Called by the view records when a view with a top type opens or closes.
    void ShowTopBar(UIViewLogic* viewLogic);
    void HideTopBar(UIViewLogic* viewLogic);

    // Appends the UI camera to `camera`'s overlay stack, once however often it
    // is asked (each scene's main camera asks when it starts). That camera
    // becomes the world camera: it stops drawing layers 5 and 31 and the scene
    // layer's canvas is seen through it.
    void AddUICameraToMain(engine::Camera* camera);
    // The back key: offered to the open, loaded views from the top drawing
    // order down (UIView::OnBackKey) until one takes it; whether one did.
    // Read once a frame from the keyboard (Escape, Android back) unless text is being typed.
    bool HandleBackKey();
    void OnUpdate(float dt) override;
    // The ChangeLanguage handler: OnLanguageChange on every open, loaded view.
    void OnLanguageChange();

    engine::Camera* UICamera() const { return _uiCamera.Get(); }
    engine::Camera* WorldCamera() const { return _worldCamera.Get(); }
    engine::UISystem* EventSystem() const { return _eventSystem; }
    void SetEventSystem(engine::UISystem* eventSystem) { _eventSystem = eventSystem; }

    // State, for tests and the developer panel.
    bool Initialized() const { return _initialized; }
    bool ConfigLoaded() const { return _configLoaded; }
    UIViewLogic* GetViewLogic(const std::string& name) const;
    UILayerLogic* GetLayer(UILayer layer) const;
    const std::vector<UIViewLogic*>& TopBarStack() const { return _topBarStack; }
    // Names in the order they were opened.
    const std::vector<std::string>& OpenViewNames() const { return _openViews; }

    // An inactive node under the manager where view instances are made, so
    // that nothing of a new instance runs before the view is shown.
    engine::Node* LoadingRoot();
    // The view record reports a load that failed: the name is no longer open.
    void OnViewLoadFailed(UIViewLogic* viewLogic);

    void Describe(engine::FieldVisitor& v);

private:
    EventSubscription _languageChange;
    void OnConfigLoaded(const std::shared_ptr<UIConfig>& config);
    void RemoveOpenName(const std::string& name);

    engine::Ref<engine::Camera> _worldCamera;
    engine::Ref<engine::Node> _loadingRoot;
    std::map<std::string, std::unique_ptr<UIViewLogic>> _viewLogics;
    std::map<UILayer, std::unique_ptr<UILayerLogic>> _layers;
    std::vector<UIViewLogic*> _topBarStack;
    std::vector<std::string> _openViews;
    engine::UISystem* _eventSystem = nullptr;
    bool _initialized = false;
    bool _configLoaded = false;
};

}  // namespace Orlenta
