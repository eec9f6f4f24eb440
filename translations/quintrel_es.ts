<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Quintrel - diciembre de 2026<byte value="xd" />
Preguntas e ideas: https://quintrel.example.org<byte value="xd" />
<byte value="xd" />
Coloca 5 palabras de 4 letras en una estrella<byte value="xd" />
<byte value="xd" />
Libre para jugar, copiar y compartir; no se puede vender.<byte value="xd" />
Se ofrece tal cual, sin ninguna garantía.<byte value="xd" />
Las listas de palabras conservan las condiciones de sus autores.<byte value="xd" />
</translation>
    </message>
    <message>
        <source>About Quintrel</source>
        <translation>Acerca de Quintrel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>top point, line going down to the left</source>
        <translation>punta superior, línea que baja hacia la izquierda</translation>
    </message>
    <message>
        <source>top point, line going down to the right</source>
        <translation>punta superior, línea que baja hacia la derecha</translation>
    </message>
    <message>
        <source>left point, line going across to the right</source>
        <translation>punta izquierda, línea que cruza hacia la derecha</translation>
    </message>
    <message>
        <source>right point, line going across to the left</source>
        <translation>punta derecha, línea que cruza hacia la izquierda</translation>
    </message>
    <message>
        <source>left point, line going down to the bottom right</source>
        <translation>punta izquierda, línea que baja hacia abajo a la derecha</translation>
    </message>
    <message>
        <source>right point, line going down to the bottom left</source>
        <translation>punta derecha, línea que baja hacia abajo a la izquierda</translation>
    </message>
    <message>
        <source>bottom left point, line going up to the top</source>
        <translation>punta inferior izquierda, línea que sube hacia arriba</translation>
    </message>
    <message>
        <source>bottom right point, line going up to the top</source>
        <translation>punta inferior derecha, línea que sube hacia arriba</translation>
    </message>
    <message>
        <source>bottom left point, line going up to the right</source>
        <translation>punta inferior izquierda, línea que sube hacia la derecha</translation>
    </message>
    <message>
        <source>bottom right point, line going up to the left</source>
        <translation>punta inferior derecha, línea que sube hacia la izquierda</translation>
    </message>
    <message>
        <source>%1 placed at %2</source>
        <translation>%1 colocada: %2</translation>
    </message>
    <message>
        <source>Hint: %1 placed at %2</source>
        <translation>Pista: %1 colocada: %2</translation>
    </message>
    <message>
        <source>%1 taken back</source>
        <translation>%1 retirada</translation>
    </message>
    <message>
        <source>%1 does not fit at %2: point %3 holds %4</source>
        <translation>%1 no encaja: %2; el punto %3 tiene %4</translation>
    </message>
    <message>
        <source>Solution shown</source>
        <translation>Solución mostrada</translation>
    </message>
    <message>
        <source>Solution hidden</source>
        <translation>Solución oculta</translation>
    </message>
    <message>
        <source>All entries cleared</source>
        <translation>Todas las entradas borradas</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Deshecho</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Rehecho</translation>
    </message>
</context>
<context>
    <name>Booklet</name>
    <message>
        <source>Solution %1</source>
        <translation>Solución %1</translation>
    </message>
    <message>
        <source>Puzzle %1   Code %2</source>
        <translation>Puzle %1   Código %2</translation>
    </message>
    <message>
        <source>Quintrel Puzzles</source>
        <translation>Puzles de Quintrel</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>The booklet could not be printed on %1</source>
        <translation>No se pudo imprimir el cuadernillo en %1</translation>
    </message>
    <message>
        <source>Print a Booklet</source>
        <translation>Imprimir un cuadernillo</translation>
    </message>
    <message>
        <source>P&amp;rinter (none installed)</source>
        <translation>&amp;Impresora (ninguna instalada)</translation>
    </message>
    <message>
        <source>P&amp;rinter: %1</source>
        <translation>&amp;Impresora: %1</translation>
    </message>
    <message>
        <source>PDF &amp;file:</source>
        <translation>&amp;Archivo PDF:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>&amp;Puzzles:</source>
        <translation>&amp;Puzles:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Dificultad:</translation>
    </message>
    <message>
        <source>&amp;Make Booklet</source>
        <translation>&amp;Crear cuadernillo</translation>
    </message>
    <message>
        <source>Save the Booklet as PDF</source>
        <translation>Guardar el cuadernillo como PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Making a booklet of %1 puzzles ...</source>
        <translation>Creando un cuadernillo de %1 puzles...</translation>
    </message>
    <message>
        <source>The booklet could not be made.</source>
        <translation>No se pudo crear el cuadernillo.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 puzzles could be made from this dictionary.</source>
        <translation>Solo se pudieron crear %1 de los %2 puzles con este diccionario.</translation>
    </message>
