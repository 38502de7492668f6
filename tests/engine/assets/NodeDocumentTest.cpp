/*
 * Checks how node documents are parsed, built into a scene, used as templates, cloned and refused.
 * Most tests write the assets a document refers to, parse JSON text, build it into the fixture's
 * scene and then look at the nodes and at the log left by the Probe hooks. That log carries the
 * proof of ordering: each line shows what a component's references held when its creation hook
 * ran. Faulty documents are tested by table, where each must give one error line and leave both
 * the scene and the log empty.
 */
#include "engine/assets/NodeDocument.h"

#include <gtest/gtest.h>

#include "DocumentTestSupport.h"
#include "engine/assets/DocumentTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;
using doctest::Probe;

class NodeDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        doctest::RegisterTestTypes();
        doctest::HookLog().clear();
        EngineConfig config;
        // No window is needed: the tests look only at nodes, components and the hook log.
        config.headless = true;
        config.fixedFrameSeconds = 1.0 / 60.0;
        engine = std::make_unique<Engine>(config);
        scene = engine->Scenes().CreateScene("Test");
    }
    // The engine is destroyed here, while the scratch asset root still exists, since members go
    // only after TearDown. The scene pointer came from the engine and must not be used after this.
    // Any destroy lines logged now are removed by the next SetUp.
    void TearDown() override { engine.reset(); }

    // Wraps the parser for documents that are expected to be good. It uses EXPECT because ASSERT
    // can't be used in a function that returns a value, so on failure it still returns a null
    // pointer; callers that go on to use the document need their own ASSERT_TRUE.
    std::shared_ptr<const NodeDocument> Parse(const std::string& address, const std::string& text) {
        std::string error;
        auto doc = NodeDocument::Parse(address, text, &error);
        EXPECT_TRUE(doc) << error;
        return doc;
    }

    doctest::ScratchAssetRoot root;
    std::unique_ptr<Engine> engine;
    Scene* scene = nullptr;
};

// One document sets a value of each kind, and the checks compare the built component with it. The
// numbers sit at the edges of their types where that matters: 9000000000 doesn't fit in 32 bits,
// and 255 is the largest uint8.
TEST_F(NodeDocumentTest, ReadsEveryKindOfField) {
    // Asset fields are checked against the asset root during parsing, so both files must exist
    // before the document is parsed.
    root.Write("Assets/GameRes/Prefabs/Cup.prefab", R"({"nodes": [{"name": "Cup"}]})");
    root.Write("Assets/GameRes/Sprites/a.svg", "<svg/>");
    auto doc = Parse("Assets/GameRes/Scenes/Kinds.scene", R"({"nodes": [{
        "name": "Root", "layer": 5,
        "transform": {"position": [1, 2], "rotation": 90, "scale": [2, 3]},
        "components": [{"type": "Probe", "fields": {
            "count": -7, "big": 9000000000, "small": 255, "speed": 1.5, "precise": 0.25,
            "flag": true, "label": "टमाटर", "mood": "Angry", "counters": "Coin|Energy",
            "v2": {"x": 3, "y": 4}, "v3": [5, 6], "color": "#FF000080",
            "numbers": [1, 2, 3],
            "stages": [{"limit": 1, "tags": ["a"]}, {"limit": 2, "speed": 0.5}],
            "stage": {"limit": 9},
            "prefab": "Assets/GameRes/Prefabs/Cup.prefab",
            "icons": ["Assets/GameRes/Sprites/a.svg", ""]}}]}]})");
    ASSERT_TRUE(doc);
    // The last argument asks for activation; with false the roots stay inactive and no hook runs.
    auto roots = doc->Build(scene, nullptr, true);
    ASSERT_EQ(roots.size(), 1u);
    Node* n = roots[0];
    EXPECT_EQ(n->Layer(), 5);
    // The document gives two numbers for position and scale. The missing z becomes 0 for a
    // position and 1 for a scale, so a flat scale doesn't squash the node.
    EXPECT_EQ(n->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_FLOAT_EQ(n->LocalRotation(), 90);
    EXPECT_EQ(n->LocalScale(), Vec3(2, 3, 1));
    auto* p = n->GetComponent<Probe>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->count, -7);
    EXPECT_EQ(p->big, 9000000000LL);
    EXPECT_EQ(p->small, 255);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_DOUBLE_EQ(p->precise, 0.25);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "टमाटर");
    EXPECT_EQ(p->mood, doctest::Mood::Angry);
    // Coin is 1 and Energy is 4, so the combined names give 5, a value with no name of its own;
    // hence the comparison as a number.
    EXPECT_EQ(static_cast<int>(p->counters), 5);
    EXPECT_EQ(p->v2, Vec2(3, 4));
    EXPECT_EQ(p->v3, Vec3(5, 6, 0));
    EXPECT_FLOAT_EQ(p->color.r, 1);
    EXPECT_FLOAT_EQ(p->color.g, 0);
    // The last two hex digits are alpha: 80 is 128, and 128 / 255 is about 0.502. The tolerance
    // covers float rounding.
    EXPECT_NEAR(p->color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p->numbers, (std::vector<int32_t>{1, 2, 3}));
    ASSERT_EQ(p->stages.size(), 2u);
    EXPECT_EQ(p->stages[0].tags, std::vector<std::string>{"a"});
    EXPECT_EQ(p->stages[1].limit, 2);
    EXPECT_FLOAT_EQ(p->stages[1].speed, 0.5f);
    EXPECT_FLOAT_EQ(p->stages[0].speed, 1.0f);  // unwritten fields keep their defaults
    EXPECT_EQ(p->stage.limit, 9);
    EXPECT_EQ(p->prefab, "Assets/GameRes/Prefabs/Cup.prefab");
    // An empty address is accepted and kept in its place in the list, although no such file
    // exists.
    EXPECT_EQ(p->icons, (std::vector<std::string>{"Assets/GameRes/Sprites/a.svg", ""}));
}

