#pragma once
// The car's escape button: drives out when the rope is cut, the blocker gone, the garage
// open and the secret key in hand; otherwise shows why not for a moment.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class Animator;
class CharacterController;
}  // namespace lh

namespace lh::game {

class Interact;
class LeverUPGarageRoom;
class Locks;

class Escape : public Component {
 public:
  Ref<Locks> LockScript;
  Ref<Object> EscapeButton;  // declared for the scene, read by nobody
  Ref<Object> SettingsButton;
  Ref<Object> CantEscapeyet;
  Ref<lh::Animator> GoCar;  // state "CarEscape", flag "Escape"
  Ref<Interact> Pickup;
  Ref<LeverUPGarageRoom> LeverUp;
  Ref<lh::CharacterController> Chara;
  Ref<Object> StartButton;
  Ref<Object> CarExitButton;
  Ref<lh::Animator> PlatForm;
  Ref<Object> Vorla;
  Ref<Object> Tobrek;
  Ref<Object> Nos;
  Ref<Object> Quilleth;

  // All four conditions at once.
  bool CanEscape() const;
  void EscapeCar();
};

}  // namespace lh::game
