#pragma once

#include "container/project.h"

// The layout of the header, page and option fields, written once and walked by every codec: the
// container reader and writer and the JSON dump and load. A layout calls the visitor once per
// field (or per byte position inside an option field), in stored order, with the name the JSON
// form uses. Visitors provide the methods the layouts call; see record_codecs.h.
namespace orvessa::container {

// How a byte range is stored relative to the scrambled text around it.
enum class ByteEncoding { kScrambled, kRaw, kDouble };

template <class Group>
struct PositionLayout;

// Header field 2: positions 1 to 14 raw, then a scrambled number.
template <>
struct PositionLayout<ApplicationOptions> {
  template <class G, class V>
  static void Visit(G& g, V& v) {
    constexpr auto kRaw = ByteEncoding::kRaw;
    v.UnusedByte("unused_byte", g.unused_byte, kRaw);
    v.Flag("cursor_shadow_off", g.cursor_shadow_off, kRaw);
    v.Flag("screen_saver_off", g.screen_saver_off, kRaw);
    v.Flag("swap_mouse_buttons", g.swap_mouse_buttons, kRaw);
    v.Flag("menu_fade_off", g.menu_fade_off, kRaw);
    v.Flag("extract_all", g.extract_all, kRaw);
    v.Flag("hints_follow_mouse", g.hints_follow_mouse, kRaw);
    v.Color("hint_color", g.hint_color, kRaw);
    v.Color("hint_text_color", g.hint_text_color, kRaw);
    v.Flag("run_without_flash", g.run_without_flash, kRaw);
    v.RestNumber("hint_hide_pause", g.hint_hide_pause);
  }
};

// Page field 24.
template <>
struct PositionLayout<WindowOptions> {
  template <class G, class V>
  static void Visit(G& g, V& v) {
    v.Flag("right_to_left", g.right_to_left);
    v.Digit("position", g.position);
    v.Flag("system_menu", g.system_menu);
    v.Flag("minimize_box", g.minimize_box);
    v.Flag("maximize_box", g.maximize_box);
    v.Flag("help_box", g.help_box);
    v.Flag("sizeable", g.sizeable);
    v.Flag("stay_on_top", g.stay_on_top);
    v.Flag("border_line", g.border_line);
    v.Flag("no_snap", g.no_snap);
    v.Digit("frame", g.frame);
    v.Flag("horizontal_scroll_bar", g.horizontal_scroll_bar);
    v.Flag("vertical_scroll_bar", g.vertical_scroll_bar);
    v.Flag("opacity_on", g.opacity_on);
    v.Flag("smooth_stretch", g.smooth_stretch);
    v.Flag("gray_scale", g.gray_scale);
    v.Flag("flip_horizontal", g.flip_horizontal);
    v.Flag("emboss", g.emboss);
    v.Flag("invert", g.invert);
    v.Flag("flip_vertical", g.flip_vertical);
    v.Flag("background_transparent", g.background_transparent);
    v.Digit("background_style", g.background_style);
    v.Color("background_transparent_color", g.background_transparent_color, ByteEncoding::kRaw);
    v.Flag("color_keying", g.color_keying);
    v.Color("key_color", g.key_color, ByteEncoding::kDouble);
    v.Flag("double_buffered", g.double_buffered);
    v.Color("page_color", g.page_color, ByteEncoding::kDouble);
    v.Flag("starts_hidden", g.starts_hidden);
    v.Byte("transition", g.transition);
    v.TransitionDuration("transition_duration", g.transition_duration, g.transition);
  }
};

// Page field 25.
template <>
struct PositionLayout<TransitionOptions> {
  template <class G, class V>
  static void Visit(G& g, V& v) {
    v.UnusedByte("unused_byte", g.unused_byte, ByteEncoding::kScrambled);
    v.Digit("direction", g.direction);
    v.Flag("first_option", g.first_option);
    v.Flag("second_option", g.second_option);
    v.UnusedRest("unused_rest", g.unused_rest);
  }
};

// Header fields 1 to 10.
template <class A, class V>
void VisitApplicationFields(A& a, V& v) {
  v.Text("title", a.title);
  v.Positions("options", a.options);
  v.Int("hint_pause", a.hint_pause);
  v.RawBytes("display_mode_switches", a.display_mode_switches);
  v.Text("display_mode", a.display_mode);
  v.Script("ErrorScript", a.ErrorScript);
  v.Script("HintScript", a.HintScript);
  v.Script("MinimizeScript", a.MinimizeScript);
  v.Script("RestoreScript", a.RestoreScript);
  v.LanScripts(a.LanReservedScript, a.LanMessageScript, a.LanFileScript);
}

inline constexpr int kFirstPageField = 12;

// Page fields 12 to 34.
template <class P, class V>
void VisitPageFields(P& p, V& v) {
  v.Text("caption", p.caption);
  v.Int("client_width", p.client_width);
  v.Int("client_height", p.client_height);
  v.Int("opacity", p.opacity);
  v.Int("background_lightness", p.background_lightness);
  v.Int("background_gaussian_blur", p.background_gaussian_blur);
  v.Int("background_contrast", p.background_contrast);
  v.Int("background_saturation", p.background_saturation);
  v.Int("background_sharpening", p.background_sharpening);
  v.Int("background_sponge", p.background_sponge);
  v.Int("cursor", p.cursor);
  v.Unused("unused_23", p.unused_23);
  v.Positions("window", p.window);
  v.Positions("transition_options", p.transition_options);
  v.Int("transition_style", p.transition_style);
  v.Int("transition_sub_style", p.transition_sub_style);
  v.Int("transition_block_width", p.transition_block_width);
  v.Int("transition_block_height", p.transition_block_height);
  v.Text("transition_mask", p.transition_mask);
  v.Script("ShowScript", p.ShowScript);
  v.Script("CloseScript", p.CloseScript);
  v.Script("ResizeScript", p.ResizeScript);
  v.Script("WheelScript", p.WheelScript);
}

}  // namespace orvessa::container
