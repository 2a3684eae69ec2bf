/*
 * Constructors and behaviour of the concrete controls. Each constructor passes its layer and style
 * flags to Control, then attaches its own kind of toolkit item. Setters store the value and
 * refresh that item. Text and list boxes take changes both from the program and from the toolkit,
 * and only the toolkit changes go through raise.
 */
#include "platform/controls.h"

#include <algorithm>
#include <cmath>

#include "platform/qt/control_item.h"
#include "platform/qt/paint.h"
#include "platform/screen.h"

namespace tumbrix::platform {

Picture::Picture(Container& container, std::string name, int index, Place place, const PictureStyle& style)
    : Control(container, std::move(name), index, place, Layer::Back, style.visible, style.enabled, style.cursor),
      picture_(style.picture),
      stretch_(style.stretch),
      border_(style.border) {
    attach(new detail::PictureItem(*this));
}

void Picture::setPicture(const std::string& key) {
    picture_ = key;
    refresh();
}

Label::Label(Container& container, std::string name, int index, Place place, const LabelStyle& style)
    : Control(container, std::move(name), index, place, Layer::Back, style.visible, style.enabled, style.cursor),
      style_(style),
      built_(place) {
    attach(new detail::LabelItem(*this));
    // Runs after attach, so the place fitRoom sets reaches an item that exists.
    fitRoom();
}

void Label::setCaption(const std::string& caption) {
    if (caption == style_.caption) return;
    style_.caption = caption;
    fitRoom();
    refresh();
}

Twips Label::captionHeight() const {
    // The width in whole pixels, as the label is drawn where it lies.
    const Place p = screenPlace();
    const auto px = [](Twips t) { return static_cast<int>(std::lround(double(t) / kTwipsPerPixel)); };
    // Rounds both edges and subtracts, rather than rounding the width, so the pixel width matches
    // what the label covers where it lies.
    const int width = px(p.left + p.width) - px(p.left);
    return detail::captionPixelHeight(style_.font, style_.caption, style_.align, style_.wordWrap, width) *
           kTwipsPerPixel;
}

void Label::fitRoom() {
    if (!style_.room) return;
    const Place room = *style_.room;
    // Always starts from the built place, so a shorter caption brings the label back to it.
    Place p = built_;
    const Twips needed = captionHeight();
    if (needed > p.height) {
        p.height = std::min(needed, room.height);
        // Down as far as the room goes, then up.
        p.top = std::max(room.top, std::min(p.top, room.top + room.height - p.height));
    }
    setPlace(p);
}

void Label::setForeColor(Rgb colour) {
    style_.fore = colour;
    refresh();
}

void Label::setBackColor(std::optional<Rgb> colour) {
    style_.back = colour;
    refresh();
}

Button::Button(Container& container, std::string name, Place place, const ButtonStyle& style)
    : Control(container, std::move(name), -1, place, Layer::Front, style.visible, style.enabled, style.cursor),
      style_(style) {
    attach(new detail::ButtonItem(*this));
}

bool Button::canHoldKeyboard() const {
    // A covered button holds the keyboard only when its style sets keyboardWhenCovered.
    return Control::canHoldKeyboard() && (style_.keyboardWhenCovered || !covered());
}

void Button::setCaption(const std::string& caption) {
    style_.caption = caption;
    refresh();
}

Frame::Frame(Container& container, std::string name, Place place, const FrameStyle& style)
    : Control(container, std::move(name), -1, place, style.note ? Layer::Notes : Layer::Front, style.visible,
              style.enabled, ""),
      style_(style) {
    attach(new detail::FrameItem(*this));
}

bool Frame::holds(const Control& control) const {
    // Climbs the containers while they are frames and stops at the first one that is not.
    for (const auto* frame = dynamic_cast<const Frame*>(&control.container()); frame;
         frame = dynamic_cast<const Frame*>(&frame->container()))
        if (frame == this) return true;
    return false;
}

void Frame::setCaption(const std::string& caption) {
    style_.caption = caption;
    refresh();
}

TextBox::TextBox(Container& container, std::string name, Place place, const TextBoxStyle& style)
    : Control(container, std::move(name), -1, place, Layer::Front, style.visible, style.enabled, ""), style_(style) {
    // Cut to maxLength characters before the item is built, so the item starts within the limit.
    text_ = style.maxLength > 0 ? style.text.substr(0, static_cast<std::size_t>(style.maxLength)) : style.text;
    attach(new detail::TextBoxItem(*this));
}

void TextBox::setText(const std::string& text) {
    const std::string limited =
        style_.maxLength > 0 ? text.substr(0, std::min(text.size(), static_cast<std::size_t>(style_.maxLength))) : text;
    // Compared after cutting, so text that differs only past the limit changes nothing and raises
    // nothing.
    if (limited == text_) return;
    text_ = limited;
    refresh();
    // Called directly, not through raise, so it runs at once whether or not the box takes input.
    if (onChange) onChange();
}

void TextBox::textEdited(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    // Goes through raise, so the change event runs later and only while the box takes input; text_
    // is stored either way.
    if (onChange) raise(onChange);
}

ListBox::ListBox(Container& container, std::string name, Place place, const ListBoxStyle& style)
    : Control(container, std::move(name), -1, place, Layer::Front, style.visible, style.enabled, ""), style_(style) {
    attach(new detail::ListBoxItem(*this));
}

void ListBox::addItem(const std::string& text) {
    items_.push_back(text);
    refresh();
}

void ListBox::clear() {
    items_.clear();
    listIndex_ = -1;
    refresh();
}

void ListBox::setListIndex(int i) {
    // Any index outside 0..count()-1 clears the selection.
    listIndex_ = (i >= 0 && i < count()) ? i : -1;
    refresh();
}

std::string ListBox::selectedText() const { return listIndex_ >= 0 ? items_[static_cast<std::size_t>(listIndex_)] : ""; }

void ListBox::picked(int i) {
    const int index = (i >= 0 && i < count()) ? i : -1;
    if (index == listIndex_) return;
    listIndex_ = index;
    // Picking the item already selected raises nothing, and clearing the selection never raises
    // Click.
    if (index >= 0 && onClick) raise(onClick);
}

}  // namespace tumbrix::platform
