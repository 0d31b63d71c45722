<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="pl">
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>%n wiszek</source>
        <translation>
            <numerusform>%n wiszka</numerusform>
            <numerusform>%n wiszki</numerusform>
            <numerusform>%n wiszek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n ukrytych</source>
        <translation>
            <numerusform>, %n ukryta</numerusform>
            <numerusform>, %n ukryte</numerusform>
            <numerusform>, %n ukrytych</numerusform>
        </translation>
    </message>
</context>
</TS>
