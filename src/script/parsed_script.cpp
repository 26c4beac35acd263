#include "script/parsed_script.h"

#include "script/script_lines.h"
#include "script/text_cache.h"
#include "text/strip.h"

namespace orvessa::script {
namespace {

// What block matching needs of every line.
struct LineShape {
  std::string text;  // without its trailing D8
  std::string blank_free;
  std::string code;
  bool opens() const { return code == "0" || code == "2" || code == "120"; }
  bool closes() const { return blank_free == "1"; }
  bool is_else() const { return blank_free == "3"; }
};

LineShape ShapeOf(const std::string& raw) {
  LineShape shape;
  shape.text = WithoutTrailingD8(raw);
  shape.blank_free = text::StripSpaces(shape.text, false);
  shape.code = shape.blank_free.substr(0, shape.blank_free.find('('));
  return shape;
}

ScriptLine ReadLine(const LineShape& shape) {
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
  }
  return line;
}

// One pass with a stack gives what a forward scan with a depth count from each line would: a
// closing "1" ends the innermost open block, an Else belongs to the block open around it (its
// End is that block's), and an Else outside every block ends at the next "1" that closes nothing.
void MatchBlocks(const std::vector<LineShape>& shapes, std::vector<ScriptLine>& lines) {
  struct OpenBlock {
    int line;
    std::vector<int> elses;
  };
  std::vector<OpenBlock> open;
  std::vector<int> outer_elses;
  for (int i = 0; i < static_cast<int>(shapes.size()); ++i) {
    const LineShape& shape = shapes[i];
    if (shape.closes()) {
      std::vector<int> ended;
      if (open.empty()) {
        ended.swap(outer_elses);
      } else {
        lines[open.back().line].close = i;
        ended.swap(open.back().elses);
        open.pop_back();
      }
      for (const int else_line : ended) lines[else_line].close = i;
    } else if (shape.opens()) {
      open.push_back({i, {}});
    } else if (shape.is_else()) {
      if (open.empty()) {
        outer_elses.push_back(i);
      } else {
        open.back().elses.push_back(i);
        lines[open.back().line].else_line = i;  // a later Else replaces an earlier one
      }
    }
  }
}

std::shared_ptr<const ParsedScript> ParseScriptText(std::string_view text) {
  return ParseScriptLines(SplitScriptLines(text));
}

}  // namespace

std::shared_ptr<const ParsedScript> ParseScriptLines(const std::vector<std::string>& raw_lines) {
  std::vector<LineShape> shapes;
  shapes.reserve(raw_lines.size());
  for (const std::string& raw : raw_lines) shapes.push_back(ShapeOf(raw));
  auto script = std::make_shared<ParsedScript>();
  script->lines.reserve(shapes.size());
  for (const LineShape& shape : shapes) script->lines.push_back(ReadLine(shape));
  MatchBlocks(shapes, script->lines);
  return script;
}

std::shared_ptr<const ParsedScript> CachedParsedScript(std::string_view text) {
  thread_local TextCache<ParsedScript> cache(ParseScriptText);
  return cache.Get(text);
}

}  // namespace orvessa::script
