/*
 * Drives a receiving player over loopback TCP and checks what its LAN receive scripts log for text
 * lines, files, and raw bytes sent from a plain socket. SetUp packs the receiver with scripts that
 * append each event to $log and rewrite C:\log.txt. StartReceiver launches it and waits for a
 * ready file, and each Send packs and runs a short-lived sender aimed at the receiver's port.
 * LogOnceItReads polls the log. StopReceiver ends the receiver with SIGTERM and returns its
 * printed variables, so a test must call StartReceiver before sending and StopReceiver to read
 * variables.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "integration/player_fixture.h"

namespace orvessa::integration {
namespace {

namespace fs = std::filesystem;

// A loopback port nobody listens on right now.
int FreePort() {
  // Binding with port 0, left zero by the value-initialised sockaddr, lets the kernel pick an
  // unused port, which getsockname reports. Closing the socket frees that port for the receiver.
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);
  return ntohs(address.sin_port);
}

// What another make of sender might put on the wire: `bytes`, then the close.
void SendRaw(int port, const std::string& bytes) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE in the test process, and a short send
  // fails the test.
  ASSERT_EQ(::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL),
            static_cast<ssize_t>(bytes.size()));
  ::close(socket);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A receiving player whose receive scripts log what they are told to C:\log.txt and copy each
// received file to C:\received\<name>; and sending players.
class LanTest : public PlayerTest {
 protected:
  void SetUp() override {
    port_ = FreePort();
    Json project = ProjectJson({PageJson("Main", 200, 100)});
    // "restart" stops the server and starts it again.
    project["application"]["LanMessageScript"] = {
        "$log=$log+\"text:\"+$_str+\"|\"", "0($_str=\"restart\")", "112(\"\")", "111(\"\")", "1",
        "41(\"C:\\\\log.txt\",$log)"};
    // $where keeps the path of the received data, which the printed variables expose when the
    // receiver stops.
    project["application"]["LanFileScript"] = {"$log=$log+\"file:\"+$_name+\"|\"", "$where=$_file",
                                               "32($_file,\"C:\\\\received\\\\\"+$_name)",
                                               "41(\"C:\\\\log.txt\",$log)"};
    receiver_file_ = Pack(project);
    fs::create_directories(drive_c() / "received");
  }

  void StartReceiver() {
    receiver_ =
        StartPlayer({"--print-vars", "--exec",
                     "110(" + std::to_string(port_) + ")\n111(\"\")\n41(\"C:\\\\ready.txt\",\"1\")",
                     receiver_file_.string()});
    // The ready file is written only after the listen commands in the same script, so its presence
    // means the receiver is listening.
    ASSERT_TRUE(WaitForFile(drive_c() / "ready.txt")) << "the receiver never listened";
  }

  // Runs a sending player's script against the receiver's port; its result.
  ProcessResult Send(const std::string& script, int port = 0) {
    const std::string to = "109(\"127.0.0.1\")\n110(" + std::to_string(port ? port : port_) + ")\n";
    // The counter gives each sender its own page name.
    static int senders = 0;
    const fs::path sender =
        Pack(ProjectJson({PageJson("Sender" + std::to_string(++senders), 100, 50)}));
    return Play(sender, {"--exec", to + script}, 600);
  }

  // Waits until the receiver's log reads `expected`; the log as it is then.
  std::string LogOnceItReads(const std::string& expected) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string log;
    while (std::chrono::steady_clock::now() < give_up) {
      log = ReadFile(drive_c() / "log.txt");
      // The last read is returned even on timeout, so the EXPECT shows the log as it was; a
      // missing log reads as empty.
      if (log == expected) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return log;
  }

  // Ends the receiver in order; its variables.
  std::map<std::string, std::string> StopReceiver() {
    receiver_->Signal(SIGTERM);
    const auto run = receiver_->WaitFor(10000);
    EXPECT_TRUE(run.has_value());
    // On timeout callers get an empty map, so their count() checks compare against "".
    if (!run) return {};
    EXPECT_EQ(run->exit_code, 0) << run->err;
    return PrintedVariables(run->out);
  }

  static bool WaitForFile(const fs::path& file) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(file)) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  int port_ = 0;
  fs::path receiver_file_;
  std::unique_ptr<ChildProcess> receiver_;
};

TEST_F(LanTest, PlayersSendLinesAndFilesToEachOther) {
  // Eight bytes, including a NUL and a 0xFF, so the copy must arrive byte for byte.
  std::ofstream(drive_c() / "report.doc", std::ios::binary) << std::string("report\0\xff", 8);
  std::ofstream(drive_c() / "second.txt") << "second";
  StartReceiver();

  EXPECT_EQ(Send("113(\"hello\")").exit_code, 0);
  EXPECT_EQ(LogOnceItReads("text:hello|"), "text:hello|");

  // A bare line from a plain socket is logged like a player's message.
  SendRaw(port_, "from elsewhere\n");
  EXPECT_EQ(LogOnceItReads("text:hello|text:from elsewhere|"), "text:hello|text:from elsewhere|");

  EXPECT_EQ(Send("114(\"C:\\\\report.doc\")").exit_code, 0);
  std::string log = "text:hello|text:from elsewhere|file:report.doc|";
  EXPECT_EQ(LogOnceItReads(log), log);
  EXPECT_EQ(ReadFile(drive_c() / "received" / "report.doc"), std::string("report\0\xff", 8));

  // After an announcement, a text message from someone else is the announced file's data.
  SendRaw(port_, "$ORVESSA:FILE.note.txt\r\n");
  EXPECT_EQ(Send("113(\"hi\")").exit_code, 0);
  log += "file:note.txt|";
  EXPECT_EQ(LogOnceItReads(log), log);
  // The sender's text becomes the file's content with its line end, "hi\r\n".
  EXPECT_EQ(ReadFile(drive_c() / "received" / "note.txt"), "hi\r\n");

  // Two files, each announced once the one before it went out.
  EXPECT_EQ(Send("114(\"C:\\\\report.doc\")\n25(200)\n114(\"C:\\\\second.txt\")").exit_code, 0);
  log += "file:report.doc|file:second.txt|";
  EXPECT_EQ(LogOnceItReads(log), log);
  EXPECT_EQ(ReadFile(drive_c() / "received" / "second.txt"), "second");

  const auto vars = StopReceiver();
  // The last 14 characters, "KVTEMP\LAN.tmp", name the temporary file that held the received data.
  EXPECT_EQ(vars.count("$where") ? vars.at("$where").substr(vars.at("$where").size() - 14) : "",
            "KVTEMP\\LAN.tmp");
}

// The receive script copies to C:\received\ + _name: a peer's "..\..\x" must not land in C:\.
TEST_F(LanTest, AnAnnouncedNameCannotLeadTheScriptOutOfItsFolder) {
  StartReceiver();
  // The announced name is ..\..\x; the receiver logs and stores it as x.
  SendRaw(port_, "$ORVESSA:FILE...\\..\\x\r\n");
  SendRaw(port_, "planted");
  EXPECT_EQ(LogOnceItReads("file:x|"), "file:x|");
  EXPECT_EQ(ReadFile(drive_c() / "received" / "x"), "planted");
  EXPECT_FALSE(fs::exists(drive_c() / "x"));
  StopReceiver();
}

TEST_F(LanTest, ASenderWithNobodyListeningGetsTheErrorInItsScript) {
  const ProcessResult run = Send("113(\"x\")\n#after=1", FreePort());
  EXPECT_EQ(run.exit_code, 2) << "the error box nobody saw: " << run.err;
  EXPECT_NE(run.err.find("Connection refused"), std::string::npos) << run.err;
}

TEST_F(LanTest, TheServerStopsAndStartsAgainAndDropsWhatIsTooLong) {
  ::setenv("ORVESSA_LAN_MAX_LINE", "8", 1);
  StartReceiver();
  ::unsetenv("ORVESSA_LAN_MAX_LINE");
  EXPECT_EQ(Send("113(\"123456789\")\n113(\"restart\")").exit_code, 0);
  EXPECT_EQ(LogOnceItReads("text:restart|"), "text:restart|");
  EXPECT_EQ(Send("113(\"after\")").exit_code, 0);
  EXPECT_EQ(LogOnceItReads("text:restart|text:after|"), "text:restart|text:after|");
  const auto vars = StopReceiver();
  // $log holds only the two later lines, so the dropped line never reached the script.
  EXPECT_EQ(vars.count("$log") ? vars.at("$log") : "", "text:restart|text:after|");
}

}  // namespace
}  // namespace orvessa::integration
