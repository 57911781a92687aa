// Grows a label's rectangle with its text, within minimum and maximum sizes, on the chosen axes.
#pragma once

#include <glm/vec2.hpp>
#include <limits>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

class TextSizer : public engine::Component {
public:
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    engine::Ref<engine::Label> Text;
    bool ResizeTextObject = true;
    glm::vec2 Padding{0.0f};
    glm::vec2 MaxSize{1000.0f, std::numeric_limits<float>::infinity()};
    glm::vec2 MinSize{0.0f};
    Mode ControlAxes = Mode::Both;

    virtual float MinX() const;
    virtual float MinY() const;
    virtual float MaxX() const;
    virtual float MaxY() const;
    virtual void Refresh();

protected:
    void Start() override { Refresh(); }
    void Update() override;

private:
    bool Controls(Mode axis) const { return (static_cast<int>(ControlAxes) & static_cast<int>(axis)) != 0; }
    glm::vec2 SizedSize() const;

    std::string _lastText;
    Mode _lastControlAxes = Mode::None;
    glm::vec2 _lastSize{0.0f};
    bool _forceRefresh = false;
    bool _isTextNull = true;
    engine::Ref<engine::RectTransform> _textRectTransform;
    engine::Ref<engine::RectTransform> _selfRectTransform;
};

}  // namespace game
