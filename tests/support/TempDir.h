#pragma once
// A fresh folder under /tmp for one test's files, removed with everything in
// it when the object goes. `path` is empty when no folder could be made.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace testsupport {

struct TempDir {
    std::string path;
    explicit TempDir(const std::string& prefix = "chaatara-test") {
        std::string tmpl = "/tmp/" + prefix + "-XXXXXX";
        if (::mkdtemp(tmpl.data())) path = tmpl;
    }
    ~TempDir() {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

}  // namespace testsupport
