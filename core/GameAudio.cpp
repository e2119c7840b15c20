/*
 * Plays the game object's effects, music and speech on platform channels. Settings writes, tick
 * lengths, the logic timer, pause and the fade ratio come through hooks the derived game object
 * supplies. A track is named and loaded by MusicLoad and started by MusicPlay. MusicRestart
 * decides whether turning music on reloads and restarts the track or only resumes the paused
 * channel. Each volume setter clamps to 0..100 and, when asked to save, writes the settings and
 * then restarts the logic timer. Every constructed object becomes the shared instance.
 */
#include "core/GameAudio.h"

#include <algorithm>

#include "core/Globals.h"

namespace {

// The object Instance() returns; set by each constructor and cleared only by the destructor of
// that same object.
TGameAudio* instance = nullptr;

// "none" is the name of no track (after MusicNone, or before any music).
bool IsTrack(const std::string& file) { return file != "none" && !file.empty(); }

// Settings volumes are whole percents; for example 75 becomes a channel volume of 0.75.
float Percent(int volume) { return static_cast<float>(volume) / 100.0f; }

// A channel that is playing is turned down before its sound is replaced or
// left to finish.
void TurnDownIfPlaying(platform::ChannelRef& channel) {
  if (channel && channel->Playing()) channel->SetVolume(0.1f);
}

}  // namespace

TGameAudio::TGameAudio() { instance = this; }

TGameAudio::~TGameAudio() {
  // Clearing only when this object is the instance keeps a newer object reachable when an older
  // one is destroyed.
  if (instance == this) instance = nullptr;
}

TGameAudio* TGameAudio::Instance() { return instance; }

// ---------------------------------------------------------------- music

void TGameAudio::MusicLoad(const std::string& file, int looped) {
  // With music off nothing is loaded, but the file name, loop flag and restart flag are still
  // recorded, so MusicOn can load the track later.
  if (Music) {
    MusicStop();
    MusicSample.reset();
    if (IsTrack(file)) {
      // A looped track is streamed with the loop flag only when looped is exactly 1.
      const int flags = platform::kSampleStream | (looped == 1 ? int(platform::kSampleLoop) : 0);
      MusicSample = LoadSoundOrFail(MusicFilePath(file), flags);
    }
  }
  MusicLooped = looped;
  MusicRestart = 1;
  MusicFileName = file;
}

void TGameAudio::MusicPlay(int fadeIn) {
  if (Music && MusicChannel && MusicSample) {
    // The fade-in counter is in ticks, from CalcAnimLength; MusicFadeInManage counts it down each
    // tick.
    MusicFadeInCounter = fadeIn ? CalcAnimLength(static_cast<float>(static_cast<int>(MusicFadeIn - 1))) : 0.0f;
    MusicChannel->Cue(MusicSample);
    MusicFadeInApply();
    MusicChannel->Resume();
    MusicRestart = 0;
    MusicStopped = 0;
  } else if (!Music) {
    // Playing while music is off marks the track to be restarted when music comes back on.
    MusicRestart = 1;
  }
  // MusicName becomes the file name even when nothing started, so MusicOn can tell whether a track
  // is due.
  MusicName = MusicFileName;
}

void TGameAudio::MusicStop() {
  if (Music && MusicChannel && MusicChannel->Playing()) {
    MusicChannel->Stop();
    // The stopped channel is replaced by a freshly allocated one.
    MusicChannel = platform::AllocChannel();
  }
  MusicRestart = 1;
}

void TGameAudio::MusicNone() {
  MusicFileName = MusicName = "none";
  MusicRestart = 1;
}

float TGameAudio::MusicFadeInCalc() {
  const float length = CalcAnimLength(MusicFadeIn);
  // A zero or negative length means no ramp: full volume at once.
  if (length <= 0) return 1.0f;
  // Fraction of the ramp done; for example length 50 ticks with 20 still to go gives (50 - 20) /
  // 50 = 0.6.
  return std::clamp((length - MusicFadeInCounter) / length, 0.0f, 1.0f);
}

void TGameAudio::MusicFadeInApply() {
  const float factor = MusicFadeIn > 0 ? MusicFadeInCalc() : 1.0f;
  if (MusicChannel) MusicChannel->SetVolume(factor * Percent(MusicVolume));
}

