#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include <QImage>
#include <QSize>

namespace shell {

// A picture resource (":/runner1.jpg" …) decoded at a size in device pixels;
// an empty size keeps the picture's own.
QImage decodePicture(const std::string &picture, const QSize &size);

// Decodes pictures on a worker thread ahead of their first paint, while the
// window that shows them is still being built and mapped.
class PictureDecoder {
public:
    PictureDecoder() = default;
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder &) = delete;
    PictureDecoder &operator=(const PictureDecoder &) = delete;

    void decodeAhead(const std::string &picture, const QSize &size);
    // The picture decoded ahead, waiting for it if it is not ready yet;
    // decoded here and now if it was never asked for at that size.
    QImage take(const std::string &picture, const QSize &size);

private:
    struct Job {
        std::string picture;
        QSize size;
        QImage image;
        bool started = false;
        bool done = false;
    };
    void run();

    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::list<Job> m_jobs; // a job stays where it is while it is decoded
    std::thread m_worker;
    bool m_running = false;
};

} // namespace shell
