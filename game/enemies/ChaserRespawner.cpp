/*
 * While EnemyOnOf is set, Update holds the agent disabled, adds up EnemyTimer and plays the
 * difficulty's countdown state until the time from CountdownFor has passed. It then calls Respawn,
 * which moves the chaser and starts the subclass's routine by name. Respawn2 finishes 0.1 s later
 * by activating the object and its AI.
 */
#include "game/enemies/ChaserRespawner.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/settings/Settings.hpp"
#include "game/enemies/Chaser.hpp"

namespace lh::game {

float ChaserRespawner::CountdownFor(int difficulty) {
  switch (difficulty) {
    case 0:
      return 120.f;
    case 1:
      return 90.f;
    case 2:
      return 60.f;
    case 3:
      return 30.f;
    case 5:
      return 15.f;
    default:
      return -1.f;  // Practice (4): the chaser stays down
  }
}

void ChaserRespawner::Update() {
  if (!EnemyOnOf) return;
  AI->setEnabled(false);
  EnemyTimer += time().deltaTime;
  const int difficulty = engine().settings().GetInt("Difficulty");
  const Ref<lh::Animator>* displays[] = {&Gez, &Gno, &Gha, &Gex, nullptr, &GNm};
  // Difficulty 4 leaves here with EnemyOnOf still set, so the agent is disabled again on each
  // later frame. The check also keeps the index inside the six-entry table, whose slot 4 is null.
  if (difficulty < 0 || difficulty > 5 || difficulty == 4) return;
  (*displays[difficulty])->Play(StateFor(difficulty));
  if (EnemyTimer > CountdownFor(difficulty)) {
    // Clearing the flag ends the count, so Update leaves the agent alone while Respawn2 waits.
    EnemyOnOf = false;
    EnemyTimer = 0.f;
    Respawn();
  }
}

void ChaserRespawner::DestroyRagdollCopy() {
  if (Object* copy = scene().Find(RagdollCopyName())) scene().Destroy(*copy);
}

void ChaserRespawner::Respawn() {
  Need(ChaserAI()).setEnabled(false);
  Need(ChaserObject()).transform.setPosition(SpawnPoint->transform.position());
  StartRoutine(Respawn2Name());
  DestroyRagdollCopy();
  AI->setEnabled(true);
}

Routine ChaserRespawner::Respawn2() {
  co_await Wait(0.1f);
  Object& chaser = Need(ChaserObject());
  chaser.SetActive(true);
  Need(ChaserAI()).setEnabled(true);
  AI->setEnabled(true);
  chaser.transform.setPosition(SpawnPoint->transform.position());
  DestroyRagdollCopy();
  EnemyTimer = 0.f;
  Need(ChaserAI()).walking = true;
}

}  // namespace lh::game
