/*
 * Formats lines printf-style and sends them to a replaceable sink or to stderr. One mutex guards
 * the sink and the set of lines already said, so lines from several threads do not mix. Formatting
 * happens before the lock is taken.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

std::mutex g_mutex;
std::function<void(const std::string&)> g_sink;
std::set<std::string> g_saidOnce;

std::string formatList(const char* format, va_list arguments)
{
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // real pass.
    va_list measuring;
    va_copy(measuring, arguments);
    // A formatting error gives a negative length, which becomes an empty string.
    std::string text(static_cast<std::size_t>(std::max(0, std::vsnprintf(nullptr, 0, format, measuring))), '\0');
    va_end(measuring);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

void write(const std::string& line)
{
    // The caller holds g_mutex, so a sink must not log anything itself.
    if (g_sink)
        g_sink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

std::string formatted(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatList(format, arguments);
    va_end(arguments);
    return text;
}

void logLine(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string line = formatList(format, arguments);
    va_end(arguments);
    const std::lock_guard lock(g_mutex);
    write(line);
}

void logOnce(const std::string& line)
{
    const std::lock_guard lock(g_mutex);
    if (g_saidOnce.insert(line).second)
        write(line);
}

void setLogSink(std::function<void(const std::string&)> sink)
{
    const std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
    g_saidOnce.clear();
}

} // namespace engine
