// Reads back the PNGs the window writes (8-bit RGBA, stored deflate blocks), checking every checksum.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testpng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // top row first
    std::string error;          // empty when it read cleanly
    // Pixels are 4 bytes each, so in a 540-wide image At(2, 1) points at byte (540 + 2) * 4 =
    // 2168. x and y must lie inside the image.
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Textbook bitwise CRC-32 and Adler-32, independent of the writer's table-driven ones.
inline uint32_t Crc(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in only when a 1 is shifted out.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

inline uint32_t Adler(const std::vector<uint8_t>& d) {
    uint64_t a = 1, b = 0;
    for (uint8_t x : d) {
        a = (a + x) % 65521;
        b = (b + a) % 65521;
    }
    // Both sums stay below 65521, so each fits its 16-bit half. Empty input gives 1.
    return static_cast<uint32_t>((b << 16) | a);
}

inline uint32_t Big32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

inline Image Decode(const std::vector<uint8_t>& f) {
    Image img;
    const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The comma sets the error, then returns the image as filled so far, so callers must check
    // error before using the pixels.
    if (f.size() < 8 || !std::equal(sig, sig + 8, f.begin())) return img.error = "bad signature", img;
    std::vector<uint8_t> z;
    size_t pos = 8;
    bool ended = false;
    // 12 bytes hold the length, type and CRC, which is a whole chunk with an empty body.
    while (pos + 12 <= f.size() && !ended) {
        uint32_t len = Big32(&f[pos]);
        if (pos + 12 + len > f.size()) return img.error = "chunk runs past the end", img;
        std::string type(f.begin() + pos + 4, f.begin() + pos + 8);
        // The CRC covers the type and the body but not the length field, hence len + 4 bytes from
        // pos + 4.
        if (Crc(&f[pos + 4], len + 4) != Big32(&f[pos + 8 + len]))
            return img.error = "bad CRC in " + type, img;
        const uint8_t* body = &f[pos + 8];
        if (type == "IHDR") {
            img.width = static_cast<int>(Big32(body));
            img.height = static_cast<int>(Big32(body + 4));
            if (body[8] != 8 || body[9] != 6 || body[12] != 0) return img.error = "not 8-bit RGBA", img;
        } else if (type == "IDAT") {
            // The zlib stream may be split anywhere between IDAT chunks, so it is joined here and
            // parsed only after IEND.
            z.insert(z.end(), body, body + len);
        } else if (type == "IEND") {
            ended = true;
        }
        pos += 12 + len;
    }
    if (!ended) return img.error = "no IEND", img;
    if (z.size() < 6 || z[0] != 0x78) return img.error = "bad zlib header", img;
    std::vector<uint8_t> raw;
    size_t p = 2;
    for (bool last = false; !last;) {
        if (p + 5 > z.size()) return img.error = "truncated deflate", img;
        last = z[p] & 1;
        if ((z[p] >> 1) != 0) return img.error = "not a stored block", img;
        // Deflate stores its lengths low byte first, unlike the big-endian PNG fields. A length of
        // 5 must be paired with 0xFFFA.
        uint16_t len = static_cast<uint16_t>(z[p + 1] | (z[p + 2] << 8));
        uint16_t nlen = static_cast<uint16_t>(z[p + 3] | (z[p + 4] << 8));
        if (static_cast<uint16_t>(~len) != nlen) return img.error = "bad stored length", img;
        p += 5;
        if (p + len > z.size()) return img.error = "stored block runs past the end", img;
        raw.insert(raw.end(), z.begin() + p, z.begin() + p + len);
        p += len;
    }
    // The checksum follows the last block and covers the unpacked bytes, filter bytes included.
    if (p + 4 > z.size() || Big32(&z[p]) != Adler(raw)) return img.error = "bad Adler-32", img;
    size_t row = static_cast<size_t>(img.width) * 4;
    // Each row carries one leading filter byte: 540 x 960 needs 2161 * 960 = 2074560 bytes.
    if (raw.size() != (row + 1) * static_cast<size_t>(img.height))
        return img.error = "wrong amount of pixel data", img;
    for (int y = 0; y < img.height; ++y) {
        if (raw[y * (row + 1)] != 0) return img.error = "unexpected row filter", img;
        img.rgba.insert(img.rgba.end(), raw.begin() + y * (row + 1) + 1, raw.begin() + (y + 1) * (row + 1));
    }
    return img;
}

// An open failure is reported through the same error field as a decoding one, so callers need a
// single check. An empty file ends as "bad signature".
inline Image Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Image img;
        img.error = "cannot open " + path.string();
        return img;
    }
    return Decode(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace testpng
