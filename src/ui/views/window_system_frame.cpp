#include "ui/views/window_system_frame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace ui::views {

namespace {

// A reply of xcb, freed when it goes.
template <class Reply>
struct Owned {
  Reply* reply;
  ~Owned() { std::free(reply); }
  Reply* operator->() const { return reply; }
  explicit operator bool() const { return reply != nullptr; }
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const Owned<xcb_intern_atom_reply_t> atom{xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr)};
  return atom ? atom->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection) {
  return Atom(connection, "_NET_FRAME_EXTENTS");
}

// The X server's connection, on X11 only (the offscreen platform may offer the interface
// without a connection).
xcb_connection_t* X11Connection() {
  if (!qGuiApp || QGuiApplication::platformName() != "xcb") return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// left, right, top, bottom; none without a title bar (not framed)
std::optional<QMargins> FrameExtentsReply(const xcb_get_property_reply_t* extents) {
  if (!extents || extents->format != 32 ||
      xcb_get_property_value_length(const_cast<xcb_get_property_reply_t*>(extents)) != 16)
    return std::nullopt;
  const auto* border = static_cast<const uint32_t*>(
      xcb_get_property_value(const_cast<xcb_get_property_reply_t*>(extents)));
  if (border[2] == 0) return std::nullopt;
  return QMargins(static_cast<int>(border[0]), static_cast<int>(border[2]),
                  static_cast<int>(border[1]), static_cast<int>(border[3]));
}

}  // namespace

std::optional<QRect> WindowSystemFrame(const QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || !window.isVisible() || !window.windowHandle() ||
      !window.windowHandle()->handle())
    return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());
  // The requests go out together; the replies are read after.
  const xcb_get_geometry_cookie_t geometryAsked = xcb_get_geometry(connection, id);
  const xcb_atom_t extentsAtom = FrameExtentsAtom(connection);
  if (extentsAtom == XCB_ATOM_NONE) return std::nullopt;
  const xcb_get_property_cookie_t extentsAsked =
      xcb_get_property(connection, 0, id, extentsAtom, XCB_ATOM_CARDINAL, 0, 4);
  const Owned<xcb_get_geometry_reply_t> geometry{
      xcb_get_geometry_reply(connection, geometryAsked, nullptr)};
  const Owned<xcb_get_property_reply_t> extents{
      xcb_get_property_reply(connection, extentsAsked, nullptr)};
  const std::optional<QMargins> border = FrameExtentsReply(extents.reply);
  if (!geometry || !border) return std::nullopt;
  const Owned<xcb_translate_coordinates_reply_t> corner{xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr)};
  if (!corner) return std::nullopt;
  return QRect(corner->dst_x - border->left(), corner->dst_y - border->top(),
               geometry->width + border->left() + border->right(),
               geometry->height + border->top() + border->bottom());
}

FrameExtentsQuestion::FrameExtentsQuestion() {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return;
  const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (request == XCB_ATOM_NONE || !screen) return;  // no window manager that answers
  connection_ = connection;
  window_ = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  // The window manager answers by setting the window's _NET_FRAME_EXTENTS.
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window_;
  message.type = request;
  xcb_send_event(connection, 0, screen->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

FrameExtentsQuestion::~FrameExtentsQuestion() { Drop(); }

void FrameExtentsQuestion::Drop() {
  // Only on the connection it was made on, while it is there.
  if (window_ && X11Connection() == connection_)
    xcb_destroy_window(static_cast<xcb_connection_t*>(connection_), window_);
  window_ = 0;
}

std::optional<QMargins> FrameExtentsQuestion::Answer() {
  if (answer_ || !window_ || X11Connection() != connection_) return answer_;
  auto* connection = static_cast<xcb_connection_t*>(connection_);
  const xcb_atom_t extentsAtom = FrameExtentsAtom(connection);
  if (extentsAtom == XCB_ATOM_NONE) return std::nullopt;
  const Owned<xcb_get_property_reply_t> extents{xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, window_, extentsAtom, XCB_ATOM_CARDINAL, 0, 4), nullptr)};
  answer_ = FrameExtentsReply(extents.reply);
  if (answer_) Drop();  // answered: the stand-in has done its work
  return answer_;
}

}  // namespace ui::views
