/*
 * Loads a presentation into the main window. It reads the executable's appended block, makes a
 * temporary folder for this run, then replays the project in record order. First come the header
 * settings, display mode, fonts and databases, then embedded files and cursors just before page 1,
 * then each page's window, objects and bindings; every page is then placed on the screen. Load
 * catches every failure: StartupAborted ends the run with the exit code already decided, and any
 * other exception shows a warning and exits with 1. StopWhenAskedToEnd, called between steps,
 * turns a termination request into StartupAborted.
 */
#include <QApplication>
#include <QScreen>
#include <fstream>
#include <sstream>

#include "app/display_modes.h"
#include "app/dump_and_extract.h"
#include "app/extract_embed.h"
#include "app/page_setup.h"
#include "app/player.h"
#include "app/tkv_load.h"
#include "container/appended_block.h"
#include "container/database_declarations.h"
#include "container/project_queries.h"
#include "objects/cursor_loader.h"
#include "objects/picture_loader.h"
#include "services/codepage.h"
#include "services/debug_log.h"
#include "services/run_folder.h"

// The main window's start-up: the project replayed in record order.
namespace orvessa::app {
namespace {

// Thrown once everything to say has been said: the presentation cannot be played, or the run
// was asked to end.
struct StartupAborted {};

// The throw unwinds to Load, which then shuts down with 0 because the request is set.
void StopWhenAskedToEnd(const script::TerminateRequest& request) {
  if (request.Requested()) throw StartupAborted{};
}

// Shown only when no listed display mode fits and the project quits in that case.
constexpr char kScreenResolutionText[] =
    "Your system does not support the screen resolution which this application can run in.\r"
    "Try running this program with another Monitor. Application will now terminate.";

// The payload's first line decides: for "1\r\nrest", find_first_of gives 1 and substr(0, 1) is
// "1", so true; "10" or an empty payload give false. With no line break, npos takes the whole
// payload.
bool SplashWanted(std::string_view payload) {
  return payload.substr(0, payload.find_first_of("\r\n")) == "1";
}

// Throws a runtime_error, which Load's generic handler shows as a load failure.
const QScreen& Screen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) throw std::runtime_error("No screen is available");
  return *screen;
}

// X11 reports 24 bits for what is a 32-bit mode elsewhere; deep-colour screens count as 32.
DisplayMode RealScreenMode(const QScreen& screen) {
  // Example: depth 24 gives 32, 8 and 16 are kept, 30 gives 32; a refresh rate of 59.94 rounds to
  // 60.
  const int depth = screen.depth() == 8 || screen.depth() == 16 ? screen.depth() : 32;
  return {screen.geometry().width(), screen.geometry().height(), depth,
          static_cast<int>(screen.refreshRate() + 0.5)};
}

// The cursor shadow, the mouse buttons and menu fading are the user's: they are never changed.
void NoteSystemSettings(const container::ApplicationOptions& options) {
  // Only logs which of the three options the project asked for; nothing is applied.
  std::string asked;
  if (options.cursor_shadow_off) asked += " cursor-shadow-off";
  if (options.swap_mouse_buttons) asked += " swap-mouse-buttons";
  if (options.menu_fade_off) asked += " menu-fade-off";
  if (!asked.empty())
    services::DebugLine(services::DebugChannel::kLoader,
                        "system settings left as they are:" + asked);
}

// Collects, in marker order, the given member of every marker holding the MarkerType alternative;
// other alternatives are skipped.
template <class MarkerType, class Member>
std::vector<std::string> MarkerTexts(const std::vector<container::Marker>& markers, Member member) {
  std::vector<std::string> texts;
  for (const container::Marker& marker : markers) {
    if (const auto* found = std::get_if<MarkerType>(&marker)) texts.push_back(found->*member);
  }
  return texts;
}

// nullopt only when the file cannot be opened; an empty file gives an empty string, which the
// caller still passes to the cursor loader.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

// Runs on the async thread started in MakeRunFolder; every std::exception is caught here, so none
// reaches the future.
void RemoveAbandonedRunFoldersIn(const std::filesystem::path& shared) {
  try {
    if (const int removed = services::RemoveAbandonedRunFolders(shared)) {
      services::DebugLine(services::DebugChannel::kLoader,
                          "removed the folders of " + std::to_string(removed) +
                              " ended runs from " + shared.string());
    }
  } catch (const std::exception& error) {
    services::DebugLine(services::DebugChannel::kLoader,
                        std::string("the folders of ended runs stay: ") + error.what());
  }
}
}  // namespace

