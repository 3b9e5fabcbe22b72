// lh_endurance: plays the real house headless on Easy with Vorla, NOS and the ghost on, as a
// player would, until the ending or the game-over screen. It drives the player only through
// his own controls (the stick along navigation paths, looking, running) and the prompt
// operations a player can press, and reacts to what the game does: after a capture it starts
// again from wherever the items fell, when a chaser is after it it runs away, and closed
// doors on its way are opened.
//
// Every frame the soak invariants are checked (at most one held-item flag, sound volumes in
// 0..1, the day counter never falling); a run that stops making progress is "stuck".
//
//   lh_endurance [--seeds 1,2,3] [--minutes 40] [--settings FILE] [--short] [--verbose]
//                [--difficulty 0] [--ghost 1]   (Difficulty 4 --ghost 0: the plan alone, no
//                enemies)
//
// Exit 0 when every seed reached the ending or the game-over screen (with --short: when the
// time ran out first, with the invariants held and the bot never stuck), else 1.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Scenario.hpp"
#include "app/WalkTo.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/settings/Settings.hpp"
#include "game/scenes/SceneList.hpp"

namespace lh {
namespace {

constexpr float kDt = 1.f / 60.f;

// How a run ended.
struct Done {
  std::string what;  // "ending", "game over", "time", "stuck", "invariant", "error"
  std::string detail;
};
// A chase started or a day began: drop what the bot was doing and think again.
struct Interrupt {};

// The ten items: house object, prompt button field and pick operation on Interact, flag.
struct ItemInfo {
  const char* object;
  const char* button;
  const char* pick;
  const char* flag;
};
enum Item { kBattery, kCutter, kOldKey, kSecretKey, kScrew, kPadKey, kBook, kHammer, kGun, kLever };
constexpr ItemInfo kItem[] = {
    {"BatteryObj", "BatteryButton", "PickBattery", "HasBattery"},
    {"ChainCutterObj", "ChainCutterButton", "PickChainCutter", "HasChainCutter"},
    {"KeyObj", "OldKeyButton", "PickOldKey", "HasOldKey"},
    {"SecretkeyObj", "SecretKeyButton", "PickSecretKey", "HasSecretKey"},
    {"ScrewdriverObj", "screwbutton", "PickUpScrewdriver", "HasScrew"},
    {"PadlockKeyObj", "PadlockButton", "PickUpPadlock", "HasPadlock"},
    {"BookObj", "TeddyButton", "PickTeddy", "HasTeddy"},
    {"HammerObj", "HammerButton", "PickHammer", "HasHammer"},
    {"GunObj", "ShotgunButton", "PickShotgun", "HasShootgun"},
    {"LeverObj", "LeverButton", "PickUpLever", "HasLever"},
};

float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

Component* ComponentOf(Object* o, const std::string& cls) {
  if (!o) return nullptr;
  const ClassInfo* info = Registry::instance().find(cls);
  if (!info) return nullptr;
  for (auto& c : o->components())
    if (!c->destroyed() && std::type_index(typeid(*c)) == info->type) return c.get();
  return nullptr;
}

FieldValue Field(Component* c, const std::string& name) {
  const ClassInfo* info = Registry::instance().find(typeid(*c));
  return info->fields.at(name).get(*c);
}

bool BoolField(Component* c, const std::string& name) {
  if (!c) return false;
  FieldValue v = Field(c, name);
  return std::holds_alternative<bool>(v) && std::get<bool>(v);
}

// The soak test's invariants, checked after every frame.
class Invariants {
 public:
  void Refresh(Scene& s) {
    audio_.clear();
    interact_ = nullptr;
    days_ = nullptr;
    for (auto& o : s.objects()) {
      if (o->destroyed()) continue;
      for (auto& c : o->components()) {
        if (c->destroyed()) continue;
        if (auto* a = dynamic_cast<AudioSource*>(c.get())) audio_.push_back(a);
        const ClassInfo* info = Registry::instance().find(typeid(*c));
        if (!info) continue;
        if (info->name == "Interact" && !interact_) interact_ = c.get();
        if (info->name == "DaysManager" && !days_) days_ = c.get();
      }
    }
  }
  // Empty when every invariant holds.
  std::string Check() {
    for (AudioSource* a : audio_)
      if (!a->destroyed() && (a->volume() < 0.f || a->volume() > 1.f))
        return "volume out of range on " + a->object().name;
    if (interact_ && !interact_->destroyed()) {
      int held = 0;
      for (const ItemInfo& i : kItem) held += BoolField(interact_, i.flag);
      if (held > 1) return "more than one held item";
    }
    if (days_ && !days_->destroyed()) {
      const float day = std::get<float>(Field(days_, "DaysCounter"));
      if (day < lastDay_) return "day counter fell";
      lastDay_ = day;
    }
    return {};
  }
  float day() const { return lastDay_; }

