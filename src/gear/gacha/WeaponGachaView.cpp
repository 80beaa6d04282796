/*
 * Opens and closes the smithy's draw screen, holding the camera in between and handing the
 * building id on to the shop popup.
 */
#include "gear/gacha/WeaponGachaView.h"

#include "data/statics/SoundData.h"
#include "meta/tutorial/OnBoardingManager.h"
#include "runtime/camera/CameraManager.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::ForWeapon {

void WeaponGachaView::Init() {
    _shopPopup->Init();
    SetVisible(false);
    _onClose = {};
}

void WeaponGachaView::Show(Callback<> onClose, ViewArgs datas) {
    const int* smithyBuildingID = datas.Get<int>(0);
    // Checked before anything changes, so a bad call leaves the camera and the stored callback
    // alone.
    if (datas.Count() != 1 || smithyBuildingID == nullptr) {
        Log::Error("[{0}]Show 인자 전달 실패 length({1})", "WeaponGachaView", datas.Count());
        return;
    }
    CameraManager::SetIsWaitMove(true);
    _onClose = std::move(onClose);
    SetVisible(true);
    _shopPopup->Show(*smithyBuildingID);
    SoundManager::PlaySfx(SoundData::UI_Craft);
}

void WeaponGachaView::Hide() {
    // Goes by the alpha, since the node can stay active after hiding while a draw runs. A second
    // `Hide` therefore does not release the camera again.
    if (!Visible()) {
        return;
    }
    // A focus still in the queue keeps the camera from being reset.
    if (CameraManager::GetFocusEqueueCount() == 0) {
        CameraManager::SetCamera_InitState();
    }
    CameraManager::SetIsWaitMove(false);
    OnBoardingManager::Instance().HideUIArrow();
    SetVisible(false);
    SoundManager::PlaySfx(SoundData::UI_Close);
    std::exchange(_onClose, {})();
}

void WeaponGachaView::SetVisible(bool visible) {
    ShowGroup(*_canvasGroup, visible);
    // A draw that is paid for goes on unseen, up to its result.
    GetNode().SetActive(visible || _shopPopup->IsDrawing());
}

}  // namespace Zentoria::ForWeapon
