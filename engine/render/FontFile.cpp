/*
 * Reads a font file, checks that baking its glyphs stays inside the file's tables, and packs the
 * glyphs into one atlas. ReadFontFile supplies the bytes, and BakeFont runs CheckTrueType on them
 * before stb_truetype, which does not check its reads against the file size. The Checker repeats
 * that library's reads: table directory, metrics and character map once, then metrics and outline
 * for each requested code point. FontAtlas::Glyph looks up the baked result.
 */
#include "engine/render/FontFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace lh {

std::string UiFontPath() {
  if (UiFontFromEnvironment()) return std::getenv("LH_FONT");
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// An empty LH_FONT counts as unset, and UiFontPath then returns its default.
bool UiFontFromEnvironment() {
  const char* p = std::getenv("LH_FONT");
  return p && *p;
}

// Returns true with the whole file in bytes, or false with the reason in error and bytes empty.
bool ReadFontFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& error) {
  bytes.clear();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    error = std::strerror(errno);
    return false;
  }
  // Other kinds are refused before open, because a FIFO or device could block or never end; the
  // message names the kind found.
  if (!S_ISREG(st.st_mode)) {
    error = S_ISFIFO(st.st_mode)   ? "a FIFO, not a regular file"
            : S_ISCHR(st.st_mode)  ? "a character device, not a regular file"
            : S_ISDIR(st.st_mode)  ? "a directory, not a regular file"
            : S_ISBLK(st.st_mode)  ? "a block device, not a regular file"
            : S_ISSOCK(st.st_mode) ? "a socket, not a regular file"
                                   : "not a regular file";
    return false;
  }
  // Non-blocking and checked again once open: a FIFO put there since stat() cannot hold us.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = "not a regular file";
    return false;
  }
  unsigned char buf[65536];
  error.clear();
  // The loop may read up to one buffer past kMaxFontBytes. That excess is how the test after it
  // tells a file that is too large from one exactly at the limit.
  while (bytes.size() <= kMaxFontBytes) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    // A read interrupted by a signal is retried; another error sets the reason and leaves through
    // n <= 0.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = std::strerror(errno);
    if (n <= 0) break;
    bytes.insert(bytes.end(), buf, buf + n);
  }
  ::close(fd);
  if (error.empty() && bytes.size() > kMaxFontBytes)
    error = "larger than " + std::to_string(kMaxFontBytes >> 20) + " MiB";
  if (error.empty() && bytes.empty()) error = "empty";
  // What was read before a failure is dropped, so callers do not see half a font.
  if (!error.empty()) bytes.clear();
  return error.empty();
}

namespace {

// Follows every read the glyph baker makes, with the baker's own integer arithmetic, and
// fails where one would leave its table.
class Checker {
 public:
  // Keeps a pointer into the font's bytes, so the vector must outlive the Checker and stay
  // unchanged.
  explicit Checker(const std::vector<unsigned char>& f) : d_(f.data()), n_(f.size()) {}

  // The three table steps run in this order because each uses offsets stored by an earlier one.
  // The first failure ends both loops through ok, and error gets its reason, or an empty string on
  // success.
  bool Run(const GlyphRange* ranges, int count, std::string& error) {
    bool ok = Tables() && Metrics() && CharacterMap();
    for (int r = 0; ok && r < count; ++r)
      for (int cp = ranges[r].first; ok && cp < ranges[r].first + ranges[r].count; ++cp) {
        const int64_t glyph = Lookup(uint32_t(cp));
        if (bad_) {
          ok = Fail("its character map reads past its table");
        } else {
          ok = Glyph(glyph);
        }
      }
    error = why_;
    return ok;
  }

 private:
  struct Table {
    uint64_t off = 0, len = 0;
    uint64_t end() const { return off + len; }
  };
  struct Shape {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // every vertex and control point, and 0,0
    uint64_t vertices = 0;
  };
  static constexpr int kMaxDepth = 8;                 // compound glyphs inside compounds
  static constexpr uint64_t kMaxVertices = 1u << 20;  // per glyph, compound parts summed

