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
#include "framework/ui/UIManager.h"
#include "game/flow/ProcedureStart.h"
#include "game/screens/LoadingView.h"

using Orlenta::GameEvent;
using Orlenta::GameEventType;
using Orlenta::GameLogger;

void ProcedurePreload::OnEnter(const Orlenta::ProcedureArgs&) {
    GameLogger::Log("===进入流程【ProcedurePreload】===");
    // The player sees the loading bar from the first second; the scene change
    // opens the view again later.
    _loadingViewOpened = false;
    if (auto* ui = Orlenta::UIManager::Instance()) {
        // The callback reaches this procedure through the manager reference instead of capturing
        // it, so a late call after the manager is gone does nothing.
        engine::Ref<Orlenta::ProcedureManager> owner(Orlenta::ProcedureManager::Instance());
        ui->Open(LoadingView::ViewName, {}, [owner] {
            if (Orlenta::ProcedureManager* procedures = owner.Get())
                if (auto* self = procedures->GetProcedure<ProcedurePreload>())
                    self->_loadingViewOpened = true;
        });
    }
    // The routine belongs to the procedure manager, which lives for the run.
    if (auto* procedures = Orlenta::ProcedureManager::Instance()) procedures->StartRoutine(PreloadRoutine());
}

// Finishes once the button is shown and does not wait for the press; the calling routine then ends
// as well.
engine::Routine ProcedurePreload::OfferRetry() {
    // The view may still be loading: the button goes on once it has opened.
    // A view that cannot open leaves only the error line.
    auto* ui = Orlenta::UIManager::Instance();
    if (!ui) co_return;
    // The second condition ends the wait when the view was closed or failed to open; the flag
    // alone would then never become true.
    co_await engine::WaitUntil(
        [this, ui] { return _loadingViewOpened || !ui->IsOpen(LoadingView::ViewName); });
    LoadingView* view = ui->GetView<LoadingView>(LoadingView::ViewName);
    if (!view || !ui->IsOpen(LoadingView::ViewName)) co_return;
    // The settings store starts later: the label is in the configured start language.
    Orlenta::ELanguage language = Orlenta::ELanguage::en;
    if (auto* gm = Orlenta::GameManager::Instance(); gm && gm->Config) language = gm->Config->language;
    engine::Ref<Orlenta::ProcedureManager> owner(Orlenta::ProcedureManager::Instance());
    view->ShowRetry(language, [owner] {
        Orlenta::ProcedureManager* procedures = owner.Get();
        if (!procedures) return;
        auto* self = procedures->GetProcedure<ProcedurePreload>();
        // A press counts only while this procedure is current, so a leftover button cannot start a
        // preload during a later one.
        if (self && procedures->CurrentProcedure() == self) procedures->StartRoutine(self->PreloadRoutine());
    });
}

engine::Routine ProcedurePreload::PreloadRoutine() {
    std::vector<std::string> keys;
    if (auto* gm = Orlenta::GameManager::Instance(); gm && gm->Config) keys = gm->Config->preloadLabels;

    engine::AssetHandle sizeOp = engine::AssetSystem::Get().GetDownloadSize(keys);
    while (!sizeOp->IsDone()) co_await engine::NextFrame{};
    if (!sizeOp->Succeeded()) {
        GameLogger::LogError("预加载资源失败 ---> {0}", sizeOp->Error());
        co_await OfferRetry();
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
            GameEvent::Instance()->Raise<GameEventType::UpdateLoadingViewProgress>(progress);
        }
    } else {
        engine::AssetHandle download =
            engine::AssetSystem::Get().Download(keys, engine::AssetSystem::MergeMode::None, true);
        while (!download->IsDone() && download->IsValid()) co_await engine::NextFrame{};
        if (download->Failed()) {
            GameLogger::LogError("预下载资源错误 ---> {0}", download->Error());
            co_await OfferRetry();
            co_return;
        }
    }
    co_await AfterLoad();
}

engine::Routine ProcedurePreload::AfterLoad() {
    GameLogger::Log("===加载配置表数据===");
    Orlenta::TableManager::Instance()->LoadTables();
    GameEvent::Instance()->Raise<GameEventType::UpdateLoadingViewProgress>(1.0f);
    co_await engine::WaitSeconds{1.0f};
    if (auto* procedures = Orlenta::ProcedureManager::Instance())
        procedures->EnterProcedure<ProcedureStart>();
}
