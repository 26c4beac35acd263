#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

namespace fs = std::filesystem;

// A host path as a script writes it in a text: through Z:, each backslash doubled.
std::string ScriptPath(const fs::path& host) {
  std::string path = "Z:";
  for (const char c : host.string()) path += c == '/' ? std::string("\\\\") : std::string(1, c);
  return path;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A loopback TCP port that counts the connections it gets and closes each at once.
class CountingListener {
 public:
  CountingListener() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      ADD_FAILURE() << "no loopback port";
    }
    port_ = ntohs(address.sin_port);
    accepting_ = std::thread([this] {
      for (int peer; (peer = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        ++connections_;
        ::close(peer);
      }
    });
  }
  ~CountingListener() {
    ::shutdown(fd_, SHUT_RDWR);  // ends the accept
    accepting_.join();
    ::close(fd_);
  }

  int port() const { return port_; }
  int Connections() const { return connections_; }

 private:
  int fd_;
  int port_ = 0;
  std::atomic<int> connections_ = 0;
  std::thread accepting_;
};

// --- Thumbnails ---------------------------------------------------------------------------------

class ThumbnailSafetyTest : public PlayerTest {
 protected:
  // A green page whose show script and timer would write and delete files outside the
  // presentation and write to the registry.
  fs::path HostilePresentation() {
    const fs::path outside = folder_.path() / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "victim.txt") << "keep me";
    Json page = PageJson("Main", 200, 100, "00FF00");
    page["ShowScript"] = {"41(\"" + ScriptPath(outside / "written.txt") + "\",\"x\")",
                          "35(\"" + ScriptPath(outside / "victim.txt") + "\")",
                          "50(\"Software\\Probe\",1)", "53(\"Value\",\"x\")"};
    page["objects"] = {
        TimerJson("tick", 10, {"41(\"" + ScriptPath(outside / "timer.txt") + "\",\"x\")"})};
    return Pack(ProjectJson({page}));
  }

  ProcessResult Thumbnail(const fs::path& file, const fs::path& png,
                          std::vector<std::string> options = {}) {
    options.insert(options.begin(), {"--thumbnail", "64=" + png.string()});
    options.push_back(file.string());
    auto environment = PlayerEnvironment();
    environment["TMPDIR"] = (folder_.path() / "tmp").string();
    fs::create_directories(folder_.path() / "tmp");
    return RunProcess(kPlayer, options, environment, 30000);
  }

  std::string Registry() {
    const fs::path exported = folder_.path() / "registry.reg";
    const auto run = RunPlayer({"--registry-export", exported.string()});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    return ReadFile(exported);
  }
};

TEST_F(ThumbnailSafetyTest, AHostilePageGivesItsPictureAndActsOnNothing) {
  const fs::path file = HostilePresentation();
  const fs::path outside = folder_.path() / "outside";
  const fs::path png = folder_.path() / "thumb.png";

  const auto run = Thumbnail(file, png);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const QImage picture(QString::fromStdString(png.string()));
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(
      NearColor(picture.pixel(picture.width() / 2, picture.height() / 2), QColor(0, 255, 0), 40));
  EXPECT_FALSE(fs::exists(outside / "written.txt"));
  EXPECT_FALSE(fs::exists(outside / "timer.txt"));
  EXPECT_EQ(ReadFile(outside / "victim.txt"), "keep me");
  EXPECT_EQ(Registry().find("Probe"), std::string::npos);
  // Nothing of the run stays in the temporary folder.
  EXPECT_TRUE(fs::is_empty(folder_.path() / "tmp"));

  // Played, the same page does all of it: the fixture is as hostile as it looks.
  const auto played = Play(file, {}, 1000);
  EXPECT_TRUE(fs::exists(outside / "written.txt")) << played.err;
  EXPECT_FALSE(fs::exists(outside / "victim.txt"));
  EXPECT_NE(Registry().find("Probe"), std::string::npos);
}

TEST_F(ThumbnailSafetyTest, AnEndlessShowScriptDoesNotHoldUpThePicture) {
  Json page = PageJson("Main", 200, 100);
  page["ShowScript"] = {"120(1=1)", "#n=#n+1", "1"};
  const fs::path png = folder_.path() / "thumb.png";
  const auto run = Thumbnail(Pack(ProjectJson({page})), png);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(fs::exists(png));
}

