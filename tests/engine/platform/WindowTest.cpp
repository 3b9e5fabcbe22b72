#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <set>
#include <thread>

#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/RunWindowed.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DebugDraw.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Renderer.hpp"
#include "game/scenes/DemoRoom.hpp"
#include "tests/engine/platform/Png.hpp"
#include "tests/engine/platform/Xvfb.hpp"

namespace lh {
namespace {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    // Ensure starts the server on its first call and keeps it in a static, so later tests share it
    // and get the same reason. The text compared below must match the one set in Xvfb.hpp word for
    // word, or a machine without Xvfb would fail instead of skip.
    if (!test::Xvfb::Ensure(why)) {
      if (why == "Xvfb is not installed") GTEST_SKIP() << why;
      FAIL() << why;
    }
  }
  void TearDown() override {
    // GoogleTest runs TearDown even when SetUp skipped or failed, so these calls must work without
    // a display.
    QualitySettings::SetQualityLevel(1);
    DebugDraw::visible = false;
    DebugDraw::Clear();
  }
};

using test::Image;
using test::LoadPng;

TEST_F(WindowTest, DemoRoomRendersToAScreenshot) {
  struct Case {
    int quality;
    int expectDrawnWidth;
  } cases[] = {{1, 960}, {0, 640}, {2, 1280}};
  for (const Case& c : cases) {
    SCOPED_TRACE("quality " + std::to_string(c.quality));
    QualitySettings::SetQualityLevel(c.quality);
    Engine engine;
    engine.AddScene(0, "Demo", [](Scene& s) { game::BuildDemoRoom(s); });
    engine.LoadScene(0);
    // A green debug line across the room, in front of the table.
    DebugDraw::visible = true;
    DebugDraw::Clear();
    const Vec3 from(-1.5f, 1.2f, 1.f), to(1.5f, 1.2f, 1.f);
    DebugDraw::Line(from, to, Vec3(0, 1, 0), 100.f);
    const std::string path =
        ::testing::TempDir() + "demo-room-q" + std::to_string(c.quality) + ".png";
    std::remove(path.c_str());
    WindowOptions opt;
    opt.seconds = 0.5f;
    opt.fixedDt = 1.f / 60.f;
    opt.screenshotPath = path;
    ASSERT_EQ(RunWindowed(engine, opt), 0);
    EXPECT_FALSE(engine.headless);

    const Renderer::Stats& st = engine.service<Renderer>().stats();
    EXPECT_EQ(st.width, c.expectDrawnWidth);
    EXPECT_GE(st.renderersDrawn, 15);
    EXPECT_GE(st.lights, 2);
    EXPECT_GT(st.particles, 0);
    EXPECT_GT(st.uiQuads, 20);  // panel, controls and the glyphs of their labels
    EXPECT_EQ(st.glErrors, 0);
    EXPECT_EQ(st.debugLines, 1);

    const Image img = LoadPng(path);
    ASSERT_EQ(img.w, 1280);
    ASSERT_EQ(img.h, 720);
    std::set<uint32_t> colours;
    for (int y = 0; y < img.h; y += 4)
      for (int x = 0; x < img.w; x += 4) {
        const uint8_t* p = img.at(x, y);
        colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
      }
    EXPECT_GT(colours.size(), 200u) << "the frame is nearly uniform";
    // Rows run top-down: night sky above the walls, the lit floor below. The crosshair
    // (white, 80% opaque) sits on top in the middle.
    EXPECT_LT(img.meanLuma(400, 0, 900, 16), 70.f);
    EXPECT_GT(img.meanLuma(500, 560, 780, 620), img.meanLuma(400, 0, 900, 16) + 15.f);
    EXPECT_GT(img.luma(640, 360), 180);
    // The line lands where the camera's own projection puts it: the drawing and the
    // game-side camera maths agree.
    const Camera* cam = Camera::ActiveIn(*engine.scene());
    ASSERT_NE(cam, nullptr);
    const Vec3 sp = cam->WorldToScreenPoint(Lerp(from, to, 0.3f));
    const int lx = int(sp.x), ly = img.h - 1 - int(sp.y);
    ASSERT_TRUE(lx > 2 && lx < img.w - 3 && ly > 2 && ly < img.h - 3);
    bool green = false;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const uint8_t* p = img.at(lx + dx, ly + dy);
        green |= p[1] > 200 && p[0] < 90 && p[2] < 90;
      }
    EXPECT_TRUE(green) << "no line pixel near " << lx << "," << ly;
    // The title text is light on the dark panel in the top-left corner.
    int bright = 0;
    for (int y = 45; y < 85; ++y)
      for (int x = 50; x < 250; ++x) bright += img.luma(x, y) > 200;
    EXPECT_GT(bright, 100);
  }
}

