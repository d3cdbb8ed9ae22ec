/*
 * Runs a particle emitter: each update bears new particles, ages and moves the living ones and
 * drops the dead, and draw turns each survivor into one quad. Start and end values are picked once
 * at birth; size, spin and colour are then mixed from them by age when drawing, while velocity and
 * position are stepped in update. Particles live in the node's space, or in the world's when the
 * settings say free, and bear, advance and drawParticle must agree on which.
 */
#include "engine/scene/ParticleSystem.h"

#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/DrawNode.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float kReached = 1e-4f;  // seconds: a life or duration this close to its end is over

float mix(float from, float to, float t) {
    return from + (to - from) * t;
}

Color4F mix(Color4F from, Color4F to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

/// The length of a unit of the node's x axis in the world: what its particles are scaled by.
float scaleOf(const Affine& world) {
    return std::hypot(world.a, world.b);
}

}  // namespace

ParticleSystem::ParticleSystem() {
    setAnchor({0.5f, 0.5f});
}

ParticleSystem* ParticleSystem::create(const std::string& file) {
    return engine::create<ParticleSystem>(file);
}

ParticleSystem* ParticleSystem::create(const ParticleSettings& settings) {
    return engine::create<ParticleSystem>(settings);
}

bool ParticleSystem::init(const std::string& file) {
    auto settings = readParticleFile(file);
    init(settings.value_or(ParticleSettings{}));
    if (!settings) {
        // Has to follow init: a file that cannot be read leaves an emitter with default settings
        // and a texture that bears nothing.
        emitting_ = false;
    }
    return true;
}

bool ParticleSystem::init(const ParticleSettings& settings) {
    settings_ = settings;
    texture_ = particleTexture(settings.shape);
    // A stream of its own, numbered by its birth: particles take no numbers from the
    // game's generator, and the same run makes the same particles.
    static long emitters = 0;
    random_.seed(++emitters);
    particles_.reserve(size_t(std::max(0, settings.maxParticles)));
    return true;
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = owed_ = 0;
    emitting_ = true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // cleanup drops the per-frame update, so it is asked for again each time the node enters.
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    if (emitting_) {
        emit(dt);
    }
    // Newborns are aged by the full dt too, so one whose life is no longer than the frame is gone
    // before it is drawn.
    std::erase_if(particles_, [this, dt](Particle& p) { return !advance(p, dt); });
    if (isFinished() && autoRemove_) {
        removeFromParent();
    }
}

void ParticleSystem::emit(float dt) {
    owed_ += settings_.birthRate() * dt;
    while (owed_ >= 1) {
        // The fraction is carried over: at 30 births a second and a dt of 0.05, owed_ reaches 1.5,
        // bears one and keeps 0.5, and the next frame bears two. When the emitter is full the debt
        // is still paid, so lost births do not pile up into a burst.
        owed_ -= 1;
        if (int(particles_.size()) < settings_.maxParticles) {
            bear();
        }
    }
    elapsed_ += dt;
    if (settings_.duration != kForever && elapsed_ >= settings_.duration - kReached) {
        emitting_ = false;
    }
}

float ParticleSystem::pick(Spread spread) {
    // Turns a draw from 0 to 1 into -1 to 1: for 90 with a variance of 10, a draw of 0.75 gives
    // 95. A number is taken even when the variance is 0, so reordering the picks in bear changes
    // the particles that a seed gives.
    return spread.value + spread.variance * float(random_.nextDouble() * 2 - 1);
}

void ParticleSystem::bear() {
    const ParticleSettings& s = settings_;
    Particle p{};
    p.position = {pick({0, s.spread.x}), pick({0, s.spread.y})};
    float angle = pick(s.angle) * kRadiansPerDegree;
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(s.speed);
    p.unit = 1;
    if (s.free) {
        Affine world = worldTransform();
        Vec2 base = world.apply({});
        p.origin = base;
        p.unit = scaleOf(world);
        p.position = world.apply(p.position);
        // Taking the base away removes the translation, leaving only the node's rotation and scale
        // in the velocity.
        p.velocity = world.apply(p.velocity) - base;
    }
    p.life = std::max(0.0f, pick(s.life));
    p.startSize = std::max(0.0f, pick(s.startSize));
    p.endSize = std::max(0.0f, pick(s.endSize));
    p.startSpin = pick(s.startSpin);
    p.endSpin = pick(s.endSpin);
    // One shade for all three channels makes a particle lighter or darker as a whole.
    float shade = pick({0, s.colourVariance});
    p.startColour = {s.startColour.r + shade, s.startColour.g + shade, s.startColour.b + shade,
                     s.startColour.a};
    p.endColour = s.endColour;
    particles_.push_back(p);
}

bool ParticleSystem::advance(Particle& p, float dt) const {
    p.age += dt;
    if (p.age >= p.life - kReached) {
        return false;
    }
    Vec2 away = (p.position - p.origin).normalized();
    // unit is 1 in the node's space; for free particles it is the world scale at birth, so the
    // pull matches their world-sized velocity.
    Vec2 pull = (settings_.gravity + away * settings_.radialAcceleration) * p.unit;
    // Velocity goes first and the move uses the new one: from rest, a pull of -100 over 0.1 s
    // gives a velocity of -10 and a step of -1.
    p.velocity = p.velocity + pull * dt;
    p.position = p.position + p.velocity * dt;
    return true;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& world) {
    if (particles_.empty() || opacity() == 0) {
        return;
    }
    for (const Particle& p : particles_) {
        drawParticle(renderer, world, p, opacity());
    }
}

void ParticleSystem::drawParticle(Renderer& renderer, const Affine& world, const Particle& p,
                                  uint32_t alpha) const {
    float t = p.life > 0 ? p.age / p.life : 1;
    float half = mix(p.startSize, p.endSize, t) / 2 * scaleOf(world);
    // Spin is given clockwise, but cos and sin turn anticlockwise with y up, hence the minus.
    float spin = -mix(p.startSpin, p.endSpin, t) * kRadiansPerDegree;
    // Free particles are in world space already; applying the transform again would move them
    // twice.
    Vec2 centre = settings_.free ? p.position : world.apply(p.position);
    // x and y are the quad's half axes at right angles, so a size of 20 at a scale of 2 gives a
    // half of 20 and a quad 40 across.
    Vec2 x = Vec2{std::cos(spin), std::sin(spin)} * half, y{-x.y, x.x};
    Vec2 corners[4] = {centre - x - y, centre + x - y, centre + x + y, centre - x + y};
    static constexpr Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Color4F c = mix(p.startColour, p.endColour, t);
    c.a *= float(alpha) / 255.0f;
    renderer.quad(corners, uv, texture_->id(), packColour(c),
                  settings_.additive ? Blend::Additive : Blend::Premultiplied);
}

}  // namespace engine
