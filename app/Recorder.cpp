/*
 * Writes a window run to a text file while it happens, one scenario step a line. The calls go
 * Open, Begin, then BeforeFrame and AfterFrame around each frame, and last Finish. Pointer and key
 * events reach the listener callbacks and are written at once, so those that arrive before a frame
 * stand ahead of its line; mouse motion only raises a flag, and BeforeFrame adds the position to
 * the frame line. Finish turns the end state into expect steps, which makes the replay check
 * itself.
 */
#include "app/Recorder.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/EventSystem.hpp"

namespace lh::app {

namespace {

// Classes whose flags and counters (int and bool fields) make up the end state a replay must
// reach, and the float fields that count something as well.
constexpr const char* kEndStateClasses[] = {"DaysManager", "Interact", "Locks"};
// Other float fields are left out of the end state. The match is on the field name alone,
// whichever of the classes above holds it.
constexpr const char* kCountingFloats[] = {"DaysCounter"};

// A float setting must be written with '.' or an exponent, or the step stores an int.
std::string FloatSetting(float v) {
  // For example 3 becomes "3.0", while 1e+10 already has its 'e'. The caller must pass a finite
  // value, since "inf" would turn into "inf.0".
  std::string s = Exact(v);
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s;
}

// Tokenize flips its quote state at each '"' and has no escape for one, so such a name would break
// the line it is written on.
bool Quotable(const std::string& name) { return name.find('"') == std::string::npos; }

}  // namespace

std::string Exact(float v) {
  char buf[32];
  // Nine significant digits tell any two floats apart: 0.1f is written as 0.100000001 and reads
  // back as the same float.
  std::snprintf(buf, sizeof buf, "%.9g", double(v));
  return buf;
}

Recorder::Recorder(Engine& engine) : engine_(engine) {}

Recorder::~Recorder() {
  // Input keeps a plain pointer to this object, so a run that ends without Finish must still clear
  // it here. The engine therefore has to outlive the recorder.
  if (listening_) engine_.service<Input>().setListener(nullptr);
  if (file_) std::fclose(file_);
}

bool Recorder::Open(const std::string& path, std::string& error) {
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    error = "cannot write the recording '" + path + "'";
    return false;
  }
  path_ = path;
  return true;
}

// Write errors are not reported here: the stream remembers them and Finish asks once with ferror.
void Recorder::Line(const std::string& text) {
  if (!file_) return;
  std::fputs(text.c_str(), file_);
  std::fputc('\n', file_);
}

void Recorder::Begin(int scene, uint64_t seed) {
  Line("# lockhouse: a recorded window run (seed " + std::to_string(seed) + ")");
  Line("# replay: lockhouse --headless --seed " + std::to_string(seed) +
       " --settings NEW_FILE --script THIS_FILE");
  // The store cannot list its keys, so take them from its file; the values from the store.
  Settings& st = engine_.settings();
  // The set drops repeated keys and sorts them, so the same settings give the same header.
  std::set<std::string> keys;
  if (!st.path().empty()) {
    std::ifstream in(st.path());
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string kind, key;
      if (words >> kind >> key && (kind == "i" || kind == "f") && st.HasKey(key)) keys.insert(key);
    }
  }
  for (const std::string& key : keys) {
    if (st.SlotOf(key) == Settings::Slot::Float) {
      const float v = st.GetFloat(key);
      if (std::isfinite(v))
        Line("setting " + key + " " + FloatSetting(v));
      else
        Line("# setting " + key + " holds a float that is not finite: not restored");
    } else {
      Line("setting " + key + " " + std::to_string(st.GetInt(key)));
    }
  }
  NoteScreen();
  Line("load " + std::to_string(scene));
  // Listening starts after the load line is written, so no input step can come before the load.
  engine_.service<Input>().setListener(this);
  listening_ = true;
}

void Recorder::NoteScreen() {
  const Vec2 now = engine_.service<Input>().screenSize();
  const float dpi = engine_.service<EventSystem>().screenDpi();
  // dpi_ starts at -1, which is neither a real density nor the 0 of an unknown one, so the first
  // call writes a step.
  if (now == screen_ && dpi == dpi_) return;
  screen_ = now;
  dpi_ = dpi;
  Line("screen " + std::to_string(std::lround(now.x)) + " " + std::to_string(std::lround(now.y)) +
       " " + Exact(dpi));
}

