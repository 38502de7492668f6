#pragma once
#include "framework/ProcedureBase.h"

class ProcedureOutSide : public Orlenta::ProcedureBase {
public:
    void OnEnter(const Orlenta::ProcedureArgs& args) override;
};
