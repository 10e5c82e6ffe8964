#pragma once

#include "kit/utils/PropertyRecord.hpp"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class LinkOpener;
}

namespace platform::vector {
class DisplayObject;
class MouseEvent;
} // namespace platform::vector

namespace kit {

// General helpers: buttons of the vector layer, record copies, numbers and times as text, links,
// taking display objects out of their containers.
//
// Numbers follow the user's locale as the environment gives it (LC_ALL, then LC_NUMERIC, then
// LANG): its decimal point, thousands separator and grouping. The formatter is made on first use
// and made again only when those variables change. When the locale cannot be made the plain
// digits are written.
class BUtils final {
public:
    // Formats of secondsToString.
    static constexpr int FORMAT_HH_MM_SS = 0;
    static constexpr int FORMAT_MM_SS = 1;
    static constexpr int FORMAT_H_MM_SS = 2;
    static constexpr int FORMAT_H_M_SS = 3;
    static constexpr int FORMAT_M_SS = 4;
    static constexpr int FORMAT_M_S = 5;

    // A button callback: it receives the pointer event; empty: none.
    using MouseCallback = std::function<void(platform::vector::MouseEvent&)>;

    BUtils() = delete;

    // Makes a clip of the vector layer a button: it receives pointer events, keeps the five
    // callbacks as its own (Sprite::onOver and the others), and its pointer-over, pointer-out,
    // click, pointer-down and pointer-up events call them; over it the pointer shows the hand when
    // handCursor is set. Note that handCursor is the fifth argument. Wiring a clip again replaces
    // its callbacks. Does nothing for null or for an object that is not a clip.
    static void addMouseEvents(const std::shared_ptr<platform::vector::DisplayObject>& clip,
                               MouseCallback onOver = {}, MouseCallback onOut = {},
                               MouseCallback onClick = {}, bool handCursor = true, MouseCallback onDown = {},
                               MouseCallback onUp = {});

    // Unwires a clip wired by addMouseEvents (the three callbacks are not used; the clip keeps the
    // ones it has). Afterwards it receives pointer events only when disable is false, and shows the
    // hand only when dropHandCursor is false. Does nothing for null.
    static void removeMouseEvents(const std::shared_ptr<platform::vector::DisplayObject>& clip,
                                  const MouseCallback& onOver = {}, const MouseCallback& onOut = {},
                                  const MouseCallback& onClick = {}, bool disable = true,
                                  bool dropHandCursor = true);

    // Takes the object out of its container, if it has one. With recursive and a clip, first does
    // the same, depth first, with every child until the clip has none left (children that are not
    // clips are only taken out). Does nothing for null.
    static void dispose(const std::shared_ptr<platform::vector::DisplayObject>& object,
                        bool recursive = false);

    // The platform's link opener, given once at start-up before any openLink.
    static void setLinkOpener(std::shared_ptr<platform::LinkOpener> opener);
    // Has the system's browser open the address (the desktop has no named windows: windowName is
    // not used). Returns whether the opener took it. Throws std::logic_error when no opener was
    // given at start-up.
    static bool openLink(const std::string& address, const std::string& windowName = "");

    // A new record with every field of the given one.
    static PropertyRecord cloneObject(const PropertyRecord& record);

    // n in the locale's format without fraction digits, grouped as the locale groups.
    static std::string formatInt(std::int32_t n);

    // x in the locale's format with that many fraction digits (0 to 20); otherwise, or for a
    // value that is not finite, x's plain shortest text.
    static std::string formatNumber(double x, int fractionDigits = 0);

    // Seconds as text by one of the FORMAT_ constants; "ERROR" for any other format. Hours
    // h = seconds / 3600, total minutes m = seconds / 60, mm = m - 60 h, ss = seconds mod 60.
    // A negative time is written as its size with "-" before it.
    static std::string secondsToString(int seconds, int format);

    // Does nothing.
    static void killAllTweens(const std::any& table = {});
};

} // namespace kit