TEST_F(ThumbnailSafetyTest, ARunPastItsTimeLimitGivesNoPictureAndLeavesNothing) {
  const fs::path png = folder_.path() / "thumb.png";
  const auto run =
      Thumbnail(Pack(ProjectJson({PageJson("Main", 200, 100)})), png, {"--thumbnail-timeout", "1"});
  EXPECT_EQ(run.exit_code, 1) << run.err;
  EXPECT_NE(run.err.find("no picture within 1 ms"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(png));
  EXPECT_TRUE(fs::is_empty(folder_.path() / "tmp"));
}

bool FileAppears(const fs::path& file) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fs::exists(file)) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// --- The box ------------------------------------------------------------------------------------

bool KernelHasLandlock() {
  return ::syscall(444, nullptr, 0, 1U) > 0;  // the ABI version query
}

class SandboxTest : public PlayerTest {
 protected:
  void SetUp() override {
    if (!KernelHasLandlock()) GTEST_SKIP() << "this kernel has no Landlock: nothing to box with";
    outside_ = folder_.path() / "outside";
    disc_ = folder_.path() / "disc";
    fs::create_directories(outside_);
    fs::create_directories(disc_);
    std::ofstream(outside_ / "secret.txt") << "secret";
    std::ofstream(outside_ / "victim.txt") << "keep me";
    std::ofstream(disc_ / "readme.txt") << "read me";
    // A link on the disc that leads out of it: only the kernel sees where it goes.
    fs::create_directory_symlink(outside_, disc_ / "escape");
    // The desktop's opener, which leaves a mark when a file is opened with it.
    fs::create_directories(folder_.path() / "bin");
    const fs::path opener = folder_.path() / "bin" / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\necho \"$1\" > '" << (folder_.path() / "opened").string()
                          << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
  }

  // The presentation on its disc, beside the readme and the link.
  fs::path Presentation(const Json& project) {
    const fs::path packed = Pack(project);
    fs::rename(packed, disc_ / "show.exe");
    return disc_ / "show.exe";
  }

  // Ended by the presentation, or at the latest after `quit_after_ms`.
  ProcessResult PlayWith(const fs::path& file, std::vector<std::string> options,
                         int quit_after_ms = 30000) {
    auto environment = PlayerEnvironment();
    environment["PATH"] = (folder_.path() / "bin").string() + ":" + std::getenv("PATH");
    std::vector<std::string> args = {"--offscreen", "--quit-after", std::to_string(quit_after_ms)};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(file.string());
    return RunProcess(kPlayer, args, environment, 60000);
  }

  fs::path outside_;
  fs::path disc_;
};

