#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Single-instance lock: true when this is the only running copy. The lock is
// held until the process ends (the kernel drops it even after a crash).
bool AcquireInstanceLock(const std::string& name, const std::string& fallbackFolder);

// A modal message box; prints to standard error when no box can be shown
// (headless, or no display).
void MessageBox(const std::string& title, const std::string& text, bool error);
// How many message boxes this run has asked for (shown or printed).
int MessageBoxCount();

// Physical memory in bytes (total, available); false when unknown.
bool MemoryStatus(uint64_t& total, uint64_t& available);

// "Linux 6.1.0" and the like.
std::string OSDescription();

// Local wall-clock time, broken down.
struct LocalTime { int year, month, day, hour, minute, second; };
LocalTime NowLocal();

}  // namespace platform
