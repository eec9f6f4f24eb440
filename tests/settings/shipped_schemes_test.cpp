// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/board_colours.h"
#include "platform/text_lines.h"
#include "settings/scheme_file.h"
#include "settings_fixtures.h"

#include <QFileInfo>
#include <QSet>
#include <QTest>

#include <cmath>

namespace {

// Checks the installed scheme file first as a whole, for line ends, block layout and names, and
// then scheme by scheme. Each scheme becomes a data row, is loaded both as display colours and as
// its stored table, and must give readable text and match what MakeScheme computes. The helpers
// above the class turn colours into luminance and contrast ratios for the readability check.
constexpr ColourValue kInk = RGB(28, 28, 28);
constexpr double kMinContrast = 4.5;

double linearChannel(int c) {
    const double v = c / 255.0;
    // Undoes the sRGB transfer curve, as luminance must be summed from linear light. Channels 0 to
    // 10 take the straight part; 28 takes the power part and gives about 0.0116.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double relativeLuminance(ColourValue c) {
    // Red sits in the lowest byte of a ColourValue and blue in the third, so the weights follow
    // that order.
    return 0.2126 * linearChannel(c & 0xFF) + 0.7152 * linearChannel((c >> 8) & 0xFF) +
           0.0722 * linearChannel((c >> 16) & 0xFF);
}

double contrastRatio(ColourValue a, ColourValue b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Taking the larger luminance on top makes the order of arguments irrelevant. kInk on white
    // gives 1.05 / 0.0616, about 17; to reach 4.5 with kInk, a lighter background needs a
    // luminance of about 0.227.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString shippedPath() {
    return qEnvironmentVariable("QUINTREL_DATA_DIR") + "/all.col";
}

} // namespace

// The all.col installed beside the program.
class ShippedSchemesTest : public QObject {
    Q_OBJECT
private slots:
    void fileShape();
    void scheme_data();
    void scheme();
};

void ShippedSchemesTest::fileShape() {
    const QByteArray bytes = readBytes(shippedPath());
    QVERIFY2(!bytes.isEmpty(), qPrintable(shippedPath()));
    // Equal counts here and on the next line mean that no LF or CR stands outside a pair:
    // "a\r\nb\n" has one pair but two LFs and fails.
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    QCOMPARE(bytes.count("\r\n"), bytes.count('\r'));
    QVERIFY(bytes.endsWith("\r\n"));

    const QStringList lines = splitLines(QString::fromUtf8(bytes));
    QCOMPARE(lines.size() % kSchemeBlockLines, 0);
    const QStringList names = schemeNames(shippedPath());
    // One name per block shows that schemeNames() neither skips a block nor takes a colour line
    // for a header.
    QCOMPARE(names.size(), lines.size() / kSchemeBlockLines);
    QVERIFY(names.size() >= 8);
    QVERIFY(names.contains("xp"));
    // The set drops repeated names, so a smaller size means a duplicate, which would make lookup
    // by key ambiguous.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    for (qsizetype i = 0; i < lines.size(); i += kSchemeBlockLines) {
        const QString header = lines.at(i);
        QCOMPARE(header, header.toLower());
        QVERIFY(header.endsWith(".col"));
    }
}

void ShippedSchemesTest::scheme_data() {
    QTest::addColumn<QString>("key");
    for (const QString& name : schemeNames(shippedPath()))
        QTest::newRow(qPrintable(name)) << name + ".col";
}

void ShippedSchemesTest::scheme() {
    QFETCH(QString, key);
    SchemeTable loaded{};
    QVERIFY(LoadColScheme(shippedPath(), key, loaded).ok);
    // Background, menu and buttons are what the ink is drawn on: the dark ink, or a dark
    // face's light one; a placed word's text is drawn on the buttons too.
    const BoardColours looks = boardColours(loaded, kInk);
    auto value = [](const QColor& c) { return RGB(c.red(), c.green(), c.blue()); };
    // Pairs an index into the loaded table with the text colour drawn on it; entry 4 appears twice
    // because two text colours share that background.
    const QList<std::pair<int, QColor>> texts{
        {2, looks.ink}, {3, looks.menuText}, {4, looks.buttonInk}, {4, looks.placed}};
    for (const auto& [entry, text] : texts) {
        const ColourValue ink = value(text);
        const double ratio = contrastRatio(loaded[entry], ink);
        QVERIFY2(ratio >= kMinContrast,
                 qPrintable(QStringLiteral("entry %1: %2").arg(entry).arg(ratio)));
    }

    // Stored as the editor saves them: MakeScheme of the background at some contrast.
    SchemeTable stored{};
    const SchemePreviewResult preview = ReadScheme(shippedPath(), key, stored);
    QVERIFY(preview.ok);
    bool derived = false;
    // The contrast used for saving is not known here, so each whole value from -100 to 300 is
    // tried until one rebuilds the stored table exactly. The background comes from the preview of
    // the same block.
    for (int contrast = -100; contrast <= 300 && !derived; ++contrast) {
        SchemeTable made{};
        MakeScheme(preview.base, contrast, made);
        derived = made == stored;
    }
    QVERIFY2(derived, "not a MakeScheme result at any contrast");
}

QObject* newShippedSchemesTest() {
    return new ShippedSchemesTest;
}

#include "shipped_schemes_test.moc"