</context>
<context>
    <name>ColPik</name>
    <message>
        <source>Selected</source>
        <translation>Elegido</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Start with the puzzle this code holds.</source>
        <translation>Empezar con el puzle que contiene este código.</translation>
    </message>
    <message>
        <source>Speak the language CODE names, not the system's.</source>
        <translation>Usar el idioma que indica CODE y no el del sistema.</translation>
    </message>
    <message>
        <source>A word puzzle on the five lines of a star.</source>
        <translation>Un puzle de palabras en las cinco líneas de una estrella.</translation>
    </message>
</context>
<context>
    <name>ContrastPanel</name>
    <message>
        <source>Contrast of the scheme's text</source>
        <translation>Contraste del texto del esquema</translation>
    </message>
    <message>
        <source>Ink on board</source>
        <translation>Tinta: tablero</translation>
    </message>
    <message>
        <source>Ink on buttons</source>
        <translation>Tinta: botones</translation>
    </message>
    <message>
        <source>Placed words</source>
        <translation>Colocadas</translation>
    </message>
    <message>
        <source>The lines and letters on the board</source>
        <translation>Las líneas y las letras del tablero</translation>
    </message>
    <message>
        <source>The offered words on their buttons</source>
        <translation>Las palabras ofrecidas en sus botones</translation>
    </message>
    <message>
        <source>A word that stands on the board, on its button</source>
        <translation>Una palabra que está en el tablero, en su botón</translation>
    </message>
    <message>
        <source>: contrast ratio (WCAG 2.x), 4.5:1 or more passes.</source>
        <translation>: relación de contraste (WCAG 2.x), aprueba desde 4,5:1.</translation>
    </message>
    <message>
        <source> pass</source>
        <translation> bien</translation>
    </message>
    <message>
        <source> fail</source>
        <translation> bajo</translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The load was cancelled.</source>
        <translation>Se canceló la carga.</translation>
    </message>
    <message>
        <source>Some lines of %1 are not UTF-8: they were read as %2.</source>
        <translation>Algunas líneas de %1 no están en UTF-8: se leyeron como %2.</translation>
    </message>
    <message>
        <source>no four-letter words found in %1</source>
        <translation>no se encontraron palabras de cuatro letras en %1</translation>
    </message>
    <message>
        <source>Dictionary: %1 (%2 words)</source>
        <translation>Diccionario: %1 (%2 palabras)</translation>
    </message>
    <message>
        <source>This list mixes capitals and small letters: Puzzle &gt; Letters &gt; Ignore Case reads them as one</source>
        <translation>Esta lista mezcla mayúsculas y minúsculas: Puzle &gt; Letras &gt; Ignorar mayúsculas las lee como una sola</translation>
    </message>
    <message>
        <source>Quintrel does not know the encoding %1 that %2 names.</source>
        <translation>Quintrel no conoce la codificación %1 que indica %2.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
</context>
<context>
    <name>ErrorLog</name>
    <message>
        <source>The selected index number exceeds the number of elements dimensioned in the array!</source>
        <translation>¡El número de índice elegido supera el número de elementos dimensionados en la matriz!</translation>
    </message>
    <message>
        <source>Error occured: </source>
        <translation>Se produjo un error: </translation>
    </message>
    <message>
        <source>Description: </source>
        <translation>Descripción: </translation>
    </message>
    <message>
        <source>Module: </source>
        <translation>Módulo: </translation>
    </message>
    <message>
        <source>Function: </source>
        <translation>Función: </translation>
    </message>
    <message>
        <source>%1 - ERROR</source>
        <translation>%1 - ERROR</translation>
    </message>
