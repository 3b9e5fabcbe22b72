#include "app/Scenario.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

#include "app/Options.hpp"
#include "app/WalkTo.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Registry.hpp"
#include "engine/input/Input.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/HitTest.hpp"

namespace lh::app {

namespace {

std::string Unquote(const std::string& s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

// Ranges of the script's numbers (see Scenario.hpp).
constexpr double kMaxWaitSeconds = 600.0;
constexpr long kMaxStepFrames = 1'000'000;
constexpr double kMaxCoordinate = 100000.0;
constexpr long kMaxPointerId = 99;
constexpr long kMaxScreenPixels = 16384;
constexpr double kMaxDpi = 10000.0;

struct Address {
  std::string object;  // empty: first component of the class in the scene
  std::string cls;
  std::string member;
};

std::optional<Address> SplitAddress(const std::string& quoted) {
  std::string s;  // quotes only group an object name that has spaces
  for (char ch : quoted)
    if (ch != '"') s += ch;
  const auto last = s.rfind('.');
  if (last == std::string::npos || last == 0 || last + 1 == s.size()) return std::nullopt;
  const auto prev = s.rfind('.', last - 1);
  Address a;
  a.member = s.substr(last + 1);
  if (prev == std::string::npos) {
    a.cls = s.substr(0, last);
  } else {
    if (prev == 0) return std::nullopt;
    a.object = s.substr(0, prev);
    a.cls = s.substr(prev + 1, last - prev - 1);
  }
  if (a.cls.empty()) return std::nullopt;
  return a;
}

bool IsTransformField(const std::string& m) {
  return m == "position" || m == "x" || m == "y" || m == "z" || m == "yaw";
}

// Every number of a script: a finite value that a float holds without loss of range (zero or
// at least FLT_MIN in size, at most FLT_MAX), so the same text is accepted or refused by
// every step alike.
bool ParseScalar(std::string_view s, double& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(out)) return false;
  const double m = std::abs(out);
  return m == 0.0 || (m >= double(FLT_MIN) && m <= double(FLT_MAX));
}

std::optional<FieldValue> ParseValue(const std::string& tok) {
  if (tok == "true") return FieldValue(true);
  if (tok == "false") return FieldValue(false);
  if (tok == "null") return FieldValue(static_cast<Object*>(nullptr));
  if (tok.size() >= 2 && tok.front() == '"' && tok.back() == '"')
    return FieldValue(tok.substr(1, tok.size() - 2));
  if (tok.size() >= 5 && tok.front() == '(' && tok.back() == ')') {
    std::vector<float> parts;
    std::stringstream in(tok.substr(1, tok.size() - 2));
    std::string p;
    while (std::getline(in, p, ',')) {
      double d = 0;
      if (!ParseScalar(p, d)) return std::nullopt;  // nan and inf too, as for scalars
      parts.push_back(static_cast<float>(d));
    }
    if (parts.size() == 2) return FieldValue(Vec2(parts[0], parts[1]));
    if (parts.size() == 3) return FieldValue(Vec3(parts[0], parts[1], parts[2]));
    return std::nullopt;
  }
  const bool looksFloat = tok.find_first_of(".eE") != std::string::npos;
  if (!looksFloat) {
    int i = 0;
    auto [ptr, ec] = std::from_chars(tok.data(), tok.data() + tok.size(), i);
    if (ec == std::errc() && ptr == tok.data() + tok.size()) return FieldValue(i);
  }
  double d = 0;
  if (ParseScalar(tok, d)) return FieldValue(static_cast<float>(d));
  return std::nullopt;
}

bool ParseDouble(const std::string& s, double& out) { return ParseScalar(s, out); }

// A whole number written without a fraction or exponent, within lo..hi.
bool ParseWhole(const std::string& s, long lo, long hi, long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && out >= lo && out <= hi;
}

bool LooksFloat(const std::string& s) { return s.find_first_of(".eEni") != std::string::npos; }

bool IsOp(const std::string& op) {
  return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

std::optional<double> AsNumber(const FieldValue& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) return *f;
  return std::nullopt;
}

// Compares a read value with an expected one; nullopt when they cannot be compared.
constexpr double kTol = 1e-4;

// a OP b for numbers, equal within kTol (every int compares exactly: a double holds it).
bool Order(double a, const std::string& op, double b) {
  if (op == "==") return std::abs(a - b) <= kTol;
  if (op == "!=") return std::abs(a - b) > kTol;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b + kTol;
  if (op == ">") return a > b;
  return a >= b - kTol;
}

std::optional<bool> Compare(const FieldValue& got, const std::string& op, const FieldValue& want) {
  auto na = AsNumber(got), nb = AsNumber(want);
  if (na && nb) return Order(*na, op, *nb);
  auto eqOnly = [&](bool equal) -> std::optional<bool> {
    if (op == "==") return equal;
    if (op == "!=") return !equal;
    return std::nullopt;
  };
  if (auto* a = std::get_if<std::string>(&got)) {
    if (auto* b = std::get_if<std::string>(&want)) return eqOnly(*a == *b);
    return std::nullopt;
  }
  if (auto* a = std::get_if<Object*>(&got)) {
    if (auto* b = std::get_if<Object*>(&want)) return eqOnly(*a == *b);
    if (auto* b = std::get_if<std::string>(&want)) return eqOnly(*a && (*a)->name == *b);
    return std::nullopt;
  }
  if (auto* a = std::get_if<Vec3>(&got)) {
    if (auto* b = std::get_if<Vec3>(&want)) return eqOnly(glm::length(*a - *b) <= kTol * 10);
    return std::nullopt;
  }
  if (auto* a = std::get_if<Vec2>(&got)) {
    if (auto* b = std::get_if<Vec2>(&want)) return eqOnly(glm::length(*a - *b) <= kTol * 10);
    return std::nullopt;
  }
  return std::nullopt;
}

// Checks the shape of a step: argument counts, known classes and members, parsable values.
bool CheckStep(const Step& s, std::string& error) {
  auto need = [&](size_t lo, size_t hi) {
    if (s.args.size() < lo || s.args.size() > hi) {
      error = "wrong number of arguments for '" + s.verb + "'";
      return false;
    }
    return true;
  };
  auto checkAddress = [&](const std::string& text, char kind) -> bool {
    auto a = SplitAddress(text);
    if (!a) {
      error = "bad address '" + Shown(text) + "' (want [OBJECT.]Class." +
              (kind == 'o' ? "Operation" : "field") + ")";
      return false;
    }
    if (a->cls == "Transform" && kind != 'o') {
      if (!IsTransformField(a->member)) {
        error = "unknown field Transform." + Shown(a->member);
        return false;
      }
      return true;
    }
    const ClassInfo* info = Registry::instance().find(a->cls);
    if (!info) {
      error = "unknown class '" + Shown(a->cls) + "'";
      return false;
    }
    if (kind == 'o' && !info->ops.count(a->member) && !info->routines.count(a->member)) {
      error = "unknown operation " + a->cls + "." + Shown(a->member);
      return false;
    }
    if (kind != 'o' && !info->fields.count(a->member)) {
      error = "unknown field " + a->cls + "." + Shown(a->member);
      return false;
    }
    if (kind == 'w' && !info->fields.at(a->member).set) {
      error = "field " + a->cls + "." + a->member + " cannot be set";
      return false;
    }
    return true;
  };
  auto checkValue = [&](const std::string& tok) {
    if (!ParseValue(tok)) {
      error = "bad value '" + Shown(tok) + "'";
      return false;
    }
    return true;
  };
  // Numbers from argument from on, each within -limit..limit (and lo..limit for the first).
  auto checkNumbers = [&](size_t from, double limit, const char* range) {
    for (size_t i = from; i < s.args.size(); ++i) {
      double d;
      if (!ParseDouble(s.args[i], d) || std::abs(d) > limit) {
        error = "bad number '" + Shown(s.args[i]) + "' (" + range + ")";
        return false;
      }
    }
    return true;
  };
  const std::string& v = s.verb;
  if (v == "wait") {
    if (!need(1, 1)) return false;
    double d;
    if (!ParseDouble(s.args[0], d) || d < 0 || d > kMaxWaitSeconds) {
      error = "bad wait '" + Shown(s.args[0]) + "' (0 to 600 seconds)";
      return false;
    }
    return true;
  }
  if (v == "frames") {
    if (!need(1, 1)) return false;
    long n = 0;
    if (!ParseWhole(s.args[0], 0, kMaxStepFrames, n)) {
      error = "bad frame count '" + Shown(s.args[0]) + "' (0 to 1000000)";
      return false;
    }
    return true;
  }
  if (v == "frame") {
    if (!need(1, 3)) return false;
    double d;
    if (!ParseDouble(s.args[0], d) || d < double(kMinFixedDt) || d > double(kMaxFixedDt)) {
      error = "bad frame time '" + Shown(s.args[0]) + "' (0.0001 to 1 seconds)";
      return false;
    }
    if (s.args.size() == 2) {
      error = "frame wants DT, or DT X Y";
      return false;
    }
    return checkNumbers(1, kMaxCoordinate, "-100000 to 100000");
  }
  if (v == "log") return true;
  if (v == "load") return need(1, 1);
  if (v == "press") return need(1, 1) && checkAddress(s.args[0], 'o');
  if (v == "set") return need(2, 2) && checkAddress(s.args[0], 'w') && checkValue(s.args[1]);
  if (v == "setting") {
    if (!need(2, 2)) return false;
    long n = 0;
    double d = 0;
    if (LooksFloat(s.args[1]) ? !ParseDouble(s.args[1], d)
                              : !ParseWhole(s.args[1], INT_MIN, INT_MAX, n)) {
      error = "bad setting value '" + Shown(s.args[1]) +
              "' (an int from -2147483648 to 2147483647, or a finite float)";
      return false;
    }
    return true;
  }
  if (v == "expect") {
    if (s.args.size() == 2 && s.args[0] == "scene") return true;
    if (s.args.size() == 2 && (s.args[0] == "active" || s.args[0] == "inactive")) {
      // A [OBJECT.]Class.field address of a known class must name a reference field of it.
      const std::string x = Unquote(s.args[1]);
      auto a = SplitAddress(x);
      const ClassInfo* info = a ? Registry::instance().find(a->cls) : nullptr;
      if (info && !info->fields.count(a->member)) {
        error = "unknown field " + a->cls + "." + Shown(a->member);
        return false;
      }
      return true;
    }
    if (s.args.size() == 4 && s.args[0] == "setting") {
      if (!IsOp(s.args[2])) {
        error = "bad operator '" + Shown(s.args[2]) + "'";
        return false;
      }
      double d;
      if (!ParseDouble(s.args[3], d)) {
        error = "bad number '" + Shown(s.args[3]) + "'";
        return false;
      }
      return true;
    }
    if (!need(3, 3)) return false;
    if (!IsOp(s.args[1])) {
      error = "bad operator '" + Shown(s.args[1]) + "'";
      return false;
    }
    return checkAddress(s.args[0], 'r') && checkValue(s.args[2]);
  }
  if (v == "pointer") {
    if (!need(3, 4)) return false;
    if (s.args[0] != "down" && s.args[0] != "drag" && s.args[0] != "up") {
      error = "pointer wants down, drag or up";
      return false;
    }
    if (s.args.size() > 3) {
      long id = 0;
      if (!ParseWhole(s.args[3], -1, kMaxPointerId, id)) {
        error = "bad pointer id '" + Shown(s.args[3]) + "' (-1 for the mouse, or 0 to 99)";
        return false;
      }
    }
    for (size_t i = 1; i < 3; ++i) {
      double d;
      if (!ParseDouble(s.args[i], d) || std::abs(d) > kMaxCoordinate) {
        error = "bad number '" + Shown(s.args[i]) + "' (-100000 to 100000)";
        return false;
      }
    }
    return true;
  }
  if (v == "key") {
    if (!need(2, 2)) return false;
    if (s.args[1] != "down" && s.args[1] != "up") {
      error = "key wants down or up";
      return false;
    }
    return true;
  }
  if (v == "screen") {
    if (!need(2, 3)) return false;
    long n = 0;
    for (size_t i = 0; i < 2; ++i)
      if (!ParseWhole(s.args[i], 1, kMaxScreenPixels, n)) {
        error = "bad screen size '" + Shown(s.args[i]) + "' (1 to 16384 pixels)";
        return false;
      }
    double dpi = 0;
    if (s.args.size() > 2 && (!ParseDouble(s.args[2], dpi) || dpi < 0 || dpi > kMaxDpi)) {
      error = "bad screen DPI '" + Shown(s.args[2]) + "' (0 to 10000)";
      return false;
    }
    return true;
  }
  if (v == "look-at" || v == "walk-to" || v == "tap") return need(1, 1);
  if (v == "place") return need(4, 5) && checkNumbers(1, kMaxCoordinate, "-100000 to 100000");
  error = "unknown step '" + Shown(v) + "'";
  return false;
}

class Runner {
 public:
  Runner(Engine& e, float dt) : engine_(e), dt_(dt) {}