// A UI node has a rectangle instead of a transform: the RectTransform
// component, first on its node.
TEST_F(NodeDocumentTest, ARectIsTheNodesRectTransform) {
    auto doc = Parse("Assets/GameRes/Prefabs/Panel.prefab", R"({"nodes": [{"name": "Panel", "layer": 5,
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -40]},
        "components": [{"type": "Probe"}]}]})");
    ASSERT_TRUE(doc);
    auto roots = doc->Build(scene, nullptr, false);
    ASSERT_EQ(roots.size(), 1u);
    // Two components from a document that lists one: the rectangle adds its own in front of the
    // Probe. Code that indexes components must count it.
    ASSERT_EQ(roots[0]->Components().size(), 2u);
    auto* rect = dynamic_cast<RectTransform*>(roots[0]->Components()[0].get());
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->AnchorMax(), Vec2(1, 1));
    EXPECT_EQ(rect->SizeDelta(), Vec2(-20, -40));
    std::string error;
    // The rectangle is read field by field like a component, so the message has the same form,
    // with 'rect' where a component's type would stand.
    EXPECT_FALSE(NodeDocument::Parse("Assets/GameRes/Prefabs/Panel.prefab",
                                     R"({"nodes": [{"name": "Panel", "rect": {"anchorMin": "left"}}]})",
                                     &error));
    EXPECT_NE(error.find("node 'Panel': rect: field 'anchorMin': expected [x, y], got a string"),
              std::string::npos)
        << error;
    // A number no field can hold is refused like a syntax error (found by the fuzzer: it threw).
    error.clear();
    // The exponent is far beyond what a double can hold. The error must come back as text through
    // the normal path, not as an exception.
    EXPECT_FALSE(NodeDocument::Parse(
        "Assets/GameRes/Prefabs/Panel.prefab",
        R"({"nodes": [{"name": "Panel", "rect": {"sizeDelta": [4E444440, 0]}}]})", &error));
    EXPECT_NE(error.find("Assets/GameRes/Prefabs/Panel.prefab: not valid JSON"), std::string::npos) << error;
}

