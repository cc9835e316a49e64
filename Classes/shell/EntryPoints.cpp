#include "Classes/shell/EntryPoints.h"

#include "Classes/lobby/MenuLayer.h"
#include "Classes/lobby/MenuScene.h"
#include "Classes/progression/PartsInfoLayer.h"
#include "Classes/progression/PartsLayer.h"
#include "Classes/side/ShopLayer.h"

int g_pushItemType = PUSH_ITEM_NONE;
float g_pushItemValue[2] = {};

namespace {

/// Frames from the end of a video to the change it grants, so that the player sees the change happen.
constexpr int CHANGE_WAIT = 30;

void grantVideoReward()
{
    if (!g_menuScene)
        return;
    switch (g_GData->m_nVideoType) {
    case VIDEO_SHOP_BONUS:
        if (g_menuScene->m_pShopLayer)
            g_menuScene->m_pShopLayer->setAdBonus();
        break;
    case VIDEO_REST_SKIP:
        g_menuScene->m_pMenuLayer->setEnergyTime();
        break;
    case VIDEO_POISON_SKIP:
        g_menuScene->m_pMenuLayer->setStopTime();
        break;
    case VIDEO_SUB_OPTION_CHANGE:
        // Only the details layer that asked for the video knows which sub-option it is for.
        if (const PartsLayer* gearScreen = g_menuScene->m_pPartsLayer; gearScreen && gearScreen->m_pPartsInfoLayer)
            gearScreen->m_pPartsInfoLayer->grantChange(CHANGE_WAIT);
        break;
    case VIDEO_BOSS_CHANGE:
        g_GData->m_nBossChangeWait = CHANGE_WAIT;
        break;
    default:
        break;
    }
}

bool isUsable(float value)
{
    return std::isfinite(value) && value >= 0;
}

} // namespace

void callCppCallback()
{
    post(GameSharing::collectScore);
}

void cppRewaredVideo()
{
    post(grantVideoReward);
}

void cppPushItem(int kind, float value1, float value2)
{
    logLine("qmx - cppPushItem : %d %f %f", kind, value1, value2);
    if (!isUsable(value1) || !isUsable(value2)) {
        logLine("push item dropped: its values must be finite and not negative");
        return;
    }
    post([=] {
        g_pushItemType = kind;
        g_pushItemValue[0] = value1;
        g_pushItemValue[1] = value2;
    });
}
