/*
 * Derives the sky angle from total game time rather than adding steps, so changing speed mid-run
 * makes the sky jump.
 */
#include "game/flow/SkyboxManager.hpp"

#include "engine/core/Registry.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/RenderSettings.hpp"

namespace lh::game {

void SkyboxManager::Update() {
  RenderSettings::skybox.SetFloat("_Rotation", float(time().time) * speed);
}

LH_REGISTER_CLASS(SkyboxManager) { r.field("speed", &SkyboxManager::speed); }

}  // namespace lh::game
