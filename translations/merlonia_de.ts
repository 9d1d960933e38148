<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1  (Windows 95/98)</source>
        <translation>Version %1  (Windows 95/98)</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>About MyApp</source>
        <translation>Über MeineApp</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Anwendungstitel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
</context>
<context>
    <name>BestLineWindow</name>
    <message>
        <source>turn the stack</source>
        <translation>den Stapel aufdecken</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Kassieren</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Merlonia Best Line</source>
        <translation>Merlonia – der beste Weg</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Forward &gt;</source>
        <translation>Vor &gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1: the best line</source>
        <translation>%1: der beste Weg</translation>
    </message>
    <message>
        <source>The deal as it was dealt. Its best line is not known yet.</source>
        <translation>Die Verteilung, wie sie gegeben wurde. Ihr bester Weg ist noch nicht bekannt.</translation>
    </message>
    <message>
        <source>Press %1 of %2: %3.</source>
        <translation>Zug %1 von %2: %3.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Als Nächstes: %1.</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>Die Runde ist vorbei.</translation>
    </message>
    <message>
        <source>Best gain: %1, all five castles cleared.</source>
        <translation>Bester Gewinn: %1, alle fünf Burgen erobert.</translation>
    </message>
    <message>
        <source>Best gain: %1; all five castles could be cleared, but for fewer points.</source>
        <translation>Bester Gewinn: %1; alle fünf Burgen wären zu erobern gewesen, aber für weniger Punkte.</translation>
    </message>
    <message>
        <source>Best gain: %1; the five castles could not all be cleared.</source>
        <translation>Bester Gewinn: %1; die fünf Burgen waren nicht alle zu erobern.</translation>
    </message>
    <message>
        <source>Best gain: %1; whether all five castles could be cleared is not known.</source>
        <translation>Bester Gewinn: %1; ob alle fünf Burgen zu erobern waren, ist nicht bekannt.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1, all five castles cleared.</source>
        <translation>Bester Gewinn, den die Suche in ihrer Zeit fand: %1, alle fünf Burgen erobert.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; all five castles could be cleared, but for fewer points.</source>
        <translation>Bester Gewinn, den die Suche in ihrer Zeit fand: %1; alle fünf Burgen wären zu erobern gewesen, aber für weniger Punkte.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; the five castles could not all be cleared.</source>
        <translation>Bester Gewinn, den die Suche in ihrer Zeit fand: %1; die fünf Burgen waren nicht alle zu erobern.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; whether all five castles could be cleared is not known.</source>
        <translation>Bester Gewinn, den die Suche in ihrer Zeit fand: %1; ob alle fünf Burgen zu erobern waren, ist nicht bekannt.</translation>
    </message>
    <message>
        <source>Your gain: %1.</source>
        <translation>Dein Gewinn: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Castles cleared</source>
        <translation>Eroberte Burgen</translation>
    </message>
    <message>
        <source>%1 of 5</source>
        <translation>%1 von 5</translation>
    </message>
    <message>
        <source>Pile</source>
        <translation>Talon</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message numerus="yes">
        <source>The deal as it was dealt, %n presses to come.</source>
        <translation>
            <numerusform>Die Verteilung, wie sie gegeben wurde, noch %n Zug.</numerusform>
            <numerusform>Die Verteilung, wie sie gegeben wurde, noch %n Züge.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game %1, %2: the best line</source>
        <translation>Spiel %1, %2: der beste Weg</translation>
    </message>
    <message>
        <source>The deal as it was dealt. Its best line is being searched for.</source>
        <translation>Die Verteilung, wie sie gegeben wurde. Ihr bester Weg wird gerade gesucht.</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2-%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Data folder: %1</source>
        <translation>Datenordner: %1</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>„%1 --help“ zeigt die Optionen.</translation>
    </message>
    <message>
        <source>Merlonia, a card game: take five castles of cards down onto the stack,
one rank up or down at a time, against the round clock.</source>
        <translation>Merlonia, ein Kartenspiel: Trag fünf Burgen aus Karten auf den Stapel ab,
immer einen Rang höher oder tiefer, gegen die Rundenuhr.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the folder the game&apos;s data is read from and the folder your high scores and password are kept in, then exit.</source>
        <translation>Den Ordner zeigen, aus dem das Spiel seine Daten liest, und den Ordner, in dem deine Highscores und dein Passwort liegen, dann beenden.</translation>
    </message>
    <message>
        <source>Show the statistics of your games, then exit.</source>
        <translation>Die Statistik deiner Spiele zeigen, dann beenden.</translation>
    </message>
    <message>
        <source>With --statistics: as one JSON object.</source>
        <translation>Mit --statistics: als ein JSON-Objekt.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Your high scores and password are kept in the folder that
&apos;%1 --paths&apos; shows.</source>
        <translation>Deine Highscores und dein Passwort liegen in dem Ordner,
den „%1 --paths“ zeigt.</translation>
    </message>
    <message>
        <source>--json goes with --statistics.</source>
        <translation>--json geht nur zusammen mit --statistics.</translation>
    </message>
    <message>
        <source>Start with game number N (1 to %1); its score does not enter the high-score table.</source>
        <translation>Mit Spiel Nummer N beginnen (1 bis %1); seine Punkte kommen nicht in die Highscore-Tabelle.</translation>
    </message>
    <message>
        <source>Start with the game of the day, the same for everybody today.</source>
        <translation>Mit dem Spiel des Tages beginnen, heute für alle dasselbe.</translation>
    </message>
    <message>
        <source>--game and --daily cannot go together.</source>
        <translation>--game und --daily gehen nicht zusammen.</translation>
    </message>
    <message>
        <source>Start with a practice game (of --game N or --daily, else a new number): no round clock, Ctrl+Z takes a press back, no high score.</source>
        <translation>Mit einem Übungsspiel beginnen (von --game N oder --daily, sonst einer neuen Nummer): keine Rundenuhr, Strg+Z nimmt einen Zug zurück, kein Highscore.</translation>
    </message>
    <message>
        <source>Player files (Scores.log, Inf.log, Statistics.log): %1</source>
        <translation>Spielerdateien (Scores.log, Inf.log, Statistics.log): %1</translation>
    </message>
    <message>
        <source>%1... (%2 characters)</source>
        <translation>%1... (%2 Zeichen)</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
