// The physics world of a scene: finds the bodies of the scene's nodes at each step, places
// them and reports the contacts that begin. Two bodies meet when each one's category is in
// the other's contact-test mask, static ones too. Callbacks may change anything.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Node;
class PhysicsBody;

struct PhysicsContact {
    PhysicsBody* a;
    PhysicsBody* b;
    Vec2 point;  // in world space
};

class PhysicsWorld {
public:
    using ContactCallback = std::function<bool(const PhysicsContact&)>;

    explicit PhysicsWorld(Node* scene) : scene_(scene) {}

    void setGravity(Vec2 gravity) { gravity_ = gravity; }
    Vec2 gravity() const { return gravity_; }
    /// Off: the game calls step(dt) itself.
    void setAutoStep(bool on) { autoStep_ = on; }
    bool isAutoStep() const { return autoStep_; }
    void setSpeed(float speed) { speed_ = speed; }
    float speed() const { return speed_; }

    int addContactListener(ContactCallback onBegin);
    void removeContactListener(int id);

    /// Reads the nodes' places and reports the contacts that begin, before it returns.
    void step(float dt);
    /// Outlines of every enabled body, for debug drawing.
    std::vector<std::vector<Vec2>> outlines() const;

private:
    struct Listener {
        int id;
        ContactCallback callback;
    };
    struct Found {
        PhysicsBody* body;
        bool running;
    };
    void collect(Node* node, std::vector<Found>& out) const;
    bool overlap(PhysicsBody* a, PhysicsBody* b, Vec2* point) const;
    void report(const std::vector<PhysicsContact>& begun);

    Node* scene_;
    Vec2 gravity_{0, -98};
    bool autoStep_ = true;
    float speed_ = 1;
    std::set<std::pair<uint64_t, uint64_t>> touching_;
    std::vector<Listener> listeners_;
    int nextId_ = 0;
};

}  // namespace engine
