<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version %1  (Windows 95/98)</source>
        <translation>Versão %1  (Windows 95/98)</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
    <message>
        <source>About MyApp</source>
        <translation>Sobre o MeuApp</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Título do aplicativo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info do &amp;sistema...</translation>
    </message>
</context>
<context>
    <name>BestLineWindow</name>
    <message>
        <source>turn the stack</source>
        <translation>virar o monte</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Pontuar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Merlonia Best Line</source>
        <translation>Merlonia – a melhor linha</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Voltar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Forward &gt;</source>
        <translation>Avançar &gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1: the best line</source>
        <translation>%1: a melhor linha</translation>
    </message>
    <message>
        <source>The deal as it was dealt. Its best line is not known yet.</source>
        <translation>A distribuição como foi dada. A melhor linha dela ainda não é conhecida.</translation>
    </message>
    <message>
        <source>Press %1 of %2: %3.</source>
        <translation>Jogada %1 de %2: %3.</translation>
    </message>
    <message>
        <source>Next: %1.</source>
        <translation>Próxima: %1.</translation>
    </message>
    <message>
        <source>The round is over.</source>
        <translation>A rodada terminou.</translation>
    </message>
    <message>
        <source>Best gain: %1, all five castles cleared.</source>
        <translation>Melhor ganho: %1, os cinco castelos conquistados.</translation>
    </message>
    <message>
        <source>Best gain: %1; all five castles could be cleared, but for fewer points.</source>
        <translation>Melhor ganho: %1; os cinco castelos podiam ser conquistados, mas por menos pontos.</translation>
    </message>
    <message>
        <source>Best gain: %1; the five castles could not all be cleared.</source>
        <translation>Melhor ganho: %1; os cinco castelos não podiam ser todos conquistados.</translation>
    </message>
    <message>
        <source>Best gain: %1; whether all five castles could be cleared is not known.</source>
        <translation>Melhor ganho: %1; não se sabe se os cinco castelos podiam ser todos conquistados.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1, all five castles cleared.</source>
        <translation>Melhor ganho achado no tempo da busca: %1, os cinco castelos conquistados.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; all five castles could be cleared, but for fewer points.</source>
        <translation>Melhor ganho achado no tempo da busca: %1; os cinco castelos podiam ser conquistados, mas por menos pontos.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; the five castles could not all be cleared.</source>
        <translation>Melhor ganho achado no tempo da busca: %1; os cinco castelos não podiam ser todos conquistados.</translation>
    </message>
    <message>
        <source>Best gain found in the search&apos;s time: %1; whether all five castles could be cleared is not known.</source>
        <translation>Melhor ganho achado no tempo da busca: %1; não se sabe se os cinco castelos podiam ser todos conquistados.</translation>
    </message>
    <message>
        <source>Your gain: %1.</source>
        <translation>Seu ganho: %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Castles cleared</source>
        <translation>Castelos conquistados</translation>
    </message>
    <message>
        <source>%1 of 5</source>
        <translation>%1 de 5</translation>
    </message>
    <message>
        <source>Pile</source>
        <translation>Maço</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message numerus="yes">
        <source>The deal as it was dealt, %n presses to come.</source>
        <translation>
            <numerusform>A distribuição como foi dada, falta %n jogada.</numerusform>
            <numerusform>A distribuição como foi dada, faltam %n jogadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game %1, %2: the best line</source>
        <translation>Jogo %1, %2: a melhor linha</translation>
    </message>
    <message>
        <source>The deal as it was dealt. Its best line is being searched for.</source>
        <translation>A distribuição como foi dada. A melhor linha dela está sendo procurada.</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>Ace</source>
        <translation>Ás</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatro</translation>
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
        <translation>Sete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Oito</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valete</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dama</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rei</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>espadas</translation>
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
        <translation>Pasta de dados: %1</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>“%1 --help” mostra as opções.</translation>
    </message>
    <message>
        <source>Merlonia, a card game: take five castles of cards down onto the stack,
one rank up or down at a time, against the round clock.</source>
        <translation>Merlonia, um jogo de cartas: desmonte cinco castelos de cartas sobre o monte,
um valor acima ou abaixo de cada vez, contra o relógio da rodada.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>Show the folder the game&apos;s data is read from and the folder your high scores and password are kept in, then exit.</source>
        <translation>Mostrar a pasta de onde o jogo lê seus dados e a pasta onde ficam seus recordes e sua senha, e sair.</translation>
    </message>
    <message>
        <source>Show the statistics of your games, then exit.</source>
        <translation>Mostrar as estatísticas das suas partidas e sair.</translation>
    </message>
    <message>
        <source>With --statistics: as one JSON object.</source>
        <translation>Com --statistics: como um único objeto JSON.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opções]</translation>
    </message>
    <message>
        <source>Your high scores and password are kept in the folder that
&apos;%1 --paths&apos; shows.</source>
        <translation>Seus recordes e sua senha ficam na pasta
que “%1 --paths” mostra.</translation>
    </message>
    <message>
        <source>--json goes with --statistics.</source>
        <translation>--json só vale junto com --statistics.</translation>
    </message>
    <message>
        <source>Start with game number N (1 to %1); its score does not enter the high-score table.</source>
        <translation>Começar com o jogo número N (1 a %1); a pontuação dele não entra na tabela de recordes.</translation>
    </message>
    <message>
        <source>Start with the game of the day, the same for everybody today.</source>
        <translation>Começar com o jogo do dia, o mesmo para todo mundo hoje.</translation>
    </message>
    <message>
        <source>--game and --daily cannot go together.</source>
        <translation>--game e --daily não podem ir juntos.</translation>
    </message>
    <message>
        <source>Start with a practice game (of --game N or --daily, else a new number): no round clock, Ctrl+Z takes a press back, no high score.</source>
        <translation>Começar com um jogo de treino (de --game N ou --daily, senão de um número novo): sem relógio da rodada, Ctrl+Z desfaz uma jogada, sem recorde.</translation>
    </message>
    <message>
        <source>Player files (Scores.log, Inf.log, Statistics.log): %1</source>
        <translation>Arquivos do jogador (Scores.log, Inf.log, Statistics.log): %1</translation>
    </message>
    <message>
        <source>%1... (%2 characters)</source>
        <translation>%1... (%2 caracteres)</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
