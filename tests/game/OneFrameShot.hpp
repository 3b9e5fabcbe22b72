#pragma once
// For the by-hand screenshot tests (run under Xvfb): draws the engine's current scene for one
// frame in a real window of width x height pixels and writes it as a PNG at path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/platform/RunWindowed.hpp"

namespace lh::test {

inline void ShootOneFrame(Engine& engine, const std::string& path, int width = 1280,
                          int height = 720) {
  WindowOptions opt;
  opt.width = width;
  opt.height = height;
  opt.seconds = 1.f / 60.f;
  opt.fixedDt = 1.f / 60.f;
  opt.screenshotPath = path;
  ASSERT_EQ(RunWindowed(engine, opt), 0);
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace lh::test
