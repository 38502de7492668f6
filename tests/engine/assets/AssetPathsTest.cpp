/*
 * Checks which addresses and names are refused or accepted, and how an accepted address turns into
 * a file path. The address and name cases need no files; the last test points the asset root at a
 * temporary tree and follows an address through Resolve to ReadText.
 */
#include "engine/assets/AssetPaths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AssetTestSupport.h"

namespace {

using namespace engine;

TEST(AssetPathsTest, UnsafeAddressesAreRefusedWithTheirReason) {
    // The reason is a fragment looked for inside the error message, so the wording around it may
    // change.
    struct Case {
        std::string address;
        const char* reason;
    };
    // The NUL case gives its length, 15 + 1 + 1 + 6 = 23, because a plain literal would stop at
    // the NUL and leave an ordinary address.
    const Case cases[] = {
        {"", "empty"},
        {"Assets/GameRes/../secret.txt", "'..'"},
        {"..", "'..'"},
        {"Assets/GameRes/Table/..", "'..'"},
        {"Assets\\GameRes\\Table\\a.json", "backslash"},
        {std::string("Assets/GameRes/a\0b.json", 23), "NUL"},
        {"/etc/passwd", "root"},
        {"C:/Windows/win.ini", "drive"},
        {"c:secret", "drive"},
        {"Assets//GameRes/a.json", "empty segment"},
        {"Assets/GameRes/", "empty segment"},
        {"Assets/./GameRes/a.json", "'.'"},
        {"Assets/GameRes/a\nb.json", "control"},
        {"~/secret", "home"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AssetPaths::IsSafeAddress(c.address, &error)) << c.address;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.address << " -> " << error;
        EXPECT_FALSE(AssetPaths::Resolve(c.address).has_value()) << c.address;
    }
    // Two dots inside a longer segment are no parent step, and a bare "Main" passes although it
    // names no file under "Assets/".
    for (const char* ok : {"Assets/GameRes/Configs/GameConfig.asset", "Main", "Assets/GameRes/a..b/c.json"})
        EXPECT_TRUE(AssetPaths::IsSafeAddress(ok)) << ok;
}

TEST(AssetPathsTest, NamesFromDataMayNotCarrySeparatorsOrParents) {
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "..food", "x..", "C:x", "a\x01"})
        EXPECT_FALSE(AssetPaths::IsSafeName(bad)) << bad;
    EXPECT_FALSE(AssetPaths::IsSafeName(std::string("a\0b", 3)));
    for (const char* good : {"ico_coin", "Grandpa", "dish_veg_curry", "Veg Curry", "a.b"})
        EXPECT_TRUE(AssetPaths::IsSafeName(good)) << good;
}

TEST(AssetPathsTest, ResolveStaysUnderTheAssetRoot) {
    testsupport::TempAssetRoot tmp;
    tmp.Write("Assets/GameRes/Table/a.json", "[1]");
    EXPECT_EQ(AssetPaths::Resolve("Assets/GameRes/Table/a.json"), tmp.root + "/GameRes/Table/a.json");
    EXPECT_EQ(AssetPaths::ReadText("Assets/GameRes/Table/a.json"), "[1]");
    // Only "Assets/..." addresses name files.
    EXPECT_FALSE(AssetPaths::Resolve("GameRes/Table/a.json"));
    EXPECT_FALSE(AssetPaths::Resolve("Assets/"));

    // A link inside the tree that leads out of it is not followed.
    testsupport::TempAssetRoot::WriteAt(tmp.dir + "/secret.txt", "secret");
    // Both links are real and lead to secret.txt, one directly and one through its folder, so an
    // empty result comes from the refusal and not from a missing file.
    std::filesystem::create_symlink(tmp.dir + "/secret.txt", tmp.root + "/GameRes/leak.txt");
    std::filesystem::create_directory_symlink(tmp.dir, tmp.root + "/GameRes/up");
    EXPECT_FALSE(AssetPaths::ReadText("Assets/GameRes/leak.txt"));
    EXPECT_FALSE(AssetPaths::ReadText("Assets/GameRes/up/secret.txt"));
}

}  // namespace
