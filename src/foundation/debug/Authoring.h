#pragma once

#include "engine/render/Texture.h"
#include "foundation/Quillfen.h"

// Hints for authoring tools. None of them has an effect in the running game.
namespace Quillfen::Util {

/// Marks nodes with coloured icons.
namespace SelectIconUtil {

enum class LabelIcon { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };
enum class Icon {
    CircleGray,
    CircleBlue,
    CircleTeal,
    CircleGreen,
    CircleYellow,
    CircleOrange,
    CircleRed,
    CirclePurple,
    DiamondGray,
    DiamondBlue,
    DiamondTeal,
    DiamondGreen,
    DiamondYellow,
    DiamondOrange,
    DiamondRed,
    DiamondPurple,
};

void SetIcon(Node& node, LabelIcon icon);
void SetIcon(Node& node, Icon icon);
void SetIcon(Node& node, std::string_view contentName);
void SetIconForObject(Node& node, const TexturePtr& icon);
void RemoveIcon(Node& node);

}  // namespace SelectIconUtil

// The limits of a setting.

struct MinVectorAttribute {
    float minX, minY, minZ, minW;
};
struct MinVectorIntAttribute {
    int minX, minY, minZ, minW;
};
struct RangeVectorAttribute {
    float minX, maxX, minY, maxY, minZ, maxZ, minW, maxW;
};
struct RangeVectorIntAttribute {
    int minX, maxX, minY, maxY, minZ, maxZ;
};
struct ReadOnlyAttribute {
    bool RuntimeOnly;
};

}  // namespace Quillfen::Util
