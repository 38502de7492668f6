#pragma once
#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace Orlenta {

// UTF-8 text that keeps its most recent part: the front is dropped by whole
// code points. Dropping only moves a start offset; the dead front is
// compacted away once it outweighs the live text, so trimming costs about
// the size of what is appended.
class LogTextBuffer {
public:
    void Reserve(size_t bytes) { _text.reserve(bytes); }
    std::string_view View() const { return std::string_view(_text).substr(_start); }
    // Length in code points.
    size_t Length() const { return _length; }
    // Appends valid UTF-8 text of the given number of code points.
    void Append(std::string_view utf8, size_t codePoints);
    // Drops up to count code points from the front.
    void RemoveFront(size_t count);
    void Clear();
    // Clears and gives the memory back.
    void Release();

private:
    std::string _text;
    size_t _start = 0;
    size_t _length = 0;
};

// The one logging facade. Lines go through the level filter to the engine's
// log; everything the engine's log reports on the main thread (within the
// level) is recorded into this run's log file and into a cache of the most
// recent 1048576 characters (code points), which feedback mails carry.
class GameLogger {
public:
    // The most characters the cache holds.
    static constexpr int32_t MaxLength = 1048576;

    // Log types as the engine numbers them.
    static constexpr int TypeError = 0, TypeAssert = 1, TypeWarning = 2, TypeLog = 3, TypeException = 4;

    static void Init(int logType, bool outputFile);

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // fmt-style: GameLogger::LogError("获取道具失败 ---> 不存在道具【{0}】", id)
    template <typename... Args>
    requires(sizeof...(Args) > 0) static void Log(fmt::format_string<Args...> format, Args&&... args) {
        if (level > TypeWarning) Log(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }
    template <typename... Args>
    requires(sizeof...(Args) > 0) static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
        if (level > TypeAssert)
            LogWarning(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }
    template <typename... Args>
    requires(sizeof...(Args) > 0) static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        LogError(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }

    // The receiver of the engine's log: records one message when its type is
    // within the level.
    static void OnLogCallBack(std::string_view condition, std::string_view stackTrace, int type);

    static int Level() { return level; }
    static const std::string& LogFilePath() { return _logFilePath; }
    // Whether entries still go to the file (off after a write failure).
    static bool OutputFile() { return _outPutFile; }
    // The recorded text, oldest first.
    static std::string_view LogCacheView() { return LogCache.View(); }
    // Its length in characters (code points).
    static size_t LogCacheLength() { return LogCache.Length(); }

    // Called with every recorded entry (as it stands in the cache).
    static void SetRecordHook(std::function<void(std::string_view entry)> hook);

    // Unregisters the receiver and returns every field to its state before Init.
    static void Shutdown();

private:
    static void Record(std::string& entry);

    static inline int32_t level = 0;
    static inline LogTextBuffer LogCache;
    static inline std::string _tempBuilder;
    static inline std::string _logFilePath;
    static inline bool _outPutFile = false;

    static inline int _receiverId = 0;
    static inline bool _inCallBack = false;
    static inline std::thread::id _mainThread;
    static inline std::function<void(std::string_view)> _recordHook;
};

}  // namespace Orlenta
