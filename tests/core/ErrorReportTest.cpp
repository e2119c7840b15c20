#include <gtest/gtest.h>

#include <cctype>

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "support/TempFolder.h"

TEST(ErrorLog, HoldsDateTimeAndText) {
  testsupport::TempFolder dir;
  ASSERT_TRUE(WriteErrorLog(dir.Path(), "Error loading file x.map"));
  const std::string log = dir.Read("ErrorLog.txt");
  // "Date: 05 Mar 2008\nTime: 09:04:07\n" + text: check the shape character by character.
  const std::string shape = "Date: 00 Aaa 0000\nTime: 00:00:00\nError loading file x.map\n";
  ASSERT_EQ(log.size(), shape.size()) << log;
  for (size_t i = 0; i < shape.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(log[i]);
    if (i < 34 && shape[i] == '0') EXPECT_TRUE(std::isdigit(c)) << log;
    else if (i < 34 && shape[i] == 'A') EXPECT_TRUE(std::isupper(c)) << log;
    else if (i < 34 && shape[i] == 'a') EXPECT_TRUE(std::islower(c)) << log;
    else EXPECT_EQ(log[i], shape[i]) << i << ": " << log;
  }
}

TEST(ErrorReportDeathTest, FatalErrorBeforeTheDisplayExitsWithStatusOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ReportError("Cannot create shared data folder /x", 1), ::testing::ExitedWithCode(1),
              "Cannot create shared data folder /x");
}

// A click that raises an error must not close its box: the button still held
// from it has to be let go, and a new press closes it. A key closes at once.
TEST(ErrorBox, ClosesOnANewClickOrAKeyNotOnTheHeldButton) {
  TErrorBoxCloser held(true);
  EXPECT_FALSE(held.ShouldClose(false, true));
  EXPECT_FALSE(held.ShouldClose(false, true));
  EXPECT_FALSE(held.ShouldClose(false, false));
  EXPECT_TRUE(held.ShouldClose(false, true));

  TErrorBoxCloser free(false);
  EXPECT_FALSE(free.ShouldClose(false, false));
  EXPECT_TRUE(free.ShouldClose(false, true));

  TErrorBoxCloser key(true);
  EXPECT_TRUE(key.ShouldClose(true, true));
}

// Before the window exists an error goes to the system's message box (which
// falls back to standard error where there is no desktop).
TEST(ErrorBox, BeforeTheDisplayOpensTheSystemBoxShowsIt) {
  platform::Shutdown();       // whatever an earlier test started
  platform::Config config;   // not headless, no display opened
  ASSERT_TRUE(platform::Init(config));
  ASSERT_FALSE(platform::IsHeadless());
  const int before = platform::MessageBoxCount();
  ErrorBox("Cannot open the display", 600, 100);
  EXPECT_EQ(platform::MessageBoxCount(), before + 1);
  platform::Shutdown();
}

// A picture named by a manifest entry that is missing or empty reaches the
// loader as a bare folder or a bare extension; the damaged-files check found
// "Error loading bitmap .../data/graphics", which names nothing to look for.
TEST(ErrorReport, APictureWithoutAFileNameSaysAManifestEntryIsMissing) {
  testsupport::TempFolder dir;
  dir.Write("graphics/a.png", "x");
  const std::string hint = "an entry of the resource manifest settings.xml is missing or empty";
  const struct {
    std::string path;
    bool says;
  } cases[] = {
      {dir.File("graphics/"), true},
      {dir.File("graphics"), true},
      {"data/graphics/.png", true},
      {"", true},
      {"data/graphics/absent.png", false},
      {dir.File("graphics/a.png"), false},
  };
  for (const auto& c : cases) {
    const std::string text = PictureLoadError("bitmap", c.path);
    EXPECT_EQ(text.rfind("Error loading bitmap " + c.path, 0), 0u) << text;
    EXPECT_EQ(text.find(hint) != std::string::npos, c.says) << c.path;
  }
}
