// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cavereport.h"

#include "cavereading.h"
#include "reportdocument.h"

namespace orvinel
{

bool writeCaveReport(ReportDocument& document, const QString& answer, const QString& date,
                     const CaveSketch& sketch, const QString& text, const QString& note)
{
    if (!document.mayDiscardText()) return false;
    const QString br = QStringLiteral("\n");
    document.setInsertionSize(12);
    document.setDocumentCharset(238);
    document.setText(br + answer + QStringLiteral(" (") + date + QLatin1Char(')') + br +
                     (note.isEmpty() ? QString() : note + br) + br);
    document.setInsertionSize(10);
    const int drawingAt = int(document.text().size());
    document.setText(document.text() + sketch.picture + QLatin1Char(' ') + sketch.name);
    document.setText(document.text() + br + text);
    document.setDrawingFace(drawingAt, int(sketch.picture.size()));
    return true;
}

} // namespace orvinel
