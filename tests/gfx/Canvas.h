#pragma once
// A fixture for drawing tests: the headless software canvas (800x600,
// deterministic), drawing every frame, cleared to black before each test.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Display.h"
#include "platform/Draw.h"
#include "platform/Platform.h"

class CanvasTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    platform::Config config;
    config.headless = true;
    config.renderEveryFrame = true;
    ASSERT_TRUE(platform::Init(config));
    bool refused = false;
    ASSERT_TRUE(platform::OpenDisplay(false, refused));
  }

 protected:
  void SetUp() override {
    platform::BeginFrame();
    ASSERT_TRUE(platform::DrawingEnabled());
    platform::ResetState();
    platform::SetFont(nullptr);
    platform::SetClearColor(0, 0, 0);
    platform::Clear();
  }
  static uint32_t Rgb(int x, int y) { return platform::ReadPixel(x, y) & 0xFFFFFFu; }
};

// Colour channels within `tol` of each other.
::testing::AssertionResult NearRgb(uint32_t actual, uint32_t expected, int tol = 2);
