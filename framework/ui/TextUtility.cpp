/*
 * Runs a coroutine that decodes the text character by character into a growing string and puts
 * that string on the label after each one.
 */
#include "framework/ui/TextUtility.h"

#include <utility>

#include "engine/text/Utf8.h"

namespace Orlenta {

void TextUtility::TypeText(engine::Label* text, const std::string& content, float speed,
                           std::function<void()> callback) {
    // The task outlives this call, so it gets its own copy of the text and a reference that can
    // tell when the label is gone.
    engine::Task::Run(TypeTextTask(engine::Ref<engine::Label>(text), content, speed, std::move(callback)));
}

engine::Routine TextUtility::TypeTextTask(engine::Ref<engine::Label> text, std::string content, float speed,
                                          std::function<void()> callback) {
    if (!text) co_return;
    if (speed <= 0) {
        // No pace to keep: everything at once.
        text->SetText(content);
    } else {
        const float interval = 1.0f / speed;
        std::string shown;
        shown.reserve(content.size());
        for (size_t pos = 0; pos < content.size();) {
            // Next moves pos past a whole UTF-8 character, which is why the loop has no step of
            // its own and never shows half a character.
            engine::utf8::Append(shown, engine::utf8::Next(content, pos));
            engine::Label* label = text.Get();
            if (!label) co_return;
            label->SetText(shown);
            // The last character is followed by a wait too: 20 characters at speed 10 take about 2
            // s before the callback.
            co_await engine::WaitSeconds{interval};
        }
    }
    if (callback) callback();
}

}  // namespace Orlenta
