/*
 * Checks PeResources, which parses a Windows executable's headers and resource tree to list and
 * find RCDATA entries by name, against a sample written by WritePresentationExe. PE32 and PE32+
 * headers must give the same result. Damaged headers or trees must throw ContainerError with a
 * message naming the bad part. A truncated image must still read as long as every resource's data
 * lies inside it.
 */
#include "container/pe_resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "container/container_error.h"
#include "pe_samples.h"

namespace orvessa::container {
namespace {

// A written sample image in memory, to be damaged on purpose.
class PeResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path file = folder_.path() / "sample.exe";
    WritePresentationExe(file, SampleResources(), std::nullopt);
    // The fixture is built anew for each test, so every test starts from freshly written bytes.
    image_ = ReadWholeFile(file);
  }

  services::TempFolder folder_;
  std::string image_;
};

// Turns the PE32 headers of a written sample into PE32+ ones: ImageBase and the stack and heap
// sizes grow to 64 bits, so the data directories and the section table move 16 bytes on.
std::string AsPe32Plus(const std::string& image) {
  // The PE32 optional header is 224 bytes and the PE32+ one 240: dropping BaseOfData at offset 24
  // loses 4, and widening ImageBase and the four stack and heap sizes gains 20.
  const SampleLayout at(image);
  const std::string old_header = image.substr(at.optional, 224);
  std::string header = old_header.substr(0, 24);  // magic .. base of code
  Put16(header, 0, 0x20B);
  header.append(old_header.substr(28, 4)).append(4, '\0');  // 64-bit image base
  header.append(old_header.substr(32, 40));                 // alignment .. dll characteristics
  for (int i = 0; i < 4; ++i) header.append(old_header.substr(72 + 4 * i, 4)).append(4, '\0');
  header.append(old_header.substr(88));  // loader flags, directories
  std::string result = image;
  // The 320 bytes of header plus two section headers are replaced by the 240-byte header and the
  // same section headers. The file keeps its size, and the 16 bytes after the table are
  // overwritten.
  result.replace(at.optional, 240 + 2 * 40, header + image.substr(at.optional + 224, 2 * 40));
  // The COFF machine field becomes x64, and SizeOfOptionalHeader becomes 240.
  Put16(result, at.coff, 0x8664);
  Put16(result, at.coff + 16, 240);
  return result;
}

TEST_F(PeResourcesTest, Pe32PlusImagesAreReadAlike) {
  const std::string wide = AsPe32Plus(image_);
  ASSERT_EQ(wide.size(), image_.size());
  const PeResources narrow_resources(image_);
  const PeResources wide_resources(wide);
  EXPECT_EQ(wide_resources.RcDataNames(), narrow_resources.RcDataNames());
  EXPECT_EQ(wide_resources.FindRcData("DATAE1"), AllByteValues());
  EXPECT_EQ(wide_resources.ImageEnd(), narrow_resources.ImageEnd());
}

TEST_F(PeResourcesTest, ImageWithoutResourcesHasNoNames) {
  // A zero resource directory address means there is no resource tree, which reads as an empty
  // list rather than an error.
  Put32(image_, SampleLayout(image_).resource_directory_entry(), 0);
  const PeResources resources(image_);
  EXPECT_TRUE(resources.RcDataNames().empty());
  EXPECT_FALSE(resources.FindRcData("PDATA"));
}