// Returns true only when every page is built and no end was asked. Before each false return,
// Shutdown has been called with the exit code.
bool Player::Load() {
  std::string payload;
  bool has_block = false;
  try {
    has_block = container::ReadAppendedBlock(options_.file, payload);
  } catch (const std::exception&) {
    boxes_.Show(MessageIcon::kError, "KV.SYNTX ERR", "Executable file is corrupted.");
    Shutdown(1);
    return false;
  }

  // Comes first because folders_, which the extraction before page 1 uses, is only set in
  // MakeRunFolder.
  MakeRunFolder();
  // Page 1's form exists before the records are read; BuildPage fetches it by number instead of
  // adding it.
  pages_.Add(std::make_unique<TKVForm>(1, *this));
  // Offscreen nobody would see the splash; one not shown is not made.
  std::optional<TKVLoad> splash;
  if (has_block && SplashWanted(payload) && !options_.offscreen) splash.emplace().ShowNow();
  try {
    StopWhenAskedToEnd(terminate_);
    // The mode list must exist before ReadProject, since SelectStartupDisplayMode, reached through
    // ApplyHeader, searches it.
    changes_.display_modes.mode_list =
        DisplayModeList(VirtualDisplayModes(RealScreenMode(Screen())));
    ReadProject(splash ? &*splash : nullptr);
    FinishPages();
    StopWhenAskedToEnd(terminate_);
    // The splash closes before loaded_ is set.
    splash.reset();
    loaded_ = true;
    return true;
  } catch (const StartupAborted&) {
    // Whatever the loading changed on the machine so far is put back; a run asked to end ends
    // as a normal one.
    Shutdown(terminate_.Requested() ? 0 : 1);
    return false;
  } catch (const std::exception& error) {
    // The splash is closed before the warning box appears.
    splash.reset();
    boxes_.Show(MessageIcon::kWarning, title_, LoadFailureText(error.what()));
  }
  // A presentation that cannot be played says so in its exit code, also when a signal closed
  // its warning.
  Shutdown(1);
  return false;
}

void Player::MakeRunFolder() {
  // A folder of its own keeps runs side by side from deleting each other's files. The folders of
  // runs that were killed go on a thread while this run loads: their extracted files can be
  // large. The sweep never takes this run's folder, which is locked from the start.
  try {
    const std::filesystem::path shared = paths_.ToHost(paths_.TempFolder());
    // If any of these steps throws, the sweep is not started and the failure is only logged.
    changes_.run_folder.emplace(shared);
    paths_.SetOwnTempFolder(changes_.run_folder->Name());
    changes_.abandoned_folders_sweep =
        std::async(std::launch::async, RemoveAbandonedRunFoldersIn, shared);
  } catch (const std::exception& error) {
    services::DebugLine(services::DebugChannel::kLoader,
                        std::string("the run shares the temporary folder: ") + error.what());
  }
  // Runs whether or not the run folder was made, so the startup paths follow whichever temporary
  // folder paths_ ended with.
  folders_ = MakeStartupPaths(paths_, host_.CommandLine().front());
}

void Player::ReadProject(TKVLoad* splash) {
  // A presentation already being opened on another thread is taken from its future, otherwise it
  // is opened here. get() rethrows the opening's exception into Load's handler.
  presentation_.emplace(presentation_opening_.valid()
                            ? presentation_opening_.get()
                            : container::OpenPresentationFile(options_.file));
  const container::Project& project = presentation_->project;
  pages_.SetRecords(project.pages);
  changes_.embedded_files = container::EmbeddedFileList(project);

  // Kept in marker order, which gives each function its position in the list.
  for (const container::Marker& marker : project.markers) {
    if (const auto* function = std::get_if<container::TFunc>(&marker)) {
      user_functions_.push_back({function->thread, function->body, function->shortcut});
    }
  }
  runtime_.threads.SetSlots(container::ThreadPriorityCodes(project));
  ApplyHeader(project.application);
  RegisterFonts(project.markers);
  // records_only skips the database declarations here and the page bindings in BuildPage.
  if (!options_.records_only) {
    // The library is named by its DOS path and also by that path mapped to the host; both go to
    // the loader.
    const std::string library = paths_.SystemFolder() + "\\sqlite3.dll";
    databases_ = container::LoadDatabaseDeclarations(
        project, paths_.ToHost(library), library,
        [this](std::string_view name) { return Resource(name); });
  }
  // Extraction and cursor loading run once, just before page 1 is built, with the splash showing
  // their progress.
  for (std::size_t i = 0; i < project.pages.size(); ++i) {
    if (i == 0) ExtractEmbedAndLoadCursors(splash);
    BuildPage(static_cast<int>(i) + 1, project.pages[i]);
    // A page build that sets build_terminated_ aborts the load with exit code 1, unless
    // termination was also asked.
    if (build_terminated_) throw StartupAborted{};
    StopWhenAskedToEnd(terminate_);
  }
}

