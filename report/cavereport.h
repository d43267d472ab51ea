// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace orvinel
{

class ReportDocument;
struct CaveSketch;

// The dragon's cave's report: the document becomes the question line, the figure drawn in
// characters with its name, and the answer's text; a note the user made, under the question.
// Whatever the document held is gone, once the document allows it; false (and nothing written)
// when it keeps its text.
bool writeCaveReport(ReportDocument& document, const QString& answer, const QString& date,
                     const CaveSketch& sketch, const QString& text, const QString& note = {});

} // namespace orvinel
