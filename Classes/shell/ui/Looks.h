#pragma once

// How the pieces of a screen look and move, wherever they stand.

#include "Classes/data/Player.h"
#include "Classes/data/TextDataClass.h"
#include "Classes/shell/Common.h"
#include "engine/Engine.h"

// Every screen is written in the engine layer's terms.
using namespace engine;

constexpr Color YELLOW{255, 255, 0};
constexpr Color DARK_YELLOW{200, 200, 0};
constexpr Color ORANGE{255, 150, 0};
constexpr Color GREEN{0, 255, 0};
constexpr Color RED{255, 0, 0};
constexpr Color DISABLED_GREY{100, 100, 100};

// Anchors.
constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 LEFT{0, 0.5f};
constexpr Vec2 RIGHT{1, 0.5f};
constexpr Vec2 BOTTOM{0.5f, 0};
constexpr Vec2 BOTTOM_LEFT{0, 0};

/// Evenly spaced places, counted row by row.
struct Grid {
    Vec2 first;
    Vec2 step; ///< to the next column and to the next row
    int columns = 1;

    constexpr Vec2 operator[](int index) const
    {
        const int row = index / columns;
        return first + Vec2{step.x * static_cast<float>(index % columns), step.y * static_cast<float>(row)};
    }
};

/// The running scene's design size.
inline float winWidth()
{
    return g_GData->m_fWinWidth;
}

inline float winHeight()
{
    return g_GData->m_fWinHeight;
}

inline const char* textOf(int slot)
{
    return g_TD->m_sText[slot];
}

/// The current language's name of a creature, a gear or a boss.
template <class Record>
const char* nameOf(const Record& record)
{
    return record.m_sName[g_TD->nameLanguage()];
}

inline bool effectsAreOn()
{
    return g_GData->m_bOptFlag[OPT_EFFECT];
}

/// The front view.
std::string creaturePicture(int stage);

/// Stamina and the powers as whole numbers, the other abilities as percentages.
std::string abilityText(int ability, float value, int decimals = 3);
/// Of a sub-option's name.
Color gradeColor(int grade);

/// Shows frame `index` of a sheet whose frames stand side by side and are as large as the one shown now.
void showFrame(Sprite* sprite, int index);
void showNodes(std::initializer_list<Node*> nodes, bool visible); ///< passes over null

/// Removes the node, if there is one, and forgets it.
template <class T>
void discard(T*& node)
{
    if (node)
        node->removeFromParent();
    node = nullptr;
}

/// Lines up nodes that are anchored at their left edge, centred on `centreX`, with `gap` after the first.
/// Only the first one's scale counts: it may be an icon.
void centreRow(float centreX, float gap, std::initializer_list<Node*> nodes);
/// Where a text goes that follows `label` on its line. Both are anchored at their left edge.
Vec2 after(const TextLabel* label, float gap);
/// A gem and a grouped amount, as a row centred on `centreX`.
void showGems(Sprite* icon, TextLabel* label, int amount, float centreX);

/// Shows the left `share` of a bar whose picture is `full`.
void showShare(Sprite* bar, Size full, float share);
/// What is left of the current boss, as a bar and in numbers.
void showBossHp(Sprite* bar, Size full, TextLabel* label);

/// Squash and stretch by the frame: the height changes by `step` and the width by half of it the other way.
struct Breath {
    float step;
    float tallest;
    float flattest;
};
/// `phase` is 0 while the node grows taller and 1 while it grows flatter.
void breathe(Node* node, int& phase, const Breath& breath);
/// Two seconds to one place and two to the other, for ever.
void hover(Node* node, Vec2 first, Vec2 second);
/// Grows a node by `step` a frame; true once it has reached full size.
bool popIn(Node* node, float step);
/// The multiplier's icon: it throbs while there is a boost.
void showBoost(Sprite* icon, TextLabel* label, float multiple);
/// What the necklaces add to the gems of a battle, as "12.5%".
std::string necklaceBonusText();
