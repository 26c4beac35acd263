/*
 * Implements the settings-file commands and the evaluator's reads of that file. IniOpen turns the
 * name into a Windows path, maps it to a host path and opens it. Each write evaluates section, key
 * and value in that order and stores text: floats through FormatNumber, booleans as "1" or "0".
 * IniReadFloat parses with ReadNumber. IniReadBool accepts a hexadecimal integer written after
 * "0x" or "$", or a strict decimal one.
 */
#include "script/ini_commands.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "script/evaluate.h"
#include "script/function_call.h"
#include "script/number_text.h"
#include "script/runtime.h"
#include "services/dos_paths.h"
#include "text/number_bases.h"

namespace orvessa::script {
namespace {

std::string WindowsPathOf(Runtime& runtime, const std::string& name) {
  // A name without "\", "/" or ":" is bare: "cfg.ini" becomes the Windows folder plus "\cfg.ini",
  // while "D:cfg.ini" is kept as written.
  const bool bare = name.find_first_of("\\/:") == std::string::npos;
  return bare ? runtime.host.Paths().WindowsFolder() + "\\" + name : name;
}

// The arguments in their order: section, key, then the value's text.
template <class ValueText>
void WriteSetting(const CommandCall& call, ValueText value_text) {
  const FunctionCall arguments = Arguments(call);
  // Holding section and key in locals fixes the evaluation order; as direct arguments of Write
  // their order would be unspecified.
  const std::string section = arguments.Text(1);
  const std::string key = arguments.Text(2);
  call.runtime.settings.Write(section, key, value_text(arguments));
}

// "$" and up to eight hexadecimal digits after an optional sign, wrapping to 32 bits.
std::optional<std::int32_t> HexInteger(std::string_view text) {
  // Leading blanks are skipped, but a trailing blank makes the end check below fail.
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  const bool negative = text.front() == '-';
  if (negative || text.front() == '+') text.remove_prefix(1);
  // A size of 9 allows "$" plus eight digits. For example "-$FF" passes the sign, leaves "$FF" of
  // size 3 and reads 255.
  if (text.size() < 2 || text.size() > 9 || text.front() != '$') return std::nullopt;
  std::uint32_t value = 0;
  // from_chars takes no sign here, so "$-1" fails.
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // The negation wraps in 32 bits: "-$FF" gives -255, and "$FFFFFFFF" gives 4294967295, which
  // casts to -1.
  return static_cast<std::int32_t>(negative ? 0u - value : value);
}

std::optional<std::int32_t> SettingsInteger(std::string text) {
  // "0x1F" becomes "$1F"; "0x" alone and "-0x1F" are not rewritten, so they fall through to the
  // decimal parse.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text = "$" + text.substr(2);
  }
  if (const auto hex = HexInteger(text)) return hex;
  try {
    // A std::runtime_error from the strict parse becomes no value, so the caller uses its
    // fallback.
    return text::StrToIntStrict(text);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace

void IniOpen(const CommandCall& call) {
  const std::string name = Arguments(call).Text(1);
  call.runtime.settings.Open(call.runtime.host.Paths().ToHost(WindowsPathOf(call.runtime, name)),
                             name);
}

void IniWriteText(const CommandCall& call) {
  WriteSetting(call, [](const FunctionCall& arguments) { return arguments.Text(3); });
}

void IniWriteFloat(const CommandCall& call) {
  WriteSetting(call,
               [](const FunctionCall& arguments) { return FormatNumber(arguments.Number(3)); });
}

void IniWriteBool(const CommandCall& call) {
  WriteSetting(call, [](const FunctionCall& arguments) {
    // Integer rounds ties to even, so 0.6 stores "1", 0.5 stores "0" and any negative stores "0".
    return std::string(arguments.Integer(3) >= 1 ? "1" : "0");
  });
}

double IniReadFloat(Runtime& runtime, std::string_view section, std::string_view key,
                    double fallback) {
  const std::optional<std::string> text = runtime.settings.Read(section, key);
  // A missing or empty value, or text that is no number, yields the fallback.
  if (!text || text->empty()) return fallback;
  return ReadNumber(*text).value_or(fallback);
}

bool IniReadBool(Runtime& runtime, std::string_view section, std::string_view key, bool fallback) {
  const std::optional<std::string> text = runtime.settings.Read(section, key);
  if (!text) return fallback;
  // A present value that is no integer yields the fallback; any nonzero integer is true, so "$FF"
  // is true and "0x0" is false.
  return SettingsInteger(*text).value_or(fallback ? 1 : 0) != 0;
}

}  // namespace orvessa::script
