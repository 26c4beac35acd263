#pragma once

namespace orvessa::objects {
class TKVImage;
}
namespace orvessa::script {
class ObjectOperation;
}

namespace orvessa::app {

// The operations of images: the three drawing switches and the transparent colour. Returns
// false for any other code.
bool ApplyImageOperation(objects::TKVImage& image, const script::ObjectOperation& operation);

// After a resize: the picture starts again from its master copy and a stretched one is
// smoothed anew. A picture that cannot be smoothed stays unsmoothed.
void RestoreResizedPicture(objects::TKVImage& image);

}  // namespace orvessa::app
