/*
 * Starts the built kinvtool as a child process and hands back its exit code and captured output.
 * runKinvtool connects two pipes to the child, drain empties them until both have ended, and only
 * then is the child waited for. runUnderFileSizeLimit makes the same call inside a forked process,
 * so that the limit never touches the test process itself.
 */
#include "RunTool.h"

#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

extern char** environ;

namespace kinvela::test {

namespace {

// Reads both pipes until the program has closed them, so neither can fill up and stall it.
void drain(int outFd, int errFd, ToolRun& run) {
  std::array<pollfd, 2> fds = {{{outFd, POLLIN, 0}, {errFd, POLLIN, 0}}};
  std::string* sinks[] = {&run.out, &run.err};
  int open = 2;
  while (open > 0 && poll(fds.data(), fds.size(), -1) > 0) {
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        // poll skips negative descriptors, so a finished pipe drops out while the other is still
        // read.
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

}  // namespace

ToolRun runKinvtool(const std::vector<std::string>& arguments) {
  ToolRun run;
  std::vector<std::string> words = {KINVTOOL_PATH};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  int outPipe[2];
  int errPipe[2];
  if (pipe(outPipe) != 0) return run;
  if (pipe(errPipe) != 0) {
    close(outPipe[0]);
    close(outPipe[1]);
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, outPipe[0]);
  posix_spawn_file_actions_addclose(&actions, errPipe[0]);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copies of the write ends must be closed before drain, which would otherwise never
  // see the pipes end. After a failed spawn this also lets drain return at once.
  close(outPipe[1]);
  close(errPipe[1]);
  drain(outPipe[0], errPipe[0], run);
  int status = 0;
  if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    run.exitCode = WEXITSTATUS(status);
  }
  return run;
}

ToolRun runUnderFileSizeLimit(const std::vector<std::string>& arguments, std::uint64_t limit,
                              const std::string& errFile) {
  const pid_t child = fork();
  if (child == 0) {
    const rlimit fileSize{limit, limit};
    setrlimit(RLIMIT_FSIZE, &fileSize);
    const ToolRun run = runKinvtool(arguments);
    std::ofstream(errFile) << run.err;
    // An exit status cannot hold -1, so 255 carries it and the parent turns it back. _exit skips
    // the exit handlers that the fork copied from the test process; the temporary stream above has
    // already flushed errFile.
    _exit(run.exitCode < 0 ? 255 : run.exitCode);
  }
  int status = 0;
  ToolRun run;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    run.exitCode = WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
  }
  run.err = fileText(errFile);
  return run;
}

}  // namespace kinvela::test
