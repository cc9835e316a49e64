// The working side of UpgradeLayer: its buttons, and an attempt from its price to its outcome.

#include "Classes/progression/UpgradeLayer.h"

#include "Classes/lobby/MenuLayer.h"
#include "Classes/lobby/MenuScene.h"
#include "Classes/progression/Gear.h"
#include "Classes/progression/PartsLayer.h"
#include "Classes/shell/PopupLayer.h"

namespace {

/// To a thousandth of a percent, like the rate that the panel shows.
bool roll(float percent)
{
    // A rate of 12.5 becomes 12500, so the draws 0 to 12499 win. A rate of 0 never wins and 100
    // always does.
    return engine::random<int>(0, 99999) < toInt(percent * 1000);
}

} // namespace

bool UpgradeLayer::takesTouches() const
{
    // The last test tells the two kinds of panel apart: a gear panel needs the flag set, and the
    // creature's panel needs it clear.
    return SideScreen::takesTouches() && !m_bCapture && lobby()->m_bPartsUpgrade != isCreature();
}

void UpgradeLayer::touchDown(const Touch& touch)
{
    // The back button is left out during an attempt, so the panel cannot be closed from here
    // between payment and outcome.
    if (m_bUpgrading) {
        pressResultButtons(touch);
    } else if (m_pTutoHand && isTutorialStep()) {
        return pressUpgradeButton(touch);
    } else {
        press(touch, m_pBackBtn, SOUND_BUTTON, [this] { close(); });
        pressUpgradeButton(touch);
    }

    const auto flip = [this] {
        m_bUpSelect = !m_bUpSelect;
        setUpSelectBtn();
        g_Sound->playEff(SOUND_TOGGLE);
    };
    // Also reached during an attempt, so the player can stop the automatic retries: endShake reads
    // the flag after each failure.
    press(touch, m_pUpSelectBtn, {.action = flip, .alsoInside = m_pUpSelectLabel});
}

void UpgradeLayer::pressUpgradeButton(const Touch& touch)
{
    press(touch, m_pUpgradeBtn, SOUND_MAIN_BUTTON, [this] {
        // Also when the gems turn out to be short, or the hand would leave no way out.
        discard(m_pTutoHand);
        startUpgrade();
    });
}

void UpgradeLayer::pressResultButtons(const Touch& touch)
{
    if (m_pOkBtn->isVisible())
        press(touch, m_pOkBtn, SOUND_BUTTON, [this] { resultOkBtn(); });
    if (m_pShareBtn->isVisible())
        press(touch, m_pShareBtn, SOUND_BUTTON, [this] { shareScreenshot(m_bCapture); });
}

int UpgradeLayer::levelPrice() const
{
    // The creature's price starts at its base and grows by a step, while a gear's is a multiple of
    // its level. At level 3, a base of 100 with a step of 50 costs 200, and a gear price of 100
    // costs 300.
    if (isCreature())
        return currentCreature().m_nLevelPriceBase + (level() - 1) * currentCreature().m_nLevelPriceStep;
    return currentParts(m_nType).m_nLevelPrice * level();
}

float UpgradeLayer::getUpgreadeRate() const
{
    // A generic lambda, because creature and gear records are different types that share these
    // field names. At level 1 the rate is m_fUpRate itself.
    const auto rateOf = [this](const auto& record) {
        return record.m_fUpRate + record.m_fUpRateStep * static_cast<float>(level() - 1);
    };
    return isCreature() ? rateOf(currentCreature()) : rateOf(currentParts(m_nType));
}

void UpgradeLayer::startUpgrade()
{
    // The creature's evolution costs nothing and is not rolled for either. If payment fails, no
    // attempt has begun and the panel stays as it was.
    const bool paid = !m_bEvolution ? reUpgrade() : isCreature() ? payAndPulse(0, TIER_PULSE) : rePartsUpgrade();
    if (!paid)
        return lobby()->openMessage(POPUP_UPGRADE_NO_GEMS, textOf(TEXT_NO_GEMS));
    m_pDim->setOpacity(0);
    m_pDim->run(fadeTo(0.2f, 255));
}