</context>
<context>
    <name>DeckChooser</name>
    <message>
        <source>Card Deck</source>
        <translation>Baralho</translation>
    </message>
    <message>
        <source>Card decks</source>
        <translation>Baralhos</translation>
    </message>
    <message>
        <source>Merlonia&apos;s own cards</source>
        <translation>As cartas do Merlonia</translation>
    </message>
    <message>
        <source>Looking at the installed decks...</source>
        <translation>Verificando os baralhos instalados...</translation>
    </message>
    <message>
        <source>Preview of the deck</source>
        <translation>Prévia do baralho</translation>
    </message>
    <message>
        <source>Card Deck…</source>
        <translation>Baralho…</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The file %1 belongs to another user, so Merlonia does not use it.</source>
        <translation>O arquivo %1 pertence a outro usuário, então o Merlonia não o usa.</translation>
    </message>
    <message>
        <source>Merlonia starts with its usual settings and keeps what you change for this game only.</source>
        <translation>O Merlonia começa com as configurações de sempre e guarda o que você mudar só para este jogo.</translation>
    </message>
    <message>
        <source>Your high scores and your password last for this game only.</source>
        <translation>Seus recordes e sua senha valem só para este jogo.</translation>
    </message>
    <message>
        <source>The folder %1 is a link that is not yours or leads to a folder that is not yours, so Merlonia keeps none of your files there.</source>
        <translation>A pasta %1 é um link que não é seu ou que leva a uma pasta que não é sua, então o Merlonia não guarda nenhum arquivo seu lá.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2.</source>
        <translation>O arquivo %1 não pode ser aberto: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2.</source>
        <translation>O arquivo %1 não pode ser criado: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>O arquivo %1 não pode ser lido: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>O arquivo %1 não pode ser gravado: %2.</translation>
    </message>
    <message>
        <source>The file %1 is a folder, not a file, so Merlonia cannot use it.</source>
        <translation>O arquivo %1 é uma pasta, não um arquivo, então o Merlonia não pode usá-lo.</translation>
    </message>
    <message>
        <source>The file %1 is a named pipe, not a file, so Merlonia cannot use it.</source>
        <translation>O arquivo %1 é um pipe nomeado, não um arquivo, então o Merlonia não pode usá-lo.</translation>
    </message>
    <message>
        <source>The file %1 is a device, not a file, so Merlonia cannot use it.</source>
        <translation>O arquivo %1 é um dispositivo, não um arquivo, então o Merlonia não pode usá-lo.</translation>
    </message>
    <message>
        <source>The file %1 is a socket, not a file, so Merlonia cannot use it.</source>
        <translation>O arquivo %1 é um socket, não um arquivo, então o Merlonia não pode usá-lo.</translation>
    </message>
    <message>
        <source>The file %1 is something other than a file, not a file, so Merlonia cannot use it.</source>
        <translation>O arquivo %1 não é um arquivo comum, então o Merlonia não pode usá-lo.</translation>
    </message>
    <message>
        <source>The file %1 is a link to a file that does not exist; Merlonia does not create files through such a link.</source>
        <translation>O arquivo %1 é um link para um arquivo que não existe; o Merlonia não cria arquivos por meio de um link assim.</translation>
    </message>
    <message>
        <source>The file %1 is a link that is not yours or leads to a file that is not yours; Merlonia does not write through it.</source>
        <translation>O arquivo %1 é um link que não é seu ou que leva a um arquivo que não é seu; o Merlonia não grava por meio dele.</translation>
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
        <translation>O arquivo %1 passa dos %2 que um arquivo desses pode ter, então o Merlonia não o lê.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high run. %1
The game goes on.</source>
        <translation>O Merlonia não consegue salvar a melhor sequência. %1
O jogo continua.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high run in %1: %2.</source>
        <translation>O Merlonia não consegue salvar a melhor sequência em %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot save your password. %1
The game goes on.</source>
        <translation>O Merlonia não consegue salvar sua senha. %1
O jogo continua.</translation>
    </message>
    <message>
        <source>Merlonia cannot save your password in %1: %2.</source>
        <translation>O Merlonia não consegue salvar sua senha em %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high scores. %1
The game goes on.</source>
        <translation>O Merlonia não consegue salvar os recordes. %1
O jogo continua.</translation>
    </message>
    <message>
        <source>Merlonia cannot save the high scores in %1: %2.</source>
        <translation>O Merlonia não consegue salvar os recordes em %1: %2.</translation>
    </message>
    <message>
        <source>Merlonia cannot create its folder %1: %2.
It keeps your high scores and your password there.
Make sure you may write in %3, then start Merlonia again.</source>
        <translation>O Merlonia não consegue criar sua pasta %1: %2.
É nela que ficam seus recordes e sua senha.
Verifique se você pode gravar em %3 e abra o Merlonia de novo.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>A pasta %1 não pode ser lida: %2.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user, so Merlonia keeps none of your files there.</source>
        <translation>A pasta %1 pertence a outro usuário, então o Merlonia não guarda nenhum arquivo seu lá.</translation>
    </message>
    <message>
        <source>Merlonia can no longer keep your files in %1, so it keeps them in %2 from now on.</source>
        <translation>O Merlonia não pode mais guardar seus arquivos em %1, então a partir de agora os guarda em %2.</translation>
    </message>
    <message>
        <source>%1 went along.</source>
        <translation>Levados junto: %1.</translation>
    </message>
    <message>
        <source>What could not go along stays in %1.</source>
        <translation>O que não pôde ir junto fica em %1.</translation>
    </message>
