/*
 * Keeps values in memory and lists the changed keys in m_pending until flush has got them through
 * commit. Numeric reads share number, which accepts whole and real values alike.
 */
#include "engine/services/KeyValueStore.h"

#include "engine/core/Numbers.h"

#include <algorithm>
#include <cfloat>

namespace engine {

int KeyValueStore::getInt(const std::string& key) const
{
    return toInt(number(key));
}

float KeyValueStore::getFloat(const std::string& key) const
{
    const double value = number(key);
    // Converting a double beyond float's range is undefined, so 1e39 becomes infinity explicitly.
    return std::abs(value) > FLT_MAX ? (value < 0 ? -INFINITY : INFINITY) : static_cast<float>(value);
}

std::string KeyValueStore::getString(const std::string& key) const
{
    const auto found = m_values.find(key);
    const auto* text = found == m_values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : "";
}

void KeyValueStore::flush()
{
    if (commit(m_pending))
        m_pending.clear();
}

double KeyValueStore::number(const std::string& key) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return 0;
    if (const auto* whole = std::get_if<std::int64_t>(&found->second))
        return static_cast<double>(*whole);
    const auto* real = std::get_if<double>(&found->second);
    return real ? *real : 0;
}

void KeyValueStore::set(const std::string& key, Value value)
{
    m_values.insert_or_assign(key, std::move(value));
    // A key set twice is listed once, at its first place; commit finds the latest value in
    // m_values.
    if (std::ranges::find(m_pending, key) == m_pending.end())
        m_pending.push_back(key);
}

} // namespace engine
