#pragma once
#include <any>
#include <functional>
#include <string>
#include <typeindex>

#include "engine/core/TypeName.h"
#include "engine/task/Routine.h"
#include "framework/ProcedureBase.h"

// A procedure class carried in an argument list: what a switch request needs.
struct ProcedureClass {
    std::type_index type = std::type_index(typeid(void));
    std::string name;

    template <class T>
    static ProcedureClass Of() {
        return {std::type_index(typeid(T)), engine::TypeName<T>()};
    }
    bool IsSet() const { return type != std::type_index(typeid(void)); }
};

// An extra wait of a scene change, run after the new scene is up and before
// the loading bar completes.
using AfterSceneLoadingCheck = std::function<engine::Routine()>;

// Swaps scenes behind "LoadingView", then enters the procedure of its
// arguments. The argument list:
//   [0] std::string            the scene ("Main", or a scene document's address)
//   [1] ProcedureClass         the procedure to enter once the scene is up
//   [2] AfterSceneLoadingCheck or an empty std::any
//   [3...]                     handed on, in order, as the next procedure's arguments
class ProcedureChangeScene : public Orlenta::ProcedureBase {
public:
    static inline const std::string LoadingViewName = "LoadingView";

    void OnEnter(const Orlenta::ProcedureArgs& args) override;
    void OnLeave() override;

    // The current request, for tests and the developer panel.
    const std::string& NextSceneName() const { return _nextSceneName; }
    const ProcedureClass& NextProcedure() const { return _nextProcedure; }
    const Orlenta::ProcedureArgs& Args() const { return _args; }
    // Whether the scene-change routine is running.
    bool Changing() const { return _routine != 0; }

private:
    void OnLoadingViewOpened(uint64_t visit);
    engine::Routine StartChangeScene(uint64_t visit);
    void RaiseProgress(float progress);

    std::string _nextSceneName;
    ProcedureClass _nextProcedure;
    AfterSceneLoadingCheck _loadingFunc;
    Orlenta::ProcedureArgs _args;
    // Which entry the pending loading-view callback and the routine belong to:
    // a callback of an earlier visit starts nothing.
    uint64_t _visit = 0;
    uint64_t _routine = 0;
};