</context>
<context>
    <name>GameChoices</name>
    <message>
        <source>Play the last game again</source>
        <translation>Jogar de novo o último jogo</translation>
    </message>
    <message>
        <source>Type the number of the game to play (1 to %1):</source>
        <translation>Digite o número do jogo que quer jogar (1 a %1):</translation>
    </message>
    <message>
        <source>Play game number…</source>
        <translation>Jogar o jogo número…</translation>
    </message>
    <message>
        <source>Game of the day</source>
        <translation>Jogo do dia</translation>
    </message>
    <message>
        <source>Play game number</source>
        <translation>Jogar o jogo número</translation>
    </message>
    <message>
        <source>Play this game again</source>
        <translation>Jogar este jogo de novo</translation>
    </message>
    <message>
        <source>Practise the last game</source>
        <translation>Treinar o último jogo</translation>
    </message>
    <message>
        <source>Practise game number…</source>
        <translation>Treinar o jogo número…</translation>
    </message>
    <message>
        <source>Practise game number</source>
        <translation>Treinar o jogo número</translation>
    </message>
    <message>
        <source>Practise this game</source>
        <translation>Treinar este jogo</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>%1 is not a game number. A game number is a whole number from 1 to %2.</source>
        <translation>%1 não é um número de jogo. Um número de jogo é um número inteiro de 1 a %2.</translation>
    </message>
    <message>
        <source>A game number cannot be negative. A game number is a whole number from 1 to %2.</source>
        <translation>Um número de jogo não pode ser negativo. Um número de jogo é um número inteiro de 1 a %2.</translation>
    </message>
    <message>
        <source>%1 is too large. A game number is a whole number from 1 to %2.</source>
        <translation>%1 é grande demais. Um número de jogo é um número inteiro de 1 a %2.</translation>
    </message>
    <message>
        <source>There is no game 0. A game number is a whole number from 1 to %2.</source>
        <translation>Não existe o jogo 0. Um número de jogo é um número inteiro de 1 a %2.</translation>
    </message>
    <message>
        <source>Game %1 (chosen by number)</source>
        <translation>Jogo %1 (escolhido pelo número)</translation>
    </message>
    <message>
        <source>Game %1 (played again)</source>
        <translation>Jogo %1 (jogado de novo)</translation>
    </message>
    <message>
        <source>Game %1 (game of the day %2)</source>
        <translation>Jogo %1 (jogo do dia %2)</translation>
    </message>
    <message>
        <source>Game %1 (practice)</source>
        <translation>Jogo %1 (treino)</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Jogo %1</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: you chose this game by its number. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Sua pontuação não entra na tabela de recordes: você escolheu este jogo pelo número. Só a pontuação de um jogo novo (Jogar ou Novo jogo) pode entrar nela.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: you played this game again. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Sua pontuação não entra na tabela de recordes: você jogou este jogo de novo. Só a pontuação de um jogo novo (Jogar ou Novo jogo) pode entrar nela.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: this was the game of the day. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Sua pontuação não entra na tabela de recordes: este foi o jogo do dia. Só a pontuação de um jogo novo (Jogar ou Novo jogo) pode entrar nela.</translation>
    </message>
    <message>
        <source>Your score is not entered in the high-score table: this was a practice game. Only a new game&apos;s score (Start Game, or New Game) can enter it.</source>
        <translation>Sua pontuação não entra na tabela de recordes: este foi um jogo de treino. Só a pontuação de um jogo novo (Jogar ou Novo jogo) pode entrar nela.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Contents</source>
        <translation>Sumário</translation>
    </message>
    <message>
        <source>Welcome to Merlonia! Five castles of cards stand on the table, and your task is to clear them, card by card, before the round clock runs out. Quick eyes, long runs and a little courage in the Hi-Lo gamble bring the big scores.</source>
        <translation>Bem-vindo ao Merlonia! Cinco castelos de cartas estão sobre a mesa, e sua missão é desmontá-los, carta por carta, antes que o relógio da rodada acabe. Olho rápido, sequências longas e um pouco de coragem no Alto ou Baixo trazem as grandes pontuações.</translation>
    </message>
    <message>
        <source>Choose a topic:</source>
        <translation>Escolha um assunto:</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Five castles of cards stand on the table. Each castle has a top card; the top row of 5 cards are the castle tops. Below them lie rows of 8, 7 and 6 cards, overlapping like the bricks of a wall. At the deal only the bottom row of 6 cards lies face up. A card turns face up as soon as every card covering it has been taken.</source>
        <translation>Cinco castelos de cartas estão sobre a mesa. Cada castelo tem uma carta do topo; a fileira de cima, de 5 cartas, são os topos dos castelos. Abaixo deles há fileiras de 8, 7 e 6 cartas, sobrepostas como os tijolos de um muro. Na distribuição, só a fileira de baixo, de 6 cartas, fica virada para cima. Uma carta é virada assim que todas as cartas que a cobrem forem tiradas.</translation>
    </message>
    <message>
        <source>Below the castles sits the stack: a pile of 25 face-down cards and one face-up card beside it, the stack card.</source>
        <translation>Abaixo dos castelos fica o monte: um maço de 25 cartas viradas para baixo e, ao lado, uma carta virada para cima, a carta do monte.</translation>
    </message>
    <message>
        <source>Click a face-up card that is one rank above or one rank below the stack card to take it onto the stack. It then becomes the new stack card. Suits do not matter, and the ranks go round the corner: King and Ace are neighbours, so on a King you may play a Queen or an Ace.</source>
        <translation>Clique numa carta virada para cima que esteja um valor acima ou abaixo da carta do monte para levá-la ao monte. Ela passa a ser a nova carta do monte. Os naipes não importam, e os valores dão a volta: Rei e Ás são vizinhos, então sobre um Rei você pode jogar uma Dama ou um Ás.</translation>
    </message>
    <message>
        <source>When no card fits, click the stack card to turn a new card from the pile. This costs 100 points and ends your run. A click on a card that does not fit is refused with a buzz.</source>
        <translation>Quando nenhuma carta serve, clique na carta do monte para virar uma nova carta do maço. Isso custa 100 pontos e encerra sua sequência. Um clique numa carta que não serve é recusado com um zumbido.</translation>
    </message>
    <message>
        <source>Taking a castle&apos;s top card clears that castle.</source>
        <translation>Tirar a carta do topo de um castelo conquista esse castelo.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>A run is the cards you take in a row without turning a new stack card. The first card of a run scores 100 points, the second 200, the third 300: the n-th card of a run scores 100 x n points. Reach a run of 7 and the game cheers &quot;Wow!&quot;; at 14 it is &quot;Awesome!&quot;. The longest run you have ever played is kept as the High Run.</source>
        <translation>Uma sequência são as cartas que você tira seguidas sem virar uma nova carta do monte. A primeira carta de uma sequência vale 100 pontos, a segunda 200, a terceira 300: a enésima carta de uma sequência vale 100 x n pontos. Numa sequência de 7 o jogo comemora “Uau!”; com 14, é “Incrível!”. A maior sequência que você já jogou fica guardada como melhor sequência.</translation>
    </message>
    <message>
        <source>Turning a new stack card from the pile costs 100 points and starts a new run.</source>
        <translation>Virar uma nova carta do maço custa 100 pontos e começa uma nova sequência.</translation>
    </message>
    <message>
        <source>Clearing castles pays more and more within a round: the first castle cleared pays 2,000 points, the second 4,000, the third 6,000, the fourth 8,000 and the fifth 10,000.</source>
        <translation>Conquistar castelos paga cada vez mais dentro de uma rodada: o primeiro castelo conquistado paga 2.000 pontos, o segundo 4.000, o terceiro 6.000, o quarto 8.000 e o quinto 10.000.</translation>
    </message>
    <message>
        <source>The Speed Bonus starts at 1,200 points. The round clock starts with your first move, and every 4 seconds the Speed Bonus drops by 50.</source>
        <translation>O bônus de velocidade começa em 1.200 pontos. O relógio da rodada começa com sua primeira jogada, e a cada 4 segundos o bônus de velocidade cai 50.</translation>
    </message>
    <message>
        <source>If you cleared at least three castles when the round ends, you earn an end-of-round bonus: 1,000 points for every card still left in the pile, plus the Speed Bonus that is left.</source>
        <translation>Se você conquistou pelo menos três castelos quando a rodada termina, ganha um bônus de fim de rodada: 1.000 pontos por carta que ainda restar no maço, mais o bônus de velocidade que sobrou.</translation>
    </message>
    <message>
        <source>Rounds and the Bonus Round</source>
        <translation>As rodadas e a rodada bônus</translation>
    </message>
    <message>
        <source>A round ends in one of three ways: you clear the fifth castle, you click Take Score, or the time runs out 96 seconds after your first move.</source>
        <translation>Uma rodada termina de um de três jeitos: você conquista o quinto castelo, clica em Pontuar ou o tempo acaba, 96 segundos depois da sua primeira jogada.</translation>
    </message>
    <message>
        <source>Every game starts with 2,500 points and has two rounds, Round 1 and Round 2. Round 2 starts with at least 2,500 points, even if the first round went badly.</source>
        <translation>Todo jogo começa com 2.500 pontos e tem duas rodadas, a Rodada 1 e a Rodada 2. A Rodada 2 começa com pelo menos 2.500 pontos, mesmo que a primeira rodada tenha ido mal.</translation>
    </message>
    <message>
        <source>End Round 2 with 80,000 points or more and you have earned a Bonus Round: one more deal to raise your score even higher.</source>
        <translation>Termine a Rodada 2 com 80.000 pontos ou mais e você ganha uma rodada bônus: mais uma distribuição para levar sua pontuação ainda mais alto.</translation>
    </message>
    <message>
        <source>After every round the Hi-Lo gamble is offered.</source>
        <translation>Depois de cada rodada é oferecido o Alto ou Baixo.</translation>
    </message>
    <message>
        <source>The Hi-Lo Gamble</source>
        <translation>O Alto ou Baixo</translation>
    </message>
    <message>
        <source>After every round you may gamble with your score. A Smiley appears: click it within about 3.5 seconds to play, or let it pass to keep your score as it is.</source>
        <translation>Depois de cada rodada você pode apostar sua pontuação. Aparece um Smiley: clique nele em cerca de 3,5 segundos para jogar, ou deixe passar para manter sua pontuação como está.</translation>
    </message>
    <message>
        <source>In the gamble, cards flash one after another, alternately from a low range (Two to Seven) and a high range (Eight to King). Click High while a high card shows, or Low while a low card shows. If you are right, you win and your score grows by half. If you miss, your score is halved.</source>
        <translation>Na aposta, as cartas piscam uma depois da outra, alternando entre uma faixa baixa (Dois a Sete) e uma alta (Oito a Rei). Clique em Alta enquanto aparece uma carta alta, ou em Baixa enquanto aparece uma baixa. Se acertar, você ganha e sua pontuação cresce pela metade. Se errar, sua pontuação cai pela metade.</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>The five best scores are kept, each with the player&apos;s name. When your final score beats the fifth score in the table, it enters the table and you type your name: up to 10 characters, shown in capital letters.</source>
        <translation>As cinco melhores pontuações ficam guardadas, cada uma com o nome do jogador. Quando sua pontuação final bate a quinta da tabela, ela entra na tabela e você digita seu nome: até 10 caracteres, mostrados em maiúsculas.</translation>
    </message>
    <message>
        <source>After a game, the Take Score button reads New Game: click it to start again.</source>
        <translation>Depois de um jogo, o botão Pontuar passa a dizer Novo jogo: clique nele para começar de novo.</translation>
    </message>
    <message>
        <source>A little secret: double-click the panel at the bottom of the table. The title gains a blank, and in the Hi-Lo gamble the High and Low buttons appear at once.</source>
        <translation>Um pequeno segredo: dê um duplo clique no painel embaixo da mesa. O título ganha um espaço, e no Alto ou Baixo os botões Alta e Baixa aparecem na hora.</translation>
    </message>
    <message>
        <source>The Start Menu and the Password</source>
        <translation>O menu inicial e a senha</translation>
    </message>
    <message>
        <source>The start menu offers Start Game, Exit Game, Help, About, the picture tour (the button shows the name of the person whose pictures they are), Password and Erase High Scores.</source>
        <translation>O menu inicial oferece Jogar, Sair, Ajuda, Sobre, o passeio de fotos (o botão mostra o nome da pessoa dona das fotos), Senha e Apagar recordes.</translation>
    </message>
    <message>
        <source>On the very first start you must choose a password. It may be 1 to 10 characters long and must not begin or end with a space.</source>
        <translation>Na primeiríssima vez você precisa escolher uma senha. Ela pode ter de 1 a 10 caracteres e não pode começar nem terminar com espaço.</translation>
    </message>
    <message>
        <source>The Password button asks for your password. Once you have given it, you may enable the Erase High Scores button or change the password.</source>
        <translation>O botão Senha pede sua senha. Depois de informá-la, você pode ativar o botão Apagar recordes ou trocar a senha.</translation>
    </message>
    <message>
        <source>The Picture Tour</source>
        <translation>O passeio de fotos</translation>
    </message>
    <message>
        <source>The picture tour shows a collection of travel pictures, each with its story. Use Previous and Next to move through the pictures. Start Slide starts a slide show that shows a new picture every 8 seconds; Stop Slide stops it again. Print Picture prints the picture you are looking at, and Exit takes you back to the start menu.</source>
        <translation>O passeio de fotos mostra uma coleção de fotos de viagem, cada uma com sua história. Use Anterior e Próxima para passar pelas fotos. Apresentação inicia uma apresentação que mostra uma nova foto a cada 8 segundos; Parar a interrompe. Imprimir imprime a foto que você está vendo, e Sair leva você de volta ao menu inicial.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>In every window, Return, Enter or Space presses the button that has the focus, and Tab moves the focus to the next button. M switches all sound off and on again; Merlonia remembers your choice. Escape closes the About box, this help and the high-score table when it only shows the table; it never ends a round, the gamble or a name you are typing.</source>
        <translation>Em toda janela, Return, Enter ou Espaço apertam o botão que está com o foco, e Tab leva o foco ao próximo botão. M desliga e religa todos os sons; o Merlonia lembra a sua escolha. Esc fecha a janela Sobre, esta ajuda e a tabela de recordes quando ela só mostra a tabela; nunca encerra uma rodada, a aposta ou um nome que você esteja digitando.</translation>
    </message>
    <message>
        <source>Ctrl and I opens your statistics from every window of the game (in the start menu, a right click offers them too): how many games and rounds you played, how the castles fell and the gambles went, your scores, and for every round how close you came to the best the deal allowed. Reset statistics there asks for your password first.</source>
        <translation>Ctrl e I abre suas estatísticas de qualquer janela do jogo (no menu inicial, um clique com o botão direito também oferece): quantos jogos e rodadas você jogou, como os castelos caíram e como foram as apostas, suas pontuações e, para cada rodada, o quanto você chegou perto do melhor que a distribuição permitia. Zerar estatísticas pede antes a sua senha.</translation>
    </message>
    <message>
        <source>Size: Ctrl and + makes every window of the game larger, Ctrl and - smaller, in steps from the size the game was made at up to three times that. Ctrl and 0 goes back to the size that suits your screen. You can also drag the edge of the game window, or maximise it: the table grows with the window and keeps its proportions, and the other windows take the same size. Merlonia remembers the size you chose.</source>
        <translation>Tamanho: Ctrl e + aumenta todas as janelas do jogo, Ctrl e - diminui, em passos desde o tamanho original do jogo até o triplo. Ctrl e 0 volta ao tamanho que combina com sua tela. Você também pode arrastar a borda da janela do jogo ou maximizá-la: a mesa cresce com a janela e mantém as proporções, e as outras janelas ficam do mesmo tamanho. O Merlonia lembra o tamanho escolhido.</translation>
    </message>
    <message>
        <source>At the table: Arrow keys: move the yellow ring over the cards you can take and the stack card (the first arrow key shows the ring). Return or Space: take the card in the ring, or turn the stack when the ring is on the stack card; a card that does not fit is refused with a buzz and, for a moment, a light red outline of dashes and dots, as with the mouse. S: turn a new stack card. T: Take Score (New Game after a game). H or ?: a hint. For about a second an outline shows the best card to take next: a double light blue line when all five castles can still be cleared that way, a dashed orange line when they cannot, a dotted white line around every card that fits when there was no time to think it through. An outline round the stack or Take Score says that this is the best thing to do. Escape: hide the ring.</source>
        <translation>Na mesa: Setas: mover o anel amarelo sobre as cartas que você pode tirar e sobre a carta do monte (a primeira seta mostra o anel). Return ou Espaço: tirar a carta do anel, ou virar o monte quando o anel está na carta do monte; uma carta que não serve é recusada com um zumbido e, por um instante, um contorno vermelho-claro de traços e pontos, como com o mouse. S: virar uma nova carta do monte. T: Pontuar (Novo jogo depois de um jogo). H ou ?: uma dica. Por cerca de um segundo um contorno mostra a melhor carta a tirar: duplo e azul-claro quando ainda dá para conquistar os cinco castelos assim, tracejado e laranja quando não dá, pontilhado e branco em volta de cada carta que serve quando não houve tempo de pensar. Um contorno em volta do monte ou de Pontuar diz que essa é a melhor coisa a fazer. Esc: esconder o anel.</translation>
    </message>
    <message>
        <source>In the Hi-Lo gamble: Space: the Smiley, to play. H or Up: High. L or Down: Low.</source>
        <translation>No Alto ou Baixo: Espaço: o Smiley, para jogar. H ou Seta para cima: Alta. L ou Seta para baixo: Baixa.</translation>
    </message>
    <message>
        <source>During the game, F10 and key combinations with Alt are ignored, so a slip of the finger cannot interrupt your round.</source>
        <translation>Durante o jogo, F10 e as combinações de teclas com Alt são ignoradas, para que um dedo escorregando não interrompa sua rodada.</translation>
    </message>
    <message>
        <source>Every game is a number that deals its cards. A right click on the panel below the table (or the Menu key) names the game and offers it again, a game by its number, the game of the day, and practice; the start menu&apos;s right click offers the same. Only a new game can enter the high-score table. A practice game has no round clock, and there Ctrl and Z takes your presses back one by one.</source>
        <translation>Todo jogo é um número que distribui suas cartas. Um clique com o botão direito no painel abaixo da mesa (ou a tecla Menu) dá o nome do jogo e o oferece de novo, além de um jogo pelo número, o jogo do dia e o treino; o clique com o botão direito no menu inicial oferece o mesmo. Só um jogo novo pode entrar na tabela de recordes. Um jogo de treino não tem relógio da rodada, e nele Ctrl e Z desfazem suas jogadas uma a uma.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Merlonia counts every game you play, in the file Statistics.log beside your high scores: the games you started and finished, how your rounds ended (the fifth castle, Take Score or the round clock), the castles you cleared in a round, the Bonus Rounds you reached, the gambles offered, taken, won and lost, your final scores and round gains, your longest run and the time you spent at the table.</source>
        <translation>O Merlonia conta cada jogo que você joga, no arquivo Statistics.log ao lado dos seus recordes: os jogos começados e terminados, como suas rodadas terminaram (o quinto castelo, Pontuar ou o relógio da rodada), os castelos conquistados numa rodada, as rodadas bônus alcançadas, as apostas oferecidas, aceitas, ganhas e perdidas, suas pontuações finais e ganhos por rodada, sua maior sequência e o tempo que você passou na mesa.</translation>
    </message>
    <message>
        <source>While you play a round, Merlonia works out on the side the best its deal allowed from the start. The statistics show each round of your last game as what you made and the best possible, and your share of the best over all your rounds, with a chart of your last 20 games: the bars are the final scores, the line your share of the best. A deal too hard to work out in time is left out of the share.</source>
        <translation>Enquanto você joga uma rodada, o Merlonia calcula em paralelo o melhor que a distribuição permitia desde o início. As estatísticas mostram cada rodada do seu último jogo como o que você fez e o melhor possível, e sua parte do melhor em todas as rodadas, com um gráfico dos seus últimos 20 jogos: as barras são as pontuações finais, a linha sua parte do melhor. Uma distribuição difícil demais de calcular a tempo fica fora da parte.</translation>
    </message>
    <message>
        <source>Ctrl and I opens the statistics from every window of the game; in the start menu a right click offers them too. Reset statistics asks for your password first and then starts the count anew.</source>
        <translation>Ctrl e I abre as estatísticas de qualquer janela do jogo; no menu inicial, um clique com o botão direito também as oferece. Zerar estatísticas pede antes a sua senha e depois começa a contagem do zero.</translation>
    </message>
    <message>
        <source>F1 opens this help from every window of the game, at the topic of that window: the start menu at the contents, the table at How to Play, the gamble at The Hi-Lo Gamble, the high scores and the name you enter at High Scores, the statistics and the best-line view at Statistics, the choice of a card deck at Card Decks and the picture tour at The Picture Tour.</source>
        <translation>F1 abre esta ajuda de qualquer janela do jogo, no assunto daquela janela: o menu inicial no sumário, a mesa em Como jogar, a aposta em O Alto ou Baixo, os recordes e o nome que você digita em Recordes, as estatísticas e a vista da melhor linha em Estatísticas, a escolha de um baralho em Baralhos e o passeio de fotos em O passeio de fotos.</translation>
    </message>
    <message>
        <source>Show the best line, beside each round of your last game and on the table&apos;s right-click menu after a round, opens the best-line view: the round&apos;s deal on a table of its own, played press by press along the best line that was found, with the score, the run, the castles cleared and the pile as the rules make them. An outline marks the next press: a double light blue line when the line clears all five castles, a dashed orange line when it cannot.</source>
        <translation>Ver a melhor linha, ao lado de cada rodada do seu último jogo e no menu do clique direito da mesa depois de uma rodada, abre a vista da melhor linha: a distribuição da rodada numa mesa só dela, jogada a jogada pela melhor linha encontrada, com os pontos, a sequência, os castelos conquistados e o maço como as regras os dão. Um contorno marca a próxima jogada: duplo e azul-claro quando a linha conquista os cinco castelos, tracejado e laranja quando não.</translation>
    </message>
    <message>
        <source>In the best-line view: Right arrow or Down: the next press. Left arrow or Up: one press back. Home: back to the deal as it was dealt. End: the end of the line, with the best gain and your own. Space: play the line by itself, two presses a second, from the deal when it is at its end; Space again pauses it. Escape: close the view. The buttons &lt; Back, Play, Forward &gt; and Close do the same.</source>
        <translation>Na vista da melhor linha: Seta para a direita ou para baixo: a próxima jogada. Seta para a esquerda ou para cima: uma jogada para trás. Home: de volta à distribuição como foi dada. End: o fim da linha, com o melhor ganho e o seu. Espaço: reproduzir a linha sozinha, duas jogadas por segundo, desde a distribuição quando ela está no fim; Espaço de novo a pausa. Esc: fechar a vista. Os botões &lt; Voltar, Reproduzir, Avançar &gt; e Fechar fazem o mesmo.</translation>
    </message>
    <message>
        <source>Once the game of the day is over, Copy the result of the game of the day on the table&apos;s right-click menu puts one line on the clipboard, ready to share: the day, the game&apos;s number, your final score and your share of the best possible.</source>
        <translation>Quando o jogo do dia termina, Copiar o resultado do jogo do dia no menu do clique direito da mesa põe uma linha na área de transferência, pronta para compartilhar: o dia, o número do jogo, seus pontos finais e sua parte do melhor possível.</translation>
    </message>
    <message>
        <source>Card Decks</source>
        <translation>Baralhos</translation>
    </message>
    <message>
        <source>Merlonia plays with cards of its own, and it can also play with a card deck installed on your desktop. Right-click the start menu and choose Card Deck…: the list shows Merlonia&apos;s own cards first, then every installed deck, each with a preview of an Ace, a King and its back. Choose one and click OK: the next game is dealt with it, and Merlonia remembers your choice.</source>
        <translation>O Merlonia joga com cartas próprias, mas também pode jogar com um baralho instalado no seu desktop. Clique com o botão direito no menu inicial e escolha Baralho…: a lista mostra primeiro as cartas do Merlonia, depois cada baralho instalado, cada um com uma prévia de um Ás, de um Rei e do seu verso. Escolha um e clique em OK: o próximo jogo é distribuído com ele, e o Merlonia lembra a sua escolha.</translation>
    </message>
    <message>
        <source>Decks come with the card games of your desktop, for example in the packages kdegames-card-data-kf5 and gnome-cards-data; decks in the same folders of your own data folder are offered too. A deck whose cards do not all draw is not offered. If the deck you chose is removed later, Merlonia plays with its own cards again.</source>
        <translation>Os baralhos vêm com os jogos de cartas do seu desktop, por exemplo nos pacotes kdegames-card-data-kf5 e gnome-cards-data; baralhos nas mesmas pastas da sua própria pasta de dados também são oferecidos. Um baralho cujas cartas não se desenham todas não é oferecido. Se o baralho escolhido for removido depois, o Merlonia volta a jogar com as próprias cartas.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>line %1: the file does not start with &quot;MERLONIA HELP&quot;</source>
        <translation>linha %1: o arquivo não começa com “MERLONIA HELP”</translation>
    </message>
    <message>
        <source>line %1: a topic without a number</source>
        <translation>linha %1: um assunto sem número</translation>
    </message>
    <message>
        <source>line %1: a second topic of one number</source>
        <translation>linha %1: um segundo assunto com o mesmo número</translation>
    </message>
    <message>
        <source>line %1: text before the first topic</source>
        <translation>linha %1: texto antes do primeiro assunto</translation>
    </message>
    <message>
        <source>line %1: a link without a topic number</source>
        <translation>linha %1: um link sem número de assunto</translation>
    </message>
    <message>
        <source>line %1: the file is empty</source>
        <translation>linha %1: o arquivo está vazio</translation>
    </message>
    <message>
        <source>line %1: the file has no topic</source>
        <translation>linha %1: o arquivo não tem nenhum assunto</translation>
    </message>
    <message>
        <source>line %1: a link to topic %2, which is not there</source>
        <translation>linha %1: um link para o assunto %2, que não existe</translation>
    </message>
    <message>
        <source>Merlonia Help</source>
        <translation>Ajuda do Merlonia</translation>
    </message>
    <message>
        <source>See also:</source>
        <translation>Veja também:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sumário</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Não foi possível abrir o arquivo de ajuda %1.</translation>
    </message>