</context>
<context>
    <name>FNDialog</name>
    <message>
        <source>Word lists (no extension)</source>
        <translation>Listas de palabras (sin extensión)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>No se puede abrir el archivo.</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>El archivo es demasiado grande.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Point %1, empty</source>
        <translation>Punto %1, vacío</translation>
    </message>
    <message>
        <source>Point %1, letter %2</source>
        <translation>Punto %1, letra %2</translation>
    </message>
    <message>
        <source>holds %1</source>
        <translation>contiene %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Target: %1, %2</source>
        <translation>Objetivo: %1, %2</translation>
    </message>
    <message>
        <source>Word %1, empty</source>
        <translation>Palabra %1, vacía</translation>
    </message>
    <message>
        <source>Word %1, %2</source>
        <translation>Palabra %1, %2</translation>
    </message>
    <message>
        <source>held</source>
        <translation>en la mano</translation>
    </message>
    <message>
        <source>placed</source>
        <translation>colocada</translation>
    </message>
    <message>
        <source>offered</source>
        <translation>ofrecida</translation>
    </message>
    <message>
        <source>, decoy</source>
        <translation>, señuelo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Follow the Desktop Colours</source>
        <translation>Seguir los colores del escritorio</translation>
    </message>
    <message>
        <source>Load a Dictionary</source>
        <translation>Cargar un diccionario</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Today's Puzzle</source>
        <translation>Puzle del día</translation>
    </message>
    <message>
        <source>Play a Puzzle Code...</source>
        <translation>Jugar un código de puzle...</translation>
    </message>
    <message>
        <source>Copy Puzzle Code</source>
        <translation>Copiar el código del puzle</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Copiar el resultado</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Estadísticas...</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print a Booklet...</source>
        <translation>Imprimir un cuadernillo...</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzle</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>As Written</source>
        <translation>Tal como se escriben</translation>
    </message>
    <message>
        <source>Ignore Case</source>
        <translation>Ignorar mayúsculas</translation>
    </message>
    <message>
        <source>Ignore Case and Accents</source>
        <translation>Ignorar mayúsculas y acentos</translation>
    </message>
    <message>
        <source>Letters Only</source>
        <translation>Solo letras</translation>
    </message>
    <message>
        <source>Open a Dictionary File</source>
        <translation>Abrir un archivo de diccionario</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Mostrar la solución</translation>
    </message>
    <message>
        <source>Show Solution (or hold the / key)</source>
        <translation>Mostrar la solución (o mantener pulsada la tecla /)</translation>
    </message>
    <message>
        <source>Clear User Entries</source>
        <translation>Borrar las entradas</translation>
    </message>
    <message>
        <source>Create a New Puzzle</source>
        <translation>Crear un puzle nuevo</translation>
    </message>
    <message>
        <source>There is no home folder to keep your settings, games and statistics in.<byte value="xd" />
They are kept until Quintrel ends, in<byte value="xd" />
%1</source>
        <translation>No hay carpeta personal donde guardar tus ajustes, partidas y estadísticas.<byte value="xd" />
Se guardan hasta que Quintrel termine, en<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>Loading %1 ...</source>
        <translation>Cargando %1...</translation>
    </message>
    <message>
        <source>Dictionary file:<byte value="xd" />
%1<byte value="xd" />
could not be opened: %2</source>
        <translation>Archivo de diccionario:<byte value="xd" />
%1<byte value="xd" />
no se pudo abrir: %2</translation>
    </message>
    <message>
        <source>No Dictioary Loaded</source>
        <translation>No hay ningún diccionario cargado</translation>
    </message>
    <message>
        <source>Looking for a puzzle in %1 ...</source>
        <translation>Buscando un puzle en %1...</translation>
    </message>
    <message>
        <source>Unable to create a puzzle<byte value="xd" />
