/*
 * Ties strings to the members of a chaser, so that code holding only a name can start its routines
 * or reach its fields. One template serves Vorla, Tobrek and NOS: shared members are named through
 * Chaser, and compile-time tests on the class add or leave out the few that differ. A misspelt or
 * renamed string still compiles and shows up only when something looks it up at run time.
 */
#pragma once
// Registration of the fields and routines the three chasers share, in declaration order,
// with each variant's own fields at their places.
#include <type_traits>

#include "engine/anim/Animator.hpp"
#include "engine/anim/BoneController.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Registry.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/enemies/Chaser.hpp"
#include "game/enemies/PITIO.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/interaction/Interact.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/CrouchBlock.hpp"
#include "game/player/HidePlayer.hpp"

namespace lh::game {

// Declarations are enough for the type comparisons below. The full class is needed only where a
// member of C itself is named, so it has to be defined before the template is instantiated for it.
class Vorla;
class Tobrek;
class NOS;

template <class C>
void RegisterChaser(ClassBuilder<C>& r) {
  // An operation rather than a routine, because it finishes at once and never waits.
  r.op("RandomNav", &Chaser::RandomNav);
  // StartRoutine and StopRoutine calls in Chaser use these strings, so the spelling has to agree
  // exactly, Emerngency and RagdollStopp included.
  r.routine("stayIdle", &Chaser::stayIdle);
  r.routine("chaseRoutine", &Chaser::chaseRoutine);
  r.routine("PlayerRes", &Chaser::PlayerRes);
  r.routine("RagdollStopp", &Chaser::RagdollStopp);
  r.routine("AfterStop", &Chaser::AfterStop);
  r.routine("AfterStop2", &Chaser::AfterStop2);
  r.routine("AfterChase", &Chaser::AfterChase);
  r.routine("UnderbedJumpscare", &Chaser::UnderbedJumpscare);
  r.routine("ResetAI", &Chaser::ResetAI);
  r.routine("Emerngency", &Chaser::Emerngency);

  r.field("ai", &Chaser::ai);
  r.field("nav1", &Chaser::nav1);
  r.field("nav2", &Chaser::nav2);
  r.field("nav3", &Chaser::nav3);
  r.field("nav4", &Chaser::nav4);
  r.field("nav5", &Chaser::nav5);
  r.field("nav6", &Chaser::nav6);
  r.field("nav7", &Chaser::nav7);
  r.field("nav8", &Chaser::nav8);
  r.field("nav9", &Chaser::nav9);
  r.field("aiAnim", &Chaser::aiAnim);
  r.field("walkSpeed", &Chaser::walkSpeed);
  r.field("chaseSpeed", &Chaser::chaseSpeed);
  r.field("minIdleTime", &Chaser::minIdleTime);
  r.field("maxIdleTime", &Chaser::maxIdleTime);
  r.field("idleTime", &Chaser::idleTime);
  // Update replaces this with 40 or 30 as soon as Manager reports Outside or Inside, so a
  // configured range lasts only until then.
  r.field("detectionDistance", &Chaser::detectionDistance);
  r.field("catchDistance", &Chaser::catchDistance);
  r.field("searchDistance", &Chaser::searchDistance);
  r.field("minChaseTime", &Chaser::minChaseTime);
  r.field("maxChaseTime", &Chaser::maxChaseTime);
  r.field("minSearchTime", &Chaser::minSearchTime);
  r.field("maxSearchTime", &Chaser::maxSearchTime);
  r.field("jumpscareTime", &Chaser::jumpscareTime);
  r.field("walking", &Chaser::walking);
  r.field("chasing", &Chaser::chasing);
  r.field("searching", &Chaser::searching);
  // Tobrek inherits the flag but does not offer it by name, in line with Update, which skips
  // InvestigateBlock for him.
  if constexpr (!std::is_same_v<C, Tobrek>) r.field("goitem", &Chaser::goitem);
  r.field("WaitingForWalk", &Chaser::WaitingForWalk);
  r.field("WaitingToPatrol", &Chaser::WaitingToPatrol);
  r.field("player", &Chaser::player);
  r.field("currentDest", &Chaser::currentDest);
  r.field("dest", &Chaser::dest);
  r.field("rayCastOffset", &Chaser::rayCastOffset);
  r.field("deathScene", &Chaser::deathScene);
  r.field("aiDistance", &Chaser::aiDistance);
  r.field("hideText", &Chaser::hideText);
  r.field("stopHideText", &Chaser::stopHideText);
  r.field("JumpscareCam", &Chaser::JumpscareCam);
  r.field("Canvas", &Chaser::Canvas);
  r.field("CamRig", &Chaser::CamRig);
  r.field("Pickup", &Chaser::Pickup);
  r.field("Itemlastseen", &Chaser::Itemlastseen);
  // Before Start this names the layers to ignore, afterwards the layers to hit: 256 reads back as
  // -257.
  r.field("layerMask", &Chaser::layerMask);
  // A reference to an audio source, not the component class of the same name.
  r.field("ChaseTheme", &Chaser::ChaseTheme);
  r.field("IncreaseRate", &Chaser::IncreaseRate);
  r.field("DecreaseRate", &Chaser::DecreaseRate);
  r.field("PlayerScript", &Chaser::PlayerScript);
  r.field("PickupScript", &Chaser::PickupScript);
  r.field("Joystick", &Chaser::Joystick);
  r.field("CrouchStand", &Chaser::CrouchStand);
  r.field("Settings", &Chaser::Settings);
  r.field("Crosshair", &Chaser::Crosshair);
  r.field("HitbyVorla", &Chaser::HitbyVorla);
  r.field("DaysScript", &Chaser::DaysScript);
  r.field("MomSkin", &Chaser::MomSkin);
  // The nine distances are measured again on every Update, so a value written from outside lasts
  // until the next frame at most.
  r.field("Dis1", &Chaser::Dis1);
  r.field("Dis2", &Chaser::Dis2);
  r.field("Dis3", &Chaser::Dis3);
  r.field("Dis4", &Chaser::Dis4);
  r.field("Dis5", &Chaser::Dis5);
  r.field("Dis6", &Chaser::Dis6);
  r.field("Dis7", &Chaser::Dis7);
  r.field("Dis8", &Chaser::Dis8);
  r.field("Dis9", &Chaser::Dis9);
  // Keeps the raw draw of 1 to 18, not the index of a point: 7 and 8 both stand for nav4.
  r.field("number", &Chaser::number);
  r.field("VorlaV1", &Chaser::VorlaV1);
  r.field("VorlaV2", &Chaser::VorlaV2);
  r.field("VorlaV3", &Chaser::VorlaV3);
  r.field("VorlaV4", &Chaser::VorlaV4);
  // The branch not taken is discarded during compilation, so Vorla needs no VorlaV5 and the others
  // need no trap fields. An ordinary if would not compile. Any class other than Vorla lands in the
  // else branch and must have VorlaV5.
  if constexpr (std::is_same_v<C, Vorla>) {
    r.field("BearTrapPrefab", &C::BearTrapPrefab);
    r.field("BearTrapDropPos", &C::BearTrapDropPos);
  } else {
    r.field("VorlaV5", &C::VorlaV5);
  }
  r.field("CrouchBlocker1", &Chaser::CrouchBlocker1);
  r.field("CrouchBlocker2", &Chaser::CrouchBlocker2);
  r.field("CrouchBlocker3", &Chaser::CrouchBlocker3);
  r.field("CrouchBlocker4", &Chaser::CrouchBlocker4);
  r.field("CrouchBlocker5", &Chaser::CrouchBlocker5);
  r.field("ItemDis", &Chaser::ItemDis);
  r.field("RandomVoice", &Chaser::RandomVoice);
  if constexpr (std::is_same_v<C, Vorla>) r.field("DropBearTrapSound", &C::DropBearTrapSound);
  r.field("HideScript", &Chaser::HideScript);
  r.field("HideScript2", &Chaser::HideScript2);
  r.field("UnderbedSound", &Chaser::UnderbedSound);
  r.field("StopDisBed1", &Chaser::StopDisBed1);
  r.field("StopDisBed2", &Chaser::StopDisBed2);
  // Decides how a chase ends within catch range: false leads to CaptureSequence, true to
  // UnderbedJumpscare.
  r.field("HidingCheck", &Chaser::HidingCheck);
  r.field("TouchScreen", &Chaser::TouchScreen);
  r.field("UnhideButton1", &Chaser::UnhideButton1);
  r.field("UnhideButton2", &Chaser::UnhideButton2);
  r.field("HideCam1", &Chaser::HideCam1);
  r.field("HideCam2", &Chaser::HideCam2);
  r.field("BlackScreen", &Chaser::BlackScreen);
  r.field("Manager", &Chaser::Manager);
  // Tobrek's sound clip SeeSound has no registry type; it is set from code only.
  if constexpr (std::is_same_v<C, Tobrek>) r.field("seesound", &C::seesound);
  // Vorla receives neither sound field, and ChaseBlock does not call ActivateSeeSound for that
  // kind.
  if constexpr (std::is_same_v<C, NOS>) r.field("Nosseesound", &C::Nosseesound);
  r.field("HideScript3Car", &Chaser::HideScript3Car);
}

}  // namespace lh::game
