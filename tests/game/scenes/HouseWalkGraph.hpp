#pragma once
// The house's walkable floor as a graph of cells: a point of the navigation mesh every half
// metre (several on one spot where floors lie above each other), joined to its neighbours where
// the mesh runs on between them. For questions about routes as a whole (is there a way there
// out of a chaser's sight, do two ways share a doorway) that one path query cannot answer.
#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/physics/Physics.hpp"

namespace lh::test {

struct WalkGraph {
  static constexpr float kStep = 0.5f;  // m between cells
  static constexpr float kX0 = -20.f, kZ0 = -15.f;
  static constexpr int kCols = 81, kRows = 61;  // x -20..20, z -15..15

  struct Node {
    Vec3 p;
    int col, row;
    std::vector<int> next;
  };
  std::vector<Node> nodes;

  explicit WalkGraph(const NavMesh& nav) {
    std::vector<std::vector<int>> at(kCols * kRows);
    for (int c = 0; c < kCols; ++c)
      for (int r = 0; r < kRows; ++r) {
        const float x = kX0 + kStep * float(c), z = kZ0 + kStep * float(r);
        std::vector<int>& here = at[c * kRows + r];
        for (float y = -2.8f; y < 3.8f; y += 0.35f) {
          Vec3 hit;
          if (!nav.SamplePosition({x, y, z}, 0.2f, &hit)) continue;
          if (std::hypot(hit.x - x, hit.z - z) > 0.05f) continue;
          bool known = false;
          for (int i : here) known = known || std::fabs(nodes[i].p.y - hit.y) < 0.3f;
          if (known) continue;
          here.push_back(static_cast<int>(nodes.size()));
          nodes.push_back({hit, c, r, {}});
        }
      }
    // Neighbours (the eight round a cell) whose floors meet: a small rise, and the mesh under
    // the point halfway.
    for (int c = 0; c < kCols; ++c)
      for (int r = 0; r < kRows; ++r)
        for (int i : at[c * kRows + r])
          for (int dc = 0; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr) {
              if (dc == 0 && dr <= 0) continue;
              const int c2 = c + dc, r2 = r + dr;
              if (c2 >= kCols || r2 < 0 || r2 >= kRows) continue;
              for (int j : at[c2 * kRows + r2]) {
                const Vec3 a = nodes[i].p, b = nodes[j].p;
                const float rise = std::fabs(a.y - b.y);
                if (rise > 0.8f) continue;
                Vec3 mid;
                if (rise > 0.55f || !nav.SamplePosition((a + b) * 0.5f, 0.12f, &mid)) {
                  // The mesh's heights on a slope are rough: ask for the path itself, which
                  // must run straight across.
                  std::vector<Vec3> path;
                  if (!nav.CalculatePath(a, b, &path) || path.empty() ||
                      glm::distance(path.back(), b) > 0.15f ||
                      NavMesh::PathLength(path) > 1.3f * glm::distance(a, b) + 0.1f)
                    continue;
                }
                nodes[i].next.push_back(j);
                nodes[j].next.push_back(i);
              }
            }
  }

  // The cell nearest to p on p's floor (within 1 m up or down), or -1.
  int Nearest(Vec3 p) const {
    int best = -1;
    float bestD = 1e9f;
    for (size_t i = 0; i < nodes.size(); ++i) {
      const Vec3 q = nodes[i].p;
      if (std::fabs(q.y - p.y) > 1.f) continue;
      const float d = std::hypot(q.x - p.x, q.z - p.z);
      if (d < bestD) bestD = d, best = static_cast<int>(i);
    }
    return best;
  }

  // Every cell reached from `from` through cells that `open` lets through.
  std::vector<bool> Reach(int from, const std::function<bool(int)>& open) const {
    std::vector<bool> seen(nodes.size(), false);
    if (from < 0 || !open(from)) return seen;
    std::queue<int> q;
    q.push(from);
    seen[from] = true;
    while (!q.empty()) {
      const int i = q.front();
      q.pop();
      for (int j : nodes[i].next)
        if (!seen[j] && open(j)) seen[j] = true, q.push(j);
    }
    return seen;
  }

  // One floor (cells between y0 and y1) drawn as text, north up, x from -20 at the left; mark
  // gives each cell's letter (' ' where there is no cell).
  std::string Map(float y0, float y1, const std::function<char(int)>& mark) const {
    std::vector<std::string> rows(kRows, std::string(kCols, ' '));
    for (size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i].p.y >= y0 && nodes[i].p.y < y1)
        rows[kRows - 1 - nodes[i].row][nodes[i].col] = mark(static_cast<int>(i));
    std::string out;
    for (const std::string& r : rows)
      if (r.find_first_not_of(' ') != std::string::npos) out += r + "\n";
    return out;
  }
};

// The chasers' sight: a ray from the eye (1 m above the chaser's feet) toward the player's
// feet, on every layer of `mask`, no longer than `range`; the player is seen when the first
// thing it meets is his body (an upright capsule 0.35 m round and 1.8 m tall standing on
// `feet`).
inline bool ChaserSees(Scene& scene, Vec3 eye, Vec3 feet, float range, uint32_t mask) {
  constexpr float kRadius = 0.35f, kHeight = 1.8f;
  const Vec3 d = feet - eye;
  const float dist = glm::length(d);
  if (dist < 1e-4f) return true;
  const float flat = std::hypot(d.x, d.z);
  // Where along the ray it enters the body: through its side, or its top seen from above.
  float enter = flat > kRadius ? 1.f - kRadius / flat : 0.f;
  const float top = feet.y + kHeight;
  if (eye.y > top) enter = std::max(enter, (eye.y - top) / (eye.y - feet.y));
  if (eye.y < feet.y) enter = 1.f;  // from below, only at his feet: the floor is first
  const float reach = enter * dist;
  if (reach > range) return false;
  RaycastHit hit;
  if (!Physics::Raycast(scene, eye, d / dist, reach, mask, hit)) return true;
  return hit.distance >= reach - 0.05f;
}

}  // namespace lh::test
