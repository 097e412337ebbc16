// An SVG or PNG file that can be turned into pixels at the size it is drawn.
#pragma once

#include <filesystem>

#include "platform/device/Bitmap.h"
#include "platform/ui/Geometry.h"

namespace Poker::Device {

class ImageFile {
 public:
  // Reads the natural size. Throws when the file is malformed.
  explicit ImageFile(std::filesystem::path file);

  UI::Vec2 size() const { return _size; }

  // The image `width` pixels wide, in its own proportions: the last row may be only partly covered.
  Bitmap Rasterize(int width) const;

 private:
  bool IsVector() const { return _file.extension() == ".svg"; }

  std::filesystem::path _file;
  UI::Vec2 _size;
};

}  // namespace Poker::Device
