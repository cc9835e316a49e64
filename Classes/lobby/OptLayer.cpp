/*
 * Builds the options screen and carries out what is chosen on it. Switches act at once through
 * onSwitch(), while language, sound type and reset open a popup whose answer roopPopup() picks up
 * in a later pass of the loop. A new language reloads the texts, rebuilds this screen's own labels
 * and then tells the lobby, which drops the other side screens. The cells of both batches are
 * tagged with their index, and touches and redraws find them by that tag.
 */
#include "Classes/lobby/OptLayer.h"

#include "Classes/lobby/MenuScene.h"
#include "Classes/shell/PopupLayer.h"

namespace {

enum Z { Z_BACK = 1, Z_TEXT, Z_BUTTON, Z_CAPTION };

// From the window's centre.
constexpr Grid SWITCH_CAPTIONS{.first = {-400, 450}, .step = {0, -140}};
// Same first height and step as the captions, so each switch stays level with its text: 450, 310,
// 170 and so on. Change both grids together.
constexpr Grid SWITCHES{.first = {260, 450}, .step = {0, -140}};
// Two to a row: buttons 0 and 1 stand at x -220 and 220 on height -300, buttons 2 and 3 below them
// on -500.
constexpr Grid BUTTONS{.first = {-220, -300}, .step = {440, -200}, .columns = 2};

} // namespace

void OptLayer::initImg()
{
    const Vec2 win = addWindow();
    addBackButton(Z_BACK);
    m_pOnOffBatch = addBatch("menu/onoff_btn.png", Z_BUTTON);
    for (int i = 0; i < OPT_COUNT; ++i) {
        // The tag must be set before setOnOffBtn(), which looks the cell up by it.
        addCell(m_pOnOffBatch, win + SWITCHES[i], {.frame = {307, 111}})->setTag(i);
        setOnOffBtn(i);
    }
    m_pBtnBatch = addBatch("menu/btn_option.png", Z_BUTTON);
    for (int i = 0; i < OPT_BTN_COUNT; ++i)
        addCell(m_pBtnBatch, win + BUTTONS[i], {.frame = {443, 194}})->setTag(i);

    // Comes before the reset area and the version number, which take their places from labels made
    // here.
    addTexts();
    m_pResetBtn = addRectangle(m_pResetLabel->size(), m_pResetLabel->position(), {.z = Z_BUTTON, .hidden = true});
    m_pVerNumLabel = addNumber(VARNOLE_VERSION, m_pVerLabel->position() + Vec2{10, 0},
                               {.size = 50, .outline = 3, .z = Z_TEXT, .anchor = LEFT});
}

void OptLayer::addTexts()
{
    const auto put = [this](TextLabel*& label, int slot, Vec2 offset, const TextLook& look) {
        discard(label);
        label = addText(slot, m_pWin->position() + offset, look);
    };
    addTitle(TEXT_OPTION_TITLE, Z_TEXT);
    // Text slots are counted on from TEXT_OPT_BGM, and below from TEXT_LANGUAGE, so the texts must
    // keep the order of the options and of the button tags.
    for (int i = 0; i < OPT_COUNT; ++i)
        put(m_pOptLabel[i], TEXT_OPT_BGM + i, SWITCH_CAPTIONS[i],
            {.size = 70, .outline = 4, .z = Z_TEXT, .anchor = LEFT});
    for (int i = 0; i < OPT_BTN_COUNT; ++i)
        put(m_pBtnLabel[i], TEXT_LANGUAGE + i, BUTTONS[i], {.size = 50, .outline = 3, .z = Z_CAPTION});
    put(m_pResetLabel, TEXT_RESET_GAME, {-280, -650},
        {.size = 50, .outline = 3, .z = Z_CAPTION, .color = {150, 150, 150}});
    put(m_pVerLabel, TEXT_VERSION, {320, -650}, {.size = 50, .outline = 3, .z = Z_TEXT, .anchor = RIGHT});
}

void OptLayer::setOnOffBtn(int index)
{
    // The effects switch reads "Low spec", so it is on while they are off.
    const bool on = g_GData->m_bOptFlag[index] != (index == OPT_EFFECT);
    // Frame 0 is the switch in its on position. An ordinary option with its flag set gives true !=
    // false, so frame 0; the effects option with its flag set gives true != true, so frame 1.
    showFrame(m_pOnOffBatch->childWithTag<Sprite>(index), on ? 0 : 1);
}

