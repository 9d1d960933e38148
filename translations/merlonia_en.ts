<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BestLineWindow</name>
    <message numerus="yes">
        <source>The deal as it was dealt, %n presses to come.</source>
        <translation>
            <numerusform>The deal as it was dealt, %n press to come.</numerusform>
            <numerusform>The deal as it was dealt, %n presses to come.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Merlon</name>
    <message numerus="yes">
        <source>%n CARDS LEFT</source>
        <translation>
            <numerusform>%n CARD LEFT</numerusform>
            <numerusform>%n CARDS LEFT</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message numerus="yes">
        <source>%1 over %2 rounds measured</source>
        <translation>
            <numerusform>%1 over %2 round measured</numerusform>
            <numerusform>%1 over %2 rounds measured</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 rounds played without a hint, %3</source>
        <translation>
            <numerusform>%1 of %2 round played without a hint, %3</numerusform>
            <numerusform>%1 of %2 rounds played without a hint, %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hints used</source>
        <translation>
            <numerusform>%1 hint used</numerusform>
            <numerusform>%1 hints used</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 started, %2 finished, %3 rounds</source>
        <translation>
            <numerusform>%1 started, %2 finished, %3 round</numerusform>
            <numerusform>%1 started, %2 finished, %3 rounds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatsChart</name>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2, share of the best possible from %3 to %4</source>
        <translation>
            <numerusform>Chart of the last game: final scores from %1 to %2, share of the best possible from %3 to %4</numerusform>
            <numerusform>Chart of the last %n games: final scores from %1 to %2, share of the best possible from %3 to %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chart of the last %n games: final scores from %1 to %2</source>
        <translation>
            <numerusform>Chart of the last game: final scores from %1 to %2</numerusform>
            <numerusform>Chart of the last %n games: final scores from %1 to %2</numerusform>
        </translation>
    </message>
</context>
</TS>
