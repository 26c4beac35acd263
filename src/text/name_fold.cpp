/*
 * Upper-cases ASCII letters byte by byte and turns kSmallOe into kCapitalOe, so the result always
 * has the input's length.
 */
#include "text/name_fold.h"

#include "text/ascii_case.h"

namespace orvessa::text {
namespace {

constexpr char kSmallOe = '\x9C';
constexpr char kCapitalOe = '\x8C';

}  // namespace

std::string FoldNameCase(std::string_view name) {
  std::string folded(name.size(), '\0');
  for (std::size_t i = 0; i < name.size(); ++i) {
    folded[i] = name[i] == kSmallOe ? kCapitalOe : AsciiUpper(name[i]);
  }
  return folded;
}

}  // namespace orvessa::text
