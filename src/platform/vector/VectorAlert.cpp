/*
 * Queues alert requests and shows the front one as an SVG dialog over a dimmed screen. Input leads
 * to close(), which takes the front request off the queue and parks its handler until deliver()
 * runs it. draw() lays the dialog out when it is stale or the screen has changed, and pointer hits
 * are tested against the button rectangles this leaves, so a dialog has no buttons to press until
 * it has been drawn.
 */
#include "platform/vector/VectorAlert.hpp"

#include "platform/display/Renderer.hpp"
#include "platform/vector/DisplayObject.hpp"
#include "platform/vector/SvgPiece.hpp"
#include "platform/vector/XmlText.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <SDL.h>

namespace platform::vector {

namespace {

// Window pixels of the dialog's parts.
constexpr double MAX_WIDTH = 520.0;
constexpr double MARGIN = 20.0;
constexpr double PADDING = 24.0;
constexpr double TITLE_SIZE = 22.0;
constexpr double MESSAGE_SIZE = 18.0;
constexpr double LINE_HEIGHT = 24.0;
constexpr double BUTTON_HEIGHT = 40.0;
constexpr double BUTTON_GAP = 12.0;
constexpr double MIN_BUTTON_WIDTH = 96.0;
// A rough width of an average sans glyph, in font sizes: enough to wrap and size buttons.
constexpr double GLYPH_WIDTH = 0.56;
constexpr double SCREEN_DIM = 0.45;

// Counts the bytes that are not UTF-8 continuation bytes, so "é", two bytes long, counts as one.
std::size_t glyphs(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

// Breaks between words only: with perLine 10, "one two three" becomes "one two" and "three", as 7
// + 1 + 5 exceeds 10. A longer word stays whole on its own line. Runs of spaces shrink to one, an
// empty paragraph keeps an empty line, and empty text gives no lines.
std::vector<std::string> wrap(const std::string& text, std::size_t perLine)
{
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph)) {
        std::istringstream words(paragraph);
        std::string word;
        std::string line;
        while (words >> word) {
            if (!line.empty() && glyphs(line) + 1 + glyphs(word) > perLine) {
                lines.push_back(line);
                line.clear();
            }
            line += line.empty() ? word : " " + word;
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace

VectorAlert::VectorAlert() = default;
VectorAlert::~VectorAlert() = default;

void VectorAlert::show(AlertRequest request, CloseHandler onClose)
{
    _queue.emplace_back(std::move(request), std::move(onClose));
    // Only a request that lands at the front needs a layout now; one queued behind it gets its own
    // when close() brings it up.
    if (_queue.size() == 1) {
        _stale = true;
    }
}

void VectorAlert::dispose()
{
    // Requests still queued and closes not yet delivered are dropped without their handlers being
    // called.
    _queue.clear();
    _pending.clear();
    _piece.reset();
    _raster.reset();
    _buttons.clear();
    _stale = true;
}

Rectangle VectorAlert::buttonArea(std::size_t index) const
{
    return index < _buttons.size() ? _buttons[index] : Rectangle{};
}

void VectorAlert::close(int buttonIndex)
{
    // Needs an open dialog. The pair is moved out before the pop destroys its place in the queue.
    // Index 0 is the close button and index i is otherLabels[i - 1]; a negative index leaves the
    // label empty.
    auto [request, handler] = std::move(_queue.front());
    _queue.pop_front();
    std::string label;
    if (buttonIndex == 0) {
        label = request.closeLabel;
    } else if (buttonIndex > 0) {
        label = request.otherLabels.at(static_cast<std::size_t>(buttonIndex) - 1);
    }
    _pending.emplace_back(std::move(handler), AlertEvent(buttonIndex, label));
    _pressed = -1;
    // The next request may already be at the front, so the old rectangles must go: a click before
    // the next draw would otherwise hit buttons of the dialog just closed.
    _buttons.clear();
    _stale = true;
}

void VectorAlert::deliver()
{
    // The list is moved to a local first, so a handler may open another alert or call dispose()
    // without disturbing this loop. A close added meanwhile waits for the next call.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& [handler, event] : pending) {
        if (handler) {
            handler(event);
        }
    }
}

int VectorAlert::buttonAt(Point p) const
{
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (_buttons[i].contains(p.x, p.y)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool VectorAlert::handleEvent(const SDL_Event& event, std::optional<Point> pointer)
{
    if (!isOpen()) {
        return false;
    }
    switch (event.type) {
    case SDL_KEYDOWN:
        // Key repeats are swallowed without effect, so holding Enter closes one dialog and not the
        // whole queue.
        if (event.key.repeat == 0) {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
                close(0);
            } else if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && _queue.front().first.cancelable) {
                close(AlertEvent::DISMISSED);
            }
        }
        return true;
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERMOTION:
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
        _pressed = pointer ? buttonAt(*pointer) : -1;
        return true;
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERUP:
        // The release must fall on the button that was pressed; sliding off it before letting go
        // cancels the press.
        if (pointer && _pressed >= 0 && buttonAt(*pointer) == _pressed) {
            close(_pressed);
        }
        _pressed = -1;
        return true;
    default:
        return false;
    }
}

void VectorAlert::layout(const Rectangle& screen)
{
    const AlertRequest& request = _queue.front().first;
    // A screen 800 wide gives 520, one 300 wide gives 260. The floor of 160 holds even where the
    // screen is narrower.
    const double width = std::max(160.0, std::min(MAX_WIDTH, screen.width - 2 * MARGIN));
    // At width 520 this is 472 / 10.08, so 46 glyphs to a line.
    const auto perLine =
        static_cast<std::size_t>(std::max(8.0, (width - 2 * PADDING) / (GLYPH_WIDTH * MESSAGE_SIZE)));
    const std::vector<std::string> lines = wrap(request.message, perLine);
    std::vector<std::string> labels{request.closeLabel};
    labels.insert(labels.end(), request.otherLabels.begin(), request.otherLabels.end());

    const double titleHeight = request.title.empty() ? 0.0 : TITLE_SIZE + 14.0;
    // A title and two lines of message make 24 + 36 + 48 + 20 + 40 + 24 = 192 pixels.
    const double height = PADDING + titleHeight + static_cast<double>(lines.size()) * LINE_HEIGHT + 20.0 +
                          BUTTON_HEIGHT + PADDING;
    _box = {std::round(screen.x + (screen.width - width) / 2),
            std::round(screen.y + (screen.height - height) / 2), width, height};
    _screen = screen;

    // Buttons from the right: the close button rightmost, the others to its left in their order.
    _buttons.assign(labels.size(), Rectangle{});
    // A rectangle's place in _buttons is the index that handleEvent() passes to close(), so labels
    // must keep the close label first. "OK" needs 2 * 11 + 32 = 54 pixels and gets the minimum of
    // 96; ten glyphs get 142.
    double right = _box.right() - PADDING;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const double w = std::max(MIN_BUTTON_WIDTH, static_cast<double>(glyphs(labels[i])) * 11.0 + 32.0);
        _buttons[i] = {right - w, _box.bottom() - PADDING - BUTTON_HEIGHT, w, BUTTON_HEIGHT};
        right -= w + BUTTON_GAP;
    }

    // Coordinates are window pixels, the same as in _buttons, so draw() uses an identity matrix
    // and the picture matches the hit areas.
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1\" height=\"1\" overflow=\"visible\">";
    svg << "<rect x=\"" << _box.x << "\" y=\"" << _box.y << "\" width=\"" << _box.width << "\" height=\""
        << _box.height << "\" rx=\"10\" fill=\"#fbf7ef\" stroke=\"#1d1526\" stroke-width=\"2\"/>";
    double y = _box.y + PADDING;
    const std::string font = "font-family=\"sans-serif\"";
    if (!request.title.empty()) {
        svg << "<text xml:space=\"preserve\" " << font << " font-weight=\"bold\" font-size=\"" << TITLE_SIZE
            << "\" fill=\"#1d1526\" x=\"" << _box.x + PADDING << "\" y=\"" << y + TITLE_SIZE << "\">"
            << XmlText::escaped(request.title) << "</text>";
        y += titleHeight;
    }
    for (const std::string& line : lines) {
        svg << "<text xml:space=\"preserve\" " << font << " font-size=\"" << MESSAGE_SIZE
            << "\" fill=\"#1d1526\" x=\"" << _box.x + PADDING << "\" y=\"" << y + MESSAGE_SIZE << "\">"
            << XmlText::escaped(line) << "</text>";
        y += LINE_HEIGHT;
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Rectangle& b = _buttons[i];
        svg << "<rect x=\"" << b.x << "\" y=\"" << b.y << "\" width=\"" << b.width << "\" height=\""
            << b.height << "\" rx=\"6\" fill=\"" << (i == 0 ? "#7a3cff" : "#e4dcef") << "\"/>";
        svg << "<text " << font << " font-weight=\"bold\" font-size=\"17\" text-anchor=\"middle\" fill=\""
            << (i == 0 ? "#ffffff" : "#1d1526") << "\" x=\"" << b.x + b.width / 2 << "\" y=\"" << b.y + 26
            << "\">" << XmlText::escaped(labels[i]) << "</text>";
    }
    svg << "</svg>";
    _piece = std::make_unique<SvgPiece>(svg.str(), "alert dialog", "\"" + request.title + "\"");
    // The raster is handed this number with the piece, so it has to change whenever the piece
    // does.
    ++_version;
    _stale = false;
}

void VectorAlert::draw(DrawContext& context)
{
    if (!isOpen()) {
        return;
    }
    // Must come before _piece is used below: the piece is null until the first layout and again
    // after dispose().
    if (_stale || !(_screen == context.screen)) {
        layout(context.screen);
    }
    context.renderer.drawQuad(Matrix{}, context.screen, nullptr, {}, 0x000000, SCREEN_DIM, BlendMode::NORMAL,
                              Smoothing::NONE);
    _raster.draw(context.renderer, *_piece, _version, Matrix{}, context.screen, 1.0);
}

} // namespace platform::vector
