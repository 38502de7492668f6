#pragma once
#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Log.h"
#include "engine/task/Routine.h"

namespace engine {

class AssetSystem;

enum class AssetStatus { InProgress, Succeeded, Failed };

// A class a configuration asset can be turned into (see ConfigAsset).
template <class T>
concept FromConfigAsset = requires(const ConfigAsset& c, std::string* e) {
    { T::FromConfig(c, e) } -> std::convertible_to<std::shared_ptr<T>>;
};

// An asynchronous operation of the asset system: a load, the initialisation,
// a download size or a download. It is done once its work has finished and
// its completion callbacks have run; callbacks run on the main thread, from
// the per-frame pump or from a blocking wait, never inside the call that adds
// them. Operations are shared (AssetHandle); the asset system keeps each one
// alive until its callbacks have run.
class AssetOperation : public std::enable_shared_from_this<AssetOperation> {
public:
    using Callback = std::function<void(AssetOperation&)>;

    virtual ~AssetOperation();
    AssetOperation(const AssetOperation&) = delete;
    AssetOperation& operator=(const AssetOperation&) = delete;

    // The address, alias or keys the operation was started for.
    const std::string& Key() const { return _key; }
    bool IsDone() const { return _done; }
    AssetStatus Status() const { return _status; }
    bool Succeeded() const { return _status == AssetStatus::Succeeded; }
    bool Failed() const { return _status == AssetStatus::Failed; }
    // Why it failed (one line); empty otherwise.
    const std::string& Error() const { return _error; }
    // 0 to 1.
    virtual float PercentComplete() const { return _done ? 1.0f : 0.0f; }
    // False once released.
    bool IsValid() const { return !_released; }

    // The result: a std::shared_ptr<T> in a std::any, and the name of T.
    const std::any& Result() const { return _result; }
    const std::string& ResultTypeName() const { return _resultType; }
    // The result as a T; null when there is none or it is of another type.
    // A configuration asset whose "$type" is T's name is turned into a T
    // (once per operation) when T has FromConfig.
    template <class T>
    std::shared_ptr<T> ResultAs() const;

    // Runs `callback` when the operation is done (at the next pump, or in a
    // blocking wait, if it is done already). Callbacks run in the order added.
    void OnCompleted(Callback callback);
    // Blocks until the work has finished, then runs this operation's pending
    // callbacks before returning.
    void WaitForCompletion();
    // Drops the result and any callbacks not yet run; an operation still in
    // flight is cancelled. Status and error stay readable.
    void Release();

protected:
    explicit AssetOperation(std::string key);
    // Main thread, once, from the pump or a blocking wait.
    virtual void Start() = 0;
    // Work done elsewhere: true once it has finished (Succeed or Fail called).
    virtual bool Poll() { return _finished; }
    // A blocking wait on work done elsewhere sleeps between polls.
    virtual bool WorksInBackground() const { return false; }
    virtual void OnReleased() {}
    void Succeed(std::any value, std::string typeName, std::shared_ptr<TemplateAsset> templateView = nullptr);
    void Fail(std::string error);
    bool Finished() const { return _finished; }
    // Release once the callbacks have run.
    void SetAutoRelease(bool on) { _autoRelease = on; }

private:
    friend class AssetSystem;
    void Deliver();
    void DropNow();

    std::string _key;
    AssetStatus _status = AssetStatus::InProgress;
    std::string _error;
    std::any _result;
    std::string _resultType;
    std::shared_ptr<TemplateAsset> _templateView;
    mutable std::any _converted;
    std::vector<Callback> _callbacks;
    bool _started = false;
    bool _finished = false;
    bool _done = false;
    bool _released = false;
    bool _delivering = false;
    bool _releaseAfterDelivery = false;
    bool _autoRelease = false;
};

using AssetHandle = std::shared_ptr<AssetOperation>;

// co_await WaitForOperation{handle}: resumes once the operation is done (or
// was released). Polled after the frame updates; the pump runs before them.
// It has a constructor on purpose: g++ 12 destroys a brace-initialised
// aggregate operand of co_await twice, which would drop the handle twice.
struct WaitForOperation {
    explicit WaitForOperation(AssetHandle op) : operation(std::move(op)) {}
    AssetHandle operation;
    struct Awaiter : WaitNode {
        const AssetOperation* op = nullptr;
        explicit Awaiter(const AssetOperation* o) : op(o) {}
        bool await_ready() const { return Ready(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            Park(h, detail::kPolled);
        }
        void await_resume() const noexcept {}
        bool Ready() const override { return !op || op->IsDone() || !op->IsValid(); }
    };
    Awaiter operator co_await() const& { return Awaiter(operation.get()); }
};

template <class T>
std::shared_ptr<T> AssetOperation::ResultAs() const {
    if (auto p = std::any_cast<std::shared_ptr<T>>(&_result)) return *p;
    if constexpr (std::is_same_v<T, TemplateAsset>) {
        return _templateView;
    } else if constexpr (std::is_base_of_v<TemplateAsset, T>) {
        if (auto p = std::any_cast<std::shared_ptr<TemplateAsset>>(&_result))
            return std::dynamic_pointer_cast<T>(*p);
    }
    if constexpr (FromConfigAsset<T>) {
        auto c = std::any_cast<std::shared_ptr<ConfigAsset>>(&_result);
        if (!c || !*c || (*c)->typeName != TypeName<T>()) return nullptr;
        if (auto p = std::any_cast<std::shared_ptr<T>>(&_converted)) return *p;
        std::string error;
        std::shared_ptr<T> value = T::FromConfig(**c, &error);
        if (!value) {
            Log::Error((*c)->address + ": " + error);
            return nullptr;
        }
        _converted = value;
        return value;
    }
    return nullptr;
}

}  // namespace engine
