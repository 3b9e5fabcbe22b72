/*
 * Keeps int and float values by key in memory and mirrors them in a small text file. The
 * constructor loads the file through Reload, and the getters then read memory alone. A setter
 * checks its input, changes the map and has Write replace the whole file, unless the value is
 * already there. Reload and Write share one line format, so a change to either needs the other.
 */
#include "engine/settings/Settings.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

namespace lh {

namespace {

// Blanks and control characters would break the line format, where a space ends the key and a
// newline ends the entry. Bytes from 0x80 up pass, so UTF-8 keys work.
bool ValidKey(const std::string& key) {
  if (key.empty() || key.size() > Settings::kMaxKeyLength) return false;
  for (unsigned char ch : key)
    if (ch <= ' ' || ch == 0x7f) return false;
  return true;
}

std::string Dir(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // "a/b.cfg" gives "a", "b.cfg" gives "." and "/b.cfg" gives "/", for which the slash itself is
  // kept.
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// mkdir -p for the folder of the settings file.
void MakeDirs(const std::string& dir) {
  std::string cur;
  std::stringstream in(dir);
  std::string part;
  if (!dir.empty() && dir[0] == '/') cur = "/";
  // "/a/b" creates "/a", then "/a/b". Results of mkdir are not checked, since existing folders
  // fail too; a real problem shows when Write opens its file.
  while (std::getline(in, part, '/')) {
    if (part.empty()) continue;
    cur += part;
    ::mkdir(cur.c_str(), 0700);
    cur += '/';
  }
}

bool WriteAll(int fd, const std::string& data) {
  size_t off = 0;
  while (off < data.size()) {
    const ssize_t n = ::write(fd, data.data() + off, data.size() - off);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take part of the data, so the loop goes on from where it stopped.
    off += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

Settings::Settings(std::string path, Reporter report)
    : path_(std::move(path)), report_(std::move(report)) {
  Reload();
}

void Settings::Report(const std::string& line) const {
  if (report_) report_(line);
}

std::string Settings::DefaultPath() {
  // An empty variable counts as unset. The last resort is relative to the working directory.
  if (const char* p = std::getenv("LH_SETTINGS_PATH"); p && *p) return p;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
    return std::string(x) + "/lockhouse/settings.cfg";
  if (const char* h = std::getenv("HOME"); h && *h)
    return std::string(h) + "/.config/lockhouse/settings.cfg";
  return "lockhouse-settings.cfg";
}

// Drops the values in memory first. A missing file is normal and leaves the store empty.
void Settings::Reload() {
  values_.clear();
  unreadable_ = false;
  if (path_.empty()) return;
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    if (errno != ENOENT) {
      // There is a file we cannot read: keep changes in memory rather than replace it.
      unreadable_ = true;
      if (!reportedReadFailure_)
        Report("settings: cannot read " + path_ + ": " + std::strerror(errno));
      reportedReadFailure_ = true;
    }
    return;
  }
  std::string line;
  int bad = 0;
  while (std::getline(in, line)) {
    // "<i|f> <key> <value>"; anything else on a line is ignored.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string_view v(line);
    // Five characters is the shortest entry, such as "i a 1".
    if (v.size() < 5 || (v[0] != 'i' && v[0] != 'f') || v[1] != ' ') {
      if (!v.empty()) ++bad;
      continue;
    }
    const char kind = v[0];
    v.remove_prefix(2);
    // For "i volume 7" the view is now "volume 7", so the space at 6 splits key and number. A
    // space at 0 means an empty key.
    const auto sp = v.find(' ');
    if (sp == std::string_view::npos || sp == 0) {
      ++bad;
      continue;
    }
    const std::string key(v.substr(0, sp));
    const std::string_view num = v.substr(sp + 1);
    if (!ValidKey(key)) {
      ++bad;
      continue;
    }
    if (kind == 'i') {
      int value = 0;
      auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), value);
      // The number must fill the rest of the line, so "7x" and out-of-range values are rejected. A
      // key that appears twice keeps its last valid value.
      if (ec != std::errc() || p != num.data() + num.size()) {
        ++bad;
        continue;
      }
      values_[key] = value;
    } else {
      float value = 0.f;
      auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), value);
      // from_chars also accepts "inf" and "nan", hence the extra check.
      if (ec != std::errc() || p != num.data() + num.size() || !std::isfinite(value)) {
        ++bad;
        continue;
      }
      values_[key] = value;
    }
  }
  if (bad > 0)
    Report("settings: ignored " + std::to_string(bad) + " unreadable line(s) in " + path_);
}

int Settings::GetInt(const std::string& key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  // Kinds are not converted: a key stored as float yields def here.
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return def;
}

float Settings::GetFloat(const std::string& key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return def;
}

bool Settings::HasKey(const std::string& key) const { return values_.count(key) > 0; }

Settings::Slot Settings::SlotOf(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return Slot::None;
  return std::holds_alternative<int>(it->second) ? Slot::Int : Slot::Float;
}

// Returns false for a bad key or a failed save; in the second case the value still applies in
// memory. A key that held a float becomes an int.
bool Settings::SetInt(const std::string& key, int value) {
  if (!ValidKey(key)) return false;
  auto it = values_.find(key);
  if (it != values_.end() && std::holds_alternative<int>(it->second) &&
      std::get<int>(it->second) == value)
    return true;
  values_[key] = value;
  return Write();
}

bool Settings::SetFloat(const std::string& key, float value) {
  if (!ValidKey(key) || !std::isfinite(value)) return false;
  auto it = values_.find(key);
  if (it != values_.end() && std::holds_alternative<float>(it->second) &&
      std::get<float>(it->second) == value)
    return true;
  values_[key] = value;
  return Write();
}

bool Settings::Write() {
  // Without a path the store lives in memory, which counts as success.
  if (path_.empty()) return true;
  if (unreadable_) return false;
  std::string data;
  char buf[64];
  for (auto& [key, value] : values_) {
    if (auto* i = std::get_if<int>(&value)) {
      auto r = std::to_chars(buf, buf + sizeof buf, *i);
      data += "i " + key + " " + std::string(buf, r.ptr) + "\n";
    } else {
      // to_chars writes the shortest text that reads back to the same float, and 64 bytes are more
      // than it needs.
      auto r = std::to_chars(buf, buf + sizeof buf, std::get<float>(value));
      data += "f " + key + " " + std::string(buf, r.ptr) + "\n";
    }
  }
  const std::string dir = Dir(path_);
  MakeDirs(dir);
  // Write a temporary file beside the real one, flush it to disk, then rename over: a kill or
  // power cut at any point leaves either the old file or the new one.
  const std::string tmp = path_ + ".tmp." + std::to_string(::getpid());
  // Same folder as the target, because rename cannot cross file systems. O_TRUNC clears a leftover
  // of the same name.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Report("settings: cannot write " + tmp + ": " + std::strerror(errno));
    return false;
  }
  // The data must be on disk before the rename, or a power cut could leave the new name on an
  // incomplete file.
  const bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || ::rename(tmp.c_str(), path_.c_str()) != 0) {
    Report("settings: cannot save " + path_ + ": " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  // Flushes the folder so that the rename itself survives a power cut. Failure is ignored, as the
  // new file is already in place.
  if (const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace lh
