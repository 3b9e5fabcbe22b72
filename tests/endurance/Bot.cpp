#include "tests/endurance/Bot.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/Scenario.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/enemies/Chaser.hpp"
#include "game/enemies/QuillethAI.hpp"

namespace lh::endurance {

namespace {
constexpr float kDt = 1.f / 60.f;
}  // namespace

Bot::Bot(Engine& e, double limitSeconds, bool verbose)
    : e_(e), limit_(limitSeconds), verbose_(verbose) {}

Done Bot::Play() {
  Scene& s = *e_.scene();
  inv_.Refresh(s);
  player_ = s.FindWithTag("Player");
  interact_ = ComponentOf(s.FindAny("Player"), "Interact");
  control_ = ComponentOf(s.FindAny("Player"), "CharacterControl");
  days_ = s.FindComponentByClass("DaysManager");
  locks_ = s.FindComponentByClass("Locks");
  for (const char* c : {"Vorla", "Tobrek", "NOS"})
    if (auto* k = dynamic_cast<game::Chaser*>(s.FindComponentByClass(c))) chasers_.push_back(k);
  ghost_ = dynamic_cast<game::QuillethAI*>(s.FindComponentByClass("QuillethAI"));
  ending_ = s.FindAny("EndingCanvas");
  gameOver_ = s.FindAny("GameOverCanvas");
  waypoint_ = &s.Create("EnduranceWaypoint");  // an empty marker the looks aim at
  if (!player_ || !interact_ || !control_ || !days_ || !locks_)
    return {"error", "the house lacks the player, Interact, DaysManager or Locks"};
  lastProgress_ = 0.0;
  try {
    // Let the house start first: until its first frames every preset group is still shown,
    // and the opening camera has not taken the controls yet.
    Wait(0.5);
    for (;;) {
      const double before = t_;
      try {
        Think();
        // A decision that took no time (nothing reachable just now) lets the game run on.
        if (t_ == before) Wait(0.5);
      } catch (const Interrupt&) {
        ReleaseKeys();
      }
    }
  } catch (const Done& d) {
    ReleaseKeys();
    return d;
  }
}

// --- frames ----------------------------------------------------------------------------

void Bot::Tick() {
  e_.Frame(kDt);
  e_.ApplyPendingLoad();
  t_ += kDt;
  Sense();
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
    waitingSince_ = -1.0;
    ForgetEnemies();
    lastProgress_ = t_;  // a new day is a new start, not a stall
    char what[160];
    std::snprintf(what, sizeof what,
                  "captured while trying: %s%s (nearest chaser %.1f m, ghost health %.0f)",
                  doing_.c_str(),
                  fleeing_   ? ", fleeing"
                  : dashing_ ? ", dashing"
                  : hunting_ ? ", hunting"
                  : aiming_  ? ", aiming"
                             : "",
                  lastNearest_, GhostHealth());
    Log(what);
    if (getenv("LH_ENDURANCE_TRACE")) {
      std::string who;
      for (game::Chaser* c : chasers_) {
        const Vec3 p = c->object().transform.position();
        char line[128];
        std::snprintf(line, sizeof line, " %s (%.1f %.1f %.1f)%s%s%s;", c->object().name.c_str(),
                      p.x, p.y, p.z, c->chasing ? " chasing" : "", c->HidingCheck ? " hiding" : "",
                      c->enabled() ? "" : " disabled");
        who += line;
      }
      const Vec3 q = player_->transform.position();
      char me[96];
      std::snprintf(me, sizeof me, " player (%.1f %.1f %.1f)%s", q.x, q.y, q.z,
                    controlsWereOn_ ? "" : " without his controls");
      Log("  at the capture:" + who + me);
    }
    throw Interrupt{};
  }
  controlsWereOn_ = ControlsOn();
  if (!controlsWereOn_) return;
  lastNearest_ = NearestChaser();
  // The ghost holds him only while it is in view: one look away sends it back.
  if (GhostGaze()) LookAwayFromGhost();
  TryShoot();
  const Threat* chaser = Chaser();
  const bool chased = chaser != nullptr;
  if (chased && !wasChased_) ++chases_;
  wasChased_ = chased;
  if (chased && !fleeing_ && !hunting_ && !dashing_) throw Interrupt{};
  // A dash goes on through a chase, but not while one that is after him closes in (at a
  // fixture he waits for, say): he runs then.
  if (chased && dashing_ && !fleeing_ && ClosingIn()) throw Interrupt{};
}

void Bot::Wait(double secs) {
  // Rounded to whole frames: 0.5 s gives 30 ticks. A tick that aims or looks away runs further
  // ticks inside it, so more time than asked may pass.
  for (long i = 0, n = std::lround(secs / kDt); i < n; ++i) Tick();
}

// --- reading the game ------------------------------------------------------------------

Scene& Bot::scene() { return *e_.scene(); }

