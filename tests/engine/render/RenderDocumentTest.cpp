/*
 * Builds a small scene from JSON text and checks that the values in it reach the drawing
 * components. The path runs from the text through NodeDocument::Parse to a document, and from
 * there through Build to live nodes whose fields are read back. One node is then cloned and its
 * clip triggered, which shows that a copy works by itself. At the end the same text with one bad
 * enum value must be refused while parsing, before anything is built.
 */
#include <gtest/gtest.h>

#include "RenderTestUtil.h"
#include "engine/assets/NodeDocument.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipAnimation.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Puppet.h"

namespace engine::test {
namespace {

// The test finds nodes by their position in this list, so the order here fixes roots[0] to
// roots[4]; a new node belongs at the end. The main camera's stack names UICamera, which comes
// later in the list, so the reference has to resolve to a node that follows it.
constexpr const char* kScene = R"({"nodes": [
  {"name": "Main Camera", "components": [{"type": "Camera", "fields": {
      "orthographicSize": 4.8, "clear": "None", "backgroundColor": "#102030FF", "depth": -1,
      "cullingMask": 31, "stack": ["UICamera"]}}]},
  {"name": "UICamera", "layer": 5, "components": [{"type": "Camera", "fields": {
      "renderType": "Overlay", "cullingMask": 32}}]},
  {"name": "Crate", "components": [
      {"type": "SpriteRenderer", "fields": {"sortingLayerName": "Food", "sortingOrder": 3,
                                            "color": "#FF000080", "flipY": true}},
      {"type": "ClipAnimation", "fields": {
          "defaultClip": "Pop", "triggers": [{"name": "Play", "clip": "Pop"}],
          "clips": [{"name": "Pop", "length": 0.5, "tracks": [
              {"property": "Scale", "keys": [{"t": 0, "value": [0, 0]}, {"t": 1, "value": [1, 1]}]}]}]}}]},
  {"name": "Smoke", "components": [{"type": "ParticleEmitter", "fields": {
      "sortingLayerName": "Equipment", "playOnEnable": false, "burstCount": 3, "gravity": [0, -2],
      "colorOverLife": [{"time": 0, "color": "#FFFFFFFF"}, {"time": 1, "color": "#FFFFFF00"}]}}]},
  {"name": "Customer", "components": [{"type": "Puppet", "fields": {
      "sortingLayerName": "CustomerEnter", "timeScale": 1.5, "flipX": true, "defaultAnimation": "Walk"}}]}
]})";

struct RenderDocumentTest : RenderFixture {};

TEST_F(RenderDocumentTest, DrawingComponentsComeFromDocumentsAndClone) {
    std::string error;
    auto doc = NodeDocument::Parse("Assets/GameRes/Scenes/RenderTest.scene", kScene, &error);
    ASSERT_TRUE(doc) << error;
    auto roots = doc->Build(nullptr, nullptr, true, &error);
    // An assertion rather than an expectation, because the indexing below needs all five roots.
    ASSERT_EQ(roots.size(), 5u) << error;

    auto* main = roots[0]->GetComponent<Camera>();
    auto* ui = roots[1]->GetComponent<Camera>();
    ASSERT_TRUE(main && ui);
    EXPECT_FLOAT_EQ(main->orthographicSize, 4.8f);
    EXPECT_EQ(main->clear, CameraClear::None);
    EXPECT_EQ(main->cullingMask, 31u);
    ASSERT_EQ(main->stack.size(), 1u);
    // The stack entry was only a name in the text; here it must lead to the very camera component
    // built for the second node.
    EXPECT_EQ(main->stack[0].Get(), ui);
    EXPECT_EQ(ui->renderType, CameraRenderType::Overlay);
    EXPECT_EQ(Camera::Main(), main);

    auto* sprite = roots[2]->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->sortingLayerName, "Food");
    EXPECT_EQ(sprite->sortingOrder, 3);
    EXPECT_TRUE(sprite->flipY);
    auto* clip = roots[2]->GetComponent<ClipAnimation>();
    ASSERT_EQ(clip->clips.size(), 1u);
    EXPECT_EQ(clip->clips[0].tracks.at(0).property, ClipProperty::Scale);

    auto* smoke = roots[3]->GetComponent<ParticleEmitter>();
    EXPECT_EQ(smoke->burstCount, 3);
    EXPECT_EQ(smoke->gravity, (Vec2{0, -2}));
    // The last two digits of #FFFFFF00 are the alpha, so the second key ends fully transparent.
    EXPECT_EQ(smoke->colorOverLife.at(1).color.a, 0.0f);
    EXPECT_FALSE(smoke->IsEmitting());
    auto* puppet = roots[4]->GetComponent<Puppet>();
    EXPECT_FLOAT_EQ(puppet->timeScale, 1.5f);
    EXPECT_EQ(puppet->sortingLayerName, "CustomerEnter");

    // A clone carries the clips and plays them.
    Node* copy = NodeDocument::Clone(*roots[2], nullptr, true, &error);
    ASSERT_TRUE(copy) << error;
    auto* copyClip = copy->GetComponent<ClipAnimation>();
    ASSERT_TRUE(copyClip);
    // No frame runs between the trigger and the scale check, so the Scale track's key at t 0,
    // which is [0, 0], must already have been applied to the copy.
    EXPECT_TRUE(copyClip->SetTrigger("Play"));
    EXPECT_EQ(copy->LocalScale().x, 0.0f);
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->color, sprite->color);

    // Fields are checked: an unknown enum name is refused with its place.
    std::string bad = kScene;
    // The 9 is the length of "Overlay" with both its quotes. If kScene lost that word, find would
    // return npos and replace would throw, so the two must change together.
    bad.replace(bad.find("\"Overlay\""), 9, "\"Sideways\"");
    EXPECT_FALSE(NodeDocument::Parse("Assets/GameRes/Scenes/RenderTest.scene", bad, &error));
    EXPECT_NE(error.find("renderType"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::test
