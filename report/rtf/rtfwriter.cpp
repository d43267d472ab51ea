#include "rtfwriter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvinel::rtf
{

namespace
{

bool needsSpace(char c)
{
    // After a control word these would read as part of its name or parameter.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '-';
}

int toTwips(qreal pixels)
{
    if (!std::isfinite(pixels)) return 0;
    return int(std::lround(std::clamp(pixels, -2112.0, 2112.0) * 15.0)); // 96 pixels an inch
}

} // namespace

Writer::Writer(const QTextDocument& document, const WriteOptions& options)
    : m_document(document), m_page(CodePage::forNumber(options.charset == 238 ? 1250 : 1252)),
      m_charset(options.charset == 238 ? 238 : 0), m_defaultFont(document.defaultFont())
{
}

QByteArray Writer::write()
{
    m_fallbacks.assign(0x10000, 0);
    fontIndex(m_defaultFont.family()); // \f0, the \deff
    m_body.reserve(std::size_t(m_document.characterCount()) +
                   std::size_t(m_document.characterCount() / 8) + 256);

    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        const ParaProps para = paraProps(block);
        if (para != m_para) writeParagraph(para);

        bool empty = true;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const RunProps& run = runPropsOf(fragment);
            if (run != m_run) writeRun(run);
            writeText(m_body, fragment.text(), m_delimit);
            empty = false;
        }
        if (empty) {
            // An empty line keeps its size.
            const RunProps run = runProps(block.charFormat());
            if (run != m_run) writeRun(run);
        }
        m_body += "\\par\r\n";
        m_delimit = false;
    }

    std::string head = "{\\rtf1\\ansi\\ansicpg";
    head += m_charset == 238 ? "1250" : "1252";
    head += "\\deff0{\\fonttbl";
    bool delimit = false;
    for (qsizetype i = 0; i < m_faces.size(); ++i) {
        delimit = false;
        head += '{';
        controlWord(head, "f", int(i), delimit);
        // A fixed-pitch face says so, so that a reader without it picks another fixed-pitch one.
        if (m_fixedPitch.contains(int(i))) {
            controlWord(head, "fmodern", delimit);
            controlWord(head, "fprq", 1, delimit);
        } else {
            controlWord(head, "fnil", delimit);
        }
        controlWord(head, "fcharset", m_charset, delimit);
        // A semicolon ends the name, so one inside it goes as a hex byte.
        const QStringList parts = m_faces.at(i).split(QLatin1Char(';'));
        for (qsizetype p = 0; p < parts.size(); ++p) {
            if (p > 0) {
                head += "\\'3b";
                delimit = false;
            }
            writeText(head, parts.at(p), delimit);
        }
        head += ";}";
    }
    head += "}\r\n";
    if (!m_colors.isEmpty()) {
        head += "{\\colortbl ;";
        delimit = false;
        for (const QColor& color : std::as_const(m_colors)) {
            controlWord(head, "red", color.red(), delimit);
            controlWord(head, "green", color.green(), delimit);
            controlWord(head, "blue", color.blue(), delimit);
            head += ';';
        }
        head += "}\r\n";
    }
    const QString title = m_document.metaInformation(QTextDocument::DocumentTitle);
    if (!title.isEmpty()) {
        head += "{\\info{\\title ";
        delimit = false;
        writeText(head, title, delimit);
        head += "}}\r\n";
    }
    head += "\\viewkind4\\uc1\\pard\\plain\r\n";

    QByteArray rtf;
    rtf.reserve(qsizetype(head.size() + m_body.size() + 4));
    rtf.append(head.data(), qsizetype(head.size()));
    rtf.append(m_body.data(), qsizetype(m_body.size()));
    rtf.append("}\r\n");
    return rtf;
}

