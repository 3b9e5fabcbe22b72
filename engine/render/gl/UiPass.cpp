/*
 * Turns the UI's draw list into one stream of triangles and blends it over the bound framebuffer.
 * Draw walks the EventSystem's items in order; images go to Quad and texts to DrawText, and both
 * append six vertices per quad to the shared verts. The stream is uploaded once, then drawn in
 * runs that share a program, chosen by the mode number stored in each vertex. Coordinates are
 * pixels with y pointing up. Init must succeed before Draw; without a usable font, images are
 * still drawn.
 */
#include "engine/render/gl/UiPass.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/FontFile.hpp"
#include "engine/render/gl/Gl.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace lh::gl {

namespace {

constexpr int kAtlasSize = FontAtlas::kSize;
constexpr float kBakePx = FontAtlas::kPixelHeight;

// Maps pixels to clip space: on a 1280 x 720 screen, (640, 720) becomes (0, 1), the middle of the
// top edge. aLocal interpolates to the pixel's offset from the quad's centre, so the fragment
// shaders measure distances in pixels.
const char* kUiVS = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;  // half size x, y, corner radius, mode
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Three programs (shapes, glyphs, procedural sprites) rather than one with a branch per
// kind: a software rasteriser would run every branch for every pixel.
const char* kUiShapeFS = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
out vec4 oColor;
void main() {
  vec2 q = abs(vLocal) - vShape.xy + vShape.z;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
  oColor = vec4(vColor.rgb, vColor.w * clamp(0.5 - d, 0.0, 1.0));
}
)";

// The atlas has one channel, glyph coverage in red, which scales the text colour's alpha.
const char* kUiGlyphFS = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
uniform sampler2D uAtlas;
out vec4 oColor;
void main() { oColor = vec4(vColor.rgb, vColor.w * texture(uAtlas, vUv).r); }
)";

// The mode literals must match the Mode enum. Mode 2 is grey noise in 2 x 2 pixel cells, reseeded
// 24 times per unit of uTime. Mode 3 is clear in the middle, about 0.81 opaque at the middle of an
// edge and full at the corners. Mode 4 keeps a band 2t wide inside the rim: a half size of 50
// gives t = 7 and a 14 pixel band. The last branch keeps two crossing bars, 16 pixels thick at
// that size.
const char* kUiSpriteFS = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
uniform float uTime;
out vec4 oColor;
float hash(vec2 p) {
  p = fract(p * vec2(123.34, 456.21));
  p += dot(p, p + 45.32);
  return fract(p.x * p.y);
}
void main() {
  int mode = int(vShape.w + 0.5);
  vec2 half_ = vShape.xy;
  float r = vShape.z;
  vec2 q = abs(vLocal) - half_ + r;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
  float a = clamp(0.5 - d, 0.0, 1.0);
  vec3 c = vColor.rgb;
  if (mode == 2) {
    float n = hash(floor(gl_FragCoord.xy * 0.5) + floor(uTime * 24.0) * vec2(17.0, 31.0));
    c *= vec3(n);
  } else if (mode == 3) {
    float e = length(vLocal / max(half_, vec2(1.0)));
    a *= smoothstep(0.35, 1.25, e);
  } else if (mode == 4) {
    float t = max(1.5, min(half_.x, half_.y) * 0.14);
    a = clamp(0.5 - (abs(d + t) - t), 0.0, 1.0);
  } else {
    float t = max(1.0, min(half_.x, half_.y) * 0.16);
    vec2 l = abs(vLocal);
    a *= clamp(t + 0.5 - min(l.x, l.y), 0.0, 1.0);
  }
  oColor = vec4(c, vColor.w * a);
}
)";

// Fourteen tightly packed floats, 56 bytes. Init describes this layout to GL through offsetof, so
// a new field also needs an attribute there and in kUiVS.
struct UiVertex {
  float pos[2];
  float uv[2];
  float color[4];
  float local[2];
  float shape[4];
};

// Travels to the shader as a float in shape[3]. ProgramOf sends values other than 0 and 1 to the
// sprite program, whose last branch draws a cross, so a new mode needs a branch of its own.
enum Mode { kSolid = 0, kGlyph = 1, kStatic = 2, kVignette = 3, kRing = 4, kCross = 5 };

// Next code point of UTF-8 text; malformed bytes read as '?'.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
  // Needs i below s.size(); the caller's loop checks that.
  const auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  // The lead byte tells how many continuation bytes follow; a stray continuation byte, 0x80 to
  // 0xBF, gives -1.
  int extra = (b >= 0xF0) ? 3 : (b >= 0xE0) ? 2 : (b >= 0xC0) ? 1 : -1;
  if (extra < 0) return '?';
  // Keeps the lead byte's payload bits. For C3 A9 the mask is 0x1F, leaving 3, and the loop makes
  // (3 << 6) | 0x29 = 0xE9.
  uint32_t cp = b & (0x3Fu >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so the next call starts on it: E2 41 reads as '?' and
    // then 'A'.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return '?';
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

}  // namespace

