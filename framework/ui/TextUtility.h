#pragma once
#include <functional>
#include <string>

#include "engine/task/Routine.h"
#include "engine/ui/Label.h"

namespace Orlenta {

class TextUtility {
public:
    // Reveals `content` on `text` one character at a time, `speed`
    // characters per second of scaled time, then runs `callback` (if any).
    // Fire-and-forget: it ends early when the label goes. A speed of 0 or
    // less shows the whole text at once. Errors end the task and go to the log.
    static void TypeText(engine::Label* text, const std::string& content, float speed,
                         std::function<void()> callback = {});

private:
    static engine::Routine TypeTextTask(engine::Ref<engine::Label> text, std::string content, float speed,
                                        std::function<void()> callback);
};

}  // namespace Orlenta
