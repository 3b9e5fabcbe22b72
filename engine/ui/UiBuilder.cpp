/*
 * Builds UI objects from code, with their layout copied from a Place. The builders stack: MakeRect
 * creates a child with a RectTransform, MakeImage and MakeText add a graphic to it, and the
 * control builders add a control and its child parts. Controls get their Ref fields before their
 * starting value, because the value is displayed through those parts.
 */
#include "engine/ui/UiBuilder.hpp"

#include <algorithm>

namespace lh::ui {

Place Place::At(Vec2 anchor, Vec2 position, Vec2 size) {
  Place p;
  // Sharing one fraction makes the rectangle grow inward from a corner or edge: with anchor (1,0)
  // its own bottom-right corner is the pivot.
  p.anchorMin = p.anchorMax = p.pivot = anchor;
  p.position = position;
  p.size = size;
  return p;
}

Place Place::Fill(float margin) {
  Place p;
  p.anchorMin = Vec2(0.f);
  p.anchorMax = Vec2(1.f);
  // The pivot keeps its centred default, so Fill(4) takes 8 off the size and leaves 4 on each
  // side.
  p.size = Vec2(-2.f * margin);
  return p;
}

Place Place::Span(Vec2 min, Vec2 max) {
  Place p;
  p.anchorMin = min;
  p.anchorMax = max;
  // Clears the default of 100, which would make the rectangle larger than the box between the
  // anchors.
  p.size = Vec2(0.f);
  return p;
}

Canvas& MakeCanvas(Scene& scene, const std::string& name, int sortOrder, Vec2 ref, float match) {
  Object& o = scene.Create(name);
  Canvas& c = o.AddComponent<Canvas>();
  c.sortOrder = sortOrder;
  c.referenceResolution = ref;
  c.matchWidthOrHeight = match;
  return c;
}

RectTransform& MakeRect(Object& parent, const std::string& name, const Place& place) {
  Object& o = parent.scene().Create(name, &parent);
  RectTransform& rt = o.AddComponent<RectTransform>();
  rt.anchorMin = place.anchorMin;
  rt.anchorMax = place.anchorMax;
  rt.pivot = place.pivot;
  rt.anchoredPosition = place.position;
  rt.sizeDelta = place.size;
  return rt;
}

Image& MakeImage(Object& parent, const std::string& name, const Place& place, Vec4 color,
                 ImageShape shape) {
  Object& o = MakeRect(parent, name, place).object();
  Image& img = o.AddComponent<Image>();
  img.color = color;
  img.shape = shape;
  return img;
}

Text& MakeText(Object& parent, const std::string& name, const Place& place, const std::string& text,
               float fontSize, Vec4 color, TextAlign align) {
  Object& o = MakeRect(parent, name, place).object();
  Text& t = o.AddComponent<Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  t.alignment = align;
  return t;
}

namespace {
// Label size that fits a control of this height.
float FontFor(const Place& place) {
  // When the anchors differ in y, size.y is a difference from the stretched height, not a height,
  // so 60 is assumed. A height of 80 gives a font size of 36; a height of 20 gives 9, raised to
  // 12.
  const float h = place.anchorMin.y == place.anchorMax.y ? place.size.y : 60.f;
  return std::max(12.f, h * 0.45f);
}
}  // namespace

Button& MakeButton(Object& parent, const std::string& name, const Place& place,
                   const std::string& label, Vec4 color, ImageShape shape) {
  Image& bg = MakeImage(parent, name, place, color, shape);
  Object& o = bg.object();
  Button& b = o.AddComponent<Button>();
  // Text does not catch presses by default, so the label leaves them to the button's image.
  if (!label.empty()) MakeText(o, "Label", Place::Fill(4.f), label, FontFor(place));
  return b;
}

Toggle& MakeToggle(Object& parent, const std::string& name, const Place& place,
                   const std::string& label, bool isOn) {
  // The whole row takes the press; the box shows the state.
  Image& hit = MakeImage(parent, name, place, Vec4(0.f));
  Object& o = hit.object();
  Toggle& t = o.AddComponent<Toggle>();
  const float h = place.anchorMin.y == place.anchorMax.y ? place.size.y : 60.f;
  // In a row 50 high the box is 40 square, and the check mark's margin of 7.5 leaves it 25 square.
  Image& box = MakeImage(o, "Background", Place::At({0.f, 0.5f}, {0.f, 0.f}, Vec2(h * 0.8f)),
                         kControlColor, ImageShape::Rounded);
  Image& check = MakeImage(box.object(), "Checkmark", Place::Fill(h * 0.15f), kAccentColor,
                           ImageShape::Rounded);
  Place lp = Place::Span({0.f, 0.f}, {1.f, 1.f});
  // Moving the centre by h / 2 and narrowing by h clears the left end only: in a row 200 wide and
  // 50 high the label runs from 50 to 200.
  lp.position = {h * 0.5f, 0.f};
  lp.size = {-h, 0.f};
  MakeText(o, "Label", lp, label, FontFor(place), kTextColor, TextAlign::MiddleLeft);
  // Unset, the tint would go to the graphic on the row itself, which is fully transparent.
  t.targetGraphic = Ref<Graphic>(&box);
  t.graphic = Ref<Graphic>(&check);
  t.SetWithoutNotify(isOn);
  return t;
}

Dropdown& MakeDropdown(Object& parent, const std::string& name, const Place& place,
                       const std::vector<std::string>& options, int value) {
  Image& bg = MakeImage(parent, name, place, kControlColor, ImageShape::Rounded);
  Object& o = bg.object();
  Dropdown& d = o.AddComponent<Dropdown>();
  const float fs = FontFor(place);
  Place lp = Place::Fill(0.f);
  // Leaves half a font size free on the left and one and a half on the right, where the arrow, one
  // font size wide, sits 0.3 in from the edge.
  lp.position = {-fs * 0.5f, 0.f};
  lp.size = {-fs * 2.f, 0.f};
  Text& caption = MakeText(o, "Label", lp, "", fs, kTextColor, TextAlign::MiddleLeft);
  MakeText(o, "Arrow", Place::At({1.f, 0.5f}, {-fs * 0.3f, 0.f}, Vec2(fs)), "v", fs);
  d.options = options;
  d.captionText = Ref<Text>(&caption);
  d.SetWithoutNotify(value);
  d.RefreshShownValue();
  return d;
}

Slider& MakeSlider(Object& parent, const std::string& name, const Place& place, float minValue,
                   float maxValue, float value, bool wholeNumbers) {
  Image& track = MakeImage(parent, name, place, kControlColor, ImageShape::Rounded);
  Object& o = track.object();
  Slider& s = o.AddComponent<Slider>();
  // Starts with no width, as both x anchors are 0; the slider moves the right one to the
  // normalized value.
  Image& fill =
      MakeImage(o, "Fill", Place::Span({0.f, 0.f}, {0.f, 1.f}), kAccentColor, ImageShape::Rounded);
  fill.raycastTarget = false;
  const float h = place.anchorMin.y == place.anchorMax.y ? place.size.y : 40.f;
  Place hp = Place::At({0.f, 0.5f}, {0.f, 0.f}, Vec2(h * 1.4f));
  // At put the pivot on the handle's left edge; centring it keeps the handle's middle on the
  // value's position.
  hp.pivot = {0.5f, 0.5f};
  MakeImage(o, "Handle", hp, kTextColor, ImageShape::Circle);
  s.fillRect = Ref<RectTransform>(&fill.rectTransform());
  s.handleRect = Ref<RectTransform>(o.FindChild("Handle")->GetComponent<RectTransform>());
  s.minValue = minValue;
  s.maxValue = maxValue;
  s.wholeNumbers = wholeNumbers;
  // The range must be set first: under the default 0 to 1, a value of 5 would be stored as 1.
  s.SetWithoutNotify(value);
  return s;
}

}  // namespace lh::ui
