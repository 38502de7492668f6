#pragma once
#include <algorithm>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

using RoutineId = uint64_t;
class RoutineScheduler;

namespace detail {
struct RoutineRoot;

// Shared by the promises of routines: the root state of the outermost routine
// that (directly or through awaited routines) runs this coroutine.
struct PromiseBase {
    RoutineRoot* root = nullptr;
};
}  // namespace detail

// One suspended coroutine waiting in a scheduler list. Every co_await makes
// its own record inside the coroutine frame, so nothing is allocated per wait
// and two routines waiting on the same duration both resume.
class WaitNode {
public:
    WaitNode() = default;
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;
    virtual ~WaitNode() { Unlink(); }
    // Polled waits: whether the routine may resume now.
    virtual bool Ready() const { return true; }
    // Polled waits: real microseconds until Ready() can turn true without
    // anything else happening (0: it must be asked every frame).
    virtual int64_t MicrosUntilReady() const { return 0; }
    void Unlink();
    bool Linked() const { return _list != nullptr; }

protected:
    template <class P>
    void Park(std::coroutine_handle<P> h, int listKind) {
        ParkImpl(h, h.promise().root, listKind);
    }

private:
    friend class WaitList;
    friend class RoutineScheduler;
    void ParkImpl(std::coroutine_handle<> h, detail::RoutineRoot* root, int listKind);
    WaitNode* _prev = nullptr;
    WaitNode* _next = nullptr;
    class WaitList* _list = nullptr;
    std::coroutine_handle<> _handle;
    detail::RoutineRoot* _root = nullptr;
};

// Intrusive doubly linked list of waits.
class WaitList {
public:
    WaitList();
    WaitList(const WaitList&) = delete;
    ~WaitList();
    void PushBack(WaitNode* n);
    WaitNode* Front() const { return _head._next == &_head ? nullptr : _head._next; }
    bool Empty() const { return _head._next == &_head; }
    // Moves every node of this list to the end of `other`.
    void SpliceInto(WaitList& other);
    size_t Size() const;
    template <class F>
    void ForEach(F&& f) const {
        for (const WaitNode* n = _head._next; n != &_head; n = n->_next) f(*n);
    }

private:
    friend class WaitNode;
    struct Sentinel : WaitNode {};
    Sentinel _head;
};

// A routine: a C++20 coroutine started lazily, run by the scheduler. Awaiting
// a routine from another runs it as a child; the parent resumes when it ends
// (an exception in the child passes to the parent).
class Routine {
public:
    struct promise_type : detail::PromiseBase {
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }
    bool Valid() const { return static_cast<bool>(_h); }
    bool Done() const { return !_h || _h.done(); }
    Handle GetHandle() const { return _h; }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !_h || _h.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        _h.promise().root = parent.promise().root;
        _h.promise().continuation = parent;
        return _h;
    }
    void await_resume() {
        if (_h && _h.promise().exception) std::rethrow_exception(_h.promise().exception);
    }

private:
    void Reset() {
        if (_h) _h.destroy();
        _h = {};
    }
    Handle _h;
};

// Cancels the fire-and-forget tasks that hold a copy of it.
class CancellationToken {
public:
    CancellationToken() : _flag(std::make_shared<bool>(false)) {}
    void Cancel() { *_flag = true; }
    bool IsCancelled() const { return *_flag; }

private:
    std::shared_ptr<bool> _flag;
};

// Fire-and-forget: runs a routine that no component owns. It stops at its
// next wait once the token is cancelled; an exception that escapes it is
// written to the engine's log.
struct Task {
    static RoutineId Run(Routine routine, CancellationToken token = {});
};

// ---- Awaiters. Each is a small immutable description; co_await makes the
// waiting record.
//
// g++ 12 destroys twice an aggregate temporary made inside a co_await
// operand when one of its members has a destructor (`co_await S{handle}`,
// and a lambda temporary whose captures own something). The awaiters that
// hold such members have constructors, so they are not aggregates; a lambda
// that owns its captures is named in a local before it is awaited.

