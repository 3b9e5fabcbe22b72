#pragma once
// Debug lines, drawn over the scene when DebugDraw::visible is on (off by default, as the
// player never sees them). A line lives for duration seconds of real time, or for the frame
// it was drawn in when the duration is 0. Works headless: expired lines are dropped as new
// frames add lines, and at most kMaxLines are kept.
#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"

namespace lh {

struct DebugLine {
  Vec3 from{0.f}, to{0.f};  // world, metres
  Vec3 color{1.f};          // RGB 0..1
  double until = 0.0;       // real-time clock at which it expires
  uint64_t frame = 0;       // frame it was drawn in
};

struct DebugDraw {
  static constexpr size_t kMaxLines = 65536;
  static inline bool visible = false;

  static void Line(Vec3 from, Vec3 to, Vec3 color = Vec3(1.f), float duration = 0.f);
  static void Ray(Vec3 origin, Vec3 direction, Vec3 color = Vec3(1.f), float duration = 0.f) {
    Line(origin, origin + direction, color, duration);
  }
  // Lines alive now (drops expired ones first).
  static const std::vector<DebugLine>& Lines();
  static void Clear();
};

}  // namespace lh
