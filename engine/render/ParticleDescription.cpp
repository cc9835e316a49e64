/*
 * Reads an effect's description from a property list and paints the masks that its particles are
 * drawn with. load hands the file to parse, which finds each key in FIELDS and reads the value
 * after it into that member. A single unknown key or unreadable value rejects the whole file, and
 * load then returns an invisible effect. The painted cells, shapeCell and SHAPE_NAMES all rely on
 * the order of the Shape enum.
 */
#include "engine/render/ParticleDescription.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <map>
#include <variant>

namespace engine {
namespace {

using Description = ParticleDescription;
using Shape = Description::Shape;

constexpr std::array<std::string_view, 3> SHAPE_NAMES = {"glow", "spark", "disc"};
constexpr int CELL = 64;
constexpr int MOST_PARTICLES = 1000;

using Field = std::variant<float Description::*, Vec2 Description::*, ColorF Description::*, Shape Description::*>;

// The type of the member pointer also picks the overload of read that parses the value. A member
// without an entry here cannot be set, and its key makes the file fail.
const std::map<std::string_view, Field> FIELDS = {
    {"shape", &Description::shape},
    {"burst", &Description::burst},
    {"rate", &Description::rate},
    {"life", &Description::life},
    {"lifeSpread", &Description::lifeSpread},
    {"offset", &Description::offset},
    {"area", &Description::area},
    {"radius", &Description::radius},
    {"directionSpread", &Description::directionSpread},
    {"speed", &Description::speed},
    {"speedSpread", &Description::speedSpread},
    {"gravity", &Description::gravity},
    {"drag", &Description::drag},
    {"startSize", &Description::startSize},
    {"endSize", &Description::endSize},
    {"sizeSpread", &Description::sizeSpread},
    {"spinSpread", &Description::spinSpread},
    {"startColor", &Description::startColor},
    {"endColor", &Description::endColor},
    {"startColorSpread", &Description::startColorSpread},
    {"endColorSpread", &Description::endColorSpread},
    {"fadeIn", &Description::fadeIn},
    {"fadeOut", &Description::fadeOut},
};

bool read(pugi::xml_node value, float& number)
{
    const std::string_view text = value.text().as_string();
    // from_chars also accepts "inf" and "nan", which isfinite turns away. A missing node has empty
    // text and fails, so readArray rejects an array that is too short.
    return std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc{} && std::isfinite(number);
}

bool readArray(pugi::xml_node array, std::initializer_list<float*> numbers)
{
    pugi::xml_node item = array.first_child();
    for (float* number : numbers) {
        if (!read(item, *number))
            return false;
        item = item.next_sibling();
    }
    return true;
}

bool read(pugi::xml_node value, Vec2& point)
{
    return readArray(value, {&point.x, &point.y});
}

bool read(pugi::xml_node value, ColorF& color)
{
    return readArray(value, {&color.r, &color.g, &color.b, &color.a});
}

bool read(pugi::xml_node value, Shape& shape)
{
    const auto* name = std::ranges::find(SHAPE_NAMES, value.text().as_string());
    // The position is the enum's value: "disc" is at 2. An unknown name gives 3, which is no
    // shape, but the false returned below makes load discard the description.
    shape = static_cast<Shape>(name - SHAPE_NAMES.begin());
    return name != SHAPE_NAMES.end();
}

bool parse(const std::filesystem::path& file, Description& description)
{
    pugi::xml_document document;
    if (!document.load_file(file.c_str()))
        return false;
    const pugi::xml_node entries = document.child("plist").child("dict");
    for (const pugi::xml_node key : entries.children("key")) {
        const auto field = FIELDS.find(key.text().as_string());
        if (field == FIELDS.end() ||
            !std::visit([&](auto member) { return read(key.next_sibling(), description.*member); }, field->second))
            return false;
    }
    // Missing elements come back as null nodes, so a file without the dictionary fails only here.
    // Members whose keys are absent keep their defaults.
    return !entries.empty();
}

/// x and y run from -1 to 1; every shape has faded out before the edge.
float coverage(Shape shape, float x, float y)
{
    const auto ramp = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    // The factor brings the distance to 1 at a radius of about 0.95, so `soft` reaches 0 just
    // inside the cell's edge.
    const float distance = std::hypot(x, y) * 1.05f;
    const float soft = ramp(1 - distance * distance);
    switch (shape) {
    case Shape::Glow:
        return soft * soft * soft;
    case Shape::Spark:
        // The roots draw the light in along the axes. The first term is a full 1 at (0.25, 0) but
        // only about 0.33 at (0.25, 0.25).
        return ramp((1 - std::pow(std::abs(x), 0.55f) - std::pow(std::abs(y), 0.55f)) * 5) +
               0.5f * std::pow(soft, 6.0f);
    case Shape::Disc:
        return ramp((0.45f - distance) * 6) + 0.5f * soft * soft * soft;
    }
    return 0;
}

} // namespace

ParticleDescription ParticleDescription::load(const std::filesystem::path& file)
{
    if (Description description; parse(file, description))
        return description;
    logOnce("missing or broken particle description: " + file.string());
    // Endless, because a screen may keep a pointer to an effect that it expects to last.
    Description invisible;
    // With a rate it is no one-shot, and its default sizes of 0 keep the particles unseen.
    invisible.rate = 1;
    return invisible;
}

std::size_t ParticleDescription::mostAlive() const
{
    // The longest life counts: a burst of 10 and a rate of 20 with a life of 1 ± 0.5 give 10 + 30
    // + 2 = 42. The lower bound keeps a negative sum from becoming a huge size.
    return static_cast<std::size_t>(std::clamp(toInt(burst + rate * (life + lifeSpread) + 2), 0, MOST_PARTICLES));
}

Rect ParticleDescription::shapeCell() const
{
    return {static_cast<float>(static_cast<int>(shape) * CELL), 0, CELL, CELL};
}

Texture paintParticleShapes()
{
    constexpr int WIDTH = CELL * SHAPE_NAMES.size();
    // Samples the middle of each texel, so a cell runs evenly from about -0.984 to 0.984.
    const auto centred = [](int texel) { return (static_cast<float>(texel % CELL) + 0.5f) * 2 / CELL - 1; };
    // Its `file` stays empty, by which DrawList::addCell knows a mask and draws its cells without
    // a margin.
    Texture texture;
    texture.size = {WIDTH, CELL};
    texture.changedToRow = CELL;
    for (int y = 0; y < CELL; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const float share = coverage(static_cast<Shape>(x / CELL), centred(x), centred(y));
            // Spark and disc add a glow to their core and can exceed 1, as the disc's centre does
            // with 1.5, so the share is capped before it becomes a byte.
            texture.mask.push_back(static_cast<std::uint8_t>(toInt(255 * std::min(share, 1.0f))));
        }
    }
    return texture;
}

} // namespace engine
