#pragma once
// The game object's audio: switches and volumes of effects, music and speech,
// the music track with its fade-in, the speech line, the dedicated channels
// and the pool of effect channels. TGame derives from this class; the hooks
// at the end are the few things audio needs from the rest of the game object.
//
// Timing: MusicFadeInManage, called once per logic tick, also runs
// platform::AudioUpdate (music refills, finished voices, a lost device).
#include <memory>
#include <string>

#include "core/ChannelArray.h"
#include "core/GameSound.h"
#include "platform/Audio.h"

class TGameAudio {
 public:
  TGameAudio();
  virtual ~TGameAudio();
  TGameAudio(const TGameAudio&) = delete;
  TGameAudio& operator=(const TGameAudio&) = delete;

  // The one game object, for sounds and the channel pool to reach the
  // switches and volumes (the last one made; null when none).
  static TGameAudio* Instance();

  // Switches and volumes (kept in the settings file).
  int Sound = 1, Music = 1, Speech = 1;
  int SoundVolume = 100, MusicVolume = 100, SpeechVolume = 100;
  std::string SoundDriver = "FreeAudio";

  platform::SampleRef MusicSample;
  platform::ChannelRef MusicChannel;
  std::string MusicFileName = "none";   // file of the loaded track, relative to the music folder
  std::string MusicName = "none";       // file of the track last started
  int MusicLooped = 1;
  int MusicRestart = 1;                 // (re)start the track from the beginning when music comes on
  int MusicStopped = 0;                 // a one-shot track has played to its end
  float MusicFadeIn = 50.0f;            // ms of volume ramp when a track starts
  float MusicFadeInCounter = 0.0f;      // ticks of it still to go
  platform::ChannelRef SpecialChannel;  // paused and resumed with the music
  int FadeMusic = 1;
  std::shared_ptr<TGameSound> EscapeSound;
  platform::ChannelRef EscapeChannel;
  std::shared_ptr<TChannelArray> Channels;
  platform::ChannelRef SpeechChannel;
  int SpeechStopped = 0;

  // Music.
  virtual void MusicLoad(const std::string& file, int looped);
  virtual void MusicPlay(int fadeIn);
  virtual void MusicStop();
  virtual void MusicNone();
  virtual float MusicFadeInCalc();
  virtual void MusicFadeInApply();
  virtual void MusicFadeInManage();
  virtual void MusicSetVolume(int volume, int save);
  virtual void MusicChangeVolume(int delta);
  virtual int MusicOff();
  virtual int MusicOn();
  virtual void ToggleMusic();
  // Effects.
  virtual void SoundPlay(const platform::SampleRef& sound);
  virtual void SoundPlaySameChannel(platform::ChannelRef& channel, const platform::SampleRef& sound);
  virtual void SoundPlayReturnChannel(platform::ChannelRef& channel, const platform::SampleRef& sound, float rate);
  virtual void GameSoundPlay(platform::ChannelRef& channel, TGameSound& gameSound, float pan);
  virtual void SoundSetVolume(int volume, int save);
  virtual void SoundChangeVolume(int delta);
  virtual void SoundOff();
  virtual void SoundOn();
  virtual void ToggleSound();
  virtual void ChannelsCreate(int count);
  virtual void ChannelsKill();
  virtual void SetEscapeSound(const std::string& name);
  virtual void EscapeSoundPlay();
  virtual void StopChannels();
  // Speech.
  virtual void SpeechPlay(TGameSound& gameSound, int force);
  virtual void SpeechStop();
  virtual void SpeechSetVolume(int volume, int save);
  virtual void SpeechChangeVolume(int delta);
  virtual int SpeechOff();
  virtual int SpeechOn();
  // Back end and channels.
  virtual void ChangeSoundDriver(const std::string& name, int save);
  virtual void AudioInit();   // allocates the music, speech and escape channels
  virtual void AudioKill();   // stops and releases them and the pool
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
  // Where a music file and the escape sound are (the game's folders).
  virtual std::string MusicFilePath(const std::string& file) const { return "data/music/" + file; }
  virtual std::string EscapeSoundPath(const std::string& name) const { return "Data/sound/" + name + ".wav"; }
};
