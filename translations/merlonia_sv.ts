<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Version %1  (Windows 95/98)</source>
        <translation>Version %1  (Windows 95/98)</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformation är inte tillgänglig just nu</translation>
    </message>
    <message>
        <source>About MyApp</source>
        <translation>Om MinApp</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Programtitel</translation>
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
        <translation>vänd högen</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Ta poängen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Merlonia Best Line</source>
        <translation>Merlonia – bästa linjen</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Bakåt</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Forward &gt;</source>
        <translation>Framåt &gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>%1: the best line</source>
        <translation>%1: bästa linjen</translation>
    </message>
    <message>
        <source>The deal as it was dealt. Its best line is not known yet.</source>
        <translation>Given som den delades. Dess bästa linje är inte känd än.</translation>
    </message>
    <message>
        <source>Press %1 of %2: %3.</source>
        <translation>Drag %1 av %2: %3.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Nästa: %1.</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>Rundan är slut.</translation>
    </message>
    <message>
        <source>Best gain: %1, all five castles cleared.</source>
        <translation>Bästa vinst: %1, alla fem slott erövrade.</translation>
    </message>
    <message>
        <source>Best gain: %1; all five castles could be cleared, but for fewer points.</source>
        <translation>Bästa vinst: %1; alla fem slott kunde erövras, men för färre poäng.</translation>
    </message>
    <message>
        <source>Best gain: %1; the five castles could not all be cleared.</source>
        <translation>Bästa vinst: %1; de fem slotten kunde inte alla erövras.</translation>
    </message>
    <message>
        <source>Best gain: %1; whether all five castles could be cleared is not known.</source>
        <translation>Bästa vinst: %1; om alla fem slott kunde erövras är inte känt.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1, all five castles cleared.</source>
        <translation>Bästa vinst som sökningen hittade på sin tid: %1, alla fem slott erövrade.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; all five castles could be cleared, but for fewer points.</source>
        <translation>Bästa vinst som sökningen hittade på sin tid: %1; alla fem slott kunde erövras, men för färre poäng.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; the five castles could not all be cleared.</source>
        <translation>Bästa vinst som sökningen hittade på sin tid: %1; de fem slotten kunde inte alla erövras.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; whether all five castles could be cleared is not known.</source>
        <translation>Bästa vinst som sökningen hittade på sin tid: %1; om alla fem slott kunde erövras är inte känt.</translation>
    </message>
    <message>
        <source>Your gain: %1.</source>
        <translation>Din vinst: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Castles cleared</source>
        <translation>Erövrade slott</translation>
    </message>
    <message>
        <source>%1 of 5</source>
        <translation>%1 av 5</translation>
    </message>
    <message>
        <source>Pile</source>
        <translation>Talong</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message numerus="yes">
        <source>The deal as it was dealt, %n presses to come.</source>
        <translation>
            <numerusform>Given som den delades, %n drag kvar.</numerusform>
            <numerusform>Given som den delades, %n drag kvar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game %1, %2: the best line</source>
        <translation>Spel %1, %2: bästa linjen</translation>
    </message>
    <message>
        <source>The deal as it was dealt. Its best line is being searched for.</source>
        <translation>Given som den delades. Dess bästa linje söks fortfarande.</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation>ess</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>tvåa</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>trea</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>fyra</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>femma</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>sexa</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>sjua</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>åtta</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>nia</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>tia</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>knekt</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>dam</translation>
    </message>
    <message>
        <source>King</source>
        <translation>kung</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>klöver</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>ruter</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>hjärter</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>spader</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kort</translation>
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
        <translation>Datamapp: %1</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>”%1 --help” visar alternativen.</translation>
    </message>
    <message>
        <source>Merlonia, a card game: take five castles of cards down onto the stack,
one rank up or down at a time, against the round clock.</source>
        <translation>Merlonia, ett kortspel: plocka ner fem slott av kort på högen,
en valör upp eller ner i taget, mot rundans klocka.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Visa den här hjälpen och avsluta.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Visa versionen och avsluta.</translation>
    </message>
    <message>
        <source>Show the folder the game&apos;s data is read from and the folder your high scores and password are kept in, then exit.</source>
        <translation>Visa mappen som spelet läser sina data från och mappen där dina rekord och ditt lösenord sparas, och avsluta.</translation>
    </message>
    <message>
        <source>Show the statistics of your games, then exit.</source>
        <translation>Visa statistiken över dina spel och avsluta.</translation>
    </message>
    <message>
        <source>With --statistics: as one JSON object.</source>
        <translation>Med --statistics: som ett JSON-objekt.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Oväntat argument ”%1”.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Användning: %1 [alternativ]</translation>
    </message>
    <message>
        <source>Your high scores and password are kept in the folder that
&apos;%1 --paths&apos; shows.</source>
        <translation>Dina rekord och ditt lösenord sparas i mappen
som ”%1 --paths” visar.</translation>
    </message>
    <message>
        <source>--json goes with --statistics.</source>
        <translation>--json hör ihop med --statistics.</translation>
    </message>
    <message>
        <source>Start with game number N (1 to %1); its score does not enter the high-score table.</source>
        <translation>Börja med spel nummer N (1 till %1); dess poäng kommer inte in i rekordtabellen.</translation>
    </message>
    <message>
        <source>Start with the game of the day, the same for everybody today.</source>
        <translation>Börja med dagens spel, i dag detsamma för alla.</translation>
    </message>
    <message>
        <source>--game and --daily cannot go together.</source>
        <translation>--game och --daily går inte ihop.</translation>
    </message>
    <message>
        <source>Start with a practice game (of --game N or --daily, else a new number): no round clock, Ctrl+Z takes a press back, no high score.</source>
        <translation>Börja med ett övningsspel (av --game N eller --daily, annars ett nytt nummer): ingen rundklocka, Ctrl+Z tar tillbaka ett drag, inget rekord.</translation>
    </message>
    <message>
        <source>Player files (Scores.log, Inf.log, Statistics.log): %1</source>
        <translation>Spelarens filer (Scores.log, Inf.log, Statistics.log): %1</translation>
    </message>
    <message>
        <source>%1... (%2 characters)</source>
        <translation>%1... (%2 tecken)</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Okänd flagga ”%1”.</translation>
    </message>
