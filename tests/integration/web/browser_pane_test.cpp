#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "integration/player_fixture.h"
#include "services/loopback_http_server.h"
#include "services/temp_folder.h"

namespace orvessa::integration {
namespace {

// A page whose script runs `then` once it has loaded; its title is `title`.
std::string Html(const std::string& title, const std::string& then = "") {
  return "<html><head><title>" + title + "</title></head><body style='background:#00ff00'>" +
         "<a id='link' href='KV:next'>next</a><a id='blank' href='b.html' target='_blank'>b</a>" +
         "<script>onload=function(){setTimeout(function(){" + then + "},100);};</script>" +
         "</body></html>";
}

// A visible pane on the whole page, starting at a.html beside the presentation. Its title,
// completion, progress and "kv:" scripts record what happened. Until a document has its own
// title, the engine gives its file name as the title.
Json BrowserJson(const std::string& start = "a.html") {
  Json browser = Json::parse(R"({
    "kind": "browser", "name": "web",
    "switches": {"visible": true, "tab_stop": true, "accepts_dropped_files": false,
                 "context_menu": true, "offline": false, "text_selection": true,
                 "border_3d": false, "scroll_bars": true},
    "properties": {"left": 0, "top": 0, "width": 320, "height": 240, "tab_order": 0,
                   "RealCursor": 0, "hint": "",
                   "evntBN": ["#bn=#bn+1", "$urls=$urls+\"|\"+$_url"],
                   "evntAN": ["#an=#an+1", "$seq=$seq+\"a\""],
                   "evntNW": ["#nw=#nw+1"],
                   "evntPC": ["$seq=$seq+\"p\"", "#last=#_progress", "#max=#_progressmax"],
                   "evntSC": [],
                   "evntTC": ["$titles=$titles+\"|\"+$_title"],
                   "evntAC": ["#ac=#ac+1", "$kv=$_kv"]}
  })");
  browser["properties"]["DefPath"] = MediaPath(start);
  return browser;
}

// Whether a process still runs whose environment holds `text`; the player passes its own to the
// web engine's processes.
bool ProcessWithEnvironmentRuns(const std::string& text) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    std::ifstream environ(entry.path() / "environ", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(environ)),
                            std::istreambuf_iterator<char>());
    if (bytes.find(text) != std::string::npos) return true;
  }
  return false;
}

class BrowserPaneTest : public PlayerTest {
 protected:
  std::map<std::string, std::string> Run(std::vector<Json> objects,
                                         const std::map<std::string, std::string>& pages,
                                         int quit_after_ms = 3500,
                                         std::vector<std::string> options = {}) {
    Json page = PageJson("Main", 320, 240);
    page["objects"] = std::move(objects);
    options.push_back("--print-vars");
    run_ = Play(Pack(ProjectJson({page}), pages), options, quit_after_ms);
    EXPECT_EQ(run_.exit_code, 0) << run_.err;
    return PrintedVariables(run_.out);
  }

  static std::string Var(const std::map<std::string, std::string>& vars, const std::string& name) {
    const auto found = vars.find(name);
    return found == vars.end() ? "(unset)" : found->second;
  }

  ProcessResult run_;
};

