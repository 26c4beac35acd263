/*
 * Tests the open, save, folder, colour and font dialog commands, 26 to 30. Each test queues
 * ModalAnswers steps that act on each modal dialog as it opens, then reads the variable the
 * command filled. A parameterised table covers answers and cancels. Further tests cover the chosen
 * font's styles, malformed font texts, how chosen files map back to drive paths, and offscreen
 * runs where no dialog appears.
 */
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/general_command_fixture.h"
#include "services/temp_folder.h"

namespace orvessa::app {
namespace {

using Step = ModalAnswers::Step;

// Types the names into the file dialog, in its folder, and accepts them: several as a list of
// quoted names.
Step TypeFiles(QString folder, QStringList names) {
  // Sets the folder first so the typed names resolve there; one name goes in bare, and several go
  // in as a quoted list such as "b.txt" "a.txt".
  return [folder, names](QWidget& modal) {
    auto& dialog = dynamic_cast<QFileDialog&>(modal);
    dialog.setDirectory(folder);
    QString typed = names.value(0);
    if (names.size() > 1) typed = "\"" + names.join("\" \"") + "\"";
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(typed);
    static_cast<QDialog&>(dialog).accept();
  };
}

// Clears the name field so that accepting chooses the directory itself, not a file in it.
Step ChooseFolder(QString folder) {
  return [folder](QWidget& modal) {
    auto& dialog = dynamic_cast<QFileDialog&>(modal);
    dialog.setDirectory(folder);
    dialog.findChild<QLineEdit*>("fileNameEdit")->clear();
    static_cast<QDialog&>(dialog).accept();
  };
}

// Rejecting works for any dialog, so this one step cancels file, folder, colour and font dialogs
// alike.
Step Cancel() {
  return [](QWidget& modal) { dynamic_cast<QDialog&>(modal).reject(); };
}

// Answers the overwrite confirmation that follows choosing an existing file to save over.
Step PressYes() {
  return
      [](QWidget& modal) { dynamic_cast<QMessageBox&>(modal).button(QMessageBox::Yes)->click(); };
}

Step PickColor(QColor color) {
  return [color](QWidget& modal) {
    auto& dialog = dynamic_cast<QColorDialog&>(modal);
    dialog.setCurrentColor(color);
    static_cast<QDialog&>(dialog).accept();
  };
}

// Accepts whatever the command preset, such as the start colour.
Step AcceptAsShown() {
  return [](QWidget& modal) { dynamic_cast<QDialog&>(modal).accept(); };
}

Step PickFont(QFont font) {
  return [font](QWidget& modal) {
    auto& dialog = dynamic_cast<QFontDialog&>(modal);
    dialog.setCurrentFont(font);
    static_cast<QDialog&>(dialog).accept();
  };
}

// Files that exist before the dialog opens, in Windows paths.
const std::vector<std::string> kFiles = {"C:\\docs\\a.txt", "C:\\docs\\b.txt", "C:\\docs\\old.txt"};

// One dialog run: why names the case, line is the script, steps builds the answers from the host
// folder of C:\docs (known only at run time), and variable should end up holding expected.
struct DialogCase {
  const char* why;
  std::string line;
  // Each step gets the host folder of C:\docs.
  std::function<std::vector<Step>(const QString& docs)> steps;
  std::string variable;
  std::string expected;
};

void PrintTo(const DialogCase& test, std::ostream* out) {
  *out << test.why;
}

class DialogTest : public GeneralCommandsTest, public testing::WithParamInterface<DialogCase> {};

TEST_P(DialogTest, StoresTheAnswer) {
  // The three files exist so that typed names resolve and old.txt brings up the overwrite prompt.
  for (const std::string& file : kFiles) MakeFile(file);
  const QString docs = QString::fromStdString(Host("C:\\docs").string());
  const std::vector<Step> steps = GetParam().steps(docs);
  ModalAnswers answers(steps);
  Run(GetParam().line);
  // Every queued step must be used, so a dialog that never opened, or an overwrite prompt that
  // never came, fails here.
  EXPECT_EQ(answers.Answered(), steps.size()) << "a dialog was not shown";
  EXPECT_EQ(Text(GetParam().variable), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogTest,
    testing::Values(
        DialogCase{"open: one file", R"(26("Text|*.txt","","C:\docs"))",
                   [](const QString& docs) { return std::vector{TypeFiles(docs, {"b.txt"})}; },
                   "_file", "C:\\docs\\b.txt"},
        DialogCase{"open: several files, each followed by a bar, in the dialog's order",
                   R"(26("Text|*.txt","","",1))",
                   [](const QString& docs) {
                     // Typed as b then a, the names come back in that order, each ending in a bar,
                     // so the value ends with |.
                     return std::vector{TypeFiles(docs, {"b.txt", "a.txt"})};
                   },
                   "_file", "C:\\docs\\b.txt|C:\\docs\\a.txt|"},
        DialogCase{"open: cancelled", R"(26("","a.txt","C:\docs"))",
                   [](const QString&) { return std::vector{Cancel()}; }, "_file", ""},
        DialogCase{"save: the default extension is added",
                   R"(27("Text|*.txt|All|*.*","","C:\docs"))",
                   [](const QString& docs) { return std::vector{TypeFiles(docs, {"report"})}; },
                   "_file", "C:\\docs\\report.txt"},
        DialogCase{"save: over a file only after the overwrite prompt",
                   R"(27("Text|*.txt","","C:\docs"))",
                   [](const QString& docs) {
                     // Typing old.txt brings up the overwrite prompt, the second step, which Yes
                     // accepts.
                     return std::vector{TypeFiles(docs, {"old.txt"}), PressYes()};
                   },
                   "_file", "C:\\docs\\old.txt"},
        DialogCase{"save: cancelled gives the script's file name", R"(27("","new.txt",""))",
                   [](const QString&) { return std::vector{Cancel()}; }, "_file", "new.txt"},
        DialogCase{"folder: chosen", R"(28("Pick","Where to","C:\",0,1))",
                   [](const QString& docs) { return std::vector{ChooseFolder(docs)}; }, "_file",
                   "C:\\docs"},
        DialogCase{"folder: cancelled gives the start folder", R"(28("Pick","","C:\docs",1,0))",
                   [](const QString&) { return std::vector{Cancel()}; }, "_file", "C:\\docs"},
        DialogCase{"colour: the start colour accepted", "29(10, 20, 30)",
                   [](const QString&) { return std::vector{AcceptAsShown()}; }, "_color", "0A141E"},
        DialogCase{"colour: components keep their lowest byte", "29(266, 0, 511)",
                   [](const QString&) { return std::vector{AcceptAsShown()}; }, "_color", "0A00FF"},
        DialogCase{"colour: another chosen", "29(-1)",
                   [](const QString&) { return std::vector{PickColor(QColor(255, 128, 1))}; },
                   "_color", "FF8001"},
        DialogCase{"colour: cancelled", "29(1, 2, 3)",
                   [](const QString&) { return std::vector{Cancel()}; }, "_color", ""},
        DialogCase{"font: cancelled gives the start font", R"(30("Tahoma:178:10:FF0000"))",
                   [](const QString&) { return std::vector{Cancel()}; }, "_font",
                   "Tahoma,10,178,N"}));

// The first of this machine's families with a bold italic face: the dialog offers only the
// styles a family has (a mathematics font has a regular face alone).
QString FamilyWithBoldItalic() {
  // Walks every family and style on the machine and returns the first family with a face that is
  // both bold and italic.
  for (const QString& family : QFontDatabase::families()) {
    for (const QString& style : QFontDatabase::styles(family)) {
      if (QFontDatabase::bold(family, style) && QFontDatabase::italic(family, style)) return family;
    }
  }
  // Empty means no such family exists; the test then fails its assertion instead of picking a font
  // the dialog would not offer.
  return {};
}

// The family comes from this machine's fonts, the character set stays the start font's.
TEST_F(GeneralCommandsTest, FontDialogGivesTheChosenFontWithItsStyles) {
  const QString family = FamilyWithBoldItalic();
  ASSERT_FALSE(family.isEmpty());
  QFont font(family, 14);
  font.setBold(true);
  font.setItalic(true);
  ModalAnswers answers({PickFont(font)});
  Run(R"(30("Tahoma:178:10:000000"))");
  const std::string chosen = Text("_font");
  EXPECT_EQ(chosen, family.toStdString() + ",14,178,B,I");
}

TEST_F(GeneralCommandsTest, FontDialogRefusesAFontTextWithoutThreeColons) {
  // Two colons, no colons and four colons are each rejected with the same syntax error.
  for (const char* line :
       {R"(30("Tahoma:178:10"))", R"(30("Tahoma,10,178"))", R"(30("a:1:2:3:4"))"}) {
    EXPECT_EQ(Failure(line), "ORVESSA Syntax Error: Font syntax is invalid.") << line;
  }
}

// A chosen file reads back through the drive map as the same file, on each kind of drive: the
// presentation's folder, C:, a drive of its own letter (as removable media get) and Z: for the
// rest.
TEST_F(GeneralCommandsTest, ChosenFilesComeBackAsWindowsPathsOfTheirDrives) {
  services::TempFolder stick;      // drive E:
  services::TempFolder elsewhere;  // outside every other drive, so only Z: holds it
  services::DriveTableConfig config = HeadlessScripts::Config(scripts_.folder.path());
  // Wraps the drive environment so that ORVESSA_DRIVE_E names the stick folder and every other
  // name goes to the original lookup.
  config.environment = [base = config.environment, &stick](const std::string& name) {
    return name == "ORVESSA_DRIVE_E" ? std::optional(stick.path().string()) : base(name);
  };
  services::DosPaths paths{services::DriveTable(config)};
  // Commands are registered again on a cleared table so that they resolve paths through this drive
  // map rather than the fixture's.
  scripts_.runtime.commands = script::CommandTable();
  RegisterGeneralCommands(scripts_.runtime.commands,
                          GeneralCommandContext{pages_, paths, player_, build_, fonts_,
                                                embedded_files_, context_.bind_object, false});

  std::filesystem::create_directories(paths.ToHost("D:\\media"));
  std::filesystem::create_directories(paths.ToHost("C:\\saved"));
  struct Place {
    std::filesystem::path folder;
    std::string windows_prefix;
  };
  // The Windows path on Z: is the host path with its slashes turned to backslashes: /tmp/x becomes
  // Z:\tmp\x.
  std::string z_folder = "Z:" + elsewhere.path().string();
  std::replace(z_folder.begin(), z_folder.end(), '/', '\\');
  for (const Place& place :
       {Place{paths.ToHost("D:\\media"), "D:\\media\\"},
        Place{paths.ToHost("C:\\saved"), "C:\\saved\\"}, Place{stick.path(), "E:\\"},
        Place{elsewhere.path(), z_folder + "\\"}}) {
    // Each folder gets a real file so that the open dialog can accept it.
    std::ofstream(place.folder / "Clip One.wav") << "x";
    ModalAnswers answers(
        {TypeFiles(QString::fromStdString(place.folder.string()), {"Clip One.wav"})});
    Run(R"(26("Sound|*.wav","",""))");
    const std::string chosen = Text("_file");
    EXPECT_EQ(chosen, place.windows_prefix + "Clip One.wav");
    // Mapping the returned path back to the host must reach the same file.
    EXPECT_TRUE(std::filesystem::equivalent(paths.ToHost(chosen), place.folder / "Clip One.wav"))
        << chosen;
  }
}

// Offscreen nobody could answer: nothing is shown and each dialog gives its cancel values.
TEST_F(GeneralCommandsTest, OffscreenDialogsAnswerAsCancelled) {
  context_.offscreen = true;
  // Commands are registered again so that the offscreen flag set just before takes effect.
  scripts_.runtime.commands = script::CommandTable();
  RegisterGeneralCommands(scripts_.runtime.commands, context_);
  ModalAnswers answers({Cancel()});
  // The preset values show that the open and colour commands overwrite them with empty text.
  Run(R"($_file="before")");
  Run(R"($_color="before")");
  Run(R"(26("","",""))");
  Run("29(1,2,3)");
  EXPECT_EQ(Text("_file"), "");
  EXPECT_EQ(Text("_color"), "");
  Run(R"(27("","keep.txt",""))");
  EXPECT_EQ(Text("_file"), "keep.txt");
  Run(R"(28("","","C:\start",0,0))");
  EXPECT_EQ(Text("_file"), "C:\\start");
  Run(R"(30("Tahoma:178:10:000000"))");
  EXPECT_EQ(Text("_font"), "Tahoma,10,178,N");
  // A Cancel step was queued, yet none is used: no dialog opens offscreen.
  EXPECT_EQ(answers.Answered(), 0u);
}

}  // namespace
}  // namespace orvessa::app
