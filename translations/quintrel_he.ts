<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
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
        <translation>Quintrel - דצמבר 2026<byte value="xd" />
שאלות ורעיונות: https://quintrel.example.org<byte value="xd" />
<byte value="xd" />
שבצו 5 מילים בנות 4 אותיות בכוכב<byte value="xd" />
<byte value="xd" />
חופשי למשחק, להעתקה ולשיתוף; אסור למכור אותו.<byte value="xd" />
מסופק כפי שהוא, ללא כל אחריות.<byte value="xd" />
רשימות המילים שומרות על תנאי מחבריהן.<byte value="xd" />
</translation>
    </message>
    <message>
        <source>About Quintrel</source>
        <translation>אודות Quintrel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>גרסה 1.0</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>top point, line going down to the left</source>
        <translation>הקודקוד העליון, הקו היורד שמאלה</translation>
    </message>
    <message>
        <source>top point, line going down to the right</source>
        <translation>הקודקוד העליון, הקו היורד ימינה</translation>
    </message>
    <message>
        <source>left point, line going across to the right</source>
        <translation>הקודקוד השמאלי, הקו החוצה ימינה</translation>
    </message>
    <message>
        <source>right point, line going across to the left</source>
        <translation>הקודקוד הימני, הקו החוצה שמאלה</translation>
    </message>
    <message>
        <source>left point, line going down to the bottom right</source>
        <translation>הקודקוד השמאלי, הקו היורד לימין למטה</translation>
    </message>
    <message>
        <source>right point, line going down to the bottom left</source>
        <translation>הקודקוד הימני, הקו היורד לשמאל למטה</translation>
    </message>
    <message>
        <source>bottom left point, line going up to the top</source>
        <translation>הקודקוד השמאלי התחתון, הקו העולה למעלה</translation>
    </message>
    <message>
        <source>bottom right point, line going up to the top</source>
        <translation>הקודקוד הימני התחתון, הקו העולה למעלה</translation>
    </message>
    <message>
        <source>bottom left point, line going up to the right</source>
        <translation>הקודקוד השמאלי התחתון, הקו העולה ימינה</translation>
    </message>
    <message>
        <source>bottom right point, line going up to the left</source>
        <translation>הקודקוד הימני התחתון, הקו העולה שמאלה</translation>
    </message>
    <message>
        <source>%1 placed at %2</source>
        <translation>%1 הונחה: %2</translation>
    </message>
    <message>
        <source>Hint: %1 placed at %2</source>
        <translation>רמז: %1 הונחה: %2</translation>
    </message>
    <message>
        <source>%1 taken back</source>
        <translation>%1 הוחזרה</translation>
    </message>
    <message>
        <source>%1 does not fit at %2: point %3 holds %4</source>
        <translation>%1 אינה מתאימה: %2; בנקודה %3 יש %4</translation>
    </message>
    <message>
        <source>Solution shown</source>
        <translation>הפתרון מוצג</translation>
    </message>
    <message>
        <source>Solution hidden</source>
        <translation>הפתרון הוסתר</translation>
    </message>
    <message>
        <source>All entries cleared</source>
        <translation>כל השיבוצים נוקו</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>בוטל</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>בוצע שוב</translation>
    </message>
