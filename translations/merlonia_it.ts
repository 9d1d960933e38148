<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1  (Windows 95/98)</source>
        <translation>Versione %1  (Windows 95/98)</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili in questo momento</translation>
    </message>
    <message>
        <source>About MyApp</source>
        <translation>Informazioni su MiaApp</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Titolo dell’applicazione</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info di &amp;sistema...</translation>
    </message>
</context>
<context>
    <name>BestLineWindow</name>
    <message>
        <source>turn the stack</source>
        <translation>girare il mazzo</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Incassa</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Merlonia Best Line</source>
        <translation>Merlonia – la linea migliore</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Indietro</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Forward &gt;</source>
        <translation>Avanti &gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1: the best line</source>
        <translation>%1: la linea migliore</translation>
    </message>
    <message>
        <source>The deal as it was dealt. Its best line is not known yet.</source>
        <translation>La distribuzione così com’era. La sua linea migliore non è ancora nota.</translation>
    </message>
    <message>
        <source>Press %1 of %2: %3.</source>
        <translation>Mossa %1 di %2: %3.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Poi: %1.</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>La mano è finita.</translation>
    </message>
    <message>
        <source>Best gain: %1, all five castles cleared.</source>
        <translation>Guadagno migliore: %1, tutti e cinque i castelli conquistati.</translation>
    </message>
    <message>
        <source>Best gain: %1; all five castles could be cleared, but for fewer points.</source>
        <translation>Guadagno migliore: %1; tutti e cinque i castelli si potevano conquistare, ma per meno punti.</translation>
    </message>
    <message>
        <source>Best gain: %1; the five castles could not all be cleared.</source>
        <translation>Guadagno migliore: %1; i cinque castelli non si potevano conquistare tutti.</translation>
    </message>
    <message>
        <source>Best gain: %1; whether all five castles could be cleared is not known.</source>
        <translation>Guadagno migliore: %1; non si sa se tutti e cinque i castelli si potevano conquistare.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1, all five castles cleared.</source>
        <translation>Guadagno migliore trovato nel tempo della ricerca: %1, tutti e cinque i castelli conquistati.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; all five castles could be cleared, but for fewer points.</source>
        <translation>Guadagno migliore trovato nel tempo della ricerca: %1; tutti e cinque i castelli si potevano conquistare, ma per meno punti.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; the five castles could not all be cleared.</source>
        <translation>Guadagno migliore trovato nel tempo della ricerca: %1; i cinque castelli non si potevano conquistare tutti.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; whether all five castles could be cleared is not known.</source>
        <translation>Guadagno migliore trovato nel tempo della ricerca: %1; non si sa se tutti e cinque i castelli si potevano conquistare.</translation>
    </message>
    <message>
        <source>Your gain: %1.</source>
        <translation>Il tuo guadagno: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Castles cleared</source>
        <translation>Castelli conquistati</translation>
    </message>
    <message>
        <source>%1 of 5</source>
        <translation>%1 su 5</translation>
    </message>
    <message>
        <source>Pile</source>
        <translation>Tallone</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message numerus="yes">
        <source>The deal as it was dealt, %n presses to come.</source>
        <translation>
            <numerusform>La distribuzione così com’era, manca %n mossa.</numerusform>
            <numerusform>La distribuzione così com’era, mancano %n mosse.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game %1, %2: the best line</source>
        <translation>Partita %1, %2: la linea migliore</translation>
    </message>
    <message>
        <source>The deal as it was dealt. Its best line is being searched for.</source>
        <translation>La distribuzione così com’era. Si sta cercando la sua linea migliore.</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation>Asso</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sette</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Otto</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dieci</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Fante</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Regina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Data folder: %1</source>
        <translation>Cartella dei dati: %1</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>«%1 --help» mostra le opzioni.</translation>
    </message>
    <message>
        <source>Merlonia, a card game: take five castles of cards down onto the stack,
one rank up or down at a time, against the round clock.</source>
        <translation>Merlonia, un gioco di carte: smonta cinque castelli di carte sul mazzo,
un valore in su o in giù alla volta, contro l’orologio della mano.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Show the folder the game&apos;s data is read from and the folder your high scores and password are kept in, then exit.</source>
        <translation>Mostra la cartella da cui il gioco legge i suoi dati e la cartella in cui sono conservati i tuoi record e la tua password, poi esce.</translation>
    </message>
    <message>
        <source>Show the statistics of your games, then exit.</source>
        <translation>Mostra le statistiche delle tue partite, poi esce.</translation>
    </message>
    <message>
        <source>With --statistics: as one JSON object.</source>
        <translation>Con --statistics: come un unico oggetto JSON.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Your high scores and password are kept in the folder that
&apos;%1 --paths&apos; shows.</source>
        <translation>I tuoi record e la tua password sono conservati nella cartella
che mostra «%1 --paths».</translation>
    </message>
    <message>
        <source>--json goes with --statistics.</source>
        <translation>--json va solo con --statistics.</translation>
    </message>
    <message>
        <source>Start with game number N (1 to %1); its score does not enter the high-score table.</source>
        <translation>Inizia con la partita numero N (da 1 a %1); il suo punteggio non entra nella tabella dei record.</translation>
    </message>
    <message>
        <source>Start with the game of the day, the same for everybody today.</source>
        <translation>Inizia con la partita del giorno, oggi la stessa per tutti.</translation>
    </message>
    <message>
        <source>--game and --daily cannot go together.</source>
        <translation>--game e --daily non vanno insieme.</translation>
    </message>
    <message>
        <source>Start with a practice game (of --game N or --daily, else a new number): no round clock, Ctrl+Z takes a press back, no high score.</source>
        <translation>Inizia con una partita di allenamento (di --game N o --daily, altrimenti di un numero nuovo): niente orologio della mano, Ctrl+Z annulla una mossa, niente record.</translation>
    </message>
    <message>
        <source>Player files (Scores.log, Inf.log, Statistics.log): %1</source>
        <translation>File del giocatore (Scores.log, Inf.log, Statistics.log): %1</translation>
    </message>
    <message>
        <source>%1... (%2 characters)</source>
        <translation>%1... (%2 caratteri)</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
