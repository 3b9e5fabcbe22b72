/*
 * Draws a frame with OpenGL ES 3 in each Draw phase: lit meshes, sky, particles and debug lines,
 * then the UI on top. Scene components are found through their LiveSets, filtered and sorted on
 * the CPU, packed into scratch vectors and streamed to GL buffers. InitGL must succeed before
 * anything is drawn, and it, ShutdownGL and the drawing all need a current GL context. When
 * resolution is reduced or multisampling is on, the scene goes to an off-screen target and is
 * blitted to the window before the UI is drawn.
 */
#include "engine/render/Renderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <tuple>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DebugDraw.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/ViewVolume.hpp"
#include "engine/render/gl/Gl.hpp"
#include "engine/render/gl/UiPass.hpp"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace lh {

namespace {

// Must equal the size of the light arrays in the lit shaders, because the uniform uploads send
// this many elements whatever the number in use.
constexpr int kMaxLights = 8;

// --- shaders ------------------------------------------------------------------------------

// Directional light (moonlight) is lit per vertex: it is the same all over a flat face and
// smooth over round ones, and it keeps the per-pixel loop to the local lights.
const char* kLitVS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iRow0;
layout(location = 3) in vec4 iRow1;
layout(location = 4) in vec4 iRow2;
layout(location = 5) in vec3 iN0;
layout(location = 6) in vec3 iN1;
layout(location = 7) in vec3 iN2;
layout(location = 8) in vec4 iColor;   // rgb, emission
layout(location = 9) in float iSpec;
uniform mat4 uViewProj;
uniform vec3 uAmbient;
uniform vec4 uDirDir[8];    // xyz direction the light travels
uniform vec4 uDirColor[8];  // rgb colour * intensity
out vec3 vPos;
out vec3 vNormal;
out vec4 vColor;
out float vSpec;
out vec3 vLight;  // ambient and directional light at the vertex
void main() {
  vec4 p = vec4(aPos, 1.0);
  vPos = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
  vNormal = mat3(iN0, iN1, iN2) * aNormal;
  vec3 n = normalize(vNormal);
  vLight = uAmbient * (0.8 + 0.2 * n.y);
  for (int i = 0; i < N_DIR; ++i) vLight += uDirColor[i].rgb * max(dot(n, -uDirDir[i].xyz), 0.0);
  vColor = iColor;
  vSpec = iSpec;
  gl_Position = uViewProj * vec4(vPos, 1.0);
}
)";

// Compiled once per light count, fog and highlight setting actually used (N_DIR, N_LOCAL,
// FOG, SPECULAR are prepended), so the light loops unroll and the software rasteriser runs no
// dead lanes.
const char* kLitFS = R"(
precision highp float;
in vec3 vPos;
in vec3 vNormal;
in vec4 vColor;
in float vSpec;
in vec3 vLight;
uniform vec3 uCamPos;
uniform vec4 uLocPos[8];    // xyz position, w 1 / range^2
uniform vec4 uLocColor[8];  // rgb colour * intensity, w 1 / (cos inner - cos outer)
uniform vec4 uLocDir[8];    // xyz spot direction, w cos of the outer half-angle (-2: all round)
uniform vec4 uFog;          // rgb, density
out vec4 oColor;
float Specular(vec3 n, vec3 L, vec3 v) {
  float x = max(dot(n, normalize(L + v)), 0.0);
  x *= x; x *= x; x *= x; x *= x; x *= x;  // ^32
  return x;
}
void main() {
  vec3 n = normalize(vNormal);
  vec3 v = normalize(uCamPos - vPos);
  vec3 diffuse = vLight;
  vec3 shine = vec3(0.0);
  for (int i = 0; i < N_LOCAL; ++i) {
    vec3 d = uLocPos[i].xyz - vPos;
    float d2 = max(dot(d, d), 1e-6);
    vec3 L = d * inversesqrt(d2);
    float k = max(1.0 - d2 * uLocPos[i].w, 0.0);
    float att = k * k * clamp((dot(-L, uLocDir[i].xyz) - uLocDir[i].w) * uLocColor[i].w, 0.0, 1.0);
    float ndl = max(dot(n, L), 0.0);
    diffuse += uLocColor[i].rgb * (ndl * att);
#if SPECULAR
    shine += uLocColor[i].rgb * (Specular(n, L, v) * att * sign(ndl));
#endif
  }
  vec3 c = vColor.rgb * diffuse + shine * vSpec + vColor.rgb * vColor.w;
#if FOG
  float f = length(uCamPos - vPos) * uFog.w;
  c = mix(uFog.rgb, c, exp(-f * f));
#endif
  oColor = vec4(c, 1.0);
}
)";

// With z and w both 1 the triangle lies at depth 1, the value the depth buffer is cleared to, so
// it needs the GL_LEQUAL depth test to show at all.
const char* kSkyVS = R"(#version 300 es
layout(location = 0) in vec2 aPos;
out vec2 vNdc;
void main() {
  vNdc = aPos;
  gl_Position = vec4(aPos, 1.0, 1.0);
}
)";