The Dictionary may not have enough words for this puzzle<byte value="xd" />
Will reinstate the words used already ...<byte value="xd" />
Please try again</source>
        <translation>No se pudo crear un puzle<byte value="xd" />
Puede que el diccionario no tenga suficientes palabras para este puzle<byte value="xd" />
Se repondrán las palabras ya usadas...<byte value="xd" />
Inténtalo de nuevo</translation>
    </message>
    <message>
        <source>All Done!</source>
        <translation>¡Terminado!</translation>
    </message>
    <message>
        <source>Clear all User Entries?</source>
        <translation>¿Borrar todas las entradas?</translation>
    </message>
    <message>
        <source>Select a Dictionary file</source>
        <translation>Elegir un archivo de diccionario</translation>
    </message>
    <message>
        <source>Dictionary File</source>
        <translation>Archivo de diccionario</translation>
    </message>
    <message>
        <source>Dictionary file:<byte value="xd" />
%1<byte value="xd" />
is used now, but its name holds a line break and will not be remembered at the next start</source>
        <translation>Archivo de diccionario:<byte value="xd" />
%1<byte value="xd" />
se usa ahora, pero su nombre contiene un salto de línea y no se recordará en el próximo arranque</translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation>¿Salir?</translation>
    </message>
    <message>
        <source>Your game cannot be kept: Quintrel could not write<byte value="xd" />
%1<byte value="xd" />
You can play on, but this game and its statistics will not be remembered.</source>
        <translation>Tu partida no se puede conservar: Quintrel no pudo escribir<byte value="xd" />
%1<byte value="xd" />
Puedes seguir jugando, pero esta partida y sus estadísticas no se recordarán.</translation>
    </message>
    <message>
        <source>Today's English daily puzzle is solved already.<byte value="xd" />
The next one comes tomorrow; your daily streak is %1.</source>
        <translation>El puzle diario en inglés de hoy ya está resuelto.<byte value="xd" />
El siguiente llega mañana; tu racha diaria es de %1.</translation>
    </message>
    <message>
        <source>Today's English daily puzzle cannot be made: its word list is missing from this copy of the program.</source>
        <translation>No se puede crear el puzle diario en inglés: falta su lista de palabras en esta copia del programa.</translation>
    </message>
    <message>
        <source>Play a Puzzle Code</source>
        <translation>Jugar un código de puzle</translation>
    </message>
    <message>
        <source>The puzzle's code:</source>
        <translation>El código del puzle:</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>The puzzle's code: anyone can play this puzzle from it
</source>
        <translation>El código del puzle: cualquiera puede jugar este puzle con él
