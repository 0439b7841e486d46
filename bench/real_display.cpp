/*
 * Sends pointer and key input to an X display and times the drawing that follows, over one xcb
 * connection. Input goes out as XTest requests, each followed by flush(), which waits until the
 * server has handled it. Drawing comes back as DAMAGE events in the connection's queue, which
 * takeDamage empties and stamps with the local clock. timeToFrame joins the two: it waits for
 * stillness, sends, and follows the events until they stop.
 */
#include "real_display.h"

#include <chrono>
#include <stdexcept>

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace orvi {
namespace {

/// How long the screen stays unchanged before a frame counts as the last: longer than any program's own step
/// between two paints of one answer, shorter than a caret's blink.
constexpr int stillMs = 150;
/// How long an input may wait for its first frame.
constexpr int patienceMs = 5000;

// The steady clock never jumps when the system time is set, so differences between two readings
// hold.
qint64 now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// The connection belongs to m_display from the start, so it is closed also when a check below
// throws.
RealDisplay::RealDisplay(const Desktop& desktop)
    : m_display(xcb_connect(desktop.display().toLatin1(), nullptr), xcb_disconnect)
{
    xcb_connection_t* display = m_display.get();
    if (xcb_connection_has_error(display))
        throw std::runtime_error("no display");
    m_root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(display, &xcb_damage_id);
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(display, &xcb_test_id);
    if (!damage || !damage->present || !test || !test->present)
        throw std::runtime_error("the display has no DAMAGE or XTest");
    // The server gives each extension its event numbers when it runs, so this one must be worked
    // out for each connection.
    m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    // The DAMAGE protocol wants the version agreed before any other request of the extension. The
    // reply itself is not needed and is just freed.
    free(xcb_damage_query_version_reply(display, xcb_damage_query_version(display, 1, 1), nullptr));
    // Every drawing on the screen, whichever window it is in, is reported as the rectangle it changed.
    xcb_damage_create(display, xcb_generate_id(display), m_root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    flush();
}

RealDisplay::~RealDisplay() = default;

void RealDisplay::flush()
{
    // The server answers requests in order, so the reply to this harmless question shows that
    // those before it have been handled.
    free(xcb_get_input_focus_reply(m_display.get(), xcb_get_input_focus(m_display.get()), nullptr));
}

// Returns as soon as a batch of events held damage, or false when waitMs has passed without any.
// `last` is left untouched when false is returned.
bool RealDisplay::takeDamage(int waitMs, qint64& last)
{
    bool any = false;
    const qint64 until = now() + qint64(waitMs) * 1'000'000;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_display.get())) {
            // The top bit marks events sent by another client and is masked off: 0xDB and 0x5B
            // both count as type 0x5B.
            if ((event->response_type & 0x7f) == m_damageEvent) {
                last = now();
                any = true;
            }
            free(event);
        }
        if (xcb_connection_has_error(m_display.get()))
            throw std::runtime_error("the display has gone");
        const qint64 left = until - now();
        if (any || left <= 0)
            return any;
        pollfd descriptor{xcb_get_file_descriptor(m_display.get()), POLLIN, 0};
        // Whole milliseconds are cut off, so 0.4 ms left would give 0 and make the loop spin; at
        // least 1 is waited.
        poll(&descriptor, 1, int(std::max<qint64>(1, left / 1'000'000)));
    }
}

void RealDisplay::awaitStill()
{
    qint64 last = 0;
    // Each call that finds damage starts the wait anew, so this ends after 300 ms without a
    // change.
    while (takeDamage(stillMs * 2, last))
        ;
}

double RealDisplay::timeToFrame(const std::function<void()>& send)
{
    awaitStill();
    const qint64 start = now();
    send();
    qint64 last = 0;
    if (!takeDamage(patienceMs, last))
        throw std::runtime_error("the screen did not change");
    // Each frame's reports come together; the answer has ended when no more come for a while.
    for (qint64 later = last; takeDamage(stillMs, later);)
        last = later;
    // The quiet time at the end is not counted: changes at 12 and 20 ms followed by stillness give
    // 20.
    return double(last - start) / 1e6;
}

void RealDisplay::move(QPoint point)
{
    xcb_test_fake_input(m_display.get(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, qint16(point.x()),
                        qint16(point.y()), 0);
    flush();
}

void RealDisplay::press()
{
    xcb_test_fake_input(m_display.get(), XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    flush();
}

void RealDisplay::release()
{
    xcb_test_fake_input(m_display.get(), XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    flush();
}

void RealDisplay::click(QPoint point)
{
    move(point);
    press();
    release();
}

void RealDisplay::key(unsigned keysym)
{
    xcb_connection_t* display = m_display.get();
    const xcb_setup_t* setup = xcb_get_setup(display);
    // Both ends of the keycode range are in use, hence the + 1.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
        xcb_get_keyboard_mapping_reply(display, xcb_get_keyboard_mapping(display, setup->min_keycode, count), nullptr),
        std::free);
    if (!mapping)
        throw std::runtime_error("no keyboard mapping");
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    // Each keycode has a row of symbols, of which just the first, without modifiers, is compared.
    // With 7 to a row and a lowest keycode of 8, index 30 reads symbol 210 and stands for keycode
    // 38. A symbol found only with Shift ends in the throw below.
    for (int code = 0; code < count; ++code)
        if (symbols[code * mapping->keysyms_per_keycode] == keysym) {
            const auto keycode = std::uint8_t(setup->min_keycode + code);
            xcb_test_fake_input(display, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_test_fake_input(display, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            flush();
            return;
        }
    throw std::runtime_error("no key for that symbol");
}

} // namespace orvi
