/*
 * Runs the title from the splash to the press on the start button. initImg builds the key art and
 * the splash that covers it, and the logo's action ends by calling logoStartEnd. The frame loop
 * then plays the mascot's strip and starts the fade, whose end calls logoAllEnd and opens the
 * screen for input. The start button only names the next scene, and leaving restores the music
 * volume on the way out.
 */
#include "Classes/shell/TitleScene.h"

namespace {

// Back to front. The splash layers cover the button and its texts, while the dimmer and the popup
// lie above everything else.
enum Z { Z_BG, Z_BUTTON, Z_CAPTION, Z_CAUTION, Z_SPLASH, Z_LOGO, Z_STRIP, Z_DIMMER = 8, Z_POPUP };

constexpr int LOGO_FRAMES = 7;

} // namespace

TitleScene::TitleScene() : SceneScreen(Z_POPUP) {}

Scene* TitleScene::createScene()
{
    setGlviewType(GLVIEW_TITLE);
    return sceneWith(create());
}

void TitleScene::init()
{
    SceneScreen::init();
    // Repeats the stored push option to the host whenever the title starts, so that the two agree.
    if (g_GData->m_bOptFlag[OPT_PUSH])
        QmxNativeBridge::iga_pushon();
    else
        QmxNativeBridge::iga_pushoff();
}

void TitleScene::initData()
{
    // Whoever has raised any gear needs no more pointing at buttons.
    if (std::ranges::any_of(g_GData->m_nPartsLevel, [](int level) { return level > 1; }))
        g_GData->m_nTutoStep = TUTO_DONE;
}

void TitleScene::initImg()
{
    const float centre = winWidth() / 2;
    m_pBg = addSprite("title/bg_intro.png", {0, 0}, {.z = Z_BG, .anchor = BOTTOM_LEFT});
    m_pDim = addDimmer(Z_DIMMER);
    m_pStartBtn = addSprite("title/btn_join.png", {centre, 250}, {.z = Z_BUTTON, .frame = {1080, 288}});
    m_pStartLabel =
        addText(TEXT_START, m_pStartBtn->position(), {.size = 100, .outline = 7, .z = Z_CAPTION, .color = DARK_YELLOW});
    m_pCautionLabel = addText(
        formatted("%s %s %s", textOf(TEXT_CAUTION_1), textOf(TEXT_CAUTION_2), textOf(TEXT_CAUTION_3)), {centre, 650},
        {.size = 60, .outline = 7, .z = Z_CAUTION, .box = {900, 300}, .align = VerticalAlign::Bottom});

    // Covers the whole screen, so the key art built above stays unseen until the fade.
    m_pSplashBg = addRectangle({winWidth(), winHeight()}, {0, 0}, {.z = Z_SPLASH, .anchor = BOTTOM_LEFT});
    m_pLogo = addSprite("title/splash_logo.png", {centre, winHeight() / 2 + 100}, {.z = Z_LOGO, .scale = 0});
    m_pLogoAni = addSprite("title/splash_logo_ani.png", m_pLogo->position() + Vec2{-8, -86},
                           {.z = Z_STRIP, .frame = {156, 87}, .hidden = true});
    // Waits 0.5 s, overshoots to 1.2 in 0.1 s, settles at 1 in 0.2 s and rests 0.5 s, so the strip
    // starts after 1.3 s.
    m_pLogo->run(sequence(delay(0.5f), scaleTo(0.1f, 1.2f), scaleTo(0.2f, 1.0f), delay(0.5f),
                          call([this](Node*) { logoStartEnd(); })));
}

void TitleScene::initSound()
{
    // Muted before the music starts, so that not even its first moment is heard. It plays silently
    // until leaving.
    g_Sound->setBGMVol(0);
    g_Sound->playBGM(BGM_LOBBY);
}

void TitleScene::mainRoop(float /*dt*/)
{
    roopPopup();
    roopEnd();
    roopLogo();
    applyPushItem();
}

void TitleScene::roopLogo()
{
    if (m_nLogoStep == LOGO_STRIP) {
        if (m_nLogoCount++ < 1)
            return;
        // Frame 0 is already on show, so this goes through frames 1 to 6. The step to 7 ends the
        // strip and leaves frame 6 visible for the fade.
        if (++m_nLogoFrame == LOGO_FRAMES)
            m_nLogoStep = LOGO_STRIP_END;
        else
            showFrame(m_pLogoAni, m_nLogoFrame);
    } else if (m_nLogoStep == LOGO_STRIP_END) {
        const Action fadeOut = sequence(delay(1.0f), fadeTo(0.2f, 0));
        // The three parts fade alike, after 1 s and for 0.2 s. Only the logo carries the call, so
        // that logoAllEnd runs once.
        m_pLogo->run(sequence(fadeOut, call([this](Node*) { logoAllEnd(); })));
        m_pSplashBg->run(fadeOut);
        m_pLogoAni->run(fadeOut);
        // Leaves this branch after one pass; otherwise new fades would be started every frame.
        m_nLogoStep = LOGO_FADE;
    }
}

void TitleScene::logoStartEnd()
{
    m_nLogoStep = LOGO_STRIP;
    m_pLogoAni->setVisible(true);
    g_Sound->playEff(SOUND_LOGO);
}

void TitleScene::logoAllEnd()
{
    // From here on takesInput can be true.
    m_nLogoStep = LOGO_DONE;
    QmxNativeBridge::iga_popup();
}

void TitleScene::leaving()
{
    g_Sound->stopBGM();
    // With the music off the volume is still the title's 0, which is right for the lobby too.
    if (g_GData->m_bOptFlag[OPT_BGM])
        g_Sound->setBGMVol(BGM_VOLUME);
}

void TitleScene::touchDown(const Touch& touch)
{
    press(touch, m_pStartBtn, SOUND_MAIN_BUTTON, [this] { m_nNextScene = SCENE_MENU; });
}

void TitleScene::backKeyReleased()
{
    // Tests takesInput rather than takesTouches, because the back key must still work while a
    // popup is open, in order to close it.
    if (!takesInput())
        return;
    if (g_GData->m_bPopupOpen)
        closePopup(ANSWER_NONE);
    else
        openExitPopup();
}