Writer::RunProps Writer::runProps(const QTextCharFormat& format)
{
    RunProps run;

    QString face;
    if (format.hasProperty(QTextFormat::FontFamilies))
        face = format.property(QTextFormat::FontFamilies).toStringList().value(0);
    else if (format.hasProperty(QTextFormat::FontFamily))
        face = format.stringProperty(QTextFormat::FontFamily);
    else
        face = m_defaultFont.family();
    run.font = fontIndex(face);
    if (format.fontFixedPitch()) m_fixedPitch.insert(run.font);

    qreal points = 0;
    if (format.hasProperty(QTextFormat::FontPointSize))
        points = format.fontPointSize();
    else if (format.hasProperty(QTextFormat::FontPixelSize))
        points = format.intProperty(QTextFormat::FontPixelSize) * 0.75;
    else if (m_defaultFont.pointSizeF() > 0)
        points = m_defaultFont.pointSizeF();
    else if (m_defaultFont.pixelSize() > 0)
        points = m_defaultFont.pixelSize() * 0.75;
    run.halfPoints = points > 0 ? std::max(1, int(std::lround(std::min(points, 1638.0) * 2))) : 24;

    const int weight = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight()
                                                                   : int(m_defaultFont.weight());
    run.bold = weight >= QFont::DemiBold;
    run.italic =
        format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : m_defaultFont.italic();
    if (format.hasProperty(QTextFormat::TextUnderlineStyle))
        run.underline = format.underlineStyle() != QTextCharFormat::NoUnderline;
    else if (format.hasProperty(QTextFormat::FontUnderline))
        run.underline = format.boolProperty(QTextFormat::FontUnderline);
    else
        run.underline = m_defaultFont.underline();
    run.strike = format.hasProperty(QTextFormat::FontStrikeOut) ? format.fontStrikeOut()
                                                                : m_defaultFont.strikeOut();

    if (format.hasProperty(QTextFormat::ForegroundBrush)) {
        const QBrush brush = format.foreground();
        if (brush.style() != Qt::NoBrush) run.color = colorIndex(brush.color());
    }
    switch (format.verticalAlignment()) {
    case QTextCharFormat::AlignSuperScript:
        run.vertical = 1;
        break;
    case QTextCharFormat::AlignSubScript:
        run.vertical = -1;
        break;
    default:
        break;
    }
    return run;
}

const Writer::RunProps& Writer::runPropsOf(const QTextFragment& fragment)
{
    // Runs share a few formats; each is worked out once.
    const int index = fragment.charFormatIndex();
    if (index < 0) {
        m_uncachedRun = runProps(fragment.charFormat());
        return m_uncachedRun;
    }
    if (std::size_t(index) >= m_runCache.size()) m_runCache.resize(std::size_t(index) + 1);
    std::optional<RunProps>& slot = m_runCache[std::size_t(index)];
    if (!slot) slot = runProps(fragment.charFormat());
    return *slot;
}

Writer::ParaProps Writer::paraProps(const QTextBlock& block) const
{
    const QTextBlockFormat format = block.blockFormat();
    ParaProps para;
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignJustify)
        para.alignment = 'j';
    else if (align & Qt::AlignHCenter)
        para.alignment = 'c';
    else if (align & (Qt::AlignRight | Qt::AlignTrailing))
        para.alignment = 'r';
    para.leftIndent = toTwips(format.leftMargin());
    para.rightIndent = toTwips(format.rightMargin());
    para.firstIndent = toTwips(format.textIndent());
    para.spaceBefore = toTwips(format.topMargin());
    para.spaceAfter = toTwips(format.bottomMargin());
    para.pageBreakBefore = format.pageBreakPolicy().testFlag(QTextFormat::PageBreak_AlwaysBefore);
    return para;
}

int Writer::fontIndex(const QString& face)
{
    const auto it = m_faceIndex.constFind(face);
    if (it != m_faceIndex.constEnd()) return *it;
    const int index = int(m_faces.size());
    m_faces.append(face);
    m_faceIndex.insert(face, index);
    return index;
}

int Writer::colorIndex(const QColor& color)
{
    const QRgb rgb = color.rgb();
    const auto it = m_colorIndex.constFind(rgb);
    if (it != m_colorIndex.constEnd()) return *it;
    m_colors.append(QColor(rgb));
    const int index = int(m_colors.size()); // entry 0 is "automatic"
    m_colorIndex.insert(rgb, index);
    return index;
}

void Writer::writeParagraph(const ParaProps& para)
{
    controlWord(m_body, "pard", m_delimit);
    switch (para.alignment) {
    case 'c':
        controlWord(m_body, "qc", m_delimit);
        break;
    case 'r':
        controlWord(m_body, "qr", m_delimit);
        break;
    case 'j':
        controlWord(m_body, "qj", m_delimit);
        break;
    default:
        break;
    }
    if (para.leftIndent) controlWord(m_body, "li", para.leftIndent, m_delimit);
    if (para.rightIndent) controlWord(m_body, "ri", para.rightIndent, m_delimit);
    if (para.firstIndent) controlWord(m_body, "fi", para.firstIndent, m_delimit);
    if (para.spaceBefore) controlWord(m_body, "sb", para.spaceBefore, m_delimit);
    if (para.spaceAfter) controlWord(m_body, "sa", para.spaceAfter, m_delimit);
    if (para.pageBreakBefore) controlWord(m_body, "pagebb", m_delimit);
    m_para = para;
}

