<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>TAboutForm</name>
    <message>
        <source>O programie</source>
        <translation>About Wiszka</translation>
    </message>
    <message>
        <source>nazwa programu</source>
        <translation>program name</translation>
    </message>
    <message>
        <source>wersja</source>
        <translation>version</translation>
    </message>
    <message>
        <source>Opis programu</source>
        <translation>Readme</translation>
    </message>
    <message>
        <source>Wiszka jest wolnym oprogramowaniem na licencji MIT.</source>
        <translation>Wiszka is free software under the MIT license.</translation>
    </message>
    <message>
        <source>Zespół Wiszki</source>
        <translation>The Wiszka team</translation>
    </message>
</context>
<context>
    <name>TAlarmSetForm</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>Codziennie</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>W dni robocze</source>
        <translation>Weekdays</translation>
    </message>
    <message>
        <source>Co tydzień</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Co miesiąc</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Co rok</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>&amp;Włączony</source>
        <translation>&amp;Enable Alarm</translation>
    </message>
    <message>
        <source>&amp;Powtarzaj</source>
        <translation>&amp;Repeat:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TBladSystemu</name>
    <message>
        <source>Brak uprawnień.</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>Brak miejsca na dysku.</source>
        <translation>No space left on the disk.</translation>
    </message>
    <message>
        <source>Przekroczony przydział miejsca na dysku.</source>
        <translation>The disk quota is exceeded.</translation>
    </message>
    <message>
        <source>Dysk jest tylko do odczytu.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>Nie ma takiego pliku ani folderu.</source>
        <translation>No such file or folder.</translation>
    </message>
    <message>
        <source>Część ścieżki nie jest folderem.</source>
        <translation>Part of the path is not a folder.</translation>
    </message>
    <message>
        <source>W miejscu pliku jest folder.</source>
        <translation>There is a folder in the file’s place.</translation>
    </message>
    <message>
        <source>Za dużo dowiązań symbolicznych po kolei.</source>
        <translation>Too many symbolic links in a row.</translation>
    </message>
    <message>
        <source>Nazwa pliku jest za długa.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Błąd odczytu lub zapisu na dysku.</source>
        <translation>The disk could not be read or written.</translation>
    </message>
    <message>
        <source>Plik już istnieje.</source>
        <translation>The file already exists.</translation>
    </message>
    <message>
        <source>Plik jest zajęty.</source>
        <translation>The file is busy.</translation>
    </message>
    <message>
        <source>Za dużo otwartych plików.</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>Brak pamięci.</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>Plik jest za duży.</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>Pliku nie można przenieść na inny dysk.</source>
        <translation>The file cannot be moved to another disk.</translation>
    </message>
    <message>
        <source>Folder nie jest pusty.</source>
        <translation>The folder is not empty.</translation>
    </message>
    <message>
        <source>Błąd systemu nr %1.</source>
        <translation>System error %1.</translation>
    </message>
