/*
 * Decodes an image file into an Image, using a static copy of stb_image compiled into this source
 * alone.
 */
#include "tests/engine/platform/Png.hpp"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace lh::test {

Image LoadPng(const std::string& path) {
  Image img;
  int n = 0;
  // The 3 forces RGB output whatever channels the file has (n receives that count), matching the
  // three-byte stride in Image::at.
  if (unsigned char* data = stbi_load(path.c_str(), &img.w, &img.h, &n, 3)) {
    img.px.assign(data, data + size_t(img.w) * size_t(img.h) * 3);
    stbi_image_free(data);
  }
  return img;
}

}  // namespace lh::test
