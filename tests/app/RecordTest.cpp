// Record and replay on the real house: a run fed through Input as the window feeds it (mouse
// on the joystick and the look field, a held key, the mouse resting between presses, uneven
// frame times) is recorded, then replayed on a fresh engine and settings file; the replay must
// reach the recorded end state, and a recording missing frames must not. Runs in windows of
// other sizes (and a resized one) replay their taps where they landed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/Recorder.hpp"
#include "app/Scenario.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/settings/Settings.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/scenes/SceneList.hpp"

namespace lh {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kSeed = 11;
constexpr int kHouse = 2;

std::unique_ptr<Engine> MakeEngine(const fs::path& settings) {
  auto e = std::make_unique<Engine>(kSeed);
  e->setSettings(std::make_unique<Settings>(settings.string()));
  game::RegisterScenes(*e);
  return e;
}

Vec2 CentreOf(Engine& e, const char* name) {
  Object* o = e.scene()->FindAny(name);
  EXPECT_NE(o, nullptr) << name;
  auto* rt = o ? o->GetComponent<RectTransform>() : nullptr;
  return rt ? rt->screenRect().center() : Vec2(0.f);
}

class RecordReplay : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("lh-record-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    recording = dir / "run.lhs";
  }
  void TearDown() override { fs::remove_all(dir); }

  // The recorded run, in main's order for `--record FILE --scene 2`; returns the end position.
  Vec3 Record() {
    // Practice and no ghost, written before the run: the recording must carry them over.
    std::ofstream(dir / "played.cfg") << "i Difficulty 4\ni Nos 0\nf sens 1.25\n";
    auto e = MakeEngine(dir / "played.cfg");
    app::Recorder rec(*e);
    std::string error;
    EXPECT_TRUE(rec.Open(recording.string(), error)) << error;
    e->LoadScene(0);
    rec.Begin(kHouse, kSeed);
    e->LoadScene(kHouse);
    Input& in = e->service<Input>();
    start = e->scene()->FindWithTag("Player")->transform.position();
    const Vec2 stick = CentreOf(*e, "Joystick");
    const Vec2 look(in.screenSize().x * 0.75f, in.screenSize().y * 0.5f);
    long n = 0;
    auto frame = [&] {
      // Uneven frame times, as a real window gives them.
      const float dt = (n % 3 == 0) ? 1.f / 60.f : (n % 3 == 1) ? 0.0187f : 0.0141f;
      ++n;
      rec.BeforeFrame(dt);
      e->Frame(dt);
      rec.AfterFrame();
    };
    // The opening camera holds the controls for its first 8.6 s; the mouse wanders meanwhile.
    for (int i = 0; i < 700; ++i) {
      if (i % 40 == 0) in.SetMouse({100.f + float(i), 300.f});
      frame();
    }
    // Walk ahead on the joystick, running for a while with the shift key.
    in.PointerDown(-1, stick);
    for (int i = 1; i <= 100; ++i) {
      in.PointerMove(-1, stick + Vec2(0.f, std::min(float(i) * 4.f, 120.f)));
      if (i == 40) in.SetKey("left shift", true);
      if (i == 80) in.SetKey("left shift", false);
      frame();
    }
    in.PointerUp(-1, stick + Vec2(0.f, 120.f));
    frame();
    afterFirstWalk = e->scene()->FindWithTag("Player")->transform.position();
    // Turn with a drag across the look field, then walk on.
    in.PointerDown(-1, look);
    for (int i = 1; i <= 30; ++i) {
      in.PointerMove(-1, look - Vec2(float(i) * 10.f, 0.f));
      frame();
    }
    in.PointerUp(-1, look - Vec2(300.f, 0.f));
    in.SetMouse(look - Vec2(300.f, 0.f));
    frame();
    in.PointerDown(-1, stick);
    for (int i = 1; i <= 60; ++i) {
      in.PointerMove(-1, stick + Vec2(0.f, 100.f));
      frame();
    }
    in.PointerUp(-1, stick);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(rec.Finish(error)) << error;
    EXPECT_EQ(rec.frames(), n);
    return e->scene()->FindWithTag("Player")->transform.position();
  }

  // Replays text as `lockhouse --headless --seed 11 --settings NEW --script FILE` does.
  int Replay(const std::string& text, std::string& message, Vec3* end = nullptr) {
    last = MakeEngine(dir / ("replay" + std::to_string(replays++) + ".cfg"));
    Engine* e = last.get();
    e->LoadScene(0);
    auto sc = app::Scenario::Parse(text, message);
    if (!sc) return 2;
    const int rc = sc->Run(*e, 1.f / 60.f, message);
    if (end) *end = e->scene()->FindWithTag("Player")->transform.position();
    return rc;
  }

  std::unique_ptr<Engine> last;  // the engine of the last replay
  fs::path dir, recording;
  Vec3 start{0.f}, afterFirstWalk{0.f};
  int replays = 0;
};