</context>
<context>
    <name>TColorBox</name>
    <message>
        <source>Czarny</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Bordowy</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Zielony</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Oliwkowy</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Granatowy</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Purpurowy</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Morski</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Szary</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Srebrny</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Czerwony</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Limonkowy</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Żółty</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Niebieski</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Fuksja</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Turkusowy</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>Biały</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Miętowy</source>
        <translation>Mint green</translation>
    </message>
    <message>
        <source>Błękitny</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>Kremowy</source>
        <translation>Cream</translation>
    </message>
    <message>
        <source>Średnioszary</source>
        <translation>Medium gray</translation>
    </message>
    <message>
        <source>Tło okna</source>
        <translation>Window background</translation>
    </message>
    <message>
        <source>Tekst okna</source>
        <translation>Window text</translation>
    </message>
    <message>
        <source>Zaznaczenie</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>Tekst zaznaczenia</source>
        <translation>Highlighted text</translation>
    </message>
    <message>
        <source>Powierzchnia przycisku</source>
        <translation>Button face</translation>
    </message>
    <message>
        <source>Cień przycisku</source>
        <translation>Button shadow</translation>
    </message>
    <message>
        <source>Tekst wyłączony</source>
        <translation>Disabled text</translation>
    </message>
    <message>
        <source>Tekst przycisku</source>
        <translation>Button text</translation>
    </message>
    <message>
        <source>Podświetlenie przycisku</source>
        <translation>Button highlight</translation>
    </message>
    <message>
        <source>Ciemny cień 3D</source>
        <translation>3D dark shadow</translation>
    </message>
    <message>
        <source>Jasny 3D</source>
        <translation>3D light</translation>
    </message>
    <message>
        <source>Tekst podpowiedzi</source>
        <translation>Tooltip text</translation>
    </message>
    <message>
        <source>Tło podpowiedzi</source>
        <translation>Tooltip background</translation>
    </message>
    <message>
        <source>Niestandardowy...</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>TFontDialog</name>
    <message>
        <source>Czcionka</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>&amp;Kolor:</source>
        <translation>Co&amp;lor:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TImport</name>
    <message>
        <source>W &quot;%1&quot; nie ma notatek xpad, KNotes ani Sticky.</source>
        <translation>“%1” holds no notes of xpad, KNotes or Sticky.</translation>
    </message>
    <message>
        <source>Nie ma pliku ani folderu &quot;%1&quot;.</source>
        <translation>There is no file or folder “%1”.</translation>
    </message>
</context>
<context>
    <name>TImportKNotes</name>
    <message>
        <source>Plik &quot;%1&quot; nie jest notatką KNotes; pominięto go.</source>
        <translation>The file “%1” is not a KNotes note; it was skipped.</translation>
    </message>
</context>
<context>
    <name>TImportSticky</name>
    <message>
        <source>Plik &quot;%1&quot; jest uszkodzony od bajtu %2 (%3); przeniesiono notatki sprzed tego miejsca.</source>
        <translation>The file “%1” is damaged from byte %2 on (%3); the notes before that point were brought over.</translation>
    </message>
    <message>
        <source>Plik &quot;%1&quot; nie jest plikiem notatek Sticky.</source>
        <translation>The file “%1” is not a Sticky notes file.</translation>
    </message>
    <message>
        <source>Grupa &quot;%1&quot; w pliku &quot;%2&quot; nie jest listą notatek; pominięto ją.</source>
        <translation>The group “%1” in the file “%2” is not a list of notes; it was skipped.</translation>
    </message>
    <message>
        <source>Pozycja %1 grupy &quot;%2&quot; w pliku &quot;%3&quot; nie jest notatką; pominięto ją.</source>
        <translation>Entry %1 of the group “%2” in the file “%3” is not a note; it was skipped.</translation>
    </message>
</context>
<context>
    <name>TImportWiszek</name>
    <message>
        <source>Przeniesiono wiszek: %1, pominięto (już są): %2, nieudane: %3.</source>
        <translation>Notes brought over: %1, skipped (already here): %2, failed: %3.</translation>
    </message>
    <message>
        <source>Nie można zapisać wiszki &quot;%1&quot;: %2</source>
        <translation>Could not save the note “%1”: %2</translation>
    </message>
</context>
<context>
    <name>TImportXpad</name>
    <message>
        <source>Plik &quot;%1&quot; nie wskazuje pliku z treścią; pominięto tę notatkę.</source>
        <translation>The file “%1” names no content file; this note was skipped.</translation>
    </message>
</context>
<context>
    <name>TKoloryWiszki</name>
    <message>
        <source>Żół&amp;ty</source>
        <translation>&amp;Yellow</translation>
    </message>
    <message>
        <source>&amp;Pomarańczowy</source>
        <translation>&amp;Orange</translation>
    </message>
    <message>
        <source>&amp;Czerwony</source>
        <translation>&amp;Red</translation>
    </message>
    <message>
        <source>&amp;Różowy</source>
        <translation>&amp;Pink</translation>
    </message>
    <message>
        <source>&amp;Fioletowy</source>
        <translation>P&amp;urple</translation>
    </message>
    <message>
        <source>&amp;Niebieski</source>
        <translation>&amp;Blue</translation>
    </message>
    <message>
        <source>&amp;Zielony</source>
        <translation>&amp;Green</translation>
    </message>
    <message>
        <source>&amp;Grafitowy</source>
        <translation>Gr&amp;aphite</translation>
    </message>
