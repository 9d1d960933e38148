<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Version %1  (Windows 95/98)</source>
        <translation>Wersja %1  (Windows 95/98)</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są w tej chwili niedostępne</translation>
    </message>
    <message>
        <source>About MyApp</source>
        <translation>O programie MojaAplikacja</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Tytuł aplikacji</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info o &amp;systemie...</translation>
    </message>
</context>
<context>
    <name>BestLineWindow</name>
    <message>
        <source>turn the stack</source>
        <translation>odkryj stos</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Zgarnij</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Merlonia Best Line</source>
        <translation>Merlonia – najlepsza linia</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Wstecz</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Forward &gt;</source>
        <translation>Dalej &gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1: the best line</source>
        <translation>%1: najlepsza linia</translation>
    </message>
    <message>
        <source>The deal as it was dealt. Its best line is not known yet.</source>
        <translation>Rozdanie tak, jak zostało rozdane. Jego najlepsza linia nie jest jeszcze znana.</translation>
    </message>
    <message>
        <source>Press %1 of %2: %3.</source>
        <translation>Ruch %1 z %2: %3.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Następnie: %1.</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>Runda się skończyła.</translation>
    </message>
    <message>
        <source>Best gain: %1, all five castles cleared.</source>
        <translation>Najlepszy zysk: %1, wszystkie pięć zamków zdobyte.</translation>
    </message>
    <message>
        <source>Best gain: %1; all five castles could be cleared, but for fewer points.</source>
        <translation>Najlepszy zysk: %1; wszystkie pięć zamków dało się zdobyć, ale za mniej punktów.</translation>
    </message>
    <message>
        <source>Best gain: %1; the five castles could not all be cleared.</source>
        <translation>Najlepszy zysk: %1; nie dało się zdobyć wszystkich pięciu zamków.</translation>
    </message>
    <message>
        <source>Best gain: %1; whether all five castles could be cleared is not known.</source>
        <translation>Najlepszy zysk: %1; nie wiadomo, czy dało się zdobyć wszystkie pięć zamków.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1, all five castles cleared.</source>
        <translation>Najlepszy zysk znaleziony w czasie wyszukiwania: %1, wszystkie pięć zamków zdobyte.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; all five castles could be cleared, but for fewer points.</source>
        <translation>Najlepszy zysk znaleziony w czasie wyszukiwania: %1; wszystkie pięć zamków dało się zdobyć, ale za mniej punktów.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; the five castles could not all be cleared.</source>
        <translation>Najlepszy zysk znaleziony w czasie wyszukiwania: %1; nie dało się zdobyć wszystkich pięciu zamków.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; whether all five castles could be cleared is not known.</source>
        <translation>Najlepszy zysk znaleziony w czasie wyszukiwania: %1; nie wiadomo, czy dało się zdobyć wszystkie pięć zamków.</translation>
    </message>
    <message>
        <source>Your gain: %1.</source>
        <translation>Twój zysk: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Castles cleared</source>
        <translation>Zdobyte zamki</translation>
    </message>
    <message>
        <source>%1 of 5</source>
        <translation>%1 z 5</translation>
    </message>
    <message>
        <source>Pile</source>
        <translation>Talia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message numerus="yes">
        <source>The deal as it was dealt, %n presses to come.</source>
        <translation>
            <numerusform>Rozdanie tak, jak zostało rozdane, został %n ruch.</numerusform>
            <numerusform>Rozdanie tak, jak zostało rozdane, zostały %n ruchy.</numerusform>
            <numerusform>Rozdanie tak, jak zostało rozdane, zostało %n ruchów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game %1, %2: the best line</source>
        <translation>Gra %1, %2: najlepsza linia</translation>
    </message>
    <message>
        <source>The deal as it was dealt. Its best line is being searched for.</source>
        <translation>Rozdanie tak, jak zostało rozdane. Trwa szukanie jego najlepszej linii.</translation>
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
        <translation>Dwójka</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trójka</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Czwórka</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Piątka</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Szóstka</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siódemka</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ósemka</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Dziewiątka</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dziesiątka</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Walet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Król</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>trefl</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>kier</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karta</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Data folder: %1</source>
        <translation>Folder danych: %1</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>„%1 --help” pokazuje opcje.</translation>
    </message>
    <message>
        <source>Merlonia, a card game: take five castles of cards down onto the stack,
one rank up or down at a time, against the round clock.</source>
        <translation>Merlonia, gra karciana: rozbierz pięć zamków z kart na stos,
za każdym razem o jedną wartość w górę lub w dół, w wyścigu z zegarem rundy.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Pokaż wersję i zakończ.</translation>
    </message>
    <message>
        <source>Show the folder the game&apos;s data is read from and the folder your high scores and password are kept in, then exit.</source>
        <translation>Pokaż folder, z którego gra czyta swoje dane, i folder, w którym są przechowywane twoje rekordy i hasło, po czym zakończ.</translation>
    </message>
    <message>
        <source>Show the statistics of your games, then exit.</source>
        <translation>Pokaż statystyki twoich gier, po czym zakończ.</translation>
    </message>
    <message>
        <source>With --statistics: as one JSON object.</source>
        <translation>Z --statistics: jako jeden obiekt JSON.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>Your high scores and password are kept in the folder that
&apos;%1 --paths&apos; shows.</source>
        <translation>Twoje rekordy i hasło są przechowywane w folderze,
który pokazuje „%1 --paths”.</translation>
    </message>
    <message>
        <source>--json goes with --statistics.</source>
        <translation>--json działa tylko razem z --statistics.</translation>
    </message>
    <message>
        <source>Start with game number N (1 to %1); its score does not enter the high-score table.</source>
        <translation>Zacznij od gry numer N (od 1 do %1); jej wynik nie trafia do tabeli rekordów.</translation>
    </message>
    <message>
        <source>Start with the game of the day, the same for everybody today.</source>
        <translation>Zacznij od gry dnia, dziś takiej samej dla wszystkich.</translation>
    </message>
    <message>
        <source>--game and --daily cannot go together.</source>
        <translation>--game i --daily nie mogą iść razem.</translation>
    </message>
    <message>
        <source>Start with a practice game (of --game N or --daily, else a new number): no round clock, Ctrl+Z takes a press back, no high score.</source>
        <translation>Zacznij od gry treningowej (z --game N lub --daily, inaczej z nowym numerem): bez zegara rundy, Ctrl+Z cofa ruch, bez rekordu.</translation>
    </message>
    <message>
        <source>Player files (Scores.log, Inf.log, Statistics.log): %1</source>
        <translation>Pliki gracza (Scores.log, Inf.log, Statistics.log): %1</translation>
    </message>
    <message>
        <source>%1... (%2 characters)</source>
        <translation>%1... (znaków: %2)</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
