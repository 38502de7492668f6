/*
 * Edits a line or block of text and mirrors it into a Label. While the field is focused, OnUpdate
 * takes the frame's typed text, composition and keys in turn; changes to the text go through
 * SetText, which redraws with Show and then raises onValueChanged. ActivateInputField and
 * DeactivateInputField bracket an edit: they switch text input on and off, and the latter raises
 * onEndEdit. Show alone builds the visible string, so mask, composition and caret never enter
 * _text.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"

namespace engine {

const EnumInfo& EnumInfoOf(InputContentType) {
    static constexpr EnumEntry names[] = {{"Standard", 0},     {"IntegerNumber", 1}, {"DecimalNumber", 2},
                                          {"Alphanumeric", 3}, {"Email", 4},         {"Password", 5}};
    static constexpr EnumInfo info{names};
    return info;
}

namespace {
// Counts characters, not bytes, as each call of utf8::Next moves pos past one whole character.
size_t CountCodepoints(std::string_view s) {
    size_t n = 0, pos = 0;
    while (pos < s.size()) {
        utf8::Next(s, pos);
        ++n;
    }
    return n;
}
}  // namespace

void InputField::SetText(std::string text) {
    // Equal text stops here, so a handler that sets the same text again does not loop.
    if (text == _text) return;
    _text = std::move(text);
    // The label is brought up to date before the handlers run.
    Show();
    onValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = std::move(text);
    Show();
}

bool InputField::Accepts(char32_t c) const {
    // Control characters are refused for every content type; a newline passes in a multi-line
    // field, but must still satisfy the type below.
    if (c < 0x20 && !(multiLine && c == '\n')) return false;
    switch (contentType) {
        case InputContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || (c == '-' && _text.empty());
        case InputContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && _text.empty()) ||
                   (c == '.' && _text.find('.') == std::string::npos);
        case InputContentType::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        case InputContentType::Email:
            return c > ' ' && c < 0x7F;
        default:
            return true;
    }
}

// Works on a copy and calls SetText once, so a burst of input raises at most one event. Refused
// characters are skipped while the rest go on: "12a3" in an integer field adds 123. Reaching the
// limit ends the loop, so with a limit of 4, "cdef" after "ab" gives "abcd".
void InputField::Append(const std::string& utf8) {
    std::string next = _text;
    size_t count = CountCodepoints(next);
    size_t pos = 0;
    while (pos < utf8.size()) {
        const size_t start = pos;
        const char32_t c = utf8::Next(utf8, pos);
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        if (!Accepts(c)) continue;
        next.append(utf8, start, pos - start);
        ++count;
    }
    SetText(std::move(next));
}

void InputField::ActivateInputField() {
    if (_focused || !IsInteractable()) return;
    _focused = true;
    _caretOn = true;
    _caretTime = 0;
    // OnUpdate ignores a different selection during this frame, so a change of selection in the
    // frame of activation does not end the edit at once.
    _activatedFrame = static_cast<int>(Time::FrameCount());
    if (UISystem* ui = UISystem::Current(); ui && GetNode()) ui->SetSelected(GetNode());
    Input::StartTextInput();
    Show();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared first, so a second call returns at once, and the event comes last, so a handler
    // finds the edit closed and may start a new one.
    _focused = false;
    _composition.clear();
    Input::StopTextInput();
    Show();
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEvent&) {
    ActivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    // A field disabled during an edit still stops text input and raises onEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnUpdate(float dt) {
    Selectable::OnUpdate(dt);
    if (!_focused) return;
    UISystem* ui = UISystem::Current();
    if (ui && ui->Selected() != GetNode() && static_cast<int>(Time::FrameCount()) != _activatedFrame) {
        DeactivateInputField();
        return;
    }
    // Comes before the keys, so text typed in the same frame as Return is part of what onEndEdit
    // receives.
    if (const std::string& typed = Input::TextThisFrame(); !typed.empty()) Append(typed);
    // What an input method is composing shows after the text until it is committed.
    if (Input::CompositionText() != _composition) {
        _composition = Input::CompositionText();
        Show();
    }
    if (Input::GetKeyDown(Key::Backspace) && !_text.empty()) {
        std::string next = _text;
        // Steps back over UTF-8 continuation bytes (10xxxxxx) to the last character's first byte.
        // For "aé", bytes 61 C3 A9, end goes from 3 to 2 and the erase starts at 1, leaving "a".
        size_t end = next.size();
        while (end > 0 && (static_cast<unsigned char>(next[end - 1]) & 0xC0) == 0x80) --end;
        next.erase(end > 0 ? end - 1 : 0);
        SetText(std::move(next));
    }
    if (Input::GetKeyDown(Key::Return)) {
        if (multiLine)
            Append("\n");
        else {
            DeactivateInputField();
            return;
        }
    }
    // Leaving this way keeps the text as typed; nothing is restored.
    if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::AndroidBack)) {
        DeactivateInputField();
        return;
    }
    // Unscaled time keeps the blink independent of the game's time scale.
    _caretTime += Time::UnscaledDeltaTime();
    if (_caretTime >= 0.5f) {
        _caretTime = 0;
        _caretOn = !_caretOn;
        Show();
    }
    WakeWithin(0.5 - _caretTime);  // the caret's next blink
}

// A password shows one star per character and hides the composition. The caret is an ordinary "|"
// at the end, and rich text is turned off so that typed markup is shown as it is. The placeholder
// also hides while an empty field is focused.
void InputField::Show() {
    if (Label* l = textComponent.Get()) {
        std::string shown;
        if (contentType == InputContentType::Password)
            shown.assign(CountCodepoints(_text), '*');
        else
            shown = _text;
        if (_focused && contentType != InputContentType::Password) shown += _composition;
        if (_focused && _caretOn) shown += "|";
        l->richText = false;
        l->SetText(std::move(shown));
    }
    if (Label* p = placeholder.Get()) p->SetEnabled(_text.empty() && !_focused);
}

void InputField::Describe(FieldVisitor& v) {
    Selectable::Describe(v);
    v.Field("textComponent", textComponent);
    v.Field("placeholder", placeholder);
    v.Field("contentType", contentType);
    v.Field("multiLine", multiLine);
    v.Field("characterLimit", characterLimit);
    v.Field("text", _text);
}

}  // namespace engine
