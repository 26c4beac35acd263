#pragma once

class QImage;

namespace orvessa::objects {

// Filters that read a pixel's neighbours, on QImage::Format_ARGB32 pictures. Red, green and
// blue are filtered alike, alpha stays with its pixel, neighbours beyond the edge repeat the
// edge pixel, and 0 (or less) leaves the picture unchanged.

// Gaussian blur of radius R pixels (at most 100), standard deviation R / 2.
void GaussianBlur(QImage& image, int radius);
// Sharpening S, 0..100: c + (c - m) * S / 50, m the mean of the 3 x 3 neighbourhood.
void Sharpen(QImage& image, int amount);
// Sponge S, 0..100: each pixel takes the colour of a neighbour up to (S + 19) / 20 pixels
// away, picked by a hash of its position, so the result is the same on every run.
void Sponge(QImage& image, int amount);
// 128 + c(x + 1, y + 1) - c(x - 1, y - 1).
void Emboss(QImage& image);

}  // namespace orvessa::objects
