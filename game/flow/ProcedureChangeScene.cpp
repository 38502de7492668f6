#include "game/flow/ProcedureChangeScene.h"

#include <algorithm>
#include <memory>

#include "engine/assets/SceneLoader.h"
#include "engine/core/Time.h"
#include "framework/FrameworkStart.h"
#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "framework/ProcedureManager.h"
#include "framework/SoundManager.h"
#include "framework/YieldUtility.h"
#include "framework/ui/UIManager.h"

using Orlenta::GameEvent;
using Orlenta::GameEventType;
using Orlenta::GameLogger;

namespace {

template <class T>
T ArgAt(const Orlenta::ProcedureArgs& args, size_t index) {
    if (index >= args.size()) return T{};
    const T* value = std::any_cast<T>(&args[index]);
    return value ? *value : T{};
}

std::string SceneArg(const Orlenta::ProcedureArgs& args) {
    if (args.empty()) return {};
    if (const auto* s = std::any_cast<std::string>(&args[0])) return *s;
    if (const auto* c = std::any_cast<const char*>(&args[0])) return *c ? *c : "";
    return {};
}

}  // namespace

void ProcedureChangeScene::OnEnter(const Orlenta::ProcedureArgs& args) {
    ++_visit;
    _nextSceneName = SceneArg(args);
    _nextProcedure = ArgAt<ProcedureClass>(args, 1);
    _loadingFunc = ArgAt<AfterSceneLoadingCheck>(args, 2);
    GameLogger::Log("===进入流程【ProcedureChangeScene】=== \n  加载场景 【" + _nextSceneName + "】");
    // The next procedure always gets a list, empty when the request carried
    // nothing past the loading check.
    _args.clear();
    if (args.size() > 3) _args.assign(args.begin() + 3, args.end());
    if (_nextSceneName.empty()) return;

    auto* ui = Orlenta::UIManager::Instance();
    if (!ui) return;
    ui->CloseAll();
    // The procedures belong to the procedure manager: the callback finds this
    // one through it, and a view that finishes opening after this visit ended
    // starts nothing.
    engine::Ref<Orlenta::ProcedureManager> owner(Orlenta::ProcedureManager::Instance());
    const uint64_t visit = _visit;
    ui->Open(LoadingViewName, std::any(_nextSceneName), [owner, visit] {
        if (Orlenta::ProcedureManager* procedures = owner.Get())
            if (auto* self = procedures->GetProcedure<ProcedureChangeScene>())
                self->OnLoadingViewOpened(visit);
    });
}

void ProcedureChangeScene::OnLoadingViewOpened(uint64_t visit) {
    if (visit != _visit || _routine != 0) return;
    if (auto* procedures = Orlenta::ProcedureManager::Instance())
        _routine = procedures->StartRoutine(StartChangeScene(visit));
}

void ProcedureChangeScene::OnLeave() {
    ++_visit;
    if (_routine != 0) {
        if (auto* procedures = Orlenta::ProcedureManager::Instance()) procedures->StopRoutine(_routine);
        _routine = 0;
    }
    if (Orlenta::UIManager::HasInstance()) Orlenta::UIManager::Instance()->Close(LoadingViewName, nullptr);
    _nextSceneName.clear();
    _nextProcedure = {};
    _loadingFunc = nullptr;
    _args.clear();
}

void ProcedureChangeScene::RaiseProgress(float progress) {
    GameEvent::Instance()->Raise<GameEventType::UpdateLoadingViewProgress>(progress);
}

engine::Routine ProcedureChangeScene::StartChangeScene(uint64_t visit) {
    // What this visit asked for, kept apart from the fields a later visit sets.
    const std::string sceneName = _nextSceneName;
    const ProcedureClass next = _nextProcedure;
    const AfterSceneLoadingCheck loadingFunc = _loadingFunc;
    const Orlenta::ProcedureArgs nextArgs = _args;

    // A scene change leaves whatever paused the game behind: it runs on
    // unscaled time and the next scene starts at the normal pace.
    engine::Time::SetTimeScale(1.0f);
    co_await Orlenta::YieldUtility::WaitForSecondsRealtime(1.0f);

    // Replaces every loaded scene; activated below, once the bar is at half.
    engine::SceneLoader* loader = engine::SceneLoader::Current();
    std::shared_ptr<engine::SceneLoadOperation> op = loader ? loader->LoadScene(sceneName, false) : nullptr;
    float progress = 0;
    do {
        co_await engine::NextFrame{};
        progress = (op ? op->Progress() : 1.0f) * 0.5f;
        RaiseProgress(progress);
    } while (op && !op->IsDone());
    if (!op || !op->Succeeded()) {
        // The loading view stays, and so does this procedure.
        GameLogger::LogError("加载场景" + sceneName + "失败！");
        Orlenta::FrameworkStart::Stop("The scene " + sceneName + " could not be loaded");
        if (visit == _visit) _routine = 0;
        co_return;
    }

    op->Activate();
    co_await op->WaitActivated();
    co_await engine::WaitFrames{5};
    if (loadingFunc) {
        engine::Routine check = loadingFunc();
        co_await check;
    }

    progress += 0.3f;
    RaiseProgress(progress);
    do {
        co_await engine::NextFrame{};
        progress = std::min(progress + 0.01f, 1.0f);
        // Twenty float steps of 0.01 from 0.8 end a hair below 1.
        if (1.0f - progress < 1e-4f) progress = 1.0f;
        RaiseProgress(progress);
    } while (progress < 1.0f);

    if (auto* sound = Orlenta::SoundManager::Instance()) sound->StopGroup(Orlenta::SoundManager::BGMGroup);
    if (visit == _visit) _routine = 0;
    if (auto* procedures = Orlenta::ProcedureManager::Instance())
        procedures->EnterProcedure(next.type, nextArgs, next.name);
}
