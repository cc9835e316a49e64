#pragma once

#include <cstdlib>

/// A number from the environment, by which a short test is stretched into a long run.
inline int setting(const char* name, int usual)
{
    const char* text = std::getenv(name);
    return text ? static_cast<int>(std::strtol(text, nullptr, 10)) : usual;
}
