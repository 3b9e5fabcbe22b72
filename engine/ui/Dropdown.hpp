#pragma once
// A choice among a list of strings. A click opens the option list on top of every canvas;
// picking an option sets value and closes the list, a press anywhere else closes it. Any
// change of value, from the player or from code, runs onValueChanged(new index) once;
// setting the index it already has runs nothing.
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Transient.hpp"
#include "engine/ui/UiEvent.hpp"

namespace lh {

class Dropdown : public Selectable {
 public:
  std::vector<std::string> options;
  // Shows the chosen option's string.
  Ref<Text> captionText;
  UiEvent<int> onValueChanged;
  // Look of the opened list.
  Vec4 itemColor{0.15f, 0.15f, 0.15f, 1.f};  // opaque: the open list hides what it covers
  Vec4 selectedItemColor{0.35f, 0.35f, 0.35f, 1.f};
  Vec4 itemTextColor{1.f};
  int listSortOrder = 30000;  // sort order of the list's own canvas

  // Index into options, kept within 0 .. options.size() - 1 (0 when there are none); after
  // the list shrank below the stored index it reads as the last option (no change
  // notification runs for that until the value is set again).
  int value() const;
  void setValue(int index);
  void SetWithoutNotify(int index);
  // Puts options[value] into captionText (after options changed).
  void RefreshShownValue();

  // The option list; Show does nothing when the dropdown is not under a canvas.
  void Show();
  void Hide();
  bool expanded() const { return bool(list_.value); }
  // The list's root object while expanded (its items are its "Item <i>" descendants).
  Object* list() const { return list_.value.get(); }

  void Awake() override;
  void OnDisable() override;
  void OnPointerUp(const PointerEvent& e) override;

 private:
  bool Set(int index, bool notify);
  void Pick(int index);
  int value_ = 0;
  Transient<Ref<Object>> list_;
};

}  // namespace lh