</context>
<context>
    <name>DeckChooser</name>
    <message>
        <source>Card Deck</source>
        <translation>Mazzo di carte</translation>
    </message>
    <message>
        <source>Card decks</source>
        <translation>Mazzi di carte</translation>
    </message>
    <message>
        <source>Merlonia&apos;s own cards</source>
        <translation>Le carte di Merlonia</translation>
    </message>
    <message>
        <source>Looking at the installed decks...</source>
        <translation>Controllo dei mazzi installati...</translation>
    </message>
    <message>
        <source>Preview of the deck</source>
        <translation>Anteprima del mazzo</translation>
    </message>
    <message>
        <source>Card Deck…</source>
        <translation>Mazzo di carte…</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file %1 belongs to another user, so Merlonia does not use it.</source>
        <translation>Il file %1 appartiene a un altro utente, perciò Merlonia non lo usa.</translation>
    </message>
    <message>
        <source>Merlonia starts with its usual settings and keeps what you change for this game only.</source>
        <translation>Merlonia parte con le sue impostazioni abituali e tiene ciò che cambi solo per questa partita.</translation>
    </message>
    <message>
        <source>Your high scores and your password last for this game only.</source>
        <translation>I tuoi record e la tua password valgono solo per questa partita.</translation>
    </message>
    <message>
        <source>The folder %1 is a link that is not yours or leads to a folder that is not yours, so Merlonia keeps none of your files there.</source>
        <translation>La cartella %1 è un collegamento che non è tuo o che porta a una cartella che non è tua, perciò Merlonia non vi tiene nessuno dei tuoi file.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2.</source>
        <translation>Il file %1 non può essere aperto: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2.</source>
        <translation>Il file %1 non può essere creato: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Il file %1 non può essere letto: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Il file %1 non può essere scritto: %2.</translation>
    </message>
    <message>
        <source>The file %1 is a folder, not a file, so Merlonia cannot use it.</source>
        <translation>Il file %1 è una cartella, non un file, perciò Merlonia non può usarlo.</translation>
    </message>
    <message>
        <source>The file %1 is a named pipe, not a file, so Merlonia cannot use it.</source>
        <translation>Il file %1 è una pipe con nome, non un file, perciò Merlonia non può usarlo.</translation>
    </message>
    <message>
        <source>The file %1 is a device, not a file, so Merlonia cannot use it.</source>
        <translation>Il file %1 è un dispositivo, non un file, perciò Merlonia non può usarlo.</translation>
    </message>
    <message>
        <source>The file %1 is a socket, not a file, so Merlonia cannot use it.</source>
        <translation>Il file %1 è un socket, non un file, perciò Merlonia non può usarlo.</translation>
    </message>
    <message>
        <source>The file %1 is something other than a file, not a file, so Merlonia cannot use it.</source>
        <translation>Il file %1 non è un file normale, perciò Merlonia non può usarlo.</translation>
    </message>
    <message>
        <source>The file %1 is a link to a file that does not exist; Merlonia does not create files through such a link.</source>
        <translation>Il file %1 è un collegamento a un file che non esiste; Merlonia non crea file attraverso un collegamento simile.</translation>
    </message>
    <message>
        <source>The file %1 is a link that is not yours or leads to a file that is not yours; Merlonia does not write through it.</source>
        <translation>Il file %1 è un collegamento che non è tuo o che porta a un file che non è tuo; Merlonia non scrive attraverso di esso.</translation>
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
        <translation>Il file %1 supera i %2 che un file del genere può contenere, perciò Merlonia non lo legge.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high run. %1
The game goes on.</source>
        <translation>Merlonia non può salvare la serie migliore. %1
La partita continua.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high run in %1: %2.</source>
        <translation>Merlonia non può salvare la serie migliore in %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot save your password. %1
The game goes on.</source>
        <translation>Merlonia non può salvare la tua password. %1
La partita continua.</translation>
    </message>
    <message>
        <source>Merlonia cannot save your password in %1: %2.</source>
        <translation>Merlonia non può salvare la tua password in %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high scores. %1
The game goes on.</source>
        <translation>Merlonia non può salvare i record. %1
La partita continua.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high scores in %1: %2.</source>
        <translation>Merlonia non può salvare i record in %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot create its folder %1: %2.
It keeps your high scores and your password there.
Make sure you may write in %3, then start Merlonia again.</source>
        <translation>Merlonia non può creare la sua cartella %1: %2.
Lì tiene i tuoi record e la tua password.
Assicurati di poter scrivere in %3, poi riavvia Merlonia.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>La cartella %1 non può essere letta: %2.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user, so Merlonia keeps none of your files there.</source>
        <translation>La cartella %1 appartiene a un altro utente, perciò Merlonia non vi tiene nessuno dei tuoi file.</translation>
    </message>
    <message>
        <source>Merlonia can no longer keep your files in %1, so it keeps them in %2 from now on.</source>
        <translation>Merlonia non può più tenere i tuoi file in %1, perciò d’ora in poi li tiene in %2.</translation>
    </message>
    <message>
        <source>%1 went along.</source>
        <translation>Copiati lì: %1.</translation>
    </message>
    <message>
        <source>What could not go along stays in %1.</source>
        <translation>Ciò che non è stato possibile portare resta in %1.</translation>
    </message>
