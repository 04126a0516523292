// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Synthesises the program's sound files into the folder given on the command line: plain 16-bit
// mono PCM WAV at 22050 Hz. Only +, -, * and / on doubles and our own seeded noise go into a
// sample, so every build writes the same bytes.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 22050;
constexpr int bitsPerSample = 16;
constexpr double fullScale = 32767.0;
constexpr double pi = 3.14159265358979323846;

// Peak levels: cheerful sounds at -3 dBFS, the "try again" sounds softer at -6 dBFS.
constexpr double brightPeak = 0.7079;
constexpr double gentlePeak = 0.5012;

// Every file starts and ends at zero, whatever its last voice does.
constexpr double edgeFadeIn = 0.004;
constexpr double edgeFadeOut = 0.02;

using Samples = std::vector<double>;

// A smooth 0..1 ramp without corners, for attacks and releases free of clicks.
double smoothstep(double x)
{
    const double t = std::clamp(x, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// sin(2π · turns) by a polynomial, so that no maths library version can change a sample.
double sine(double turns)
{
    double t = turns - std::floor(turns); // 0..1
    double sign = 1.0;
    if (t >= 0.5) {
        t -= 0.5;
        sign = -1.0;
    }
    if (t > 0.25)
        t = 0.5 - t; // sin is symmetric about a quarter turn
    const double x = 2.0 * pi * t;
    const double x2 = x * x;
    // Taylor series to x^13: error below 1e-9 on [0, π/2].
    const double series = x * (1.0 - x2 / 6.0 * (1.0 - x2 / 20.0 * (1.0 - x2 / 42.0 *
                               (1.0 - x2 / 72.0 * (1.0 - x2 / 110.0 * (1.0 - x2 / 156.0))))));
    return sign * series;
}

// Our own white noise: xorshift32 from a fixed seed per voice.
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : m_state(seed) {}

    double next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        constexpr double scale = 4294967296.0;
        return 2.0 * (double(m_state) / scale) - 1.0;
    }

private:
    std::uint32_t m_state = 1;
};

// One-pole low-pass; the coefficient avoids exp() by the bilinear approximation.
class LowPass
{
public:
    explicit LowPass(double cutoff) : m_coefficient(2.0 * pi * cutoff / (sampleRate + 2.0 * pi * cutoff)) {}

    double step(double input)
    {
        m_value += m_coefficient * (input - m_value);
        return m_value;
    }

private:
    double m_coefficient = 0.0;
    double m_value = 0.0;
};

// A note: a few harmonics, an optional glide and vibrato, soft attack and release, and an
// optional exponential decay (time constant in seconds, 0 for none).
struct Tone
{
    double start = 0.0;
    double duration = 0.2;
    double frequency = 440.0;
    double endFrequency = 0.0; // 0: no glide
    double amplitude = 0.3;
    double attack = 0.01;
    double release = 0.05;
    double decay = 0.0;
    std::array<double, 4> harmonics{1.0, 0.0, 0.0, 0.0};
    double vibratoRate = 0.0;
    double vibratoDepth = 0.0; // fraction of the frequency
};

// A puff of steam: band-limited noise with a quick rise and a soft fall, over a low thump.
struct Chuff
{
    double start = 0.0;
    double amplitude = 0.3;
    double length = 0.16;
    double brightness = 1500.0; // low-pass cutoff of the noise in Hz
    std::uint32_t seed = 1;
};

int sampleIndex(double seconds)
{
    return int(seconds * sampleRate + 0.5);
}

class Track
{
public:
    explicit Track(double seconds) : m_samples(std::size_t(sampleIndex(seconds)), 0.0) {}