// Nested nodes with references forward and backward: every field and
// reference is in place before the first creation hook, and the hooks run in
// document order; an inactive node's hook waits for its activation.
TEST_F(NodeDocumentTest, BuildIsTwoPhaseAndHooksRunInDocumentOrder) {
    // The references are chosen to cross the order of the document. Truck, the first node, points
    // at Late, the last one, and Counter points back at its parent. Late's count of 7 and
    // Counter's sorting order of 3 show whether the target had its fields when it was read.
    auto doc = Parse("Assets/GameRes/Scenes/Order.scene", R"({"nodes": [
      {"name": "Truck", "components": [
         {"type": "Probe", "fields": {"target": "Truck/Counter/Spot", "peer": "Late",
                                       "renderer": "Truck/Counter", "targets": ["Late", "Truck"],
                                       "stage": {"marker": "Truck/Counter/Spot"}}}],
       "children": [
         {"name": "Counter", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 3}},
                                            {"type": "Probe", "fields": {"peer": "Truck"}}],
          "children": [{"name": "Spot", "components": [{"type": "Probe"}]}]},
         {"name": "Hidden", "active": false, "components": [{"type": "Probe", "enabled": false}]}]},
      {"name": "Late", "components": [{"type": "Probe", "fields": {"count": 7}}]}]})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->NodeCount(), 5u);
    auto roots = doc->Build(scene, nullptr, false);
    ASSERT_EQ(roots.size(), 2u);
    // The Probes exist and are filled in by now, yet none has logged anything: building and
    // running the hooks are separate, and the checks that follow look at the tree between the two.
    EXPECT_TRUE(doctest::HookLog().empty()) << "no hook before the roots are activated";
    EXPECT_FALSE(roots[0]->ActiveSelf());

    Node* truck = roots[0];
    auto* p = truck->GetComponent<Probe>();
    EXPECT_EQ(p->target.Get(), truck->Find("Counter/Spot"));
    EXPECT_EQ(p->peer.Get(), roots[1]->GetComponent<Probe>());
    EXPECT_EQ(p->renderer.Get(), truck->Find("Counter")->GetComponent<SpriteRenderer>());
    // Reading through the reference shows that it leads to a component that already has its
    // fields, not just to the right address.
    EXPECT_EQ(p->renderer->sortingOrder, 3);
    ASSERT_EQ(p->targets.size(), 2u);
    EXPECT_EQ(p->targets[0].Get(), roots[1]);
    EXPECT_EQ(p->targets[1].Get(), truck);
    EXPECT_EQ(p->stage.marker.Get(), truck->Find("Counter/Spot"));
    EXPECT_FALSE(truck->Find("Hidden")->GetComponent<Probe>()->Enabled());

    // The same document through the incremental builder: activation order.
    doctest::HookLog().clear();
    // This makes a second tree in the same scene. The first one was left inactive, so it adds
    // nothing to the log and the lines below come from the builder's tree.
    DocumentBuilder builder(doc, scene, nullptr);
    int steps = 0;
    while (!builder.Step(1)) ++steps;
    // Step returns true on the call that finishes the work. With five nodes and a budget of one,
    // four calls return false and the fifth ends the loop, so the counter stops at 4.
    EXPECT_EQ(steps, 4);
    builder.Activate();
    // 'peer.count=7' on the first line is the proof of two phases: Late is created last but had
    // its value when Truck's hook ran. Counter sees 0 because Truck's Probe doesn't set count.
    // Hidden is absent, as its node is inactive.
    EXPECT_EQ(doctest::HookLog(),
              (std::vector<std::string>{"create Truck target=Spot peer.count=7",
                                        "create Counter peer.count=0", "create Spot", "create Late"}));
    Node* hidden = builder.Roots()[0]->Find("Hidden");
    // Hidden's Probe is also disabled in the document, and its creation hook runs all the same:
    // the hook waits for the node to be active, not for the component to be enabled.
    hidden->SetActive(true);
    EXPECT_EQ(doctest::HookLog().back(), "create Hidden");
}

