#include "framework/GameLogger.h"

#include <cstdio>
#include <utility>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace Orlenta {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

size_t CountCodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

// Byte offset just past the first count code points of valid UTF-8 text.
size_t SkipCodePoints(std::string_view s, size_t count) {
    size_t i = 0;
    while (count > 0 && i < s.size()) {
        ++i;
        while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
        --count;
    }
    return i;
}

// Length of the well-formed UTF-8 sequence at s[i], or 0 when it is not one.
size_t SequenceLength(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return 1;
    size_t len;
    unsigned char lo = 0x80, hi = 0xBF;  // bounds of the second byte
    if (c >= 0xC2 && c <= 0xDF)
        len = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;  // overlong
        if (c == 0xED) hi = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;  // overlong
        if (c == 0xF4) hi = 0x8F;  // beyond U+10FFFF
    } else
        return 0;
    if (i + len > s.size()) return 0;
    const auto c1 = static_cast<unsigned char>(s[i + 1]);
    if (c1 < lo || c1 > hi) return 0;
    for (size_t k = 2; k < len; ++k)
        if (!IsContinuation(static_cast<unsigned char>(s[i + k]))) return 0;
    return len;
}

// Appends text, replacing every malformed byte with U+FFFD, so the cache and
// the file stay valid UTF-8 whatever a caller passes.
void AppendUtf8(std::string& out, std::string_view in) {
    size_t i = 0;
    while (i < in.size()) {
        size_t run = i;
        size_t len;
        while (run < in.size() && (len = SequenceLength(in, run)) != 0) run += len;
        out.append(in.data() + i, run - i);
        if (run == in.size()) break;
        out.append("\xEF\xBF\xBD");
        i = run + 1;
    }
}

// "yyyyMMddhhmmss" of a UTC time, with the hour on the 12-hour clock (01-12).
std::string FileStamp(int64_t utcTicks) {
    const auto t = engine::Clock::FromTicks(utcTicks);
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", t.year, t.month, t.day, hour12, t.minute, t.second);
}

}  // namespace

void LogTextBuffer::Append(std::string_view utf8, size_t codePoints) {
    // Compact when the dropped front outweighs the live text: each byte is
    // moved at most about once per time it is appended.
    if (_start > 0 && _start >= _text.size() - _start && _text.size() + utf8.size() > _text.capacity()) {
        _text.erase(0, _start);
        _start = 0;
    }
    _text.append(utf8);
    _length += codePoints;
}

void LogTextBuffer::RemoveFront(size_t count) {
    if (count >= _length) {
        Clear();
        return;
    }
    _start += SkipCodePoints(View(), count);
    _length -= count;
}

void LogTextBuffer::Clear() {
    _text.clear();
    _start = 0;
    _length = 0;
}

void LogTextBuffer::Release() {
    Clear();
    _text.shrink_to_fit();
}

void GameLogger::Init(int logType, bool outputFile) {
    _outPutFile = outputFile;
    if (_receiverId != 0) engine::Log::RemoveReceiver(_receiverId);
    _mainThread = std::this_thread::get_id();
    _receiverId = engine::Log::AddReceiver(
        [](std::string_view condition, std::string_view stackTrace, engine::LogType type) {
            OnLogCallBack(condition, stackTrace, static_cast<int>(type));
        });
    level = logType;
    LogCache.Reserve(static_cast<size_t>(MaxLength));
    _tempBuilder.reserve(static_cast<size_t>(MaxLength));

    const std::string stamp = FileStamp(engine::Clock::UtcNowTicks());
    const std::string dir = engine::AppInfo::PersistentDataPath() + "/GameLog/";
    // A folder that cannot be made shows up as a failed write on the first entry.
    engine::Files::MakeDirs(dir);
    _logFilePath = dir + stamp + ".txt";
    Log(std::string_view("游戏日志目录：" + _logFilePath));
}

void GameLogger::Log(std::string_view message) {
    if (level > TypeWarning) engine::Log::Write(engine::LogType::Log, message);
}

void GameLogger::LogWarning(std::string_view message) {
    if (level > TypeAssert) engine::Log::Write(engine::LogType::Warning, message);
}

void GameLogger::LogError(std::string_view message) {
    engine::Log::Write(engine::LogType::Error, message);
}

void GameLogger::OnLogCallBack(std::string_view condition, std::string_view stackTrace, int type) {
    // Only the main thread's messages are recorded: the buffers have no lock.
    if (std::this_thread::get_id() != _mainThread) return;
    // A filtered message is never assembled, so it cannot leak into a later entry.
    if (type > level) return;

    // A message logged while an entry is being recorded (from the record
    // hook) gets a buffer of its own.
    std::string nested;
    std::string& entry = _inCallBack ? nested : _tempBuilder;
    const bool outer = !_inCallBack;
    _inCallBack = true;
    entry.clear();
    AppendUtf8(entry, condition);
    entry.push_back('\n');
    AppendUtf8(entry, stackTrace);
    entry.push_back('\n');
    Record(entry);
    entry.clear();
    if (outer) _inCallBack = false;
}

void GameLogger::Record(std::string& entry) {
    if (_outPutFile) {
        entry.push_back('\n');
        std::string error;
        const bool ok = engine::Files::Append(_logFilePath, entry, &error);
        entry.pop_back();
        if (!ok) {
            // Reported once, straight to the console: logging it would come back here.
            _outPutFile = false;
            std::fprintf(stderr, "写入日志文件失败 ---> %s；本次运行不再写日志文件\n", error.c_str());
            std::fflush(stderr);
        }
    }

    const size_t count = CountCodePoints(entry);
    const size_t max = static_cast<size_t>(MaxLength);
    if (LogCache.Length() + count > max) LogCache.RemoveFront(count);
    std::string_view kept = entry;
    if (count > max) kept.remove_prefix(SkipCodePoints(kept, count - max));
    LogCache.Append(kept, count > max ? max : count);

    if (_recordHook) {
        auto hook = _recordHook;  // the hook may replace itself
        hook(entry);
    }
}

void GameLogger::SetRecordHook(std::function<void(std::string_view entry)> hook) {
    _recordHook = std::move(hook);
}

void GameLogger::Shutdown() {
    if (_receiverId != 0) engine::Log::RemoveReceiver(_receiverId);
    _receiverId = 0;
    level = 0;
    LogCache.Release();
    _tempBuilder.clear();
    _tempBuilder.shrink_to_fit();
    _logFilePath.clear();
    _outPutFile = false;
    _inCallBack = false;
    _mainThread = {};
    _recordHook = nullptr;
}

}  // namespace Orlenta