</context>
<context>
    <name>Booklet</name>
    <message>
        <source>Solution %1</source>
        <translation>פתרון %1</translation>
    </message>
    <message>
        <source>Puzzle %1   Code %2</source>
        <translation>חידה %1   קוד %2</translation>
    </message>
    <message>
        <source>Quintrel Puzzles</source>
        <translation>חידות Quintrel</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>פתרונות</translation>
    </message>
    <message>
        <source>The booklet could not be printed on %1</source>
        <translation>לא ניתן היה להדפיס את החוברת במדפסת %1</translation>
    </message>
    <message>
        <source>Print a Booklet</source>
        <translation>הדפסת חוברת</translation>
    </message>
    <message>
        <source>P&amp;rinter (none installed)</source>
        <translation>&amp;מדפסת (לא מותקנת אף אחת)</translation>
    </message>
    <message>
        <source>P&amp;rinter: %1</source>
        <translation>&amp;מדפסת: %1</translation>
    </message>
    <message>
        <source>PDF &amp;file:</source>
        <translation>&amp;קובץ PDF:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;עיון...</translation>
    </message>
    <message>
        <source>&amp;Puzzles:</source>
        <translation>&amp;חידות:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;רמת קושי:</translation>
    </message>
    <message>
        <source>&amp;Make Booklet</source>
        <translation>&amp;יצירת חוברת</translation>
    </message>
    <message>
        <source>Save the Booklet as PDF</source>
        <translation>שמירת החוברת כ-PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>קובץ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Making a booklet of %1 puzzles ...</source>
        <translation>יוצר חוברת של %1 חידות...</translation>
    </message>
    <message>
        <source>The booklet could not be made.</source>
        <translation>לא ניתן היה ליצור את החוברת.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 puzzles could be made from this dictionary.</source>
        <translation>ניתן היה ליצור מהמילון הזה רק %1 מתוך %2 החידות.</translation>
    </message>
</context>
<context>
    <name>ColPik</name>
    <message>
        <source>Selected</source>
        <translation>נבחר</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the puzzle this code holds.</source>
        <translation>להתחיל בחידה שהקוד הזה מכיל.</translation>
    </message>
    <message>
        <source>Speak the language CODE names, not the system's.</source>
        <translation>להשתמש בשפה ש-CODE מציין במקום בשפת המערכת.</translation>
    </message>
    <message>
        <source>A word puzzle on the five lines of a star.</source>
        <translation>חידת מילים על חמשת הקווים של כוכב.</translation>
    </message>
</context>
<context>
    <name>ContrastPanel</name>
    <message>
        <source>Contrast of the scheme's text</source>
        <translation>הניגודיות של טקסט הערכה</translation>
    </message>
    <message>
        <source>Ink on board</source>
        <translation>דיו על הלוח</translation>
    </message>
    <message>
        <source>Ink on buttons</source>
        <translation>דיו על הכפתורים</translation>
    </message>
    <message>
        <source>Placed words</source>
        <translation>מילים שהונחו</translation>
    </message>
    <message>
        <source>The lines and letters on the board</source>
        <translation>הקווים והאותיות שעל הלוח</translation>
    </message>
    <message>
        <source>The offered words on their buttons</source>
        <translation>המילים המוצעות על הכפתורים שלהן</translation>
    </message>
    <message>
        <source>A word that stands on the board, on its button</source>
        <translation>מילה שעומדת על הלוח, על הכפתור שלה</translation>
    </message>
    <message>
        <source>: contrast ratio (WCAG 2.x), 4.5:1 or more passes.</source>
        <translation>: יחס ניגודיות (WCAG 2.x), 4.5:1 ומעלה עובר.</translation>
    </message>
    <message>
        <source> pass</source>
        <translation> עובר</translation>
    </message>
    <message>
        <source> fail</source>
        <translation> נכשל</translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>זו תיקייה, לא קובץ.</translation>
    </message>
    <message>
        <source>The load was cancelled.</source>
        <translation>הטעינה בוטלה.</translation>
    </message>
    <message>
        <source>Some lines of %1 are not UTF-8: they were read as %2.</source>
        <translation>חלק מהשורות ב-%1 אינן UTF-8: הן נקראו כ-%2.</translation>
    </message>
    <message>
        <source>no four-letter words found in %1</source>
        <translation>לא נמצאו מילים בנות ארבע אותיות ב-%1</translation>
    </message>
    <message>
        <source>Dictionary: %1 (%2 words)</source>
        <translation>מילון: %1 (%2 מילים)</translation>
    </message>
    <message>
        <source>This list mixes capitals and small letters: Puzzle &gt; Letters &gt; Ignore Case reads them as one</source>
        <translation>הרשימה הזו מערבבת אותיות גדולות וקטנות: חידה &gt; אותיות &gt; התעלמות מרישיות קוראת אותן כאחת</translation>
    </message>
    <message>
        <source>Quintrel does not know the encoding %1 that %2 names.</source>
        <translation>Quintrel אינו מכיר את הקידוד %1 שצוין ב-%2.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Easy</source>
        <translation>קל</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>בינוני</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>קשה</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>כלשהי</translation>
    </message>
