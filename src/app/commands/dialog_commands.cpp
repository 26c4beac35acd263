#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <filesystem>
#include <optional>
#include <string>

#include "app/commands/general_commands.h"
#include "app/dialog_filters.h"
#include "app/main_thread_call.h"
#include "app/tkv_form.h"
#include "objects/qt_text.h"
#include "script/function_call.h"
#include "script/script_error.h"
#include "services/codepage.h"
#include "services/dos_paths.h"
#include "text/colors.h"
#include "text/fonts.h"

// The file, folder, colour and font dialogs. Scripts see Windows paths: a chosen file is
// written back through the drive map, so that it reads back as the same file and splits at
// "\" as the script expects.
namespace orvessa::app {
namespace {

constexpr char kFontSyntaxError[] = "ORVESSA Syntax Error: Font syntax is invalid.";

std::string Cp1256(const QString& text) {
  return services::Utf8ToCp1256(text.toStdString());
}

std::string WindowsPath(const services::DosPaths& paths, const QString& host) {
  try {
    return paths.ToWindows(std::filesystem::path(host.toStdString()));
  } catch (const services::DosPathError&) {
    return Cp1256(host);  // only when drive Z: no longer holds the whole file system
  }
}

// The folder a dialog opens in: the script's folder, else where its relative paths start.
QString HostFolder(const services::DosPaths& paths, const std::string& windows_folder) {
  try {
    const std::string folder = windows_folder.empty() ? paths.CurrentDirectory() : windows_folder;
    return QString::fromStdString(paths.ToHost(folder).string());
  } catch (const services::DosPathError&) {
    return {};
  }
}

// A flag that the script may leave out.
bool OptionalFlag(const GeneralCommand& command, int k) {
  return command.arguments.Written(k) && command.arguments.Integer(k) >= 1;
}

// Shows the dialog on the main thread; false when it was cancelled, or offscreen.
template <class Dialog, class Prepare, class Accepted>
bool Ask(const GeneralCommand& command, Prepare prepare, Accepted accepted) {
  if (command.context.offscreen) return false;
  return OnMainThread([&] {
    Dialog dialog(command.ScriptWindow());
    dialog.setOption(Dialog::DontUseNativeDialog);
    prepare(dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    accepted(dialog);
    return true;
  });
}

void PrepareFileDialog(QFileDialog& dialog, const GeneralCommand& command,
                       const std::string& filter, const std::string& file,
                       const std::string& folder) {
  dialog.setNameFilters(QtNameFilters(filter));
  dialog.setDirectory(HostFolder(command.context.paths, folder));
  if (!file.empty()) dialog.selectFile(objects::FromCp1256(file));
}

// 26: with several files, each path is followed by "|".
void OpenFileDialog(const GeneralCommand& command) {
  const std::string filter = command.arguments.Text(1);
  const std::string file = command.arguments.Text(2);
  const std::string folder = command.arguments.Text(3);
  const bool several = OptionalFlag(command, 4);
  std::string chosen;
  Ask<QFileDialog>(
      command,
      [&](QFileDialog& dialog) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        PrepareFileDialog(dialog, command, filter, file, folder);
      },
      [&](QFileDialog& dialog) {
        const QStringList files = dialog.selectedFiles();
        for (const QString& path : files) {
          chosen += WindowsPath(command.context.paths, path);
          if (several) chosen += '|';
        }
      });
  command.SetTextVariable("_file", chosen);
}

// 27: cancelled, the variable gets the file name the script gave.
void SaveFileDialog(const GeneralCommand& command) {
  const std::string filter = command.arguments.Text(1);
  const std::string file = command.arguments.Text(2);
  const std::string folder = command.arguments.Text(3);
  std::string chosen = file;
  Ask<QFileDialog>(
      command,
      [&](QFileDialog& dialog) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(objects::FromCp1256(DefaultSaveExtension(filter)));
        PrepareFileDialog(dialog, command, filter, file, folder);
      },
      [&](QFileDialog& dialog) {
        chosen = WindowsPath(command.context.paths, dialog.selectedFiles().value(0));
      });
  command.SetTextVariable("_file", chosen);
}

// 28: a2 explains the choice above the folders; without a5 no new folder can be made.
void BrowseFolderDialog(const GeneralCommand& command) {
  const std::string caption = command.arguments.Text(1);
  const std::string explanation = command.arguments.Text(2);
  const std::string folder = command.arguments.Text(3);
  const bool with_files = command.arguments.Integer(4) >= 1;
  const bool new_folder = command.arguments.Integer(5) >= 1;
  std::string chosen = folder;
  Ask<QFileDialog>(
      command,
      [&](QFileDialog& dialog) {
        dialog.setWindowTitle(objects::FromCp1256(caption));
        if (!explanation.empty()) {
          dialog.setLabelText(QFileDialog::LookIn, objects::FromCp1256(explanation));
        }
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, !with_files);
        dialog.setOption(QFileDialog::ReadOnly, !new_folder);
        dialog.setDirectory(HostFolder(command.context.paths, folder));
      },
      [&](QFileDialog& dialog) {
        chosen = WindowsPath(command.context.paths, dialog.selectedFiles().value(0));
      });
  command.SetTextVariable("_file", chosen);
}

