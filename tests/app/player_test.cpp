/*
 * Drives the whole Player offscreen on real packed presentations. PlayerTest builds a
 * container::Project in each test, and Load writes it as JSON, packs it into an executable and
 * loads that. Play shows the pages, runs a hook once page 1 is up and runs the Qt event loop until
 * the player ends it. A 5-second single-shot timer exits with 99 if nothing else does. The tests
 * then read script variables through Number and check windows, files and exit codes: closing
 * pages, button clicks, shutdown clean-up, a shutdown requested from another thread, and
 * display-mode checks.
 */
#include "app/player.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "container/project_json.h"
#include "services/temp_folder.h"

namespace orvessa::app {
namespace {

// A 200×100 page with colour 0xC0C0C0, enough for a page to be shown.
container::Page MakePage(const std::string& name) {
  container::Page page;
  page.name = name;
  page.client_width = 200;
  page.client_height = 100;
  page.window.page_color = 0xC0C0C0;
  return page;
}

// A presentation packed from `project` into a folder of its own, played offscreen with drive C:
// in that folder too.
class PlayerTest : public testing::Test {
 protected:
  PlayerTest() {
    // Drive C: is pointed at a folder inside the test's temporary folder, so nothing the
    // presentation writes leaves it.
    setenv("ORVESSA_DRIVE_C", (temp.path() / "c").c_str(), 1);
    project.application.title = "Test";
    project.appended_payload = "0";
    safety.setSingleShot(true);
    // Exit code 99 marks a run the player never ended, and no expected code is 99.
    safety.callOnTimeout([] { QCoreApplication::exit(99); });
  }
  // Unset again so later tests do not inherit this test's drive C: folder.
  ~PlayerTest() override { unsetenv("ORVESSA_DRIVE_C"); }

  Player& Load() {
    // Packs into the same show.exe on each call. Load failures show their text from `err`, where
    // the message boxes write.
    const auto json = temp.Write("project/project.json", container::ProjectToJson(project).dump());
    const auto exe = temp.path() / "show.exe";
    container::PackPresentation(json, exe);
    player.emplace(PlayerOptions{exe, {}, true, {}, false}, boxes);
    EXPECT_TRUE(player->Load()) << err.str();
    return *player;
  }

  // Shows the pages and runs the event loop until the player ends it; `then` runs once page 1
  // has been shown.
  int Play(std::function<void()> then) {
    // The hook is set before ShowPages so that showing page 1 cannot happen before it is in place.
    player->SetFirstShownHook(std::move(then));
    player->ShowPages();
    safety.start(5000);
    // The exit code is what the player passed to end the loop, or 99 from the safety timer.
    return QApplication::exec();
  }

  // An unset variable reads as 0 here, as the counters starting from nothing show.
  double Number(const char* name) { return player->Runtime().values.GetNumberVar(name); }

