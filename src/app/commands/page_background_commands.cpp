/*
 * Maps script command numbers to handlers that change the current page's background. Each handler
 * reads its arguments first, then copies the page's PageBackground, changes one field and hands
 * the whole value back through SetBackground. Flag options and number options share two templates
 * chosen by a member pointer into BackgroundOptions. The page colour also goes into the page's
 * palette. PageBackgroundCommands exposes the table for registration with the command table.
 */
#include <QPalette>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/commands/page_window_commands.h"
#include "app/tkv_form.h"
#include "objects/colors.h"
#include "objects/picture_loader.h"
#include "script/function_call.h"
#include "script/script_error.h"
#include "services/dos_paths.h"
#include "services/file_errors.h"
#include "text/colors.h"

namespace orvessa::app {
namespace {

using objects::BackgroundOptions;

// Changes the current page's background; the page filters its picture again when needed.
template <class Change>
void ChangeBackground(const PageCommand& command, Change change) {
  // With no current page nothing changes; otherwise the change is made on a copy, and
  // SetBackground receives the whole new value at once.
  TKVForm* form = command.CurrentPage();
  if (!form) return;
  PageBackground background = form->Background();
  change(background);
  form->SetBackground(std::move(background));
}

// A flag argument that sets one background option.
template <bool BackgroundOptions::*option>
void SetOption(const PageCommand& command) {
  const bool on = command.Flag(1);
  ChangeBackground(command, [on](PageBackground& background) { background.options.*option = on; });
}

// A number argument, rounded, that sets one background option.
template <int BackgroundOptions::*option>
void SetLevel(const PageCommand& command) {
  // Int holds the value within the range of int, so 5000000000 becomes INT_MAX rather than
  // wrapping.
  const int level = command.Int(1);
  ChangeBackground(command,
                   [level](PageBackground& background) { background.options.*option = level; });
}

// The colour the page is painted with, which its objects without a colour of their own take up
// too; an outline shape keeps its own fill.
void SetPageColor(const PageCommand& command) {
  // The argument is read before the page is looked up, so it is evaluated even when no page is
  // current.
  const QColor color =
      objects::ColorFromRgbValue(static_cast<int>(text::HexRGBToColor(command.arguments.Text(1))));
  TKVForm* form = command.CurrentPage();
  if (!form) return;
  // Setting the palette's Window role paints the page; storing the same colour in the background
  // keeps both in step.
  QPalette palette = form->palette();
  palette.setColor(QPalette::Window, color);
  form->setPalette(palette);
  ChangeBackground(command, [color](PageBackground& background) { background.page_color = color; });
}

// Translates the script's Windows path to a host path and reads the whole file as bytes, throwing
// a ScriptError with the open error for a directory or a file that cannot be opened.
std::string ReadPictureFile(const PageCommand& command, const std::string& windows_path) {
  const std::filesystem::path path = command.context.paths.ToHost(windows_path);
  // A directory is reported as EISDIR by itself rather than left to the stream.
  if (std::filesystem::is_directory(path)) {
    throw script::ScriptError(services::FileOpenError(windows_path, EISDIR).what());
  }
  std::ifstream file(path, std::ios::binary);
  // The error number is whatever errno holds after the failed open.
  if (!file) throw script::ScriptError(services::FileOpenError(windows_path, errno).what());
  // Reads to end of file; an empty file gives an empty string.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A file of no known picture format leaves the page without a picture.
void LoadBackgroundPicture(const PageCommand& command) {
  // The path is read even with no current page, but the file is only read when there is one; a
  // read that throws leaves the background unchanged.
  const std::string windows_path = command.arguments.Text(1);
  TKVForm* form = command.CurrentPage();
  if (!form) return;
  QImage picture = objects::LoadPicture(ReadPictureFile(command, windows_path)).image;
  // The lambda runs inside ChangeBackground before it returns, so capturing the local picture by
  // reference stays valid.
  ChangeBackground(command, [&picture](PageBackground& background) {
    background.original = std::move(picture);
  });
}

// Only styles 0 to 5 are taken: 6 or -1 leaves the background as it was.
void SetDrawStyle(const PageCommand& command) {
  const std::int64_t style = command.arguments.Integer(1);
  if (style < 0 || style > 5) return;
  ChangeBackground(command, [style](PageBackground& background) {
    background.options.draw_style = static_cast<int>(style);
  });
}

void SetTransparentColor(const PageCommand& command) {
  // Stored as the plain int of the parsed colour, unlike the page colour, which passes through
  // ColorFromRgbValue.
  const text::Color color = text::HexRGBToColor(command.arguments.Text(1));
  ChangeBackground(command, [color](PageBackground& background) {
    background.options.transparent_color = static_cast<int>(color);
  });
}

// Command number to handler; each number may be registered only once across all tables, or
// registration throws.
constexpr PageWindowCommand kCommands[] = {
    {80, SetPageColor},
    {81, LoadBackgroundPicture},
    {82, SetDrawStyle},
    {83, SetOption<&BackgroundOptions::smooth_stretching>},
    {84, SetOption<&BackgroundOptions::gray_scale>},
    {85, SetOption<&BackgroundOptions::horizontal_flip>},
    {86, SetOption<&BackgroundOptions::vertical_flip>},
    {87, SetOption<&BackgroundOptions::emboss>},
    {88, SetOption<&BackgroundOptions::invert>},
    {89, SetOption<&BackgroundOptions::transparent>},
    {90, SetTransparentColor},
    {91, SetLevel<&BackgroundOptions::lightness>},
    {92, SetLevel<&BackgroundOptions::blur>},
    {93, SetLevel<&BackgroundOptions::contrast>},
    {94, SetLevel<&BackgroundOptions::saturation>},
    {95, SetLevel<&BackgroundOptions::sharpen>},
    {96, SetLevel<&BackgroundOptions::sponge>},
};

}  // namespace

// A span over the static table, valid for the whole run of the program.
std::span<const PageWindowCommand> PageBackgroundCommands() {
  return kCommands;
}

}  // namespace orvessa::app
