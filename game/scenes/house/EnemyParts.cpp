/*
 * Makes the single objects that figures are put together from, each a named child placed in the
 * frame of the object it is given.
 */
#include "game/scenes/house/EnemyParts.hpp"

#include "engine/render/MeshRenderer.hpp"

namespace lh::game {

Object& Part(Scene& s, Object& parent, const std::string& name, PrimitiveType type, Vec3 pos,
             Vec3 scale, Vec3 color, float glow) {
  Object& o = s.Create(name, &parent);
  o.transform.localPosition = pos;
  // The scale sits on the object's own transform, so children hung on it would be stretched as
  // well; Pivot sets no scale and suits as a parent.
  o.transform.localScale = scale;
  auto& r = o.AddComponent<MeshRenderer>(type, color);
  r.emission = glow;
  r.specular = 0.1f;
  return o;
}

Object& Pivot(Scene& s, Object& parent, const std::string& name, Vec3 pos) {
  Object& o = s.Create(name, &parent);
  o.transform.localPosition = pos;
  return o;
}

Ref<AudioSource> Voice(Scene& s, Object& on, const std::string& name, SynthSound clip, float pitch,
                       bool loop, bool playOnAwake) {
  Object& o = s.Create(name, &on);
  o.transform.localPosition = {0.f, 2.f, 0.f};
  auto& a = o.AddComponent<AudioSource>(Synth::Get(clip));
  a.playOnAwake = playOnAwake;
  a.loop = loop;
  a.setPitch(pitch);
  a.setSpatialBlend(1.f);
  a.minDistance = 2.f;
  a.maxDistance = 40.f;
  return Ref<AudioSource>(&a);
}

}  // namespace lh::game
