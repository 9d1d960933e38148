<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Version %1  (Windows 95/98)</source>
        <translation>Versie %1  (Windows 95/98)</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeeminformatie is op dit moment niet beschikbaar</translation>
    </message>
    <message>
        <source>About MyApp</source>
        <translation>Over MijnApp</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Titel van de toepassing</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminfo...</translation>
    </message>
</context>
<context>
    <name>BestLineWindow</name>
    <message>
        <source>turn the stack</source>
        <translation>de stapel draaien</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Cashen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Merlonia Best Line</source>
        <translation>Merlonia – de beste lijn</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Terug</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Forward &gt;</source>
        <translation>Vooruit &gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1: the best line</source>
        <translation>%1: de beste lijn</translation>
    </message>
    <message>
        <source>The deal as it was dealt. Its best line is not known yet.</source>
        <translation>Het spel zoals het gedeeld werd. De beste lijn is nog niet bekend.</translation>
    </message>
    <message>
        <source>Press %1 of %2: %3.</source>
        <translation>Zet %1 van %2: %3.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Volgende: %1.</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>De ronde is voorbij.</translation>
    </message>
    <message>
        <source>Best gain: %1, all five castles cleared.</source>
        <translation>Beste winst: %1, alle vijf kastelen veroverd.</translation>
    </message>
    <message>
        <source>Best gain: %1; all five castles could be cleared, but for fewer points.</source>
        <translation>Beste winst: %1; alle vijf kastelen waren te veroveren, maar voor minder punten.</translation>
    </message>
    <message>
        <source>Best gain: %1; the five castles could not all be cleared.</source>
        <translation>Beste winst: %1; de vijf kastelen waren niet allemaal te veroveren.</translation>
    </message>
    <message>
        <source>Best gain: %1; whether all five castles could be cleared is not known.</source>
        <translation>Beste winst: %1; of alle vijf kastelen te veroveren waren, is niet bekend.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1, all five castles cleared.</source>
        <translation>Beste winst gevonden in de tijd van de zoektocht: %1, alle vijf kastelen veroverd.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; all five castles could be cleared, but for fewer points.</source>
        <translation>Beste winst gevonden in de tijd van de zoektocht: %1; alle vijf kastelen waren te veroveren, maar voor minder punten.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; the five castles could not all be cleared.</source>
        <translation>Beste winst gevonden in de tijd van de zoektocht: %1; de vijf kastelen waren niet allemaal te veroveren.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; whether all five castles could be cleared is not known.</source>
        <translation>Beste winst gevonden in de tijd van de zoektocht: %1; of alle vijf kastelen te veroveren waren, is niet bekend.</translation>
    </message>
    <message>
        <source>Your gain: %1.</source>
        <translation>Jouw winst: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Castles cleared</source>
        <translation>Veroverde kastelen</translation>
    </message>
    <message>
        <source>%1 of 5</source>
        <translation>%1 van 5</translation>
    </message>
    <message>
        <source>Pile</source>
        <translation>Pot</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message numerus="yes">
        <source>The deal as it was dealt, %n presses to come.</source>
        <translation>
            <numerusform>Het spel zoals het gedeeld werd, nog %n zet.</numerusform>
            <numerusform>Het spel zoals het gedeeld werd, nog %n zetten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game %1, %2: the best line</source>
        <translation>Spel %1, %2: de beste lijn</translation>
    </message>
    <message>
        <source>The deal as it was dealt. Its best line is being searched for.</source>
        <translation>Het spel zoals het gedeeld werd. De beste lijn wordt nog gezocht.</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation>Aas</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Twee</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drie</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Vijf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Zes</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Zeven</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Negen</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Tien</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Boer</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Vrouw</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Heer</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Klaveren</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Ruiten</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Harten</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Schoppen</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Data folder: %1</source>
        <translation>Gegevensmap: %1</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>‘%1 --help’ toont de opties.</translation>
    </message>
    <message>
        <source>Merlonia, a card game: take five castles of cards down onto the stack,
one rank up or down at a time, against the round clock.</source>
        <translation>Merlonia, een kaartspel: breek vijf kastelen van kaarten af op de stapel,
steeds één waarde hoger of lager, tegen de rondeklok.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en stoppen.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en stoppen.</translation>
    </message>
    <message>
        <source>Show the folder the game&apos;s data is read from and the folder your high scores and password are kept in, then exit.</source>
        <translation>De map tonen waaruit het spel zijn gegevens leest en de map waarin je topscores en wachtwoord bewaard worden, en stoppen.</translation>
    </message>
    <message>
        <source>Show the statistics of your games, then exit.</source>
        <translation>De statistieken van je spellen tonen en stoppen.</translation>
    </message>
    <message>
        <source>With --statistics: as one JSON object.</source>
        <translation>Met --statistics: als één JSON-object.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Gebruik: %1 [opties]</translation>
    </message>
    <message>
        <source>Your high scores and password are kept in the folder that
&apos;%1 --paths&apos; shows.</source>
        <translation>Je topscores en wachtwoord worden bewaard in de map
die ‘%1 --paths’ toont.</translation>
    </message>
    <message>
        <source>--json goes with --statistics.</source>
        <translation>--json hoort bij --statistics.</translation>
    </message>
    <message>
        <source>Start with game number N (1 to %1); its score does not enter the high-score table.</source>
        <translation>Beginnen met spel nummer N (1 tot %1); de score komt niet in de topscoretabel.</translation>
    </message>
    <message>
        <source>Start with the game of the day, the same for everybody today.</source>
        <translation>Beginnen met het spel van de dag, vandaag voor iedereen hetzelfde.</translation>
    </message>
    <message>
        <source>--game and --daily cannot go together.</source>
        <translation>--game en --daily gaan niet samen.</translation>
    </message>
    <message>
        <source>Start with a practice game (of --game N or --daily, else a new number): no round clock, Ctrl+Z takes a press back, no high score.</source>
        <translation>Beginnen met een oefenspel (van --game N of --daily, anders van een nieuw nummer): geen rondeklok, Ctrl+Z neemt een zet terug, geen topscore.</translation>
    </message>
    <message>
        <source>Player files (Scores.log, Inf.log, Statistics.log): %1</source>
        <translation>Spelersbestanden (Scores.log, Inf.log, Statistics.log): %1</translation>
    </message>
    <message>
        <source>%1... (%2 characters)</source>
        <translation>%1... (%2 tekens)</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie ‘%1’.</translation>
    </message>
