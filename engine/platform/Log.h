#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The engine's log types, numbered as the game's log level compares them.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

// The engine's log: every message goes to the console (unless switched off)
// and to every receiver, on the thread that wrote it.
namespace Log {
using Receiver = std::function<void(std::string_view message, std::string_view stackTrace, LogType type)>;

int AddReceiver(Receiver receiver);
void RemoveReceiver(int id);
void RemoveAllReceivers();
void SetConsoleOutput(bool on);
bool ConsoleOutput();

void Write(LogType type, std::string_view message, std::string_view stackTrace = {});
inline void Info(std::string_view m) {
    Write(LogType::Log, m);
}
inline void Warning(std::string_view m) {
    Write(LogType::Warning, m);
}
inline void Error(std::string_view m) {
    Write(LogType::Error, m);
}
inline void Exception(std::string_view m, std::string_view trace = {}) {
    Write(LogType::Exception, m, trace);
}
}  // namespace Log

}  // namespace engine