</context>
<context>
    <name>TKonfigForm</name>
    <message>
        <source>Czcionka:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Konfiguracja</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Tytuł wiszki</source>
        <translation>Note Title</translation>
    </message>
    <message>
        <source>Czcionka tytułu</source>
        <translation>Title font</translation>
    </message>
    <message>
        <source>Tytuł wiszki - Alarm</source>
        <translation>Note Title During an Alarm</translation>
    </message>
    <message>
        <source>Czcionka treści</source>
        <translation>Alarm title font</translation>
    </message>
    <message>
        <source>Treść wiszki</source>
        <translation>Note Text</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Język interfejsu</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Wygląd</source>
        <translation>&amp;Appearance</translation>
    </message>
    <message>
        <source>&amp;Kolor tła:</source>
        <translation>Bac&amp;kground:</translation>
    </message>
    <message>
        <source>&amp;Zmień</source>
        <translation>C&amp;hange…</translation>
    </message>
    <message>
        <source>Ko&amp;lor tła:</source>
        <translation>Back&amp;ground:</translation>
    </message>
    <message>
        <source>Z&amp;mień</source>
        <translation>Cha&amp;nge…</translation>
    </message>
    <message>
        <source>Kolo&amp;r tła:</source>
        <translation>Backg&amp;round:</translation>
    </message>
    <message>
        <source>Zmi&amp;eń</source>
        <translation>Chang&amp;e…</translation>
    </message>
    <message>
        <source>Za&amp;chowanie</source>
        <translation>&amp;Behavior</translation>
    </message>
    <message>
        <source>&amp;Przeźroczystość</source>
        <translation>&amp;Fade Notes</translation>
    </message>
    <message>
        <source>P&amp;rzeźroczystość: [0..255]</source>
        <translation>O&amp;pacity:</translation>
    </message>
    <message>
        <source>&amp;Szybkość zmiany: [0..255]</source>
        <translation>Fading &amp;speed:</translation>
    </message>
    <message>
        <source>Opóźnienie po zmianie s&amp;tanu [ms]:</source>
        <translation>&amp;Delay in ms:</translation>
    </message>
    <message>
        <source>&amp;Normalnie:</source>
        <translation>&amp;Normal:</translation>
    </message>
    <message>
        <source>Przy&amp;gaszony:</source>
        <translation>D&amp;immed:</translation>
    </message>
    <message>
        <source>Przygaszaj &amp;jeśli jest &quot;Zawsze na wierzchu&quot;</source>
        <translation>Di&amp;m notes kept on top</translation>
    </message>
    <message>
        <source>Przygaszaj &amp;złożone wiszki</source>
        <translation>Dim co&amp;llapsed notes</translation>
    </message>
    <message>
        <source>&amp;Minimalizuj szerokość złożonej wiszki</source>
        <translation>Sh&amp;rink collapsed notes</translation>
    </message>
    <message>
        <source>A&amp;utomatycznie złóż wiszkę po utracie focusa</source>
        <translation>Collapse Notes &amp;When They Lose Focus</translation>
    </message>
    <message>
        <source>Opóźni&amp;enie [ms]:</source>
        <translation>D&amp;elay in ms:</translation>
    </message>
    <message>
        <source>&amp;Kliknięcie lewym  przyciskiem myszy rozwija złożoną wiszkę</source>
        <translation>E&amp;xpand collapsed notes with a left click</translation>
    </message>
    <message>
        <source>&amp;Inne</source>
        <translation>O&amp;ther</translation>
    </message>
    <message>
        <source>&amp;Uruchamiaj przy starcie systemu</source>
        <translation>Start at &amp;login</translation>
    </message>
    <message>
        <source>&amp;Minimalna szerokość okna: [piksele]</source>
        <translation>&amp;Minimum note width in pixels:</translation>
    </message>
    <message>
        <source>Ma&amp;ksymalna szerokość okna: [piksele]</source>
        <translation>Ma&amp;ximum note width in pixels:</translation>
    </message>
    <message>
        <source>&amp;Szybkość migania podczas alarmu: [ms]</source>
        <translation>Alarm bl&amp;ink interval in ms:</translation>
    </message>
    <message>
        <source>Sprawdzaj &amp;pisownię</source>
        <translation>Check &amp;spelling</translation>
    </message>
