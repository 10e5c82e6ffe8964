/*
 * Checks how a raster is written as PNG, against cairo's own writer and against the raw file. Two
 * drawings, one with all alpha values and one fully opaque, are saved both ways. decodedPixels()
 * gives what a reader sees, while layoutOf() takes the file apart for what decoding hides. The
 * second test compares two saves byte for byte and looks at the error for a path that is already a
 * folder.
 */
#include "support/Raster.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

namespace fs = std::filesystem;

namespace {

fs::path scratch(const std::string& name)
{
    fs::path p = fs::temp_directory_path() / ("tovi_raster_test_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// The straight RGBA pixels of a PNG file, as any reader sees them.
std::vector<std::uint8_t> decodedPixels(const fs::path& file)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        ADD_FAILURE() << file << ": " << image.message;
        return {};
    }
    // Asking for RGBA gives four bytes per pixel whatever the file stores, so an RGB file and an
    // RGBA file can be compared directly.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        ADD_FAILURE() << file << ": " << image.message;
        return {};
    }
    return pixels;
}

// The stored colour type, -1 until a header is found, and the row filters, top row first.
struct PngLayout {
    int colorType = -1;
    // The filter byte that starts each row.
    std::vector<int> filters;
};

// Reads the header and inflates the image data to find the filter of every row.
PngLayout layoutOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();
    // PNG stores numbers with the highest byte first. The cast to unsigned char comes first
    // because a plain char may be signed, and a byte of 0x80 or more would then spread its sign
    // over the upper bits.
    auto be32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
    };
    PngLayout layout;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::string compressed;
    // The first 8 bytes are the signature. A chunk is a 4-byte length, a 4-byte type, the data and
    // a 4-byte checksum, so the next one starts 12 + length further on.
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        const std::uint32_t length = be32(at);
        const std::string type = bytes.substr(at + 4, 4);
        if (type == "IHDR") {
            width = be32(at + 8);
            height = be32(at + 12);
            layout.colorType = static_cast<unsigned char>(bytes[at + 17]);
        } else if (type == "IDAT") {
            // The image data is one zlib stream that may be split over several IDAT chunks, so the
            // parts are joined before inflating.
            compressed += bytes.substr(at + 8, length);
        }
        at += 12 + length;
    }
    const int channels = layout.colorType == PNG_COLOR_TYPE_RGB ? 3 : 4;
    // One extra byte per row holds the filter. With 8-bit samples the opaque drawing has 40 * 3 +
    // 1 = 121 bytes a row and the translucent one 256 * 4 + 1 = 1025.
    const std::size_t stride = static_cast<std::size_t>(width) * channels + 1;
    std::vector<unsigned char> raw(stride * height);
    uLongf size = static_cast<uLongf>(raw.size());
    EXPECT_EQ(uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(compressed.data()),
                         static_cast<uLong>(compressed.size())),
              Z_OK);
    for (std::uint32_t y = 0; y < height; ++y) {
        layout.filters.push_back(raw[stride * y]);
    }
    return layout;
}

// Every alpha with a spread of colours at or below it, as cairo holds them (premultiplied).
tools::Raster allAlphas()
{
    tools::Raster raster(256, 4);
    for (int a = 0; a < 256; ++a) {
        for (int y = 0; y < 4; ++y) {
            // y + k is at most 5, so a colour never exceeds 5/6 of its alpha, as premultiplied
            // pixels require. For a = 255 and y = 3 the three values are 127, 170 and 212.
            const auto c = [&](int k) { return static_cast<std::uint32_t>(a * (y + k) / 6); };
            raster.setPixel(a, y, static_cast<std::uint32_t>(a) << 24 | c(0) << 16 | c(1) << 8 | c(2));
        }
    }
    raster.markDirty();
    return raster;
}

// Alpha is 255 everywhere, so the file needs no alpha channel. The largest red is 39 * 6 = 234 and
// the largest green 6 * 30 = 180, both within a byte.
tools::Raster opaqueStripes()
{
    tools::Raster raster(40, 7);
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 7; ++y) {
            raster.setPixel(x, y,
                            0xff000000u | static_cast<std::uint32_t>(x * 6) << 16 |
                                static_cast<std::uint32_t>(y * 30) << 8 | 0x40u);
        }
    }
    raster.markDirty();
    return raster;
}

} // namespace

TEST(Raster, SavesThePixelsCairosOwnWriterSavesWithUnfilteredRows)
{
    const fs::path dir = scratch("png");
    struct Case {
        const char* name;
        tools::Raster raster;
        int colorType;
    };
    Case cases[] = {
        {"translucent", allAlphas(), PNG_COLOR_TYPE_RGB_ALPHA},
        {"opaque", opaqueStripes(), PNG_COLOR_TYPE_RGB},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path ours = dir / (std::string(c.name) + ".png");
        const fs::path cairos = dir / (std::string(c.name) + "_cairo.png");
        c.raster.savePng(ours.string());
        ASSERT_EQ(cairo_surface_write_to_png(c.raster.surface(), cairos.c_str()), CAIRO_STATUS_SUCCESS);

        // Decoded pixels are compared, not bytes, because two writers may compress the same
        // picture differently.
        EXPECT_EQ(decodedPixels(ours), decodedPixels(cairos));
        const PngLayout layout = layoutOf(ours);
        EXPECT_EQ(layout.colorType, c.colorType);
        ASSERT_EQ(layout.filters.size(), static_cast<std::size_t>(c.raster.height()));
        for (const int filter : layout.filters) {
            EXPECT_EQ(filter, PNG_FILTER_VALUE_NONE);
        }
    }
    fs::remove_all(dir);
}

TEST(Raster, SavingTwiceGivesTheSameBytesAndAFolderThatCannotBeWrittenIsNamed)
{
    const fs::path dir = scratch("bytes");
    const tools::Raster raster = allAlphas();
    raster.savePng((dir / "a.png").string());
    // The folder "deeper" does not exist yet, so this save also depends on it being created.
    raster.savePng((dir / "deeper" / "b.png").string());
    std::ifstream a(dir / "a.png", std::ios::binary);
    std::ifstream b(dir / "deeper" / "b.png", std::ios::binary);
    std::ostringstream ta;
    std::ostringstream tb;
    ta << a.rdbuf();
    tb << b.rdbuf();
    EXPECT_EQ(ta.str(), tb.str());

    // A folder sits where the file should go, so the save has to fail.
    fs::create_directories(dir / "taken.png");
    try {
        raster.savePng((dir / "taken.png").string());
        ADD_FAILURE() << "wrote over a folder";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("taken.png"), std::string::npos) << e.what();
    }
    fs::remove_all(dir);
}
