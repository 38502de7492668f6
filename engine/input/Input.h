#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

class Engine;

enum class TouchPhase : uint8_t {
    Began,       // the finger touched down this frame
    Moved,       // it moved since the last frame
    Stationary,  // it rests
    Ended,       // it lifted this frame (its last frame in the list)
    Canceled,    // the platform took it away (its last frame in the list): the app went
                 // to the background or the window lost focus while it was down
};

// One finger in contact, as seen in the current frame. Positions are in
// reference-resolution pixels (1080 x 1920 by default): origin at the
// top-left corner, x right, y down, the same space as Camera screen points.
struct Touch {
    // 0 for the mouse on desktop; fingers of the touch screen take the lowest
    // id free at their touch-down (the mouse's id included while it is down).
    int fingerId = -1;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 deltaPosition{};  // movement since the last frame
    Vec2 startPosition{};  // where it touched down
    float deltaTime = 0;   // unscaled seconds since its last change
    int tapCount = 1;      // 2 for the second of two quick taps at one place, and so on
    bool claimedByUI = false;
};

// Keys by their SDL key codes (letters and digits are their lower-case ASCII).
enum class Key : int32_t {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Right = 0x4000004F,
    Left = 0x40000050,
    Down = 0x40000051,
    Up = 0x40000052,
    Home = 0x4000004A,
    End = 0x4000004D,
    AndroidBack = 0x4000010E,  // the system back key
};

// Touches, keys and text entry for the running engine. Platform events are
// gathered as they arrive and applied once per frame at the start of
// FramePhase::Events, so every reader of a frame sees the same touches.
// The UI's pointer router runs right after and claims the touches that land
// on the UI; gameplay reads UnclaimedTouches().
//
// The static functions act on the current engine's input (made on first
// use); without an engine they see nothing.
class Input {
public:
    // The input of an engine, hooked into its frame on first use.
    static Input* For(Engine* engine);
    static Input* Current();
    ~Input();

    // Touches of this frame, in the order they touched down.
    static int TouchCount();
    static const Touch* GetTouch(int index);
    static const Touch* FindTouch(int fingerId);
    static const std::vector<Touch>& Touches();
    // The touches of this frame that the UI did not take.
    static std::vector<Touch> UnclaimedTouches();
    // Marks a finger's touch as taken by the UI until it lifts.
    static void ClaimTouch(int fingerId);
    static bool IsTouchClaimed(int fingerId);

    // Keys.
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);  // went down this frame
    static bool GetKeyUp(Key key);    // went up this frame

    // Text typed this frame (UTF-8), while text entry is on.
    static const std::string& TextThisFrame();
    // The text an input method is composing (Hindi or Thai typed through an
    // IME), not yet committed; empty when there is none. Committed text
    // arrives through TextThisFrame and clears it.
    static const std::string& CompositionText();
    static void StartTextInput();
    static void StopTextInput();
    static bool IsTextInputActive();

    // Headless and tests: a touch event as the platform would send it, in
    // reference-resolution pixels; applied at the start of the next frame.
    // Ended and Canceled take the finger away; Began for a finger already
    // down is ignored; Moved and Stationary for a finger not down are too.
    static void InjectTouch(int fingerId, TouchPhase phase, float x, float y);
    static void InjectKey(Key key, bool down);
    // The key of an SDL key name ("Escape", "AC Back", "A"); Key::Unknown for none.
    static Key KeyFromName(const std::string& name);
    static void InjectText(std::string_view utf8);
    // An input method's composition, as SDL_TEXTEDITING would report it.
    static void InjectComposition(std::string_view utf8);

    // The gap in unscaled seconds and the distance in reference pixels within
    // which a new touch counts as one more tap of the last one.
    static constexpr float kMultiTapSeconds = 0.4f;
    static constexpr float kMultiTapDistance = 60.0f;

    // Called by the engine's event hook: the SDL events below, turned into
    // touches (other events are left alone).
    void HandleEvent(const SDL_Event& event);
    // A finger of the touch screen (SDL's finger id; its position as fractions
    // of the screen): Began, Moved or Ended.
    void HandleFinger(int64_t platformFinger, TouchPhase phase, float fractionX, float fractionY);
    // The left mouse button as one finger (reference pixels): Began, Moved
    // (only while the button is down) or Ended.
    void HandleMouse(TouchPhase phase, float x, float y);
    // Every finger in contact (and the mouse button held) ends as Canceled at
    // the next frame; later moves and lifts of those fingers are ignored.
    void CancelAllTouches();
    // Applies what arrived since the last frame.
    void BeginFrame();
    // Whether anything arrived since the last frame.
    bool HasPending() const { return !_pending.empty(); }

private:
    friend class Engine;
    Input() = default;
    struct Pending {
        enum Kind { TouchEvent, KeyEvent, TextEvent } kind = TouchEvent;
        int finger = 0;
        TouchPhase phase = TouchPhase::Began;
        Vec2 position{};
        int32_t key = 0;
        bool down = false;
        std::string text;
        static Pending Touch(int finger, TouchPhase phase, Vec2 position) {
            Pending p;
            p.kind = TouchEvent;
            p.finger = finger, p.phase = phase, p.position = position;
            return p;
        }
        static Pending KeyChange(int32_t key, bool down) {
            Pending p;
            p.kind = KeyEvent;
            p.key = key, p.down = down;
            return p;
        }
        static Pending Text(std::string text) {
            Pending p;
            p.kind = TextEvent;
            p.text = std::move(text);
            return p;
        }
    };
    void Queue(Pending p) { _pending.push_back(std::move(p)); }
    int FingerFor(int64_t platformFinger, bool create);
    void ReleaseFinger(int64_t platformFinger);
    bool FingerIdUsed(int id) const;
    int LowestFreeFingerId() const;

    std::vector<Pending> _pending;
    // The frame's scratch (kept: no allocation once warm).
    std::vector<Pending> _later;
    std::vector<int> _settled;
    std::vector<Touch> _touches;
    std::vector<int> _claimed;  // fingers taken by the UI until they lift
    std::vector<int32_t> _keysDown, _keysPressed, _keysReleased;
    std::string _text;
    std::string _composition;
    bool _textInput = false;
    // Platform finger ids (SDL_FingerID) and the small ids given to them.
    std::vector<std::pair<int64_t, int>> _fingerMap;
    bool _mouseDown = false;
    int _mouseFinger = 0;  // the id of the mouse's touch while it is down
    // The last tap, for tap counts.
    Vec2 _lastTapPosition{};
    double _lastTapTime = -1;
    int _lastTapCount = 0;
};

}  // namespace engine