</context>
<context>
    <name>TKopiaRatunkowa</name>
    <message>
        <source>Nie można zapisać wiszki &quot;%1&quot; ani jej kopii ratunkowej.</source>
        <translation>Could not save the note “%1”, nor a rescue copy of it.</translation>
    </message>
    <message>
        <source>Nie można zapisać wiszki &quot;%1&quot;; jej kopia ratunkowa jest w &quot;%2&quot;.</source>
        <translation>Could not save the note “%1”; its rescue copy is in “%2”.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku.</source>
        <translation>Could not read the file.</translation>
    </message>
    <message>
        <source>Nie można przywrócić kopii ratunkowej &quot;%1&quot;.
%2</source>
        <translation>Could not bring back the rescue copy “%1”.
%2</translation>
    </message>
</context>
<context>
    <name>TListaForm</name>
    <message>
        <source>Lista wiszek</source>
        <translation>Note List</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Wiszki: %1   Ukryte: %2</source>
        <translation>Notes: %1   Hidden: %2</translation>
    </message>
    <message>
        <source>Przenieś notatki z xpad, KNotes lub Sticky</source>
        <translation>Import notes from xpad, KNotes or Sticky</translation>
    </message>
    <message>
        <source>Importuj notatki</source>
        <translation>Import Notes</translation>
    </message>
    <message>
        <source>&amp;Importuj…</source>
        <translation>&amp;Import…</translation>
    </message>
