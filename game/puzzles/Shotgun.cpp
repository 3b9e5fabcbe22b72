/*
 * Fires one bullet per call and locks the shoot button while reloading. SHHOOOT does the instant
 * part, then starts two independent routines by name: one gives the button back after 5 s, the
 * other restores Blocker after 0.5 s. The swapped buttons are what bars a second shot, as SHHOOOT
 * tests no state itself.
 */
#include "game/puzzles/Shotgun.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace lh::game {

void Shotgun::SHHOOOT() {
  Object& muzzle = *bulletSpawnPoint;
  Object& shot =
      scene().Instantiate(*bulletPrefab, muzzle.transform.position(), muzzle.transform.rotation());
  // The speed is set outright, not added as a force, so the bullet's mass does not change it.
  Need(shot.GetComponent<lh::Rigidbody>()).setVelocity(muzzle.transform.forward() * bulletSpeed);
  ShootSound->Play();
  Shotgunanim->Play("Shooting", 0, 0.f);
  Player->Play("Shoot");
  CanShootButton->SetActive(false);
  CantShootButton->SetActive(true);
  StartRoutine("AfterShooting");
  Shotgunanim->Play("Loading", 0, 0.f);
  Blocker->SetActive(false);
  StartRoutine("BlockerWork");
}

Routine Shotgun::AfterShooting() {
  co_await Wait(5.f);
  CanShootButton->SetActive(true);
  CantShootButton->SetActive(false);
  Pip->Play();
}

Routine Shotgun::BlockerWork() {
  co_await Wait(0.5f);
  Blocker->SetActive(true);
}

LH_REGISTER_CLASS(Shotgun) {
  using C = Shotgun;
  r.op("SHHOOOT", &C::SHHOOOT);
  // StartRoutine looks routines up by these strings, so they must match the calls in SHHOOOT.
  r.routine("AfterShooting", &C::AfterShooting);
  r.routine("BlockerWork", &C::BlockerWork);
  r.field("bulletSpawnPoint", &C::bulletSpawnPoint);
  r.field("bulletPrefab", &C::bulletPrefab);
  r.field("bulletSpeed", &C::bulletSpeed);
  r.field("ShootSound", &C::ShootSound);
  r.field("Shotgunanim", &C::Shotgunanim);
  r.field("Player", &C::Player);
  r.field("CanShootButton", &C::CanShootButton);
  r.field("CantShootButton", &C::CantShootButton);
  r.field("Pip", &C::Pip);
  r.field("Blocker", &C::Blocker);
}

}  // namespace lh::game
