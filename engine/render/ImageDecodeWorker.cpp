/*
 * Runs a queue of decode jobs, in order, on one thread that the first submit() starts and the
 * destructor joins; _mutex guards the queue and the stop flag.
 */
#include "engine/render/ImageDecodeWorker.h"

namespace engine {

ImageDecodeWorker::~ImageDecodeWorker() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stop = true;
        _jobs.clear();
    }
    _wake.notify_all();
    if (_thread.joinable()) {
        _thread.join();
    }
}

void ImageDecodeWorker::submit(std::vector<char> bytes, Done done) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _jobs.push_back(Job{std::move(bytes), std::move(done)});
        if (!_thread.joinable()) {
            _thread = std::thread([this] { run(); });
        }
    }
    _wake.notify_one();
}

void ImageDecodeWorker::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            // _stop is tested under the lock, so a stop set before the wait is not missed.
            _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
            if (_stop) {
                return;
            }
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Decoding and the callback run without the lock, so submit() never waits for them.
        RefPtr<Image> image = Image::createFromMemory(job.bytes.data(), job.bytes.size());
        job.done(std::move(image));
    }
}

}  // namespace engine
