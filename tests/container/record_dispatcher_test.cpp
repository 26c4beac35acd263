/*
 * Tests how LoadProject sorts a flat list of scrambled fields into header fields, markers, pages
 * and objects. The Fields builder always starts with a magic field and the default header fields,
 * so the first marker falls at index 11. After a page marker, page fields run from 12 and the
 * first object header falls at 35. Each test builds a container in that order, loads it, and
 * checks the resulting Project or the exact error text.
 */
#include "container/record_dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "container/container_error.h"
#include "container/container_writer.h"
#include "container/object_records.h"
#include "container/page_records.h"
#include "container/project_queries.h"

namespace orvessa::container {
namespace {

using namespace std::string_literals;

// Every field in these tests is scrambled with this one key, and the same key is used to load.
constexpr ScrambleKey kKey{7};

// Builds a string of raw bytes, zero included, which a string literal would end early.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (const int byte : bytes) out.push_back(static_cast<char>(byte));
  return out;
}

// Builds a container field by field; texts are given unscrambled unless the helper says raw.
class Fields {
 public:
  // Field 0 is the magic text and fields 1 to 10 are the encoded default header. The builder
  // therefore always appends from index 11.
  Fields() {
    Add("KVC\x01");
    for (const std::string& field : EncodeApplicationFields(Application{}, kKey)) Add(field);
  }

  Fields& Add(std::string_view text) {
    stored_.push_back(ScrambleText(text, kKey));
    return *this;
  }
  Fields& AddAll(std::initializer_list<std::string_view> texts) {
    for (std::string_view text : texts) Add(text);
    return *this;
  }
  Fields& Stored(std::string bytes) {
    stored_.push_back(std::move(bytes));
    return *this;
  }
  Fields& Marker(std::string_view tag, std::string_view payload) {
    // Tag and payload are scrambled separately, and the 05 byte between them is stored as it is.
    return Stored(ScrambleText(tag, kKey) + '\x05' + ScrambleText(payload, kKey));
  }
  Fields& Page(std::string_view name, const container::Page& fields = {}) {
    // The marker takes one index and the page fields follow it, starting at 12 for the first page.
    return Marker("FORM", name).PageFields(fields);
  }
  Fields& PageFields(const container::Page& fields) {
    for (const std::string& field : EncodePageFields(fields, kKey)) Add(field);
    return *this;
  }
  // The header of an object with default switches; its property fields follow by hand.
  Fields& Header(ObjectData data, std::string name = "o") {
    return Add(EncodeObjectHeader(Object{std::move(name), std::move(data), {}}, kKey));
  }
  Fields& Timer(std::string name = "t") {
    // Three property fields follow the header. In the stored script, byte 01 stands for a line
    // break.
    return Header(TimerObject{}, std::move(name)).AddAll({"100", "3", "0 #a=1\0011"});
  }
  // Index n is field n for the header and, after one page marker, for the page fields.
  Fields& SetField(std::size_t index, std::string_view text) {
    // Scrambles the text first. Use SetStored for fields whose bytes are partly raw.
    return SetStored(index, ScrambleText(text, kKey));
  }
  Fields& SetStored(std::size_t index, std::string bytes) {
    // at() throws on an index not yet built, so a field can only be replaced after it has been
    // added.
    stored_.at(index) = std::move(bytes);
    return *this;
  }

  // Joins the fields and loads them as one container. Being const, this leaves the builder free to
  // load again.
  Project Load() const { return LoadProject(JoinFields(stored_)); }

