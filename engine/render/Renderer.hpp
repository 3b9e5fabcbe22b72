#pragma once
// The OpenGL ES 3.0 renderer: an engine service that draws the current scene in the Draw
// phase, once a window made its GL context current and called InitGL(). Headless runs never
// call InitGL and the service does nothing.
//
// A frame: the active camera's view (Camera::main) of every enabled MeshRenderer on an
// active object inside the view volume and the quality level's draw distance, lit forward
// by the nearest lights (QualitySettings limit), with fog and the procedural sky; then
// particles, debug lines (DebugDraw::visible), and the UI on top at full resolution
// (EventSystem::DrawList order). Renderers are batched into one instanced draw per
// primitive type. Without a camera only the UI is drawn, over black.
//
// Image::sprite names the renderer draws procedurally (anything else is plain colour):
//   "static"    animated grey noise (TV static), alpha from the image colour
//   "vignette"  transparent centre darkening to the colour at the edges
//   "ring"      a circle outline
//   "cross"     a plus-shaped crosshair
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"

namespace lh {

class Renderer : public EngineService {
 public:
  explicit Renderer(Engine& engine);
  ~Renderer() override;

  // Creates shaders, meshes and the glyph atlas in the current GL ES 3.0 context. Returns
  // false (and fills error) when that fails; the service then stays inert.
  bool InitGL(std::string* error = nullptr);
  // Frees the GL objects; call while the context is still current.
  void ShutdownGL();
  bool ready() const;

  void OnPhase(Phase phase, float dt) override;
  // Draws one frame into the window's framebuffer (the Draw phase calls this).
  void DrawFrame();

  // The window's pixels as RGBA rows, top row first. False without a context.
  bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) const;
  // Writes the window's pixels to a PNG file.
  bool SaveScreenshot(const std::string& path) const;

  struct Stats {
    int drawCalls = 0;
    int renderersDrawn = 0;
    int renderersCulled = 0;
    int triangles = 0;  // of the drawn renderers
    int lights = 0;
    int particles = 0;
    int debugLines = 0;
    int uiQuads = 0;
    int width = 0, height = 0;  // pixels the scene was drawn at (before scaling up)
    int glErrors = 0;           // GL errors seen since InitGL (the first few are logged)
  };
  const Stats& stats() const { return stats_; }

 private:
  struct Impl;
  Engine& engine_;
  std::unique_ptr<Impl> impl_;
  Stats stats_;
  int glErrors_ = 0;
};

}  // namespace lh