void Writer::writeRun(const RunProps& run)
{
    std::string& o = m_body;
    bool& d = m_delimit;
    if (run.font != m_run.font) controlWord(o, "f", run.font, d);
    if (run.halfPoints != m_run.halfPoints) controlWord(o, "fs", run.halfPoints, d);
    if (run.bold != m_run.bold) run.bold ? controlWord(o, "b", d) : controlWord(o, "b", 0, d);
    if (run.italic != m_run.italic) run.italic ? controlWord(o, "i", d) : controlWord(o, "i", 0, d);
    if (run.underline != m_run.underline)
        run.underline ? controlWord(o, "ul", d) : controlWord(o, "ulnone", d);
    if (run.strike != m_run.strike)
        run.strike ? controlWord(o, "strike", d) : controlWord(o, "strike", 0, d);
    if (run.color != m_run.color) controlWord(o, "cf", run.color, d);
    if (run.vertical != m_run.vertical)
        controlWord(o, run.vertical > 0 ? "super" : run.vertical < 0 ? "sub" : "nosupersub", d);
    m_run = run;
}

void Writer::controlWord(std::string& out, const char* word, bool& delimit)
{
    out += '\\';
    out += word;
    delimit = true;
}

void Writer::controlWord(std::string& out, const char* word, int param, bool& delimit)
{
    out += '\\';
    out += word;
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, param).ptr;
    out.append(digits, std::size_t(end - digits));
    delimit = true;
}

char Writer::fallback(char16_t c)
{
    char& cached = m_fallbacks[c];
    if (cached) return cached;
    uint8_t byte = m_page.fromUnicode(c);
    if (!byte && !QChar::isSurrogate(c)) {
        // A letter the code page lacks falls back to its base letter: č -> c in Windows-1252.
        const QString decomposed = QChar(c).decomposition();
        if (!decomposed.isEmpty()) byte = m_page.fromUnicode(decomposed.at(0).unicode());
    }
    if (byte < 0x20 || byte == '\\' || byte == '{' || byte == '}' || byte == 0x7F) byte = '?';
    cached = char(byte);
    return cached;
}

void Writer::writeText(std::string& out, QStringView text, bool& delimit)
{
    static constexpr char kHex[] = "0123456789abcdef";
    const char16_t* p = text.utf16();
    const char16_t* end = p + text.size();
    while (p < end) {
        const char16_t* start = p;
        while (p < end && *p >= 0x20 && *p < 0x7F && *p != '\\' && *p != '{' && *p != '}')
            ++p;
        if (p > start) {
            if (delimit && needsSpace(char(*start))) out += ' ';
            delimit = false;
            const std::size_t old = out.size();
            out.resize(old + std::size_t(p - start));
            char* d = out.data() + old;
            for (const char16_t* s = start; s < p; ++s)
                *d++ = char(*s);
        }
        if (p == end) break;
        const char16_t c = *p++;
        switch (c) {
        case u'\\':
            out += "\\\\";
            delimit = false;
            break;
        case u'{':
            out += "\\{";
            delimit = false;
            break;
        case u'}':
            out += "\\}";
            delimit = false;
            break;
        case u'\t':
            controlWord(out, "tab", delimit);
            break;
        case 0x2028:
        case 0x2029:
            controlWord(out, "line", delimit);
            break;
        case 0xFDD0: // frame and object markers carry no text
        case 0xFDD1:
        case 0xFFFC:
            break;
        default: {
            if (c < 0x80) break; // control characters
            controlWord(out, "u", c > 0x7FFF ? int(c) - 0x10000 : int(c), delimit);
            const char f = fallback(c);
            if (uint8_t(f) >= 0x80) {
                out += "\\'";
                out += kHex[uint8_t(f) >> 4];
                out += kHex[uint8_t(f) & 15];
                delimit = false;
            } else {
                if (needsSpace(f)) out += ' ';
                out += f;
                delimit = false;
            }
            break;
        }
        }
    }
}

} // namespace orvinel::rtf
