<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Quintrel - décembre 2026<byte value="xd" />
Questions et idées : https://quintrel.example.org<byte value="xd" />
<byte value="xd" />
Placez 5 mots de 4 lettres dans une étoile<byte value="xd" />
<byte value="xd" />
Libre de jouer, copier et partager ; il ne peut pas être vendu.<byte value="xd" />
Il est fourni tel quel, sans aucune garantie.<byte value="xd" />
Les listes de mots gardent les conditions de leurs auteurs.<byte value="xd" />
</translation>
    </message>
    <message>
        <source>About Quintrel</source>
        <translation>À propos de Quintrel</translation>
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
        <translation>pointe du haut, ligne descendant vers la gauche</translation>
    </message>
    <message>
        <source>top point, line going down to the right</source>
        <translation>pointe du haut, ligne descendant vers la droite</translation>
    </message>
    <message>
        <source>left point, line going across to the right</source>
        <translation>pointe de gauche, ligne traversant vers la droite</translation>
    </message>
    <message>
        <source>right point, line going across to the left</source>
        <translation>pointe de droite, ligne traversant vers la gauche</translation>
    </message>
    <message>
        <source>left point, line going down to the bottom right</source>
        <translation>pointe de gauche, ligne descendant vers le bas à droite</translation>
    </message>
    <message>
        <source>right point, line going down to the bottom left</source>
        <translation>pointe de droite, ligne descendant vers le bas à gauche</translation>
    </message>
    <message>
        <source>bottom left point, line going up to the top</source>
        <translation>pointe en bas à gauche, ligne montant vers le haut</translation>
    </message>
    <message>
        <source>bottom right point, line going up to the top</source>
        <translation>pointe en bas à droite, ligne montant vers le haut</translation>
    </message>
    <message>
        <source>bottom left point, line going up to the right</source>
        <translation>pointe en bas à gauche, ligne montant vers la droite</translation>
    </message>
    <message>
        <source>bottom right point, line going up to the left</source>
        <translation>pointe en bas à droite, ligne montant vers la gauche</translation>
    </message>
    <message>
        <source>%1 placed at %2</source>
        <translation>%1 placé : %2</translation>
    </message>
    <message>
        <source>Hint: %1 placed at %2</source>
        <translation>Indice : %1 placé : %2</translation>
    </message>
    <message>
        <source>%1 taken back</source>
        <translation>%1 retiré</translation>
    </message>
    <message>
        <source>%1 does not fit at %2: point %3 holds %4</source>
        <translation>%1 ne va pas : %2 ; le point %3 contient %4</translation>
    </message>
    <message>
        <source>Solution shown</source>
        <translation>Solution affichée</translation>
    </message>
    <message>
        <source>Solution hidden</source>
        <translation>Solution masquée</translation>
    </message>
    <message>
        <source>All entries cleared</source>
        <translation>Toutes les entrées effacées</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Rétabli</translation>
    </message>
</context>
<context>
    <name>Booklet</name>
    <message>
        <source>Solution %1</source>
        <translation>Solution %1</translation>
    </message>
    <message>
        <source>Puzzle %1   Code %2</source>
        <translation>Grille %1   Code %2</translation>
    </message>
    <message>
        <source>Quintrel Puzzles</source>
        <translation>Grilles Quintrel</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>The booklet could not be printed on %1</source>
        <translation>Le livret n’a pas pu être imprimé sur %1</translation>
    </message>
    <message>
        <source>Print a Booklet</source>
        <translation>Imprimer un livret</translation>
    </message>
    <message>
        <source>P&amp;rinter (none installed)</source>
        <translation>&amp;Imprimante (aucune installée)</translation>
    </message>
    <message>
        <source>P&amp;rinter: %1</source>
        <translation>&amp;Imprimante : %1</translation>
    </message>
    <message>
        <source>PDF &amp;file:</source>
        <translation>&amp;Fichier PDF :</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir…</translation>
    </message>
    <message>
        <source>&amp;Puzzles:</source>
        <translation>&amp;Grilles :</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Difficulté :</translation>
    </message>
    <message>
        <source>&amp;Make Booklet</source>
        <translation>Créer le &amp;livret</translation>
    </message>
    <message>
        <source>Save the Booklet as PDF</source>
        <translation>Enregistrer le livret en PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Making a booklet of %1 puzzles ...</source>
        <translation>Création d’un livret de %1 grilles…</translation>
    </message>
    <message>
        <source>The booklet could not be made.</source>
        <translation>Le livret n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 puzzles could be made from this dictionary.</source>
        <translation>Seules %1 des %2 grilles ont pu être créées avec ce dictionnaire.</translation>
    </message>
