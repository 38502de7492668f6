#pragma once
// A throwaway asset root for asset tests: files written under
// <tmp>/Assets/GameRes, the asset root and persistent data dir pointed there,
// and the asset system reset before and after.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/Catalog.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "support/TempDir.h"

namespace testsupport {

class TempAssetRoot {
public:
    TempAssetRoot()
        : _oldRoot(engine::AppInfo::AssetRoot()), _oldPersistent(engine::AppInfo::PersistentDataPath()) {
        root = dir + "/Assets";
        remote = dir + "/RemoteContent";
        persistent = dir + "/Persistent";
        engine::Files::MakeDirs(root + "/GameRes");
        engine::AppInfo::SetAssetRoot(root);
        engine::AppInfo::SetPersistentDataPath(persistent);
        engine::AssetSystem::Get().Reset();
    }
    ~TempAssetRoot() {
        engine::AssetSystem::Get().Reset();
        engine::AppInfo::SetAssetRoot(_oldRoot);
        engine::AppInfo::SetPersistentDataPath(_oldPersistent);
    }
    TempAssetRoot(const TempAssetRoot&) = delete;
    TempAssetRoot& operator=(const TempAssetRoot&) = delete;

    // Writes the file of an "Assets/..." address.
    void Write(std::string_view address, std::string_view content) const {
        WriteAt(root + "/" + std::string(address.substr(7)), content);
    }
    // Writes a file of the remote content folder for an address.
    void WriteRemote(std::string_view address, std::string_view content) const {
        WriteAt(remote + "/" + std::string(address.substr(7)), content);
    }
    static void WriteAt(const std::string& path, std::string_view content) {
        engine::Files::MakeDirs(std::filesystem::path(path).parent_path().string());
        engine::Files::WriteAtomic(path, content);
    }
    // The catalogue of the tree as it is now.
    engine::Catalog Scan() const { return engine::Catalog::Scan(root); }
    void UseScannedCatalog() const { engine::AssetSystem::Get().SetCatalog(Scan()); }

private:
    std::string _oldRoot, _oldPersistent;
    testsupport::TempDir _temp{"chaatara-assets"};

public:
    const std::string dir = _temp.path;
    std::string root, remote, persistent;
};

// Two-colour SVG: left half `left`, right half `right`, over the whole box.
inline std::string TwoColourSvg(int w, int h, std::string_view left, std::string_view right) {
    const std::string sw = std::to_string(w), sh = std::to_string(h), half = std::to_string(w / 2);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + sw + "\" height=\"" + sh +
           "\" viewBox=\"0 0 " + sw + " " + sh + "\"><rect x=\"0\" y=\"0\" width=\"" + half + "\" height=\"" +
           sh + "\" fill=\"" + std::string(left) + "\"/><rect x=\"" + half + "\" y=\"0\" width=\"" + half +
           "\" height=\"" + sh + "\" fill=\"" + std::string(right) + "\"/></svg>";
}

}  // namespace testsupport