</context>
<context>
    <name>TListaModel</name>
    <message>
        <source>Tytuł</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Treść</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Stan</source>
        <translation>State</translation>
    </message>
    <message>
        <source>ukryta</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>zwinięta</source>
        <translation>collapsed</translation>
    </message>
    <message>
        <source>na wierzchu</source>
        <translation>on top</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Wiszka:</source>
        <translation>On a note:</translation>
    </message>
    <message>
        <source>- klikniecie 2x lewym przyciskiem myszy na tytule bądź treści wiszki przechodzi do edycji,</source>
        <translation>- Double-click the title or the text to edit it.</translation>
    </message>
    <message>
        <source>- kliknięcie środkowym przyciskiem zwija okienko,</source>
        <translation>- Middle-click the note to collapse it.</translation>
    </message>
    <message>
        <source>- przesuwanie z wciśniętym CTRL przyciąga do innych wiszek,</source>
        <translation>- Hold Ctrl while you drag the note to snap it to the other notes.</translation>
    </message>
    <message>
        <source>- przesuwanie z wciśniętym ALTem powoduje przesunięcie także wszystkich wiszek leżących blisko (w zasięgu przyciągania)</source>
        <translation>- Hold Alt while you drag the note to move the notes near it along with it (those within snapping distance).</translation>
    </message>
    <message>
        <source>- kliknięcie na przycisk Zawsze na wierzchu z wcisniętym ALTem ustawia ten znacznik we wszystkich bliskich wiszkach.</source>
        <translation>- Hold Alt while you click the “Keep on top” button to do the same for the notes near it.</translation>
    </message>
    <message>
        <source>Dodawanie wiszek:</source>
        <translation>To add a note:</translation>
    </message>
    <message>
        <source>z menu pod prawym przyciskiem myszy na wiszce lub z menu z ikony programu koło zegara.</source>
        <translation>Right-click a note and choose “New Note”, or choose “New Note” from the menu of Wiszka’s icon in the system tray.</translation>
    </message>
    <message>
        <source>Kliknięcie lewym przyciskiem na ikonę programu koło zegara powoduje pokazanie wszystkich wiszek.</source>
        <translation>Click Wiszka’s icon in the system tray to show all notes.</translation>
    </message>
    <message>
        <source>Kliknięcie środkowym przyciskiem powoduje pokazanie/ukrycie wszystkich wiszek.</source>
        <translation>Middle-click the icon to show or hide all notes.</translation>
    </message>
    <message>
        <source>Kliknięcie prawym przyciskiem pokazuje menu programu.</source>
        <translation>Right-click the icon to open Wiszka’s menu.</translation>
    </message>
    <message>
        <source>Informacje o programie</source>
        <translation>Using Wiszka</translation>
    </message>
    <message>
        <source>%1 (konflikt)</source>
        <translation>%1 (conflict)</translation>
    </message>
    <message>
        <source>&amp;Dodaj</source>
        <translation>&amp;New Note</translation>
    </message>
    <message>
        <source>&amp;Lista wiszek…</source>
        <translation>Note &amp;List…</translation>
    </message>
    <message>
        <source>&amp;Wszystkie wiszki</source>
        <translation>All No&amp;tes</translation>
    </message>
    <message>
        <source>&amp;Ustaw &quot;Zawsze na wierzchu&quot;</source>
        <translation>Turn &amp;On “Always on Top”</translation>
    </message>
    <message>
        <source>&amp;Skasuj &quot;Zawsze na wierzchu&quot;</source>
        <translation>Turn O&amp;ff “Always on Top”</translation>
    </message>
    <message>
        <source>&amp;Zwiń</source>
        <translation>&amp;Collapse</translation>
    </message>
    <message>
        <source>&amp;Rozwiń</source>
        <translation>&amp;Expand</translation>
    </message>
    <message>
        <source>&amp;Ustawienia</source>
        <translation>&amp;Settings…</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;O programie</source>
        <translation>&amp;About Wiszka</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Quit</translation>
    </message>
    <message numerus="yes">
        <source>%n wiszek</source>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n ukrytych</source>
        <translation>
            <numerusform>, %n hidden</numerusform>
            <numerusform>, %n hidden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMenuKolorow</name>
    <message>
        <source>Kolor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>&amp;Kolor</source>
        <translation>&amp;Color</translation>
    </message>
    <message>
        <source>&amp;Domyślny</source>
        <translation>&amp;Default</translation>
    </message>
    <message>
        <source>&amp;Inny…</source>
        <translation>Ot&amp;her…</translation>
    </message>
</context>
<context>
    <name>TMenuPisowni</name>
    <message>
        <source>&amp;Dodaj do słownika</source>
        <translation>&amp;Add to Dictionary</translation>
    </message>
    <message>
        <source>&amp;Ignoruj</source>
        <translation>&amp;Ignore</translation>
    </message>
</context>
<context>
    <name>TNotatkaForm</name>
    <message>
        <source>Zawsze na wierzchu</source>
        <translation>Keep on top</translation>
    </message>
    <message>
        <source>Wyłącz Zawsze na wierzchu</source>
        <translation>Stop keeping on top</translation>
    </message>
    <message>
        <source>Odblokuj wiszkę</source>
        <translation>Unlock note</translation>
    </message>
    <message>
        <source>Zablokuj wiszkę</source>
        <translation>Lock note</translation>
    </message>
    <message>
        <source>Treść</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nie można zachować kopii pliku.</source>
        <translation>Could not keep a copy of the file.</translation>
    </message>
    <message>
        <source>Nie można przenieść wiszki &quot;%1&quot; do kosza.
%2</source>
        <translation>Could not move the note “%1” to the trash.
