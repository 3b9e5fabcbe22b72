/*
 * Draws a frame of the scene with OpenGL ES 3 each time the engine reaches its draw phase, and can
 * read the result back as an image. A frame first boils the scene down to small per-frame structs
 * (target, view, lights, shadow) and one shared instance array, then runs its passes over them:
 * shadow map, opaque meshes, sky, glass, particles, debug lines, film look, UI. Collecting has to
 * finish before the one instance upload, and the upload before the first pass that draws. The
 * passes share one set of GL states that starts at the values set when the target is bound, so a
 * pass that changes blending or depth writes puts them back. Shader variants, textures and
 * off-screen targets are kept between frames and rebuilt when their key, size or version changes.
 */
#include "engine/render/Renderer.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <system_error>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "engine/anim/Skeleton.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/BakedLighting.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DebugDraw.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/SurfaceTextures.hpp"
#include "engine/render/ViewVolume.hpp"
#include "engine/render/gl/Gl.hpp"
#include "engine/render/gl/Shaders.hpp"
#include "engine/render/gl/SkinnedPass.hpp"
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

// Sizes the light arrays of FrameLights. PickLights caps its choice at this number, whatever the
// quality level allows, and UseLit hands the whole arrays to the shader.
constexpr int kMaxLights = 8;

// --- per-frame data -------------------------------------------------------------------------

struct Instance {
  // The upper three rows of the world matrix, stored row by row; the fourth row of such a
  // transform is 0 0 0 1 and is left out. glm stores columns, so the code that fills this swaps
  // the indices.
  float row[3][4];
  // The normal matrix, stored column by column, unlike row above.
  float n[3][3];
  float color[4];
  float surface[2];  // highlight strength, material layer
  // Must stay directly before nearer: PointInstances reads the two as one four-float attribute.
  float anchor[3];
  float nearer;  // clip-space depth pulled toward the camera, times w (coplanar faces)
};
// 12 + 9 + 4 + 2 + 3 + 1 = 31 floats, 124 bytes, without padding. A new field needs this count
// raised, an attribute in PointInstances and its number in UploadMesh's list.
static_assert(sizeof(Instance) == 31 * sizeof(float));

// One corner of a particle's quad. uv holds the corner's signs, -1 to 1, not the usual 0 to 1, so
// the disc's middle is at 0, 0.
struct ParticleVertex {
  float pos[3];
  float uv[2];
  float color[4];
};

// One end of a debug line; two in a row make a line.
struct LineVertex {
  float pos[3];
  float color[3];
};

// A mesh on the GPU. A name of 0 means not created, which Shutdown relies on when it runs after a
// half-finished Init.
struct MeshBuffers {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

// Loc gives -1 for a uniform the linked program does not use. GL ignores writes to location -1, so
// callers set uniforms without asking whether a variant has them.
struct Program {
  GLuint id = 0;
  GLint Loc(const char* name) const { return glGetUniformLocation(id, name); }
};

// Locations are looked up once, when Lit builds the program. Variants without shadow, fog or
// volume simply keep -1 for the uniforms they lack.
struct LitProgram : Program {
  GLint viewProj = -1, camPos = -1, ambient = -1, dirDir = -1, dirColor = -1, locPos = -1,
        locColor = -1, locDir = -1, fog = -1, shadowVP = -1, shadowMap = -1, shadowTexel = -1,
        surface = -1, alpha = -1, volOrigin = -1, volScale = -1, lampAo = -1, moonSky = -1;
};

// What the active camera sees this frame; the scene passes share it.
struct FrameView {
  // Borrowed from the scene for the length of the frame.
  const Camera* cam = nullptr;
  Mat4 view{1.f}, viewProj{1.f};
  Vec3 camPos{0.f}, right{1.f, 0.f, 0.f}, up{0.f, 1.f, 0.f}, forward{0.f, 0.f, 1.f};
  // True for the outdoor haze too, so it can be on while RenderSettings::fog is off.
  bool fogOn = false;
  Vec4 fog{0.f};  // rgb, density (0 with fog off)
  // The scene's baked light, when it has one: drawn from its volume (see UseLit).
  const BakedLighting* baked = nullptr;
  // Keeps its 1 in a scene without baked light; otherwise ViewOf reads it from the volume at the
  // camera.
  float camOutdoor = 1.f;  // how far the camera stands under the open sky, 0..1
  FrustumPlanes planes;    // the view, shortened to the draw distance and to where fog hides all
  float pxPerRadian = 1;   // pixels covered per metre at one metre, scaled by the detail taste
};

// The lights chosen for this frame, packed as the lit shader's uniforms.
struct FrameLights {
  // count is nDir + nLocal. The two kinds have separate arrays, and their numbers also pick the
  // shader variant.
  int count = 0, nDir = 0, nLocal = 0;
  const Light* shadowLight = nullptr;  // the first local light, when it casts shadows
  // Four floats a light. The fourth is unused (0) for directional lights; for local ones it
  // carries one over the range squared in locPos, the cone edge's steepness in locCol and the
  // cosine of the half cone angle in locDir.
  float dirDir[kMaxLights * 4] = {}, dirCol[kMaxLights * 4] = {};
  float locPos[kMaxLights * 4] = {}, locCol[kMaxLights * 4] = {}, locDir[kMaxLights * 4] = {};
};

// The shadow of the frame's shadow-casting light, as the opaque pass reads it.
struct FrameShadow {
  int filter = 0;  // 0: no shadow this frame; else the quality level's filter
  Mat4 viewProj{1.f};
  int mapSize = 1;
};

// The film look the post pass lays over the 3D view (quality levels with film effects).
struct FramePost {
  bool on = false;
  float vignette = 0;  // darkening at the corners, 0..1, with the heartbeat's pulse added
  float grain = 0;     // film grain amplitude, 0..1
  float time = 0;      // seconds, moves the grain
  float aspect = 1;    // window width over height
};

// Where the 3D view is drawn: the window itself, or an off-screen target (reduced
// resolution, multisampling) that the post pass brings to the window.
struct FrameTarget {
  // Floored at 1 by DrawFrame, so the aspect ratio never divides by zero while the window is
  // minimised.
  int windowW = 1, windowH = 1;
  int w = 1, h = 1;  // pixels the scene is drawn at
  int samples = 0;
  bool offscreen = false;
};

}  // namespace

// Holds the GL names and the scratch lists behind Renderer. Init makes the fixed objects, the
// Ensure functions and PrepareVolume make the rest on demand, and Shutdown deletes them; these
// need the GL context to be current.
struct Renderer::Impl {
  bool ready = false;
  Program sky, particle, line, shadow, postFx;
  GLint postScene = -1, postParams = -1;
  // A std::map on purpose: Lit returns pointers to its elements, and those stay valid while later
  // variants are inserted. A variant that failed to build is kept with id 0.
  std::map<int, LitProgram> lit;  // by LitKey(directional, local, fog, ...)
  GLint skyInvVP = -1, skyCamPos = -1, skyRotation = -1, skyExposure = -1, skyStars = -1,
        skyTint = -1, skyHorizon = -1, skyGround = -1, skyFog = -1;
  GLint partViewProj = -1, partCamPos = -1, partFog = -1;
  GLint lineViewProj = -1;
  GLint shadowViewProj = -1;

  // A bucket's index is type * kMeshLods + level. Init, CollectRenderers and ShadowPass each work
  // with this formula, so they have to change together.
  static constexpr int kBuckets = kPrimitiveCount * kMeshLods;  // mesh type x level of detail
  std::array<MeshBuffers, kBuckets> meshes;
  gl::StreamBuffer instances, particleVerts, particleIdx, lineVerts;
  GLuint skyVao = 0, skyVbo = 0, particleVao = 0, lineVao = 0;

  // Off-screen target for reduced resolution or multisampling. A multisampled target is
  // resolved into a plain one first: GL ES cannot blit multisampled pixels into a window
  // whose format differs.
  GLuint fbo = 0, fboColor = 0, fboDepth = 0;
  // With multisampling, sceneTex hangs on resolveFbo; without it, directly on fbo. Either way the
  // post pass finds the finished picture in sceneTex.
  GLuint resolveFbo = 0, sceneTex = 0;
  int fboW = 0, fboH = 0, fboSamples = -1;
  // The materials: one layer per SurfaceMaterial, mipmapped, repeating.
  GLuint surfaceTex = 0;
  double materialsMs = 0;  // time to generate and upload them
  double generateMs = 0;   // of which generating
  // The shadow map: a depth texture compared on lookup (filtered by the hardware).
  GLuint shadowFbo = 0, shadowTex = 0;
  // 0 while there is no usable map, which makes EnsureShadowMap build one at the next request.
  int shadowSize = 0;
  // The baked light of the scene drawn last (BakedLighting), as two 3D textures.
  GLuint lampAoTex = 0, moonSkyTex = 0;
  // Together with volumeVersion this tells which bake the textures hold. It is used for comparing
  // and is not followed, so it may outlive the object.
  const BakedLighting* volumeOf = nullptr;
  unsigned volumeVersion = 0;
  // Per renderer, whether the moon or the open sky reach it in the baked light (rechecked when
  // it moves), so the lit pass skips that read where none do.
  struct Skyward {
    Vec3 centre;
    bool sees;
  };
  // Keyed by the renderer's address and emptied when another bake is uploaded, since the answers
  // belong to one volume.
  std::unordered_map<const MeshRenderer*, Skyward> skyward;
  std::unordered_set<const MeshRenderer*> skyless;  // this frame's renderers it reaches none of
  bool SeesSky(const MeshRenderer& r, const Bounds& b, const FrameView& view);