</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Quintrel Options</source>
        <translation>Opciones de Quintrel</translation>
    </message>
    <message>
        <source>Colour Scheme</source>
        <translation>Esquema de colores</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Left-Rightclick to set font size</source>
        <translation>Clic izquierdo o derecho para cambiar el tamaño</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar los cambios</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>View current color setting</source>
        <translation>Ver el ajuste de color actual</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace the current color scheme</source>
        <translation>Reemplazar el esquema de colores elegido</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the color scheme</source>
        <translation>Eliminar el esquema de colores</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add this color scheme</source>
        <translation>Añadir este esquema de colores</translation>
    </message>
    <message>
        <source>Colour Scheme: </source>
        <translation>Esquema de colores: </translation>
    </message>
    <message>
        <source>Enter new Color Scheme name</source>
        <translation>Escribe el nombre del nuevo esquema de colores</translation>
    </message>
    <message>
        <source>Replace color scheme: </source>
        <translation>Reemplazar el esquema de colores: </translation>
    </message>
    <message>
        <source>Delete color scheme: </source>
        <translation>Eliminar el esquema de colores: </translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>English daily %1</source>
        <translation>Puzle diario en inglés %1</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>resuelto</translation>
    </message>
    <message>
        <source>helped</source>
        <translation>con ayuda</translation>
    </message>
    <message>
        <source>Today's puzzle: %1 days solved, streak %2, longest %3</source>
        <translation>Puzle del día: %1 días resueltos, racha %2, la más larga %3</translation>
    </message>
    <message>
        <source>Puzzle codes</source>
        <translation>Códigos de puzle</translation>
    </message>
    <message>
        <source>  started %1, solved %2, without help %3</source>
        <translation>  empezados %1, resueltos %2, sin ayuda %3</translation>
    </message>
    <message>
        <source>  best %1, median %2</source>
        <translation>  mejor %1, mediana %2</translation>
    </message>
    <message>
        <source>  streak %1, longest %2</source>
        <translation>  racha %1, la más larga %2</translation>
    </message>
    <message>
        <source>No puzzles played yet.</source>
        <translation>Aún no se ha jugado ningún puzle.</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>Begin with Create (Ctrl+N) or Today's Puzzle (Ctrl+T)</source>
        <translation>Empieza: Crear (Ctrl+N) o Puzle del día (Ctrl+T)</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>the line from the top point down to the left</source>
        <translation>la línea de la punta superior hacia abajo a la izquierda</translation>
    </message>
    <message>
        <source>the line from the top point down to the right</source>
        <translation>la línea de la punta superior hacia abajo a la derecha</translation>
    </message>
    <message>
        <source>the line from the left point across to the right</source>
        <translation>la línea de la punta izquierda hacia la derecha</translation>
    </message>
    <message>
        <source>the line from the left point down to the bottom right</source>
        <translation>la línea de la punta izquierda hacia abajo a la derecha</translation>
    </message>
    <message>
        <source>the line from the right point down to the bottom left</source>
        <translation>la línea de la punta derecha hacia abajo a la izquierda</translation>
    </message>
    <message>
        <source>Not yet: %1 reads %2.</source>
        <translation>Todavía no: %1 dice %2.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Quintrel Help</source>
        <translation>Ayuda de Quintrel</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <comment>The name of the language of this translation, in it</comment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Unable to save %1</source>
        <translation>No se pudo guardar %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>No Dictioary Loaded</source>
        <translation>No hay ningún diccionario cargado</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd" />
Replace it?</source>
        <translation>%1 ya existe.<byte value="xd" />
¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Unable to create a puzzle<byte value="xd" />
The Dictionary may not have enough words for this puzzle</source>
        <translation>No se pudo crear un puzle<byte value="xd" />
Puede que el diccionario no tenga suficientes palabras para este puzle</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>%1<byte value="xd" />
was written by a newer version of Quintrel. This version reads what it can<byte value="xd" />
of it and leaves it as it is.</source>
        <translation>%1<byte value="xd" />
fue escrito por una versión más reciente de Quintrel. Esta versión lee<byte value="xd" />
lo que puede y lo deja como está.</translation>
    </message>
    <message>
        <source>%1<byte value="xd" />
could not be read whole. The game goes on with what it could read,<byte value="xd" />
and leaves the file as it is.</source>
        <translation>%1<byte value="xd" />
no se pudo leer entero. El juego sigue con lo que pudo leer<byte value="xd" />
y deja el archivo como está.</translation>
    </message>
    <message>
        <source>%1<byte value="xd" />
could not be read whole. The game goes on with what it could read,<byte value="xd" />
and the file as it was is kept beside it as %2.</source>
        <translation>%1<byte value="xd" />
