#pragma once

#include <span>
#include <string>
#include <string_view>

#include "foundation/Quillfen.h"

// The studio's entry points for services that this game does without.
namespace Quillfen::Core {

/// The store. It sells nothing: every request is answered with false, at once.
class IapManager {
public:
    static void Init(const Callback<bool>& initCallback,
                     const Callback<std::string_view>& /*onCallReservedRestore*/ = {},
                     std::span<const std::string> /*consumable*/ = {},
                     std::span<const std::string> /*nonConsumable*/ = {}) {
        initCallback(false);
    }
    static bool IsInitialized() { return false; }

    static void BuyProductID(std::string_view /*productId*/, const Callback<bool>& purchaseCallback) {
        purchaseCallback(false);
    }
    static void RestorePurchases(const Callback<bool>& restoreCallback) { restoreCallback(false); }

    static bool HasProductID(std::string_view /*productId*/) { return false; }
    static std::string GetProductPrice(std::string_view /*productId*/) { return {}; }
    static std::string GetProductPriceWithFakeDiscount(std::string_view /*productId*/) { return {}; }
    static std::string GetProductCurrencyCode(std::string_view /*productId*/) { return {}; }
};

struct SubscriptionInfo {};

namespace PaymentManager {
/// Only says that there are no purchases.
void Initialize();
}  // namespace PaymentManager

namespace InappReview {
/// Reports the prompt to analytics; there is no dialog.
void Show();
}  // namespace InappReview

class Menu : public Component {};

}  // namespace Quillfen::Core
