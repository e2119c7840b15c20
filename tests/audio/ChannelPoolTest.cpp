// The pool of effect channels and the sound bank.
#include "TestGame.h"
#include "core/SoundBank.h"

namespace {

using audiotest::AudioGame;

class Pool : public AudioGame {
 protected:
  // Wraps a sound of ms milliseconds in a TGameSound, leaving its volume and pitch at their
  // defaults.
  std::shared_ptr<TGameSound> Effect(int ms) {
    auto s = std::make_shared<TGameSound>();
    s->sound = Sound(ms);
    return s;
  }
  // Linear search over the 1-based channel indices; returns 0 when the channel is no longer in the
  // array, which the stop test relies on.
  int IndexOf(const TChannelArray::ChannelPtr& c) {
    for (int i = 1; i <= game.Channels->Count(); ++i)
      if (game.Channels->ChannelByIndex(i) == c) return i;
    return 0;
  }
  // Plays straight on the platform channel, bypassing PlayGameSound, so no balancing runs and the
  // Reserved and PlayWhenFinished flags are left untouched.
  void PlayOnIndex(int i, int ms) {
    auto& c = game.Channels->ChannelByIndex(i)->Channel;
    c->Cue(Sound(ms));
    c->Resume();
  }
};

TEST_F(Pool, HandsOutChannelsInTurnAfterTheCurrentOne) {
  game.ChannelsCreate(4);
  // ChannelsCreate(4) sets MaxVol to 4, the channel count.
  EXPECT_FLOAT_EQ(game.Channels->MaxVol, 4.0f);
  EXPECT_EQ(IndexOf(game.Channels->Current), 1);
  std::vector<int> order;
  // GetChannel moves past Current before giving a channel and wraps from the last index to the
  // first: starting from 1 it hands out 2, 3, 4, 1, 2.
  for (int i = 0; i < 5; ++i) order.push_back(IndexOf(game.Channels->GetChannel()));
  EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 1, 2}));
  // Indices run from 1 to Count(); 0 and Count() + 1 give nullptr.
  EXPECT_EQ(game.Channels->ChannelByIndex(0), nullptr);
  EXPECT_EQ(game.Channels->ChannelByIndex(5), nullptr);
}

struct GetCase {
  const char* what;
  // Each list holds 1-based indices; playOver channels are playing but have PlayWhenFinished set
  // to 0, so they may be taken over.
  std::vector<int> playing, reserved, playOver;   // 1-based; playOver: PlayWhenFinished 0
  int expected;                                   // 0: none
};

