/*
 * Runs actions on a node as a tree: timed leaves change the node, and inner actions run their
 * parts in turn or at once. advance() takes a span of time down the tree and gives back what was
 * not used, or nothing while the action still runs. A sequence hands that rest to its next part,
 * so no time is lost between parts. Progress is stored in each action and apart from its settings,
 * which lets rewind() make a finished one ready for another round. The free functions at the end
 * are thin wrappers that choose what is read at the start and what is applied at each step.
 */
#include "engine/scene/Action.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {
namespace {

using State = Action::State;

// Durations are floats and steps are sixtieths; without some slack 0.1 s would take a seventh step.
constexpr double SLACK = 1e-5;

State positionOf(const Node& node)
{
    return {node.x(), node.y()};
}

State rotationOf(const Node& node)
{
    return {node.rotation()};
}

// Half is added before the conversion: from 255 to 0 at share 0.5, lerp gives 127.5, which becomes
// 128.
std::uint8_t channelBetween(float from, int to, float share)
{
    return static_cast<std::uint8_t>(toInt(std::lerp(from, static_cast<float>(to), share) + 0.5));
}

} // namespace

Action Action::timed(float seconds, Read read, Apply apply)
{
    Action action(Kind::Timed);
    // A negative time counts as none, and such an action finishes in its first advance.
    action.m_duration = std::max(0.0f, seconds);
    action.m_read = read;
    action.m_apply = std::move(apply);
    return action;
}

Action Action::inTurn(std::vector<Action> parts, int rounds)
{
    Action action(Kind::InTurn);
    action.m_parts = std::move(parts);
    action.m_rounds = rounds;
    return action;
}

Action Action::atOnce(std::vector<Action> parts)
{
    Action action(Kind::AtOnce);
    action.m_parts = std::move(parts);
    return action;
}

std::optional<double> Action::advance(Node& node, double seconds, const bool& stopped)
{
    const std::optional<double> left = m_kind == Kind::Timed    ? advanceTimed(node, seconds)
                                       : m_kind == Kind::InTurn ? advanceInTurn(node, seconds, stopped)
                                                                : advanceAtOnce(node, seconds, stopped);
    // Written after the callbacks have run, so the action must still exist then, even if a
    // callback removed the node. advanceAtOnce reads it to pass over finished parts.
    m_progress.finished = left.has_value();
    return left;
}

std::optional<double> Action::advanceTimed(Node& node, double seconds)
{
    // Read on the first advance and not when the action is built, so a part of a sequence starts
    // from where the part before it left the node.
    if (!m_progress.begun && m_read)
        m_progress.start = m_read(node);
    m_progress.begun = true;
    m_progress.elapsed += seconds;
    const bool finished = m_progress.elapsed >= m_duration - SLACK;
    // The last step gets exactly 1, however far the time overshoots. It also keeps a duration of 0
    // away from the division.
    if (m_apply)
        m_apply(node, m_progress.start, finished ? 1.0f : static_cast<float>(m_progress.elapsed / m_duration));
    if (!finished)
        return std::nullopt;
    // The slack can end an action slightly before its duration, and the rest must not become
    // negative.
    return std::max(0.0, m_progress.elapsed - m_duration);
}

std::optional<double> Action::advanceInTurn(Node& node, double seconds, const bool& stopped)
{
    // Zero rounds return all the time at once. A negative number is never reached, because `round`
    // then stays at 0.
    while (m_progress.round != m_rounds) {
        // Noted before `begun` is set: true when the round starts within this call. If such a
        // round also leaves `seconds` as it was, an endless loop would never get out of this
        // function.
        const bool wholeRound = m_progress.part == 0 && !m_progress.begun;
        const double before = seconds;
        m_progress.begun = true;
        for (; m_progress.part < m_parts.size(); ++m_progress.part) {
            const std::optional<double> left = m_parts[m_progress.part].advance(node, seconds, stopped);
            if (!left || stopped)
                return std::nullopt;
            // The next part gets just what this one left: if 0.01 s of a 0.03 s step were still
            // needed, it starts with 0.02 s.
            seconds = *left;
        }
        // rewind() clears the round as well, so it is saved first.
        const int round = m_progress.round;
        rewind();
        if (m_rounds >= 0)
            m_progress.round = round + 1;
        else if (wholeRound && seconds == before)
            return std::nullopt; // an endless action that takes no time runs once a step
    }
    return seconds;
}

