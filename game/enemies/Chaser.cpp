/*
 * Drives an enemy through flags instead of a single state variable. Each Update refreshes the
 * distances, tests for sight of the player, then runs the chase, patrol, idle and investigate
 * steps that walking, chasing, searching and goitem admit. Timed routines share those flags: they
 * change them around waits and start one another by name, which gives the patrol its loop of
 * arrival, pause and next point. Start has to come before Update, because it prepares the sight
 * mask and picks the first destination.
 */
#include "game/enemies/Chaser.hpp"

#include <cmath>

#include "engine/anim/Animator.hpp"
#include "engine/anim/BoneController.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/settings/Settings.hpp"
#include "game/enemies/PITIO.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/CrouchBlock.hpp"
#include "game/player/HidePlayer.hpp"

namespace lh::game {

namespace {
float Dist(const Object& a, const Ref<Object>& b) {
  return glm::length(b->transform.position() - a.transform.position());
}
}  // namespace

// --- small shared rules ----------------------------------------------------------------------

void Chaser::SetMomSkin(bool on) { MomSkin->setEnabled(on); }
void Chaser::SetSpeed(float s) { ai->speed = s; }
void Chaser::SetStopping(float d) { ai->stoppingDistance = d; }
float Chaser::Stopping() const { return ai->stoppingDistance; }

// Integer division gives each point two numbers: 1 and 2 both yield index 0 (nav1), 17 and 18
// yield 8 (nav9). A number outside 1 to 18 gives an empty reference.
Ref<Object> Chaser::NavForNumber(int n) const {
  const Ref<Object>* navs[] = {&nav1, &nav2, &nav3, &nav4, &nav5, &nav6, &nav7, &nav8, &nav9};
  if (n < 1 || n > 18) return Ref<Object>();
  return *navs[(n - 1) / 2];
}

void Chaser::RandomNav() {
  const int n = engine().random().Int(1, 18);
  number = static_cast<float>(n);
  currentDest = NavForNumber(n);
}

// Works from the distances stored by the latest Update. With Dis3 at 0.8 and the other points
// farther than 1 metre the result is nav4; with no point that close the current destination stays.
Ref<Object> Chaser::SuccessorDest() const {
  // Tested in order, a later match overriding an earlier one. nav7 has no row, so a chaser
  // that reaches it keeps returning there; Tobrek also has no row for nav9 and sends nav8
  // back to nav1.
  Ref<Object> next = currentDest;
  if (Dis1 <= 1.f) next = nav2;
  if (Dis2 <= 1.f) next = nav3;
  if (Dis3 <= 1.f) next = nav4;
  if (Dis4 <= 1.f) next = nav5;
  if (Dis5 <= 1.f) next = nav6;
  if (Dis6 <= 1.f) next = nav7;
  if (kind_ == Kind::Tobrek) {
    if (Dis8 <= 1.f) next = nav1;
  } else {
    if (Dis8 <= 1.f) next = nav9;
    if (Dis9 <= 1.f) next = nav1;
  }
  return next;
}

// Can only switch chasing on. A false result leaves the flag as it was, so losing sight does not
// end a chase; timers, crouch zones, distant beds, a capture and ResetAI do that.
bool Chaser::SightTest() {
  const Vec3 pos = transform().position();
  const Vec3 toPlayer = player->transform.position() - pos;
  const float len = glm::length(toPlayer);
  // A zero length would make the division below produce an invalid direction.
  if (len < 0.00001f) return false;
  RaycastHit hit;
  // The direction is measured from the unshifted position, so the ray runs parallel to the line to
  // the player, displaced by rayCastOffset.
  if (!Physics::Raycast(scene(), pos + rayCastOffset, toPlayer / len, detectionDistance,
                        static_cast<uint32_t>(layerMask), hit))
    return false;
  if (!hit.object || !(hit.object->CompareTag("Player") || hit.object->CompareTag("quil")))
    return false;
  chasing = true;
  return true;
}

// Changes animation playback only; movement speed goes through SetSpeed.
void Chaser::ChaseAnimSpeed() {
  switch (engine().settings().GetInt("Difficulty")) {
    case 0:
      aiAnim->speed = 1.f;
      break;
    case 1:
    case 4:
      aiAnim->speed = 1.5f;
      break;
    case 2:
    case 3:
    case 5:
      aiAnim->speed = 2.f;
      break;
    default:
      break;  // unknown levels keep the current speed
  }
}

// Clearing the other three triggers first leaves sprint as the one pending request, whatever an
// earlier step asked for.
void Chaser::SprintSet() {
  aiAnim->ResetTrigger("walk");
  aiAnim->ResetTrigger("idle");
  aiAnim->ResetTrigger("search");
  aiAnim->SetTrigger("sprint");
}
void Chaser::WalkSet() {
  aiAnim->ResetTrigger("sprint");
  aiAnim->ResetTrigger("idle");
  aiAnim->ResetTrigger("search");
  aiAnim->SetTrigger("walk");
}
void Chaser::IdleSet() {
  aiAnim->ResetTrigger("sprint");
  aiAnim->ResetTrigger("walk");
  aiAnim->ResetTrigger("search");
  aiAnim->SetTrigger("idle");
}

bool Chaser::AnyCrouchZone() const {
  return CrouchBlocker1->Inhole || CrouchBlocker2->Inhole || CrouchBlocker3->Inhole ||
         CrouchBlocker4->Inhole || CrouchBlocker5->Inhole;
}

// Clears only the flag and stops no routine. The patrol and investigate steps run SightTest
// afterwards, so a player still in view is chased again within the same frame.
void Chaser::CrouchZoneRelease() {
  // Only the first zone is distance-gated.
  if ((aiDistance <= 4.f && CrouchBlocker1->Inhole) || CrouchBlocker2->Inhole ||
      CrouchBlocker3->Inhole || CrouchBlocker4->Inhole || CrouchBlocker5->Inhole)
    chasing = false;
}

// Tobrek needs no clear ray within 2 metres, but an occupied crouch zone suspends this sense.
void Chaser::ProximityRule() {
  if (kind_ != Kind::Tobrek) return;
  if (aiDistance <= 2.f && !AnyCrouchZone()) {
    walking = false;
    chasing = true;
  }
}

// Call it after the step's own SetSpeed. Chase and patrol set a speed every frame, and this turns
// it back to 0 while the agent is at its goal; in the other order the chaser would keep pushing
// forward.
void Chaser::ArrivalStop() {
  if (ai->remainingDistance() <= ai->stoppingDistance) {
    IdleSet();
    SetSpeed(0.f);
  }
}

// Leaves the current point for the next one. WaitingToPatrol stays set until AfterStop2 clears it
// 6 seconds later, so the point the chaser is still standing on does not count as a fresh arrival.
void Chaser::Walk() {
  aiAnim->speed = 1.f;
  WaitingToPatrol = true;
  StopRoutine("AfterStop");
  StopRoutine("stayIdle");
  SetSpeed(walkSpeed);
  currentDest = SuccessorDest();
  walking = true;
  StartRoutine("AfterStop2");
}

void Chaser::RandomVoicee() {
  const int n = engine().random().Int(1, 4);
  RandomVoice = static_cast<float>(n);
  const Ref<lh::AudioSource>* voices[] = {&VorlaV1, &VorlaV2, &VorlaV3, &VorlaV4};
  (*voices[n - 1])->Play();
}

// --- lifecycle -------------------------------------------------------------------------------

void Chaser::Start() {
  // IdleBlock runs only while searching is false, so NOS, which starts without it, can idle until
  // a chase, a noise or ResetAI sets the flag.
  if (kind_ != Kind::NOS) searching = true;
  SetStopping(0.4f);
  // Running Start a second time would flip the mask back.
  layerMask = ~layerMask;
  walking = true;
  RandomNav();
}

void Chaser::Update() {
  const Object& self = object();
  aiDistance = Dist(self, player);
  Dis1 = Dist(self, nav1);
  Dis2 = Dist(self, nav2);
  Dis3 = Dist(self, nav3);
  Dis4 = Dist(self, nav4);
  Dis5 = Dist(self, nav5);
  Dis6 = Dist(self, nav6);
  Dis7 = Dist(self, nav7);
  Dis8 = Dist(self, nav8);
  Dis9 = Dist(self, nav9);
  ItemDis = Dist(self, Itemlastseen);

  SightTest();
  if (searching) SightTest();

  if (chasing) {
    ChaseBlock();
    // A capture hands over to the day manager, which switches every enemy off at once.
    if (!enabled()) return;
  }
  // walking is read again after PatrolBlock because ProximityRule may have cleared it there in
  // favour of a chase.
  bool skipIdle = false;
  if (walking) {
    PatrolBlock();
    skipIdle = walking;
  }
  if (!skipIdle && !searching && !chasing) IdleBlock();
  // ChaseBlock clears goitem for Vorla and NOS, so a chase outranks a noise. Once investigating,
  // the chaser has walking off and patrol stays out from the next frame.
  if (goitem && kind_ != Kind::Tobrek) InvestigateBlock();

  // Set after the sight tests in this function, so a new range counts from the next frame. If both
  // flags hold, 30 wins; if neither does, the last range remains.
  if (Manager->Outside) detectionDistance = 40.f;
  if (Manager->Inside) detectionDistance = 30.f;
}

void Chaser::ChaseBlock() {
  SetStopping(0.4f);
  if (kind_ == Kind::Tobrek) {
    ActivateSeeSound();
    ChaseAnimSpeed();
  } else {
    if (kind_ == Kind::NOS) ActivateSeeSound();
    ChaseAnimSpeed();
    goitem = false;
  }
  SetMomSkin(true);

  const Vec3 target = player->transform.position();
  dest = target;
  ai->SetDestination(target);
  SetSpeed(chaseSpeed);
  SprintSet();
  walking = false;
  searching = true;

  StartRoutine("chaseRoutine");

  // Clearing HidingCheck lets the capture test further down succeed in this same frame if the
  // player is also within catchDistance.
  if (HideScript3Car->hiding && aiDistance <= 3.f) {
    HideScript3Car->UnHide();
    HidingCheck = false;
  }
  if (HideScript->hiding && aiDistance <= 0.4f) StartRoutine("UnderbedJumpscare");
  if (HideScript2->hiding && aiDistance <= 0.4f) StartRoutine("UnderbedJumpscare");
  // Hiding under a bed at least 15 metres away shakes the chaser off. Stopping chaseRoutine keeps
  // its timer from starting another AfterChase later. The rest of this block still runs once with
  // chasing already false.
  for (const Ref<HidePlayer>* bed : {&HideScript, &HideScript2}) {
    if ((*bed)->hiding && aiDistance >= 15.f) {
      chasing = false;
      StartRoutine("AfterChase");
      IdleSet();
      StopRoutine("chaseRoutine");
    }
  }
  // A crouch zone shrinks the reach: at 1.8 metres the player is caught in the open but not while
  // in a zone.
  catchDistance = AnyCrouchZone() ? 0.5f : 2.5f;
  ArrivalStop();
  if (aiDistance <= catchDistance && !HidingCheck) {
    CaptureSequence();
    if (!enabled()) return;
  }
  if (aiDistance <= catchDistance && HidingCheck) {
    StopRoutine("PlayerRes");
    aiAnim->ResetTrigger("walk");
    aiAnim->ResetTrigger("search");
    aiAnim->SetTrigger("idle");
    StartRoutine("UnderbedJumpscare");
  }
}

void Chaser::PatrolBlock() {
  aiAnim->speed = 1.f;
  SetMomSkin(false);
  const Vec3 target = currentDest->transform.position();
  dest = target;
  ai->SetDestination(target);
  SetSpeed(walkSpeed);
  WalkSet();
  // Patrolling cancels a pending pause every frame, which is why stayIdle has to clear walking
  // before it waits.
  StopRoutine("stayIdle");

  ArrivalStop();
  ProximityRule();
  CrouchZoneRelease();

  const float sd = Stopping();
  const bool atPoint = sd >= Dis1 || sd >= Dis2 || sd >= Dis3 || sd >= Dis4 || sd >= Dis5 ||
                       sd >= Dis6 || sd >= Dis7 || sd >= Dis8 || sd >= Dis9;
  // After Walk has sent the chaser off, being near a point starts no new stop until AfterStop2
  // clears the flag.
  if (WaitingToPatrol) {
    if (atPoint) StopRoutine("stayIdle");
  } else if (atPoint) {
    StartRoutine("AfterStop");
  }
  SightTest();
  // Widens the arrival radius for the next frame. At 0.9 metres with a stopping distance of 0.4
  // the atPoint test fails; with 1.2 it passes, and AfterStop follows if WaitingToPatrol is clear.
  if (Dis1 <= 1.f || Dis2 <= 1.f || Dis3 <= 1.f || Dis4 <= 1.f || Dis5 <= 1.f || Dis6 <= 1.f ||
      Dis7 <= 1.f || Dis8 <= 1.f || Dis9 <= 1.f)
    SetStopping(1.2f);
}

void Chaser::IdleBlock() {
  aiAnim->ResetTrigger("walk");
  aiAnim->ResetTrigger("search");
  aiAnim->SetTrigger("idle");
  aiAnim->speed = 1.f;
  SightTest();
}

void Chaser::InvestigateBlock() {
  searching = true;
  SetStopping(0.4f);
  ChaseAnimSpeed();
  walking = false;
  SetMomSkin(false);

  const Vec3 target = Itemlastseen->transform.position();
  dest = target;
  ai->SetDestination(target);
  SetSpeed(chaseSpeed);
  SprintSet();
  // Without these stops a pause begun earlier could run out during the approach and send the
  // chaser back on patrol through Walk.
  StopRoutine("stayIdle");
  StopRoutine("AfterStop");
  StopRoutine("AfterStop2");

  CrouchZoneRelease();
  // Both arrival rules are independent: both holding starts two pauses.
  if (Stopping() >= ItemDis) {
    goitem = false;
    StartRoutine("AfterChase");
    aiAnim->SetTrigger("idle");
    aiAnim->ResetTrigger("walk");
    aiAnim->ResetTrigger("sprint");
    aiAnim->ResetTrigger("search");
    aiAnim->speed = 1.f;
  }
  // Accepts a marker the path cannot quite reach: one lying 1.5 metres beyond the end of the path
  // counts as found.
  if (ItemDis <= 2.f && ai->remainingDistance() <= Stopping()) {
    IdleSet();
    goitem = false;
    StartRoutine("AfterChase");
  }
  SightTest();
}

void Chaser::CaptureSequence() {
  aiAnim->speed = 1.f;
  SetMomSkin(false);
  aiAnim->ResetTrigger("walk");
  aiAnim->ResetTrigger("idle");
  aiAnim->ResetTrigger("search");
  hideText->SetActive(false);
  stopHideText->SetActive(false);
  aiAnim->ResetTrigger("sprint");
  aiAnim->SetBool("Jumpscare", true);
  SetSpeed(0.f);

  chasing = false;
  // ChaseBlock has already cleared walking, so with searching off as well Tobrek drops into
  // IdleBlock on later frames unless he sees the player again.
  if (kind_ == Kind::Tobrek) searching = false;
  JumpscareCam->SetActive(true);
  if (kind_ != Kind::Tobrek) PlayerScript->DropAll();
  Canvas->SetActive(true);
  Joystick->SetActive(false);
  Settings->SetActive(false);
  Crosshair->SetActive(false);
  TouchScreen->SetActive(false);
  CrouchStand->SetActive(false);
  HitbyVorla = true;

  StartRoutine("PlayerRes");

  PlayerScript->canMove = false;
  PlayerScript->lookXLimit = 0.f;
  if (kind_ == Kind::Tobrek) PlayerScript->DropAll();
}

void Chaser::BedJumpscare() {
  PlayerScript->DropAll();
  BlackScreen->object().SetActive(true);
  BlackScreen->Play("blackL");
  // No look speed and a fixed rotation keep both hiding cameras on the angle of their markers for
  // the scene.
  HideCam1->lookSpeed = 0.f;
  HideCam2->lookSpeed = 0.f;
  HideCam1->object().transform.setRotation(StopDisBed1->transform.rotation());
  HideCam2->object().transform.setRotation(StopDisBed2->transform.rotation());
  // Ends the pending timers so that none of them can restart the patrol or play a voice during the
  // scene.
  StopRoutine("chaseRoutine");
  StopRoutine("stayIdle");
  StopRoutine("AfterChase");
  StopRoutine("AfterStop");
  StopRoutine("AfterStop2");
  aiAnim->SetTrigger("bed");
  aiAnim->ResetTrigger("idle");
  aiAnim->ResetTrigger("walk");
  aiAnim->ResetTrigger("sprint");
  aiAnim->ResetTrigger("search");
  UnderbedSound->Play();
  Joystick->SetActive(false);
  CrouchStand->SetActive(false);
  TouchScreen->SetActive(false);
  Settings->SetActive(false);
  UnhideButton1->SetActive(false);
  UnhideButton2->SetActive(false);
  PlayerScript->canMove = false;
  PlayerScript->lookXLimit = 0.f;
  DaysScript->StartRoutine("newDay");
  // UnderbedJumpscare is the routine that calls this function, so its own stop comes last, when
  // the remaining work is done.
  StopRoutine("UnderbedJumpscare");
}

// The NOS ending of a bed search. Unlike BedJumpscare it starts no new day and leaves canMove and
// the chase flags alone, so the pursuit can go on with the player out in the open.
void Chaser::DragOut() {
  aiAnim->speed = 1.f;
  SetMomSkin(false);
  SetSpeed(0.f);
  Need(VoiceFive()).Play();
  PlayerScript->DropAll();
  player->SetActive(true);
  HideScript->UnHide();
  HideScript2->UnHide();
  HideCam1->object().SetActive(false);
  HideCam2->object().SetActive(false);
  HideScript->hiding = false;
  HideScript2->hiding = false;
  UnhideButton1->SetActive(false);
  UnhideButton2->SetActive(false);
}

// --- timed routines --------------------------------------------------------------------------

Routine Chaser::stayIdle() {
  // Has to be false during the wait, or PatrolBlock would stop this routine on the next frame.
  // Walk sets it again.
  walking = false;
  WaitingForWalk = true;
  ProximityRule();
  CrouchZoneRelease();
  co_await Wait(5.f);
  StopDropBearTrap();
  WaitingForWalk = false;
  Walk();
}

Routine Chaser::chaseRoutine() {
  chasing = true;
  searching = true;
  co_await Wait(15.f);
  // AfterChase reads chasing only after its own 5-second wait. The flag is cleared below by then,
  // so finding it set means a new chase has begun.
  StartRoutine("AfterChase");
  IdleSet();
  StopRoutine("chaseRoutine");
  chasing = false;
}

Routine Chaser::PlayerRes() {
  if (kind_ == Kind::Tobrek)
    DaysScript->StartRoutine("newDay");
  else
    PlayerScript->DeadPlayer();
  co_await Wait(1.f);
  // A kinematic body ignores forces, so this has to precede the push.
  CamRig->isKinematic = false;
  CamRig->AddForce(transform().forward() * 2.f, ForceMode::Impulse);
  StartRoutine("RagdollStopp");
  Settings->SetActive(false);
  Joystick->SetActive(false);
  CrouchStand->SetActive(false);
  Crosshair->SetActive(false);
}

Routine Chaser::RagdollStopp() {
  co_await Wait(1.f);
  Need(object().GetComponent<lh::Rigidbody>()).setVelocity(Vec3(0.f));
}

Routine Chaser::AfterStop() {
  co_await Wait(0.1f);
  IdleSet();
  SetSpeed(0.f);
  StartRoutine("stayIdle");
}

Routine Chaser::AfterStop2() {
  co_await Wait(6.f);
  // Arrivals count again from here, and the radius shrinks from 1.2 to 0.4 so that the point just
  // left is not taken for the next one.
  WaitingToPatrol = false;
  SetStopping(0.4f);
}

Routine Chaser::AfterChase() {
  SetMomSkin(false);
  // The pause runs beside this routine and ends on its own 5-second wait, so the return to patrol
  // does not depend on the check below.
  StartRoutine("stayIdle");
  walking = false;
  SetSpeed(0.f);
  co_await Wait(5.f);
  // A chase that began during the wait cancels the trap and the voice.
  if (chasing) co_return;
  StartDropBearTrap();
  if (kind_ != Kind::Tobrek) goitem = false;
  RandomVoicee();
}

Routine Chaser::UnderbedJumpscare() {
  // NOS keeps its speed and animation through the 3-second wait; DragOut halts it afterwards.
  if (kind_ != Kind::NOS) {
    aiAnim->speed = 1.f;
    SetMomSkin(false);
    SetSpeed(0.f);
    aiAnim->SetTrigger("idle");
    aiAnim->ResetTrigger("walk");
    aiAnim->ResetTrigger("sprint");
    aiAnim->ResetTrigger("search");
  }
  co_await Wait(3.f);
  if (kind_ == Kind::NOS)
    DragOut();
  else
    BedJumpscare();
}

Routine Chaser::ResetAI() {
  // A chase that was running when another chaser caught the player must not go on into the
  // new day: the player is frozen at his day-start point and would be caught again there.
  chasing = false;
  searching = true;
  SetSpeed(1.f);
  SetMomSkin(false);
  co_await Wait(2.f);
  // No new draw is made, so patrol resumes towards the destination held before the reset. Until
  // then searching keeps IdleBlock from running.
  walking = true;
}

Routine Chaser::Emerngency() {
  // Only the stopping distance changes after the wait; the state flags are left alone.
  co_await Wait(kind_ == Kind::Vorla ? 15.f : 1.f);
  SetStopping(0.4f);
}

}  // namespace lh::game