</context>
<context>
    <name>GameChoices</name>
    <message>
        <source>Play the last game again</source>
        <translation>Rigioca l’ultima partita</translation>
    </message>
    <message>
        <source>Type the number of the game to play (1 to %1):</source>
        <translation>Scrivi il numero della partita da giocare (da 1 a %1):</translation>
    </message>
    <message>
        <source>Play game number…</source>
        <translation>Gioca la partita numero…</translation>
    </message>
    <message>
        <source>Game of the day</source>
        <translation>Partita del giorno</translation>
    </message>
    <message>
        <source>Play game number</source>
        <translation>Gioca la partita numero</translation>
    </message>
    <message>
        <source>Play this game again</source>
        <translation>Rigioca questa partita</translation>
    </message>
    <message>
        <source>Practise the last game</source>
        <translation>Allenati sull’ultima partita</translation>
    </message>
    <message>
        <source>Practise game number…</source>
        <translation>Allenati sulla partita numero…</translation>
    </message>
    <message>
        <source>Practise game number</source>
        <translation>Allenati sulla partita numero</translation>
    </message>
    <message>
        <source>Practise this game</source>
        <translation>Allenati su questa partita</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>%1 is not a game number. A game number is a whole number from 1 to %2.</source>
        <translation>%1 non è un numero di partita. Un numero di partita è un numero intero da 1 a %2.</translation>
    </message>
    <message>
        <source>A game number cannot be negative. A game number is a whole number from 1 to %2.</source>
        <translation>Un numero di partita non può essere negativo. Un numero di partita è un numero intero da 1 a %2.</translation>
    </message>
    <message>
        <source>%1 is too large. A game number is a whole number from 1 to %2.</source>
        <translation>%1 è troppo grande. Un numero di partita è un numero intero da 1 a %2.</translation>
    </message>
    <message>
        <source>There is no game 0. A game number is a whole number from 1 to %2.</source>
        <translation>Non esiste la partita 0. Un numero di partita è un numero intero da 1 a %2.</translation>
    </message>
    <message>
        <source>Game %1 (chosen by number)</source>
        <translation>Partita %1 (scelta per numero)</translation>
    </message>
    <message>
        <source>Game %1 (played again)</source>
        <translation>Partita %1 (rigiocata)</translation>
    </message>
    <message>
        <source>Game %1 (game of the day %2)</source>
        <translation>Partita %1 (partita del giorno %2)</translation>
    </message>
    <message>
        <source>Game %1 (practice)</source>
        <translation>Partita %1 (allenamento)</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Partita %1</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: you chose this game by its number. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Il tuo punteggio non entra nella tabella dei record: hai scelto questa partita per numero. Solo il punteggio di una partita nuova (Gioca o Nuova partita) può entrarci.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: you played this game again. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Il tuo punteggio non entra nella tabella dei record: hai rigiocato questa partita. Solo il punteggio di una partita nuova (Gioca o Nuova partita) può entrarci.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: this was the game of the day. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Il tuo punteggio non entra nella tabella dei record: era la partita del giorno. Solo il punteggio di una partita nuova (Gioca o Nuova partita) può entrarci.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: this was a practice game. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Il tuo punteggio non entra nella tabella dei record: era una partita di allenamento. Solo il punteggio di una partita nuova (Gioca o Nuova partita) può entrarci.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Contents</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Welcome to Merlonia! Five castles of cards stand on the table, and your task is to clear them, card by card, before the round clock runs out. Quick eyes, long runs and a little courage in the Hi-Lo gamble bring the big scores.</source>
        <translation>Benvenuto in Merlonia! Cinque castelli di carte si ergono sul tavolo, e il tuo compito è smontarli, carta dopo carta, prima che scada l’orologio della mano. Occhio svelto, serie lunghe e un po’ di coraggio nell’Alto o Basso portano i punteggi grandi.</translation>
    </message>
    <message>
        <source>Choose a topic:</source>
        <translation>Scegli un argomento:</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Five castles of cards stand on the table. Each castle has a top card; the top row of 5 cards are the castle tops. Below them lie rows of 8, 7 and 6 cards, overlapping like the bricks of a wall. At the deal only the bottom row of 6 cards lies face up. A card turns face up as soon as every card covering it has been taken.</source>
        <translation>Cinque castelli di carte si ergono sul tavolo. Ogni castello ha una carta in cima; la fila più alta, di 5 carte, sono le cime dei castelli. Sotto ci sono file di 8, 7 e 6 carte, sovrapposte come i mattoni di un muro. Alla distribuzione solo la fila più bassa, di 6 carte, è scoperta. Una carta si scopre appena tutte le carte che la coprono sono state prese.</translation>
    </message>
    <message>
        <source>Below the castles sits the stack: a pile of 25 face-down cards and one face-up card beside it, the stack card.</source>
        <translation>Sotto i castelli c’è il mazzo: un tallone di 25 carte coperte e, accanto, una carta scoperta, la carta del mazzo.</translation>
    </message>
    <message>
        <source>Click a face-up card that is one rank above or one rank below the stack card to take it onto the stack. It then becomes the new stack card. Suits do not matter, and the ranks go round the corner: King and Ace are neighbours, so on a King you may play a Queen or an Ace.</source>
        <translation>Fai clic su una carta scoperta di un valore sopra o sotto la carta del mazzo per prenderla sul mazzo. Diventa allora la nuova carta del mazzo. I semi non contano, e i valori fanno il giro: Re e Asso sono vicini, quindi su un Re puoi giocare una Regina o un Asso.</translation>
    </message>
    <message>
        <source>When no card fits, click the stack card to turn a new card from the pile. This costs 100 points and ends your run. A click on a card that does not fit is refused with a buzz.</source>
        <translation>Quando nessuna carta va bene, fai clic sulla carta del mazzo per girare una nuova carta dal tallone. Costa 100 punti e interrompe la tua serie. Un clic su una carta che non va bene viene rifiutato con un ronzio.</translation>
    </message>
    <message>
        <source>Taking a castle&apos;s top card clears that castle.</source>
        <translation>Prendere la carta in cima a un castello conquista quel castello.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Il punteggio</translation>
    </message>
    <message>
        <source>A run is the cards you take in a row without turning a new stack card. The first card of a run scores 100 points, the second 200, the third 300: the n-th card of a run scores 100 x n points. Reach a run of 7 and the game cheers &quot;Wow!&quot;; at 14 it is &quot;Awesome!&quot;. The longest run you have ever played is kept as the High Run.</source>
        <translation>Una serie sono le carte che prendi di fila senza girare una nuova carta del mazzo. La prima carta di una serie vale 100 punti, la seconda 200, la terza 300: l’n-esima carta di una serie vale 100 x n punti. Con una serie di 7 il gioco esulta «Wow!»; a 14 è «Fantastico!». La serie più lunga che tu abbia mai giocato resta come serie migliore.</translation>
    </message>
    <message>
        <source>Turning a new stack card from the pile costs 100 points and starts a new run.</source>
        <translation>Girare una nuova carta dal tallone costa 100 punti e fa iniziare una nuova serie.</translation>
    </message>
    <message>
        <source>Clearing castles pays more and more within a round: the first castle cleared pays 2,000 points, the second 4,000, the third 6,000, the fourth 8,000 and the fifth 10,000.</source>
        <translation>Conquistare castelli rende sempre di più nella stessa mano: il primo castello conquistato vale 2.000 punti, il secondo 4.000, il terzo 6.000, il quarto 8.000 e il quinto 10.000.</translation>
    </message>
    <message>
        <source>The Speed Bonus starts at 1,200 points. The round clock starts with your first move, and every 4 seconds the Speed Bonus drops by 50.</source>
        <translation>Il bonus velocità parte da 1.200 punti. L’orologio della mano parte con la tua prima mossa, e ogni 4 secondi il bonus velocità cala di 50.</translation>
    </message>
    <message>
        <source>If you cleared at least three castles when the round ends, you earn an end-of-round bonus: 1,000 points for every card still left in the pile, plus the Speed Bonus that is left.</source>
        <translation>Se alla fine della mano hai conquistato almeno tre castelli, guadagni un bonus di fine mano: 1.000 punti per ogni carta rimasta nel tallone, più il bonus velocità rimasto.</translation>
    </message>
    <message>
        <source>Rounds and the Bonus Round</source>
        <translation>Le mani e la mano bonus</translation>
    </message>
    <message>
        <source>A round ends in one of three ways: you clear the fifth castle, you click Take Score, or the time runs out 96 seconds after your first move.</source>
        <translation>Una mano finisce in uno di tre modi: conquisti il quinto castello, fai clic su Incassa, oppure il tempo scade 96 secondi dopo la tua prima mossa.</translation>
    </message>
    <message>
        <source>Every game starts with 2,500 points and has two rounds, Round 1 and Round 2. Round 2 starts with at least 2,500 points, even if the first round went badly.</source>
        <translation>Ogni partita comincia con 2.500 punti e ha due mani, la Mano 1 e la Mano 2. La Mano 2 comincia con almeno 2.500 punti, anche se la prima è andata male.</translation>
    </message>
    <message>
        <source>End Round 2 with 80,000 points or more and you have earned a Bonus Round: one more deal to raise your score even higher.</source>
        <translation>Chiudi la Mano 2 con 80.000 punti o più e ti sarai guadagnato una mano bonus: una distribuzione in più per alzare ancora il tuo punteggio.</translation>
    </message>
    <message>
        <source>After every round the Hi-Lo gamble is offered.</source>
        <translation>Dopo ogni mano viene offerto l’Alto o Basso.</translation>
    </message>
    <message>
        <source>The Hi-Lo Gamble</source>
        <translation>L’Alto o Basso</translation>
    </message>
    <message>
        <source>After every round you may gamble with your score. A Smiley appears: click it within about 3.5 seconds to play, or let it pass to keep your score as it is.</source>
        <translation>Dopo ogni mano puoi scommettere il tuo punteggio. Appare uno Smiley: fai clic su di esso entro circa 3,5 secondi per giocare, oppure lascialo passare per tenere il punteggio così com’è.</translation>
    </message>
    <message>
        <source>In the gamble, cards flash one after another, alternately from a low range (Two to Seven) and a high range (Eight to King). Click High while a high card shows, or Low while a low card shows. If you are right, you win and your score grows by half. If you miss, your score is halved.</source>
        <translation>Nell’Alto o Basso le carte lampeggiano una dopo l’altra, alternando una fascia bassa (dal Due al Sette) e una alta (dall’Otto al Re). Fai clic su Alta mentre si vede una carta alta, o su Bassa mentre si vede una carta bassa. Se indovini, vinci e il punteggio cresce della metà. Se sbagli, il punteggio si dimezza.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>The five best scores are kept, each with the player&apos;s name. When your final score beats the fifth score in the table, it enters the table and you type your name: up to 10 characters, shown in capital letters.</source>
        <translation>Si tengono i cinque punteggi migliori, ognuno con il nome del giocatore. Quando il tuo punteggio finale supera il quinto della tabella, entra in tabella e scrivi il tuo nome: fino a 10 caratteri, mostrati in maiuscolo.</translation>
    </message>
    <message>
        <source>After a game, the Take Score button reads New Game: click it to start again.</source>
        <translation>Dopo una partita, il pulsante Incassa diventa Nuova partita: fai clic per ricominciare.</translation>
    </message>
    <message>
        <source>A little secret: double-click the panel at the bottom of the table. The title gains a blank, and in the Hi-Lo gamble the High and Low buttons appear at once.</source>
        <translation>Un piccolo segreto: fai doppio clic sul pannello in fondo al tavolo. Il titolo guadagna uno spazio, e nell’Alto o Basso i pulsanti Alta e Bassa compaiono subito.</translation>
    </message>
    <message>
        <source>The Start Menu and the Password</source>
        <translation>Il menu iniziale e la password</translation>
    </message>
    <message>
        <source>The start menu offers Start Game, Exit Game, Help, About, the picture tour (the button shows the name of the person whose pictures they are), Password and Erase High Scores.</source>
        <translation>Il menu iniziale offre Gioca, Esci, Aiuto, Informazioni, il giro delle immagini (il pulsante mostra il nome della persona a cui appartengono le immagini), Password e Cancella record.</translation>
    </message>
    <message>
        <source>On the very first start you must choose a password. It may be 1 to 10 characters long and must not begin or end with a space.</source>
        <translation>Al primissimo avvio devi scegliere una password. Può essere lunga da 1 a 10 caratteri e non può iniziare né finire con uno spazio.</translation>
    </message>
    <message>
        <source>The Password button asks for your password. Once you have given it, you may enable the Erase High Scores button or change the password.</source>
        <translation>Il pulsante Password ti chiede la password. Una volta data, puoi attivare il pulsante Cancella record o cambiare la password.</translation>
    </message>
    <message>
        <source>The Picture Tour</source>
        <translation>Il giro delle immagini</translation>
    </message>
    <message>
        <source>The picture tour shows a collection of travel pictures, each with its story. Use Previous and Next to move through the pictures. Start Slide starts a slide show that shows a new picture every 8 seconds; Stop Slide stops it again. Print Picture prints the picture you are looking at, and Exit takes you back to the start menu.</source>
        <translation>Il giro delle immagini mostra una raccolta di foto di viaggio, ognuna con la sua storia. Con Precedente e Successiva scorri le immagini. Presentazione avvia una presentazione che mostra una nuova immagine ogni 8 secondi; Ferma la interrompe. Stampa stampa l’immagine che stai guardando, ed Esci ti riporta al menu iniziale.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>In every window, Return, Enter or Space presses the button that has the focus, and Tab moves the focus to the next button. M switches all sound off and on again; Merlonia remembers your choice. Escape closes the About box, this help and the high-score table when it only shows the table; it never ends a round, the gamble or a name you are typing.</source>
        <translation>In ogni finestra, Invio o Spazio premono il pulsante che ha il fuoco, e Tab passa il fuoco al pulsante successivo. M spegne e riaccende tutti i suoni; Merlonia ricorda la tua scelta. Esc chiude la finestra Informazioni, questo aiuto e la tabella dei record quando mostra soltanto la tabella; non chiude mai una mano, l’Alto o Basso o un nome che stai scrivendo.</translation>
    </message>
    <message>
        <source>Ctrl and I opens your statistics from every window of the game (in the start menu, a right click offers them too): how many games and rounds you played, how the castles fell and the gambles went, your scores, and for every round how close you came to the best the deal allowed. Reset statistics there asks for your password first.</source>
        <translation>Ctrl e I aprono le tue statistiche da ogni finestra del gioco (nel menu iniziale le offre anche un clic destro): quante partite e mani hai giocato, come sono caduti i castelli e come sono andati gli Alto o Basso, i tuoi punteggi e, per ogni mano, quanto ti sei avvicinato al meglio che la distribuzione permetteva. Azzera statistiche chiede prima la tua password.</translation>
    </message>
    <message>
        <source>Size: Ctrl and + makes every window of the game larger, Ctrl and - smaller, in steps from the size the game was made at up to three times that. Ctrl and 0 goes back to the size that suits your screen. You can also drag the edge of the game window, or maximise it: the table grows with the window and keeps its proportions, and the other windows take the same size. Merlonia remembers the size you chose.</source>
        <translation>Dimensione: Ctrl e + ingrandisce ogni finestra del gioco, Ctrl e - la rimpicciolisce, a passi dalla dimensione originale del gioco fino al triplo. Ctrl e 0 torna alla dimensione adatta al tuo schermo. Puoi anche trascinare il bordo della finestra di gioco o massimizzarla: il tavolo cresce con la finestra e mantiene le proporzioni, e le altre finestre prendono la stessa dimensione. Merlonia ricorda la dimensione scelta.</translation>
    </message>
    <message>
        <source>At the table: Arrow keys: move the yellow ring over the cards you can take and the stack card (the first arrow key shows the ring). Return or Space: take the card in the ring, or turn the stack when the ring is on the stack card; a card that does not fit is refused with a buzz and, for a moment, a light red outline of dashes and dots, as with the mouse. S: turn a new stack card. T: Take Score (New Game after a game). H or ?: a hint. For about a second an outline shows the best card to take next: a double light blue line when all five castles can still be cleared that way, a dashed orange line when they cannot, a dotted white line around every card that fits when there was no time to think it through. An outline round the stack or Take Score says that this is the best thing to do. Escape: hide the ring.</source>
        <translation>Al tavolo: Frecce: spostare l’anello giallo sulle carte che puoi prendere e sulla carta del mazzo (la prima freccia mostra l’anello). Invio o Spazio: prendere la carta nell’anello, o girare il mazzo quando l’anello è sulla carta del mazzo; una carta che non va bene viene rifiutata con un ronzio e, per un attimo, un bordo rosso chiaro a tratti e punti, come con il mouse. S: girare una nuova carta del mazzo. T: Incassa (Nuova partita dopo una partita). H o ?: un suggerimento. Per circa un secondo un bordo mostra la carta migliore da prendere: doppio e azzurro quando così si possono ancora conquistare tutti e cinque i castelli, tratteggiato e arancione quando no, punteggiato e bianco intorno a ogni carta che va bene quando non c’è stato tempo di pensarci. Un bordo intorno al mazzo o a Incassa dice che è la mossa migliore. Esc: nascondere l’anello.</translation>
    </message>
    <message>
        <source>In the Hi-Lo gamble: Space: the Smiley, to play. H or Up: High. L or Down: Low.</source>
        <translation>Nell’Alto o Basso: Spazio: lo Smiley, per giocare. H o Su: Alta. L o Giù: Bassa.</translation>
    </message>
    <message>
        <source>During the game, F10 and key combinations with Alt are ignored, so a slip of the finger cannot interrupt your round.</source>
        <translation>Durante la partita, F10 e le combinazioni di tasti con Alt vengono ignorate, così un dito che scivola non interrompe la tua mano.</translation>
    </message>
    <message>
        <source>Every game is a number that deals its cards. A right click on the panel below the table (or the Menu key) names the game and offers it again, a game by its number, the game of the day, and practice; the start menu&apos;s right click offers the same. Only a new game can enter the high-score table. A practice game has no round clock, and there Ctrl and Z takes your presses back one by one.</source>
        <translation>Ogni partita è un numero che ne distribuisce le carte. Un clic destro sul pannello sotto il tavolo (o il tasto Menu) nomina la partita e la offre di nuovo, insieme a una partita per numero, alla partita del giorno e all’allenamento; il clic destro del menu iniziale offre lo stesso. Solo una partita nuova può entrare nella tabella dei record. Una partita di allenamento non ha l’orologio della mano, e lì Ctrl e Z annullano le tue mosse una per una.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Merlonia counts every game you play, in the file Statistics.log beside your high scores: the games you started and finished, how your rounds ended (the fifth castle, Take Score or the round clock), the castles you cleared in a round, the Bonus Rounds you reached, the gambles offered, taken, won and lost, your final scores and round gains, your longest run and the time you spent at the table.</source>
        <translation>Merlonia conta ogni partita che giochi, nel file Statistics.log accanto ai tuoi record: le partite iniziate e finite, come sono finite le tue mani (il quinto castello, Incassa o l’orologio della mano), i castelli conquistati in una mano, le mani bonus raggiunte, gli Alto o Basso offerti, giocati, vinti e persi, i tuoi punteggi finali e i guadagni per mano, la tua serie più lunga e il tempo passato al tavolo.</translation>
    </message>
    <message>
        <source>While you play a round, Merlonia works out on the side the best its deal allowed from the start. The statistics show each round of your last game as what you made and the best possible, and your share of the best over all your rounds, with a chart of your last 20 games: the bars are the final scores, the line your share of the best. A deal too hard to work out in time is left out of the share.</source>
        <translation>Mentre giochi una mano, Merlonia calcola a parte il meglio che la sua distribuzione permetteva dall’inizio. Le statistiche mostrano ogni mano della tua ultima partita come ciò che hai fatto e il meglio possibile, e la tua quota del meglio su tutte le mani, con un grafico delle tue ultime 20 partite: le barre sono i punteggi finali, la linea la tua quota del meglio. Una distribuzione troppo difficile da calcolare in tempo resta fuori dalla quota.</translation>
    </message>
    <message>
        <source>Ctrl and I opens the statistics from every window of the game; in the start menu a right click offers them too. Reset statistics asks for your password first and then starts the count anew.</source>
        <translation>Ctrl e I aprono le statistiche da ogni finestra del gioco; nel menu iniziale le offre anche un clic destro. Azzera statistiche chiede prima la tua password e poi ricomincia il conteggio da capo.</translation>
    </message>
    <message>
        <source>F1 opens this help from every window of the game, at the topic of that window: the start menu at the contents, the table at How to Play, the gamble at The Hi-Lo Gamble, the high scores and the name you enter at High Scores, the statistics and the best-line view at Statistics, the choice of a card deck at Card Decks and the picture tour at The Picture Tour.</source>
        <translation>F1 apre questo aiuto da ogni finestra del gioco, all’argomento di quella finestra: il menu iniziale all’indice, il tavolo a Come si gioca, l’Alto o Basso a L’Alto o Basso, i record e il nome da inserire a Record, le statistiche e la vista della linea migliore a Statistiche, la scelta di un mazzo di carte a Mazzi di carte e il giro delle immagini a Il giro delle immagini.</translation>
    </message>
    <message>
        <source>Show the best line, beside each round of your last game and on the table&apos;s right-click menu after a round, opens the best-line view: the round&apos;s deal on a table of its own, played press by press along the best line that was found, with the score, the run, the castles cleared and the pile as the rules make them. An outline marks the next press: a double light blue line when the line clears all five castles, a dashed orange line when it cannot.</source>
        <translation>Mostra la linea migliore, accanto a ogni mano della tua ultima partita e nel menu del clic destro del tavolo dopo una mano, apre la vista della linea migliore: la distribuzione della mano su un tavolo tutto suo, giocata mossa per mossa lungo la linea migliore trovata, con i punti, la serie, i castelli conquistati e il tallone come li danno le regole. Un bordo indica la mossa successiva: doppio e azzurro quando la linea conquista tutti e cinque i castelli, tratteggiato e arancione quando no.</translation>
    </message>
    <message>
        <source>In the best-line view: Right arrow or Down: the next press. Left arrow or Up: one press back. Home: back to the deal as it was dealt. End: the end of the line, with the best gain and your own. Space: play the line by itself, two presses a second, from the deal when it is at its end; Space again pauses it. Escape: close the view. The buttons &lt; Back, Play, Forward &gt; and Close do the same.</source>
        <translation>Nella vista della linea migliore: Freccia destra o Giù: la mossa successiva. Freccia sinistra o Su: una mossa indietro. Home: di nuovo alla distribuzione così com’era. Fine: la fine della linea, con il guadagno migliore e il tuo. Spazio: gioca la linea da sola, due mosse al secondo, dalla distribuzione quando è alla fine; di nuovo Spazio la mette in pausa. Esc: chiude la vista. I pulsanti &lt; Indietro, Riproduci, Avanti &gt; e Chiudi fanno lo stesso.</translation>
    </message>
    <message>
        <source>Once the game of the day is over, Copy the result of the game of the day on the table&apos;s right-click menu puts one line on the clipboard, ready to share: the day, the game&apos;s number, your final score and your share of the best possible.</source>
        <translation>Finita la partita del giorno, Copia il risultato della partita del giorno nel menu del clic destro del tavolo mette una riga negli appunti, pronta da condividere: il giorno, il numero della partita, il tuo punteggio finale e la tua quota del meglio possibile.</translation>
    </message>
    <message>
        <source>Card Decks</source>
        <translation>Mazzi di carte</translation>
    </message>
    <message>
        <source>Merlonia plays with cards of its own, and it can also play with a card deck installed on your desktop. Right-click the start menu and choose Card Deck…: the list shows Merlonia&apos;s own cards first, then every installed deck, each with a preview of an Ace, a King and its back. Choose one and click OK: the next game is dealt with it, and Merlonia remembers your choice.</source>
        <translation>Merlonia gioca con carte sue, ma può giocare anche con un mazzo di carte installato sul tuo desktop. Fai clic destro sul menu iniziale e scegli Mazzo di carte…: l’elenco mostra prima le carte di Merlonia, poi ogni mazzo installato, ciascuno con un’anteprima di un Asso, di un Re e del suo dorso. Scegline uno e fai clic su OK: la partita successiva viene distribuita con quello, e Merlonia ricorda la tua scelta.</translation>
    </message>
    <message>
        <source>Decks come with the card games of your desktop, for example in the packages kdegames-card-data-kf5 and gnome-cards-data; decks in the same folders of your own data folder are offered too. A deck whose cards do not all draw is not offered. If the deck you chose is removed later, Merlonia plays with its own cards again.</source>
        <translation>I mazzi arrivano con i giochi di carte del tuo desktop, per esempio nei pacchetti kdegames-card-data-kf5 e gnome-cards-data; vengono offerti anche i mazzi nelle stesse cartelle della tua cartella dei dati. Un mazzo le cui carte non si disegnano tutte non viene offerto. Se il mazzo scelto viene rimosso in seguito, Merlonia gioca di nuovo con le sue carte.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>line %1: the file does not start with &quot;MERLONIA HELP&quot;</source>
        <translation>riga %1: il file non comincia con «MERLONIA HELP»</translation>
    </message>
    <message>
        <source>line %1: a topic without a number</source>
        <translation>riga %1: un argomento senza numero</translation>
    </message>
    <message>
        <source>line %1: a second topic of one number</source>
        <translation>riga %1: un secondo argomento con lo stesso numero</translation>
    </message>
    <message>
        <source>line %1: text before the first topic</source>
        <translation>riga %1: testo prima del primo argomento</translation>
    </message>
    <message>
        <source>line %1: a link without a topic number</source>
        <translation>riga %1: un collegamento senza numero di argomento</translation>
    </message>
    <message>
        <source>line %1: the file is empty</source>
        <translation>riga %1: il file è vuoto</translation>
    </message>
    <message>
        <source>line %1: the file has no topic</source>
        <translation>riga %1: il file non ha argomenti</translation>
    </message>
    <message>
        <source>line %1: a link to topic %2, which is not there</source>
        <translation>riga %1: un collegamento all’argomento %2, che non c’è</translation>
    </message>
    <message>
        <source>Merlonia Help</source>
        <translation>Aiuto di Merlonia</translation>
    </message>
    <message>
        <source>See also:</source>
        <translation>Vedi anche:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Non è stato possibile aprire il file di aiuto %1.</translation>
    </message>
