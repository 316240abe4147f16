#pragma once

#include <QImage>
#include <QMenu>
#include <QPoint>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "skin/image.h"
#include "skin/loaded_skin.h"
#include "skin/skin_buttons.h"
#include "ui/context_menu.h"
#include "ui/main_window_composer.h"
#include "ui/main_window_placement.h"
#include "ui/qt/outline_window.h"
#include "ui/qt/tooltip_window.h"
#include "ui/qt/translated_text.h"
#include "ui/qt/window_cover.h"
#include "ui/window_wakeups.h"

class QPainter;

namespace tessarine::ui {

// The skin made visible: a frameless window cut to the skin's shape, showing its main picture
// with the clocks, the messages and the buttons the core composes, dragged by the skin's drag
// handle. Its buttons issue command numbers; it decides nothing about the game.
//
// The window keeps the picture it composed. A change composes again and repaints only the
// rectangles it touches (a message's frame, a button, the clocks); only a new skin composes the
// whole picture, so a game that waits for the player costs next to nothing.
class MainWindow : public QWidget {
public:
    explicit MainWindow(skin::LoadedSkin& skin);

    // Takes the size, shape, pointer and animation period of the skin as it is now loaded, and
    // composes the whole picture at the next paint.
    void applySkin();

    // Puts the window on the screen's work area: in the middle with the mini map in its
    // docked place where they fit, else whole or with its handle and controls on it
    // (placeMainWindow). Says where the mini map goes.
    MainWindowPlacement centreOnWorkArea();

    TooltipWindow& tooltip() { return m_tooltip; }

    // The text of the system menu's Internet-play item, which changes while a network game runs.
    void setInternetPlayText(const QString& text) { m_internetPlayText = text; }

    // Lights or clears a skin message and repaints.
    void showMessage(skin::SkinMessage message, bool shown);
    // Shows what a change of the buttons' states asks for.
    void applyButtons(const skin::ButtonReaction& reaction);
    // The clocks' readings changed: repaints a clock whose reading shows differently.
    void clocksChanged();

    // Whether the player can see the window now: shown, not minimised, not wholly covered.
    WindowSight sight() const;
    // Whether the skin's TickTime timer runs: only while a shown message animates and the window
    // is seen, so a window where nothing moves never wakes.
    bool animating() const { return m_animation.isActive(); }

    // What to draw besides the skin's pictures: the clocks' readings and the field's place. It
    // is read at each paint; a part of the scene that differs from the one last drawn is drawn
    // again even without being announced.
    std::function<MainWindowScene()> sceneProvider;
    // A skin button was clicked.
    std::function<void(std::uint16_t command)> onCommand;
    // Once for each command a skin button gave (its sound).
    std::function<void()> onButtonPressed;
    // The outline of the docked mini map joins the main window's while it is dragged; it gives
    // the outline region and the mini map's place on the screen, or nothing when the mini map
    // is not docked and visible.
    std::function<std::optional<std::pair<QRegion, QPoint>>()> dockedMiniMapOutline;
    // The window moved on the screen by a distance (a docked mini map follows).
    std::function<void(QPoint distance)> onMoved;
    // The window was minimised, or brought back from being minimised.
    std::function<void(bool minimised)> onMinimised;
    // Whether the player can see the window may have changed (see sight()).
    std::function<void()> onSightChanged;
    // Called once, from the event loop, after the window's first paint (or once it is shown
    // minimised or covered, where no paint comes): what the first sight of the game does not
    // need waits for it.
    std::function<void()> afterFirstPaint;
    // For tests: the window sent a region to the screen without a paint event (a clock's tick).
    std::function<void(const QRegion& region)> onDrawnAtOnce;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Starts the animation timer when something seen animates, stops it when nothing does.
    void updateAnimationTimer();
    void sightMayHaveChanged();
    // Runs afterFirstPaint from the event loop, unless it ran already.
    void runAfterFirstPaint();
    // Marks a rectangle of the window to compose again and repaint.
    void recompose(const skin::Rect& area);
    // Draws the areas of a changed scene straight into the backing store and sends them to the
    // screen, without a paint event; false where only a paint event may draw them.
    bool drawAtOnce(const MainWindowScene& scene, const std::vector<skin::Rect>& areas);
    // Brings the kept picture in line with the skin's state and the scene.
    void composeStale(const MainWindowScene& scene, const QRegion& painted);
    // Whether the kept picture has the skin's size; a new skin's does not until composed.
    bool pictureFitsSkin() const;
    // Copies the region of the kept picture onto the painter's device.
    void copyShown(QPainter& painter, const QRegion& region) const;
    void beginOutline();
    // The window has no title bar; this small menu stands in for its system menu. It pops up
    // and answers through its actions, so the window thread never waits inside it.
    void buildSystemMenu();
    void showSystemMenu(QPoint at);

    skin::LoadedSkin& m_skin;
    skin::Image m_picture;     // the window as last composed
    QImage m_shown;            // m_picture's pixels, seen by Qt without a copy
    bool m_composeAll = true;  // a new skin: compose the whole picture at the next paint
    QRegion m_stale;           // the parts of m_picture to compose again before painting
    MainWindowScene m_drawnScene;
    const uchar* m_storeBits = nullptr;  // the backing store's picture when last looked at
    bool m_storeShared = false;          // ... and whether the window system reads it in place
    QTimer m_animation;
    bool m_watchingExposure = false;  // the native window's exposure is followed
    WindowCover m_cover;
    bool m_dragging = false;
    QPoint m_dragStart;      // screen point where the drag began
    QPoint m_windowAtStart;  // the window's place then
    OutlineWindow m_outline;
    TooltipWindow m_tooltip;
    QPoint m_outlineOffset;  // the outline window's corner relative to the main window's
    QString m_internetPlayText = translated(internetPlayItemText(false));
    QMenu m_systemMenu;
    QAction* m_restore = nullptr;
    QAction* m_internet = nullptr;
};

}  // namespace tessarine::ui
