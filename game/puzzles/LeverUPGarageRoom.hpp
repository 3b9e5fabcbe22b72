#pragma once
// The garage: the battery socket and the wall lever. Every pull moves the lever and jolts
// the door; only a pull with the battery in its socket raises the door and opens the garage.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class Animator;
class AudioSource;
class Collider;
class NavMeshObstacle;
}  // namespace lh

namespace lh::game {

class Interact;
class Locks;

class LeverUPGarageRoom : public Component {
 public:
  Ref<lh::Animator> Lever;
  Ref<lh::Animator> GarageDoor;  // "OpenGarageDoor"
  Ref<Object> SeeRay;
  int layerMask = 256;  // complemented before the first frame
  bool playerTaken = false;
  Ref<Object> LeverButton;
  Ref<lh::AudioSource> GarageSound;
  Ref<lh::Collider> LeverCol;
  Ref<Object> NeedBatteryText;
  Ref<Object> BatteryButton;
  Ref<Object> RingBattery;
  Ref<Object> PlacedBattery;  // active exactly once the battery is in its socket
  Ref<Object> HandBattery;
  Ref<Object> DropBattery;
  Ref<Interact> Pickup;
  Ref<Locks> PuzzleScript;
  Ref<lh::Animator> GarageDooooor;  // "Garagedoor": the door really rises
  Ref<Object> BatteryTrigger;       // the socket, "placebattery" until used
  Ref<lh::NavMeshObstacle> Obs;
  bool GarageOpened = false;
  Ref<lh::AudioSource> PlaceSound;

  void OpenGarage();
  void PlaceBattery();
  Routine LeverReturn();

  void Start() override;
  void Update() override;
};

}  // namespace lh::game
