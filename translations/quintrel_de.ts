<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>Quintrel - December 2026<byte value="xd" />
Questions and ideas: https://quintrel.example.org<byte value="xd" />
<byte value="xd" />
Place 5 4-letter words in a star grid<byte value="xd" />
<byte value="xd" />
Free to play, copy and share; it may not be sold.<byte value="xd" />
It comes as it is, without any warranty.<byte value="xd" />
Word lists keep the terms of their own authors.<byte value="xd" />
</source>
        <translation>Quintrel - Dezember 2026<byte value="xd" />
Fragen und Ideen: https://quintrel.example.org<byte value="xd" />
<byte value="xd" />
Fünf Wörter aus vier Buchstaben in einen Stern setzen<byte value="xd" />
<byte value="xd" />
Frei zum Spielen, Kopieren und Weitergeben; verkauft werden darf es nicht.<byte value="xd" />
Es kommt, wie es ist, ohne jede Gewährleistung.<byte value="xd" />
Wortlisten behalten die Bedingungen ihrer eigenen Autoren.<byte value="xd" />
</translation>
    </message>
    <message>
        <source>About Quintrel</source>
        <translation>Über Quintrel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>top point, line going down to the left</source>
        <translation>obere Spitze, Linie nach links unten</translation>
    </message>
    <message>
        <source>top point, line going down to the right</source>
        <translation>obere Spitze, Linie nach rechts unten</translation>
    </message>
    <message>
        <source>left point, line going across to the right</source>
        <translation>linke Spitze, Linie quer nach rechts</translation>
    </message>
    <message>
        <source>right point, line going across to the left</source>
        <translation>rechte Spitze, Linie quer nach links</translation>
    </message>
    <message>
        <source>left point, line going down to the bottom right</source>
        <translation>linke Spitze, Linie nach rechts unten</translation>
    </message>
    <message>
        <source>right point, line going down to the bottom left</source>
        <translation>rechte Spitze, Linie nach links unten</translation>
    </message>
    <message>
        <source>bottom left point, line going up to the top</source>
        <translation>untere linke Spitze, Linie hinauf zur oberen Spitze</translation>
    </message>
    <message>
        <source>bottom right point, line going up to the top</source>
        <translation>untere rechte Spitze, Linie hinauf zur oberen Spitze</translation>
    </message>
    <message>
        <source>bottom left point, line going up to the right</source>
        <translation>untere linke Spitze, Linie nach rechts oben</translation>
    </message>
    <message>
        <source>bottom right point, line going up to the left</source>
        <translation>untere rechte Spitze, Linie nach links oben</translation>
    </message>
    <message>
        <source>%1 placed at %2</source>
        <translation>%1 gesetzt: %2</translation>
    </message>
    <message>
        <source>Hint: %1 placed at %2</source>
        <translation>Tipp: %1 gesetzt: %2</translation>
    </message>
    <message>
        <source>%1 taken back</source>
        <translation>%1 zurückgenommen</translation>
    </message>
    <message>
        <source>%1 does not fit at %2: point %3 holds %4</source>
        <translation>%1 passt nicht: %2; Punkt %3 enthält %4</translation>
    </message>
    <message>
        <source>Solution shown</source>
        <translation>Lösung angezeigt</translation>
    </message>
    <message>
        <source>Solution hidden</source>
        <translation>Lösung verborgen</translation>
    </message>
    <message>
        <source>All entries cleared</source>
        <translation>Alle Einträge entfernt</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>Booklet</name>
    <message>
        <source>Solution %1</source>
        <translation>Lösung %1</translation>
    </message>
    <message>
        <source>Puzzle %1   Code %2</source>
        <translation>Rätsel %1   Code %2</translation>
    </message>
    <message>
        <source>Quintrel Puzzles</source>
        <translation>Quintrel-Rätsel</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>The booklet could not be printed on %1</source>
        <translation>Das Heft konnte nicht auf %1 gedruckt werden</translation>
    </message>
    <message>
        <source>Print a Booklet</source>
        <translation>Heft drucken</translation>
    </message>
    <message>
        <source>P&amp;rinter (none installed)</source>
        <translation>&amp;Drucker (keiner eingerichtet)</translation>
    </message>
    <message>
        <source>P&amp;rinter: %1</source>
        <translation>&amp;Drucker: %1</translation>
    </message>
    <message>
        <source>PDF &amp;file:</source>
        <translation>PDF-Da&amp;tei:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Durchs&amp;uchen …</translation>
    </message>
    <message>
        <source>&amp;Puzzles:</source>
        <translation>&amp;Rätsel:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Schwierigkeit:</translation>
    </message>
    <message>
        <source>&amp;Make Booklet</source>
        <translation>&amp;Heft erstellen</translation>
    </message>
    <message>
        <source>Save the Booklet as PDF</source>
        <translation>Heft als PDF speichern</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Making a booklet of %1 puzzles ...</source>
        <translation>Ein Heft mit %1 Rätseln wird erstellt …</translation>
    </message>
    <message>
        <source>The booklet could not be made.</source>
        <translation>Das Heft konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 puzzles could be made from this dictionary.</source>
        <translation>Aus diesem Wörterbuch ließen sich nur %1 der %2 Rätsel erstellen.</translation>
    </message>