</context>
<context>
    <name>DeckChooser</name>
    <message>
        <source>Card Deck</source>
        <translation>Kartenblatt</translation>
    </message>
    <message>
        <source>Card decks</source>
        <translation>Kartenblätter</translation>
    </message>
    <message>
        <source>Merlonia&apos;s own cards</source>
        <translation>Merlonias eigene Karten</translation>
    </message>
    <message>
        <source>Looking at the installed decks...</source>
        <translation>Die installierten Kartenblätter werden geprüft...</translation>
    </message>
    <message>
        <source>Preview of the deck</source>
        <translation>Vorschau des Kartenblatts</translation>
    </message>
    <message>
        <source>Card Deck…</source>
        <translation>Kartenblatt…</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file %1 belongs to another user, so Merlonia does not use it.</source>
        <translation>Die Datei %1 gehört einem anderen Benutzer, darum verwendet Merlonia sie nicht.</translation>
    </message>
    <message>
        <source>Merlonia starts with its usual settings and keeps what you change for this game only.</source>
        <translation>Merlonia startet mit seinen üblichen Einstellungen und behält, was du änderst, nur für dieses Spiel.</translation>
    </message>
    <message>
        <source>Your high scores and your password last for this game only.</source>
        <translation>Deine Highscores und dein Passwort gelten nur für dieses Spiel.</translation>
    </message>
    <message>
        <source>The folder %1 is a link that is not yours or leads to a folder that is not yours, so Merlonia keeps none of your files there.</source>
        <translation>Der Ordner %1 ist eine Verknüpfung, die nicht dir gehört oder zu einem Ordner führt, der nicht dir gehört; darum legt Merlonia keine deiner Dateien dort ab.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2.</source>
        <translation>Die Datei %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 is a folder, not a file, so Merlonia cannot use it.</source>
        <translation>Die Datei %1 ist ein Ordner, keine Datei, darum kann Merlonia sie nicht verwenden.</translation>
    </message>
    <message>
        <source>The file %1 is a named pipe, not a file, so Merlonia cannot use it.</source>
        <translation>Die Datei %1 ist eine benannte Pipe, keine Datei, darum kann Merlonia sie nicht verwenden.</translation>
    </message>
    <message>
        <source>The file %1 is a device, not a file, so Merlonia cannot use it.</source>
        <translation>Die Datei %1 ist ein Gerät, keine Datei, darum kann Merlonia sie nicht verwenden.</translation>
    </message>
    <message>
        <source>The file %1 is a socket, not a file, so Merlonia cannot use it.</source>
        <translation>Die Datei %1 ist ein Socket, keine Datei, darum kann Merlonia sie nicht verwenden.</translation>
    </message>
    <message>
        <source>The file %1 is something other than a file, not a file, so Merlonia cannot use it.</source>
        <translation>Die Datei %1 ist etwas anderes als eine Datei, darum kann Merlonia sie nicht verwenden.</translation>
    </message>
    <message>
        <source>The file %1 is a link to a file that does not exist; Merlonia does not create files through such a link.</source>
        <translation>Die Datei %1 ist eine Verknüpfung auf eine Datei, die es nicht gibt; über eine solche Verknüpfung legt Merlonia keine Dateien an.</translation>
    </message>
    <message>
        <source>The file %1 is a link that is not yours or leads to a file that is not yours; Merlonia does not write through it.</source>
        <translation>Die Datei %1 ist eine Verknüpfung, die nicht dir gehört oder zu einer Datei führt, die nicht dir gehört; Merlonia schreibt nicht über sie.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>The file %1 is larger than the %2 such a file may hold, so Merlonia does not read it.</source>
        <translation>Die Datei %1 ist größer als die %2, die eine solche Datei haben darf, darum liest Merlonia sie nicht.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high run. %1
The game goes on.</source>
        <translation>Merlonia kann die beste Serie nicht speichern. %1
Das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high run in %1: %2.</source>
        <translation>Merlonia kann die beste Serie nicht in %1 speichern: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot save your password. %1
The game goes on.</source>
        <translation>Merlonia kann dein Passwort nicht speichern. %1
Das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>Merlonia cannot save your password in %1: %2.</source>
        <translation>Merlonia kann dein Passwort nicht in %1 speichern: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high scores. %1
The game goes on.</source>
        <translation>Merlonia kann die Highscores nicht speichern. %1
Das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high scores in %1: %2.</source>
        <translation>Merlonia kann die Highscores nicht in %1 speichern: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot create its folder %1: %2.
It keeps your high scores and your password there.
Make sure you may write in %3, then start Merlonia again.</source>
        <translation>Merlonia kann seinen Ordner %1 nicht anlegen: %2.
Dort bewahrt es deine Highscores und dein Passwort auf.
Sorg dafür, dass du in %3 schreiben darfst, und starte Merlonia dann neu.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user, so Merlonia keeps none of your files there.</source>
        <translation>Der Ordner %1 gehört einem anderen Benutzer; darum legt Merlonia keine deiner Dateien dort ab.</translation>
    </message>
    <message>
        <source>Merlonia can no longer keep your files in %1, so it keeps them in %2 from now on.</source>
        <translation>Merlonia kann deine Dateien nicht mehr in %1 ablegen und legt sie ab jetzt in %2 ab.</translation>
    </message>
    <message>
        <source>%1 went along.</source>
        <translation>Mitgenommen: %1.</translation>
    </message>
    <message>
        <source>What could not go along stays in %1.</source>
        <translation>Was nicht mitgenommen werden konnte, bleibt in %1.</translation>
    </message>
