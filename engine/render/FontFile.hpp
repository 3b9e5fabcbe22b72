#pragma once
// The UI font: its file read safely, checked, and baked into a glyph atlas. The baker
// (stb_truetype) trusts every offset in the file; CheckTrueType runs before it ever reads one.
#include <cstdint>
#include <string>
#include <vector>

namespace lh {

// Path of the UI font: $LH_FONT when set, else DejaVu Sans.
std::string UiFontPath();
bool UiFontFromEnvironment();  // whether $LH_FONT chose it

// Code points baked into the UI's glyph atlas: Latin-1 (ASCII and the accented letters of the
// western European languages), as [first, first + count) ranges.
struct GlyphRange {
  int first;
  int count;
};
constexpr GlyphRange kUiGlyphRanges[2] = {{32, 95}, {160, 96}};

// Largest font file read, in bytes (a CJK font is some 20 MiB).
constexpr size_t kMaxFontBytes = size_t(64) << 20;

// Reads path whole into bytes. Refuses (false, error says why) anything but a regular file of
// at most kMaxFontBytes: a FIFO is never opened for reading (it would block), a device never
// read (it may never end).
bool ReadFontFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& error);

// Checks that a TrueType font (glyf outlines; a collection's first font) holds together for
// the glyphs of ranges: the tables stb_truetype uses lie inside the file, the character map
// and every glyph the ranges reach (compound parts included) read within their tables, no
// compound glyph contains itself, and no transformed part leaves 16-bit coordinates. Fonts
// with CFF outlines are refused. False with error saying what is wrong.
bool CheckTrueType(const std::vector<unsigned char>& font, const GlyphRange* ranges, int rangeCount,
                   std::string& error);

// One glyph of the atlas: its rectangle in atlas pixels, and its quad's offsets and advance in
// baked pixels (kPixelHeight from ascent to descent), y down from the baseline.
struct BakedGlyph {
  uint16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float xoff = 0, yoff = 0, xadvance = 0, xoff2 = 0, yoff2 = 0;
};

// The UI's glyphs baked into one grey-scale kSize x kSize atlas (rows from the top).
struct FontAtlas {
  static constexpr int kSize = 1024;
  static constexpr float kPixelHeight = 40.f;
  std::vector<unsigned char> pixels;  // kSize * kSize
  std::vector<BakedGlyph> glyphs[2];  // for kUiGlyphRanges[0] and [1]
  float ascent = 0.8f;                // fraction of the glyph height above the baseline
  // The glyph of cp; '?' for a code point outside the ranges.
  const BakedGlyph* Glyph(uint32_t cp) const;
};

// Checks font (CheckTrueType) and bakes kUiGlyphRanges into atlas. False with error saying
// why, the atlas then unchanged.
bool BakeFont(const std::vector<unsigned char>& font, FontAtlas& atlas, std::string& error);

}  // namespace lh
