#pragma once
// A path obstacle: a box that carves the scene's NavMesh while the component is enabled on an
// active object. The carved area is the box grown by the bake's agent radius sideways and
// reaching down by the climb height, so a box standing on the floor blocks it. Agents whose
// path crosses a change re-plan around it. The box follows its object: moving or turning it
// by more than moveThreshold carves again. Only the object's yaw counts (no tilt).
// Colliders on the obstacle's object and its children are left out of the static bake.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace lh {

class NavMesh;

class NavMeshObstacle : public Component {
 public:
  NavMeshObstacle() = default;
  NavMeshObstacle(const NavMeshObstacle& o);
  ~NavMeshObstacle() override;

  Vec3 center{0.f};            // box centre in the object's local space, m
  Vec3 size{1.f};              // full box size in local space (scaled by the object), m
  float moveThreshold = 0.1f;  // m of box movement before carving again

  // True while this obstacle's box is cut into the mesh.
  bool carving() const { return carving_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavMesh;
  NavMesh* nav_ = nullptr;  // set while registered
  bool live_ = false;       // wants to carve
  bool carving_ = false;
  unsigned int ref_ = 0;    // tile cache obstacle
  Vec3 carvedCenter_{0.f};  // world box that is carved now
  Vec3 carvedHalf_{0.f};
  float carvedYaw_ = 0.f;  // radians
};

}  // namespace lh
