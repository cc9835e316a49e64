/*
 * Builds the dialog's variants, animates them and delivers the answer. A variant calls begin for
 * the window, places its content relative to the bottom edge that begin returns, and ends in
 * finish, which adds the buttons and sets m_bReady. From then on the frame loop scales the dialog
 * in, waits for a press to store an answer, scales it out and lets popupClose hand the id and the
 * answer to g_GData.
 */
#include "Classes/shell/PopupLayer.h"

namespace {

enum Z { Z_WINDOW, Z_TABLE, Z_BUTTON, Z_CAPTION, Z_CONTENT };

constexpr float POP_STEP = 0.1f; // of the scale, each frame
constexpr const char* AFFIRM = "popup/popup_btn_ok.png";
constexpr const char* DECLINE = "popup/popup_btn_no.png";

// Indexed by the size passed to begin, so the rows must keep the order of the WIN_SIZE codes. The
// height is that of the message above the window's bottom edge.
constexpr struct {
    const char* picture;
    float messageHeight;
} WINDOWS[WIN_SIZE_COUNT] = {
    {"popup/popup_win_s.png", 410},
    {"popup/popup_win_m.png", 500},
    {"popup/popup_win_l.png", 570},
};

/// Each in its own script, so that a player finds the way back from a language they cannot read.
constexpr struct {
    // The row number is the language code: it is compared with m_nLanguage and also becomes the
    // answer, so the rows must keep the order of the LANG codes.
    const char* name;
    int font;
} LANGUAGES[LANG_COUNT] = {
    {"English", FONT_AVANT_GARDE_BOLD},   {"한글", FONT_KOPUB_DOTUM_BOLD}, {"Español", FONT_AVANT_GARDE_BOLD},
    {"português", FONT_AVANT_GARDE_BOLD}, {"العربية", FONT_TAHOMA_BOLD},   {"Türk", FONT_ANDIKA_BOLD},
    {"繁體", FONT_KOPUB_DOTUM_BOLD},
};

constexpr TextLook MESSAGE{.size = 50, .outline = 3, .z = Z_CONTENT};

} // namespace

void PopupLayer::mainRoop(float /*dt*/)
{
    // Until finish has run, the dialog stays at the scale of 0 that initData gave it.
    if (!m_bReady)
        return;
    // The pop-in is played to its end before m_bClosing is looked at, so closing never starts from
    // a half-grown window.
    if (!m_bOpened)
        m_bOpened = popIn(this, POP_STEP);
    else if (m_bClosing && scale() - POP_STEP <= 0)
        popupClose();
    else if (m_bClosing)
        setScale(scale() - POP_STEP);
}

void PopupLayer::popupClose()
{
    // Fetched before the removal, because the dialog has no parent to ask afterwards.
    const Node* screen = parent();
    // Has to come before the search for TAG_POPUP below, which could otherwise find this dialog
    // and leave m_bPopupOpen set.
    removeFromParent();
    g_GData->m_nPopupType = m_nPopupId;
    g_GData->m_nPopupResult = m_nAnswer;
    // The relics and the bestiary can stack dialogs, and the back key must still find the one below.
    g_GData->m_bPopupOpen = screen->childWithTag(TAG_POPUP) != nullptr;
    g_GData->m_bPopupEnd = true;
}

void PopupLayer::answer(int value)
{
    // Only records the choice. It reaches g_GData when the pop-out ends, and takesTouches refuses
    // further touches from here on.
    m_bClosing = true;
    m_nAnswer = value;
}

void PopupLayer::touchDown(const Touch& touch)
{
    // The index of a button is also its answer. When an offer has no video ready, the loop starts
    // at 1 and the grey first button cannot be pressed.
    for (int i = m_bFirstBtnEnabled ? 0 : 1; i < m_nBtnCount; ++i)
        press(touch, m_pBtn[i], SOUND_BUTTON, [this, i] { answer(i); });
    if (m_nPopupId == POPUP_LANGUAGE)
        pressOptions(touch, m_pLangLabel);
    else if (m_nPopupId == POPUP_SOUND_TYPE)
        pressOptions(touch, m_pSoundLabel);
}

