#pragma once
// A fired bullet: destroys itself after `life` seconds, and turns into an explosion when it
// touches one of the tags that stop it.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class Bullet : public Component {
 public:
  float life = 0.f;             // seconds
  Ref<Object> CosmicExplosion;  // explosion template
  Ref<Object> Bullett;          // the body whose pose the explosion takes

  // True for the tags a bullet explodes on.
  static bool Stops(const std::string& tag);

  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace lh::game