</context>
<context>
    <name>GameChoices</name>
    <message>
        <source>Play the last game again</source>
        <translation>Das letzte Spiel noch einmal</translation>
    </message>
    <message>
        <source>Type the number of the game to play (1 to %1):</source>
        <translation>Gib die Nummer des Spiels ein (1 bis %1):</translation>
    </message>
    <message>
        <source>Play game number…</source>
        <translation>Spiel Nummer …</translation>
    </message>
    <message>
        <source>Game of the day</source>
        <translation>Spiel des Tages</translation>
    </message>
    <message>
        <source>Play game number</source>
        <translation>Spiel Nummer</translation>
    </message>
    <message>
        <source>Play this game again</source>
        <translation>Dieses Spiel noch einmal</translation>
    </message>
    <message>
        <source>Practise the last game</source>
        <translation>Das letzte Spiel üben</translation>
    </message>
    <message>
        <source>Practise game number…</source>
        <translation>Spiel Nummer üben …</translation>
    </message>
    <message>
        <source>Practise game number</source>
        <translation>Spiel Nummer üben</translation>
    </message>
    <message>
        <source>Practise this game</source>
        <translation>Dieses Spiel üben</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>%1 is not a game number. A game number is a whole number from 1 to %2.</source>
        <translation>%1 ist keine Spielnummer. Eine Spielnummer ist eine ganze Zahl von 1 bis %2.</translation>
    </message>
    <message>
        <source>A game number cannot be negative. A game number is a whole number from 1 to %2.</source>
        <translation>Eine Spielnummer kann nicht negativ sein. Eine Spielnummer ist eine ganze Zahl von 1 bis %2.</translation>
    </message>
    <message>
        <source>%1 is too large. A game number is a whole number from 1 to %2.</source>
        <translation>%1 ist zu groß. Eine Spielnummer ist eine ganze Zahl von 1 bis %2.</translation>
    </message>
    <message>
        <source>There is no game 0. A game number is a whole number from 1 to %2.</source>
        <translation>Es gibt kein Spiel 0. Eine Spielnummer ist eine ganze Zahl von 1 bis %2.</translation>
    </message>
    <message>
        <source>Game %1 (chosen by number)</source>
        <translation>Spiel %1 (nach Nummer gewählt)</translation>
    </message>
    <message>
        <source>Game %1 (played again)</source>
        <translation>Spiel %1 (noch einmal gespielt)</translation>
    </message>
    <message>
        <source>Game %1 (game of the day %2)</source>
        <translation>Spiel %1 (Spiel des Tages %2)</translation>
    </message>
    <message>
        <source>Game %1 (practice)</source>
        <translation>Spiel %1 (Übung)</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: you chose this game by its number. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Deine Punkte kommen nicht in die Highscore-Tabelle: Du hast dieses Spiel nach seiner Nummer gewählt. Nur die Punkte eines neuen Spiels (Spiel starten oder Neues Spiel) kommen hinein.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: you played this game again. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Deine Punkte kommen nicht in die Highscore-Tabelle: Du hast dieses Spiel noch einmal gespielt. Nur die Punkte eines neuen Spiels (Spiel starten oder Neues Spiel) kommen hinein.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: this was the game of the day. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Deine Punkte kommen nicht in die Highscore-Tabelle: Das war das Spiel des Tages. Nur die Punkte eines neuen Spiels (Spiel starten oder Neues Spiel) kommen hinein.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: this was a practice game. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Deine Punkte kommen nicht in die Highscore-Tabelle: Das war ein Übungsspiel. Nur die Punkte eines neuen Spiels (Spiel starten oder Neues Spiel) kommen hinein.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Welcome to Merlonia! Five castles of cards stand on the table, and your task is to clear them, card by card, before the round clock runs out. Quick eyes, long runs and a little courage in the Hi-Lo gamble bring the big scores.</source>
        <translation>Willkommen bei Merlonia! Fünf Burgen aus Karten stehen auf dem Tisch, und deine Aufgabe ist es, sie Karte für Karte abzutragen, bevor die Rundenuhr abläuft. Ein schneller Blick, lange Serien und ein wenig Mut beim Hoch-Tief-Spiel bringen die großen Punktzahlen.</translation>
    </message>
    <message>
        <source>Choose a topic:</source>
        <translation>Wähle ein Thema:</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>Five castles of cards stand on the table. Each castle has a top card; the top row of 5 cards are the castle tops. Below them lie rows of 8, 7 and 6 cards, overlapping like the bricks of a wall. At the deal only the bottom row of 6 cards lies face up. A card turns face up as soon as every card covering it has been taken.</source>
        <translation>Fünf Burgen aus Karten stehen auf dem Tisch. Jede Burg hat eine Spitzenkarte; die oberste Reihe aus 5 Karten sind die Burgspitzen. Darunter liegen Reihen aus 8, 7 und 6 Karten, versetzt wie die Ziegel einer Mauer. Beim Geben liegt nur die unterste Reihe aus 6 Karten offen. Eine Karte wird aufgedeckt, sobald jede Karte, die sie verdeckt, genommen ist.</translation>
    </message>
    <message>
        <source>Below the castles sits the stack: a pile of 25 face-down cards and one face-up card beside it, the stack card.</source>
        <translation>Unter den Burgen liegt der Stapel: ein Talon aus 25 verdeckten Karten und daneben eine offene Karte, die Stapelkarte.</translation>
    </message>
    <message>
        <source>Click a face-up card that is one rank above or one rank below the stack card to take it onto the stack. It then becomes the new stack card. Suits do not matter, and the ranks go round the corner: King and Ace are neighbours, so on a King you may play a Queen or an Ace.</source>
        <translation>Klick auf eine offene Karte, die einen Rang über oder unter der Stapelkarte liegt, um sie auf den Stapel zu nehmen. Sie ist dann die neue Stapelkarte. Die Farben spielen keine Rolle, und die Ränge gehen um die Ecke: König und Ass sind Nachbarn, auf einen König darfst du also eine Dame oder ein Ass legen.</translation>
    </message>
    <message>
        <source>When no card fits, click the stack card to turn a new card from the pile. This costs 100 points and ends your run. A click on a card that does not fit is refused with a buzz.</source>
        <translation>Passt keine Karte, klick auf die Stapelkarte, um eine neue Karte vom Talon aufzudecken. Das kostet 100 Punkte und beendet deine Serie. Ein Klick auf eine Karte, die nicht passt, wird mit einem Summen abgewiesen.</translation>
    </message>
    <message>
        <source>Taking a castle&apos;s top card clears that castle.</source>
        <translation>Wer die Spitzenkarte einer Burg nimmt, hat die Burg erobert.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>A run is the cards you take in a row without turning a new stack card. The first card of a run scores 100 points, the second 200, the third 300: the n-th card of a run scores 100 x n points. Reach a run of 7 and the game cheers &quot;Wow!&quot;; at 14 it is &quot;Awesome!&quot;. The longest run you have ever played is kept as the High Run.</source>
        <translation>Eine Serie sind die Karten, die du nacheinander nimmst, ohne eine neue Stapelkarte aufzudecken. Die erste Karte einer Serie bringt 100 Punkte, die zweite 200, die dritte 300: Die n-te Karte einer Serie bringt 100 x n Punkte. Bei einer Serie von 7 jubelt das Spiel „Wow!“, bei 14 „Wahnsinn!“. Die längste Serie, die du je gespielt hast, bleibt als beste Serie stehen.</translation>
    </message>
    <message>
        <source>Turning a new stack card from the pile costs 100 points and starts a new run.</source>
        <translation>Eine neue Stapelkarte vom Talon aufzudecken kostet 100 Punkte und beginnt eine neue Serie.</translation>
    </message>
    <message>
        <source>Clearing castles pays more and more within a round: the first castle cleared pays 2,000 points, the second 4,000, the third 6,000, the fourth 8,000 and the fifth 10,000.</source>
        <translation>Eroberte Burgen bringen innerhalb einer Runde immer mehr: die erste 2.000 Punkte, die zweite 4.000, die dritte 6.000, die vierte 8.000 und die fünfte 10.000.</translation>
    </message>
    <message>
        <source>The Speed Bonus starts at 1,200 points. The round clock starts with your first move, and every 4 seconds the Speed Bonus drops by 50.</source>
        <translation>Der Tempobonus beginnt bei 1.200 Punkten. Die Rundenuhr startet mit deinem ersten Zug, und alle 4 Sekunden sinkt der Tempobonus um 50.</translation>
    </message>
    <message>
        <source>If you cleared at least three castles when the round ends, you earn an end-of-round bonus: 1,000 points for every card still left in the pile, plus the Speed Bonus that is left.</source>
        <translation>Hast du am Ende der Runde mindestens drei Burgen erobert, bekommst du einen Rundenbonus: 1.000 Punkte für jede Karte, die noch im Talon liegt, dazu den restlichen Tempobonus.</translation>
    </message>
    <message>
        <source>Rounds and the Bonus Round</source>
        <translation>Runden und die Bonusrunde</translation>
    </message>
    <message>
        <source>A round ends in one of three ways: you clear the fifth castle, you click Take Score, or the time runs out 96 seconds after your first move.</source>
        <translation>Eine Runde endet auf eine von drei Arten: Du eroberst die fünfte Burg, du klickst auf Kassieren, oder die Zeit läuft 96 Sekunden nach deinem ersten Zug ab.</translation>
    </message>
    <message>
        <source>Every game starts with 2,500 points and has two rounds, Round 1 and Round 2. Round 2 starts with at least 2,500 points, even if the first round went badly.</source>
        <translation>Jedes Spiel beginnt mit 2.500 Punkten und hat zwei Runden, Runde 1 und Runde 2. Runde 2 beginnt mit mindestens 2.500 Punkten, auch wenn die erste Runde schlecht lief.</translation>
    </message>
    <message>
        <source>End Round 2 with 80,000 points or more and you have earned a Bonus Round: one more deal to raise your score even higher.</source>
        <translation>Beendest du Runde 2 mit 80.000 Punkten oder mehr, hast du dir eine Bonusrunde verdient: noch ein Spiel, um deine Punktzahl noch höher zu treiben.</translation>
    </message>
    <message>
        <source>After every round the Hi-Lo gamble is offered.</source>
        <translation>Nach jeder Runde wird das Hoch-Tief-Spiel angeboten.</translation>
    </message>
    <message>
        <source>The Hi-Lo Gamble</source>
        <translation>Das Hoch-Tief-Spiel</translation>
    </message>
    <message>
        <source>After every round you may gamble with your score. A Smiley appears: click it within about 3.5 seconds to play, or let it pass to keep your score as it is.</source>
        <translation>Nach jeder Runde darfst du mit deinen Punkten zocken. Ein Smiley erscheint: Klick ihn innerhalb von etwa 3,5 Sekunden an, um zu spielen, oder lass ihn vorübergehen, dann bleiben deine Punkte, wie sie sind.</translation>
    </message>
    <message>
        <source>In the gamble, cards flash one after another, alternately from a low range (Two to Seven) and a high range (Eight to King). Click High while a high card shows, or Low while a low card shows. If you are right, you win and your score grows by half. If you miss, your score is halved.</source>
        <translation>Beim Hoch-Tief-Spiel blitzen Karten nacheinander auf, abwechselnd aus einem tiefen Bereich (Zwei bis Sieben) und einem hohen (Acht bis König). Klick auf Hoch, solange eine hohe Karte zu sehen ist, oder auf Tief, solange eine tiefe zu sehen ist. Liegst du richtig, gewinnst du, und deine Punkte wachsen um die Hälfte. Liegst du daneben, werden deine Punkte halbiert.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Highscores</translation>
    </message>
    <message>
        <source>The five best scores are kept, each with the player&apos;s name. When your final score beats the fifth score in the table, it enters the table and you type your name: up to 10 characters, shown in capital letters.</source>
        <translation>Die fünf besten Punktzahlen werden aufbewahrt, jede mit dem Namen des Spielers. Schlägt deine Endpunktzahl die fünfte der Tabelle, kommt sie in die Tabelle, und du gibst deinen Namen ein: bis zu 10 Zeichen, in Großbuchstaben gezeigt.</translation>
    </message>
    <message>
        <source>After a game, the Take Score button reads New Game: click it to start again.</source>
        <translation>Nach einem Spiel heißt der Knopf Kassieren „Neues Spiel“: Klick darauf, um von vorn zu beginnen.</translation>
    </message>
    <message>
        <source>A little secret: double-click the panel at the bottom of the table. The title gains a blank, and in the Hi-Lo gamble the High and Low buttons appear at once.</source>
        <translation>Ein kleines Geheimnis: Doppelklick auf die Leiste unten am Tisch. Der Titel bekommt ein Leerzeichen dazu, und im Hoch-Tief-Spiel erscheinen die Knöpfe Hoch und Tief sofort.</translation>
    </message>
    <message>
        <source>The Start Menu and the Password</source>
        <translation>Das Startmenü und das Passwort</translation>
    </message>
    <message>
        <source>The start menu offers Start Game, Exit Game, Help, About, the picture tour (the button shows the name of the person whose pictures they are), Password and Erase High Scores.</source>
        <translation>Das Startmenü bietet Spiel starten, Spiel beenden, Hilfe, Info, die Bildertour (der Knopf zeigt den Namen der Person, deren Bilder es sind), Passwort und Highscores löschen.</translation>
    </message>
    <message>
        <source>On the very first start you must choose a password. It may be 1 to 10 characters long and must not begin or end with a space.</source>
        <translation>Beim allerersten Start musst du ein Passwort wählen. Es darf 1 bis 10 Zeichen lang sein und nicht mit einem Leerzeichen beginnen oder enden.</translation>
    </message>
    <message>
        <source>The Password button asks for your password. Once you have given it, you may enable the Erase High Scores button or change the password.</source>
        <translation>Der Knopf Passwort fragt nach deinem Passwort. Hast du es angegeben, kannst du den Knopf Highscores löschen freischalten oder das Passwort ändern.</translation>
    </message>
    <message>
        <source>The Picture Tour</source>
        <translation>Die Bildertour</translation>
    </message>
    <message>
        <source>The picture tour shows a collection of travel pictures, each with its story. Use Previous and Next to move through the pictures. Start Slide starts a slide show that shows a new picture every 8 seconds; Stop Slide stops it again. Print Picture prints the picture you are looking at, and Exit takes you back to the start menu.</source>
        <translation>Die Bildertour zeigt eine Sammlung von Reisebildern, jedes mit seiner Geschichte. Mit Zurück und Weiter blätterst du durch die Bilder. Diashow startet eine Diashow, die alle 8 Sekunden ein neues Bild zeigt; Diashow stoppen hält sie wieder an. Bild drucken druckt das Bild, das du gerade ansiehst, und Ende bringt dich zurück ins Startmenü.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>In every window, Return, Enter or Space presses the button that has the focus, and Tab moves the focus to the next button. M switches all sound off and on again; Merlonia remembers your choice. Escape closes the About box, this help and the high-score table when it only shows the table; it never ends a round, the gamble or a name you are typing.</source>
        <translation>In jedem Fenster drücken Return, Enter oder die Leertaste den Knopf, der den Fokus hat, und Tab bringt den Fokus zum nächsten Knopf. M schaltet alle Töne aus und wieder ein; Merlonia merkt sich deine Wahl. Escape schließt das Info-Fenster, diese Hilfe und die Highscore-Tabelle, wenn sie nur die Tabelle zeigt; nie beendet es eine Runde, das Hoch-Tief-Spiel oder einen Namen, den du gerade eintippst.</translation>
    </message>
    <message>
        <source>Ctrl and I opens your statistics from every window of the game (in the start menu, a right click offers them too): how many games and rounds you played, how the castles fell and the gambles went, your scores, and for every round how close you came to the best the deal allowed. Reset statistics there asks for your password first.</source>
        <translation>Strg und I öffnet deine Statistik aus jedem Fenster des Spiels (im Startmenü bietet ein Rechtsklick sie auch an): wie viele Spiele und Runden du gespielt hast, wie die Burgen fielen und die Hoch-Tief-Spiele ausgingen, deine Punktzahlen und für jede Runde, wie nah du an das Beste herankamst, das die Verteilung erlaubte. Statistik zurücksetzen fragt dort zuerst nach deinem Passwort.</translation>
    </message>
    <message>
        <source>Size: Ctrl and + makes every window of the game larger, Ctrl and - smaller, in steps from the size the game was made at up to three times that. Ctrl and 0 goes back to the size that suits your screen. You can also drag the edge of the game window, or maximise it: the table grows with the window and keeps its proportions, and the other windows take the same size. Merlonia remembers the size you chose.</source>
        <translation>Größe: Strg und + macht jedes Fenster des Spiels größer, Strg und - kleiner, in Stufen von der Größe, für die das Spiel gemacht wurde, bis zum Dreifachen. Strg und 0 kehrt zu der Größe zurück, die zu deinem Bildschirm passt. Du kannst auch den Rand des Spielfensters ziehen oder es maximieren: Der Tisch wächst mit dem Fenster und behält seine Proportionen, und die anderen Fenster nehmen dieselbe Größe an. Merlonia merkt sich die gewählte Größe.</translation>
    </message>
    <message>
        <source>At the table: Arrow keys: move the yellow ring over the cards you can take and the stack card (the first arrow key shows the ring). Return or Space: take the card in the ring, or turn the stack when the ring is on the stack card; a card that does not fit is refused with a buzz and, for a moment, a light red outline of dashes and dots, as with the mouse. S: turn a new stack card. T: Take Score (New Game after a game). H or ?: a hint. For about a second an outline shows the best card to take next: a double light blue line when all five castles can still be cleared that way, a dashed orange line when they cannot, a dotted white line around every card that fits when there was no time to think it through. An outline round the stack or Take Score says that this is the best thing to do. Escape: hide the ring.</source>
        <translation>Am Tisch: Pfeiltasten: den gelben Ring über die Karten bewegen, die du nehmen kannst, und über die Stapelkarte (die erste Pfeiltaste zeigt den Ring). Return oder Leertaste: die Karte im Ring nehmen oder den Stapel aufdecken, wenn der Ring auf der Stapelkarte liegt; eine Karte, die nicht passt, wird mit einem Summen und einen Augenblick lang einem hellroten Rand aus Strichen und Punkten abgewiesen, wie mit der Maus. S: eine neue Stapelkarte aufdecken. T: Kassieren (Neues Spiel nach einem Spiel). H oder ?: ein Tipp. Etwa eine Sekunde lang zeigt ein Rand die beste nächste Karte: doppelt und hellblau, wenn auf diesem Weg noch alle fünf Burgen zu erobern sind, gestrichelt und orange, wenn nicht, gepunktet und weiß um jede passende Karte, wenn keine Zeit zum Durchrechnen blieb. Ein Rand um den Stapel oder um Kassieren sagt, dass dies jetzt das Beste ist. Escape: den Ring ausblenden.</translation>
    </message>
    <message>
        <source>In the Hi-Lo gamble: Space: the Smiley, to play. H or Up: High. L or Down: Low.</source>
        <translation>Im Hoch-Tief-Spiel: Leertaste: der Smiley, zum Spielen. H oder Pfeil hoch: Hoch. L oder Pfeil runter: Tief.</translation>
    </message>
    <message>
        <source>During the game, F10 and key combinations with Alt are ignored, so a slip of the finger cannot interrupt your round.</source>
        <translation>Während des Spiels werden F10 und Tastenkombinationen mit Alt übergangen, damit ein Vertipper deine Runde nicht unterbrechen kann.</translation>
    </message>
    <message>
        <source>Every game is a number that deals its cards. A right click on the panel below the table (or the Menu key) names the game and offers it again, a game by its number, the game of the day, and practice; the start menu&apos;s right click offers the same. Only a new game can enter the high-score table. A practice game has no round clock, and there Ctrl and Z takes your presses back one by one.</source>
        <translation>Jedes Spiel ist eine Nummer, die seine Karten gibt. Ein Rechtsklick auf die Leiste unter dem Tisch (oder die Menütaste) nennt das Spiel und bietet es noch einmal an, dazu ein Spiel nach Nummer, das Spiel des Tages und das Üben; der Rechtsklick im Startmenü bietet dasselbe. Nur ein neues Spiel kommt in die Highscore-Tabelle. Ein Übungsspiel hat keine Rundenuhr, und dort nimmt Strg und Z deine Züge einen nach dem anderen zurück.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Merlonia counts every game you play, in the file Statistics.log beside your high scores: the games you started and finished, how your rounds ended (the fifth castle, Take Score or the round clock), the castles you cleared in a round, the Bonus Rounds you reached, the gambles offered, taken, won and lost, your final scores and round gains, your longest run and the time you spent at the table.</source>
        <translation>Merlonia zählt jedes Spiel, das du spielst, in der Datei Statistics.log neben deinen Highscores: die begonnenen und beendeten Spiele, wie deine Runden endeten (fünfte Burg, Kassieren oder die Rundenuhr), die Burgen, die du in einer Runde erobert hast, die erreichten Bonusrunden, die angebotenen, gespielten, gewonnenen und verlorenen Hoch-Tief-Spiele, deine Endpunktzahlen und Rundengewinne, deine längste Serie und die Zeit, die du am Tisch verbracht hast.</translation>
    </message>
    <message>
        <source>While you play a round, Merlonia works out on the side the best its deal allowed from the start. The statistics show each round of your last game as what you made and the best possible, and your share of the best over all your rounds, with a chart of your last 20 games: the bars are the final scores, the line your share of the best. A deal too hard to work out in time is left out of the share.</source>
        <translation>Während du eine Runde spielst, rechnet Merlonia nebenbei aus, was ihre Verteilung vom Start an bestenfalls erlaubte. Die Statistik zeigt jede Runde deines letzten Spiels als das, was du geschafft hast, und das Bestmögliche, dazu deinen Anteil am Besten über alle Runden, mit einem Diagramm deiner letzten 20 Spiele: die Balken sind die Endpunktzahlen, die Linie dein Anteil am Besten. Eine Verteilung, die zu schwer ist, um sie rechtzeitig durchzurechnen, bleibt beim Anteil außen vor.</translation>
    </message>
    <message>
        <source>Ctrl and I opens the statistics from every window of the game; in the start menu a right click offers them too. Reset statistics asks for your password first and then starts the count anew.</source>
        <translation>Strg und I öffnet die Statistik aus jedem Fenster des Spiels; im Startmenü bietet ein Rechtsklick sie auch an. Statistik zurücksetzen fragt zuerst nach deinem Passwort und beginnt die Zählung dann neu.</translation>
    </message>
    <message>
        <source>F1 opens this help from every window of the game, at the topic of that window: the start menu at the contents, the table at How to Play, the gamble at The Hi-Lo Gamble, the high scores and the name you enter at High Scores, the statistics and the best-line view at Statistics, the choice of a card deck at Card Decks and the picture tour at The Picture Tour.</source>
        <translation>F1 öffnet diese Hilfe aus jedem Fenster des Spiels, beim Thema dieses Fensters: das Startmenü beim Inhalt, der Tisch bei So wird gespielt, das Hoch-Tief-Spiel bei Das Hoch-Tief-Spiel, die Highscores und die Namenseingabe bei Highscores, die Statistik und die Ansicht des besten Wegs bei Statistik, die Wahl eines Kartenblatts bei Kartenblätter und die Bildertour bei Die Bildertour.</translation>
    </message>
    <message>
        <source>Show the best line, beside each round of your last game and on the table&apos;s right-click menu after a round, opens the best-line view: the round&apos;s deal on a table of its own, played press by press along the best line that was found, with the score, the run, the castles cleared and the pile as the rules make them. An outline marks the next press: a double light blue line when the line clears all five castles, a dashed orange line when it cannot.</source>
        <translation>Besten Weg zeigen, neben jeder Runde deines letzten Spiels und nach einer Runde im Rechtsklickmenü des Tisches, öffnet die Ansicht des besten Wegs: die Verteilung der Runde auf einem eigenen Tisch, Zug für Zug auf dem besten gefundenen Weg gespielt, mit Punkten, Serie, eroberten Burgen und Talon, wie die Regeln sie ergeben. Ein Rand zeigt den nächsten Zug: doppelt und hellblau, wenn der Weg alle fünf Burgen erobert, gestrichelt und orange, wenn nicht.</translation>
    </message>
    <message>
        <source>In the best-line view: Right arrow or Down: the next press. Left arrow or Up: one press back. Home: back to the deal as it was dealt. End: the end of the line, with the best gain and your own. Space: play the line by itself, two presses a second, from the deal when it is at its end; Space again pauses it. Escape: close the view. The buttons &lt; Back, Play, Forward &gt; and Close do the same.</source>
        <translation>In der Ansicht des besten Wegs: Pfeil rechts oder Pfeil runter: der nächste Zug. Pfeil links oder Pfeil hoch: ein Zug zurück. Pos1: zurück zur Verteilung, wie sie gegeben wurde. Ende: das Ende des Wegs, mit dem besten Gewinn und deinem eigenen. Leertaste: den Weg von selbst abspielen, zwei Züge in der Sekunde, von der Verteilung an, wenn er am Ende steht; noch einmal die Leertaste hält ihn an. Escape: die Ansicht schließen. Die Knöpfe &lt; Zurück, Abspielen, Vor &gt; und Schließen tun dasselbe.</translation>
    </message>
    <message>
        <source>Once the game of the day is over, Copy the result of the game of the day on the table&apos;s right-click menu puts one line on the clipboard, ready to share: the day, the game&apos;s number, your final score and your share of the best possible.</source>
        <translation>Ist das Spiel des Tages vorbei, legt Ergebnis des Spiels des Tages kopieren im Rechtsklickmenü des Tisches eine Zeile in die Zwischenablage, bereit zum Teilen: den Tag, die Nummer des Spiels, deine Endpunktzahl und deinen Anteil am Bestmöglichen.</translation>
    </message>
    <message>
        <source>Card Decks</source>
        <translation>Kartenblätter</translation>
    </message>
    <message>
        <source>Merlonia plays with cards of its own, and it can also play with a card deck installed on your desktop. Right-click the start menu and choose Card Deck…: the list shows Merlonia&apos;s own cards first, then every installed deck, each with a preview of an Ace, a King and its back. Choose one and click OK: the next game is dealt with it, and Merlonia remembers your choice.</source>
        <translation>Merlonia spielt mit eigenen Karten, kann aber auch mit einem Kartenblatt spielen, das auf deinem Desktop installiert ist. Klicke mit der rechten Maustaste ins Startmenü und wähle Kartenblatt…: Die Liste zeigt zuerst Merlonias eigene Karten, dann jedes installierte Kartenblatt, jedes mit einer Vorschau von einem Ass, einem König und seiner Rückseite. Wähle eines und klicke auf OK: Das nächste Spiel wird damit gegeben, und Merlonia merkt sich deine Wahl.</translation>
    </message>
    <message>
        <source>Decks come with the card games of your desktop, for example in the packages kdegames-card-data-kf5 and gnome-cards-data; decks in the same folders of your own data folder are offered too. A deck whose cards do not all draw is not offered. If the deck you chose is removed later, Merlonia plays with its own cards again.</source>
        <translation>Kartenblätter kommen mit den Kartenspielen deines Desktops, zum Beispiel in den Paketen kdegames-card-data-kf5 und gnome-cards-data; Kartenblätter in denselben Ordnern deines eigenen Datenordners werden auch angeboten. Ein Kartenblatt, dessen Karten sich nicht alle zeichnen lassen, wird nicht angeboten. Wird das gewählte Kartenblatt später entfernt, spielt Merlonia wieder mit seinen eigenen Karten.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>line %1: the file does not start with &quot;MERLONIA HELP&quot;</source>
        <translation>Zeile %1: Die Datei beginnt nicht mit „MERLONIA HELP“</translation>
    </message>
    <message>
        <source>line %1: a topic without a number</source>
        <translation>Zeile %1: ein Thema ohne Nummer</translation>
    </message>
    <message>
        <source>line %1: a second topic of one number</source>
        <translation>Zeile %1: ein zweites Thema mit derselben Nummer</translation>
    </message>
    <message>
        <source>line %1: text before the first topic</source>
        <translation>Zeile %1: Text vor dem ersten Thema</translation>
    </message>
    <message>
        <source>line %1: a link without a topic number</source>
        <translation>Zeile %1: ein Verweis ohne Themennummer</translation>
    </message>
    <message>
        <source>line %1: the file is empty</source>
        <translation>Zeile %1: Die Datei ist leer</translation>
    </message>
    <message>
        <source>line %1: the file has no topic</source>
        <translation>Zeile %1: Die Datei hat kein Thema</translation>
    </message>
    <message>
        <source>line %1: a link to topic %2, which is not there</source>
        <translation>Zeile %1: ein Verweis auf Thema %2, das es nicht gibt</translation>
    </message>
    <message>
        <source>Merlonia Help</source>
        <translation>Merlonia-Hilfe</translation>
    </message>
    <message>
        <source>See also:</source>
        <translation>Siehe auch:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Die Hilfedatei %1 konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>HiLo</name>
    <message>
        <source>     High/Low Card</source>
        <translation>     Hoch/Tief-Karte</translation>
    </message>
    <message>
        <source>Wanna gamble? Click &apos;Smiley&apos; to raise or lower your score by 50% !!</source>
        <translation>Lust zu zocken? Klick auf den Smiley und erhöhe oder senke deine Punkte um 50&#xa0;%!!</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Gamble: raise or lower your score by 50%</source>
        <translation>Zocken: deine Punkte um 50&#xa0;% erhöhen oder senken</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Bet on a high card, Eight to King</source>
        <translation>Auf eine hohe Karte setzen, Acht bis König</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>Bet on a low card, Two to Seven</source>
        <translation>Auf eine tiefe Karte setzen, Zwei bis Sieben</translation>
    </message>
    <message>
        <source>%1, high</source>
        <translation>%1, hoch</translation>
    </message>
    <message>
        <source>%1, low</source>
        <translation>%1, tief</translation>
    </message>
    <message>
        <source>High card</source>
        <translation>Hohe Karte</translation>
    </message>
    <message>
        <source>Low card</source>
        <translation>Tiefe Karte</translation>
    </message>
