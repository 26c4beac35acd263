#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "text/colors.h"

// The loaded presentation as plain data: what the record dispatcher builds from a container,
// what the encoder writes back and what the JSON dump shows. Nothing here has side effects; the
// player replays them from this model in record order.
//
// Conventions of every struct below:
// - texts are Windows-1256 bytes, paths as written (path macros are expanded by the player);
// - scripts hold the stored text with every byte 01 turned into a carriage return;
// - hints hold the stored text; the player shows `ShownHint` of it;
// - members named after the legacy published properties keep those names (`ColorHover`,
//   `evntMDown`, ...), the others say what they are.
namespace orvessa::container {

using Color = text::Color;

// ---------------------------------------------------------------------------------------------
// Markers

struct EmbeddedFileMarker {  // "EMBD"
  std::string file_name;
  bool operator==(const EmbeddedFileMarker&) const = default;
};

struct FontMarker {  // "FONT"
  std::string path;
  bool operator==(const FontMarker&) const = default;
};

struct CursorMarker {  // "CURS"
  std::string path;
  bool operator==(const CursorMarker&) const = default;
};

// "DBAS": a database declaration.
struct TOVDatabase {
  std::string name;
  std::string connection;
  bool operator==(const TOVDatabase&) const = default;
};

// "THRD": one thread slot per digit.
struct ThreadMarker {
  std::vector<int> digits;
  bool operator==(const ThreadMarker&) const = default;
};

// "FUNC": a user function.
struct TFunc {
  std::string name;
  std::string shortcut;  // three modifier digits and a key name
  int thread = 0;
  std::string body;  // script
  bool operator==(const TFunc&) const = default;
};

using Marker =
    std::variant<EmbeddedFileMarker, FontMarker, CursorMarker, TOVDatabase, ThreadMarker, TFunc>;

// ---------------------------------------------------------------------------------------------
// Application (header fields 0 to 10)

// Header field 2.
struct ApplicationOptions {
  std::uint8_t unused_byte = 0;  // position 1
  bool cursor_shadow_off = false;
  bool screen_saver_off = false;
  bool swap_mouse_buttons = false;
  bool menu_fade_off = false;
  bool extract_all = false;
  bool hints_follow_mouse = false;
  Color hint_color = 0;
  Color hint_text_color = 0;
  bool run_without_flash = false;
  int hint_hide_pause = 0;  // ms a hint stays visible
  bool operator==(const ApplicationOptions&) const = default;
};

struct Application {
  std::string magic_suffix;  // field 0 after "KVC": the kept fourth byte and anything after it
  std::string title;
  ApplicationOptions options;
  int hint_pause = 0;  // ms before a hint shows
  // Header field 4 as stored; its two flags are read by `SelectsDisplayMode` and
  // `QuitsWithoutDisplayMode`, because a short field is not an error there.
  std::string display_mode_switches;
  std::string display_mode;
  std::string ErrorScript;
  std::string HintScript;
  std::string MinimizeScript;
  std::string RestoreScript;
  std::string LanReservedScript;
  std::string LanMessageScript;
  std::string LanFileScript;
  bool operator==(const Application&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Pages

// Page field 24.
struct WindowOptions {
  bool right_to_left = false;
  int position = 0;  // digit: 0 centred on the screen, other at its top-left corner
  bool system_menu = false;
  bool minimize_box = false;
  bool maximize_box = false;
  bool help_box = false;
  bool sizeable = false;
  bool stay_on_top = false;
  bool border_line = false;
  bool no_snap = false;
  int frame = 0;  // digit: 0 single, 1 tool window, 2 none and draggable, 3 none
  bool horizontal_scroll_bar = false;
  bool vertical_scroll_bar = false;
  bool opacity_on = false;
  bool smooth_stretch = false;
  bool gray_scale = false;
  bool flip_horizontal = false;
  bool emboss = false;
  bool invert = false;
  bool flip_vertical = false;
  bool background_transparent = false;
  int background_style = 0;  // digit: normal, centred, tiled, stretched, proportional, both
  Color background_transparent_color = 0;
  bool color_keying = false;
  Color key_color = 0;
  bool double_buffered = false;
  Color page_color = 0;
  bool starts_hidden = false;
  std::uint8_t transition = 0;  // 0 none, 1..13 the transitions, 14 random
  int transition_duration = 0;  // ms; not read when `transition` is 0
  bool operator==(const WindowOptions&) const = default;
};

// Page field 25.
struct TransitionOptions {
  std::uint8_t unused_byte = 0;  // position 1
  int direction = 0;             // digit: 0 up, 1 down, 2 left, 3 right
  bool first_option = false;     // puzzle (block), 3-D (roll), elastic source (slide)
  bool second_option = false;    // dual (block), unroll (roll), elastic destination (slide)
  std::string unused_rest;       // positions 5 on
  bool operator==(const TransitionOptions&) const = default;
};

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Objects. Switch members come first, in header order; property members follow in field order.
// Left and top are the object's own values (the container stores them + 1).

struct TextObject {
  bool visible = false, word_wrap = false;
  bool bold = false, italic = false, underline = false, strike_out = false;
  Color ColorNormal = 0;  // also the font colour
  bool right_to_left = false, transparent = false;
  int vertical_layout = 0;  // digit: 1 top, 2 centre, 3 bottom, other top
  bool auto_size = false;
  int alignment = 0;  // digit: 1 left, 2 centre, 3 right, other left
  bool ColorEvents = false;
  Color color = 0;
  Color ColorHover = 0, ColorClick = 0;

  int left = 0;
  bool enabled = false;  // the last character of field 36
  int top = 0, width = 0, height = 0;
  std::string hint, caption, font_name;
  int font_charset = 0, font_size = 0, RealCursor = 0;
  std::string evntMDown, evntMUp, evntMEnter, evntMLeave;
  bool operator==(const TextObject&) const = default;
};

struct EditObject {
  bool visible = false, tab_stop = false, read_only = false, select_all_on_entry = false;
  bool right_to_left = false, enabled = false, ColorEvents = false, auto_size = false;
  bool three_d = false;
  bool bold = false, italic = false, underline = false, strike_out = false;
  std::uint8_t password_char = 0;        // 0 none
  int char_case = 0;                     // digit: 0 as typed, 1 upper, 2 lower
  int bevel_inner = 0, bevel_outer = 0;  // digits: 0 raised, 1 lowered, 2 space, 3 none
  int bevel_kind = 0;                    // digit: 0 flat, 1 soft, 2 tile, 3 none
  int frame = 0;                         // digit: 0 single, 1 none
  Color ColorNormalF = 0;                // also the font colour
  Color ColorNormal = 0;                 // also the colour
  Color ColorHover = 0, ColorHoverF = 0, ColorEnter = 0, ColorEnterF = 0;

  int left = 0, top = 0, width = 0, height = 0;
  std::string hint, text, font_name;
  int font_charset = 0, font_size = 0, max_length = 0, tab_order = 0, RealCursor = 0;
  std::string evntCH, evntMdown, evntMup, evntMenter, evntMleave;
  bool operator==(const EditObject&) const = default;
};

struct ButtonObject {
  bool visible = false, tab_stop = false, default_button = false, enabled = false;
  bool focus_rectangle = false, right_to_left = false;
  bool bold = false, italic = false, underline = false, strike_out = false;
  Color font_color = 0;

  int left = 0, top = 0, width = 0, height = 0;
  std::string hint, caption, font_name;
  int font_charset = 0, font_size = 0, tab_order = 0, RealCursor = 0;
  std::string evntMdown, evntMup, evntMenter, evntMleave;
  bool operator==(const ButtonObject&) const = default;
};

struct ImageObject {
  bool visible = false, transparent = false, enabled = false, proportional = false;
  bool stretch = false, center = false, auto_size = false, loop_animation = false;
  Color transparent_color = 0;

  std::string picture;     // the file name whose extension gives the picture format
  int picture_number = 0;  // k of the resource "IDATA" + k, counted over the whole project
  int left = 0, top = 0;
  std::optional<int> width;  // none when field 39 held no number (its errors are ignored)
  int height = 0;
  std::string hint;
  int RealCursor = 0;
  std::string evntMDown, evntMUp, evntMEnter, evntMLeave;
  bool operator==(const ImageObject&) const = default;
};

struct ShapeObject {
  bool visible = false, enabled = false;
  std::uint8_t brush_style = 0;  // 0 clear, 1 solid, 2 horizontal ... 7 backward diagonal
  std::uint8_t pen_style = 0;    // 0 none, 1 solid, 2 dot, 3 dash, 4 dash-dot, 5 dash-dot-dot
  bool Reverse = false;          // rounded corners (rectangle) or reversed direction (line)
  bool pen_inverts = false;
  Color fill_color = 0, line_color = 0;
  std::uint8_t shape = 0;  // 1 rectangle ... 8 polygon hot spot; also the object's tag

  int left = 0, top = 0, width = 0, height = 0;
  std::string hint;
  std::vector<Point> points;  // relative to the shape
  int RealCursor = 0;
  std::string evntMDown, evntMUp, evntMEnter, evntMLeave;
  bool operator==(const ShapeObject&) const = default;
};

struct SoundObject {
  bool Loop = false, PlayWithPageStart = false;
  int volume = 0;  // four digits

  std::string unused_36, unused_37;
  int DelayBetweenLoops = 0, NumberOfLoops = 0;
  std::string FileName;
  std::string evntStart, evntFinish;
  bool operator==(const SoundObject&) const = default;
};

struct VideoObject {
  bool visible = false, Loop = false, PlayWithPageStart = false;
  int Volume = 0;  // four digits

  int left = 0, top = 0, width = 0, height = 0;
  int DelayBetweenLoops = 0, Speed = 0;
  std::string Path;
  std::string unused_43;  // the still image is set up here; the content is not read
  std::string evntStart, evntFinish;
  bool operator==(const VideoObject&) const = default;
};

struct FlashObject {
  bool visible = false, playing = false, loop = false, menu = false;
  std::uint8_t quality = 0, scale_mode = 0;
  Color background_color = 0;

  int left = 0, top = 0, width = 0, height = 0;
  std::string movie;
  int RealCursor = 0, frame_number = 0;
  std::string hint;
  std::string evntFS, evntFC;
  bool operator==(const FlashObject&) const = default;
};

struct BrowserObject {
  bool visible = false, tab_stop = false, accepts_dropped_files = false, context_menu = false;
  bool offline = false, text_selection = false, border_3d = false, scroll_bars = false;

  int left = 0, top = 0, width = 0, height = 0, tab_order = 0, RealCursor = 0;
  std::string DefPath;
  std::string hint;
  std::string evntBN, evntAN, evntNW, evntPC, evntSC, evntTC, evntAC;
  bool operator==(const BrowserObject&) const = default;
};

struct TimerObject {
  bool enabled = false;

  int interval = 0;
  int NumberOfLoops = 0;
  std::string evntTimer;
  bool operator==(const TimerObject&) const = default;
};

struct PluginObject {
  bool visible = false;

  int left = 0, top = 0, width = 0, height = 0;
  std::string Path;
  bool operator==(const PluginObject&) const = default;
};

struct ListBoxObject {
  bool visible = false, tab_stop = false, sorted = false, enabled = false;
  bool multi_select = false, three_d = false, right_to_left = false;
  bool bold = false, italic = false, underline = false, strike_out = false;
  Color color = 0, font_color = 0, SelColor = 0, SelFColor = 0;
  int bevel_inner = 0, bevel_outer = 0, bevel_kind = 0, frame = 0;  // digits as for edit boxes

  int left = 0, top = 0, width = 0, height = 0;
  std::string hint;  // shown as stored, without escape processing
  std::vector<std::string> items;
  std::string font_name;
  int font_charset = 0, font_size = 0, tab_order = 0, RealCursor = 0, columns = 0;
  std::string evntMdown, evntMup, evntMenter, evntMleave, evntdbl;
  bool operator==(const ListBoxObject&) const = default;
};

// A header whose kind code is none of the twelve: it creates nothing, but is kept whole
// (unscrambled, kind code included) so that writing the project back loses nothing.
struct UnknownObject {
  std::string header;
  bool operator==(const UnknownObject&) const = default;
};

// The order of the alternatives is the order of ObjectKind.
using ObjectData = std::variant<TextObject, EditObject, ButtonObject, ImageObject, ShapeObject,
                                SoundObject, VideoObject, FlashObject, BrowserObject, TimerObject,
                                PluginObject, ListBoxObject, UnknownObject>;

enum class ObjectKind {
  kText,
  kEdit,
  kButton,
  kImage,
  kShape,
  kSound,
  kVideo,
  kFlash,
  kBrowser,
  kTimer,
  kPlugin,
  kListBox,
  kUnknown,
};

struct Object {
  std::string name;  // without the "OBJ" prefix; empty for an unknown kind
  ObjectData data;
  // Fields after the object that no kind claims and that are neither a marker nor a header,
  // unscrambled, in order; the legacy loader skipped them.
  std::vector<std::string> ignored_fields;
  bool operator==(const Object&) const = default;
};

inline ObjectKind KindOf(const Object& object) {
  return static_cast<ObjectKind>(object.data.index());
}

struct Page {
  std::string name;  // from the "FORM" marker
  std::string caption;
  int client_width = 0;   // -1: the screen's width
  int client_height = 0;  // -1: the screen's height
  int opacity = 0;
  int background_lightness = 0;
  int background_gaussian_blur = 0;
  int background_contrast = 0;
  int background_saturation = 0;
  int background_sharpening = 0;
  int background_sponge = 0;
  int cursor = 0;
  std::string unused_23;  // the background comes from resource "BDATAG" + page number
  WindowOptions window;
  TransitionOptions transition_options;
  int transition_style = 0;
  int transition_sub_style = 0;
  int transition_block_width = 0;  // also the roll's size and the wipe's band width
  int transition_block_height = 0;
  std::string transition_mask;  // picture file, used without path macros
  std::string ShowScript;
  std::string CloseScript;
  std::string ResizeScript;
  std::string WheelScript;
  std::vector<Object> objects;
  // Markers that came while this page was the current one (an "EMBD" where an object header
  // could stand, and whatever markers followed it).
  std::vector<Marker> markers;
  bool operator==(const Page&) const = default;
};

// Which file holds the raw-data resource `name` ("IDATA3", "DATAE1", "BDATAG2", ...), relative
// to the project's JSON file. Filled and used by the front ends.
struct ResourceRef {
  std::string name;
  std::string file;
  bool operator==(const ResourceRef&) const = default;
};

struct Project {
  Application application;
  std::vector<Marker> markers;  // before the first page, in order
  std::vector<Page> pages;
  std::vector<ResourceRef> resources;
  // The appended block's payload (byte 0 the splash switch, then the free text), when there is
  // one.
  std::optional<std::string> appended_payload;
  bool operator==(const Project&) const = default;
};

}  // namespace orvessa::container
