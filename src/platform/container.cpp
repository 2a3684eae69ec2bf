/*
 * Factory methods that build each kind of control inside this container and hand it to the screen,
 * which keeps it and returns a reference. The overloads with an index also enter the control into
 * the screen's array of that name, and index -1 marks a control of its own.
 */
#include "platform/container.h"

#include "platform/controls.h"
#include "platform/screen.h"

namespace tumbrix::platform {

Picture& Container::picture(const std::string& name, Place place, const PictureStyle& style) {
    return screen().keep(std::make_unique<Picture>(*this, name, -1, place, style));
}

Picture& Container::picture(const std::string& name, int index, Place place, const PictureStyle& style) {
    // The control is kept first, so addToArray gets the reference the screen holds.
    Picture& p = screen().keep(std::make_unique<Picture>(*this, name, index, place, style));
    screen().addToArray(p);
    return p;
}

Label& Container::label(const std::string& name, Place place, const LabelStyle& style) {
    return screen().keep(std::make_unique<Label>(*this, name, -1, place, style));
}

Label& Container::label(const std::string& name, int index, Place place, const LabelStyle& style) {
    Label& l = screen().keep(std::make_unique<Label>(*this, name, index, place, style));
    screen().addToArray(l);
    return l;
}

Button& Container::button(const std::string& name, Place place, const ButtonStyle& style) {
    // Buttons, frames, text boxes and list boxes have no array form; their constructors pass -1
    // themselves.
    return screen().keep(std::make_unique<Button>(*this, name, place, style));
}

Frame& Container::frame(const std::string& name, Place place, const FrameStyle& style) {
    return screen().keep(std::make_unique<Frame>(*this, name, place, style));
}

TextBox& Container::textBox(const std::string& name, Place place, const TextBoxStyle& style) {
    return screen().keep(std::make_unique<TextBox>(*this, name, place, style));
}

ListBox& Container::listBox(const std::string& name, Place place, const ListBoxStyle& style) {
    return screen().keep(std::make_unique<ListBox>(*this, name, place, style));
}

}  // namespace tumbrix::platform
