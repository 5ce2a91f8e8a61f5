#pragma once

// What the start-up, idle and pace measurements share: the first paint of a
// window, the process's peak memory and its processor time.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <sys/resource.h>

namespace probe {

inline long long realtimeNs()
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

inline long peakRssKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// The font files the process has loaded so far: FreeType maps each face's
// file while it is in use. Comma-separated names, "-" for none.
inline std::string loadedFontFiles()
{
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> names;
    std::string line;
    while (std::getline(maps, line)) {
        const size_t slash = line.rfind('/');
        const size_t dot = line.rfind('.');
        if (slash == std::string::npos || dot == std::string::npos || dot < slash)
            continue;
        const std::string ext = line.substr(dot);
        if (ext == ".ttf" || ext == ".otf" || ext == ".ttc" || ext == ".pfb" || ext == ".t1")
            names.insert(line.substr(slash + 1));
    }
    std::string list;
    for (const std::string &name : names)
        list += (list.empty() ? "" : ",") + name;
    return list.empty() ? "-" : list;
}

inline double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Calls back once, after the widget's first paint event has been handled.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget *widget, std::function<void()> then) : m_then(std::move(then))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_then) {
            watched->removeEventFilter(this);
            auto then = std::move(m_then);
            m_then = nullptr;
            // After this paint has been done, not before it.
            QMetaObject::invokeMethod(this, [then] { then(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

// Prints the first paint's delay since launchNs and, a moment later, the peak
// memory and the font files loaded.
inline void reportStartUp(QWidget *window, long long launchNs, std::function<void()> quit)
{
    new FirstPaint(window, [launchNs, quit] {
        std::printf("first-paint-ms %.1f\n", double(realtimeNs() - launchNs) / 1e6);
        std::printf("peak-rss-kb %ld\n", peakRssKb());
        std::printf("font-files %s\n", loadedFontFiles().c_str());
        std::fflush(stdout);
        quit();
    });
}

} // namespace probe