// Two instances of one template share a scene with a plain node. The template writes its
// references with its own root name, 'Boy/Body', while the scene uses the names of the instances,
// 'Boy2/Body'; both forms have to lead to the right copy.
TEST_F(NodeDocumentTest, TemplatesHeldByASceneAreClonedWithTheirOwnReferences) {
    root.Write("Assets/GameRes/Prefabs/Boy.prefab", R"({"nodes": [{"name": "Boy",
        "transform": {"position": [0, 1]},
        "components": [{"type": "Probe", "fields": {"target": "Boy/Body", "renderer": "Boy/Body", "count": 1}}],
        "children": [{"name": "Body", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 4}}]}]}]})");
    // An override without a 'node' applies to the root of the instance, and one with it takes a
    // path below the root, so it is 'Body' and not 'Boy/Body'. Only the listed fields change; the
    // rest keep the template's values.
    auto doc = Parse("Assets/GameRes/Scenes/Street.scene", R"({"nodes": [
      {"template": "Assets/GameRes/Prefabs/Boy.prefab", "name": "Boy1"},
      {"template": "Assets/GameRes/Prefabs/Boy.prefab", "name": "Boy2", "transform": {"position": [5, 0]},
       "overrides": [{"node": "Body", "type": "SpriteRenderer", "fields": {"sortingOrder": 9, "flipX": true}},
                     {"type": "Probe", "fields": {"peer": "Boy1", "count": 2}}]},
      {"name": "Watcher", "components": [{"type": "Probe", "fields": {"target": "Boy2/Body", "peer": "Boy2"}}]}]})");
    ASSERT_TRUE(doc);
    // Nodes inside templates count too: two for Boy1, two for Boy2 and one for Watcher.
    EXPECT_EQ(doc->NodeCount(), 5u);
    auto roots = doc->Build(scene, nullptr, true);
    ASSERT_EQ(roots.size(), 3u);
    Node* boy1 = roots[0];
    Node* boy2 = roots[1];
    EXPECT_EQ(boy1->Name(), "Boy1");
    EXPECT_EQ(boy1->LocalPosition(), Vec3(0, 1, 0));  // the template's own transform
    // A transform on the instance replaces the template's position instead of adding to it; a sum
    // would give (5, 1, 0).
    EXPECT_EQ(boy2->LocalPosition(), Vec3(5, 0, 0));
    auto* p1 = boy1->GetComponent<Probe>();
    auto* p2 = boy2->GetComponent<Probe>();
    EXPECT_EQ(p1->target.Get(), boy1->Find("Body"));
    // Boy2 overrides other fields of this Probe, yet the reference from the template survives and
    // points into its own copy, not into Boy1 or the template.
    EXPECT_EQ(p2->target.Get(), boy2->Find("Body"));
    EXPECT_EQ(p2->renderer.Get(), boy2->Find("Body")->GetComponent<SpriteRenderer>());
    EXPECT_EQ(p1->count, 1);
    EXPECT_EQ(p2->count, 2);
    EXPECT_EQ(p2->peer.Get(), p1);
    EXPECT_EQ(boy1->Find("Body")->GetComponent<SpriteRenderer>()->sortingOrder, 4);
    EXPECT_EQ(boy2->Find("Body")->GetComponent<SpriteRenderer>()->sortingOrder, 9);
    EXPECT_TRUE(boy2->Find("Body")->GetComponent<SpriteRenderer>()->flipX);
    auto* watcher = roots[2]->GetComponent<Probe>();
    EXPECT_EQ(watcher->target.Get(), boy2->Find("Body"));
    EXPECT_EQ(watcher->peer.Get(), p2);
    // Boy2 sees count 1 through its peer Boy1, and Watcher sees 2 through Boy2. The 2 comes from
    // an override, so overrides are applied before the first creation hook runs. Boy1 has no peer
    // and so no such part in its line.
    EXPECT_EQ(doctest::HookLog(),
              (std::vector<std::string>{"create Boy1 target=Body", "create Boy2 target=Body peer.count=1",
                                        "create Watcher target=Body peer.count=2"}));
}

