// chaatara-soundgen: synthesises the game's sounds as 16-bit mono WAV files.
//
//   chaatara-soundgen [--out DIR] [--only NAME] [--check] [--list]
//
// DIR defaults to the checkout's Assets/GameRes/Sound.
// Every sound comes from a fixed recipe and a fixed seed, so running the tool
// again writes the same bytes. --check compares the files in DIR with what
// would be written and exits with 1 when one differs or is missing.
// Loops (the typewriter, the sizzle, the music) are rendered on a circular
// buffer: whatever rings past the end comes back in at the start, so the
// loop point is seamless.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// xorshift32 with our own mapping to [0, 1) and [-1, 1): the same numbers
// on every platform.
class Noise {
public:
    explicit Noise(uint32_t seed) : _s(seed ? seed : 1) {}
    uint32_t Next() {
        _s ^= _s << 13;
        _s ^= _s >> 17;
        _s ^= _s << 5;
        return _s;
    }
    double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); }
    double Signed() { return Unit() * 2.0 - 1.0; }

private:
    uint32_t _s;
};

// A buffer of samples; with `wrap`, writes past the end come back in at the start.
struct Track {
    std::vector<double> s;
    bool wrap = false;
    Track(double seconds, bool loop)
        : s(static_cast<size_t>(std::llround(seconds * kRate)), 0.0), wrap(loop) {}
    void Add(long i, double v) {
        const long n = static_cast<long>(s.size());
        if (wrap) {
            i %= n;
            if (i < 0) i += n;
        } else if (i < 0 || i >= n) {
            return;
        }
        s[static_cast<size_t>(i)] += v;
    }
    static long At(double seconds) { return static_cast<long>(std::llround(seconds * kRate)); }
    // Without a constant offset, then scaled to `peak`.
    void Normalize(double peak) {
        double mean = 0;
        for (double v : s) mean += v;
        mean /= static_cast<double>(s.empty() ? 1 : s.size());
        if (wrap)  // a loop has no silent ends to keep at zero
            for (double& v : s) v -= mean;
        double m = 0;
        for (double v : s) m = std::max(m, std::fabs(v));
        if (m > 0)
            for (double& v : s) v *= peak / m;
    }
};

// A one-pole low-pass / high-pass pair.
struct OnePole {
    double a, z = 0;
    explicit OnePole(double cutoffHz) : a(std::exp(-2.0 * kPi * cutoffHz / kRate)) {}
    double Low(double x) { return z = x * (1 - a) + z * a; }
    double High(double x) { return x - Low(x); }
};

