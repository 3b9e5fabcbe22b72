#include "engine/platform/OpenURL.hpp"

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cctype>
#include <thread>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/WebPage.hpp"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace lh {

namespace {
std::vector<std::string>& Requests() {
  static std::vector<std::string> r;
  return r;
}

// Only s is lowered, so prefix must already be in lower case.
bool StartsWithNoCase(const std::string& s, const char* prefix) {
  size_t i = 0;
  for (; prefix[i]; ++i)
    if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

bool IsWebURL(const std::string& url) {
  if (url.size() > 4096) return false;
  for (char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    // The unsigned value matters: as negative chars, UTF-8 bytes would fall below 0x20 and be
    // refused.
    if (c <= 0x20 || c == 0x7F) return false;
  }
  size_t rest;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  // The host runs up to the path, query or fragment and must not be empty.
  const size_t end = url.find_first_of("/?#", rest);
  const std::string authority =
      url.substr(rest, end == std::string::npos ? std::string::npos : end - rest);
  // Skips user information: "user@:80" leaves ":80", which has a port but no host.
  const size_t at = authority.rfind('@');
  const std::string host = at == std::string::npos ? authority : authority.substr(at + 1);
  return !host.empty() && host[0] != ':';
}

bool OpenURL(const std::string& url) {
  if (!IsWebURL(url)) {
    Log::Write("OpenURL refused: " + url.substr(0, 200));
    return false;
  }
  Requests().push_back(url);
  const Engine* e = Engine::current();
  if (!e || e->headless) return true;
#ifdef __EMSCRIPTEN__
  // The tap that asked is still the page's last user gesture, so a phone's popup blocker
  // lets the new tab through.
  if (!WebPage::OpenTab(url.c_str())) {
    Log::Write("OpenURL: the browser blocked the new tab");
    return false;
  }
  return true;
#else

  std::string prog = "xdg-open";
  std::string arg = url;
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    Log::Write("OpenURL: xdg-open could not start");
    return false;
  }
  // Reap the child when it ends, without holding up the game.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
#endif
}

const std::vector<std::string>& OpenURLRequests() { return Requests(); }

}  // namespace lh
