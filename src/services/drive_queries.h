#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/drives.h"

namespace orvessa::services {

// The questions scripts ask about drives and memory. None of them fails: a letter that is not
// in use gives the empty letter, code 0, false, 0 or -1 as each says.

// The code of a kind named exactly as the codes are written ("FIXED", "REMOVABLE"...); 0 for
// any other name.
int DriveKindByName(std::string_view name);
int CountUsedDrives(const DriveTable& drives);
// Code 0 also counts the letters that are not in use.
int CountDrivesOfKind(const DriveTable& drives, int code);
// The n-th removable letter from B on, from 1; empty when there are fewer.
std::string RemovableDriveLetter(const DriveTable& drives, int n);

// Bytes of the drive named by the first character of the text: 0 for a character that is no
// letter, -1 for a drive that cannot be read.
std::int64_t DiskTotalBytes(const DriveTable& drives, std::string_view drive);
std::int64_t DiskFreeBytes(const DriveTable& drives, std::string_view drive);
bool IsDriveReady(const DriveTable& drives, std::string_view drive);

// The full figures of the machine, not the 32-bit ones of the legacy query (which came out
// negative from 2 GiB on); 0 when the system does not tell.
std::int64_t PhysicalMemoryTotal();
std::int64_t PhysicalMemoryFree();

}  // namespace orvessa::services
