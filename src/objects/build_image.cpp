#include <QMovie>
#include <QPainter>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "objects/bitmap_filter.h"
#include "objects/build_helpers.h"
#include "objects/clone_component.h"
#include "objects/gif_animation.h"
#include "objects/gif_background.h"
#include "objects/kv_image.h"
#include "objects/object_builders.h"
#include "objects/page_builder.h"
#include "objects/picture_loader.h"
#include "objects/stacking.h"
#include "services/codepage.h"

namespace orvessa::objects {
namespace {

// From the last dot that comes after the last folder separator or drive colon, dot included.
std::string FileExtension(std::string_view file_name) {
  const auto at = file_name.find_last_of(".\\:");
  if (at == std::string_view::npos || file_name[at] != '.') return {};
  return std::string(file_name.substr(at));
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

QImage OnBackdrop(const QImage& picture, QColor backdrop) {
  QImage canvas(picture.size(), QImage::Format_RGB32);
  canvas.fill(backdrop);
  QPainter painter(&canvas);
  painter.drawImage(0, 0, picture);
  return canvas;
}

// Pictures pass through the file "IDATA" + extension in the temporary folder, which every
// image with that extension reuses in turn; each image keeps the picture it loaded.
void LoadImagePicture(TKVImage& image, const container::ImageObject& record,
                      BuildServices& services) {
  const auto bytes = services.Resource("IDATA" + std::to_string(record.picture_number));
  if (!bytes) return;
  const std::filesystem::path path =
      services.TempFolder() / ("IDATA" + services::Cp1256ToUtf8(FileExtension(record.picture)));
  if (!WriteFile(path, *bytes)) return;
  image.ImgPath = path;

  Picture picture = LoadPicture(*bytes);
  if (picture.IsEmpty()) return;
  // A GIF that is not transparent shows its background colour where it has no pixels.
  const bool gif_on_backdrop = picture.format == PictureFormat::Gif && !record.transparent;
  const QColor backdrop = gif_on_backdrop ? GifBackgroundColor(*bytes) : QColor();
  if (picture.IsAnimated()) {
    image.SetAnimation(StartGifAnimation(picture, record.loop_animation, &image), picture.image,
                       backdrop);
    return;
  }
  if (picture.format == PictureFormat::Bitmap && record.transparent) {
    ApplyBitmapTransparency(picture.image, static_cast<int>(record.transparent_color));
  }
  image.SetPicture(gif_on_backdrop ? OnBackdrop(picture.image, backdrop) : picture.image);
}

// A stretched picture whose size differs from the object's is softened once; it keeps its own
// size and is stretched when drawn. An animation is left alone, so that it keeps playing.
void SmoothStretchedPicture(TKVImage& image, BuildServices& services) {
  if (!image.Stretch || image.Picture.isNull() || image.IsAnimated()) return;
  if (image.Picture.size() == image.size()) return;
  try {
    TBitmapFilter().Apply(image.Picture);
    image.update();
  } catch (const std::exception& error) {
    services.ShowWarning(QString::fromUtf8(error.what()));
  }
}

}  // namespace

void BuildObject(BuildContext& context, const container::Object& object,
                 const container::ImageObject& record) {
  CloneComponent(context.window, "tkvimage");
  auto& image = RenameClone<TKVImage>(context.window, "new_kelovarin_new_image",
                                      ComponentName("OBJ", object.name));
  image.setVisible(record.visible);
  image.Transparent = record.transparent;
  image.setEnabled(record.enabled);
  image.Proportional = record.proportional;
  image.Stretch = record.stretch;
  image.Center = record.center;
  image.AutoSize = record.auto_size;

  try {
    LoadImagePicture(image, record, context.services);
  } catch (const std::exception&) {
    // A picture that cannot be written or read leaves the image empty; loading goes on.
  }
  image.move(record.left, record.top);
  // A width that was no number leaves the width as it was.
  if (record.width) image.resize(std::max(*record.width, 0), image.height());
  image.resize(image.width(), std::max(record.height, 0));
  SetHint(image, object);
  image.RealCursor = record.RealCursor;
  SetCursorCode(image, record.RealCursor, context.services);
  image.Scripts.mouse_down = record.evntMDown;
  image.Scripts.mouse_up = record.evntMUp;
  image.Scripts.mouse_enter = record.evntMEnter;
  image.Scripts.mouse_leave = record.evntMLeave;
  image.ApplyAutoSize();
  SmoothStretchedPicture(image, context.services);
  StackAsNewest(image);
}

}  // namespace orvessa::objects
