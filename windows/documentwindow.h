// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "documentfile.h"
#include "reportdocument.h"
#include "userdialogs.h"

#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QThread>

#include <memory>

class QAction;
class QLabel;
class QPrinter;
class QTextDocument;
class QTextEdit;

namespace orvinel
{

class DocumentFeed;

// The document window: one rich-text document that the reports write into and the user
// saves, opens and prints.
class DocumentWindow : public QMainWindow, public ReportDocument
{
    Q_OBJECT
public:
    struct Setup {
        QFont sharedFont;      // its face becomes the document font's
        QString programFolder; // where the file dialogs start before the user chose a folder
        UserDialogs* dialogs = nullptr; // the program's; without them the desktop's own
    };
    explicit DocumentWindow(Setup setup, QWidget* parent = nullptr);
    ~DocumentWindow() override;

    // The document operations the reports use.
    void setInsertionSize(double points) override;
    void setInsertionFace(const QString& face) override;
    QString selectedText() const override;
    void insertText(const QString& text) override; // after the selected text, which stays
    QString text() const override;
    void setText(const QString& text) override;
    void setDocumentCharset(int charset) override;
    void setDocumentFace(const QString& face) override;
    void insertDrawing(const QString& text) override;
    void insertPicture(const QImage& picture) override;
    void setDrawingFace(int position, int length) override;

    // Open, Save and Print without their dialogs; false when the command did not complete.
    bool loadFile(const QString& path);
    // Open as the menu does it: the file is read on a thread of its own while the window and
    // its document stay usable; a note says what is going on when it takes longer than
    // kOpeningNoteDelay. A long document then comes into the window a slice at a time, its
    // first pages at once, with a note under the text until it is all there.
    void openFile(const QString& path);
    // Until the new document is wholly in the window.
    bool isOpening() const { return opening_ != nullptr || feed_ != nullptr; }
    static constexpr int kOpeningNoteDelay = 1000; // ms
    // What the window opens: see documentfile.h, which reads the files.
    static constexpr qint64 kLargestFile = documentfile::kLargestFile;
    static constexpr qint64 kMostParagraphs = documentfile::kMostParagraphs;
    static constexpr qint64 kMostCharacters = documentfile::kMostCharacters;
    static qint64 paragraphWeight(const QByteArray& rtf)
    {
        return documentfile::paragraphWeight(rtf);
    }
    // Asks the overwrite question for an existing file; a failed write shows why.
    bool saveToFile(const QString& path);
    bool print(QPrinter* printer);
    // The print failure message: the failure itself, its reason (a printing::PrintFailure) and
    // where else the document can go.
    static QString printFailureMessage(int failure, const QString& printerName);
    // The document as a PDF laid out as it prints; a failure says why and keeps an old file.
    bool exportToPdf(const QString& path);
    // Export as the menu does it after its dialog: the overwrite or link question first.
    bool exportPdfTo(const QString& path);

    QTextEdit* box() const { return textBox_; }

    // Whether the user changed the text since the program wrote it, or since it was opened or
    // saved; what the program writes into an untouched document leaves it untouched.
    bool changedByUser() const;
    // Before the text is replaced or the window closes: a text the user changed is saved,
    // discarded or kept as the user answers. False when it stays (Cancel, or a failed save).
    bool mayDiscardText() override;

    // The document as Save writes it.
    QByteArray rtfData() const;
    // The captions anew, in the language now in force: the window outlives a language change.
    void retranslate();

    // The folder a file dialog starts in: the last one the user chose, kept across starts.
    QString startFolder() const;
    // The name a save dialog suggests: the document's first line (the report's question) and
    // today's date.
    QString suggestedName(const QString& extension) const;
    static constexpr char kLastFolderKey[] = "dokumentMapa";

public Q_SLOTS:
    void open();
    bool save();          // mnuSpeich; false when nothing was saved
    void printDocument();
    void exportPdf();     // mnuPdf: asks for the file

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The dialogs the window asks and warns through.
    UserDialogs& dialogs() { return setup_.dialogs ? *setup_.dialogs : desktopDialogs_; }

    // Around every write of the program's: the text starts at the top and an untouched
    // document stays untouched.
    class ProgramWrite;
    void showTop();
    void rememberFolder(const QString& path);
    void setFileName(const QString& path); // the window's title names the file
    bool takeDocument(QTextDocument* document, int splitParagraphs);
    // The document coming in slices: the next ones in one turn of the event loop, or all that
    // are left at once (before anything that needs the whole text).
    void feedSlices();
    void completeDocument();
    void finishFeeding();
    void showFeedNote();
    // A file to write, from the file dialog, with the extension added when it has none;
    // empty when the user cancelled.
    QString askFileToWrite(const QString& filter, const QString& extension);
    // Asks before a file is replaced: the overwrite question, or for a link where it points.
    bool overwriteConfirmed(const QString& path);
    bool saveFailed(const QString& path, const QString& why); // tells why; false

    Setup setup_;
    DesktopDialogs desktopDialogs_;
    QString fileName_; // the file last saved or opened, for the title
    int charset_ = 0;
    QLabel* panel_ = nullptr;
    QTextEdit* textBox_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveFileAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* closeAction_ = nullptr;
    struct Opening;
    void tellRefusal(const QString& path, int refusal, const QString& reason);
    QPointer<QThread> opening_;          // reads the file being opened
    std::unique_ptr<DocumentFeed> feed_; // the document opened, still coming into the window
    QLabel* feedNote_ = nullptr;
    std::weak_ptr<Opening> openingState_;
    QAction* pdfAction_ = nullptr;
};

} // namespace orvinel
