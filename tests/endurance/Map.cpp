// --map: the house of this seed from above, one storey at a time, for reading traces. Half a
// metre a character; '.' walkable floor (the mesh a player walks), '#' nothing to walk;
// 1-9 the patrol points, P where he wakes, V T N the chasers' day-start places, a-j the
// items where they lie now (battery, cutter, old key, secret key, screwdriver, padlock key,
// book, hammer, shotgun, lever), X the bear traps, B the beds, c the crouch zones, D doors.
#include "tests/endurance/Map.hpp"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/nav/NavMesh.hpp"
#include "tests/endurance/Game.hpp"

namespace lh::endurance {

namespace {
constexpr float kCell = 0.5f;                    // m a character
constexpr float kMinX = -20.f, kMaxX = 22.f;     // m, west to east
constexpr float kMinZ = -14.f, kMaxZ = 16.f;     // m, south to north
constexpr float kStoreys[] = {-2.4f, 0.f, 3.f};  // m: basement, ground, upper floor
constexpr const char* kStoreyNames[] = {"basement", "ground floor", "upper floor"};
}  // namespace

void PrintMap(Scene& s) {
  NavMesh& nav = s.system<NavMesh>();
  const int cols = int((kMaxX - kMinX) / kCell), rows = int((kMaxZ - kMinZ) / kCell);
  for (int k = 0; k < 3; ++k) {
    const float y = kStoreys[k];
    std::vector<std::string> grid(size_t(rows), std::string(size_t(cols), '#'));
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const Vec3 p(kMinX + (float(c) + 0.5f) * kCell, y, kMaxZ - (float(r) + 0.5f) * kCell);
        Vec3 hit;
        if (nav.SamplePosition(p, 0.3f, &hit, NavAreas::All) && std::abs(hit.y - y) < 0.6f &&
            Flat(hit, p) < 0.05f)
          grid[size_t(r)][size_t(c)] = '.';
      }
    auto mark = [&](Vec3 p, char ch) {
      if (std::abs(p.y - y) > 1.4f) return;
      const int c = int((p.x - kMinX) / kCell), r = int((kMaxZ - p.z) / kCell);
      if (c >= 0 && c < cols && r >= 0 && r < rows) grid[size_t(r)][size_t(c)] = ch;
    };
    auto markNamed = [&](const std::string& name, char ch) {
      if (Object* o = s.FindAny(name)) mark(o->transform.position(), ch);
    };
    for (int n = 1; n <= 12; ++n) markNamed("Door" + std::to_string(n), 'D');
    for (int n = 1; n <= 5; ++n) markNamed("CrouchZone" + std::to_string(n), 'c');
    for (int n = 1; n <= 3; ++n) markNamed("BearTrap" + std::to_string(n), 'X');
    for (auto& o : s.objects()) {
      if (o->destroyed() || !o->activeInHierarchy()) continue;
      for (int i = 0; i < 10; ++i)
        if (o->name == kItem[i].object) mark(o->transform.position(), char('a' + i));
    }
    markNamed("Bed", 'B');
    markNamed("Bed2", 'B');
    markNamed("RespawnPointVorla", 'V');
    markNamed("RespawnPointTobrek", 'T');
    markNamed("RespawnPointNOS", 'N');
    for (int n = 1; n <= 9; ++n) markNamed("nav" + std::to_string(n), char('0' + n));
    if (Object* p = s.FindWithTag("Player")) mark(p->transform.position(), 'P');
    std::printf("%s (y %.1f): x %.0f .. %.0f left to right, z %.0f (top) .. %.0f\n",
                kStoreyNames[k], y, kMinX, kMaxX, kMaxZ, kMinZ);
    for (const std::string& line : grid) std::printf("  %s\n", line.c_str());
  }
}

}  // namespace lh::endurance
