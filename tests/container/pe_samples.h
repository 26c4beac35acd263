/*
 * Sample resources and helpers shared by the PE writer tests. The helpers read a written file
 * whole, read and patch little-endian values inside an image held in a string, and find header
 * offsets by walking the written image.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../services/temp_folder.h"
#include "container/little_endian.h"
#include "container/pe_writer.h"

namespace orvessa::container {

// Returns the values 0 to 255 in order. A resource copied with any byte changed or dropped, or cut
// off at the zero byte, then fails to compare equal.
inline std::string AllByteValues() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  return bytes;
}

// Names of mixed case, an empty resource and one holding every byte value.
inline std::vector<ResourceEntry> SampleResources() {
  return {{"PData", std::string("KVC container")},
          {"DataE1", AllByteValues()},
          {"empty", std::string()},
          {"BDATAG1", std::string("background")}};
}

// Reads in binary mode, so carriage returns and zero bytes reach the caller unchanged.
inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::uint32_t Get32(const std::string& image, std::size_t offset) {
  return LoadLittleEndian<std::uint32_t>(image.data() + offset);
}
inline void Put16(std::string& image, std::size_t offset, std::uint16_t value) {
  StoreLittleEndian(&image[offset], value);
}
inline void Put32(std::string& image, std::size_t offset, std::uint32_t value) {
  StoreLittleEndian(&image[offset], value);
}

// Where the parts of a written sample lie, found by following the headers as a reader would.
struct SampleLayout {
  // Each offset builds on the one before it, so a wrong early field shifts all the later ones. The
  // value at 0x3C plus 4 steps past the PE signature. A PE32 optional header is 224 bytes and a
  // section header is 40, so the second section header is taken as the resource section. Masking
  // with 0x7FFFFFFF clears the high bit of a directory entry offset. Example: 0x80 at 0x3C gives
  // coff 0x84, optional 0x98 and a section header at 0x1A0.
  explicit SampleLayout(const std::string& image)
      : coff(Get32(image, 0x3C) + 4),
        optional(coff + 20),
        resource_section_header(optional + 224 + 40),
        resource_section(Get32(image, resource_section_header + 20)),
        type_entry(resource_section + 16),
        name_directory(resource_section + (Get32(image, type_entry + 4) & 0x7FFFFFFF)),
        first_name_entry(name_directory + 16),
        first_name(resource_section + (Get32(image, first_name_entry) & 0x7FFFFFFF)),
        first_language_directory(resource_section +
                                 (Get32(image, first_name_entry + 4) & 0x7FFFFFFF)),
        first_data_entry(resource_section + Get32(image, first_language_directory + 20)) {}

  // The data directories start 96 bytes into a PE32 optional header and take 8 bytes each, so
  // index 2 is the resource entry.
  std::size_t resource_directory_entry() const { return optional + 96 + 2 * 8; }

  std::size_t coff;
  std::size_t optional;
  std::size_t resource_section_header;
  std::size_t resource_section;
  std::size_t type_entry;
  std::size_t name_directory;
  std::size_t first_name_entry;
  std::size_t first_name;
  std::size_t first_language_directory;
  std::size_t first_data_entry;
};

}  // namespace orvessa::container
