/* The screen side of the end-to-end benchmark: starts the game, finds its main window, clicks
 * with XTest and times what reaches the screen. e2e.py and net_latency.py drive it; it is not
 * meant to be run by hand.
 *
 *     screen_probe TITLE MIN_W MIN_H LOGFILE -- PROGRAM [ARGS...]
 *
 * The probe takes a picture of the screen, starts PROGRAM (its output goes to LOGFILE) and
 * waits for a top-level window named TITLE (or, given as class:NAME, of the window class NAME in
 * any case) of at least MIN_W x MIN_H. It reports, as one JSON
 * line, when that window was mapped and when at least half of its pixels first differed from
 * the picture taken before the start, then reads commands, one per line, and answers each with
 * one JSON line:
 *
 *     click X Y FX FY FW FH CW CH TIMEOUT_MS QUIET_MS
 *         press and release button 1 at screen pixel X,Y (the pointer rests there 250 ms
 *         first) and follow the field FX,FY,FW,FH, cut into cells of CW x CH pixels, until a
 *         cell other than the clicked one has become a mark and the field has been quiet for
 *         QUIET_MS, or TIMEOUT_MS has passed, or nothing at all changed for 2 s. Answers every
 *         cell that changed: when (ms after the press) and how many pixels, and its mark pixels
 *         before and at the end. The answer also has the press's time on CLOCK_MONOTONIC
 *         ("t0_abs"), so that the times of two probes can be compared.
 *     await FX FY FW FH CW CH TIMEOUT_MS [QUIET_MS]
 *         waits until the field has not been drawn for 100 ms (at most 3 s), reads it and
 *         answers {"armed": true, ...} at once; then follows it until any cell changes and the
 *         field has been quiet for QUIET_MS (default 0: the first change ends it) or TIMEOUT_MS
 *         has passed, and answers a second line like click's, with absolute times: "first_abs"
 *         (the first change, null if none) and every event of every cell that changed. The
 *         other copy of a network game is watched this way while this one is clicked.
 *     marks FX FY FW FH CW CH   mark pixels per cell now
 *     watch MS                  how many times the main window was drawn in the next MS ms
 *     press X Y                 a plain click, nothing timed
 *     shot PATH                 the main window as a binary PPM
 *     quit                      ends the program (SIGTERM, then SIGKILL after 3 s); so
 *                               does the end of the input
 *
 * Changes are noticed through the DAMAGE extension: the field is read (XShmGetImage) as soon as
 * the server reports drawing in it, so the times are not rounded to a polling period and the
 * probe does not compete with the game for the processor while nothing happens. While a click
 * is followed, the field is also read when 25 ms have passed without damage; a change found that
 * way is counted ("late"), so that a broken assumption shows in the results.
 *
 * Times are milliseconds of CLOCK_MONOTONIC. The screen must be 24 or 32 bits deep (Xvfb
 * -screen 0 WxHx24).
 */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kMaxEvents = 48, kSafetyReadMs = 25, kNothingDrawnMs = 2000 };

static Display* dpy;
static Window root;
static int damage_event_base;
static Damage damage;
static pid_t child;
static Window main_win;
static int win_x, win_y, win_w, win_h;
static int damage_seen; /* a damage event touched the watched rectangle since the last read */
static int watch_x, watch_y, watch_w, watch_h;
static long damage_count;
static int bbox_x0, bbox_y0, bbox_x1, bbox_y1; /* union of the damage counted, screen pixels */

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static void sleep_ms(double ms) {
    struct timespec ts;
    ts.tv_sec = (time_t)(ms / 1000);
    ts.tv_nsec = (long)((ms - ts.tv_sec * 1000.0) * 1e6);
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

static void fail(const char* what) {
    printf("{\"error\": \"%s\"}\n", what);
    fflush(stdout);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, NULL, 0);
    }
    exit(1);
}

static int ignore_x_errors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e; /* a window that vanished between an event and a query is not a failure */
    return 0;
}

/* ---- screen reads ---- */

typedef struct {
    XImage* img;
    XShmSegmentInfo shm;
    int w, h;
} Frame;