void TGameAudio::MusicFadeInManage() {
  platform::AudioUpdate();
  if (MusicFadeInCounter > 0) {
    // Counts down by this tick's Delta and never goes below 0; at 0 the track stays at full
    // volume.
    MusicFadeInCounter = std::max(0.0f, MusicFadeInCounter - Delta);
    MusicFadeInApply();
  }
}

void TGameAudio::MusicSetVolume(int volume, int save) {
  MusicVolume = std::clamp(volume, 0, 100);
  if (MusicChannel) MusicChannel->SetVolume(Percent(MusicVolume));
  if (save == 1) {
    // Saving writes the settings through the hook, then restarts the logic timer.
    IniUpdate(1);
    RestartLogicTimer();
  }
}

void TGameAudio::MusicChangeVolume(int delta) { MusicSetVolume(std::clamp(MusicVolume + delta, 0, 100), 1); }

int TGameAudio::MusicOff() {
  Music = 0;
  if (MusicChannel) MusicChannel->Pause();
  if (SpecialChannel) SpecialChannel->Pause();
  // Clearing the restart flag makes the next MusicOn resume the paused channel instead of
  // reloading, unless a load, stop or MusicNone sets it again.
  MusicRestart = 0;
  return 1;
}

int TGameAudio::MusicOn() {
  // Returns 0 when music was already on, 1 when it was switched on.
  if (Music) return 0;
  Music = 1;
  if (MusicRestart == 1 || !MusicChannel) {
    MusicLoad(MusicFileName, MusicLooped);   // "none" loads nothing
    if (IsTrack(MusicName)) MusicPlay(1);
  } else {
    // A one-shot track that has already played to its end is not resumed.
    if (MusicChannel && (MusicLooped || !MusicStopped)) MusicChannel->Resume();
    if (SpecialChannel) SpecialChannel->Resume();
  }
  return 1;
}

void TGameAudio::ToggleMusic() {
  // While paused the music switch does not change.
  if (IsPaused()) return;
  if (Music) MusicOff();
  else MusicOn();
  IniUpdate(1);
  RestartLogicTimer();
}

// ---------------------------------------------------------------- effects

void TGameAudio::SoundPlay(const platform::SampleRef& sound) {
  if (!Sound) return;
  auto channel = platform::AllocChannel();   // finishes on its own
  channel->Cue(sound);
  channel->SetVolume(Percent(SoundVolume));
  channel->Resume();
}

void TGameAudio::SoundPlaySameChannel(platform::ChannelRef& channel, const platform::SampleRef& sound) {
  if (!Sound) return;
  TurnDownIfPlaying(channel);
  // The caller's channel is reused, and allocated only when it is still empty.
  if (!channel) channel = platform::AllocChannel();
  channel->Cue(sound);
  channel->SetVolume(Percent(SoundVolume));
  channel->Resume();
}

void TGameAudio::SoundPlayReturnChannel(platform::ChannelRef& channel, const platform::SampleRef& sound,
                                        float rate) {
  if (!Sound) return;
  TurnDownIfPlaying(channel);   // and left to finish
  // A new channel always replaces the caller's one, so the earlier sound keeps playing quietly on
  // the old channel.
  channel = platform::AllocChannel();
  channel->Cue(sound);
  channel->SetVolume(Percent(SoundVolume));
  channel->SetRate(rate);
  channel->Resume();
}

void TGameAudio::GameSoundPlay(platform::ChannelRef& channel, TGameSound& gameSound, float pan) {
  if (!Sound) return;
  TurnDownIfPlaying(channel);
  // Unlike the other play calls, nothing is allocated here: an empty channel plays nothing.
  if (!channel) return;
  channel->Cue(gameSound.sound);
  // Volume is the effects percent times the sound's own volume times the running fade's ratio; for
  // example 80, 0.5 and no fade give 0.4.
  channel->SetVolume(Percent(SoundVolume) * gameSound.volume * FadeRatioIfActive());
  channel->SetPan(pan);
  channel->SetRate(gameSound.pitch);
  channel->Resume();
}

void TGameAudio::SoundSetVolume(int volume, int save) {
  SoundVolume = std::clamp(volume, 0, 100);   // playing channels keep theirs
  if (save == 1) {
    IniUpdate(1);
    RestartLogicTimer();
  }
}

void TGameAudio::SoundChangeVolume(int delta) { SoundSetVolume(std::clamp(SoundVolume + delta, 0, 100), 1); }
void TGameAudio::SoundOff() { Sound = 0; }
void TGameAudio::SoundOn() { Sound = 1; }