  // Keeps the first reason, as later ones may only follow from it, and returns false so that a
  // check can end with it.
  bool Fail(const std::string& why) {
    if (why_.empty()) why_ = why;
    return false;
  }
  const Shape* None(const std::string& why) {
    Fail(why);
    return nullptr;
  }
  // size bytes big-endian at `at`, which must lie in [lo, hi) and in the file.
  uint32_t Get(uint64_t at, int size, uint64_t lo, uint64_t hi) {
    // A read out of bounds gives 0 and sets bad_, which is not cleared again, so callers can make
    // several reads and test once.
    if (at < lo || at + uint64_t(size) > hi || at + uint64_t(size) > n_) {
      bad_ = true;
      return 0;
    }
    uint32_t v = 0;
    // The bytes 01 02 with size 2 give 0x0102, which is 258.
    for (int i = 0; i < size; ++i) v = (v << 8) | d_[at + uint64_t(i)];
    return v;
  }
  uint32_t Get(const Table& t, uint64_t at, int size) { return Get(at, size, t.off, t.end()); }
  // Compares 4 raw bytes, not strings, because a tag may contain zero bytes.
  bool Tag(uint64_t at, const char* t) const {
    return at + 4 <= n_ && std::memcmp(d_ + at, t, 4) == 0;
  }

  bool Tables() {
    if (n_ < 12) return Fail("too short for a font");
    uint64_t start = 0;
    const bool single = Tag(0, "\x31\0\0\0") || Tag(0, "typ1") || Tag(0, "OTTO") ||
                        Tag(0, "\0\x01\0\0") || Tag(0, "true");
    if (!single) {
      if (!Tag(0, "ttcf") || n_ < 16) return Fail("not a TrueType font");
      const uint32_t version = Get(4, 4, 0, n_);
      if ((version != 0x00010000 && version != 0x00020000) || int32_t(Get(8, 4, 0, n_)) <= 0)
        return Fail("a broken font collection");
      // Takes the first font of the collection, the same index 0 that BakeFont asks for.
      start = Get(12, 4, 0, n_);
    }
    const uint32_t numTables = Get(start + 4, 2, 0, n_);
    // The directory is 12 bytes plus 16 for each table, so 10 tables need 172 bytes from start.
    if (bad_ || start + 12 + 16 * uint64_t(numTables) > n_)
      return Fail("its table directory runs past the end of the file");
    // The two lists run in parallel and must keep the same order; index 5 below is glyf, whose
    // absence has a message of its own.
    const char* wanted[] = {"cmap", "head", "hhea", "hmtx", "loca", "glyf", "maxp"};
    Table* into[] = {&cmap_, &head_, &hhea_, &hmtx_, &loca_, &glyf_, &maxp_};
    for (int k = 0; k < 7; ++k) {
      // The first entry of a tag counts, and an offset of 0 reads as no table, as in the baker.
      for (uint32_t i = 0; i < numTables; ++i) {
        const uint64_t loc = start + 12 + 16 * uint64_t(i);
        if (!Tag(loc, wanted[k])) continue;
        into[k]->off = Get(loc + 8, 4, 0, n_);
        into[k]->len = Get(loc + 12, 4, 0, n_);
        break;
      }
      if (into[k]->off == 0) {
        if (k == 5) return Fail("no TrueType outlines (fonts with CFF outlines are not supported)");
        return Fail(std::string("no '") + wanted[k] + "' table");
      }
      if (into[k]->end() > n_)
        return Fail(std::string("its '") + wanted[k] + "' table runs past the end of the file");
    }
    return true;
  }

  // Reads fields at their fixed places in the TrueType layout: ascent, descent, line gap and the
  // number of long metrics from hhea, the loca format from head and the glyph count from maxp.
  bool Metrics() {
    const int32_t ascent = int16_t(Get(hhea_, hhea_.off + 4, 2));
    const int32_t descent = int16_t(Get(hhea_, hhea_.off + 6, 2));
    // The value is not needed here, but the baker reads it, so the read must be in bounds.
    Get(hhea_, hhea_.off + 8, 2);
    longMetrics_ = int32_t(Get(hhea_, hhea_.off + 34, 2));
    locFormat_ = Get(head_, head_.off + 50, 2);
    numGlyphs_ = int32_t(Get(maxp_, maxp_.off + 4, 2));
    if (bad_) return Fail("its head, hhea or maxp table is too short");
    // BakeFont divides by this difference. An ascent of 1900 and a descent of -500 give 2400,
    // which passes.
    if (ascent - descent <= 0) return Fail("its ascent is not above its descent");
    if (locFormat_ > 1) return Fail("its glyph index format is unknown");
    return true;
  }