</context>
<context>
    <name>DeckChooser</name>
    <message>
        <source>Card Deck</source>
        <translation>Kortlek</translation>
    </message>
    <message>
        <source>Card decks</source>
        <translation>Kortlekar</translation>
    </message>
    <message>
        <source>Merlonia&apos;s own cards</source>
        <translation>Merlonias egna kort</translation>
    </message>
    <message>
        <source>Looking at the installed decks...</source>
        <translation>De installerade kortlekarna granskas...</translation>
    </message>
    <message>
        <source>Preview of the deck</source>
        <translation>Förhandsvisning av kortleken</translation>
    </message>
    <message>
        <source>Card Deck…</source>
        <translation>Kortlek…</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file %1 belongs to another user, so Merlonia does not use it.</source>
        <translation>Filen %1 tillhör en annan användare, så Merlonia använder den inte.</translation>
    </message>
    <message>
        <source>Merlonia starts with its usual settings and keeps what you change for this game only.</source>
        <translation>Merlonia startar med sina vanliga inställningar och sparar det du ändrar bara för det här spelet.</translation>
    </message>
    <message>
        <source>Your high scores and your password last for this game only.</source>
        <translation>Dina rekord och ditt lösenord gäller bara för det här spelet.</translation>
    </message>
    <message>
        <source>The folder %1 is a link that is not yours or leads to a folder that is not yours, so Merlonia keeps none of your files there.</source>
        <translation>Mappen %1 är en länk som inte är din eller som leder till en mapp som inte är din, så Merlonia sparar inga av dina filer där.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2.</source>
        <translation>Filen %1 kan inte öppnas: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2.</source>
        <translation>Filen %1 kan inte skapas: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Filen %1 kan inte läsas: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Filen %1 kan inte skrivas: %2.</translation>
    </message>
    <message>
        <source>The file %1 is a folder, not a file, so Merlonia cannot use it.</source>
        <translation>Filen %1 är en mapp, inte en fil, så Merlonia kan inte använda den.</translation>
    </message>
    <message>
        <source>The file %1 is a named pipe, not a file, so Merlonia cannot use it.</source>
        <translation>Filen %1 är en namngiven pipe, inte en fil, så Merlonia kan inte använda den.</translation>
    </message>
    <message>
        <source>The file %1 is a device, not a file, so Merlonia cannot use it.</source>
        <translation>Filen %1 är en enhet, inte en fil, så Merlonia kan inte använda den.</translation>
    </message>
    <message>
        <source>The file %1 is a socket, not a file, so Merlonia cannot use it.</source>
        <translation>Filen %1 är en socket, inte en fil, så Merlonia kan inte använda den.</translation>
    </message>
    <message>
        <source>The file %1 is something other than a file, not a file, so Merlonia cannot use it.</source>
        <translation>Filen %1 är ingen vanlig fil, så Merlonia kan inte använda den.</translation>
    </message>
    <message>
        <source>The file %1 is a link to a file that does not exist; Merlonia does not create files through such a link.</source>
        <translation>Filen %1 är en länk till en fil som inte finns; Merlonia skapar inga filer genom en sådan länk.</translation>
    </message>
    <message>
        <source>The file %1 is a link that is not yours or leads to a file that is not yours; Merlonia does not write through it.</source>
        <translation>Filen %1 är en länk som inte är din eller som leder till en fil som inte är din; Merlonia skriver inte genom den.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>The file %1 is larger than the %2 such a file may hold, so Merlonia does not read it.</source>
        <translation>Filen %1 är större än de %2 som en sådan fil får rymma, så Merlonia läser den inte.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high run. %1
The game goes on.</source>
        <translation>Merlonia kan inte spara bästa serien. %1
Spelet fortsätter.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high run in %1: %2.</source>
        <translation>Merlonia kan inte spara bästa serien i %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot save your password. %1
The game goes on.</source>
        <translation>Merlonia kan inte spara ditt lösenord. %1
Spelet fortsätter.</translation>
    </message>
    <message>
        <source>Merlonia cannot save your password in %1: %2.</source>
        <translation>Merlonia kan inte spara ditt lösenord i %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high scores. %1
The game goes on.</source>
        <translation>Merlonia kan inte spara rekorden. %1
Spelet fortsätter.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high scores in %1: %2.</source>
        <translation>Merlonia kan inte spara rekorden i %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot create its folder %1: %2.
It keeps your high scores and your password there.
Make sure you may write in %3, then start Merlonia again.</source>
        <translation>Merlonia kan inte skapa sin mapp %1: %2.
Där sparar den dina rekord och ditt lösenord.
Se till att du får skriva i %3 och starta sedan Merlonia igen.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>Mappen %1 kan inte läsas: %2.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user, so Merlonia keeps none of your files there.</source>
        <translation>Mappen %1 tillhör en annan användare, så Merlonia sparar inga av dina filer där.</translation>
    </message>
    <message>
        <source>Merlonia can no longer keep your files in %1, so it keeps them in %2 from now on.</source>
        <translation>Merlonia kan inte längre spara dina filer i %1, så från och med nu sparas de i %2.</translation>
    </message>
    <message>
        <source>%1 went along.</source>
        <translation>Följde med: %1.</translation>
    </message>
    <message>
        <source>What could not go along stays in %1.</source>
        <translation>Det som inte kunde följa med ligger kvar i %1.</translation>
    </message>
