/*
 * Poses skinned meshes in the vertex shader and draws them in the shadow, opaque and see-through
 * passes. Collect turns the scene's live renderers into lists of items, each with its own bone
 * palette and world box. CollectCasters narrows the caster list to a light's volume, and the Draw
 * methods replay the lists, so Collect has to run first in a frame. Upload makes a mesh's GL
 * buffers at its first draw and shares them between renderers of that mesh. Init, Shutdown and the
 * draws need a current GL context.
 */
#include "engine/render/gl/SkinnedPass.hpp"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/render/gl/Shaders.hpp"

namespace lh::gl {

// The bones' rows (three vec4 per bone) blended by the vertex's weights give its own 3x4
// matrix; position, normal and tangent go through it. Bone matrices hold no shear, so the
// normal needs no inverse transpose; it is renormalised in the fragment shader. Both skinned
// vertex shaders take the bones and the blend from this one text.
#define LH_SKIN_ROWS_GLSL                                                                      \
  "uniform vec4 uBones[SKINNED_BONES * 3];\n"                                                  \
  "// Row 0, 1 or 2 of the vertex's matrix; b holds its four bones' first rows (index x 3).\n" \
  "vec4 SkinRow(ivec4 b, vec4 w, int row) {\n"                                                 \
  "  return uBones[b.x + row] * w.x + uBones[b.y + row] * w.y + uBones[b.z + row] * w.z +\n"   \
  "         uBones[b.w + row] * w.w;\n"                                                        \
  "}\n"

// Has no #version line and reads N_DIR, SHADOW, VOLUME and SKINNED_BONES, so that text must be put
// in front of it before compiling. N_DIR may not exceed 8, the size of the light arrays. Weights
// are used as given and must sum to one, or the figure changes size. Ambient depends on the
// normal: facing up gets 1.0 of it, facing down 0.6. With VOLUME the directional light goes to
// vMoon instead of being added to vLight. The 0.03 push along the normal keeps a surface from
// shadowing itself.
const char* const kSkinnedLitVS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;       // metres
layout(location = 3) in vec4 aTangent;
layout(location = 4) in vec4 aColor;    // rgb, emission
layout(location = 5) in uvec4 aBones;
layout(location = 6) in vec4 aWeights;
layout(location = 7) in float aLayer;   // material layer
uniform mat4 uViewProj;
uniform vec3 uAmbient;
uniform vec4 uDirDir[8];
uniform vec4 uDirColor[8];
uniform vec4 uTint;   // rgb multiplies the vertex colour, a adds to its emission
uniform float uShine; // highlight strength
out vec3 vPos;
out vec3 vNormal;
out vec4 vColor;
out float vSpec;
out vec3 vLight;
out vec2 vUv;
out vec4 vTangent;
flat out float vLayer;
#if SHADOW
uniform mat4 uShadowVP;
out vec4 vShadow;
#endif
#if VOLUME
// Baked light, as the lit shader reads it (a figure moves: it always reads the moon and sky).
uniform vec4 uVolOrigin;
uniform vec4 uVolScale;
out vec3 vVol;
out vec3 vMoon;
flat out float vSkyward;
#endif
)" LH_SKIN_ROWS_GLSL R"(
void main() {
  ivec4 b = ivec4(aBones) * 3;
  vec4 r0 = SkinRow(b, aWeights, 0);
  vec4 r1 = SkinRow(b, aWeights, 1);
  vec4 r2 = SkinRow(b, aWeights, 2);
  vec4 p = vec4(aPos, 1.0);
  vPos = vec3(dot(r0, p), dot(r1, p), dot(r2, p));
  vNormal = vec3(dot(r0.xyz, aNormal), dot(r1.xyz, aNormal), dot(r2.xyz, aNormal));
  vec3 n = normalize(vNormal);
  vLight = uAmbient * (0.8 + 0.2 * n.y);
#if VOLUME
  vMoon = vec3(0.0);
  for (int i = 0; i < N_DIR; ++i) vMoon += uDirColor[i].rgb * max(dot(n, -uDirDir[i].xyz), 0.0);
  vVol = (vPos + n * uVolOrigin.w - uVolOrigin.xyz) * uVolScale.xyz;
  vSkyward = 1.0;
#else
  for (int i = 0; i < N_DIR; ++i) vLight += uDirColor[i].rgb * max(dot(n, -uDirDir[i].xyz), 0.0);
#endif
  vColor = vec4(aColor.rgb * uTint.rgb, aColor.a + uTint.a);
  vSpec = uShine;
  vLayer = aLayer;
  vUv = aUv;
  vTangent = vec4(dot(r0.xyz, aTangent.xyz), dot(r1.xyz, aTangent.xyz), dot(r2.xyz, aTangent.xyz),
                  aTangent.w);
#if SHADOW
  vShadow = uShadowVP * vec4(vPos + n * 0.03, 1.0);
#endif
  gl_Position = uViewProj * vec4(vPos, 1.0);
}
)";