</context>
<context>
    <name>DeckChooser</name>
    <message>
        <source>Card Deck</source>
        <translation>Kaartspel</translation>
    </message>
    <message>
        <source>Card decks</source>
        <translation>Kaartspellen</translation>
    </message>
    <message>
        <source>Merlonia&apos;s own cards</source>
        <translation>Merlonia&apos;s eigen kaarten</translation>
    </message>
    <message>
        <source>Looking at the installed decks...</source>
        <translation>De geïnstalleerde kaartspellen worden bekeken...</translation>
    </message>
    <message>
        <source>Preview of the deck</source>
        <translation>Voorbeeld van het kaartspel</translation>
    </message>
    <message>
        <source>Card Deck…</source>
        <translation>Kaartspel…</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file %1 belongs to another user, so Merlonia does not use it.</source>
        <translation>Het bestand %1 is van een andere gebruiker, dus Merlonia gebruikt het niet.</translation>
    </message>
    <message>
        <source>Merlonia starts with its usual settings and keeps what you change for this game only.</source>
        <translation>Merlonia start met zijn gewone instellingen en onthoudt wat je wijzigt alleen voor dit spel.</translation>
    </message>
    <message>
        <source>Your high scores and your password last for this game only.</source>
        <translation>Je topscores en wachtwoord gelden alleen voor dit spel.</translation>
    </message>
    <message>
        <source>The folder %1 is a link that is not yours or leads to a folder that is not yours, so Merlonia keeps none of your files there.</source>
        <translation>De map %1 is een koppeling die niet van jou is of naar een map leidt die niet van jou is, dus Merlonia bewaart daar geen van je bestanden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2.</source>
        <translation>Het bestand %1 kan niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2.</source>
        <translation>Het bestand %1 kan niet worden aangemaakt: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Het bestand %1 kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Het bestand %1 kan niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>The file %1 is a folder, not a file, so Merlonia cannot use it.</source>
        <translation>Het bestand %1 is een map, geen bestand, dus Merlonia kan het niet gebruiken.</translation>
    </message>
    <message>
        <source>The file %1 is a named pipe, not a file, so Merlonia cannot use it.</source>
        <translation>Het bestand %1 is een named pipe, geen bestand, dus Merlonia kan het niet gebruiken.</translation>
    </message>
    <message>
        <source>The file %1 is a device, not a file, so Merlonia cannot use it.</source>
        <translation>Het bestand %1 is een apparaat, geen bestand, dus Merlonia kan het niet gebruiken.</translation>
    </message>
    <message>
        <source>The file %1 is a socket, not a file, so Merlonia cannot use it.</source>
        <translation>Het bestand %1 is een socket, geen bestand, dus Merlonia kan het niet gebruiken.</translation>
    </message>
    <message>
        <source>The file %1 is something other than a file, not a file, so Merlonia cannot use it.</source>
        <translation>Het bestand %1 is geen gewoon bestand, dus Merlonia kan het niet gebruiken.</translation>
    </message>
    <message>
        <source>The file %1 is a link to a file that does not exist; Merlonia does not create files through such a link.</source>
        <translation>Het bestand %1 is een koppeling naar een bestand dat niet bestaat; Merlonia maakt via zo’n koppeling geen bestanden aan.</translation>
    </message>
    <message>
        <source>The file %1 is a link that is not yours or leads to a file that is not yours; Merlonia does not write through it.</source>
        <translation>Het bestand %1 is een koppeling die niet van jou is of naar een bestand leidt dat niet van jou is; Merlonia schrijft er niet doorheen.</translation>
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
        <translation>Het bestand %1 is groter dan de %2 die zo’n bestand mag bevatten, dus Merlonia leest het niet.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high run. %1
The game goes on.</source>
        <translation>Merlonia kan de beste reeks niet opslaan. %1
Het spel gaat door.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high run in %1: %2.</source>
        <translation>Merlonia kan de beste reeks niet opslaan in %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot save your password. %1
The game goes on.</source>
        <translation>Merlonia kan je wachtwoord niet opslaan. %1
Het spel gaat door.</translation>
    </message>
    <message>
        <source>Merlonia cannot save your password in %1: %2.</source>
        <translation>Merlonia kan je wachtwoord niet opslaan in %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high scores. %1
The game goes on.</source>
        <translation>Merlonia kan de topscores niet opslaan. %1
Het spel gaat door.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high scores in %1: %2.</source>
        <translation>Merlonia kan de topscores niet opslaan in %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot create its folder %1: %2.
It keeps your high scores and your password there.
Make sure you may write in %3, then start Merlonia again.</source>
        <translation>Merlonia kan zijn map %1 niet aanmaken: %2.
Daar bewaart het je topscores en je wachtwoord.
Zorg dat je in %3 mag schrijven en start Merlonia dan opnieuw.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>De map %1 kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user, so Merlonia keeps none of your files there.</source>
        <translation>De map %1 is van een andere gebruiker, dus Merlonia bewaart daar geen van je bestanden.</translation>
    </message>
    <message>
        <source>Merlonia can no longer keep your files in %1, so it keeps them in %2 from now on.</source>
        <translation>Merlonia kan je bestanden niet meer in %1 bewaren en bewaart ze voortaan in %2.</translation>
    </message>
    <message>
        <source>%1 went along.</source>
        <translation>Meegenomen: %1.</translation>
    </message>
    <message>
        <source>What could not go along stays in %1.</source>
        <translation>Wat niet mee kon, blijft in %1.</translation>
    </message>
