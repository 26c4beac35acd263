/*
 * Implements the PlayerTest helpers. Pack writes a project's JSON and media under the test's
 * folder and runs the packer to build presentation.exe. Play and Screenshot turn options into the
 * player's command line, and RunPlayer and StartPlayer run the player with an environment kept
 * inside that folder. The free functions parse --print-vars output and compare pixels for the
 * tests' checks.
 */
#include "integration/player_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace orvessa::integration {

const char* const kPlayer = ORVESSA_PLAYER;
const char* const kPack = ORVESSA_PACK;

std::filesystem::path PlayerTest::Pack(const Json& project,
                                       const std::map<std::string, std::string>& media) {
  const auto json = folder_.Write("project/project.json", project.dump(2));
  for (const auto& [name, bytes] : media) folder_.Write("project/" + name, bytes);
  const auto exe = folder_.path() / "presentation.exe";
  const ProcessResult packed = RunProcess(kPack, {json.string(), "-o", exe.string()});
  // EXPECT rather than ASSERT: the path is still returned after a failed pack, and the test goes
  // on.
  EXPECT_EQ(packed.exit_code, 0) << packed.err;
  return exe;
}

std::map<std::string, std::string> PlayerTest::PlayerEnvironment() const {
  return {{"QT_QPA_PLATFORM", "offscreen"},
          {"XDG_DATA_HOME", (folder_.path() / "data").string()},
          {"ORVESSA_DRIVE_C", drive_c().string()}};
}

ProcessResult PlayerTest::RunPlayer(const std::vector<std::string>& args) {
  return RunProcess(kPlayer, args, PlayerEnvironment());
}

std::unique_ptr<ChildProcess> PlayerTest::StartPlayer(const std::vector<std::string>& args) {
  return std::make_unique<ChildProcess>(kPlayer, args, PlayerEnvironment());
}

ProcessResult PlayerTest::Play(const std::filesystem::path& file, std::vector<std::string> options,
                               int quit_after_ms) {
  // The order is --offscreen, then --quit-after and the limit only when the limit is not negative,
  // then the options, and the file last; the default 300 gives --offscreen --quit-after 300 ...
  // file.
  std::vector<std::string> args = {"--offscreen"};
  if (quit_after_ms >= 0) {
    args.push_back("--quit-after");
    args.push_back(std::to_string(quit_after_ms));
  }
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(file.string());
  return RunPlayer(args);
}

QImage PlayerTest::Screenshot(const std::filesystem::path& file, int page,
                              std::vector<std::string> options) {
  const auto png = folder_.path() / ("page" + std::to_string(page) + ".png");
  options.push_back("--screenshot");
  options.push_back(std::to_string(page) + "=" + png.string());
  last_run_ = Play(file, options);
  EXPECT_EQ(last_run_.exit_code, 0) << last_run_.err;
  return QImage(QString::fromStdString(png.string()));
}

std::map<std::string, std::string> PrintedVariables(const std::string& out) {
  std::map<std::string, std::string> variables;
  std::istringstream lines(out);
  std::string line;
  // Lines with no '=' are skipped; only the first '=' splits, so a value may hold one, and a later
  // line replaces an earlier line of the same name.
  while (std::getline(lines, line)) {
    const auto equals = line.find('=');
    if (equals != std::string::npos) variables[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return variables;
}

bool NearColor(QRgb pixel, QColor color, int tolerance) {
  // The three differences are summed, so a tolerance of 24 allows, for instance, 8 on each
  // channel; alpha is ignored.
  return std::abs(qRed(pixel) - color.red()) + std::abs(qGreen(pixel) - color.green()) +
             std::abs(qBlue(pixel) - color.blue()) <=
         tolerance;
}

std::string HexColor(QRgb pixel) {
  // Each channel is 0 to 255, so six hex digits and the terminating null fit the eight bytes with
  // one to spare.
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", qRed(pixel), qGreen(pixel), qBlue(pixel));
  return text;
}

}  // namespace orvessa::integration