</context>
<context>
    <name>ColPik</name>
    <message>
        <source>Selected</source>
        <translation>Gewählt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the puzzle this code holds.</source>
        <translation>Mit dem Rätsel beginnen, das dieser Code enthält.</translation>
    </message>
    <message>
        <source>Speak the language CODE names, not the system's.</source>
        <translation>Die Sprache verwenden, die CODE nennt, statt der des Systems.</translation>
    </message>
    <message>
        <source>A word puzzle on the five lines of a star.</source>
        <translation>Ein Worträtsel auf den fünf Linien eines Sterns.</translation>
    </message>
</context>
<context>
    <name>ContrastPanel</name>
    <message>
        <source>Contrast of the scheme's text</source>
        <translation>Kontrast der Schrift des Schemas</translation>
    </message>
    <message>
        <source>Ink on board</source>
        <translation>Schrift: Brett</translation>
    </message>
    <message>
        <source>Ink on buttons</source>
        <translation>Schrift: Knöpfe</translation>
    </message>
    <message>
        <source>Placed words</source>
        <translation>Gesetzte Wörter</translation>
    </message>
    <message>
        <source>The lines and letters on the board</source>
        <translation>Die Linien und Buchstaben auf dem Spielfeld</translation>
    </message>
    <message>
        <source>The offered words on their buttons</source>
        <translation>Die angebotenen Wörter auf ihren Schaltflächen</translation>
    </message>
    <message>
        <source>A word that stands on the board, on its button</source>
        <translation>Ein Wort, das auf dem Spielfeld steht, auf seiner Schaltfläche</translation>
    </message>
    <message>
        <source>: contrast ratio (WCAG 2.x), 4.5:1 or more passes.</source>
        <translation>: Kontrastverhältnis (WCAG 2.x), ab 4,5:1 bestanden.</translation>
    </message>
    <message>
        <source> pass</source>
        <translation> gut</translation>
    </message>
    <message>
        <source> fail</source>
        <translation> schwach</translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The load was cancelled.</source>
        <translation>Das Laden wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Some lines of %1 are not UTF-8: they were read as %2.</source>
        <translation>Einige Zeilen von %1 sind kein UTF-8: Sie wurden als %2 gelesen.</translation>
    </message>
    <message>
        <source>no four-letter words found in %1</source>
        <translation>keine Wörter aus vier Buchstaben in %1 gefunden</translation>
    </message>
    <message>
        <source>Dictionary: %1 (%2 words)</source>
        <translation>Wörterbuch: %1 (%2 Wörter)</translation>
    </message>
    <message>
        <source>This list mixes capitals and small letters: Puzzle &gt; Letters &gt; Ignore Case reads them as one</source>
        <translation>Diese Liste mischt Groß- und Kleinbuchstaben: Rätsel &gt; Buchstaben &gt; Groß-/Kleinschreibung ignorieren liest sie als eins</translation>
    </message>
    <message>
        <source>Quintrel does not know the encoding %1 that %2 names.</source>
        <translation>Quintrel kennt die Kodierung %1 nicht, die %2 nennt.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