namespace {

// Attribute locations 0, 5 and 6 match the lit shader's, so one vertex array from Upload serves
// both passes.
const char* const kSkinnedShadowVS = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 5) in uvec4 aBones;
layout(location = 6) in vec4 aWeights;
uniform mat4 uViewProj;
)" LH_SKIN_ROWS_GLSL R"(
void main() {
  ivec4 b = ivec4(aBones) * 3;
  vec4 r0 = SkinRow(b, aWeights, 0);
  vec4 r1 = SkinRow(b, aWeights, 1);
  vec4 r2 = SkinRow(b, aWeights, 2);
  vec4 p = vec4(aPos, 1.0);
  gl_Position = uViewProj * vec4(dot(r0, p), dot(r1, p), dot(r2, p), 1.0);
}
)";

// Puts the bone count on the second line, because GLSL ES wants #version on the first. For
// "#version 300 es" the newline is at 15, so 16 characters stay in front. Text without a newline
// gets the define at its very start, since npos + 1 wraps to 0.
std::string WithBones(const char* src) {
  const std::string s(src);
  const size_t eol = s.find('\n');
  return s.substr(0, eol + 1) + "#define SKINNED_BONES " + std::to_string(Skeleton::kMaxBones) +
         "\n" + s.substr(eol + 1);
}

}  // namespace

// The shadow program belongs to this class, so its uniform locations are looked up once here; the
// lit program arrives with each call and Draw looks its uniforms up by name.
bool SkinnedPass::Init(std::string& error) {
  const std::string vs = WithBones(kSkinnedShadowVS);
  shadowProgram_ = BuildProgram("skinned shadow", vs.c_str(), kShadowFS, error);
  if (!shadowProgram_) return false;
  shadowViewProj_ = glGetUniformLocation(shadowProgram_, "uViewProj");
  shadowBones_ = glGetUniformLocation(shadowProgram_, "uBones");
  return true;
}

void SkinnedPass::Shutdown() {
  for (auto& g : gpus_) {
    glDeleteVertexArrays(1, &g->vao);
    glDeleteBuffers(1, &g->vbo);
    glDeleteBuffers(1, &g->ibo);
  }
  // Both vectors are emptied together to stay index-aligned.
  gpus_.clear();
  owners_.clear();
  if (shadowProgram_) glDeleteProgram(shadowProgram_), shadowProgram_ = 0;
}

