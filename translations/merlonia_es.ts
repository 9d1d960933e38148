<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1  (Windows 95/98)</source>
        <translation>Versión %1  (Windows 95/98)</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
    <message>
        <source>About MyApp</source>
        <translation>Acerca de MiApp</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Título de la aplicación</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info del &amp;sistema...</translation>
    </message>
</context>
<context>
    <name>BestLineWindow</name>
    <message>
        <source>turn the stack</source>
        <translation>sacar carta del montón</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Merlonia Best Line</source>
        <translation>Merlonia – la mejor jugada</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Atrás</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Forward &gt;</source>
        <translation>Adelante &gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1: the best line</source>
        <translation>%1: la mejor jugada</translation>
    </message>
    <message>
        <source>The deal as it was dealt. Its best line is not known yet.</source>
        <translation>El reparto tal como se dio. Todavía no se conoce su mejor jugada.</translation>
    </message>
    <message>
        <source>Press %1 of %2: %3.</source>
        <translation>Movimiento %1 de %2: %3.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Siguiente: %1.</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>La ronda ha terminado.</translation>
    </message>
    <message>
        <source>Best gain: %1, all five castles cleared.</source>
        <translation>Mejor ganancia: %1, los cinco castillos conquistados.</translation>
    </message>
    <message>
        <source>Best gain: %1; all five castles could be cleared, but for fewer points.</source>
        <translation>Mejor ganancia: %1; se podían conquistar los cinco castillos, pero por menos puntos.</translation>
    </message>
    <message>
        <source>Best gain: %1; the five castles could not all be cleared.</source>
        <translation>Mejor ganancia: %1; no se podían conquistar los cinco castillos.</translation>
    </message>
    <message>
        <source>Best gain: %1; whether all five castles could be cleared is not known.</source>
        <translation>Mejor ganancia: %1; no se sabe si se podían conquistar los cinco castillos.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1, all five castles cleared.</source>
        <translation>Mejor ganancia hallada en el tiempo de la búsqueda: %1, los cinco castillos conquistados.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; all five castles could be cleared, but for fewer points.</source>
        <translation>Mejor ganancia hallada en el tiempo de la búsqueda: %1; se podían conquistar los cinco castillos, pero por menos puntos.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; the five castles could not all be cleared.</source>
        <translation>Mejor ganancia hallada en el tiempo de la búsqueda: %1; no se podían conquistar los cinco castillos.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; whether all five castles could be cleared is not known.</source>
        <translation>Mejor ganancia hallada en el tiempo de la búsqueda: %1; no se sabe si se podían conquistar los cinco castillos.</translation>
    </message>
    <message>
        <source>Your gain: %1.</source>
        <translation>Tu ganancia: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Castles cleared</source>
        <translation>Castillos conquistados</translation>
    </message>
    <message>
        <source>%1 of 5</source>
        <translation>%1 de 5</translation>
    </message>
    <message>
        <source>Pile</source>
        <translation>Mazo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message numerus="yes">
        <source>The deal as it was dealt, %n presses to come.</source>
        <translation>
            <numerusform>El reparto tal como se dio, queda %n movimiento.</numerusform>
            <numerusform>El reparto tal como se dio, quedan %n movimientos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game %1, %2: the best line</source>
        <translation>Partida %1, %2: la mejor jugada</translation>
    </message>
    <message>
        <source>The deal as it was dealt. Its best line is being searched for.</source>
        <translation>El reparto tal como se dio. Se está buscando su mejor jugada.</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Data folder: %1</source>
        <translation>Carpeta de datos: %1</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>«%1 --help» muestra las opciones.</translation>
    </message>
    <message>
        <source>Merlonia, a card game: take five castles of cards down onto the stack,
one rank up or down at a time, against the round clock.</source>
        <translation>Merlonia, un juego de cartas: desmonta cinco castillos de cartas sobre el montón,
un valor más o menos cada vez, contra el reloj de la ronda.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Show the folder the game&apos;s data is read from and the folder your high scores and password are kept in, then exit.</source>
        <translation>Mostrar la carpeta de la que el juego lee sus datos y la carpeta donde se guardan tus récords y tu contraseña, y salir.</translation>
    </message>
    <message>
        <source>Show the statistics of your games, then exit.</source>
        <translation>Mostrar las estadísticas de tus partidas y salir.</translation>
    </message>
    <message>
        <source>With --statistics: as one JSON object.</source>
        <translation>Con --statistics: como un objeto JSON.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Your high scores and password are kept in the folder that
&apos;%1 --paths&apos; shows.</source>
        <translation>Tus récords y tu contraseña se guardan en la carpeta
que muestra «%1 --paths».</translation>
    </message>
    <message>
        <source>--json goes with --statistics.</source>
        <translation>--json solo va con --statistics.</translation>
    </message>
    <message>
        <source>Start with game number N (1 to %1); its score does not enter the high-score table.</source>
        <translation>Empezar con la partida número N (de 1 a %1); su puntuación no entra en la tabla de récords.</translation>
    </message>
    <message>
        <source>Start with the game of the day, the same for everybody today.</source>
        <translation>Empezar con la partida del día, la misma hoy para todos.</translation>
    </message>
    <message>
        <source>--game and --daily cannot go together.</source>
        <translation>--game y --daily no pueden ir juntos.</translation>
    </message>
    <message>
        <source>Start with a practice game (of --game N or --daily, else a new number): no round clock, Ctrl+Z takes a press back, no high score.</source>
        <translation>Empezar con una partida de práctica (de --game N o --daily, si no, de un número nuevo): sin reloj de ronda, Ctrl+Z deshace un movimiento, sin récord.</translation>
    </message>
    <message>
        <source>Player files (Scores.log, Inf.log, Statistics.log): %1</source>
        <translation>Archivos del jugador (Scores.log, Inf.log, Statistics.log): %1</translation>
    </message>
    <message>
        <source>%1... (%2 characters)</source>
        <translation>%1... (%2 caracteres)</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
