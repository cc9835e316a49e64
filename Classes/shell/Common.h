#pragma once

#include "Classes/data/Codes.h"

#include <string>

/// Number labels use FONT_AVANT_GARDE_BOLD in every language.
inline constexpr const char* g_fontName[FONT_COUNT] = {
    "fonts/Avant Garde Book BT.ttf",
    "fonts/AvantGardeMdITCTT Bold.ttf",
    "fonts/KoPubDotumBold.ttf",
    "fonts/tahoma.ttf",
    "fonts/tahomabd.ttf",
    "fonts/AndikaNewBasic-R.ttf",
    "fonts/AndikaNewBasic-B.ttf",
    "fonts/Traditional Chinese Fonts.ttf",
};

// How a scene fits the design area of 1080 × 1920 to the screen.
constexpr int GLVIEW_TITLE = 0;  ///< fills the screen and crops
constexpr int GLVIEW_MENU = 1;   ///< keeps the height
constexpr int GLVIEW_BATTLE = 2; ///< keeps the width

/// Also copies the resulting size into the player state, where the screens read it.
void setGlviewType(int kind);

/// Copies `src` with a comma between groups of three characters. A `dst` that may be too short for that
/// stops the program, in every build.
void util_add_comma_to_num(const char* src, char* dst, int buflen);

/// 1234567 as "1,234,567".
std::string grouped(int number);
