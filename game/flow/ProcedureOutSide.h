#pragma once
#include <string>

#include "framework/ProcedureBase.h"

// The resting state of the outside scene: its start screen is up.
class ProcedureOutSide : public Orlenta::ProcedureBase {
public:
    static inline const std::string StartViewName = "StartView";

    void OnEnter(const Orlenta::ProcedureArgs& args) override;
};
