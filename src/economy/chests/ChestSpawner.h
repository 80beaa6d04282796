#pragma once

#include <memory>
#include <string>

#include "economy/chests/ChestSpawnerStatus.h"
#include "economy/chests/FieldChest.h"
#include "runtime/GameTimer.h"

namespace Engine {
class Text;
}
namespace Quillfen::Statics {
struct ChestSpawnerData;
}

namespace Zentoria::Chest {

/// A place where one chest at a time appears, once the chest store stands. Its node's name is its table key.
class ChestSpawner : public BehaviourBase {
public:
    // These need the spawner to be registered.
    int ID() const;
    const std::string& Key() const { return _chestSpawnerKey; }
    bool IsChestSpawned() const { return _status && _status->IsChestSpawned(); }
    std::int64_t RespawnFinishTimeTick() const { return _status->RespawnFinishTimeTick; }
    int NextChestIndex() const { return _status->NextChestIndex; }

    void CreateChest();
    void DestroyCurChest();
    void WaitChestRespawn();
    void TryRespawnChest();
    void TryPickUpChest();
    void PickFailedChest(E_ChestEatFailError error);

    void UpdateCoolTimeTMP();
    void ShowNoticeText(std::string_view text);
    void HideNoticeText();

    // Set by the template.
    Ref<Node> _chestSpawnPoint;
    Ref<Text> _TMP_respawnCoolTime;
    Ref<Text> _TMP_NoticeText;

private:
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;

    Routine Co_Register();

    bool _isInit = false;
    std::string _chestSpawnerKey;
    const ChestSpawnerData* _data = nullptr;
    std::shared_ptr<ChestSpawnerStatus> _status;
    Ref<FieldChest> _chest;  ///< Until the hunter takes it.
    GameTimer _respawnTimer;
    GameTimer _noticeTextTimer;
    int _shownSeconds = -1;
};

}  // namespace Zentoria::Chest