</context>
<context>
    <name>ErrorLog</name>
    <message>
        <source>The selected index number exceeds the number of elements dimensioned in the array!</source>
        <translation>מספר האינדקס שנבחר חורג ממספר האיברים שהוקצו במערך!</translation>
    </message>
    <message>
        <source>Error occured: </source>
        <translation>אירעה שגיאה: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>תיאור: </translation>
    </message>
    <message>
        <source>Module: </source>
        <translation>מודול: </translation>
    </message>
    <message>
        <source>Function: </source>
        <translation>פונקציה: </translation>
    </message>
    <message>
        <source>%1 - ERROR</source>
        <translation>%1 - שגיאה</translation>
    </message>
</context>
<context>
    <name>FNDialog</name>
    <message>
        <source>Word lists (no extension)</source>
        <translation>רשימות מילים (ללא סיומת)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>לא ניתן לפתוח את הקובץ.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>זה אינו קובץ רגיל.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>הקובץ גדול מדי.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Point %1, empty</source>
        <translation>נקודה %1, ריקה</translation>
    </message>
    <message>
        <source>Point %1, letter %2</source>
        <translation>נקודה %1, האות %2</translation>
    </message>
    <message>
        <source>holds %1</source>
        <translation>מכילה את %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>ריקה</translation>
    </message>
    <message>
        <source>Target: %1, %2</source>
        <translation>מטרה: %1, %2</translation>
    </message>
    <message>
        <source>Word %1, empty</source>
        <translation>מילה %1, ריקה</translation>
    </message>
    <message>
        <source>Word %1, %2</source>
        <translation>מילה %1, %2</translation>
    </message>
    <message>
        <source>held</source>
        <translation>בידכם</translation>
    </message>
    <message>
        <source>placed</source>
        <translation>הונחה</translation>
    </message>
    <message>
        <source>offered</source>
        <translation>מוצעת</translation>
    </message>
    <message>
        <source>, decoy</source>
        <translation>, מילת הסחה</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>Follow the Desktop Colours</source>
        <translation>מעקב אחר צבעי שולחן העבודה</translation>
    </message>
    <message>
        <source>Load a Dictionary</source>
        <translation>טעינת מילון</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>ביטול פעולה</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ביצוע חוזר</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>רמז</translation>
    </message>
    <message>
        <source>Today's Puzzle</source>
        <translation>חידת היום</translation>
    </message>
    <message>
        <source>Play a Puzzle Code...</source>
        <translation>משחק לפי קוד חידה...</translation>
    </message>
    <message>
        <source>Copy Puzzle Code</source>
        <translation>העתקת קוד החידה</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>העתקת התוצאה</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>השהיה</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>רמת קושי</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>סטטיסטיקה...</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>יצירה</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Print a Booklet...</source>
        <translation>הדפסת חוברת...</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>העתקה ללוח</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>חידה</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>פתרון</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>אותיות</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>משחק</translation>
    </message>
    <message>
        <source>As Written</source>
        <translation>כפי שנכתבו</translation>
    </message>
    <message>
        <source>Ignore Case</source>
        <translation>התעלמות מרישיות</translation>
    </message>
    <message>
        <source>Ignore Case and Accents</source>
        <translation>התעלמות מרישיות ומסימנים</translation>
    </message>
    <message>
        <source>Letters Only</source>
        <translation>רק אותיות</translation>
    </message>
    <message>
        <source>Open a Dictionary File</source>
        <translation>פתיחת קובץ מילון</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>הצגת הפתרון</translation>
    </message>
    <message>
        <source>Show Solution (or hold the / key)</source>
        <translation>הצגת הפתרון (או החזקת המקש /)</translation>
    </message>
    <message>
        <source>Clear User Entries</source>
        <translation>ניקוי השיבוצים</translation>
    </message>
    <message>
        <source>Create a New Puzzle</source>
        <translation>יצירת חידה חדשה</translation>
    </message>
    <message>
        <source>There is no home folder to keep your settings, games and statistics in.<byte value="xd" />