// Pan is inactive in its document, which lets the test tell the stored state of the root apart
// from the state asked for at instantiation.
TEST_F(NodeDocumentTest, TemplateInstancesCloneThePrototypeWhichNeverRuns) {
    root.Write("Assets/GameRes/Prefabs/Pan.prefab", R"({"nodes": [{"name": "Pan", "active": false,
        "components": [{"type": "Probe", "fields": {"target": "Pan/Handle", "numbers": [4]}}],
        "children": [{"name": "Handle"}]}]})");
    std::string error;
    auto t = DocumentTemplate::Load("Assets/GameRes/Prefabs/Pan.prefab", &error);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->Name(), "Pan");
    EXPECT_FALSE(t->RootActive());
    // Loading has built the prototype with its components, but no creation hook may run on it; it
    // exists only to be copied.
    EXPECT_TRUE(doctest::HookLog().empty());
    EXPECT_EQ(scene->RootCount(), 0u) << "the prototype lives in no loaded scene";

    Node* holder = Node::CreateIn(scene, "Holder");
    Node* hidden = t->Instantiate(holder);  // as the document says: inactive
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_TRUE(doctest::HookLog().empty());
    // The second argument overrides the document's 'active': true. The log then holds one line, so
    // neither the prototype nor the hidden instance has run its hook.
    Node* shown = t->Instantiate(holder, true);
    EXPECT_EQ(doctest::HookLog(), std::vector<std::string>{"create Pan target=Handle"});
    EXPECT_EQ(shown->Parent(), holder);
    auto* p = shown->GetComponent<Probe>();
    EXPECT_EQ(p->target.Get(), shown->Find("Handle"));
    EXPECT_EQ(p->numbers, std::vector<int32_t>{4});
    p->numbers.push_back(5);  // instances share nothing
    // The instance above now holds 4 and 5. A new one still starts with 4 alone, so the vector was
    // copied and the change reached neither the prototype nor later instances.
    EXPECT_EQ(t->Instantiate(holder, false)->GetComponent<Probe>()->numbers, std::vector<int32_t>{4});
    // Making instances must not redirect the prototype's own reference, or the next clone would
    // have nothing of its own to remap.
    EXPECT_EQ(t->Prototype().GetComponent<Probe>()->target.Get(), t->Prototype().Find("Handle"));
}

// The source tree is made in code, without a document, so cloning has to work from live nodes.
// References to nodes or components inside the cloned tree must move to the copies; those that
// lead out of it must stay as they are.
TEST_F(NodeDocumentTest, CloningABuiltTreeRemapsInnerReferencesAndKeepsOuterOnes) {
    Node* outside = Node::CreateIn(scene, "Outside");
    auto* outsideProbe = outside->AddComponent<Probe>();
    Node* src = Node::CreateIn(scene, "Src");
    Node* child = Node::Create("Child", src);
    auto* p = src->AddComponent<Probe>();
    p->target = child;
    // One list holds both kinds of reference, so the choice must be made for each element and not
    // for the field as a whole.
    p->targets = {Ref<Node>(outside), Ref<Node>(child)};
    p->peer = outsideProbe;
    p->stage.marker = child;
    p->stages.resize(1);
    // The marker sits in a record inside a list and points at the root of the cloned tree, which
    // tests the nested walk and the mapping of the root itself.
    p->stages[0].marker = src;
    p->label = "copied";
    auto* childProbe = child->AddComponent<Probe>();
    childProbe->peer = p;
    childProbe->SetEnabled(false);
    child->SetActive(false);
    // The components were added to live nodes, so their hooks may already have logged. Clearing
    // here leaves only the lines that the clone causes.
    doctest::HookLog().clear();

    std::string error;
    Node* copy = NodeDocument::Clone(*src, nullptr, true, &error);
    ASSERT_TRUE(copy) << error;
    EXPECT_NE(copy, src);
    Node* copyChild = copy->Find("Child");
    ASSERT_TRUE(copyChild);
    EXPECT_FALSE(copyChild->ActiveSelf());
    auto* cp = copy->GetComponent<Probe>();
    EXPECT_EQ(cp->label, "copied");
    EXPECT_EQ(cp->target.Get(), copyChild);
    EXPECT_EQ(cp->targets[0].Get(), outside);
    EXPECT_EQ(cp->targets[1].Get(), copyChild);
    EXPECT_EQ(cp->peer.Get(), outsideProbe);
    EXPECT_EQ(cp->stage.marker.Get(), copyChild);
    EXPECT_EQ(cp->stages[0].marker.Get(), copy);
    auto* ccp = copyChild->GetComponent<Probe>();
    // This reference runs from child to parent, so it can be remapped only when the parent's
    // component is known to the clone, whichever of the two is copied first.
    EXPECT_EQ(ccp->peer.Get(), cp);
    EXPECT_FALSE(ccp->Enabled());
    // There is one line only: the copied child is inactive like its source, so its hook waits. The
    // peer is the outside Probe, whose count is still 0.
    EXPECT_EQ(doctest::HookLog(), std::vector<std::string>{"create Src target=Child peer.count=0"});

    // A class the registry does not know cannot be cloned: one line, no clone.
    child->AddComponent<doctest::Unregistered>();
    // Counted after the first clone, so that a difference can come only from the failing call. A
    // half-made copy left behind in the scene would raise the number.
    const size_t roots = scene->RootCount();
    EXPECT_FALSE(NodeDocument::Clone(*src, nullptr, true, &error));
    EXPECT_NE(error.find("cannot clone 'Src/Child'"), std::string::npos) << error;
    EXPECT_NE(error.find("Unregistered"), std::string::npos) << error;
    EXPECT_EQ(scene->RootCount(), roots);
}

