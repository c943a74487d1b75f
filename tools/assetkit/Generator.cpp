/*
 * Plans and produces the whole set of game assets. The plan is a list of entries, each pairing a
 * path with a function that makes the file; running it turns those entries and the stages into
 * jobs for a pool of threads. Stages of city 1 go straight into the resources, while other cities
 * are built in a work folder and zipped afterwards. The steps depend on each other: the stage
 * tables, packs and contact sheet all need the finished stage jobs. Another method lists the
 * expected paths without making the files.
 */
#include "assetkit/Generator.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "assetkit/CityCatalog.h"
#include "assetkit/CommonAssets.h"
#include "assetkit/ContactSheet.h"
#include "assetkit/FontBook.h"
#include "assetkit/FontCollection.h"
#include "assetkit/ManifestWriter.h"
#include "assetkit/MapAssets.h"
#include "assetkit/PackWriter.h"
#include "assetkit/PopupAssets.h"
#include "assetkit/ScreenAssets.h"
#include "assetkit/ShareCards.h"
#include "assetkit/SoundSynth.h"
#include "assetkit/StageSet.h"
#include "assetkit/StageUiSheet.h"
#include "assetkit/StyleCatalog.h"
#include "assetkit/TextCatalog.h"

namespace assetkit {

namespace fs = std::filesystem;

namespace {

// The file name without its extension is also the name handed to SoundSynth::effect, so renaming a
// path here changes which sound is asked for.
const char* const kSounds[] = {"sound/game/game_bgm.mp3",        "sound/stage/stage_bgm.mp3",
                               "sound/game/button_click.mp3",    "sound/game/landmark_build.mp3",
                               "sound/game/landmark_earn.mp3",   "sound/game/landmark_no.mp3",
                               "sound/game/landmark_reward.mp3", "sound/game/landmark_reward2.mp3",
                               "sound/game/plane_fly.mp3",       "sound/stage/bonus_time.mp3",
                               "sound/stage/booster_shield.mp3", "sound/stage/booster_time.mp3",
                               "sound/stage/find_place.mp3",     "sound/stage/find_place2.mp3",
                               "sound/stage/find_wrong.mp3",     "sound/stage/item_freeze.mp3",
                               "sound/stage/item_hint.mp3",      "sound/stage/item_recommended.mp3",
                               "sound/stage/stage_clear.mp3",    "sound/stage/stage_failed.mp3",
                               "sound/stage/stage_next.mp3",     "sound/stage/stage_start.mp3"};

// Ties a font's path in the game to the installed file it comes from. The package name also
// locates the licence text under /usr/share/doc.
struct FontFile {
    const char* target;
    const char* source;
    const char* package;
    int face = -1;  // a face of a collection, or -1 for a plain font file
};

const FontFile kFonts[] = {
    {"fonts/ArialBold.ttf", "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
     "fonts-liberation2"},
    {"fonts/BerlinSansFBDemi-Bold.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
     "fonts-comfortaa"},
    // The display face shows every language's texts, so it comes from a pan-CJK family that
    // also carries the accented Latin letters.
    {"fonts/GROBOLD.ttf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "fonts-noto-cjk",
     0},
    {"fonts/NanumGothicBold.ttf", "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
     "fonts-nanum"},
};

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
    out << text;
}

// Turns "sound/game/plane_fly.mp3" into "plane_fly".
std::string soundName(const std::string& path) {
    std::string f = fs::path(path).stem().string();
    return f;
}

// Runs the jobs on `threads` workers; the first failure is rethrown.
void runAll(std::vector<std::function<void()>>& jobs, int threads) {
    // Workers claim jobs by raising this shared counter, so each job is taken once and in list
    // order, though jobs may finish in another order.
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex lock;
    auto worker = [&]() {
        for (;;) {
            size_t i = next.fetch_add(1);
            if (i >= jobs.size()) {
                return;
            }
            try {
                jobs[i]();
            } catch (...) {
                // A failure does not stop the pool: the remaining jobs still run, and later
                // exceptions are dropped in favour of the first one caught.
                std::lock_guard<std::mutex> g(lock);
                if (!failure) {
                    failure = std::current_exception();
                }
            }
        }
    };
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread is a worker too. With threads = 4 three are
    // started, and with 1 everything runs on the caller.
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    worker();
    for (auto& t : pool) {
        t.join();
    }
    // After the joins no worker is left, so the exception can be read without the lock.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// The map is sorted by number, so the output does not depend on which job finished first. Each
// value is written as a JSON string, which means that quotes inside it are escaped.
std::string tableJson(const std::map<int, std::string>& entries) {
    rapidjson::StringBuffer buf;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buf);
    w.SetIndent(' ', 1);
    w.StartObject();
    for (const auto& [n, text] : entries) {
        w.Key(std::to_string(n).c_str());
        w.String(text.c_str());
    }
    w.EndObject();
    return std::string(buf.GetString()) + "\n";
}

}  // namespace

