#pragma once
// A light source. Point lights shine all round from the object's position, spot lights in a
// cone along its forward axis, directional lights along its forward axis from infinitely far.
// The renderer uses the brightest lights near the camera, up to the quality level's limit.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/LiveSet.hpp"

namespace lh {

class Object;

enum class LightType { Directional, Point, Spot };

class Light : public Component {
 public:
  Light() = default;
  explicit Light(LightType t) : type(t) {}

  LightType type = LightType::Point;
  Vec3 color{1.f};         // RGB 0..1
  float intensity = 1.f;   // multiplier, 0..8
  float range = 10.f;      // metres; point and spot light fades to zero there
  float spotAngle = 30.f;  // degrees, the full cone angle, 1..179
  // Spot lights only: casts shadows where the quality level has them (one light a frame: the
  // brightest such spot the renderer picks). Every MeshRenderer with castShadows casts them.
  bool shadows = false;
  // Set by BakedLighting when this (still, point) light is baked into its volume: the
  // renderer then draws its light from there and leaves it out of the per-frame lights.
  bool baked = false;

  // Light to shadow-map clip space (GL convention, z -1..1) of a spot light: its cone, a
  // little wider, from 5 cm to its range.
  Mat4 shadowViewProjection() const;

  // type as an int (0 directional, 1 point, 2 spot), for scenarios; other values are ignored.
  int typeIndex() const { return static_cast<int>(type); }
  void setTypeIndex(int t) {
    if (t >= 0 && t <= 2) type = static_cast<LightType>(t);
  }

  // Light reaching a point from this light, ignoring surfaces (0 outside the range or cone).
  // Used to rank lights and by tests; the renderer's shader does the same per pixel.
  float AttenuationAt(Vec3 point) const;

  // A flashlight: a child object of parent ("Flashlight") with a shadow-casting spot light
  // looking along the parent's forward axis, slightly below the parent's origin.
  static Light& AddFlashlight(Object& parent, float range = 14.f, float spotAngle = 55.f,
                              float intensity = 1.6f);

  void Awake() override { live_.Add(this); }
  LiveSet<Light> live_;  // the renderer's list of every awoken light
};

}  // namespace lh