</context>
<context>
    <name>ErrorLog</name>
    <message>
        <source>The selected index number exceeds the number of elements dimensioned in the array!</source>
        <translation>Die gewählte Indexnummer übersteigt die Anzahl der Elemente, für die das Feld bemessen ist!</translation>
    </message>
    <message>
        <source>Error occured: </source>
        <translation>Fehler aufgetreten: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Beschreibung: </translation>
    </message>
    <message>
        <source>Module: </source>
        <translation>Modul: </translation>
    </message>
    <message>
        <source>Function: </source>
        <translation>Funktion: </translation>
    </message>
    <message>
        <source>%1 - ERROR</source>
        <translation>%1 - FEHLER</translation>
    </message>
</context>
<context>
    <name>FNDialog</name>
    <message>
        <source>Word lists (no extension)</source>
        <translation>Wortlisten (ohne Dateiendung)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Die Datei lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Das ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Point %1, empty</source>
        <translation>Punkt %1, leer</translation>
    </message>
    <message>
        <source>Point %1, letter %2</source>
        <translation>Punkt %1, Buchstabe %2</translation>
    </message>
    <message>
        <source>holds %1</source>
        <translation>enthält %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Target: %1, %2</source>
        <translation>Ziel: %1, %2</translation>
    </message>
    <message>
        <source>Word %1, empty</source>
        <translation>Wort %1, leer</translation>
    </message>
    <message>
        <source>Word %1, %2</source>
        <translation>Wort %1, %2</translation>
    </message>
    <message>
        <source>held</source>
        <translation>in der Hand</translation>
    </message>
    <message>
        <source>placed</source>
        <translation>gesetzt</translation>
    </message>
    <message>
        <source>offered</source>
        <translation>angeboten</translation>
    </message>
    <message>
        <source>, decoy</source>
        <translation>, Köder</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Follow the Desktop Colours</source>
        <translation>Den Desktopfarben folgen</translation>
    </message>
    <message>
        <source>Load a Dictionary</source>
        <translation>Wörterbuch laden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Today's Puzzle</source>
        <translation>Rätsel des Tages</translation>
    </message>
    <message>
        <source>Play a Puzzle Code...</source>
        <translation>Rätselcode spielen …</translation>
    </message>
    <message>
        <source>Copy Puzzle Code</source>
        <translation>Rätselcode kopieren</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistik …</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print a Booklet...</source>
        <translation>Heft drucken …</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>As Written</source>
        <translation>Wie geschrieben</translation>
    </message>
    <message>
        <source>Ignore Case</source>
        <translation>Groß-/Kleinschreibung ignorieren</translation>
    </message>
    <message>
        <source>Ignore Case and Accents</source>
        <translation>Groß-/Kleinschreibung und Akzente ignorieren</translation>
    </message>
    <message>
        <source>Letters Only</source>
        <translation>Nur Buchstaben</translation>
    </message>
    <message>
        <source>Open a Dictionary File</source>
        <translation>Eine Wörterbuchdatei öffnen</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Show Solution (or hold the / key)</source>
        <translation>Lösung zeigen (oder die Taste / halten)</translation>
    </message>
    <message>
        <source>Clear User Entries</source>
        <translation>Eingaben löschen</translation>
    </message>
    <message>
        <source>Create a New Puzzle</source>
        <translation>Ein neues Rätsel erstellen</translation>
    </message>
    <message>
        <source>There is no home folder to keep your settings, games and statistics in.<byte value="xd" />
They are kept until Quintrel ends, in<byte value="xd" />
%1</source>
        <translation>Es gibt keinen persönlichen Ordner für Ihre Einstellungen, Spiele und Statistik.<byte value="xd" />
Sie werden bis zum Ende von Quintrel aufbewahrt, in<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>Loading %1 ...</source>
        <translation>%1 wird geladen …</translation>
    </message>
    <message>
        <source>Dictionary file:<byte value="xd" />
%1<byte value="xd" />
could not be opened: %2</source>
        <translation>Wörterbuchdatei:<byte value="xd" />
%1<byte value="xd" />
konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>No Dictioary Loaded</source>
        <translation>Kein Wörterbuch geladen</translation>
    </message>
    <message>
        <source>Looking for a puzzle in %1 ...</source>
        <translation>Rätsel wird in %1 gesucht …</translation>
    </message>
    <message>
        <source>Unable to create a puzzle<byte value="xd" />