</context>
<context>
    <name>DeckChooser</name>
    <message>
        <source>Card Deck</source>
        <translation>Talia kart</translation>
    </message>
    <message>
        <source>Card decks</source>
        <translation>Talie kart</translation>
    </message>
    <message>
        <source>Merlonia&apos;s own cards</source>
        <translation>Własne karty Merlonii</translation>
    </message>
    <message>
        <source>Looking at the installed decks...</source>
        <translation>Sprawdzanie zainstalowanych talii...</translation>
    </message>
    <message>
        <source>Preview of the deck</source>
        <translation>Podgląd talii</translation>
    </message>
    <message>
        <source>Card Deck…</source>
        <translation>Talia kart…</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file %1 belongs to another user, so Merlonia does not use it.</source>
        <translation>Plik %1 należy do innego użytkownika, więc Merlonia go nie używa.</translation>
    </message>
    <message>
        <source>Merlonia starts with its usual settings and keeps what you change for this game only.</source>
        <translation>Merlonia uruchamia się ze zwykłymi ustawieniami i zachowuje twoje zmiany tylko na tę grę.</translation>
    </message>
    <message>
        <source>Your high scores and your password last for this game only.</source>
        <translation>Twoje rekordy i hasło obowiązują tylko w tej grze.</translation>
    </message>
    <message>
        <source>The folder %1 is a link that is not yours or leads to a folder that is not yours, so Merlonia keeps none of your files there.</source>
        <translation>Folder %1 jest dowiązaniem, które nie należy do ciebie albo prowadzi do folderu, który nie należy do ciebie, więc Merlonia nie trzyma tam żadnych twoich plików.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2.</source>
        <translation>Nie można otworzyć pliku %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2.</source>
        <translation>Nie można utworzyć pliku %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Nie można odczytać pliku %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Nie można zapisać pliku %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 is a folder, not a file, so Merlonia cannot use it.</source>
        <translation>Plik %1 jest folderem, a nie plikiem, więc Merlonia nie może go użyć.</translation>
    </message>
    <message>
        <source>The file %1 is a named pipe, not a file, so Merlonia cannot use it.</source>
        <translation>Plik %1 jest potokiem nazwanym, a nie plikiem, więc Merlonia nie może go użyć.</translation>
    </message>
    <message>
        <source>The file %1 is a device, not a file, so Merlonia cannot use it.</source>
        <translation>Plik %1 jest urządzeniem, a nie plikiem, więc Merlonia nie może go użyć.</translation>
    </message>
    <message>
        <source>The file %1 is a socket, not a file, so Merlonia cannot use it.</source>
        <translation>Plik %1 jest gniazdem, a nie plikiem, więc Merlonia nie może go użyć.</translation>
    </message>
    <message>
        <source>The file %1 is something other than a file, not a file, so Merlonia cannot use it.</source>
        <translation>Plik %1 nie jest zwykłym plikiem, więc Merlonia nie może go użyć.</translation>
    </message>
    <message>
        <source>The file %1 is a link to a file that does not exist; Merlonia does not create files through such a link.</source>
        <translation>Plik %1 jest dowiązaniem do pliku, który nie istnieje; Merlonia nie tworzy plików przez takie dowiązanie.</translation>
    </message>
    <message>
        <source>The file %1 is a link that is not yours or leads to a file that is not yours; Merlonia does not write through it.</source>
        <translation>Plik %1 jest dowiązaniem, które nie należy do ciebie albo prowadzi do pliku, który nie należy do ciebie; Merlonia nie zapisuje przez nie.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtów</translation>
    </message>
    <message>
        <source>The file %1 is larger than the %2 such a file may hold, so Merlonia does not read it.</source>
        <translation>Plik %1 jest większy niż %2, które może mieć taki plik, więc Merlonia go nie czyta.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high run. %1
The game goes on.</source>
        <translation>Merlonia nie może zapisać najlepszej serii. %1
Gra toczy się dalej.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high run in %1: %2.</source>
        <translation>Merlonia nie może zapisać najlepszej serii w %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot save your password. %1
The game goes on.</source>
        <translation>Merlonia nie może zapisać twojego hasła. %1
Gra toczy się dalej.</translation>
    </message>
    <message>
        <source>Merlonia cannot save your password in %1: %2.</source>
        <translation>Merlonia nie może zapisać twojego hasła w %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high scores. %1
The game goes on.</source>
        <translation>Merlonia nie może zapisać rekordów. %1
Gra toczy się dalej.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high scores in %1: %2.</source>
        <translation>Merlonia nie może zapisać rekordów w %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot create its folder %1: %2.
It keeps your high scores and your password there.
Make sure you may write in %3, then start Merlonia again.</source>
        <translation>Merlonia nie może utworzyć swojego folderu %1: %2.
Trzyma w nim twoje rekordy i hasło.
Upewnij się, że możesz zapisywać w %3, i uruchom Merlonię ponownie.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>Nie można odczytać folderu %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user, so Merlonia keeps none of your files there.</source>
        <translation>Folder %1 należy do innego użytkownika, więc Merlonia nie trzyma tam żadnych twoich plików.</translation>
    </message>
    <message>
        <source>Merlonia can no longer keep your files in %1, so it keeps them in %2 from now on.</source>
        <translation>Merlonia nie może już trzymać twoich plików w %1, więc od teraz trzyma je w %2.</translation>
    </message>
    <message>
        <source>%1 went along.</source>
        <translation>Przeniesiono: %1.</translation>
    </message>
    <message>
        <source>What could not go along stays in %1.</source>
        <translation>To, czego nie dało się przenieść, zostaje w %1.</translation>
    </message>
