#pragma once

class QImage;

namespace orvessa::objects {

// Colour operations on QImage::Format_ARGB32 pictures. Each works on red, green and blue
// alike (c, 0..255, results clamped to 0..255, integer division), keeps every pixel's alpha,
// and leaves the picture unchanged at value 0.

// Lightness L, -100..100: c + (255 - c) * L / 100 towards white, c * (100 + L) / 100 towards
// black.
void AdjustLightness(QImage& image, int lightness);
// Contrast C, -100..100: 128 + (c - 128) * (100 + C) / 100; -100 is flat grey, 100 doubles.
void AdjustContrast(QImage& image, int contrast);
// Saturation S, -100..100: g + (c - g) * (100 + S) / 100 with g the pixel's grey value;
// -100 is grey.
void AdjustSaturation(QImage& image, int saturation);
// Every channel becomes the grey value (11 red + 16 green + 5 blue) / 32.
void ConvertToGrayScale(QImage& image);
// 255 - c.
void InvertColors(QImage& image);
// Pixels whose colour is exactly the key (red + 256 * green + 65536 * blue) become fully
// transparent.
void MakeColorTransparent(QImage& image, int key_color);

}  // namespace orvessa::objects
