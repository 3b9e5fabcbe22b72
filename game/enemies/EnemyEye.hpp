#pragma once
// A line-of-sight probe from an eye point to the player; nothing reads its result.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class EnemyEye : public Component {
 public:
  Ref<Object> playerObj;
  Ref<Object> quillethTransform;  // the eye
  bool detected = false;
  Vec3 offset{0.f};

  void Update() override;
};

}  // namespace lh::game
