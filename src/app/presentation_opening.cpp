/*
 * Opens the presentation file on an async thread, after reading the code page table, and returns
 * its future.
 */
#include "app/presentation_opening.h"

#include "services/codepage.h"

namespace orvessa::app {

std::future<container::PresentationFile> OpenPresentationMeanwhile(std::filesystem::path file) {
  return std::async(std::launch::async, [file = std::move(file)] {
    services::ReadCodepageTable();
    return container::OpenPresentationFile(file);
  });
}

}  // namespace orvessa::app
