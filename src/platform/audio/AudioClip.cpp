/*
 * Makes clips from samples in memory or from Ogg Vorbis files and puts their sound into OpenAL
 * buffers. Samples in memory are uploaded on construction, and a streamed clip keeps only its path
 * and header data. A loaded file becomes a Decoding shared by the clip and one background thread.
 * Buffer then collects the result, decoding on the caller's thread if the work has not begun, and
 * uploads it.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/OggFile.h"
#include "platform/audio/OpenAl.h"

#include "platform/io/Log.h"

#include <vorbis/vorbisfile.h>

#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

// A loaded file's samples on their way. Whoever comes first decodes: the decoding thread in
// its turn, or a clip whose buffer is wanted before that turn came.
struct AudioClip::Decoding {
    enum class State { Queued, Running, Done };

    explicit Decoding(OggFile file, std::filesystem::path from) : ogg(std::move(file)), path(std::move(from)) {}

    // Decodes now unless another thread does or did; then waits for it.
    void Finish()
    {
        // The lock covers only the change of state, not the decoding itself. Setting Running
        // claims the work, so one thread alone touches ogg, samples and error until Done is set.
        std::unique_lock lock(mutex);
        if (state == State::Queued) {
            state = State::Running;
            lock.unlock();
            Decode();
            lock.lock();
            state = State::Done;
            done.notify_all();
            return;
        }
        // Returns at once when the state is already Done, which is also how the thread passes over
        // a clip destroyed while queued.
        done.wait(lock, [this] { return state == State::Done; });
    }

    std::mutex mutex;
    std::condition_variable done;
    State state = State::Queued;
    OggFile ogg;
    std::filesystem::path path;
    std::vector<std::int16_t> samples;
    std::string error;

private:
    void Decode()
    {
        const ogg_int64_t total = ov_pcm_total(ogg.file.get(), -1);
        // The total counts frames, so stereo needs twice as many samples. It only sizes the
        // reservation; the loop below runs until Read reports the end or an error.
        if (total > 0) samples.reserve(static_cast<size_t>(total) * static_cast<size_t>(ogg.channels));
        std::int16_t chunk[8192];
        while (true) {
            const long n = ogg.Read(chunk, std::size(chunk), error);
            if (n < 0) {
                // Dropping the part already decoded leaves Upload nothing to do, so the buffer
                // stays 0.
                samples.clear();
                break;
            }
            if (n == 0) break;
            samples.insert(samples.end(), chunk, chunk + n);
        }
        // Cuts a trailing partial frame: 7 stereo samples become 6.
        samples.resize(samples.size() - samples.size() % static_cast<size_t>(ogg.channels));
        ogg = OggFile();
    }
};

namespace {

// One thread decodes the loaded files in the order they came, so the start of a scene is not
// held up by its sounds; it ends with the program.
class DecodingThread {
public:
    static void Add(std::shared_ptr<AudioClip::Decoding> decoding)
    {
        // Constructed on the first Add, so the thread does not exist until a file is queued.
        static DecodingThread thread;
        {
            std::lock_guard lock(thread.mutex_);
            thread.queue_.push_back(std::move(decoding));
        }
        thread.wake_.notify_one();
    }

private:
    DecodingThread() : worker_([this] { Run(); }) {}
    ~DecodingThread()
    {
        {
            std::lock_guard lock(mutex_);
            // Set under the mutex, so the worker cannot miss it between testing its condition and
            // going to sleep.
            stop_ = true;
        }
        wake_.notify_one();
        // Waits for a decoding in progress; those still queued are left undone, since Run tests
        // stop_ before it takes the next.
        worker_.join();
    }
    void Run()
    {
        while (true) {
            std::shared_ptr<AudioClip::Decoding> next;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
                if (stop_) return;
                next = std::move(queue_.front());
                queue_.pop_front();
            }
            // Runs with the queue's mutex released, so Add is not held up while a file decodes.
            next->Finish();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<AudioClip::Decoding>> queue_;
    bool stop_ = false;
    // Declared last because the thread starts during construction and uses the members above,
    // which must exist by then.
    std::thread worker_;
};

} // namespace

// The division relies on the factories passing a channel count of at least one. File clips pass no
// samples, so nothing is uploaded here and their factories set frames_ afterwards.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), frames_(samples_.size() / static_cast<size_t>(channels)),
      channels_(channels), sampleRate_(sampleRate)
{
    Upload(samples_);
}

void AudioClip::Upload(const std::vector<std::int16_t>& samples) const
{
    if (!AudioDevice::Available() || samples.empty()) return;
    // Clears any earlier error, so the check below sees only those of this upload.
    alGetError();
    alGenBuffers(1, &buffer_);
    alBufferData(buffer_, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sampleRate_);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer_);
        buffer_ = 0;
    }
}

unsigned AudioClip::Buffer() const
{
    // Taking the pointer out makes the wait, the log entry and the upload happen once; later calls
    // go straight to buffer_. The decoded samples are released with the last reference to the
    // Decoding.
    if (const std::shared_ptr<Decoding> decoding = std::exchange(decoding_, nullptr)) {
        decoding->Finish();
        if (!decoding->error.empty()) Log::Error("sound " + decoding->path.string() + ": " + decoding->error);
        Upload(decoding->samples);
    }
    return buffer_;
}

AudioClip::~AudioClip()
{
    // A clip that goes before its turn to decode came is never decoded.
    if (decoding_) {
        std::lock_guard lock(decoding_->mutex);
        if (decoding_->state == Decoding::State::Queued) {
            // The queue still holds this entry, and Done makes Finish skip it. A decoding already
            // running is left to complete, kept alive by the thread's own reference.
            decoding_->state = Decoding::State::Done;
            decoding_->ogg = OggFile();
        }
    }
    if (buffer_) alDeleteBuffers(1, &buffer_);
}

Result<std::shared_ptr<AudioClip>> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                          int channels, int sampleRate)
{
    if (channels != 1 && channels != 2)
        return Error{"a sound has one or two channels, not " + std::to_string(channels)};
    if (sampleRate <= 0) return Error{"a sound needs a positive sample rate"};
    if (samples.size() % static_cast<size_t>(channels) != 0) return Error{"the samples do not fill whole frames"};
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples), channels, sampleRate));
}

Result<std::shared_ptr<AudioClip>> AudioClip::StreamOgg(const std::filesystem::path& path)
{
    auto ogg = OggFile::Open(path);
    if (!ogg) return Error{ogg.ErrorMessage()};
    const ogg_int64_t total = ov_pcm_total(ogg->file.get(), -1);
    // Negative values are error codes from vorbisfile, so this refuses them along with empty
    // files.
    if (total <= 0) return Error{"sound " + path.string() + " has no length"};
    std::shared_ptr<AudioClip> clip(new AudioClip(path.stem().string(), {}, ogg->channels, ogg->rate));
    clip->frames_ = static_cast<size_t>(total);
    clip->path_ = path;
    return clip;
}

Result<std::shared_ptr<AudioClip>> AudioClip::LoadOgg(const std::filesystem::path& path)
{
    auto ogg = OggFile::Open(path);
    if (!ogg) return Error{ogg.ErrorMessage()};
    const ogg_int64_t total = ov_pcm_total(ogg->file.get(), -1);
    if (total <= 0) return Error{"sound " + path.string() + " has no length"};
    std::shared_ptr<AudioClip> clip(new AudioClip(path.stem().string(), {}, ogg->channels, ogg->rate));
    // The length comes from the header data, so Frames and Length answer before anything is
    // decoded.
    clip->frames_ = static_cast<size_t>(total);
    if (!AudioDevice::Available()) return clip;
    // The file is moved away here, so its channels and rate had to be read first.
    clip->decoding_ = std::make_shared<Decoding>(std::move(*ogg), path);
    DecodingThread::Add(clip->decoding_);
    return clip;
}

} // namespace platform
