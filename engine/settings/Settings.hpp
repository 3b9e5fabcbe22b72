#pragma once
// The persistent key-value settings store: integers and floats by key.
//
// A key never written reads 0 (or the caller's default for floats). Every write reaches disk
// at once by write-temp-then-rename, so a crash or power cut leaves the old or the new file,
// never a broken one. A corrupt or unreadable file is read line by line as far as it goes
// and never crashes the game; a failed read never overwrites the file.
//
// The path must name a regular file or nothing yet: a device node, FIFO, socket or folder
// there is never opened for writing nor renamed over, and is read not at all (CheckPath tells
// the command line beforehand). A file over kMaxFileBytes is not read and never replaced.
// Temporary files of writers killed mid-save ("<file>.tmp.<pid>" of a process that no longer
// runs) are removed when the store opens.
//
// File format, one entry a line: "i <key> <int>" or "f <key> <float>", lines ended by "\n"
// or "\r\n" (a file edited on Windows reads the same); a UTF-8 byte-order mark at the start
// is skipped. Keys are exact and case-sensitive,
// 1 to kMaxKeyLength bytes; a key with white space or control characters is refused.
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace lh {

class Settings {
 public:
  // Receives one line for each problem (unreadable file, failed write); the engine passes
  // the debug log.
  using Reporter = std::function<void(const std::string&)>;
  // An empty path keeps the store in memory only.
  explicit Settings(std::string path, Reporter report = {});

  static constexpr size_t kMaxKeyLength = 256;
  static constexpr size_t kMaxFileBytes = 1 << 20;  // 1 MiB: the game's keys need a few hundred

  // True when path names a regular file or nothing; else why gets what it names instead
  // ("a FIFO, not a regular file").
  static bool CheckPath(const std::string& path, std::string& why);

  // Which kind of value a key holds (a key holds one kind at a time: the last written).
  enum class Slot { None, Int, Float };
  Slot SlotOf(const std::string& key) const;

  int GetInt(const std::string& key, int def = 0) const;
  float GetFloat(const std::string& key, float def = 0.f) const;
  bool HasKey(const std::string& key) const;
  // Returns false when the key is refused or the file could not be written (the value is
  // kept in memory either way, unless the key is refused).
  bool SetInt(const std::string& key, int value);
  bool SetFloat(const std::string& key, float value);

  const std::string& path() const { return path_; }
  // Re-reads the file (what a restart would see).
  void Reload();

  // $LH_SETTINGS_PATH when set, else $XDG_CONFIG_HOME/lockhouse/settings.cfg, else
  // ~/.config/lockhouse/settings.cfg.
  static std::string DefaultPath();

 private:
  using Value = std::variant<int, float>;
  bool Write();
  void RemoveStaleTemps();
  void Report(const std::string& line) const;
  std::string path_;
  Reporter report_;
  std::map<std::string, Value> values_;
  bool reportedReadFailure_ = false;
  bool unreadable_ = false;  // something is there that could not be read: never written over
};

}  // namespace lh
