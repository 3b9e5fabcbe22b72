#pragma once
// What the three respawners share: the knock-down countdown by difficulty and the return of
// the chaser to its spawn point. EnemySpawner (Vorla), TobrekRespawn and NosRespawn supply
// their chaser, their countdown states and the name of their ragdoll copy.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace lh {
class Animator;
class NavMeshAgent;
}  // namespace lh

namespace lh::game {

class Chaser;

class ChaserRespawner : public Component {
 public:
  bool EnemyOnOf = false;  // knocked down and counting; set by the projectile hit
  float EnemyTimer = 0.f;  // seconds since the knock-down
  Ref<Object> SpawnPoint;
  Ref<lh::Animator> Gez, Gno, Gha, Gex,
      GNm;  // countdown displays: Easy, Normal, Hard, Extreme, Nightmare
  Ref<lh::NavMeshAgent> AI;

  void Update() override;

  // Seconds of countdown for a difficulty; negative for "never" (Practice) or unknown.
  static float CountdownFor(int difficulty);

  // The respawn itself (RespawnVorla / RespawnTobrek / RespawnNOS).
  void Respawn();
  // Second half of the respawn, 0.1 s later (registered as "RespawnVorla2" and so on).
  Routine Respawn2();

 protected:
  virtual Object* ChaserObject() const = 0;
  virtual Chaser* ChaserAI() const = 0;
  // Countdown display state for difficulty index 0..3 and 5 (Vorla "1".."4","13").
  virtual const char* StateFor(int difficulty) const = 0;
  virtual const char* RagdollCopyName() const = 0;
  virtual const char* Respawn2Name() const = 0;

 private:
  void DestroyRagdollCopy();
};

}  // namespace lh::game
