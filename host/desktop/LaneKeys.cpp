#include "host/desktop/LaneKeys.h"

#include "Classes/battle/AtkModeScene.h"
#include "engine/sdl/Window.h"

namespace desktop {
namespace {

constexpr std::string_view KEYS = "dfjk";

/// Null unless a battle runs. One that is fading out has no buttons any more.
const Node* laneButton(std::size_t key)
{
    if (!scenes().takesInput())
        return nullptr;
    for (const auto& layer : scenes().runningScene()->children()) {
        if (const auto* battle = dynamic_cast<const AtkModeScene*>(layer.get()))
            return battle->m_pLaneBtn[g_GData->m_nBattleMode == BATTLE_HARD ? key : key / 2];
    }
    return nullptr;
}

} // namespace

void touchLaneOfKey(char letter, bool down)
{
    const std::size_t key = KEYS.find(letter);
    if (key == KEYS.npos)
        return;
    const Node* button = laneButton(key);
    // A key that was held beyond the battle is still lifted, or its finger would stay down for good.
    if (down && !button)
        return;
    const int finger = engine::Window::FIRST_FREE_TOUCH_ID + static_cast<int>(key);
    const Vec2 point = button ? scenes().view()->designToScreen()(button->position()) : Vec2{};
    runtime().input().touch(down ? TouchPhase::Began : TouchPhase::Ended, {{finger, point}});
}

} // namespace desktop
