/*
 * Finds which colliders touch, sends their nodes enter, stay and exit, and answers ray and sphere
 * queries. Changes are only listed by index; a step then refreshes the solids, fits loose boxes,
 * pairs up those whose boxes were replaced, tests the pairs and sends the notices last. Queries do
 * the refreshing and fitting early, so they see the present poses, but leave the moved and
 * replaced lists for the next step. Proxies and statuses share one index for each collider.
 */
#include "engine/physics/ContactWorld.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/Collider.h"

namespace Engine {
namespace {

// A loose box has this much room all round, and more ahead: for some frames at the present pace, up to a limit.
constexpr float BoxMargin = 0.25f;
constexpr float FramesAhead = 12.0f;
constexpr float MaxLead = 2.0f;

// Anything faster, or further in one step, is a teleport.
constexpr float MaxFlightSpeed = 200.0f;
constexpr float MaxFlightStep = 16.0f;

// One sum covers all the numbers: an infinity or NaN in any of them leaves it infinite or NaN,
// even when opposite infinities meet.
bool IsFinite(const Solid& solid) {
    const Vec3 sum = solid.center + solid.halfSize + solid.radius;
    return std::isfinite(sum.x + sum.y + sum.z);
}

}  // namespace

ContactWorld& ContactWorld::Get() {
    // Never destroyed: nodes may outlive any static.
    static ContactWorld& world = *new ContactWorld;
    return world;
}

ContactWorld::ContactWorld() {
    _matrix[Layers::Default] = Layers::Mask(Layers::Default);
}

int ContactWorld::Add(Collider& collider) {
    if (_free.empty()) {
        _free.push_back(static_cast<int>(_proxies.size()));
        _proxies.emplace_back();
        _statuses.emplace_back();
    }
    const int index = _free.back();
    _free.pop_back();
    // Only the proxy starts afresh. The status keeps its serial, which goes on counting when an
    // index is reused.
    _proxies[index] = {.collider = &collider};
    return index;
}

void ContactWorld::Remove(int index) {
    _broadPhase.Remove(index);
    _proxies[index].collider = nullptr;
    _free.push_back(index);
}

void ContactWorld::Enable(int index) {
    _statuses[index].isEnabled = true;
    SkipSweep(index);
}

// The box stays in its tree until `Remove`, so searches can still return this index; the emptied
// presence is what makes queries pass over it. The new serial sets pairs made before apart from
// those made after another enabling.
void ContactWorld::Disable(int index) {
    _statuses[index].isEnabled = false;
    ++_statuses[index].serial;
    _proxies[index].presence = {};
    _proxies[index].stepped = {};
}

void ContactWorld::MarkChanged(int index) {
    // The flag keeps an index from being listed twice before `Refresh` clears it.
    if (!std::exchange(_statuses[index].isChanged, true)) {
        _changed.push_back(index);
    }
}

void ContactWorld::SkipSweep(int index) {
    _statuses[index].isTeleported = true;
    MarkChanged(index);
}

void ContactWorld::SetLayersMeet(int layer, int otherLayer, bool meet) {
    if (LayersMeet(layer, otherLayer) == meet) {
        return;
    }
    _matrix.at(layer) ^= Layers::Mask(otherLayer);
    // Within a single layer a second flip would undo the first.
    if (otherLayer != layer) {
        _matrix.at(otherLayer) ^= Layers::Mask(layer);
    }
    // Each presence holds a copy of its layer's row of the matrix, so all must be fitted again.
    // `Refresh` passes over those that are not enabled.
    for (int index = 0; index < std::ssize(_proxies); ++index) {
        MarkChanged(index);
    }
}

bool ContactWorld::LayersMeet(int layer, int otherLayer) const {
    return (_matrix.at(layer) & Layers::Mask(otherLayer)) != 0;
}

void ContactWorld::Refresh(int index) {
    Status& status = _statuses[index];
    status.isChanged = false;
    if (status.isEnabled) {
        _proxies[index].solid = _proxies[index].collider->WorldSolid();
        if (!std::exchange(status.isMoved, true)) {
            _moved.push_back(index);
        }
    }
}

// Replaces the loose box only when the solid has left it or its layer, row or trigger flag has
// changed. Moving 0.1 a step gives a lead of 1.2 plus the margin of 0.25, so about 14 more such
// steps need no new box. At 0.5 a step the lead of 6 is cut to 2.
void ContactWorld::Fit(int index, Vec3 travel) {
    Proxy& proxy = _proxies[index];
    Presence& presence = proxy.presence;
    const int layer = proxy.collider->GetNode().Layer();
    const bool isTrigger = proxy.collider->IsTrigger();
    const Extent bounds = proxy.solid.Bounds();
    // A swept solid also needs the way it came inside its box, or things it flew past would not be
    // found.
    const Extent needed = _statuses[index].isSwept ? bounds.Swept(-proxy.way) : bounds;
    if (presence.box.Contains(needed) && presence.layer == Layers::Mask(layer) && presence.meets == _matrix[layer] &&
        presence.isTrigger == isTrigger) {
        return;
    }

    if (IsFinite(proxy.solid)) {
        const Extent box = needed.Grown(BoxMargin).Swept(Math::ClampLength(travel * FramesAhead, MaxLead));
        presence = {box, Layers::Mask(layer), _matrix[layer], isTrigger};
        _broadPhase.Place(index, layer, box);
    } else {
        // It is nowhere, and its box would spoil the whole tree.
        presence = {};
    }
    // This is also set when the box is given up, because `UpdatePair` compares presences again
    // only for replaced ones.
    if (!std::exchange(_statuses[index].isReplaced, true)) {
        _replaced.push_back(index);
    }
}

void ContactWorld::PrepareQuery() {
    for (const int index : _changed) {
        Refresh(index);
        if (_statuses[index].isEnabled) {
            // No travel is given and the stepped centre stays as it was, so the next step still
            // measures the whole move.
            Fit(index, Math::Zero);
        }
    }
    _changed.clear();
}

std::optional<RaycastHit> ContactWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    direction = Math::Normalize(direction);
    // Written this way round, the test also turns away a NaN distance.
    if (Math::IsZero(direction) || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    PrepareQuery();
    std::optional<RaycastHit> nearest;
    for (const int index : _broadPhase.FindOnRay(origin, direction, maxDistance, mask)) {
        const Proxy& proxy = _proxies[index];
        if (proxy.presence.layer == 0) {
            continue;
        }
        const std::optional<SurfaceHit> hit = proxy.solid.Raycast(origin, direction, maxDistance);
        // The search has no fixed order, so equal distances are settled by the lower id.
        if (hit && (!nearest || std::pair(hit->distance, proxy.collider->InstanceId()) <
                                    std::pair(nearest->distance, nearest->collider->InstanceId()))) {
            nearest = {proxy.collider, origin + direction * hit->distance, hit->normal, hit->distance};
        }
    }
    return nearest;
}

void ContactWorld::OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Collider*>& found) {
    PrepareQuery();
    found.clear();
    const Solid sphere{.center = center, .radius = std::max(radius, 0.0f)};
    for (const int index : _broadPhase.FindInBox(sphere.Bounds(), mask)) {
        const Proxy& proxy = _proxies[index];
        if (proxy.presence.layer != 0 && sphere.Touches(proxy.solid)) {
            found.push_back(proxy.collider);
        }
    }
    std::ranges::sort(found, {}, &Collider::InstanceId);
}

