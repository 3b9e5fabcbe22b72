/*
 * Handles the garage's two interactions, placing the battery and pulling the lever. Update casts a
 * look ray and shows the button that fits the tag it hits, while PlaceBattery and OpenGarage do
 * the work. The two are linked by PlacedBattery: its active state is what a later pull checks.
 */
#include "game/puzzles/LeverUPGarageRoom.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "game/interaction/Interact.hpp"
#include "game/puzzles/Locks.hpp"

namespace lh::game {

void LeverUPGarageRoom::Start() {
  // Flips the mask from the layers to skip into the layers to hit: 256 is bit 8, so the ray then
  // tests every layer but 8. Flipping it a second time would undo this.
  layerMask = ~layerMask;
  LeverCol->setEnabled(true);
}

void LeverUPGarageRoom::Update() {
  // While this is set no ray is cast, so the buttons stay as they were.
  if (playerTaken) return;
  Object& eye = *SeeRay;
  RaycastHit hit;
  if (!Physics::Raycast(scene(), eye.transform.position(), eye.transform.forward(), 3.f,
                        static_cast<uint32_t>(layerMask), hit))
    return;  // nothing in reach: the prompts keep their state
  const std::string& tag = hit.object->tag;
  LeverButton->SetActive(tag == "LeverUP");
  const bool socket = tag == "placebattery";
  BatteryButton->SetActive(socket);
  RingBattery->SetActive(socket);
}

void LeverUPGarageRoom::PlaceBattery() {
  if (!Pickup->HasBattery) {
    // Borrows the hide timer of Locks, whose NoText also switches this message off.
    PuzzleScript->textTimerOnOff = true;
    NeedBatteryText->SetActive(true);
    return;
  }
  PlaceSound->Play();
  PlacedBattery->SetActive(true);
  HandBattery->SetActive(false);
  DropBattery->SetActive(false);
  Pickup->HasBattery = false;
  // Update matches on "placebattery", so without that tag the socket no longer brings up its
  // button or ring.
  BatteryTrigger->tag = "Untagged";
  Obs->setEnabled(false);
}

void LeverUPGarageRoom::OpenGarage() {
  GarageSound->Play();
  // Every pull moves the lever and jolts the door from the start...
  Lever->Play("LeverUp2", 0, 0.f);
  GarageDoor->Play("OpenGarageDoor", 0, 0.f);
  LeverButton->SetActive(false);
  StartRoutine("LeverReturn");
  // Off until LeverReturn switches it on again 6 s later, which spaces out the pulls.
  LeverCol->setEnabled(false);
  // ...but only a powered socket really raises it.
  if (PlacedBattery->activeSelf()) {
    GarageDooooor->Play("Garagedoor");
    // Stays true from here on; later pulls replay the animations but nothing in this class closes
    // the garage.
    GarageOpened = true;
  }
}

Routine LeverUPGarageRoom::LeverReturn() {
  co_await Wait(6.f);
  LeverCol->setEnabled(true);
}

LH_REGISTER_CLASS(LeverUPGarageRoom) {
  using C = LeverUPGarageRoom;
  r.op("OpenGarage", &C::OpenGarage);
  r.op("PlaceBattery", &C::PlaceBattery);
  r.routine("LeverReturn", &C::LeverReturn);
  r.field("Lever", &C::Lever);
  r.field("GarageDoor", &C::GarageDoor);
  r.field("SeeRay", &C::SeeRay);
  r.field("layerMask", &C::layerMask);
  r.field("playerTaken", &C::playerTaken);
  r.field("LeverButton", &C::LeverButton);
  r.field("GarageSound", &C::GarageSound);
  r.field("LeverCol", &C::LeverCol);
  r.field("NeedBatteryText", &C::NeedBatteryText);
  r.field("BatteryButton", &C::BatteryButton);
  r.field("RingBattery", &C::RingBattery);
  r.field("PlacedBattery", &C::PlacedBattery);
  r.field("HandBattery", &C::HandBattery);
  r.field("DropBattery", &C::DropBattery);
  r.field("Pickup", &C::Pickup);
  r.field("PuzzleScript", &C::PuzzleScript);
  r.field("GarageDooooor", &C::GarageDooooor);
  r.field("BatteryTrigger", &C::BatteryTrigger);
  r.field("Obs", &C::Obs);
  r.field("GarageOpened", &C::GarageOpened);
  r.field("PlaceSound", &C::PlaceSound);
}

}  // namespace lh::game