</context>
<context>
    <name>HiLo</name>
    <message>
        <source>     High/Low Card</source>
        <translation>     Carta alta ou baixa</translation>
    </message>
    <message>
        <source>Wanna gamble? Click &apos;Smiley&apos; to raise or lower your score by 50% !!</source>
        <translation>Vai arriscar? Clique no Smiley para aumentar ou diminuir sua pontuação em 50%!!</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>Smiley</translation>
    </message>
    <message>
        <source>Gamble: raise or lower your score by 50%</source>
        <translation>Aposta: aumentar ou diminuir sua pontuação em 50%</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Bet on a high card, Eight to King</source>
        <translation>Apostar numa carta alta, de Oito a Rei</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Bet on a low card, Two to Seven</source>
        <translation>Apostar numa carta baixa, de Dois a Sete</translation>
    </message>
    <message>
        <source>%1, high</source>
        <translation>%1, alta</translation>
    </message>
    <message>
        <source>%1, low</source>
        <translation>%1, baixa</translation>
    </message>
    <message>
        <source>High card</source>
        <translation>Carta alta</translation>
    </message>
    <message>
        <source>Low card</source>
        <translation>Carta baixa</translation>
    </message>
</context>
<context>
    <name>Merlon</name>
    <message>
        <source>Take Score</source>
        <translation>Pontuar</translation>
    </message>
    <message>
        <source>Round 1</source>
        <translation>Rodada 1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Rodada bônus</translation>
    </message>
    <message>
        <source>Round 2</source>
        <translation>Rodada 2</translation>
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
            <numerusform>RESTAM %n CARTAS</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Castle %1 bonus</source>
        <translation>Bônus do castelo %1</translation>
    </message>
    <message>
        <source>Castle %1 bonus %2</source>
        <translation>Bônus do castelo %1: %2</translation>
    </message>
    <message>
        <source>Castle %1, cleared</source>
        <translation>Castelo %1, conquistado</translation>
    </message>
    <message>
        <source>Castle %1, standing</source>
        <translation>Castelo %1, de pé</translation>
    </message>
    <message>
        <source>Wow!</source>
        <translation>Uau!</translation>
    </message>
    <message>
        <source>Awesome!</source>
        <translation>Incrível!</translation>
    </message>
    <message>
        <source>A required picture file castle2.bmp
