/*
 * Tests file helpers against a fresh TempFolder for each case. WriteFileAtomic replaces a file
 * whole or not at all; RemoveUnfinishedWrites clears the temporaries a cut write leaves;
 * ResolveDataPath maps paths under a root; CreateFolders builds nested folders.
 */
#include <gtest/gtest.h>
#include <algorithm>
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
    // Mode 0500 lets the owner read the folder but not create the temporary file in it.
    chmod(dir.Path().c_str(), 0500);
    EXPECT_FALSE(platform::WriteFileAtomic(dir.File("keep.dat"), "clobbered"));
    // Write permission is restored before the read below and before TempFolder removes the folder.
    chmod(dir.Path().c_str(), 0700);
  }
  EXPECT_EQ(dir.Read("keep.dat"), "precious");
}

// A program killed inside WriteFileAtomic leaves its temporary file beside
// the whole old one; the next start clears exactly those away.
TEST(AtomicWrite, TheTemporariesOfCutWritesAreCleared) {
  TempFolder dir;
  // Only a file name, then ".tmp", then exactly six letters or digits counts as a cut write. Each
  // kept name breaks one rule: no suffix, five characters, nothing before ".tmp", a hyphen, or
  // text after the suffix.
  const std::vector<std::string> left = {"glimmer.ini.tmpAb12Cd", "Glimmer.dat.tmpZZZZZZ"};
  const std::vector<std::string> kept = {"glimmer.ini", "x.tmp", "Kim.dat.tmp12345", ".tmpABCDEF", "a.tmpAB-CDE",
                                         "notes.tmpABCDEF.txt"};
  for (const auto& name : left) dir.Write(name, "half");
  for (const auto& name : kept) dir.Write(name, "whole");
  ASSERT_TRUE(platform::CreateFolder(dir.File("b.tmpABCDEF")));
  EXPECT_EQ(platform::RemoveUnfinishedWrites(dir.Path()), 2);
  std::vector<std::string> want = kept;
  std::sort(want.begin(), want.end());
  EXPECT_EQ(platform::ListFiles(dir.Path()), want);
  // A folder with a matching name is not removed; only files are.
  EXPECT_TRUE(platform::FolderExists(dir.File("b.tmpABCDEF")));
  // A folder that does not exist gives 0 rather than an error.
  EXPECT_EQ(platform::RemoveUnfinishedWrites(dir.File("none")), 0);
}

TEST(DataPaths, ResolvesCaseAndBackslashesInsideTheRoot) {
  TempFolder dir;
  dir.Write("data/graphics/Tile.png", "x");
  EXPECT_EQ(platform::ResolveDataPath(dir.Path(), "Data/graphics/Tile.png"), dir.File("data/graphics/Tile.png"));
  EXPECT_EQ(platform::ResolveDataPath(dir.Path(), "data\\GRAPHICS\\tile.PNG"), dir.File("data/graphics/Tile.png"));
  // Paths that leave the root or are absolute give an empty string. A missing file still gets the
  // plain joined path, so an empty result means rejected, not absent.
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