They are kept until Quintrel ends, in<byte value="xd" />
%1</source>
        <translation>אין תיקיית בית לשמירת ההגדרות, המשחקים והסטטיסטיקה שלכם.<byte value="xd" />
הם נשמרים עד ש-Quintrel מסתיים, בתיקייה<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>Loading %1 ...</source>
        <translation>טוען את %1...</translation>
    </message>
    <message>
        <source>Dictionary file:<byte value="xd" />
%1<byte value="xd" />
could not be opened: %2</source>
        <translation>קובץ המילון:<byte value="xd" />
%1<byte value="xd" />
לא נפתח: %2</translation>
    </message>
    <message>
        <source>No Dictioary Loaded</source>
        <translation>לא נטען מילון</translation>
    </message>
    <message>
        <source>Looking for a puzzle in %1 ...</source>
        <translation>מחפש חידה ב-%1...</translation>
    </message>
    <message>
        <source>Unable to create a puzzle<byte value="xd" />
The Dictionary may not have enough words for this puzzle<byte value="xd" />
Will reinstate the words used already ...<byte value="xd" />
Please try again</source>
        <translation>לא ניתן ליצור חידה<byte value="xd" />
ייתכן שאין במילון די מילים לחידה הזו<byte value="xd" />
המילים שכבר שימשו יוחזרו...<byte value="xd" />
נא לנסות שוב</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>הכול הושלם!</translation>
    </message>
    <message>
        <source>Clear all User Entries?</source>
        <translation>לנקות את כל השיבוצים?</translation>
    </message>
    <message>
        <source>Select a Dictionary file</source>
        <translation>בחירת קובץ מילון</translation>
    </message>
    <message>
        <source>Dictionary File</source>
        <translation>קובץ מילון</translation>
    </message>
    <message>
        <source>Dictionary file:<byte value="xd" />
%1<byte value="xd" />
is used now, but its name holds a line break and will not be remembered at the next start</source>
        <translation>קובץ המילון:<byte value="xd" />
%1<byte value="xd" />
נמצא בשימוש כעת, אבל שמו מכיל ירידת שורה והוא לא ייזכר בהפעלה הבאה</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>לצאת?</translation>
    </message>
    <message>
        <source>Your game cannot be kept: Quintrel could not write<byte value="xd" />
%1<byte value="xd" />
You can play on, but this game and its statistics will not be remembered.</source>
        <translation>לא ניתן לשמור את המשחק שלכם: Quintrel לא הצליח לכתוב את<byte value="xd" />
%1<byte value="xd" />
אפשר להמשיך לשחק, אבל המשחק הזה והסטטיסטיקה שלו לא ייזכרו.</translation>
    </message>
    <message>
        <source>Today's English daily puzzle is solved already.<byte value="xd" />
The next one comes tomorrow; your daily streak is %1.</source>
        <translation>החידה היומית באנגלית של היום כבר נפתרה.<byte value="xd" />
הבאה תגיע מחר; הרצף היומי שלכם הוא %1.</translation>
    </message>
    <message>
        <source>Today's English daily puzzle cannot be made: its word list is missing from this copy of the program.</source>
        <translation>לא ניתן ליצור את החידה היומית באנגלית: רשימת המילים שלה חסרה בעותק הזה של התוכנה.</translation>
    </message>
    <message>
        <source>Play a Puzzle Code</source>
        <translation>משחק לפי קוד חידה</translation>
    </message>
    <message>
        <source>The puzzle's code:</source>
        <translation>קוד החידה:</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>מושהה</translation>
    </message>
    <message>
        <source>The puzzle's code: anyone can play this puzzle from it
