// The game object's music, speech and effect operations, on the headless
// twin's virtual clock.
#include "TestGame.h"

namespace {

using audiotest::AudioGame;

// Tracks of 1000 ms and 200 ms are written under music/, where MusicLoad looks for them.
class Music : public AudioGame {
 protected:
  void SetUp() override {
    AudioGame::SetUp();
    WriteSound("music/title.wav", 1000);
    WriteSound("music/jingle.wav", 200);
  }
  void StartTrack(const std::string& file, int looped) {
    // The 1 passed to MusicPlay starts the fade-in that the fade test follows; MusicPlay(0) there
    // leaves the volume as it is.
    game.MusicLoad(file, looped);
    game.MusicPlay(1);
  }
  // What the main loop does each tick while neither paused nor suspended.
  void Tick() {
    // Only a one-shot track is marked stopped when its channel ends; a looping track never is.
    if (game.Music && !game.MusicLooped && !game.MusicChannelPlaying()) game.MusicStopped = 1;
    if (game.Speech && !game.SpeechChannelPlaying()) game.SpeechStopped = 1;
    game.MusicFadeInManage();
  }
};

TEST_F(Music, OffPausesAndOnResumesTheSameTrackWhereItWas) {
  StartTrack("title.wav", 1);
  const auto channel = game.MusicChannel;
  Wait(300);
  // Off pauses the channel without releasing it, so 5000 ms of virtual time later it resumes at
  // 300 ms on the same channel.
  game.MusicOff();
  EXPECT_FALSE(game.MusicChannelPlaying());
  Wait(5000);
  EXPECT_EQ(game.MusicOn(), 1);
  EXPECT_EQ(game.MusicChannel, channel);
  EXPECT_TRUE(game.MusicChannelPlaying());
  EXPECT_DOUBLE_EQ(channel->PositionMs(), 300);
  // MusicOn returns 1 only when it switched music on, 0 when it was on already.
  EXPECT_EQ(game.MusicOn(), 0);   // already on
}

TEST_F(Music, TrackChosenWhileOffIsRememberedAndStartsWhenOn) {
  // A track loaded while off is only remembered: name stored, no sample loaded, MusicRestart set
  // so On loads it and plays from 0.
  game.MusicOff();
  StartTrack("title.wav", 1);
  EXPECT_FALSE(game.MusicSample);
  EXPECT_FALSE(game.MusicChannelPlaying());
  EXPECT_EQ(game.MusicName, "title.wav");
  EXPECT_EQ(game.MusicRestart, 1);
  game.MusicOn();
  ASSERT_TRUE(game.MusicSample);
  EXPECT_TRUE(game.MusicChannelPlaying());
  EXPECT_DOUBLE_EQ(game.MusicChannel->PositionMs(), 0);
  EXPECT_EQ(game.MusicRestart, 0);
}

TEST_F(Music, StoppedTrackStartsAgainFromTheBeginningWhenOn) {
  StartTrack("title.wav", 1);
  Wait(400);
  game.MusicOff();
  game.MusicStop();   // stops only while music is on: the paused track stays, but must restart
  EXPECT_EQ(game.MusicRestart, 1);
  game.MusicOn();
  EXPECT_TRUE(game.MusicChannelPlaying());
  EXPECT_DOUBLE_EQ(game.MusicChannel->PositionMs(), 0);
}

TEST_F(Music, StopGivesAFreshChannelSoTheOldTrackCannotResume) {
  StartTrack("title.wav", 1);
  auto old = game.MusicChannel;
  game.MusicStop();
  // A stopped track's channel is replaced, and the old one cannot be resumed, so a stale reference
  // cannot bring the track back.
  EXPECT_NE(game.MusicChannel, old);
  EXPECT_FALSE(old->Playing());
  old->Resume();
  EXPECT_FALSE(old->Playing());
}

struct EndCase {
  const char* what;
  int looped;
  int waitMs;
  bool playsAfterOn;
};

TEST_F(Music, OnResumesUnlessAOneShotTrackHasEnded) {
  // The jingle is 200 ms. A one-shot waited 300 ms has been marked stopped by Tick and stays
  // silent after On; at 100 ms it resumes; a loop plays on past its length.
  const EndCase cases[] = {
      {"one-shot, ended", 0, 300, false},
      {"one-shot, half way", 0, 100, true},
      {"looping, past its length", 1, 300, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game.MusicOn();
    StartTrack("jingle.wav", c.looped);
    // Steps of 5 ms, each with a Tick, so MusicStopped is set the way the main loop would set it.
    for (int t = 0; t < c.waitMs; t += 5) {
      Wait(5);
      Tick();
    }
    game.MusicOff();
    game.MusicOn();
    EXPECT_EQ(game.MusicChannelPlaying(), c.playsAfterOn);
    EXPECT_EQ(game.MusicStopped, c.playsAfterOn ? 0 : 1);
  }
}

// "none" is no track: switching music on must never try to load a file
// called "none" (that would be fatal).
TEST_F(Music, NoneIsNoTrack) {
  // Start-up with music off in the settings: nothing loaded yet.
  game.MusicOff();
  // MusicNone while off leaves nothing to load, so On starts no track.
  game.MusicNone();
  game.MusicOn();
  EXPECT_FALSE(game.MusicSample);
  EXPECT_FALSE(game.MusicChannelPlaying());
  // Loading "none" while on drops the track.
  StartTrack("title.wav", 1);
  // Loading "none" while music is on drops the current sample and plays nothing.
  game.MusicLoad("none", 1);
  game.MusicPlay(1);
  EXPECT_FALSE(game.MusicSample);
  EXPECT_FALSE(game.MusicChannelPlaying());
}

TEST_F(Music, NoneLeavesAPlayingTrackAloneAndOffOnStartsNothingNew) {
  StartTrack("title.wav", 1);
  const auto sample = game.MusicSample;
  Wait(200);
  // MusicNone changes only the name: the playing track goes on, and Off then On resumes that same
  // sample at 200 ms without loading anything.
  game.MusicNone();
  EXPECT_TRUE(game.MusicChannelPlaying());
  game.MusicOff();
  game.MusicOn();
  EXPECT_EQ(game.MusicSample, sample);
  EXPECT_DOUBLE_EQ(game.MusicChannel->PositionMs(), 200);   // the same track, resumed
  EXPECT_EQ(game.MusicName, "none");
}

TEST_F(Music, SpecialChannelFollowsTheMusicSwitch) {
  // A sound on SpecialChannel is paused by MusicOff and resumed by MusicOn, like the music.
  game.SpecialChannel = platform::AllocChannel();
  game.SpecialChannel->Cue(Sound(1000));
  game.SpecialChannel->Resume();
  game.MusicOff();
  EXPECT_TRUE(game.SpecialChannel->Paused());
  game.MusicOn();
  EXPECT_TRUE(game.SpecialChannel->Playing());
}

TEST_F(Music, FadeInRampsFromAboutTwoPercentOverTenTicks) {
  // Volume 80 makes the target 0.8, so the fade starts at 0.02 × 0.8 = 0.016.
  game.MusicSetVolume(80, 0);
  StartTrack("title.wav", 1);
  EXPECT_FLOAT_EQ(game.MusicFadeInCounter, 9.8f);   // 49 ms of 5 ms ticks
  EXPECT_NEAR(game.MusicChannel->Volume(), 0.02f * 0.8f, 1e-5);
  float last = game.MusicChannel->Volume();
  // The counter runs down by Delta each tick: nine whole ticks take 9.8 to 0.8, each raising the
  // volume but not yet to 0.8.
  for (int i = 0; i < 9; ++i) {
    Tick();
    EXPECT_GT(game.MusicChannel->Volume(), last);
    last = game.MusicChannel->Volume();
  }
  EXPECT_LT(last, 0.8f);
  // Half ticks take the counter to 0.3 and then to 0, where it stops and the volume lands exactly
  // on its 0.8 target.
  Delta = 0.5f;   // fractional last passes of frames
  Tick();
  EXPECT_LT(game.MusicChannel->Volume(), 0.8f);
  Tick();
  EXPECT_FLOAT_EQ(game.MusicFadeInCounter, 0.0f);
  EXPECT_FLOAT_EQ(game.MusicChannel->Volume(), 0.8f);
  // Playing again with 0 starts no new fade, so the volume stays at 0.8.
  game.MusicPlay(0);
  EXPECT_FLOAT_EQ(game.MusicChannel->Volume(), 0.8f);
}

TEST_F(Music, ToggleDoesNothingWhilePausedAndSavesOtherwise) {
  StartTrack("title.wav", 1);
  // While paused, ToggleMusic does nothing: Music stays 1 and nothing is written.
  game.paused = true;
  game.ToggleMusic();
  EXPECT_EQ(game.Music, 1);
  EXPECT_EQ(game.iniUpdates, 0);
  game.paused = false;
  game.ToggleMusic();
  EXPECT_EQ(game.Music, 0);
  game.ToggleMusic();
  EXPECT_EQ(game.Music, 1);
  EXPECT_TRUE(game.MusicChannelPlaying());
  // Each of the two toggles while not paused saves the settings and restarts the timer once.
  EXPECT_EQ(game.iniSaves, 2);
  EXPECT_EQ(game.timerRestarts, 2);
}

TEST_F(Music, ScreenFadeScalesTheMusicAndSpeechVolumes) {
  StartTrack("title.wav", 1);
  game.MusicSetVolume(60, 0);
  game.SpeechSetVolume(40, 0);
  // The fade ratio multiplies the set volume: 0.6 × 0.5 = 0.3 for music and 0.4 × 0.25 = 0.1 for
  // speech.
  game.FadeMusicChannel(0.5f);
  game.FadeSpeechChannel(0.25f);
  EXPECT_FLOAT_EQ(game.MusicChannel->Volume(), 0.3f);
  EXPECT_FLOAT_EQ(game.SpeechChannel->Volume(), 0.1f);
}

TEST(MusicDeathTest, MissingTrackIsFatalWithItsPath) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  platform::Config config;
  config.headless = true;
  ASSERT_TRUE(platform::Init(config));
  testsupport::TempFolder tmp;
  // The test makes its own game and calls AudioInit itself, since death tests cannot use the
  // AudioGame fixture; the missing file must end the child with code 1.
  audiotest::TestGame game(tmp);
  game.AudioInit();
  EXPECT_EXIT(game.MusicLoad("gone.ogg", 1), ::testing::ExitedWithCode(1),
              "Error loading sample /.*/music/gone\\.ogg");   // the child runs in a folder of its own
}

// ---------------------------------------------------------------- volumes

struct VolumeCase {
  // asked is passed to the three setters; stored is what each must keep after clamping to 0..100.
  int asked, stored;
};

TEST_F(AudioGame, VolumesAreClampedAndMusicAndSpeechAreHeardAtOnce) {
  const VolumeCase cases[] = {{150, 100}, {-5, 0}, {0, 0}, {100, 100}, {37, 37}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    game.MusicSetVolume(c.asked, 0);
    game.SpeechSetVolume(c.asked, 0);
    game.SoundSetVolume(c.asked, 0);
    EXPECT_EQ(game.MusicVolume, c.stored);
    EXPECT_EQ(game.SpeechVolume, c.stored);
    EXPECT_EQ(game.SoundVolume, c.stored);
    // Music and speech channel volumes follow at once as stored / 100, so a playing track changes
    // level right away.
    EXPECT_FLOAT_EQ(game.MusicChannel->Volume(), c.stored / 100.0f);
    EXPECT_FLOAT_EQ(game.SpeechChannel->Volume(), c.stored / 100.0f);
  }
  // Every call here passes save 0, so none writes to the settings.
  EXPECT_EQ(game.iniUpdates, 0);   // save 0 writes nothing
}

TEST_F(AudioGame, VolumeStepsSaveAndStopAtTheEnds) {
  game.MusicSetVolume(95, 0);
  game.SpeechSetVolume(5, 0);
  game.SoundSetVolume(95, 0);
  // Steps of ±10 stop at the ends: 95 + 10 gives 100 and 5 - 10 gives 0, and each change saves and
  // restarts the timer, three of each.
  game.MusicChangeVolume(10);
  game.SpeechChangeVolume(-10);
  game.SoundChangeVolume(10);
  EXPECT_EQ(game.MusicVolume, 100);
  EXPECT_EQ(game.SpeechVolume, 0);
  EXPECT_EQ(game.SoundVolume, 100);
  EXPECT_EQ(game.iniSaves, 3);
  EXPECT_EQ(game.timerRestarts, 3);
}

TEST_F(AudioGame, SoundVolumeLeavesPlayingEffectsAlone) {
  platform::ChannelRef ch;
  game.SoundPlaySameChannel(ch, Sound(500));
  // Effect volume applies only to sounds started later; the one already playing keeps volume 1.
  game.SoundSetVolume(20, 1);
  EXPECT_FLOAT_EQ(ch->Volume(), 1.0f);
}

// ---------------------------------------------------------------- effects

TEST_F(AudioGame, GameSoundPlaysAtSoundVolumeTimesItsOwnTimesTheFade) {
  TGameSound click;
  click.sound = Sound(100);
  click.volume = 0.5f;
  click.pitch = 1.5f;
  game.SoundSetVolume(80, 0);
  game.fadeRatio = 0.25f;
  auto ch = platform::AllocChannel();
  // Volume is SoundVolume / 100 × the sound's own × fadeRatio = 0.8 × 0.5 × 0.25 = 0.1; the pitch
  // becomes the rate and the last argument the pan.
  game.GameSoundPlay(ch, click, -0.5f);
  EXPECT_TRUE(ch->Playing());
  EXPECT_FLOAT_EQ(ch->Volume(), 0.8f * 0.5f * 0.25f);
  EXPECT_FLOAT_EQ(ch->Pan(), -0.5f);
  EXPECT_FLOAT_EQ(ch->Rate(), 1.5f);
  platform::ChannelRef none;
  // An empty channel reference stays empty; GameSoundPlay does not allocate one.
  game.GameSoundPlay(none, click, 0);
  EXPECT_FALSE(none);
}

TEST_F(AudioGame, SoundsOffPlaysNoEffectButSpeechAndMusicGoOn) {
  game.SoundOff();
  platform::ChannelRef a, b;
  game.SoundPlaySameChannel(a, Sound(100));
  game.SoundPlayReturnChannel(b, Sound(100), 1.0f);
  // With sounds off, neither call allocates a channel, while speech still plays.
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  TGameSound line;
  line.sound = Sound(100);
  game.SpeechPlay(line, 0);
  EXPECT_TRUE(game.SpeechChannelPlaying());
  // ToggleSound switches effects back on and saves once.
  game.ToggleSound();
  EXPECT_EQ(game.Sound, 1);
  EXPECT_EQ(game.iniSaves, 1);
}

TEST_F(AudioGame, ReturnChannelLeavesTheOldSoundToFinishQuietly) {
  platform::ChannelRef ch;
  // The first sound plays on a new channel at rate 1.
  game.SoundPlayReturnChannel(ch, Sound(300), 1.0f);
  auto old = ch;
  Wait(100);
  game.SoundPlayReturnChannel(ch, Sound(300), 2.0f);
  // The call gives a new channel and leaves the old sound playing at volume 0.1. The new one at
  // rate 2 lasts 150 ms, so after 160 ms it has ended while the old one, 260 ms into its 300,
  // still plays.
  EXPECT_NE(ch, old);
  EXPECT_TRUE(old->Playing());
  EXPECT_FLOAT_EQ(old->Volume(), 0.1f);
  EXPECT_FLOAT_EQ(ch->Rate(), 2.0f);
  Wait(160);
  EXPECT_FALSE(ch->Playing());   // 300 ms at double speed
  EXPECT_TRUE(old->Playing());
}

TEST_F(AudioGame, SameChannelReplacesItsSound) {
  platform::ChannelRef ch;
  game.SoundPlaySameChannel(ch, Sound(300));
  auto first = ch;
  Wait(200);
  // The same channel is kept and restarted from 0 at volume 1.
  game.SoundPlaySameChannel(ch, Sound(300));
  EXPECT_EQ(ch, first);
  EXPECT_DOUBLE_EQ(ch->PositionMs(), 0);
  EXPECT_FLOAT_EQ(ch->Volume(), 1.0f);
}

TEST_F(AudioGame, EscapeSoundPlaysOnItsChannel) {
  WriteSound("escape.wav", 100);
  // With no escape sound set, EscapeSoundPlay does nothing, but EscapeChannel already exists.
  game.EscapeSoundPlay();   // none set yet: nothing
  EXPECT_FALSE(game.EscapeChannel->Playing());
  // The sound is loaded by name, escape.wav in the sound folder, and named in upper case.
  game.SetEscapeSound("escape");
  EXPECT_EQ(game.EscapeSound->name, "ESCAPE");
  game.EscapeSoundPlay();
  EXPECT_TRUE(game.EscapeChannel->Playing());
}

TEST_F(AudioGame, StopChannelsReplacesMusicAndSpeechChannels) {
  auto music = game.MusicChannel, speech = game.SpeechChannel;
  // Both channels are replaced, not just stopped.
  game.StopChannels();
  EXPECT_NE(game.MusicChannel, music);
  EXPECT_NE(game.SpeechChannel, speech);
  // After AudioKill, MusicChannel is cleared, and MusicChannelPlaying then answers false on the
  // empty channel.
  game.AudioKill();
  EXPECT_FALSE(game.MusicChannel);
  EXPECT_FALSE(game.MusicChannelPlaying());
}

// ---------------------------------------------------------------- speech

TEST_F(AudioGame, SpeechWaitsForTheLineUnlessForced) {
  TGameSound first, second;
  first.sound = Sound(500);
  second.sound = Sound(500);
  game.SpeechPlay(first, 0);
  Wait(100);
  // Without the force flag a new line waits for the one playing, so the first line stays; with 1
  // the second replaces it and starts at 0.
  game.SpeechPlay(second, 0);
  EXPECT_EQ(game.SpeechChannel->Sample(), first.sound);
  game.SpeechPlay(second, 1);
  EXPECT_EQ(game.SpeechChannel->Sample(), second.sound);
  EXPECT_DOUBLE_EQ(game.SpeechChannel->PositionMs(), 0);
}

TEST_F(AudioGame, SpeechOffPausesAndOnResumesUnlessTheLineEnded) {
  TGameSound line;
  line.sound = Sound(300);
  game.SpeechPlay(line, 0);
  Wait(100);
  // SpeechOff returns 1 when it turned speech off and pauses the line at 100 ms; a forced play
  // while off changes nothing.
  EXPECT_EQ(game.SpeechOff(), 1);
  EXPECT_FALSE(game.SpeechChannelPlaying());
  game.SpeechPlay(line, 1);   // speech off: nothing
  EXPECT_DOUBLE_EQ(game.SpeechChannel->PositionMs(), 100);
  EXPECT_EQ(game.SpeechOn(), 1);
  EXPECT_TRUE(game.SpeechChannelPlaying());
  // Like MusicOn, SpeechOn returns 0 when speech was on already.
  EXPECT_EQ(game.SpeechOn(), 0);
  game.SpeechOff();
  // A line marked stopped is not resumed when speech comes back on.
  game.SpeechStopped = 1;
  game.SpeechOn();
  EXPECT_FALSE(game.SpeechChannelPlaying());
}

TEST_F(AudioGame, SpeechStopGivesAFreshChannel) {
  TGameSound line;
  line.sound = Sound(300);
  game.SpeechPlay(line, 0);
  auto old = game.SpeechChannel;
  // With a line playing, SpeechStop replaces the channel; with nothing playing it keeps the same
  // one.
  game.SpeechStop();
  EXPECT_NE(game.SpeechChannel, old);
  EXPECT_FALSE(old->Playing());
  auto idle = game.SpeechChannel;
  game.SpeechStop();   // nothing playing: the channel stays
  EXPECT_EQ(game.SpeechChannel, idle);
}

// ---------------------------------------------------------------- back end

TEST_F(AudioGame, DriverNamesAreLabelsAndNoneIsSilence) {
  for (const char* name : {"FreeAudio", "DirectSound", "OpenAL Generic Software", "None"}) {
    // Each name is stored as given; the four calls with save 1 give four saves.
    game.ChangeSoundDriver(name, 1);
    EXPECT_EQ(game.SoundDriver, name);
  }
  EXPECT_EQ(game.iniSaves, 4);
  game.ChangeSoundDriver("FreeAudio", 0);
  // Save 0 still writes the setting, making five writes in all, but adds no save.
  EXPECT_EQ(game.iniUpdates, 5);   // written, not marked as a change
  EXPECT_EQ(game.iniSaves, 4);
}

// The headless twin's channels keep time on the virtual clock.
struct ClockCase {
  const char* what;
  float rate;
  bool looped;
  // Time spent paused does not count as play time.
  uint32_t pausedMs;   // paused for this long after 100 ms
  uint32_t endsAt;     // ms of play after which the channel has stopped; 0 never
};

TEST_F(AudioGame, ChannelsPlayForTheirSoundsLengthOnTheVirtualClock) {
  const ClockCase cases[] = {
      {"normal", 1.0f, false, 0, 400},
      {"double speed", 2.0f, false, 0, 200},
      {"paused a while", 1.0f, false, 1000, 400},
      {"looping", 1.0f, true, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // 0.4 s at 8000 Hz is a 400 ms sound, looping only in the looping case.
    auto sound = platform::SampleFromPcm(audiotest::Tone(0.4, 8000, 440, 0.5), 1, 8000,
                                         c.looped ? unsigned{platform::kSampleLoop} : 0u);
    auto ch = platform::AllocChannel();
    ch->Cue(sound);
    ch->SetRate(c.rate);
    ch->Resume();
    Wait(100);
    ch->Pause();
    Wait(c.pausedMs);
    ch->Resume();
    // A looping sound never ends, so it is checked at 5000 ms of play.
    const uint32_t end = c.endsAt ? c.endsAt : 5000;
    // 100 ms were played before the pause, so this brings the play time to 1 ms short of the end.
    // For example, at double speed the 400 ms sound ends after 200 ms, so it plays on after 199 ms
    // and has stopped after 200.
    Wait(end - 100 - 1);
    EXPECT_TRUE(ch->Playing());
    Wait(1);
    EXPECT_EQ(ch->Playing(), c.endsAt == 0);
  }
}

}  // namespace
