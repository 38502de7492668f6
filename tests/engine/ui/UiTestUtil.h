#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine::test {

// A headless engine with a screen of `width` x `height` reference pixels and
// an overlay canvas of the same reference resolution (one canvas unit per
// pixel), on a driven clock of 60 frames a second.
struct UiFixture : ::testing::Test {
    static EngineConfig Config(int w, int h) {
        EngineConfig c;
        c.headless = true;
        c.fixedFrameSeconds = 1.0 / 60.0;
        c.referenceWidth = w;
        c.referenceHeight = h;
        return c;
    }
    explicit UiFixture(int w = 1080, int h = 1920) : engine(Config(w, h)), width(w), height(h) {
        engine.Scenes().CreateScene("UI");
        root = Node::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
        canvas->referenceResolution = {static_cast<float>(w), static_cast<float>(h)};
    }

    // A rectangle centred on its anchors' point (the parent's centre by default).
    static Node* Box(const std::string& name, Node* parent, Vec2 center, Vec2 size) {
        Node* n = Node::Create(name, parent);
        RectTransform* rt = EnsureRect(n);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(center);
        return n;
    }
    static Image* Panel(const std::string& name, Node* parent, Vec2 center, Vec2 size,
                        Color c = Color::White()) {
        Image* img = Box(name, parent, center, size)->AddComponent<Image>();
        img->color = c;
        return img;
    }

    // The screen point (y down) of a point given from the screen's centre, y up.
    Vec2 Screen(Vec2 fromCenter) const { return {width * 0.5f + fromCenter.x, height * 0.5f - fromCenter.y}; }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    void Touch(int finger, TouchPhase phase, Vec2 screen) {
        Input::InjectTouch(finger, phase, screen.x, screen.y);
    }
    // Down, one frame, up, one frame.
    void Tap(Vec2 screen, int finger = 0) {
        Touch(finger, TouchPhase::Began, screen);
        Frames();
        Touch(finger, TouchPhase::Ended, screen);
        Frames();
    }
    FrameImage Draw() {
        engine.RequestFrameDraw();
        engine.RunFrame();
        Renderer* r = engine.GetRenderer();
        return r ? r->ReadPixels() : FrameImage{};
    }

    Engine engine;
    int width, height;
    Node* root = nullptr;
    Canvas* canvas = nullptr;
};

inline ::testing::AssertionResult Near(Rgba8 got, Rgba8 want, int tolerance = 4) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure()
               << "pixel is " << int(got.r) << "," << int(got.g) << "," << int(got.b) << ", want "
               << int(want.r) << "," << int(want.g) << "," << int(want.b);
    return ::testing::AssertionSuccess();
}

}  // namespace engine::test