// Builds the list only; the files are made later, when run calls each entry's function. Those
// functions may run on any worker and after the loops here have ended, so they capture their names
// and numbers by value.
AssetList Generator::plan(const GeneratorOptions& o) {
    AssetList list;
    if (o.interface) {
        CommonAssets::add(list);
        ScreenAssets::add(list);
        MapAssets::add(list);
        PopupAssets::add(list);
        StageUiSheet::add(list);
    }
    if (o.shares) {
        ShareCards::add(list);
    }
    if (o.sounds) {
        for (const char* s : kSounds) {
            std::string name = soundName(s);
            list.file(s, Root::Resources, "sound", "synthesised effect or loop '" + name + "'",
                      [name](const std::string& out) { SoundSynth::effect(name).writeMp3(out); });
        }
    }
    if (o.texts) {
        // The index selects the file name, the language label and the texts alike, so all three
        // must keep the same order of languages.
        for (size_t l = 0; l < 8; ++l) {
            list.file(TextCatalog::fileFor(l), Root::Resources, "text",
                      std::string("texts in '") + kLanguages[l] + "'",
                      [l](const std::string& out) { writeText(out, TextCatalog::json(l)); });
        }
        list.file("fonts/fontstyle.json", Root::Resources, "style", "text styles by style code",
                  [](const std::string& out) { writeText(out, StyleCatalog::json()); });
    }
    if (o.fonts) {
        for (const FontFile& f : kFonts) {
            std::string src = f.source, pkg = f.package;
            int face = f.face;
            std::string how = face < 0 ? "copied from Debian's " + pkg
                                       : "face " + std::to_string(face) + " of Debian's " + pkg;
            list.file(f.target, Root::Resources, "font", how, [src, face](const std::string& out) {
                // A negative face means a plain font that can be copied whole; otherwise that face
                // is cut out of its collection. Overwriting is allowed so that a repeated run does
                // not fail on existing files.
                if (face < 0) {
                    fs::copy_file(src, out, fs::copy_options::overwrite_existing);
                } else {
                    FontCollection::extractFace(src, face, out);
                }
            });
            // Puts the licence beside the font: "fonts/ArialBold.ttf" gets
            // "fonts/ArialBold-LICENSE.txt".
            std::string lic = fs::path(f.target).replace_extension("").string() + "-LICENSE.txt";
            list.file(lic, Root::Resources, "licence", "licence of " + pkg,
                      [pkg](const std::string& out) {
                          fs::copy_file("/usr/share/doc/" + pkg + "/copyright", out,
                                        fs::copy_options::overwrite_existing);
                      });
        }
    }
    return list;
}

// Starts from default options and adds what run writes outside the plan: the two tables, loose
// stage pictures, the version file and the packs. Paths are relative to their root. A change to
// the output names or the city ranges in run has to be repeated here.
std::vector<std::pair<Root, std::string>> Generator::plannedPaths(const std::string& version) {
    GeneratorOptions all;
    AssetList list = plan(all);
    std::vector<std::pair<Root, std::string>> out;
    for (const AssetSpec& s : list.items()) {
        out.emplace_back(s.root, s.path);
    }
    out.emplace_back(Root::Resources, "json/stage.json");
    out.emplace_back(Root::Resources, "json/landmark_stage.json");
    // Only stages whose pictures lie loose in the resources belong here. In run those are the
    // stages of city 1, so this range and the landmark range below depend on how StageSet assigns
    // cities.
    for (int s = 1; s <= 20; ++s) {
        for (const std::string& f : StageSet::stageFiles(s)) {
            out.emplace_back(Root::Resources, "images/stageimg/" + f);
        }
    }
    for (int l = 1; l <= 4; ++l) {
        for (const std::string& f : StageSet::landmarkFiles(l)) {
            out.emplace_back(Root::Resources, "images/stageimg/" + f);
        }
    }
    out.emplace_back(Root::Content, "mobile/" + version + "/version.txt");
    // City 1 has no pack, so the numbers start at 2. Only the zip is listed, not the pictures
    // inside it.
    for (int c = 2; c <= 24; ++c) {
        out.emplace_back(Root::Content, "mobile/" + version + "/" + StageSet::ep3(c) + ".zip");
    }
    return out;
}