static void frame_init(Frame* f, int w, int h) {
    int scr = DefaultScreen(dpy);
    f->w = w;
    f->h = h;
    f->img = XShmCreateImage(dpy, DefaultVisual(dpy, scr), DefaultDepth(dpy, scr), ZPixmap, NULL,
                             &f->shm, w, h);
    if (!f->img || f->img->bits_per_pixel != 32)
        fail("the screen must be 24 or 32 bits deep");
    f->shm.shmid = shmget(IPC_PRIVATE, (size_t)f->img->bytes_per_line * h, IPC_CREAT | 0600);
    if (f->shm.shmid < 0)
        fail("shmget failed");
    f->shm.shmaddr = f->img->data = shmat(f->shm.shmid, NULL, 0);
    f->shm.readOnly = False;
    XShmAttach(dpy, &f->shm);
    XSync(dpy, False);
    shmctl(f->shm.shmid, IPC_RMID, NULL); /* freed once both sides detach */
}

static void frame_free(Frame* f) {
    if (!f->img)
        return;
    XShmDetach(dpy, &f->shm);
    XDestroyImage(f->img);
    shmdt(f->shm.shmaddr);
    f->img = NULL;
}

static int frame_read(Frame* f, int x, int y) {
    return XShmGetImage(dpy, root, f->img, x, y, AllPlanes);
}

static inline uint32_t pixel(const Frame* f, int x, int y) {
    return ((const uint32_t*)(f->img->data + (size_t)y * f->img->bytes_per_line))[x] & 0xffffff;
}

/* A mark pixel is strongly coloured or dark: the red and blue marks are, the paper, the grid
   and the pale highlight of the last move are not. */
static inline int is_mark_pixel(uint32_t p) {
    int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    int hi = r > g ? (r > b ? r : b) : (g > b ? g : b);
    int lo = r < g ? (r < b ? r : b) : (g < b ? g : b);
    return hi - lo >= 100 || hi < 90;
}

/* ---- events ---- */

static int overlaps(int x, int y, int w, int h, int ax, int ay, int aw, int ah) {
    return x < ax + aw && ax < x + w && y < ay + ah && ay < y + h;
}

static void handle_event(XEvent* ev) {
    if (ev->type == damage_event_base + XDamageNotify) {
        XDamageNotifyEvent* de = (XDamageNotifyEvent*)ev;
        if (overlaps(de->area.x, de->area.y, de->area.width, de->area.height, watch_x, watch_y,
                     watch_w, watch_h)) {
            int x0 = de->area.x, y0 = de->area.y;
            int x1 = x0 + de->area.width, y1 = y0 + de->area.height;
            if (damage_count == 0) {
                bbox_x0 = x0, bbox_y0 = y0, bbox_x1 = x1, bbox_y1 = y1;
            } else {
                if (x0 < bbox_x0)
                    bbox_x0 = x0;
                if (y0 < bbox_y0)
                    bbox_y0 = y0;
                if (x1 > bbox_x1)
                    bbox_x1 = x1;
                if (y1 > bbox_y1)
                    bbox_y1 = y1;
            }
            damage_seen = 1;
            damage_count++;
        }
    } else if (ev->type == ConfigureNotify && ev->xconfigure.window == main_win) {
        win_x = ev->xconfigure.x;
        win_y = ev->xconfigure.y;
        win_w = ev->xconfigure.width;
        win_h = ev->xconfigure.height;
    }
}

static void drain_events(void) {
    while (XPending(dpy)) {
        XEvent ev;
        XNextEvent(dpy, &ev);
        handle_event(&ev);
    }
}

/* Waits for X events at most `ms` milliseconds and handles them. */
/* Handles the events already queued (some arrive while a screen read waits for its reply) and,
   unless one of them was damage in the watched rectangle, waits at most `ms` for more. */
static void wait_events(double ms) {
    drain_events();
    if (damage_seen)
        return;
    struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
    int timeout = ms <= 0 ? 0 : (int)(ms + 0.999);
    if (poll(&p, 1, timeout) > 0)
        drain_events();
}

static void set_watch(int x, int y, int w, int h) {
    watch_x = x;
    watch_y = y;
    watch_w = w;
    watch_h = h;
    damage_seen = 0;
}

/* ---- start-up ---- */

static long window_pid(Window w) {
    Atom pid_atom = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = NULL;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after,
                           &data) == Success &&
        data && n == 1 && format == 32)
        pid = *(long*)data;
    if (data)
        XFree(data);
    return pid;
}

