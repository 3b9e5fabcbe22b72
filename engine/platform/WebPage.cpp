/*
 * Calls small JavaScript functions in the browser page for a web build, and elsewhere compiles
 * versions that do nothing and return fixed answers.
 */
#include "engine/platform/WebPage.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

// clang-format off
EM_JS(void, lh_web_show_ended, (), {
  if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(function() {});
  if (typeof lhPage !== 'undefined') lhPage.ended();
});
EM_JS(int, lh_web_open_tab, (const char* url), {
  var w = window.open(UTF8ToString(url), '_blank');
  if (!w) return 0;
  w.opener = null;
  return 1;
});
// clang-format on

namespace lh::WebPage {
void ShowEnded() { lh_web_show_ended(); }
float DevicePixelRatio() {
  const double r = emscripten_get_device_pixel_ratio();
  // A ratio that is NaN or outside 0 to 16 becomes 1, so sizes derived from it stay positive and
  // finite.
  return r > 0.0 && r < 16.0 ? float(r) : 1.f;
}
bool OpenTab(const char* url) { return lh_web_open_tab(url) != 0; }
}  // namespace lh::WebPage

#else

namespace lh::WebPage {
void ShowEnded() {}
float DevicePixelRatio() { return 1.f; }
bool OpenTab(const char*) { return false; }
}  // namespace lh::WebPage

#endif