The Dictionary may not have enough words for this puzzle<byte value="xd" />
Will reinstate the words used already ...<byte value="xd" />
Please try again</source>
        <translation>Es ließ sich kein Rätsel erstellen<byte value="xd" />
Das Wörterbuch hat für dieses Rätsel vielleicht nicht genug Wörter<byte value="xd" />
Die schon verwendeten Wörter werden wieder eingesetzt …<byte value="xd" />
Bitte noch einmal versuchen</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Geschafft!</translation>
    </message>
    <message>
        <source>Clear all User Entries?</source>
        <translation>Alle Eingaben löschen?</translation>
    </message>
    <message>
        <source>Select a Dictionary file</source>
        <translation>Eine Wörterbuchdatei wählen</translation>
    </message>
    <message>
        <source>Dictionary File</source>
        <translation>Wörterbuchdatei</translation>
    </message>
    <message>
        <source>Dictionary file:<byte value="xd" />
%1<byte value="xd" />
is used now, but its name holds a line break and will not be remembered at the next start</source>
        <translation>Wörterbuchdatei:<byte value="xd" />
%1<byte value="xd" />
wird jetzt verwendet, aber ihr Name enthält einen Zeilenumbruch und wird beim nächsten Start nicht mehr bekannt sein</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>Beenden?</translation>
    </message>
    <message>
        <source>Your game cannot be kept: Quintrel could not write<byte value="xd" />
%1<byte value="xd" />
You can play on, but this game and its statistics will not be remembered.</source>
        <translation>Ihr Spiel kann nicht festgehalten werden: Quintrel konnte nicht schreiben in<byte value="xd" />
%1<byte value="xd" />
Sie können weiterspielen, aber dieses Spiel und seine Statistik bleiben nicht erhalten.</translation>
    </message>
    <message>
        <source>Today's English daily puzzle is solved already.<byte value="xd" />
The next one comes tomorrow; your daily streak is %1.</source>
        <translation>Das englische Tagesrätsel von heute ist schon gelöst.<byte value="xd" />
Das nächste kommt morgen; Ihre Tagesserie steht bei %1.</translation>
    </message>
    <message>
        <source>Today's English daily puzzle cannot be made: its word list is missing from this copy of the program.</source>
        <translation>Das englische Tagesrätsel lässt sich nicht erstellen: Seine Wortliste fehlt in dieser Kopie des Programms.</translation>
    </message>
    <message>
        <source>Play a Puzzle Code</source>
        <translation>Rätselcode spielen</translation>
    </message>
    <message>
        <source>The puzzle's code:</source>
        <translation>Der Code des Rätsels:</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>The puzzle's code: anyone can play this puzzle from it
</source>
        <translation>Der Code des Rätsels: Damit kann jeder dieses Rätsel spielen