</context>
<context>
    <name>GameChoices</name>
    <message>
        <source>Play the last game again</source>
        <translation>Het laatste spel nog eens</translation>
    </message>
    <message>
        <source>Type the number of the game to play (1 to %1):</source>
        <translation>Typ het nummer van het spel dat je wilt spelen (1 tot %1):</translation>
    </message>
    <message>
        <source>Play game number…</source>
        <translation>Spel nummer…</translation>
    </message>
    <message>
        <source>Game of the day</source>
        <translation>Spel van de dag</translation>
    </message>
    <message>
        <source>Play game number</source>
        <translation>Spel nummer</translation>
    </message>
    <message>
        <source>Play this game again</source>
        <translation>Dit spel nog eens</translation>
    </message>
    <message>
        <source>Practise the last game</source>
        <translation>Het laatste spel oefenen</translation>
    </message>
    <message>
        <source>Practise game number…</source>
        <translation>Spel nummer oefenen…</translation>
    </message>
    <message>
        <source>Practise game number</source>
        <translation>Spel nummer oefenen</translation>
    </message>
    <message>
        <source>Practise this game</source>
        <translation>Dit spel oefenen</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>%1 is not a game number. A game number is a whole number from 1 to %2.</source>
        <translation>%1 is geen spelnummer. Een spelnummer is een geheel getal van 1 tot %2.</translation>
    </message>
    <message>
        <source>A game number cannot be negative. A game number is a whole number from 1 to %2.</source>
        <translation>Een spelnummer kan niet negatief zijn. Een spelnummer is een geheel getal van 1 tot %2.</translation>
    </message>
    <message>
        <source>%1 is too large. A game number is a whole number from 1 to %2.</source>
        <translation>%1 is te groot. Een spelnummer is een geheel getal van 1 tot %2.</translation>
    </message>
    <message>
        <source>There is no game 0. A game number is a whole number from 1 to %2.</source>
        <translation>Er is geen spel 0. Een spelnummer is een geheel getal van 1 tot %2.</translation>
    </message>
    <message>
        <source>Game %1 (chosen by number)</source>
        <translation>Spel %1 (gekozen op nummer)</translation>
    </message>
    <message>
        <source>Game %1 (played again)</source>
        <translation>Spel %1 (nog eens gespeeld)</translation>
    </message>
    <message>
        <source>Game %1 (game of the day %2)</source>
        <translation>Spel %1 (spel van de dag %2)</translation>
    </message>
    <message>
        <source>Game %1 (practice)</source>
        <translation>Spel %1 (oefening)</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Spel %1</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: you chose this game by its number. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Je score komt niet in de topscoretabel: je koos dit spel op zijn nummer. Alleen de score van een nieuw spel (Spel starten of Nieuw spel) kan erin komen.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: you played this game again. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Je score komt niet in de topscoretabel: je speelde dit spel nog eens. Alleen de score van een nieuw spel (Spel starten of Nieuw spel) kan erin komen.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: this was the game of the day. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Je score komt niet in de topscoretabel: dit was het spel van de dag. Alleen de score van een nieuw spel (Spel starten of Nieuw spel) kan erin komen.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: this was a practice game. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Je score komt niet in de topscoretabel: dit was een oefenspel. Alleen de score van een nieuw spel (Spel starten of Nieuw spel) kan erin komen.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Welcome to Merlonia! Five castles of cards stand on the table, and your task is to clear them, card by card, before the round clock runs out. Quick eyes, long runs and a little courage in the Hi-Lo gamble bring the big scores.</source>
        <translation>Welkom bij Merlonia! Vijf kastelen van kaarten staan op tafel, en jouw taak is ze af te breken, kaart voor kaart, voordat de rondeklok afloopt. Snelle ogen, lange reeksen en een beetje moed bij het Hoog-of-laag-spel leveren de grote scores op.</translation>
    </message>
    <message>
        <source>Choose a topic:</source>
        <translation>Kies een onderwerp:</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Zo speel je</translation>
    </message>
    <message>
        <source>Five castles of cards stand on the table. Each castle has a top card; the top row of 5 cards are the castle tops. Below them lie rows of 8, 7 and 6 cards, overlapping like the bricks of a wall. At the deal only the bottom row of 6 cards lies face up. A card turns face up as soon as every card covering it has been taken.</source>
        <translation>Vijf kastelen van kaarten staan op tafel. Elk kasteel heeft een topkaart; de bovenste rij van 5 kaarten zijn de kasteeltoppen. Daaronder liggen rijen van 8, 7 en 6 kaarten, overlappend als de stenen van een muur. Bij het delen ligt alleen de onderste rij van 6 kaarten open. Een kaart gaat open zodra elke kaart die haar bedekt is gepakt.</translation>
    </message>
    <message>
        <source>Below the castles sits the stack: a pile of 25 face-down cards and one face-up card beside it, the stack card.</source>
        <translation>Onder de kastelen ligt de stapel: een pot van 25 dichte kaarten en ernaast één open kaart, de stapelkaart.</translation>
    </message>
    <message>
        <source>Click a face-up card that is one rank above or one rank below the stack card to take it onto the stack. It then becomes the new stack card. Suits do not matter, and the ranks go round the corner: King and Ace are neighbours, so on a King you may play a Queen or an Ace.</source>
        <translation>Klik op een open kaart die één waarde hoger of lager is dan de stapelkaart om haar op de stapel te leggen. Ze wordt dan de nieuwe stapelkaart. Kleuren tellen niet, en de waarden gaan de hoek om: Heer en Aas zijn buren, dus op een Heer mag je een Vrouw of een Aas spelen.</translation>
    </message>
    <message>
        <source>When no card fits, click the stack card to turn a new card from the pile. This costs 100 points and ends your run. A click on a card that does not fit is refused with a buzz.</source>
        <translation>Past er geen kaart, klik dan op de stapelkaart om een nieuwe kaart uit de pot te draaien. Dat kost 100 punten en beëindigt je reeks. Een klik op een kaart die niet past wordt met een zoemer geweigerd.</translation>
    </message>
    <message>
        <source>Taking a castle&apos;s top card clears that castle.</source>
        <translation>Wie de topkaart van een kasteel pakt, verovert dat kasteel.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>A run is the cards you take in a row without turning a new stack card. The first card of a run scores 100 points, the second 200, the third 300: the n-th card of a run scores 100 x n points. Reach a run of 7 and the game cheers &quot;Wow!&quot;; at 14 it is &quot;Awesome!&quot;. The longest run you have ever played is kept as the High Run.</source>
        <translation>Een reeks zijn de kaarten die je achter elkaar pakt zonder een nieuwe stapelkaart te draaien. De eerste kaart van een reeks levert 100 punten op, de tweede 200, de derde 300: de n-de kaart van een reeks levert 100 x n punten op. Bij een reeks van 7 juicht het spel ‘Wow!’; bij 14 is het ‘Geweldig!’. De langste reeks die je ooit speelde blijft staan als beste reeks.</translation>
    </message>
    <message>
        <source>Turning a new stack card from the pile costs 100 points and starts a new run.</source>
        <translation>Een nieuwe stapelkaart uit de pot draaien kost 100 punten en begint een nieuwe reeks.</translation>
    </message>
    <message>
        <source>Clearing castles pays more and more within a round: the first castle cleared pays 2,000 points, the second 4,000, the third 6,000, the fourth 8,000 and the fifth 10,000.</source>
        <translation>Veroverde kastelen leveren binnen een ronde steeds meer op: het eerste 2.000 punten, het tweede 4.000, het derde 6.000, het vierde 8.000 en het vijfde 10.000.</translation>
    </message>
    <message>
        <source>The Speed Bonus starts at 1,200 points. The round clock starts with your first move, and every 4 seconds the Speed Bonus drops by 50.</source>
        <translation>De snelheidsbonus begint bij 1.200 punten. De rondeklok start bij je eerste zet, en elke 4 seconden zakt de snelheidsbonus met 50.</translation>
    </message>
    <message>
        <source>If you cleared at least three castles when the round ends, you earn an end-of-round bonus: 1,000 points for every card still left in the pile, plus the Speed Bonus that is left.</source>
        <translation>Heb je aan het eind van de ronde minstens drie kastelen veroverd, dan verdien je een rondebonus: 1.000 punten voor elke kaart die nog in de pot ligt, plus de overgebleven snelheidsbonus.</translation>
    </message>
    <message>
        <source>Rounds and the Bonus Round</source>
        <translation>Rondes en de bonusronde</translation>
    </message>
    <message>
        <source>A round ends in one of three ways: you clear the fifth castle, you click Take Score, or the time runs out 96 seconds after your first move.</source>
        <translation>Een ronde eindigt op een van drie manieren: je verovert het vijfde kasteel, je klikt op Cashen, of de tijd loopt af, 96 seconden na je eerste zet.</translation>
    </message>
    <message>
        <source>Every game starts with 2,500 points and has two rounds, Round 1 and Round 2. Round 2 starts with at least 2,500 points, even if the first round went badly.</source>
        <translation>Elk spel begint met 2.500 punten en heeft twee rondes, Ronde 1 en Ronde 2. Ronde 2 begint met minstens 2.500 punten, ook als de eerste ronde slecht ging.</translation>
    </message>
    <message>
        <source>End Round 2 with 80,000 points or more and you have earned a Bonus Round: one more deal to raise your score even higher.</source>
        <translation>Eindig Ronde 2 met 80.000 punten of meer en je hebt een bonusronde verdiend: nog één keer delen om je score nog hoger op te drijven.</translation>
    </message>
    <message>
        <source>After every round the Hi-Lo gamble is offered.</source>
        <translation>Na elke ronde wordt het Hoog-of-laag-spel aangeboden.</translation>
    </message>
    <message>
        <source>The Hi-Lo Gamble</source>
        <translation>Het Hoog-of-laag-spel</translation>
    </message>
    <message>
        <source>After every round you may gamble with your score. A Smiley appears: click it within about 3.5 seconds to play, or let it pass to keep your score as it is.</source>
        <translation>Na elke ronde mag je met je score gokken. Er verschijnt een Smiley: klik er binnen ongeveer 3,5 seconden op om te spelen, of laat hem voorbijgaan om je score te houden zoals hij is.</translation>
    </message>
    <message>
        <source>In the gamble, cards flash one after another, alternately from a low range (Two to Seven) and a high range (Eight to King). Click High while a high card shows, or Low while a low card shows. If you are right, you win and your score grows by half. If you miss, your score is halved.</source>
        <translation>Bij het gokken flitsen kaarten na elkaar voorbij, afwisselend uit een laag bereik (Twee tot Zeven) en een hoog bereik (Acht tot Heer). Klik op Hoog terwijl er een hoge kaart te zien is, of op Laag terwijl er een lage kaart te zien is. Heb je gelijk, dan win je en groeit je score met de helft. Mis je, dan wordt je score gehalveerd.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>The five best scores are kept, each with the player&apos;s name. When your final score beats the fifth score in the table, it enters the table and you type your name: up to 10 characters, shown in capital letters.</source>
        <translation>De vijf beste scores worden bewaard, elk met de naam van de speler. Verslaat je eindscore de vijfde van de tabel, dan komt hij in de tabel en typ je je naam: tot 10 tekens, getoond in hoofdletters.</translation>
    </message>
    <message>
        <source>After a game, the Take Score button reads New Game: click it to start again.</source>
        <translation>Na een spel heet de knop Cashen Nieuw spel: klik erop om opnieuw te beginnen.</translation>
    </message>
    <message>
        <source>A little secret: double-click the panel at the bottom of the table. The title gains a blank, and in the Hi-Lo gamble the High and Low buttons appear at once.</source>
        <translation>Een klein geheim: dubbelklik op het paneel onderaan de tafel. De titel krijgt er een spatie bij, en bij het Hoog-of-laag-spel verschijnen de knoppen Hoog en Laag meteen.</translation>
    </message>
    <message>
        <source>The Start Menu and the Password</source>
        <translation>Het startmenu en het wachtwoord</translation>
    </message>
    <message>
        <source>The start menu offers Start Game, Exit Game, Help, About, the picture tour (the button shows the name of the person whose pictures they are), Password and Erase High Scores.</source>
        <translation>Het startmenu biedt Spel starten, Spel stoppen, Help, Over, de fototour (de knop toont de naam van de persoon van wie de foto’s zijn), Wachtwoord en Topscores wissen.</translation>
    </message>
    <message>
        <source>On the very first start you must choose a password. It may be 1 to 10 characters long and must not begin or end with a space.</source>
        <translation>Bij de allereerste start moet je een wachtwoord kiezen. Het mag 1 tot 10 tekens lang zijn en mag niet met een spatie beginnen of eindigen.</translation>
    </message>
    <message>
        <source>The Password button asks for your password. Once you have given it, you may enable the Erase High Scores button or change the password.</source>
        <translation>De knop Wachtwoord vraagt om je wachtwoord. Heb je het gegeven, dan kun je de knop Topscores wissen inschakelen of het wachtwoord wijzigen.</translation>
    </message>
    <message>
        <source>The Picture Tour</source>
        <translation>De fototour</translation>
    </message>
    <message>
        <source>The picture tour shows a collection of travel pictures, each with its story. Use Previous and Next to move through the pictures. Start Slide starts a slide show that shows a new picture every 8 seconds; Stop Slide stops it again. Print Picture prints the picture you are looking at, and Exit takes you back to the start menu.</source>
        <translation>De fototour toont een verzameling reisfoto’s, elk met zijn verhaal. Met Vorige en Volgende blader je door de foto’s. Diavoorstelling start een voorstelling die elke 8 seconden een nieuwe foto toont; Stop dia’s stopt hem weer. Foto afdrukken drukt de foto af waar je naar kijkt, en Sluiten brengt je terug naar het startmenu.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>In every window, Return, Enter or Space presses the button that has the focus, and Tab moves the focus to the next button. M switches all sound off and on again; Merlonia remembers your choice. Escape closes the About box, this help and the high-score table when it only shows the table; it never ends a round, the gamble or a name you are typing.</source>
        <translation>In elk venster drukken Return, Enter of Spatie de knop in die de focus heeft, en Tab brengt de focus naar de volgende knop. M zet alle geluid uit en weer aan; Merlonia onthoudt je keuze. Escape sluit het venster Over, deze hulp en de topscoretabel als die alleen de tabel toont; het beëindigt nooit een ronde, het gokken of een naam die je aan het typen bent.</translation>
    </message>
    <message>
        <source>Ctrl and I opens your statistics from every window of the game (in the start menu, a right click offers them too): how many games and rounds you played, how the castles fell and the gambles went, your scores, and for every round how close you came to the best the deal allowed. Reset statistics there asks for your password first.</source>
        <translation>Ctrl en I opent je statistieken vanuit elk venster van het spel (in het startmenu biedt een rechterklik ze ook aan): hoeveel spellen en rondes je speelde, hoe de kastelen vielen en het gokken uitpakte, je scores en voor elke ronde hoe dicht je bij het beste kwam dat het delen toeliet. Statistieken wissen vraagt daar eerst om je wachtwoord.</translation>
    </message>
    <message>
        <source>Size: Ctrl and + makes every window of the game larger, Ctrl and - smaller, in steps from the size the game was made at up to three times that. Ctrl and 0 goes back to the size that suits your screen. You can also drag the edge of the game window, or maximise it: the table grows with the window and keeps its proportions, and the other windows take the same size. Merlonia remembers the size you chose.</source>
        <translation>Grootte: Ctrl en + maakt elk venster van het spel groter, Ctrl en - kleiner, in stappen van de grootte waarvoor het spel gemaakt is tot drie keer zo groot. Ctrl en 0 gaat terug naar de grootte die bij je scherm past. Je kunt ook de rand van het spelvenster verslepen of het maximaliseren: de tafel groeit mee met het venster en houdt zijn verhoudingen, en de andere vensters krijgen dezelfde grootte. Merlonia onthoudt de grootte die je koos.</translation>
    </message>
    <message>
        <source>At the table: Arrow keys: move the yellow ring over the cards you can take and the stack card (the first arrow key shows the ring). Return or Space: take the card in the ring, or turn the stack when the ring is on the stack card; a card that does not fit is refused with a buzz and, for a moment, a light red outline of dashes and dots, as with the mouse. S: turn a new stack card. T: Take Score (New Game after a game). H or ?: a hint. For about a second an outline shows the best card to take next: a double light blue line when all five castles can still be cleared that way, a dashed orange line when they cannot, a dotted white line around every card that fits when there was no time to think it through. An outline round the stack or Take Score says that this is the best thing to do. Escape: hide the ring.</source>
        <translation>Aan tafel: Pijltoetsen: de gele ring bewegen over de kaarten die je kunt pakken en de stapelkaart (de eerste pijltoets toont de ring). Return of Spatie: de kaart in de ring pakken, of de stapel draaien als de ring op de stapelkaart staat; een kaart die niet past wordt geweigerd met een zoemer en even een lichtrode rand van streepjes en puntjes, net als met de muis. S: een nieuwe stapelkaart draaien. T: Cashen (Nieuw spel na een spel). H of ?: een tip. Ongeveer een seconde lang toont een rand de beste kaart om nu te pakken: dubbel en lichtblauw als zo nog alle vijf kastelen te veroveren zijn, gestreept en oranje als dat niet meer kan, gestippeld en wit om elke passende kaart als er geen tijd was om het door te rekenen. Een rand om de stapel of om Cashen zegt dat dat het beste is om te doen. Escape: de ring verbergen.</translation>
    </message>
    <message>
        <source>In the Hi-Lo gamble: Space: the Smiley, to play. H or Up: High. L or Down: Low.</source>
        <translation>Bij het Hoog-of-laag-spel: Spatie: de Smiley, om te spelen. H of Omhoog: Hoog. L of Omlaag: Laag.</translation>
    </message>
    <message>
        <source>During the game, F10 and key combinations with Alt are ignored, so a slip of the finger cannot interrupt your round.</source>
        <translation>Tijdens het spel worden F10 en toetscombinaties met Alt genegeerd, zodat een misser van je vinger je ronde niet onderbreekt.</translation>
    </message>
    <message>
        <source>Every game is a number that deals its cards. A right click on the panel below the table (or the Menu key) names the game and offers it again, a game by its number, the game of the day, and practice; the start menu&apos;s right click offers the same. Only a new game can enter the high-score table. A practice game has no round clock, and there Ctrl and Z takes your presses back one by one.</source>
        <translation>Elk spel is een nummer dat zijn kaarten deelt. Een rechterklik op het paneel onder de tafel (of de Menutoets) noemt het spel en biedt het opnieuw aan, net als een spel op nummer, het spel van de dag en oefenen; de rechterklik in het startmenu biedt hetzelfde. Alleen een nieuw spel kan in de topscoretabel komen. Een oefenspel heeft geen rondeklok, en daar neemt Ctrl en Z je zetten een voor een terug.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Merlonia counts every game you play, in the file Statistics.log beside your high scores: the games you started and finished, how your rounds ended (the fifth castle, Take Score or the round clock), the castles you cleared in a round, the Bonus Rounds you reached, the gambles offered, taken, won and lost, your final scores and round gains, your longest run and the time you spent at the table.</source>
        <translation>Merlonia telt elk spel dat je speelt, in het bestand Statistics.log naast je topscores: de begonnen en uitgespeelde spellen, hoe je rondes eindigden (het vijfde kasteel, Cashen of de rondeklok), de kastelen die je in een ronde veroverde, de bereikte bonusrondes, het aangeboden, gespeelde, gewonnen en verloren gokken, je eindscores en rondewinsten, je langste reeks en de tijd die je aan tafel doorbracht.</translation>
    </message>
    <message>
        <source>While you play a round, Merlonia works out on the side the best its deal allowed from the start. The statistics show each round of your last game as what you made and the best possible, and your share of the best over all your rounds, with a chart of your last 20 games: the bars are the final scores, the line your share of the best. A deal too hard to work out in time is left out of the share.</source>
        <translation>Terwijl je een ronde speelt, rekent Merlonia ernaast uit wat het delen vanaf de start op zijn best toeliet. De statistieken tonen elke ronde van je laatste spel als wat jij haalde en het best mogelijke, en je deel van het beste over al je rondes, met een grafiek van je laatste 20 spellen: de balken zijn de eindscores, de lijn je deel van het beste. Een spel dat te moeilijk is om op tijd door te rekenen, telt niet mee in het deel.</translation>
    </message>
    <message>
        <source>Ctrl and I opens the statistics from every window of the game; in the start menu a right click offers them too. Reset statistics asks for your password first and then starts the count anew.</source>
        <translation>Ctrl en I opent de statistieken vanuit elk venster van het spel; in het startmenu biedt een rechterklik ze ook aan. Statistieken wissen vraagt eerst om je wachtwoord en begint dan opnieuw met tellen.</translation>
    </message>
    <message>
        <source>F1 opens this help from every window of the game, at the topic of that window: the start menu at the contents, the table at How to Play, the gamble at The Hi-Lo Gamble, the high scores and the name you enter at High Scores, the statistics and the best-line view at Statistics, the choice of a card deck at Card Decks and the picture tour at The Picture Tour.</source>
        <translation>F1 opent deze hulp vanuit elk venster van het spel, bij het onderwerp van dat venster: het startmenu bij de inhoud, de tafel bij Zo speel je, het gokken bij Het Hoog-of-laag-spel, de topscores en de naam die je invoert bij Topscores, de statistieken en de weergave van de beste lijn bij Statistieken, de keuze van een kaartspel bij Kaartspellen en de fototour bij De fototour.</translation>
    </message>
    <message>
        <source>Show the best line, beside each round of your last game and on the table&apos;s right-click menu after a round, opens the best-line view: the round&apos;s deal on a table of its own, played press by press along the best line that was found, with the score, the run, the castles cleared and the pile as the rules make them. An outline marks the next press: a double light blue line when the line clears all five castles, a dashed orange line when it cannot.</source>
        <translation>Beste lijn tonen, naast elke ronde van je laatste spel en na een ronde in het rechtsklikmenu van de tafel, opent de weergave van de beste lijn: het spel van de ronde op een eigen tafel, zet voor zet gespeeld langs de beste lijn die gevonden is, met de score, de reeks, de veroverde kastelen en de pot zoals de regels ze maken. Een rand toont de volgende zet: dubbel en lichtblauw als de lijn alle vijf kastelen verovert, gestreept en oranje als dat niet kan.</translation>
    </message>
    <message>
        <source>In the best-line view: Right arrow or Down: the next press. Left arrow or Up: one press back. Home: back to the deal as it was dealt. End: the end of the line, with the best gain and your own. Space: play the line by itself, two presses a second, from the deal when it is at its end; Space again pauses it. Escape: close the view. The buttons &lt; Back, Play, Forward &gt; and Close do the same.</source>
        <translation>In de weergave van de beste lijn: Pijl rechts of Pijl omlaag: de volgende zet. Pijl links of Pijl omhoog: een zet terug. Home: terug naar het spel zoals het gedeeld werd. End: het einde van de lijn, met de beste winst en die van jou. Spatie: de lijn vanzelf afspelen, twee zetten per seconde, vanaf het begin als hij aan het einde staat; nog eens Spatie pauzeert hem. Escape: de weergave sluiten. De knoppen &lt; Terug, Afspelen, Vooruit &gt; en Sluiten doen hetzelfde.</translation>
    </message>
    <message>
        <source>Once the game of the day is over, Copy the result of the game of the day on the table&apos;s right-click menu puts one line on the clipboard, ready to share: the day, the game&apos;s number, your final score and your share of the best possible.</source>
        <translation>Als het spel van de dag voorbij is, zet Resultaat van het spel van de dag kopiëren in het rechtsklikmenu van de tafel één regel op het klembord, klaar om te delen: de dag, het nummer van het spel, je eindscore en je deel van het best mogelijke.</translation>
    </message>
    <message>
        <source>Card Decks</source>
        <translation>Kaartspellen</translation>
    </message>
    <message>
        <source>Merlonia plays with cards of its own, and it can also play with a card deck installed on your desktop. Right-click the start menu and choose Card Deck…: the list shows Merlonia&apos;s own cards first, then every installed deck, each with a preview of an Ace, a King and its back. Choose one and click OK: the next game is dealt with it, and Merlonia remembers your choice.</source>
        <translation>Merlonia speelt met eigen kaarten, maar kan ook spelen met een kaartspel dat op je bureaublad geïnstalleerd is. Klik met de rechtermuisknop op het startmenu en kies Kaartspel…: de lijst toont eerst Merlonia&apos;s eigen kaarten, dan elk geïnstalleerd kaartspel, elk met een voorbeeld van een aas, een heer en de achterkant. Kies er een en klik op OK: het volgende spel wordt ermee gedeeld, en Merlonia onthoudt je keuze.</translation>
    </message>
    <message>
        <source>Decks come with the card games of your desktop, for example in the packages kdegames-card-data-kf5 and gnome-cards-data; decks in the same folders of your own data folder are offered too. A deck whose cards do not all draw is not offered. If the deck you chose is removed later, Merlonia plays with its own cards again.</source>
        <translation>Kaartspellen komen mee met de kaartspelletjes van je bureaublad, bijvoorbeeld in de pakketten kdegames-card-data-kf5 en gnome-cards-data; kaartspellen in dezelfde mappen van je eigen gegevensmap worden ook aangeboden. Een kaartspel waarvan niet alle kaarten getekend kunnen worden, wordt niet aangeboden. Wordt het gekozen kaartspel later verwijderd, dan speelt Merlonia weer met zijn eigen kaarten.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>line %1: the file does not start with &quot;MERLONIA HELP&quot;</source>
        <translation>regel %1: het bestand begint niet met ‘MERLONIA HELP’</translation>
    </message>
    <message>
        <source>line %1: a topic without a number</source>
        <translation>regel %1: een onderwerp zonder nummer</translation>
    </message>
    <message>
        <source>line %1: a second topic of one number</source>
        <translation>regel %1: een tweede onderwerp met hetzelfde nummer</translation>
    </message>
    <message>
        <source>line %1: text before the first topic</source>
        <translation>regel %1: tekst voor het eerste onderwerp</translation>
    </message>
    <message>
        <source>line %1: a link without a topic number</source>
        <translation>regel %1: een verwijzing zonder onderwerpnummer</translation>
    </message>
    <message>
        <source>line %1: the file is empty</source>
        <translation>regel %1: het bestand is leeg</translation>
    </message>
    <message>
        <source>line %1: the file has no topic</source>
        <translation>regel %1: het bestand heeft geen onderwerp</translation>
    </message>
    <message>
        <source>line %1: a link to topic %2, which is not there</source>
        <translation>regel %1: een verwijzing naar onderwerp %2, dat er niet is</translation>
    </message>
    <message>
        <source>Merlonia Help</source>
        <translation>Merlonia-hulp</translation>
    </message>
    <message>
        <source>See also:</source>
        <translation>Zie ook:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Het hulpbestand %1 kon niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>HiLo</name>
    <message>
        <source>     High/Low Card</source>
        <translation>     Hoge/lage kaart</translation>
    </message>
    <message>
        <source>Wanna gamble? Click &apos;Smiley&apos; to raise or lower your score by 50% !!</source>
        <translation>Zin in een gokje? Klik op de Smiley om je score met 50% te verhogen of te verlagen!!</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Gamble: raise or lower your score by 50%</source>
        <translation>Gokken: je score met 50% verhogen of verlagen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Bet on a high card, Eight to King</source>
        <translation>Wed op een hoge kaart, Acht tot Heer</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Bet on a low card, Two to Seven</source>
        <translation>Wed op een lage kaart, Twee tot Zeven</translation>
    </message>
    <message>
        <source>%1, high</source>
        <translation>%1, hoog</translation>
    </message>
    <message>
        <source>%1, low</source>
        <translation>%1, laag</translation>
    </message>
    <message>
        <source>High card</source>
        <translation>Hoge kaart</translation>
    </message>
    <message>
        <source>Low card</source>
        <translation>Lage kaart</translation>
    </message>