static int window_is(Window w, const char* title, int min_w, int min_h) {
    XWindowAttributes a;
    char* name = NULL;
    int ok = 0;
    if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable)
        return 0;
    if (a.width < min_w || a.height < min_h)
        return 0;
    if (strncmp(title, "class:", 6) == 0) {
        XClassHint hint = {0};
        if (XGetClassHint(dpy, w, &hint)) {
            ok = hint.res_class && strcasecmp(hint.res_class, title + 6) == 0;
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
    } else if (XFetchName(dpy, w, &name) && name) {
        ok = strcmp(name, title) == 0;
        XFree(name);
    }
    if (ok) {
        Window dummy;
        XTranslateCoordinates(dpy, w, root, 0, 0, &win_x, &win_y, &dummy);
        win_w = a.width;
        win_h = a.height;
    }
    return ok;
}

static void start_program(const char* title, int min_w, int min_h, const char* logfile,
                          char** argv) {
    int sw = DisplayWidth(dpy, DefaultScreen(dpy)), sh = DisplayHeight(dpy, DefaultScreen(dpy));
    Frame before = {0}, cur = {0};
    frame_init(&before, sw, sh);
    frame_read(&before, 0, 0);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    set_watch(0, 0, 0, 0);
    XSync(dpy, False);

    double t0 = now_ms();
    child = fork();
    if (child < 0)
        fail("fork failed");
    if (child == 0) {
        int fd = open(logfile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        execvp(argv[0], argv);
        _exit(127);
    }

    /* Windows of the program mapped so far; the main window is looked for among them again
       after every event, since its name may arrive after it is mapped. */
    Window mapped[64];
    int n_mapped = 0;
    double t_first_window = -1, t_map = -1, t_paint = -1, last_read = 0;
    double deadline = t0 + 30000;
    int reads = 0;
    while (now_ms() < deadline && t_paint < 0) {
        int status;
        if (waitpid(child, &status, WNOHANG) == child) {
            child = 0;
            fail("the program ended before its main window was painted");
        }
        struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
        if (!XPending(dpy))
            poll(&p, 1, main_win ? 5 : 2);
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && ev.xmap.event == root && n_mapped < 64 &&
                window_pid(ev.xmap.window) == child) {
                if (t_first_window < 0)
                    t_first_window = now_ms() - t0;
                mapped[n_mapped++] = ev.xmap.window;
            } else if (ev.type == UnmapNotify && ev.xunmap.window == main_win) {
                main_win = 0; /* mapped again later: start over */
                t_map = -1;
            }
            handle_event(&ev);
        }
        if (!main_win) {
            for (int i = 0; i < n_mapped; i++)
                if (window_is(mapped[i], title, min_w, min_h)) {
                    main_win = mapped[i];
                    t_map = now_ms() - t0;
                    XSelectInput(dpy, main_win, StructureNotifyMask);
                    damage = XDamageCreate(dpy, root, XDamageReportRawRectangles);
                    set_watch(win_x, win_y, win_w, win_h);
                    damage_seen = 1;
                    break;
                }
        }
        if (!main_win)
            continue;
        double t = now_ms();
        if (!damage_seen && t - last_read < kSafetyReadMs)
            continue;
        int x0 = win_x < 0 ? 0 : win_x, y0 = win_y < 0 ? 0 : win_y;
        int w = x0 + win_w > sw ? sw - x0 : win_w, h = y0 + win_h > sh ? sh - y0 : win_h;
        if (w <= 0 || h <= 0)
            continue;
        if (cur.img && (cur.w != w || cur.h != h))
            frame_free(&cur);
        if (!cur.img)
            frame_init(&cur, w, h);
        damage_seen = 0;
        last_read = t;
        if (!frame_read(&cur, x0, y0))
            continue;
        reads++;
        long differ = 0;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                if (pixel(&cur, x, y) != pixel(&before, x0 + x, y0 + y))
                    differ++;
        if (differ * 2 >= (long)w * h)
            t_paint = t - t0;
    }
    frame_free(&cur);
    frame_free(&before);
    if (t_paint < 0)
        fail("the main window was not painted within 30 s");
    printf(
        "{\"pid\": %d, \"window\": %lu, \"x\": %d, \"y\": %d, \"w\": %d, \"h\": %d, "
        "\"first_window_ms\": %.2f, \"map_ms\": %.2f, \"paint_ms\": %.2f, \"reads\": %d}\n",
        child, main_win, win_x, win_y, win_w, win_h, t_first_window, t_map, t_paint, reads);
    fflush(stdout);
    set_watch(0, 0, 0, 0); /* each command watches what it needs */
}