  // Picks the map that Lookup will use and checks what can be settled once: where it starts, its
  // format and, for formats 12 and 13, that its groups fit.
  bool CharacterMap() {
    const uint32_t records = Get(cmap_, cmap_.off + 2, 2);
    for (uint32_t i = 0; i < records; ++i) {
      const uint64_t rec = cmap_.off + 4 + 8 * uint64_t(i);
      const uint32_t platform = Get(cmap_, rec, 2), encoding = Get(cmap_, rec + 2, 2);
      // The baker takes the last Unicode map: Microsoft BMP or full, or any Unicode platform.
      if ((platform == 3 && (encoding == 1 || encoding == 10)) || platform == 0)
        indexMap_ = uint64_t(uint32_t(cmap_.off) + Get(cmap_, rec + 4, 4));
    }
    if (bad_) return Fail("its character map runs past its table");
    if (indexMap_ == 0) return Fail("no Unicode character map");
    if (indexMap_ < cmap_.off || indexMap_ >= cmap_.end())
      return Fail("its character map lies outside its table");
    format_ = Get(cmap_, indexMap_, 2);
    if (format_ == 12 || format_ == 13) {
      const uint64_t groups = Get(cmap_, indexMap_ + 12, 4);
      // Groups take 12 bytes each after a 16-byte header, so 100 of them need 1216 bytes. The
      // 64-bit product cannot wrap.
      if (indexMap_ + 16 + 12 * groups > cmap_.end())
        return Fail("its character map runs past its table");
    } else if (format_ != 0 && format_ != 4 && format_ != 6) {
      return Fail("its character map has format " + std::to_string(format_) +
                  ", which is not supported");
    }
    return !bad_ || Fail("its character map runs past its table");
  }

