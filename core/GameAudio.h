#pragma once
// The game object's audio switches, volumes, music, speech and effect
// channels. TGame derives from this class; the hooks below are the few things
// audio needs from the rest of the game object.
#include <memory>
#include <string>

class TGameAudio {
 public:
  virtual ~TGameAudio() = default;

  // Switches and volumes (kept in the settings file).
  int Sound = 1, Music = 1, Speech = 1;
  int SoundVolume = 100, MusicVolume = 100, SpeechVolume = 100;
  std::string SoundDriver = "FreeAudio";

  std::string MusicFileName = "none";
  std::string MusicName = "none";
  int MusicLooped = 1;
  int MusicRestart = 1;
  int MusicStopped = 0;
  float MusicFadeIn = 50.0f;
  float MusicFadeInCounter = 0.0f;
  int FadeMusic = 1;
  int SpeechStopped = 0;

  // Music.
  virtual void MusicLoad(const std::string& file, int looped);
  virtual void MusicPlay(int fadeIn);
  virtual void MusicStop();
  virtual void MusicNone();
  virtual int MusicOff();
  virtual int MusicOn();
  virtual void ToggleMusic();
  virtual void MusicFadeInManage();
  virtual void MusicSetVolume(int volume, int save);
  virtual void MusicChangeVolume(int delta);
  // Speech.
  virtual int SpeechOff();
  virtual int SpeechOn();
  virtual void SpeechStop();
  virtual void SpeechSetVolume(int volume, int save);
  virtual void SpeechChangeVolume(int delta);
  // Effects.
  virtual void SoundOff();
  virtual void SoundOn();
  virtual void ToggleSound();
  virtual void SoundSetVolume(int volume, int save);
  virtual void SoundChangeVolume(int delta);
  virtual void EscapeSoundPlay();
  // Channels and back end.
  virtual void AudioInit();                   // opens the audio back end and the music, speech and escape channels
  virtual void ChannelsCreate(int count);
  virtual void ChangeSoundDriver(const std::string& name, int save);
  virtual bool MusicChannelPlaying() const;
  virtual bool SpeechChannelPlaying() const;
  // The screen fade turns these channels' volume down (ratio 0..1).
  virtual void FadeMusicChannel(float ratio);
  virtual void FadeSpeechChannel(float ratio);

 protected:
  // Hooks the game object provides.
  virtual void IniUpdate(int changed) = 0;
  virtual float CalcAnimLength(float ms) = 0;
  virtual void RestartLogicTimer() = 0;
  virtual bool IsPaused() const = 0;
  virtual float FadeRatioIfActive() const = 0;   // 1 when no fade runs
};
