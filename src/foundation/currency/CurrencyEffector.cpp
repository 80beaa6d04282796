/*
 * Plays a gain as pooled icons that burst out of one marker and fly into another. Play reserves
 * free icons and works out both legs of their journeys at once, then Co_Play runs the spreads,
 * waits for the longest and starts the flights. Each leg is one Co_Travel routine. An icon's
 * in-use flag ties it to its play: it is set when the icon is taken and cleared by Init, on
 * arrival or through HideAllParticle. Positions are anchored positions inside this node's
 * rectangle, measured with a hidden helper rectangle that Init must have created before the first
 * play.
 */
#include "foundation/currency/CurrencyEffector.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "foundation/flow/CoroutineUtil.h"
#include "foundation/math/MathUtil.h"
#include "foundation/objects/ObjectUtil.h"

namespace Quillfen::UI {

namespace {

// Radians. Successive icons circle the centre in uneven steps of 18 to 40.5 degrees.
constexpr float MaxStartAngle = 360.0f;
constexpr float MinAngleStep = 0.31415927f;
constexpr float MaxAngleStep = 0.70685834f;

// World position first, then depth: a point taken from another canvas may lie at another depth,
// and zeroing the local z puts the marker back into the plane of its parent.
void MoveMarker(const RectTransform* marker, Vec3 worldPosition) {
    if (marker != nullptr) {
        Node& node = marker->GetNode();
        node.SetPosition(worldPosition);
        node.SetLocalPosition({Vec2(node.LocalPosition()), 0.0f});
    }
}

}  // namespace

void CurrencyEffector::Start() {
    if (_autoInitOnStart) {
        Init();
    }
}

void CurrencyEffector::Init() {
    if (!_calcSupportRTF) {
        Node& support = GetNode().AddChild("CalcSupport");
        support.SetActive(false);
        _calcSupportRTF = support.Add<RectTransform>();
    }
    if (_particleOrigin) {
        // Dead references go first, or they would count as icons and leave the pool short. With
        // more icons listed than _particleCount the difference is negative and Generate does
        // nothing.
        std::erase_if(_particleList, [](const Ref<CurrencyParticle>& particle) { return !particle; });
        Generate(_particleCount - static_cast<int>(_particleList.size()));
    }
}

void CurrencyEffector::Generate(int count) {
    for (int made = 0; made < count; ++made) {
        auto* particle = ObjectUtil::Instantiate<CurrencyParticle>(_particleOrigin, &GetNode());
        if (particle == nullptr) {
            return;
        }
        particle->Init();
        _particleList.emplace_back(particle);
    }
}

bool CurrencyEffector::CanPlay() const {
    return GetNode().IsActiveInHierarchy() && (_particleOrigin || !_particleList.empty());
}

void CurrencyEffector::HideAllParticle() {
    // The routines stop first, so none of them can move an icon again or report its arrival after
    // it has been freed.
    StopAllRoutines();
    for (std::size_t index = 0; index < _particleList.size(); ++index) {
        if (CurrencyParticle* particle = _particleList[index]) {
            particle->Init();
        } else {
            Log::Warning("[CurrencyEffector - HideAllParticle] {}'s ParticleList[{}] is null !", GetNode().Name(),
                         index);
        }
    }
}

void CurrencyEffector::SetSpreadPoint_FromUI(Vec3 worldPosition) {
    MoveMarker(_spread_CenterPoint, worldPosition);
}

void CurrencyEffector::SetAbsorbPoint_FromUI(Vec3 worldPosition) {
    MoveMarker(_absorb_CenterPoint, worldPosition);
}

void CurrencyEffector::Play(const SpritePtr& iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                            const Callback<>& /*onFinishAbsorb*/, const Node* spreadPoint) {
    if (count <= 0 || !CanPlay()) {
        return;
    }
    if (spreadPoint != nullptr) {
        // Moves the marker itself, so later plays without a spread point start here too. It has to
        // happen before Calc_PlayInfos reads the marker.
        SetSpreadPoint_FromUI(spreadPoint->Position());
    }
    // A rectangle without area puts the anchors of its children on one point, so an anchored
    // position measured with the helper also holds for the icons.
    ResetRTF();
    StartRoutine(Co_Play(Calc_PlayInfos(iconSprite, iconSize, count), std::move(onPlayAbsorb)));
}

void CurrencyEffector::Play(const SpritePtr& iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                            const Node* spreadPoint) {
    Play(iconSprite, iconSize, count, std::move(onPlayAbsorb), nullptr, spreadPoint);
}

void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, const Callback<>& onFinishAbsorb,
                            const Node* spreadPoint) {
    Play(nullptr, {}, count, std::move(onPlayAbsorb), onFinishAbsorb, spreadPoint);
}