void ContactWorld::Step(float delta) {
    for (const int index : _changed) {
        Refresh(index);
    }
    _changed.clear();
    FitMoved(delta);
    FindPairs();

    for (std::size_t place = 0; place < _pairs.size();) {
        if (UpdatePair(_pairs[place])) {
            ++place;
        } else {
            // The last pair fills the gap and is tested next at the same place, so the place does
            // not advance.
            _pairs[place] = _pairs.back();
            _pairs.pop_back();
        }
    }

    // This must follow `FindPairs`, which reads the old presence to tell which pairs exist
    // already.
    for (const int index : _replaced) {
        _proxies[index].stepped = _proxies[index].presence;
    }
    for (const int index : _moved) {
        // Clears every flag but the enabling. All replaced proxies are on the moved list too, so
        // none is missed.
        _statuses[index] = {.serial = _statuses[index].serial, .isEnabled = _statuses[index].isEnabled};
    }
    _replaced.clear();
    _moved.clear();
    _broadPhase.Tidy();
    // Receivers may move, enable or disable colliders. With the lists and flags already reset,
    // those changes are kept for the next step.
    SendNotices();
}

void ContactWorld::FitMoved(float delta) {
    // At 1/60 s the limit is about 3.3 units; from 0.08 s on it stays at 16.
    const float maxFlight = std::min(MaxFlightSpeed * delta, MaxFlightStep);
    for (const int index : _moved) {
        Status& status = _statuses[index];
        // A query may have listed it before it was disabled.
        if (!status.isEnabled) {
            continue;
        }
        Proxy& proxy = _proxies[index];
        const Vec3 travel = proxy.solid.center - std::exchange(proxy.steppedCenter, proxy.solid.center);
        const float sqrTravel = Math::SqrLength(travel);
        // A NaN travel fails the comparison and so counts as a teleport, which gets neither a
        // sweep nor a lead.
        const bool hasFlown = !status.isTeleported && sqrTravel <= maxFlight * maxFlight;
        const float thickness = proxy.solid.Thickness();
        status.isSwept = hasFlown && sqrTravel > thickness * thickness && proxy.collider->IsTrigger();
        proxy.way = travel;
        Fit(index, hasFlown ? travel : Math::Zero);
    }
}

