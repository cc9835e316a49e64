#pragma once

// What the pieces of the battle must agree on, since they all draw on one layer.

#include "Classes/battle/BattlePart.h"

enum BattleZ {
    Z_BG = 0,
    Z_BOSS = 1,
    Z_CREATURE = 4,
    Z_STRIKE = 5, ///< slashes and bursts
    Z_DAMAGE = 6,
    Z_FLIGHT = 7,
    Z_ICONS = 8,
    Z_COVER = 9,
    Z_CRITICAL = 10,
    Z_FEVER_FLASH = 11,
    Z_BUTTON_AURA = 12,
    Z_LANE_BUTTON = 13,
    Z_BUTTON_BURST = 14,
    Z_GAUGE_FILL = 16,
    Z_GAUGE_GLOW = 17,
    Z_PANEL = 18,
    Z_GAUGE_FLASH = 19,
    Z_GAUGE_RING = 20,
    Z_CARRIER = 21,
    Z_BAR = 22,
    Z_NUMBERS = 23,
    Z_PAUSE_BUTTON = 24,
    Z_DIMMER = 25,
    Z_RESULT = 26,
    Z_POPUP = 27,
};

// The particles that presses set off.
inline constexpr const char* PARTICLES_TRAIL = "particle/atk2_attack.plist";
inline constexpr const char* PARTICLES_LANDING = "particle/atk2_bomb.plist";
inline constexpr const char* PARTICLES_FEVER_PRESS = "particle/btneff_3.plist";
inline constexpr const char* PARTICLES_ASSIST = "particle/dmgeff_1.plist";

constexpr Size ICON_CELL{170, 170};

constexpr ColorF ELEMENT_COLORS[ELEMENT_COUNT] = {{1, 0, 0}, {0.2f, 0.9f, 1}, {0.2f, 1, 0.2f}, {1, 1, 0.2f}};

/// Passes over null, which is what an effect is while the effects option is off.
inline void tint(ParticleEffect* effect, ColorF color, float startAlpha, float endAlpha)
{
    if (!effect)
        return;
    effect->setStartColor(color.withAlpha(startAlpha));
    effect->setEndColor(color.withAlpha(endAlpha));
}