// Each pixel is unprojected to the far plane, and its direction from the camera, turned about y,
// picks the colour. A cell of directions holds a star when its hash reaches 1 - 0.012 * uStars,
// which is 0.994 at the default 0.5. Fog is strongest at the horizon and drops to 0.4 of its
// amount once the height reaches 0.6.
const char* kSkyFS = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
uniform float uRotation;   // radians
uniform float uExposure;
uniform float uStars;
uniform vec3 uTint;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec4 uFog;         // rgb, amount 0..1
out vec4 oColor;
float hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
void main() {
  vec4 w = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 d = normalize(w.xyz / w.w - uCamPos);
  float c = cos(uRotation), s = sin(uRotation);
  d = vec3(c * d.x - s * d.z, d.y, s * d.x + c * d.z);
  float h = d.y;
  vec3 col;
  if (h >= 0.0) {
    col = mix(uHorizon, uTint, pow(clamp(h, 0.0, 1.0), 0.45));
    // Stars on a grid of directions; a few cells hold one.
    vec3 cell = floor(d * 180.0);
    float r = hash(cell);
    float star = step(1.0 - 0.012 * uStars, r) * smoothstep(0.05, 0.3, h);
    col += vec3(star * (0.4 + 0.6 * hash(cell + 7.0)));
    // A pale moon.
    vec3 moonDir = normalize(vec3(0.5, 0.45, 0.75));
    float m = dot(d, moonDir);
    col += vec3(0.85, 0.85, 0.8) * smoothstep(0.9994, 0.9997, m) + vec3(0.08, 0.08, 0.1) * pow(max(m, 0.0), 64.0);
  } else {
    col = mix(uHorizon, uGround, clamp(-h * 6.0, 0.0, 1.0));
  }
  col *= uExposure;
  col = mix(col, uFog.rgb, uFog.w * (1.0 - smoothstep(0.0, 0.6, abs(h)) * 0.6));
  oColor = vec4(col, 1.0);
}
)";

// Fog per corner and a soft disc from the squared radius: smoke covers much of the screen,
// so its per-pixel work is kept to a few multiplies.
const char* kParticleVS = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCamPos;
uniform vec4 uFog;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  float f = length(aPos - uCamPos) * uFog.w;
  vColor = vec4(mix(uFog.rgb, aColor.rgb, exp(-f * f)), aColor.w);
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// vUv runs from -1 to 1, so the dot product is the squared radius. Opacity is (1 - r²)²: full at
// the centre, 0.5625 at half the radius and 0 from the rim out to the corners, which hides the
// square.
const char* kParticleFS = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() {
  float k = clamp(1.0 - dot(vUv, vUv), 0.0, 1.0);
  oColor = vec4(vColor.rgb, vColor.w * k * k);
}
)";

// Lines take no light and no fog, so their colours appear exactly as given.
const char* kLineVS = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aColor;
uniform mat4 uViewProj;
out vec3 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* kLineFS = R"(#version 300 es
precision mediump float;
in vec3 vColor;
out vec4 oColor;
void main() { oColor = vec4(vColor, 1.0); }
)";

// --- per-frame data -------------------------------------------------------------------------

struct Instance {
  // The top three rows of the object-to-world matrix. The fourth is 0 0 0 1 for an affine
  // transform, so it is not sent.
  float row[3][4];
  // The normal matrix by columns, unlike row, because the shader's mat3 constructor takes columns.
  float n[3][3];
  // The fourth value is emission, not opacity.
  float color[4];
  float shine;
};
// 12 + 9 + 4 + 1 floats, 104 bytes. Padding would separate this layout from the stride and offsets
// that PointInstances describes.
static_assert(sizeof(Instance) == 26 * sizeof(float));

struct ParticleVertex {
  float pos[3];
  // Corner position from -1 to 1, from which the fragment shader gets the radius.
  float uv[2];
  float color[4];
};

struct LineVertex {
  float pos[3];
  float color[3];
};

struct MeshBuffers {
  // 0 means not created, which lets Shutdown run after an Init that stopped half-way.
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

struct Program {
  GLuint id = 0;
  // Gives -1 for a uniform the compiled program does not use. GL ignores writes to -1, so
  // DrawFrame can set the same uniforms on every lit variant.
  GLint Loc(const char* name) const { return glGetUniformLocation(id, name); }
};

// Locations are looked up once when the variant is built, as asking GL by name for each frame
// would be wasteful.
struct LitProgram : Program {
  GLint viewProj = -1, camPos = -1, ambient = -1, dirDir = -1, dirColor = -1, locPos = -1,
        locColor = -1, locDir = -1, fog = -1;
};

}  // namespace

struct Renderer::Impl {
  // Set only at the end of a complete Init and cleared by Shutdown. Drawing and reading pixels
  // depend on it.
  bool ready = false;
  Program sky, particle, line;
  // An entry with id 0 records a variant that failed to build. Map nodes do not move, so pointers
  // returned by Lit survive later insertions, until Shutdown clears the map.
  std::map<int, LitProgram> lit;  // by LitKey(directional, local, fog)
  GLint skyInvVP = -1, skyCamPos = -1, skyRotation = -1, skyExposure = -1, skyStars = -1,
        skyTint = -1, skyHorizon = -1, skyGround = -1, skyFog = -1;
  GLint partViewProj = -1, partCamPos = -1, partFog = -1;
  GLint lineViewProj = -1;

  // 5 types by 3 levels make 15 buckets, numbered type * 3 + level: a capsule (3) at level 1 is
  // bucket 10.
  static constexpr int kBuckets = kPrimitiveCount * kMeshLods;  // mesh type x level of detail
  std::array<MeshBuffers, kBuckets> meshes;
  gl::StreamBuffer instances, particleVerts, particleIdx, lineVerts;
  GLuint skyVao = 0, skyVbo = 0, particleVao = 0, lineVao = 0;

  // Off-screen target for reduced resolution or multisampling. A multisampled target is
  // resolved into a plain one first: GL ES cannot blit multisampled pixels into a window
  // whose format differs.
  GLuint fbo = 0, fboColor = 0, fboDepth = 0;
  GLuint resolveFbo = 0, resolveColor = 0;
  // The size and sample count the target was last allocated for. -1 matches no real sample count.
  int fboW = 0, fboH = 0, fboSamples = -1;

  gl::UiPass ui;

  // Scratch, kept to avoid per-frame allocations.
  std::array<std::vector<std::pair<float, const MeshRenderer*>>, kBuckets> buckets;
  std::vector<Instance> instanceData;
  std::vector<ParticleVertex> pverts;
  std::vector<uint32_t> pidx;
  // Points into the systems' own particle vectors, so an entry is good only within the frame that
  // gathered it.
  struct SortedParticle {
    float dist;
    const ParticleSystem* sys;
    const Particle* p;
  };
  std::vector<SortedParticle> psorted;
  std::vector<LineVertex> lverts;

