// SPDX-FileCopyrightText: 2026 The Orvinel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "smf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

namespace orvinel::midi
{

namespace
{

using Bytes = std::vector<std::uint8_t>;

struct Event {
    long tick;
    int order; // at one tick: notes end, then controllers move, then notes begin
    Bytes bytes;
};

void put32(Bytes& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

void putVarLength(Bytes& out, std::uint32_t v)
{
    Bytes reversed{std::uint8_t(v & 0x7f)};
    while (v >>= 7)
        reversed.push_back(std::uint8_t(0x80 | (v & 0x7f)));
    out.insert(out.end(), reversed.rbegin(), reversed.rend());
}

Bytes meta(std::uint8_t type, const Bytes& data)
{
    Bytes b{0xff, type};
    putVarLength(b, std::uint32_t(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

Bytes text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

void putChunk(Bytes& out, std::vector<Event> events, long endTick)
{
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    Bytes body;
    long now = 0;
    for (const auto& e : events) {
        putVarLength(body, std::uint32_t(e.tick - now));
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        now = e.tick;
    }
    putVarLength(body, std::uint32_t(std::max(endTick, now) - now));
    const Bytes end = meta(0x2f, {});
    body.insert(body.end(), end.begin(), end.end());
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    put32(out, std::uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
}

std::vector<Event> conductor(const Song& song)
{
    std::vector<Event> events;
    if (!song.title.empty()) events.push_back({0, 0, meta(0x03, text(song.title))});
    int unitPower = 0;
    while ((1 << unitPower) < song.beatUnit)
        ++unitPower;
    events.push_back({0, 0,
                      meta(0x58, {std::uint8_t(song.beatsPerBar), std::uint8_t(unitPower),
                                  std::uint8_t(96 / song.beatUnit), 8})});
    for (const auto& t : song.tempos) {
        const auto micros = std::uint32_t(std::lround(60e6 / t.beatsPerMinute));
        events.push_back({t.tick, 0,
                          meta(0x51, {std::uint8_t(micros >> 16), std::uint8_t(micros >> 8),
                                      std::uint8_t(micros)})});
    }
    return events;
}

std::vector<Event> part(const Track& track)
{
    const auto ch = std::uint8_t(track.channel);
    std::vector<Event> events;
    events.push_back({0, -1, meta(0x03, text(track.name))});
    if (track.channel != 9)
        events.push_back({0, -1, {std::uint8_t(0xc0 | ch), std::uint8_t(track.program)}});
    const auto controller = [&](long tick, int number, int value, int order) {
        events.push_back(
            {tick, order, {std::uint8_t(0xb0 | ch), std::uint8_t(number), std::uint8_t(value)}});
    };
    controller(0, 7, track.volume, -1);
    controller(0, 10, track.pan, -1);
    controller(0, 11, track.expression, -1);
    if (track.reverb >= 0) controller(0, 91, track.reverb, -1);
    if (track.chorus >= 0) controller(0, 93, track.chorus, -1);
    for (const auto& c : track.controllers)
        controller(c.tick, c.number, c.value, 1);

    // Two voices may sound the same key at once (a unison); the key is released only when
    // the last of them ends, or the first note-off would cut the other short.
    struct Edge {
        long tick;
        bool on;
        int pitch, velocity;
    };
    std::vector<Edge> edges;
    for (const auto& n : track.notes) {
        edges.push_back({n.tick, true, n.pitch, n.velocity});
        edges.push_back({n.tick + n.length, false, n.pitch, 0});
    }
    std::stable_sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) {
        return a.tick != b.tick ? a.tick < b.tick : !a.on && b.on;
    });
    std::map<int, int> sounding;
    for (const auto& e : edges) {
        if (e.on) {
            ++sounding[e.pitch];
            events.push_back(
                {e.tick,
                 2,
                 {std::uint8_t(0x90 | ch), std::uint8_t(e.pitch), std::uint8_t(e.velocity)}});
        } else if (--sounding[e.pitch] == 0) {
            events.push_back({e.tick, 0, {std::uint8_t(0x80 | ch), std::uint8_t(e.pitch), 64}});
        }
    }
    return events;
}

} // namespace

std::vector<std::uint8_t> writeSmf(const Song& song)
{
    Bytes out{'M', 'T', 'h', 'd'};
    put32(out, 6);
    const auto tracks = std::uint16_t(song.tracks.size() + 1);
    out.insert(out.end(), {0, 1, std::uint8_t(tracks >> 8), std::uint8_t(tracks),
                           std::uint8_t(kTicksPerBeat >> 8), std::uint8_t(kTicksPerBeat & 0xff)});
    putChunk(out, conductor(song), song.endTick);
    for (const auto& t : song.tracks)
        putChunk(out, part(t), song.endTick);
    return out;
}

void writeSmfFile(const Song& song, const std::string& path)
{
    const Bytes bytes = writeSmf(song);
    const std::string partial = path + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        out.close();
        if (!out) {
            std::remove(partial.c_str());
            throw std::runtime_error(path + ": cannot write the file");
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        throw std::runtime_error(path + ": cannot write the file");
    }
}

} // namespace orvinel::midi
