/*
 * Follows a picture from its file through decoding to the GPU and checks what each stage promises.
 * The header is read when the texture is made, so sizes and impossible claims are known at once,
 * while damage in the image data shows up only when a renderer asks for the GPU texture. Pixels
 * that came from a file may leave memory after the upload because they can be read again; pixels
 * made in memory have to stay. The pictures are written by the helpers here, and the decoder is
 * compared with SDL_image as its reference.
 */
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/PngPicture.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Texture.hpp"
#include "support/HeadlessHarness.hpp"
#include "support/TempDir.hpp"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

namespace {

using platform::ConcreteTexture;
using platform::PngPicture;
using platform::Texture;
using platform::test::HeadlessHarness;
using platform::test::TempDir;

// One PNG layout to write: colour type, bit depth, interlacing, and for palettes their entries.
struct PngKind {
    // Goes into the file name and into the failure trace, so it must be unique among the kinds and
    // valid in a path.
    const char* name;
    int colorType;
    int bitDepth;
    bool interlaced = false;
    // Palette entries with these alphas (a tRNS chunk when not all 255).
    std::vector<int> paletteAlphas = {};
};

// Writes a 37 × 11 picture of kind with libpng, its samples a pattern of the position.
void writePng(const std::string& path, const PngKind& kind)
{
    // The tests compare against 37 and 11 as literals, so these sizes cannot change alone. Both
    // are odd and not multiples of 8, which leaves partly filled blocks at the edges of an
    // interlaced picture.
    constexpr int W = 37;
    constexpr int H = 11;
    const int channels = kind.colorType == PNG_COLOR_TYPE_RGBA         ? 4
                         : kind.colorType == PNG_COLOR_TYPE_RGB        ? 3
                         : kind.colorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                       : 1;
    // Samples of fewer than 8 bits still get a whole byte here, so such rows are longer than
    // libpng needs.
    const int sampleBytes = kind.bitDepth == 16 ? 2 : 1;
    std::vector<std::vector<png_byte>> rows(H, std::vector<png_byte>(W * channels * sampleBytes));
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            for (int c = 0; c < channels; ++c) {
                // Multiplying by 257 puts the same value in both bytes of a small sample, and x *
                // 3 then sets them apart. For x = 1, y = 0, c = 0 it gives 1802, that is 0x070a,
                // so a decoder keeping the low byte of a 16-bit sample would show 10 instead of 7.
                // Larger values wrap through the masks below.
                const int v = (x * 7 + y * 23 + c * 61) * 257 + x * 3;
                png_byte* at = rows[y].data() + (x * channels + c) * sampleBytes;
                if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
                    // The remainder keeps each index inside the palette, so a palette kind needs
                    // at least one entry. At 4 bits libpng takes two pixels from each byte and
                    // reads only the first 19 of the 37 bytes; the high half is 0, so every other
                    // pixel is entry 0 and the indices stay in range.
                    at[0] = static_cast<png_byte>((x + y) % kind.paletteAlphas.size());
                } else if (sampleBytes == 2) {
                    // PNG stores 16-bit samples with the high byte first.
                    at[0] = static_cast<png_byte>((v >> 8) & 0xff);
                    at[1] = static_cast<png_byte>(v & 0xff);
                } else {
                    at[0] = static_cast<png_byte>(v & 0xff);
                }
            }
        }
    }
    // libpng takes an array of row pointers and copies nothing up front, so rows must neither move
    // nor go away before png_write_image returns.
    std::vector<png_bytep> pointers;
    for (auto& row : rows) {
        pointers.push_back(row.data());
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, where setjmp then returns non-zero. The jump
    // target must be set before the first call that can fail in writing. FAIL returns from this
    // function only, so the caller has to notice the missing or partial picture itself.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        FAIL() << "libpng could not write " << path;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, W, H, kind.bitDepth, kind.colorType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    bool translucent = false;
    for (std::size_t i = 0; i < kind.paletteAlphas.size(); ++i) {
        // Each entry gets a colour of its own, so a wrong index shows: entry 5 is (200, 105, 145).
        // Up to 7 entries fit without the red value passing 255.
        palette.push_back({static_cast<png_byte>(40 * i), static_cast<png_byte>(255 - 30 * i),
                           static_cast<png_byte>(90 + 11 * i)});
        alphas.push_back(static_cast<png_byte>(kind.paletteAlphas[i]));
        translucent = translucent || kind.paletteAlphas[i] != 255;
    }
    if (!palette.empty()) {
        // The palette has to be set before png_write_info, which writes it out ahead of the image
        // data; the same holds for the transparency entries.
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (translucent) {
            png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
        }
    }
    png_write_info(png, info);
    // png_write_image makes the passes of an interlaced picture itself, so full rows are handed
    // over once for either layout.
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

std::vector<unsigned char> bytesOf(const std::string& path)
{
    // Binary mode keeps line-end bytes as they are. A file that cannot be opened gives an empty
    // vector, not an exception.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 0xAARRGGBB of every pixel of a surface.
std::vector<std::uint32_t> argbOf(SDL_Surface* surface)
{
    // The conversion makes a new surface, freed below; the one passed in stays with the caller.
    // Bringing both sides to one format lets surfaces of different layouts, palettes included, be
    // compared pixel by pixel.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < argb->h; ++y) {
        // Rows start pitch bytes apart, which can be more than four times the width, so the step
        // is taken in bytes and only w pixels are copied.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(argb->pixels) + y * argb->pitch);
        out.insert(out.end(), row, row + argb->w);
    }
    SDL_FreeSurface(argb);
    return out;
}

// Fails the test unless load throws std::runtime_error saying that the file named is not a
// readable image.
template <class F> void expectUnreadable(F load, const std::string& name)
{
    // An exception of another type is not caught and fails the test by itself. The quotation mark
    // in the text searched for closes the quoted path, so name must be the path's last part.
    try {
        load();
        ADD_FAILURE() << "read " << name << ", which cannot be read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(name + "\": not a readable image"), std::string::npos)
            << e.what();
    }
}

