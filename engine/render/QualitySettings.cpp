/*
 * Holds the fixed quality presets and the process-wide current index, which starts at Medium.
 * Setting and lookup both clamp, so 7 picks High.
 */
#include "engine/render/QualitySettings.hpp"

#include <algorithm>
#include <array>

namespace lh {

namespace {
// Values follow the field order of QualityLevel, and count() must match the number of rows.
const std::array<QualityLevel, 3> kLevels = {{
    {"Low", 0.5f, 2, 30.f, 64, 0, false, 0.5f, 0, 0, false},
    {"Medium", 0.75f, 4, 60.f, 256, 0, true, 1.f, 1, 1024, true},
    {"High", 1.f, 8, 150.f, 1024, 0, true, 1.5f, 2, 1024, true},
}};
int g_level = 1;
}  // namespace

void QualitySettings::SetQualityLevel(int index, bool) {
  g_level = std::clamp(index, 0, count() - 1);
}
int QualitySettings::GetQualityLevel() { return g_level; }
const QualityLevel& QualitySettings::level(int index) {
  return kLevels[std::clamp(index, 0, count() - 1)];
}

}  // namespace lh
