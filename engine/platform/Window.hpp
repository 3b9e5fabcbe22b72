#pragma once
// The desktop window: SDL2 with an OpenGL ES 3.0 context (through EGL), resizable, F11
// toggles fullscreen. Its events feed engine/input/Input.hpp:
//   - the mouse is pointer -1 (any button: down, moves while held, up) and also sets the
//     mouse position; touches are pointers 0, 1, 2, ... (the lowest free id per finger);
//   - keys by lower-case SDL key name ("w", "left shift", "escape", "space", "f11");
//   - positions in drawable pixels with the origin at the bottom-left, y up;
//   - the screen size follows the drawable size.
// Losing focus or being minimised pauses the window (paused()); every held key, button and
// finger is released then, so nothing stays stuck. Closing the window asks the engine to quit.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace lh {

class Engine;

struct WindowOptions {
  int width = 1280;  // pixels, >= 1
  int height = 720;
  std::string title = "lockhouse";
  bool fullscreen = false;
  // RunWindowed only:
  float seconds = 0.f;         // run this long (sum of frame times), then quit; 0 runs until quit
  std::string screenshotPath;  // with seconds: write the last frame there as PNG before quitting
  float fixedDt = 0.f;         // seconds per frame; 0 uses the real frame time
  float maxDt = 0.1f;  // cap on the real frame time, seconds (a stall does not jump the game)
  static constexpr float kMinDt = 1e-4f;     // floor on the real frame time, seconds
  bool pauseWhenInactive = true;             // stop advancing frames while minimised or unfocused
  std::vector<float>* frameTimes = nullptr;  // when set, gets each frame's real duration, seconds
  // When set, called with each frame's time just before the frame runs, after its events
  // reached Input (the run recorder writes the frame there).
  std::function<void(float dt)> beforeFrame;
  std::function<void()> afterFrame;  // when set, called right after each frame
  // When set, called once the window and the renderer are up, before the first frame (the
  // place to load the first scene: a run that cannot open its window builds nothing, and
  // opens no sound device, before its one-line error).
  std::function<void()> onOpen;
};

class Window {
 public:
  // Opens the window and makes its GL context current. nullptr (and error) on failure, e.g.
  // without a display: with neither DISPLAY nor WAYLAND_DISPLAY set, or when SDL could start
  // only an off-screen driver, error starts with kNoDisplay. Off-screen drivers are used only
  // when SDL_VIDEODRIVER names one.
  static constexpr const char* kNoDisplay =
      "no display to open a window on; use --headless for a run without a window";
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Takes every pending event into engine's Input service (and quit requests into
  // engine.Quit()).
  void PumpEvents(Engine& engine);
  // Blocks up to ms milliseconds for the next event (used while paused).
  void WaitForEvent(int ms);
  // Applies a changed QualitySettings::vSyncCount and shows the drawn frame.
  void Present();

  Vec2 drawableSize() const;
  // Drawable pixels per inch of the display the window is on, as SDL reports it (0 when it
  // reports none): canvases size touch targets by it.
  float dpi() const;
  bool fullscreen() const;
  void SetFullscreen(bool on);
  // Minimised, or unfocused with pauseWhenInactive.
  bool paused() const;
  // Swap interval in effect (0 off, 1, 2), -1 when the driver refused the last change.
  int swapInterval() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace lh
