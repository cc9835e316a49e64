/*
 * Runs one battle from setup to payout. Setup fixes the player's strength and builds the buttons
 * and the pieces; after that, each finger is tied to one button by its touch id, and a lane press
 * goes to the icon lanes, which judge it and may set m_bGameOver. mainRoop picks that flag up on
 * its next pass, stores the outcome once and puts the result on top. Two flags hold the loop back:
 * m_bPaused stops all of it but the popup answers, while a false m_bRunning stops the clock, the
 * score and the ending.
 */
#include "Classes/battle/AtkModeScene.h"

#include "Classes/battle/BattleLooks.h"
#include "Classes/battle/ResultLayer.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/PopupLayer.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr Size LANE_BUTTON_FRAME{428, 428};

constexpr float REST_SECONDS = 120;
constexpr int STREAK_COMBO = 100;
constexpr int STREAK_BATTLES = 100;

// The sum stays a float because its callers use it as a percentage.
float gearTotal(int kind, float base = 0)
{
    return gearValue(kind) + base + g_GData->getPartsSubSum(kind);
}

// Adds before converting, so a fraction in the parts' subtotal still counts toward the whole
// number.
int wholeTotal(int ability, int base)
{
    return toInt(static_cast<float>(base) + g_GData->getPartsSubSum(ability));
}

} // namespace

AtkModeScene::AtkModeScene() : SceneScreen(Z_POPUP) {}

Scene* AtkModeScene::createScene()
{
    setGlviewType(GLVIEW_BATTLE);
    return sceneWith(create());
}

void AtkModeScene::forEachPart(auto step)
{
    step(m_pBattleIcon);
    step(m_pShell);
    step(m_pNumber);
    step(m_pTimeGage);
    step(m_pBoss);
    step(m_pEff);
    step(m_pBUi);
}

void AtkModeScene::init()
{
    // initData and initImg call into all of the parts, so these are made and tied to this screen
    // before the base class starts its own setup.
    forEachPart([this]<class Part>(std::unique_ptr<Part>& part) {
        part = std::make_unique<Part>();
        part->init(this);
    });
    SceneScreen::init();
    observe(BACKGROUND_NOTIFICATION, [this](const std::string& text) { doNotification(text); });
}

void AtkModeScene::initData()
{
    setGameData();
    m_sBossImage = currentBoss().m_sFileName;
    m_nEndDelay = 10;
    forEachPart([](auto& part) { part->initData(); });
    m_fStartMultiple = g_GData->m_fMultiple;
}

void AtkModeScene::setGameData()
{
    // With the gear locked, only this power and the base critical rate are set; the other values
    // keep their zeros, and a zero assist rate means that no assist fires. The rings are applied
    // last, to the total that includes the gear.
    int power = creaturePower();
    m_fCritical = BASE_CRITICAL;
    if (isGearUnlocked()) {
        power = wholeTotal(UPGRADE_CREATURE, power);
        m_fCritical = gearTotal(PARTS_FOREARM, BASE_CRITICAL);
        m_fBombTimeCut = gearTotal(PARTS_HELM);
        m_fTimeDrainCut = gearTotal(PARTS_SHOULDER);
        m_fAssistRate = gearTotal(PARTS_DAGGER);
        m_nAssistPower = wholeTotal(PARTS_SWORD, toInt(gearValue(PARTS_SWORD)));
    }
    m_nAtkPower = toInt(withRings(static_cast<float>(power)));
}

void AtkModeScene::initImg()
{
    // Grows the background on screens taller than 1920 but does not shrink it on lower ones: a
    // height of 2400 gives a scale of 1.25, one of 1600 stays at 1.
    m_pBg = addSprite("bg_game.png", {winWidth() / 2, winHeight() / 2},
                      {.z = Z_BG, .scale = std::max(winHeight() / 1920, 1.0f)});
    m_pDim = addDimmer(Z_DIMMER);
    addLaneButtons();
    m_pPauseBtn = addSprite("atkmode/btn_pause.png", {winWidth() - 50, winHeight() - 50},
                            {.z = Z_PAUSE_BUTTON, .frame = {96, 96}});
    for (int lane = 0; lane < lanesInUse(); ++lane) {
        m_pBtnEff[lane] = addEffect("particle/btneff_2.plist", m_pLaneBtn[lane]->position(), Z_BUTTON_AURA);
        if (m_pBtnEff[lane])
            m_pBtnEff[lane]->setScale(1, 0); // flat, until there is some fever charge
    }
    m_pFeverBack =
        addSprite("atkmode/feverback.png", {0, 0}, {.z = Z_FEVER_FLASH, .anchor = BOTTOM_LEFT, .opacity = 0});
    // Has to follow addLaneButtons: BattleIconClass fills its lanes here and at once calls
    // setBtnType, which writes to the lane button sprites.
    forEachPart([](auto& part) { part->initImg(); });

    // Read now, so that no press waits for a file.
    for (const char* path : {PARTICLES_TRAIL, PARTICLES_LANDING, PARTICLES_FEVER_PRESS, PARTICLES_ASSIST})
        resources().particles(path);
}

