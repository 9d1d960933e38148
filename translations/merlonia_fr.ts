<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>À propos de&#xa0;%1</translation>
    </message>
    <message>
        <source>Version %1  (Windows 95/98)</source>
        <translation>Version&#xa0;%1  (Windows 95/98)</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
    <message>
        <source>About MyApp</source>
        <translation>À propos de MonAppli</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Titre de l’application</translation>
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
        <translation>Infos &amp;système...</translation>
    </message>
</context>
<context>
    <name>BestLineWindow</name>
    <message>
        <source>turn the stack</source>
        <translation>retourner la pile</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Merlonia Best Line</source>
        <translation>Merlonia – le meilleur chemin</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Retour</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Forward &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1: the best line</source>
        <translation>%1&#xa0;: le meilleur chemin</translation>
    </message>
    <message>
        <source>The deal as it was dealt. Its best line is not known yet.</source>
        <translation>La donne telle qu’elle a été distribuée. Son meilleur chemin n’est pas encore connu.</translation>
    </message>
    <message>
        <source>Press %1 of %2: %3.</source>
        <translation>Coup&#xa0;%1 sur&#xa0;%2&#xa0;:&#xa0;%3.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Ensuite&#xa0;:&#xa0;%1.</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>La manche est terminée.</translation>
    </message>
    <message>
        <source>Best gain: %1, all five castles cleared.</source>
        <translation>Meilleur gain&#xa0;:&#xa0;%1, les cinq châteaux conquis.</translation>
    </message>
    <message>
        <source>Best gain: %1; all five castles could be cleared, but for fewer points.</source>
        <translation>Meilleur gain&#xa0;:&#xa0;%1&#xa0;; les cinq châteaux pouvaient être conquis, mais pour moins de points.</translation>
    </message>
    <message>
        <source>Best gain: %1; the five castles could not all be cleared.</source>
        <translation>Meilleur gain&#xa0;:&#xa0;%1&#xa0;; les cinq châteaux ne pouvaient pas tous être conquis.</translation>
    </message>
    <message>
        <source>Best gain: %1; whether all five castles could be cleared is not known.</source>
        <translation>Meilleur gain&#xa0;:&#xa0;%1&#xa0;; on ne sait pas si les cinq châteaux pouvaient tous être conquis.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1, all five castles cleared.</source>
        <translation>Meilleur gain trouvé dans le temps de la recherche&#xa0;:&#xa0;%1, les cinq châteaux conquis.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; all five castles could be cleared, but for fewer points.</source>
        <translation>Meilleur gain trouvé dans le temps de la recherche&#xa0;:&#xa0;%1&#xa0;; les cinq châteaux pouvaient être conquis, mais pour moins de points.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; the five castles could not all be cleared.</source>
        <translation>Meilleur gain trouvé dans le temps de la recherche&#xa0;:&#xa0;%1&#xa0;; les cinq châteaux ne pouvaient pas tous être conquis.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; whether all five castles could be cleared is not known.</source>
        <translation>Meilleur gain trouvé dans le temps de la recherche&#xa0;:&#xa0;%1&#xa0;; on ne sait pas si les cinq châteaux pouvaient tous être conquis.</translation>
    </message>
    <message>
        <source>Your gain: %1.</source>
        <translation>Votre gain&#xa0;:&#xa0;%1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;:&#xa0;%2</translation>
    </message>
    <message>
        <source>Castles cleared</source>
        <translation>Châteaux conquis</translation>
    </message>
    <message>
        <source>%1 of 5</source>
        <translation>%1 sur 5</translation>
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
            <numerusform>La donne telle qu’elle a été distribuée,&#xa0;%n coup à venir.</numerusform>
            <numerusform>La donne telle qu’elle a été distribuée,&#xa0;%n coups à venir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game %1, %2: the best line</source>
        <translation>Partie&#xa0;%1,&#xa0;%2&#xa0;: le meilleur chemin</translation>
    </message>
    <message>
        <source>The deal as it was dealt. Its best line is being searched for.</source>
        <translation>La donne telle qu’elle a été distribuée. Son meilleur chemin est en cours de recherche.</translation>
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
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de&#xa0;%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Data folder: %1</source>
        <translation>Dossier des données&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>«&#xa0;%1 --help&#xa0;» affiche les options.</translation>
    </message>
    <message>
        <source>Merlonia, a card game: take five castles of cards down onto the stack,
one rank up or down at a time, against the round clock.</source>
        <translation>Merlonia, un jeu de cartes&#xa0;: démontez cinq châteaux de cartes sur la pile,
d’un rang au-dessus ou au-dessous à chaque fois, contre l’horloge de la manche.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Show the folder the game&apos;s data is read from and the folder your high scores and password are kept in, then exit.</source>
        <translation>Afficher le dossier d’où le jeu lit ses données et le dossier où sont gardés vos meilleurs scores et votre mot de passe, puis quitter.</translation>
    </message>
    <message>
        <source>Show the statistics of your games, then exit.</source>
        <translation>Afficher les statistiques de vos parties, puis quitter.</translation>
    </message>
    <message>
        <source>With --statistics: as one JSON object.</source>
        <translation>Avec --statistics&#xa0;: sous forme d’un objet JSON.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation&#xa0;:&#xa0;%1 [options]</translation>
    </message>
    <message>
        <source>Your high scores and password are kept in the folder that
&apos;%1 --paths&apos; shows.</source>
        <translation>Vos meilleurs scores et votre mot de passe sont gardés dans le dossier
