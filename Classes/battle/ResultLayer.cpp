/*
 * Shows the outcome of a battle on a panel that zooms in over it and then counts up score,
 * accuracy, hits and gems, one after another. mainRoop drives it all: roopZoom until the panel is
 * open, then roopStep, a state machine that does one piece of work per call. After a kill it goes
 * on to stamp the boss, swap the HP display for the reward and replace the boss. The figures come
 * from the battle layer, the panel's parent, and are copied once the zoom ends. Touches are taken
 * only in the final state, so the buttons wait for the whole show.
 */
#include "Classes/battle/ResultLayer.h"

#include "Classes/battle/AtkModeScene.h"
#include "Classes/data/Milestones.h"

namespace {

enum Z {
    Z_WINDOW,
    Z_LINES,
    Z_GLOW,
    Z_FIGURE,
    Z_PARTICLES,
    Z_STAMP,
    Z_SYMBOL,
    Z_HP_TRACK,
    Z_HP_FILL,
    Z_TEXT,
    Z_BUTTON,
    Z_CAPTION,
    Z_BONUS,
};

constexpr float ZOOM_STEP = 0.05f;
constexpr float COUNT_FRAMES = 20;

/// By the boss's number.
constexpr Milestone FAMOUS_BOSSES[] = {{8, ACH_BOSS_KILL_8}, {11, ACH_BOSS_KILL_11}, {17, ACH_BOSS_KILL_17}};

// The change per frame that reaches the target in about COUNT_FRAMES frames: 1000 gives 50. Small
// targets get 1, so 7 takes seven frames.
int countStep(int target)
{
    return std::max(toInt(static_cast<float>(target) / COUNT_FRAMES), 1);
}

/// True once `now` stands on the target.
bool countUp(int& now, int step, int target)
{
    // The last step is cut to the target, so the test for equality is sure to succeed. A target of
    // 0 is done on the first call.
    now = std::min(saturatingAdd(now, step), target);
    return now == target;
}

} // namespace

AtkModeScene& ResultLayer::battle() const
{
    // Valid only while the panel is a direct child of the battle's layer, so nothing that runs
    // before it is added may call this.
    return static_cast<AtkModeScene&>(*parent());
}

void ResultLayer::init()
{
    Screen::init();
    g_Sound->playEff(SOUND_BATTLE_END);
}

void ResultLayer::initData()
{
    // Settled once at set-up. It also holds for a boss that was already at 0 HP when the battle
    // began.
    m_bBossKill = g_GData->m_nBossNowHp <= 0;
}

void ResultLayer::initImg()
{
    const Vec2 win{winWidth() / 2, 912};
    m_pWin = addSprite("result/resultwin.png", win, {.z = Z_WINDOW});
    m_pLineBatch = addBatch("menu/win_menu_line.png", Z_LINES);
    addCell(m_pLineBatch, win + Vec2{0, -230});
    addCell(m_pLineBatch, win + Vec2{0, -550});

    m_pOkBtn = addSprite("result/resultokbtn.png", win + Vec2{-205, -670}, {.z = Z_BUTTON, .frame = {493, 200}});
    m_pOkLabel = addText(TEXT_OK, m_pOkBtn->position(), {.size = 60, .outline = 4, .z = Z_CAPTION});
    m_pShareBtn = addSprite("result/shartbtn.png", win + Vec2{250, -670}, {.z = Z_BUTTON, .frame = {393, 200}});
    m_pShareLabel = addText(TEXT_SHARE, m_pShareBtn->position(), {.size = 50, .outline = 4, .z = Z_CAPTION});
    m_pTitleLabel = addText(TEXT_RESULT, win + Vec2{0, 740}, {.size = 120, .outline = 8, .z = Z_TEXT});

    addCreature(win);
    addCounts(win);
    addBoss(win);
    addBonusIcons();
}

