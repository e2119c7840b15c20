/*
 * Checks player names against the header's rules and strips spaces from their ends.
 */
#include "core/PlayerName.h"

bool IsValidPlayerName(std::string_view name) {
  if (name.empty() || name.size() > static_cast<size_t>(kPlayerNameMaxLength)) return false;
  if (name == "." || name == "..") return false;
  if (name.front() == ' ' || name.back() == ' ') return false;
  for (char c : name) {
    const auto code = static_cast<unsigned char>(c);
    // Bytes outside printable ASCII are refused, and that includes every byte of a multi-byte
    // UTF-8 character.
    if (code < 32 || code > 126) return false;
    if (kNameBannedChars.find(c) != std::string_view::npos) return false;
  }
  return true;
}

std::string_view TrimPlayerName(std::string_view name) {
  const auto first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // For "  Ann ", first is 2 and the last non-space is 4, so the length is 3 and the result is
  // "Ann".
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}
