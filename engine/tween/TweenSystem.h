#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Engine;

// The running tweens of an engine, made on first use and kept by the
// engine's FramePhase::AfterUpdate hook (after the frame updates and the
// routine resumes), which advances them once per frame. Main thread only.
class TweenSystem {
public:
    // The system of `engine`, made on first use; null without an engine.
    static TweenSystem* For(Engine* engine);
    static TweenSystem* Current();
    ~TweenSystem();

    // Starts playing a new tween (the Tweens functions call it).
    Tween Add(std::shared_ptr<detail::TweenCore> core);
    // Advances every playing tween by its time step (normally the frame hook).
    void Advance(float scaledDt, float unscaledDt);
    // The same in whole microseconds (the frame hook passes the clock's own steps).
    void AdvanceMicros(int64_t scaledMicros, int64_t unscaledMicros);

    // Kill or complete the tweens with an id / linked to an object (tweens
    // inside sequences are left to their sequences). Return how many.
    int Kill(TweenId id, bool complete = false);
    int Complete(TweenId id) { return Kill(id, true); }
    int KillLinked(const Object* object, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(TweenId id) const;
    // Top-level tweens still active (sequences count once).
    size_t ActiveCount() const;

private:
    friend class Engine;
    TweenSystem() = default;
    template <class Pred>
    int KillWhere(Pred pred, bool complete);
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
};

}  // namespace engine
