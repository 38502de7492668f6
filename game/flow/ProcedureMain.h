#pragma once
#include <string>

#include "framework/ProcedureBase.h"

// The resting state of the main scene: the main screen is up.
class ProcedureMain : public Orlenta::ProcedureBase {
public:
    static inline const std::string MainViewName = "MainView";

    void OnEnter(const Orlenta::ProcedureArgs& args) override;
};
