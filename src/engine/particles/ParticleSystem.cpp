/*
 * Emits, moves and draws particles. Systems with work to do stand in one shared list, which
 * AdvanceAll steps and compacts; a paused or finished system drops out and gets back in through
 * Enlist. Advance cuts time into short steps, and in each the living particles move before new
 * ones are born. Positions and velocities are kept in the simulation space, so Spawn converts into
 * it and Draw and WorldBounds convert out of it.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/DrawQueue.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

using Settings = ParticleSettings;

/// Long steps are cut up, so that a slow frame gives the same picture as several quick ones.
constexpr float MaxStep = 1.0f / 30.0f;
// The least length of a cycle and of a life. A looping cycle of length 0 would keep EmitDue in its
// loop for good.
constexpr float MinDuration = 0.01f;
/// The share of its speed that a particle keeps when it hits the floor.
constexpr float Bounciness = 0.4f;
/// A longer move within one step is a jump to another place and leaves no trail.
constexpr float MaxTrailStep = 10.0f;
/// Above shadows and range circles.
constexpr int GroundOrder = 10;
// Of length 1, as a rotation axis has to be: 0.36 + 0.2304 + 0.4096.
constexpr Vec3 TumbleAxis{0.6f, 0.48f, 0.64f};

/// The systems with work to do. One that leaves leaves a gap until the next step.
std::vector<ParticleSystem*>& LiveSystems() {
    static auto& live = *new std::vector<ParticleSystem*>();  // Never freed: nodes may outlive other statics.
    return live;
}

float Pick(Rng& rng, FloatRange range) {
    return rng.Range(range.min, range.max);
}

// An empty curve counts as 1, so it leaves what it multiplies unchanged.
float Factor(const Curve& curve, float progress) {
    return curve.IsEmpty() ? 1.0f : curve.Evaluate(progress);
}

struct Launch {
    Vec3 position;
    Vec3 direction;
};

// Picks a start and a direction in the node's own space; Spawn takes them elsewhere if need be.
Launch PickLaunch(const Settings& settings, Rng& rng) {
    if (settings.shape == Settings::Shape::Sphere || settings.shape == Settings::Shape::Dome) {
        Vec3 direction = rng.OnUnitSphere();
        direction.y = settings.shape == Settings::Shape::Dome ? std::abs(direction.y) : direction.y;
        // The cube root spreads the starts evenly through the volume: half the radius holds an
        // eighth of it, and a draw of 0.125 gives 0.5.
        return {direction * settings.radius * std::cbrt(rng.Value()), direction};
    }

    const Vec3 outward = Math::FromHeading(rng.Range(0.0f, 360.0f));
    // The square root does the same for a disc. A cone uses one share for both place and tilt, so
    // a draw of 0.25 starts halfway to the rim at half the spread, and the outermost particles
    // lean the most.
    const float share = std::sqrt(rng.Value());
    const float tilt = settings.spread * share * Math::DegToRad;
    if (settings.shape == Settings::Shape::Ring) {
        return {outward * settings.radius, outward * std::cos(tilt) + Math::Up * std::sin(tilt)};
    }
    const Vec3 direction = Math::Up * std::cos(tilt) + outward * std::sin(tilt);
    if (settings.shape == Settings::Shape::Cone) {
        return {outward * settings.radius * share, direction};
    }
    // Centred on the node: each coordinate runs from minus half to plus half of the box.
    return {settings.box * (Vec3{rng.Value(), rng.Value(), rng.Value()} - 0.5f), direction};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial) : settings(std::move(initial)), _rng(InstanceId()) {}

ParticleSystem::~ParticleSystem() {
    // Without this the shared list would keep a dangling pointer.
    Delist();
}

template <class Action>
void ParticleSystem::ForEach(Scope scope, Action action) {
    // Nodes without a system are still walked through, but a child that is switched off hides all
    // that is below it. The system itself is visited whether active or not.
    const auto below = [&action](const auto& self, const Node& parent) -> void {
        for (const Node* child : parent.Children()) {
            if (child->IsActiveSelf()) {
                if (auto* system = child->Get<ParticleSystem>()) {
                    action(*system);
                }
                self(self, *child);
            }
        }
    };
    action(*this);
    if (scope == Scope::WithChildren) {
        below(below, GetNode());
    }
}

void ParticleSystem::Play(Scope scope) {
    ForEach(scope, [](ParticleSystem& system) {
        // A paused system that still has work goes on where it was, even if it had stopped
        // emitting and only its particles are left. One that has ended starts over and keeps the
        // particles still in flight.
        const bool resumes = std::exchange(system._isPaused, false) && system.IsAlive(Scope::Self);
        if (!resumes && !system._isEmitting) {
            system.Rewind();
        }
        system.Enlist();
    });
}

void ParticleSystem::Restart(Scope scope) {
    // Stopping has to come first: Play doesn't rewind a system that is still emitting.
    Stop(scope);
    Clear(scope);
    Play(scope);
}

void ParticleSystem::Stop(Scope scope) {
    ForEach(scope, [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear(Scope scope) {
    ForEach(scope, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Spawn drops whatever exceeds the maximum, so a larger count would only loop in vain.
    for (int index = 0; index < std::min(count, settings.maxParticles); ++index) {
        Spawn({});
    }
    Enlist();
}

void ParticleSystem::Simulate(float seconds, Scope scope, bool restart) {
    ForEach(scope, [=](ParticleSystem& system) {
        if (restart) {
            system._particles.clear();
            system.Rewind();
        }
        // Pausing keeps AdvanceAll from moving it on, so the picture stays at this moment until
        // Play.
        system._isPaused = true;
        system.Advance(seconds);
    });
}

bool ParticleSystem::IsAlive(Scope scope) const {
    bool isAlive = false;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): this walk only reads.
    const_cast<ParticleSystem*>(this)->ForEach(scope, [&isAlive](const ParticleSystem& system) {
        isAlive = isAlive || system._isEmitting || !system._particles.empty();
    });
    return isAlive;
}

Vec2 ParticleSystem::CurrentSize(const Particle& particle) const {
    return Vec2(1.0f, settings.aspect) * particle.startSize * Factor(settings.sizeOverLife, particle.Progress());
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    const float progress = particle.Progress();
    // Without an end colour it blends into itself and stays the same.
    Color color = Math::Lerp(particle.startColor, settings.endColor.value_or(particle.startColor), progress);
    color.a *= Factor(settings.alphaOverLife, progress);
    return color * GetColor();
}

Rect ParticleSystem::CurrentTile(const Particle& particle) const {
    if (!settings.sheet) {
        return {Vec2(0.0f), Vec2(1.0f)};
    }
    const TextureSheet& sheet = *settings.sheet;
    const int columns = std::max(sheet.tilesX, 1);
    const int rows = std::max(sheet.tilesY, 1);
    const float progress = particle.Progress();
    // Only the fraction counts, so a share of 1 or more wraps round to the first tiles.
    const float share = glm::fract(sheet.frameOverTime.Evaluate(progress) + sheet.startFrame.Evaluate(progress));
    const bool isRow = sheet.mode == TextureSheet::Mode::SingleRow;
    const int first = isRow ? sheet.rowIndex * columns : 0;
    const int count = isRow ? columns : columns * rows;
    // On a sheet of 4 by 2, a share of 0.6 gives tile 4, the first of the lower row. The remainder
    // brings a row index that is too large back onto the sheet.
    const int tile = (first + Math::FloorToInt(share * static_cast<float>(count))) % (columns * rows);
    // Tiles count from the top while the rectangle's y starts at the bottom, so the row is
    // flipped.
    const Vec2 corner(tile % columns, rows - 1 - tile / columns);
    return {corner / Vec2(columns, rows), (corner + 1.0f) / Vec2(columns, rows)};
}

const Node* ParticleSystem::SimulationSpace() const {
    if (settings.space == Settings::Space::World) {
        return nullptr;
    }
    // A custom space that is not set falls back on the system's own node.
    return settings.space == Settings::Space::Custom && customSpace ? customSpace.Get() : &GetNode();
}

// Closes the gaps in place: if B has finished, A, null, B, C becomes A, C with slots 0 and 1.
// Nothing that runs inside the loop may enlist a system, since growing the list would invalidate
// the iteration.
void ParticleSystem::AdvanceAll() {
    std::vector<ParticleSystem*>& live = LiveSystems();
    int kept = 0;
    for (ParticleSystem* system : live) {
        if (system == nullptr) {
            continue;
        }
        if (!system->_isPaused) {
            system->Advance(system->settings.useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
        }
        // Cleared first, so that a system that leaves can be enlisted again later.
        system->_liveSlot = -1;
        if (!system->_isPaused && system->IsAlive(Scope::Self)) {
            system->_liveSlot = kept;
            live[kept++] = system;
        }
    }
    live.resize(kept);
}

Bounds ParticleSystem::WorldBounds() const {
    if (_particles.empty()) {
        return Bounds::Around(GetNode().Position(), {});
    }
    Bounds bounds;
    float size = 0.0f;
    for (const Particle& particle : _particles) {
        bounds.Include(particle.position);
        size = std::max(size, particle.startSize);
    }
    if (const Node* space = SimulationSpace()) {
        bounds = bounds.Transformed(space->LocalToWorld());
    }
    // The particle size is added after the transform, because DrawScale has already brought it
    // into world units.
    return Bounds::Around(bounds.Center(), bounds.Extents() + size * std::max(settings.aspect, 1.0f) * DrawScale());
}

void ParticleSystem::Draw(DrawQueue& queue) const {
    if (_particles.empty() || !_isRendererEnabled) {
        return;
    }
    const Node* space = SimulationSpace();
    const Mat4 toWorld = space != nullptr ? space->LocalToWorld() : Mat4(1.0f);
    const float scale = DrawScale();
    const Sprite& sprite = settings.sprite ? *settings.sprite : *Sprite::Of(Sprite::Shape::Disc);
    const Blend blend = settings.additive ? Blend::Additive : Blend::Alpha;
    // One shift for the whole system, measured from its node, so the particles keep their places
    // relative to each other.
    const Vec3 lead = Math::Normalize(queue.GetViewpoint().position - GetNode().Position()) * settings.towardCamera;

    for (const Particle& particle : _particles) {
        const Vec3 center = Vec3(toWorld * Vec4(particle.position, 1.0f)) + lead;
        const Vec2 size = CurrentSize(particle) * scale;
        const Color color = CurrentColor(particle);
        const auto lying = [&] {
            // Through the node's own matrix, so that a mirrored node mirrors the picture.
            Mat4 matrix = GetNode().LocalToWorld() * Math::Compose({}, Math::Euler(90.0f, particle.rotation, 0.0f),
                                                                   Vec3(CurrentSize(particle), 1.0f));
            // Only the turn and scale of the node's matrix are wanted; the particle's own place,
            // already in world space, replaces the translation.
            matrix[3] = Vec4(center, 1.0f);
            return matrix;
        };
        if (settings.mesh) {
            Material material = GetMaterial();
            material.color = color;
            const Quat tumble = Math::AngleAxis(particle.rotation, TumbleAxis);
            queue.AddMesh(*settings.mesh, Math::Compose(center, tumble, {size.x, size.y, size.x}), material);
        } else if (settings.facing == Settings::Facing::Level) {
            queue.AddSprite(sprite, lying(), color, blend);
        } else if (settings.facing == Settings::Facing::Ground) {
            // A particle at rest has no direction to stretch along and is drawn as a billboard
            // below.
            queue.AddGroundSprite(sprite, lying(), color, blend, GroundOrder);
        } else if (settings.facing == Settings::Facing::Velocity && !Math::IsZero(particle.velocity)) {
            const Vec3 way = Math::Normalize(Vec3(toWorld * Vec4(particle.velocity, 0.0f)));
            queue.AddStreak(sprite, center, way * size.y, size.x, color, blend);
        } else {
            queue.AddBillboard(sprite, center, size, -particle.rotation, color, blend);
        }
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) {
        Play(Scope::Self);
    }
    // Also picks up a system that was told to play while it was inactive, when Enlist had no
    // effect. With no work to do, it drops out at the next step.
    Enlist();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _particles.clear();
    _isEmitting = false;
    _isPaused = false;
    Delist();
}

void ParticleSystem::Rewind() {
    _isEmitting = true;
    // Time below 0 is the delay still to wait.
    _time = -settings.delay;
    _nextBurst = 0;
    _owedByTime = 0.0f;
    _owedByDistance = 0.0f;
    // Forgetting the place makes the next trail start where the node is then.
    _lastPosition.reset();
}

void ParticleSystem::Advance(float seconds) {
    // At normal speed 0.05 seconds become steps of 0.033 and 0.017. The loop ends early once
    // nothing is emitting or alive.
    for (float left = seconds * _simulationSpeed; left > 0.0f && IsAlive(Scope::Self); left -= MaxStep) {
        const float step = std::min(left, MaxStep);
        MoveParticles(step);
        if (_isEmitting) {
            EmitDue(step);
        }
    }
    // Once per call and not per step, since the node doesn't move between the steps.
    if (_isEmitting && _time >= 0.0f && settings.ratePerDistance > 0.0f) {
        EmitAlongPath();
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    for (Particle& particle : _particles) {
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_particles.empty()) {
        return;
    }

    const Node* space = SimulationSpace();
    Vec3 pull = Math::Down * settings.gravity * seconds;
    if (settings.gravity != 0.0f) {
        // Gravity pulls down in the world, so a local space needs it turned by the inverse of its
        // rotation, which for a unit quaternion is the conjugate. World space has no scale of its
        // own: with a draw scale of 2, gravity 10 pulls with 20.
        pull = space != nullptr ? glm::conjugate(space->Rotation()) * pull : pull * DrawScale();
    }
    // Exponential, so the loss doesn't depend on how the time is cut up: a drag of 2 leaves about
    // 0.37 of the speed after half a second.
    const float kept = std::exp(-settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        // Only falling particles bounce, so one already on its way up isn't turned back. A
        // velocity of (3, -5, 0) becomes (1.2, 2, 0).
        if (settings.floor && particle.position.y < *settings.floor && particle.velocity.y < 0.0f) {
            particle.position.y = *settings.floor;
            particle.velocity *= Vec3(Bounciness, -Bounciness, Bounciness);
            particle.spin *= Bounciness;
        }
    }

    if (settings.swirl != 0.0f) {
        const Quat turn = Math::AngleAxis(settings.swirl * seconds, Math::Up);
        // In a local or custom space the axis runs through its origin; in the world it has to be
        // moved to the node.
        const Vec3 pivot = space != nullptr ? Math::Zero : GetNode().Position();
        for (Particle& particle : _particles) {
            particle.position = pivot + turn * (particle.position - pivot);
            particle.velocity = turn * particle.velocity;
        }
    }
}

void ParticleSystem::EmitDue(float seconds) {
    const float duration = std::max(settings.duration, MinDuration);
    // Only time after the delay counts: a step from -0.01 to 0.02 owes particles for 0.02 seconds.
    const float before = std::max(_time, 0.0f);
    _time += seconds;
    if (_time < 0.0f) {
        return;
    }

    // A cycle that doesn't loop owes nothing past its end. The fraction left over is carried on,
    // so a rate of 10 gives about one particle every third step of 1/30.
    _owedByTime += settings.rate * ((settings.loop ? _time : std::min(_time, duration)) - before);
    for (; _owedByTime >= 1.0f; _owedByTime -= 1.0f) {
        Spawn({});
    }
    // Runs once for each cycle that the step completes, so that short loops lose no bursts.
    while (_isEmitting) {
        for (; _nextBurst < settings.bursts.size() && settings.bursts[_nextBurst].time <= _time; ++_nextBurst) {
            for (int index = 0; index < settings.bursts[_nextBurst].count; ++index) {
                Spawn({});
            }
        }
        // With bursts alone and no loop, emission ends with the last burst rather than waiting for
        // the duration.
        const bool hasMore = settings.loop || settings.rate > 0.0f || settings.ratePerDistance > 0.0f ||
                             _nextBurst < settings.bursts.size();
        if (hasMore && _time < duration) {
            return;
        }
        _isEmitting = settings.loop;
        // The excess goes into the next cycle: 1.02 in a cycle of 1 becomes 0.02, and bursts due
        // by then fire at once.
        _time -= duration;
        _nextBurst = 0;
    }
}

void ParticleSystem::EmitAlongPath() {
    const Vec3 position = GetNode().Position();
    const Vec3 back = _lastPosition.value_or(position) - position;
    // Stored before the jump test, so that after a jump the trail goes on from the new place.
    _lastPosition = position;
    const float distance = Math::Length(back);
    if (distance > MaxTrailStep) {
        return;
    }
    const float count = distance * settings.ratePerDistance;
    for (_owedByDistance += count; _owedByDistance >= 1.0f;) {
        _owedByDistance -= 1.0f;
        // Spreads them evenly along the way. For a move of 1 at 4 per unit with 0.5 owed, they lie
        // 0.875, 0.625, 0.375 and 0.125 of the way back. A count of 0 doesn't get here, because
        // less than 1 is ever left owing.
        Spawn(back * (_owedByDistance / count));
    }
}

void ParticleSystem::Spawn(Vec3 worldOffset) {
    // A particle that finds no room is dropped, not postponed. The test also keeps a maximum of 0
    // or less away from reserve().
    if (std::ssize(_particles) >= settings.maxParticles) {
        return;
    }
    _particles.reserve(settings.maxParticles);

    const Launch launch = PickLaunch(settings, _rng);
    Particle particle{
        .position = launch.position,
        .velocity = launch.direction * Pick(_rng, settings.speed),
        .lifetime = std::max(Pick(_rng, settings.lifetime), MinDuration),
        .startSize = Pick(_rng, settings.size),
        .rotation = Pick(_rng, settings.rotation),
        .spin = Pick(_rng, settings.spin),
        .startColor = Math::Lerp(settings.color, settings.otherColor.value_or(settings.color), _rng.Value())};

    const Node& node = GetNode();
    // In the node's own space the launch is already right and the offset along the path is not
    // used.
    if (const Node* space = SimulationSpace(); space != &node) {
        particle.position = node.TransformPoint(particle.position) + worldOffset;
        particle.velocity = glm::mat3(node.LocalToWorld()) * particle.velocity;
        if (space != nullptr) {
            // The velocity is converted as the difference of two points, which cancels the space's
            // translation. This point has to be taken before the position is overwritten.
            const Vec3 ahead = space->InverseTransformPoint(particle.position + particle.velocity);
            particle.position = space->InverseTransformPoint(particle.position);
            particle.velocity = ahead - particle.position;
        }
    }
    _particles.push_back(particle);
}

float ParticleSystem::DrawScale() const {
    // The length of the matrix's y column is the node's scale along its own y in the world.
    return settings.scaling == Settings::Scaling::Shape ? 1.0f : Math::Length(Vec3(GetNode().LocalToWorld()[1]));
}

void ParticleSystem::Enlist() {
    // A slot of 0 or more means that it is already listed, so no system is stepped twice in a
    // frame.
    if (_liveSlot < 0 && IsActiveAndEnabled()) {
        _liveSlot = static_cast<int>(LiveSystems().size());
        LiveSystems().push_back(this);
    }
}

void ParticleSystem::Delist() {
    if (_liveSlot >= 0) {
        // Leaves a gap instead of erasing, so that the slots of the other systems stay right until
        // AdvanceAll renumbers them.
        LiveSystems()[std::exchange(_liveSlot, -1)] = nullptr;
    }
}

}  // namespace Engine
