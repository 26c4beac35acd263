/*
 * Tests the LAN exchange over loopback. A LanServer on a port of the system's choice passes each
 * accepted socket to LanReceiver::Handle, which takes one message per connection. A first line
 * becomes a text event, while "$ORVESSA:FILE." plus a name makes the next connection's bytes that
 * file's contents, written to the receive file before the file event. Sender tests read the wire
 * through a bare listening socket, and the name and announcement helpers are checked against
 * tables.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "services/lan_receiver.h"
#include "services/lan_sender.h"
#include "services/lan_server.h"
#include "temp_folder.h"

namespace orvessa::services {
namespace {

using namespace std::chrono_literals;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Connects to the loopback port, sends `bytes` and closes its side, as a peer of any make
// might; returns once the receiver has closed its side too, that is, has taken the connection.
void SendRaw(int port, const std::string& bytes) {
  const UniqueFd socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A failed ASSERT returns only from this helper, so the calling test carries on to its own
  // checks.
  ASSERT_EQ(::connect(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::send(socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL),
            static_cast<ssize_t>(bytes.size()));
  ::shutdown(socket.get(), SHUT_WR);
  char ignored[256];
  // Draining until recv gives 0 waits for the receiver to close its side, so this connection's
  // events are noted before Deliver takes them.
  while (::recv(socket.get(), ignored, sizeof ignored, 0) > 0) {
  }
}

// A receiver behind a server on a port of the system's choice, noting what its scripts would
// be told.
class LanReceiverTest : public testing::Test {
 protected:
  // Port 0 lets the system choose, and Port() reads it back; limits stay at their defaults unless
  // a test bounds lines and files.
  void Start(LanLimits limits = {}) {
    receiver_ = std::make_unique<LanReceiver>(
        receive_file(), limits,
        LanReceiver::Events{[this](const std::string& line) { Note("text:" + line); },
                            [this](const std::string& name) {
                              // The receive file is read at the moment of the event, so the note
                              // shows what a script would find there.
                              Note("file:" + name + "=" + ReadFile(receive_file()));
                            }});
    server_ = std::make_unique<LanServer>(
        [this](int socket, const StopSignal& stop) { receiver_->Handle(socket, stop); });
    server_->Start(0);
  }
  // mutex_ and events_ are declared after server_ and would be destroyed first, so the server is
  // stopped here before any handler could still note an event.
  ~LanReceiverTest() override { server_.reset(); }

  // Sends each connection's bytes, in order, and gives what the scripts were told meanwhile.
  std::vector<std::string> Deliver(const std::vector<std::string>& connections) {
    for (const std::string& bytes : connections) SendRaw(server_->Port(), bytes);
    std::lock_guard lock(mutex_);
    // Taking and emptying the list means each call sees only the events from its own connections.
    return std::exchange(events_, {});
  }

  std::filesystem::path receive_file() const { return folder_.path() / "KVTEMP" / "LAN.tmp"; }

  TempFolder folder_;
  std::unique_ptr<LanReceiver> receiver_;
  std::unique_ptr<LanServer> server_;

 private:
  void Note(const std::string& event) {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
  }

  // Guards events_, which handler threads append to while the test thread takes it.
  std::mutex mutex_;
  std::vector<std::string> events_;
};

TEST_F(LanReceiverTest, LinesAnnouncementsAndFilesAsTheProtocolHasThem) {
  Start();
  struct Case {
    const char* why;
    std::vector<std::string> connections;
    std::vector<std::string> events;
  } cases[] = {
      {"a line with CR LF", {"hello\r\n"}, {"text:hello"}},
      {"a line with LF alone", {"hello\n"}, {"text:hello"}},
      {"only the first line counts", {"one\r\ntwo\r\n"}, {"text:one"}},
      {"a line cut by the close", {"no end"}, {"text:no end"}},
      {"a connection with nothing", {""}, {}},
      {"Windows-1256 bytes pass as they are", {"\xd3\xc8\xe4\r\n"}, {"text:\xd3\xc8\xe4"}},
      {"the prefix without its dot is a text", {"$ORVESSA:FILE\r\n"}, {"text:$ORVESSA:FILE"}},
      {"a file",
       {"$ORVESSA:FILE.report.doc\r\n", "the\r\nbytes\0!"},
       {"file:report.doc=the\r\nbytes"}},
      {"an announcement makes the next message the data",
       {"$ORVESSA:FILE.a.txt\r\n", "hello from another\r\n"},
       {"file:a.txt=hello from another\r\n"}},
      {"even an announcement is data after an announcement",
       {"$ORVESSA:FILE.first\r\n", "$ORVESSA:FILE.second\r\n", "data"},
       {"file:first=$ORVESSA:FILE.second\r\n", "text:data"}},
      {"the name without its folder", {"$ORVESSA:FILE...\\..\\x\r\n", "data"}, {"file:x=data"}},
      {"two files in a row",
       {"$ORVESSA:FILE.1\r\n", "one", "$ORVESSA:FILE.2\r\n", "two"},
       {"file:1=one", "file:2=two"}},
  };
  // All cases share one receiver in order. "the\r\nbytes\0!" is built from a C string, so it ends
  // at the zero byte, which gives the expected file contents.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Deliver(c.connections), c.events);
    // After every case no name is left announced, so nothing carries over into the next case.
    EXPECT_EQ(receiver_->PendingName(), "");
  }
}

// A peer's name reaches the script as a file name, whatever folder, drive or ".." it carries.
TEST(LanReceivedFileName, KeepsOnlyTheLastComponent) {
  // Slashes, backslashes and a drive prefix all split components. A last component that is empty,
  // or made only of dots and blanks such as "..", gives "unnamed", while "...name" stays whole.
  const std::pair<const char*, const char*> cases[] = {
      {"name.txt", "name.txt"},
      {"\xd3\xc8\xe4.txt", "\xd3\xc8\xe4.txt"},
      {"..\\..\\x", "x"},
      {"/etc/passwd", "passwd"},
      {"C:\\Windows\\x.dll", "x.dll"},
      {"C:x.dll", "x.dll"},
      {"a/../../b", "b"},
      {"a\\b/", "unnamed"},
      {"..", "unnamed"},
      {"C:\\", "unnamed"},
      {"x\\. .", "unnamed"},
      {"", "unnamed"},
      {"...name", "...name"},
  };
  for (const auto& [announced, name] : cases) {
    EXPECT_EQ(LanReceivedFileName(announced), name) << announced;
  }
}

TEST_F(LanReceiverTest, WhatExceedsTheBoundsIsDroppedWithoutAScript) {
  LanLimits limits;
  limits.max_line = 24;
  limits.max_file = 16;
  Start(limits);
  // With max_line 24, a 25-byte line is dropped whether or not it ends, while exactly 24 bytes
  // pass.
  const std::string longest(24, 'x');
  EXPECT_EQ(Deliver({longest + "y\r\n", longest + "\r\n", longest + "y"}),
            std::vector<std::string>{"text:" + longest});
  EXPECT_EQ(Deliver({"$ORVESSA:FILE.small\r\n", "fits"}),
            std::vector<std::string>{"file:small=fits"});
  // 17 bytes exceed max_file of 16, so the file is dropped with no event.
  EXPECT_EQ(Deliver({"$ORVESSA:FILE.big\r\n", std::string(17, 'x')}), std::vector<std::string>{});
  EXPECT_FALSE(std::filesystem::exists(receive_file())) << "the receive file is removed";
  EXPECT_EQ(receiver_->PendingName(), "") << "the next message is a message again";
  EXPECT_EQ(Deliver({"after\r\n"}), std::vector<std::string>{"text:after"});
}

TEST_F(LanReceiverTest, AFileThatCannotBeWrittenLeavesTheNameAnnounced) {
  Start();
  // A plain file named KVTEMP keeps the receive folder from being made, so writing the data fails.
  std::ofstream(folder_.path() / "KVTEMP") << "a file where the folder should be";
  EXPECT_EQ(Deliver({"$ORVESSA:FILE.lost\r\n", "data"}), std::vector<std::string>{});
  // The name stays pending, so the next connection is taken as that file's data once writing works
  // again.
  EXPECT_EQ(receiver_->PendingName(), "lost");
  std::filesystem::remove(folder_.path() / "KVTEMP");
  EXPECT_EQ(Deliver({"again"}), std::vector<std::string>{"file:lost=again"});
}

TEST_F(LanReceiverTest, AStoppedServerStartsAgain) {
  Start();
  const int port = server_->Port();
  server_->Stop();
  EXPECT_FALSE(server_->Active());
  StopSignal stop;
  // With the server stopped, connecting to its old port is refused and comes out as NetworkError.
  EXPECT_THROW(SendLanLine({"127.0.0.1", port}, "nobody", stop), NetworkError);
  // Starting on the old port shows that port can be bound again after Stop.
  server_->Start(port);
  EXPECT_EQ(server_->Port(), port);
  EXPECT_EQ(Deliver({"back\r\n"}), std::vector<std::string>{"text:back"});
}

// What a sender puts on the wire, read by a bare socket.
class WireTest : public testing::Test {
 protected:
  WireTest() : listener_(ListenTcp(0)), port_(LocalPort(listener_.get())) {}

  std::string Received(const std::function<void()>& send) {
    std::string bytes;
    std::thread reader([&] {
      StopSignal never;
      // The reader waits with a StopSignal that never fires; a failed assertion ends only the
      // thread, leaving bytes empty.
      ASSERT_TRUE(WaitForConnection(listener_.get(), never));
      const UniqueFd connection(::accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK));
      char buffer[4096];
      // The loop ends once ReceiveSome gives 0 bytes, which the test expects after the sender has
      // finished.
      while (const std::size_t n =
                 ReceiveSome(connection.get(), buffer, sizeof buffer, 10s, never)) {
        bytes.append(buffer, n);
      }
    });
    send();
    // The reader appends to bytes by reference, so it must be joined before bytes is returned.
    reader.join();
    return bytes;
  }

  UniqueFd listener_;
  int port_;
  StopSignal stop_;
  TempFolder folder_;
};

TEST_F(WireTest, LinesAndFilesAreExactlyTheirBytes) {
  // A line goes out with CR LF added, and an empty line is only CR LF; "localhost" is resolved as
  // well.
  EXPECT_EQ(Received([&] { SendLanLine({"127.0.0.1", port_}, "hello", stop_); }), "hello\r\n");
  EXPECT_EQ(Received([&] { SendLanLine({"localhost", port_}, "", stop_); }), "\r\n");
  // The length is given so the zero byte stays part of the 15-byte contents.
  const std::string contents("binary\0\r\n\xff data", 15);
  std::ofstream(folder_.path() / "report.doc", std::ios::binary) << contents;
  // A file goes out as its raw bytes, zero, CR LF and 0xFF included, with nothing added on this
  // connection.
  EXPECT_EQ(
      Received([&] {
        SendLanFile({"127.0.0.1", port_}, folder_.path() / "report.doc", "C:\\report.doc", stop_);
      }),
      contents);
}

TEST(LanFileAnnouncement, NamesTheFileWithoutItsFolder) {
  // The name after the dot is what follows the last backslash or a drive colon; a path ending in a
  // backslash leaves it empty.
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\data\\report.doc", "$ORVESSA:FILE.report.doc"},
      {"D:report.doc", "$ORVESSA:FILE.report.doc"},
      {"report.doc", "$ORVESSA:FILE.report.doc"},
      {"C:\\data\\", "$ORVESSA:FILE."},
  };
  for (const auto& [path, line] : cases) EXPECT_EQ(LanFileAnnouncement(path), line) << path;
}

TEST(LanSender, FailuresAreNetworkErrors) {
  StopSignal stop;
  // The listener closes at the end of the lambda, so connecting to its port is then expected to be
  // refused.
  const int unused_port = [] {
    const UniqueFd probe = ListenTcp(0);
    return LocalPort(probe.get());
  }();
  struct Case {
    const char* why;
    LanPeer peer;
    const char* message_part;
  } cases[] = {
      {"nobody listens", {"127.0.0.1", unused_port}, "Connection refused"},
      {"no host", {"", unused_port}, "Host name is empty"},
      {"a port out of range", {"127.0.0.1", 70000}, "Invalid port 70000"},
  };
  // Each failure must surface as NetworkError whose text holds the reason.
  for (const Case& c : cases) {
    try {
      SendLanLine(c.peer, "x", stop);
      ADD_FAILURE() << c.why << ": sent";
    } catch (const NetworkError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message_part), std::string::npos)
          << c.why << ": " << error.what();
    }
  }
  TempFolder folder;
  // A local file that cannot be read fails with runtime_error before the peer matters.
  EXPECT_THROW(
      SendLanFile({"127.0.0.1", unused_port}, folder.path() / "missing", "C:\\missing", stop),
      std::runtime_error);
}

}  // namespace
}  // namespace orvessa::services