bool UpgradeLayer::reUpgrade()
{
    return payAndPulse(levelPrice(), LEVEL_PULSE);
}

bool UpgradeLayer::rePartsUpgrade()
{
    return payAndPulse(currentParts(m_nType).m_nRankUpPrice, TIER_PULSE);
}

bool UpgradeLayer::payAndPulse(int price, const Pulse& pulse)
{
    // The price is taken before the outcome is known, and each automatic retry pays again through
    // here.
    if (!pay(price))
        return false;
    m_bUpgrading = true;
    showPhase(PULSING);

    // Each beat swells the item to 1.3 times its scale and back: 0.8 goes to 1.04 and returns to
    // 0.8.
    const Action beat =
        sequence(scaleTo(pulse.seconds, m_fItemScale + m_fItemScale * 0.3f), scaleTo(pulse.seconds, m_fItemScale));
    // Hovering may have left the item off its place. It must be at rest here, since the jolts of a
    // failure are relative moves.
    m_pItemSprite->stopActions();
    m_pItemSprite->setPosition(itemRest());
    g_Sound->playEff(pulse.sound);
    m_pItemSprite->run(sequence(repeat(pulse.beats, beat), call([this](Node*) { upgradeActionEnd(); })));
    return true;
}

void UpgradeLayer::upgradeActionEnd()
{
    // Comes before the roll, so a failed attempt moves the tutorial on as well.
    advanceTutorial();
    if (m_bEvolution && isCreature())
        evolve();
    else if (!roll(m_bEvolution ? currentParts(m_nType).m_fRankUpRate : getUpgreadeRate()))
        fail();
    else if (m_bEvolution)
        rankUp();
    else
        levelUp();
}

void UpgradeLayer::advanceTutorial()
{
    int& step = g_GData->m_nTutoStep;
    // Early steps advance by one per attempt and the gear step ends the tutorial. At any other
    // step nothing changes, so nothing is saved.
    if (step < TUTO_LEVELUP_DONE) {
        ++step;
    } else if (step == TUTO_GEAR) {
        step = TUTO_DONE;
        lobby()->m_pMenuLayer->setPartsNew(true);
    } else {
        return;
    }
    g_GData->saveData(SAVE_TUTO_STEP);
}

void UpgradeLayer::levelUp()
{
    replaceItem(tier(), &UpgradeLayer::successActionEnd);
    showCaption(TEXT_SUCCESS, YELLOW, 0.3f);
    if (isCreature())
        g_GData->powerUp();
    else
        g_GData->partsUp(m_nType);
    // Must follow the level change, because the labels are refreshed from the new state.
    showNewValues();
    g_Sound->playEff(SOUND_SUCCESS);
}

void UpgradeLayer::evolve()
{
    // The new picture is asked for as tier() + 1 because the tier itself rises only in the next
    // call.
    replaceItem(tier() + 1, &UpgradeLayer::successEvActionEnd);
    g_GData->evolutionUp();
    showNewValues();
    lobby()->m_pMenuLayer->setCharSprite();
    if (PartsLayer* gearScreen = lobby()->m_pPartsLayer)
        gearScreen->setCharSprite();
    g_Sound->playEff(SOUND_EVOLUTION);
}

void UpgradeLayer::rankUp()
{
    replaceItem(tier() + 1, &UpgradeLayer::successPartsUpgradeActionEnd);
    // Each rank that is left behind fills the slot of its number.
    const SubOption added = drawSubOption(m_nType, tier());
    // The rank rises only after the draw, which needs the old number: going from rank 0 to 1 fills
    // slot 0.
    g_GData->partsUpgrade(m_nType);
    // Kept for the popup, which opens once the old picture has faded.
    m_nNewSubType = added.type;
    m_nNewSubLevel = added.grade;
    m_fNewSubValue = added.value;
    showCaption(TEXT_SUCCESS, YELLOW, 0.3f);
    showNewValues();
    lobby()->m_pPartsLayer->setPartsSprite(m_nType);
    g_Sound->playEff(SOUND_EVOLUTION);
}

