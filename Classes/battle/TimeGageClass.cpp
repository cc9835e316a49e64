/*
 * Runs the battle's gauges from calls made by the layer. The time share m_fTime falls in
 * roopTimeGage and rises in upTimeGage, and emptying it sets the layer's m_bGameOver. Hits fill
 * the charge bar up to chargeNeeded, then a fever countdown takes its place, and the end of that
 * countdown raises the level and starts the charge afresh. Stun and fever have no timer of their
 * own: m_bBomb and m_bFever stay set until the bar's action sequence calls back. initImg must come
 * before any call that draws.
 */
#include "Classes/battle/TimeGageClass.h"

#include "Classes/battle/AtkModeScene.h"
#include "Classes/battle/BattleLooks.h"

namespace {

constexpr Size TIME_BAR{414, 48};
constexpr Size CHARGE_BAR{251, 26};

constexpr float STUN_SECONDS = 0.3f;
constexpr float START_DRAIN = 0.005f;
constexpr float TIME_PER_HIT = 0.1f;

// Indexed by m_nFeverLevel. With the default base of 100, the levels need 100, 150 and 200 hits
// and give 2, 4 and 6 seconds of fever.
constexpr struct {
    int extraCharge;
    float seconds;
    Color color;
} FEVER_LEVELS[] = {{0, 2, WHITE}, {50, 4, GREEN}, {100, 6, {255, 0, 255}}};
constexpr int TOP_FEVER_LEVEL = std::ssize(FEVER_LEVELS) - 1;

void countDown(ProgressBar* bar, float seconds, std::function<void(Node*)> ended)
{
    bar->setPercent(100);
    bar->run(sequence(progress(seconds, 100, 0), call(std::move(ended))));
}

} // namespace

void TimeGageClass::initData()
{
    // Both cuts are percentages: a cut of 20 leaves 0.3 - 0.2 * 0.3 = 0.24 seconds of stun.
    m_fBombTime = STUN_SECONDS - m_pLayer->m_fBombTimeCut / 100 * STUN_SECONDS;
    m_fTimeDrain = (1 - m_pLayer->m_fTimeDrainCut / 100) * START_DRAIN;
}

void TimeGageClass::initImg()
{
    const float centre = winWidth() / 2;
    m_pTimeLabel = m_pLayer->addText(TEXT_TIME, {centre, winHeight() - 38}, {.size = 35, .outline = 2, .z = Z_NUMBERS});
    // Half of the 414 units of TIME_BAR lie left of the centre, so the full bar is centred while
    // its left end stays fixed.
    m_pTimeBar =
        m_pLayer->addSprite("atkmode/time_bar.png", {centre - 207, m_pTimeLabel->y()}, {.z = Z_BAR, .anchor = LEFT});

    constexpr SpriteLook HIDDEN_BAR{.z = Z_BAR, .anchor = LEFT, .hidden = true};
    m_pBombBarBg = m_pLayer->addSprite("atkmode/damage_bar_bg.png", {centre - 227, 650}, HIDDEN_BAR);
    m_pBombIcon = m_pLayer->addSprite("atkmode/damage_bar_icon.png", {centre - 283, 650}, {.z = Z_BAR, .hidden = true});
    m_pBombBar = addCountdown("atkmode/damage_bar.png", m_pBombBarBg);

    m_pChargeBarBg = m_pLayer->addSprite("atkmode/combo_bar_bg.png", {centre - 125, 500}, HIDDEN_BAR);
    m_pFeverBar = addCountdown("atkmode/combo_bar.png", m_pChargeBarBg);
    m_pChargeBar = m_pLayer->addSprite("atkmode/combo_bar.png", m_pChargeBarBg->position(), HIDDEN_BAR);
    showShare(m_pChargeBar, CHARGE_BAR, 0);
}

ProgressBar* TimeGageClass::addCountdown(const char* path, const Sprite* track)
{
    ProgressBar* bar = m_pLayer->add(make<ProgressBar>(path), Z_BAR);
    bar->setAnchor(track->anchor());
    bar->setPosition(track->position());
    bar->setVisible(false);
    return bar;
}

