#include "pdfexport.h"

#include "savefile.h"
#include "tisak.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

namespace orvinel::pdfexport
{

namespace
{

constexpr int kMargin = 1440; // twips: one inch, as printing has it

// A PDF that was written to its end closes with its end-of-file marker.
bool complete(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 64) return false;
    file.seek(file.size() - 32);
    return file.read(32).contains("%%EOF");
}

struct Words {
    const char* command;
    const char* failed;
};
const Words kHrv{"Izvoz u PDF",
                 "PDF nije izvezen u datoteku %1; postojeća datoteka nije promijenjena.\n\n%2"};
const Words kGerm{"Als PDF exportieren",
                  "Die PDF-Datei %1 wurde nicht geschrieben; eine vorhandene Datei bleibt "
                  "unverändert.\n\n%2"};
const Words kEngl{"Export as PDF",
                  "The PDF %1 was not written; an existing file is left as it was.\n\n%2"};

const Words* wordsFor(const QString& code)
{
    if (code == QLatin1String("hrv")) return &kHrv;
    if (code == QLatin1String("germ")) return &kGerm;
    if (code == QLatin1String("engl")) return &kEngl;
    return nullptr;
}

// Parts of exports that a kill interrupted; another running export's part is younger.
constexpr char kPartPattern[] = "orvinel-export-XXXXXX.pdf";
constexpr int kStalePartSeconds = 24 * 3600;

void removeStaleParts()
{
    const QDir temp(QDir::tempPath());
    const QDateTime before = QDateTime::currentDateTime().addSecs(-kStalePartSeconds);
    for (const QFileInfo& part :
         temp.entryInfoList({QStringLiteral("orvinel-export-*.pdf")}, QDir::Files)) {
        if (part.isFile() && part.lastModified() < before) QFile::remove(part.filePath());
    }
}

} // namespace

QString command(const QString& languageCode)
{
    const Words* w = wordsFor(languageCode);
    return QString::fromUtf8((w ? w : &kHrv)->command);
}

QString failedMessage(const QString& languageCode)
{
    const Words* w = wordsFor(languageCode);
    return QString::fromUtf8((w ? w : &kEngl)->failed);
}

QPageSize paper()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull()) {
        const QPageSize size = printer.defaultPageSize();
        if (size.isValid()) return size;
    }
    return QPageSize(QPageSize::A4);
}

bool write(const QTextDocument* document, const QString& path, QString* reason,
           const QPageSize& pageSize)
{
    auto fail = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    if (const QString refused = cannotReplace(path); !refused.isEmpty()) return fail(refused);

    // The printer writes to a file of its own in the temporary folder; the finished PDF then
    // goes the way every save goes, so a kill on the way leaves nothing beside the target.
    removeStaleParts();
    QTemporaryFile part(QDir(QDir::tempPath()).filePath(QLatin1String(kPartPattern)));
    if (!part.open()) return fail(part.errorString());
    part.close();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(part.fileName());
    printer.setPageSize(pageSize);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setCreator(QStringLiteral("Orvinel"));
    if (!tisak::PrintRichText(document, &printer, kMargin, kMargin, kMargin, kMargin))
        return fail(QStringLiteral("the PDF could not be written (is the disk full?)"));
    if (!complete(part.fileName()))
        return fail(QStringLiteral("the PDF was not written to its end (is the disk full?)"));
    if (!part.open()) return fail(part.errorString());
    const QString failure = saveFile(path, part.readAll());
    return failure.isEmpty() || fail(failure);
}

} // namespace orvinel::pdfexport
