// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace orvinel
{

// The document that the chart and cave reports write into, as the reports see it: an insertion
// point with a face and a size, and the whole text. The document window is one.
class ReportDocument
{
public:
    virtual ~ReportDocument() = default;

    virtual void setInsertionSize(double points) = 0;
    virtual void setInsertionFace(const QString& face) = 0;
    virtual QString selectedText() const = 0;
    virtual void insertText(const QString& text) = 0; // after the selected text, which stays
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    // Asked before a report replaces the whole text; false when the text must stay.
    virtual bool mayDiscardText() { return true; }
    virtual void setDocumentCharset(int charset) = 0;
    virtual void setDocumentFace(const QString& face) = 0;

    // The figure drawings of the reports: rows of asterisks whose points must stand in
    // columns, so they are written in a fixed-pitch face. The insertion face stays as it was.
    static inline const QString drawingFace = QStringLiteral("Courier New");
    virtual void insertDrawing(const QString& text) = 0;
    virtual void setDrawingFace(int position, int length) = 0; // on text already there

    // A picture at the insertion point (the analysis drawn on the shield); a document that
    // holds text only leaves it out.
    virtual void insertPicture(const QImage& picture) { Q_UNUSED(picture); }
};

} // namespace orvinel
