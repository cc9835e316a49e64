#pragma once

#include "engine/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Resources.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Platform.h"

namespace engine {

/// The engine layer at work: a host makes one, launches it and steps it, all on one thread.
/// There is one at a time, and everything it is given must outlive it.
class Runtime {
public:
    using CaptureDone = std::function<void(bool succeeded, const std::string& path)>;

    Runtime(Application& application, Platform& platform, Renderer& renderer);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    void launch();
    /// Input, posted calls and captures, then the scene. Nothing while the frames are stopped.
    void step();
    /// The scene as it stands, for a picture of `pixels`. Valid until the next step or frame.
    const DrawList& buildFrame(Size pixels);
    void drawFrame();

    void enterBackground();
    void enterForeground();

    /// Writes the screen as a PNG into the data folder and reports in a later step, unless `asker` has
    /// left the running scene by then.
    void captureScreen(Node& asker, const std::string& fileName, CaptureDone done);

    SceneManager& scenes() { return m_scenes; }
    Input& input() { return m_input; }
    Resources& resources() { return m_resources; }

private:
    struct Capture {
        std::weak_ptr<Node> asker;
        std::string path;
        CaptureDone done;
    };

    Size pictureSize() const;
    void takeCaptures();

    Application& m_application;
    Renderer& m_renderer;
    Resources m_resources;
    SceneManager m_scenes;
    Input m_input{m_scenes};
    DrawList m_drawList;
    std::vector<Capture> m_captures;
    bool m_inBackground = false;
};

Runtime& runtime();

inline SceneManager& scenes()
{
    return runtime().scenes();
}

inline Resources& resources()
{
    return runtime().resources();
}

/// From any thread: runs `work` on the engine's thread in the next step. It is dropped when the
/// application has not been launched or has ended.
void post(std::function<void()> work);

} // namespace engine
