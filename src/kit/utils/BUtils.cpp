/*
 * Turns numbers and times into text, wires clips as buttons, takes display objects out of their
 * containers and passes links on. formatInt and formatNumber split off the sign, let group cut the
 * whole part by the rules from currentFormat, and join the pieces again. addMouseEvents stores the
 * callbacks on the clip and subscribes route, which looks the callback up when an event arrives;
 * unwire ends those subscriptions by their ids. The number format and the link opener are shared
 * by all callers, and setLinkOpener has to come before openLink.
 */
#include "kit/utils/BUtils.hpp"

#include "platform/services/LinkOpener.hpp"
#include "platform/vector/MouseEvent.hpp"
#include "platform/vector/Sprite.hpp"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <langinfo.h>
#include <locale.h>

namespace kit {

namespace {

// The parts of a locale's number format that the helpers use.
struct NumberFormat {
    std::string decimalPoint = ".";
    std::string thousandsSeparator;
    // As the C library gives it: one size per byte from the right; the last repeats; CHAR_MAX
    // ends grouping.
    std::string grouping;
};

// Joins the three variables into one text that currentFormat compares to notice a change. The line
// break after each part keeps a value tied to its variable: "x" in LC_ALL alone gives a different
// key from "x" in LANG alone. Unset and empty give the same key.
std::string environmentLocale()
{
    std::string key;
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(name);
        key += value != nullptr ? value : "";
        key += '\n';
    }
    return key;
}

NumberFormat readLocale()
{
    // newlocale reads LC_ALL, LC_NUMERIC and LANG itself, in that order.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    // The environment may name a locale that is not installed. The default format has no
    // separator, so group then returns the digits as they came.
    if (locale == static_cast<locale_t>(nullptr)) {
        return NumberFormat{};
    }
    NumberFormat format;
    const std::string decimalPoint = nl_langinfo_l(RADIXCHAR, locale);
    if (!decimalPoint.empty()) {
        format.decimalPoint = decimalPoint;
    }
    format.thousandsSeparator = nl_langinfo_l(THOUSEP, locale);
    format.grouping = nl_langinfo_l(GROUPING, locale);
    // Only now may the locale go: nl_langinfo_l returns pointers into its data, and the three
    // texts have been copied by this point.
    freelocale(locale);
    return format;
}

// The formatter, made on first use and again whenever the locale variables change.
std::optional<NumberFormat> numberFormat;
std::string numberFormatMadeFor;

// The reference leads to the shared format, whose contents a later call replaces when the
// environment has changed.
const NumberFormat& currentFormat()
{
    const std::string environment = environmentLocale();
    if (!numberFormat || environment != numberFormatMadeFor) {
        numberFormat = readLocale();
        numberFormatMadeFor = environment;
    }
    return *numberFormat;
}

// Cuts groups from the right, then joins them in reverse. With sizes 3 then 2 and a comma,
// "12345678" yields 678, 45, 23 and 1, so "1,23,45,678": the 2 repeats because size keeps its
// value once index has passed the last entry. digits must hold no sign or decimal point, as each
// character counts as a digit.
std::string group(std::string_view digits, const NumberFormat& format)
{
    if (format.thousandsSeparator.empty() || format.grouping.empty()) {
        return std::string(digits);
    }
    std::vector<std::string_view> groups;
    std::size_t end = digits.size();
    std::size_t index = 0;
    int size = 0;
    while (end > 0) {
        if (index < format.grouping.size()) {
            const int next = static_cast<unsigned char>(format.grouping[index]);
            if (next == CHAR_MAX) {
                // Size 0 makes the check below take all remaining digits as one last group.
                size = 0;
            } else if (next > 0) {
                size = next;
                ++index;
            }
        }
        // Equality belongs here too: "123" with size 3 is one whole group, and no empty group may
        // follow that would put a separator in front.
        if (size <= 0 || static_cast<std::size_t>(size) >= end) {
            groups.push_back(digits.substr(0, end));
            break;
        }
        groups.push_back(digits.substr(end - static_cast<std::size_t>(size), static_cast<std::size_t>(size)));
        end -= static_cast<std::size_t>(size);
    }
    std::string text;
    for (auto part = groups.rbegin(); part != groups.rend(); ++part) {
        if (!text.empty()) {
            text += format.thousandsSeparator;
        }
        text += *part;
    }
    return text;
}

std::string plainText(double x)
{
    // The shortest text of a double takes at most 24 characters, so the conversion cannot run out
    // of room and its error code needs no check.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, written.ptr);
}

std::shared_ptr<platform::LinkOpener> linkOpener;

// The routing handler of one of the five events: it calls the callback that the clip it is
// attached to keeps for that event, if any.
template <BUtils::MouseCallback platform::vector::Sprite::*Callback>
void route(platform::vector::MouseEvent& event)
{
    auto* clip = dynamic_cast<platform::vector::Sprite*>(event.currentObject());
    if (clip == nullptr || !(clip->*Callback)) {
        return;
    }
    // A copy: the callback may rewire the clip while it runs.
    const BUtils::MouseCallback callback = clip->*Callback;
    callback(event);
}

void unwire(platform::vector::Sprite& clip)
{
    // The ids come from addMouseEvents. Clearing them makes a second call harmless, while the
    // callbacks stay on the clip.
    for (const platform::ListenerId id : clip.buttonListeners) {
        clip.removeEventListener(id);
    }
    clip.buttonListeners.clear();
}

// Pads but never shortens: 5 gives "05" and 125 stays "125". Callers pass sizes without a sign.
std::string twoDigits(long long value)
{
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

} // namespace

void BUtils::addMouseEvents(const std::shared_ptr<platform::vector::DisplayObject>& object,
                            MouseCallback onOver, MouseCallback onOut, MouseCallback onClick, bool handCursor,
                            MouseCallback onDown, MouseCallback onUp)
{
    using platform::vector::MouseEvent;
    using platform::vector::Sprite;
    auto* clip = dynamic_cast<Sprite*>(object.get());
    if (clip == nullptr) {
        return;
    }
    // Old subscriptions must go first. Otherwise the old and the new route would both find the new
    // callback, and one click would call it twice.
    unwire(*clip);
    clip->setMouseEnabled(true);
    clip->onOver = std::move(onOver);
    clip->onOut = std::move(onOut);
    clip->onClick = std::move(onClick);
    clip->onDown = std::move(onDown);
    clip->onUp = std::move(onUp);
    clip->buttonListeners = {
        clip->addEventListener<MouseEvent>(MouseEvent::MOUSE_OVER, route<&Sprite::onOver>),
        clip->addEventListener<MouseEvent>(MouseEvent::MOUSE_OUT, route<&Sprite::onOut>),
        clip->addEventListener<MouseEvent>(MouseEvent::CLICK, route<&Sprite::onClick>),
        clip->addEventListener<MouseEvent>(MouseEvent::MOUSE_DOWN, route<&Sprite::onDown>),
        clip->addEventListener<MouseEvent>(MouseEvent::MOUSE_UP, route<&Sprite::onUp>),
    };
    clip->setButtonMode(handCursor);
}

void BUtils::removeMouseEvents(const std::shared_ptr<platform::vector::DisplayObject>& object,
                               const MouseCallback&, const MouseCallback&, const MouseCallback&, bool disable,
                               bool dropHandCursor)
{
    if (!object) {
        return;
    }
    if (auto* clip = dynamic_cast<platform::vector::Sprite*>(object.get())) {
        unwire(*clip);
        clip->setButtonMode(!dropHandCursor);
    }
    // Reached for objects that are not clips as well, so their pointer events are switched too.
    object->setMouseEnabled(!disable);
}

void BUtils::dispose(const std::shared_ptr<platform::vector::DisplayObject>& object, bool recursive)
{
    if (!object) {
        return;
    }
    if (recursive) {
        if (auto* clip = dynamic_cast<platform::vector::Sprite*>(object.get())) {
            // The loop ends because each nested dispose takes the last child out of the clip,
            // which lowers numChildren. The local pointer keeps the child alive during its own
            // removal.
            while (clip->numChildren() > 0) {
                const auto child = clip->getChildAt(clip->numChildren() - 1);
                dispose(child, dynamic_cast<platform::vector::Sprite*>(child.get()) != nullptr);
            }
        }
    }
    object->removeFromParent();
}

void BUtils::setLinkOpener(std::shared_ptr<platform::LinkOpener> opener)
{
    linkOpener = std::move(opener);
}

bool BUtils::openLink(const std::string& address, const std::string&)
{
    if (!linkOpener) {
        throw std::logic_error("BUtils::openLink(\"" + address + "\"): no link opener was given at start-up");
    }
    return linkOpener->openLink(address);
}

PropertyRecord BUtils::cloneObject(const PropertyRecord& record)
{
    return record;
}

std::string BUtils::formatInt(std::int32_t n)
{
    // Widened before the sign is turned, since the size of -2147483648 does not fit into 32 bits.
    const long long value = n;
    const std::string digits = std::to_string(value < 0 ? -value : value);
    return (value < 0 ? "-" : "") + group(digits, currentFormat());
}

std::string BUtils::formatNumber(double x, int fractionDigits)
{
    constexpr int maxFractionDigits = 20;
    if (!std::isfinite(x) || fractionDigits < 0 || fractionDigits > maxFractionDigits) {
        return plainText(x);
    }
    // Large enough for the longest case: 309 whole digits, a sign, a point and 20 fraction digits
    // make 331 characters.
    char buffer[400];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, fractionDigits);
    if (written.ec != std::errc()) {
        return plainText(x);
    }
    std::string_view fixed(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const bool negative = !fixed.empty() && fixed.front() == '-';
    if (negative) {
        fixed.remove_prefix(1);
    }
    // With no fraction digits there is no point, and the whole text goes to group. For 1234.5 with
    // two digits the text is "1234.50": "1234" is grouped, and "50" follows the locale's own
    // decimal point.
    const std::size_t point = fixed.find('.');
    const NumberFormat& format = currentFormat();
    std::string text = (negative ? "-" : "") + group(fixed.substr(0, point), format);
    if (point != std::string_view::npos) {
        text += format.decimalPoint;
        text += fixed.substr(point + 1);
    }
    return text;
}

// For 3725 seconds h is 1, m is 62, mm is 2 and ss is 5. The formats, in the order of their
// constants, give "01:02:05", "62:05", "1:02:05", "1:2:05", "62:05" and "62:5".
std::string BUtils::secondsToString(int seconds, int format)
{
    if (format < FORMAT_HH_MM_SS || format > FORMAT_M_S) {
        return "ERROR";
    }
    const long long wide = seconds;
    const long long size = wide < 0 ? -wide : wide;
    const long long h = size / 3600;
    const long long m = size / 60;
    const long long mm = m - 60 * h;
    const long long ss = size % 60;
    const std::string sign = wide < 0 ? "-" : "";
    switch (format) {
    case FORMAT_HH_MM_SS:
        return sign + twoDigits(h) + ":" + twoDigits(mm) + ":" + twoDigits(ss);
    case FORMAT_MM_SS:
        return sign + twoDigits(m) + ":" + twoDigits(ss);
    case FORMAT_H_MM_SS:
        return sign + std::to_string(h) + ":" + twoDigits(mm) + ":" + twoDigits(ss);
    case FORMAT_H_M_SS:
        return sign + std::to_string(h) + ":" + std::to_string(mm) + ":" + twoDigits(ss);
    case FORMAT_M_SS:
        return sign + std::to_string(m) + ":" + twoDigits(ss);
    // Stands for FORMAT_M_S alone, as the range check above has turned every other value away.
    default:
        return sign + std::to_string(m) + ":" + std::to_string(ss);
    }
}

void BUtils::killAllTweens(const std::any&)
{
}

} // namespace kit
