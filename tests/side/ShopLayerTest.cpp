/*
 * Follows the shop's video boost from the offer through the reward to its expiry, and checks when
 * no offer or reward may come. Accepting the offer only asks the host for a video; the boost
 * itself starts with cppRewaredVideo(), which the tests call in the host's place.
 */
#include "tests/side/SideFixture.h"

namespace {

constexpr Vec2 VIDEO_BUTTON{820, 1130};

class ShopLayerTest : public SideFixture {
protected:
    static const TextLabel* caption() { return g_menuScene->m_pShopLayer->m_pBtnLabel; }
};

TEST_F(ShopLayerTest, TheBoostRunsFromOfferToExpiry)
{
    open(LAYER_SHOP);
    EXPECT_THAT(texts(), IsSupersetOf({"x2", "10", "Min.", "ADs"}));
    tap(VIDEO_BUTTON);
    EXPECT_THAT(texts(), Contains("Double bonus time!"));
    acceptVideo(VIDEO_SHOP_BONUS);
    EXPECT_EQ(g_GData->m_fMultiple, 1) << "the video has not been watched yet";

    cppRewaredVideo();
    step();
    EXPECT_EQ(savedFloat(SAVE_MULTIPLE), 2);
    // Ten minutes in seconds, matching the "10" and "Min." on the offer.
    EXPECT_EQ(savedFloat(SAVE_MULTIPLE_TIME), 600);
    EXPECT_EQ(g_menuScene->m_pIcon1Label->text(), "x2");
    EXPECT_EQ(caption()->text(), "In use");
    EXPECT_EQ(caption()->color(), (Color{180, 180, 180}));
    forget();
    tap(VIDEO_BUTTON);
    EXPECT_THAT(audio.effects, IsEmpty());
    EXPECT_EQ(popup(), nullptr);

    close();
    // Cuts the remaining time to one second; 61 steps at 60 a second run just past it.
    g_GData->m_fMultipleTime = 1;
    step(61);
    open(LAYER_SHOP);
    EXPECT_EQ(caption()->text(), "ADs");
    EXPECT_EQ(caption()->color(), WHITE);
    tap(VIDEO_BUTTON);
    // Declining must not reach the host. The count starts from zero because open() has forgotten
    // the earlier request.
    answer(ANSWER_SECOND);
    expectNoDialogLeft();
    EXPECT_EQ(host.count("jni_SN_video"), 0);
}

TEST_F(ShopLayerTest, APushedBoostIsNotOfferedForReplacement)
{
    open(LAYER_SHOP);
    cppPushItem(PUSH_ITEM_BOOST, 3, 60);
    step();
    tap(VIDEO_BUTTON);
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(ShopLayerTest, AGrantThatFindsNoShopDoesNothing)
{
    open(LAYER_SHOP);
    tap(VIDEO_BUTTON);
    acceptVideo(VIDEO_SHOP_BONUS);
    // The shop is gone before the reward arrives, so the multiple has to stay at 1.
    close();
    g_menuScene->changeEff(true);
    cppRewaredVideo();
    step();
    EXPECT_EQ(g_GData->m_fMultiple, 1);
}

} // namespace