could not be found. Although you can
continue to play, we recommend to reinstall
Merlonia from the installation diskettes
or CD-ROM.</source>
        <translation>O arquivo de imagem necessário castle2.bmp
não foi encontrado. Você pode continuar
jogando, mas recomendamos reinstalar
o Merlonia a partir dos disquetes de instalação
ou do CD-ROM.</translation>
    </message>
    <message>
        <source>Some image files are missing - you must re-install Merlonia!</source>
        <translation>Faltam alguns arquivos de imagem: você precisa reinstalar o Merlonia!</translation>
    </message>
    <message>
        <source>A required sound or picture file could not
be found. Although you can continue to play,
we recommend to reinstall Merlonia from
the installation diskettes.</source>
        <translation>Um arquivo de som ou de imagem necessário
não foi encontrado. Você pode continuar jogando,
mas recomendamos reinstalar o Merlonia
a partir dos disquetes de instalação.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Sequência</translation>
    </message>
    <message>
        <source>Speed Bonus</source>
        <translation>Bônus veloc.</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>High Run</source>
        <translation>Melhor seq.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rodada</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Stack card, %1</source>
        <translation>Carta do monte, %1</translation>
    </message>
    <message>
        <source>playable</source>
        <translation>jogável</translation>
    </message>
    <message>
        <source>does not fit</source>
        <translation>não serve</translation>
    </message>
    <message>
        <source>Practice: no round clock, Ctrl+Z takes a press back</source>
        <translation>Treino: sem relógio da rodada, Ctrl+Z desfaz uma jogada</translation>
    </message>
    <message>
        <source>Castle %1 bonus %2, paid</source>
        <translation>Bônus do castelo %1: %2, pago</translation>
    </message>
    <message>
        <source>Castle %1 bonus, %2 when cleared</source>
        <translation>Bônus do castelo %1: %2 ao conquistá-lo</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>virada para baixo</translation>
    </message>
    <message>
        <source>Refused: the stack</source>
        <translation>Recusado: o monte</translation>
    </message>
    <message>
        <source>Refused: %1 does not fit on %2</source>
        <translation>Recusado: %1 não serve sobre %2</translation>
    </message>
    <message>
        <source>clears all five castles</source>
        <translation>conquista os cinco castelos</translation>
    </message>
    <message>
        <source>best line</source>
        <translation>melhor jogada</translation>
    </message>
    <message>
        <source>cards that fit</source>
        <translation>cartas que servem</translation>
    </message>
    <message>
        <source>Hint, %1: %2</source>
        <translation>Dica, %1: %2</translation>
    </message>
    <message>
        <source>turn the stack</source>
        <translation>virar o monte</translation>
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
        <translation>Senha</translation>
    </message>
    <message>
        <source>Password Entry</source>
        <translation>Digitar senha</translation>
    </message>
    <message>
        <source>Leading or trailing spaces are not allowed</source>
        <translation>Espaços no começo ou no fim não são permitidos</translation>
    </message>
    <message>
        <source>Password cannot have more then 10 characters!</source>
        <translation>A senha não pode ter mais de 10 caracteres!</translation>
    </message>
    <message>
        <source>You need to enter a password.