</context>
<context>
    <name>GameChoices</name>
    <message>
        <source>Play the last game again</source>
        <translation>Zagraj jeszcze raz ostatnią grę</translation>
    </message>
    <message>
        <source>Type the number of the game to play (1 to %1):</source>
        <translation>Wpisz numer gry, którą chcesz zagrać (od 1 do %1):</translation>
    </message>
    <message>
        <source>Play game number…</source>
        <translation>Zagraj grę numer…</translation>
    </message>
    <message>
        <source>Game of the day</source>
        <translation>Gra dnia</translation>
    </message>
    <message>
        <source>Play game number</source>
        <translation>Zagraj grę numer</translation>
    </message>
    <message>
        <source>Play this game again</source>
        <translation>Zagraj tę grę jeszcze raz</translation>
    </message>
    <message>
        <source>Practise the last game</source>
        <translation>Poćwicz ostatnią grę</translation>
    </message>
    <message>
        <source>Practise game number…</source>
        <translation>Poćwicz grę numer…</translation>
    </message>
    <message>
        <source>Practise game number</source>
        <translation>Poćwicz grę numer</translation>
    </message>
    <message>
        <source>Practise this game</source>
        <translation>Poćwicz tę grę</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>%1 is not a game number. A game number is a whole number from 1 to %2.</source>
        <translation>%1 nie jest numerem gry. Numer gry to liczba całkowita od 1 do %2.</translation>
    </message>
    <message>
        <source>A game number cannot be negative. A game number is a whole number from 1 to %2.</source>
        <translation>Numer gry nie może być ujemny. Numer gry to liczba całkowita od 1 do %2.</translation>
    </message>
    <message>
        <source>%1 is too large. A game number is a whole number from 1 to %2.</source>
        <translation>%1 to za dużo. Numer gry to liczba całkowita od 1 do %2.</translation>
    </message>
    <message>
        <source>There is no game 0. A game number is a whole number from 1 to %2.</source>
        <translation>Nie ma gry 0. Numer gry to liczba całkowita od 1 do %2.</translation>
    </message>
    <message>
        <source>Game %1 (chosen by number)</source>
        <translation>Gra %1 (wybrana według numeru)</translation>
    </message>
    <message>
        <source>Game %1 (played again)</source>
        <translation>Gra %1 (zagrana ponownie)</translation>
    </message>
    <message>
        <source>Game %1 (game of the day %2)</source>
        <translation>Gra %1 (gra dnia %2)</translation>
    </message>
    <message>
        <source>Game %1 (practice)</source>
        <translation>Gra %1 (trening)</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Gra %1</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: you chose this game by its number. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Twój wynik nie trafia do tabeli rekordów: wybrałeś tę grę według jej numeru. Do tabeli może trafić tylko wynik nowej gry (Zacznij grę lub Nowa gra).</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: you played this game again. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Twój wynik nie trafia do tabeli rekordów: zagrałeś tę grę ponownie. Do tabeli może trafić tylko wynik nowej gry (Zacznij grę lub Nowa gra).</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: this was the game of the day. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Twój wynik nie trafia do tabeli rekordów: to była gra dnia. Do tabeli może trafić tylko wynik nowej gry (Zacznij grę lub Nowa gra).</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: this was a practice game. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Twój wynik nie trafia do tabeli rekordów: to była gra treningowa. Do tabeli może trafić tylko wynik nowej gry (Zacznij grę lub Nowa gra).</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Welcome to Merlonia! Five castles of cards stand on the table, and your task is to clear them, card by card, before the round clock runs out. Quick eyes, long runs and a little courage in the Hi-Lo gamble bring the big scores.</source>
        <translation>Witaj w Merlonii! Na stole stoi pięć zamków z kart, a twoim zadaniem jest rozebrać je karta po karcie, zanim skończy się zegar rundy. Bystre oko, długie serie i odrobina odwagi w grze Wyżej–niżej dają wielkie wyniki.</translation>
    </message>
    <message>
        <source>Choose a topic:</source>
        <translation>Wybierz temat:</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Five castles of cards stand on the table. Each castle has a top card; the top row of 5 cards are the castle tops. Below them lie rows of 8, 7 and 6 cards, overlapping like the bricks of a wall. At the deal only the bottom row of 6 cards lies face up. A card turns face up as soon as every card covering it has been taken.</source>
        <translation>Na stole stoi pięć zamków z kart. Każdy zamek ma kartę na szczycie; górny rząd 5 kart to szczyty zamków. Pod nimi leżą rzędy 8, 7 i 6 kart, zachodzące na siebie jak cegły w murze. Przy rozdaniu odkryty jest tylko dolny rząd 6 kart. Karta odkrywa się, gdy tylko zostaną zabrane wszystkie karty, które ją przykrywają.</translation>
    </message>
    <message>
        <source>Below the castles sits the stack: a pile of 25 face-down cards and one face-up card beside it, the stack card.</source>
        <translation>Pod zamkami leży stos: talia 25 zakrytych kart, a obok jedna odkryta karta, karta stosu.</translation>
    </message>
    <message>
        <source>Click a face-up card that is one rank above or one rank below the stack card to take it onto the stack. It then becomes the new stack card. Suits do not matter, and the ranks go round the corner: King and Ace are neighbours, so on a King you may play a Queen or an Ace.</source>
        <translation>Kliknij odkrytą kartę o jedną wartość wyższą lub niższą od karty stosu, aby zabrać ją na stos. Staje się wtedy nową kartą stosu. Kolory się nie liczą, a wartości idą w koło: Król i As są sąsiadami, więc na Króla możesz zagrać Damę albo Asa.</translation>
    </message>
    <message>
        <source>When no card fits, click the stack card to turn a new card from the pile. This costs 100 points and ends your run. A click on a card that does not fit is refused with a buzz.</source>
        <translation>Gdy żadna karta nie pasuje, kliknij kartę stosu, aby odkryć nową kartę z talii. Kosztuje to 100 punktów i kończy twoją serię. Kliknięcie karty, która nie pasuje, zostaje odrzucone brzęczykiem.</translation>
    </message>
    <message>
        <source>Taking a castle&apos;s top card clears that castle.</source>
        <translation>Zabranie karty ze szczytu zamku zdobywa ten zamek.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>A run is the cards you take in a row without turning a new stack card. The first card of a run scores 100 points, the second 200, the third 300: the n-th card of a run scores 100 x n points. Reach a run of 7 and the game cheers &quot;Wow!&quot;; at 14 it is &quot;Awesome!&quot;. The longest run you have ever played is kept as the High Run.</source>
        <translation>Seria to karty, które zabierasz po kolei, nie odkrywając nowej karty stosu. Pierwsza karta serii daje 100 punktów, druga 200, trzecia 300: n-ta karta serii daje 100 x n punktów. Przy serii 7 gra woła „Wow!”, przy 14 – „Niesamowite!”. Najdłuższa seria, jaką kiedykolwiek zagrałeś, zostaje zapisana jako najlepsza seria.</translation>
    </message>
    <message>
        <source>Turning a new stack card from the pile costs 100 points and starts a new run.</source>
        <translation>Odkrycie nowej karty stosu z talii kosztuje 100 punktów i zaczyna nową serię.</translation>
    </message>
    <message>
        <source>Clearing castles pays more and more within a round: the first castle cleared pays 2,000 points, the second 4,000, the third 6,000, the fourth 8,000 and the fifth 10,000.</source>
        <translation>Zdobywanie zamków płaci coraz więcej w ciągu rundy: pierwszy zdobyty zamek daje 2&#xa0;000 punktów, drugi 4&#xa0;000, trzeci 6&#xa0;000, czwarty 8&#xa0;000, a piąty 10&#xa0;000.</translation>
    </message>
    <message>
        <source>The Speed Bonus starts at 1,200 points. The round clock starts with your first move, and every 4 seconds the Speed Bonus drops by 50.</source>
        <translation>Premia za szybkość zaczyna się od 1&#xa0;200 punktów. Zegar rundy rusza z twoim pierwszym ruchem, a co 4 sekundy premia za szybkość spada o 50.</translation>
    </message>
    <message>
        <source>If you cleared at least three castles when the round ends, you earn an end-of-round bonus: 1,000 points for every card still left in the pile, plus the Speed Bonus that is left.</source>
        <translation>Jeśli na koniec rundy zdobyłeś co najmniej trzy zamki, dostajesz premię za rundę: 1&#xa0;000 punktów za każdą kartę pozostałą w talii plus pozostałą premię za szybkość.</translation>
    </message>
    <message>
        <source>Rounds and the Bonus Round</source>
        <translation>Rundy i runda bonusowa</translation>
    </message>
    <message>
        <source>A round ends in one of three ways: you clear the fifth castle, you click Take Score, or the time runs out 96 seconds after your first move.</source>
        <translation>Runda kończy się na jeden z trzech sposobów: zdobywasz piąty zamek, klikasz Zgarnij albo czas mija 96 sekund po twoim pierwszym ruchu.</translation>
    </message>
    <message>
        <source>Every game starts with 2,500 points and has two rounds, Round 1 and Round 2. Round 2 starts with at least 2,500 points, even if the first round went badly.</source>
        <translation>Każda gra zaczyna się od 2&#xa0;500 punktów i ma dwie rundy, Rundę 1 i Rundę 2. Runda 2 zaczyna się od co najmniej 2&#xa0;500 punktów, nawet jeśli pierwsza runda poszła źle.</translation>
    </message>
    <message>
        <source>End Round 2 with 80,000 points or more and you have earned a Bonus Round: one more deal to raise your score even higher.</source>
        <translation>Skończ Rundę 2 z 80&#xa0;000 punktów lub więcej, a zasłużysz na rundę bonusową: jeszcze jedno rozdanie, by wywindować wynik jeszcze wyżej.</translation>
    </message>
    <message>
        <source>After every round the Hi-Lo gamble is offered.</source>
        <translation>Po każdej rundzie pojawia się propozycja gry Wyżej–niżej.</translation>
    </message>
    <message>
        <source>The Hi-Lo Gamble</source>
        <translation>Gra Wyżej–niżej</translation>
    </message>
    <message>
        <source>After every round you may gamble with your score. A Smiley appears: click it within about 3.5 seconds to play, or let it pass to keep your score as it is.</source>
        <translation>Po każdej rundzie możesz zagrać o swój wynik. Pojawia się Smiley: kliknij go w ciągu około 3,5 sekundy, aby zagrać, albo pozwól mu zniknąć, by zachować wynik bez zmian.</translation>
    </message>
    <message>
        <source>In the gamble, cards flash one after another, alternately from a low range (Two to Seven) and a high range (Eight to King). Click High while a high card shows, or Low while a low card shows. If you are right, you win and your score grows by half. If you miss, your score is halved.</source>
        <translation>W grze karty migają jedna po drugiej, na przemian z niskiego zakresu (od Dwójki do Siódemki) i z wysokiego (od Ósemki do Króla). Kliknij Wyżej, gdy widać wysoką kartę, albo Niżej, gdy widać niską. Jeśli trafisz, wygrywasz, a twój wynik rośnie o połowę. Jeśli nie, wynik zostaje zmniejszony o połowę.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>The five best scores are kept, each with the player&apos;s name. When your final score beats the fifth score in the table, it enters the table and you type your name: up to 10 characters, shown in capital letters.</source>
        <translation>Zapisywanych jest pięć najlepszych wyników, każdy z imieniem gracza. Gdy twój wynik końcowy pobije piąty w tabeli, trafia do tabeli, a ty wpisujesz swoje imię: do 10 znaków, pokazywanych wielkimi literami.</translation>
    </message>
    <message>
        <source>After a game, the Take Score button reads New Game: click it to start again.</source>
        <translation>Po grze przycisk Zgarnij zmienia się w Nowa gra: kliknij go, aby zacząć od nowa.</translation>
    </message>
    <message>
        <source>A little secret: double-click the panel at the bottom of the table. The title gains a blank, and in the Hi-Lo gamble the High and Low buttons appear at once.</source>
        <translation>Mały sekret: kliknij dwukrotnie panel na dole stołu. Tytuł zyskuje spację, a w grze Wyżej–niżej przyciski Wyżej i Niżej pojawiają się od razu.</translation>
    </message>
    <message>
        <source>The Start Menu and the Password</source>
        <translation>Menu startowe i hasło</translation>
    </message>
    <message>
        <source>The start menu offers Start Game, Exit Game, Help, About, the picture tour (the button shows the name of the person whose pictures they are), Password and Erase High Scores.</source>
        <translation>Menu startowe oferuje Zacznij grę, Zakończ grę, Pomoc, O programie, wycieczkę po zdjęciach (przycisk pokazuje imię osoby, do której należą zdjęcia), Hasło i Usuń rekordy.</translation>
    </message>
    <message>
        <source>On the very first start you must choose a password. It may be 1 to 10 characters long and must not begin or end with a space.</source>
        <translation>Przy pierwszym uruchomieniu musisz wybrać hasło. Może mieć od 1 do 10 znaków i nie może zaczynać się ani kończyć spacją.</translation>
    </message>
    <message>
        <source>The Password button asks for your password. Once you have given it, you may enable the Erase High Scores button or change the password.</source>
        <translation>Przycisk Hasło pyta o twoje hasło. Gdy je podasz, możesz włączyć przycisk Usuń rekordy albo zmienić hasło.</translation>
    </message>
    <message>
        <source>The Picture Tour</source>
        <translation>Wycieczka po zdjęciach</translation>
    </message>
    <message>
        <source>The picture tour shows a collection of travel pictures, each with its story. Use Previous and Next to move through the pictures. Start Slide starts a slide show that shows a new picture every 8 seconds; Stop Slide stops it again. Print Picture prints the picture you are looking at, and Exit takes you back to the start menu.</source>
        <translation>Wycieczka po zdjęciach pokazuje zbiór zdjęć z podróży, każde z jego historią. Przyciski Poprzednie i Następne przewijają zdjęcia. Pokaz slajdów uruchamia pokaz, który co 8 sekund pokazuje nowe zdjęcie; Zatrzymaj pokaz go zatrzymuje. Drukuj zdjęcie drukuje zdjęcie, które oglądasz, a Wyjdź wraca do menu startowego.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>In every window, Return, Enter or Space presses the button that has the focus, and Tab moves the focus to the next button. M switches all sound off and on again; Merlonia remembers your choice. Escape closes the About box, this help and the high-score table when it only shows the table; it never ends a round, the gamble or a name you are typing.</source>
        <translation>W każdym oknie Return, Enter lub Spacja naciskają przycisk, który ma fokus, a Tab przenosi fokus na następny przycisk. M wyłącza i ponownie włącza wszystkie dźwięki; Merlonia zapamiętuje twój wybór. Escape zamyka okno O programie, tę pomoc i tabelę rekordów, gdy tylko ją pokazuje; nigdy nie kończy rundy, gry Wyżej–niżej ani imienia, które wpisujesz.</translation>
    </message>
    <message>
        <source>Ctrl and I opens your statistics from every window of the game (in the start menu, a right click offers them too): how many games and rounds you played, how the castles fell and the gambles went, your scores, and for every round how close you came to the best the deal allowed. Reset statistics there asks for your password first.</source>
        <translation>Ctrl i I otwiera twoje statystyki z każdego okna gry (w menu startowym oferuje je też prawy przycisk myszy): ile gier i rund rozegrałeś, jak padały zamki i jak poszły gry Wyżej–niżej, twoje wyniki i dla każdej rundy, jak blisko byłeś najlepszego wyniku, na jaki pozwalało rozdanie. Wyzeruj statystyki najpierw pyta o twoje hasło.</translation>
    </message>
    <message>
        <source>Size: Ctrl and + makes every window of the game larger, Ctrl and - smaller, in steps from the size the game was made at up to three times that. Ctrl and 0 goes back to the size that suits your screen. You can also drag the edge of the game window, or maximise it: the table grows with the window and keeps its proportions, and the other windows take the same size. Merlonia remembers the size you chose.</source>
        <translation>Rozmiar: Ctrl i + powiększa każde okno gry, Ctrl i - je zmniejsza, stopniami od rozmiaru, w jakim gra powstała, aż do trzykrotności. Ctrl i 0 wraca do rozmiaru pasującego do twojego ekranu. Możesz też przeciągnąć krawędź okna gry albo je zmaksymalizować: stół rośnie razem z oknem i zachowuje proporcje, a pozostałe okna przyjmują ten sam rozmiar. Merlonia zapamiętuje wybrany rozmiar.</translation>
    </message>
    <message>
        <source>At the table: Arrow keys: move the yellow ring over the cards you can take and the stack card (the first arrow key shows the ring). Return or Space: take the card in the ring, or turn the stack when the ring is on the stack card; a card that does not fit is refused with a buzz and, for a moment, a light red outline of dashes and dots, as with the mouse. S: turn a new stack card. T: Take Score (New Game after a game). H or ?: a hint. For about a second an outline shows the best card to take next: a double light blue line when all five castles can still be cleared that way, a dashed orange line when they cannot, a dotted white line around every card that fits when there was no time to think it through. An outline round the stack or Take Score says that this is the best thing to do. Escape: hide the ring.</source>
        <translation>Przy stole: Strzałki: przesuwają żółty pierścień po kartach, które możesz zabrać, i po karcie stosu (pierwsza strzałka pokazuje pierścień). Return lub Spacja: zabiera kartę w pierścieniu albo odkrywa stos, gdy pierścień jest na karcie stosu; karta, która nie pasuje, zostaje odrzucona brzęczykiem i przez chwilę jasnoczerwoną obwódką z kresek i kropek, tak jak myszą. S: odkrywa nową kartę stosu. T: Zgarnij (Nowa gra po zakończonej grze). H lub ?: podpowiedź. Przez około sekundę obwódka pokazuje najlepszą kartę do zabrania: podwójna jasnoniebieska, gdy w ten sposób da się jeszcze zdobyć wszystkie pięć zamków, przerywana pomarańczowa, gdy już nie, kropkowana biała wokół każdej pasującej karty, gdy zabrakło czasu na przemyślenie. Obwódka wokół stosu lub Zgarnij mówi, że to najlepszy ruch. Escape: ukrywa pierścień.</translation>
    </message>
    <message>
        <source>In the Hi-Lo gamble: Space: the Smiley, to play. H or Up: High. L or Down: Low.</source>
        <translation>W grze Wyżej–niżej: Spacja: Smiley, aby zagrać. H lub strzałka w górę: Wyżej. L lub strzałka w dół: Niżej.</translation>
    </message>
    <message>
        <source>During the game, F10 and key combinations with Alt are ignored, so a slip of the finger cannot interrupt your round.</source>
        <translation>W trakcie gry F10 i skróty klawiszowe z Alt są pomijane, aby omsknięcie palca nie przerwało twojej rundy.</translation>
    </message>
    <message>
        <source>Every game is a number that deals its cards. A right click on the panel below the table (or the Menu key) names the game and offers it again, a game by its number, the game of the day, and practice; the start menu&apos;s right click offers the same. Only a new game can enter the high-score table. A practice game has no round clock, and there Ctrl and Z takes your presses back one by one.</source>
        <translation>Każda gra to numer, który rozdaje jej karty. Kliknięcie prawym przyciskiem w panel pod stołem (lub klawisz Menu) podaje numer gry i proponuje ją ponownie, a także grę według numeru, grę dnia i trening; prawy przycisk w menu startowym oferuje to samo. Do tabeli rekordów może trafić tylko nowa gra. Gra treningowa nie ma zegara rundy, a Ctrl i Z cofa w niej twoje ruchy jeden po drugim.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Merlonia counts every game you play, in the file Statistics.log beside your high scores: the games you started and finished, how your rounds ended (the fifth castle, Take Score or the round clock), the castles you cleared in a round, the Bonus Rounds you reached, the gambles offered, taken, won and lost, your final scores and round gains, your longest run and the time you spent at the table.</source>
        <translation>Merlonia liczy każdą rozegraną grę w pliku Statistics.log obok twoich rekordów: gry rozpoczęte i ukończone, jak kończyły się twoje rundy (piąty zamek, Zgarnij lub zegar rundy), zamki zdobyte w rundzie, osiągnięte rundy bonusowe, gry Wyżej–niżej zaproponowane, podjęte, wygrane i przegrane, twoje wyniki końcowe i zyski z rund, twoją najdłuższą serię i czas spędzony przy stole.</translation>
    </message>
    <message>
        <source>While you play a round, Merlonia works out on the side the best its deal allowed from the start. The statistics show each round of your last game as what you made and the best possible, and your share of the best over all your rounds, with a chart of your last 20 games: the bars are the final scores, the line your share of the best. A deal too hard to work out in time is left out of the share.</source>
        <translation>Gdy grasz rundę, Merlonia w tle oblicza, na co najwięcej pozwalało jej rozdanie od początku. Statystyki pokazują każdą rundę ostatniej gry jako twój wynik i najlepszy możliwy oraz twój udział w najlepszym ze wszystkich rund, z wykresem ostatnich 20 gier: słupki to wyniki końcowe, linia to twój udział w najlepszym. Rozdanie zbyt trudne do obliczenia na czas nie liczy się do udziału.</translation>
    </message>
    <message>
        <source>Ctrl and I opens the statistics from every window of the game; in the start menu a right click offers them too. Reset statistics asks for your password first and then starts the count anew.</source>
        <translation>Ctrl i I otwiera statystyki z każdego okna gry; w menu startowym oferuje je też prawy przycisk. Wyzeruj statystyki najpierw pyta o hasło, a potem zaczyna liczenie od nowa.</translation>
    </message>
    <message>
        <source>F1 opens this help from every window of the game, at the topic of that window: the start menu at the contents, the table at How to Play, the gamble at The Hi-Lo Gamble, the high scores and the name you enter at High Scores, the statistics and the best-line view at Statistics, the choice of a card deck at Card Decks and the picture tour at The Picture Tour.</source>
        <translation>F1 otwiera tę pomoc z każdego okna gry, przy temacie tego okna: menu startowe przy spisie treści, stół przy Jak grać, grę Wyżej–niżej przy Gra Wyżej–niżej, rekordy i wpisywanie imienia przy Rekordy, statystyki i widok najlepszej linii przy Statystyki, wybór talii kart przy Talie kart, a wycieczkę po zdjęciach przy Wycieczka po zdjęciach.</translation>
    </message>
    <message>
        <source>Show the best line, beside each round of your last game and on the table&apos;s right-click menu after a round, opens the best-line view: the round&apos;s deal on a table of its own, played press by press along the best line that was found, with the score, the run, the castles cleared and the pile as the rules make them. An outline marks the next press: a double light blue line when the line clears all five castles, a dashed orange line when it cannot.</source>
        <translation>Pokaż najlepszą linię, obok każdej rundy ostatniej gry i w menu prawego przycisku stołu po rundzie, otwiera widok najlepszej linii: rozdanie rundy na osobnym stole, rozgrywane ruch po ruchu wzdłuż znalezionej najlepszej linii, z wynikiem, serią, zdobytymi zamkami i talią takimi, jakie dają zasady. Obwódka wskazuje następny ruch: podwójna jasnoniebieska, gdy linia zdobywa wszystkie pięć zamków, przerywana pomarańczowa, gdy nie.</translation>
    </message>
    <message>
        <source>In the best-line view: Right arrow or Down: the next press. Left arrow or Up: one press back. Home: back to the deal as it was dealt. End: the end of the line, with the best gain and your own. Space: play the line by itself, two presses a second, from the deal when it is at its end; Space again pauses it. Escape: close the view. The buttons &lt; Back, Play, Forward &gt; and Close do the same.</source>
        <translation>W widoku najlepszej linii: Strzałka w prawo lub w dół: następny ruch. Strzałka w lewo lub w górę: ruch wstecz. Home: z powrotem do rozdania tak, jak zostało rozdane. End: koniec linii, z najlepszym zyskiem i twoim. Spacja: odtwarza linię samoczynnie, dwa ruchy na sekundę, od rozdania, gdy linia jest na końcu; ponowna Spacja ją wstrzymuje. Escape: zamyka widok. Przyciski &lt; Wstecz, Odtwórz, Dalej &gt; i Zamknij robią to samo.</translation>
    </message>
    <message>
        <source>Once the game of the day is over, Copy the result of the game of the day on the table&apos;s right-click menu puts one line on the clipboard, ready to share: the day, the game&apos;s number, your final score and your share of the best possible.</source>
        <translation>Gdy gra dnia się skończy, Skopiuj wynik gry dnia w menu prawego przycisku stołu kładzie do schowka jeden wiersz gotowy do udostępnienia: dzień, numer gry, twój wynik końcowy i twój udział w najlepszym możliwym.</translation>
    </message>
    <message>
        <source>Card Decks</source>
        <translation>Talie kart</translation>
    </message>
    <message>
        <source>Merlonia plays with cards of its own, and it can also play with a card deck installed on your desktop. Right-click the start menu and choose Card Deck…: the list shows Merlonia&apos;s own cards first, then every installed deck, each with a preview of an Ace, a King and its back. Choose one and click OK: the next game is dealt with it, and Merlonia remembers your choice.</source>
        <translation>Merlonia gra własnymi kartami, ale może też grać talią kart zainstalowaną na twoim pulpicie. Kliknij prawym przyciskiem menu startowe i wybierz Talia kart…: lista pokazuje najpierw własne karty Merlonii, potem każdą zainstalowaną talię, każdą z podglądem asa, króla i rewersu. Wybierz jedną i kliknij OK: następna gra zostanie nią rozdana, a Merlonia zapamięta twój wybór.</translation>
    </message>
    <message>
        <source>Decks come with the card games of your desktop, for example in the packages kdegames-card-data-kf5 and gnome-cards-data; decks in the same folders of your own data folder are offered too. A deck whose cards do not all draw is not offered. If the deck you chose is removed later, Merlonia plays with its own cards again.</source>
        <translation>Talie kart przychodzą z grami karcianymi twojego pulpitu, na przykład w pakietach kdegames-card-data-kf5 i gnome-cards-data; talie w tych samych folderach twojego własnego folderu danych też są oferowane. Talia, której nie wszystkie karty dają się narysować, nie jest oferowana. Jeśli wybrana talia zostanie później usunięta, Merlonia znów gra własnymi kartami.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>line %1: the file does not start with &quot;MERLONIA HELP&quot;</source>
        <translation>wiersz %1: plik nie zaczyna się od „MERLONIA HELP”</translation>
    </message>
    <message>
        <source>line %1: a topic without a number</source>
        <translation>wiersz %1: temat bez numeru</translation>
    </message>
    <message>
        <source>line %1: a second topic of one number</source>
        <translation>wiersz %1: drugi temat o tym samym numerze</translation>
    </message>
    <message>
        <source>line %1: text before the first topic</source>
        <translation>wiersz %1: tekst przed pierwszym tematem</translation>
    </message>
    <message>
        <source>line %1: a link without a topic number</source>
        <translation>wiersz %1: odnośnik bez numeru tematu</translation>
    </message>
    <message>
        <source>line %1: the file is empty</source>
        <translation>wiersz %1: plik jest pusty</translation>
    </message>
    <message>
        <source>line %1: the file has no topic</source>
        <translation>wiersz %1: plik nie ma żadnego tematu</translation>
    </message>
    <message>
        <source>line %1: a link to topic %2, which is not there</source>
        <translation>wiersz %1: odnośnik do tematu %2, którego nie ma</translation>
    </message>
    <message>
        <source>Merlonia Help</source>
        <translation>Pomoc Merlonii</translation>
    </message>
    <message>
        <source>See also:</source>
        <translation>Zobacz też:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Nie udało się otworzyć pliku pomocy %1.</translation>
    </message>
