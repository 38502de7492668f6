#pragma once
#include "engine/core/Component.h"
#include "framework/GameEvent.h"

namespace Orlenta {

// The base of the smaller components inside views (counters, list items,
// bars). Its hooks follow the component's own life in the scene:
//   created   → OnInit() (once, see InitOnce), then OnAddListener()
//   enabled   → OnOpen();  disabled → OnClose()
//   destroyed → OnRelease(), then OnRemoveListener()
// Views are shown and hidden by activating their root, so the sub-views
// inside get OnOpen and OnClose together with their view. A class that
// handles the engine's hooks itself overrides OnCreate, OnEnable, ... instead.
class UISubView : public engine::Component {
public:
    // Whether OnInit has run (through InitOnce).
    bool isInit = false;

    virtual void OnInit() {}
    virtual void OnAddListener() {}
    virtual void OnRemoveListener() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnRelease() {}

    // Runs OnInit unless it has run; callers that need the sub-view ready
    // before its creation (list items given data early) call it.
    void InitOnce();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // What OnAddListener listens to here ends when the sub-view goes.
    EventSubscriptions _listening;
};

}  // namespace Orlenta
