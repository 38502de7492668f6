#pragma once
#include "framework/ProcedureBase.h"

class ProcedurePreload : public Orlenta::ProcedureBase {
public:
    void OnEnter(const Orlenta::ProcedureArgs& args) override;
};
