#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// The key-value preference store: ints, floats and strings by key, kept in a
// JSON file ("Preferences.json" in the persistent data folder unless opened
// elsewhere). Changes stay in memory until Save(), which replaces the file
// atomically. The file is read on first use; one that cannot be read is
// moved aside as "<name>.corrupt-<utc ticks>" and the store starts empty.
// Main thread only.
class Preferences {
public:
    static constexpr const char* kFileName = "Preferences.json";

    // The store the game uses.
    static Preferences& Shared();

    Preferences() = default;
    explicit Preferences(std::string path) : _path(std::move(path)) {}

    // Switches to another file; unsaved changes are dropped and the new file
    // is read on next use. An empty path means the default file.
    void Open(std::string path);
    // The file in use (the default once worked out).
    const std::string& Path();

    bool HasKey(const std::string& key);
    // The stored value, or defaultValue when the key is absent or holds
    // another type (a float key answers ints too).
    int GetInt(const std::string& key, int defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    std::string GetString(const std::string& key, const std::string& defaultValue = {});
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the store to its file; false (with an error line) when it cannot.
    bool Save();

private:
    void EnsureLoaded();
    void Load();

    std::string _path;
    nlohmann::json _values = nlohmann::json::object();
    bool _loaded = false;
};

}  // namespace engine
