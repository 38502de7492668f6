/*
 * Turns SDL events and injected input into touch, key and text state that holds still for a whole
 * frame. HandleEvent, CancelAllTouches and most Inject calls only queue Pending entries;
 * BeginFrame applies them in order, and the static readers then look at the result in the current
 * Input. Mouse and fingers share one range of small ids, so the rest of the code sees a pressed
 * mouse as one more touch. Composition text skips the queue and changes at once. Without a current
 * engine the readers return empty results and the injectors do nothing.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

// Key values are cast straight to and from SDL key codes, here and in KeyFromName, so a mismatch
// has to stop the build.
static_assert(static_cast<int32_t>(Key::Left) == SDLK_LEFT);
static_assert(static_cast<int32_t>(Key::Right) == SDLK_RIGHT);
static_assert(static_cast<int32_t>(Key::Up) == SDLK_UP);
static_assert(static_cast<int32_t>(Key::Down) == SDLK_DOWN);
static_assert(static_cast<int32_t>(Key::Home) == SDLK_HOME);
static_assert(static_cast<int32_t>(Key::End) == SDLK_END);
static_assert(static_cast<int32_t>(Key::AndroidBack) == SDLK_AC_BACK);
static_assert(static_cast<int32_t>(Key::Escape) == SDLK_ESCAPE);
static_assert(static_cast<int32_t>(Key::Backspace) == SDLK_BACKSPACE);
static_assert(static_cast<int32_t>(Key::Return) == SDLK_RETURN);

namespace {

Vec2 ReferenceSize() {
    if (Engine* e = Engine::Current())
        return {static_cast<float>(e->Config().referenceWidth),
                static_cast<float>(e->Config().referenceHeight)};
    // Without an engine, finger fractions are scaled to this size.
    return {1080.0f, 1920.0f};
}

const std::vector<Touch>& NoTouches() {
    static const std::vector<Touch> none;
    return none;
}

}  // namespace

Input* Input::For(Engine* engine) {
    return engine ? &engine->GetInput() : nullptr;
}

Input* Input::Current() {
    return For(Engine::Current());
}

Input::~Input() = default;

bool Input::FingerIdUsed(int id) const {
    if (_mouseDown && _mouseFinger == id) return true;
    for (const auto& [p, other] : _fingerMap)
        if (other == id) return true;
    return false;
}

// Ids are reused from the bottom: with 0 and 2 taken, the next finger gets 1.
int Input::LowestFreeFingerId() const {
    int id = 0;
    while (FingerIdUsed(id)) ++id;
    return id;
}

// Maps a platform finger to its small id. An unknown finger gets a new id when `create` is true,
// and -1 otherwise.
int Input::FingerFor(int64_t platformFinger, bool create) {
    for (auto& [p, id] : _fingerMap)
        if (p == platformFinger) return id;
    if (!create) return -1;
    const int id = LowestFreeFingerId();
    _fingerMap.emplace_back(platformFinger, id);
    return id;
}

void Input::ReleaseFinger(int64_t platformFinger) {
    std::erase_if(_fingerMap, [platformFinger](auto& e) { return e.first == platformFinger; });
}

void Input::HandleMouse(TouchPhase phase, float x, float y) {
    switch (phase) {
        case TouchPhase::Began:
            if (_mouseDown) return;
            // Pick the id before setting _mouseDown. With the flag already set, the id left from
            // the previous press would count as taken.
            _mouseFinger = LowestFreeFingerId();
            _mouseDown = true;
            break;
        case TouchPhase::Moved:
            if (!_mouseDown) return;
            break;
        case TouchPhase::Ended:
            if (!_mouseDown) return;
            // _mouseFinger keeps its value, since the Ended event queued below still needs it.
            _mouseDown = false;
            break;
        default:
            return;
    }
    Queue(Pending::Touch(_mouseFinger, phase, {x, y}));
}

// SDL gives finger positions as fractions of the window, so they are scaled to the reference size:
// (0.5, 0.25) on 1080 by 1920 becomes (540, 480). Mouse positions are passed on as they come.
void Input::HandleFinger(int64_t platformFinger, TouchPhase phase, float fractionX, float fractionY) {
    const Vec2 ref = ReferenceSize();
    const Vec2 p{fractionX * ref.x, fractionY * ref.y};
    if (phase == TouchPhase::Began) {
        // A second down of a finger already down is left out (Input ignores it too).
        Queue(Pending::Touch(FingerFor(platformFinger, true), TouchPhase::Began, p));
        return;
    }
    const int id = FingerFor(platformFinger, false);
    if (id < 0) return;  // a finger never seen down (or cancelled since)
    if (phase == TouchPhase::Moved) {
        Queue(Pending::Touch(id, TouchPhase::Moved, p));
    } else if (phase == TouchPhase::Ended) {
        Queue(Pending::Touch(id, TouchPhase::Ended, p));
        // The id is free from here on, even though its Ended event is still queued. A new finger
        // may take it in the same frame; BeginFrame then holds the new Began back until the old
        // touch is gone.
        ReleaseFinger(platformFinger);
    }
}

void Input::HandleEvent(const SDL_Event& ev) {
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events made from touches are the touches themselves.
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
            HandleMouse(ev.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                        static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            HandleMouse(TouchPhase::Moved, static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(static_cast<int64_t>(ev.tfinger.fingerId),
                         ev.type == SDL_FINGERDOWN     ? TouchPhase::Began
                         : ev.type == SDL_FINGERMOTION ? TouchPhase::Moved
                                                       : TouchPhase::Ended,
                         ev.tfinger.x, ev.tfinger.y);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            CancelAllTouches();
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAllTouches();
            break;
        case SDL_KEYDOWN:
            // Repeats are dropped so that holding a key reports one press, not a stream of them.
            if (ev.key.repeat) break;
            Queue(Pending::KeyChange(ev.key.keysym.sym, true));
            break;
        case SDL_KEYUP:
            Queue(Pending::KeyChange(ev.key.keysym.sym, false));
            break;
        case SDL_TEXTINPUT:
            // Committed text replaces the composition, so the composition is cleared even when the
            // text itself is not wanted.
            if (_textInput) Queue(Pending::Text(ev.text.text));
            _composition.clear();
            break;
        case SDL_TEXTEDITING:
            if (_textInput) _composition = ev.edit.text;
            break;
        default:
            break;
    }
}

// Queues a Canceled event for each finger that would still be down once the pending events are
// applied. A finger whose Ended is already queued is left out, as it finishes by itself.
void Input::CancelAllTouches() {
    // Fingers down, and fingers whose touch-down is still waiting for its frame.
    std::vector<int> fingers;
    for (const Touch& t : _touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) fingers.push_back(t.fingerId);
    for (const Pending& p : _pending)
        if (p.kind == Pending::TouchEvent) {
            if (p.phase == TouchPhase::Began) {
                if (std::find(fingers.begin(), fingers.end(), p.finger) == fingers.end())
                    fingers.push_back(p.finger);
            } else if (p.phase == TouchPhase::Ended || p.phase == TouchPhase::Canceled) {
                std::erase(fingers, p.finger);
            }
        }
    for (int f : fingers) {
        const Touch* t = nullptr;
        for (const Touch& x : _touches)
            if (x.fingerId == f) t = &x;
        // A finger found only in the queue has no touch yet. The fallback position does no harm,
        // because BeginFrame ignores the position of a Canceled event.
        Queue(Pending::Touch(f, TouchPhase::Canceled, t ? t->position : Vec2{}));
    }
    // With the map empty and the mouse up, later moves and lifts of the cancelled fingers are
    // ignored until they go down again.
    _fingerMap.clear();
    _mouseDown = false;
}

// Moves the input state on by one frame: drops finished touches, resets what lasts a single frame,
// then applies the queue. The order matters, since a Began is ignored while an older touch with
// the same id is still listed.
void Input::BeginFrame() {
    // A finger down, a key held or news to apply: the next frames must come at once.
    if (!_pending.empty() || !_touches.empty() || !_keysDown.empty()) KeepAwake();
    // Touches that ended last frame go; the others rest until an event moves them.
    for (const Touch& t : _touches)
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) std::erase(_claimed, t.fingerId);
    std::erase_if(_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    const float dt = Time::UnscaledDeltaTime();
    for (Touch& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        // Adds up unscaled time while the finger rests; a move sets it back to zero.
        t.deltaTime += dt;
    }
    _keysPressed.clear();
    _keysReleased.clear();
    _text.clear();

    const double now = Time::UnscaledTimeSinceStart();
    // A finger that touched down or lifted this frame keeps its later events
    // for the next frame, so every phase is seen for one frame.
    std::vector<int>& settled = _settled;
    // Borrowed members, so that their storage is reused from frame to frame.
    std::vector<Pending>& later = _later;
    settled.clear();
    later.clear();
    for (Pending& p : _pending) {
        if (p.kind == Pending::KeyEvent) {
            if (p.down) {
                // _keysDown holds a key once. A key pressed and released within one frame leaves
                // this list again but is in both _keysPressed and _keysReleased, so GetKeyDown and
                // GetKeyUp are true while GetKey is false.
                if (std::find(_keysDown.begin(), _keysDown.end(), p.key) == _keysDown.end())
                    _keysDown.push_back(p.key);
                _keysPressed.push_back(p.key);
            } else {
                std::erase(_keysDown, p.key);
                _keysReleased.push_back(p.key);
            }
            continue;
        }
        if (p.kind == Pending::TextEvent) {
            _text += p.text;
            _composition.clear();
            continue;
        }
        // Once a finger is settled, its remaining events are put off together and keep their
        // order. A Began, Ended, Began of one id that arrive at once are spread over three frames.
        if (std::find(settled.begin(), settled.end(), p.finger) != settled.end()) {
            later.push_back(std::move(p));
            continue;
        }
        auto it = std::find_if(_touches.begin(), _touches.end(),
                               [&](const Touch& t) { return t.fingerId == p.finger; });
        switch (p.phase) {
            case TouchPhase::Began: {
                // A second Began for a finger already down changes nothing.
                if (it != _touches.end()) break;
                Touch t;
                t.fingerId = p.finger;
                t.phase = TouchPhase::Began;
                t.position = t.startPosition = p.position;
                // Continues a tap series when this touch starts soon enough after the last lift
                // and close enough to where it happened: after a tap with count 2, this one gets
                // 3. A negative _lastTapTime means there is no earlier tap.
                const Vec2 d = p.position - _lastTapPosition;
                if (_lastTapTime >= 0 && now - _lastTapTime <= kMultiTapSeconds &&
                    d.Length() <= kMultiTapDistance)
                    t.tapCount = _lastTapCount + 1;
                _touches.push_back(t);
                settled.push_back(p.finger);
                break;
            }
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (it == _touches.end()) break;
                // A move to the same position leaves the touch Stationary. Several moves in one
                // frame add up: x going from 10 to 15 to 18 gives a delta of 8.
                if (p.phase == TouchPhase::Moved && !(p.position == it->position)) {
                    it->deltaPosition = it->deltaPosition + (p.position - it->position);
                    it->position = p.position;
                    it->phase = TouchPhase::Moved;
                    it->deltaTime = 0;
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (it == _touches.end()) break;
                // A cancelled touch stays where it was last seen.
                if (p.phase == TouchPhase::Ended) {
                    it->deltaPosition = it->deltaPosition + (p.position - it->position);
                    it->position = p.position;
                }
                it->phase = p.phase;
                // Only a real lift is remembered for multi-taps; a cancelled touch leaves the last
                // tap as it was.
                if (p.phase == TouchPhase::Ended) {
                    _lastTapTime = now;
                    _lastTapPosition = p.position;
                    _lastTapCount = it->tapCount;
                }
                settled.push_back(p.finger);
                break;
        }
    }
    // The events put off become the queue for the next frame. The handled ones end up in _later,
    // which is cleared before its next use.
    _pending.swap(later);  // both keep their capacity
    // Copies the claims onto the touches by id, so a claim made before the touch appeared counts
    // too.
    for (Touch& t : _touches)
        t.claimedByUI = std::find(_claimed.begin(), _claimed.end(), t.fingerId) != _claimed.end();
}

int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}

// Points into the live list, which BeginFrame changes, so don't keep the pointer past the current
// frame. An index out of range gives null.
const Touch* Input::GetTouch(int index) {
    const auto& t = Touches();
    return index >= 0 && index < static_cast<int>(t.size()) ? &t[static_cast<size_t>(index)] : nullptr;
}

const Touch* Input::FindTouch(int fingerId) {
    for (const Touch& t : Touches())
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const std::vector<Touch>& Input::Touches() {
    Input* in = Current();
    return in ? in->_touches : NoTouches();
}

// Returns copies, so claims made while going through the result don't change it.
std::vector<Touch> Input::UnclaimedTouches() {
    std::vector<Touch> out;
    for (const Touch& t : Touches())
        if (!t.claimedByUI) out.push_back(t);
    return out;
}

// Records the id for coming frames and also sets the flag on the touch, so that readers later in
// this frame see the claim.
void Input::ClaimTouch(int fingerId) {
    Input* in = Current();
    if (!in) return;
    if (std::find(in->_claimed.begin(), in->_claimed.end(), fingerId) == in->_claimed.end())
        in->_claimed.push_back(fingerId);
    for (Touch& t : in->_touches)
        if (t.fingerId == fingerId) t.claimedByUI = true;
}

bool Input::IsTouchClaimed(int fingerId) {
    Input* in = Current();
    return in && std::find(in->_claimed.begin(), in->_claimed.end(), fingerId) != in->_claimed.end();
}

bool Input::GetKey(Key key) {
    Input* in = Current();
    return in && std::find(in->_keysDown.begin(), in->_keysDown.end(), static_cast<int32_t>(key)) !=
                     in->_keysDown.end();
}

bool Input::GetKeyDown(Key key) {
    Input* in = Current();
    return in && std::find(in->_keysPressed.begin(), in->_keysPressed.end(), static_cast<int32_t>(key)) !=
                     in->_keysPressed.end();
}

bool Input::GetKeyUp(Key key) {
    Input* in = Current();
    return in && std::find(in->_keysReleased.begin(), in->_keysReleased.end(), static_cast<int32_t>(key)) !=
                     in->_keysReleased.end();
}

const std::string& Input::TextThisFrame() {
    static const std::string none;
    Input* in = Current();
    return in ? in->_text : none;
}

void Input::StartTextInput() {
    Input* in = Current();
    if (!in || in->_textInput) return;
    in->_textInput = true;
    // The flag is set even without SDL video, so injected text works there as well.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

const std::string& Input::CompositionText() {
    static const std::string none;
    Input* in = Current();
    return in ? in->_composition : none;
}

// Takes effect at once instead of at the next BeginFrame, and is ignored while text input is off.
void Input::InjectComposition(std::string_view utf8) {
    Input* in = Current();
    if (in && in->_textInput) in->_composition = std::string(utf8);
}

void Input::StopTextInput() {
    Input* in = Current();
    if (!in || !in->_textInput) return;
    in->_textInput = false;
    in->_composition.clear();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

bool Input::IsTextInputActive() {
    Input* in = Current();
    return in && in->_textInput;
}

// The id is used as given and does not go through the finger map, so the caller chooses it and has
// to send the matching Ended.
void Input::InjectTouch(int fingerId, TouchPhase phase, float x, float y) {
    if (Input* in = Current()) in->Queue(Pending::Touch(fingerId, phase, {x, y}));
}

// A name SDL does not know gives the value of SDLK_UNKNOWN.
Key Input::KeyFromName(const std::string& name) {
    return static_cast<Key>(SDL_GetKeyFromName(name.c_str()));
}

void Input::InjectKey(Key key, bool down) {
    if (Input* in = Current()) in->Queue(Pending::KeyChange(static_cast<int32_t>(key), down));
}

// Dropped while text input is off, just like typed text.
void Input::InjectText(std::string_view utf8) {
    Input* in = Current();
    if (in && in->_textInput) in->Queue(Pending::Text(std::string(utf8)));
}

}  // namespace engine
