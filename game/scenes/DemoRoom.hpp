#pragma once
// A lit test room for the renderer and the window: floor, walls, coloured primitives, a warm
// ceiling lamp, moonlight, a flashlight on the camera, a smoke puff and a few UI controls.
namespace lh {
class Scene;
}

namespace lh::game {

void BuildDemoRoom(Scene& scene);
// The same room with `props` extra primitives on rows of shelves (for frame-time runs).
void BuildClutteredDemoRoom(Scene& scene, int props);

}  // namespace lh::game
