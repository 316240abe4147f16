#include "ui/qt/main_window.h"

#include <QApplication>
#include <QBackingStore>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ui/main_window_placement.h"
#include "ui/message_animation.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/skin_cursors.h"
#include "ui/qt/translated_text.h"
#include "ui/skin_style_sheet.h"
#include "vocabulary/commands.h"

namespace tessarine::ui {

namespace {

QRect toQRect(const skin::Rect& r) {
    if (r.isEmpty()) {
        return {};
    }
    return {r.left, r.top, static_cast<int>(r.width()), static_cast<int>(r.height())};
}

// Whether the memory at `address` is mapped shared with another process: on X, whether Qt hands
// the backing store's frames to the server through shared memory, or instead uploads, at the
// start of each paint, what the paint marked.
bool inSharedMapping(const void* address) {
    std::ifstream maps("/proc/self/maps");
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::string line;
    while (std::getline(maps, line)) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char perms[5] = {};
        if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " %4s", &start, &end, perms) == 3 &&
            start <= at && at < end) {
            return perms[3] == 's';
        }
    }
    return false;
}

}  // namespace

MainWindow::MainWindow(skin::LoadedSkin& skin)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_skin(skin), m_tooltip(skin, this) {
    setObjectName(QStringLiteral("Tessarine"));
    setWindowTitle(QStringLiteral("Tessarine"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    connect(&m_animation, &QTimer::timeout, this, [this] {
        for (const skin::SkinMessage message : tickMessages(m_skin)) {
            recompose(messageArea(m_skin, message));
        }
    });
    // A child of the window, so that it wears the skin's style sheet.
    m_systemMenu.setParent(this, Qt::Popup);
    buildSystemMenu();
    applySkin();
    centreOnWorkArea();
    auto* systemMenu = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(systemMenu, &QShortcut::activated, this,
            [this] { showSystemMenu(mapToGlobal(QPoint(0, 0))); });
}

void MainWindow::applySkin() {
    setFixedSize(std::max(1, m_skin.main.width), std::max(1, m_skin.main.height));
    if (m_skin.mainShape) {
        setMask(toQRegion(*m_skin.mainShape));
    } else {
        clearMask();
    }
    setCursor(skinCursor(m_skin, skin::SkinCursor::MainNormal));
    // Menus and boxes opened over this window take the skin's colours and font.
    setStyleSheet(QString::fromStdString(ui::skinStyleSheet(m_skin.toolTip)));
    m_animation.stop();
    updateAnimationTimer();
    // The picture of the skin that went is composed anew at the next paint; it goes now.
    m_shown = QImage();
    m_picture = skin::Image();
    m_composeAll = true;
    m_stale = QRegion();
    update();
}

WindowSight MainWindow::sight() const {
    const QWindow* native = windowHandle();
    const bool seen = isVisible() && !isMinimized() && (native == nullptr || native->isExposed()) &&
                      !m_cover.covered();
    return seen ? WindowSight::Seen : WindowSight::Unseen;
}

void MainWindow::updateAnimationTimer() {
    if (!tickTimerRuns(m_skin, sight())) {
        m_animation.stop();
        return;
    }
    const int period = std::max(10, m_skin.main.tickTime);
    if (!m_animation.isActive() || m_animation.interval() != period) {
        m_animation.start(period);
    }
}

void MainWindow::sightMayHaveChanged() {
    updateAnimationTimer();
    if (isVisible() && (isMinimized() || m_cover.covered())) {
        runAfterFirstPaint();
    }
    if (onSightChanged) {
        onSightChanged();
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window no longer exposed, or wholly covered by others, is not seen: the window system
    // says so to the native window, which the widget gets only once shown.
    if (!m_watchingExposure && windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
        m_watchingExposure = true;
        m_cover.onChanged = [this] { sightMayHaveChanged(); };
        m_cover.watch(*this);
    }
    sightMayHaveChanged();
}

void MainWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    sightMayHaveChanged();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        // The native window's exposure is already brought up to date when the event arrives.
        sightMayHaveChanged();
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::recompose(const skin::Rect& area) {
    if (area.isEmpty()) {
        return;
    }
    const QRect rect = toQRect(area);
    m_stale += rect;
    update(rect);
}

// A paint for another reason (a message's frame) may already have drawn the clocks' new
// readings; only a clock that shows something new since is repainted.
void MainWindow::clocksChanged() {
    if (!sceneProvider) {
        recompose(clockArea(m_skin, 0));
        recompose(clockArea(m_skin, 1));
        return;
    }
    const MainWindowScene scene = sceneProvider();
    const std::vector<skin::Rect> areas = sceneChangeAreas(m_skin, m_drawnScene, scene);
    if (areas.empty() || drawAtOnce(scene, areas)) {
        return;
    }
    for (const skin::Rect& area : areas) {
        recompose(area);
    }
}

// A widget's paint begins with the backing store's beginPaint, which on X waits for the server
// to have read everything it was handed from shared memory before: a round trip that wakes the
// window thread and Qt's event reader once more, and the server too, for each clock's second.
// The clocks' digits need none of it. Their rectangles are composed into the kept picture,
// copied into the backing store and sent at once; should the server still be reading the last
// frame there, it reads the same digits or newer ones, and the frame sent now follows anyway.
// Anything else waiting to be painted, a new skin or a screen that scales takes the ordinary
// way.
bool MainWindow::drawAtOnce(const MainWindowScene& scene, const std::vector<skin::Rect>& areas) {
    const QString platform = QGuiApplication::platformName();
    QBackingStore* const store = backingStore();
    if (m_composeAll || !m_stale.isEmpty() || m_shown.isNull() || !pictureFitsSkin() ||
        store == nullptr || windowHandle() == nullptr || devicePixelRatio() != 1.0 ||
        sight() != WindowSight::Seen || !updatesEnabled() ||
        (platform != QLatin1String("xcb") && platform != QLatin1String("offscreen"))) {
        return false;
    }
    QPaintDevice* const device = store->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image || device->width() < width() ||
        device->height() < height()) {
        return false;
    }
    // Without shared memory (a remote display, or none offered) the paint's start is what marks
    // the pixels to upload: only a paint event draws then. Asked again when the store's picture
    // moves (a new size).
    const uchar* const bits = static_cast<QImage*>(device)->constBits();
    if (bits != m_storeBits) {
        m_storeBits = bits;
        m_storeShared = platform == QLatin1String("offscreen") || inSharedMapping(bits);
    }
    if (!m_storeShared) {
        return false;
    }
    QRegion changed;
    for (const skin::Rect& area : areas) {
        paintMainWindowArea(m_picture, m_skin, scene, area);
        changed += toQRect(area);
    }
    m_drawnScene = scene;
    changed &= rect();
    {
        QPainter painter(device);
        copyShown(painter, changed);
    }
    store->flush(changed, windowHandle());
    if (onDrawnAtOnce) {
        onDrawnAtOnce(changed);
    }
    return true;
}

MainWindowPlacement MainWindow::centreOnWorkArea() {
    const QScreen* screen = QApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect();
    const MainWindowPlacement placement = placeMainWindow(
        m_skin, {work.left(), work.top(), work.left() + work.width(), work.top() + work.height()});
    move(placement.window.x, placement.window.y);
    return placement;
}

// The outline of the main window, and of the docked mini map with it, in one region whose
// corner lies at the top-left of both.
void MainWindow::beginOutline() {
    QRegion outline;
    if (m_skin.mainOutline) {
        outline = toQRegion(*m_skin.mainOutline);
    }
    QPoint corner = pos();
    if (dockedMiniMapOutline) {
        if (const auto miniMap = dockedMiniMapOutline()) {
            const QPoint offset = miniMap->second - pos();
            const QPoint shift(std::min(0, offset.x()), std::min(0, offset.y()));
            outline.translate(-shift);
            outline += miniMap->first.translated(offset - shift);
            corner += shift;
        }
    }
    m_outlineOffset = corner - pos();
    m_outline.begin(outline, corner);
}

void MainWindow::showMessage(skin::SkinMessage message, bool shown) {
    recompose(ShowMessage(m_skin, message, shown).boundingRect());
    updateAnimationTimer();
}

void MainWindow::applyButtons(const skin::ButtonReaction& reaction) {
    for (const skin::TooltipRequest& request : reaction.tooltip) {
        m_tooltip.request(request);
    }
    for (const skin::Region& shape : reaction.repaint) {
        recompose(shape.boundingRect());
    }
    if (reaction.repaintAll) {
        recompose(buttonsArea(m_skin.buttons));
    }
}

void MainWindow::composeStale(const MainWindowScene& scene, const QRegion& painted) {
    if (m_composeAll || !pictureFitsSkin()) {
        m_picture = composeMainWindow(m_skin, scene);
        m_shown = imageView(m_picture, QImage::Format_ARGB32);
        m_composeAll = false;
        m_stale = QRegion();
        m_drawnScene = scene;
        if (!(QRegion(rect()) - painted).isEmpty()) {
            update();
        }
        return;
    }
    QRegion unannounced;
    for (const skin::Rect& area : sceneChangeAreas(m_skin, m_drawnScene, scene)) {
        unannounced += toQRect(area);
    }
    m_drawnScene = scene;
    m_stale += unannounced;
    for (const QRect& r : m_stale) {
        paintMainWindowArea(m_picture, m_skin, scene,
                            {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    }
    m_stale = QRegion();
    const QRegion unpainted = unannounced - painted;
    if (!unpainted.isEmpty()) {
        update(unpainted);
    }
}

bool MainWindow::pictureFitsSkin() const {
    return m_picture.width() == m_skin.main.width && m_picture.height() == m_skin.main.height;
}

void MainWindow::copyShown(QPainter& painter, const QRegion& region) const {
    for (const QRect& r : region) {
        painter.drawImage(r.topLeft(), m_shown, r);
    }
}

void MainWindow::paintEvent(QPaintEvent* event) {
    const MainWindowScene scene = sceneProvider ? sceneProvider() : MainWindowScene{};
    composeStale(scene, event->region());
    QPainter painter(this);
    copyShown(painter, event->region());
    // The picture reaches the screen once the paint event returns.
    runAfterFirstPaint();
}

void MainWindow::runAfterFirstPaint() {
    if (afterFirstPaint) {
        QTimer::singleShot(0, this, std::exchange(afterFirstPaint, {}));
    }
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    activateWindow();
    setFocus();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint p = event->position().toPoint();
    const skin::ButtonReaction reaction = m_skin.buttons.press({p.x(), p.y()});
    applyButtons(reaction);
    // A press on a button never starts a drag, even inside the drag handle.
    if (!reaction.tookPress && m_skin.mainDragHandle &&
        m_skin.mainDragHandle->contains(p.x(), p.y())) {
        m_dragging = true;
        m_dragStart = event->globalPosition().toPoint();
        m_windowAtStart = pos();
        setCursor(skinCursor(m_skin, skin::SkinCursor::MainWindowMoving));
        beginOutline();
    }
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging) {
        m_outline.moveTo(m_windowAtStart + m_outlineOffset + event->globalPosition().toPoint() -
                         m_dragStart);
        return;
    }
    const QPoint p = event->position().toPoint();
    const QPoint screen = event->globalPosition().toPoint();
    applyButtons(m_skin.buttons.move({p.x(), p.y()},
                                     {{screen.x(), screen.y()}, m_tooltip.tooltipVisible(), true}));
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (m_dragging) {
        m_outline.end();
        move(m_windowAtStart + event->globalPosition().toPoint() - m_dragStart);
        m_dragging = false;
        setCursor(skinCursor(m_skin, skin::SkinCursor::MainNormal));
        return;
    }
    const QPoint p = event->position().toPoint();
    const skin::ButtonReaction reaction = m_skin.buttons.release({p.x(), p.y()});
    applyButtons(reaction);
    for (const std::uint16_t command : reaction.commands) {
        if (onCommand) {
            onCommand(command);
        }
        if (onButtonPressed) {
            onButtonPressed();
        }
    }
}

void MainWindow::leaveEvent(QEvent*) {
    applyButtons(m_skin.buttons.captureLost());
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    showSystemMenu(event->globalPos());
}

void MainWindow::buildSystemMenu() {
    m_restore = m_systemMenu.addAction(translated(SHOWN_TEXT("Tessarine", "&Restore")));
    connect(m_restore, &QAction::triggered, this, [this] { showNormal(); });
    connect(m_systemMenu.addAction(translated(SHOWN_TEXT("Tessarine", "Mi&nimize"))),
            &QAction::triggered, this, [this] { showMinimized(); });
    connect(m_systemMenu.addAction(translated(SHOWN_TEXT("Tessarine", "&Close\tAlt+F4"))),
            &QAction::triggered, this, [this] { close(); });
    m_systemMenu.addSeparator();
    m_internet = m_systemMenu.addAction(m_internetPlayText);
    connect(m_internet, &QAction::triggered, this, [this] {
        showNormal();
        if (onCommand) {
            onCommand(static_cast<std::uint16_t>(game::commandNumber(game::Command::InternetPlay)));
        }
    });
}

void MainWindow::showSystemMenu(QPoint at) {
    m_restore->setEnabled(isMinimized());
    m_internet->setText(m_internetPlayText);
    m_systemMenu.popup(at);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    if (onMoved && event->oldPos() != event->pos()) {
        onMoved(event->pos() - event->oldPos());
    }
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && onMinimised) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        const bool was = change->oldState() & Qt::WindowMinimized;
        const bool is = windowState() & Qt::WindowMinimized;
        if (was != is) {
            onMinimised(is);
        }
    }
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        sightMayHaveChanged();
    }
}

void MainWindow::focusInEvent(QFocusEvent*) {
    recompose(focusChanged(m_skin, true).boundingRect());
    updateAnimationTimer();
}

void MainWindow::focusOutEvent(QFocusEvent*) {
    recompose(focusChanged(m_skin, false).boundingRect());
    updateAnimationTimer();
}

}  // namespace tessarine::ui
