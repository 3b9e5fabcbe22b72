#pragma once
// The ending screen: its last line comes up 7.5 s after it is shown.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh::game {

class Endingg : public Component {
 public:
  Ref<Object> CeE;

  Routine CE();
  void Start() override;
};

}  // namespace lh::game
