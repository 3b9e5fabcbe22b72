#pragma once
// Pointer routing for the UI: an engine service (one per engine, created on first use: every
// enabled Canvas creates it; the app may create it up front, after the platform window
// service so that the window's events are routed in the same frame).
//
// In Phase::Events it takes every Input::pending() event, in order:
//  - down: the press goes to the topmost enabled raycastTarget graphic on an active object
//    under the pointer (draw order: canvas sortOrder, then depth-first hierarchy order; later
//    is on top). The receiver is the graphic's object, or, when that object holds only
//    passive UI parts (RectTransform, Image, Text, Canvas, KeyStick, KeyButton, GraphicFade),
//    the nearest parent that holds anything else (so a press on a button's label or a
//    joystick's knob reaches the button or the joystick). The press is remembered per
//    pointer id.
//  - move: OnDrag to the object holding that pointer's press, wherever the pointer is.
//  - up: OnPointerUp to that same object, even if the pointer left it; the press ends.
// Each event goes to every active and enabled component of the receiving object, each call
// inside the callback guard. Several pointers are routed independently. A down for a pointer
// that still holds a press first releases the old one. Moves and ups of pointers without a
// press are dropped. KeyButton and KeyStick components are served in the same phase.
// Scene changes drop every press.
#include <map>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/PointerEvent.hpp"
#include "engine/ui/RectTransform.hpp"

namespace lh {

class Canvas;
class Graphic;
class Input;
class KeyButton;
class KeyStick;

class EventSystem : public EngineService {
 public:
  explicit EventSystem(Engine& engine);

  void OnPhase(Phase phase, float dt) override;
  void OnSceneChanged(Scene* scene) override;

  // Routing at once (Input::pending() is fed through these). Positions in screen pixels.
  void PointerDown(int id, Vec2 screen);
  void PointerMove(int id, Vec2 screen);
  void PointerUp(int id, Vec2 screen);
  // A press straight onto target, without hit testing (synthetic pointers).
  void PressOn(Object& target, int id, Vec2 screen);

  // Pixels per inch of the screen the canvases draw on, as the window reports it; 0 while
  // unknown (headless, or a platform that reports none). Canvases size touch targets by it.
  float screenDpi() const { return screenDpi_; }
  // Values that are not a positive finite number mean unknown.
  void setScreenDpi(float dpi);

  // One drawn graphic: the graphic and its rectangle in screen pixels.
  struct DrawItem {
    Graphic* graphic;
    Rect screen;
    Canvas* canvas;  // its root canvas
  };
  // Every enabled graphic on an active object under an enabled root canvas, back to front.
  std::vector<DrawItem> DrawList() const;
  // Enabled root canvases, back to front.
  std::vector<Canvas*> CanvasesInDrawOrder() const;
  // Topmost raycastTarget graphic under a screen point, nullptr over nothing.
  Graphic* RaycastGraphic(Vec2 screen) const;
  // The object a press at screen would reach (see above), nullptr when none.
  Object* ReceiverAt(Vec2 screen) const;
  // The object a press landing on a graphic of from would reach: from itself or the nearest
  // parent up to its root canvas that holds anything but passive UI parts; nullptr when none.
  static Object* ReceiverOf(Object& from);
  // The object holding pointer id's press, nullptr when it holds none.
  Object* pressed(int id) const;

 private:
  friend class Canvas;
  friend class KeyButton;
  friend class KeyStick;
  void AddCanvas(Canvas& c);
  void RemoveCanvas(Canvas& c);
  void AddKeyButton(KeyButton& k);
  void RemoveKeyButton(KeyButton& k);
  void AddKeyStick(KeyStick& k);
  void RemoveKeyStick(KeyStick& k);

  struct Press {
    Ref<Object> target;
    Vec2 pressPosition{0.f};
    Vec2 last{0.f};
  };
  void Deliver(Object& target, const char* phase, void (*call)(Component&, const PointerEvent&),
               const PointerEvent& e);
  PointerEvent MakeEvent(int id, const Press& p, Vec2 screen) const;

  Engine& engine_;
  Input& input_;
  float screenDpi_ = 0.f;
  std::map<int, Press> presses_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<KeyButton>> keyButtons_;
  std::vector<Ref<KeyStick>> keySticks_;
};

}  // namespace lh