void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, const Node* spreadPoint) {
    Play(count, std::move(onPlayAbsorb), nullptr, spreadPoint);
}

void CurrencyEffector::ResetRTF() {
    if (RectTransform* rect = GetNode().GetRect()) {
        rect->SetSizeDelta({});
    }
}

Vec2 CurrencyEffector::Calc_WorldToAnchoredPos(const RectTransform* targetRTF) {
    if (!_calcSupportRTF) {
        Log::Warning("[CurrencyEffector - Calc_WorldToAnchoredPos] _calcSupportRTF is null!");
        return {};
    }
    if (targetRTF == nullptr) {
        Log::Warning("[CurrencyEffector - Calc_WorldToAnchoredPos] target is null!");
        return {};
    }
    _calcSupportRTF->GetNode().SetPosition(targetRTF->GetNode().Position());
    // The node's position is that of its pivot, so the offset leads from there to the middle: a
    // 100 by 40 target with its pivot at (0, 0) adds (50, 20).
    return _calcSupportRTF->AnchoredPosition() + targetRTF->SizeDelta() * (Align::Center - targetRTF->Pivot());
}

CurrencyParticle* CurrencyEffector::TakeParticle(int wanted) {
    const int size = static_cast<int>(_particleList.size());
    for (int examined = 0; examined < size; ++examined) {
        // Searches round robin from the icon after the last one taken, so index 99 in a pool of
        // 100 is followed by 0. An empty pool skips the loop and with it a division by zero.
        _lastUsedPartialIndex = (_lastUsedPartialIndex + 1) % size;
        CurrencyParticle* particle = _particleList[_lastUsedPartialIndex];
        if (particle != nullptr && !particle->IsUsed()) {
            return particle;
        }
    }
    if (_autoGenerate && _particleOrigin && _autoGenerateCount > 0) {
        const int room = _autoGenerateMaxCount - size;
        // Whole steps that cover the icons still wanted, cut to the room left. With the default
        // step of 50 and limit of 300, a pool of 100 that lacks 120 icons gets 3 steps, so 150
        // icons; a pool of 280 gets only 20.
        const int steps = (std::min(wanted, room) + _autoGenerateCount - 1) / _autoGenerateCount;
        Generate(std::min(steps * _autoGenerateCount, room));
    }
    // An unchanged size means that nothing could be added. Otherwise the first new icon sits at
    // the old size.
    if (std::ssize(_particleList) == size) {
        return nullptr;
    }
    _lastUsedPartialIndex = size;
    return _particleList[size];
}

