#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Node;

/// A change of a node over time. Actions are values, built by the free functions below; each starts
/// from the state that the node has when its turn comes and ends exactly on its target.
class Action {
public:
    using State = std::array<float, 3>;
    using Read = State (*)(const Node&);
    /// `share` runs from 0 to 1.
    using Apply = std::function<void(Node&, const State& start, float share)>;

    static Action timed(float seconds, Read read, Apply apply);
    /// `rounds` below 0 never end.
    static Action inTurn(std::vector<Action> parts, int rounds);
    static Action atOnce(std::vector<Action> parts);

    /// Gives the unused part of `seconds` once finished. A callback may set `stopped` to end it early.
    std::optional<double> advance(Node& node, double seconds, const bool& stopped);

private:
    enum class Kind { Timed, InTurn, AtOnce };

    explicit Action(Kind kind) : m_kind(kind) {}

    std::optional<double> advanceTimed(Node& node, double seconds);
    std::optional<double> advanceInTurn(Node& node, double seconds, const bool& stopped);
    std::optional<double> advanceAtOnce(Node& node, double seconds, const bool& stopped);
    void rewind();

    Kind m_kind;
    float m_duration = 0;
    Read m_read = nullptr;
    Apply m_apply;
    std::vector<Action> m_parts;
    int m_rounds = 1;

    struct Progress {
        bool begun = false;
        bool finished = false;
        double elapsed = 0;
        State start{};
        std::size_t part = 0;
        int round = 0;
    } m_progress;
};

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
/// Along a cubic Bézier curve from where the node is.
Action curveTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(float seconds, float scale);
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action tintTo(float seconds, Color color);
Action delay(float seconds);
Action call(std::function<void(Node*)> callback);
Action removeSelf();
Action repeat(int times, Action action);
Action forever(Action action);

namespace detail {

template <class... Actions>
std::vector<Action> listOf(Actions... actions)
{
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

} // namespace detail

template <class... Actions>
Action sequence(Actions... actions)
{
    return Action::inTurn(detail::listOf(std::move(actions)...), 1);
}

/// Ends with the longest.
template <class... Actions>
Action together(Actions... actions)
{
    return Action::atOnce(detail::listOf(std::move(actions)...));
}

} // namespace engine
