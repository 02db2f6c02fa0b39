/*
 * Builds a status-bar row of a label and a Cancel button that follows the catalogue's background
 * work. Four catalogue signals feed two strings: indexing and fingerprint progress write m_index,
 * indexFinished clears it, and marks progress writes m_marks. Each handler then calls showState,
 * which joins the non-empty strings into the label, shows Cancel only while m_index has text, and
 * hides the whole widget when both are empty. The widget starts hidden, so it appears only once a
 * progress signal brings text.
 */
#include "browse/LibraryStatus.h"

#include "models/CatalogModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>

namespace {
// A change of marks on fewer files is over before a line would be read.
constexpr qint64 kMarksShownFrom = 20;
}

LibraryStatus::LibraryStatus(orvane::models::CatalogModel &catalog, QWidget *parent)
    : QWidget(parent), m_catalog(catalog)
{
    setObjectName(QStringLiteral("LibraryStatus"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("LibraryProgress"));
    m_label->setAccessibleName(tr("Picture library"));
    m_label->setToolTip(tr("The picture library reads the pictures of its folders"));
    m_cancel = new QToolButton(this);
    m_cancel->setObjectName(QStringLiteral("LibraryCancel"));
    m_cancel->setText(tr("Cancel"));
    m_cancel->setAccessibleName(tr("Cancel indexing"));
    m_cancel->setToolTip(tr("Stop reading the pictures (what was read is kept)"));
    row->addWidget(m_label);
    row->addWidget(m_cancel);
    // Cancel goes straight to the catalogue. The line clears only when later progress or
    // indexFinished arrives.
    connect(m_cancel, &QToolButton::clicked, &m_catalog, &orvane::models::CatalogModel::cancelIndex);
    connect(&m_catalog, &orvane::models::CatalogModel::indexProgress, this,
            [this](qint64 done, qint64 total, qint64 walked) {
                // A progress signal that arrives while indexing() is false empties the index part
                // instead of showing stale numbers.
                m_index = m_catalog.indexing() ? indexText(done, total, walked) : QString();
                showState();
            });
    connect(&m_catalog, &orvane::models::CatalogModel::fingerprintProgress, this, [this](qint64 done, qint64 total) {
        m_index = m_catalog.indexing()
                      ? tr("Reading pictures to find duplicates: %1 of %2").arg(count(done), count(total))
                      : QString();
        showState();
    });
    connect(&m_catalog, &orvane::models::CatalogModel::indexFinished, this, [this] {
        // Another job may follow at once: its progress shows it.
        m_index.clear();
        showState();
    });
    connect(&m_catalog, &orvane::models::CatalogModel::marksProgress, this, [this](qint64 done, qint64 total) {
        // Jobs under 20 files show nothing, and the text vanishes once done reaches total. For
        // example, 300 files show "Writing marks: 12 of 300" until done is 300.
        m_marks = total >= kMarksShownFrom && done < total
                      ? tr("Writing marks: %1 of %2").arg(count(done), count(total))
                      : QString();
        showState();
    });
    // Starts hidden until a progress handler gives showState some text.
    hide();
}

QString LibraryStatus::count(qint64 n)
{
    QLocale locale;
    // Clearing OmitGroupSeparator forces grouping even in locales that omit it by default, so 1234
    // always reads as "1,234" or the locale's equivalent.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(n);
}

QString LibraryStatus::indexText(qint64 done, qint64 total, qint64 walked)
{
    // A total of zero or less means the number of pictures to index is not known yet, so the
    // running count of files walked is shown instead.
    if (total <= 0)
        return tr("Looking for pictures: %1 found").arg(count(walked));
    return tr("Indexing pictures: %1 of %2").arg(count(done), count(total));
}

QString LibraryStatus::text() const { return m_label->text(); }

void LibraryStatus::showState()
{
    QStringList parts;
    if (!m_index.isEmpty())
        parts << m_index;
    if (!m_marks.isEmpty())
        parts << m_marks;
    m_label->setText(parts.join(QStringLiteral("  ·  ")));
    // Cancel belongs to the index or fingerprint job only. Writing marks on its own shows no
    // button.
    m_cancel->setVisible(!m_index.isEmpty());
    setVisible(!parts.isEmpty());
}
