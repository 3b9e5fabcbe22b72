// The settings store: defaults, persistence, atomic writes under kill -9, corrupt files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/settings/Settings.hpp"

namespace lh {
namespace {

namespace fs = std::filesystem;

// Checks the settings store through the file behind it: a test writes raw bytes or sets values,
// opens a Settings on the path, and often opens a second one to see what really reached the disk.
// The fixture gives each test its own directory and an emptied log. Work that may hang or must be
// killed runs in a forked child, which reports by exit code because a gtest failure recorded there
// would not reach the parent.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps tests running in parallel out of each other's files; the
    // removal below clears what an earlier process with the same id may have left.
    dir = fs::temp_directory_path() /
          ("lh-settings-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    // The nested folder is not created here, so a test that starts by setting a value also needs
    // the store to create the missing directories.
    path = (dir / "nested" / "settings.cfg").string();
    Log::Clear();
  }
  void TearDown() override { fs::remove_all(dir); }
  void WriteRaw(const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    // Binary mode keeps line endings and odd bytes as given, and the temporary stream closes at
    // the end of the statement, so the text is in the file before a Settings opens it.
    std::ofstream(path, std::ios::binary) << text;
  }
  fs::path dir;
  std::string path;
};

TEST_F(SettingsTest, NeverWrittenKeysReadZeroOrTheDefault) {
  Settings s(path);
  EXPECT_EQ(s.GetInt("Difficulty"), 0);
  EXPECT_EQ(s.GetFloat("sens"), 0.f);
  EXPECT_EQ(s.GetFloat("sens", 2.5f), 2.5f);
  EXPECT_FALSE(s.HasKey("Difficulty"));
  EXPECT_FALSE(fs::exists(path));  // reading creates nothing
}

TEST_F(SettingsTest, ValuesSurviveARestartExactly) {
  {
    // The first store is destroyed before the second opens, so the values below can only come from
    // the file.
    Settings s(path);
    EXPECT_TRUE(s.SetInt("Difficulty", 5));
    EXPECT_TRUE(s.SetFloat("sens", 0.1f));
    EXPECT_TRUE(s.SetInt("Music", -3));
  }
  Settings again(path);
  EXPECT_EQ(again.GetInt("Difficulty"), 5);
  EXPECT_EQ(again.GetFloat("sens"), 0.1f);  // bit-exact round trip
  EXPECT_EQ(again.GetInt("Music"), -3);
  EXPECT_EQ(again.GetInt("difficulty"), 0);  // keys are case-sensitive
}

TEST_F(SettingsTest, KeysWithWhiteSpaceAreRefused) {
  Settings s(path);
  EXPECT_FALSE(s.SetInt("two words", 1));
  EXPECT_FALSE(s.SetInt("line\nbreak", 1));
  EXPECT_FALSE(s.SetInt("", 1));
  s.Reload();
  EXPECT_EQ(s.GetInt("two words"), 0);
}

TEST_F(SettingsTest, WindowsLineEndingsReadEveryValueAndKeysHaveALengthLimit) {
  WriteRaw("i Difficulty 2\r\nf sens 0.75\r\ni Nos 1\r\n");
  Settings s(path);
  EXPECT_EQ(s.GetInt("Difficulty"), 2);
  EXPECT_EQ(s.GetFloat("sens"), 0.75f);
  EXPECT_EQ(s.GetInt("Nos"), 1);
  EXPECT_EQ(s.SlotOf("Difficulty"), Settings::Slot::Int);
  EXPECT_EQ(s.SlotOf("sens"), Settings::Slot::Float);
  EXPECT_EQ(s.SlotOf("never"), Settings::Slot::None);
  EXPECT_TRUE(s.SetInt(std::string(Settings::kMaxKeyLength, 'k'), 1));
  EXPECT_FALSE(s.SetInt(std::string(Settings::kMaxKeyLength + 1, 'k'), 1));
}

TEST_F(SettingsTest, GarbageAndTruncatedLinesAreSkippedNotFatal) {
  // The explicit length 13 is needed because the literal starts with a NUL byte: built from a
  // plain C string, it would be empty and the garbage would never be tested.
  const std::string cases[] = {
      std::string("\x00\x01\xff\xfe garbage\n", 13) + "i Quality 3\n",
      "i Quality 3\ni Nos 1",
      "i Quality 3\nf sens nan\nf sens 1e999\ni Nos x1\nq what\ni Difficulty",
      "i Quality 3\ni Nos 99999999999999999999\n",
  };
  for (const auto& text : cases) {
    WriteRaw(text);
    Settings s(path);
    EXPECT_EQ(s.GetInt("Quality"), 3);
    EXPECT_EQ(s.GetInt("Difficulty"), 0);
    EXPECT_EQ(s.GetFloat("sens"), 0.f);
    // Writing afterwards leaves a clean file with what could be read.
    EXPECT_TRUE(s.SetInt("TB", 1));
    Settings again(path);
    EXPECT_EQ(again.GetInt("Quality"), 3);
    EXPECT_EQ(again.GetInt("TB"), 1);
  }
}

TEST_F(SettingsTest, KilledWhileWritingLeavesTheOldOrTheNewValue) {
  {
    Settings s(path);
    s.SetInt("Counter", 0);
    s.SetFloat("sens", 1.5f);
  }
  for (int round = 0; round < 30; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Settings s(path);
      // Counts on from the stored value and never leaves the loop, so the kill lands in a process
      // that is busy writing.
      for (int i = s.GetInt("Counter") + 1;; ++i) s.SetInt("Counter", i);
    }
    // The delay runs from 200 up to at most 3199 microseconds and differs by round, so kills hit
    // different moments; round 8 gives 3176 % 3000 = 176, hence 376.
    std::this_thread::sleep_for(std::chrono::microseconds(200 + 397 * round % 3000));
    ::kill(child, SIGKILL);
    // The child is reaped before the store reopens, so its process id no longer belongs to a
    // process by then.
    int status = 0;
    ::waitpid(child, &status, 0);
    Log::Clear();
    // Log::Write receives the store's messages; a line containing "ignored" fails the round, as
    // does a lost counter or a changed "sens".
    Settings s(path, &Log::Write);
    EXPECT_TRUE(s.HasKey("Counter")) << "round " << round;
    EXPECT_EQ(s.GetFloat("sens"), 1.5f) << "round " << round;
    for (auto& line : Log::Lines()) EXPECT_EQ(line.find("ignored"), std::string::npos) << line;
  }
  // Each kill may leave its half-written temporary file; the next start clears them.
  for (const auto& e : fs::directory_iterator(fs::path(path).parent_path()))
    EXPECT_EQ(e.path().filename().string(), "settings.cfg");
}