bool Bot::Active(const std::string& name) {
  Object* o = scene().FindAny(name);
  return o && o->activeInHierarchy();
}

bool Bot::Has(Item i) { return BoolField(interact_, kItem[i].flag); }
bool Bot::Lock(const char* field) { return BoolField(locks_, field); }

// The lowest item index he has, or -1 with empty hands.
int Bot::Held() {
  for (int i = 0; i < 10; ++i)
    if (Has(Item(i))) return i;
  return -1;
}

// Walking about: not hidden, paused or held, and not in a blackout between days (the
// player is untagged then; a capture by the ghost leaves canMove as it was).
bool Bot::ControlsOn() {
  return player_->activeInHierarchy() && player_->tag == "Player" &&
         BoolField(control_, "canMove") && !BoolField(control_, "isPaused");
}

// Has no limit of its own; the time and stuck tests in Tick end the loop by throwing.
void Bot::WaitForControls() {
  if (ControlsOn()) return;
  while (!ControlsOn()) Tick();
  std::string who;
  for (game::Chaser* c : chasers_) {
    char line[96];
    const Vec3 p = c->object().transform.position();
    std::snprintf(line, sizeof line, " %s%s at %.0f m (%.1f %.1f %.1f);", c->object().name.c_str(),
                  c->object().activeInHierarchy() ? "" : " (off)",
                  glm::length(p - player_->transform.position()), p.x, p.y, p.z);
    who += line;
  }
  Log("controls on:" + who);
}

// --- the player's controls ---------------------------------------------------------------

bool Bot::Tap(const std::string& object) { return Tap(scene().FindAny(object)); }

bool Bot::Tap(Object* control) {
  auto* rt = control ? control->GetComponent<RectTransform>() : nullptr;
  if (!rt || !control->activeInHierarchy()) return false;
  const Vec2 at = rt->screenRect().center();
  // What a finger there would press: the control, unless another lies over it.
  Object* under = e_.service<EventSystem>().ReceiverAt(at);
  if (under != control) {
    Log("tap " + control->name + ": " + (under ? under->name : std::string("nothing")) +
        " lies over it");
    if (!under) return false;
  }
  Input& in = e_.service<Input>();
  in.PointerDown(1, at);
  try {
    Tick();
  } catch (...) {
    in.PointerUp(1, at);
    throw;
  }
  in.PointerUp(1, at);
  Tick();
  return true;
}

void Bot::LookAt(const std::string& object) {
  // A capture or a hiding place took the controls.
  if (!player_->activeInHierarchy() || !scene().FindWithTag("Player")) throw Interrupt{};
  std::string err;
  auto sc = app::Scenario::Parse("look-at \"" + object + "\"", err);
  if (!sc || sc->Run(e_, kDt, err) != 0) {
    // Tested again because he may have lost the controls by now: that is an Interrupt, and only a
    // failure with him still present ends the play as an error.
    if (!player_->activeInHierarchy() || !scene().FindWithTag("Player")) throw Interrupt{};
    throw Done{"error", "look-at " + object + ": " + err};
  }
}

// The look command takes an object's name, so a bare point is reached by moving the one shared
// marker there; each call replaces the previous target.
void Bot::Face(Vec3 p) {
  waypoint_->transform.setPosition(p);
  LookAt(waypoint_->name);
}

void Bot::ReleaseKeys() {
  Input& in = e_.service<Input>();
  for (const char* k : {"w", "a", "s", "d", "left shift"}) in.SetKey(k, false);
}

// When Wait throws, the key stays down until Play calls ReleaseKeys, so use only keys from that
// list.
void Bot::Hold(const char* key, double secs) {
  e_.service<Input>().SetKey(key, true);
  Wait(secs);
  e_.service<Input>().SetKey(key, false);
}

// Returns false without pressing when the control is missing, hidden or has no RectTransform. The
// centre is read once, before the press.
bool Bot::HoldControl(const std::string& object, double secs) {
  Object* o = scene().FindAny(object);
  auto* rt = o ? o->GetComponent<RectTransform>() : nullptr;
  if (!rt || !o->activeInHierarchy()) return false;
  const Vec2 at = rt->screenRect().center();
  Input& in = e_.service<Input>();
  in.PointerDown(0, at);
  try {
    Wait(secs);
  } catch (...) {
    // ReleaseKeys does not cover the pointer, so it is lifted here before the exception goes on.
    in.PointerUp(0, at);
    throw;
  }
  in.PointerUp(0, at);
  return true;
}

void Bot::Progress(const std::string& what) {
  ++steps_;
  lastProgress_ = t_;
  Log(what);
}

void Bot::Log(const std::string& what) {
  if (verbose_) std::printf("  [%7.1f s, day %g] %s\n", t_, inv_.day(), what.c_str());
}

}  // namespace lh::endurance