TEST_F(WindowTest, EventsReachInputWithBottomLeftOrigin) {
  Engine engine;
  std::string err;
  WindowOptions opt;
  auto win = Window::Open(opt, err);
  ASSERT_TRUE(win) << err;
  Input& in = engine.service<Input>();
  win->PumpEvents(engine);
  ASSERT_EQ(in.screenSize(), Vec2(1280, 720));
  in.pending().clear();

  auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 50;
  push(e);
  e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 110;
  e.motion.y = 60;
  push(e);
  e = {};
  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 120;
  e.button.y = 70;
  push(e);
  // Touches: the first finger gets id 0, the second 1; a finger lifted frees its id.
  auto finger = [&](Uint32 type, SDL_FingerID f, float x, float y) {
    SDL_Event t{};
    t.type = type;
    t.tfinger.fingerId = f;
    t.tfinger.x = x;
    t.tfinger.y = y;
    push(t);
  };
  finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f);
  finger(SDL_FINGERDOWN, 99, 0.5f, 0.5f);
  finger(SDL_FINGERUP, 77, 0.25f, 0.75f);
  finger(SDL_FINGERDOWN, 55, 1.f, 0.f);
  win->PumpEvents(engine);

  struct Want {
    PointerInput::Kind kind;
    int id;
    Vec2 pos;
  } want[] = {
      {PointerInput::Down, -1, {100, 670}}, {PointerInput::Move, -1, {110, 660}},
      {PointerInput::Up, -1, {120, 650}},   {PointerInput::Down, 0, {320, 180}},
      {PointerInput::Down, 1, {640, 360}},  {PointerInput::Up, 0, {320, 180}},
      {PointerInput::Down, 0, {1280, 720}},
  };
  ASSERT_EQ(in.pending().size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    EXPECT_EQ(in.pending()[i].kind, want[i].kind) << i;
    EXPECT_EQ(in.pending()[i].id, want[i].id) << i;
    EXPECT_EQ(in.pending()[i].position, want[i].pos) << i;
  }
  ASSERT_EQ(in.touches().size(), 2u);

  // Keys by lower-case name; losing focus releases keys and fingers and pauses.
  auto key = [&](Uint32 type, SDL_Keycode k) {
    SDL_Event t{};
    t.type = type;
    t.key.keysym.sym = k;
    push(t);
  };
  key(SDL_KEYDOWN, SDLK_LSHIFT);
  key(SDL_KEYDOWN, SDLK_w);
  key(SDL_KEYDOWN, SDLK_ESCAPE);
  key(SDL_KEYUP, SDLK_ESCAPE);
  win->PumpEvents(engine);
  EXPECT_TRUE(in.leftShift());
  EXPECT_TRUE(in.GetKey("w"));
  // Escape went down and up between two frames: the next frame still sees the tap, once.
  EXPECT_TRUE(in.GetKey("escape"));
  EXPECT_EQ(in.KeyPresses("escape"), 1u);
  engine.Frame(1.f / 60.f);
  EXPECT_FALSE(in.GetKey("escape"));
  EXPECT_TRUE(in.leftShift());
  EXPECT_FALSE(win->paused());

  auto windowEvent = [&](Uint8 what) {
    SDL_Event t{};
    t.type = SDL_WINDOWEVENT;
    t.window.event = what;
    push(t);
  };
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  win->PumpEvents(engine);
  EXPECT_TRUE(win->paused());
  EXPECT_FALSE(in.leftShift());
  EXPECT_FALSE(in.GetKey("w"));
  EXPECT_TRUE(in.touches().empty());
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  win->PumpEvents(engine);
  EXPECT_FALSE(win->paused());

  // Closing the window asks the engine to quit.
  SDL_Event q{};
  q.type = SDL_QUIT;
  push(q);
  win->PumpEvents(engine);
  EXPECT_TRUE(engine.quitRequested());
}

// Counts frames; on its fifth frame the window loses focus, and once focus is back it quits.
class FocusProbe : public Component {
 public:
  // Atomic because the helper thread uses both members while the engine's thread runs Update.
  std::atomic<int> frames{0};
  std::atomic<bool> focusBack{false};
  FocusProbe() = default;
  // Atomics cannot be copied, so the copy constructor is written out and a copy starts from zero.
  FocusProbe(const FocusProbe&) : Component() {}
  void Update() override {
    const int n = ++frames;
    // The event is only queued here, so the current frame still finishes and the loss shows at a
    // later pump.
    if (n == 5) {
      SDL_Event t{};
      t.type = SDL_WINDOWEVENT;
      t.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
      SDL_PushEvent(&t);
    }
    if (focusBack && n >= 8) engine().Quit();
  }
};

TEST_F(WindowTest, FramesStopWhileTheWindowIsInactive) {
  Engine engine;
  FocusProbe* probe = nullptr;
  engine.AddScene(0, "Probe",
                  [&](Scene& s) { probe = &s.Create("Probe").AddComponent<FocusProbe>(); });
  // The builder sets probe, which the helper thread dereferences as soon as it starts, so the
  // scene must be loaded first.
  engine.LoadScene(0);
  std::atomic<int> framesWhilePaused{-1};
  // RunWindowed blocks this thread until the probe quits, so another thread has to sample the
  // count and give focus back.
  std::thread helper([&] {
    while (probe->frames < 5) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    // Sampled before focus returns, so frames run after the pause cannot be counted.
    framesWhilePaused = probe->frames.load();
    probe->focusBack = true;
    SDL_Event t{};
    t.type = SDL_WINDOWEVENT;
    t.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&t);
  });
  WindowOptions opt;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(RunWindowed(engine, opt), 0);
  // Joining first makes sure the count was stored; its initial -1 would pass the check below.
  helper.join();
  // The focus loss is taken in at the start of frame 6 at the latest; then nothing runs.
  EXPECT_LE(framesWhilePaused.load(), 6);
  EXPECT_GE(probe->frames.load(), 8);
  // Real time passed while paused does not reach the game clock.
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The helper waits at least 400 ms after frame 5, so a clock that stops during the pause falls
  // behind by more than 0.3 s, with some slack for the frames around it.
  EXPECT_LT(engine.time().time, wall - 0.3);
}

}  // namespace
}  // namespace lh