namespace detail {
enum WaitListKind { kPolled = 0, kFixedStep = 1, kEndOfFrame = 2 };
int64_t CurrentFrame();
int64_t ScaledMicros();
int64_t UnscaledMicros();
int64_t SecondsToMicros(double s);
int64_t RealMicrosFor(int64_t scaledMicros);
}  // namespace detail

struct NextFrame {
    struct Awaiter : WaitNode {
        int64_t frame = 0;
        bool await_ready() const noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            frame = detail::CurrentFrame();
            Park(h, detail::kPolled);
        }
        void await_resume() const noexcept {}
        bool Ready() const override { return detail::CurrentFrame() > frame; }
    };
    Awaiter operator co_await() const noexcept { return Awaiter(); }
};

struct WaitFrames {
    int count = 1;
    struct Awaiter : WaitNode {
        int64_t until = 0;
        int count = 1;
        explicit Awaiter(int n) : count(n) {}
        bool await_ready() const noexcept { return count <= 0; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            until = detail::CurrentFrame() + count;
            Park(h, detail::kPolled);
        }
        void await_resume() const noexcept {}
        bool Ready() const override { return detail::CurrentFrame() >= until; }
    };
    Awaiter operator co_await() const noexcept { return Awaiter(count); }
};

struct EndOfFrame {
    struct Awaiter : WaitNode {
        bool await_ready() const noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            Park(h, detail::kEndOfFrame);
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return Awaiter(); }
};

struct NextFixedStep {
    struct Awaiter : WaitNode {
        bool await_ready() const noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            Park(h, detail::kFixedStep);
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return Awaiter(); }
};

// Seconds of scaled game time (stand still while the time scale is 0).
struct WaitSeconds {
    float seconds = 0;
    struct Awaiter : WaitNode {
        int64_t deadline = 0;
        float seconds = 0;
        explicit Awaiter(float s) : seconds(s) {}
        bool await_ready() const noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            deadline = detail::ScaledMicros() + detail::SecondsToMicros(seconds);
            Park(h, detail::kPolled);
        }
        void await_resume() const noexcept {}
        bool Ready() const override { return detail::ScaledMicros() >= deadline; }
        int64_t MicrosUntilReady() const override {
            return detail::RealMicrosFor(deadline - detail::ScaledMicros());
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter(seconds); }
};

// Seconds of unscaled time.
struct WaitRealSeconds {
    float seconds = 0;
    struct Awaiter : WaitNode {
        int64_t deadline = 0;
        float seconds = 0;
        explicit Awaiter(float s) : seconds(s) {}
        bool await_ready() const noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            deadline = detail::UnscaledMicros() + detail::SecondsToMicros(seconds);
            Park(h, detail::kPolled);
        }
        void await_resume() const noexcept {}
        bool Ready() const override { return detail::UnscaledMicros() >= deadline; }
        int64_t MicrosUntilReady() const override {
            return std::max<int64_t>(0, deadline - detail::UnscaledMicros());
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter(seconds); }
};

// Resumes once the condition holds (checked after the frame updates).
struct WaitUntil {
    template <class F>
    explicit WaitUntil(F&& f) : condition(std::forward<F>(f)) {}
    std::function<bool()> condition;
    struct Awaiter : WaitNode {
        const std::function<bool()>* condition = nullptr;
        explicit Awaiter(const std::function<bool()>* c) : condition(c) {}
        bool await_ready() const { return (*condition)(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            Park(h, detail::kPolled);
        }
        void await_resume() const noexcept {}
        bool Ready() const override { return (*condition)(); }
    };
    Awaiter operator co_await() const& { return Awaiter(&condition); }
};

// Resumes once the condition stops holding.
struct WaitWhile {
    template <class F>
    explicit WaitWhile(F&& f) : condition(std::forward<F>(f)) {}
    std::function<bool()> condition;
    struct Awaiter : WaitNode {
        const std::function<bool()>* condition = nullptr;
        explicit Awaiter(const std::function<bool()>* c) : condition(c) {}
        bool await_ready() const { return !(*condition)(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            Park(h, detail::kPolled);
        }
        void await_resume() const noexcept {}
        bool Ready() const override { return !(*condition)(); }
    };
    Awaiter operator co_await() const& { return Awaiter(&condition); }
};

}  // namespace engine