void ResultLayer::addCreature(Vec2 win)
{
    const Vec2 feet = win + Vec2{0, 190};
    const Color color = g_GData->m_fStopTime > 0 ? GREEN : WHITE;
    m_pCharSprite = addSprite(creaturePicture(g_GData->m_nEvolution), feet,
                              {.z = Z_FIGURE, .anchor = BOTTOM, .scale = 0.8f, .color = color});
    // A flying creature moves by this action; mainRoop makes the others breathe instead.
    if (currentCreature().m_bFly)
        hover(m_pCharSprite, win + Vec2{0, 220}, feet);

    const Vec2 light = feet + Vec2{0, 40};
    m_pLightBatch = addCreatureGlow(light, Z_GLOW, 0.8f);
    m_pCharParticle1 = addEffect("particle/player_1.plist", light, Z_PARTICLES, 0.8f);
    m_pCharParticle2 = addEffect("particle/player_2.plist", light, Z_PARTICLES, 0.8f);
}

void ResultLayer::addCounts(Vec2 win)
{
    m_pScoreTitle = addText(TEXT_SCORE, win + Vec2{0, 220}, {.size = 90, .outline = 7, .z = Z_TEXT});
    m_pScoreLabel = addNumber("0", win + Vec2{0, 135}, {.size = 100, .outline = 9, .z = Z_TEXT, .color = GREEN});

    constexpr TextLook CAPTION{.size = 50, .outline = 7, .z = Z_TEXT};
    constexpr TextLook VALUE{.size = 60, .outline = 9, .z = Z_TEXT, .color = GREEN};
    m_pAccuracyTitle = addText(TEXT_ACCURACY, win + Vec2{-240, 60}, CAPTION);
    m_pAccuracyLabel = addNumber("0.00%", win + Vec2{-240, -10}, VALUE);
    m_pAtkCountTitle = addText(TEXT_ATK_COUNT, win + Vec2{240, 60}, CAPTION);
    m_pAtkCountLabel = addNumber("0", win + Vec2{240, -10}, VALUE);

    m_pNutIcon = addSprite("menu/nut.png", win + Vec2{0, -120}, {.z = Z_SYMBOL, .anchor = LEFT, .scale = 0.7f});
    m_pNutLabel = addNumber("0", m_pNutIcon->position(), {.size = 100, .outline = 7, .z = Z_TEXT, .anchor = LEFT});
    // Reads the window's position, so the window has to exist before the counts are added.
    setNutLabel();
}

void ResultLayer::addBoss(Vec2 win)
{
    const BossData& boss = currentBoss();
    m_pBossSprite = addSprite(boss.m_sFileName, win + Vec2{-270, -370}, {.z = Z_FIGURE, .scale = 0.45f});
    // Waits hidden, oversized and half transparent until stampBoss drops it onto the picture.
    m_pHuntingStamp = addSprite("menu/hunting.png", m_pBossSprite->position(),
                                {.z = Z_STAMP, .scale = 5, .opacity = 150, .hidden = true});
    m_pBossNameLabel = addText(nameOf(boss), win + Vec2{-130, -270},
                               {.size = 70, .outline = 5, .z = Z_TEXT, .anchor = LEFT, .color = YELLOW});

    // The reward is built hidden over the area of the name and HP bar, and filled in here, before
    // roopStep calls replaceBoss. setBossClear later only has to switch what is visible.
    m_pRewardTitle =
        addText(TEXT_RESULT_REWARD, win + Vec2{140, -300}, {.size = 70, .outline = 5, .z = Z_TEXT, .hidden = true});
    const Vec2 reward = m_pRewardTitle->position() + Vec2{0, -100};
    m_pRewardIcon = addSprite("menu/nut.png", reward, {.z = Z_TEXT, .anchor = LEFT, .scale = 0.5f, .hidden = true});
    m_pRewardLabel = addNumber(
        "0", reward, {.size = 70, .outline = 4, .z = Z_TEXT, .anchor = LEFT, .color = YELLOW, .hidden = true});
    if (boss.m_nRewardType == BOSS_REWARD_NUT)
        showGems(m_pRewardIcon, m_pRewardLabel, boss.m_nReward, reward.x);

    m_pRankBatch = addBatch("menu/rank.png", Z_SYMBOL);
    const Grid stars{win + Vec2{-140, -345}, {76, 0}, BOSS_TOP_RANK};
    addStars(m_pRankBatch, stars, boss.m_nRank, {.anchor = LEFT, .frame = {81, 81}});

    const Vec2 bar = win + Vec2{-130, -475};
    m_pHpTitle = addText(TEXT_HP, win + Vec2{-130, -410}, {.size = 50, .outline = 3, .z = Z_TEXT, .anchor = LEFT});
    m_pHpBarBg = addSprite("result/result_boss_hp_bg.png", bar, {.z = Z_HP_TRACK, .anchor = LEFT});
    m_pHpBar = addSprite("result/result_boss_hp.png", bar, {.z = Z_HP_FILL, .anchor = LEFT});
    // The bar is anchored at its left end and is 538 wide, so an offset of 269 puts the number at
    // its middle.
    m_pHpLabel = addNumber("", bar + Vec2{269, 0}, {.size = 45, .outline = 2, .z = Z_TEXT});
    showBossHp(m_pHpBar, {538, 48}, m_pHpLabel);
}

