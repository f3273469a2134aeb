// Start-to-exit timing of a program: runs the command the given number of times (standard output
// and standard input on /dev/null, standard error kept) and prints the best wall time, and the user
// and system CPU time of that run, in ms.
//
// Usage: exec_timer <runs> <command> [argument ...]
//   prints: best <ms> user <ms> sys <ms> exit <code of the last run>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  char* end = nullptr;
  const long runs = argc > 2 ? std::strtol(argv[1], &end, 10) : 0;
  if (argc < 3 || *end != '\0' || runs < 1 || runs > 1000) {
    std::fprintf(stderr, "usage: exec_timer <runs (1..1000)> <command> [argument ...]\n");
    return 2;
  }
  double best = -1, bestUser = 0, bestSys = 0;
  int lastCode = 0;
  for (long i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
      std::perror("exec_timer: fork");
      return 2;
    }
    if (pid == 0) {
      const int null = open("/dev/null", O_RDWR);
      if (null >= 0) {
        dup2(null, 0);
        dup2(null, 1);
      }
      execvp(argv[2], argv + 2);
      std::perror("exec_timer: exec");
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
      std::perror("exec_timer: wait");
      return 2;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    lastCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    if (lastCode == 127) return 2;
    if (best < 0 || ms < best) {
      best = ms;
      bestUser = static_cast<double>(usage.ru_utime.tv_sec) * 1e3 + static_cast<double>(usage.ru_utime.tv_usec) / 1e3;
      bestSys = static_cast<double>(usage.ru_stime.tv_sec) * 1e3 + static_cast<double>(usage.ru_stime.tv_usec) / 1e3;
    }
  }
  std::printf("best %.3f user %.3f sys %.3f exit %d\n", best, bestUser, bestSys, lastCode);
  return 0;
}
