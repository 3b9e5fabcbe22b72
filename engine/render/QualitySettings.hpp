#pragma once
// Graphics quality levels. Each level changes what a frame costs:
//   0 Low     half resolution, 2 lights, no highlights, 30 m draw distance, 64 particles,
//             no shadows
//   1 Medium  3/4 resolution, 4 lights, highlights, 60 m draw distance, 256 particles,
//             flashlight shadows with soft edges (1024 map, one bilinear PCF tap), vignette and
//             film grain
//   2 High    full resolution, 8 lights, highlights, 150 m, 1024 particles, softer shadows
//             (1024 map, four bilinear PCF taps), vignette and grain; no multisampling (on
//             a software rasteriser 4x multisampling stores and resolves every sample)
// The 3D view is drawn at that resolution and scaled up to the window; the UI is always
// drawn at the window's full resolution.
// (particle counts are per system)
// Process-wide, like the settings store the menu writes them from.
#include <string>

namespace lh {

struct QualityLevel {
  std::string name;
  float resolutionScale;  // 0.25..1 of the window's pixels
  int maxLights;          // 1..8 lights per frame
  float drawDistance;     // metres; renderers further from the camera are not drawn
  int maxParticles;       // per particle system
  int msaaSamples;        // 0 or 4
  bool specular;          // surface highlights
  float detail;           // 0.5..2: how soon round meshes switch to coarser levels (higher: later)
  int shadowFilter;   // spot light shadows: 0 none, 1 soft edges (a 2x2 PCF tap), 2 softer (4 taps)
  int shadowMapSize;  // pixels on a side of the shadow map, 256..2048
  bool filmEffects;   // vignette and film grain (RenderSettings) over the 3D view
};

struct QualitySettings {
  static int count() { return 3; }
  // Clamped into 0..2.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  static int GetQualityLevel();
  static const QualityLevel& level(int index);  // clamped
  static const QualityLevel& current() { return level(GetQualityLevel()); }

  // Vertical sync: 0 off (as fast as possible), 1 every display refresh, 2 every second one.
  // Values outside 0..2 are clamped by the window.
  static inline int vSyncCount = 1;
  // Above 0: the scale the 3D view is drawn at whatever the level says, 0.25..1 (benchmarks
  // comparing the same pixels with another engine).
  static inline float resolutionScaleOverride = 0.f;
};

}  // namespace lh
