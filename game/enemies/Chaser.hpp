#pragma once
// What the three chasers (Vorla, Tobrek, NOS) share: one set of fields and one per-frame
// step with its timed routines. The three concrete components differ in a handful of rules
// (who hears noises, who senses the player through walls, what a bed capture does), which
// the per-variant hooks below select. Not registered by itself: Vorla, Tobrek and NOS
// register their own names, fields and routines.
//
// Units: metres, seconds, metres per second.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class Animator;
class AudioSource;
class BoneController;
class NavMeshAgent;
class Rigidbody;
}  // namespace lh

namespace lh::game {

class CharacterControl;
class CrouchBlock;
class DaysManager;
class HidePlayer;
class Interact;
class PITIO;

class Chaser : public Component {
 public:
  enum class Kind { Vorla, Tobrek, NOS };
  explicit Chaser(Kind kind) : kind_(kind) {}
  Chaser(const Chaser&) = default;
  Kind kind() const { return kind_; }

  Ref<lh::NavMeshAgent> ai;
  Ref<Object> nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8, nav9;
  Ref<lh::Animator> aiAnim;
  float walkSpeed = 0.f;
  float chaseSpeed = 0.f;
  float minIdleTime = 0.f, maxIdleTime = 0.f, idleTime = 0.f;  // unused tunables
  float detectionDistance = 0.f;
  float catchDistance = 0.f;  // set on every chase frame
  float searchDistance = 0.f, minChaseTime = 0.f, maxChaseTime = 0.f, minSearchTime = 0.f,
        maxSearchTime = 0.f, jumpscareTime = 0.f;  // unused tunables
  bool walking = false;
  bool chasing = false;
  bool searching = false;
  bool goitem = false;  // noise reported (Vorla and NOS; Tobrek never hears one)
  bool WaitingForWalk = false;
  bool WaitingToPatrol = false;
  Ref<Object> player;
  Ref<Object> currentDest;
  Vec3 dest{0.f};
  Vec3 rayCastOffset{0.f};
  std::string deathScene;
  float aiDistance = 0.f;
  Ref<Object> hideText, stopHideText;
  Ref<Object> JumpscareCam;
  Ref<Object> Canvas;
  Ref<lh::Rigidbody> CamRig;
  Ref<Interact> Pickup;
  Ref<Object> Itemlastseen;  // the shared noise marker
  int layerMask = 256;       // inverted before the first frame: all but layer 8
  Ref<lh::AudioSource> ChaseTheme;
  float IncreaseRate = 0.f, DecreaseRate = 0.f;
  Ref<CharacterControl> PlayerScript;
  Ref<Interact> PickupScript;
  Ref<Object> Joystick, CrouchStand, Settings, Crosshair;
  bool HitbyVorla = false;
  Ref<DaysManager> DaysScript;
  Ref<lh::BoneController> MomSkin;
  float Dis1 = 0.f, Dis2 = 0.f, Dis3 = 0.f, Dis4 = 0.f, Dis5 = 0.f, Dis6 = 0.f, Dis7 = 0.f,
        Dis8 = 0.f, Dis9 = 0.f;
  float number = 0.f;
  Ref<lh::AudioSource> VorlaV1, VorlaV2, VorlaV3, VorlaV4;
  Ref<CrouchBlock> CrouchBlocker1, CrouchBlocker2, CrouchBlocker3, CrouchBlocker4, CrouchBlocker5;
  float ItemDis = 0.f;
  float RandomVoice = 0.f;
  Ref<HidePlayer> HideScript, HideScript2;
  Ref<lh::AudioSource> UnderbedSound;
  Ref<Object> StopDisBed1, StopDisBed2;
  bool HidingCheck = false;
  Ref<Object> TouchScreen, UnhideButton1, UnhideButton2;
  Ref<CharacterControl> HideCam1, HideCam2;
  Ref<lh::Animator> BlackScreen;
  Ref<PITIO> Manager;
  Ref<HidePlayer> HideScript3Car;

  // Picks a random patrol destination (1..18 drawn, two numbers per point).
  void RandomNav();

  Routine stayIdle();
  Routine chaseRoutine();
  Routine PlayerRes();
  Routine RagdollStopp();
  Routine AfterStop();
  Routine AfterStop2();
  Routine AfterChase();
  Routine UnderbedJumpscare();
  Routine ResetAI();
  Routine Emerngency();

  void Start() override;
  void Update() override;

  // The point a draw of 1..18 sends the chaser to (exposed for the patrol tests).
  Ref<Object> NavForNumber(int n) const;
  // The successor rules of Walk(): the new destination for the current distances.
  Ref<Object> SuccessorDest() const;

 protected:
  void Walk();
  void RandomVoicee();
  // Chaser-specific sound objects announcing a chase (Tobrek's seesound, NOS's Nosseesound).
  virtual void ActivateSeeSound() {}
  // Vorla stops its "DropBearTrap" at the end of "stayIdle" and starts it after a chase.
  virtual void StopDropBearTrap() {}
  virtual void StartDropBearTrap() {}
  // NOS's voice for the drag-out; Tobrek's unused VorlaV5.
  virtual lh::AudioSource* VoiceFive() const { return nullptr; }

 private:
  bool SightTest();
  void ChaseAnimSpeed();
  void SprintSet();
  void WalkSet();
  void IdleSet();
  void CrouchZoneRelease();
  void ArrivalStop();
  void ProximityRule();
  bool AnyCrouchZone() const;
  void CaptureSequence();
  void BedJumpscare();
  void DragOut();
  void ChaseBlock();
  void PatrolBlock();
  void IdleBlock();
  void InvestigateBlock();
  void SetMomSkin(bool on);
  void SetSpeed(float s);
  void SetStopping(float d);
  float Stopping() const;

  Kind kind_;
};

}  // namespace lh::game