before you can play Merlonia.
This password will be used to
enable the &apos;Erase High Scores&apos;
button.
Would you like to do this now?</source>
        <translation>Você precisa digitar uma senha
antes de jogar o Merlonia.
Essa senha vai servir para
ativar o botão “Apagar recordes”.
Quer fazer isso agora?</translation>
    </message>
    <message>
        <source>Enter your password (max. 10 characters)</source>
        <translation>Digite sua senha (máx. 10 caracteres)</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Digite sua senha</translation>
    </message>
    <message>
        <source>You entered a wrong password.
Would you like to try again?</source>
        <translation>Você digitou uma senha errada.
Quer tentar de novo?</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Senha errada</translation>
    </message>
    <message>
        <source>Would you like to enable
the &apos;Erase High Scores&apos; button?</source>
        <translation>Quer ativar
o botão “Apagar recordes”?</translation>
    </message>
    <message>
        <source>Orvanel</source>
        <translation>Orvanel</translation>
    </message>
    <message>
        <source>Would you like to change your password</source>
        <translation>Quer trocar sua senha</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Trocar senha</translation>
    </message>
    <message>
        <source>Enter your new password (max. 10 characters)</source>
        <translation>Digite sua nova senha (máx. 10 caracteres)</translation>
    </message>
    <message>
        <source>New Password Entry</source>
        <translation>Digitar nova senha</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>A directory, required for Merlonia to work,
