// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rtftokenizer.h"

#include <climits>

namespace orvinel::rtf
{

namespace
{

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Bytes that end a text run.
struct StopTable {
    bool stop[256] = {};
    constexpr StopTable()
    {
        stop[uint8_t('\\')] = stop[uint8_t('{')] = stop[uint8_t('}')] = true;
        stop[uint8_t('\r')] = stop[uint8_t('\n')] = true;
    }
};
constexpr StopTable kStops;

} // namespace

Tokenizer::Tokenizer(std::string_view data)
    : begin_(data.data()), p_(data.data()), end_(data.data() + data.size())
{
}

Token Tokenizer::next()
{
    Token token;
    while (p_ < end_) {
        switch (*p_) {
        case '{':
            ++p_;
            token.kind = Token::GroupStart;
            return token;
        case '}':
            ++p_;
            token.kind = Token::GroupEnd;
            return token;
        case '\r':
        case '\n':
            // Line ends are only there to keep lines short; they mean nothing.
            ++p_;
            continue;
        case '\\':
            return escape();
        default: {
            const char* start = p_;
            while (p_ < end_ && !kStops.stop[uint8_t(*p_)])
                ++p_;
            token.kind = Token::Text;
            token.text = std::string_view(start, std::size_t(p_ - start));
            return token;
        }
        }
    }
    return token;
}

Token Tokenizer::escape()
{
    Token token;
    ++p_;                         // the backslash
    if (p_ >= end_) return token; // a lone backslash at the very end

    const char first = *p_;
    if (!isLetter(first)) {
        ++p_;
        if (first == '\'') {
            // \'hh: two hex digits; a single one is dropped with the control symbol.
            const int hi = p_ < end_ ? hexValue(p_[0]) : -1;
            if (hi >= 0) {
                ++p_;
                const int lo = p_ < end_ ? hexValue(p_[0]) : -1;
                if (lo >= 0) {
                    ++p_;
                    token.kind = Token::HexByte;
                    token.param = hi * 16 + lo;
                    return token;
                }
            }
        }
        token.kind = Token::ControlSymbol;
        token.symbol = first;
        return token;
    }

    const char* name = p_;
    while (p_ < end_ && isLetter(*p_))
        ++p_;
    token.kind = Token::ControlWord;
    token.text = std::string_view(name, std::size_t(p_ - name));

    bool negative = false;
    if (p_ < end_ && *p_ == '-' && end_ - p_ >= 2 && isDigit(p_[1])) {
        negative = true;
        ++p_;
    }
    if (p_ < end_ && isDigit(*p_)) {
        // Absurdly long numbers saturate instead of overflowing.
        long long value = 0;
        while (p_ < end_ && isDigit(*p_)) {
            if (value < INT_MAX) value = value * 10 + (*p_ - '0');
            ++p_;
        }
        if (value > INT_MAX) value = INT_MAX;
        token.hasParam = true;
        token.param = negative ? -int(value) : int(value);
    }
    if (p_ < end_ && *p_ == ' ') ++p_; // the delimiting space belongs to the control word

    if (token.text == "bin" && token.hasParam && token.param > 0) {
        const std::size_t left = std::size_t(end_ - p_);
        std::size_t size = std::size_t(token.param);
        if (size > left) {
            size = left;
            binaryTruncated_ = true;
        }
        token.kind = Token::Binary;
        token.text = std::string_view(p_, size);
        p_ += size;
    }
    return token;
}

} // namespace orvinel::rtf