// An opaque PNG of 900 × 700 pixels of 0xff336699, so that what is drawn does not depend on blending.
std::string writeSheet(const TempDir& dir, const std::string& name)
{
    return dir.writePng(name, 900, 700, 0xff336699);
}

} // namespace

TEST(PngPicture, DecodesEveryColourTypeToThePixelsSdlImageGives)
{
    TempDir dir;
    const PngKind kinds[] = {
        {"rgba8", PNG_COLOR_TYPE_RGBA, 8},
        {"rgb8", PNG_COLOR_TYPE_RGB, 8},
        {"rgba16", PNG_COLOR_TYPE_RGBA, 16},
        {"grey8", PNG_COLOR_TYPE_GRAY, 8},
        {"grey-alpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"rgba8-interlaced", PNG_COLOR_TYPE_RGBA, 8, true},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, false, {255, 255, 255, 255, 255}},
        {"palette-translucent", PNG_COLOR_TYPE_PALETTE, 8, false, {255, 0, 128, 30, 255, 7}},
        {"palette-4bit-keyed", PNG_COLOR_TYPE_PALETTE, 4, false, {0, 255, 255}},
    };
    for (const PngKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string path = dir.file(std::string(kind.name) + ".png");
        writePng(path, kind);
        SDL_Surface* expected = IMG_Load(path.c_str());
        // Also catches a picture that writePng failed to write, since its own assertions end only
        // that function.
        ASSERT_NE(expected, nullptr) << IMG_GetError();
        const auto bytes = bytesOf(path);
        ASSERT_TRUE(PngPicture::isPng(bytes));
        const PngPicture::Size size = PngPicture::readSize(bytes, path);
        EXPECT_EQ(size.width, 37);
        EXPECT_EQ(size.height, 11);
        SDL_Surface* decoded = PngPicture::decode(bytes, path);
        // BGRA32 names the order of the bytes in memory, so it stands for a different packed
        // format on little-endian and big-endian machines.
        EXPECT_EQ(decoded->format->format, SDL_PIXELFORMAT_BGRA32);
        EXPECT_EQ(argbOf(decoded), argbOf(expected));
        // The caller owns the surface that decode returns, just like the one from IMG_Load.
        SDL_FreeSurface(decoded);
        SDL_FreeSurface(expected);
    }
}

TEST(TextureLoading, APictureHasItsSizeAtOnceAndLeavesMemoryOnceOnTheGpu)
{
    TempDir dir;
    const std::string path = writeSheet(dir, "sheet.png");
    const auto texture = Texture::fromFile(path, 0.5);
    ConcreteTexture& root = texture->root();
    EXPECT_EQ(root.pixelWidth(), 900);
    EXPECT_EQ(root.pixelHeight(), 700);
    // 900 pixels at a scale of 0.5 make 1800 points.
    EXPECT_DOUBLE_EQ(texture->width(), 1800.0);
    EXPECT_TRUE(root.pixelsInMemory());
    {
        // The block ends this harness before the next one is made, while the texture lives on. The
        // second harness therefore meets a texture whose pixels have already been dropped from
        // memory.
        HeadlessHarness h;
        auto image = std::make_shared<platform::Image>(texture);
        h.stage().addChild(image);
        // The upload happens when the stage is drawn, so the step must come before both checks.
        h.step();
        EXPECT_EQ(h.pixel(10, 10), 0xff336699u);
        EXPECT_FALSE(root.pixelsInMemory()) << "the decoded pixels are freed once uploaded";
    }
    // Another renderer needs them again: they come back from the file.
    HeadlessHarness h;
    auto image = std::make_shared<platform::Image>(texture);
    h.stage().addChild(image);
    h.step();
    EXPECT_EQ(h.pixel(700, 500), 0xff336699u);
    EXPECT_FALSE(root.pixelsInMemory());
}

TEST(TextureLoading, TexturesGoToTheGpuInTheRenderersOwnFormat)
{
    HeadlessHarness h;
    platform::Renderer& renderer = h.runtime().renderer();
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(renderer.sdl(), &info), 0);
    ASSERT_GT(info.num_texture_formats, 0U);
    // The first format the renderer lists is taken as its own. It must have alpha, or translucent
    // pictures could not be held in it and the comparison below would mean nothing.
    const Uint32 native = info.texture_formats[0];
    ASSERT_TRUE(SDL_ISPIXELFORMAT_ALPHA(native)) << SDL_GetPixelFormatName(native);

    TempDir dir;
    SDL_Surface* abgr = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888);
    // Three ways to make a texture: from a file, from a plain colour and from a surface in a
    // format given by the caller. Each must end up in the same format on the GPU.
    const std::shared_ptr<Texture> textures[] = {
        Texture::fromFile(writeSheet(dir, "file.png")),
        Texture::fromColor(8, 8, 0xff112233),
        std::make_shared<ConcreteTexture>(abgr, 1.0),
    };
    for (const auto& texture : textures) {
        SDL_Texture* gpu = texture->root().gpuTexture(renderer);
        ASSERT_NE(gpu, nullptr);
        // 0 is SDL's unknown format, so a query that fails shows up as a mismatch.
        Uint32 format = 0;
        SDL_QueryTexture(gpu, &format, nullptr, nullptr, nullptr);
        EXPECT_EQ(format, native) << SDL_GetPixelFormatName(format);
    }
    // A plain colour has no file to be read from again, so dropping its pixels after the upload
    // would leave nothing for another renderer.
    EXPECT_TRUE(textures[1]->root().pixelsInMemory()) << "pixels made in memory stay";
}

