/*
 * Shows the current boss with its rank, hit points and reward, and swaps it for another.
 * copyBossRecord copies the boss's record into members from which the picture, stars and reward
 * are drawn, while the hit points are read afresh from the game data. The change button offers a
 * video; the swap itself waits until m_nBossChangeWait has run down in mainRoop, which then calls
 * changeBoss.
 */
#include "Classes/side/BossLayer.h"

#include "Classes/lobby/MenuLayer.h"
#include "Classes/lobby/MenuScene.h"

namespace {

enum Z {
    Z_LINE = 1,
    Z_BACK,
    Z_GLOW,
    Z_BOSS,
    Z_PARTICLE,
    Z_RANK,
    Z_CAPTION,
    Z_HP_BAR,
    Z_HP_TEXT,
    Z_REWARD,
    Z_BUTTON,
    Z_BUTTON_TEXT,
    Z_HEADING
};

constexpr Size STAR{81, 81};
constexpr Size HP_BAR{668, 48};
constexpr Color DEEP_ORANGE{255, 100, 0};
// The height steps by 0.0006 a frame, so the way from 0.71 down to 0.68 takes about 50 frames. The
// sprite's first scale of 0.7 lies between the limits, so a new boss can start in either phase.
constexpr Breath BOSS_BREATH{.step = 0.0006f, .tallest = 0.71f, .flattest = 0.68f};

Vec2 bossFeet()
{
    return {winWidth() / 2, winHeight() / 2 - 300};
}

} // namespace

void BossLayer::initImg()
{
    const Vec2 win = addWindow();
    m_pWinLine = addLine(-310, Z_LINE);
    addTitle(TEXT_MENU_BOSS, Z_HEADING);
    addBackButton(Z_BACK);

    // The members that copyBossRecord fills must be set by now, since this reads the picture's
    // name and m_bBossFly.
    setBossSprite();
    const Vec2 ground = bossFeet() + Vec2{0, 50};
    m_pLightBatch = addGlow(ground, {.z = Z_GLOW, .back = RED, .front = RED, .scale = 0.8f});
    m_pBossParticle = addEffect("particle/boss_1.plist", ground, Z_PARTICLE);
    m_pBossNameLabel = addText("", win + Vec2{0, 480}, {.size = 80, .outline = 5, .z = Z_HEADING, .color = YELLOW});
    setBossNameLabel();
    m_pRankBatch = addBatch("menu/rank.png", Z_RANK);
    setBossRank();

    m_pHpTextLabel = addText(TEXT_HP, win + Vec2{0, -160}, {.size = 60, .outline = 3, .z = Z_CAPTION});
    // Anchored at its left edge, 668 / 2 = 334 left of the centre, the bar keeps that end in place
    // while its right end shrinks.
    const Vec2 bar = win + Vec2{-HP_BAR.width / 2, -230};
    m_pHpBarBg = addSprite("menu/boss_hp_bg.png", bar, {.z = Z_CAPTION, .anchor = LEFT});
    m_pHpBar = addSprite("menu/boss_hp.png", bar, {.z = Z_HP_BAR, .anchor = LEFT, .frame = HP_BAR});
    m_pHpLabel = addNumber("", {win.x, bar.y}, {.size = 45, .outline = 2, .z = Z_HP_TEXT});
    setBossHp();

    m_pRewardTextLabel =
        addText(TEXT_REWARD, win + Vec2{0, -340}, {.size = 70, .outline = 4, .z = Z_CAPTION, .color = DEEP_ORANGE});
    // setRewardLabel works out x below, from the widths of the icon and the amount.
    const Vec2 reward{0, win.y - 440};
    m_pRewardIcon[BOSS_REWARD_NUT] = addSprite("menu/nut.png", reward, {.z = Z_REWARD, .anchor = LEFT, .scale = 0.7f});
    m_pRewardLabel =
        addNumber("0", reward, {.size = 100, .outline = 6, .z = Z_REWARD, .anchor = LEFT, .color = YELLOW});
    setRewardLabel();

    m_pChangeBtn = addSprite("menu/bossreflash_btn.png", win + Vec2{0, -610}, {.z = Z_BUTTON, .frame = {523, 194}});
    m_pChangeLabel = addText(TEXT_CHANGE, m_pChangeBtn->position(), {.size = 60, .outline = 3, .z = Z_BUTTON_TEXT});
}

