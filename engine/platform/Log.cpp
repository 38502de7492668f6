#include "engine/platform/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

namespace {
struct LogState {
    std::vector<std::pair<int, Log::Receiver>> receivers;
    int nextId = 1;
    bool console = true;
    int depth = 0;
};
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

namespace Log {

// Ids start at 1 and count up, so a removed receiver's id is not handed out again.
int AddReceiver(Receiver receiver) {
    auto& s = State();
    s.receivers.emplace_back(s.nextId, std::move(receiver));
    return s.nextId++;
}

void RemoveReceiver(int id) {
    auto& r = State().receivers;
    for (auto it = r.begin(); it != r.end(); ++it)
        if (it->first == id) {
            r.erase(it);
            return;
        }
}

void RemoveAllReceivers() {
    State().receivers.clear();
}
void SetConsoleOutput(bool on) {
    State().console = on;
}
bool ConsoleOutput() {
    return State().console;
}

void Write(LogType type, std::string_view message, std::string_view stackTrace) {
    auto& s = State();
    if (s.console) {
        FILE* out = (type == LogType::Log) ? stdout : stderr;
        // A string_view need not end in a null character, so the length is passed explicitly.
        std::fwrite(message.data(), 1, message.size(), out);
        std::fputc('\n', out);
        if (!stackTrace.empty()) {
            std::fwrite(stackTrace.data(), 1, stackTrace.size(), out);
            std::fputc('\n', out);
        }
        std::fflush(out);
    }
    // A receiver that logs from inside its own call would recurse for ever.
    if (s.depth > 4) return;
    // Depths 0 to 4 deliver, so a receiver that logs on each call is entered five times before the
    // sixth Write stops. That sixth message has still reached the console.
    ++s.depth;
    // Index walk: receivers may be added while a message is delivered.
    for (size_t i = 0; i < s.receivers.size(); ++i) {
        // Called through a copy, because adding a receiver during the call may reallocate the list
        // and destroy the stored one while it runs.
        auto recv = s.receivers[i].second;
        recv(message, stackTrace, type);
    }
    --s.depth;
}

}  // namespace Log
}  // namespace engine