no se pudo leer entero. El juego sigue con lo que pudo leer,<byte value="xd" />
y el archivo tal como estaba se guarda al lado como %2.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>the page could not be drawn</source>
        <translation>no se pudo dibujar la página</translation>
    </message>
    <message>
        <source>the page could not be finished</source>
        <translation>no se pudo terminar la página</translation>
    </message>
    <message>
        <source>The page could not be printed on %1</source>
        <translation>No se pudo imprimir la página en %1</translation>
    </message>
    <message>
        <source>The print server no longer answers: %1</source>
        <translation>El servidor de impresión ya no responde: %1</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <source>The job was cancelled.</source>
        <translation>Se canceló el trabajo.</translation>
    </message>
    <message>
        <source>The job was aborted.</source>
        <translation>Se interrumpió el trabajo.</translation>
    </message>
    <message>
        <source>The page is held in the queue of %1</source>
        <translation>La página está retenida en la cola de %1</translation>
    </message>
    <message>
        <source>The page waits in the queue of %1, which is stopped.</source>
        <translation>La página espera en la cola de %1, que está detenida.</translation>
    </message>
    <message>
        <source>The print server's library (libcups.so.2) could not be loaded.</source>
        <translation>No se pudo cargar la biblioteca del servidor de impresión (libcups.so.2).</translation>
    </message>
    <message>
        <source>Save Puzzle and Solution as PDF</source>
        <translation>Guardar el puzle y la solución como PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save the page as a PDF file instead?</source>
        <translation>¿Guardar la página como archivo PDF en su lugar?</translation>
    </message>
    <message>
        <source>Print Current Puzzle and its Solution on a page?</source>
        <translation>¿Imprimir el puzle actual y su solución en una página?</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
    <message>
        <source>The print server does not answer, so no printer can be used.</source>
        <translation>El servidor de impresión no responde, así que no se puede usar ninguna impresora.</translation>
    </message>
    <message>
        <source>The page could not be made.</source>
        <translation>No se pudo crear la página.</translation>
    </message>
    <message>
        <source>Queued on %1</source>
        <translation>En cola en %1</translation>
    </message>
    <message>
        <source>The page is in the queue of %1; a message will say when it has printed.</source>
        <translation>La página está en la cola de %1; un mensaje avisará cuando se haya impreso.</translation>
    </message>
    <message>
        <source>The page still waits in the queue of %1</source>
        <translation>La página aún espera en la cola de %1</translation>
    </message>
</context>
<context>
    <name>PuzzleCode</name>
    <message>
        <source>Latin</source>
        <translation>latina</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>griega</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>cirílica</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>armenia</translation>
    </message>
    <message>
        <source>Cherokee</source>
        <translation>cheroqui</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>copta</translation>
    </message>
    <message>
        <source>Lisu</source>
        <translation>lisu</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>árabe</translation>
    </message>
    <message>
        <source>letter</source>
        <translation>letra</translation>
    </message>
    <message>
        <source>digit</source>
        <translation>dígito</translation>
    </message>
    <message>
        <source>numeral</source>
        <translation>numeral</translation>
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
        <translation>Este código de puzle está dañado: un carácter es incorrecto, falta o está fuera de lugar. Compruébalo con el original.</translation>
    </message>
    <message>
        <source>This puzzle code does not make a valid star.</source>
        <translation>Este código de puzle no forma una estrella válida.</translation>
    </message>
    <message>
        <source>%1 is not part of any puzzle code. Codes are made of the digits 0 to 9 and the letters A to Z except U.</source>
        <translation>%1 no forma parte de ningún código de puzle. Los códigos se componen de los dígitos 0 a 9 y las letras A a Z excepto la U.</translation>
    </message>
    <message>
        <source>Please type a puzzle code.</source>
        <translation>Escribe un código de puzle.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de versión.</translation>
    </message>
    <message>
        <source>Unknown option '%1'.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after '%1'.</source>
        <translation>Falta valor tras «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after '%1'.</source>
        <translation>Valor inesperado tras «%1».</translation>
    </message>
</context>
<context>
    <name>Schemes</name>
    <message>
        <source>Color Scheme: %1 not found</source>
        <translation>Esquema de colores: no se encontró %1</translation>
    </message>
    <message>
        <source>Colour Scheme: %1 not found</source>
        <translation>Esquema de colores: no se encontró %1</translation>
    </message>
    <message>
        <source>Error in adding Color Scheme:<byte value="xd" />
%1</source>
        <translation>Error al añadir el esquema de colores:<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>Error in updating Color Scheme:<byte value="xd" />
%1</source>
        <translation>Error al actualizar el esquema de colores:<byte value="xd" />
