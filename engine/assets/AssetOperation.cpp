/*
 * Carries an operation from its outcome through its callbacks to its release. Succeed or Fail
 * records the outcome once, Deliver then marks it done and runs the callbacks, and Release empties
 * it. AssetSystem starts and polls the work, so "finished" (outcome known) comes before "done"
 * (delivery begun).
 */
#include "engine/assets/AssetOperation.h"

#include <chrono>
#include <thread>

#include "engine/assets/AssetSystem.h"

namespace engine {

AssetOperation::AssetOperation(std::string key) : _key(std::move(key)) {}

AssetOperation::~AssetOperation() = default;

void AssetOperation::Succeed(std::any value, std::string typeName,
                             std::shared_ptr<TemplateAsset> templateView) {
    // The first outcome stands; a later Succeed or Fail changes nothing.
    if (_finished) return;
    _result = std::move(value);
    _templateView = std::move(templateView);
    _resultType = std::move(typeName);
    _status = AssetStatus::Succeeded;
    _finished = true;
}

void AssetOperation::Fail(std::string error) {
    if (_finished) return;
    _error = std::move(error);
    _status = AssetStatus::Failed;
    _finished = true;
}

void AssetOperation::OnCompleted(Callback callback) {
    if (_released || !callback) return;
    _callbacks.push_back(std::move(callback));
    // A finished operation runs it at the next pump (or in a blocking wait).
    if (_done && !_delivering) AssetSystem::Get().Enqueue(shared_from_this());
}

void AssetOperation::WaitForCompletion() {
    if (_released) return;
    if (!_finished) AssetSystem::Get().RunNow(*this);
    // Skipped inside a running delivery, so a callback that waits on its own operation does not
    // start a second one.
    if (_finished && !_delivering && (!_done || !_callbacks.empty())) Deliver();
}

void AssetOperation::Deliver() {
    if (_delivering) return;
    _done = true;
    _delivering = true;
    // Keep this alive through callbacks that drop the last handle.
    auto self = shared_from_this();
    // Callbacks added by a callback land in the emptied member, not in the list being walked, and
    // run in the next round.
    while (!_callbacks.empty()) {
        auto list = std::move(_callbacks);
        _callbacks.clear();
        for (auto& cb : list) {
            // A Release made by a callback sets both flags, so the rest of this batch still runs,
            // with the result in place.
            if (_released && !_releaseAfterDelivery) break;
            cb(*this);
        }
        if (_released) break;
    }
    _delivering = false;
    if (_releaseAfterDelivery) {
        _releaseAfterDelivery = false;
        DropNow();
    } else if (_autoRelease && !_released) {
        Release();
    }
}

void AssetOperation::Release() {
    if (_released) return;
    _released = true;
    if (_delivering) {
        _releaseAfterDelivery = true;
        return;
    }
    DropNow();
}

void AssetOperation::DropNow() {
    _result.reset();
    _templateView.reset();
    _converted.reset();
    _callbacks.clear();
    // Comes last, when the result and callbacks are already gone.
    OnReleased();
}

}  // namespace engine