    void add(const Tone& tone)
    {
        const int first = sampleIndex(tone.start);
        const int count = sampleIndex(tone.duration);
        const double glideTo = tone.endFrequency > 0.0 ? tone.endFrequency : tone.frequency;
        const double decayStep = tone.decay > 0.0 ? 1.0 - 1.0 / (tone.decay * sampleRate) : 1.0;
        double phase = 0.0;
        double decay = 1.0;
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / sampleRate;
            const double envelope =
                smoothstep(t / tone.attack) * smoothstep((tone.duration - t) / tone.release) * decay;
            const double vibrato = 1.0 + tone.vibratoDepth * sine(tone.vibratoRate * t);
            const double frequency = (tone.frequency + (glideTo - tone.frequency) * t / tone.duration) * vibrato;
            double value = 0.0;
            for (std::size_t h = 0; h < tone.harmonics.size(); ++h)
                value += tone.harmonics[h] * sine(double(h + 1) * phase);
            mix(first + i, tone.amplitude * envelope * value);
            phase += frequency / sampleRate;
            phase -= std::floor(phase);
            decay *= decayStep;
        }
    }

    void add(const Chuff& chuff)
    {
        constexpr double rise = 0.008;
        constexpr double thumpFrequency = 90.0;
        constexpr double thumpShare = 0.35;
        constexpr double rumbleCutoff = 250.0; // taken off so the puff stays a soft hiss
        Noise noise(chuff.seed);
        LowPass bright(chuff.brightness);
        LowPass softer(chuff.brightness); // two poles: a "tsh", not a hiss
        LowPass rumble(rumbleCutoff);
        const int first = sampleIndex(chuff.start);
        const int count = sampleIndex(chuff.length);
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / sampleRate;
            const double fall = 1.0 - t / chuff.length;
            const double envelope = smoothstep(t / rise) * fall * fall;
            const double filtered = softer.step(bright.step(noise.next()));
            const double band = filtered - rumble.step(filtered);
            const double thump = thumpShare * sine(thumpFrequency * t) * smoothstep(1.0 - 3.0 * t / chuff.length);
            mix(first + i, chuff.amplitude * envelope * (4.0 * band + thump));
        }
    }

    // A run of puffs whose spacing moves from firstGap to lastGap and whose loudness from
    // firstLevel to lastLevel; every fourth puff is a little stronger, as in a real engine.
    void addChuffs(double start, double end, double firstGap, double lastGap, double firstLevel, double lastLevel,
                   std::uint32_t seed)
    {
        constexpr int beatsPerBar = 4;
        constexpr double accent = 1.3;
        constexpr double longestPuff = 0.18;
        constexpr double puffShareOfGap = 0.9; // a short breath between puffs
        int beat = 0;
        for (double t = start; t < end; ++beat) {
            const double progress = (t - start) / (end - start);
            const double level = firstLevel + (lastLevel - firstLevel) * progress;
            const double gap = firstGap + (lastGap - firstGap) * progress;
            const double strength = beat % beatsPerBar == 0 ? accent : 1.0;
            add(Chuff{t, level * strength, std::min(longestPuff, gap * puffShareOfGap), Chuff{}.brightness,
                       seed + std::uint32_t(beat)});
            t += gap;
        }
    }

    // Hiss of steam let off, fading slowly.
    void addSteam(double start, double duration, double amplitude, std::uint32_t seed)
    {
        constexpr double cutoff = 2000.0;
        constexpr double rumbleCutoff = 400.0;
        constexpr double rise = 0.12;
        Noise noise(seed);
        LowPass soft(cutoff);
        LowPass softer(cutoff);
        LowPass rumble(rumbleCutoff);
        const int first = sampleIndex(start);
        const int count = sampleIndex(duration);
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / sampleRate;
            const double envelope = smoothstep(t / rise) * smoothstep((duration - t) / (duration * 0.7));
            const double filtered = softer.step(soft.step(noise.next()));
            mix(first + i, amplitude * envelope * 3.0 * (filtered - rumble.step(filtered)));
        }
    }

    // The steam whistle: a soft major chord with a little scoop up and a gentle vibrato.
    void addWhistle(double start, double duration, double root, double amplitude)
    {
        constexpr std::array<double, 3> chord{1.0, 1.25, 1.5};
        constexpr double scoop = 0.97;
        for (const double step : chord) {
            Tone voice;
            voice.start = start;
            voice.duration = duration;
            voice.frequency = root * step * scoop;
            voice.endFrequency = root * step;
            voice.amplitude = amplitude / chord.size();
            voice.attack = 0.04;
            voice.release = 0.08;
            voice.harmonics = {1.0, 0.15, 0.05, 0.0};
            voice.vibratoRate = 5.5;
            voice.vibratoDepth = 0.004;
            add(voice);
        }
    }

    // A wooden-bell note, as from a small marimba.
    void addMallet(double start, double frequency, double amplitude, double duration = 0.45)
    {
        add(Tone{start, duration, frequency, 0.0, amplitude, 0.006, 0.08, 0.16, {1.0, 0.25, 0.08, 0.04}});
    }

    // A round, soft brass note.
    void addBrass(double start, double duration, double frequency, double amplitude)
    {
        add(Tone{start, duration, frequency, 0.0, amplitude, 0.03, 0.09, 0.0, {1.0, 0.45, 0.25, 0.12}, 5.0, 0.003});
    }

    // The clack of wheels over a rail joint: two tiny metallic ticks.
    void addRailJoint(double start, double amplitude)
    {
        constexpr double tickFrequency = 1400.0;
        constexpr double tickGap = 0.09;
        for (const double offset : {0.0, tickGap})
            add(Tone{start + offset, 0.05, tickFrequency, 0.0, amplitude, 0.002, 0.04, 0.012, {1.0, 0.0, 0.3, 0.0}});
    }

    // Scales to the wanted peak and fades the very edges to zero.
    std::vector<std::int16_t> finish(double peak) const
    {
        double loudest = 0.0;
        for (const double s : m_samples)
            loudest = std::max(loudest, std::abs(s));
        const double gain = loudest > 0.0 ? peak / loudest : 0.0;
        const double length = double(m_samples.size()) / sampleRate;
        std::vector<std::int16_t> pcm;
        pcm.reserve(m_samples.size());
        for (std::size_t i = 0; i < m_samples.size(); ++i) {
            const double t = double(i) / sampleRate;
            const double edges = smoothstep(t / edgeFadeIn) * smoothstep((length - t) / edgeFadeOut);
            pcm.push_back(std::int16_t(std::lround(m_samples[i] * gain * edges * fullScale)));
        }
        return pcm;
    }