void ResultLayer::addBonusIcons()
{
    const Vec2 corner{winWidth() / 2 + 420, winHeight() - g_GData->m_fTopMargin - 70};
    std::tie(m_pIcon1, m_pIcon1Label) = addBonusIcon("menu/icon_buff02.png", corner, Z_BONUS);
    std::tie(m_pIcon2, m_pIcon2Label) = addBonusIcon("menu/icon_buff01.png", corner + Vec2{-150, 0}, Z_BONUS);
    // Only the second icon gets its text here. The first one's comes from the battle, which is out
    // of reach until the panel has a parent, so roopZoom sets it.
    setIcon2Label();
}

void ResultLayer::setNutLabel()
{
    showGems(m_pNutIcon, m_pNutLabel, m_nNutNow, m_pWin->x());
}

void ResultLayer::setIcon1Label()
{
    showBoost(m_pIcon1, m_pIcon1Label, battle().m_fStartMultiple);
}

void ResultLayer::setIcon2Label()
{
    m_pIcon2Label->setText(necklaceBonusText());
}

void ResultLayer::setBossClear()
{
    // The boss picture and the stamp are not in either list and stay on screen beside the reward.
    showNodes({m_pBossNameLabel, m_pRankBatch, m_pHpTitle, m_pHpBarBg, m_pHpBar, m_pHpLabel}, false);
    showNodes({m_pRewardTitle, m_pRewardIcon, m_pRewardLabel}, true);
}

void ResultLayer::mainRoop(float /*dt*/)
{
    if (m_bOpened)
        roopStep();
    else
        roopZoom();
    // The limits are 1.01 and 0.98 times the scale of 0.8 that addCreature gives the sprite.
    if (!currentCreature().m_bFly)
        breathe(m_pCharSprite, m_nCharScaleDir, {.step = 0.0008f, .tallest = 0.808f, .flattest = 0.784f});
}

void ResultLayer::roopZoom()
{
    // Not in the set-up, where the layer has no battle to ask yet.
    if (scale() == 0)
        setIcon1Label();
    // Once this is true mainRoop no longer calls roopZoom, so the counts are prepared a single
    // time.
    m_bOpened = popIn(this, ZOOM_STEP);
    if (m_bOpened)
        prepareCounts();
}

// Copies the targets from the battle and derives the frame steps, so the battle's own totals must
// be final by the end of the zoom.
void ResultLayer::prepareCounts()
{
    const NumberClass& counts = *battle().m_pNumber;
    m_nScoreMax = counts.m_nScore;
    m_nScoreAdd = countStep(m_nScoreMax);
    m_nNutMax = battle().m_nRewardNut;
    m_nNutAdd = countStep(m_nNutMax);
    // Without a single press the accuracy stays 0 and the division is avoided. 18 hits out of 24
    // presses give 75, which then climbs by 3.75 a frame.
    if (counts.m_nTouchCount > 0)
        m_fAccuracyMax = static_cast<float>(counts.m_nHitCount) / static_cast<float>(counts.m_nTouchCount) * 100;
    m_fAccuracyAdd = std::max(m_fAccuracyMax / COUNT_FRAMES, 0.01f);
    m_nAtkCountMax = counts.m_nHitCount;
    m_nAtkCountAdd = countStep(m_nAtkCountMax);
}

