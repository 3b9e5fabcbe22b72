#pragma once
// GLSL ES 3.00 sources of the scene passes. Internal to engine/render.
namespace lh::gl {

// The lit surfaces; compiled per light mix with N_DIR, N_LOCAL, FOG, SPECULAR and SHADOW
// (0 none, 1 or 2: the filter of the first local light's shadow) prepended after a #version
// line.
extern const char* const kLitVS;
extern const char* const kLitFS;
extern const char* const kSkyVS;
extern const char* const kSkyFS;
extern const char* const kParticleVS;
extern const char* const kParticleFS;
extern const char* const kShadowVS;
extern const char* const kShadowFS;
extern const char* const kPostVS;
extern const char* const kPostFS;
extern const char* const kLineVS;
extern const char* const kLineFS;

}  // namespace lh::gl
