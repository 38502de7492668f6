#pragma once
#include "framework/ProcedureBase.h"

class ProcedureMain : public Orlenta::ProcedureBase {
public:
    void OnEnter(const Orlenta::ProcedureArgs& args) override;
};