</context>
<context>
    <name>HiLo</name>
    <message>
        <source>     High/Low Card</source>
        <translation>     Karta wysoka/niska</translation>
    </message>
    <message>
        <source>Wanna gamble? Click &apos;Smiley&apos; to raise or lower your score by 50% !!</source>
        <translation>Zagrasz? Kliknij Smileya, aby podnieść lub obniżyć swój wynik o 50%!!</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Gamble: raise or lower your score by 50%</source>
        <translation>Gra: podnieś lub obniż swój wynik o 50%</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wyżej</translation>
    </message>
    <message>
        <source>Bet on a high card, Eight to King</source>
        <translation>Postaw na wysoką kartę, od Ósemki do Króla</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niżej</translation>
    </message>
    <message>
        <source>Bet on a low card, Two to Seven</source>
        <translation>Postaw na niską kartę, od Dwójki do Siódemki</translation>
    </message>
    <message>
        <source>%1, high</source>
        <translation>%1, wysoka</translation>
    </message>
    <message>
        <source>%1, low</source>
        <translation>%1, niska</translation>
    </message>
    <message>
        <source>High card</source>
        <translation>Wysoka karta</translation>
    </message>
    <message>
        <source>Low card</source>
        <translation>Niska karta</translation>
    </message>
</context>
<context>
    <name>Merlon</name>
    <message>
        <source>Take Score</source>
        <translation>Zgarnij</translation>
    </message>
    <message>
        <source>Round 1</source>
        <translation>Runda 1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Runda bonusowa</translation>
    </message>
    <message>
        <source>Round 2</source>
        <translation>Runda 2</translation>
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
            <numerusform>ZOSTAŁA %n KARTA</numerusform>
            <numerusform>ZOSTAŁY %n KARTY</numerusform>
            <numerusform>ZOSTAŁO %n KART</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Castle %1 bonus</source>
        <translation>Premia za zamek %1</translation>
    </message>
    <message>
        <source>Castle %1 bonus %2</source>
        <translation>Premia za zamek %1: %2</translation>
    </message>
    <message>
        <source>Castle %1, cleared</source>
        <translation>Zamek %1, zdobyty</translation>
    </message>
    <message>
        <source>Castle %1, standing</source>
        <translation>Zamek %1, stoi</translation>
    </message>
    <message>
        <source>Wow!</source>
        <translation>Wow!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>Niesamowite!</translation>
    </message>
    <message>
        <source>A required picture file castle2.bmp
