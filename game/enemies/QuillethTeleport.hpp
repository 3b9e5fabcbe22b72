#pragma once
// Keeps its object facing the player. Its random teleport routine exists but nothing starts it.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh::game {

class QuillethTeleport : public Component {
 public:
  Ref<Object> dest1, dest2, dest3, dest4, dest5, dest6, dest7, dest8;
  Ref<Object> player;
  bool teleporting = false;
  float teleportRate = 0.f;
  int randNum = 0;

  Routine teleport();

  void Start() override;
  void Update() override;
};

}  // namespace lh::game