void AtkModeScene::addLaneButtons()
{
    const auto addButton = [this](int lane, Vec2 place, float scale) {
        m_pLaneBtn[lane] =
            addSprite("atkmode/el_btn.png", place, {.z = Z_LANE_BUTTON, .frame = LANE_BUTTON_FRAME, .scale = scale});
    };
    // Two buttons share each side. At 0.65 a button is about 278 wide, yet the centres are 260
    // apart, so neighbours overlap by some 18. On both sides the inner button is added after the
    // outer one.
    if (isHardBattle()) {
        addButton(0, {150, 190}, 0.65f);
        addButton(1, {410, 190}, 0.65f);
        addButton(3, {winWidth() - 150, 190}, 0.65f);
        addButton(2, {winWidth() - 410, 190}, 0.65f);
    } else {
        addButton(0, {200, 210}, 1);
        addButton(1, {winWidth() - 200, 210}, 1);
    }
}

void AtkModeScene::initSound()
{
    g_Sound->playBGM(BGM_BATTLE);
}

void AtkModeScene::release()
{
    // The parts go first, because their release() still works on nodes that they got from this
    // screen.
    forEachPart([](auto& part) {
        part->release();
        part.reset();
    });
    SceneScreen::release();
}

void AtkModeScene::mainRoop(float dt)
{
    // Must come before the pause check: the answer taken here is what clears m_bPaused, and a
    // paused battle would otherwise stay paused.
    roopPopup();
    if (m_bPaused)
        return;
    // These run even while the clock stands, so a gauge that is full goes on firing before the
    // next press.
    m_pBoss->roopAni();
    m_pShell->roopAni();
    m_pBUi->roopGage();
    m_pBUi->roopShoot();
    if (!m_bRunning)
        return roopTutorial();

    m_pNumber->roopScore();
    m_pTimeGage->roopTimeGage();
    roopEndResult();
    g_GData->roopMultipleTimePlay(dt);
    roopEnd();
    applyPushItem();
}

void AtkModeScene::roopPopup()
{
    // The answer is dropped; taking it just empties the mailbox.
    takeAnswer(POPUP_TUTO_BATTLE);
    if (const std::optional<int> answer = takeAnswer(POPUP_BATTLE_PAUSE)) {
        play_Resum();
        // "No" leaves the clock standing until the next press; "Yes" runs on into the result.
        m_bGameOver = answer != ANSWER_FIRST;
        // "Yes" has to set this even if no lane was pressed yet, since mainRoop turns back before
        // roopEndResult while it is false.
        m_bRunning = m_bGameOver;
    }
}

void AtkModeScene::roopTutorial()
{
    if (g_GData->m_bTutoBattle || g_GData->m_bPopupOpen)
        return;
    openPopup()->setPopupTutoBattle();
    // Marked and saved on opening, not on closing, so a tutorial that is broken off counts as
    // seen.
    g_GData->m_bTutoBattle = true;
    g_GData->saveData(SAVE_TUTO_BATTLE);
}

void AtkModeScene::roopEndResult()
{
    // m_bGameOver stays set, so the second test is what keeps the reward from being paid again on
    // each later pass.
    if (!m_bGameOver || m_pResultLayer)
        return;
    g_Sound->stopBGM();
    onResultLayer();
}

void AtkModeScene::onResultLayer()
{
    // Comes before the layer is created, so m_nRewardNut already holds the payout by then.
    saveEndGame();
    showDimmer();
    m_pResultLayer = add(ResultLayer::create(), Z_RESULT);
    m_pResultLayer->setScale(0);
}