// A count that reaches its target moves the state on but still prints its value in the same call,
// so the final figure is shown before the next count starts.
void ResultLayer::roopStep()
{
    switch (m_nResultStep) {
    case RESULT_STEP_SCORE:
        if (countUp(m_nScoreNow, m_nScoreAdd, m_nScoreMax))
            m_nResultStep = RESULT_STEP_ACCURACY;
        m_pScoreLabel->setText(grouped(m_nScoreNow));
        break;
    case RESULT_STEP_ACCURACY:
        m_fAccuracyNow = std::min(m_fAccuracyNow + m_fAccuracyAdd, m_fAccuracyMax);
        // An exact comparison of floats works here because std::min returns the target itself once
        // the sum passes it.
        if (m_fAccuracyNow == m_fAccuracyMax)
            m_nResultStep = RESULT_STEP_ATK_COUNT;
        m_pAccuracyLabel->setText(formatted("%.2f%%", m_fAccuracyNow));
        break;
    case RESULT_STEP_ATK_COUNT:
        if (countUp(m_nAtkCountNow, m_nAtkCountAdd, m_nAtkCountMax))
            m_nResultStep = RESULT_STEP_NUT;
        m_pAtkCountLabel->setText(grouped(m_nAtkCountNow));
        break;
    case RESULT_STEP_NUT:
        // Without a kill the three boss states are skipped and the buttons come alive at once.
        if (countUp(m_nNutNow, m_nNutAdd, m_nNutMax))
            m_nResultStep = m_bBossKill ? RESULT_STEP_STAMP : RESULT_STEP_DONE;
        setNutLabel();
        break;
    case RESULT_STEP_STAMP:
        // The state moves on in the same call, so the stamp and its achievements are triggered
        // once per panel.
        stampBoss();
        m_nResultStep = RESULT_STEP_STAMP_WAIT;
        break;
    case RESULT_STEP_STAMP_WAIT:
        // The stamp starts at 5 and dips to 0.8 before settling at 1, so this can already be true
        // while it is still springing back.
        if (m_pHuntingStamp->scale() <= 1)
            m_nResultStep = RESULT_STEP_BOSS_REWARD;
        break;
    case RESULT_STEP_BOSS_REWARD:
        setBossClear();
        replaceBoss();
        g_GData->m_bBossNew = true;
        // Set last, so the player cannot press OK or share between the stamp and the replacement
        // of the boss.
        m_nResultStep = RESULT_STEP_DONE;
        break;
    default:
        break;
    }
}

// Has to come before replaceBoss, since the boss number looked up here must be that of the dead
// boss.
void ResultLayer::stampBoss()
{
    m_pHuntingStamp->setVisible(true);
    m_pHuntingStamp->run(sequence(together(scaleTo(0.05f, 0.8f), fadeTo(0.05f, 255)), scaleTo(0.1f, 1)));
    GameSharing::UnlockAchivement(ACH_BOSS_KILL);
    unlockExactly(FAMOUS_BOSSES, g_GData->m_nBossType);
    GameSharing::UnlockAchivementnum(ACH_BOSS_KILLS, 1);
}

void ResultLayer::touchDown(const Touch& touch)
{
    // Only notes the next scene on the battle's layer; the panel does not switch scenes itself.
    press(touch, m_pOkBtn, nullptr, [this] { battle().m_nNextScene = SCENE_MENU; });
    // While m_bShareWait is set takesTouches refuses input, so neither button reacts during the
    // capture.
    press(touch, m_pShareBtn, nullptr, [this] { shareScreenshot(m_bShareWait); });
}