// Which program draws a quad of a mode.
int ProgramOf(int mode) { return mode == kSolid ? 0 : mode == kGlyph ? 1 : 2; }

struct UiPass::Impl {
  GLuint programs[3] = {0, 0, 0};  // shapes, glyphs, sprites
  GLint uScreen[3] = {-1, -1, -1}, uAtlas = -1, uTime = -1;
  GLuint vao = 0, atlas = 0;
  StreamBuffer vbo;
  std::vector<UiVertex> verts;
  // False also when atlas holds the 1x1 texture, so DrawText must test this and not the texture
  // name.
  bool haveFont = false;
  FontAtlas font;  // pixels dropped once uploaded

  bool LoadFont();
  void Quad(const Rect& r, Vec4 color, float radius, Mode mode);
  void DrawText(const Text& t, const Rect& r, float scale);
};

// Reads, bakes and uploads the font. BakeFont runs only if the file was read, and why holds the
// reason of whichever step failed. A failure is logged and does not make Init fail.
bool UiPass::Impl::LoadFont() {
  const std::string path = UiFontPath();
  std::vector<unsigned char> ttf;
  std::string why;
  if (!ReadFontFile(path, ttf, why) || !BakeFont(ttf, font, why)) {
    Log::Write("ui font " + path + ": " + why + "; texts are not drawn");
    return false;
  }
  glGenTextures(1, &atlas);
  glBindTexture(GL_TEXTURE_2D, atlas);
  // Rows are packed bytes; the default alignment of 4 would misread any row whose length is not a
  // multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
               font.pixels.data());
  // GL has its own copy by now. The glyph metrics in font stay, as DrawText lays out with them.
  font.pixels = {};
  // The default minifying filter wants mipmaps, and without them the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

// Appends a rectangle as two triangles. The shader cuts the corners from half size and radius:
// with half 50 x 20 and radius 8, the edge point (50, 0) has distance 0 and alpha 0.5, and one
// pixel further out alpha is 0.
void UiPass::Impl::Quad(const Rect& r, Vec4 color, float radius, Mode mode) {
  const Vec2 c = r.center(), half = r.size() * 0.5f;
  // Empty or fully transparent quads add no vertices, so they do not count in quads either.
  if (half.x <= 0.f || half.y <= 0.f || color.w <= 0.f) return;
  const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  UiVertex v[4];
  for (int k = 0; k < 4; ++k) {
    const float x = corners[k][0] ? r.max.x : r.min.x, y = corners[k][1] ? r.max.y : r.min.y;
    v[k] = {{x, y},
            {0.f, 0.f},
            {color.x, color.y, color.z, color.w},
            {x - c.x, y - c.y},
            {half.x, half.y, radius, float(mode)}};
  }
  for (int k : {0, 1, 2, 0, 2, 3}) verts.push_back(v[k]);
}