/* ---- commands ---- */

typedef struct {
    double first, last;
    int n;
    float t[kMaxEvents];
    int px[kMaxEvents];
} CellLog;

typedef struct {
    int fx, fy, fw, fh, cols, rows;
    double cw, ch;
    int* cell_of; /* field pixel -> cell index */
} Grid;

static void grid_init(Grid* g, int fx, int fy, int fw, int fh, double cw, double ch) {
    g->fx = fx;
    g->fy = fy;
    g->fw = fw;
    g->fh = fh;
    g->cw = cw;
    g->ch = ch;
    g->cols = (int)(fw / cw + 0.999);
    g->rows = (int)(fh / ch + 0.999);
    g->cell_of = malloc(sizeof(int) * (size_t)fw * fh);
    for (int y = 0; y < fh; y++)
        for (int x = 0; x < fw; x++) {
            int cx = (int)(x / cw), cy = (int)(y / ch);
            if (cx >= g->cols)
                cx = g->cols - 1;
            if (cy >= g->rows)
                cy = g->rows - 1;
            g->cell_of[y * fw + x] = cy * g->cols + cx;
        }
}

static void count_marks(const Grid* g, const Frame* f, long* out) {
    memset(out, 0, sizeof(long) * g->cols * g->rows);
    for (int y = 0; y < g->fh; y++)
        for (int x = 0; x < g->fw; x++)
            if (is_mark_pixel(pixel(f, x, y)))
                out[g->cell_of[y * g->fw + x]]++;
}

static int parse_field(char* args, Grid* g, int* rest, int nrest) {
    int fx, fy, fw, fh, used = 0;
    double cw, ch;
    if (sscanf(args, "%d %d %d %d %lf %lf%n", &fx, &fy, &fw, &fh, &cw, &ch, &used) != 6)
        return 0;
    if (fw <= 0 || fh <= 0 || fw > 4096 || fh > 4096 || cw < 2 || ch < 2)
        return 0;
    args += used;
    for (int i = 0; i < nrest; i++) {
        if (sscanf(args, "%d%n", &rest[i], &used) != 1)
            return 0;
        args += used;
    }
    grid_init(g, fx, fy, fw, fh, cw, ch);
    return 1;
}

/* What a command learns by following the field: every cell that changed, when (ms after t0) and
   how many pixels, and the mark pixels of every cell before and at the end. */
typedef struct {
    Grid g;
    int ncells;
    CellLog* log;
    long *marks0, *marks1;
    int* changed_px;
    Frame base, fa, fb;
    Frame *cur, *prev; /* swapped by pointer: an image keeps its segment's address */
    double t0;         /* absolute, ms of CLOCK_MONOTONIC */
    double elapsed;
    int reads, late;
} FieldFollow;

/* Reads the field as it is now: the picture later changes are found against. */
static void follow_start(FieldFollow* f) {
    Grid* g = &f->g;
    f->ncells = g->cols * g->rows;
    f->log = calloc(f->ncells, sizeof(CellLog));
    f->marks0 = calloc(f->ncells, sizeof(long));
    f->marks1 = calloc(f->ncells, sizeof(long));
    f->changed_px = calloc(f->ncells, sizeof(int));
    for (int i = 0; i < f->ncells; i++)
        f->log[i].first = f->log[i].last = -1;
    frame_init(&f->base, g->fw, g->fh);
    frame_init(&f->fa, g->fw, g->fh);
    frame_init(&f->fb, g->fw, g->fh);
    f->cur = &f->fa;
    f->prev = &f->fb;
    frame_read(&f->base, g->fx, g->fy);
    memcpy(f->prev->img->data, f->base.img->data, (size_t)f->base.img->bytes_per_line * g->fh);
    count_marks(g, &f->base, f->marks0);
    drain_events();
    set_watch(g->fx, g->fy, g->fw, g->fh);
}

/* Follows the field from f->t0 until TIMEOUT_MS, or until it has been quiet for QUIET_MS after
   the change that ends the wait: with `clicked` >= 0 a cell other than that one becoming a
   mark (and nothing drawn at all within 2 s ends it too), with `clicked` < 0 any change. */
