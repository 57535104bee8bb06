#pragma once

#include "platform/canvas.h"

#include <cstdint>
#include <optional>

namespace qm {

// Sizes in logical pixels of the screen; y grows downwards. A fresh window
// is the whole canvas at zoom 100.
inline constexpr std::int64_t kOverlayWidth = kCanvasWidth;
inline constexpr std::int64_t kOverlayHeight = kCanvasHeight;
// Gap to the right and top edges of the screen's free area.
inline constexpr std::int64_t kOverlayMargin = 20;

struct WindowFrame {
    std::int64_t x{0};
    std::int64_t y{0};
    std::int64_t width{0};
    std::int64_t height{0};

    bool operator==(const WindowFrame&) const = default;
};

// The overlay window as the window channel drives it. The real one is a Qt
// window; tests drive a recording double.
class OverlayWindow {
public:
    virtual ~OverlayWindow() = default;

    [[nodiscard]] virtual WindowFrame frame() const = 0;
    // The primary screen without its panels and docks; nothing without a screen.
    [[nodiscard]] virtual std::optional<WindowFrame> availableArea() const = 0;
    // Moves and resizes at once, redrawn without animation.
    virtual void setFrame(WindowFrame frame) = 0;
    // Resizes where it stands.
    virtual void resizeTo(std::int64_t width, std::int64_t height) = 0;
    // Shows the window in front and asks for the keyboard focus.
    virtual void bringToFront() = 0;
    // Off the screen; the application goes on.
    virtual void takeOffScreen() = 0;
    // Above ordinary windows, or at the ordinary level.
    virtual void setFloating(bool floating) = 0;
    // A mouse button is down (the press that began a drag on the title bar).
    [[nodiscard]] virtual bool mouseButtonHeld() const = 0;
    // Lets the window system move the window with the pointer until release.
    virtual void beginSystemMove() = 0;
    // Ends the application once the event loop is free.
    virtual void quitApplication() = 0;

    // Set by the first size request: later ones keep the top-right corner.
    [[nodiscard]] bool placedInitialOverlay() const { return m_placedInitialOverlay; }
    void markInitialOverlayPlaced() { m_placedInitialOverlay = true; }

private:
    bool m_placedInitialOverlay{false};
};

} // namespace qm
