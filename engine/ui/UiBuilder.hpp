#pragma once
// Short helpers for scene builders: a canvas, panels, texts and the standard controls, each
// a small tree of scene objects with the usual parts wired.
//
//   Canvas& canvas = ui::MakeCanvas(scene, "Canvas");
//   Button& crouch = ui::MakeButton(canvas.object(), "Crouch",
//                                   ui::Place::At({1, 0}, {-160, 160}, {180, 180}), "C");
//   crouch.onClick.AddCall(player, "CharacterControl", "Crouch");
//
// Sizes and positions are canvas units (RectTransform.hpp). Controls are created with their
// values set without notification; wire handlers afterwards.
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace lh::ui {

// Where a new object goes inside its parent's rectangle.
struct Place {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 position{0.f};  // anchoredPosition
  Vec2 size{100.f};    // sizeDelta

  // Anchored at one point of the parent (0,0 bottom-left .. 1,1 top-right) with the pivot at
  // the same fraction of the own rectangle: At({1, 0}, {-40, 40}, {200, 80}) sits 40 units in
  // from the bottom-right corner.
  static Place At(Vec2 anchor, Vec2 position, Vec2 size);
  static Place Centre(Vec2 position, Vec2 size) { return At({0.5f, 0.5f}, position, size); }
  // Stretched over the parent, inset by margin units on every side.
  static Place Fill(float margin = 0.f);
  // Stretched over the fraction box min..max of the parent.
  static Place Span(Vec2 min, Vec2 max);
};

inline constexpr Vec4 kPanelColor{0.f, 0.f, 0.f, 0.6f};
inline constexpr Vec4 kControlColor{0.2f, 0.2f, 0.2f, 0.85f};
inline constexpr Vec4 kAccentColor{0.85f, 0.85f, 0.85f, 1.f};
inline constexpr Vec4 kTextColor{1.f, 1.f, 1.f, 1.f};

// A root object with a Canvas scaled from a reference resolution.
Canvas& MakeCanvas(Scene& scene, const std::string& name, int sortOrder = 0,
                   Vec2 referenceResolution = {1920.f, 1080.f}, float matchWidthOrHeight = 0.5f);
// An empty rectangle (a group to show and hide together).
RectTransform& MakeRect(Object& parent, const std::string& name, const Place& place);
// A coloured rectangle; panels are images.
Image& MakeImage(Object& parent, const std::string& name, const Place& place, Vec4 color,
                 ImageShape shape = ImageShape::Rect);
Text& MakeText(Object& parent, const std::string& name, const Place& place, const std::string& text,
               float fontSize = 32.f, Vec4 color = kTextColor,
               TextAlign align = TextAlign::MiddleCenter);
// A button with a centred label child named "Label" (no label when label is empty).
Button& MakeButton(Object& parent, const std::string& name, const Place& place,
                   const std::string& label, Vec4 color = kControlColor,
                   ImageShape shape = ImageShape::Rounded);
// A check box at the left of place with the label beside it.
Toggle& MakeToggle(Object& parent, const std::string& name, const Place& place,
                   const std::string& label, bool isOn);
Dropdown& MakeDropdown(Object& parent, const std::string& name, const Place& place,
                       const std::vector<std::string>& options, int value);
Slider& MakeSlider(Object& parent, const std::string& name, const Place& place, float minValue,
                   float maxValue, float value, bool wholeNumbers = false);

}  // namespace lh::ui
