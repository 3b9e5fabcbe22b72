#pragma once
// The house from above, storey by storey, as text (lh_endurance --map): for reading traces.
namespace lh {
class Scene;
namespace endurance {
void PrintMap(Scene& s);
}  // namespace endurance
}  // namespace lh