std::optional<double> Action::advanceAtOnce(Node& node, double seconds, const bool& stopped)
{
    // Every part gets the full step, and the smallest rest counts. Parts of 0.3 s and 0.5 s in
    // steps of 0.2 s: the third step passes over the first part, and the second leaves 0.1 s.
    // Without parts the whole step is left.
    std::optional<double> leastLeft = seconds;
    for (Action& part : m_parts) {
        if (part.m_progress.finished)
            continue;
        leastLeft = std::min(leastLeft, part.advance(node, seconds, stopped)); // "unfinished" is the least
        if (stopped)
            return std::nullopt;
    }
    return leastLeft;
}

// Clears the start state too, so each part reads the node afresh in the next round.
void Action::rewind()
{
    m_progress = {};
    for (Action& part : m_parts)
        part.rewind();
}

Action moveTo(float seconds, Vec2 position)
{
    return Action::timed(seconds, positionOf, [position](Node& node, const State& start, float share) {
        // std::lerp gives exactly its target at share 1, so no rounding error is left at the end.
        node.setPosition({std::lerp(start[0], position.x, share), std::lerp(start[1], position.y, share)});
    });
}

Action moveBy(float seconds, Vec2 offset)
{
    return Action::timed(seconds, positionOf, [offset](Node& node, const State& start, float share) {
        // Counted from the start and not added step by step, so errors do not pile up. Two moves
        // of one node at the same time overwrite each other for the same reason.
        node.setPosition(Vec2{start[0], start[1]} + offset * share);
    });
}

Action curveTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    return Action::timed(seconds, positionOf, [=](Node& node, const State& start, float t) {
        const float u = 1 - t;
        // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
        node.setPosition(Vec2{start[0], start[1]} * (u * u * u) + control1 * (3 * u * u * t) +
                         control2 * (3 * u * t * t) + end * (t * t * t));
    });
}

Action scaleTo(float seconds, float scale)
{
    return Action::timed(
        seconds,
        [](const Node& node) {
            return State{node.scaleX(), node.scaleY()};
        },
        [scale](Node& node, const State& start, float share) {
            node.setScale(std::lerp(start[0], scale, share), std::lerp(start[1], scale, share));
        });
}

Action rotateTo(float seconds, float degrees)
{
    return Action::timed(seconds, rotationOf, [degrees](Node& node, const State& start, float share) {
        // Takes the numbers as they are and not the shorter way round: from 350 to 10 it turns
        // back through 180.
        node.setRotation(std::lerp(start[0], degrees, share));
    });
}

Action rotateBy(float seconds, float degrees)
{
    return Action::timed(seconds, rotationOf, [degrees](Node& node, const State& start, float share) {
        // Whole turns are dropped, or an endless spin would lose its precision.
        node.setRotation(std::fmod(start[0], 360.0f) + degrees * share);
    });
}

Action fadeTo(float seconds, int opacity)
{
    return Action::timed(
        seconds, [](const Node& node) { return State{static_cast<float>(node.opacity())}; },
        [opacity](Node& node, const State& start, float share) {
            node.setOpacity(channelBetween(start[0], opacity, share));
        });
}

Action tintTo(float seconds, Color color)
{
    return Action::timed(
        seconds,
        [](const Node& node) {
            const Color now = node.color();
            return State{static_cast<float>(now.r), static_cast<float>(now.g), static_cast<float>(now.b)};
        },
        [color](Node& node, const State& start, float share) {
            node.setColor({channelBetween(start[0], color.r, share), channelBetween(start[1], color.g, share),
                           channelBetween(start[2], color.b, share)});
        });
}

Action delay(float seconds)
{
    // With nothing to read or apply, it just uses up time.
    return Action::timed(seconds, nullptr, nullptr);
}

Action call(std::function<void(Node*)> callback)
{
    // With a duration of 0 it runs once, on its first advance, and passes the whole step on to
    // what follows.
    return Action::timed(0, nullptr,
                         [callback = std::move(callback)](Node& node, const State&, float) { callback(&node); });
}

Action removeSelf()
{
    return Action::timed(0, nullptr, [](Node& node, const State&, float) { node.removeFromParent(); });
}

Action repeat(int times, Action action)
{
    // The action becomes the single part of a sequence, and `times` its rounds: 0 skips it, below
    // 0 never ends.
    return Action::inTurn(detail::listOf(std::move(action)), times);
}

Action forever(Action action)
{
    return repeat(-1, std::move(action));
}

} // namespace engine