std::vector<CurrencyEffector::SpreadInfo> CurrencyEffector::Calc_PlayInfos(const SpritePtr& iconSprite, Vec2 iconSize,
                                                                           int count) {
    const Vec2 centerPoint = Calc_WorldToAnchoredPos(_spread_CenterPoint);
    const Vec2 absorbPoint = Calc_WorldToAnchoredPos(_absorb_CenterPoint);
    float angle = Random().Range(0.0f, MaxStartAngle);

    std::vector<SpreadInfo> infos;
    infos.reserve(std::min<std::size_t>(count, _particleList.size()));
    for (int remaining = count; remaining > 0; --remaining) {
        CurrencyParticle* particle = TakeParticle(remaining);
        if (particle == nullptr) {
            break;
        }
        if (iconSprite) {
            particle->SetIconSprite(iconSprite);
            particle->SetSizeDelta(iconSize);
        }
        particle->SetAnchoredPosition(centerPoint);
        // Marked before the next turn of the loop, since the search could come round to the same
        // icon again.
        particle->Use();

        angle += Random().Range(MinAngleStep, MaxAngleStep);
        const float distance = Random().Range(_spread_MinDistance, _spread_MaxDistance);
        const Vec2 endPoint = centerPoint + Vec2(std::cos(angle), std::sin(angle)) * distance;
        const float timeLength = MathUtil::Lerp_Percent_Between_A_and_B(
            _spread_MinDistance, _spread_MaxDistance, distance, _spread_MinTimeLength, _spread_MaxTimeLength);
        infos.push_back({particle, endPoint, timeLength, Math::Distance(endPoint, absorbPoint), absorbPoint});
    }
    return infos;
}

Routine CurrencyEffector::Co_Play(std::vector<SpreadInfo> infos, OnPlayAbsorb onPlayAbsorb) {
    if (infos.empty()) {
        onPlayAbsorb(0.0f, 0.0f);
        co_return;
    }
    for (const SpreadInfo& info : infos) {
        StartSpread(info);
    }
    const float maxSpreadTime = std::ranges::max(infos, {}, &SpreadInfo::SpraedTimeLength).SpraedTimeLength;
    co_await CoroutineUtil::WaitForSeconds(maxSpreadTime);

    const float nearest = std::ranges::min(infos, {}, &SpreadInfo::AbsorbDist).AbsorbDist;
    const float farthest = std::ranges::max(infos, {}, &SpreadInfo::AbsorbDist).AbsorbDist;
    const auto flightTime = [&](float distance) {
        return MathUtil::Lerp_Percent_Between_A_and_B(nearest, farthest, distance, _absorb_MinTimeLength,
                                                      _absorb_MaxTimeLength);
    };
    for (const SpreadInfo& info : infos) {
        StartRoutine(Co_Absorb(info, flightTime(info.AbsorbDist)));
    }
    onPlayAbsorb(flightTime(nearest), flightTime(farthest));
}

void CurrencyEffector::StartSpread(const SpreadInfo& info) {
    // Init left the icon transparent and at full scale, and Co_Travel changes nothing before the
    // next frame, so the starting look is set here.
    info.Partial->SetLocalScale(Vec3(_spread_StartScale));
    info.Partial->SetAlpha(1.0f);
    StartRoutine(Co_Travel(info.Partial, {info.SpreadEndPoint, info.SpraedTimeLength, _spread_StartScale,
                                          _spread_EndScale, &_spread_MoveCurve, &_spread_ScaleCurve}));
}

Routine CurrencyEffector::Co_Absorb(SpreadInfo info, float timeLength) {
    const Leg flight{info.AbosrbEndPoint, timeLength,         _spread_EndScale,
                     _absorb_EndScale,    &_absorb_MoveCurve, &_absorb_ScaleCurve};
    co_await Co_Travel(info.Partial, flight);
    if (info.Partial && info.Partial->IsUsed()) {
        // Freed before the event, so a handler that starts another play can already reuse this
        // icon.
        info.Partial->Init();
        _onAbsorbPartial();
    }
}

Routine CurrencyEffector::Co_Travel(Ref<CurrencyParticle> particle, Leg leg) {
    const Vec2 startPoint = particle ? particle->AnchoredPosition() : Vec2();
    // A length of 0 skips the loop, so nothing divides by it; the icon then stays where it is.
    for (float elapsed = 0.0f; elapsed < leg.timeLength;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        if (!particle || !particle->IsUsed()) {
            co_return;
        }
        const float t = elapsed / leg.timeLength;
        particle->SetAnchoredPosition(Math::Lerp(startPoint, leg.endPoint, leg.moveCurve->Evaluate(t)));
        particle->SetLocalScale(Vec3(Math::Lerp(leg.startScale, leg.endScale, leg.scaleCurve->Evaluate(t))));
    }
}

}  // namespace Quillfen::UI
