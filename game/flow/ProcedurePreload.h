#pragma once
#include "engine/task/Routine.h"
#include "framework/ProcedureBase.h"

// Makes sure the downloadable content of the preload labels is present,
// reloads the tables, then hands over to ProcedureStart.
class ProcedurePreload : public Orlenta::ProcedureBase {
public:
    void OnEnter(const Orlenta::ProcedureArgs& args) override;

private:
    engine::Routine PreloadRoutine();
    engine::Routine AfterLoad();
    int _unused = 0;
};