 private:
  std::vector<AudioSource*> audio_;
  Component* interact_ = nullptr;
  Component* days_ = nullptr;
  float lastDay_ = -1.f;
};

class Bot {
 public:
  Bot(Engine& e, double limitSeconds, bool verbose)
      : e_(e), limit_(limitSeconds), verbose_(verbose) {}

  Done Play() {
    Scene& s = *e_.scene();
    inv_.Refresh(s);
    player_ = s.FindWithTag("Player");
    interact_ = ComponentOf(s.FindAny("Player"), "Interact");
    control_ = ComponentOf(s.FindAny("Player"), "CharacterControl");
    days_ = s.FindComponentByClass("DaysManager");
    locks_ = s.FindComponentByClass("Locks");
    for (const char* c : {"Vorla", "Tobrek", "NOS"})
      if (Component* k = s.FindComponentByClass(c)) chasers_.push_back(k);
    ghostRay_ = s.FindComponentByClass("QuillethRaycast");
    ending_ = s.FindAny("EndingCanvas");
    gameOver_ = s.FindAny("GameOverCanvas");
    waypoint_ = &s.Create("EnduranceWaypoint");  // an empty marker the walks aim at
    if (!player_ || !interact_ || !control_ || !days_ || !locks_)
      return {"error", "the house lacks the player, Interact, DaysManager or Locks"};
    lastProgress_ = 0.0;
    try {
      for (;;) {
        const double before = t_;
        try {
          Think();
        } catch (const Interrupt&) {
          ReleaseKeys();
        }
        // A decision that took no time (nothing reachable just now) lets the game run on.
        if (t_ == before) Wait(0.5);
      }
    } catch (const Done& d) {
      ReleaseKeys();
      return d;
    }
  }

  double seconds() const { return t_; }
  float day() const { return inv_.day(); }
  int steps() const { return steps_; }
  int captures() const { return captures_; }
  int chases() const { return chases_; }

 private:
  // --- frames ------------------------------------------------------------------------------
  void Tick() {
    e_.Frame(kDt);
    e_.ApplyPendingLoad();
    t_ += kDt;
    if (++frame_ % 120 == 0) inv_.Refresh(*e_.scene());
    if (std::string f = inv_.Check(); !f.empty()) throw Done{"invariant", f};
    if (gameOver_ && gameOver_->activeInHierarchy()) throw Done{"game over", ""};
    if (ending_ && ending_->activeInHierarchy()) throw Done{"ending", ""};
    if (t_ >= limit_) throw Done{"time", ""};
    if (t_ - lastProgress_ > kStuckSeconds)
      throw Done{"stuck", "no step of the escape done for " + std::to_string(int(kStuckSeconds)) +
                              " s while trying: " + doing_};
    const int starts = std::get<int>(Field(days_, "newDayStarts"));
    if (starts != dayStarts_) {
      dayStarts_ = starts;
      ++captures_;
      lastProgress_ = t_;  // a new day is a new start, not a stall
      Log("captured (nearest chaser " + std::to_string(NearestChaser()) + " m, ghost health " +
          std::to_string(GhostHealth()) + "): a new day begins");
      throw Interrupt{};
    }
    const bool chased = Chaser() != nullptr;
    if (chased && !wasChased_) ++chases_;
    wasChased_ = chased;
    if (chased && !fleeing_) throw Interrupt{};
    if (crouchArmed_ && Flat(player_->transform.position(), crouchNear_) < 2.6f &&
        !BoolField(control_, "Crouching")) {
      crouchArmed_ = false;
      Press("Player.CharacterControl.Crouch");
    }
    const bool ghost = GhostInSight();
    if (ghost && !ghostSeen_ && !fleeing_) {
      ghostSeen_ = true;
      throw Interrupt{};
    }
    ghostSeen_ = ghost;
  }
  void Wait(double secs) {
    for (long i = 0, n = std::lround(secs / kDt); i < n; ++i) Tick();
  }