// A resonant band-pass (two-pole) for the ring of clicks and drums.
struct Resonator {
    double b1, b2, g, y1 = 0, y2 = 0;
    Resonator(double hz, double bandwidthHz) {
        const double r = std::exp(-kPi * bandwidthHz / kRate);
        b1 = 2 * r * std::cos(2 * kPi * hz / kRate);
        b2 = -r * r;
        g = 1 - r;
    }
    double Run(double x) {
        const double y = g * x + b1 * y1 + b2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// --- Effects ---------------------------------------------------------------

// One typewriter key: a sharp tick, a woody knock and a little metal ring.
void KeyClick(Track& t, double at, double loud, Noise& rng) {
    Resonator knock(2300 + rng.Signed() * 250, 900);
    Resonator ring(5200 + rng.Signed() * 300, 400);
    const long start = Track::At(at);
    for (long i = 0; i < Track::At(0.05); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double burst = rng.Signed() * std::exp(-time / 0.0025);
        double v = knock.Run(burst) * 2.5 + ring.Run(burst) * 1.2 * std::exp(-time / 0.012);
        v += std::sin(2 * kPi * 170 * time) * 0.06 * std::exp(-time / 0.008);
        t.Add(start + i, v * loud);
    }
}

std::vector<double> Typewriter() {
    // Four keys in an uneven rhythm, the pattern 0.56 s long, as a loop.
    Track t(0.56, true);
    Noise rng(0x7e11u);
    const double when[] = {0.005, 0.14, 0.295, 0.41};
    const double loud[] = {1.0, 0.8, 0.92, 0.75};
    for (int k = 0; k < 4; ++k) KeyClick(t, when[k], loud[k], rng);
    t.Normalize(0.7);
    return t.s;
}

std::vector<double> ButtonClick() {
    // A soft pop falling in pitch, with a tick on top.
    Track t(0.09, false);
    Noise rng(0xb077u);
    double phase = 0;
    Resonator tick(3800, 1500);
    for (size_t i = 0; i < t.s.size(); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double f = 620 + 700 * std::exp(-time / 0.012);
        phase += 2 * kPi * f / kRate;
        double v = std::sin(phase) * std::exp(-time / 0.022);
        v += tick.Run(rng.Signed() * std::exp(-time / 0.0015)) * 0.8;
        const double fadeIn = std::min(1.0, time / 0.0015);
        t.s[i] = v * fadeIn;
    }
    t.Normalize(0.6);
    return t.s;
}

// A bell-like note: a few inharmonic partials, each dying at its own pace.
void Bell(Track& t, double at, double hz, double seconds, double loud) {
    const double partials[][3] = {{1.0, 1.0, 1.0}, {2.0, 0.5, 0.55}, {2.76, 0.3, 0.35}, {5.4, 0.12, 0.18}};
    const long start = Track::At(at);
    for (long i = 0; i < Track::At(seconds); ++i) {
        const double time = static_cast<double>(i) / kRate;
        double v = 0;
        for (const auto& p : partials)
            v += std::sin(2 * kPi * hz * p[0] * time) * p[1] * std::exp(-time / (seconds * p[2] * 0.35));
        const double attack = std::min(1.0, time / 0.002);
        t.Add(start + i, v * attack * loud);
    }
}

std::vector<double> Coin() {
    // "Ka-ching": B5 then E6.
    Track t(0.55, false);
    Bell(t, 0.0, 987.77, 0.2, 0.7);
    Bell(t, 0.075, 1318.51, 0.47, 1.0);
    t.Normalize(0.7);
    return t.s;
}

std::vector<double> Sizzle() {
    // Frying oil: hissing noise that swells and ebbs, with spitting crackles.
    constexpr double kSeconds = 2.0;
    Track t(kSeconds, true);
    const size_t n = t.s.size();
    // The hiss: the same noise every pass through the filters, kept from the
    // second pass, so the filters' state matches at the loop point.
    std::vector<double> noise(n);
    Noise hissRng(0x51221eu);
    for (double& v : noise) v = hissRng.Signed();
    OnePole high(1800), low(7000);
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < n; ++i) {
            const double time = static_cast<double>(i) / kRate;
            const double swell = 0.75 + 0.15 * std::sin(2 * kPi * time / kSeconds) +
                                 0.1 * std::sin(2 * kPi * 3 * time / kSeconds + 1.3);
            const double v = low.Low(high.High(noise[i])) * swell * 0.35;
            if (pass == 1) t.s[i] = v;
        }
    // The crackles: short bright pops at random places (wrapping round).
    Noise popRng(0xc4ac1eu);
    for (int k = 0; k < 70; ++k) {
        const long at = static_cast<long>(popRng.Unit() * static_cast<double>(n));
        const double loud = 0.25 + popRng.Unit() * 0.75;
        Resonator pop(2500 + popRng.Unit() * 4000, 1200);
        const double decay = 0.0015 + popRng.Unit() * 0.004;
        for (long i = 0; i < Track::At(0.03); ++i) {
            const double time = static_cast<double>(i) / kRate;
            t.Add(at + i, pop.Run(popRng.Signed() * std::exp(-time / decay)) * loud * 2.2);
        }
    }
    t.Normalize(0.55);
    return t.s;
}

// --- Music -----------------------------------------------------------------

// A plucked string (Karplus-Strong): a burst of noise in a delay line that
// loses its brightness as it rings.
void Pluck(Track& t, double at, double hz, double seconds, double loud, Noise& rng) {
    const size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(kRate / hz)));
    std::vector<double> line(period);
    for (double& v : line) v = rng.Signed();
    const long start = Track::At(at);
    size_t k = 0;
    for (long i = 0; i < Track::At(seconds); ++i) {
        const size_t next = (k + 1) % period;
        const double out = line[k];
        line[k] = 0.4985 * (line[k] + line[next]);
        k = next;
        const double time = static_cast<double>(i) / kRate;
        const double release = std::min(1.0, (seconds - time) / 0.05);
        t.Add(start + i, out * loud * release);
    }
}