</context>
<context>
    <name>Merlon</name>
    <message>
        <source>Take Score</source>
        <translation>Kassieren</translation>
    </message>
    <message>
        <source>Round 1</source>
        <translation>Runde 1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Bonusrunde</translation>
    </message>
    <message>
        <source>Round 2</source>
        <translation>Runde 2</translation>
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
            <numerusform>NOCH %n KARTE</numerusform>
            <numerusform>NOCH %n KARTEN</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Castle %1 bonus</source>
        <translation>Bonus für Burg %1</translation>
    </message>
    <message>
        <source>Castle %1 bonus %2</source>
        <translation>Bonus für Burg %1: %2</translation>
    </message>
    <message>
        <source>Castle %1, cleared</source>
        <translation>Burg %1, erobert</translation>
    </message>
    <message>
        <source>Castle %1, standing</source>
        <translation>Burg %1, steht</translation>
    </message>
    <message>
        <source>Wow!</source>
        <translation>Wow!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>Wahnsinn!</translation>
    </message>
    <message>
        <source>A required picture file castle2.bmp
could not be found. Although you can
continue to play, we recommend to reinstall
Merlonia from the installation diskettes
or CD-ROM.</source>
        <translation>Eine benötigte Bilddatei castle2.bmp
wurde nicht gefunden. Du kannst zwar
weiterspielen, wir empfehlen aber, Merlonia
von den Installationsdisketten oder
der CD-ROM neu zu installieren.</translation>
    </message>
    <message>
        <source>Some image files are missing - you must re-install Merlonia!</source>
        <translation>Einige Bilddateien fehlen – du musst Merlonia neu installieren!</translation>
    </message>
    <message>
        <source>A required sound or picture file could not