</context>
<context>
    <name>GameChoices</name>
    <message>
        <source>Play the last game again</source>
        <translation>Spela senaste spelet igen</translation>
    </message>
    <message>
        <source>Type the number of the game to play (1 to %1):</source>
        <translation>Skriv numret på spelet du vill spela (1 till %1):</translation>
    </message>
    <message>
        <source>Play game number…</source>
        <translation>Spela spel nummer…</translation>
    </message>
    <message>
        <source>Game of the day</source>
        <translation>Dagens spel</translation>
    </message>
    <message>
        <source>Play game number</source>
        <translation>Spela spel nummer</translation>
    </message>
    <message>
        <source>Play this game again</source>
        <translation>Spela det här spelet igen</translation>
    </message>
    <message>
        <source>Practise the last game</source>
        <translation>Öva på senaste spelet</translation>
    </message>
    <message>
        <source>Practise game number…</source>
        <translation>Öva på spel nummer…</translation>
    </message>
    <message>
        <source>Practise game number</source>
        <translation>Öva på spel nummer</translation>
    </message>
    <message>
        <source>Practise this game</source>
        <translation>Öva på det här spelet</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>%1 is not a game number. A game number is a whole number from 1 to %2.</source>
        <translation>%1 är inget spelnummer. Ett spelnummer är ett heltal från 1 till %2.</translation>
    </message>
    <message>
        <source>A game number cannot be negative. A game number is a whole number from 1 to %2.</source>
        <translation>Ett spelnummer kan inte vara negativt. Ett spelnummer är ett heltal från 1 till %2.</translation>
    </message>
    <message>
        <source>%1 is too large. A game number is a whole number from 1 to %2.</source>
        <translation>%1 är för stort. Ett spelnummer är ett heltal från 1 till %2.</translation>
    </message>
    <message>
        <source>There is no game 0. A game number is a whole number from 1 to %2.</source>
        <translation>Det finns inget spel 0. Ett spelnummer är ett heltal från 1 till %2.</translation>
    </message>
    <message>
        <source>Game %1 (chosen by number)</source>
        <translation>Spel %1 (valt efter nummer)</translation>
    </message>
    <message>
        <source>Game %1 (played again)</source>
        <translation>Spel %1 (spelat igen)</translation>
    </message>
    <message>
        <source>Game %1 (game of the day %2)</source>
        <translation>Spel %1 (dagens spel %2)</translation>
    </message>
    <message>
        <source>Game %1 (practice)</source>
        <translation>Spel %1 (övning)</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Spel %1</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: you chose this game by its number. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Dina poäng kommer inte in i rekordtabellen: du valde det här spelet efter dess nummer. Bara ett nytt spels poäng (Starta spel eller Nytt spel) kan komma in.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: you played this game again. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Dina poäng kommer inte in i rekordtabellen: du spelade det här spelet igen. Bara ett nytt spels poäng (Starta spel eller Nytt spel) kan komma in.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: this was the game of the day. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Dina poäng kommer inte in i rekordtabellen: det här var dagens spel. Bara ett nytt spels poäng (Starta spel eller Nytt spel) kan komma in.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: this was a practice game. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Dina poäng kommer inte in i rekordtabellen: det här var ett övningsspel. Bara ett nytt spels poäng (Starta spel eller Nytt spel) kan komma in.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Contents</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>Welcome to Merlonia! Five castles of cards stand on the table, and your task is to clear them, card by card, before the round clock runs out. Quick eyes, long runs and a little courage in the Hi-Lo gamble bring the big scores.</source>
        <translation>Välkommen till Merlonia! Fem slott av kort står på bordet, och din uppgift är att plocka ner dem, kort för kort, innan rundans klocka har gått ut. Snabba ögon, långa serier och lite mod i Högt eller lågt ger de stora poängen.</translation>
    </message>
    <message>
        <source>Choose a topic:</source>
        <translation>Välj ett ämne:</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Så spelar du</translation>
    </message>
    <message>
        <source>Five castles of cards stand on the table. Each castle has a top card; the top row of 5 cards are the castle tops. Below them lie rows of 8, 7 and 6 cards, overlapping like the bricks of a wall. At the deal only the bottom row of 6 cards lies face up. A card turns face up as soon as every card covering it has been taken.</source>
        <translation>Fem slott av kort står på bordet. Varje slott har ett toppkort; den översta raden med 5 kort är slottens toppar. Under dem ligger rader med 8, 7 och 6 kort som överlappar som tegelstenarna i en mur. Vid given ligger bara den nedersta raden med 6 kort med framsidan upp. Ett kort vänds upp så snart alla kort som täcker det har tagits.</translation>
    </message>
    <message>
        <source>Below the castles sits the stack: a pile of 25 face-down cards and one face-up card beside it, the stack card.</source>
        <translation>Under slotten ligger högen: en talong med 25 kort med baksidan upp och bredvid den ett uppvänt kort, högkortet.</translation>
    </message>
    <message>
        <source>Click a face-up card that is one rank above or one rank below the stack card to take it onto the stack. It then becomes the new stack card. Suits do not matter, and the ranks go round the corner: King and Ace are neighbours, so on a King you may play a Queen or an Ace.</source>
        <translation>Klicka på ett uppvänt kort som är en valör över eller under högkortet för att ta det till högen. Det blir då det nya högkortet. Färgerna spelar ingen roll, och valörerna går runt hörnet: kung och ess är grannar, så på en kung får du lägga en dam eller ett ess.</translation>
    </message>
    <message>
        <source>When no card fits, click the stack card to turn a new card from the pile. This costs 100 points and ends your run. A click on a card that does not fit is refused with a buzz.</source>
        <translation>När inget kort passar klickar du på högkortet för att vända ett nytt kort från talongen. Det kostar 100 poäng och avslutar din serie. Ett klick på ett kort som inte passar avvisas med ett surr.</translation>
    </message>
    <message>
        <source>Taking a castle&apos;s top card clears that castle.</source>
        <translation>Den som tar ett slotts toppkort har erövrat slottet.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>A run is the cards you take in a row without turning a new stack card. The first card of a run scores 100 points, the second 200, the third 300: the n-th card of a run scores 100 x n points. Reach a run of 7 and the game cheers &quot;Wow!&quot;; at 14 it is &quot;Awesome!&quot;. The longest run you have ever played is kept as the High Run.</source>
        <translation>En serie är korten du tar i följd utan att vända ett nytt högkort. Seriens första kort ger 100 poäng, det andra 200, det tredje 300: seriens n:te kort ger 100 x n poäng. Vid en serie på 7 jublar spelet ”Wow!”; vid 14 blir det ”Fantastiskt!”. Den längsta serie du någonsin spelat sparas som bästa serie.</translation>
    </message>
    <message>
        <source>Turning a new stack card from the pile costs 100 points and starts a new run.</source>
        <translation>Att vända ett nytt högkort från talongen kostar 100 poäng och börjar en ny serie.</translation>
    </message>
    <message>
        <source>Clearing castles pays more and more within a round: the first castle cleared pays 2,000 points, the second 4,000, the third 6,000, the fourth 8,000 and the fifth 10,000.</source>
        <translation>Erövrade slott ger mer och mer under en runda: det första slottet ger 2&#xa0;000 poäng, det andra 4&#xa0;000, det tredje 6&#xa0;000, det fjärde 8&#xa0;000 och det femte 10&#xa0;000.</translation>
    </message>
    <message>
        <source>The Speed Bonus starts at 1,200 points. The round clock starts with your first move, and every 4 seconds the Speed Bonus drops by 50.</source>
        <translation>Fartbonusen börjar på 1&#xa0;200 poäng. Rundans klocka startar med ditt första drag, och var fjärde sekund sjunker fartbonusen med 50.</translation>
    </message>
    <message>
        <source>If you cleared at least three castles when the round ends, you earn an end-of-round bonus: 1,000 points for every card still left in the pile, plus the Speed Bonus that is left.</source>
        <translation>Har du erövrat minst tre slott när rundan slutar får du en rundbonus: 1&#xa0;000 poäng för varje kort som finns kvar i talongen, plus den fartbonus som är kvar.</translation>
    </message>
    <message>
        <source>Rounds and the Bonus Round</source>
        <translation>Rundor och bonusrundan</translation>
    </message>
    <message>
        <source>A round ends in one of three ways: you clear the fifth castle, you click Take Score, or the time runs out 96 seconds after your first move.</source>
        <translation>En runda slutar på ett av tre sätt: du erövrar det femte slottet, du klickar på Ta poängen, eller tiden tar slut 96 sekunder efter ditt första drag.</translation>
    </message>
    <message>
        <source>Every game starts with 2,500 points and has two rounds, Round 1 and Round 2. Round 2 starts with at least 2,500 points, even if the first round went badly.</source>
        <translation>Varje spel börjar med 2&#xa0;500 poäng och har två rundor, Runda 1 och Runda 2. Runda 2 börjar med minst 2&#xa0;500 poäng, även om första rundan gick dåligt.</translation>
    </message>
    <message>
        <source>End Round 2 with 80,000 points or more and you have earned a Bonus Round: one more deal to raise your score even higher.</source>
        <translation>Avsluta Runda 2 med 80&#xa0;000 poäng eller mer så har du förtjänat en bonusrunda: en giv till för att driva poängen ännu högre.</translation>
    </message>
    <message>
        <source>After every round the Hi-Lo gamble is offered.</source>
        <translation>Efter varje runda erbjuds Högt eller lågt.</translation>
    </message>
    <message>
        <source>The Hi-Lo Gamble</source>
        <translation>Högt eller lågt</translation>
    </message>
    <message>
        <source>After every round you may gamble with your score. A Smiley appears: click it within about 3.5 seconds to play, or let it pass to keep your score as it is.</source>
        <translation>Efter varje runda får du spela om dina poäng. En smiley dyker upp: klicka på den inom ungefär 3,5 sekunder för att spela, eller låt den passera för att behålla poängen som de är.</translation>
    </message>
    <message>
        <source>In the gamble, cards flash one after another, alternately from a low range (Two to Seven) and a high range (Eight to King). Click High while a high card shows, or Low while a low card shows. If you are right, you win and your score grows by half. If you miss, your score is halved.</source>
        <translation>I spelet blinkar korten fram ett efter ett, växelvis från ett lågt intervall (två till sju) och ett högt (åtta till kung). Klicka på Högt medan ett högt kort visas, eller på Lågt medan ett lågt kort visas. Har du rätt vinner du och poängen växer med hälften. Har du fel halveras poängen.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>The five best scores are kept, each with the player&apos;s name. When your final score beats the fifth score in the table, it enters the table and you type your name: up to 10 characters, shown in capital letters.</source>
        <translation>De fem bästa poängen sparas, var och en med spelarens namn. När din slutpoäng slår den femte i tabellen kommer den in i tabellen och du skriver ditt namn: upp till 10 tecken, visade med versaler.</translation>
    </message>
    <message>
        <source>After a game, the Take Score button reads New Game: click it to start again.</source>
        <translation>Efter ett spel heter knappen Ta poängen Nytt spel: klicka på den för att börja om.</translation>
    </message>
    <message>
        <source>A little secret: double-click the panel at the bottom of the table. The title gains a blank, and in the Hi-Lo gamble the High and Low buttons appear at once.</source>
        <translation>En liten hemlighet: dubbelklicka på panelen längst ner på bordet. Titeln får ett mellanslag till, och i Högt eller lågt visas knapparna Högt och Lågt direkt.</translation>
    </message>
    <message>
        <source>The Start Menu and the Password</source>
        <translation>Startmenyn och lösenordet</translation>
    </message>
    <message>
        <source>The start menu offers Start Game, Exit Game, Help, About, the picture tour (the button shows the name of the person whose pictures they are), Password and Erase High Scores.</source>
        <translation>Startmenyn erbjuder Starta spel, Avsluta spel, Hjälp, Om, bildturen (knappen visar namnet på personen som bilderna tillhör), Lösenord och Radera rekord.</translation>
    </message>
    <message>
        <source>On the very first start you must choose a password. It may be 1 to 10 characters long and must not begin or end with a space.</source>
        <translation>Allra första gången måste du välja ett lösenord. Det får vara 1 till 10 tecken långt och får inte börja eller sluta med ett mellanslag.</translation>
    </message>
    <message>
        <source>The Password button asks for your password. Once you have given it, you may enable the Erase High Scores button or change the password.</source>
        <translation>Knappen Lösenord frågar efter ditt lösenord. När du har angett det kan du aktivera knappen Radera rekord eller byta lösenord.</translation>
    </message>
    <message>
        <source>The Picture Tour</source>
        <translation>Bildturen</translation>
    </message>
    <message>
        <source>The picture tour shows a collection of travel pictures, each with its story. Use Previous and Next to move through the pictures. Start Slide starts a slide show that shows a new picture every 8 seconds; Stop Slide stops it again. Print Picture prints the picture you are looking at, and Exit takes you back to the start menu.</source>
        <translation>Bildturen visar en samling resebilder, var och en med sin berättelse. Med Föregående och Nästa bläddrar du genom bilderna. Bildspel startar ett bildspel som visar en ny bild var åttonde sekund; Stoppa bildspel stoppar det igen. Skriv ut bild skriver ut bilden du tittar på, och Avsluta tar dig tillbaka till startmenyn.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tangenter</translation>
    </message>
    <message>
        <source>In every window, Return, Enter or Space presses the button that has the focus, and Tab moves the focus to the next button. M switches all sound off and on again; Merlonia remembers your choice. Escape closes the About box, this help and the high-score table when it only shows the table; it never ends a round, the gamble or a name you are typing.</source>
        <translation>I varje fönster trycker Retur, Enter eller blanksteg på knappen som har fokus, och Tabb flyttar fokus till nästa knapp. M stänger av och sätter på allt ljud igen; Merlonia kommer ihåg ditt val. Escape stänger Om-fönstret, den här hjälpen och rekordtabellen när den bara visar tabellen; den avslutar aldrig en runda, Högt eller lågt eller ett namn du håller på att skriva.</translation>
    </message>
    <message>
        <source>Ctrl and I opens your statistics from every window of the game (in the start menu, a right click offers them too): how many games and rounds you played, how the castles fell and the gambles went, your scores, and for every round how close you came to the best the deal allowed. Reset statistics there asks for your password first.</source>
        <translation>Ctrl och I öppnar din statistik från varje fönster i spelet (i startmenyn erbjuder ett högerklick den också): hur många spel och rundor du har spelat, hur slotten föll och hur spelen om poäng gick, dina poäng och för varje runda hur nära du kom det bästa som given tillät. Nollställ statistik frågar där först efter ditt lösenord.</translation>
    </message>
    <message>
        <source>Size: Ctrl and + makes every window of the game larger, Ctrl and - smaller, in steps from the size the game was made at up to three times that. Ctrl and 0 goes back to the size that suits your screen. You can also drag the edge of the game window, or maximise it: the table grows with the window and keeps its proportions, and the other windows take the same size. Merlonia remembers the size you chose.</source>
        <translation>Storlek: Ctrl och + gör varje fönster i spelet större, Ctrl och - mindre, i steg från den storlek spelet gjordes för upp till tre gånger så stort. Ctrl och 0 går tillbaka till den storlek som passar din skärm. Du kan också dra i kanten på spelfönstret eller maximera det: bordet växer med fönstret och behåller sina proportioner, och de andra fönstren får samma storlek. Merlonia kommer ihåg storleken du valde.</translation>
    </message>
    <message>
        <source>At the table: Arrow keys: move the yellow ring over the cards you can take and the stack card (the first arrow key shows the ring). Return or Space: take the card in the ring, or turn the stack when the ring is on the stack card; a card that does not fit is refused with a buzz and, for a moment, a light red outline of dashes and dots, as with the mouse. S: turn a new stack card. T: Take Score (New Game after a game). H or ?: a hint. For about a second an outline shows the best card to take next: a double light blue line when all five castles can still be cleared that way, a dashed orange line when they cannot, a dotted white line around every card that fits when there was no time to think it through. An outline round the stack or Take Score says that this is the best thing to do. Escape: hide the ring.</source>
        <translation>Vid bordet: Piltangenter: flytta den gula ringen över korten du kan ta och över högkortet (första piltangenten visar ringen). Retur eller blanksteg: ta kortet i ringen, eller vänd högen när ringen står på högkortet; ett kort som inte passar avvisas med ett surr och för ett ögonblick en ljusröd kant av streck och punkter, som med musen. S: vänd ett nytt högkort. T: Ta poängen (Nytt spel efter ett spel). H eller ?: ett tips. I ungefär en sekund visar en kant det bästa kortet att ta härnäst: dubbel och ljusblå när alla fem slott fortfarande kan erövras på det sättet, streckad och orange när de inte kan det, prickad och vit runt varje kort som passar när det inte fanns tid att tänka igenom det. En kant runt högen eller Ta poängen säger att det är det bästa att göra. Escape: dölj ringen.</translation>
    </message>
    <message>
        <source>In the Hi-Lo gamble: Space: the Smiley, to play. H or Up: High. L or Down: Low.</source>
        <translation>I Högt eller lågt: blanksteg: smileyn, för att spela. H eller pil upp: Högt. L eller pil ner: Lågt.</translation>
    </message>
    <message>
        <source>During the game, F10 and key combinations with Alt are ignored, so a slip of the finger cannot interrupt your round.</source>
        <translation>Under spelet ignoreras F10 och tangentkombinationer med Alt, så att ett felgrepp inte avbryter din runda.</translation>
    </message>
    <message>
        <source>Every game is a number that deals its cards. A right click on the panel below the table (or the Menu key) names the game and offers it again, a game by its number, the game of the day, and practice; the start menu&apos;s right click offers the same. Only a new game can enter the high-score table. A practice game has no round clock, and there Ctrl and Z takes your presses back one by one.</source>
        <translation>Varje spel är ett nummer som ger dess kort. Ett högerklick på panelen under bordet (eller menytangenten) namnger spelet och erbjuder det igen, liksom ett spel efter nummer, dagens spel och övning; högerklicket i startmenyn erbjuder detsamma. Bara ett nytt spel kan komma in i rekordtabellen. Ett övningsspel har ingen rundklocka, och där tar Ctrl och Z tillbaka dina drag ett i taget.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Merlonia counts every game you play, in the file Statistics.log beside your high scores: the games you started and finished, how your rounds ended (the fifth castle, Take Score or the round clock), the castles you cleared in a round, the Bonus Rounds you reached, the gambles offered, taken, won and lost, your final scores and round gains, your longest run and the time you spent at the table.</source>
        <translation>Merlonia räknar varje spel du spelar, i filen Statistics.log bredvid dina rekord: påbörjade och avslutade spel, hur dina rundor slutade (femte slottet, Ta poängen eller rundans klocka), slotten du erövrade i en runda, bonusrundorna du nådde, spelen om poäng som erbjöds, spelades, vanns och förlorades, dina slutpoäng och vinster per runda, din längsta serie och tiden du tillbringat vid bordet.</translation>
    </message>
    <message>
        <source>While you play a round, Merlonia works out on the side the best its deal allowed from the start. The statistics show each round of your last game as what you made and the best possible, and your share of the best over all your rounds, with a chart of your last 20 games: the bars are the final scores, the line your share of the best. A deal too hard to work out in time is left out of the share.</source>
        <translation>Medan du spelar en runda räknar Merlonia vid sidan av ut det bästa som given tillät från start. Statistiken visar varje runda i ditt senaste spel som det du fick och det bästa möjliga, och din andel av det bästa över alla rundor, med ett diagram över dina 20 senaste spel: staplarna är slutpoängen, linjen din andel av det bästa. En giv som är för svår att räkna ut i tid lämnas utanför andelen.</translation>
    </message>
    <message>
        <source>Ctrl and I opens the statistics from every window of the game; in the start menu a right click offers them too. Reset statistics asks for your password first and then starts the count anew.</source>
        <translation>Ctrl och I öppnar statistiken från varje fönster i spelet; i startmenyn erbjuder ett högerklick den också. Nollställ statistik frågar först efter ditt lösenord och börjar sedan räkningen om.</translation>
    </message>
    <message>
        <source>F1 opens this help from every window of the game, at the topic of that window: the start menu at the contents, the table at How to Play, the gamble at The Hi-Lo Gamble, the high scores and the name you enter at High Scores, the statistics and the best-line view at Statistics, the choice of a card deck at Card Decks and the picture tour at The Picture Tour.</source>
        <translation>F1 öppnar den här hjälpen från varje fönster i spelet, vid det fönstrets ämne: startmenyn vid innehållet, bordet vid Så spelar du, Högt eller lågt vid Högt eller lågt, rekorden och namnet du skriver vid Rekord, statistiken och visningen av bästa linjen vid Statistik, valet av kortlek vid Kortlekar och bildturen vid Bildturen.</translation>
    </message>
    <message>
        <source>Show the best line, beside each round of your last game and on the table&apos;s right-click menu after a round, opens the best-line view: the round&apos;s deal on a table of its own, played press by press along the best line that was found, with the score, the run, the castles cleared and the pile as the rules make them. An outline marks the next press: a double light blue line when the line clears all five castles, a dashed orange line when it cannot.</source>
        <translation>Visa bästa linjen, bredvid varje runda i ditt senaste spel och i bordets högerklicksmeny efter en runda, öppnar visningen av bästa linjen: rundans giv på ett eget bord, spelad drag för drag längs den bästa linje som hittades, med poäng, serie, erövrade slott och talong som reglerna ger dem. En kant markerar nästa drag: dubbel och ljusblå när linjen erövrar alla fem slott, streckad och orange när den inte kan det.</translation>
    </message>
    <message>
        <source>In the best-line view: Right arrow or Down: the next press. Left arrow or Up: one press back. Home: back to the deal as it was dealt. End: the end of the line, with the best gain and your own. Space: play the line by itself, two presses a second, from the deal when it is at its end; Space again pauses it. Escape: close the view. The buttons &lt; Back, Play, Forward &gt; and Close do the same.</source>
        <translation>I visningen av bästa linjen: Högerpil eller nedåtpil: nästa drag. Vänsterpil eller uppåtpil: ett drag tillbaka. Home: tillbaka till given som den delades. End: linjens slut, med bästa vinsten och din egen. Blanksteg: spela linjen av sig själv, två drag i sekunden, från given när den står vid slutet; blanksteg igen pausar den. Escape: stäng visningen. Knapparna &lt; Bakåt, Spela upp, Framåt &gt; och Stäng gör samma sak.</translation>
    </message>
    <message>
        <source>Once the game of the day is over, Copy the result of the game of the day on the table&apos;s right-click menu puts one line on the clipboard, ready to share: the day, the game&apos;s number, your final score and your share of the best possible.</source>
        <translation>När dagens spel är över lägger Kopiera resultatet av dagens spel i bordets högerklicksmeny en rad i urklipp, redo att delas: dagen, spelets nummer, din slutpoäng och din andel av bästa möjliga.</translation>
    </message>
    <message>
        <source>Card Decks</source>
        <translation>Kortlekar</translation>
    </message>
    <message>
        <source>Merlonia plays with cards of its own, and it can also play with a card deck installed on your desktop. Right-click the start menu and choose Card Deck…: the list shows Merlonia&apos;s own cards first, then every installed deck, each with a preview of an Ace, a King and its back. Choose one and click OK: the next game is dealt with it, and Merlonia remembers your choice.</source>
        <translation>Merlonia spelar med egna kort, men kan också spela med en kortlek som är installerad på ditt skrivbord. Högerklicka på startmenyn och välj Kortlek…: listan visar först Merlonias egna kort, sedan varje installerad kortlek, var och en med en förhandsvisning av ett ess, en kung och dess baksida. Välj en och klicka på OK: nästa spel ges med den, och Merlonia kommer ihåg ditt val.</translation>
    </message>
    <message>
        <source>Decks come with the card games of your desktop, for example in the packages kdegames-card-data-kf5 and gnome-cards-data; decks in the same folders of your own data folder are offered too. A deck whose cards do not all draw is not offered. If the deck you chose is removed later, Merlonia plays with its own cards again.</source>
        <translation>Kortlekar följer med skrivbordets kortspel, till exempel i paketen kdegames-card-data-kf5 och gnome-cards-data; kortlekar i samma mappar i din egen datamapp erbjuds också. En kortlek vars kort inte alla går att rita erbjuds inte. Tas den valda kortleken bort senare spelar Merlonia med sina egna kort igen.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>line %1: the file does not start with &quot;MERLONIA HELP&quot;</source>
        <translation>rad %1: filen börjar inte med ”MERLONIA HELP”</translation>
    </message>
    <message>
        <source>line %1: a topic without a number</source>
        <translation>rad %1: ett ämne utan nummer</translation>
    </message>
    <message>
        <source>line %1: a second topic of one number</source>
        <translation>rad %1: ett andra ämne med samma nummer</translation>
    </message>
    <message>
        <source>line %1: text before the first topic</source>
        <translation>rad %1: text före det första ämnet</translation>
    </message>
    <message>
        <source>line %1: a link without a topic number</source>
        <translation>rad %1: en länk utan ämnesnummer</translation>
    </message>
    <message>
        <source>line %1: the file is empty</source>
        <translation>rad %1: filen är tom</translation>
    </message>
    <message>
        <source>line %1: the file has no topic</source>
        <translation>rad %1: filen har inget ämne</translation>
    </message>
    <message>
        <source>line %1: a link to topic %2, which is not there</source>
        <translation>rad %1: en länk till ämne %2, som inte finns</translation>
    </message>
    <message>
        <source>Merlonia Help</source>
        <translation>Merlonia – hjälp</translation>
    </message>
    <message>
        <source>See also:</source>
        <translation>Se även:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Innehåll</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Tillbaka</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Hjälpfilen %1 kunde inte öppnas.</translation>
    </message>
