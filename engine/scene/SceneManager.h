#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/View.h"

namespace engine {

/// Holds the view and the running scene, steps its nodes and changes from one scene to the next.
class SceneManager {
public:
    /// Null until the host or the application has set one.
    View* view() const { return m_view.get(); }
    void setView(std::unique_ptr<View> view) { m_view = std::move(view); }

    void run(Scene* scene);
    /// Through black. The running scene gets no more input; the new one enters at the midpoint and
    /// takes input once the fade has ended.
    void replace(Scene* scene, float fadeSeconds);
    /// Ends the application.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    Scene* runningScene() const { return m_running.get(); }
    bool takesInput() const { return m_running && !m_fade; }

    double frameInterval() const { return m_frameInterval; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }
    /// No step runs between stopFrames and startFrames.
    void stopFrames() { m_framesRun = false; }
    void startFrames() { m_framesRun = true; }
    bool framesRun() const { return m_framesRun; }

    /// The quads and draw calls of each frame, in the lower left corner.
    void setStatisticsShown(bool shown) { m_statisticsShown = shown; }

    /// Calls the observers of `notification` in the running scene.
    void notify(const std::string& notification, const std::string& text);

    /// Actions, loops, the nodes' own motion and the fade; then frees the removed nodes.
    void step();
    void draw(DrawList& list) const;
    /// The running scene's nodes, back to front.
    void collectNodes(std::vector<Node*>& nodes) const;

    void keepUntilEndOfStep(std::shared_ptr<Node> node) { m_loose.push_back(std::move(node)); }
    std::uint64_t actionPass() const { return m_actionPass; }

private:
    struct Fade {
        std::shared_ptr<Scene> next; ///< null from the midpoint on
        double duration = 0;
        double elapsed = 0;
    };

    void advanceFade();
    void drawStatistics(DrawList& list, const Transform& toPixels) const;

    std::unique_ptr<View> m_view;
    std::shared_ptr<Scene> m_running;
    std::optional<Fade> m_fade;
    std::vector<std::shared_ptr<Node>> m_loose;
    std::vector<Node*> m_stepping;
    std::uint64_t m_actionPass = 0;
    double m_frameInterval = 1.0 / 60;
    bool m_framesRun = true;
    bool m_ended = false;
    bool m_statisticsShown = false;
};

} // namespace engine
