/*
 * Chooses the active camera and converts between world space and screen pixels. Awake puts a
 * camera in the live set that ActiveIn searches, and main() runs that search on the current scene.
 * WorldToScreenPoint applies the view and projection matrices and ScreenPointToRay inverts their
 * product, both using screenSize.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Registry.hpp"
#include "engine/input/Input.hpp"

namespace lh {

namespace {
unsigned long g_serial = 0;
}  // namespace

Camera::Camera() : serial_(++g_serial) {}
// A copy takes a new serial, so ties at equal depth still have one winner, and it is listed only
// by its own Awake.
Camera::Camera(const Camera& o)
    : Component(o),
      fieldOfView(o.fieldOfView),
      nearClipPlane(o.nearClipPlane),
      farClipPlane(o.farClipPlane),
      depth(o.depth),
      clearToSky(o.clearToSky),
      backgroundColor(o.backgroundColor),
      serial_(++g_serial) {}

// Awoken cameras are listed, so the active-camera choice does not walk every object.
void Camera::Awake() { live_.Add(this); }

Camera* Camera::ActiveIn(const Scene& scene) {
  Camera* best = nullptr;
  LiveSet<Camera>::ForEach([&](Camera* c) {
    if (c->destroyed() || &c->scene() != &scene || !c->isActiveAndEnabled()) return;
    // The result does not depend on visiting order: among depths 0, 5 and 5, the lower serial of
    // the two fives wins.
    if (!best || c->depth > best->depth || (c->depth == best->depth && c->serial_ < best->serial_))
      best = c;
  });
  return best;
}

Camera* Camera::main() {
  Engine* e = Engine::current();
  if (!e || !e->scene()) return nullptr;
  return ActiveIn(*e->scene());
}

Vec2 Camera::screenSize() const {
  if (Input* in = engine().findService<Input>()) {
    const Vec2 s = in->screenSize();
    // A size under one pixel falls back to the default, so aspect() cannot divide by zero.
    if (s.x >= 1.f && s.y >= 1.f) return s;
  }
  return {1280.f, 720.f};
}

float Camera::aspect() const {
  const Vec2 s = screenSize();
  return s.x / s.y;
}

Mat4 Camera::viewMatrix() const {
  const Mat4 world =
      glm::translate(Mat4(1.f), transform().position()) * glm::mat4_cast(transform().rotation());
  // Our forward is +z; GL cameras look down -z, so mirror z after the inverse pose.
  return glm::scale(Mat4(1.f), Vec3(1.f, 1.f, -1.f)) * glm::inverse(world);
}

Mat4 Camera::projectionMatrix(float asp) const {
  if (asp <= 0.f) asp = aspect();
  const float fov = Clamp(fieldOfView, 1.f, 179.f);
  const float n = std::max(nearClipPlane, 1e-4f);
  // Far always stays beyond near: near 0.3 with far 0.1 gives 0.301.
  const float f = std::max(farClipPlane, n + 1e-3f);
  return glm::perspective(glm::radians(fov), asp, n, f);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec2 s = screenSize();
  const Vec4 view = viewMatrix() * Vec4(world, 1.f);
  const Vec4 clip = projectionMatrix(s.x / s.y) * view;
  // Level with the camera w is close to 0 and must not be a divisor. Behind it w is negative and x
  // and y come out mirrored, so check z first.
  const float w = std::abs(clip.w) < 1e-8f ? 1e-8f : clip.w;
  const Vec2 ndc = Vec2(clip) / w;
  return {(ndc.x * 0.5f + 0.5f) * s.x, (ndc.y * 0.5f + 0.5f) * s.y, -view.z};
}

void Camera::ScreenPointToRay(Vec2 screen, Vec3& origin, Vec3& direction) const {
  const Vec2 s = screenSize();
  const Mat4 inv = glm::inverse(projectionMatrix(s.x / s.y) * viewMatrix());
  // Maps pixels to -1..1: on 1280x720, (640, 360) becomes (0, 0).
  const Vec2 ndc = screen / s * 2.f - 1.f;
  // Takes the same pixel on the near and far planes; dividing each by its w undoes the perspective
  // before they are subtracted.
  Vec4 a = inv * Vec4(ndc, -1.f, 1.f);
  Vec4 b = inv * Vec4(ndc, 1.f, 1.f);
  const Vec3 pa = Vec3(a) / a.w, pb = Vec3(b) / b.w;
  origin = pa;
  direction = Normalized(pb - pa);
}

LH_REGISTER_CLASS(Camera) {
  r.field("fieldOfView", &Camera::fieldOfView);
  r.field("nearClipPlane", &Camera::nearClipPlane);
  r.field("farClipPlane", &Camera::farClipPlane);
  r.field("depth", &Camera::depth);
  r.field("clearToSky", &Camera::clearToSky);
  r.field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace lh
