#pragma once
// What a Batch run on the worker thread shares with the tab: the files, the
// merge sheet and the HTML album each start one through BatchArea::startRun.
#include "batch/BatchArea.h"

#include <QMutex>
#include <QString>

#include <atomic>

// What a run on the worker thread shares with the window.
struct BatchArea::RunState {
    std::atomic<bool> cancel{false};
    std::atomic<int> done{0}, total{0};
    QMutex lock;
    QString line; // the status line of the last step
};
