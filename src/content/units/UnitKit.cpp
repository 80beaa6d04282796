/*
 * Fits out the player and the enemies with the same parts. `MakeSkin` gathers the animator,
 * anchors and renderers of a finished model, and `MakeUnit` takes that skin and adds the shadow,
 * skills, range, physics and navigation to the unit's root. So the model comes first, then its
 * skin, then the unit. Ground rings are painted in white once for each style, and every ring tints
 * the shared picture with its own colour.
 */
#include "content/units/UnitKit.h"

#include "battle/skills/MonoSkillContainer.h"
#include "content/kit/Palette.h"
#include "content/kit/Rig.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "world/characters/CharacterBase.h"
#include "world/characters/body/AtkRangeViewer.h"
#include "world/characters/body/CharacterShadowManager.h"
#include "world/characters/body/UnitAnimEventCatcher.h"

namespace Zentoria::Content::kit {

namespace {

constexpr float ShadowDiameter = 5.8f;  // Before the unit's shadow size scales it down.
constexpr float ShadowOpacity = 0.36f;
constexpr int RingPixels = 376;

/// A crisp line with a faint glow on its inside.
SpritePtr PaintRing(RingStyle style) {
    // Works on a circle of radius 1 around the middle, where a pixel is 2 / 376, about 0.0053.
    // Dividing by that makes an edge fade over one pixel, so it does not look jagged.
    const auto paint = [style](Vec2 uv) {
        constexpr float pixel = 2.0f / RingPixels;
        const Vec2 point = uv * 2.0f - 1.0f;
        const float radius = Math::Length(point);
        const float inside = Math::Clamp01((1.0f - radius) / pixel);
        const float lineWidth = style == RingStyle::Dashed ? 0.022f : 0.038f;
        // Full from the line's inner edge outwards, while `inside` cuts it off at radius 1. A
        // solid line thus runs from 0.962 to 1, and a dashed one from 0.978.
        float line = Math::Clamp01((radius - (1.0f - lineWidth)) / pixel);
        if (style == RingStyle::Dashed) {
            // Makes 36 dashes; a whole number lets the pattern close where the angle jumps. A dash
            // is full where the sine is above -0.3 and gone below -0.5, so the dashes are longer
            // than the gaps.
            line *= Math::Clamp01(std::sin(std::atan2(point.x, point.y) * 36.0f) * 5.0f + 2.5f);
        }
        const float glow = Math::InverseLerp(0.78f, 1.0f, radius);
        // The square keeps the glow weak until close to the line: at radius 0.89 `glow` is 0.5 and
        // the opacity 0.055. Taking the greater of the two, not the sum, keeps the line itself
        // from going above 1.
        return Color::White().WithAlpha(inside * std::max(line, 0.22f * glow * glow));
    };
    // `paint` and the style in it are captured by value, so the painter needs nothing from this
    // call should it run later.
    return Sprite::FromTexture(
        Texture::FromPainter(RingPixels, RingPixels, [paint] { return Bitmap::Paint(RingPixels, RingPixels, paint); }));
}

CharacterShadowManager& MakeShadow(Node& parent) {
    auto& shadow = parent.Add<CharacterShadowManager>();
    shadow._tf_anchor = parent.AddChild("ShadowAnchor");
    shadow._shadow = shadow._tf_anchor->AddChild("Shadow");
    shadow._shadow->Add<SpriteRenderer>(Sprite::Of(Sprite::Shape::SoftDisc), Vec2(ShadowDiameter))
        .SetColor(palette::Ink.WithAlpha(ShadowOpacity));
    // Scales the disc, so the nodes must have been assigned before.
    shadow.SetSize_Shadow(CharacterBasicCompos::C_SHADOW_SIZE_SMALL);
    return shadow;
}

CharacterBasicCompos& MakeBasicCompos(Node& root) {
    Node& node = root.AddChild("BasicCompos");
    auto& compos = node.Add<CharacterBasicCompos>();
    compos._shadowManager = MakeShadow(node);
    compos._skillContainer = node.Add<MonoSkillContainer>();

    auto& viewer = node.Add<AtkRangeViewer>();
    viewer._rangeSprite = AddGroundRing(node, "Range", palette::White);
    viewer._go_Range = viewer._rangeSprite->GetNode();
    viewer._go_Range->SetActive(false);
    compos._atkRangeViewer = viewer;

    // Off until it has the layer of its camp.
    Node& trigger = node.AddChild("RangeTrigger");
    trigger.SetActive(false);
    // The trigger has a node of its own, so that it can be switched and given a layer apart from
    // the body.
    auto& notifier = trigger.Add<AtkRangeNotifier>();
    notifier._col_atkRange = trigger.Add<SphereCollider>(1.0f);
    notifier._col_atkRange->SetTrigger(true);
    compos._atkRangeNotifier = notifier;
    return compos;
}

}  // namespace

// The model must already have its rig and animator, for nothing is looked up again later in this
// function or in `MakeUnit`.
CharacterSkin& MakeSkin(Node& model) {
    auto& skin = model.Add<CharacterSkin>();
    skin._anim = model.Get<Animator>();
    skin._animEventCatcher = model.Add<UnitAnimEventCatcher>();

    const RigAnchors anchors(model);
    skin._tf_HipTransform = anchors.hip;
    skin._tf_Center = anchors.center;
    skin._tf_OverHead = anchors.overHead;
    skin._tf_GunFire = anchors.gunFire;
    skin._tf_Carry = anchors.carry;
    skin._tf_WeaponAnchor = anchors.weapon;
    skin._tf_WeaponAnchor_AltHand = anchors.weaponAltHand;

    // Parts that are hidden at this moment are listed too, or they would be missed once they are
    // shown.
    for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>(Node::Search::IncludeInactive)) {
        skin._allRenderers.emplace_back(renderer);
    }
    // The first mesh found under the hip counts as the body. The model must have a hip anchor, but
    // if there is no mesh under it, both body fields stay unset.
    if (MeshRenderer* body = anchors.hip->GetInChildren<MeshRenderer>()) {
        skin._bodyRenderer = body;
        skin._originMaterials_Body = body->GetMaterial();
    }
    return skin;
}

