#include "engine/platform/RunWindowed.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/EventSystem.hpp"

namespace lh {

namespace {
// The canvases' touch floor follows the display the window is on.
void FeedScreenDpi(Engine& engine, const Window& window) {
  engine.service<EventSystem>().setScreenDpi(window.dpi());
}
}  // namespace

int RunWindowed(Engine& engine, const WindowOptions& options) {
  std::string error;
  std::unique_ptr<Window> window = Window::Open(options, error);
  if (!window) {
    // Bad circumstances for this command line, as bad input is: one line, exit status 2.
    if (error.rfind(Window::kNoDisplay, 0) == 0)
      std::fprintf(stderr, "lockhouse: %s\n", error.c_str());
    else
      std::fprintf(stderr, "lockhouse: cannot open the window: %s\n", error.c_str());
    return 2;
  }
  engine.headless = false;
  engine.service<Input>().setScreenSize(window->drawableSize());
  FeedScreenDpi(engine, *window);
  Renderer& renderer = engine.service<Renderer>();
  if (!renderer.InitGL(&error)) {
    std::fprintf(stderr, "lockhouse: cannot start the renderer: %s\n", error.c_str());
    return 1;
  }
  if (options.onOpen) options.onOpen();

  const bool screenshotRun = options.seconds > 0.f && !options.screenshotPath.empty();
  const double freq = double(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double elapsed = 0.0;
  bool first = true;
  int rc = 0;
  while (true) {
    window->PumpEvents(engine);
    FeedScreenDpi(engine, *window);
    if (engine.quitRequested()) break;
    if (window->paused() && !screenshotRun) {
      window->WaitForEvent(100);
      // The time spent paused is not game time.
      last = SDL_GetPerformanceCounter();
      continue;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    float dt = options.fixedDt > 0.f ? options.fixedDt : float(double(now - last) / freq);
    if (options.fixedDt <= 0.f) {
      if (first) dt = 1.f / 60.f;
      // A floor as well: a frame of no time advances nothing, and a recorded run replays
      // only frame times of at least the floor.
      dt = std::clamp(dt, WindowOptions::kMinDt, std::max(options.maxDt, 1e-3f));
    }
    last = now;
    first = false;

    if (options.beforeFrame) options.beforeFrame(dt);
    engine.Frame(dt);
    if (options.afterFrame) options.afterFrame();
    elapsed += dt;
    if (options.seconds > 0.f && elapsed >= double(options.seconds)) {
      if (!options.screenshotPath.empty() && !renderer.SaveScreenshot(options.screenshotPath)) {
        std::fprintf(stderr, "lockhouse: cannot write the screenshot %s\n",
                     options.screenshotPath.c_str());
        rc = 1;
      }
      window->Present();
      if (options.frameTimes)
        options.frameTimes->push_back(float(double(SDL_GetPerformanceCounter() - now) / freq));
      break;
    }
    window->Present();
    if (options.frameTimes)
      options.frameTimes->push_back(float(double(SDL_GetPerformanceCounter() - now) / freq));
    if (engine.quitRequested()) break;
  }
  renderer.ShutdownGL();
  window.reset();
  return rc;
}

}  // namespace lh
