/*
 * Mirrors the nodes of one scene into a Box2D world and turns overlaps into trigger events.
 * Refresh gives a node with enabled colliders or a PhysicsBody one entry, with one b2Body and a
 * fixture per collider. A step copies changed node transforms to the bodies, applies pending
 * forces, runs the simulation, writes moving bodies back to their nodes and then compares trigger
 * overlaps with those of the last step. The transform version stored in each entry tells a node
 * moved by hand from one the simulation moved. Queries sync first, then narrow Box2D's rough hits
 * with exact box tests.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/TriggerReceiver.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kMinHalfExtent = 0.005f;  // Box2D needs some area to compute a mass
// Shared by all worlds, so a collider keeps its serial when it changes world. The first one given
// is 1; 0 means not registered yet.
uint64_t g_nextSerial = 0;

b2Vec2 B2(Vec2 v) {
    return {v.x, v.y};
}

b2BodyType B2Type(BodyType t) {
    switch (t) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    return b2_staticBody;
}

// The upright box that encloses a turned one. Half extents 2 and 1 turned by 90 degrees give ex =
// 0 * 2 + 1 * 1 = 1 and ey = 1 * 2 + 0 * 1 = 2.
b2AABB BoundsOf(const WorldBox& box) {
    const float ex = std::fabs(box.axisX.x) * box.half.x + std::fabs(box.axisY.x) * box.half.y;
    const float ey = std::fabs(box.axisX.y) * box.half.x + std::fabs(box.axisY.y) * box.half.y;
    b2AABB a;
    a.lowerBound = {box.center.x - ex, box.center.y - ey};
    a.upperBound = {box.center.x + ex, box.center.y + ey};
    return a;
}

// Collects every fixture whose (fat) bounds overlap the query's.
class FixtureCollector final : public b2QueryCallback {
public:
    explicit FixtureCollector(std::vector<b2Fixture*>& out) : _out(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        _out.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& _out;
};

// CreateFixture stores this pointer. Nothing here can tell whether the collider still exists, so a
// fixture must be destroyed before its collider is.
BoxCollider* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<BoxCollider*>(f->GetUserData().pointer);
}

bool Takes(const Component* c, const Component* leaving) {
    return c != leaving && !c->IsDestroyRequested() && c->IsActiveAndEnabled();
}

}  // namespace

struct PhysicsWorld::Impl {
    struct Entry {
        Ref<Node> node;
        Node* raw = nullptr;  // for lookups after the node went
        b2Body* body = nullptr;
        Ref<PhysicsBody> rigid;  // none: a fixed body that follows its node
        std::vector<Ref<BoxCollider>> colliders;
        // The node's transform version at the last sync. All bits set stands for none, which makes
        // the next SyncEntry place the body.
        uint64_t version = ~0ull;
        Vec2 scale{};
    };
    struct Pair {
        // The smaller serial comes first, so a pair found from either side compares equal. Sorting
        // does not need the colliders to be alive.
        uint64_t a = 0, b = 0;  // serials, a < b
        Ref<BoxCollider> ca, cb;
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    };

    explicit Impl(Vec2 gravity) : world(std::make_unique<b2World>(B2(gravity))) {}

    std::unique_ptr<b2World> world;
    // Held by pointer because each body's user data keeps its entry's address, which must survive
    // growth of the vector.
    std::vector<std::unique_ptr<Entry>> entries;  // in order of registration
    std::vector<Pair> pairs;                      // overlapping now, sorted
    std::vector<Pair> pendingExits;               // pairs of colliders taken out
    std::vector<Pair> next;
    std::vector<b2Fixture*> fixtures;

    Entry* Find(const Node* n) const {
        for (auto& e : entries)
            if (e->raw == n) return e.get();
        return nullptr;
    }

    void ForgetPairsOf(const BoxCollider* c) {
        for (auto it = pairs.begin(); it != pairs.end();) {
            // Compared by raw address, which also matches a collider that is already gone. The
            // exit is told at the next UpdateTriggers, not here.
            if (it->ca.Raw() == c || it->cb.Raw() == c) {
                pendingExits.push_back(*it);
                it = pairs.erase(it);
            } else {
                ++it;
            }
        }
    }

    void DestroyFixture(Entry& e, BoxCollider* c) {
        if (c->_fixture && e.body) e.body->DestroyFixture(c->_fixture);
        c->_fixture = nullptr;
    }

    void CreateFixture(Entry& e, BoxCollider* c) {
        const Vec2 s = e.scale;
        b2PolygonShape shape;
        // Size 2 under a scale of -3 gives a half extent of 3, as a mirrored box is still a box;
        // an offset of 1 keeps the sign and becomes -3. The node's rotation is left out because
        // the body's angle carries it.
        const float hx = std::max(std::fabs(c->size.x * s.x) * 0.5f, kMinHalfExtent);
        const float hy = std::max(std::fabs(c->size.y * s.y) * 0.5f, kMinHalfExtent);
        shape.SetAsBox(hx, hy, {c->offset.x * s.x, c->offset.y * s.y}, 0);
        b2FixtureDef def;
        def.shape = &shape;
        def.density = c->density;
        def.friction = c->friction;
        def.restitution = c->bounciness;
        def.isSensor = c->isTrigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(c);
        c->_fixture = e.body->CreateFixture(&def);
        // Remembered so that ShapeChanged can notice edits to the public fields, which do not
        // reach the fixture by themselves.
        c->_builtSize = c->size;
        c->_builtOffset = c->offset;
        c->_builtScale = s;
        c->_builtTrigger = c->isTrigger;
        c->_builtDensity = c->density;
        c->_builtFriction = c->friction;
        c->_builtBounciness = c->bounciness;
    }

    static bool ShapeChanged(const BoxCollider* c, Vec2 scale) {
        return c->size != c->_builtSize || c->offset != c->_builtOffset || scale != c->_builtScale ||
               c->isTrigger != c->_builtTrigger || c->density != c->_builtDensity ||
               c->friction != c->_builtFriction || c->bounciness != c->_builtBounciness;
    }

    void DestroyBody(Entry& e) {
        // Save the velocities first, so a body made later starts with them.
        if (PhysicsBody* r = e.rigid.Get(); r && r->_body == e.body && e.body) {
            const b2Vec2 v = e.body->GetLinearVelocity();
            r->_velocity = {v.x, v.y};
            r->_angularVelocity = e.body->GetAngularVelocity() / kDegToRad;
            r->_body = nullptr;
        }
        // Destroying a body frees its fixtures too, so the colliders must let go of their
        // pointers.
        for (auto& c : e.colliders)
            if (BoxCollider* p = c.Get()) p->_fixture = nullptr;
        if (e.body) world->DestroyBody(e.body);
        e.body = nullptr;
    }

    void CreateBody(Entry& e) {
        Node* n = e.node.Get();
        b2BodyDef def;
        PhysicsBody* r = e.rigid.Get();
        def.type = r ? B2Type(r->bodyType) : b2_staticBody;
        const Vec3 p = n->Position();
        def.position = {p.x, p.y};
        def.angle = n->Rotation() * kDegToRad;
        if (r) {
            def.gravityScale = r->gravityScale;
            def.linearDamping = r->linearDamping;
            def.angularDamping = r->angularDamping;
            def.fixedRotation = r->fixedRotation;
            def.linearVelocity = B2(r->_velocity);
            def.angularVelocity = r->_angularVelocity * kDegToRad;
        }
        def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
        e.body = world->CreateBody(&def);
        if (r) r->_body = e.body;
        e.scale = n->LossyScale().XY();
        e.version = n->TransformVersion();
    }

    void RemoveEntry(size_t index) {
        Entry& e = *entries[index];
        for (auto& c : e.colliders) ForgetPairsOf(c.Raw());
        DestroyBody(e);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    }

    void SyncEntry(Entry& e) {
        Node* n = e.node.Get();
        if (!n || !e.body) return;
        const Vec2 scale = n->LossyScale().XY();
        bool reshape = scale != e.scale;
        for (auto& c : e.colliders)
            if (BoxCollider* p = c.Get(); p && ShapeChanged(p, scale)) reshape = true;
        // Leave the body alone when neither the transform nor a shape changed. PhysicsWorld::Step
        // stores the version after it writes a node, so its own writes do not come back here as
        // moves.
        if (!reshape && n->TransformVersion() == e.version) return;
        // One changed collider rebuilds every fixture of the body; a collider without a fixture
        // gets its first here.
        if (reshape) {
            e.scale = scale;
            for (auto& c : e.colliders)
                if (BoxCollider* p = c.Get()) {
                    DestroyFixture(e, p);
                    CreateFixture(e, p);
                }
        }
        const Vec3 p = n->Position();
        e.body->SetTransform({p.x, p.y}, n->Rotation() * kDegToRad);
        e.version = n->TransformVersion();
    }

    void Deliver(Node* node, BoxCollider* other, bool enter) {
        if (!node) return;
        Ref<Node> keep(node);
        // By index with the size read again each time, because a receiver may add or remove
        // components; keep tests that the node outlived the last call.
        for (size_t i = 0; keep && i < node->Components().size(); ++i) {
            Component* c = node->Components()[i].get();
            auto* r = dynamic_cast<TriggerReceiver*>(c);
            if (!r || c->IsDestroyRequested() || !c->IsActiveAndEnabled()) continue;
            if (enter)
                r->OnTriggerEnter(other);
            else
                r->OnTriggerExit(other);
        }
    }

    void Tell(const Pair& p, bool enter) {
        // Both sides hear of the other; a side that went is not told.
        BoxCollider* a = p.ca.Get();
        BoxCollider* b = p.cb.Get();
        // The other side may be null: on an exit, a receiver can be told of a collider that is
        // gone.
        if (a) Deliver(a->GetNode(), b, enter);
        // Read again, as the first delivery may have destroyed either collider.
        a = p.ca.Get();
        b = p.cb.Get();
        if (b) Deliver(b->GetNode(), a, enter);
    }

    void UpdateTriggers() {
        next.clear();
        for (auto& e : entries) {
            for (auto& cref : e->colliders) {
                BoxCollider* c = cref.Get();
                if (!c || !c->_fixture || !c->isTrigger) continue;
                const WorldBox box = c->GetWorldBox();
                fixtures.clear();
                FixtureCollector collect(fixtures);
                world->QueryAABB(&collect, BoundsOf(box));
                for (b2Fixture* f : fixtures) {
                    BoxCollider* o = ColliderOf(f);
                    if (!o || o == c || o->GetNode() == c->GetNode()) continue;
                    if (!box.Overlaps(o->GetWorldBox())) continue;
                    Pair p;
                    if (c->_serial < o->_serial) {
                        p.a = c->_serial, p.b = o->_serial, p.ca = Ref<BoxCollider>(c),
                        p.cb = Ref<BoxCollider>(o);
                    } else {
                        p.a = o->_serial, p.b = c->_serial, p.ca = Ref<BoxCollider>(o),
                        p.cb = Ref<BoxCollider>(c);
                    }
                    next.push_back(std::move(p));
                }
            }
        }
        std::sort(next.begin(), next.end());
        // Two overlapping triggers find each other, so serials 3 and 7 give the pair (3, 7) twice.
        // The set differences below also need sorted input.
        next.erase(std::unique(next.begin(), next.end()), next.end());

        std::vector<Pair> exits = std::move(pendingExits);
        pendingExits.clear();
        std::vector<Pair> enters;
        std::set_difference(pairs.begin(), pairs.end(), next.begin(), next.end(), std::back_inserter(exits));
        // With (1,2), (1,3) in pairs and (1,3), (2,3) in next, the exit is (1,2) and the enter is
        // (2,3). A collider taken out and put back between steps gives both an exit and an enter
        // if it still overlaps, as its pair has left pairs.
        std::set_difference(next.begin(), next.end(), pairs.begin(), pairs.end(), std::back_inserter(enters));
        std::sort(exits.begin(), exits.end());
        // Swapped before anyone is told, so that ForgetPairsOf, reached when a receiver switches a
        // collider off, works on the current pairs.
        pairs.swap(next);
        // The receivers may switch colliders on and off: they work on copies.
        for (const Pair& p : exits) Tell(p, false);
        for (const Pair& p : enters) Tell(p, true);
    }
};

PhysicsWorld::PhysicsWorld(Scene* scene) : _impl(std::make_unique<Impl>(Vec2{0, -9.81f})), _scene(scene) {}

PhysicsWorld::~PhysicsWorld() {
    // Clears the pointers that bodies and colliders hold into the world before it is freed.
    for (auto& e : _impl->entries) _impl->DestroyBody(*e);
}

Vec2 PhysicsWorld::Gravity() const {
    const b2Vec2 g = _impl->world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    _impl->world->SetGravity(B2(gravity));
}

void PhysicsWorld::Refresh(Node* node, const Component* leaving) {
    if (!node) return;
    auto& entries = _impl->entries;
    Impl::Entry* e = _impl->Find(node);

    PhysicsBody* rigid = nullptr;
    std::vector<BoxCollider*> colliders;
    for (const auto& c : node->Components()) {
        if (!Takes(c.get(), leaving)) continue;
        if (auto* b = dynamic_cast<BoxCollider*>(c.get())) colliders.push_back(b);
        // The first PhysicsBody taken is used; further ones on the node get no body.
        if (auto* r = dynamic_cast<PhysicsBody*>(c.get()); r && !rigid) rigid = r;
    }

    if (colliders.empty() && !rigid) {
        if (e) {
            for (size_t i = 0; i < entries.size(); ++i)
                if (entries[i].get() == e) _impl->RemoveEntry(i);
        }
        return;
    }
    if (!e) {
        entries.push_back(std::make_unique<Impl::Entry>());
        e = entries.back().get();
        e->node = Ref<Node>(node);
        e->raw = node;
    }
    // Colliders that left.
    for (auto& cref : e->colliders) {
        BoxCollider* c = cref.Get();
        // Pairs of a collider that stays are kept even if the body is made again below, so that
        // causes no extra exit and enter.
        if (c && std::find(colliders.begin(), colliders.end(), c) != colliders.end()) continue;
        _impl->ForgetPairsOf(cref.Raw());
        if (c) _impl->DestroyFixture(*e, c);
    }
    // A body of another kind: made again (a dynamic body keeps its velocity).
    if (e->rigid.Raw() != rigid || e->rigid.Expired() || !e->body) {
        _impl->DestroyBody(*e);
        e->rigid = Ref<PhysicsBody>(rigid);
        e->colliders.clear();
        _impl->CreateBody(*e);
    }
    e->colliders.clear();
    for (BoxCollider* c : colliders) {
        if (c->_serial == 0) c->_serial = ++g_nextSerial;
        e->colliders.emplace_back(c);
    }
    // Where the node is now, then the boxes that are missing.
    e->version = ~0ull;
    _impl->SyncEntry(*e);
    // SyncEntry builds a collider whose built values differ from its fields. One that was off and
    // comes back unchanged looks up to date to it, yet has no fixture, so it is made here.
    for (BoxCollider* c : colliders)
        if (!c->_fixture) _impl->CreateFixture(*e, c);
}

void PhysicsWorld::Remove(Node* node) {
    auto& entries = _impl->entries;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i]->raw == node) {
            _impl->RemoveEntry(i);
            return;
        }
}

bool PhysicsWorld::Holds(const Node* node) const {
    return _impl->Find(node) != nullptr;
}

void PhysicsWorld::CollectStrays(std::vector<Node*>& out) const {
    for (auto& e : _impl->entries)
        if (Node* n = e->node.Get(); n && n->GetScene() != _scene) out.push_back(n);
}

size_t PhysicsWorld::ColliderCount() const {
    size_t n = 0;
    for (auto& e : _impl->entries) n += e->colliders.size();
    return n;
}

void PhysicsWorld::SyncTransforms() {
    for (auto& e : _impl->entries) _impl->SyncEntry(*e);
}

void PhysicsWorld::Step(float seconds) {
    // Moves made by hand are taken over before the simulation starts, and new settings and forces
    // just after, so both count in this step.
    SyncTransforms();
    for (auto& e : _impl->entries)
        if (PhysicsBody* r = e->rigid.Get()) r->ApplyPending();
    _impl->world->Step(seconds, 8, 3);
    for (auto& e : _impl->entries) {
        Node* n = e->node.Get();
        if (!n || !e->body || e->body->GetType() == b2_staticBody) continue;
        const b2Vec2 p = e->body->GetPosition();
        n->SetPosition({p.x, p.y, n->Position().z});
        n->SetRotation(e->body->GetAngle() / kDegToRad);
        (void)n->LocalToWorld();  // clean, so the next change shows in the version
        e->version = n->TransformVersion();
    }
    // Children of moved bodies moved too.
    SyncTransforms();
    _impl->UpdateTriggers();
}

void PhysicsWorld::CollectPoint(Vec2 point, const QueryFilter& filter, std::vector<BoxCollider*>& out) {
    SyncTransforms();
    auto& fixtures = _impl->fixtures;
    fixtures.clear();
    FixtureCollector collect(fixtures);
    b2AABB a;
    // A tiny box for the broad search; ContainsPoint below makes the exact choice.
    a.lowerBound = {point.x - 0.001f, point.y - 0.001f};
    a.upperBound = {point.x + 0.001f, point.y + 0.001f};
    _impl->world->QueryAABB(&collect, a);
    for (b2Fixture* f : fixtures) {
        BoxCollider* c = ColliderOf(f);
        if (!c || (!filter.includeTriggers && c->isTrigger)) continue;
        const int32_t layer = c->GetNode()->Layer();
        // The range test comes first because shifting by 32 or more is undefined. A mask of 5 has
        // bits 0 and 2 set and takes layers 0 and 2.
        if (layer < 0 || layer > 31 || !(filter.layerMask & (1u << layer))) continue;
        if (c->ContainsPoint(point)) out.push_back(c);
    }
}

void PhysicsWorld::CollectBox(const WorldBox& box, const QueryFilter& filter,
                              std::vector<BoxCollider*>& out) {
    SyncTransforms();
    auto& fixtures = _impl->fixtures;
    fixtures.clear();
    FixtureCollector collect(fixtures);
    // The bounds also cover the empty corners around a turned box, so Overlaps has to drop
    // colliders that lie only there.
    _impl->world->QueryAABB(&collect, BoundsOf(box));
    for (b2Fixture* f : fixtures) {
        BoxCollider* c = ColliderOf(f);
        if (!c || (!filter.includeTriggers && c->isTrigger)) continue;
        const int32_t layer = c->GetNode()->Layer();
        if (layer < 0 || layer > 31 || !(filter.layerMask & (1u << layer))) continue;
        if (box.Overlaps(c->GetWorldBox())) out.push_back(c);
    }
}

}  // namespace engine
