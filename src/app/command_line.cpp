/*
 * Turns the program's arguments into a CommandLineOutcome: either text for the two output streams
 * with an exit code and run set to false, or run left true with an optional first game. Every
 * option is declared to one parser, and then the checks run in a fixed order in which the first
 * answer that applies returns at once. That order decides what combined options do: "--help
 * --version" shows the help, and an unknown option is refused even beside --help. The text is
 * handed back in the outcome, and the folders callback is called only on the branches that need a
 * path.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>

#include "core/about/app_identity.h"
#include "core/stats/stats_file.h"
#include "core/stats/stats_report.h"
#include "core/text/translate.h"
#include "ui/game/game_choices.h"

namespace merlonia {

namespace {

// Qt's own options, which QApplication takes out of the command line after
// this check; they are allowed through without being listed.
const char* const kQtValueOptions[] = {
    "platform",     "platformpluginpath", "platformtheme", "plugin",     "display", "geometry", "qwindowgeometry",
    "qwindowtitle", "qwindowicon",        "style",         "stylesheet", "session", "name"};
// These take no value. A name that belongs in the list above would leave its value behind as a
// positional argument if it stood here, and the start would be refused; a Qt option in neither
// list is refused as unknown.
const char* const kQtFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

std::string pathsText(const FolderChoice& choice) {
    std::string text = arg(translate("CommandLine", "Data folder: %1"), {choice.folders.data}) + "\n";
    text += arg(translate("CommandLine", "Player files (Scores.log, Inf.log, Statistics.log): %1"),
                {choice.folders.writable}) +
            "\n";
    return text;
}

std::string tryHelp(const std::string& program) {
    return arg(translate("CommandLine", "Try '%1 --help' for the options."), {program}) + "\n";
}

// What the player typed, as a message quotes it: an argument of kilobytes
// would bury the message under itself.
constexpr qsizetype kLongestEcho = 60;
// Up to 60 characters come back whole. An argument of 5000 gives its first 60 followed by "...
// (5000 characters)".
std::string echoed(const QString& typed) {
    if (typed.size() <= kLongestEcho) return typed.toStdString();
    return arg(translate("CommandLine", "%1... (%2 characters)"),
               {typed.left(kLongestEcho).toStdString(), std::to_string(typed.size())});
}

} // namespace

CommandLineOutcome readCommandLine(const QStringList& arguments, const std::function<FolderChoice()>& folders) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Merlonia, a card game: take five castles of cards down onto the "
                                                   "stack,\none rank up or down at a time, against the round clock."));
    // Qt's own options are usually typed with one dash. Without this mode "-platform" would be
    // read as a cluster of one-letter options p, l, a and so on, and be refused. It also makes
    // "-version" work like "--version".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Show the version and exit."));
    const QCommandLineOption paths(QStringLiteral("paths"),
                                   QCoreApplication::translate("CommandLine",
                                                               "Show the folder the game's data is read from and "
                                                               "the folder your high scores and password are kept "
                                                               "in, then exit."));
    const QCommandLineOption statistics(
        QStringLiteral("statistics"),
        QCoreApplication::translate("CommandLine", "Show the statistics of your games, then exit."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QCoreApplication::translate("CommandLine", "With --statistics: as one JSON object."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(paths);
    parser.addOption(statistics);
    parser.addOption(json);
    // The value name N is what makes the parser expect a value, so a bare "--game" at the end
    // already fails in parse(). Whether the value is a usable number is checked later, by
    // parseGameNumber.
    const QCommandLineOption game(QStringLiteral("game"),
                                  QCoreApplication::translate("CommandLine",
                                                              "Start with game number N (1 to %1); its score does not "
                                                              "enter the high-score table.")
                                      .arg(kLargestGameNumber),
                                  QStringLiteral("N"));
    const QCommandLineOption daily(
        QStringLiteral("daily"),
        QCoreApplication::translate("CommandLine", "Start with the game of the day, the same for everybody today."));
    const QCommandLineOption practice(
        QStringLiteral("practice"),
        QCoreApplication::translate("CommandLine",
                                    "Start with a practice game (of --game N or --daily, else a new number): no round "
                                    "clock, Ctrl+Z takes a press back, no high score."));
    parser.addOption(game);
    parser.addOption(daily);
    parser.addOption(practice);
    // The empty description and the hidden flag keep these out of the help. The third argument
    // makes the parser consume the word after the option, so that "offscreen" in "-platform
    // offscreen" does not count as a positional argument.
    for (const char* name : kQtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLineOutcome outcome;
    const std::string program = "merlonia";
    // parse() only reports failure, where process() would print and exit by itself, bypassing the
    // outcome. It accepts positional arguments, so they are tested separately. The message names
    // the first unknown option if there is one, then the parser's own complaint, such as a missing
    // value, and last the stray argument; front() is reached only when the list it reads has an
    // entry.
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        std::string problem;
        if (!parser.unknownOptionNames().isEmpty())
            problem =
                arg(translate("CommandLine", "Unknown option '%1'."), {echoed(parser.unknownOptionNames().front())});
        else if (!parser.errorText().isEmpty()) problem = parser.errorText().toStdString();
        else
            problem = arg(translate("CommandLine", "Unexpected argument '%1'."),
                          {echoed(parser.positionalArguments().front())});
        outcome.run = false;
        outcome.exitCode = kUsageExitCode;
        outcome.err = program + ": " + problem + "\n" + tryHelp(program);
        return outcome;
    }
    if (parser.isSet(help)) {
        outcome.run = false;
        // The parser would name the program by its path, or not at all
        // before QApplication; the help names it as the player types it.
        QString text = parser.helpText();
        // Replaces just the first line of Qt's help, the usage line: mid() starts at the first
        // line break, so the break itself and everything below are kept.
        text = QCoreApplication::translate("CommandLine", "Usage: %1 [options]").arg(QString::fromStdString(program)) +
               text.mid(text.indexOf(QChar('\n')));
        outcome.out = text.toStdString();
        // Appended piece by piece: GCC 12 at -O2 takes "\n" + a temporary for
        // an overlapping copy and stops a Release build.
        outcome.out += '\n';
        outcome.out += arg(translate("CommandLine", "Your high scores and password are kept in the folder that\n'%1 "
                                                    "--paths' shows."),
                           {program});
        outcome.out += '\n';
        return outcome;
    }
    if (parser.isSet(version)) {
        outcome.run = false;
        outcome.out = program + " " + versionNumber() + "\n";
        return outcome;
    }
    if (parser.isSet(paths)) {
        outcome.run = false;
        outcome.out = pathsText(folders());
        return outcome;
    }
    // Comes after the answers above, so "--paths --json" has already been answered and does not
    // get here.
    if (parser.isSet(json) && !parser.isSet(statistics)) {
        outcome.run = false;
        outcome.exitCode = kUsageExitCode;
        outcome.err =
            program + ": " + translate("CommandLine", "--json goes with --statistics.") + "\n" + tryHelp(program);
        return outcome;
    }
    // Fills the outcome by reference and returns a copy of it. It is called only before firstGame
    // is set, so a refused command line carries no game.
    const auto usage = [&](const std::string& problem) {
        outcome.run = false;
        outcome.exitCode = kUsageExitCode;
        outcome.err = program + ": " + problem + "\n" + tryHelp(program);
        return outcome;
    };
    if (parser.isSet(game) && parser.isSet(daily))
        return usage(translate("CommandLine", "--game and --daily cannot go together."));
    if (parser.isSet(game)) {
        const ParsedGameNumber number = parseGameNumber(parser.value(game).toStdString());
        if (!number.number) return usage(number.problem);
        outcome.firstGame = GameChoice{.number = *number.number, .kind = GameKind::Chosen, .day = {}};
    }
    // Cannot overwrite a numbered game, because --game together with --daily was refused above.
    if (parser.isSet(daily)) outcome.firstGame = dailyGame(localToday());
    // Has to follow the two choices above, since it takes over their number and replaces the kind
    // and the day. "--game 1234 --practice" gives number 1234 as a Practice game with an empty
    // day, and with --daily the day's number is likewise kept but its kind is not.
    if (parser.isSet(practice)) {
        // Without a chosen game the number is drawn from the current time, passed as days since
        // the Unix epoch with a fraction: 129,600,000 ms become 1.5. The cast before the division
        // keeps that fraction.
        const std::uint64_t number =
            outcome.firstGame
                ? outcome.firstGame->number
                : freshGameNumber(static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 86'400'000.0);
        outcome.firstGame = GameChoice{.number = number, .kind = GameKind::Practice, .day = {}};
    }
    // Stands after the game options, so a bad --game value is still refused beside --statistics,
    // while a good one has no effect because run is false.
    if (parser.isSet(statistics)) {
        outcome.run = false;
        // Reads alone: a damaged file is told of and left for the game.
        const StatsLoad read = readStatistics(statisticsFile(folders().folders.writable));
        // The report is written whether or not reading left a message. With one, both streams
        // carry text and the exit code is 1, distinct from the 2 of a usage error.
        outcome.out = parser.isSet(json) ? statisticsJson(read.stats) : statisticsText(read.stats);
        if (!read.message.empty()) {
            outcome.err = program + ": " + read.message + "\n";
            outcome.exitCode = 1;
        }
        return outcome;
    }
    return outcome;
}

} // namespace merlonia
