#pragma once
#include "framework/ProcedureBase.h"

// The resting state of the game scene: the scene's own objects run the
// working day and open the game screen.
class ProcedureGame : public Orlenta::ProcedureBase {
public:
    void OnEnter(const Orlenta::ProcedureArgs& args) override;

private:
    bool _started = false;
};
