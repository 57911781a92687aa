/*
 * Builds a complete PNG in memory and optionally saves it. Encode puts a filter byte before each
 * pixel row, wraps the rows in a zlib stream of stored blocks, and packs that stream between the
 * header and end chunks. Each layer has its own checksum: Adler-32 over the raw rows, CRC-32 over
 * each chunk. Write turns Encode's exceptions into an error text, so bad sizes and file failures
 * reach its caller the same way.
 */
#include "app/window/PngWriter.h"

#include <array>
#include <fstream>
#include <stdexcept>

namespace app {
namespace {

// Built on first use and then shared; the language makes the initialisation of a local static
// thread-safe.
const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            // One step per bit, lowest bit first, which is why the polynomial is in its
            // bit-reversed form and the shifts go right.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// The length counts the body alone, while the CRC covers the type and the body. An empty body
// therefore still gives a 12-byte chunk: length 0, four type letters and the CRC.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& body) {
    PutBig32(out, static_cast<uint32_t>(body.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutBig32(out, PngWriter::Crc32(out.data() + start, out.size() - start));
}

}  // namespace

// Passing an earlier result as crc continues it over more data, because the first inversion undoes
// the last one of the previous call.
uint32_t PngWriter::Crc32(const uint8_t* data, size_t size, uint32_t crc) {
    const auto& table = CrcTable();
    uint32_t c = crc ^ 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Reducing at every step keeps both sums below 65521, so they cannot overflow and each fits its
// 16-bit half of the result. Empty input gives 1.
uint32_t PngWriter::Adler32(const uint8_t* data, size_t size) {
    uint32_t a = 1, b = 0;
    for (size_t i = 0; i < size; ++i) {
        a = (a + data[i]) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> PngWriter::Encode(int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("PNG size must be positive");
    // Widened before multiplying so that a large width does not overflow int.
    size_t rowBytes = static_cast<size_t>(width) * 4;
    if (rgba.size() != rowBytes * static_cast<size_t>(height))
        throw std::invalid_argument("PNG pixel buffer does not match its size");

    // Raw scanlines, each led by filter type 0 (none).
    std::vector<uint8_t> raw;
    raw.reserve((rowBytes + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        auto row = rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(y));
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }

    // zlib stream of stored blocks (at most 65535 bytes each).
    std::vector<uint8_t> z{0x78, 0x01};
    size_t pos = 0;
    // With 70000 raw bytes this writes a block of 65535 and then a final one of 4465. The positive
    // size checked above means there is at least one block.
    do {
        size_t len = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + len == raw.size();
        // Bit 0 marks the final block; the zero type bits above it mean stored, and the rest of
        // the byte is padding.
        z.push_back(last ? 1 : 0);
        // The length goes low byte first, followed by its complement, unlike the big-endian
        // numbers elsewhere in the format.
        z.push_back(static_cast<uint8_t>(len));
        z.push_back(static_cast<uint8_t>(len >> 8));
        z.push_back(static_cast<uint8_t>(~len));
        z.push_back(static_cast<uint8_t>(~len >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    PutBig32(z, Adler32(raw.data(), raw.size()));

    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    PutBig32(ihdr, static_cast<uint32_t>(width));
    PutBig32(ihdr, static_cast<uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, no filter, no interlace
    PutChunk(out, "IHDR", ihdr);
    PutChunk(out, "IDAT", z);
    PutChunk(out, "IEND", {});
    return out;
}

bool PngWriter::Write(const std::filesystem::path& path, int width, int height,
                      const std::vector<uint8_t>& rgba, std::string& error) {
    // Encoding comes before opening, so invalid arguments leave an existing file untouched.
    std::vector<uint8_t> png;
    try {
        png = Encode(width, height, rgba);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        error = "could not open " + path.string() + " for writing";
        return false;
    }
    f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so a late write failure shows up in the check below.
    f.close();
    if (!f) {
        error = "could not write " + path.string();
        return false;
    }
    return true;
}

}  // namespace app
