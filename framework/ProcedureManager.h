#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/TypeName.h"
#include "framework/ProcedureBase.h"
#include "framework/Singleton.h"

namespace Orlenta {

// Drives the flow: creates every registered procedure once, switches on
// request at the start of its next frame update, and updates the current one.
class ProcedureManager : public SingletonMono<ProcedureManager> {
public:
    using Factory = std::function<std::unique_ptr<ProcedureBase>()>;

    // The game registers its procedure classes at boot, in table order.
    template <class T>
    static void RegisterProcedure() {
        Registry().push_back(
            {std::type_index(typeid(T)), engine::TypeName<T>(), [] { return std::make_unique<T>(); }});
    }
    // The procedure the boot enters first (registered with the others).
    template <class T>
    static void SetEntryProcedure() {
        EntryName() = engine::TypeName<T>();
        EntryType() = std::type_index(typeid(T));
    }
    static void ClearRegistrations() {
        Registry().clear();
        EntryName().clear();
        EntryType() = std::type_index(typeid(void));
    }
    // Requests the entry procedure with an empty argument list.
    ProcedureBase* EnterEntryProcedure() { return EnterProcedure(EntryType(), {}, EntryName()); }

    void LoadAllProcedure();
    ProcedureBase* EnterProcedure(std::type_index procedureType, ProcedureArgs args,
                                  const std::string& procedureName);
    template <class T>
    T* EnterProcedure(ProcedureArgs args = {}) {
        return static_cast<T*>(
            EnterProcedure(std::type_index(typeid(T)), std::move(args), engine::TypeName<T>()));
    }
    ProcedureBase* CurrentProcedure() const { return _currentProcedure; }
    template <class T>
    T* GetProcedure() const {
        auto it = _procedureDict.find(std::type_index(typeid(T)));
        return it == _procedureDict.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

private:
    struct Registration {
        std::type_index type;
        std::string name;
        Factory make;
    };
    static std::vector<Registration>& Registry();
    static std::string& EntryName();
    static std::type_index& EntryType();

    std::unordered_map<std::type_index, std::unique_ptr<ProcedureBase>> _procedureDict;
    ProcedureBase* _currentProcedure = nullptr;
    ProcedureBase* _nextProcedure = nullptr;
    ProcedureArgs _argsCache;
};

}  // namespace Orlenta