TEST(TextureLoading, DataThatCannotBeDecodedFailsAtTheFirstDrawNamingTheFile)
{
    TempDir dir;
    const std::string source = dir.file("pattern.png");
    writePng(source, {"rgba8", PNG_COLOR_TYPE_RGBA, 8});
    const auto good = bytesOf(source);
    // A byte of the image data changed (its chunk's CRC no longer matches), and the file cut short
    // inside the image data: both headers read well.
    std::string changed(good.begin(), good.end());
    // XOR with a non-zero value changes the byte whatever it was, and the middle of the file lies
    // in the image data, well past the header.
    changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 0x5a);
    const std::string cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    HeadlessHarness h;
    for (const auto& [name, bytes] : {std::pair{"changed.png", changed}, std::pair{"cut.png", cut}}) {
        SCOPED_TRACE(name);
        const std::string path = dir.write(name, bytes);
        const auto texture = Texture::fromFile(path);
        // The width comes from the header, so making the texture succeeds although the data is
        // bad. The error must be kept until gpuTexture is called and be thrown there, on the
        // caller's side.
        EXPECT_EQ(texture->root().pixelWidth(), 37);
        expectUnreadable([&] { texture->root().gpuTexture(h.runtime().renderer()); }, name);
    }
}

TEST(TextureLoading, AHeaderClaimingMorePixelsThanTheFileOrMemoryCanHoldIsRefusedAtOnce)
{
    TempDir dir;
    // A flat picture deflates a thousandfold: cut to a tenth, it cannot hold its pixels.
    const auto flat = bytesOf(writeSheet(dir, "flat.png"));
    const std::string cut(flat.begin(), flat.begin() + static_cast<std::ptrdiff_t>(flat.size() / 10));
    // The header of a small picture made to claim 32768 x 16384 pixels (its CRC mended).
    std::string huge(flat.begin(), flat.end());
    // Together 536,870,912 pixels, which at 4 bytes each take 2 GiB, one byte more than a signed
    // 32-bit size can express.
    const std::uint32_t w = 32768;
    const std::uint32_t hgt = 16384;
    for (int i = 0; i < 4; ++i) {
        // After the 8-byte signature and the chunk's length and type, the width lies at byte 16
        // and the height at byte 20, both with the high byte first. 32768 is thus written as 00 00
        // 80 00.
        huge[16 + i] = static_cast<char>(w >> (24 - 8 * i));
        huge[20 + i] = static_cast<char>(hgt >> (24 - 8 * i));
    }
    // A chunk's CRC covers its type and its data but not its length: 4 + 13 = 17 bytes from byte
    // 12 on. It is stored right behind them, at byte 29. Without mending it the picture would be
    // refused for its CRC and the size would never be tested.
    const std::uint32_t crc =
        static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(huge.data() + 12), 17));
    for (int i = 0; i < 4; ++i) {
        huge[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    }
    const std::pair<const char*, std::string> cases[] = {
        {"cut.png", cut},
        {"huge.png", huge},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const std::string path = dir.write(name, bytes);
        // No renderer exists here, so the refusal has to come from fromFile itself. The file cut
        // in half in the test above is different: it could still hold its 37 × 11 pixels, and only
        // decoding tells.
        expectUnreadable([&] { Texture::fromFile(path); }, name);
    }
}

TEST(TextureLoading, ADisposedTextureDrawsNothingWhetherItsDecodeHadBegunOrNot)
{
    TempDir dir;
    const std::string path = writeSheet(dir, "sheet.png");
    HeadlessHarness h;
    // Each of the three endings comes round four times on the same file, which gives the decode a
    // chance to be at different stages when the texture is drawn, disposed of or dropped.
    for (int i = 0; i < 12; ++i) {
        auto texture = Texture::fromFile(path);
        if (i % 3 == 1) {
            texture->root().dispose();
            // After dispose the answer is a null pointer, not an exception, and no pixels may turn
            // up later from a decode that was under way.
            EXPECT_EQ(texture->root().gpuTexture(h.runtime().renderer()), nullptr);
            EXPECT_FALSE(texture->root().pixelsInMemory());
        }
        // i % 3 == 2: dropped at once, its decode still queued or running.
        if (i % 3 == 0) {
            EXPECT_NE(texture->root().gpuTexture(h.runtime().renderer()), nullptr);
        }
    }
}