void Player::ApplyHeader(const container::Application& application) {
  // An empty title keeps title_ as it was; a set title is converted from Windows-1256 to UTF-8.
  if (!application.title.empty()) title_ = services::Cp1256ToUtf8(application.title);
  QCoreApplication::setApplicationName(QString::fromStdString(title_));
  runner_.SetErrorScript(application.ErrorScript);
  runtime_.lan.SetReceiveScripts(application.LanMessageScript, application.LanFileScript);

  const container::ApplicationOptions& options = application.options;
  NoteSystemSettings(options);
  // The screen saver is held off only when the run is not offscreen.
  if (options.screen_saver_off && !options_.offscreen) changes_.screen_saver.Inhibit();
  hints_.Apply(HintSettingsOf(application));

  SelectStartupDisplayMode(application);
}

void Player::SelectStartupDisplayMode(const container::Application& application) {
  DisplayModeState& modes = changes_.display_modes;
  // The startup index is the real screen's mode in the list. It stays current unless a mode is
  // selected below.
  const std::string current = DisplayModeText(RealScreenMode(Screen()));
  modes.startup_index = StartupModeIndex(modes.mode_list, current);
  modes.current_index = modes.startup_index;
  if (!container::SelectsDisplayMode(application)) return;

  // The real screen is never switched, so every listed mode can be "set".
  const DisplayModeChoice choice = SelectDisplayMode(modes.mode_list, application.display_mode,
                                                     [](std::size_t) { return true; });
  switch (choice.outcome) {
    case ModeSelection::kSwitched:
      modes.current_index = static_cast<int>(choice.index);
      modes.selected = true;
      // _resolutionOK tells the project's scripts whether the asked mode was found; false does not
      // stop loading, except in the quitting case below.
      runtime_.values.SetBoolVar("_resolutionOK", true);
      services::DebugLine(services::DebugChannel::kLoader,
                          "display mode recorded, not set: " + modes.mode_list[choice.index]);
      break;
    case ModeSelection::kExactFailed:
      runtime_.values.SetBoolVar("_resolutionOK", false);
      break;
    case ModeSelection::kNoneFound:
      if (container::QuitsWithoutDisplayMode(application)) {
        boxes_.Show(MessageIcon::kWarning, "Screen Resolution", kScreenResolutionText);
        throw StartupAborted{};
      }
      runtime_.values.SetBoolVar("_resolutionOK", false);
      break;
  }
}

// AddFontFile returning an empty list means the file gave no font, which is only logged.
void Player::RegisterFonts(const std::vector<container::Marker>& markers) {
  for (const std::string& path :
       MarkerTexts<container::FontMarker>(markers, &container::FontMarker::path)) {
    try {
      const std::filesystem::path host = paths_.ToHost(path);
      if (changes_.project_fonts.AddFontFile(QString::fromStdString(host.string())).isEmpty()) {
        services::DebugLine(services::DebugChannel::kLoader, "no font in " + host.string());
      }
    } catch (const std::exception& error) {
      // A font the system cannot add is left out, as the platform call reports nothing.
      services::DebugLine(services::DebugChannel::kLoader,
                          std::string("font not added: ") + error.what());
    }
  }
}