void ContactWorld::FindPairs() {
    for (const int index : _replaced) {
        const Proxy& proxy = _proxies[index];
        for (const int otherIndex : _broadPhase.FindInBox(proxy.presence.box, proxy.presence.meets)) {
            const Proxy& other = _proxies[otherIndex];
            // When both boxes were replaced, the lower index makes the pair: of 3 and 7, 3 adds it
            // and 7 skips it. Equality keeps a proxy from meeting itself.
            const bool isOthersTurn = _statuses[otherIndex].isReplaced && otherIndex <= index;
            if (isOthersTurn || !proxy.presence.Meets(other.presence) || proxy.stepped.Meets(other.stepped) ||
                &proxy.collider->GetNode() == &other.collider->GetNode()) {
                continue;
            }
            Pair pair{{index, _statuses[index].serial}, {otherIndex, _statuses[otherIndex].serial}};
            // The lower id always comes first, whichever side found the pair, so the order of
            // notices does not depend on indices.
            if (proxy.collider->InstanceId() > other.collider->InstanceId()) {
                std::swap(pair.first, pair.second);
            }
            _pairs.push_back(pair);
        }
    }
}

/// Queues what has happened between the two; false when the pair has ended.
bool ContactWorld::UpdatePair(Pair& pair) {
    if (!IsLive(pair.first) || !IsLive(pair.second)) {
        return false;
    }
    const Status& firstStatus = _statuses[pair.first.index];
    const Status& secondStatus = _statuses[pair.second.index];
    const Proxy& first = _proxies[pair.first.index];
    const Proxy& second = _proxies[pair.second.index];
    const bool wasTouching = pair.isTouching;
    // If neither box was replaced, both are as they were when the pair was last found close.
    const bool isClose = !(firstStatus.isReplaced || secondStatus.isReplaced) || first.presence.Meets(second.presence);

    float time = 1.0f;
    if (firstStatus.isMoved || secondStatus.isMoved || pair.isGrazing) {
        pair.isTouching = isClose && first.solid.Touches(second.solid);
        pair.isGrazing = false;
        // What appeared only now was not there when the other went past.
        if ((firstStatus.isSwept || secondStatus.isSwept) && isClose && !wasTouching && !firstStatus.isTeleported &&
            !secondStatus.isTeleported) {
            // The motion of the first as seen from the second: ways of (3, 0, 0) and (-1, 0, 0),
            // both swept, give (4, 0, 0).
            const Vec3 way =
                (firstStatus.isSwept ? first.way : Math::Zero) - (secondStatus.isSwept ? second.way : Math::Zero);
            if (const std::optional<float> share = first.solid.FirstTouch(way, second.solid)) {
                time = *share;
                // Touched on the way but apart at the end. The flag forces a new test next step,
                // so the exit comes even if neither moves again.
                pair.isGrazing = !std::exchange(pair.isTouching, true);
            }
        }
    }

    if (pair.isTouching != wasTouching) {
        Queue(wasTouching ? Node::Contact::Exit : Node::Contact::Enter, pair, time);
    } else if (wasTouching &&
               (first.collider->GetNode().WantsTriggerStay() || second.collider->GetNode().WantsTriggerStay())) {
        Queue(Node::Contact::Stay, pair);
    }
    return isClose;
}

void ContactWorld::Queue(Node::Contact contact, const Pair& pair, float time) {
    _notices.push_back({contact, time, _proxies[pair.first.index].collider->InstanceId(),
                        _proxies[pair.second.index].collider->InstanceId(), pair.first, pair.second});
}

void ContactWorld::SendNotices() {
    // Exits go first, then the other kinds in turn, each by time within the step: an enter at 0.3
    // precedes one at 0.8. Ids settle ties.
    std::ranges::sort(_notices, {}, [](const Notice& notice) {
        return std::tuple(notice.contact != Node::Contact::Exit, notice.contact, notice.time, notice.firstId,
                          notice.secondId);
    });
    const auto send = [this](Node::Contact contact, Side to, Side about) {
        // Checked before every call, since an earlier receiver may have disabled either side.
        if (!IsLive(to) || !IsLive(about)) {
            return;
        }
        Node& node = _proxies[to.index].collider->GetNode();
        // A stay is queued when either node wants it, so the other must be left out here.
        if (contact != Node::Contact::Stay || node.WantsTriggerStay()) {
            node.SendContact(contact, *_proxies[about.index].collider);
        }
    };
    for (const Notice& notice : _notices) {
        send(notice.contact, notice.first, notice.second);
        send(notice.contact, notice.second, notice.first);
    }
    _notices.clear();
}

}  // namespace Engine
