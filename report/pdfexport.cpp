#include "pdfexport.h"

#include "savefile.h"
#include "tisak.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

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
    const QFileInfo target(path);
    if (const QString refused = cannotReplace(path); !refused.isEmpty()) return fail(refused);

    // The new file is written beside the target, under a name of its own.
    QTemporaryFile part(
        target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX.part")));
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

    // An existing file keeps its permissions; a new one gets the usual ones of a document.
    const QFileDevice::Permissions permissions =
        target.exists() ? QFile::permissions(path)
                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(part.fileName(), permissions);
    // The rename replaces the target in one step.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(part.fileName()).toStdString(),
                            QFile::encodeName(path).toStdString(), error);
    if (error) return fail(QString::fromLocal8Bit(error.message().c_str()));
    part.setAutoRemove(false); // it is the target now
    return true;
}

} // namespace orvinel::pdfexport