void PopupLayer::pressOptions(const Touch& touch, std::span<TextLabel* const> options)
{
    int value = ANSWER_OPTION_BASE;
    for (TextLabel* option : options) {
        // The answer is copied into each action while the counter moves on. The third option, for
        // instance, answers ANSWER_OPTION_BASE + 2.
        const auto choose = [this, chosen = value++] {
            answer(chosen);
            g_Sound->playEff(SOUND_TOGGLE);
        };
        press(touch, option, {.action = choose});
    }
}

Vec2 PopupLayer::begin(int id, int size)
{
    // The default for all variants. finishAsOffer changes it afterwards, so it must not run before
    // begin.
    m_bFirstBtnEnabled = true;
    // Set while the dialog is being built, not when it has popped in, so that the screen below
    // already counts it as open.
    g_GData->m_bPopupOpen = true;
    m_nPopupId = id;
    m_pWin = addSprite(WINDOWS[size].picture, {}, {.z = Z_WINDOW, .anchor = BOTTOM});
    // By its width, so that the buttons of all three sizes stand at one height.
    m_pWin->setPosition({winWidth() / 2, winHeight() / 2 - m_pWin->width() / 2});
    return m_pWin->position();
}

void PopupLayer::finish(std::span<const Button> buttons)
{
    for (const Button& button : buttons) {
        // Counts on in the member, which touchDown uses as its limit. The button arrays hold two,
        // so finish may run only once for a dialog.
        const int i = m_nBtnCount++;
        // A single button stands in the middle. Of two, the first goes 180 to the right and the
        // second 180 to the left.
        const float aside = buttons.size() == 1 ? 0.0f : i == ANSWER_FIRST ? 180.0f : -180.0f;
        const Vec2 place = m_pWin->position() + Vec2{aside, 125};
        const Color color = i == ANSWER_FIRST && !m_bFirstBtnEnabled ? DISABLED_GREY : WHITE;
        m_pBtn[i] = addSprite(button.sheet, place, {.z = Z_BUTTON, .frame = BUTTON_FRAME, .color = color});
        // A text view cannot be made from a null pointer, so a missing label becomes an empty
        // caption.
        m_pBtnLabel[i] = addText(button.label ? button.label : "", place,
                                 {.size = 60, .outline = 4, .z = Z_CAPTION, .color = color});
    }
    // Releases mainRoop, so it comes last, when the window and its buttons are complete.
    m_bReady = true;
}

void PopupLayer::finishAsOffer(bool videoReady)
{
    // Must be set between begin, which resets the first flag to true, and finish, which reads it
    // to choose the button's colour.
    m_bFirstBtnEnabled = m_bVideoReady = videoReady;
    const Button buttons[] = {{AFFIRM, textOf(m_bVideoReady ? TEXT_ADS : TEXT_NO_ADS)}, {DECLINE, textOf(TEXT_CLOSE)}};
    finish(buttons);
}

void PopupLayer::addMessage(int id, int size, const char* text)
{
    TextLook look = MESSAGE;
    look.box = {650, 590};
    // begin runs while the position is being worked out, so the window exists before its text. A
    // variant that uses addMessage must not call begin itself.
    m_pText = addText(text, begin(id, size) + Vec2{0, WINDOWS[size].messageHeight}, look);
}

void PopupLayer::setPopup(int id, int size, const char* text, int buttons, const char* label0, const char* label1)
{
    addMessage(id, size, text);
    const Button both[] = {{AFFIRM, label0}, {DECLINE, label1}};
    // The count must not exceed 2 or be negative, since first() needs a length within the array.
    // With 1, label1 is not used and the affirming button stands alone in the middle.
    finish(std::span(both).first(static_cast<std::size_t>(buttons)));
}

void PopupLayer::setAdPopup(int id, int size, const char* text, bool videoReady)
{
    addMessage(id, size, text);
    finishAsOffer(videoReady);
}

