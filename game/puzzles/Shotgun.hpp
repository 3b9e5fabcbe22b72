#pragma once
// The shotgun in the player's hand: one physical bullet per press, then 5 s of reloading
// with the shoot button swapped for its greyed-out twin.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class Animator;
class AudioSource;
}  // namespace lh

namespace lh::game {

class Shotgun : public Component {
 public:
  Ref<Object> bulletSpawnPoint;  // its forward axis is the firing direction
  Ref<Object> bulletPrefab;      // the "Bullet" template
  float bulletSpeed = 10.f;      // m/s
  Ref<lh::AudioSource> ShootSound;
  Ref<lh::Animator> Shotgunanim;
  Ref<lh::Animator> Player;
  Ref<Object> CanShootButton;
  Ref<Object> CantShootButton;
  Ref<lh::AudioSource> Pip;
  Ref<Object> Blocker;

  void SHHOOOT();
  Routine AfterShooting();
  Routine BlockerWork();
};

}  // namespace lh::game
