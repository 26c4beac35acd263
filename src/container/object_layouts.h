/*
 * Describes each known object kind once, as a pair of templates that a visitor walks, so the same
 * description serves both reading and writing. Switches lists the bytes that follow the object's
 * name in its header, and Properties lists the fields from kFirstPropertyField on. A reader fills
 * a mutable object, while a writer is handed a const one, because O is deduced. The order of
 * visitor calls is the stored order, so moving, adding or dropping a call shifts every later byte
 * or field and changes the format. HasKindCodeOf and ForEachKnownKind let callers pick a layout
 * from a header's first two bytes.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <variant>

#include "container/project.h"
#include "container/record_layouts.h"

// The object kinds: the kind code of the header, the name in the JSON form, the switch bytes
// after the object name and the property fields from 36 on, each in stored order.
namespace orvessa::container {

// Field 35 carries an object's header, which holds the kind code, the name and the switch bytes,
// as DecodeObjectHeader reads it.
inline constexpr int kObjectHeaderField = 35;
// Property field numbers become zero-based positions by subtracting this value, so field 36
// becomes position 0 and field 40 position 4.
inline constexpr int kFirstPropertyField = 36;

// These are the two bytes that open an object header and select its layout. Every kind below has a
// different pair, because a header is read with whichever kind's pair it matches.
struct KindCode {
  std::uint8_t first;
  std::uint8_t second;
};

// Only the specializations below are defined, so naming a kind without a layout fails to compile.
template <class Kind>
struct ObjectLayout;

template <>
struct ObjectLayout<TextObject> {
  static constexpr KindCode kCode{0x00, 0x01};
  static constexpr std::string_view kName = "text";
  // O is the object and is const when writing. V is the reader or writer visitor and must offer
  // every method called here.
  template <class O, class V>
  static void Switches(O& o, V& v) {
    v.Flag("visible", o.visible);
    v.Flag("word_wrap", o.word_wrap);
    v.Flag("bold", o.bold);
    v.Flag("italic", o.italic);
    v.Flag("underline", o.underline);
    v.Flag("strike_out", o.strike_out);
    v.Color("ColorNormal", o.ColorNormal);
    v.Flag("right_to_left", o.right_to_left);
    v.Flag("transparent", o.transparent);
    v.Digit("vertical_layout", o.vertical_layout);
    v.Flag("auto_size", o.auto_size);
    v.Digit("alignment", o.alignment);
    v.Flag("ColorEvents", o.ColorEvents);
    v.Color("color", o.color);
    v.Color("ColorHover", o.ColorHover);
    v.Color("ColorClick", o.ColorClick);
  }
  template <class O, class V>
  static void Properties(O& o, V& v) {
    // Text objects keep enabled together with left in one Properties call. The edit, button,
    // image, shape and list box kinds keep enabled among their switch bytes instead and pass left
    // alone to Coordinate.
    v.LeftAndEnabled(o.left, o.enabled);
    v.Coordinate("top", o.top);
    v.Int("width", o.width);
    v.Int("height", o.height);
    v.Text("hint", o.hint);
    v.Text("caption", o.caption);
    v.Text("font_name", o.font_name);
    v.Int("font_charset", o.font_charset);
    v.Int("font_size", o.font_size);
    v.Int("RealCursor", o.RealCursor);
    // The text, image and shape kinds spell these event keys with capital D, U, E and L, while the
    // edit, button and list box kinds use lower case. Each name is handed to the visitor exactly
    // as written.
    v.Script("evntMDown", o.evntMDown);
    v.Script("evntMUp", o.evntMUp);
    v.Script("evntMEnter", o.evntMEnter);
    v.Script("evntMLeave", o.evntMLeave);
  }
};

template <>
struct ObjectLayout<EditObject> {
  static constexpr KindCode kCode{0x00, 0x02};
  static constexpr std::string_view kName = "edit";
  template <class O, class V>
  static void Switches(O& o, V& v) {
    v.Flag("visible", o.visible);
    v.Flag("tab_stop", o.tab_stop);
    v.Flag("read_only", o.read_only);
    v.Flag("select_all_on_entry", o.select_all_on_entry);
    v.Flag("right_to_left", o.right_to_left);
    v.Flag("enabled", o.enabled);
    v.Flag("ColorEvents", o.ColorEvents);
    v.Flag("auto_size", o.auto_size);
    v.Flag("three_d", o.three_d);
    v.Flag("bold", o.bold);
    v.Flag("italic", o.italic);
    v.Flag("underline", o.underline);
    v.Flag("strike_out", o.strike_out);
    // This is the only switch in these layouts that passes an explicit byte encoding.
    v.Char("password_char", o.password_char, ByteEncoding::kRaw);
    v.Digit("char_case", o.char_case);
    v.Digit("bevel_inner", o.bevel_inner);
    v.Digit("bevel_outer", o.bevel_outer);
    v.Digit("bevel_kind", o.bevel_kind);
    v.Digit("frame", o.frame);
    v.Color("ColorNormalF", o.ColorNormalF);
    v.Color("ColorNormal", o.ColorNormal);
    v.Color("ColorHover", o.ColorHover);
    v.Color("ColorHoverF", o.ColorHoverF);
    v.Color("ColorEnter", o.ColorEnter);
    v.Color("ColorEnterF", o.ColorEnterF);
  }
  template <class O, class V>
  static void Properties(O& o, V& v) {
    v.Coordinate("left", o.left);
    v.Coordinate("top", o.top);
    v.Int("width", o.width);
    v.Int("height", o.height);
    v.Text("hint", o.hint);
    v.Text("text", o.text);
    v.Text("font_name", o.font_name);
    v.Int("font_charset", o.font_charset);
    v.Int("font_size", o.font_size);
    v.Int("max_length", o.max_length);
    v.Int("tab_order", o.tab_order);
    v.Int("RealCursor", o.RealCursor);
    v.Script("evntCH", o.evntCH);
    v.Script("evntMdown", o.evntMdown);
    v.Script("evntMup", o.evntMup);
    v.Script("evntMenter", o.evntMenter);
    v.Script("evntMleave", o.evntMleave);
  }
};

template <>
struct ObjectLayout<ButtonObject> {
  static constexpr KindCode kCode{0x00, 0x03};
  static constexpr std::string_view kName = "button";
  template <class O, class V>
  static void Switches(O& o, V& v) {
    v.Flag("visible", o.visible);
    v.Flag("tab_stop", o.tab_stop);
    v.Flag("default_button", o.default_button);
    v.Flag("enabled", o.enabled);
    v.Flag("focus_rectangle", o.focus_rectangle);
    v.Flag("right_to_left", o.right_to_left);
    v.Flag("bold", o.bold);
    v.Flag("italic", o.italic);
    v.Flag("underline", o.underline);
    v.Flag("strike_out", o.strike_out);
    v.Color("font_color", o.font_color);
  }
  template <class O, class V>
  static void Properties(O& o, V& v) {
    v.Coordinate("left", o.left);
    v.Coordinate("top", o.top);
    v.Int("width", o.width);
    v.Int("height", o.height);
    v.Text("hint", o.hint);
    v.Text("caption", o.caption);
    v.Text("font_name", o.font_name);
    v.Int("font_charset", o.font_charset);
    v.Int("font_size", o.font_size);
    v.Int("tab_order", o.tab_order);
    v.Int("RealCursor", o.RealCursor);
    v.Script("evntMdown", o.evntMdown);
    v.Script("evntMup", o.evntMup);
    v.Script("evntMenter", o.evntMenter);
    v.Script("evntMleave", o.evntMleave);
  }
};

template <>
struct ObjectLayout<ImageObject> {
  static constexpr KindCode kCode{0x00, 0x04};
  static constexpr std::string_view kName = "image";
  template <class O, class V>
  static void Switches(O& o, V& v) {
    v.Flag("visible", o.visible);
    v.Flag("transparent", o.transparent);
    v.Flag("enabled", o.enabled);
    v.Flag("proportional", o.proportional);
    v.Flag("stretch", o.stretch);
    v.Flag("center", o.center);
    v.Flag("auto_size", o.auto_size);
    v.Flag("loop_animation", o.loop_animation);
    v.Color("transparent_color", o.transparent_color);
  }
  template <class O, class V>
  static void Properties(O& o, V& v) {
    // Picture comes first among the image properties and also receives picture_number. This ties
    // each image to the project-wide picture_count that DecodeObjectProperty threads through its
    // reader.
    v.Picture(o.picture, o.picture_number);
    v.Coordinate("left", o.left);
    v.Coordinate("top", o.top);
    // Width is optional for images only, and height is not.
    v.OptionalInt("width", o.width);
    v.Int("height", o.height);
    v.Text("hint", o.hint);
    v.Int("RealCursor", o.RealCursor);
    v.Script("evntMDown", o.evntMDown);
    v.Script("evntMUp", o.evntMUp);
    v.Script("evntMEnter", o.evntMEnter);
    v.Script("evntMLeave", o.evntMLeave);
  }
};

template <>
struct ObjectLayout<ShapeObject> {
  static constexpr KindCode kCode{0x00, 0x05};
  static constexpr std::string_view kName = "shape";
  template <class O, class V>
  static void Switches(O& o, V& v) {
    v.Flag("visible", o.visible);
    v.Flag("enabled", o.enabled);
    // brush_style, pen_style and shape are whole bytes rather than flags or digits.
    v.Byte("brush_style", o.brush_style);
    v.Byte("pen_style", o.pen_style);
    v.Flag("Reverse", o.Reverse);
    v.Flag("pen_inverts", o.pen_inverts);
    v.Color("fill_color", o.fill_color);
    v.Color("line_color", o.line_color);
    v.Byte("shape", o.shape);
  }
  template <class O, class V>
  static void Properties(O& o, V& v) {
    v.Coordinate("left", o.left);
    v.Coordinate("top", o.top);
    v.Int("width", o.width);
    v.Int("height", o.height);
    // The hint and the shape's points share one visitor call, unlike the plain Text hint of other
    // kinds.
    v.HintAndPoints(o.hint, o.points);
    v.Int("RealCursor", o.RealCursor);
    v.Script("evntMDown", o.evntMDown);
    v.Script("evntMUp", o.evntMUp);
    v.Script("evntMEnter", o.evntMEnter);
    v.Script("evntMLeave", o.evntMLeave);
  }
};

template <>
struct ObjectLayout<SoundObject> {
  static constexpr KindCode kCode{0x01, 0x03};
  static constexpr std::string_view kName = "sound";
  template <class O, class V>
  static void Switches(O& o, V& v) {
    v.Flag("Loop", o.Loop);
    v.Flag("PlayWithPageStart", o.PlayWithPageStart);
    // Volume is a four-digit switch here and in the video kind, while every other numeric switch
    // is a single Digit or Byte.
    v.FourDigits("volume", o.volume);
  }
  template <class O, class V>
  static void Properties(O& o, V& v) {
    // Sound objects have no position. These two Unused entries still take the first two places in
    // the order, so DelayBetweenLoops stays third.
    v.Unused("unused_36", o.unused_36);
    v.Unused("unused_37", o.unused_37);
    v.Int("DelayBetweenLoops", o.DelayBetweenLoops);
    v.Int("NumberOfLoops", o.NumberOfLoops);
    v.Text("FileName", o.FileName);
    v.Script("evntStart", o.evntStart);
    v.Script("evntFinish", o.evntFinish);
  }
};

template <>
struct ObjectLayout<VideoObject> {
  static constexpr KindCode kCode{0x01, 0x04};
  static constexpr std::string_view kName = "video";
  template <class O, class V>
  static void Switches(O& o, V& v) {
    v.Flag("visible", o.visible);
    v.Flag("Loop", o.Loop);
    v.Flag("PlayWithPageStart", o.PlayWithPageStart);
    v.FourDigits("Volume", o.Volume);
  }
  template <class O, class V>
  static void Properties(O& o, V& v) {
    v.Coordinate("left", o.left);
    v.Coordinate("top", o.top);
    v.Int("width", o.width);
    v.Int("height", o.height);
    v.Int("DelayBetweenLoops", o.DelayBetweenLoops);
    v.Int("Speed", o.Speed);
    v.Text("Path", o.Path);
    // This Unused entry keeps its place after Path so that the two event scripts after it stay in
    // position.
    v.Unused("unused_43", o.unused_43);
    v.Script("evntStart", o.evntStart);
    v.Script("evntFinish", o.evntFinish);
  }
};

template <>
struct ObjectLayout<FlashObject> {
  static constexpr KindCode kCode{0x01, 0x05};
  static constexpr std::string_view kName = "flash";
  template <class O, class V>
  static void Switches(O& o, V& v) {
    v.Flag("visible", o.visible);
    v.Flag("playing", o.playing);
    v.Flag("loop", o.loop);
    v.Flag("menu", o.menu);
    v.Byte("quality", o.quality);
    v.Byte("scale_mode", o.scale_mode);
    v.Color("background_color", o.background_color);
  }
  template <class O, class V>
  static void Properties(O& o, V& v) {
    v.Coordinate("left", o.left);
    v.Coordinate("top", o.top);
    v.Int("width", o.width);
    v.Int("height", o.height);
    v.Text("movie", o.movie);
    v.Int("RealCursor", o.RealCursor);
    v.Int("frame_number", o.frame_number);
    // In the flash kind the hint comes late, after frame_number, rather than straight after the
    // size as in most kinds.
    v.Text("hint", o.hint);
    v.Script("evntFS", o.evntFS);
    v.Script("evntFC", o.evntFC);
  }
};

template <>
struct ObjectLayout<BrowserObject> {
  static constexpr KindCode kCode{0x01, 0x06};
  static constexpr std::string_view kName = "browser";
  template <class O, class V>
  static void Switches(O& o, V& v) {
    v.Flag("visible", o.visible);
    v.Flag("tab_stop", o.tab_stop);
    v.Flag("accepts_dropped_files", o.accepts_dropped_files);
    v.Flag("context_menu", o.context_menu);
    v.Flag("offline", o.offline);
    v.Flag("text_selection", o.text_selection);
    v.Flag("border_3d", o.border_3d);
    v.Flag("scroll_bars", o.scroll_bars);
  }
  template <class O, class V>
  static void Properties(O& o, V& v) {
    v.Coordinate("left", o.left);
    v.Coordinate("top", o.top);
    v.Int("width", o.width);
    v.Int("height", o.height);
    v.Int("tab_order", o.tab_order);
    v.Int("RealCursor", o.RealCursor);
    v.Text("DefPath", o.DefPath);
    v.Text("hint", o.hint);
    v.Script("evntBN", o.evntBN);
    v.Script("evntAN", o.evntAN);
    v.Script("evntNW", o.evntNW);
    v.Script("evntPC", o.evntPC);
    v.Script("evntSC", o.evntSC);
    v.Script("evntTC", o.evntTC);
    v.Script("evntAC", o.evntAC);
  }
};

template <>
struct ObjectLayout<TimerObject> {
  static constexpr KindCode kCode{0x01, 0x07};
  static constexpr std::string_view kName = "timer";
  // Timers store only the enabled switch and have no position, size or hint.
  template <class O, class V>
  static void Switches(O& o, V& v) {
    v.Flag("enabled", o.enabled);
  }
  template <class O, class V>
  static void Properties(O& o, V& v) {
    v.Int("interval", o.interval);
    v.Int("NumberOfLoops", o.NumberOfLoops);
    v.Script("evntTimer", o.evntTimer);
  }
};

template <>
struct ObjectLayout<PluginObject> {
  static constexpr KindCode kCode{0x01, 0x08};
  static constexpr std::string_view kName = "plugin";
  template <class O, class V>
  static void Switches(O& o, V& v) {
    v.Flag("visible", o.visible);
  }
  // Plugins have no hint, cursor or event scripts, just their position, size and path.
  template <class O, class V>
  static void Properties(O& o, V& v) {
    v.Coordinate("left", o.left);
    v.Coordinate("top", o.top);
    v.Int("width", o.width);
    v.Int("height", o.height);
    v.Text("Path", o.Path);
  }
};

template <>
struct ObjectLayout<ListBoxObject> {
  static constexpr KindCode kCode{0x01, 0x09};
  static constexpr std::string_view kName = "list_box";
  template <class O, class V>
  static void Switches(O& o, V& v) {
    v.Flag("visible", o.visible);
    v.Flag("tab_stop", o.tab_stop);
    v.Flag("sorted", o.sorted);
    v.Flag("enabled", o.enabled);
    v.Flag("multi_select", o.multi_select);
    v.Flag("three_d", o.three_d);
    v.Flag("right_to_left", o.right_to_left);
    v.Flag("bold", o.bold);
    v.Flag("italic", o.italic);
    v.Flag("underline", o.underline);
    v.Flag("strike_out", o.strike_out);
    v.Color("color", o.color);
    v.Color("font_color", o.font_color);
    v.Color("SelColor", o.SelColor);
    v.Color("SelFColor", o.SelFColor);
    v.Digit("bevel_inner", o.bevel_inner);
    v.Digit("bevel_outer", o.bevel_outer);
    v.Digit("bevel_kind", o.bevel_kind);
    v.Digit("frame", o.frame);
  }
  template <class O, class V>
  static void Properties(O& o, V& v) {
    v.Coordinate("left", o.left);
    v.Coordinate("top", o.top);
    v.Int("width", o.width);
    v.Int("height", o.height);
    v.Text("hint", o.hint);
    // The list box items are passed to the visitor through Lines rather than Text, as one field.
    v.Lines("items", o.items);
    v.Text("font_name", o.font_name);
    v.Int("font_charset", o.font_charset);
    v.Int("font_size", o.font_size);
    v.Int("tab_order", o.tab_order);
    v.Int("RealCursor", o.RealCursor);
    v.Int("columns", o.columns);
    v.Script("evntMdown", o.evntMdown);
    v.Script("evntMup", o.evntMup);
    v.Script("evntMenter", o.evntMenter);
    v.Script("evntMleave", o.evntMleave);
    v.Script("evntdbl", o.evntdbl);
  }
};

// Compares the first two header bytes as unsigned values, so the check works whether char is
// signed or not. A header shorter than two bytes matches no kind. For example, a header starting
// 01 07 matches TimerObject.
template <class Kind>
bool HasKindCodeOf(std::string_view header) {
  constexpr KindCode code = ObjectLayout<Kind>::kCode;
  return header.size() >= 2 && static_cast<std::uint8_t>(header[0]) == code.first &&
         static_cast<std::uint8_t>(header[1]) == code.second;
}

// Calls `f` with a default value of each of the twelve kinds, in ObjectKind order (the unknown
// kind, which has no layout, is the variant's last alternative).
template <class F>
void ForEachKnownKind(F&& f) {
  // This immediately called template lambda expands one call per index from 0 to size minus 2, and
  // the comma fold runs them left to right, so f is called in alternative order. Each of these
  // alternatives must be default-constructible.
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (f(std::variant_alternative_t<I, ObjectData>{}), ...);
  }
  (std::make_index_sequence<std::variant_size_v<ObjectData> - 1>{});
}

}  // namespace orvessa::container
