#pragma once

#include "engine/scene/Touch.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Layer;
class Node;
class SceneManager;
class TextEntry;

/// Queues what the player does and hands it to the running scene at the start of the next step.
class Input {
public:
    explicit Input(SceneManager& scenes) : m_scenes(scenes) {}

    /// One event of one or more fingers, in screen coordinates.
    void touch(TouchPhase phase, std::vector<Touch> touches);
    void backKey();
    void typeText(std::string text);
    /// What the input method is still composing; empty when it is done.
    void composeText(std::string text);
    void backspace();

    /// Whether a shown text-entry field is being edited.
    bool wantsText() const { return editedEntry() != nullptr; }
    void setEditedEntry(std::weak_ptr<TextEntry> entry) { m_entry = std::move(entry); }
    TextEntry* editedEntry() const;

    void dispatch();
    /// Delivers what is queued, then cancels the touches in progress.
    void cancelTouches();

private:
    void queue(std::function<void()> event);
    void queueEdit(std::function<void(TextEntry&)> edit);
    void deliver(TouchPhase phase, std::vector<Touch> touches);
    /// Drops touches that contradict those in progress, and records the others.
    void track(TouchPhase phase, std::vector<Touch>& touches);
    void forEachListener(bool Layer::*listens, const std::function<void(Layer&)>& handler);

    SceneManager& m_scenes;
    std::vector<std::function<void()>> m_queue;
    std::vector<Touch> m_inProgress;
    std::vector<Node*> m_listeners;
    std::weak_ptr<TextEntry> m_entry;
};

} // namespace engine
