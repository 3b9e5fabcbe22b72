#pragma once
// A private X server for window tests: started once per test program on a free display
// (Xvfb picks it and reports it through -displayfd), stopped at exit.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace lh::test {

class Xvfb {
 public:
  // True when a display is up; reason explains why not.
  static bool Ensure(std::string& reason) {
    static Xvfb server;
    reason = server.reason_;
    return server.pid_ > 0;
  }

 private:
  Xvfb() {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
      reason_ = "Xvfb is not installed";
      return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
      reason_ = "no pipe";
      return;
    }
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::string fd = std::to_string(fds[1]);
    std::string args[] = {"Xvfb", "-displayfd",  fd,          "-screen",
                          "0",    "1280x720x24", "-nolisten", "tcp"};
    char* argv[9];
    for (int i = 0; i < 8; ++i) argv[i] = args[i].data();
    argv[8] = nullptr;
    if (posix_spawnp(&pid_, "Xvfb", &fa, nullptr, argv, environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    std::string display;
    char c;
    while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') display += c;
    close(fds[0]);
    if (pid_ <= 0 || display.empty()) {
      reason_ = "Xvfb did not start";
      Stop();
      return;
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);
    // Software GL, the renderer we measure against.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  }
  ~Xvfb() { Stop(); }
  void Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status;
      waitpid(pid_, &status, 0);
    }
    pid_ = 0;
  }

  pid_t pid_ = 0;
  std::string reason_;
};

}  // namespace lh::test