// Validate takes an address and reads the file itself, unlike Parse, which is handed the text. It
// resolves references such as 'A/B' without putting a node in the scene or running a hook.
TEST_F(NodeDocumentTest, ValidateChecksWithoutBuilding) {
    root.Write("Assets/GameRes/Scenes/Ok.scene",
               R"({"nodes": [{"name": "A", "components": [{"type": "Probe", "fields": {"target": "A/B"}}],
                              "children": [{"name": "B"}]}]})");
    std::string error;
    EXPECT_TRUE(NodeDocument::Validate("Assets/GameRes/Scenes/Ok.scene", &error)) << error;
    EXPECT_EQ(scene->RootCount(), 0u);
    EXPECT_TRUE(doctest::HookLog().empty());
    // An absent file is an ordinary failure: false and a message with the address.
    EXPECT_FALSE(NodeDocument::Validate("Assets/GameRes/Scenes/Missing.scene", &error));
    EXPECT_NE(error.find("no asset 'Assets/GameRes/Scenes/Missing.scene'"), std::string::npos) << error;
}

// One bad document per kind of fault: each gives one line that names the
// file, the node and the field, and builds nothing.
TEST_F(NodeDocumentTest, BadDocumentsGiveOneClearError) {
    // Boy is a good template for the override cases. It has no components, so overriding a Probe
    // on its Body must fail.
    root.Write("Assets/GameRes/Prefabs/Boy.prefab",
               R"({"nodes": [{"name": "Boy", "children": [{"name": "Body"}]}]})");
    // Loop names itself as a child template. Expanding it without a check for this would have no
    // end.
    root.Write(
        "Assets/GameRes/Prefabs/Loop.prefab",
        R"({"nodes": [{"name": "L", "children": [{"template": "Assets/GameRes/Prefabs/Loop.prefab"}]}]})");
    // Broken has its error inside the template, so a scene that uses it must report both its own
    // node and the place in the template.
    root.Write("Assets/GameRes/Prefabs/Broken.prefab",
               R"({"nodes": [{"name": "X", "components": [{"type": "Nope"}]}]})");
    struct Case {
        const char* what;
        const char* address;
        const char* text;
        // Fragments of the message; each one must be found, in whatever order.
        std::vector<const char*> expected;
    };
    // Puts the given fields on a Probe at node 'A/B', so a case needs to write only the part that
    // is wrong. The node is nested so that messages must show a full path.
    auto probe = [](const char* fields) {
        return std::string(
                   R"({"nodes": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "fields": )") +
               fields + "}]}]}]}";
    };
    std::vector<std::string> texts;  // keeps the generated texts alive
    // Returns a pointer into the string stored in texts, which is why that vector has to outlive
    // the table.
    auto P = [&](const char* fields) { return texts.emplace_back(probe(fields)).c_str(); };
    // The pointers from P stay valid only while the vector doesn't reallocate. The table calls P
    // 20 times, so 32 is enough; raise it before the calls go beyond that.
    texts.reserve(32);
    // The expected texts also fix how a node is named in messages. Before its name is known it
    // appears by its index among its siblings, as '#0' or 'A/#0'. An instance without its own name
    // goes by that of the template's root once the template is loaded, hence 'Boy' in the override
    // cases.
    const Case cases[] = {
        {"not JSON", "Assets/GameRes/Scenes/x.scene", R"({"nodes": [)", {"x.scene: not valid JSON"}},
        {"unknown component",
         "Assets/GameRes/Scenes/x.scene",
         R"({"nodes": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Customer"}]}]}]})",
         {"x.scene: node 'A/B': unknown component type 'Customer'"}},
        {"field of the wrong kind",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"count": "ten"})"),
         {"node 'A/B': component 'Probe': field 'count': expected a whole number (int32), got a string"}},
        {"fraction for an int",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"count": 1.5})"),
         {"field 'count': expected a whole number"}},
        {"int out of range",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"small": 256})"),
         {"field 'small': 256 is out of range for uint8"}},
        {"bool as a number",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"flag": 1})"),
         {"field 'flag': expected true or false"}},
        {"enum name",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"mood": "Sad"})"),
         {"field 'mood': 'Sad' is not a name of Mood (Happy, Calm, Angry)"}},
        {"enum as a number",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"mood": 1})"),
         {"field 'mood': expected a name of Mood"}},
        {"combined names of a plain enum",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"mood": "Happy|Calm"})"),
         {"field 'mood': 'Happy|Calm' is not a name of Mood"}},
        {"bad colour",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"color": "#12345"})"),
         {"field 'color': '#12345' is not a colour"}},
        {"colour out of range",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"color": [1, 2, 0]})"),
         {"field 'color': colour components run from 0 to 1"}},
        {"vector size",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"v2": [1, 2, 3]})"),
         {"field 'v2': expected [x, y]"}},
        {"list element",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"numbers": [1, "two"]})"),
         {"field 'numbers[1]': expected a whole number"}},
        {"nested record field",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"stages": [{}, {"limit": true}]})"),
         {"field 'stages[1].limit': expected a whole number"}},
        {"unknown field",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"cuont": 1})"),
         {"field 'cuont': no such field (fields: count, big"}},
        {"unknown record field",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"stage": {"lmit": 1}})"),
         {"field 'stage.lmit': no such field"}},
        {"dangling reference",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"target": "A/C"})"),
         {"node 'A/B': component 'Probe': field 'target': no node 'A/C' in the document"}},
        {"dangling reference in a list of records",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"stages": [{"marker": "Z"}]})"),
         {"field 'stages[0].marker': no node 'Z' in the document"}},
        {"component reference to a node without one",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"renderer": "A"})"),
         {"field 'renderer': the node 'A' has no SpriteRenderer"}},
        {"ambiguous reference",
         "Assets/GameRes/Scenes/x.scene",
         R"({"nodes": [{"name": "A"}, {"name": "A"}, {"name": "B", "components": [{"type": "Probe", "fields": {"target": "A"}}]}]})",
         {"node 'B': component 'Probe': field 'target': 2 nodes have the path 'A'"}},
        {"missing asset",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"prefab": "Assets/GameRes/Prefabs/Gone.prefab"})"),
         {"field 'prefab': no asset 'Assets/GameRes/Prefabs/Gone.prefab' in the asset root"}},
        {"asset of the wrong kind",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"prefab": "Assets/GameRes/Prefabs/Boy.scene"})"),
         {"field 'prefab': the address 'Assets/GameRes/Prefabs/Boy.scene' is not a .prefab file"}},
        {"unsafe asset address",
         "Assets/GameRes/Scenes/x.scene",
         P(R"({"icons": ["Assets/GameRes/../../etc/passwd"]})"),
         {"field 'icons[0]': unsafe address", "contains '..'"}},
        {"node without a name",
         "Assets/GameRes/Scenes/x.scene",
         R"({"nodes": [{"name": "A", "children": [{}]}]})",
         {"node 'A/#0': the node needs a \"name\""}},
        {"unknown node key",
         "Assets/GameRes/Scenes/x.scene",
         R"({"nodes": [{"name": "A", "colour": 1}]})",
         {"node 'A': unknown key 'colour'"}},
        {"layer out of range",
         "Assets/GameRes/Scenes/x.scene",
         R"({"nodes": [{"name": "A", "layer": 32}]})",
         {"node 'A': \"layer\" must be a whole number from 0 to 31"}},
        {"bad transform",
         "Assets/GameRes/Scenes/x.scene",
         R"({"nodes": [{"name": "A", "transform": {"position": 3}}]})",
         {"node 'A': transform \"position\" must be [x, y] or [x, y, z]"}},
        {"template with two roots",
         "Assets/GameRes/Prefabs/Two.prefab",
         R"({"nodes": [{"name": "A"}, {"name": "B"}]})",
         {"Two.prefab: a template has exactly one root node, this one has 2"}},
        {"missing template",
         "Assets/GameRes/Scenes/x.scene",
         R"({"nodes": [{"template": "Assets/GameRes/Prefabs/Gone.prefab"}]})",
         {"node '#0': template: no asset 'Assets/GameRes/Prefabs/Gone.prefab'"}},
        {"broken template",
         "Assets/GameRes/Scenes/x.scene",
         R"({"nodes": [{"template": "Assets/GameRes/Prefabs/Broken.prefab"}]})",
         {"x.scene: node '#0': template 'Assets/GameRes/Prefabs/Broken.prefab': "
          "Assets/GameRes/Prefabs/Broken.prefab: node 'X': unknown component type 'Nope'"}},
        {"template holding itself",
         "Assets/GameRes/Scenes/x.scene",
         R"({"nodes": [{"template": "Assets/GameRes/Prefabs/Loop.prefab"}]})",
         {"the template 'Assets/GameRes/Prefabs/Loop.prefab' holds itself"}},
        {"override of a missing node",
         "Assets/GameRes/Scenes/x.scene",
         R"({"nodes": [{"template": "Assets/GameRes/Prefabs/Boy.prefab", "overrides": [{"node": "Head", "type": "Probe", "fields": {}}]}]})",
         {"node 'Boy': override 0: the template has no node 'Head'"}},
        {"override of a missing component",
         "Assets/GameRes/Scenes/x.scene",
         R"({"nodes": [{"template": "Assets/GameRes/Prefabs/Boy.prefab", "overrides": [{"node": "Body", "type": "Probe", "fields": {}}]}]})",
         {"node 'Boy/Body': override 0: the template's node has no component 'Probe'"}},
        {"instance with children",
         "Assets/GameRes/Scenes/x.scene",
         R"({"nodes": [{"template": "Assets/GameRes/Prefabs/Boy.prefab", "children": []}]})",
         {"node 'Boy': a template instance takes"}},
        {"rect without a RectTransform class",
         "Assets/GameRes/Scenes/x.scene",
         R"({"nodes": [{"name": "A", "transform": {}, "rect": {}}]})",
         {"node 'A': a node has a \"transform\" or a \"rect\", not both"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doctest::HookLog().clear();
        // Declared inside the loop so that a message from an earlier case can't satisfy a later
        // one.
        std::string error;
        auto doc = NodeDocument::Parse(c.address, c.text, &error);
        EXPECT_FALSE(doc);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The file named first is the one being parsed, even when the cause lies in a
        // template it uses.
        EXPECT_EQ(error.rfind(c.address, 0), 0u) << "the line starts with the file: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        for (const char* e : c.expected) EXPECT_NE(error.find(e), std::string::npos) << error;
        EXPECT_TRUE(doctest::HookLog().empty());
    }
    // Checked once after all cases: if any of them had left a root in the scene, the count would
    // no longer be 0.
    EXPECT_EQ(scene->RootCount(), 0u);
}

}  // namespace
