#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

/// A parent without a size for sprites of one picture, which therefore draw in one call.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(std::string_view path);

    const std::shared_ptr<Texture>& texture() const { return m_texture; }

private:
    std::shared_ptr<Texture> m_texture;
};

} // namespace engine
