#include "framework/ui/UIViewLogic.h"

#include <algorithm>
#include <utility>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "framework/GameLogger.h"
#include "framework/TimerManager.h"
#include "framework/YieldUtility.h"
#include "framework/ui/UILayerLogic.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIView.h"
#include "framework/ui/UIViewAnimation.h"

namespace Orlenta {

UIViewLogic::UIViewLogic() : _life(std::make_shared<int>(0)) {}

UIViewLogic::~UIViewLogic() {
    if (_autoReleaseTimer != 0 && TimerManager::HasInstance())
        TimerManager::Instance()->StopTimer(_autoReleaseTimer);
}

engine::Node* UIViewLogic::Instance() const {
    UIView* view = uiView.Get();
    return view ? view->GetNode() : nullptr;
}

void UIViewLogic::Open(std::any userData, Callback callback, bool isFirstOpen) {
    isOpen = true;
    // The running load opens the view when it ends, with the data of the last
    // open; every caller's callback runs then.
    if (isLoading) {
        if (callback) _loadWaiting.push_back(std::move(callback));
        _lastOpenData = std::move(userData);
        _hasLastOpenData = true;
        return;
    }
    if (!Instance()) {
        Load(std::move(userData), std::move(callback));
        return;
    }
    // Reopened during its close transition: that close ends first (its
    // callback runs), so the reopening is not undone by it.
    if (UIViewAnimation* anim = uiAnim.Get()) {
        anim->FinishClose();
        if (!isOpen || !Instance()) return;
    }
    // Showing already: closed first, so that it opens again on top of its layer.
    if (!isFirstOpen && order != 0) ExcuteClose({});
    ExcuteOpen(userData, callback);
    if (UIViewAnimation* anim = uiAnim.Get()) anim->Open({});
}

void UIViewLogic::Close(Callback callBack) {
    isOpen = false;
    // A load in progress closes the view at its end, and calls back then.
    if (isLoading) {
        if (callBack) _loadWaiting.push_back(std::move(callBack));
        return;
    }
    if (!Instance()) {
        if (callBack) callBack();
        return;
    }
    UIViewAnimation* anim = uiAnim.Get();
    // Closed already (it holds no order and no close is running): only the callback.
    if (order == 0 && !(anim && anim->RunningType() == UIViewAnimation::ViewType::Close)) {
        if (callBack) callBack();
        return;
    }
    if (!anim) {
        ExcuteClose(callBack);
        return;
    }
    // A close transition is running already: this close ends with it.
    if (anim->RunningType() == UIViewAnimation::ViewType::Close) {
        if (callBack) _closeWaiting.push_back(std::move(callBack));
        return;
    }
    std::weak_ptr<int> life = _life;
    anim->Close([this, life, callBack = std::move(callBack)] {
        if (life.expired()) return;
        std::vector<Callback> waiting = std::move(_closeWaiting);
        _closeWaiting.clear();
        ExcuteClose([&] {
            if (callBack) callBack();
            RunAll(waiting);
        });
    });
}

ResourceManager::LoadHandle UIViewLogic::Load(std::any userData, Callback callback) {
    isLoading = true;
    // The view keeps the place in its layer's stack of the moment it was asked for.
    if (isOpen && order == 0 && uiLayer) order = uiLayer->PushOrder(this);
    // Made under an inactive node: no hook of the instance runs before Init
    // and the open. OnLoaded moves it under the layer canvas.
    engine::Node* parent = UIManager::HasInstance() ? UIManager::Instance()->LoadingRoot() : nullptr;
    if (!parent)
        if (engine::Canvas* canvas = uiLayer ? uiLayer->canvas.Get() : nullptr) parent = canvas->GetNode();
    std::weak_ptr<int> life = _life;
    return ResourceManager::Instance()->InstantiateAsync(
        uiPath, parent,
        [this, life, userData = std::move(userData), callback = std::move(callback)](engine::Node* instance) {
            if (life.expired()) {
                if (instance) ResourceManager::Instance()->RecycleInstance(instance);
                return;
            }
            OnLoaded(instance, userData, callback);
        },
        false);
}

void UIViewLogic::OnLoaded(engine::Node* instance, std::any userData, Callback callback) {
    if (!instance) {
        GameLogger::LogError("UI加载失败 ---> 资源路径【" + uiPath + "】!");
        isLoading = false;
        // Nothing of the attempt stays behind: the order goes back to the
        // layer and the name leaves the open set, so the next open loads again.
        if (order != 0 && uiLayer) uiLayer->PopOrder(this);
        order = 0;
        isOpen = false;
        _loadWaiting.clear();
        _lastOpenData.reset();
        _hasLastOpenData = false;
        if (UIManager::HasInstance()) UIManager::Instance()->OnViewLoadFailed(this);
        return;
    }
    if (!isLoading) {
        // Released while it was loading.
        ResourceManager::Instance()->RecycleInstance(instance);
        std::vector<Callback> waiting = std::move(_loadWaiting);
        _loadWaiting.clear();
        if (callback) callback();
        RunAll(waiting);
        Release();
        return;
    }
    isLoading = false;
    UIView* view = instance->GetComponent<UIView>();
    if (!view) view = instance->AddComponent<UIView>();
    UIViewAnimation* anim = instance->GetComponent<UIViewAnimation>();
    if (!anim) anim = instance->AddComponent<UIViewAnimation>();
    uiView = view;
    uiAnim = anim;
    view->Init(this);
    engine::Canvas* canvas = uiLayer ? uiLayer->canvas.Get() : nullptr;
    instance->SetParent(canvas ? canvas->GetNode() : nullptr, false);
    instance->SetLocalPosition({0, 0, 0});
    instance->SetLocalRotation(0);
    instance->SetLocalScale({1, 1, 1});
    instance->SetAsLastSibling();
    if (!view->IsLoaded) {
        view->IsLoaded = true;
        view->OnLoad();
    }
    UIManager* manager = UIManager::Instance();
    if (manager) manager->StartRoutine(AfterLoad(std::move(userData), std::move(callback)));
}

engine::Routine UIViewLogic::AfterLoad(std::any userData, Callback callback) {
    co_await YieldUtility::WaitForEndOfFrame;
    if (_hasLastOpenData) userData = std::move(_lastOpenData);
    _lastOpenData.reset();
    _hasLastOpenData = false;
    if (!_loadWaiting.empty()) {
        std::vector<Callback> all;
        if (callback) all.push_back(std::move(callback));
        for (Callback& c : _loadWaiting) all.push_back(std::move(c));
        _loadWaiting.clear();
        callback = [all = std::move(all)]() mutable { RunAll(all); };
    }
    if (isOpen)
        Open(std::move(userData), std::move(callback), true);
    else
        Close(std::move(callback));
}

void UIViewLogic::RunAll(std::vector<Callback>& waiting) {
    std::vector<Callback> run = std::move(waiting);
    waiting.clear();
    for (Callback& c : run)
        if (c) c();
}

void UIViewLogic::ExcuteOpen(const std::any& userData, const Callback& callback) {
    if (uiLayer) uiLayer->OpenUI(this);
    if (engine::Node* node = Instance()) node->SetActive(true);
    AddTopViewNum(0);
    if (topType != ETopType::None)
        if (UIManager* manager = UIManager::Instance()) manager->ShowTopBar(this);
    if (UIView* view = uiView.Get()) view->OnOpen(userData);
    if (callback) callback();
    StopAutoReleaseTimer();
}

void UIViewLogic::ExcuteClose(const Callback& callback) {
    if (uiLayer) uiLayer->CloseUI(this);
    // A closed view is neither paused nor covered; the cover count goes back
    // to 0 without showing a covered instance on its way out.
    isPause = false;
    topViewCount = 0;
    if (engine::Node* node = Instance()) node->SetActive(false);
    if (topType != ETopType::None)
        if (UIManager* manager = UIManager::Instance()) manager->HideTopBar(this);
    if (UIView* view = uiView.Get()) {
        view->OnPause();
        view->OnClose();
    }
    if (callback) callback();
    StartAutoReleaseTimer();
}

void UIViewLogic::StartAutoReleaseTimer() {
    if (_autoReleaseTimer != 0) return;
    UIManager* manager = UIManager::Instance();
    const float seconds = manager ? manager->AutoReleaseTime : 60.0f;
    std::weak_ptr<int> life = _life;
    _autoReleaseTimer = TimerManager::Instance()->StartTimer(
        seconds, 0, 0.02f, {}, {},
        [this, life] {
            if (!life.expired()) OnAutoReleaseTimer();
        },
        engine::Ref<engine::Object>(manager));
}

void UIViewLogic::StopAutoReleaseTimer() {
    if (_autoReleaseTimer == 0) return;
    if (TimerManager::HasInstance()) TimerManager::Instance()->StopTimer(_autoReleaseTimer);
    _autoReleaseTimer = 0;
}

void UIViewLogic::OnAutoReleaseTimer() {
    _autoReleaseTimer = 0;
    Release();
    GameLogger::Log("释放了UI【" + uiName + "】");
}

void UIViewLogic::Release() {
    StopAutoReleaseTimer();
    if (engine::Node* node = Instance()) {
        if (isOpen) ExcuteClose({});
        // Closing started the release timer again; the instance goes now.
        StopAutoReleaseTimer();
        if (UIView* view = uiView.Get()) view->OnRelease();
        ResourceManager::Instance()->RecycleInstance(node);
    }
    uiView.Reset();
    uiAnim.Reset();
    // A close still in its transition ended with the instance.
    RunAll(_closeWaiting);
    isLoading = false;
    isOpen = false;
    isPause = false;
    if (order != 0 && uiLayer) uiLayer->PopOrder(this);
    order = 0;
    topViewCount = 0;
}

void UIViewLogic::SetVisible(bool visible) {
    if (engine::Node* node = Instance()) node->SetActive(visible);
}

void UIViewLogic::AddTopViewNum(int32_t num) {
    topViewCount = std::max(0, topViewCount + num);
    SetVisible(topViewCount == 0);
}

void UIViewLogic::ShowTopBar() {
    if (UIView* view = uiView.Get()) view->ShowTopBar();
}

void UIViewLogic::HideTopBar() {
    if (UIView* view = uiView.Get()) view->HideTopBar();
}

}  // namespace Orlenta