could not be found. Although you can
continue to play, we recommend to reinstall
Merlonia from the installation diskettes
or CD-ROM.</source>
        <translation>Nie znaleziono potrzebnego pliku obrazu
castle2.bmp. Możesz grać dalej,
ale zalecamy ponowną instalację
Merlonii z dyskietek instalacyjnych
lub płyty CD-ROM.</translation>
    </message>
    <message>
        <source>Some image files are missing - you must re-install Merlonia!</source>
        <translation>Brakuje niektórych plików obrazów – musisz ponownie zainstalować Merlonię!</translation>
    </message>
    <message>
        <source>A required sound or picture file could not
be found. Although you can continue to play,
we recommend to reinstall Merlonia from
the installation diskettes.</source>
        <translation>Nie znaleziono potrzebnego pliku dźwięku
lub obrazu. Możesz grać dalej,
ale zalecamy ponowną instalację
Merlonii z dyskietek instalacyjnych.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Seria</translation>
    </message>
    <message>
        <source>Speed Bonus</source>
        <translation>Premia za tempo</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>High Run</source>
        <translation>Najl. seria</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runda</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Stack card, %1</source>
        <translation>Karta stosu, %1</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>można zagrać</translation>
    </message>
    <message>
        <source>does not fit</source>
        <translation>nie pasuje</translation>
    </message>
    <message>
        <source>Practice: no round clock, Ctrl+Z takes a press back</source>
        <translation>Trening: bez zegara rundy, Ctrl+Z cofa ruch</translation>
    </message>
    <message>
        <source>Castle %1 bonus %2, paid</source>
        <translation>Premia za zamek %1: %2, wypłacona</translation>
    </message>
    <message>
        <source>Castle %1 bonus, %2 when cleared</source>
        <translation>Premia za zamek %1: %2 po zdobyciu</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>zakryta</translation>
    </message>
    <message>
        <source>Refused: the stack</source>
        <translation>Odrzucono: stos</translation>
    </message>
    <message>
        <source>Refused: %1 does not fit on %2</source>
        <translation>Odrzucono: %1 nie pasuje do %2</translation>
    </message>
    <message>
        <source>clears all five castles</source>
        <translation>zdobywa wszystkie pięć zamków</translation>
    </message>
    <message>
        <source>best line</source>
        <translation>najlepszy ruch</translation>
    </message>
    <message>
        <source>cards that fit</source>
        <translation>pasujące karty</translation>
    </message>
    <message>
        <source>Hint, %1: %2</source>
        <translation>Podpowiedź, %1: %2</translation>
    </message>
    <message>
        <source>turn the stack</source>
        <translation>odwrócić stos</translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>,</source>
        <comment>the thousands separator of 12,000</comment>
        <translation>&#xa0;</translation>
    </message>