static void follow_field(FieldFollow* f, double timeout, double quiet, int clicked) {
    Grid* g = &f->g;
    double t_last_change = -1, last_read = f->t0;
    int done_waiting = 0;
    for (;;) {
        double t = now_ms() - f->t0;
        if (t >= timeout)
            break;
        if (clicked >= 0 && t_last_change < 0 && t >= kNothingDrawnMs)
            break;
        if (done_waiting && t - t_last_change >= quiet)
            break;
        drain_events(); /* a probe held up by the load may find the damage waiting */
        if (!damage_seen) {
            double wait = kSafetyReadMs - (now_ms() - last_read);
            if (done_waiting && quiet - (t - t_last_change) < wait)
                wait = quiet - (t - t_last_change);
            if (wait > 0) {
                wait_events(wait);
                if (!damage_seen && now_ms() - last_read < kSafetyReadMs)
                    continue;
            }
        }
        int from_damage = damage_seen;
        damage_seen = 0;
        t = now_ms() - f->t0;
        last_read = now_ms();
        if (!frame_read(f->cur, g->fx, g->fy))
            continue;
        f->reads++;
        int changed = 0;
        memset(f->changed_px, 0, sizeof(int) * f->ncells);
        for (int y = 0; y < g->fh; y++) {
            const uint32_t* c =
                (const uint32_t*)(f->cur->img->data + (size_t)y * f->cur->img->bytes_per_line);
            const uint32_t* p =
                (const uint32_t*)(f->prev->img->data + (size_t)y * f->prev->img->bytes_per_line);
            if (!memcmp(c, p, (size_t)g->fw * 4))
                continue;
            for (int x = 0; x < g->fw; x++)
                if ((c[x] ^ p[x]) & 0xffffff) {
                    f->changed_px[g->cell_of[y * g->fw + x]]++;
                    changed = 1;
                }
        }
        if (changed) {
            if (!from_damage)
                f->late++;
            t_last_change = t;
            count_marks(g, f->cur, f->marks1);
            double threshold = 0.15 * g->cw * g->ch;
            for (int k = 0; k < f->ncells; k++) {
                if (!f->changed_px[k])
                    continue;
                CellLog* l = &f->log[k];
                if (l->first < 0)
                    l->first = t;
                l->last = t;
                if (l->n < kMaxEvents) {
                    l->t[l->n] = (float)t;
                    l->px[l->n] = f->changed_px[k];
                    l->n++;
                }
                if (clicked < 0 ||
                    (k != clicked && f->marks0[k] < threshold && f->marks1[k] >= threshold))
                    done_waiting = 1;
            }
        }
        Frame* tmp = f->cur;
        f->cur = f->prev;
        f->prev = tmp;
    }
    f->elapsed = now_ms() - f->t0;
    count_marks(g, f->prev, f->marks1);
    set_watch(0, 0, 0, 0);
}

/* The cells that changed, as the "cells" list of a JSON answer; times are ms after t0 plus
   `offset`. */
static void print_cells(const FieldFollow* f, double offset) {
    int cols = f->g.cols;
    printf("\"cells\": [");
    int first = 1;
    for (int k = 0; k < f->ncells; k++) {
        const CellLog* l = &f->log[k];
        if (l->first < 0)
            continue;
        printf("%s{\"c\": [%d, %d], \"marks0\": %ld, \"marks1\": %ld, \"ev\": [", first ? "" : ", ",
               k % cols, k / cols, f->marks0[k], f->marks1[k]);
        for (int i = 0; i < l->n; i++)
            printf("%s[%.2f, %d]", i ? ", " : "", offset + l->t[i], l->px[i]);
        printf("]}");
        first = 0;
    }
    printf("]");
}

static void follow_free(FieldFollow* f) {
    frame_free(&f->base);
    frame_free(&f->fa);
    frame_free(&f->fb);
    free(f->log);
    free(f->marks0);
    free(f->marks1);
    free(f->changed_px);
    free(f->g.cell_of);
}

