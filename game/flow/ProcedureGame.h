#pragma once
#include "framework/ProcedureBase.h"

class ProcedureGame : public Orlenta::ProcedureBase {
public:
    void OnEnter(const Orlenta::ProcedureArgs& args) override;
};
