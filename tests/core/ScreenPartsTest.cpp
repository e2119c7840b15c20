// What a screen carries over its background (heading, menu), the fade's
// second channel, and the loading screen's "click here" button.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TestPictures.h"
#include "core/ChannelArray.h"
#include "core/Globals.h"
#include "core/LoadingScreen.h"
#include "core/MouseState.h"
#include "core/ScreenPart.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "support/HeadlessGame.h"

namespace {

// A part that writes down what the screen asks of it.
class RecordingPart : public TScreenPart {
 public:
  // Logs every call as the part's name plus the request, into a vector held by reference, so that
  // vector must outlive the part. ManagePart returns clicked, which lets a test make the part
  // report a click.
  RecordingPart(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  int clicked = 0;
  // A zero sounds argument is logged as "manage quietly", which tells the quiet first run apart
  // from the ticks that follow.
  int ManagePart(int sounds) override {
    log_.push_back(name_ + (sounds ? " manage" : " manage quietly"));
    return clicked;
  }
  void DrawPart(float, float) override { log_.push_back(name_ + " draw"); }
  void KillPart() override { log_.push_back(name_ + " kill"); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

// A TScreen with nothing overridden, so the tests see only the base class's handling of its parts.
class PlainScreen : public TScreen {};

using ScreenParts = testsupport::HeadlessGame;

}  // namespace

// CoreStart runs the menu once with sounds off. Logic runs it with sounds on. Draw draws the
// header, then the menu. Kill kills only the menu, since only "menu kill" is logged, yet it drops
// both pointers.
TEST_F(ScreenParts, TheMenuIsShownQuietlyOnEntryRunEachTickAndKilledOnExit) {
  std::vector<std::string> log;
  PlainScreen s;
  s.Header = std::make_shared<RecordingPart>(log, "header");
  auto menu = std::make_shared<RecordingPart>(log, "menu");
  s.Menu = menu;
  s.CoreStart();
  EXPECT_EQ(log, (std::vector<std::string>{"menu manage quietly"}));
  log.clear();
  s.Logic();
  s.Draw();
  EXPECT_EQ(log, (std::vector<std::string>{"menu manage", "header draw", "menu draw"}));
  log.clear();
  s.Kill();
  EXPECT_EQ(log, (std::vector<std::string>{"menu kill"}));
  EXPECT_FALSE(s.Menu);
  EXPECT_FALSE(s.Header);
  // A screen without parts runs and draws as before.
  s.Logic();
  s.Draw();
  // After Kill no part is called any more, so the log keeps only the "menu kill" entry.
  EXPECT_TRUE(log.size() == 1);
}

TEST_F(ScreenParts, HeaderLoadPlacesThePictureOfTheImageFolder) {
  // HeaderLoad looks for the picture under ProgramFolder plus ImagePath, with ".png" added to the
  // name it is given.
  const std::string folder = game->ProgramFolder + game->ImagePath;
  ASSERT_TRUE(platform::CreateFolders(folder));
  ASSERT_TRUE(testpics::WritePng(folder + "heading.png", 30, 12, testpics::Cells(1, 1, 30, 12, {{9, 9, 9, 255}})));
  PlainScreen s;
  // The picture part is expected at the given x and y, with the picture's full width and a handleX
  // of 0.
  s.HeaderLoad("heading", 40, 50);
  auto* picture = dynamic_cast<TPicturePart*>(s.Header.get());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->x, 40);
  EXPECT_EQ(picture->y, 50);
  ASSERT_TRUE(picture->Picture);
  EXPECT_EQ(platform::Info(picture->Picture).width, 30);
  EXPECT_EQ(platform::Info(picture->Picture).handleX, 0);
}

// The second channel's volume follows the fade ratio times SoundVolume / 100. Halfway through a
// 20-tick fade out with SoundVolume 80, that gives 0.5 × 0.8 = 0.4, and 0 at the end, when the
// channel also stops. The test runs once with the channel in the game's pool and once without it.
TEST_F(ScreenParts, TheSecondChannelFadesWithTheSoundVolumeAndStopsAtTheEnd) {
  game->SoundVolume = 80;
  // The pool is created with 4 channels only if the game has none yet.
  if (!game->Channels) game->ChannelsCreate(4);
  // One second of silent mono at 44100 Hz, just something for the channel to play.
  const auto hum = platform::SampleFromPcm(std::vector<int16_t>(44100, 0), 1, 44100);
  for (int throughPool : {1, 0}) {
    auto channel = TGameChannel::Create();
    ASSERT_TRUE(channel->Channel);
    channel->Channel->Cue(hum);
    channel->Channel->Resume();
    ASSERT_TRUE(channel->Channel->Playing());
    if (throughPool) {
      ASSERT_TRUE(game->Channels);
      game->Channels->Items.push_back(channel);
    }
    ASSERT_EQ(game->GameFade.Init(100, 1, TGameFade::NoChannel, 1, 0), 1);   // 20 ticks
    EXPECT_FALSE(game->GameFade.Channel2) << "every fade starts without one";
    game->GameFade.Channel2 = channel;
    game->GameFade.Channel2IsGameChannelArray = throughPool;
    for (int i = 0; i < 10; ++i) {
      // Each Manage call is given Delta = 1.0f, so that every call counts as one tick.
      Delta = 1.0f;
      game->GameFade.Manage();
    }
    EXPECT_NEAR(channel->Channel->Volume(), 0.5f * 0.8f, 0.01f);
    while (game->GameFade.Active) game->GameFade.Manage();
    EXPECT_NEAR(channel->Channel->Volume(), 0.0f, 0.01f);
    if (throughPool) {
      // When the channel came from the pool, the end of the fade must also take it out of Items.
      EXPECT_EQ(std::count(game->Channels->Items.begin(), game->Channels->Items.end(), channel), 0)
          << "the pool hands out a fresh channel instead";
    }
    EXPECT_FALSE(channel->Channel->Playing());
    game->GameFade.GetDone();
  }
}

TEST_F(ScreenParts, TheLoadingScreenMovesOnByItsButtonOnlyOnceFinished) {
  game->Mouse = std::make_shared<TMouseState>();
  std::vector<std::string> log;
  TLoadingScreen loading;
  loading.Destination = &other;
  auto button = std::make_shared<RecordingPart>(log, "button");
  loading.SetClickHereButton(button);
  // Two steps means Finished is set only after the second Progress call.
  loading.SetSteps(2);
  loading.PreStart();
  button->clicked = 1;
  // The mouse is set up to read as a click, and the button also reports one, yet neither may count
  // before loading finishes.
  game->Mouse->h1 = game->Mouse->mh = 1;
  loading.Logic();
  EXPECT_FALSE(game->GameFade.Active) << "nothing moves on while loading";
  EXPECT_TRUE(log.empty()) << "the button waits for the end of the loading";
  loading.Progress();
  loading.Progress();
  ASSERT_EQ(loading.Finished, 1);
  // Now loading is finished, but the button reports no click, while the mouse still reads as a
  // click elsewhere.
  button->clicked = 0;
  loading.Logic();
  EXPECT_FALSE(game->GameFade.Active) << "a click elsewhere does not count when there is a button";
  button->clicked = 1;
  loading.Logic();
  EXPECT_TRUE(game->GameFade.Active);
  EXPECT_EQ(game->DestinationTScreen, &other);
  log.clear();
  // Once a button is set, Draw draws only the button, and Kill kills it and clears
  // ClickHereButton.
  loading.Draw();
  EXPECT_EQ(log, (std::vector<std::string>{"button draw"}));
  loading.Kill();
  EXPECT_EQ(log.back(), "button kill");
  EXPECT_FALSE(loading.ClickHereButton);
}

// With no button, the first click after loading finishes starts the fade to Destination. A tick
// without a click does nothing.
TEST_F(ScreenParts, WithoutAButtonAnyClickMovesOn) {
  game->Mouse = std::make_shared<TMouseState>();
  TLoadingScreen loading;
  loading.Destination = &other;
  loading.SetSteps(1);
  loading.PreStart();
  loading.Progress();
  loading.Logic();
  EXPECT_FALSE(game->GameFade.Active);
  game->Mouse->h1 = game->Mouse->mh = 1;
  loading.Logic();
  EXPECT_TRUE(game->GameFade.Active);
  EXPECT_EQ(game->DestinationTScreen, &other);
}
