#pragma once
// The physics of one scene (a SceneSystem: `scene.system<PhysicsWorld>()`), on Bullet.
//
// In Phase::Physics it rebuilds the bodies of objects whose colliders or bodies changed,
// copies the poses of static colliders, kinematic bodies and moved objects into the
// simulation, steps it by the scaled frame time in equal substeps of at most 1/120 s (at most
// 8 a frame; no step at time scale 0), writes dynamic bodies and ragdolls' bones back to their
// objects, then delivers trigger enter/exit and collision enter notifications to every
// component of both objects.
// Runs the same headless; repeatable for a fixed frame time.
#include <memory>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/physics/Physics.hpp"

namespace lh {

class Collider;
class Rigidbody;
class CharacterController;
class Ragdoll;

class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec3 gravity{0.f, -9.81f, 0.f};  // m/s²
  static constexpr float kSubstep = 1.f / 120.f;
  static constexpr int kMaxSubsteps = 8;

  // Copies every object pose into the simulation now (what the step does first).
  void SyncTransforms();
  bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, RaycastHit* hit,
               std::vector<RaycastHit>* all);

  // Colliders that are live (enabled on active objects), for tests and tools.
  int colliderCount() const;

  void OnPhase(Phase phase, float dt) override;

  // --- for the physics components ---
  void MarkDirty(Object& obj);
  void Forget(Collider& c);
  void Forget(Rigidbody& rb);
  void Forget(Ragdoll& rd);
  void ControllerChanged(CharacterController& cc, bool live);
  bool MoveController(CharacterController& cc, Vec3 displacement, bool& grounded,
                      std::vector<ControllerColliderHit>& hits);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace lh
