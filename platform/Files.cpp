/*
 * Thin POSIX wrappers for the game's file work. Existence checks use stat. Folders are created one
 * level or a whole path at a time, and listings hold only regular files, sorted. Reads accept only
 * regular files, and a byte limit ends them. Writes go to a mkstemp temporary file next to the
 * target, which is synced and then renamed over it; RemoveUnfinishedWrites deletes temporaries
 * left by interrupted writes, using the same ".tmp" plus six characters naming. ResolveDataPath
 * maps relative data paths onto real files and ignores letter case when the exact name is missing,
 * using directory listings cached for the whole process.
 */
#include "platform/Files.h"

#include <cctype>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>

namespace platform {

namespace {

// stat follows symbolic links, so a link to a regular file counts as one. An empty path is false
// without a system call.
bool StatIs(const std::string& path, mode_t kind) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

// An empty path stays empty, so appending a name to it gives a relative path.
std::string WithSlash(std::string p) {
  if (!p.empty() && p.back() != '/') p += '/';
  return p;
}

// write may take fewer bytes than asked, so this loops until all are written. An interrupted call
// is retried, and any other error fails.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool FileExists(const std::string& path) { return StatIs(path, S_IFREG); }
bool FolderExists(const std::string& path) { return StatIs(path, S_IFDIR); }

// Creates one level only. Trailing slashes are stripped ("a/b//" becomes "a/b") while "/" itself
// is kept. A failed mkdir still counts as success when the folder exists afterwards, for example
// when another process created it meanwhile.
bool CreateFolder(const std::string& path, unsigned mode) {
  if (FolderExists(path)) return true;
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return ::mkdir(p.c_str(), static_cast<mode_t>(mode)) == 0 || FolderExists(path);
}

// Creates each prefix in turn: "a/b/c" makes "a", "a/b" and "a/b/c". A leading slash gives an
// empty first prefix, which is skipped. A prefix that exists as a file passes the EEXIST check,
// but the final FolderExists then returns false.
bool CreateFolders(const std::string& path, unsigned mode) {
  if (path.empty()) return false;
  if (FolderExists(path)) return true;
  std::string partial;
  size_t pos = 0;
  while (pos <= path.size()) {
    size_t next = path.find('/', pos);
    if (next == std::string::npos) next = path.size();
    partial = path.substr(0, next);
    if (!partial.empty() && !FolderExists(partial)) {
      if (::mkdir(partial.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return false;
    }
    pos = next + 1;
  }
  return FolderExists(path);
}

bool DeleteFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

// lstat leaves symbolic links out even when they point to files. A folder that cannot be opened
// gives an empty list.
std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  const std::string base = WithSlash(folder);
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    if (::lstat((base + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

// Reads an open file to its end and closes it; only regular files.
std::optional<std::string> ReadOpened(int fd, size_t maxBytes) {
  // Checks the descriptor actually opened rather than the path again, so the type tested is the
  // type read.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string data;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    // Checked before appending: a file of exactly maxBytes is read, and one byte more fails. Every
    // exit closes the descriptor.
    if (data.size() + static_cast<size_t>(n) > maxBytes) {
      ::close(fd);
      return std::nullopt;
    }
    data.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return data;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  return ReadOpened(fd, maxBytes);
}

// lstat does not follow links, so a symbolic link reports Other. Errors other than a missing
// entry, such as no permission, report Unknown.
EntryKind LinkKind(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? EntryKind::Missing : EntryKind::Unknown;
  return S_ISREG(st.st_mode) ? EntryKind::RegularFile : EntryKind::Other;
}

std::optional<std::string> ReadFileNoFollow(const std::string& path, size_t maxBytes) {
  // O_NOFOLLOW fails when the last component is a symbolic link. O_NONBLOCK keeps a FIFO from
  // blocking the open while it waits for a writer; ReadOpened then rejects it as not regular.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  return ReadOpened(fd, maxBytes);
}

// The temporary file sits in the target's folder, so the rename stays on one filesystem and
// replaces the target in one step: readers see either the old content or the new. The data is
// synced before the rename, and a failed close also counts as failure. On any failure the
// temporary file is deleted.
bool WriteFileAtomic(const std::string& path, const std::string& data) {
  std::string tmp = path + ".tmpXXXXXX";
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) return false;
  ::fchmod(fd, 0600);
  bool ok = WriteAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  std::string folder = path.substr(0, path.find_last_of('/') + 1);
  // "saves/a.dat" gives "saves/". With no slash, npos+1 wraps to 0, the folder is empty and
  // becomes ".".
  if (folder.empty()) folder = ".";
  int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

// A name counts as unfinished only when ".tmp" starts exactly ten characters from its end, is not
// at the very start, and is followed by six letters or digits. "cfg.ini.tmpA1b2C3" is removed,
// while ".tmpA1b2C3" alone is kept. Returns how many files were deleted.
int RemoveUnfinishedWrites(const std::string& folder) {
  int removed = 0;
  const std::string base = WithSlash(folder);
  for (const std::string& name : ListFiles(folder)) {
    // mkstemp's six characters after ".tmp", at the end of the name.
    const std::size_t at = name.size() >= 10 ? name.size() - 10 : std::string::npos;
    if (at == std::string::npos || at == 0 || name.compare(at, 4, ".tmp") != 0) continue;
    if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(at) + 4, name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
      continue;
    if (::unlink((base + name).c_str()) == 0) ++removed;
  }
  return removed;
}

// An existing file is left untouched. Otherwise an empty file is created through the atomic write.
bool TouchFile(const std::string& path) { return FileExists(path) || WriteFileAtomic(path, ""); }

// XDG_DATA_HOME counts only when it is absolute; otherwise HOME plus "/.local/share" is used. The
// result ends in a slash, or is empty when neither is usable.
std::string UserDataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return WithSlash(xdg);
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return WithSlash(std::string(home) + "/.local/share");
  return "";
}

// readlink does not terminate the buffer, so the returned length builds the string. A failure
// gives an empty string.
static std::string SelfPath() {
  char buffer[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "";
  return std::string(buffer, static_cast<size_t>(n));
}

// Keeps the trailing slash. When the path has no slash, which includes an empty path, the folder
// is "./".
std::string ExecutableFolder() {
  std::string self = SelfPath();
  size_t slash = self.find_last_of('/');
  return slash == std::string::npos ? "./" : self.substr(0, slash + 1);
}

// Empty when the program's path cannot be read.
std::string ExecutableName() {
  std::string self = SelfPath();
  size_t slash = self.find_last_of('/');
  return slash == std::string::npos ? self : self.substr(slash + 1);
}

namespace {

// Directory listings of the read-only program folder, cached: data files were
// written on a system that ignores letter case, so names are matched without
// regard to case when the exact name does not exist.
std::vector<std::string>& CachedListing(const std::string& folder) {
  // Keyed by the exact folder string. The list holds every entry, "." and ".." included. A folder
  // that cannot be opened is cached as empty, and a folder is read only once per process.
  static std::map<std::string, std::vector<std::string>> cache;
  auto it = cache.find(folder);
  if (it != cache.end()) return it->second;
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
  }
  return cache.emplace(folder, std::move(names)).first->second;
}

// Compares byte by byte after tolower, so only single-byte letters match across case.
bool EqualNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// Backslashes become slashes. An absolute path or any ".." part is rejected with an empty string.
// Empty and "." parts are dropped: "gfx\\.\\Title.PNG" gives the parts gfx and Title.PNG. An empty
// root means "./".
std::string ResolveDataPath(const std::string& root, const std::string& relative) {
  std::string rel = relative;
  std::replace(rel.begin(), rel.end(), '\\', '/');
  if (rel.empty() || rel[0] == '/') return "";
  std::vector<std::string> parts;
  size_t pos = 0;
  while (pos <= rel.size()) {
    size_t next = rel.find('/', pos);
    if (next == std::string::npos) next = rel.size();
    std::string part = rel.substr(pos, next - pos);
    if (part == "..") return "";
    if (!part.empty() && part != ".") parts.push_back(part);
    pos = next + 1;
  }
  std::string current = WithSlash(root.empty() ? std::string("./") : root);
  std::string result = current;
  bool exact = true;
  for (size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    std::string candidate = result + parts[i];
    struct stat st {};
    // An exact match is tried first. When it fails, the cached listing of the folder reached so
    // far is searched for a name that differs only in case. Once a part matches nothing at all,
    // exact stays false, and the remaining parts are appended as given without any lookup.
    if (!exact || ::stat(candidate.c_str(), &st) != 0) {
      std::string found;
      if (exact) {
        for (const std::string& name : CachedListing(result))
          if (EqualNoCase(name, parts[i])) { found = name; break; }
      }
      if (found.empty()) {
        exact = false;
        result += parts[i];
      } else {
        result += found;
      }
    } else {
      result = candidate;
    }
    // Slashes go between parts only, so a resolved file path does not end in one.
    if (!last) result += '/';
  }
  // A path made only of "." or empty parts resolves to the root itself, with its slash.
  if (parts.empty()) return current;
  return result;
}

bool ChangeFolder(const std::string& path) { return ::chdir(path.c_str()) == 0; }

}  // namespace platform
