#pragma once
// Root of a UI tree: a screen-space overlay covering the whole screen.
//
// Everything below the canvas object is laid out in canvas units (RectTransform.hpp). With
// scaleWithScreenSize the canvas keeps referenceResolution units across and scales them by
//   scale = 2 ^ lerp(log2(screen.x / ref.x), log2(screen.y / ref.y), matchWidthOrHeight)
// so 0 keeps the width, 1 the height and 0.5 blends both; with expand the scale is the smaller
// of the two ratios instead, so the whole reference rectangle always lies on screen (a wide
// phone shows it full height, a tall one full width). Otherwise scaleFactor pixels make one
// unit. The screen size is Input::screenSize().
//
// A finger needs about 7 mm whatever the screen: where the window's DPI is known
// (EventSystem::screenDpi) the screen scale is raised, when needed, until touchTargetUnits
// canvas units measure minTouchMillimetres, but by at most maxTouchBoost times, so a layout
// made for the reference rectangle does not fall far off a small screen. Without a DPI
// (headless runs, a platform that reports none) the screen scale stands.
//
// Canvases draw by sortOrder (higher on top; equal orders in the order they were enabled),
// each canvas's graphics in depth-first hierarchy order (later on top). A canvas under another
// canvas is laid out and drawn as an ordinary part of the outer one.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace lh {

class Canvas : public Component {
 public:
  int sortOrder = 0;
  bool scaleWithScreenSize = true;
  Vec2 referenceResolution{1920.f, 1080.f};  // canvas units; each at least 1
  float matchWidthOrHeight = 0.5f;           // 0..1, clamped
  float scaleFactor = 1.f;                   // pixels per unit without scaleWithScreenSize, > 0
  bool expand = false;                       // fit the whole reference rectangle (see above)
  float minTouchMillimetres = 7.f;           // 0 switches the touch floor off
  float touchTargetUnits = 100.f;            // height of the smallest pressable control, > 0
  float maxTouchBoost = 1.1f;                // >= 1

  // Pixels per canvas unit now.
  float ScaleFactor() const;
  // Pixels per canvas unit from the screen size alone, before the touch floor.
  float ScreenScale() const;
  // Takes over every scaling setting of other (a popup laid out like its owner's canvas).
  void CopyScaling(const Canvas& other);
  // Screen size in pixels.
  Vec2 screenSize() const;
  // Canvas size in canvas units (the screen divided by the scale factor).
  Vec2 size() const;
  // True when no canvas sits above this one.
  bool isRootCanvas() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace lh
