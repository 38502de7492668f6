/*
 * Sizes and places a tree of UI nodes, driven by RunLayoutPass. For each axis, layout elements
 * first measure themselves from the leaves up, then controllers set sizes from the root down.
 * LayoutGroup does both and carries its totals from the first walk to the second in _totalMin,
 * _totalPreferred and _totalFlexible. LayoutUtility picks one answer where several components of a
 * node give a size. Axis 0 is horizontal and axis 1 vertical, and widths are settled before
 * heights are measured.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <vector>

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Label.h"

namespace engine {

// LayoutGroup relies on these values running row by row in threes: value % 3 gives the column and
// value / 3 the row, so MiddleRight, 5, is column 2 of row 1.
const EnumInfo& EnumInfoOf(ChildAlignment) {
    static constexpr EnumEntry names[] = {{"UpperLeft", 0},  {"UpperCenter", 1},  {"UpperRight", 2},
                                          {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                          {"LowerLeft", 6},  {"LowerCenter", 7},  {"LowerRight", 8}};
    static constexpr EnumInfo info{names};
    return info;
}

const EnumInfo& EnumInfoOf(FitMode) {
    static constexpr EnumEntry names[] = {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}};
    static constexpr EnumInfo info{names};
    return info;
}

namespace {

bool Usable(const Component* c) {
    return c && c->Enabled() && !c->IsDestroyRequested();
}

// The winning value of one property among a node's layout elements.
float Property(const RectTransform* rect, float (ILayoutElement::*get)() const, float fallback) {
    if (!rect || !rect->GetNode()) return fallback;
    float best = fallback;
    // Priority beats size, and size only breaks ties. A LayoutElement at priority 1 with a
    // preferred width of 50 wins over a Label at 0 asking for 80; left at -1 it is skipped below
    // and the label's 80 stands.
    int bestPriority = -1000000;
    for (const auto& c : rect->GetNode()->Components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !Usable(c.get())) continue;
        const float v = (e->*get)();
        if (v < 0) continue;
        const int p = e->LayoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}

bool IgnoresLayout(const Node* n) {
    auto* le = n->GetComponent<LayoutElement>();
    return le && le->Enabled() && le->ignoreLayout;
}

// Children come before their parent, so a group adds up sizes its children have just measured. An
// inactive node cuts off its whole subtree.
template <class F>
void PostOrder(Node* n, F&& f) {
    if (!n->ActiveSelf()) return;
    for (size_t i = 0; i < n->ChildCount(); ++i) PostOrder(n->Child(i), f);
    f(n);
}

template <class F>
void PreOrder(Node* n, F&& f) {
    if (!n->ActiveSelf()) return;
    f(n);
    for (size_t i = 0; i < n->ChildCount(); ++i) PreOrder(n->Child(i), f);
}

void Controllers(Node* n, int axis) {
    // Fitters size the node itself before its groups place the children.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < n->Components().size(); ++i) {
            Component* c = n->Components()[i].get();
            auto* ctl = dynamic_cast<ILayoutController*>(c);
            if (!ctl || !Usable(c)) continue;
            const bool isGroup = dynamic_cast<LayoutGroup*>(c) != nullptr;
            // Pass 0 takes the controllers that are not groups and pass 1 the groups, whatever
            // their order on the node.
            if (isGroup != (pass == 1)) continue;
            if (axis == 0)
                ctl->SetLayoutHorizontal();
            else
                ctl->SetLayoutVertical();
        }
}

void Inputs(Node* n, int axis) {
    for (size_t i = 0; i < n->Components().size(); ++i) {
        Component* c = n->Components()[i].get();
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e || !Usable(c)) continue;
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, &ILayoutElement::MinWidth, 0)
                     : Property(rect, &ILayoutElement::MinHeight, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float min = GetMinSize(rect, axis);
    const float pref = axis == 0 ? Property(rect, &ILayoutElement::PreferredWidth, 0)
                                 : Property(rect, &ILayoutElement::PreferredHeight, 0);
    // Lifting preferred to the minimum, so that 100 and 60 give 100, keeps the interpolation in
    // SetChildrenAlongAxis running from the smaller size to the larger.
    return std::max(min, pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, &ILayoutElement::FlexibleWidth, 0)
                     : Property(rect, &ILayoutElement::FlexibleHeight, 0);
}

void LayoutElement::Describe(FieldVisitor& v) {
    v.Field("ignoreLayout", ignoreLayout);
    v.Field("minWidth", minWidth);
    v.Field("minHeight", minHeight);
    v.Field("preferredWidth", preferredWidth);
    v.Field("preferredHeight", preferredHeight);
    v.Field("flexibleWidth", flexibleWidth);
    v.Field("flexibleHeight", flexibleHeight);
    v.Field("layoutPriority", layoutPriority);
}

void LayoutPadding::Describe(FieldVisitor& v) {
    v.Field("left", left);
    v.Field("right", right);
    v.Field("top", top);
    v.Field("bottom", bottom);
}

void LayoutGroup::Describe(FieldVisitor& v) {
    v.Field("padding", padding);
    v.Field("spacing", spacing);
    v.Field("childAlignment", childAlignment);
    v.Field("childControlWidth", childControlWidth);
    v.Field("childControlHeight", childControlHeight);
    v.Field("childForceExpandWidth", childForceExpandWidth);
    v.Field("childForceExpandHeight", childForceExpandHeight);
}

void LayoutGroup::Children(std::vector<RectTransform*>& out) const {
    out.clear();
    const Node* n = GetNode();
    if (!n) return;
    for (size_t i = 0; i < n->ChildCount(); ++i) {
        Node* c = n->Child(i);
        if (!c->ActiveSelf() || c->IsDestroyRequested() || IgnoresLayout(c)) continue;
        if (auto* rt = c->GetComponent<RectTransform>()) out.push_back(rt);
    }
}

void LayoutGroup::ChildSizes(const RectTransform* child, int axis, float& min, float& pref,
                             float& flex) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (!control) {
        // A child whose size the group does not control counts with its current size as both
        // minimum and preferred.
        min = pref = axis == 0 ? child->Size().x : child->Size().y;
        flex = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand) flex = std::max(flex, 1.0f);
}

void LayoutGroup::CalcAlongAxis(int axis) {
    Children(_children);
    const std::vector<RectTransform*>& children = _children;
    const float pad = PaddingOf(axis);
    float totalMin = pad, totalPref = pad, totalFlex = 0;
    // True on the axis across the stacking direction: the width of a column or the height of a
    // row. There the group needs room for its largest child; along the stack it needs the sum.
    const bool alongOther = _vertical != (axis == 1);
    for (auto* c : children) {
        float min, pref, flex;
        ChildSizes(c, axis, min, pref, flex);
        if (alongOther) {
            totalMin = std::max(min + pad, totalMin);
            totalPref = std::max(pref + pad, totalPref);
            totalFlex = std::max(flex, totalFlex);
        } else {
            totalMin += min + spacing;
            totalPref += pref + spacing;
            totalFlex += flex;
        }
    }
    // The loop added a spacing after each child, one too many. Preferred sizes 20 and 30 with
    // spacing 5 and padding 10 give 10 + 25 + 35 - 5 = 65.
    if (!alongOther && !children.empty()) {
        totalMin -= spacing;
        totalPref -= spacing;
    }
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = std::max(totalMin, totalPref);
    _totalFlexible[axis] = totalFlex;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    auto* rt = GetNode()->GetComponent<RectTransform>();
    const float available = rt ? (axis == 0 ? rt->Size().x : rt->Size().y) : 0;
    // The room left over is multiplied by 0, 0.5 or 1 for the alignment. With a width of 200,
    // padding 10 on both sides and 100 required, 80 is left and a centred start is 10 + 40 = 50.
    const float surplus = available - (requiredWithoutPadding + PaddingOf(axis));
    const int a = static_cast<int>(childAlignment);
    const float along = axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
    return (axis == 0 ? padding.left : padding.top) + surplus * along;
}

void LayoutGroup::SetChildrenAlongAxis(int axis) {
    auto* rt = GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    Children(_children);
    const std::vector<RectTransform*>& children = _children;
    const float size = axis == 0 ? rt->Size().x : rt->Size().y;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const int a = static_cast<int>(childAlignment);
    const float alignOnAxis = axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
    const RectEdge edge = axis == 0 ? RectEdge::Left : RectEdge::Top;
    auto place = [&](RectTransform* c, float pos, float childSize) {
        if (control) {
            c->SetInsetAndSizeFromParentEdge(edge, pos, childSize);
        } else {
            // The child keeps its size and is aligned inside its slot: a child 40 wide, centred in
            // a slot of 100, starts 30 in.
            const float own = axis == 0 ? c->Size().x : c->Size().y;
            c->SetInsetAndSizeFromParentEdge(edge, pos + (childSize - own) * alignOnAxis, own);
        }
    };
    const bool alongOther = _vertical != (axis == 1);
    if (alongOther) {
        const float inner = size - PaddingOf(axis);
        for (auto* c : children) {
            float min, pref, flex;
            ChildSizes(c, axis, min, pref, flex);
            // A flexible child fills the inner size, others stop at their preferred one: size 200,
            // padding 20, minimum 50 and preferred 80 give 180 or 80. The std::max calls keep the
            // upper bound from falling below min, which std::clamp requires.
            const float required =
                std::clamp(inner, min, flex > 0 ? std::max(min, size) : std::max(min, pref));
            place(c, StartOffset(axis, required), required);
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    // The totals come from CalcAlongAxis, so the input walk for this axis must have run first.
    const float surplus = size - _totalPreferred[axis];
    if (surplus > 0) {
        // With nothing flexible the whole block moves by the alignment; the padding is taken off
        // because StartOffset adds it again. Otherwise a surplus of 100 over flexible sizes 1 and
        // 3 is 25 a share, adding 25 and 75.
        if (_totalFlexible[axis] == 0)
            pos = StartOffset(axis, _totalPreferred[axis] - PaddingOf(axis));
        else
            flexMultiplier = surplus / _totalFlexible[axis];
    }
    // Below the preferred total the children shrink by one common fraction: totals 100 and 200 in
    // a size of 150 give 0.5, halfway between minimum and preferred. Under the minimum total it
    // stays 0 and the children overflow. The test avoids a division by zero when the totals are
    // equal.
    float minMaxLerp = 0;
    if (_totalMin[axis] != _totalPreferred[axis])
        minMaxLerp = Clamp01((size - _totalMin[axis]) / (_totalPreferred[axis] - _totalMin[axis]));
    for (auto* c : children) {
        float min, pref, flex;
        ChildSizes(c, axis, min, pref, flex);
        const float childSize = Lerp(min, pref, minMaxLerp) + flex * flexMultiplier;
        place(c, pos, childSize);
        pos += childSize + spacing;
    }
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr;
    if (!rt || mode == FitMode::Unconstrained) return;
    // This measures the elements on the fitter's own node, such as a Label or a LayoutGroup whose
    // input step ran in the walk before.
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical,
                                  AdjustSize(axis, size));
}

void ContentSizeFitter::Describe(FieldVisitor& v) {
    v.Field("horizontalFit", horizontalFit);
    v.Field("verticalFit", verticalFit);
}

void RunLayoutPass(Node* root) {
    if (!root) return;
    PostOrder(root, [](Node* n) { Inputs(n, 0); });
    PreOrder(root, [](Node* n) { Controllers(n, 0); });
    // Heights are measured only now because they can depend on the widths just set: a wrapping
    // Label measures its height at its rectangle's width.
    PostOrder(root, [](Node* n) { Inputs(n, 1); });
    PreOrder(root, [](Node* n) { Controllers(n, 1); });
    // Parents are placed before children, whose anchors refer to the parent's rectangle. Labels
    // refresh here because both axes of their rectangle have been set.
    PreOrder(root, [](Node* n) {
        if (auto* rt = n->GetComponent<RectTransform>()) rt->ApplyPlacement();
        for (size_t i = 0; i < n->Components().size(); ++i)
            if (auto* l = dynamic_cast<Label*>(n->Components()[i].get()); l && l->Enabled()) l->Refresh();
    });
}

}  // namespace engine
