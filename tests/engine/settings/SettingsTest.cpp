// The settings store: defaults, persistence, atomic writes under kill -9, corrupt files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.hpp"
#include "engine/settings/Settings.hpp"

namespace lh {
namespace {

namespace fs = std::filesystem;

// Each test works in its own directory, named after the process and the test, so parallel runs do
// not share files. The settings path lies one folder deeper, in a folder SetUp does not create, so
// the store must make it when it first writes.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("lh-settings-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    path = (dir / "nested" / "settings.cfg").string();
    Log::Clear();
  }
  void TearDown() override { fs::remove_all(dir); }
  // Binary mode keeps line endings and odd bytes exactly as given. The temporary stream closes at
  // the end of its statement, so the text is on file before a store reads it.
  void WriteRaw(const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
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
    // This store is gone before the next one opens, so the values read there must come from the
    // file.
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
  // Reading the file again shows that the refused key did not reach it either.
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
  // The limit is inclusive: a key of exactly that length is accepted, and one character more is
  // refused.
  EXPECT_TRUE(s.SetInt(std::string(Settings::kMaxKeyLength, 'k'), 1));
  EXPECT_FALSE(s.SetInt(std::string(Settings::kMaxKeyLength + 1, 'k'), 1));
}

TEST_F(SettingsTest, GarbageAndTruncatedLinesAreSkippedNotFatal) {
  // The first text starts with a zero byte, so its length of 13 is passed explicitly; otherwise
  // the string would end up empty. Each text has one good Quality line that must survive its
  // damaged neighbours, among them a float that is not a number, one too large to hold, and a key
  // without a value.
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
    // Written before the first fork, so both keys are on file however early a child is killed.
    Settings s(path);
    s.SetInt("Counter", 0);
    s.SetFloat("sens", 1.5f);
  }
  for (int round = 0; round < 30; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Settings s(path);
      // The loop has no exit, so the child never returns into the test runner; the kill ends it.
      // Each child continues from the last value saved.
      for (int i = s.GetInt("Counter") + 1;; ++i) s.SetInt("Counter", i);
    }
    // The wait runs from 200 to under 3200 microseconds and changes each round, so the kill lands
    // at different points of a write: round 0 waits 200, round 8 waits 200 + 3176 % 3000 = 376.
    std::this_thread::sleep_for(std::chrono::microseconds(200 + 397 * round % 3000));
    ::kill(child, SIGKILL);
    // Waiting for the child makes sure it is gone before the file is read.
    int status = 0;
    ::waitpid(child, &status, 0);
    Log::Clear();
    // Opened with a log sink, so that whatever the store reports while reading can be searched
    // below. The log was cleared just before, so its lines belong to this round.
    Settings s(path, &Log::Write);
    EXPECT_TRUE(s.HasKey("Counter")) << "round " << round;
    // The children never set this key, so it must survive every rewrite of the counter.
    EXPECT_EQ(s.GetFloat("sens"), 1.5f) << "round " << round;
    for (auto& line : Log::Lines()) EXPECT_EQ(line.find("ignored"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace lh
