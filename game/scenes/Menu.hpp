#pragma once
namespace lh {
class Scene;
}

namespace lh::game {

// Scene 0: the main menu (main page, options, loading text, credits) over a dark view of the
// house at night.
void BuildMenu(Scene& scene);

}  // namespace lh::game
