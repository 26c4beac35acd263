/*
 * Turns the player's argument list into a CommandLine. A single pass takes options until "--" or
 * the first argument that is not an option; that argument becomes the presentation file, and all
 * later ones are the presentation's own. Values that need a number or an "N=FILE" pair are parsed
 * by two helpers. Checks after the pass refuse options that need a file or that exclude each
 * other, and every refusal is a UsageError carrying a message for the user.
 */
#include "app/command_line.h"

#include <charconv>

namespace orvessa::app {
namespace {

// Accepts only a whole number that fills all of text: "12" gives 12, while "", "+5", " 5", "5x"
// and a value too large for int fail in from_chars or the end check. "-3" parses but is refused as
// negative; every failure throws UsageError naming the option.
int ParseNonNegative(const std::string& text, const std::string& option) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) {
    throw UsageError(option + " needs a non-negative whole number, not '" + text + "'");
  }
  return value;
}

// "N=FILE" with N at least 1.
std::pair<int, std::string> ParseNumberedFile(const std::string& text, const std::string& option,
                                              const std::string& form) {
  // Splits at the first "=", so the file part may hold more: "2=a=b.png" gives 2 and "a=b.png". A
  // missing "=" or an empty file part is refused here, an empty or non-numeric number part by
  // ParseNonNegative, and 0 by the check after it.
  const auto equals = text.find('=');
  if (equals == std::string::npos || equals + 1 == text.size()) {
    throw UsageError(option + " needs " + form + ", not '" + text + "'");
  }
  const int number = ParseNonNegative(text.substr(0, equals), option);
  if (number < 1) throw UsageError(option + " counts from 1");
  return {number, text.substr(equals + 1)};
}

}  // namespace

