#pragma once

#include <cstdint>
#include <vector>

#include "assetkit/SoundSynth.h"

namespace assetkit {

// A looping tune in sections: each section has its own chords, lead voice and rhythm, and the
// melody is drawn from the chords by a seeded walk with motifs that repeat and vary.
struct TuneSection {
    std::vector<std::vector<int>> chords;  // one chord (MIDI notes) a bar, repeated in order
    int bars = 8;
    Wave lead = Wave::Triangle;
    bool arpeggio = false;  // broken chords instead of held pads
    bool busy = false;      // off-beat hats
};

struct TuneScore {
    double bpm = 112;
    uint64_t seed = 1;
    std::vector<TuneSection> sections;
};

class Tune {
  public:
    static SoundSynth compose(const TuneScore& score);
};

}  // namespace assetkit
