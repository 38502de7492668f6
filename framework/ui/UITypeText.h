#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/task/Routine.h"
#include "engine/ui/Label.h"

namespace Orlenta {

// A typewriter on the label of its node: reveals a text character by
// character on scaled time while a looping typing sound plays. Rich-text
// tags are copied whole and an open <b>, <i>, <size=n> or <color=#RRGGBBAA>
// is closed in what is shown, so the shown text is always well formed;
// eight-character bracket codes ("[" six characters "]") appear at once.
class UITypeText : public engine::Component {
public:
    // Seconds per character.
    float _defaultSpeed = 0.05f;
    bool IsTyping = false;

    // Types `text` at `speed` seconds per character (0 or less: _defaultSpeed),
    // which becomes the default; the typing sound starts.
    void SetText(const std::string& text, float speed);
    // The typing routine (SetText starts it).
    engine::Routine TypeText(std::string text);
    void SetOnComplete(std::function<void()> onComplete) { _onComplete = std::move(onComplete); }
    // Shows the whole text, ends the typing and runs the completion.
    void SkipTypeText();
    // Clears everything and stops typing, without the completion.
    void Reset();

    // The serial id of the typing sound playing (0: none).
    int32_t SoundEffect() const { return _soundEffect; }
    const std::string& FinalText() const { return _finalText; }
    engine::Label* Text() const { return _text.Get(); }

    void OnCreate() override;
    void OnDisable() override;
    void Describe(engine::FieldVisitor& v);

private:
    void StopTyping();
    void StopSound();
    // The end of a text: the completion, then the typing sound stops.
    void Finish();
    void Show(const std::string& text);

    engine::Ref<engine::Label> _text;
    std::string _currentText;
    std::string _symbol;
    std::string _finalText;
    engine::RoutineId _typeTextCo = 0;
    static inline const std::vector<std::string> _uguiSymbols = {"b", "i"};
    static inline const std::vector<std::string> _uguiCloseSymbols = {"b", "i", "size", "color"};
    std::function<void()> _onComplete;
    int32_t _soundEffect = 0;
};

}  // namespace Orlenta