TEST_F(RecordReplay, AReplayEndsWhereTheRunEndedAndAShortenedOneDoesNot) {
  const Vec3 end = Record();
  // The run did go somewhere, so the position check below means something.
  ASSERT_GT(glm::length(afterFirstWalk - start), 1.f) << "the player did not walk";
  ASSERT_GT(glm::length(end - afterFirstWalk), 1.f) << "the player did not walk on";

  std::ifstream in(recording);
  std::stringstream buf;
  buf << in.rdbuf();
  const std::string text = buf.str();
  for (const char* part : {"setting Difficulty 4\n", "setting sens 1.25\n", "load 2\n",
                           "key \"left shift\" down\n", "pointer drag ", "expect scene 2\n",
                           ".Transform.position == (", "expect DaysManager.DaysCounter == "})
    EXPECT_NE(text.find(part), std::string::npos) << part;

  std::string message;
  Vec3 replayed{0.f};
  EXPECT_EQ(Replay(text, message, &replayed), 0) << message;
  EXPECT_EQ(replayed, end);

  // Without 40 frames of the last walk the player ends elsewhere: the replay fails naming
  // the position.
  const size_t lastWalk = text.rfind("\npointer down");
  ASSERT_NE(lastWalk, std::string::npos);
  std::stringstream lines(text.substr(lastWalk + 1));
  std::string line, shortened = text.substr(0, lastWalk + 1);
  int dropped = 0;
  while (std::getline(lines, line)) {
    if (dropped < 40 && line.rfind("frame ", 0) == 0) {
      ++dropped;
      continue;
    }
    shortened += line + "\n";
  }
  EXPECT_EQ(Replay(shortened, message), 1);
  EXPECT_NE(message.find("expect failed: \"Player\".Transform.position"), std::string::npos)
      << message;
}

// Taps on PLAY and START in the menu in a window of another size than the headless 1280x720,
// at the start or after a resize (at 960x432 PLAY's pixels are on QUIT at 1280x720). The
// replay must start the game as the run did, from the recording as written now and as
// written before the screen step.
TEST_F(RecordReplay, TapsReplayWhereTheyLandedForAnyWindowSize) {
  struct Case {
    const char* name;
    Vec2 opened, resized;  // resized (0, 0): never resized
    float dpi;             // as the window reports it (0: unknown)
  } cases[] = {
      {"opened at 960x432", {960.f, 432.f}, {0.f, 0.f}, 0.f},
      {"opened at 1280x720, resized to 960x432", {1280.f, 720.f}, {960.f, 432.f}, 96.f},
      {"opened at 2400x1080 on a phone's screen", {2400.f, 1080.f}, {0.f, 0.f}, 401.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(dir / "played.cfg") << "i Difficulty 1\n";
    auto e = MakeEngine(dir / "played.cfg");
    Input& in = e->service<Input>();
    in.setScreenSize(c.opened);  // as the window does before the first load
    e->service<EventSystem>().setScreenDpi(c.dpi);
    app::Recorder rec(*e);
    std::string error;
    ASSERT_TRUE(rec.Open(recording.string(), error)) << error;
    e->LoadScene(0);
    rec.Begin(0, kSeed);
    e->LoadScene(0);
    auto frame = [&] {
      rec.BeforeFrame(1.f / 60.f);
      e->Frame(1.f / 60.f);
      rec.AfterFrame();
    };
    for (int i = 0; i < 30; ++i) frame();
    if (c.resized != Vec2(0.f)) {
      in.setScreenSize(c.resized);
      frame();
    }
    // PLAY opens the options page; its START begins the game 2 s later.
    for (const char* button : {"PlayButton", "StartButton"}) {
      const Vec2 at = CentreOf(*e, button);
      in.PointerDown(-1, at);
      frame();
      in.PointerUp(-1, at);
      for (int i = 0; i < 30; ++i) frame();
    }
    for (int i = 0; i < 150 && !e->quitRequested(); ++i) frame();
    ASSERT_FALSE(e->quitRequested());
    ASSERT_EQ(e->scene()->index(), 1) << "the tap did not start the game in the recorded run";
    ASSERT_TRUE(rec.Finish(error)) << error;

    std::ifstream file(recording);
    std::stringstream buf;
    buf << file.rdbuf();
    const std::string text = buf.str();
    std::string message;
    EXPECT_EQ(Replay(text, message), 0) << message;
    // The touch floor of the canvases sizes the game's buttons by the DPI.
    EXPECT_EQ(last->service<EventSystem>().screenDpi(), c.dpi);

    // Before the screen step a recording noted a size other than 1280x720 in a comment
    // after the load: such a file replays too.
    if (c.resized == Vec2(0.f)) {
      const std::string step =
          "screen " + std::to_string(int(c.opened.x)) + " " + std::to_string(int(c.opened.y)) + " ";
      std::string old = text;
      const size_t at = old.find(step);
      ASSERT_NE(at, std::string::npos) << text.substr(0, 400);
      old.erase(at, old.find('\n', at) + 1 - at);
      const size_t load = old.find("load 0\n") + 7;
      old.insert(load, "# the window is " + std::to_string(int(c.opened.x)) + "x" +
                           std::to_string(int(c.opened.y)) +
                           " pixels; a replay (1280x720) will not match it\n");
      EXPECT_EQ(Replay(old, message), 0) << message;
    }
  }
}

}  // namespace
}  // namespace lh
