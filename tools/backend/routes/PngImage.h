#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

// An 8-bit PNG of the pixels, rows unfiltered: one byte per pixel (grey, 0 black) or three
// (red, green, blue).
std::string encodePng(const std::vector<std::uint8_t>& pixels, int width, int height, int channels = 1);

// A diagonal colour gradient of the given size, different for each name: the pictures of the
// adverts and promotions.
std::string gradientPng(const std::string& name, int width, int height);

}  // namespace backend
