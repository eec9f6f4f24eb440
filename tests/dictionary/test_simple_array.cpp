// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word list: capacity, sorted insertion, finds, removals, marks and the error logger.
#include "dictionary/error_log.h"
#include "dictionary/simple_array.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <random>

namespace {

// Index -1 appends, so the items keep the order given and the positions used in the tests can be
// read off the argument. Their data starts at 0.
clsSimpleArray listOf(const QStringList& items) {
    clsSimpleArray list;
    for (const QString& item : items)
        list.AddItem(item, -1);
    return list;
}

// Copies the items into a QStringList, so that QCOMPARE can set them against a literal list.
QStringList itemsOf(const clsSimpleArray& list) {
    QStringList out;
    for (const QString& item : list.Items())
        out << item;
    return out;
}

} // namespace

// Exercises clsSimpleArray together with the error logger it reports to. The logger's folder and
// hook are set once, before the first test; init then empties m_shown and deletes the log file
// before each test and each data row, so the counts of messages and the log's contents belong to
// the current row alone.
class TestSimpleArray : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_shown; // messages the error hook was given

private slots:
    void initTestCase() {
        // Has to come before the first bad index, so that the log lands in the temporary folder,
        // which is removed with this object.
        errorlog::setLogFolder(m_dir.path());
        // Title and message are joined by a bar so that one comparison covers both. The hook holds
        // this, so it must not be called once the test object is gone.
        errorlog::setShowHook([this](const QString& title, const QString& message) {
            m_shown << title + QLatin1Char('|') + message;
        });
    }
    void init() {
        m_shown.clear();
        // badIndexes reads the whole file as one line, so a line left by an earlier row would
        // spoil its field count. The result is ignored because the file is often not there.
        QFile::remove(m_dir.filePath(QStringLiteral("ErrorLog.txt")));
    }

    // Appending one by one and assigning all at once leave the same slots: after every growth
    // exactly 100 spare slots follow the last item, as after the first allocation.
    void capacityGrowsInStepsOfAHundred_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("capacity");
        QTest::newRow("one") << 1 << 101;
        QTest::newRow("the first allocation full") << 101 << 101;
        QTest::newRow("one past it: last index 101 + 100") << 102 << 202;
        QTest::newRow("the second allocation full") << 202 << 202;
        QTest::newRow("one past that") << 203 << 303;
        // Capacity goes up in multiples of 101. 49 * 101 = 4949 is too small for 5000 items, so
        // the last growth comes with item 4950 and gives 4950 + 100 = 5050.
        QTest::newRow("thousands") << 5000 << 5050;
    }
    void capacityGrowsInStepsOfAHundred() {
        QFETCH(int, items);
        QFETCH(int, capacity);
        clsSimpleArray appended, assigned;
        std::vector<QString> all;
        for (int i = 0; i < items; ++i) {
            appended.AddItem(QString::number(i));
            all.push_back(QString::number(i));
        }
        // Assigning has to work out the capacity that appending would have reached, not simply add
        // 100 to the count: 202 items need 202 slots, not 302.
        assigned.AssignItems(all);
        QCOMPARE(appended.Capacity(), capacity);
        QCOMPARE(assigned.Capacity(), capacity);
        QCOMPARE(assigned.Items(), appended.Items());
    }

    void capacityShrinksToTheItemsHeld() {
        clsSimpleArray list;
        QCOMPARE(list.Capacity(), 0);
        for (int i = 0; i < 102; ++i)
            list.AddItem(QString::number(i));
        QCOMPARE(list.Capacity(), 202);
        list.RemoveItem(0); // 101 spare slots: shrunk to the items held, and not again since
        QCOMPARE(list.Capacity(), 101);
        // 51 items remain in 101 slots; 50 spare ones are too few to shrink again.
        for (int i = 0; i < 50; ++i)
            list.RemoveItem(0);
        QCOMPARE(list.Capacity(), 101);
        // With one item left there are 100 spare slots, which is still allowed. Removing it makes
        // 101, so the array shrinks to the 0 items held.
        while (list.ListCount() > 0)
            list.RemoveItem(0);
        QCOMPARE(list.Capacity(), 0);
        // An empty list has no current item: the text is empty and the index is -1.
        QCOMPARE(list.Text(), QString());
        QCOMPARE(list.NewIndex(), -1);
    }

    void addItemPositions() {
        clsSimpleArray list = listOf({QStringLiteral("a"), QStringLiteral("c")});
        // Inserting at 1 moves "c" up to 2, which makes 3 the count and so the append position for
        // the next line.
        list.AddItem(QStringLiteral("b"), 1);
        list.AddItem(QStringLiteral("d"), 3); // index equal to the count appends
        QCOMPARE(itemsOf(list), QStringList({"a", "b", "c", "d"}));
        QCOMPARE(list.NewIndex(), 3);
        QCOMPARE(list.Text(), QStringLiteral("d"));
        // 9 lies beyond the count of 4: the item is refused, the list stays as it was and exactly
        // one message is shown.
        list.AddItem(QStringLiteral("z"), 9);
        QCOMPARE(list.ListCount(), 4);
        QCOMPARE(m_shown.size(), 1);
        QVERIFY(m_shown[0].endsWith(QStringLiteral("Function: AddItem")));
    }

    void sortedInsertionIsCaseSensitive() {
        clsSimpleArray list;
        // Sorting is switched on while the list is empty, and the items are then added without an
        // index, which leaves the position to the list.
        list.SetSorted(true);
        for (const char* item : {"b", "a", "c", "B", "A"})
            list.AddItem(QString::fromLatin1(item));
        // Capitals sort before small letters by character code. "A" comes last but lands at the
        // front, so NewIndex is 0: it tells where the item went, not how many there are.
        QCOMPARE(itemsOf(list), QStringList({"A", "B", "a", "b", "c"}));
        QCOMPARE(list.NewIndex(), 0);
    }

    void badIndexes_data() {
        // The column does two jobs: it picks the call in the test and is the function name
        // expected in the message and the log, so its spelling must match the logger's output.
        QTest::addColumn<QString>("function");
        QTest::newRow("get item data") << "Get ItemData";
        QTest::newRow("let item data") << "Let ItemData";
        QTest::newRow("get list") << "Get List";
        QTest::newRow("let list") << "Let List";
        QTest::newRow("remove item") << "RemoveItem";
    }
    void badIndexes() {
        QFETCH(QString, function);
        // With one item, 0 is the only valid index; -1, 1 and 5 all miss.
        clsSimpleArray list = listOf({QStringLiteral("one")});
        if (function == QLatin1String("Get ItemData"))
            QCOMPARE(list.ItemData(5), 0);
        else if (function == QLatin1String("Let ItemData"))
            list.SetItemData(-1, 7);
        else if (function == QLatin1String("Get List"))
            QCOMPARE(list.List(1), QString());
        else if (function == QLatin1String("Let List"))
            list.SetList(1, QStringLiteral("two"));
        else
            list.RemoveItem(1);
        // A bad index must change neither text nor data. The getters answer 0 or an empty string
        // and carry on.
        QCOMPARE(itemsOf(list), QStringList({"one"}));
        QCOMPARE(list.ItemData(0), 0);

        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0], QStringLiteral("Quintrel - ERROR|Error occured: 0\n"
                                            "Description: The selected index number exceeds the "
                                            "number of elements dimensioned in the array!\n"
                                            "Module: clsSimpleArray\nFunction: ") +
                                 function);

        QFile log(m_dir.filePath(QStringLiteral("ErrorLog.txt")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString line = QString::fromUtf8(log.readAll());
        QVERIFY(line.endsWith(QStringLiteral("\r\n")));
        // Splitting at commas works only while no field contains one; trimming first takes the
        // line end off the last field.
        const QStringList fields = line.trimmed().split(QLatin1Char(','));
        QCOMPARE(fields.size(), 8);
        QVERIFY(QRegularExpression(QStringLiteral("^#\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d#$"))
                    .match(fields[0])
                    .hasMatch());
        // Fields 1 to 5 are in quotes, even the error number; only the time in field 0 stands
        // between # signs.
        QCOMPARE(
            fields.mid(1, 5),
            QStringList({"\"0\"",
                         "\"The selected index number exceeds the number of elements "
                         "dimensioned in the array!\"",
                         "\"clsSimpleArray\"", "\"" + function + "\"", "\"Quintrel v1.0.0\""}));
        // Without a USER variable both sides are an empty pair of quotes.
        QCOMPARE(fields[6], "\"" + qEnvironmentVariable("USER") + "\"");
    }

    void messageLeavesOutEmptyParts() {
        // The first line stays even without a number, while the Description and Function lines
        // vanish with their values. The line break after Module stays although nothing follows it.
        QCOMPARE(errorlog::formatMessage(QString(), QString(), QStringLiteral("M"), QString()),
                 QStringLiteral("Error occured: \nModule: M\n"));
    }

    void removingKeepsTheRest() {
        clsSimpleArray list = listOf({QStringLiteral("a"), QStringLiteral("b")});
        list.RemoveItem(0);
        QCOMPARE(list.List(0), QStringLiteral("b"));
        // "b" was the newest item at index 1, and the index follows it down to 0.
        QCOMPARE(list.NewIndex(), 0);
    }

    void removalMembers_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QStringList>("expected");
        // Items a b b c A B with data 0 9 9 0 0 9: runs of matches are removed whole.
        QTest::newRow("text, case ignored") << "text" << QStringList({"a", "c", "A"});
        QTest::newRow("data") << "data" << QStringList({"a", "c", "A"});
        // Case is ignored here as well: "A" and "B" count as repeats of "a" and "b".
        QTest::newRow("duplicates keep the first") << "dups" << QStringList({"a", "b", "c"});
    }
    void removalMembers() {
        QFETCH(QString, member);
        QFETCH(QStringList, expected);
        clsSimpleArray list = listOf({"a", "b", "b", "c", "A", "B"});
        // These are the places of b, b and B, so removal by data and by text must leave the same
        // items. 1 and 2 are neighbours: a loop that steps on after a removal would skip the
        // second.
        for (int i : {1, 2, 5})
            list.SetItemData(i, 9);
        if (member == QLatin1String("text"))
            list.RemoveItemsMatching(QStringLiteral("B"));
        else if (member == QLatin1String("data"))
            list.RemoveItemDataMatching(9);
        else
            list.RemoveDuplicates();
        QCOMPARE(itemsOf(list), expected);
        // All three members leave NewIndex at the last remaining item.
        QCOMPARE(list.NewIndex(), list.ListCount() - 1);
    }

    void findItem() {
        clsSimpleArray list = listOf({"Alpha", "beta", "Gamma"});
        // With true the whole item must match, without it a part is enough; case is ignored both
        // ways. So "amm" fails against "Gamma" as a whole, but "AMM" is found inside it. A failed
        // find sets NewIndex to -1.
        QVERIFY(list.FindItem(QStringLiteral("BETA"), true));
        QCOMPARE(list.NewIndex(), 1);
        QVERIFY(!list.FindItem(QStringLiteral("amm"), true));
        QCOMPARE(list.NewIndex(), -1);
        QVERIFY(list.FindItem(QStringLiteral("AMM")));
        QCOMPARE(list.NewIndex(), 2);
        list.SetItemData(2, 5);
        QVERIFY(list.FindItemData(5));
        QCOMPARE(list.NewIndex(), 2);
        QVERIFY(!list.FindItemData(6));
        QCOMPARE(list.NewIndex(), -1);
    }

    void findStringAllMarksWhatItFinds() {
        clsSimpleArray list = listOf({"WORD", "DROW*", "WARD", "word"});
        // A hit gets data 1 and is passed over from then on, so repeated calls walk through the
        // matches: WORD at 0, WARD at 2, then -1.
        QCOMPARE(list.FindStringAll(QStringLiteral("W?RD*")), 0);
        QCOMPARE(list.FindStringAll(QStringLiteral("W?RD*")), 2); // case matters: not "word"
        QCOMPARE(list.FindStringAll(QStringLiteral("W?RD*")), -1);
        QCOMPARE(list.ItemData(0), 1);
        QCOMPARE(list.FindStringAll(QStringLiteral("D?OW*")), 1); // "*" also matches "DROW*"
        // Setting the data back to 0 makes the items findable again.
        for (int i = 0; i < list.ListCount(); ++i)
            list.SetItemData(i, 0);
        QCOMPARE(list.FindStringAll(QStringLiteral("W?RD*")), 0);
    }

    void otherFinds() {
        clsSimpleArray list = listOf({"WORD", "WARD"});
        list.FindItem(QStringLiteral("WARD"), true);
        // FindString includes the start index in its search, while FindStringOld begins after it:
        // from 0 the first finds WORD at 0 and the second WARD at 1. To search from the first
        // item, FindStringOld is given -1.
        QCOMPARE(list.FindString(QStringLiteral("W?RD"), 0), 0);
        QCOMPARE(list.NewIndex(), 1); // left as it was
        QCOMPARE(list.FindStringOld(QStringLiteral("W?RD"), 0), 1);
        // Unlike FindStringAll, neither of these finds marks its hit.
        QCOMPARE(list.ItemData(1), 0);
        QCOMPARE(list.FindStringOld(QStringLiteral("X*"), -1), -1);
    }

    // The answer is an empty string; the result is in the data, where a word that counts gets its
    // length. MEET needs two Es and MATES has one, "Team" has small letters, and TEA gets 0
    // although its three letters are there.
    void findRandomScoresWhatTheLettersSpell() {
        clsSimpleArray list = listOf({"TEAM", "MEAT", "MEET", "TEA", "Team", "STEAM"});
        QCOMPARE(list.FindRandom(QStringLiteral("MATES")), QString());
        QList<int> data;
        for (int i = 0; i < list.ListCount(); ++i)
            data << list.ItemData(i);
        QCOMPARE(data, QList<int>({4, 4, 0, 0, 0, 5}));
    }

    // Removed items are marked in place and counted out of the positions: every member still
    // answers as a plain array of strings does, through removals anywhere, appends after them,
    // texts of other lengths and characters outside the basic plane, and marks.
    void removalsAnswerAsAPlainArray() {
        // The fixed seed makes a failing run repeatable.
        std::mt19937 rng(7);
        const QStringList texts{"ABCD", "DCBA*", "abc", QString::fromUcs4(U"\U0001F600bcd"),
                                "WXYZ", "ZYXW*", "",    "longer text",
                                "A*"};
        std::uniform_int_distribution<int> pick(0, int(texts.size()) - 1);
        clsSimpleArray list;
        // model and data are the plain arrays to compare with: entry i of both describes item i,
        // so each step below has to change them just as it changes the list.
        std::vector<QString> model;
        std::vector<int> data;
        std::vector<QString> start;
        for (int i = 0; i < 3000; ++i)
            start.push_back(texts[pick(rng)]);
        list.AssignItems(start);
        model = start;
        data.assign(model.size(), 0);
        // Seven steps make three removals and one append, so the 3000 items dwindle to 1855 over
        // the 4000 steps.
        for (int step = 0; step < 4000 && !model.empty(); ++step) {
            // Drawn from the current size, so the index is valid; the check at the end that no
            // message was shown relies on this.
            const int at = std::uniform_int_distribution<int>(0, int(model.size()) - 1)(rng);
            switch (step % 7) {
            case 0:
            case 1:
            case 2:
                list.RemoveItem(at);
                model.erase(model.begin() + at);
                data.erase(data.begin() + at);
                break;
            case 3:
                list.AddItem(texts[pick(rng)], -1);
                // Reads the new text back through NewIndex, which must therefore point at the
                // appended item.
                model.push_back(list.List(list.NewIndex()));
                data.push_back(0);
                break;
            case 4:
                // Only the text changes; the item keeps its data, so data is left alone here.
                list.SetList(at, texts[pick(rng)]);
                model[std::size_t(at)] = list.List(at);
                break;
            case 5:
                // step is never 0 in this case, so the item counts as marked and FindStringAll
                // must pass over it.
                list.SetItemData(at, step);
                data[std::size_t(at)] = step;
                break;
            case 6: {
                const int found = list.FindStringAll(QStringLiteral("?B*"));
                // The position comes from the element's address, so the lambda must take its
                // argument by reference; a copy would give a meaningless index.
                const auto it = std::find_if(model.begin(), model.end(), [&](const QString& t) {
                    const int i = int(&t - model.data());
                    return data[std::size_t(i)] == 0 && t.size() >= 2 && t[1] == QLatin1Char('B');
                });
                QCOMPARE(found, it == model.end() ? -1 : int(it - model.begin()));
                // FindStringAll has just marked its hit, and the model has to follow or the next
                // search would differ.
                if (found >= 0)
                    data[std::size_t(found)] = 1;
                break;
            }
            }
            QCOMPARE(list.ListCount(), int(model.size()));
            // The count is checked at each step, but comparing all the items is costly and happens
            // only now and then.
            if (step % 97 == 0 || model.size() < 20) {
                for (int i = 0; i < int(model.size()); ++i) {
                    QCOMPARE(list.List(i), model[std::size_t(i)]);
                    QCOMPARE(list.ItemData(i), data[std::size_t(i)]);
                }
            }
        }
        // The two iterators come from separate calls, so Items() has to return a reference to one
        // container, not a copy.
        QCOMPARE(QStringList(list.Items().begin(), list.Items().end()),
                 QStringList(model.begin(), model.end()));
        QVERIFY(m_shown.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSimpleArray)
#include "test_simple_array.moc"
