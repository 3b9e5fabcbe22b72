#pragma once
// A hiding place (under a bed, in the car): walking into its trigger shows the hide button;
// hiding swaps the walking view for this place's hidden view, freezes the player and tells
// the three chasers; the leave button undoes it. Leaving the trigger never ends hiding.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class Image;
}

namespace lh::game {

class CharacterControl;
class Interact;
class JoyStick;
class NOS;
class Tobrek;
class Vorla;
class handObjectMoves;

class HidePlayer : public Component {
 public:
  Ref<Object> hideButton;
  Ref<Object> stopHideButton;
  Ref<Object> normalPlayer;  // the walking player's view
  Ref<Object> hidingPlayer;  // this place's hidden view
  Ref<Vorla> VorlaScript;
  Ref<Tobrek> TobrekScript;
  bool interactable = false;  // cleared on hiding; nothing reads it
  bool hiding = false;        // the player is in this hiding place
  Ref<Object> Joystick;
  Ref<Object> DropButton;
  Ref<Object> HandItems;
  Ref<JoyStick> JoystickScript;
  Ref<Object> CSC;  // crouch/stand buttons
  Ref<NOS> NosAI;
  Ref<CharacterControl> PlayerAcript;
  Ref<lh::Image> Handler;  // the joystick knob
  Ref<Object> ShootButtons;
  Ref<handObjectMoves> Handhold;
  // Declared but unused by the logic.
  Ref<Object> Monster;
  float distance = 0.f;
  Ref<Interact> Interaction;

  void Hide();
  void UnHide();

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace lh::game