</context>
<context>
    <name>Merlon</name>
    <message>
        <source>Take Score</source>
        <translation>Cashen</translation>
    </message>
    <message>
        <source>Round 1</source>
        <translation>Ronde 1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spel voorbij</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Bonusronde</translation>
    </message>
    <message>
        <source>Round 2</source>
        <translation>Ronde 2</translation>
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
            <numerusform>NOG %n KAART</numerusform>
            <numerusform>NOG %n KAARTEN</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Castle %1 bonus</source>
        <translation>Bonus kasteel %1</translation>
    </message>
    <message>
        <source>Castle %1 bonus %2</source>
        <translation>Bonus kasteel %1: %2</translation>
    </message>
    <message>
        <source>Castle %1, cleared</source>
        <translation>Kasteel %1, veroverd</translation>
    </message>
    <message>
        <source>Castle %1, standing</source>
        <translation>Kasteel %1, staat nog</translation>
    </message>
    <message>
        <source>Wow!</source>
        <translation>Wow!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>Geweldig!</translation>
    </message>
    <message>
        <source>A required picture file castle2.bmp
could not be found. Although you can
continue to play, we recommend to reinstall
Merlonia from the installation diskettes
or CD-ROM.</source>
        <translation>Een benodigd afbeeldingsbestand castle2.bmp