</context>
<context>
    <name>ColPik</name>
    <message>
        <source>Selected</source>
        <translation>Choisie</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the puzzle this code holds.</source>
        <translation>Commencer par la grille que contient ce code.</translation>
    </message>
    <message>
        <source>Speak the language CODE names, not the system's.</source>
        <translation>Utiliser la langue désignée par CODE plutôt que celle du système.</translation>
    </message>
    <message>
        <source>A word puzzle on the five lines of a star.</source>
        <translation>Un jeu de mots sur les cinq lignes d’une étoile.</translation>
    </message>
</context>
<context>
    <name>ContrastPanel</name>
    <message>
        <source>Contrast of the scheme's text</source>
        <translation>Contraste du texte du jeu</translation>
    </message>
    <message>
        <source>Ink on board</source>
        <translation>Encre : plateau</translation>
    </message>
    <message>
        <source>Ink on buttons</source>
        <translation>Encre : boutons</translation>
    </message>
    <message>
        <source>Placed words</source>
        <translation>Mots posés</translation>
    </message>
    <message>
        <source>The lines and letters on the board</source>
        <translation>Les lignes et les lettres du plateau</translation>
    </message>
    <message>
        <source>The offered words on their buttons</source>
        <translation>Les mots proposés sur leurs boutons</translation>
    </message>
    <message>
        <source>A word that stands on the board, on its button</source>
        <translation>Un mot posé sur le plateau, sur son bouton</translation>
    </message>
    <message>
        <source>: contrast ratio (WCAG 2.x), 4.5:1 or more passes.</source>
        <translation> : rapport de contraste (WCAG 2.x), suffisant à partir de 4,5:1.</translation>
    </message>
    <message>
        <source> pass</source>
        <translation> bon</translation>
    </message>
    <message>
        <source> fail</source>
        <translation> faible</translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The load was cancelled.</source>
        <translation>Le chargement a été annulé.</translation>
    </message>
    <message>
        <source>Some lines of %1 are not UTF-8: they were read as %2.</source>
        <translation>Certaines lignes de %1 ne sont pas en UTF-8 : elles ont été lues en %2.</translation>
    </message>
    <message>
        <source>no four-letter words found in %1</source>
        <translation>aucun mot de quatre lettres trouvé dans %1</translation>
    </message>
    <message>
        <source>Dictionary: %1 (%2 words)</source>
        <translation>Dictionnaire : %1 (%2 mots)</translation>
    </message>
    <message>
        <source>This list mixes capitals and small letters: Puzzle &gt; Letters &gt; Ignore Case reads them as one</source>
        <translation>Cette liste mêle majuscules et minuscules : Grille &gt; Lettres &gt; Ignorer la casse les lit comme une seule</translation>
    </message>
    <message>
        <source>Quintrel does not know the encoding %1 that %2 names.</source>
        <translation>Quintrel ne connaît pas l’encodage %1 que nomme %2.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Toutes</translation>
    </message>
</context>
<context>
    <name>ErrorLog</name>
    <message>
        <source>The selected index number exceeds the number of elements dimensioned in the array!</source>
        <translation>Le numéro d’index choisi dépasse le nombre d’éléments prévus dans le tableau !</translation>
    </message>
    <message>
        <source>Error occured: </source>
        <translation>Une erreur s’est produite : </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Description : </translation>
    </message>
    <message>
        <source>Module: </source>
        <translation>Module : </translation>
    </message>
    <message>
        <source>Function: </source>
        <translation>Fonction : </translation>
    </message>
    <message>
        <source>%1 - ERROR</source>
        <translation>%1 - ERREUR</translation>
    </message>