TEST_F(PeResourcesTest, DamagedImagesAreClearErrors) {
  using Damage = std::function<void(std::string&, const SampleLayout&)>;
  constexpr const char* kHeaders = "Not a Windows executable: ";
  constexpr const char* kDirectory = "Damaged resource directory: ";
  // Each damage is applied to a fresh copy, at offsets taken from the undamaged image, and only
  // the start of the message is checked.
  const struct {
    const char* why;
    const char* message_start;
    Damage damage;
  } cases[] = {
      // Headers: every pointer and size is checked against the file before use.
      {"shorter than a DOS header", kHeaders, [](auto& f, auto&) { f.resize(0x30); }},
      {"no MZ", kHeaders, [](auto& f, auto&) { f[0] = 'X'; }},
      {"PE header pointer past the end", kHeaders,
       [](auto& f, auto&) { Put32(f, 0x3C, static_cast<std::uint32_t>(f.size())); }},
      {"PE header pointer near 4 GiB", kHeaders, [](auto& f, auto&) { Put32(f, 0x3C, ~0u - 3); }},
      {"no PE signature", kHeaders, [](auto& f, const auto& at) { f[at.coff - 4] = 'N'; }},
      {"truncated inside the optional header", kHeaders,
       [](auto& f, const auto& at) { f.resize(at.optional + 50); }},
      {"optional header size past the end", kHeaders,
       [](auto& f, const auto& at) { Put16(f, at.coff + 16, 0xFFFF); }},
      {"optional header too short for its directories", kHeaders,
       [](auto& f, const auto& at) { Put16(f, at.coff + 16, 64); }},
      {"unknown optional header kind", kHeaders,
       [](auto& f, const auto& at) { Put16(f, at.optional, 0x107); }},
      {"section table past the end", kHeaders,
       [](auto& f, const auto& at) { Put16(f, at.coff + 2, 0xFFFF); }},
      // The resource tree: offsets, sizes, counts and loops.
      {"resource directory in no section", kDirectory,
       [](auto& f, const auto& at) { Put32(f, at.resource_directory_entry(), 0x7FFF0000); }},
      {"resource section data past the end", kDirectory,
       [](auto& f, const auto& at) {
         // Offset 20 of a section header is PointerToRawData; moving it eight bytes short of the
         // end leaves the section's data running past the file.
         Put32(f, at.resource_section_header + 20, static_cast<std::uint32_t>(f.size() - 8));
       }},
      {"truncated inside the resource directory", kDirectory,
       [](auto& f, const auto& at) { f.resize(at.first_name_entry + 4); }},
      {"huge number of entries", kDirectory,
       [](auto& f, const auto& at) {
         // The counts at offsets 12 and 14 of a directory, for named and ID entries, are both set
         // to their maximum.
         Put16(f, at.name_directory + 12, 0xFFFF);
         Put16(f, at.name_directory + 14, 0xFFFF);
       }},
      {"raw-data type is no directory", kDirectory,
       [](auto& f, const auto& at) { Put32(f, at.type_entry + 4, 0x18); }},
      {"name directory loops back to the root", kDirectory,
       [](auto& f, const auto& at) { Put32(f, at.first_name_entry + 4, 0x80000000); }},
      {"name directory loops back to itself", kDirectory,
       [](auto& f, const auto& at) {
         // The first name entry now points at the name directory itself, making a cycle the reader
         // must detect.
         Put32(f, at.first_name_entry + 4, Get32(f, at.type_entry + 4));
       }},
      {"two entries share one language directory", kDirectory,
       [](auto& f, const auto& at) {
         // Offset 12 is the second name entry's target, made the same language directory as the
         // first entry's.
         Put32(f, at.first_name_entry + 12, Get32(f, at.first_name_entry + 4));
       }},
      {"language directory nested deeper", kDirectory,
       [](auto& f, const auto& at) {
         // Offset 20 of the language directory is its first entry's target, set to a subdirectory
         // where data belongs.
         Put32(f, at.first_language_directory + 20, Get32(f, at.first_name_entry + 12));
       }},
      {"language directory without entries", kDirectory,
       [](auto& f, const auto& at) { Put16(f, at.first_language_directory + 14, 0); }},
      {"name past the end", kDirectory,
       [](auto& f, const auto& at) { Put32(f, at.first_name_entry, 0xFFFFFFF0); }},
      {"name length past the end", kDirectory,
       [](auto& f, const auto& at) { Put16(f, at.first_name, 0xFFFF); }},
      {"two entries share one name", kDirectory,
       [](auto& f, const auto& at) {
         // Offset 8 is the second entry's name, made equal to the first entry's.
         Put32(f, at.first_name_entry + 8, Get32(f, at.first_name_entry));
       }},
      {"data size overflows its section", kDirectory,
       [](auto& f, const auto& at) { Put32(f, at.first_data_entry + 4, 0xFFFFFFFF); }},
      {"data address wraps around 4 GiB", kDirectory,
       [](auto& f, const auto& at) {
         // Address 0xFFFFFFF0 plus size 0x20 wraps past 4 GiB, so a 32-bit sum would look small.
         Put32(f, at.first_data_entry, 0xFFFFFFF0);
         Put32(f, at.first_data_entry + 4, 0x20);
       }},
  };
  for (const auto& c : cases) {
    std::string damaged = image_;
    c.damage(damaged, SampleLayout(image_));
    try {
      PeResources resources(damaged);
      ADD_FAILURE() << c.why << ": no error";
    } catch (const ContainerError& error) {
      // rfind at position 0 can only match at the start, which makes this a starts-with test.
      EXPECT_EQ(std::string(error.what()).rfind(c.message_start, 0), 0u)
          << c.why << ": " << error.what();
    }
  }
}

TEST_F(PeResourcesTest, TruncatedImageReadsOnlyWhileEveryResourceIsWhole) {
  // The last resource in the file ends where the reader stops needing bytes; the section's
  // padding after it may be missing.
  const PeResources whole(image_);
  // needed is the end of the resource data that lies furthest into the file, measured from the
  // image start.
  std::size_t needed = 0;
  for (const std::string& name : whole.RcDataNames()) {
    const std::string_view data = *whole.FindRcData(name);
    needed = std::max<std::size_t>(needed, data.data() + data.size() - image_.data());
  }
  ASSERT_LT(needed, image_.size());
  // Every prefix length is tried: each prefix at least needed long must read, and each shorter one
  // must throw.
  for (std::size_t length = 0; length <= image_.size(); ++length) {
    bool reads = true;
    try {
      PeResources part(std::string_view(image_).substr(0, length));
    } catch (const ContainerError&) {
      reads = false;
    }
    ASSERT_EQ(reads, length >= needed) << "length " << length;
  }
}

}  // namespace
}  // namespace orvessa::container
