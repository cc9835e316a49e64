// The nickname that titles PartsLayer, and the dialog in which it is typed.

#include "Classes/progression/PartsLayer.h"

#include "Classes/shell/PopupLayer.h"

#include <cstring>

namespace {

// Counts bytes, not characters: of three-byte UTF-8 characters, 16 fit (48 bytes) and 17 do not
// (51).
constexpr std::size_t MOST_NICKNAME_BYTES = 50;
// Strictly less, to leave a byte for the terminating zero.
static_assert(MOST_NICKNAME_BYTES < NICKNAME_SIZE);

} // namespace

void PartsLayer::addNickName(Vec2 position)
{
    m_pNickNameLabel = addText("", position, {.size = 90, .outline = 8, .z = Z_TEXT, .box = {450, 100}});
    m_pNickNameBtn = addSprite("menu/btn_nickname.png", position + Vec2{0, 30}, {.z = Z_RENAME, .frame = {212, 124}});
    // Needs both nodes, since it sets the label's text and then moves the button to the label's
    // end.
    setNickName();
}

void PartsLayer::addNickNameDialog()
{
    constexpr SpriteLook BUTTON{.z = Z_NICK_CONTENT, .frame = PopupLayer::BUTTON_FRAME};
    constexpr TextLook CAPTION{.size = 60, .outline = 4, .z = Z_NICK_TEXT};
    // High on the screen, to leave room for the keyboard.
    const Vec2 win{winWidth() / 2, winHeight() - 600};

    m_pNickDim = addDimmer(Z_NICK_DIMMER);
    m_pNickDim->setOpacity(200);
    m_pNickWin = addSprite("popup/popup_win_s.png", win, {.z = Z_NICK_WINDOW});
    m_pNickTitleLabel = addText(TEXT_NICKNAME_PROMPT, win + Vec2{0, 200},
                                {.size = 55, .outline = 4, .z = Z_NICK_CONTENT, .color = YELLOW});
    m_pNickMsgLabel = addText("", win + Vec2{0, 10}, {.size = 40, .outline = 3, .z = Z_NICK_CONTENT});
    m_pNickInputBox = addRectangle({400, 80}, win + Vec2{0, 100}, {.z = Z_NICK_CONTENT});
    m_pNickTextField = add(make<TextEntry>(styleOf({.size = 40, .box = m_pNickInputBox->size()})), Z_NICK_TEXT);
    m_pNickTextField->setPosition(m_pNickInputBox->position());
    m_pNickTextField->setColor(BLACK);
    m_pNickCloseBtn = addSprite("popup/popup_btn_no.png", win + Vec2{-180, -180}, BUTTON);
    m_pNickCloseLabel = addText(TEXT_CLOSE, m_pNickCloseBtn->position(), CAPTION);
    m_pNickInputBtn = addSprite("popup/popup_btn_ok.png", win + Vec2{180, -180}, BUTTON);
    m_pNickInputLabel = addText(TEXT_INPUT, m_pNickInputBtn->position(), CAPTION);
    // The dialog is built once with the screen and kept hidden; opening and closing it merely
    // switches visibility.
    showNickNameDialog(false);
}

void PartsLayer::showNickNameDialog(bool shown)
{
    // Every node of the dialog must be listed, or it would stay on screen after closing. The input
    // box matters most, because PartsLayer::touchDown takes its visibility to mean that the dialog
    // is open.
    showNodes({m_pNickDim, m_pNickWin, m_pNickTitleLabel, m_pNickMsgLabel, m_pNickInputBox, m_pNickTextField,
               m_pNickCloseBtn, m_pNickCloseLabel, m_pNickInputBtn, m_pNickInputLabel},
              shown);
}

void PartsLayer::touchDownInNickNameDialog(const Touch& touch)
{
    // Lets the player resume typing after the keyboard has been put away.
    if (isTouchInside(m_pNickInputBox, touch))
        m_pNickTextField->beginEditing();
    press(touch, m_pNickCloseBtn, SOUND_BUTTON, [this] { closeNickName(); });
    press(touch, m_pNickInputBtn, SOUND_BUTTON, [this] { saveNickName(); });
}

void PartsLayer::setNickName()
{
    m_pNickNameLabel->setText(g_GData->m_sNickname[0] != '\0' ? g_GData->m_sNickname : textOf(TEXT_MASTER));
    // Uses the width of the text just set: with the label at x 500 and 300 wide, the button goes
    // to 500 + 150 - 20 = 630.
    m_pNickNameBtn->setX(m_pNickNameLabel->x() + m_pNickNameLabel->width() / 2 - 20);
}

void PartsLayer::onNickName()
{
    showNickNameDialog(true);
    // Each opening starts with an empty field and without the last complaint about length.
    m_pNickTextField->clear();
    m_pNickMsgLabel->setText("");
    m_pNickTextField->beginEditing();
}

void PartsLayer::closeNickName()
{
    showNickNameDialog(false);
    m_pNickTextField->endEditing();
}

void PartsLayer::saveNickName()
{
    const std::string& entry = m_pNickTextField->text();
    // A name that is too long leaves the saved one untouched and the dialog open, so the player
    // can shorten it.
    if (entry.size() > MOST_NICKNAME_BYTES) {
        m_pNickMsgLabel->setText(textOf(TEXT_NICKNAME_TOO_LONG));
        m_pNickTextField->beginEditing();
        return;
    }
    // The extra byte is the terminating zero, so a full 50-byte name copies 51. An empty entry
    // copies the zero alone, and setNickName then shows the default title.
    std::memcpy(g_GData->m_sNickname, entry.c_str(), entry.size() + 1);
    g_GData->saveData(SAVE_NICKNAME);
    setNickName();
    closeNickName();
}