</context>
<context>
    <name>DeckChooser</name>
    <message>
        <source>Card Deck</source>
        <translation>Baraja</translation>
    </message>
    <message>
        <source>Card decks</source>
        <translation>Barajas</translation>
    </message>
    <message>
        <source>Merlonia&apos;s own cards</source>
        <translation>Las cartas propias de Merlonia</translation>
    </message>
    <message>
        <source>Looking at the installed decks...</source>
        <translation>Revisando las barajas instaladas...</translation>
    </message>
    <message>
        <source>Preview of the deck</source>
        <translation>Vista previa de la baraja</translation>
    </message>
    <message>
        <source>Card Deck…</source>
        <translation>Baraja…</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file %1 belongs to another user, so Merlonia does not use it.</source>
        <translation>El archivo %1 pertenece a otro usuario, así que Merlonia no lo usa.</translation>
    </message>
    <message>
        <source>Merlonia starts with its usual settings and keeps what you change for this game only.</source>
        <translation>Merlonia arranca con su configuración habitual y guarda lo que cambies solo para esta partida.</translation>
    </message>
    <message>
        <source>Your high scores and your password last for this game only.</source>
        <translation>Tus récords y tu contraseña solo valen para esta partida.</translation>
    </message>
    <message>
        <source>The folder %1 is a link that is not yours or leads to a folder that is not yours, so Merlonia keeps none of your files there.</source>
        <translation>La carpeta %1 es un enlace que no es tuyo o que lleva a una carpeta que no es tuya, así que Merlonia no guarda allí ninguno de tus archivos.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2.</source>
        <translation>No se puede abrir el archivo %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2.</source>
        <translation>No se puede crear el archivo %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>No se puede leer el archivo %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>No se puede escribir el archivo %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 is a folder, not a file, so Merlonia cannot use it.</source>
        <translation>El archivo %1 es una carpeta, no un archivo, así que Merlonia no puede usarlo.</translation>
    </message>
    <message>
        <source>The file %1 is a named pipe, not a file, so Merlonia cannot use it.</source>
        <translation>El archivo %1 es una tubería con nombre, no un archivo, así que Merlonia no puede usarlo.</translation>
    </message>
    <message>
        <source>The file %1 is a device, not a file, so Merlonia cannot use it.</source>
        <translation>El archivo %1 es un dispositivo, no un archivo, así que Merlonia no puede usarlo.</translation>
    </message>
    <message>
        <source>The file %1 is a socket, not a file, so Merlonia cannot use it.</source>
        <translation>El archivo %1 es un socket, no un archivo, así que Merlonia no puede usarlo.</translation>
    </message>
    <message>
        <source>The file %1 is something other than a file, not a file, so Merlonia cannot use it.</source>
        <translation>El archivo %1 no es un archivo normal, así que Merlonia no puede usarlo.</translation>
    </message>
    <message>
        <source>The file %1 is a link to a file that does not exist; Merlonia does not create files through such a link.</source>
        <translation>El archivo %1 es un enlace a un archivo que no existe; Merlonia no crea archivos a través de un enlace así.</translation>
    </message>
    <message>
        <source>The file %1 is a link that is not yours or leads to a file that is not yours; Merlonia does not write through it.</source>
        <translation>El archivo %1 es un enlace que no es tuyo o que lleva a un archivo que no es tuyo; Merlonia no escribe a través de él.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>The file %1 is larger than the %2 such a file may hold, so Merlonia does not read it.</source>
        <translation>El archivo %1 supera los %2 que puede tener un archivo así, de modo que Merlonia no lo lee.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high run. %1
The game goes on.</source>
        <translation>Merlonia no puede guardar la mejor racha. %1
La partida sigue.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high run in %1: %2.</source>
        <translation>Merlonia no puede guardar la mejor racha en %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot save your password. %1
The game goes on.</source>
        <translation>Merlonia no puede guardar tu contraseña. %1
La partida sigue.</translation>
    </message>
    <message>
        <source>Merlonia cannot save your password in %1: %2.</source>
        <translation>Merlonia no puede guardar tu contraseña en %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high scores. %1
The game goes on.</source>
        <translation>Merlonia no puede guardar los récords. %1
La partida sigue.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high scores in %1: %2.</source>
        <translation>Merlonia no puede guardar los récords en %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot create its folder %1: %2.
It keeps your high scores and your password there.
Make sure you may write in %3, then start Merlonia again.</source>
        <translation>Merlonia no puede crear su carpeta %1: %2.
Allí guarda tus récords y tu contraseña.
Asegúrate de que puedes escribir en %3 y vuelve a abrir Merlonia.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>No se puede leer la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user, so Merlonia keeps none of your files there.</source>
        <translation>La carpeta %1 pertenece a otro usuario, así que Merlonia no guarda allí ninguno de tus archivos.</translation>
    </message>
    <message>
        <source>Merlonia can no longer keep your files in %1, so it keeps them in %2 from now on.</source>
        <translation>Merlonia ya no puede guardar tus archivos en %1, así que a partir de ahora los guarda en %2.</translation>
    </message>
    <message>
        <source>%1 went along.</source>
        <translation>Se copiaron allí: %1.</translation>
    </message>
    <message>
        <source>What could not go along stays in %1.</source>
        <translation>Lo que no se pudo llevar se queda en %1.</translation>
    </message>