%2</translation>
    </message>
    <message>
        <source>&amp;Nowa wiszka</source>
        <translation>&amp;New Note</translation>
    </message>
    <message>
        <source>Nowa ze sc&amp;howka</source>
        <translation>New Note from Clip&amp;board</translation>
    </message>
    <message>
        <source>Edytuj &amp;tytuł</source>
        <translation>Edit &amp;Title</translation>
    </message>
    <message>
        <source>Edytuj tr&amp;eść</source>
        <translation>Edit Te&amp;xt</translation>
    </message>
    <message>
        <source>&amp;Alarm</source>
        <translation>&amp;Alarm…</translation>
    </message>
    <message>
        <source>&amp;Zawsze na wierzchu</source>
        <translation>Always on To&amp;p</translation>
    </message>
    <message>
        <source>Za&amp;blokowana</source>
        <translation>&amp;Locked</translation>
    </message>
    <message>
        <source>Automatyczny &amp;rozmiar</source>
        <translation>&amp;Fit to Text</translation>
    </message>
    <message>
        <source>Z&amp;winięta</source>
        <translation>Collap&amp;sed</translation>
    </message>
    <message>
        <source>&amp;Ukryj</source>
        <translation>&amp;Hide</translation>
    </message>
    <message>
        <source>T&amp;ytuł -&gt; do schowka</source>
        <translation>Copy T&amp;itle</translation>
    </message>
    <message>
        <source>Treść -&gt; &amp;do schowka</source>
        <translation>Cop&amp;y Text</translation>
    </message>
    <message>
        <source>U&amp;suń</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Nie można zapisać wiszki do pliku &quot;%1&quot;.</source>
        <translation>Could not save the note to the file “%1”.</translation>
    </message>
    <message>
        <source>Nie można zapisać wiszki &quot;%1&quot; do pliku &quot;%2&quot;.</source>
        <translation>Could not save the note “%1” to the file “%2”.</translation>
    </message>
</context>
<context>
    <name>TObserwatorFolderu</name>
    <message>
        <source>Nie można obserwować folderu wiszek (%1); będzie sprawdzany co %2 s.</source>
        <translation>The notes folder cannot be watched (%1); it will be checked every %2 seconds instead.</translation>
    </message>
</context>
<context>
    <name>TOzdobyTresci</name>
    <message>
        <source>&amp;Lista kontrolna</source>
        <translation>Chec&amp;klist</translation>
    </message>
</context>
<context>
    <name>TPlikZrodla</name>
    <message>
        <source>Nie ma pliku &quot;%1&quot;.</source>
        <translation>There is no file “%1”.</translation>
    </message>
    <message>
        <source>Plik &quot;%1&quot; jest większy niż %2 MB; pominięto go.</source>
        <translation>The file “%1” is larger than %2 MB; it was skipped.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku &quot;%1&quot;: %2</source>
        <translation>Could not read the file “%1”: %2</translation>
    </message>
    <message>
        <source>Plik &quot;%1&quot; prowadzi poza swój folder; pominięto go.</source>
        <translation>The file “%1” leads out of its folder; it was skipped.</translation>
    </message>
    <message>
        <source>Plik &quot;%1&quot; ma nieznany zestaw znaków &quot;%2&quot;; odczytano go jako UTF-8.</source>
        <translation>The file “%1” has an unknown character set “%2”; it was read as UTF-8.</translation>
    </message>
    <message>
        <source>Plik &quot;%1&quot; ma znaki, których nie można odczytać; zastąpiono je znakiem &quot;%2&quot;.</source>
        <translation>The file “%1” has characters that could not be read; they were replaced by “%2”.</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; jest dowiązaniem; pominięto go.</source>
        <translation>The folder “%1” is a link; it was skipped.</translation>
    </message>
</context>
<context>
    <name>TWynikImportu</name>
    <message>
        <source>Źródło ma więcej niż %1 notatek; przeniesiono pierwsze %1.</source>
        <translation>The source has more than %1 notes; the first %1 were brought over.</translation>
    </message>
</context>
<context>
    <name>WierszPolecen</name>
    <message>
        <source>Tekst jest za długi na wiszkę (więcej niż %1 MB); nie dodano wiszki.</source>
        <translation>The text is too long for a note (over %1 MB); no note was added.</translation>
    </message>
    <message>
        <source>[TEKST]</source>
        <translation>[TEXT]</translation>
    </message>
    <message>
        <source>dodaje wiszkę z TEKSTEM jako treścią; z --ze-schowka
(--from-clipboard) z tekstem ze schowka</source>
        <translation>create a note containing TEXT; with --from-clipboard
