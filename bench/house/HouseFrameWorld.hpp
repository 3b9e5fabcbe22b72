#pragma once
// The fixed world of the house-frame workload (metres, y up, boxes by centre and full size).
#include <vector>

#include "engine/core/Math.hpp"

namespace lh::bench {

struct BoxSpec {
  Vec3 center, size;
};

constexpr int kFrames = 3600;
constexpr int kFirstCounted = 600;
constexpr float kDt = 1.f / 60.f;
constexpr int kScripts = 100;
constexpr int kRays = 12;
constexpr int kAgents = 4;

std::vector<BoxSpec> StaticBoxes();    // floor, walls, pillars, crates
std::vector<Vec3> DynamicBoxStarts();  // 10 boxes of 0.4 m, mass 1
std::vector<Vec3> AgentPoints();       // the nine patrol points
// Ray r of frame f: from (0, 1.6, 1.25), horizontal, at 2 pi (12 f + r) / 97 from +x toward +z.
Vec3 RayOrigin();
Vec3 RayDirection(int frame, int r);
float RayLength(int r);  // 3 for r < 8, 30 otherwise
constexpr unsigned kRayMask = ~(1u << 8);

// Median and 99th percentile of the counted frame times, microseconds.
struct FrameStats {
  double median = 0, p99 = 0;
};
FrameStats Stats(std::vector<double> us);

}  // namespace lh::bench