</context>
<context>
    <name>HiLo</name>
    <message>
        <source>     High/Low Card</source>
        <translation>     Högt/lågt kort</translation>
    </message>
    <message>
        <source>Wanna gamble? Click &apos;Smiley&apos; to raise or lower your score by 50% !!</source>
        <translation>Vågar du? Klicka på smileyn för att höja eller sänka dina poäng med 50&#xa0;%!!</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Gamble: raise or lower your score by 50%</source>
        <translation>Spela: höj eller sänk dina poäng med 50&#xa0;%</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Högt</translation>
    </message>
    <message>
        <source>Bet on a high card, Eight to King</source>
        <translation>Satsa på ett högt kort, åtta till kung</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lågt</translation>
    </message>
    <message>
        <source>Bet on a low card, Two to Seven</source>
        <translation>Satsa på ett lågt kort, två till sju</translation>
    </message>
    <message>
        <source>%1, high</source>
        <translation>%1, högt</translation>
    </message>
    <message>
        <source>%1, low</source>
        <translation>%1, lågt</translation>
    </message>
    <message>
        <source>High card</source>
        <translation>Högt kort</translation>
    </message>
    <message>
        <source>Low card</source>
        <translation>Lågt kort</translation>
    </message>
</context>
<context>
    <name>Merlon</name>
    <message>
        <source>Take Score</source>
        <translation>Ta poängen</translation>
    </message>
    <message>
        <source>Round 1</source>
        <translation>Runda 1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nytt spel</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spelet slut</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Bonusrunda</translation>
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
            <numerusform>%n KORT KVAR</numerusform>
            <numerusform>%n KORT KVAR</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Castle %1 bonus</source>
        <translation>Bonus för slott %1</translation>
    </message>
    <message>
        <source>Castle %1 bonus %2</source>
        <translation>Bonus för slott %1: %2</translation>
    </message>
    <message>
        <source>Castle %1, cleared</source>
        <translation>Slott %1, erövrat</translation>
    </message>
    <message>
        <source>Castle %1, standing</source>
        <translation>Slott %1, står kvar</translation>
    </message>
    <message>
        <source>Wow!</source>
        <translation>Wow!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>Fantastiskt!</translation>
    </message>
    <message>
        <source>A required picture file castle2.bmp