  // --- reading the game --------------------------------------------------------------------
  Scene& scene() { return *e_.scene(); }
  bool Active(const char* name) {
    Object* o = scene().FindAny(name);
    return o && o->activeInHierarchy();
  }
  bool Has(Item i) { return BoolField(interact_, kItem[i].flag); }
  bool Lock(const char* field) { return BoolField(locks_, field); }
  int Held() {
    for (int i = 0; i < 10; ++i)
      if (Has(Item(i))) return i;
    return -1;
  }
  // The chaser that is after the player, if any.
  Component* Chaser() {
    for (Component* c : chasers_)
      if (c->object().activeInHierarchy() && BoolField(c, "chasing")) return c;
    return nullptr;
  }
  bool ControlsOn() {
    return player_->activeInHierarchy() && BoolField(control_, "canMove") &&
           !BoolField(control_, "isPaused");
  }
  // The item's house object where it lies now: the original, or the copy a drop or a capture
  // left (the nearest, if several).
  Object* Where(Item i) {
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
  bool InCrouchZone() {
    for (int z = 1; z <= 5; ++z)
      if (Component* b =
              ComponentOf(scene().FindAny("CrouchZone" + std::to_string(z)), "CrouchBlock"))
        if (BoolField(b, "Inhole")) return true;
    return false;
  }
  bool PlanksGone() {
    for (const char* p : {"Plank1", "Plank2", "Plank3", "Plank4"}) {
      Object* o = scene().FindAny(p);
      if (o && o->tag != "Untagged") return false;
    }
    return true;
  }

  // --- acting as a player ------------------------------------------------------------------
  void Press(const std::string& address) {
    std::string err;
    auto sc = app::Scenario::Parse("press " + address, err);
    if (!sc || sc->Run(e_, kDt, err) != 0) throw Done{"error", "press " + address + ": " + err};
  }
  void LookAt(const std::string& object) {
    // A capture or a hiding place took the controls.
    if (!player_->activeInHierarchy() || !scene().FindWithTag("Player")) throw Interrupt{};
    std::string err;
    auto sc = app::Scenario::Parse("look-at \"" + object + "\"", err);
    if (!sc || sc->Run(e_, kDt, err) != 0) {
      // Caught (or hidden) during the turn itself: the controls went away under it.
      if (!player_->activeInHierarchy() || !scene().FindWithTag("Player")) throw Interrupt{};
      throw Done{"error", "look-at " + object + ": " + err};
    }
  }
  void Face(Vec3 p) {
    waypoint_->transform.setPosition(p);
    LookAt(waypoint_->name);
  }
  void ReleaseKeys() {
    Input& in = e_.service<Input>();
    for (const char* k : {"w", "a", "s", "d", "left shift"}) in.SetKey(k, false);
  }
  void WaitForControls() {
    if (ControlsOn()) return;
    for (long i = 0; !ControlsOn(); ++i) {
      if (verbose_ && i % 60 == 0 && getenv("LH_ENDURANCE_TRACE")) {
        Component* v = chasers_.empty() ? nullptr : chasers_[0];
        if (v) {
          const Vec3 p = v->object().transform.position(), q = player_->transform.position();
          std::printf("    wait: %s (%.1f %.1f %.1f) %s%s, player (%.1f %.1f %.1f)%s\n",
                      v->object().name.c_str(), p.x, p.y, p.z,
                      v->object().activeInHierarchy() ? "on" : "off",
                      BoolField(v, "chasing") ? " chasing" : "", q.x, q.y, q.z,
                      player_->activeInHierarchy() ? "" : " (player off)");
        }
      }
      Tick();
    }
    std::string who;
    for (Component* c : chasers_)
      who += " " + c->object().name + (c->object().activeInHierarchy() ? "" : " (off)") +
             (BoolField(c, "chasing") ? " chasing" : "") + " at " +
             std::to_string(int(
                 glm::length(c->object().transform.position() - player_->transform.position()))) +
             " m;";
    Log("controls on:" + who);
  }

  // Walks to p along the mesh; opens closed doors in the way, steps aside from anything else.
  // False when no path reaches it or it keeps failing.
  bool Walk(Vec3 p, const std::string& what) {
    for (int attempt = 0; attempt < 8; ++attempt) {
      WaitForControls();
      waypoint_->transform.setPosition(p);
      e_.service<Input>().SetKey("left shift", fleeing_);
      WalkToRun run{e_, kDt, [&](Vec3 at) { Face(at); },
                    [&](long n) {
                      for (long i = 0; i < n; ++i) Tick();
                    }};
      std::string msg;
      const int rc = lh::WalkTo(run, *player_, *waypoint_, what, msg);
      ReleaseKeys();
      if (rc == 0) return true;
      const Vec3 at = player_->transform.position();
      char where[64];
      std::snprintf(where, sizeof where, " (at %.2f %.2f %.2f)", at.x, at.y, at.z);
      Log(msg + where);
      if (msg.find("no path") != std::string::npos) return false;
      const auto by = msg.find("blocked by ");
      if (by != std::string::npos && OpenDoor(msg.substr(by + 11))) continue;
      if (OpenNearbyDoor()) continue;
      // Something else in the way (a prop, a chaser, a corner): back off and sidestep.
      Hold("s", 0.4);
      Hold(attempt % 2 ? "a" : "d", 0.5);
    }
    return false;
  }
  void Hold(const char* key, double secs) {
    e_.service<Input>().SetKey(key, true);
    Wait(secs);
    e_.service<Input>().SetKey(key, false);
  }
  // A closed door (or its leaf) stops the walk: look at it and press its door operation.
  bool OpenDoor(const std::string& blocker) {
    Object* o = scene().FindAny(blocker);
    for (Object* d = o; d; d = d->parent()) {
      int n = 0;
      const std::string& tag = d->tag;
      if (tag.rfind("Door", 0) != 0 || std::sscanf(tag.c_str() + 4, "%d", &n) != 1) continue;
      Component* door = ComponentOf(d, "Door");
      if (door && BoolField(door, "doorOpen")) return false;  // open already: not the door
      if (n == 4 && Active("DoorlockedCol") && !Has(kOldKey)) return false;
      LookAt(o->name);
      Wait(0.05);
      Press("Player.DoorInteraction.Door" + std::to_string(n));
      Wait(1.5);
      return true;
    }
    if (blocker == "DoorlockedCol" || blocker == "Locked") {
      if (!Has(kOldKey)) return false;
      LookAt(blocker);
      Wait(0.05);
      Press("Player.DoorInteraction.Door4");
      Wait(1.5);
      return true;
    }
    return false;
  }

  // Stopped with nothing named in front (a door leaf at an angle): the nearest closed door
  // within reach is the likely reason.
  bool OpenNearbyDoor() {
    Object* best = nullptr;
    float bestD = 2.5f;
    for (int n = 1; n <= 12; ++n) {
      Object* d = scene().FindAny("Door" + std::to_string(n));
      Component* door = ComponentOf(d, "Door");
      if (!door || BoolField(door, "doorOpen") || !d->activeInHierarchy()) continue;
      if (n == 4 && Active("DoorlockedCol")) continue;
      Object* leaf = scene().FindAny("Door" + std::to_string(n) + "Leaf");
      const Vec3 at = (leaf ? leaf : d)->transform.position();
      const float dist = glm::length(at - player_->transform.position() - Vec3(0.f, 1.f, 0.f));
      if (dist < bestD) bestD = dist, best = d;
    }
    if (!best) return false;
    Object* leaf = scene().FindAny(best->name + "Leaf");
    LookAt(leaf ? leaf->name : best->name);
    Wait(0.05);
    Press("Player.DoorInteraction." + best->name);
    Log("opened " + best->name + " nearby");
    Wait(1.5);
    return true;
  }

  // Walks to the item, looks at it and presses its prompt. From around it when the prompt
  // does not show from the first place.
  bool Pick(Item i) {
    if (Has(i)) return true;
    Object* it = Where(i);
    if (!it) return false;
    doing_ = std::string("fetch ") + kItem[i].object;
    const Vec3 at = it->transform.position();
    const Vec3 around[] = {{0, 0, 0}, {0.9f, 0, 0}, {-0.9f, 0, 0}, {0, 0, 0.9f}, {0, 0, -0.9f}};
    for (const Vec3& d : around) {
      if (!Walk(at + d, kItem[i].object)) continue;
      for (int look = 0; look < 3; ++look) {
        // By place, not by name: every preset group has an object of this name.
        Face(it->transform.position());
        Wait(0.05);
        FieldValue b = Field(interact_, kItem[i].button);
        Object* button = std::holds_alternative<Object*>(b) ? std::get<Object*>(b) : nullptr;
        if (button && button->activeInHierarchy()) {
          Press(std::string("Player.Interact.") + kItem[i].pick);
          Wait(0.1);
          if (Has(i)) {
            Progress(std::string("picked ") + kItem[i].object);
            return true;
          }
        }
        Hold("w", 0.15);  // a step closer
      }
    }
    return false;
  }

  // Stands at the place, looks at the fixture and presses its prompt button when it shows.
  bool Use(Vec3 stand, const char* look, const char* button, const std::string& what) {
    doing_ = what;
    if (!Walk(stand, what)) return false;
    for (int tryNo = 0; tryNo < 3; ++tryNo) {
      LookAt(look);
      Wait(0.05);
      if (Active(button)) {
        Press(std::string(button) + ".Button.Press");
        Wait(0.2);
        return true;
      }
      Hold("w", 0.2);
    }
    return false;
  }

  void Progress(const std::string& what) {
    ++steps_;
    lastProgress_ = t_;
    Log(what);
  }
  void Log(const std::string& what) {
    if (verbose_) std::printf("  [%7.1f s, day %g] %s\n", t_, inv_.day(), what.c_str());
  }

  // Runs to the nearest low hiding place (under a table, the crawlspace, the vent, by the
  // desk) that the chaser is not nearer to, crouches on the way in and stays until nobody
  // is after him and no chaser stands close.
  void Flee(Component* chaser) {
    fleeing_ = true;
    Log("chased by " + chaser->object().name + ": running for cover");
    const Vec3 from = chaser->object().transform.position();
    const Vec3 me = player_->transform.position();
    Object* best = nullptr;
    float score = 1e9f;
    for (int z = 1; z <= 5; ++z) {
      Object* zone = scene().FindAny("CrouchZone" + std::to_string(z));
      if (!zone) continue;
      const Vec3 c = zone->transform.position();
      float sc = glm::length(c - me) + 3.f * std::abs(c.y - me.y);
      if (glm::length(c - from) < glm::length(c - me)) sc += 25.f;  // he is nearer: not there
      if (sc < score) score = sc, best = zone;
    }
    try {
      if (best) {
        const Vec3 c = best->transform.position();
        const Vec3 floor = c - Vec3(0.f, 0.9f, 0.f);
        // The low place itself is off the chasers' mesh: walk to its edge, then crawl in.
        Vec3 edge = floor;
        scene().system<NavMesh>().SamplePosition(floor, 3.f, &edge);
        crouchNear_ = c;
        crouchArmed_ = true;
        bool in = Walk(edge, "cover");
        crouchArmed_ = false;
        if (in) {
          if (!BoolField(control_, "Crouching")) Press("Player.CharacterControl.Crouch");
          e_.service<Input>().SetKey("w", true);
          // Deep in, out of reach from the open floor (the catch distance in there is short).
          for (int i = 0;
               i < 60 * 5 && !(InCrouchZone() && Flat(player_->transform.position(), c) < 0.4f);
               ++i) {
            Face(Vec3(c.x, player_->transform.position().y + 1.f, c.z));
            Tick();
          }
          e_.service<Input>().SetKey("w", false);
          in = InCrouchZone();
        }
        if (in) {
          Log(std::string("hiding in ") + best->name);
          // Stay while anyone chases or a chaser is near, but not for ever.
          for (int i = 0; i < 60 * 45; ++i) {
            Tick();
            if (!Chaser() && NearestChaser() > 7.f && i > 60 * 3) break;
          }
        } else {
          Log("no way into cover: running on");
          Hold("w", 0.8);
        }
      } else {
        Hold("w", 1.0);
      }
    } catch (...) {
      fleeing_ = false;
      crouchArmed_ = false;
      throw;
    }
    fleeing_ = false;
  }
  float NearestChaser() {
    float d = 1e9f;
    for (Component* c : chasers_)
      if (c->object().activeInHierarchy())
        d = std::min(d,
                     glm::length(c->object().transform.position() - player_->transform.position()));
    return d;
  }
  // The ghost drains him while he looks at it: look away and step off.
  void AvertGhost() {
    Object* ghost = scene().FindAny("Quilleth");
    Log("the ghost is in sight: looking away");
    if (ghost) {
      const Vec3 me = player_->transform.position();
      const Vec3 away = me + (me - ghost->transform.position());
      Face(Vec3(away.x, me.y + 1.6f, away.z));
    }
    Hold("w", 1.0);
  }
  float GhostHealth() {
    Component* q = scene().FindComponentByClass("QuillethAI");
    return q ? std::get<float>(Field(q, "playerHealth")) : -1.f;
  }
  bool GhostInSight() { return ghostRay_ && BoolField(ghostRay_, "detected"); }

  // One decision: the next item or lock of the escape, from what the house shows now.
  void Think() {
    WaitForControls();
    if (Component* c = Chaser()) {
      Flee(c);
      return;
    }
    if (GhostInSight()) {
      AvertGhost();
      return;
    }
    if (BoolField(control_, "Crouching") && !InCrouchZone()) Press("Player.CharacterControl.Stand");
    const int held = Held();
    // The next goal of the escape, in an order that never needs an item found only later.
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
      // Through the bathroom, as the straight line past door 7 wedges the player.
      Object* bath = scene().FindAny("nav6");
      if (bath && player_->transform.position().y > -1.f) Walk(bath->transform.position(), "nav6");
      if (Walk({9.05f, 0.f, -0.9f}, "door 4")) {
        LookAt("DoorlockedCol");
        Wait(0.05);
        Press("Player.DoorInteraction.Door4");
        Wait(1.0);
        if (!Active("DoorlockedCol")) Progress("unlocked door 4");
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
      if (Use({17.2f, 0.f, -2.6f}, "Padlock", "UnlockPadlockButton", "padlock") &&
          Lock("RemovedBlocker"))
        Progress("the padlock is open");
      return;
    }
    if (!Lock("CarOnGround")) {
      if (!Pick(kCutter)) return Retry("chain cutter");
      if (Use({14.99f, 1.2f, -3.01f}, "Rope", "RopeButton", "rope")) {
        Wait(3.0);
        if (Lock("CarOnGround")) Progress("the car is down");
      }
      return;
    }
    if (!Lock("SetLever")) {
      Object* panel = scene().FindAny("ItemPanel");
      if (panel && panel->tag == "itempanel" && !Where(kLever)) return Retry("lever");
      if (panel && panel->tag == "itempanel") {
        // The lever sits behind the item panel: a shot knocks it off.
        if (!Pick(kGun)) return Retry("shotgun");
        doing_ = "shoot the item panel";
        if (Walk({2.55f, 3.f, 6.9f}, "item panel")) {
          LookAt("ItemPanel");
          Wait(0.05);
          if (Active("ShootButton")) Press("ShootButton.Button.Press");
          Wait(2.0);
          if (panel->tag != "itempanel") Progress("the item panel is down");
        }
        return;
      }
      if (!Pick(kLever)) return Retry("lever");
      if (Use({5.2f, -2.4f, 4.6f}, "LeverPlace", "PlaceLeverButton", "jail")) {
        Wait(12.0);
        if (Lock("SetLever")) Progress("the jail is open");
      }
      return;
    }
    if (!Pick(kSecretKey)) return Retry("secret key");
    doing_ = "the car";
    Object* hide = scene().FindAny("CarHide");
    if (hide && Walk(hide->transform.position(), "car")) {
      Press("CarHide.HidePlayer.Hide");
      Wait(0.5);
      if (Active("CarStartButton")) {
        Press("CarEscape.Escape.EscapeCar");
        Progress("drive");
        Wait(30.0);
      }
      Press("CarHide.HidePlayer.UnHide");
    }
    (void)held;
  }

  // A goal that failed this time: wait a moment (a chaser may be in the way) and think again.
  void Retry(const std::string& what) {
    doing_ = what;
    Log("could not get the " + what + " this time");
    Wait(2.0);
  }

  static constexpr double kStuckSeconds = 360.0;

  Engine& e_;
  double limit_;
  bool verbose_;
  double t_ = 0.0;
  long frame_ = 0;
  double lastProgress_ = 0.0;
  std::string doing_ = "start";
  int steps_ = 0, captures_ = 0, chases_ = 0, dayStarts_ = 0;
  bool fleeing_ = false, wasChased_ = false, boxOpened_ = false, crouchArmed_ = false,
       ghostSeen_ = false;
  Vec3 crouchNear_{0.f};
  Component* ghostRay_ = nullptr;
  Invariants inv_;
  Object* player_ = nullptr;
  Object* waypoint_ = nullptr;
  Object* ending_ = nullptr;
  Object* gameOver_ = nullptr;
  Component* interact_ = nullptr;
  Component* control_ = nullptr;
  Component* days_ = nullptr;
  Component* locks_ = nullptr;
  std::vector<Component*> chasers_;
};

struct Options {
  std::vector<uint64_t> seeds{1, 2, 3};
  double minutes = 40.0;
  std::string settings;
  int difficulty = 0;  // 4 (Practice, no chasers) checks the escape plan on its own
  int ghost = 1;
  bool shortRun = false;
  bool verbose = false;
};

bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--seeds") {
      const char* v = next();
      if (!v) return false;
      o.seeds.clear();
      std::stringstream in(v);
      std::string tok;
      while (std::getline(in, tok, ',')) o.seeds.push_back(std::strtoull(tok.c_str(), nullptr, 10));
    } else if (a == "--minutes") {
      const char* v = next();
      if (!v) return false;
      o.minutes = std::atof(v);
    } else if (a == "--settings") {
      const char* v = next();
      if (!v) return false;
      o.settings = v;
    } else if (a == "--difficulty" || a == "--ghost") {
      const char* v = next();
      if (!v) return false;
      (a == "--ghost" ? o.ghost : o.difficulty) = std::atoi(v);
    } else if (a == "--short") {
      o.shortRun = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else {
      return false;
    }
  }
  return !o.seeds.empty() && o.minutes > 0.0;
}

int PresetGroup(Scene& s) {
  const char* groups[] = {"Preset11", "Preset22", "Preset33", "Preset44", "Preset55"};
  for (int g = 0; g < 5; ++g)
    if (Object* o = s.FindAny(groups[g]); o && o->activeInHierarchy()) return g + 1;
  return 0;
}

}  // namespace
}  // namespace lh