// Works in two steps: breaks the text into lines with their widths, then places the lines by
// alignment and emits a quad per glyph. scale turns the font size into screen pixels.
void UiPass::Impl::DrawText(const Text& t, const Rect& r, float scale) {
  if (!haveFont || t.text.empty()) return;
  const float px = std::max(t.fontSize, 0.f) * scale;
  if (px < 1.f) return;
  // Baked metrics are in atlas pixels; s brings them to the wanted size.
  const float s = px / kBakePx;
  const Vec4 color = t.drawColor();
  if (color.w <= 0.f) return;

  // Lay out lines of code points, wrapping at spaces when the width runs out.
  std::vector<std::vector<uint32_t>> lines(1);
  // Index-aligned with lines; the two grow together.
  std::vector<float> widths(1, 0.f);
  auto advance = [&](uint32_t cp) { return font.Glyph(cp)->xadvance * s; };
  size_t i = 0;
  std::vector<uint32_t> word;
  float wordW = 0.f;
  // Moves the pending word onto the current line, or onto a new one if it does not fit: in a width
  // of 100, a line at 60 and a word of 45 make 105, so it wraps. A word too wide for an empty line
  // stays whole and overflows, because a break needs something on the line already.
  auto flushWord = [&] {
    if (word.empty()) return;
    if (t.wrap && widths.back() > 0.f && widths.back() + wordW > r.width()) {
      // Drop the trailing space of the line being closed.
      if (!lines.back().empty() && lines.back().back() == ' ') {
        // A space left in the width would shift centred and right-aligned lines to the left.
        widths.back() -= advance(' ');
        lines.back().pop_back();
      }
      lines.emplace_back();
      widths.push_back(0.f);
    }
    lines.back().insert(lines.back().end(), word.begin(), word.end());
    widths.back() += wordW;
    word.clear();
    wordW = 0.f;
  };
  while (i < t.text.size()) {
    const uint32_t cp = NextCodepoint(t.text, i);
    if (cp == '\n') {
      // The word before the break belongs to the line being closed, so it is flushed first. Two
      // breaks in a row leave an empty line that still takes its height.
      flushWord();
      lines.emplace_back();
      widths.push_back(0.f);
    } else if (cp == ' ') {
      flushWord();
      lines.back().push_back(' ');
      widths.back() += advance(' ');
    } else if (cp >= 32) {
      // Control characters below 32, such as tab and carriage return, match no branch and are
      // dropped.
      word.push_back(cp);
      wordW += advance(cp);
    }
  }
  // The last word has no space or newline after it to flush it.
  flushWord();

  const float lineH = px;
  const float block = lineH * float(lines.size());
  float top;
  // Finds the upper edge of the block, y pointing up. Two lines of 20 in a rectangle from 0 to 100
  // start at 100 for upper, 70 for middle and 40 for lower alignment.
  switch (t.alignment) {
    case TextAlign::UpperLeft:
    case TextAlign::UpperCenter:
    case TextAlign::UpperRight:
      top = r.max.y;
      break;
    case TextAlign::LowerLeft:
    case TextAlign::LowerCenter:
    case TextAlign::LowerRight:
      top = r.min.y + block;
      break;
    default:
      top = r.center().y + block * 0.5f;
  }
  // Relies on the enumerators running left, centre, right within each row, starting at 0.
  const int h = int(t.alignment) % 3;  // 0 left, 1 centre, 2 right
  for (size_t li = 0; li < lines.size(); ++li) {
    // Whole-pixel baselines and line starts keep glyphs from blurring; within a line the pen then
    // advances by fractions.
    const float baseline = std::round(top - px * font.ascent - lineH * float(li));
    float pen = h == 0 ? r.min.x : h == 1 ? r.center().x - widths[li] * 0.5f : r.max.x - widths[li];
    pen = std::round(pen);
    for (uint32_t cp : lines[li]) {
      const BakedGlyph* g = font.Glyph(cp);
      if (cp != ' ') {
        const float x0 = pen + g->xoff * s, x1 = pen + g->xoff2 * s;
        // Baked offsets point down from the baseline, so they are subtracted. With baseline 100, s
        // 0.5, yoff -20 and yoff2 2, the glyph spans 99 to 110. The v coordinates below are
        // swapped for the same reason.
        const float y0 = baseline - g->yoff2 * s, y1 = baseline - g->yoff * s;
        const float u0 = float(g->x0) / kAtlasSize, u1 = float(g->x1) / kAtlasSize;
        const float v0 = float(g->y1) / kAtlasSize, v1 = float(g->y0) / kAtlasSize;
        const UiVertex q[4] = {
            {{x0, y0},
             {u0, v0},
             {color.x, color.y, color.z, color.w},
             {0, 0},
             {0, 0, 0, float(kGlyph)}},
            {{x1, y0},
             {u1, v0},
             {color.x, color.y, color.z, color.w},
             {0, 0},
             {0, 0, 0, float(kGlyph)}},
            {{x1, y1},
             {u1, v1},
             {color.x, color.y, color.z, color.w},
             {0, 0},
             {0, 0, 0, float(kGlyph)}},
            {{x0, y1},
             {u0, v1},
             {color.x, color.y, color.z, color.w},
             {0, 0},
             {0, 0, 0, float(kGlyph)}},
        };
        for (int k : {0, 1, 2, 0, 2, 3}) verts.push_back(q[k]);
      }
      // Spaces emit no quad but still move the pen.
      pen += g->xadvance * s;
    }
  }
}

UiPass::UiPass() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, as unique_ptr needs. Programs, vertex array and atlas are
// plain GL names that only Shutdown deletes.
UiPass::~UiPass() = default;

