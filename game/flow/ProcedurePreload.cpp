#include "game/flow/ProcedurePreload.h"

#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/core/Time.h"
#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "framework/GameManager.h"
#include "framework/ProcedureManager.h"
#include "framework/TableManager.h"
#include "game/flow/ProcedureStart.h"

using Orlenta::GameEvent;
using Orlenta::GameEventType;
using Orlenta::GameLogger;

void ProcedurePreload::OnEnter(const Orlenta::ProcedureArgs&) {
    GameLogger::Log("===进入流程【ProcedurePreload】===");
    // The routine belongs to the procedure manager, which lives for the run.
    if (auto* procedures = Orlenta::ProcedureManager::Instance()) procedures->StartRoutine(PreloadRoutine());
}

engine::Routine ProcedurePreload::PreloadRoutine() {
    std::vector<std::string> keys;
    if (auto* gm = Orlenta::GameManager::Instance(); gm && gm->Config) keys = gm->Config->preloadLabels;

    engine::AssetHandle sizeOp = engine::AssetSystem::Get().GetDownloadSize(keys);
    while (!sizeOp->IsDone()) co_await engine::NextFrame{};
    if (!sizeOp->Succeeded()) {
        GameLogger::LogError("预加载资源失败 ---> {0}", sizeOp->Error());
        co_return;
    }
    const auto sizePtr = sizeOp->ResultAs<int64_t>();
    const int64_t size = sizePtr ? *sizePtr : 0;
    sizeOp->Release();
    GameLogger::Log("预下载资源大小: " + std::to_string(size));

    if (size <= 0) {
        // Nothing to fetch: the bar still moves for about a second.
        float progress = 0;
        while (progress < 0.8f) {
            co_await engine::NextFrame{};
            progress += engine::Time::DeltaTime() * 0.8f;
            GameEvent::Instance()->TriggerEvent(GameEventType::UpdateLoadingViewProgress, progress);
        }
    } else {
        engine::AssetHandle download =
            engine::AssetSystem::Get().Download(keys, engine::AssetSystem::MergeMode::None, true);
        while (!download->IsDone() && download->IsValid()) co_await engine::NextFrame{};
        if (download->Failed()) {
            GameLogger::LogError("预下载资源错误 ---> {0}", download->Error());
            co_return;
        }
    }
    co_await AfterLoad();
}

engine::Routine ProcedurePreload::AfterLoad() {
    GameLogger::Log("===加载配置表数据===");
    Orlenta::TableManager::Instance()->LoadTables();
    GameEvent::Instance()->TriggerEvent(GameEventType::UpdateLoadingViewProgress, 1.0f);
    co_await engine::WaitSeconds{1.0f};
    if (auto* procedures = Orlenta::ProcedureManager::Instance())
        procedures->EnterProcedure<ProcedureStart>();
}