  gl::UiPass ui;
  gl::SkinnedPass skinned;  // the skinned meshes' share of the passes

  // The visible renderers of this frame, bucketed by mesh and level of detail, nearest first;
  // ranges index instanceData (first, count) per bucket.
  std::array<std::vector<std::pair<float, MeshRenderer*>>, kBuckets> buckets;
  // See-through renderers (glass), likewise but farthest first, drawn after the sky.
  std::array<std::vector<std::pair<float, MeshRenderer*>>, kBuckets> glassBuckets;
  std::array<std::pair<size_t, size_t>, kBuckets> glassRanges{};
  // Everything drawn by instancing this frame, in three stretches: opaque renderers, glass, then
  // shadow casters. The ranges hold start and count in instances, not bytes.
  std::vector<Instance> instanceData;
  std::array<std::pair<size_t, size_t>, kBuckets> ranges{};
  // The shadow casters inside the shadow-casting light's cone, likewise (after the view's).
  std::array<std::vector<const MeshRenderer*>, kPrimitiveCount> casters;
  std::array<std::pair<size_t, size_t>, kPrimitiveCount> casterRanges{};
  // Scratch, kept to avoid per-frame allocations.
  std::vector<ParticleVertex> pverts;
  std::vector<uint32_t> pidx;
  // dist is the squared distance to the camera, which sorts the same without a square root. The
  // pointers lead into the systems' own particles and are used within the pass that gathered them.
  struct SortedParticle {
    float dist;
    const ParticleSystem* sys;
    const Particle* p;
  };
  std::vector<SortedParticle> psorted;
  std::vector<LineVertex> lverts;

  // Packs the variant into one number, each factor being the number of values its field can take.
  // Directional 1, local 3, fog, shine, shadow 2, not skinned, volume gives 19, 39, 79, 239, 478
  // and finally 957. Keys stay distinct while nLocal is below 16 and shadow is 0 to 2; a wider
  // field needs a larger factor.
  static int LitKey(int nDir, int nLocal, bool fog, bool shine, int shadow, bool skinned,
                    bool volume) {
    return (((((nDir * 16 + nLocal) * 2 + (fog ? 1 : 0)) * 2 + (shine ? 1 : 0)) * 3 + shadow) * 2 +
            (skinned ? 1 : 0)) *
               2 +
           (volume ? 1 : 0);
  }
  // The lit program for a light mix, compiled on first use; nullptr if it does not build.
  // skinned: for SkinnedPass (bones bend the vertices instead of an instance matrix); volume:
  // lit by a BakedLighting's volume.
  const LitProgram* Lit(int nDir, int nLocal, bool fog, bool shine, int shadow,
                        std::string* error = nullptr, bool skinned = false, bool volume = false);
  bool Init(std::string& error);
  void Shutdown();
  bool EnsureTarget(int w, int h, int samples);
  bool EnsureShadowMap(int size);

  // The frame's steps, in the order DrawFrame runs them (see Renderer.hpp).
  FrameTarget BeginTarget(int windowW, int windowH, const QualityLevel& q, Vec3 clearColor);
  // The scene's baked light, baked and uploaded if it is new; nullptr when it has none.
  const BakedLighting* PrepareVolume(const Scene& scene);
  static FrameView ViewOf(const Camera& cam, const FrameTarget& target, const QualityLevel& q,
                          const BakedLighting* baked);
  static FrameLights PickLights(const Scene& scene, const FrameView& view, int maxLights);
  void CollectRenderers(const Scene& scene, const FrameView& view, Stats& stats);
  void CollectCasters(const Scene& scene, const Mat4& lightViewProj, Stats& stats);
  void UploadInstances();
  void ShadowPass(const FrameShadow& shadow, Stats& stats);
  const LitProgram& UseLit(const FrameView& view, const FrameLights& lights,
                           const FrameShadow& shadow, bool specular, bool skinned = false);
  void DrawBatches(const std::array<std::pair<size_t, size_t>, kBuckets>& batches, Stats& stats);
  void OpaquePass(const FrameView& view, const FrameLights& lights, const FrameShadow& shadow,
                  bool specular, Stats& stats);
  void TransparentPass(const FrameView& view, const FrameLights& lights, const FrameShadow& shadow,
                       bool specular, Stats& stats);
  bool BuildMaterials(std::string& error);
  void SkyPass(const FrameView& view, Stats& stats);
  void ParticlePass(const Scene& scene, const FrameView& view, Stats& stats);
  void DebugLinePass(const FrameView& view, Stats& stats);
  void PostPass(const FrameTarget& target, const FramePost& post, Stats& stats);
  void UiOverlay(Engine& engine, const FrameTarget& target, Stats& stats);
};

namespace {

// Records a mesh's layout in a vertex array: attributes 0, 1, 10 and 11 come from the mesh, 2 to 9
// and 12 from the instance buffer. The numbers have to match the inputs of the lit and shadow
// vertex shaders.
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
  glEnableVertexAttribArray(10);
  glVertexAttribPointer(10, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  glEnableVertexAttribArray(11);
  glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, tangent)));
  // The index buffer binding is part of the vertex array, so it is bound while that one is current
  // and is not unbound before it. The array buffer works differently: it is captured by each
  // glVertexAttribPointer call.
  glGenBuffers(1, &mb.ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mb.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(uint32_t)),
               m.indices.data(), GL_STATIC_DRAW);
  mb.indexCount = GLsizei(m.indices.size());
  // Instance attributes; their offsets are set per draw.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // A divisor of 1 moves these attributes on once per instance instead of once per vertex.
  for (GLuint a : {2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 12u}) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
}

// Aims the instance attributes at a batch's first instance, because ES 3.0 has no draw call with a
// base instance. The mesh's vertex array and the instance buffer must be bound. For first = 10 the
// base is 1240 bytes, and the colour, 84 bytes into an Instance, is read from 1324.
void PointInstances(size_t first) {
  const size_t base = first * sizeof(Instance);
  auto at = [&](size_t off) { return reinterpret_cast<void*>(base + off); };
  const GLsizei stride = sizeof(Instance);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, row)));
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, row) + 16));
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, row) + 32));
  glVertexAttribPointer(5, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, n)));
  glVertexAttribPointer(6, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, n) + 12));
  glVertexAttribPointer(7, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, n) + 24));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, color)));
  glVertexAttribPointer(9, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, surface)));
  // Four floats from a three-float field: the last one read is nearer.
  glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, anchor)));
}

}  // namespace

// Looks the variant up by its key and compiles it on a miss, so a light mix not built by Init
// costs a compile in the frame that first needs it.
const LitProgram* Renderer::Impl::Lit(int nDir, int nLocal, bool fog, bool shine, int shadow,
                                      std::string* error, bool skinned, bool volume) {
  const int key = LitKey(nDir, nLocal, fog, shine, shadow, skinned, volume);
  auto it = lit.find(key);
  // A variant that failed before is answered with nullptr at once, so its error is logged one time
  // rather than every frame. In that case error is not filled in.
  if (it != lit.end()) return it->second.id ? &it->second : nullptr;
  // The version directive has to be the very first line of a shader, so the defines follow it and
  // the source is appended after them.
  const std::string defines = "#version 300 es\n#define N_DIR " + std::to_string(nDir) +
                              "\n#define N_LOCAL " + std::to_string(nLocal) + "\n#define FOG " +
                              (fog ? "1" : "0") + "\n#define SPECULAR " + (shine ? "1" : "0") +
                              "\n#define SHADOW " + std::to_string(shadow) + "\n#define VOLUME " +
                              (volume ? "1" : "0") + "\n";
  // SKINNED_BONES sizes the shader's bone array from the same constant the skeleton uses; the two
  // sides would disagree if it were written out by hand in the shader.
  const std::string vs = skinned
                             ? defines + "#define SKINNED_BONES " +
                                   std::to_string(Skeleton::kMaxBones) + "\n" + gl::kSkinnedLitVS
                             : defines + gl::kLitVS;
  const std::string fs = defines + gl::kLitFS;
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
    p.shadowVP = p.Loc("uShadowVP");
    p.shadowMap = p.Loc("uShadowMap");
    p.shadowTexel = p.Loc("uShadowTexel");
    p.surface = p.Loc("uSurface");
    p.alpha = p.Loc("uAlpha");
    p.volOrigin = p.Loc("uVolOrigin");
    p.volScale = p.Loc("uVolScale");
    p.lampAo = p.Loc("uLampAo");
    p.moonSky = p.Loc("uMoonSky");
  }
  // Stored even when the build failed: the id of 0 is the mark the lookup above checks for.
  auto& slot = lit[key] = p;
  return slot.id ? &slot : nullptr;
}