// Stops at the first program that fails to build; those already built are kept until Shutdown.
bool UiPass::Init(std::string& error) {
  Impl& m = *impl_;
  const char* fs[3] = {kUiShapeFS, kUiGlyphFS, kUiSpriteFS};
  const char* names[3] = {"ui shapes", "ui glyphs", "ui sprites"};
  for (int i = 0; i < 3; ++i) {
    m.programs[i] = BuildProgram(names[i], kUiVS, fs[i], error);
    if (!m.programs[i]) return false;
    m.uScreen[i] = glGetUniformLocation(m.programs[i], "uScreen");
  }
  m.uAtlas = glGetUniformLocation(m.programs[1], "uAtlas");
  m.uTime = glGetUniformLocation(m.programs[2], "uTime");
  m.vbo.Create(GL_ARRAY_BUFFER);
  glGenVertexArrays(1, &m.vao);
  glBindVertexArray(m.vao);
  m.vbo.Upload(nullptr, 4096);
  // Each glVertexAttribPointer call records the buffer bound at that moment, so the stream buffer
  // has to be bound to GL_ARRAY_BUFFER by now.
  const GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, local)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, shape)));
  glBindVertexArray(0);
  m.haveFont = m.LoadFont();
  if (!m.haveFont) {
    // A 1x1 texture keeps the sampler valid; texts are skipped.
    const unsigned char zero = 0;
    glGenTextures(1, &m.atlas);
    glBindTexture(GL_TEXTURE_2D, m.atlas);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &zero);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return true;
}

// With the program names zeroed, a later Draw returns 0 before it touches GL.
void UiPass::Shutdown() {
  Impl& m = *impl_;
  for (GLuint& p : m.programs) {
    if (p) glDeleteProgram(p);
    p = 0;
  }
  if (m.vao) glDeleteVertexArrays(1, &m.vao);
  if (m.atlas) glDeleteTextures(1, &m.atlas);
  m.vbo.Destroy();
  m.vao = m.atlas = 0;
  m.haveFont = false;
}

// Returns the number of draw calls and sets quads, in which each visible glyph counts as one. The
// list's order is the painting order: later items cover earlier ones.
int UiPass::Draw(Engine& engine, int width, int height, float time, int& quads) {
  Impl& m = *impl_;
  quads = 0;
  EventSystem* es = engine.findService<EventSystem>();
  if (!es || !m.programs[0]) return 0;
  m.verts.clear();
  for (const EventSystem::DrawItem& item : es->DrawList()) {
    const Graphic* g = item.graphic;
    const float scale = item.canvas ? item.canvas->ScaleFactor() : 1.f;
    if (const auto* img = dynamic_cast<const Image*>(g)) {
      Rect r = item.screen;
      // Filling moves the right edge: 200 pixels at 0.25 leave 50. It comes before half is taken,
      // so the corner radius follows the shortened bar.
      if (img->filled) r.max.x = r.min.x + r.width() * img->fillAmount();
      const float half = std::min(r.width(), r.height()) * 0.5f;
      float radius = 0.f;
      Mode mode = kSolid;
      if (img->shape == ImageShape::Circle)
        radius = half;
      else if (img->shape == ImageShape::Rounded)
        radius = std::min(img->cornerRadius * scale, half);
      // A known sprite name replaces the solid fill. Static and vignette keep the shape's radius,
      // ring and cross set their own, and other names draw the plain shape.
      if (img->sprite == "static")
        mode = kStatic;
      else if (img->sprite == "vignette")
        mode = kVignette;
      else if (img->sprite == "ring")
        mode = kRing, radius = half;
      else if (img->sprite == "cross")
        mode = kCross, radius = 0.f;
      m.Quad(r, img->drawColor(), std::max(radius, 0.f), mode);
    } else if (const auto* text = dynamic_cast<const Text*>(g)) {
      m.DrawText(*text, item.screen, scale);
    }
  }
  if (m.verts.empty()) return 0;
  quads = int(m.verts.size() / 6);
  // Uniforms belong to a program, so the screen size is set in all three.
  for (int i = 0; i < 3; ++i) {
    glUseProgram(m.programs[i]);
    glUniform2f(m.uScreen[i], float(width), float(height));
  }
  glUseProgram(m.programs[1]);
  glUniform1i(m.uAtlas, 0);
  glUseProgram(m.programs[2]);
  glUniform1f(m.uTime, time);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, m.atlas);
  glBindVertexArray(m.vao);
  m.vbo.Upload(m.verts.data(), m.verts.size() * sizeof(UiVertex));
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 leaves 0.75, where the colour
  // factors would leave 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // One draw per run of quads that share a program, in drawing order.
  int calls = 0;
  size_t start = 0;
  while (start < m.verts.size()) {
    // A quad's six vertices share one mode, so the first is enough to ask. Two images, three
    // glyphs and an image give runs of 12, 18 and 6 vertices, three calls. Joining the image runs
    // would paint the last image beneath the text.
    const int prog = ProgramOf(int(m.verts[start].shape[3] + 0.5f));
    size_t end = start + 6;
    while (end < m.verts.size() && ProgramOf(int(m.verts[end].shape[3] + 0.5f)) == prog) end += 6;
    glUseProgram(m.programs[prog]);
    glDrawArrays(GL_TRIANGLES, GLint(start), GLsizei(end - start));
    ++calls;
    start = end;
  }
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return calls;
}

}  // namespace lh::gl
