#pragma once
// The game's version, written in this one place: the build reads it from
// here (project version, package, AppStream release), the window title and
// `glimmer --version` show it.
#define GLIMMER_VERSION "1.12"

namespace core {
inline constexpr const char* kVersion = GLIMMER_VERSION;
inline constexpr const char* kGameTitle = "Glimmer V" GLIMMER_VERSION;
}