could not be found. Although you can
continue to play, we recommend to reinstall
Merlonia from the installation diskettes
or CD-ROM.</source>
        <translation>En bildfil som behövs, castle2.bmp,
kunde inte hittas. Du kan fortsätta
spela, men vi rekommenderar att du
installerar om Merlonia från
installationsdisketterna eller cd-skivan.</translation>
    </message>
    <message>
        <source>Some image files are missing - you must re-install Merlonia!</source>
        <translation>Några bildfiler saknas – du måste installera om Merlonia!</translation>
    </message>
    <message>
        <source>A required sound or picture file could not
be found. Although you can continue to play,
we recommend to reinstall Merlonia from
the installation diskettes.</source>
        <translation>En ljud- eller bildfil som behövs kunde
inte hittas. Du kan fortsätta spela,
men vi rekommenderar att du installerar
om Merlonia från installationsdisketterna.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Speed Bonus</source>
        <translation>Fartbonus</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>High Run</source>
        <translation>Bästa serie</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runda</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tid kvar</translation>
    </message>
    <message>
        <source>Stack card, %1</source>
        <translation>Högkort, %1</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>spelbart</translation>
    </message>
    <message>
        <source>does not fit</source>
        <translation>passar inte</translation>
    </message>
    <message>
        <source>Practice: no round clock, Ctrl+Z takes a press back</source>
        <translation>Övning: ingen rundklocka, Ctrl+Z tar tillbaka ett drag</translation>
    </message>
    <message>
        <source>Castle %1 bonus %2, paid</source>
        <translation>Bonus för slott %1: %2, utbetald</translation>
    </message>
    <message>
        <source>Castle %1 bonus, %2 when cleared</source>
        <translation>Bonus för slott %1: %2 när det erövras</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>med baksidan upp</translation>
    </message>
    <message>
        <source>Refused: the stack</source>
        <translation>Nekat: högen</translation>
    </message>
    <message>
        <source>Refused: %1 does not fit on %2</source>
        <translation>Nekat: %1 passar inte på %2</translation>
    </message>
    <message>
        <source>clears all five castles</source>
        <translation>erövrar alla fem slotten</translation>
    </message>
    <message>
        <source>best line</source>
        <translation>bästa draget</translation>
    </message>
    <message>
        <source>cards that fit</source>
        <translation>kort som passar</translation>
    </message>
    <message>
        <source>Hint, %1: %2</source>
        <translation>Tips, %1: %2</translation>
    </message>
    <message>
        <source>turn the stack</source>
        <translation>vända högen</translation>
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
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Password Entry</source>
        <translation>Ange lösenord</translation>
    </message>
    <message>
        <source>Leading or trailing spaces are not allowed</source>
        <translation>Mellanslag i början eller slutet är inte tillåtna</translation>
    </message>
    <message>
        <source>Password cannot have more then 10 characters!</source>
        <translation>Lösenordet får inte ha mer än 10 tecken!</translation>
    </message>
    <message>
        <source>You need to enter a password.
