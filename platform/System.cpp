/*
 * Small Linux system services: a single-instance lock held with flock, message boxes that are
 * always echoed to standard error and counted, memory figures from sysinfo, the kernel name and
 * release from uname, and the broken-down local time.
 */
#include "platform/System.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/Files.h"
#include "platform/PlatformState.h"

namespace platform {

bool AcquireInstanceLock(const std::string& name, const std::string& fallbackFolder) {
  // Holds the locked descriptor for the whole run; once set, later calls return true at once.
  static int lockFd = -1;
  if (lockFd >= 0) return true;
  std::string folder;
  // XDG_RUNTIME_DIR is used only when it is absolute and names an existing folder; the lock path
  // is folder + name + ".lock", so a fallback folder needs its trailing "/".
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/' && FolderExists(runtime))
    folder = std::string(runtime) + "/";
  else
    folder = fallbackFolder;
  if (folder.empty()) return true;   // nowhere to lock: let the game run
  std::string path = folder + name + ".lock";
  // O_NOFOLLOW refuses a symbolic link at the lock path; a lock file that cannot be opened lets
  // the game run.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return true;
  // Non-blocking: only EWOULDBLOCK, meaning another process holds the lock, returns false; any
  // other flock error lets the game run.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return !held;
  }
  lockFd = fd;   // kept open until the process ends
  return true;
}

namespace {
int messageBoxes = 0;
}  // namespace

int MessageBoxCount() { return messageBoxes; }

void MessageBox(const std::string& title, const std::string& text, bool error) {
  // Counted before any early return, so printed-only boxes count too.
  ++messageBoxes;
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  if (IsHeadless()) return;
  // With neither an X11 nor a Wayland display variable set, the text goes to standard error only.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
  SDL_ShowSimpleMessageBox(error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                           detail::S().window);
}

bool MemoryStatus(uint64_t& total, uint64_t& available) {
  struct sysinfo si {};
  if (::sysinfo(&si) != 0) return false;
  total = static_cast<uint64_t>(si.totalram) * si.mem_unit;
  // Available memory is free plus buffer memory, both in units of mem_unit bytes.
  available = static_cast<uint64_t>(si.freeram + si.bufferram) * si.mem_unit;
  return true;
}

std::string OSDescription() {
  struct utsname u {};
  if (::uname(&u) != 0) return "";
  return std::string(u.sysname) + " " + u.release;
}

LocalTime NowLocal() {
  std::time_t t = std::time(nullptr);
  std::tm tm {};
  localtime_r(&t, &tm);
  // tm_year counts from 1900 and tm_mon from 0, hence the corrections.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace platform
