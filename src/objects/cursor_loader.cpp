/*
 * Turns the bytes of a still or animated cursor file into a CursorShape. LoadCursorShape sends
 * RIFF data with the ACON form to ReadAnimatedCursor and anything else to ReadIconFile.
 * ReadIconFile checks the icon directory, picks the entry nearest 32 x 32 whose image lies inside
 * the data, decodes it with Qt's ico reader and clamps its hotspot. ReadAnimatedCursor splits the
 * RIFF chunks and gathers the header rate, the optional rate and sequence tables and the icon
 * frames. It expands them into one picture and one duration per step.
 */
#include "objects/cursor_loader.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "container/little_endian.h"

namespace orvessa::objects {
namespace {

using container::LoadLittleEndian;

// Sizes of the icon directory header and of each directory entry.
constexpr std::size_t kIconDirSize = 6;
constexpr std::size_t kIconEntrySize = 16;
constexpr int kPreferredCursorSize = 32;

// Neither reader checks bounds, so each caller tests the length first.
std::uint16_t Word(std::string_view bytes, std::size_t at) {
  return LoadLittleEndian<std::uint16_t>(bytes.data() + at);
}

std::uint32_t Dword(std::string_view bytes, std::size_t at) {
  return LoadLittleEndian<std::uint32_t>(bytes.data() + at);
}

struct IconEntry {
  int index = 0;
  int width = 0;
  int height = 0;
  QPoint hotspot;
};

// Nothing when the entry's image does not lie wholly inside the file.
std::optional<IconEntry> ReadIconEntry(std::string_view bytes, int index, bool cursor) {
  // Entries follow the 6-byte header; entry 2 starts at 6 + 32 = 38.
  const std::size_t at = kIconDirSize + kIconEntrySize * static_cast<std::size_t>(index);
  // Read as 64-bit values so that offset + size below cannot wrap.
  const std::uint64_t size = Dword(bytes, at + 8);
  const std::uint64_t offset = Dword(bytes, at + 12);
  if (offset < kIconDirSize || size == 0 || offset + size > bytes.size()) return std::nullopt;
  // Width and height 0 stand for 256.
  IconEntry entry{
      index, static_cast<std::uint8_t>(bytes[at]), static_cast<std::uint8_t>(bytes[at + 1]), {}};
  if (entry.width == 0) entry.width = 256;
  if (entry.height == 0) entry.height = 256;
  // A cursor entry holds its hotspot in the words at bytes 4 and 6. An icon entry has none, so the
  // centre is used.
  entry.hotspot = cursor ? QPoint(Word(bytes, at + 4), Word(bytes, at + 6))
                         : QPoint(entry.width / 2, entry.height / 2);
  return entry;
}

// Example: 48 x 48 and 16 x 16 both score 32. On a tie the loop keeps the earlier entry, because
// only a strictly smaller distance replaces it.
int DistanceFromPreferredSize(const IconEntry& entry) {
  return std::abs(entry.width - kPreferredCursorSize) +
         std::abs(entry.height - kPreferredCursorSize);
}

struct IconImage {
  QImage image;
  QPoint hotspot;
};

std::optional<IconImage> ReadIconFile(std::string_view bytes) {
  // The directory starts with a zero word, then type 1 (icon) or 2 (cursor), then the entry count.
  if (bytes.size() < kIconDirSize || Word(bytes, 0) != 0) return std::nullopt;
  const std::uint16_t type = Word(bytes, 2);
  const std::uint16_t count = Word(bytes, 4);
  if ((type != 1 && type != 2) || count == 0) return std::nullopt;
  // All entries must fit before any is read. The count is at most 65535, so this product cannot
  // overflow.
  if (bytes.size() < kIconDirSize + kIconEntrySize * count) return std::nullopt;

  // An entry that points outside the file is passed over, not trusted.
  std::optional<IconEntry> best;
  for (int i = 0; i < count; ++i) {
    const std::optional<IconEntry> entry = ReadIconEntry(bytes, i, type == 2);
    if (!entry) continue;
    if (!best || DistanceFromPreferredSize(*entry) < DistanceFromPreferredSize(*best)) best = entry;
  }
  if (!best) return std::nullopt;

  // fromRawData does not copy, so bytes must outlive the reader. That holds because the buffer and
  // reader are used only inside this function.
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "ico");
  if (!reader.jumpToImage(best->index)) return std::nullopt;
  QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  // A hotspot outside the picture would point nowhere; the nearest edge pixel is meant.
  const QPoint hotspot(std::clamp(best->hotspot.x(), 0, image.width() - 1),
                       std::clamp(best->hotspot.y(), 0, image.height() - 1));
  // The picture is returned as ARGB32 whatever format the reader produced. Example: a hotspot of
  // (40, 5) on a 32 x 32 picture becomes (31, 5).
  return IconImage{image.convertToFormat(QImage::Format_ARGB32), hotspot};
}

struct Chunk {
  std::string_view id;
  std::string_view data;
};

// Splits RIFF chunks (ids of four bytes, sizes padded to even); nothing when one overruns.
std::optional<std::vector<Chunk>> SplitChunks(std::string_view bytes) {
  std::vector<Chunk> chunks;
  std::size_t at = 0;
  // at never passes bytes.size(), so the subtraction cannot wrap. When fewer than 8 bytes remain,
  // the loop ends and those bytes are ignored.
  while (bytes.size() - at >= 8) {
    const std::uint64_t size = Dword(bytes, at + 4);
    if (at + 8 + size > bytes.size()) return std::nullopt;
    chunks.push_back({bytes.substr(at, 4), bytes.substr(at + 8, size)});
    // Example: a 5-byte chunk at offset 0 moves at to 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
    at = std::min(at, bytes.size());
  }
  return chunks;
}

// One 32-bit number per step: display rates in jiffies, or frame numbers of the sequence.
std::optional<std::vector<std::uint32_t>> ReadSteps(std::string_view data) {
  // A table whose length is not a multiple of 4 makes the whole cursor fail.
  if (data.size() % 4 != 0) return std::nullopt;
  std::vector<std::uint32_t> steps;
  for (std::size_t at = 0; at < data.size(); at += 4) steps.push_back(Dword(data, at));
  return steps;
}

// Rates count sixtieths of a second; 0 would spin, and an hour is plenty for a damaged value.
int JiffiesToMs(std::uint32_t jiffies) {
  // Example: 10 jiffies give 10000 / 60 = 166 ms. A rate of 0 is raised to 1, giving 16 ms, and
  // anything above 3600 is cut to one minute.
  return static_cast<int>(std::clamp<std::uint32_t>(jiffies, 1, 60 * 60)) * 1000 / 60;
}

std::optional<CursorShape> ReadAnimatedCursor(std::string_view bytes) {
  // The RIFF size counts from the form type on; a file cut short keeps what it has.
  const std::uint64_t riff_end =
      std::min<std::uint64_t>(8 + std::uint64_t{Dword(bytes, 4)}, bytes.size());
  if (riff_end < 12) return std::nullopt;
  // The body skips the RIFF id, its size and the ACON form type.
  const std::string_view body = bytes.substr(12, riff_end - 12);
  const std::optional<std::vector<Chunk>> chunks = SplitChunks(body);
  if (!chunks) return std::nullopt;

  std::optional<std::uint32_t> default_rate;
  std::vector<std::uint32_t> rates;
  std::vector<std::uint32_t> sequence;
  std::vector<IconImage> frames;
  for (const Chunk& chunk : *chunks) {
    if (chunk.id == "anih") {
      // The header must hold 36 bytes; its word at offset 28 is the default rate in jiffies.
      if (chunk.data.size() < 36) return std::nullopt;
      default_rate = Dword(chunk.data, 28);
    } else if (chunk.id == "rate" || chunk.id == "seq ") {
      std::optional<std::vector<std::uint32_t>> steps = ReadSteps(chunk.data);
      if (!steps) return std::nullopt;
      (chunk.id == "rate" ? rates : sequence) = std::move(*steps);
    } else if (chunk.id == "LIST" && chunk.data.substr(0, 4) == "fram") {
      // The first four bytes of the list are its type, fram, and the icon chunks follow them.
      const std::optional<std::vector<Chunk>> icons = SplitChunks(chunk.data.substr(4));
      if (!icons) return std::nullopt;
      for (const Chunk& icon : *icons) {
        // Other chunks in the list are skipped. One icon that fails to decode makes the whole
        // cursor fail.
        if (icon.id != "icon") continue;
        std::optional<IconImage> frame = ReadIconFile(icon.data);
        if (!frame) return std::nullopt;
        frames.push_back(std::move(*frame));
      }
    }
  }
  if (!default_rate || frames.empty()) return std::nullopt;

  // Without a seq chunk the frames play once in file order: 0, 1, 2 and so on.
  if (sequence.empty()) {
    for (std::uint32_t i = 0; i < frames.size(); ++i) sequence.push_back(i);
  }
  // A rate table gives one rate per step, so it may not be shorter than the sequence; any extra
  // rates go unused.
  if (!rates.empty() && rates.size() < sequence.size()) return std::nullopt;
  CursorShape shape;
  // The first frame's hotspot is used for every step.
  shape.hotspot = frames.front().hotspot;
  for (std::size_t step = 0; step < sequence.size(); ++step) {
    // Example: sequence 0, 1, 0 over two frames yields three pictures, with the first one twice. A
    // step that names frame 2 makes the cursor fail.
    if (sequence[step] >= frames.size()) return std::nullopt;
    shape.frames.push_back(frames[sequence[step]].image);
    shape.frame_ms.push_back(JiffiesToMs(rates.empty() ? *default_rate : rates[step]));
  }
  return shape;
}

}  // namespace

std::optional<CursorShape> LoadCursorShape(std::string_view bytes) {
  // Anything else goes to the icon reader, which rejects data that is not an icon or cursor
  // directory.
  if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "ACON") {
    return ReadAnimatedCursor(bytes);
  }
  std::optional<IconImage> icon = ReadIconFile(bytes);
  if (!icon) return std::nullopt;
  // A duration of 0 marks the still cursor.
  return CursorShape{{icon->image}, {0}, icon->hotspot};
}

}  // namespace orvessa::objects
