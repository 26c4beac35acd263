/* A plug-in whose Draw paints its pane green. Built with BREAKS_AS, its second Draw with pixels
 * breaks its process: 1 with a fault, 2 abort(), 3 exit(), 4 a loop that never returns. GetData
 * counts the Draw calls with pixels; SetData takes a number and does nothing with it. */
#include <orvessa/plugin.h>
#include <signal.h>
#include <stdlib.h>

#define EXPORT __attribute__((visibility("default")))

static int draws;

static void Break(void) {
#if BREAKS_AS == 1
  raise(SIGSEGV);
#elif BREAKS_AS == 2
  abort();
#elif BREAKS_AS == 3
  exit(0);
#elif BREAKS_AS == 4
  for (volatile int spin = 0;; spin = spin + 1) {
  }
#endif
}

EXPORT void Draw(OrvessaDeviceContext* context, int x, int y, int width, int height) {
  if (context == NULL) return;
  if (++draws == 2) Break();
  for (int row = 0; row < context->height; ++row) {
    uint32_t* pixel = (uint32_t*)((char*)context->pixels + (size_t)row * context->stride);
    for (int column = 0; column < context->width; ++column) pixel[column] = 0xFF00FF00u;
  }
  (void)x;
  (void)y;
  (void)width;
  (void)height;
}

EXPORT void SetData(int number) {
  (void)number;
}

EXPORT int GetData(void) {
  return draws;
}
