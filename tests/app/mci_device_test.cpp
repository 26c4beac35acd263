/*
 * Tests one MCI-style player device over a generated WAV file, and the alias table that opens,
 * finds and closes such devices. Play takes optional from and to positions in milliseconds,
 * WaitForRunEnd blocks until the run stops, its alias closes or the TerminateRequest is set, and
 * the position survives Stop until SeekToStart.
 */
#include "app/media/mci_device.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include "app/media/mci_devices.h"
#include "media_fixtures/media_fixtures.h"
#include "script/terminate_request.h"
#include "services/temp_folder.h"

namespace orvessa::app {
namespace {

class MciDeviceTest : public testing::Test {
 protected:
  // Writes a PCM WAV of the given length, named after that length, so two different lengths never
  // share a file.
  std::filesystem::path Wav(int duration_ms) {
    return folder_.Write(std::to_string(duration_ms) + ".wav", media_fixtures::PcmWav(duration_ms));
  }

  services::TempFolder folder_;
  script::TerminateRequest termination_;
};

TEST_F(MciDeviceTest, PlayToEndsTheRunAtThatPosition) {
  MciDevice device(Wav(2000), "D:\\a.wav");
  QElapsedTimer clock;
  clock.start();
  device.Play(std::nullopt, 300);
  device.WaitForRunEnd(termination_);
  EXPECT_FALSE(device.Running());
  // Ending at 300 ms of a 2000 ms file: the run must last about that long, well short of the full
  // file.
  EXPECT_GE(clock.elapsed(), 250);
  EXPECT_LT(clock.elapsed(), 1500) << "played on towards the end";
}

// The end of a play must not lie before its start: where it is now tells where that is.
TEST_F(MciDeviceTest, StopKeepsThePositionAndOnlySeekingRewinds) {
  MciDevice device(Wav(1000), "D:\\a.wav");
  device.Play(std::nullopt, 600);
  device.WaitForRunEnd(termination_);
  device.Stop();
  // The position is still 600 after Stop, so an end at 500 would lie before the start and is
  // refused.
  EXPECT_THROW(device.Play(std::nullopt, 500), MciError);
  device.SeekToStart();
  EXPECT_NO_THROW(device.Play(std::nullopt, 500));
  EXPECT_TRUE(device.Running());
  device.Pause();
  EXPECT_FALSE(device.Running());
  device.Resume();
  EXPECT_TRUE(device.Running());
}

TEST_F(MciDeviceTest, RefusesPositionsPastTheEnd) {
  MciDevice device(Wav(1000), "D:\\a.wav");
  EXPECT_THROW(device.Play(3000, std::nullopt), MciError);
  EXPECT_THROW(device.Play(std::nullopt, 5000), MciError);
  // On a 1000 ms file a start at 3000 or an end at 5000 lies past the end, and from 800 to 200
  // runs backwards.
  EXPECT_THROW(device.Play(800, 200), MciError);
  EXPECT_FALSE(device.Running());
}

// A graph at its end reports no second end, so a wait there would never wake.
TEST_F(MciDeviceTest, PlayingAgainAtTheEndEndsAtOnce) {
  MciDevice device(Wav(300), "D:\\a.wav");
  device.Play(std::nullopt, std::nullopt);
  device.WaitForRunEnd(termination_);
  device.Play(std::nullopt, std::nullopt);
  EXPECT_FALSE(device.Running());
  // An explicit start of 0 leaves the end and runs again.
  device.Play(0, std::nullopt);
  EXPECT_TRUE(device.Running());
}

TEST_F(MciDeviceTest, AWaitEndsWhenTheAliasIsClosedOrTheApplicationEnds) {
  MciDevices devices;
  devices.Open("Snd", Wav(2000), "D:\\a.wav");
  MciDevice& device = devices.Find("snd");
  device.Play(std::nullopt, std::nullopt);
  // The timer closes the alias by a differently cased name while the wait is under way; the wait
  // must return.
  QTimer::singleShot(50, [&devices] { devices.Close("SND"); });
  device.WaitForRunEnd(termination_);
  EXPECT_THROW(devices.Find("snd"), MciError);

  devices.Open("snd", Wav(2000), "D:\\a.wav");
  devices.Find("snd").Play(std::nullopt, std::nullopt);
  // With termination already requested, the wait on a 2000 ms clip must return within a second.
  termination_.Request();
  QElapsedTimer clock;
  clock.start();
  devices.Find("snd").WaitForRunEnd(termination_);
  EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(MciDeviceTest, AliasesIgnoreLetterCaseAndOpeningAgainReplaces) {
  MciDevices devices;
  devices.Open("Snd", Wav(300), "D:\\a.wav");
  devices.Open("SND", Wav(400), "D:\\b.wav");
  EXPECT_NO_THROW(devices.Close("snd"));
  EXPECT_THROW(devices.Close("Snd"), MciError);

  // A failed open leaves the alias closed, not on its old file.
  devices.Open("snd", Wav(300), "D:\\a.wav");
  EXPECT_THROW(devices.Open("snd", folder_.path() / "missing.wav", "D:\\missing.wav"),
               objects::MediaError);
  EXPECT_THROW(devices.Find("snd"), MciError);
}

}  // namespace
}  // namespace orvessa::app
