#pragma once
// Draws the UI (EventSystem::DrawList) over the frame: images as rectangles, rounded
// rectangles, circles and procedural sprites, texts from a glyph atlas baked with
// stb_truetype. The whole UI is one vertex batch, drawn with one call per run of quads of the
// same kind (shape, glyph, sprite). Internal to engine/render.
#include <memory>
#include <string>

namespace lh {
class Engine;
}

namespace lh::gl {

class UiPass {
 public:
  UiPass();
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  // Needs a current GL context. A missing font is not fatal: texts are then skipped.
  bool Init(std::string& error);
  void Shutdown();
  // Draws into the bound framebuffer of width x height pixels; time (seconds) animates the
  // procedural sprites. Returns the number of draw calls; quads gets the quad count.
  int Draw(Engine& engine, int width, int height, float time, int& quads);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lh::gl