const char* const kUsageText =
    "Usage:\n"
    "  orvessa [OPTIONS] FILE.exe [ARGS...]   play a presentation; ARGS are its own arguments\n"
    "  orvessa [OPTIONS] FOLDER|DISC.iso [ARGS...]\n"
    "                                         play a disc, a folder or an ISO 9660 image: the\n"
    "                                         program autorun.inf opens, or its only\n"
    "                                         presentation\n"
    "  orvessa --dump FILE.exe                print the project as JSON (UTF-8)\n"
    "  orvessa --extract DIR FILE.exe         write every embedded file, picture and background\n"
    "                                         into DIR\n"
    "  orvessa --empty [OPTIONS]              a blank presentation: a script console\n"
    "  orvessa --registry-export FILE.reg     write the user's registry as a .reg file\n"
    "  orvessa --registry-import FILE.reg     add the keys and values of a .reg file to the\n"
    "                                         user's registry (all of them or, after an error,\n"
    "                                         none)\n"
    "\n"
    "Options:\n"
    "  --offscreen          run without a window system\n"
    "  --exec TEXT          once page 1 is shown, run the script TEXT (may repeat; each runs in\n"
    "                       order as its own script)\n"
    "  --screenshot N=OUT.png  after loading and the --exec texts, save page N as a PNG\n"
    "  --thumbnail N=OUT.png  offscreen, save page 1 scaled to fit N x N pixels and end,\n"
    "                       as the records build it: no script, sound, plug-in or web\n"
    "                       engine runs, and nothing but OUT.png is written; a file that is\n"
    "                       not a presentation gives no image and status 1\n"
    "  --thumbnail-timeout MS  a thumbnail not made within MS milliseconds (default 5000)\n"
    "                       gives no image and status 1\n"
    "  --sandbox            play in a box the kernel keeps (Landlock): the presentation reads\n"
    "                       only its own folder or disc, writes only drive C: and its\n"
    "                       temporary folder, has no Z: drive, asks before opening other\n"
    "                       files and has no network\n"
    "  --allow-network      with --sandbox: let the presentation use the network\n"
    "  --quit-after MS      orderly shutdown after MS milliseconds (as SIGINT, SIGTERM, SIGHUP\n"
    "                       and SIGQUIT give at any time, even while a script is busy)\n"
    "  --print-vars         at exit, print every script variable, sorted\n"
    "  --debug CHANNELS     diagnostics on stderr: loader,script,events,media,web or all;\n"
    "                       --debug help lists them\n"
    "  --help               show this text\n"
    "  --version            show the version\n"
    "\n"
    "Exit status: 0 normal end (also after --quit-after or a quit signal); 1 the presentation\n"
    "could not be loaded; 2 a script error in an --exec text (or, offscreen, any script error\n"
    "that would have shown a message box).\n";

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine result;
  // Held aside until after the loop, so --thumbnail-timeout may come before or after --thumbnail;
  // it is checked against the thumbnail below.
  std::optional<int> thumbnail_time_limit;
  std::size_t i = 0;
  // Moves i onto the value so the loop's ++i steps past it; an option at the end of the list
  // throws instead of reading past it.
  auto value_of = [&](const std::string& option) -> const std::string& {
    if (i + 1 >= args.size()) throw UsageError(option + " needs a value");
    return args[++i];
  };
  // An option given twice keeps its last value, except --exec and --screenshot, which collect each
  // one in order.
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      result.help = true;
    } else if (arg == "--version") {
      result.version = true;
    } else if (arg == "--dump") {
      result.dump = true;
    } else if (arg == "--extract") {
      result.extract_dir = value_of(arg);
    } else if (arg == "--registry-export") {
      result.registry_export = value_of(arg);
    } else if (arg == "--registry-import") {
      result.registry_import = value_of(arg);
    } else if (arg == "--offscreen") {
      result.offscreen = true;
    } else if (arg == "--empty") {
      result.empty = true;
    } else if (arg == "--print-vars") {
      result.print_vars = true;
    } else if (arg == "--exec") {
      result.exec_texts.push_back(value_of(arg));
    } else if (arg == "--screenshot") {
      auto [page, file] = ParseNumberedFile(value_of(arg), arg, "PAGE=FILE.png");
      result.screenshots.push_back({page, std::move(file)});
    } else if (arg == "--thumbnail") {
      auto [size, file] = ParseNumberedFile(value_of(arg), arg, "SIZE=FILE.png");
      result.thumbnail = Thumbnail{size, std::move(file)};
      // A thumbnail always renders offscreen, whatever else was asked.
      result.offscreen = true;
    } else if (arg == "--thumbnail-timeout") {
      thumbnail_time_limit = ParseNonNegative(value_of(arg), arg);
    } else if (arg == "--sandbox") {
      result.sandbox = true;
    } else if (arg == "--allow-network") {
      result.allow_network = true;
    } else if (arg == "--quit-after") {
      result.quit_after_ms = ParseNonNegative(value_of(arg), arg);
    } else if (arg == "--debug") {
      result.debug_channels = value_of(arg);
    } else if (arg == "--") {
      ++i;
      break;
    } else if (arg.starts_with("--")) {
      throw UsageError("unknown option " + arg);
    } else {
      // Anything else, a single-dash "-x" included, is the file; i stays on it.
      break;
    }
  }
  // Every argument after the file goes to the presentation untouched, even ones that look like
  // player options: "game.exe --help" passes "--help" on.
  if (i < args.size()) {
    result.file = args[i];
    result.presentation_args.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
  }

  // Help and version skip the checks below, so "--help --allow-network" is no error.
  if (result.help || result.version) return result;
  if (result.empty && result.file) throw UsageError("--empty takes no presentation file");
  // With both set and no file the message names --dump; the exclusion between the two is reported
  // only once a file is given.
  if ((result.dump || result.extract_dir) && !result.file) {
    throw UsageError(std::string(result.dump ? "--dump" : "--extract") +
                     " needs a presentation file");
  }
  if (result.thumbnail && !result.file) throw UsageError("--thumbnail needs a presentation file");
  if (thumbnail_time_limit) {
    if (!result.thumbnail) throw UsageError("--thumbnail-timeout goes with --thumbnail");
    result.thumbnail->time_limit_ms = *thumbnail_time_limit;
  }
  if (result.allow_network && !result.sandbox) {
    throw UsageError("--allow-network goes with --sandbox");
  }
  if (result.dump && result.extract_dir)
    throw UsageError("--dump and --extract exclude each other");
  // Registry commands stand alone: "--registry-export out.reg game.exe" is refused because
  // game.exe became the file.
  if (result.registry_export || result.registry_import) {
    if (result.registry_export && result.registry_import) {
      throw UsageError("--registry-export and --registry-import exclude each other");
    }
    if (result.file || result.dump || result.extract_dir || result.empty) {
      throw UsageError(
          std::string(result.registry_export ? "--registry-export" : "--registry-import") +
          " takes no presentation");
    }
  }
  return result;
}

}  // namespace orvessa::app