be found. Although you can continue to play,
we recommend to reinstall Merlonia from
the installation diskettes.</source>
        <translation>Eine benötigte Ton- oder Bilddatei wurde
nicht gefunden. Du kannst zwar weiterspielen,
wir empfehlen aber, Merlonia von den
Installationsdisketten neu zu installieren.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Speed Bonus</source>
        <translation>Tempobonus</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Highscore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>High Run</source>
        <translation>Beste Serie</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Stack card, %1</source>
        <translation>Stapelkarte, %1</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>spielbar</translation>
    </message>
    <message>
        <source>does not fit</source>
        <translation>passt nicht</translation>
    </message>
    <message>
        <source>Practice: no round clock, Ctrl+Z takes a press back</source>
        <translation>Übung: keine Rundenuhr, Strg+Z nimmt einen Zug zurück</translation>
    </message>
    <message>
        <source>Castle %1 bonus %2, paid</source>
        <translation>Bonus für Burg %1: %2, ausgezahlt</translation>
    </message>
    <message>
        <source>Castle %1 bonus, %2 when cleared</source>
        <translation>Bonus für Burg %1: %2, wenn sie erobert wird</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>Refused: the stack</source>
        <translation>Abgelehnt: der Stapel</translation>
    </message>
    <message>
        <source>Refused: %1 does not fit on %2</source>
        <translation>Abgelehnt: %1 passt nicht auf %2</translation>
    </message>
    <message>
        <source>clears all five castles</source>
        <translation>erobert alle fünf Burgen</translation>
    </message>
    <message>
        <source>best line</source>
        <translation>bester Weg</translation>
    </message>
    <message>
        <source>cards that fit</source>
        <translation>passende Karten</translation>
    </message>
    <message>
        <source>Hint, %1: %2</source>
        <translation>Tipp, %1: %2</translation>
    </message>
    <message>
        <source>turn the stack</source>
        <translation>den Stapel aufdecken</translation>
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
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Password Entry</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Leading or trailing spaces are not allowed</source>
        <translation>Leerzeichen am Anfang oder Ende sind nicht erlaubt</translation>
    </message>
    <message>
        <source>Password cannot have more then 10 characters!</source>
        <translation>Das Passwort darf nicht mehr als 10 Zeichen haben!</translation>
    </message>
    <message>
        <source>You need to enter a password.
