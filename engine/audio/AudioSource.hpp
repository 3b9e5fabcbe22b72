#pragma once
// A sound source on a scene object. The AudioSystem (engine service) keeps its voices and
// advances them in Phase::Sound by the unscaled frame time, as a real device plays on
// through the pause screen; the state is the same with or without a sound device.
//
// - Play() starts the clip from its beginning (restarting it when playing); Stop() ends it
//   and its one-shots. Both do nothing useful on a disabled source or inactive object.
// - Disabling the component or deactivating the object stops it; enabling it again plays
//   the clip when playOnAwake is set (true by default, as in the common engines: switch
//   it off for sounds that game code starts).
// - Pause()/UnPause() hold and resume this source; the global pause
//   (AudioSystem::setPaused) holds every source except those with ignoreListenerPause.
//   While held, isPlaying() is false and isPaused() is true.
// - A non-looping clip stops by itself at its end.
// - A source with a caption (the words shown for the deaf and the hard of hearing: "[a
//   floorboard creaks]") notes each Play and PlayOneShot that starts a voice with the
//   AudioSystem (AudioSystem::captionCues); an empty caption notes nothing.
// - 3D (spatialBlend 1) follows the object's world position; the gain falls as
//   minDistance / distance to the listener, from minDistance out to maxDistance.
// - lowPass muffles the source (a low-pass filter on the device; the offline mixer and the
//   null device keep the value but do not filter). AudioOccluders between the listener and a
//   3D source muffle it further (heardLowPass, heardOcclusionGain).
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"

namespace lh {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::shared_ptr<const AudioClip> clip) : clip(std::move(clip)) {}
  // Copies keep the settings, not the playing state.
  AudioSource(const AudioSource& o);

  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  bool ignoreListenerPause = false;
  float minDistance = 1.f;    // metres, > 0: full volume up to here
  float maxDistance = 500.f;  // metres: no further fall-off beyond
  std::string caption;        // empty: a sound that carries no meaning of its own

  // 0..1; writes outside are clamped.
  float volume() const { return volume_; }
  void setVolume(float v);
  // Playback rate, 0..3 (1 = as recorded); writes outside are clamped.
  float pitch() const { return pitch_; }
  void setPitch(float p);
  // 0 = 2D (no distance fall-off), 1 = fully 3D; clamped to 0..1.
  float spatialBlend() const { return spatialBlend_; }
  void setSpatialBlend(float b);
  // High-frequency gain (at 5 kHz) of the source's low-pass filter, 0..1 (1 = unfiltered, the
  // default); writes outside are clamped. Set by the game, e.g. for a voice under a blanket.
  float lowPass() const { return lowPass_; }
  void setLowPass(float gainHF);
  // What the listener hears, as of the last sound frame: lowPass times the lowPass of every
  // AudioOccluder on the straight line from the listener to this (3D) source, and the product
  // of their gains. 1 and 1 for a 2D source or with no listener.
  float heardLowPass() const { return heardLowPass_; }
  float heardOcclusionGain() const { return heardGain_; }

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays clip once on top of whatever plays, at volume() * volumeScale (0..1).
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.f);

  // A voice (the clip or a one-shot) is sounding and not held by a pause.
  bool isPlaying() const;
  // A voice is held by Pause() or by the global pause.
  bool isPaused() const;
  // Seconds into the clip (0 when it does not play).
  float time() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  AudioSystem* system() const;

  float volume_ = 1.f;
  float pitch_ = 1.f;
  float spatialBlend_ = 0.f;
  float lowPass_ = 1.f;
  float heardLowPass_ = 1.f;
  float heardGain_ = 1.f;
  bool paused_ = false;  // Pause() on this source
};

}  // namespace lh
