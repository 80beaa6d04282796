/*
 * Runs the world map: the view opens and closes with a sound, the popup moves the hunter's marker
 * from the two nodes that Remap stores, and a boss icon writes its level once at its start. Until
 * Remap has run, the marker is left where it is.
 */
#include "world/minimap/MinimapView.h"

#include "data/statics/EnemyData.h"
#include "data/statics/SoundData.h"
#include "engine/ui/Button.h"
#include "runtime/sound/SoundManager.h"

namespace Zentoria::UI {

void MinimapBossIcon::Start() {
    if (_enemyKey.empty() || _enemyKey == "null") {
        Log::Error("[MinimapBossIcon] EnemyKey가 비었습니다!");
    } else if (const EnemyData* boss = EnemyData::Get(_enemyKey)) {
        TMP_Level->SetText(fmt::format("Lv{}", boss->Level));
    }
}

void MinimapPopup::Remap(Node& player, Node& center) {
    _playerTrans = player;
    _worldCenterPoint = center;
}

void MinimapPopup::Update() {
    if (!_playerTrans || !_worldCenterPoint) {
        return;
    }
    // Ground x and z become picture x and y: 42 units east of the centre on a picture 1000 wide
    // gives 42 * 1000 / 168 = 250.
    const Vec3 offset = _playerTrans->Position() - _worldCenterPoint->Position();
    RTF_PlayerPoint->SetAnchoredPosition(Vec2(offset.x, offset.z) * _contentsRect->Size() / WORLD_RECT.Size());
}

void MinimapView::Init() {
    _rectMain->Stretch();
    GetNode().SetActive(false);
}

void MinimapView::Show(Callback<> /*onClose*/, ViewArgs /*datas*/) {
    GetNode().SetActive(true);
    SoundManager::PlaySfx(SoundData::UI_Open);
}

void MinimapView::Hide() {
    GetNode().SetActive(false);
    SoundManager::PlaySfx(SoundData::UI_Close);
}

void MinimapView::OnButtonEvent(Button& button) {
    if (&button == BTN_Close) {
        Hide();
    }
}

}  // namespace Zentoria::UI
