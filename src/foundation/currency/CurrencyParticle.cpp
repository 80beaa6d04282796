/*
 * Gives access to the rectangle, picture and transparency of one pooled icon, and holds the in-use
 * flag by which the effector tells free icons from flying ones. Init returns an icon to the pool;
 * the effector sets place, scale and alpha again when it takes one.
 */
#include "foundation/currency/CurrencyParticle.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Quillfen::UI {

namespace {

constexpr Vec2 ParkingPlace{100000.0f, 0.0f};

}  // namespace

// Leaves sprite and size alone, so a later play without a sprite shows the icon as it last looked.
void CurrencyParticle::Init() {
    SetAnchoredPosition(ParkingPlace);
    SetLocalScale(Math::One);
    SetAlpha(0.0f);
    _isUsed = false;
}

Vec2 CurrencyParticle::AnchoredPosition() const {
    return _rectTransform ? _rectTransform->AnchoredPosition() : Vec2();
}

void CurrencyParticle::SetAnchoredPosition(Vec2 position) {
    if (_rectTransform) {
        _rectTransform->SetAnchoredPosition(position);
    }
}

Vec2 CurrencyParticle::SizeDelta() const {
    return _rectTransform ? _rectTransform->SizeDelta() : Vec2();
}

void CurrencyParticle::SetSizeDelta(Vec2 size) {
    if (_rectTransform) {
        _rectTransform->SetSizeDelta(size);
    }
}

Vec3 CurrencyParticle::LocalScale() const {
    return _rectTransform ? _rectTransform->GetNode().LocalScale() : Math::Zero;
}

void CurrencyParticle::SetLocalScale(Vec3 scale) {
    if (_rectTransform) {
        _rectTransform->GetNode().SetLocalScale(scale);
    }
}

SpritePtr CurrencyParticle::IconSprite() const {
    return _icon ? _icon->GetSprite() : nullptr;
}

void CurrencyParticle::SetIconSprite(SpritePtr sprite) {
    if (_icon) {
        _icon->SetSprite(std::move(sprite));
    }
}

float CurrencyParticle::Alpha() const {
    // A missing group reads as 0, the same as a parked icon.
    return _group ? _group->Alpha() : 0.0f;
}

void CurrencyParticle::SetAlpha(float alpha) {
    if (_group) {
        _group->SetAlpha(alpha);
    }
}

}  // namespace Quillfen::UI
