#pragma once
// The on-screen movement stick. Sits on the stick's background image; the knob is the image
// of its first child. While a finger holds it, InputDirection is the finger's offset from
// the centre (x right, y up, length at most 1); it also starts the head bob and the footstep
// sound objects, and stops them on release.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh {
class Animator;
class Image;
}  // namespace lh

namespace lh::game {

class DaysManager;
class PITIO;

class JoyStick : public Component {
 public:
  Ref<lh::Image> jsContainer;  // the background, found on this object
  Ref<lh::Image> joystick;     // the knob, found on the first child
  Vec3 InputDirection{0.f};    // z always 0
  Ref<lh::Animator> HeadBob;
  bool Idle = false;  // no finger on the stick; other parts force it to take control away
  Ref<DaysManager> Days;
  Ref<Object> fOOTsTERPS;      // indoor footsteps
  Ref<Object> FootstepsGrass;  // outdoor footsteps
  Ref<PITIO> FootseptsScript;  // inside / outside tracker

  // Found in Awake rather than Start: a press in the very first frame is routed before
  // the Start phase.
  void Awake() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
};

}  // namespace lh::game
