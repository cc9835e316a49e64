#include "Classes/shell/AppDelegate.h"

#include "Classes/lobby/MenuScene.h"
#include "Classes/shell/EntryPoints.h"
#include "Classes/shell/TitleScene.h"

#include <cstdlib>
#include <ctime>

namespace {

template <class T>
void destroy(T*& object)
{
    if (object)
        object->release();
    delete object;
    object = nullptr;
}

} // namespace

AppDelegate::~AppDelegate()
{
    destroy(g_GData);
    destroy(g_Sound);
    destroy(g_TD);
    destroy(g_GameDB);
    g_menuScene = nullptr;
    g_pushItemType = PUSH_ITEM_NONE;
}

ViewAttributes AppDelegate::viewAttributes() const
{
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::launched()
{
    if (!scenes().view())
        scenes().setView(std::make_unique<View>("varnole"));
    scenes().setStatisticsShown(false);
    scenes().setFrameInterval(1.0 / 60);
    // A nickname may be in any script, whatever the language. Between them these three cover all seven.
    resources().typesetter().setFallbackFonts(
        {g_fontName[FONT_TAHOMA_BOLD], g_fontName[FONT_KOPUB_DOTUM_BOLD], g_fontName[FONT_ANDIKA_BOLD]});

    // random() and lrand48() are separate generators in some C libraries.
    const std::time_t now = std::time(nullptr);
    srand48(now);
    srandom(static_cast<unsigned>(now));

    g_menuScene = nullptr;
    // In this order: the state is bounded by the tables, and sound and texts follow the saved options.
    g_GameDB = new GameDBClass;
    g_GameDB->init();
    g_GData = new GDataClass;
    g_GData->init();
    g_Sound = new SoundClass;
    g_Sound->init();
    g_TD = new TextDataClass;
    g_TD->init(g_GData->m_nLanguage);

    scenes().run(TitleScene::createScene());
    return true;
}

void AppDelegate::enteredBackground()
{
    scenes().stopFrames();
    g_Sound->pause();
    scenes().notify(BACKGROUND_NOTIFICATION, "1");
}

void AppDelegate::enteredForeground()
{
    scenes().startFrames();
    g_Sound->resum();
}