</context>
<context>
    <name>GameChoices</name>
    <message>
        <source>Play the last game again</source>
        <translation>Jugar otra vez la última partida</translation>
    </message>
    <message>
        <source>Type the number of the game to play (1 to %1):</source>
        <translation>Escribe el número de la partida que quieres jugar (de 1 a %1):</translation>
    </message>
    <message>
        <source>Play game number…</source>
        <translation>Jugar la partida número…</translation>
    </message>
    <message>
        <source>Game of the day</source>
        <translation>Partida del día</translation>
    </message>
    <message>
        <source>Play game number</source>
        <translation>Jugar la partida número</translation>
    </message>
    <message>
        <source>Play this game again</source>
        <translation>Jugar otra vez esta partida</translation>
    </message>
    <message>
        <source>Practise the last game</source>
        <translation>Practicar la última partida</translation>
    </message>
    <message>
        <source>Practise game number…</source>
        <translation>Practicar la partida número…</translation>
    </message>
    <message>
        <source>Practise game number</source>
        <translation>Practicar la partida número</translation>
    </message>
    <message>
        <source>Practise this game</source>
        <translation>Practicar esta partida</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>%1 is not a game number. A game number is a whole number from 1 to %2.</source>
        <translation>%1 no es un número de partida. Un número de partida es un número entero de 1 a %2.</translation>
    </message>
    <message>
        <source>A game number cannot be negative. A game number is a whole number from 1 to %2.</source>
        <translation>Un número de partida no puede ser negativo. Un número de partida es un número entero de 1 a %2.</translation>
    </message>
    <message>
        <source>%1 is too large. A game number is a whole number from 1 to %2.</source>
        <translation>%1 es demasiado grande. Un número de partida es un número entero de 1 a %2.</translation>
    </message>
    <message>
        <source>There is no game 0. A game number is a whole number from 1 to %2.</source>
        <translation>No existe la partida 0. Un número de partida es un número entero de 1 a %2.</translation>
    </message>
    <message>
        <source>Game %1 (chosen by number)</source>
        <translation>Partida %1 (elegida por número)</translation>
    </message>
    <message>
        <source>Game %1 (played again)</source>
        <translation>Partida %1 (jugada otra vez)</translation>
    </message>
    <message>
        <source>Game %1 (game of the day %2)</source>
        <translation>Partida %1 (partida del día %2)</translation>
    </message>
    <message>
        <source>Game %1 (practice)</source>
        <translation>Partida %1 (práctica)</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Partida %1</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: you chose this game by its number. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Tu puntuación no entra en la tabla de récords: elegiste esta partida por su número. Solo la puntuación de una partida nueva (Empezar o Nueva partida) puede entrar.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: you played this game again. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Tu puntuación no entra en la tabla de récords: has jugado otra vez esta partida. Solo la puntuación de una partida nueva (Empezar o Nueva partida) puede entrar.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: this was the game of the day. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Tu puntuación no entra en la tabla de récords: era la partida del día. Solo la puntuación de una partida nueva (Empezar o Nueva partida) puede entrar.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: this was a practice game. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Tu puntuación no entra en la tabla de récords: era una partida de práctica. Solo la puntuación de una partida nueva (Empezar o Nueva partida) puede entrar.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Welcome to Merlonia! Five castles of cards stand on the table, and your task is to clear them, card by card, before the round clock runs out. Quick eyes, long runs and a little courage in the Hi-Lo gamble bring the big scores.</source>
        <translation>¡Bienvenido a Merlonia! Cinco castillos de cartas se alzan sobre la mesa, y tu misión es desmontarlos, carta a carta, antes de que se acabe el reloj de la ronda. Buena vista, rachas largas y un poco de valor en la apuesta Alta o Baja traen las grandes puntuaciones.</translation>
    </message>
    <message>
        <source>Choose a topic:</source>
        <translation>Elige un tema:</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>Five castles of cards stand on the table. Each castle has a top card; the top row of 5 cards are the castle tops. Below them lie rows of 8, 7 and 6 cards, overlapping like the bricks of a wall. At the deal only the bottom row of 6 cards lies face up. A card turns face up as soon as every card covering it has been taken.</source>
        <translation>Cinco castillos de cartas se alzan sobre la mesa. Cada castillo tiene una carta de cima; la fila de arriba, de 5 cartas, son las cimas de los castillos. Debajo hay filas de 8, 7 y 6 cartas, solapadas como los ladrillos de un muro. Al repartir, solo la fila de abajo, de 6 cartas, está boca arriba. Una carta se pone boca arriba en cuanto se han tomado todas las cartas que la tapan.</translation>
    </message>
    <message>
        <source>Below the castles sits the stack: a pile of 25 face-down cards and one face-up card beside it, the stack card.</source>
        <translation>Debajo de los castillos está el montón: un mazo de 25 cartas boca abajo y, a su lado, una carta boca arriba, la carta del montón.</translation>
    </message>
    <message>
        <source>Click a face-up card that is one rank above or one rank below the stack card to take it onto the stack. It then becomes the new stack card. Suits do not matter, and the ranks go round the corner: King and Ace are neighbours, so on a King you may play a Queen or an Ace.</source>
        <translation>Haz clic en una carta boca arriba que tenga un valor más o uno menos que la carta del montón para llevarla al montón. Entonces pasa a ser la nueva carta del montón. Los palos no importan, y los valores dan la vuelta: el Rey y el As son vecinos, así que sobre un Rey puedes jugar una Reina o un As.</translation>
    </message>
    <message>
        <source>When no card fits, click the stack card to turn a new card from the pile. This costs 100 points and ends your run. A click on a card that does not fit is refused with a buzz.</source>
        <translation>Si no encaja ninguna carta, haz clic en la carta del montón para sacar una carta nueva del mazo. Cuesta 100 puntos y corta tu racha. Un clic en una carta que no encaja se rechaza con un zumbido.</translation>
    </message>
    <message>
        <source>Taking a castle&apos;s top card clears that castle.</source>
        <translation>Tomar la carta de la cima de un castillo conquista ese castillo.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>A run is the cards you take in a row without turning a new stack card. The first card of a run scores 100 points, the second 200, the third 300: the n-th card of a run scores 100 x n points. Reach a run of 7 and the game cheers &quot;Wow!&quot;; at 14 it is &quot;Awesome!&quot;. The longest run you have ever played is kept as the High Run.</source>
        <translation>Una racha son las cartas que tomas seguidas sin sacar una nueva carta del montón. La primera carta de una racha vale 100 puntos, la segunda 200, la tercera 300: la enésima carta de una racha vale 100 x n puntos. Con una racha de 7 el juego grita «¡Guau!»; con 14, «¡Increíble!». La racha más larga que hayas jugado nunca queda como mejor racha.</translation>
    </message>
    <message>
        <source>Turning a new stack card from the pile costs 100 points and starts a new run.</source>
        <translation>Sacar una nueva carta del mazo cuesta 100 puntos y empieza una racha nueva.</translation>
    </message>
    <message>
        <source>Clearing castles pays more and more within a round: the first castle cleared pays 2,000 points, the second 4,000, the third 6,000, the fourth 8,000 and the fifth 10,000.</source>
        <translation>Conquistar castillos paga cada vez más dentro de una ronda: el primer castillo conquistado paga 2.000 puntos, el segundo 4.000, el tercero 6.000, el cuarto 8.000 y el quinto 10.000.</translation>
    </message>
    <message>
        <source>The Speed Bonus starts at 1,200 points. The round clock starts with your first move, and every 4 seconds the Speed Bonus drops by 50.</source>
        <translation>La bonificación de velocidad empieza en 1.200 puntos. El reloj de la ronda arranca con tu primer movimiento, y cada 4 segundos la bonificación de velocidad baja 50.</translation>
    </message>
    <message>
        <source>If you cleared at least three castles when the round ends, you earn an end-of-round bonus: 1,000 points for every card still left in the pile, plus the Speed Bonus that is left.</source>
        <translation>Si al acabar la ronda has conquistado al menos tres castillos, ganas una bonificación de fin de ronda: 1.000 puntos por cada carta que quede en el mazo, más la bonificación de velocidad que quede.</translation>
    </message>
    <message>
        <source>Rounds and the Bonus Round</source>
        <translation>Las rondas y la ronda extra</translation>
    </message>
    <message>
        <source>A round ends in one of three ways: you clear the fifth castle, you click Take Score, or the time runs out 96 seconds after your first move.</source>
        <translation>Una ronda acaba de una de tres maneras: conquistas el quinto castillo, haces clic en Cobrar o se acaba el tiempo, 96 segundos después de tu primer movimiento.</translation>
    </message>
    <message>
        <source>Every game starts with 2,500 points and has two rounds, Round 1 and Round 2. Round 2 starts with at least 2,500 points, even if the first round went badly.</source>
        <translation>Cada partida empieza con 2.500 puntos y tiene dos rondas, la Ronda 1 y la Ronda 2. La Ronda 2 empieza con al menos 2.500 puntos, aunque la primera ronda haya ido mal.</translation>
    </message>
    <message>
        <source>End Round 2 with 80,000 points or more and you have earned a Bonus Round: one more deal to raise your score even higher.</source>
        <translation>Acaba la Ronda 2 con 80.000 puntos o más y te habrás ganado una ronda extra: un reparto más para subir tu puntuación todavía más.</translation>
    </message>
    <message>
        <source>After every round the Hi-Lo gamble is offered.</source>
        <translation>Después de cada ronda se ofrece la apuesta Alta o Baja.</translation>
    </message>
    <message>
        <source>The Hi-Lo Gamble</source>
        <translation>La apuesta Alta o Baja</translation>
    </message>
    <message>
        <source>After every round you may gamble with your score. A Smiley appears: click it within about 3.5 seconds to play, or let it pass to keep your score as it is.</source>
        <translation>Después de cada ronda puedes apostar tu puntuación. Aparece un Smiley: haz clic en él en unos 3,5 segundos para jugar, o déjalo pasar para conservar tu puntuación tal como está.</translation>
    </message>
    <message>
        <source>In the gamble, cards flash one after another, alternately from a low range (Two to Seven) and a high range (Eight to King). Click High while a high card shows, or Low while a low card shows. If you are right, you win and your score grows by half. If you miss, your score is halved.</source>
        <translation>En la apuesta, las cartas aparecen una tras otra, alternando entre un rango bajo (del Dos al Siete) y uno alto (del Ocho al Rey). Haz clic en Alta mientras se ve una carta alta, o en Baja mientras se ve una baja. Si aciertas, ganas y tu puntuación crece la mitad. Si fallas, tu puntuación se reduce a la mitad.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>The five best scores are kept, each with the player&apos;s name. When your final score beats the fifth score in the table, it enters the table and you type your name: up to 10 characters, shown in capital letters.</source>
        <translation>Se guardan las cinco mejores puntuaciones, cada una con el nombre del jugador. Cuando tu puntuación final supera la quinta de la tabla, entra en la tabla y escribes tu nombre: hasta 10 caracteres, mostrados en mayúsculas.</translation>
    </message>
    <message>
        <source>After a game, the Take Score button reads New Game: click it to start again.</source>
        <translation>Tras una partida, el botón Cobrar pasa a decir Nueva partida: haz clic en él para volver a empezar.</translation>
    </message>
    <message>
        <source>A little secret: double-click the panel at the bottom of the table. The title gains a blank, and in the Hi-Lo gamble the High and Low buttons appear at once.</source>
        <translation>Un pequeño secreto: haz doble clic en el panel de la parte de abajo de la mesa. El título gana un espacio, y en la apuesta Alta o Baja los botones Alta y Baja aparecen enseguida.</translation>
    </message>
    <message>
        <source>The Start Menu and the Password</source>
        <translation>El menú de inicio y la contraseña</translation>
    </message>
    <message>
        <source>The start menu offers Start Game, Exit Game, Help, About, the picture tour (the button shows the name of the person whose pictures they are), Password and Erase High Scores.</source>
        <translation>El menú de inicio ofrece Empezar, Salir, Ayuda, Acerca de, el paseo de imágenes (el botón lleva el nombre de la persona a quien pertenecen las imágenes), Contraseña y Borrar récords.</translation>
    </message>
    <message>
        <source>On the very first start you must choose a password. It may be 1 to 10 characters long and must not begin or end with a space.</source>
        <translation>En el primerísimo inicio debes elegir una contraseña. Puede tener de 1 a 10 caracteres y no puede empezar ni acabar con un espacio.</translation>
    </message>
    <message>
        <source>The Password button asks for your password. Once you have given it, you may enable the Erase High Scores button or change the password.</source>
        <translation>El botón Contraseña te pide tu contraseña. Una vez dada, puedes activar el botón Borrar récords o cambiar la contraseña.</translation>
    </message>
    <message>
        <source>The Picture Tour</source>
        <translation>El paseo de imágenes</translation>
    </message>
    <message>
        <source>The picture tour shows a collection of travel pictures, each with its story. Use Previous and Next to move through the pictures. Start Slide starts a slide show that shows a new picture every 8 seconds; Stop Slide stops it again. Print Picture prints the picture you are looking at, and Exit takes you back to the start menu.</source>
        <translation>El paseo de imágenes muestra una colección de fotos de viaje, cada una con su historia. Con Anterior y Siguiente recorres las imágenes. Diapositivas empieza una presentación que muestra una imagen nueva cada 8 segundos; Parar la detiene. Imprimir imprime la imagen que estás mirando, y Salir te lleva de vuelta al menú de inicio.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>In every window, Return, Enter or Space presses the button that has the focus, and Tab moves the focus to the next button. M switches all sound off and on again; Merlonia remembers your choice. Escape closes the About box, this help and the high-score table when it only shows the table; it never ends a round, the gamble or a name you are typing.</source>
        <translation>En cada ventana, Intro, Entrar o Espacio pulsan el botón que tiene el foco, y Tab pasa el foco al botón siguiente. M apaga y vuelve a encender todos los sonidos; Merlonia recuerda tu elección. Escape cierra la ventana Acerca de, esta ayuda y la tabla de récords cuando solo muestra la tabla; nunca acaba una ronda, la apuesta ni un nombre que estés escribiendo.</translation>
    </message>
    <message>
        <source>Ctrl and I opens your statistics from every window of the game (in the start menu, a right click offers them too): how many games and rounds you played, how the castles fell and the gambles went, your scores, and for every round how close you came to the best the deal allowed. Reset statistics there asks for your password first.</source>
        <translation>Ctrl e I abre tus estadísticas desde cualquier ventana del juego (en el menú de inicio también las ofrece un clic derecho): cuántas partidas y rondas has jugado, cómo cayeron los castillos y cómo fueron las apuestas, tus puntuaciones y, para cada ronda, cuánto te acercaste a lo mejor que permitía el reparto. Restablecer estadísticas te pide antes tu contraseña.</translation>
    </message>
    <message>
        <source>Size: Ctrl and + makes every window of the game larger, Ctrl and - smaller, in steps from the size the game was made at up to three times that. Ctrl and 0 goes back to the size that suits your screen. You can also drag the edge of the game window, or maximise it: the table grows with the window and keeps its proportions, and the other windows take the same size. Merlonia remembers the size you chose.</source>
        <translation>Tamaño: Ctrl y + agranda cada ventana del juego, Ctrl y - la achica, por pasos desde el tamaño original del juego hasta el triple. Ctrl y 0 vuelve al tamaño que conviene a tu pantalla. También puedes arrastrar el borde de la ventana de juego o maximizarla: la mesa crece con la ventana y guarda sus proporciones, y las demás ventanas toman el mismo tamaño. Merlonia recuerda el tamaño que elijas.</translation>
    </message>
    <message>
        <source>At the table: Arrow keys: move the yellow ring over the cards you can take and the stack card (the first arrow key shows the ring). Return or Space: take the card in the ring, or turn the stack when the ring is on the stack card; a card that does not fit is refused with a buzz and, for a moment, a light red outline of dashes and dots, as with the mouse. S: turn a new stack card. T: Take Score (New Game after a game). H or ?: a hint. For about a second an outline shows the best card to take next: a double light blue line when all five castles can still be cleared that way, a dashed orange line when they cannot, a dotted white line around every card that fits when there was no time to think it through. An outline round the stack or Take Score says that this is the best thing to do. Escape: hide the ring.</source>
        <translation>En la mesa: Flechas: mover el anillo amarillo por las cartas que puedes tomar y por la carta del montón (la primera flecha muestra el anillo). Intro o Espacio: tomar la carta del anillo, o sacar carta cuando el anillo está en la carta del montón; una carta que no encaja se rechaza con un zumbido y, por un momento, un contorno rojo claro de rayas y puntos, como con el ratón. S: sacar una nueva carta del montón. T: Cobrar (Nueva partida tras una partida). H o ?: una pista. Durante un segundo, más o menos, un contorno muestra la mejor carta para tomar: doble y azul claro cuando así aún se pueden conquistar los cinco castillos, discontinuo y naranja cuando no, punteado y blanco alrededor de cada carta que encaja cuando no hubo tiempo de pensarlo. Un contorno alrededor del montón o de Cobrar dice que eso es lo mejor que puedes hacer. Escape: ocultar el anillo.</translation>
    </message>
    <message>
        <source>In the Hi-Lo gamble: Space: the Smiley, to play. H or Up: High. L or Down: Low.</source>
        <translation>En la apuesta Alta o Baja: Espacio: el Smiley, para jugar. H o Arriba: Alta. L o Abajo: Baja.</translation>
    </message>
    <message>
        <source>During the game, F10 and key combinations with Alt are ignored, so a slip of the finger cannot interrupt your round.</source>
        <translation>Durante la partida, F10 y las combinaciones de teclas con Alt se ignoran, para que un despiste del dedo no interrumpa tu ronda.</translation>
    </message>
    <message>
        <source>Every game is a number that deals its cards. A right click on the panel below the table (or the Menu key) names the game and offers it again, a game by its number, the game of the day, and practice; the start menu&apos;s right click offers the same. Only a new game can enter the high-score table. A practice game has no round clock, and there Ctrl and Z takes your presses back one by one.</source>
        <translation>Cada partida es un número que reparte sus cartas. Un clic derecho en el panel bajo la mesa (o la tecla Menú) nombra la partida y la ofrece otra vez, además de una partida por su número, la partida del día y la práctica; el clic derecho del menú de inicio ofrece lo mismo. Solo una partida nueva puede entrar en la tabla de récords. Una partida de práctica no tiene reloj de ronda, y en ella Ctrl y Z deshacen tus movimientos uno a uno.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Merlonia counts every game you play, in the file Statistics.log beside your high scores: the games you started and finished, how your rounds ended (the fifth castle, Take Score or the round clock), the castles you cleared in a round, the Bonus Rounds you reached, the gambles offered, taken, won and lost, your final scores and round gains, your longest run and the time you spent at the table.</source>
        <translation>Merlonia cuenta cada partida que juegas, en el archivo Statistics.log junto a tus récords: las partidas empezadas y terminadas, cómo acabaron tus rondas (el quinto castillo, Cobrar o el reloj de la ronda), los castillos conquistados en una ronda, las rondas extra alcanzadas, las apuestas ofrecidas, aceptadas, ganadas y perdidas, tus puntuaciones finales y ganancias por ronda, tu racha más larga y el tiempo que pasaste en la mesa.</translation>
    </message>
    <message>
        <source>While you play a round, Merlonia works out on the side the best its deal allowed from the start. The statistics show each round of your last game as what you made and the best possible, and your share of the best over all your rounds, with a chart of your last 20 games: the bars are the final scores, the line your share of the best. A deal too hard to work out in time is left out of the share.</source>
        <translation>Mientras juegas una ronda, Merlonia calcula aparte lo mejor que su reparto permitía desde el principio. Las estadísticas muestran cada ronda de tu última partida como lo que hiciste y lo mejor posible, y tu parte del mejor en todas tus rondas, con un gráfico de tus últimas 20 partidas: las barras son las puntuaciones finales y la línea tu parte del mejor. Un reparto demasiado difícil de calcular a tiempo queda fuera de la parte.</translation>
    </message>
    <message>
        <source>Ctrl and I opens the statistics from every window of the game; in the start menu a right click offers them too. Reset statistics asks for your password first and then starts the count anew.</source>
        <translation>Ctrl e I abre las estadísticas desde cualquier ventana del juego; en el menú de inicio también las ofrece un clic derecho. Restablecer estadísticas pide antes tu contraseña y luego empieza la cuenta de nuevo.</translation>
    </message>
    <message>
        <source>F1 opens this help from every window of the game, at the topic of that window: the start menu at the contents, the table at How to Play, the gamble at The Hi-Lo Gamble, the high scores and the name you enter at High Scores, the statistics and the best-line view at Statistics, the choice of a card deck at Card Decks and the picture tour at The Picture Tour.</source>
        <translation>F1 abre esta ayuda desde cualquier ventana del juego, en el tema de esa ventana: el menú de inicio en el índice, la mesa en Cómo se juega, la apuesta en La apuesta Alta o Baja, los récords y el nombre que escribes en Récords, las estadísticas y la vista de la mejor jugada en Estadísticas, la elección de una baraja en Barajas y el paseo de imágenes en El paseo de imágenes.</translation>
    </message>
    <message>
        <source>Show the best line, beside each round of your last game and on the table&apos;s right-click menu after a round, opens the best-line view: the round&apos;s deal on a table of its own, played press by press along the best line that was found, with the score, the run, the castles cleared and the pile as the rules make them. An outline marks the next press: a double light blue line when the line clears all five castles, a dashed orange line when it cannot.</source>
        <translation>Ver la mejor jugada, junto a cada ronda de tu última partida y en el menú del clic derecho de la mesa después de una ronda, abre la vista de la mejor jugada: el reparto de la ronda en una mesa propia, jugado movimiento a movimiento según la mejor jugada encontrada, con los puntos, la racha, los castillos conquistados y el mazo tal como los dan las reglas. Un contorno marca el siguiente movimiento: doble y azul claro cuando la jugada conquista los cinco castillos, discontinuo y naranja cuando no.</translation>
    </message>
    <message>
        <source>In the best-line view: Right arrow or Down: the next press. Left arrow or Up: one press back. Home: back to the deal as it was dealt. End: the end of the line, with the best gain and your own. Space: play the line by itself, two presses a second, from the deal when it is at its end; Space again pauses it. Escape: close the view. The buttons &lt; Back, Play, Forward &gt; and Close do the same.</source>
        <translation>En la vista de la mejor jugada: Flecha derecha o Abajo: el siguiente movimiento. Flecha izquierda o Arriba: un movimiento atrás. Inicio: de vuelta al reparto tal como se dio. Fin: el final de la jugada, con la mejor ganancia y la tuya. Espacio: reproducir la jugada sola, dos movimientos por segundo, desde el reparto cuando está al final; Espacio otra vez la pausa. Escape: cerrar la vista. Los botones &lt; Atrás, Reproducir, Adelante &gt; y Cerrar hacen lo mismo.</translation>
    </message>
    <message>
        <source>Once the game of the day is over, Copy the result of the game of the day on the table&apos;s right-click menu puts one line on the clipboard, ready to share: the day, the game&apos;s number, your final score and your share of the best possible.</source>
        <translation>Cuando termina la partida del día, Copiar el resultado de la partida del día en el menú del clic derecho de la mesa pone una línea en el portapapeles, lista para compartir: el día, el número de la partida, tus puntos finales y tu parte del mejor posible.</translation>
    </message>
    <message>
        <source>Card Decks</source>
        <translation>Barajas</translation>
    </message>
    <message>
        <source>Merlonia plays with cards of its own, and it can also play with a card deck installed on your desktop. Right-click the start menu and choose Card Deck…: the list shows Merlonia&apos;s own cards first, then every installed deck, each with a preview of an Ace, a King and its back. Choose one and click OK: the next game is dealt with it, and Merlonia remembers your choice.</source>
        <translation>Merlonia juega con cartas propias, pero también puede jugar con una baraja instalada en tu escritorio. Haz clic derecho en el menú de inicio y elige Baraja…: la lista muestra primero las cartas propias de Merlonia y después cada baraja instalada, cada una con una vista previa de un As, un Rey y su dorso. Elige una y haz clic en Aceptar: la siguiente partida se reparte con ella, y Merlonia recuerda tu elección.</translation>
    </message>
    <message>
        <source>Decks come with the card games of your desktop, for example in the packages kdegames-card-data-kf5 and gnome-cards-data; decks in the same folders of your own data folder are offered too. A deck whose cards do not all draw is not offered. If the deck you chose is removed later, Merlonia plays with its own cards again.</source>
        <translation>Las barajas vienen con los juegos de cartas de tu escritorio, por ejemplo en los paquetes kdegames-card-data-kf5 y gnome-cards-data; también se ofrecen las barajas de las mismas carpetas de tu propia carpeta de datos. Una baraja cuyas cartas no se dibujan todas no se ofrece. Si la baraja elegida se quita más tarde, Merlonia vuelve a jugar con sus propias cartas.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>line %1: the file does not start with &quot;MERLONIA HELP&quot;</source>
        <translation>línea %1: el archivo no empieza por «MERLONIA HELP»</translation>
    </message>
    <message>
        <source>line %1: a topic without a number</source>
        <translation>línea %1: un tema sin número</translation>
    </message>
    <message>
        <source>line %1: a second topic of one number</source>
        <translation>línea %1: un segundo tema con el mismo número</translation>
    </message>
    <message>
        <source>line %1: text before the first topic</source>
        <translation>línea %1: texto antes del primer tema</translation>
    </message>
    <message>
        <source>line %1: a link without a topic number</source>
        <translation>línea %1: un enlace sin número de tema</translation>
    </message>
    <message>
        <source>line %1: the file is empty</source>
        <translation>línea %1: el archivo está vacío</translation>
    </message>
    <message>
        <source>line %1: the file has no topic</source>
        <translation>línea %1: el archivo no tiene ningún tema</translation>
    </message>
    <message>
        <source>line %1: a link to topic %2, which is not there</source>
        <translation>línea %1: un enlace al tema %2, que no existe</translation>
    </message>
    <message>
        <source>Merlonia Help</source>
        <translation>Ayuda de Merlonia</translation>
    </message>
    <message>
        <source>See also:</source>
        <translation>Ver también:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>Índ&amp;ice</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>No se pudo abrir el archivo de ayuda %1.</translation>
    </message>