void BossLayer::copyBossRecord()
{
    const BossData& boss = currentBoss();
    m_sBossFileName = boss.m_sFileName;
    m_sBossName = nameOf(boss);
    m_nBossMaxHp = boss.m_nMaxHp;
    m_nBossRank = boss.m_nRank;
    m_nBossReward = boss.m_nReward;
    m_bBossFly = boss.m_bFly;
}

void BossLayer::setBossRank()
{
    constexpr Grid STARS{.first = {0, 0}, .step = {STAR.width, 0}, .columns = BOSS_TOP_RANK};
    m_pRankBatch->removeChildren();
    addStars(m_pRankBatch, STARS, m_nBossRank, {.anchor = BOTTOM_LEFT, .frame = STAR});
    // The stars count from the batch's left edge, so the batch starts half a full row left of the
    // centre, however many are lit.
    m_pRankBatch->setPosition(m_pWin->position() + Vec2{-STAR.width * BOSS_TOP_RANK / 2, 330});
}

void BossLayer::setBossHp()
{
    showBossHp(m_pHpBar, HP_BAR, m_pHpLabel);
}

void BossLayer::setRewardLabel()
{
    showGems(m_pRewardIcon[m_nBossRewardType], m_pRewardLabel, m_nBossReward, m_pWin->x());
}

void BossLayer::setBossSprite()
{
    discard(m_pBossSprite);
    m_pBossSprite = addSprite(m_sBossFileName, bossFeet(), {.z = Z_BOSS, .anchor = BOTTOM, .scale = 0.7f});
    // A flier bobs by 40 units in this endless action; mainRoop breathes the others instead.
    if (m_bBossFly)
        hover(m_pBossSprite, bossFeet() + Vec2{0, 40}, bossFeet());
}

void BossLayer::changeBoss()
{
    // The boss can be a dead one, if the player quit before a battle's result had paid for the kill.
    replaceBoss();
    // Copied after the swap and before the set functions, which would otherwise draw the old boss.
    copyBossRecord();
    logLine("Qmx m_nBossType %d", g_GData->m_nBossType);
    logLine("Qmx m_sBossFileName %s", m_sBossFileName.c_str());
    logLine("Qmx m_sBossName %s", m_sBossName.c_str());
    logLine("Qmx m_nBossMaxHp %d", m_nBossMaxHp);
    logLine("Qmx m_nBossNowHp %d", g_GData->m_nBossNowHp);
    logLine("Qmx m_nBossRank %d", m_nBossRank);

    setBossRank();
    setBossHp();
    setRewardLabel();
    setBossSprite();
    setBossNameLabel();

    GameSharing::UnlockAchivement(ACH_BOSS_CHANGE);
    GameSharing::UnlockAchivementnum(ACH_BOSS_CHANGES_1, 1);
    GameSharing::UnlockAchivementnum(ACH_BOSS_CHANGES_2, 1);
}

void BossLayer::openActionEnd()
{
    SideScreen::openActionEnd();
    if (g_GData->m_bBossNew) {
        g_GData->m_bBossNew = false;
        lobby()->m_pMenuLayer->setBossNew();
    }
}

void BossLayer::mainRoop(float /*dt*/)
{
    roopPopup();
    // Zero means that no change is due and is not counted down. From 3, the change comes on the
    // third frame.
    if (g_GData->m_nBossChangeWait != 0 && --g_GData->m_nBossChangeWait == 0) {
        changeBoss();
        g_Sound->playEff(SOUND_BOSS_CHANGE);
    }
    if (!m_bBossFly)
        breathe(m_pBossSprite, m_nBreathDir, BOSS_BREATH);
}

void BossLayer::roopPopup()
{
    // The result is not needed, as the swap hangs on the countdown and not on this answer.
    lobby()->takeVideoAnswer(POPUP_BOSS_CHANGE, VIDEO_BOSS_CHANGE);
}

bool BossLayer::takesTouches() const
{
    // While a change is due no button takes a touch, the back button included.
    return SideScreen::takesTouches() && g_GData->m_nBossChangeWait == 0;
}

void BossLayer::touchDown(const Touch& touch)
{
    pressBackButton(touch, pressedFrame(m_pBackBtn));
    press(touch, m_pChangeBtn, SOUND_MAIN_BUTTON,
          [this] { lobby()->openVideoOffer(POPUP_BOSS_CHANGE, WIN_SIZE_SMALL, TEXT_BOSS_OFFER); });
}