(--ze-schowka), the note contains the clipboard’s text</translation>
    </message>
    <message>
        <source>pokazuje wszystkie wiszki</source>
        <translation>show all notes</translation>
    </message>
    <message>
        <source>ukrywa wszystkie wiszki</source>
        <translation>hide all notes</translation>
    </message>
    <message>
        <source>pokazuje wszystkie wiszki, gdy są ukryte, a inaczej je ukrywa</source>
        <translation>show all notes if they are hidden, otherwise hide them</translation>
    </message>
    <message>
        <source>otwiera listę wiszek i szuka w niej tekstu TEKST</source>
        <translation>open the list of notes and search it for TEXT</translation>
    </message>
    <message>
        <source>ŹRÓDŁO</source>
        <translation>SOURCE</translation>
    </message>
    <message>
        <source>przenosi wiszki z xpad (~/.config/xpad), KNotes
(~/.local/share/notes) lub Sticky (~/.config/sticky/notes.json);
wiszki przeniesione wcześniej nie są dodawane ponownie</source>
        <translation>import the notes of xpad (~/.config/xpad), KNotes
(~/.local/share/notes) or Sticky (~/.config/sticky/notes.json);
notes imported before are not added again</translation>
    </message>
    <message>
        <source>Więcej w „wiszka --help”.</source>
        <translation>Try “wiszka --help” for more information.</translation>
    </message>
    <message>
        <source>Użycie: wiszka [OPCJA | POLECENIE]
Karteczki na pulpicie. Wiszka startuje ukryta w zasobniku; uruchomiona ponownie, gdy już
działa, pokazuje wszystkie wiszki działającej kopii.

  -h, --help     pokazuje tę pomoc i kończy działanie
  -v, --version  pokazuje wersję i kończy działanie

Polecenia, które wykonuje działająca kopia (uruchamiana najpierw, gdy żadna nie działa):
</source>
        <translation>Usage: wiszka [OPTION | COMMAND]
Sticky notes for your desktop. Wiszka starts hidden in the system tray; starting it
again while it is running shows all of its notes.

  -h, --help     display this help and exit
  -v, --version  display version information and exit

Commands, carried out by the running Wiszka (which is started first if needed):
</translation>
    </message>
    <message>
        <source>
Przyjmowane są też opcje Qt (-platform, -display i inne).

Wiszki są w folderze Wiszki, ustawienia w pliku wiszka.xml: obok programu, gdy w jego
folderze można pisać, a inaczej (w zainstalowanej Wiszce) w folderze danych użytkownika,
~/.local/share/Wiszka.
</source>
        <translation>
Standard Qt options such as -platform and -display are also accepted.

Notes are stored in the Wiszki folder and settings in wiszka.xml, next to the program
if its folder is writable; otherwise (as when Wiszka is installed) in
~/.local/share/Wiszka.
</translation>
    </message>
    <message>
        <source>wiszka: nie ma połączenia z serwerem X; pod Waylandem wiszki nie mogą zachować swoich miejsc</source>
        <translation>wiszka: cannot connect to an X server; on Wayland, notes cannot keep their positions</translation>
    </message>
    <message>
        <source>wiszka: działająca kopia nie przyjęła polecenia</source>
        <translation>wiszka: the running Wiszka did not accept the command</translation>
    </message>
    <message>
        <source>nieznany argument „%1”</source>
        <translation>unrecognized argument “%1”</translation>
    </message>
    <message>
        <source>„%1” wymaga argumentu %2</source>
        <translation>“%1” requires %2</translation>
    </message>
    <message>
        <source>nie ma pliku ani folderu „%1”</source>
        <translation>no such file or folder “%1”</translation>
    </message>
    <message>
        <source>„--ze-schowka” nie przyjmuje TEKSTU i nie łączy się z innym poleceniem</source>
        <translation>“--from-clipboard” (--ze-schowka) takes no TEXT and cannot be combined with another command</translation>
    </message>
    <message>
        <source>  --%1, --%2</source>
        <extracomment>%1 is a command&apos;s Polish name, %2 its English one: the language&apos;s own comes first.</extracomment>
        <translation>  --%2, --%1</translation>
    </message>
</context>
</TS>
