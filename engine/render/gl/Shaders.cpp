/*
 * Holds the GLSL ES sources of the render passes as vertex and fragment pairs: lit surfaces, sky,
 * particles, shadow depth, the full-screen pass and lines. Attribute locations are fixed in the
 * text, so vertex setup must use the same numbers, and the varyings of a pair must agree in name
 * and type. The lit pair carries no #version line, since its defines are prepended and the version
 * has to precede them; both halves need matching SHADOW and VOLUME settings. The other sources
 * open with #version directly after the raw string's bracket, because GLSL ES 3.00 accepts nothing
 * before it, not even a newline.
 */
#include "engine/render/gl/Shaders.hpp"

namespace lh::gl {

// Directional light (moonlight) is lit per vertex: it is the same all over a flat face and
// smooth over round ones, and it keeps the per-pixel loop to the local lights. With baked
// light (VOLUME) the pixel takes its share of it from the volume (through the windows only).
const char* const kLitVS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iRow0;
layout(location = 3) in vec4 iRow1;
layout(location = 4) in vec4 iRow2;
layout(location = 5) in vec3 iN0;
layout(location = 6) in vec3 iN1;
layout(location = 7) in vec3 iN2;
layout(location = 8) in vec4 iColor;   // rgb, emission
layout(location = 9) in vec2 iSurface;  // highlight strength, material layer (+ 64: sees no
                                        // moon or sky in the baked light)
layout(location = 10) in vec2 aUv;      // mesh units along the surface
layout(location = 11) in vec4 aTangent;
layout(location = 12) in vec4 iAnchor;  // the pattern's origin (metres along the object's axes),
                                        // and how much nearer to draw it (coplanar faces)
uniform mat4 uViewProj;
uniform vec3 uAmbient;
uniform vec4 uDirDir[8];    // xyz direction the light travels
uniform vec4 uDirColor[8];  // rgb colour * intensity
out vec3 vPos;
out vec3 vNormal;
out vec4 vColor;
out float vSpec;
out vec3 vLight;  // ambient and directional light at the vertex
out vec2 vUv;     // metres
out vec4 vTangent;
flat out float vLayer;
#if SHADOW
uniform mat4 uShadowVP;
out vec4 vShadow;
#endif
#if VOLUME
uniform vec4 uVolOrigin;  // xyz the grid's corner (metres), w its cell: read a cell off the face
uniform vec4 uVolScale;   // xyz 1 / the grid's size (metres), w how far outdoors the camera is
out vec3 vVol;    // where the pixel reads the volume
out vec3 vMoon;   // the directional light before the volume's share of it
flat out float vSkyward;  // 1: reads the moon and open sky; 0: none reach it
#endif
void main() {
  vec4 p = vec4(aPos, 1.0);
  vPos = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
  vNormal = mat3(iN0, iN1, iN2) * aNormal;
  vec3 n = normalize(vNormal);
  vLight = uAmbient * (0.8 + 0.2 * n.y);
#if VOLUME
  vMoon = vec3(0.0);
  for (int i = 0; i < N_DIR; ++i) vMoon += uDirColor[i].rgb * max(dot(n, -uDirDir[i].xyz), 0.0);
  vVol = (vPos + n * uVolOrigin.w - uVolOrigin.xyz) * uVolScale.xyz;
  vSkyward = iSurface.y < 64.0 ? 1.0 : 0.0;
#else
  for (int i = 0; i < N_DIR; ++i) vLight += uDirColor[i].rgb * max(dot(n, -uDirDir[i].xyz), 0.0);
#endif
  vColor = iColor;
  vSpec = iSurface.x;
  vLayer = mod(iSurface.y, 64.0);
  // Texture coordinates in metres: the mesh's units stretched by the object's scale along
  // the tangent and bitangent.
  vec3 t = aTangent.xyz, b = cross(aNormal, t) * aTangent.w;
  vec3 tw = vec3(dot(iRow0.xyz, t), dot(iRow1.xyz, t), dot(iRow2.xyz, t));
  vec3 bw = vec3(dot(iRow0.xyz, b), dot(iRow1.xyz, b), dot(iRow2.xyz, b));
  vUv = aUv * vec2(length(tw), length(bw)) + vec2(dot(iAnchor.xyz, t), dot(iAnchor.xyz, b));
  vTangent = vec4(tw, aTangent.w);
#if SHADOW
  // Looked up a little off the surface, so a face does not shadow itself.
  vShadow = uShadowVP * vec4(vPos + n * 0.03, 1.0);
#endif
  gl_Position = uViewProj * vec4(vPos, 1.0);
  gl_Position.z -= iAnchor.w * gl_Position.w;
}
)";