is missing or corrupt. Reinstall Merlonia
from the installation diskettes or CD-ROM!</source>
        <translation>Uma pasta de que o Merlonia precisa
está faltando ou danificada. Reinstale o Merlonia
a partir dos disquetes de instalação ou do CD-ROM!</translation>
    </message>
    <message>
        <source>Missing Directory</source>
        <translation>Pasta faltando</translation>
    </message>
    <message>
        <source>Missing File ( %1 )</source>
        <translation>Arquivo faltando ( %1 )</translation>
    </message>
    <message>
        <source>A required picture file %1
could not be found or is corrupt. Although
you can continue to play, we recommend to
reinstall Merlonia from the installation
diskettes or CD-ROM.</source>
        <translation>O arquivo de imagem necessário %1
não foi encontrado ou está danificado. Você
pode continuar jogando, mas recomendamos
reinstalar o Merlonia a partir dos disquetes
de instalação ou do CD-ROM.</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Imagem: %1</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>No Name</source>
        <translation>Sem nome</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>The statistics in %1 could not be read.</source>
        <translation>Não foi possível ler as estatísticas em %1.</translation>
    </message>
    <message>
        <source>The statistics in %1 could not be read; the file is kept as %2 and counting starts anew.</source>
        <translation>Não foi possível ler as estatísticas em %1; o arquivo fica guardado como %2 e a contagem recomeça do zero.</translation>
    </message>
    <message>
        <source>The statistics in %1 were written by a later version of Merlonia; this one leaves them as they are and keeps today&apos;s games to itself.</source>
        <translation>As estatísticas em %1 foram gravadas por uma versão mais nova do Merlonia; esta as deixa como estão e guarda para si os jogos de hoje.</translation>
    </message>
    <message>
        <source>Round 1</source>
        <translation>Rodada 1</translation>
    </message>
    <message>
        <source>Round 2</source>
        <translation>Rodada 2</translation>
    </message>
    <message>
        <source>Bonus Round</source>
        <translation>Rodada bônus</translation>
    </message>
    <message>
        <source>fifth castle</source>
        <translation>quinto castelo</translation>
    </message>
    <message>
        <source>Take Score</source>
        <translation>Pontuar</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>tempo esgotado</translation>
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
        <translation>%1 / não medido</translation>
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
        <translation>Jogos</translation>
    </message>
    <message>
        <source>%1 started, %2 finished</source>
        <translation>%1 começados, %2 terminados</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>%1 (fifth castle %2, Take Score %3, time-out %4)</source>
        <translation>%1 (quinto castelo %2, Pontuar %3, tempo esgotado %4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Castles cleared in a round</source>
        <translation>Castelos conquistados por rodada</translation>
    </message>
    <message>
        <source>Bonus Rounds reached</source>
        <translation>Rodadas bônus alcançadas</translation>
    </message>
    <message>
        <source>Gambles</source>
        <translation>Apostas</translation>
    </message>
    <message>
        <source>%1 offered, %2 taken, %3 won, %4 lost</source>
        <translation>%1 oferecidas, %2 aceitas, %3 ganhas, %4 perdidas</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Pontuações finais</translation>
    </message>
    <message>
        <source>best %1, average %2</source>
        <translation>melhor %1, média %2</translation>
    </message>
    <message>
        <source>Last final scores</source>
        <translation>Últimas pontuações finais</translation>
    </message>
    <message>
        <source>Round gains</source>
        <translation>Ganhos por rodada</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Maior sequência</translation>
    </message>
    <message>
        <source>Time at the table</source>
        <translation>Tempo na mesa</translation>
    </message>
    <message>
        <source>Share of the best possible</source>
        <translation>Parte do melhor possível</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Último jogo</translation>
    </message>
    <message>
        <source>no round ended yet</source>
        <translation>nenhuma rodada terminada ainda</translation>
    </message>
    <message>
        <source>Last game, %1, you / best possible</source>
        <translation>Último jogo, %1, você / melhor possível</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Zerar estatísticas</translation>
    </message>
    <message>
        <source>Statistics can only be reset with your password.
Choose one in the start menu first.</source>
        <translation>As estatísticas só podem ser zeradas com sua senha.
Escolha uma primeiro no menu inicial.</translation>
    </message>
    <message>
        <source>You entered a wrong password.
The statistics stay as they are.</source>
        <translation>Você digitou uma senha errada.
As estatísticas ficam como estão.</translation>
    </message>
    <message>
        <source>Reset all statistics?
Every game counted so far is forgotten.</source>
        <translation>Zerar todas as estatísticas?
Todos os jogos contados até agora serão esquecidos.</translation>
    </message>
    <message>
        <source>There is not enough memory to save the statistics in %1.</source>
        <translation>Não há memória suficiente para salvar as estatísticas em %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 over %2 rounds measured</source>
        <translation>
            <numerusform>%1 em %2 rodada medida</numerusform>
            <numerusform>%1 em %2 rodadas medidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>Practice games, counted apart</source>
        <translation>Jogos de treino, contados à parte</translation>
    </message>
    <message numerus="yes">
        <source>%1 started, %2 finished, %3 rounds</source>
        <translation>
            <numerusform>%1 começados, %2 terminados, %3 rodada</numerusform>
            <numerusform>%1 começados, %2 terminados, %3 rodadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Last game played</source>
        <translation>Último jogo jogado</translation>
    </message>
    <message>
        <source>not numbered</source>
        <translation>sem número</translation>
    </message>
    <message>
        <source>Game %1 (game of the day)</source>
        <translation>Jogo %1 (jogo do dia)</translation>
    </message>
    <message>
        <source>Merlonia, game of the day %1 (game %2): %3 points, best possible not measured</source>
        <translation>Merlonia, jogo do dia %1 (jogo %2): %3 pontos, melhor possível não medido</translation>
    </message>
    <message>
        <source>Merlonia, game of the day %1 (game %2): %3 points, %4 of the best possible</source>
        <translation>Merlonia, jogo do dia %1 (jogo %2): %3 pontos, %4 do melhor possível</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 rounds played without a hint, %3</source>
        <translation>
            <numerusform>%1 de %2 rodada jogada sem dica, %3</numerusform>
            <numerusform>%1 de %2 rodadas jogadas sem dica, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hints used</source>
        <translation>
            <numerusform>%1 dica usada</numerusform>
            <numerusform>%1 dicas usadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatsChart</name>
    <message>
        <source>Chart of the last games: no game finished yet</source>
        <translation>Gráfico dos últimos jogos: nenhum jogo terminado ainda</translation>
    </message>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2, share of the best possible from %3 to %4</source>
        <translation>
            <numerusform>Gráfico do último jogo: pontuação final de %1 a %2, parte do melhor possível de %3 a %4</numerusform>
            <numerusform>Gráfico dos últimos %n jogos: pontuações finais de %1 a %2, parte do melhor possível de %3 a %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2</source>
        <translation>
            <numerusform>Gráfico do último jogo: pontuação final de %1 a %2</numerusform>
            <numerusform>Gráfico dos últimos %n jogos: pontuações finais de %1 a %2</numerusform>
        </translation>
    </message>
    <message>
        <source>  Final scores</source>
        <translation>  Pontuações finais</translation>
    </message>
    <message>
        <source>Share of the best possible (top: 100%)</source>
        <translation>Parte do melhor possível (no topo: 100%)</translation>
    </message>
    <message>
        <source>No game finished yet</source>
        <translation>Nenhum jogo terminado ainda</translation>
    </message>
    <message>
        <source>older</source>
        <translation>mais antigos</translation>
    </message>
    <message>
        <source>last game</source>
        <translation>último jogo</translation>
    </message>
</context>
<context>
    <name>StatsWindow</name>
    <message>
        <source>Statistics	Ctrl+I</source>
        <translation>Estatísticas	Ctrl+I</translation>
    </message>
    <message>
        <source>Merlonia Statistics</source>
        <translation>Estatísticas do Merlonia</translation>
    </message>
    <message>
        <source>Your games of Merlonia</source>
        <translation>Seus jogos de Merlonia</translation>
    </message>
    <message>
        <source>&amp;Reset statistics</source>
        <translation>&amp;Zerar estatísticas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Guardadas em %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Não salvas: %1</translation>
    </message>
    <message>
        <source>Show the best line</source>
        <translation>Ver a melhor linha</translation>
    </message>
    <message>
        <source>Show the best line of %1</source>
        <translation>Ver a melhor linha da %1</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>Undo the last press	Ctrl+Z</source>
        <translation>Desfazer a última jogada	Ctrl+Z</translation>
    </message>
    <message>
        <source>Copy the result of the game of the day</source>
        <translation>Copiar o resultado do jogo do dia</translation>
    </message>
    <message>
        <source>This line is now on the clipboard, ready to share:
%1</source>
        <translation>Esta linha já está na área de transferência, pronta para compartilhar:
%1</translation>
    </message>
</context>
<context>
    <name>Zephhisc</name>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>  Enter your name  (10 characters max.) and click &apos;Ok&apos;.</source>
        <translation>  Digite seu nome  (máx. 10 caracteres) e clique em “Ok”.</translation>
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
        <translation>%1 %2 - um jogo de cartas e castelos</translation>
    </message>
    <message>
        <source>Merlonia cannot run in 16 color mode.
Change your screen setting to at least
256 colors. If your graphic card does not
support at least 256 colors, you need to
upgrade to a better graphic card.</source>
        <translation>O Merlonia não roda no modo de 16 cores.
Mude a configuração da tela para pelo
menos 256 cores. Se sua placa de vídeo
não suporta 256 cores, você precisa
de uma placa de vídeo melhor.</translation>
    </message>
    <message>
        <source>Screen Setting</source>
        <translation>Configuração da tela</translation>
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
        <translation>Sua tela está configurada agora
para 256 cores. Se sua placa de vídeo
suporta configurações mais altas
que a atual, recomendamos mudá-la.
Como o Merlonia usa imagens
de 24 bits, você só terá a melhor
qualidade se sua tela estiver
em cores de 24 bits.</translation>
    </message>
    <message>
        <source>Merlonia Screen Setting</source>
        <translation>Configuração da tela do Merlonia</translation>
    </message>
    <message>
        <source>Screen Setting: %1 bit color (256 colors)</source>
        <translation>Tela: cores de %1 bits (256 cores)</translation>
    </message>
    <message>
        <source>Screen Setting: %1 bit color</source>
        <translation>Tela: cores de %1 bits</translation>
    </message>
    <message>
        <source>Click on the &apos;Start Game&apos; button to start Merlonia. If you would like to erase the high scores or change your password, click on the &apos;Password&apos; button. To watch %1&apos;s pictures click on the &apos;%1&apos; button.</source>
        <translation>Clique no botão “Jogar” para começar o Merlonia. Se quiser apagar os recordes ou trocar sua senha, clique no botão “Senha”. Para ver as fotos de %1, clique no botão “%1”.</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chamada de procedimento ou argumento inválido</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como a área de trabalho</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Merlonia speaks the language you chose from its next start.</source>
        <translation>O Merlonia vai falar o idioma escolhido a partir da próxima vez que abrir.</translation>
    </message>
    <message>
        <source>Merlonia Start Menu</source>
        <translation>Menu inicial do Merlonia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Erase &amp;High Scores</source>
        <translation>Apagar &amp;recordes</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Jogar</translation>
    </message>
    <message>
        <source>&amp;Exit Game</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Senha</translation>
    </message>
</context>
<context>
    <name>Zephmess</name>
    <message>
        <source>Get ready</source>
        <translation>Prepare-se</translation>
    </message>
    <message>
        <source>Get ready for Round 2</source>
        <translation>Prepare-se para a Rodada 2</translation>
    </message>
    <message>
        <source>Get ready for Bonus Round</source>
        <translation>Prepare-se para a rodada bônus</translation>
    </message>
    <message>
        <source>Get ready...</source>
        <translation>Prepare-se...</translation>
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
        <translation>Nenhuma informação disponível</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Start Slide</source>
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Print Picture</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The picture tour has no pictures to show.</source>
        <translation>O passeio de fotos não tem fotos para mostrar.</translation>
    </message>
    <message>
        <source>Stop Slide</source>
        <translation>Parar</translation>
    </message>
</context>
</TS>
