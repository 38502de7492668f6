#pragma once
#include <any>
#include <vector>

namespace Orlenta {

// Arguments of a procedure switch, in order.
using ProcedureArgs = std::vector<std::any>;

// A state of the game's flow. Exactly one procedure is current at a time.
class ProcedureBase {
public:
    virtual ~ProcedureBase() = default;
    virtual void OnInit() {}
    virtual void OnEnter(const ProcedureArgs& /*args*/) {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnLeave() {}
};

}  // namespace Orlenta
