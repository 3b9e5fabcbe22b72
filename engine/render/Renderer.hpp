#pragma once
// The OpenGL ES 3.0 renderer: an engine service that draws the current scene in the Draw
// phase, once a window made its GL context current and called InitGL(). Headless runs never
// call InitGL and the service does nothing.
//
// A frame, in this order (Renderer::DrawFrame; each step is one function of the renderer):
//   1. target     the 3D view's pixels: the window, or an off-screen target at the quality
//                 level's resolution scale or with multisampling; cleared.
//   2. view       the active camera's view (Camera::main): matrices, fog and the view volume
//                 shortened to the quality level's draw distance and to where fog hides all.
//   3. lights     the brightest lights near where the player looks (QualitySettings limit).
//   4. renderers  every enabled MeshRenderer on an active object inside that volume, with a
//                 level of detail from its size on screen, batched into one instanced draw
//                 per mesh and level, nearest first; every SkinnedMeshRenderer seen, one
//                 draw each with its bone palette.
//   5. shadow     when the quality level has shadows and a chosen spot light casts them
//                 (Light::shadows): every castShadows renderer in its cone into a depth map.
//   6. opaque     the renderers of step 4 lit forward, the shadow light's share filtered
//                 through the map, with fog; then the procedural sky behind them.
//   7. particles  camera-facing soft discs, back to front, blended; then debug lines
//                 (DebugDraw::visible).
//   8. post       the off-screen target resolved and scaled up to the window.
//   9. UI         at the window's full resolution on top (EventSystem::DrawList order).
// Without a camera only steps 1, 8 and 9 run: the UI over black.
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
  // Milliseconds InitGL spent generating and uploading the material textures.
  double materialLoadMs() const;
  double materialGenerateMs() const;  // of which generating them (the rest: upload, mipmaps)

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
    int shadowCasters = 0;  // renderers drawn into the shadow map (0: no shadow this frame)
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
