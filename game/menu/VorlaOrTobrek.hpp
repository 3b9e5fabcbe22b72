#pragma once
// The chaser choice dropdown: both chasers, Vorla only or Tobrek only, with their pictures.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Dropdown.hpp"

namespace lh::game {

class VorlaOrTobrek : public Component {
 public:
  Ref<Object> Vorla;
  Ref<Object> Tobrek;
  Ref<Dropdown> dropdownOptions;

  void Start() override;
  void diffOptions();

 private:
  void Show(bool vorla, bool tobrek);
};

}  // namespace lh::game