is niet gevonden. Je kunt doorspelen,
maar we raden aan Merlonia opnieuw te
installeren vanaf de installatiediskettes
of de cd-rom.</translation>
    </message>
    <message>
        <source>Some image files are missing - you must re-install Merlonia!</source>
        <translation>Er ontbreken afbeeldingsbestanden: je moet Merlonia opnieuw installeren!</translation>
    </message>
    <message>
        <source>A required sound or picture file could not
be found. Although you can continue to play,
we recommend to reinstall Merlonia from
the installation diskettes.</source>
        <translation>Een benodigd geluids- of afbeeldingsbestand
is niet gevonden. Je kunt doorspelen,
maar we raden aan Merlonia opnieuw te
installeren vanaf de installatiediskettes.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Reeks</translation>
    </message>
    <message>
        <source>Speed Bonus</source>
        <translation>Snelheidsbonus</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Topscore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>High Run</source>
        <translation>Beste reeks</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Stack card, %1</source>
        <translation>Stapelkaart, %1</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>speelbaar</translation>
    </message>
    <message>
        <source>does not fit</source>
        <translation>past niet</translation>
    </message>
    <message>
        <source>Practice: no round clock, Ctrl+Z takes a press back</source>
        <translation>Oefenen: geen rondeklok, Ctrl+Z neemt een zet terug</translation>
    </message>
    <message>
        <source>Castle %1 bonus %2, paid</source>
        <translation>Bonus kasteel %1: %2, uitbetaald</translation>
    </message>
    <message>
        <source>Castle %1 bonus, %2 when cleared</source>
        <translation>Bonus kasteel %1: %2 bij verovering</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>dicht</translation>
    </message>
    <message>
        <source>Refused: the stack</source>
        <translation>Geweigerd: de stapel</translation>
    </message>
    <message>
        <source>Refused: %1 does not fit on %2</source>
        <translation>Geweigerd: %1 past niet op %2</translation>
    </message>
    <message>
        <source>clears all five castles</source>
        <translation>verovert alle vijf kastelen</translation>
    </message>
    <message>
        <source>best line</source>
        <translation>beste zet</translation>
    </message>
    <message>
        <source>cards that fit</source>
        <translation>kaarten die passen</translation>
    </message>
    <message>
        <source>Hint, %1: %2</source>
        <translation>Tip, %1: %2</translation>
    </message>
    <message>
        <source>turn the stack</source>
        <translation>de stapel omdraaien</translation>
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
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Password Entry</source>
        <translation>Wachtwoord invoeren</translation>
    </message>
    <message>
        <source>Leading or trailing spaces are not allowed</source>
        <translation>Spaties aan het begin of eind zijn niet toegestaan</translation>
    </message>
    <message>
        <source>Password cannot have more then 10 characters!</source>
        <translation>Het wachtwoord mag niet meer dan 10 tekens hebben!</translation>
    </message>
    <message>
        <source>You need to enter a password.
