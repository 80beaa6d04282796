#pragma once

#include "content/kit/ui/Element.h"
#include "foundation/currency/CurrencyCounter.h"
#include "foundation/currency/CurrencyEffector.h"

namespace Zentoria::Content::kit {

/// Enough for the largest single gain; the pool grows when bursts overlap.
inline constexpr int FlyInPoolSize = 30;

/// A burst of icons that ends on the middle of `target` and follows it. They are drawn where the piece stands among
/// its siblings, so add it last, and outside any clip. Its owner calls `Init` and says where they come from.
Element<CurrencyEffector> FlyIn(Node& parent, Node& target, int poolSize = FlyInPoolSize);

/// Has a counter count in `value`, which may be none, while copies of `icon` fly into that and bounce it.
/// Call it once the rest of the counter is built.
void WireCounter(CurrencyCounter& counter, Element<Image> icon, Ref<Text> value);

/// Builds a whole counter on the component's own node, as large as the capsule of `Counter`. Parts: "Icon", "Value".
///
///     kit::LiveCounter(root.Add<CoinHUD>(), "coin");
Element<> LiveCounter(CurrencyCounter& counter, std::string_view icon = {});

}  // namespace Zentoria::Content::kit
