#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollDelegate {
public:
    virtual ~ScrollDelegate() = default;
    virtual void scrolled(ScrollView& view) = 0;
};

/// A window onto a taller layer, which follows the finger up and down, glides on and bounces at its ends.
class ScrollView : public Layer {
public:
    /// `content` becomes its only child.
    ScrollView(Size view, Layer* content);

    /// The content's y: 0 shows its bottom, the view's height less the content's shows its top.
    float offset() const { return m_content->y(); }
    void setOffset(float offset);
    /// It must outlive the view.
    void setDelegate(ScrollDelegate* delegate) { m_delegate = delegate; }

private:
    void entered() override;
    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;
    void touchesCancelled(Touches touches) override { touchesEnded(touches); }
    void animate(float seconds) override;
    bool clipsChildren() const override { return true; }

    /// The offset in range that is nearest to the given one.
    float inRange(float offset) const;

    Layer* m_content;
    ScrollDelegate* m_delegate = nullptr;
    std::optional<Touch> m_finger;
    float m_offsetAtLastStep = 0;
    float m_speed = 0;
};

} // namespace engine
