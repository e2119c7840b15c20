#pragma once
// The game's name and version as the window title shows them.
namespace core {
inline constexpr const char* kGameTitle = "Glimmer V1.12";
}
