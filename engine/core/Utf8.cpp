/*
 * Decodes UTF-8 strictly and cuts it at character boundaries. Decoding goes one character at a
 * time and, at a bad byte, moves on by that byte alone, so valid text after it is still found.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine {
namespace {

bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The length of the character at the start of `text`, or 0 when there is no valid one.
std::size_t decodeFirst(std::string_view text, char32_t& code)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits give the length: 0xE2 is 1110 0010, so three bytes, and the mask 0x7F
    // >> 3 keeps its low bits, 2.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    code = lead & (0x7Fu >> length);
    if (length == 0)
        return 1;
    // A single leading one marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4 || length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!continuesCharacter(text[i]))
            return 0;
        code = code << 6 | (static_cast<unsigned char>(text[i]) & 0x3Fu);
    }
    // Rejects codes written with more bytes than they need: C0 80 decodes to 0, below the 0x80
    // that two bytes must reach.
    constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= SMALLEST_OF_LENGTH[length] && code <= 0x10FFFF && !surrogate ? length : 0;
}

} // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string codes;
    while (!text.empty()) {
        char32_t code = 0;
        const std::size_t length = decodeFirst(text, code);
        codes += length ? code : U'\uFFFD';
        text.remove_prefix(length ? length : 1);
    }
    return codes;
}

std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes)
{
    // Steps back while the first byte left out belongs to a character already begun. For 61 C3 A9
    // and a limit of 2, byte 2 is A9, so the cut moves to 1.
    while (maxBytes > 0 && maxBytes < text.size() && continuesCharacter(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
}

} // namespace engine
