// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "literal_search.h"

#include "dictionary/wildcard.h"

#include <QStringList>

#include <algorithm>

namespace {

// Character j (1-based) of the text, by code point; empty past the end.
QString Mid(const QString& text, int j) {
    const QList<uint> ucs4 = text.toUcs4();
    if (j < 1 || j > ucs4.size())
        return {};
    const char32_t c = ucs4[j - 1];
    return QString::fromUcs4(&c, 1);
}

// Counts code points, so a letter stored as a surrogate pair counts once, in step with Mid.
int Len(const QString& text) {
    return int(text.toUcs4().size());
}

// A trailing star marks an entry stored backwards: "evil*" reverses to "*live", and dropping the
// first character gives "live".
QString PlainTextOf(const QString& entry) {
    if (!entry.endsWith(QLatin1Char('*')))
        return entry;
    QList<uint> ucs4 = entry.toUcs4();
    std::reverse(ucs4.begin(), ucs4.end());
    QString reversed =
        QString::fromUcs4(reinterpret_cast<const char32_t*>(ucs4.constData()), ucs4.size());
    return reversed.mid(1);
}

// A sorted list box: ascending with case ignored, new items after equal ones.
void AddSorted(QStringList& list, const QString& item) {
    int at = 0;
    while (at < list.size() && QString::compare(list[at], item, Qt::CaseInsensitive) <= 0)
        ++at;
    list.insert(at, item);
}

bool HoldsIgnoringCase(const QStringList& list, const QString& item) {
    for (const QString& e : list)
        if (QString::compare(e, item, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// Tries each entry as root and fills ten letter positions from five words: 1-2-3-4 (the root),
// 0-2-5-8, 0-3-6-9, 4-6-7-8 and 1-5-7-9, the last read in either direction. Any two of these words
// share exactly one position, so each word found narrows the next pattern.
std::optional<Puzzle> CreatePuzzleLiteral(clsSimpleArray& WordList,
                                          const std::function<void()>& pumpEvents) {
    // The check is needed because calling an empty std::function throws.
    auto DoEvents = [&] {
        if (pumpEvents)
            pumpEvents();
    };
    auto search = [&](const QString& pattern) {
        return WordList.FindStringAll(pattern + QLatin1Char('*'));
    };
    const QString Q = QStringLiteral("?");

    QString SolutionLetters[10];
    QStringList List4x;
    const int n = WordList.ListCount();
    for (int r = 0; r < n; ++r) {
        // Item data goes back to 0 for each root, so nothing left there by a failed root affects
        // the next.
        for (int i = 0; i < WordList.ListCount(); ++i)
            WordList.SetItemData(i, 0);
        DoEvents();
        List4x.clear();

        const QString R = WordList.List(r);
        QString L[10];
        QString P[10]; // the letters as patterns: matched as themselves, never as wildcards
        // Declared before the jumps: C++ does not let a goto skip forward over an initialised
        // variable in the same scope, so later ones sit in their own braces.
        int i2, i3, i4, e5;
        QString E2, E3, E4;
        if (Len(R) < 4)
            goto failed;
        L[1] = Mid(R, 1);
        L[2] = Mid(R, 2);
        L[3] = Mid(R, 3);
        L[4] = Mid(R, 4);
        for (int p = 1; p <= 4; ++p)
            P[p] = escapeWildcards(L[p]);
        DoEvents();

    step5:
        i2 = search(Q + P[2] + Q + Q);
        // Step5 repeats the same pattern on each return, so running out of second words is what
        // ends the retries for this root.
        if (i2 == -1)
            goto failed;
        E2 = WordList.List(i2);
        L[0] = Mid(E2, 1);
        L[5] = Mid(E2, 3);
        L[8] = Mid(E2, 4);
        P[0] = escapeWildcards(L[0]);
        P[5] = escapeWildcards(L[5]);
        P[8] = escapeWildcards(L[8]);
    step6:
        i3 = search(P[0] + P[3] + Q + Q);
        if (i3 == -1)
            goto step5;
        E3 = WordList.List(i3);
        L[6] = Mid(E3, 3);
        L[9] = Mid(E3, 4);
        P[6] = escapeWildcards(L[6]);
        P[9] = escapeWildcards(L[9]);
        i4 = search(P[4] + P[6] + Q + P[8]);
        // Only the third word is replaced here; letters 0, 5 and 8 stay until step6 itself finds
        // nothing and falls back to step5.
        if (i4 == -1)
            goto step6;
        E4 = WordList.List(i4);
        L[7] = Mid(E4, 3);
        P[7] = escapeWildcards(L[7]);
        {
            // Both directions are searched even when the first succeeds; the forward match wins.
            const int f1 = search(P[1] + P[5] + P[7] + P[9]);
            const int f2 = search(P[9] + P[7] + P[5] + P[1]);
            e5 = f1 != -1 ? f1 : f2;
        }
        // A missing fifth word abandons the root, without going back for other second or third
        // words.
        if (e5 == -1)
            goto failed;

        for (int e : {r, i2, i3, i4, e5}) {
            const QString plain = PlainTextOf(WordList.List(e));
            if (HoldsIgnoringCase(List4x, plain))
                goto failed;
            AddSorted(List4x, plain);
        }
        for (const QString& decoy :
             {P[0] + Q + Q + P[8], P[0] + Q + Q + P[9], P[1] + Q + Q + P[4]}) {
            const int d = search(decoy);
            if (d == -1)
                goto failed;
            const QString plain = PlainTextOf(WordList.List(d));
            if (HoldsIgnoringCase(List4x, plain))
                goto failed;
            // The star carries the decoy mark through the sorting; the flags are read back from it
            // below.
            AddSorted(List4x, plain + QLatin1Char('*'));
        }

        {
            // List4x holds texts, not indexes, so removing the root cannot disturb the chosen
            // words. The rootPosition is where the root stood before removal.
            WordList.RemoveItem(r);
            Puzzle puzzle;
            puzzle.rootPosition = r;
            for (int p = 0; p < 10; ++p)
                SolutionLetters[p] = L[p];
            for (int p = 0; p < 10; ++p)
                puzzle.letters[p] = SolutionLetters[p];
            for (int i = 0; i < 8; ++i) {
                const QString& E = List4x[i];
                QString caption;
                // Taking four characters leaves the decoy star out of the caption: "live*" shows
                // as "live" with flag 1.
                for (int j = 1; j <= 4; ++j)
                    caption += Mid(E, j);
                puzzle.words[i] = caption;
                puzzle.decoyFlags[i] = E.endsWith(QLatin1Char('*')) ? 1 : 0;
            }
            return puzzle;
        }

    failed:
        for (QString& letter : SolutionLetters)
            letter.clear();
        DoEvents();
    }
    return std::nullopt;
}
