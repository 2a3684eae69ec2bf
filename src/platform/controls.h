#pragma once
// The kinds of control a screen is built from. All their text (captions,
// text and list box items) is one byte a character in the Windows-1252 set.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/container.h"
#include "platform/control.h"
#include "platform/program_error.h"

namespace tumbrix::platform {

struct PictureStyle {
    std::string picture;   // picture key; "" shows nothing
    bool stretch = true;   // stretched to the place, else at its own size from the top-left
    bool border = false;   // a black line one pixel wide round the picture
    std::string cursor;
    bool visible = true;
    bool enabled = true;
};

class Picture final : public Control {
public:
    Picture(Container& container, std::string name, int index, Place place, const PictureStyle& style);
    void setPicture(const std::string& key);
    const std::string& picture() const { return picture_; }
    bool stretch() const { return stretch_; }
    bool border() const { return border_; }

private:
    std::string picture_;
    bool stretch_;
    bool border_;
};

struct LabelStyle {
    std::string caption;
    Font font;
    Align align = Align::Left;
    bool wordWrap = false;
    // Where the label may grow, in its container, to show its whole caption.
    // While the caption needs more height than the label was built with, the
    // label grows down, then up, within this room, as far as the caption
    // needs; such a label is placed by its caption.
    std::optional<Place> room;
    Rgb fore = kBlack;
    std::optional<Rgb> back;  // none: transparent
    std::string cursor;
    bool visible = true;
    bool enabled = true;
};

class Label final : public Control {
public:
    Label(Container& container, std::string name, int index, Place place, const LabelStyle& style);
    // Character 13 breaks the line.
    void setCaption(const std::string& caption);
    const std::string& caption() const { return style_.caption; }
    // The height the caption takes, laid out at the label's width in its font.
    Twips captionHeight() const;
    void setForeColor(Rgb colour);
    Rgb foreColor() const { return style_.fore; }
    void setBackColor(std::optional<Rgb> colour);
    std::optional<Rgb> backColor() const { return style_.back; }
    const LabelStyle& style() const { return style_; }

private:
    // Grows the label within its room as far as its caption needs.
    void fitRoom();

    LabelStyle style_;
    // The place the label was built with, which a label with a room grows from.
    Place built_;
};

// Controls of one kind under one name, addressed by element numbers that
// need not be consecutive.
template <class T>
class ControlArray {
public:
    explicit ControlArray(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    // The element `index`; a missing element is a programming error.
    T& operator[](int index) { return element(index); }
    const T& operator[](int index) const { return element(index); }
    bool has(int index) const { return elements_.count(index) != 0; }
    const std::map<int, T*>& elements() const { return elements_; }
    void add(T& control) { elements_[control.index()] = &control; }

private:
    T& element(int index) const {
        auto it = elements_.find(index);
        if (it == elements_.end())
            programError("control array element " + name_ + "(" + std::to_string(index) + ") does not exist");
        return *it->second;
    }

    std::string name_;
    std::map<int, T*> elements_;
};

using PictureArray = ControlArray<Picture>;
using LabelArray = ControlArray<Label>;

struct ButtonStyle {
    std::string caption;            // shown when there is no picture
    std::string picture;            // the whole face of a picture button
    std::string disabledPicture;    // "" : the picture, faded
    Rgb back{212, 208, 200};
    Font font;
    std::string cursor = "hand";
    bool visible = true;
    bool enabled = true;
    // Tab, Space and Enter reach the button even while another control
    // covers it (a button the player can reach only from the keyboard);
    // while it has the keyboard, it lies in front of what covers it.
    bool keyboardWhenCovered = false;
};

// Clicked by the left button or from the keyboard (Space when it has the
// focus, Enter when it has the focus or is the screen's default button);
// mouse-up comes with any button.
class Button final : public Control {
public:
    Button(Container& container, std::string name, Place place, const ButtonStyle& style);
    // Unless its style says otherwise, only where it lies uncovered at its centre.
    bool canHoldKeyboard() const override;
    void setCaption(const std::string& caption);
    const std::string& caption() const { return style_.caption; }
    const ButtonStyle& style() const { return style_; }

private:
    ButtonStyle style_;
};

struct FrameStyle {
    std::string caption;
    Rgb back{212, 208, 200};
    Rgb fore = kBlack;
    Font font;
    bool border = true;
    bool visible = true;
    bool enabled = true;
    // A note over its screen. While it shows, it lies in front of every
    // other control of its container, whatever is built or brought forward
    // after it, and it holds the keyboard: no control outside it takes the
    // keyboard, so Tab goes round its own controls alone.
    bool note = false;
};

// A container: its controls are placed relative to it and hide with it.
class Frame final : public Control, public Container {
public:
    Frame(Container& container, std::string name, Place place, const FrameStyle& style);
    // The caption that breaks the frame's top line.
    void setCaption(const std::string& caption);
    const std::string& caption() const { return style_.caption; }
    const FrameStyle& style() const { return style_; }
    bool isNote() const { return style_.note; }
    // Whether `control` lies in this frame, or in a frame inside it.
    bool holds(const Control& control) const;
    Screen& screen() const override { return Control::screen(); }

    detail::ControlItem* containerItem() const override { return item(); }
    Place containerScreenPlace() const override { return screenPlace(); }
    bool containerShowing() const override { return showing(); }
    bool containerUsable() const override { return usable(); }

private:
    FrameStyle style_;
};

struct TextBoxStyle {
    std::string text;
    int maxLength = 0;  // 0: no limit
    Font font;
    Rgb fore = kBlack;
    Rgb back = kWhite;
    bool visible = true;
    bool enabled = true;
};

// One line of text the player types. The maximum length also holds for
// pasted text; a character outside the game's character set is never taken in.
class TextBox final : public Control {
public:
    TextBox(Container& container, std::string name, Place place, const TextBoxStyle& style);
    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    int maxLength() const { return style_.maxLength; }
    const TextBoxStyle& style() const { return style_; }

    // Raised whenever the text changes.
    std::function<void()> onChange;
    // From the toolkit side when the player edits.
    void textEdited(const std::string& text);

private:
    TextBoxStyle style_;
    std::string text_;
};

struct ListBoxStyle {
    Font font;
    Rgb fore = kBlack;
    Rgb back = kWhite;
    bool visible = true;
    bool enabled = true;
};

// A list with one selected item at most; picking an item raises Click.
class ListBox final : public Control {
public:
    ListBox(Container& container, std::string name, Place place, const ListBoxStyle& style);
    void addItem(const std::string& text);
    void clear();
    int count() const { return static_cast<int>(items_.size()); }
    const std::string& itemText(int i) const { return items_.at(static_cast<std::size_t>(i)); }
    // -1 when nothing is selected.
    int listIndex() const { return listIndex_; }
    void setListIndex(int i);
    // The selected item's text, "" when nothing is selected.
    std::string selectedText() const;
    const ListBoxStyle& style() const { return style_; }
    const std::vector<std::string>& items() const { return items_; }

    // From the toolkit side when the player picks an item.
    void picked(int i);

private:
    ListBoxStyle style_;
    std::vector<std::string> items_;
    int listIndex_ = -1;
};

}  // namespace tumbrix::platform
