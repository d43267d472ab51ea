// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "documentwindow.h"

#include "documentfeed.h"
#include "documentfile.h"
#include "languagelayer.h"
#include "pdfexport.h"
#include "placement.h"
#include "printing.h"
#include "replacequestion.h"
#include "rtf.h"
#include "savefile.h"
#include "settingsstore.h"
#include "twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace orvinel
{

namespace
{

// The filter of both file dialogs, in every language.
const char* const kFilter = "RichText (*.rtf)";

// The window's messages; they speak English when the code matches none.
QString windowMessage(const char* source)
{
    return QCoreApplication::translate(kEnglishFallbackContext, source);
}

} // namespace

// Around every write of the program's: what it writes into an untouched document leaves it
// untouched (a report the user did not change closes without a question), and the reader
// starts at the top, not where the writing ended.
class DocumentWindow::ProgramWrite
{
public:
    explicit ProgramWrite(DocumentWindow& window)
        : window_(window), untouched_(!window.textBox_->document()->isModified())
    {
    }
    ~ProgramWrite()
    {
        if (untouched_) window_.textBox_->document()->setModified(false);
        window_.showTop();
    }
    ProgramWrite(const ProgramWrite&) = delete;
    ProgramWrite& operator=(const ProgramWrite&) = delete;

private:
    DocumentWindow& window_;
    bool untouched_;
};

DocumentWindow::DocumentWindow(Setup setup, QWidget* parent)
    : QMainWindow(parent), setup_(std::move(setup))
{
    setObjectName(QStringLiteral("rtfViewer"));
    resize(twips::size(9195, 7050));

    auto* area = new QWidget(this);
    setCentralWidget(area);
    panel_ = new QLabel(area);
    panel_->setObjectName(QStringLiteral("Label1"));
    panel_->setGeometry(twips::rect(0, 120, 9135, 6855));
    panel_->setFrameShape(QFrame::Box);
    panel_->setAutoFillBackground(true);
    QPalette panel = panel_->palette();
    panel.setColor(QPalette::Window, panel.color(QPalette::Highlight)); // the caption colour
    panel_->setPalette(panel);

    textBox_ = new QTextEdit(area);
    textBox_->setObjectName(QStringLiteral("Box1"));
    textBox_->setGeometry(twips::rect(480, 240, 8415, 6615));
    textBox_->setAcceptRichText(true);
    QFont design(QStringLiteral("MS Sans Serif"));
    design.setPointSizeF(9.75);
    design.setBold(true);
    textBox_->setFont(design);
    // Under the text while a long document is still coming in.
    feedNote_ = new QLabel(area);
    feedNote_->setObjectName(QStringLiteral("feedNote"));
    feedNote_->setForegroundRole(QPalette::HighlightedText);
    feedNote_->hide();
    // Ctrl+Y redoes as well as the desktop's own redo key.
    auto* redo = new QAction(textBox_);
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    redo->setShortcutContext(Qt::WidgetShortcut);
    textBox_->addAction(redo);
    connect(redo, &QAction::triggered, textBox_, &QTextEdit::redo);

    auto command = [this](const char* name, const QString& caption, auto slot,
                          QKeySequence::StandardKey key) {
        QAction* a = menuBar()->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        addAction(a);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    openAction_ = command("mnuOtvor", QString(), &DocumentWindow::open, QKeySequence::Open);
    saveFileAction_ = command("mnuSpeich", QString(), &DocumentWindow::save, QKeySequence::Save);
    printAction_ =
        command("mnuPrint", QString(), &DocumentWindow::printDocument, QKeySequence::Print);
    closeAction_ = command("mnuClose", QString(), &QWidget::close, QKeySequence::Close);
    // Beyond the design: PDF export, between Save and Print.
    pdfAction_ = new QAction(this);
    pdfAction_->setObjectName(QStringLiteral("mnuPdf"));
    pdfAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    menuBar()->insertAction(printAction_, pdfAction_);
    addAction(pdfAction_);
    connect(pdfAction_, &QAction::triggered, this, &DocumentWindow::exportPdf);

    // Load steps; each goes on whatever the one before did.
    setDocumentFace(setup_.sharedFont.family());
    setInsertionFace(QStringLiteral("Arial"));
    setInsertionSize(10);
    // On screen the lines wrap at the window's width, whatever the printer's page; printing
    // and the PDF lay the text out on the page themselves.
    textBox_->setLineWrapMode(QTextEdit::WidgetWidth);
    insertText(QStringLiteral("\n"));
    retranslate();

    placement::centre(this);
}

void DocumentWindow::retranslate()
{
    setFileName(fileName_);
    textBox_->setAccessibleName(tr("Tiskanje")); // a screen reader names the text by its window
    openAction_->setText(tr("Otvori"));
    saveFileAction_->setText(tr("Pohrani"));
    printAction_->setText(tr("Tiskaj"));
    closeAction_->setText(tr("Zatvori"));
    pdfAction_->setText(pdfexport::command());
    for (QAction* a : {openAction_, saveFileAction_, printAction_, closeAction_, pdfAction_})
        a->setStatusTip(a->text());
    showFeedNote();
}

QByteArray DocumentWindow::rtfData() const
{
    const_cast<DocumentWindow*>(this)->completeDocument();
    rtf::WriteOptions options;
    options.charset = charset_;
    return rtf::write(*textBox_->document(), options);
}

void DocumentWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The panel and the text follow the window; nothing is ever given a negative size.
    const int W = twips::fromPixels(width());
    const int H = twips::fromPixels(height());
    auto size = [](int twipsValue) { return std::max(0, twips::toPixels(twipsValue)); };
    panel_->resize(size(W - 200), panel_->height());
    textBox_->resize(size(W - 700), size(H - 1100));
    panel_->resize(panel_->width(), size(H - 200));
    feedNote_->setGeometry(textBox_->x(), textBox_->geometry().bottom() + 4, textBox_->width(),
                           feedNote_->sizeHint().height());
}

void DocumentWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    showTop(); // laid out anew for the window's size, the text still starts at the top
}

