/*
 * Adds an upper limit for width and height to the engine's content size fitter, and records in
 * m_Tracker which axes the fitter controls. The horizontal pass clears that record and the
 * vertical pass only adds to it, so horizontal must run first.
 */
#include "framework/ui/ClampedContentSizeFitter.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orlenta {

engine::RectTransform* ClampedContentSizeFitter::rectTransform() {
    if (!m_Rect && GetNode())
        m_Rect = engine::Ref<engine::RectTransform>(GetNode()->GetComponent<engine::RectTransform>());
    return m_Rect.Get();
}

void ClampedContentSizeFitter::SetLayoutHorizontal() {
    m_Tracker.Clear();
    engine::ContentSizeFitter::SetLayoutHorizontal();
    m_Tracker.sizeX = horizontalFit != engine::FitMode::Unconstrained && rectTransform();
}

void ClampedContentSizeFitter::SetLayoutVertical() {
    engine::ContentSizeFitter::SetLayoutVertical();
    m_Tracker.sizeY = verticalFit != engine::FitMode::Unconstrained && rectTransform();
}

void ClampedContentSizeFitter::OnDisable() {
    // The layout runs every frame; nothing else to mark.
    m_Tracker.Clear();
}

float ClampedContentSizeFitter::AdjustSize(int axis, float size) const {
    const float limit = axis == 0 ? m_MaxWidth : m_MaxHeight;
    // A negative limit means none: 450 stays 450 with -1 but becomes 300 with a limit of 300.
    return limit >= 0 ? std::min(size, limit) : size;
}

void ClampedContentSizeFitter::Describe(engine::FieldVisitor& v) {
    engine::ContentSizeFitter::Describe(v);
    v.Field("m_MaxWidth", m_MaxWidth);
    v.Field("m_MaxHeight", m_MaxHeight);
}

}  // namespace Orlenta
