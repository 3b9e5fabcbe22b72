/*
 * Registers Text with the engine's registry, exposing its content, size, wrapping and
 * press-catching fields by name.
 */
#include "engine/ui/Text.hpp"

#include "engine/core/Registry.hpp"

namespace lh {

LH_REGISTER_CLASS(Text) {
  r.field("text", &Text::text);
  r.field("fontSize", &Text::fontSize);
  r.field("raycastTarget", static_cast<bool Text::*>(&Text::raycastTarget));
  r.field("wrap", &Text::wrap);
}

}  // namespace lh
