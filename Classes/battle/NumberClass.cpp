/*
 * Keeps the real score and combo of a battle and rolls the shown score and boss HP after them. A
 * press enters through upScore, which counts it and either raises or breaks the combo; the time
 * gauge is told of both, since the fever charge follows the combo. roopScore, called repeatedly,
 * closes the gap between the shown and the real values. initData must run before initImg, which
 * already prints the boss HP that initData copies.
 */
#include "Classes/battle/NumberClass.h"

#include "Classes/battle/AtkModeScene.h"
#include "Classes/battle/BattleLooks.h"
#include "Classes/data/Milestones.h"

#include <utility>

namespace {

// A fever press scores four ordinary hits: with a hit score of 250 it adds 1000.
constexpr double FEVER_SCORE_FACTOR = 4;

// The combo grows by one per hit, so a long enough run meets each of these values exactly.
constexpr Milestone COMBO_MILESTONES[] = {
    {123, ACH_COMBO_123},   {280, ACH_COMBO_280},   {365, ACH_COMBO_365},   {456, ACH_COMBO_456},
    {612, ACH_COMBO_612},   {789, ACH_COMBO_789},   {936, ACH_COMBO_936},   {1000, ACH_COMBO_1000, true},
    {1173, ACH_COMBO_1173}, {1543, ACH_COMBO_1543}, {2001, ACH_COMBO_2001}, {3114, ACH_COMBO_3114},
    {5523, ACH_COMBO_5523}, {8848, ACH_COMBO_8848}, {9999, ACH_COMBO_9999},
};
// Compared with the length of the combo that has just broken, not with a running one.
constexpr Milestone BREAK_MILESTONES[] = {
    {22, ACH_BREAK_22, true}, {99, ACH_BREAK_99},     {499, ACH_BREAK_499},
    {999, ACH_BREAK_999},     {4999, ACH_BREAK_4999}, {9999, ACH_BREAK_9999},
};
constexpr Milestone SCORE_MILESTONES[] = {
    {1000, ACH_SCORE_1000},     {2500, ACH_SCORE_2500},       {5000, ACH_SCORE_5000},     {10000, ACH_SCORE_10000},
    {25000, ACH_SCORE_25000},   {50000, ACH_SCORE_50000},     {100000, ACH_SCORE_100000}, {250000, ACH_SCORE_250000},
    {500000, ACH_SCORE_500000}, {1000000, ACH_SCORE_1000000},
};

constexpr Milestone SLUMP_CLASSES[] = {{100, ACH_SLUMP_100}, {200, ACH_SLUMP_200}, {400, ACH_SLUMP_400}};
constexpr int SLUMP_BREAKS = 3;

/// A break that is not the next of the series sets it back, and does not start it anew.
void followSeries(int& done, int combo, std::initializer_list<int> series, Achievement achievement)
{
    // With {150, 300, 450}, breaks at 150, 300 and 450 take done through 1 and 2 to 3, which
    // unlocks and returns to 0. That reset also keeps the index inside the list.
    done = combo == std::data(series)[done] ? done + 1 : 0;
    if (done == std::ssize(series)) {
        GameSharing::UnlockAchivement(achievement);
        done = 0;
    }
}

/// The highest class that `combo` reaches, or 0.
int slumpClassOf(int combo)
{
    int found = 0;
    // The classes ascend, so the last match is the highest: 250 gives 200.
    for (const Milestone& slump : SLUMP_CLASSES) {
        if (combo >= slump.value)
            found = slump.value;
    }
    return found;
}

// Halves the gap but moves by at least 1, so a gap of 10 closes in steps of 5, 2, 1, 1, 1 and is
// not overshot. Callers pass a gap above 0.
int rollStep(int gap)
{
    return std::max(gap / 2, 1);
}

} // namespace

void NumberClass::initData()
{
    m_nHitScore = m_pLayer->m_nAtkPower;
    // The shown HP starts at the real one, so nothing rolls until the boss is hurt.
    m_nBossHpView = g_GData->m_nBossNowHp;
}

void NumberClass::initImg()
{
    const float centre = winWidth() / 2;
    m_pScoreLabel =
        m_pLayer->addNumber("0", {centre, 1050}, {.size = 100, .outline = 8, .z = Z_NUMBERS, .color = {255, 215, 0}});
    m_pBossHpLabel = m_pLayer->addNumber("", {centre, winHeight() - 170},
                                         {.size = 70, .outline = 4, .z = Z_NUMBERS, .color = {255, 100, 100}});
    m_pBossHpLabel->setScale(0);
    m_pBossHpLabel->run(scaleTo(0.2f, 1));
    m_pHuntedLabel = m_pLayer->addText(TEXT_HUNTED, m_pBossHpLabel->position(),
                                       {.size = 70, .outline = 4, .z = Z_NUMBERS, .hidden = true});
    m_pComboTitle =
        m_pLayer->addText(TEXT_COMBO, {centre, 550}, {.size = 50, .outline = 3, .z = Z_NUMBERS, .hidden = true});
    m_pComboLabel =
        m_pLayer->addNumber("0", m_pComboTitle->position() + Vec2{0, -100},
                            {.size = 70, .outline = 8, .z = Z_NUMBERS, .color = {215, 205, 255}, .hidden = true});
    setBossHp();
}

