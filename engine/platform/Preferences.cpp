/*
 * Holds settings in memory as one JSON object and moves them to and from a text file. The getters,
 * setters, deletes and Save first go through EnsureLoaded, so the file is read once, on first
 * need, and only Save writes it. Load keeps a file that parses to an object, treats a missing one
 * as an empty store, and tries to rename anything else out of the way. Open merely resets the
 * state, leaving the read to the next access.
 */
#include "engine/platform/Preferences.h"

#include <limits>
#include <utility>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// "a/b.json" gives "a"; a bare file name gives an empty string, which Save takes as no folder to
// create.
std::string ParentDir(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A free name beside the file for a copy that could not be read.
std::string CorruptName(const std::string& path) {
    const std::string base = path + ".corrupt-" + std::to_string(Clock::UtcNowTicks());
    std::string name = base;
    // Tries base, base-1, base-2 and so on, so two copies made in the same tick get different
    // names.
    for (int n = 1; Files::Exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// A settings file is a few hundred bytes; anything near this is not one.
constexpr size_t kMaxFileBytes = 1 << 20;
// Deeper nesting than this is no settings file: the store's values are flat,
// and writing a deep tree back recurses once per level.
constexpr int kMaxDepth = 32;

// Whether the JSON text nests arrays and objects deeper than kMaxDepth
// (strings skipped); found before the parser builds the tree.
bool NestsTooDeeply(const std::string& text) {
    // Counts the brackets open at this point: 32 nested arrays pass, the 33rd opening bracket
    // returns true.
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so an escaped quote does not end the string and
            // brackets after it still count as text.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxDepth) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

}  // namespace

Preferences& Preferences::Shared() {
    static Preferences shared;
    return shared;
}

void Preferences::Open(std::string path) {
    _path = std::move(path);
    // Clearing the values and the flag together makes the next access read the new file.
    _values = json::object();
    _loaded = false;
}

const std::string& Preferences::Path() {
    if (_path.empty()) _path = Files::Join(AppInfo::PersistentDataPath(), kFileName);
    return _path;
}

void Preferences::EnsureLoaded() {
    if (!_loaded) Load();
}

void Preferences::Load() {
    // Set before the read, so a missing or bad file is not tried again on every access.
    _loaded = true;
    _values = json::object();
    const std::string& path = Path();
    Files::ReadFailure failure = Files::ReadFailure::None;
    std::string error;
    auto text = Files::ReadFile(path, kMaxFileBytes, &failure, &error);
    // No file yet is a normal first run: nothing to move aside and nothing to log.
    if (failure == Files::ReadFailure::Missing) return;
    std::string reason;
    if (!text) {
        reason = "cannot be read (" + error + ")";
    } else if (NestsTooDeeply(*text)) {
        reason = "nested too deeply";
    } else {
        // Without exceptions, bad text gives a discarded value, which fails the is_object test
        // below.
        json parsed = json::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (parsed.is_object()) {
            _values = std::move(parsed);
            return;
        }
        reason = parsed.is_discarded() ? "not valid JSON" : "not a JSON object";
    }
    const std::string aside = CorruptName(path);
    if (Files::Rename(path, aside))
        Log::Error("Preferences file " + reason + ", moved aside ---> 【" + path + "】 -> 【" + aside +
                   "】; using defaults");
    else
        Log::Error("Preferences file " + reason + " and could not be moved aside ---> 【" + path +
                   "】; using defaults");
}

bool Preferences::HasKey(const std::string& key) {
    EnsureLoaded();
    return _values.contains(key);
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    if (it->is_number_integer()) {
        const auto v = it->get<int64_t>();
        // Compared in 64 bits, so a stored 3000000000 gives the default instead of wrapping.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return static_cast<int>(v);
    }
    return defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end() || !it->is_number()) return defaultValue;
    return it->get<float>();
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void Preferences::SetInt(const std::string& key, int value) {
    // Loading must come first: a later Load would replace _values and lose this change.
    EnsureLoaded();
    _values[key] = value;
}

void Preferences::SetFloat(const std::string& key, float value) {
    EnsureLoaded();
    // Widening to double is exact, so GetFloat narrows back to the same float.
    _values[key] = static_cast<double>(value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    EnsureLoaded();
    _values[key] = value;
}

void Preferences::DeleteKey(const std::string& key) {
    EnsureLoaded();
    _values.erase(key);
}

void Preferences::DeleteAll() {
    EnsureLoaded();
    _values = json::object();
}

bool Preferences::Save() {
    // Without this, a Save before any other access would overwrite the stored settings with an
    // empty object.
    EnsureLoaded();
    const std::string& path = Path();
    const std::string dir = ParentDir(path);
    if (!dir.empty()) Files::MakeDirs(dir);
    std::string text;
    try {
        // Replace, not throw, on strings that are not valid UTF-8.
        text = _values.dump(2, ' ', false, json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Log::Error(std::string("Preferences could not be written ---> ") + e.what());
        return false;
    }
    text.push_back('\n');
    std::string error;
    // A failed write leaves _values as they are, so Save can be called again.
    if (!Files::WriteAtomic(path, text, &error)) {
        Log::Error("Preferences could not be written ---> " + error);
        return false;
    }
    return true;
}

}  // namespace engine
