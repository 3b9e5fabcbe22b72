/*
 * Shapes a head as a radius per direction from the skull's centre, starting from an ellipsoid and
 * adding or removing smooth bumps. The same function gives each point its colour, glow and bones,
 * and the builder turns it into a closed surface. Eyes and teeth are separate blobs placed at the
 * radius it returns, so they follow changes to the sockets and mouth.
 */
#include "game/scenes/house/FigureHead.hpp"

#include <cmath>

namespace lh::game {

namespace {

// A bump centred on a direction of the head: 1 at the centre, falling off over width.
float Bump(Vec3 d, Vec3 at, float width) {
  const Vec3 e = d - Normalized(at);
  return std::exp(-glm::dot(e, e) / (width * width));
}

float Smooth(float e0, float e1, float x) {
  const float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3.f - 2.f * t);
}

}  // namespace

void SculptHead(SkinBuilder& b, const HeadPlan& p) {
  const float size = p.radii.y;
  const Vec4 skin(p.skin, p.skinGlow);
  auto sculpt = [&](Vec3 d) {
    const Vec3 q = d / p.radii;
    float r = 1.f / std::sqrt(glm::dot(q, q));
    // Narrow jaw, long chin, flat back of the skull.
    if (d.y < 0.f) r *= 1.f - 0.18f * d.y * d.y * (1.f - d.z * d.z * 0.5f);
    // Combined by max rather than summed, so it stays within 0..1 as a mix factor and the glow,
    // scaled by 1 - dark, cannot go negative.
    float dark = 0.f;
    for (float x : {-1.f, 1.f}) {
      const float socket = Bump(d, {0.36f * x, 0.14f, 0.92f}, 0.22f);
      r -= 0.26f * size * socket;
      dark = std::max(dark, Smooth(0.15f, 0.7f, socket));
      r += 0.09f * size * Bump(d, {0.32f * x, 0.34f, 0.88f}, 0.2f);    // brow ridge
      r += 0.04f * size * Bump(d, {0.62f * x, -0.05f, 0.75f}, 0.2f);   // cheekbone
      r -= 0.09f * size * Bump(d, {0.55f * x, -0.38f, 0.72f}, 0.22f);  // hollow cheek
    }
    r += 0.05f * size * Bump(d, {0.f, 0.3f, 0.95f}, 0.16f);  // brow between the eyes
    const float nose = Bump(d, {0.f, -0.08f, 1.f}, 0.1f);
    r -= 0.1f * size * nose;
    dark = std::max(dark, 0.8f * Smooth(0.3f, 0.9f, nose));
    // The mouth: a wide dark pit across the lower face.
    const float mx = d.x / 0.34f, my = (d.y + 0.42f) / (0.08f + 0.07f * p.mouth);
    // mx and my ignore z, so without the front test a second mouth would be cut into the back of
    // the head.
    const float mouth = d.z > 0.f ? std::exp(-(mx * mx + my * my)) : 0.f;
    r -= 0.35f * size * mouth;
    Vec3 col = glm::mix(p.skin, Vec3(0.02f, 0.005f, 0.005f), Smooth(0.35f, 0.8f, mouth));
    col = glm::mix(col, Vec3(0.01f), dark);
    if (d.y > 0.35f && d.z < 0.55f) col = glm::mix(col, p.hair, Smooth(0.35f, 0.6f, d.y));
    Follow f{p.head, p.jaw, Smooth(-0.36f, -0.5f, d.y) * Smooth(-0.4f, 0.1f, d.z)};
    return SurfacePoint{r, f, Vec4(col, skin.w * (1.f - dark)), SurfaceMaterial::Skin};
  };
  b.Closed(p.centre, Identity(), 22, 32, sculpt);

  // Eyes deep in the sockets, and teeth round the mouth's rim.
  for (float x : {-1.f, 1.f}) {
    // Must be the socket's direction used in sculpt, or the eye misses its pit.
    const Vec3 d = Normalized({0.36f * x, 0.14f, 0.92f});
    const float r = sculpt(d).radius;
    b.Blob(p.centre + d * (r - 0.02f * size), Vec3(0.09f * size), Identity(), {p.head, p.head, 0},
           Vec4(p.eyes, p.eyeGlow), SurfaceMaterial::Plain, 5, 7);
  }
  const Vec4 tooth(0.72f, 0.68f, 0.52f, 0.f);
  for (int row : {0, 1}) {
    // At mouth 1 the rows start from y = -0.31 and -0.53, either side of the pit's centre at
    // -0.42.
    const float y =
        row == 0 ? -0.42f + (0.06f + 0.05f * p.mouth) : -0.42f - (0.06f + 0.05f * p.mouth);
    for (int i = -4; i <= 4; ++i) {
      const Vec3 d = Normalized({0.065f * float(i), y, 0.95f - 0.02f * float(i * i)});
      const float r = sculpt(d).radius;
      const Follow f = row == 0 ? Follow{p.head, p.head, 0.f} : Follow{p.jaw, p.jaw, 0.f};
      const float len = (i == -3 || i == 3) ? 0.13f : 0.08f;  // fangs
      b.Blob(p.centre + d * (r - 0.03f * size) +
                 Vec3(0.f, row == 0 ? -len * 0.4f : len * 0.4f, 0.f) * size,
             Vec3(0.025f, len, 0.03f) * size, Identity(), f, tooth, SurfaceMaterial::Plain, 4, 5);
    }
  }
}

}  // namespace lh::game