// Compiled once per light count, fog and highlight setting actually used (N_DIR, N_LOCAL,
// FOG, SPECULAR are prepended), so the light loops unroll and the software rasteriser runs no
// dead lanes. The surface's material shades it from one texture array (a layer per
// material): the base colour's brightness, roughness and the bent normal.
const char* const kLitFS = R"(
precision highp float;
in vec3 vPos;
in vec3 vNormal;
in vec4 vColor;
in float vSpec;
in vec3 vLight;
in vec2 vUv;
in vec4 vTangent;
flat in float vLayer;
// Per material layer: base colour brightness (x 1.25), roughness, tangent-space normal x, y.
uniform mediump sampler2DArray uSurface;
uniform float uAlpha;                    // 1 opaque; less for see-through surfaces
uniform vec3 uCamPos;
uniform vec4 uLocPos[8];    // xyz position, w 1 / range^2
uniform vec4 uLocColor[8];  // rgb colour * intensity, w 1 / (cos inner - cos outer)
uniform vec4 uLocDir[8];    // xyz spot direction, w cos of the outer half-angle (-2: all round)
uniform vec4 uFog;          // rgb, density
out vec4 oColor;
#if VOLUME
// Baked light: lamp light (rgb, x 2) and ambient occlusion; the moon's share and open sky
// (fog lies where the pixel or the camera is outdoors).
in vec3 vVol;
in vec3 vMoon;
flat in float vSkyward;
uniform vec4 uVolScale;  // w: how far outdoors the camera is
uniform mediump sampler3D uLampAo;
uniform mediump sampler3D uMoonSky;
#endif
#if SHADOW
// The first local light casts shadows: the share of it reaching this point, filtered (each
// tap is a bilinear comparison of four texels, so even one tap has a soft edge).
in vec4 vShadow;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;  // 1 / map size
float Shadow() {
  if (vShadow.w <= 0.0) return 1.0;
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  float t = uShadowTexel;
#if SHADOW == 1
  return texture(uShadowMap, p);
#else
  float s = texture(uShadowMap, p + vec3(-t, -t, 0.0)) + texture(uShadowMap, p + vec3(t, -t, 0.0)) +
            texture(uShadowMap, p + vec3(-t, t, 0.0)) + texture(uShadowMap, p + vec3(t, t, 0.0));
  return s * 0.25;
#endif
}
#endif
float Specular(vec3 n, vec3 L, vec3 v) {
  float x = max(dot(n, normalize(L + v)), 0.0);
  x *= x; x *= x; x *= x; x *= x; x *= x;  // ^32
  return x;
}
void main() {
  vec3 n = normalize(vNormal);
  vec4 m = texture(uSurface, vec3(vUv, vLayer));
  vec2 bend = m.ba * 2.0 - 1.0;
  vec3 tn = vec3(bend, sqrt(max(1.0 - dot(bend, bend), 0.0)));
  vec3 t = normalize(vTangent.xyz - n * dot(n, vTangent.xyz));
  n = normalize(t * tn.x + cross(n, t) * (vTangent.w * tn.y) + n * tn.z);
  vec3 albedo = vColor.rgb * (m.r * 1.25);
  float gloss = 1.0 - m.g;
  vec3 v = normalize(uCamPos - vPos);
  vec3 diffuse = vec3(0.0);
  vec3 shine = vec3(0.0);
#if SHADOW
  float lit0 = Shadow();
#endif
  for (int i = 0; i < N_LOCAL; ++i) {
    vec3 d = uLocPos[i].xyz - vPos;
    float d2 = max(dot(d, d), 1e-6);
    vec3 L = d * inversesqrt(d2);
    float k = max(1.0 - d2 * uLocPos[i].w, 0.0);
    float att = k * k * clamp((dot(-L, uLocDir[i].xyz) - uLocDir[i].w) * uLocColor[i].w, 0.0, 1.0);
#if SHADOW
    if (i == 0) att *= lit0;
#endif
    float ndl = max(dot(n, L), 0.0);
    diffuse += uLocColor[i].rgb * (ndl * att);
#if SPECULAR
    // Highlights from the brightest light only (the flashlight, when it is on): the others
    // are weak lamps whose highlights nobody sees, and each costs every pixel.
    if (i == 0) shine += uLocColor[i].rgb * (Specular(n, L, v) * att * sign(ndl));
#endif
  }
#if VOLUME
  // Occlusion darkens the ambient light fully and what shines straight in by half.
  vec4 la = texture(uLampAo, vVol);
  // Read only by surfaces the moon or the sky can reach (windows, the yard): indoors the
  // software rasteriser skips the fetch for the whole surface.
  vec2 ms = vec2(0.0);
  if (vSkyward > 0.5) ms = textureLod(uMoonSky, vVol, 0.0).rg;
  float direct = 0.5 + 0.5 * la.a;
  diffuse = vLight * la.a + vMoon * ms.r + (la.rgb * 2.0 + diffuse) * direct;
  shine *= direct;
#else
  diffuse += vLight;
#endif
  vec3 c = albedo * diffuse + shine * (vSpec * gloss * 1.5) + vColor.rgb * vColor.w;
#if FOG
  float f = length(uCamPos - vPos) * uFog.w;
#if VOLUME
  c = mix(c, uFog.rgb, (1.0 - exp(-f * f)) * max(ms.g, uVolScale.w));
#else
  c = mix(uFog.rgb, c, exp(-f * f));
#endif
#endif
  oColor = vec4(c, uAlpha);
}
)";

