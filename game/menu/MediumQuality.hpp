#pragma once
// The graphics quality dropdown (low, medium, high); medium until the player picks another.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Dropdown.hpp"

namespace lh::game {

class MediumQuality : public Component {
 public:
  Ref<Dropdown> dropdownOptions;

  void Start() override;
  void diffOptions();
};

}  // namespace lh::game
