#pragma once
#include "framework/ProcedureBase.h"

// Makes sure the downloadable content is there and the tables are loaded,
// then hands over to ProcedureStart. For now the content is local: it hands
// over on its first update.
class ProcedurePreload : public Orlenta::ProcedureBase {
public:
    void OnEnter(const Orlenta::ProcedureArgs& args) override;
    void OnUpdate(float deltaTime) override;

private:
    bool _handedOver = false;
};