</context>
<context>
    <name>HiLo</name>
    <message>
        <source>     High/Low Card</source>
        <translation>     Carta alta o bassa</translation>
    </message>
    <message>
        <source>Wanna gamble? Click &apos;Smiley&apos; to raise or lower your score by 50% !!</source>
        <translation>Hai voglia di rischiare? Fai clic sullo Smiley per alzare o abbassare il punteggio del 50%!!</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Gamble: raise or lower your score by 50%</source>
        <translation>Scommessa: alzare o abbassare il punteggio del 50%</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Bet on a high card, Eight to King</source>
        <translation>Punta su una carta alta, dall’Otto al Re</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Bet on a low card, Two to Seven</source>
        <translation>Punta su una carta bassa, dal Due al Sette</translation>
    </message>
    <message>
        <source>%1, high</source>
        <translation>%1, alta</translation>
    </message>
    <message>
        <source>%1, low</source>
        <translation>%1, bassa</translation>
    </message>
    <message>
        <source>High card</source>
        <translation>Carta alta</translation>
    </message>
    <message>
        <source>Low card</source>
        <translation>Carta bassa</translation>
    </message>
</context>
<context>
    <name>Merlon</name>
    <message>
        <source>Take Score</source>
        <translation>Incassa</translation>
    </message>
    <message>
        <source>Round 1</source>
        <translation>Mano 1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Mano bonus</translation>
    </message>
    <message>
        <source>Round 2</source>
        <translation>Mano 2</translation>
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
            <numerusform>RESTA %n CARTA</numerusform>
            <numerusform>RESTANO %n CARTE</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Castle %1 bonus</source>
        <translation>Bonus castello %1</translation>
    </message>
    <message>
        <source>Castle %1 bonus %2</source>
        <translation>Bonus castello %1: %2</translation>
    </message>
    <message>
        <source>Castle %1, cleared</source>
        <translation>Castello %1, conquistato</translation>
    </message>
    <message>
        <source>Castle %1, standing</source>
        <translation>Castello %1, in piedi</translation>
    </message>
    <message>
        <source>Wow!</source>
        <translation>Wow!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>Fantastico!</translation>
    </message>
    <message>
        <source>A required picture file castle2.bmp
