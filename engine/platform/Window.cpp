/*
 * Opens an SDL2 window with an OpenGL ES context, turns SDL events into calls on the engine's
 * Input service and presents drawn frames. Open fills an Impl with the SDL handles, and a failure
 * after SDL has started undoes the steps before it. PumpEvents records in the same Impl what is
 * held down while it tells Input, so that losing focus can release it all at once, and paused
 * reads the flags that it leaves there. Present applies a changed vertical sync setting before it
 * swaps.
 */
#include "engine/platform/Window.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/WebPage.hpp"
#include "engine/render/QualitySettings.hpp"

namespace lh {

// The fingers, keys and mouseButtons members mirror what Input was told is down. They must change
// together with it, or ReleaseAll would leave something held.
struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool pauseWhenInactive = true;
  bool focused = true;
  bool minimized = false;
  // Present asks for 0 to 2, so -2 matches none of them and the first frame sets the interval.
  int vsyncApplied = -2;  // never applied yet
  int swapInterval = 0;
  bool mouseHeld = false;
  uint32_t mouseButtons = 0;            // buttons held, one bit each
  std::map<SDL_FingerID, int> fingers;  // SDL finger -> our pointer id
  std::set<std::string> keys;           // held keys, released when focus goes

  Vec2 Drawable() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {float(std::max(w, 1)), float(std::max(h, 1))};
  }
  // Window coordinates (top-left origin, points) to drawable pixels, bottom-left origin.
  Vec2 FromWindow(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    const Vec2 d = Drawable();
    // With a 1280x720 window and a 2560x1440 drawable both factors are 2, so window point (100,
    // 50) becomes pixel (200, 1340).
    const float sx = d.x / float(std::max(ww, 1)), sy = d.y / float(std::max(wh, 1));
    return {float(x) * sx, d.y - float(y) * sy};
  }
  // SDL gives touches as fractions of the window from the top-left, so ny = 0.25 on a drawable
  // 1000 pixels high gives y = 750.
  Vec2 FromTouch(float nx, float ny) const {
    const Vec2 d = Drawable();
    return {nx * d.x, (1.f - ny) * d.y};
  }
  // With create set, an unknown finger gets the lowest id not in use: with 0 and 2 taken, the next
  // is 1. Without it the answer is -2, which is neither a touch id nor the mouse's -1.
  int FingerId(SDL_FingerID f, bool create) {
    auto it = fingers.find(f);
    if (it != fingers.end()) return it->second;
    if (!create) return -2;
    int id = 0;
    while (std::any_of(fingers.begin(), fingers.end(), [&](auto& kv) { return kv.second == id; }))
      ++id;
    fingers[f] = id;
    return id;
  }
  // Sends the releases that may not arrive once the window is inactive, then forgets what was
  // held. A late button or finger release finds nothing recorded and sends no second PointerUp.
  void ReleaseAll(Input& input) {
    const Vec2 mouse = input.mousePosition();
    if (mouseHeld) input.PointerUp(-1, mouse);
    mouseHeld = false;
    mouseButtons = 0;
    for (auto& [f, id] : fingers) {
      // A finger is released where Input last saw it; the mouse position serves only when Input
      // has no touch with that id.
      Vec2 pos = mouse;
      for (const Touch& t : input.touches())
        if (t.id == id) pos = t.position;
      input.PointerUp(id, pos);
    }
    fingers.clear();
    for (const std::string& k : keys) input.SetKey(k, false);
    keys.clear();
  }
};

