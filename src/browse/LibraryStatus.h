#pragma once
// The photo library's part of the status bar: while the catalogue indexes,
// "Indexing pictures: 1,234 of 5,000" (or the files found so far while the
// folders are walked), then "Reading pictures to find duplicates: 12 of
// 5,000" while they are fingerprinted, with a Cancel button; while a long change of marks or
// tags is written, "Writing marks: 12 of 300". Hidden otherwise.
#include <QWidget>

class QLabel;
class QToolButton;
namespace orvane::models {
class CatalogModel;
}

class LibraryStatus : public QWidget {
    Q_OBJECT
public:
    explicit LibraryStatus(orvane::models::CatalogModel &catalog, QWidget *parent = nullptr);

    QString text() const;
    QToolButton *cancelButton() const { return m_cancel; }

    // "1,234" in the desktop's language, grouped in any locale.
    static QString count(qint64 n);
    static QString indexText(qint64 done, qint64 total, qint64 walked);

private:
    void showState();

    orvane::models::CatalogModel &m_catalog;
    QLabel *m_label;
    QToolButton *m_cancel;
    QString m_index, m_marks; // what each shows now (empty: nothing)
};