could not be found. Although you can
continue to play, we recommend to reinstall
Merlonia from the installation diskettes
or CD-ROM.</source>
        <translation>Il file d’immagine castle2.bmp, necessario,
non è stato trovato. Puoi continuare
a giocare, ma ti consigliamo di reinstallare
Merlonia dai dischetti di installazione
o dal CD-ROM.</translation>
    </message>
    <message>
        <source>Some image files are missing - you must re-install Merlonia!</source>
        <translation>Mancano alcuni file d’immagine: devi reinstallare Merlonia!</translation>
    </message>
    <message>
        <source>A required sound or picture file could not
be found. Although you can continue to play,
we recommend to reinstall Merlonia from
the installation diskettes.</source>
        <translation>Un file di suono o d’immagine necessario
non è stato trovato. Puoi continuare a giocare,
ma ti consigliamo di reinstallare Merlonia
dai dischetti di installazione.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Speed Bonus</source>
        <translation>Bonus velocità</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>High Run</source>
        <translation>Serie max</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo rimasto</translation>
    </message>
    <message>
        <source>Stack card, %1</source>
        <translation>Carta del mazzo, %1</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>giocabile</translation>
    </message>
    <message>
        <source>does not fit</source>
        <translation>non va bene</translation>
    </message>
    <message>
        <source>Practice: no round clock, Ctrl+Z takes a press back</source>
        <translation>Allenamento: niente orologio della mano, Ctrl+Z annulla una mossa</translation>
    </message>
    <message>
        <source>Castle %1 bonus %2, paid</source>
        <translation>Bonus castello %1: %2, pagato</translation>
    </message>
    <message>
        <source>Castle %1 bonus, %2 when cleared</source>
        <translation>Bonus castello %1: %2 quando conquistato</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>coperta</translation>
    </message>
    <message>
        <source>Refused: the stack</source>
        <translation>Rifiutato: il mazzo</translation>
    </message>
    <message>
        <source>Refused: %1 does not fit on %2</source>
        <translation>Rifiutato: %1 non va su %2</translation>
    </message>
    <message>
        <source>clears all five castles</source>
        <translation>conquista tutti e cinque i castelli</translation>
    </message>
    <message>
        <source>best line</source>
        <translation>mossa migliore</translation>
    </message>
    <message>
        <source>cards that fit</source>
        <translation>carte che vanno bene</translation>
    </message>
    <message>
        <source>Hint, %1: %2</source>
        <translation>Suggerimento, %1: %2</translation>
    </message>
    <message>
        <source>turn the stack</source>
        <translation>girare il mazzo</translation>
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
        <translation>Password</translation>
    </message>
    <message>
        <source>Password Entry</source>
        <translation>Inserimento password</translation>
    </message>
    <message>
        <source>Leading or trailing spaces are not allowed</source>
        <translation>Non sono ammessi spazi all’inizio o alla fine</translation>
    </message>
    <message>
        <source>Password cannot have more then 10 characters!</source>
        <translation>La password non può avere più di 10 caratteri!</translation>
    </message>
    <message>
        <source>You need to enter a password.
