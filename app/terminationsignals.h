// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace orvinel
{

// SIGTERM, SIGINT and SIGHUP (a logout, `kill`, Ctrl+C in a terminal) as a Qt signal, delivered
// in the event loop (a modal question's loop included), so that the program ends through its
// own path instead of dying inside a signal handler. The handler only writes the signal's number
// into a pipe; the event loop reads it.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    // The one watcher, installing the handlers at its first use (after the application object
    // exists).
    static TerminationSignals& watch();

Q_SIGNALS:
    void received(int signal);

private:
    TerminationSignals() = default;
};

} // namespace orvinel