qu’affiche «&#xa0;%1 --paths&#xa0;».</translation>
    </message>
    <message>
        <source>--json goes with --statistics.</source>
        <translation>--json ne va qu’avec --statistics.</translation>
    </message>
    <message>
        <source>Start with game number N (1 to %1); its score does not enter the high-score table.</source>
        <translation>Commencer par la partie numéro N (1 à&#xa0;%1)&#xa0;; son score n’entre pas au tableau des meilleurs scores.</translation>
    </message>
    <message>
        <source>Start with the game of the day, the same for everybody today.</source>
        <translation>Commencer par la partie du jour, la même pour tout le monde aujourd’hui.</translation>
    </message>
    <message>
        <source>--game and --daily cannot go together.</source>
        <translation>--game et --daily ne vont pas ensemble.</translation>
    </message>
    <message>
        <source>Start with a practice game (of --game N or --daily, else a new number): no round clock, Ctrl+Z takes a press back, no high score.</source>
        <translation>Commencer par une partie d’entraînement (de --game N ou --daily, sinon d’un nouveau numéro)&#xa0;: pas d’horloge de manche, Ctrl+Z annule un coup, pas de meilleur score.</translation>
    </message>
    <message>
        <source>Player files (Scores.log, Inf.log, Statistics.log): %1</source>
        <translation>Fichiers du joueur (Scores.log, Inf.log, Statistics.log)&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>%1... (%2 characters)</source>
        <translation>%1... (%2&#xa0;caractères)</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>DeckChooser</name>
    <message>
        <source>Card Deck</source>
        <translation>Jeu de cartes</translation>
    </message>
    <message>
        <source>Card decks</source>
        <translation>Jeux de cartes</translation>
    </message>
    <message>
        <source>Merlonia&apos;s own cards</source>
        <translation>Les cartes de Merlonia</translation>
    </message>
    <message>
        <source>Looking at the installed decks...</source>
        <translation>Examen des jeux installés...</translation>
    </message>
    <message>
        <source>Preview of the deck</source>
        <translation>Aperçu du jeu</translation>
    </message>
    <message>
        <source>Card Deck…</source>
        <translation>Jeu de cartes…</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file %1 belongs to another user, so Merlonia does not use it.</source>
        <translation>Le fichier&#xa0;%1 appartient à un autre utilisateur, Merlonia ne l’utilise donc pas.</translation>
    </message>
    <message>
        <source>Merlonia starts with its usual settings and keeps what you change for this game only.</source>
        <translation>Merlonia démarre avec ses réglages habituels et ne garde vos changements que pour cette partie.</translation>
    </message>
    <message>
        <source>Your high scores and your password last for this game only.</source>
        <translation>Vos meilleurs scores et votre mot de passe ne valent que pour cette partie.</translation>
    </message>
    <message>
        <source>The folder %1 is a link that is not yours or leads to a folder that is not yours, so Merlonia keeps none of your files there.</source>
        <translation>Le dossier&#xa0;%1 est un lien qui ne vous appartient pas ou qui mène à un dossier qui ne vous appartient pas, Merlonia n’y garde donc aucun de vos fichiers.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2.</source>
        <translation>Le fichier&#xa0;%1 ne peut pas être ouvert&#xa0;:&#xa0;%2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2.</source>
        <translation>Le fichier&#xa0;%1 ne peut pas être créé&#xa0;:&#xa0;%2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Le fichier&#xa0;%1 ne peut pas être lu&#xa0;:&#xa0;%2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Le fichier&#xa0;%1 ne peut pas être écrit&#xa0;:&#xa0;%2.</translation>
    </message>
    <message>
        <source>The file %1 is a folder, not a file, so Merlonia cannot use it.</source>
        <translation>Le fichier&#xa0;%1 est un dossier, pas un fichier, Merlonia ne peut donc pas l’utiliser.</translation>
    </message>
    <message>
        <source>The file %1 is a named pipe, not a file, so Merlonia cannot use it.</source>
        <translation>Le fichier&#xa0;%1 est un tube nommé, pas un fichier, Merlonia ne peut donc pas l’utiliser.</translation>
    </message>
    <message>
        <source>The file %1 is a device, not a file, so Merlonia cannot use it.</source>
        <translation>Le fichier&#xa0;%1 est un périphérique, pas un fichier, Merlonia ne peut donc pas l’utiliser.</translation>
    </message>
    <message>
        <source>The file %1 is a socket, not a file, so Merlonia cannot use it.</source>
        <translation>Le fichier&#xa0;%1 est un socket, pas un fichier, Merlonia ne peut donc pas l’utiliser.</translation>
    </message>
    <message>
        <source>The file %1 is something other than a file, not a file, so Merlonia cannot use it.</source>
        <translation>Le fichier&#xa0;%1 n’est pas un fichier ordinaire, Merlonia ne peut donc pas l’utiliser.</translation>
    </message>
    <message>
        <source>The file %1 is a link to a file that does not exist; Merlonia does not create files through such a link.</source>
        <translation>Le fichier&#xa0;%1 est un lien vers un fichier qui n’existe pas&#xa0;; Merlonia ne crée pas de fichier à travers un tel lien.</translation>
    </message>
    <message>
        <source>The file %1 is a link that is not yours or leads to a file that is not yours; Merlonia does not write through it.</source>
        <translation>Le fichier&#xa0;%1 est un lien qui ne vous appartient pas ou qui mène à un fichier qui ne vous appartient pas&#xa0;; Merlonia n’écrit pas à travers lui.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>The file %1 is larger than the %2 such a file may hold, so Merlonia does not read it.</source>
        <translation>Le fichier&#xa0;%1 dépasse les&#xa0;%2 qu’un tel fichier peut contenir, Merlonia ne le lit donc pas.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high run. %1
The game goes on.</source>
        <translation>Merlonia ne peut pas enregistrer la meilleure série.&#xa0;%1
La partie continue.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high run in %1: %2.</source>
        <translation>Merlonia ne peut pas enregistrer la meilleure série dans&#xa0;%1&#xa0;:&#xa0;%2.</translation>
    </message>
    <message>
        <source>Merlonia cannot save your password. %1
The game goes on.</source>
        <translation>Merlonia ne peut pas enregistrer votre mot de passe.&#xa0;%1
La partie continue.</translation>
    </message>
    <message>
        <source>Merlonia cannot save your password in %1: %2.</source>
        <translation>Merlonia ne peut pas enregistrer votre mot de passe dans&#xa0;%1&#xa0;:&#xa0;%2.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high scores. %1
The game goes on.</source>
        <translation>Merlonia ne peut pas enregistrer les meilleurs scores.&#xa0;%1
La partie continue.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high scores in %1: %2.</source>
        <translation>Merlonia ne peut pas enregistrer les meilleurs scores dans&#xa0;%1&#xa0;:&#xa0;%2.</translation>
    </message>
    <message>
        <source>Merlonia cannot create its folder %1: %2.
It keeps your high scores and your password there.
Make sure you may write in %3, then start Merlonia again.</source>
        <translation>Merlonia ne peut pas créer son dossier&#xa0;%1&#xa0;:&#xa0;%2.
C’est là qu’il garde vos meilleurs scores et votre mot de passe.
Vérifiez que vous pouvez écrire dans&#xa0;%3, puis relancez Merlonia.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>Le dossier&#xa0;%1 ne peut pas être lu&#xa0;:&#xa0;%2.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user, so Merlonia keeps none of your files there.</source>
        <translation>Le dossier&#xa0;%1 appartient à un autre utilisateur, Merlonia n’y garde donc aucun de vos fichiers.</translation>
    </message>
    <message>
        <source>Merlonia can no longer keep your files in %1, so it keeps them in %2 from now on.</source>
        <translation>Merlonia ne peut plus garder vos fichiers dans %1&#xa0;; il les garde désormais dans %2.</translation>
    </message>
    <message>
        <source>%1 went along.</source>
        <translation>Emportés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>What could not go along stays in %1.</source>
        <translation>Ce qui n’a pas pu être emporté reste dans %1.</translation>
    </message>
</context>
<context>
    <name>GameChoices</name>
    <message>
        <source>Play the last game again</source>
        <translation>Rejouer la dernière partie</translation>
    </message>
    <message>
        <source>Type the number of the game to play (1 to %1):</source>
        <translation>Tapez le numéro de la partie à jouer (1 à&#xa0;%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Play game number…</source>
        <translation>Jouer la partie numéro…</translation>
    </message>
    <message>
        <source>Game of the day</source>
        <translation>Partie du jour</translation>
    </message>
    <message>
        <source>Play game number</source>
        <translation>Jouer la partie numéro</translation>
    </message>
    <message>
        <source>Play this game again</source>
        <translation>Rejouer cette partie</translation>
    </message>
    <message>
        <source>Practise the last game</source>
        <translation>S’entraîner sur la dernière partie</translation>
    </message>
    <message>
        <source>Practise game number…</source>
        <translation>S’entraîner sur la partie numéro…</translation>
    </message>
    <message>
        <source>Practise game number</source>
        <translation>S’entraîner sur la partie numéro</translation>
    </message>
    <message>
        <source>Practise this game</source>
        <translation>S’entraîner sur cette partie</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>%1 is not a game number. A game number is a whole number from 1 to %2.</source>
        <translation>%1 n’est pas un numéro de partie. Un numéro de partie est un nombre entier de 1 à&#xa0;%2.</translation>
    </message>
    <message>
        <source>A game number cannot be negative. A game number is a whole number from 1 to %2.</source>
        <translation>Un numéro de partie ne peut pas être négatif. Un numéro de partie est un nombre entier de 1 à&#xa0;%2.</translation>
    </message>
    <message>
        <source>%1 is too large. A game number is a whole number from 1 to %2.</source>
        <translation>%1 est trop grand. Un numéro de partie est un nombre entier de 1 à&#xa0;%2.</translation>
    </message>
    <message>
        <source>There is no game 0. A game number is a whole number from 1 to %2.</source>
        <translation>Il n’y a pas de partie 0. Un numéro de partie est un nombre entier de 1 à&#xa0;%2.</translation>
    </message>
    <message>
        <source>Game %1 (chosen by number)</source>
        <translation>Partie&#xa0;%1 (choisie par numéro)</translation>
    </message>
    <message>
        <source>Game %1 (played again)</source>
        <translation>Partie&#xa0;%1 (rejouée)</translation>
    </message>
    <message>
        <source>Game %1 (game of the day %2)</source>
        <translation>Partie&#xa0;%1 (partie du jour&#xa0;%2)</translation>
    </message>
    <message>
        <source>Game %1 (practice)</source>
        <translation>Partie&#xa0;%1 (entraînement)</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Partie&#xa0;%1</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: you chose this game by its number. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Votre score n’entre pas au tableau des meilleurs scores&#xa0;: vous avez choisi cette partie par son numéro. Seul le score d’une nouvelle partie (Jouer, ou Nouvelle partie) peut y entrer.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: you played this game again. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Votre score n’entre pas au tableau des meilleurs scores&#xa0;: vous avez rejoué cette partie. Seul le score d’une nouvelle partie (Jouer, ou Nouvelle partie) peut y entrer.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: this was the game of the day. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Votre score n’entre pas au tableau des meilleurs scores&#xa0;: c’était la partie du jour. Seul le score d’une nouvelle partie (Jouer, ou Nouvelle partie) peut y entrer.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: this was a practice game. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Votre score n’entre pas au tableau des meilleurs scores&#xa0;: c’était une partie d’entraînement. Seul le score d’une nouvelle partie (Jouer, ou Nouvelle partie) peut y entrer.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Welcome to Merlonia! Five castles of cards stand on the table, and your task is to clear them, card by card, before the round clock runs out. Quick eyes, long runs and a little courage in the Hi-Lo gamble bring the big scores.</source>
        <translation>Bienvenue dans Merlonia&#xa0;! Cinq châteaux de cartes se dressent sur la table, et votre mission est de les démonter, carte après carte, avant que l’horloge de la manche ne s’arrête. Un œil vif, de longues séries et un peu de courage au Quitte ou double rapportent les gros scores.</translation>
    </message>
    <message>
        <source>Choose a topic:</source>
        <translation>Choisissez un sujet&#xa0;:</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Five castles of cards stand on the table. Each castle has a top card; the top row of 5 cards are the castle tops. Below them lie rows of 8, 7 and 6 cards, overlapping like the bricks of a wall. At the deal only the bottom row of 6 cards lies face up. A card turns face up as soon as every card covering it has been taken.</source>
        <translation>Cinq châteaux de cartes se dressent sur la table. Chaque château a une carte du sommet&#xa0;; la rangée du haut, de 5 cartes, forme les sommets des châteaux. En dessous s’étendent des rangées de 8, 7 et 6 cartes, qui se chevauchent comme les briques d’un mur. À la donne, seule la rangée du bas, de 6 cartes, est face visible. Une carte se retourne dès que toutes les cartes qui la couvrent ont été prises.</translation>
    </message>
    <message>
        <source>Below the castles sits the stack: a pile of 25 face-down cards and one face-up card beside it, the stack card.</source>
        <translation>Sous les châteaux se trouve la pile&#xa0;: un talon de 25 cartes face cachée et, à côté, une carte face visible, la carte de la pile.</translation>
    </message>
    <message>
        <source>Click a face-up card that is one rank above or one rank below the stack card to take it onto the stack. It then becomes the new stack card. Suits do not matter, and the ranks go round the corner: King and Ace are neighbours, so on a King you may play a Queen or an Ace.</source>
        <translation>Cliquez sur une carte face visible d’un rang au-dessus ou au-dessous de la carte de la pile pour la prendre sur la pile. Elle devient alors la nouvelle carte de la pile. Les couleurs ne comptent pas, et les rangs font le tour&#xa0;: le Roi et l’As sont voisins, donc sur un Roi vous pouvez jouer une Dame ou un As.</translation>
    </message>
    <message>
        <source>When no card fits, click the stack card to turn a new card from the pile. This costs 100 points and ends your run. A click on a card that does not fit is refused with a buzz.</source>
        <translation>Quand aucune carte ne convient, cliquez sur la carte de la pile pour retourner une nouvelle carte du talon. Cela coûte 100 points et met fin à votre série. Un clic sur une carte qui ne convient pas est refusé par un bourdonnement.</translation>
    </message>
    <message>
        <source>Taking a castle&apos;s top card clears that castle.</source>
        <translation>Prendre la carte du sommet d’un château, c’est conquérir ce château.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Les points</translation>
    </message>
    <message>
        <source>A run is the cards you take in a row without turning a new stack card. The first card of a run scores 100 points, the second 200, the third 300: the n-th card of a run scores 100 x n points. Reach a run of 7 and the game cheers &quot;Wow!&quot;; at 14 it is &quot;Awesome!&quot;. The longest run you have ever played is kept as the High Run.</source>
        <translation>Une série, ce sont les cartes que vous prenez à la suite sans retourner de nouvelle carte de la pile. La première carte d’une série rapporte 100 points, la deuxième 200, la troisième 300&#xa0;: la n-ième carte d’une série rapporte 100 x n points. À une série de 7, le jeu s’écrie «&#xa0;Wow&#xa0;!&#xa0;»&#xa0;; à 14, c’est «&#xa0;Génial&#xa0;!&#xa0;». La plus longue série que vous ayez jamais jouée est gardée comme meilleure série.</translation>
    </message>
    <message>
        <source>Turning a new stack card from the pile costs 100 points and starts a new run.</source>
        <translation>Retourner une nouvelle carte du talon coûte 100 points et commence une nouvelle série.</translation>
    </message>
    <message>
        <source>Clearing castles pays more and more within a round: the first castle cleared pays 2,000 points, the second 4,000, the third 6,000, the fourth 8,000 and the fifth 10,000.</source>
        <translation>Conquérir des châteaux rapporte de plus en plus au cours d’une manche&#xa0;: le premier château conquis rapporte 2&#xa0;000 points, le deuxième 4&#xa0;000, le troisième 6&#xa0;000, le quatrième 8&#xa0;000 et le cinquième 10&#xa0;000.</translation>
    </message>
    <message>
        <source>The Speed Bonus starts at 1,200 points. The round clock starts with your first move, and every 4 seconds the Speed Bonus drops by 50.</source>
        <translation>Le bonus de vitesse commence à 1&#xa0;200 points. L’horloge de la manche démarre avec votre premier coup, et toutes les 4 secondes le bonus de vitesse baisse de 50.</translation>
    </message>
    <message>
        <source>If you cleared at least three castles when the round ends, you earn an end-of-round bonus: 1,000 points for every card still left in the pile, plus the Speed Bonus that is left.</source>
        <translation>Si vous avez conquis au moins trois châteaux à la fin de la manche, vous gagnez un bonus de fin de manche&#xa0;: 1&#xa0;000 points pour chaque carte restée dans le talon, plus le bonus de vitesse restant.</translation>
    </message>
    <message>
        <source>Rounds and the Bonus Round</source>
        <translation>Les manches et la manche bonus</translation>
    </message>
    <message>
        <source>A round ends in one of three ways: you clear the fifth castle, you click Take Score, or the time runs out 96 seconds after your first move.</source>
        <translation>Une manche se termine de l’une de trois façons&#xa0;: vous conquérez le cinquième château, vous cliquez sur Encaisser, ou le temps s’écoule 96 secondes après votre premier coup.</translation>
    </message>
    <message>
        <source>Every game starts with 2,500 points and has two rounds, Round 1 and Round 2. Round 2 starts with at least 2,500 points, even if the first round went badly.</source>
        <translation>Chaque partie commence avec 2&#xa0;500 points et compte deux manches, la Manche 1 et la Manche 2. La Manche 2 commence avec au moins 2&#xa0;500 points, même si la première s’est mal passée.</translation>
    </message>
    <message>
        <source>End Round 2 with 80,000 points or more and you have earned a Bonus Round: one more deal to raise your score even higher.</source>
        <translation>Terminez la Manche 2 avec 80&#xa0;000 points ou plus et vous avez gagné une manche bonus&#xa0;: une donne de plus pour faire grimper votre score encore plus haut.</translation>
    </message>
    <message>
        <source>After every round the Hi-Lo gamble is offered.</source>
        <translation>Après chaque manche, le Quitte ou double vous est proposé.</translation>
    </message>
    <message>
        <source>The Hi-Lo Gamble</source>
        <translation>Le Quitte ou double</translation>
    </message>
    <message>
        <source>After every round you may gamble with your score. A Smiley appears: click it within about 3.5 seconds to play, or let it pass to keep your score as it is.</source>
        <translation>Après chaque manche, vous pouvez jouer votre score. Un Smiley apparaît&#xa0;: cliquez dessus dans les 3,5 secondes environ pour jouer, ou laissez-le passer pour garder votre score tel quel.</translation>
    </message>
    <message>
        <source>In the gamble, cards flash one after another, alternately from a low range (Two to Seven) and a high range (Eight to King). Click High while a high card shows, or Low while a low card shows. If you are right, you win and your score grows by half. If you miss, your score is halved.</source>
        <translation>Pendant le jeu, des cartes défilent l’une après l’autre, tour à tour d’une série basse (Deux à Sept) et d’une série haute (Huit à Roi). Cliquez sur Haut pendant qu’une carte haute s’affiche, ou sur Bas pendant qu’une carte basse s’affiche. Si vous avez vu juste, vous gagnez et votre score augmente de moitié. Si vous vous trompez, votre score est divisé par deux.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>The five best scores are kept, each with the player&apos;s name. When your final score beats the fifth score in the table, it enters the table and you type your name: up to 10 characters, shown in capital letters.</source>
        <translation>Les cinq meilleurs scores sont gardés, chacun avec le nom du joueur. Quand votre score final bat le cinquième du tableau, il entre dans le tableau et vous tapez votre nom&#xa0;: jusqu’à 10 caractères, affichés en majuscules.</translation>
    </message>
    <message>
        <source>After a game, the Take Score button reads New Game: click it to start again.</source>
        <translation>Après une partie, le bouton Encaisser devient Nouvelle partie&#xa0;: cliquez dessus pour recommencer.</translation>
    </message>
    <message>
        <source>A little secret: double-click the panel at the bottom of the table. The title gains a blank, and in the Hi-Lo gamble the High and Low buttons appear at once.</source>
        <translation>Un petit secret&#xa0;: double-cliquez sur le panneau en bas de la table. Le titre gagne une espace, et au Quitte ou double les boutons Haut et Bas apparaissent tout de suite.</translation>
    </message>
    <message>
        <source>The Start Menu and the Password</source>
        <translation>Le menu de départ et le mot de passe</translation>
    </message>
    <message>
        <source>The start menu offers Start Game, Exit Game, Help, About, the picture tour (the button shows the name of the person whose pictures they are), Password and Erase High Scores.</source>
        <translation>Le menu de départ propose Jouer, Quitter, Aide, À propos, la visite en images (le bouton porte le nom de la personne à qui sont les images), Mot de passe et Effacer les scores.</translation>
    </message>
    <message>
        <source>On the very first start you must choose a password. It may be 1 to 10 characters long and must not begin or end with a space.</source>
        <translation>Au tout premier démarrage, vous devez choisir un mot de passe. Il peut compter de 1 à 10 caractères et ne doit ni commencer ni finir par une espace.</translation>
    </message>
    <message>
        <source>The Password button asks for your password. Once you have given it, you may enable the Erase High Scores button or change the password.</source>
        <translation>Le bouton Mot de passe vous demande votre mot de passe. Une fois celui-ci donné, vous pouvez activer le bouton Effacer les scores ou changer le mot de passe.</translation>
    </message>
    <message>
        <source>The Picture Tour</source>
        <translation>La visite en images</translation>
    </message>
    <message>
        <source>The picture tour shows a collection of travel pictures, each with its story. Use Previous and Next to move through the pictures. Start Slide starts a slide show that shows a new picture every 8 seconds; Stop Slide stops it again. Print Picture prints the picture you are looking at, and Exit takes you back to the start menu.</source>
        <translation>La visite en images montre une collection de photos de voyage, chacune avec son histoire. Précédente et Suivante font défiler les images. Diaporama lance un diaporama qui montre une nouvelle image toutes les 8 secondes&#xa0;; Arrêter l’arrête. Imprimer imprime l’image que vous regardez, et Sortir vous ramène au menu de départ.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Les touches</translation>
    </message>
    <message>
        <source>In every window, Return, Enter or Space presses the button that has the focus, and Tab moves the focus to the next button. M switches all sound off and on again; Merlonia remembers your choice. Escape closes the About box, this help and the high-score table when it only shows the table; it never ends a round, the gamble or a name you are typing.</source>
        <translation>Dans chaque fenêtre, Entrée, Retour ou Espace appuient sur le bouton qui a le focus, et Tab passe le focus au bouton suivant. M coupe et remet tous les sons&#xa0;; Merlonia se souvient de votre choix. Échap ferme la fenêtre À propos, cette aide et le tableau des meilleurs scores quand il ne fait que s’afficher&#xa0;; il ne met jamais fin à une manche, au Quitte ou double ni à un nom que vous tapez.</translation>
    </message>
    <message>
        <source>Ctrl and I opens your statistics from every window of the game (in the start menu, a right click offers them too): how many games and rounds you played, how the castles fell and the gambles went, your scores, and for every round how close you came to the best the deal allowed. Reset statistics there asks for your password first.</source>
        <translation>Ctrl et I ouvre vos statistiques depuis chaque fenêtre du jeu (dans le menu de départ, un clic droit les propose aussi)&#xa0;: combien de parties et de manches vous avez jouées, comment les châteaux sont tombés et comment les Quitte ou double ont tourné, vos scores et, pour chaque manche, à quel point vous vous êtes approché du meilleur que la donne permettait. Réinitialiser les statistiques y demande d’abord votre mot de passe.</translation>
    </message>
    <message>
        <source>Size: Ctrl and + makes every window of the game larger, Ctrl and - smaller, in steps from the size the game was made at up to three times that. Ctrl and 0 goes back to the size that suits your screen. You can also drag the edge of the game window, or maximise it: the table grows with the window and keeps its proportions, and the other windows take the same size. Merlonia remembers the size you chose.</source>
        <translation>Taille&#xa0;: Ctrl et + agrandit chaque fenêtre du jeu, Ctrl et - la réduit, par paliers depuis la taille d’origine du jeu jusqu’au triple. Ctrl et 0 revient à la taille qui convient à votre écran. Vous pouvez aussi tirer le bord de la fenêtre de jeu ou l’agrandir au maximum&#xa0;: la table grandit avec la fenêtre en gardant ses proportions, et les autres fenêtres prennent la même taille. Merlonia se souvient de la taille choisie.</translation>
    </message>
    <message>
        <source>At the table: Arrow keys: move the yellow ring over the cards you can take and the stack card (the first arrow key shows the ring). Return or Space: take the card in the ring, or turn the stack when the ring is on the stack card; a card that does not fit is refused with a buzz and, for a moment, a light red outline of dashes and dots, as with the mouse. S: turn a new stack card. T: Take Score (New Game after a game). H or ?: a hint. For about a second an outline shows the best card to take next: a double light blue line when all five castles can still be cleared that way, a dashed orange line when they cannot, a dotted white line around every card that fits when there was no time to think it through. An outline round the stack or Take Score says that this is the best thing to do. Escape: hide the ring.</source>
        <translation>À la table&#xa0;: Flèches&#xa0;: déplacer l’anneau jaune sur les cartes que vous pouvez prendre et sur la carte de la pile (la première flèche fait apparaître l’anneau). Entrée ou Espace&#xa0;: prendre la carte dans l’anneau, ou retourner la pile quand l’anneau est sur la carte de la pile&#xa0;; une carte qui ne convient pas est refusée par un bourdonnement et, un instant, un contour rouge clair en traits et points, comme avec la souris. S&#xa0;: retourner une nouvelle carte de la pile. T&#xa0;: Encaisser (Nouvelle partie après une partie). H ou&#xa0;?&#xa0;: un indice. Pendant environ une seconde, un contour montre la meilleure carte à prendre&#xa0;: double et bleu clair quand les cinq châteaux peuvent encore tous être conquis ainsi, en tirets et orange quand ce n’est plus possible, en pointillés et blanc autour de chaque carte qui convient quand le temps a manqué pour réfléchir. Un contour autour de la pile ou d’Encaisser indique que c’est le meilleur coup. Échap&#xa0;: cacher l’anneau.</translation>
    </message>
    <message>
        <source>In the Hi-Lo gamble: Space: the Smiley, to play. H or Up: High. L or Down: Low.</source>
        <translation>Au Quitte ou double&#xa0;: Espace&#xa0;: le Smiley, pour jouer. H ou Haut&#xa0;: Haut. L ou Bas&#xa0;: Bas.</translation>
    </message>
    <message>
        <source>During the game, F10 and key combinations with Alt are ignored, so a slip of the finger cannot interrupt your round.</source>
        <translation>Pendant la partie, F10 et les combinaisons de touches avec Alt sont ignorées, pour qu’un doigt qui glisse n’interrompe pas votre manche.</translation>
    </message>
    <message>
        <source>Every game is a number that deals its cards. A right click on the panel below the table (or the Menu key) names the game and offers it again, a game by its number, the game of the day, and practice; the start menu&apos;s right click offers the same. Only a new game can enter the high-score table. A practice game has no round clock, and there Ctrl and Z takes your presses back one by one.</source>
        <translation>Chaque partie est un numéro qui distribue ses cartes. Un clic droit sur le panneau sous la table (ou la touche Menu) nomme la partie et la propose à nouveau, ainsi qu’une partie par son numéro, la partie du jour et l’entraînement&#xa0;; le clic droit du menu de départ propose la même chose. Seule une nouvelle partie peut entrer au tableau des meilleurs scores. Une partie d’entraînement n’a pas d’horloge de manche, et Ctrl et Z y annulent vos coups un par un.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Merlonia counts every game you play, in the file Statistics.log beside your high scores: the games you started and finished, how your rounds ended (the fifth castle, Take Score or the round clock), the castles you cleared in a round, the Bonus Rounds you reached, the gambles offered, taken, won and lost, your final scores and round gains, your longest run and the time you spent at the table.</source>
        <translation>Merlonia compte chaque partie que vous jouez, dans le fichier Statistics.log à côté de vos meilleurs scores&#xa0;: les parties commencées et terminées, la façon dont vos manches se sont terminées (le cinquième château, Encaisser ou l’horloge de la manche), les châteaux conquis par manche, les manches bonus atteintes, les Quitte ou double proposés, joués, gagnés et perdus, vos scores finaux et vos gains par manche, votre plus longue série et le temps passé à la table.</translation>
    </message>
    <message>
        <source>While you play a round, Merlonia works out on the side the best its deal allowed from the start. The statistics show each round of your last game as what you made and the best possible, and your share of the best over all your rounds, with a chart of your last 20 games: the bars are the final scores, the line your share of the best. A deal too hard to work out in time is left out of the share.</source>
        <translation>Pendant que vous jouez une manche, Merlonia calcule en parallèle le meilleur que sa donne permettait dès le départ. Les statistiques montrent chaque manche de votre dernière partie comme ce que vous avez fait et le meilleur possible, et votre part du meilleur sur toutes vos manches, avec un graphique de vos 20 dernières parties&#xa0;: les barres sont les scores finaux, la ligne votre part du meilleur. Une donne trop difficile à calculer à temps n’entre pas dans la part.</translation>
    </message>
    <message>
        <source>Ctrl and I opens the statistics from every window of the game; in the start menu a right click offers them too. Reset statistics asks for your password first and then starts the count anew.</source>
        <translation>Ctrl et I ouvrent les statistiques depuis chaque fenêtre du jeu&#xa0;; dans le menu de départ, un clic droit les propose aussi. Réinitialiser les statistiques demande d’abord votre mot de passe, puis recommence le comptage à zéro.</translation>
    </message>
    <message>
        <source>F1 opens this help from every window of the game, at the topic of that window: the start menu at the contents, the table at How to Play, the gamble at The Hi-Lo Gamble, the high scores and the name you enter at High Scores, the statistics and the best-line view at Statistics, the choice of a card deck at Card Decks and the picture tour at The Picture Tour.</source>
        <translation>F1 ouvre cette aide depuis chaque fenêtre du jeu, au sujet de cette fenêtre&#xa0;: le menu de départ au sommaire, la table à Comment jouer, le pari au Quitte ou double, les meilleurs scores et le nom à saisir à Meilleurs scores, les statistiques et la vue du meilleur chemin à Statistiques, le choix d’un jeu de cartes à Jeux de cartes et la visite en images à La visite en images.</translation>
    </message>
    <message>
        <source>Show the best line, beside each round of your last game and on the table&apos;s right-click menu after a round, opens the best-line view: the round&apos;s deal on a table of its own, played press by press along the best line that was found, with the score, the run, the castles cleared and the pile as the rules make them. An outline marks the next press: a double light blue line when the line clears all five castles, a dashed orange line when it cannot.</source>
        <translation>Voir le meilleur chemin, à côté de chaque manche de votre dernière partie et dans le menu du clic droit de la table après une manche, ouvre la vue du meilleur chemin&#xa0;: la donne de la manche sur une table à part, jouée coup par coup le long du meilleur chemin trouvé, avec le score, la série, les châteaux conquis et le talon tels que les règles les donnent. Un contour marque le coup suivant&#xa0;: double et bleu clair quand le chemin conquiert les cinq châteaux, en tirets et orange quand il ne le peut pas.</translation>
    </message>
    <message>
        <source>In the best-line view: Right arrow or Down: the next press. Left arrow or Up: one press back. Home: back to the deal as it was dealt. End: the end of the line, with the best gain and your own. Space: play the line by itself, two presses a second, from the deal when it is at its end; Space again pauses it. Escape: close the view. The buttons &lt; Back, Play, Forward &gt; and Close do the same.</source>
        <translation>Dans la vue du meilleur chemin&#xa0;: Flèche droite ou Bas&#xa0;: le coup suivant. Flèche gauche ou Haut&#xa0;: un coup en arrière. Début&#xa0;: retour à la donne telle qu’elle a été distribuée. Fin&#xa0;: la fin du chemin, avec le meilleur gain et le vôtre. Espace&#xa0;: jouer le chemin tout seul, deux coups par seconde, depuis la donne quand il est à sa fin&#xa0;; Espace encore le met en pause. Échap&#xa0;: fermer la vue. Les boutons &lt; Retour, Lecture, Suivant &gt; et Fermer font de même.</translation>
    </message>
    <message>
        <source>Once the game of the day is over, Copy the result of the game of the day on the table&apos;s right-click menu puts one line on the clipboard, ready to share: the day, the game&apos;s number, your final score and your share of the best possible.</source>
        <translation>Une fois la partie du jour terminée, Copier le résultat de la partie du jour dans le menu du clic droit de la table met une ligne dans le presse-papiers, prête à partager&#xa0;: le jour, le numéro de la partie, votre score final et votre part du meilleur possible.</translation>
    </message>
    <message>
        <source>Card Decks</source>
        <translation>Jeux de cartes</translation>
    </message>
    <message>
        <source>Merlonia plays with cards of its own, and it can also play with a card deck installed on your desktop. Right-click the start menu and choose Card Deck…: the list shows Merlonia&apos;s own cards first, then every installed deck, each with a preview of an Ace, a King and its back. Choose one and click OK: the next game is dealt with it, and Merlonia remembers your choice.</source>
        <translation>Merlonia joue avec ses propres cartes, mais il peut aussi jouer avec un jeu de cartes installé sur votre bureau. Faites un clic droit sur le menu de départ et choisissez Jeu de cartes…&#xa0;: la liste montre d’abord les cartes de Merlonia, puis chaque jeu installé, chacun avec un aperçu d’un As, d’un Roi et de son dos. Choisissez-en un et cliquez sur OK&#xa0;: la partie suivante est distribuée avec lui, et Merlonia se souvient de votre choix.</translation>
    </message>
    <message>
        <source>Decks come with the card games of your desktop, for example in the packages kdegames-card-data-kf5 and gnome-cards-data; decks in the same folders of your own data folder are offered too. A deck whose cards do not all draw is not offered. If the deck you chose is removed later, Merlonia plays with its own cards again.</source>
        <translation>Les jeux de cartes sont fournis avec les jeux de votre bureau, par exemple dans les paquets kdegames-card-data-kf5 et gnome-cards-data&#xa0;; ceux des mêmes dossiers de votre propre dossier de données sont proposés aussi. Un jeu dont les cartes ne se dessinent pas toutes n’est pas proposé. Si le jeu choisi est supprimé plus tard, Merlonia joue de nouveau avec ses propres cartes.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>line %1: the file does not start with &quot;MERLONIA HELP&quot;</source>
        <translation>ligne&#xa0;%1&#xa0;: le fichier ne commence pas par «&#xa0;MERLONIA HELP&#xa0;»</translation>
    </message>
    <message>
        <source>line %1: a topic without a number</source>
        <translation>ligne&#xa0;%1&#xa0;: un sujet sans numéro</translation>
    </message>
    <message>
        <source>line %1: a second topic of one number</source>
        <translation>ligne&#xa0;%1&#xa0;: un deuxième sujet avec le même numéro</translation>
    </message>
    <message>
        <source>line %1: text before the first topic</source>
        <translation>ligne&#xa0;%1&#xa0;: du texte avant le premier sujet</translation>
    </message>
    <message>
        <source>line %1: a link without a topic number</source>
        <translation>ligne&#xa0;%1&#xa0;: un lien sans numéro de sujet</translation>
    </message>
    <message>
        <source>line %1: the file is empty</source>
        <translation>ligne&#xa0;%1&#xa0;: le fichier est vide</translation>
    </message>
    <message>
        <source>line %1: the file has no topic</source>
        <translation>ligne&#xa0;%1&#xa0;: le fichier n’a aucun sujet</translation>
    </message>
    <message>
        <source>line %1: a link to topic %2, which is not there</source>
        <translation>ligne&#xa0;%1&#xa0;: un lien vers le sujet&#xa0;%2, qui n’existe pas</translation>
    </message>
    <message>
        <source>Merlonia Help</source>
        <translation>Aide de Merlonia</translation>
    </message>
    <message>
        <source>See also:</source>
        <translation>Voir aussi&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Le fichier d’aide&#xa0;%1 n’a pas pu être ouvert.</translation>
    </message>
</context>
<context>
    <name>HiLo</name>
    <message>
        <source>     High/Low Card</source>
        <translation>     Carte haute/basse</translation>
    </message>
    <message>
        <source>Wanna gamble? Click &apos;Smiley&apos; to raise or lower your score by 50% !!</source>
        <translation>Envie de parier&#xa0;? Cliquez sur le Smiley pour gagner ou perdre 50&#xa0;% de votre score&#xa0;!!</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Gamble: raise or lower your score by 50%</source>
        <translation>Pari&#xa0;: augmenter ou baisser votre score de 50&#xa0;%</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bet on a high card, Eight to King</source>
        <translation>Parier sur une carte haute, de Huit à Roi</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Bet on a low card, Two to Seven</source>
        <translation>Parier sur une carte basse, de Deux à Sept</translation>
    </message>
    <message>
        <source>%1, high</source>
        <translation>%1, haute</translation>
    </message>
    <message>
        <source>%1, low</source>
        <translation>%1, basse</translation>
    </message>
    <message>
        <source>High card</source>
        <translation>Carte haute</translation>
    </message>
    <message>
        <source>Low card</source>
        <translation>Carte basse</translation>
    </message>
</context>
<context>
    <name>Merlon</name>
    <message>
        <source>Take Score</source>
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>Round 1</source>
        <translation>Manche 1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Manche bonus</translation>
    </message>
    <message>
        <source>Round 2</source>
        <translation>Manche 2</translation>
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
            <numerusform>%n CARTE RESTANTE</numerusform>
            <numerusform>%n CARTES RESTANTES</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Castle %1 bonus</source>
        <translation>Bonus du château&#xa0;%1</translation>
    </message>
    <message>
        <source>Castle %1 bonus %2</source>
        <translation>Bonus du château&#xa0;%1&#xa0;:&#xa0;%2</translation>
    </message>
    <message>
        <source>Castle %1, cleared</source>
        <translation>Château&#xa0;%1, conquis</translation>
    </message>
    <message>
        <source>Castle %1, standing</source>
        <translation>Château&#xa0;%1, debout</translation>
    </message>
    <message>
        <source>Wow!</source>
        <translation>Wow&#xa0;!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>Génial&#xa0;!</translation>
    </message>
    <message>
        <source>A required picture file castle2.bmp
could not be found. Although you can
continue to play, we recommend to reinstall
Merlonia from the installation diskettes
or CD-ROM.</source>
        <translation>Le fichier d’image castle2.bmp, nécessaire,
est introuvable. Vous pouvez continuer
à jouer, mais nous vous conseillons de réinstaller
Merlonia depuis les disquettes d’installation
ou le CD-ROM.</translation>
    </message>
    <message>
        <source>Some image files are missing - you must re-install Merlonia!</source>
        <translation>Des fichiers d’images manquent&#xa0;: vous devez réinstaller Merlonia&#xa0;!</translation>
    </message>
    <message>
        <source>A required sound or picture file could not
be found. Although you can continue to play,
we recommend to reinstall Merlonia from
the installation diskettes.</source>
        <translation>Un fichier de son ou d’image nécessaire
est introuvable. Vous pouvez continuer à jouer,
mais nous vous conseillons de réinstaller Merlonia
depuis les disquettes d’installation.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Speed Bonus</source>
        <translation>Bonus vitesse</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>High Run</source>
        <translation>Série max</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Stack card, %1</source>
        <translation>Carte de la pile,&#xa0;%1</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>jouable</translation>
    </message>
    <message>
        <source>does not fit</source>
        <translation>ne convient pas</translation>
    </message>
    <message>
        <source>Practice: no round clock, Ctrl+Z takes a press back</source>
        <translation>Entraînement&#xa0;: pas d’horloge de manche, Ctrl+Z annule un coup</translation>
    </message>
    <message>
        <source>Castle %1 bonus %2, paid</source>
        <translation>Bonus du château&#xa0;%1&#xa0;:&#xa0;%2, payé</translation>
    </message>
    <message>
        <source>Castle %1 bonus, %2 when cleared</source>
        <translation>Bonus du château&#xa0;%1&#xa0;:&#xa0;%2 une fois conquis</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>Refused: the stack</source>
        <translation>Refusé&#xa0;: la pile</translation>
    </message>
    <message>
        <source>Refused: %1 does not fit on %2</source>
        <translation>Refusé&#xa0;: %1 ne va pas sur %2</translation>
    </message>
    <message>
        <source>clears all five castles</source>
        <translation>conquiert les cinq châteaux</translation>
    </message>
    <message>
        <source>best line</source>
        <translation>meilleur coup</translation>
    </message>
    <message>
        <source>cards that fit</source>
        <translation>cartes qui conviennent</translation>
    </message>
    <message>
        <source>Hint, %1: %2</source>
        <translation>Indice, %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>turn the stack</source>
        <translation>retourner la pile</translation>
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
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password Entry</source>
        <translation>Saisie du mot de passe</translation>
    </message>
    <message>
        <source>Leading or trailing spaces are not allowed</source>
        <translation>Les espaces au début ou à la fin ne sont pas permises</translation>
    </message>
    <message>
        <source>Password cannot have more then 10 characters!</source>
        <translation>Le mot de passe ne peut pas dépasser 10 caractères&#xa0;!</translation>
    </message>
    <message>
        <source>You need to enter a password.
before you can play Merlonia.
This password will be used to
enable the &apos;Erase High Scores&apos;
button.
Would you like to do this now?</source>
        <translation>Vous devez saisir un mot de passe
avant de pouvoir jouer à Merlonia.
Ce mot de passe servira
à activer le bouton «&#xa0;Effacer
les scores&#xa0;».
Voulez-vous le faire maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Enter your password (max. 10 characters)</source>
        <translation>Saisissez votre mot de passe (10 caractères max.)</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message>
        <source>You entered a wrong password.
Would you like to try again?</source>
        <translation>Vous avez saisi un mauvais mot de passe.
Voulez-vous réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Mauvais mot de passe</translation>
    </message>
    <message>
        <source>Would you like to enable
the &apos;Erase High Scores&apos; button?</source>
        <translation>Voulez-vous activer
le bouton «&#xa0;Effacer les scores&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Orvanel</source>
        <translation>Orvanel</translation>
    </message>
    <message>
        <source>Would you like to change your password</source>
        <translation>Voulez-vous changer votre mot de passe</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Enter your new password (max. 10 characters)</source>
        <translation>Saisissez votre nouveau mot de passe (10 caractères max.)</translation>
    </message>
    <message>
        <source>New Password Entry</source>
        <translation>Saisie du nouveau mot de passe</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>A directory, required for Merlonia to work,
is missing or corrupt. Reinstall Merlonia
from the installation diskettes or CD-ROM!</source>
        <translation>Un dossier nécessaire au fonctionnement de Merlonia
manque ou est endommagé. Réinstallez Merlonia
depuis les disquettes d’installation ou le CD-ROM&#xa0;!</translation>
    </message>
    <message>
        <source>Missing Directory</source>
        <translation>Dossier manquant</translation>
    </message>
    <message>
        <source>Missing File ( %1 )</source>
        <translation>Fichier manquant (&#xa0;%1 )</translation>
    </message>
    <message>
        <source>A required picture file %1
could not be found or is corrupt. Although
you can continue to play, we recommend to
reinstall Merlonia from the installation
diskettes or CD-ROM.</source>
        <translation>Le fichier d’image&#xa0;%1, nécessaire,
est introuvable ou endommagé. Vous pouvez
continuer à jouer, mais nous vous conseillons
de réinstaller Merlonia depuis les disquettes
d’installation ou le CD-ROM.</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Image&#xa0;:&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>No Name</source>
        <translation>Sans nom</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics in %1 could not be read.</source>
        <translation>Les statistiques de&#xa0;%1 n’ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The statistics in %1 could not be read; the file is kept as %2 and counting starts anew.</source>
        <translation>Les statistiques de&#xa0;%1 n’ont pas pu être lues&#xa0;; le fichier est gardé sous&#xa0;%2 et le comptage repart de zéro.</translation>
    </message>
    <message>
        <source>The statistics in %1 were written by a later version of Merlonia; this one leaves them as they are and keeps today&apos;s games to itself.</source>
        <translation>Les statistiques de&#xa0;%1 ont été écrites par une version plus récente de Merlonia&#xa0;; celle-ci les laisse telles quelles et garde les parties d’aujourd’hui pour elle.</translation>
    </message>
    <message>
        <source>Round 1</source>
        <translation>Manche 1</translation>
    </message>
    <message>
        <source>Round 2</source>
        <translation>Manche 2</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Manche bonus</translation>
    </message>
    <message>
        <source>fifth castle</source>
        <translation>cinquième château</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>temps écoulé</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 h %2 min %3 s</source>
        <translation>%1 h&#xa0;%2 min&#xa0;%3 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min&#xa0;%2 s</translation>
    </message>
    <message>
        <source>%1 / not measured</source>
        <translation>%1 / non mesuré</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 /&#xa0;%2</translation>
    </message>
    <message>
        <source>%1 / %2 (%3)</source>
        <translation>%1 /&#xa0;%2 (%3)</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>%1 started, %2 finished</source>
        <translation>%1 commencées,&#xa0;%2 terminées</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Manches</translation>
    </message>
    <message>
        <source>%1 (fifth castle %2, Take Score %3, time-out %4)</source>
        <translation>%1 (cinquième château&#xa0;%2, Encaisser&#xa0;%3, temps écoulé&#xa0;%4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;:&#xa0;%2</translation>
    </message>
    <message>
        <source>Castles cleared in a round</source>
        <translation>Châteaux conquis par manche</translation>
    </message>
    <message>
        <source>Bonus Rounds reached</source>
        <translation>Manches bonus atteintes</translation>
    </message>
    <message>
        <source>Gambles</source>
        <translation>Quitte ou double</translation>
    </message>
    <message>
        <source>%1 offered, %2 taken, %3 won, %4 lost</source>
        <translation>%1 proposés,&#xa0;%2 joués,&#xa0;%3 gagnés,&#xa0;%4 perdus</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Scores finaux</translation>
    </message>
    <message>
        <source>best %1, average %2</source>
        <translation>meilleur&#xa0;%1, moyenne&#xa0;%2</translation>
    </message>
    <message>
        <source>Last final scores</source>
        <translation>Derniers scores finaux</translation>
    </message>
    <message>
        <source>Round gains</source>
        <translation>Gains par manche</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Plus longue série</translation>
    </message>
    <message>
        <source>Time at the table</source>
        <translation>Temps à la table</translation>
    </message>
    <message>
        <source>Share of the best possible</source>
        <translation>Part du meilleur possible</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>no round ended yet</source>
        <translation>aucune manche terminée</translation>
    </message>
    <message>
        <source>Last game, %1, you / best possible</source>
        <translation>Dernière partie,&#xa0;%1, vous / meilleur possible</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1,&#xa0;%2</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Statistics can only be reset with your password.
Choose one in the start menu first.</source>
        <translation>Les statistiques ne se réinitialisent qu’avec votre mot de passe.
Choisissez-en d’abord un dans le menu de départ.</translation>
    </message>
    <message>
        <source>You entered a wrong password.
The statistics stay as they are.</source>
        <translation>Vous avez saisi un mauvais mot de passe.
Les statistiques restent telles quelles.</translation>
    </message>
    <message>
        <source>Reset all statistics?
Every game counted so far is forgotten.</source>
        <translation>Réinitialiser toutes les statistiques&#xa0;?
Toutes les parties comptées jusqu’ici seront oubliées.</translation>
    </message>
    <message>
        <source>There is not enough memory to save the statistics in %1.</source>
        <translation>La mémoire manque pour enregistrer les statistiques dans&#xa0;%1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 rounds measured</source>
        <translation>
            <numerusform>%1 sur&#xa0;%2 manche mesurée</numerusform>
            <numerusform>%1 sur&#xa0;%2 manches mesurées</numerusform>
        </translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Practice games, counted apart</source>
        <translation>Parties d’entraînement, comptées à part</translation>
    </message>
    <message numerus="yes">
        <source>%1 started, %2 finished, %3 rounds</source>
        <translation>
            <numerusform>%1 commencées,&#xa0;%2 terminées,&#xa0;%3 manche</numerusform>
            <numerusform>%1 commencées,&#xa0;%2 terminées,&#xa0;%3 manches</numerusform>
        </translation>
    </message>
    <message>
        <source>Last game played</source>
        <translation>Dernière partie jouée</translation>
    </message>
    <message>
        <source>not numbered</source>
        <translation>sans numéro</translation>
    </message>
    <message>
        <source>Game %1 (game of the day)</source>
        <translation>Partie&#xa0;%1 (partie du jour)</translation>
    </message>
    <message>
        <source>Merlonia, game of the day %1 (game %2): %3 points, best possible not measured</source>
        <translation>Merlonia, partie du jour&#xa0;%1 (partie&#xa0;%2)&#xa0;:&#xa0;%3 points, meilleur possible non mesuré</translation>
    </message>
    <message>
        <source>Merlonia, game of the day %1 (game %2): %3 points, %4 of the best possible</source>
        <translation>Merlonia, partie du jour&#xa0;%1 (partie&#xa0;%2)&#xa0;:&#xa0;%3 points,&#xa0;%4 du meilleur possible</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 rounds played without a hint, %3</source>
        <translation>
            <numerusform>%1 manche sur&#xa0;%2 jouée sans indice,&#xa0;%3</numerusform>
            <numerusform>%1 manches sur&#xa0;%2 jouées sans indice,&#xa0;%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hints used</source>
        <translation>
            <numerusform>%1 indice utilisé</numerusform>
            <numerusform>%1 indices utilisés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatsChart</name>
    <message>
        <source>Chart of the last games: no game finished yet</source>
        <translation>Graphique des dernières parties&#xa0;: aucune partie terminée</translation>
    </message>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2, share of the best possible from %3 to %4</source>
        <translation>
            <numerusform>Graphique de la dernière partie&#xa0;: score final de&#xa0;%1 à&#xa0;%2, part du meilleur possible de&#xa0;%3 à&#xa0;%4</numerusform>
            <numerusform>Graphique des&#xa0;%n dernières parties&#xa0;: scores finaux de&#xa0;%1 à&#xa0;%2, part du meilleur possible de&#xa0;%3 à&#xa0;%4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2</source>
        <translation>
            <numerusform>Graphique de la dernière partie&#xa0;: score final de&#xa0;%1 à&#xa0;%2</numerusform>
            <numerusform>Graphique des&#xa0;%n dernières parties&#xa0;: scores finaux de&#xa0;%1 à&#xa0;%2</numerusform>
        </translation>
    </message>
    <message>
        <source>  Final scores</source>
        <translation>  Scores finaux</translation>
    </message>
    <message>
        <source>Share of the best possible (top: 100%)</source>
        <translation>Part du meilleur possible (en haut&#xa0;: 100&#xa0;%)</translation>
    </message>
    <message>
        <source>No game finished yet</source>
        <translation>Aucune partie terminée</translation>
    </message>
    <message>
        <source>older</source>
        <translation>plus anciennes</translation>
    </message>
    <message>
        <source>last game</source>
        <translation>dernière partie</translation>
    </message>
</context>
<context>
    <name>StatsWindow</name>
    <message>
        <source>Statistics	Ctrl+I</source>
        <translation>Statistiques	Ctrl+I</translation>
    </message>
    <message>
        <source>Merlonia Statistics</source>
        <translation>Statistiques de Merlonia</translation>
    </message>
    <message>
        <source>Your games of Merlonia</source>
        <translation>Vos parties de Merlonia</translation>
    </message>
    <message>
        <source>&amp;Reset statistics</source>
        <translation>&amp;Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;:&#xa0;%2</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>Gardées dans&#xa0;%1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistrées&#xa0;:&#xa0;%1</translation>
    </message>
    <message>
        <source>Show the best line</source>
        <translation>Voir le meilleur chemin</translation>
    </message>
    <message>
        <source>Show the best line of %1</source>
        <translation>Montrer le meilleur chemin de la&#xa0;%1</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>Undo the last press	Ctrl+Z</source>
        <translation>Annuler le dernier coup	Ctrl+Z</translation>
    </message>
    <message>
        <source>Copy the result of the game of the day</source>
        <translation>Copier le résultat de la partie du jour</translation>
    </message>
    <message>
        <source>This line is now on the clipboard, ready to share:
%1</source>
        <translation>Cette ligne est maintenant dans le presse-papiers, prête à être partagée&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>Zephhisc</name>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>  Enter your name  (10 characters max.) and click &apos;Ok&apos;.</source>
        <translation>  Entrez votre nom  (10 caractères max.) et cliquez sur «&#xa0;Ok&#xa0;».</translation>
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
        <translation>%1&#xa0;%2 – un jeu de cartes et de châteaux</translation>
    </message>
    <message>
        <source>Merlonia cannot run in 16 color mode.
Change your screen setting to at least
256 colors. If your graphic card does not
support at least 256 colors, you need to
upgrade to a better graphic card.</source>
        <translation>Merlonia ne peut pas fonctionner en 16 couleurs.
Réglez votre écran sur au moins
256 couleurs. Si votre carte graphique ne
permet pas 256 couleurs, il vous faut
une meilleure carte graphique.</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>Réglage de l’écran</translation>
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
        <translation>Votre écran est réglé sur
256 couleurs. Si votre carte graphique
permet un réglage plus élevé,
nous vous conseillons de le
changer. Merlonia utilise des images
en 24 bits&#xa0;: vous n’aurez la meilleure
qualité d’affichage que si votre
écran est réglé en couleurs 24 bits.</translation>
    </message>
    <message>
        <source>Merlonia Screen Setting</source>
        <translation>Réglage de l’écran de Merlonia</translation>
    </message>
    <message>
        <source>Screen Setting: %1 bit color (256 colors)</source>
        <translation>Écran&#xa0;: couleurs %1 bits (256 couleurs)</translation>
    </message>
    <message>
        <source>Screen Setting: %1 bit color</source>
        <translation>Écran&#xa0;: couleurs %1 bits</translation>
    </message>
    <message>
        <source>Click on the &apos;Start Game&apos; button to start Merlonia. If you would like to erase the high scores or change your password, click on the &apos;Password&apos; button. To watch %1&apos;s pictures click on the &apos;%1&apos; button.</source>
        <translation>Cliquez sur le bouton «&#xa0;Jouer&#xa0;» pour lancer Merlonia. Pour effacer les meilleurs scores ou changer votre mot de passe, cliquez sur le bouton «&#xa0;Mot de passe&#xa0;». Pour voir les images de&#xa0;%1, cliquez sur le bouton «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument non valide</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Merlonia speaks the language you chose from its next start.</source>
        <translation>Merlonia parlera la langue choisie dès son prochain démarrage.</translation>
    </message>
    <message>
        <source>Merlonia Start Menu</source>
        <translation>Menu de départ de Merlonia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Erase &amp;High Scores</source>
        <translation>Effacer les &amp;scores</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Exit Game</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>Mot de &amp;passe</translation>
    </message>
</context>
<context>
    <name>Zephmess</name>
    <message>
        <source>Get ready</source>
        <translation>Préparez-vous</translation>
    </message>
    <message>
        <source>Get ready for Round 2</source>
        <translation>Préparez-vous pour la Manche 2</translation>
    </message>
    <message>
        <source>Get ready for Bonus Round</source>
        <translation>Préparez-vous pour la manche bonus</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Préparez-vous...</translation>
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
        <translation>Aucune information disponible</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Start Slide</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>Print Picture</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The picture tour has no pictures to show.</source>
        <translation>La visite en images n’a aucune image à montrer.</translation>
    </message>
    <message>
        <source>Stop Slide</source>
        <translation>Arrêter</translation>
    </message>
</context>
</TS>
