// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notedata.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace orvinel::midi
{

NoteDataError::NoteDataError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), line_(line)
{
}

double Song::secondsAt(long tick) const
{
    double seconds = 0;
    long from = 0;
    double bpm = 120;
    for (const auto& t : tempos) {
        if (t.tick >= tick) break;
        seconds += double(t.tick - from) / kTicksPerBeat * 60.0 / bpm;
        from = t.tick;
        bpm = t.beatsPerMinute;
    }
    return seconds + double(tick - from) / kTicksPerBeat * 60.0 / bpm;
}

namespace
{

struct Token {
    std::string text;
    int line = 0;
};

struct Voice {
    std::vector<Token> tokens;
};

struct Hairpin {
    long tick = 0;
    long length = 0;
    int target = 0;
    char direction = '<';
    int line = 0;
};

struct TrackDraft {
    Track track;
    int line = 0;
    int channelLine = 0; // 0: no channel given, one is chosen
    std::vector<Voice> voices;
    std::vector<Hairpin> hairpins;
};

struct TempoDraft {
    int bar = 1;
    double from = 120, to = 120;
    int bars = 0; // 0: a step, otherwise an even change over that many bars
    int line = 0;
};

const std::map<std::string, int, std::less<>> kDynamics = {{"ppp", 24}, {"pp", 36},  {"p", 52},
                                                           {"mp", 66},  {"mf", 80},  {"f", 96},
                                                           {"ff", 110}, {"fff", 124}};

constexpr int kAccent = 16;
// Hairpins move the expression controller at most this often.
constexpr long kHairpinStep = kTicksPerBeat / 16;

std::string beatsText(long ticks)
{
    std::ostringstream s;
    s << double(ticks) / kTicksPerBeat;
    return s.str();
}

class Parser
{
public:
    Parser(std::string_view text, std::string file) : text_(text), file_(std::move(file)) {}

    Song run()
    {
        readLines();
        if (drafts_.empty()) fail(lineCount_, "no tracks");
        resolveTempos();
        assignChannels();
        for (auto& draft : drafts_) {
            for (const auto& voice : draft.voices)
                playVoice(draft, expandRepeats(voice.tokens));
            if (draft.track.notes.empty())
                fail(draft.line, "track '" + draft.track.name + "' has no notes");
            applyHairpins(draft);
            std::stable_sort(draft.track.notes.begin(), draft.track.notes.end(),
                             [](const Note& a, const Note& b) { return a.tick < b.tick; });
            song_.tracks.push_back(std::move(draft.track));
        }
        // Delta times in a MIDI file have 28 bits.
        if (song_.endTick > 0x0fffffff) fail(lineCount_, "the music is too long for a MIDI file");
        return std::move(song_);
    }

private:
    [[noreturn]] void fail(int line, const std::string& message) const
    {
        throw NoteDataError(file_, line, message);
    }

    int integer(const std::string& word, int line, int low, int high, const char* what) const
    {
        int value = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (ec != std::errc() || end != word.data() + word.size())
            fail(line, std::string(what) + " '" + word + "' is not a whole number");
        if (value < low || value > high)
            fail(line, std::string(what) + " " + word + " is outside " + std::to_string(low) +
                           " to " + std::to_string(high));
        return value;
    }

    double number(const std::string& word, int line, double low, double high,
                  const char* what) const
    {
        double value = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (ec != std::errc() || end != word.data() + word.size())
            fail(line, std::string(what) + " '" + word + "' is not a number");
        if (value < low || value > high)
            fail(line, std::string(what) + " " + word + " is outside " + std::to_string(int(low)) +
                           " to " + std::to_string(int(high)));
        return value;
    }

    // A length in beats: "2", "1.5", "1/3" or a sum of those, "2+1/3".
    long duration(const std::string& text, int line) const
    {
        if (text.empty()) fail(line, "a length is missing after ':'");
        long total = 0;
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t plus = std::min(text.find('+', start), text.size());
            const std::string term = text.substr(start, plus - start);
            total += termTicks(term, text, line);
            start = plus + 1;
        }
        return total;
    }