before you can play Merlonia.
This password will be used to
enable the &apos;Erase High Scores&apos;
button.
Would you like to do this now?</source>
        <translation>Du måste ange ett lösenord
innan du kan spela Merlonia.
Lösenordet används för att
aktivera knappen ”Radera
rekord”.
Vill du göra det nu?</translation>
    </message>
    <message>
        <source>Enter your password (max. 10 characters)</source>
        <translation>Ange ditt lösenord (högst 10 tecken)</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Ange ditt lösenord</translation>
    </message>
    <message>
        <source>You entered a wrong password.
Would you like to try again?</source>
        <translation>Du angav fel lösenord.
Vill du försöka igen?</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Fel lösenord</translation>
    </message>
    <message>
        <source>Would you like to enable
the &apos;Erase High Scores&apos; button?</source>
        <translation>Vill du aktivera
knappen ”Radera rekord”?</translation>
    </message>
    <message>
        <source>Orvanel</source>
        <translation>Orvanel</translation>
    </message>
    <message>
        <source>Would you like to change your password</source>
        <translation>Vill du byta lösenord</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Enter your new password (max. 10 characters)</source>
        <translation>Ange ditt nya lösenord (högst 10 tecken)</translation>
    </message>
    <message>
        <source>New Password Entry</source>
        <translation>Ange nytt lösenord</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>A directory, required for Merlonia to work,
