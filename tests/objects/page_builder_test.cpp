/*
 * Tests BuildPageObjects, which turns a container::Page's object records into child widgets and
 * helper objects on a QWidget window. The PageBuilding fixture owns a white 400x300 window, a
 * project, a page and fake build services. The fakes record resources, warnings, terminations and
 * applied cursors. Add appends a named record and Build runs the builder. Find and Get look
 * children up by object name; the tests expect each record's widget as "OBJ" plus the record name,
 * and its companions under other prefixes. Render grabs the window, children included, as an RGB32
 * image, and the painting tests compare its pixels with project colours converted by ToQColor.
 * Tests that need a fresh window or fresh services build into local ones instead of the fixture's.
 */
#include "objects/page_builder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <fstream>
#include <iterator>
#include <typeindex>

#include "fake_build_services.h"
#include "objects/kv_browser.h"
#include "objects/kv_button.h"
#include "objects/kv_edit.h"
#include "objects/kv_flash.h"
#include "objects/kv_image.h"
#include "objects/kv_list_box.h"
#include "objects/kv_plugin.h"
#include "objects/kv_shape.h"
#include "objects/kv_sound.h"
#include "objects/kv_text.h"
#include "objects/kv_timer.h"
#include "objects/kv_video.h"
#include "objects/media_track_bar.h"
#include "picture_bytes.h"

namespace orvessa::objects {
namespace {

using container::Color;

// Project colours: red + 256 * green + 65536 * blue.
constexpr Color kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00, kYellow = 0x00FFFF;
constexpr Color kBlack = 0x000000, kWhite = 0xFFFFFF;

QColor ToQColor(Color color) {
  // Red sits in the low byte, so kBlue 0xFF0000 becomes (0, 0, 255) and kRed 0x0000FF becomes
  // (255, 0, 0).
  return QColor(color & 0xFF, (color >> 8) & 0xFF, color >> 16);
}

// Sets bounds on any record type. The requires-expressions set visible and enabled only where a
// type has those fields, so any record type can pass through this template.
template <class Record>
Record Placed(int left, int top, int width, int height) {
  Record record;
  record.left = left;
  record.top = top;
  record.width = width;
  record.height = height;
  if constexpr (requires { record.visible; }) record.visible = true;
  if constexpr (requires { record.enabled; }) record.enabled = true;
  return record;
}

// Every shape built here gets a solid brush and pen, so the probes see flat colours.
container::ShapeObject Shape(int code, QRect bounds, Color fill, Color line) {
  auto shape =
      Placed<container::ShapeObject>(bounds.x(), bounds.y(), bounds.width(), bounds.height());
  shape.shape = static_cast<std::uint8_t>(code);
  shape.brush_style = 1;  // solid
  shape.pen_style = 1;    // solid
  shape.fill_color = fill;
  shape.line_color = line;
  return shape;
}

class PageBuilding : public ::testing::Test {
 protected:
  PageBuilding() {
    window.resize(400, 300);
    // A white, auto-filled background makes unpainted areas render white, which the shape probes
    // rely on.
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
  }

  void Add(std::string name, container::ObjectData data) {
    page.objects.push_back({std::move(name), std::move(data), {}});
  }
  void Build() { BuildPageObjects(window, 2, project, page, services); }

