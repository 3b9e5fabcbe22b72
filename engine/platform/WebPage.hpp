#pragma once
// What the game does differently when it runs as a web page (WebAssembly in a browser): the
// platform layer asks here and nothing above it needs to know. On the desktop build every
// call is a no-op and Active() is false.
//
// In the browser the page (web/index.html and web/page.js) does the rest: the first tap asks
// for full screen and landscape, a hidden page suspends the sound, the settings folder is kept
// in the browser's storage across reloads.

namespace lh::WebPage {

// True when the game runs in a browser.
constexpr bool Active() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  return false;
#endif
}

// The game quit: leave full screen and say on the page that the tab can be closed (a page
// cannot close itself).
void ShowEnded();

// Device pixels per CSS pixel (window.devicePixelRatio); 1 on the desktop.
float DevicePixelRatio();

// Opens url in a new tab (window.open); false when the browser blocked it.
bool OpenTab(const char* url);

}  // namespace lh::WebPage
