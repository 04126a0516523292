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

struct Picture {
    const char* path;
    QSize size;
};

// The sizes the program places the pictures at.
const Picture pictures[] = {
    {Bilder::Richtig, {61, 62}},
    {Bilder::Falsch, {28, 50}},
    {Bilder::FroschGruenSitzend, {79, 54}},
    {Bilder::FroschGruenSpringend, {79, 64}},
    {Bilder::FroschGruenFallend, {79, 54}},
    {Bilder::FroschGelbSitzend, {79, 54}},
    {Bilder::FroschGelbSpringend, {79, 64}},
    {Bilder::FroschGelbFallend, {79, 54}},
    {Bilder::ZugVorne, {191, 47}},
    {Bilder::Waggon, {44, 27}},
    {Bilder::Mauer, {330, 30}},
    {Bilder::Kette, {10, 27}},
    {Bilder::ZielSchrift, {597, 120}},
    {Bilder::Herz1, {113, 112}},
    {Bilder::Herz2, {90, 90}},
    {Bilder::Herz3, {68, 67}},
    {Bilder::Herz4, {45, 45}},
    {Bilder::Herz5, {23, 22}},
    {Bilder::Herz6, {11, 11}},
    {Bilder::FroschKindGruen, {40, 27}},
    {Bilder::FroschKindGelb, {40, 27}},
    {Bilder::KnopfEinstellungen, {32, 32}},
    {Bilder::KnopfInfo, {32, 32}},
    {Bilder::KnopfBeenden, {32, 32}},
    {Bilder::KnopfSpeichern, {32, 32}},
    {Bilder::KnopfLaden, {32, 32}},
    {Bilder::KnopfNeueAufgabe, {32, 32}},
    {Bilder::KnopfFertig, {20, 20}},
    {Bilder::KnopfSymbolisch, {48, 32}},
    {Bilder::Fenstersymbol, {64, 64}},
    {Bilder::BeispielFarbigeZiffern, {128, 67}},
    {Bilder::BeispielKloetze, {153, 80}},
    {Bilder::BeispielKran, {153, 80}},
    {Bilder::Titelbild, {354, 203}},
    {Bilder::IntroWaggon, {44, 27}},
    {Bilder::Beispiel1Gut, {106, 160}},
    {Bilder::Beispiel1Falsch, {106, 160}},
    {Bilder::Beispiel2Gut, {106, 160}},
    {Bilder::Beispiel2Falsch, {106, 160}},
    {Bilder::Beispiel3Gut, {106, 160}},
    {Bilder::Beispiel3Falsch, {106, 160}},
    {Bilder::InfoBalken, {321, 31}},
    {Bilder::InfoVoreinstellungen, {101, 63}},
};

constexpr QRgb sky = qRgb(107, 170, 255);
constexpr QRgb wagonRed = qRgb(0xA5, 0x00, 0x00);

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
    void everyNamedPictureIsInTheResourceAndInTheSizeTable()
    {
        QSet<QString> named;
        for (const char* path : Bilder::Alle)
            named.insert(QString::fromUtf8(path));
        QCOMPARE(named.size(), int(Bilder::Alle.size()));

        QSet<QString> sized;
        for (const Picture& picture : pictures)
            sized.insert(QString::fromUtf8(picture.path));
        QCOMPARE(sized, named);

        QSet<QString> inResource;
        QDirIterator files(QStringLiteral(":/pictures"), QDir::Files);
        while (files.hasNext())
            inResource.insert(files.next());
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
        QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));

        const QImage image = render(path);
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
        const QImage wagon = render(QString::fromUtf8(Bilder::Waggon));
        QCOMPARE(QColor::fromRgba(wagon.pixel(20, 3)), QColor::fromRgba(sky));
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
