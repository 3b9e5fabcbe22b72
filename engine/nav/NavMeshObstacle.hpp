#pragma once
// A path obstacle: a box that carves the scene's NavMesh while the component is enabled on an
// active object. The carved area is the box grown by the bake's agent radius sideways and
// reaching down by the climb height, so a box standing on the floor blocks it. Agents whose
// path crosses a change re-plan around it. The box follows its object: moving or turning it
// by more than moveThreshold carves again. Only the object's yaw counts (no tilt).
// With carveOnlyStationary the box carves only while at rest: once it has moved by more than
// moveThreshold from where it last rested its carve is lifted, and it carves again after
// holding within moveThreshold of one pose for timeToStationary seconds of scene time (also
// the wait after it is enabled). A swinging door leaf wants this: carving every step of the
// swing would sweep the hole over agents in the doorway and shove them behind the leaf.
// With agentsOnly the box does not carve: its ground is marked keep-out, which the agents'
// paths leave out exactly as they would a carved box, while a query over NavAreas::All
// still walks through it (a volume that keeps the chasers out of a place a player may
// enter). Switching such a box on or off rebuilds its tiles like a carve; a query never does.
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

  Vec3 center{0.f};                  // box centre in the object's local space, m
  Vec3 size{1.f};                    // full box size in local space (scaled by the object), m
  float moveThreshold = 0.1f;        // m of box movement before carving again
  bool carveOnlyStationary = false;  // carve only while at rest (see above)
  float timeToStationary = 0.5f;     // s at rest before carving (>= 0), with carveOnlyStationary
  bool agentsOnly = false;           // mark keep-out ground instead of carving (see above)

  // True while this obstacle's box is cut into the mesh (marked, when agentsOnly).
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
  float carvedYaw_ = 0.f;       // radians
  bool carvedKeepOut_ = false;  // the carve is a keep-out mark
  // Last resting pose and the scene time it was reached (carveOnlyStationary only).
  bool restSet_ = false;
  Vec3 restCenter_{0.f};
  Vec3 restHalf_{0.f};
  float restYaw_ = 0.f;
  double restSince_ = 0.0;
};

}  // namespace lh
