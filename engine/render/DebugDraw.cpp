/*
 * Keeps one shared list of debug lines. Line appends to it and prunes on the first add of a new
 * frame, while Lines prunes at each call before it hands out the list.
 */
#include "engine/render/DebugDraw.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"

namespace lh {

namespace {
std::vector<DebugLine> g_lines;
uint64_t g_prunedFrame = ~0ull;

void Now(double& t, uint64_t& frame) {
  const Engine* e = Engine::current();
  t = e ? e->time().unscaledTime : 0.0;
  frame = e ? e->time().frameCount : 0;
}

void Prune(double t, uint64_t frame) {
  std::erase_if(g_lines, [&](const DebugLine& l) { return l.frame != frame && l.until < t; });
  g_prunedFrame = frame;
}
}  // namespace

void DebugDraw::Line(Vec3 from, Vec3 to, Vec3 color, float duration) {
  double t;
  uint64_t frame;
  Now(t, frame);
  if (frame != g_prunedFrame) Prune(t, frame);
  // At the cap the oldest quarter goes in one erase (16384 of 65536), so shifting the vector is
  // not paid for on each add.
  if (g_lines.size() >= kMaxLines) g_lines.erase(g_lines.begin(), g_lines.begin() + kMaxLines / 4);
  g_lines.push_back({from, to, color, t + std::max(duration, 0.f), frame});
}

const std::vector<DebugLine>& DebugDraw::Lines() {
  double t;
  uint64_t frame;
  Now(t, frame);
  Prune(t, frame);
  return g_lines;
}

void DebugDraw::Clear() { g_lines.clear(); }

}  // namespace lh
