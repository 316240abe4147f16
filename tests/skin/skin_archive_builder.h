#pragma once

#include <stdlib.h>  // mkdtemp
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "skin/bmp_builder.h"
#include "skin/image.h"

namespace tessarine::skin::test {

// A private folder for one test, removed with its content at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "skin-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

using Bytes = std::vector<std::uint8_t>;
using ArchiveEntries = std::vector<std::pair<std::string, Bytes>>;

inline Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// Writes a real ZIP archive holding the entries in order, names taken exactly as given. Stored
// entries are not compressed, so a test can find and damage their bytes in the file.
enum class Compression { Deflate, Store };

inline bool writeArchive(const std::filesystem::path& file, const ArchiveEntries& entries,
                         Compression compression = Compression::Deflate) {
    std::filesystem::create_directories(file.parent_path());
    int error = 0;
    zip_t* zip = zip_open(file.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (zip == nullptr) {
        return false;
    }
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        if (source == nullptr) {
            zip_discard(zip);
            return false;
        }
        const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_RAW);
        if (index < 0) {
            zip_source_free(source);
            zip_discard(zip);
            return false;
        }
        if (compression == Compression::Store) {
            zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        }
    }
    return zip_close(zip) == 0;
}

// A 24-bit BMP file of the picture.
inline Bytes bmpOf(const Image& image) {
    std::vector<std::vector<std::uint32_t>> rows;
    for (std::int32_t y = 0; y < image.height(); ++y) {
        std::vector<std::uint32_t> row;
        for (std::int32_t x = 0; x < image.width(); ++x) {
            row.push_back(image.pixel(x, y) & 0xFFFFFFu);
        }
        rows.push_back(std::move(row));
    }
    BmpLayout layout;
    layout.width = image.width();
    layout.height = image.height();
    layout.bitCount = 24;
    layout.pixelData = packRows(rows, 24);
    return buildBmp(layout);
}

// A picture painted by a function of the pixel's position.
inline Image paint(std::int32_t width, std::int32_t height,
                   const std::function<Pixel(std::int32_t, std::int32_t)>& colour) {
    Image image(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            image.setPixel(x, y, colour(x, y));
        }
    }
    return image;
}

inline Image solid(std::int32_t width, std::int32_t height, Pixel colour) {
    return Image(width, height, colour);
}

}  // namespace tessarine::skin::test
