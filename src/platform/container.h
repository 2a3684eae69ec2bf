#pragma once
// Something controls are placed in: a screen or a frame. Controls made later
// lie in front of those made earlier, each within its layer.

#include <string>

#include "platform/types.h"

namespace tumbrix::platform {

class Button;
class Control;
class Frame;
class Label;
class ListBox;
class Picture;
class Screen;
class TextBox;
struct ButtonStyle;
struct FrameStyle;
struct LabelStyle;
struct ListBoxStyle;
struct PictureStyle;
struct TextBoxStyle;

namespace detail {
class ControlItem;
}

class Container {
public:
    virtual ~Container() = default;
    virtual Screen& screen() const = 0;

    // A picture of its own, or element `index` of the picture array `name`.
    Picture& picture(const std::string& name, Place place, const PictureStyle& style);
    Picture& picture(const std::string& name, int index, Place place, const PictureStyle& style);
    // A label of its own, or element `index` of the label array `name`.
    Label& label(const std::string& name, Place place, const LabelStyle& style);
    Label& label(const std::string& name, int index, Place place, const LabelStyle& style);
    Button& button(const std::string& name, Place place, const ButtonStyle& style);
    Frame& frame(const std::string& name, Place place, const FrameStyle& style);
    TextBox& textBox(const std::string& name, Place place, const TextBoxStyle& style);
    ListBox& listBox(const std::string& name, Place place, const ListBoxStyle& style);

    // The toolkit item the controls of this container hang from (null: the screen itself).
    virtual detail::ControlItem* containerItem() const = 0;
    // The container's own place on the screen (0, 0 for a screen).
    virtual Place containerScreenPlace() const = 0;
    virtual bool containerShowing() const = 0;
    virtual bool containerUsable() const = 0;

    // Next place in the front-to-back order of this container.
    long long nextStackOrder() { return ++stackCounter_; }

private:
    long long stackCounter_ = 0;
};

}  // namespace tumbrix::platform
