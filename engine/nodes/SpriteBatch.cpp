/*
 * Fetches the batch's picture by path from the engine's resources.
 */
#include "engine/nodes/SpriteBatch.h"

#include "engine/Runtime.h"

namespace engine {

SpriteBatch::SpriteBatch(std::string_view path) : m_texture(resources().texture(path)) {}

} // namespace engine
