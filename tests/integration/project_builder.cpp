/*
 * Builds the JSON project descriptions that the pack tool reads. Each builder parses a fixed
 * literal of defaults, then overwrites only the name and the fields its parameters cover. Callers
 * put pages into ProjectJson and append objects to a page's objects array. All media paths point
 * into one Windows folder, so files packed beside the description resolve to them. Json is
 * nlohmann's ordered JSON, so keys keep the order they are written in.
 */
#include "integration/project_builder.h"

namespace orvessa::integration {

// client_width and client_height set the page's inner size. The page colour goes inside window,
// not at the top level.
Json PageJson(const std::string& name, int client_width, int client_height,
              const std::string& page_color) {
  // objects starts empty; callers append their objects to page["objects"].
  Json page = Json::parse(R"({
    "opacity": 255, "background_lightness": 0, "background_gaussian_blur": 0,
    "background_contrast": 0, "background_saturation": 0, "background_sharpening": 0,
    "background_sponge": 0, "cursor": 0,
    "window": {
      "right_to_left": false, "position": 0, "system_menu": true, "minimize_box": true,
      "maximize_box": false, "help_box": false, "sizeable": false, "stay_on_top": false,
      "border_line": false, "no_snap": false, "frame": 0, "horizontal_scroll_bar": false,
      "vertical_scroll_bar": false, "opacity_on": false, "smooth_stretch": false,
      "gray_scale": false, "flip_horizontal": false, "emboss": false, "invert": false,
      "flip_vertical": false, "background_transparent": false, "background_style": 0,
      "background_transparent_color": "000000", "color_keying": false, "key_color": "000000",
      "double_buffered": true, "starts_hidden": false, "transition": 0, "transition_duration": 0
    },
    "transition_options": {"direction": 0, "first_option": false, "second_option": false},
    "transition_style": 0, "transition_sub_style": 0, "transition_block_width": 0,
    "transition_block_height": 0, "transition_mask": "",
    "objects": []
  })");
  page["name"] = name;
  // The name is also used as the caption.
  page["caption"] = name;
  page["client_width"] = client_width;
  page["client_height"] = client_height;
  page["window"]["page_color"] = page_color;
  return page;
}

// pages replaces the pages key; an empty vector yields an empty pages array.
Json ProjectJson(std::vector<Json> pages) {
  // extract_all starts false, and PackWithEmbeddedFiles turns it on for projects that embed files.
  // appended_payload is the text "0", not a number.
  Json project = Json::parse(R"({
    "application": {
      "title": "Integration", "hint_pause": 500, "display_mode_switches": [0, 0],
      "display_mode": "",
      "options": {
        "cursor_shadow_off": false, "screen_saver_off": false, "swap_mouse_buttons": false,
        "menu_fade_off": false, "extract_all": false, "hints_follow_mouse": false,
        "hint_color": "FFFFE1", "hint_text_color": "000000", "run_without_flash": true,
        "hint_hide_pause": 2500
      }
    },
    "appended_payload": "0"
  })");
  project["pages"] = std::move(pages);
  return project;
}

// shape_code and both colours go into switches, and the geometry goes into properties next to an
// empty points list.
Json ShapeJson(const std::string& name, int shape_code, int left, int top, int width, int height,
               const std::string& fill_color, const std::string& line_color) {
  Json shape = Json::parse(R"({
    "kind": "shape",
    "switches": {
      "visible": true, "enabled": true, "brush_style": 1, "pen_style": 1, "Reverse": false,
      "pen_inverts": false
    },
    "properties": {"hint": "", "points": [], "RealCursor": 0}
  })");
  shape["name"] = name;
  shape["switches"]["fill_color"] = fill_color;
  shape["switches"]["line_color"] = line_color;
  shape["switches"]["shape"] = shape_code;
  // properties is a reference, so these assignments change shape itself.
  auto& properties = shape["properties"];
  properties["left"] = left;
  properties["top"] = top;
  properties["width"] = width;
  properties["height"] = height;
  return shape;
}

// items becomes properties.items, a JSON array of the strings in the given order; every other
// list-box field keeps the literal's value.
Json ListBoxJson(const std::string& name, int left, int top, int width, int height,
                 std::vector<std::string> items) {
  Json list = Json::parse(R"({
    "kind": "list_box",
    "switches": {
      "visible": true, "tab_stop": false, "sorted": false, "enabled": true,
      "multi_select": false, "three_d": false, "right_to_left": false, "bold": false,
      "italic": false, "underline": false, "strike_out": false, "color": "FFFFFF",
      "font_color": "000000", "SelColor": "000080", "SelFColor": "FFFFFF", "bevel_inner": 3,
      "bevel_outer": 3, "bevel_kind": 3, "frame": 1
    },
    "properties": {
      "hint": "", "font_name": "Tahoma", "font_charset": 178, "font_size": 10, "tab_order": 0,
      "RealCursor": 0, "columns": 0
    }
  })");
  list["name"] = name;
  // A reference into list, so the fields below are written into the returned object.
  auto& properties = list["properties"];
  properties["left"] = left;
  properties["top"] = top;
  properties["width"] = width;
  properties["height"] = height;
  properties["items"] = std::move(items);
  return list;
}

// Joins with one backslash: MediaPath("gradient.dll") gives D:\project\gradient.dll, the form the
// plug-in tests expect in loader messages.
std::string MediaPath(const std::string& file_name) {
  return "D:\\project\\" + file_name;
}

// A sound has no geometry; its file goes under FileName, where a video's goes under Path.
Json SoundJson(const std::string& name, const std::string& file_name) {
  Json sound = Json::parse(R"({
    "kind": "sound",
    "switches": {"Loop": false, "PlayWithPageStart": false, "volume": 9999},
    "properties": {"DelayBetweenLoops": 0, "NumberOfLoops": 0, "evntStart": [], "evntFinish": []}
  })");
  sound["name"] = name;
  sound["properties"]["FileName"] = MediaPath(file_name);
  return sound;
}

// Geometry and Path go into properties, while the playback defaults stay in switches.
Json VideoJson(const std::string& name, const std::string& file_name, int left, int top, int width,
               int height) {
  Json video = Json::parse(R"({
    "kind": "video",
    "switches": {"visible": true, "Loop": false, "PlayWithPageStart": false, "Volume": 9999},
    "properties": {"DelayBetweenLoops": 0, "Speed": 100, "evntStart": [], "evntFinish": []}
  })");
  video["name"] = name;
  auto& properties = video["properties"];
  properties["Path"] = MediaPath(file_name);
  properties["left"] = left;
  properties["top"] = top;
  properties["width"] = width;
  properties["height"] = height;
  return video;
}

// interval_ms goes to properties.interval and the script lines, in order, to evntTimer;
// NumberOfLoops keeps the literal's 0.
Json TimerJson(const std::string& name, int interval_ms, std::vector<std::string> script) {
  Json timer = Json::parse(R"({"kind": "timer", "switches": {"enabled": true},
                               "properties": {"NumberOfLoops": 0}})");
  timer["name"] = name;
  timer["properties"]["interval"] = interval_ms;
  timer["properties"]["evntTimer"] = std::move(script);
  return timer;
}

}  // namespace orvessa::integration