</source>
        <translation>קוד החידה: כל אחד יכול לשחק בעזרתו את החידה הזו
</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Quintrel Options</source>
        <translation>האפשרויות של Quintrel</translation>
    </message>
    <message>
        <source>Colour Scheme</source>
        <translation>ערכת צבעים</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>גופנים</translation>
    </message>
    <message>
        <source>Left-Rightclick to set font size</source>
        <translation>לחיצה שמאלית או ימנית לקביעת גודל הגופן</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>החלה</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>החלת השינויים</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>סגירת החלון הזה</translation>
    </message>
    <message>
        <source>View</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>View current color setting</source>
        <translation>הצגת הגדרת הצבע הנוכחית</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>החלפה</translation>
    </message>
    <message>
        <source>Replace the current color scheme</source>
        <translation>החלפת ערכת הצבעים הנוכחית</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Delete the color scheme</source>
        <translation>מחיקת ערכת הצבעים</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Add this color scheme</source>
        <translation>הוספת ערכת הצבעים הזו</translation>
    </message>
    <message>
        <source>Colour Scheme: </source>
        <translation>ערכת צבעים: </translation>
    </message>
    <message>
        <source>Enter new Color Scheme name</source>
        <translation>הזינו שם לערכת הצבעים החדשה</translation>
    </message>
    <message>
        <source>Replace color scheme: </source>
        <translation>להחליף את ערכת הצבעים: </translation>
    </message>
    <message>
        <source>Delete color scheme: </source>
        <translation>למחוק את ערכת הצבעים: </translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>English daily %1</source>
        <translation>החידה היומית באנגלית %1</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>נפתרה</translation>
    </message>
    <message>
        <source>helped</source>
        <translation>בעזרה</translation>
    </message>
    <message>
        <source>Today's puzzle: %1 days solved, streak %2, longest %3</source>
        <translation>חידת היום: נפתרה ב-%1 ימים, רצף %2, הארוך ביותר %3</translation>
    </message>
    <message>
        <source>Puzzle codes</source>
        <translation>קודי חידות</translation>
    </message>
    <message>
        <source>  started %1, solved %2, without help %3</source>
        <translation>  הותחלו %1, נפתרו %2, ללא עזרה %3</translation>
    </message>
    <message>
        <source>  best %1, median %2</source>
        <translation>  הטוב ביותר %1, חציון %2</translation>
    </message>
    <message>
        <source>  streak %1, longest %2</source>
        <translation>  רצף %1, הארוך ביותר %2</translation>
    </message>
    <message>
        <source>No puzzles played yet.</source>
        <translation>עדיין לא שוחקו חידות.</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>מושהה</translation>
    </message>
    <message>
        <source>Begin with Create (Ctrl+N) or Today's Puzzle (Ctrl+T)</source>
        <translation>התחילו: יצירה (Ctrl+N) או חידת היום (Ctrl+T)</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>the line from the top point down to the left</source>
        <translation>הקו מהקודקוד העליון שמאלה למטה</translation>
    </message>
    <message>
        <source>the line from the top point down to the right</source>
        <translation>הקו מהקודקוד העליון ימינה למטה</translation>
    </message>
    <message>
        <source>the line from the left point across to the right</source>
        <translation>הקו מהקודקוד השמאלי ימינה לרוחב</translation>
    </message>
    <message>
        <source>the line from the left point down to the bottom right</source>
        <translation>הקו מהקודקוד השמאלי לימין למטה</translation>
    </message>
    <message>
        <source>the line from the right point down to the bottom left</source>
        <translation>הקו מהקודקוד הימני לשמאל למטה</translation>
    </message>
    <message>
        <source>Not yet: %1 reads %2.</source>
        <translation>עדיין לא: %1 נקרא %2.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Quintrel Help</source>
        <translation>העזרה של Quintrel</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;אחורה</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;קדימה</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <comment>The name of the language of this translation, in it</comment>
        <translation>עברית</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>עצירה</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ניסיון נוסף</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>התעלמות</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unable to save %1</source>
        <translation>לא ניתן לשמור את %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>נשמר בשם %1</translation>
    </message>
    <message>
        <source>No Dictioary Loaded</source>
        <translation>לא נטען מילון</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd" />
