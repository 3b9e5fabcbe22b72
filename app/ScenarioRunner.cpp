/*
 * Carries out scenario steps on a live engine, one handler a verb. A handler returns 0 when the
 * step held, 1 when the game did not do what was expected and 2 when the script asked for
 * something that does not exist or fit, with msg set for the last two. Steps come in already
 * checked for form, so handlers index args and dereference parsed values directly; what depends on
 * the loaded scene is looked up through the Find methods and Read, whose nonzero codes are passed
 * straight on. Touches, keys and mouse positions go into the Input service, and game time moves
 * only when a handler runs frames.
 */
#include "app/ScenarioRunner.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "app/Options.hpp"
#include "app/WalkTo.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/HitTest.hpp"

namespace lh::app {

namespace {

// Lets a handler set the message and fail with the bad-input code in one return statement.
int Bad(std::string& msg, const std::string& what) {
  msg = what;
  return 2;
}

// The lowest finger id that is neither down nor holding a press (a script's own `pointer`
// fingers stay as they are).
int FreeFinger(const Input& in, const EventSystem& events) {
  // Input's touches and the event system's presses are tracked separately, so an id must be absent
  // from both. If the script holds finger 0 down, the result is 1.
  for (int id = 0; id < kMaxPointerId; ++id) {
    bool down = events.pressed(id) != nullptr;
    for (const Touch& t : in.touches()) down = down || t.id == id;
    if (!down) return id;
  }
  // Reached when every lower id is busy; this last id is returned without being examined.
  return int(kMaxPointerId);
}

}  // namespace

// The quit flag is tested before each frame, so the frame that asks to quit is the last one run.
// Zero or a negative n runs nothing.
void Runner::Frames(long n) {
  for (long i = 0; i < n && !engine_.quitRequested(); ++i) engine_.Frame(dt_);
}

// A scene must be loaded before a step looks something up: the pointer is dereferenced without a
// test.
Scene& Runner::scene() { return *engine_.scene(); }

int Runner::Wait(const Step& s, std::string&) {
  // Rounds to the nearest whole frame: at 1/60 a wait of 0.5 s is 30 frames, 0.01 s is 1 and 0.005
  // s is none.
  Frames(static_cast<long>(std::llround(std::stod(s.args[0]) / dt_)));
  return 0;
}

int Runner::FrameCount(const Step& s, std::string&) {
  Frames(std::stol(s.args[0]));
  return 0;
}

// Uses the step's own frame time instead of dt_, which lets a recording replay its uneven frames.
// The mouse is placed first so that this frame already sees it.
int Runner::OneFrame(const Step& s, std::string&) {
  if (s.args.size() == 3)
    engine_.service<Input>().SetMouse(Vec2(std::stof(s.args[1]), std::stof(s.args[2])));
  if (!engine_.quitRequested()) engine_.Frame(std::stof(s.args[0]));
  return 0;
}

int Runner::Print(const Step& s, std::string&) {
  std::string text;
  for (auto& a : s.args) text += (text.empty() ? "" : " ") + Unquote(a);
  lh::Log::Write(text);
  // With the run's simulated time, so a bot's log says how long the game took.
  std::printf("[scenario %.1f s] %s\n", engine_.time().unscaledTime, text.c_str());
  return 0;
}

int Runner::Load(const Step& s, std::string& msg) {
  const std::string name = Unquote(s.args[0]);
  const int index = ResolveScene(name, engine_);
  // A name that resolves to nothing and a load the engine refuses end in the same message.
  if (index < 0 || !engine_.LoadScene(index))
    return Bad(msg, "unknown scene '" + Shown(name) + "'");
  return 0;
}

int Runner::Setting(const Step& s, std::string& msg) {
  const std::string& key = s.args[0];
  const std::string& val = s.args[1];
  // The spelling picks the slot type: "3" is stored as an int, "3.0" or "3e0" as a float. stoi
  // throws on a number beyond int, such as 3000000000, and Scenario::Run turns that into a
  // bad-input result.
  bool ok = val.find_first_of(".eE") != std::string::npos
                ? engine_.settings().SetFloat(key, std::stof(val))
                : engine_.settings().SetInt(key, std::stoi(val));
  if (!ok) return Bad(msg, "cannot store setting '" + Shown(key) + "'");
  return 0;
}

int Runner::Press(const Step& s, std::string& msg) {
  auto a = *SplitAddress(s.args[0]);
  Component* c = nullptr;
  if (int rc = FindComponent(a, c, msg)) return rc;
  const ClassInfo& info = *Registry::instance().find(a.cls);
  // An operation registered under this name wins; otherwise the name is started as a routine on
  // the component.
  if (auto it = info.ops.find(a.member); it != info.ops.end()) {
    Scene::Guard("press", [&] { it->second(*c); });
  } else {
    c->StartRoutine(a.member);
  }
  return 0;
}

int Runner::Set(const Step& s, std::string& msg) {
  auto a = *SplitAddress(s.args[0]);
  Component* c = nullptr;
  if (int rc = FindComponent(a, c, msg)) return rc;
  // A field the class does not have makes at() throw, which Scenario::Run reports as bad input.
  const FieldInfo& f = Registry::instance().find(a.cls)->fields.at(a.member);
  // Read only for the type it holds, which decides whether the int rule below applies and what
  // Coerce has to produce.
  const FieldValue now = f.get(*c);
  // An int field takes an int as written: 123456789.0 or -2147483649 would reach it only
  // rounded (through a float) or clamped.
  long whole = 0;
  const bool exactInt = !LooksFloat(s.args[1]) && ParseWhole(s.args[1], INT_MIN, INT_MAX, whole);
  auto coerced = std::holds_alternative<int>(now) && !exactInt
                     ? std::nullopt
                     : Coerce(*ParseValue(s.args[1]), now);
  // Empty either because an int field was given something other than a whole number in range, or
  // because Coerce found no fit.
  if (!coerced)
    return Bad(msg, "value " + Shown(s.args[1]) + " does not fit " + a.cls + "." + a.member);
  // A setter may run change handlers: the same containment as any other callback.
  Scene::Guard(*c, "set", [&] { f.set(*c, *coerced); });
  return 0;
}

int Runner::ExpectScene(const Step& s, std::string& msg) {
  const std::string want = Unquote(s.args[1]);
  const int index = ResolveScene(want, engine_);
  if (index < 0) return Bad(msg, "unknown scene '" + Shown(want) + "'");
  // Compares indices, so a scene given by number and the same scene given by name are one test.
  if (engine_.scene()->index() != index) {
    msg = "expect failed: scene is " + std::to_string(engine_.scene()->index()) + " \"" +
          engine_.scene()->name() + "\"";
    return 1;
  }
  return 0;
}

int Runner::ExpectActive(const Step& s, std::string& msg) {
  const std::string x = Unquote(s.args[1]);
  Object* o = nullptr;
  // Text counts as a field address only if its class is registered; otherwise it is taken as an
  // object name, so an object with a dot in its name can still be checked.
  if (SplitAddress(x) && Registry::instance().find(SplitAddress(x)->cls)) {
    FieldValue v;
    if (int rc = Read(x, v, msg)) return rc;
    auto* p = std::get_if<Object*>(&v);
    if (!p) return Bad(msg, Shown(x, 80) + " is not a reference field");
    o = *p;
    // A null reference is a state of the game, not a mistake in the script, so it fails with 1.
    // This holds for "inactive" as well: a missing object does not pass as an inactive one.
    if (!o) {
      msg = "expect failed: " + Shown(x, 80) + " is missing";
      return 1;
    }
  } else if (int rc = FindObject(x, o, msg)) {
    return rc;
  }
  const bool want = s.args[0] == "active";
  if (o->activeInHierarchy() != want) {
    msg = "expect failed: " + Shown(x, 80) + " is " + (want ? "inactive" : "active");
    return 1;
  }
  return 0;
}

int Runner::ExpectSetting(const Step& s, std::string& msg) {
  const std::string& key = s.args[1];
  Settings& st = engine_.settings();
  const double want = std::stod(s.args[3]);
  // Read the slot the key holds, however the expected number is written (a key never
  // written reads 0); an int compares as an int, all of its digits.
  const bool isFloat = st.SlotOf(key) == Settings::Slot::Float;
  const FieldValue got = isFloat ? FieldValue(st.GetFloat(key)) : FieldValue(st.GetInt(key));
  // A double holds any int or float exactly, so one comparison serves both slot types without
  // rounding the stored value.
  if (!Order(isFloat ? double(st.GetFloat(key)) : double(st.GetInt(key)), s.args[2], want)) {
    msg = "expect failed: setting " + Shown(key) + " is " + ToString(got);
    return 1;
  }
  return 0;
}

int Runner::ExpectField(const Step& s, std::string& msg) {
  FieldValue got;
  if (int rc = Read(s.args[0], got, msg)) return rc;
  auto r = Compare(got, s.args[1], *ParseValue(s.args[2]));
  // There are three outcomes: an empty r means the two kinds of value cannot be compared (2), a
  // false one that the comparison did not hold (1), and a true one that it did (0).
  if (!r)
    return Bad(msg, "cannot compare " + Shown(s.args[0], 80) + " (" + Shown(ToString(got), 80) +
                        ") with " + Shown(s.args[2], 80));
  if (!*r) {
    msg = "expect failed: " + Shown(s.args[0], 80) + " is " + Shown(ToString(got), 80);
    return 1;
  }
  return 0;
}

// Runs no frame itself, so several pointer steps can precede one frame step, as they do in a
// recording. Without a fourth argument the finger is 0.
int Runner::Pointer(const Step& s, std::string&) {
  const Vec2 pos(std::stof(s.args[1]), std::stof(s.args[2]));
  const int id = s.args.size() > 3 ? std::stoi(s.args[3]) : 0;
  Input& in = engine_.service<Input>();
  if (s.args[0] == "down")
    in.PointerDown(id, pos);
  else if (s.args[0] == "drag")
    in.PointerMove(id, pos);
  else
    in.PointerUp(id, pos);
  return 0;
}

int Runner::Screen(const Step& s, std::string&) {
  engine_.service<Input>().setScreenSize(Vec2(std::stof(s.args[0]), std::stof(s.args[1])));
  // A step with only a width and height sets the DPI to 0, meaning unknown, rather than keeping
  // the earlier value.
  engine_.service<EventSystem>().setScreenDpi(s.args.size() > 2 ? std::stof(s.args[2]) : 0.f);
  return 0;
}

int Runner::Key(const Step& s, std::string&) {
  std::string name = Unquote(s.args[0]);
  // An unquoted token cannot contain a space, so left_shift stands for "left shift". The quotes
  // are gone by now, so underscores in quoted names change too, which is why Recorder::OnKey does
  // not write such names as steps.
  for (char& ch : name)
    if (ch == '_') ch = ' ';
  engine_.service<Input>().SetKey(name, s.args[1] == "down");
  return 0;
}

int Runner::Place(const Step& s, std::string& msg) {
  Object* o = nullptr;
  if (int rc = FindObject(Unquote(s.args[0]), o, msg)) return rc;
  o->transform.setPosition(Vec3(std::stof(s.args[1]), std::stof(s.args[2]), std::stof(s.args[3])));
  // Without a yaw the object keeps its rotation; with one, pitch and roll are reset to zero.
  if (s.args.size() > 4) o->transform.setRotation(Euler(0.f, std::stof(s.args[4]), 0.f));
  return 0;
}

int Runner::LookAt(const Step& s, std::string& msg) {
  Object* target = nullptr;
  if (int rc = FindObject(Unquote(s.args[0]), target, msg)) return rc;
  Object* player = nullptr;
  if (int rc = FindPlayer(player, msg)) return rc;
  Face(*player, target->transform.position());
  return 0;
}

int Runner::WalkTo(const Step& s, std::string& msg) {
  Object* target = nullptr;
  if (int rc = FindObject(Unquote(s.args[0]), target, msg)) return rc;
  Object* player = nullptr;
  if (int rc = FindPlayer(player, msg)) return rc;
  // Along the navigation mesh with the player's own controls (app/WalkTo.hpp).
  WalkToRun run{engine_, dt_, [&](Vec3 p) { Face(*player, p); }, [&](long n) { Frames(n); }};
  return lh::WalkTo(run, *player, *target, Shown(s.args[0]), msg);
}

// A finger on the centre of a control, down for one frame, then up, through the same
// pointer routing as the platform's touches.
int Runner::Tap(const Step& s, std::string& msg) {
  const std::string name = Unquote(s.args[0]);
  Object* o = nullptr;
  if (int rc = FindObject(name, o, msg)) return rc;
  EventSystem& events = engine_.service<EventSystem>();
  const TapCheck t = CheckTap(events, *o);
  const std::string what = "tap '" + Shown(name) + "': ";
  // Checked before any finger goes down, so a control that cannot be tapped leaves the input
  // untouched.
  if (!t.ok()) {
    msg = what + Shown(t.Describe(), 200);
    return 1;
  }
  Input& in = engine_.service<Input>();
  const int id = FreeFinger(in, events);
  in.PointerDown(id, t.point);
  Frames(1);
  // Has to be read while the finger is still down, as it asks which object holds the press.
  Object* took = events.pressed(id);
  in.PointerUp(id, t.point);
  Frames(1);
  // Judged only after the release, so a failed tap leaves no finger down. Once the game has quit,
  // Frames may have run nothing, and a press that went nowhere is then no failure.
  if (took != t.control && !engine_.quitRequested()) {
    msg = what + "the touch went to " + (took ? "'" + Shown(took->name) + "'" : "nothing");
    return 1;
  }
  return 0;
}

// An active object of that name first, as a player sees the scene (the preset groups
// repeat their items' names), else an inactive one (so `expect inactive X` and `set` on
// hidden objects still work).
int Runner::FindObject(const std::string& name, Object*& out, std::string& msg) {
  out = scene().Find(name);
  if (!out) out = scene().FindAny(name);
  if (!out) return Bad(msg, "unknown object '" + Shown(name) + "'");
  return 0;
}

int Runner::FindPlayer(Object*& out, std::string& msg) {
  out = scene().FindWithTag("Player");
  if (!out) return Bad(msg, "no active object tagged \"Player\"");
  return 0;
}

int Runner::FindComponent(const Address& a, Component*& out, std::string& msg) {
  if (a.object.empty()) {
    out = scene().FindComponentByClass(a.cls);
    if (!out) return Bad(msg, "no " + a.cls + " in the scene");
    return 0;
  }
  Object* o = nullptr;
  if (int rc = FindObject(a.object, o, msg)) return rc;
  const ClassInfo* info = Registry::instance().find(a.cls);
  for (auto& c : o->components())
    if (!c->destroyed() && std::type_index(typeid(*c)) == info->type) {
      out = c.get();
      return 0;
    }
  return Bad(msg, "object '" + Shown(a.object) + "' has no " + a.cls);
}

int Runner::Read(const std::string& text, FieldValue& out, std::string& msg) {
  auto a = *SplitAddress(text);
  // Transform is answered here without the registry. With no object it means the one named
  // "Player", found by name and not by tag as in FindPlayer. A member other than position, x, y or
  // z reads as yaw.
  if (a.cls == "Transform") {
    Object* o = nullptr;
    if (int rc = FindObject(a.object.empty() ? "Player" : a.object, o, msg)) return rc;
    const Vec3 p = o->transform.position();
    if (a.member == "position")
      out = p;
    else if (a.member == "x")
      out = p.x;
    else if (a.member == "y")
      out = p.y;
    else if (a.member == "z")
      out = p.z;
    else
      out = o->transform.eulerAngles().y;
    return 0;
  }
  Component* c = nullptr;
  if (int rc = FindComponent(a, c, msg)) return rc;
  out = Registry::instance().find(a.cls)->fields.at(a.member).get(*c);
  return 0;
}

// Aims in two parts: the body turns about the vertical axis only, then each component with the
// matching fields gets the pitch. The body goes first because the camera's position, read
// afterwards, may move with it.
void Runner::Face(Object& player, Vec3 target) {
  const Vec3 from = player.transform.position();
  Vec3 flat = target - from;
  flat.y = 0;
  // A target straight above or below gives no heading, so the body then keeps the one it has.
  if (glm::length(flat) > 1e-4f) player.transform.setRotation(LookRotation(flat));
  // Pitch goes through the controller's own fields, so its next frame keeps it.
  for (auto& c : player.components()) {
    const ClassInfo* info = Registry::instance().find(typeid(*c));
    if (!info) continue;
    Object* camObj = nullptr;
    if (auto cam = info->fields.find("playerCamera"); cam != info->fields.end())
      if (auto v = cam->second.get(*c); std::holds_alternative<Object*>(v))
        camObj = std::get<Object*>(v);
    // Pitch is measured from the camera when the component names one, otherwise from the player's
    // own position.
    const Vec3 d = target - (camObj ? camObj->transform.position() : from);
    const float flatLen = std::max(1e-4f, glm::length(Vec2(d.x, d.z)));
    // A target 1 unit ahead and 1 below the eye has d.y = -1 and flatLen = 1, so atan2 gives -45
    // degrees and the pitch is 45.
    const float pitch = -glm::degrees(std::atan2(d.y, flatLen));  // positive looks down
    if (auto rx = info->fields.find("rotationX"); rx != info->fields.end() && rx->second.set)
      rx->second.set(*c, FieldValue(pitch));
    // Turns the camera at once as well, so the aim is right even before another frame runs.
    if (camObj) camObj->transform.localRotation = Euler(pitch, 0.f, 0.f);
  }
}

}  // namespace lh::app
