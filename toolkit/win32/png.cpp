/*
 * Encodes a test picture as an uncompressed PNG and writes it through Win32. Rows gather in a
 * buffer and are wrapped as zlib stored blocks with their checksum. They are then framed as IHDR,
 * IDAT and IEND chunks, each built by chunk from put32 and crc, and written with one CreateFileW.
 */
#include "toolkit/win32/png.h"

#include "toolkit/win32/native.h"

#include <array>
#include <cstdint>
#include <vector>

namespace korvax::toolkit::backend {

namespace {

// PNG's chunk checksum, from a table built on the first call. The value is inverted on the way in
// and out, so passing a result back in as value continues it over further bytes.
std::uint32_t crc(const std::uint8_t* data, std::size_t size, std::uint32_t value = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    value = ~value;
    for (std::size_t i = 0; i < size; ++i) value = table[(value ^ data[i]) & 0xff] ^ (value >> 8);
    return ~value;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts only the data, and the checksum covers the four type bytes and the data, so
// start is taken after the length.
void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc(out.data() + start, out.size() - start));
}

}  // namespace

bool writePng(const testing::Picture& picture, const std::string& path) {
    // The rows, each after its filter byte (none), then wrapped as zlib's stored blocks.
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < picture.height; ++y) {
        // A zero filter byte goes before each row, so a 100-pixel-wide row takes 1 + 300 = 301
        // bytes.
        raw.push_back(0);
        for (int x = 0; x < picture.width; ++x) {
            // Pixels are row-major, with red in bits 16 to 23, green in 8 to 15 and blue in 0 to
            // 7; the top byte is dropped.
            const std::uint32_t pixel = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
            raw.push_back(static_cast<std::uint8_t>(pixel >> 16));
            raw.push_back(static_cast<std::uint8_t>(pixel >> 8));
            raw.push_back(static_cast<std::uint8_t>(pixel));
        }
    }
    std::vector<std::uint8_t> zlib{0x78, 0x01};
    // A stored block holds at most 65535 bytes, so 120200 raw bytes become blocks of 65535 and
    // 54665, and only the second is marked last. An empty picture still gets one empty last block,
    // then the break.
    for (std::size_t at = 0; at < raw.size() || raw.empty();) {
        const std::size_t size = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + size == raw.size();
        zlib.push_back(last ? 1 : 0);
        // The block's length goes low byte first, followed by its ones' complement.
        zlib.push_back(static_cast<std::uint8_t>(size));
        zlib.push_back(static_cast<std::uint8_t>(size >> 8));
        zlib.push_back(static_cast<std::uint8_t>(~size));
        zlib.push_back(static_cast<std::uint8_t>(~size >> 8));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
        if (raw.empty()) break;
    }
    // zlib's trailing checksum over the raw rows, put after the blocks high byte first.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(zlib, (b << 16) | a);

    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(picture.width));
    put32(header, static_cast<std::uint32_t>(picture.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", zlib);
    chunk(file, "IEND", {});
    // Through Win32 rather than a file stream: the streams would bring the C++ run time's locales
    // into every program that links the driver, the memory benchmark among them.
    HANDLE out =
        CreateFileW(toWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool whole =
        WriteFile(out, file.data(), static_cast<DWORD>(file.size()), &written, nullptr) && written == file.size();
    // False when the file cannot be created, the write falls short or closing fails; an existing
    // file is replaced.
    return CloseHandle(out) && whole;
}

}  // namespace korvax::toolkit::backend