static void cmd_click(char* args) {
    int cx, cy, used = 0;
    int rest[2];
    FieldFollow f = {0};
    if (sscanf(args, "%d %d%n", &cx, &cy, &used) != 2 || !parse_field(args + used, &f.g, rest, 2)) {
        printf("{\"error\": \"click: bad arguments\"}\n");
        return;
    }
    Grid* g = &f.g;
    int clicked = (int)((cy - g->fy) / g->ch) * g->cols + (int)((cx - g->fx) / g->cw);

    XTestFakeMotionEvent(dpy, -1, cx, cy, CurrentTime);
    XSync(dpy, False);
    double settle_until = now_ms() + 250; /* hover drawing happens here, before the baseline */
    while (now_ms() < settle_until)
        wait_events(settle_until - now_ms());

    follow_start(&f);
    f.t0 = now_ms();
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XFlush(dpy);
    double t_sent = now_ms() - f.t0;
    follow_field(&f, rest[0], rest[1], clicked);

    printf(
        "{\"t0_abs\": %.3f, \"t_sent_ms\": %.3f, \"elapsed_ms\": %.1f, \"reads\": %d, "
        "\"late\": %d, \"cols\": %d, \"rows\": %d, \"clicked\": [%d, %d], ",
        f.t0, t_sent, f.elapsed, f.reads, f.late, g->cols, g->rows, clicked % g->cols,
        clicked / g->cols);
    print_cells(&f, 0);
    printf("}\n");
    follow_free(&f);
}

/* Waits until the field has not been drawn for `quiet` ms, at most `limit` ms. */
static void settle_field(const Grid* g, double quiet, double limit) {
    drain_events();
    set_watch(g->fx, g->fy, g->fw, g->fh);
    double start = now_ms(), last = start;
    while (now_ms() - last < quiet && now_ms() - start < limit) {
        wait_events(quiet - (now_ms() - last));
        if (damage_seen) {
            damage_seen = 0;
            last = now_ms();
        }
    }
    set_watch(0, 0, 0, 0);
}

static void cmd_await(char* args) {
    int rest[1], quiet = 0;
    FieldFollow f = {0};
    if (!parse_field(args, &f.g, rest, 1)) {
        printf("{\"error\": \"await: bad arguments\"}\n");
        return;
    }
    if (sscanf(args, "%*d %*d %*d %*d %*f %*f %*d %d", &quiet) != 1 || quiet < 0)
        quiet = 0;
    settle_field(&f.g, 100, 3000);
    follow_start(&f);
    f.t0 = now_ms();
    printf("{\"armed\": true, \"t0_abs\": %.3f}\n", f.t0);
    fflush(stdout);
    follow_field(&f, rest[0], quiet, -1);
    double first = -1;
    for (int k = 0; k < f.ncells; k++)
        if (f.log[k].first >= 0 && (first < 0 || f.log[k].first < first))
            first = f.log[k].first;
    printf("{\"t0_abs\": %.3f, \"elapsed_ms\": %.1f, \"reads\": %d, \"late\": %d, ", f.t0,
           f.elapsed, f.reads, f.late);
    if (first >= 0)
        printf("\"first_abs\": %.3f, ", f.t0 + first);
    else
        printf("\"first_abs\": null, ");
    printf("\"cols\": %d, \"rows\": %d, ", f.g.cols, f.g.rows);
    print_cells(&f, f.t0);
    printf("}\n");
    follow_free(&f);
}

static void cmd_marks(char* args) {
    Grid g;
    if (!parse_field(args, &g, NULL, 0)) {
        printf("{\"error\": \"marks: bad arguments\"}\n");
        return;
    }
    Frame f = {0};
    frame_init(&f, g.fw, g.fh);
    frame_read(&f, g.fx, g.fy);
    long* marks = calloc(g.cols * g.rows, sizeof(long));
    count_marks(&g, &f, marks);
    printf("{\"cols\": %d, \"rows\": %d, \"marks\": [", g.cols, g.rows);
    int first = 1;
    for (int k = 0; k < g.cols * g.rows; k++)
        if (marks[k]) {
            printf("%s[%d, %d, %ld]", first ? "" : ", ", k % g.cols, k / g.cols, marks[k]);
            first = 0;
        }
    printf("]}\n");
    frame_free(&f);
    free(marks);
    free(g.cell_of);
}

/* Counts the bursts of drawing in the main window: damage events closer than 4 ms apart are
   one frame. */
static void cmd_watch(char* args) {
    double ms = atof(args);
    if (ms <= 0 || ms > 600000) {
        printf("{\"error\": \"watch: bad duration\"}\n");
        return;
    }
    drain_events();
    set_watch(win_x, win_y, win_w, win_h);
    damage_count = 0;
    int frames = 0;
    double t0 = now_ms(), last_event = -1e9;
    while (now_ms() - t0 < ms) {
        wait_events(ms - (now_ms() - t0));
        if (damage_seen) {
            damage_seen = 0;
            double t = now_ms();
            if (t - last_event >= 4)
                frames++;
            last_event = t;
        }
    }
    set_watch(0, 0, 0, 0);
    printf("{\"ms\": %.1f, \"frames\": %d, \"damage_events\": %ld", now_ms() - t0, frames,
           damage_count);
    if (damage_count)
        printf(", \"drawn_box\": [%d, %d, %d, %d]", bbox_x0 - win_x, bbox_y0 - win_y,
               bbox_x1 - bbox_x0, bbox_y1 - bbox_y0);
    printf("}\n");
}

