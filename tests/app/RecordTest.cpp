// Record and replay on the real house: a run fed through Input as the window feeds it (mouse
// on the joystick and the look field, a held key, the mouse resting between presses, uneven
// frame times) is recorded, then replayed on a fresh engine and settings file; the replay must
// reach the recorded end state, and a recording missing frames must not.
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
    auto e = MakeEngine(dir / ("replay" + std::to_string(replays++) + ".cfg"));
    e->LoadScene(0);
    auto sc = app::Scenario::Parse(text, message);
    if (!sc) return 2;
    const int rc = sc->Run(*e, 1.f / 60.f, message);
    if (end) *end = e->scene()->FindWithTag("Player")->transform.position();
    return rc;
  }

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

}  // namespace
}  // namespace lh