TEST_F(BrowserPaneTest, PlayerAddressesInAnyCaseAreCancelledAndHandedToTheScript) {
  struct Case {
    const char* name;
    std::string then;
    const char* kv;
  } cases[] = {
      {"a link in capitals", "document.getElementById('link').click()", "next"},
      {"a page script in mixed case", "location.href='kV:show'", "show"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto vars =
        Run({BrowserJson()}, {{"a.html", Html("A", c.then)}}, 3500, {"--debug", "loader"});
    EXPECT_EQ(Var(vars, "$kv"), c.kv) << run_.err;
    EXPECT_EQ(run_.err.find("could not open"), std::string::npos) << "a refusal is no failure";
    EXPECT_EQ(Var(vars, "#ac"), "1");
    EXPECT_EQ(Var(vars, "$_kv"), c.kv);
    // Only the start address went through the before-navigate script, and the pane stayed.
    EXPECT_EQ(Var(vars, "#bn"), "1");
    EXPECT_EQ(Var(vars, "#an"), "1");
    EXPECT_EQ(Var(vars, "$titles"), "|a.html|A");
  }
}

TEST_F(BrowserPaneTest, BeforeNavigateCancelsExactlyWhenTheScriptSetsCancel) {
  struct Case {
    const char* name;
    bool cancel;
    const char* titles;
  } cases[] = {{"cancelled", true, "|a.html|A"}, {"passed", false, "|a.html|A|b.html|B"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json browser = BrowserJson();
    auto& script = browser["properties"]["evntBN"];
    script.push_back("!started=!_cancel");
    if (c.cancel) script.insert(script.end(), {"0(#bn=2)", "!_cancel=1", "1"});
    const auto vars =
        Run({browser}, {{"a.html", Html("A", "location.href='b.html'")}, {"b.html", Html("B")}});
    EXPECT_EQ(Var(vars, "$titles"), c.titles) << run_.err;
    EXPECT_EQ(Var(vars, "#bn"), "2");
    // The script starts with "_cancel" false and sees where the pane is going.
    EXPECT_EQ(Var(vars, "!started"), "False");
    const std::string urls = Var(vars, "$urls");
    EXPECT_TRUE(urls.starts_with("|file:///")) << urls;
    EXPECT_TRUE(urls.ends_with("/b.html")) << urls;
    EXPECT_EQ(Var(vars, "$_flags"), "0") << "a page's own navigation";
    EXPECT_EQ(Var(vars, "#an"), c.cancel ? "1" : "2");
  }
}

TEST_F(BrowserPaneTest, ANewWindowRunsItsScriptAndOpensInThePaneUnlessRefused) {
  struct Case {
    const char* name;
    const char* script;
    const char* titles;
  } cases[] = {{"refused", "!_cancel=1", "|a.html|A"},
               {"allowed", "!_cancel=0", "|a.html|A|b.html|B"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json browser = BrowserJson();
    browser["properties"]["evntNW"].push_back(c.script);
    const auto vars =
        Run({browser}, {{"a.html", Html("A", "window.open('b.html')")}, {"b.html", Html("B")}});
    EXPECT_EQ(Var(vars, "#nw"), "1") << run_.err;
    EXPECT_EQ(Var(vars, "$titles"), c.titles);
  }
}

TEST_F(BrowserPaneTest, ProgressRunsUpToItsMaximumBeforeTheCompletionScript) {
  const auto vars = Run({BrowserJson()}, {{"a.html", Html("A", "document.title='Later'")}});
  EXPECT_EQ(Var(vars, "#an"), "1") << run_.err;
  EXPECT_EQ(Var(vars, "#last"), "100");
  EXPECT_EQ(Var(vars, "#max"), "100");
  const std::string seq = Var(vars, "$seq");
  ASSERT_GE(seq.size(), 2u) << seq;
  EXPECT_EQ(seq.front(), 'p') << seq;
  EXPECT_EQ(seq.find('a'), seq.rfind('a')) << seq;
  EXPECT_EQ(Var(vars, "$titles"), "|a.html|A|Later");
  EXPECT_EQ(Var(vars, "$_title"), "Later");
}

// The reload that follows every operation on a pane runs none of its scripts: a completion
// script that changes its own pane would otherwise never stop. An explicit reload does run them.
TEST_F(BrowserPaneTest, OperationsReloadThePaneQuietlyButAReloadOperationIsHeard) {
  // The first completion asks for a reload; every completion then shows the pane again.
  Json browser = BrowserJson();
  browser["properties"]["evntAN"].insert(
      browser["properties"]["evntAN"].end(),
      {"0(#an=1)", "10(\"web\",\"\").83", "1", "10(\"web\",\"\").4(1)"});
  const auto vars = Run({browser}, {{"a.html", Html("A")}}, 4500);
  EXPECT_EQ(Var(vars, "#an"), "2") << run_.err;
  EXPECT_EQ(Var(vars, "#bn"), "1") << "a reload is no new navigation";
}

TEST_F(BrowserPaneTest, NavigateAndGoBackOperationsMoveThroughTheHistory) {
  Json browser = BrowserJson();
  browser["properties"]["evntAN"] = {
      "#an=#an+1", "0(#an=1)", "10(\"web\",\"\").49(\"" + MediaPath("b.html") + "\")",
      "1",         "0(#an=2)", "10(\"web\",\"\").81",
      "1"};
  const auto vars = Run({browser}, {{"a.html", Html("A")}, {"b.html", Html("B")}});
  EXPECT_EQ(Var(vars, "#an"), "3") << run_.err;
  EXPECT_EQ(Var(vars, "$titles"), "|a.html|A|b.html|B|A");
}

TEST_F(BrowserPaneTest, ALocalPageLoadsItsRelativeScriptsAndPictures) {
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(picture.save(&buffer, "PNG"));
  const std::string page =
      "<script src='parts/s.js'></script><img src='parts/p.png' "
      "onload=\"document.title=window.from+'+picture'\" onerror=\"document.title='none'\">";
  const auto vars = Run({BrowserJson()}, {{"a.html", page},
                                          {"parts/s.js", "window.from='script';"},
                                          {"parts/p.png", png.toStdString()}});
  EXPECT_EQ(Var(vars, "$_title"), "script+picture") << run_.err;
}

// A local page keeps reading its own folder, but a file elsewhere on the machine is out of its
// reach: it could send it anywhere. The page reports through "kv:" once every read ended.
TEST_F(BrowserPaneTest, ALocalPageReadsItsOwnFilesAndNoOthers) {
  services::TempFolder elsewhere;
  const std::string secret =
      QUrl::fromLocalFile(QString::fromStdString(elsewhere.Write("secret.txt", "s").string()))
          .toString()
          .toStdString();
  const std::string page =
      "<script src='parts/s.js'></script><script>"
      "var results={}, pending=3;"
      "function done(name,ok){results[name]=ok?'read':'refused';"
      "  if(--pending==0)location.href='kv:script='+window.from+',picture='+results.picture+"
      "    ',own='+results.own+',other='+results.other;}"
      "function read(name,url){var r=new XMLHttpRequest();r.open('GET',url);"
      "  r.onload=function(){done(name,r.responseText.length>0)};"
      "  r.onerror=function(){done(name,false)};r.send();}"
      "read('own','parts/own.txt');read('other','" +
      secret +
      "');</script>"
      "<img src='parts/p.png' onload=\"done('picture',true)\" onerror=\"done('picture',false)\">";
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(picture.save(&buffer, "PNG"));
  const auto vars = Run({BrowserJson()}, {{"a.html", page},
                                          {"parts/s.js", "window.from='script';"},
                                          {"parts/own.txt", "own"},
                                          {"parts/p.png", png.toStdString()}});
  EXPECT_EQ(Var(vars, "$kv"), "script=script,picture=read,own=read,other=refused") << run_.err;
}

// Only the presentation's own pages run its scripts: neither a page from the network nor a
// frame from the network inside a local page. A local page's own call still counts.
TEST_F(BrowserPaneTest, OnlyThePresentationsOwnPagesCallThePlayer) {
  const std::string calling = "<script>location.href='kv:remote';</script>";
  const std::string html = "Content-Type: text/html\r\n";
  services::LoopbackHttpServer server(
      {{"/page.html", {services::LoopbackHttpServer::Response("200 OK", calling, html)}},
       {"/frame.html", {services::LoopbackHttpServer::Response("200 OK", calling, html)}}});
  struct Case {
    const char* name;
    std::string start;
    const char* kv;
    const char* calls;
    bool refused;  // a remote frame in a local page does not even load
  } cases[] = {
      {"a remote page", server.Url("/page.html"), "(unset)", "(unset)", true},
      {"a remote frame", MediaPath("a.html"), "local", "1", false},
  };
  // The local page calls once its frame has loaded, or failed to.
  const std::string framing = "<iframe src='" + server.Url("/frame.html") +
                              "' onload=\"location.href='kv:local'\"></iframe>";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json browser = BrowserJson();
    browser["properties"]["DefPath"] = c.start;
    const auto vars = Run({browser}, {{"a.html", framing}}, 3500, {"--debug", "web"});
    EXPECT_EQ(Var(vars, "$kv"), c.kv) << run_.err;
    EXPECT_EQ(Var(vars, "#ac"), c.calls);
    EXPECT_EQ(run_.err.find("[web] browser OBJweb refused kv:remote") != std::string::npos,
              c.refused)
        << run_.err;
  }
}

// The border is the pane's own, drawn without the web engine: a pane with no start address
// stays an empty white rectangle.
TEST_F(BrowserPaneTest, TheBorderFollowsTheRecordAndTheBorderOperation) {
  struct Case {
    const char* name;
    bool record;
    const char* exec;
    bool framed;
  } cases[] = {
      {"record on", true, "", true},
      {"record off", false, "", false},
      {"switched off", true, "10(\"web\",\"\").34(0)", false},
      {"switched on", false, "10(\"web\",\"\").34(1)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json browser = BrowserJson();
    browser["switches"]["border_3d"] = c.record;
    browser["properties"]["DefPath"] = "";
    Json page = PageJson("Main", 320, 240);
    page["objects"] = {browser};
    // The pane takes its place from its record only once the event loop runs, after the shot.
    const std::string place = "10(\"web\",\"\").7(20,20)\n10(\"web\",\"\").8(100,80)\n";
    const QImage shot = Screenshot(Pack(ProjectJson({page})), 1, {"--exec", place + c.exec});
    ASSERT_FALSE(shot.isNull()) << last_run_.err;
    EXPECT_EQ(HexColor(shot.pixel(70, 60)), "FFFFFF");
    EXPECT_EQ(HexColor(shot.pixel(20, 20)) != "FFFFFF", c.framed) << HexColor(shot.pixel(20, 20));
  }
}

TEST_F(BrowserPaneTest, APageThatCannotLoadIsReportedAndLeavesNothingBehind) {
  const auto vars = Run({BrowserJson("missing.html")}, {}, 2000, {"--debug", "loader"});
  EXPECT_NE(run_.err.find("[loader] browser OBJweb could not open file:///"), std::string::npos)
      << run_.err;
  EXPECT_NE(run_.err.find("/missing.html"), std::string::npos);
  EXPECT_EQ(Var(vars, "#an"), "(unset)");
  std::error_code missing;
  EXPECT_TRUE(std::filesystem::is_empty(shared_temp(), missing) || missing);
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "data" / "presentation" / "QtWebEngine"));
  EXPECT_FALSE(ProcessWithEnvironmentRuns("ORVESSA_DRIVE_C=" + drive_c().string()));
}

}  // namespace
}  // namespace orvessa::integration