  // Returns 0, 1 or 2 as Scenario::Run.
  int Do(const Step& s, std::string& msg) {
    const std::string& v = s.verb;
    if (v == "wait") {
      const double secs = std::stod(s.args[0]);
      Frames(static_cast<long>(std::llround(secs / dt_)));
      return 0;
    }
    if (v == "frames") {
      Frames(std::stol(s.args[0]));
      return 0;
    }
    if (v == "frame") {
      if (s.args.size() == 3)
        engine_.service<Input>().SetMouse(Vec2(std::stof(s.args[1]), std::stof(s.args[2])));
      if (!engine_.quitRequested()) engine_.Frame(std::stof(s.args[0]));
      return 0;
    }
    if (v == "log") {
      std::string text;
      for (auto& a : s.args) text += (text.empty() ? "" : " ") + Unquote(a);
      Log::Write(text);
      // With the run's simulated time, so a bot's log says how long the game took.
      std::printf("[scenario %.1f s] %s\n", engine_.time().unscaledTime, text.c_str());
      return 0;
    }
    if (v == "load") {
      const std::string name = Unquote(s.args[0]);
      const int index = ResolveScene(name, engine_);
      if (index < 0 || !engine_.LoadScene(index))
        return Bad(msg, "unknown scene '" + Shown(name) + "'");
      return 0;
    }
    if (v == "setting") {
      const std::string& key = s.args[0];
      const std::string& val = s.args[1];
      bool ok = val.find_first_of(".eE") != std::string::npos
                    ? engine_.settings().SetFloat(key, std::stof(val))
                    : engine_.settings().SetInt(key, std::stoi(val));
      if (!ok) return Bad(msg, "cannot store setting '" + Shown(key) + "'");
      return 0;
    }
    if (v == "press") {
      auto a = *SplitAddress(s.args[0]);
      Component* c = nullptr;
      if (int rc = FindComponent(a, c, msg)) return rc;
      const ClassInfo& info = *Registry::instance().find(a.cls);
      if (auto it = info.ops.find(a.member); it != info.ops.end()) {
        Scene::Guard("press", [&] { it->second(*c); });
      } else {
        c->StartRoutine(a.member);
      }
      return 0;
    }
    if (v == "set") {
      auto a = *SplitAddress(s.args[0]);
      Component* c = nullptr;
      if (int rc = FindComponent(a, c, msg)) return rc;
      const FieldInfo& f = Registry::instance().find(a.cls)->fields.at(a.member);
      const FieldValue now = f.get(*c);
      // An int field takes an int as written: 123456789.0 or -2147483649 would reach it only
      // rounded (through a float) or clamped.
      long whole = 0;
      const bool exactInt =
          !LooksFloat(s.args[1]) && ParseWhole(s.args[1], INT_MIN, INT_MAX, whole);
      auto coerced = std::holds_alternative<int>(now) && !exactInt
                         ? std::nullopt
                         : Coerce(*ParseValue(s.args[1]), now);
      if (!coerced)
        return Bad(msg, "value " + Shown(s.args[1]) + " does not fit " + a.cls + "." + a.member);
      // A setter may run change handlers: the same containment as any other callback.
      Scene::Guard(*c, "set", [&] { f.set(*c, *coerced); });
      return 0;
    }
    if (v == "expect") return Expect(s, msg);
    if (v == "pointer") {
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
    if (v == "screen") {
      engine_.service<Input>().setScreenSize(Vec2(std::stof(s.args[0]), std::stof(s.args[1])));
      engine_.service<EventSystem>().setScreenDpi(s.args.size() > 2 ? std::stof(s.args[2]) : 0.f);
      return 0;
    }
    if (v == "key") {
      std::string name = Unquote(s.args[0]);
      for (char& ch : name)
        if (ch == '_') ch = ' ';
      engine_.service<Input>().SetKey(name, s.args[1] == "down");
      return 0;
    }
    if (v == "place") {
      Object* o = nullptr;
      if (int rc = FindObject(Unquote(s.args[0]), o, msg)) return rc;
      o->transform.setPosition(
          Vec3(std::stof(s.args[1]), std::stof(s.args[2]), std::stof(s.args[3])));
      if (s.args.size() > 4) o->transform.setRotation(Euler(0.f, std::stof(s.args[4]), 0.f));
      return 0;
    }
    if (v == "look-at") {
      Object* target = nullptr;
      if (int rc = FindObject(Unquote(s.args[0]), target, msg)) return rc;
      Object* player = nullptr;
      if (int rc = FindPlayer(player, msg)) return rc;
      LookAt(*player, target->transform.position());
      return 0;
    }
    if (v == "walk-to") return WalkTo(s, msg);
    if (v == "tap") return Tap(s, msg);
    return Bad(msg, "unknown step '" + Shown(v) + "'");
  }

 private:
  void Frames(long n) {
    for (long i = 0; i < n && !engine_.quitRequested(); ++i) engine_.Frame(dt_);
  }
  static int Bad(std::string& msg, const std::string& what) {
    msg = what;
    return 2;
  }
  Scene& scene() { return *engine_.scene(); }

  // An active object of that name first, as a player sees the scene (the preset groups
  // repeat their items' names), else an inactive one (so `expect inactive X` and `set` on
  // hidden objects still work).
  int FindObject(const std::string& name, Object*& out, std::string& msg) {
    out = scene().Find(name);
    if (!out) out = scene().FindAny(name);
    if (!out) return Bad(msg, "unknown object '" + Shown(name) + "'");
    return 0;
  }
  int FindPlayer(Object*& out, std::string& msg) {
    out = scene().FindWithTag("Player");
    if (!out) return Bad(msg, "no active object tagged \"Player\"");
    return 0;
  }
  int FindComponent(const Address& a, Component*& out, std::string& msg) {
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
  int Read(const std::string& text, FieldValue& out, std::string& msg) {
    auto a = *SplitAddress(text);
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

  int Expect(const Step& s, std::string& msg) {
    if (s.args[0] == "scene") {
      const std::string want = Unquote(s.args[1]);
      const int index = ResolveScene(want, engine_);
      if (index < 0) return Bad(msg, "unknown scene '" + Shown(want) + "'");
      if (engine_.scene()->index() != index) {
        msg = "expect failed: scene is " + std::to_string(engine_.scene()->index()) + " \"" +
              engine_.scene()->name() + "\"";
        return 1;
      }
      return 0;
    }
    if (s.args[0] == "active" || s.args[0] == "inactive") {
      const std::string x = Unquote(s.args[1]);
      Object* o = nullptr;
      if (SplitAddress(x) && Registry::instance().find(SplitAddress(x)->cls)) {
        FieldValue v;
        if (int rc = Read(x, v, msg)) return rc;
        auto* p = std::get_if<Object*>(&v);
        if (!p) return Bad(msg, Shown(x, 80) + " is not a reference field");
        o = *p;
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
    if (s.args[0] == "setting") {
      const std::string& key = s.args[1];
      Settings& st = engine_.settings();
      const double want = std::stod(s.args[3]);
      // Read the slot the key holds, however the expected number is written (a key never
      // written reads 0); an int compares as an int, all of its digits.
      const bool isFloat = st.SlotOf(key) == Settings::Slot::Float;
      const FieldValue got = isFloat ? FieldValue(st.GetFloat(key)) : FieldValue(st.GetInt(key));
      if (!Order(isFloat ? double(st.GetFloat(key)) : double(st.GetInt(key)), s.args[2], want)) {
        msg = "expect failed: setting " + Shown(key) + " is " + ToString(got);
        return 1;
      }
      return 0;
    }
    FieldValue got;
    if (int rc = Read(s.args[0], got, msg)) return rc;
    auto r = Compare(got, s.args[1], *ParseValue(s.args[2]));
    if (!r)
      return Bad(msg, "cannot compare " + Shown(s.args[0], 80) + " (" + Shown(ToString(got), 80) +
                          ") with " + Shown(s.args[2], 80));
    if (!*r) {
      msg = "expect failed: " + Shown(s.args[0], 80) + " is " + Shown(ToString(got), 80);
      return 1;
    }
    return 0;
  }

  void LookAt(Object& player, Vec3 target) {
    const Vec3 from = player.transform.position();
    Vec3 flat = target - from;
    flat.y = 0;
    if (glm::length(flat) > 1e-4f) player.transform.setRotation(LookRotation(flat));
    // Pitch goes through the controller's own fields, so its next frame keeps it.
    for (auto& c : player.components()) {
      const ClassInfo* info = Registry::instance().find(typeid(*c));
      if (!info) continue;
      Object* camObj = nullptr;
      if (auto cam = info->fields.find("playerCamera"); cam != info->fields.end())
        if (auto v = cam->second.get(*c); std::holds_alternative<Object*>(v))
          camObj = std::get<Object*>(v);
      const Vec3 d = target - (camObj ? camObj->transform.position() : from);
      const float flatLen = std::max(1e-4f, glm::length(Vec2(d.x, d.z)));
      const float pitch = -glm::degrees(std::atan2(d.y, flatLen));  // positive looks down
      if (auto rx = info->fields.find("rotationX"); rx != info->fields.end() && rx->second.set)
        rx->second.set(*c, FieldValue(pitch));
      if (camObj) camObj->transform.localRotation = Euler(pitch, 0.f, 0.f);
    }
  }

  int WalkTo(const Step& s, std::string& msg) {
    Object* target = nullptr;
    if (int rc = FindObject(Unquote(s.args[0]), target, msg)) return rc;
    Object* player = nullptr;
    if (int rc = FindPlayer(player, msg)) return rc;
    // Along the navigation mesh with the player's own controls (app/WalkTo.hpp).
    WalkToRun run{engine_, dt_, [&](Vec3 p) { LookAt(*player, p); }, [&](long n) { Frames(n); }};
    return lh::WalkTo(run, *player, *target, Shown(s.args[0]), msg);
  }

  // A finger on the centre of a control, down for one frame, then up, through the same
  // pointer routing as the platform's touches.
  int Tap(const Step& s, std::string& msg) {
    const std::string name = Unquote(s.args[0]);
    Object* o = nullptr;
    if (int rc = FindObject(name, o, msg)) return rc;
    EventSystem& events = engine_.service<EventSystem>();
    const TapCheck t = CheckTap(events, *o);
    const std::string what = "tap '" + Shown(name) + "': ";
    if (!t.ok()) {
      msg = what + Shown(t.Describe(), 200);
      return 1;
    }
    Input& in = engine_.service<Input>();
    const int id = FreeFinger(in, events);
    in.PointerDown(id, t.point);
    Frames(1);
    Object* took = events.pressed(id);
    in.PointerUp(id, t.point);
    Frames(1);
    if (took != t.control && !engine_.quitRequested()) {
      msg = what + "the touch went to " + (took ? "'" + Shown(took->name) + "'" : "nothing");
      return 1;
    }
    return 0;
  }
  // The lowest finger id that is neither down nor holding a press (a script's own `pointer`
  // fingers stay as they are).
  static int FreeFinger(const Input& in, const EventSystem& events) {
    for (int id = 0; id < kMaxPointerId; ++id) {
      bool down = events.pressed(id) != nullptr;
      for (const Touch& t : in.touches()) down = down || t.id == id;
      if (!down) return id;
    }
    return int(kMaxPointerId);
  }

  Engine& engine_;
  float dt_;
};

}  // namespace

std::vector<std::string> Tokenize(const std::string& line, bool& ok) {
  std::vector<std::string> out;
  std::string tok;
  bool inQuote = false, any = false;
  for (char ch : line) {
    if (ch == '"') inQuote = !inQuote;
    if (!inQuote && std::isspace(static_cast<unsigned char>(ch))) {
      if (any) out.push_back(tok);
      tok.clear();
      any = false;
      continue;
    }
    tok += ch;
    any = true;
  }
  if (any) out.push_back(tok);
  ok = !inQuote;
  return out;
}

namespace {

constexpr const char* kTooLarge = "larger than 256 MiB";
long long MtimeNs(const struct stat& st) {
  return static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000LL + st.st_mtim.tv_nsec;
}

// The note recordings made before the screen step carry ("# the window is 960x432 pixels;
// a replay (1280x720) will not match it"), as the step `screen 960 432`.
bool WindowNote(const std::string& line, int n, Step& s) {
  constexpr std::string_view head = "# the window is ";
  constexpr std::string_view tail = " pixels; a replay (1280x720) will not match it";
  const std::string_view v(line);
  if (v.size() <= head.size() + tail.size() || v.substr(0, head.size()) != head ||
      v.substr(v.size() - tail.size()) != tail)
    return false;
  const std::string size(v.substr(head.size(), v.size() - head.size() - tail.size()));
  const auto x = size.find('x');
  long w = 0, h = 0;
  if (x == std::string::npos || !ParseWhole(size.substr(0, x), 1, kMaxScreenPixels, w) ||
      !ParseWhole(size.substr(x + 1), 1, kMaxScreenPixels, h))
    return false;
  s = Step{n, "screen", {std::to_string(w), std::to_string(h)}};
  return true;
}

// Reads the steps of a script one at a time, checking each as it comes, in bounded memory:
// at most kMaxScriptBytes in all and kMaxLineBytes a line.
class StepReader {
 public:
  explicit StepReader(std::istream& in) : in_(*in.rdbuf()) {}

  // 1: s is the next step; 0: the script ended; -1: a malformed line or an oversized
  // script (error says which).
  int Next(Step& s, std::string& error) {
    std::string line;
    bool tooLong = false;
    while (ReadLine(line, tooLong)) {
      ++n_;
      if (read_ > kMaxScriptBytes) {
        error = kTooLarge;
        return -1;
      }
      if (tooLong) {
        error = "line " + std::to_string(n_) + ": longer than 4 MiB";
        return -1;
      }
      // A byte-order mark some editors put at the start is not part of the first step.
      if (n_ == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (WindowNote(line, n_, s)) return 1;
      bool ok = true;
      auto toks = Tokenize(line, ok);
      if (!ok) {
        error = "line " + std::to_string(n_) + ": unterminated quote";
        return -1;
      }
      if (toks.empty() || toks[0][0] == '#') continue;
      s = Step{n_, toks[0], {toks.begin() + 1, toks.end()}};
      std::string why;
      if (!CheckStep(s, why)) {
        error = "line " + std::to_string(n_) + ": " + why;
        return -1;
      }
      return 1;
    }
    return 0;
  }

 private:
  // The next line without its '\n'; false at the end of the input. A line longer than the
  // bound stops being read there (tooLong).
  bool ReadLine(std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    bool any = false;
    for (int c = in_.sbumpc(); c != std::char_traits<char>::eof(); c = in_.sbumpc()) {
      any = true;
      ++read_;
      if (c == '\n') return true;
      if (line.size() >= size_t(kMaxLineBytes) || read_ > kMaxScriptBytes) {
        tooLong = line.size() >= size_t(kMaxLineBytes);
        return true;
      }
      line.push_back(static_cast<char>(c));
    }
    return any;
  }

  std::streambuf& in_;
  int n_ = 0;
  long read_ = 0;
};

// Checks every step of a script; counts them.
bool CheckAll(std::istream& in, long& count, std::string& error) {
  StepReader reader(in);
  Step s;
  int got = 0;
  while ((got = reader.Next(s, error)) > 0) ++count;
  return got == 0;
}

}  // namespace

std::optional<Scenario> Scenario::Parse(const std::string& text, std::string& error) {
  Scenario sc;
  std::istringstream in(text);
  if (!CheckAll(in, sc.steps_, error)) return std::nullopt;
  sc.text_ = text;
  return sc;
}

std::optional<Scenario> Scenario::Load(const std::string& path, std::string& error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    error = "cannot read scenario file '" + Shown(path, 200) + "'";
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "not a regular file";
    return std::nullopt;
  }
  if (st.st_size > kMaxScriptBytes) {
    error = kTooLarge;
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read scenario file '" + Shown(path, 200) + "'";
    return std::nullopt;
  }
  Scenario sc;
  sc.path_ = path;
  sc.size_ = st.st_size;
  sc.mtimeNs_ = MtimeNs(st);
  // The reader stops at the limit even if the file grew since stat.
  if (!CheckAll(in, sc.steps_, error)) return std::nullopt;
  return sc;
}

int Scenario::Run(Engine& engine, float dt, std::string& message) const {
  std::istringstream text(text_);
  std::ifstream file;
  std::istream* in = &text;
  if (!path_.empty()) {
    // Read again as it runs: refuse a file that is no longer the one checked.
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == size_ &&
        MtimeNs(st) == mtimeNs_)
      file.open(path_, std::ios::binary);
    if (!file.is_open() || !file) {
      message = "the scenario file changed or went away since it was loaded";
      return 2;
    }
    in = &file;
  }
  StepReader reader(*in);
  Runner r(engine, dt);
  int quitAt = 0;  // line of the step during which the game quit
  Step s;
  while (true) {
    std::string why;
    const int got = reader.Next(s, why);
    if (got == 0) break;
    if (got < 0) {
      message = why;
      return 2;
    }
    if (engine.quitRequested()) {
      // A step after the quit never ran: it cannot count as passed.
      message = "line " + std::to_string(s.line) + ": not reached: the game quit" +
                (quitAt > 0 ? " during line " + std::to_string(quitAt) : std::string(" before it"));
      return 1;
    }
    int rc = 0;
    try {
      rc = r.Do(s, why);
    } catch (const std::exception& e) {
      // A number that parsed but does not fit (say an int setting of 1e12).
      why = std::string("bad value: ") + e.what();
      rc = 2;
    }
    // A load asked by scene code during the step happens here, where none of it is running.
    engine.ApplyPendingLoad();
    if (engine.quitRequested() && quitAt == 0) quitAt = s.line;
    if (rc != 0) {
      message = "line " + std::to_string(s.line) + ": " + why;
      return rc;
    }
  }
  return 0;
}

}  // namespace lh::app
