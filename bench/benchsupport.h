#pragma once
// What every bench does: time a piece of work several times and keep the
// median, next to a raw read of the same archive.
#include "storage/archivefile.h"

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <vector>

namespace Bench {

// Median in milliseconds of `runs` runs of `work`.
inline double median(int runs, const std::function<void()> &work) {
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        work();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The whole archive read into memory and nothing else: the yardstick.
inline qint64 rawRead(const ArchiveFile &archive) {
    ArchiveVisit visit = archive.open(ArchiveVisit::Reading);
    return visit.readAll().size();
}

}
