#pragma once
#include "engine/task/Routine.h"
#include "framework/ProcedureBase.h"

// Shows the loading view, makes sure the downloadable content of the preload
// labels is present, reloads the tables, then hands over to ProcedureStart.
// A failed size query or download offers a retry on the loading view.
class ProcedurePreload : public Orlenta::ProcedureBase {
public:
    void OnEnter(const Orlenta::ProcedureArgs& args) override;

private:
    engine::Routine PreloadRoutine();
    engine::Routine AfterLoad();
    engine::Routine OfferRetry();
    int _unused = 0;
    bool _loadingViewOpened = false;
};
