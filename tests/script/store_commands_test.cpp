/*
 * Tests the script commands that write registry values and settings-file entries and fetch a web
 * file, reading each result back through the evaluator functions, the text builtins or the files
 * on the test drives. Each test starts with a fresh TestHost and a Runtime built on it. Do runs
 * one action line, Eval and Text evaluate a number expression or a text builtin, and ErrorOf and
 * EvalErrorOf turn a thrown exception into its message so that success and failure can be compared
 * as strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "../services/loopback_http_server.h"
#include "script/commands.h"
#include "script/evaluate.h"
#include "script/functions.h"
#include "script/runtime.h"
#include "test_host.h"

namespace orvessa::script {
namespace {

// host_ is declared before runtime_, so it is built first and the Runtime is given a host that
// already exists.
class StoreCommandsTest : public ::testing::Test {
 protected:
  void Do(const std::string& line) { DoAction(runtime_, ScriptTarget{}, line, 0); }
  double Eval(const std::string& text) { return EvaluateExpression(runtime_, text); }
  std::string Text(const std::string& text) { return CallBuiltinFunction(runtime_, text); }
  // Gives the exception's message, or "no error" when the line runs through, so one table column
  // can hold both outcomes.
  std::string ErrorOf(const std::string& line) {
    try {
      Do(line);
    } catch (const std::exception& error) {
      return error.what();
    }
    return "no error";
  }
  std::string EvalErrorOf(const std::string& text) {
    try {
      Eval(text);
    } catch (const std::exception& error) {
      return error.what();
    }
    return "no error";
  }
  // Maps a DOS path on C: through the host's drive table to the real file, so a test can read what
  // a script wrote.
  std::filesystem::path OnC(const std::string& path) { return host_.paths().ToHost("C:\\" + path); }

  TestHost host_;
  Runtime runtime_{host_};
};

TEST_F(StoreCommandsTest, RegistryValuesWrittenByCommandsReadBackInTheEvaluators) {
  Do("50(\"Software\\Show\",1)");
  Do("53(\"Name\",\"Sara\")");
  Do("54(\"Score\",41.5)");  // rounded, ties to even
  // The smallest 32-bit integer, which must come back exactly.
  Do("54(\"Low\",-2147483648)");
  Do("55(\"Ratio\",1/3)");
  Do("56(\"Done\",1)");
  // The case table shows 1 reading back as 1 and 0.4 as 0.
  Do("56(\"Seen\",0.4)");
  const struct {
    const char* expression;
    double value;
  } cases[] = {
      {"@62%(\"Score\")", 42},
      {"@62%(\"low\")", -2147483648.0},
      {"@63%(\"Ratio\")", 0.333333333333333},  // stored through its 15-digit text
      {"@61%(\"Done\")", 1},
      {"@61%(\"Seen\")", 0},
      {"@60%(\"NAME\")", 1},
      {"@60%(\"Nothing\")", 0},
  };
  // Name lookups ignore case: "low" finds "Low" and "NAME" finds "Name".
  for (const auto& c : cases) EXPECT_EQ(Eval(c.expression), c.value) << c.expression;
  EXPECT_EQ(Text("29(\"Name\")"), "Sara");
  EXPECT_EQ(Text("29(\"Nothing\")"), "");
  // Reading a text value with the integer reader, an integer value with the ratio reader, or a
  // missing name all fail with the same message, while @60% and builtin 29 give 0 and "" for a
  // missing name.
  for (const char* failing : {"@62%(\"Name\")", "@63%(\"Score\")", "@61%(\"Nothing\")"}) {
    EXPECT_EQ(EvalErrorOf(failing), "Parsing integer failed.") << failing;
  }
}

// 2147483647.4 rounds down to the largest 32-bit integer and is accepted, while one past either
// end fails, and the message shows the value as whole-number text, as 1E12 shows.
TEST_F(StoreCommandsTest, AnIntegerBeyondThirtyTwoBitsFailsWithTheConversionMessage) {
  Do("50(\"Software\\Show\",1)");
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"54(\"n\",2147483648)", "'2147483648' is not a valid integer value"},
      {"54(\"n\",-2147483649)", "'-2147483649' is not a valid integer value"},
      {"54(\"n\",2147483647.4)", "no error"},
      {"54(\"n\",1E12)", "'1000000000000' is not a valid integer value"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.line), c.error) << c.line;
  // The value from the only accepted case stays stored.
  EXPECT_EQ(Eval("@62%(\"n\")"), 2147483647);
}

TEST_F(StoreCommandsTest, KeysAreOpenedCreatedAndDeletedAsTheScriptSays) {
  // Before any key has been opened, a write fails with this message.
  EXPECT_EQ(ErrorOf("53(\"v\",\"x\")"), "Failed to set data for 'v': no registry key is open");
  Do("50(\"Software\\Absent\")");  // no create flag: nothing opened, and no error
  EXPECT_EQ(ErrorOf("53(\"v\",\"x\")"), "Failed to set data for 'v': no registry key is open");
  // A second argument of 0 does not create the key either, as the key test then shows.
  Do("50(\"Software\\Absent\",0)");
  EXPECT_EQ(Eval("@59%(\"Software\\Absent\")"), 0);
  // A single call creates the whole nested path, and the key test ignores case.
  Do("51(\"Software\\Made\\Inner\")");
  EXPECT_EQ(Eval("@59%(\"software\\made\\inner\")"), 1);
  Do("50(\"Software\\Made\")");
  Do("53(\"v\",\"in made\")");
  Do("51(\"Sub\")");  // relative to the open key
  EXPECT_EQ(Eval("@59%(\"Software\\Made\\Sub\")"), 1);
  // The key test closed the key: writes need it opened again.
  EXPECT_EQ(ErrorOf("53(\"v\",\"x\")"), "Failed to set data for 'v': no registry key is open");
  // Deleting Software\Made also removes its Inner subkey.
  Do("52(\"Software\\Made\")");
  EXPECT_EQ(Eval("@59%(\"Software\\Made\\Inner\")"), 0);
  Do("52(\"Software\\Made\")");  // deleting what is not there is no error
  // The root is chosen by name, ignoring case, and the host's store already holds the
  // CurrentVersion key with SystemRoot.
  Do("49(\"hkey_local_machine\")");
  EXPECT_EQ(Eval("@59%(\"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\")"), 1);
  Do("50(\"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\")");
  EXPECT_EQ(Text("29(\"SystemRoot\")"), "C:\\windows");
  // An unknown root makes the create fail and leaves no key open for writes.
  Do("49(\"no such root\")");
  EXPECT_EQ(ErrorOf("51(\"a\")"), "Failed to create key a");
  EXPECT_EQ(ErrorOf("53(\"v\",\"x\")"), "Failed to set data for 'v': no registry key is open");
}

TEST_F(StoreCommandsTest, SettingsFileCommandsAndReads) {
  // Without a settings file, a write throws, while a read fails with the integer parse message.
  EXPECT_EQ(ErrorOf("103(\"a\",\"k\",\"v\")"),
            "No settings file is open: command 102 names one first");
  EXPECT_EQ(EvalErrorOf("@68%(\"a\",\"k\")"), "Parsing integer failed.");
  Do("102(\"show.ini\")");  // a bare name: in the Windows folder
  Do("103(\"Game\",\"Player\",\"  Ali  \")");
  Do("104(\"Game\",\"Level\",2.5)");
  Do("104(\"Game\",\"Tiny\",0.000001)");
  Do("105(\"Game\",\"Sound\",1)");
  Do("105(\"Game\",\"Music\",0)");
  // Entries are written under their section header in the order given, with CRLF endings and the
  // spaces of the text kept; 0.000001 is written as 1E-6.
  EXPECT_EQ(services::ReadFileBytes(OnC("windows\\show.ini")),
            "[Game]\r\nPlayer=  Ali  \r\nLevel=2.5\r\nTiny=1E-6\r\nSound=1\r\nMusic=0\r\n");

  // A file made outside the script, with LF endings, must be readable too.
  host_.WriteOnD("more.ini",
                 "[n]\nhex=0x1F\ndollar=$10\ntext=yes\nfloat=1.5\nbad=1,5\nneg=-7\nspaced= 3 \n");
  Do("102(\"D:\\more.ini\")");
  const struct {
    const char* expression;
    double value;
  } cases[] = {
      {"@68%(\"n\",\"float\")", 1.5}, {"@68%(\"n\",\"neg\")", -7},
      {"@68%(\"n\",\"spaced\")", 3},  {"@68%(\"n\",\"bad\")", -1},  // no number: the default
      {"@68%(\"n\",\"absent\")", -1}, {"@68%(\"N\",\"HEX\")", -1},
      {"@69%(\"n\",\"hex\")", 1},     {"@69%(\"n\",\"dollar\")", 1},
      {"@69%(\"n\",\"neg\")", 1},     {"@69%(\"n\",\"text\")", 0},  // no integer: the default
      {"@69%(\"n\",\"absent\")", 0},  {"@69%(\"n\",\"float\")", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.expression), c.value) << c.expression;
}

TEST_F(StoreCommandsTest, FetchWebFileWritesTheBodyOrFailsWithTheClientsText) {
  services::LoopbackHttpServer server{
      {{"/page", {services::LoopbackHttpServer::Response("200 OK", "hello")}}}};
  Do("31(\"" + server.Url("/page") + "\",\"C:\\got.txt\")");
  EXPECT_EQ(services::ReadFileBytes(OnC("got.txt")), "hello");
  // A 404 reply throws a message containing the status, and the file from the earlier fetch is
  // left as it was.
  const std::string missing = ErrorOf("31(\"" + server.Url("/none") + "\",\"C:\\got.txt\")");
  EXPECT_NE(missing.find("404"), std::string::npos) << missing;
  EXPECT_EQ(services::ReadFileBytes(OnC("got.txt")), "hello");
  // When the target folder does not exist, the fetch fails with the file-open message.
  EXPECT_EQ(ErrorOf("31(\"" + server.Url("/page") + "\",\"C:\\nowhere\\got.txt\")"),
            "Cannot open file \"C:\\nowhere\\got.txt\". No such file or directory");
}

}  // namespace
}  // namespace orvessa::script
