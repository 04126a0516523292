// SPDX-FileCopyrightText: 2026 Quendorla developers <info@quendorla.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures: every named picture loads, has its fixed size and shows something; the
// wagon's load space stays plain sky, since frames are painted into it.

#include "assets/PictureNames.h"

#include <QColor>
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSize>
#include <QSvgRenderer>
#include <QTest>

namespace {

// Pairs a resource path with the size the program places that picture at; the SVG's default size
// and its view box must both equal this size.
struct Picture {
    const char* path;
    QSize size;
};

// The sizes the program places the pictures at.
const Picture pictures[] = {
    {Pictures::Tick, {61, 62}},
    {Pictures::Cross, {28, 50}},
    {Pictures::GreenFrogSitting, {79, 54}},
    {Pictures::GreenFrogJumping, {79, 64}},
    {Pictures::GreenFrogFalling, {79, 54}},
    {Pictures::YellowFrogSitting, {79, 54}},
    {Pictures::YellowFrogJumping, {79, 64}},
    {Pictures::YellowFrogFalling, {79, 54}},
    {Pictures::Locomotive, {191, 47}},
    {Pictures::Wagon, {44, 27}},
    {Pictures::Wall, {330, 30}},
    {Pictures::Coupling, {10, 27}},
    {Pictures::GoalLettering, {597, 120}},
    {Pictures::Heart1, {113, 112}},
    {Pictures::Heart2, {90, 90}},
    {Pictures::Heart3, {68, 67}},
    {Pictures::Heart4, {45, 45}},
    {Pictures::Heart5, {23, 22}},
    {Pictures::Heart6, {11, 11}},
    {Pictures::GreenFrogChild, {40, 27}},
    {Pictures::YellowFrogChild, {40, 27}},
    {Pictures::SettingsButton, {32, 32}},
    {Pictures::InfoButton, {32, 32}},
    {Pictures::QuitButton, {32, 32}},
    {Pictures::SaveButton, {32, 32}},
    {Pictures::OpenButton, {32, 32}},
    {Pictures::NextButton, {32, 32}},
    {Pictures::DoneButton, {20, 20}},
    {Pictures::SymbolicButton, {48, 32}},
    {Pictures::WindowIcon, {64, 64}},
    {Pictures::ColouredDigitsExample, {128, 67}},
    {Pictures::BlocksExample, {153, 80}},
    {Pictures::CraneExample, {153, 80}},
    {Pictures::TitlePicture, {354, 203}},
    {Pictures::IntroWagon, {44, 27}},
    {Pictures::Example1Right, {106, 160}},
    {Pictures::Example1Wrong, {106, 160}},
    {Pictures::Example2Right, {106, 160}},
    {Pictures::Example2Wrong, {106, 160}},
    {Pictures::Example3Right, {106, 160}},
    {Pictures::Example3Wrong, {106, 160}},
    {Pictures::InfoBar, {321, 31}},
    {Pictures::InfoPresets, {101, 63}},
};

// qRgb gives full alpha, so the raw pixel comparisons with this colour also demand fully opaque
// pixels in the load space.
constexpr QRgb sky = qRgb(107, 170, 255);
constexpr QRgb wagonRed = qRgb(0xA5, 0x00, 0x00);

// Draws the SVG at its own default size onto an image cleared to transparent, so a pixel's alpha
// tells whether the picture painted it.
QImage render(const QString& path)
{
    QSvgRenderer renderer(path);
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    // Three sets must agree: the names in Pictures::All, the paths in the size table and the files
    // directly under :/pictures as QDirIterator lists them.
    void everyNamedPictureIsInTheResourceAndInTheSizeTable()
    {
        QSet<QString> named;
        for (const char* path : Pictures::All)
            named.insert(QString::fromUtf8(path));
        // Duplicates collapse in the set, so a path listed twice in Pictures::All makes the set
        // smaller than the list and fails here.
        QCOMPARE(named.size(), int(Pictures::All.size()));

        QSet<QString> sized;
        for (const Picture& picture : pictures)
            sized.insert(QString::fromUtf8(picture.path));
        QCOMPARE(sized, named);

        QSet<QString> inResource;
        QDirIterator files(QStringLiteral(":/pictures"), QDir::Files);
        while (files.hasNext())
            inResource.insert(files.next());
        // The iterator yields full resource paths, so an extra file in the resource or a named
        // file that is missing from it makes the sets differ.
        QCOMPARE(inResource, named);
    }

    void pictureLoadsAtItsSizeAndShowsSomething_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        for (const Picture& picture : pictures)
            QTest::newRow(picture.path) << QString::fromUtf8(picture.path) << picture.size;
    }

    void pictureLoadsAtItsSizeAndShowsSomething()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);

        QSvgRenderer renderer(path);
        QVERIFY2(renderer.isValid(), qPrintable(path));
        QCOMPARE(renderer.defaultSize(), size);
        // A view box at the origin with the picture's own size maps one SVG unit to one pixel.
        QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));

        const QImage image = render(path);
        // Counts pixels with any alpha; at least a tenth of the area must be painted, so the 61 by
        // 62 tick needs 379 of its 3782 pixels.
        qsizetype painted = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        // A picture covers a fair part of its own area.
        QVERIFY2(painted * 10 >= qsizetype(size.width()) * size.height(),
                 qPrintable(QStringLiteral("%1 painted pixels").arg(painted)));
    }

    void wagonLoadSpaceIsPlainSkyAndItsBodyWagonRed()
    {
        const QImage wagon = render(QString::fromUtf8(Pictures::Wagon));
        // Compared as QColor first, so a failure at this point prints both colours.
        QCOMPARE(QColor::fromRgba(wagon.pixel(20, 3)), QColor::fromRgba(sky));
        // The raw comparison covers columns 9 to 34 of rows 0 to 6, 182 pixels, and fails on any
        // colour or alpha other than sky.
        for (int y = 0; y < 7; ++y)
            for (int x = 9; x < 35; ++x)
                QVERIFY2(wagon.pixel(x, y) == sky, qPrintable(QStringLiteral("load space pixel %1, %2").arg(x).arg(y)));
        QCOMPARE(QColor::fromRgba(wagon.pixel(20, 9)), QColor::fromRgba(wagonRed));  // below the floor line
        QCOMPARE(QColor::fromRgba(wagon.pixel(20, 7)), QColor::fromRgba(wagonRed));  // the floor line itself
        QCOMPARE(QColor::fromRgba(wagon.pixel(5, 4)), QColor::fromRgba(wagonRed));   // the left wall
    }
};

QTEST_MAIN(AssetsTest)
#include "AssetsTest.moc"
