/*
 * Rewrites a label late in each frame from a respawner's timer, or clears it when the respawner is
 * idle, the animator has no state or is at rest, or the time has run out.
 */
#include "game/enemies/CountdownDisplay.hpp"

#include <cmath>

#include "engine/anim/Animator.hpp"
#include "engine/core/Registry.hpp"
#include "engine/ui/Text.hpp"
#include "game/enemies/ChaserRespawner.hpp"

namespace lh::game {

void CountdownDisplay::LateUpdate() {
  lh::Text& text = Need(label.get());
  const lh::Animator& anim = Need(display.get());
  const ChaserRespawner& r = Need(Respawner.get());
  const std::string& state = anim.currentState();
  if (!r.EnemyOnOf || state.empty() || state == restState || r.EnemyTimer >= seconds) {
    text.text.clear();
    return;
  }
  // Rounding up keeps the last second at 1 rather than 0: with seconds at 30, a timer of 0.2 shows
  // 30 and one of 29.4 shows 1.
  const int left = static_cast<int>(std::ceil(seconds - r.EnemyTimer));
  text.text = message + " - back in " + std::to_string(left) + " s";
}

LH_REGISTER_CLASS(CountdownDisplay) {
  r.field("display", &CountdownDisplay::display);
  r.field("label", &CountdownDisplay::label);
  r.field("Respawner", &CountdownDisplay::Respawner);
  r.field("message", &CountdownDisplay::message);
  r.field("seconds", &CountdownDisplay::seconds);
  r.field("restState", &CountdownDisplay::restState);
}

}  // namespace lh::game
