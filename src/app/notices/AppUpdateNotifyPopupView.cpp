/*
 * Fills the update popup with texts in the player's language and reports which button closed it.
 * `Show` stores the callback, refreshes the texts and activates the node; a button press leads to
 * `Hide`, which deactivates the node and hands over the result. The view is reused, so each `Show`
 * has to undo the button lock that the last `Hide` left behind.
 */
#include "app/notices/AppUpdateNotifyPopupView.h"

#include <array>

#include "app/App.h"
#include "engine/ui/Text.h"

namespace Quillfen::Core::AppUpdateNotify {
namespace {

// One language with the texts of the popup. The views point at string literals, so a row owns no
// text.
struct LocalizeText {
    SystemLanguage Language;
    std::string_view Title;
    std::string_view Message;
    std::string_view Update;
    std::string_view NotNow;
};

/// The first row serves the languages that have none.
constexpr auto TextSet = std::to_array<LocalizeText>({
    {SystemLanguage::English, "Notice", "This feature requires an update.", "UPDATE", "Not now"},
    {SystemLanguage::Japanese, "知らせ", "この機能にはアップデートが必要です。", "アップデート", "今じゃない"},
    {SystemLanguage::Korean, "Notice", "이 기능을 사용하려면 업데이트가 필요합니다.", "업데이트", "나중에 하기"},
    {SystemLanguage::ChineseSimplified, "注意", "此功能需要更新。", "更新", "现在不要"},
    {SystemLanguage::ChineseTraditional, "注意", "此功能需要更新。", "更新", "現在不要"},
    {SystemLanguage::German, "Beachten", "Für diese Funktion ist ein Update erforderlich.", "AKTUALISIEREN",
     "Nicht jetzt"},
    {SystemLanguage::French, "Avis", "Cette fonctionnalité nécessite une mise à jour.", "MISE À JOUR",
     "Pas maintenant"},
    {SystemLanguage::Spanish, "Aviso", "Esta característica requiere una actualización.", "ACTUALIZAR", "Ahora no"},
    {SystemLanguage::Thai, "สังเกต", "คุณลักษณะนี้ต้องมีการอัปเดต", "อัปเดต", "ไม่ใช่ตอนนี้"},
    {SystemLanguage::Indonesian, "Melihat", "Fitur ini memerlukan pembaruan.", "MEMPERBARUI", "Tidak sekarang"},
    {SystemLanguage::Portuguese, "Perceber", "Este recurso requer uma atualização.", "ATUALIZAR", "Agora não"},
    {SystemLanguage::Arabic, "يلاحظ", "هذه الميزة تتطلب التحديث.", "تحديث", "ليس الآن"},
    {SystemLanguage::Turkish, "Fark etme", "Bu özellik bir güncelleme gerektirir.", "GÜNCELLEME", "Şimdi değil"},
    {SystemLanguage::Italian, "Avviso", "Questa funzionalità richiede un aggiornamento.", "AGGIORNAMENTO",
     "Non adesso"},
    {SystemLanguage::Russian, "Уведомление", "Эта функция требует обновления.", "ОБНОВЛЯТЬ", "Не сейчас"},
});

/// The font has no Thai or Arabic letters, and English is of more use than a row of boxes.
bool CanDraw(SystemLanguage language) {
    // A language refused here gets the English row even though the table has its own texts for it.
    return language != SystemLanguage::Thai && language != SystemLanguage::Arabic;
}

}  // namespace

void AppUpdateNotifyPopupView::Show(Callback<EResult> onHideCallback) {
    _lockedButtons = false;
    _onHideCallback = std::move(onHideCallback);
    // Done on each showing, so a language changed since the last one is picked up, and before the
    // node is activated, so the old texts don't appear first.
    RefreshView();
    GetNode().SetActive(true);
}

void AppUpdateNotifyPopupView::Hide(EResult result) {
    // Locked first, so that a further button event cannot reach the callback that is emptied
    // below.
    _lockedButtons = true;
    GetNode().SetActive(false);
    // The member is emptied before the call. If the callback shows the popup again, the new
    // callback stored by `Show` is therefore not wiped out afterwards.
    std::exchange(_onHideCallback, nullptr)(result);
}

void AppUpdateNotifyPopupView::RefreshView() {
    const auto* const found = std::ranges::find(TextSet, App::Language(), &LocalizeText::Language);
    // The end test has to come first, as `found` points at no row when the language is not in the
    // table. The fallback is by position, so English must stay the first row.
    const LocalizeText& texts = found != TextSet.end() && CanDraw(found->Language) ? *found : TextSet[0];
    TXT_Title->SetText(texts.Title);
    TXT_Message->SetText(texts.Message);
    TXT_UpdateCaption->SetText(texts.Update);
    TXT_NotNowCaption->SetText(texts.NotNow);
}

void AppUpdateNotifyPopupView::OnButtonEvent(Button& button) {
    // Other buttons, and presses after closing, are ignored.
    if (!_lockedButtons && (&button == BTN_Update || &button == BTN_NotNow)) {
        Hide(&button == BTN_Update ? EResult::Update : EResult::NotNow);
    }
}

}  // namespace Quillfen::Core::AppUpdateNotify