  // The baker's glyph for cp, with its own integer types.
  int64_t Lookup(uint32_t cp) {
    const uint32_t im = uint32_t(indexMap_);
    auto at = [&](uint32_t a, int size) { return Get(cmap_, a, size); };
    if (format_ == 0) {
      const int32_t bytes = int32_t(at(im + 2, 2));
      // After a 6-byte header comes one byte per code, so a length of 262 covers codes 0 to 255.
      if (int32_t(cp) < bytes - 6) return at(im + 6 + cp, 1);
      // Glyph 0 is the missing character. Run passes it on to Glyph all the same, so its outline
      // is checked too.
      return 0;
    }
    if (format_ == 6) {
      const uint32_t first = at(im + 6, 2), count = at(im + 8, 2);
      // With first 32 and count 95, cp 65 reads its glyph at byte 10 + 33 * 2 = 76 of the map.
      if (cp >= first && cp < first + count) return at(im + 10 + (cp - first) * 2, 2);
      return 0;
    }
    if (format_ == 4) {
      // Format 4 holds parallel arrays with one entry per segment: end codes, a 2-byte gap, start
      // codes, deltas and range offsets. Three of the header's values are stored doubled, hence
      // the shifts.
      const uint16_t segcount = uint16_t(at(im + 6, 2) >> 1);
      uint16_t searchRange = uint16_t(at(im + 8, 2) >> 1);
      uint16_t entrySelector = uint16_t(at(im + 10, 2));
      const uint16_t rangeShift = uint16_t(at(im + 12, 2) >> 1);
      const uint32_t endCount = im + 14;
      uint32_t search = endCount;
      if (cp > 0xffff) return 0;
      if (cp >= at(search + uint32_t(rangeShift * 2), 2)) search += uint32_t(rangeShift * 2);
      // Stepping back one entry makes search point at the last segment known to end before cp; the
      // += 2 after the loop then lands on the first that can hold it.
      search -= 2;
      // Halves the step each round and moves right while the segment ends before cp. The steps
      // come from the header's own values, as in the baker, so odd values lead to the same reads.
      while (entrySelector && !bad_) {
        searchRange >>= 1;
        const uint32_t end = at(search + uint32_t(searchRange * 2), 2);
        if (cp > end) search += uint32_t(searchRange * 2);
        --entrySelector;
      }
      search += 2;
      const uint16_t item = uint16_t((search - endCount) >> 1);
      const uint32_t start = at(im + 14 + uint32_t(segcount * 2) + 2 + uint32_t(2 * item), 2);
      const uint32_t last = at(endCount + uint32_t(2 * item), 2);
      if (cp < start || cp > last) return 0;
      const uint32_t offset = at(im + 14 + uint32_t(segcount * 6) + 2 + uint32_t(2 * item), 2);
      // Without a range offset the glyph is cp plus a signed delta, modulo 65536: cp 65 with delta
      // -29 gives 36.
      if (offset == 0)
        return uint16_t(cp + uint32_t(int16_t(at(
                                 im + 14 + uint32_t(segcount * 4) + 2 + uint32_t(2 * item), 2))));
      // A range offset counts from the place where it is stored to a list of glyph numbers, one
      // for each code from start.
      return at(
          offset + (cp - start) * 2 + im + 14 + uint32_t(segcount * 6) + 2 + uint32_t(2 * item), 2);
    }
    // 12 or 13: groups of (first, last, glyph), all inside the table (checked above).
    const uint32_t groups = at(im + 12, 4);
    // Binary search, which relies on groups sorted by code.
    int32_t low = 0, high = int32_t(groups);
    while (low < high && !bad_) {
      const int32_t mid = low + ((high - low) >> 1);
      const uint32_t first = at(im + 16 + uint32_t(mid) * 12, 4);
      const uint32_t last = at(im + 16 + uint32_t(mid) * 12 + 4, 4);
      if (cp < first) {
        high = mid;
      } else if (cp > last) {
        low = mid + 1;
      } else {
        const uint32_t glyph = at(im + 16 + uint32_t(mid) * 12 + 8, 4);
        // Format 12 counts on from the group's glyph, format 13 uses one glyph for the whole
        // group: with first 100 and glyph 40, cp 103 gives 43 or 40. A value of 2^31 or more turns
        // negative here and Glyph refuses it.
        return int32_t(format_ == 12 ? glyph + cp - first : glyph);
      }
    }
    return 0;
  }

  bool Glyph(int64_t glyph) {
    if (glyph < 0 || glyph > INT32_MAX)
      return Fail("its character map names a glyph that cannot be");
    // Advance and side bearing.
    const int64_t g = glyph, nl = longMetrics_;
    // Glyphs below longMetrics_ have 4-byte entries. Later ones share the last advance and add
    // only a 2-byte bearing: with 3 long entries, glyph 5 reads its advance at byte 8 and its
    // bearing at byte 16.
    if (g < nl) {
      Get(hmtx_, hmtx_.off + uint64_t(4 * g), 4);
    } else {
      if (nl == 0) return Fail("its hmtx table has no entries");
      Get(hmtx_, hmtx_.off + uint64_t(4 * (nl - 1)), 2);
      Get(hmtx_, hmtx_.off + uint64_t(4 * nl + 2 * (g - nl)), 2);
    }
    if (bad_) return Fail("the metrics of glyph " + std::to_string(g) + " lie past its hmtx table");
    // Holds the compound glyphs open on the current path, so that Outline notices one that
    // contains itself.
    std::set<int64_t> inProgress;
    return Outline(g, 0, inProgress) != nullptr;
  }

  // Where glyph's outline lies in the glyf table; false when it has none.
  bool Where(int64_t glyph, uint64_t& from, uint64_t& to) {
    // A number past the glyph count is treated as having no outline, as in the baker, and is not
    // an error.
    if (glyph >= numGlyphs_) return false;
    // The short format stores half the offset in 2 bytes, so 50 means byte 100; the long one
    // stores it whole in 4.
    const int size = locFormat_ == 0 ? 2 : 4, scale = locFormat_ == 0 ? 2 : 1;
    from = glyf_.off + uint64_t(Get(loca_, loca_.off + uint64_t(glyph) * uint64_t(size), size)) *
                           uint64_t(scale);
    to = glyf_.off + uint64_t(Get(loca_, loca_.off + uint64_t(glyph + 1) * uint64_t(size), size)) *
                         uint64_t(scale);
    // A glyph ends where the next one starts, so equal offsets mean an empty glyph such as a
    // space.
    return from != to;
  }

