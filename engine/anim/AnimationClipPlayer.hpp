#pragma once
// Clip player: holds named clips and plays one of them once, from its start, by name.
// Advances with the scaled frame time (AnimationSystem, end of Phase::Routines, like
// Animator). At the end the last pose holds and isPlaying() turns false. Disabling it stops
// the clip where it is.
#include <string>
#include <vector>

#include "engine/anim/TransformTrack.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace lh {

class Object;

class AnimationClipPlayer : public Component {
 public:
  AnimationClipPlayer() = default;
  AnimationClipPlayer(const AnimationClipPlayer& o);

  std::vector<AnimationClip> clips;
  std::string clip;                // default clip, played by Play() and playAutomatically
  bool playAutomatically = false;  // play `clip` whenever the component is enabled
  float speed = 1.f;               // playback speed multiplier, >= 0

  // Adds a clip (replacing one of the same name); the first one added becomes the default.
  AnimationClip& AddClip(AnimationClip c);
  // Plays the named clip from its start, restarting it when already playing. An unknown
  // name does nothing and returns false.
  bool Play(const std::string& name);
  bool Play() { return Play(clip); }
  void Stop();

  bool isPlaying() const { return playing_ >= 0; }
  bool IsPlaying(const std::string& name) const;
  // Name of the clip playing ("" when none).
  const std::string& playingClip() const;
  float time() const { return time_; }  // seconds into the playing clip

  void Advance(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  int Find(const std::string& name) const;
  void Sample(float t);

  int playing_ = -1;
  float time_ = 0.f;
  bool listed_ = false;
  std::vector<Ref<Object>> targets_;
};

}  // namespace lh
