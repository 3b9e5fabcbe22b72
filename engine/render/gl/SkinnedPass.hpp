#pragma once
// The skinned meshes' share of the frame (SkinnedMeshRenderer): which are seen and which
// cast shadows, their bone palettes, and their draws in the shadow, opaque and see-through
// passes. Internal to engine/render: the renderer owns one and calls it from its passes with
// the lit program it has set up for the frame (compiled from kSkinnedLitVS and the shared
// lit fragment shader, so a skin is lit, shadowed and fogged like every other surface).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Bounds.hpp"
#include "engine/render/ViewVolume.hpp"
#include "engine/render/gl/Gl.hpp"

namespace lh {
class Scene;
class SkinnedMeshRenderer;
struct SkinnedMesh;
}  // namespace lh

namespace lh::gl {

// The lit vertex shader of skinned meshes: same outputs as kLitVS; SKINNED_BONES is the size
// of its bone palette (three rows of a 3x4 matrix per bone).
extern const char* const kSkinnedLitVS;

class SkinnedPass {
 public:
  bool Init(std::string& error);
  void Shutdown();

  // The frame's renderers inside the view volume (opaque and see-through apart), with their
  // skinning matrices; returns how many.
  int Collect(const Scene& scene, const FrustumPlanes& view);
  // Of every opaque caster, those inside the light's volume.
  int CollectCasters(const Scene& scene, const Mat4& lightViewProj);
  bool anyOpaque() const { return !opaque_.empty(); }
  bool anyTranslucent() const { return !translucent_.empty(); }

  // Draw calls made and triangles drawn are added to the counters.
  void DrawShadow(const Mat4& lightViewProj, int& drawCalls);
  // With program (a lit program built on kSkinnedLitVS) in use and its frame uniforms set.
  void DrawOpaque(GLuint program, int& drawCalls, int& triangles);
  // See-through, farthest first: depth first, then the nearest skin blended over the scene.
  void DrawTranslucent(GLuint program, const Vec3& camPos, int& drawCalls, int& triangles);

 private:
  struct Gpu {
    const SkinnedMesh* mesh = nullptr;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
  };
  struct Item {
    SkinnedMeshRenderer* r;
    std::vector<float> palette;  // 12 floats per bone
    Bounds box;                  // world space
  };
  const Gpu* Upload(const std::shared_ptr<const SkinnedMesh>& mesh);
  void Draw(GLuint program, const Item& it, int& drawCalls, int& triangles);
  static void Palette(const std::vector<Mat4>& skin, std::vector<float>& out);

  std::vector<std::unique_ptr<Gpu>> gpus_;
  std::vector<std::weak_ptr<const SkinnedMesh>> owners_;  // index-aligned with gpus_
  std::vector<Item> opaque_, translucent_, casters_;
  std::vector<Mat4> skin_;
  GLuint shadowProgram_ = 0;
  GLint shadowViewProj_ = -1, shadowBones_ = -1;
};

}  // namespace lh::gl
