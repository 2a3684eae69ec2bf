#include "platform/qt/box_window.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace tumbrix::platform::detail {

namespace {

// The atoms of `names`, in their order. Every request goes out before the
// first answer is awaited, so the server is waited on once.
template <std::size_t N>
std::array<xcb_atom_t, N> atomsNamed(xcb_connection_t* x, const std::array<const char*, N>& names) {
    std::array<xcb_intern_atom_cookie_t, N> asked{};
    for (std::size_t i = 0; i < N; ++i)
        asked[i] = xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> atoms{};
    for (std::size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x, asked[i], nullptr);
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
    }
    return atoms;
}

// The value of a window's property, as bytes; none when it is not there.
std::optional<std::string> property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, type, 0, 1024), nullptr);
    std::optional<std::string> value;
    if (reply && reply->type == type)
        value.emplace(static_cast<const char*>(xcb_get_property_value(reply)),
                      static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return value;
}

// The name the running window manager gives itself (EWMH), asked once.
const std::string& windowManagerName(xcb_connection_t* x) {
    static const std::string name = [x]() -> std::string {
        const xcb_setup_t* setup = xcb_get_setup(x);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
        if (!screen) return {};
        const auto [checkAtom, nameAtom, utf8] =
            atomsNamed<3>(x, {"_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME", "UTF8_STRING"});
        const auto check = property(x, screen->root, checkAtom, XCB_ATOM_WINDOW);
        if (!check || check->size() < sizeof(xcb_window_t)) return {};
        xcb_window_t wm = XCB_WINDOW_NONE;
        std::memcpy(&wm, check->data(), sizeof wm);
        return property(x, wm, nameAtom, utf8).value_or("");
    }();
    return name;
}

// The names a box window's type and state are told in, asked once: a
// dialog opens with no wait on the server for them.
struct BoxAtoms {
    xcb_atom_t type, toolbar, dialog, normal, state, modal;
};
const BoxAtoms& boxAtoms(xcb_connection_t* x) {
    static const BoxAtoms atoms = [x] {
        const auto [type, toolbar, dialog, normal, state, modal] =
            atomsNamed<6>(x, {"_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_DIALOG",
                              "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_STATE", "_NET_WM_STATE_MODAL"});
        return BoxAtoms{type, toolbar, dialog, normal, state, modal};
    }();
    return atoms;
}

}  // namespace

void offerCloseOnly(QWidget& window, bool dialog) {
    // The window's flags (customised: title and close box only) say so in
    // the Motif hints, which most window managers follow. Openbox keeps
    // minimise on every window whatever those hints say, except torn-off
    // toolbars and menus; and minimising a dialog there minimises the screen
    // it holds with it, which a player without a taskbar cannot bring back.
    // So Openbox is told the window is a toolbar, before what it is. A
    // toolbar gets no keyboard as it appears, where a dialog does; a modal
    // one does, and the screen it holds hands its keyboard on to it.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Drawn offscreen, there is no X server to tell. The window manager
    // reads these as the window appears; a shown window keeps what it has.
    xcb_connection_t* x = x11 ? x11->connection() : nullptr;
    if (!x || window.isVisible() || windowManagerName(x) != "Openbox") return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const BoxAtoms& atoms = boxAtoms(x);
    const std::array<xcb_atom_t, 2> kinds{atoms.toolbar, dialog ? atoms.dialog : atoms.normal};
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, atoms.type, XCB_ATOM_ATOM, 32, kinds.size(), kinds.data());
    // Modal for the screen it holds, and for nothing once it holds none.
    const xcb_atom_t state = atoms.state;
    const xcb_atom_t modal = atoms.modal;
    const std::string bytes = property(x, id, state, XCB_ATOM_ATOM).value_or("");
    std::vector<xcb_atom_t> states(bytes.size() / sizeof(xcb_atom_t));
    if (!states.empty()) std::memcpy(states.data(), bytes.data(), states.size() * sizeof(xcb_atom_t));
    std::vector<xcb_atom_t> wanted;
    std::copy_if(states.begin(), states.end(), std::back_inserter(wanted), [&](xcb_atom_t a) { return a != modal; });
    if (dialog) wanted.push_back(modal);
    if (wanted != states)
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(wanted.size()), wanted.data());
    xcb_flush(x);
}

}  // namespace tumbrix::platform::detail