void UpgradeLayer::fail()
{
    const auto jolt = [](float by) { return moveBy(0.05f, {by, 0}); };
    // The moves add up to zero (-50 + 100 - 100 + 50), so the item ends where it began.
    m_pItemSprite->run(sequence(jolt(-50), jolt(100), jolt(-100), jolt(50), delay(0.1f),
                                call([this](Node*) { m_bEvolution ? failPartsActionEnd() : failActionEnd(); })));
    showCaption(TEXT_FAILURE, RED, 0.2f);
    showPhase(FAILED);
    // Failed rank-ups do not count towards these achievements.
    if (!m_bEvolution) {
        GameSharing::UnlockAchivement(ACH_UPGRADE_FAIL);
        GameSharing::UnlockAchivementnum(ACH_UPGRADE_FAILS_1, 1);
        GameSharing::UnlockAchivementnum(ACH_UPGRADE_FAILS_2, 1);
    }
    g_Sound->playEff(SOUND_FAILURE);
}

void UpgradeLayer::replaceItem(int newTier, void (UpgradeLayer::*end)(Node*))
{
    addBurst();
    // For a moment both pictures exist: the old one grows and fades for 0.3 seconds, waits 0.2
    // more, and is then handed to the end method, which removes it.
    m_pPrevItem = m_pItemSprite;
    m_pItemSprite = addItem(newTier, itemRest());
    hoverItem();
    m_pPrevItem->run(sequence(together(fadeTo(0.3f, 0), scaleTo(0.3f, 3)), delay(0.2f),
                              call([this, end](Node* oldItem) { (this->*end)(oldItem); })));
}

void UpgradeLayer::showCaption(int slot, Color color, float seconds)
{
    m_pResultLabel->setText(textOf(slot));
    m_pResultLabel->setColor(color);
    m_pResultLabel->setScale(0);
    m_pResultLabel->run(scaleTo(seconds, 1));
}

void UpgradeLayer::showNewValues()
{
    setLevelLabel();
    setUpRateLabel();
    setPriceLabel();
    setPlusNumLabel();
    // The value row is up to date now; the other rows still hold what was offered.
    m_pValueResultLabel->setText(m_pValueLabel->text());
    m_pNameResultLabel->setText(m_pNextNameLabel->text());
    m_pEvPowerResultLabel->setText(m_pEvNextPowerLabel->text());
    m_pEvLevelResultLabel->setText(m_pEvNextLevelLabel->text());
    showPhase(SUCCEEDED);
}

void UpgradeLayer::successActionEnd(Node* oldItem)
{
    oldItem->removeFromParent();
    m_pPrevItem = nullptr;
    // The result buttons take over the height of the upgrade button.
    for (Node* node : std::initializer_list<Node*>{m_pOkBtn, m_pOkLabel, m_pShareBtn, m_pShareLabel})
        node->setY(m_pUpgradeBtn->y());
    showResultButtons(true);
}

void UpgradeLayer::successPartsUpgradeActionEnd(Node* oldItem)
{
    lobby()->openPopup()->setPopup_NewSubOption(m_nNewSubType, m_nNewSubLevel, m_fNewSubValue);
    successActionEnd(oldItem);
}

void UpgradeLayer::endShake(bool (UpgradeLayer::*retry)())
{
    m_pItemSprite->setPosition(itemRest());
    hoverItem();
    // The retry runs, and charges, only if the switch is on. If the gems are short it returns
    // false, and the result buttons appear instead.
    if (!m_bUpSelect || !(this->*retry)())
        showResultButtons(true);
}
