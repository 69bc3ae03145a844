#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>

// Sends the window whose id is given the request that its close box sends, as a window manager
// would; the tests have a bare X server without one.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Aufruf: schliessanfrage FENSTERNUMMER\n", stderr);
        return 2;
    }
    Display* anzeige = XOpenDisplay(nullptr);
    if (!anzeige) {
        std::fputs("schliessanfrage: keine Verbindung zum X-Server\n", stderr);
        return 1;
    }
    XEvent anfrage {};
    anfrage.xclient.type = ClientMessage;
    anfrage.xclient.window = std::strtoul(argv[1], nullptr, 0);
    anfrage.xclient.message_type = XInternAtom(anzeige, "WM_PROTOCOLS", False);
    anfrage.xclient.format = 32;
    anfrage.xclient.data.l[0] = long(XInternAtom(anzeige, "WM_DELETE_WINDOW", False));
    anfrage.xclient.data.l[1] = CurrentTime;
    const bool gesendet
            = XSendEvent(anzeige, anfrage.xclient.window, False, NoEventMask, &anfrage) != 0;
    XCloseDisplay(anzeige);
    return gesendet ? 0 : 1;
}