void PopupLayer::setPopup_Language()
{
    // Columns stand at -230, 0 and 230 from the middle and each row is 70 lower, so index 4 lands
    // at 0, 430 above the bottom edge.
    const Grid grid{.first = begin(POPUP_LANGUAGE, WIN_SIZE_SMALL) + Vec2{-230, 500}, .step = {230, -70}, .columns = 3};
    for (int i = 0; i < LANG_COUNT; ++i) {
        const Color color = i == g_GData->m_nLanguage ? YELLOW : WHITE;
        m_pLangLabel[i] =
            addText(LANGUAGES[i].name, grid[i],
                    {.size = 45, .outline = 3, .z = Z_CONTENT, .color = color, .font = LANGUAGES[i].font});
    }
    finish({DECLINE, textOf(TEXT_CLOSE)});
}

void PopupLayer::setPopup_SoundType()
{
    const Vec2 bottom = begin(POPUP_SOUND_TYPE, WIN_SIZE_SMALL);
    const Grid grid{.first = bottom + Vec2{-170, 500}, .step = {340, -90}, .columns = 2};
    for (int i = 0; i < TOUCH_SOUND_COUNT; ++i) {
        // Relies on the sound names occupying consecutive text slots in the order of the sound
        // types.
        m_pSoundLabel[i] = addText(TEXT_SOUND_PUNCH + i, grid[i], MESSAGE);
        m_pSoundLabel[i]->setColor(i == g_GData->m_nSoundType ? YELLOW : WHITE);
    }
    finish({DECLINE, textOf(TEXT_CLOSE)});
}

void PopupLayer::setPopup_Ratings()
{
    const Vec2 bottom = begin(POPUP_COMBO_RATINGS, WIN_SIZE_LARGE);
    m_pText = addText(TEXT_COMBO_CLASS, bottom + Vec2{0, 800}, {.size = 80, .outline = 5, .z = Z_TABLE});
    m_pInsigniaBatch = addBatch("menu/insignia.png", Z_CONTENT);
    const Grid grid{.first = bottom + Vec2{-320, 680}, .step = {320, -90}, .columns = 2};
    for (int i = 0; i < COMBO_CLASS_COUNT; ++i) {
        // Lists the best class first: i = 0 gives COMBO_CLASS_COUNT - 1 and the last i gives 0.
        // The rating picks both the insignia's column and the row of data.
        const int rating = COMBO_CLASS_COUNT - 1 - i;
        addCell(m_pInsigniaBatch, grid[i], {.anchor = LEFT, .frame = {64, 64}, .column = rating});
        const int lowest = g_GData->getComboRatingsData(COMBO_RATING_MIN, rating);
        // The top class shows only its lowest combo, the others a range from lowest to highest.
        addNumber(i == 0 ? formatted("%d", lowest)
                         : formatted("%d - %d", lowest, g_GData->getComboRatingsData(COMBO_RATING_MAX, rating)),
                  grid[i] + Vec2{75, 0}, {.size = 40, .outline = 2, .z = Z_TABLE, .anchor = LEFT});
    }
    finish({AFFIRM, textOf(TEXT_CONFIRM)});
}

