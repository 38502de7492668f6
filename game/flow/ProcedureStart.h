#pragma once
#include "engine/task/Routine.h"
#include "framework/ProcedureBase.h"

// Starts the game's managers and loads the save, once per run; a later entry
// only raises GameReady again.
class ProcedureStart : public Orlenta::ProcedureBase {
public:
    void OnEnter(const Orlenta::ProcedureArgs& args) override;
    bool Started() const { return _started; }

private:
    engine::Routine StartGame();

    bool _started = false;
    bool _starting = false;
};
