#pragma once
// Results of a fuzz run are added into this sink so that the optimiser
// cannot drop the work that produced them.
#include <cstddef>
#include <cstdint>
#include <string_view>

inline volatile std::size_t g_fuzzSink = 0;

inline void Sink(std::size_t v) { g_fuzzSink = g_fuzzSink + v; }

inline std::string_view AsBytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}
