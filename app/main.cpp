// lockhouse: the one executable. Opens the window on the menu, or runs headless with a fixed
// frame time and a seeded random source (repeatable bit for bit), optionally playing a
// scenario script.
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/Options.hpp"
#include "app/Recorder.hpp"
#include "app/Scenario.hpp"
#include "app/ScenarioSteps.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/FontFile.hpp"
#include "engine/settings/Settings.hpp"
#include "game/scenes/SceneList.hpp"
#ifdef LH_HAVE_WINDOW
#include "engine/platform/RunWindowed.hpp"
#endif

namespace {

int Fail(int code, const std::string& line) {
  std::fprintf(stderr, "lockhouse: %s\n", line.c_str());
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lh;
  std::string error;
  auto opts = app::ParseOptions(argc, argv, error);
  if (!opts) return Fail(2, error + " (see --help)");
  if (opts->help) {
    std::fputs(app::Usage(), stdout);
    std::fputs(("\n" + app::StepHelp()).c_str(), stdout);
    return 0;
  }

#ifdef __EMSCRIPTEN__
  // In a browser the frames run after main has returned (the page owns the loop), so the
  // engine outlives it.
  Engine& engine = *new Engine(opts->seed);
#else
  Engine engine(opts->seed);
#endif
  engine.headless = opts->headless;
  const std::string settingsPath =
      opts->settings.empty() ? Settings::DefaultPath() : opts->settings;
  // A device node or FIFO there would be read without end or replaced by the first save.
  if (std::string why; !Settings::CheckPath(settingsPath, why))
    return Fail(2, "settings file '" + app::Shown(settingsPath, 200) + "' is " + why);
  engine.setSettings(std::make_unique<Settings>(settingsPath, &Log::Write));
  game::RegisterScenes(engine);

  int index = 0;
  if (opts->sceneGiven) {
    index = app::ResolveScene(opts->scene, engine);
    if (index < 0) return Fail(2, "unknown scene: '" + app::Shown(opts->scene) + "' (see --help)");
  }

  std::optional<app::Scenario> scenario;
  if (!opts->script.empty()) {
    scenario = app::Scenario::Load(opts->script, error);
    if (!scenario) return Fail(2, app::Shown(opts->script, 200) + ": " + error);
  }

  if (!opts->headless) {
#ifdef LH_HAVE_WINDOW
    // A font chosen by hand that cannot be used is named now, rather than a menu without text.
    if (UiFontFromEnvironment()) {
      std::vector<unsigned char> font;
      const std::string path = UiFontPath();
      if (!ReadFontFile(path, font, error) || !CheckTrueType(font, kUiGlyphRanges, 2, error))
        return Fail(2, "LH_FONT '" + app::Shown(path, 200) + "': " + error);
    }
    std::unique_ptr<app::Recorder> recorder;
    if (!opts->record.empty()) {
      recorder = std::make_unique<app::Recorder>(engine);
      if (!recorder->Open(opts->record, error)) return Fail(2, error);
    }
    WindowOptions w;
    w.onOpen = [&] {
      if (recorder) {
        // The replay starts on scene 0 (no --scene), restores the settings and loads the
        // scene: the recorded run takes the same path, so both build the same scenes in the
        // same order from the same seed.
        engine.LoadScene(0);
        recorder->Begin(index, opts->seed);
      }
      engine.LoadScene(index);
    };
    w.width = opts->windowWidth;
    w.height = opts->windowHeight;
    w.seconds = static_cast<float>(opts->seconds.value_or(0.0));
    w.screenshotPath = opts->screenshot;
    // A screenshot run uses the fixed frame time so it shows the same frame every time.
    if (!opts->screenshot.empty()) w.fixedDt = opts->fixedDt;
    if (recorder) {
      w.beforeFrame = [&](float dt) { recorder->BeforeFrame(dt); };
      w.afterFrame = [&] { recorder->AfterFrame(); };
    }
    const int rc = RunWindowed(engine, w);
    if (recorder && !engine.scene()) {
      // The window never opened: nothing was played, so there is nothing to replay.
      recorder.reset();
      std::remove(opts->record.c_str());
      return rc;
    }
    if (recorder) {
      if (!recorder->Finish(error)) return Fail(1, error);
      std::printf("recorded %ld frames to %s\n", recorder->frames(), opts->record.c_str());
    }
    return rc;
#else
    return Fail(2, "this build has no window support; use --headless");
#endif
  }

  engine.LoadScene(index);
  if (!engine.loadError().empty()) return Fail(1, engine.loadError());
  const float dt = opts->fixedDt;
  if (scenario) {
    std::string message;
    const int rc = scenario->Run(engine, dt, message);
    if (rc != 0) return Fail(rc, app::Shown(opts->script, 200) + ": " + message);
    std::printf("scenario %s: %ld steps passed\n", opts->script.c_str(), scenario->stepCount());
  }
  long frames = 0;
  if (opts->frames)
    frames = *opts->frames;
  else if (opts->seconds)
    frames = static_cast<long>(std::llround(*opts->seconds / dt));
  else if (!scenario)
    frames = static_cast<long>(std::llround(10.0 / dt));
  for (long i = 0; i < frames && !engine.quitRequested(); ++i) engine.Frame(dt);
  return 0;
}
