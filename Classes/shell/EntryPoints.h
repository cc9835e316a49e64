#pragma once

// What a host calls. Each may be called from any thread and at any time: it takes effect in the game's
// next step, and not at all before the launch or after the end.

/// A score of the game service is ready to be collected.
void callCppCallback();
/// The rewarded video that the game last asked for has been watched.
void cppRewaredVideo();
/// An item from a push notification; for a boost, the multiplier and the minutes.
void cppPushItem(int kind, float value1, float value2);

// The item that waits for a scene's loop. A later one replaces it.
extern int g_pushItemType;
extern float g_pushItemValue[2];
