#pragma once
// The best-score file, shared by both tables: the entries in list order and
// nothing else. An entry is its name, one byte per character shifted down by
// kScoreNameOffset (modulo 256), a 0 byte, then the score and the level as
// signed 32-bit little-endian integers. The file is parsed from memory here,
// apart from any file access.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "players/HighScore.h"

// Every printable character survives the shift; the character with this
// code would become the terminator and cannot be stored.
inline constexpr unsigned char kScoreNameOffset = 7;
// Limits of a file that is read: bigger files, longer names and more
// entries are damage, not a table.
inline constexpr std::size_t kScoreFileLimit = 64 * 1024;
inline constexpr std::size_t kScoreNameLimit = 64;
inline constexpr std::size_t kScoreEntryLimit = 1000;

// True when the file can hold the name and read it back: at most
// kScoreNameLimit bytes, none of them the one the shift turns into 0.
bool CanStoreScoreName(std::string_view name);
// The file's bytes for the entries (all of them storable).
std::string ScoreFileBytes(const std::vector<THighScore>& entries);
// The entries of a file, or nothing when it is damaged: empty, longer than
// kScoreFileLimit, ending inside an entry, a name with no terminator within
// kScoreNameLimit bytes, or more than kScoreEntryLimit entries.
std::optional<std::vector<THighScore>> ParseScoreFile(std::string_view bytes);
