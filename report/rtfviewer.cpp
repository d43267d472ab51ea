#include "rtfviewer.h"

#include "pdfexport.h"
#include "placement.h"
#include "rtf.h"
#include "savefile.h"
#include "tisak.h"
#include "twips.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>
#include <QTextEdit>
#include <QThread>

#include <memory>

namespace orvinel
{

struct rtfViewer::Texts {
    const char* caption;
    const char* open;
    const char* save;
    const char* print;
    const char* close;
    const char* overwrite;
    const char* printFailed;
    const char* saveFailed; // %1 the file, %2 why
    const char* opening;    // %1 the file, %2 its size
    const char* split;      // %1 the longest paragraph shown whole
};

namespace
{

// The filter of both file dialogs, in every language.
const char* const kFilter = "RichText (*.rtf)";

} // namespace

static const rtfViewer::Texts kHrv{"Tiskati",
                                   "Otvori",
                                   "Pohrani",
                                   "Tiskaj",
                                   "Zatvori",
                                   "Postoji datoteka s istim imenom. Prepisati?",
                                   "Greska! Tiskanje nije moguce!",
                                   "Datoteka %1 nije pohranjena:\n%2",
                                   "Otvaram datoteku %1 (%2 MB) …",
                                   "Datoteka ima odlomke duže od %1 znakova; prikazani su "
                                   "razlomljeni u dijelove."};
static const rtfViewer::Texts kGerm{"Drucken",
                                    "Öffnen",
                                    "Speichern",
                                    "Drucken",
                                    "Schließen",
                                    "Die Datei mit diesem Namen ist schon vorhanden! "
                                    "Überschreiben?",
                                    "Fehler. Drucken ist nicht möglich!",
                                    "Die Datei %1 wurde nicht gespeichert:\n%2",
                                    "Die Datei %1 (%2 MB) wird geöffnet …",
                                    "Die Datei hat Absätze mit mehr als %1 Zeichen; sie werden in "
                                    "Teilen angezeigt."};
static const rtfViewer::Texts kEngl{"Print",
                                    "Open",
                                    "Save",
                                    "Print",
                                    "Exit",
                                    "There is a file with the same name. Overwrite?",
                                    "Error! It is not possible to print!",
                                    "The file %1 was not saved:\n%2",
                                    "Opening the file %1 (%2 MB) …",
                                    "The file has paragraphs longer than %1 characters; they are "
                                    "shown broken into parts."};

rtfViewer::rtfViewer(Setup setup, QWidget* parent)
    : QMainWindow(parent), texts_(&kHrv), setup_(std::move(setup))
{
    setObjectName(QStringLiteral("rtfViewer"));
    setWindowTitle(QString::fromUtf8(kHrv.caption));
    resize(twips::size(9195, 7050));

    auto* area = new QWidget(this);
    setCentralWidget(area);
    label1_ = new QLabel(area);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(twips::rect(0, 120, 9135, 6855));
    label1_->setFrameShape(QFrame::Box);
    label1_->setAutoFillBackground(true);
    QPalette panel = label1_->palette();
    panel.setColor(QPalette::Window, panel.color(QPalette::Highlight)); // the caption colour
    label1_->setPalette(panel);

    box1_ = new QTextEdit(area);
    box1_->setObjectName(QStringLiteral("Box1"));
    box1_->setGeometry(twips::rect(480, 240, 8415, 6615));
    box1_->setAcceptRichText(true);
    QFont design(QStringLiteral("MS Sans Serif"));
    design.setPointSizeF(9.75);
    design.setBold(true);
    box1_->setFont(design);
    box1_->document()->setUndoRedoEnabled(false);

    auto command = [this](const char* name, const char* caption, auto slot,
                          QKeySequence::StandardKey key) {
        QAction* a = menuBar()->addAction(QString::fromUtf8(caption));
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        addAction(a);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    mnuOtvor_ = command("mnuOtvor", kHrv.open, &rtfViewer::open, QKeySequence::Open);
    mnuSpeich_ = command("mnuSpeich", kHrv.save, &rtfViewer::save, QKeySequence::Save);
    mnuPrint_ = command("mnuPrint", kHrv.print, &rtfViewer::printDocument, QKeySequence::Print);
    mnuClose_ = command("mnuClose", kHrv.close, &QWidget::close, QKeySequence::Close);
    // Beyond the design: PDF export, between Save and Print.
    mnuPdf_ = new QAction(pdfexport::command(setup_.languageCode), this);
    mnuPdf_->setObjectName(QStringLiteral("mnuPdf"));
    mnuPdf_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuPdf_->setStatusTip(mnuPdf_->text());
    menuBar()->insertAction(mnuPrint_, mnuPdf_);
    addAction(mnuPdf_);
    connect(mnuPdf_, &QAction::triggered, this, &rtfViewer::exportPdf);

    // Load steps; each goes on whatever the one before did.
    setDocumentFace(setup_.sharedFont.family());
    setInsertionFace(QStringLiteral("Arial"));
    setInsertionSize(10);
    {
        QPrinter printer;
        printer.setPageOrientation(QPageLayout::Portrait);
        tisak::SetupTargetDevice(box1_, &printer, 360, 360, 360, 360);
    }
    insertText(QStringLiteral("\n"));
    const Texts* t = setup_.languageCode == QLatin1String("hrv")    ? &kHrv
                     : setup_.languageCode == QLatin1String("germ") ? &kGerm
                     : setup_.languageCode == QLatin1String("engl") ? &kEngl
                                                                    : nullptr;
    // The messages speak English for a code that matches none; the captions stay as designed.
    texts_ = t ? t : &kEngl;
    if (t) {
        if (t != &kHrv) {
            setWindowTitle(QString::fromUtf8(t->caption));
            mnuOtvor_->setText(QString::fromUtf8(t->open));
            mnuSpeich_->setText(QString::fromUtf8(t->save));
            mnuPrint_->setText(QString::fromUtf8(t->print));
            mnuClose_->setText(QString::fromUtf8(t->close));
        }
    }
    for (QAction* a : {mnuOtvor_, mnuSpeich_, mnuPrint_, mnuClose_})
        a->setStatusTip(a->text());

    placement::centre(this);
}

rtfViewer::~rtfViewer()
{
    // A file still being read is waited for: the reading thread must not outlive the program.
    if (opening_) opening_->wait();
}

void rtfViewer::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The panel and the text follow the window; nothing is ever given a negative size.
    const int W = twips::fromPixels(width());
    const int H = twips::fromPixels(height());
    auto size = [](int twipsValue) { return std::max(0, twips::toPixels(twipsValue)); };
    label1_->resize(size(W - 200), label1_->height());
    box1_->resize(size(W - 700), size(H - 1100));
    label1_->resize(label1_->width(), size(H - 200));
}

void rtfViewer::setInsertionSize(double points)
{
    box1_->setFontPointSize(points);
}

void rtfViewer::setInsertionFace(const QString& face)
{
    box1_->setFontFamily(face);
}

QString rtfViewer::selectedText() const
{
    return box1_->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

void rtfViewer::insertText(const QString& text)
{
    // The selection is replaced by itself followed by the new text.
    QTextCursor cursor = box1_->textCursor();
    const QString selected = selectedText();
    cursor.insertText(selected + text);
    box1_->setTextCursor(cursor);
}

QString rtfViewer::text() const
{
    return box1_->toPlainText();
}

void rtfViewer::setText(const QString& text)
{
    box1_->setPlainText(text);
}

void rtfViewer::setDocumentCharset(int charset)
{
    charset_ = charset;
}

void rtfViewer::setDocumentFace(const QString& face)
{
    QFont font = box1_->document()->defaultFont();
    font.setFamily(face);
    box1_->document()->setDefaultFont(font);
}

const QString rtfViewer::drawingFace = QStringLiteral("Courier New");

static QTextCharFormat drawingFormat()
{
    QTextCharFormat format;
    format.setFontFamilies({rtfViewer::drawingFace});
    format.setFontFixedPitch(true);
    return format;
}

void rtfViewer::insertDrawing(const QString& text)
{
    const QTextCharFormat insertion = box1_->currentCharFormat();
    box1_->mergeCurrentCharFormat(drawingFormat());
    insertText(text);
    box1_->setCurrentCharFormat(insertion);
}

void rtfViewer::setDrawingFace(int position, int length)
{
    QTextCursor cursor(box1_->document());
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(drawingFormat());
}

namespace
{

// A file read into a document of its own, away from the window.
struct ReadFile {
    std::unique_ptr<QTextDocument> document; // null when the file could not be read
    int splitParagraphs = 0;
};

ReadFile readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    const rtf::ReadResult result = rtf::read(file.readAll(), document.get());
    if (!result.ok) return {};
    return {std::move(document), result.splitParagraphs};
}

} // namespace

bool rtfViewer::loadFile(const QString& path)
{
    ReadFile read = readFile(path);
    return takeDocument(read.document.release(), read.splitParagraphs);
}

void rtfViewer::openFile(const QString& path)
{
    if (opening_) return;
    // Reading a big file takes seconds; the window and its document stay usable meanwhile
    // and the new document takes the old one's place when it is complete.
    auto read = std::make_shared<ReadFile>();
    QThread* const windowThread = thread();
    opening_ = QThread::create([path, read, windowThread] {
        *read = readFile(path);
        if (read->document) read->document->moveToThread(windowThread);
    });
    const QFileInfo file(path);
    const QString megabytes = QLocale().toString(file.size() / 1e6, 'f', 1);
    auto* note = new QProgressDialog(
        QString::fromUtf8(texts_->opening).arg(file.fileName(), megabytes), QString(), 0, 0, this);
    note->setWindowTitle(windowTitle());
    note->setWindowModality(Qt::NonModal);
    note->setMinimumDuration(kOpeningNoteDelay);
    note->setValue(0);
    mnuOtvor_->setEnabled(false);
    connect(opening_, &QThread::finished, opening_, &QObject::deleteLater);
    connect(opening_, &QThread::finished, this, [this, read, note] {
        delete note;
        mnuOtvor_->setEnabled(true);
        takeDocument(read->document.release(), read->splitParagraphs);
    });
    opening_->start();
}

bool rtfViewer::takeDocument(QTextDocument* document, int splitParagraphs)
{
    if (!document) return false;
    // The box owns the document from now on and deletes the one it showed before.
    document->setParent(box1_);
    box1_->setDocument(document);
    if (splitParagraphs > 0) {
        // Said without holding anything up: the document is there to be read.
        auto* box = new QMessageBox(
            QMessageBox::Information, windowTitle(),
            QString::fromUtf8(texts_->split).arg(QLocale().toString(rtf::kLongestParagraph)),
            QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    }
    return true;
}

bool rtfViewer::saveToFile(const QString& path)
{
    if (!overwriteConfirmed(path)) return false;
    // Written beside the target and moved over it: a failed save leaves the old file whole.
    rtf::WriteOptions options;
    options.charset = charset_;
    const QString failure = saveFile(path, rtf::write(*box1_->document(), options));
    if (failure.isEmpty()) return true;
    QMessageBox::warning(
        this, windowTitle(),
        QString::fromUtf8(texts_->saveFailed).arg(QDir::toNativeSeparators(path), failure));
    return false;
}

bool rtfViewer::print(QPrinter* printer)
{
    if (tisak::PrintRichText(box1_->document(), printer, 1440, 1440, 1440, 1440)) return true;
    QMessageBox::critical(this, windowTitle(), QString::fromUtf8(texts_->printFailed));
    return false;
}

bool rtfViewer::exportToPdf(const QString& path)
{
    QString reason;
    if (pdfexport::write(box1_->document(), path, &reason)) return true;
    QMessageBox::warning(
        this, windowTitle(),
        pdfexport::failedMessage(setup_.languageCode).arg(QDir::toNativeSeparators(path), reason));
    return false;
}

void rtfViewer::exportPdf()
{
    const QString path = askFileToWrite(QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf"));
    if (!path.isEmpty() && overwriteConfirmed(path)) exportToPdf(path);
}

QString rtfViewer::askFileToWrite(const QString& filter, const QString& extension)
{
    // The window asks its own overwrite question, in its language.
    QString path = QFileDialog::getSaveFileName(this, QString(), setup_.programFolder, filter,
                                                nullptr, QFileDialog::DontConfirmOverwrite);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += extension;
    return path;
}

bool rtfViewer::overwriteConfirmed(const QString& path)
{
    return !QFileInfo::exists(path) ||
           QMessageBox::question(this, windowTitle(), QString::fromUtf8(texts_->overwrite),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void rtfViewer::open()
{
    const QString path =
        QFileDialog::getOpenFileName(this, QString(), setup_.programFolder, QLatin1String(kFilter));
    if (!path.isEmpty()) openFile(path);
}

void rtfViewer::save()
{
    const QString path = askFileToWrite(QLatin1String(kFilter), QStringLiteral(".rtf"));
    if (!path.isEmpty()) saveToFile(path);
}

void rtfViewer::printDocument()
{
    QPrinter printer;
    printer.setPageOrientation(QPageLayout::Portrait);
    print(&printer);
}

} // namespace orvinel