 private:
  std::vector<std::string> stored_;
};

container::Page PageWithCaption(std::string caption) {
  container::Page page;
  page.caption = std::move(caption);
  return page;
}

TEST(RecordDispatcher, MarkersBeforeTheFirstPageLoadTheSameInAnyOrder) {
  auto load = [](std::vector<std::pair<std::string, std::string>> markers) {
    Fields fields;
    for (const auto& [tag, payload] : markers) fields.Marker(tag, payload);
    return fields.Page("p").Load();
  };
  const Project a = load({{"FONT", "f.ttf"},
                          {"EMBD", "a.mp3"},
                          {"CURS", "[embed]h.cur"},
                          {"EMBD", "h.cur"},
                          {"DBAS", "db\001c=1"}});
  const Project b = load({{"EMBD", "a.mp3"},
                          {"DBAS", "db\001c=1"},
                          {"CURS", "[embed]h.cur"},
                          {"EMBD", "h.cur"},
                          {"FONT", "f.ttf"}});
  for (const Project* project : {&a, &b}) {
    EXPECT_EQ(EmbeddedFileList(*project), (std::vector<std::string>{"a.mp3", "h.cur"}));
    EXPECT_EQ(FontFileList(*project), std::vector<std::string>{"f.ttf"});
    EXPECT_EQ(CursorFileList(*project), std::vector<std::string>{"[embed]h.cur"});
    EXPECT_EQ(DatabaseList(*project), (std::vector<TOVDatabase>{{"db", "c=1"}}));
    ASSERT_EQ(project->pages.size(), 1u);
    EXPECT_EQ(project->pages[0].name, "p");
  }
}

// How the running field number moves: markers set it back, property fields past an object's
// last one may turn into headers or markers, a non-marker at 11 leads back to page fields.
TEST(RecordDispatcher, FieldNumbering) {
  struct Case {
    const char* why;
    Fields fields;
    std::function<void(const Project&)> check;
  };
  const std::vector<Case> cases = {
      {"a field at 11 that is no marker is skipped", Fields().Add("no marker"),
       [](const Project& p) {
         EXPECT_TRUE(p.pages.empty());
         EXPECT_TRUE(p.markers.empty());
       }},
      {"after an EMBD behind an object, a non-marker at 11 leads to page fields 12 on again",
       Fields()
           .Page("p", PageWithCaption("first"))
           .Timer()
           .Marker("EMBD", "e.txt")
           .Marker("FONT", "f.ttf")
           .Add("no marker")
           .PageFields(PageWithCaption("second"))
           .Timer("u"),
       [](const Project& p) {
         ASSERT_EQ(p.pages.size(), 1u);
         // The later page fields overwrite the same page rather than opening a new one. The
         // caption becomes "second" and the two objects stay on one page.
         EXPECT_EQ(p.pages[0].caption, "second");
         EXPECT_EQ(p.pages[0].markers.size(), 2u);
         ASSERT_EQ(p.pages[0].objects.size(), 2u);
         EXPECT_EQ(p.pages[0].objects[1].name, "u");
       }},
      {"a field past the kind's last that starts with a letter is ignored, a header is not",
       Fields().Page("p").Timer("a").Add("Zebra").Add("").Timer("b"),
       [](const Project& p) {
         ASSERT_EQ(p.pages[0].objects.size(), 2u);
         // Fields left over after a kind's last property that start with a letter are stored on
         // the object in order, the empty one included.
         EXPECT_EQ(p.pages[0].objects[0].ignored_fields, (std::vector<std::string>{"Zebra", ""}));
         EXPECT_EQ(p.pages[0].objects[1].name, "b");
       }},
      {"a FORM behind an object starts the next page",
       Fields().Page("one").Timer().Page("two").Timer(),
       [](const Project& p) {
         ASSERT_EQ(p.pages.size(), 2u);
         EXPECT_EQ(p.pages[1].name, "two");
         EXPECT_EQ(p.pages[1].objects.size(), 1u);
       }},
      {"an EMBD where the first object header could stand; markers at 11 follow it",
       Fields().Page("p").Marker("EMBD", "e.txt").Marker("CURS", "c.cur").Page("q"),
       [](const Project& p) {
         ASSERT_EQ(p.pages.size(), 2u);
         EXPECT_EQ(p.pages[0].markers,
                   (std::vector<Marker>{EmbeddedFileMarker{"e.txt"}, CursorMarker{"c.cur"}}));
         EXPECT_EQ(EmbeddedFileList(p), std::vector<std::string>{"e.txt"});
       }},
      {"an unknown kind code creates nothing; the fields after it are tested",
       Fields().Page("p").Add("\x02\x07name").Add("Zq").Timer(),
       [](const Project& p) {
         ASSERT_EQ(p.pages[0].objects.size(), 2u);
         // The unknown object keeps its whole header field, and "Zq" after it goes to its ignored
         // fields.
         EXPECT_EQ(p.pages[0].objects[0].data, ObjectData(UnknownObject{"\x02\x07name"}));
         EXPECT_EQ(p.pages[0].objects[0].ignored_fields, std::vector<std::string>{"Zq"});
         EXPECT_EQ(KindOf(p.pages[0].objects[1]), ObjectKind::kTimer);
       }},
      {"two images with pictures of the same extension are numbered 1 and 2",
       Fields()
           .Page("p")
           .Header(ImageObject{}, "a")
           .AddAll({"a.png", "1", "1", "9", "9", "", "0", "", "", "", ""})
           .Header(ImageObject{}, "b")
           .Add("b.png"),
       [](const Project& p) {
         ASSERT_EQ(p.pages[0].objects.size(), 2u);
         // Both pictures are .png, so they get the numbers 1 and 2.
         EXPECT_EQ(std::get<ImageObject>(p.pages[0].objects[0].data).picture_number, 1);
         EXPECT_EQ(std::get<ImageObject>(p.pages[0].objects[1].data).picture_number, 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case loads from its own builder, so the cases share no state.
    c.check(c.fields.Load());
  }
}

// Property fields as the format stores them, decoded by kind.
TEST(RecordDispatcher, PropertyFieldsAsStored) {
  // Takes the builder by value and returns the first object of the first page.
  auto first_object = [](Fields fields) { return fields.Load().pages.at(0).objects.at(0).data; };
  auto text = [&](std::string field36) {
    return std::get<TextObject>(first_object(Fields().Page("p").Header(TextObject{}).Add(field36)));
  };
  // The last character of text field 36 is always the enabled digit.
  EXPECT_EQ(text("131").left, 12);
  EXPECT_TRUE(text("131").enabled);
  EXPECT_EQ(text("130").left, 12);
  EXPECT_FALSE(text("130").enabled);
  // "-41" splits into "-4" and the enabled digit 1. Taking one from -4 gives -5, so the stored
  // number is one above left.
  EXPECT_EQ(text("-41").left, -5);

  ShapeObject hot_spot_switches;
  hot_spot_switches.shape = 8;
  const auto shape = std::get<ShapeObject>(
      first_object(Fields()
                       .Page("p")
                       .Header(hot_spot_switches)
                       .AddAll({"1", "1", "61", "51", "spot \\qA\\q\00110,10\00160,10\00135,50"})));
  EXPECT_EQ(shape.shape, 8);
  EXPECT_EQ(shape.points, (std::vector<Point>{{10, 10}, {60, 10}, {35, 50}}));
  EXPECT_EQ(shape.hint, "spot \\qA\\q");
  // ShownHint turns each \q in a shape hint into a double quote.
  EXPECT_EQ(ShownHint(Object{"", shape, {}}), "spot \"A\"");

  const auto list = first_object(Fields()
                                     .Page("p")
                                     .Header(ListBoxObject{})
                                     .AddAll({"1", "1", "9", "9", "\\q", "one\r\ntwo\rthree\n"}));
  // Items split at \r\n, \r or \n, and the trailing newline adds no empty item.
  EXPECT_EQ(std::get<ListBoxObject>(list).items, (std::vector<std::string>{"one", "two", "three"}));
  // The same \q stays as it is in a list box hint.
  EXPECT_EQ(ShownHint(Object{"", list, {}}), "\\q");

  const auto image = std::get<ImageObject>(
      first_object(Fields().Page("p").Header(ImageObject{}).AddAll({"x.gif", "1", "1", "wide"})));
  // A width that is not a number loads as no value instead of failing.
  EXPECT_EQ(image.width, std::nullopt);

  const auto sound = std::get<SoundObject>(
      first_object(Fields()
                       .Page("p")
                       .Header(SoundObject{})
                       .AddAll({"?", "", "250", "3", "s.mp3", "0 #a=1\0011"})));
  EXPECT_EQ(sound.unused_36, "?");
  EXPECT_EQ(sound.DelayBetweenLoops, 250);
  // Byte 01 in a stored script becomes \r.
  EXPECT_EQ(sound.evntStart, "0 #a=1\r1");
}

// Raw and double byte ranges inside scrambled fields, and the LAN scripts of field 10.
TEST(RecordDispatcher, ByteEncodingsOfHeaderAndPageFields) {
  const auto scrambled = [](std::string_view s) { return ScrambleText(s, kKey); };
  const auto twice = [](std::string_view s) { return ScrambleTwice(s, kKey); };
  Fields fields;
  // Field 2: positions 1 to 14 raw, then the scrambled hint pause.
  fields.SetStored(
      2, Bytes({9, 0, 1, 0, 1, 0, 1, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 1}) + scrambled("4000"));
  // One field holds three scripts, split at the bytes 03, 04 and 05.
  fields.SetField(10, "0 #r=1\001\003\004\0050 #m=1\001\003\004\0050 #f=1");
  // Added after the header fields are patched, so the page fields start at index 12 and field 24
  // below is a page field.
  fields.Page("p");
  // Field 24: the transparent colour raw, the key and page colours double.
  fields.SetStored(
      24,
      scrambled(Bytes({1, '0', 1, 1, 1, 1, 0, 0, 1, 0, '1', 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, '4'})) +
          Bytes({0x0A, 0x0B, 0x0C}) + scrambled(Bytes({1})) + twice(Bytes({0x11, 0x12, 0x13})) +
          scrambled(Bytes({0})) + twice(Bytes({0x21, 0x22, 0x23})) +
          scrambled(Bytes({0, 5}) + "800"));
  const Project project = fields.Load();

  const ApplicationOptions& options = project.application.options;
  EXPECT_EQ(options.unused_byte, 9);
  EXPECT_FALSE(options.cursor_shadow_off);
  EXPECT_TRUE(options.screen_saver_off);
  EXPECT_TRUE(options.hints_follow_mouse);
  EXPECT_EQ(options.hint_color, 0x302010u);
  EXPECT_EQ(options.hint_text_color, 0x605040u);
  EXPECT_TRUE(options.run_without_flash);
  EXPECT_EQ(options.hint_hide_pause, 4000);
  // The middle part of field 10 loses its last character, the line break.
  EXPECT_EQ(project.application.LanReservedScript, "0 #r=1\r");
  EXPECT_EQ(project.application.LanMessageScript, "0 #m=1");
  EXPECT_EQ(project.application.LanFileScript, "0 #f=1");

  const WindowOptions& window = project.pages.at(0).window;
  EXPECT_TRUE(window.right_to_left);
  EXPECT_EQ(window.position, 0);
  EXPECT_TRUE(window.border_line);
  EXPECT_EQ(window.frame, 1);
  EXPECT_TRUE(window.opacity_on);
  EXPECT_EQ(window.background_style, 4);
  EXPECT_EQ(window.background_transparent_color, 0x0C0B0Au);
  EXPECT_TRUE(window.color_keying);
  EXPECT_EQ(window.key_color, 0x131211u);
  EXPECT_EQ(window.page_color, 0x232221u);
  EXPECT_EQ(window.transition, 5);
  EXPECT_EQ(window.transition_duration, 800);
}

// Errors that stop loading name the field and say what was wrong.
TEST(RecordDispatcher, ErrorsStopLoading) {
  struct Case {
    const char* why;
    Fields fields;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a flag position past the end of a field", Fields().Page("p").SetField(24, "\x01"),
       "Field 24 of page 1: Position 2 lies past the end of the field."},
      {"a number that is not a number", Fields().Page("p").SetField(13, "12a"),
       "Field 13 of page 1: '12a' is not a valid integer value"},
      {"a digit that is not a digit", Fields().Page("p").SetField(24, "\x01x"),
       "Field 24 of page 1: 'x' is not a valid integer value"},
      {"an object header shorter than its switches",
       Fields().Page("p").Add("\x00\x01"
                              "ab"s),
       "Field 35 of page 1: The text object header has 4 bytes, fewer than its 26."},
      {"a page field before any page marker", Fields().Add("no marker").Add("caption"),
       "Field 12: No page marker came before this page field."},
      {"a function marker without its colons", Fields().Marker("FUNC", "f-100A"),
       "Field 11: The function marker 'f-100A' is not of the form name-shortcut:thread:body."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    try {
      c.fields.Load();
      ADD_FAILURE() << "loaded";
    } catch (const ContainerError& error) {
      // The message must name the field, and the page where there is one, exactly as shown.
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace orvessa::container