// Stops at the first failure with the reason in error and leaves what it has made so far. InitGL
// then calls Shutdown to delete it, so new steps here need their counterpart there.
bool Renderer::Impl::Init(std::string& error) {
  // The common mixes up front: a broken shader shows at start, not mid-game.
  for (auto [d, l, f, sh, v] : {std::tuple{0, 0, false, 0, false},
                                {1, 2, false, 0, false},
                                {1, 2, true, 0, false},
                                {0, 3, false, 0, false},
                                {1, 3, true, 1, false},
                                {1, 3, true, 2, false},
                                {1, 1, true, 0, true},
                                {1, 1, true, 1, true}})
    if (!Lit(d, l, f, true, sh, &error, false, v) || !Lit(d, l, f, false, sh, &error, false, v))
      return false;
  sky.id = gl::BuildProgram("sky", gl::kSkyVS, gl::kSkyFS, error);
  if (!sky.id) return false;
  particle.id = gl::BuildProgram("particle", gl::kParticleVS, gl::kParticleFS, error);
  if (!particle.id) return false;
  line.id = gl::BuildProgram("line", gl::kLineVS, gl::kLineFS, error);
  if (!line.id) return false;
  shadow.id = gl::BuildProgram("shadow", gl::kShadowVS, gl::kShadowFS, error);
  if (!shadow.id) return false;
  shadowViewProj = shadow.Loc("uViewProj");
  postFx.id = gl::BuildProgram("post", gl::kPostVS, gl::kPostFS, error);
  if (!postFx.id) return false;
  postScene = postFx.Loc("uScene");
  postParams = postFx.Loc("uPost");
  if (!BuildMaterials(error)) return false;
  // The skinned variant with fog, highlights and the widest shadow filter is built here as a
  // sample of that shader family, for the same reason as the mixes above.
  if (!skinned.Init(error) || !Lit(1, 3, true, true, 2, &error, true)) return false;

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

  // Made before the meshes, because UploadMesh takes its id for the instance attributes.
  instances.Create(GL_ARRAY_BUFFER);
  instances.Upload(nullptr, 64 * sizeof(Instance));
  // Takes the bucket index apart again: the quotient is the mesh type, the remainder the level of
  // detail.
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
  glBufferData(GL_ARRAY_BUFFER, sizeof(tri), tri, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // Stride 0 means tightly packed, two floats a corner. The corners at 3 lie off screen, so the
  // triangle takes in the whole -1 to 1 square and the rest is clipped. The post pass draws with
  // this vertex array too.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

  particleVerts.Create(GL_ARRAY_BUFFER);
  particleIdx.Create(GL_ELEMENT_ARRAY_BUFFER);
  glGenVertexArrays(1, &particleVao);
  // Bound before the uploads below: an index buffer bound from here on is recorded in this vertex
  // array, and the attribute pointers take the array buffer that is bound when they are set.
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
  // Set last, so that DrawFrame and ReadPixels refuse to work on a half-built renderer.
  ready = true;
  return true;
}

// Also runs after an Init that stopped midway, hence the check before each delete. Names go back
// to 0 and sizes to their starting values, so that Init can run again afterwards.
void Renderer::Impl::Shutdown() {
  ui.Shutdown();
  skinned.Shutdown();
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
  for (Program* p : {&sky, &particle, &line, &shadow, &postFx})
    if (p->id) glDeleteProgram(p->id), p->id = 0;
  if (fbo) glDeleteFramebuffers(1, &fbo), fbo = 0;
  if (fboColor) glDeleteRenderbuffers(1, &fboColor), fboColor = 0;
  if (fboDepth) glDeleteRenderbuffers(1, &fboDepth), fboDepth = 0;
  if (resolveFbo) glDeleteFramebuffers(1, &resolveFbo), resolveFbo = 0;
  if (sceneTex) glDeleteTextures(1, &sceneTex), sceneTex = 0;
  fboW = fboH = 0;
  fboSamples = -1;
  if (surfaceTex) glDeleteTextures(1, &surfaceTex), surfaceTex = 0;
  if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo), shadowFbo = 0;
  if (shadowTex) glDeleteTextures(1, &shadowTex), shadowTex = 0;
  shadowSize = 0;
  for (GLuint* t : {&lampAoTex, &moonSkyTex})
    if (*t) glDeleteTextures(1, t), *t = 0;
  // Forgetting the bake makes PrepareVolume upload it again after a new Init; otherwise it would
  // take the deleted textures for current.
  volumeOf = nullptr;
  volumeVersion = 0;
  ready = false;
}

// Gives the scene an off-screen target of this size and sample count, reusing the present one when
// nothing differs. With samples 0 the scene is drawn straight into sceneTex; otherwise into a
// multisampled renderbuffer that PostPass resolves into sceneTex.
bool Renderer::Impl::EnsureTarget(int w, int h, int samples) {
  if (fbo && w == fboW && h == fboH && samples == fboSamples) return true;
  if (!fbo) {
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &fboColor);
    glGenRenderbuffers(1, &fboDepth);
  }
  // The scene's pixels end up in a texture the post pass reads (straight, or resolved from
  // the multisampled colour).
  if (!sceneTex) glGenTextures(1, &sceneTex);
  // glTexImage2D may be called again on the same texture, so a resize replaces the storage and
  // keeps the name.
  glBindTexture(GL_TEXTURE_2D, sceneTex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (samples > 0) {
    glBindRenderbuffer(GL_RENDERBUFFER, fboColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
  }
  // Colour and depth need the same number of samples, or the framebuffer is incomplete.
  glBindRenderbuffer(GL_RENDERBUFFER, fboDepth);
  if (samples > 0)
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, w, h);
  else
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  if (samples > 0)
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, fboColor);
  else
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneTex, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, fboDepth);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // The second framebuffer exists to receive the resolve: its colour is the plain texture, and it
  // needs no depth.
  if (samples > 0) {
    if (!resolveFbo) glGenFramebuffers(1, &resolveFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneTex, 0);
    ok = ok && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  fboW = w;
  fboH = h;
  fboSamples = samples;
  return ok;
}

// Makes the texture array of the surface materials in three steps: generate the texels on a few
// threads, pack each material into one RGBA layer, then build and upload its mip levels. GL is
// called on this thread alone, after the workers have joined, since the context belongs to it.
bool Renderer::Impl::BuildMaterials(std::string& error) {
  const auto start = std::chrono::steady_clock::now();
  constexpr int kSize = 256;
  const int layers = kSurfaceMaterialCount;
  std::vector<SurfaceTexels> texels(static_cast<size_t>(layers));
  // Generated side by side: each material is independent of the others.
  std::vector<std::thread> workers;
  // hardware_concurrency may return 0 when the number is unknown; the clamp turns that into one
  // worker and stops at four.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  for (unsigned w = 0; w < threads; ++w) {
    // w is captured by value because the loop changes it while the thread runs. The rest is
    // captured by reference and outlives the threads, which are joined below.
    auto work = [&, w] {
      // Worker w takes every threads-th layer: with four of them, worker 1 makes layers 1, 5, 9
      // and so on. No two write the same slot and the vector is not resized, so no lock is needed.
      for (int i = int(w); i < layers; i += int(threads))
        texels[size_t(i)] = GenerateSurface(static_cast<SurfaceMaterial>(i), kSize);
    };
    // Where no thread can be started (the web build has none) the share is made here.
    try {
      workers.emplace_back(work);
    } catch (const std::system_error&) {
      work();
    }
  }
  // Nothing may read texels before this point.
  for (auto& t : workers) t.join();
  generateMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // One texel fetch a pixel instead of two: the four maps packed into one RGBA texel as
  // brightness of the base colour (its hue comes from the renderer's colour), roughness and
  // the normal's x and y (z follows from them).
  // The mip chain is made here, by halving: the driver's own (glGenerateMipmap) draws every
  // level of every layer and takes longer than making the textures.
  int levels = 1;
  while ((kSize >> levels) > 0) ++levels;
  std::vector<uint8_t> packed(size_t(kSize) * size_t(kSize) * 4), half;
  glGenTextures(1, &surfaceTex);
  glBindTexture(GL_TEXTURE_2D_ARRAY, surfaceTex);
  // For 256 texels levels is 9, from 256 down to 1. The storage is fixed from here on, so layers
  // and levels are filled by glTexSubImage3D.
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, levels, GL_RGBA8, kSize, kSize, layers);
  for (int i = 0; i < layers; ++i) {
    const SurfaceTexels& t = texels[size_t(i)];
    for (size_t p = 0; p < packed.size(); p += 4) {
      // Green counts most, in eighths: 200, 100, 40 gives (400 + 500 + 40) / 8 = 117. The weights
      // add up to 8, so white stays 255 and the byte cannot overflow.
      const int lum = (t.albedoRough[p] * 2 + t.albedoRough[p + 1] * 5 + t.albedoRough[p + 2]) / 8;
      packed[p] = uint8_t(lum);
      packed[p + 1] = t.albedoRough[p + 3];
      packed[p + 2] = t.normal[p];
      packed[p + 3] = t.normal[p + 1];
    }
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, i, kSize, kSize, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    packed.data());
    // level holds the last finished mip level and half the next one, made from it. The first is a
    // copy, because packed is filled anew for the next layer.
    std::vector<uint8_t> level = packed;
    // l and s go together: level 1 is 128 texels wide and level 8 is 1, the last. kSize has to
    // stay a power of two for the 2 by 2 averaging to take in each texel.
    for (int l = 1, s = kSize / 2; l < levels; ++l, s /= 2) {
      half.assign(size_t(s) * size_t(s) * 4, 0);
      const size_t from = size_t(s) * 2;  // the larger level's width
      for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x)
          for (int c = 0; c < 4; ++c) {
            auto at = [&](int xx, int yy) {
              return int(level[(size_t(yy) * from + size_t(xx)) * 4 + size_t(c)]);
            };
            const int sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) +
                            at(2 * x + 1, 2 * y + 1);
            // Adding 2 rounds to the nearest value: a sum of 10 (2.5) gives 3, a sum of 9 (2.25)
            // gives 2. Plain division would darken the texture a little with each level.
            half[(size_t(y) * size_t(s) + size_t(x)) * 4 + size_t(c)] = uint8_t((sum + 2) / 4);
          }
      glTexSubImage3D(GL_TEXTURE_2D_ARRAY, l, 0, 0, i, s, s, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                      half.data());
      // The level just made becomes the source of the next, and the old buffer is reused by the
      // assign above.
      level.swap(half);
    }
  }
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
  // Counted from the same start as generateMs, so it includes that time.
  materialsMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // GL keeps an error until it is asked for, so one raised earlier in Init and not yet read shows
  // up here too.
  if (glGetError() != GL_NO_ERROR) {
    error = "material textures did not upload";
    return false;
  }
  return true;
}

