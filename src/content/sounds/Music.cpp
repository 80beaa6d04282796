/*
 * Renders the background music from a table of 24 bars, each a chord and eight melody steps. For
 * every bar a melody and an accompaniment are built as if starting at zero, then shifted to the
 * bar's start and mixed into one sound.
 */
#include <array>

#include "Zentoria.h"
#include "content/kit/Synth.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Resources.h"

namespace Zentoria::Content {

namespace {

using namespace kit::synth;

constexpr float Eighth = 60.0f / 92.0f / 2.0f;  ///< Seconds, at 92 beats a minute.
constexpr int EighthsPerBar = 8;
// About 0.326 s times 8, or 2.61 s, so the whole score lasts about 62.6 s.
constexpr float BarSeconds = Eighth * EighthsPerBar;

// In a melody, besides keys.
constexpr int Rest = 0;
// Holds the key before it for another eighth. It lies below Rest, so the test `> Rest` finds
// struck keys only.
constexpr int Tie = -1;

struct Triad {
    int root;
    int third;  ///< Keys above the root.
};

constexpr Triad C{48, 4};
constexpr Triad Dm{50, 3};
constexpr Triad Em{52, 3};
constexpr Triad F{53, 4};
constexpr Triad G{55, 4};
constexpr Triad Am{45, 3};

// A melody listed with fewer than eight steps is filled up with zeros, which are rests.
struct Bar {
    Triad chord;
    std::array<int, EighthsPerBar> melody;
};

/// A stroll through the meadow: a tune, its answer, and a higher, slower middle.
constexpr auto Score = std::to_array<Bar>({
    {C, {76, Tie, 79, Tie, 84, Tie, 79, Tie}},      {Am, {81, Tie, Tie, 79, 76, Tie, Tie, Rest}},
    {F, {77, Tie, 81, Tie, 79, Tie, 77, 76}},       {G, {74, Tie, Tie, Tie, Rest, Rest, 72, 74}},
    {C, {76, Tie, 79, Tie, 84, Tie, 86, Tie}},      {Em, {83, Tie, Tie, 81, 79, Tie, 76, Tie}},
    {F, {81, Tie, 79, 77, 76, Tie, 74, Tie}},       {G, {74, Tie, Tie, Tie, Tie, Tie, Rest, Rest}},

    {C, {76, Tie, 79, Tie, 84, Tie, 79, Tie}},      {Am, {81, Tie, Tie, 84, 88, Tie, 84, Tie}},
    {F, {86, Tie, 84, Tie, 81, Tie, 77, Tie}},      {G, {79, Tie, Tie, Tie, Rest, Rest, 76, 77}},
    {C, {79, Tie, 76, Tie, 72, Tie, 76, Tie}},      {Dm, {77, Tie, Tie, 76, 74, Tie, 69, Tie}},
    {G, {71, Tie, 74, Tie, 79, Tie, 74, Tie}},      {C, {72, Tie, Tie, Tie, Tie, Tie, Rest, Rest}},

    {F, {81, Tie, Tie, Tie, 84, Tie, Tie, Tie}},    {G, {83, Tie, Tie, Tie, 79, Tie, Tie, Tie}},
    {Em, {79, Tie, Tie, 83, 88, Tie, 86, Tie}},     {Am, {84, Tie, Tie, Tie, Tie, Tie, Rest, Rest}},
    {Dm, {77, Tie, 81, Tie, 86, Tie, 84, Tie}},     {F, {81, Tie, Tie, Tie, 77, Tie, 81, Tie}},
    {G, {79, Tie, Tie, Tie, Tie, Tie, Rest, Rest}}, {G, {Rest, Rest, 67, Tie, 71, Tie, 74, Tie}},
});

float Eighths(int count) {
    return static_cast<float>(count) * Eighth;
}

// Ties are followed within one bar only, so a tie on the first step stays silent. In {76, Tie, 79,
// ...} key 76 starts at 0 and lasts two eighths.
Sound Melody(const Bar& bar) {
    Sound flute;
    for (int at = 0; at < EighthsPerBar; ++at) {
        if (bar.melody[at] > Rest) {
            int end = at + 1;
            while (end < EighthsPerBar && bar.melody[end] == Tie) {
                ++end;
            }
            flute += Held(Wave::Triangle, Note(bar.melody[at]), Eighths(end - at) + 0.1f, 0.04f).After(Eighths(at));
        }
    }
    // Eighths takes whole counts, so the delay of one and a half eighths is three of them halved.
    return flute + flute.Gain(0.2f).After(Eighths(3) / 2);  // An echo gives it some air.
}

Sound Accompaniment(const Triad& chord) {
    // For C these are the keys 60, 64, 67 and 72; the bass below plays 48, then 43 from the middle
    // of the bar.
    const std::array tones{chord.root + 12, chord.root + 12 + chord.third, chord.root + 19, chord.root + 24};
    Sound parts =
        (Pluck(Note(chord.root), Eighths(5)) + Pluck(Note(chord.root - 5), Eighths(4)).After(Eighths(4))).Gain(1.1f);
    int at = 0;
    for (const int tone : {0, 2, 1, 2, 3, 2, 1, 2}) {
        parts += Pluck(Note(tones[tone]), Eighths(2)).Gain(0.33f).After(Eighths(at++));
    }
    // The lower three tones also sound as a quiet pad, held a tenth longer than the bar to overlap
    // the next chord.
    for (const int tone : {0, 1, 2}) {
        parts += Held(Wave::Sine, Note(tones[tone]), BarSeconds * 1.1f, 0.5f).Gain(0.14f);
    }
    // Four ticks, two eighths apart and starting one eighth late, fall between the beats.
    return parts + Burst(5000, 4500, 0.05f).Gain(0.07f).Repeated(4, Eighths(2)).After(Eighth);
}

AudioClipPtr MakeMusic() {
    Sound piece;
    float start = 0.0f;
    for (const Bar& bar : Score) {
        piece += (Melody(bar).Gain(0.6f) + Accompaniment(bar.chord)).After(start);
        start += BarSeconds;
    }
    // `start` is now the length of all bars together, while the pad of the last bar rings on past
    // it.
    return MakeClip("Main", std::move(piece), 0.6f, start);
}

}  // namespace

void RegisterMusic() {
    Resources::Register<AudioClip>("Sound/BGM/Main", MakeMusic);
}

}  // namespace Zentoria::Content
