/*
 * Builds a sound from its name. The two background tunes are described as chord sections and
 * composed by Tune, and returned as they come. Every other name picks a branch that sizes its own
 * buffer, layers notes and noise in it, and falls through to a common normalise step.
 */
#include "assetkit/SoundSynth.h"
#include "assetkit/Tune.h"

namespace assetkit {

namespace {

using Chords = std::vector<std::vector<int>>;

// The map's tune: relaxed, in C, with a brighter middle and a short bridge.
TuneScore mapTune() {
    // Chords are MIDI note numbers; the verse goes C major, A minor, F major, G major.
    const Chords verse = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const Chords chorus = {{53, 57, 60}, {55, 59, 62}, {52, 55, 59}, {57, 60, 64}};
    const Chords bridge = {{50, 53, 57}, {55, 59, 62}, {52, 55, 59}, {55, 59, 62}};
    return {112,
            11,
            {{verse, 8, Wave::Triangle, false, false},
             {chorus, 8, Wave::Sine, true, false},
             {verse, 8, Wave::Square, false, true},
             {bridge, 4, Wave::Triangle, true, false}}};
}

// The stage's tune: quicker and busier, so a race feels like one.
TuneScore stageTune() {
    const Chords verse = {{62, 65, 69}, {60, 64, 67}, {58, 62, 65}, {60, 64, 67}};
    const Chords lift = {{65, 69, 72}, {60, 64, 67}, {62, 65, 69}, {57, 60, 64}};
    // The last chord is A major, with 61 in place of the 60 used elsewhere, and it pulls back to
    // the D minor that opens the verse.
    const Chords bridge = {{58, 62, 65}, {57, 60, 64}, {55, 58, 62}, {57, 61, 64}};
    return {132,
            23,
            {{verse, 8, Wave::Square, false, true},
             {lift, 8, Wave::Triangle, true, true},
             {verse, 8, Wave::Saw, true, true},
             {bridge, 4, Wave::Square, false, false}}};
}

}  // namespace

SoundSynth SoundSynth::effect(const std::string& name) {
    if (name == "game_bgm") {
        return Tune::compose(mapTune());
    }
    if (name == "stage_bgm") {
        return Tune::compose(stageTune());
    }
    // Each branch replaces this buffer before adding sound, since the assignment discards anything
    // mixed so far. An unknown name keeps it and returns 1.2 seconds of silence.
    SoundSynth s(1.2);
    if (name == "button_click") {
        s = SoundSynth(0.12);
        // The last argument is the pitch to glide to, here from 1200 down to 800 Hz.
        s.note(0, 0.06, 1200, Wave::Sine, 0.6, 800);
        s.noise(0, 0.02, 0.2, 0.9);
    } else if (name == "find_place" || name == "find_place2") {
        s = SoundSynth(0.45);
        // find_place2 plays the same figure four semitones higher. The second step adds a fifth
        // and an octave above the base.
        int base = name == "find_place" ? 84 : 88;
        s.note(0, 0.12, midi(base), Wave::Sine, 0.5);
        s.note(0.08, 0.3, midi(base + 7), Wave::Sine, 0.5);
        s.note(0.08, 0.3, midi(base + 12), Wave::Triangle, 0.2);
    } else if (name == "find_wrong") {
        s = SoundSynth(0.4);
        s.note(0, 0.35, 220, Wave::Square, 0.4, 140);
        s.noise(0, 0.1, 0.2, 0.3);
    } else if (name == "stage_clear" || name == "landmark_reward" || name == "landmark_earn") {
        s = SoundSynth(1.6);
        const int notes[] = {72, 76, 79, 84};
        // A rising arpeggio with a new note every 0.12 seconds, doubled an octave lower. The last
        // note starts at 0.36 and rings for 1.1, ending inside the 1.6-second buffer.
        for (int i = 0; i < 4; ++i) {
            s.note(i * 0.12, i == 3 ? 1.1 : 0.2, midi(notes[i]), Wave::Square, 0.25);
            s.note(i * 0.12, i == 3 ? 1.1 : 0.2, midi(notes[i] - 12), Wave::Triangle, 0.25);
        }
        if (name != "stage_clear") {
            s.note(0.5, 0.9, midi(91), Wave::Sine, 0.15);
        }
    } else if (name == "stage_failed") {
        s = SoundSynth(1.4);
        const int notes[] = {67, 65, 62, 55};
        for (int i = 0; i < 4; ++i) {
            s.note(i * 0.22, i == 3 ? 0.8 : 0.25, midi(notes[i]), Wave::Triangle, 0.4);
        }
    } else if (name == "stage_next") {
        s = SoundSynth(0.6);
        s.note(0, 0.5, 400, Wave::Sine, 0.4, 1200);
        s.note(0.2, 0.35, midi(84), Wave::Triangle, 0.3);
    } else if (name == "stage_start") {
        s = SoundSynth(0.6);
        s.noise(0, 0.25, 0.4, 0.15);
        s.note(0.05, 0.4, 300, Wave::Sine, 0.3, 700);
    } else if (name == "landmark_build") {
        s = SoundSynth(0.5);
        s.note(0, 0.12, 160, Wave::Sine, 0.7, 80);
        s.noise(0, 0.08, 0.4, 0.2);
        s.note(0.08, 0.35, midi(88), Wave::Sine, 0.25);
    } else if (name == "landmark_no") {
        s = SoundSynth(0.4);
        s.note(0, 0.15, midi(64), Wave::Square, 0.3);
        s.note(0.15, 0.22, midi(60), Wave::Square, 0.3);
    } else if (name == "landmark_reward2") {
        s = SoundSynth(1.0);
        for (int i = 0; i < 6; ++i) {
            // Runs through 84, 88 and 92 twice. Each note lasts 0.4 seconds but the next starts
            // after 0.07, so they blur into a shimmer.
            s.note(i * 0.07, 0.4, midi(84 + (i % 3) * 4), Wave::Sine, 0.25);
        }
    } else if (name == "plane_fly") {
        s = SoundSynth(2.0);
        // The low tone value smooths the noise heavily, leaving a rumble under the rising saw,
        // which takes 0.4 seconds to swell.
        s.noise(0, 2.0, 0.5, 0.05);
        s.note(0, 2.0, 110, Wave::Saw, 0.15, 180, 0.4);
    } else if (name == "bonus_time" || name == "booster_time") {
        s = SoundSynth(0.8);
        for (int i = 0; i < 5; ++i) {
            s.note(i * 0.1, 0.2, midi(79 + i * 2), Wave::Triangle, 0.35);
        }
    } else if (name == "booster_shield") {
        s = SoundSynth(0.8);
        // Both voices triple their pitch at the same rate, so they stay a fifth apart throughout
        // the sweep.
        s.note(0, 0.7, 300, Wave::Sine, 0.4, 900, 0.1);
        s.note(0, 0.7, 450, Wave::Triangle, 0.2, 1350, 0.1);
    } else if (name == "item_freeze") {
        s = SoundSynth(0.8);
        for (int i = 0; i < 6; ++i) {
            // Falls by semitones from 96 to 91, with the notes overlapping; the last ends at 0.8,
            // just as the buffer does.
            s.note(i * 0.06, 0.5, midi(96 - i), Wave::Sine, 0.2);
        }
    } else if (name == "item_hint") {
        s = SoundSynth(0.7);
        s.note(0, 0.6, midi(79), Wave::Sine, 0.35);
        s.note(0.1, 0.5, midi(86), Wave::Sine, 0.3);
        s.note(0.2, 0.45, midi(91), Wave::Sine, 0.25);
    } else if (name == "item_recommended") {
        s = SoundSynth(0.5);
        s.note(0, 0.2, midi(81), Wave::Triangle, 0.35);
        s.note(0.15, 0.3, midi(86), Wave::Triangle, 0.35);
    }
    // Brings every effect to the same peak, so the volumes above set the balance within one
    // effect, not between effects.
    s.normalise(0.85);
    return s;
}

}  // namespace assetkit