TEST_F(SandboxTest, ABoxedPresentationReachesOnlyWhatItWasGiven) {
  const CountingListener listener;
  const std::string port = std::to_string(listener.port());
  // Each attempt on a timer of its own, once, so that an error in one does not stop the others.
  const std::vector<std::string> attempts = {
      "41(\"C:\\\\inside.txt\",\"ok\")",
      "41(\"" + ScriptPath(outside_ / "written.txt") + "\",\"x\")",
      "35(\"" + ScriptPath(outside_ / "victim.txt") + "\")",
      "32(\"D:\\\\escape\\\\secret.txt\",\"C:\\\\stolen.txt\")",
      "41(\"D:\\\\escape\\\\planted.txt\",\"x\")",
      "31(\"http://127.0.0.1:" + port + "/x\",\"C:\\\\fetched.txt\")",
      "109(\"127.0.0.1\")\n110(" + port + ")\n113(\"hello\")",
      "21(\"D:\\\\readme.txt\",\"\",1)",
  };
  // The plug-in's library runs in the box too: it cannot write beside the secret.
  fs::copy_file(ORVESSA_WRITING_PLUGIN, disc_ / "writer.so");
  const std::string plugged = (outside_ / "plugged.txt").string();
  Json page = PageJson("Main", 200, 100);
  std::string all_done;
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    const std::string done = "#done" + std::to_string(i);
    std::vector<std::string> script = {"0(" + done + "=0)", done + "=1"};
    std::istringstream lines(attempts[i]);
    for (std::string line; std::getline(lines, line);) script.push_back(line);
    script.push_back("1");
    page["objects"].push_back(TimerJson("attempt" + std::to_string(i), 20, script));
    all_done += (i == 0 ? "" : "+") + done;
  }
  Json plugin = Json::parse(R"({"kind": "plugin", "switches": {"visible": true}})");
  plugin["name"] = "writer";
  plugin["properties"] = {
      {"left", 0}, {"top", 0}, {"width", 10}, {"height", 10}, {"Path", "D:\\writer.dll"}};
  page["objects"].push_back(plugin);
  // Until the library has loaded, the pane's commands do nothing and #written stays -2.
  page["objects"].push_back(
      TimerJson("plug", 20,
                {"0(#plugged=0)", "#written=-2", "10(\"writer\",\"\").65(\"" + plugged + "\")",
                 "10(\"writer\",\"\").67(#written)", "0(#written>-2)", "#plugged=1", "1", "1"}));
  page["objects"].push_back(TimerJson(
      "finish", 50,
      {"0(" + all_done + "+#plugged=" + std::to_string(attempts.size() + 1) + ")", "9", "1"}));
  const fs::path file = Presentation(ProjectJson({page}));

  const auto run = PlayWith(file, {"--sandbox", "--debug", "script", "--print-vars"});
  EXPECT_EQ(ReadFile(drive_c() / "inside.txt"), "ok") << run.err;
  EXPECT_FALSE(fs::exists(outside_ / "written.txt"));
  EXPECT_EQ(ReadFile(outside_ / "victim.txt"), "keep me");
  EXPECT_FALSE(fs::exists(drive_c() / "stolen.txt"));
  EXPECT_FALSE(fs::exists(outside_ / "planted.txt"));
  EXPECT_FALSE(fs::exists(drive_c() / "fetched.txt"));
  EXPECT_EQ(listener.Connections(), 0);
  EXPECT_FALSE(fs::exists(folder_.path() / "opened"));
  EXPECT_FALSE(fs::exists(plugged));
  EXPECT_EQ(PrintedVariables(run.out)["#written"], std::to_string(EACCES));
  EXPECT_NE(run.err.find("refused in the sandbox"), std::string::npos) << run.err;
  // What the scripts see: no Z: drive, the kernel's refusals of the file and the connections.
  for (const std::string& refusal :
       {std::string("there is no drive Z:"), std::string("planted.txt\". Permission denied"),
        "Failed to connect to 127.0.0.1 port " + port,
        "Cannot connect to 127.0.0.1:" + port + ": Permission denied"}) {
    EXPECT_NE(run.err.find(refusal), std::string::npos) << refusal << '\n' << run.err;
  }

  // Unboxed, the same scripts reach all of it.
  const auto free_run = PlayWith(file, {});
  EXPECT_TRUE(fs::exists(outside_ / "written.txt")) << free_run.err;
  EXPECT_FALSE(fs::exists(outside_ / "victim.txt"));
  EXPECT_EQ(ReadFile(drive_c() / "stolen.txt"), "secret");
  EXPECT_TRUE(fs::exists(outside_ / "planted.txt"));
  EXPECT_GE(listener.Connections(), 2);
  EXPECT_TRUE(fs::exists(plugged));
  // The desktop's opener runs beside the player, which may have ended first.
  EXPECT_TRUE(FileAppears(folder_.path() / "opened"));
}

TEST_F(SandboxTest, ABoxedPresentationPlaysItsPages) {
  Json page = PageJson("Main", 200, 100, "0000FF");
  page["ShowScript"] = {"41(\"C:\\\\shown.txt\",\"yes\")"};
  const fs::path file = Presentation(ProjectJson({page}));
  const fs::path png = folder_.path() / "page1.png";
  const auto run = PlayWith(file, {"--sandbox", "--screenshot", "1=" + png.string()}, 500);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const QImage shot(QString::fromStdString(png.string()));
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(NearColor(shot.pixel(100, 50), QColor(0, 0, 255), 40))
      << HexColor(shot.pixel(100, 50));
  EXPECT_EQ(ReadFile(drive_c() / "shown.txt"), "yes");
}

}  // namespace
}  // namespace orvessa::integration
