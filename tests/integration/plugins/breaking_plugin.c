/* A plug-in whose Draw paints its pane green until SetData picks how the next Draw breaks its
 * process: 1 a fault, 2 abort(), 3 exit(), 4 a loop that never returns. GetData gives the
 * number back. */
#include <orvessa/plugin.h>
#include <signal.h>
#include <stdlib.h>

#define EXPORT __attribute__((visibility("default")))

static int breaking;

EXPORT void Draw(OrvessaDeviceContext* context, int x, int y, int width, int height) {
  switch (breaking) {
    case 1:
      raise(SIGSEGV);
      break;
    case 2:
      abort();
    case 3:
      exit(0);
    case 4:
      for (volatile int spin = 0;; spin = spin + 1) {
      }
  }
  if (context == NULL) return;
  for (int row = 0; row < context->height; ++row) {
    uint32_t* pixel = (uint32_t*)((char*)context->pixels + (size_t)row * context->stride);
    for (int column = 0; column < context->width; ++column) pixel[column] = 0xFF00FF00u;
  }
  (void)x;
  (void)y;
  (void)width;
  (void)height;
}

EXPORT void SetData(int how) {
  breaking = how;
}

EXPORT int GetData(void) {
  return breaking;
}
