// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the RTF reader: any bytes must read without crashing, hanging or
// growing without bound; whatever was read must survive a write and a second read, and
// writing that second document must give the same RTF again.
//   scripts/fuzz-rtf SECONDS
#include "rtf.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

QString blockTexts(const QTextDocument& document)
{
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        text += block.text() + QLatin1Char('\n');
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    static QGuiApplication* application = new QGuiApplication(qtArgc, qtArgv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray rtf =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument document;
    const orvinel::rtf::ReadResult result = orvinel::rtf::read(rtf, &document);
    if (!result.ok) return 0;

    const int charset = size % 2 ? 238 : 0;
    const QByteArray written = orvinel::rtf::write(document, {charset});
    QTextDocument again;
    const orvinel::rtf::ReadResult second = orvinel::rtf::read(written, &again);
    if (!second.ok || !second.error.isEmpty() || blockTexts(again) != blockTexts(document)) {
        std::fprintf(stderr, "round trip changed the text:\n%s\n", written.constData());
        std::abort();
    }
    const QByteArray rewritten = orvinel::rtf::write(again, {charset});
    if (rewritten != written) {
        std::fprintf(stderr, "round trip changed the formatting:\n%s\n---\n%s\n",
                     written.constData(), rewritten.constData());
        std::abort();
    }
    return 0;
}