before you can play Merlonia.
This password will be used to
enable the &apos;Erase High Scores&apos;
button.
Would you like to do this now?</source>
        <translation>Devi inserire una password
prima di poter giocare a Merlonia.
Questa password servirà ad
attivare il pulsante «Cancella
record».
Vuoi farlo adesso?</translation>
    </message>
    <message>
        <source>Enter your password (max. 10 characters)</source>
        <translation>Inserisci la password (max. 10 caratteri)</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>You entered a wrong password.
Would you like to try again?</source>
        <translation>Hai inserito una password sbagliata.
Vuoi riprovare?</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Password sbagliata</translation>
    </message>
    <message>
        <source>Would you like to enable
the &apos;Erase High Scores&apos; button?</source>
        <translation>Vuoi attivare
il pulsante «Cancella record»?</translation>
    </message>
    <message>
        <source>Orvanel</source>
        <translation>Orvanel</translation>
    </message>
    <message>
        <source>Would you like to change your password</source>
        <translation>Vuoi cambiare la password</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Enter your new password (max. 10 characters)</source>
        <translation>Inserisci la nuova password (max. 10 caratteri)</translation>
    </message>
    <message>
        <source>New Password Entry</source>
        <translation>Inserimento nuova password</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>A directory, required for Merlonia to work,