// Index 1, the Current one it starts from, is never handed out: with 2 to 4 busy the result is 0
// although 1 is free.
TEST_F(Pool, SkipsReservedAndBusyChannelsAndNeverTheOneItStartedFrom) {
  const GetCase cases[] = {
      {"next is free", {}, {}, {}, 2},
      {"next is playing", {2}, {}, {}, 3},
      {"next is reserved", {}, {2}, {}, 3},
      {"playing but may be played over", {2, 3}, {}, {2}, 2},
      {"only the current one is free", {2, 3, 4}, {}, {}, 0},
      {"everything busy", {1, 2, 3, 4}, {}, {}, 0},
      {"reserved and playing all round", {3}, {2, 4}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The pool is created again for each case, so flags and playing channels from the last case do
    // not carry over.
    game.ChannelsCreate(4);
    for (int i : c.playing) PlayOnIndex(i, 1000);
    for (int i : c.reserved) game.Channels->ChannelByIndex(i)->Reserved = 1;
    for (int i : c.playOver) game.Channels->ChannelByIndex(i)->PlayWhenFinished = 0;
    EXPECT_EQ(IndexOf(game.Channels->GetChannel()), c.expected);
    if (c.expected == 0) {
      // When no channel is found, Current is left where it was.
      EXPECT_EQ(IndexOf(game.Channels->Current), 1);   // back where it started
    }
  }
}

struct BalanceCase {
  float maxVol;
  int playing, extra, soundVolume;
  float factor;
};

// The cases fit factor = MaxVol / (playing + extra) when that sum is over MaxVol, else 1. For
// example 3 playing plus 1 extra against MaxVol 2 gives 2 / 4 = 0.5, and 16 + 1 against 16 gives
// 16/17. The sound volume does not enter the count.
TEST_F(Pool, BalanceKeepsTheSumNearMaxVol) {
  const BalanceCase cases[] = {
      {4, 0, 0, 100, 1.0f},  {4, 3, 1, 100, 1.0f}, {2, 3, 1, 100, 0.5f},
      {1.5f, 2, 1, 50, 0.5f}, {16, 16, 1, 100, 16.0f / 17}, {4, 0, 0, 0, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.maxVol << " " << c.playing << "+" << c.extra);
    // 17 channels, so even the 16-playing case leaves one free for the extra sound.
    game.ChannelsCreate(17);
    game.Channels->MaxVol = c.maxVol;
    game.SoundSetVolume(c.soundVolume, 0);
    for (int i = 1; i <= c.playing; ++i) PlayOnIndex(i, 1000);
    // A channel's volume becomes OriginalVolume times the factor times SoundVolume / 100; channel
    // 1 is set to 0.5 to show OriginalVolume is a multiplier, and channel 2 keeps the default of
    // 1.
    game.Channels->ChannelByIndex(1)->OriginalVolume = 0.5f;
    EXPECT_FLOAT_EQ(game.Channels->BalanceVolumes(c.extra), c.factor);
    EXPECT_FLOAT_EQ(game.Channels->ChannelByIndex(1)->Channel->Volume(), 0.5f * c.factor * c.soundVolume / 100);
    EXPECT_FLOAT_EQ(game.Channels->ChannelByIndex(2)->Channel->Volume(), c.factor * c.soundVolume / 100);
  }
}

TEST_F(Pool, OverlappingEffectsAreTurnedDownTogether) {
  game.ChannelsCreate(3);
  game.Channels->MaxVol = 2.0f;
  auto click = Effect(1000);
  auto a = game.Channels->PlayGameSound(click, nullptr, 1.0f, 0);
  auto b = game.Channels->PlayGameSound(click, nullptr, 1.0f, 0);
  // Two sounds against MaxVol 2 need no cut, so both play at full volume.
  EXPECT_FLOAT_EQ(a->Channel->Volume(), 1.0f);
  EXPECT_FLOAT_EQ(b->Channel->Volume(), 1.0f);
  auto c = game.Channels->PlayGameSound(click, nullptr, 0.9f, 0);
  ASSERT_TRUE(c);
  // The third brings the count to 3 > 2, so the factor is 2/3: a drops from 1 to 2/3, and c gets
  // 0.9 × 2/3 = 0.6.
  EXPECT_FLOAT_EQ(a->Channel->Volume(), 2.0f / 3);
  EXPECT_FLOAT_EQ(c->Channel->Volume(), 0.9f * 2.0f / 3);
  // The shared sound keeps the balanced volume it was last played with.
  EXPECT_FLOAT_EQ(click->volume, 0.9f * 2.0f / 3);
  // Once they end, Manage brings the rest back up.
  Wait(1000);
  game.Channels->Manage();
  EXPECT_FLOAT_EQ(a->Channel->Volume(), 1.0f);
}

// With two channels, the third sound while both play gets no channel and the call returns null.
// The sound is dropped, not queued; after the waits, a channel is free again.
TEST_F(Pool, AFullPoolDropsTheSound) {
  game.ChannelsCreate(2);
  auto click = Effect(1000);
  EXPECT_TRUE(game.Channels->PlayGameSound(click, nullptr, 1.0f, 0));
  EXPECT_TRUE(game.Channels->PlayGameSound(click, nullptr, 1.0f, 0));
  EXPECT_FALSE(game.Channels->PlayGameSound(click, nullptr, 1.0f, 0));
  EXPECT_EQ(game.Channels->CountPlaying(), 2);
  Wait(1000);
  EXPECT_TRUE(game.Channels->PlayGameSound(click, nullptr, 1.0f, 0));
}

TEST_F(Pool, AChannelCanBeAskedForByTheCaller) {
  game.ChannelsCreate(2);
  auto own = TGameChannel::Create();
  auto click = Effect(100);
  // A channel passed in is used as it is, outside the pool, and returned; the last argument
  // becomes its pan.
  EXPECT_EQ(game.Channels->PlayGameSound(click, own, 1.0f, 0.5f), own);
  EXPECT_TRUE(own->Channel->Playing());
  EXPECT_FLOAT_EQ(own->Channel->Pan(), 0.5f);
}

TEST_F(Pool, SoundsOffStillHandsOutAChannelButPlaysNothing) {
  game.ChannelsCreate(3);
  game.SoundOff();
  // With sounds off, a channel is still returned so callers need no null check, but nothing plays
  // on it.
  auto c = game.Channels->PlayGameSound(Effect(100), nullptr, 1.0f, 0);
  ASSERT_TRUE(c);
  EXPECT_FALSE(c->Channel->Playing());
}

TEST_F(Pool, StoppingAGameChannelReplacesItAtTheEnd) {
  game.ChannelsCreate(3);
  auto second = game.Channels->ChannelByIndex(2);
  PlayOnIndex(2, 1000);
  auto sound = second->Channel;
  // Stopping removes the channel from the array and adds a replacement at the end, so Count stays
  // 3 and Current moves to index 3, the replacement.
  game.Channels->StopGameChannel(second);
  EXPECT_FALSE(sound->Playing());
  EXPECT_EQ(game.Channels->Count(), 3);
  EXPECT_EQ(IndexOf(second), 0);
  EXPECT_EQ(game.Channels->Current, game.Channels->ChannelByIndex(3));
  EXPECT_NE(game.Channels->Current, second);
  // Killing the pool clears the game's Channels pointer.
  game.ChannelsKill();
  EXPECT_FALSE(game.Channels);
}

// ---------------------------------------------------------------- sound bank

class Bank : public AudioGame {
 protected:
  void SetUp() override {
    AudioGame::SetUp();
    // A 50 ms click at tmp/sounds/click.wav, with the bank pointed at that folder.
    WriteSound("sounds/click.wav", 50);
    bank.SetPath(tmp.File("sounds"));
  }
  TSoundBank bank;
};

TEST_F(Bank, NamesComeFromFilesAndLookUpIgnoresCase) {
  // SetPath adds a trailing slash, so file names can be appended straight on.
  EXPECT_EQ(bank.Path, tmp.File("sounds/"));
  // A name without an extension is read as .wav. With an empty alias the bank name is the file
  // name upper-cased, and Find compares case-blind.
  auto click = bank.Load("click", 1.2f, 0.7f, "", 0);
  EXPECT_EQ(click->name, "CLICK");
  EXPECT_FLOAT_EQ(click->pitch, 1.2f);
  EXPECT_FLOAT_EQ(click->volume, 0.7f);
  EXPECT_EQ(bank.Find("Click"), click);
  EXPECT_EQ(bank.Find("cLiCk"), click);
  // A non-empty alias replaces the file name as the bank name, also upper-cased.
  auto named = bank.Load("click.wav", 1.0f, 1.0f, "button", 0);
  EXPECT_EQ(named->name, "BUTTON");
  EXPECT_EQ(bank.Find("button"), named);
}

TEST(BankDeathTest, MissingNamesAndFilesAreFatalWithTheirMessage) {
  // The threadsafe style runs each death statement in a fresh run of the test binary, so the
  // headless Init is done inside the test itself.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  platform::Config config;
  config.headless = true;
  ASSERT_TRUE(platform::Init(config));
  testsupport::TempFolder tmp;
  TSoundBank bank;
  bank.SetPath(tmp.Path());
  EXPECT_EXIT(bank.Find("nope"), ::testing::ExitedWithCode(1), "Sound 'NOPE' was not found in the SoundBank");
  // (each death test runs in a child with a temp folder of its own)
  EXPECT_EXIT(bank.Load("missing", 1, 1, "", 0), ::testing::ExitedWithCode(1),
              "Error loading sample /.*/missing\\.wav");
  // The file is written inside the death statement so that it exists in the child's own temp
  // folder, where the load looks.
  EXPECT_EXIT(
      {
        tmp.Write("tune.ogg", "not a sound");
        bank.Load("tune.ogg", 1, 1, "", 0);
      },
      ::testing::ExitedWithCode(1), "Error loading sample /.*/tune\\.ogg");
}

}  // namespace