    long termTicks(const std::string& term, const std::string& whole, int line) const
    {
        const auto bad = [&]() { fail(line, "'" + whole + "' is not a length in beats"); };
        if (term.empty() || term.find_first_not_of("0123456789./") != std::string::npos) bad();
        long numerator = 0, denominator = 1;
        if (const auto slash = term.find('/'); slash != std::string::npos) {
            const std::string top = term.substr(0, slash), bottom = term.substr(slash + 1);
            if (top.empty() || bottom.empty() || top.size() > 6 || bottom.size() > 6 ||
                (top + bottom).find_first_not_of("0123456789") != std::string::npos)
                bad();
            numerator = std::stol(top);
            denominator = std::stol(bottom);
        } else if (const auto dot = term.find('.'); dot != std::string::npos) {
            const std::string whole_ = term.substr(0, dot), fraction = term.substr(dot + 1);
            if (fraction.empty() || fraction.size() > 4 || whole_.size() > 6 ||
                fraction.find('.') != std::string::npos)
                bad();
            denominator = long(std::pow(10, fraction.size()));
            numerator =
                (whole_.empty() ? 0 : std::stol(whole_)) * denominator + std::stol(fraction);
        } else {
            if (term.size() > 6) bad();
            numerator = std::stol(term);
        }
        if (denominator == 0) bad();
        if (numerator * kTicksPerBeat % denominator != 0)
            fail(line, "the length '" + whole + "' does not fall on a whole tick (1/" +
                           std::to_string(kTicksPerBeat) + " beat)");
        return numerator * kTicksPerBeat / denominator;
    }

    static std::vector<std::string> words(const std::string& line)
    {
        std::vector<std::string> result;
        std::istringstream in(line);
        for (std::string w; in >> w;)
            result.push_back(w);
        return result;
    }

    // Drops a comment: a '#' that begins a word (a sharp always follows a note letter).
    static std::string withoutComment(std::string line)
    {
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
                return line.substr(0, i);
        return line;
    }

    void readLines()
    {
        std::size_t start = 0;
        int lineNumber = 0;
        while (start < text_.size()) {
            std::size_t end = text_.find('\n', start);
            if (end == std::string_view::npos) end = text_.size();
            std::string line(text_.substr(start, end - start));
            start = end + 1;
            ++lineNumber;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            readLine(withoutComment(line), lineNumber);
        }
        lineCount_ = lineNumber;
    }