// The corners arrive in clip space, so no matrix is applied. With z equal to w the depth after
// division is 1, the far plane, so under a depth test the sky can show only where nothing nearer
// was drawn. The test has to accept equal depth: against a buffer cleared to 1, GL_LESS would
// reject every sky pixel. The position is also passed on as vNdc, from which the fragment shader
// rebuilds the view ray.
const char* const kSkyVS = R"(#version 300 es
layout(location = 0) in vec2 aPos;
out vec2 vNdc;
void main() {
  vNdc = aPos;
  gl_Position = vec4(aPos, 1.0, 1.0);
}
)";

// Unprojects the pixel on the far plane and subtracts the camera position, so uInvViewProj must
// include the camera's translation. The direction is then turned about the y axis, carrying stars
// and moon together. The power 0.45 keeps the horizon band thin: at height 0.1 the colour is
// already 35 % of the way to uTint. With uStars at 1 about 1.2 % of the cells hold a star, with 0
// none do. Exposure comes before fog, so it does not scale the fog colour; fog weakens to 0.4 of
// its amount from height 0.6 up.
const char* const kSkyFS = R"(#version 300 es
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
const char* const kParticleVS = R"(#version 300 es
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

// Opacity is full at the centre and falls to nothing at radius 1; at half radius k is 0.75, which
// leaves 0.5625. Squaring k makes the fade end without a visible rim. The clamp has to come before
// the squaring: at a corner (1, 1) k would be -1, and its square would make the corner opaque
// again. The colour is not multiplied by alpha here, so the blend function has to do it.
const char* const kParticleFS = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() {
  float k = clamp(1.0 - dot(vUv, vUv), 0.0, 1.0);
  oColor = vec4(vColor.rgb, vColor.w * k * k);
}
)";

// Depth only, from a light.
const char* const kShadowVS = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec4 iRow0;
layout(location = 3) in vec4 iRow1;
layout(location = 4) in vec4 iRow2;
uniform mat4 uViewProj;
void main() {
  vec4 p = vec4(aPos, 1.0);
  gl_Position = uViewProj * vec4(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p), 1.0);
}
)";

// Writes no colour, because the depth comes from gl_Position without any help from the shader. It
// still has to exist, as an OpenGL ES program does not link without a fragment stage. Its vertex
// partner reads the position and the three matrix rows from the same locations as kLitVS, so
// buffers laid out for the lit pass fit this one too.
const char* const kShadowFS = R"(#version 300 es
precision mediump float;
void main() {}
)";

// One triangle over the screen, reading the scene's pixels.
const char* const kPostVS = R"(#version 300 es
layout(location = 0) in vec2 aPos;
out vec2 vUv;
void main() {
  vUv = aPos * 0.5 + 0.5;
  gl_Position = vec4(aPos, 0.0, 1.0);
}
)";

const char* const kPostFS = R"(#version 300 es
precision highp float;  // the grain's hash needs every bit
in vec2 vUv;
uniform sampler2D uScene;
uniform vec4 uPost;  // vignette, grain, seconds, aspect
out vec4 oColor;
float Hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}
void main() {
  vec3 c = texture(uScene, vUv).rgb;
  vec2 q = (vUv - 0.5) * vec2(uPost.w, 1.0);
  c *= clamp(1.0 - uPost.x * dot(q, q) * 1.8, 0.0, 1.0);
  float g = Hash(gl_FragCoord.xy + floor(fract(uPost.z * 24.0 / 1000.0) * 1000.0) * 17.0) - 0.5;
  c += g * uPost.y;
  oColor = vec4(c, 1.0);
}
)";

// Takes positions already in world space, since only the view-projection is applied. The colour
// belongs to the vertex, so a line whose ends differ blends from one to the other.
const char* const kLineVS = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aColor;
uniform mat4 uViewProj;
out vec3 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Applies no light or fog, so a line keeps its colour at any distance. Alpha is fixed at 1 because
// the vertices carry only rgb.
const char* const kLineFS = R"(#version 300 es
precision mediump float;
in vec3 vColor;
out vec4 oColor;
void main() { oColor = vec4(vColor, 1.0); }
)";

}  // namespace lh::gl
