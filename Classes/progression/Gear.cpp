/*
 * Answers questions about one gear kind by pairing the player's rank, level and sub-options in
 * g_GData with the records in g_GameDB. Nothing is cached, so an answer describes the moment of
 * the call and is out of date after the next upgrade. drawSubOption is the one function here that
 * changes the player's state; the glow functions restyle an effect that is handed to them.
 */
#include "Classes/progression/Gear.h"

namespace {

constexpr ColorF RANK_COLORS[PARTS_RANK_COUNT] = {
    {}, {1, 1, 1}, {0.5f, 1, 0}, {0.2f, 0.2f, 1}, {1, 0.2f, 1}, {1, 0.3f, 0}, {0.5f, 0.5f, 0.5f},
};
/// Around the top rank's grey, this gives every colour.
constexpr ColorF RAINBOW{0.5f, 0.5f, 0.5f, 0};

void showGlow(ParticleEffect* glow, int rank, float startAlpha, ColorF end, ColorF topRankEndVariance)
{
    if (!glow)
        return;
    glow->setVisible(rank > 0);
    if (rank == 0)
        return;
    glow->setStartColor(RANK_COLORS[rank].withAlpha(startAlpha));
    glow->setEndColor(end);
    if (rank == PARTS_TOP_RANK)
        glow->setColorVariance(RAINBOW, topRankEndVariance);
}

} // namespace

const PartsData& currentParts(int kind)
{
    return g_GameDB->m_PartsData[kind][g_GData->m_nPartsRank[kind]];
}

bool isPartsAtTopLevel(int kind)
{
    return g_GData->m_nPartsLevel[kind] >= currentParts(kind).m_nMaxLevel;
}

bool isPartsMaxed(int kind)
{
    return isPartsAtTopLevel(kind) && g_GData->m_nPartsRank[kind] == PARTS_TOP_RANK;
}

std::string partsPicture(int kind, int rank)
{
    return formatted("parts/parts_%d_%d.png", kind, rank);
}

void showRankGlow(ParticleEffect* glow, int rank, float startAlpha)
{
    // The end colour is looked up before showGlow can turn rank 0 away, so the table needs its
    // blank first entry.
    showGlow(glow, rank, startAlpha, RANK_COLORS[rank].withAlpha(0.15f), RAINBOW);
}

void showAvatarGlow(ParticleEffect* glow, int rank)
{
    showGlow(glow, rank, 1, {0, 0, 0, 0.5f}, {});
}

SubOption subOptionAt(int kind, int slot)
{
    return {g_GData->m_nPartsSubType[kind][slot], g_GData->m_nPartsSubLevel[kind][slot],
            g_GData->m_fPartsSubValue[kind][slot]};
}

SubOption drawSubOption(int kind, int slot)
{
    const int type = g_GameDB->getPartsSubType();
    const int grade = g_GameDB->getPartsSubLevel();
    // Drawn last, because the range of a value depends on the type and grade.
    const float value = g_GameDB->getPartsSubValue(type, grade);
    g_GData->partsSubNew(kind, slot, type, grade, value);
    return {type, grade, value};
}
