// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/message_type.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

// Tests parseMessageType, which turns a string such as "vbyesno+vbinformation" into pictures and
// buttons, each button with a caption and the number it answers. The parse test compares the rows
// of parse_data with exact lists, while the random test strings known, unknown and odd pieces
// together and checks only rules that must hold for whatever comes out. The random numbers start
// from a fixed seed, so a failing string turns up again on the next run.
class TestMessageType : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void randomTypeStringsStayAnswerable();
};

// A row's captions and answers are two lists matched by position: the second caption belongs to
// the second answer.
void TestMessageType::parse_data() {
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QList<int>>("icons");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("answers");

    const QStringList ok{"Ok"};
    const QStringList yesNo{"Yes", "No"};
    QTest::newRow("empty gives one Ok") << "" << QList<int>{} << ok << QList<int>{1};
    QTest::newRow("case and blanks around + do not matter")
        << "vbQuestion + vbYesNo" << QList<int>{kIconQuestion} << yesNo << QList<int>{6, 7};
    QTest::newRow("information yes no")
        << "vbinformation+vbyesno" << QList<int>{kIconInformation} << yesNo << QList<int>{6, 7};
    QTest::newRow("ok information")
        << "vbok+vbinformation" << QList<int>{kIconInformation} << ok << QList<int>{1};
    QTest::newRow("critical ok") << "vbcritical+vbok" << QList<int>{kIconCritical} << ok
                                 << QList<int>{1};
    QTest::newRow("happy ok") << "vbhappy+vbok" << QList<int>{kIconHappy} << ok << QList<int>{1};
    // The misspelt piece adds neither a picture nor a button, so vbok alone decides the result.
    QTest::newRow("misspelt picture is ignored")
        << "vbquestoin+vbok" << QList<int>{} << ok << QList<int>{1};
    QTest::newRow("picture only still gets Ok")
        << "vbexclamation" << QList<int>{kIconExclamation} << ok << QList<int>{1};
    // The caption is the same as for vbok, but the answer is 0 and not 1, so an answer cannot be
    // worked out from its caption.
    QTest::newRow("normal answers 0") << "vbnormal" << QList<int>{} << ok << QList<int>{0};
    QTest::newRow("ok only") << "vbokonly+vberror" << QList<int>{kIconError} << ok << QList<int>{1};
    QTest::newRow("ok and cancel joined")
        << "vbok+vbcancel" << QList<int>{} << QStringList{"Ok", "Cancel"} << QList<int>{1, 2};
    QTest::newRow("ok cancel") << "vbokcancel" << QList<int>{} << QStringList{"Ok", "Cancel"}
                               << QList<int>{1, 2};
    QTest::newRow("abort retry ignore")
        << "vbabortretryignore+vbtrash" << QList<int>{kIconTrash}
        << QStringList{"Abort", "Retry", "Ignore"} << QList<int>{3, 4, 5};
    // Buttons stand in the order of the string: 5, 3, 4 here, against 3, 4, 5 for
    // vbabortretryignore.
    QTest::newRow("single keywords in order")
        << "VBIGNORE + vbAbort+vbretry" << QList<int>{} << QStringList{"Ignore", "Abort", "Retry"}
        << QList<int>{5, 3, 4};
    QTest::newRow("retry cancel") << "vbprint+vbretrycancel" << QList<int>{kIconPrint}
                                  << QStringList{"Retry", "Cancel"} << QList<int>{4, 2};
    QTest::newRow("yes no cancel") << "vbyesnocancel+vblighton" << QList<int>{kIconLightOn}
                                   << QStringList{"Yes", "No", "Cancel"} << QList<int>{6, 7, 2};
    QTest::newRow("yes and no joined")
        << "vbno+vbyes" << QList<int>{} << QStringList{"No", "Yes"} << QList<int>{7, 6};
    QTest::newRow("custom shows the empty picture")
        << "vbcustom+vbcancel" << QList<int>{kIconCustom} << QStringList{"Cancel"} << QList<int>{2};
    // Pictures, unlike buttons, do not follow the string: trash is named first, yet kIconHappy
    // leads, and the second vbtrash adds nothing.
    QTest::newRow("two pictures share the spot")
        << "vbtrash+vbhappy+vbtrash" << QList<int>{kIconHappy, kIconTrash} << ok << QList<int>{1};
    QTest::newRow("a fourth button is dropped")
        << "vbyesnocancel+vbok" << QList<int>{} << QStringList{"Yes", "No", "Cancel"}
        << QList<int>{6, 7, 2};
    QTest::newRow("empty pieces are ignored") << "+ vbok ++" << QList<int>{} << ok << QList<int>{1};
    // The tab stays part of the piece, which is then no keyword; with no button found, the result
    // falls back to one Ok that answers 1.
    QTest::newRow("only blanks are trimmed") << "\tvbyes" << QList<int>{} << ok << QList<int>{1};
}