  services::TempFolder temp;
  container::Project project;
  std::ostringstream err;
  MessageBoxes boxes{true, err};
  std::optional<Player> player;
  QTimer safety;
};

TEST_F(PlayerTest, MainWindowCloseAsksTheCloseScriptAndEndsWithZero) {
  project.pages.push_back(MakePage("Main"));
  project.pages[0].ShowScript = "#shown=#shown+1";
  // The first attempt is refused, the second accepted.
  project.pages[0].CloseScript = "#closes=#closes+1\r!_close=#closes-1";
  Load();
  TKVForm* main = player->Pages().GetFormByNum(1);
  double shown_before_hook = -1;
  bool visible_after_refusal = false;
  const int code = Play([&] {
    shown_before_hook = Number("shown");
    main->close();
    visible_after_refusal = main->isVisible();
    main->close();
  });
  EXPECT_EQ(code, 0);
  // The show script has already run exactly once when the hook starts.
  EXPECT_EQ(shown_before_hook, 1);
  EXPECT_TRUE(visible_after_refusal);
  EXPECT_EQ(Number("closes"), 2);
  EXPECT_FALSE(main->isVisible());
}

TEST_F(PlayerTest, AnotherPageClosesByHidingAndItsScriptRunsOnlyOnItsFirstHide) {
  project.pages.push_back(MakePage("Main"));
  project.pages.push_back(MakePage("Info"));
  project.pages[1].CloseScript = "#info_closes=#info_closes+1";
  Load();
  TKVForm* info = player->Pages().GetFormByNum(2);
  const int code = Play([&] {
    EXPECT_TRUE(info->isVisible());
    // Hiding, showing and then closing hides the page twice, yet the close script must count only
    // one.
    info->hide();
    info->show();
    info->close();
    EXPECT_FALSE(info->isVisible());
    // Closing a page other than the main one leaves the presentation running, so Shutdown ends it.
    EXPECT_TRUE(player->Pages().GetFormByNum(1)->isVisible());
    player->Shutdown(0);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Number("info_closes"), 1);
}

TEST_F(PlayerTest, AButtonClickRunsItsScriptWhichChangesThePage) {
  project.pages.push_back(MakePage("Main"));
  project.pages.push_back(MakePage("Info"));
  // Page 2 starts hidden, so seeing it after the click shows that the script changed the page.
  project.pages[1].window.starts_hidden = true;
  container::ButtonObject next;
  next.visible = next.enabled = true;
  next.width = 80;
  next.height = 24;
  next.evntMup = "#clicks=#clicks+1\r13";
  project.pages[0].objects.push_back({"next", next, {}});
  Load();
  TKVForm* main = player->Pages().GetFormByNum(1);
  TKVForm* info = player->Pages().GetFormByNum(2);
  const int code = Play([&] {
    // The button is looked up under the name "OBJnext", made from the object's name "next".
    auto* button = main->findChild<QAbstractButton*>("OBJnext");
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_TRUE(info->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(player->Pages().CurrentPageNumber(), 2);
    player->Shutdown(0);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Number("clicks"), 1);
}

// With extract_all the resource is copied to KVTEMP inside the player's temporary folder at load
// time. Shutdown must remove both the file and the folder.
TEST_F(PlayerTest, ShutdownDeletesTheExtractedFiles) {
  project.application.options.extract_all = true;
  project.markers.push_back(container::EmbeddedFileMarker{"C:\\media\\note.txt"});
  project.markers.push_back(container::EmbeddedFileMarker{"hand.cur"});
  project.resources.push_back({"DATAE1", "note.txt"});
  temp.Write("project/note.txt", "kept while playing");
  project.pages.push_back(MakePage("Main"));
  Load();
  const auto note = player->TempFolder() / "KVTEMP" / "note.txt";
  EXPECT_TRUE(std::filesystem::exists(note));
  EXPECT_EQ(Play([&] { player->Shutdown(0); }), 0);
  EXPECT_FALSE(std::filesystem::exists(note));
  EXPECT_FALSE(std::filesystem::exists(player->TempFolder())) << "the run's own folder goes too";
}

// The request comes from another thread while the main thread pauses in a script; the shutdown
// must follow once the script has returned, not when the pause would have ended.
TEST_F(PlayerTest, AShutdownRequestedWhileAScriptPausesEndsThePresentation) {
  project.pages.push_back(MakePage("Main"));
  Load();
  std::thread requester;
  const int code = Play([&] {
    // The 50 ms delay lets the main thread enter the 600000 ms pause before the request arrives.
    // That pause is far beyond the safety timer, so only an early end gives code 0.
    requester = std::thread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      player->RequestShutdown();
    });
    player->Scripts().Run(1, "#before=1\r25(600000)\r#after=1");
  });
  // Joined before the checks so the thread never outlives the test's objects.
  requester.join();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Number("before"), 1);
  // #after stays 0, so the line after the pause never ran.
  EXPECT_EQ(Number("after"), 0);
  EXPECT_FALSE(std::filesystem::exists(player->TempFolder()));
}

// The second byte of display_mode_switches turns the warning on. A mode the screen cannot show
// then stops loading with a message. Without the warning it loads and sets _resolutionok false.
// The two 800×600 cases differ in colours and hertz yet both load with the resolution accepted.
TEST_F(PlayerTest, DisplayModeSelection) {
  struct Case {
    const char* wanted;
    bool warn;
    bool loads;
    bool resolution_ok;
  } cases[] = {
      {"800x600 1 Colors 60 Hertz", true, true, true},
      {"800x600 65536 Colors 75 Hertz", true, true, true},
      {"1x1 1 Colors 60 Hertz", false, true, false},
      {"1x1 1 Colors 60 Hertz", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wanted);
    // Reset each pass so the previous case's project, messages and player do not leak in.
    project = {};
    project.appended_payload = "0";
    project.application.display_mode_switches = std::string{'\x01', c.warn ? '\x01' : '\x00'};
    project.application.display_mode = c.wanted;
    project.pages.push_back(MakePage("Main"));
    const auto json = temp.Write("project/project.json", container::ProjectToJson(project).dump());
    container::PackPresentation(json, temp.path() / "modes.exe");
    err.str("");
    player.reset();
    player.emplace(PlayerOptions{temp.path() / "modes.exe", {}, true, {}, false}, boxes);
    EXPECT_EQ(player->Load(), c.loads);
    EXPECT_EQ(err.str().find("does not support the screen resolution") != std::string::npos,
              !c.loads)
        << err.str();
    if (c.loads) {
      EXPECT_EQ(player->Runtime().values.GetBoolVar("_resolutionok"), c.resolution_ok);
    }
  }
}

}  // namespace
}  // namespace orvessa::app
