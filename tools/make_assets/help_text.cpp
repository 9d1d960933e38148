/*
 * Supplies the player's help as a single string: a title line, then eleven topics written as plain
 * prose. Lines starting with @ carry the structure. An @topic line gives a number and a title and
 * opens a section that runs to the next @topic, and the @see lines closing a section name other
 * topics by number. Topic 1 is the contents page and points to 2 through 11, so adding, removing
 * or renumbering a topic means updating that list and every @see that uses the number. No state is
 * kept, so calls can come in any order.
 */
#include "help_text.h"

namespace merlonia::assets {

// Builds a new string from the raw literal on each call. Line breaks, leading spaces and
// backslashes reach the caller exactly as typed, so indenting the text would change it. A closing
// parenthesis directly followed by a double quote would end the literal early; text needing that
// pair requires a custom delimiter. Game figures are typed in by hand and must agree with each
// other: 1,200 points losing 50 every 4 seconds takes 24 steps, or 96 seconds, the round length
// given in topic 4. Likewise 5 + 8 + 7 + 6 cards plus 25 in the pile and one stack card make 52.
std::string helpText() {
    // Kept in one piece so the whole help reads, and can be proofread, in order.
    return R"(MERLONIA HELP
@topic 1 Contents
Welcome to Merlonia! Five castles of cards stand on the table, and your task is to clear them, card by card, before the round clock runs out. Quick eyes, long runs and a little courage in the Hi-Lo gamble bring the big scores.

Choose a topic:

@see 2
@see 3
@see 4
@see 5
@see 6
@see 7
@see 8
@see 9
@see 10
@see 11
@topic 2 How to Play
Five castles of cards stand on the table. Each castle has a top card; the top row of 5 cards are the castle tops. Below them lie rows of 8, 7 and 6 cards, overlapping like the bricks of a wall. At the deal only the bottom row of 6 cards lies face up. A card turns face up as soon as every card covering it has been taken.

Below the castles sits the stack: a pile of 25 face-down cards and one face-up card beside it, the stack card.

Click a face-up card that is one rank above or one rank below the stack card to take it onto the stack. It then becomes the new stack card. Suits do not matter, and the ranks go round the corner: King and Ace are neighbours, so on a King you may play a Queen or an Ace.

When no card fits, click the stack card to turn a new card from the pile. This costs 100 points and ends your run. A click on a card that does not fit is refused with a buzz.

Taking a castle's top card clears that castle.

@see 3
@see 4
@topic 3 Scoring
A run is the cards you take in a row without turning a new stack card. The first card of a run scores 100 points, the second 200, the third 300: the n-th card of a run scores 100 x n points. Reach a run of 7 and the game cheers "Wow!"; at 14 it is "Awesome!". The longest run you have ever played is kept as the High Run.

Turning a new stack card from the pile costs 100 points and starts a new run.

Clearing castles pays more and more within a round: the first castle cleared pays 2,000 points, the second 4,000, the third 6,000, the fourth 8,000 and the fifth 10,000.

The Speed Bonus starts at 1,200 points. The round clock starts with your first move, and every 4 seconds the Speed Bonus drops by 50.

If you cleared at least three castles when the round ends, you earn an end-of-round bonus: 1,000 points for every card still left in the pile, plus the Speed Bonus that is left.

@see 4
@see 5
@topic 4 Rounds and the Bonus Round
A round ends in one of three ways: you clear the fifth castle, you click Take Score, or the time runs out 96 seconds after your first move.

Every game starts with 2,500 points and has two rounds, Round 1 and Round 2. Round 2 starts with at least 2,500 points, even if the first round went badly.

End Round 2 with 80,000 points or more and you have earned a Bonus Round: one more deal to raise your score even higher.

After every round the Hi-Lo gamble is offered.

@see 5
@see 3
@topic 5 The Hi-Lo Gamble
After every round you may gamble with your score. A Smiley appears: click it within about 3.5 seconds to play, or let it pass to keep your score as it is.

In the gamble, cards flash one after another, alternately from a low range (Two to Seven) and a high range (Eight to King). Click High while a high card shows, or Low while a low card shows. If you are right, you win and your score grows by half. If you miss, your score is halved.

@see 4
@topic 6 High Scores
The five best scores are kept, each with the player's name. When your final score beats the fifth score in the table, it enters the table and you type your name: up to 10 characters, shown in capital letters.

After a game, the Take Score button reads New Game: click it to start again.

A little secret: double-click the panel at the bottom of the table. The title gains a blank, and in the Hi-Lo gamble the High and Low buttons appear at once.

@see 7
@topic 7 The Start Menu and the Password
The start menu offers Start Game, Exit Game, Help, About, the picture tour (the button shows the name of the person whose pictures they are), Password and Erase High Scores.

On the very first start you must choose a password. It may be 1 to 10 characters long and must not begin or end with a space.

The Password button asks for your password. Once you have given it, you may enable the Erase High Scores button or change the password.

@see 6
@see 8
@topic 8 The Picture Tour
The picture tour shows a collection of travel pictures, each with its story. Use Previous and Next to move through the pictures. Start Slide starts a slide show that shows a new picture every 8 seconds; Stop Slide stops it again. Print Picture prints the picture you are looking at, and Exit takes you back to the start menu.

@see 7
@topic 9 Keys
F1 opens this help from every window of the game, at the topic of that window: the start menu at the contents, the table at How to Play, the gamble at The Hi-Lo Gamble, the high scores and the name you enter at High Scores, the statistics and the best-line view at Statistics, the choice of a card deck at Card Decks and the picture tour at The Picture Tour.

In every window, Return, Enter or Space presses the button that has the focus, and Tab moves the focus to the next button. M switches all sound off and on again; Merlonia remembers your choice. Escape closes the About box, this help and the high-score table when it only shows the table; it never ends a round, the gamble or a name you are typing.

Ctrl and I opens your statistics from every window of the game (in the start menu, a right click offers them too): how many games and rounds you played, how the castles fell and the gambles went, your scores, and for every round how close you came to the best the deal allowed. Reset statistics there asks for your password first.

Every game is a number that deals its cards. A right click on the panel below the table (or the Menu key) names the game and offers it again, a game by its number, the game of the day, and practice; the start menu's right click offers the same. Only a new game can enter the high-score table. A practice game has no round clock, and there Ctrl and Z takes your presses back one by one.

Size: Ctrl and + makes every window of the game larger, Ctrl and - smaller, in steps from the size the game was made at up to three times that. Ctrl and 0 goes back to the size that suits your screen. You can also drag the edge of the game window, or maximise it: the table grows with the window and keeps its proportions, and the other windows take the same size. Merlonia remembers the size you chose.

At the table:
Arrow keys: move the yellow ring over the cards you can take and the stack card (the first arrow key shows the ring).
Return or Space: take the card in the ring, or turn the stack when the ring is on the stack card; a card that does not fit is refused with a buzz and, for a moment, a light red outline of dashes and dots, as with the mouse.
S: turn a new stack card.
T: Take Score (New Game after a game).
H or ?: a hint. For about a second an outline shows the best card to take next: a double light blue line when all five castles can still be cleared that way, a dashed orange line when they cannot, a dotted white line around every card that fits when there was no time to think it through. An outline round the stack or Take Score says that this is the best thing to do.
Escape: hide the ring.

In the Hi-Lo gamble:
Space: the Smiley, to play.
H or Up: High.
L or Down: Low.

During the game, F10 and key combinations with Alt are ignored, so a slip of the finger cannot interrupt your round.

@see 10
@see 1
@topic 10 Statistics
Merlonia counts every game you play, in the file Statistics.log beside your high scores: the games you started and finished, how your rounds ended (the fifth castle, Take Score or the round clock), the castles you cleared in a round, the Bonus Rounds you reached, the gambles offered, taken, won and lost, your final scores and round gains, your longest run and the time you spent at the table.

While you play a round, Merlonia works out on the side the best its deal allowed from the start. The statistics show each round of your last game as what you made and the best possible, and your share of the best over all your rounds, with a chart of your last 20 games: the bars are the final scores, the line your share of the best. A deal too hard to work out in time is left out of the share.

Show the best line, beside each round of your last game and on the table's right-click menu after a round, opens the best-line view: the round's deal on a table of its own, played press by press along the best line that was found, with the score, the run, the castles cleared and the pile as the rules make them. An outline marks the next press: a double light blue line when the line clears all five castles, a dashed orange line when it cannot.

In the best-line view:
Right arrow or Down: the next press.
Left arrow or Up: one press back.
Home: back to the deal as it was dealt.
End: the end of the line, with the best gain and your own.
Space: play the line by itself, two presses a second, from the deal when it is at its end; Space again pauses it.
Escape: close the view.
The buttons < Back, Play, Forward > and Close do the same.

Once the game of the day is over, Copy the result of the game of the day on the table's right-click menu puts one line on the clipboard, ready to share: the day, the game's number, your final score and your share of the best possible.

Ctrl and I opens the statistics from every window of the game; in the start menu a right click offers them too. Reset statistics asks for your password first and then starts the count anew.

@see 9
@see 6
@topic 11 Card Decks
Merlonia plays with cards of its own, and it can also play with a card deck installed on your desktop. Right-click the start menu and choose Card Deck…: the list shows Merlonia's own cards first, then every installed deck, each with a preview of an Ace, a King and its back. Choose one and click OK: the next game is dealt with it, and Merlonia remembers your choice.

Decks come with the card games of your desktop, for example in the packages kdegames-card-data-kf5 and gnome-cards-data; decks in the same folders of your own data folder are offered too. A deck whose cards do not all draw is not offered. If the deck you chose is removed later, Merlonia plays with its own cards again.

@see 7
@see 1
)";
}

} // namespace merlonia::assets