void MakeUnit(CharacterBase& unit, CharacterSkin& skin, const UnitBody& body) {
    Node& root = unit.GetNode();
    unit._skin = skin;
    unit._basicCompos = MakeBasicCompos(root);

    root.SetLayer(body.layer);
    unit._col_push = root.Add<SphereCollider>(body.radius);
    // A body of radius 0.5 or less rests on the ground. A bigger one is kept low: an elite of 0.8
    // has its centre at 0.5, not 0.8, and so is widest at the height where it meets the small
    // ones.
    unit._col_push->SetCenter(Math::Up * std::min(body.radius, 0.5f));
    unit._rigid = root.Add<RigidBody>();
    unit._agent = root.Add<NavAgent>();
    // The same radius as the push sphere, so that steering and physics agree on how much room the
    // unit takes.
    unit._agent->SetRadius(body.radius);
    unit._agent->SetAvoidancePriority(body.avoidancePriority);
}

// The two pictures are painted on the first call and used by every ring after it.
SpriteRenderer& AddGroundRing(Node& parent, std::string_view name, Color color, RingStyle style) {
    static const SpritePtr solid = PaintRing(RingStyle::Solid);
    static const SpritePtr dashed = PaintRing(RingStyle::Dashed);

    // The picture is 2 units wide with the line at its edge, so the ring has a radius of 1, and a
    // node scaled by 3 shows a range of 3. Lifting it by 0.03 keeps it from flickering against the
    // ground.
    auto& ring = parent.AddChild(name, Math::Up * 0.03f)
                     .Add<SpriteRenderer>(style == RingStyle::Dashed ? dashed : solid, Vec2(2.0f));
    ring.SetColor(color);
    ring.SetSortingOrder(1);
    return ring;
}

}  // namespace Zentoria::Content::kit
