#pragma once

#include "engine/Engine.h"
#include "engine/sdl/Picture.h"
#include "tests/support/Recorders.h"

/// Draws nothing, and answers a screen capture as it is told to.
class RecordingRenderer : public engine::Renderer {
public:
    bool capturesSucceed = true;
    Lines loaded; ///< the files of the pictures read

    void prepare(engine::Texture& texture) override { loaded.push_back(texture.file); }
    bool savePng(const engine::DrawList&, const std::string&) override { return capturesSucceed; }
};

/// The engine layer without a window or sound, stepped by hand and touched in design coordinates.
class Headless : public RecordingPlatform {
public:
    static constexpr engine::Size PHONE{1080, 1920};

    explicit Headless(engine::Size screen = PHONE, std::uint32_t seed = 1) : RecordingPlatform(seed), m_screen(screen)
    {
    }

    /// The next launch draws through `real`, which must outlive this, in place of `renderer`.
    void drawWith(engine::Renderer& real) { m_renderer = &real; }
    /// Ends the application that runs, if any. The store keeps its values.
    void launch(std::unique_ptr<engine::Application> application);
    /// Launches an application that has nothing but an empty layer, and returns that.
    engine::Layer* launchEmpty(engine::Fit fit = engine::Fit::NoBorder);
    void quit();

    void step(int steps = 1);
    /// Steps until `done`, and returns how many steps that took. Throws after `most`.
    int stepUntil(const std::function<bool()>& done, int most = 2000);

    /// Only queues; the next step delivers it.
    void queueTouch(engine::TouchPhase phase, std::vector<engine::Touch> touches);
    // Each of these takes one step.
    void down(engine::Vec2 point, int finger = 0);
    void move(engine::Vec2 point, int finger = 0);
    void up(engine::Vec2 point, int finger = 0);
    void cancel(int finger = 0);
    void back();
    void type(const std::string& text);
    /// Down and up: two steps.
    void tap(engine::Vec2 point);
    void tap(const engine::Node* node) { tap(centreOf(node)); }

    /// Where the node is drawn, in design coordinates.
    static engine::Vec2 centreOf(const engine::Node* node);
    /// The nodes of the running scene that are a T, back to front.
    template <class T = engine::Node>
    static std::vector<T*> all()
    {
        std::vector<engine::Node*> nodes;
        engine::scenes().collectNodes(nodes);
        std::vector<T*> found;
        for (engine::Node* node : nodes) {
            if (T* match = dynamic_cast<T*>(node))
                found.push_back(match);
        }
        return found;
    }
    /// The front-most of them, or null.
    template <class T>
    static T* find()
    {
        const std::vector<T*> found = all<T>();
        return found.empty() ? nullptr : found.back();
    }
    /// Of the labels that are shown, back to front; with `parent`, of its own children only.
    static Lines texts(const engine::Node* parent = nullptr);
    /// The asset path of its picture.
    static std::string pictureOf(const engine::Sprite* sprite);

    /// Really draws the frame, without a display.
    engine::Picture draw(float scale = 0.5f);

    RecordingRenderer renderer;

private:
    engine::Size m_screen;
    engine::Renderer* m_renderer = &renderer;
    std::unique_ptr<engine::Application> m_application;
    std::unique_ptr<engine::Runtime> m_runtime;
};