// 29: each of red, green and blue keeps its lowest byte, as the platform's colour macro does.
void ColorDialog(const GeneralCommand& command) {
  const std::int64_t red = command.arguments.Integer(1);
  std::optional<QColor> start;
  if (red != -1) {
    start =
        QColor(static_cast<int>(red & 0xFF), static_cast<int>(command.arguments.Integer(2) & 0xFF),
               static_cast<int>(command.arguments.Integer(3) & 0xFF));
  }
  std::string chosen;
  Ask<QColorDialog>(
      command,
      [&](QColorDialog& dialog) {
        if (start) dialog.setCurrentColor(*start);
      },
      [&](QColorDialog& dialog) {
        const QColor color = dialog.selectedColor();
        chosen = text::ColorToHexRGB(static_cast<text::Color>(color.red()) |
                                     static_cast<text::Color>(color.green()) << 8 |
                                     static_cast<text::Color>(color.blue()) << 16);
      });
  command.SetTextVariable("_color", chosen);
}

QFont QtFont(const text::FontDescription& font) {
  QFont qt_font(objects::FromCp1256(font.name));
  if (font.size > 0) qt_font.setPointSize(font.size);
  qt_font.setBold(font.bold);
  qt_font.setItalic(font.italic);
  qt_font.setUnderline(font.underline);
  qt_font.setStrikeOut(font.strike_out);
  return qt_font;
}

// Qt's fonts carry no character set: the starting one stays.
void TakeQtFont(text::FontDescription& font, const QFont& qt_font) {
  font.name = Cp1256(qt_font.family());
  if (qt_font.pointSize() > 0) font.size = qt_font.pointSize();
  font.bold = qt_font.bold();
  font.italic = qt_font.italic();
  font.underline = qt_font.underline();
  font.strike_out = qt_font.strikeOut();
}

// 30
void FontDialog(const GeneralCommand& command) {
  std::optional<text::FontDescription> font = text::ColonTextToFont(command.arguments.Text(1));
  if (!font) throw script::ScriptError(kFontSyntaxError);
  Ask<QFontDialog>(
      command, [&](QFontDialog& dialog) { dialog.setCurrentFont(QtFont(*font)); },
      [&](QFontDialog& dialog) { TakeQtFont(*font, dialog.selectedFont()); });
  command.SetTextVariable("_font", text::FontToText(*font));
}

constexpr GeneralCommandRow kRows[] = {
    {26, OpenFileDialog}, {27, SaveFileDialog}, {28, BrowseFolderDialog},
    {29, ColorDialog},    {30, FontDialog},
};

}  // namespace

std::span<const GeneralCommandRow> DialogCommands() {
  return kRows;
}

}  // namespace orvessa::app