</context>
<context>
    <name>FNDialog</name>
    <message>
        <source>Word lists (no extension)</source>
        <translation>Listes de mots (sans extension)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Le fichier ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Le fichier est trop volumineux.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Point %1, empty</source>
        <translation>Point %1, vide</translation>
    </message>
    <message>
        <source>Point %1, letter %2</source>
        <translation>Point %1, lettre %2</translation>
    </message>
    <message>
        <source>holds %1</source>
        <translation>contient %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Target: %1, %2</source>
        <translation>Cible : %1, %2</translation>
    </message>
    <message>
        <source>Word %1, empty</source>
        <translation>Mot %1, vide</translation>
    </message>
    <message>
        <source>Word %1, %2</source>
        <translation>Mot %1, %2</translation>
    </message>
    <message>
        <source>held</source>
        <translation>en main</translation>
    </message>
    <message>
        <source>placed</source>
        <translation>posé</translation>
    </message>
    <message>
        <source>offered</source>
        <translation>proposé</translation>
    </message>
    <message>
        <source>, decoy</source>
        <translation>, leurre</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Follow the Desktop Colours</source>
        <translation>Suivre les couleurs du bureau</translation>
    </message>
    <message>
        <source>Load a Dictionary</source>
        <translation>Charger un dictionnaire</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Today's Puzzle</source>
        <translation>Grille du jour</translation>
    </message>
    <message>
        <source>Play a Puzzle Code...</source>
        <translation>Jouer un code de grille…</translation>
    </message>
    <message>
        <source>Copy Puzzle Code</source>
        <translation>Copier le code de la grille</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistiques…</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print a Booklet...</source>
        <translation>Imprimer un livret…</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>As Written</source>
        <translation>Telles qu’écrites</translation>
    </message>
    <message>
        <source>Ignore Case</source>
        <translation>Ignorer la casse</translation>
    </message>
    <message>
        <source>Ignore Case and Accents</source>
        <translation>Ignorer la casse et les accents</translation>
    </message>
    <message>
        <source>Letters Only</source>
        <translation>Lettres seulement</translation>
    </message>
    <message>
        <source>Open a Dictionary File</source>
        <translation>Ouvrir un fichier dictionnaire</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Afficher la solution</translation>
    </message>
    <message>
        <source>Show Solution (or hold the / key)</source>
        <translation>Afficher la solution (ou maintenir la touche /)</translation>
    </message>
    <message>
        <source>Clear User Entries</source>
        <translation>Effacer les entrées</translation>
    </message>
    <message>
        <source>Create a New Puzzle</source>
        <translation>Créer une nouvelle grille</translation>
    </message>
    <message>
        <source>There is no home folder to keep your settings, games and statistics in.<byte value="xd" />
They are kept until Quintrel ends, in<byte value="xd" />
%1</source>
        <translation>Il n’y a pas de dossier personnel où garder vos réglages, parties et statistiques.<byte value="xd" />
Ils sont gardés jusqu’à la fin de Quintrel, dans<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>Loading %1 ...</source>
        <translation>Chargement de %1…</translation>
    </message>
    <message>
        <source>Dictionary file:<byte value="xd" />
%1<byte value="xd" />
could not be opened: %2</source>
        <translation>Fichier dictionnaire :<byte value="xd" />
%1<byte value="xd" />
n’a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>No Dictioary Loaded</source>
        <translation>Aucun dictionnaire chargé</translation>
    </message>
    <message>
        <source>Looking for a puzzle in %1 ...</source>
        <translation>Recherche d’une grille dans %1…</translation>
    </message>
    <message>
        <source>Unable to create a puzzle<byte value="xd" />
The Dictionary may not have enough words for this puzzle<byte value="xd" />
Will reinstate the words used already ...<byte value="xd" />
Please try again</source>
        <translation>Impossible de créer une grille<byte value="xd" />
