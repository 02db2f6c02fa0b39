/*
 * Builds, for each test, a temporary folder with HOME (and so the trash) redirected inside it, a
 * "pics" folder and a catalogue model. Tests call makeLibrary after SetUp to write four pictures
 * into "pics", open a catalogue under "root" and index "pics". Its ASSERTs leave only makeLibrary,
 * so callers check HasFatalFailure afterwards. TearDown releases the redirected HOME before the
 * members' destructors run.
 */
#pragma once
// A catalogue with a group of copies (a photograph, its byte-identical copy,
// a smaller PNG) and a different picture, HOME (and so the trash) inside the
// test's folder.
#include "HomeInside.h"
#include "models/CatalogModel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace orvane::duplicates::testing {

class DuplicatesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        home = std::make_unique<HomeInside>(dir.filePath("home"));
        QDir().mkpath(pics());
    }
    void TearDown() override { home.reset(); }
    QString pics() const { return dir.filePath("pics"); }
    // A photograph of the wallpaper package where there is one, else drawn.
    static QImage photo(const QString &wallpaper, QSize size, int seed)
    {
        QImage img(wallpaper);
        if (img.isNull()) {
            img = QImage(size, QImage::Format_RGB32);
            // The hue depends on the seed: seed 1 gives 97 and seed 2 gives 194, so the two drawn
            // pictures differ.
            img.fill(QColor::fromHsv(seed * 97 % 360, 160, 200));
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width() / 3; ++x)
                    img.setPixel((x + seed * 40) % size.width(), y, qRgb(30, 60 + y % 120, 90));
        }
        // Loaded or drawn, the result has the asked size and RGB32 format.
        return img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    }
    void makeLibrary()
    {
        const QImage a = photo("/usr/share/wallpapers/Path/contents/images/2560x1600.jpg", {960, 600}, 1);
        const QImage b = photo("/usr/share/wallpapers/Kite/contents/images/2560x1600.jpg", {960, 600}, 2);
        ASSERT_TRUE(a.save(pics() + "/path.jpg", "JPEG", 92));
        ASSERT_TRUE(QFile::copy(pics() + "/path.jpg", pics() + "/path copy.jpg"));
        // Half the size, so it has fewer pixels than the copies.
        ASSERT_TRUE(a.scaled(480, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(pics() + "/path-mail.png"));
        ASSERT_TRUE(b.save(pics() + "/kite.jpg", "JPEG", 92));
        QSignalSpy finished(&catalog, &models::CatalogModel::indexFinished);
        catalog.open(catalog::Catalog::pathFor(dir.filePath("root")));
        catalog.index({pics()});
        // The spy records from its creation, so a signal sent before wait starts still counts.
        ASSERT_TRUE(finished.wait(60000) || finished.count() > 0);
    }

    QTemporaryDir dir;
    std::unique_ptr<HomeInside> home;
    models::CatalogModel catalog;
};

} // namespace orvane::duplicates::testing
