#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "foundation/currency/CurrencyParticle.h"

namespace Quillfen::UI {

/// Shows a gain as a burst of icons that scatter in a ring around one point and then fly into another.
/// Plays may overlap. Its rectangle has point anchors and lies outside every clip and layout.
class CurrencyEffector : public Component {
public:
    /// Called as the flights start, with the seconds until the first and the last icon arrive; at once, with zeros,
    /// when no icon was free.
    using OnPlayAbsorb = Callback<float, float>;

    /// Fires for each icon that arrives.
    Event<>& OnAbsorbParticle() { return _onAbsorbPartial; }

    /// Fills the pool.
    void Init();
    /// Whether it is active and has a pool.
    bool CanPlay() const;
    /// Ends every play, without arrivals or callbacks.
    void HideAllParticle();

    void SetSpreadPoint_FromUI(Vec3 worldPosition);
    void SetAbsorbPoint_FromUI(Vec3 worldPosition);

    /// Does nothing, not even call back, for a count of 0 or less and unless `CanPlay`. Without a sprite the icons look
    /// as they last did. `onFinishAbsorb` is never called: count the arrivals instead.
    void Play(const SpritePtr& iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
              const Callback<>& onFinishAbsorb, const Node* spreadPoint);
    void Play(const SpritePtr& iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
              const Node* spreadPoint = nullptr);
    void Play(int count, OnPlayAbsorb onPlayAbsorb, const Callback<>& onFinishAbsorb, const Node* spreadPoint);
    void Play(int count, OnPlayAbsorb onPlayAbsorb, const Node* spreadPoint = nullptr);

    // Set by the template. Distances are canvas units, times are seconds, and the curves lead from (0, 0) to (1, 1).
    bool _autoInitOnStart = false;
    int _particleCount = 100;
    bool _autoGenerate = true;  ///< Whether the pool grows, by the step below and up to the limit.
    int _autoGenerateCount = 50;
    int _autoGenerateMaxCount = 300;
    TemplatePtr _particleOrigin;  ///< With a `CurrencyParticle` on its root.
    std::vector<Ref<CurrencyParticle>> _particleList;

    float _spread_MinDistance = 30.0f;
    float _spread_MaxDistance = 130.0f;
    float _spread_MinTimeLength = 0.2f;
    float _spread_MaxTimeLength = 0.45f;
    float _spread_StartScale = 0.7f;
    float _spread_EndScale = 0.7f;
    Curve _spread_MoveCurve = Curve::EaseOut();
    Curve _spread_ScaleCurve = Curve::Linear();
    Ref<RectTransform> _spread_CenterPoint;

    float _absorb_MinTimeLength = 0.3f;
    float _absorb_MaxTimeLength = 0.7f;
    float _absorb_EndScale = 1.0f;
    Curve _absorb_MoveCurve = Curve::EaseIn();
    Curve _absorb_ScaleCurve = Curve::Linear();
    Ref<RectTransform> _absorb_CenterPoint;

private:
    /// The journey of one icon, in anchored positions.
    struct SpreadInfo {
        Ref<CurrencyParticle> Partial;
        Vec2 SpreadEndPoint;
        float SpraedTimeLength;
        float AbsorbDist;
        Vec2 AbosrbEndPoint;
    };

    /// One of the two legs of a journey.
    struct Leg {
        Vec2 endPoint;
        float timeLength;
        float startScale;
        float endScale;
        const Curve* moveCurve;
        const Curve* scaleCurve;
    };

    void Start() override;

    void ResetRTF();
    void Generate(int count);
    Vec2 Calc_WorldToAnchoredPos(const RectTransform* targetRTF);
    std::vector<SpreadInfo> Calc_PlayInfos(const SpritePtr& iconSprite, Vec2 iconSize, int count);
    /// The next free icon of the pool, which grows for the `wanted` ones that are still to come; or null.
    CurrencyParticle* TakeParticle(int wanted);

    Routine Co_Play(std::vector<SpreadInfo> infos, OnPlayAbsorb onPlayAbsorb);
    void StartSpread(const SpreadInfo& info);
    Routine Co_Absorb(SpreadInfo info, float timeLength);
    static Routine Co_Travel(Ref<CurrencyParticle> particle, Leg leg);

    int _lastUsedPartialIndex = 0;
    Ref<RectTransform> _calcSupportRTF;
    Event<> _onAbsorbPartial;
};

}  // namespace Quillfen::UI