%1</translation>
    </message>
    <message>
        <source>The scheme file is not plain 8-bit or UTF-8 text, so the game cannot rewrite it without changing it; it was left as it was.</source>
        <translation>El archivo de esquemas no es texto simple de 8 bits ni UTF-8, así que el juego no puede reescribirlo sin cambiarlo; se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>Color Scheme: %1 already exists</source>
        <translation>Esquema de colores: %1 ya existe</translation>
    </message>
    <message>
        <source>The scheme file's characters cannot hold this name.</source>
        <translation>Los caracteres del archivo de esquemas no pueden contener este nombre.</translation>
    </message>
    <message>
        <source>Color Scheme: %1 added</source>
        <translation>Esquema de colores: %1 añadido</translation>
    </message>
    <message>
        <source>Select a color scheme to replace</source>
        <translation>Elige un esquema de colores para reemplazar</translation>
    </message>
    <message>
        <source>Color Scheme: %1 replaced</source>
        <translation>Esquema de colores: %1 reemplazado</translation>
    </message>
    <message>
        <source>Select a color scheme to delete</source>
        <translation>Elige un esquema de colores para eliminar</translation>
    </message>
    <message>
        <source>Cannot delete currently active Color Scheme</source>
        <translation>No se puede eliminar el esquema de colores activo</translation>
    </message>
    <message>
        <source>Color Scheme: %1 deleted</source>
        <translation>Esquema de colores: %1 eliminado</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Configuration file:<byte value="xd" />
%1<byte value="xd" />
could not be accessed, options not saved</source>
        <translation>Archivo de configuración:<byte value="xd" />
%1<byte value="xd" />
no se pudo acceder, opciones no guardadas</translation>
    </message>
</context>
<context>
    <name>SharedResult</name>
    <message>
        <source>Quintrel daily %1</source>
        <translation>Quintrel diario %1</translation>
    </message>
    <message>
        <source>Quintrel %1</source>
        <translation>Quintrel %1</translation>
    </message>
    <message>
        <source>hints used</source>
        <translation>con pistas</translation>
    </message>
    <message>
        <source>no hints</source>
        <translation>sin pistas</translation>
    </message>
    <message>
        <source>streak %1</source>
        <translation>racha %1</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>%1 and longer</source>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>resuelto</translation>
    </message>
    <message>
        <source>solved with help</source>
        <translation>resuelto con ayuda</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>perdido</translation>
    </message>
    <message>
        <source>today, open</source>
        <translation>hoy, pendiente</translation>
    </message>
    <message>
        <source>to come</source>
        <translation>por llegar</translation>
    </message>
    <message>
        <source>before the first solved</source>
        <translation>antes del primero resuelto</translation>
    </message>
    <message>
        <source>Solve times</source>
        <translation>Tiempos de resolución</translation>
    </message>
    <message>
        <source>No solves without help yet.</source>
        <translation>Aún no hay puzles resueltos sin ayuda.</translation>
    </message>
    <message>
        <source>Best %1, median %2.</source>
        <translation>Mejor %1, mediana %2.</translation>
    </message>
    <message>
        <source>best</source>
        <translation>mejor</translation>
    </message>
    <message>
        <source>median</source>
        <translation>mediana</translation>
    </message>
    <message>
        <source>Daily puzzles</source>
        <translation>Puzles diarios</translation>
    </message>
    <message>
        <source>%1: %2 solved, %3 with help, %4 missed</source>
        <translation>%1: %2 resueltos, %3 con ayuda, %4 perdidos</translation>
    </message>
    <message>
        <source>&amp;Best times</source>
        <translation>&amp;Mejores tiempos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Best times of %1</source>
        <translation>Mejores tiempos de %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>All counts</source>
        <translation>Todos los recuentos</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Restablecer...</translation>
    </message>
    <message>
        <source>Streak %1, longest %2. In these twelve months %3 solved, %4 of them with help, %5 missed.</source>
        <translation>Racha %1, la más larga %2. En estos doce meses, %3 resueltos, %4 de ellos con ayuda, %5 perdidos.</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>¿Restablecer todas las estadísticas?</translation>
    </message>
</context>
</TS>