</context>
<context>
    <name>Password</name>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Password Entry</source>
        <translation>Wpisywanie hasła</translation>
    </message>
    <message>
        <source>Leading or trailing spaces are not allowed</source>
        <translation>Spacje na początku ani na końcu nie są dozwolone</translation>
    </message>
    <message>
        <source>Password cannot have more then 10 characters!</source>
        <translation>Hasło nie może mieć więcej niż 10 znaków!</translation>
    </message>
    <message>
        <source>You need to enter a password.
before you can play Merlonia.
This password will be used to
enable the &apos;Erase High Scores&apos;
button.
Would you like to do this now?</source>
        <translation>Musisz wpisać hasło,
zanim zagrasz w Merlonię.
To hasło posłuży do
włączenia przycisku „Usuń
rekordy”.
Czy chcesz to zrobić teraz?</translation>
    </message>
    <message>
        <source>Enter your password (max. 10 characters)</source>
        <translation>Wpisz swoje hasło (maks. 10 znaków)</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Wpisz swoje hasło</translation>
    </message>
    <message>
        <source>You entered a wrong password.
Would you like to try again?</source>
        <translation>Wpisano błędne hasło.
Czy chcesz spróbować ponownie?</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Błędne hasło</translation>
    </message>
    <message>
        <source>Would you like to enable