before you can play Merlonia.
This password will be used to
enable the &apos;Erase High Scores&apos;
button.
Would you like to do this now?</source>
        <translation>Je moet een wachtwoord invoeren
voordat je Merlonia kunt spelen.
Met dit wachtwoord schakel je
de knop ‘Topscores wissen’
in.
Wil je dat nu doen?</translation>
    </message>
    <message>
        <source>Enter your password (max. 10 characters)</source>
        <translation>Voer je wachtwoord in (max. 10 tekens)</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Voer je wachtwoord in</translation>
    </message>
    <message>
        <source>You entered a wrong password.
Would you like to try again?</source>
        <translation>Je hebt een verkeerd wachtwoord ingevoerd.
Wil je het opnieuw proberen?</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Verkeerd wachtwoord</translation>
    </message>
    <message>
        <source>Would you like to enable
the &apos;Erase High Scores&apos; button?</source>
        <translation>Wil je de knop
‘Topscores wissen’ inschakelen?</translation>
    </message>
    <message>
        <source>Orvanel</source>
        <translation>Orvanel</translation>
    </message>
    <message>
        <source>Would you like to change your password</source>
        <translation>Wil je je wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Enter your new password (max. 10 characters)</source>
        <translation>Voer je nieuwe wachtwoord in (max. 10 tekens)</translation>
    </message>
    <message>
        <source>New Password Entry</source>
        <translation>Nieuw wachtwoord invoeren</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>A directory, required for Merlonia to work,
