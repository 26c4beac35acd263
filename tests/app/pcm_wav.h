#pragma once

#include <cstdint>
#include <string>

namespace orvessa::app {

// A RIFF WAVE file of silent 16-bit mono PCM at 8000 Hz, `duration_ms` long.
inline std::string SilentPcmWav(int duration_ms) {
  constexpr std::uint32_t kRate = 8000;
  const std::uint32_t data_size = kRate * 2 * static_cast<std::uint32_t>(duration_ms) / 1000;
  std::string wav;
  const auto put = [&wav](std::uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) wav.push_back(static_cast<char>(value >> (8 * k)));
  };
  wav += "RIFF";
  put(36 + data_size, 4);
  wav += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kRate, 4);
  put(kRate * 2, 4);  // bytes per second
  put(2, 2);          // bytes per frame
  put(16, 2);         // bits per sample
  wav += "data";
  put(data_size, 4);
  wav.append(data_size, '\0');
  return wav;
}

}  // namespace orvessa::app