    void readLine(const std::string& line, int n)
    {
        const auto w = words(line);
        if (w.empty()) return;
        const std::string& key = w[0];
        const auto arguments = [&](std::size_t count) {
            if (w.size() != count + 1)
                fail(n, "'" + key + "' takes " + std::to_string(count) +
                            (count == 1 ? " value" : " values"));
        };
        const auto header = [&]() {
            if (!drafts_.empty()) fail(n, "'" + key + "' belongs before the first track");
        };
        const auto setting = [&]() -> TrackDraft& {
            if (drafts_.empty()) fail(n, "'" + key + "' outside a track");
            TrackDraft& d = drafts_.back();
            if (!d.voices.empty()) fail(n, "'" + key + "' after the track's music has begun");
            arguments(1);
            return d;
        };

        if (key == "title") {
            header();
            song_.title = line.substr(line.find("title") + 5);
            song_.title.erase(0, song_.title.find_first_not_of(" \t"));
            song_.title.erase(song_.title.find_last_not_of(" \t") + 1);
        } else if (key == "time") {
            header();
            arguments(1);
            if (timeLine_)
                fail(n, "the time signature is already given on line " + std::to_string(timeLine_));
            const auto slash = w[1].find('/');
            if (slash == std::string::npos)
                fail(n, "time signature '" + w[1] + "' is not like 3/4");
            song_.beatsPerBar = integer(w[1].substr(0, slash), n, 1, 32, "beats per bar");
            song_.beatUnit = integer(w[1].substr(slash + 1), n, 1, 32, "beat unit");
            if ((song_.beatUnit & (song_.beatUnit - 1)) != 0)
                fail(n, "beat unit " + std::to_string(song_.beatUnit) + " is not a power of two");
            timeLine_ = n;
        } else if (key == "tempo") {
            header();
            readTempo(w, n);
        } else if (key == "track") {
            if (w.size() < 2) fail(n, "a track needs a name");
            TrackDraft d;
            d.line = n;
            d.track.name = line.substr(line.find("track") + 5);
            d.track.name.erase(0, d.track.name.find_first_not_of(" \t"));
            d.track.name.erase(d.track.name.find_last_not_of(" \t") + 1);
            drafts_.push_back(std::move(d));
        } else if (key == "program") {
            setting().track.program = integer(w[1], n, 0, 127, "program");
        } else if (key == "channel") {
            auto& d = setting();
            d.track.channel = integer(w[1], n, 1, 16, "channel") - 1;
            d.channelLine = n;
        } else if (key == "volume") {
            setting().track.volume = integer(w[1], n, 0, 127, "volume");
        } else if (key == "pan") {
            setting().track.pan = integer(w[1], n, 0, 127, "pan");
        } else if (key == "expression") {
            setting().track.expression = integer(w[1], n, 0, 127, "expression");
        } else if (key == "reverb") {
            setting().track.reverb = integer(w[1], n, 0, 127, "reverb");
        } else if (key == "chorus") {
            setting().track.chorus = integer(w[1], n, 0, 127, "chorus");
        } else if (key == "voice") {
            if (drafts_.empty()) fail(n, "'voice' outside a track");
            drafts_.back().voices.emplace_back();
        } else {
            if (drafts_.empty()) fail(n, "music outside a track ('" + key + "')");
            auto& voices = drafts_.back().voices;
            if (voices.empty()) voices.emplace_back();
            tokenize(line, n, voices.back().tokens);
        }
    }

    // tempo BPM | tempo BPM at BAR | tempo FROM to TO at BAR for BARS
    void readTempo(const std::vector<std::string>& w, int n)
    {
        TempoDraft t;
        t.line = n;
        if (w.size() == 2 || w.size() == 4) {
            t.from = t.to = number(w[1], n, 10, 400, "tempo");
            if (w.size() == 4) {
                if (w[2] != "at") fail(n, "expected 'tempo BPM at BAR'");
                t.bar = integer(w[3], n, 1, 100000, "bar");
            }
        } else if (w.size() == 8 && w[2] == "to" && w[4] == "at" && w[6] == "for") {
            t.from = number(w[1], n, 10, 400, "tempo");
            t.to = number(w[3], n, 10, 400, "tempo");
            t.bar = integer(w[5], n, 1, 100000, "bar");
            t.bars = integer(w[7], n, 1, 1000, "bars");
        } else {
            fail(n, "expected 'tempo BPM [at BAR]' or 'tempo FROM to TO at BAR for BARS'");
        }
        tempoDrafts_.push_back(t);
    }

    void resolveTempos()
    {
        const long bar = song_.ticksPerBar();
        std::vector<std::pair<Tempo, int>> all; // with the line that made each
        for (const auto& d : tempoDrafts_) {
            const long start = (d.bar - 1) * bar;
            if (d.bars == 0) {
                all.push_back({{start, d.from}, d.line});
                continue;
            }
            const long steps = d.bars * bar / kTicksPerBeat; // one change a beat
            for (long k = 0; k < steps; ++k) {
                const double bpm = steps == 1 ? d.to : d.from + (d.to - d.from) * k / (steps - 1);
                all.push_back({{start + k * kTicksPerBeat, bpm}, d.line});
            }
            for (const auto& other : tempoDrafts_) {
                const long at = (other.bar - 1) * bar;
                if (&other != &d && at > start && at < start + d.bars * bar)
                    fail(other.line,
                         "tempo change inside the tempo change of line " + std::to_string(d.line));
            }
        }
        std::stable_sort(all.begin(), all.end(),
                         [](const auto& a, const auto& b) { return a.first.tick < b.first.tick; });
        for (std::size_t i = 1; i < all.size(); ++i)
            if (all[i].first.tick == all[i - 1].first.tick)
                fail(std::max(all[i].second, all[i - 1].second),
                     "two tempos at bar " + std::to_string(all[i].first.tick / bar + 1));
        if (all.empty() || all.front().first.tick != 0) song_.tempos.push_back({0, 120});
        for (const auto& [tempo, line] : all)
            song_.tempos.push_back(tempo);
    }