  // Returns the glyph's shape, from done_ if it was checked before, or nullptr once a reason is
  // set. The pointers stay valid while glyphs are added, because std::map does not move its
  // elements.
  const Shape* Outline(int64_t glyph, int depth, std::set<int64_t>& inProgress) {
    if (auto it = done_.find(glyph); it != done_.end()) return &it->second;
    const std::string name = "glyph " + std::to_string(glyph);
    uint64_t from = 0, to = 0;
    const bool has = Where(glyph, from, to);
    if (bad_) return None(name + " lies past the loca table");
    Shape s;
    if (!has) return &(done_[glyph] = s);
    // An outline starts with a 10-byte header, the contour count and its box, so anything shorter
    // is refused.
    if (from > to || to > glyf_.end() || to - from < 10 || to > uint64_t(INT32_MAX))
      return None(name + " lies outside the glyf table");
    auto get = [&](uint64_t at, int size) { return Get(at, size, from, to); };
    // Positive means a simple outline and negative a compound of other glyphs; zero falls through
    // and is kept as an empty shape.
    const int32_t contours = int16_t(get(from, 2));
    if (contours > 0) {
      if (!SimpleOutline(from, to, contours, s)) return None(name + " is broken");
    } else if (contours < 0) {
      if (depth >= kMaxDepth || inProgress.count(glyph))
        return None(name + " contains itself, or parts nested too deep");
      inProgress.insert(glyph);
      uint64_t at = from + 10;
      for (bool more = true; more;) {
        const uint32_t flags = get(at, 2), part = get(at + 2, 2);
        at += 4;
        if (!(flags & 2)) return None(name + " places a part by matching points (not supported)");
        // The first four values are a 2x2 matrix, starting as identity, and the last two the
        // offset, which flag bit 0 makes 16-bit instead of 8-bit.
        float m[6] = {1, 0, 0, 1, 0, 0};
        if (flags & 1) {
          m[4] = float(int16_t(get(at, 2)));
          m[5] = float(int16_t(get(at + 2, 2)));
          at += 4;
        } else {
          m[4] = float(int8_t(get(at, 1)));
          m[5] = float(int8_t(get(at + 1, 1)));
          at += 2;
        }
        // Signed fixed point with 14 fraction bits: 0x6000 is 24576 / 16384 = 1.5.
        auto f2dot14 = [&](uint64_t a) { return float(int16_t(get(a, 2))) / 16384.0f; };
        // The scale is one value for both axes, one for each, or a full matrix. Each form moves at
        // past what it read, so the next part is read from the right place.
        if (flags & (1 << 3)) {
          m[0] = m[3] = f2dot14(at);
          at += 2;
        } else if (flags & (1 << 6)) {
          m[0] = f2dot14(at);
          m[3] = f2dot14(at + 2);
          at += 4;
        } else if (flags & (1 << 7)) {
          m[0] = f2dot14(at);
          m[1] = f2dot14(at + 2);
          m[2] = f2dot14(at + 4);
          m[3] = f2dot14(at + 6);
          at += 8;
        }
        if (bad_) return None(name + " runs past its end");
        const Shape* p = Outline(part, depth + 1, inProgress);
        if (!p) return nullptr;
        // An empty part has no vertices to move, so its offset is not tested.
        if (p->vertices > 0 && !Place(*p, m, s))
          return None(name + " moves a part beyond 16-bit coordinates");
        // A part used twice counts twice, although its outline is walked once, so the limit also
        // holds for compounds that multiply through nesting.
        s.vertices += p->vertices;
        if (s.vertices > kMaxVertices) return None(name + " has too many points");
        more = flags & (1 << 5);
      }
      inProgress.erase(glyph);
    }
    return &(done_[glyph] = s);
  }

