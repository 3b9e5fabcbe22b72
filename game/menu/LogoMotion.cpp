/*
 * Saves the rectangle's position and size and the font size of each text in Awake, then derives
 * the current layout from those saved values in every LateUpdate. Shift and zoom therefore do not
 * build up from frame to frame.
 */
#include "game/menu/LogoMotion.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace lh::game {

namespace {
// Takes in the object and all its descendants; a text added after Awake is not in the list and
// keeps its own size.
void CollectTexts(Object& o, std::vector<std::pair<Ref<Text>, float>>& out) {
  for (Text* t : o.GetComponents<Text>()) out.push_back({Ref<Text>(t), t->fontSize});
  for (Object* ch : o.children()) CollectTexts(*ch, out);
}
}  // namespace

void LogoMotion::Awake() {
  if (RectTransform* rt = object().GetComponent<RectTransform>()) {
    basePosition_ = rt->anchoredPosition;
    baseSize_ = rt->sizeDelta;
  }
  fonts_.clear();
  CollectTexts(object(), fonts_);
}

void LogoMotion::LateUpdate() {
  RectTransform* rt = object().GetComponent<RectTransform>();
  if (!rt) return;
  const Vec3 p = transform().localPosition;
  // The floor keeps the scale positive: z of -0.5 gives 0.5, while z of -2 gives 0.05 instead of
  // -1.
  const float zoom = std::max(1.f + p.z, 0.05f);
  rt->anchoredPosition = basePosition_ + Vec2(p.x, p.y);
  rt->sizeDelta = baseSize_ * zoom;
  for (auto& [text, size] : fonts_)
    if (text) text->fontSize = size * zoom;
}

LH_REGISTER_CLASS(LogoMotion) {}

}  // namespace lh::game