// Returns the mesh's GPU copy, made on first use. A hit needs the same address and a live owner,
// since a freed mesh's address can be reused. Vertices are copied once, so later edits to the mesh
// do not show. The pointer survives growth of gpus_ because entries are held by unique_ptr.
const SkinnedPass::Gpu* SkinnedPass::Upload(const std::shared_ptr<const SkinnedMesh>& mesh) {
  for (size_t i = 0; i < gpus_.size(); ++i)
    if (gpus_[i]->mesh == mesh.get() && !owners_[i].expired()) return gpus_[i].get();
  // A mesh gone since frees its buffers before a new one may take its address.
  for (size_t i = 0; i < gpus_.size();) {
    // The sweep runs only on a miss, so a dead mesh keeps its buffers until another mesh is
    // uploaded or Shutdown runs. After an erase the next entry slides into slot i, so i moves on
    // only past a live one.
    if (!owners_[i].expired()) {
      ++i;
      continue;
    }
    glDeleteVertexArrays(1, &gpus_[i]->vao);
    glDeleteBuffers(1, &gpus_[i]->vbo);
    glDeleteBuffers(1, &gpus_[i]->ibo);
    gpus_.erase(gpus_.begin() + long(i));
    owners_.erase(owners_.begin() + long(i));
  }
  auto g = std::make_unique<Gpu>();
  g->mesh = mesh.get();
  glGenVertexArrays(1, &g->vao);
  glBindVertexArray(g->vao);
  glGenBuffers(1, &g->vbo);
  glBindBuffer(GL_ARRAY_BUFFER, g->vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->vertices.size() * sizeof(SkinnedVertex)),
               mesh->vertices.data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(SkinnedVertex);
  auto at = [](size_t off) { return reinterpret_cast<void*>(off); };
  auto floats = [&](GLuint loc, GLint n, size_t off) {
    glEnableVertexAttribArray(loc);
    glVertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, stride, at(off));
  };
  floats(0, 3, offsetof(SkinnedVertex, position));
  floats(1, 3, offsetof(SkinnedVertex, normal));
  floats(2, 2, offsetof(SkinnedVertex, uv));
  floats(3, 4, offsetof(SkinnedVertex, tangent));
  floats(4, 4, offsetof(SkinnedVertex, color));
  glEnableVertexAttribArray(5);
  glVertexAttribIPointer(5, 4, GL_UNSIGNED_BYTE, stride, at(offsetof(SkinnedVertex, bones)));
  floats(6, 4, offsetof(SkinnedVertex, weights));
  glEnableVertexAttribArray(7);
  // Not normalised: material 3 reaches the shader as 3.0, not 3/255.
  glVertexAttribPointer(7, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                        at(offsetof(SkinnedVertex, material)));
  glGenBuffers(1, &g->ibo);
  // The index buffer binding is stored in the vertex array, so it is made while that is bound and
  // is not undone before it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g->ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * sizeof(uint32_t)),
               mesh->indices.data(), GL_STATIC_DRAW);
  g->indexCount = GLsizei(mesh->indices.size());
  glBindVertexArray(0);
  gpus_.push_back(std::move(g));
  owners_.push_back(mesh);
  return gpus_.back().get();
}

// Writes the top three rows of each matrix one after another. glm indexes by column first, hence
// [col][row]. A bone's y translation, skin[b][3][1], lands at b * 12 + 7, which is float 31 for
// bone 2. The fourth row is dropped, being 0, 0, 0, 1 in an affine matrix.
void SkinnedPass::Palette(const std::vector<Mat4>& skin, std::vector<float>& out) {
  out.resize(skin.size() * 12);
  for (size_t b = 0; b < skin.size(); ++b)
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 4; ++col) out[b * 12 + size_t(row * 4 + col)] = skin[b][col][row];
}

// Rebuilds all three lists. The count returned leaves out casters that are outside the view, and
// see-through renderers never become casters.
int SkinnedPass::Collect(const Scene& scene, const FrustumPlanes& view) {
  opaque_.clear();
  translucent_.clear();
  casters_.clear();
  LiveSet<SkinnedMeshRenderer>::ForEach([&](SkinnedMeshRenderer* r) {
    if (r->destroyed() || &r->scene() != &scene || !r->isActiveAndEnabled() || !r->mesh ||
        !r->skeleton || r->mesh->indices.empty())
      return;
    // Posing comes before culling because the box is computed from the posed bones. skin_ is
    // scratch space reused from one renderer to the next.
    r->SkinMatrices(skin_);
    const Bounds b = r->BoundsOf(skin_);
    Item it{r, {}, b};
    Palette(skin_, it.palette);
    if (r->translucent()) {
      if (ViewVolume::TestPlanesAABB(view, b)) translucent_.push_back(std::move(it));
      return;
    }
    // Every opaque one is a candidate caster: a figure outside the view still throws its
    // shadow into it.
    if (r->castShadows) casters_.push_back(it);
    // Moved only now, after the caster list has taken its copy.
    if (ViewVolume::TestPlanesAABB(view, b)) opaque_.push_back(std::move(it));
  });
  return int(opaque_.size() + translucent_.size());
}

