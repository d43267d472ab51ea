// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPageSize>
#include <QString>

class QTextDocument;

// A document written as a PDF file, laid out as it prints: margins of one inch from the
// paper's edges, the document's own pages, the default printer's paper or A4 without one.
namespace orvinel::pdfexport
{

// The paper of the default printer; A4 when there is none (or it names no size).
QPageSize paper();

// Lays the PDF out in a temporary file and saves it as every file is saved: a failure leaves
// no half file and an existing file as it was; a link is followed, a read-only file refused.
// False with the reason.
bool write(const QTextDocument* document, const QString& path, QString* reason = nullptr,
           const QPageSize& pageSize = paper());

// The document window's words for it, in the language in force: the command (Croatian, the
// design's language, for a code that matches none) and the failure message (%1 the file, %2
// why; one of the window's messages, English for a code that matches none).
QString command();
QString failedMessage();

} // namespace orvinel::pdfexport