</context>
<context>
    <name>HiLo</name>
    <message>
        <source>     High/Low Card</source>
        <translation>     Carta alta o baja</translation>
    </message>
    <message>
        <source>Wanna gamble? Click &apos;Smiley&apos; to raise or lower your score by 50% !!</source>
        <translation>¿Te atreves? ¡Haz clic en el Smiley para subir o bajar tu puntuación un 50&#xa0;%!</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Gamble: raise or lower your score by 50%</source>
        <translation>Apuesta: subir o bajar tu puntuación un 50&#xa0;%</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Bet on a high card, Eight to King</source>
        <translation>Apostar por una carta alta, del Ocho al Rey</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Bet on a low card, Two to Seven</source>
        <translation>Apostar por una carta baja, del Dos al Siete</translation>
    </message>
    <message>
        <source>%1, high</source>
        <translation>%1, alta</translation>
    </message>
    <message>
        <source>%1, low</source>
        <translation>%1, baja</translation>
    </message>
    <message>
        <source>High card</source>
        <translation>Carta alta</translation>
    </message>
    <message>
        <source>Low card</source>
        <translation>Carta baja</translation>
    </message>
</context>
<context>
    <name>Merlon</name>
    <message>
        <source>Take Score</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>Round 1</source>
        <translation>Ronda 1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin del juego</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Ronda extra</translation>
    </message>
    <message>
        <source>Round 2</source>
        <translation>Ronda 2</translation>
    </message>
    <message>
        <source>MERLONIA</source>
        <translation>MERLONIA</translation>
    </message>
    <message>
        <source> MERLONIA</source>
        <translation> MERLONIA</translation>
    </message>
    <message numerus="yes">
        <source>%n CARDS LEFT</source>
        <translation>
            <numerusform>QUEDA %n CARTA</numerusform>
            <numerusform>QUEDAN %n CARTAS</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Castle %1 bonus</source>
        <translation>Bonificación del castillo %1</translation>
    </message>
    <message>
        <source>Castle %1 bonus %2</source>
        <translation>Bonificación del castillo %1: %2</translation>
    </message>
    <message>
        <source>Castle %1, cleared</source>
        <translation>Castillo %1, conquistado</translation>
    </message>
    <message>
        <source>Castle %1, standing</source>
        <translation>Castillo %1, en pie</translation>
    </message>
    <message>
        <source>Wow!</source>
        <translation>¡Guau!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>¡Increíble!</translation>
    </message>
    <message>
        <source>A required picture file castle2.bmp