before you can play Merlonia.
This password will be used to
enable the &apos;Erase High Scores&apos;
button.
Would you like to do this now?</source>
        <translation>Du musst ein Passwort eingeben,
bevor du Merlonia spielen kannst.
Mit diesem Passwort schaltest du
den Knopf „Highscores löschen“
frei.
Möchtest du das jetzt tun?</translation>
    </message>
    <message>
        <source>Enter your password (max. 10 characters)</source>
        <translation>Gib dein Passwort ein (max. 10 Zeichen)</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Gib dein Passwort ein</translation>
    </message>
    <message>
        <source>You entered a wrong password.
Would you like to try again?</source>
        <translation>Du hast ein falsches Passwort eingegeben.
Möchtest du es noch einmal versuchen?</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Would you like to enable
the &apos;Erase High Scores&apos; button?</source>
        <translation>Möchtest du den Knopf
„Highscores löschen“ freischalten?</translation>
    </message>
    <message>
        <source>Orvanel</source>
        <translation>Orvanel</translation>
    </message>
    <message>
        <source>Would you like to change your password</source>
        <translation>Möchtest du dein Passwort ändern</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Enter your new password (max. 10 characters)</source>
        <translation>Gib dein neues Passwort ein (max. 10 Zeichen)</translation>
    </message>
    <message>
        <source>New Password Entry</source>
        <translation>Neues Passwort eingeben</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>A directory, required for Merlonia to work,