  // Packs the mix into one integer without collisions, as nLocal is at most 8 and has 16 values of
  // room. One directional and two local lights with fog and no highlights give ((16 + 2) * 2 + 1)
  // * 2 = 74.
  static int LitKey(int nDir, int nLocal, bool fog, bool shine) {
    return ((nDir * 16 + nLocal) * 2 + (fog ? 1 : 0)) * 2 + (shine ? 1 : 0);
  }
  // The lit program for a light mix, compiled on first use; nullptr if it does not build.
  const LitProgram* Lit(int nDir, int nLocal, bool fog, bool shine, std::string* error = nullptr);
  bool Init(std::string& error);
  void Shutdown();
  bool EnsureTarget(int w, int h, int samples);
};

namespace {

// Creates a mesh's static buffers and a vertex array that records their layout. Instance
// attributes are only enabled here, since where they start changes with every draw.
void UploadMesh(MeshBuffers& mb, const Mesh& m, GLuint instanceBuffer) {
  glGenVertexArrays(1, &mb.vao);
  glBindVertexArray(mb.vao);
  glGenBuffers(1, &mb.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, mb.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.vertices.size() * sizeof(MeshVertex)),
               m.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glGenBuffers(1, &mb.ibo);
  // The index buffer binding is part of the vertex array's state, so it has to be made while
  // mb.vao is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mb.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(uint32_t)),
               m.indices.data(), GL_STATIC_DRAW);
  mb.indexCount = GLsizei(m.indices.size());
  // Instance attributes; their offsets are set per draw.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // A divisor of 1 moves these attributes on once per instance instead of once per vertex.
  // Locations 2 to 9 must match the lit vertex shader.
  for (GLuint a = 2; a <= 9; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  // Unbound so that later index buffer bindings cannot change this mesh's vertex array.
  glBindVertexArray(0);
}

// Aims the instance attributes at element first of the shared buffer. ES 3.0 instanced draws have
// no base instance argument, so the offsets move instead: first = 10 starts at byte 1040. The
// mesh's vertex array and the instance buffer must both be bound, because glVertexAttribPointer
// records the current ones.
void PointInstances(size_t first) {
  const size_t base = first * sizeof(Instance);
  auto at = [&](size_t off) { return reinterpret_cast<void*>(base + off); };
  const GLsizei stride = sizeof(Instance);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, row)));
  // Rows are 16 bytes apart (four floats), and the normal columns below 12 (three floats).
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, row) + 16));
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, row) + 32));
  glVertexAttribPointer(5, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, n)));
  glVertexAttribPointer(6, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, n) + 12));
  glVertexAttribPointer(7, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, n) + 24));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, color)));
  glVertexAttribPointer(9, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, shine)));
}

}  // namespace

const LitProgram* Renderer::Impl::Lit(int nDir, int nLocal, bool fog, bool shine,
                                      std::string* error) {
  const int key = LitKey(nDir, nLocal, fog, shine);
  auto it = lit.find(key);
  // A variant that failed before returns nullptr here, so it is neither recompiled nor logged
  // again in later frames.
  if (it != lit.end()) return it->second.id ? &it->second : nullptr;
  // GLSL wants #version first in the source, so it leads the prepended text and the lit shader
  // strings carry none of their own.
  const std::string defines = "#version 300 es\n#define N_DIR " + std::to_string(nDir) +
                              "\n#define N_LOCAL " + std::to_string(nLocal) + "\n#define FOG " +
                              (fog ? "1" : "0") + "\n#define SPECULAR " + (shine ? "1" : "0") +
                              "\n";
  const std::string vs = defines + kLitVS, fs = defines + kLitFS;
  std::string err;
  LitProgram p;
  p.id = gl::BuildProgram("lit", vs.c_str(), fs.c_str(), err);
  if (!p.id) {
    Log::Write("renderer: " + err);
    if (error) *error = err;
  } else {
    p.viewProj = p.Loc("uViewProj");
    p.camPos = p.Loc("uCamPos");
    p.ambient = p.Loc("uAmbient");
    p.dirDir = p.Loc("uDirDir");
    p.dirColor = p.Loc("uDirColor");
    p.locPos = p.Loc("uLocPos");
    p.locColor = p.Loc("uLocColor");
    p.locDir = p.Loc("uLocDir");
    p.fog = p.Loc("uFog");
  }
  // Stored even when the build failed, which is what the lookup above relies on.
  auto& slot = lit[key] = p;
  return slot.id ? &slot : nullptr;
}