Replace it?</source>
        <translation>%1 כבר קיים.<byte value="xd" />
להחליף אותו?</translation>
    </message>
    <message>
        <source>Unable to create a puzzle<byte value="xd" />
The Dictionary may not have enough words for this puzzle</source>
        <translation>לא ניתן ליצור חידה<byte value="xd" />
ייתכן שאין במילון די מילים לחידה הזו</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>%1<byte value="xd" />
was written by a newer version of Quintrel. This version reads what it can<byte value="xd" />
of it and leaves it as it is.</source>
        <translation>%1<byte value="xd" />
נכתב בגרסה חדשה יותר של Quintrel. גרסה זו קוראת ממנו<byte value="xd" />
מה שהיא יכולה ומשאירה אותו כפי שהוא.</translation>
    </message>
    <message>
        <source>%1<byte value="xd" />
could not be read whole. The game goes on with what it could read,<byte value="xd" />
and leaves the file as it is.</source>
        <translation>%1<byte value="xd" />
לא נקרא במלואו. המשחק ממשיך עם מה שהצליח לקרוא,<byte value="xd" />
ומשאיר את הקובץ כפי שהוא.</translation>
    </message>
    <message>
        <source>%1<byte value="xd" />
could not be read whole. The game goes on with what it could read,<byte value="xd" />
and the file as it was is kept beside it as %2.</source>
        <translation>%1<byte value="xd" />
לא נקרא במלואו. המשחק ממשיך עם מה שהצליח לקרוא,<byte value="xd" />
והקובץ כפי שהיה נשמר לצדו בשם %2.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>the page could not be drawn</source>
        <translation>לא ניתן היה לצייר את הדף</translation>
    </message>
    <message>
        <source>the page could not be finished</source>
        <translation>לא ניתן היה להשלים את הדף</translation>
    </message>
    <message>
        <source>The page could not be printed on %1</source>
        <translation>לא ניתן היה להדפיס את הדף במדפסת %1</translation>
    </message>
    <message>
        <source>The print server no longer answers: %1</source>
        <translation>שרת ההדפסה כבר אינו עונה: %1</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>הודפס</translation>
    </message>
    <message>
        <source>The job was cancelled.</source>
        <translation>העבודה בוטלה.</translation>
    </message>
    <message>
        <source>The job was aborted.</source>
        <translation>העבודה הופסקה.</translation>
    </message>
    <message>
        <source>The page is held in the queue of %1</source>
        <translation>הדף מוחזק בתור של %1</translation>
    </message>
    <message>
        <source>The page waits in the queue of %1, which is stopped.</source>
        <translation>הדף ממתין בתור של %1, שנעצר.</translation>
    </message>
    <message>
        <source>The print server's library (libcups.so.2) could not be loaded.</source>
        <translation>לא ניתן היה לטעון את הספרייה של שרת ההדפסה (libcups.so.2).</translation>
    </message>
    <message>
        <source>Save Puzzle and Solution as PDF</source>
        <translation>שמירת החידה והפתרון כ-PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>קובץ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save the page as a PDF file instead?</source>
        <translation>לשמור את הדף כקובץ PDF במקום זאת?</translation>
    </message>
    <message>
        <source>Print Current Puzzle and its Solution on a page?</source>
        <translation>להדפיס את החידה הנוכחית ואת הפתרון שלה על דף?</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>לא מותקנת מדפסת.</translation>
    </message>
    <message>
        <source>The print server does not answer, so no printer can be used.</source>
        <translation>שרת ההדפסה אינו עונה, ולכן אי אפשר להשתמש במדפסת.</translation>
    </message>
    <message>
        <source>The page could not be made.</source>
        <translation>לא ניתן היה ליצור את הדף.</translation>
    </message>
    <message>
        <source>Queued on %1</source>
        <translation>בתור במדפסת %1</translation>
    </message>
    <message>
        <source>The page is in the queue of %1; a message will say when it has printed.</source>
        <translation>הדף בתור של %1; הודעה תופיע כשיודפס.</translation>
    </message>
    <message>
        <source>The page still waits in the queue of %1</source>
        <translation>הדף עדיין ממתין בתור של %1</translation>
    </message>