void TestMessageType::parse() {
    QFETCH(QString, typ);
    QFETCH(QList<int>, icons);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, answers);

    const MessageType type = parseMessageType(typ);
    QCOMPARE(type.icons, icons);
    QStringList gotCaptions;
    QList<int> gotAnswers;
    for (const MessageButton& button : type.buttons) {
        gotCaptions << button.caption;
        gotAnswers << button.answer;
    }
    // The lists are compared whole, so a missing, extra or swapped button fails as well as a wrong
    // one.
    QCOMPARE(gotCaptions, captions);
    QCOMPARE(gotAnswers, answers);
}

// Whatever a caller writes, the box gets one to three known buttons and pictures it has.
void TestMessageType::randomTypeStringsStayAnswerable() {
    const QStringList tokens{"vbok",
                             "vbyesnocancel",
                             "VbAbortRetryIgnore",
                             "vbnormal",
                             "vbquestion",
                             "vbCustom",
                             "vbprint",
                             "vbx",
                             "",
                             " ",
                             "+",
                             "vbyes no",
                             "\xC3\xA9",
                             "vbretry",
                             "vbHappy",
                             "\r\n"};
    // Both 0 and 1 lead to Ok, for vbnormal and vbok. An answer outside this table gives an empty
    // string, so a captioned button with an unknown number fails the comparison below.
    const QHash<int, QString> captionOf{{0, "Ok"},    {1, "Ok"},     {2, "Cancel"}, {3, "Abort"},
                                        {4, "Retry"}, {5, "Ignore"}, {6, "Yes"},    {7, "No"}};
    QRandomGenerator random(20240611);
    for (int round = 0; round < 3000; ++round) {
        QString typ;
        // From 0 to 7 pieces, so the empty string is tried too.
        const int pieces = random.bounded(8);
        for (int i = 0; i < pieces; ++i) {
            typ += tokens.at(random.bounded(tokens.size()));
            // Two times in three a plus follows; otherwise the next token is joined on directly,
            // which gives runs such as "vbokvbx".
            if (random.bounded(3) > 0)
                typ += random.bounded(2) ? QStringLiteral(" + ") : QStringLiteral("+");
        }
        const MessageType type = parseMessageType(typ);
        QVERIFY2(!type.buttons.isEmpty() && type.buttons.size() <= kMessageButtonCount,
                 qPrintable(typ));
        for (const MessageButton& button : type.buttons)
            QCOMPARE(button.caption, captionOf.value(button.answer));
        for (int i = 0; i < type.icons.size(); ++i) {
            QVERIFY(type.icons[i] >= 0 && type.icons[i] < kMessageIconCount);
            QVERIFY(type.icons[i] != kIconNone);
            // Strictly rising numbers also rule out the same picture twice.
            if (i > 0)
                QVERIFY(type.icons[i - 1] < type.icons[i]);
        }
    }
}

QTEST_GUILESS_MAIN(TestMessageType)
#include "test_message_type.moc"