// A drone note (the tanpura's bed): a few harmonics with slow beating.
void Drone(Track& t, double hz, double loud) {
    const size_t n = t.s.size();
    const double total = static_cast<double>(n) / kRate;
    // Whole cycles per loop for every partial keep the loop seamless.
    const auto fit = [total](double f) { return std::round(f * total) / total; };
    const double harmonics[][2] = {{1, 1.0}, {2, 0.5}, {3, 0.33}, {4, 0.2}, {5, 0.12}};
    for (size_t i = 0; i < n; ++i) {
        const double time = static_cast<double>(i) / kRate;
        double v = 0;
        for (const auto& h : harmonics) {
            const double f = fit(hz * h[0]);
            const double shimmer = 0.75 + 0.25 * std::sin(2 * kPi * fit(0.21 * h[0]) * time + h[0]);
            v += std::sin(2 * kPi * f * time) * h[1] * shimmer;
        }
        t.s[i] += v * loud;
    }
}

// Hand drums: the low bayan ("ge", with its pitch bend) and the ringing dayan ("na", "ti").
void Bayan(Track& t, double at, double loud) {
    double phase = 0;
    const long start = Track::At(at);
    for (long i = 0; i < Track::At(0.45); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double f = 62 + 40 * std::exp(-time / 0.06);
        phase += 2 * kPi * f / kRate;
        t.Add(start + i, std::sin(phase) * std::exp(-time / 0.16) * loud);
    }
}

void Dayan(Track& t, double at, double hz, double ring, double loud, Noise& rng) {
    Resonator body(hz, 30);
    Resonator over(hz * 2.9, 120);
    const long start = Track::At(at);
    for (long i = 0; i < Track::At(ring * 4); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double hit = rng.Signed() * std::exp(-time / 0.002);
        const double v = body.Run(hit) * 3.0 * std::exp(-time / ring) + over.Run(hit) * 1.2;
        t.Add(start + i, v * loud);
    }
}

std::vector<double> Music() {
    // Sixteen beats at 100 a minute (9.6 s): a drone on C and G, an
    // eight-beat hand-drum cycle played twice, and a plucked tune in the
    // pentatonic scale C D E G A.
    constexpr double kBeat = 0.6;
    Track t(16 * kBeat, true);
    Noise rng(0x6a1au);
    Drone(t, 130.81, 0.05);  // C3
    Drone(t, 196.00, 0.03);  // G3

    // dha dhin dhin dha | dha dhin dhin dha | na tin tin na | ... : with bayan on the "dh" strokes.
    struct Stroke {
        double beat;
        bool low;
        double hz;
        double loud;
    };
    const Stroke cycle[] = {{0, true, 520, 1.0},   {1, true, 600, 0.7},    {1.5, false, 600, 0.4},
                            {2, true, 600, 0.75},  {3, true, 520, 0.85},   {4, false, 520, 0.8},
                            {5, false, 600, 0.55}, {5.5, false, 600, 0.4}, {6, false, 600, 0.6},
                            {7, true, 520, 0.8},   {7.5, false, 700, 0.35}};
    for (int rep = 0; rep < 2; ++rep)
        for (const Stroke& s : cycle) {
            const double at = (rep * 8 + s.beat) * kBeat;
            if (s.low) Bayan(t, at, 0.55 * s.loud);
            Dayan(t, at, s.hz, 0.09, 0.5 * s.loud, rng);
        }

    // The tune: (beat, semitones above C4, length in beats).
    struct Note {
        double beat;
        int semis;
        double beats;
    };
    const Note tune[] = {{0, 7, 1},      {1, 9, 0.5},    {1.5, 12, 1.5}, {3, 9, 0.5},     {3.5, 7, 0.5},
                         {4, 4, 1},      {5, 2, 0.5},    {5.5, 4, 0.5},  {6, 7, 2},       {8, 12, 0.5},
                         {8.5, 14, 0.5}, {9, 16, 1},     {10, 14, 0.5},  {10.5, 12, 0.5}, {11, 9, 1},
                         {12, 7, 0.5},   {12.5, 9, 0.5}, {13, 4, 1},     {14, 2, 1},      {15, 0, 1}};
    for (const Note& n : tune) {
        const double hz = 261.63 * std::pow(2.0, n.semis / 12.0);
        Pluck(t, n.beat * kBeat, hz, n.beats * kBeat + 0.6, 0.5, rng);
        // A quieter echo an octave below gives the string some body.
        Pluck(t, n.beat * kBeat + 0.01, hz / 2, n.beats * kBeat + 0.4, 0.2, rng);
    }
    t.Normalize(0.6);
    return t.s;
}

