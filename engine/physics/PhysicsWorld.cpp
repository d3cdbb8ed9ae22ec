/*
 * Finds which bodies in the scene began to overlap and tells the listeners. Each step collects the
 * enabled bodies from the node tree, places the running ones, tests every pair and compares the
 * result with touching_, the pairs kept from the step before. Pairs that are new go to report,
 * which checks them again before each is announced, since callbacks may change the scene.
 */
#include "engine/physics/PhysicsWorld.h"

#include <chipmunk/chipmunk.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// The same key whichever body comes first: serials 7 and 3 give (3, 7) both ways.
std::pair<uint64_t, uint64_t> pairKey(const PhysicsBody* a, const PhysicsBody* b) {
    return {std::min(a->serial(), b->serial()), std::max(a->serial(), b->serial())};
}
}  // namespace

int PhysicsWorld::addContactListener(ContactCallback onBegin) {
    listeners_.push_back({++nextId_, std::move(onBegin)});
    return nextId_;
}

void PhysicsWorld::removeContactListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

// Bodies that are not running are collected too, marked as such, so that step can hold their
// contacts. A node without an enabled body still has its children searched.
void PhysicsWorld::collect(Node* node, std::vector<Found>& out) const {
    if (PhysicsBody* body = node->physicsBody(); body && body->isEnabled()) {
        out.push_back({body, node->isRunning()});
    }
    for (Node* child : node->children()) {
        collect(child, out);
    }
}

// Stops at the first pair of shapes that touch; point is written only when the result is true.
bool PhysicsWorld::overlap(PhysicsBody* a, PhysicsBody* b, Vec2* point) const {
    for (cpShape* sa : a->shapes()) {
        for (cpShape* sb : b->shapes()) {
            // A cheap test that spares most distant shapes the exact one.
            if (!cpBBIntersects(cpShapeGetBB(sa), cpShapeGetBB(sb))) {
                continue;
            }
            cpContactPointSet set = cpShapesCollide(sa, sb);
            if (set.count > 0) {
                // Chipmunk gives a point on each surface; the one reported lies midway between
                // them.
                cpVect p = cpvlerp(set.points[0].pointA, set.points[0].pointB, 0.5);
                *point = {float(p.x), float(p.y)};
                return true;
            }
        }
    }
    return false;
}

void PhysicsWorld::step(float) {
    std::vector<Found> bodies;
    collect(scene_, bodies);
    // All running bodies are placed before any pair is tested, so both sides of a test belong to
    // the same step.
    for (const Found& f : bodies) {
        if (f.running) {
            f.body->place();
        }
    }
    // Built afresh, so a pair that has parted, or lost a body to removal or disabling, drops out
    // and can begin again later.
    std::set<std::pair<uint64_t, uint64_t>> touching;
    std::vector<PhysicsContact> begun;
    for (size_t i = 0; i < bodies.size(); ++i) {
        for (size_t j = i + 1; j < bodies.size(); ++j) {
            PhysicsBody *a = bodies[i].body, *b = bodies[j].body;
            auto key = pairKey(a, b);
            if (!bodies[i].running || !bodies[j].running) {
                // Suspended: the contact waits, neither ending nor beginning.
                if (touching_.count(key)) {
                    touching.insert(key);
                }
                continue;
            }
            // Both directions must match. Categories 1 and 2 with contact tests 2 and 1 pass; if
            // either test mask is 0, its default, the pair is skipped.
            if (!(a->categoryBitmask() & b->contactTestBitmask()) ||
                !(b->categoryBitmask() & a->contactTestBitmask())) {
                continue;
            }
            Vec2 point;
            if (!overlap(a, b, &point)) {
                continue;
            }
            touching.insert(key);
            if (!touching_.count(key)) {
                begun.push_back({a, b, point});
            }
        }
    }
    // Must come before report, which skips pairs that are not in touching_.
    touching_ = std::move(touching);
    report(begun);
}

void PhysicsWorld::report(const std::vector<PhysicsContact>& begun) {
    // Callbacks may remove nodes and release their bodies; these references keep the raw pointers
    // in begun valid until the last contact is handled.
    std::vector<Ref<PhysicsBody>> keep;
    for (const auto& c : begun) {
        keep.insert(keep.end(), {c.a, c.b});
    }
    for (const auto& contact : begun) {
        auto present = [this](PhysicsBody* b) {
            return b->isEnabled() && b->node() && b->node()->isRunning() &&
                   static_cast<Node*>(b->node()->scene()) == scene_;
        };
        auto key = pairKey(contact.a, contact.b);
        // An earlier callback may have disabled a body or taken it out of the scene; its remaining
        // contacts are then not announced.
        if (!touching_.count(key) || !present(contact.a) || !present(contact.b)) {
            continue;
        }
        // Copied so that a callback can add or remove listeners during the loop. Such a change
        // takes effect from the next contact.
        auto listeners = listeners_;
        for (const auto& listener : listeners) {
            listener.callback(contact);
        }
    }
}

std::vector<std::vector<Vec2>> PhysicsWorld::outlines() const {
    std::vector<Found> bodies;
    collect(scene_, bodies);
    std::vector<std::vector<Vec2>> result;
    for (const Found& f : bodies) {
        auto more = f.body->outlines();
        result.insert(result.end(), more.begin(), more.end());
    }
    return result;
}

}  // namespace engine