void PopupLayer::setPopupTutoBattle()
{
    const Vec2 bottom = begin(POPUP_TUTO_BATTLE, WIN_SIZE_LARGE);
    m_pTutoIconBatch = addBatch("atkmode/attack_icon_1.png", Z_CONTENT);
    m_pTutoBtnBatch = addBatch("atkmode/el_btn.png", Z_CONTENT);
    // Columns of the icon sheet that follow the four elements, 0 to 3. POISON also serves as a row
    // of the button sheet below.
    constexpr int POISON = 4;
    constexpr int BOMB = 5;
    const auto addSignal = [&](int type, Vec2 offset) {
        addCell(m_pTutoIconBatch, bottom + offset, {.frame = {170, 170}, .column = type, .scale = 0.7f});
    };

    // Four icons 170 apart, at -255, -85, 85 and 255, which keeps the row centred on the window.
    const Grid elements{.first = {-255, 780}, .step = {170, 0}, .columns = 4};
    for (int element = 0; element < elements.columns; ++element)
        addSignal(element, elements[element]);
    m_pTutoLabel[0] = addText(TEXT_TUTO_ATTACK, bottom + Vec2{0, 690}, MESSAGE);

    addSignal(BOMB, {-85, 580});
    addSignal(POISON, {85, 580});
    m_pTutoLabel[1] = addText(TEXT_TUTO_AVOID, bottom + Vec2{0, 490}, MESSAGE);

    addCell(m_pTutoBtnBatch, bottom + Vec2{-235, 360}, {.frame = {428, 428}, .scale = 0.4f});
    // The poison button is mirrored, so that the two pictures face each other across the text.
    addCell(m_pTutoBtnBatch, bottom + Vec2{235, 360},
            {.frame = {428, 428}, .row = POISON, .scale = 0.4f, .mirrored = true});
    m_pTutoLabel[2] = addText(TEXT_TUTO_TOUCH, bottom + Vec2{0, 360}, MESSAGE);
    finish({AFFIRM, textOf(TEXT_OK)});
}

void PopupLayer::setPopupTutoParts()
{
    const Vec2 bottom = begin(POPUP_TUTO_PARTS, WIN_SIZE_LARGE);
    m_pTutoLabel[0] = addText(TEXT_TUTO_ABILITIES, bottom + Vec2{0, 820}, MESSAGE);
    m_pTutoLabel[0]->setColor(YELLOW);
    const Grid names{.first = bottom + Vec2{0, 770}, .step = {0, -85}};
    for (int kind = 0; kind < PARTS_COUNT; ++kind) {
        // Slot 0 holds the title, so each kind takes the next two: kind 1 has its name in slot 3
        // and its help in slot 4. The text slots must follow the order of the kinds as well.
        m_pTutoLabel[1 + 2 * kind] = addText(TEXT_ABILITY_PLAY_TIME + kind, names[kind],
                                             {.size = 40, .outline = 2, .z = Z_CONTENT, .color = {150, 150, 255}});
        m_pTutoLabel[2 + 2 * kind] =
            addText(TEXT_HELP_PLAY_TIME + kind, names[kind] + Vec2{0, -40}, {.size = 30, .outline = 2, .z = Z_CONTENT});
    }
    finish({AFFIRM, textOf(TEXT_OK)});
}

void PopupLayer::addSubOption(int id, int titleSlot, int type, int grade, float value)
{
    const Vec2 bottom = begin(id, WIN_SIZE_SMALL);
    const Vec2 line = bottom + Vec2{0, 380};
    m_pText = addText(titleSlot, bottom + Vec2{0, 460}, MESSAGE);
    m_pOptName = addText(TEXT_ABILITY_PLAY_TIME + type, line,
                         {.size = 40, .outline = 3, .z = Z_CONTENT, .anchor = LEFT, .color = gradeColor(grade)});
    // Name and value are both created at the same point; centreRow then sets them side by side, 10
    // apart, around the window's middle.
    m_pOptValue = addNumber(abilityText(type, value), line,
                            {.size = 50, .outline = 3, .z = Z_CONTENT, .anchor = LEFT, .color = YELLOW});
    centreRow(bottom.x, 10, {m_pOptName, m_pOptValue});
}

void PopupLayer::setPopup_NewSubOption(int type, int grade, float value)
{
    addSubOption(POPUP_SUB_OPTION_NEW, TEXT_NEW_OPTION, type, grade, value);
    finish({AFFIRM, textOf(TEXT_CONFIRM)});
}

void PopupLayer::setPopup_ChangeSubOption(int type, int grade, float value, bool videoReady)
{
    addSubOption(POPUP_SUB_OPTION_CHANGE, TEXT_OPTION_OFFER, type, grade, value);
    // The grey or active first button is decided here, after addSubOption has called begin.
    finishAsOffer(videoReady);
}