// --- Files -----------------------------------------------------------------

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

std::string Wav(const std::vector<double>& samples) {
    std::string out;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out += "RIFF";
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, kRate);
    PutU32(out, kRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    for (double v : samples) {
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    return out;
}

std::vector<double> Chop() {
    // A knife through vegetables onto a wooden board: a crisp crunch, then
    // the blade's knock on the wood.
    Track t(0.2, false);
    Noise rng(0xc40bu);
    Resonator crunch(3200, 700), knock(190, 60), wood(720, 220);
    for (size_t i = 0; i < t.s.size(); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double cut = rng.Signed() * std::exp(-time / 0.018);
        const double hit = time >= 0.012 ? rng.Signed() * std::exp(-(time - 0.012) / 0.003) : 0.0;
        double v = crunch.Run(cut) * 1.4 + knock.Run(hit) * 3.0 + wood.Run(hit) * 1.5;
        v *= std::min(1.0, time / 0.001);
        t.s[i] = v;
    }
    t.Normalize(0.65);
    return t.s;
}

std::vector<double> Pour() {
    // Tea poured into a clay cup: a stream's hiss whose ring rises as the cup
    // fills, with a gurgle at the start and a soft tail.
    Track t(0.9, false);
    Noise rng(0x7eau);
    Resonator low(420, 160), ring(900, 260);
    const double r = std::exp(-kPi * 260 / kRate);
    for (size_t i = 0; i < t.s.size(); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, time / 0.04) * (time < 0.7 ? 1.0 : std::exp(-(time - 0.7) / 0.06));
        const double gurgle = 0.6 + 0.4 * std::sin(2 * kPi * 11 * time) * std::exp(-time / 0.3);
        ring.b1 = 2 * r * std::cos(2 * kPi * (900 + 900 * time) / kRate);
        const double n = rng.Signed();
        t.s[i] = (ring.Run(n) * 0.8 + low.Run(n) * 0.6) * env * gurgle;
    }
    t.Normalize(0.5);
    return t.s;
}

std::vector<double> Serve() {
    // A cup handed over: its knock on the counter and a small bright bell.
    Track t(0.6, false);
    Noise rng(0x5e7eu);
    Resonator knock(260, 80);
    for (size_t i = 0; i < t.s.size(); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double hit = rng.Signed() * std::exp(-time / 0.004);
        const double bellAt = time - 0.05;
        const double bell =
            bellAt >= 0 ? (std::sin(2 * kPi * 1568 * bellAt) + 0.4 * std::sin(2 * kPi * 2350 * bellAt)) *
                              std::exp(-bellAt / 0.18)
                        : 0.0;
        t.s[i] = knock.Run(hit) * 2.0 + bell * 0.35;
    }
    t.Normalize(0.6);
    return t.s;
}

