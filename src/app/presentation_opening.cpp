#include "app/presentation_opening.h"

namespace orvessa::app {

std::future<container::PresentationFile> OpenPresentationMeanwhile(std::filesystem::path file) {
  return std::async(std::launch::async,
                    [file = std::move(file)] { return container::OpenPresentationFile(file); });
}

}  // namespace orvessa::app