Le dictionnaire n’a peut-être pas assez de mots pour cette grille<byte value="xd" />
Les mots déjà utilisés vont être remis…<byte value="xd" />
Veuillez réessayer</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>Bravo, c’est fini !</translation>
    </message>
    <message>
        <source>Clear all User Entries?</source>
        <translation>Effacer toutes les entrées ?</translation>
    </message>
    <message>
        <source>Select a Dictionary file</source>
        <translation>Choisir un fichier dictionnaire</translation>
    </message>
    <message>
        <source>Dictionary File</source>
        <translation>Fichier dictionnaire</translation>
    </message>
    <message>
        <source>Dictionary file:<byte value="xd" />
%1<byte value="xd" />
is used now, but its name holds a line break and will not be remembered at the next start</source>
        <translation>Fichier dictionnaire :<byte value="xd" />
%1<byte value="xd" />
est utilisé maintenant, mais son nom contient un saut de ligne et ne sera pas retenu au prochain lancement</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>Quitter ?</translation>
    </message>
    <message>
        <source>Your game cannot be kept: Quintrel could not write<byte value="xd" />
%1<byte value="xd" />
You can play on, but this game and its statistics will not be remembered.</source>
        <translation>Votre partie ne peut pas être conservée : Quintrel n’a pas pu écrire<byte value="xd" />
%1<byte value="xd" />
Vous pouvez continuer à jouer, mais cette partie et ses statistiques ne seront pas retenues.</translation>
    </message>
    <message>
        <source>Today's English daily puzzle is solved already.<byte value="xd" />
The next one comes tomorrow; your daily streak is %1.</source>
        <translation>La grille anglaise du jour est déjà résolue.<byte value="xd" />
La suivante arrive demain ; votre série quotidienne est de %1.</translation>
    </message>
    <message>
        <source>Today's English daily puzzle cannot be made: its word list is missing from this copy of the program.</source>
        <translation>La grille anglaise du jour ne peut pas être créée : sa liste de mots manque dans cette copie du programme.</translation>
    </message>
    <message>
        <source>Play a Puzzle Code</source>
        <translation>Jouer un code de grille</translation>
    </message>
    <message>
        <source>The puzzle's code:</source>
        <translation>Le code de la grille :</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>The puzzle's code: anyone can play this puzzle from it
</source>
        <translation>Le code de la grille : n’importe qui peut jouer cette grille avec
</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Quintrel Options</source>
        <translation>Options de Quintrel</translation>
    </message>
    <message>
        <source>Colour Scheme</source>
        <translation>Jeu de couleurs</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Left-Rightclick to set font size</source>
        <translation>Clic gauche ou droit pour régler la taille</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>View current color setting</source>
        <translation>Voir le réglage de couleur actuel</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace the current color scheme</source>
        <translation>Remplacer le jeu de couleurs choisi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the color scheme</source>
        <translation>Supprimer le jeu de couleurs</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add this color scheme</source>
        <translation>Ajouter ce jeu de couleurs</translation>
    </message>
    <message>
        <source>Colour Scheme: </source>
        <translation>Jeu de couleurs : </translation>
    </message>
    <message>
        <source>Enter new Color Scheme name</source>
        <translation>Saisissez le nom du nouveau jeu de couleurs</translation>
    </message>
    <message>
        <source>Replace color scheme: </source>
        <translation>Remplacer le jeu de couleurs : </translation>
    </message>
    <message>
        <source>Delete color scheme: </source>
        <translation>Supprimer le jeu de couleurs : </translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>English daily %1</source>
        <translation>Grille anglaise du jour %1</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>résolue</translation>
    </message>
    <message>
        <source>helped</source>
        <translation>avec aide</translation>
    </message>
    <message>
        <source>Today's puzzle: %1 days solved, streak %2, longest %3</source>
        <translation>Grille du jour : %1 jours résolus, série %2, la plus longue %3</translation>
    </message>
    <message>
        <source>Puzzle codes</source>
        <translation>Codes de grille</translation>
    </message>
    <message>
        <source>  started %1, solved %2, without help %3</source>
        <translation>  commencées %1, résolues %2, sans aide %3</translation>
    </message>
    <message>
        <source>  best %1, median %2</source>
        <translation>  meilleur %1, médiane %2</translation>
    </message>
    <message>
        <source>  streak %1, longest %2</source>
        <translation>  série %1, la plus longue %2</translation>
    </message>
    <message>
        <source>No puzzles played yet.</source>
        <translation>Aucune grille jouée pour l’instant.</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>Begin with Create (Ctrl+N) or Today's Puzzle (Ctrl+T)</source>
        <translation>Commencez : Créer (Ctrl+N) ou Grille du jour (Ctrl+T)</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>the line from the top point down to the left</source>
        <translation>la ligne de la pointe du haut vers le bas à gauche</translation>
    </message>
    <message>
        <source>the line from the top point down to the right</source>
        <translation>la ligne de la pointe du haut vers le bas à droite</translation>
    </message>
    <message>
        <source>the line from the left point across to the right</source>
        <translation>la ligne de la pointe de gauche vers la droite</translation>
    </message>
    <message>
        <source>the line from the left point down to the bottom right</source>
        <translation>la ligne de la pointe de gauche vers le bas à droite</translation>
    </message>
    <message>
        <source>the line from the right point down to the bottom left</source>
        <translation>la ligne de la pointe de droite vers le bas à gauche</translation>
    </message>
    <message>
        <source>Not yet: %1 reads %2.</source>
        <translation>Pas encore : %1 donne %2.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Quintrel Help</source>
        <translation>Aide de Quintrel</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <comment>The name of the language of this translation, in it</comment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
        <translation>Impossible d’enregistrer %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>No Dictioary Loaded</source>
        <translation>Aucun dictionnaire chargé</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd" />
