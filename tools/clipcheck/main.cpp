// tovi-clipcheck check <clip.svg> <out.svg>...       checks a clip and copies it
// tovi-clipcheck render <clip.svg> <out.png> [frame]  draws one frame on an 800 x 600 page
#include "platform/app/Backend.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/vector/ClipParser.hpp"
#include "platform/vector/ClipSymbol.hpp"
#include "platform/vector/MovieClip.hpp"
#include "platform/vector/Stage.hpp"
#include "platform/vector/VectorLayer.hpp"

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

namespace {

using platform::vector::MovieClip;

// Shows every frame of the clip and of each child, so that every piece and text is made once.
void visit(MovieClip& clip)
{
    // Frames count from 1. A child's frames are gone through again on each parent frame that shows
    // it: 10 parent frames with one 5-frame child make 50 visits, so deep nesting multiplies the
    // work.
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        for (const auto& child : clip.children()) {
            // Children that are not movie clips have no frames to step through and are passed
            // over.
            if (auto* inner = dynamic_cast<MovieClip*>(child.get())) {
                visit(*inner);
            }
        }
    }
    // Rewinds, so that a child shown on several parent frames is back on frame 1 between visits.
    clip.gotoAndStop(1);
}

// Parsing and visiting come first, so an exception from either leaves the outputs untouched. The
// symbol takes the file's stem as its name: "door.svg" gives "door".
void check(const std::filesystem::path& source, const std::vector<std::string>& outputs)
{
    auto symbol = platform::vector::ClipParser::parseFile(source, source.stem().string());
    auto clip = std::make_shared<MovieClip>(symbol);
    visit(*clip);
    for (const std::string& output : outputs) {
        std::filesystem::create_directories(std::filesystem::path(output).parent_path());
        std::filesystem::copy_file(source, output, std::filesystem::copy_options::overwrite_existing);
    }
}

// The page's top-left corner in user units (the viewBox's origin), so that the clip shows framed
// as in the editor.
std::pair<double, double> pageOrigin(const std::filesystem::path& source)
{
    std::ifstream in(source);
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    const std::size_t at = svg.find("viewBox=\"");
    // Without a viewBox the user units start at the page corner, so the origin is 0,0.
    if (at == std::string::npos) {
        return {0.0, 0.0};
    }
    double x = 0.0;
    double y = 0.0;
    // Nine is the length of viewBox=" with its quote, so p stands on the first number. For "-400
    // -300 800 600" the result is (-400, -300); the size is not read.
    const char* p = svg.data() + at + 9;
    const char* end = svg.data() + svg.size();
    auto r = std::from_chars(p, end, x);
    p = r.ptr;
    // from_chars does not skip leading spaces, so the separators, blanks or commas, must be
    // stepped over before y is read.
    while (p < end && (*p == ' ' || *p == ',')) {
        ++p;
    }
    std::from_chars(p, end, y);
    return {x, y};
}

// A cross and a ring centred on 0,0, so the mark shows where the clip's own origin lies on the
// page.
constexpr const char* MARK = R"(<svg xmlns="http://www.w3.org/2000/svg">
  <path d="M -12,0 H 12 M 0,-12 V 12" stroke="#ff00ff" stroke-width="2"/>
  <circle r="4" fill="none" stroke="#ff00ff" stroke-width="2"/></svg>)";

// Draws one step of a headless runtime and saves its pixels. The 800 x 600 size is repeated in the
// surface call and must stay equal to the window's.
void render(const std::filesystem::path& source, const std::string& output, const std::string& frame)
{
    platform::RuntimeOptions options;
    options.headless = true;
    options.window.width = 800;
    options.window.height = 600;
    platform::Runtime runtime(std::move(options));
    auto layer = platform::vector::VectorLayer::install(runtime, source.parent_path());
    auto clip =
        std::make_shared<MovieClip>(platform::vector::ClipParser::parseFile(source, source.stem().string()));
    if (!frame.empty()) {
        int number = 0;
        const auto parsed = std::from_chars(frame.data(), frame.data() + frame.size(), number);
        // Only text that is a number to its last character counts as a frame number: "12" goes to
        // frame 12, while "12b" is taken as a label.
        if (parsed.ec == std::errc() && parsed.ptr == frame.data() + frame.size()) {
            clip->gotoAndStop(number);
        } else {
            clip->gotoAndStop(frame);
        }
    }
    const auto [x, y] = pageOrigin(source);
    // Moving by the negated origin brings the viewBox corner to the page corner: an origin of
    // -400,-300 puts the clip at 400,300. The mark gets the same shift so that both stay aligned.
    clip->setX(-x);
    clip->setY(-y);
    layer->library().add("registration-mark", MARK);
    auto mark = layer->library().create("registration-mark");
    mark->setX(-x);
    mark->setY(-y);
    layer->stage().addChild(clip);
    layer->stage().addChild(mark);
    // The step has to come before readPixels, since it runs the frame that holds the clip.
    runtime.step();
    auto pixels = runtime.backend().readPixels();
    // The surface borrows the pixel memory instead of copying it, so pixels must outlive it. A row
    // is 800 * 4 = 3200 bytes.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 800, 600, 32, 800 * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr || IMG_SavePNG(surface, output.c_str()) != 0) {
        throw std::runtime_error(output + ": cannot be written: " + SDL_GetError());
    }
    SDL_FreeSurface(surface);
}

} // namespace

// Exit code 0 means done, 1 an exception reported on stderr, and 2 a wrong command line.
int main(int argc, char** argv)
{
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (args.size() >= 3 && args[0] == "check") {
            check(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
        } else if ((args.size() == 3 || args.size() == 4) && args[0] == "render") {
            // An empty frame argument makes render leave the clip on the frame it starts with.
            render(args[1], args[2], args.size() == 4 ? args[3] : std::string());
        } else {
            std::fprintf(stderr,
                         "usage: tovi-clipcheck check <clip.svg> <out.svg>...\n"
                         "       tovi-clipcheck render <clip.svg> <out.png> [frame number or label]\n");
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tovi-clipcheck: %s\n", e.what());
        return 1;
    }
    return 0;
}
