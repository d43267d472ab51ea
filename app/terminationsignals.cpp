// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminationsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace orvinel
{

namespace
{

// The notifier reads end 0 and the handler writes end 1; the handlers are installed only after
// pipe2 succeeds.
int g_pipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int signal)
{
    // The write can change errno under the code the signal interrupted, so it is restored.
    const int savedErrno = errno;
    const char byte = char(signal);
    // Async-signal-safe; a full pipe already holds a pending signal.
    [[maybe_unused]] const auto written = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals& TerminationSignals::watch()
{
    static TerminationSignals* watcher = [] {
        auto* w = new TerminationSignals;
        w->setParent(QCoreApplication::instance());
        // Without a pipe, no handler is installed and received is never emitted.
        if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return w;
        auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, w);
        QObject::connect(notifier, &QSocketNotifier::activated, w, [w] {
            char buffer[16];
            ssize_t n;
            int last = 0;
            // The read end is non-blocking, so the loop drains everything and stops at EAGAIN;
            // only the last signal counts: SIGINT then SIGTERM emits one received(SIGTERM).
            while ((n = ::read(g_pipe[0], buffer, sizeof buffer)) > 0)
                last = buffer[n - 1];
            if (last) Q_EMIT w->received(last);
        });
        struct sigaction action = {};
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        // Calls interrupted by the handler resume instead of failing with EINTR.
        action.sa_flags = SA_RESTART;
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            sigaction(signal, &action, nullptr);
        return w;
    }();
    return *watcher;
}

} // namespace orvinel