void AtkModeScene::saveEndGame()
{
    GDataClass& player = *g_GData;
    const NumberClass& counts = *m_pNumber;

    // The bonus is a percentage on top of the whole: a bonus of 100 and a multiple of 1.5 give a
    // factor of 3, and a score of 2000 pays 6000, cut to MAX_NUT if that is lower.
    const float factor = (g_GameDB->getBonusReward(player.m_bMedal[MEDAL_NECKLACE]) / 100 + 1) * m_fStartMultiple;
    m_nRewardNut = std::min(toInt(static_cast<float>(counts.m_nScore) * factor), MAX_NUT);
    player.getNut(m_nRewardNut);
    player.saveFightingPower(counts.m_nScore);
    player.saveCombo(counts.m_nMaxCombo);
    player.saveTouchCount(counts.m_nHitCount, counts.m_nTouchCount);
    player.saveBestAtkCount(counts.m_nHitCount);

    // Presses lower the stamina in memory only; here it is stored. If the battle used it up, the
    // rest period starts as well.
    player.saveData(SAVE_STAMINA);
    if (player.m_nStamina <= 0) {
        player.m_fEnergyTime = REST_SECONDS;
        player.saveData(SAVE_ENERGY_TIME);
    }
    player.saveData(SAVE_BOSS_HP);

    // One battle below a combo of 100 breaks the streak: a best of 99 sets it back to 0, whatever
    // it was. The saturating addition keeps a very long streak from overflowing.
    player.m_nComboStreak = counts.m_nMaxCombo >= STREAK_COMBO ? saturatingAdd(player.m_nComboStreak, 1) : 0;
    if (player.m_nComboStreak >= STREAK_BATTLES)
        GameSharing::UnlockAchivement(ACH_COMBO_STREAK);
    player.saveData(SAVE_COMBO_STREAK);

    // Counts this battle toward each of the goals. The loop relies on the ids from ACH_BATTLES_1
    // to ACH_BATTLES_8 being consecutive.
    for (int id = ACH_BATTLES_1; id <= ACH_BATTLES_8; ++id)
        GameSharing::UnlockAchivementnum(id, 1);
}

void AtkModeScene::play_Pause()
{
    // The mailbox holds one answer, and "No" would stop the loop before a lost battle had shown its result.
    if (m_bGameOver || g_GData->m_bPopupOpen || g_GData->m_bPopupEnd)
        return;
    // Stays set until roopPopup takes the answer; m_bRunning is left alone until then.
    m_bPaused = true;
    openPopup()->setPopup(POPUP_BATTLE_PAUSE, WIN_SIZE_SMALL, textOf(TEXT_FINISH_QUESTION), 2, textOf(TEXT_NO),
                          textOf(TEXT_YES));
}

void AtkModeScene::doNotification(const std::string& text)
{
    logLine("qmx - notification %s", text.c_str());
    // Text that does not start with a number parses as 0 and is ignored.
    if (std::strtol(text.c_str(), nullptr, 10) == 1)
        play_Pause();
}

void AtkModeScene::backKeyReleased()
{
    if (isLeaving())
        return;
    // Over the pause question the key counts as the first answer, "No". With the result open it
    // leaves only after the last step, and does nothing before.
    if (g_GData->m_bPopupOpen)
        closePopup(m_bPaused ? ANSWER_FIRST : ANSWER_NONE);
    else if (!m_pResultLayer)
        play_Pause();
    else if (m_pResultLayer->m_nResultStep == RESULT_STEP_DONE)
        m_nNextScene = SCENE_MENU;
}

bool AtkModeScene::takesTouches() const
{
    // Guards new presses only. Lifted fingers are handled without this test, so a button held when
    // a bomb goes off or the battle ends is still freed.
    return !isLeaving() && !m_pTimeGage->m_bBomb && !m_bGameOver && !g_GData->m_bPopupOpen;
}

bool AtkModeScene::isTouchInside(const Node* node, const Touch& touch) const
{
    return isInside(node, touch.location, node->scale());
}

void AtkModeScene::touchesBegan(Touches touches)
{
    if (!takesTouches())
        return;
    for (const Touch& touch : touches)
        touchDown(touch);
}

