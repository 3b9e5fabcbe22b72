#pragma once
// Common part of the six toggles that each store one value under one key (four difficulty
// levels, two quality levels). Each class gives its key, its own value and the quality level
// it applies; the value 0 is stored when switched off.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Toggle.hpp"

namespace lh::game {

class SingleValueToggle : public Component {
 public:
  Ref<Toggle> m_Toggle;  // the toggle on the same object, fetched at start
  bool IsOn = false;     // the stored value is this toggle's own

  void Start() override;
  // Change handler of m_Toggle (registered by Start).
  void ToggleValueChanged();

 protected:
  struct Choice {
    const char* key;
    int own;
    int quality;          // graphics quality index applied when on, -1 for none
    bool resetOtherwise;  // the level toggles store 0 at start unless the value is their own
  };
  virtual Choice choice() const = 0;
};

}  // namespace lh::game
