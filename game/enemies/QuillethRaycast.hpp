#pragma once
// The player's line of sight to the ghost: sits on the player's camera with playerObj on the
// ghost; true when the first thing its ray meets is the ghost's "quil" collider, false when
// a wall (or anything else) is in between.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class QuillethRaycast : public Component {
 public:
  Ref<Object> playerObj;
  Ref<Object> quillethTransform;  // unused
  Vec3 offset{0.f};               // unused
  bool detected = false;
  int layerMask = 256;  // inverted before the first frame: all but layer 8
  float detectionDistance = 0.f;
  Vec3 rayCastOffset{0.f};

  void Start() override;
  void Update() override;
};

}  // namespace lh::game
