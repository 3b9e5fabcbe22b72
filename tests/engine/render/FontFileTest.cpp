// The UI font: read only from regular files, checked before the baker trusts its offsets.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/render/FontFile.hpp"

namespace lh {
namespace {

namespace fs = std::filesystem;

const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::vector<unsigned char> Read(const std::string& path) {
  std::vector<unsigned char> bytes;
  std::string error;
  EXPECT_TRUE(ReadFontFile(path, bytes, error)) << path << ": " << error;
  return bytes;
}

TEST(FontFileTest, TheSystemsFontsBakeEveryGlyph) {
  int fonts = 0;
  for (const auto& e : fs::directory_iterator(fs::path(kDejaVu).parent_path())) {
    if (e.path().extension() != ".ttf") continue;
    SCOPED_TRACE(e.path().string());
    FontAtlas atlas;
    std::string error;
    ASSERT_TRUE(BakeFont(Read(e.path().string()), atlas, error)) << error;
    EXPECT_GT(atlas.Glyph('A')->xadvance, 10.f);
    EXPECT_GT(atlas.Glyph(0xE9)->x1, atlas.Glyph(0xE9)->x0);  // é
    EXPECT_EQ(atlas.Glyph(0x4E00), atlas.Glyph('?'));         // outside the ranges
    EXPECT_GT(atlas.ascent, 0.5f);
    ++fonts;
  }
  EXPECT_GE(fonts, 1);
}

// Under the address sanitizer a read past the file or a table fails the test outright. A cut
// into the tables the glyphs need is refused with a reason; one that only loses tables the
// baker never reads (DejaVu keeps its layout tables last) still bakes.
TEST(FontFileTest, TruncatedFontsAreRefusedNamingWhy) {
  const std::vector<unsigned char> whole = Read(kDejaVu);
  ASSERT_GT(whole.size(), 100000u);
  std::vector<size_t> lengths = {1, 4, 11, 12, 16, 100, 300, 1000};
  for (int k = 1; k < 64; ++k) lengths.push_back(whole.size() * size_t(k) / 64);
  lengths.push_back(whole.size() - 1);
  int baked = 0;
  for (size_t n : lengths) {
    std::vector<unsigned char> part(whole.begin(), whole.begin() + long(n));
    FontAtlas atlas;
    std::string error;
    if (BakeFont(part, atlas, error)) {
      EXPECT_GT(n, whole.size() * 3 / 4) << n << " bytes baked";
      ++baked;
      continue;
    }
    EXPECT_FALSE(error.empty()) << n << " bytes";
    EXPECT_TRUE(atlas.pixels.empty());
  }
  EXPECT_LT(baked, 10);
}

// Random damage where the baker looks first (the table directory and the small tables after
// it) and anywhere: every font is refused or baked, none read out of bounds or loops.
TEST(FontFileTest, DamagedFontsAreRefusedOrBakedNeverReadOutOfBounds) {
  const std::vector<unsigned char> whole = Read(kDejaVu);
  std::mt19937 rng(26);
  int refused = 0, baked = 0;
  for (int round = 0; round < 300; ++round) {
    std::vector<unsigned char> font = whole;
    const size_t span = round % 2 ? font.size() : 4096;
    std::uniform_int_distribution<size_t> where(0, span - 1);
    for (int k = 0; k < 1 + round % 12; ++k) font[where(rng)] = static_cast<unsigned char>(rng());
    FontAtlas atlas;
    std::string error;
    if (BakeFont(font, atlas, error))
      ++baked;
    else
      ++refused;
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(baked, 0);  // the check does not refuse whatever it cannot fully follow
}

TEST(FontFileTest, OnlyRegularFilesAreReadAndAFifoIsNeverOpened) {
  const fs::path dir = fs::temp_directory_path() / ("lh-font-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string fifo = (dir / "font.ttf").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string empty = (dir / "empty.ttf").string();
  std::ofstream(empty).close();
  const struct {
    std::string path;
    const char* error;
  } cases[] = {
      {fifo, "a FIFO, not a regular file"},
      {"/dev/zero", "a character device, not a regular file"},
      {dir.string(), "a directory, not a regular file"},
      {empty, "empty"},
      {(dir / "none.ttf").string(), "No such file or directory"},
  };
  for (const auto& c : cases) {
    // In a child: a read that blocks or never ends fails the case instead of hanging the test.
    const pid_t child = ::fork();
    if (child == 0) {
      std::vector<unsigned char> bytes;
      std::string error;
      ::_exit(!ReadFontFile(c.path, bytes, error) && error == c.error && bytes.empty() ? 0 : 1);
    }
    int status = -1;
    for (int i = 0; i < 500 && ::waitpid(child, &status, WNOHANG) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!WIFEXITED(status)) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      ADD_FAILURE() << c.path << ": still reading after 5 s";
      continue;
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << c.path << ": wanted '" << c.error << "'";
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace lh
