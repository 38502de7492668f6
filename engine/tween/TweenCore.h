#pragma once
// The tween machinery behind the Tween and Sequence handles (engine/tween only).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

using TweenValue = std::variant<float, Vec2, Vec3, Color>;

// One tween's timing: delay, loops, direction, completion. Positions are
// times from the tween's own start, delay included.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0;  // one loop
    int loops = 1;       // -1: forever
    LoopType loopType = LoopType::Restart;
    float delay = 0;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    std::optional<TweenId> id;
    std::function<void()> onComplete;
    std::vector<Ref<Object>> links;  // the tween goes when any of these goes

    // State.
    int64_t elapsedMicros = 0;  // top-level tweens: time advanced so far (whole microseconds: no drift)
    bool registered = false;    // in the tween system's list
    bool nested = false;        // played by a sequence
    bool paused = false;
    bool killed = false;
    bool completed = false;

    bool Started() const { return _loop >= 0; }
    bool IsActive() const { return !killed && !completed; }
    float FullDuration() const;
    // Whether every linked object (and, for a sequence, every tween in it) is alive.
    virtual bool LinksAlive() const;
    // A fixed start value; false when the type is not the tween's.
    virtual bool SetFrom(const TweenValue&) { return false; }

    // Plays up to `time` (clamped to the full duration): crosses loop
    // boundaries, sets values, runs callbacks, and notes completion (running
    // onComplete) on reaching the end of a finite tween.
    void SetPosition(float time);
    // Jumps to the end (for a tween that loops forever: the end of a forward
    // loop) and runs onComplete if it has not run.
    void GotoEnd();
    // Back to before the start: values restored to the start values, no callbacks.
    void ResetPlayback();

protected:
    // Sets the state at `local` seconds into one pass (0..duration, already
    // turned for a backward pass).
    virtual void ApplyLocal(float local) = 0;
    // Restores the state at local time 0 without callbacks.
    virtual void RewindContent() = 0;

private:
    void ApplyLoop(int loop, float local);
    int _loop = -1;  // the loop last played, -1 before the start
};

// A tween of one value through a getter and a setter.
template <class T>
class Tweener final : public TweenCore {
public:
    Tweener(std::function<T()> get, std::function<void(T)> set, T end)
        : _get(std::move(get)), _set(std::move(set)), _end(end) {}

    bool SetFrom(const TweenValue& v) override {
        const T* p = std::get_if<T>(&v);
        if (!p) return false;
        _from = *p;
        return true;
    }

protected:
    void ApplyLocal(float local) override {
        if (!_captured) {
            _start = _from ? *_from : _get();
            _captured = true;
        }
        const float f = duration > 0 ? local / duration : 1.0f;
        _set(Mix(_start, _end, ApplyEase(ease, f)));
    }
    void RewindContent() override {
        if (_captured) _set(_start);
    }

private:
    static float Mix(float a, float b, float t) { return a + (b - a) * t; }
    static Vec2 Mix(Vec2 a, Vec2 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)}; }
    static Vec3 Mix(Vec3 a, Vec3 b, float t) {
        return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)};
    }
    static Color Mix(Color a, Color b, float t) {
        return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
    }

    std::function<T()> _get;
    std::function<void(T)> _set;
    T _end;
    T _start{};
    std::optional<T> _from;
    bool _captured = false;
};

// Nothing but time (a delayed call).
class IntervalCore final : public TweenCore {
protected:
    void ApplyLocal(float) override {}
    void RewindContent() override {}
};

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    struct Item {
        float start = 0;
        std::shared_ptr<TweenCore> tween;  // null: a callback
        std::function<void()> callback;
        bool fired = false;
    };

    // Whether items can still be added (not started, not gone).
    bool Open() const { return !Started() && IsActive(); }
    void Add(float start, std::shared_ptr<TweenCore> tween);
    void AddCallback(float start, std::function<void()> callback);
    void ExtendTo(float end);
    float LastStart() const { return _lastStart; }
    float End() const { return duration; }

    bool LinksAlive() const override;

protected:
    void ApplyLocal(float local) override;
    void RewindContent() override;

private:
    void Insert(Item item);
    std::vector<Item> _items;  // by start time, then insertion order
    float _lastStart = 0;
    float _position = 0;  // timeline time last applied
};

}  // namespace engine::detail
