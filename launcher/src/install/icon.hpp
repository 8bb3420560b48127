#pragma once

#include <string_view>

namespace kavora::install {

// The icon file (seven PNG images, 16 to 256 pixels), generated at build time by make_icon.
std::string_view iconFile();

// The PNG bytes of the icon file's largest image; empty when the file is not a PNG icon.
std::string_view largestIconImage(std::string_view ico);

}  // namespace kavora::install
