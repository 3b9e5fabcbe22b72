#pragma once
// A push button: a press and a release on the same button, with the pointer still over it at
// the release, is a click and runs onClick.
//
//   button.onClick.AddCall(player, "CharacterControl", "Crouch");   // bound by name
//   button.onClick.AddListener([] { ... });                          // run-time listener
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace lh {

class Button : public Selectable {
 public:
  UiEvent<> onClick;

  // Clicks from code or a key (KeyButton): runs onClick when the button is interactable and
  // active and enabled, as a player's click would.
  void Press();

  void OnPointerUp(const PointerEvent& e) override;
};

}  // namespace lh
