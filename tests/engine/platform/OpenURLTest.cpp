/*
 * Checks which addresses count as web addresses and what opening one does. A headless engine only
 * adds the accepted address to a request list, while one with headless off runs xdg-open, which
 * the last test replaces with a script that records its arguments. That test changes PATH for the
 * whole process and puts it back before checking the results.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Engine.hpp"
#include "engine/platform/OpenURL.hpp"

namespace lh {
namespace {

TEST(OpenURL, AcceptsOnlyWebAddresses) {
  struct Case {
    std::string url;
    bool ok;
  } cases[] = {
      {"https://www.youtube.com/channel/abc", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/a?b=1#c", true},
      {"https://user@host.example/x", true},
      {"https://discord.gg/Invite123", true},
      {"", false},
      {"https://", false},
      {"https:///path", false},
      {"http://:8080/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"-https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"mailto:someone@example.com", false},
      {"https://example.com/" + std::string(5000, 'a'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWebURL(c.url), c.ok) << c.url;
}

TEST(OpenURL, HeadlessRunsRecordButNeverStartABrowser) {
  Engine engine;
  ASSERT_TRUE(engine.headless);
  // The request list is reached through a free function and may hold entries already, so only its
  // growth is compared. Two calls add one entry: the refused address leaves none.
  const size_t before = OpenURLRequests().size();
  EXPECT_TRUE(OpenURL("https://example.com/channel"));
  EXPECT_FALSE(OpenURL("file:///etc/passwd"));
  ASSERT_EQ(OpenURLRequests().size(), before + 1);
  EXPECT_EQ(OpenURLRequests().back(), "https://example.com/channel");
}

TEST(OpenURL, StartsXdgOpenWithTheAddressAsItsOnlyArgument) {
  // A stand-in xdg-open first on PATH writes what it was given.
  char dirTemplate[] = "/tmp/lh-openurl-XXXXXX";
  ASSERT_NE(mkdtemp(dirTemplate), nullptr);
  const std::string dir = dirTemplate;
  const std::string out = dir + "/args.txt";
  {
    std::ofstream script(dir + "/xdg-open");
    // The script writes the argument count and the first argument, one per line. It fills a .tmp
    // file and renames it, so the polling loop below can't read a half-written result.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << out << ".tmp\" && mv \"" << out
           << ".tmp\" \"" << out << "\"\n";
  }
  chmod((dir + "/xdg-open").c_str(), 0755);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The old PATH stays behind the new directory because the script itself needs to find mv.
  setenv("PATH", (dir + ":" + oldPath).c_str(), 1);

  Engine engine;
  engine.headless = false;
  // Shell syntax in the address must arrive as plain text.
  const std::string url = "https://example.com/a?b=1&c=$(touch${IFS}" + dir + "/pwned);d='x'|e`id`";
  EXPECT_TRUE(OpenURL(url));
  std::string got;
  // The script runs as its own process and may finish after OpenURL returns, so wait up to 200 x
  // 10 ms, 2 s.
  for (int i = 0; i < 200 && got.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::stringstream ss;
    ss << in.rdbuf();
    got = ss.str();
  }
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_EQ(got, "1\n" + url + "\n");
  // This file would exist if a shell had run the $(touch...) part of the address.
  EXPECT_NE(access((dir + "/pwned").c_str(), F_OK), 0);
  EXPECT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
}

}  // namespace
}  // namespace lh
