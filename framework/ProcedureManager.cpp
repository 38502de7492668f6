/*
 * Runs the game's flow as a state machine whose switches are deferred. LoadAllProcedure builds one
 * object per registration and has to run first, since EnterProcedure can only pick from those
 * objects. EnterProcedure merely stores the target and its arguments; the next OnUpdate leaves the
 * old procedure, enters the new one and updates it in the same frame.
 */
#include "framework/ProcedureManager.h"

#include "framework/GameLogger.h"

namespace Orlenta {

std::vector<ProcedureManager::Registration>& ProcedureManager::Registry() {
    static std::vector<Registration> registry;
    return registry;
}

std::string& ProcedureManager::EntryName() {
    static std::string name;
    return name;
}

std::type_index& ProcedureManager::EntryType() {
    static std::type_index type(typeid(void));
    return type;
}

void ProcedureManager::OnCreate() {
    SingletonMono<ProcedureManager>::OnCreate();
    _procedureDict.clear();
}

void ProcedureManager::LoadAllProcedure() {
    for (auto& reg : Registry()) {
        auto procedure = reg.make();
        procedure->OnInit();
        _procedureDict[reg.type] = std::move(procedure);
    }
}

ProcedureBase* ProcedureManager::EnterProcedure(std::type_index procedureType, ProcedureArgs args,
                                                const std::string& procedureName) {
    auto it = _procedureDict.find(procedureType);
    if (it == _procedureDict.end()) {
        GameLogger::LogError("进入流程失败 ---> " + procedureName + "不存在");
        return nullptr;
    }
    _nextProcedure = it->second.get();
    _argsCache = std::move(args);
    return _nextProcedure;
}

void ProcedureManager::OnUpdate(float deltaTime) {
    if (_nextProcedure) {
        if (_currentProcedure) _currentProcedure->OnLeave();
        _currentProcedure = _nextProcedure;
        // The request is taken out and cleared before OnEnter, so a switch requested inside
        // OnEnter is kept for the next update.
        ProcedureArgs args = std::move(_argsCache);
        _argsCache.clear();
        _nextProcedure = nullptr;
        _currentProcedure->OnEnter(args);
    }
    if (_currentProcedure) _currentProcedure->OnUpdate(deltaTime);
}

}  // namespace Orlenta
