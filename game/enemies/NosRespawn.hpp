#pragma once
// Brings a knocked-down NOS back to its spawn point after the difficulty's countdown.
#include "game/enemies/ChaserRespawner.hpp"
#include "game/enemies/NOS.hpp"

namespace lh::game {

class NosRespawn : public ChaserRespawner {
 public:
  Ref<Object> Nos;       // the chaser's scene object
  Ref<game::NOS> NOSai;  // the chaser component

  void RespawnNOS();

 protected:
  Object* ChaserObject() const override { return Nos.get(); }
  Chaser* ChaserAI() const override { return NOSai.get(); }
  const char* StateFor(int difficulty) const override;
  const char* RagdollCopyName() const override;
  const char* Respawn2Name() const override;
};

}  // namespace lh::game