int main(int argc, char** argv) {
  using namespace lh;
  Options opt;
  if (!ParseArgs(argc, argv, opt)) {
    std::fprintf(stderr,
                 "usage: lh_endurance [--seeds 1,2,3] [--minutes 40] [--settings FILE] [--short] "
                 "[--verbose] [--difficulty 0] [--ghost 1]\n");
    return 2;
  }
  if (opt.settings.empty()) opt.settings = "lh_endurance.cfg";
  bool allOk = true;
  for (uint64_t seed : opt.seeds) {
    std::remove(opt.settings.c_str());  // every seed starts from the same choices
    Engine engine(seed);
    engine.headless = true;
    engine.setSettings(std::make_unique<Settings>(opt.settings));
    Settings& st = engine.settings();
    // Easy, with Vorla, NOS and the ghost; the look sensitivity a player starts with.
    st.SetInt("Difficulty", opt.difficulty);
    st.SetInt("VorlaSelector", 1);
    st.SetInt("Nos", 1);
    st.SetInt("Quilleth", opt.ghost);
    st.SetFloat("sens", 1.f);
    game::RegisterScenes(engine);
    const int house = engine.SceneIndex("House");
    if (house < 0 || !engine.LoadScene(house)) {
      std::fprintf(stderr, "lh_endurance: no House scene\n");
      return 2;
    }
    Bot bot(engine, opt.minutes * 60.0, opt.verbose);
    const Done d = bot.Play();
    const bool reached = d.what == "ending" || d.what == "game over";
    const bool ok = reached || (opt.shortRun && d.what == "time");
    allOk = allOk && ok;
    std::printf(
        "seed %llu (preset %d): %s%s%s on day %g after %.1f simulated s; %d escape steps, %d "
        "captures, %d chases -- %s\n",
        static_cast<unsigned long long>(seed), PresetGroup(*engine.scene()), d.what.c_str(),
        d.detail.empty() ? "" : ": ", d.detail.c_str(), bot.day(), bot.seconds(), bot.steps(),
        bot.captures(), bot.chases(), ok ? "ok" : "FAIL");
    std::fflush(stdout);
  }
  return allOk ? 0 : 1;
}
