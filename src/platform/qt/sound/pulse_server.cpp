/*
 * Connects to a sound server through a threaded main loop, and counts it as answering only if it
 * becomes ready and lists at least one sink within the time given. connect runs answers on the
 * caller's thread, which starts the library's thread and sleeps on the loop's signal. The state
 * callback, the deadline timer, the end of the sink list and giveUp from another thread each wake
 * that sleep. The destructor stops the library's thread before it frees the context and the loop.
 */
#include "platform/qt/sound/pulse_server.h"

#include <pulse/rtclock.h>

namespace tumbrix::platform::detail {

namespace {

// Shared by the waiting thread and the callbacks, which run on the library's thread under its
// lock: late is set by the deadline, and sinks is counted by the listing.
struct Asking {
    pa_threaded_mainloop* loop;
    bool late = false;
    int sinks = 0;
};

void wake(pa_context*, void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); }

void tooLate(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* asking) {
    static_cast<Asking*>(asking)->late = true;
    pa_threaded_mainloop_signal(static_cast<Asking*>(asking)->loop, 0);
}

void countSink(pa_context*, const pa_sink_info* sink, int eol, void* asking) {
    if (!eol && sink) ++static_cast<Asking*>(asking)->sinks;
    // A non-zero eol ends the listing, and the waiting loop in answers sees it no longer running.
    if (eol) pa_threaded_mainloop_signal(static_cast<Asking*>(asking)->loop, 0);
}

}  // namespace

// The loop exists from the start, so that giveUp() always has its lock.
PulseServer::PulseServer() : loop_(pa_threaded_mainloop_new()) {}

bool PulseServer::connect(const std::string& address, int withinMs) {
    if (!loop_) return false;
    const bool answered = answers(address, withinMs);
    Lock lock(*this);
    // Read under the lock, so a giveUp that arrives while answers runs turns even a server that
    // answered into false.
    return answered && !givenUp_;
}

void PulseServer::giveUp() {
    if (!loop_) return;
    Lock lock(*this);
    givenUp_ = true;
    pa_threaded_mainloop_signal(loop_, 0);
}

bool PulseServer::connected() const { return context_ && pa_context_get_state(context_) == PA_CONTEXT_READY; }

bool PulseServer::answers(const std::string& address, int withinMs) {
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    pa_proplist* names = pa_proplist_new();
    pa_proplist_sets(names, PA_PROP_APPLICATION_NAME, "Tumbrix II");
    pa_proplist_sets(names, PA_PROP_APPLICATION_ID, "tumbrix");
    context_ = pa_context_new_with_proplist(api, "Tumbrix II", names);
    pa_proplist_free(names);
    if (!context_) return false;
    pa_context_set_state_callback(context_, wake, loop_);
    // The game starts no sound server of its own: the desktop runs one, or
    // the game is silent.
    if (pa_context_connect(context_, address.empty() ? nullptr : address.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;

    Lock lock(*this);
    // running_ tells the destructor that the library's thread must be stopped.
    if (pa_threaded_mainloop_start(loop_) < 0) return false;
    running_ = true;
    Asking asking{loop_};
    // With withinMs at 2000, the deadline falls 2,000,000 microseconds after now.
    pa_time_event* deadline = pa_context_rttime_new(
        context_, pa_rtclock_now() + static_cast<pa_usec_t>(withinMs) * PA_USEC_PER_MSEC, tooLate, &asking);
    const auto over = [&] { return asking.late || givenUp_; };
    const auto giveUp = [&] {
        api->time_free(deadline);
        return false;
    };
    // Waits until the context is ready. A failed or terminated state, the deadline or a giveUp
    // ends the wait with false.
    for (pa_context_state_t state; (state = pa_context_get_state(context_)) != PA_CONTEXT_READY;) {
        if (!PA_CONTEXT_IS_GOOD(state) || over()) return giveUp();
        pa_threaded_mainloop_wait(loop_);
    }
    // A server with no sink would take the clips and play them nowhere.
    pa_operation* listing = pa_context_get_sink_info_list(context_, countSink, &asking);
    if (!listing) return giveUp();
    while (pa_operation_get_state(listing) == PA_OPERATION_RUNNING && !over()) pa_threaded_mainloop_wait(loop_);
    // The listing may be cut short by the deadline or a giveUp; sinks then counts only those
    // listed so far.
    if (pa_operation_get_state(listing) == PA_OPERATION_RUNNING) pa_operation_cancel(listing);
    pa_operation_unref(listing);
    api->time_free(deadline);
    // A server that became ready but reports no sink still counts as not answering.
    return asking.sinks > 0;
}

PulseServer::~PulseServer() {
    // Once the library's thread has stopped, nothing calls back.
    if (running_) pa_threaded_mainloop_stop(loop_);
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (loop_) pa_threaded_mainloop_free(loop_);
}

}  // namespace tumbrix::platform::detail
