#include "game/scenes/house/HideBuilder.hpp"

#include "engine/audio/AudioListener.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/interaction/Interact.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/CharacterControllerHidePlayer.hpp"
#include "game/player/HidePlayer.hpp"
#include "game/player/JoyStick.hpp"
#include "game/player/handObjectMoves.hpp"
#include "game/scenes/house/HouseKit.hpp"

namespace lh::game {

using namespace kit;

namespace {

// Hide / leave sit low in the middle of the screen.
ui::Place HidePlace() { return ui::Place::Centre({0.f, -300.f}, {300.f, 110.f}); }

// The hidden view: a small body at the place's view point that settles under gravity (its
// cut-down controller), with the camera on it. Its CharacterControl is only the look settings
// the chasers freeze at a bed capture; it never runs.
Object& HideView(HouseBuild& h, const HideParts& place) {
  Scene& s = h.scene;
  const std::string name = "HideCam" + std::to_string(place.number);
  Object& view = s.Create(name);
  view.transform.setPosition(place.viewPoint.transform.position());
  view.transform.setRotation(place.viewPoint.transform.rotation());
  CharacterController& body = view.AddComponent<CharacterController>();
  body.radius = 0.12f;
  body.height = 0.3f;
  body.center = {0.f, 0.15f, 0.f};
  Object& cam = s.Create(name + "View", &view);
  cam.transform.localPosition = {0.f, 0.2f, 0.f};
  Camera& c = cam.AddComponent<Camera>();
  c.fieldOfView = 70.f;
  c.nearClipPlane = 0.03f;
  cam.AddComponent<AudioListener>();  // he hears from his hiding place while the player is away
  CharacterControllerHidePlayer& ctl = view.AddComponent<CharacterControllerHidePlayer>();
  ctl.playerCamera = Ref<Camera>(&c);
  ctl.characterController = Ref<CharacterController>(&body);
  CharacterControl& look = view.AddComponent<CharacterControl>();
  look.playerCamera = Ref<Camera>(&c);
  look.setEnabled(false);
  view.SetActive(false);
  return view;
}

}  // namespace

HideParts& BuildHidingPlace(HouseBuild& h, Object& zoneParent, Object& viewParent,
                            const std::string& room, const HidePlan& plan) {
  const std::string thing = "hiding place " + std::to_string(plan.number);
  if (plan.number < 1 || plan.number > 3)
    throw HouseError(thing, room, "hiding places are numbered 1-3");
  for (const HideParts& other : h.hides)
    if (other.number == plan.number)
      throw HouseError(thing, room, "built already, in " + other.room);
  Object& zone = Zone(h.scene, &zoneParent, plan.zone, "Untagged", plan.centre, plan.size);
  Object& view = Point(h.scene, &viewParent, plan.view, plan.viewAt);
  HidePlayer& script = zone.AddComponent<HidePlayer>();
  h.hides.push_back({plan.number, room, zone, script, view});
  return h.hides.back();
}

HideParts& BuildBed(HouseBuild& h, Object& room, int n, const std::string& name, Vec3 at, float yaw,
                    Vec3 cover) {
  Scene& s = h.scene;
  Object& bed = Point(s, &room, name + "Frame", at, yaw);
  Made(Solid(s, &bed, name + "Mattress", {0.f, 0.55f, 0.f}, {1.4f, 0.25f, 2.1f}, cover),
       SurfaceMaterial::Fabric);
  Made(Shape(s, &bed, name + "Pillow", PrimitiveType::Box, {0.f, 0.72f, -0.75f}, {1.f, 0.12f, 0.4f},
             {0.7f, 0.68f, 0.62f}),
       SurfaceMaterial::Fabric);
  Solid(s, &bed, name + "Headboard", {0.f, 0.7f, -1.08f}, {1.5f, 1.4f, 0.08f}, col::Trim);
  for (float x : {-0.65f, 0.65f})
    for (float z : {-0.98f, 0.98f})
      Solid(s, &bed, name + "Leg", {x, 0.21f, z}, {0.08f, 0.42f, 0.08f}, col::Trim);
  // The view point keeps the room's axes: the bed's turn is not the hidden player's.
  return BuildHidingPlace(h, bed, room, room.name,
                          {n,
                           name,
                           {0.f, 0.6f, 0.f},
                           {2.2f, 1.2f, 2.8f},
                           "HideCamPoint" + std::to_string(n),
                           at + Vec3(0.f, 0.25f, 0.f)});
}

void BuildHideControls(HouseBuild& h, HideParts& place, Object& group) {
  HidePlayer& hp = place.script;
  const std::string n = std::to_string(place.number);
  hp.hideButton = Ref<Object>(
      &h.Prompt("HideButton" + n, "Hide", place.zone, "HidePlayer.Hide", &group, HidePlace())
           .object());
  hp.stopHideButton = Ref<Object>(
      &h.Prompt("UnhideButton" + n, "Leave", place.zone, "HidePlayer.UnHide", &group, HidePlace())
           .object());
  // Hiding swaps the whole walking player for the hidden view: his tagged capsule goes with
  // him, out of the chasers' sight rays (a camera swap alone left him in plain view).
  Object& player = *h.player;
  hp.normalPlayer = Ref<Object>(&player);
  place.view = &HideView(h, place);
  hp.hidingPlayer = Ref<Object>(place.view);
  Object& joystick = h.Need("Joystick");
  hp.Joystick = Ref<Object>(&joystick);
  hp.JoystickScript = Ref<JoyStick>(&h.NeedOn<JoyStick>(joystick, "JoyStick"));
  hp.Handler = Ref<Image>(&h.NeedOn<Image>(h.Need(joystick, "Knob"), "Image"));
  hp.DropButton = Ref<Object>(&h.Group("DropButtons"));
  Object& holder = h.Need("HandHolder");
  hp.HandItems = Ref<Object>(&holder);
  hp.Handhold = Ref<handObjectMoves>(&h.NeedOn<handObjectMoves>(holder, "handObjectMoves"));
  hp.CSC = Ref<Object>(&h.Need("CrouchStandController"));
  hp.PlayerAcript = Ref<CharacterControl>(&h.NeedOn<CharacterControl>(player, "CharacterControl"));
  hp.Interaction = Ref<Interact>(&h.NeedOn<Interact>(player, "Interact"));
}

}  // namespace lh::game