void OptLayer::roopPopup()
{
    // Answers below ANSWER_OPTION_BASE leave the setting alone. From there on the distance is the
    // choice, so ANSWER_OPTION_BASE + 2 stores 2.
    if (const auto answer = lobby()->takeAnswer(POPUP_SOUND_TYPE); answer >= ANSWER_OPTION_BASE) {
        g_GData->m_nSoundType = *answer - ANSWER_OPTION_BASE;
        g_GData->saveData(SAVE_SOUND_TYPE);
    }
    if (const auto answer = lobby()->takeAnswer(POPUP_LANGUAGE); answer >= ANSWER_OPTION_BASE) {
        g_GData->m_nLanguage = *answer - ANSWER_OPTION_BASE;
        g_GData->saveData(SAVE_LANGUAGE);
        changeLanguage();
    }
    if (lobby()->takeAnswer(POPUP_RESET_GAME) == ANSWER_FIRST)
        resetGame();
}

void OptLayer::changeLanguage()
{
    // The texts are loaded first, because the labels made next read from them.
    g_TD->init(g_GData->m_nLanguage);
    addTexts();
    lobby()->changeLanguage();
}

void OptLayer::resetGame()
{
    g_GData->newGameData();
    g_GData->saveDataAll();
    g_GData->GameReset();
    // Loaded again from the language that is set once the reset is done.
    g_TD->init(g_GData->m_nLanguage);
    // Past the delay already: the lobby shows a game that is no more.
    lobby()->m_nEndFrame = 30;
    lobby()->m_nNextScene = SCENE_TITLE;
}

void OptLayer::touchDown(const Touch& touch)
{
    pressBackButton(touch, pressedScale({m_pBackBtn}, 1.2f));
    for (int i = 0; i < OPT_COUNT; ++i) {
        Node* toggle = m_pOnOffBatch->childWithTag(i);
        // Stops at the first switch hit, so one touch flips no more than one.
        if (press(touch, toggle, {.look = pressedScale({toggle}, 1.1f), .action = [this, i] { onSwitch(i); }}))
            break;
    }
    for (int i = 0; i < OPT_BTN_COUNT; ++i) {
        if (press(touch, m_pBtnBatch->childWithTag<Sprite>(i), SOUND_BUTTON, [this, i] { onButton(i); }))
            break;
    }
    // This only asks. The reset itself waits for roopPopup() to receive the first answer.
    const auto askToReset = [this] {
        lobby()->openPopup()->setPopup(POPUP_RESET_GAME, WIN_SIZE_SMALL, textOf(TEXT_RESET_QUESTION), 2,
                                       textOf(TEXT_YES), textOf(TEXT_NO));
    };
    press(touch, m_pResetBtn, {.look = pressedScale({m_pResetLabel}, 1.2f), .action = askToReset});
}

void OptLayer::onSwitch(int index)
{
    g_GData->saveOptFlag(index);
    // After the flip, so that switching the sound off is silent and switching it on is heard.
    g_Sound->playEff(SOUND_TOGGLE);
    setOnOffBtn(index);

    // The flag as stored, not as drawn: for OPT_EFFECT it is true when effects are on, although
    // the switch then shows off.
    const bool on = g_GData->m_bOptFlag[index];
    if (index == OPT_EFFECT)
        lobby()->changeEff(on);
    else if (index == OPT_PUSH && on)
        QmxNativeBridge::iga_pushon();
    else if (index == OPT_PUSH)
        QmxNativeBridge::iga_pushoff();
    else if (index == OPT_BGM)
        g_Sound->followBGMOption();
}

void OptLayer::onButton(int tag)
{
    // The last branch serves the one remaining tag, OPT_BTN_MORE_GAMES.
    if (tag == OPT_BTN_LANGUAGE)
        lobby()->openPopup()->setPopup_Language();
    else if (tag == OPT_BTN_SOUND_TYPE)
        lobby()->openPopup()->setPopup_SoundType();
    else if (tag == OPT_BTN_CONTACT)
        sendMail();
    else
        openURLJNI(MORE_GAMES_URL);
}