is missing or corrupt. Reinstall Merlonia
from the installation diskettes or CD-ROM!</source>
        <translation>Una cartella necessaria a Merlonia
manca o è danneggiata. Reinstalla Merlonia
dai dischetti di installazione o dal CD-ROM!</translation>
    </message>
    <message>
        <source>Missing Directory</source>
        <translation>Cartella mancante</translation>
    </message>
    <message>
        <source>Missing File ( %1 )</source>
        <translation>File mancante ( %1 )</translation>
    </message>
    <message>
        <source>A required picture file %1
could not be found or is corrupt. Although
you can continue to play, we recommend to
reinstall Merlonia from the installation
diskettes or CD-ROM.</source>
        <translation>Il file d’immagine %1, necessario,
non è stato trovato o è danneggiato. Puoi
continuare a giocare, ma ti consigliamo di
reinstallare Merlonia dai dischetti
di installazione o dal CD-ROM.</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Immagine: %1</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>No Name</source>
        <translation>Senza nome</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics in %1 could not be read.</source>
        <translation>Non è stato possibile leggere le statistiche in %1.</translation>
    </message>
    <message>
        <source>The statistics in %1 could not be read; the file is kept as %2 and counting starts anew.</source>
        <translation>Non è stato possibile leggere le statistiche in %1; il file resta come %2 e il conteggio ricomincia da capo.</translation>
    </message>
    <message>
        <source>The statistics in %1 were written by a later version of Merlonia; this one leaves them as they are and keeps today&apos;s games to itself.</source>
        <translation>Le statistiche in %1 sono state scritte da una versione più recente di Merlonia; questa le lascia come sono e tiene per sé le partite di oggi.</translation>
    </message>
    <message>
        <source>Round 1</source>
        <translation>Mano 1</translation>
    </message>
    <message>
        <source>Round 2</source>
        <translation>Mano 2</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Mano bonus</translation>
    </message>
    <message>
        <source>fifth castle</source>
        <translation>quinto castello</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Incassa</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>tempo scaduto</translation>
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
        <translation>%1 / non misurato</translation>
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
        <translation>Partite</translation>
    </message>
    <message>
        <source>%1 started, %2 finished</source>
        <translation>%1 iniziate, %2 finite</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Mani</translation>
    </message>
    <message>
        <source>%1 (fifth castle %2, Take Score %3, time-out %4)</source>
        <translation>%1 (quinto castello %2, Incassa %3, tempo scaduto %4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Castles cleared in a round</source>
        <translation>Castelli conquistati per mano</translation>
    </message>
    <message>
        <source>Bonus Rounds reached</source>
        <translation>Mani bonus raggiunte</translation>
    </message>
    <message>
        <source>Gambles</source>
        <translation>Alto o Basso</translation>
    </message>
    <message>
        <source>%1 offered, %2 taken, %3 won, %4 lost</source>
        <translation>%1 offerti, %2 giocati, %3 vinti, %4 persi</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Punteggi finali</translation>
    </message>
    <message>
        <source>best %1, average %2</source>
        <translation>migliore %1, media %2</translation>
    </message>
    <message>
        <source>Last final scores</source>
        <translation>Ultimi punteggi finali</translation>
    </message>
    <message>
        <source>Round gains</source>
        <translation>Guadagni per mano</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Serie più lunga</translation>
    </message>
    <message>
        <source>Time at the table</source>
        <translation>Tempo al tavolo</translation>
    </message>
    <message>
        <source>Share of the best possible</source>
        <translation>Quota del meglio possibile</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Ultima partita</translation>
    </message>
    <message>
        <source>no round ended yet</source>
        <translation>nessuna mano ancora finita</translation>
    </message>
    <message>
        <source>Last game, %1, you / best possible</source>
        <translation>Ultima partita, %1, tu / meglio possibile</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Azzera statistiche</translation>
    </message>
    <message>
        <source>Statistics can only be reset with your password.
Choose one in the start menu first.</source>
        <translation>Le statistiche si azzerano solo con la tua password.
Scegline prima una nel menu iniziale.</translation>
    </message>
    <message>
        <source>You entered a wrong password.
The statistics stay as they are.</source>
        <translation>Hai inserito una password sbagliata.
Le statistiche restano come sono.</translation>
    </message>
    <message>
        <source>Reset all statistics?
Every game counted so far is forgotten.</source>
        <translation>Azzerare tutte le statistiche?
Ogni partita contata finora verrà dimenticata.</translation>
    </message>
    <message>
        <source>There is not enough memory to save the statistics in %1.</source>
        <translation>Non c’è abbastanza memoria per salvare le statistiche in %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 rounds measured</source>
        <translation>
            <numerusform>%1 su %2 mano misurata</numerusform>
            <numerusform>%1 su %2 mani misurate</numerusform>
        </translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Practice games, counted apart</source>
        <translation>Partite di allenamento, contate a parte</translation>
    </message>
    <message numerus="yes">
        <source>%1 started, %2 finished, %3 rounds</source>
        <translation>
            <numerusform>%1 iniziate, %2 finite, %3 mano</numerusform>
            <numerusform>%1 iniziate, %2 finite, %3 mani</numerusform>
        </translation>
    </message>
    <message>
        <source>Last game played</source>
        <translation>Ultima partita giocata</translation>
    </message>
    <message>
        <source>not numbered</source>
        <translation>senza numero</translation>
    </message>
    <message>
        <source>Game %1 (game of the day)</source>
        <translation>Partita %1 (partita del giorno)</translation>
    </message>
    <message>
        <source>Merlonia, game of the day %1 (game %2): %3 points, best possible not measured</source>
        <translation>Merlonia, partita del giorno %1 (partita %2): %3 punti, meglio possibile non misurato</translation>
    </message>
    <message>
        <source>Merlonia, game of the day %1 (game %2): %3 points, %4 of the best possible</source>
        <translation>Merlonia, partita del giorno %1 (partita %2): %3 punti, %4 del meglio possibile</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 rounds played without a hint, %3</source>
        <translation>
            <numerusform>%1 di %2 mano giocata senza suggerimenti, %3</numerusform>
            <numerusform>%1 di %2 mani giocate senza suggerimenti, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hints used</source>
        <translation>
            <numerusform>%1 suggerimento usato</numerusform>
            <numerusform>%1 suggerimenti usati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatsChart</name>
    <message>
        <source>Chart of the last games: no game finished yet</source>
        <translation>Grafico delle ultime partite: nessuna partita ancora finita</translation>
    </message>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2, share of the best possible from %3 to %4</source>
        <translation>
            <numerusform>Grafico dell’ultima partita: punteggio finale da %1 a %2, quota del meglio possibile da %3 a %4</numerusform>
            <numerusform>Grafico delle ultime %n partite: punteggi finali da %1 a %2, quota del meglio possibile da %3 a %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2</source>
        <translation>
            <numerusform>Grafico dell’ultima partita: punteggio finale da %1 a %2</numerusform>
            <numerusform>Grafico delle ultime %n partite: punteggi finali da %1 a %2</numerusform>
        </translation>
    </message>
    <message>
        <source>  Final scores</source>
        <translation>  Punteggi finali</translation>
    </message>
    <message>
        <source>Share of the best possible (top: 100%)</source>
        <translation>Quota del meglio possibile (in alto: 100%)</translation>
    </message>
    <message>
        <source>No game finished yet</source>
        <translation>Nessuna partita ancora finita</translation>
    </message>
    <message>
        <source>older</source>
        <translation>precedenti</translation>
    </message>
    <message>
        <source>last game</source>
        <translation>ultima partita</translation>
    </message>
</context>
<context>
    <name>StatsWindow</name>
    <message>
        <source>Statistics	Ctrl+I</source>
        <translation>Statistiche	Ctrl+I</translation>
    </message>
    <message>
        <source>Merlonia Statistics</source>
        <translation>Statistiche di Merlonia</translation>
    </message>
    <message>
        <source>Your games of Merlonia</source>
        <translation>Le tue partite a Merlonia</translation>
    </message>
    <message>
        <source>&amp;Reset statistics</source>
        <translation>&amp;Azzera statistiche</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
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
        <translation>Conservate in %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non salvate: %1</translation>
    </message>
    <message>
        <source>Show the best line</source>
        <translation>Mostra la linea migliore</translation>
    </message>
    <message>
        <source>Show the best line of %1</source>
        <translation>Mostra la linea migliore di %1</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>Undo the last press	Ctrl+Z</source>
        <translation>Annulla l’ultima mossa	Ctrl+Z</translation>
    </message>
    <message>
        <source>Copy the result of the game of the day</source>
        <translation>Copia il risultato della partita del giorno</translation>
    </message>
    <message>
        <source>This line is now on the clipboard, ready to share:
%1</source>
        <translation>Questa riga è ora negli appunti, pronta da condividere:
%1</translation>
    </message>
</context>
<context>
    <name>Zephhisc</name>
    <message>
        <source>High Scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>  Enter your name  (10 characters max.) and click &apos;Ok&apos;.</source>
        <translation>  Scrivi il tuo nome  (max. 10 caratteri) e fai clic su «Ok».</translation>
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
        <translation>%1 %2 - un gioco di carte e di castelli</translation>
    </message>
    <message>
        <source>Merlonia cannot run in 16 color mode.
Change your screen setting to at least
256 colors. If your graphic card does not
support at least 256 colors, you need to
upgrade to a better graphic card.</source>
        <translation>Merlonia non funziona con 16 colori.
Imposta lo schermo su almeno
256 colori. Se la tua scheda grafica non
supporta almeno 256 colori, ti serve
una scheda grafica migliore.</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>Impostazione dello schermo</translation>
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
        <translation>Lo schermo è impostato ora
su 256 colori. Se la tua scheda grafica
supporta impostazioni più alte
di quella attuale, ti consigliamo
di cambiarla. Merlonia usa immagini
a 24 bit: avrai la qualità migliore
solo se lo schermo è impostato
su colori a 24 bit.</translation>
    </message>
    <message>
        <source>Merlonia Screen Setting</source>
        <translation>Impostazione dello schermo di Merlonia</translation>
    </message>
    <message>
        <source>Screen Setting: %1 bit color (256 colors)</source>
        <translation>Schermo: colori a %1 bit (256 colori)</translation>
    </message>
    <message>
        <source>Screen Setting: %1 bit color</source>
        <translation>Schermo: colori a %1 bit</translation>
    </message>
    <message>
        <source>Click on the &apos;Start Game&apos; button to start Merlonia. If you would like to erase the high scores or change your password, click on the &apos;Password&apos; button. To watch %1&apos;s pictures click on the &apos;%1&apos; button.</source>
        <translation>Fai clic sul pulsante «Gioca» per avviare Merlonia. Se vuoi cancellare i record o cambiare la password, fai clic sul pulsante «Password». Per guardare le immagini di %1 fai clic sul pulsante «%1».</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chiamata di procedura o argomento non valido</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Come il desktop</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Merlonia speaks the language you chose from its next start.</source>
        <translation>Merlonia parlerà la lingua scelta dal prossimo avvio.</translation>
    </message>
    <message>
        <source>Merlonia Start Menu</source>
        <translation>Menu iniziale di Merlonia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Erase &amp;High Scores</source>
        <translation>Cancella &amp;record</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Gioca</translation>
    </message>
    <message>
        <source>&amp;Exit Game</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Password</translation>
    </message>
</context>
<context>
    <name>Zephmess</name>
    <message>
        <source>Get ready</source>
        <translation>Preparati</translation>
    </message>
    <message>
        <source>Get ready for Round 2</source>
        <translation>Preparati per la Mano 2</translation>
    </message>
    <message>
        <source>Get ready for Bonus Round</source>
        <translation>Preparati per la mano bonus</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Preparati...</translation>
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
        <translation>Nessuna informazione disponibile</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Start Slide</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Print Picture</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>The picture tour has no pictures to show.</source>
        <translation>Il giro delle immagini non ha immagini da mostrare.</translation>
    </message>
    <message>
        <source>Stop Slide</source>
        <translation>Ferma</translation>
    </message>
</context>
</TS>
