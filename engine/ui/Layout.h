#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class FieldVisitor;
struct EnumInfo;

// Sizes a component asks the layout for. A value below 0 says nothing.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called bottom-up before the widths (then the heights) are set.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return 0; }
    virtual float PreferredWidth() const { return 0; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return 0; }
    virtual float PreferredHeight() const { return 0; }
    virtual float FlexibleHeight() const { return -1; }
    // Where several components of a node answer, the highest priority wins.
    virtual int LayoutPriority() const { return 0; }
};

// Sets sizes and positions, top-down: widths first, then heights.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// The layout sizes of a node's rectangle, from its layout elements.
namespace LayoutUtility {
float GetMinSize(const RectTransform* rect, int axis);
float GetPreferredSize(const RectTransform* rect, int axis);
float GetFlexibleSize(const RectTransform* rect, int axis);
}  // namespace LayoutUtility

// Overrides the sizes of its node for the layout, or keeps it out of it.
class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
    void Describe(FieldVisitor& v);
};

// Where the children sit when they do not fill the group.
enum class ChildAlignment : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
const EnumInfo& EnumInfoOf(ChildAlignment);

struct LayoutPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
    void Describe(FieldVisitor& v);
};

// Places the active children (those with a rectangle and not ignoring the
// layout) in a row or a column: padding, spacing, alignment, and whether the
// group sets their sizes (from their min / preferred / flexible sizes) and
// hands out the extra room. Its own sizes are the children's totals.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    LayoutPadding padding;
    float spacing = 0;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
    void Describe(FieldVisitor& v);

protected:
    explicit LayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    void Children(std::vector<RectTransform*>& out) const;
    void ChildSizes(const RectTransform* child, int axis, float& min, float& preferred,
                    float& flexible) const;
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float PaddingOf(int axis) const {
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    }
    bool _vertical;
    float _totalMin[2] = {0, 0}, _totalPreferred[2] = {0, 0}, _totalFlexible[2] = {0, 0};
    // The laid-out children, gathered again by each pass into the same storage.
    std::vector<RectTransform*> _children;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

enum class FitMode : uint8_t { Unconstrained, MinSize, PreferredSize };
const EnumInfo& EnumInfoOf(FitMode);

// Sizes its own rectangle to its layout size along each constrained axis,
// keeping the anchors.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void Describe(FieldVisitor& v);

protected:
    // The size the fitter sets along an axis, from the one it measured
    // (subclasses limit it).
    virtual float AdjustSize(int /*axis*/, float size) const { return size; }

private:
    void Fit(int axis);
};

// Runs the layout of one tree: inputs bottom-up and controllers top-down,
// widths then heights, then places every rectangle.
void RunLayoutPass(Node* root);

}  // namespace engine