Replace it?</source>
        <translation>%1 existe déjà.<byte value="xd" />
Le remplacer ?</translation>
    </message>
    <message>
        <source>Unable to create a puzzle<byte value="xd" />
The Dictionary may not have enough words for this puzzle</source>
        <translation>Impossible de créer une grille<byte value="xd" />
Le dictionnaire n’a peut-être pas assez de mots pour cette grille</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>%1<byte value="xd" />
was written by a newer version of Quintrel. This version reads what it can<byte value="xd" />
of it and leaves it as it is.</source>
        <translation>%1<byte value="xd" />
a été écrit par une version plus récente de Quintrel. Cette version en lit<byte value="xd" />
ce qu’elle peut et le laisse tel quel.</translation>
    </message>
    <message>
        <source>%1<byte value="xd" />
could not be read whole. The game goes on with what it could read,<byte value="xd" />
and leaves the file as it is.</source>
        <translation>%1<byte value="xd" />
n’a pas pu être lu en entier. Le jeu continue avec ce qu’il a pu lire<byte value="xd" />
et laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>%1<byte value="xd" />
could not be read whole. The game goes on with what it could read,<byte value="xd" />
and the file as it was is kept beside it as %2.</source>
        <translation>%1<byte value="xd" />
n’a pas pu être lu en entier. Le jeu continue avec ce qu’il a pu lire,<byte value="xd" />
et le fichier tel qu’il était est gardé à côté sous le nom %2.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>the page could not be drawn</source>
        <translation>la page n’a pas pu être dessinée</translation>
    </message>
    <message>
        <source>the page could not be finished</source>
        <translation>la page n’a pas pu être terminée</translation>
    </message>
    <message>
        <source>The page could not be printed on %1</source>
        <translation>La page n’a pas pu être imprimée sur %1</translation>
    </message>
    <message>
        <source>The print server no longer answers: %1</source>
        <translation>Le serveur d’impression ne répond plus : %1</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Imprimé</translation>
    </message>
    <message>
        <source>The job was cancelled.</source>
        <translation>La tâche a été annulée.</translation>
    </message>
    <message>
        <source>The job was aborted.</source>
        <translation>La tâche a été interrompue.</translation>
    </message>
    <message>
        <source>The page is held in the queue of %1</source>
        <translation>La page est retenue dans la file d’attente de %1</translation>
    </message>
    <message>
        <source>The page waits in the queue of %1, which is stopped.</source>
        <translation>La page attend dans la file d’attente de %1, qui est arrêtée.</translation>
    </message>
    <message>
        <source>The print server's library (libcups.so.2) could not be loaded.</source>
        <translation>La bibliothèque du serveur d’impression (libcups.so.2) n’a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Save Puzzle and Solution as PDF</source>
        <translation>Enregistrer la grille et sa solution en PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save the page as a PDF file instead?</source>
        <translation>Enregistrer plutôt la page dans un fichier PDF ?</translation>
    </message>
    <message>
        <source>Print Current Puzzle and its Solution on a page?</source>
        <translation>Imprimer la grille en cours et sa solution sur une page ?</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n’est installée.</translation>
    </message>
    <message>
        <source>The print server does not answer, so no printer can be used.</source>
        <translation>Le serveur d’impression ne répond pas, aucune imprimante ne peut donc être utilisée.</translation>
    </message>
    <message>
        <source>The page could not be made.</source>
        <translation>La page n’a pas pu être créée.</translation>
    </message>
    <message>
        <source>Queued on %1</source>
        <translation>En file d’attente sur %1</translation>
    </message>
    <message>
        <source>The page is in the queue of %1; a message will say when it has printed.</source>
        <translation>La page est dans la file d’attente de %1 ; un message dira quand elle sera imprimée.</translation>
    </message>
    <message>
        <source>The page still waits in the queue of %1</source>
        <translation>La page attend encore dans la file d’attente de %1</translation>
    </message>
