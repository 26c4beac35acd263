#include "script/for_loop.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "script/copy_text.h"
#include "script/evaluate.h"
#include "script/number_text.h"

namespace orvessa::script {
namespace {

int RoundDigitsOf(double step) {
  const std::string written = FormatNumber(step);
  const std::size_t point = written.find('.');
  return -static_cast<int>(point == std::string::npos ? written.size()
                                                      : written.size() - point - 1);
}

}  // namespace

ForHeader ReadForHeader(std::string_view line) {
  ForHeader header;
  const long open = PosOf('(', line);
  const long close = PosOf(')', line);
  // The "#" after "(" is skipped, not checked.
  const std::string_view loop = CopyText(line, open + 2, close - open - 2);
  const long equals = PosOf('=', loop);
  const long comma = PosOf(',', loop);
  std::string_view name = CopyText(loop, 1, equals - 1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  header.name = name;
  header.variable = BoundNumber(name);
  header.start = LineExpression(std::string(CopyText(loop, equals + 1, comma - equals - 1)));
  header.end =
      LineExpression(std::string(CopyText(loop, comma + 1, static_cast<long>(loop.size()))));

  const std::string closed = std::string(line) + "()";
  const std::size_t word = closed.find("step");
  if (word != std::string::npos) {
    const std::size_t from = word + 4;
    const std::size_t to = closed.find('(', from);
    header.step = ReadNumber(std::string_view(closed).substr(from, to - from)).value_or(1);
  }
  header.round_digits = RoundDigitsOf(header.step);
  return header;
}

double RoundTo(double value, int digits) {
  double power = 1;
  for (int i = 0; i < std::abs(digits); ++i) power *= 10;
  // Scaling by the exact power of ten keeps 1.25 at 12.5 tenths, where 1.25 / 0.1 would not.
  if (digits < 0) return std::nearbyint(value * power) / power;
  return std::nearbyint(value / power) * power;
}

bool SameWrittenNumber(double a, double b) {
  if (std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b)) return true;
  // Texts of 15 significant digits can only agree when the numbers differ by less than one
  // unit of the 15th digit of the larger.
  const double larger = std::max(std::fabs(a), std::fabs(b));
  if (larger > 1e-290 && std::fabs(a - b) > larger * 1e-13) return false;
  return FormatNumber(a) == FormatNumber(b);
}

}  // namespace orvessa::script