void AtkModeScene::touchesEnded(Touches touches)
{
    for (const Touch& touch : touches) {
        // letGo has to be evaluated first: it frees the slot even if the finger has slid off the
        // button. Pausing also needs the finger to end inside, so sliding away calls it off.
        if (letGo(touch) && isTouchInside(m_pPauseBtn, touch))
            play_Pause();
    }
}

void AtkModeScene::touchesCancelled(Touches touches)
{
    for (const Touch& touch : touches)
        letGo(touch);
}

void AtkModeScene::touchDown(const Touch& touch)
{
    // The hard battle's buttons overlap a little. One finger presses one, or it would strike a line unseen.
    for (int lane = 0; lane < lanesInUse(); ++lane) {
        if (hold(lane, m_pLaneBtn[lane], touch))
            return pressLane(lane);
    }
    if (hold(PAUSE_SLOT, m_pPauseBtn, touch))
        m_pPressedPause = m_pPauseBtn;
}

bool AtkModeScene::hold(int slot, Sprite* button, const Touch& touch)
{
    // A button that is already held ignores a second finger. From here on the finger is known by
    // its id, not its place, so it may wander without losing the button.
    if (m_nTouchId[slot] != NO_TOUCH || !isTouchInside(button, touch))
        return false;
    m_nTouchId[slot] = touch.id;
    showFrame(button, 1);
    return true;
}

void AtkModeScene::pressLane(int lane)
{
    // Starts the clock, at the first press and after a pause answered with "No".
    m_bRunning = true;
    // Set before the press is judged, because judging ends in showFronts, which skips pressed
    // buttons. Otherwise the new icon's look would replace the pressed one at once.
    m_pPressedBtn[lane] = m_pLaneBtn[lane];
    if (m_pTimeGage->m_bFever)
        addEffect(PARTICLES_FEVER_PRESS, m_pLaneBtn[lane]->position(), Z_BUTTON_BURST);
    // The second pair counts its sides from 0 again, so lane 3 becomes side 1.
    if (lane < 2)
        m_pBattleIcon->onTouch_Icon(lane);
    else
        m_pBattleIcon->onTouch_Icon4(lane - 2);
}

bool AtkModeScene::letGo(const Touch& touch)
{
    // For a touch that holds nothing, find returns the end of the array, which gives PAUSE_SLOT +
    // 1 and is turned away below. That covers fingers that came down beside the buttons.
    const auto slot = static_cast<int>(std::ranges::find(m_nTouchId, touch.id) - m_nTouchId);
    if (slot > PAUSE_SLOT)
        return false;
    m_nTouchId[slot] = NO_TOUCH;
    const bool pause = slot == PAUSE_SLOT;
    // The exchange clears the pressed mark, and must do so before showFronts, which would
    // otherwise pass this button over and leave it without its front icon's look.
    showFrame(std::exchange(pause ? m_pPressedPause : m_pPressedBtn[slot], nullptr), 0);
    // Rounds down to the pair's first lane: slot 3 refreshes lanes 2 and 3.
    if (!pause)
        showFronts(slot - slot % 2);
    return pause;
}

void AtkModeScene::showFronts(int firstLane)
{
    const auto [width, height] = LANE_BUTTON_FRAME;
    for (const int lane : {firstLane, firstLane + 1}) {
        if (m_pPressedBtn[lane])
            continue;
        // The picture has one row for each look, so cell 2 starts at 856. The lane must be in use,
        // since front() is null for the others.
        const auto row = static_cast<float>(m_pBattleIcon->front(lane)->cell());
        m_pLaneBtn[lane]->setTextureRect({0, height * row, width, height});
    }
}

void AtkModeScene::setBtnEff1(float scale)
{
    // Lanes that are not in use have no aura.
    for (ParticleEffect* aura : m_pBtnEff) {
        if (aura)
            aura->setScale(scale);
    }
}

void AtkModeScene::startFever()
{
    // The auras show the charge, so they are hidden while the fever itself runs.
    for (ParticleEffect* aura : m_pBtnEff)
        showNodes({aura}, false);
}

void AtkModeScene::endFever()
{
    for (ParticleEffect* aura : m_pBtnEff)
        showNodes({aura}, true);
    // The next fever counts toward its milestones from zero.
    m_nFeverHit = 0;
}
