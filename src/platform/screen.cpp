#include "platform/screen.h"

#include <QGraphicsScene>
#include <algorithm>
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
    if (screen_.discarded() || screen_.runtime().ended()) return;
    screen_.runtime().sound().play(screen_.name() + "." + name_, clip_);
}

Screen::Screen(Runtime& runtime, std::string name, std::string caption, Twips width, Twips height)
    : runtime_(runtime), name_(std::move(name)), caption_(std::move(caption)), width_(width), height_(height) {
    window_ = new detail::ScreenWindow(*this);
    window_->setWindowTitle(detail::toQString(caption_));
}

Screen::~Screen() {
    discard();
    // Controls go before the screen's other parts, timers last.
    controls_.clear();
}

void Screen::setCaption(const std::string& caption) {
    caption_ = caption;
    if (window_) window_->setWindowTitle(detail::toQString(caption));
}

void Screen::setBackground(const std::string& key) {
    background_ = key;
    if (window_) window_->setBackground(detail::pictureFor(key));
}

void Screen::placeWindow() {
    placed_ = true;
    QRect area;
    if (owner_ && owner_->window_) {
        area = owner_->window_->geometry();
    } else if (QScreen* desktop = QGuiApplication::primaryScreen()) {
        area = desktop->availableGeometry();
    }
    if (area.isEmpty()) return;
    const QSize size = window_->size();
    window_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void Screen::show() {
    if (discarded_) return;
    if (!placed_) placeWindow();
    visible_ = true;
    window_->show();
    window_->raise();
    window_->activateWindow();
    if (initialFocus_ && !focusControl() && initialFocus_->item() && initialFocus_->showing() &&
        initialFocus_->usable())
        initialFocus_->item()->takeFocus();
    if (onShown) onShown();
}

void Screen::hide() {
    if (discarded_) return;
    visible_ = false;
    window_->hide();
}

void Screen::setEnabled(bool enabled) {
    if (discarded_) return;
    enabled_ = enabled;
    for (const auto& c : controls_) c->refresh();
}

bool Screen::takesInput() const { return visible_ && enabled_ && !discarded_ && !runtime_.ended(); }

void Screen::discard() {
    if (discarded_) return;
    discarded_ = true;
    visible_ = false;
    for (const auto& t : timers_) t->retire();
    for (const auto& c : controls_) {
        if (auto* item = c->item()) item->detach();
        c->dropItem();
    }
    // The window may be the one whose event is being handled right now.
    window_->detach();
    window_->hide();
    window_->deleteLater();
    window_ = nullptr;
}

Timer& Screen::timer(const std::string& name, int intervalMs) {
    timers_.push_back(std::make_unique<Timer>(runtime_.scheduler(), name, intervalMs));
    if (discarded_) timers_.back()->retire();
    return *timers_.back();
}

Sound& Screen::sound(const std::string& name, const std::string& clip) {
    sounds_.push_back(std::make_unique<Sound>(*this, name, clip));
    return *sounds_.back();
}

PictureArray& Screen::arrayFor(const std::string& name) {
    auto& slot = arrays_[name];
    if (!slot) slot = std::make_unique<PictureArray>(name);
    return *slot;
}

PictureArray& Screen::pictures(const std::string& name) const {
    auto it = arrays_.find(name);
    if (it == arrays_.end()) {
        programError("control array " + name + " does not exist on " + name_);
    }
    return *it->second;
}

Control* Screen::controlAt(Twips x, Twips y) const {
    if (!window_) return nullptr;
    const auto items =
        window_->graphicsScene().items(QPointF(x, y), Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (QGraphicsItem* item : items) {
        if (auto* c = dynamic_cast<detail::ControlItem*>(item)) return c->control();
    }
    return nullptr;
}

Control* Screen::find(const std::string& name, int index) const {
    for (const auto& c : controls_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

void Screen::pressEnter() {
    if (!takesInput()) return;
    // A button with the focus takes Enter itself; otherwise the default button.
    Button* b = dynamic_cast<Button*>(focusControl());
    if (!b) b = defaultButton_;
    if (!b || !b->takesInput()) return;
    const Place p = b->screenPlace();
    if (controlAt(p.left + p.width / 2, p.top + p.height / 2) != b) return;
    b->raiseClick();
}

Control* Screen::focusControl() const {
    if (!window_) return nullptr;
    QGraphicsItem* focus = window_->graphicsScene().focusItem();
    while (focus) {
        if (auto* c = dynamic_cast<detail::ControlItem*>(focus)) return c->control();
        focus = focus->parentItem();
    }
    return nullptr;
}

void Screen::moveFocus(bool forward) {
    std::vector<Control*> chain;
    for (const auto& c : controls_) {
        auto* item = c->item();
        if (item && item->canTakeFocus() && c->showing() && c->usable()) chain.push_back(c.get());
    }
    if (chain.empty()) return;
    const Control* current = focusControl();
    auto it = std::find(chain.begin(), chain.end(), current);
    Control* next = nullptr;
    if (it == chain.end()) {
        next = forward ? chain.front() : chain.back();
    } else if (forward) {
        next = (it + 1 == chain.end()) ? chain.front() : *(it + 1);
    } else {
        next = (it == chain.begin()) ? chain.back() : *(it - 1);
    }
    next->item()->takeFocus();
}

}  // namespace tumbrix::platform
