#pragma once
// Toggle for the ghost on or off, with its picture. Stored as on at every menu start.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Toggle.hpp"

namespace lh::game {

class QuillethSelector : public Component {
 public:
  Ref<Toggle> m_Toggle;
  Ref<Object> Quilleth;

  void Start() override;
  // Change handler of m_Toggle.
  void ToggleValueChanged();

 private:
  void Apply(int value);
};

}  // namespace lh::game
