#pragma once
// A capture of the engine log's lines, for tests that check what was logged.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace testsupport {

// Records every engine log line written while it lives; the console stays
// quiet meanwhile.
class LogCapture {
public:
    struct Line {
        std::string text;
        engine::LogType type;
        int64_t frame;  // the engine's frame count when it was written
    };
    LogCapture() : _console(engine::Log::ConsoleOutput()) {
        engine::Log::SetConsoleOutput(false);
        _id = engine::Log::AddReceiver([this](std::string_view m, std::string_view, engine::LogType t) {
            lines.push_back({std::string(m), t, engine::Time::FrameCount()});
        });
    }
    ~LogCapture() {
        engine::Log::RemoveReceiver(_id);
        engine::Log::SetConsoleOutput(_console);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    size_t Count(std::string_view text) const {
        return static_cast<size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.text == text; }));
    }
    size_t CountOfType(engine::LogType type) const {
        return static_cast<size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.type == type; }));
    }
    std::vector<std::string> TextsOfType(engine::LogType type) const {
        std::vector<std::string> out;
        for (auto& l : lines)
            if (l.type == type) out.push_back(l.text);
        return out;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (auto& l : lines) out.push_back(l.text);
        return out;
    }
    void Clear() { lines.clear(); }

    std::vector<Line> lines;

private:
    int _id = 0;
    bool _console = true;
};

}  // namespace testsupport
