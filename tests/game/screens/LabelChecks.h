#pragma once
// Checks of a view's shown labels over a drawn frame: a number never breaks
// across lines, no text runs out of its box, and every run of text stands
// out from what is drawn under it by a contrast of at least 4.5:1.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Widgets.h"

namespace screentest {

// WCAG relative luminance of an sRGB colour (0..255 channels).
inline double Luminance(double r, double g, double b) {
    auto lin = [](double c) {
        c /= 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}
inline double ContrastRatio(double l1, double l2) {
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

inline bool NumberChar(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '/' || c == ',' || c == '.' || c == '%' ||
           c == ':';
}

// The labels under `root` that are shown: active, enabled, with text.
inline std::vector<engine::Label*> ShownLabels(engine::Node* root) {
    std::vector<engine::Label*> labels, shown;
    root->GetComponentsInChildren<engine::Label>(labels, true);
    for (engine::Label* label : labels)
        if (label->GetNode()->ActiveInHierarchy() && label->Enabled() && !label->Text().empty() &&
            label->Text().find_first_not_of(' ') != std::string::npos)
            shown.push_back(label);
    return shown;
}

// A number broken over two lines, or a line wider than the label's box.
inline std::vector<std::string> LayoutFaults(const std::string& where, engine::Label& label) {
    std::vector<std::string> faults;
    const auto layout = label.Layout();
    if (!layout) return faults;
    const std::string& text = layout->text;
    for (size_t i = 0; i + 1 < layout->lines.size(); ++i) {
        const size_t end = layout->lines[i].end;
        if (end == 0 || end >= text.size()) continue;
        if (!NumberChar(text[end - 1]) || !NumberChar(text[end])) continue;
        // Inside one token that holds a digit: a number wrapped in its middle.
        size_t a = end, b = end;
        while (a > 0 && NumberChar(text[a - 1])) --a;
        while (b < text.size() && NumberChar(text[b])) ++b;
        const std::string token = text.substr(a, b - a);
        if (token.find_first_of("0123456789") != std::string::npos)
            faults.push_back(where + ": the number " + token + " wraps");
    }
    if (layout->overflowWidth) faults.push_back(where + ": runs out of its box");
    return faults;
}

// Narrows a screen box to the boxes of the enabled masks above a node.
inline void ClipToMasks(const engine::Node& node, int& x0, int& y0, int& x1, int& y1) {
    for (const engine::Node* n = node.Parent(); n; n = n->Parent()) {
        const auto* mask = n->GetComponent<engine::RectMask>();
        const auto* rect = n->GetComponent<engine::RectTransform>();
        if (!mask || !mask->Enabled() || !rect) continue;
        const engine::UIRect r = rect->Rect();
        engine::Vec2 a{}, b{};
        if (!rect->LocalToScreen(r.Min(), a) || !rect->LocalToScreen(r.Max(), b)) continue;
        x0 = std::max(x0, static_cast<int>(std::min(a.x, b.x)));
        x1 = std::min(x1, static_cast<int>(std::max(a.x, b.x)));
        y0 = std::max(y0, static_cast<int>(std::min(a.y, b.y)));
        y1 = std::min(y1, static_cast<int>(std::max(a.y, b.y)));
    }
}

// Every shown label under `root` against the frame drawn without the labels:
// each run of text, over the middle of its line, must reach 4.5:1 against at
// least 90% of the pixels under it (its colour blended by its alpha and the
// canvas groups' as it is drawn).
inline std::vector<std::string> ContrastFaults(engine::Engine& eng, engine::Node* root,
                                               const std::string& view) {
    std::vector<std::string> faults;
    const std::vector<engine::Label*> labels = ShownLabels(root);
    for (engine::Label* label : labels) label->SetEnabled(false);
    eng.RequestFrameDraw();
    eng.RunFrame();
    engine::Renderer* renderer = eng.GetRenderer();
    const engine::FrameImage under = renderer ? renderer->ReadPixels() : engine::FrameImage{};
    for (engine::Label* label : labels) label->SetEnabled(true);
    if (under.Empty()) return {view + ": no frame drawn"};
    for (engine::Label* label : labels) {
        auto* rect = label->GetNode()->GetComponent<engine::RectTransform>();
        const auto layout = label->Layout();
        if (!rect || !layout) continue;
        const float alpha = label->color.a * engine::GroupAlphaOf(label->GetNode());
        if (alpha <= 0.01f) continue;
        const engine::UIRect r = rect->Rect();
        double worstShare = 1, worstMedian = 21;
        for (const engine::LayoutRun& run : layout->runs) {
            if (run.whitespace || run.width <= 1 || run.line < 0 ||
                static_cast<size_t>(run.line) >= layout->lines.size())
                continue;
            const engine::LayoutLine& line = layout->lines[static_cast<size_t>(run.line)];
            // Box space (runs are placed, lines aligned): from the top-left, y down;
            // the rectangle's space has y up.
            engine::Vec2 a{}, b{};
            if (!rect->LocalToScreen({r.x + run.x, r.y + r.height - line.top}, a) ||
                !rect->LocalToScreen({r.x + run.x + run.width, r.y + r.height - line.top - line.height}, b))
                continue;
            // The body of the glyphs: the middle of the line, inside every mask above the label.
            int x0 = static_cast<int>(std::min(a.x, b.x)), x1 = static_cast<int>(std::max(a.x, b.x));
            const float top = std::min(a.y, b.y), height = std::abs(a.y - b.y);
            int y0 = static_cast<int>(top + height * 0.2f), y1 = static_cast<int>(top + height * 0.8f);
            ClipToMasks(*label->GetNode(), x0, y0, x1, y1);
            std::vector<double> ratios;
            for (int y = y0; y <= y1; y += 2)
                for (int x = x0; x <= x1; x += 2) {
                    if (x < 0 || y < 0 || x >= under.width || y >= under.height) continue;
                    const engine::Rgba8 p = under.At(x, y);
                    const double bg = Luminance(p.r, p.g, p.b);
                    const double k = alpha * (run.color.a / 255.0);
                    const double fg = Luminance(p.r + (run.color.r - p.r) * k, p.g + (run.color.g - p.g) * k,
                                                p.b + (run.color.b - p.b) * k);
                    ratios.push_back(ContrastRatio(fg, bg));
                }
            if (ratios.empty()) continue;
            std::sort(ratios.begin(), ratios.end());
            const double share =
                static_cast<double>(ratios.end() - std::lower_bound(ratios.begin(), ratios.end(), 4.5)) /
                static_cast<double>(ratios.size());
            if (share < worstShare) {
                worstShare = share;
                worstMedian = ratios[ratios.size() / 2];
            }
        }
        if (worstShare < 0.9) {
            char buf[96];
            std::snprintf(buf, sizeof buf, ": contrast %.2f:1 (%.0f%% of it below 4.5:1)", worstMedian,
                          (1 - worstShare) * 100);
            faults.push_back(view + "/" + label->GetNode()->Name() + " \"" + label->Text() + "\"" + buf);
        }
    }
    return faults;
}

}  // namespace screentest

namespace screentest {

// Every shown control under `root` (buttons, toggles, sliders that take
// taps) is at least 144 reference pixels (48 dp) in both directions on screen,
// and keeps 24 reference pixels (8 dp) of room to every other one, so that a
// thumb meant for one never lands on its neighbour.
inline std::vector<std::string> TouchTargetFaults(engine::Node* root, const std::string& view) {
    struct Placed {
        engine::Node* node;
        engine::Vec2 min, max;
    };
    std::vector<Placed> placed;
    std::vector<std::string> faults;
    std::vector<engine::Selectable*> controls;
    root->GetComponentsInChildren<engine::Selectable>(controls, true);
    for (engine::Selectable* control : controls) {
        engine::Node* node = control->GetNode();
        if (!node->ActiveInHierarchy() || !control->Enabled() || !control->IsInteractable()) continue;
        if (dynamic_cast<engine::Slider*>(control)) continue;  // a bar shown, not tapped
        auto* rect = node->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const engine::UIRect r = rect->Rect();
        engine::Vec2 a{}, b{};
        if (!rect->LocalToScreen(r.Min(), a) || !rect->LocalToScreen(r.Max(), b)) continue;
        const float w = std::abs(b.x - a.x), h = std::abs(b.y - a.y);
        if (w < 143.5f || h < 143.5f) {
            char buf[64];
            std::snprintf(buf, sizeof buf, ": %.0f x %.0f", w, h);
            faults.push_back(view + "/" + node->Name() + buf);
        }
        placed.push_back({node, {std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
    }
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& p = placed[i];
            const Placed& q = placed[j];
            // The room between two rectangles: the larger of the gaps across
            // and down (negative where they overlap on that axis).
            const float across = std::max(p.min.x - q.max.x, q.min.x - p.max.x);
            const float down = std::max(p.min.y - q.max.y, q.min.y - p.max.y);
            const float room = std::max(across, down);
            if (room < 23.5f) {
                char buf[64];
                std::snprintf(buf, sizeof buf, ": %.0f px of room", room);
                faults.push_back(view + "/" + p.node->Name() + " and " + q.node->Name() + buf);
            }
        }
    return faults;
}

}  // namespace screentest
