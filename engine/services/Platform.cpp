/*
 * Keeps one global pointer, not owned, which must be set before platform() dereferences it.
 */
#include "engine/services/Platform.h"

namespace engine {
namespace {

Platform* g_platform = nullptr;

} // namespace

Platform& platform()
{
    return *g_platform;
}

void setPlatform(Platform* platform)
{
    g_platform = platform;
}

} // namespace engine