// Keeps a square depth texture of the requested size with a framebuffer of its own, and
// reallocates it when the quality level asks for another size. False means no shadow this frame.
bool Renderer::Impl::EnsureShadowMap(int size) {
  if (shadowTex && size == shadowSize) return true;
  if (!shadowTex) {
    glGenTextures(1, &shadowTex);
    glGenFramebuffers(1, &shadowFbo);
  }
  glBindTexture(GL_TEXTURE_2D, shadowTex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A lookup then returns the outcome of comparing a reference depth with the map, 1 where the
  // reference is not farther. ES 3.0 also requires this mode for linear filtering of a depth
  // texture.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex, 0);
  const GLenum none = GL_NONE;
  // The framebuffer has no colour attachment, so colour output and reading are switched off. Both
  // settings are stored in this framebuffer and do not touch the others.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // 0 after a failure matches no requested size, so the next frame tries again instead of using an
  // incomplete map.
  shadowSize = ok ? size : 0;
  return ok;
}

Renderer::Renderer(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

// Needs a current GL context. A second call returns true without work; after a failure everything
// made so far is deleted again, so the call may be repeated.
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

// Has to run while the GL context is still current. After a failed InitGL there is nothing left to
// do, which the check on ready covers.
void Renderer::ShutdownGL() {
  if (impl_->ready) impl_->Shutdown();
}

bool Renderer::ready() const { return impl_->ready; }
double Renderer::materialLoadMs() const { return impl_->materialsMs; }
double Renderer::materialGenerateMs() const { return impl_->generateMs; }

// Does nothing until InitGL has succeeded, so the renderer may sit in the engine's loop before a
// context exists.
void Renderer::OnPhase(Phase phase, float) {
  if (phase == Phase::Draw && impl_->ready) DrawFrame();
}

// Runs the frame's steps in their fixed order. The stats start from zero here and the steps add to
// them, except for the GL error count, which is carried on from frame to frame.
void Renderer::DrawFrame() {
  Impl& m = *impl_;
  if (!m.ready) return;
  stats_ = Stats{};
  // Used when there is no Input service to tell the window's size. ReadPixels falls back to the
  // same numbers, so both agree on the area.
  Vec2 screen(1280.f, 720.f);
  if (Input* in = engine_.findService<Input>()) screen = in->screenSize();
  const QualityLevel& q = QualitySettings::current();
  Scene* scene = engine_.scene();
  Camera* cam = scene ? Camera::ActiveIn(*scene) : nullptr;

  // Runs without a camera too: the target is then cleared to black, and the UI still gets drawn
  // over it.
  const FrameTarget target = m.BeginTarget(std::max(1, int(screen.x)), std::max(1, int(screen.y)),
                                           q, cam ? cam->backgroundColor : Vec3(0.f));
  stats_.width = target.w;
  stats_.height = target.h;
  if (cam) {
    // The baked light has to be ready before the view is made, because ViewOf samples it at the
    // camera and CollectRenderers asks it about the sky.
    const FrameView view = Impl::ViewOf(*cam, target, q, m.PrepareVolume(*scene));
    const FrameLights lights = Impl::PickLights(*scene, view, q.maxLights);
    stats_.lights = lights.count;
    m.CollectRenderers(*scene, view, stats_);
    stats_.renderersDrawn += m.skinned.Collect(*scene, view.planes);
    FrameShadow shadow;
    const int mapSize = std::clamp(q.shadowMapSize, 256, 2048);
    // EnsureShadowMap comes last so that no map is allocated for frames without a shadow. If a
    // condition fails, filter stays 0 and UseLit picks a variant without shadow.
    if (lights.shadowLight && q.shadowFilter > 0 && m.EnsureShadowMap(mapSize)) {
      shadow.filter = std::min(q.shadowFilter, 2);
      shadow.viewProj = lights.shadowLight->shadowViewProjection();
      shadow.mapSize = mapSize;
      m.CollectCasters(*scene, shadow.viewProj, stats_);
      stats_.shadowCasters += m.skinned.CollectCasters(*scene, shadow.viewProj);
    }
    // After both collecting steps, since the casters are appended to the same array, and before
    // the first pass that reads the buffer.
    m.UploadInstances();
    if (shadow.filter) {
      m.ShadowPass(shadow, stats_);
      // ShadowPass leaves its own framebuffer and viewport bound; without these two lines the
      // scene would be drawn into the shadow map.
      glBindFramebuffer(GL_FRAMEBUFFER, target.offscreen ? m.fbo : 0);
      glViewport(0, 0, target.w, target.h);
    }
    // Opaque things go first to fill the depth buffer, the sky then fills what is left, and glass
    // and particles come after it so that they blend over the sky as well. Debug lines come last
    // and are still tested against depth.
    m.OpaquePass(view, lights, shadow, q.specular, stats_);
    if (cam->clearToSky) m.SkyPass(view, stats_);
    m.TransparentPass(view, lights, shadow, q.specular, stats_);
    m.ParticlePass(*scene, view, stats_);
    if (DebugDraw::visible) m.DebugLinePass(view, stats_);
  }
  glBindVertexArray(0);
  FramePost post;
  // Repeats the condition by which BeginTarget goes off-screen for the film look, plus the camera:
  // without one the empty picture is brought over as it is.
  post.on = q.filmEffects && cam != nullptr &&
            (RenderSettings::vignette > 0.f || RenderSettings::filmGrain > 0.f);
  if (post.on) {
    const float t = float(engine_.time().unscaledTime);
    // At the default 0.45 a full beat gives 0.45 * 1.6 = 0.72. The unscaled clock keeps the heart
    // beating while game time is slowed or paused.
    post.vignette =
        Clamp01(RenderSettings::vignette) * (1.f + 0.6f * RenderSettings::HeartbeatPulse(t));
    post.grain = Clamp01(RenderSettings::filmGrain);
    // Wrapped to stay below 1000, since a float growing with the running time loses the fine steps
    // that move the grain.
    post.time = std::fmod(t, 1000.f);
    post.aspect = float(target.windowW) / float(target.windowH);
  }
  m.PostPass(target, post, stats_);
  m.UiOverlay(engine_, target, stats_);
  // GL may hold several errors, hence the loop. All are counted, but five are logged over the
  // renderer's life, so a fault repeated in every frame does not flood the log.
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
    if (++glErrors_ <= 5) Log::Write("renderer: GL error " + std::to_string(e));
  }
  stats_.glErrors = glErrors_;
}

// Decides between the window and an off-screen target, binds and clears it, and sets the GL states
// the passes expect. States changed late in the last frame, such as culling turned off for the UI,
// are put right here.
FrameTarget Renderer::Impl::BeginTarget(int windowW, int windowH, const QualityLevel& q,
                                        Vec3 clearColor) {
  FrameTarget t;
  t.windowW = windowW;
  t.windowH = windowH;
  // A positive override wins over the quality level. 1280 by 720 at 0.75 is drawn at 960 by 540;
  // values above 1 are cut to 1, so the scene is not drawn larger than the window.
  const float scale = Clamp(QualitySettings::resolutionScaleOverride > 0.f
                                ? QualitySettings::resolutionScaleOverride
                                : q.resolutionScale,
                            0.25f, 1.f);
  const int rw = std::max(1, int(std::lround(float(windowW) * scale)));
  const int rh = std::max(1, int(std::lround(float(windowH) * scale)));
  // Multisampled blits cannot scale, so multisampling only applies at full resolution.
  const int samples = (rw == windowW && rh == windowH) ? q.msaaSamples : 0;
  const bool film =
      q.filmEffects && (RenderSettings::vignette > 0.f || RenderSettings::filmGrain > 0.f);
  // EnsureTarget stands last so that it allocates when there is a reason to. If it reports
  // failure, the lines below fall back to drawing into the window at full size without
  // multisampling.
  t.offscreen =
      (rw != windowW || rh != windowH || samples > 0 || film) && EnsureTarget(rw, rh, samples);
  t.samples = t.offscreen ? samples : 0;
  t.w = t.offscreen ? rw : windowW;
  t.h = t.offscreen ? rh : windowH;

  glBindFramebuffer(GL_FRAMEBUFFER, t.offscreen ? fbo : 0);
  glViewport(0, 0, t.w, t.h);
  // glClear obeys the write masks: with depth or colour writes left off, the clear below would
  // skip that buffer.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  // Equal depth has to pass, or a sky drawn at depth 1 would fail against the cleared value of 1.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Our world is left-handed (z forward); mirrored into GL's view space, outward faces wind
  // clockwise on screen.
  glFrontFace(GL_CW);
  glClearColor(clearColor.x, clearColor.y, clearColor.z, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return t;
}

// Takes the first active BakedLighting of this scene, lets it bake if it has not, and uploads its
// volume when the object or its version differs from the last upload. Otherwise the frame reuses
// the textures as they are.
const BakedLighting* Renderer::Impl::PrepareVolume(const Scene& scene) {
  BakedLighting* found = nullptr;
  LiveSet<BakedLighting>::ForEach([&](BakedLighting* b) {
    if (!found && !b->destroyed() && &b->scene() == &scene && b->isActiveAndEnabled()) found = b;
  });
  if (!found) return nullptr;
  found->EnsureBaked();
  if (!found->baked()) return nullptr;
  const LightVolume& v = found->volume();
  if (found != volumeOf || v.version() != volumeVersion) {
    // Two textures: lamp light and occlusion (RGBA), moon and open sky (RG).
    auto upload = [&](GLuint& tex, GLenum format, GLenum layout, const std::vector<uint8_t>& px) {
      if (!tex) glGenTextures(1, &tex);
      glBindTexture(GL_TEXTURE_3D, tex);
      // Rows are tightly packed, while GL by default expects them to start at multiples of 4
      // bytes. A two-channel row of 5 cells has 10 bytes; GL would step 12 and skew the volume.
      // The default is put back for the other uploads.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage3D(GL_TEXTURE_3D, 0, GLint(format), v.dim(0), v.dim(1), v.dim(2), 0, layout,
                   GL_UNSIGNED_BYTE, px.data());
      glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
      glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(GL_TEXTURE_3D, wrap, GL_CLAMP_TO_EDGE);
    };
    upload(lampAoTex, GL_RGBA8, GL_RGBA, v.lampAo());
    upload(moonSkyTex, GL_RG8, GL_RG, v.moonSky());
    glBindTexture(GL_TEXTURE_3D, 0);
    volumeOf = found;
    volumeVersion = v.version();
    // The remembered answers were measured in the previous volume.
    skyward.clear();
  }
  return found;
}

// Gathers what the passes need to know of the camera. The matrix used for drawing comes from the
// camera itself; the culling planes come from a second projection that ends where nothing more can
// be seen.
FrameView Renderer::Impl::ViewOf(const Camera& cam, const FrameTarget& target,
                                 const QualityLevel& q, const BakedLighting* baked) {
  FrameView v;
  v.cam = &cam;
  const float aspect = float(target.windowW) / float(target.windowH);
  v.view = cam.viewMatrix();
  v.viewProj = cam.projectionMatrix(aspect) * v.view;
  v.camPos = cam.transform().position();
  v.right = cam.transform().right();
  v.up = cam.transform().up();
  v.forward = cam.transform().forward();
  // With baked light, fog and the night air lie outdoors only (the shader reads where).
  v.baked = baked;
  float density = RenderSettings::fog ? std::max(RenderSettings::fogDensity, 0.f) : 0.f;
  if (baked) {
    // The thicker of the two counts, they do not add up: fog 0.01 and haze 0.02 give 0.02. With
    // fog off, density starts at 0 and the haze alone decides.
    density = std::max(density, RenderSettings::outdoorHaze);
    v.camOutdoor = baked->volume().At(v.camPos, Vec3(0.f)).sky;
  }
  v.fogOn = density > 0.f;
  v.fog = Vec4(RenderSettings::fogColor, density);

  float reach = std::min(cam.farClipPlane, q.drawDistance);
  // At this distance the fog law leaves exp(-2.5 * 2.5), about 0.2 percent, of a surface's own
  // colour. A density of 0.01 gives a reach of 250 m.
  if (v.fogOn) reach = std::min(reach, 2.5f / density);
  const float fov = glm::radians(Clamp(cam.fieldOfView, 1.f, 179.f));
  const float nearClip = std::max(cam.nearClipPlane, 1e-4f);
  // The far plane is held beyond the near one, since the projection divides by their difference;
  // dense fog could otherwise pull it to the camera.
  const Mat4 cullProj = glm::perspective(fov, aspect, nearClip, std::max(reach, nearClip + 1e-3f));
  v.planes = ViewVolume::CalculateFrustumPlanes(cullProj * v.view);
  // Measured against the window's height: the detail chosen does not depend on the scale the
  // scene is drawn at.
  v.pxPerRadian = float(target.windowH) * 0.5f / std::tan(fov * 0.5f) * Clamp(q.detail, 0.5f, 2.f);
  return v;
}

// Scores the lights, sorts them, keeps as many as the quality level and kMaxLights allow, moves
// the shadow caster to the front and packs them for the shader. The pointers in the result last
// for the frame.
FrameLights Renderer::Impl::PickLights(const Scene& scene, const FrameView& view, int maxLights) {
  // The brightest where the player looks (a few metres ahead of the camera), among those
  // whose reach touches the view.
  struct Cand {
    float score;
    const Light* light;
  };
  std::vector<Cand> cands;
  const Vec3 probe = view.camPos + view.forward * 3.f;
  LiveSet<Light>::ForEach([&](Light* l) {
    if (l->destroyed() || &l->scene() != &scene || !l->isActiveAndEnabled() || l->intensity <= 0.f)
      return;
    if (l->baked && view.baked) return;  // drawn from the baked light
    if (l->type == LightType::Directional) {
      // A directional light has no position, so its plain intensity competes with the faded scores
      // of the local lights.
      cands.push_back({l->intensity, l});
      return;
    }
    const Vec3 p = l->transform().position();
    // A light whose reach lies outside the view has no effect on what is drawn and should not take
    // a slot.
    if (l->range <= 0.f ||
        !ViewVolume::TestPlanesAABB(view.planes, Bounds(p, Vec3(l->range * 2.f))))
      return;
    // Point-light falloff toward the probe, ignoring spot cones (a flashlight points there).
    const float d = std::min(glm::length(p - probe), glm::length(p - view.camPos));
    // With range 10 and distance 5, k is 0.75 and intensity 2 scores 2 * 0.5625 = 1.125. Beyond
    // the range k is 0, and the floor of 0.02 still ranks such lights by intensity, because they
    // may light something in view.
    const float k = std::max(0.f, 1.f - (d * d) / (l->range * l->range));
    cands.push_back({l->intensity * std::max(k * k, 0.02f), l});
  });
  std::sort(cands.begin(), cands.end(),
            [](const Cand& a, const Cand& b) { return a.score > b.score; });
  FrameLights out;
  out.count = std::min<int>({int(cands.size()), maxLights, kMaxLights});
  // The brightest chosen spot that casts shadows goes first among the local lights: the
  // shader shadows the first one.
  for (int i = 0; i < out.count; ++i) {
    const Light* l = cands[size_t(i)].light;
    if (l->type == LightType::Spot && l->shadows) {
      out.shadowLight = l;
      // Moves entry i to the front and keeps the order of the others: A, B, S, C becomes S, A, B,
      // C. Since i is below count, the same set of lights stays chosen.
      std::rotate(cands.begin(), cands.begin() + i, cands.begin() + i + 1);
      break;
    }
  }
  auto put = [](float* dst, int i, Vec3 v, float w) {
    dst[i * 4] = v.x;
    dst[i * 4 + 1] = v.y;
    dst[i * 4 + 2] = v.z;
    dst[i * 4 + 3] = w;
  };
  for (int i = 0; i < out.count; ++i) {
    const Light& l = *cands[size_t(i)].light;
    const Vec3 f = l.transform().forward();
    const Vec3 c = l.color * l.intensity;
    // Directional lights go to their own arrays, so one sorted ahead of the rest does not shift
    // the local lights' indices.
    if (l.type == LightType::Directional) {
      put(out.dirDir, out.nDir, f, 0.f);
      put(out.dirCol, out.nDir, c, 0.f);
      ++out.nDir;
      continue;
    }
    // A point light is a spot whose cone takes in every direction.
    float cosOuter = -2.f, soft = 1.f;
    if (l.type == LightType::Spot) {
      const float half = glm::radians(Clamp(l.spotAngle, 1.f, 179.f) * 0.5f);
      cosOuter = std::cos(half);
      // One over the difference in cosine between the cone's edge and three quarters of the way
      // out to it. For a 60 degree spot: 0.924 - 0.866 = 0.058, so about 17. The floor keeps very
      // narrow cones from dividing by almost nothing.
      soft = 1.f / std::max(std::cos(half * 0.75f) - cosOuter, 1e-4f);
    }
    // Stored inverted so that the falloff can multiply instead of divide for each pixel.
    const float invR2 = l.range > 0.f ? 1.f / (l.range * l.range) : 1e9f;
    put(out.locPos, out.nLocal, l.transform().position(), invR2);
    put(out.locCol, out.nLocal, c, soft);
    put(out.locDir, out.nLocal, f, cosOuter);
    ++out.nLocal;
  }
  return out;
}

namespace {
// skyless: the baked light's moon and open sky reach none of it.
Instance InstanceOf(MeshRenderer& r, bool skyless) {
  // Besides packing the instance, this writes the texture anchor into the renderer on its first
  // draw, which is why r is not const.
  const Mat4 mw = r.transform().localToWorld();
  // Taken once and kept when the object moves later. Clear anchored to have it measured again.
  if (!r.anchored) {
    // The object's position in metres along its own axes.
    for (int a = 0; a < 3; ++a) r.textureAnchor[a] = glm::dot(Vec3(mw[3]), Normalized(Vec3(mw[a])));
    r.anchored = true;
  }
  // The inverse transpose keeps normals at right angles to their surface when the axes are scaled
  // differently: scaled by 2 along x, a normal along (1, 1, 0) turns to (0.5, 1, 0). Its length is
  // not kept.
  const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(mw)));
  Instance inst;
  // glm indexes the column first, hence the swapped order on the right.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) inst.row[row][col] = mw[col][row];
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 3; ++row) inst.n[col][row] = nm[col][row];
  inst.color[0] = r.color.x;
  inst.color[1] = r.color.y;
  inst.color[2] = r.color.z;
  // The fourth float of the colour carries emission, not opacity; opacity is set for a whole pass
  // through uAlpha.
  inst.color[3] = std::max(r.emission, 0.f);
  inst.surface[0] = Clamp01(r.specular);
  // Two facts share one float: the texture layer, plus 64 when no sky light reaches the object.
  // Layer 3 without sky is 67. The number of materials must stay at 64 or below for this to be
  // told apart.
  inst.surface[1] =
      float(std::clamp(int(r.material), 0, kSurfaceMaterialCount - 1) + (skyless ? 64 : 0));
  for (int a = 0; a < 3; ++a) inst.anchor[a] = r.textureAnchor[a];
  // A few steps of a 24-bit depth buffer per rank: enough to beat rounding between two
  // faces in one plane, too little to move anything visibly (a few millimetres at 10 m).
  inst.nearer = float(r.depthRank()) * 4e-7f;
  return inst;
}
}  // namespace