// Filters casters_ in place, so renderers dropped here stay out until the next Collect.
int SkinnedPass::CollectCasters(const Scene&, const Mat4& lightViewProj) {
  const FrustumPlanes planes = ViewVolume::CalculateFrustumPlanes(lightViewProj);
  std::erase_if(casters_,
                [&](const Item& it) { return !ViewVolume::TestPlanesAABB(planes, it.box); });
  return int(casters_.size());
}

// The program must already be in use, since glUniform calls act on the current one. The palette
// goes up as vec4s, three per bone: 20 bones are 240 floats, or 60 vec4s. Emission is floored at 0
// but has no upper limit.
void SkinnedPass::Draw(GLuint program, const Item& it, int& drawCalls, int& triangles) {
  const Gpu* g = Upload(it.r->mesh);
  const SkinnedMeshRenderer& r = *it.r;
  glUniform4fv(glGetUniformLocation(program, "uBones"), GLsizei(it.palette.size() / 4),
               it.palette.data());
  glUniform4f(glGetUniformLocation(program, "uTint"), r.color.x, r.color.y, r.color.z,
              std::max(r.emission, 0.f));
  glUniform1f(glGetUniformLocation(program, "uShine"), Clamp01(r.specular));
  // Bound after Upload, which leaves no vertex array bound when it has just built one.
  glBindVertexArray(g->vao);
  glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
  ++drawCalls;
  triangles += g->indexCount / 3;
}

// Uses the casters CollectCasters left and the palettes Collect made. The target and depth state
// are the caller's to set.
void SkinnedPass::DrawShadow(const Mat4& lightViewProj, int& drawCalls) {
  if (casters_.empty()) return;
  glUseProgram(shadowProgram_);
  glUniformMatrix4fv(shadowViewProj_, 1, GL_FALSE, glm::value_ptr(lightViewProj));
  for (const Item& it : casters_) {
    const Gpu* g = Upload(it.r->mesh);
    glUniform4fv(shadowBones_, GLsizei(it.palette.size() / 4), it.palette.data());
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
  }
}

void SkinnedPass::DrawOpaque(GLuint program, int& drawCalls, int& triangles) {
  for (const Item& it : opaque_) Draw(program, it, drawCalls, triangles);
}

void SkinnedPass::DrawTranslucent(GLuint program, const Vec3& camPos, int& drawCalls,
                                  int& triangles) {
  // Distance is measured to the box centre, so one order holds for a whole figure. Blending needs
  // the farther one in the colour buffer before the nearer one covers it.
  std::sort(translucent_.begin(), translucent_.end(), [&](const Item& a, const Item& b) {
    return glm::length(a.box.center - camPos) > glm::length(b.box.center - camPos);
  });
  const GLint alpha = glGetUniformLocation(program, "uAlpha");
  for (const Item& it : translucent_) {
    // Its nearest surface only: a veil seen through itself would show its own inside.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // The first draw writes depth only. The second repeats the same geometry at the same depth, so
    // the depth function in force must accept equal values. Each figure therefore counts twice in
    // drawCalls and triangles.
    glDepthMask(GL_TRUE);
    Draw(program, it, drawCalls, triangles);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    glUniform1f(alpha, Clamp01(it.r->opacity));
    Draw(program, it, drawCalls, triangles);
  }
  // The mask also governs depth clears, so leaving it off would stop the next clear of the depth
  // buffer from working.
  glDepthMask(GL_TRUE);
}

}  // namespace lh::gl
