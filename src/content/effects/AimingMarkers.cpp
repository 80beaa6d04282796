/*
 * Registers the two markers for aiming a field skill: a disc around the root and a strip ahead of
 * it. Both sprites of a marker hang below one scaler node, which the view holds, so scaling that
 * node resizes area and emblem together.
 */
#include "battle/skills/aiming/FieldSkillAimingView.h"
#include "battle/skills/aiming/SkillAimingManager.h"
#include "content/effects/BattleEffects.h"
#include "content/kit/Palette.h"
#include "engine/render/SpriteRenderer.h"

namespace Zentoria::Content {

namespace {

/// A marker one unit wide and long, whose middle lies `ahead` of its root.
void DefineMarker(std::string_view path, Sprite::Shape area, Sprite::Shape emblem, float ahead) {
    Template::Register(path, [=](Node& root) {
        Node& scaler = root.AddChild("Scaler");
        root.Add<FieldSkillAimingView>()._scaler = scaler;
        const Vec3 middle{0.0f, 0.04f, ahead};
        scaler.AddChild("Area", middle)
            .Add<SpriteRenderer>(Sprite::Of(area))
            .SetColor(kit::palette::Gem.WithAlpha(0.35f));
        scaler.AddChild("Emblem", middle)
            .Add<SpriteRenderer>(Sprite::Of(emblem))
            .SetColor(kit::palette::White.WithAlpha(0.7f));
    });
}

}  // namespace

void RegisterAimingMarkers() {
    DefineMarker(SkillAimingManager::PATH_SKILLAIMINGVIEW_CIRCLE, Sprite::Shape::Disc, Sprite::Shape::Ring, 0.0f);
    // With its middle 0.5 ahead, the strip starts at the root and grows only forwards when it is
    // scaled: a length of 5 covers 0 to 5.
    DefineMarker(SkillAimingManager::PATH_SKILLAIMINGVIEW_STRAIGHT, Sprite::Shape::Square, Sprite::Shape::Diamond,
                 0.5f);
}

}  // namespace Zentoria::Content
