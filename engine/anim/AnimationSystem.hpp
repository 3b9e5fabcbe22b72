#pragma once
// Advances every Animator and AnimationClipPlayer of a scene once a frame, at the end of
// Phase::Routines: after Update and the timed routines, before LateUpdate (so LateUpdate
// followers such as the camera rig see this frame's poses). Components list themselves the
// first time they are enabled; destroyed ones drop out. Order is the order of listing.
#include <memory>
#include <vector>

#include "engine/core/Scene.hpp"

namespace lh {

class Animator;
class AnimationClipPlayer;

class AnimationSystem : public SceneSystem {
 public:
  explicit AnimationSystem(Scene& scene) : scene_(scene) {}

  void Add(Animator& a);
  void Add(AnimationClipPlayer& p);
  void OnPhase(Phase phase, float dt) override;
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<Component> owner;
    Animator* animator = nullptr;
    AnimationClipPlayer* player = nullptr;
  };
  Scene& scene_;
  std::vector<Entry> entries_;
};

}  // namespace lh
