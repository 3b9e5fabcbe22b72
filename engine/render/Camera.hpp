#pragma once
// A perspective camera looking along its object's +z (forward) with +y up.
//
// The active camera (Camera::main()) is the enabled camera on an active object with the
// highest depth; equal depths go to the camera created first. The renderer draws the scene
// through it; game logic uses it (and any other camera) headless for view tests and rays.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/LiveSet.hpp"

namespace lh {

class Scene;

class Camera : public Component {
 public:
  Camera();
  Camera(const Camera& o);

  float fieldOfView = 60.f;     // vertical, degrees, 1..179
  float nearClipPlane = 0.3f;   // metres, > 0
  float farClipPlane = 1000.f;  // metres, > nearClipPlane
  float depth = 0.f;            // higher draws on top / wins the active-camera choice
  bool clearToSky = true;       // false clears to backgroundColor instead of the sky
  Vec3 backgroundColor{0.f};    // RGB 0..1

  // Active camera of the current engine's scene, nullptr when none.
  static Camera* main();
  // Active camera among the cameras of one scene.
  static Camera* ActiveIn(const Scene& scene);

  // Width over height of the screen (Input::screenSize(); 16:9 without an input service).
  float aspect() const;
  // World to camera space (GL convention: the camera looks down -z there).
  Mat4 viewMatrix() const;
  // Camera to GL clip space, for the given aspect (the screen's when <= 0).
  Mat4 projectionMatrix(float aspect = 0.f) const;
  // World point to screen pixels (bottom-left origin); z is the distance in front of the
  // camera in metres (negative behind it).
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // Ray through a screen pixel (bottom-left origin): origin on the near plane, unit direction.
  void ScreenPointToRay(Vec2 screen, Vec3& origin, Vec3& direction) const;
  // The screen size the camera uses, pixels.
  Vec2 screenSize() const;

  void Awake() override;

 private:
  unsigned long serial_;  // creation order, for ties between equal depths
  LiveSet<Camera> live_;
};

}  // namespace lh
