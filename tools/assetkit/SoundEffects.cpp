#include "assetkit/SoundSynth.h"

namespace assetkit {

namespace {

// A looping tune: chords, bass, a melody and light drums over bars of four beats.
SoundSynth tune(const int* melody, int melodyLen, const int chords[][3], int bars, double bpm,
                Wave lead, bool busy) {
    double beat = 60.0 / bpm;
    SoundSynth s(bars * 4 * beat);
    for (int b = 0; b < bars; ++b) {
        double t0 = b * 4 * beat;
        const int* c = chords[b % 4];
        for (int k = 0; k < 3; ++k) {
            s.note(t0, 4 * beat, SoundSynth::midi(c[k]), Wave::Triangle, 0.08, 0, 0.05);
        }
        for (int q = 0; q < 4; ++q) {
            s.note(t0 + q * beat, beat * 0.9, SoundSynth::midi(c[0] - 12), Wave::Sine, 0.35);
            s.noise(t0 + q * beat, 0.05, q % 2 == 0 ? 0.25 : 0.12, q % 2 == 0 ? 0.2 : 0.8);
            if (busy) {
                s.noise(t0 + (q + 0.5) * beat, 0.03, 0.08, 0.9);
            }
        }
    }
    double step = beat / 2;
    int total = bars * 8;
    for (int i = 0; i < total; ++i) {
        int m = melody[i % melodyLen];
        if (m > 0) {
            s.note(i * step, step * 0.95, SoundSynth::midi(m), lead, 0.16);
        }
    }
    s.normalise(0.8);
    return s;
}

}  // namespace

SoundSynth SoundSynth::effect(const std::string& name) {
    if (name == "game_bgm") {
        static const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
        static const int mel[] = {72, 0, 76, 79, 76, 0,  74, 72, 69, 0,  72, 76, 74, 0,  72, 69,
                                  65, 0, 69, 72, 74, 72, 69, 0,  67, 71, 74, 0,  79, 77, 74, 71};
        return tune(mel, 32, chords, 8, 112, Wave::Triangle, false);
    }
    if (name == "stage_bgm") {
        static const int chords[4][3] = {{62, 65, 69}, {60, 64, 67}, {58, 62, 65}, {60, 64, 67}};
        static const int mel[] = {74, 77, 81, 77, 74, 0, 72, 74, 76, 79, 76, 72, 0,  72, 74, 76,
                                  77, 74, 70, 74, 77, 0, 79, 77, 76, 72, 67, 72, 76, 0,  74, 72};
        return tune(mel, 32, chords, 8, 132, Wave::Square, true);
    }
    SoundSynth s(1.2);
    if (name == "button_click") {
        s = SoundSynth(0.12);
        s.note(0, 0.06, 1200, Wave::Sine, 0.6, 800);
        s.noise(0, 0.02, 0.2, 0.9);
    } else if (name == "find_place" || name == "find_place2") {
        s = SoundSynth(0.45);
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
            s.note(i * 0.07, 0.4, midi(84 + (i % 3) * 4), Wave::Sine, 0.25);
        }
    } else if (name == "plane_fly") {
        s = SoundSynth(2.0);
        s.noise(0, 2.0, 0.5, 0.05);
        s.note(0, 2.0, 110, Wave::Saw, 0.15, 180, 0.4);
    } else if (name == "bonus_time" || name == "booster_time") {
        s = SoundSynth(0.8);
        for (int i = 0; i < 5; ++i) {
            s.note(i * 0.1, 0.2, midi(79 + i * 2), Wave::Triangle, 0.35);
        }
    } else if (name == "booster_shield") {
        s = SoundSynth(0.8);
        s.note(0, 0.7, 300, Wave::Sine, 0.4, 900, 0.1);
        s.note(0, 0.7, 450, Wave::Triangle, 0.2, 1350, 0.1);
    } else if (name == "item_freeze") {
        s = SoundSynth(0.8);
        for (int i = 0; i < 6; ++i) {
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
    s.normalise(0.85);
    return s;
}

}  // namespace assetkit