// Answers from the cache unless the object is new or has moved, because searching the volume under
// a box costs more than a lookup. view.baked must not be null.
bool Renderer::Impl::SeesSky(const MeshRenderer& r, const Bounds& b, const FrameView& view) {
  auto it = skyward.find(&r);
  // Measured from the centre at the last check, not the last frame, so slow movement adds up and
  // triggers a new check once it passes 5 cm.
  if (it == skyward.end() || glm::length(it->second.centre - b.center) > 0.05f)
    it =
        skyward.insert_or_assign(&r, Skyward{b.center, view.baked->volume().MostMoonOrSky(b) > 0.f})
            .first;
  return it->second.sees;
}

// Sorts the visible renderers into buckets of one mesh and one level of detail, then writes the
// buckets one after another into instanceData, so that a bucket becomes a single instanced draw
// call.
void Renderer::Impl::CollectRenderers(const Scene& scene, const FrameView& view, Stats& stats) {
  skyless.clear();
  for (auto& b : buckets) b.clear();
  for (auto& b : glassBuckets) b.clear();
  LiveSet<MeshRenderer>::ForEach([&](MeshRenderer* r) {
    if (r->destroyed() || &r->scene() != &scene || !r->isActiveAndEnabled()) return;
    const Bounds b = r->bounds();
    if (!ViewVolume::TestPlanesAABB(view.planes, b)) {
      ++stats.renderersCulled;
      return;
    }
    const Vec3 d = b.center - view.camPos;
    const float dist2 = glm::dot(d, d);
    // Drawn in order of the nearest point of their box: a long wall beside the camera goes
    // before the things it hides, however far its middle is.
    const Vec3 near = glm::clamp(view.camPos, b.min(), b.max()) - view.camPos;
    // Squared distance, 0 when the camera is inside the box.
    const float order = glm::dot(near, near);
    // Level of detail from the size on screen: the vertex work of a software rasteriser
    // runs on one thread, so small round things must not cost full tessellation.
    const float radius = glm::length(b.extents());
    // The radius on screen in pixels, from the distance to the middle; the floor avoids dividing
    // by zero when the camera sits exactly there.
    const float px = radius * view.pxPerRadian / std::max(std::sqrt(dist2), 1e-3f);
    const bool round = r->mesh != PrimitiveType::Box && r->mesh != PrimitiveType::Plane;
    // At 624 pixels per radian a round thing of radius 0.5 covers 62 pixels at 5 m and gets the
    // middle level; from 3 m it reaches 90 and gets the full mesh, and past about 10 m the
    // coarsest. Boxes and planes stay at level 0.
    const int lod = !round || px >= 90.f ? 0 : px >= 30.f ? 1 : 2;
    auto& to = r->material == SurfaceMaterial::Glass ? glassBuckets : buckets;
    to[size_t(r->meshIndex() * kMeshLods + lod)].push_back({order, r});
    if (view.baked && !SeesSky(*r, b, view)) skyless.insert(r);
  });
  // Sorted front to back so depth rejects early.
  instanceData.clear();
  for (int k = 0; k < kBuckets; ++k) {
    auto& b = buckets[size_t(k)];
    std::sort(b.begin(), b.end(), [](auto& x, auto& y) { return x.first < y.first; });
    // The start is noted before the bucket is appended, so it equals the index of its first
    // instance.
    ranges[size_t(k)] = {instanceData.size(), b.size()};
    for (auto& [dist, r] : b) instanceData.push_back(InstanceOf(*r, skyless.count(r) > 0));
    stats.renderersDrawn += int(b.size());
  }
  for (int k = 0; k < kBuckets; ++k) {
    auto& b = glassBuckets[size_t(k)];
    // Farthest first, the reverse of the opaque order: blending needs what lies behind to be there
    // already.
    std::sort(b.begin(), b.end(), [](auto& x, auto& y) { return x.first > y.first; });
    glassRanges[size_t(k)] = {instanceData.size(), b.size()};
    for (auto& [dist, r] : b) instanceData.push_back(InstanceOf(*r, skyless.count(r) > 0));
    stats.renderersDrawn += int(b.size());
  }
  // CollectCasters runs in frames with a shadow and not in others; old ranges would point into an
  // array that has been refilled.
  for (auto& r : casterRanges) r = {0, 0};
}

