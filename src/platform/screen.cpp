/*
 * Ties a game screen to its toolkit window. Setters store the value and pass it to the
 * ScreenWindow while one exists; after discard() they only store it. A screen owns its controls,
 * timers, sound holders and named picture and label arrays. Sound holders play through the
 * runtime's sound output under the screen's name joined to their own. A point in the client area
 * is turned into controls by asking the window's graphics scene for the items there.
 */
#include "platform/screen.h"

#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>

#include "platform/program_error.h"
#include "platform/qt/control_item.h"
#include "platform/qt/paint.h"
#include "platform/qt/screen_window.h"

namespace tumbrix::platform {

Sound::Sound(Screen& screen, std::string name, std::string clip)
    : screen_(screen), name_(std::move(name)), clip_(std::move(clip)) {}

void Sound::play() {
    // A discarded screen or an ended program plays nothing.
    if (screen_.discarded() || screen_.runtime().ended()) return;
    // The same name that Screen::sound() prepared, the screen's name, a dot, then the holder's
    // name.
    screen_.runtime().sound().play(screen_.name() + "." + name_, clip_);
}

Screen::Screen(Runtime& runtime, std::string name, std::string caption, Twips width, Twips height)
    : runtime_(runtime), name_(std::move(name)), caption_(std::move(caption)), width_(width), height_(height) {
    // A raw pointer: discard() hands the window to the toolkit with deleteLater() instead of
    // deleting it.
    window_ = new detail::ScreenWindow(*this);
    window_->setWindowTitle(detail::toQString(caption_));
}

Screen::~Screen() {
    // Discarding first retires the timers and detaches every control's item before anything is
    // freed.
    discard();
    // Controls go before the screen's other parts, timers last.
    controls_.clear();
}

void Screen::setCaption(const std::string& caption) {
    caption_ = caption;
    if (window_) window_->setWindowTitle(detail::toQString(caption));
}

void Screen::setWidth(Twips width) { resize(width, height_); }
void Screen::setHeight(Twips height) { resize(width_, height); }

void Screen::resize(Twips width, Twips height) {
    // An unchanged size leaves the window alone.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (window_) window_->resizeTo(width, height);
}

void Screen::setBackground(const std::string& key) {
    background_ = key;
    if (window_) window_->setBackground(detail::pictureFor(key));
}

void Screen::setBackColor(Rgb colour) {
    back_ = colour;
    if (window_) window_->setBackgroundBrush(detail::toQColor(colour));
}

void Screen::setCursor(const std::string& key) {
    cursor_ = key;
    if (window_) window_->setPointer(detail::cursorFor(key));
}

void Screen::setOwner(Screen* owner) {
    owner_ = owner;
    // An owner with no window left counts as none.
    if (window_) window_->stayAbove(owner && owner->window_ ? owner->window_ : nullptr);
}

void Screen::setBox(bool box) {
    if (window_) window_->setBox(box);
}

void Screen::placeWindow() {
    // Set first, so the window is placed only once, even when there is no area to centre on.
    placed_ = true;
    QRect area;
    if (centre_ == Centre::OnOwner && owner_ && owner_->window_) {
        area = owner_->window_->geometry();
    } else if (QScreen* desktop = QGuiApplication::primaryScreen()) {
        area = desktop->availableGeometry();
    }
    if (area.isEmpty()) return;
    // The client areas are centred on each other, whatever the frames.
    const QSize size = window_->size();
    // Integer halves: an area 1920 wide and a window 400 wide give an offset of 760.
    const QPoint offset((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    window_->setGeometry(QRect(area.topLeft() + offset, size));
}

void Screen::show() {
    if (discarded_) return;
    if (!placed_) placeWindow();
    visible_ = true;
    window_->showAboveOwner();
    // The keyboard goes to the window's view once the window is active. Left
    // to the toolkit, a window activated straight from another of the
    // program's windows (a dialog opened from its owner) gets none at all.
    window_->setFocus(Qt::ActiveWindowFocusReason);
    window_->raise();
    window_->activateWindow();
    // Only when no control has the keyboard yet and the chosen one can take it.
    if (initialFocus_ && !focusControl() && initialFocus_->takesKeyboard()) initialFocus_->item()->takeFocus();
    if (onShown) onShown();
}

void Screen::hide() {
    if (discarded_) return;
    visible_ = false;
    window_->hideKeepingPlace();
}

void Screen::setEnabled(bool enabled) {
    if (discarded_) return;
    enabled_ = enabled;
    // Every control is refreshed against the screen's new state.
    for (const auto& c : controls_) c->refresh();
    // What befell the control with the keyboard while the screen took no
    // input is caught up with now.
    if (!enabled) return;
    // A control recorded while input was off is taken before the current keyboard holder.
    Control* const had = keyboardAwaitingInput_ ? keyboardAwaitingInput_ : focusControl();
    keyboardAwaitingInput_ = nullptr;
    keepKeyboardInSight(had);
}

bool Screen::takesInput() const { return visible_ && enabled_ && !discarded_ && !runtime_.ended(); }

void Screen::discard() {
    if (discarded_) return;
    discarded_ = true;
    visible_ = false;
    // Retired timers never tick again, even if the handler now running enables them.
    for (const auto& t : timers_) t->retire();
    for (const auto& c : controls_) {
        if (auto* item = c->item()) item->detach();
        // The controls stay in controls_ without their items; they are freed with the screen.
        c->dropItem();
    }
    // The window may be the one whose event is being handled right now.
    window_->detach();
    window_->hide();
    // deleteLater frees the window once control is back in the event loop, not under the event now
    // running.
    window_->deleteLater();
    window_ = nullptr;
}

Timer& Screen::timer(const std::string& name, int intervalMs) {
    timers_.push_back(std::make_unique<Timer>(runtime_.scheduler(), name, intervalMs));
    // A timer asked for after discarding is still made and returned, but retired at once, so
    // callers need not check.
    if (discarded_) timers_.back()->retire();
    return *timers_.back();
}

Sound& Screen::sound(const std::string& name, const std::string& clip) {
    // The sound output is asked to prepare the clip when the holder is made, under the same name
    // that play() uses.
    runtime_.sound().prepare(name_ + "." + name, clip);
    sounds_.push_back(std::make_unique<Sound>(*this, name, clip));
    return *sounds_.back();
}

namespace {

template <class T>
void addTo(std::map<std::string, std::unique_ptr<ControlArray<T>>>& arrays, T& control) {
    // operator[] makes an empty slot for a new name, filled just below.
    auto& slot = arrays[control.name()];
    if (!slot) slot = std::make_unique<ControlArray<T>>(control.name());
    slot->add(control);
}

template <class T>
ControlArray<T>& arrayIn(const std::map<std::string, std::unique_ptr<ControlArray<T>>>& arrays,
                         const std::string& name, const std::string& screen) {
    auto it = arrays.find(name);
    // A missing array goes to programError, naming both the array and the screen.
    if (it == arrays.end()) programError("control array " + name + " does not exist on " + screen);
    return *it->second;
}

}  // namespace

void Screen::addToArray(Picture& picture) { addTo(pictureArrays_, picture); }
void Screen::addToArray(Label& label) { addTo(labelArrays_, label); }

PictureArray& Screen::pictures(const std::string& name) const { return arrayIn(pictureArrays_, name, name_); }
LabelArray& Screen::labels(const std::string& name) const { return arrayIn(labelArrays_, name, name_); }

Control* Screen::controlAt(Twips x, Twips y) const {
    const std::vector<Control*> there = controlsAt(x, y);
    return there.empty() ? nullptr : there.front();
}

std::vector<Control*> Screen::controlsAt(Twips x, Twips y) const {
    std::vector<Control*> there;
    if (!window_) return there;
    const auto items =
        window_->graphicsScene().items(QPointF(x, y), Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (QGraphicsItem* item : items) {
        auto* c = dynamic_cast<detail::ControlItem*>(item);
        // Items that are not control items, or that have no control, are skipped.
        if (c && c->control()) there.push_back(c->control());
    }
    return there;
}

Control* Screen::find(const std::string& name, int index) const {
    for (const auto& c : controls_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

}  // namespace tumbrix::platform
