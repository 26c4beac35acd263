#include "app/image_operations.h"

#include <exception>

#include "objects/bitmap_filter.h"
#include "objects/kv_image.h"
#include "objects/picture_loader.h"
#include "script/object_command.h"
#include "text/colors.h"

namespace orvessa::app {
namespace {

enum Code {
  kSetProportional = 39,
  kSetStretch = 40,
  kSetCenter = 41,
  kSetTransparentColor = 68,
};

// The colour counts only where the image is drawn transparent, as with the picture it was
// built with.
void SetTransparentColor(objects::TKVImage& image, text::Color color) {
  if (!image.Transparent || image.IsAnimated() || image.Picture.isNull()) return;
  objects::ApplyBitmapTransparency(image.Picture, static_cast<int>(color));
  image.update();
}

}  // namespace

void RestoreResizedPicture(objects::TKVImage& image) {
  if (image.IsAnimated() || image.MasterPicture.isNull()) return;
  image.Picture = image.MasterPicture;
  if (image.Stretch) {
    try {
      objects::TBitmapFilter().Apply(image.Picture);
    } catch (const std::exception&) {
      // The picture is shown unsmoothed; the script goes on.
    }
  }
  image.repaint();
}

bool ApplyImageOperation(objects::TKVImage& image, const script::ObjectOperation& operation) {
  switch (operation.Code()) {
    case kSetProportional:
      image.Proportional = operation.Flag(1);
      break;
    case kSetStretch:
      image.Stretch = operation.Flag(1);
      break;
    case kSetCenter:
      image.Center = operation.Flag(1);
      break;
    case kSetTransparentColor:
      SetTransparentColor(image, text::HexRGBToColor(operation.Text(1)));
      return true;
    default:
      return false;
  }
  image.update();
  return true;
}

}  // namespace orvessa::app
