/*
 * Keeps one physics world per scene and answers overlap queries across all of them. A step first
 * moves nodes that changed scene, then drops the worlds of scenes that are gone, then steps the
 * rest. Each query clears a shared hit list, lets every world add to it, and has Finish rank the
 * hits and fill the caller's span. Because that scratch belongs to the system, one query must end
 * before another begins.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace engine {
namespace {

// Counts the ancestors, so a root has depth 0.
int Depth(const Node* n) {
    int d = 0;
    for (const Node* p = n->Parent(); p; p = p->Parent()) ++d;
    return d;
}

int SceneIndex(const Scene* s) {
    Engine* e = Engine::Current();
    if (!e) return 0;
    const auto& scenes = e->Scenes().Scenes();
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].get() == s) return static_cast<int>(i);
    return static_cast<int>(scenes.size());  // the persistent scene comes last
}

// Whether `a` comes before `b` in tree order (scenes in order, the persistent
// one last, then depth first in sibling order): the order things are drawn in.
bool TreeBefore(const Node* a, const Node* b) {
    if (a == b) return false;
    const Node* x = a;
    const Node* y = b;
    // Both nodes are lifted to the same depth first, so that the loop below can climb in step.
    int dx = Depth(x), dy = Depth(y);
    for (; dx > dy; --dx) {
        x = x->Parent();
        if (x == b) return false;  // b holds a
    }
    for (; dy > dx; --dy) {
        y = y->Parent();
        if (y == a) return true;  // a holds b
    }
    // Stops at siblings under a shared parent, or at two roots, whose parents are both null. The
    // latter also ends the climb for nodes of different scenes.
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    if (x->Parent() || x->GetScene() == y->GetScene()) return x->SiblingIndex() < y->SiblingIndex();
    return SceneIndex(x->GetScene()) < SceneIndex(y->GetScene());
}

const Drawable* FirstDrawable(const Node* n) {
    for (const auto& c : n->Components())
        if (auto* d = dynamic_cast<const Drawable*>(c.get()); d && d->Enabled() && d->IsCreated()) return d;
    return nullptr;
}

// The topmost enabled drawable below `n` (later ones win ties: drawn later).
void TopmostBelow(const Node* n, const Drawable*& best) {
    // Visits a child before its own children, in draw order, so `>=` lets the later drawable win a
    // tie. An inactive child hides its whole subtree.
    for (size_t i = 0; i < n->ChildCount(); ++i) {
        const Node* ch = n->Child(i);
        if (!ch->ActiveSelf()) continue;
        for (const auto& c : ch->Components()) {
            auto* d = dynamic_cast<const Drawable*>(c.get());
            if (!d || !d->Enabled() || !d->IsCreated()) continue;
            if (!best || d->SortingLayerIndex() > best->SortingLayerIndex() ||
                (d->SortingLayerIndex() == best->SortingLayerIndex() &&
                 d->sortingOrder >= best->sortingOrder))
                best = d;
        }
        TopmostBelow(ch, best);
    }
}

}  // namespace

PhysicsSystem* PhysicsSystem::For(Engine* engine) {
    return engine ? &engine->GetPhysics() : nullptr;
}

PhysicsSystem* PhysicsSystem::Current() {
    return For(Engine::Current());
}

PhysicsSystem* PhysicsSystem::Existing() {
    Engine* engine = Engine::Current();
    // Reads the pointer directly, because GetPhysics() would make a system just to switch a
    // component off.
    return engine ? engine->Systems().physics.get() : nullptr;
}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsWorld* PhysicsSystem::WorldOf(Scene* scene) {
    if (!scene) return nullptr;
    for (auto& w : _worlds)
        if (w->GetScene() == scene) return w.get();
    _worlds.push_back(std::make_unique<PhysicsWorld>(scene));
    // A world made after SetGravity still needs the current value.
    _worlds.back()->SetGravity(_gravity);
    return _worlds.back().get();
}

void PhysicsSystem::SetGravity(Vec2 gravity) {
    _gravity = gravity;
    for (auto& w : _worlds) w->SetGravity(gravity);
}

void PhysicsSystem::Refresh(Node* node, const Component* leaving) {
    if (!node) return;
    Scene* scene = node->GetScene();
    // Leaves the worlds of other scenes first, so that a node is never held by two worlds.
    for (auto& w : _worlds)
        if (w->GetScene() != scene && w->Holds(node)) w->Remove(node);
    if (PhysicsWorld* w = WorldOf(scene)) w->Refresh(node, leaving);
}

void PhysicsSystem::DropGoneWorlds() {
    const auto& scenes = _engine->Scenes();
    std::erase_if(_worlds, [&](const std::unique_ptr<PhysicsWorld>& w) {
        // The persistent scene is not in the Scenes() list, so it needs its own test to keep its
        // world.
        if (w->GetScene() == scenes.PersistentScene()) return false;
        for (const auto& s : scenes.Scenes())
            if (s.get() == w->GetScene()) return false;
        return true;
    });
}

void PhysicsSystem::Step(float seconds) {
    // Nodes kept across a scene change go to the world of their new scene.
    _strays.clear();
    // Strays are gathered before any is refreshed: Refresh can add to _worlds, which would
    // invalidate this loop's iterators.
    for (auto& w : _worlds) w->CollectStrays(_strays);
    for (Node* n : _strays) Refresh(n);
    // Comes after the strays have moved, so they are taken out of their old world before it is
    // destroyed.
    DropGoneWorlds();
    // The index and the size read on each pass stay valid even if a world is added during a step.
    for (size_t i = 0; i < _worlds.size(); ++i) _worlds[i]->Step(seconds);
}

size_t PhysicsSystem::OverlapPoint(Vec2 point, std::span<PhysicsHit> out, const QueryFilter& filter) {
    _found.clear();
    for (auto& w : _worlds) w->CollectPoint(point, filter, _found);
    return Finish(out);
}

size_t PhysicsSystem::OverlapBox(Vec2 center, Vec2 size, float degrees, std::span<PhysicsHit> out,
                                 const QueryFilter& filter) {
    WorldBox box;
    box.center = center;
    const float r = degrees * 3.14159265358979f / 180.0f;
    // axisY is axisX turned a further 90 degrees: for 90 degrees they are (0, 1) and (-1, 0).
    box.axisX = {std::cos(r), std::sin(r)};
    box.axisY = {-std::sin(r), std::cos(r)};
    box.half = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    _found.clear();
    for (auto& w : _worlds) w->CollectBox(box, filter, _found);
    return Finish(out);
}

size_t PhysicsSystem::OverlapCollider(const BoxCollider& collider, std::span<PhysicsHit> out,
                                      const QueryFilter& filter) {
    const WorldBox box = collider.GetWorldBox();
    _found.clear();
    for (auto& w : _worlds) w->CollectBox(box, filter, _found);
    return Finish(out);
}

size_t PhysicsSystem::Raycast(const Camera& camera, Vec2 screenPoint, std::span<PhysicsHit> out,
                              const QueryFilter& filter) {
    const Vec3 world = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    return OverlapPoint(world.XY(), out, filter);
}

// Ranks every hit before cutting to the span's size, so a short span still gets the topmost ones:
// with five hits and room for two, the top two are written. An empty span gives 0.
size_t PhysicsSystem::Finish(std::span<PhysicsHit> out) {
    _ranked.clear();
    for (BoxCollider* c : _found) {
        const Node* n = c->GetNode();
        const Drawable* d = FirstDrawable(n);
        if (!d) TopmostBelow(n, d);
        // The position among the node's components, which separates several colliders on one node.
        int index = 0;
        for (const auto& comp : n->Components()) {
            if (comp.get() == c) break;
            ++index;
        }
        // INT_MIN sinks a collider without a drawing to the end, and its own node then stands in
        // for the tree order.
        _ranked.push_back({c, d ? d->SortingLayerIndex() : INT_MIN, d ? d->sortingOrder : INT_MIN,
                           d ? d->GetNode() : n, index});
    }
    std::sort(_ranked.begin(), _ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.order != b.order) return a.order > b.order;
        // The arguments are swapped so that the later node, drawn on top, sorts first.
        if (a.drawn != b.drawn) return TreeBefore(b.drawn, a.drawn);
        const Node* na = a.collider->GetNode();
        const Node* nb = b.collider->GetNode();
        // Colliders can share one drawing: a parent without a drawable ranks by its child's, as
        // the child's own collider does. The child is later in the tree, so its collider comes
        // first.
        if (na != nb) return TreeBefore(nb, na);
        // On one node, the collider added earlier in the component list wins, which leaves no ties
        // between different colliders.
        return a.index < b.index;
    });
    const size_t n = std::min(out.size(), _ranked.size());
    for (size_t i = 0; i < n; ++i) out[i] = {_ranked[i].collider, _ranked[i].collider->GetNode()};
    return n;
}

}  // namespace engine
