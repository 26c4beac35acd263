/*
 * Image operations on a TKVImage that the table's On adapter has already cast. The three switches
 * store a flag and schedule a draw with update(); the transparent colour edits the shown Picture
 * in place, and a resize rebuilds Picture from MasterPicture.
 */
#include "app/operations/image_operations.h"

#include <exception>

#include "app/operations/common_operations.h"
#include "objects/bitmap_filter.h"
#include "objects/kv_image.h"
#include "objects/picture_loader.h"
#include "script/object_command.h"
#include "text/colors.h"

namespace orvessa::app::operations {

void SetImageProportional(objects::TKVImage& image, const script::ObjectOperation& operation) {
  image.Proportional = operation.Flag(1);
  image.update();
}

void SetImageStretch(objects::TKVImage& image, const script::ObjectOperation& operation) {
  image.Stretch = operation.Flag(1);
  image.update();
}

void SetImageCenter(objects::TKVImage& image, const script::ObjectOperation& operation) {
  image.Center = operation.Flag(1);
  image.update();
}

// The colour counts only where the image is drawn transparent, as with the picture it was
// built with.
void SetImageTransparentColor(objects::TKVImage& image, const script::ObjectOperation& operation) {
  const text::Color color = text::HexRGBToColor(operation.Text(1));
  if (!image.Transparent || image.IsAnimated() || image.Picture.isNull()) return;
  objects::ApplyBitmapTransparency(image.Picture, static_cast<int>(color));
  image.update();
}

void ResizeImage(objects::TKVImage& image, const script::ObjectOperation& operation) {
  ResizeObject(image, operation);
  if (image.IsAnimated() || image.MasterPicture.isNull()) return;
  // Copying from MasterPicture replaces whatever was done to Picture before, an applied
  // transparent colour included.
  image.Picture = image.MasterPicture;
  if (image.Stretch) {
    try {
      objects::TBitmapFilter().Apply(image.Picture);
    } catch (const std::exception&) {
      // The picture is shown unsmoothed; the script goes on.
    }
  }
  // repaint() draws at once, where the switches' update() only schedules a draw.
  image.repaint();
}

}  // namespace orvessa::app::operations
