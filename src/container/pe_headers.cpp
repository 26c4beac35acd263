/*
 * Builds the fixed start of a minimal 32-bit Windows executable in memory. It contains a DOS
 * header and stub, the PE signature, the COFF and optional headers, a two-entry section table and
 * the tiny code section, zero-filled up to where the resource section begins. HeaderBytes is a
 * zeroed buffer that fields are written into by offset, and PutSection fills one section table
 * entry. Only the resource section's size varies: it feeds the initialised data size, the image
 * size, the resource data directory and the second section entry.
 */
#include "container/pe_headers.h"

#include <string_view>
#include <utility>

#include "container/little_endian.h"

namespace orvessa::container {
namespace {

constexpr std::uint32_t kPeHeaderOffset = 0x80;
// The optional header starts 24 bytes after the PE header, because the 4-byte signature is
// followed by a 20-byte COFF header: 0x80 + 24 = 0x98.
constexpr std::uint32_t kOptionalHeaderOffset = kPeHeaderOffset + 24;
constexpr std::uint16_t kOptionalHeaderSize = 224;
// The section table starts at 0x98 + 224 = 0x178. Its two 40-byte entries end at 0x1C8, which is
// still inside kHeadersSize.
constexpr std::uint32_t kSectionTableOffset = kOptionalHeaderOffset + kOptionalHeaderSize;
constexpr std::uint32_t kHeadersSize = 0x200;
constexpr std::uint32_t kCodeSectionRva = 0x1000;
// The code's raw data starts right after the headers at 0x200 and takes one file-aligned block,
// ending at kResourceSectionFileOffset.
constexpr std::uint32_t kCodeSectionFileOffset = kHeadersSize;
constexpr std::uint32_t kImageBase = 0x400000;

// The classic stub that prints its one line when the file is started under DOS.
constexpr std::string_view kDosStub(
    "\x0E\x1F\xBA\x0E\x00\xB4\x09\xCD\x21\xB8\x01\x4C\xCD\x21"
    "This program cannot be run in DOS mode.\r\r\n$",
    57);
// xor eax, eax; ret: the entry point ends the process at once should anyone start it.
constexpr std::string_view kCode("\x31\xC0\xC3", 3);

class HeaderBytes {
 public:
  // Every offset written later must lie inside the size given here.
  explicit HeaderBytes(std::size_t size) : bytes_(size, '\0') {}
  void Put16(std::size_t offset, std::uint16_t value) { StoreLittleEndian(&bytes_[offset], value); }
  void Put32(std::size_t offset, std::uint32_t value) { StoreLittleEndian(&bytes_[offset], value); }
  void PutText(std::size_t offset, std::string_view text) {
    bytes_.replace(offset, text.size(), text);
  }
  // Moves the buffer out, so this is called once, after every field has been written.
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

void PutSection(HeaderBytes& out, std::size_t index, std::string_view name,
                std::uint32_t virtual_size, std::uint32_t rva, std::uint32_t file_offset,
                std::uint32_t characteristics) {
  // Each section table entry is 40 bytes, and the raw size written into it is virtual_size rounded
  // up to kFileAlignment. For example, the 3-byte code gets a raw size of 0x200.
  const std::size_t at = kSectionTableOffset + index * 40;
  out.PutText(at, name);
  out.Put32(at + 8, virtual_size);
  out.Put32(at + 12, rva);
  out.Put32(at + 16, static_cast<std::uint32_t>(AlignUp(virtual_size, kFileAlignment)));
  out.Put32(at + 20, file_offset);
  out.Put32(at + 36, characteristics);
}

}  // namespace

std::string BuildPeHeaders(std::uint32_t resource_section_size) {
  // The buffer is sized to end exactly where the resource section's raw data begins.
  HeaderBytes out(kResourceSectionFileOffset);

  out.PutText(0, "MZ");
  out.Put16(0x02, 0x90);  // bytes on the last page
  out.Put16(0x04, 3);     // pages
  out.Put16(0x08, 4);     // header paragraphs
  out.Put16(0x0C, 0xFFFF);
  out.Put16(0x10, 0xB8);  // initial stack pointer
  out.Put16(0x18, 0x40);  // relocation table
  out.Put32(0x3C, kPeHeaderOffset);
  out.PutText(0x40, kDosStub);

  out.PutText(kPeHeaderOffset, std::string_view("PE\0\0", 4));
  const std::size_t coff = kPeHeaderOffset + 4;
  out.Put16(coff, 0x14C);  // i386
  out.Put16(coff + 2, 2);  // sections
  out.Put16(coff + 16, kOptionalHeaderSize);
  out.Put16(coff + 18, 0x0103);  // executable, 32-bit, no relocations

  const auto code_size = static_cast<std::uint32_t>(AlignUp(kCode.size(), kFileAlignment));
  // Raw sizes are rounded to the file alignment, so a resource section of 0x1234 bytes counts as
  // 0x1400.
  const auto resource_raw_size =
      static_cast<std::uint32_t>(AlignUp(resource_section_size, kFileAlignment));
  const std::size_t opt = kOptionalHeaderOffset;
  out.Put16(opt, 0x10B);  // PE32
  out.Put32(opt + 4, code_size);
  out.Put32(opt + 8, resource_raw_size);
  out.Put32(opt + 16, kCodeSectionRva);  // entry point
  out.Put32(opt + 20, kCodeSectionRva);
  out.Put32(opt + 24, kResourceSectionRva);
  out.Put32(opt + 28, kImageBase);
  out.Put32(opt + 32, kSectionAlignment);
  out.Put32(opt + 36, kFileAlignment);
  out.Put16(opt + 40, 4);  // operating system version
  out.Put16(opt + 48, 4);  // subsystem version
  // The image size is the resource RVA plus the resource size rounded to the section alignment.
  // For 0x1234 bytes this gives 0x2000 + 0x2000 = 0x4000.
  out.Put32(opt + 56, static_cast<std::uint32_t>(
                          kResourceSectionRva + AlignUp(resource_section_size, kSectionAlignment)));
  out.Put32(opt + 60, kHeadersSize);
  out.Put16(opt + 68, 2);         // Windows GUI
  out.Put32(opt + 72, 0x100000);  // stack reserve
  out.Put32(opt + 76, 0x1000);    // stack commit
  out.Put32(opt + 80, 0x100000);  // heap reserve
  out.Put32(opt + 84, 0x1000);    // heap commit
  out.Put32(opt + 92, 16);        // data directories
  // Data directory entries are 8 bytes each from offset 96, and index 2 is the resource directory.
  out.Put32(opt + 96 + 2 * 8, kResourceSectionRva);
  out.Put32(opt + 96 + 2 * 8 + 4, resource_section_size);

  PutSection(out, 0, ".text", static_cast<std::uint32_t>(kCode.size()), kCodeSectionRva,
             kCodeSectionFileOffset,
             0x60000020);  // code, executable, readable
  PutSection(out, 1, ".rsrc", resource_section_size, kResourceSectionRva,
             kResourceSectionFileOffset, 0x40000040);  // initialised data, readable
  // The code bytes go last, at the start of the code section's raw data.
  out.PutText(kCodeSectionFileOffset, kCode);
  return out.Take();
}

}  // namespace orvessa::container
