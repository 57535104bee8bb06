#pragma once

#include <cstdint>

namespace qm {

// The window requests the game makes of the program that hosts it. Every
// request may be ignored; the game never waits on an answer.
class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    // The full overlay or the title bar alone, at a zoom in percent.
    virtual void setOverlaySize(bool expanded, std::int64_t scale) = 0;
    virtual void setAlwaysOnTop(bool onTop) = 0;
    virtual void startDrag() = 0;
    virtual void quit() = 0;
    // Takes the window off the screen at once (the boss key); the game goes on.
    virtual void hide() = 0;
    // Brings the window back on the screen and in front.
    virtual void show() = 0;
};

// The terminal edition has no window to move or resize.
class NullDesktopShell final : public DesktopShell {
public:
    void setOverlaySize(bool, std::int64_t) override {}
    void setAlwaysOnTop(bool) override {}
    void startDrag() override {}
    void quit() override {}
    void hide() override {}
    void show() override {}
};

} // namespace qm