void NumberClass::setBossHp()
{
    m_pBossHpLabel->setText(grouped(m_nBossHpView));
}

void NumberClass::roopScore()
{
    if (m_nScoreView < m_nScore) {
        m_nScoreView += rollStep(m_nScore - m_nScoreView);
        m_pScoreLabel->setText(grouped(m_nScoreView));
    }
    // Hiding the HP label at 0 also closes this branch, so the death sound plays once.
    if (m_pBossHpLabel->isVisible() && m_nBossHpView > g_GData->m_nBossNowHp) {
        m_nBossHpView -= rollStep(m_nBossHpView - g_GData->m_nBossNowHp);
        setBossHp();
        if (m_nBossHpView <= 0) {
            m_pBossHpLabel->setVisible(false);
            m_pHuntedLabel->setVisible(true);
            g_Sound->playEff(SOUND_BOSS_DIE);
        }
    }
}

void NumberClass::upScore(int type)
{
    ++m_nTouchCount;
    // A hazard counts as a touch but not as a hit, which lowers the accuracy on the result panel.
    if (isHazard(type))
        return setCombo(false);
    ++m_nHitCount;
    setCombo(true);
    m_nScore = saturatingAdd(m_nScore, type == ICON_FEVER ? toInt(FEVER_SCORE_FACTOR * m_nHitScore) : m_nHitScore);
    m_pScoreLabel->run(sequence(scaleTo(0.05f, 2), scaleTo(0.2f, 1)));
}

void NumberClass::upAssistScore()
{
    // The assist leaves the combo and the press counters alone, so it changes neither fever charge
    // nor accuracy.
    m_nScore = saturatingAdd(m_nScore, m_pLayer->m_nAssistPower);
    g_GData->bossDmg(m_pLayer->m_nAssistPower);
    unlockReached(SCORE_MILESTONES, m_nScore);
}

void NumberClass::setCombo(bool hit)
{
    showNodes({m_pComboTitle, m_pComboLabel}, hit);
    if (hit)
        raiseCombo();
    else
        breakCombo();
}

void NumberClass::raiseCombo()
{
    // Tested before the increment below, so the charge is switched on by the first hit of a combo,
    // and that same hit already adds to it.
    if (m_nCombo == 0)
        m_pLayer->m_pTimeGage->feverChargeOn();
    m_nMaxCombo = std::max(m_nMaxCombo, ++m_nCombo);
    unlockExactly(COMBO_MILESTONES, m_nCombo);
    m_pComboLabel->setText(std::to_string(m_nCombo));
    m_pLayer->m_pTimeGage->feverChargeAdd();
}

// Also runs when a hazard is pressed at combo 0. Such a break sets the three series back but is
// what followSlump counts. The combo is cleared only after all the checks have read it.
void NumberClass::breakCombo()
{
    unlockExactly(BREAK_MILESTONES, m_nCombo);
    followSeries(m_nBreakSeq150, m_nCombo, {150, 300, 450}, ACH_BREAK_150_300_450);
    followSeries(m_nBreakSeq1000, m_nCombo, {1000, 24}, ACH_BREAK_1000_24);
    followSeries(m_nBreakSeq3, m_nCombo, {3, 33, 333, 3333}, ACH_BREAK_3_33_333_3333);
    followSlump();
    m_nCombo = 0;
    m_pLayer->m_pTimeGage->feverChargeReset();
}

// A combo of 250 that breaks sets the mark to 200. Three breaks at 0 make it 201, 202 and 203,
// which equals 200 + SLUMP_BREAKS and unlocks. A break at any other length in between clears the
// mark, even one of 100 or more. The classes lie much further apart than the few breaks added, so
// the class can still be read back from the mark.
void NumberClass::followSlump()
{
    if (m_nZeroBreakMark == 0) {
        m_nZeroBreakMark = slumpClassOf(m_nCombo);
        return;
    }
    m_nZeroBreakMark = m_nCombo == 0 ? m_nZeroBreakMark + 1 : 0;
    // The exchange clears the mark for a new slump and hands the old value, such as 203, to the
    // unlocking.
    if (m_nZeroBreakMark == slumpClassOf(m_nZeroBreakMark) + SLUMP_BREAKS)
        unlockReached(SLUMP_CLASSES, std::exchange(m_nZeroBreakMark, 0));
}
