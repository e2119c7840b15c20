#include <gtest/gtest.h>

#include <cctype>

#include "core/ErrorReport.h"
#include "core/Globals.h"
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
