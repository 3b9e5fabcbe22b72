/*
 * Holds the scenario steps as one table and derives the matching, checking and help text from its
 * rows. A parsed step goes through FindStep to get its row, then CheckStep tests the argument
 * count and hands each token to CheckArg, which passes class addresses on to CheckAddress.
 * StepHelp walks the same rows through Usage, RangeText and Wrapped, so a changed limit shows in
 * the refusals and the help alike. Checks stop at the first failure and write the error only then.
 * Classes, members and key names are looked up here, but object names are not: a step that passes
 * can still fail in its handler.
 */
#include "app/ScenarioSteps.hpp"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/Options.hpp"
#include "app/ScenarioRunner.hpp"
#include "app/ScenarioValues.hpp"
#include "engine/core/Registry.hpp"
#include "engine/input/Input.hpp"

namespace lh::app {

namespace {

using K = ArgKind;

// Fills StepArg by position (name, kind, lo, hi, words, what, unit), so a member inserted in that
// struct shifts these values. range stays null, which lets RangeText build the range from lo and
// hi.
StepArg Num(const char* name, double lo, double hi, const char* what = nullptr,
            const char* unit = nullptr) {
  return {name, K::Number, lo, hi, nullptr, what, unit};
}
StepArg Coord(const char* name) { return Num(name, -kMaxCoordinate, kMaxCoordinate); }
// Works on a copy, so it can wrap another helper. Use it on trailing arguments only: Usage opens
// one bracket at the first optional argument and closes it at the end of the line.
StepArg Optional(StepArg a) {
  a.optional = true;
  return a;
}
// The choices double as the name, so the usage line shows "down|up" itself.
StepArg Word(const char* words) { return {words, K::Word, 0, 0, words}; }
// Leaves lo and hi at 0 and words null, so it does not suit Number or Whole (only 0 would pass) or
// Word (IsWord reads words).
StepArg Of(const char* name, ArgKind kind) { return {name, kind}; }

}  // namespace

const std::vector<StepDef>& StepTable() {
  // Built on the first call and never changed afterwards, so the row pointers FindStep returns
  // stay valid. Row order is the order of the help.
  static const std::vector<StepDef> table = {
      {"wait",
       {Num("SECONDS", 0, kMaxWaitSeconds, "wait", "seconds")},
       "runs the game that long at the run's frame time",
       &Runner::Wait},
      {"frames",
       {{"N", K::Whole, 0, double(kMaxStepFrames), nullptr, "frame count"}},
       "runs N frames",
       &Runner::FrameCount},
      {"frame",
       {Num("DT", double(kMinFixedDt), double(kMaxFixedDt), "frame time", "seconds"),
        Optional(Coord("X")), Optional(Coord("Y"))},
       "one frame of DT seconds (not the run's frame time, as a window's frames come); with "
       "X Y the mouse rests there first",
       &Runner::OneFrame},
      {"load",
       {Of("SCENE", K::Name)},
       "loads a scene by index (in digits only) or by its exact name",
       &Runner::Load},
      {"setting",
       {Of("KEY", K::Name), {"VALUE", K::SetValue, 0, 0, nullptr, "setting value"}},
       "writes the settings store",
       &Runner::Setting},
      {"log",
       {Of("TEXT", K::Text)},
       "prints \"[scenario T s] TEXT\", T the simulated seconds run so far (unscaled)",
       &Runner::Print},
      {"press",
       {Of("[OBJECT.]Class.Operation", K::Operation)},
       "runs an operation of the class (or starts its timed routine of that name) on OBJECT, "
       "or on the first such component in the scene",
       &Runner::Press},
      {"set",
       {Of("[OBJECT.]Class.field", K::SetField), Of("VALUE", K::Value)},
       "writes a field; an int field takes an int as written (123456789.0 is refused, not "
       "rounded)",
       &Runner::Set},
      {"expect",
       {Word("scene"), Of("SCENE", K::Name)},
       "the current scene is this one, by index or exact name",
       &Runner::ExpectScene},
      {"expect",
       {Word("active"), Of("X", K::Target)},
       "X is active; X an object name or a reference field (Interact.BatteryHand)",
       &Runner::ExpectActive},
      {"expect",
       {Word("inactive"), Of("X", K::Target)},
       "X is inactive (or X names no active object)",
       &Runner::ExpectActive},
      {"expect",
       {Word("setting"),
        Of("KEY", K::Name),
        Of("OP", K::Op),
        {"VALUE", K::Number, -double(FLT_MAX), double(FLT_MAX), nullptr, nullptr, nullptr,
         "any number"}},
       "compares with what the key holds, int or float, however VALUE is written (a key never "
       "written reads 0)",
       &Runner::ExpectSetting},
      {"expect",
       {Of("[OBJECT.]Class.field", K::Field), Of("OP", K::Op), Of("VALUE", K::Value)},
       "compares a field (numbers within 1e-4; strings, references and vectors == and != "
       "only); Transform offers position, x, y, z and yaw of an object",
       &Runner::ExpectField},
      {"pointer",
       {Word("down|drag|up"), Coord("X"), Coord("Y"),
        Optional({"ID", K::Whole, -1, double(kMaxPointerId), nullptr, "pointer id", nullptr,
                  "-1 for the mouse, or 0 to 99"})},
       "a touch (ID 0 when left out) at X Y, screen pixels from the bottom-left corner",
       &Runner::Pointer},
      {"screen",
       {{"W", K::Whole, 1, double(kMaxScreenPixels), nullptr, "screen size", "pixels"},
        {"H", K::Whole, 1, double(kMaxScreenPixels), nullptr, "screen size", "pixels"},
        Optional(Num("DPI", 0, kMaxDpi, "screen DPI"))},
       "the screen (window) size and its dots per inch (0 or left out: unknown) from here on; "
       "1280x720 and no DPI until a step sets them",
       &Runner::Screen},
      {"key",
       {Of("NAME", K::Key), Word("down|up")},
       "a key by name: \"left_shift\" or \"left shift\" (quoted), \"escape\", \"w\", ...",
       &Runner::Key},
      {"look-at",
       {Of("OBJECT", K::Name)},
       "turns the player (yaw and the camera's pitch) toward the object",
       &Runner::LookAt},
      {"walk-to",
       {Of("OBJECT", K::Name)},
       "walks the player there with his own controls along the navigation mesh, to the "
       "target's own floor; fails naming what stopped him and where he stood",
       &Runner::WalkTo},
      {"place",
       {Of("OBJECT", K::Name), Coord("X"), Coord("Y"), Coord("Z"), Optional(Coord("YAW"))},
       "moves the object (the player too) there at once",
       &Runner::Place},
      {"tap",
       {Of("OBJECT", K::Name)},
       "a finger on the centre of that control, down one frame and up the next, through the "
       "pointer routing; fails saying what took the touch instead (covered by another "
       "control, off screen, inactive, not interactable)",
       &Runner::Tap},
  };
  return table;
}

namespace {

// A form's keyword: a first argument that is a Word of one choice.
const char* Keyword(const StepDef& d) {
  // The kind is tested before strchr because words is null for the other kinds. A list such as
  // "down|drag|up" is an ordinary argument and makes no keyword.
  if (d.args.empty() || d.args[0].kind != K::Word || std::strchr(d.args[0].words, '|'))
    return nullptr;
  return d.args[0].words;
}

// Compares tok with each whole piece between the bars, so neither "dow" nor "down|up" passes for
// "down|up". For "up", the first piece has length 4 and fails, p moves past the bar, and the last
// piece matches.
bool IsWord(const char* words, const std::string& tok) {
  for (const char* p = words;;) {
    const char* bar = std::strchr(p, '|');
    const size_t n = bar ? size_t(bar - p) : std::strlen(p);
    if (tok.size() == n && tok.compare(0, n, p, n) == 0) return true;
    if (!bar) return false;
    p = bar + 1;
  }
}

std::string Number(double v) {
  char buf[40];
  // %g keeps six significant digits and would print 1000000 as 1e+06, so whole numbers are written
  // out. The 1e15 bound keeps huge values such as FLT_MAX out of %.0f and within buf.
  if (v == std::floor(v) && std::abs(v) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", v);
  else
    std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// text in lines of at most width bytes (words longer than that stand alone), each indented.
std::string Wrapped(const std::string& text, const std::string& indent, size_t width) {
  std::string out, line;
  size_t i = 0;
  while (i < text.size()) {
    size_t j = text.find(' ', i);
    if (j == std::string::npos) j = text.size();
    const std::string word = text.substr(i, j - i);
    // The width includes the indent, and the 1 is the joining space: with an indent of 6 and a
    // width of 92, a line holds 86 bytes of text. An empty line takes its word whatever the
    // length, which also keeps blank lines out.
    if (!line.empty() && indent.size() + line.size() + 1 + word.size() > width) {
      out += indent + line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    i = j + 1;
  }
  if (!line.empty()) out += indent + line + "\n";
  return out;
}

// Gives "frame DT [X Y]": one bracket around all the optional arguments, since they are given
// together or not at all.
std::string Usage(const StepDef& d) {
  std::string u = d.verb;
  bool open = false;
  for (const StepArg& a : d.args) {
    u += ' ';
    if (a.optional && !open) {
      u += '[';
      open = true;
    }
    u += a.name;
    if (a.kind == K::Text) u += "...";
  }
  if (open) u += ']';
  return u;
}

// Checks the class and member of an address by kind; the object part is left unchecked, as it
// needs a scene.
bool CheckAddress(const std::string& text, ArgKind kind, std::string& error) {
  const bool op = kind == K::Operation;
  auto a = SplitAddress(text);
  if (!a) {
    error = "bad address '" + Shown(text) + "' (want [OBJECT.]Class." +
            (op ? "Operation" : "field") + ")";
    return false;
  }
  // Transform's fields come from IsTransformField, not the registry, so they are settled before
  // the lookup. An operation on Transform goes on to the registry like any other class.
  if (a->cls == "Transform" && !op) {
    if (!IsTransformField(a->member)) {
      error = "unknown field Transform." + Shown(a->member);
      return false;
    }
    if (kind == K::SetField) {
      error = "field Transform." + a->member + " cannot be set (use place)";
      return false;
    }
    return true;
  }
  const ClassInfo* info = Registry::instance().find(a->cls);
  if (!info) {
    error = "unknown class '" + Shown(a->cls) + "'";
    return false;
  }
  // press takes an operation or a timed routine, so a member missing from one map may still be in
  // the other.
  if (op && !info->ops.count(a->member) && !info->routines.count(a->member)) {
    error = "unknown operation " + a->cls + "." + Shown(a->member);
    return false;
  }
  if (!op && !info->fields.count(a->member)) {
    error = "unknown field " + a->cls + "." + Shown(a->member);
    return false;
  }
  // at() cannot throw here: SetField is not an operation, so the test above has already found the
  // member. A field without a setter can be read but not written.
  if (kind == K::SetField && !info->fields.at(a->member).set) {
    error = "field " + a->cls + "." + a->member + " cannot be set";
    return false;
  }
  return true;
}

bool CheckArg(const StepDef& d, const StepArg& a, const std::string& tok, std::string& error) {
  // Returns false so that it can end an || chain. The argument's own what wins over the caller's
  // word: "-5" for wait gives "bad wait '-5' (0 to 600 seconds)".
  auto refuse = [&](const char* what) {
    error = std::string("bad ") + (a.what ? a.what : what) + " '" + Shown(tok) + "'";
    const std::string range = RangeText(a);
    if (!range.empty()) error += " (" + range + ")";
    return false;
  };
  // Scratch for the parsers; only whether the token parses and fits counts here.
  double d0 = 0;
  long n = 0;
  switch (a.kind) {
    case K::Name:
    case K::Text:
      return true;
    // Quotes come off first, then '_' becomes a space, so left_shift and "left shift" are looked
    // up as the same name.
    case K::Key: {
      std::string name = Unquote(tok);
      for (char& ch : name)
        if (ch == '_') ch = ' ';
      if (Input::IsKeyName(name)) return true;
      error = "unknown key '" + Shown(tok) + "'";
      return false;
    }
    case K::Number:
      return (ParseDouble(tok, d0) && d0 >= a.lo && d0 <= a.hi) || refuse("number");
    case K::Whole:
      // ParseWhole must use up the whole token, so "5.0" and "1e3" are refused even where 5 and
      // 1000 are in range.
      return ParseWhole(tok, long(a.lo), long(a.hi), n) || refuse("number");
    case K::Word:
      if (IsWord(a.words, tok)) return true;
      error = std::string(d.verb) + " wants " + a.words + ", not '" + Shown(tok) + "'";
      return false;
    case K::Op:
      if (IsOp(tok)) return true;
      error = "bad operator '" + Shown(tok) + "'";
      return false;
    case K::Value:
      if (ParseValue(tok)) return true;
      error = "bad value '" + Shown(tok) + "'";
      return false;
    case K::SetValue:
      // The spelling picks the type: 3000000000 has no point or exponent, so it is held to the int
      // range and refused instead of becoming a float. "nan" and "inf" count as floats and fail in
      // ParseDouble.
      return (LooksFloat(tok) ? ParseDouble(tok, d0) : ParseWhole(tok, INT_MIN, INT_MAX, n)) ||
             refuse("value");
    case K::Operation:
    case K::Field:
    case K::SetField:
      return CheckAddress(tok, a.kind, error);
    case K::Target: {
      // A [OBJECT.]Class.field address of a known class must name a field of it.
      auto addr = SplitAddress(Unquote(tok));
      // Text that is no address, or whose class is unknown, passes, since it may be an object name
      // with a dot in it.
      const ClassInfo* info = addr ? Registry::instance().find(addr->cls) : nullptr;
      if (info && !info->fields.count(addr->member)) {
        error = "unknown field " + addr->cls + "." + Shown(addr->member);
        return false;
      }
      return true;
    }
  }
  // Each ArgKind returns inside the switch; a new kind without a case would be accepted unchecked
  // here.
  return true;
}

}  // namespace

std::string RangeText(const StepArg& a) {
  // Words given in the row win over lo and hi, as for expect setting, where the limits would print
  // as plus and minus FLT_MAX.
  if (a.range) return a.range;
  switch (a.kind) {
    case K::Number:
    case K::Whole:
      return Number(a.lo) + " to " + Number(a.hi) + (a.unit ? std::string(" ") + a.unit : "");
    case K::SetValue:
      return "an int from -2147483648 to 2147483647, or a finite float";
    default:
      return "";
  }
}

const StepDef* FindStep(const Step& s) {
  const StepDef* plain = nullptr;
  for (const StepDef& d : StepTable()) {
    if (s.verb != d.verb) continue;
    if (const char* k = Keyword(d)) {
      // A keyword row wins wherever it stands in the table, because the plain row is returned only
      // after the loop. "expect" with no arguments gets the plain row and then fails on its count.
      if (!s.args.empty() && s.args[0] == k) return &d;
    } else if (!plain) {
      plain = &d;
    }
  }
  return plain;
}

bool CheckStep(const Step& s, std::string& error) {
  const StepDef* d = FindStep(s);
  if (!d) {
    error = "unknown step '" + Shown(s.verb) + "'";
    return false;
  }
  size_t required = 0;
  for (const StepArg& a : d->args) required += a.optional ? 0 : 1;
  const bool text = !d->args.empty() && d->args.back().kind == K::Text;
  const size_t n = s.args.size();
  // Optional arguments come all or none: frame takes 1 or 3 arguments, so DT with X alone is
  // refused. A trailing Text counts as one required argument and takes any number of further
  // tokens, so log needs at least one.
  if (!(n == required || n == d->args.size() || (text && n >= required))) {
    error = "wrong number of arguments for '" + s.verb + "' (" + Usage(*d) + ")";
    return false;
  }
  // Both bounds matter: n is smaller when optional arguments are left out, and larger when Text
  // has several tokens, whose extra ones need no check.
  for (size_t i = 0; i < n && i < d->args.size(); ++i)
    if (!CheckArg(*d, d->args[i], s.args[i], error)) return false;
  return true;
}

std::string StepHelp() {
  std::string out =
      "Scenario steps (--script FILE), one a line; blank lines and lines starting with # are\n"
      "skipped. Values: numbers, true/false, \"quoted strings\", null, (x,y) and (x,y,z).\n"
      "Every number is finite and zero or 1.2e-38 to 3.4e38 in size. A failed expect (or\n"
      "walk-to, tap) exits 1 naming the line; a malformed line, an unknown object, class,\n"
      "field or operation exits 2.\n";
  for (const StepDef& d : StepTable()) {
    std::string text = d.help;
    for (const StepArg& a : d.args) {
      const std::string r = RangeText(a);
      // While text still equals the help line no range has been added, so the first range follows
      // ". " and later ones "; ".
      if (!r.empty()) text += std::string(text == d.help ? ". " : "; ") + a.name + ": " + r;
    }
    out += "  " + Usage(d) + "\n" + Wrapped(text, "      ", 92);
  }
  return out;
}

}  // namespace lh::app
