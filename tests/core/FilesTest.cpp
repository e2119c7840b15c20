#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Files.h"
#include "support/TempFolder.h"

using testsupport::TempFolder;

TEST(AtomicWrite, ReplacesWholeFileAndLeavesNoTemporaries) {
  TempFolder dir;
  ASSERT_TRUE(platform::WriteFileAtomic(dir.File("a.ini"), "OLD=1\n"));
  ASSERT_TRUE(platform::WriteFileAtomic(dir.File("a.ini"), "NEW=2\n"));
  EXPECT_EQ(dir.Read("a.ini"), "NEW=2\n");
  EXPECT_EQ(platform::ListFiles(dir.Path()), std::vector<std::string>{"a.ini"});
}

TEST(AtomicWrite, FailedWriteLeavesOldFileWhole) {
  TempFolder dir;
  ASSERT_TRUE(platform::WriteFileAtomic(dir.File("keep.dat"), "precious"));
  // A write into a folder that does not exist fails before touching anything.
  EXPECT_FALSE(platform::WriteFileAtomic(dir.File("missing/keep.dat"), "x"));
  // A write whose temporary file cannot be created (read-only folder) fails
  // and leaves the old content in place.
  if (geteuid() != 0) {
    chmod(dir.Path().c_str(), 0500);
    EXPECT_FALSE(platform::WriteFileAtomic(dir.File("keep.dat"), "clobbered"));
    chmod(dir.Path().c_str(), 0700);
  }
  EXPECT_EQ(dir.Read("keep.dat"), "precious");
}

TEST(DataPaths, ResolvesCaseAndBackslashesInsideTheRoot) {
  TempFolder dir;
  dir.Write("data/graphics/Tile.png", "x");
  EXPECT_EQ(platform::ResolveDataPath(dir.Path(), "Data/graphics/Tile.png"), dir.File("data/graphics/Tile.png"));
  EXPECT_EQ(platform::ResolveDataPath(dir.Path(), "data\\GRAPHICS\\tile.PNG"), dir.File("data/graphics/Tile.png"));
  EXPECT_EQ(platform::ResolveDataPath(dir.Path(), "../etc/passwd"), "");
  EXPECT_EQ(platform::ResolveDataPath(dir.Path(), "/etc/passwd"), "");
  EXPECT_EQ(platform::ResolveDataPath(dir.Path(), "data/none.png"), dir.File("data/none.png"));
}

TEST(Folders, CreateFoldersMakesParentsWithPrivateMode) {
  TempFolder dir;
  std::string deep = dir.File("a/b/c");
  ASSERT_TRUE(platform::CreateFolders(deep));
  struct stat st {};
  ASSERT_EQ(stat(deep.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}