std::vector<double> MeatChop() {
    // A cleaver through meat onto a thick board: a wet, dull give, then a
    // heavy knock that rings low in the wood.
    Track t(0.26, false);
    Noise rng(0x3ea7u);
    Resonator flesh(900, 500), thud(120, 40), board(430, 150);
    OnePole soft(2500);
    for (size_t i = 0; i < t.s.size(); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double give = soft.Low(rng.Signed()) * std::exp(-time / 0.025);
        const double hit = time >= 0.02 ? rng.Signed() * std::exp(-(time - 0.02) / 0.004) : 0.0;
        double v = flesh.Run(give) * 1.6 + thud.Run(hit) * 4.5 + board.Run(hit) * 1.8;
        v *= std::min(1.0, time / 0.002);
        t.s[i] = v;
    }
    t.Normalize(0.7);
    return t.s;
}

std::vector<double> GrillSizzle() {
    // Meat on charcoal: a lower, rougher hiss than the pan's, with fat
    // dripping onto the coals in fewer, fatter pops, as a 1.5 s loop.
    constexpr double kSeconds = 1.5;
    Track t(kSeconds, true);
    const size_t n = t.s.size();
    std::vector<double> noise(n);
    Noise hissRng(0x6a111u);
    for (double& v : noise) v = hissRng.Signed();
    OnePole high(900), low(4500);
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < n; ++i) {
            const double time = static_cast<double>(i) / kRate;
            const double swell = 0.7 + 0.2 * std::sin(2 * kPi * 2 * time / kSeconds + 0.4);
            const double v = low.Low(high.High(noise[i])) * swell * 0.4;
            if (pass == 1) t.s[i] = v;
        }
    Noise popRng(0xd21bu);
    for (int k = 0; k < 28; ++k) {
        const long at = static_cast<long>(popRng.Unit() * static_cast<double>(n));
        const double loud = 0.4 + popRng.Unit() * 0.6;
        Resonator pop(1200 + popRng.Unit() * 2200, 700);
        const double decay = 0.003 + popRng.Unit() * 0.006;
        for (long i = 0; i < Track::At(0.05); ++i) {
            const double time = static_cast<double>(i) / kRate;
            t.Add(at + i, pop.Run(popRng.Signed() * std::exp(-time / decay)) * loud * 2.6);
        }
    }
    t.Normalize(0.55);
    return t.s;
}

std::vector<double> OvenBake() {
    // An oven door closing on a warm hum: a soft whoosh of air, then the fan's
    // low hum swelling and fading.
    Track t(0.9, false);
    Noise rng(0x0feau);
    OnePole airLow(1200), airHigh(200);
    for (size_t i = 0; i < t.s.size(); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double whoosh = std::sin(kPi * std::min(1.0, time / 0.35)) * (time < 0.35 ? 1.0 : 0.0);
        const double air = airLow.Low(airHigh.High(rng.Signed())) * whoosh * 1.6;
        const double humEnv = std::min(1.0, time / 0.2) * (time < 0.7 ? 1.0 : std::exp(-(time - 0.7) / 0.07));
        const double hum = (std::sin(2 * kPi * 110 * time) + 0.45 * std::sin(2 * kPi * 220 * time) +
                            0.2 * std::sin(2 * kPi * 330 * time + 0.7)) *
                           (0.85 + 0.15 * std::sin(2 * kPi * 6 * time)) * humEnv * 0.25;
        t.s[i] = air + hum;
    }
    t.Normalize(0.5);
    return t.s;
}

std::vector<double> OvenDing() {
    // The oven's timer: one clear bell struck twice, the second softer.
    Track t(0.8, false);
    Bell(t, 0.0, 1760.0, 0.55, 1.0);
    Bell(t, 0.16, 1760.0, 0.6, 0.55);
    t.Normalize(0.6);
    return t.s;
}

std::vector<double> PancakeCut() {
    // A wheel cutter drawn through soft dough: a muffled drag that rises and
    // falls, ending with a light tap on the board.
    Track t(0.3, false);
    Noise rng(0x9a7cu);
    OnePole drag(1500);
    Resonator body(650, 300), tap(300, 90);
    for (size_t i = 0; i < t.s.size(); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double env = time < 0.22 ? std::sin(kPi * time / 0.22) : 0.0;
        const double hit = time >= 0.22 ? rng.Signed() * std::exp(-(time - 0.22) / 0.003) : 0.0;
        t.s[i] = body.Run(drag.Low(rng.Signed())) * env * 2.0 + tap.Run(hit) * 2.5;
    }
    t.Normalize(0.55);
    return t.s;
}

