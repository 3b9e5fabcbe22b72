#pragma once
// Brings a knocked-down Vorla back to its spawn point after the difficulty's countdown.
#include "game/enemies/ChaserRespawner.hpp"
#include "game/enemies/Vorla.hpp"

namespace lh::game {

class EnemySpawner : public ChaserRespawner {
 public:
  Ref<Object> Vorla;         // the chaser's scene object
  Ref<game::Vorla> VorlaAI;  // the chaser component

  void RespawnVorla();

 protected:
  Object* ChaserObject() const override { return Vorla.get(); }
  Chaser* ChaserAI() const override { return VorlaAI.get(); }
  const char* StateFor(int difficulty) const override;
  const char* RagdollCopyName() const override;
  const char* Respawn2Name() const override;
};

}  // namespace lh::game
