#include "engine/platform/RunWindowed.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/WebPage.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/EventSystem.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace lh {

namespace {

// One frame of the windowed loop at a time: the desktop calls Step() in a loop, the browser
// once per animation frame (it owns the loop there).
class WindowLoop {
 public:
  WindowLoop(Engine& engine, const WindowOptions& options, std::unique_ptr<Window> window)
      : engine_(engine),
        options_(options),
        window_(std::move(window)),
        renderer_(engine.service<Renderer>()),
        screenshotRun_(options.seconds > 0.f && !options.screenshotPath.empty()),
        freq_(double(SDL_GetPerformanceFrequency())),
        last_(SDL_GetPerformanceCounter()) {}

  // Runs one frame; false once the loop is over (rc() says how it ended).
  bool Step() {
    window_->PumpEvents(engine_);
    FeedScreenDpi();
    if (engine_.quitRequested()) return false;
    if (window_->paused() && !screenshotRun_) {
      // In the browser a hidden page gets no animation frames anyway; the desktop sleeps.
      if (!WebPage::Active()) window_->WaitForEvent(100);
      // The time spent paused is not game time.
      last_ = SDL_GetPerformanceCounter();
      return true;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    float dt = options_.fixedDt > 0.f ? options_.fixedDt : float(double(now - last_) / freq_);
    if (options_.fixedDt <= 0.f) {
      if (first_) dt = 1.f / 60.f;
      // A floor as well: a frame of no time advances nothing, and a recorded run replays
      // only frame times of at least the floor.
      dt = std::clamp(dt, WindowOptions::kMinDt, std::max(options_.maxDt, 1e-3f));
    }
    last_ = now;
    first_ = false;

    if (options_.beforeFrame) options_.beforeFrame(dt);
    engine_.Frame(dt);
    if (options_.afterFrame) options_.afterFrame();
    if (!engine_.loadError().empty()) {
      // A scene that did not build is not played: the window closes saying why.
      std::fprintf(stderr, "lockhouse: %s\n", engine_.loadError().c_str());
      rc_ = 1;
      return false;
    }
    elapsed_ += dt;
    const bool timeUp = options_.seconds > 0.f && elapsed_ >= double(options_.seconds);
    if (timeUp && !options_.screenshotPath.empty() &&
        !renderer_.SaveScreenshot(options_.screenshotPath)) {
      std::fprintf(stderr, "lockhouse: cannot write the screenshot %s\n",
                   options_.screenshotPath.c_str());
      rc_ = 1;
    }
    window_->Present();
    if (options_.frameTimes)
      options_.frameTimes->push_back(float(double(SDL_GetPerformanceCounter() - now) / freq_));
    return !timeUp && !engine_.quitRequested();
  }

  void Finish() {
    renderer_.ShutdownGL();
    window_.reset();
  }

  int rc() const { return rc_; }

  // The canvases' touch floor follows the display the window is on.
  void FeedScreenDpi() { engine_.service<EventSystem>().setScreenDpi(window_->dpi()); }

 private:
  Engine& engine_;
  WindowOptions options_;
  std::unique_ptr<Window> window_;
  Renderer& renderer_;
  const bool screenshotRun_;
  const double freq_;
  Uint64 last_;
  double elapsed_ = 0.0;
  bool first_ = true;
  int rc_ = 0;
};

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
  Renderer& renderer = engine.service<Renderer>();
  if (!renderer.InitGL(&error)) {
    std::fprintf(stderr, "lockhouse: cannot start the renderer: %s\n", error.c_str());
    return 1;
  }
  auto loop = std::make_unique<WindowLoop>(engine, options, std::move(window));
  loop->FeedScreenDpi();
  if (options.onOpen) options.onOpen();

#ifdef __EMSCRIPTEN__
  // The browser calls the loop once per animation frame from here on; it outlives main, which
  // never returns.
  emscripten_set_main_loop_arg(
      [](void* arg) {
        auto* l = static_cast<WindowLoop*>(arg);
        if (l->Step()) return;
        emscripten_cancel_main_loop();
        l->Finish();
        WebPage::ShowEnded();
      },
      loop.release(), 0, 1);
  return 0;
#else
  while (loop->Step()) {
  }
  loop->Finish();
  return loop->rc();
#endif
}

}  // namespace lh