// Builds every GL object the frame needs and stops at the first failure, leaving what was already
// made for InitGL to release through Shutdown.
bool Renderer::Impl::Init(std::string& error) {
  // The common mixes up front: a broken shader shows at start, not mid-game.
  for (auto [d, l, f] : {std::tuple{0, 0, false}, {1, 2, false}, {1, 2, true}, {0, 3, false}})
    if (!Lit(d, l, f, true, &error) || !Lit(d, l, f, false, &error)) return false;
  sky.id = gl::BuildProgram("sky", kSkyVS, kSkyFS, error);
  if (!sky.id) return false;
  particle.id = gl::BuildProgram("particle", kParticleVS, kParticleFS, error);
  if (!particle.id) return false;
  line.id = gl::BuildProgram("line", kLineVS, kLineFS, error);
  if (!line.id) return false;

  skyInvVP = sky.Loc("uInvViewProj");
  skyCamPos = sky.Loc("uCamPos");
  skyRotation = sky.Loc("uRotation");
  skyExposure = sky.Loc("uExposure");
  skyStars = sky.Loc("uStars");
  skyTint = sky.Loc("uTint");
  skyHorizon = sky.Loc("uHorizon");
  skyGround = sky.Loc("uGround");
  skyFog = sky.Loc("uFog");
  partViewProj = particle.Loc("uViewProj");
  partCamPos = particle.Loc("uCamPos");
  partFog = particle.Loc("uFog");
  lineViewProj = line.Loc("uViewProj");

  instances.Create(GL_ARRAY_BUFFER);
  instances.Upload(nullptr, 64 * sizeof(Instance));
  // Division and remainder undo the bucket numbering: i = 7 is type 2, the cylinder, at level 1.
  // All vertex arrays are given the same instance buffer.
  for (int i = 0; i < kBuckets; ++i)
    UploadMesh(meshes[size_t(i)],
               Mesh::Primitive(static_cast<PrimitiveType>(i / kMeshLods), i % kMeshLods),
               instances.id);

  // Sky: one triangle over the whole screen.
  const float tri[] = {-1.f, -1.f, 3.f, -1.f, -1.f, 3.f};
  glGenVertexArrays(1, &skyVao);
  glBindVertexArray(skyVao);
  glGenBuffers(1, &skyVbo);
  glBindBuffer(GL_ARRAY_BUFFER, skyVbo);
  // The corners at 3 lie off screen. Clipping leaves the whole -1 to 1 square covered, without the
  // diagonal edge that two triangles would have.
  glBufferData(GL_ARRAY_BUFFER, sizeof(tri), tri, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

  particleVerts.Create(GL_ARRAY_BUFFER);
  particleIdx.Create(GL_ELEMENT_ARRAY_BUFFER);
  glGenVertexArrays(1, &particleVao);
  // The pointers set below are remembered by this vertex array, so a frame only has to bind it and
  // upload new data.
  glBindVertexArray(particleVao);
  particleVerts.Upload(nullptr, 1024);
  particleIdx.Upload(nullptr, 1024);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                        reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                        reinterpret_cast<void*>(offsetof(ParticleVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                        reinterpret_cast<void*>(offsetof(ParticleVertex, color)));

  lineVerts.Create(GL_ARRAY_BUFFER);
  glGenVertexArrays(1, &lineVao);
  glBindVertexArray(lineVao);
  lineVerts.Upload(nullptr, 1024);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                        reinterpret_cast<void*>(offsetof(LineVertex, color)));
  glBindVertexArray(0);

  if (!ui.Init(error)) return false;
  // Comes last, so a partly built renderer never counts as ready.
  ready = true;
  return true;
}

// Deletes only the names that exist and sets them back to their initial values, so it suits a
// partial Init and a later InitGL can start afresh.
void Renderer::Impl::Shutdown() {
  ui.Shutdown();
  for (auto& m : meshes) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
    m = MeshBuffers{};
  }
  instances.Destroy();
  particleVerts.Destroy();
  particleIdx.Destroy();
  lineVerts.Destroy();
  for (GLuint* vao : {&skyVao, &particleVao, &lineVao})
    if (*vao) glDeleteVertexArrays(1, vao), *vao = 0;
  if (skyVbo) glDeleteBuffers(1, &skyVbo), skyVbo = 0;
  for (auto& [key, p] : lit)
    if (p.id) glDeleteProgram(p.id);
  lit.clear();
  for (Program* p : {&sky, &particle, &line})
    if (p->id) glDeleteProgram(p->id), p->id = 0;
  if (fbo) glDeleteFramebuffers(1, &fbo), fbo = 0;
  if (fboColor) glDeleteRenderbuffers(1, &fboColor), fboColor = 0;
  if (fboDepth) glDeleteRenderbuffers(1, &fboDepth), fboDepth = 0;
  if (resolveFbo) glDeleteFramebuffers(1, &resolveFbo), resolveFbo = 0;
  if (resolveColor) glDeleteRenderbuffers(1, &resolveColor), resolveColor = 0;
  fboW = fboH = 0;
  fboSamples = -1;
  ready = false;
}

// Makes the off-screen target fit the given size and sample count. samples = 0 gives a plain
// target, and anything above 0 also prepares the resolve target.
bool Renderer::Impl::EnsureTarget(int w, int h, int samples) {
  if (fbo && w == fboW && h == fboH && samples == fboSamples) return true;
  if (!fbo) {
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &fboColor);
    glGenRenderbuffers(1, &fboDepth);
  }
  // Allocating again replaces a renderbuffer's old storage, so a resize reuses the same names.
  glBindRenderbuffer(GL_RENDERBUFFER, fboColor);
  if (samples > 0)
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
  else
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  glBindRenderbuffer(GL_RENDERBUFFER, fboDepth);
  if (samples > 0)
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, w, h);
  else
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, fboColor);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, fboDepth);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // The resolve target has no depth buffer, since only colour is copied out of the multisampled
  // one.
  if (samples > 0) {
    if (!resolveFbo) {
      glGenFramebuffers(1, &resolveFbo);
      glGenRenderbuffers(1, &resolveColor);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor);
    ok = ok && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  // Leaves the window's framebuffer bound. DrawFrame binds the target itself when it wants it.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  fboW = w;
  fboH = h;
  fboSamples = samples;
  return ok;
}

