/*
 * Builds cursor and icon files in memory for the loader tests. MakeIconFile writes a 6-byte header
 * and one 16-byte directory entry per image, followed by the DIBs that UniformDib makes.
 * MakeAniFile wraps such files as icon chunks in a RIFF ACON file, with every chunk built by
 * RiffChunk so that sizes and padding agree.
 */
#include "cursor_bytes.h"

#include "container/little_endian.h"

namespace orvessa::objects::testing {

using container::AppendLittleEndian;

namespace {

// A 40-byte BITMAPINFOHEADER, then size x size pixels in blue, green, red, alpha order, then an
// all-zero AND mask.
std::string UniformDib(int size, QColor color) {
  std::string dib;
  AppendLittleEndian<std::uint32_t>(dib, 40);
  AppendLittleEndian<std::int32_t>(dib, size);
  AppendLittleEndian<std::int32_t>(dib, 2 * size);  // colour rows and mask rows
  AppendLittleEndian<std::uint16_t>(dib, 1);
  AppendLittleEndian<std::uint16_t>(dib, 32);
  // The six remaining header fields stay zero: uncompressed, with no colour table.
  dib += std::string(24, '\0');
  for (int i = 0; i < size * size; ++i) {
    dib.push_back(static_cast<char>(color.blue()));
    dib.push_back(static_cast<char>(color.green()));
    dib.push_back(static_cast<char>(color.red()));
    dib.push_back(static_cast<char>(0xFF));
  }
  // The mask has one bit per pixel, with rows padded to whole 32-bit words: size 32 gives 4 bytes
  // a row and 128 in all.
  const int mask_row_bytes = (size + 31) / 32 * 4;
  return dib + std::string(static_cast<std::size_t>(mask_row_bytes * size), '\0');
}

std::string Dwords(const std::vector<std::uint32_t>& values) {
  std::string out;
  for (std::uint32_t value : values) AppendLittleEndian(out, value);
  return out;
}

}  // namespace

std::string MakeIconFile(const std::vector<CursorImageDescription>& images, std::uint16_t type) {
  std::string file;
  AppendLittleEndian<std::uint16_t>(file, 0);
  AppendLittleEndian<std::uint16_t>(file, type);
  AppendLittleEndian<std::uint16_t>(file, static_cast<std::uint16_t>(images.size()));
  std::string data;
  // One image of size 32 starts at offset 22 and is 40 + 4096 + 128 = 4264 bytes long.
  const std::size_t data_start = 6 + 16 * images.size();
  for (const CursorImageDescription& image : images) {
    const std::string dib = UniformDib(image.size, image.color);
    file.push_back(static_cast<char>(image.size));
    file.push_back(static_cast<char>(image.size));
    file += std::string(2, '\0');
    // In a cursor these two words are the hotspot; an icon file gets the description's hotspot in
    // the same place.
    AppendLittleEndian<std::uint16_t>(file, static_cast<std::uint16_t>(image.hotspot.x()));
    AppendLittleEndian<std::uint16_t>(file, static_cast<std::uint16_t>(image.hotspot.y()));
    AppendLittleEndian<std::uint32_t>(file, static_cast<std::uint32_t>(dib.size()));
    AppendLittleEndian<std::uint32_t>(file, static_cast<std::uint32_t>(data_start + data.size()));
    data += dib;
  }
  return file + data;
}

std::string RiffChunk(std::string_view id, std::string_view data) {
  std::string chunk(id);
  AppendLittleEndian<std::uint32_t>(chunk, static_cast<std::uint32_t>(data.size()));
  chunk += data;
  // RIFF chunks keep even lengths; the pad byte is not counted in the written size.
  if (data.size() % 2 != 0) chunk.push_back('\0');
  return chunk;
}

std::string MakeAniFile(const AniDescription& ani) {
  const auto steps =
      static_cast<std::uint32_t>(ani.sequence.empty() ? ani.frames.size() : ani.sequence.size());
  // Bit 1 marks the frames as icon-format data, and bit 2 announces the seq chunk.
  const std::uint32_t flags = 1 | (ani.sequence.empty() ? 0 : 2);
  std::string body = "ACON";
  // The anih header holds its own size of 36, then the frame count, the step count, four zero
  // fields, the default display rate and the flags.
  body += RiffChunk("anih", Dwords({36, static_cast<std::uint32_t>(ani.frames.size()), steps, 0, 0,
                                    0, 0, ani.display_rate, flags}));
  if (!ani.rates.empty()) body += RiffChunk("rate", Dwords(ani.rates));
  if (!ani.sequence.empty()) body += RiffChunk("seq ", Dwords(ani.sequence));
  std::string frames = "fram";
  for (const std::string& frame : ani.frames) frames += RiffChunk("icon", frame);
  body += RiffChunk("LIST", frames);
  return RiffChunk("RIFF", body);
}

}  // namespace orvessa::objects::testing
