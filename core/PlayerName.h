#pragma once
// The one rule for player names. A name becomes the profile's file name, so
// every name, wherever it comes from (typed, the settings file, the profile
// folder), passes this check before it is used.
#include <string_view>

// The characters a name may not hold: double quote | * \ / : ; ~ ? < > , + = %
inline constexpr std::string_view kNameBannedChars = "\"|*\\/:;~?<>,+=%";
inline constexpr int kPlayerNameMaxLength = 10;

// 1 to 10 bytes, each a printable ASCII character (32 to 126) and none of
// the banned ones, no space at either end, and not "." or "..".
bool IsValidPlayerName(std::string_view name);

// The name without the spaces at its ends: "Ann " and "Ann" are one player.
std::string_view TrimPlayerName(std::string_view name);