// Culls against the light's cone and not the camera's view, since something behind the camera can
// throw its shadow into the picture. Must follow CollectRenderers, which empties instanceData.
void Renderer::Impl::CollectCasters(const Scene& scene, const Mat4& lightViewProj, Stats& stats) {
  const FrustumPlanes planes = ViewVolume::CalculateFrustumPlanes(lightViewProj);
  for (auto& c : casters) c.clear();
  LiveSet<MeshRenderer>::ForEach([&](MeshRenderer* r) {
    // Glass is left out: the map stores depth alone, so a pane would cast the shadow of a solid
    // wall.
    if (r->destroyed() || !r->castShadows || r->material == SurfaceMaterial::Glass ||
        &r->scene() != &scene || !r->isActiveAndEnabled())
      return;
    if (ViewVolume::TestPlanesAABB(planes, r->bounds()))
      casters[size_t(r->meshIndex())].push_back(r);
  });
  for (int k = 0; k < kPrimitiveCount; ++k) {
    casterRanges[size_t(k)] = {instanceData.size(), casters[size_t(k)].size()};
    for (const MeshRenderer* r : casters[size_t(k)]) {
      // The shadow pass needs the world matrix and nothing more, so the other fields are left
      // unset. These ranges must not be drawn with the lit program.
      Instance inst;
      const Mat4 mw = r->transform().localToWorld();
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) inst.row[row][col] = mw[col][row];
      instanceData.push_back(inst);
    }
    stats.shadowCasters += int(casters[size_t(k)].size());
  }
}