the &apos;Erase High Scores&apos; button?</source>
        <translation>Czy chcesz włączyć
przycisk „Usuń rekordy”?</translation>
    </message>
    <message>
        <source>Orvanel</source>
        <translation>Orvanel</translation>
    </message>
    <message>
        <source>Would you like to change your password</source>
        <translation>Czy chcesz zmienić hasło</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Zmiana hasła</translation>
    </message>
    <message>
        <source>Enter your new password (max. 10 characters)</source>
        <translation>Wpisz nowe hasło (maks. 10 znaków)</translation>
    </message>
    <message>
        <source>New Password Entry</source>
        <translation>Wpisywanie nowego hasła</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>A directory, required for Merlonia to work,
is missing or corrupt. Reinstall Merlonia
from the installation diskettes or CD-ROM!</source>
        <translation>Brakuje folderu potrzebnego Merlonii
lub jest on uszkodzony. Zainstaluj Merlonię
ponownie z dyskietek instalacyjnych lub płyty CD-ROM!</translation>
    </message>
    <message>
        <source>Missing Directory</source>
        <translation>Brak folderu</translation>
    </message>
    <message>
        <source>Missing File ( %1 )</source>
        <translation>Brak pliku ( %1 )</translation>
    </message>
    <message>
        <source>A required picture file %1
could not be found or is corrupt. Although
you can continue to play, we recommend to
reinstall Merlonia from the installation
diskettes or CD-ROM.</source>
        <translation>Nie znaleziono potrzebnego pliku obrazu %1
