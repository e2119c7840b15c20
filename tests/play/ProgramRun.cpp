/*
 * Runs the program named by GLIMMER_BINARY headless through a shell pipe and collects its combined
 * output and exit status; if the variable is unset or the pipe fails, the result keeps status -1
 * and empty output.
 */
#include "ProgramRun.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>

namespace playtest {

ProgramRun Glimmer(const std::string& args, const std::string& folder) {
  const char* binary = std::getenv("GLIMMER_BINARY");
  ProgramRun run;
  if (!binary) return run;
  const std::string cd = folder.empty() ? std::string() : "cd '" + folder + "' && ";
  FILE* pipe = popen((cd + "timeout -s KILL 120 " + std::string(binary) + " --headless " + args + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  const int status = pclose(pipe);
  // A run killed by the 120-second timeout has no normal exit, so it reports -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace playtest