// One upload serves the shadow, opaque and glass passes. An empty scene leaves the buffer alone;
// the draws then find zero counts and skip it.
void Renderer::Impl::UploadInstances() {
  if (!instanceData.empty())
    instances.Upload(instanceData.data(), instanceData.size() * sizeof(Instance));
}

// Draws the casters' depth as the light sees them. It leaves the shadow framebuffer and viewport
// bound; DrawFrame switches back.
void Renderer::Impl::ShadowPass(const FrameShadow& shadow, Stats& stats) {
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
  glViewport(0, 0, shadow.mapSize, shadow.mapSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  // this-> is needed because the parameter hides the program of the same name.
  glUseProgram(this->shadow.id);
  glUniformMatrix4fv(shadowViewProj, 1, GL_FALSE, glm::value_ptr(shadow.viewProj));
  // Back faces into the map: every closed mesh then shadows its far side, and its lit faces
  // never compare against themselves (no acne); the slope offset covers what is left.
  glCullFace(GL_FRONT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the light, by 1.5 times the slope of the surface plus two
  // smallest depth steps.
  glPolygonOffset(1.5f, 2.f);
  for (int k = 0; k < kPrimitiveCount; ++k) {
    auto [first, count] = casterRanges[size_t(k)];
    if (!count) continue;
    // Round meshes at their middle level of detail: a shadow's outline needs no more.
    const bool round = k != int(PrimitiveType::Box) && k != int(PrimitiveType::Plane);
    const MeshBuffers& mb = meshes[size_t(k * kMeshLods + (round ? 1 : 0))];
    glBindVertexArray(mb.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instances.id);
    PointInstances(first);
    glDrawElementsInstanced(GL_TRIANGLES, mb.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(count));
    ++stats.drawCalls;
  }
  // Drawn before the states are put back, so that culling and offset hold for the skinned casters
  // too.
  skinned.DrawShadow(shadow.viewProj, stats.drawCalls);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glCullFace(GL_BACK);
}

// Makes the fitting lit program current and sets its textures and uniforms, apart from uAlpha,
// which is the caller's part. Texture units are fixed: 0 shadow map, 1 materials, 2 and 3 the
// baked light.
const LitProgram& Renderer::Impl::UseLit(const FrameView& view, const FrameLights& lights,
                                         const FrameShadow& shadow, bool specular, bool skin) {
  const bool volume = view.baked != nullptr;
  const LitProgram* prog =
      Lit(lights.nDir, lights.nLocal, view.fogOn, specular, shadow.filter, nullptr, skin, volume);
  // If the wanted variant does not build, the scene is still drawn, with ambient light and no
  // lamps, fog or shadow. For ordinary meshes this variant was already built by Init.
  if (!prog) prog = Lit(0, 0, false, false, 0, nullptr, skin);
  glUseProgram(prog->id);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D_ARRAY, surfaceTex);
  glUniform1i(prog->surface, 1);
  if (shadow.filter) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowTex);
    glUniform1i(prog->shadowMap, 0);
    glUniformMatrix4fv(prog->shadowVP, 1, GL_FALSE, glm::value_ptr(shadow.viewProj));
    // The width of one texel in texture coordinates, the step between neighbouring samples when
    // the shadow's edge is filtered.
    glUniform1f(prog->shadowTexel, 1.f / float(shadow.mapSize));
  }
  glUniformMatrix4fv(prog->viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProj));
  glUniform3fv(prog->camPos, 1, glm::value_ptr(view.camPos));
  glUniform3fv(prog->ambient, 1, glm::value_ptr(RenderSettings::ambientLight));
  glUniform4fv(prog->dirDir, kMaxLights, lights.dirDir);
  glUniform4fv(prog->dirColor, kMaxLights, lights.dirCol);
  glUniform4fv(prog->locPos, kMaxLights, lights.locPos);
  glUniform4fv(prog->locColor, kMaxLights, lights.locCol);
  glUniform4fv(prog->locDir, kMaxLights, lights.locDir);
  glUniform4fv(prog->fog, 1, glm::value_ptr(view.fog));
  if (volume) {
    const LightVolume& v = view.baked->volume();
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_3D, lampAoTex);
    glUniform1i(prog->lampAo, 2);
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_3D, moonSkyTex);
    glUniform1i(prog->moonSky, 3);
    // Makes unit 0 active again, so that later texture binds do not replace the volume's.
    glActiveTexture(GL_TEXTURE0);
    // The volume's size in metres. Its inverse turns an offset from the origin into 0 to 1 texture
    // coordinates: 40 cells of 0.5 m are 20 m, the scale is 0.05, and a point 5 m in reads at
    // 0.25.
    const Vec3 extent = Vec3(float(v.dim(0)), float(v.dim(1)), float(v.dim(2))) * v.cellSize();
    glUniform4f(prog->volOrigin, v.origin().x, v.origin().y, v.origin().z, v.cellSize());
    glUniform4f(prog->volScale, 1.f / extent.x, 1.f / extent.y, 1.f / extent.z, view.camOutdoor);
  }
  return *prog;
}

// Issues one instanced draw for each bucket that has something in it. Needs the program set by
// UseLit and the instances uploaded.
void Renderer::Impl::DrawBatches(const std::array<std::pair<size_t, size_t>, kBuckets>& batches,
                                 Stats& stats) {
  for (int k = 0; k < kBuckets; ++k) {
    auto [first, count] = batches[size_t(k)];
    if (!count) continue;
    const MeshBuffers& mb = meshes[size_t(k)];
    glBindVertexArray(mb.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instances.id);
    // Repeated for each batch because the offsets are stored in the mesh's vertex array, where the
    // last pass or frame left its own.
    PointInstances(first);
    glDrawElementsInstanced(GL_TRIANGLES, mb.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(count));
    stats.triangles += mb.indexCount / 3 * int(count);
    ++stats.drawCalls;
  }
}

void Renderer::Impl::OpaquePass(const FrameView& view, const FrameLights& lights,
                                const FrameShadow& shadow, bool specular, Stats& stats) {
  const LitProgram& prog = UseLit(view, lights, shadow, specular);
  glUniform1f(prog.alpha, 1.f);
  DrawBatches(ranges, stats);
  // Skinned meshes need another vertex shader, so UseLit runs again; uniforms belong to a program
  // and do not carry over from the first.
  if (skinned.anyOpaque()) {
    const LitProgram& skin = UseLit(view, lights, shadow, specular, true);
    glUniform1f(skin.alpha, 1.f);
    skinned.DrawOpaque(skin.id, stats.drawCalls, stats.triangles);
  }
}