is missing or corrupt. Reinstall Merlonia
from the installation diskettes or CD-ROM!</source>
        <translation>Een map die Merlonia nodig heeft,
ontbreekt of is beschadigd. Installeer Merlonia
opnieuw vanaf de installatiediskettes of de cd-rom!</translation>
    </message>
    <message>
        <source>Missing Directory</source>
        <translation>Ontbrekende map</translation>
    </message>
    <message>
        <source>Missing File ( %1 )</source>
        <translation>Ontbrekend bestand ( %1 )</translation>
    </message>
    <message>
        <source>A required picture file %1
could not be found or is corrupt. Although
you can continue to play, we recommend to
reinstall Merlonia from the installation
diskettes or CD-ROM.</source>
        <translation>Een benodigd afbeeldingsbestand %1
is niet gevonden of is beschadigd. Je kunt
doorspelen, maar we raden aan Merlonia
opnieuw te installeren vanaf de
installatiediskettes of de cd-rom.</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Afbeelding: %1</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>No Name</source>
        <translation>Geen naam</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics in %1 could not be read.</source>
        <translation>De statistieken in %1 konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>The statistics in %1 could not be read; the file is kept as %2 and counting starts anew.</source>
        <translation>De statistieken in %1 konden niet worden gelezen; het bestand blijft bewaard als %2 en het tellen begint opnieuw.</translation>
    </message>
    <message>
        <source>The statistics in %1 were written by a later version of Merlonia; this one leaves them as they are and keeps today&apos;s games to itself.</source>
        <translation>De statistieken in %1 zijn geschreven door een nieuwere versie van Merlonia; deze laat ze zoals ze zijn en houdt de spellen van vandaag voor zichzelf.</translation>
    </message>
    <message>
        <source>Round 1</source>
        <translation>Ronde 1</translation>
    </message>
    <message>
        <source>Round 2</source>
        <translation>Ronde 2</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Bonusronde</translation>
    </message>
    <message>
        <source>fifth castle</source>
        <translation>vijfde kasteel</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Cashen</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>tijd op</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 h %2 min %3 s</source>
        <translation>%1 u %2 min %3 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 / not measured</source>
        <translation>%1 / niet gemeten</translation>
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
        <translation>Spellen</translation>
    </message>
    <message>
        <source>%1 started, %2 finished</source>
        <translation>%1 begonnen, %2 uitgespeeld</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>%1 (fifth castle %2, Take Score %3, time-out %4)</source>
        <translation>%1 (vijfde kasteel %2, Cashen %3, tijd op %4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Castles cleared in a round</source>
        <translation>Veroverde kastelen per ronde</translation>
    </message>
    <message>
        <source>Bonus Rounds reached</source>
        <translation>Bereikte bonusrondes</translation>
    </message>
    <message>
        <source>Gambles</source>
        <translation>Gokken</translation>
    </message>
    <message>
        <source>%1 offered, %2 taken, %3 won, %4 lost</source>
        <translation>%1 aangeboden, %2 gespeeld, %3 gewonnen, %4 verloren</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Eindscores</translation>
    </message>
    <message>
        <source>best %1, average %2</source>
        <translation>beste %1, gemiddeld %2</translation>
    </message>
    <message>
        <source>Last final scores</source>
        <translation>Laatste eindscores</translation>
    </message>
    <message>
        <source>Round gains</source>
        <translation>Winst per ronde</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Langste reeks</translation>
    </message>
    <message>
        <source>Time at the table</source>
        <translation>Tijd aan tafel</translation>
    </message>
    <message>
        <source>Share of the best possible</source>
        <translation>Deel van het best mogelijke</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Laatste spel</translation>
    </message>
    <message>
        <source>no round ended yet</source>
        <translation>nog geen ronde beëindigd</translation>
    </message>
    <message>
        <source>Last game, %1, you / best possible</source>
        <translation>Laatste spel, %1, jij / best mogelijk</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Statistieken wissen</translation>
    </message>
    <message>
        <source>Statistics can only be reset with your password.
Choose one in the start menu first.</source>
        <translation>De statistieken kunnen alleen met je wachtwoord worden gewist.
Kies er eerst een in het startmenu.</translation>
    </message>
    <message>
        <source>You entered a wrong password.
The statistics stay as they are.</source>
        <translation>Je hebt een verkeerd wachtwoord ingevoerd.
De statistieken blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>Reset all statistics?
Every game counted so far is forgotten.</source>
        <translation>Alle statistieken wissen?
Elk spel dat tot nu toe geteld is, wordt vergeten.</translation>
    </message>
    <message>
        <source>There is not enough memory to save the statistics in %1.</source>
        <translation>Er is niet genoeg geheugen om de statistieken in %1 op te slaan.</translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 rounds measured</source>
        <translation>
            <numerusform>%1 over %2 gemeten ronde</numerusform>
            <numerusform>%1 over %2 gemeten rondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Practice games, counted apart</source>
        <translation>Oefenspellen, apart geteld</translation>
    </message>
    <message numerus="yes">
        <source>%1 started, %2 finished, %3 rounds</source>
        <translation>
            <numerusform>%1 begonnen, %2 uitgespeeld, %3 ronde</numerusform>
            <numerusform>%1 begonnen, %2 uitgespeeld, %3 rondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Last game played</source>
        <translation>Laatst gespeelde spel</translation>
    </message>
    <message>
        <source>not numbered</source>
        <translation>zonder nummer</translation>
    </message>
    <message>
        <source>Game %1 (game of the day)</source>
        <translation>Spel %1 (spel van de dag)</translation>
    </message>
    <message>
        <source>Merlonia, game of the day %1 (game %2): %3 points, best possible not measured</source>
        <translation>Merlonia, spel van de dag %1 (spel %2): %3 punten, best mogelijke niet gemeten</translation>
    </message>
    <message>
        <source>Merlonia, game of the day %1 (game %2): %3 points, %4 of the best possible</source>
        <translation>Merlonia, spel van de dag %1 (spel %2): %3 punten, %4 van het best mogelijke</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 rounds played without a hint, %3</source>
        <translation>
            <numerusform>%1 van %2 ronde zonder tip gespeeld, %3</numerusform>
            <numerusform>%1 van %2 rondes zonder tip gespeeld, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hints used</source>
        <translation>
            <numerusform>%1 tip gebruikt</numerusform>
            <numerusform>%1 tips gebruikt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatsChart</name>
    <message>
        <source>Chart of the last games: no game finished yet</source>
        <translation>Grafiek van de laatste spellen: nog geen spel uitgespeeld</translation>
    </message>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2, share of the best possible from %3 to %4</source>
        <translation>
            <numerusform>Grafiek van het laatste spel: eindscore van %1 tot %2, deel van het best mogelijke van %3 tot %4</numerusform>
            <numerusform>Grafiek van de laatste %n spellen: eindscores van %1 tot %2, deel van het best mogelijke van %3 tot %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2</source>
        <translation>
            <numerusform>Grafiek van het laatste spel: eindscore van %1 tot %2</numerusform>
            <numerusform>Grafiek van de laatste %n spellen: eindscores van %1 tot %2</numerusform>
        </translation>
    </message>
    <message>
        <source>  Final scores</source>
        <translation>  Eindscores</translation>
    </message>
    <message>
        <source>Share of the best possible (top: 100%)</source>
        <translation>Deel van het best mogelijke (boven: 100%)</translation>
    </message>
    <message>
        <source>No game finished yet</source>
        <translation>Nog geen spel uitgespeeld</translation>
    </message>
    <message>
        <source>older</source>
        <translation>ouder</translation>
    </message>
    <message>
        <source>last game</source>
        <translation>laatste spel</translation>
    </message>
</context>
<context>
    <name>StatsWindow</name>
    <message>
        <source>Statistics	Ctrl+I</source>
        <translation>Statistieken	Ctrl+I</translation>
    </message>
    <message>
        <source>Merlonia Statistics</source>
        <translation>Merlonia-statistieken</translation>
    </message>
    <message>
        <source>Your games of Merlonia</source>
        <translation>Je spellen Merlonia</translation>
    </message>
    <message>
        <source>&amp;Reset statistics</source>
        <translation>Statistieken &amp;wissen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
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
        <translation>Bewaard in %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>Show the best line</source>
        <translation>Beste lijn tonen</translation>
    </message>
    <message>
        <source>Show the best line of %1</source>
        <translation>De beste lijn van %1 tonen</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>Undo the last press	Ctrl+Z</source>
        <translation>Laatste zet terugnemen	Ctrl+Z</translation>
    </message>
    <message>
        <source>Copy the result of the game of the day</source>
        <translation>Resultaat van het spel van de dag kopiëren</translation>
    </message>
    <message>
        <source>This line is now on the clipboard, ready to share:
%1</source>
        <translation>Deze regel staat nu op het klembord, klaar om te delen:
%1</translation>
    </message>
</context>
<context>
    <name>Zephhisc</name>
    <message>
        <source>High Scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>  Enter your name  (10 characters max.) and click &apos;Ok&apos;.</source>
        <translation>  Typ je naam  (max. 10 tekens) en klik op ‘Ok’.</translation>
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
        <translation>%1 %2 - een kaartspel van kastelen</translation>
    </message>
    <message>
        <source>Merlonia cannot run in 16 color mode.
Change your screen setting to at least
256 colors. If your graphic card does not
support at least 256 colors, you need to
upgrade to a better graphic card.</source>
        <translation>Merlonia werkt niet met 16 kleuren.
Zet je scherm op minstens
256 kleuren. Kan je videokaart geen
256 kleuren aan, dan heb je een
betere videokaart nodig.</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>Scherminstelling</translation>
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
        <translation>Je scherm staat nu ingesteld op
256 kleuren. Kan je videokaart
meer aan dan de huidige
instelling, dan raden we aan die
te wijzigen. Merlonia gebruikt
24-bits afbeeldingen: je krijgt de
beste beeldkwaliteit alleen als je
scherm op 24-bits kleur staat.</translation>
    </message>
    <message>
        <source>Merlonia Screen Setting</source>
        <translation>Merlonia-scherminstelling</translation>
    </message>
    <message>
        <source>Screen Setting: %1 bit color (256 colors)</source>
        <translation>Scherminstelling: %1-bits kleur (256 kleuren)</translation>
    </message>
    <message>
        <source>Screen Setting: %1 bit color</source>
        <translation>Scherminstelling: %1-bits kleur</translation>
    </message>
    <message>
        <source>Click on the &apos;Start Game&apos; button to start Merlonia. If you would like to erase the high scores or change your password, click on the &apos;Password&apos; button. To watch %1&apos;s pictures click on the &apos;%1&apos; button.</source>
        <translation>Klik op de knop ‘Spel starten’ om Merlonia te beginnen. Wil je de topscores wissen of je wachtwoord wijzigen, klik dan op de knop ‘Wachtwoord’. Om de foto’s van %1 te bekijken, klik je op de knop ‘%1’.</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ongeldige procedure-aanroep of ongeldig argument</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Zoals de desktop</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Merlonia speaks the language you chose from its next start.</source>
        <translation>Merlonia spreekt de gekozen taal vanaf de volgende start.</translation>
    </message>
    <message>
        <source>Merlonia Start Menu</source>
        <translation>Merlonia-startmenu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Erase &amp;High Scores</source>
        <translation>Topscores &amp;wissen</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>Spel &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Exit Game</source>
        <translation>Spel s&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Wachtwoord</translation>
    </message>
</context>
<context>
    <name>Zephmess</name>
    <message>
        <source>Get ready</source>
        <translation>Maak je klaar</translation>
    </message>
    <message>
        <source>Get ready for Round 2</source>
        <translation>Maak je klaar voor Ronde 2</translation>
    </message>
    <message>
        <source>Get ready for Bonus Round</source>
        <translation>Maak je klaar voor de bonusronde</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Maak je klaar...</translation>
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
        <translation>Geen informatie beschikbaar</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Start Slide</source>
        <translation>Diavoorstelling</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Print Picture</source>
        <translation>Foto afdrukken</translation>
    </message>
    <message>
        <source>The picture tour has no pictures to show.</source>
        <translation>De fototour heeft geen foto’s om te tonen.</translation>
    </message>
    <message>
        <source>Stop Slide</source>
        <translation>Stop dia’s</translation>
    </message>
</context>
</TS>