</context>
<context>
    <name>PuzzleCode</name>
    <message>
        <source>Latin</source>
        <translation>latin</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>grec</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>cyrillique</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>arménien</translation>
    </message>
    <message>
        <source>Cherokee</source>
        <translation>cherokee</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>copte</translation>
    </message>
    <message>
        <source>Lisu</source>
        <translation>lisu</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arabe</translation>
    </message>
    <message>
        <source>letter</source>
        <translation>lettre</translation>
    </message>
    <message>
        <source>digit</source>
        <translation>chiffre</translation>
    </message>
    <message>
        <source>numeral</source>
        <translation>numéral</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a script's name, then letter, digit or numeral</comment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <source>, an %1</source>
        <comment>before a word that starts with a vowel</comment>
        <translation> : %1</translation>
    </message>
    <message>
        <source>, a %1</source>
        <translation> : %1</translation>
    </message>
    <message>
        <source>This puzzle code is damaged: a character is wrong, missing or out of place. Please check it against the original.</source>
        <translation>Ce code de grille est abîmé : un caractère est faux, manquant ou mal placé. Vérifiez-le par rapport à l’original.</translation>
    </message>
    <message>
        <source>This puzzle code does not make a valid star.</source>
        <translation>Ce code de grille ne forme pas une étoile valide.</translation>
    </message>
    <message>
        <source>%1 is not part of any puzzle code. Codes are made of the digits 0 to 9 and the letters A to Z except U.</source>
        <translation>%1 ne fait partie d’aucun code de grille. Les codes sont faits des chiffres 0 à 9 et des lettres A à Z sauf U.</translation>
    </message>
    <message>
        <source>Please type a puzzle code.</source>
        <translation>Veuillez saisir un code de grille.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l’aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Afficher les informations de version.</translation>
    </message>
    <message>
        <source>Unknown option '%1'.</source>
        <translation>Option inconnue "%1".</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues : %1.</translation>
    </message>
    <message>
        <source>Missing value after '%1'.</source>
        <translation>Valeur manquante après "%1".</translation>
    </message>
    <message>
        <source>Unexpected value after '%1'.</source>
        <translation>Valeur inattendue après "%1".</translation>
    </message>
</context>
<context>
    <name>Schemes</name>
    <message>
        <source>Color Scheme: %1 not found</source>
        <translation>Jeu de couleurs : %1 introuvable</translation>
    </message>
    <message>
        <source>Colour Scheme: %1 not found</source>
        <translation>Jeu de couleurs : %1 introuvable</translation>
    </message>
    <message>
        <source>Error in adding Color Scheme:<byte value="xd" />
%1</source>
        <translation>Erreur lors de l’ajout du jeu de couleurs :<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>Error in updating Color Scheme:<byte value="xd" />
