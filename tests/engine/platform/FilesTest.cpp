/*
 * Runs the file helpers against a real temporary folder: atomic writes, appends, folder operations
 * and path joining. The main promise is that WriteAtomic either replaces the whole file or leaves
 * the old one as it was, going through a neighbour named with ".tmp" that is gone afterwards. The
 * failures are real ones, made with a file size limit, a folder in the way or a missing folder.
 */
#include "engine/platform/Files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace engine;

class FilesTest : public ::testing::Test {
protected:
    // Join with an empty first part gives just the second, so without this check the tests would
    // write into the working directory.
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    testsupport::TempDir temp{"chaatara-files"};
    // Initialised from temp, so it has to be declared after it.
    const std::string dir = temp.path;
};

TEST_F(FilesTest, WriteAtomicReplacesContentAndLeavesNoTemporary) {
    const std::string path = Files::Join(dir, "GameData.dat");
    // The length is given because the text holds a zero byte; without it the string would end
    // after "a".
    const std::string binary("a\0b\xff\n", 5);
    ASSERT_TRUE(Files::WriteAtomic(path, "old"));
    ASSERT_TRUE(Files::WriteAtomic(path, binary));
    EXPECT_EQ(Files::ReadAll(path), binary);
    EXPECT_FALSE(Files::Exists(path + ".tmp"));
    EXPECT_EQ(Files::List(dir), std::vector<std::string>{"GameData.dat"});
}

TEST_F(FilesTest, WriteAtomicFailureKeepsTheOldFile) {
    const std::string path = Files::Join(dir, "GameData.dat");
    ASSERT_TRUE(Files::WriteAtomic(path, "old content"));

    // The write itself fails part way: the file size limit stops it.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit drops, as an ordinary process cannot raise a lowered hard limit again.
    // The 100000-byte write runs into the 4096-byte limit, and with SIGXFSZ ignored it gets an
    // error instead of ending the process.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool ok = Files::WriteAtomic(path, std::string(100000, 'x'), &error);
    // Restored before any result is checked, because the limit holds for the whole process and
    // would hit later writes too.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("GameData.dat.tmp"), std::string::npos) << error;
    EXPECT_EQ(Files::ReadAll(path), "old content");
    EXPECT_FALSE(Files::Exists(path + ".tmp"));

    // The temporary cannot even be created (a folder is in its way).
    ASSERT_TRUE(Files::MakeDirs(path + ".tmp"));
    EXPECT_FALSE(Files::WriteAtomic(path, "new", &error));
    EXPECT_EQ(Files::ReadAll(path), "old content");

    // No folder at all.
    EXPECT_FALSE(Files::WriteAtomic(Files::Join(dir, "missing/x.dat"), "new", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(FilesTest, AppendCreatesThenAppends) {
    const std::string path = Files::Join(dir, "log.txt");
    ASSERT_TRUE(Files::Append(path, "one\n"));
    ASSERT_TRUE(Files::Append(path, "two\n"));
    EXPECT_EQ(Files::ReadAll(path), "one\ntwo\n");
    std::string error;
    // The log is a plain file, so it cannot serve as the folder of another one.
    EXPECT_FALSE(Files::Append(Files::Join(path, "under-a-file.txt"), "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(FilesTest, DirectoriesListRenameDelete) {
    const std::string sub = Files::Join(dir, "a/b/c");
    ASSERT_TRUE(Files::MakeDirs(sub));
    EXPECT_TRUE(Files::IsDirectory(sub));
    EXPECT_TRUE(Files::MakeDirs(sub));  // already there
    ASSERT_TRUE(Files::WriteAtomic(Files::Join(sub, "b.txt"), "b"));
    ASSERT_TRUE(Files::WriteAtomic(Files::Join(sub, "a.txt"), "a"));
    // Written as b then a, so this order shows that the list is sorted by name.
    EXPECT_EQ(Files::List(sub), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_TRUE(Files::List(Files::Join(dir, "nowhere")).empty());

    ASSERT_TRUE(Files::Rename(Files::Join(sub, "a.txt"), Files::Join(sub, "c.txt")));
    EXPECT_EQ(Files::List(sub), (std::vector<std::string>{"b.txt", "c.txt"}));
    EXPECT_TRUE(Files::Delete(Files::Join(sub, "c.txt")));
    // Deleting what is no longer there counts as a failure.
    EXPECT_FALSE(Files::Delete(Files::Join(sub, "c.txt")));
    EXPECT_FALSE(Files::Exists(Files::Join(sub, "c.txt")));
    EXPECT_FALSE(Files::ReadAll(Files::Join(sub, "c.txt")).has_value());
    EXPECT_FALSE(Files::ReadAll(sub).has_value());  // a folder is not a file
    EXPECT_FALSE(Files::MakeDirs(Files::Join(sub, "b.txt/x")));
}

TEST(FilesJoin, OneSeparatorBetweenParts) {
    struct Case {
        const char *a, *b, *want;
    };
    // Slashes at the joint collapse into one, and an empty part adds none: "a" and "" stay "a". A
    // lone "/" is kept as the root, giving "/b".
    for (const Case& c :
         {Case{"a", "b", "a/b"}, Case{"a/", "b", "a/b"}, Case{"a", "/b", "a/b"}, Case{"a/", "/b", "a/b"},
          Case{"", "b", "b"}, Case{"a", "", "a"}, Case{"/", "b", "/b"}})
        EXPECT_EQ(Files::Join(c.a, c.b), c.want) << c.a << " + " << c.b;
}

}  // namespace