could not be found. Although you can
continue to play, we recommend to reinstall
Merlonia from the installation diskettes
or CD-ROM.</source>
        <translation>No se encontró el archivo de imagen
necesario castle2.bmp. Puedes seguir
jugando, pero te recomendamos reinstalar
Merlonia desde los disquetes de instalación
o el CD-ROM.</translation>
    </message>
    <message>
        <source>Some image files are missing - you must re-install Merlonia!</source>
        <translation>Faltan algunos archivos de imagen: ¡tienes que reinstalar Merlonia!</translation>
    </message>
    <message>
        <source>A required sound or picture file could not
be found. Although you can continue to play,
we recommend to reinstall Merlonia from
the installation diskettes.</source>
        <translation>No se encontró un archivo de sonido o
de imagen necesario. Puedes seguir jugando,
pero te recomendamos reinstalar Merlonia
desde los disquetes de instalación.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Racha</translation>
    </message>
    <message>
        <source>Speed Bonus</source>
        <translation>Bono velocidad</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>High Run</source>
        <translation>Mejor racha</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Stack card, %1</source>
        <translation>Carta del montón, %1</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>se puede jugar</translation>
    </message>
    <message>
        <source>does not fit</source>
        <translation>no encaja</translation>
    </message>
    <message>
        <source>Practice: no round clock, Ctrl+Z takes a press back</source>
        <translation>Práctica: sin reloj de ronda, Ctrl+Z deshace un movimiento</translation>
    </message>
    <message>
        <source>Castle %1 bonus %2, paid</source>
        <translation>Bonificación del castillo %1: %2, pagada</translation>
    </message>
    <message>
        <source>Castle %1 bonus, %2 when cleared</source>
        <translation>Bonificación del castillo %1: %2 al conquistarlo</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>Refused: the stack</source>
        <translation>Rechazado: el montón</translation>
    </message>
    <message>
        <source>Refused: %1 does not fit on %2</source>
        <translation>Rechazado: %1 no encaja sobre %2</translation>
    </message>
    <message>
        <source>clears all five castles</source>
        <translation>conquista los cinco castillos</translation>
    </message>
    <message>
        <source>best line</source>
        <translation>mejor jugada</translation>
    </message>
    <message>
        <source>cards that fit</source>
        <translation>cartas que encajan</translation>
    </message>
    <message>
        <source>Hint, %1: %2</source>
        <translation>Pista, %1: %2</translation>
    </message>
    <message>
        <source>turn the stack</source>
        <translation>voltear el montón</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>,</source>
        <comment>the thousands separator of 12,000</comment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>Password</name>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Password Entry</source>
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <source>Leading or trailing spaces are not allowed</source>
        <translation>No se permiten espacios al principio ni al final</translation>
    </message>
    <message>
        <source>Password cannot have more then 10 characters!</source>
        <translation>¡La contraseña no puede tener más de 10 caracteres!</translation>
    </message>
    <message>
        <source>You need to enter a password.
