#include "game/player/JoyStick.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Registry.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEvent.hpp"
#include "engine/ui/RectUtil.hpp"
#include "game/enemies/PITIO.hpp"
#include "game/flow/DaysManager.hpp"

namespace lh::game {

void JoyStick::Awake() {
  jsContainer = Ref<lh::Image>(object().GetComponent<lh::Image>());
  // The knob has to be the first child; with no child its reference stays empty.
  Object* knob = object().child(0);
  joystick = Ref<lh::Image>(knob ? knob->GetComponent<lh::Image>() : nullptr);
}

void JoyStick::OnDrag(const PointerEvent& e) {
  RectTransform& box = jsContainer->rectTransform();
  Vec2 p(0.f);
  if (!RectUtil::ScreenPointToLocalPointInRectangle(box, e.position, e.pressEventCamera, p))
    p = Vec2(0.f);
  const Vec2 size = box.rect().size();
  // A collapsed rectangle gives no direction on that axis instead of a division by zero.
  p.x = size.x > 0.f ? p.x / size.x : 0.f;
  p.y = size.y > 0.f ? p.y / size.y : 0.f;
  // With a centred pivot the share runs from -0.5 to 0.5, hence the doubling: 50 right on a 200
  // wide box gives 0.25, then 0.5.
  InputDirection = Vec3(2.f * p.x, 2.f * p.y, 0.f);
  // Only the outside of the unit circle is cut back: half way to the edge is half speed.
  if (glm::length(InputDirection) > 1.f) InputDirection = Normalized(InputDirection);
  // The knob travels at most a third of the box size, about 67 on a 200 wide box.
  joystick->rectTransform().anchoredPosition =
      Vec2(InputDirection.x * size.x / 3.f, InputDirection.y * size.y / 3.f);
}

void JoyStick::OnPointerDown(const PointerEvent& e) {
  OnDrag(e);
  Idle = false;
  const float day = Days->DaysCounter;
  if (day == 1.f) HeadBob->Play("Walkkk");
  if (day == 2.f || day == 3.f) HeadBob->Play("WalkAnimationDay2");
  if (day == 4.f || day == 5.f) HeadBob->Play("WalkAnimationD3");
  if (FootseptsScript->Outside) {
    FootstepsGrass->SetActive(true);
    fOOTsTERPS->SetActive(false);
  }
  // Inside wins when both flags are set. Before the tracker has reported anything (the first
  // morning, in the bedroom, until he walks through a way out) he walks on the floor.
  if (FootseptsScript->Inside || !FootseptsScript->Outside) {
    FootstepsGrass->SetActive(false);
    fOOTsTERPS->SetActive(true);
  }
}

void JoyStick::OnPointerUp(const PointerEvent&) {
  HeadBob->Play("Idleee");
  InputDirection = Vec3(0.f);
  joystick->rectTransform().anchoredPosition = Vec2(0.f);
  Idle = true;
  // Both go off, so the release need not know which surface was chosen on the press.
  fOOTsTERPS->SetActive(false);
  FootstepsGrass->SetActive(false);
}

LH_REGISTER_CLASS(JoyStick) {
  r.field("jsContainer", &JoyStick::jsContainer);
  r.field("joystick", &JoyStick::joystick);
  r.field("InputDirection", &JoyStick::InputDirection);
  r.field("HeadBob", &JoyStick::HeadBob);
  r.field("Idle", &JoyStick::Idle);
  r.field("Days", &JoyStick::Days);
  r.field("fOOTsTERPS", &JoyStick::fOOTsTERPS);
  r.field("FootstepsGrass", &JoyStick::FootstepsGrass);
  r.field("FootseptsScript", &JoyStick::FootseptsScript);
}

}  // namespace lh::game