std::vector<double> IceCream() {
    // The soft-serve machine: a short motor whirr and the cream squeezed out
    // in a soft, rising squirt.
    Track t(0.6, false);
    Noise rng(0x1cecu);
    Resonator squish(500, 250);
    double phase = 0;
    for (size_t i = 0; i < t.s.size(); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, time / 0.03) * (time < 0.45 ? 1.0 : std::exp(-(time - 0.45) / 0.04));
        const double f = 150 + 60 * time;
        phase += 2 * kPi * f / kRate;
        const double motor = (std::sin(phase) + 0.3 * std::sin(3 * phase)) * 0.18;
        const double r = std::exp(-kPi * 250 / kRate);
        squish.b1 = 2 * r * std::cos(2 * kPi * (380 + 500 * time) / kRate);
        const double cream = squish.Run(rng.Signed()) * (0.7 + 0.3 * std::sin(2 * kPi * 9 * time));
        t.s[i] = (motor + cream * 1.2) * env;
    }
    t.Normalize(0.5);
    return t.s;
}

std::vector<double> KitchenTap() {
    // A fingertip on a crate or a station: a soft wooden tick, shorter and
    // lower than the screen's button press.
    Track t(0.07, false);
    Noise rng(0x7a9u);
    Resonator wood(1100, 350), body(380, 120);
    for (size_t i = 0; i < t.s.size(); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double hit = rng.Signed() * std::exp(-time / 0.0018);
        t.s[i] = wood.Run(hit) * 1.6 + body.Run(hit) * 2.2;
    }
    t.Normalize(0.5);
    return t.s;
}

std::vector<double> CustomerArrive() {
    // A bicycle bell at the counter: two quick rings of the same bell.
    Track t(0.7, false);
    Bell(t, 0.0, 2093.0, 0.3, 0.8);
    Bell(t, 0.11, 2093.0, 0.55, 1.0);
    t.Normalize(0.5);
    return t.s;
}

std::vector<double> CustomerHappy() {
    // A pleased customer: a plucked major arpeggio going up, C5 E5 G5 C6.
    Track t(0.8, false);
    Noise rng(0x4a99u);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int k = 0; k < 4; ++k) Pluck(t, k * 0.075, notes[k], 0.8 - k * 0.075, k == 3 ? 1.0 : 0.7, rng);
    t.Normalize(0.6);
    return t.s;
}

// A buzzy voice: a band-limited sawtooth gliding from `fromHz` to `toHz`.
void Grumble(Track& t, double at, double seconds, double fromHz, double toHz, double loud) {
    const long start = Track::At(at);
    double phase = 0;
    OnePole soft(1400);
    for (long i = 0; i < Track::At(seconds); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double f = fromHz + (toHz - fromHz) * time / seconds;
        phase += 2 * kPi * f / kRate;
        double v = 0;
        for (int h = 1; h <= 8; ++h) v += std::sin(phase * h) / h;
        const double env = std::min(1.0, time / 0.015) * std::min(1.0, (seconds - time) / 0.05);
        t.Add(start + i, soft.Low(v) * env * loud);
    }
}

std::vector<double> CustomerAngry() {
    // A customer walking off: a low "hm-hmph", two falling grumbles.
    Track t(0.6, false);
    Grumble(t, 0.0, 0.16, 190, 170, 0.8);
    Grumble(t, 0.22, 0.34, 175, 110, 1.0);
    t.Normalize(0.55);
    return t.s;
}

std::vector<double> DayEnd() {
    // The day is over: a plucked falling phrase G5 E5 C5 resting on a low bell.
    Track t(1.4, false);
    Noise rng(0xd4e9u);
    const double notes[] = {783.99, 659.25, 523.25};
    for (int k = 0; k < 3; ++k) Pluck(t, k * 0.16, notes[k], 0.6, 0.6, rng);
    Bell(t, 0.48, 261.63, 0.9, 0.8);
    t.Normalize(0.6);
    return t.s;
}

