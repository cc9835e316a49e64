#pragma once

#include "Classes/shell/ui/SceneScreen.h"

class AtkModeScene : public SceneScreen {
public:
    AtkModeScene() : SceneScreen(27) {}
    static Scene* createScene()
    {
        setGlviewType(GLVIEW_BATTLE);
        return sceneWith(createScreen<AtkModeScene>());
    }

private:
    void initSound() override {}
    bool takesTouches() const override { return false; }
};
