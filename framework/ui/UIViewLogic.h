#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/task/Routine.h"
#include "framework/ResourceManager.h"
#include "framework/ui/UILayer.h"

namespace engine {
class Node;
}

namespace Orlenta {

class UILayerLogic;
class UIView;
class UIViewAnimation;

// The framework's record of one configured view and the life of its
// instance: loaded from its template on the first open, shown on its layer,
// animated in and out, hidden on close and recycled AutoReleaseTime seconds
// after a close that no open followed. Made by the manager's configuration
// load; called by UIManager and UILayerLogic. Main thread only.
class UIViewLogic {
public:
    using Callback = std::function<void()>;

    UIViewLogic();
    ~UIViewLogic();
    UIViewLogic(const UIViewLogic&) = delete;
    UIViewLogic& operator=(const UIViewLogic&) = delete;

    std::string uiName;
    std::string uiPath;
    UILayerLogic* uiLayer = nullptr;
    ETopType topType = ETopType::None;
    bool isWindow = false;
    bool closeBackMask = false;
    // The instance's components; empty while no instance exists.
    engine::Ref<UIView> uiView;
    engine::Ref<UIViewAnimation> uiAnim;
    bool isLoading = false;
    // Whether the view was last asked to open (true) or to close.
    bool isOpen = false;
    // Set by the layer while a view with a higher order is open over it.
    bool isPause = false;
    // The drawing order on the layer; 0 while it holds none.
    int32_t order = 0;
    // How many non-window views of its layer lie over it; the instance is
    // visible only while this is 0.
    int32_t topViewCount = 0;

    // isFirstOpen: true only when called at the end of a load.
    void Open(std::any userData, Callback callback, bool isFirstOpen);
    void Close(Callback callBack);
    // Starts the instantiation of uiPath under the layer canvas (inactive),
    // reserving a drawing order when the view is to open.
    ResourceManager::LoadHandle Load(std::any userData, Callback callback);
    // Waits for the end of the frame, then opens or closes the loaded view as last asked.
    engine::Routine AfterLoad(std::any userData, Callback callback);
    void ExcuteOpen(const std::any& userData, const Callback& callback);
    void ExcuteClose(const Callback& callback);

    void StartAutoReleaseTimer();
    void StopAutoReleaseTimer();
    void OnAutoReleaseTimer();
    // Closes the instance if it is open and gives it back to the resource manager.
    void Release();

    void SetVisible(bool visible);
    void AddTopViewNum(int32_t num);
    void ShowTopBar();
    void HideTopBar();

    // The instance's root, or null.
    engine::Node* Instance() const;
    // The id of the running release timer; 0 when none runs.
    int32_t AutoReleaseTimer() const { return _autoReleaseTimer; }

private:
    void OnLoaded(engine::Node* instance, std::any userData, Callback callback);
    // Runs and forgets the callbacks in `waiting`.
    static void RunAll(std::vector<Callback>& waiting);

    // Callbacks of opens and closes asked for while the instance loads; they
    // run when the load's own open or close has run. The data of the last
    // such open replaces the first one's.
    std::vector<Callback> _loadWaiting;
    std::any _lastOpenData;
    bool _hasLastOpenData = false;
    // Callbacks of closes asked for while a close transition runs; they run
    // with that close's.
    std::vector<Callback> _closeWaiting;

    int32_t _autoReleaseTimer = 0;
    // Callbacks that may come after this record is gone hold a weak copy.
    std::shared_ptr<int> _life;
};

}  // namespace Orlenta
