// Kept apart: Xlib's macros (None, Status, Bool) clash with other headers.
#include "testing/road/window/XWindows.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <thread>

namespace Zyvo::Testing {
namespace {

// Gives -1 when the property is missing, has another type or is not a single value, so such a
// window matches no real process id.
long PidOf(Display* display, ::Window window, Atom pidAtom) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 32 && count == 1) {
        // Xlib hands out format 32 items as C longs, eight bytes each on 64-bit Linux, so the data
        // must be read as a long and not as a 32-bit type.
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data) XFree(data);
    return pid;
}

// The top-level window of the process, or 0.
::Window Find(Display* display, long pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    ::Window found = 0;
    // Only the root's direct children are listed, so a window wrapped in a window manager's frame
    // is not found.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) {
            if (PidOf(display, children[i], pidAtom) == pid) found = children[i];
        }
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

bool CloseWindowOf(const std::string& displayName, const std::string& xauthority, long pid,
                   std::chrono::steady_clock::duration within, std::string& error) {
    ::setenv("XAUTHORITY", xauthority.c_str(), 1);
    // Xlib looks at XAUTHORITY while connecting, so the variable has to be set before this call.
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) {
        error = "cannot open the display " + displayName;
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + within;
    ::Window window = 0;
    // The search runs at least once, even when `within` is zero, and then about every 50 ms.
    while (!(window = Find(display, pid)) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        // With an empty event mask the message goes to the client that created the window.
        XSendEvent(display, window, False, NoEventMask, &event);
        XSync(display, False);
    } else {
        error = "no window of process " + std::to_string(pid) + " on " + displayName;
    }
    XCloseDisplay(display);
    // True means the request was sent, not that the window has closed; the caller has to wait for
    // that itself.
    return window != 0;
}

}  // namespace Zyvo::Testing
