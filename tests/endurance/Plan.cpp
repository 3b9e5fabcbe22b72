// The escape, one decision at a time, from what the house shows now (a capture drops the
// item where it happened and starts the day over; the locks stay open). The order never
// needs an item found only later. The shotgun comes first: the shot at the item panel is a
// step of the escape anyway, and while it is in hand every chaser he can see is knocked down
// for two minutes; he keeps it for the steps that need no item (the box, the garage lever).
#include <cstdio>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/nav/NavMesh.hpp"
#include "game/enemies/Chaser.hpp"
#include "tests/endurance/Bot.hpp"

namespace lh::endurance {

namespace {
constexpr float kKeepGun = 12.f;    // m (walked): with a chaser this near he keeps the gun
constexpr float kGunNear = 30.f;    // m (walked): a shotgun lying this near is picked up again
constexpr float kPanelShot = 2.5f;  // m in front of the item panel he shoots it from
}  // namespace

// The item's house object where it lies now: the original, or the copy a drop or a capture
// left (the nearest, if several).
Object* Bot::Where(Item i) {
  const std::string name = kItem[i].object;
  Object* best = nullptr;
  for (auto& o : scene().objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    if (o->name != name && o->name != name + "(Clone)") continue;
    if (!best || Flat(o->transform.position(), player_->transform.position()) <
                     Flat(best->transform.position(), player_->transform.position()))
      best = o.get();
  }
  return best;
}

// The item lying at `at` still (looked up again: picked up, put away or swept off by a new day,
// its object may be gone).
Object* Bot::LyingAt(Item i, Vec3 at) {
  Object* it = Where(i);
  return it && glm::length(it->transform.position() - at) < 0.5f ? it : nullptr;
}

// Looks at the item lying at `at` and presses its prompt when it shows.
bool Bot::PressPrompt(Item i, Vec3 at) {
  if (!LyingAt(i, at)) return false;
  // By place, not by name: every preset group has an object of this name.
  Face(at);
  Wait(0.05);
  Object* button = ObjectField(interact_, kItem[i].button);
  if (!button || !button->activeInHierarchy()) return false;
  Tap(button);
  Wait(0.1);
  if (!Has(i)) return false;
  Progress(std::string("picked ") + kItem[i].object);
  return true;
}

// Walks to the item, looks at it and presses its prompt; from around it when the prompt
// does not show from the first place. Where the mesh does not lead (into the open jail) he
// walks straight at it from the nearest place it does.
bool Bot::Pick(Item i) {
  if (Has(i)) return true;
  Object* it = Where(i);
  if (!it) return false;
  doing_ = std::string("fetch ") + kItem[i].object;
  const Vec3 at = it->transform.position();
  const Vec3 around[] = {{0, 0, 0}, {0.9f, 0, 0}, {-0.9f, 0, 0}, {0, 0, 0.9f}, {0, 0, -0.9f}};
  NavMesh& nav = scene().system<NavMesh>();
  for (const Vec3& d : around) {
    if (!LyingAt(i, at)) return false;  // gone meanwhile (picked up, put away)
    // Items lie on tables, desks and shelves: the floor beside them is where to stand (the
    // nearest the mesh comes to the spot below, not the desk's top nor the storey above a
    // basement shelf).
    Vec3 stand = at + d - Vec3(0.f, 0.9f, 0.f), floor;
    if (nav.SamplePosition(stand, 1.5f, &floor, NavAreas::All) && floor.y < at.y - 0.3f &&
        floor.y > at.y - 2.2f)
      stand = floor;
    if (!Walk(stand, kItem[i].object)) continue;
    for (int look = 0; look < 3; ++look) {
      if (PressPrompt(i, at)) return true;
      Hold("w", 0.15);  // a step closer
    }
  }
  Object* approach = i == kSecretKey ? scene().FindAny("Shelving") : nullptr;
  if (approach && Walk(approach->transform.position(), "the jail")) {
    Input& in = e_.service<Input>();
    for (int f = 0; f < 150 && LyingAt(i, at); ++f) {
      Face(at);
      in.SetKey("w", true);
      Tick();
      if (Object* b = ObjectField(interact_, kItem[i].button); b && b->activeInHierarchy()) break;
    }
    in.SetKey("w", false);
    if (PressPrompt(i, at)) return true;
  }
  const Vec3 me = player_->transform.position();
  char line[160];
  std::snprintf(line, sizeof line, "no prompt for %s at (%.2f %.2f %.2f) from (%.2f %.2f %.2f)",
                kItem[i].object, at.x, at.y, at.z, me.x, me.y, me.z);
  Log(line);
  return false;
}

// Stands at the place, looks at the fixture and presses its prompt button when it shows.
bool Bot::Use(Vec3 stand, const char* look, const char* button, const std::string& what) {
  doing_ = what;
  // A fixture across the way (the planks) stops him short of the place: near enough will do.
  Object* o = scene().FindAny(look);
  const Vec3 me = player_->transform.position();
  const bool near =
      o && glm::length(o->transform.position() - me) < 3.f && std::abs(me.y - stand.y) < 1.f;
  if (!near && !Walk(stand, what)) {
    if (!o || glm::length(o->transform.position() - player_->transform.position()) > 3.5f)
      return false;
  }
  for (int tryNo = 0; tryNo < 4; ++tryNo) {
    LookAt(look);
    Wait(0.05);
    if (Active(button) && Tap(button)) {
      Wait(0.2);
      return true;
    }
    // Too close for the look ray to meet it (or too far): a step back, then closer.
    Hold(tryNo < 2 ? "s" : "w", tryNo == 0 ? 0.25 : 0.35);
  }
  const Vec3 here = player_->transform.position();
  char line[160];
  std::snprintf(line, sizeof line, "no prompt %s for %s from (%.2f %.2f %.2f), holding %d", button,
                look, here.x, here.y, here.z, Held());
  Log(line);
  return false;
}

bool Bot::PlanksGone() {
  for (const char* p : {"Plank1", "Plank2", "Plank3", "Plank4"}) {
    Object* o = scene().FindAny(p);
    if (o && o->tag != "Untagged") return false;
  }
  return true;
}

// A goal that failed this time: wait a moment (a chaser may be in the way) and think again.
void Bot::Retry(const std::string& what) {
  doing_ = what;
  Log("could not get the " + what + " this time");
  Wait(2.0);
}

// The item the next step of the escape needs in hand (-1: none, the hands may hold anything).
int Bot::NextNeed() {
  Object* panel = scene().FindAny("ItemPanel");
  if (panel && panel->tag == "itempanel") return kGun;
  if (!boxOpened_) return -1;
  if (Active("DoorlockedCol")) return kOldKey;
  if (!Lock("SetLever")) return kLever;
  if (!(Lock("Screw1Removed") && Lock("Screw2Removed"))) return kScrew;
  if (!PlanksGone()) return kHammer;
  if (!Active("PlacedBattery")) return kBattery;
  Component* garage = scene().FindComponentByClass("LeverUPGarageRoom");
  if (garage && !BoolField(garage, "GarageOpened")) return -1;
  if (!Lock("SetBook")) return kBook;
  if (!Lock("RemovedBlocker")) return kPadKey;
  if (!Lock("CarOnGround")) return kCutter;
  return kSecretKey;
}

void Bot::Think() {
  WaitForControls();
  if (game::EnterBearTrap* trap = CaughtIn()) FreeFromTrap(*trap);
  if (BoolField(control_, "Crouching") && !InCrouchZone()) Tap("StandButton");
  Object* gun = Has(kGun) ? nullptr : Where(kGun);
  if (const Threat* c = Chaser()) {
    // Armed, he stands and lets a chaser come into the clear (the shot goes off by itself,
    // see TryShoot, backing off from one that is close) and runs while the gun reloads;
    // unarmed, he runs for the gun when he gets there well before them, else away.
    if (Has(kGun) && Active("ShootButton")) {
      Hunt();
      return;
    }
    const int need = NextNeed();
    const bool midTrip = need >= 0 && Has(Item(need));  // the gun would cost him the item
    if (gun && !midTrip && DashWinnable(gun->transform.position())) {
      DashForGun();
      return;
    }
    if (DashForStep(need)) return;
    Flee(*c);
    return;
  }
  // With the shotgun in hand he shoots any chaser that comes into the clear on his way
  // (TryShoot); without it he picks it up again when it lies close by. A step that needs
  // another item swaps the gun for it where that item lies.
  const int need = NextNeed();
  if (ChasersInGame() > 0) {
    // A chaser close by: not the moment to put the gun down for another item.
    if (Has(kGun) && need != -1 && need != kGun && NearestChaserRoute() < kKeepGun) {
      Hunt();
      return;
    }
    if (gun && !(need >= 0 && Has(Item(need))) &&
        RouteLength(player_->transform.position(), gun->transform.position()) < kGunNear) {
      if (!Pick(kGun)) Retry("shotgun");
      return;
    }
  }
  if (DashForStep(need)) return;
  DoStep();
}

// Where the next step is done: the fixture with the item in hand, else the item.
bool Bot::StepSpot(int need, Vec3& at) {
  if (need >= 0 && !Has(Item(need))) {
    Object* it = Where(Item(need));
    if (!it) return false;
    at = it->transform.position();
    return true;
  }
  static const struct {
    int need;
    Vec3 at;
  } kSpots[] = {
      {kOldKey, {9.05f, 0.f, -0.9f}},     {kLever, {5.2f, -2.4f, 4.6f}},
      {kScrew, {2.45f, -2.4f, -2.2f}},    {kHammer, {8.8f, 0.f, -1.f}},
      {kBattery, {12.8f, 0.f, -0.15f}},   {kBook, {-7.48f, 0.f, 6.4f}},
      {kPadKey, {16.2f, 0.f, -2.4f}},     {kCutter, {12.6f, 0.f, -0.15f}},
      {kSecretKey, {12.6f, 0.f, -0.15f}}, {kGun, {5.05f, 3.f, 5.5f}},
  };
  for (const auto& s : kSpots)
    if (s.need == need) {
      at = s.at;
      return true;
    }
  return false;
}

// The step's place is one he reaches well before any chaser: he goes now, chased or not,
// without waiting for a clear way.
bool Bot::DashForStep(int need) {
  Vec3 at;
  if (ChasersInGame() == 0 || !StepSpot(need, at) || RouteClearTo(at) || !DashWinnable(at))
    return false;
  Log("running for the next step");
  dashing_ = true;
  try {
    DoStep();
  } catch (...) {
    dashing_ = false;
    throw;
  }
  dashing_ = false;
  return true;
}

void Bot::DoStep() {
  Object* panel = scene().FindAny("ItemPanel");
  const bool panelUp = panel && panel->tag == "itempanel";
  // The shotgun and the shot at the item panel, which hides the lever.
  if (panelUp) {
    if (!Pick(kGun)) return Retry("shotgun");
    doing_ = "shoot the item panel";
    // In front of the plate, far enough that the blast of his shot does not reach him.
    const Vec3 plate = panel->transform.position();
    Vec3 front = plate + panel->transform.right() * kPanelShot;
    front.y = plate.y - 1.4f;  // the study's floor
    if (Walk(front, "item panel")) {
      AimAt(panel->transform.position());
      Tap("ShootButton");
      Wait(2.0);
      if (panel->tag != "itempanel") Progress("the item panel is down");
    }
    return;
  }
  if (!boxOpened_) {
    if (Use({6.5f, 3.0f, 3.9f}, "StartBox", "BoxButt0on", "open the box")) {
      boxOpened_ = true;
      Wait(1.5);
      Progress("opened the box");
    }
    return;
  }
  if (Active("DoorlockedCol")) {
    if (!Pick(kOldKey)) return Retry("old key");
    doing_ = "unlock door 4";
    if (Walk({9.05f, 0.f, -0.9f}, "door 4")) {
      LookAt("DoorlockedCol");
      Wait(0.05);
      if (!Tap("Lockedbut")) Tap("DoorButton4");
      Wait(1.0);
      if (!Active("DoorlockedCol")) Progress("unlocked door 4");
    }
    return;
  }
  if (!Lock("SetLever")) {
    if (!Pick(kLever)) return Retry("lever");
    if (Use({5.2f, -2.4f, 4.6f}, "LeverPlace", "PlaceLeverButton", "jail")) {
      Wait(12.0);
      if (Lock("SetLever")) Progress("the jail is open");
    }
    return;
  }
  if (!(Lock("Screw1Removed") && Lock("Screw2Removed"))) {
    if (!Pick(kScrew)) return Retry("screwdriver");
    if (!Lock("Screw1Removed")) Use({2.45f, -2.4f, -2.2f}, "Screw1", "Screw1Button", "screw 1");
    if (!Lock("Screw2Removed")) Use({2.99f, -2.4f, -3.11f}, "Screw2", "Screw2Button", "screw 2");
    Wait(2.0);
    if (Lock("Screw1Removed") && Lock("Screw2Removed")) Progress("the first plate is off");
    return;
  }
  if (!PlanksGone()) {
    if (!Pick(kHammer)) return Retry("hammer");
    doing_ = "planks";
    // From a step back: up close the look ray misses the low ones, and the planks fall
    // into a heap the player then cannot climb.
    Walk({8.8f, 0.f, -1.f}, "planks");
    for (int n = 4; n >= 1; --n) {
      const std::string plank = "Plank" + std::to_string(n);
      Object* o = scene().FindAny(plank);
      if (!o || o->tag == "Untagged") continue;
      Use({10.89f, 0.f, -0.01f}, plank.c_str(), ("HammerButton" + std::to_string(n)).c_str(),
          "plank " + std::to_string(n));
    }
    Wait(1.0);
    if (PlanksGone()) Progress("the planks are down");
    return;
  }
  if (!Active("PlacedBattery")) {
    if (!Pick(kBattery)) return Retry("battery");
    if (Use({12.8f, 0.f, -0.15f}, "BatteryTrigger", "BatterySocketButton", "battery socket")) {
      Wait(6.2);
      if (Active("PlacedBattery")) Progress("battery placed");
    }
    return;
  }
  Component* garage = scene().FindComponentByClass("LeverUPGarageRoom");
  if (garage && !BoolField(garage, "GarageOpened")) {
    if (Use({14.f, 0.f, -0.15f}, "GarageLever", "GarageLeverButton", "garage lever")) {
      Wait(1.0);
      if (BoolField(garage, "GarageOpened")) Progress("the garage is open");
    }
    return;
  }
  if (!Lock("SetBook")) {
    if (!Pick(kBook)) return Retry("book");
    if (Use({-7.48f, 0.f, 6.4f}, "BookPlace", "BookButton", "bookshelf")) {
      Wait(2.5);
      if (Lock("SetBook")) Progress("the book is on the shelf");
    }
    return;
  }
  if (!Lock("RemovedBlocker")) {
    if (!Pick(kPadKey)) return Retry("padlock key");
    doing_ = "padlock";
    // Its lock hangs on the far side of the blocker: round its end, then up to it.
    if (Walk({16.2f, 0.f, -2.4f}, "padlock")) {
      LookAt("Padlock");
      Hold("a", 0.7);
      LookAt("Padlock");
      Hold("w", 0.4);
      if (Use({16.2f, 0.f, -2.4f}, "Padlock", "UnlockPadlockButton", "padlock") &&
          Lock("RemovedBlocker"))
        Progress("the padlock is open");
    }
    return;
  }
  if (!Lock("CarOnGround")) {
    if (!Pick(kCutter)) return Retry("chain cutter");
    doing_ = "rope";
    // The rope holds the car up on its platform: from the garage lever up to the platform.
    if (Walk({12.6f, 0.f, -0.15f}, "rope")) {
      LookAt("Rope");
      Hold("w", 0.6);
      if (Use({12.6f, 0.f, -0.15f}, "Rope", "RopeButton", "rope")) {
        Wait(3.0);
        if (Lock("CarOnGround")) Progress("the car is down");
      }
    }
    return;
  }
  if (!Pick(kSecretKey)) return Retry("secret key");
  doing_ = "the car";
  // From the garage lever up to the car's door: get in and drive out through the garage door.
  if (Walk({12.6f, 0.f, -0.15f}, "the car")) {
    LookAt("Car");
    Hold("w", 0.8);
    Wait(0.05);
    if (Active("HideButton3")) {
      Tap("HideButton3");
      Wait(0.05);
      if (Tap("CarStartButton")) {
        Progress("drive");
        Wait(30.0);
      }
      Tap("UnhideButton3");
    }
  }
}

}  // namespace lh::endurance
