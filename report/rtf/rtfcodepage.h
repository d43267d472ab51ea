// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Single-byte Windows, DOS and Mac code pages that RTF files name with \ansicpg, \cpg and
// \fcharset. Each maps bytes 0x80 to 0xFF; the lower half is ASCII in all of them.
namespace orvinel::rtf
{

class CodePage
{
public:
    // The table of a code page number; Windows-1252 for numbers without a table (the
    // double-byte Far East pages among them: their text comes with \u anyway).
    static const CodePage& forNumber(int number);
    static bool isKnown(int number);

    // The code page a font's \fcharset stands for; documentPage for the charsets that mean
    // "whatever the system uses" (1, DEFAULT_CHARSET) and for unknown ones.
    static int numberForCharset(int charset, int documentPage);

    int number() const { return number_; }

    char16_t toUnicode(uint8_t byte) const { return byte < 0x80 ? byte : high_[byte - 0x80]; }

    // The byte for a UTF-16 unit, or 0 when the page has none.
    uint8_t fromUnicode(char16_t c) const;

    CodePage(int number, const char16_t* high);

private:
    struct Reverse {
        char16_t unicode;
        uint8_t byte;
    };
    int number_;
    const char16_t* high_;
    Reverse reverse_[128];
    int reverseCount_ = 0;
};

} // namespace orvinel::rtf