GeneratorReport Generator::run(const GeneratorOptions& o) {
    auto start = std::chrono::steady_clock::now();
    GeneratorReport report;
    // The hardware count may be reported as 0, so at least one thread is assumed.
    int threads =
        o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Without a work folder, one is placed beside the content folder: "out/assets" gives
    // "out/assets-work".
    std::string work =
        o.work.empty() ? (fs::path(o.content).parent_path() / "assets-work").string() : o.work;
    FontBook::get();  // load the fonts before the workers start

    AssetList list = plan(o);
    std::vector<std::function<void()>> jobs;
    std::mutex lock;
    for (const AssetSpec& entry : list.items()) {
        std::string root = entry.root == Root::Resources ? o.resources : o.content;
        std::string full = (fs::path(root) / entry.path).string();
        // Folders are made here, on one thread, so the entry functions can open their files
        // straight away.
        fs::create_directories(fs::path(full).parent_path());
        // The job refers to the entry inside the list, so the list must stay alive and unchanged
        // until runAll returns. The path is copied because it ends with this loop pass.
        jobs.push_back([&entry, full]() { entry.make(full); });
        report.counts[entry.kind]++;
    }

    // An empty selection means all of them, and stages and landmarks are judged separately: naming
    // only some stages still makes every landmark.
    std::vector<int> stages = o.stages, landmarks = o.landmarks;
    if (stages.empty()) {
        for (int s = 1; s <= StageSet::kStages; ++s) {
            stages.push_back(s);
        }
    }
    if (landmarks.empty()) {
        for (int l = 1; l <= StageSet::kLandmarks; ++l) {
            landmarks.push_back(l);
        }
    }
    std::map<int, std::string> stageDefs, landmarkDefs;
    std::string stageRoot = (fs::path(o.resources) / "images/stageimg").string();
    std::string packRoot = (fs::path(work) / "packs").string();
    // Clears what an earlier run left behind. The pack step below takes an existing city folder as
    // proof that this run made something for it.
    fs::remove_all(packRoot);
    // Stages first: they take longest, so the pool stays busy.
    std::vector<std::function<void()>> stageJobs;
    for (int s : stages) {
        std::string root = StageSet::cityOfStage(s) == 1 ? stageRoot : packRoot;
        // The number and folder are copied since they change with each pass. The maps, lock and
        // options are shared by reference, which works because runAll finishes before this method
        // returns.
        stageJobs.push_back([&, s, root]() {
            std::string def = StageSet::writeStage(root, s, o.seed);
            // The slow drawing happens outside the lock; only the store into the shared map needs
            // it.
            std::lock_guard<std::mutex> g(lock);
            stageDefs[s] = def;
        });
    }
    for (int l : landmarks) {
        std::string root = StageSet::cityOfLandmark(l) == 1 ? stageRoot : packRoot;
        stageJobs.push_back([&, l, root]() {
            std::string def = StageSet::writeLandmark(root, l, o.seed);
            std::lock_guard<std::mutex> g(lock);
            landmarkDefs[l] = def;
        });
    }
    report.counts["stage"] = static_cast<int>(stages.size());
    report.counts["landmark stage"] = static_cast<int>(landmarks.size());
    stageJobs.insert(stageJobs.end(), jobs.begin(), jobs.end());
    // If any job failed this throws, so the tables, packs, manifest and contact sheet below are
    // not written.
    runAll(stageJobs, threads);

    fs::create_directories(fs::path(o.resources) / "json");
    // The tables hold just the stages made in this run, so a partial selection replaces a full
    // table with a shorter one.
    writeText((fs::path(o.resources) / "json/stage.json").string(), tableJson(stageDefs));
    writeText((fs::path(o.resources) / "json/landmark_stage.json").string(),
              tableJson(landmarkDefs));

    if (o.packs) {
        std::string mobile = (fs::path(o.content) / "mobile" / o.version).string();
        fs::create_directories(mobile);
        writeText(mobile + "/version.txt", o.version + "\n");
        std::vector<std::function<void()>> packJobs;
        for (int c = 2; c <= 24; ++c) {
            std::string ep = StageSet::ep3(c);
            // A city without a selected stage or landmark has no folder, so it gets no pack and is
            // not counted.
            if (!fs::exists(fs::path(packRoot) / ep)) {
                continue;
            }
            packJobs.push_back([packRoot, mobile, ep]() {
                PackWriter::write(mobile + "/" + ep + ".zip", packRoot, ep);
            });
        }
        report.counts["pack"] = static_cast<int>(packJobs.size());
        // A second pool, because a city's zip can be written only when all its pictures exist.
        runAll(packJobs, threads);
    }
    // The time is taken here, so it leaves out the manifest and the contact sheet.
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!o.manifest.empty()) {
        // Receives the planned entries only; stages, landmarks and packs were never added to this
        // list.
        ManifestWriter::write(o.manifest, list);
    }
    if (!o.contactSheet.empty()) {
        // The first step of each city's first stage that was made.
        std::vector<std::string> pictures;
        for (int c = 1; c <= 24; ++c) {
            // Takes the first match in the order of the selection, which need not be the lowest
            // number. A city with no selected stage is left out, so the cells on the sheet can
            // shift.
            for (int s : stages) {
                if (StageSet::cityOfStage(s) == c) {
                    std::string root = c == 1 ? stageRoot : packRoot;
                    pictures.push_back(root + "/" + StageSet::stageFiles(s)[0]);
                    break;
                }
            }
        }
        ContactSheet::write(o.contactSheet, pictures);
    }
    return report;
}

}  // namespace assetkit
