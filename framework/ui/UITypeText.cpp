/*
 * Types a text into a label one code point at a time. SetText stops the previous typing and sound,
 * then starts the routine, which gathers output in _currentText and waits after each typed
 * character. Tags and bracket codes are added without a wait. Normal completion and skipping both
 * end in Finish, while disabling and Reset stop without running the completion.
 */
#include "framework/ui/UITypeText.h"

#include <charconv>
#include <utility>

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/Utf8.h"
#include "framework/ui/TypingSound.h"

namespace Orlenta {

namespace {
// The text as code points, so that typing never splits a character.
std::u32string Decode(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    // Next moves pos past the character it reads, so the loop has no step of its own.
    for (size_t pos = 0; pos < text.size();) out.push_back(engine::utf8::Next(text, pos));
    return out;
}

void AppendRange(std::string& out, const std::u32string& text, size_t from, size_t count) {
    for (size_t i = from; i < from + count && i < text.size(); ++i) engine::utf8::Append(out, text[i]);
}

// Whether `text` holds the ASCII string `s` at `at`.
bool HasAt(const std::u32string& text, size_t at, std::string_view s) {
    // Keeps the indexing below within the text when the match would run past its end.
    if (at + s.size() > text.size()) return false;
    for (size_t k = 0; k < s.size(); ++k)
        if (text[at + k] != static_cast<char32_t>(static_cast<unsigned char>(s[k]))) return false;
    return true;
}
}  // namespace

void UITypeText::OnCreate() {
    _text = engine::Ref<engine::Label>(GetNode()->GetComponent<engine::Label>());
}

void UITypeText::Show(const std::string& text) {
    if (engine::Label* label = _text.Get()) label->SetText(text);
}

void UITypeText::StopTyping() {
    if (_typeTextCo != 0) StopRoutine(_typeTextCo);
    _typeTextCo = 0;
}

void UITypeText::StopSound() {
    if (_soundEffect != 0) TypingSound::Stop(_soundEffect);
    _soundEffect = 0;
}

void UITypeText::SetText(const std::string& text, float speed) {
    if (speed <= 0) speed = _defaultSpeed;
    _finalText = text;
    // Stored before the routine starts, because TypeText takes its speed from this field.
    _defaultSpeed = speed;
    Show("");
    StopTyping();
    // A typing that is replaced takes its looping sound with it.
    StopSound();
    // Must be set before StartRoutine: an empty text has no wait, so it reaches Finish inside that
    // call, and Finish stops the sound held here.
    _soundEffect = TypingSound::Play();
    IsTyping = true;
    const engine::RoutineId id = StartRoutine(TypeText(text));
    // A routine that ended before its first wait has already cleared the id.
    if (IsTyping) _typeTextCo = id;
}

engine::Routine UITypeText::TypeText(std::string text) {
    IsTyping = true;
    _currentText.clear();
    const float speed = _defaultSpeed;
    bool tagOpened = false;
    std::string tagType;
    const std::u32string chars = Decode(text);
    const size_t length = chars.size();

    for (size_t i = 0; i < length;) {
        const char32_t c = chars[i];
        // An eight-character bracket code appears whole.
        if (c == U'[' && i + 7 < length && chars[i + 7] == U']') {
            // Matches by position alone: in "[abcdef]" the brackets are at i and i + 7, and the
            // six characters between are not checked.
            AppendRange(_currentText, chars, i, 8);
            i += 8;
            continue;
        }
        bool opened = false;
        if (c == U'<') {
            for (const std::string& name : _uguiSymbols) {
                const std::string tag = "<" + name + ">";
                // The bound makes sure the closing '>' exists: for "<b>" at 0 it sits at index 2,
                // so length must be at least 3.
                if (i + name.size() + 1 < length && HasAt(chars, i, tag)) {
                    _currentText += tag;
                    tagOpened = true;
                    tagType = name;
                    i += tag.size();
                    opened = true;
                    break;
                }
            }
        }
        if (!opened && i < length && chars[i] == U'<' && i + 16 < length && HasAt(chars, i, "<color=#") &&
            chars[i + 16] == U'>') {
            // The closing '>' is typed as a character of its own.
            AppendRange(_currentText, chars, i, 16);
            // "<color=#" is 8 characters and the digits 8 more, which puts '>' at i + 16. The tag
            // counts as open already, so the step that types '>' shows it with "</color>" behind
            // it.
            tagOpened = true;
            tagType = "color";
            i += 16;
            opened = true;
        }
        if (!opened && i < length && chars[i] == U'<' && i + 5 < length && HasAt(chars, i, "<size=")) {
            size_t end = i + 6;
            while (end < length && chars[end] != U'>') ++end;
            _symbol.clear();
            AppendRange(_symbol, chars, i + 6, end - (i + 6));
            int value = 0;
            const char* first = _symbol.data();
            const char* last = _symbol.data() + _symbol.size();
            const auto [ptr, ec] = std::from_chars(first, last, value);
            // The whole value must parse as an integer. "<size=24>" is taken as a tag, but
            // "<size=24px>" stops at 'p' and is typed out as plain characters.
            if (!_symbol.empty() && ec == std::errc() && ptr == last) {
                _currentText += "<size=" + std::to_string(value) + ">";
                tagOpened = true;
                tagType = "size";
                i = end + 1;
                opened = true;
            }
        }
        if (opened) continue;
        if (chars[i] == U'<') {
            bool closed = false;
            for (const std::string& name : _uguiCloseSymbols) {
                const std::string tag = "</" + name + ">";
                if (i + name.size() + 2 < length && HasAt(chars, i, tag)) {
                    _currentText += tag;
                    tagOpened = false;
                    i += tag.size();
                    closed = true;
                    break;
                }
            }
            if (closed) continue;
        }
        engine::utf8::Append(_currentText, chars[i]);
        ++i;
        // The closing tag is added only to what is shown, never to _currentText. "<b>Hi</b>" shows
        // "<b>H</b>" and then "<b>Hi</b>", while the buffer holds "<b>H" and "<b>Hi".
        Show(tagOpened ? _currentText + "</" + tagType + ">" : _currentText);
        co_await engine::WaitSeconds{speed};
    }

    // Cleared before Finish, since the completion may call SetText: a stale id would make it stop
    // this routine, and clearing later would wipe the new text's state.
    _typeTextCo = 0;
    IsTyping = false;
    Finish();
}

void UITypeText::Finish() {
    // The completion may start the next text (and its sound): only this
    // text's sound is stopped after it.
    const int32_t sound = std::exchange(_soundEffect, 0);
    // Calls a copy, so the completion can replace or clear _onComplete while it runs.
    if (auto done = _onComplete) done();
    if (sound != 0) TypingSound::Stop(sound);
}

void UITypeText::OnDisable() {
    // A hidden typewriter stops typing and falls silent; its routine is gone.
    if (!IsTyping && _soundEffect == 0) return;
    StopTyping();
    IsTyping = false;
    StopSound();
}

void UITypeText::SkipTypeText() {
    // The routine is stopped first so that it cannot overwrite the full text with a partial one.
    StopTyping();
    Show(_finalText);
    // Set before Finish, so that a text started by the completion keeps its own true value.
    IsTyping = false;
    Finish();
}

void UITypeText::Reset() {
    _currentText.clear();
    _symbol.clear();
    _finalText.clear();
    StopTyping();
    // The completion is dropped too, so it has to be set again for the next text; _defaultSpeed is
    // kept.
    _onComplete = nullptr;
    IsTyping = false;
    StopSound();
}

void UITypeText::Describe(engine::FieldVisitor& v) {
    v.Field("_defaultSpeed", _defaultSpeed);
}

}  // namespace Orlenta
