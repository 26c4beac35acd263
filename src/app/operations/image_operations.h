#pragma once

namespace orvessa::objects {
class TKVImage;
}
namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app::operations {

// Images: the three drawing switches and the transparent colour.
void SetImageProportional(objects::TKVImage& image, const script::ObjectOperation& operation);
void SetImageStretch(objects::TKVImage& image, const script::ObjectOperation& operation);
void SetImageCenter(objects::TKVImage& image, const script::ObjectOperation& operation);
void SetImageTransparentColor(objects::TKVImage& image, const script::ObjectOperation& operation);

// After the resize the picture starts again from its master copy and a stretched one is
// smoothed anew; a picture that cannot be smoothed stays unsmoothed.
void ResizeImage(objects::TKVImage& image, const script::ObjectOperation& operation);

}  // namespace orvessa::app::operations
