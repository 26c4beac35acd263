/*
 * Builds the fixture project used by the JSON and query tests. DistinctValues serves as the
 * visitor handed to VisitApplicationFields, VisitPageFields and the object layouts. Every field it
 * is asked to fill draws from one running counter, so no two fields share a value by accident.
 * MakeFixtureProject fills the header, three pages and the markers, then overrides a few fields by
 * hand to reach edge cases.
 */
#include "project_fixture.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "container/object_layouts.h"
#include "container/record_layouts.h"

namespace orvessa::container {
namespace {

// Gives every field a value of its own, so that two fields swapped or dropped on the way show.
class DistinctValues {
 public:
  // Next() advances on every call, so neighbouring flags alternate and each later field gets a
  // different number.
  void Flag(std::string_view, bool& out, ByteEncoding = {}) { out = Next() % 2 == 0; }
  void Digit(std::string_view, int& out) { out = Next() % 10; }
  // The product is truncated to 8 bits. For example, count 7 gives 259, stored as 3.
  void Byte(std::string_view, std::uint8_t& out) { out = static_cast<std::uint8_t>(Next() * 37); }
  void UnusedByte(std::string_view name, std::uint8_t& out, ByteEncoding) { Byte(name, out); }
  void Char(std::string_view name, std::uint8_t& out, ByteEncoding) { Byte(name, out); }
  void Color(std::string_view, text::Color& out, ByteEncoding = {}) {
    // Masked to 24 bits so the value fits an RGB colour.
    out = (Next() * 0x0F1E2D) & 0xFFFFFF;
  }
  // Even counts give 0 to 9999 and odd counts give negatives. For example, n = 3 gives -21 and n =
  // 4 gives 388.
  void FourDigits(std::string_view, int& out) {
    const int n = Next();
    out = n % 2 == 0 ? n * 97 % 10000 : -(n * 7 % 1000);
  }
  void RestNumber(std::string_view, int& out) { out = Next() * 100; }
  void TransitionDuration(std::string_view name, int& out, std::uint8_t) { RestNumber(name, out); }
  void UnusedRest(std::string_view, std::string& out) { out = "rest\x01" + Number(); }

  void Int(std::string_view, int& out) { out = Next() * 13 - 100; }
  void Coordinate(std::string_view name, int& out) { Int(name, out); }
  void LeftAndEnabled(int& left, bool& enabled) {
    left = Next() % 7 - 5;
    enabled = Next() % 2 == 1;
  }
  // Holds high bytes and the backslash sequence \q, so escaping and code page handling are both
  // exercised.
  void Text(std::string_view, std::string& out) { out = "\xCA\xE3\xD1 " + Number() + " \\q"; }
  void Unused(std::string_view, std::string& out) { out = "kept " + Number(); }
  // Lines are separated by \r, with an empty line in the middle and a final line "1".
  void Script(std::string_view, std::string& out) { out = "0 #a=" + Number() + "\r\r1\r"; }
  void Lines(std::string_view, std::vector<std::string>& out) {
    // The empty middle item checks that empty list entries survive.
    out = {"item " + Number(), "", "\xC8\xE1\xE5"};
  }
  void HintAndPoints(std::string& hint, std::vector<Point>& points) {
    hint = "shape \\br " + Number();
    // The third point takes a negative y.
    points = {{10, 10}, {60, 10}, {35, -Next()}};
  }
  void OptionalInt(std::string_view, std::optional<int>& out) { out = Next(); }
  void Picture(std::string& file, int& number) {
    file = "picture" + Number() + ".png";
    // Picture numbers count from 1 on their own counter, separate from count_.
    number = ++pictures_;
  }
  // The length 3 keeps the zero byte, which the char pointer constructor alone would cut off.
  void RawBytes(std::string_view, std::string& out) { out = std::string("\x01\x00\x07", 3); }
  void LanScripts(std::string& reserved, std::string& message, std::string& file) {
    reserved = "0 #r=1\r";
    message = "0 $m=\"" + Number() + "\"";
    file = "0 $f=_file\r1";
  }
  template <class Group>
  void Positions(std::string_view, Group& group) {
    PositionLayout<Group>::Visit(group, *this);
  }

  template <class Kind>
  Object MakeObject(std::string name) {
    Kind data;
    // Switches are filled before properties. Swapping these calls changes which number each field
    // gets, although every value stays distinct.
    ObjectLayout<Kind>::Switches(data, *this);
    ObjectLayout<Kind>::Properties(data, *this);
    return Object{std::move(name), std::move(data), {}};
  }

 private:
  int Next() { return ++count_; }
  std::string Number() { return std::to_string(Next()); }

  int count_ = 0;
  int pictures_ = 0;
};

}  // namespace

Project MakeFixtureProject() {
  DistinctValues fill;
  Project project;
  // Set before the visit.
  project.application.magic_suffix = "\x07";
  VisitApplicationFields(project.application, fill);
  // Assigned after the visit, so this two-byte value, with its zero byte, is what the fixture
  // holds.
  project.application.display_mode_switches = std::string("\x01\x00", 2);
  project.markers = {
      FontMarker{"[src]fonts\\\xC8\xD1.ttf"},
      EmbeddedFileMarker{"intro.mp3"},
      CursorMarker{"[embed]hand.cur"},
      TOVDatabase{"Main", "file=data.db;mode=\x01rw"},
      ThreadMarker{{2, 0, 5}},
      TFunc{"Greet", "100F5", 1, "0 #a=1\r1"},
      EmbeddedFileMarker{"hand.cur"},
  };

  Page& first = project.pages.emplace_back();
  first.name = "\xE5\xCF\xC7\xDB";
  VisitPageFields(first, fill);
  // Set by hand after the visit, so the two pages carry different transitions, 7 and 0.
  first.window.transition = 7;
  ForEachKnownKind([&](auto kind) {
    using Kind = decltype(kind);
    // One object per known kind, in ForEachKnownKind order. The JSON tests rely on this order
    // through indices such as objects[4] for the shape.
    first.objects.push_back(fill.MakeObject<Kind>("obj " + std::string(ObjectLayout<Kind>::kName)));
  });
  // An unknown kind later on a page must begin with a byte 00 to 09 to be seen as a header.
  first.objects.push_back(Object{"", UnknownObject{std::string("\x02\x07mystery", 9)}, {"zz"}});

  Page& second = project.pages.emplace_back();
  second.name = "second";
  VisitPageFields(second, fill);
  second.window.transition = 0;
  // This unknown object begins with a letter and carries the ignored fields "Zjunk" and an empty
  // one.
  second.objects.push_back(Object{"", UnknownObject{"ZZ top"}, {"Zjunk", ""}});
  Object image = fill.MakeObject<ImageObject>("");
  // Clears the width to cover an image whose width held no number.
  std::get<ImageObject>(image.data).width.reset();
  second.objects.push_back(std::move(image));
  second.markers = {EmbeddedFileMarker{"late.txt"}, FontMarker{"late.ttf"}, ThreadMarker{{9}}};

  // The third page gets page fields and markers but no objects.
  Page& third = project.pages.emplace_back();
  third.name = "third";
  VisitPageFields(third, fill);
  third.markers = {EmbeddedFileMarker{"only.txt"}, EmbeddedFileMarker{"\xC7.txt"}};
  return project;
}

}  // namespace orvessa::container