before you can play Merlonia.
This password will be used to
enable the &apos;Erase High Scores&apos;
button.
Would you like to do this now?</source>
        <translation>Tienes que introducir una contraseña
antes de poder jugar a Merlonia.
Esta contraseña servirá para
activar el botón «Borrar récords».
¿Quieres hacerlo ahora?</translation>
    </message>
    <message>
        <source>Enter your password (max. 10 characters)</source>
        <translation>Introduce tu contraseña (máx. 10 caracteres)</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Introduce tu contraseña</translation>
    </message>
    <message>
        <source>You entered a wrong password.
Would you like to try again?</source>
        <translation>Has introducido una contraseña incorrecta.
¿Quieres volver a intentarlo?</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Would you like to enable
the &apos;Erase High Scores&apos; button?</source>
        <translation>¿Quieres activar
el botón «Borrar récords»?</translation>
    </message>
    <message>
        <source>Orvanel</source>
        <translation>Orvanel</translation>
    </message>
    <message>
        <source>Would you like to change your password</source>
        <translation>¿Quieres cambiar tu contraseña?</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Enter your new password (max. 10 characters)</source>
        <translation>Introduce tu nueva contraseña (máx. 10 caracteres)</translation>
    </message>
    <message>
        <source>New Password Entry</source>
        <translation>Introducir nueva contraseña</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>A directory, required for Merlonia to work,
