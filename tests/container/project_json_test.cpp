/*
 * Tests the JSON form of a project: a full round trip, the line-array and hex-colour encodings,
 * defaults for left-out fields, and error messages that give the JSON path of a fault. It also
 * checks that the example in the docs loads. The ProjectQueries tests read marker-derived lists
 * from the same fixture.
 */
#include "container/project_json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "container/project_queries.h"
#include "project_fixture.h"

namespace orvessa::container {
namespace {

using Json = nlohmann::ordered_json;

// Returns a reference into the document, so a test can spoil the object in place. Throws if page 0
// has no object of that kind.
Json& FirstObject(Json& json, const char* kind) {
  for (Json& object : json["pages"][0]["objects"]) {
    if (object["kind"] == kind) return object;
  }
  throw std::logic_error("the fixture has no object of that kind");
}

TEST(ProjectJson, ReadsBackWhatItWrites) {
  Project fixture = MakeFixtureProject();
  // The fixture leaves resources and the payload at their defaults, so they are set here to make
  // the round trip cover them too.
  fixture.resources = {{"BDATAG1", "backgrounds/one.jpg"}};
  fixture.appended_payload = "0";
  EXPECT_EQ(ProjectFromJson(ProjectToJson(fixture)), fixture);
}

TEST(ProjectJson, ScriptsAreLinesAndColoursAreHex) {
  Project project;
  Page& page = project.pages.emplace_back();
  page.ShowScript = "0 $a=\"\xD3\xE1\xC7\xE3\"\r1";
  page.window.page_color = 0x0000FF;
  const Json json = ProjectToJson(project);
  // The \r-separated script becomes one array entry per line, and its bytes are shown as readable
  // text.
  EXPECT_EQ(json["pages"][0]["ShowScript"], Json::array({"0 $a=\"سلام\"", "1"}));
  // The integer holds red in its lowest byte, so 0x0000FF is written in RRGGBB order as "FF0000".
  EXPECT_EQ(json["pages"][0]["window"]["page_color"], "FF0000");
}

TEST(ProjectJson, LeftOutScriptsAndUnusedFieldsTakeTheirDefaults) {
  Json json = ProjectToJson(MakeFixtureProject());
  Json& text = FirstObject(json, "text");
  text["properties"].erase("evntMDown");
  json["pages"][0].erase("unused_23");
  json["pages"][0].erase("markers");
  const Project project = ProjectFromJson(json);
  // objects[0] is the text object, because text comes first in the fixture's kind order.
  EXPECT_EQ(std::get<TextObject>(project.pages[0].objects[0].data).evntMDown, "");
  EXPECT_EQ(project.pages[0].unused_23, "");
  EXPECT_TRUE(project.pages[0].markers.empty());
}

// Each fault names the JSON path of the field.
TEST(ProjectJson, FaultsNameTheField) {
  struct Case {
    std::function<void(Json&)> spoil;
    std::string message;
  };
  // The object indices in the messages follow the fixture's kind order: text 0, edit 1, button 2,
  // shape 4 and list box 11.
  const std::vector<Case> cases = {
      {[](Json& j) { FirstObject(j, "edit")["switches"]["visible"] = 1; },
       "pages[0].objects[1].switches.visible: expected boolean"},
      {[](Json& j) { FirstObject(j, "text")["properties"].erase("caption"); },
       "pages[0].objects[0].properties.caption: missing"},
      {[](Json& j) { FirstObject(j, "button")["kind"] = "gadget"; },
       "pages[0].objects[2].kind: unknown object kind 'gadget'"},
      {[](Json& j) { FirstObject(j, "text")["switches"]["alignment"] = 10; },
       "pages[0].objects[0].switches.alignment: expected integer from 0 to 9"},
      {[](Json& j) { FirstObject(j, "shape")["switches"]["fill_color"] = "12345G"; },
       "pages[0].objects[4].switches.fill_color: expected colour \"RRGGBB\""},
      {[](Json& j) { FirstObject(j, "shape")["properties"]["points"][1] = Json::array({1}); },
       "pages[0].objects[4].properties.points[1]: expected [x, y]"},
      {[](Json& j) { FirstObject(j, "list_box")["properties"]["items"][0] = "\u4e2d"; },
       "pages[0].objects[11].properties.items[0]: has a character that Windows-1256 cannot "
       "hold"},
      {[](Json& j) { j["pages"][0]["window"]["colour_keying"] = true; },
       "pages[0].window.colour_keying: unknown field"},
      {[](Json& j) { j["markers"][0]["tag"] = "WAVE"; },
       "markers[0].tag: unknown marker tag 'WAVE'"},
      {[](Json& j) { j["application"]["display_mode_switches"][0] = 256; },
       "application.display_mode_switches[0]: expected integer from 0 to 255"},
      {[](Json& j) { j["pages"] = Json::object(); }, "pages: expected array"},
  };
  const Json fixture = ProjectToJson(MakeFixtureProject());
  for (const Case& c : cases) {
    // Labels any failure with the expected message, since several cases touch the same objects.
    SCOPED_TRACE(c.message);
    // Each case spoils a fresh copy, so faults never stack up.
    Json json = fixture;
    c.spoil(json);
    try {
      ProjectFromJson(json);
      ADD_FAILURE() << "accepted";
    } catch (const ProjectJsonError& error) {
      // The whole message is compared, path included, not just the error type.
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

TEST(ProjectJson, TheDocumentedExampleLoads) {
  const auto doc = std::filesystem::path(ORVESSA_DOCS_DIR) / "project-json.md";
  std::ifstream file(doc);
  ASSERT_TRUE(file) << doc;
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  // Takes the first json fence. The 8 characters of "```json\n" are skipped to reach the content.
  const std::size_t start = text.find("```json\n");
  ASSERT_NE(start, std::string::npos);
  const std::size_t end = text.find("```", start + 8);
  // An end not found would be npos, and the substring would then run to the end of the text.
  const Project project = ProjectFromJson(Json::parse(text.substr(start + 8, end - start - 8)));
  ASSERT_EQ(project.pages.size(), 1u);
  // The documented example must keep a timer as its first object, with this script.
  EXPECT_EQ(std::get<TimerObject>(project.pages[0].objects.at(0).data).evntTimer, "0 #n=#n+1");
}

TEST(ProjectQueries, ListsFollowTheMarkersInRecordOrder) {
  const Project project = MakeFixtureProject();
  EXPECT_EQ(
      EmbeddedFileList(project),
      (std::vector<std::string>{"intro.mp3", "hand.cur", "late.txt", "only.txt", "\xC7.txt"}));
  EXPECT_EQ(FontFileList(project),
            (std::vector<std::string>{"[src]fonts\\\xC8\xD1.ttf", "late.ttf"}));
  // The later THRD marker overwrites from the first slot on and leaves the rest.
  EXPECT_EQ(ThreadPriorityCodes(project), (std::vector<int>{-3, 6, 1}));
  ASSERT_EQ(UserFunctionList(project).size(), 1u);
  EXPECT_EQ(UserFunctionList(project)[0].body, "0 #a=1\r1");
}

TEST(ProjectQueries, GetDBIgnoresCaseAndTakesTheFirst) {
  // Both names match "Main" when case is ignored; only the first counts.
  const std::vector<TOVDatabase> databases = {{"main", "first"}, {"MAIN", "second"}};
  EXPECT_EQ(GetDB(databases, "Main")->connection, "first");
  EXPECT_EQ(GetDB(databases, "other"), std::nullopt);
}

TEST(ProjectQueries, DisplayModeSwitchesBeyondTheFieldAreOff) {
  Application application;
  // A one-byte field holds only the first switch. The second lies past the end and reads as off.
  application.display_mode_switches = "\x01";
  EXPECT_TRUE(SelectsDisplayMode(application));
  EXPECT_FALSE(QuitsWithoutDisplayMode(application));
}

}  // namespace
}  // namespace orvessa::container