</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Quintrel Options</source>
        <translation>Quintrel-Optionen</translation>
    </message>
    <message>
        <source>Colour Scheme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>Left-Rightclick to set font size</source>
        <translation>Links-/Rechtsklick stellt die Schriftgröße ein</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Änderungen anwenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>View current color setting</source>
        <translation>Die aktuelle Farbeinstellung ansehen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace the current color scheme</source>
        <translation>Das gewählte Farbschema ersetzen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the color scheme</source>
        <translation>Das Farbschema löschen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add this color scheme</source>
        <translation>Dieses Farbschema hinzufügen</translation>
    </message>
    <message>
        <source>Colour Scheme: </source>
        <translation>Farbschema: </translation>
    </message>
    <message>
        <source>Enter new Color Scheme name</source>
        <translation>Namen für das neue Farbschema eingeben</translation>
    </message>
    <message>
        <source>Replace color scheme: </source>
        <translation>Farbschema ersetzen: </translation>
    </message>
    <message>
        <source>Delete color scheme: </source>
        <translation>Farbschema löschen: </translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>English daily %1</source>
        <translation>Englisches Tagesrätsel %1</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>gelöst</translation>
    </message>
    <message>
        <source>helped</source>
        <translation>mit Hilfe</translation>
    </message>
    <message>
        <source>Today's puzzle: %1 days solved, streak %2, longest %3</source>
        <translation>Tagesrätsel: an %1 Tagen gelöst, Serie %2, längste %3</translation>
    </message>
    <message>
        <source>Puzzle codes</source>
        <translation>Rätselcodes</translation>
    </message>
    <message>
        <source>  started %1, solved %2, without help %3</source>
        <translation>  begonnen %1, gelöst %2, ohne Hilfe %3</translation>
    </message>
    <message>
        <source>  best %1, median %2</source>
        <translation>  beste %1, Median %2</translation>
    </message>
    <message>
        <source>  streak %1, longest %2</source>
        <translation>  Serie %1, längste %2</translation>
    </message>
    <message>
        <source>No puzzles played yet.</source>
        <translation>Noch keine Rätsel gespielt.</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausiert</translation>
    </message>
    <message>
        <source>Begin with Create (Ctrl+N) or Today's Puzzle (Ctrl+T)</source>
        <translation>Start: Erstellen (Strg+N) oder Tagesrätsel (Strg+T)</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>the line from the top point down to the left</source>
        <translation>die Linie von der oberen Spitze nach links unten</translation>
    </message>
    <message>
        <source>the line from the top point down to the right</source>
        <translation>die Linie von der oberen Spitze nach rechts unten</translation>
    </message>
    <message>
        <source>the line from the left point across to the right</source>
        <translation>die Linie von der linken Spitze quer nach rechts</translation>
    </message>
    <message>
        <source>the line from the left point down to the bottom right</source>
        <translation>die Linie von der linken Spitze nach rechts unten</translation>
    </message>
    <message>
        <source>the line from the right point down to the bottom left</source>
        <translation>die Linie von der rechten Spitze nach links unten</translation>
    </message>
    <message>
        <source>Not yet: %1 reads %2.</source>
        <translation>Noch nicht: %1 ergibt %2.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Quintrel Help</source>
        <translation>Quintrel-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <comment>The name of the language of this translation, in it</comment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unable to save %1</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>No Dictioary Loaded</source>
        <translation>Kein Wörterbuch geladen</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd" />
Replace it?</source>
        <translation>%1 gibt es schon.<byte value="xd" />
Ersetzen?</translation>
    </message>
    <message>
        <source>Unable to create a puzzle<byte value="xd" />
The Dictionary may not have enough words for this puzzle</source>
        <translation>Es ließ sich kein Rätsel erstellen<byte value="xd" />
Das Wörterbuch hat für dieses Rätsel vielleicht nicht genug Wörter</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>%1<byte value="xd" />
was written by a newer version of Quintrel. This version reads what it can<byte value="xd" />
of it and leaves it as it is.</source>
        <translation>%1<byte value="xd" />
wurde von einer neueren Version von Quintrel geschrieben. Diese Version liest,<byte value="xd" />
was sie kann, und lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>%1<byte value="xd" />
could not be read whole. The game goes on with what it could read,<byte value="xd" />
and leaves the file as it is.</source>
        <translation>%1<byte value="xd" />
konnte nicht vollständig gelesen werden. Das Spiel macht mit dem Gelesenen weiter<byte value="xd" />
und lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>%1<byte value="xd" />
could not be read whole. The game goes on with what it could read,<byte value="xd" />
and the file as it was is kept beside it as %2.</source>
        <translation>%1<byte value="xd" />
