#include "game/puzzles/EnterBearTrap.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/anim/AnimationClipPlayer.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/Image.hpp"
#include "game/enemies/NOS.hpp"
#include "game/enemies/Vorla.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/JoyStick.hpp"

namespace lh::game {

namespace {
// m (across the floor) between the trap and a player it holds beyond which he is no longer in
// its jaws: the trap's trigger is 0.6 m across.
constexpr float kLetGoDistance = 1.5f;

bool IsHandItem(const std::string& tag) {
  static const char* const kItems[] = {"Battery",     "chaincutter", "oldkey", "secretkey",
                                       "screwdriver", "padlock",     "teddy",  "hammer",
                                       "shotgun",     "lever"};
  return std::any_of(std::begin(kItems), std::end(kItems), [&](const char* t) { return tag == t; });
}
}  // namespace

void EnterBearTrap::ApplyFill(lh::Image& bar, bool pressed, float dt) {
  bar.setFillAmount(Clamp01(bar.fillAmount() + dt * (pressed ? 0.4f : -0.1f)));
}

void EnterBearTrap::Retag(const char* tag) {
  TrapPart1->tag = tag;
  TrapPart2->tag = tag;
  TrapPart3->tag = tag;
  BearTrapAnim->object().tag = tag;
}

void EnterBearTrap::Start() {
  PlayerStucked = false;
  Retag("Untagged");
  removeBar->setFillAmount(0.f);
}

void EnterBearTrap::Update() {
  // The freeing bar is shared by every trap of the house: only the one holding the player
  // may take it as its release.
  if (PlayerStucked && FillBar->fillAmount() == 1.f) Unlock();
  if (PlayerStucked && caught_) {
    const Vec3 d = caught_->transform.position() - Trap->transform.position();
    if (std::hypot(d.x, d.z) > kLetGoDistance) {
      LetGo();
      return;  // destroyed with its trap
    }
  }
  ApplyFill(*removeBar, PressButton, time().deltaTime);
}

void EnterBearTrap::OnPointerDown(const PointerEvent&) {
  removeBar->setFillAmount(removeBar->fillAmount() + time().deltaTime);
  PressButton = true;
}

void EnterBearTrap::OnPointerUp(const PointerEvent&) {
  removeBar->setFillAmount(removeBar->fillAmount() + time().deltaTime);
  PressButton = false;
}

void EnterBearTrap::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.object().tag;
  if (tag == "Player") {
    caught_ = Ref<Object>(&other.object());
    Stucked();
  } else if (IsHandItem(tag) && !PlayerStucked) {
    // An item falling in springs an armed trap harmlessly; it is gone for good after a
    // while. Closed on the player, the trap is no longer armed: an item dropped in beside
    // him changes nothing, or the hold control would never come back to free him.
    BearTrapAnim->Play("Beartrap");
    TrapCol->setEnabled(false);
    TrapRig->isKinematic = true;
    TrapSound->Play();
    Retag("Untagged");
    for (Object* part : {&*TrapPart1, &*TrapPart2, &*TrapPart3, &BearTrapAnim->object()})
      if (auto* box = part->GetComponent<lh::BoxCollider>()) box->setEnabled(false);
    StartRoutine("DestroyBearTrap");
  }
}

void EnterBearTrap::Stucked() {
  Settings->SetActive(false);
  TrapSound->Play();
  Joystic->SetActive(false);
  VorlaAI->goitem = true;
  nosAI->goitem = true;
  ItemLastSeen->transform.setPosition(BearTrapAnim->object().transform.position());
  BearTrapAnim->Play("Beartrap");
  PlayerStucked = true;
  // A bar left full by an earlier release must not free him at once.
  FillBar->setFillAmount(0.f);
  Blood->SetActive(true);
  jOYSCRIPT->Idle = true;
  PlayerAnim->Play("Idleee");
  Retag("beartrap");  // the look ray now offers the hold control
  TrapRig->isKinematic = true;
  Handler->rectTransform().anchoredPosition = Vec2(0.f);
  StartRoutine("BearTrapStopBro");
}

void EnterBearTrap::Unlock() {
  if (!PlayerStucked) return;  // a trap that holds nobody has nothing to let go
  Settings->SetActive(true);
  Joystic->SetActive(true);
  Blood->SetActive(false);
  PlayerStucked = false;
  Retag("Untagged");
  TrapCol->setEnabled(false);
  Player->canMove = true;
  scene().Destroy(*Trap);
  RemovedTrap->Play();
  PressButton = false;
  TrapSound->setEnabled(true);
}

void EnterBearTrap::LetGo() {
  Blood->SetActive(false);
  PlayerStucked = false;
  Retag("Untagged");
  TrapCol->setEnabled(false);
  PressButton = false;
  TrapSound->setEnabled(true);
  scene().Destroy(*Trap);
}

Routine EnterBearTrap::BearTrapStopBro() {
  co_await Wait(1.f);
  BearTrapAnim->setEnabled(false);
  BearTrapCol->setEnabled(false);
  TrapSound->setEnabled(false);
}

Routine EnterBearTrap::DestroyBearTrap() {
  co_await Wait(60.f);
  scene().Destroy(*Trap);
  TrapSound->setEnabled(true);
}

LH_REGISTER_CLASS(EnterBearTrap) {
  using C = EnterBearTrap;
  r.op("Stucked", &C::Stucked);
  r.op("Unlock", &C::Unlock);
  r.routine("BearTrapStopBro", &C::BearTrapStopBro);
  r.routine("DestroyBearTrap", &C::DestroyBearTrap);
  r.field("Trap", &C::Trap);
  r.field("BearTrapAnim", &C::BearTrapAnim);
  r.field("Joystic", &C::Joystic);
  r.field("Player", &C::Player);
  r.field("PlayerStucked", &C::PlayerStucked);
  r.field("Blood", &C::Blood);
  r.field("TrapCol", &C::TrapCol);
  r.field("jOYSCRIPT", &C::jOYSCRIPT);
  r.field("PlayerAnim", &C::PlayerAnim);
  r.field("TrapPart1", &C::TrapPart1);
  r.field("TrapPart2", &C::TrapPart2);
  r.field("TrapPart3", &C::TrapPart3);
  r.field("TrapRig", &C::TrapRig);
  r.field("Handler", &C::Handler);
  r.field("FillBar", &C::FillBar);
  r.field("RemovedTrap", &C::RemovedTrap);
  r.field("TrapSound", &C::TrapSound);
  r.field("BearTrapCol", &C::BearTrapCol);
  r.field("removeBar", &C::removeBar);
  r.field("VorlaAI", &C::VorlaAI);
  r.field("nosAI", &C::nosAI);
  r.field("PressButton", &C::PressButton);
  r.field("ItemLastSeen", &C::ItemLastSeen);
  r.field("Settings", &C::Settings);
}

}  // namespace lh::game