%1</source>
        <translation>Erreur lors de la mise à jour du jeu de couleurs :<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>The scheme file is not plain 8-bit or UTF-8 text, so the game cannot rewrite it without changing it; it was left as it was.</source>
        <translation>Le fichier des jeux de couleurs n’est pas du texte 8 bits ou UTF-8 simple : le jeu ne peut pas le réécrire sans le modifier ; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Color Scheme: %1 already exists</source>
        <translation>Jeu de couleurs : %1 existe déjà</translation>
    </message>
    <message>
        <source>The scheme file's characters cannot hold this name.</source>
        <translation>Les caractères du fichier des jeux de couleurs ne peuvent pas contenir ce nom.</translation>
    </message>
    <message>
        <source>Color Scheme: %1 added</source>
        <translation>Jeu de couleurs : %1 ajouté</translation>
    </message>
    <message>
        <source>Select a color scheme to replace</source>
        <translation>Choisissez un jeu de couleurs à remplacer</translation>
    </message>
    <message>
        <source>Color Scheme: %1 replaced</source>
        <translation>Jeu de couleurs : %1 remplacé</translation>
    </message>
    <message>
        <source>Select a color scheme to delete</source>
        <translation>Choisissez un jeu de couleurs à supprimer</translation>
    </message>
    <message>
        <source>Cannot delete currently active Color Scheme</source>
        <translation>Impossible de supprimer le jeu de couleurs actif</translation>
    </message>
    <message>
        <source>Color Scheme: %1 deleted</source>
        <translation>Jeu de couleurs : %1 supprimé</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Configuration file:<byte value="xd" />
%1<byte value="xd" />
could not be accessed, options not saved</source>
        <translation>Fichier de configuration :<byte value="xd" />
%1<byte value="xd" />
inaccessible, options non enregistrées</translation>
    </message>
</context>
<context>
    <name>SharedResult</name>
    <message>
        <source>Quintrel daily %1</source>
        <translation>Quintrel du jour %1</translation>
    </message>
    <message>
        <source>Quintrel %1</source>
        <translation>Quintrel %1</translation>
    </message>
    <message>
        <source>hints used</source>
        <translation>avec indices</translation>
    </message>
    <message>
        <source>no hints</source>
        <translation>sans indice</translation>
    </message>
    <message>
        <source>streak %1</source>
        <translation>série %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1 and longer</source>
        <translation>%1 et plus</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>résolue</translation>
    </message>
    <message>
        <source>solved with help</source>
        <translation>résolue avec aide</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>manquée</translation>
    </message>
    <message>
        <source>today, open</source>
        <translation>aujourd’hui, en cours</translation>
    </message>
    <message>
        <source>to come</source>
        <translation>à venir</translation>
    </message>
    <message>
        <source>before the first solved</source>
        <translation>avant la première résolue</translation>
    </message>
    <message>
        <source>Solve times</source>
        <translation>Temps de résolution</translation>
    </message>
    <message>
        <source>No solves without help yet.</source>
        <translation>Aucune grille résolue sans aide pour l’instant.</translation>
    </message>
    <message>
        <source>Best %1, median %2.</source>
        <translation>Meilleur %1, médiane %2.</translation>
    </message>
    <message>
        <source>best</source>
        <translation>meilleur</translation>
    </message>
    <message>
        <source>median</source>
        <translation>médiane</translation>
    </message>
    <message>
        <source>Daily puzzles</source>
        <translation>Grilles du jour</translation>
    </message>
    <message>
        <source>%1: %2 solved, %3 with help, %4 missed</source>
        <translation>%1 : %2 résolues, %3 avec aide, %4 manquées</translation>
    </message>
    <message>
        <source>&amp;Best times</source>
        <translation>&amp;Meilleurs temps</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Best times of %1</source>
        <translation>Meilleurs temps en %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>All counts</source>
        <translation>Tous les comptes</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Réinitialiser…</translation>
    </message>
    <message>
        <source>Streak %1, longest %2. In these twelve months %3 solved, %4 of them with help, %5 missed.</source>
        <translation>Série %1, la plus longue %2. Sur ces douze mois, %3 résolues, dont %4 avec aide, %5 manquées.</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>Réinitialiser toutes les statistiques ?</translation>
    </message>
</context>
</TS>