</context>
<context>
    <name>PuzzleCode</name>
    <message>
        <source>Latin</source>
        <translation>לטיני</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>יווני</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>קירילי</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>ארמני</translation>
    </message>
    <message>
        <source>Cherokee</source>
        <translation>צ׳רוקי</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>קופטי</translation>
    </message>
    <message>
        <source>Lisu</source>
        <translation>ליסו</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>ערבי</translation>
    </message>
    <message>
        <source>letter</source>
        <translation>אות</translation>
    </message>
    <message>
        <source>digit</source>
        <translation>ספרה</translation>
    </message>
    <message>
        <source>numeral</source>
        <translation>סימן מספר</translation>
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
        <translation>קוד החידה הזה פגום: תו שגוי, חסר או לא במקומו. נא לבדוק אותו מול המקור.</translation>
    </message>
    <message>
        <source>This puzzle code does not make a valid star.</source>
        <translation>קוד החידה הזה אינו יוצר כוכב תקין.</translation>
    </message>
    <message>
        <source>%1 is not part of any puzzle code. Codes are made of the digits 0 to 9 and the letters A to Z except U.</source>
        <translation>%1 אינו חלק מאף קוד חידה. קודים מורכבים מהספרות 0 עד 9 ומהאותיות A עד Z פרט ל-U.</translation>
    </message>
    <message>
        <source>Please type a puzzle code.</source>
        <translation>נא להקליד קוד חידה.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>שימוש: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[אפשרויות]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>אפשרויות:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>מציג עזרה על אפשרויות שורת הפקודה.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>מציג עזרה, כולל האפשרויות הייחודיות ל-Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>מציג את פרטי הגרסה.</translation>
    </message>
    <message>
        <source>Unknown option '%1'.</source>
        <translation>אפשרות לא מוכרת '%1'.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>אפשרויות לא מוכרות: %1.</translation>
    </message>
    <message>
        <source>Missing value after '%1'.</source>
        <translation>חסר ערך אחרי '%1'.</translation>
    </message>
    <message>
        <source>Unexpected value after '%1'.</source>
        <translation>ערך לא צפוי אחרי '%1'.</translation>
    </message>
</context>
<context>
    <name>Schemes</name>
    <message>
        <source>Color Scheme: %1 not found</source>
        <translation>ערכת צבעים: %1 לא נמצאה</translation>
    </message>
    <message>
        <source>Colour Scheme: %1 not found</source>
        <translation>ערכת צבעים: %1 לא נמצאה</translation>
    </message>
    <message>
        <source>Error in adding Color Scheme:<byte value="xd" />
%1</source>
        <translation>שגיאה בהוספת ערכת הצבעים:<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>Error in updating Color Scheme:<byte value="xd" />
