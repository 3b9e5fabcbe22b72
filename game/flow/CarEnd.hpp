#pragma once
// The end zone past the garage door: the car arriving switches to the ending.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class CarEnd : public Component {
 public:
  Ref<Object> Car;
  Ref<Object> Player;
  Ref<Object> Enemies;
  Ref<Object> EndingEnemies;
  Ref<Object> EndingCam;
  Ref<Object> Canvas;
  Ref<Object> EndingCanvas;
  Ref<Object> CarPlayer;
  Ref<Object> Bullet;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace lh::game