Renderer::Renderer(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {}

// Run ShutdownGL first, while the context still exists: the GL names held as plain integers are
// not deleted here.
Renderer::~Renderer() = default;

// Calling it again once ready does nothing and returns true. A failure releases whatever was
// built, logs the reason and copies it to error if that is given.
bool Renderer::InitGL(std::string* error) {
  if (impl_->ready) return true;
  std::string err;
  if (!impl_->Init(err)) {
    impl_->Shutdown();
    Log::Write("renderer: " + err);
    if (error) *error = err;
    return false;
  }
  return true;
}

void Renderer::ShutdownGL() {
  if (impl_->ready) impl_->Shutdown();
}

bool Renderer::ready() const { return impl_->ready; }

// Other phases are ignored, and so is Draw until InitGL has succeeded, which lets the engine run
// headless.
void Renderer::OnPhase(Phase phase, float) {
  if (phase == Phase::Draw && impl_->ready) DrawFrame();
}

// Draws the whole frame and fills stats_. It sets the main GL state it depends on at the start,
// and the passes that change depth writes or blending put them back for the next one.
void Renderer::DrawFrame() {
  Impl& m = *impl_;
  if (!m.ready) return;
  stats_ = Stats{};
  Vec2 screen(1280.f, 720.f);
  // Without an Input service the size stays at 1280 x 720. ReadPixels uses the same fallback, so
  // both agree on the size.
  if (Input* in = engine_.findService<Input>()) screen = in->screenSize();
  const int W = std::max(1, int(screen.x)), H = std::max(1, int(screen.y));

  const QualityLevel& q = QualitySettings::current();
  const float scale = Clamp(q.resolutionScale, 0.25f, 1.f);
  // Both sides are scaled: 1280 x 720 at 0.5 becomes 640 x 360, a quarter of the pixels.
  const int rw = std::max(1, int(std::lround(float(W) * scale)));
  const int rh = std::max(1, int(std::lround(float(H) * scale)));
  // Multisampled blits cannot scale, so multisampling only applies at full resolution.
  const int samples = (rw == W && rh == H) ? q.msaaSamples : 0;
  // Medium draws straight to the window, as its size matches and it has no samples. High has the
  // same size but 4 samples, so it still needs the target.
  const bool offscreen = (rw != W || rh != H || samples > 0) && m.EnsureTarget(rw, rh, samples);
  const int dw = offscreen ? rw : W, dh = offscreen ? rh : H;
  stats_.width = dw;
  stats_.height = dh;

  glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? m.fbo : 0);
  glViewport(0, 0, dw, dh);
  // Write masks apply to glClear too, so depth and colour writes must be on before the clear
  // below.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Our world is left-handed (z forward); mirrored into GL's view space, outward faces wind
  // clockwise on screen.
  glFrontFace(GL_CW);

  Scene* scene = engine_.scene();
  // With no scene or no active camera the frame is only cleared, to black, and the UI is still
  // drawn.
  Camera* cam = scene ? Camera::ActiveIn(*scene) : nullptr;
  const Vec3 bg = cam ? cam->backgroundColor : Vec3(0.f);
  glClearColor(bg.x, bg.y, bg.z, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  if (cam) {
    // Taken from the window, not the scaled target, so rounding in rw and rh cannot change the
    // view's shape.
    const float aspect = float(W) / float(H);
    const Mat4 view = cam->viewMatrix();
    const Mat4 proj = cam->projectionMatrix(aspect);
    const Mat4 viewProj = proj * view;
    const Vec3 camPos = cam->transform().position();
    const bool fogOn = RenderSettings::fog && RenderSettings::fogDensity > 0.f;
    // A density of 0 makes the shader's exp(-f * f) equal 1, which leaves colours alone.
    const Vec4 fog(RenderSettings::fogColor, fogOn ? RenderSettings::fogDensity : 0.f);

    // Cull against the view, shortened to the draw distance and to where fog hides all.
    float reach = std::min(cam->farClipPlane, q.drawDistance);
    // At this distance visibility is exp(-2.5²), about 0.002. A density of 0.05 cuts the view at
    // 50 m.
    if (fogOn) reach = std::min(reach, 2.5f / RenderSettings::fogDensity);
    // Used only for culling, while drawing keeps the camera's own projection. The far plane is
    // held at least a millimetre beyond the near one, since equal planes would divide by zero.
    Mat4 cullProj = glm::perspective(glm::radians(Clamp(cam->fieldOfView, 1.f, 179.f)), aspect,
                                     std::max(cam->nearClipPlane, 1e-4f),
                                     std::max(reach, std::max(cam->nearClipPlane, 1e-4f) + 1e-3f));
    const FrustumPlanes planes = ViewVolume::CalculateFrustumPlanes(cullProj * view);

    // --- lights: the brightest where the player looks (a few metres ahead of the camera),
    // among those whose reach touches the view.
    struct Cand {
      float score;
      const Light* light;
    };
    std::vector<Cand> cands;
    const Vec3 probe = camPos + cam->transform().forward() * 3.f;
    LiveSet<Light>::ForEach([&](Light* l) {
      // The LiveSet spans the process, so it can also list lights of other scenes, and those are
      // passed over here.
      if (l->destroyed() || &l->scene() != scene || !l->isActiveAndEnabled() || l->intensity <= 0.f)
        return;
      if (l->type == LightType::Directional) {
        // Distance means nothing for a directional light, so its intensity alone is its score, in
        // competition with the local ones.
        cands.push_back({l->intensity, l});
        return;
      }
      const Vec3 p = l->transform().position();
      // Tests the cube around the light's sphere: a range of 10 gives a box 20 m wide. A spot is
      // tested by its full sphere, not its cone.
      if (l->range <= 0.f || !ViewVolume::TestPlanesAABB(planes, Bounds(p, Vec3(l->range * 2.f))))
        return;
      // Point-light falloff toward the probe, ignoring spot cones (a flashlight points there).
      const float d = std::min(glm::length(p - probe), glm::length(p - camPos));
      const float k = std::max(0.f, 1.f - (d * d) / (l->range * l->range));
      // A light of intensity 2 and range 10 that is 5 m away scores 2 * 0.75² = 1.125. The floor
      // of 0.02 keeps distant lights ranked by intensity instead of all tying at 0.
      cands.push_back({l->intensity * std::max(k * k, 0.02f), l});
    });
    std::sort(cands.begin(), cands.end(),
              [](const Cand& a, const Cand& b) { return a.score > b.score; });
    // Directional and local lights share this limit, so a bright directional light takes a place
    // from a local one.
    const int nLights = std::min<int>({int(cands.size()), q.maxLights, kMaxLights});
    float dirDir[kMaxLights * 4] = {}, dirCol[kMaxLights * 4] = {};
    float locPos[kMaxLights * 4] = {}, locCol[kMaxLights * 4] = {}, locDir[kMaxLights * 4] = {};
    int nDir = 0, nLocal = 0;
    // Writes one vec4 into a flat uniform array: light 2 fills floats 8 to 11.
    auto put = [](float* dst, int i, Vec3 v, float w) {
      dst[i * 4] = v.x;
      dst[i * 4 + 1] = v.y;
      dst[i * 4 + 2] = v.z;
      dst[i * 4 + 3] = w;
    };
    for (int i = 0; i < nLights; ++i) {
      const Light& l = *cands[size_t(i)].light;
      const Vec3 f = l.transform().forward();
      const Vec3 c = l.color * l.intensity;
      if (l.type == LightType::Directional) {
        // Stores the direction the light travels. The vertex shader negates it to face the light.
        put(dirDir, nDir, f, 0.f);
        put(dirCol, nDir, c, 0.f);
        ++nDir;
        continue;
      }
      // A point light is a spot whose cone takes in every direction.
      float cosOuter = -2.f, soft = 1.f;
      // With cosOuter at -2 the shader's (dot + 2) * 1 is never below 1, so the clamp gives full
      // strength all round.
      if (l.type == LightType::Spot) {
        const float half = glm::radians(Clamp(l.spotAngle, 1.f, 179.f) * 0.5f);
        cosOuter = std::cos(half);
        // The reciprocal of the fade width between inner and outer cone, so the shader multiplies
        // instead of dividing. The three-quarter inner angle matches Light::AttenuationAt and has
        // to change together with it.
        soft = 1.f / std::max(std::cos(half * 0.75f) - cosOuter, 1e-4f);
      }
      const float invR2 = l.range > 0.f ? 1.f / (l.range * l.range) : 1e9f;
      // The shader needs only 1 / range² for its falloff: a range of 10 is sent as 0.01.
      put(locPos, nLocal, l.transform().position(), invR2);
      put(locCol, nLocal, c, soft);
      put(locDir, nLocal, f, cosOuter);
      ++nLocal;
    }
    stats_.lights = nLights;

    // --- renderers, bucketed by mesh and sorted front to back so depth rejects early.
    for (auto& b : m.buckets) b.clear();
    // Pixels covered per metre at one metre, scaled by the quality's taste for detail.
    const float lodBias = Clamp(q.detail, 0.5f, 2.f);
    // Dividing by scale undoes the reduced target height, so the level of detail follows the size
    // in the window. For 720 pixels, a 60 degree view and a detail of 1 this is 360 / 0.577, about
    // 624.
    const float pxPerRadian = float(dh) * 0.5f /
                              std::tan(glm::radians(Clamp(cam->fieldOfView, 1.f, 179.f)) * 0.5f) /
                              std::max(scale, 0.25f) * lodBias;
    LiveSet<MeshRenderer>::ForEach([&](MeshRenderer* r) {
      if (r->destroyed() || &r->scene() != scene || !r->isActiveAndEnabled()) return;
      const Bounds b = r->bounds();
      if (!ViewVolume::TestPlanesAABB(planes, b)) {
        ++stats_.renderersCulled;
        return;
      }
      const Vec3 d = b.center - camPos;
      const float dist2 = glm::dot(d, d);
      // Level of detail from the size on screen: the vertex work of a software rasteriser
      // runs on one thread, so small round things must not cost full tessellation.
      const float radius = glm::length(b.extents());
      // The radius is half the diagonal of the world box, 0.866 for a sphere of diameter 1. At 10
      // m and 624 pixels per radian that is about 54 pixels, which selects level 1. The floor
      // covers a camera at the object's centre.
      const float px = radius * pxPerRadian / std::max(std::sqrt(dist2), 1e-3f);
      const bool round = r->mesh != PrimitiveType::Box && r->mesh != PrimitiveType::Plane;
      const int lod = !round || px >= 90.f ? 0 : px >= 30.f ? 1 : 2;
      // The squared distance is enough for sorting, so it is stored without a root.
      m.buckets[size_t(r->meshIndex() * kMeshLods + lod)].push_back({dist2, r});
    });
    m.instanceData.clear();
    // Start and count of each bucket inside instanceData, so that one upload can serve all the
    // draws.
    std::array<std::pair<size_t, size_t>, Impl::kBuckets> ranges{};
    for (int k = 0; k < Impl::kBuckets; ++k) {
      auto& b = m.buckets[size_t(k)];
      // Order holds within a bucket only. Buckets are drawn one after another, and the depth test
      // settles the rest.
      std::sort(b.begin(), b.end(), [](auto& x, auto& y) { return x.first < y.first; });
      ranges[size_t(k)] = {m.instanceData.size(), b.size()};
      for (auto& [dist, r] : b) {
        const Mat4 mw = r->transform().localToWorld();
        // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
        // multiplies a normal's x by 0.5. The shader normalises the result.
        const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(mw)));
        Instance inst;
        // glm indexes by column first, so the indices are swapped to store rows. The translation
        // ends up in the fourth value of each row, where the shader's dot product with w = 1 adds
        // it.
        for (int row = 0; row < 3; ++row)
          for (int col = 0; col < 4; ++col) inst.row[row][col] = mw[col][row];
        for (int col = 0; col < 3; ++col)
          for (int row = 0; row < 3; ++row) inst.n[col][row] = nm[col][row];
        inst.color[0] = r->color.x;
        inst.color[1] = r->color.y;
        inst.color[2] = r->color.z;
        inst.color[3] = std::max(r->emission, 0.f);
        inst.shine = Clamp01(r->specular);
        m.instanceData.push_back(inst);
      }
      stats_.renderersDrawn += int(b.size());
    }

    const LitProgram* lit = m.Lit(nDir, nLocal, fogOn, q.specular);
    // This plain variant is among those Init insists on, so it exists whenever the renderer is
    // ready. The scene then shows with ambient light only.
    if (!lit) lit = m.Lit(0, 0, false, false);
    glUseProgram(lit->id);
    glUniformMatrix4fv(lit->viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(lit->camPos, 1, glm::value_ptr(camPos));
    glUniform3fv(lit->ambient, 1, glm::value_ptr(RenderSettings::ambientLight));
    // The arrays go up whole. The loops compiled into the variant stop at nDir and nLocal, so the
    // zeros in unused slots are not read.
    glUniform4fv(lit->dirDir, kMaxLights, dirDir);
    glUniform4fv(lit->dirColor, kMaxLights, dirCol);
    glUniform4fv(lit->locPos, kMaxLights, locPos);
    glUniform4fv(lit->locColor, kMaxLights, locCol);
    glUniform4fv(lit->locDir, kMaxLights, locDir);
    glUniform4fv(lit->fog, 1, glm::value_ptr(fog));
    if (!m.instanceData.empty()) {
      m.instances.Upload(m.instanceData.data(), m.instanceData.size() * sizeof(Instance));
      for (int k = 0; k < Impl::kBuckets; ++k) {
        auto [first, count] = ranges[size_t(k)];
        if (!count) continue;
        const MeshBuffers& mb = m.meshes[size_t(k)];
        glBindVertexArray(mb.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.instances.id);
        // Has to follow both binds above: it writes into the bound vertex array and takes its data
        // from the bound buffer.
        PointInstances(first);
        glDrawElementsInstanced(GL_TRIANGLES, mb.indexCount, GL_UNSIGNED_INT, nullptr,
                                GLsizei(count));
        stats_.triangles += mb.indexCount / 3 * int(count);
        ++stats_.drawCalls;
      }
    }

    // --- sky, behind everything drawn so far (depth 1 passes only where nothing is).
    if (cam->clearToSky) {
      const Material& sky = RenderSettings::skybox;
      // A skybox assigned by a scene may lack some properties. The fallbacks repeat the default
      // sky, since an unset colour would otherwise read as black.
      auto col3 = [&](const char* name, Vec3 fallback) {
        return sky.HasProperty(name) ? Vec3(sky.GetColor(name)) : fallback;
      };
      const Mat4 invVP = glm::inverse(viewProj);
      const Vec3 tint = col3("_SkyTint", Vec3(0.05f, 0.07f, 0.16f));
      const Vec3 horizon = col3("_HorizonColor", Vec3(0.35f, 0.25f, 0.3f));
      const Vec3 ground = col3("_GroundColor", Vec3(0.08f, 0.07f, 0.07f));
      const float exposure = sky.HasProperty("_Exposure") ? sky.GetFloat("_Exposure") : 1.f;
      const float stars = sky.HasProperty("_Stars") ? sky.GetFloat("_Stars") : 0.5f;
      // Turns fog density into a share of fog colour in the sky: 0.01 gives 0.25, and from 0.04 on
      // it is 1.
      const Vec4 skyFog(RenderSettings::fogColor,
                        fogOn ? Clamp01(RenderSettings::fogDensity * 25.f) : 0.f);
      glUseProgram(m.sky.id);
      glUniformMatrix4fv(m.skyInvVP, 1, GL_FALSE, glm::value_ptr(invVP));
      glUniform3fv(m.skyCamPos, 1, glm::value_ptr(camPos));
      // Reducing to one turn first keeps a rotation that grows without limit from losing precision
      // in the shader. An unset rotation reads as 0.
      glUniform1f(m.skyRotation, glm::radians(std::fmod(sky.GetFloat("_Rotation"), 360.f)));
      glUniform1f(m.skyExposure, Clamp(exposure, 0.f, 8.f));
      glUniform1f(m.skyStars, Clamp01(stars));
      glUniform3fv(m.skyTint, 1, glm::value_ptr(tint));
      glUniform3fv(m.skyHorizon, 1, glm::value_ptr(horizon));
      glUniform3fv(m.skyGround, 1, glm::value_ptr(ground));
      glUniform4fv(m.skyFog, 1, glm::value_ptr(skyFog));
      glDepthMask(GL_FALSE);
      // The sky triangle winds counter-clockwise, which counts as a back face under GL_CW, so
      // culling would remove it.
      glDisable(GL_CULL_FACE);
      glBindVertexArray(m.skyVao);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      glEnable(GL_CULL_FACE);
      glDepthMask(GL_TRUE);
      ++stats_.drawCalls;
    }

    // --- particles: soft camera-facing discs, back to front.
    m.psorted.clear();
    LiveSet<ParticleSystem>::ForEach([&](ParticleSystem* ps) {
      if (ps->destroyed() || &ps->scene() != scene || !ps->isActiveAndEnabled()) return;
      for (const Particle& p : ps->particles()) {
        const Vec3 d = p.position - camPos;
        // Keeping pointers is fine here, as nothing changes the particle vectors before the draw.
        m.psorted.push_back({glm::dot(d, d), ps, &p});
      }
    });
    if (!m.psorted.empty()) {
      // Sorted across all systems together, because blending is only right when farther discs are
      // drawn first, even where two puffs overlap.
      std::sort(m.psorted.begin(), m.psorted.end(),
                [](auto& a, auto& b) { return a.dist > b.dist; });
      const Vec3 right = cam->transform().right(), up = cam->transform().up();
      m.pverts.clear();
      m.pidx.clear();
      for (const auto& sp : m.psorted) {
        const float half = sp.sys->SizeOf(*sp.p) * 0.5f;
        const float a = sp.sys->AlphaOf(*sp.p);
        // The seed varies the shade from 0.85 to 1.15 times the system's colour, so overlapping
        // discs do not merge into one flat tone.
        const Vec3 c = sp.sys->color * (0.85f + 0.3f * sp.p->seed);
        const auto base = uint32_t(m.pverts.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (auto& k : corners) {
          // Offsets along the camera's right and up axes keep the quad parallel to the screen. The
          // same -1 to 1 corner values become its uv.
          const Vec3 pos = sp.p->position + (right * k[0] + up * k[1]) * half;
          m.pverts.push_back({{pos.x, pos.y, pos.z}, {k[0], k[1]}, {c.x, c.y, c.z, a}});
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.pidx.push_back(base + i);
      }
      stats_.particles = int(m.psorted.size());
      glUseProgram(m.particle.id);
      glUniformMatrix4fv(m.partViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
      glUniform3fv(m.partCamPos, 1, glm::value_ptr(camPos));
      glUniform4fv(m.partFog, 1, glm::value_ptr(fog));  // density 0 leaves colours as they are
      glBindVertexArray(m.particleVao);
      m.particleVerts.Upload(m.pverts.data(), m.pverts.size() * sizeof(ParticleVertex));
      m.particleIdx.Upload(m.pidx.data(), m.pidx.size() * sizeof(uint32_t));
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      // The depth test stays on, so walls hide smoke, but without depth writes the discs do not
      // cut into one another.
      glDepthMask(GL_FALSE);
      glDisable(GL_CULL_FACE);
      glDrawElements(GL_TRIANGLES, GLsizei(m.pidx.size()), GL_UNSIGNED_INT, nullptr);
      glDepthMask(GL_TRUE);
      glDisable(GL_BLEND);
      ++stats_.drawCalls;
    }

    // --- debug lines.
    if (DebugDraw::visible) {
      // Reading the list also drops expired lines, which happens here only while the lines are
      // visible.
      const auto& lines = DebugDraw::Lines();
      if (!lines.empty()) {
        m.lverts.clear();
        for (const DebugLine& l : lines) {
          m.lverts.push_back({{l.from.x, l.from.y, l.from.z}, {l.color.x, l.color.y, l.color.z}});
          m.lverts.push_back({{l.to.x, l.to.y, l.to.z}, {l.color.x, l.color.y, l.color.z}});
        }
        glUseProgram(m.line.id);
        glUniformMatrix4fv(m.lineViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glBindVertexArray(m.lineVao);
        m.lineVerts.Upload(m.lverts.data(), m.lverts.size() * sizeof(LineVertex));
        // GL_LINES takes vertices in pairs, matching the two pushed per line above.
        glDrawArrays(GL_LINES, 0, GLsizei(m.lverts.size()));
        stats_.debugLines = int(lines.size());
        ++stats_.drawCalls;
      }
    }
  }
  glBindVertexArray(0);

  if (offscreen) {
    GLuint src = m.fbo;
    if (samples > 0) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, m.fbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m.resolveFbo);
      // Source and destination sizes are equal, as a multisampled blit demands. The second blit
      // then works on plain pixels.
      glBlitFramebuffer(0, 0, rw, rh, 0, 0, rw, rh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      src = m.resolveFbo;
      ++stats_.drawCalls;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, src);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Linear filtering smooths the enlargement of a reduced frame, and at equal size nearest
    // copies pixels unchanged.
    glBlitFramebuffer(0, 0, rw, rh, 0, 0, W, H, GL_COLOR_BUFFER_BIT,
                      (rw == W && rh == H) ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ++stats_.drawCalls;
  }

  // --- UI at full resolution.
  glViewport(0, 0, W, H);
  // UI is painted over the scene in draw order, so scene depth must not reject it. The test goes
  // back on afterwards.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  const int uiCalls = m.ui.Draw(engine_, W, H, float(engine_.time().unscaledTime), stats_.uiQuads);
  stats_.drawCalls += uiCalls;
  glEnable(GL_DEPTH_TEST);
  // GL can hold several error flags, so they are read until none is left. glErrors_ runs on across
  // frames, unlike the rest of stats_, and only the first five errors are logged so that a
  // repeating one cannot flood the log.
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
    if (++glErrors_ <= 5) Log::Write("renderer: GL error " + std::to_string(e));
  }
  stats_.glErrors = glErrors_;
}

// Reads the window's framebuffer as top-down RGBA. Call it after a frame is drawn and before the
// buffers are swapped, as a swap may leave their contents undefined. On a failed read width and
// height are already set, but rgba is left untouched.
bool Renderer::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) const {
  if (!impl_->ready) return false;
  GLint vp[4] = {0, 0, 0, 0};
  Vec2 screen(1280.f, 720.f);
  if (Input* in = engine_.findService<Input>()) screen = in->screenSize();
  vp[2] = std::max(1, int(screen.x));
  vp[3] = std::max(1, int(screen.y));
  width = vp[2];
  height = vp[3];
  std::vector<uint8_t> raw(size_t(width) * size_t(height) * 4);
  // Discards older errors, so the check after glReadPixels reports on that read alone.
  while (glGetError() != GL_NO_ERROR) {
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  if (glGetError() != GL_NO_ERROR) return false;
  // GL's rows run bottom-up; image files run top-down.
  rgba.resize(raw.size());
  // Rows are copied in reverse: at a height of 720, output row 0 comes from raw row 719.
  const size_t row = size_t(width) * 4;
  for (int y = 0; y < height; ++y)
    std::copy_n(raw.data() + size_t(height - 1 - y) * row, row, rgba.data() + size_t(y) * row);
  // Blending can leave the window's alpha below 255, which would make parts of a saved picture
  // see-through.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return true;
}

// Returns false both when the pixels cannot be read and when the PNG cannot be written. Rows are
// tightly packed, hence the stride of w * 4 bytes.
bool Renderer::SaveScreenshot(const std::string& path) const {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  if (!ReadPixels(w, h, px)) return false;
  return stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4) != 0;
}

}  // namespace lh
