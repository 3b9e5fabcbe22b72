#pragma once
// Brings a knocked-down Tobrek back to its spawn point after the difficulty's countdown.
#include "game/enemies/ChaserRespawner.hpp"
#include "game/enemies/Tobrek.hpp"

namespace lh::game {

class TobrekRespawn : public ChaserRespawner {
 public:
  Ref<Object> Tobrek;          // the chaser's scene object
  Ref<game::Tobrek> TobrekAI;  // the chaser component

  void RespawnTobrek();

 protected:
  Object* ChaserObject() const override { return Tobrek.get(); }
  Chaser* ChaserAI() const override { return TobrekAI.get(); }
  const char* StateFor(int difficulty) const override;
  const char* RagdollCopyName() const override;
  const char* Respawn2Name() const override;
};

}  // namespace lh::game
