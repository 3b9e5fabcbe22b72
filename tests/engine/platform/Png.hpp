#pragma once
// Screenshots read back for the window tests.
#include <cstdint>
#include <string>
#include <vector>

namespace lh::test {

struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> px;  // RGB, top row first
  const uint8_t* at(int x, int y) const { return &px[(size_t(y) * size_t(w) + size_t(x)) * 3]; }
  int luma(int x, int y) const { return (at(x, y)[0] + at(x, y)[1] + at(x, y)[2]) / 3; }
  float meanLuma(int x0, int y0, int x1, int y1) const {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) sum += luma(x, y);
    return float(sum / double((x1 - x0) * (y1 - y0)));
  }
};

// An empty image when the file cannot be read.
Image LoadPng(const std::string& path);

}  // namespace lh::test