  // A simple outline: end points, instructions, flags, x and y as the baker reads them.
  bool SimpleOutline(uint64_t from, uint64_t to, int32_t contours, Shape& s) {
    auto get = [&](uint64_t at, int size) { return Get(at, size, from, to); };
    uint32_t prev = 0;
    for (int32_t c = 0; c < contours; ++c) {
      const uint32_t end = get(from + 10 + 2 * uint64_t(c), 2);
      if (c > 0 && end <= prev) return false;  // every contour has a point of its own
      prev = end;
    }
    // The length of the hinting instructions, which are skipped to reach the flags.
    const uint64_t ins = get(from + 10 + 2 * uint64_t(contours), 2);
    uint64_t p = from + 10 + 2 * uint64_t(contours) + 2 + ins;
    // The end points are point indices, so the last one gives the count: ends 3 and 7 mean 8
    // points.
    const uint32_t n = prev + 1;
    std::vector<uint8_t> flags(n);
    uint32_t flag = 0, repeat = 0;
    for (uint32_t i = 0; i < n && !bad_; ++i) {
      if (repeat == 0) {
        flag = get(p++, 1);
        // Bit 3 says that the next byte is a repeat count, so a flag followed by 3 covers 4
        // points.
        if (flag & 8) repeat = get(p++, 1);
      } else {
        --repeat;
      }
      flags[i] = uint8_t(flag);
    }
    std::vector<int16_t> xs(n), ys(n);
    // The x values all come before the y values, each as a difference from the point before. A
    // short one is a single byte with its sign in sameBit; otherwise sameBit means no change and
    // no bytes, and without it two signed bytes follow.
    for (int axis = 0; axis < 2 && !bad_; ++axis) {
      const uint32_t shortBit = axis == 0 ? 2 : 4, sameBit = axis == 0 ? 16 : 32;
      int32_t v = 0;
      for (uint32_t i = 0; i < n && !bad_; ++i) {
        if (flags[i] & shortBit) {
          const int32_t dv = int32_t(get(p++, 1));
          v += (flags[i] & sameBit) ? dv : -dv;
        } else if (!(flags[i] & sameBit)) {
          v += int16_t(get(p, 2));
          p += 2;
        }
        (axis == 0 ? xs : ys)[i] = int16_t(v);
      }
    }
    if (bad_) return false;
    // A contour of one point off the curve makes the baker read the point after it; after
    // the last contour there is none.
    const uint32_t lastStart =
        contours > 1 ? get(from + 10 + 2 * uint64_t(contours - 2), 2) + 1 : 0;
    // Equality means that the last contour has a single point; bit 0 of its flags marks a point on
    // the curve.
    if (lastStart == n - 1 && !(flags[n - 1] & 1)) return false;
    for (uint32_t i = 0; i < n; ++i) {
      s.x0 = std::min<int32_t>(s.x0, xs[i]);
      s.x1 = std::max<int32_t>(s.x1, xs[i]);
      s.y0 = std::min<int32_t>(s.y0, ys[i]);
      s.y1 = std::max<int32_t>(s.y1, ys[i]);
    }
    // The same loose bound the baker reserves room for: 4 points in 1 contour count as 6.
    s.vertices = uint64_t(n) + 2 * uint64_t(contours);
    return !bad_;
  }

  // Adds part, moved by m as the baker moves it, to s; false when a coordinate would not fit
  // the baker's 16-bit vertices.
  static bool Place(const Shape& part, const float m[6], Shape& s) {
    // The baker multiplies the moved point, offset included, by these lengths. With a scale of 0.5
    // on both axes, x = 100 and offset 20 give 0.5 * (50 + 20) = 35.
    const float sx = std::sqrt(m[0] * m[0] + m[1] * m[1]);
    const float sy = std::sqrt(m[2] * m[2] + m[3] * m[3]);
    // A linear move has its extremes at the corners of a box, so testing four corners covers every
    // point inside.
    for (int32_t x : {part.x0, part.x1})
      for (int32_t y : {part.y0, part.y1}) {
        const float tx = sx * (m[0] * float(x) + m[2] * float(y) + m[4]);
        const float ty = sy * (m[1] * float(x) + m[3] * float(y) + m[5]);
        if (!(std::fabs(tx) <= 32767.f) || !(std::fabs(ty) <= 32767.f)) return false;
        s.x0 = std::min(s.x0, int32_t(tx));
        s.x1 = std::max(s.x1, int32_t(tx));
        s.y0 = std::min(s.y0, int32_t(ty));
        s.y1 = std::max(s.y1, int32_t(ty));
      }
    return true;
  }

