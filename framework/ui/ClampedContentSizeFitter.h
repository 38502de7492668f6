#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace Orlenta {

// Which sizes of a rectangle a fitter currently sets.
struct DrivenRectProperties {
    bool sizeX = false;
    bool sizeY = false;
    void Clear() { sizeX = sizeY = false; }
};

// A content size fitter with an upper limit per axis: the fitted width and
// height are lowered to m_MaxWidth / m_MaxHeight when that limit is 0 or more.
class ClampedContentSizeFitter : public engine::ContentSizeFitter {
public:
    float maxWdith() const { return m_MaxWidth; }
    void maxWdith(float value) { m_MaxWidth = value; }
    float maxHeight() const { return m_MaxHeight; }
    void maxHeight(float value) { m_MaxHeight = value; }
    engine::RectTransform* rectTransform();
    const DrivenRectProperties& Tracker() const { return m_Tracker; }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void OnDisable() override;
    void Describe(engine::FieldVisitor& v);

protected:
    float AdjustSize(int axis, float size) const override;

private:
    float m_MaxWidth = -1;
    float m_MaxHeight = -1;
    engine::Ref<engine::RectTransform> m_Rect;
    DrivenRectProperties m_Tracker;
};

}  // namespace Orlenta
