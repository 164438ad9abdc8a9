// Finds a top-level window by its title on the X display, waits until it shows a
// picture, prints its size as "WIDTHxHEIGHT", then asks it to close the way a window
// manager's close button does (WM_DELETE_WINDOW), unless told to keep it open.
// Exits 1 when no such window shows a picture within the time given.
//
// With --windows READY_FILE it also counts every window that carries the title, shown or
// not, from the moment it writes READY_FILE (start the program after that) until the
// picture shows, and prints the count after the size: "WIDTHxHEIGHT COUNT".
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

// Windows come and go while the tree is walked (the program makes short-lived ones of its
// own): a request about a window that has just gone is not an error here.
int IgnoreGoneWindows(Display*, XErrorEvent*) { return 0; }

std::string TitleOf(Display* dpy, Window w) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(dpy, w, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

// The windows that carried the title at any time while the probe watched.
std::set<Window> gTitled;
bool gWatching = false;

void NoteIfTitled(Display* dpy, Window w, const char* title) {
    if (gWatching && TitleOf(dpy, w) == title) gTitled.insert(w);
}

// Takes the window events that arrived: each new window is watched for its title, which
// may be set at once or later.
void TakeEvents(Display* dpy, const char* title) {
    while (gWatching && XPending(dpy) > 0) {
        XEvent ev;
        XNextEvent(dpy, &ev);
        if (ev.type == CreateNotify) {
            XSelectInput(dpy, ev.xcreatewindow.window, PropertyChangeMask | SubstructureNotifyMask);
            NoteIfTitled(dpy, ev.xcreatewindow.window, title);
        } else if (ev.type == PropertyNotify) {
            NoteIfTitled(dpy, ev.xproperty.window, title);
        }
    }
}

Window FindByTitle(Display* dpy, Window parent, const char* title) {
    Window root, up, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(dpy, parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attrs{};
        NoteIfTitled(dpy, children[i], title);
        if (TitleOf(dpy, children[i]) == title && XGetWindowAttributes(dpy, children[i], &attrs) &&
            attrs.map_state == IsViewable)
            found = children[i];
        else
            found = FindByTitle(dpy, children[i], title);
    }
    if (children) XFree(children);
    return found;
}

// True when any pixel of the window is not black.
bool ShowsPicture(Display* dpy, Window w) {
    XWindowAttributes attrs{};
    if (!XGetWindowAttributes(dpy, w, &attrs) || attrs.width <= 0 || attrs.height <= 0) return false;
    XImage* image = XGetImage(dpy, w, 0, 0, attrs.width, attrs.height, AllPlanes, ZPixmap);
    if (!image) return false;
    bool any = false;
    for (int y = 0; y < attrs.height && !any; y += 2)
        for (int x = 0; x < attrs.width && !any; x += 2) any = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return any;
}

// Polls for the window ten times a second, up to `tries` times; 0 when it never shows.
Window WaitForWindow(Display* dpy, const char* title, int tries) {
    for (int i = 0; i < tries; ++i) {
        TakeEvents(dpy, title);
        if (Window w = FindByTitle(dpy, DefaultRootWindow(dpy), title)) return w;
        usleep(100000);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool keepOpen = false;
    const char* readyFile = nullptr;
    bool usage = argc < 3;
    for (int i = 3; i < argc && !usage; ++i) {
        if (std::strcmp(argv[i], "--keep-open") == 0) keepOpen = true;
        else if (std::strcmp(argv[i], "--windows") == 0 && i + 1 < argc) readyFile = argv[++i];
        else usage = true;
    }
    if (usage) {
        std::fprintf(stderr, "usage: x11_probe TITLE SECONDS [--keep-open] [--windows READY_FILE]\n");
        return 2;
    }
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "x11_probe: no display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreGoneWindows);
    if (readyFile) {
        // Every window made on the display from now on is reported as it is created.
        gWatching = true;
        XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
        XSync(dpy, False);
        FILE* ready = std::fopen(readyFile, "w");
        if (!ready) {
            std::fprintf(stderr, "x11_probe: cannot write %s\n", readyFile);
            return 2;
        }
        std::fclose(ready);
    }
    const int tries = std::atoi(argv[2]) * 10;
    Window w = WaitForWindow(dpy, argv[1], tries);
    if (!w) {
        std::fprintf(stderr, "x11_probe: no window titled \"%s\"\n", argv[1]);
        return 1;
    }
    // Should the program replace its first window by a new one of the same title, the one
    // to take is the one that shows a picture, once the set-up is over.
    bool shown = false;
    for (int i = 0; i < tries && !shown; ++i) {
        w = WaitForWindow(dpy, argv[1], tries);
        shown = w && ShowsPicture(dpy, w);
        if (!shown) usleep(100000);
    }
    if (!shown) {
        std::fprintf(stderr, "x11_probe: the window titled \"%s\" shows no picture\n", argv[1]);
        return 1;
    }
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(dpy, w, &attrs)) {
        std::fprintf(stderr, "x11_probe: the window went away\n");
        return 1;
    }
    TakeEvents(dpy, argv[1]);
    if (readyFile) std::printf("%dx%d %zu\n", attrs.width, attrs.height, gTitled.size());
    else std::printf("%dx%d\n", attrs.width, attrs.height);
    std::fflush(stdout);
    if (keepOpen) {
        XCloseDisplay(dpy);
        return 0;
    }

    XEvent ev;
    std::memset(&ev, 0, sizeof ev);
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &ev);
    XFlush(dpy);
    XCloseDisplay(dpy);
    return 0;
}
