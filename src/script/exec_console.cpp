/*
 * Runs script texts headlessly. Each text is converted from UTF-8 to code page 1256 and run
 * through DoActions on one Runtime, and the first failure's message is converted back to UTF-8.
 * The variables can then be listed from that same Runtime.
 */
#include "script/exec_console.h"

#include <exception>

#include "script/evaluate.h"
#include "script/runtime.h"
#include "script/statements.h"
#include "services/codepage.h"
#include "text/booleans.h"
#include "text/one_line.h"

namespace orvessa::script {
namespace {

constexpr int kScriptFailed = 2;

void PrintVar(std::ostream& out, char kind, std::string_view name, std::string_view value) {
  out << kind << services::Cp1256ToUtf8(text::OneLineText(name)) << '='
      << services::Cp1256ToUtf8(text::OneLineText(value)) << '\n';
}

}  // namespace

int RunExecTexts(Runtime& runtime, const std::vector<std::string>& exec_texts_utf8,
                 std::ostream& err) {
  // Every text runs on the same Runtime, so variables set by one text are seen by the texts after
  // it.
  for (const std::string& text : exec_texts_utf8) {
    try {
      DoActions(runtime, ScriptTarget{}, services::Utf8ToCp1256(text), 0);
    } catch (const std::exception& error) {
      err << services::Cp1256ToUtf8(error.what()) << '\n';
      return kScriptFailed;
    }
  }
  return 0;
}

void PrintVars(Variables& values, std::ostream& out) {
  for (const auto& [name, value] : values.Numbers()) PrintVar(out, '#', name, FormatNumber(value));
  for (const auto& [name, value] : values.Strings()) {
    PrintVar(out, '$', name, value);
  }
  for (const auto& [name, value] : values.Bools())
    PrintVar(out, '!', name, text::BoolToText(value));
}

int RunExecConsole(const std::vector<std::string>& exec_texts_utf8, bool print_vars,
                   std::ostream& out, std::ostream& err, Host& host) {
  Runtime runtime(host);
  const int exit_code = RunExecTexts(runtime, exec_texts_utf8, err);
  // The variables are listed even after a failed text, showing the values as they stood at the
  // failure.
  if (print_vars) PrintVars(runtime.values, out);
  return exit_code;
}

}  // namespace orvessa::script
