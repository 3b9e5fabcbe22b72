#pragma once
// Small building blocks the enemies' wiring and their figures share: shapes on a parent,
// empty pivots, and the chasers' spatial voices.
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Mesh.hpp"

namespace lh::game {

constexpr int kUnseen = 8;  // layer out of every sight and look ray

// A visible primitive under parent: pos in the parent's frame (metres), scale the full
// extents of the unit primitive, glow the emission factor (0 = unlit by itself).
Object& Part(Scene& s, Object& parent, const std::string& name, PrimitiveType type, Vec3 pos,
             Vec3 scale, Vec3 color, float glow = 0.f);
// An empty object at pos in the parent's frame (a joint the poses turn).
Object& Pivot(Scene& s, Object& parent, const std::string& name, Vec3 pos);
// A 3D voice 2 m above the object's origin, heard from 2 m at full volume out to 40 m.
Ref<AudioSource> Voice(Scene& s, Object& on, const std::string& name, SynthSound clip, float pitch,
                       bool loop = false, bool playOnAwake = false);

}  // namespace lh::game
