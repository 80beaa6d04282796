#pragma once

#include "content/kit/ui/Element.h"
#include "foundation/progress/LegacyProgressView.h"
#include "foundation/progress/ProgressView.h"

namespace Zentoria::Content::kit {

inline constexpr float BarHeight = 38.0f;

/// An empty bar with round ends, which fills a column. One too thin for letters has no label.
/// Parts: "Fill", "Value". Its own image is the track: tint that clear to lay one bar over another.
/// A value that is set while it is inactive shows only after `_progressBar->ForceRefresh()` or the next change.
Element<Wexlon::Common::UI::ProgressView> Bar(Node& parent, Tone tone = Tone::Gold, float height = BarHeight);
/// The same of the older kind.
Element<Wexlon::Common::Legacy::ProgressView> LegacyBar(Node& parent, Tone tone = Tone::Gold, float height = BarHeight);

/// A dark capsule with an icon on its left end and a number. Parts: "Icon", "Value".
Element<Image> Counter(Node& parent, std::string_view icon = {});
/// An icon and a label side by side, hugging both. Parts: "Icon", "Value".
Element<> Amount(Node& parent, std::string_view icon = {}, std::string_view text = {}, float fontSize = font::Normal);
/// A small coloured capsule around a word, such as "NEW" or "Lv3". Part: "Value".
Element<Image> Badge(Node& parent, std::string_view text, Tone tone = Tone::Danger);
/// Pulses on the upper right corner of its parent.
Element<Image> RedDot(Node& parent);

}  // namespace Zentoria::Content::kit