konnte nicht vollständig gelesen werden. Das Spiel macht mit dem Gelesenen weiter,<byte value="xd" />
und die Datei wird, wie sie war, daneben als %2 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>the page could not be drawn</source>
        <translation>die Seite konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>the page could not be finished</source>
        <translation>die Seite konnte nicht fertiggestellt werden</translation>
    </message>
    <message>
        <source>The page could not be printed on %1</source>
        <translation>Die Seite konnte nicht auf %1 gedruckt werden</translation>
    </message>
    <message>
        <source>The print server no longer answers: %1</source>
        <translation>Der Druckserver antwortet nicht mehr: %1</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>The job was cancelled.</source>
        <translation>Der Auftrag wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The job was aborted.</source>
        <translation>Der Auftrag wurde abgebrochen (Fehler).</translation>
    </message>
    <message>
        <source>The page is held in the queue of %1</source>
        <translation>Die Seite wird in der Warteschlange von %1 zurückgehalten</translation>
    </message>
    <message>
        <source>The page waits in the queue of %1, which is stopped.</source>
        <translation>Die Seite wartet in der Warteschlange von %1, die angehalten ist.</translation>
    </message>
    <message>
        <source>The print server's library (libcups.so.2) could not be loaded.</source>
        <translation>Die Bibliothek des Druckservers (libcups.so.2) konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Save Puzzle and Solution as PDF</source>
        <translation>Rätsel und Lösung als PDF speichern</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Save the page as a PDF file instead?</source>
        <translation>Die Seite stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Print Current Puzzle and its Solution on a page?</source>
        <translation>Das aktuelle Rätsel und seine Lösung auf eine Seite drucken?</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>The print server does not answer, so no printer can be used.</source>
        <translation>Der Druckserver antwortet nicht, daher lässt sich kein Drucker verwenden.</translation>
    </message>
    <message>
        <source>The page could not be made.</source>
        <translation>Die Seite konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Queued on %1</source>
        <translation>In der Warteschlange von %1</translation>
    </message>
    <message>
        <source>The page is in the queue of %1; a message will say when it has printed.</source>
        <translation>Die Seite ist in der Warteschlange von %1; eine Meldung sagt, wenn sie gedruckt ist.</translation>
    </message>
    <message>
        <source>The page still waits in the queue of %1</source>
        <translation>Die Seite wartet noch in der Warteschlange von %1</translation>
    </message>
</context>
<context>
    <name>PuzzleCode</name>
    <message>
        <source>Latin</source>
        <translation>lateinisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>griechisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>kyrillisch</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>armenisch</translation>
    </message>
    <message>
        <source>Cherokee</source>
        <translation>Cherokee</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>koptisch</translation>
    </message>
    <message>
        <source>Lisu</source>
        <translation>Lisu</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arabisch</translation>
    </message>
    <message>
        <source>letter</source>
        <translation>Buchstabe</translation>
    </message>
    <message>
        <source>digit</source>
        <translation>Ziffer</translation>
    </message>
    <message>
        <source>numeral</source>
        <translation>Zahlzeichen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a script's name, then letter, digit or numeral</comment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <source>, an %1</source>
        <comment>before a word that starts with a vowel</comment>
        <translation>: %1</translation>
    </message>
    <message>
        <source>, a %1</source>
        <translation>: %1</translation>
    </message>
    <message>
        <source>This puzzle code is damaged: a character is wrong, missing or out of place. Please check it against the original.</source>
        <translation>Dieser Rätselcode ist beschädigt: Ein Zeichen ist falsch, fehlt oder steht an der falschen Stelle. Bitte mit dem Original vergleichen.</translation>
    </message>
    <message>
        <source>This puzzle code does not make a valid star.</source>
        <translation>Dieser Rätselcode ergibt keinen gültigen Stern.</translation>
    </message>
    <message>
        <source>%1 is not part of any puzzle code. Codes are made of the digits 0 to 9 and the letters A to Z except U.</source>
        <translation>%1 kommt in keinem Rätselcode vor. Codes bestehen aus den Ziffern 0 bis 9 und den Buchstaben A bis Z außer U.</translation>
    </message>
    <message>
        <source>Please type a puzzle code.</source>
        <translation>Bitte einen Rätselcode eingeben.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
    </message>
    <message>
        <source>Unknown option '%1'.</source>
        <translation>Unbekannte Option '%1'.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after '%1'.</source>
        <translation>Nach '%1' fehlt der Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after '%1'.</source>
        <translation>Unerwarteter Wert nach '%1'.</translation>
    </message>
</context>
<context>
    <name>Schemes</name>
    <message>
        <source>Color Scheme: %1 not found</source>
        <translation>Farbschema: %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Colour Scheme: %1 not found</source>
        <translation>Farbschema: %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Error in adding Color Scheme:<byte value="xd" />
%1</source>
        <translation>Fehler beim Hinzufügen des Farbschemas:<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>Error in updating Color Scheme:<byte value="xd" />