lub jest on uszkodzony. Możesz grać dalej,
ale zalecamy ponowną instalację
Merlonii z dyskietek instalacyjnych
lub płyty CD-ROM.</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Obraz: %1</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>No Name</source>
        <translation>Bez imienia</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics in %1 could not be read.</source>
        <translation>Nie udało się odczytać statystyk z %1.</translation>
    </message>
    <message>
        <source>The statistics in %1 could not be read; the file is kept as %2 and counting starts anew.</source>
        <translation>Nie udało się odczytać statystyk z %1; plik zostaje zachowany jako %2, a liczenie zaczyna się od nowa.</translation>
    </message>
    <message>
        <source>The statistics in %1 were written by a later version of Merlonia; this one leaves them as they are and keeps today&apos;s games to itself.</source>
        <translation>Statystyki w %1 zapisała nowsza wersja Merlonii; ta zostawia je bez zmian i zachowuje dzisiejsze gry dla siebie.</translation>
    </message>
    <message>
        <source>Round 1</source>
        <translation>Runda 1</translation>
    </message>
    <message>
        <source>Round 2</source>
        <translation>Runda 2</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Runda bonusowa</translation>
    </message>
    <message>
        <source>fifth castle</source>
        <translation>piąty zamek</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Zgarnij</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>koniec czasu</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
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
        <translation>%1 / nie zmierzono</translation>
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
        <translation>Gry</translation>
    </message>
    <message>
        <source>%1 started, %2 finished</source>
        <translation>rozpoczęte %1, ukończone %2</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>%1 (fifth castle %2, Take Score %3, time-out %4)</source>
        <translation>%1 (piąty zamek %2, Zgarnij %3, koniec czasu %4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Castles cleared in a round</source>
        <translation>Zamki zdobyte w rundzie</translation>
    </message>
    <message>
        <source>Bonus Rounds reached</source>
        <translation>Osiągnięte rundy bonusowe</translation>
    </message>
    <message>
        <source>Gambles</source>
        <translation>Gry Wyżej–niżej</translation>
    </message>
    <message>
        <source>%1 offered, %2 taken, %3 won, %4 lost</source>
        <translation>zaproponowane %1, podjęte %2, wygrane %3, przegrane %4</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Wyniki końcowe</translation>
    </message>
    <message>
        <source>best %1, average %2</source>
        <translation>najlepszy %1, średnio %2</translation>
    </message>
    <message>
        <source>Last final scores</source>
        <translation>Ostatnie wyniki końcowe</translation>
    </message>
    <message>
        <source>Round gains</source>
        <translation>Zyski z rund</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Najdłuższa seria</translation>
    </message>
    <message>
        <source>Time at the table</source>
        <translation>Czas przy stole</translation>
    </message>
    <message>
        <source>Share of the best possible</source>
        <translation>Udział w najlepszym możliwym</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Ostatnia gra</translation>
    </message>
    <message>
        <source>no round ended yet</source>
        <translation>żadna runda jeszcze się nie skończyła</translation>
    </message>
    <message>
        <source>Last game, %1, you / best possible</source>
        <translation>Ostatnia gra, %1, ty / najlepszy możliwy</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Zerowanie statystyk</translation>
    </message>
    <message>
        <source>Statistics can only be reset with your password.
Choose one in the start menu first.</source>
        <translation>Statystyki można wyzerować tylko twoim hasłem.
Najpierw wybierz je w menu startowym.</translation>
    </message>
    <message>
        <source>You entered a wrong password.
The statistics stay as they are.</source>
        <translation>Wpisano błędne hasło.
Statystyki zostają bez zmian.</translation>
    </message>
    <message>
        <source>Reset all statistics?
Every game counted so far is forgotten.</source>
        <translation>Wyzerować wszystkie statystyki?
Wszystkie dotąd policzone gry zostaną zapomniane.</translation>
    </message>
    <message>
        <source>There is not enough memory to save the statistics in %1.</source>
        <translation>Za mało pamięci, aby zapisać statystyki w %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 rounds measured</source>
        <translation>
            <numerusform>%1 z %2 zmierzonej rundy</numerusform>
            <numerusform>%1 z %2 zmierzonych rund</numerusform>
            <numerusform>%1 z %2 zmierzonych rund</numerusform>
        </translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Podpowiedzi</translation>
    </message>
    <message>
        <source>Practice games, counted apart</source>
        <translation>Gry treningowe, liczone osobno</translation>
    </message>
    <message numerus="yes">
        <source>%1 started, %2 finished, %3 rounds</source>
        <translation>
            <numerusform>rozpoczęte %1, ukończone %2, %3 runda</numerusform>
            <numerusform>rozpoczęte %1, ukończone %2, %3 rundy</numerusform>
            <numerusform>rozpoczęte %1, ukończone %2, %3 rund</numerusform>
        </translation>
    </message>
    <message>
        <source>Last game played</source>
        <translation>Ostatnio grana gra</translation>
    </message>
    <message>
        <source>not numbered</source>
        <translation>bez numeru</translation>
    </message>
    <message>
        <source>Game %1 (game of the day)</source>
        <translation>Gra %1 (gra dnia)</translation>
    </message>
    <message>
        <source>Merlonia, game of the day %1 (game %2): %3 points, best possible not measured</source>
        <translation>Merlonia, gra dnia %1 (gra %2): %3 punktów, najlepszy możliwy nie zmierzony</translation>
    </message>
    <message>
        <source>Merlonia, game of the day %1 (game %2): %3 points, %4 of the best possible</source>
        <translation>Merlonia, gra dnia %1 (gra %2): %3 punktów, %4 najlepszego możliwego</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 rounds played without a hint, %3</source>
        <translation>
            <numerusform>%1 z %2 rundy zagranej bez podpowiedzi, %3</numerusform>
            <numerusform>%1 z %2 rund zagranych bez podpowiedzi, %3</numerusform>
            <numerusform>%1 z %2 rund zagranych bez podpowiedzi, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hints used</source>
        <translation>
            <numerusform>%1 użyta podpowiedź</numerusform>
            <numerusform>%1 użyte podpowiedzi</numerusform>
            <numerusform>%1 użytych podpowiedzi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatsChart</name>
    <message>
        <source>Chart of the last games: no game finished yet</source>
        <translation>Wykres ostatnich gier: żadna gra jeszcze się nie skończyła</translation>
    </message>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2, share of the best possible from %3 to %4</source>
        <translation>
            <numerusform>Wykres ostatniej gry: wynik końcowy od %1 do %2, udział w najlepszym możliwym od %3 do %4</numerusform>
            <numerusform>Wykres ostatnich %n gier: wyniki końcowe od %1 do %2, udział w najlepszym możliwym od %3 do %4</numerusform>
            <numerusform>Wykres ostatnich %n gier: wyniki końcowe od %1 do %2, udział w najlepszym możliwym od %3 do %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2</source>
        <translation>
            <numerusform>Wykres ostatniej gry: wynik końcowy od %1 do %2</numerusform>
            <numerusform>Wykres ostatnich %n gier: wyniki końcowe od %1 do %2</numerusform>
            <numerusform>Wykres ostatnich %n gier: wyniki końcowe od %1 do %2</numerusform>
        </translation>
    </message>
    <message>
        <source>  Final scores</source>
        <translation>  Wyniki końcowe</translation>
    </message>
    <message>
        <source>Share of the best possible (top: 100%)</source>
        <translation>Udział w najlepszym możliwym (u góry: 100%)</translation>
    </message>
    <message>
        <source>No game finished yet</source>
        <translation>Żadna gra jeszcze się nie skończyła</translation>
    </message>
    <message>
        <source>older</source>
        <translation>starsze</translation>
    </message>
    <message>
        <source>last game</source>
        <translation>ostatnia gra</translation>
    </message>
</context>
<context>
    <name>StatsWindow</name>
    <message>
        <source>Statistics	Ctrl+I</source>
        <translation>Statystyki	Ctrl+I</translation>
    </message>
    <message>
        <source>Merlonia Statistics</source>
        <translation>Statystyki Merlonii</translation>
    </message>
    <message>
        <source>Your games of Merlonia</source>
        <translation>Twoje gry w Merlonię</translation>
    </message>
    <message>
        <source>&amp;Reset statistics</source>
        <translation>&amp;Wyzeruj statystyki</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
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
        <translation>Zapisane w %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nie zapisano: %1</translation>
    </message>
    <message>
        <source>Show the best line</source>
        <translation>Pokaż najlepszą linię</translation>
    </message>
    <message>
        <source>Show the best line of %1</source>
        <translation>Pokaż najlepszą linię: %1</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>Undo the last press	Ctrl+Z</source>
        <translation>Cofnij ostatni ruch	Ctrl+Z</translation>
    </message>
    <message>
        <source>Copy the result of the game of the day</source>
        <translation>Skopiuj wynik gry dnia</translation>
    </message>
    <message>
        <source>This line is now on the clipboard, ready to share:
%1</source>
        <translation>Ten wiersz jest teraz w schowku, gotowy do udostępnienia:
%1</translation>
    </message>
</context>
<context>
    <name>Zephhisc</name>
    <message>
        <source>High Scores</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>  Enter your name  (10 characters max.) and click &apos;Ok&apos;.</source>
        <translation>  Wpisz swoje imię  (maks. 10 znaków) i kliknij „Ok”.</translation>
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
        <translation>%1 %2 – gra karciana o zamkach</translation>
    </message>
    <message>
        <source>Merlonia cannot run in 16 color mode.
Change your screen setting to at least
256 colors. If your graphic card does not
support at least 256 colors, you need to
upgrade to a better graphic card.</source>
        <translation>Merlonia nie działa w trybie 16 kolorów.
Ustaw ekran na co najmniej
256 kolorów. Jeśli twoja karta graficzna
nie obsługuje 256 kolorów, potrzebujesz
lepszej karty graficznej.</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>Ustawienie ekranu</translation>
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
        <translation>Twój ekran jest teraz ustawiony
na 256 kolorów. Jeśli twoja karta
graficzna obsługuje wyższe
ustawienia, zalecamy ich
zmianę. Merlonia używa obrazów
24-bitowych, więc najlepszą jakość
zobaczysz tylko wtedy, gdy ekran
będzie ustawiony na kolor 24-bitowy.</translation>
    </message>
    <message>
        <source>Merlonia Screen Setting</source>
        <translation>Ustawienie ekranu Merlonii</translation>
    </message>
    <message>
        <source>Screen Setting: %1 bit color (256 colors)</source>
        <translation>Ekran: kolor %1-bitowy (256 kolorów)</translation>
    </message>
    <message>
        <source>Screen Setting: %1 bit color</source>
        <translation>Ekran: kolor %1-bitowy</translation>
    </message>
    <message>
        <source>Click on the &apos;Start Game&apos; button to start Merlonia. If you would like to erase the high scores or change your password, click on the &apos;Password&apos; button. To watch %1&apos;s pictures click on the &apos;%1&apos; button.</source>
        <translation>Kliknij przycisk „Zacznij grę”, aby uruchomić Merlonię. Jeśli chcesz usunąć rekordy albo zmienić hasło, kliknij przycisk „Hasło”. Aby obejrzeć zdjęcia, których właścicielem jest %1, kliknij przycisk „%1”.</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Nieprawidłowe wywołanie procedury lub argument</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Jak pulpit</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Merlonia speaks the language you chose from its next start.</source>
        <translation>Merlonia będzie mówić wybranym językiem od następnego uruchomienia.</translation>
    </message>
    <message>
        <source>Merlonia Start Menu</source>
        <translation>Menu startowe Merlonii</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Erase &amp;High Scores</source>
        <translation>Usuń &amp;rekordy</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Zacznij grę</translation>
    </message>
    <message>
        <source>&amp;Exit Game</source>
        <translation>Zakończ &amp;grę</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Hasło</translation>
    </message>
</context>
<context>
    <name>Zephmess</name>
    <message>
        <source>Get ready</source>
        <translation>Przygotuj się</translation>
    </message>
    <message>
        <source>Get ready for Round 2</source>
        <translation>Przygotuj się do Rundy 2</translation>
    </message>
    <message>
        <source>Get ready for Bonus Round</source>
        <translation>Przygotuj się do rundy bonusowej</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Przygotuj się...</translation>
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
        <translation>Brak informacji</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednie</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>Start Slide</source>
        <translation>Pokaz slajdów</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Print Picture</source>
        <translation>Drukuj zdjęcie</translation>
    </message>
    <message>
        <source>The picture tour has no pictures to show.</source>
        <translation>Wycieczka po zdjęciach nie ma zdjęć do pokazania.</translation>
    </message>
    <message>
        <source>Stop Slide</source>
        <translation>Zatrzymaj pokaz</translation>
    </message>
</context>
</TS>
