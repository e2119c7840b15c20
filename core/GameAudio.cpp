#include "core/GameAudio.h"

#include <algorithm>

// Switch and volume bookkeeping. The channels themselves arrive with the
// audio back end.
void TGameAudio::MusicLoad(const std::string& file, int looped) {
  MusicLooped = looped;
  MusicRestart = 1;
  MusicFileName = file;
}
void TGameAudio::MusicPlay(int) {
  if (!Music) MusicRestart = 1;
  MusicName = MusicFileName;
}
void TGameAudio::MusicStop() { MusicRestart = 1; }
void TGameAudio::MusicNone() {
  MusicFileName = MusicName = "none";
  MusicRestart = 1;
}
int TGameAudio::MusicOff() {
  Music = 0;
  MusicRestart = 0;
  return 1;
}
int TGameAudio::MusicOn() {
  if (Music) return 0;
  Music = 1;
  return 1;
}
void TGameAudio::ToggleMusic() {
  if (IsPaused()) return;
  if (Music) MusicOff(); else MusicOn();
  IniUpdate(1);
  RestartLogicTimer();
}
void TGameAudio::MusicFadeInManage() {}
void TGameAudio::MusicSetVolume(int volume, int save) {
  MusicVolume = std::clamp(volume, 0, 100);
  if (save == 1) {
    IniUpdate(1);
    RestartLogicTimer();
  }
}
void TGameAudio::MusicChangeVolume(int delta) { MusicSetVolume(std::clamp(MusicVolume + delta, 0, 100), 1); }
int TGameAudio::SpeechOff() {
  Speech = 0;
  return 1;
}
int TGameAudio::SpeechOn() {
  if (Speech) return 0;
  Speech = 1;
  return 1;
}
void TGameAudio::SpeechStop() {}
void TGameAudio::SpeechSetVolume(int volume, int save) {
  SpeechVolume = std::clamp(volume, 0, 100);
  if (save == 1) {
    IniUpdate(1);
    RestartLogicTimer();
  }
}
void TGameAudio::SpeechChangeVolume(int delta) { SpeechSetVolume(std::clamp(SpeechVolume + delta, 0, 100), 1); }
void TGameAudio::SoundOff() { Sound = 0; }
void TGameAudio::SoundOn() { Sound = 1; }
void TGameAudio::ToggleSound() {
  if (Sound) SoundOff(); else SoundOn();
  IniUpdate(1);
  RestartLogicTimer();
}
void TGameAudio::SoundSetVolume(int volume, int save) {
  SoundVolume = std::clamp(volume, 0, 100);
  if (save == 1) {
    IniUpdate(1);
    RestartLogicTimer();
  }
}
void TGameAudio::SoundChangeVolume(int delta) { SoundSetVolume(std::clamp(SoundVolume + delta, 0, 100), 1); }
void TGameAudio::EscapeSoundPlay() {}
void TGameAudio::AudioInit() {}
void TGameAudio::ChannelsCreate(int) {}
void TGameAudio::ChangeSoundDriver(const std::string& name, int save) {
  SoundDriver = name;
  if (save) IniUpdate(1);
}
bool TGameAudio::MusicChannelPlaying() const { return false; }
bool TGameAudio::SpeechChannelPlaying() const { return false; }
void TGameAudio::FadeMusicChannel(float) {}
void TGameAudio::FadeSpeechChannel(float) {}
