// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// The common questions and the house each belongs to. A question about another person's affairs
// goes to a derived house: that person's house is taken as the first and counted on from it (a
// friend's money: the friend is the eleventh, his money the second from there, the twelfth).
// The captions and the notes on special significators live with the analysis sentences, under
// "topic <key>" and "topic note <key>".
namespace orvinel::analysis
{

struct QuestionTopic {
    const char* key;   // "money", "friend money" ...
    int person = 1;    // whose affairs: 1 the querent, otherwise that person's house
    int matter = 1;    // which of that person's houses, counted from the person's (1: himself)
    bool note = false; // the books name a special significator: "topic note <key>"
};

// The house a topic leads to: the matter'th house counted from the person's, the person's own
// house counting as the first. derivedHouse(11, 2) == 12.
constexpr int derivedHouse(int person, int matter)
{
    return (person - 1 + matter - 1) % 12 + 1;
}

constexpr int houseOf(const QuestionTopic& topic)
{
    return derivedHouse(topic.person, topic.matter);
}

inline constexpr std::array<QuestionTopic, 24> kQuestionTopics{{
    {"self", 1, 1, false},
    {"money", 1, 2, false},
    {"lost thing", 1, 2, true},
    {"news", 1, 3, false},
    {"short journey", 1, 3, false},
    {"house", 1, 4, false},
    {"inheritance", 1, 4, false},
    {"pregnancy", 1, 5, true},
    {"love", 1, 5, false},
    {"illness", 1, 6, true},
    {"marriage", 1, 7, false},
    {"lawsuit", 1, 7, true},
    {"thief", 1, 7, true},
    {"absent person", 1, 7, true},
    {"long journey", 1, 9, false},
    {"work", 1, 10, false},
    {"hope", 1, 11, false},
    {"secret enemy", 1, 12, false},
    {"partner money", 7, 2, false},
    {"partner illness", 7, 6, false},
    {"friend affairs", 11, 1, false},
    {"friend money", 11, 2, false},
    {"friend illness", 11, 6, false},
    {"child money", 5, 2, false},
}};

} // namespace orvinel::analysis