void TGameAudio::ToggleSound() {
  if (Sound) SoundOff();
  else SoundOn();
  IniUpdate(1);
  RestartLogicTimer();
}

void TGameAudio::ChannelsCreate(int count) {
  Channels = TChannelArray::Create(count);
  // The pool's MaxVol is the channel count; for example 16 channels give 16.0.
  Channels->MaxVol = static_cast<float>(count);
}

void TGameAudio::ChannelsKill() {
  if (!Channels) return;
  Channels->Kill();
  Channels.reset();
}

void TGameAudio::SetEscapeSound(const std::string& name) { EscapeSound = TGameSound::Create(EscapeSoundPath(name), 0); }

void TGameAudio::EscapeSoundPlay() {
  if (EscapeSound) EscapeSound->PlayInChannel(EscapeChannel, 0.0f);
}

void TGameAudio::StopChannels() {
  // The escape channel is left as it is; only music and speech are stopped and replaced by fresh
  // channels.
  if (MusicChannel) MusicChannel->Stop();
  if (SpeechChannel) SpeechChannel->Stop();
  MusicChannel = platform::AllocChannel();
  SpeechChannel = platform::AllocChannel();
}

// ---------------------------------------------------------------- speech

void TGameAudio::SpeechPlay(TGameSound& gameSound, int force) {
  if (!Speech || !SpeechChannel) return;
  // Without force a line already playing is not cut off; the new one is dropped.
  if (force != 1 && SpeechChannel->Playing()) return;
  SpeechChannel->Cue(gameSound.sound);
  SpeechChannel->SetVolume(Percent(SpeechVolume));
  SpeechChannel->Resume();
  SpeechStopped = 0;
}

void TGameAudio::SpeechStop() {
  if (Speech && SpeechChannel && SpeechChannel->Playing()) {
    SpeechChannel->Stop();
    SpeechChannel = platform::AllocChannel();
  }
}

void TGameAudio::SpeechSetVolume(int volume, int save) {
  SpeechVolume = std::clamp(volume, 0, 100);
  if (SpeechChannel) SpeechChannel->SetVolume(Percent(SpeechVolume));
  if (save == 1) {
    IniUpdate(1);
    RestartLogicTimer();
  }
}

void TGameAudio::SpeechChangeVolume(int delta) { SpeechSetVolume(std::clamp(SpeechVolume + delta, 0, 100), 1); }

int TGameAudio::SpeechOff() {
  Speech = 0;
  if (SpeechChannel) SpeechChannel->Pause();
  return 1;
}

int TGameAudio::SpeechOn() {
  if (Speech) return 0;
  Speech = 1;
  // A line stopped earlier is not resumed.
  if (SpeechChannel && !SpeechStopped) SpeechChannel->Resume();
  return 1;
}

// ---------------------------------------------------------------- back end

void TGameAudio::ChangeSoundDriver(const std::string& name, int save) {
  // Every name but "None" means OpenAL Soft; the names are the settings
  // file's labels.
  SoundDriver = platform::AudioSelectDriver(name) ? name : "None";
  // The driver actually chosen, or "None" when the selection failed, is what gets saved.
  IniUpdate(save);
  RestartLogicTimer();
}

void TGameAudio::AudioInit() {
  MusicChannel = platform::AllocChannel();
  SpeechChannel = platform::AllocChannel();
  EscapeChannel = platform::AllocChannel();
}

void TGameAudio::AudioKill() {
  // Each of the three dedicated channels is stopped and then released.
  for (auto* channel : {&MusicChannel, &SpeechChannel, &EscapeChannel}) {
    if (*channel) (*channel)->Stop();
    channel->reset();
  }
  ChannelsKill();
}

bool TGameAudio::MusicChannelPlaying() const { return MusicChannel && MusicChannel->Playing(); }
bool TGameAudio::SpeechChannelPlaying() const { return SpeechChannel && SpeechChannel->Playing(); }

void TGameAudio::FadeMusicChannel(float ratio) {
  // The screen fade's ratio scales the music volume setting; for example ratio 0.5 at volume 80
  // gives 0.4.
  if (MusicChannel) MusicChannel->SetVolume(ratio * Percent(MusicVolume));
}

void TGameAudio::FadeSpeechChannel(float ratio) {
  if (SpeechChannel) SpeechChannel->SetVolume(ratio * Percent(SpeechVolume));
}