  const unsigned char* d_;
  uint64_t n_;
  bool bad_ = false;  // a read left its bounds
  std::string why_;
  Table cmap_, head_, hhea_, hmtx_, loca_, glyf_, maxp_;
  int32_t longMetrics_ = 0, numGlyphs_ = 0;
  uint32_t locFormat_ = 0, format_ = 0;
  // File offset of the chosen character map; 0 means that none was found.
  uint64_t indexMap_ = 0;
  // Finished glyphs by number, so a part shared by several compounds is walked once.
  std::map<int64_t, Shape> done_;
};

}  // namespace

bool CheckTrueType(const std::vector<unsigned char>& font, const GlyphRange* ranges, int rangeCount,
                   std::string& error) {
  return Checker(font).Run(ranges, rangeCount, error);
}

// A range counts only when its glyph list is complete, so an atlas not yet baked is passed over. A
// character not found falls back to '?', and if that is absent too, to a static default glyph, so
// the result is not null and the recursion stops after one step.
const BakedGlyph* FontAtlas::Glyph(uint32_t cp) const {
  for (int r = 0; r < 2; ++r) {
    const GlyphRange& g = kUiGlyphRanges[r];
    if (cp >= uint32_t(g.first) && cp < uint32_t(g.first + g.count) &&
        glyphs[r].size() == size_t(g.count))
      return &glyphs[r][cp - uint32_t(g.first)];
  }
  static const BakedGlyph none;
  return cp == '?' ? &none : Glyph('?');
}

// Builds the pixels and glyphs in locals and stores them only after packing succeeds, so a failure
// leaves atlas as it was.
bool BakeFont(const std::vector<unsigned char>& font, FontAtlas& atlas, std::string& error) {
  if (!CheckTrueType(font, kUiGlyphRanges, 2, error)) return false;
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) {
    error = "not a font the baker reads";
    return false;
  }
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
  std::vector<unsigned char> pixels(size_t(FontAtlas::kSize) * FontAtlas::kSize);
  std::vector<stbtt_packedchar> packed[2];
  stbtt_pack_context pc;
  // A stride of 0 means rows without gaps, and 1 pixel of padding keeps neighbouring glyphs from
  // bleeding into each other.
  if (!stbtt_PackBegin(&pc, pixels.data(), FontAtlas::kSize, FontAtlas::kSize, 0, 1, nullptr)) {
    error = "no memory for the atlas";
    return false;
  }
  // Renders each glyph at twice the resolution both ways, which takes about four times the atlas
  // area. It must be set before the ranges are packed.
  stbtt_PackSetOversampling(&pc, 2, 2);
  stbtt_pack_range ranges[2] = {};
  for (int r = 0; r < 2; ++r) {
    // Sized before its address goes into ranges, as a later resize could leave the baker writing
    // through a stale pointer.
    packed[r].resize(size_t(kUiGlyphRanges[r].count));
    ranges[r].font_size = FontAtlas::kPixelHeight;
    ranges[r].first_unicode_codepoint_in_range = kUiGlyphRanges[r].first;
    ranges[r].num_chars = kUiGlyphRanges[r].count;
    ranges[r].chardata_for_range = packed[r].data();
  }
  const int ok = stbtt_PackFontRanges(&pc, font.data(), 0, ranges, 2);
  // Frees the packer's memory, so it runs before ok is tested and covers both outcomes.
  stbtt_PackEnd(&pc);
  if (!ok) {
    error = "its glyphs do not fit the atlas";
    return false;
  }
  atlas.pixels = std::move(pixels);
  for (int r = 0; r < 2; ++r) {
    atlas.glyphs[r].clear();
    // The braces fill BakedGlyph by position, so this order must follow its declaration.
    for (const stbtt_packedchar& p : packed[r])
      atlas.glyphs[r].push_back(
          {p.x0, p.y0, p.x1, p.y1, p.xoff, p.yoff, p.xadvance, p.xoff2, p.yoff2});
  }
  // The share of the line height above the baseline: 1900 and -500 give 1900 / 2400, about 0.79.
  atlas.ascent = float(asc) / float(asc - desc);  // the check made sure asc > desc
  return true;
}

}  // namespace lh