void Recorder::OnPointer(PointerInput::Kind kind, int id, Vec2 pos) {
  NoteScreen();  // a resize comes in before the touches that follow it
  const char* verb = kind == PointerInput::Down   ? "down"
                     : kind == PointerInput::Move ? "drag"
                                                  : "up";
  Line(std::string("pointer ") + verb + " " + Exact(pos.x) + " " + Exact(pos.y) + " " +
       std::to_string(id));
}

// The position is dropped on purpose: several moves before a frame fold into one flag, and
// BeforeFrame asks Input where the mouse ended up.
void Recorder::OnMouse(Vec2) { mouseMoved_ = true; }

void Recorder::OnKey(const std::string& name, bool down) {
  // The step reads '_' as a space (for unquoted names); a name with a quote cannot be written.
  if (!Quotable(name) || name.find('_') != std::string::npos) {
    Line("# key '" + name + "' " + (down ? "down" : "up") + " cannot be replayed");
    return;
  }
  Line("key \"" + name + "\" " + (down ? "down" : "up"));
}

void Recorder::BeforeFrame(float dt) {
  Input& in = engine_.service<Input>();
  // Catches a resize in a frame that had no touches to report it.
  NoteScreen();
  std::string line = "frame " + Exact(dt);
  if (mouseMoved_) line += " " + Exact(in.mousePosition().x) + " " + Exact(in.mousePosition().y);
  mouseMoved_ = false;
  Line(line);
  ++frames_;
}

void Recorder::AfterFrame() {
  if (engine_.quitRequested()) quitInFrame_ = true;
}

bool Recorder::Finish(std::string& error) {
  if (listening_) engine_.service<Input>().setListener(nullptr);
  listening_ = false;
  if (!file_) {
    error = "no recording open";
    return false;
  }
  // Scenario::Run fails a step that comes after the quit as not reached, so in that case the
  // checks are written as comments.
  const std::string lead = quitInFrame_ ? "# (the game quit: not checked) expect " : "expect ";
  Line("# the state the run ended in, after " + std::to_string(frames_) + " frames");
  if (Scene* scene = engine_.scene()) {
    Line(lead + "scene " + std::to_string(scene->index()));
    if (Object* player = scene->FindWithTag("Player"); player && Quotable(player->name)) {
      const Vec3 p = player->transform.position();
      Line(lead + "\"" + player->name + "\".Transform.position == (" + Exact(p.x) + "," +
           Exact(p.y) + "," + Exact(p.z) + ")");
    }
    for (const char* cls : kEndStateClasses) {
      Component* c = scene->FindComponentByClass(cls);
      const ClassInfo* info = Registry::instance().find(cls);
      if (!c || !info) continue;
      for (const std::string& field : info->fieldOrder) {
        // Walking fieldOrder keeps the lines in a fixed order. Each name in it must be a key of
        // fields, or at() throws.
        const FieldValue v = info->fields.at(field).get(*c);
        if (auto* b = std::get_if<bool>(&v))
          Line(lead + cls + "." + field + " == " + (*b ? "true" : "false"));
        else if (auto* i = std::get_if<int>(&v))
          Line(lead + cls + "." + field + " == " + std::to_string(*i));
        else if (auto* f = std::get_if<float>(&v);
                 f && std::isfinite(*f) &&
                 std::find(std::begin(kCountingFloats), std::end(kCountingFloats), field) !=
                     std::end(kCountingFloats))
          Line(lead + cls + "." + field + " == " + Exact(*f));
      }
    }
  }
  // ferror has to be read before fclose, which ends the stream's life. fclose can fail by itself
  // when it flushes the last buffered text, so both results count. Clearing file_ keeps the
  // destructor from closing it again.
  const bool ok = std::ferror(file_) == 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!ok || !closed) {
    error = "cannot write the recording '" + path_ + "'";
    return false;
  }
  return true;
}

}  // namespace lh::app