// Runs body in a child process; false when it had not finished after five seconds (a read or
// an open that never returns) or did not exit cleanly.
bool FinishesInAChild(const std::function<void()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    body();
    ::_exit(0);
  }
  // 500 polls of 10 ms make the five seconds; WNOHANG returns 0 while the child still runs, so the
  // loop can give up on one that is stuck.
  for (int i = 0; i < 500; ++i) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child)
      return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return false;
}

TEST_F(SettingsTest, PathsThatAreNotRegularFilesAreNeitherReadNorReplaced) {
  fs::create_directories(dir);
  const std::string fifo = (dir / "fifo.cfg").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = (dir / "folder.cfg").string();
  fs::create_directories(folder);
  const std::string sock = (dir / "sock.cfg").string();
  const int sfd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", sock.c_str());
  // Binding is what creates the socket node in the file system; the descriptor stays open until
  // the cases are done.
  ASSERT_EQ(::bind(sfd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // (Writes are tried only on nodes of our own: the tests may run as root, and /dev/null
  // replaced by a file would break the machine.)
  const struct {
    std::string path;
    const char* kind;
    bool tryWrite;
  } cases[] = {
      {fifo, "a FIFO", true},
      {folder, "a directory", true},
      {sock, "a socket", true},
      {"/dev/null", "a character device", false},
      {"/dev/zero", "a character device", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string why;
    EXPECT_FALSE(Settings::CheckPath(c.path, why));
    EXPECT_EQ(why, std::string(c.kind) + ", not a regular file");
    // Opening the store neither blocks on a FIFO nor reads a device without end.
    EXPECT_TRUE(FinishesInAChild([&] {
      // Each exit code marks one check: 3 for the messages, 4 for a write that claimed success, 5
      // for a value not held in memory. Any of them makes FinishesInAChild return false.
      std::vector<std::string> lines;
      Settings s(c.path, [&](const std::string& l) { lines.push_back(l); });
      if (lines.size() != 1 || lines[0].find(c.kind) == std::string::npos) ::_exit(3);
      if (c.tryWrite && s.SetInt("Difficulty", 2)) ::_exit(4);
      if (s.GetInt("Difficulty") != 2 && c.tryWrite) ::_exit(5);  // kept in memory
    }));
    if (!c.tryWrite) continue;
    struct stat st {};
    // lstat describes the node itself and does not follow a link.
    ASSERT_EQ(::lstat(c.path.c_str(), &st), 0);
    EXPECT_FALSE(S_ISREG(st.st_mode)) << "replaced by a regular file";
  }
  ::close(sfd);
  std::string why;
  EXPECT_TRUE(Settings::CheckPath(path, why));  // not there yet
  WriteRaw("i Nos 1\n");
  EXPECT_TRUE(Settings::CheckPath(path, why));
}

TEST_F(SettingsTest, AByteOrderMarkKeepsTheFirstEntry) {
  // Without skipping the three mark bytes, the first line would not begin with its type letter and
  // "Difficulty" would be lost.
  WriteRaw("\xEF\xBB\xBFi Difficulty 3\ni Nos 1\n");
  Settings s(path);
  EXPECT_EQ(s.GetInt("Difficulty"), 3);
  // Setting another key rewrites the file, so the reopened store shows that the first entry was
  // kept on disk too.
  EXPECT_TRUE(s.SetInt("TB", 1));
  Settings again(path);
  EXPECT_EQ(again.GetInt("Difficulty"), 3);
  EXPECT_EQ(again.GetInt("Nos"), 1);
}

TEST_F(SettingsTest, AFileLargerThanTheLimitIsNotReadNorReplaced) {
  // The valid entry comes first, so reading 0 for it shows that the file is refused whole, not
  // read up to the limit. That entry is 8 bytes long, hence the size expected below.
  WriteRaw("i Nos 1\n" + std::string(Settings::kMaxFileBytes, '#'));
  std::vector<std::string> lines;
  Settings s(path, [&](const std::string& l) { lines.push_back(l); });
  EXPECT_EQ(s.GetInt("Nos"), 0);
  EXPECT_FALSE(s.SetInt("TB", 1));
  EXPECT_EQ(fs::file_size(path), Settings::kMaxFileBytes + 8);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("larger than"), std::string::npos) << lines[0];
}

TEST_F(SettingsTest, TemporaryFilesOfDeadWritersAreRemovedOthersKept) {
  // A child that exits at once and is reaped yields the id of a process that has ended.
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  WriteRaw("i Nos 1\n");
  const fs::path folder = fs::path(path).parent_path();
  const std::string live = std::to_string(::getppid());
  const std::string own = std::to_string(::getpid());
  // Only the first name may go: the others carry the id of the running parent, this process's own
  // id, a suffix that is not a number, and another file's name.
  const std::string names[] = {"settings.cfg.tmp." + std::to_string(dead),
                               "settings.cfg.tmp." + live, "settings.cfg.tmp." + own,
                               "settings.cfg.tmp.12x", "other.cfg.tmp." + std::to_string(dead)};
  // These hold 0 where the real file holds 1, so reading 1 shows that no temporary file was taken
  // for the settings.
  for (const auto& n : names) std::ofstream(folder / n) << "i Nos 0\n";
  Settings s(path);
  EXPECT_EQ(s.GetInt("Nos"), 1);
  EXPECT_FALSE(fs::exists(folder / names[0]));
  for (size_t i = 1; i < std::size(names); ++i)
    EXPECT_TRUE(fs::exists(folder / names[i])) << names[i];
}

}  // namespace
}  // namespace lh