namespace {
std::string KeyName(SDL_Keycode sym) {
  std::string name = SDL_GetKeyName(sym);
  // The cast matters because tolower is undefined for negative char values other than EOF.
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  return name;
}
}  // namespace

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  // GLES through EGL, the same path phones take; touches are not doubled as mouse events.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // The hints come before SDL_InitSubSystem so that the video driver finds them in place when it
  // starts.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Without a display SDL quietly falls back to an off-screen driver and the run becomes an
  // invisible window that never ends; such drivers are used only when asked for by name.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  // A variable that is set but empty counts as unset, here and in the lambda below.
  const bool driverAsked = asked && *asked;
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  if (!WebPage::Active() && !driverAsked && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    error = std::string(kNoDisplay) + " (DISPLAY and WAYLAND_DISPLAY are unset)";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // A display variable may be set and still lead to no display, so the driver SDL settled on is
  // checked as well.
  if (const char* driver = SDL_GetCurrentVideoDriver();
      !driverAsked && driver &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
       std::strcmp(driver, "evdev") == 0)) {
    error = std::string(kNoDisplay) + " (SDL found only its '" + driver + "' driver)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // SDL applies these attributes to the window and context created after them, so they must
  // precede SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  auto impl = std::make_unique<Impl>();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  impl->window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       std::max(options.width, 1), std::max(options.height, 1), flags);
  if (!impl->window) {
    error = std::string("window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  // Impl does not release its handles itself; Window's destructor does that, and no Window exists
  // yet, so the window is destroyed by hand.
  if (!impl->context) {
    error = std::string("GL ES 3.0 context: ") + SDL_GetError();
    SDL_DestroyWindow(impl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_GL_MakeCurrent(impl->window, impl->context);
  impl->pauseWhenInactive = options.pauseWhenInactive;
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::~Window() {
  // The context goes before its window, and the subsystems last, balancing the SDL_InitSubSystem
  // in Open.
  if (impl_->context) SDL_GL_DeleteContext(impl_->context);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::PumpEvents(Engine& engine) {
  Impl& m = *impl_;
  Input& input = engine.service<Input>();
  // Set on entry as well as on resize events, so Input knows the size even when no event is
  // waiting.
  input.setScreenSize(m.Drawable());
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        engine.Quit();
        break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // A page keeps playing while another element has the focus; hiding it pauses.
            if (WebPage::Active()) break;
            m.focused = false;
            m.ReleaseAll(input);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            m.focused = true;
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            // Kept apart from focused because a window can be visible without having the focus;
            // either flag can pause the game.
            m.minimized = true;
            m.ReleaseAll(input);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SHOWN:
            m.minimized = false;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
            input.setScreenSize(m.Drawable());
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN: {
        // Auto-repeat is dropped, since the key is already down and a held F11 would keep
        // toggling.
        if (ev.key.repeat) break;
        const std::string name = KeyName(ev.key.keysym.sym);
        if (ev.key.keysym.sym == SDLK_F11) SetFullscreen(!fullscreen());
        if (name.empty()) break;
        m.keys.insert(name);
        input.SetKey(name, true);
        break;
      }
      case SDL_KEYUP: {
        const std::string name = KeyName(ev.key.keysym.sym);
        if (name.empty()) break;
        m.keys.erase(name);
        input.SetKey(name, false);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        // Mouse events that SDL derives from touches are skipped, as the finger events already
        // report them.
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;
        // Only the first button starts the pointer. Pressing right (3) while left (1) is held just
        // takes the mask from 2 to 10.
        if (!m.mouseHeld) input.PointerDown(-1, m.FromWindow(ev.button.x, ev.button.y));
        m.mouseHeld = true;
        m.mouseButtons |= 1u << (ev.button.button & 31);
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;
        // The pointer is released with the last button going up.
        m.mouseButtons &= ~(1u << (ev.button.button & 31));
        if (m.mouseHeld && m.mouseButtons == 0) {
          input.PointerUp(-1, m.FromWindow(ev.button.x, ev.button.y));
          m.mouseHeld = false;
        }
        break;
      case SDL_MOUSEMOTION: {
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        const Vec2 p = m.FromWindow(ev.motion.x, ev.motion.y);
        if (m.mouseHeld)
          input.PointerMove(-1, p);
        else
          input.SetMouse(p);
        break;
      }
      case SDL_FINGERDOWN: {
        const int id = m.FingerId(ev.tfinger.fingerId, true);
        input.PointerDown(id, m.FromTouch(ev.tfinger.x, ev.tfinger.y));
        break;
      }
      case SDL_FINGERMOTION: {
        // A finger with no recorded press, for example after ReleaseAll, is ignored instead of
        // starting a new touch.
        const int id = m.FingerId(ev.tfinger.fingerId, false);
        if (id >= 0) input.PointerMove(id, m.FromTouch(ev.tfinger.x, ev.tfinger.y));
        break;
      }
      case SDL_FINGERUP: {
        const int id = m.FingerId(ev.tfinger.fingerId, false);
        if (id >= 0) {
          input.PointerUp(id, m.FromTouch(ev.tfinger.x, ev.tfinger.y));
          m.fingers.erase(ev.tfinger.fingerId);
        }
        break;
      }
      default:
        break;
    }
  }
}

// With a null event SDL leaves the event in its queue, so the next PumpEvents still receives it.
// Negative times are raised to 0, as SDL may take them as no limit.
void Window::WaitForEvent(int ms) { SDL_WaitEventTimeout(nullptr, std::max(ms, 0)); }

void Window::Present() {
  Impl& m = *impl_;
  const int want = std::clamp(QualitySettings::vSyncCount, 0, 2);
  if (want != m.vsyncApplied) {
    // Remembered even if the driver refuses, so a refused value is not tried again on each frame.
    m.vsyncApplied = want;
    m.swapInterval = SDL_GL_SetSwapInterval(want) == 0 ? want : -1;
  }
  SDL_GL_SwapWindow(m.window);
}

Vec2 Window::drawableSize() const { return impl_->Drawable(); }

bool Window::fullscreen() const {
  return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetFullscreen(bool on) {
  SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::paused() const {
  return impl_->minimized || (impl_->pauseWhenInactive && !impl_->focused);
}

int Window::swapInterval() const { return impl_->swapInterval; }

float Window::dpi() const {
  // A browser reports no display DPI; a CSS pixel is 1/96 inch there.
  if (WebPage::Active()) return 96.f * WebPage::DevicePixelRatio();
  SDL_Window* w = impl_->window;
  const int display = SDL_GetWindowDisplayIndex(w);
  float vdpi = 0.f;
  if (display < 0 || SDL_GetDisplayDPI(display, nullptr, nullptr, &vdpi) != 0) return 0.f;
  // The negated comparisons also reject NaN.
  if (!(vdpi > 0.f) || !(vdpi < 10000.f)) return 0.f;
  // SDL counts per window point; a HiDPI drawable packs more pixels into each.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(w, &ww, &wh);
  // For example, 96 per inch with 720 window points and 1440 drawable pixels gives 192.
  return vdpi * impl_->Drawable().y / float(std::max(wh, 1));
}

}  // namespace lh
