/*
 * Builds a container from encoded fields and checks it before returning it. The fields for a key
 * are joined with the standard separator, read back through ReadContainer and compared field by
 * field with what was written. WriteContainer tries the keys in turn from the preferred one,
 * encoding the fields again for each key. It returns the first container that reads back whole.
 */
#include "container/container_writer.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "container/container_error.h"
#include "container/container_reader.h"
#include "container/fnv1a.h"

namespace orvessa::container {
namespace {

// Keeps views into the container being read, so the container must outlive the collected list.
class FieldCollector : public FieldHandler {
 public:
  void DispatchField(std::string_view raw, int& /*number*/) override { fields.push_back(raw); }
  std::vector<std::string_view> fields;
};

std::optional<std::size_t> FindMiscutField(std::string_view container,
                                           const std::vector<std::string>& raw_fields,
                                           ScrambleKey key) {
  FieldCollector collector;
  bool read_whole = true;
  try {
    // A reader that settles on a different key than the one written reports field 0 as the fault.
    if (ReadContainer(container, collector).key.value != key.value) return 0;
  } catch (const ContainerError&) {
    read_whole = false;
  }
  const auto& read = collector.fields;
  // The first differing field is the fault; if every field read matches but reading threw or read
  // extra fields, the index is raw_fields.size().
  const auto [wanted, got] =
      std::mismatch(raw_fields.begin(), raw_fields.end(), read.begin(), read.end());
  if (read_whole && wanted == raw_fields.end() && got == read.end()) return std::nullopt;
  return static_cast<std::size_t>(wanted - raw_fields.begin());
}

}  // namespace

std::string JoinFields(const std::vector<std::string>& raw_fields) {
  std::size_t size = 0;
  // Gives the exact final size, since every field, the last one included, carries one separator.
  for (const std::string& field : raw_fields) size += field.size() + kStandardSeparator.size();
  std::string container;
  container.reserve(size);
  for (const std::string& field : raw_fields) {
    container += field;
    container += kStandardSeparator;
  }
  return container;
}

std::optional<std::size_t> FindMiscutField(const std::vector<std::string>& raw_fields,
                                           ScrambleKey key) {
  return FindMiscutField(JoinFields(raw_fields), raw_fields, key);
}

ScrambleKey ChooseScrambleKey(std::string_view content) {
  // Fnv1a32 % 99 lies in 0..98, so the key lies in 1..99.
  return ScrambleKey{static_cast<std::uint8_t>(1 + Fnv1a32(content) % kLastScrambleKey)};
}

std::string WriteContainer(const FieldEncoder& encode_fields, ScrambleKey preferred) {
  if (preferred.value < 1 || preferred.value > kLastScrambleKey) {
    throw std::invalid_argument("The preferred scramble key must lie in 1..99.");
  }
  std::optional<std::size_t> preferred_fault;
  for (int step = 0; step < kLastScrambleKey; ++step) {
    const ScrambleKey key{
        static_cast<std::uint8_t>(1 + (preferred.value - 1 + step) % kLastScrambleKey)};
    const std::vector<std::string> fields = encode_fields(key);
    std::string container = JoinFields(fields);
    const std::optional<std::size_t> fault = FindMiscutField(container, fields, key);
    if (!fault) return container;
    // Only the preferred key's fault is reported; step 0 always runs, so the dereference below has
    // a value.
    if (step == 0) preferred_fault = fault;
  }
  throw ContainerError("No scramble key from 1 to 99 gives a readable container: field " +
                       std::to_string(*preferred_fault) + " does not read back as written.");
}

}  // namespace orvessa::container
