#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

// Decodes encoded pictures (PNG, JPEG, within the decode caps) on a thread of its own,
// started with the first job. Jobs carry their bytes and results their own new Image, so
// the thread touches nothing of the main thread's; `done` runs on the worker thread.
// Destroying the worker drops the jobs not yet started and waits for the one running.
class ImageDecodeWorker {
  public:
    // The decoded picture, or null when the bytes do not decode within the caps.
    using Done = std::function<void(RefPtr<Image> image)>;

    ImageDecodeWorker() = default;
    ~ImageDecodeWorker();
    ImageDecodeWorker(const ImageDecodeWorker&) = delete;
    ImageDecodeWorker& operator=(const ImageDecodeWorker&) = delete;

    void submit(std::vector<char> bytes, Done done);

  private:
    struct Job {
        std::vector<char> bytes;
        Done done;
    };

    void run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stop = false;
    std::thread _thread;
};

}  // namespace engine
