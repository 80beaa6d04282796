#pragma once

namespace Zentoria::ForQuest {

/// Opens and closes the quest popups for the quest system and the NPCs.
class QuestViewManager {
public:
    static void Init() { _isInit = true; }
    static void Release() { _isInit = false; }
    /// False is also an error line.
    static bool CheckInitialized();

    /// Does nothing for a quest that is not active.
    static void ShowQuestPopup(int questId);
    static void HideQuestPopup();
    static void ShowMainQuestClearPopup(int stoneIndex);

private:
    static inline bool _isInit = false;
};

}  // namespace Zentoria::ForQuest