void TimeGageClass::roopTimeGage()
{
    // Without this return, a hit that lands after the end would raise m_fTime, and the next call
    // would set m_bGameOver back to false.
    if (m_pLayer->m_bGameOver)
        return;
    m_fTime = std::max(m_fTime - m_fTimeDrain, 0.0f);
    m_pLayer->m_bGameOver = m_fTime <= 0;
    showTime();
}

void TimeGageClass::upTimeGage()
{
    m_fTime = std::min(m_fTime + TIME_PER_HIT, m_fTimeMax);
    showTime();
    // The last hit's fading flash would paint over this one before it had been seen.
    m_pTimeBar->stopActions();
    m_pTimeBar->setColor(RED);
    m_pTimeBar->run(tintTo(0.5f, WHITE));
}

void TimeGageClass::hastenDrain()
{
    // The growth slows down and then stops: about 150 presses lead from 0.005 to 0.008, and about
    // 400 more to 0.012.
    if (m_fTimeDrain < 0.008f)
        m_fTimeDrain += 0.00002f;
    else if (m_fTimeDrain < 0.012f)
        m_fTimeDrain += 0.00001f;
}

void TimeGageClass::showTime()
{
    showShare(m_pTimeBar, TIME_BAR, m_fTime);
}

void TimeGageClass::setBombTime()
{
    showBomb(true);
    countDown(m_pBombBar, m_fBombTime, [this](Node*) { BombGageActionEnd(); });
    g_Sound->playVib(0.2f);
}

void TimeGageClass::showBomb(bool stunned)
{
    showNodes({m_pBombBarBg, m_pBombIcon, m_pBombBar}, stunned);
    m_bBomb = stunned;
}

int TimeGageClass::chargeNeeded() const
{
    return m_nFeverChargeBase + FEVER_LEVELS[m_nFeverLevel].extraCharge;
}

void TimeGageClass::showCharge()
{
    const float ratio = static_cast<float>(m_nFeverCharge) / static_cast<float>(chargeNeeded());
    m_pLayer->setBtnEff1(ratio);
    showShare(m_pChargeBar, CHARGE_BAR, ratio);
}

// The level must be set before showCharge, because chargeNeeded reads it for the ratio.
void TimeGageClass::restartCharge(int level)
{
    m_nFeverCharge = 0;
    m_nFeverLevel = level;
    m_pChargeBar->setColor(FEVER_LEVELS[level].color);
    showCharge();
}

void TimeGageClass::feverChargeOn()
{
    showNodes({m_pChargeBarBg, m_pChargeBar}, true);
}

void TimeGageClass::feverChargeAdd()
{
    // Hits during a fever do not count toward the next one.
    if (m_bFever)
        return;
    ++m_nFeverCharge;
    showCharge();
    if (m_nFeverCharge == chargeNeeded()) {
        startFever();
        m_pLayer->m_pBattleIcon->allChangeIconFever();
    }
}

void TimeGageClass::feverChargeReset()
{
    showNodes({m_pChargeBarBg, m_pChargeBar}, false);
    restartCharge(0);
}

void TimeGageClass::startFever()
{
    m_pChargeBar->setVisible(false);
    m_pFeverBar->setVisible(true);
    // restartCharge has given the charge bar its level's colour, so the fever bar takes it from
    // there.
    m_pFeverBar->setColor(m_pChargeBar->color());
    countDown(m_pFeverBar, FEVER_LEVELS[m_nFeverLevel].seconds, [this](Node*) { feverGageActionEnd(); });
    m_bFever = true;
    m_pLayer->startFever();
}

void TimeGageClass::feverGageActionEnd()
{
    m_pChargeBar->setVisible(true);
    // The last level repeats: 0 leads to 1, 1 to 2, and 2 stays 2.
    restartCharge(std::min(m_nFeverLevel + 1, TOP_FEVER_LEVEL));
    m_pFeverBar->setVisible(false);
    m_bFever = false;
    m_pLayer->endFever();
}
