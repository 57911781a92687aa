// Encodes RGBA pixels as a PNG with uncompressed (stored) deflate blocks, so no zlib is needed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

class PngWriter {
public:
    // rgba holds width × height pixels, 4 bytes each, top row first.
    static std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgba);
    // Writes the file; on failure returns false and says why in error.
    static bool Write(const std::filesystem::path& path, int width, int height,
                      const std::vector<uint8_t>& rgba, std::string& error);

    static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
    static uint32_t Adler32(const uint8_t* data, size_t size);
};

}  // namespace app
