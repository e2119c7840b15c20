#pragma once
// Files and folders. Every file the game writes goes through WriteFileAtomic:
// a temporary file in the same folder, flushed to disk, renamed over the old
// one, so an interrupted write leaves the old file whole.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

bool FileExists(const std::string& path);      // regular file
bool FolderExists(const std::string& path);
bool CreateFolders(const std::string& path, unsigned mode = 0700);   // mkdir -p
bool CreateFolder(const std::string& path, unsigned mode = 0700);    // one level
bool DeleteFile(const std::string& path);
std::vector<std::string> ListFiles(const std::string& folder);       // regular files only, names

// Reads a whole file; nullopt when it cannot be opened or exceeds maxBytes.
std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes = 64u << 20);

// What a path names, without following a symbolic link at its end.
enum class EntryKind { Missing, RegularFile, Other, Unknown };
EntryKind LinkKind(const std::string& path);
// ReadFile for files the user's data folder holds: a symbolic link, a pipe
// or anything else that is not a regular file is refused, and opening it
// never blocks.
std::optional<std::string> ReadFileNoFollow(const std::string& path, size_t maxBytes);

// Replaces `path` with `data` atomically. False on any failure (the old file
// is then untouched).
bool WriteFileAtomic(const std::string& path, const std::string& data);

// Deletes what writes cut short by a killed program left in `folder`: the
// temporary files of WriteFileAtomic ("NAME.tmpXXXXXX"). Call it only while
// no other copy of the game can be writing there. Returns how many went.
int RemoveUnfinishedWrites(const std::string& folder);

// Creates an empty marker file (atomically).
bool TouchFile(const std::string& path);

// The per-user data folder: $XDG_DATA_HOME (when absolute) or
// $HOME/.local/share, with a trailing "/".
std::string UserDataHome();

// The folder holding the running executable, with a trailing "/".
std::string ExecutableFolder();
// The executable's file name without folder.
std::string ExecutableName();

// Program folder lookup. Paths written in data files may use "\" and any
// letter case for folder names ("Data/graphics" and "data/graphics" are one
// folder); ResolveDataPath returns the real path of an existing file under
// `root`, or the cleaned path when nothing matches. Refuses (returns "")
// absolute paths and paths that climb out with "..".
std::string ResolveDataPath(const std::string& root, const std::string& relative);

// Runs once at start: makes the current folder the program folder.
bool ChangeFolder(const std::string& path);

}  // namespace platform