private:
    void mix(int index, double value)
    {
        if (index >= 0 && std::size_t(index) < m_samples.size())
            m_samples[std::size_t(index)] += value;
    }

    Samples m_samples;
};

// Equal-tempered notes used below, in Hz.
namespace note {
constexpr double C4 = 261.63, E4 = 329.63, F4 = 349.23, G4 = 392.00, A4 = 440.00;
constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.25, G5 = 783.99, A5 = 880.00;
constexpr double C6 = 1046.50, E6 = 1318.51, G6 = 1567.98;
} // namespace note

// Praise: a rising marimba arpeggio that lands on a sparkle.
Track praiseArpeggio()
{
    Track track(1.0);
    const std::array<double, 4> notes{note::C5, note::E5, note::G5, note::C6};
    for (std::size_t i = 0; i < notes.size(); ++i)
        track.addMallet(0.02 + 0.1 * double(i), notes[i], 0.5);
    track.addMallet(0.42, note::E6, 0.25, 0.5);
    track.addMallet(0.42, note::C6, 0.3, 0.55);
    return track;
}

// Praise: "ding-ding!" and a little glittering trill.
Track praiseDingDing()
{
    Track track(0.95);
    track.addMallet(0.02, note::G5, 0.5);
    track.addMallet(0.2, note::C6, 0.55, 0.6);
    double t = 0.4;
    for (const double n : {note::E6, note::G6, note::E6, note::G6}) {
        track.addMallet(t, n, 0.14, 0.3);
        t += 0.06;
    }
    return track;
}

// Praise: a quick pentatonic run up to a held major chord.
Track praiseRun()
{
    Track track(1.2);
    double t = 0.02;
    for (const double n : {note::C5, note::D5, note::E5, note::G5, note::A5}) {
        track.addMallet(t, n, 0.4, 0.3);
        t += 0.07;
    }
    for (const double n : {note::C5, note::E5, note::G5, note::C6})
        track.add(Tone{t, 0.8, n, 0.0, 0.2, 0.01, 0.3, 0.35, {1.0, 0.2, 0.05, 0.0}, 5.0, 0.002});
    return track;
}

// Try again: a soft, slow "oh-oh" falling a third.
Track errorOhOh()
{
    Track track(0.9);
    track.add(Tone{0.02, 0.34, note::E4, 0.0, 0.5, 0.04, 0.1, 0.0, {1.0, 0.2, 0.0, 0.0}});
    track.add(Tone{0.4, 0.48, note::C4, note::C4 * 0.97, 0.5, 0.04, 0.2, 0.0, {1.0, 0.2, 0.0, 0.0}});
    return track;
}

// Try again: a gentle wobbly slide downwards, like a balloon losing air.
Track errorSlide()
{
    Track track(0.8);
    track.add(Tone{0.02, 0.72, 520.0, 300.0, 0.5, 0.04, 0.25, 0.0, {1.0, 0.15, 0.0, 0.0}, 6.0, 0.02});
    return track;
}

// Goal: "ta-ta-ta taaa, ta-taaaa" in soft brass, ending on a full chord.
Track fanfare()
{
    Track track(2.7);
    constexpr double level = 0.35;
    for (const double t : {0.02, 0.16, 0.30})
        track.addBrass(t, 0.12, note::G4, level);
    track.addBrass(0.44, 0.4, note::C5, level);
    track.addBrass(0.9, 0.14, note::G4, level);
    track.addBrass(1.06, 0.16, note::C5, level);
    for (const double n : {note::C5, note::E5, note::G5, note::C6})
        track.addBrass(1.24, 1.42, n, level * 0.6);
    track.addMallet(1.24, note::C6, 0.2, 0.8);
    return track;
}

// The train sets off towards the scene: a short toot, then puffs that quicken and grow louder.
Track trainComesIn()
{
    Track track(2.8);
    track.addWhistle(0.02, 0.45, note::A4, 0.5);
    track.addChuffs(0.4, 2.7, 0.36, 0.17, 0.25, 0.55, 101);
    return track;
}