    void assignChannels()
    {
        std::map<int, const TrackDraft*> used;
        for (const auto& d : drafts_) {
            if (!d.channelLine) continue;
            if (const auto it = used.find(d.track.channel); it != used.end())
                fail(d.channelLine, "channel " + std::to_string(d.track.channel + 1) +
                                        " is already used by track '" + it->second->track.name +
                                        "'");
            used[d.track.channel] = &d;
        }
        int next = 0;
        for (auto& d : drafts_) {
            if (d.channelLine) continue;
            while (next < 16 && (used.count(next) || next == 9)) // channel 10 is for drums
                ++next;
            if (next == 16) fail(d.line, "no MIDI channel left for track '" + d.track.name + "'");
            d.track.channel = next;
            used[next] = &d;
        }
    }

    void tokenize(const std::string& line, int n, std::vector<Token>& out) const
    {
        std::size_t i = 0;
        while (i < line.size()) {
            const char c = line[i];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
            } else if (c == '{' || c == '}' || c == '|') {
                out.push_back({std::string(1, c), n});
                ++i;
            } else {
                std::size_t j = i;
                if (c == '[') {
                    j = line.find(']', i);
                    if (j == std::string::npos)
                        fail(n, "chord '" + line.substr(i) + "' is not closed with ']'");
                }
                while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j])) &&
                       line[j] != '{' && line[j] != '}' && line[j] != '|')
                    ++j;
                out.push_back({line.substr(i, j - i), n});
                i = j;
            }
        }
    }

    // Unrolls "repeat N { ... }", nested ones too.
    std::vector<Token> expandRepeats(const std::vector<Token>& tokens) const
    {
        std::size_t i = 0;
        return expandFrom(tokens, i, nullptr);
    }

    std::vector<Token> expandFrom(const std::vector<Token>& tokens, std::size_t& i,
                                  const Token* opening) const
    {
        std::vector<Token> out;
        while (i < tokens.size()) {
            const Token& t = tokens[i++];
            if (t.text == "}") {
                if (!opening) fail(t.line, "'}' without a repeat");
                return out;
            }
            if (t.text == "{") fail(t.line, "'{' without 'repeat N' before it");
            if (t.text != "repeat") {
                out.push_back(t);
                continue;
            }
            if (i + 1 >= tokens.size() || tokens[i + 1].text != "{")
                fail(t.line, "expected 'repeat N {'");
            const int count = integer(tokens[i].text, t.line, 1, 1000, "repeat count");
            i += 2;
            const auto body = expandFrom(tokens, i, &t);
            for (int k = 0; k < count; ++k)
                out.insert(out.end(), body.begin(), body.end());
        }
        if (opening) fail(opening->line, "repeat is not closed with '}'");
        return out;
    }

    struct Pitch {
        int midi = 0;
        bool tie = false;
        std::string text;
    };

    // c4 is middle C (60); '#' raises, 'b' lowers, each may be doubled.
    Pitch pitch(const std::string& text, int line) const
    {
        static const int base[] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
        const auto bad = [&]() { fail(line, "'" + text + "' is not a note (like c4, f#3, bb2)"); };
        std::size_t i = 0;
        if (text.empty() || text[0] < 'a' || text[0] > 'g') bad();
        int semitone = base[text[0] - 'a'];
        ++i;
        for (int k = 0; k < 2 && i < text.size() && (text[i] == '#' || text[i] == 'b'); ++k, ++i)
            semitone += text[i] == '#' ? 1 : -1;
        Pitch p;
        std::string octave = text.substr(i);
        if (!octave.empty() && octave.back() == '~') {
            p.tie = true;
            octave.pop_back();
        }
        const std::size_t digits = octave.size() - (!octave.empty() && octave[0] == '-' ? 1 : 0);
        if (digits == 0 || digits > 2 ||
            octave.find_first_not_of("-0123456789") != std::string::npos ||
            octave.find('-', 1) != std::string::npos)
            bad();
        p.midi = (std::stoi(octave) + 1) * 12 + semitone;
        p.text = text.substr(0, text.size() - (p.tie ? 1 : 0));
        if (p.midi < 0 || p.midi > 127) fail(line, "note " + p.text + " is outside the MIDI range");
        return p;
    }

    struct VoiceState {
        long tick = 0;
        long length = kTicksPerBeat;
        int velocity = 80;
        std::map<int, std::pair<std::size_t, int>> tied; // pitch -> note index, line of the tie
    };

    void playVoice(TrackDraft& draft, const std::vector<Token>& tokens)
    {
        VoiceState v;
        const long bar = song_.ticksPerBar();
        for (const auto& t : tokens) {
            const std::string& s = t.text;
            if (s == "|") {
                if (v.tick % bar != 0)
                    fail(t.line, "bar line " + beatsText(v.tick % bar) + " beats into bar " +
                                     std::to_string(v.tick / bar + 1));
            } else if (const auto d = kDynamics.find(s); d != kDynamics.end()) {
                v.velocity = d->second;
            } else if (s[0] == 'v' && s.size() > 1 &&
                       std::isdigit(static_cast<unsigned char>(s[1]))) {
                v.velocity = integer(s.substr(1), t.line, 1, 127, "velocity");
            } else if (s[0] == '<' || s[0] == '>') {
                const auto colon = s.find(':');
                if (colon == std::string::npos)
                    fail(t.line, "hairpin '" + s + "' needs a length, like " + s[0] + "100:4");
                Hairpin h;
                h.direction = s[0];
                h.target = integer(s.substr(1, colon - 1), t.line, 0, 127, "expression");
                h.tick = v.tick;
                h.length = duration(s.substr(colon + 1), t.line);
                h.line = t.line;
                draft.hairpins.push_back(h);
            } else if (s[0] == 'r' && (s.size() == 1 || s[1] == ':')) {
                checkTiesContinued(v, {});
                if (s.size() > 1) v.length = duration(s.substr(2), t.line);
                v.tick += v.length;
            } else if (s[0] == '[' || (s[0] >= 'a' && s[0] <= 'g')) {
                playNotes(draft, v, t);
            } else {
                fail(t.line, "unknown word '" + s + "'");
            }
        }
        checkTiesContinued(v, {});
        song_.endTick = std::max(song_.endTick, v.tick);
    }

    void checkTiesContinued(const VoiceState& v, const std::vector<Pitch>& next) const
    {
        for (const auto& [midi, where] : v.tied) {
            const bool continued = std::any_of(next.begin(), next.end(),
                                               [m = midi](const Pitch& p) { return p.midi == m; });
            if (!continued)
                fail(where.second, "tied note is not continued by the next note of its voice");
        }
    }

    // A note "d4:2~!" or a chord "[d3 a3 f4~]:2!": pitches, then ':' length, then '~' (tie
    // everything) and '!' (accent) in any order.
    void playNotes(TrackDraft& draft, VoiceState& v, const Token& t)
    {
        std::string s = t.text;
        std::string body, rest;
        if (s[0] == '[') {
            const auto close = s.find(']');
            body = s.substr(1, close - 1);
            rest = s.substr(close + 1);
        } else {
            const auto end = s.find_first_of(":!");
            body = s.substr(0, end);
            rest = end == std::string::npos ? "" : s.substr(end);
            // "d4~" (tie before any length) is the whole-note tie, not part of the pitch
            if (!body.empty() && body.back() == '~') {
                body.pop_back();
                rest.insert(rest.begin(), '~');
            }
        }
        bool tieAll = false, accent = false;
        while (!rest.empty() && (rest.back() == '~' || rest.back() == '!')) {
            bool& flag = rest.back() == '~' ? tieAll : accent;
            if (flag) fail(t.line, "'" + s + "' repeats '" + rest.back() + "'");
            flag = true;
            rest.pop_back();
        }
        if (!rest.empty() && rest.front() == '~' && !tieAll) {
            tieAll = true;
            rest.erase(0, 1);
        }
        if (!rest.empty()) {
            if (rest[0] != ':') fail(t.line, "'" + s + "': unexpected '" + rest + "'");
            v.length = duration(rest.substr(1), t.line);
        }
        if (v.length == 0) fail(t.line, "'" + s + "' has no length");

        std::vector<Pitch> pitches;
        for (const auto& w : words(body)) {
            pitches.push_back(pitch(w, t.line));
            if (tieAll) pitches.back().tie = true;
            for (std::size_t k = 0; k + 1 < pitches.size(); ++k)
                if (pitches[k].midi == pitches.back().midi)
                    fail(t.line, "chord '" + s + "' has " + pitches.back().text + " twice");
        }
        if (pitches.empty()) fail(t.line, "empty chord '" + s + "'");

        checkTiesContinued(v, pitches);
        const int velocity = std::min(127, v.velocity + (accent ? kAccent : 0));
        std::map<int, std::pair<std::size_t, int>> tied;
        for (const auto& p : pitches) {
            std::size_t index;
            if (const auto it = v.tied.find(p.midi); it != v.tied.end()) {
                index = it->second.first;
                draft.track.notes[index].length += v.length;
            } else {
                index = draft.track.notes.size();
                draft.track.notes.push_back({v.tick, v.length, p.midi, velocity});
            }
            if (p.tie) tied[p.midi] = {index, t.line};
        }
        v.tied = std::move(tied);
        v.tick += v.length;
    }

    // Hairpins of all voices of a track drive one expression controller, so they take turns.
    void applyHairpins(TrackDraft& draft)
    {
        auto& pins = draft.hairpins;
        std::stable_sort(pins.begin(), pins.end(),
                         [](const Hairpin& a, const Hairpin& b) { return a.tick < b.tick; });
        int value = draft.track.expression;
        long busyUntil = -1;
        int busyLine = 0;
        for (const auto& h : pins) {
            if (h.tick < busyUntil)
                fail(h.line, "hairpin overlaps the hairpin of line " + std::to_string(busyLine));
            if (h.length > 0 && ((h.direction == '<' && h.target <= value) ||
                                 (h.direction == '>' && h.target >= value)))
                fail(h.line, std::string(h.direction == '<' ? "crescendo" : "diminuendo") +
                                 " from " + std::to_string(value) + " to " +
                                 std::to_string(h.target) + " goes the wrong way");
            int last = value;
            for (long step = kHairpinStep; step < h.length; step += kHairpinStep) {
                const int v = int(std::lround(value + double(h.target - value) * step / h.length));
                if (v != last) draft.track.controllers.push_back({h.tick + step, 11, v});
                last = v;
            }
            if (last != h.target || h.length == 0)
                draft.track.controllers.push_back({h.tick + h.length, 11, h.target});
            value = h.target;
            busyUntil = h.tick + h.length;
            busyLine = h.line;
            song_.endTick = std::max(song_.endTick, busyUntil);
        }
    }

    std::string_view text_;
    std::string file_;
    Song song_;
    std::vector<TrackDraft> drafts_;
    std::vector<TempoDraft> tempoDrafts_;
    int timeLine_ = 0;
    int lineCount_ = 0;
};

} // namespace

Song parseNoteData(std::string_view text, const std::string& fileName)
{
    return Parser(text, fileName).run();
}

Song readNoteFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw NoteDataError(path, 0, "cannot read the file");
    std::ostringstream text;
    text << in.rdbuf();
    return parseNoteData(text.str(), path);
}

} // namespace orvinel::midi