std::vector<double> Reward() {
    // A reward: quick bells running up the pentatonic scale with a sparkle.
    Track t(0.9, false);
    Noise rng(0x5ba7u);
    const double notes[] = {1046.5, 1174.66, 1318.51, 1567.98, 2093.0};
    for (int k = 0; k < 5; ++k) Bell(t, k * 0.06, notes[k], 0.9 - k * 0.06, 0.5 + 0.1 * k);
    Resonator shine(6500, 1500);
    for (size_t i = 0; i < t.s.size(); ++i) {
        const double time = static_cast<double>(i) / kRate;
        t.s[i] += shine.Run(rng.Signed()) * 0.15 * std::exp(-std::fabs(time - 0.3) / 0.12);
    }
    t.Normalize(0.6);
    return t.s;
}

std::vector<double> GrinderCrank() {
    // The masala grinder's crank: a ratchet's clicks over the crunch of
    // spices between stones, half a second of it.
    Track t(0.5, false);
    Noise rng(0x9c1du);
    Resonator stone(700, 400), pawl(3000, 800);
    for (size_t i = 0; i < t.s.size(); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, time / 0.03) * std::min(1.0, (0.5 - time) / 0.06);
        const double crunch = stone.Run(rng.Signed()) * (0.6 + 0.4 * std::sin(2 * kPi * 7 * time));
        t.s[i] = crunch * env * 1.2;
    }
    for (int k = 0; k < 7; ++k) {
        const long at = Track::At(0.02 + k * 0.068);
        for (long i = 0; i < Track::At(0.02); ++i) {
            const double time = static_cast<double>(i) / kRate;
            t.Add(at + i, pawl.Run(rng.Signed() * std::exp(-time / 0.0015)) * 2.0);
        }
    }
    t.Normalize(0.5);
    return t.s;
}

std::vector<double> DayMusic() {
    // The working day's loop: sixteen beats at 132 a minute (about 7.3 s), a
    // busier drum cycle than the main screen's and a tune in D with a bright
    // plucked lead over a drone on D and A.
    constexpr double kBeat = 60.0 / 132.0;
    Track t(16 * kBeat, true);
    Noise rng(0xda71u);
    Drone(t, 146.83, 0.045);  // D3
    Drone(t, 220.00, 0.025);  // A3
    // A keherwa-like cycle of eight beats: dha ge na ti | na ka dhi na.
    struct Stroke {
        double beat;
        bool low;
        double hz;
        double loud;
    };
    const Stroke cycle[] = {{0, true, 560, 1.0},  {1, true, 640, 0.6},    {1.5, false, 640, 0.45},
                            {2, false, 560, 0.7}, {2.5, false, 720, 0.4}, {3, false, 640, 0.6},
                            {4, false, 560, 0.8}, {5, true, 640, 0.55},   {5.5, false, 720, 0.4},
                            {6, true, 560, 0.75}, {7, false, 640, 0.6},   {7.5, false, 720, 0.45}};
    for (int rep = 0; rep < 2; ++rep)
        for (const Stroke& s : cycle) {
            const double at = (rep * 8 + s.beat) * kBeat;
            if (s.low) Bayan(t, at, 0.5 * s.loud);
            Dayan(t, at, s.hz, 0.07, 0.45 * s.loud, rng);
        }
    struct Note {
        double beat;
        int semis;
        double beats;
    };
    // Semitones above D4, in D major's pentatonic D E F# A B.
    const Note tune[] = {{0, 0, 0.5},    {0.5, 4, 0.5},  {1, 7, 1},      {2, 9, 0.5},    {2.5, 7, 0.5},
                         {3, 4, 1},      {4, 2, 0.5},    {4.5, 4, 0.5},  {5, 7, 0.5},    {5.5, 9, 0.5},
                         {6, 12, 2},     {8, 14, 0.5},   {8.5, 12, 0.5}, {9, 9, 1},      {10, 7, 0.5},
                         {10.5, 9, 0.5}, {11, 12, 1},    {12, 9, 0.5},   {12.5, 7, 0.5}, {13, 4, 1},
                         {14, 2, 0.5},   {14.5, 4, 0.5}, {15, 0, 1}};
    for (const Note& n : tune) {
        const double hz = 293.66 * std::pow(2.0, n.semis / 12.0);
        Pluck(t, n.beat * kBeat, hz, n.beats * kBeat + 0.45, 0.5, rng);
        Pluck(t, n.beat * kBeat + 0.008, hz * 2, n.beats * kBeat + 0.2, 0.12, rng);
    }
    t.Normalize(0.6);
    return t.s;
}

