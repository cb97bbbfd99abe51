/*
 * Asks the X server directly for a top-level window's framed bounds. The client window's size
 * comes from a geometry request and its screen corner from a coordinate translation. The border
 * widths the window manager published in _NET_FRAME_EXTENTS are added round the client area. Each
 * xcb reply is held in Owned so it is freed on every return path. Any missing piece (not xcb, no
 * connection, no native window, an unanswered or malformed reply, a zero top border) gives no
 * result.
 */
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
  // Null when the request failed; std::free of null does nothing.
  Reply* reply;
  ~Owned() { std::free(reply); }
  Reply* operator->() const { return reply; }
  explicit operator bool() const { return reply != nullptr; }
};

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection) {
  static const char kName[] = "_NET_FRAME_EXTENTS";
  // The second argument is only_if_exists set to 1, so the atom is never created: when it does not
  // exist yet, the reply holds XCB_ATOM_NONE.
  const Owned<xcb_intern_atom_reply_t> atom{xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, std::strlen(kName), kName), nullptr)};
  return atom ? atom->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

std::optional<QRect> WindowSystemFrame(const QWidget& window) {
  // Only the X11 platform has an X server behind it (the offscreen one may offer the interface
  // without a connection).
  if (QGuiApplication::platformName() != "xcb") return std::nullopt;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // winId below would create a native window if none existed; the handle checks make sure one
  // exists already.
  if (!x11 || !window.isVisible() || !window.windowHandle() || !window.windowHandle()->handle())
    return std::nullopt;
  xcb_connection_t* connection = x11->connection();
  if (!connection) return std::nullopt;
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
  // The value must be four 32-bit numbers, 16 bytes in all; any other layout is refused.
  if (!geometry || !extents || extents->format != 32 ||
      xcb_get_property_value_length(extents.reply) != 16)
    return std::nullopt;
  // The geometry's x and y are relative to the parent window, so (0,0) of the client is translated
  // to root coordinates instead.
  const Owned<xcb_translate_coordinates_reply_t> corner{xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr)};
  if (!corner) return std::nullopt;
  // left, right, top, bottom
  const auto* border = static_cast<const uint32_t*>(xcb_get_property_value(extents.reply));
  if (border[2] == 0) return std::nullopt;  // no title bar: not framed
  const int left = static_cast<int>(border[0]), right = static_cast<int>(border[1]),
            top = static_cast<int>(border[2]), bottom = static_cast<int>(border[3]);
  // For example, a client at (100,50) of size 800×600 with borders left 4, right 4, top 30 and
  // bottom 4 gives a frame at (96,20) of size 808×634.
  return QRect(corner->dst_x - left, corner->dst_y - top, geometry->width + left + right,
               geometry->height + top + bottom);
}

}  // namespace ui::views
