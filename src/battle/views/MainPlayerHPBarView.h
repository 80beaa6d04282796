#pragma once

#include <cstdint>

#include "Zentoria.h"
#include "foundation/progress/ProgressView.h"
#include "foundation/ui/UIBase.h"

namespace Engine {
class RectTransform;
}

namespace Zentoria::ArcadeWorld::Battle {

struct MainPlayerHPBarViewContext {
    std::int64_t CurMaxHP = 0;
    std::int64_t LV1MaxHP = 0;
};

/// The hunter's hit points on the main screen. The bar grows longer with his maximum.
class MainPlayerHPBarView : public UIBase {
public:
    static constexpr std::string_view PATH_INSTANCE = "Battle/Views/MainPlayerHPBarView";
    static constexpr std::int64_t C_HP_AT_MAXSIZE = 300;
    static constexpr float C_HPBAR_SIZE_X_MIN = 110.0f;
    static constexpr float C_HPBAR_SIZE_X_MAX = 260.0f;
    static constexpr float C_HPBAR_SIZE_Y = 38.0f;

    // Set by the template.
    Ref<Wexlon::Common::UI::ProgressView> _progressBar;
    Ref<RectTransform> _rect;
    Ref<Button> BTN_Cheat;

    /// Null when the template is missing.
    static MainPlayerHPBarView* LoadAndInstantiate(Node& tf_Parent);

    void Init(const MainPlayerHPBarViewContext& hpBarViewContext);
    void Release() {}
    void UpdateHpGuage(std::int64_t curHp, std::int64_t MaxHp);

private:
    void Update() override { StretchOverParent(); }

    void StretchOverParent();
    float WidthFor(std::int64_t maxHp) const;

    std::int64_t HP_AT_MINSIZE = 110;  ///< The maximum at which the bar is shortest.
};

}  // namespace Zentoria::ArcadeWorld::Battle
