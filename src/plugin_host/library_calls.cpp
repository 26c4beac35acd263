/*
 * Serves one request from the player: it looks up the named export in the loaded library and calls
 * it with the C signature that the request's kind selects. Serve resolves the symbol and turns
 * escaping C++ exceptions into failed replies. CallExport does the cast and the call. SharedPixels
 * maps the player's pixel file lazily and remaps it only when a draw needs more bytes than are
 * mapped. Only the getter kinds put a number or text into the reply.
 */
#include "plugin_host/library_calls.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <exception>
#include <string>

#include "orvessa/plugin.h"

namespace orvessa::plugin_host {
namespace {

using services::plugin_wire::CallKind;
using services::plugin_wire::Outcome;
using services::plugin_wire::Reply;
using services::plugin_wire::Request;

// Where a zero-sized pane's pixels point: somewhere valid that holds nothing.
std::uint32_t no_pixels;

// The request's kind is the only thing that chooses the cast, so it must match the export's real
// signature.
Reply CallExport(void* export_address, const Request& request, SharedPixels& pixels) {
  Reply reply;
  switch (request.kind) {
    case CallKind::kVoid:
      reinterpret_cast<OrvessaAction>(export_address)();
      break;
    case CallKind::kWindow:
      reinterpret_cast<OrvessaSetParentWindow>(export_address)(
          static_cast<std::uintptr_t>(request.number));
      break;
    case CallKind::kNumber:
      reinterpret_cast<OrvessaSetData>(export_address)(static_cast<int>(request.number));
      break;
    case CallKind::kText:
      reinterpret_cast<OrvessaSetFile>(export_address)(request.text.c_str());
      break;
    case CallKind::kDrawPixels: {
      // Four bytes per pixel, so a 100×50 pane needs 20000 bytes. Bytes(0) could return the
      // still-null mapping, which would be reported as a failure.
      const std::size_t bytes = static_cast<std::size_t>(request.width) * request.height * 4;
      std::uint32_t* data = bytes == 0 ? &no_pixels : pixels.Bytes(bytes);
      if (data == nullptr) return {Outcome::kFailed, 0, "no pixel buffer of that size"};
      // The stride is width × 4, so rows are packed with no padding between them.
      OrvessaDeviceContext context{data, request.width, request.height, request.width * 4};
      reinterpret_cast<OrvessaDraw>(export_address)(&context, 0, 0, request.width, request.height);
      break;
    }
    case CallKind::kDrawSize:
      reinterpret_cast<OrvessaDraw>(export_address)(nullptr, 0, 0, request.width, request.height);
      break;
    case CallKind::kGetNumber:
      reply.number = reinterpret_cast<OrvessaGetData>(export_address)();
      break;
    case CallKind::kGetText: {
      const char* text = reinterpret_cast<OrvessaGetFile>(export_address)();
      // A null result from the export becomes empty text.
      reply.text = text ? text : "";
      break;
    }
  }
  return reply;
}

}  // namespace

SharedPixels::~SharedPixels() {
  if (mapping_ != nullptr) ::munmap(mapping_, mapped_);
}

std::uint32_t* SharedPixels::Bytes(std::size_t bytes) {
  // The buffer is only remapped to grow; any request that fits reuses the current mapping.
  if (bytes > mapped_) {
    struct stat file {};
    // If the file is still smaller than asked, null is returned and the old mapping stays in
    // place.
    if (::fstat(fd_, &file) != 0 || static_cast<std::size_t>(file.st_size) < bytes) return nullptr;
    if (mapping_ != nullptr) ::munmap(mapping_, mapped_);
    // The whole file is mapped, not just `bytes`, so later requests up to its size need no remap.
    mapped_ = static_cast<std::size_t>(file.st_size);
    mapping_ = ::mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    // After a failed mmap nothing is mapped, so the destructor will not call munmap.
    if (mapping_ == MAP_FAILED) {
      mapping_ = nullptr;
      mapped_ = 0;
      return nullptr;
    }
  }
  return static_cast<std::uint32_t*>(mapping_);
}

Reply Serve(void* library, const Request& request, SharedPixels& pixels) {
  // A name the library does not export is reported as kMissing rather than kFailed.
  void* const export_address = ::dlsym(library, request.name.c_str());
  if (export_address == nullptr) return {Outcome::kMissing, 0, {}};
  try {
    return CallExport(export_address, request, pixels);
  } catch (const std::exception& error) {
    return {Outcome::kFailed, 0, std::string("exception: ") + error.what()};
  } catch (...) {
    return {Outcome::kFailed, 0, "unknown exception"};
  }
}

}  // namespace orvessa::plugin_host
