#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/reflect/FieldJson.h"

namespace engine {

// The content linter's engine part: checks a whole asset root ("<root>/GameRes/...")
// as the game will load it.
//   - every template (.prefab) and scene (.scene) document is read and built
//     (without running a hook): every component class, field, reference and asset;
//   - every sprite atlas (.spriteatlas) loads: each SVG rasterised and packed;
//   - every JSON file (.json, .asset, .spriteatlas, .fontset) parses;
//   - every file is in the catalogue, and every catalogue entry exists;
//   - every file read whole as one described record (the sorting layers, the
//     game configuration) reads as its loader reads it, validation included;
//   - the checks other layers add (sprite atlases, tables) run after these.
// Each fault is one line naming the file and what is wrong.
class ContentValidator {
public:
    // An extra check over the asset root being validated (AppInfo::AssetRoot()
    // points at it while checks run); it reports through Report.
    using Check = std::function<void(ContentValidator&)>;
    // A check of every file of one extension (".spriteatlas"): true when the
    // file is good, else false with `error` set.
    using FileCheck = std::function<bool(const std::string& address, std::string& error)>;

    // Checks other layers add once at boot; they run on every validation.
    static void AddCheck(std::string name, Check check);
    static void AddFileCheck(std::string extension, FileCheck check);
    // A file that its loader reads whole as the described record T.
    template <class T>
    static void AddRecordFile(std::string address) {
        AddRecordFile(std::move(address), [](const std::string& a, std::string& error) {
            auto text = AssetPaths::ReadText(a);
            if (!text) return Fail(&error, "cannot be read");
            return ParseRecord<T>(*text, &error).has_value();
        });
    }
    static void ClearAddedChecks();

    // Validates the asset root `assetRoot` (the folder holding GameRes/).
    // True when nothing is wrong. The asset root setting is restored afterwards.
    bool Run(const std::string& assetRoot);
    // A built asset root has its catalogue; without one nothing loads by
    // address. Off for a source tree, which has none.
    bool requireCatalog = false;

    // Records a fault: "<address>: <message>" (address may be empty).
    void Report(std::string_view address, std::string_view message);
    const std::vector<std::string>& Errors() const { return _errors; }
    // Every address of the files checked, sorted.
    const std::vector<std::string>& Addresses() const { return _addresses; }
    size_t DocumentsBuilt() const { return _documents; }

private:
    static void AddRecordFile(std::string address, FileCheck check);
    void CheckDocuments();
    void CheckJsonFiles();
    void CheckSvgFiles();
    // Font and sound files decode as the game will decode them.
    void CheckMediaFiles();
    void CheckCatalog(const std::string& assetRoot);
    std::vector<std::string> _errors;
    std::vector<std::string> _addresses;
    size_t _documents = 0;
};

}  // namespace engine