void DocumentWindow::showTop()
{
    textBox_->verticalScrollBar()->setValue(0);
    textBox_->horizontalScrollBar()->setValue(0);
}

bool DocumentWindow::changedByUser() const
{
    return textBox_->document()->isModified();
}

bool DocumentWindow::mayDiscardText()
{
    if (!changedByUser()) return true;
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    windowMessage(QT_TRANSLATE_NOOP("DocumentMessages",
                                                    "Tekst je promijenjen. Pohraniti promjene?")),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("unsavedText"));
    box.button(QMessageBox::Save)
        ->setText(windowMessage(QT_TRANSLATE_NOOP("DocumentMessages", "Pohrani")));
    box.button(QMessageBox::Discard)
        ->setText(windowMessage(QT_TRANSLATE_NOOP("DocumentMessages", "Odbaci")));
    box.button(QMessageBox::Cancel)
        ->setText(windowMessage(QT_TRANSLATE_NOOP("DocumentMessages", "Odustani")));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        // What the program writes next is its own again.
        textBox_->document()->setModified(false);
        return true;
    default:
        return false;
    }
}

void DocumentWindow::closeEvent(QCloseEvent* event)
{
    if (!mayDiscardText()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void DocumentWindow::setInsertionSize(double points)
{
    textBox_->setFontPointSize(points);
}

void DocumentWindow::setInsertionFace(const QString& face)
{
    textBox_->setFontFamily(face);
}

QString DocumentWindow::selectedText() const
{
    return textBox_->textCursor().selectedText().replace(QChar::ParagraphSeparator,
                                                         QLatin1Char('\n'));
}

void DocumentWindow::insertText(const QString& text)
{
    completeDocument();
    // The selection is replaced by itself followed by the new text.
    ProgramWrite write(*this);
    QTextCursor cursor = textBox_->textCursor();
    const QString selected = selectedText();
    cursor.insertText(selected + text);
    textBox_->setTextCursor(cursor);
}

QString DocumentWindow::text() const
{
    // The whole text, also of a document still coming in.
    const_cast<DocumentWindow*>(this)->completeDocument();
    return textBox_->toPlainText();
}

void DocumentWindow::setText(const QString& text)
{
    if (feed_) finishFeeding(); // what had yet to come is replaced too
    ProgramWrite write(*this);
    textBox_->setPlainText(text);
    setFileName(QString()); // no longer the file it was
}

void DocumentWindow::setDocumentCharset(int charset)
{
    charset_ = charset;
}

void DocumentWindow::setDocumentFace(const QString& face)
{
    completeDocument();
    QFont font = textBox_->document()->defaultFont();
    font.setFamily(face);
    textBox_->document()->setDefaultFont(font);
}

static QTextCharFormat drawingFormat()
{
    QTextCharFormat format;
    format.setFontFamilies({DocumentWindow::drawingFace});
    format.setFontFixedPitch(true);
    return format;
}

void DocumentWindow::insertDrawing(const QString& text)
{
    ProgramWrite write(*this);
    const QTextCharFormat insertion = textBox_->currentCharFormat();
    textBox_->mergeCurrentCharFormat(drawingFormat());
    insertText(text);
    textBox_->setCurrentCharFormat(insertion);
}

void DocumentWindow::insertPicture(const QImage& picture)
{
    completeDocument();
    ProgramWrite write(*this);
    // Shown about as wide as the printed text; the picture's own pixels give the resolution.
    constexpr double kShownWidth = 520;
    QTextCursor cursor = textBox_->textCursor();
    const QString selected = selectedText();
    if (!selected.isEmpty()) cursor.insertText(selected);
    rtf::insertPicture(
        cursor, picture,
        {kShownWidth, kShownWidth * picture.height() / std::max(1, picture.width())});
    textBox_->setTextCursor(cursor);
}

void DocumentWindow::setDrawingFace(int position, int length)
{
    completeDocument();
    ProgramWrite write(*this);
    QTextCursor cursor(textBox_->document());
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(drawingFormat());
}

using documentfile::ReadDocument;
using documentfile::Refusal;

// What a reading on its own thread shares with the window.
struct DocumentWindow::Opening {
    std::atomic<bool> cancel{false};
    ReadDocument read;
};

DocumentWindow::~DocumentWindow()
{
    // A file still being read is stopped and waited for: the reading thread must not outlive
    // the window.
    if (auto opening = openingState_.lock()) opening->cancel = true;
    if (opening_) opening_->wait();
}

bool DocumentWindow::loadFile(const QString& path)
{
    const std::atomic<bool> never{false};
    ReadDocument read = documentfile::read(path, never);
    if (!read.document) tellRefusal(path, int(read.refusal), read.reason);
    if (!takeDocument(read.document.release(), read.splitParagraphs)) return false;
    completeDocument();
    setFileName(path);
    return true;
}

void DocumentWindow::openFile(const QString& path)
{
    if (opening_) return;
    // Reading a big file takes seconds; the window and its document stay usable meanwhile
    // and the new document takes the old one's place when it is complete.
    auto opening = std::make_shared<Opening>();
    openingState_ = opening;
    QThread* const windowThread = thread();
    opening_ = QThread::create([path, opening, windowThread] {
        opening->read = documentfile::read(path, opening->cancel);
        if (opening->read.document) opening->read.document->moveToThread(windowThread);
    });
    const QFileInfo file(path);
    const QString megabytes = QLocale().toString(file.size() / 1e6, 'f', 1);
    auto* note = new QProgressDialog(
        windowMessage(QT_TRANSLATE_NOOP("DocumentMessages", "Otvaram datoteku %1 (%2 MB) …"))
            .arg(file.fileName(), megabytes),
        QString(), 0, 0, this);
    note->setWindowTitle(windowTitle());
    note->setWindowModality(Qt::NonModal);
    note->setMinimumDuration(kOpeningNoteDelay);
    note->setValue(0);
    openAction_->setEnabled(false);
    connect(opening_, &QThread::finished, opening_, &QObject::deleteLater);
    connect(opening_, &QThread::finished, this, [this, path, opening, note] {
        delete note;
        openAction_->setEnabled(true);
        openingState_.reset();
        ReadDocument& read = opening->read;
        if (!read.document) tellRefusal(path, int(read.refusal), read.reason);
        if (takeDocument(read.document.release(), read.splitParagraphs)) setFileName(path);
    });
    opening_->start();
}

void DocumentWindow::tellRefusal(const QString& path, int refusal, const QString& reason)
{
    const QString name = QDir::toNativeSeparators(path);
    QString message;
    switch (Refusal(refusal)) {
    case Refusal::None:
    case Refusal::Cancelled:
        return;
    case Refusal::Unreadable:
        message =
            windowMessage(QT_TRANSLATE_NOOP("DocumentMessages", "Datoteka %1 nije otvorena:\n%2"))
                .arg(name, reason);
        break;
    case Refusal::NotOrdinary:
        message = windowMessage(QT_TRANSLATE_NOOP("DocumentMessages",
                                                  "%1 nije obična datoteka i ne može se otvoriti."))
                      .arg(name);
        break;
    case Refusal::TooLarge:
        message =
            windowMessage(QT_TRANSLATE_NOOP("DocumentMessages",
                                            "Datoteka %1 veća je od %2 MB i ne može se otvoriti."))
                .arg(name)
                .arg(kLargestFile / (1024 * 1024));
        break;
    case Refusal::NotRtf:
        message =
            windowMessage(QT_TRANSLATE_NOOP("DocumentMessages", "Datoteka %1 nije RTF dokument."))
                .arg(name);
        break;
    case Refusal::TooManyParagraphs:
        message = windowMessage(QT_TRANSLATE_NOOP("DocumentMessages",
                                                  "Datoteka %1 ima više od %2 odlomaka i "
                                                  "tabulatora i ne može se otvoriti."))
                      .arg(name, QLocale().toString(kMostParagraphs));
        break;
    case Refusal::TooMuchText:
        message = windowMessage(QT_TRANSLATE_NOOP("DocumentMessages",
                                                  "Datoteka %1 ima više od %2 znakova teksta i "
                                                  "ne može se otvoriti."))
                      .arg(name, QLocale().toString(kMostCharacters));
        break;
    }
    // Said without holding anything up; the document stays as it was.
    auto* box =
        new QMessageBox(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("openRefused"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

bool DocumentWindow::takeDocument(QTextDocument* document, int splitParagraphs)
{
    if (!document) return false;
    std::unique_ptr<QTextDocument> read(document);
    // The window shows a document of its own that the read one comes into a slice at a time,
    // each laid out as it arrives: laid out whole, a long one would hold the window up. The
    // box owns it from now on and deletes the one it showed before.
    feed_.reset();
    auto* shown = new QTextDocument(textBox_);
    shown->setUndoRedoEnabled(false);
    textBox_->setDocument(shown);
    feed_ = std::make_unique<DocumentFeed>(std::move(read), shown);
    // Nothing the user types can mix with the text still coming, but the keys move through
    // what is there; Save, Print and PDF would write a part of it.
    textBox_->setReadOnly(true);
    textBox_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    for (QAction* a : {openAction_, saveFileAction_, printAction_, pdfAction_})
        a->setEnabled(false);
    feedSlices(); // the first pages at once
    // They went in where the reader's cursor stood, which went along to their end; it starts
    // at the top, and the text coming in after it leaves it there.
    textBox_->setTextCursor(QTextCursor(shown));
    showTop();
    if (splitParagraphs > 0) {
        // Said without holding anything up: the document is there to be read.
        auto* box = new QMessageBox(
            QMessageBox::Information, windowTitle(),
            windowMessage(QT_TRANSLATE_NOOP("DocumentMessages",
                                            "Datoteka ima odlomke duže od %1 znakova; "
                                            "prikazani su razlomljeni u dijelove."))
                .arg(QLocale().toString(rtf::kLongestParagraph)),
            QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    }
    return true;
}

void DocumentWindow::feedSlices()
{
    if (!feed_) return;
    // Slices for about this long, then the event loop turns: the user scrolls and reads
    // meanwhile.
    constexpr qint64 kTurn = 30; // ms
    QTextDocument* shown = feed_->target();
    // Qt lays the whole text out anew in its own steps when the box's width changes; a slice
    // appended before they reached the end would have all the text before it laid out at
    // once. The slices wait for them.
    const bool laidOut = shown->isEmpty() || shown->pageSize().isNull() ||
                         shown->lastBlock().layout()->lineCount() > 0;
    if (laidOut) {
        QElapsedTimer turn;
        turn.start();
        while (feed_->feedSlice() && turn.elapsed() < kTurn) {
        }
        shown->setModified(false);
    }
    if (feed_->done()) {
        finishFeeding();
        return;
    }
    showFeedNote();
    QTimer::singleShot(laidOut ? 0 : 10, this, &DocumentWindow::feedSlices);
}

void DocumentWindow::completeDocument()
{
    if (!feed_) return;
    feed_->feedAll();
    finishFeeding();
}

void DocumentWindow::finishFeeding()
{
    QTextDocument* shown = feed_->target();
    feed_.reset();
    shown->setUndoRedoEnabled(true);
    shown->setModified(false);
    textBox_->setReadOnly(false);
    // Open waits for a file still being read.
    for (QAction* a : {openAction_, saveFileAction_, printAction_, pdfAction_})
        a->setEnabled(a != openAction_ || !opening_ || !opening_->isRunning());
    feedNote_->hide();
}

void DocumentWindow::showFeedNote()
{
    if (!feed_) return;
    // The note of the reading, with how much of the text is in the window.
    const QFileInfo file(fileName_);
    feedNote_->setText(
        windowMessage(QT_TRANSLATE_NOOP("DocumentMessages", "Otvaram datoteku %1 (%2 MB) …"))
            .arg(file.fileName(), QLocale().toString(file.size() / 1e6, 'f', 1)) +
        QStringLiteral(" %1 %").arg(feed_->percentDone()));
    feedNote_->setGeometry(textBox_->x(), textBox_->geometry().bottom() + 4, textBox_->width(),
                           feedNote_->sizeHint().height());
    feedNote_->show();
}

bool DocumentWindow::saveToFile(const QString& path)
{
    completeDocument();
    if (const QString refused = cannotReplace(path); !refused.isEmpty())
        return saveFailed(path, refused);
    if (!overwriteConfirmed(path)) return false;
    // Written beside the target and moved over it: a failed save leaves the old file whole.
    const QString failure = saveFile(path, rtfData());
    if (!failure.isEmpty()) return saveFailed(path, failure);
    textBox_->document()->setModified(false);
    setFileName(path);
    return true;
}

void DocumentWindow::setFileName(const QString& path)
{
    fileName_ = path;
    setWindowTitle(path.isEmpty()
                       ? tr("Tiskanje")
                       : QFileInfo(path).fileName() + QStringLiteral(" - ") + tr("Tiskanje"));
}

QString DocumentWindow::startFolder() const
{
    const QString kept = SettingsStore::read(QLatin1String(kLastFolderKey));
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : setup_.programFolder;
}

void DocumentWindow::rememberFolder(const QString& path)
{
    SettingsStore::write(QLatin1String(kLastFolderKey), QFileInfo(path).absolutePath());
}

QString DocumentWindow::suggestedName(const QString& extension) const
{
    // A document from a file keeps that file's name.
    if (!fileName_.isEmpty()) return QFileInfo(fileName_).completeBaseName() + extension;
    QString question;
    for (const QString& line : text().split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) {
            question = line;
            break;
        }
    }
    // The report's first line is the question followed by the date in brackets; the name
    // carries the date on its own, and nothing a file name cannot hold.
    static const QRegularExpression dateInBrackets(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    static const QRegularExpression notInNames(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    question.remove(dateInBrackets).remove(notInNames);
    question = question.simplified().left(60).trimmed();
    QString name = QStringLiteral("Orvinel ") + QDate::currentDate().toString(Qt::ISODate);
    if (!question.isEmpty()) name += QLatin1Char(' ') + question;
    return name + extension;
}

bool DocumentWindow::saveFailed(const QString& path, const QString& why)
{
    dialogs().warn(
        this, windowTitle(),
        windowMessage(QT_TRANSLATE_NOOP("DocumentMessages", "Datoteka %1 nije pohranjena:\n%2"))
            .arg(QDir::toNativeSeparators(path), why));
    return false;
}

QString DocumentWindow::printFailureMessage(int failure, const QString& printerName)
{
    QString reason;
    switch (printing::PrintFailure(failure)) {
    case printing::PrintFailure::None:
        break;
    case printing::PrintFailure::NoPrinter:
        reason =
            windowMessage(QT_TRANSLATE_NOOP("DocumentMessages", "Nijedan pisač nije instaliran."));
        break;
    case printing::PrintFailure::PrinterStopped:
        reason = windowMessage(QT_TRANSLATE_NOOP("DocumentMessages",
                                                 "Pisač %1 je zaustavljen ili javlja grešku."))
                     .arg(printerName);
        break;
    case printing::PrintFailure::JobRefused:
        reason = windowMessage(
                     QT_TRANSLATE_NOOP("DocumentMessages", "Pisač %1 nije prihvatio posao ispisa."))
                     .arg(printerName);
        break;
    case printing::PrintFailure::Interrupted:
        reason =
            windowMessage(QT_TRANSLATE_NOOP("DocumentMessages", "Ispis na pisaču %1 je prekinut."))
                .arg(printerName);
        break;
    case printing::PrintFailure::PaperTooSmall:
        reason = windowMessage(QT_TRANSLATE_NOOP("DocumentMessages",
                                                 "Papir pisača %1 premalen je za rubove od "
                                                 "jednog inča."))
                     .arg(printerName);
        break;
    }
    QStringList parts{
        windowMessage(QT_TRANSLATE_NOOP("DocumentMessages", "Greška! Tiskanje nije moguće!"))};
    if (!reason.isEmpty()) parts << reason;
    parts << windowMessage(QT_TRANSLATE_NOOP("DocumentMessages",
                                             "Dokument možete izvesti naredbom „%1“ i otisnuti "
                                             "PDF datoteku na drugom mjestu."))
                 .arg(pdfexport::command());
    return parts.join(QStringLiteral("\n\n"));
}

bool DocumentWindow::print(QPrinter* printer)
{
    completeDocument();
    printing::PrintFailure failure = printing::PrintFailure::None;
    if (printing::printDocument(textBox_->document(), printer, 1440, 1440, 1440, 1440, &failure))
        return true;
    dialogs().warn(
        this, windowTitle(),
        printFailureMessage(int(failure), printer ? printer->printerName() : QString()));
    return false;
}

bool DocumentWindow::exportToPdf(const QString& path)
{
    completeDocument();
    QString reason;
    if (pdfexport::write(textBox_->document(), path, &reason)) return true;
    dialogs().warn(this, windowTitle(),
                   pdfexport::failedMessage().arg(QDir::toNativeSeparators(path), reason));
    return false;
}

void DocumentWindow::exportPdf()
{
    const QString path = askFileToWrite(QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf"));
    if (!path.isEmpty()) exportPdfTo(path);
}

bool DocumentWindow::exportPdfTo(const QString& path)
{
    // A target that cannot be replaced is refused before any question, as Save does it.
    if (cannotReplace(path).isEmpty() && !overwriteConfirmed(path)) return false;
    return exportToPdf(path);
}

QString DocumentWindow::askFileToWrite(const QString& filter, const QString& extension)
{
    // The window asks its own overwrite question, in its language.
    QString path = dialogs().askFileToWrite(
        this, QString(), QDir(startFolder()).filePath(suggestedName(extension)), filter, nullptr);
    if (path.isEmpty()) return path;
    rememberFolder(path);
    if (QFileInfo(path).suffix().isEmpty()) path += extension;
    return path;
}

bool DocumentWindow::overwriteConfirmed(const QString& path)
{
    const QString question = replaceQuestion(path);
    return question.isEmpty() || dialogs().confirm(this, windowTitle(), question);
}

void DocumentWindow::open()
{
    if (!mayDiscardText()) return;
    const QString path =
        dialogs().askFileToOpen(this, QString(), startFolder(), QLatin1String(kFilter));
    if (path.isEmpty()) return;
    rememberFolder(path);
    openFile(path);
}

bool DocumentWindow::save()
{
    const QString path = askFileToWrite(QLatin1String(kFilter), QStringLiteral(".rtf"));
    return !path.isEmpty() && saveToFile(path);
}

void DocumentWindow::printDocument()
{
    QPrinter printer;
    printer.setPageOrientation(QPageLayout::Portrait);
    print(&printer);
}

} // namespace orvinel
