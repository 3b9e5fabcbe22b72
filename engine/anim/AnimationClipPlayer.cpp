/*
 * Plays one clip at a time on the owning object and its children, remembering it as an index into
 * clips. Play sets the index, rewinds time_ and empties the cached targets; Advance, called by
 * AnimationSystem, then moves time_ and has Sample write the pose. A playing_ of -1 means idle,
 * both after Stop and once a clip has reached its end.
 */
#include "engine/anim/AnimationClipPlayer.hpp"

#include <algorithm>

#include "engine/anim/AnimationSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"

namespace lh {

// Playback state and listed_ keep their defaults, so a copy starts idle and lists itself with
// AnimationSystem when first enabled.
AnimationClipPlayer::AnimationClipPlayer(const AnimationClipPlayer& o)
    : Component(o),
      clips(o.clips),
      clip(o.clip),
      playAutomatically(o.playAutomatically),
      speed(o.speed) {}

int AnimationClipPlayer::Find(const std::string& name) const {
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == name) return int(i);
  return -1;
}

AnimationClip& AnimationClipPlayer::AddClip(AnimationClip c) {
  if (clips.empty() && clip.empty()) clip = c.name;
  if (int i = Find(c.name); i >= 0) {
    // time_ and targets_ belong to the old clip's tracks, so replacing the playing clip ends its
    // playback.
    if (playing_ == i) Stop();
    clips[size_t(i)] = std::move(c);
    return clips[size_t(i)];
  }
  // Growing the vector may move the clip playing; its index stays valid.
  clips.push_back(std::move(c));
  return clips.back();
}

bool AnimationClipPlayer::Play(const std::string& name) {
  const int i = Find(name);
  if (i < 0) {
    Log::WriteOnce("unknown animation clip '" + name + "' on " + object().name);
    return false;
  }
  playing_ = i;
  time_ = 0.f;
  // Targets match the tracks by index, so those of the previous clip must go; Sample looks up the
  // new ones.
  targets_.assign(clips[size_t(i)].tracks.size(), Ref<Object>());
  return true;
}

void AnimationClipPlayer::Stop() {
  playing_ = -1;
  time_ = 0.f;
}

bool AnimationClipPlayer::IsPlaying(const std::string& name) const {
  return playing_ >= 0 && clips[size_t(playing_)].name == name;
}

const std::string& AnimationClipPlayer::playingClip() const {
  static const std::string none;
  return playing_ >= 0 ? clips[size_t(playing_)].name : none;
}

void AnimationClipPlayer::Sample(float t) {
  const AnimationClip& c = clips[size_t(playing_)];
  // clips is public, so the number of tracks may change during playback.
  if (targets_.size() != c.tracks.size()) targets_.assign(c.tracks.size(), Ref<Object>());
  for (size_t i = 0; i < c.tracks.size(); ++i) {
    const TransformTrack& track = c.tracks[i];
    Object* target = targets_[i].get();
    // A target that was not found stays empty and is looked up again at the next sample, so a
    // child added later is picked up.
    if (!target) {
      target = track.target.empty() ? &object() : object().FindChild(track.target);
      if (!target) continue;
      targets_[i] = Ref<Object>(target);
    }
    if (track.hasPosition()) target->transform.localPosition = track.SamplePosition(t);
    if (track.hasRotation()) target->transform.localRotation = Euler(track.SampleRotation(t));
  }
}

void AnimationClipPlayer::Advance(float dt) {
  if (playing_ < 0 || size_t(playing_) >= clips.size()) {
    playing_ = -1;
    return;
  }
  const float d = clips[size_t(playing_)].duration();
  // A negative speed counts as 0. With time_ 0.9, dt 0.2, speed 1 and duration 1, the sum 1.1 is
  // cut to 1, so the final pose is sampled exactly.
  time_ = std::min(time_ + dt * std::max(speed, 0.f), d);
  Sample(time_);
  if (time_ >= d) playing_ = -1;  // the last pose holds
}

void AnimationClipPlayer::OnEnable() {
  // listed_ is not cleared on disable: a second entry would advance the clip twice a frame.
  if (!listed_) {
    listed_ = true;
    scene().system<AnimationSystem>().Add(*this);
  }
  if (playAutomatically) Play(clip);
}

void AnimationClipPlayer::OnDisable() { Stop(); }

LH_REGISTER_CLASS(AnimationClipPlayer) {
  r.field("clip", &AnimationClipPlayer::clip);
  r.field("playAutomatically", &AnimationClipPlayer::playAutomatically);
  r.field("speed", &AnimationClipPlayer::speed);
  r.op("Stop", &AnimationClipPlayer::Stop);
  ClassInfo& info = Registry::instance().add("AnimationClipPlayer", typeid(AnimationClipPlayer));
  info.ops["Play"] = [](Component& c) { static_cast<AnimationClipPlayer&>(c).Play(); };
  // Fills in a getter but no setter, and enters the name in both the field map and the order list.
  auto readOnly = [&info](const std::string& name, FieldValue (*get)(AnimationClipPlayer&)) {
    FieldInfo f;
    f.name = name;
    f.get = [get](Component& c) { return get(static_cast<AnimationClipPlayer&>(c)); };
    info.fields[name] = std::move(f);
    info.fieldOrder.push_back(name);
  };
  readOnly("isPlaying", [](AnimationClipPlayer& p) { return FieldValue(p.isPlaying()); });
  readOnly("playingClip", [](AnimationClipPlayer& p) { return FieldValue(p.playingClip()); });
}

}  // namespace lh
