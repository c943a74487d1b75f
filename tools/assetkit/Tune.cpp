/*
 * Composes a looping tune from a score by placing notes and noises on a synth, bar by bar. For
 * each bar it picks a chord, takes the melody from a new motif, an echo, a replay or a cadence,
 * and then adds the accompaniment. One seeded generator feeds all choices in order, so adding,
 * dropping or moving a draw changes the rest of the tune for the same seed.
 */
#include "assetkit/Tune.h"

#include <algorithm>
#include <cstdlib>

#include "assetkit/Rng.h"

namespace assetkit {

namespace {

const int kMajor[] = {0, 2, 4, 5, 7, 9, 11};

// The scale note nearest to `from` that belongs to the chord, within an octave above C5.
int nearestChordTone(const std::vector<int>& chord, int from, Rng& rng) {
    int best = from, bestDistance = 1000;
    for (int octave = 60; octave <= 84; octave += 12) {
        for (int c : chord) {
            int n = octave + (c % 12);
            // A small random amount on top of the distance varies the choice between close tones.
            // From 74 over C major, 72 and 76 are both 2 away and the draw decides. An empty chord
            // gives back the starting note.
            int d = std::abs(n - from) + rng.intRange(0, 2);
            if (n >= 67 && n <= 86 && d < bestDistance) {
                best = n;
                bestDistance = d;
            }
        }
    }
    return best;
}

// A step along the major scale (of C) from a note.
int scaleStep(int from, int steps) {
    int n = from;
    int dir = steps > 0 ? 1 : -1;
    for (int k = 0; k != steps; k += dir) {
        // Moves by semitones until the pitch is in the scale, so 74 goes up past 75 to 76. Adding
        // 12 keeps the remainder from being negative.
        do {
            n += dir;
        } while (std::find(std::begin(kMajor), std::end(kMajor), ((n % 12) + 12) % 12) ==
                 std::end(kMajor));
    }
    return n;
}

// One bar of eight eighth notes (0 = rest) over a chord.
std::vector<int> motif(const std::vector<int>& chord, int& pitch, Rng& rng) {
    std::vector<int> bar(8, 0);
    for (int i = 0; i < 8; ++i) {
        if (i % 2 == 0) {
            // Even slots take a chord tone and odd ones a scale step or a rest. The pitch is a
            // reference, so the next bar goes on from here.
            pitch = nearestChordTone(chord, pitch + rng.intRange(-4, 4), rng);
            bar[static_cast<size_t>(i)] = pitch;
        } else if (rng.chance(0.55)) {
            pitch = scaleStep(pitch, rng.chance(0.5) ? 1 : -1);
            bar[static_cast<size_t>(i)] = pitch;
        }
    }
    if (rng.chance(0.3)) {
        bar[7] = 0;
    }
    return bar;
}

}  // namespace

SoundSynth Tune::compose(const TuneScore& score) {
    double beat = 60.0 / score.bpm;
    int totalBars = 0;
    for (const TuneSection& s : score.sections) {
        totalBars += s.bars;
    }
    // Four beats a bar; at 112 bpm a bar lasts about 2.14 seconds.
    SoundSynth out(totalBars * 4 * beat);
    out.setLooping(true);
    Rng rng = Rng::forKey(score.seed, "tune");
    int bar = 0, pitch = 76;
    for (const TuneSection& sec : score.sections) {
        // Phrases of four bars: a motif, its echo over the next chord, a new motif and a
        // cadence; the second half of a section repeats the first with a changed ending.
        std::vector<std::vector<int>> phrase;
        for (int b = 0; b < sec.bars; ++b, ++bar) {
            // Chords wrap around: with four of them, bar 5 uses chord 1. A section with bars needs
            // at least one chord, and no chord may be empty.
            const std::vector<int>& chord = sec.chords[static_cast<size_t>(b) % sec.chords.size()];
            double t0 = bar * 4 * beat;
            std::vector<int> notes;
            int inPhrase = b % 4;
            // Bars 4 to 6 replay bars 0 to 2 note for note; bar 7 falls through to a new cadence.
            if (b >= 4 && b < 7 && phrase.size() > static_cast<size_t>(inPhrase)) {
                notes = phrase[static_cast<size_t>(inPhrase)];
            } else if (inPhrase == 1 && !phrase.empty()) {
                // Moves the whole motif by one interval so that its first note fits the new chord:
                // from 76 to 74, a 79 becomes 77. Rests stay 0.
                int shift = nearestChordTone(chord, phrase[0][0] > 0 ? phrase[0][0] : pitch, rng) -
                            (phrase[0][0] > 0 ? phrase[0][0] : pitch);
                for (int n : phrase[0]) {
                    notes.push_back(n > 0 ? n + shift : 0);
                }
            } else if (inPhrase == 3) {
                notes = {nearestChordTone(chord, pitch, rng),
                         0,
                         scaleStep(pitch, -1),
                         0,
                         nearestChordTone(chord, pitch - 2, rng),
                         0,
                         0,
                         0};
            } else {
                notes = motif(chord, pitch, rng);
            }
            if (b < 4) {
                phrase.push_back(notes);
            }
            double step = beat / 2;
            for (size_t i = 0; i < notes.size(); ++i) {
                if (notes[i] > 0) {
                    size_t len = 1;
                    // A note rings on through the rests after it, up to three slots in all.
                    while (i + len < notes.size() && notes[i + len] == 0 && len < 3) {
                        ++len;
                    }
                    out.note(t0 + static_cast<double>(i) * step,
                             step * static_cast<double>(len) * 0.95, SoundSynth::midi(notes[i]),
                             sec.lead, 0.15);
                }
            }
            // Accompaniment: held pads or broken chords, a walking bass and light drums.
            if (sec.arpeggio) {
                for (int k = 0; k < 8; ++k) {
                    // The second half of the bar is an octave higher; a triad plays its notes 0,
                    // 1, 2, 0 and then 1, 2, 0, 1.
                    int n = chord[static_cast<size_t>(k) % chord.size()] + (k >= 4 ? 12 : 0);
                    out.note(t0 + k * step, step * 1.6, SoundSynth::midi(n), Wave::Sine, 0.07);
                }
            } else {
                for (int n : chord) {
                    out.note(t0, 4 * beat * 1.05, SoundSynth::midi(n), Wave::Triangle, 0.07, 0,
                             0.05);
                }
            }
            for (int q = 0; q < 4; ++q) {
                // The bass plays an octave below the chord's first note, and on the last beat of
                // every other bar a fifth above that: 60 gives 48, then 55.
                int root = chord[0] - 12 + (q == 3 && b % 2 == 1 ? 7 : 0);
                out.note(t0 + q * beat, beat * 0.9, SoundSynth::midi(root), Wave::Sine, 0.32);
                out.noise(t0 + q * beat, 0.05, q % 2 == 0 ? 0.22 : 0.11, q % 2 == 0 ? 0.2 : 0.8);
                if (sec.busy) {
                    out.noise(t0 + (q + 0.5) * beat, 0.03, 0.07, 0.9);
                }
            }
        }
    }
    out.normalise(0.8);
    return out;
}

}  // namespace assetkit
