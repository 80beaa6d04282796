/*
 * Formats a colour as hexadecimal text and changes single channels of a graphic through one shared
 * helper.
 */
#include "foundation/math/ColorExtensions.h"

#include "engine/ui/Graphic.h"

namespace Quillfen::Util::ColorExtensions {

namespace {

void SetChannel(Graphic* image, float Color::*channel, float value) {
    if (image != nullptr) {
        // The graphic takes a whole colour, so the other three channels are read and written back
        // unchanged.
        Color color = image->GetColor();
        color.*channel = value;
        image->SetColor(color);
    }
}

}  // namespace

std::string ToHexRGB(Color color) {
    const std::uint32_t bytes = color.Pack();
    // Red is the lowest byte: packed low bytes 0x0080FF give "FF8000". Alpha is dropped.
    return fmt::format("{:02X}{:02X}{:02X}", bytes & 0xFF, bytes >> 8 & 0xFF, bytes >> 16 & 0xFF);
}

void SetRed(Graphic* image, float red) {
    SetChannel(image, &Color::r, red);
}

void SetGreen(Graphic* image, float green) {
    SetChannel(image, &Color::g, green);
}

void SetBlue(Graphic* image, float blue) {
    SetChannel(image, &Color::b, blue);
}

void SetAlpha(Graphic* image, float alpha) {
    SetChannel(image, &Color::a, alpha);
}

}  // namespace Quillfen::Util::ColorExtensions
