// The received-photos window's part of the status bar: one progress bar for
// the transfers and packages under way, the newest shown, with a Cancel.
#include "transfer/TTetherWin1.h"

#include "transfer/PeerTransfers.h"
#include "transfer/TransferMessages.h"
#include "core/PictureFiles.h"
#include "core/Services.h"
#include "core/TOrvane1.h"
#include "core/TSetOptn1.h"
#include "models/Models.h"
#include "core/SaveWithMetadata.h"
#include "engines/core/Routines.h"
#include "engines/codec/Codec.h"
#include "engines/core/ProgramSettings.h"
#include "widgets/Controls.h"
#include "widgets/ImageControl.h"
#include "engines/packages/Packages.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>
#include <atomic>
#include <filesystem>

using namespace orvane;
using namespace orvane::lan;

int TTetherWin1::beginProgress(const QString &what, std::function<void()> cancel)
{
    ProgressJob job;
    job.id = m_nextJob++;
    job.what = what;
    job.cancellable = bool(cancel);
    job.cancel = std::move(cancel);
    m_jobs.append(job);
    if (!what.isEmpty())
        W.setStatus(what);
    showNewestJob();
    return job.id;
}

void TTetherWin1::setProgress(int job, qint64 done, qint64 total)
{
    for (ProgressJob &j : m_jobs) {
        if (j.id == job) {
            j.done = done;
            j.total = total;
            if (&j == &m_jobs.last())
                showValue(j);
            return;
        }
    }
}

void TTetherWin1::setCancellable(int job, bool cancellable)
{
    for (ProgressJob &j : m_jobs) {
        if (j.id == job) {
            j.cancellable = cancellable && j.cancel && !j.stopping;
            if (&j == &m_jobs.last())
                showNewestJob();
            return;
        }
    }
}

void TTetherWin1::endProgress(int job)
{
    for (qsizetype i = 0; i < m_jobs.size(); ++i) {
        if (m_jobs[i].id == job) {
            m_jobs.removeAt(i);
            showNewestJob();
            return;
        }
    }
}

void TTetherWin1::showValue(const ProgressJob &job)
{
    if (!m_progress)
        return;
    const int permille = job.total > 0 ? int(std::min(job.done, job.total) * 1000 / job.total) : 0;
    m_progress->setValue(permille);
    m_percent->setText(tr("%1%", "a percentage").arg(QLocale().toString(permille / 10)));
}

void TTetherWin1::showNewestJob()
{
    if (!m_progress) {
        m_progress = new QProgressBar;
        m_progress->setObjectName("TransferProgress");
        m_progress->setAccessibleName(tr("Transfer progress"));
        m_progress->setRange(0, 1000);
        m_progress->setMaximumWidth(220);
        // The percentage goes beside the bar, not on it: text drawn over the
        // bar's fill is hard to read in the dark styles.
        m_progress->setTextVisible(false);
        W.addStatusWidget(m_progress);
        m_percent = new QLabel;
        m_percent->setObjectName("TransferPercent");
        m_percent->setAccessibleName(tr("Transfer progress in percent"));
        m_percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        W.addStatusWidget(m_percent); // measured in the status bar's font
        m_percent->setMinimumWidth(m_percent->fontMetrics().horizontalAdvance("100%") + 4);
        // A text button of the style in use, so it reads like the other
        // buttons in every style.
        m_cancel = new QPushButton(tr("Cancel"));
        m_cancel->setObjectName("TransferCancelBtn");
        m_cancel->setAccessibleName(tr("Cancel transfer"));
        m_cancel->setAutoDefault(false);
        m_cancel->setFocusPolicy(Qt::TabFocus);
        W.addStatusWidget(m_cancel);
        connect(m_cancel, &QPushButton::clicked, this, &TTetherWin1::cancelShownJob);
    }
    if (m_jobs.isEmpty()) {
        m_progress->hide();
        m_percent->hide();
        m_cancel->hide();
        return;
    }
    const ProgressJob &job = m_jobs.last();
    m_progress->setToolTip(job.what);
    m_progress->setAccessibleDescription(job.what);
    showValue(job);
    m_progress->show();
    m_percent->show();
    // Cancel while it can still stop the work, "Stopping…" once pressed; no
    // button for work that cannot be stopped (any more).
    m_cancel->setVisible(job.cancellable || job.stopping);
    m_cancel->setEnabled(job.cancellable);
    m_cancel->setText(job.stopping ? tr("Stopping…") : tr("Cancel"));
    const QString stops = job.stopping ? tr("Stopping %1").arg(job.what) : tr("Stops %1").arg(job.what);
    m_cancel->setToolTip(stops);
    m_cancel->setAccessibleDescription(stops);
}

void TTetherWin1::cancelShownJob()
{
    if (m_jobs.isEmpty() || !m_jobs.last().cancellable)
        return;
    ProgressJob &job = m_jobs.last();
    job.cancellable = false;
    job.stopping = true;
    const std::function<void()> cancel = job.cancel;
    W.setStatus(tr("Stopping: %1").arg(job.what));
    showNewestJob();
    // The job may end while it is told to stop; a copy of the call is used.
    cancel();
}
