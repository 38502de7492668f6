#pragma once
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Label;
struct EnumInfo;

enum class InputContentType : uint8_t {
    Standard,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Email,
    Password
};
const EnumInfo& EnumInfoOf(InputContentType);

// A text field: a tap starts editing (SDL text input is switched on), typed
// text is appended up to characterLimit, Backspace removes the last
// character (an input method's composition shows after the text until it
// is committed), Return ends a single-line edit and Escape or a press elsewhere
// ends any edit, raising onEndEdit with the text. The text shows in
// `textComponent` (with a blinking caret while editing, masked for
// passwords), the placeholder while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    Ref<Label> textComponent;
    Ref<Label> placeholder;
    InputContentType contentType = InputContentType::Standard;
    bool multiLine = false;
    int characterLimit = 0;  // 0: no limit (in characters)
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& Text() const { return _text; }
    // Raises onValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEvent& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float dt) override;
    void Describe(FieldVisitor& v);

private:
    bool Accepts(char32_t c) const;
    void Append(const std::string& utf8);
    void Show();
    std::string _text;
    std::string _composition;  // an input method's text being composed, shown after _text
    bool _focused = false;
    bool _caretOn = false;
    float _caretTime = 0;
    int _activatedFrame = -1;
};

}  // namespace engine
