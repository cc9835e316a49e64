#pragma once

#include <functional>
#include <string>

namespace engine {

/// The C library's formatting, into a string of the right length.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

/// Writes one line to the log. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

/// For faults that would otherwise repeat every frame: the same line is written only once.
void logOnce(const std::string& line);

/// Redirects the log, which goes to stderr when `sink` is empty, and lets logOnce start afresh.
void setLogSink(std::function<void(const std::string&)> sink);

} // namespace engine
