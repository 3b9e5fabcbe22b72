#pragma once
// Scene-wide look: fog, ambient light and the sky. Process-wide values, like the settings a
// scene file carries: a scene builder sets what it needs (Reset() restores the defaults).
#include <map>
#include <string>

#include "engine/core/Math.hpp"

namespace lh {

// Named float and colour properties read by a shader. The procedural sky reads
//   "_Rotation"  degrees about the vertical axis (any value; wraps)
//   "_Exposure"  brightness multiplier, 0..8 (default 1)
//   "_SkyTint", "_HorizonColor", "_GroundColor"  RGBA colours of the sky gradient
//   "_Stars"     0..1, how many stars show (default 0.5)
class Material {
 public:
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  // 0 for a property never set.
  float GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
  }
  void SetColor(const std::string& name, Vec4 value) { colors_[name] = value; }
  // Transparent black for a colour never set.
  Vec4 GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Vec4(0.f) : it->second;
  }
  bool HasProperty(const std::string& name) const {
    return floats_.count(name) > 0 || colors_.count(name) > 0;
  }

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Vec4> colors_;
};

struct RenderSettings {
  static inline bool fog = false;
  static inline Vec3 fogColor{0.5f, 0.5f, 0.5f};  // RGB 0..1
  // Exponential squared fog: visibility = exp(-(fogDensity * distance)^2); per metre, >= 0.
  static inline float fogDensity = 0.01f;
  // The night air of a scene with baked light (BakedLighting): a haze of this density (per
  // metre, the fog's law) wherever the bake says a point lies under the open sky, with fog
  // on or off; with fog on the thicker of the two. With baked light, fog too lies outdoors
  // only. >= 0; 0 none.
  static inline float outdoorHaze = 0.f;
  static inline Vec3 ambientLight{0.2f, 0.2f, 0.22f};  // RGB 0..1, added to every surface
  static Material skybox;

  // The film look at quality levels with film effects.
  static inline float vignette = 0.45f;   // 0..1: how dark the corners get
  static inline float filmGrain = 0.04f;  // 0..1: grain amplitude
  // 0..1: how strongly the vignette beats like a heart (a chase sets it; 0 still).
  static inline float heartbeat = 0.f;
  static inline float heartRate = 1.8f;  // beats a second, 0.5..4
  // The heartbeat's pulse at a time (seconds): 0..1, a strong beat and a weaker one after it,
  // times heartbeat.
  static float HeartbeatPulse(float seconds);

  // Defaults: fog off, grey fog 0.01, dim ambient, a dusk sky, the film look's defaults and
  // no heartbeat.
  static void Reset();
};

}  // namespace lh