struct Recipe {
    const char* file;
    const char* what;
    std::function<std::vector<double>()> make;
};

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> all = {
        {"story_typewriter.wav", "typewriter keys, a 0.56 s loop", Typewriter},
        {"button_click.wav", "button press", ButtonClick},
        {"coin.wav", "coins gained", Coin},
        {"sizzle_loop.wav", "frying on the grill, a 2 s loop", Sizzle},
        {"chop.wav", "a knife chopping vegetables on a board", Chop},
        {"tea_pour.wav", "tea poured into a cup", Pour},
        {"tea_serve.wav", "a cup handed to a customer", Serve},
        {"bgm_main_loop.wav", "background music, a 9.6 s loop", Music},
        {"meat_chop.wav", "a cleaver chopping meat on a board", MeatChop},
        {"grill_sizzle_loop.wav", "meat on the grill, a 1.5 s loop", GrillSizzle},
        {"oven_bake.wav", "an oven closing on a warm hum", OvenBake},
        {"oven_ding.wav", "the oven's timer bell", OvenDing},
        {"pancake_cut.wav", "a cutter drawn through dough", PancakeCut},
        {"ice_cream.wav", "the soft-serve machine's squirt", IceCream},
        {"bgm_day_loop.wav", "the working day's music, a 7.3 s loop", DayMusic},
        {"tap.wav", "a tap on a crate or a station", KitchenTap},
        {"customer_arrive.wav", "a customer reaching the counter", CustomerArrive},
        {"customer_happy.wav", "a customer served", CustomerHappy},
        {"customer_angry.wav", "a customer leaving unserved", CustomerAngry},
        {"day_end.wav", "the working day is over", DayEnd},
        {"reward.wav", "a reward collected", Reward},
        {"grinder_crank.wav", "the masala grinder's crank turned", GrinderCrank},
    };
    return all;
}

int Usage() {
    std::cerr << "usage: chaatara-soundgen [--out DIR] [--only NAME] [--check] [--list]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef CHAATARA_SOURCE_DIR
    std::filesystem::path out = std::filesystem::path(CHAATARA_SOURCE_DIR) / "Assets/GameRes/Sound";
#else
    std::filesystem::path out = "Assets/GameRes/Sound";
#endif
    std::string only;
    bool check = false, list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (a == "--check")
            check = true;
        else if (a == "--list")
            list = true;
        else
            return Usage();
    }
    if (list) {
        for (const auto& r : Recipes()) std::cout << r.file << "  " << r.what << "\n";
        return 0;
    }
    if (!check) {
        std::error_code ec;
        std::filesystem::create_directories(out, ec);
        if (ec) {
            std::cerr << "cannot make " << out << ": " << ec.message() << "\n";
            return 1;
        }
    }
    int differing = 0, made = 0;
    for (const auto& r : Recipes()) {
        if (!only.empty() && only != r.file) continue;
        ++made;
        const std::string bytes = Wav(r.make());
        const std::filesystem::path file = out / r.file;
        if (check) {
            std::ifstream in(file, std::ios::binary);
            const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old != bytes) {
                std::cout << file.string() << ": differs from its recipe\n";
                ++differing;
            }
            continue;
        }
        std::ofstream f(file, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!f) {
            std::cerr << "cannot write " << file << "\n";
            return 1;
        }
        std::cout << file.string() << "  " << bytes.size() << " bytes, " << (bytes.size() - 44) / 2.0 / kRate
                  << " s\n";
    }
    if (made == 0) {
        std::cerr << "no sound is called " << only << "\n";
        return 2;
    }
    return differing ? 1 : 0;
}