static void cmd_press(char* args) {
    int x, y;
    if (sscanf(args, "%d %d", &x, &y) != 2) {
        printf("{\"error\": \"press: bad arguments\"}\n");
        return;
    }
    XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XSync(dpy, False);
    drain_events();
    printf("{\"ok\": true}\n");
}

static void cmd_shot(char* args) {
    char* path = strtok(args, " \n");
    FILE* out = path ? fopen(path, "wb") : NULL;
    if (!out) {
        printf("{\"error\": \"shot: cannot write\"}\n");
        return;
    }
    XImage* im = XGetImage(dpy, root, win_x, win_y, win_w, win_h, AllPlanes, ZPixmap);
    if (!im) {
        fclose(out);
        printf("{\"error\": \"shot: cannot read the screen\"}\n");
        return;
    }
    fprintf(out, "P6\n%d %d\n255\n", win_w, win_h);
    for (int y = 0; y < win_h; y++)
        for (int x = 0; x < win_w; x++) {
            unsigned long p = XGetPixel(im, x, y);
            unsigned char rgb[3] = {(p >> 16) & 255, (p >> 8) & 255, p & 255};
            fwrite(rgb, 1, 3, out);
        }
    fclose(out);
    XDestroyImage(im);
    printf("{\"ok\": true}\n");
}

static int stop_program(void) {
    int status = -1;
    if (child <= 0)
        return status;
    kill(child, SIGTERM);
    for (int i = 0; i < 300; i++) {
        if (waitpid(child, &status, WNOHANG) == child) {
            child = 0;
            return status;
        }
        sleep_ms(10);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    child = 0;
    return status;
}

int main(int argc, char** argv) {
    if (argc < 7 || strcmp(argv[5], "--") != 0) {
        fprintf(stderr, "usage: screen_probe TITLE MIN_W MIN_H LOGFILE -- PROGRAM [ARGS...]\n");
        return 2;
    }
    signal(SIGPIPE, SIG_IGN);
    dpy = XOpenDisplay(NULL);
    if (!dpy)
        fail("cannot open the display");
    XSetErrorHandler(ignore_x_errors);
    root = DefaultRootWindow(dpy);
    int major, minor, error_base, event_base;
    Bool pixmaps;
    if (!XShmQueryVersion(dpy, &major, &minor, &pixmaps))
        fail("no MIT-SHM extension");
    if (!XTestQueryExtension(dpy, &event_base, &error_base, &major, &minor))
        fail("no XTEST extension");
    if (!XDamageQueryExtension(dpy, &damage_event_base, &error_base))
        fail("no DAMAGE extension");

    start_program(argv[1], atoi(argv[2]), atoi(argv[3]), argv[4], argv + 6);

    char line[4096];
    while (fgets(line, sizeof line, stdin)) {
        char* args = line;
        char* cmd = strsep(&args, " \n");
        if (!args)
            args = "";
        int status;
        if (child > 0 && waitpid(child, &status, WNOHANG) == child) {
            child = 0;
            printf("{\"error\": \"the program has ended\"}\n");
            fflush(stdout);
            break;
        }
        if (!strcmp(cmd, "click"))
            cmd_click(args);
        else if (!strcmp(cmd, "await"))
            cmd_await(args);
        else if (!strcmp(cmd, "marks"))
            cmd_marks(args);
        else if (!strcmp(cmd, "watch"))
            cmd_watch(args);
        else if (!strcmp(cmd, "press"))
            cmd_press(args);
        else if (!strcmp(cmd, "shot"))
            cmd_shot(args);
        else if (!strcmp(cmd, "quit"))
            break;
        else
            printf("{\"error\": \"unknown command\"}\n");
        fflush(stdout);
    }
    int status = stop_program();
    printf("{\"exit_status\": %d}\n", status);
    fflush(stdout);
    if (damage)
        XDamageDestroy(dpy, damage);
    XCloseDisplay(dpy);
    return 0;
}
