#include "script/parsed_script.h"

#include "script/script_lines.h"
#include "script/text/strip.h"
#include "script/text_cache.h"

namespace orvessa::script {
namespace {

// What the forward scans over blocks need of every line.
struct LineShape {
  std::string text;  // without its trailing D8
  std::string blank_free;
  std::string code;
  bool opens() const { return code == "0" || code == "2" || code == "120"; }
  bool closes() const { return blank_free == "1"; }
  bool is_else() const { return blank_free == "3"; }
};

struct BlockEnd {
  int close = -1;
  int else_line = -1;
};

// Scans from the line after `from` with depth 1: a closing "1" lowers the depth, an opening
// statement raises it.
BlockEnd ScanBlock(const std::vector<LineShape>& shapes, int from) {
  BlockEnd end;
  int depth = 1;
  for (int i = from + 1; i < static_cast<int>(shapes.size()); ++i) {
    if (shapes[i].closes()) {
      if (--depth == 0) {
        end.close = i;
        return end;
      }
    } else if (shapes[i].opens()) {
      ++depth;
    } else if (depth == 1 && shapes[i].is_else()) {
      end.else_line = i;
    }
  }
  return end;
}

std::shared_ptr<const ParsedScript> ParseBody(const std::vector<std::string>& raw_lines, int from,
                                              int to) {
  return ParseScriptLines(
      std::vector<std::string>(raw_lines.begin() + from, raw_lines.begin() + to));
}

ScriptLine ParseLine(const std::vector<std::string>& raw_lines,
                     const std::vector<LineShape>& shapes, int index) {
  const LineShape& shape = shapes[index];
  ScriptLine line;
  if (shape.code == "0") {
    line.kind = ScriptLine::Kind::kIf;
    line.condition = ReadConditionLine(shape.text, shape.blank_free);
  } else if (shape.code == "3") {
    line.kind = ScriptLine::Kind::kElse;
  } else if (shape.code == "2") {
    line.kind = ScriptLine::Kind::kFor;
    line.for_header = ReadForHeader(shape.blank_free);
  } else if (shape.code == "120") {
    line.kind = ScriptLine::Kind::kWhile;
    // Blanks inside quoted texts are lost too.
    line.condition = ReadConditionLine(shape.blank_free, shape.blank_free);
  }
  if (line.kind == ScriptLine::Kind::kOther || line.kind == ScriptLine::Kind::kElse) {
    line.decoded = DecodeLine(shape.text);
    if (line.kind == ScriptLine::Kind::kOther) return line;
  }
  const BlockEnd end = ScanBlock(shapes, index);
  line.close = end.close;
  line.else_line = end.else_line;
  if (line.kind == ScriptLine::Kind::kFor && end.close >= 0) {
    line.body = ParseBody(raw_lines, index + 1, end.close);
  } else if (line.kind == ScriptLine::Kind::kWhile) {
    line.body = ParseBody(raw_lines, index + 1,
                          end.close >= 0 ? end.close : static_cast<int>(raw_lines.size()));
  }
  return line;
}

std::shared_ptr<const ParsedScript> ParseScriptText(std::string_view text) {
  return ParseScriptLines(SplitScriptLines(text));
}

}  // namespace

std::shared_ptr<const ParsedScript> ParseScriptLines(const std::vector<std::string>& raw_lines) {
  std::vector<LineShape> shapes;
  shapes.reserve(raw_lines.size());
  for (const std::string& raw : raw_lines) {
    LineShape shape;
    shape.text = WithoutTrailingD8(raw);
    shape.blank_free = text::StripSpaces(shape.text, false);
    shape.code = shape.blank_free.substr(0, shape.blank_free.find('('));
    shapes.push_back(std::move(shape));
  }
  auto script = std::make_shared<ParsedScript>();
  script->lines.reserve(raw_lines.size());
  for (int i = 0; i < static_cast<int>(raw_lines.size()); ++i) {
    script->lines.push_back(ParseLine(raw_lines, shapes, i));
  }
  return script;
}

std::shared_ptr<const ParsedScript> CachedParsedScript(std::string_view text) {
  thread_local TextCache<ParsedScript> cache(ParseScriptText);
  return cache.Get(text);
}

}  // namespace orvessa::script
