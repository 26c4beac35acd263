// Writes small valid inputs for the fuzzers: make_fuzz_seeds DIR DEMO_JSON fills DIR/pe,
// DIR/container, DIR/project and DIR/script.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "container/container_error.h"
#include "container/container_writer.h"
#include "container/pe_writer.h"
#include "container/project_json.h"
#include "container/record_encoder.h"
#include "container/scramble.h"

namespace {

using namespace orvessa::container;
using namespace std::string_literals;

// The script fuzzer picks by the first byte modulo 3. '0' (48) gives 0: the lines before the last
// run as a script and the last is evaluated as a number. '1' (49) evaluates the last line as a
// text instead. '2' (50) runs every line as statements.
struct ScriptSeed {
  const char* name;
  char last_line;  // the target's first byte: '0' a number, '1' a text, '2' a statement
  std::vector<std::string> lines;
};

// A few lines for each part of the language.
const ScriptSeed kScriptSeeds[] = {
    {"arithmetic", '0', {"#a=-2.5", "#b=1E20", "!f=1", "#a*#b+!f-(3^2)/-#a"}},
    {"indexes", '0', {"#x[2]=5", "#x[#x[2]-3]*2+#x[1]"}},
    {"markers", '0', {R"(@43%(10)+@48%("A")+@70%(7,3)+@1%("abc")+@0%("b","abcb",2)+@58%(16))"}},
    {"file_markers",
     '0',
     {R"(41("D:\t.txt","one"))", R"(@15%("D:\T.TXT")+@17%("D:\t.txt")+@18%("d:\t.txt"))"}},
    {"bases", '0', {R"(@39%("101")+@40%("17")+@41%("FF")+@44%("2*3")+@57%(-4))"}},
    {"texts",
     '1',
     {R"($s="abc")", R"(0("abcdef", 2, 3)+$s+1("aXbX","x","-",1,1)+3("AB")+4("ab"))"}},
    {"conversions", '1', {R"(2(65)+18("abc")+19(255)+20(5)+21(-8)+26("1F")+46("a,b,c",",",2))"}},
    {"paths",
     '1',
     {R"("[temp]x"+"[src]"+"[win]"+5("C:\x\y")+6("D:\a\b.c")+7("a\b.c")+8("a.b.c"))"}},
    {"file_texts",
     '1',
     {R"(41("D:\t.txt","one"+"\n"+"two"))", R"(11("D:\t.txt")+45("D:\t.txt",2)+28("D:\t.txt",0))"}},
    {"variables", '1', {"#n=3", "!b=1", R"($t="x")", "$t+#n+!b+9(0)+37()+38(1)"}},
    {"for", '2', {"2(#i=1,3)", R"($seen=$seen+#i+",")", "1", "2(#j=0,1)step0.25", "#n=#n+#j", "1"}},
    {"while", '2', {"#i=0", "120(#i<5)", "#i=#i+1", "1", "#after=#i"}},
    {"if_else",
     '2',
     {"0(1=2)|(1=1)&(1=2)", R"($r="or")", "3", R"($r="else")", "1", "0(#a=1)", "23", "1"}},
    {"dialogs", '2', {R"(20("text","caption",4))", R"(5("warning"))", "25(10)", R"(38("copied"))"}},
    {"files",
     '2',
     {R"(41("C:\a.txt","x"))", R"(32("C:\a.txt","D:\b.txt"))", R"(33("D:\b.txt","E:\c.txt"))",
      R"(34("E:\c.txt","E:\d.txt"))", R"(35("E:\d.txt"))"}},
    {"objects", '2', {R"(10("obj","Main").12("x"))", R"(10("obj").54)"}},
};

// Joins the lines with '\r', where the fuzzer splits off the last line. Every seed has at least
// one line, so pop_back drops the closing '\r' and never the kind byte: '2' with {"#i=0", "1"}
// gives "2#i=0\r1".
std::string ScriptInput(const ScriptSeed& seed) {
  std::string input(1, seed.last_line);
  for (const std::string& line : seed.lines) input += line + '\r';
  input.pop_back();
  return input;
}

// The ""s literal keeps the zero byte, so the last field is nine unscrambled bytes with a zero
// inside.
std::vector<std::string> SampleFields(ScrambleKey key) {
  return {ScrambleText("KVC\x01", key), ScrambleText("Title", key),
          ScrambleText("EMBD", key) + "\x05" + ScrambleText("intro.htm", key),
          ScrambleText("FORM", key) + "\x05" + ScrambleText("Page1", key), "raw\0bytes"s};
}

// The project fuzzer's form: the fields unscrambled and ended as FuzzedDataProvider reads
// random-length strings, then the byte that gives the key.
std::string ProjectInput(const std::vector<std::string>& raw_fields, ScrambleKey key) {
  // Each field ends the way ConsumeRandomLengthString reads it: a doubled backslash stays in the
  // field as one, and a backslash before '|' ends it. The fuzzer scrambles every string it takes
  // with the key, so the bytes are stored unscrambled here.
  std::string input;
  for (const std::string& raw : raw_fields) {
    for (const char c : UnscrambleText(raw, key)) {
      input += c;
      if (c == '\\') input += c;
    }
    input += "\\|";
  }
  // FuzzedDataProvider takes integers from the input's end and adds the byte to the range's lower
  // end of 1. So key 7 is stored as byte 6.
  return input + static_cast<char>(key.value - 1);
}

// A missing file and a JSON parse error both reach main as a std::exception, which makes it return
// 1.
Project ReadProject(const std::filesystem::path& json_path) {
  std::ifstream in(json_path, std::ios::binary);
  if (!in) throw ContainerError("Cannot read \"" + json_path.string() + "\".");
  std::stringstream text;
  text << in.rdbuf();
  return ProjectFromJson(nlohmann::ordered_json::parse(text.str()));
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace

// Exits with 2 on wrong usage, 1 when a seed cannot be built or the JSON read, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_fuzz_seeds DIR DEMO_JSON\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  for (const char* corpus : {"pe", "container", "project", "script"}) {
    std::filesystem::create_directories(dir / corpus);
  }
  try {
    // This one container, made with key 7, goes into the pe files and is also written on its own
    // to the container corpus.
    const std::string sample = JoinFields(SampleFields(ScrambleKey{7}));
    WritePresentationExe(dir / "pe/empty.exe", {}, std::nullopt);
    WritePresentationExe(dir / "pe/one.exe", {{"PDATA", sample}}, "1\r\nfree text");
    WritePresentationExe(dir / "pe/several.exe",
                         {{"PDATA", sample},
                          {"DATAE1", "<html></html>"s},
                          {"IDATA1", "\x89PNG\r\n\x1a\n"s},
                          {"BDATAG1", ""s}},
                         "0");
    WriteFile(dir / "container/sample.bin", sample);
    WriteFile(dir / "container/key99.bin", JoinFields(SampleFields(ScrambleKey{99})));
    WriteFile(dir / "project/sample.bin",
              ProjectInput(SampleFields(ScrambleKey{7}), ScrambleKey{7}));

    const Project demo = ReadProject(argv[2]);
    // WriteContainer gets an encoder of the key rather than finished fields, so the fields are
    // encoded with the key it writes with.
    const auto encode = [&](ScrambleKey key) { return EncodeProject(demo, key); };
    WriteFile(dir / "container/demo.bin", WriteContainer(encode, ScrambleKey{1}));
    // The fields are scrambled with key 42 and unscrambled by ProjectInput with that same key, so
    // the fuzzer rebuilds these fields.
    WriteFile(dir / "project/demo.bin", ProjectInput(encode(ScrambleKey{42}), ScrambleKey{42}));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  // Reached only when every seed above was written. The script seeds need neither the container
  // code nor the JSON, and there is one file per seed, such as script/for.txt.
  for (const ScriptSeed& seed : kScriptSeeds) {
    WriteFile(dir / "script" / (std::string(seed.name) + ".txt"), ScriptInput(seed));
  }
  return 0;
}
