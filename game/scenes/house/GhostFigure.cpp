#include "game/scenes/house/GhostFigure.hpp"

#include "engine/render/MeshRenderer.hpp"
#include "game/scenes/house/EnemyParts.hpp"

namespace lh::game {

Object& BuildGhostBody(Scene& s, Object& ghost) {
  Object& gBody = Pivot(s, ghost, "QuillethBody", Vec3(0.f));
  const Vec3 pale{0.78f, 0.82f, 0.9f};
  Object& veil = Part(s, gBody, "QuillethVeil", PrimitiveType::Capsule, {0.f, 1.f, 0.f},
                      {0.55f, 0.75f, 0.45f}, pale, 0.6f);
  Part(s, gBody, "QuillethHead", PrimitiveType::Sphere, {0.f, 1.72f, 0.f}, {0.32f, 0.36f, 0.32f},
       pale, 0.7f);
  for (float x : {-0.07f, 0.07f})
    Part(s, gBody, "QuillethEye", PrimitiveType::Sphere, {x, 1.75f, 0.14f}, {0.07f, 0.09f, 0.04f},
         {0.f, 0.f, 0.f});
  Part(s, gBody, "QuillethMouth", PrimitiveType::Sphere, {0.f, 1.6f, 0.15f}, {0.06f, 0.1f, 0.03f},
       {0.f, 0.f, 0.f});
  for (int side : {-1, 1})
    Part(s, gBody, "QuillethArm", PrimitiveType::Capsule, {0.3f * side, 1.15f, 0.1f},
         {0.09f, 0.35f, 0.09f}, pale, 0.5f)
        .transform.localRotation = Euler(-30.f, 0.f, 12.f * side);
  return veil;
}

}  // namespace lh::game
