#pragma once

#include "foundation/toast/SimpleToastMessageSettings.h"

/// A short text that slides up over everything, stays for two seconds and slides away.
namespace Quillfen::Util::STM::SimpleToastMessage {

/// Loads the settings and makes the view, once. The other two do so themselves.
void Init();
/// Replaces the toast on screen, whose callback is then never called. An empty message is ignored, callback and all.
void Show(std::string_view message, Callback<> doneCallback = nullptr);
void SetFont(std::shared_ptr<Font> fontAsset, const TextMaterial& fontMaterial);

}  // namespace Quillfen::Util::STM::SimpleToastMessage
