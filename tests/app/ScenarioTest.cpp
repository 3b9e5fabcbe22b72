// The scenario runner and the command line on a small engine: a table of scripts that must
// pass, fail (1) or be refused (2) with a line naming the problem, and one of command lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Options.hpp"
#include "app/Scenario.hpp"
#include "app/ScenarioSteps.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Registry.hpp"
#include "engine/input/Input.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/UiBuilder.hpp"

namespace lh {

class ScriptProbe : public Component {
 public:
  int count = 0;
  float speed = 0.f;
  Vec3 aim{0.f};
  float lastDt = 0.f;  // the frame time and the mouse as the last frame saw them
  Vec2 mouse{0.f};
  std::string label;
  void Update() override {
    lastDt = time().unscaledDeltaTime;
    mouse = engine().service<Input>().mousePosition();
  }
  void Quit() { engine().Quit(); }
  void Bump() { ++count; }
  // Loads and keeps using itself afterwards: freed at once, this would be a use after free.
  void Load() {
    engine().LoadScene(1);
    ++count;
  }
  Routine LoadFirst() {
    engine().LoadScene(1);
    ++count;
    co_await Wait(1.f);
    ++count;
  }
};

LH_REGISTER_CLASS(ScriptProbe) {
  r.field("count", &ScriptProbe::count);
  r.field("speed", &ScriptProbe::speed);
  r.field("aim", &ScriptProbe::aim);
  r.field("lastDt", &ScriptProbe::lastDt);
  r.field("mouse", &ScriptProbe::mouse);
  r.field("label", &ScriptProbe::label);
  r.op("Quit", &ScriptProbe::Quit);
  r.op("Bump", &ScriptProbe::Bump);
  r.op("Load", &ScriptProbe::Load);
  r.routine("LoadFirst", &ScriptProbe::LoadFirst);
}

namespace {

// A fresh engine per script (a quit cannot be taken back), with scene 0 "Start" holding
// the probe and scene 1 "Next".
class ScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void Fresh() {
    engine = std::make_unique<Engine>(1);
    engine->setSettings(std::make_unique<Settings>(""));
    engine->AddScene(0, "Start", [](Scene& s) {
      s.Create("Probe").AddComponent<ScriptProbe>();
      // Two objects of one name, the first hidden (as the preset groups repeat their items).
      Object& hidden = s.Create("Twin");
      hidden.transform.localPosition = Vec3(1.f, 0.f, 0.f);
      hidden.SetActive(false);
      s.Create("Twin").transform.localPosition = Vec3(2.f, 0.f, 0.f);
      s.Create("OnlyHidden").SetActive(false);
      Controls(s);
    });
    engine->AddScene(1, "Next", [](Scene& s) { s.Create("NextMarker"); });
    engine->AddScene(2, "Broken", [](Scene& s) {
      s.Create("Half");
      throw std::runtime_error("no leaf");
    });
    engine->LoadScene(0);
  }
  // Buttons that bump the probe: one a finger reaches, and one each for the ways a finger
  // misses (on the 1280x720 headless screen, canvas units 1.5 per pixel).
  static void Controls(Scene& s) {
    Object& probe = *s.Find("Probe");
    Canvas& canvas = ui::MakeCanvas(s, "Canvas");
    Object& root = canvas.object();
    auto button = [&](const char* name, Vec2 at) -> Button& {
      Button& b = ui::MakeButton(root, name, ui::Place::Centre(at, {200, 100}), name);
      b.onClick.AddCall(probe, "ScriptProbe", "Bump");
      return b;
    };
    button("Go", {-600, 300});
    button("Under", {0, 0});
    ui::MakeButton(root, "Cover", ui::Place::Centre({20, 0}, {200, 100}), "");
    button("Hidden", {300, 0}).object().SetActive(false);
    button("Far", {1200, 0});
    button("Greyed", {-300, 0}).interactable = false;
    ui::MakeImage(root, "Plain", ui::Place::Centre({0, -300}, {200, 100}), Vec4(1.f));
    ui::MakeDropdown(root, "Choice", ui::Place::Centre({600, 300}, {300, 80}), {"a", "b", "c"}, 0);
  }
  // Parses and runs text; returns the exit status and sets message.
  int Play(const std::string& text, std::string& message) {
    message.clear();
    auto sc = app::Scenario::Parse(text, message);
    if (!sc) return 2;
    return sc->Run(*engine, 1.f / 60.f, message);
  }
  std::unique_ptr<Engine> engine;
};

TEST_F(ScenarioTest, ScriptsAreRunRefusedOrFailedNamingTheLine) {
  struct Case {
    const char* script;
    int status;
    const char* message;  // a part of the one line; "" for a pass
  };
  const Case cases[] = {
      // The screen size for the UI and the camera: whole pixels only.
      {"screen 960 432\nscreen 16384 1\n", 0, ""},
      {"screen 960\n", 2, "line 1: wrong number of arguments for 'screen'"},
      {"screen 960.5 432\n", 2, "line 1: bad screen size '960.5' (1 to 16384 pixels)"},
      {"screen 960 0\n", 2, "line 1: bad screen size '0'"},
      {"screen 960 432 96.5\nscreen 960 432 0\n", 0, ""},
      {"screen 960 432 -1\n", 2, "line 1: bad screen DPI '-1' (0 to 10000)"},
      {"set ScriptProbe.count 7\nexpect ScriptProbe.count == 7\n", 0, ""},
      // Int fields take whole numbers that fit; the rest is refused, nothing stored.
      {"set ScriptProbe.count 2147483648\n", 2, "line 1: value 2147483648 does not fit"},
      {"set ScriptProbe.count 99999999999\n", 2, "does not fit ScriptProbe.count"},
      {"set ScriptProbe.count 1e10\n", 2, "does not fit"},
      {"set ScriptProbe.count -3e9\n", 2, "does not fit"},
      {"set ScriptProbe.count -2147483648\nexpect ScriptProbe.count == -2147483648\n", 0, ""},
      // Nothing rounded on the way: a number an int cannot hold as written is refused.
      {"set ScriptProbe.count -2147483649\n", 2, "line 1: value -2147483649 does not fit"},
      {"set ScriptProbe.count 123456789.0\n", 2, "value 123456789.0 does not fit"},
      {"set ScriptProbe.count 1.5\n", 2, "value 1.5 does not fit"},
      {"set ScriptProbe.count 16777217\nexpect ScriptProbe.count == 16777217\n", 0, ""},
      // One rule for every number: vectors refuse nan and inf as scalars do, and a value
      // too small for a float is refused by every step alike.
      {"set ScriptProbe.aim (nan,0,0)\n", 2, "line 1: bad value '(nan,0,0)'"},
      {"set ScriptProbe.aim (1,inf,0)\n", 2, "bad value"},
      {"set ScriptProbe.speed 1e-40\n", 2, "bad value '1e-40'"},
      {"setting sens 1e-40\n", 2, "bad setting value '1e-40'"},
      {"place Probe 1e-40 0 0\n", 2, "bad number '1e-40'"},
      {"set ScriptProbe.aim (1,2,3)\nexpect ScriptProbe.aim == (1,2,3)\n", 0, ""},
      // Documented ranges.
      {"wait -5\n", 2, "line 1: bad wait '-5' (0 to 600 seconds)"},
      {"wait 1e300\n", 2, "bad wait"},
      {"wait 1e12\n", 2, "bad wait"},
      {"wait 601\n", 2, "bad wait"},
      {"frames 1000001\n", 2, "bad frame count"},
      {"frames -1\n", 2, "bad frame count"},
      {"pointer down 10 10 1.5\n", 2, "bad pointer id '1.5'"},
      {"pointer down 10 10 100\n", 2, "bad pointer id"},
      {"pointer down nan 10\n", 2, "bad number 'nan'"},
      {"place Probe 0 0 1e6\n", 2, "bad number '1e6' (-100000 to 100000)"},
      {"setting Difficulty 2147483648\n", 2, "bad setting value"},
      // One frame of its own time, the mouse resting where it says (recorded runs).
      {"frame 0.25\nexpect ScriptProbe.lastDt == 0.25\nframe 0.0001 640 -3.5\n"
       "expect ScriptProbe.lastDt == 0.0001\nexpect ScriptProbe.mouse == (640,-3.5)\n",
       0, ""},
      {"frame 0.0000999\n", 2, "line 1: bad frame time '0.0000999' (0.0001 to 1 seconds)"},
      {"frame 1.5\n", 2, "bad frame time"},
      {"frame nan\n", 2, "bad frame time"},
      {"frame -0.01\n", 2, "bad frame time"},
      {"frame 0.01 5\n", 2, "wrong number of arguments for 'frame' (frame DT [X Y])"},
      {"frame 0.01 5 2e5\n", 2, "bad number '2e5' (-100000 to 100000)"},
      {"frame\n", 2, "wrong number of arguments for 'frame'"},
      {"press ScriptProbe.Quit\nframe 0.5\n", 1, "line 2: not reached"},
      {"load \"\"\n", 2, "unknown scene ''"},
      {"load 4294967297\n", 2, "unknown scene '4294967297'"},
      {"load \" 1\"\n", 2, "unknown scene ' 1'"},
      {"load Next\nexpect active NextMarker\nexpect scene Next\nexpect scene 1\n", 0, ""},
      // A scene whose builder fails is not played on: the run stops at the load.
      {"load Broken\nframes 2\n", 1, "line 1: scene 'Broken' did not load: no leaf"},
      {"expect scene Next\n", 1, "line 1: expect failed: scene is 0 \"Start\""},
      {"expect scene Nowhere\n", 2, "unknown scene 'Nowhere'"},
      // expect setting reads the slot the key holds, however the number is written.
      {"setting sens 0.75\nexpect setting sens == 0\n", 1,
       "line 2: expect failed: setting sens is 0.75"},
      {"setting Difficulty 2\nexpect setting Difficulty == 2.0\n", 0, ""},
      {"expect setting Never == 0.0\n", 0, ""},
      // Ints compare as ints, past what a float holds exactly.
      {"setting k 16777217\nexpect setting k == 16777217\nexpect setting k > 16777216\n", 0, ""},
      {"setting k 16777217\nexpect setting k == 16777216\n", 1,
       "line 2: expect failed: setting k is 16777217"},
      {"setting k 2147483647\nexpect setting k != 2147483646\n", 0, ""},
      // Messages that say what is wrong.
      {"expect active ScriptProbe.nosuch\n", 2, "line 1: unknown field ScriptProbe.nosuch"},
      // Transform is read-only to set: place moves an object.
      {"set Probe.Transform.x 5\n", 2, "line 1: field Transform.x cannot be set (use place)"},
      {"fly\x01\x1b[2J away\n", 2, "unknown step 'fly\\x01\\x1B[2J'"},
      {"\xEF\xBB\xBFwait 0.1\r\nexpect ScriptProbe.count == 0\r\n", 0, ""},
      // After the game quits, steps not reached fail naming their line.
      {"press ScriptProbe.Quit\nexpect ScriptProbe.count == 99\n", 1,
       "line 2: not reached: the game quit during line 1"},
      {"wait 0.1\npress ScriptProbe.Quit\n", 0, ""},
      // Loads asked by scene code wait until none of it runs (ASan checks the rest).
      {"press ScriptProbe.Load\nexpect active NextMarker\n", 0, ""},
      {"press ScriptProbe.LoadFirst\nexpect active NextMarker\n", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Fresh();
    std::string message;
    EXPECT_EQ(Play(c.script, message), c.status) << message;
    if (*c.message)
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    else
      EXPECT_EQ(message, "");
  }
}

TEST_F(ScenarioTest, TapTouchesAControlLikeAFingerOrSaysWhatTookTheTouch) {
  struct Case {
    const char* script;
    int status;
    const char* message;
  } cases[] = {
      {"tap Go\nexpect ScriptProbe.count == 1\ntap \"Go\"\nexpect ScriptProbe.count == 2\n", 0, ""},
      // The list opens over everything; its items are controls of their own.
      {"tap Choice\ntap \"Item 2\"\nexpect Choice.Dropdown.value == 2\n", 0, ""},
      // A finger already holding the screen stays down; the tap uses another one.
      {"pointer down 5 5 0\ntap Go\nexpect ScriptProbe.count == 1\n", 0, ""},
      {"tap Under\n", 1, "line 1: tap 'Under': covered by 'Cover'"},
      {"tap Hidden\n", 1, "line 1: tap 'Hidden': inactive ('Hidden' is switched off)"},
      {"tap Far\n", 1, "tap 'Far': off screen: its centre (1440, 360) is outside the 1280x720"},
      {"tap Greyed\n", 1, "tap 'Greyed': not interactable"},
      {"tap Plain\n", 1, "tap 'Plain': not a control"},
      {"tap Probe\n", 1, "tap 'Probe': not on a canvas"},
      {"tap \"Item 2\"\n", 2, "unknown object 'Item 2'"},
      {"tap\n", 2, "wrong number of arguments for 'tap'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Fresh();
    std::string message;
    EXPECT_EQ(Play(c.script, message), c.status) << message;
    if (*c.message) {
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    // A tap that failed touched nothing.
    if (c.status != 0) {
      EXPECT_EQ(Play("expect ScriptProbe.count == 0\n", message), 0) << message;
    }
  }
}

// Names, keys and strings from the script or the scene reach the terminal quoted and cut:
// no control bytes, no line of megabytes, nothing cut short by a NUL.
TEST_F(ScenarioTest, ErrorsQuoteAndCutWhatTheyEcho) {
  const std::string wild = std::string("o\x1b[2J\x07") + '\0' + "k";
  const std::string huge(200000, 'n');
  struct Case {
    std::string script;
    int status;
    const char* shows;  // a part of the message
  } cases[] = {
      {"place \"" + wild + "\" 0 0 0\n", 2, "unknown object 'o\\x1B[2J\\x07\\x00k'"},
      {"place " + huge + " 0 0 0\n", 2, "unknown object 'nnn"},
      {"expect " + huge + ".ScriptProbe.count == 0\n", 2, "unknown object"},
      {"expect Probe.ScriptProbe.count == \"" + huge + "\"\n", 2, "cannot compare"},
      {"expect Twin.ScriptProbe.count == 0\n", 2, "object 'Twin' has no ScriptProbe"},
      {"expect active \"" + wild + "\"\n", 2, "unknown object 'o\\x1B"},
      {"expect active " + huge + "\n", 2, "unknown object"},
      {"expect setting " + huge + " == 1\n", 1, "expect failed: setting nnn"},
      {"expect setting \"" + wild + "\" == 1\n", 1, "expect failed: setting"},
      {"set ScriptProbe.label \"" + wild + huge + "\"\nexpect ScriptProbe.label == \"x\"\n", 1,
       "expect failed: ScriptProbe.label is \"o\\x1B[2J\\x07\\x00k"},
      {"set ScriptProbe.label \"" + wild + "\"\nexpect ScriptProbe.label > 1\n", 2,
       "cannot compare ScriptProbe.label (\"o\\x1B"},
      {"walk-to \"" + wild + "\"\n", 2, "unknown object 'o\\x1B"},
      {"tap " + huge + "\n", 2, "unknown object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(app::Shown(c.script, 60));
    Fresh();
    std::string message;
    EXPECT_EQ(Play(c.script, message), c.status) << message.substr(0, 300);
    EXPECT_NE(message.find(c.shows), std::string::npos) << message.substr(0, 300);
    EXPECT_LT(message.size(), 400u);
    for (unsigned char ch : message) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << int(ch);
  }
}

// The parser takes every step of the table at the bounds its help shows, refuses a number
// past them quoting that range, and the handler takes whatever the parser let through.
TEST_F(ScenarioTest, EveryStepTakesTheRangesItsHelpShowsAndNothingBeyond) {
  std::string help;  // as one line: the help wraps at word ends
  for (char ch : app::StepHelp())
    if (!(ch == ' ' || ch == '\n') || help.empty() || help.back() != ' ')
      help += ch == '\n' ? ' ' : ch;
  auto sample = [](const app::StepArg& a, bool high) -> std::string {
    char buf[40];
    switch (a.kind) {
      case app::ArgKind::Number:
      case app::ArgKind::Whole:
        std::snprintf(buf, sizeof buf, "%.17g", high ? a.hi : a.lo);
        return buf;
      case app::ArgKind::Word: {
        const std::string w = a.words;
        return w.substr(0, w.find('|'));
      }
      case app::ArgKind::Op:
        return "==";
      case app::ArgKind::Key:
        return "left_shift";
      case app::ArgKind::Value:
      case app::ArgKind::SetValue:
        return "1";
      case app::ArgKind::Operation:
        return "ScriptProbe.Bump";
      case app::ArgKind::Field:
      case app::ArgKind::SetField:
        return "ScriptProbe.count";
      default:
        return "Probe";
    }
  };
  for (const app::StepDef& d : app::StepTable()) {
    SCOPED_TRACE(d.verb);
    EXPECT_NE(app::StepHelp().find("\n  " + std::string(d.verb)), std::string::npos);
    auto line = [&](size_t count, bool high, size_t beyond, double past) {
      std::string l = d.verb;
      for (size_t i = 0; i < count; ++i) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.17g", past);
        l += " " + (i == beyond ? std::string(buf) : sample(d.args[i], high));
      }
      return l;
    };
    size_t required = 0;
    for (const app::StepArg& a : d.args) required += a.optional ? 0 : 1;
    std::string message;
    for (size_t count : {required, d.args.size()}) {
      for (bool high : {false, true}) {
        const std::string text = line(count, high, size_t(-1), 0) + "\n";
        EXPECT_TRUE(app::Scenario::Parse(text, message).has_value()) << text << message;
      }
      // Run at the low bounds: a handler never fails to read what the parser accepted.
      Fresh();
      Play(line(count, false, size_t(-1), 0) + "\n", message);
      EXPECT_EQ(message.find("bad value:"), std::string::npos) << message;
    }
    if (d.args.empty() || d.args.back().kind != app::ArgKind::Text) {
      const std::string text = line(d.args.size(), false, size_t(-1), 0) + " 1\n";
      EXPECT_FALSE(app::Scenario::Parse(text, message).has_value()) << text;
    }
    for (size_t i = 0; i < d.args.size(); ++i) {
      const app::StepArg& a = d.args[i];
      if (a.kind != app::ArgKind::Number && a.kind != app::ArgKind::Whole) continue;
      const std::string range = "(" + app::RangeText(a) + ")";
      EXPECT_NE(help.find(std::string(a.name) + ": " + app::RangeText(a)), std::string::npos)
          << range;
      for (double past :
           {a.hi + std::max(1.0, std::abs(a.hi)), a.lo - std::max(1.0, std::abs(a.lo))}) {
        const std::string text = line(d.args.size(), false, i, past) + "\n";
        EXPECT_FALSE(app::Scenario::Parse(text, message).has_value()) << text;
        EXPECT_NE(message.find(range), std::string::npos) << text << message;
      }
    }
  }
}

TEST_F(ScenarioTest, ANameMeansTheActiveObjectFirstThenAHiddenOne) {
  std::string msg;
  EXPECT_EQ(Play("expect Twin.Transform.x == 2\nexpect active Twin\n", msg), 0) << msg;
  EXPECT_EQ(Play("expect inactive OnlyHidden\nplace OnlyHidden 5 0 0\n"
                 "expect OnlyHidden.Transform.x == 5\n",
                 msg),
            0)
      << msg;
}

TEST_F(ScenarioTest, RefusedValuesLeaveWhatIsStored) {
  std::string message;
  ASSERT_EQ(Play("set ScriptProbe.count 5\nsetting Difficulty 3\n", message), 0) << message;
  EXPECT_EQ(Play("set ScriptProbe.count 2147483648\n", message), 2);
  EXPECT_EQ(Play("setting Difficulty 1e99\n", message), 2);
  EXPECT_EQ(Play("set ScriptProbe.count -2147483649\n", message), 2);
  EXPECT_EQ(Play("set ScriptProbe.count 123456789.0\n", message), 2);
  EXPECT_EQ(Play("expect ScriptProbe.count == 5\nexpect setting Difficulty == 3\n", message), 0)
      << message;
}

TEST(ScenarioFileTest, OnlyRegularFilesOfASaneSize) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("lh-scenario-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // Past the bound (sparse, so the test writes nothing of it), and one line past its own.
  const fs::path big = dir / "big.lhs";
  std::ofstream(big) << "wait 0.1\n";
  fs::resize_file(big, uintmax_t(app::kMaxScriptBytes) + 1);
  const fs::path longLine = dir / "long-line.lhs";
  std::ofstream(longLine) << "wait 0.1\nlog " << std::string(size_t(app::kMaxLineBytes), 'x');
  const fs::path ok = dir / "ok.lhs";
  std::ofstream(ok) << "wait 0.1\n";
  struct Case {
    std::string path;
    const char* error;
  } cases[] = {
      {dir.string(), "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {(dir / "missing.lhs").string(), "cannot read scenario file"},
      {big.string(), "larger than 256 MiB"},
      {longLine.string(), "line 2: longer than 4 MiB"},
      {ok.string(), ""},
  };
  for (const Case& c : cases) {
    std::string error;
    const bool loaded = app::Scenario::Load(c.path, error).has_value();
    EXPECT_EQ(loaded, !*c.error) << c.path;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.path << ": " << error;
  }
  fs::remove_all(dir);
}

// A long recorded play (here 6 MiB, about half an hour of frames) loads and replays to its
// last step; a file changed after it was loaded is refused before its first step.
TEST_F(ScenarioTest, ALongScriptFileRunsToItsEndAndAChangedOneIsRefused) {
  namespace fs = std::filesystem;
  const fs::path path =
      fs::temp_directory_path() / ("lh-long-" + std::to_string(::getpid()) + ".lhs");
  long frames = 0;
  {
    std::ofstream out(path, std::ios::binary);
    for (long bytes = 0; bytes < (6L << 20); ++frames) {
      const std::string line = frames % 2 ? "frame 0.0166666675\n" : "frame 0.0125 640 360\n";
      out << line;
      bytes += long(line.size());
    }
    out << "frame 0.02 17 23\nexpect ScriptProbe.mouse == (17,23)\n";
    ++frames;
  }
  std::string message;
  auto sc = app::Scenario::Load(path.string(), message);
  ASSERT_TRUE(sc) << message;
  EXPECT_EQ(sc->stepCount(), frames + 1);
  const uint64_t before = engine->time().frameCount;
  EXPECT_EQ(sc->Run(*engine, 1.f / 60.f, message), 0) << message;
  EXPECT_EQ(engine->time().frameCount - before, uint64_t(frames));

  std::ofstream(path, std::ios::app) << "wait 1\n";
  EXPECT_EQ(sc->Run(*engine, 1.f / 60.f, message), 2);
  EXPECT_NE(message.find("changed"), std::string::npos) << message;
  EXPECT_EQ(engine->time().frameCount - before, uint64_t(frames));
  fs::remove(path);
}

TEST(OptionsTest, OutOfRangeOrMalformedOptionsAreRefusedWithOneLine) {
  struct Case {
    std::vector<std::string> args;
    const char* error;  // "" when accepted
  } cases[] = {
      {{"--headless", "--seconds", "1e20"}, "bad value for --seconds (0 to 86400): 1e20"},
      {{"--headless", "--seconds", "nan"}, "bad value for --seconds"},
      {{"--headless", "--seconds", "-1"}, "bad value for --seconds"},
      {{"--headless", "--fixed-dt", "1e-30"}, "bad value for --fixed-dt (0.0001 to 1)"},
      {{"--headless", "--fixed-dt", "0.0000001"}, "bad value for --fixed-dt"},
      {{"--headless", "--fixed-dt", "inf"}, "bad value for --fixed-dt"},
      {{"--headless", "--frames", "10000001"}, "bad value for --frames"},
      {{"--headless", "--seconds", "86400", "--fixed-dt", "0.001"}, "is more than 10000000 frames"},
      {{"--headless", "--seed", "-1"}, "bad value for --seed"},
      {{"--scene"}, "option --scene needs a value"},
      {{std::string("--fl\x01y")}, "unknown option: --fl\\x01y"},
      {{"--headless", "--record", "run.lhs"},
       "--record records a window run; it does not go with --headless"},
      {{"--record", "run.lhs", "--script", "a.lhs"}, "does not go with --script"},
      {{"--record", ""}, "option --record needs a file name"},
      {{"--record", "run.lhs", "--scene", "2"}, ""},
      {{"--headless", "--seconds", "86400"}, ""},
      {{"--headless", "--fixed-dt", "0.0001", "--frames", "10000000"}, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> storage = c.args;
    storage.insert(storage.begin(), "lockhouse");
    std::vector<char*> argv;
    for (auto& s : storage) argv.push_back(s.data());
    std::string error;
    const bool ok = app::ParseOptions(int(argv.size()), argv.data(), error).has_value();
    EXPECT_EQ(ok, !*c.error) << storage.back() << ": " << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST(OptionsTest, ScenesByDigitsOrExactName) {
  Engine engine;
  engine.AddScene(0, "Menu", [](Scene&) {});
  engine.AddScene(2, "House", [](Scene&) {});
  struct Case {
    const char* text;
    int index;
  } cases[] = {{"2", 2},   {"0", 0},   {"House", 2},       {"", -1},  {" 2", -1},    {"2 ", -1},
               {"+2", -1}, {"-0", -1}, {"4294967298", -1}, {"1", -1}, {"house", -1}, {"02", 2}};
  for (const Case& c : cases) EXPECT_EQ(app::ResolveScene(c.text, engine), c.index) << c.text;
}

}  // namespace
}  // namespace lh
