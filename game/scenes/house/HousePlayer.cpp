// The canvas root and the player rig in the day-start bedroom, linked to the house's hiding
// places, traps, crouch zones and push props; the day manager, tracker and quality objects.
#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/enemies/PITIO.hpp"
#include "game/flow/DaysManager.hpp"
#include "game/interaction/AddforceItems.hpp"
#include "game/menu/Quality.hpp"
#include "game/player/CrouchBlock.hpp"
#include "game/player/HidePlayer.hpp"
#include "game/puzzles/EnterBearTrap.hpp"
#include "game/scenes/PlayerBuild.hpp"
#include "game/scenes/house/HouseParts.hpp"

namespace lh::game {

void BuildHouseCanvas(HouseBuild& h) {
  h.canvas = &ui::MakeCanvas(h.scene, "Canvas").object();
  // Covers several subsystems share: the black under the bed, the ghost's blood, and the
  // black fade covers ("black" fades in, "blackL" fades out; their owners play them).
  h.Overlay("BlackScreenUnderbed", Vec4(0.f, 0.f, 0.f, 1.f));
  h.Overlay("QuillethBlood", Vec4(0.45f, 0.f, 0.f, 0.55f));
  Image& cover = h.Overlay("Blacks", Vec4(0.f, 0.f, 0.f, 1.f));
  auto fades = std::make_shared<AnimatorController>("Blacks");
  fades->AddState("Idle");
  fades->AddState("black", 1.f);
  fades->AddState("blackL", 1.f);
  cover.object().AddComponent<Animator>(fades);
}

void BuildHousePlayer(HouseBuild& h) {
  Object& start = h.Need("PlayerStartPosition");
  PlayerOptions opt;
  opt.position = start.transform.position();
  opt.yaw = EulerAngles(start.transform.rotation()).y;
  PlayerParts rig = BuildPlayer(h.scene, h.Canvas(), opt);
  h.player = rig.player;

  DaysManager& days = h.Need("DaysManager").AddComponent<DaysManager>();
  // The tracker sits on the player: the inside / outside zones report the player's collider.
  // It says nothing until he first walks through one, so the difficulty's sight ranges hold
  // until then.
  PITIO& tracker = h.player->AddComponent<PITIO>();
  h.scene.Create("Quality").AddComponent<Quality>();

  PlayerLinks links;
  links.days = &days;
  links.tracker = &tracker;
  for (int n = 1; n <= 3; ++n) links.hides[size_t(n - 1)] = &h.HidingPlace(n).script;
  for (TrapParts& trap : h.traps)
    if (trap.script && !links.traps) links.traps = trap.script;  // the first armed trap
  if (!links.traps) throw HouseError("bear traps", "", "none armed in the house");
  ui::MakeToggle(*rig.pauseMenu, "MusicToggleIngame",
                 ui::Place::Centre({0.f, -170.f}, {400.f, 110.f}), "Music", true);
  if (h.crouchZones.size() != 5)
    throw HouseError("crouch zones", "", std::to_string(h.crouchZones.size()) + " built, not 5");
  for (CrouchZoneParts& z : h.crouchZones) links.crouchZones[size_t(z.number - 1)] = &z.script;
  const std::vector<Object*>& props = h.Need("Props").children();
  size_t n = 0;
  for (Object* p : props)
    if (AddforceItems* a = p->GetComponent<AddforceItems>(); a && n < 10) links.pushes[n++] = a;
  if (n != 10) throw HouseError("house: expected ten push props, found " + std::to_string(n));
  LinkPlayer(rig, links);
}

}  // namespace lh::game
