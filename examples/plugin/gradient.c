/* An example plug-in: fills its pane with a vertical gradient from black to a colour chosen by
 * the number the presentation sends, and reports what it was asked to do.
 *
 * Script side, for a plug-in pane "g" whose Path is "[src]gradient.dll":
 *   10("g","").65(2)         the colour: 0 red, 1 green, 2 blue, 3 white, then round again
 *   10("g","").67(#colour)   #colour holds the number last sent
 *   10("g","").65("Hello")   a label, given back with the next line
 *   10("g","").67($last)     $last describes the last Draw call: "label|WIDTHxHEIGHT pixels",
 *                            or "... no pixels" when it came from a resize
 */
#include <orvessa/plugin.h>
#include <stdio.h>

#define EXPORT __attribute__((visibility("default")))

static int colour_number;
static char label[256];
static char last_draw[320];

static uint32_t Colour(int number, int level) {
  switch (((number % 4) + 4) % 4) {
    case 0:
      return 0xFF000000u | (uint32_t)level << 16;
    case 1:
      return 0xFF000000u | (uint32_t)level << 8;
    case 2:
      return 0xFF000000u | (uint32_t)level;
    default:
      return 0xFF000000u | (uint32_t)level * 0x010101u;
  }
}

EXPORT void Draw(OrvessaDeviceContext* context, int x, int y, int width, int height) {
  snprintf(last_draw, sizeof last_draw, "%s|%dx%d %s", label, width, height,
           context ? "pixels" : "no pixels");
  if (context == NULL) return;
  for (int row = 0; row < context->height; ++row) {
    const int level = context->height > 1 ? row * 255 / (context->height - 1) : 255;
    uint32_t* pixel = (uint32_t*)((char*)context->pixels + (size_t)row * context->stride);
    for (int column = 0; column < context->width; ++column)
      pixel[column] = Colour(colour_number, level);
  }
  (void)x;
  (void)y;
}

EXPORT void SetData(int value) {
  colour_number = value;
}

EXPORT int GetData(void) {
  return colour_number;
}

EXPORT void SetFile(const char* text) {
  snprintf(label, sizeof label, "%s", text);
}

EXPORT const char* GetFile(void) {
  return last_draw;
}
