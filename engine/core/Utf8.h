#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Every byte that is no part of a valid character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

/// The longest start of `text` that has at most `maxBytes` bytes and does not end inside a character.
std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes);

} // namespace engine