void Player::ExtractEmbedAndLoadCursors(TKVLoad* splash) {
  const container::Project& project = presentation_->project;
  changes_.extraction_folder = paths_.ToHost(folders_.ExtractionFolder());
  // Only the entries read so far are in the list at the first page.
  const auto entries = MarkerTexts<container::EmbeddedFileMarker>(
      project.markers, &container::EmbeddedFileMarker::file_name);
  ExtractEmbed(
      entries, project.application.options.extract_all, changes_.extraction_folder,
      [this](std::string_view name) { return Resource(name); },
      [&](int maximum, int position) {
        // Called for each progress step; a termination request throws StartupAborted out of
        // ExtractEmbed and up to Load.
        if (splash) splash->SetProgress(maximum, position);
        // A request to end stops the extraction between two files.
        StopWhenAskedToEnd(terminate_);
      });
  LoadCursors(
      MarkerTexts<container::CursorMarker>(project.markers, &container::CursorMarker::path));
}

// Project cursors get their codes by position, the first being 13. A failing file therefore stops
// all loading after it, since skipping it would shift the codes of the rest.
void Player::LoadCursors(const std::vector<std::string>& cursor_files) {
  for (const std::string& file : cursor_files) {
    std::optional<objects::CursorShape> shape;
    try {
      if (const auto bytes = ReadWholeFile(paths_.ToHost(ParsePathDirect(file)))) {
        shape = objects::LoadCursorShape(*bytes);
      }
    } catch (const std::exception&) {
    }
    if (!shape) {
      services::DebugLine(services::DebugChannel::kLoader,
                          "cursor not loaded, nor any after it: " + services::Cp1256ToUtf8(file));
      return;
    }
    cursors_.Add(*shape);
  }
}

// Backgrounds are resources named BDATAG plus the page number, e.g. BDATAG3 for page 3; a missing
// resource gives a null image.
QImage Player::GetBG(int page_number) {
  const auto bytes = Resource("BDATAG" + std::to_string(page_number));
  if (!bytes) return {};
  return objects::LoadPicture(*bytes).image;
}

// Only a page with the bitmap-mask transition and a mask path gets an image. The image is null
// otherwise, and also when loading fails.
QImage Player::TransitionMask(const container::Page& page) const {
  if (page.window.transition != static_cast<int>(objects::PageTransition::kBitmapMask) ||
      page.transition_mask.empty()) {
    return {};
  }
  QImage mask;
  try {
    mask.load(QString::fromStdString(paths_.ToHost(page.transition_mask).string()));
  } catch (const std::exception&) {
    // A path of no drive finds no picture, like a missing file.
  }
  if (mask.isNull()) {
    services::DebugLine(services::DebugChannel::kLoader,
                        "transition mask not loaded, the page blends: " +
                            services::Cp1256ToUtf8(page.transition_mask));
  }
  return mask;
}

void Player::BuildPage(int page_number, const container::Page& page) {
  // Page 1 reuses the form made in Load, and each later page adds a new form. This is why pages
  // are built in the order 1, 2, 3.
  TKVForm& form = page_number == 1 ? *pages_.GetFormByNum(1)
                                   : pages_.Add(std::make_unique<TKVForm>(page_number, *this));
  // main_cursor_code_ keeps page 1's cursor code.
  if (page_number == 1) main_cursor_code_ = page.cursor;
  SetUpPageWindow(form, page, GetBG(page_number), TransitionMask(page));
  cursors_.Apply(form, CursorCodeShown(page.cursor));
  RegisterFonts(page.markers);
  objects::BuildPageObjects(form, page_number, presentation_->project, page, *this);
  // With records_only, only the objects are built; no events, media, plugins, flash or browsers
  // are bound.
  if (options_.records_only) return;
  object_events_.BindPage(form);
  media_.BindPage(form);
  plugins_.BindPage(form);
  flash_.BindPage(form);
  browsers_.BindPage(form);
}

// One PageFrames is passed to every PlacePage call, in page order, after all pages are built.
void Player::FinishPages() {
  const QScreen& screen = Screen();
  PageFrames frames;
  for (int n = 1; n <= pages_.PageCount(); ++n) {
    PlacePage(*pages_.GetFormByNum(n), *pages_.Record(n), screen.geometry(),
              screen.availableGeometry(), frames);
  }
}

// Page 1 is shown last, after those other pages that start visible.
void Player::ShowPages() {
  for (int n = 2; n <= pages_.PageCount(); ++n) {
    if (PageStartsVisible(*pages_.Record(n))) pages_.GetFormByNum(n)->show();
  }
  pages_.GetFormByNum(1)->show();
}

}  // namespace orvessa::app
