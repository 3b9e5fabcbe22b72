#pragma once
// Scene 1: the intro cinematic. About 40 s at night: the house seen from the lane, the walk
// up the path to the porch, a sound behind, and NOS lunging out of the fog at 34.2 s. A skip
// button leaves for the house at once; otherwise the timer loads it when the film is over.
namespace lh {
class Scene;
}

namespace lh::game {

// Length of the film: the timer that loads the house waits this long.
inline constexpr float kIntroLength = 40.f;

void BuildIntro(Scene& scene);

}  // namespace lh::game