is missing or corrupt. Reinstall Merlonia
from the installation diskettes or CD-ROM!</source>
        <translation>Falta o está dañada una carpeta
que Merlonia necesita. ¡Reinstala Merlonia
desde los disquetes de instalación o el CD-ROM!</translation>
    </message>
    <message>
        <source>Missing Directory</source>
        <translation>Falta una carpeta</translation>
    </message>
    <message>
        <source>Missing File ( %1 )</source>
        <translation>Falta un archivo ( %1 )</translation>
    </message>
    <message>
        <source>A required picture file %1
could not be found or is corrupt. Although
you can continue to play, we recommend to
reinstall Merlonia from the installation
diskettes or CD-ROM.</source>
        <translation>No se encontró o está dañado
el archivo de imagen necesario %1. Puedes
seguir jugando, pero te recomendamos
reinstalar Merlonia desde los disquetes
de instalación o el CD-ROM.</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Imagen: %1</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>No Name</source>
        <translation>Sin nombre</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics in %1 could not be read.</source>
        <translation>No se pudieron leer las estadísticas de %1.</translation>
    </message>
    <message>
        <source>The statistics in %1 could not be read; the file is kept as %2 and counting starts anew.</source>
        <translation>No se pudieron leer las estadísticas de %1; el archivo se guarda como %2 y la cuenta empieza de nuevo.</translation>
    </message>
    <message>
        <source>The statistics in %1 were written by a later version of Merlonia; this one leaves them as they are and keeps today&apos;s games to itself.</source>
        <translation>Las estadísticas de %1 las escribió una versión más nueva de Merlonia; esta las deja como están y se guarda para sí las partidas de hoy.</translation>
    </message>
    <message>
        <source>Round 1</source>
        <translation>Ronda 1</translation>
    </message>
    <message>
        <source>Round 2</source>
        <translation>Ronda 2</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Ronda extra</translation>
    </message>
    <message>
        <source>fifth castle</source>
        <translation>quinto castillo</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>tiempo agotado</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 h %2 min %3 s</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 / not measured</source>
        <translation>%1 / sin medir</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 / %2 (%3)</source>
        <translation>%1 / %2 (%3)</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>%1 started, %2 finished</source>
        <translation>%1 empezadas, %2 terminadas</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>%1 (fifth castle %2, Take Score %3, time-out %4)</source>
        <translation>%1 (quinto castillo %2, Cobrar %3, tiempo agotado %4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Castles cleared in a round</source>
        <translation>Castillos conquistados por ronda</translation>
    </message>
    <message>
        <source>Bonus Rounds reached</source>
        <translation>Rondas extra alcanzadas</translation>
    </message>
    <message>
        <source>Gambles</source>
        <translation>Apuestas</translation>
    </message>
    <message>
        <source>%1 offered, %2 taken, %3 won, %4 lost</source>
        <translation>%1 ofrecidas, %2 aceptadas, %3 ganadas, %4 perdidas</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Puntuaciones finales</translation>
    </message>
    <message>
        <source>best %1, average %2</source>
        <translation>mejor %1, media %2</translation>
    </message>
    <message>
        <source>Last final scores</source>
        <translation>Últimas puntuaciones finales</translation>
    </message>
    <message>
        <source>Round gains</source>
        <translation>Ganancias por ronda</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Racha más larga</translation>
    </message>
    <message>
        <source>Time at the table</source>
        <translation>Tiempo en la mesa</translation>
    </message>
    <message>
        <source>Share of the best possible</source>
        <translation>Parte del mejor posible</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>no round ended yet</source>
        <translation>aún no ha acabado ninguna ronda</translation>
    </message>
    <message>
        <source>Last game, %1, you / best possible</source>
        <translation>Última partida, %1, tú / mejor posible</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Restablecer estadísticas</translation>
    </message>
    <message>
        <source>Statistics can only be reset with your password.
Choose one in the start menu first.</source>
        <translation>Las estadísticas solo se restablecen con tu contraseña.
Elige una primero en el menú de inicio.</translation>
    </message>
    <message>
        <source>You entered a wrong password.
The statistics stay as they are.</source>
        <translation>Has introducido una contraseña incorrecta.
Las estadísticas se quedan como están.</translation>
    </message>
    <message>
        <source>Reset all statistics?
Every game counted so far is forgotten.</source>
        <translation>¿Restablecer todas las estadísticas?
Se olvidarán todas las partidas contadas hasta ahora.</translation>
    </message>
    <message>
        <source>There is not enough memory to save the statistics in %1.</source>
        <translation>No hay memoria suficiente para guardar las estadísticas en %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 rounds measured</source>
        <translation>
            <numerusform>%1 en %2 ronda medida</numerusform>
            <numerusform>%1 en %2 rondas medidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Practice games, counted apart</source>
        <translation>Partidas de práctica, contadas aparte</translation>
    </message>
    <message numerus="yes">
        <source>%1 started, %2 finished, %3 rounds</source>
        <translation>
            <numerusform>%1 empezadas, %2 terminadas, %3 ronda</numerusform>
            <numerusform>%1 empezadas, %2 terminadas, %3 rondas</numerusform>
        </translation>
    </message>
    <message>
        <source>Last game played</source>
        <translation>Última partida jugada</translation>
    </message>
    <message>
        <source>not numbered</source>
        <translation>sin número</translation>
    </message>
    <message>
        <source>Game %1 (game of the day)</source>
        <translation>Partida %1 (partida del día)</translation>
    </message>
    <message>
        <source>Merlonia, game of the day %1 (game %2): %3 points, best possible not measured</source>
        <translation>Merlonia, partida del día %1 (partida %2): %3 puntos, mejor posible sin medir</translation>
    </message>
    <message>
        <source>Merlonia, game of the day %1 (game %2): %3 points, %4 of the best possible</source>
        <translation>Merlonia, partida del día %1 (partida %2): %3 puntos, %4 del mejor posible</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 rounds played without a hint, %3</source>
        <translation>
            <numerusform>%1 de %2 ronda jugada sin pista, %3</numerusform>
            <numerusform>%1 de %2 rondas jugadas sin pista, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hints used</source>
        <translation>
            <numerusform>%1 pista usada</numerusform>
            <numerusform>%1 pistas usadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatsChart</name>
    <message>
        <source>Chart of the last games: no game finished yet</source>
        <translation>Gráfico de las últimas partidas: aún no ha acabado ninguna</translation>
    </message>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2, share of the best possible from %3 to %4</source>
        <translation>
            <numerusform>Gráfico de la última partida: puntuación final de %1 a %2, parte del mejor posible de %3 a %4</numerusform>
            <numerusform>Gráfico de las últimas %n partidas: puntuaciones finales de %1 a %2, parte del mejor posible de %3 a %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2</source>
        <translation>
            <numerusform>Gráfico de la última partida: puntuación final de %1 a %2</numerusform>
            <numerusform>Gráfico de las últimas %n partidas: puntuaciones finales de %1 a %2</numerusform>
        </translation>
    </message>
    <message>
        <source>  Final scores</source>
        <translation>  Puntuaciones finales</translation>
    </message>
    <message>
        <source>Share of the best possible (top: 100%)</source>
        <translation>Parte del mejor posible (arriba: 100&#xa0;%)</translation>
    </message>
    <message>
        <source>No game finished yet</source>
        <translation>Aún no ha acabado ninguna partida</translation>
    </message>
    <message>
        <source>older</source>
        <translation>anteriores</translation>
    </message>
    <message>
        <source>last game</source>
        <translation>última partida</translation>
    </message>
</context>
<context>
    <name>StatsWindow</name>
    <message>
        <source>Statistics	Ctrl+I</source>
        <translation>Estadísticas	Ctrl+I</translation>
    </message>
    <message>
        <source>Merlonia Statistics</source>
        <translation>Estadísticas de Merlonia</translation>
    </message>
    <message>
        <source>Your games of Merlonia</source>
        <translation>Tus partidas de Merlonia</translation>
    </message>
    <message>
        <source>&amp;Reset statistics</source>
        <translation>&amp;Restablecer estadísticas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Guardadas en %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Sin guardar: %1</translation>
    </message>
    <message>
        <source>Show the best line</source>
        <translation>Ver la mejor jugada</translation>
    </message>
    <message>
        <source>Show the best line of %1</source>
        <translation>Ver la mejor jugada de la %1</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>Undo the last press	Ctrl+Z</source>
        <translation>Deshacer el último movimiento	Ctrl+Z</translation>
    </message>
    <message>
        <source>Copy the result of the game of the day</source>
        <translation>Copiar el resultado de la partida del día</translation>
    </message>
    <message>
        <source>This line is now on the clipboard, ready to share:
%1</source>
        <translation>Esta línea ya está en el portapapeles, lista para compartir:
%1</translation>
    </message>
</context>
<context>
    <name>Zephhisc</name>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>  Enter your name  (10 characters max.) and click &apos;Ok&apos;.</source>
        <translation>  Escribe tu nombre  (máx. 10 caracteres) y haz clic en «Ok».</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>Zephmenu</name>
    <message>
        <source>%1 %2 - a card game of castles</source>
        <translation>%1 %2 - un juego de cartas y castillos</translation>
    </message>
    <message>
        <source>Merlonia cannot run in 16 color mode.
Change your screen setting to at least
256 colors. If your graphic card does not
support at least 256 colors, you need to
upgrade to a better graphic card.</source>
        <translation>Merlonia no funciona en modo de 16 colores.
Cambia la configuración de tu pantalla
a 256 colores como mínimo. Si tu tarjeta
gráfica no admite 256 colores, necesitas
una tarjeta gráfica mejor.</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>Configuración de pantalla</translation>
    </message>
    <message>
        <source>Your display is currently set to
256 colors. If your graphic card
supports any settings higher than
the current one we recommend to
change it. Since Merlonia uses
24-bit image files you will enjoy the
highest viewing quality only if your
display is set to 24-bit color.</source>
        <translation>Tu pantalla está configurada ahora
a 256 colores. Si tu tarjeta gráfica
admite un ajuste más alto que el
actual, te recomendamos cambiarlo.
Como Merlonia usa imágenes
de 24 bits, solo disfrutarás de
la mejor calidad si tu pantalla
está en color de 24 bits.</translation>
    </message>
    <message>
        <source>Merlonia Screen Setting</source>
        <translation>Configuración de pantalla de Merlonia</translation>
    </message>
    <message>
        <source>Screen Setting: %1 bit color (256 colors)</source>
        <translation>Pantalla: color de %1 bits (256 colores)</translation>
    </message>
    <message>
        <source>Screen Setting: %1 bit color</source>
        <translation>Pantalla: color de %1 bits</translation>
    </message>
    <message>
        <source>Click on the &apos;Start Game&apos; button to start Merlonia. If you would like to erase the high scores or change your password, click on the &apos;Password&apos; button. To watch %1&apos;s pictures click on the &apos;%1&apos; button.</source>
        <translation>Haz clic en el botón «Empezar» para jugar a Merlonia. Si quieres borrar los récords o cambiar tu contraseña, haz clic en el botón «Contraseña». Para ver las imágenes de %1, haz clic en el botón «%1».</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válido</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como el escritorio</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Merlonia speaks the language you chose from its next start.</source>
        <translation>Merlonia hablará el idioma elegido desde su próximo inicio.</translation>
    </message>
    <message>
        <source>Merlonia Start Menu</source>
        <translation>Menú de inicio de Merlonia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Erase &amp;High Scores</source>
        <translation>Borrar &amp;récords</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>&amp;Exit Game</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Contraseña</translation>
    </message>
</context>
<context>
    <name>Zephmess</name>
    <message>
        <source>Get ready</source>
        <translation>Prepárate</translation>
    </message>
    <message>
        <source>Get ready for Round 2</source>
        <translation>Prepárate para la Ronda 2</translation>
    </message>
    <message>
        <source>Get ready for Bonus Round</source>
        <translation>Prepárate para la ronda extra</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Prepárate...</translation>
    </message>
    <message>
        <source>Merlonia</source>
        <translation>Merlonia</translation>
    </message>
</context>
<context>
    <name>Zephtour</name>
    <message>
        <source>No information available</source>
        <translation>No hay información disponible</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Start Slide</source>
        <translation>Diapositivas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Print Picture</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The picture tour has no pictures to show.</source>
        <translation>El paseo de imágenes no tiene imágenes que mostrar.</translation>
    </message>
    <message>
        <source>Stop Slide</source>
        <translation>Parar</translation>
    </message>
</context>
</TS>