is missing or corrupt. Reinstall Merlonia
from the installation diskettes or CD-ROM!</source>
        <translation>En mapp som Merlonia behöver
saknas eller är skadad. Installera om Merlonia
från installationsdisketterna eller cd-skivan!</translation>
    </message>
    <message>
        <source>Missing Directory</source>
        <translation>Mapp saknas</translation>
    </message>
    <message>
        <source>Missing File ( %1 )</source>
        <translation>Fil saknas ( %1 )</translation>
    </message>
    <message>
        <source>A required picture file %1
could not be found or is corrupt. Although
you can continue to play, we recommend to
reinstall Merlonia from the installation
diskettes or CD-ROM.</source>
        <translation>En bildfil som behövs, %1,
kunde inte hittas eller är skadad. Du kan
fortsätta spela, men vi rekommenderar att
du installerar om Merlonia från
installationsdisketterna eller cd-skivan.</translation>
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
        <translation>Inget namn</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics in %1 could not be read.</source>
        <translation>Statistiken i %1 kunde inte läsas.</translation>
    </message>
    <message>
        <source>The statistics in %1 could not be read; the file is kept as %2 and counting starts anew.</source>
        <translation>Statistiken i %1 kunde inte läsas; filen sparas som %2 och räkningen börjar om.</translation>
    </message>
    <message>
        <source>The statistics in %1 were written by a later version of Merlonia; this one leaves them as they are and keeps today&apos;s games to itself.</source>
        <translation>Statistiken i %1 skrevs av en nyare version av Merlonia; den här låter den vara som den är och behåller dagens spel för sig själv.</translation>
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
        <translation>Bonusrunda</translation>
    </message>
    <message>
        <source>fifth castle</source>
        <translation>femte slottet</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Ta poängen</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>tiden slut</translation>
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
        <translation>%1 / inte mätt</translation>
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
        <translation>Spel</translation>
    </message>
    <message>
        <source>%1 started, %2 finished</source>
        <translation>%1 påbörjade, %2 avslutade</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rundor</translation>
    </message>
    <message>
        <source>%1 (fifth castle %2, Take Score %3, time-out %4)</source>
        <translation>%1 (femte slottet %2, Ta poängen %3, tiden slut %4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Castles cleared in a round</source>
        <translation>Erövrade slott per runda</translation>
    </message>
    <message>
        <source>Bonus Rounds reached</source>
        <translation>Uppnådda bonusrundor</translation>
    </message>
    <message>
        <source>Gambles</source>
        <translation>Högt eller lågt</translation>
    </message>
    <message>
        <source>%1 offered, %2 taken, %3 won, %4 lost</source>
        <translation>%1 erbjudna, %2 spelade, %3 vunna, %4 förlorade</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Slutpoäng</translation>
    </message>
    <message>
        <source>best %1, average %2</source>
        <translation>bästa %1, i snitt %2</translation>
    </message>
    <message>
        <source>Last final scores</source>
        <translation>Senaste slutpoäng</translation>
    </message>
    <message>
        <source>Round gains</source>
        <translation>Vinst per runda</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Längsta serie</translation>
    </message>
    <message>
        <source>Time at the table</source>
        <translation>Tid vid bordet</translation>
    </message>
    <message>
        <source>Share of the best possible</source>
        <translation>Andel av bästa möjliga</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Senaste spelet</translation>
    </message>
    <message>
        <source>no round ended yet</source>
        <translation>ingen runda avslutad än</translation>
    </message>
    <message>
        <source>Last game, %1, you / best possible</source>
        <translation>Senaste spelet, %1, du / bästa möjliga</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Nollställ statistik</translation>
    </message>
    <message>
        <source>Statistics can only be reset with your password.
Choose one in the start menu first.</source>
        <translation>Statistiken kan bara nollställas med ditt lösenord.
Välj ett i startmenyn först.</translation>
    </message>
    <message>
        <source>You entered a wrong password.
The statistics stay as they are.</source>
        <translation>Du angav fel lösenord.
Statistiken förblir som den är.</translation>
    </message>
    <message>
        <source>Reset all statistics?
Every game counted so far is forgotten.</source>
        <translation>Nollställa all statistik?
Varje spel som räknats hittills glöms bort.</translation>
    </message>
    <message>
        <source>There is not enough memory to save the statistics in %1.</source>
        <translation>Det finns inte tillräckligt med minne för att spara statistiken i %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 rounds measured</source>
        <translation>
            <numerusform>%1 över %2 uppmätt runda</numerusform>
            <numerusform>%1 över %2 uppmätta rundor</numerusform>
        </translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Practice games, counted apart</source>
        <translation>Övningsspel, räknade för sig</translation>
    </message>
    <message numerus="yes">
        <source>%1 started, %2 finished, %3 rounds</source>
        <translation>
            <numerusform>%1 påbörjade, %2 avslutade, %3 runda</numerusform>
            <numerusform>%1 påbörjade, %2 avslutade, %3 rundor</numerusform>
        </translation>
    </message>
    <message>
        <source>Last game played</source>
        <translation>Senast spelade spel</translation>
    </message>
    <message>
        <source>not numbered</source>
        <translation>utan nummer</translation>
    </message>
    <message>
        <source>Game %1 (game of the day)</source>
        <translation>Spel %1 (dagens spel)</translation>
    </message>
    <message>
        <source>Merlonia, game of the day %1 (game %2): %3 points, best possible not measured</source>
        <translation>Merlonia, dagens spel %1 (spel %2): %3 poäng, bästa möjliga inte mätt</translation>
    </message>
    <message>
        <source>Merlonia, game of the day %1 (game %2): %3 points, %4 of the best possible</source>
        <translation>Merlonia, dagens spel %1 (spel %2): %3 poäng, %4 av bästa möjliga</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 rounds played without a hint, %3</source>
        <translation>
            <numerusform>%1 av %2 runda spelad utan tips, %3</numerusform>
            <numerusform>%1 av %2 rundor spelade utan tips, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hints used</source>
        <translation>
            <numerusform>%1 tips använt</numerusform>
            <numerusform>%1 tips använda</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatsChart</name>
    <message>
        <source>Chart of the last games: no game finished yet</source>
        <translation>Diagram över de senaste spelen: inget spel avslutat än</translation>
    </message>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2, share of the best possible from %3 to %4</source>
        <translation>
            <numerusform>Diagram över det senaste spelet: slutpoäng från %1 till %2, andel av bästa möjliga från %3 till %4</numerusform>
            <numerusform>Diagram över de senaste %n spelen: slutpoäng från %1 till %2, andel av bästa möjliga från %3 till %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2</source>
        <translation>
            <numerusform>Diagram över det senaste spelet: slutpoäng från %1 till %2</numerusform>
            <numerusform>Diagram över de senaste %n spelen: slutpoäng från %1 till %2</numerusform>
        </translation>
    </message>
    <message>
        <source>  Final scores</source>
        <translation>  Slutpoäng</translation>
    </message>
    <message>
        <source>Share of the best possible (top: 100%)</source>
        <translation>Andel av bästa möjliga (överst: 100&#xa0;%)</translation>
    </message>
    <message>
        <source>No game finished yet</source>
        <translation>Inget spel avslutat än</translation>
    </message>
    <message>
        <source>older</source>
        <translation>äldre</translation>
    </message>
    <message>
        <source>last game</source>
        <translation>senaste spelet</translation>
    </message>
</context>
<context>
    <name>StatsWindow</name>
    <message>
        <source>Statistics	Ctrl+I</source>
        <translation>Statistik	Ctrl+I</translation>
    </message>
    <message>
        <source>Merlonia Statistics</source>
        <translation>Merlonia – statistik</translation>
    </message>
    <message>
        <source>Your games of Merlonia</source>
        <translation>Dina spel i Merlonia</translation>
    </message>
    <message>
        <source>&amp;Reset statistics</source>
        <translation>&amp;Nollställ statistik</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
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
        <translation>Sparad i %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Inte sparad: %1</translation>
    </message>
    <message>
        <source>Show the best line</source>
        <translation>Visa bästa linjen</translation>
    </message>
    <message>
        <source>Show the best line of %1</source>
        <translation>Visa bästa linjen för %1</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>Undo the last press	Ctrl+Z</source>
        <translation>Ångra senaste draget	Ctrl+Z</translation>
    </message>
    <message>
        <source>Copy the result of the game of the day</source>
        <translation>Kopiera resultatet av dagens spel</translation>
    </message>
    <message>
        <source>This line is now on the clipboard, ready to share:
%1</source>
        <translation>Den här raden finns nu i urklipp, redo att delas:
%1</translation>
    </message>
</context>
<context>
    <name>Zephhisc</name>
    <message>
        <source>High Scores</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>  Enter your name  (10 characters max.) and click &apos;Ok&apos;.</source>
        <translation>  Skriv ditt namn  (högst 10 tecken) och klicka på ”Ok”.</translation>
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
        <translation>%1 %2 – ett kortspel med slott</translation>
    </message>
    <message>
        <source>Merlonia cannot run in 16 color mode.
Change your screen setting to at least
256 colors. If your graphic card does not
support at least 256 colors, you need to
upgrade to a better graphic card.</source>
        <translation>Merlonia kan inte köras med 16 färger.
Ställ in skärmen på minst
256 färger. Klarar ditt grafikkort inte
256 färger behöver du
ett bättre grafikkort.</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>Skärminställning</translation>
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
        <translation>Din skärm är just nu inställd
på 256 färger. Klarar ditt grafikkort
högre inställningar än den
nuvarande rekommenderar vi att
du ändrar den. Merlonia använder
24-bitarsbilder, så du får bästa
bildkvalitet bara om skärmen
är inställd på 24-bitarsfärg.</translation>
    </message>
    <message>
        <source>Merlonia Screen Setting</source>
        <translation>Merlonia – skärminställning</translation>
    </message>
    <message>
        <source>Screen Setting: %1 bit color (256 colors)</source>
        <translation>Skärminställning: %1-bitarsfärg (256 färger)</translation>
    </message>
    <message>
        <source>Screen Setting: %1 bit color</source>
        <translation>Skärminställning: %1-bitarsfärg</translation>
    </message>
    <message>
        <source>Click on the &apos;Start Game&apos; button to start Merlonia. If you would like to erase the high scores or change your password, click on the &apos;Password&apos; button. To watch %1&apos;s pictures click on the &apos;%1&apos; button.</source>
        <translation>Klicka på knappen ”Starta spel” för att börja spela Merlonia. Vill du radera rekorden eller byta lösenord klickar du på knappen ”Lösenord”. För att se bilderna som tillhör %1 klickar du på knappen ”%1”.</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ogiltigt proceduranrop eller argument</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Som skrivbordet</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Merlonia speaks the language you chose from its next start.</source>
        <translation>Merlonia talar det valda språket från nästa start.</translation>
    </message>
    <message>
        <source>Merlonia Start Menu</source>
        <translation>Merlonia – startmeny</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Erase &amp;High Scores</source>
        <translation>Radera &amp;rekord</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Starta spel</translation>
    </message>
    <message>
        <source>&amp;Exit Game</source>
        <translation>&amp;Avsluta spel</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Lösenord</translation>
    </message>
</context>
<context>
    <name>Zephmess</name>
    <message>
        <source>Get ready</source>
        <translation>Gör dig redo</translation>
    </message>
    <message>
        <source>Get ready for Round 2</source>
        <translation>Gör dig redo för Runda 2</translation>
    </message>
    <message>
        <source>Get ready for Bonus Round</source>
        <translation>Gör dig redo för bonusrundan</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Gör dig redo...</translation>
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
        <translation>Ingen information finns</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Start Slide</source>
        <translation>Bildspel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Print Picture</source>
        <translation>Skriv ut bild</translation>
    </message>
    <message>
        <source>The picture tour has no pictures to show.</source>
        <translation>Bildturen har inga bilder att visa.</translation>
    </message>
    <message>
        <source>Stop Slide</source>
        <translation>Stoppa bildspel</translation>
    </message>
</context>
</TS>
