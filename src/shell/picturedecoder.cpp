/*
 * Decodes picture resources, either on the caller's thread or ahead of need on a single worker
 * that takes queued jobs in order. One mutex guards the job list and the running flag but is
 * released while the worker decodes, so callers can queue or take pictures meanwhile. The worker
 * leaves once no unstarted job remains, and a later request starts a new one.
 */
#include "shell/picturedecoder.h"

#include <algorithm>

#include <QImageReader>
#include <QString>

namespace shell {

QImage decodePicture(const std::string &picture, const QSize &size)
{
    QImageReader reader(":/" + QString::fromStdString(picture));
    if (!size.isEmpty())
        reader.setScaledSize(size);
    return reader.read();
}

PictureDecoder::~PictureDecoder()
{
    // The worker empties its queue before leaving, so this also waits for jobs not yet started.
    if (m_worker.joinable())
        m_worker.join();
}

void PictureDecoder::decodeAhead(const std::string &picture, const QSize &size)
{
    const std::lock_guard lock(m_mutex);
    Job &job = m_jobs.emplace_back();
    job.picture = picture;
    job.size = size;
    if (m_running)
        return;
    // Assigning over a joinable thread would terminate the program.
    if (m_worker.joinable())
        m_worker.join(); // it has finished its last job and is leaving
    m_running = true;
    m_worker = std::thread([this] { run(); });
}

void PictureDecoder::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        const auto job = std::find_if(m_jobs.begin(), m_jobs.end(), [](const Job &j) { return !j.started; });
        if (job == m_jobs.end()) {
            m_running = false;
            return;
        }
        job->started = true;
        // The entry stays valid unlocked: take erases a started job only once it is done.
        lock.unlock();
        QImage image = decodePicture(job->picture, job->size);
        lock.lock();
        job->image = std::move(image);
        job->done = true;
        m_finished.notify_all();
    }
}

QImage PictureDecoder::take(const std::string &picture, const QSize &size)
{
    std::unique_lock lock(m_mutex);
    const auto job = std::find_if(m_jobs.begin(), m_jobs.end(),
                                  [&](const Job &j) { return j.picture == picture && j.size == size; });
    if (job == m_jobs.end()) {
        lock.unlock();
        return decodePicture(picture, size);
    }
    if (!job->started) {
        // Not reached yet: quicker to decode it here than to wait in line.
        m_jobs.erase(job);
        lock.unlock();
        return decodePicture(picture, size);
    }
    m_finished.wait(lock, [&] { return job->done; });
    QImage image = std::move(job->image);
    m_jobs.erase(job);
    return image;
}

} // namespace shell