// The train brakes and stops: slowing puffs, a soft brake sigh, and steam let off.
Track trainStops()
{
    Track track(2.6);
    track.addChuffs(0.02, 1.0, 0.2, 0.34, 0.5, 0.3, 201);
    track.add(Tone{0.7, 0.9, 1250.0, 1050.0, 0.06, 0.15, 0.3, 0.0, {1.0, 0.0, 0.0, 0.0}, 7.0, 0.006});
    track.addSteam(1.3, 1.25, 0.3, 202);
    return track;
}

// Right result: a happy two-toot whistle, then the train leaves.
Track trainLeavesHappily()
{
    Track track(2.9);
    track.addWhistle(0.02, 0.22, note::C5, 0.55);
    track.addWhistle(0.3, 0.5, note::C5, 0.55);
    track.addChuffs(0.75, 2.85, 0.32, 0.16, 0.5, 0.2, 301);
    return track;
}

// Wrong crane result: a soft "bing-bong" signal bell going down.
Track craneWrong()
{
    Track track(1.15);
    track.add(Tone{0.02, 0.5, note::A4, 0.0, 0.5, 0.01, 0.12, 0.3, {1.0, 0.3, 0.1, 0.0}});
    track.add(Tone{0.45, 0.68, note::F4, 0.0, 0.5, 0.01, 0.25, 0.35, {1.0, 0.3, 0.1, 0.0}});
    return track;
}

// The train leaves: puffs that quicken and fade into the distance.
Track trainLeaves()
{
    Track track(2.6);
    track.addChuffs(0.02, 2.5, 0.34, 0.16, 0.55, 0.15, 501);
    for (const double t : {0.9, 1.5, 2.05})
        track.addRailJoint(t, 0.04);
    return track;
}

// The parade ride: steady puffs, clattering rail joints and a cheerful whistle tune on top.
Track paradeRide()
{
    Track track(2.95);
    track.addChuffs(0.02, 2.9, 0.2, 0.2, 0.4, 0.4, 601);
    for (double t = 0.3; t < 2.7; t += 0.8)
        track.addRailJoint(t, 0.05);
    double t = 0.5;
    for (const double n : {note::G4, note::C5, note::E5, note::C5, note::G5}) {
        track.addWhistle(t, 0.3, n, 0.35);
        t += 0.4;
    }
    return track;
}

struct Recipe
{
    const char* name = nullptr;
    std::function<Track()> make;
    double peak = 0.0;
};

void putLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFFu));
}

std::string wavBytes(const std::vector<std::int16_t>& pcm)
{
    constexpr int channels = 1;
    constexpr int bytesPerSample = bitsPerSample / 8;
    constexpr std::uint32_t fmtSize = 16;
    constexpr std::uint32_t pcmTag = 1;
    constexpr std::uint32_t headerRest = 36; // RIFF size counts from "WAVE" up to the data
    const auto dataSize = std::uint32_t(pcm.size() * bytesPerSample);
    std::string out = "RIFF";
    putLittleEndian(out, headerRest + dataSize, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, fmtSize, 4);
    putLittleEndian(out, pcmTag, 2);
    putLittleEndian(out, channels, 2);
    putLittleEndian(out, sampleRate, 4);
    putLittleEndian(out, sampleRate * channels * bytesPerSample, 4);
    putLittleEndian(out, channels * bytesPerSample, 2);
    putLittleEndian(out, bitsPerSample, 2);
    out += "data";
    putLittleEndian(out, dataSize, 4);
    for (const std::int16_t sample : pcm)
        putLittleEndian(out, std::uint16_t(sample), bytesPerSample);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: SoundSynth <folder>\n";
        return EXIT_FAILURE;
    }
    const std::vector<Recipe> files{
        {"R1.WAV", praiseArpeggio, brightPeak},
        {"R2.WAV", praiseDingDing, brightPeak},
        {"R3.WAV", praiseRun, brightPeak},
        {"F1.WAV", errorOhOh, gentlePeak},
        {"F2.WAV", errorSlide, gentlePeak},
        {"Fanfare.WAV", fanfare, brightPeak},
        {"Lok1.WAV", trainComesIn, brightPeak},
        {"Lok2.WAV", trainStops, brightPeak},
        {"Lok3.WAV", trainLeavesHappily, brightPeak},
        {"Lok4.WAV", craneWrong, gentlePeak},
        {"Lok5.WAV", trainLeaves, brightPeak},
        {"Lok6.WAV", paradeRide, brightPeak},
    };
    for (const Recipe& file : files) {
        const std::string path = std::string(argv[1]) + "/" + file.name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << wavBytes(file.make().finish(file.peak));
        if (!out) {
            std::cerr << "cannot write " << path << '\n';
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