is missing or corrupt. Reinstall Merlonia
from the installation diskettes or CD-ROM!</source>
        <translation>Ein Ordner, den Merlonia braucht,
fehlt oder ist beschädigt. Installiere Merlonia
neu von den Installationsdisketten oder der CD-ROM!</translation>
    </message>
    <message>
        <source>Missing Directory</source>
        <translation>Fehlender Ordner</translation>
    </message>
    <message>
        <source>Missing File ( %1 )</source>
        <translation>Fehlende Datei ( %1 )</translation>
    </message>
    <message>
        <source>A required picture file %1
could not be found or is corrupt. Although
you can continue to play, we recommend to
reinstall Merlonia from the installation
diskettes or CD-ROM.</source>
        <translation>Eine benötigte Bilddatei %1
wurde nicht gefunden oder ist beschädigt. Du kannst
zwar weiterspielen, wir empfehlen aber, Merlonia
von den Installationsdisketten oder der CD-ROM
neu zu installieren.</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Bild: %1</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>No Name</source>
        <translation>Kein Name</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics in %1 could not be read.</source>
        <translation>Die Statistik in %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The statistics in %1 could not be read; the file is kept as %2 and counting starts anew.</source>
        <translation>Die Statistik in %1 konnte nicht gelesen werden; die Datei bleibt als %2 erhalten, und die Zählung beginnt neu.</translation>
    </message>
    <message>
        <source>The statistics in %1 were written by a later version of Merlonia; this one leaves them as they are and keeps today&apos;s games to itself.</source>
        <translation>Die Statistik in %1 wurde von einer neueren Version von Merlonia geschrieben; diese lässt sie, wie sie ist, und behält die heutigen Spiele für sich.</translation>
    </message>
    <message>
        <source>Round 1</source>
        <translation>Runde 1</translation>
    </message>
    <message>
        <source>Round 2</source>
        <translation>Runde 2</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Bonusrunde</translation>
    </message>
    <message>
        <source>fifth castle</source>
        <translation>fünfte Burg</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Kassieren</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>Zeit abgelaufen</translation>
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
        <translation>%1 / nicht gemessen</translation>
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
        <translation>Spiele</translation>
    </message>
    <message>
        <source>%1 started, %2 finished</source>
        <translation>%1 begonnen, %2 beendet</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>%1 (fifth castle %2, Take Score %3, time-out %4)</source>
        <translation>%1 (fünfte Burg %2, Kassieren %3, Zeit abgelaufen %4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Castles cleared in a round</source>
        <translation>Eroberte Burgen pro Runde</translation>
    </message>
    <message>
        <source>Bonus Rounds reached</source>
        <translation>Erreichte Bonusrunden</translation>
    </message>
    <message>
        <source>Gambles</source>
        <translation>Hoch-Tief-Spiele</translation>
    </message>
    <message>
        <source>%1 offered, %2 taken, %3 won, %4 lost</source>
        <translation>%1 angeboten, %2 gespielt, %3 gewonnen, %4 verloren</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Endpunktzahlen</translation>
    </message>
    <message>
        <source>best %1, average %2</source>
        <translation>beste %1, Schnitt %2</translation>
    </message>
    <message>
        <source>Last final scores</source>
        <translation>Letzte Endpunktzahlen</translation>
    </message>
    <message>
        <source>Round gains</source>
        <translation>Rundengewinne</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Längste Serie</translation>
    </message>
    <message>
        <source>Time at the table</source>
        <translation>Zeit am Tisch</translation>
    </message>
    <message>
        <source>Share of the best possible</source>
        <translation>Anteil am Bestmöglichen</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Letztes Spiel</translation>
    </message>
    <message>
        <source>no round ended yet</source>
        <translation>noch keine Runde beendet</translation>
    </message>
    <message>
        <source>Last game, %1, you / best possible</source>
        <translation>Letztes Spiel, %1, du / bestmöglich</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Statistics can only be reset with your password.
Choose one in the start menu first.</source>
        <translation>Die Statistik lässt sich nur mit deinem Passwort zurücksetzen.
Wähle zuerst im Startmenü eins.</translation>
    </message>
    <message>
        <source>You entered a wrong password.
The statistics stay as they are.</source>
        <translation>Du hast ein falsches Passwort eingegeben.
Die Statistik bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Reset all statistics?
Every game counted so far is forgotten.</source>
        <translation>Die ganze Statistik zurücksetzen?
Jedes bisher gezählte Spiel wird vergessen.</translation>
    </message>
    <message>
        <source>There is not enough memory to save the statistics in %1.</source>
        <translation>Es ist nicht genug Speicher frei, um die Statistik in %1 zu speichern.</translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 rounds measured</source>
        <translation>
            <numerusform>%1 über %2 gemessene Runde</numerusform>
            <numerusform>%1 über %2 gemessene Runden</numerusform>
        </translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Practice games, counted apart</source>
        <translation>Übungsspiele, getrennt gezählt</translation>
    </message>
    <message numerus="yes">
        <source>%1 started, %2 finished, %3 rounds</source>
        <translation>
            <numerusform>%1 begonnen, %2 beendet, %3 Runde</numerusform>
            <numerusform>%1 begonnen, %2 beendet, %3 Runden</numerusform>
        </translation>
    </message>
    <message>
        <source>Last game played</source>
        <translation>Zuletzt gespieltes Spiel</translation>
    </message>
    <message>
        <source>not numbered</source>
        <translation>ohne Nummer</translation>
    </message>
    <message>
        <source>Game %1 (game of the day)</source>
        <translation>Spiel %1 (Spiel des Tages)</translation>
    </message>
    <message>
        <source>Merlonia, game of the day %1 (game %2): %3 points, best possible not measured</source>
        <translation>Merlonia, Spiel des Tages %1 (Spiel %2): %3 Punkte, bestmöglich nicht gemessen</translation>
    </message>
    <message>
        <source>Merlonia, game of the day %1 (game %2): %3 points, %4 of the best possible</source>
        <translation>Merlonia, Spiel des Tages %1 (Spiel %2): %3 Punkte, %4 des Bestmöglichen</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 rounds played without a hint, %3</source>
        <translation>
            <numerusform>%1 von %2 Runde ohne Tipp gespielt, %3</numerusform>
            <numerusform>%1 von %2 Runden ohne Tipp gespielt, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hints used</source>
        <translation>
            <numerusform>%1 Tipp genutzt</numerusform>
            <numerusform>%1 Tipps genutzt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatsChart</name>
    <message>
        <source>Chart of the last games: no game finished yet</source>
        <translation>Diagramm der letzten Spiele: noch kein Spiel beendet</translation>
    </message>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2, share of the best possible from %3 to %4</source>
        <translation>
            <numerusform>Diagramm des letzten Spiels: Endpunktzahlen von %1 bis %2, Anteil am Bestmöglichen von %3 bis %4</numerusform>
            <numerusform>Diagramm der letzten %n Spiele: Endpunktzahlen von %1 bis %2, Anteil am Bestmöglichen von %3 bis %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2</source>
        <translation>
            <numerusform>Diagramm des letzten Spiels: Endpunktzahlen von %1 bis %2</numerusform>
            <numerusform>Diagramm der letzten %n Spiele: Endpunktzahlen von %1 bis %2</numerusform>
        </translation>
    </message>
    <message>
        <source>  Final scores</source>
        <translation>  Endpunktzahlen</translation>
    </message>
    <message>
        <source>Share of the best possible (top: 100%)</source>
        <translation>Anteil am Bestmöglichen (oben: 100&#xa0;%)</translation>
    </message>
    <message>
        <source>No game finished yet</source>
        <translation>Noch kein Spiel beendet</translation>
    </message>
    <message>
        <source>older</source>
        <translation>früher</translation>
    </message>
    <message>
        <source>last game</source>
        <translation>letztes Spiel</translation>
    </message>
</context>
<context>
    <name>StatsWindow</name>
    <message>
        <source>Statistics	Ctrl+I</source>
        <translation>Statistik	Strg+I</translation>
    </message>
    <message>
        <source>Merlonia Statistics</source>
        <translation>Merlonia-Statistik</translation>
    </message>
    <message>
        <source>Your games of Merlonia</source>
        <translation>Deine Spiele in Merlonia</translation>
    </message>
    <message>
        <source>&amp;Reset statistics</source>
        <translation>Statistik &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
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
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Show the best line</source>
        <translation>Besten Weg zeigen</translation>
    </message>
    <message>
        <source>Show the best line of %1</source>
        <translation>Den besten Weg von %1 zeigen</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>Undo the last press	Ctrl+Z</source>
        <translation>Letzten Zug zurücknehmen	Strg+Z</translation>
    </message>
    <message>
        <source>Copy the result of the game of the day</source>
        <translation>Ergebnis des Spiels des Tages kopieren</translation>
    </message>
    <message>
        <source>This line is now on the clipboard, ready to share:
%1</source>
        <translation>Diese Zeile liegt jetzt in der Zwischenablage, bereit zum Teilen:
%1</translation>
    </message>
</context>
<context>
    <name>Zephhisc</name>
    <message>
        <source>High Scores</source>
        <translation>Highscores</translation>
    </message>
    <message>
        <source>  Enter your name  (10 characters max.) and click &apos;Ok&apos;.</source>
        <translation>  Gib deinen Namen ein  (max. 10 Zeichen) und klick auf „Ok“.</translation>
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
        <translation>%1 %2 – ein Kartenspiel um Burgen</translation>
    </message>
    <message>
        <source>Merlonia cannot run in 16 color mode.
Change your screen setting to at least
256 colors. If your graphic card does not
support at least 256 colors, you need to
upgrade to a better graphic card.</source>
        <translation>Merlonia läuft nicht mit 16 Farben.
Stell deinen Bildschirm auf mindestens
256 Farben. Kann deine Grafikkarte keine
256 Farben, brauchst du eine
bessere Grafikkarte.</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>Bildschirmeinstellung</translation>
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
        <translation>Dein Bildschirm ist zurzeit auf
256 Farben gestellt. Kann deine Grafikkarte
mehr, empfehlen wir, die Einstellung
zu ändern. Da Merlonia Bilder mit
24 Bit verwendet, genießt du die
beste Bildqualität nur, wenn dein
Bildschirm auf 24-Bit-Farbe
gestellt ist.</translation>
    </message>
    <message>
        <source>Merlonia Screen Setting</source>
        <translation>Merlonia-Bildschirmeinstellung</translation>
    </message>
    <message>
        <source>Screen Setting: %1 bit color (256 colors)</source>
        <translation>Bildschirm: %1-Bit-Farbe (256 Farben)</translation>
    </message>
    <message>
        <source>Screen Setting: %1 bit color</source>
        <translation>Bildschirm: %1-Bit-Farbe</translation>
    </message>
    <message>
        <source>Click on the &apos;Start Game&apos; button to start Merlonia. If you would like to erase the high scores or change your password, click on the &apos;Password&apos; button. To watch %1&apos;s pictures click on the &apos;%1&apos; button.</source>
        <translation>Klick auf „Spiel starten“, um Merlonia zu beginnen. Möchtest du die Highscores löschen oder dein Passwort ändern, klick auf „Passwort“. Um die Bilder von %1 anzusehen, klick auf „%1“.</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Merlonia speaks the language you chose from its next start.</source>
        <translation>Merlonia spricht die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Merlonia Start Menu</source>
        <translation>Merlonia-Startmenü</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Erase &amp;High Scores</source>
        <translation>&amp;Highscores löschen</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>Spiel &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Exit Game</source>
        <translation>Spiel b&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Passwort</translation>
    </message>
</context>
<context>
    <name>Zephmess</name>
    <message>
        <source>Get ready</source>
        <translation>Mach dich bereit</translation>
    </message>
    <message>
        <source>Get ready for Round 2</source>
        <translation>Mach dich bereit für Runde 2</translation>
    </message>
    <message>
        <source>Get ready for Bonus Round</source>
        <translation>Mach dich bereit für die Bonusrunde</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Mach dich bereit...</translation>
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
        <translation>Keine Informationen vorhanden</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start Slide</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Print Picture</source>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <source>The picture tour has no pictures to show.</source>
        <translation>Die Bildertour hat keine Bilder zu zeigen.</translation>
    </message>
    <message>
        <source>Stop Slide</source>
        <translation>Diashow stoppen</translation>
    </message>
</context>
</TS>
