#pragma once
#include "framework/ProcedureBase.h"

class ProcedureChangeScene : public Orlenta::ProcedureBase {
public:
    void OnEnter(const Orlenta::ProcedureArgs& args) override;
};
