/*
 * Runs the registry commands by reading arguments from the command line and passing them to the
 * runtime's shared registry object. Each number is converted before it is written: integers are
 * rounded to 32 bits, floats pass through their 15-digit text, and flags count as true from 1 up.
 * A value that cannot be converted raises ScriptError.
 */
#include "script/registry_commands.h"

#include <cstdint>
#include <limits>
#include <string>

#include "script/evaluate.h"
#include "script/function_call.h"
#include "script/number_text.h"
#include "script/runtime.h"
#include "script/script_error.h"
#include "text/reg_root.h"

namespace orvessa::script {
namespace {

// Any integer of 1 or more is true, so 0 and every negative value are false.
bool Flag(const FunctionCall& arguments, int k) {
  return arguments.Integer(k) >= 1;
}

// A number on its way into a 32-bit value: rounded, and refused with the conversion message
// when it does not fit.
std::int32_t ThirtyTwoBits(double value) {
  // 2.5 rounds to 2 (ties to even) and is written; 3e9 is above 2147483647 and is refused, with
  // its rounded digits in the message.
  const std::int64_t rounded = RoundToInteger(value);
  if (rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::int32_t>::max()) {
    throw ScriptError("'" + std::to_string(rounded) + "' is not a valid integer value");
  }
  return static_cast<std::int32_t>(rounded);
}

}  // namespace

void RegSetRoot(const CommandCall& call) {
  call.runtime.registry.SetRoot(text::RegRootFromName(Arguments(call).Text(1)));
}

void RegOpenKey(const CommandCall& call) {
  const FunctionCall arguments = Arguments(call);
  const std::string key = arguments.Text(1);
  // An empty second argument means "do not create" and is never evaluated; otherwise its flag
  // decides.
  const bool create = !arguments.Raw(2).empty() && Flag(arguments, 2);
  call.runtime.registry.OpenKey(key, create);
}

void RegCreateKey(const CommandCall& call) {
  call.runtime.registry.CreateKey(Arguments(call).Text(1));
}

void RegDeleteKey(const CommandCall& call) {
  call.runtime.registry.DeleteKey(Arguments(call).Text(1));
}

void RegWriteText(const CommandCall& call) {
  const FunctionCall arguments = Arguments(call);
  // Reading the name into a variable first makes argument 1 evaluate before argument 2; inside a
  // single call expression that order would be unspecified.
  const std::string name = arguments.Text(1);
  call.runtime.registry.WriteString(name, arguments.Text(2));
}

void RegWriteInteger(const CommandCall& call) {
  const FunctionCall arguments = Arguments(call);
  const std::string name = arguments.Text(1);
  call.runtime.registry.WriteInteger(name, ThirtyTwoBits(arguments.Number(2)));
}

// Through the number's 15-digit text, as the value a script shows is the one stored.
void RegWriteFloat(const CommandCall& call) {
  const FunctionCall arguments = Arguments(call);
  const std::string name = arguments.Text(1);
  // With at most 15 significant digits, a sum such as 0.1+0.2 is stored as 0.3; text that does not
  // read back as a number refuses the write.
  const std::string written = FormatNumber(arguments.Number(2));
  const std::optional<double> value = ReadNumber(written);
  if (!value) throw ScriptError("'" + written + "' is not a valid floating point value");
  call.runtime.registry.WriteFloat(name, *value);
}

void RegWriteBool(const CommandCall& call) {
  const FunctionCall arguments = Arguments(call);
  const std::string name = arguments.Text(1);
  call.runtime.registry.WriteBool(name, Flag(arguments, 2));
}

}  // namespace orvessa::script
