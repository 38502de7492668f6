#pragma once
#include "framework/ProcedureBase.h"

class ProcedureStart : public Orlenta::ProcedureBase {
public:
    void OnEnter(const Orlenta::ProcedureArgs& args) override;
};