%1</source>
        <translation>Fehler beim Aktualisieren des Farbschemas:<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>The scheme file is not plain 8-bit or UTF-8 text, so the game cannot rewrite it without changing it; it was left as it was.</source>
        <translation>Die Schemadatei ist kein reiner 8-Bit- oder UTF-8-Text, daher kann das Spiel sie nicht unverändert neu schreiben; sie blieb, wie sie war.</translation>
    </message>
    <message>
        <source>Color Scheme: %1 already exists</source>
        <translation>Farbschema: %1 gibt es schon</translation>
    </message>
    <message>
        <source>The scheme file's characters cannot hold this name.</source>
        <translation>Die Zeichen der Schemadatei können diesen Namen nicht darstellen.</translation>
    </message>
    <message>
        <source>Color Scheme: %1 added</source>
        <translation>Farbschema: %1 hinzugefügt</translation>
    </message>
    <message>
        <source>Select a color scheme to replace</source>
        <translation>Wählen Sie ein Farbschema zum Ersetzen</translation>
    </message>
    <message>
        <source>Color Scheme: %1 replaced</source>
        <translation>Farbschema: %1 ersetzt</translation>
    </message>
    <message>
        <source>Select a color scheme to delete</source>
        <translation>Wählen Sie ein Farbschema zum Löschen</translation>
    </message>
    <message>
        <source>Cannot delete currently active Color Scheme</source>
        <translation>Das aktive Farbschema kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Color Scheme: %1 deleted</source>
        <translation>Farbschema: %1 gelöscht</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Configuration file:<byte value="xd" />
%1<byte value="xd" />
could not be accessed, options not saved</source>
        <translation>Konfigurationsdatei:<byte value="xd" />
%1<byte value="xd" />
kein Zugriff möglich, Optionen nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>SharedResult</name>
    <message>
        <source>Quintrel daily %1</source>
        <translation>Quintrel Tagesrätsel %1</translation>
    </message>
    <message>
        <source>Quintrel %1</source>
        <translation>Quintrel %1</translation>
    </message>
    <message>
        <source>hints used</source>
        <translation>mit Tipps</translation>
    </message>
    <message>
        <source>no hints</source>
        <translation>ohne Tipps</translation>
    </message>
    <message>
        <source>streak %1</source>
        <translation>Serie %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1 and longer</source>
        <translation>%1 und länger</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>gelöst</translation>
    </message>
    <message>
        <source>solved with help</source>
        <translation>mit Hilfe gelöst</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>verpasst</translation>
    </message>
    <message>
        <source>today, open</source>
        <translation>heute, offen</translation>
    </message>
    <message>
        <source>to come</source>
        <translation>kommt noch</translation>
    </message>
    <message>
        <source>before the first solved</source>
        <translation>vor dem ersten gelösten</translation>
    </message>
    <message>
        <source>Solve times</source>
        <translation>Lösungszeiten</translation>
    </message>
    <message>
        <source>No solves without help yet.</source>
        <translation>Noch nichts ohne Hilfe gelöst.</translation>
    </message>
    <message>
        <source>Best %1, median %2.</source>
        <translation>Beste %1, Median %2.</translation>
    </message>
    <message>
        <source>best</source>
        <translation>beste</translation>
    </message>
    <message>
        <source>median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Daily puzzles</source>
        <translation>Tagesrätsel</translation>
    </message>
    <message>
        <source>%1: %2 solved, %3 with help, %4 missed</source>
        <translation>%1: %2 gelöst, %3 mit Hilfe, %4 verpasst</translation>
    </message>
    <message>
        <source>&amp;Best times</source>
        <translation>&amp;Bestzeiten</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Best times of %1</source>
        <translation>Bestzeiten für %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>All counts</source>
        <translation>Alle Zahlen</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Zurücksetzen …</translation>
    </message>
    <message>
        <source>Streak %1, longest %2. In these twelve months %3 solved, %4 of them with help, %5 missed.</source>
        <translation>Serie %1, längste %2. In diesen zwölf Monaten %3 gelöst, davon %4 mit Hilfe, %5 verpasst.</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>Die ganze Statistik zurücksetzen?</translation>
    </message>
</context>
</TS>
