#include "engine/settings/Settings.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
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
  if (!path_.empty() && !unreadable_) RemoveStaleTemps();
}

void Settings::RemoveStaleTemps() {
  const auto slash = path_.find_last_of('/');
  const std::string prefix =
      (slash == std::string::npos ? path_ : path_.substr(slash + 1)) + ".tmp.";
  DIR* d = ::opendir(Dir(path_).c_str());
  if (!d) return;
  int removed = 0;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name(e->d_name);
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
    const std::string_view digits = name.substr(prefix.size());
    long pid = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (ec != std::errc() || p != digits.data() + digits.size() || pid <= 0 || pid > INT_MAX ||
        pid == ::getpid())
      continue;
    // Only a writer that no longer runs leaves its file for good (one that runs is mid-write;
    // EPERM means it runs under another user).
    if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;
    const std::string full = Dir(path_) + "/" + std::string(name);
    struct stat st {};
    if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(full.c_str()) == 0)
      ++removed;
  }
  ::closedir(d);
  if (removed > 0)
    Report("settings: removed " + std::to_string(removed) + " temporary file(s) left by " +
           "runs killed while saving " + path_);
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

bool Settings::CheckPath(const std::string& path, std::string& why) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return true;  // not there yet (or open will say why)
  if (S_ISREG(st.st_mode)) return true;
  why = S_ISFIFO(st.st_mode)   ? "a FIFO"
        : S_ISCHR(st.st_mode)  ? "a character device"
        : S_ISBLK(st.st_mode)  ? "a block device"
        : S_ISDIR(st.st_mode)  ? "a directory"
        : S_ISSOCK(st.st_mode) ? "a socket"
                               : "not a file";
  why += ", not a regular file";
  return false;
}

void Settings::Reload() {
  values_.clear();
  unreadable_ = false;
  if (path_.empty()) return;
  auto refuse = [&](const std::string& why) {
    // There is something there we cannot use: keep changes in memory rather than replace it.
    unreadable_ = true;
    if (!reportedReadFailure_) Report("settings: cannot read " + path_ + ": " + why);
    reportedReadFailure_ = true;
  };
  std::string why;
  if (!CheckPath(path_, why)) return refuse(why);
  // Non-blocking, so a FIFO put there after the check cannot hold the game in open().
  const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) refuse(std::strerror(errno));
    return;
  }
  std::string text;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return refuse("not a regular file");
  }
  // Read at most one byte past the limit, so a file that grows while we read still ends.
  char buf[8192];
  while (text.size() <= kMaxFileBytes) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      break;
    }
    if (n == 0) break;
    text.append(buf, size_t(n));
  }
  ::close(fd);
  if (!why.empty()) return refuse(why);
  if (text.size() > kMaxFileBytes)
    return refuse("larger than " + std::to_string(kMaxFileBytes) + " bytes");
  // A byte-order mark left by an editor is not part of the first entry.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::istringstream in(text);
  std::string line;
  int bad = 0;
  while (std::getline(in, line)) {
    // "<i|f> <key> <value>"; anything else on a line is ignored.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string_view v(line);
    if (v.size() < 5 || (v[0] != 'i' && v[0] != 'f') || v[1] != ' ') {
      if (!v.empty()) ++bad;
      continue;
    }
    const char kind = v[0];
    v.remove_prefix(2);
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
      if (ec != std::errc() || p != num.data() + num.size()) {
        ++bad;
        continue;
      }
      values_[key] = value;
    } else {
      float value = 0.f;
      auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), value);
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
  if (path_.empty()) return true;
  if (unreadable_) return false;
  std::string data;
  char buf[64];
  for (auto& [key, value] : values_) {
    if (auto* i = std::get_if<int>(&value)) {
      auto r = std::to_chars(buf, buf + sizeof buf, *i);
      data += "i " + key + " " + std::string(buf, r.ptr) + "\n";
    } else {
      auto r = std::to_chars(buf, buf + sizeof buf, std::get<float>(value));
      data += "f " + key + " " + std::string(buf, r.ptr) + "\n";
    }
  }
  // Only a regular file (or none) is ever replaced: renaming over a device node or a FIFO
  // put there since the file was read would replace the node itself.
  if (std::string why; !CheckPath(path_, why)) {
    Report("settings: not saving " + path_ + ": " + why);
    return false;
  }
  const std::string dir = Dir(path_);
  MakeDirs(dir);
  // Write a temporary file beside the real one, flush it to disk, then rename over: a kill or
  // power cut at any point leaves either the old file or the new one.
  const std::string tmp = path_ + ".tmp." + std::to_string(::getpid());
  // (Non-blocking: a FIFO left at that name fails the open rather than holding the game.)
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    Report("settings: cannot write " + tmp + ": " + std::strerror(errno));
    return false;
  }
  const bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || ::rename(tmp.c_str(), path_.c_str()) != 0) {
    Report("settings: cannot save " + path_ + ": " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  if (const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace lh
