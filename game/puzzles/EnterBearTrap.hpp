#pragma once
// A bear trap on the floor. The player walking in is caught (no walking, blood on screen,
// Vorla and NOS sent to the noise) until a hold bar fills; a hand item falling in springs it
// harmlessly and the sprung trap goes 60 s later.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class AnimationClipPlayer;
class Animator;
class AudioSource;
class Collider;
class Image;
class Rigidbody;
}  // namespace lh

namespace lh::game {

class CharacterControl;
class JoyStick;
class NOS;
class Vorla;

class EnterBearTrap : public Component {
 public:
  Ref<Object> Trap;                           // the whole trap
  Ref<lh::AnimationClipPlayer> BearTrapAnim;  // the jaws, clip "Beartrap"
  Ref<Object> Joystic;
  Ref<CharacterControl> Player;
  bool PlayerStucked = false;  // the player is caught in the trap
  Ref<Object> Blood;
  Ref<lh::Collider> TrapCol;  // the trap's trigger volume
  Ref<JoyStick> jOYSCRIPT;
  Ref<lh::Animator> PlayerAnim;
  Ref<Object> TrapPart1;
  Ref<Object> TrapPart2;
  Ref<Object> TrapPart3;
  Ref<lh::Rigidbody> TrapRig;
  Ref<lh::Image> Handler;  // the stick's knob
  Ref<lh::Image> FillBar;  // full frees the player
  Ref<lh::AudioSource> RemovedTrap;
  Ref<lh::AudioSource> TrapSound;
  Ref<lh::Collider> BearTrapCol;
  Ref<lh::Image> removeBar;
  Ref<Vorla> VorlaAI;
  Ref<NOS> nosAI;
  bool PressButton = false;
  Ref<Object> ItemLastSeen;  // the noise marker
  Ref<Object> Settings;      // the pause button

  void Stucked();
  void Unlock();
  Routine BearTrapStopBro();
  Routine DestroyBearTrap();

  // One frame of the hold bar: fills at 0.4 a second while held, drains at 0.1 while not.
  static void ApplyFill(lh::Image& bar, bool pressed, float dt);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 private:
  void Retag(const char* tag);
  // Lets go of a player who is no longer in the jaws (a capture's day start put him back in
  // the bedroom): the trap is spent, as when he frees himself, but the controls stay with
  // the day start's opening camera, which hands them back itself.
  void LetGo();

  Ref<Object> caught_;  // what walked in and was caught (the player's object)
};

}  // namespace lh::game
