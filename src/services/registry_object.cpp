/*
 * Implements the shared registry object over a RegistryStore that is opened on first use. Each
 * public call takes mutex_ once, either directly or through ReadTyped or Write, and resolves paths
 * with Base: an absolute path starts from the root, any other path from open_key_. Reads go
 * through Read, and fixed-size types also go through ReadTyped, which checks both the stored type
 * and the byte count before decoding. Writes go through Write, which needs an open key. Integers
 * are stored as 4-byte DWORDs and doubles as their 8-byte bit pattern, least significant byte
 * first.
 */
#include "services/registry_object.h"

#include <bit>
#include <cstring>

namespace orvessa::services {
namespace {

// Wraps a value name in single quotes for error messages, so Foo becomes 'Foo'.
std::string Quoted(std::string_view name) {
  return "'" + std::string(name) + "'";
}

// Lays out the double's bit pattern least significant byte first; on IEEE hosts 1.0 (bits
// 0x3FF0000000000000) becomes six zero bytes, then F0, 3F.
std::string DoubleBytes(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  std::string bytes(8, '\0');
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  return bytes;
}

// Inverse of DoubleBytes. It reads exactly 8 bytes, which ReadFloat guarantees through ReadTyped's
// size check.
double DoubleOf(std::string_view bytes) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) {
    bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  }
  return std::bit_cast<double>(bits);
}

}  // namespace

RegistryObject::RegistryObject(StoreOpener open_store) : open_store_(std::move(open_store)) {}

// Callers hold mutex_, so two threads cannot open the store twice. If the opener throws, store_
// stays empty and the next call tries again.
RegistryStore& RegistryObject::Store() {
  if (!store_) store_ = open_store_();
  return *store_;
}

void RegistryObject::SetRoot(text::RegRoot root) {
  std::lock_guard lock(mutex_);
  // Setting the same root keeps the open key. Only a real change drops it, because the open key
  // was found under the old root.
  if (root == root_) return;
  root_ = root;
  open_key_.reset();
}

// Takes the leading "\" off an absolute path.
std::optional<RegistryStore::KeyId> RegistryObject::Base(std::string_view& path) {
  // Changes the caller's path in place. "\Software\X" becomes "Software\X", which is then taken
  // from root_.
  const bool absolute = !path.empty() && path.front() == '\\';
  if (absolute) path.remove_prefix(1);
  // A relative path uses the open key when one exists. Otherwise the path is taken from the root,
  // which is nothing when the store cannot find that root.
  if (!absolute && open_key_) return open_key_;
  return Store().Root(root_);
}

bool RegistryObject::OpenKey(std::string_view path, bool create) {
  std::lock_guard lock(mutex_);
  // Closing first means a failed open leaves no key open, rather than leaving the previous key
  // open.
  open_key_.reset();
  const auto base = Base(path);
  if (!base) return false;
  // With an empty path the base itself is opened through FindKey, even when create is set.
  open_key_ =
      create && !path.empty() ? Store().CreateKey(*base, path) : Store().FindKey(*base, path);
  return open_key_.has_value();
}

void RegistryObject::CloseKey() {
  std::lock_guard lock(mutex_);
  open_key_.reset();
}

bool RegistryObject::KeyExists(std::string_view path) {
  std::lock_guard lock(mutex_);
  const auto base = Base(path);
  return base && Store().FindKey(*base, path);
}

void RegistryObject::CreateKey(std::string_view path) {
  std::lock_guard lock(mutex_);
  // Copied before Base strips the leading backslash, so the error message shows the path exactly
  // as given.
  const std::string shown(path);
  const auto base = Base(path);
  if (!base || !Store().CreateKey(*base, path)) {
    throw RegistryError("Failed to create key " + shown);
  }
}

bool RegistryObject::DeleteKey(std::string_view path) {
  std::lock_guard lock(mutex_);
  const auto base = Base(path);
  // The store returns false for an empty path, so the base key itself, whether the root or the
  // open key, is never deleted here.
  return base && Store().DeleteKey(*base, path);
}

std::optional<RegistryValue> RegistryObject::Read(std::string_view name) {
  // Callers hold mutex_. With no key open, every value reads as missing.
  if (!open_key_) return std::nullopt;
  return Store().ReadValue(*open_key_, name);
}

bool RegistryObject::ValueExists(std::string_view name) {
  std::lock_guard lock(mutex_);
  return Read(name).has_value();
}

std::string RegistryObject::ReadString(std::string_view name) {
  std::lock_guard lock(mutex_);
  const auto value = Read(name);
  // A missing value and empty data both give "" before the type check runs, so empty data of any
  // type returns "" without an error.
  if (!value || value->data.empty()) return {};
  constexpr auto kExpandString = static_cast<RegistryType>(2);
  if (value->type != RegistryType::kString && value->type != kExpandString) {
    throw RegistryError("Invalid data type for " + Quoted(name));
  }
  // Texts written by Windows programs carry their closing zero.
  const std::size_t end = value->data.find('\0');
  // For example, data "abc\0" gives "abc", and data with no zero byte is returned whole.
  return end == std::string::npos ? value->data : value->data.substr(0, end);
}

RegistryValue RegistryObject::ReadTyped(std::string_view name, RegistryType type,
                                        std::size_t size) {
  std::lock_guard lock(mutex_);
  auto value = Read(name);
  if (!value) throw RegistryError("Failed to get data for " + Quoted(name));
  // The exact byte count must match too, so a 4-byte binary value is a type error; this keeps
  // DwordOf and DoubleOf from reading short data.
  if (value->type != type || value->data.size() != size) {
    throw RegistryError("Invalid data type for " + Quoted(name));
  }
  return std::move(*value);
}

std::int32_t RegistryObject::ReadInteger(std::string_view name) {
  // Reinterprets the unsigned DWORD, so stored bytes FF FF FF FF read as -1.
  return static_cast<std::int32_t>(DwordOf(ReadTyped(name, RegistryType::kDword, 4)));
}

bool RegistryObject::ReadBool(std::string_view name) {
  // Any non-zero integer reads as true, not only 1.
  return ReadInteger(name) != 0;
}

double RegistryObject::ReadFloat(std::string_view name) {
  return DoubleOf(ReadTyped(name, RegistryType::kBinary, 8).data);
}

void RegistryObject::Write(std::string_view name, const RegistryValue& value) {
  std::lock_guard lock(mutex_);
  if (!open_key_) {
    throw RegistryError("Failed to set data for " + Quoted(name) + ": no registry key is open");
  }
  if (!Store().WriteValue(*open_key_, name, value)) {
    throw RegistryError("Failed to set data for " + Quoted(name));
  }
}

void RegistryObject::WriteString(std::string_view name, std::string_view text) {
  Write(name, RegistryString(text));
}

void RegistryObject::WriteInteger(std::string_view name, std::int32_t value) {
  // -1 is stored as FF FF FF FF and reads back as -1 through ReadInteger.
  Write(name, RegistryDword(static_cast<std::uint32_t>(value)));
}

void RegistryObject::WriteBool(std::string_view name, bool value) {
  WriteInteger(name, value ? 1 : 0);
}

void RegistryObject::WriteFloat(std::string_view name, double value) {
  Write(name, RegistryBinary(DoubleBytes(value)));
}

}  // namespace orvessa::services