%1</source>
        <translation>שגיאה בעדכון ערכת הצבעים:<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>The scheme file is not plain 8-bit or UTF-8 text, so the game cannot rewrite it without changing it; it was left as it was.</source>
        <translation>קובץ הערכות אינו טקסט פשוט של 8 סיביות או UTF-8, ולכן המשחק אינו יכול לכתוב אותו מחדש בלי לשנות אותו; הוא נשאר כפי שהיה.</translation>
    </message>
    <message>
        <source>Color Scheme: %1 already exists</source>
        <translation>ערכת צבעים: %1 כבר קיימת</translation>
    </message>
    <message>
        <source>The scheme file's characters cannot hold this name.</source>
        <translation>התווים של קובץ הערכות אינם יכולים להכיל את השם הזה.</translation>
    </message>
    <message>
        <source>Color Scheme: %1 added</source>
        <translation>ערכת צבעים: %1 נוספה</translation>
    </message>
    <message>
        <source>Select a color scheme to replace</source>
        <translation>נא לבחור ערכת צבעים להחלפה</translation>
    </message>
    <message>
        <source>Color Scheme: %1 replaced</source>
        <translation>ערכת צבעים: %1 הוחלפה</translation>
    </message>
    <message>
        <source>Select a color scheme to delete</source>
        <translation>נא לבחור ערכת צבעים למחיקה</translation>
    </message>
    <message>
        <source>Cannot delete currently active Color Scheme</source>
        <translation>לא ניתן למחוק את ערכת הצבעים הפעילה</translation>
    </message>
    <message>
        <source>Color Scheme: %1 deleted</source>
        <translation>ערכת צבעים: %1 נמחקה</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Configuration file:<byte value="xd" />
%1<byte value="xd" />
could not be accessed, options not saved</source>
        <translation>קובץ התצורה:<byte value="xd" />
%1<byte value="xd" />
אינו נגיש, האפשרויות לא נשמרו</translation>
    </message>
</context>
<context>
    <name>SharedResult</name>
    <message>
        <source>Quintrel daily %1</source>
        <translation>Quintrel היומי %1</translation>
    </message>
    <message>
        <source>Quintrel %1</source>
        <translation>Quintrel %1</translation>
    </message>
    <message>
        <source>hints used</source>
        <translation>עם רמזים</translation>
    </message>
    <message>
        <source>no hints</source>
        <translation>בלי רמזים</translation>
    </message>
    <message>
        <source>streak %1</source>
        <translation>רצף %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1 and longer</source>
        <translation>%1 ומעלה</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 עד %2</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>נפתרה</translation>
    </message>
    <message>
        <source>solved with help</source>
        <translation>נפתרה בעזרה</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>הוחמצה</translation>
    </message>
    <message>
        <source>today, open</source>
        <translation>היום, פתוחה</translation>
    </message>
    <message>
        <source>to come</source>
        <translation>בהמשך</translation>
    </message>
    <message>
        <source>before the first solved</source>
        <translation>לפני הראשונה שנפתרה</translation>
    </message>
    <message>
        <source>Solve times</source>
        <translation>זמני פתרון</translation>
    </message>
    <message>
        <source>No solves without help yet.</source>
        <translation>עדיין אין פתרונות ללא עזרה.</translation>
    </message>
    <message>
        <source>Best %1, median %2.</source>
        <translation>הטוב ביותר %1, חציון %2.</translation>
    </message>
    <message>
        <source>best</source>
        <translation>הטוב ביותר</translation>
    </message>
    <message>
        <source>median</source>
        <translation>חציון</translation>
    </message>
    <message>
        <source>Daily puzzles</source>
        <translation>חידות יומיות</translation>
    </message>
    <message>
        <source>%1: %2 solved, %3 with help, %4 missed</source>
        <translation>%1: %2 נפתרו, %3 בעזרה, %4 הוחמצו</translation>
    </message>
    <message>
        <source>&amp;Best times</source>
        <translation>&amp;זמני שיא</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>זמן</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>יום</translation>
    </message>
    <message>
        <source>Best times of %1</source>
        <translation>זמני שיא ברמה %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>סטטיסטיקה</translation>
    </message>
    <message>
        <source>All counts</source>
        <translation>כל הספירות</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;איפוס...</translation>
    </message>
    <message>
        <source>Streak %1, longest %2. In these twelve months %3 solved, %4 of them with help, %5 missed.</source>
        <translation>רצף %1, הארוך ביותר %2. בשנים-עשר החודשים האלה נפתרו %3, %4 מהן בעזרה, %5 הוחמצו.</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>לאפס את כל הסטטיסטיקה?</translation>
    </message>
</context>
</TS>