  QObject* Find(const char* name) { return window.findChild<QObject*>(name); }
  template <class T>
  T& Get(const char* name) {
    // Throwing names the missing child instead of dereferencing null.
    auto* found = dynamic_cast<T*>(Find(name));
    if (found == nullptr) throw std::runtime_error(std::string("no ") + name);
    return *found;
  }
  QImage Render() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  QWidget window;
  container::Project project;
  container::Page page;
  testing::FakeBuildServices services;
};

// Builds one record of each kind and checks names, exact types, bounds and the links between
// companions.
TEST_F(PageBuilding, EveryKindWithItsCompanionsNamesAndBounds) {
  auto text = Placed<container::TextObject>(12, 5, 50, 20);
  text.caption = "Hi";
  Add("T", text);
  auto disabled_text = text;
  disabled_text.enabled = false;  // the enabled digit at the end of field 36 was 0
  Add("Off", disabled_text);
  Add("E", Placed<container::EditObject>(10, 40, 80, 21));
  Add("B", Placed<container::ButtonObject>(100, 40, 75, 25));
  Add("L", Placed<container::ListBoxObject>(10, 70, 120, 60));
  Add("I", Placed<container::ImageObject>(140, 70, 30, 35));
  Add("S", Shape(2, {180, 70, 40, 40}, kRed, kBlack));
  auto sound = container::SoundObject{};
  sound.PlayWithPageStart = true;
  Add("SN", sound);
  auto video = Placed<container::VideoObject>(230, 70, 64, 48);
  Add("V", video);
  Add("F", Placed<container::FlashObject>(10, 140, 90, 60));
  Add("BR", Placed<container::BrowserObject>(110, 140, 90, 60));
  auto timer = container::TimerObject{};
  timer.interval = 250;
  Add("TM", timer);
  Add("PL", Placed<container::PluginObject>(210, 140, 17, 17));
  Build();

  const struct {
    const char* name;
    std::type_index type;
  } components[] = {
      {"OBJT", typeid(TKVText)},     {"OBJE", typeid(TKVEdit)},
      {"OBJB", typeid(TKVButton)},   {"OBJL", typeid(TKVListBox)},
      {"OBJI", typeid(TKVImage)},    {"OBJS", typeid(TKVShape)},
      {"OBJSN", typeid(TKVSound)},   {"SNDSN", typeid(MediaTrackBar)},
      {"TIMOBJSN", typeid(QTimer)},  {"OBJV", typeid(TKVVideo)},
      {"FILV", typeid(MediaGraph)},  {"TRKV", typeid(MediaTrackBar)},
      {"IMGV", typeid(QLabel)},      {"OBJF", typeid(TKVFlash)},
      {"OBJBR", typeid(TKVBrowser)}, {"OBJTM", typeid(TKVTimer)},
      {"OBJPL", typeid(TKVMPlugin)}, {"PPL", typeid(QTimer)},
  };
  // Comparing typeid of the dereferenced object checks the exact dynamic type, not just a base
  // class.
  for (const auto& component : components) {
    const QObject* found = Find(component.name);
    ASSERT_NE(found, nullptr) << component.name;
    EXPECT_EQ(std::type_index(typeid(*found)), component.type) << component.name;
  }
  // No built child may keep a name starting with this prefix.
  for (const QObject* child : window.children()) {
    EXPECT_FALSE(child->objectName().startsWith("new_kelovarin_"))
        << child->objectName().toStdString();
  }

  // The video's picture label shares the video's bounds. Sound, timer and browser are not placed
  // here.
  const struct {
    const char* name;
    QRect bounds;
  } placed[] = {
      {"OBJT", {12, 5, 50, 20}},     {"OBJE", {10, 40, 80, 21}},  {"OBJB", {100, 40, 75, 25}},
      {"OBJL", {10, 70, 120, 60}},   {"OBJI", {140, 70, 30, 35}}, {"OBJS", {180, 70, 40, 40}},
      {"OBJV", {230, 70, 64, 48}},   {"IMGV", {230, 70, 64, 48}}, {"OBJF", {10, 140, 90, 60}},
      {"OBJPL", {210, 140, 17, 17}},
  };
  for (const auto& object : placed) {
    EXPECT_EQ(Get<QWidget>(object.name).geometry(), object.bounds) << object.name;
  }

  EXPECT_TRUE(Get<QWidget>("OBJT").isEnabled());
  EXPECT_FALSE(Get<QWidget>("OBJOff").isEnabled());
  EXPECT_EQ(Get<TKVTimer>("OBJTM").Interval(), 250);
  // Each track bar's FilterGraph points at what it controls: the sound widget itself, or the
  // video's graph. The video also points at that graph.
  EXPECT_EQ(Get<MediaTrackBar>("SNDSN").FilterGraph, &Get<TKVSound>("OBJSN"));
  EXPECT_EQ(Get<MediaTrackBar>("TRKV").FilterGraph, &Get<MediaGraph>("FILV"));
  EXPECT_EQ(Get<TKVVideo>("OBJV").FilterGraph, &Get<MediaGraph>("FILV"));
  EXPECT_TRUE(Get<QWidget>("SNDSN").isHidden());
  EXPECT_TRUE(Get<QWidget>("TRKV").isHidden());
  // Not started with its page, the video waits hidden.
  EXPECT_TRUE(Get<QWidget>("OBJV").isHidden());
}

// Three images read resources IDATA1..3 through picture_number. IDATA3 is a copy of IDATA1, so the
// shared temporary file ends holding IDATA1's bytes again.
TEST_F(PageBuilding, PicturesPassThroughTheTemporaryFileAndStretchedOnesAreSmoothed) {
  QImage two_by_two(2, 2, QImage::Format_RGB32);
  two_by_two.setPixel(0, 0, qRgb(0, 0, 0));
  two_by_two.setPixel(1, 0, qRgb(100, 0, 40));
  two_by_two.setPixel(0, 1, qRgb(0, 200, 80));
  two_by_two.setPixel(1, 1, qRgb(4, 0, 0));
  QImage green(3, 3, QImage::Format_RGB32);
  green.fill(qRgb(0, 255, 0));
  services.resources["IDATA1"] = testing::EncodeWithQt(two_by_two, "BMP");
  services.resources["IDATA2"] = testing::EncodeWithQt(green, "BMP");
  services.resources["IDATA3"] = services.resources["IDATA1"];

  auto stretched = Placed<container::ImageObject>(0, 0, 40, 40);
  stretched.stretch = true;
  stretched.picture = "a.bmp";
  stretched.picture_number = 1;
  Add("Stretched", stretched);
  auto plain = Placed<container::ImageObject>(50, 0, 40, 40);
  plain.picture = "C:\\pictures\\b.bmp";
  plain.picture_number = 2;
  Add("Plain", plain);
  auto same_size = Placed<container::ImageObject>(100, 0, 2, 2);
  same_size.stretch = true;
  same_size.picture = "c.bmp";
  same_size.picture_number = 3;
  Add("SameSize", same_size);
  Build();

  const auto& smoothed = Get<TKVImage>("OBJStretched");
  EXPECT_EQ(smoothed.Picture.format(), QImage::Format_RGB888);
  EXPECT_EQ(smoothed.Picture.size(), QSize(2, 2));
  // Each channel is the mean of the four pixels: red (0 + 100 + 0 + 4) / 4 = 26, green 200 / 4 =
  // 50, blue (40 + 80) / 4 = 30.
  EXPECT_EQ(smoothed.Picture.pixel(0, 0), qRgb(26, 50, 30));  // the average of all four
  EXPECT_EQ(smoothed.MasterPicture.pixel(0, 0), qRgb(0, 0, 0));
  // A 2x2 picture in a 2x2 box is not smoothed, so its corner stays black.
  EXPECT_EQ(Get<TKVImage>("OBJSameSize").Picture.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_TRUE(services.warnings.empty());

  // Both pictures went through the same file; each image keeps its own.
  const auto& kept = Get<TKVImage>("OBJPlain");
  // Plain still shows green although the file was rewritten afterwards, so each image holds its
  // own decoded copy.
  EXPECT_EQ(kept.Picture.pixel(1, 1), qRgb(0, 255, 0));
  const auto file = services.TempFolder() / "IDATA.bmp";
  EXPECT_EQ(smoothed.ImgPath, file);
  EXPECT_EQ(kept.ImgPath, file);
  std::ifstream stream(file, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(stream), {}};
  EXPECT_EQ(written, services.resources["IDATA3"]);
}

// Probes page pixels for each figure. A line runs between opposite corners of its bounds, for
// example (60, 10) to (60 + 30 - 1, 10 + 20 - 1) = (89, 29), and Reverse swaps the diagonal.
TEST_F(PageBuilding, ShapesPaintTheirFigures) {
  Add("Box", Shape(1, {10, 10, 40, 30}, kRed, kBlack));
  Add("Line", Shape(3, {60, 10, 30, 20}, kRed, kBlack));
  auto reversed = Shape(3, {100, 10, 30, 20}, kRed, kBlack);
  reversed.Reverse = true;
  Add("Reversed", reversed);
  auto polygon = Shape(4, {10, 60, 60, 50}, kRed, kBlack);
  // Points are relative to the shape's corner: (10, 10), (50, 10) and (30, 40) land at (20, 70),
  // (60, 70) and (40, 100). So (40, 70) lies on the top edge and (40, 80) lies inside.
  polygon.points = {{10, 10}, {50, 10}, {30, 40}};
  Add("Polygon", polygon);
  auto hot_spot = polygon;
  hot_spot.shape = 8;
  hot_spot.left = 100;
  Add("HotSpot", hot_spot);
  Build();
  const QImage page_image = Render();

  const struct {
    QPoint at;
    Color color;
    const char* why;
  } probes[] = {
      {{30, 25}, kRed, "rectangle fill"},
      {{10, 10}, kBlack, "rectangle outline"},
      {{60, 10}, kBlack, "line start"},
      {{89, 29}, kBlack, "line end"},
      {{129, 10}, kBlack, "reversed line start"},
      {{100, 29}, kBlack, "reversed line end"},
      {{100, 10}, kWhite, "reversed line leaves the other diagonal"},
      {{40, 70}, kBlack, "polygon outline"},
      {{40, 80}, kRed, "polygon fill"},
      {{130, 80}, kRed, "hot spot fill"},
  };
  for (const auto& probe : probes) {
    EXPECT_EQ(page_image.pixelColor(probe.at), ToQColor(probe.color)) << probe.why;
  }
  // (130, 70) lies on the hot spot's top edge, shifted by left 100, yet it must not be drawn
  // black.
  EXPECT_NE(page_image.pixelColor(130, 70), ToQColor(kBlack)) << "a hot spot has no outline";
}

TEST_F(PageBuilding, LaterObjectsLieOverEarlierOnesButDrawnOnesUnderControls) {
  Add("RedFirst", Shape(1, {0, 0, 50, 50}, kRed, kRed));
  Add("BlueSecond", Shape(1, {25, 25, 50, 50}, kBlue, kBlue));
  Add("BlueFirst", Shape(1, {100, 0, 50, 50}, kBlue, kBlue));
  Add("RedSecond", Shape(1, {125, 25, 50, 50}, kRed, kRed));
  Add("Button", Placed<container::ButtonObject>(200, 200, 60, 30));
  auto label = Placed<container::TextObject>(210, 210, 80, 40);
  label.color = kGreen;
  Add("Label", label);
  Build();
  const QImage page_image = Render();

  // (40, 40) lies in both left squares and takes the later one's blue. (140, 40) lies in both
  // right squares and takes the later red.
  EXPECT_EQ(page_image.pixelColor(40, 40), ToQColor(kBlue));
  EXPECT_EQ(page_image.pixelColor(140, 40), ToQColor(kRed));
  // (280, 245) is inside the label but outside the button, which covers 200..259 by 200..229.
  EXPECT_EQ(page_image.pixelColor(280, 245), ToQColor(kGreen));
  // (230, 215) lies in both the button and the label. Although the label was added later, the
  // button covers it.
  EXPECT_NE(page_image.pixelColor(230, 215), ToQColor(kGreen)) << "the button stays on top";
}

TEST_F(PageBuilding, ListBoxPaintsTheSelectionInItsColoursRightToLeft) {
  auto record = Placed<container::ListBoxObject>(0, 0, 200, 100);
  record.right_to_left = true;
  record.frame = 1;  // none, so that the items start at the list's corner
  record.color = kWhite;
  record.font_color = kBlack;
  record.SelColor = kBlue;
  record.SelFColor = kYellow;
  record.items = {"Item one", "Item two"};
  Add("List", record);
  Build();
  auto& list = Get<TKVListBox>("OBJList");
  // Makes row 0 current, which paints it in the selection colours.
  list.SetCurrentRow(0);
  const QImage image = list.grab().toImage().convertToFormat(QImage::Format_RGB32);

  const struct {
    int row;
    Color fill;
  } rows[] = {{0, kBlue}, {1, kWhite}};
  for (const auto& row : rows) {
    // Each fill reaches one pixel into the next item, so only the inner lines are the row's own.
    const QRect rect = list.ItemRect(row.row).adjusted(0, 1, 0, -1);
    EXPECT_EQ(image.pixelColor(rect.left() + 2, rect.center().y()), ToQColor(row.fill)) << row.row;
    int text_pixels = 0, left_half_text_pixels = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) {
        // Any pixel not in the row's fill counts as text. Finding none left of the centre shows
        // the text is right-aligned.
        if (image.pixelColor(x, y) == ToQColor(row.fill)) continue;
        ++text_pixels;
        if (x < rect.center().x()) ++left_half_text_pixels;
      }
    }
    EXPECT_GT(text_pixels, 0) << row.row;
    EXPECT_EQ(left_half_text_pixels, 0) << "right-aligned, row " << row.row;
  }
  const QRect selected = list.ItemRect(0);
  bool has_selected_text_colour = false;
  // The yellow selection text colour must appear somewhere in row 0's full rectangle.
  for (int x = selected.left(); x <= selected.right(); ++x) {
    for (int y = selected.top(); y <= selected.bottom(); ++y) {
      has_selected_text_colour |= image.pixelColor(x, y) == ToQColor(kYellow);
    }
  }
  EXPECT_TRUE(has_selected_text_colour);
}

TEST_F(PageBuilding, OnlyListBoxesInColumnsScrollSideways) {
  const struct {
    int columns;
    bool right_to_left;
    bool sideways;
  } cases[] = {{0, false, false}, {0, true, false}, {2, false, true}};
  for (const auto& c : cases) {
    QWidget page_window;
    page_window.resize(400, 300);
    auto record = Placed<container::ListBoxObject>(10, 10, 110, 40);
    record.columns = c.columns;
    record.right_to_left = c.right_to_left;
    record.items = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
    // The fixture's page and services are reused, so the page is cleared first to leave only this
    // list.
    page.objects.clear();
    Add("List", record);
    BuildPageObjects(page_window, 2, project, page, services);
    // Showing the window and running events lets the list lay out and settle its scroll bars
    // before they are queried.
    page_window.show();
    QCoreApplication::processEvents();
    auto& list = *page_window.findChild<TKVListBox*>("OBJList");
    EXPECT_EQ(list.ScrollsSideways(), c.sideways) << c.columns;
    if (c.sideways) continue;
    // Overflowing downwards, every item fits the narrowed box.
    EXPECT_TRUE(list.ScrollsDown()) << c.right_to_left;
    // A vertical scroll bar narrows the item area below the contents width, and each item still
    // spans the whole area.
    EXPECT_EQ(list.ItemRect(0).width(), list.ItemArea().width()) << c.right_to_left;
    EXPECT_LT(list.ItemArea().width(), list.contentsRect().width()) << c.right_to_left;
  }
}

// Three cases. With the runtime available, the object is built. With it missing and running
// without it allowed, the object is skipped silently and the next record is still built. With it
// missing and not allowed, one warning and one termination follow, and building stops before
// "After".
TEST_F(PageBuilding, FlashWithoutItsRuntimeIsSkippedOrEndsTheProgram) {
  const struct {
    bool available, run_without_flash;
    bool built, warned, goes_on;
  } cases[] = {
      {true, false, true, false, true},
      {false, true, false, false, true},
      {false, false, false, true, false},
  };
  for (const auto& c : cases) {
    QWidget page_window;
    // Fresh fakes per case, so the warning and termination counts start at zero.
    testing::FakeBuildServices fake;
    fake.flash_available = c.available;
    project.application.options.run_without_flash = c.run_without_flash;
    page.objects.clear();
    Add("Movie", Placed<container::FlashObject>(0, 0, 10, 10));
    Add("After", Placed<container::TextObject>(0, 0, 10, 10));
    BuildPageObjects(page_window, 1, project, page, fake);

    EXPECT_EQ(page_window.findChild<QObject*>("OBJMovie") != nullptr, c.built) << c.available;
    EXPECT_EQ(page_window.findChild<QObject*>("OBJAfter") != nullptr, c.goes_on) << c.available;
    EXPECT_EQ(fake.terminations, c.warned ? 1 : 0);
    ASSERT_EQ(fake.warnings.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      // Only the start and end of the warning text are fixed.
      EXPECT_TRUE(fake.warnings[0].startsWith(
          "Running this application requiers Flash ActiveX to be installed.\rThis ActiveX can be "
          "downloaded from "));
      EXPECT_TRUE(fake.warnings[0].endsWith(
          "\r\rSince it is not installed, you can not run/use this application.\rApplication will "
          "now terminate."));
    }
  }
}

TEST_F(PageBuilding, BrowsersArePlacedOnceTheEventLoopRuns) {
  auto record = Placed<container::BrowserObject>(30, 40, 100, 80);
  record.RealCursor = 1;
  Add("Web", record);
  Build();
  auto& browser = Get<TKVBrowser>("OBJWeb");
  // Right after building, the browser is not yet at its bounds and a child named "NAV" exists.
  EXPECT_NE(browser.geometry(), QRect(30, 40, 100, 80));
  EXPECT_NE(Find("NAV"), nullptr);

  QElapsedTimer waited;
  waited.start();
  // processEvents does not deliver deferred deletions, so they are sent explicitly. The 2000 ms
  // limit makes a stuck build fail instead of hang.
  while (Find("NAV") != nullptr && waited.elapsed() < 2000) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(Find("NAV"), nullptr);
  EXPECT_EQ(browser.geometry(), QRect(30, 40, 100, 80));
  // RealCursor 1 shows as a pointing hand, as on the shape below.
  EXPECT_EQ(browser.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(browser.acceptDrops());
}

// The player's cursors animate only when it puts them on the widget itself.
TEST_F(PageBuilding, ObjectCursorsGoThroughThePlayer) {
  auto text = Placed<container::TextObject>(0, 0, 10, 10);
  text.RealCursor = 13;
  auto shape = Placed<container::ShapeObject>(0, 0, 10, 10);
  shape.RealCursor = 1;
  Add("Label", text);
  Add("Box", shape);
  Build();
  using Applied = std::pair<QString, int>;
  // The services record each object name with its cursor number, in build order.
  EXPECT_EQ(services.applied_cursors, (std::vector<Applied>{{"OBJLabel", 13}, {"OBJBox", 1}}));
  EXPECT_EQ(Get<TKVShape>("OBJBox").cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(PageBuilding, TabOrderMovesEachControlToItsPlace) {
  for (const auto& [name, order] : {std::pair{"A", 2}, {"B", 0}, {"C", 1}}) {
    auto edit = Placed<container::EditObject>(0, 0, 10, 10);
    edit.tab_stop = true;
    edit.tab_order = order;
    Add(name, edit);
  }
  Build();
  // A, alone, stays first (2 is past the end); B moves before it; C between them.
  std::vector<QString> sequence;
  // Walks the focus chain once around from the window, keeping only its direct children.
  for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
    if (w->parentWidget() == &window) sequence.push_back(w->objectName());
  }
  EXPECT_EQ(sequence, (std::vector<QString>{"OBJB", "OBJC", "OBJA"}));
}

TEST_F(PageBuilding, TabOrderOfControlsBuiltAmongLabels) {
  struct Case {
    std::vector<int> orders;  // of the edits A, B, C in build order, a text before each
    std::vector<QString> expected;
  };
  // The expected orders follow this rule: each edit, in build order, goes to index tab_order among
  // the edits placed so far, and stays last when the index is past the end. For {2, 1, 0}: [A],
  // then B at 1 gives [A, B], then C at 0 gives [C, A, B]. For {0, 0, 0} each new edit goes first,
  // giving [C, B, A].
  const std::vector<Case> cases = {
      {{0, 1, 2}, {"OBJA", "OBJB", "OBJC"}},  {{9, 9, 9}, {"OBJA", "OBJB", "OBJC"}},
      {{2, 1, 0}, {"OBJC", "OBJA", "OBJB"}},  {{0, 0, 0}, {"OBJC", "OBJB", "OBJA"}},
      {{-1, 5, 1}, {"OBJA", "OBJC", "OBJB"}},
  };
  for (const Case& c : cases) {
    QWidget page_window;
    page.objects.clear();
    const char* names[] = {"A", "B", "C"};
    for (std::size_t i = 0; i < c.orders.size(); ++i) {
      Add(std::string("T") + names[i], Placed<container::TextObject>(0, 0, 10, 10));
      auto edit = Placed<container::EditObject>(0, 0, 10, 10);
      edit.tab_stop = true;
      edit.tab_order = c.orders[i];
      Add(names[i], edit);
    }
    BuildPageObjects(page_window, 2, project, page, services);
    std::vector<QString> sequence;
    for (QWidget* w = page_window.nextInFocusChain(); w != &page_window;
         w = w->nextInFocusChain()) {
      // Text labels take no focus, so filtering on the focus policy leaves only the edits.
      if (w->parentWidget() == &page_window && w->focusPolicy() != Qt::NoFocus) {
        sequence.push_back(w->objectName());
      }
    }
    EXPECT_EQ(sequence, c.expected) << c.orders[0] << " " << c.orders[1] << " " << c.orders[2];
  }
}

}  // namespace
}  // namespace orvessa::objects
