#pragma once
// The player rig, built the same way for the house, the test room and the player tests: the
// player with its mover, controller, input bridge, item and footstep components, the crouch
// pivot, head-bob holder, camera with the look-ray origin "SeeRay" and the flashlight, the
// landing check, the hand-item holder with its ten hand objects, the drop point, and on the
// canvas the look field, joystick, walk / run / crouch / stand / pause buttons, crosshair,
// pause menu and the interaction button groups the pause screen hides.
//
// What the rig refers to in its scene (day manager, tracker, hiding places, traps, crouch
// zones, push props) is linked afterwards with LinkPlayer, so a test can hand in its own.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Math.hpp"

namespace lh {
class Scene;
class Object;
class Animator;
class Button;
class Camera;
class CharacterController;
class Image;
class Light;
class Rigidbody;
class Slider;
}  // namespace lh

namespace lh::game {

class AddforceItems;
class CharacterControl;
class CrouchBlock;
class DaysManager;
class EnterBearTrap;
class FixedTouchField;
class Footsteps;
class GroundCheck;
class HidePlayer;
class Interact;
class JoyStick;
class MobileInput;
class PITIO;

struct PlayerOptions {
  Vec3 position{0.f};
  float yaw = 0.f;  // degrees about the vertical axis
  // Adds the item component to the player (a test may hand in a recording subclass).
  std::function<Interact&(Object&)> addInteract;
  std::string title;  // an optional heading on the HUD
};

// The hand objects under "HandHolder"/"Hands", in the item order of Interact.
inline constexpr std::array<const char*, 10> kHandObjects = {
    "BatteryHand", "ChainCutterHand", "OldKeyHand", "SecretKeyHand", "screwhand",
    "handpadlock", "HandTeddy",       "HandHammer", "HandShotgun",   "HandLever"};

struct PlayerParts {
  Object* player = nullptr;  // "Player", tag "Player"
  Object* crouchPivot = nullptr;
  Object* camHolder = nullptr;   // "MainCamHolder"
  Object* camera = nullptr;      // "PlayerCamera", tag "MainCamera"
  Object* seeRay = nullptr;      // "SeeRay", the look rays' origin along the view
  Object* handHolder = nullptr;  // "HandHolder"
  Object* hands = nullptr;       // "Hands", parent of the ten hand objects
  Object* dropPoint = nullptr;   // "dropPoint"
  Object* feet = nullptr;        // "GroundCheck"
  Object* floorSteps = nullptr;  // "fOOTsTERPS"
  Object* grassSteps = nullptr;  // "FootstepsGrass"
  Object* crouchStand = nullptr;
  Object* pauseMenu = nullptr;
  Object* touchField = nullptr;
  Object* joystick = nullptr;
  std::array<Object*, 10> handItems{};

  CharacterControl* control = nullptr;
  CharacterController* mover = nullptr;
  MobileInput* bridge = nullptr;
  Interact* pickup = nullptr;
  Footsteps* footsteps = nullptr;
  Rigidbody* body = nullptr;
  Camera* cam = nullptr;
  Light* flashlight = nullptr;
  JoyStick* stick = nullptr;
  Image* knob = nullptr;
  FixedTouchField* look = nullptr;
  Animator* headBob = nullptr;
  Animator* crouchAnim = nullptr;
  Animator* handsAnim = nullptr;
  GroundCheck* ground = nullptr;
  Button* run = nullptr;
  Button* walk = nullptr;
  Button* crouch = nullptr;
  Button* stand = nullptr;
  Button* pause = nullptr;
  Button* resume = nullptr;
  Slider* sens = nullptr;
};

// Builds the rig; canvas is the root of the scene's canvas. Build it before the objects whose
// components read the player's input, as the look field must update before the bridge reads it.
PlayerParts BuildPlayer(Scene& scene, Object& canvas, const PlayerOptions& options);

struct PlayerLinks {
  DaysManager* days = nullptr;
  PITIO* tracker = nullptr;
  std::array<HidePlayer*, 3> hides{};
  EnterBearTrap* traps = nullptr;
  std::array<CrouchBlock*, 5> crouchZones{};
  std::array<AddforceItems*, 10> pushes{};
};

// Points the rig at the scene's day manager, tracker, hiding places, traps, zones and props.
void LinkPlayer(PlayerParts& p, const PlayerLinks& links);

}  // namespace lh::game
