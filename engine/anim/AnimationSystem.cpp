#include "engine/anim/AnimationSystem.hpp"

#include "engine/anim/AnimationClipPlayer.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Scene.hpp"

namespace lh {

void AnimationSystem::Add(Animator& a) { entries_.push_back({a.SharedFromThis(), &a, nullptr}); }

void AnimationSystem::Add(AnimationClipPlayer& p) {
  entries_.push_back({p.SharedFromThis(), nullptr, &p});
}

void AnimationSystem::OnPhase(Phase phase, float dt) {
  if (phase != Phase::Routines) return;
  bool dead = false;
  // Index loop: an advance never adds entries today, but stay safe if one ever does.
  for (size_t i = 0; i < entries_.size(); ++i) {
    auto owner = entries_[i].owner.lock();
    if (!owner || owner->destroyed()) {
      dead = true;
      continue;
    }
    if (!owner->isActiveAndEnabled()) continue;
    Animator* a = entries_[i].animator;
    AnimationClipPlayer* p = entries_[i].player;
    // Same boundary as every other callback: a fault ends this one advance only, and is
    // logged as any other callback's.
    if (a)
      Scene::Guard(*a, "Advance", [a, dt] { a->Advance(dt); });
    else
      Scene::Guard(*p, "Advance", [p, dt] { p->Advance(dt); });
  }
  if (dead)
    std::erase_if(entries_, [](const Entry& e) {
      auto o = e.owner.lock();
      return !o || o->destroyed();
    });
}

}  // namespace lh
