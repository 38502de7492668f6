/*
 * Holds the list of playing tweens and steps them through time. Add puts a core in the list and
 * returns a handle that shares it. AdvanceMicros moves the top-level cores on and then sweeps out
 * the ones that have ended or now belong to a sequence. KillWhere, behind the kill functions,
 * erases nothing itself, so ended cores can stay listed until that sweep and the queries test each
 * core's state.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {
TweenSystem* TweenSystem::For(Engine* engine) {
    return engine ? &engine->GetTween() : nullptr;
}

TweenSystem* TweenSystem::Current() {
    return For(Engine::Current());
}

TweenSystem::~TweenSystem() = default;

Tween TweenSystem::Add(std::shared_ptr<detail::TweenCore> core) {
    if (!core) return {};
    core->registered = true;
    _tweens.push_back(core);
    return Tween(std::move(core));
}

void TweenSystem::Advance(float scaledDt, float unscaledDt) {
    // Whole microseconds, with zero or negative steps giving 0: a dt of 0.25 becomes 250000.
    const auto micros = [](float dt) { return dt > 0 ? static_cast<int64_t>(std::llround(dt * 1e6)) : 0; };
    AdvanceMicros(micros(scaledDt), micros(unscaledDt));
}

void TweenSystem::AdvanceMicros(int64_t scaled, int64_t unscaled) {
    // Tweens made by callbacks during this pass are advanced from the next frame.
    const size_t n = _tweens.size();
    // SetPosition can run callbacks that call Add and reallocate the vector, so the loop goes by
    // index and holds its own shared_ptr.
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<detail::TweenCore> c = _tweens[i];
        if (!c->IsActive() || c->nested || c->paused) continue;
        if (!c->LinksAlive()) {
            c->killed = true;  // its target went: no end values, no callback
            continue;
        }
        c->elapsedMicros += c->unscaled ? unscaled : scaled;
        c->SetPosition(static_cast<float>(static_cast<double>(c->elapsedMicros) / 1e6));
    }
    // Erasing waits until the loop is over, so the indices above stay valid. A nested core leaves
    // the list still active, with registered cleared.
    std::erase_if(_tweens, [](const std::shared_ptr<detail::TweenCore>& c) {
        if (c->nested) c->registered = false;
        return !c->IsActive() || c->nested;
    });
}

template <class Pred>
int TweenSystem::KillWhere(Pred pred, bool complete) {
    // A completion callback may start or kill tweens: work on a copy.
    const auto snapshot = _tweens;
    int count = 0;
    for (const auto& c : snapshot) {
        // Tested again at each turn, because a callback from an earlier Kill may have ended this
        // one; it is then not counted.
        if (c->nested || !c->IsActive() || !pred(*c)) continue;
        Tween(c).Kill(complete);
        ++count;
    }
    return count;
}

int TweenSystem::Kill(TweenId id, bool complete) {
    return KillWhere([id](const detail::TweenCore& c) { return c.id == id; }, complete);
}

int TweenSystem::KillLinked(const Object* object, bool complete) {
    if (!object) return 0;
    return KillWhere(
        [object](const detail::TweenCore& c) {
            return std::any_of(c.links.begin(), c.links.end(),
                               [object](const Ref<Object>& l) { return l.Raw() == object; });
        },
        complete);
}

void TweenSystem::KillAll(bool complete) {
    KillWhere([](const detail::TweenCore&) { return true; }, complete);
}

bool TweenSystem::IsTweening(TweenId id) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [id](const auto& c) {
        // A tween whose linked object has gone counts as over at once, even before the next
        // advance marks it killed.
        return !c->nested && c->IsActive() && c->LinksAlive() && c->id == id;
    });
}

size_t TweenSystem::ActiveCount() const {
    return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& c) {
        return !c->nested && c->IsActive() && c->LinksAlive();
    }));
}

}  // namespace engine
