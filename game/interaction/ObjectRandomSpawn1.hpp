#pragma once
// Puts an object at one of its spawn points, picked at random when the scene starts.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace lh::game {

class ObjectRandomSpawn1 : public Component {
 public:
  Ref<Object> oB;                        // the object to place
  std::vector<Ref<Object>> spawnPoints;  // candidate places (a list: set in code, not by name)

  void Start() override;
};

}  // namespace lh::game
