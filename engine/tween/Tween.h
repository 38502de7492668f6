#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;

namespace detail {
class TweenCore;
class SequenceCore;
}  // namespace detail

using TweenId = int64_t;

enum class LoopType : uint8_t {
    Restart,  // every loop starts again from the start value
    Yoyo,     // every second loop plays backwards
};

// A handle on a running tween (made by the functions of Tweens). Copies
// share the same tween; a handle outlives its tween harmlessly (its setters
// do nothing once the tween is gone, IsActive() turns false).
//
// A tween starts by itself: it is advanced once per frame, after the frame
// updates and routine resumes, by the scaled frame time (or the unscaled one
// with SetUnscaledTime). It takes its start value from its target the first
// time it is advanced past its delay (unless From gave one). It goes when it
// completes, when it is killed, or when its target (or any object it is
// linked to) is destroyed; then its completion callback does not run.
//
// Set a tween up in the frame it was made: delay, loops, ease and From have
// no effect once it has started.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    // Whether the handle was given a tween at all.
    bool IsValid() const { return _core != nullptr; }
    explicit operator bool() const { return IsValid(); }
    // Not complete and not killed (paused tweens are active).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsPaused() const;
    // One loop, without the delay.
    float Duration() const;
    // Delay plus every loop; infinite for infinite loops.
    float FullDuration() const;
    // Time advanced so far, the delay included.
    float Elapsed() const;
    std::optional<TweenId> Id() const;

    Tween& SetEase(Ease ease);
    Tween& SetId(TweenId id);
    // Advance by the unscaled frame time: the tween moves while the time scale is 0.
    Tween& SetUnscaledTime(bool unscaled = true);
    Tween& SetDelay(float seconds);
    // loops: how many times to play (-1: forever).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The tween also goes when `object` is destroyed.
    Tween& SetLink(Object* object);
    // Runs once when the tween reaches its end (not when it is killed).
    Tween& OnComplete(std::function<void()> callback);
    // A fixed start value instead of the target's value at start. Only a
    // value of the tween's own type is taken (a fade takes a float).
    Tween& From(float value);
    Tween& From(Vec2 value);
    Tween& From(Vec3 value);
    Tween& From(Color value);

    void Pause();
    void Play();
    // Stops the tween where it is; with `complete`, first jumps to its end
    // (the end values are set and the completion callback runs).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    const std::shared_ptr<detail::TweenCore>& Core() const { return _core; }

protected:
    std::shared_ptr<detail::TweenCore> _core;
};

// A timeline of tweens, intervals and callbacks, played as one tween
// (made by Tweens::MakeSequence). Items placed at the same time run in the
// order they were added. A tween put into a sequence is played by it only:
// it is no longer advanced, killed or completed on its own, and its own
// time setting is ignored (the sequence's is used).
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the start of the item appended or inserted last (together with it).
    Sequence& Join(const Tween& tween);
    // At `time` seconds from the sequence's start.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    Sequence& SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
    Sequence& SetId(TweenId id) { return Self(Tween::SetId(id)); }
    Sequence& SetUnscaledTime(bool unscaled = true) { return Self(Tween::SetUnscaledTime(unscaled)); }
    Sequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Self(Tween::SetLoops(loops, type));
    }
    Sequence& SetLink(Object* object) { return Self(Tween::SetLink(object)); }
    Sequence& OnComplete(std::function<void()> callback) {
        return Self(Tween::OnComplete(std::move(callback)));
    }

private:
    Sequence& Self(Tween&) { return *this; }
    detail::SequenceCore* Seq() const;
    bool CanAdd(const char* what) const;
};

}  // namespace engine
