// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

// Splits RTF bytes into groups, control words, control symbols, \'hh bytes, text runs and
// \bin data. Never reads past the end and never allocates: every token is a view of the input.
namespace orvinel::rtf
{

struct Token {
    enum Kind : uint8_t {
        End,
        GroupStart,
        GroupEnd,
        ControlWord,   // text = the letters; hasParam/param
        ControlSymbol, // symbol = the character after the backslash
        HexByte,       // param = the byte of \'hh
        Text,          // text = a run of plain bytes, never holding \ { } CR or LF
        Binary,        // text = the data of \binN; param = N as written
    };

    Kind kind = End;
    bool hasParam = false;
    char symbol = 0;
    int param = 0;
    std::string_view text;
};

class Tokenizer
{
public:
    explicit Tokenizer(std::string_view data);

    Token next();

    // Bytes consumed so far.
    std::size_t position() const { return std::size_t(p_ - begin_); }
    bool atEnd() const { return p_ >= end_; }

    // Set when a \binN asked for more bytes than were left.
    bool binaryTruncated() const { return binaryTruncated_; }

private:
    Token escape();

    const char* begin_;
    const char* p_;
    const char* end_;
    bool binaryTruncated_ = false;
};

} // namespace orvinel::rtf