void Renderer::Impl::TransparentPass(const FrameView& view, const FrameLights& lights,
                                     const FrameShadow& shadow, bool specular, Stats& stats) {
  bool any = false;
  for (auto& r : glassRanges) any |= r.second > 0;
  // Returns before blending is touched, so frames without glass skip the program switch as well.
  if (!any && !skinned.anyTranslucent()) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Glass is tested against depth but does not write it; otherwise a near pane would hide glass
  // and particles drawn after it.
  glDepthMask(GL_FALSE);
  if (any) {
    const LitProgram& prog = UseLit(view, lights, shadow, specular);
    glUniform1f(prog.alpha, 0.3f);
    DrawBatches(glassRanges, stats);
  }
  if (skinned.anyTranslucent()) {
    const LitProgram& skin = UseLit(view, lights, shadow, specular, true);
    skinned.DrawTranslucent(skin.id, view.camPos, stats.drawCalls, stats.triangles);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void Renderer::Impl::SkyPass(const FrameView& view, Stats& stats) {
  // Behind everything drawn so far: depth 1 passes only where nothing is.
  const Material& skyMat = RenderSettings::skybox;
  // GetColor answers black for a colour never set, so the check lets a partly filled material keep
  // the default dusk colours.
  auto col3 = [&](const char* name, Vec3 fallback) {
    return skyMat.HasProperty(name) ? Vec3(skyMat.GetColor(name)) : fallback;
  };
  // Lets the shader turn a screen position back into a direction in the world, which is all the
  // sky depends on.
  const Mat4 invVP = glm::inverse(view.viewProj);
  const Vec3 tint = col3("_SkyTint", Vec3(0.05f, 0.07f, 0.16f));
  const Vec3 horizon = col3("_HorizonColor", Vec3(0.35f, 0.25f, 0.3f));
  const Vec3 ground = col3("_GroundColor", Vec3(0.08f, 0.07f, 0.07f));
  const float exposure = skyMat.HasProperty("_Exposure") ? skyMat.GetFloat("_Exposure") : 1.f;
  const float stars = skyMat.HasProperty("_Stars") ? skyMat.GetFloat("_Stars") : 0.5f;
  // The sky has no distance to fog by, so the density is turned into a fixed share: 0.01 gives
  // 0.25, and from 0.04 on the fog colour covers it fully.
  const Vec4 fogAmount(RenderSettings::fogColor, view.fogOn ? Clamp01(view.fog.w * 25.f) : 0.f);
  glUseProgram(sky.id);
  glUniformMatrix4fv(skyInvVP, 1, GL_FALSE, glm::value_ptr(invVP));
  glUniform3fv(skyCamPos, 1, glm::value_ptr(view.camPos));
  // Wrapped first, so 450 degrees becomes 90 and large angles keep their precision. A rotation
  // never set reads as 0, which is already the default.
  glUniform1f(skyRotation, glm::radians(std::fmod(skyMat.GetFloat("_Rotation"), 360.f)));
  glUniform1f(skyExposure, Clamp(exposure, 0.f, 8.f));
  glUniform1f(skyStars, Clamp01(stars));
  glUniform3fv(skyTint, 1, glm::value_ptr(tint));
  glUniform3fv(skyHorizon, 1, glm::value_ptr(horizon));
  glUniform3fv(skyGround, 1, glm::value_ptr(ground));
  glUniform4fv(skyFog, 1, glm::value_ptr(fogAmount));
  glDepthMask(GL_FALSE);
  // The triangle winds counter-clockwise, which counts as a back face here, so culling would
  // remove it.
  glDisable(GL_CULL_FACE);
  glBindVertexArray(skyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  ++stats.drawCalls;
}

// Particles of every active system in the scene go into one list and one draw call, so that smoke
// and sparks of different systems overlap in the right order.
void Renderer::Impl::ParticlePass(const Scene& scene, const FrameView& view, Stats& stats) {
  // Soft camera-facing discs, back to front.
  psorted.clear();
  LiveSet<ParticleSystem>::ForEach([&](ParticleSystem* ps) {
    if (ps->destroyed() || &ps->scene() != &scene || !ps->isActiveAndEnabled()) return;
    for (const Particle& p : ps->particles()) {
      const Vec3 d = p.position - view.camPos;
      psorted.push_back({glm::dot(d, d), ps, &p});
    }
  });
  if (psorted.empty()) return;
  // Farthest first, as blending depends on the order.
  std::sort(psorted.begin(), psorted.end(), [](auto& a, auto& b) { return a.dist > b.dist; });
  pverts.clear();
  pidx.clear();
  for (const auto& sp : psorted) {
    const float half = sp.sys->SizeOf(*sp.p) * 0.5f;
    const float a = sp.sys->AlphaOf(*sp.p);
    // Varies the brightness from particle to particle: seed 0 gives 0.85 of the system's colour,
    // seed 1 gives 1.15.
    const Vec3 c = sp.sys->color * (0.85f + 0.3f * sp.p->seed);
    const auto base = uint32_t(pverts.size());
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (auto& k : corners) {
      // Built along the camera's right and up axes, which turns the quad to face the view whatever
      // way the camera is tilted.
      const Vec3 pos = sp.p->position + (view.right * k[0] + view.up * k[1]) * half;
      pverts.push_back({{pos.x, pos.y, pos.z}, {k[0], k[1]}, {c.x, c.y, c.z, a}});
    }
    // Two triangles over the four corners. The third particle has base 8 and adds 8, 9, 10 and 8,
    // 10, 11.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) pidx.push_back(base + i);
  }
  stats.particles = int(psorted.size());
  glUseProgram(particle.id);
  glUniformMatrix4fv(partViewProj, 1, GL_FALSE, glm::value_ptr(view.viewProj));
  glUniform3fv(partCamPos, 1, glm::value_ptr(view.camPos));
  glUniform4fv(partFog, 1, glm::value_ptr(view.fog));  // density 0 leaves colours as they are
  // Bound before the uploads, since binding an index buffer changes the vertex array that is
  // current.
  glBindVertexArray(particleVao);
  particleVerts.Upload(pverts.data(), pverts.size() * sizeof(ParticleVertex));
  particleIdx.Upload(pidx.data(), pidx.size() * sizeof(uint32_t));
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Discs that wrote depth would cut their square outlines into the ones blended after them.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDrawElements(GL_TRIANGLES, GLsizei(pidx.size()), GL_UNSIGNED_INT, nullptr);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  ++stats.drawCalls;
}

// Expands the lines into vertex pairs and draws them in one call. The list itself is read and not
// emptied here.
void Renderer::Impl::DebugLinePass(const FrameView& view, Stats& stats) {
  const auto& lines = DebugDraw::Lines();
  if (lines.empty()) return;
  lverts.clear();
  for (const DebugLine& l : lines) {
    lverts.push_back({{l.from.x, l.from.y, l.from.z}, {l.color.x, l.color.y, l.color.z}});
    lverts.push_back({{l.to.x, l.to.y, l.to.z}, {l.color.x, l.color.y, l.color.z}});
  }
  glUseProgram(line.id);
  glUniformMatrix4fv(lineViewProj, 1, GL_FALSE, glm::value_ptr(view.viewProj));
  glBindVertexArray(lineVao);
  lineVerts.Upload(lverts.data(), lverts.size() * sizeof(LineVertex));
  glDrawArrays(GL_LINES, 0, GLsizei(lverts.size()));
  stats.debugLines = int(lines.size());
  ++stats.drawCalls;
}

void Renderer::Impl::PostPass(const FrameTarget& target, const FramePost& post, Stats& stats) {
  // The scene is already in the window. The film look needs the picture as a texture, so it
  // depends on the target being off-screen.
  if (!target.offscreen) return;
  GLuint src = fbo;
  if (target.samples > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo);
    // Averages the samples into sceneTex. A multisampled source allows no scaling, which is why
    // both rectangles are the same size; scaling to the window happens in the step after.
    glBlitFramebuffer(0, 0, target.w, target.h, 0, 0, target.w, target.h, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    src = resolveFbo;
    ++stats.drawCalls;
  }
  if (post.on) {
    // Scaled up to the window as it is drawn there, darkened toward the edges, with grain.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, target.windowW, target.windowH);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(postFx.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTex);
    glUniform1i(postScene, 0);
    glUniform4f(postParams, post.vignette, post.grain, post.time, post.aspect);
    glBindVertexArray(skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // Culling stays off: the UI step that follows turns it off as well, and BeginTarget turns it
    // on for the next frame.
    glEnable(GL_DEPTH_TEST);
    ++stats.drawCalls;
    return;
  }
  const bool same = target.w == target.windowW && target.h == target.windowH;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, src);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Without the film look a blit is enough. Nearest copies pixel for pixel at equal size, linear
  // smooths the enlargement.
  glBlitFramebuffer(0, 0, target.w, target.h, 0, 0, target.windowW, target.windowH,
                    GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  ++stats.drawCalls;
}

// Relies on the window's framebuffer being bound, either since BeginTarget or through PostPass.
// Drawn after the film look, so that text gets neither grain nor dark corners and stays sharp at
// reduced resolution.
void Renderer::Impl::UiOverlay(Engine& engine, const FrameTarget& target, Stats& stats) {
  // At the window's full resolution, over everything.
  glViewport(0, 0, target.windowW, target.windowH);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  stats.drawCalls += ui.Draw(engine, target.windowW, target.windowH,
                             float(engine.time().unscaledTime), stats.uiQuads);
  glEnable(GL_DEPTH_TEST);
}

// Copies the window's picture into rgba, top row first. If the read fails, rgba keeps its old
// contents although width and height have been set, so callers must check the result.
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
  // Throws away errors left from earlier calls, so that the check after glReadPixels speaks for
  // this read alone.
  while (glGetError() != GL_NO_ERROR) {
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  if (glGetError() != GL_NO_ERROR) return false;
  // GL's rows run bottom-up; image files run top-down.
  rgba.resize(raw.size());
  const size_t row = size_t(width) * 4;
  // With 720 rows, image row 0 is taken from GL's row 719 and row 719 from GL's row 0.
  for (int y = 0; y < height; ++y)
    std::copy_n(raw.data() + size_t(height - 1 - y) * row, row, rgba.data() + size_t(y) * row);
  // The window's alpha is whatever blending left there; kept as it is, parts of a saved image
  // would be see-through.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return true;
}

// Writes a PNG of four bytes a pixel with rows of w * 4 bytes. False when the pixels could not be
// read or the file could not be written.
bool Renderer::SaveScreenshot(const std::string& path) const {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  if (!ReadPixels(w, h, px)) return false;
  return stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4) != 0;
}

}  // namespace lh
