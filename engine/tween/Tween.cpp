/*
 * Plays tweens by position rather than by step: SetPosition turns an absolute time into a loop
 * number and a local time, and ApplyLocal sets the value or, for a sequence, plays the items on
 * its timeline. A sequence calls SetPosition on its children, so nesting repeats the same path.
 * The Tween and Sequence handles share one core and mostly read or change its fields. Callbacks
 * can kill the tween that is playing, so killed is tested again after calls that may run them.
 * Timing and items are to be set before the first loop begins.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/platform/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace detail {

float TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay + duration * static_cast<float>(std::max(loops, 1));
}

bool TweenCore::LinksAlive() const {
    for (const auto& l : links)
        if (!l) return false;
    return true;
}

void TweenCore::ApplyLoop(int loop, float local) {
    const bool backward = loopType == LoopType::Yoyo && (loop % 2) == 1;
    ApplyLocal(backward ? duration - local : local);
}

void TweenCore::SetPosition(float time) {
    if (killed) return;
    // Its own target went during this frame (destroyed at once by a callback).
    if (!TweenCore::LinksAlive()) {
        // The qualified call looks at this tween's own links only. A sequence is not stopped here
        // by a child's dead target; that child kills itself in its own SetPosition.
        killed = true;
        return;
    }
    const float u = time - delay;
    if (u < 0) {
        // A parent playing backwards took this tween back before its start.
        if (Started()) ResetPlayback();
        return;
    }
    const bool finite = loops >= 0;
    if (duration <= 0) {
        // Nothing to spread over time: the end state at once, and done.
        if (_loop < 0) _loop = 0;
        // A value tween of zero duration treats any local time as full progress. This branch also
        // completes a tween set to loop forever.
        ApplyLocal(0);
        if (killed) return;
        if (!completed) {
            // Set before the callback, so the tween is already inactive while the callback runs
            // and a Kill from it returns at once.
            completed = true;
            if (onComplete) {
                auto callback = onComplete;
                callback();
            }
        }
        return;
    }
    const int count = finite ? std::max(loops, 1) : INT_MAX;
    int loop;
    float local;
    if (finite && u >= duration * static_cast<float>(count)) {
        loop = count - 1;
        local = duration;
    } else {
        // With a duration of 1, u = 2.5 gives loop 2 and local 0.5; u = 2 gives loop 2 at local 0.
        const double q = std::floor(static_cast<double>(u) / duration);
        loop = q >= static_cast<double>(count - 1) ? count - 1 : static_cast<int>(q);
        local = std::clamp(u - static_cast<float>(loop) * duration, 0.0f, duration);
    }
    if (_loop < 0) _loop = 0;
    // Going back (a parent playing backwards) needs no boundary work; going
    // forward over many loops at once finishes only the last one skipped.
    if (loop < _loop) _loop = loop;
    // From loop 0 to loop 5, _loop becomes 4: loop 4 is finished below, then loop 5 is played.
    if (loop - _loop > 1) _loop = loop - 1;
    while (_loop < loop) {
        // Finishing the loop at its full duration lets a sequence reach its last items. Restart
        // then rewinds so they can run again; a yoyo stays put because the next pass begins where
        // this one ended.
        ApplyLoop(_loop, duration);
        if (killed) return;
        ++_loop;
        if (loopType == LoopType::Restart) RewindContent();
    }
    ApplyLoop(loop, local);
    if (killed) return;
    const bool atEnd = finite && loop == count - 1 && local >= duration;
    if (atEnd && !completed) {
        completed = true;
        if (onComplete) {
            auto callback = onComplete;  // the callback may replace itself
            callback();
        }
    } else if (!atEnd) {
        // Matters when a parent playing backwards moves the tween off its end: it can then
        // complete again on the next way forward.
        completed = false;
    }
}

void TweenCore::GotoEnd() {
    if (killed) return;
    if (loops >= 0) {
        SetPosition(FullDuration());
        return;
    }
    if (_loop < 0) _loop = 0;
    ApplyLocal(duration);
    if (killed || completed) return;
    completed = true;
    if (onComplete) {
        auto callback = onComplete;
        callback();
    }
}

void TweenCore::ResetPlayback() {
    if (Started()) RewindContent();
    _loop = -1;
    completed = false;
}

void SequenceCore::Insert(Item item) {
    // upper_bound places the item after those with an equal start, which keeps insertion order:
    // adding 1 to starts 0, 1, 2 puts it at index 2.
    auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
                               [](float s, const Item& i) { return s < i.start; });
    _items.insert(at, std::move(item));
}

void SequenceCore::Add(float start, std::shared_ptr<TweenCore> tween) {
    if (tween->loops < 0) {
        Log::Warning("A tween that loops forever cannot be part of a sequence: it plays once");
        // Must happen before FullDuration is read below, or the sequence's duration would become
        // infinite.
        tween->loops = 1;
    }
    start = std::max(start, 0.0f);
    const float end = start + tween->FullDuration();
    tween->nested = true;
    Item item;
    item.start = start;
    item.tween = std::move(tween);
    Insert(std::move(item));
    _lastStart = start;
    ExtendTo(end);
}

void SequenceCore::AddCallback(float start, std::function<void()> callback) {
    start = std::max(start, 0.0f);
    Item item;
    item.start = start;
    item.callback = std::move(callback);
    Insert(std::move(item));
    // _lastStart stays as it was, so a later Join still lines up with the last tween, not with
    // this callback.
    ExtendTo(start);
}

void SequenceCore::ExtendTo(float end) {
    duration = std::max(duration, end);
}

bool SequenceCore::LinksAlive() const {
    if (!TweenCore::LinksAlive()) return false;
    // One dead target in a child makes the whole sequence count as dead, nested sequences included
    // through the virtual call.
    for (const auto& i : _items)
        if (i.tween && !i.tween->LinksAlive()) return false;
    return true;
}

void SequenceCore::ApplyLocal(float local) {
    float t = local;
    // The ease bends the whole timeline: OutQuad at 1 of 2 seconds gives progress 0.75, so the
    // items are played at 1.5.
    if (ease != Ease::Linear && duration > 0) t = ApplyEase(ease, local / duration) * duration;
    if (t >= _position) {
        // At the end every tween in the sequence ends too, whatever the
        // rounding of the start times says.
        const bool atEnd = t >= duration;
        for (size_t i = 0; i < _items.size(); ++i) {
            Item& item = _items[i];
            if (item.start > t) break;
            if (!item.tween) {
                if (!item.fired) {
                    item.fired = true;
                    if (item.callback) {
                        auto callback = item.callback;
                        callback();
                    }
                }
            } else {
                TweenCore& c = *item.tween;
                const float lt = atEnd ? c.FullDuration() : t - item.start;
                // A finished child is left alone. Otherwise the first of two tweens on one target
                // would go on writing its end value before the second.
                if (!(c.completed && lt >= c.FullDuration())) c.SetPosition(lt);
            }
            if (killed) return;
        }
    } else {
        // Undoing runs from last to first, so where two tweens share a target, the earlier one
        // writes last and its value stands.
        for (size_t i = _items.size(); i-- > 0;) {
            Item& item = _items[i];
            if (!item.tween) {
                if (item.start > t) item.fired = false;
            } else if (item.tween->Started()) {
                if (item.start > t)
                    item.tween->ResetPlayback();
                else
                    item.tween->SetPosition(t - item.start);
            }
            if (killed) return;
        }
    }
    _position = t;
}

// Same last-to-first order as in ApplyLocal. With _position at 0, the next ApplyLocal goes forward
// through the items from the beginning.
void SequenceCore::RewindContent() {
    for (size_t i = _items.size(); i-- > 0;) {
        Item& item = _items[i];
        if (item.tween)
            item.tween->ResetPlayback();
        else
            item.fired = false;
    }
    _position = 0;
}

}  // namespace detail

bool Tween::IsActive() const {
    return _core && _core->IsActive() && _core->LinksAlive();
}
bool Tween::IsPlaying() const {
    return IsActive() && !_core->paused;
}
bool Tween::IsComplete() const {
    return _core && _core->completed;
}
bool Tween::IsPaused() const {
    return _core && _core->paused;
}
float Tween::Duration() const {
    return _core ? _core->duration : 0;
}
float Tween::FullDuration() const {
    return _core ? _core->FullDuration() : 0;
}
float Tween::Elapsed() const {
    return _core ? static_cast<float>(static_cast<double>(_core->elapsedMicros) / 1e6) : 0;
}
std::optional<TweenId> Tween::Id() const {
    return _core ? _core->id : std::nullopt;
}

Tween& Tween::SetEase(Ease ease) {
    if (_core) _core->ease = ease;
    return *this;
}
Tween& Tween::SetId(TweenId id) {
    if (_core) _core->id = id;
    return *this;
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (_core) _core->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (_core && !_core->Started()) _core->delay = std::max(seconds, 0.0f);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (_core && !_core->Started()) {
        // -5 becomes -1, and 0 becomes 1.
        _core->loops = loops < 0 ? -1 : std::max(loops, 1);
        _core->loopType = type;
    }
    return *this;
}
Tween& Tween::SetLink(Object* object) {
    if (_core && object) _core->links.emplace_back(object);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_core) _core->onComplete = std::move(callback);
    return *this;
}

namespace {
Tween& SetFromValue(Tween& t, const detail::TweenValue& v) {
    // A started tween is skipped without a warning. Cores that hold no value, such as sequences,
    // refuse From by default.
    if (auto& c = t.Core(); c && !c->Started() && !c->SetFrom(v))
        Log::Warning("Tween.From: the value is not of the tween's type; ignored");
    return t;
}
}  // namespace

Tween& Tween::From(float value) {
    return SetFromValue(*this, value);
}
Tween& Tween::From(Vec2 value) {
    return SetFromValue(*this, value);
}
Tween& Tween::From(Vec3 value) {
    return SetFromValue(*this, value);
}
Tween& Tween::From(Color value) {
    return SetFromValue(*this, value);
}

void Tween::Pause() {
    if (_core) _core->paused = true;
}
void Tween::Play() {
    if (_core) _core->paused = false;
}

void Tween::Kill(bool complete) {
    if (!_core || !_core->IsActive()) return;
    if (_core->nested) {
        Log::Warning("A tween inside a sequence stops with its sequence; kill the sequence instead");
        return;
    }
    // Keep the tween alive through its own completion callback.
    auto core = _core;
    // GotoEnd writes through to the target, so it is called only while the links live. It has to
    // come before killed is set, as it returns at once on a killed tween.
    if (complete && core->LinksAlive()) core->GotoEnd();
    core->killed = true;
}

detail::SequenceCore* Sequence::Seq() const {
    return dynamic_cast<detail::SequenceCore*>(_core.get());
}

bool Sequence::CanAdd(const char* what) const {
    auto* s = Seq();
    if (!s) return false;
    if (!s->Open()) {
        Log::Warning(std::string("Sequence.") + what + ": the sequence has started or ended; nothing added");
        return false;
    }
    return true;
}

namespace {
bool Addable(const Tween& t, const Tween& seq, const char* what) {
    const auto& c = t.Core();
    const char* why = nullptr;
    if (!c)
        why = "no tween";
    else if (c == seq.Core())
        why = "a sequence cannot hold itself";
    else if (c->nested)
        why = "the tween is already in a sequence";
    else if (c->Started() || !c->IsActive())
        why = "the tween has started or ended";
    if (why) Log::Warning(std::string("Sequence.") + what + ": " + why + "; nothing added");
    return why == nullptr;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    // Each addition moves End(): tweens of 1 and 2 seconds start at 0 and 1 and leave a duration
    // of 3.
    if (CanAdd("Append") && Addable(tween, *this, "Append")) Seq()->Add(Seq()->End(), tween.Core());
    return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
    if (CanAdd("Join") && Addable(tween, *this, "Join")) Seq()->Add(Seq()->LastStart(), tween.Core());
    return *this;
}
Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (CanAdd("Insert") && Addable(tween, *this, "Insert")) Seq()->Add(time, tween.Core());
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    // No item is stored; the next Append just starts later. A negative interval counts as 0.
    if (CanAdd("AppendInterval")) Seq()->ExtendTo(Seq()->End() + std::max(seconds, 0.0f));
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (CanAdd("AppendCallback")) Seq()->AddCallback(Seq()->End(), std::move(callback));
    return *this;
}
Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (CanAdd("InsertCallback")) Seq()->AddCallback(time, std::move(callback));
    return *this;
}

}  // namespace engine
