/* The interface between the Orvessa player and a plug-in library.
 *
 * A plug-in pane of a presentation names a library, written as "name.dll" by the authoring
 * tool. The player looks for "name.so", then "libname.so", in the same folder (letter case
 * does not matter), then for the file exactly as named, and loads the first it finds with
 * dlopen(RTLD_NOW | RTLD_LOCAL) in a helper process of its own, which ends with the player. A
 * library that cannot be found or loaded is skipped: its pane stays empty and every command on
 * it does nothing.
 *
 * Each library file is loaded once, in one helper, however many panes name it; it stays loaded
 * until the player ends. Every export below is optional and is looked up by exactly this name
 * (declare them extern "C" in C++). The calls come one at a time from the helper's main thread,
 * and the player waits for each.
 *
 * Loading, about 1 ms after the pane's page is built:
 *   1. SetParentWindow(window)  the pane's native window id (an X11 window under xcb), or 0
 *                               where the pane has none (offscreen).
 *   2. Draw(context, 0, 0, width, height)
 *                               the pane's pixels, to paint the whole pane.
 *   3. SetPath(folder)          the folder that holds the presentation file, a host path in
 *                               UTF-8 without a closing "/".
 *   4. Show()                   the library shows its content.
 * A failure in any of these steps just ends the loading; the pane keeps no library then, and
 * the presentation plays on.
 *
 * Later, from the presentation's scripts:
 *   - resizing the pane calls Draw(NULL, 0, 0, new_width, new_height): re-lay out for that size;
 *   - SetData(number) or SetFile(text) hands over a number or a text;
 *   - any other export name is called as an action with no arguments;
 *   - GetData() and GetFile() give a number or a text back to the script.
 * After SetData, SetFile or an action, the player calls Draw again with the pane's pixels, so
 * that the pane shows the library's new state.
 *
 * Texts (SetFile, GetFile) are the presentation's own bytes, Windows-1256, zero-terminated. A
 * text handed to the library is valid only during the call; the text GetFile returns must stay
 * valid until the library is called again (the player copies it at once).
 *
 * A call fails when a C++ exception escapes it; the library stays loaded then. A call that
 * faults, aborts, exits the process or does not return within the player's time limit (3 s
 * unless ORVESSA_PLUGIN_TIMEOUT_MS says otherwise) ends the helper: the library is gone, its
 * panes are empty and every later command on them does nothing. The script that made the call
 * sees the failure as the command's own (see the user guide); the player itself goes on.
 */
#ifndef ORVESSA_PLUGIN_H
#define ORVESSA_PLUGIN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The pane's pixels, valid only during the Draw call that receives it. Each pixel is a 32-bit
 * 0xAARRGGBB value in the machine's byte order (not premultiplied); rows are `stride` bytes
 * apart, top row first. On entry it holds what the pane showed before (transparent at first);
 * what the library leaves in it is shown in the pane, transparent pixels showing the page. */
typedef struct OrvessaDeviceContext {
  uint32_t* pixels;
  int width;
  int height;
  int stride;
} OrvessaDeviceContext;

/* The exports' types, for the library author's own declarations. */
typedef void (*OrvessaSetParentWindow)(uintptr_t window);
typedef void (*OrvessaDraw)(OrvessaDeviceContext* context, int x, int y, int width, int height);
typedef void (*OrvessaSetPath)(const char* folder);
typedef void (*OrvessaShow)(void);
typedef void (*OrvessaSetData)(int value);
typedef void (*OrvessaSetFile)(const char* text);
typedef int (*OrvessaGetData)(void);
typedef const char* (*OrvessaGetFile)(void);
typedef void (*OrvessaAction)(void);

#ifdef __cplusplus
}
#endif

#endif /* ORVESSA_PLUGIN_H */
