#pragma once
// Reading a window icon from an icon (.ico) file: a directory of images,
// each a device-independent bitmap of 1, 4, 8, 24 or 32 bits a pixel
// followed by its transparency mask. Images stored as PNG are skipped.
#include <cstdint>
#include <string>
#include <vector>

namespace orv::ui::fltk {

struct IconImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
};

// The images of the file in their directory order; empty when the file
// cannot be read or holds no image of these kinds (a damaged entry is
// skipped, never read past its end).
std::vector<IconImage> readIconFile(const std::string& path);
std::vector<IconImage> decodeIcon(const std::string& bytes);

}  // namespace orv::ui::fltk
