// Starts a program and prints the milliseconds from its start until it maps its
// first top-level window on the X display, then ends it.
// Usage: map_wait PROGRAM [ARGS...]
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_wait PROGRAM [ARGS...]\n");
        return 2;
    }
    // A null display name makes xcb_connect use the DISPLAY environment variable.
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "map_wait: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Substructure-notify on the root reports a MapNotify for each window mapped as a child of the
    // root. Any top-level window on the display counts, not only the child's.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    // Selected and flushed before the fork, so a window the child maps at once is still reported.
    xcb_flush(x);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        // Reached only when execvp fails. _exit skips the atexit handlers and the stdio buffers
        // copied from the parent, and 127 is the shell's not-found status.
        _exit(127);
    }
    double ms = -1;
    while (xcb_generic_event_t *e = xcb_wait_for_event(x)) {
        // The high bit of response_type marks sent events, so it is masked off. Override-redirect
        // windows such as menus and tooltips are not counted.
        const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                            !reinterpret_cast<xcb_map_notify_event_t *>(e)->override_redirect;
        free(e);
        if (mapped) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
            break;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(x);
    if (ms < 0)
        return 1;
    std::printf("%.1f\n", ms);
    return 0;
}
