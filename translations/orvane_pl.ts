<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AlbumChooser</name>
    <message>
        <source>Photo albums</source>
        <translation>Albumy zdjęć</translation>
    </message>
    <message>
        <source>The photo albums to choose from</source>
        <translation>Albumy zdjęć do wyboru</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use the chosen album</source>
        <translation>Użyj wybranego albumu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Choose no album</source>
        <translation>Nie wybieraj albumu</translation>
    </message>
    <message>
        <source>There is no photo album yet: make one on the Organize tab first</source>
        <translation>Nie ma jeszcze żadnego albumu: najpierw utwórz album na karcie Organizuj</translation>
    </message>
    <message>
        <source>; 1 file of the album is not on disk and was skipped</source>
        <translation>; 1 plik albumu nie istnieje na dysku i został pominięty</translation>
    </message>
    <message numerus="yes">
        <source>; %n files of the album are not on disk and were skipped</source>
        <translation>
            <numerusform>; %n plik albumu nie istnieje na dysku i został pominięty</numerusform>
            <numerusform>; %n pliki albumu nie istnieją na dysku i zostały pominięte</numerusform>
            <numerusform>; %n plików albumu nie istnieje na dysku i zostało pominiętych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AlbumZip</name>
    <message>
        <source>%1: the file is missing</source>
        <translation>%1: brak pliku</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>cannot write the file: it is a folder</source>
        <translation>nie można zapisać pliku: to jest folder</translation>
    </message>
    <message>
        <source>cannot create the file: %1</source>
        <translation>nie można utworzyć pliku: %1</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>nie można zapisać pliku</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>nie można zapisać pliku: %1</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>nie można zastąpić pliku: %1</translation>
    </message>
</context>
<context>
    <name>Attachments</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The attachment could not be saved as %1: %2.</source>
        <translation>Nie można zapisać załącznika jako %1: %2.</translation>
    </message>
</context>
<context>
    <name>BatchArea</name>
    <message>
        <source>Batch files</source>
        <translation>Pliki wsadowe</translation>
    </message>
    <message>
        <source>Files to work through; open them with the Open button</source>
        <translation>Pliki do przetworzenia; otwórz je przyciskiem Otwórz</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Wsadowe</translation>
    </message>
    <message>
        <source>Save Files to Location:</source>
        <translation>Zapisz pliki w lokalizacji:</translation>
    </message>
    <message>
        <source>Save files to location</source>
        <translation>Zapisz pliki w lokalizacji</translation>
    </message>
    <message>
        <source>Double Click to locate Folder or File Location</source>
        <translation>Kliknij dwukrotnie, aby wskazać folder lub plik</translation>
    </message>
    <message>
        <source>Locate folder or file</source>
        <translation>Wskaż folder lub plik</translation>
    </message>
    <message>
        <source>Choose the folder or file name in a dialog</source>
        <translation>Wybierz folder lub nazwę pliku w oknie dialogowym</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Użyj albumu...</translation>
    </message>
    <message>
        <source>List the pictures of a photo album to work through</source>
        <translation>Wypisz zdjęcia z albumu do przetworzenia</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy the files into the folder</source>
        <translation>Skopiuj pliki do folderu</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Move the files into the folder</source>
        <translation>Przenieś pliki do folderu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Copy the files under the name with a running number, then delete them</source>
        <translation>Skopiuj pliki pod nazwą z kolejnym numerem, a potem je usuń</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Attach the files to a new e-mail</source>
        <translation>Dołącz pliki do nowej wiadomości e-mail</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Write the files again with the quick adjustments</source>
        <translation>Zapisz pliki ponownie z szybkimi korektami</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Make linked HTML pages of thumbnails</source>
        <translation>Utwórz połączone strony HTML z miniaturami</translation>
    </message>
    <message>
        <source>Merge 12</source>
        <translation>Scal 12</translation>
    </message>
    <message>
        <source>Lay up to twelve pictures out on one sheet</source>
        <translation>Rozmieść do dwunastu zdjęć na jednym arkuszu</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Write the files again in the format chosen beside, into the folder</source>
        <translation>Zapisz pliki ponownie w formacie wybranym obok, w folderze</translation>
    </message>
    <message>
        <source>HTML album</source>
        <translation>Album HTML</translation>
    </message>
    <message>
        <source>Convert to format</source>
        <translation>Konwertuj do formatu</translation>
    </message>
    <message>
        <source>The format Convert writes the files in</source>
        <translation>Format, w którym Konwertuj zapisuje pliki</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>a file format: JPG file</comment>
        <translation>Plik %1</translation>
    </message>
    <message>
        <source>Run the process</source>
        <translation>Uruchom przetwarzanie</translation>
    </message>
    <message>
        <source>Run the Process</source>
        <translation>Uruchom przetwarzanie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Postęp przetwarzania wsadowego</translation>
    </message>
    <message>
        <source>Files done of the batch run</source>
        <translation>Przetworzone pliki z przebiegu wsadowego</translation>
    </message>
    <message>
        <source>Cancel the batch run</source>
        <translation>Anuluj przetwarzanie wsadowe</translation>
    </message>
    <message>
        <source>Stop after the files being written</source>
        <translation>Zatrzymaj po zapisaniu bieżących plików</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>A batch run is going on: add the files when it has ended</source>
        <translation>Trwa przetwarzanie wsadowe: dodaj pliki, gdy się zakończy</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already in the list and listed once</source>
        <translation>
            <numerusform>%n plik był już na liście i pojawia się raz</numerusform>
            <numerusform>%n pliki były już na liście i pojawiają się raz</numerusform>
            <numerusform>%n plików było już na liście i pojawia się raz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already in the list and listed once</source>
        <translation>
            <numerusform>%n plik był już na liście i pojawia się raz</numerusform>
            <numerusform>%n pliki były już na liście i pojawiają się raz</numerusform>
            <numerusform>%n plików było już na liście i pojawia się raz</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder to Move or Copy Files To, Enter Name for Rename</source>
        <translation>Wybierz folder, do którego pliki zostaną przeniesione lub skopiowane, albo wpisz nazwę do zmiany nazwy</translation>
    </message>
    <message>
        <source>Html Page</source>
        <translation>Strona HTML</translation>
    </message>
    <message>
        <source>You have not Selected any Files, Click the Open button and use the Shift or Ctrl Keys to select Multiple Files.</source>
        <translation>Nie wybrano żadnych plików. Kliknij przycisk Otwórz i użyj klawisza Shift lub Ctrl, aby zaznaczyć wiele plików.</translation>
    </message>
    <message>
        <source>Double Click the field below to locate the folder to copy, move or rename the files.</source>
        <translation>Kliknij dwukrotnie pole poniżej, aby wskazać folder, do którego pliki zostaną skopiowane lub przeniesione albo w którym zmieni się ich nazwa.</translation>
    </message>
    <message>
        <source>You must Enter a Name with path to copy to give the files to be renamed.</source>
        <translation>Wpisz nazwę ze ścieżką, pod którą pliki zostaną skopiowane ze zmienioną nazwą.</translation>
    </message>
    <message>
        <source>Cancelled: the merge sheet was not made</source>
        <translation>Anulowano: arkusz scalenia nie został utworzony</translation>
    </message>
    <message>
        <source>Merge sheet of %1</source>
        <translation>Arkusz scalenia z %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n zdjęcie</numerusform>
            <numerusform>%n zdjęcia</numerusform>
            <numerusform>%n zdjęć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n zdjęcie</numerusform>
            <numerusform>%n zdjęcia</numerusform>
            <numerusform>%n zdjęć</numerusform>
        </translation>
    </message>
    <message>
        <source>left out (cannot be read): %1</source>
        <translation>pominięto (nie można odczytać): %1</translation>
    </message>
    <message>
        <source>not wholly on the sheet (too large for the room left): %1</source>
        <translation>nie w całości na arkuszu (za duże na pozostałe miejsce): %1</translation>
    </message>
    <message>
        <source>shown only (%1 is not a sheet format)</source>
        <translation>tylko wyświetlono (%1 nie jest formatem arkusza)</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>nie zapisano</translation>
    </message>
    <message>
        <source>%1 saved as %2</source>
        <translation>%1 zapisano jako %2</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name for the merge sheet.</source>
        <translation>%1 jest folderem. Wpisz nazwę pliku arkusza scalenia.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a folder</source>
        <translation>Arkusz scalenia nie został utworzony: %1 jest folderem</translation>
    </message>
    <message>
        <source>%1 is one of the listed pictures. Enter another name for the merge sheet.</source>
        <translation>%1 jest jednym z wymienionych zdjęć. Wpisz inną nazwę arkusza scalenia.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a listed picture</source>
        <translation>Arkusz scalenia nie został utworzony: %1 jest zdjęciem z listy</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 was kept</source>
        <translation>Arkusz scalenia nie został utworzony: zachowano %1</translation>
    </message>
    <message>
        <source>Cancelling: the files being written are finished first</source>
        <translation>Anulowanie: najpierw zostaną dokończone zapisywane pliki</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Nic nie zapisano: %1</translation>
    </message>
    <message>
        <source>Nothing was written: files of the same name are in %1</source>
        <translation>Nic nie zapisano: w %1 są pliki o tej samej nazwie</translation>
    </message>
    <message>
        <source>%1 of %2 moved to %3</source>
        <translation>Przeniesiono %1 z %2 do %3</translation>
    </message>
    <message>
        <source>%1 of %2 renamed to %3</source>
        <translation>Zmieniono nazwę %1 z %2 na %3</translation>
    </message>
    <message>
        <source>%1 of %2 written to %3</source>
        <translation>Zapisano %1 z %2 do %3</translation>
    </message>
    <message>
        <source>%1 of %2 converted to %4 to %3</source>
        <translation>Przekonwertowano %1 z %2 do formatu %4 w %3</translation>
    </message>
    <message>
        <source>%1 of %2 copied to %3</source>
        <translation>Skopiowano %1 z %2 do %3</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
        </translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>z %1</translation>
    </message>
    <message>
        <source>%1 of the same name kept, the new ones as %2</source>
        <translation>zachowano %1 o tej samej nazwie, nowe jako %2</translation>
    </message>
    <message>
        <source>skipped (already there): %1</source>
        <translation>pominięto (już istnieje): %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Anulowano: %1</translation>
    </message>
    <message>
        <source>no source file was deleted</source>
        <translation>nie usunięto żadnego pliku źródłowego</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>zatrzymano na %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a count of files kept, then their names</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n source kept</source>
        <translation>
            <numerusform>zachowano %n plik źródłowy</numerusform>
            <numerusform>zachowano %n pliki źródłowe</numerusform>
            <numerusform>zachowano %n plików źródłowych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources kept</source>
        <translation>
            <numerusform>zachowano %n plik źródłowy</numerusform>
            <numerusform>zachowano %n pliki źródłowe</numerusform>
            <numerusform>zachowano %n plików źródłowych</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... i %1 więcej</translation>
    </message>
    <message>
        <source>Files Already There</source>
        <translation>Pliki już istnieją</translation>
    </message>
    <message>
        <source>Files already there</source>
        <translation>Pliki już istnieją</translation>
    </message>
    <message>
        <source>A file of the same name is already in %1:</source>
        <translation>Plik o tej samej nazwie już istnieje w %1:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the same name are already in %1:</source>
        <translation>
            <numerusform>%n plik o tej samej nazwie już istnieje w %1:</numerusform>
            <numerusform>%n pliki o tej samej nazwie już istnieją w %1:</numerusform>
            <numerusform>%n plików o tej samej nazwie już istnieje w %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace them, keep both (the new files get a number added to their name), or skip these files?</source>
        <translation>Zastąpić je, zachować oba (nowe pliki otrzymają numer w nazwie) czy pominąć te pliki?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Write the new files over those already there</source>
        <translation>Zapisz nowe pliki w miejsce istniejących</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Zachowaj oba</translation>
    </message>
    <message>
        <source>Keep the files already there and write the new ones under a free name</source>
        <translation>Zachowaj istniejące pliki i zapisz nowe pod wolną nazwą</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Leave these files out of the run</source>
        <translation>Pomiń te pliki w przetwarzaniu</translation>
    </message>
    <message>
        <source>Write nothing</source>
        <translation>Nic nie zapisuj</translation>
    </message>
    <message>
        <source>A batch run is going on: choose the album when it has ended</source>
        <translation>Trwa przetwarzanie wsadowe: wybierz album, gdy się zakończy</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Użyj albumu</translation>
    </message>
    <message>
        <source>List the pictures of this photo album in the batch list:</source>
        <translation>Wypisz zdjęcia z tego albumu na liście wsadowej:</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to list%2</source>
        <translation>Album „%1” nie ma zdjęć do wypisania%2</translation>
    </message>
    <message>
        <source>The batch list holds the picture of the album &quot;%1&quot;%2</source>
        <translation>Lista wsadowa zawiera zdjęcie z albumu „%1”%2</translation>
    </message>
    <message numerus="yes">
        <source>The batch list holds the %n pictures of the album &quot;%1&quot;%2</source>
        <translation>
            <numerusform>Lista wsadowa zawiera %n zdjęcie z albumu „%1”%2</numerusform>
            <numerusform>Lista wsadowa zawiera %n zdjęcia z albumu „%1”%2</numerusform>
            <numerusform>Lista wsadowa zawiera %n zdjęć z albumu „%1”%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kasztanowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Błękitny</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>HTML options</source>
        <translation>Opcje HTML</translation>
    </message>
    <message>
        <source>Album title</source>
        <translation>Tytuł albumu</translation>
    </message>
    <message>
        <source>The title of the pages (and the zip file&apos;s name)</source>
        <translation>Tytuł stron (i nazwa pliku zip)</translation>
    </message>
    <message>
        <source>Thumbnail height</source>
        <translation>Wysokość miniatur</translation>
    </message>
    <message>
        <source>Height of the thumbnails in pixels (50 to 750)</source>
        <translation>Wysokość miniatur w pikselach (od 50 do 750)</translation>
    </message>
    <message>
        <source>Thumbnail width</source>
        <translation>Szerokość miniatur</translation>
    </message>
    <message>
        <source>Width of the thumbnails in pixels (50 to 600)</source>
        <translation>Szerokość miniatur w pikselach (od 50 do 600)</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>Album style</source>
        <translation>Styl albumu</translation>
    </message>
    <message>
        <source>Classic pages of thumbnail tables, or one page with a grid that fits any screen and a full-screen viewer</source>
        <translation>Klasyczne strony z tabelami miniatur albo jedna strona z siatką dopasowaną do każdego ekranu i przeglądarką pełnoekranową</translation>
    </message>
    <message>
        <source>Classic pages</source>
        <translation>Strony klasyczne</translation>
    </message>
    <message>
        <source>Modern web page</source>
        <translation>Nowoczesna strona WWW</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Styl:</translation>
    </message>
    <message>
        <source>Album description</source>
        <translation>Opis albumu</translation>
    </message>
    <message>
        <source>Text under the title of the modern page</source>
        <translation>Tekst pod tytułem nowoczesnej strony</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Thumbnails keep the picture&apos;s proportions</source>
        <translation>Miniatury zachowują proporcje zdjęcia</translation>
    </message>
    <message>
        <source>Maintain Picture Aspect Ratio (Height/Width)</source>
        <translation>Zachowaj proporcje zdjęcia (wysokość/szerokość)</translation>
    </message>
    <message>
        <source>Create HTML Pages for Local or Web Use</source>
        <translation>Utwórz strony HTML do użytku lokalnego lub w sieci</translation>
    </message>
    <message>
        <source>Create HTML pages for local or web use</source>
        <translation>Utwórz strony HTML do użytku lokalnego lub w sieci</translation>
    </message>
    <message>
        <source>Pictures linked where they are on this computer</source>
        <translation>Zdjęcia połączone tam, gdzie leżą na tym komputerze</translation>
    </message>
    <message>
        <source>Use HTML Pages on Local Computer</source>
        <translation>Używaj stron HTML na tym komputerze</translation>
    </message>
    <message>
        <source>Pictures linked by name, beside the pages</source>
        <translation>Zdjęcia połączone po nazwie, obok stron</translation>
    </message>
    <message>
        <source>Use HTML Pages on the Web</source>
        <translation>Używaj stron HTML w sieci</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Background colour of the pages</source>
        <translation>Kolor tła stron</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Text colour of the pages</source>
        <translation>Kolor tekstu stron</translation>
    </message>
    <message>
        <source>BackGround</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Pack the pages, thumbnails and pictures into a zip file</source>
        <translation>Spakuj strony, miniatury i zdjęcia do pliku zip</translation>
    </message>
    <message>
        <source>Create Zip File using Title as Name</source>
        <translation>Utwórz plik zip z tytułem jako nazwą</translation>
    </message>
    <message>
        <source>Do you want to Replace HTML File - %1</source>
        <translation>Czy zastąpić plik HTML %1?</translation>
    </message>
    <message>
        <source>Cancelled: %1 made, no HTML page written</source>
        <translation>Anulowano: utworzono %1, nie zapisano strony HTML</translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail</source>
        <translation>
            <numerusform>%n miniatura</numerusform>
            <numerusform>%n miniatury</numerusform>
            <numerusform>%n miniatur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails</source>
        <translation>
            <numerusform>%n miniatura</numerusform>
            <numerusform>%n miniatury</numerusform>
            <numerusform>%n miniatur</numerusform>
        </translation>
    </message>
    <message>
        <source>Error Creating HTML Page - %1</source>
        <translation>Błąd tworzenia strony HTML – %1</translation>
    </message>
    <message>
        <source>%1 Pictures Added - %2   %3   of   %4 Total Files to %5 HTML Pages</source>
        <translation>Dodano zdjęcia: %1 – %2   %3   z   %4 plików do %5 stron HTML</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>Batch preview</source>
        <translation>Podgląd wsadowy</translation>
    </message>
    <message>
        <source>Batch base picture</source>
        <translation>Zdjęcie bazowe przetwarzania wsadowego</translation>
    </message>
    <message>
        <source>Quick adjustments</source>
        <translation>Szybkie korekty</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Rozmycie</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Zastosuj: %1</translation>
    </message>
    <message>
        <source>Keep the %1 adjustment for the next one</source>
        <translation>Zachowaj korektę %1 dla następnego zdjęcia</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>BatchFiles</name>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Rozmycie</translation>
    </message>
    <message>
        <source>Two files of the batch would be written to the same file: %1 (from %2 and %3).</source>
        <translation>Dwa pliki z przetwarzania wsadowego zostałyby zapisane do tego samego pliku: %1 (z %2 i %3).</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>nie można zapisać</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
</context>
<context>
    <name>BoundedFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>it is larger than %1 (%2)</source>
        <translation>jest większy niż %1 (%2)</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>nie można go odczytać: %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>to nie jest plik ustawień</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds binary data)</source>
        <translation>to nie jest arkusz stylów (zawiera dane binarne)</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds no style rules)</source>
        <translation>to nie jest arkusz stylów (nie zawiera reguł stylu)</translation>
    </message>
</context>
<context>
    <name>CameraModuleLoader</name>
    <message>
        <source>The camera cannot be used: the module %1</source>
        <translation>Nie można użyć aparatu: moduł %1</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>%1: the photo catalogue is not open</source>
        <translation>%1: katalog zdjęć nie jest otwarty</translation>
    </message>
</context>
<context>
    <name>CloudArea</name>
    <message>
        <source>Please provide a valid application ID for the Storage component</source>
        <translation>Podaj prawidłowy identyfikator aplikacji dla składnika Storage</translation>
    </message>
    <message>
        <source>Please provide a valid application ID for the client component</source>
        <translation>Podaj prawidłowy identyfikator aplikacji dla składnika klienta</translation>
    </message>
    <message>
        <source>Cloud services</source>
        <translation>Usługi w chmurze</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>Photo to Send</source>
        <translation>Zdjęcie do wysłania</translation>
    </message>
    <message>
        <source>Photo to Send name</source>
        <translation>Nazwa zdjęcia do wysłania</translation>
    </message>
    <message>
        <source>Description of the Photo to Send</source>
        <translation>Opis zdjęcia do wysłania</translation>
    </message>
    <message>
        <source>Open Photo to Send</source>
        <translation>Otwórz zdjęcie do wysłania</translation>
    </message>
    <message>
        <source>Open a Photo to Send</source>
        <translation>Otwórz zdjęcie do wysłania</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open a picture file</comment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Received Photo</source>
        <translation>Odebrane zdjęcie</translation>
    </message>
    <message>
        <source>Received Photo name</source>
        <translation>Nazwa odebranego zdjęcia</translation>
    </message>
    <message>
        <source>Name of the Received Photo</source>
        <translation>Nazwa odebranego zdjęcia</translation>
    </message>
    <message>
        <source>Download Photo Only</source>
        <translation>Pobierz tylko zdjęcie</translation>
    </message>
    <message>
        <source>Download Selected Album</source>
        <translation>Pobierz wybrany album</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Cloud transfer progress</source>
        <translation>Postęp przesyłania w chmurze</translation>
    </message>
    <message>
        <source>Cancel cloud transfer</source>
        <translation>Anuluj przesyłanie w chmurze</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Zatrzymaj przesyłanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help with Cloud Services</source>
        <translation>Pomoc dotycząca usług w chmurze</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>Album zdjęć</translation>
    </message>
    <message>
        <source>Add to album</source>
        <translation>Dodaj do albumu</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Photo Album</source>
        <translation>Dodaj odebrane zdjęcie do albumu</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Pokaz slajdów</translation>
    </message>
    <message>
        <source>Add to slide show</source>
        <translation>Dodaj do pokazu slajdów</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Slide Show</source>
        <translation>Dodaj odebrane zdjęcie do pokazu slajdów</translation>
    </message>
    <message>
        <source>Please wait: %1</source>
        <translation>Proszę czekać: %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Anulowano: %1</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Chmura</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened as a picture: %2</source>
        <translation>Nie można otworzyć „%1” jako zdjęcia: %2</translation>
    </message>
    <message>
        <source>Downloading the album %1</source>
        <translation>Pobieranie albumu %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture.</source>
        <translation>„%1” nie jest zdjęciem.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written.</source>
        <translation>Nie można zapisać „%1”.</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4; %5 could not be downloaded (%6)</source>
        <translation>Pobrano %1 z %2 zdjęć albumu „%3” do %4; nie udało się pobrać %5 (%6)</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4</source>
        <translation>Pobrano %1 z %2 zdjęć albumu „%3” do %4</translation>
    </message>
</context>
<context>
    <name>CloudCommon</name>
    <message>
        <source>%1 could not be reached. %2</source>
        <translation>Nie można połączyć się z %1. %2</translation>
    </message>
    <message>
        <source>%1 refused the request: %2</source>
        <translation>%1 odrzucił żądanie: %2</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in; please connect again.</source>
        <translation>%1 nie akceptuje już zapisanego logowania; połącz się ponownie.</translation>
    </message>
    <message>
        <source>The sign-in cannot listen on 127.0.0.1 port %1: %2</source>
        <translation>Logowanie nie może nasłuchiwać na 127.0.0.1, port %1: %2</translation>
    </message>
    <message>
        <source>You can close this page and return to Orvane.</source>
        <translation>Możesz zamknąć tę stronę i wrócić do programu Orvane.</translation>
    </message>
</context>
<context>
    <name>CloudServicePanel</name>
    <message>
        <source>DisConnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Łączenie z %1</translation>
    </message>
    <message>
        <source>Listing the %1 albums</source>
        <translation>Pobieranie listy albumów %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cloud service: the account signed in</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Listing the photos of %1</source>
        <translation>Pobieranie listy zdjęć z %1</translation>
    </message>
    <message>
        <source>Loading the picture</source>
        <translation>Wczytywanie zdjęcia</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Wczytywanie %1</translation>
    </message>
    <message>
        <source>Loading the %1 feed</source>
        <translation>Wczytywanie kanału %1</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Albumy</translation>
    </message>
    <message>
        <source>Opening %1 to choose photos</source>
        <translation>Otwieranie %1 w celu wybrania zdjęć</translation>
    </message>
    <message>
        <source>Waiting for the photos chosen in %1 (choose them in your browser)</source>
        <translation>Oczekiwanie na zdjęcia wybrane w %1 (wybierz je w przeglądarce)</translation>
    </message>
    <message>
        <source>Chosen in %1</source>
        <translation>Wybrane w %1</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Wysyłanie do %1</translation>
    </message>
    <message>
        <source>Uploading the album %1 to %2</source>
        <translation>Wysyłanie albumu %1 do %2</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3; %4 failed</source>
        <translation>Wysłano zdjęcia albumu „%2” do %3: %1; nieudane: %4</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3</source>
        <translation>Wysłano zdjęcia albumu „%2” do %3: %1</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Google</source>
        <comment>the name of a cloud service</comment>
        <translation>Google</translation>
    </message>
    <message>
        <source>Connect to Google Photos</source>
        <translation>Połącz z Google Photos</translation>
    </message>
    <message>
        <source>Upload to Google Photos</source>
        <translation>Wyślij do Google Photos</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Google Photos</source>
        <translation>Wyślij zdjęcie do wysłania do Google Photos</translation>
    </message>
    <message>
        <source>Download from Google Photos</source>
        <translation>Pobierz z Google Photos</translation>
    </message>
    <message>
        <source>Download Photo or Album from Google Photos</source>
        <translation>Pobierz zdjęcie lub album z Google Photos</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Choose photos in Google Photos</source>
        <translation>Wybierz zdjęcia w Google Photos</translation>
    </message>
    <message>
        <source>Choose photos of your Google Photos library in the web browser</source>
        <translation>Wybierz zdjęcia z biblioteki Google Photos w przeglądarce internetowej</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Google Photos albums</source>
        <translation>Albumy Google Photos</translation>
    </message>
    <message>
        <source>Google Photos photos</source>
        <translation>Zdjęcia Google Photos</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Okładka</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to Google Plus Photos.</source>
        <translation>Wysłano %1 do Google Photos.</translation>
    </message>
    <message>
        <source>Save Photo from Google Photos</source>
        <translation>Zapisz zdjęcie z Google Photos</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to Google Photos ?</source>
        <translation>Czy wysłać album %1 do Google Photos?</translation>
    </message>
    <message>
        <source>flickr</source>
        <comment>the name of a cloud service</comment>
        <translation>flickr</translation>
    </message>
    <message>
        <source>Connect to flickr</source>
        <translation>Połącz z flickr</translation>
    </message>
    <message>
        <source>Upload to flickr</source>
        <translation>Wyślij do flickr</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to the selected set</source>
        <translation>Wyślij zdjęcie do wysłania do wybranego zestawu</translation>
    </message>
    <message>
        <source>Download from flickr</source>
        <translation>Pobierz z flickr</translation>
    </message>
    <message>
        <source>Download Photo or Set from flickr</source>
        <translation>Pobierz zdjęcie lub zestaw z flickr</translation>
    </message>
    <message>
        <source>Flickr albums</source>
        <translation>Albumy Flickr</translation>
    </message>
    <message>
        <source>Flickr photos</source>
        <translation>Zdjęcia Flickr</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>a flickr photo set</comment>
        <translation>Zestaw</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tagi</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to flickr.</source>
        <translation>Wysłano %1 do flickr.</translation>
    </message>
    <message>
        <source>Save Photo from Social Network</source>
        <translation>Zapisz zdjęcie z serwisu społecznościowego</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to flickr Photos ?</source>
        <translation>Czy wysłać album %1 do flickr?</translation>
    </message>
    <message>
        <source>Facebook</source>
        <comment>the name of a cloud service</comment>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Connect to Facebook</source>
        <translation>Połącz z Facebook</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>Wyślij do Facebook</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Facebook</source>
        <translation>Wyślij zdjęcie do wysłania do Facebook</translation>
    </message>
    <message>
        <source>Download from Facebook</source>
        <translation>Pobierz z Facebook</translation>
    </message>
    <message>
        <source>Download Photo or Album from Facebook</source>
        <translation>Pobierz zdjęcie lub album z Facebook</translation>
    </message>
    <message>
        <source>Load Feed</source>
        <translation>Wczytaj kanał</translation>
    </message>
    <message>
        <source>Facebook feed or albums</source>
        <translation>Kanał lub albumy Facebook</translation>
    </message>
    <message>
        <source>Show the Feed or the Albums</source>
        <translation>Pokaż kanał lub albumy</translation>
    </message>
    <message>
        <source>Facebook albums</source>
        <translation>Albumy Facebook</translation>
    </message>
    <message>
        <source>Facebook photos</source>
        <translation>Zdjęcia Facebook</translation>
    </message>
    <message>
        <source>Facebook feed</source>
        <translation>Kanał Facebook</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Zaktualizowano</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>Polubienia</translation>
    </message>
    <message>
        <source>From</source>
        <comment>who wrote a feed entry</comment>
        <translation>Od</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to facebook.</source>
        <translation>Wysłano %1 do Facebook.</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to FaceBook Photo Album ?</source>
        <translation>Czy wysłać album %1 do albumu Facebook?</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Connect to Dropbox</source>
        <translation>Połącz z Dropbox</translation>
    </message>
    <message>
        <source>Connect to DropBox</source>
        <translation>Połącz z Dropbox</translation>
    </message>
    <message>
        <source>Upload to Dropbox</source>
        <translation>Wyślij do Dropbox</translation>
    </message>
    <message>
        <source>Upload Files to the selected folder</source>
        <translation>Wyślij pliki do wybranego folderu</translation>
    </message>
    <message>
        <source>Download from Dropbox</source>
        <translation>Pobierz z Dropbox</translation>
    </message>
    <message>
        <source>Download the selected File</source>
        <translation>Pobierz wybrany plik</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>New Dropbox folder</source>
        <translation>Nowy folder Dropbox</translation>
    </message>
    <message>
        <source>Create a new Folder</source>
        <translation>Utwórz nowy folder</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>Authorize</source>
        <translation>Autoryzuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Stop waiting for the sign-in</source>
        <translation>Przestań czekać na logowanie</translation>
    </message>
    <message>
        <source>%1 Another program may be using it; close it and connect again.</source>
        <comment>%1: why the port cannot be opened</comment>
        <translation>%1 Port może być używany przez inny program; zamknij go i połącz się ponownie.</translation>
    </message>
    <message>
        <source>Starting the %1 sign-in</source>
        <translation>Rozpoczynanie logowania do %1</translation>
    </message>
    <message>
        <source>Sign in to %1 in your web browser and allow Orvane to use your photos. This window closes when %1 answers.

If no browser page opened, open this address:
%2</source>
        <translation>Zaloguj się do %1 w przeglądarce internetowej i zezwól programowi Orvane na dostęp do zdjęć. To okno zamknie się, gdy %1 odpowie.

Jeśli strona w przeglądarce się nie otworzyła, otwórz ten adres:
%2</translation>
    </message>
    <message>
        <source>The sign-in to %1 was declined; Orvane was not allowed to use the account.</source>
        <translation>Logowanie do %1 zostało odrzucone; program Orvane nie otrzymał dostępu do konta.</translation>
    </message>
    <message>
        <source>The sign-in to %1 was not completed; please connect again.</source>
        <translation>Logowanie do %1 nie zostało dokończone; połącz się ponownie.</translation>
    </message>
    <message>
        <source>Signing in to %1</source>
        <translation>Logowanie do %1</translation>
    </message>
</context>
<context>
    <name>Codec</name>
    <message>
        <source>cannot start the AVIF decoder</source>
        <translation>nie można uruchomić dekodera AVIF</translation>
    </message>
    <message>
        <source>the picture is too large (%1)</source>
        <translation>zdjęcie jest za duże (%1)</translation>
    </message>
    <message>
        <source>not a readable AVIF picture</source>
        <translation>to nie jest czytelny obraz AVIF</translation>
    </message>
    <message>
        <source>not a readable AVIF picture (%1%2)</source>
        <translation>to nie jest czytelny obraz AVIF (%1%2)</translation>
    </message>
    <message>
        <source>the AVIF picture is damaged (%1)</source>
        <translation>obraz AVIF jest uszkodzony (%1)</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>za mało pamięci na obraz</translation>
    </message>
    <message>
        <source>the AVIF picture cannot be converted (%1)</source>
        <translation>nie można przekonwertować obrazu AVIF (%1)</translation>
    </message>
    <message>
        <source>cannot start the AVIF encoder</source>
        <translation>nie można uruchomić kodera AVIF</translation>
    </message>
    <message>
        <source>the AVIF encoder failed (%1)</source>
        <translation>błąd kodera AVIF (%1)</translation>
    </message>
    <message>
        <source>camera RAW pictures cannot be written: save the picture as JPEG, PNG, TIFF or another picture format</source>
        <translation>nie można zapisywać obrazów RAW z aparatu: zapisz zdjęcie jako JPEG, PNG, TIFF lub w innym formacie obrazu</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>nie można otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>no decoder for this format</source>
        <translation>brak dekodera dla tego formatu</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>not a known picture format</source>
        <translation>nieznany format obrazu</translation>
    </message>
    <message>
        <source>empty thumbnail box</source>
        <translation>pusty obszar miniatury</translation>
    </message>
    <message>
        <source>not a readable picture</source>
        <translation>to nie jest czytelny obraz</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>brak obrazu do zapisania</translation>
    </message>
    <message>
        <source>no codec writes this format</source>
        <translation>żaden kodek nie zapisuje tego formatu</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>nazwa pliku nie ma rozszerzenia</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>żaden kodek nie zapisuje rozszerzenia %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>nie można zapisać %1</translation>
    </message>
    <message>
        <source>damaged: only part could be read</source>
        <translation>uszkodzony: odczytano tylko część</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>odczyt został anulowany</translation>
    </message>
    <message>
        <source>the picture could not be decoded</source>
        <translation>nie można zdekodować obrazu</translation>
    </message>
    <message>
        <source>the picture is damaged: nothing of it could be read</source>
        <translation>obraz jest uszkodzony: nie można odczytać żadnej jego części</translation>
    </message>
    <message>
        <source>cannot start the HEIF decoder</source>
        <translation>nie można uruchomić dekodera HEIF</translation>
    </message>
    <message>
        <source>not a readable HEIF picture (%1)</source>
        <translation>to nie jest czytelny obraz HEIF (%1)</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (%1)</source>
        <translation>obraz HEIF jest uszkodzony (%1)</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged</source>
        <translation>obraz HEIF jest uszkodzony</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (a tile of its grid cannot be read)</source>
        <translation>obraz HEIF jest uszkodzony (nie można odczytać kafelka jego siatki)</translation>
    </message>
    <message>
        <source>no HEIC encoder is installed (%1)</source>
        <translation>nie zainstalowano kodera HEIC (%1)</translation>
    </message>
    <message>
        <source>the HEIC encoder failed (%1)</source>
        <translation>błąd kodera HEIC (%1)</translation>
    </message>
    <message>
        <source>the HEIC encoder cannot hold a picture of %1 x %2 pixels: choose another format</source>
        <translation>koder HEIC nie obsługuje obrazu o rozmiarze %1 x %2 pikseli: wybierz inny format</translation>
    </message>
    <message>
        <source>not a readable JPEG 2000 picture</source>
        <translation>to nie jest czytelny obraz JPEG 2000</translation>
    </message>
    <message>
        <source>not a JPEG 2000 picture</source>
        <translation>to nie jest obraz JPEG 2000</translation>
    </message>
    <message>
        <source>cannot start the JPEG 2000 decoder</source>
        <translation>nie można uruchomić dekodera JPEG 2000</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 in %3 components)</source>
        <translation>obraz jest za duży (%1 x %2, składowe: %3)</translation>
    </message>
    <message>
        <source>unsupported JPEG 2000 component layout</source>
        <translation>nieobsługiwany układ składowych JPEG 2000</translation>
    </message>
    <message>
        <source>the JPEG 2000 data is damaged</source>
        <translation>dane JPEG 2000 są uszkodzone</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG 2000 picture</source>
        <translation>za mało pamięci na obraz JPEG 2000</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000</source>
        <translation>nie można zapisać w formacie JPEG 2000</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000: %1</source>
        <translation>nie można zapisać w formacie JPEG 2000: %1</translation>
    </message>
    <message>
        <source>not a readable JPEG picture: %1</source>
        <translation>to nie jest czytelny obraz JPEG: %1</translation>
    </message>
    <message>
        <source>cannot read the file again</source>
        <translation>nie można ponownie odczytać pliku</translation>
    </message>
    <message>
        <source>not a readable JPEG XL picture</source>
        <translation>to nie jest czytelny obraz JPEG XL</translation>
    </message>
    <message>
        <source>cannot start the JPEG XL decoder</source>
        <translation>nie można uruchomić dekodera JPEG XL</translation>
    </message>
    <message>
        <source>the JPEG XL picture is damaged</source>
        <translation>obraz JPEG XL jest uszkodzony</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed (%1)</source>
        <translation>błąd kodera JPEG XL (%1)</translation>
    </message>
    <message>
        <source>not a JPEG XR picture</source>
        <translation>to nie jest obraz JPEG XR</translation>
    </message>
    <message>
        <source>cannot start the JPEG XR decoder</source>
        <translation>nie można uruchomić dekodera JPEG XR</translation>
    </message>
    <message>
        <source>not a readable JPEG XR picture</source>
        <translation>to nie jest czytelny obraz JPEG XR</translation>
    </message>
    <message>
        <source>unsupported JPEG XR pixel format</source>
        <translation>nieobsługiwany format pikseli JPEG XR</translation>
    </message>
    <message>
        <source>the JPEG XR data is damaged or uses an unsupported pixel format</source>
        <translation>dane JPEG XR są uszkodzone lub używają nieobsługiwanego formatu pikseli</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG XR picture</source>
        <translation>za mało pamięci na obraz JPEG XR</translation>
    </message>
    <message>
        <source>cannot write JPEG XR</source>
        <translation>nie można zapisać w formacie JPEG XR</translation>
    </message>
    <message>
        <source>no ImageMagick decoder for this format</source>
        <translation>brak dekodera ImageMagick dla tego formatu</translation>
    </message>
    <message>
        <source>not a readable %1 picture: %2</source>
        <translation>to nie jest czytelny obraz %1: %2</translation>
    </message>
    <message>
        <source>the picture is too large for ImageMagick on this system (%1 x %2; its policy allows at most %3 x %4 and %5 megapixels)</source>
        <translation>obraz jest za duży dla ImageMagick w tym systemie (%1 x %2; zasady pozwalają najwyżej na %3 x %4 i %5 megapikseli)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>this build cannot read or write %1 pictures</source>
        <translation>ta wersja programu nie odczytuje ani nie zapisuje obrazów %1</translation>
    </message>
    <message>
        <source>cannot read or write %1 pictures: the module %2</source>
        <translation>nie można odczytywać ani zapisywać obrazów %1: moduł %2</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>obraz nie ma rozmiaru</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2; at most %3 x %4 and %5 megapixels)</source>
        <translation>obraz jest za duży (%1 x %2; najwyżej %3 x %4 i %5 megapikseli)</translation>
    </message>
    <message>
        <source>not a readable PNG picture</source>
        <translation>to nie jest czytelny obraz PNG</translation>
    </message>
    <message>
        <source>no Qt decoder for this format</source>
        <translation>brak dekodera Qt dla tego formatu</translation>
    </message>
    <message>
        <source>not a %1 picture</source>
        <translation>to nie jest obraz %1</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture</source>
        <translation>to nie jest czytelny obraz RAW z aparatu</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture (%1)</source>
        <translation>to nie jest czytelny obraz RAW z aparatu (%1)</translation>
    </message>
    <message>
        <source>the camera RAW picture is damaged (%1)</source>
        <translation>obraz RAW z aparatu jest uszkodzony (%1)</translation>
    </message>
    <message>
        <source>the camera RAW picture cannot be developed (%1)</source>
        <translation>nie można wywołać obrazu RAW z aparatu (%1)</translation>
    </message>
    <message>
        <source>not a readable WebP picture</source>
        <translation>to nie jest czytelny obraz WebP</translation>
    </message>
    <message>
        <source>cannot start the WebP decoder</source>
        <translation>nie można uruchomić dekodera WebP</translation>
    </message>
    <message>
        <source>the WebP animation is damaged: its first frame cannot be read</source>
        <translation>animacja WebP jest uszkodzona: nie można odczytać pierwszej klatki</translation>
    </message>
    <message>
        <source>the WebP picture is damaged (libwebp error %1)</source>
        <translation>obraz WebP jest uszkodzony (błąd libwebp %1)</translation>
    </message>
    <message>
        <source>WebP holds at most %1 x %1 pixels: choose another format</source>
        <translation>WebP mieści najwyżej %1 x %1 pikseli: wybierz inny format</translation>
    </message>
    <message>
        <source>cannot start the WebP encoder</source>
        <translation>nie można uruchomić kodera WebP</translation>
    </message>
    <message>
        <source>the WebP encoder failed (libwebp error %1)</source>
        <translation>błąd kodera WebP (błąd libwebp %1)</translation>
    </message>
    <message>
        <source>WMF holds pictures up to 32767 pixels a side</source>
        <translation>WMF mieści obrazy o boku do 32767 pikseli</translation>
    </message>
</context>
<context>
    <name>ColorSwatches</name>
    <message>
        <source>More...</source>
        <translation>Więcej...</translation>
    </message>
    <message>
        <source>More colours</source>
        <translation>Więcej kolorów</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
</context>
<context>
    <name>ColourLabel</name>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
</context>
<context>
    <name>DrawingTools</name>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Line to Draw</source>
        <translation>Rysuj linię</translation>
    </message>
    <message>
        <source>Line to Draw: drag from start to end</source>
        <translation>Rysuj linię: przeciągnij od początku do końca</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Rectangle to Draw</source>
        <translation>Rysuj prostokąt</translation>
    </message>
    <message>
        <source>Rectangle to Draw: drag from corner to corner</source>
        <translation>Rysuj prostokąt: przeciągnij od rogu do rogu</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Zaokrąglony prostokąt</translation>
    </message>
    <message>
        <source>Ellipse to Draw</source>
        <translation>Rysuj elipsę</translation>
    </message>
    <message>
        <source>Rectangle with rounded corners to Draw: drag from corner to corner</source>
        <translation>Rysuj prostokąt z zaokrąglonymi rogami: przeciągnij od rogu do rogu</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Circle to Draw</source>
        <translation>Rysuj okrąg</translation>
    </message>
    <message>
        <source>Circle or Ellipse to Draw: drag across it from corner to corner</source>
        <translation>Rysuj okrąg lub elipsę: przeciągnij od rogu do rogu</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Łuk</translation>
    </message>
    <message>
        <source>Arc to Draw</source>
        <translation>Rysuj łuk</translation>
    </message>
    <message>
        <source>Arc to Draw: press at its centre, release where its radii end</source>
        <translation>Rysuj łuk: naciśnij w jego środku, puść tam, gdzie kończą się promienie</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Add Dot to Photo</source>
        <translation>Dodaj punkt do zdjęcia</translation>
    </message>
    <message>
        <source>Add Dot to Photo: click or drag</source>
        <translation>Dodaj punkt do zdjęcia: kliknij lub przeciągnij</translation>
    </message>
    <message>
        <source>Draw on Photo</source>
        <translation>Rysuj na zdjęciu</translation>
    </message>
    <message>
        <source>Activate Draw on Photo</source>
        <translation>Włącz rysowanie na zdjęciu</translation>
    </message>
    <message>
        <source>Adjust Pen or Brush Size</source>
        <translation>Dostosuj rozmiar pióra lub pędzla</translation>
    </message>
    <message>
        <source>Pen or Brush Size</source>
        <translation>Rozmiar pióra lub pędzla</translation>
    </message>
    <message>
        <source>Adjust Pen Size</source>
        <translation>Dostosuj rozmiar pióra</translation>
    </message>
    <message>
        <source>Select Pen Color:</source>
        <translation>Wybierz kolor pióra:</translation>
    </message>
    <message>
        <source>Arc start angle</source>
        <translation>Kąt początkowy łuku</translation>
    </message>
    <message>
        <source>Where the arc starts, in degrees</source>
        <translation>Gdzie zaczyna się łuk, w stopniach</translation>
    </message>
    <message>
        <source>Arc sweep angle</source>
        <translation>Kąt rozwarcia łuku</translation>
    </message>
    <message>
        <source>How far the arc turns, in degrees</source>
        <translation>Jak daleko sięga łuk, w stopniach</translation>
    </message>
    <message>
        <source>Fill Rectangle or Circle</source>
        <translation>Wypełnij prostokąt lub okrąg</translation>
    </message>
    <message>
        <source>Fill Circle or Box with Pen Color</source>
        <translation>Wypełnij okrąg lub prostokąt kolorem pióra</translation>
    </message>
    <message>
        <source>Edit Image or Photo - Double Click or Right Click</source>
        <translation>Edytuj obraz lub zdjęcie – kliknij dwukrotnie lub prawym przyciskiem</translation>
    </message>
    <message>
        <source>Pen width %1</source>
        <translation>Szerokość pióra %1</translation>
    </message>
</context>
<context>
    <name>DropboxClient</name>
    <message>
        <source>Dropbox opened no upload session.</source>
        <translation>Dropbox nie otworzył sesji wysyłania.</translation>
    </message>
</context>
<context>
    <name>DropboxFiles</name>
    <message>
        <source>Dropbox files</source>
        <translation>Pliki Dropbox</translation>
    </message>
    <message>
        <source>Dropbox item details</source>
        <translation>Szczegóły elementu Dropbox</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Dropbox transfer progress</source>
        <translation>Postęp przesyłania Dropbox</translation>
    </message>
    <message>
        <source>Dropbox preview</source>
        <translation>Podgląd Dropbox</translation>
    </message>
    <message>
        <source>Listing the Dropbox files</source>
        <translation>Pobieranie listy plików Dropbox</translation>
    </message>
    <message>
        <source>Dropbox of %1: %2 MB of %3 MB used</source>
        <translation>Dropbox użytkownika %1: zajęto %2 MB z %3 MB</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Wczytywanie %1</translation>
    </message>
    <message>
        <source>Upload to DropBox</source>
        <translation>Wyślij do Dropbox</translation>
    </message>
    <message>
        <source>Uploading to Dropbox</source>
        <translation>Wysyłanie do Dropbox</translation>
    </message>
    <message>
        <source>Uploading File - %1</source>
        <translation>Wysyłanie pliku %1</translation>
    </message>
    <message>
        <source>%1 of %2 uploaded</source>
        <translation>Wysłano %1 z %2</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Save File from DropBox</source>
        <translation>Zapisz plik z Dropbox</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Pobieranie %1</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>File %1 downloaded</source>
        <translation>Pobrano plik %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Name for new folder</source>
        <translation>Nazwa nowego folderu</translation>
    </message>
    <message>
        <source>Making the folder %1</source>
        <translation>Tworzenie folderu %1</translation>
    </message>
</context>
<context>
    <name>EditArea</name>
    <message>
        <source>Picture</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Working picture</source>
        <translation>Edytowane zdjęcie</translation>
    </message>
    <message>
        <source>Picture the adjustment starts from</source>
        <translation>Zdjęcie, od którego zaczyna się korekta</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Poprzednie zdjęcie</translation>
    </message>
    <message>
        <source>Stroke snapshot</source>
        <translation>Migawka pociągnięcia</translation>
    </message>
    <message>
        <source>Divider between the picture and the tools</source>
        <translation>Separator między zdjęciem a narzędziami</translation>
    </message>
    <message>
        <source>Edit tools</source>
        <translation>Narzędzia edycji</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>sub-tab: changes to the whole picture</comment>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>sub-tab</comment>
        <translation>Rysuj</translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>sub-tab</comment>
        <translation>Kształty</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>sub-tab</comment>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Merge</source>
        <comment>sub-tab</comment>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>Po prawej</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>the tools move to the left</comment>
        <translation>Po lewej</translation>
    </message>
    <message>
        <source>Increase Picture Size</source>
        <translation>Powiększ rozmiar zdjęcia</translation>
    </message>
    <message>
        <source>Decrease Picture Size</source>
        <translation>Zmniejsz rozmiar zdjęcia</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>picture shown at its own size</comment>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Rozciągnij</translation>
    </message>
    <message>
        <source>Actual Size (100 %)</source>
        <translation>Rzeczywisty rozmiar (100 %)</translation>
    </message>
    <message>
        <source>Fit to the Picture Area</source>
        <translation>Dopasuj do obszaru zdjęcia</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Ctrl+1: show the picture at 100 %; Ctrl+0: fit it to the picture area</source>
        <translation>Ctrl+1: pokaż zdjęcie w 100 %; Ctrl+0: dopasuj je do obszaru zdjęcia</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>Nie można otworzyć pliku „%1”. Plik nie istnieje.</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Trwale zapisz zmiany w zdjęciu</translation>
    </message>
    <message>
        <source>%1 (not saved yet)</source>
        <translation>%1 (jeszcze nie zapisano)</translation>
    </message>
    <message>
        <source>Captured Picture</source>
        <translation>Przechwycony obraz</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Open or save a picture before adding it to a photo album.</source>
        <translation>Otwórz lub zapisz zdjęcie przed dodaniem go do albumu.</translation>
    </message>
    <message>
        <source>Make a photo album on the Organize tab first.</source>
        <translation>Najpierw utwórz album na karcie Organizuj.</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>Dodano %1 do %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a zoom in per cent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom %1 (fitted)</source>
        <translation>Powiększenie %1 (dopasowane)</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Powiększenie %1</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;.</source>
        <translation>Nie można wczytać „%1”.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: not a picture</source>
        <translation>Nie można wczytać „%1”: to nie jest zdjęcie</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot; was cancelled</source>
        <translation>Anulowano otwieranie „%1”</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>za mało pamięci na obraz</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>Nie można wczytać „%1”: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>to nie jest zdjęcie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>Anuluj otwieranie zdjęcia</translation>
    </message>
    <message>
        <source>Stop reading the picture (Esc)</source>
        <translation>Przerwij wczytywanie zdjęcia (Esc)</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the %1 ?</source>
        <translation>Czy zapisać zmiany w %1?</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the File - %1 ?</source>
        <translation>Czy zapisać zmiany w pliku %1?</translation>
    </message>
    <message>
        <source>Save Picture or Create New Picture</source>
        <translation>Zapisz zdjęcie lub utwórz nowe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved. %2</source>
        <translation>Zapisano „%1”. %2</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>%1: on</source>
        <comment>a lamp switched on</comment>
        <translation>%1: wł.</translation>
    </message>
    <message>
        <source>%1: off</source>
        <comment>a lamp switched off</comment>
        <translation>%1: wył.</translation>
    </message>
</context>
<context>
    <name>EditSubTab</name>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Rotate Photo</source>
        <translation>Obróć zdjęcie</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Skaluj</translation>
    </message>
    <message>
        <source>Resize Photo</source>
        <translation>Zmień rozmiar zdjęcia</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>FlipPhoto</source>
        <translation>Odbij zdjęcie</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Send Photo to an EMail Address</source>
        <translation>Wyślij zdjęcie na adres e-mail</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>Po prawej</translation>
    </message>
    <message>
        <source>Move Edit Tools to the other Side</source>
        <translation>Przenieś narzędzia edycji na drugą stronę</translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation>Kąt obrotu</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>New width in pixels</source>
        <translation>Nowa szerokość w pikselach</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>New height in pixels</source>
        <translation>Nowa wysokość w pikselach</translation>
    </message>
    <message>
        <source>Aspect</source>
        <comment>keep the proportions</comment>
        <translation>Proporcje</translation>
    </message>
    <message>
        <source>Keep the proportions of the picture</source>
        <translation>Zachowaj proporcje zdjęcia</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>Off: flip left to right; on: flip top to bottom</source>
        <translation>Wyłączone: odbicie z lewej na prawą; włączone: z góry na dół</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>MP4 (H.264 + AAC), plays everywhere</source>
        <translation>MP4 (H.264 + AAC), odtwarzany wszędzie</translation>
    </message>
    <message>
        <source>WebM (VP9 + Opus), for the web</source>
        <translation>WebM (VP9 + Opus), do sieci</translation>
    </message>
    <message>
        <source>MKV (H.264 + AAC)</source>
        <translation>MKV (H.264 + AAC)</translation>
    </message>
    <message>
        <source>MKV (VP9 + Opus)</source>
        <translation>MKV (VP9 + Opus)</translation>
    </message>
    <message>
        <source>Export Video - %1</source>
        <translation>Eksportuj wideo – %1</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Eksportuj wideo</translation>
    </message>
    <message>
        <source>Saves the slide show %1 as a video file</source>
        <translation>Zapisuje pokaz slajdów %1 jako plik wideo</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Rozmiar wideo</translation>
    </message>
    <message>
        <source>Width and height of the video in pixels</source>
        <translation>Szerokość i wysokość wideo w pikselach</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>width x height in pixels</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Rozmiar:</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Liczba klatek</translation>
    </message>
    <message>
        <source>Frames per second of the video</source>
        <translation>Liczba klatek wideo na sekundę</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 kl./s</translation>
    </message>
    <message>
        <source>&amp;Frame rate:</source>
        <translation>Liczba &amp;klatek:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>The video&apos;s file format and codecs</source>
        <translation>Format pliku i kodeki wideo</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>0 to 100: higher gives a sharper picture and a larger file</source>
        <translation>Od 0 do 100: wyższa daje ostrzejszy obraz i większy plik</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Jakość:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Where the video is saved</source>
        <translation>Miejsce zapisu wideo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Choose where the video is saved</source>
        <translation>Wybierz miejsce zapisu wideo</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Przeglądaj...</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nazwa pliku:</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Postęp eksportu</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Export status</source>
        <translation>Stan eksportu</translation>
    </message>
    <message>
        <source>%1 pictures, %2 long.</source>
        <translation>Zdjęcia: %1, czas trwania: %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Write the video file</source>
        <translation>Zapisz plik wideo</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksportuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Stop the export; no file is left behind</source>
        <translation>Przerwij eksport; nie zostanie żaden plik</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Zamknij to okno</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Pliki wideo</translation>
    </message>
    <message>
        <source>Enter the name of the video file to write.</source>
        <translation>Wpisz nazwę pliku wideo do zapisania.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another place with Browse.</source>
        <translation>Folder %1 nie istnieje. Wybierz inne miejsce przyciskiem Przeglądaj.</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name.</source>
        <translation>%1 jest folderem. Wpisz nazwę pliku.</translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg cannot write this format (it lacks %1). Choose another format.</source>
        <translation>FFmpeg na tym komputerze nie może zapisać tego formatu (brak %1). Wybierz inny format.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Time left: being worked out</source>
        <translation>Pozostały czas: obliczanie</translation>
    </message>
    <message>
        <source>Writing %1 ...</source>
        <translation>Zapisywanie %1 ...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (%3%)</source>
        <translation>Klatka %1 z %2 (%3%)</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Pozostały czas: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <translation>Zapisano %1 (%2).</translation>
    </message>
    <message>
        <source>Passed over because they cannot be read: %1.</source>
        <translation>Pominięto, bo nie można ich odczytać: %1.</translation>
    </message>
    <message>
        <source>Cancelled. No video file was written.</source>
        <translation>Anulowano. Nie zapisano pliku wideo.</translation>
    </message>
    <message>
        <source>The video could not be written: %1</source>
        <translation>Nie można zapisać wideo: %1</translation>
    </message>
</context>
<context>
    <name>FacebookClient</name>
    <message>
        <source>Facebook no longer lets programs upload photos or create albums on your profile. Please upload the photo on facebook.com or in the Facebook app.</source>
        <translation>Facebook nie pozwala już programom wysyłać zdjęć ani tworzyć albumów w Twoim profilu. Wyślij zdjęcie na facebook.com lub w aplikacji Facebook.</translation>
    </message>
</context>
<context>
    <name>FfmpegVideoWriter</name>
    <message>
        <source>The encoder refused a frame</source>
        <translation>Koder odrzucił klatkę</translation>
    </message>
    <message>
        <source>The encoder failed</source>
        <translation>Błąd kodera</translation>
    </message>
    <message>
        <source>The video file cannot be written</source>
        <translation>Nie można zapisać pliku wideo</translation>
    </message>
    <message>
        <source>This FFmpeg has no %1 encoder</source>
        <translation>Ten FFmpeg nie ma kodera %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>The %1 encoder cannot start</source>
        <translation>Nie można uruchomić kodera %1</translation>
    </message>
    <message>
        <source>No colour conversion to the video&apos;s format</source>
        <translation>Brak konwersji kolorów do formatu wideo</translation>
    </message>
    <message>
        <source>The sound encoder takes no sample format we can give</source>
        <translation>Koder dźwięku nie przyjmuje żadnego dostępnego formatu próbek</translation>
    </message>
    <message>
        <source>The video&apos;s width and height must be even and at least 16</source>
        <translation>Szerokość i wysokość wideo muszą być parzyste i wynosić co najmniej 16</translation>
    </message>
    <message>
        <source>The frame rate must be 1 to 120</source>
        <translation>Liczba klatek musi wynosić od 1 do 120</translation>
    </message>
    <message>
        <source>No %1 writer in this FFmpeg</source>
        <translation>Brak modułu zapisu %1 w tym FFmpeg</translation>
    </message>
    <message>
        <source>The video file cannot be made</source>
        <translation>Nie można utworzyć pliku wideo</translation>
    </message>
    <message>
        <source>The video file cannot be started</source>
        <translation>Nie można rozpocząć pliku wideo</translation>
    </message>
    <message>
        <source>The video is not open</source>
        <translation>Wideo nie jest otwarte</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>Wideo nie ma strumienia dźwięku</translation>
    </message>
    <message>
        <source>The video file cannot be finished</source>
        <translation>Nie można dokończyć pliku wideo</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>JPEG and JPEG2000 (JPG, JP2 and J2K)</source>
        <translation>JPEG i JPEG2000 (JPG, JP2 i J2K)</translation>
    </message>
    <message>
        <source>TIFF Formats</source>
        <translation>Formaty TIFF</translation>
    </message>
    <message>
        <source>BMP Formats</source>
        <translation>Formaty BMP</translation>
    </message>
    <message>
        <source>Icons and Cursors</source>
        <translation>Ikony i kursory</translation>
    </message>
    <message>
        <source>Portable Network Graphics Format</source>
        <translation>Format Portable Network Graphics</translation>
    </message>
    <message>
        <source>PhotoShop Format (PSD) and TGA</source>
        <translation>Format PhotoShop (PSD) i TGA</translation>
    </message>
    <message>
        <source>Microsoft Media Format (WMF)</source>
        <translation>Format Microsoft Media (WMF)</translation>
    </message>
    <message>
        <source>Graphic Interchange Format (GIF)</source>
        <translation>Format Graphic Interchange (GIF)</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>Wszystkie pliki obrazów</translation>
    </message>
    <message>
        <source>WebP Format</source>
        <translation>Format WebP</translation>
    </message>
    <message>
        <source>AVIF, HEIC and JPEG XL</source>
        <translation>AVIF, HEIC i JPEG XL</translation>
    </message>
    <message>
        <source>Camera RAW (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</source>
        <translation>RAW z aparatu (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Any date</source>
        <translation>Dowolna data</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Words of the caption, tags, file name, camera or album names; the start of a word is enough</source>
        <translation>Słowa z podpisu, tagów, nazwy pliku, aparatu lub nazw albumów; wystarczy początek słowa</translation>
    </message>
    <message>
        <source>Search pictures…</source>
        <translation>Szukaj zdjęć…</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Szukaj w</translation>
    </message>
    <message>
        <source>Narrow the folder shown, or search every picture of the library</source>
        <translation>Zawęź wyświetlany folder albo przeszukaj wszystkie zdjęcia biblioteki</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Ten folder</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Wszystkie zdjęcia</translation>
    </message>
    <message>
        <source>Minimum rating</source>
        <translation>Minimalna ocena</translation>
    </message>
    <message>
        <source>Pictures with at least this many stars</source>
        <translation>Zdjęcia z co najmniej tyloma gwiazdkami</translation>
    </message>
    <message>
        <source>Any rating</source>
        <translation>Dowolna ocena</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <comment>a number of stars</comment>
        <translation>%1 lub więcej</translation>
    </message>
    <message>
        <source>Colour label</source>
        <translation>Etykieta kolorowa</translation>
    </message>
    <message>
        <source>Pictures with this colour label</source>
        <translation>Zdjęcia z tą etykietą kolorową</translation>
    </message>
    <message>
        <source>Any label</source>
        <translation>Dowolna etykieta</translation>
    </message>
    <message>
        <source>Pick state</source>
        <translation>Wybór</translation>
    </message>
    <message>
        <source>Picked, rejected or unmarked pictures</source>
        <translation>Zdjęcia wybrane, odrzucone lub nieoznaczone</translation>
    </message>
    <message>
        <source>Picked or not</source>
        <translation>Wybrane lub nie</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Wybrane</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Odrzucone</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Nieoznaczone</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>The tag chosen in the tag tree; click to stop filtering by it</source>
        <translation>Tag wybrany w drzewie tagów; kliknij, aby przestać filtrować według niego</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Wyczyść filtr</translation>
    </message>
    <message>
        <source>Show the whole folder again</source>
        <translation>Pokaż znowu cały folder</translation>
    </message>
    <message>
        <source>Save as smart album…</source>
        <translation>Zapisz jako album inteligentny…</translation>
    </message>
    <message>
        <source>Save as smart album</source>
        <translation>Zapisz jako album inteligentny</translation>
    </message>
    <message>
        <source>Keep this search under a name in the Organize tab; it lists what matches each time it is opened</source>
        <translation>Zachowaj to wyszukiwanie pod nazwą na karcie Organizuj; po każdym otwarciu pokazuje pasujące zdjęcia</translation>
    </message>
    <message>
        <source>Taken from</source>
        <translation>Zrobione od</translation>
    </message>
    <message>
        <source>Taken on or after this day</source>
        <translation>Zrobione tego dnia lub później</translation>
    </message>
    <message>
        <source>Taken until</source>
        <translation>Zrobione do</translation>
    </message>
    <message>
        <source>Taken on or before this day</source>
        <translation>Zrobione tego dnia lub wcześniej</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>A part of the camera&apos;s make or model</source>
        <translation>Część nazwy producenta lub modelu aparatu</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Format pliku</translation>
    </message>
    <message>
        <source>Pictures of this file format</source>
        <translation>Zdjęcia w tym formacie pliku</translation>
    </message>
    <message>
        <source>Any format</source>
        <translation>Dowolny format</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Pictures with or without a GPS position</source>
        <translation>Zdjęcia z położeniem GPS lub bez niego</translation>
    </message>
    <message>
        <source>With or without position</source>
        <translation>Z położeniem lub bez</translation>
    </message>
    <message>
        <source>With position</source>
        <translation>Z położeniem</translation>
    </message>
    <message>
        <source>Without position</source>
        <translation>Bez położenia</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tagi</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Drzewo tagów</translation>
    </message>
    <message>
        <source>Show or hide the tag tree</source>
        <translation>Pokaż lub ukryj drzewo tagów</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Oś czasu</translation>
    </message>
    <message>
        <source>Show or hide the timeline</source>
        <translation>Pokaż lub ukryj oś czasu</translation>
    </message>
    <message>
        <source>Search problem</source>
        <translation>Problem z wyszukiwaniem</translation>
    </message>
    <message>
        <source>Tag: %1 ✕</source>
        <translation>Tag: %1 ✕</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Tag %1</translation>
    </message>
</context>
<context>
    <name>FilterCategory</name>
    <message>
        <source>Transition</source>
        <translation>Przejście</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Rozmycie</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>ColorAdjust</source>
        <translation>Korekta kolorów</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Kompozycja</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Zniekształcenie</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generator</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Kafelki</translation>
    </message>
</context>
<context>
    <name>FilterDescription</name>
    <message>
        <source>The picture to filter</source>
        <translation>Zdjęcie do filtrowania</translation>
    </message>
    <message>
        <source>The second picture</source>
        <translation>Drugie zdjęcie</translation>
    </message>
    <message>
        <source>How far the transition has gone, in per cent</source>
        <translation>Postęp przejścia w procentach</translation>
    </message>
    <message>
        <source>Centre of the effect</source>
        <translation>Środek efektu</translation>
    </message>
    <message>
        <source>Width to height ratio of the effect&apos;s circle</source>
        <translation>Stosunek szerokości do wysokości okręgu efektu</translation>
    </message>
    <message>
        <source>Seed of the random pattern</source>
        <translation>Ziarno losowego wzoru</translation>
    </message>
    <message>
        <source>Averages every pixel with its square neighbourhood</source>
        <translation>Uśrednia każdy piksel z kwadratowym otoczeniem</translation>
    </message>
    <message>
        <source>Size of the box (2 pixels per unit)</source>
        <translation>Rozmiar kwadratu (2 piksele na jednostkę)</translation>
    </message>
    <message>
        <source>Smears the picture along a direction, as in a moving camera</source>
        <translation>Rozmazuje zdjęcie w jednym kierunku, jak przy poruszonym aparacie</translation>
    </message>
    <message>
        <source>Direction of the blur in degrees</source>
        <translation>Kierunek rozmycia w stopniach</translation>
    </message>
    <message>
        <source>Length of the blur in pixels</source>
        <translation>Długość rozmycia w pikselach</translation>
    </message>
    <message>
        <source>Soft blur with a bell-shaped falloff</source>
        <translation>Miękkie rozmycie o dzwonowym spadku</translation>
    </message>
    <message>
        <source>Radius (standard deviation) in pixels</source>
        <translation>Promień (odchylenie standardowe) w pikselach</translation>
    </message>
    <message>
        <source>Zoom blur towards a centre</source>
        <translation>Rozmycie promieniste w stronę środka</translation>
    </message>
    <message>
        <source>Strength of the zoom</source>
        <translation>Siła powiększenia</translation>
    </message>
    <message>
        <source>Makes one colour transparent</source>
        <translation>Zmienia jeden kolor w przezroczysty</translation>
    </message>
    <message>
        <source>The colour that becomes transparent</source>
        <translation>Kolor, który staje się przezroczysty</translation>
    </message>
    <message>
        <source>How far a colour may be from the key</source>
        <translation>Jak bardzo kolor może odbiegać od klucza</translation>
    </message>
    <message>
        <source>Negative of the picture</source>
        <translation>Negatyw zdjęcia</translation>
    </message>
    <message>
        <source>Turns brightness into opacity (of Second when given)</source>
        <translation>Zamienia jasność w krycie (drugiego zdjęcia, jeśli podano)</translation>
    </message>
    <message>
        <source>Optional mask picture</source>
        <translation>Opcjonalne zdjęcie maski</translation>
    </message>
    <message>
        <source>Grey tones only</source>
        <translation>Tylko odcienie szarości</translation>
    </message>
    <message>
        <source>Makes the bright parts glow</source>
        <translation>Rozświetla jasne partie</translation>
    </message>
    <message>
        <source>Strength of the glow</source>
        <translation>Siła poświaty</translation>
    </message>
    <message>
        <source>Strength of the picture</source>
        <translation>Siła zdjęcia</translation>
    </message>
    <message>
        <source>Colour saturation of the glow</source>
        <translation>Nasycenie kolorów poświaty</translation>
    </message>
    <message>
        <source>Colour saturation of the picture</source>
        <translation>Nasycenie kolorów zdjęcia</translation>
    </message>
    <message>
        <source>Brightness and contrast</source>
        <translation>Jasność i kontrast</translation>
    </message>
    <message>
        <source>Added brightness</source>
        <translation>Dodana jasność</translation>
    </message>
    <message>
        <source>Contrast factor (1 = unchanged)</source>
        <translation>Współczynnik kontrastu (1 = bez zmian)</translation>
    </message>
    <message>
        <source>Deepens the dark parts</source>
        <translation>Pogłębia ciemne partie</translation>
    </message>
    <message>
        <source>Strength of the gloom</source>
        <translation>Siła przyciemnienia</translation>
    </message>
    <message>
        <source>Colour saturation of the gloom</source>
        <translation>Nasycenie kolorów przyciemnienia</translation>
    </message>
    <message>
        <source>Turns all hues around the colour wheel</source>
        <translation>Obraca wszystkie odcienie wokół koła barw</translation>
    </message>
    <message>
        <source>Hue shift (1 = half a turn)</source>
        <translation>Przesunięcie odcienia (1 = pół obrotu)</translation>
    </message>
    <message>
        <source>Draws Target over the picture</source>
        <translation>Rysuje cel na zdjęciu</translation>
    </message>
    <message>
        <source>Swirl in rings turning in alternate directions</source>
        <translation>Wir w pierścieniach obracających się na przemian</translation>
    </message>
    <message>
        <source>Number of rings</source>
        <translation>Liczba pierścieni</translation>
    </message>
    <message>
        <source>Turn of each ring (radians)</source>
        <translation>Obrót każdego pierścienia (radiany)</translation>
    </message>
    <message>
        <source>Horizontal light bands</source>
        <translation>Poziome pasy światła</translation>
    </message>
    <message>
        <source>Number of bands over the picture height</source>
        <translation>Liczba pasów na wysokości zdjęcia</translation>
    </message>
    <message>
        <source>Contrast of the bands</source>
        <translation>Kontrast pasów</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Radius of the lens in pixels</source>
        <translation>Promień soczewki w pikselach</translation>
    </message>
    <message>
        <source>Enlargement inside the lens</source>
        <translation>Powiększenie wewnątrz soczewki</translation>
    </message>
    <message>
        <source>Pulls the picture towards the centre</source>
        <translation>Ściąga zdjęcie do środka</translation>
    </message>
    <message>
        <source>Radius of the pinch in pixels</source>
        <translation>Promień ściągnięcia w pikselach</translation>
    </message>
    <message>
        <source>Strength of the pinch</source>
        <translation>Siła ściągnięcia</translation>
    </message>
    <message>
        <source>Rings as on water</source>
        <translation>Kręgi jak na wodzie</translation>
    </message>
    <message>
        <source>Height of the ripples in pixels</source>
        <translation>Wysokość fal w pikselach</translation>
    </message>
    <message>
        <source>Ripples per 100 pixels</source>
        <translation>Fale na 100 pikseli</translation>
    </message>
    <message>
        <source>Shift of the ripples</source>
        <translation>Przesunięcie fal</translation>
    </message>
    <message>
        <source>Magnifying glass with a soft rim</source>
        <translation>Lupa z miękką krawędzią</translation>
    </message>
    <message>
        <source>Radius of the full enlargement in pixels</source>
        <translation>Promień pełnego powiększenia w pikselach</translation>
    </message>
    <message>
        <source>Radius where the lens ends in pixels</source>
        <translation>Promień końca soczewki w pikselach</translation>
    </message>
    <message>
        <source>Whirls the picture around a centre</source>
        <translation>Zawija zdjęcie wokół środka</translation>
    </message>
    <message>
        <source>Turn at the centre (radians)</source>
        <translation>Obrót w środku (radiany)</translation>
    </message>
    <message>
        <source>Waves across the picture</source>
        <translation>Fale w poprzek zdjęcia</translation>
    </message>
    <message>
        <source>Phase of the waves</source>
        <translation>Faza fal</translation>
    </message>
    <message>
        <source>Length of a wave in pixels</source>
        <translation>Długość fali w pikselach</translation>
    </message>
    <message>
        <source>Bends the left and right sides along two curves</source>
        <translation>Wygina lewą i prawą stronę wzdłuż dwóch krzywych</translation>
    </message>
    <message>
        <source>Top end of the left curve</source>
        <translation>Górny koniec lewej krzywej</translation>
    </message>
    <message>
        <source>First control of the left curve</source>
        <translation>Pierwszy punkt kontrolny lewej krzywej</translation>
    </message>
    <message>
        <source>Second control of the left curve</source>
        <translation>Drugi punkt kontrolny lewej krzywej</translation>
    </message>
    <message>
        <source>Bottom end of the left curve</source>
        <translation>Dolny koniec lewej krzywej</translation>
    </message>
    <message>
        <source>Top end of the right curve</source>
        <translation>Górny koniec prawej krzywej</translation>
    </message>
    <message>
        <source>First control of the right curve</source>
        <translation>Pierwszy punkt kontrolny prawej krzywej</translation>
    </message>
    <message>
        <source>Second control of the right curve</source>
        <translation>Drugi punkt kontrolny prawej krzywej</translation>
    </message>
    <message>
        <source>Bottom end of the right curve</source>
        <translation>Dolny koniec prawej krzywej</translation>
    </message>
    <message>
        <source>Fills the picture with a colour</source>
        <translation>Wypełnia zdjęcie kolorem</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Kolor wypełnienia</translation>
    </message>
    <message>
        <source>Paints the picture&apos;s shape in one colour, keeping its transparency</source>
        <translation>Maluje kształt zdjęcia jednym kolorem, zachowując przezroczystość</translation>
    </message>
    <message>
        <source>Turns and scales the picture about a centre</source>
        <translation>Obraca i skaluje zdjęcie wokół środka</translation>
    </message>
    <message>
        <source>Turn in degrees (clockwise)</source>
        <translation>Obrót w stopniach (zgodnie z ruchem wskazówek zegara)</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Współczynnik skali</translation>
    </message>
    <message>
        <source>Cuts out a rectangle</source>
        <translation>Wycina prostokąt</translation>
    </message>
    <message>
        <source>Top left corner of the cut-out</source>
        <translation>Lewy górny róg wycinka</translation>
    </message>
    <message>
        <source>Bottom right corner</source>
        <translation>Prawy dolny róg</translation>
    </message>
    <message>
        <source>Moves the picture&apos;s corners</source>
        <translation>Przesuwa rogi zdjęcia</translation>
    </message>
    <message>
        <source>Where the top left corner goes</source>
        <translation>Dokąd trafia lewy górny róg</translation>
    </message>
    <message>
        <source>Where the top right corner goes</source>
        <translation>Dokąd trafia prawy górny róg</translation>
    </message>
    <message>
        <source>Where the bottom right corner goes</source>
        <translation>Dokąd trafia prawy dolny róg</translation>
    </message>
    <message>
        <source>Where the bottom left corner goes</source>
        <translation>Dokąd trafia lewy dolny róg</translation>
    </message>
    <message>
        <source>Relief in grey</source>
        <translation>Płaskorzeźba w szarości</translation>
    </message>
    <message>
        <source>Depth of the relief</source>
        <translation>Głębokość płaskorzeźby</translation>
    </message>
    <message>
        <source>Distance of the relief in pixels</source>
        <translation>Odległość płaskorzeźby w pikselach</translation>
    </message>
    <message>
        <source>Coloured glow around the picture&apos;s shape</source>
        <translation>Kolorowa poświata wokół kształtu zdjęcia</translation>
    </message>
    <message>
        <source>Size of the glow in pixels</source>
        <translation>Rozmiar poświaty w pikselach</translation>
    </message>
    <message>
        <source>Colour of the glow</source>
        <translation>Kolor poświaty</translation>
    </message>
    <message>
        <source>Coloured glow inside the picture&apos;s edges</source>
        <translation>Kolorowa poświata wewnątrz krawędzi zdjęcia</translation>
    </message>
    <message>
        <source>Pencil drawing on white paper</source>
        <translation>Rysunek ołówkiem na białym papierze</translation>
    </message>
    <message>
        <source>Width of the strokes in pixels</source>
        <translation>Szerokość kresek w pikselach</translation>
    </message>
    <message>
        <source>Coloured pencil drawing</source>
        <translation>Rysunek kredkami</translation>
    </message>
    <message>
        <source>Large square pixels</source>
        <translation>Duże kwadratowe piksele</translation>
    </message>
    <message>
        <source>Number of blocks across the picture</source>
        <translation>Liczba bloków w poprzek zdjęcia</translation>
    </message>
    <message>
        <source>Mirror image below the picture</source>
        <translation>Lustrzane odbicie pod zdjęciem</translation>
    </message>
    <message>
        <source>Opacity of the reflection</source>
        <translation>Krycie odbicia</translation>
    </message>
    <message>
        <source>Height of the reflection</source>
        <translation>Wysokość odbicia</translation>
    </message>
    <message>
        <source>Old brown photograph</source>
        <translation>Stara brązowa fotografia</translation>
    </message>
    <message>
        <source>Strength of the tint</source>
        <translation>Siła zabarwienia</translation>
    </message>
    <message>
        <source>Crisper edges</source>
        <translation>Wyraźniejsze krawędzie</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Siła</translation>
    </message>
    <message>
        <source>Cartoon with flat colours and outlines</source>
        <translation>Komiks z płaskimi kolorami i konturami</translation>
    </message>
    <message>
        <source>Number of tones per colour</source>
        <translation>Liczba tonów na kolor</translation>
    </message>
    <message>
        <source>Repeats the picture in tiles</source>
        <translation>Powtarza zdjęcie jako kafelki</translation>
    </message>
    <message>
        <source>Tiles from top to bottom</source>
        <translation>Kafelki od góry do dołu</translation>
    </message>
    <message>
        <source>Tiles from left to right</source>
        <translation>Kafelki od lewej do prawej</translation>
    </message>
    <message>
        <source>Shift of every other row of tiles</source>
        <translation>Przesunięcie co drugiego rzędu kafelków</translation>
    </message>
    <message>
        <source>Shift of every other column of tiles</source>
        <translation>Przesunięcie co drugiej kolumny kafelków</translation>
    </message>
    <message>
        <source>Rings of swirl carry one picture into the other</source>
        <translation>Pierścienie wiru przenoszą jedno zdjęcie w drugie</translation>
    </message>
    <message>
        <source>Turn of the rings</source>
        <translation>Obrót pierścieni</translation>
    </message>
    <message>
        <source>Venetian blinds close over the first picture</source>
        <translation>Żaluzje zamykają się nad pierwszym zdjęciem</translation>
    </message>
    <message>
        <source>Number of blinds</source>
        <translation>Liczba żaluzji</translation>
    </message>
    <message>
        <source>The new picture runs down from the top</source>
        <translation>Nowe zdjęcie spływa z góry</translation>
    </message>
    <message>
        <source>Blurs out and back in</source>
        <translation>Rozmywa i wyostrza z powrotem</translation>
    </message>
    <message>
        <source>Blur at the middle of the way</source>
        <translation>Rozmycie w połowie przejścia</translation>
    </message>
    <message>
        <source>Over-exposes to white and back</source>
        <translation>Prześwietla do bieli i z powrotem</translation>
    </message>
    <message>
        <source>A growing circle reveals the new picture</source>
        <translation>Rosnący okrąg odsłania nowe zdjęcie</translation>
    </message>
    <message>
        <source>Softness of the circle&apos;s rim</source>
        <translation>Miękkość krawędzi okręgu</translation>
    </message>
    <message>
        <source>How fast the circle grows (1 = covers at the end)</source>
        <translation>Szybkość wzrostu okręgu (1 = zakrywa na końcu)</translation>
    </message>
    <message>
        <source>Crumples the picture like paper</source>
        <translation>Gniecie zdjęcie jak papier</translation>
    </message>
    <message>
        <source>Depth of the creases</source>
        <translation>Głębokość zagnieceń</translation>
    </message>
    <message>
        <source>Pixel by pixel</source>
        <translation>Piksel po pikselu</translation>
    </message>
    <message>
        <source>The picture falls away in strips</source>
        <translation>Zdjęcie odpada paskami</translation>
    </message>
    <message>
        <source>Cross-fade</source>
        <translation>Przenikanie</translation>
    </message>
    <message>
        <source>A soft line sweeps across</source>
        <translation>Miękka linia przesuwa się w poprzek</translation>
    </message>
    <message>
        <source>Where the line starts</source>
        <translation>Gdzie zaczyna się linia</translation>
    </message>
    <message>
        <source>Where the line moves to</source>
        <translation>Dokąd przesuwa się linia</translation>
    </message>
    <message>
        <source>Tilt of the line (1 = 45 degrees)</source>
        <translation>Nachylenie linii (1 = 45 stopni)</translation>
    </message>
    <message>
        <source>Softness of the line</source>
        <translation>Miękkość linii</translation>
    </message>
    <message>
        <source>Zooms into the centre</source>
        <translation>Przybliża do środka</translation>
    </message>
    <message>
        <source>Blocks grow and shrink again</source>
        <translation>Bloki rosną i znowu maleją</translation>
    </message>
    <message>
        <source>Ripples spread from the centre</source>
        <translation>Fale rozchodzą się od środka</translation>
    </message>
    <message>
        <source>Height of the ripples</source>
        <translation>Wysokość fal</translation>
    </message>
    <message>
        <source>Crumples and turns</source>
        <translation>Gniecie i obraca</translation>
    </message>
    <message>
        <source>Colours flare up and settle</source>
        <translation>Kolory rozbłyskują i się uspokajają</translation>
    </message>
    <message>
        <source>A growing diamond reveals the new picture</source>
        <translation>Rosnący romb odsłania nowe zdjęcie</translation>
    </message>
    <message>
        <source>Softness of the rim</source>
        <translation>Miękkość krawędzi</translation>
    </message>
    <message>
        <source>The new picture pushes the old one out</source>
        <translation>Nowe zdjęcie wypycha stare</translation>
    </message>
    <message>
        <source>Direction of the slide as a vector (x, y)</source>
        <translation>Kierunek przesunięcia jako wektor (x, y)</translation>
    </message>
    <message>
        <source>Turns the page from a corner</source>
        <translation>Przewraca stronę od rogu</translation>
    </message>
    <message>
        <source>Where the corner is pulled to</source>
        <translation>Dokąd ciągnięty jest róg</translation>
    </message>
    <message>
        <source>The corner that turns</source>
        <translation>Róg, który się przewraca</translation>
    </message>
    <message>
        <source>Depth of the page&apos;s shadow</source>
        <translation>Głębokość cienia strony</translation>
    </message>
    <message>
        <source>Whirls from one picture into the other</source>
        <translation>Wir przenosi jedno zdjęcie w drugie</translation>
    </message>
    <message>
        <source>Turn at the middle of the way</source>
        <translation>Obrót w połowie przejścia</translation>
    </message>
    <message>
        <source>Melts through a water surface</source>
        <translation>Przenika przez powierzchnię wody</translation>
    </message>
    <message>
        <source>Height of the waves</source>
        <translation>Wysokość fal</translation>
    </message>
    <message>
        <source>Waves carry the new picture in</source>
        <translation>Fale wnoszą nowe zdjęcie</translation>
    </message>
    <message>
        <source>The picture wobbles into the next</source>
        <translation>Zdjęcie chwieje się, przechodząc w następne</translation>
    </message>
    <message>
        <source>Optional picture on the back of the page</source>
        <translation>Opcjonalne zdjęcie na odwrocie strony</translation>
    </message>
</context>
<context>
    <name>FilterName</name>
    <message>
        <source>BoxBlur</source>
        <translation>Rozmycie prostokątne</translation>
    </message>
    <message>
        <source>DirectionalBlur</source>
        <translation>Rozmycie kierunkowe</translation>
    </message>
    <message>
        <source>GaussianBlur</source>
        <translation>Rozmycie Gaussa</translation>
    </message>
    <message>
        <source>RadialBlur</source>
        <translation>Rozmycie promieniste</translation>
    </message>
    <message>
        <source>ColorKeyAlpha</source>
        <translation>Kluczowanie koloru</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Odwróć kolory</translation>
    </message>
    <message>
        <source>MaskToAlpha</source>
        <translation>Maska do przezroczystości</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochromatyczny</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>Poświata</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Gloom</source>
        <translation>Przyciemnienie</translation>
    </message>
    <message>
        <source>HueAdjust</source>
        <translation>Korekta odcienia</translation>
    </message>
    <message>
        <source>NormalBlend</source>
        <translation>Zwykłe mieszanie</translation>
    </message>
    <message>
        <source>BandedSwirl</source>
        <translation>Wir pierścieniowy</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Pasy</translation>
    </message>
    <message>
        <source>Magnify</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Ściągnięcie</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Fale na wodzie</translation>
    </message>
    <message>
        <source>SmoothMagnify</source>
        <translation>Miękka lupa</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>Wir</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Zawinięcie</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>FillRGB</source>
        <translation>Wypełnienie RGB</translation>
    </message>
    <message>
        <source>AffineTransform</source>
        <translation>Przekształcenie afiniczne</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kadrowanie</translation>
    </message>
    <message>
        <source>PerspectiveTransform</source>
        <translation>Przekształcenie perspektywy</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Płaskorzeźba</translation>
    </message>
    <message>
        <source>GlowFilter</source>
        <translation>Poświata zewnętrzna</translation>
    </message>
    <message>
        <source>InnerGlowFilter</source>
        <translation>Poświata wewnętrzna</translation>
    </message>
    <message>
        <source>PaperSketch</source>
        <translation>Szkic na papierze</translation>
    </message>
    <message>
        <source>PencilStroke</source>
        <translation>Rysunek kredkami</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pikselizacja</translation>
    </message>
    <message>
        <source>ReflectionFilter</source>
        <translation>Odbicie</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Wyostrzanie</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>Komiks</translation>
    </message>
    <message>
        <source>Tiler</source>
        <translation>Kafelkowanie</translation>
    </message>
    <message>
        <source>BandedSwirlTransition</source>
        <translation>Przejście: wir pierścieniowy</translation>
    </message>
    <message>
        <source>BlindTransition</source>
        <translation>Przejście: żaluzje</translation>
    </message>
    <message>
        <source>BloodTransition</source>
        <translation>Przejście: spływanie</translation>
    </message>
    <message>
        <source>BlurTransition</source>
        <translation>Przejście: rozmycie</translation>
    </message>
    <message>
        <source>BrightTransition</source>
        <translation>Przejście: rozjaśnienie</translation>
    </message>
    <message>
        <source>CircleTransition</source>
        <translation>Przejście: okrąg</translation>
    </message>
    <message>
        <source>CrumpleTransition</source>
        <translation>Przejście: gniecenie</translation>
    </message>
    <message>
        <source>DissolveTransition</source>
        <translation>Przejście: rozpuszczanie</translation>
    </message>
    <message>
        <source>DropTransition</source>
        <translation>Przejście: kropla</translation>
    </message>
    <message>
        <source>FadeTransition</source>
        <translation>Przejście: przenikanie</translation>
    </message>
    <message>
        <source>LineTransition</source>
        <translation>Przejście: linia</translation>
    </message>
    <message>
        <source>MagnifyTransition</source>
        <translation>Przejście: przybliżenie</translation>
    </message>
    <message>
        <source>PixelateTransition</source>
        <translation>Przejście: pikselizacja</translation>
    </message>
    <message>
        <source>RippleTransition</source>
        <translation>Przejście: fale</translation>
    </message>
    <message>
        <source>RotateCrumpleTransition</source>
        <translation>Przejście: gniecenie z obrotem</translation>
    </message>
    <message>
        <source>SaturateTransition</source>
        <translation>Przejście: nasycenie</translation>
    </message>
    <message>
        <source>ShapeTransition</source>
        <translation>Przejście: kształt</translation>
    </message>
    <message>
        <source>SlideTransition</source>
        <translation>Przejście: przesunięcie</translation>
    </message>
    <message>
        <source>SwipeTransition</source>
        <translation>Przejście: przewracanie strony</translation>
    </message>
    <message>
        <source>SwirlTransition</source>
        <translation>Przejście: wir</translation>
    </message>
    <message>
        <source>WaterTransition</source>
        <translation>Przejście: woda</translation>
    </message>
    <message>
        <source>WaveTransition</source>
        <translation>Przejście: fala</translation>
    </message>
    <message>
        <source>WiggleTransition</source>
        <translation>Przejście: drganie</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Filter categories</source>
        <translation>Kategorie filtrów</translation>
    </message>
    <message>
        <source>Select Filter Category</source>
        <translation>Wybierz kategorię filtrów</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Select Filter</source>
        <translation>Wybierz filtr</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Ustawienia filtru</translation>
    </message>
    <message>
        <source>%1(%2-%3)</source>
        <comment>a filter setting and its range</comment>
        <translation>%1(%2-%3)</translation>
    </message>
</context>
<context>
    <name>FilterParameter</name>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>AspectRatio</source>
        <translation>Proporcje</translation>
    </message>
    <message>
        <source>RandomSeed</source>
        <translation>Ziarno losowe</translation>
    </message>
    <message>
        <source>BlurAmount</source>
        <translation>Siła rozmycia</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>ColorKey</source>
        <translation>Kolor klucza</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancja</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Drugie</translation>
    </message>
    <message>
        <source>BloomIntensity</source>
        <translation>Siła poświaty</translation>
    </message>
    <message>
        <source>BaseIntensity</source>
        <translation>Siła bazowa</translation>
    </message>
    <message>
        <source>BloomSaturation</source>
        <translation>Nasycenie poświaty</translation>
    </message>
    <message>
        <source>BaseSaturation</source>
        <translation>Nasycenie bazowe</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>GloomIntensity</source>
        <translation>Siła przyciemnienia</translation>
    </message>
    <message>
        <source>GloomSaturation</source>
        <translation>Nasycenie przyciemnienia</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Pasy</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Siła</translation>
    </message>
    <message>
        <source>BandDensity</source>
        <translation>Gęstość pasów</translation>
    </message>
    <message>
        <source>BandIntensity</source>
        <translation>Siła pasów</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Promień</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplituda</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Faza</translation>
    </message>
    <message>
        <source>InnerRadius</source>
        <translation>Promień wewnętrzny</translation>
    </message>
    <message>
        <source>OuterRadius</source>
        <translation>Promień zewnętrzny</translation>
    </message>
    <message>
        <source>SpiralStrength</source>
        <translation>Siła spirali</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>WaveSize</source>
        <translation>Rozmiar fali</translation>
    </message>
    <message>
        <source>LeftStart</source>
        <translation>Lewy początek</translation>
    </message>
    <message>
        <source>LeftControl1</source>
        <translation>Lewy punkt kontrolny 1</translation>
    </message>
    <message>
        <source>LeftControl2</source>
        <translation>Lewy punkt kontrolny 2</translation>
    </message>
    <message>
        <source>LeftEnd</source>
        <translation>Lewy koniec</translation>
    </message>
    <message>
        <source>RightStart</source>
        <translation>Prawy początek</translation>
    </message>
    <message>
        <source>RightControl1</source>
        <translation>Prawy punkt kontrolny 1</translation>
    </message>
    <message>
        <source>RightControl2</source>
        <translation>Prawy punkt kontrolny 2</translation>
    </message>
    <message>
        <source>RightEnd</source>
        <translation>Prawy koniec</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>LeftTop</source>
        <translation>Lewy górny</translation>
    </message>
    <message>
        <source>RightBottom</source>
        <translation>Prawy dolny</translation>
    </message>
    <message>
        <source>TopLeft</source>
        <translation>Lewy górny róg</translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation>Prawy górny róg</translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation>Prawy dolny róg</translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation>Lewy dolny róg</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Siła</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>brushSize</source>
        <translation>Rozmiar pędzla</translation>
    </message>
    <message>
        <source>BlockCount</source>
        <translation>Liczba bloków</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Krycie</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>VerticalTileCount</source>
        <translation>Kafelki w pionie</translation>
    </message>
    <message>
        <source>HorizontalTileCount</source>
        <translation>Kafelki w poziomie</translation>
    </message>
    <message>
        <source>HorizontalOffset</source>
        <translation>Przesunięcie poziome</translation>
    </message>
    <message>
        <source>VerticalOffset</source>
        <translation>Przesunięcie pionowe</translation>
    </message>
    <message>
        <source>NumberOfBlinds</source>
        <translation>Liczba żaluzji</translation>
    </message>
    <message>
        <source>FuzzyAmount</source>
        <translation>Rozmycie krawędzi</translation>
    </message>
    <message>
        <source>CircleSize</source>
        <translation>Rozmiar okręgu</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>SlideAmount</source>
        <translation>Wielkość przesunięcia</translation>
    </message>
    <message>
        <source>MousePoint</source>
        <translation>Punkt myszy</translation>
    </message>
    <message>
        <source>CornerPoint</source>
        <translation>Punkt narożny</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Głębokość</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Odwrocie</translation>
    </message>
</context>
<context>
    <name>FlickrClient</name>
    <message>
        <source>flickr did not start the sign-in.</source>
        <translation>flickr nie rozpoczął logowania.</translation>
    </message>
    <message>
        <source>flickr did not accept the sign-in.</source>
        <translation>flickr nie zaakceptował logowania.</translation>
    </message>
    <message>
        <source>flickr gave no access token.</source>
        <translation>flickr nie przekazał tokenu dostępu.</translation>
    </message>
    <message>
        <source>Not signed in to flickr.</source>
        <translation>Nie zalogowano do flickr.</translation>
    </message>
    <message>
        <source>flickr refused the request: %1</source>
        <translation>flickr odrzucił żądanie: %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nie podano przyczyny</translation>
    </message>
    <message>
        <source>flickr has no picture for photo %1.</source>
        <translation>flickr nie ma obrazu dla zdjęcia %1.</translation>
    </message>
    <message>
        <source>flickr refused the upload: %1</source>
        <translation>flickr odrzucił wysyłanie: %1</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>No camera was found on this computer. Connect a camera (or allow this program to use it) and open the Camera window again.</source>
        <translation>Nie znaleziono aparatu w tym komputerze. Podłącz aparat (lub zezwól temu programowi na jego użycie) i ponownie otwórz okno Aparat.</translation>
    </message>
</context>
<context>
    <name>GooglePhotosClient</name>
    <message>
        <source>Google Photos gave no upload token.</source>
        <translation>Google Photos nie przekazał tokenu wysyłania.</translation>
    </message>
    <message>
        <source>Google Photos did not add &quot;%1&quot;: %2</source>
        <translation>Google Photos nie dodał „%1”: %2</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nie podano przyczyny</translation>
    </message>
    <message>
        <source>Google Photos opened no picker session.</source>
        <translation>Google Photos nie otworzył sesji wyboru.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Photo Edit</source>
        <translation>Edycja zdjęć</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Pokaz slajdów</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Organizuj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Rysowanie</translation>
    </message>
    <message>
        <source>Distribute</source>
        <translation>Udostępnianie</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>HtmlAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>nie można zastąpić folderu %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>the thumbnail width must be 50 to 600 and the height 50 to 750</source>
        <translation>szerokość miniatury musi wynosić od 50 do 600, a wysokość od 50 do 750</translation>
    </message>
    <message>
        <source>the thumbnail width and height must be numbers</source>
        <translation>szerokość i wysokość miniatury muszą być liczbami</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>strona musi mieć nazwę</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>nie można utworzyć folderu w %1: %2</translation>
    </message>
    <message>
        <source>ReSizing File - %1 To %2</source>
        <translation>Zmiana rozmiaru pliku %1 na %2</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>the part to send lies outside the file</source>
        <translation>część do wysłania leży poza plikiem</translation>
    </message>
    <message>
        <source>The address %1 redirects more than %2 times.</source>
        <translation>Adres %1 przekierowuje więcej niż %2 razy.</translation>
    </message>
    <message>
        <source>The address %1 redirects to something that is not a web address; it was not followed.</source>
        <translation>Adres %1 przekierowuje do czegoś, co nie jest adresem WWW; nie wykonano przekierowania.</translation>
    </message>
    <message>
        <source>The address %1 redirects from a secure to an insecure address; it was not followed.</source>
        <translation>Adres %1 przekierowuje z adresu bezpiecznego na niezabezpieczony; nie wykonano przekierowania.</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Przesyłanie zostało anulowane.</translation>
    </message>
    <message>
        <source>The connection to %1 was cut before the answer was complete.</source>
        <translation>Połączenie z %1 zostało przerwane przed otrzymaniem pełnej odpowiedzi.</translation>
    </message>
    <message>
        <source>The answer from %1 is larger than the limit of %2 MB.</source>
        <translation>Odpowiedź od %1 przekracza limit %2 MB.</translation>
    </message>
    <message>
        <source>The server at %1 sent an answer whose header is larger than %2 KB; the transfer was ended.</source>
        <translation>Serwer %1 wysłał odpowiedź z nagłówkiem większym niż %2 KB; przesyłanie zostało zakończone.</translation>
    </message>
    <message>
        <source>The server at %1 did not complete the header of its answer within %2 seconds.</source>
        <translation>Serwer %1 nie dokończył nagłówka odpowiedzi w ciągu %2 s.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer within %2 seconds.</source>
        <translation>Serwer %1 nie odpowiedział w ciągu %2 s.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged.</source>
        <translation>Nie można rozpakować odpowiedzi od %1: skompresowane dane są uszkodzone.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than the limit of %2 MB.</source>
        <translation>Nie można rozpakować odpowiedzi od %1: po rozpakowaniu przekracza limit %2 MB.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than %2 times its size, which no real answer does.</source>
        <translation>Nie można rozpakować odpowiedzi od %1: po rozpakowaniu jest ponad %2 razy większa, czego nie robi żadna prawdziwa odpowiedź.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection (nothing answers at that address and port).</source>
        <translation>Serwer %1 odrzucił połączenie (nic nie odpowiada pod tym adresem i portem).</translation>
    </message>
    <message>
        <source>The server %1 was not found.</source>
        <translation>Nie znaleziono serwera %1.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation>Serwer %1 nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>Nie udało się połączyć z %1.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>Nie udało się nawiązać bezpiecznego połączenia z %1: %2</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>Przesyłanie z %1 nie powiodło się: %2</translation>
    </message>
    <message>
        <source>The server %1 answered &quot;%2%3&quot; for %4.</source>
        <translation>Serwer %1 odpowiedział „%2%3” dla %4.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged or cut short.</source>
        <translation>Nie można rozpakować odpowiedzi od %1: skompresowane dane są uszkodzone lub ucięte.</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The folder %1 is gone.</source>
        <translation>Folder %1 już nie istnieje.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>libgphoto2 does not know the camera &quot;%1&quot;.</source>
        <translation>libgphoto2 nie zna aparatu „%1”.</translation>
    </message>
    <message>
        <source>No port %1.</source>
        <translation>Brak portu %1.</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2: %3</source>
        <translation>Nie można otworzyć %1 na %2: %3</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Brak pamięci.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 nie jest folderem.</translation>
    </message>
    <message>
        <source>Another camera is open; close it first.</source>
        <translation>Otwarty jest inny aparat; najpierw go zamknij.</translation>
    </message>
    <message>
        <source>No camera or phone found on USB.</source>
        <translation>Nie znaleziono aparatu ani telefonu na USB.</translation>
    </message>
    <message>
        <source>No camera or phone found at %1.</source>
        <translation>Nie znaleziono aparatu ani telefonu na %1.</translation>
    </message>
</context>
<context>
    <name>ImportStore</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be set aside.</source>
        <translation>%1 jest uszkodzony i nie można go odłożyć na bok.</translation>
    </message>
    <message>
        <source>The list of imported files is not open.</source>
        <translation>Lista zaimportowanych plików nie jest otwarta.</translation>
    </message>
</context>
<context>
    <name>Importer</name>
    <message>
        <source>unknown field {%1}</source>
        <translation>nieznane pole {%1}</translation>
    </message>
    <message>
        <source>a { without its } or the other way round</source>
        <translation>{ bez pasującego } lub odwrotnie</translation>
    </message>
    <message>
        <source>a name cannot hold a /</source>
        <translation>nazwa nie może zawierać znaku /</translation>
    </message>
    <message>
        <source>the folders are made under the destination: no / at the start</source>
        <translation>foldery są tworzone w miejscu docelowym: bez / na początku</translation>
    </message>
    <message>
        <source>no . or .. in the folders</source>
        <translation>w folderach nie może być . ani ..</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>nazwa jest pusta</translation>
    </message>
    <message>
        <source>the template is empty</source>
        <translation>szablon jest pusty</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Nie można utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>Nie można zapisywać w %1: %2</translation>
    </message>
    <message>
        <source>The templates do not work: %1</source>
        <translation>Szablony nie działają: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>%1 is not remembered as imported: %2</source>
        <translation>%1 nie został zapamiętany jako zaimportowany: %2</translation>
    </message>
    <message>
        <source>%1 file imported (%2)</source>
        <translation>Zaimportowano plik: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 files imported (%2)</source>
        <translation>Zaimportowano pliki: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 already at their place</source>
        <translation>już na swoim miejscu: %1</translation>
    </message>
    <message>
        <source>%1 imported before</source>
        <translation>zaimportowane wcześniej: %1</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>nieudane: %1</translation>
    </message>
    <message>
        <source>%1 deleted from the device</source>
        <translation>usunięte z urządzenia: %1</translation>
    </message>
    <message>
        <source>%1 could not be deleted from the device</source>
        <translation>nie udało się usunąć z urządzenia: %1</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation>; anulowano</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pikseli</translation>
    </message>
    <message>
        <source>%1 (%2 MP)</source>
        <comment>dimensions and megapixels</comment>
        <translation>%1 (%2 MP)</translation>
    </message>
    <message>
        <source>%1, %2 m</source>
        <comment>position and altitude in metres</comment>
        <translation>%1, %2 m</translation>
    </message>
    <message>
        <source>Picture information</source>
        <translation>Informacje o zdjęciu</translation>
    </message>
    <message>
        <source>Details of the chosen picture, with its caption and keywords</source>
        <translation>Szczegóły wybranego zdjęcia z podpisem i słowami kluczowymi</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a field&apos;s caption: File:</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>The picture&apos;s file name</source>
        <translation>Nazwa pliku zdjęcia</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>The size of the file</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Wymiary</translation>
    </message>
    <message>
        <source>Width and height, as shown</source>
        <translation>Szerokość i wysokość w wyświetlanej orientacji</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Data wykonania</translation>
    </message>
    <message>
        <source>When the picture was taken</source>
        <translation>Kiedy zrobiono zdjęcie</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>The camera&apos;s make and model</source>
        <translation>Producent i model aparatu</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Obiektyw</translation>
    </message>
    <message>
        <source>The lens the picture was taken with</source>
        <translation>Obiektyw, którym zrobiono zdjęcie</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Ekspozycja</translation>
    </message>
    <message>
        <source>Shutter time, aperture, ISO speed and focal length</source>
        <translation>Czas naświetlania, przysłona, czułość ISO i ogniskowa</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Where the picture was taken: latitude and longitude in degrees</source>
        <translation>Gdzie zrobiono zdjęcie: szerokość i długość geograficzna w stopniach</translation>
    </message>
    <message>
        <source>Show the position in the web browser</source>
        <translation>Pokaż położenie w przeglądarce internetowej</translation>
    </message>
    <message>
        <source>Show on a Map</source>
        <translation>Pokaż na mapie</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Podpis</translation>
    </message>
    <message>
        <source>A caption kept in the picture&apos;s file</source>
        <translation>Podpis zapisany w pliku zdjęcia</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Podpis:</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Słowa kluczowe</translation>
    </message>
    <message>
        <source>Keywords kept in the picture&apos;s file, separated by commas</source>
        <translation>Słowa kluczowe zapisane w pliku zdjęcia, oddzielone przecinkami</translation>
    </message>
    <message>
        <source>holiday, family</source>
        <translation>wakacje, rodzina</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Słowa kluczowe:</translation>
    </message>
    <message>
        <source>Write the caption and keywords into the picture&apos;s file</source>
        <translation>Zapisz podpis i słowa kluczowe w pliku zdjęcia</translation>
    </message>
    <message>
        <source>Save Caption and Keywords</source>
        <translation>Zapisz podpis i słowa kluczowe</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 B)</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>Zrobione %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>Słowa kluczowe: %1</translation>
    </message>
    <message>
        <source>Save the caption and keywords you typed for &quot;%1&quot;?</source>
        <translation>Zapisać podpis i słowa kluczowe wpisane dla „%1”?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a field and its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznane</translation>
    </message>
    <message>
        <source>Choose a picture to see its details.</source>
        <translation>Wybierz zdjęcie, aby zobaczyć jego szczegóły.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Odczytywanie...</translation>
    </message>
    <message>
        <source>Pictures of this type cannot keep a caption or keywords.</source>
        <translation>Zdjęcia tego typu nie mogą przechowywać podpisu ani słów kluczowych.</translation>
    </message>
    <message>
        <source>The file is read-only: its caption and keywords cannot be changed.</source>
        <translation>Plik jest tylko do odczytu: nie można zmienić jego podpisu ani słów kluczowych.</translation>
    </message>
    <message>
        <source>The caption and keywords were not saved.</source>
        <translation>Nie zapisano podpisu ani słów kluczowych.</translation>
    </message>
    <message>
        <source>The caption and keywords of &quot;%1&quot; could not be saved: %2</source>
        <translation>Nie można zapisać podpisu i słów kluczowych „%1”: %2</translation>
    </message>
    <message>
        <source>Caption and keywords saved.</source>
        <translation>Zapisano podpis i słowa kluczowe.</translation>
    </message>
</context>
<context>
    <name>KeepOne</name>
    <message>
        <source>%1 is gone; nothing was moved to the trash</source>
        <translation>%1 już nie istnieje; nic nie przeniesiono do kosza</translation>
    </message>
    <message>
        <source>%1: the file is gone</source>
        <translation>%1: plik już nie istnieje</translation>
    </message>
</context>
<context>
    <name>KenBurns</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>Łagodne przybliżenie</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
</context>
<context>
    <name>KeyringSecrets</name>
    <message>
        <source>The keyring did not answer in time.</source>
        <translation>Pęk kluczy nie odpowiedział na czas.</translation>
    </message>
</context>
<context>
    <name>LanIdentity</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Cannot make a key pair.</source>
        <translation>Nie można utworzyć pary kluczy.</translation>
    </message>
    <message>
        <source>Cannot sign the certificate.</source>
        <translation>Nie można podpisać certyfikatu.</translation>
    </message>
    <message>
        <source>Cannot write the certificate.</source>
        <translation>Nie można zapisać certyfikatu.</translation>
    </message>
    <message>
        <source>Cannot move the unreadable %1 aside.</source>
        <translation>Nie można odłożyć na bok nieczytelnego %1.</translation>
    </message>
    <message>
        <source>The network certificate cannot be read.</source>
        <translation>Nie można odczytać certyfikatu sieciowego.</translation>
    </message>
</context>
<context>
    <name>LibraryStatus</name>
    <message>
        <source>Picture library</source>
        <translation>Biblioteka zdjęć</translation>
    </message>
    <message>
        <source>The picture library reads the pictures of its folders</source>
        <translation>Biblioteka zdjęć odczytuje zdjęcia ze swoich folderów</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancel indexing</source>
        <translation>Anuluj indeksowanie</translation>
    </message>
    <message>
        <source>Stop reading the pictures (what was read is kept)</source>
        <translation>Przestań odczytywać zdjęcia (odczytane dane zostaną zachowane)</translation>
    </message>
    <message>
        <source>Writing marks: %1 of %2</source>
        <translation>Zapisywanie oznaczeń: %1 z %2</translation>
    </message>
    <message>
        <source>Looking for pictures: %1 found</source>
        <translation>Wyszukiwanie zdjęć: znaleziono %1</translation>
    </message>
    <message>
        <source>Indexing pictures: %1 of %2</source>
        <translation>Indeksowanie zdjęć: %1 z %2</translation>
    </message>
    <message>
        <source>Reading pictures to find duplicates: %1 of %2</source>
        <translation>Odczytywanie zdjęć w poszukiwaniu duplikatów: %1 z %2</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>the words searched for, quoted</comment>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>%1+ stars</source>
        <translation>ocena %1+</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>wybrane</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>odrzucone</translation>
    </message>
    <message>
        <source>unmarked</source>
        <translation>nieoznaczone</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from one day to another</comment>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>with position</source>
        <translation>z położeniem</translation>
    </message>
    <message>
        <source>without position</source>
        <translation>bez położenia</translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation>tag %1</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Wszystkie zdjęcia</translation>
    </message>
    <message>
        <source>%1: %2 (%3 picture)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2 (zdjęcia: %3)</translation>
    </message>
    <message>
        <source>%1: %2 (%3 pictures)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2 (zdjęcia: %3)</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Nie zapisano: %1</translation>
    </message>
    <message>
        <source>The picture library is still being opened; the search runs once it is.</source>
        <translation>Biblioteka zdjęć jest jeszcze otwierana; wyszukiwanie rozpocznie się, gdy będzie gotowa.</translation>
    </message>
    <message>
        <source>The search could not be run: %1</source>
        <translation>Nie można przeprowadzić wyszukiwania: %1</translation>
    </message>
    <message>
        <source>%1 is not in the picture library: search &quot;All pictures&quot;, or add the folder to the library in Options</source>
        <translation>%1 nie należy do biblioteki zdjęć: szukaj we „Wszystkich zdjęciach” albo dodaj folder do biblioteki w Opcjach</translation>
    </message>
    <message>
        <source>Tagging %1 picture with %2</source>
        <translation>Dodawanie tagu %2 do zdjęć (%1)</translation>
    </message>
    <message>
        <source>Tagging %1 pictures with %2</source>
        <translation>Dodawanie tagu %2 do zdjęć (%1)</translation>
    </message>
    <message>
        <source>Smart Album</source>
        <translation>Album inteligentny</translation>
    </message>
    <message>
        <source>Choose what the smart album should find first: words, marks, dates, a camera or a tag.</source>
        <translation>Najpierw wybierz, co album inteligentny ma znajdować: słowa, oznaczenia, daty, aparat lub tag.</translation>
    </message>
    <message>
        <source>Save as Smart Album</source>
        <translation>Zapisz jako album inteligentny</translation>
    </message>
    <message>
        <source>Name of the smart album:</source>
        <translation>Nazwa albumu inteligentnego:</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already. Replace its search?</source>
        <translation>Album inteligentny „%1” już istnieje. Zastąpić jego wyszukiwanie?</translation>
    </message>
    <message>
        <source>The smart album was not saved: %1</source>
        <translation>Nie zapisano albumu inteligentnego: %1</translation>
    </message>
    <message>
        <source>Smart album &quot;%1&quot; saved</source>
        <translation>Zapisano album inteligentny „%1”</translation>
    </message>
</context>
<context>
    <name>LosslessJpeg</name>
    <message>
        <source>no turn</source>
        <translation>bez obrotu</translation>
    </message>
    <message>
        <source>a flip from left to right</source>
        <translation>odbicie z lewej na prawą</translation>
    </message>
    <message>
        <source>a flip from top to bottom</source>
        <translation>odbicie z góry na dół</translation>
    </message>
    <message>
        <source>a flip across the diagonal</source>
        <translation>odbicie względem przekątnej</translation>
    </message>
    <message>
        <source>a flip across the other diagonal</source>
        <translation>odbicie względem drugiej przekątnej</translation>
    </message>
    <message>
        <source>a quarter turn clockwise</source>
        <translation>obrót o 90° w prawo</translation>
    </message>
    <message>
        <source>a half turn</source>
        <translation>obrót o 180°</translation>
    </message>
    <message>
        <source>a quarter turn anticlockwise</source>
        <translation>obrót o 90° w lewo</translation>
    </message>
    <message>
        <source>%1 pixel column at the right edge</source>
        <translation>%1 kolumny pikseli przy prawej krawędzi</translation>
    </message>
    <message>
        <source>%1 pixel columns at the right edge</source>
        <translation>%1 kolumn pikseli przy prawej krawędzi</translation>
    </message>
    <message>
        <source>%1 pixel row at the bottom edge</source>
        <translation>%1 wiersza pikseli przy dolnej krawędzi</translation>
    </message>
    <message>
        <source>%1 pixel rows at the bottom edge</source>
        <translation>%1 wierszy pikseli przy dolnej krawędzi</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels, which is not a multiple of the JPEG block size (%3 x %4), so it cannot be turned without re-encoding. Trimming the %5 lets it be turned without any loss.</source>
        <translation>Zdjęcie ma %1 x %2 pikseli, co nie jest wielokrotnością rozmiaru bloku JPEG (%3 x %4), więc nie można go obrócić bez ponownego kodowania. Przycięcie %5 pozwoli obrócić je bez żadnej straty.</translation>
    </message>
    <message>
        <source> and the </source>
        <translation> i </translation>
    </message>
    <message>
        <source>The JPEG transformer could not be started.</source>
        <translation>Nie można uruchomić przekształcania JPEG.</translation>
    </message>
    <message>
        <source>Not a JPEG picture.</source>
        <translation>To nie jest obraz JPEG.</translation>
    </message>
    <message>
        <source>Not a JPEG picture: %1</source>
        <translation>To nie jest obraz JPEG: %1</translation>
    </message>
    <message>
        <source>The picture is too large to turn.</source>
        <translation>Zdjęcie jest za duże, aby je obrócić.</translation>
    </message>
    <message>
        <source>The picture could not be turned: %1</source>
        <translation>Nie można obrócić zdjęcia: %1</translation>
    </message>
    <message>
        <source>The turned picture could not be read back.</source>
        <translation>Nie można odczytać obróconego zdjęcia.</translation>
    </message>
</context>
<context>
    <name>MailArea</name>
    <message>
        <source>Mail toolbar</source>
        <translation>Pasek narzędzi poczty</translation>
    </message>
    <message>
        <source>Mail tools</source>
        <translation>Narzędzia poczty</translation>
    </message>
    <message>
        <source>EMail account</source>
        <translation>Konto e-mail</translation>
    </message>
    <message>
        <source>Select EMail Account to send and receive EMail</source>
        <translation>Wybierz konto e-mail do wysyłania i odbierania poczty</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>Setup New EMail Account</source>
        <translation>Skonfiguruj nowe konto e-mail</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Receive EMail for Selected EMail Account</source>
        <translation>Odbierz pocztę z wybranego konta</translation>
    </message>
    <message>
        <source>New</source>
        <comment>a new EMail</comment>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>Create New EMail</source>
        <translation>Utwórz nową wiadomość</translation>
    </message>
    <message>
        <source>New or Send</source>
        <translation>Nowa lub wyślij</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Odpowiedz</translation>
    </message>
    <message>
        <source>Reply to the EMail shown</source>
        <translation>Odpowiedz na wyświetlaną wiadomość</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Przekaż dalej</translation>
    </message>
    <message>
        <source>Forward the EMail shown</source>
        <translation>Przekaż dalej wyświetlaną wiadomość</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete New EMail Message</source>
        <translation>Usuń nową wiadomość</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Usuń wiadomość</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>View EMail</source>
        <translation>Pokaż wiadomość</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Download Orvane</source>
        <translation>Pobierz Orvane</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Stop receiving, sending or reading EMail</source>
        <translation>Przerwij odbieranie, wysyłanie lub czytanie poczty</translation>
    </message>
    <message>
        <source>Cancel mail work</source>
        <translation>Anuluj operację pocztową</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>Adres nadawcy:</translation>
    </message>
    <message>
        <source>To EMail Address:</source>
        <translation>Adres odbiorcy:</translation>
    </message>
    <message>
        <source>Cc:</source>
        <translation>DW:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Temat:</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Wiadomości:</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Treść wiadomości</translation>
    </message>
    <message>
        <source>Attachments:</source>
        <translation>Załączniki:</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Załączniki</translation>
    </message>
    <message>
        <source>Double-click to open an attachment in the editor</source>
        <translation>Kliknij dwukrotnie, aby otworzyć załącznik w edytorze</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Dodaj załącznik</translation>
    </message>
    <message>
        <source>Add File as Attachment to EMail</source>
        <translation>Dodaj plik jako załącznik do wiadomości</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>Zapisz załącznik</translation>
    </message>
    <message>
        <source>Save File received as attachment to folder</source>
        <translation>Zapisz odebrany załącznik w folderze</translation>
    </message>
    <message>
        <source>Delete attachment</source>
        <translation>Usuń załącznik</translation>
    </message>
    <message>
        <source>Delete File Attachnent from List</source>
        <translation>Usuń załącznik z listy</translation>
    </message>
    <message>
        <source>Message date</source>
        <translation>Data wiadomości</translation>
    </message>
    <message>
        <source>Delete message on the server</source>
        <translation>Usuń wiadomość z serwera</translation>
    </message>
    <message>
        <source>Delete Selected EMail Message</source>
        <translation>Usuń wybraną wiadomość</translation>
    </message>
    <message>
        <source>Parts of the shown EMail that are not listed</source>
        <translation>Części wyświetlanej wiadomości, których nie ma na liście</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Poczta</translation>
    </message>
    <message>
        <source>Download 32bit Orvane to Resolve 64 bit SSL Library Problem &amp; MediaPlayer Plays more MP4s etc. </source>
        <translation>Pobierz 32-bitowy Orvane, aby rozwiązać problem z 64-bitową biblioteką SSL &amp;&amp; odtwarzać więcej plików MP4 w odtwarzaczu itp. </translation>
    </message>
    <message>
        <source>Mail mode</source>
        <translation>Tryb poczty</translation>
    </message>
    <message>
        <source> - Receive Mode - </source>
        <translation> – Tryb odbierania – </translation>
    </message>
    <message>
        <source>Mail progress</source>
        <translation>Postęp poczty</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the sender of a mail</comment>
        <translation>Od</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source> - Compose New - </source>
        <translation> – Nowa wiadomość – </translation>
    </message>
    <message>
        <source>There is no sender address: choose an EMail account, or set one up with SetUp.</source>
        <translation>Brak adresu nadawcy: wybierz konto e-mail lub skonfiguruj je przyciskiem Konfiguruj.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>The attachments come to %1 MB. Many mail servers refuse messages over 25 MB. Send the message anyway?</source>
        <translation>Załączniki mają razem %1 MB. Wiele serwerów pocztowych odrzuca wiadomości większe niż 25 MB. Wysłać wiadomość mimo to?</translation>
    </message>
    <message>
        <source> - Reply Message Sent - </source>
        <translation> – Wysłano odpowiedź – </translation>
    </message>
    <message>
        <source> - Forward Message Sent - </source>
        <translation> – Wysłano przekazaną wiadomość – </translation>
    </message>
    <message>
        <source> - New Message Sent - </source>
        <translation> – Wysłano nową wiadomość – </translation>
    </message>
    <message>
        <source> - Compose Reply - </source>
        <translation> – Odpowiedź – </translation>
    </message>
    <message>
        <source> - Forward Message - </source>
        <translation> – Przekazywanie wiadomości – </translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Dodaj załącznik</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>The Slide Show package could not be attached.</source>
        <translation>Nie można dołączyć pakietu pokazu slajdów.</translation>
    </message>
    <message>
        <source>Open or save a picture before sending it.</source>
        <translation>Otwórz lub zapisz zdjęcie przed jego wysłaniem.</translation>
    </message>
    <message>
        <source>This message is no longer on the server: press Receive to list the messages again.</source>
        <translation>Tej wiadomości nie ma już na serwerze: naciśnij Odbierz, aby ponownie pobrać listę wiadomości.</translation>
    </message>
    <message>
        <source>The message &quot;%1&quot;</source>
        <translation>Wiadomość „%1”</translation>
    </message>
    <message>
        <source>The message from %1</source>
        <translation>Wiadomość od %1</translation>
    </message>
    <message>
        <source>The message in row %1</source>
        <translation>Wiadomość w wierszu %1</translation>
    </message>
    <message>
        <source>The message list is out of date (the connection to the mail server was renewed): press Receive, then choose the message again.</source>
        <translation>Lista wiadomości jest nieaktualna (połączenie z serwerem pocztowym zostało odnowione): naciśnij Odbierz, a potem ponownie wybierz wiadomość.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album just Sent to your Favorites?</source>
        <translation>Czy dodać właśnie wysłany album do ulubionych?</translation>
    </message>
    <message>
        <source>%1 is deleted on the server at the next Receive or Send.</source>
        <translation>%1 zostanie usunięta z serwera przy następnym odbieraniu lub wysyłaniu.</translation>
    </message>
</context>
<context>
    <name>MailConnection</name>
    <message>
        <source>No mail server is set for this account.</source>
        <translation>Dla tego konta nie ustawiono serwera pocztowego.</translation>
    </message>
    <message>
        <source>No port is set for the mail server %1.</source>
        <translation>Nie ustawiono portu serwera pocztowego %1.</translation>
    </message>
    <message>
        <source>TLS is not available on this computer, so %1 cannot be reached securely.</source>
        <translation>TLS nie jest dostępny na tym komputerze, więc nie można bezpiecznie połączyć się z %1.</translation>
    </message>
    <message>
        <source>The mail server %1 did not answer within %2 seconds.</source>
        <translation>Serwer pocztowy %1 nie odpowiedział w ciągu %2 s.</translation>
    </message>
    <message>
        <source>Could not connect to the mail server %1: %2.</source>
        <translation>Nie można połączyć się z serwerem pocztowym %1: %2.</translation>
    </message>
    <message>
        <source>The connection to the mail server is closed.</source>
        <translation>Połączenie z serwerem pocztowym jest zamknięte.</translation>
    </message>
    <message>
        <source>The mail server %1 sent data before the secure connection began; the connection was closed.</source>
        <translation>Serwer pocztowy %1 wysłał dane przed nawiązaniem bezpiecznego połączenia; połączenie zostało zamknięte.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>The mail server %1 could not prove its identity: %2. Nothing was sent. Check the server name, or ask the mail provider about its certificate.</source>
        <translation>Serwer pocztowy %1 nie potwierdził swojej tożsamości: %2. Niczego nie wysłano. Sprawdź nazwę serwera lub zapytaj dostawcę poczty o jego certyfikat.</translation>
    </message>
    <message>
        <source>The mail server %1 did not complete a secure connection within %2 seconds.</source>
        <translation>Serwer pocztowy %1 nie nawiązał bezpiecznego połączenia w ciągu %2 s.</translation>
    </message>
    <message>
        <source>A secure connection to the mail server %1 failed: %2.</source>
        <translation>Nie udało się nawiązać bezpiecznego połączenia z serwerem pocztowym %1: %2.</translation>
    </message>
    <message>
        <source>The mail server %1 closed the connection.</source>
        <translation>Serwer pocztowy %1 zamknął połączenie.</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 was lost: %2.</source>
        <translation>Utracono połączenie z serwerem pocztowym %1: %2.</translation>
    </message>
    <message>
        <source>The mail server %1 sent a line longer than %2 bytes; the connection was closed.</source>
        <translation>Serwer pocztowy %1 wysłał wiersz dłuższy niż %2 B; połączenie zostało zamknięte.</translation>
    </message>
</context>
<context>
    <name>MailMessage</name>
    <message>
        <source>%1 part(s) nested more than %2 levels deep</source>
        <translation>części zagnieżdżone głębiej niż %2 poziomów: %1</translation>
    </message>
    <message>
        <source>%1 part(s) beyond the first %2</source>
        <translation>części poza pierwszymi %2: %1</translation>
    </message>
    <message>
        <source>Not shown: %1 of this message.</source>
        <translation>Nie pokazano części tej wiadomości: %1.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> oraz </translation>
    </message>
    <message>
        <source>The attachment %1 cannot be read: %2.</source>
        <translation>Nie można odczytać załącznika %1: %2.</translation>
    </message>
    <message>
        <source>The attachment %1 is larger than %2 MB.</source>
        <translation>Załącznik %1 jest większy niż %2 MB.</translation>
    </message>
</context>
<context>
    <name>MailWorker</name>
    <message>
        <source>The mail work failed.</source>
        <translation>Operacja pocztowa nie powiodła się.</translation>
    </message>
</context>
<context>
    <name>MediaArea</name>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>The playing video. Space plays or pauses, the arrow keys seek and change the volume, a double click fills the window</source>
        <translation>Odtwarzane wideo. Spacja odtwarza lub wstrzymuje, klawisze strzałek przewijają i zmieniają głośność, dwukrotne kliknięcie wypełnia okno</translation>
    </message>
    <message>
        <source>Photo show</source>
        <translation>Pokaz zdjęć</translation>
    </message>
    <message>
        <source>The album&apos;s photo show or the captured picture</source>
        <translation>Pokaz zdjęć z albumu lub przechwycony obraz</translation>
    </message>
    <message>
        <source>Vol</source>
        <comment>volume</comment>
        <translation>Głośn.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Volume: the top is loudest</source>
        <translation>Głośność: na górze najgłośniej</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Position in the playing file; drag to seek</source>
        <translation>Pozycja w odtwarzanym pliku; przeciągnij, aby przewinąć</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Play or resume the media file</source>
        <translation>Odtwórz lub wznów plik multimedialny</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Pause the media file</source>
        <translation>Wstrzymaj plik multimedialny</translation>
    </message>
    <message>
        <source>Step Next</source>
        <translation>Następna klatka</translation>
    </message>
    <message>
        <source>Show the next frame</source>
        <translation>Pokaż następną klatkę</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Wolniej</translation>
    </message>
    <message>
        <source>Play at half speed</source>
        <translation>Odtwarzaj z połową prędkości</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Szybciej</translation>
    </message>
    <message>
        <source>Play at double speed</source>
        <translation>Odtwarzaj z podwójną prędkością</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Przechwyć</translation>
    </message>
    <message>
        <source>Capture the picture on screen</source>
        <translation>Przechwyć obraz z ekranu</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Powtarzaj</translation>
    </message>
    <message>
        <source>Show Video Again</source>
        <translation>Pokaż wideo ponownie</translation>
    </message>
    <message>
        <source>Video and music play lists</source>
        <translation>Listy odtwarzania wideo i muzyki</translation>
    </message>
    <message>
        <source>Select Video, Muisc or List to Play</source>
        <translation>Wybierz wideo, muzykę lub listę do odtworzenia</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>Album zdjęć</translation>
    </message>
    <message>
        <source>Select Photo Album to Display with MP3 or instead of Video</source>
        <translation>Wybierz album do wyświetlenia z plikiem MP3 lub zamiast wideo</translation>
    </message>
    <message>
        <source>Time per photo</source>
        <translation>Czas na zdjęcie</translation>
    </message>
    <message>
        <source>Select Time for Photo to Show</source>
        <translation>Wybierz czas wyświetlania zdjęcia</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Transition between photos</source>
        <translation>Przejście między zdjęciami</translation>
    </message>
    <message>
        <source>Select Transition between Photos</source>
        <translation>Wybierz przejście między zdjęciami</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Start Show over with new Options</source>
        <translation>Uruchom pokaz od nowa z nowymi opcjami</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Postęp przejścia</translation>
    </message>
    <message>
        <source>Progress of the transition between photos</source>
        <translation>Postęp przejścia między zdjęciami</translation>
    </message>
    <message>
        <source>Save current Multimedia File to Media Organizer</source>
        <translation>Zapisz bieżący plik multimedialny w organizatorze multimediów</translation>
    </message>
    <message>
        <source>(passed over: %1)</source>
        <translation>(pominięto: %1)</translation>
    </message>
    <message numerus="yes">
        <source>(passed over %n files, the last: %1)</source>
        <translation>
            <numerusform>(pominięto %n plik, ostatni: %1)</numerusform>
            <numerusform>(pominięto %n pliki, ostatni: %1)</numerusform>
            <numerusform>(pominięto %n plików, ostatni: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play %1 - going on with the next entry</source>
        <translation>Nie można odtworzyć %1 – przejście do następnej pozycji</translation>
    </message>
    <message>
        <source>Cannot play %1</source>
        <translation>Nie można odtworzyć %1</translation>
    </message>
    <message>
        <source>The list %1 has no files to play.</source>
        <translation>Lista %1 nie zawiera plików do odtworzenia.</translation>
    </message>
    <message>
        <source>No file of the list %1 could be played; the last: %2</source>
        <translation>Nie można odtworzyć żadnego pliku z listy %1; ostatni: %2</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>Nie można odtworzyć %1: plik nie istnieje.</translation>
    </message>
    <message>
        <source>Play a media file first, then add it to a play list.</source>
        <translation>Najpierw odtwórz plik multimedialny, a potem dodaj go do listy odtwarzania.</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Dodaj multimedia</translation>
    </message>
    <message>
        <source>Please Select a Music or Video Play List to View</source>
        <translation>Wybierz listę odtwarzania muzyki lub wideo do wyświetlenia</translation>
    </message>
    <message>
        <source>Do you want to Add this Media File - %1 to - %2 ?</source>
        <translation>Czy dodać plik multimedialny %1 do %2?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Do you want to Delete this Video - %1 from Video List - %2 ?</source>
        <translation>Czy usunąć wideo %1 z listy wideo %2?</translation>
    </message>
    <message>
        <source>There is no picture on screen to capture.</source>
        <translation>Na ekranie nie ma obrazu do przechwycenia.</translation>
    </message>
    <message>
        <source>Captured to %1</source>
        <translation>Przechwycono do %1</translation>
    </message>
    <message>
        <source>Please Select a Photo Album to View</source>
        <translation>Wybierz album do wyświetlenia</translation>
    </message>
    <message>
        <source>Please Stop Video Player before starting Slide Show.</source>
        <translation>Zatrzymaj odtwarzacz wideo przed rozpoczęciem pokazu slajdów.</translation>
    </message>
    <message>
        <source>The album %1 has no pictures to show; the music plays on its own.</source>
        <translation>Album %1 nie zawiera zdjęć do pokazania; muzyka gra sama.</translation>
    </message>
    <message>
        <source>Cannot show %1</source>
        <translation>Nie można pokazać %1</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>Nie można pokazać %1: %2</translation>
    </message>
</context>
<context>
    <name>MediaInput</name>
    <message>
        <source>The secure address %1 redirects to an insecure (http) address; it was not followed.</source>
        <translation>Bezpieczny adres %1 przekierowuje na niezabezpieczony adres (http); nie wykonano przekierowania.</translation>
    </message>
    <message>
        <source>The address %1 leads to the protocol &quot;%2&quot;, which the player does not open.</source>
        <translation>Adres %1 prowadzi do protokołu „%2”, którego odtwarzacz nie otwiera.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: its certificate is not trusted.</source>
        <translation>Nie udało się nawiązać bezpiecznego połączenia z %1: jego certyfikat nie jest zaufany.</translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation>Nie podano nazwy pliku</translation>
    </message>
    <message>
        <source>The address %1 uses the protocol &quot;%2&quot;, which the player does not open (only http and https).</source>
        <translation>Adres %1 używa protokołu „%2”, którego odtwarzacz nie otwiera (tylko http i https).</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Nie znaleziono pliku: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>The file is empty: %1</source>
        <translation>Plik jest pusty: %1</translation>
    </message>
    <message>
        <source>Option is not key=value: %1</source>
        <translation>Opcja nie ma postaci klucz=wartość: %1</translation>
    </message>
    <message>
        <source>Opening was cancelled or timed out: %1</source>
        <translation>Otwieranie zostało anulowane lub przekroczyło limit czasu: %1</translation>
    </message>
    <message>
        <source>Not a media file: %1 (%2)</source>
        <translation>To nie jest plik multimedialny: %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Not a media file: %1</source>
        <translation>To nie jest plik multimedialny: %1</translation>
    </message>
    <message>
        <source>Not a media file (no stream information): %1</source>
        <translation>To nie jest plik multimedialny (brak informacji o strumieniach): %1</translation>
    </message>
    <message>
        <source>Not a media file (no sound or picture): %1</source>
        <translation>To nie jest plik multimedialny (brak dźwięku i obrazu): %1</translation>
    </message>
</context>
<context>
    <name>MediaModuleLoader</name>
    <message>
        <source>Video and sound files cannot be played or written: the module %1</source>
        <translation>Nie można odtwarzać ani zapisywać plików wideo i dźwięku: moduł %1</translation>
    </message>
</context>
<context>
    <name>MergeSubTab</name>
    <message>
        <source>Open</source>
        <comment>verb: open a picture</comment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open Photo to Merge with current Photo</source>
        <translation>Otwórz zdjęcie do scalenia z bieżącym zdjęciem</translation>
    </message>
    <message>
        <source>Merge area</source>
        <translation>Obszar scalenia</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Rysuj</translation>
    </message>
    <message>
        <source>Select Area to Merge</source>
        <translation>Wybierz obszar do scalenia</translation>
    </message>
    <message>
        <source>Activate Area on Photo to Select for Merge</source>
        <translation>Włącz zaznaczanie obszaru zdjęcia do scalenia</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Merge with Photo</source>
        <translation>Scal ze zdjęciem</translation>
    </message>
    <message>
        <source>Activate Merge with Photo</source>
        <translation>Włącz scalanie ze zdjęciem</translation>
    </message>
    <message>
        <source>Merge source</source>
        <translation>Źródło scalenia</translation>
    </message>
    <message>
        <source>Open Pictures To Merge with Picture Above</source>
        <translation>Otwórz zdjęcia do scalenia ze zdjęciem powyżej</translation>
    </message>
    <message>
        <source>Bitmap Format Files | *.bmp;|Icon Files| *.ico;|Jpg Files| *.jpg;|Jpeg Files| *.jpeg;|Portable Network Graphics Format Files| *.png;|Graphic Interchange Format Files| *.gif;|TIFF Format Files| *.tif;|Windows Media Format Files| *.wmf;|All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</source>
        <comment>file dialog rows: translate the names only, keep every | and pattern</comment>
        <translation>Pliki w formacie Bitmap | *.bmp;|Pliki ikon| *.ico;|Pliki Jpg| *.jpg;|Pliki Jpeg| *.jpeg;|Pliki w formacie Portable Network Graphics| *.png;|Pliki w formacie Graphic Interchange| *.gif;|Pliki w formacie TIFF| *.tif;|Pliki w formacie Windows Media| *.wmf;|Wszystkie pliki | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>the format cannot be written</source>
        <translation>nie można zapisać tego formatu</translation>
    </message>
    <message>
        <source>the colour profile</source>
        <translation>profil kolorów</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>The file&apos;s format</source>
        <translation>Format pliku</translation>
    </message>
    <message>
        <source>An %1 file</source>
        <comment>before a vowel</comment>
        <translation>Plik %1</translation>
    </message>
    <message>
        <source>A %1 file</source>
        <translation>Plik %1</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; they were left out.</source>
        <translation>%1 nie może zawierać: %2; pominięto je.</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; it was left out.</source>
        <translation>%1 nie może zawierać: %2; pominięto go.</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 were too large to carry over.</source>
        <translation>Dane zdjęcia (%1) były za duże, aby je przenieść.</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 was too large to carry over.</source>
        <translation>Dane zdjęcia (%1) były za duże, aby je przenieść.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>The file is too large to change its caption.</source>
        <translation>Plik jest za duży, aby zmienić jego podpis.</translation>
    </message>
    <message>
        <source>The file is not a picture that can hold a caption.</source>
        <translation>Plik nie jest zdjęciem, które może zawierać podpis.</translation>
    </message>
    <message>
        <source>Pictures of this type cannot hold a caption or keywords.</source>
        <translation>Zdjęcia tego typu nie mogą zawierać podpisu ani słów kluczowych.</translation>
    </message>
    <message>
        <source>The caption could not be written.</source>
        <translation>Nie można zapisać podpisu.</translation>
    </message>
    <message>
        <source>The caption could not be written: %1</source>
        <translation>Nie można zapisać podpisu: %1</translation>
    </message>
    <message>
        <source>The caption could not be written: out of memory.</source>
        <translation>Nie można zapisać podpisu: brak pamięci.</translation>
    </message>
</context>
<context>
    <name>MotionEditor</name>
    <message>
        <source>Ken Burns rectangles</source>
        <translation>Prostokąty efektu Ken Burns</translation>
    </message>
    <message>
        <source>%1 % wide at %2 %, %3 %</source>
        <translation>%1 % szerokości w punkcie %2 %, %3 %</translation>
    </message>
    <message>
        <source>Where the view starts (solid, %1) and ends (dashed, %2) on the picture. Drag a rectangle to move it, its lower right corner to resize it; Space picks the other one, the arrow keys move the picked one, Shift with the arrow keys resizes it. Now picked: %3.</source>
        <translation>Gdzie widok zaczyna się (linia ciągła, %1) i kończy (linia przerywana, %2) na zdjęciu. Przeciągnij prostokąt, aby go przesunąć, albo jego prawy dolny róg, aby zmienić rozmiar; Spacja wybiera drugi prostokąt, klawisze strzałek przesuwają wybrany, a Shift ze strzałkami zmienia jego rozmiar. Wybrany: %3.</translation>
    </message>
    <message>
        <source>end</source>
        <comment>the rectangle where the view ends</comment>
        <translation>koniec</translation>
    </message>
    <message>
        <source>start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>początek</translation>
    </message>
    <message>
        <source>Select a picture of the show</source>
        <translation>Wybierz zdjęcie z pokazu</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>Początek</translation>
    </message>
    <message>
        <source>End</source>
        <comment>the rectangle where the view ends</comment>
        <translation>Koniec</translation>
    </message>
</context>
<context>
    <name>OAuth2Session</name>
    <message>
        <source>%1 gave no access token.</source>
        <translation>%1 nie przekazał tokenu dostępu.</translation>
    </message>
    <message>
        <source>%1 did not accept the sign-in: %2</source>
        <translation>%1 nie zaakceptował logowania: %2</translation>
    </message>
    <message>
        <source>Not signed in to %1.</source>
        <translation>Nie zalogowano do %1.</translation>
    </message>
</context>
<context>
    <name>OptionsStore</name>
    <message>
        <source>its fields are not those of the options table</source>
        <translation>jego pola nie odpowiadają tabeli opcji</translation>
    </message>
    <message>
        <source>Orvane Options</source>
        <translation>Opcje Orvane</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default options and does not change the file.</source>
        <translation>Nie można odczytać pliku opcji „%1” (%2) ani odłożyć go na bok. Orvane używa opcji domyślnych i nie zmienia pliku.</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts with the default options.</source>
        <translation>Nie można odczytać pliku opcji „%1” (%2). Zachowano go jako „%3”, a Orvane uruchamia się z opcjami domyślnymi.</translation>
    </message>
    <message>
        <source>The options cannot be saved: the file &quot;%1&quot; cannot be read and cannot be moved aside.</source>
        <translation>Nie można zapisać opcji: nie można odczytać pliku „%1” ani odłożyć go na bok.</translation>
    </message>
</context>
<context>
    <name>OrganizeArea</name>
    <message>
        <source>Albums and play lists</source>
        <translation>Albumy i listy odtwarzania</translation>
    </message>
    <message>
        <source>Photo albums, video play lists and music play lists; double click to open, Delete to remove, drop files on a list to add them</source>
        <translation>Albumy zdjęć, listy odtwarzania wideo i muzyki; kliknij dwukrotnie, aby otworzyć, Delete, aby usunąć, upuść pliki na liście, aby je dodać</translation>
    </message>
    <message>
        <source>Pictures of the album</source>
        <translation>Zdjęcia albumu</translation>
    </message>
    <message>
        <source>The pictures of the current photo album; double click to edit one</source>
        <translation>Zdjęcia bieżącego albumu; kliknij dwukrotnie, aby edytować</translation>
    </message>
    <message>
        <source>Details of the album or entry</source>
        <translation>Szczegóły albumu lub pozycji</translation>
    </message>
    <message>
        <source>Enter Photo Album or Photo Name</source>
        <translation>Wpisz nazwę albumu lub zdjęcia</translation>
    </message>
    <message>
        <source>Enter Name of Photo Album</source>
        <translation>Wpisz nazwę albumu</translation>
    </message>
    <message>
        <source>Photo Album Description or Photo Description</source>
        <translation>Opis albumu lub zdjęcia</translation>
    </message>
    <message>
        <source>Enter Description of Photo Album</source>
        <translation>Wpisz opis albumu</translation>
    </message>
    <message>
        <source>Photo Album Icon Location or Photo File Location</source>
        <translation>Położenie ikony albumu lub pliku zdjęcia</translation>
    </message>
    <message>
        <source>Select location of Icon to show for Photo Album, Video Play List or Music Play List - Double Click to Locate</source>
        <translation>Wybierz ikonę dla albumu, listy odtwarzania wideo lub muzyki – kliknij dwukrotnie, aby wskazać</translation>
    </message>
    <message>
        <source>Photo Album or Photo Search Word</source>
        <translation>Słowo wyszukiwania albumu lub zdjęcia</translation>
    </message>
    <message>
        <source>Enter Search word for Photo or Album</source>
        <translation>Wpisz słowo wyszukiwania dla zdjęcia lub albumu</translation>
    </message>
    <message>
        <source>Photo Album or Photo File Comments</source>
        <translation>Komentarze do albumu lub pliku zdjęcia</translation>
    </message>
    <message>
        <source>Enter Comments for Photo or Album</source>
        <translation>Wpisz komentarze do zdjęcia lub albumu</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorytet</translation>
    </message>
    <message>
        <source>Set Priority</source>
        <translation>Ustaw priorytet</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Wybierz grupę</translation>
    </message>
    <message>
        <source>Select Photo Album or Play Lists for Files</source>
        <translation>Wybierz album lub listy odtwarzania dla plików</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Add New Photo Album or Play List</source>
        <translation>Dodaj nowy album lub listę odtwarzania</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save Photo Album or Play List</source>
        <translation>Zapisz album lub listę odtwarzania</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete Photo or File from Album or Play List</source>
        <translation>Usuń zdjęcie lub plik z albumu lub listy odtwarzania</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Dodaj multimedia</translation>
    </message>
    <message>
        <source>Add Files to Photo Album or Play List</source>
        <translation>Dodaj pliki do albumu lub listy odtwarzania</translation>
    </message>
    <message>
        <source>View Photo</source>
        <translation>Pokaż zdjęcie</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Edytuj opis</translation>
    </message>
    <message>
        <source>Move to Album...</source>
        <translation>Przenieś do albumu...</translation>
    </message>
    <message>
        <source>Copy to Album...</source>
        <translation>Kopiuj do albumu...</translation>
    </message>
    <message>
        <source>Move the selected picture into another photo album</source>
        <translation>Przenieś wybrane zdjęcie do innego albumu</translation>
    </message>
    <message>
        <source>Put the selected picture into another photo album as well</source>
        <translation>Umieść wybrane zdjęcie także w innym albumie</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sortuj według nazwy</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>Sortuj według położenia</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>Sortuj według daty dodania</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>Sortuj według typu pliku</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Save current Media Organizer Information</source>
        <translation>Zapisz bieżące informacje organizatora multimediów</translation>
    </message>
    <message>
        <source>Enter %1 Comments Here</source>
        <translation>Wpisz tutaj komentarze: %1</translation>
    </message>
    <message>
        <source>Enter Comments Here</source>
        <translation>Wpisz tutaj komentarze</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>Nie można odtworzyć %1: plik nie istnieje.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Otwórz zdjęcie</translation>
    </message>
    <message>
        <source>Add to Album</source>
        <translation>Dodaj do albumu</translation>
    </message>
    <message>
        <source>You must Enter a Photo Album Name and Description before saving.</source>
        <translation>Przed zapisaniem wpisz nazwę i opis albumu.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizator</translation>
    </message>
    <message>
        <source>Nmae already used.</source>
        <translation>Nazwa jest już używana.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>title of the file window</comment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo Album - %1 ?</source>
        <translation>Czy usunąć album %1?</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo - %1 from Photo Album %2 ?</source>
        <translation>Czy usunąć zdjęcie %1 z albumu %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Favorite Records ?</source>
        <translation>Czy usunąć wszystkie wpisy ulubionych?</translation>
    </message>
    <message>
        <source>You must Select Video Play List, Music to Music Play List or Photo Albums.</source>
        <translation>Wybierz listę odtwarzania wideo, listę odtwarzania muzyki lub album.</translation>
    </message>
    <message>
        <source>You must can only Add Videos to Video Play Lists, Music to Music Play Lists and Photos to Photo Albums.

%1 was not added.</source>
        <translation>Wideo można dodawać tylko do list odtwarzania wideo, muzykę do list odtwarzania muzyki, a zdjęcia do albumów.

Nie dodano %1.</translation>
    </message>
    <message>
        <source>%1 was not added: there is no such file (%2).</source>
        <translation>Nie dodano %1: nie ma takiego pliku (%2).</translation>
    </message>
    <message>
        <source>Select a picture of a photo album first</source>
        <translation>Najpierw wybierz zdjęcie z albumu</translation>
    </message>
    <message>
        <source>There is no other photo album to copy %1 to</source>
        <translation>Nie ma innego albumu, do którego można skopiować %1</translation>
    </message>
    <message>
        <source>There is no other photo album to move %1 to</source>
        <translation>Nie ma innego albumu, do którego można przenieść %1</translation>
    </message>
    <message>
        <source>Copy to Album</source>
        <translation>Kopiuj do albumu</translation>
    </message>
    <message>
        <source>Move to Album</source>
        <translation>Przenieś do albumu</translation>
    </message>
    <message>
        <source>Copy %1 from %2 to the album:</source>
        <translation>Kopiuj %1 z %2 do albumu:</translation>
    </message>
    <message>
        <source>Move %1 from %2 to the album:</source>
        <translation>Przenieś %1 z %2 do albumu:</translation>
    </message>
    <message>
        <source>Copied %1 to %2</source>
        <translation>Skopiowano %1 do %2</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>Przeniesiono %1 do %2</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n pictures to %1</source>
        <translation>
            <numerusform>Skopiowano %n zdjęcie do %1</numerusform>
            <numerusform>Skopiowano %n zdjęcia do %1</numerusform>
            <numerusform>Skopiowano %n zdjęć do %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n pictures to %1</source>
        <translation>
            <numerusform>Przeniesiono %n zdjęcie do %1</numerusform>
            <numerusform>Przeniesiono %n zdjęcia do %1</numerusform>
            <numerusform>Przeniesiono %n zdjęć do %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is already in %2: not added twice</source>
        <translation>%1 jest już w %2: nie dodano drugi raz</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures are already in %1: not added twice</source>
        <translation>
            <numerusform>%n zdjęcie jest już w %1: nie dodano drugi raz</numerusform>
            <numerusform>%n zdjęcia są już w %1: nie dodano drugi raz</numerusform>
            <numerusform>%n zdjęć jest już w %1: nie dodano drugi raz</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is of another kind than %2 holds: left where it was</source>
        <translation>%1 jest innego rodzaju, niż zawiera %2: pozostawiono na miejscu</translation>
    </message>
    <message numerus="yes">
        <source>%n files are of another kind than %1 holds: left where they were</source>
        <translation>
            <numerusform>%n plik jest innego rodzaju, niż zawiera %1: pozostawiono na miejscu</numerusform>
            <numerusform>%n pliki są innego rodzaju, niż zawiera %1: pozostawiono na miejscu</numerusform>
            <numerusform>%n plików jest innego rodzaju, niż zawiera %1: pozostawiono na miejscu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is in %2 already</source>
        <translation>%1 jest już w %2</translation>
    </message>
</context>
<context>
    <name>OrganizerStore</name>
    <message>
        <source>01 - Marked Delete</source>
        <translation>01 – Do usunięcia</translation>
    </message>
    <message>
        <source>02 - Lowest Priority</source>
        <translation>02 – Najniższy priorytet</translation>
    </message>
    <message>
        <source>03 - Low Priority</source>
        <translation>03 – Niski priorytet</translation>
    </message>
    <message>
        <source>04 - Will Keep</source>
        <translation>04 – Do zachowania</translation>
    </message>
    <message>
        <source>05 - Medium Priority</source>
        <translation>05 – Średni priorytet</translation>
    </message>
    <message>
        <source>06-  Better than Average</source>
        <translation>06 – Powyżej średniej</translation>
    </message>
    <message>
        <source>07 - Valuable</source>
        <translation>07 – Cenne</translation>
    </message>
    <message>
        <source>08 - Very Valuable</source>
        <translation>08 – Bardzo cenne</translation>
    </message>
    <message>
        <source>09 - Important</source>
        <translation>09 – Ważne</translation>
    </message>
    <message>
        <source>10 - Very Important</source>
        <translation>10 – Bardzo ważne</translation>
    </message>
    <message>
        <source>The album table is full: %1 can hold at most %2 MB, and this change would pass that. Nothing was added or changed; everything already stored is kept. Delete albums or entries that are no longer needed to make room.</source>
        <translation>Tabela albumów jest pełna: %1 może mieć najwyżej %2 MB, a ta zmiana przekroczyłaby ten limit. Niczego nie dodano ani nie zmieniono; wszystkie zapisane dane zostały zachowane. Usuń niepotrzebne albumy lub pozycje, aby zwolnić miejsce.</translation>
    </message>
    <message>
        <source>the album table</source>
        <translation>tabela albumów</translation>
    </message>
</context>
<context>
    <name>OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
</context>
<context>
    <name>OrvaneStyle</name>
    <message>
        <source>More tools</source>
        <translation>Więcej narzędzi</translation>
    </message>
    <message>
        <source>Shows the toolbar&apos;s buttons that do not fit in the window</source>
        <translation>Pokazuje przyciski paska narzędzi, które nie mieszczą się w oknie</translation>
    </message>
</context>
<context>
    <name>OrvaneTool</name>
    <message>
        <source>usage: orvane-tool album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip FILE]</source>
        <translation>użycie: orvane-tool album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip FILE]</translation>
    </message>
    <message>
        <source>orvane-tool album html: --style is classic or modern</source>
        <translation>orvane-tool album html: --style przyjmuje wartość classic lub modern</translation>
    </message>
    <message>
        <source>orvane-tool album html: --per-page needs a number above 0</source>
        <translation>orvane-tool album html: --per-page wymaga liczby większej od 0</translation>
    </message>
    <message>
        <source>orvane-tool album html: unknown option %1</source>
        <translation>orvane-tool album html: nieznana opcja %1</translation>
    </message>
    <message>
        <source>orvane-tool album html: no folder %1</source>
        <translation>orvane-tool album html: brak folderu %1</translation>
    </message>
    <message>
        <source>orvane-tool album html: no pictures in %1</source>
        <translation>orvane-tool album html: brak zdjęć w %1</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>zdjęcia</translation>
    </message>
    <message>
        <source>thumbnails</source>
        <translation>miniatury</translation>
    </message>
    <message>
        <source>orvane-tool album html: %1</source>
        <translation>orvane-tool album html: %1</translation>
    </message>
    <message>
        <source>%1 pictures, %2 in the album: %3</source>
        <translation>zdjęcia: %1, %2 w albumie: %3</translation>
    </message>
    <message>
        <source>%1 pictures, %2 thumbnails, %3 pages (%4 x %5 a page): %6</source>
        <translation>zdjęcia: %1, miniatury: %2, strony: %3 (%4 x %5 na stronę): %6</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>zip: %1</source>
        <translation>zip: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool album add [--root DIR] ALBUM FILE...</source>
        <translation>użycie: orvane-tool album add [--root DIR] ALBUM FILE...</translation>
    </message>
    <message>
        <source>usage: orvane-tool album list [--root DIR] [ALBUM]</source>
        <translation>użycie: orvane-tool album list [--root DIR] [ALBUM]</translation>
    </message>
    <message>
        <source>orvane-tool album %1: unknown option %2</source>
        <translation>orvane-tool album %1: nieznana opcja %2</translation>
    </message>
    <message>
        <source>orvane-tool album list: no albums in %1</source>
        <translation>orvane-tool album list: brak albumów w %1</translation>
    </message>
    <message>
        <source>orvane-tool album add: cannot make the folder %1</source>
        <translation>orvane-tool album add: nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2 cannot be read: %3</source>
        <translation>orvane-tool album %1: nie można odczytać %2: %3</translation>
    </message>
    <message>
        <source>not a file, not added: %1</source>
        <translation>to nie jest plik, nie dodano: %1</translation>
    </message>
    <message>
        <source>already in %1: %2</source>
        <translation>już w %1: %2</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>Dodano %1 do %2</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2</source>
        <translation>orvane-tool album %1: %2</translation>
    </message>
    <message>
        <source>       orvane-tool album list [--root DIR] [ALBUM] | album add [--root DIR] ALBUM FILE...</source>
        <translation>       orvane-tool album list [--root DIR] [ALBUM] | album add [--root DIR] ALBUM FILE...</translation>
    </message>
    <message>
        <source>album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T] [--description D]
           [--web] [--zip FILE]
    HTML album of the pictures of FOLDER: OUTDIR/index.htm and further pages, thumbnails in
    OUTDIR/QLRZ_ThumbNails; N pictures a page at most (30 by default); --web links the
    pictures by name instead of their place on this computer. --style modern: one page
    OUTDIR/index.htm with a grid that fits any screen and a full-screen viewer, thumbnails,
    screen-size copies (and with --web the pictures) in OUTDIR/index_album
  album list [--root DIR] [ALBUM]
    the photo albums of the root folder DIR (the current folder by default), or an album&apos;s
    pictures, one a line
  album add [--root DIR] ALBUM FILE...
    the files join the photo album ALBUM (made when there is none); a running Orvane on
    that root folder shows them at once</source>
        <translation>album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T] [--description D]
           [--web] [--zip FILE]
    album HTML ze zdjęć z FOLDER: OUTDIR/index.htm i kolejne strony, miniatury w
    OUTDIR/QLRZ_ThumbNails; najwyżej N zdjęć na stronę (domyślnie 30); --web łączy
    zdjęcia po nazwie zamiast ich położenia na tym komputerze. --style modern: jedna strona
    OUTDIR/index.htm z siatką dopasowaną do każdego ekranu i przeglądarką pełnoekranową, miniatury,
    kopie w rozmiarze ekranu (a z --web także zdjęcia) w OUTDIR/index_album
  album list [--root DIR] [ALBUM]
    albumy zdjęć z folderu głównego DIR (domyślnie bieżący folder) lub zdjęcia albumu,
    po jednym w wierszu
  album add [--root DIR] ALBUM FILE...
    pliki trafiają do albumu ALBUM (tworzonego, jeśli nie istnieje); uruchomiony Orvane z tym
    folderem głównym od razu je pokazuje</translation>
    </message>
    <message>
        <source>filter apply: --target needs a file</source>
        <translation>filter apply: --target wymaga pliku</translation>
    </message>
    <message>
        <source>filter apply: --repeat needs a count from 1 to 100000</source>
        <translation>filter apply: --repeat wymaga liczby od 1 do 100000</translation>
    </message>
    <message>
        <source>filter apply: unknown option %1</source>
        <translation>filter apply: nieznana opcja %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]</source>
        <translation>użycie: orvane-tool filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]</translation>
    </message>
    <message>
        <source>filter apply: unknown filter &apos;%1&apos; (see &apos;orvane-tool filter list&apos;)</source>
        <translation>filter apply: nieznany filtr „%1” (zobacz „orvane-tool filter list”)</translation>
    </message>
    <message>
        <source>filter apply: cannot read picture &apos;%1&apos;</source>
        <translation>filter apply: nie można odczytać zdjęcia „%1”</translation>
    </message>
    <message>
        <source>filter apply: %1 has no parameter &apos;%2&apos;</source>
        <translation>filter apply: %1 nie ma parametru „%2”</translation>
    </message>
    <message>
        <source>filter apply: bad value &apos;%1&apos; for %2 parameter %3</source>
        <translation>filter apply: nieprawidłowa wartość „%1” dla %2, parametr %3</translation>
    </message>
    <message>
        <source>filter apply: the filter gave no picture</source>
        <translation>filter apply: filtr nie zwrócił obrazu</translation>
    </message>
    <message>
        <source>filter apply: cannot write &apos;%1&apos;: %2</source>
        <translation>filter apply: nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]
  PARAM=VALUE: a number, &quot;x,y&quot; for a point, &quot;#AARRGGBB&quot; for a colour, a file for a picture
  --repeat N: runs the filter N times and prints the time of those runs alone
              (reading and writing the pictures left out): filter: median X ms, max Y ms</source>
        <translation>użycie: orvane-tool filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]
  PARAM=VALUE: liczba, &quot;x,y&quot; dla punktu, &quot;#AARRGGBB&quot; dla koloru, plik dla obrazu
  --repeat N: uruchamia filtr N razy i wypisuje czas samych tych przebiegów
              (bez odczytu i zapisu obrazów): filter: median X ms, max Y ms</translation>
    </message>
    <message>
        <source>filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]   filter catalogue (JSON)
  and runs; --repeat times N runs of the filter alone</source>
        <translation>filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]   katalog filtrów (JSON)
  i uruchamianie; --repeat mierzy czas N przebiegów samego filtru</translation>
    </message>
    <message>
        <source>orvane-tool image info: %1: %2</source>
        <translation>orvane-tool image info: %1: %2</translation>
    </message>
    <message>
        <source>file: %1</source>
        <translation>plik: %1</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>format: %1</translation>
    </message>
    <message>
        <source>size: %1 x %2</source>
        <translation>rozmiar: %1 x %2</translation>
    </message>
    <message>
        <source>decoded: %1 x %2%3%4</source>
        <translation>zdekodowano: %1 x %2%3%4</translation>
    </message>
    <message>
        <source>, with alpha</source>
        <translation>, z kanałem alfa</translation>
    </message>
    <message>
        <source>decoded: no (%1)</source>
        <translation>zdekodowano: nie (%1)</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2</source>
        <translation>orvane-tool image convert: %1: %2</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>nazwa pliku nie ma rozszerzenia</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>żaden kodek nie zapisuje rozszerzenia %1</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2; %3 holds the part that was read</source>
        <translation>orvane-tool image convert: %1: %2; %3 zawiera odczytaną część</translation>
    </message>
    <message>
        <source>orvane-tool image convert: the quality is a number from 1 to 100</source>
        <translation>orvane-tool image convert: jakość to liczba od 1 do 100</translation>
    </message>
    <message>
        <source>reads: %1</source>
        <translation>odczytuje: %1</translation>
    </message>
    <message>
        <source>writes: %1</source>
        <translation>zapisuje: %1</translation>
    </message>
    <message>
        <source>default quality: %1</source>
        <translation>domyślna jakość: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool image info FILE | convert [--quality 1..100] IN OUT | formats</source>
        <translation>użycie: orvane-tool image info FILE | convert [--quality 1..100] IN OUT | formats</translation>
    </message>
    <message>
        <source>image info FILE        format and size of a picture
  image convert [--quality Q] IN OUT
                         write IN in the format of OUT&apos;s extension (Q 1..100 for
                         WebP, AVIF, HEIC, JPEG XL; their default otherwise)
  image formats          extensions read and written
                         exit status 3: the picture is damaged and only a part of it was read</source>
        <translation>image info FILE        format i rozmiar obrazu
  image convert [--quality Q] IN OUT
                         zapisuje IN w formacie rozszerzenia OUT (Q 1..100 dla
                         WebP, AVIF, HEIC, JPEG XL; w pozostałych domyślna)
  image formats          odczytywane i zapisywane rozszerzenia
                         kod wyjścia 3: obraz jest uszkodzony i odczytano tylko jego część</translation>
    </message>
    <message>
        <source>usage: orvane-tool import --from SOURCE --to DIR [--folders TEMPLATE] [--names TEMPLATE]
                          [--all] [--delete-after] [--root DIR] [--list]
  SOURCE     a folder (memory card, phone), usb: (the first camera found),
             or a libgphoto2 port such as usb:001,004 or disk:FOLDER
  --folders  folders under DIR, default {yyyy}/{yyyy-MM-dd}
  --names    file names, default {name}; fields {date} {time} {name} {camera} {folder}
             and date parts such as {yyyy} {MM} {dd} {HH} {mm} {ss}
  --all      also files imported before
  --delete-after  delete each file from the device once its copy is verified
  --list     only list the files, newest first (* imported before)</source>
        <translation>użycie: orvane-tool import --from SOURCE --to DIR [--folders TEMPLATE] [--names TEMPLATE]
                          [--all] [--delete-after] [--root DIR] [--list]
  SOURCE     folder (karta pamięci, telefon), usb: (pierwszy znaleziony aparat)
             lub port libgphoto2, np. usb:001,004 albo disk:FOLDER
  --folders  foldery w DIR, domyślnie {yyyy}/{yyyy-MM-dd}
  --names    nazwy plików, domyślnie {name}; pola {date} {time} {name} {camera} {folder}
             i części daty, np. {yyyy} {MM} {dd} {HH} {mm} {ss}
  --all      także pliki zaimportowane wcześniej
  --delete-after  usuwa każdy plik z urządzenia po sprawdzeniu jego kopii
  --list     tylko wypisuje pliki, najnowsze najpierw (* zaimportowane wcześniej)</translation>
    </message>
    <message>
        <source>orvane-tool import: %1</source>
        <translation>orvane-tool import: %1</translation>
    </message>
    <message>
        <source>%1 files on %2, %3 new</source>
        <translation>pliki na %2: %1, nowe: %3</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>nieznany argument %1</translation>
    </message>
    <message>
        <source>--from is missing</source>
        <translation>brak --from</translation>
    </message>
    <message>
        <source>--to is missing</source>
        <translation>brak --to</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot;: %2</source>
        <translation>szablon „%1”: %2</translation>
    </message>
    <message>
        <source> (pair)</source>
        <comment>a raw file and its JPEG</comment>
        <translation> (para)</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>pliki: %1 z %2, %3 z %4</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, pozostało %1 s</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>nieudane: %1</translation>
    </message>
    <message>
        <source>not deleted: %1</source>
        <translation>nie usunięto: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool library index [--root DIR] FOLDER...
       orvane-tool library rescan [--root DIR]
       orvane-tool library search [--root DIR] [WORDS...] [--rating N] [--label L] [--pick|--reject]
                                  [--from DATE] [--to DATE] [--camera TEXT] [--format F] [--tag T]
                                  [--folder DIR] [--with-position|--without-position]
       orvane-tool library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]
                               [--keywords a,b,Places/France/Paris] [--add-keywords LIST]
                               [--remove-keywords LIST] [--caption TEXT] FILE...
       orvane-tool library tags [--root DIR]
       orvane-tool library rebuild [--root DIR]
       orvane-tool library duplicates [--root DIR] [--similar N] [FOLDER...]</source>
        <translation>użycie: orvane-tool library index [--root DIR] FOLDER...
       orvane-tool library rescan [--root DIR]
       orvane-tool library search [--root DIR] [WORDS...] [--rating N] [--label L] [--pick|--reject]
                                  [--from DATE] [--to DATE] [--camera TEXT] [--format F] [--tag T]
                                  [--folder DIR] [--with-position|--without-position]
       orvane-tool library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]
                               [--keywords a,b,Places/France/Paris] [--add-keywords LIST]
                               [--remove-keywords LIST] [--caption TEXT] FILE...
       orvane-tool library tags [--root DIR]
       orvane-tool library rebuild [--root DIR]
       orvane-tool library duplicates [--root DIR] [--similar N] [FOLDER...]</translation>
    </message>
    <message>
        <source>orvane-tool library: %1</source>
        <translation>orvane-tool library: %1</translation>
    </message>
    <message>
        <source>%1 files: %2 added, %3 updated, %4 unchanged, %5 moved, %6 removed, %7 unreadable</source>
        <translation>pliki: %1; dodane: %2, zaktualizowane: %3, bez zmian: %4, przeniesione: %5, usunięte: %6, nieczytelne: %7</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... i %1 więcej</translation>
    </message>
    <message>
        <source>looking: %1 files</source>
        <translation>szukanie plików: %1</translation>
    </message>
    <message>
        <source>reading: %1 of %2</source>
        <translation>odczyt: %1 z %2</translation>
    </message>
    <message>
        <source>--rating takes %1 to 5</source>
        <translation>--rating przyjmuje wartości od %1 do 5</translation>
    </message>
    <message>
        <source>unknown colour label &quot;%1&quot; (%2, none)</source>
        <translation>nieznana etykieta kolorowa „%1” (%2, none)</translation>
    </message>
    <message>
        <source>%1 takes a date such as 2023-05-01, 2023-05 or 2023, not &quot;%2&quot;</source>
        <translation>%1 przyjmuje datę, np. 2023-05-01, 2023-05 lub 2023, a nie „%2”</translation>
    </message>
    <message>
        <source>--similar takes a distance from 0 (identical) to %1 (similar), not &quot;%2&quot;</source>
        <translation>--similar przyjmuje odległość od 0 (identyczne) do %1 (podobne), a nie „%2”</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>%1 belongs to search</source>
        <translation>%1 należy do search</translation>
    </message>
    <message>
        <source>%1 belongs to set</source>
        <translation>%1 należy do set</translation>
    </message>
    <message>
        <source>%1 belongs to duplicates</source>
        <translation>%1 należy do duplicates</translation>
    </message>
    <message>
        <source>%1 belongs to search and set</source>
        <translation>%1 należy do search i set</translation>
    </message>
    <message>
        <source>index needs a folder</source>
        <translation>index wymaga folderu</translation>
    </message>
    <message>
        <source>not a folder: %1</source>
        <translation>to nie jest folder: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 nie przyjmuje argumentów</translation>
    </message>
    <message>
        <source>tags takes no arguments</source>
        <translation>tags nie przyjmuje argumentów</translation>
    </message>
    <message>
        <source>set needs a file</source>
        <translation>set wymaga pliku</translation>
    </message>
    <message>
        <source>set needs a mark to set</source>
        <translation>set wymaga oznaczenia do ustawienia</translation>
    </message>
    <message>
        <source>not a file: %1</source>
        <translation>to nie jest plik: %1</translation>
    </message>
    <message>
        <source>into the sidecar: %1</source>
        <translation>do pliku pobocznego: %1</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>nie zapisano: %1</translation>
    </message>
    <message>
        <source>comparing: %1 of %2</source>
        <translation>porównywanie: %1 z %2</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>nieznane polecenie %1</translation>
    </message>
    <message>
        <source>library index [--root DIR] FOLDER...
    keeps the folders in the photo catalogue of the root folder DIR (the current folder by
    default) and reads the pictures and videos that are new or changed; prints the totals
  library rescan [--root DIR] | library rebuild [--root DIR]
    reads the kept folders again; rebuild throws the catalogue away first (the marks live in
    the files)
  library search [--root DIR] [WORDS...] [--rating N] [--label L] [--pick|--reject] [--from DATE]
                 [--to DATE] [--camera TEXT] [--format F] [--tag T] [--folder DIR]
    the catalogued files that match, one path a line; each word matches the start of a word
    of the name, caption, keywords, camera or album names; --rating N: at least N stars
  library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]
              [--keywords a,b,Places/France/Paris] [--caption TEXT] FILE...
    writes the marks into the files&apos; XMP (a sidecar FILE.xmp where a file cannot hold them)
  library tags [--root DIR]
    the tags with the count of pictures under each
  library duplicates [--root DIR] [--similar N] [FOLDER...]
    the groups of copies among the pictures of the folders (indexed and kept first; all kept
    folders when none is given): one path a line, the suggested keeper first, a blank line
    between groups. Without --similar, byte-identical files only (compared whole); --similar N
    also groups pictures whose fingerprints differ in at most N of 64 bits (0 to 20; 4: the
    same picture in another size or format, 10: also recompressed, cropped a little or
    brightened, 16: similar)</source>
        <translation>library index [--root DIR] FOLDER...
    dodaje foldery do katalogu zdjęć folderu głównego DIR (domyślnie bieżący
    folder) i odczytuje nowe lub zmienione zdjęcia i filmy; wypisuje sumy
  library rescan [--root DIR] | library rebuild [--root DIR]
    ponownie odczytuje zapisane foldery; rebuild najpierw odrzuca katalog (oznaczenia są
    zapisane w plikach)
  library search [--root DIR] [WORDS...] [--rating N] [--label L] [--pick|--reject] [--from DATE]
                 [--to DATE] [--camera TEXT] [--format F] [--tag T] [--folder DIR]
    pasujące pliki z katalogu, po jednej ścieżce w wierszu; każde słowo pasuje do początku słowa
    w nazwie, podpisie, słowach kluczowych, aparacie lub nazwach albumów; --rating N: co najmniej N gwiazdek
  library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]
              [--keywords a,b,Places/France/Paris] [--caption TEXT] FILE...
    zapisuje oznaczenia w XMP plików (w pliku pobocznym FILE.xmp, gdy plik nie może ich zawierać)
  library tags [--root DIR]
    tagi z liczbą zdjęć przy każdym
  library duplicates [--root DIR] [--similar N] [FOLDER...]
    grupy kopii wśród zdjęć z folderów (najpierw indeksowanych i zapisywanych; wszystkie zapisane
    foldery, gdy nie podano żadnego): po jednej ścieżce w wierszu, najpierw proponowany do zachowania,
    pusty wiersz między grupami. Bez --similar tylko pliki identyczne bajt po bajcie (porównywane w całości);
    --similar N grupuje też zdjęcia, których odciski różnią się najwyżej N z 64 bitów (od 0 do 20; 4: to samo
    zdjęcie w innym rozmiarze lub formacie, 10: także ponownie skompresowane, lekko przycięte lub
    rozjaśnione, 16: podobne)</translation>
    </message>
    <message>
        <source>mail send --server HOST --port N --from ADDRESS --to ADDRESSES [--cc ADDRESSES]
            [--subject TEXT] [--body TEXT | --body-file FILE] [--attach FILE]...
            [--user NAME | --no-login] [--ca FILE] [--tls-port N] [--timeout SECONDS]
            [--allow-plain-login]
                      send a message through an SMTP server (465: TLS at once;
                      other ports: STARTTLS when the server offers it)
  mail list --server HOST --port N --user NAME [--last N] [--ca FILE] [--tls-port N]
            [--timeout SECONDS] [--allow-plain-login]
                      the newest messages of a POP3 mailbox: number, date, sender,
                      subject (995: TLS at once; other ports: STLS when offered)
                      Passwords are read from the first line of standard input.
                      --ca FILE trusts that CA beside the system&apos;s; --tls-port N
                      treats port N as the TLS port instead of 465 or 995.
                      A server that offers no TLS gets no password unless
                      --allow-plain-login is given.</source>
        <translation>mail send --server HOST --port N --from ADDRESS --to ADDRESSES [--cc ADDRESSES]
            [--subject TEXT] [--body TEXT | --body-file FILE] [--attach FILE]...
            [--user NAME | --no-login] [--ca FILE] [--tls-port N] [--timeout SECONDS]
            [--allow-plain-login]
                      wysyła wiadomość przez serwer SMTP (465: od razu TLS;
                      inne porty: STARTTLS, gdy serwer go oferuje)
  mail list --server HOST --port N --user NAME [--last N] [--ca FILE] [--tls-port N]
            [--timeout SECONDS] [--allow-plain-login]
                      najnowsze wiadomości ze skrzynki POP3: numer, data, nadawca,
                      temat (995: od razu TLS; inne porty: STLS, gdy jest oferowany)
                      Hasła są odczytywane z pierwszego wiersza standardowego wejścia.
                      --ca FILE ufa temu urzędowi certyfikacji obok systemowych; --tls-port N
                      traktuje port N jako port TLS zamiast 465 lub 995.
                      Serwer, który nie oferuje TLS, nie otrzymuje hasła, chyba że
                      podano --allow-plain-login.</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 wymaga liczby, a nie „%2”</translation>
    </message>
    <message>
        <source>--server and --port (1 to 65535) are needed</source>
        <translation>wymagane są --server i --port (od 1 do 65535)</translation>
    </message>
    <message>
        <source>--timeout must be positive and --last not negative</source>
        <translation>--timeout musi być dodatni, a --last nie może być ujemny</translation>
    </message>
    <message>
        <source>No certificate could be read from %1.</source>
        <translation>Nie można odczytać żadnego certyfikatu z %1.</translation>
    </message>
    <message>
        <source>mail send: --from and --to are needed</source>
        <translation>mail send: wymagane są --from i --to</translation>
    </message>
    <message>
        <source>mail send: cannot read %1: %2</source>
        <translation>mail send: nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Sent %1 bytes to %2 recipient(s) %3%4: %5</source>
        <translation>Wysłano %1 B do odbiorców (%2) %3%4: %5</translation>
    </message>
    <message>
        <source>over TLS</source>
        <translation>przez TLS</translation>
    </message>
    <message>
        <source>without TLS</source>
        <translation>bez TLS</translation>
    </message>
    <message>
        <source>, login %1</source>
        <translation>, login %1</translation>
    </message>
    <message>
        <source>mail list: --user is needed</source>
        <translation>mail list: wymagane jest --user</translation>
    </message>
    <message>
        <source>%1 message(s)%2</source>
        <translation>wiadomości: %1%2</translation>
    </message>
    <message>
        <source> (TLS)</source>
        <translation> (TLS)</translation>
    </message>
    <message>
        <source> (no TLS)</source>
        <translation> (bez TLS)</translation>
    </message>
    <message>
        <source>usage: orvane-tool %1</source>
        <translation>użycie: orvane-tool %1</translation>
    </message>
    <message>
        <source>mail %1: %2</source>
        <translation>mail %1: %2</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE</source>
        <translation>użycie: orvane-tool media info FILE</translation>
    </message>
    <message>
        <source>duration: %1 s</source>
        <translation>czas trwania: %1 s</translation>
    </message>
    <message>
        <source>bit rate: %1 kbit/s</source>
        <translation>przepływność: %1 kbit/s</translation>
    </message>
    <message>
        <source>stream %1: %2 %3</source>
        <translation>strumień %1: %2 %3</translation>
    </message>
    <message>
        <source>(no decoder)</source>
        <translation>(brak dekodera)</translation>
    </message>
    <message>
        <source> %1 Hz %2 channels</source>
        <translation> %1 Hz, kanały: %2</translation>
    </message>
    <message>
        <source>media play: --seconds needs a number of seconds</source>
        <translation>media play: --seconds wymaga liczby sekund</translation>
    </message>
    <message>
        <source>media play: unknown option %1</source>
        <translation>media play: nieznana opcja %1</translation>
    </message>
    <message>
        <source>media play: unexpected argument %1</source>
        <translation>media play: nieoczekiwany argument %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>użycie: orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>media play: --speed is half, double or normal</source>
        <translation>media play: --speed przyjmuje wartość half, double lub normal</translation>
    </message>
    <message>
        <source>playing %1 (%2 s) at %3 speed</source>
        <translation>odtwarzanie %1 (%2 s), prędkość: %3</translation>
    </message>
    <message>
        <source>position %1 s</source>
        <translation>pozycja %1 s</translation>
    </message>
    <message>
        <source>position %1 s, %2 pictures shown, %3 dropped, largest audio/video drift %4 ms%5</source>
        <translation>pozycja %1 s, pokazane klatki: %2, pominięte: %3, największe rozsunięcie dźwięku i obrazu %4 ms%5</translation>
    </message>
    <message>
        <source>, sound to %1</source>
        <translation>, dźwięk do %1</translation>
    </message>
    <message>
        <source>media play: no picture to grab</source>
        <translation>media play: brak obrazu do przechwycenia</translation>
    </message>
    <message>
        <source>media play: cannot write %1</source>
        <translation>media play: nie można zapisać %1</translation>
    </message>
    <message>
        <source>picture %1x%2 written to %3</source>
        <translation>obraz %1x%2 zapisano do %3</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>użycie: orvane-tool media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>media: unknown sub-command %1</source>
        <translation>media: nieznane polecenie podrzędne %1</translation>
    </message>
    <message>
        <source>media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>Usage: orvane-tool COMMAND [ARGUMENTS...]
</source>
        <translation>Użycie: orvane-tool COMMAND [ARGUMENTS...]
</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>
  --help    this text</source>
        <translation>
  --help    ten tekst</translation>
    </message>
    <message>
        <source>orvane-tool: the commands for video, sound, mail and slide shows are in %1, which is missing (looked in %2)</source>
        <translation>orvane-tool: polecenia dla wideo, dźwięku, poczty i pokazów slajdów znajdują się w %1, którego brakuje (szukano w %2)</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1: %2</source>
        <translation>orvane-tool: nie można uruchomić %1: %2</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1</source>
        <translation>orvane-tool: nie można uruchomić %1</translation>
    </message>
    <message>
        <source>orvane-tool: unknown command &apos;%1&apos; (see --help)</source>
        <translation>orvane-tool: nieznane polecenie „%1” (zobacz --help)</translation>
    </message>
    <message>
        <source>usage: orvane-tool show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]</source>
        <translation>użycie: orvane-tool show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]</translation>
    </message>
    <message>
        <source>orvane-tool show export: --size needs an even WIDTHxHEIGHT such as 1920x1080</source>
        <translation>orvane-tool show export: --size wymaga parzystych wymiarów WIDTHxHEIGHT, np. 1920x1080</translation>
    </message>
    <message>
        <source>orvane-tool show export: --fps takes 24, 25, 30, 50 or 60</source>
        <translation>orvane-tool show export: --fps przyjmuje wartości 24, 25, 30, 50 lub 60</translation>
    </message>
    <message>
        <source>orvane-tool show export: --quality takes 0 to 100</source>
        <translation>orvane-tool show export: --quality przyjmuje wartości od 0 do 100</translation>
    </message>
    <message>
        <source>orvane-tool show export: the file must end in .mp4, .webm or .mkv</source>
        <translation>orvane-tool show export: plik musi mieć rozszerzenie .mp4, .webm lub .mkv</translation>
    </message>
    <message>
        <source>orvane-tool show export: this FFmpeg lacks the encoders %1</source>
        <translation>orvane-tool show export: w tym FFmpeg brak koderów %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide shows in %1</source>
        <translation>orvane-tool show export: brak pokazów slajdów w %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: %1</source>
        <translation>orvane-tool show export: %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide show named &quot;%1&quot;</source>
        <translation>orvane-tool show export: brak pokazu slajdów o nazwie „%1”</translation>
    </message>
    <message>
        <source>frame %1 of %2 (%3 %)</source>
        <translation>klatka %1 z %2 (%3 %)</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, pozostało %1</translation>
    </message>
    <message>
        <source>passed over (cannot be read): %1</source>
        <translation>pominięto (nie można odczytać): %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: interrupted; no file written</source>
        <translation>orvane-tool show export: przerwano; nie zapisano pliku</translation>
    </message>
    <message>
        <source>%1: %2 frames, %3, %4x%5 at %6 fps, transitions on %7</source>
        <translation>%1: klatki: %2, %3, %4x%5 przy %6 kl./s, przejścia na %7</translation>
    </message>
    <message>
        <source>show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size WxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]
            a slide show as a video file</source>
        <translation>show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size WxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]
            pokaz slajdów jako plik wideo</translation>
    </message>
    <message>
        <source>%1: duplicate %2 %3 in rows %4 and %5</source>
        <translation>%1: zduplikowane %2 %3 w wierszach %4 i %5</translation>
    </message>
    <message>
        <source>%1: %2 fields, %3 rows</source>
        <translation>%1: pola: %2, wiersze: %3</translation>
    </message>
    <message>
        <source>usage: orvane-tool table dump FILE | table check FILE</source>
        <translation>użycie: orvane-tool table dump FILE | table check FILE</translation>
    </message>
    <message>
        <source>table dump FILE     fields and rows of a table file as JSON
  table check FILE    whether a table file is sound (exit status 0) or not (1)</source>
        <translation>table dump FILE     pola i wiersze pliku tabeli w formacie JSON
  table check FILE    czy plik tabeli jest poprawny (kod wyjścia 0), czy nie (1)</translation>
    </message>
</context>
<context>
    <name>Packages</name>
    <message>
        <source>Do you want to Send this Photo Album - %1 to selected PC or Device ?</source>
        <translation>Czy wysłać album %1 do wybranego komputera lub urządzenia?</translation>
    </message>
    <message>
        <source>Do you want to Send this Slide Show - %1 to selected PC or Device ?</source>
        <translation>Czy wysłać pokaz slajdów %1 do wybranego komputera lub urządzenia?</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album or Slide Show %1 just Sent ?</source>
        <translation>Czy dodać właśnie wysłany album lub pokaz slajdów %1?</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>The organizer table is not open.</source>
        <translation>Tabela organizatora nie jest otwarta.</translation>
    </message>
    <message>
        <source>The slide show tables are not open.</source>
        <translation>Tabele pokazów slajdów nie są otwarte.</translation>
    </message>
    <message>
        <source>The package table %1 is too large.</source>
        <translation>Tabela pakietu %1 jest za duża.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the package (%1 MB needed).</source>
        <translation>Za mało miejsca na dysku na pakiet (potrzeba %1 MB).</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>Nie można zapisywać w %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>Nie można zapisać %1: istnieje folder o tej nazwie.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>The package table is too large.</source>
        <translation>Tabela pakietu jest za duża.</translation>
    </message>
    <message>
        <source>The package table %1 does not have the expected fields (%2).</source>
        <translation>Tabela pakietu %1 nie ma oczekiwanych pól (%2).</translation>
    </message>
    <message>
        <source>The package table %1 cannot be read: %2</source>
        <translation>Nie można odczytać tabeli pakietu %1: %2</translation>
    </message>
</context>
<context>
    <name>PeerTransfers</name>
    <message>
        <source>Send to another Computer</source>
        <translation>Wyślij na inny komputer</translation>
    </message>
    <message>
        <source>No other Computer is chosen: choose one in the Options window first.</source>
        <translation>Nie wybrano innego komputera: najpierw wybierz go w oknie Opcje.</translation>
    </message>
    <message>
        <source>A package is being packed; send the next one when it is done.</source>
        <translation>Trwa pakowanie pakietu; wyślij następny, gdy się zakończy.</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>Pakowanie %1</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was sent.</source>
        <translation>Anulowano %1; niczego nie wysłano.</translation>
    </message>
    <message>
        <source>The package could not be written: %1</source>
        <translation>Nie można zapisać pakietu: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of the list were not found and are not in the package.</source>
        <translation>
            <numerusform>%n pliku z listy nie znaleziono i nie ma go w pakiecie.</numerusform>
            <numerusform>%n plików z listy nie znaleziono i nie ma ich w pakiecie.</numerusform>
            <numerusform>%n plików z listy nie znaleziono i nie ma ich w pakiecie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please, Select a Photo before Sending</source>
        <translation>Przed wysłaniem wybierz zdjęcie</translation>
    </message>
    <message>
        <source>The Photo could not be sent: the other Computer is not connected.</source>
        <translation>Nie można wysłać zdjęcia: drugi komputer nie jest połączony.</translation>
    </message>
    <message>
        <source>Sending the Photo to %1</source>
        <translation>Wysyłanie zdjęcia do %1</translation>
    </message>
    <message>
        <source>The Photo could not be prepared for sending: %1</source>
        <translation>Nie można przygotować zdjęcia do wysłania: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>Nie można otworzyć pliku „%1”. Nie ma takiego pliku ani katalogu.</translation>
    </message>
    <message>
        <source>The package could not be sent: the other Computer is not connected.</source>
        <translation>Nie można wysłać pakietu: drugi komputer nie jest połączony.</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Wysyłanie %1</translation>
    </message>
    <message>
        <source>%1 was sent.</source>
        <translation>Wysłano %1.</translation>
    </message>
    <message>
        <source>Sending %1 was cancelled.</source>
        <translation>Anulowano wysyłanie %1.</translation>
    </message>
    <message>
        <source>%1 could not be sent: %2</source>
        <translation>Nie można wysłać %1: %2</translation>
    </message>
    <message>
        <source>the photo albums are not open</source>
        <translation>albumy zdjęć nie są otwarte</translation>
    </message>
    <message>
        <source>the slide shows are not open</source>
        <translation>pokazy slajdów nie są otwarte</translation>
    </message>
    <message>
        <source>Add Photo Album</source>
        <translation>Dodaj album</translation>
    </message>
    <message>
        <source>The Photo Album sent could not be added: %1</source>
        <translation>Nie można dodać wysłanego albumu: %1</translation>
    </message>
    <message>
        <source>Add Slide Show</source>
        <translation>Dodaj pokaz slajdów</translation>
    </message>
    <message>
        <source>The Slide Show sent could not be added: %1</source>
        <translation>Nie można dodać wysłanego pokazu slajdów: %1</translation>
    </message>
</context>
<context>
    <name>PhotoService</name>
    <message>
        <source>This service has no way to choose photos in the browser.</source>
        <translation>Ta usługa nie pozwala wybierać zdjęć w przeglądarce.</translation>
    </message>
    <message>
        <source>No photos were chosen in Google Photos in time.</source>
        <translation>Nie wybrano na czas żadnych zdjęć w Google Photos.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>No Description</source>
        <translation>Brak opisu</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Warning: the file is damaged; only part of the picture could be read (the rest is grey)</source>
        <translation>Ostrzeżenie: plik jest uszkodzony; odczytano tylko część zdjęcia (reszta jest szara)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>Nie można otworzyć pliku „%1”. Plik nie istnieje.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>Nie można wczytać „%1”: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>to nie jest zdjęcie</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>Nie można zapisać „%1”: brak obrazu do zapisania.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>Nie można zapisać zdjęcia: nie podano nazwy pliku.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>No decoder for codec %1</source>
        <translation>Brak dekodera dla kodeka %1</translation>
    </message>
    <message>
        <source>Cannot open decoder %1: %2</source>
        <translation>Nie można otworzyć dekodera %1: %2</translation>
    </message>
    <message>
        <source>Nothing to play in %1</source>
        <translation>Brak danych do odtworzenia w %1</translation>
    </message>
</context>
<context>
    <name>Pop3Client</name>
    <message>
        <source>The mail server %1 does not offer a secure connection (%2), so the user name and password were not sent. Use the server&apos;s TLS port (995 for POP3, 465 for SMTP) or, only on a network you trust, turn on &quot;Allow unencrypted login&quot; for the account.</source>
        <translation>Serwer pocztowy %1 nie oferuje bezpiecznego połączenia (%2), więc nie wysłano nazwy użytkownika ani hasła. Użyj portu TLS serwera (995 dla POP3, 465 dla SMTP) lub – tylko w zaufanej sieci – włącz dla konta opcję „Zezwalaj na logowanie bez szyfrowania”.</translation>
    </message>
    <message>
        <source>The mail server %1 answered: %2</source>
        <translation>Serwer pocztowy %1 odpowiedział: %2</translation>
    </message>
    <message>
        <source>The mail server %1 does not answer as a POP3 server: %2</source>
        <translation>Serwer pocztowy %1 nie odpowiada jak serwer POP3: %2</translation>
    </message>
    <message>
        <source>The password holds a line break.</source>
        <translation>Hasło zawiera znak nowego wiersza.</translation>
    </message>
    <message>
        <source>The user name holds a line break.</source>
        <translation>Nazwa użytkownika zawiera znak nowego wiersza.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>Serwer pocztowy %1 odrzucił nazwę użytkownika lub hasło (%2).</translation>
    </message>
    <message>
        <source>There is no message number %1.</source>
        <translation>Nie ma wiadomości o numerze %1.</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message count: %2</source>
        <translation>Serwer pocztowy %1 podał nieprawidłową liczbę wiadomości: %2</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message size: %2</source>
        <translation>Serwer pocztowy %1 podał nieprawidłowy rozmiar wiadomości: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent more than %2 bytes in one answer; the connection was closed.</source>
        <translation>Serwer pocztowy %1 wysłał ponad %2 B w jednej odpowiedzi; połączenie zostało zamknięte.</translation>
    </message>
    <message>
        <source>Message %1 is %2 MB, more than the %3 MB this program reads; it was left on the server.</source>
        <translation>Wiadomość %1 ma %2 MB, więcej niż %3 MB odczytywane przez ten program; pozostawiono ją na serwerze.</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>The printer could not be started. Check that a printer is chosen and ready, or print to a PDF file.</source>
        <translation>Nie można uruchomić drukarki. Sprawdź, czy drukarka jest wybrana i gotowa, albo drukuj do pliku PDF.</translation>
    </message>
    <message>
        <source>The printer did not take a new page.</source>
        <translation>Drukarka nie przyjęła nowej strony.</translation>
    </message>
    <message>
        <source>The printer reported an error; the printout may be incomplete.</source>
        <translation>Drukarka zgłosiła błąd; wydruk może być niekompletny.</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Brak zdjęcia do wydrukowania.</translation>
    </message>
    <message>
        <source>The album has no pictures to print.</source>
        <translation>Album nie zawiera zdjęć do wydrukowania.</translation>
    </message>
    <message>
        <source>Picture not found</source>
        <translation>Nie znaleziono zdjęcia</translation>
    </message>
    <message>
        <source>The slide show has no pictures or music to print.</source>
        <translation>Pokaz slajdów nie zawiera zdjęć ani muzyki do wydrukowania.</translation>
    </message>
</context>
<context>
    <name>PrintLayout</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Page No</source>
        <translation>Nr strony</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Picture Description</source>
        <translation>Opis zdjęcia</translation>
    </message>
    <message>
        <source>Date Added/Updated</source>
        <translation>Data dodania/aktualizacji</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>Ścieżka zdjęcia</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efekt</translation>
    </message>
</context>
<context>
    <name>QtCameraBackend</name>
    <message>
        <source>The camera stopped with an error.</source>
        <translation>Aparat zatrzymał się z błędem.</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>it is not a style sheet Qt can read</source>
        <translation>to nie jest arkusz stylów, który Qt potrafi odczytać</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; does not exist.</source>
        <translation>Plik stylu „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; was not used: %2. %3</source>
        <translation>Nie użyto pliku stylu „%1”: %2. %3</translation>
    </message>
    <message>
        <source>Orvane shows its built-in %1 style.</source>
        <translation>Orvane wyświetla swój wbudowany styl %1.</translation>
    </message>
    <message>
        <source>Orvane shows its plain look.</source>
        <translation>Orvane wyświetla swój zwykły wygląd.</translation>
    </message>
</context>
<context>
    <name>SaveWithMetadata</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>Nie można zapisać „%1”: brak obrazu do zapisania.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>Nie można zapisać zdjęcia: nie podano nazwy pliku.</translation>
    </message>
    <message>
        <source>Turn without loss</source>
        <translation>Obróć bez strat</translation>
    </message>
    <message>
        <source>

Yes: trim the edge and turn the picture without any loss.
No: save it re-encoded, keeping every pixel.</source>
        <translation>

Tak: przytnij krawędź i obróć zdjęcie bez żadnej straty.
Nie: zapisz je ponownie zakodowane, zachowując każdy piksel.</translation>
    </message>
    <message>
        <source>the format cannot be written</source>
        <translation>nie można zapisać tego formatu</translation>
    </message>
</context>
<context>
    <name>ShapePath</name>
    <message>
        <source>unexpected character</source>
        <translation>nieoczekiwany znak</translation>
    </message>
    <message>
        <source>missing or bad number</source>
        <translation>brak liczby lub nieprawidłowa liczba</translation>
    </message>
    <message>
        <source>coordinate out of range</source>
        <translation>współrzędna poza zakresem</translation>
    </message>
</context>
<context>
    <name>ShapesSubTab</name>
    <message>
        <source>Shapes</source>
        <translation>Kształty</translation>
    </message>
    <message>
        <source>Select Shape to Add to Photo</source>
        <translation>Wybierz kształt do dodania do zdjęcia</translation>
    </message>
    <message>
        <source>Shape preview</source>
        <translation>Podgląd kształtu</translation>
    </message>
    <message>
        <source> INN </source>
        <comment>short title of the inner frame</comment>
        <translation> WEWN </translation>
    </message>
    <message>
        <source>Inner frame</source>
        <translation>Ramka wewnętrzna</translation>
    </message>
    <message>
        <source>Inner frame: add</source>
        <translation>Ramka wewnętrzna: dodawanie</translation>
    </message>
    <message>
        <source>Inner frame: multiply</source>
        <translation>Ramka wewnętrzna: mnożenie</translation>
    </message>
    <message>
        <source>Inner frame amount</source>
        <translation>Siła ramki wewnętrznej</translation>
    </message>
    <message>
        <source> OUT </source>
        <comment>short title of the outer frame</comment>
        <translation> ZEWN </translation>
    </message>
    <message>
        <source>Outer frame</source>
        <translation>Ramka zewnętrzna</translation>
    </message>
    <message>
        <source>Outer frame: add</source>
        <translation>Ramka zewnętrzna: dodawanie</translation>
    </message>
    <message>
        <source>Outer frame: multiply</source>
        <translation>Ramka zewnętrzna: mnożenie</translation>
    </message>
    <message>
        <source>Outer frame amount</source>
        <translation>Siła ramki zewnętrznej</translation>
    </message>
    <message>
        <source> Color </source>
        <translation> Kolor </translation>
    </message>
    <message>
        <source>Add Fill to structure</source>
        <translation>Dodaj wypełnienie do struktury</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>Wewnętrzna</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>Zewnętrzna</translation>
    </message>
    <message>
        <source>Shape colour</source>
        <translation>Kolor kształtu</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>Pióro:</translation>
    </message>
    <message>
        <source>Add shape to Photo</source>
        <translation>Dodaj kształt do zdjęcia</translation>
    </message>
    <message>
        <source>Activate add shape to Photo</source>
        <translation>Włącz dodawanie kształtu do zdjęcia</translation>
    </message>
</context>
<context>
    <name>ShowExport</name>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show.</source>
        <translation>Nie można odczytać żadnego zdjęcia z pokazu slajdów „%1” (brakuje ich lub są uszkodzone), więc nie ma czego pokazać.</translation>
    </message>
    <message>
        <source>The video cannot be put in place: %1</source>
        <translation>Nie można umieścić wideo na miejscu: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures.</source>
        <translation>Pokaz slajdów „%1” nie zawiera zdjęć.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 jest folderem.</translation>
    </message>
    <message>
        <source>The video could not be written.</source>
        <translation>Nie można zapisać wideo.</translation>
    </message>
    <message>
        <source>no OpenGL context could be made</source>
        <translation>nie można utworzyć kontekstu OpenGL</translation>
    </message>
    <message>
        <source>no offscreen surface could be made</source>
        <translation>nie można utworzyć powierzchni pozaekranowej</translation>
    </message>
    <message>
        <source>the OpenGL context cannot be used</source>
        <translation>nie można użyć kontekstu OpenGL</translation>
    </message>
    <message>
        <source>offscreen OpenGL is made on the application&apos;s thread</source>
        <translation>pozaekranowy OpenGL jest tworzony w wątku aplikacji</translation>
    </message>
    <message>
        <source>no graphical application</source>
        <translation>brak aplikacji graficznej</translation>
    </message>
</context>
<context>
    <name>ShowTimeline</name>
    <message>
        <source>Pictures %1, no audio</source>
        <translation>Zdjęcia %1, bez dźwięku</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, they end together</source>
        <translation>Zdjęcia %1, dźwięk %2, kończą się razem</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s shorter</source>
        <translation>Zdjęcia %1, dźwięk %2, zdjęcia krótsze o %3 s</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s longer</source>
        <translation>Zdjęcia %1, dźwięk %2, zdjęcia dłuższe o %3 s</translation>
    </message>
</context>
<context>
    <name>ShowVideoPanel</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>Łagodne przybliżenie</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Show length</source>
        <translation>Długość pokazu</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>Dopasuj do muzyki</translation>
    </message>
    <message>
        <source>Give the pictures times that make the show end with its music</source>
        <translation>Ustaw czasy zdjęć tak, aby pokaz kończył się razem z muzyką</translation>
    </message>
    <message>
        <source>Export Video...</source>
        <translation>Eksportuj wideo...</translation>
    </message>
    <message>
        <source>Save the slide show as a video file (MP4, WebM or MKV)</source>
        <translation>Zapisz pokaz slajdów jako plik wideo (MP4, WebM lub MKV)</translation>
    </message>
    <message>
        <source>Ken Burns Motion</source>
        <translation>Ruch Ken Burns</translation>
    </message>
    <message>
        <source>The selected picture&apos;s motion while it is shown</source>
        <translation>Ruch wybranego zdjęcia podczas jego wyświetlania</translation>
    </message>
    <message>
        <source>Ken Burns motion of the picture</source>
        <translation>Ruch Ken Burns zdjęcia</translation>
    </message>
    <message>
        <source>How the view moves over the selected picture while it is shown</source>
        <translation>Jak widok przesuwa się po wybranym zdjęciu podczas jego wyświetlania</translation>
    </message>
    <message>
        <source>For Every Picture</source>
        <translation>Dla każdego zdjęcia</translation>
    </message>
    <message>
        <source>Give every picture of the show this motion (Random: each its own)</source>
        <translation>Nadaj ten ruch każdemu zdjęciu pokazu (Losowo: każdemu inny)</translation>
    </message>
    <message>
        <source>Show length: select a slide show</source>
        <translation>Długość pokazu: wybierz pokaz slajdów</translation>
    </message>
    <message>
        <source>Show length: %1</source>
        <translation>Długość pokazu: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to fit to its music.</source>
        <translation>Pokaz slajdów „%1” nie zawiera zdjęć do dopasowania do muzyki.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no music that can be read. Add a sound file to it with the Open button first.</source>
        <translation>Pokaz slajdów „%1” nie zawiera muzyki, którą można odczytać. Najpierw dodaj do niego plik dźwiękowy przyciskiem Otwórz.</translation>
    </message>
    <message>
        <source>The music of &quot;%1&quot; lasts %2, but its %3 pictures need at least %4: 3 seconds each, the shortest time a picture can have, and the %5 seconds of the transitions. %6 No times were changed.</source>
        <translation>Muzyka pokazu „%1” trwa %2, ale zdjęcia (%3) potrzebują co najmniej %4: po 3 sekundy na zdjęcie (najkrótszy możliwy czas) i %5 s na przejścia. %6 Nie zmieniono żadnych czasów.</translation>
    </message>
    <message>
        <source>At most %1 pictures fit this music; remove pictures or add music.</source>
        <translation>Do tej muzyki pasuje najwyżej tyle zdjęć: %1; usuń zdjęcia lub dodaj muzykę.</translation>
    </message>
    <message>
        <source>The music is too short for even one picture; add music.</source>
        <translation>Muzyka jest za krótka nawet na jedno zdjęcie; dodaj muzykę.</translation>
    </message>
    <message>
        <source>To end with the music (%1), each of the %2 pictures of &quot;%3&quot; would be shown for %4 seconds, longer than the 30 seconds the time list offers. Give the pictures these times anyway?</source>
        <translation>Aby skończyć razem z muzyką (%1), każde z %2 zdjęć pokazu „%3” byłoby wyświetlane przez %4 s, dłużej niż 30 s dostępne na liście czasów. Ustawić mimo to te czasy?</translation>
    </message>
    <message>
        <source>The pictures&apos; times could not all be set.</source>
        <translation>Nie można ustawić wszystkich czasów zdjęć.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Eksportuj wideo</translation>
    </message>
    <message>
        <source>Choose the slide show to export first.</source>
        <translation>Najpierw wybierz pokaz slajdów do eksportu.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to export.</source>
        <translation>Pokaz slajdów „%1” nie zawiera zdjęć do eksportu.</translation>
    </message>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show. Add pictures that can be opened, then export it.</source>
        <translation>Nie można odczytać żadnego zdjęcia z pokazu slajdów „%1” (brakuje ich lub są uszkodzone), więc nie ma czego pokazać. Dodaj zdjęcia, które można otworzyć, a potem wyeksportuj pokaz.</translation>
    </message>
    <message>
        <source>The motion could not be given to every picture.</source>
        <translation>Nie można nadać ruchu każdemu zdjęciu.</translation>
    </message>
</context>
<context>
    <name>SlideShowArea</name>
    <message>
        <source>Add the pictures of this photo album to the new slide show:</source>
        <translation>Dodaj zdjęcia z tego albumu do nowego pokazu slajdów:</translation>
    </message>
    <message>
        <source>Add the pictures of this photo album to &quot;%1&quot;:</source>
        <translation>Dodaj zdjęcia z tego albumu do „%1”:</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Użyj albumu</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to add%2</source>
        <translation>Album „%1” nie zawiera zdjęć do dodania%2</translation>
    </message>
    <message>
        <source>1 picture of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>Dodano 1 zdjęcie z albumu „%1” do pokazu slajdów „%2”%3</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>
            <numerusform>Dodano %n zdjęcie z albumu „%1” do pokazu slajdów „%2”%3</numerusform>
            <numerusform>Dodano %n zdjęcia z albumu „%1” do pokazu slajdów „%2”%3</numerusform>
            <numerusform>Dodano %n zdjęć z albumu „%1” do pokazu slajdów „%2”%3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Pokazy slajdów</translation>
    </message>
    <message>
        <source>Slide shows with their pictures and music; double click a picture to edit it</source>
        <translation>Pokazy slajdów z ich zdjęciami i muzyką; kliknij dwukrotnie zdjęcie, aby je edytować</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>command: make a new slide show</comment>
        <translation>Nowy pokaz slajdów</translation>
    </message>
    <message>
        <source>Delete File from Show</source>
        <translation>Usuń plik z pokazu</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Sortuj według nazwy</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>Sortuj według położenia</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>Sortuj według daty dodania</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>Sortuj według typu pliku</translation>
    </message>
    <message>
        <source>Save current Slide Show Information</source>
        <translation>Zapisz bieżące informacje o pokazie slajdów</translation>
    </message>
    <message>
        <source>Old Show</source>
        <translation>Stary pokaz</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>the name a new slide show gets unless the user types another</comment>
        <translation>Nowy pokaz slajdów</translation>
    </message>
    <message>
        <source>New Slide Show Description</source>
        <translation>Opis nowego pokazu slajdów</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>Nowy pokaz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Otwórz zdjęcie</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>Wszystkie pliki obrazów</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>a slide show shows pictures (such as JPG, PNG, GIF, TIF or BMP) and plays music (WAV, MP3, WMA, MID or RMI); this file is neither</source>
        <translation>pokaz slajdów wyświetla zdjęcia (np. JPG, PNG, GIF, TIF lub BMP) i odtwarza muzykę (WAV, MP3, WMA, MID lub RMI); ten plik nie jest żadnym z nich</translation>
    </message>
    <message>
        <source>it cannot be read as a picture (%1)</source>
        <translation>nie można go odczytać jako zdjęcia (%1)</translation>
    </message>
    <message>
        <source>Add to Slide Show</source>
        <translation>Dodaj do pokazu slajdów</translation>
    </message>
    <message>
        <source>Enter a name for the new slide show under &quot;Create New Slide Show:&quot; before adding pictures or music to it.</source>
        <translation>Przed dodaniem zdjęć lub muzyki wpisz nazwę nowego pokazu slajdów w polu „Utwórz nowy pokaz slajdów:”.</translation>
    </message>
    <message>
        <source>Choose a slide show under &quot;Select Slide Show:&quot; or click &quot;New Show&quot; to make one, then add pictures or music to it.</source>
        <translation>Wybierz pokaz slajdów w polu „Wybierz pokaz slajdów:” lub kliknij „Nowy pokaz”, aby go utworzyć, a potem dodaj do niego zdjęcia lub muzykę.</translation>
    </message>
    <message>
        <source>This file was not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>Tego pliku nie dodano do pokazu slajdów „%1”:
%2</translation>
    </message>
    <message>
        <source>These files were not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>Tych plików nie dodano do pokazu slajdów „%1”:
%2</translation>
    </message>
    <message>
        <source>You must Enter a Slide Show Name and Description before saving.</source>
        <translation>Przed zapisaniem wpisz nazwę i opis pokazu slajdów.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Do you want to Delete this Slide Show - %1 ?</source>
        <translation>Czy usunąć pokaz slajdów %1?</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo or Music - %1 from Slide Show %2 ?</source>
        <translation>Czy usunąć zdjęcie lub muzykę %1 z pokazu slajdów %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete - %1 from Slide Show - %2?</source>
        <translation>Czy usunąć %1 z pokazu slajdów %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Pictures from Slide Show - %1? If Creating a New Slide Show, Save with New Name before Deleting.</source>
        <translation>Czy usunąć wszystkie zdjęcia z pokazu slajdów %1? Jeśli tworzysz nowy pokaz slajdów, przed usunięciem zapisz go pod nową nazwą.</translation>
    </message>
    <message>
        <source>Run Show</source>
        <translation>Uruchom pokaz</translation>
    </message>
    <message>
        <source>Choose the slide show to run: select it under &quot;Select Slide Show:&quot; or click it in the list of slide shows, then click &quot;Run Show&quot;.</source>
        <translation>Wybierz pokaz slajdów do uruchomienia: wybierz go w polu „Wybierz pokaz slajdów:” lub kliknij go na liście pokazów, a potem kliknij „Uruchom pokaz”.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures yet. Add pictures to it with the Open button, then click &quot;Run Show&quot;.</source>
        <translation>Pokaz slajdów „%1” nie zawiera jeszcze zdjęć. Dodaj do niego zdjęcia przyciskiem Otwórz, a potem kliknij „Uruchom pokaz”.</translation>
    </message>
    <message>
        <source>All</source>
        <comment>button: show all slide shows</comment>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Slide show settings</source>
        <translation>Ustawienia pokazu slajdów</translation>
    </message>
    <message>
        <source>Select Slide Show:</source>
        <translation>Wybierz pokaz slajdów:</translation>
    </message>
    <message>
        <source>Select Slide Show</source>
        <translation>Wybierz pokaz slajdów</translation>
    </message>
    <message>
        <source>Select Slide Show or Enter Name for New Slide Show</source>
        <translation>Wybierz pokaz slajdów lub wpisz nazwę nowego</translation>
    </message>
    <message>
        <source>Create New Slide Show:</source>
        <translation>Utwórz nowy pokaz slajdów:</translation>
    </message>
    <message>
        <source>Create New Slide Show</source>
        <translation>Utwórz nowy pokaz slajdów</translation>
    </message>
    <message>
        <source>Enter Name for New Slide Show</source>
        <translation>Wpisz nazwę nowego pokazu slajdów</translation>
    </message>
    <message>
        <source>Slide Show Description:</source>
        <translation>Opis pokazu slajdów:</translation>
    </message>
    <message>
        <source>Slide Show Description</source>
        <translation>Opis pokazu slajdów</translation>
    </message>
    <message>
        <source>Enter Slide Show Description</source>
        <translation>Wpisz opis pokazu slajdów</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save New Slide Show</source>
        <translation>Zapisz nowy pokaz slajdów</translation>
    </message>
    <message>
        <source>Play the Slide Show</source>
        <translation>Odtwórz pokaz slajdów</translation>
    </message>
    <message>
        <source>Show All Slide Shows, Stop the Music</source>
        <translation>Pokaż wszystkie pokazy slajdów, zatrzymaj muzykę</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Użyj albumu...</translation>
    </message>
    <message>
        <source>Add the pictures of a photo album to this slide show</source>
        <translation>Dodaj zdjęcia z albumu do tego pokazu slajdów</translation>
    </message>
    <message>
        <source>Select Seconds to Show Picture:</source>
        <translation>Wybierz czas wyświetlania zdjęcia (s):</translation>
    </message>
    <message>
        <source>Seconds to Show Picture</source>
        <translation>Czas wyświetlania zdjęcia w sekundach</translation>
    </message>
    <message>
        <source>Select Time to Show Photo</source>
        <translation>Wybierz czas wyświetlania zdjęcia</translation>
    </message>
    <message>
        <source>Select Transition:</source>
        <translation>Wybierz przejście:</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Przejście</translation>
    </message>
    <message>
        <source>Select Transition Effect between Photos</source>
        <translation>Wybierz efekt przejścia między zdjęciami</translation>
    </message>
    <message>
        <source>Select Size of Slide Show Window</source>
        <translation>Wybierz rozmiar okna pokazu slajdów</translation>
    </message>
    <message>
        <source>25 Percent of Screen</source>
        <translation>25% ekranu</translation>
    </message>
    <message>
        <source>50 Percent of Screen</source>
        <translation>50% ekranu</translation>
    </message>
    <message>
        <source>75 Percent of Screen</source>
        <translation>75% ekranu</translation>
    </message>
    <message>
        <source>100 Percent of Screen</source>
        <translation>100% ekranu</translation>
    </message>
    <message>
        <source>2 or 3D</source>
        <translation>2D lub 3D</translation>
    </message>
    <message>
        <source>Select object to display Photo</source>
        <translation>Wybierz obiekt, na którym jest wyświetlane zdjęcie</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Sześcian</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kula</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Stożek</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Walec</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Ustaw kolor tła</translation>
    </message>
    <message>
        <source>Set Background or Frame Color</source>
        <translation>Ustaw kolor tła lub ramki</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Inner Frame</source>
        <translation>Ramka wewnętrzna</translation>
    </message>
    <message>
        <source>Outer Frame</source>
        <translation>Ramka zewnętrzna</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Select BackGround, Inner or Outer Frame, set Color and Size.</source>
        <translation>Wybierz tło, ramkę wewnętrzną lub zewnętrzną, ustaw kolor i rozmiar.</translation>
    </message>
    <message>
        <source>Inner frame size</source>
        <translation>Rozmiar ramki wewnętrznej</translation>
    </message>
    <message>
        <source>Select Frame Size</source>
        <translation>Wybierz rozmiar ramki</translation>
    </message>
    <message>
        <source>Outer frame size</source>
        <translation>Rozmiar ramki zewnętrznej</translation>
    </message>
    <message>
        <source>Stretch Photo</source>
        <translation>Rozciągnij zdjęcie</translation>
    </message>
    <message>
        <source>Stretch the pictures to the window</source>
        <translation>Rozciągnij zdjęcia do rozmiaru okna</translation>
    </message>
    <message>
        <source>Preview of the selected picture</source>
        <translation>Podgląd wybranego zdjęcia</translation>
    </message>
</context>
<context>
    <name>SlideShowStore</name>
    <message>
        <source>The slide table cannot take the %1.</source>
        <translation>Tabela slajdów nie może przyjąć: %1.</translation>
    </message>
    <message>
        <source>Ken Burns fields</source>
        <translation>pola Ken Burns</translation>
    </message>
    <message>
        <source>exact display times</source>
        <translation>dokładne czasy wyświetlania</translation>
    </message>
</context>
<context>
    <name>SmartAlbumBranch</name>
    <message>
        <source>Smart albums</source>
        <translation>Albumy inteligentne</translation>
    </message>
    <message>
        <source>Saved searches; double click to list the pictures that match now</source>
        <translation>Zapisane wyszukiwania; kliknij dwukrotnie, aby wyświetlić pasujące teraz zdjęcia</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open the smart album</comment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Zmień nazwę…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Saved searches</source>
        <translation>Zapisane wyszukiwania</translation>
    </message>
    <message>
        <source>Smart album %1</source>
        <translation>Album inteligentny %1</translation>
    </message>
    <message numerus="yes">
        <source>Smart album %1: %n pictures</source>
        <translation>
            <numerusform>Album inteligentny %1: %n zdjęcie</numerusform>
            <numerusform>Album inteligentny %1: %n zdjęcia</numerusform>
            <numerusform>Album inteligentny %1: %n zdjęć</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Smart Album</source>
        <translation>Zmień nazwę albumu inteligentnego</translation>
    </message>
    <message>
        <source>New name of the smart album:</source>
        <translation>Nowa nazwa albumu inteligentnego:</translation>
    </message>
    <message>
        <source>Delete Smart Album</source>
        <translation>Usuń album inteligentny</translation>
    </message>
    <message>
        <source>Delete the smart album &quot;%1&quot;? Its pictures stay where they are.</source>
        <translation>Usunąć album inteligentny „%1”? Jego zdjęcia pozostaną na swoich miejscach.</translation>
    </message>
    <message>
        <source>The picture library is still being opened: open the smart album %1 again in a moment.</source>
        <translation>Biblioteka zdjęć jest jeszcze otwierana: otwórz album inteligentny %1 ponownie za chwilę.</translation>
    </message>
    <message>
        <source>The smart album %1 could not be searched: %2</source>
        <translation>Nie można przeszukać albumu inteligentnego %1: %2</translation>
    </message>
</context>
<context>
    <name>SmartAlbumsModel</name>
    <message>
        <source>%1 is not a list of smart albums</source>
        <translation>%1 nie jest listą albumów inteligentnych</translation>
    </message>
    <message>
        <source>A smart album needs a name</source>
        <translation>Album inteligentny musi mieć nazwę</translation>
    </message>
    <message>
        <source>There is no smart album &quot;%1&quot;</source>
        <translation>Nie ma albumu inteligentnego „%1”</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already</source>
        <translation>Album inteligentny „%1” już istnieje</translation>
    </message>
    <message>
        <source>The smart albums&apos; file is not open</source>
        <translation>Plik albumów inteligentnych nie jest otwarty</translation>
    </message>
    <message>
        <source>%1 cannot be read and cannot be set aside</source>
        <translation>Nie można odczytać %1 ani odłożyć go na bok</translation>
    </message>
</context>
<context>
    <name>SmtpClient</name>
    <message>
        <source>The mail server %1 does not answer as an SMTP server: %2</source>
        <translation>Serwer pocztowy %1 nie odpowiada jak serwer SMTP: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent an answer of too many lines.</source>
        <translation>Serwer pocztowy %1 wysłał odpowiedź o zbyt wielu wierszach.</translation>
    </message>
    <message>
        <source>The mail server %1 refused %2: %3 %4</source>
        <translation>Serwer pocztowy %1 odrzucił %2: %3 %4</translation>
    </message>
    <message>
        <source>the greeting</source>
        <translation>powitanie</translation>
    </message>
    <message>
        <source>The %1 holds a line break.</source>
        <translation>%1 zawiera znak nowego wiersza.</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>the login</source>
        <translation>logowanie</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>Serwer pocztowy %1 odrzucił nazwę użytkownika lub hasło (%2).</translation>
    </message>
    <message>
        <source>The mail server %1 offers no login this program knows (it offers %2).</source>
        <translation>Serwer pocztowy %1 nie oferuje żadnej metody logowania znanej temu programowi (oferuje %2).</translation>
    </message>
    <message>
        <source>the message</source>
        <translation>wiadomość</translation>
    </message>
    <message>
        <source>sender address</source>
        <translation>Adres nadawcy</translation>
    </message>
    <message>
        <source>recipient address</source>
        <translation>Adres odbiorcy</translation>
    </message>
    <message>
        <source>The message has no recipient: enter an address in To.</source>
        <translation>Wiadomość nie ma odbiorcy: wpisz adres w polu Do.</translation>
    </message>
    <message>
        <source>The mail server %1 does not take mail now: %2 %3</source>
        <translation>Serwer pocztowy %1 nie przyjmuje teraz poczty: %2 %3</translation>
    </message>
    <message>
        <source>a secure connection</source>
        <translation>bezpieczne połączenie</translation>
    </message>
    <message>
        <source>The mail server %1 takes messages up to %2 KB; this one is %3 KB.</source>
        <translation>Serwer pocztowy %1 przyjmuje wiadomości do %2 KB; ta ma %3 KB.</translation>
    </message>
    <message>
        <source>the sender %1</source>
        <translation>nadawcę %1</translation>
    </message>
    <message>
        <source>the recipient %1</source>
        <translation>odbiorcę %1</translation>
    </message>
    <message>
        <source>The mail server %1 refused the message: %2 %3</source>
        <translation>Serwer pocztowy %1 odrzucił wiadomość: %2 %3</translation>
    </message>
</context>
<context>
    <name>SnapshotWriter</name>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>żaden kodek nie zapisuje rozszerzenia %1</translation>
    </message>
    <message>
        <source>cannot encode the picture: %1</source>
        <translation>nie można zakodować obrazu: %1</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>brak obrazu do zapisania</translation>
    </message>
    <message>
        <source>the step before it was not kept</source>
        <translation>poprzedni krok nie został zachowany</translation>
    </message>
    <message>
        <source>the changed area does not fit the step before it</source>
        <translation>zmieniony obszar nie pasuje do poprzedniego kroku</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>the snapshot could not be written</source>
        <translation>nie można zapisać migawki</translation>
    </message>
</context>
<context>
    <name>TCameraWin1</name>
    <message>
        <source>Camera Capture Window</source>
        <translation>Okno przechwytywania z aparatu</translation>
    </message>
    <message>
        <source>Camera tools</source>
        <translation>Narzędzia aparatu</translation>
    </message>
    <message>
        <source>Start Camera</source>
        <translation>Uruchom aparat</translation>
    </message>
    <message>
        <source>Start or stop the camera</source>
        <translation>Uruchom lub zatrzymaj aparat</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <comment>button: take a snap shot</comment>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Take Snap Shot</source>
        <translation>Zrób ujęcie</translation>
    </message>
    <message>
        <source>Select Resolutions</source>
        <translation>Wybierz rozdzielczość</translation>
    </message>
    <message>
        <source>Front or Back Camera</source>
        <translation>Aparat przedni lub tylny</translation>
    </message>
    <message>
        <source> Front or Back Camera </source>
        <translation> Aparat przedni lub tylny </translation>
    </message>
    <message>
        <source>Front</source>
        <comment>camera</comment>
        <translation>Przedni</translation>
    </message>
    <message>
        <source>Use the front camera</source>
        <translation>Użyj przedniego aparatu</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>camera</comment>
        <translation>Tylny</translation>
    </message>
    <message>
        <source>Use the back camera</source>
        <translation>Użyj tylnego aparatu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save the chosen snap shot as a picture file</source>
        <translation>Zapisz wybrane ujęcie jako plik obrazu</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zapisz wszystkie</translation>
    </message>
    <message>
        <source>Save every snap shot into a folder</source>
        <translation>Zapisz wszystkie ujęcia w folderze</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>Wybierz tutaj zdjęcie do edycji</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help with the camera window</source>
        <translation>Pomoc dotycząca okna aparatu</translation>
    </message>
    <message>
        <source>Live picture and snap shots</source>
        <translation>Obraz na żywo i ujęcia</translation>
    </message>
    <message>
        <source>Live picture</source>
        <translation>Obraz na żywo</translation>
    </message>
    <message>
        <source>Live camera picture</source>
        <translation>Obraz z aparatu na żywo</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>To, co widzi aparat</translation>
    </message>
    <message>
        <source>Snap shots</source>
        <translation>Ujęcia</translation>
    </message>
    <message>
        <source>The pictures taken; choose one to save</source>
        <translation>Zrobione zdjęcia; wybierz jedno do zapisania</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Saving snap shots</source>
        <translation>Zapisywanie ujęć</translation>
    </message>
    <message>
        <source>Pictures written</source>
        <translation>Zapisane zdjęcia</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Zapisz zdjęcie z miniatury w folderze</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>file name offered in the save dialog</comment>
        <translation>dowolna nazwa</translation>
    </message>
    <message>
        <source>Stop Camera</source>
        <translation>Zatrzymaj aparat</translation>
    </message>
    <message>
        <source>Snap shot %1</source>
        <translation>Ujęcie %1</translation>
    </message>
    <message>
        <source>There is no picture to take: start the camera first.</source>
        <translation>Nie można zrobić zdjęcia: najpierw uruchom aparat.</translation>
    </message>
    <message>
        <source>%1 taken.</source>
        <translation>Zrobiono %1.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: no camera was found to take one.</source>
        <translation>Brak ujęć do zapisania: nie znaleziono aparatu, którym można je zrobić.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: no camera was found to take one.</source>
        <translation>Nie ma jeszcze ujęć: nie znaleziono aparatu, którym można je zrobić.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click Start Camera, then ThumbNail to take one.</source>
        <translation>Brak ujęć do zapisania: kliknij „Uruchom aparat”, a potem „Zrób zdjęcie”.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click Start Camera, then ThumbNail to take one.</source>
        <translation>Nie ma jeszcze ujęć: kliknij „Uruchom aparat”, a potem „Zrób zdjęcie”.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click ThumbNail to take one.</source>
        <translation>Brak ujęć do zapisania: kliknij „Zrób zdjęcie”.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click ThumbNail to take one.</source>
        <translation>Nie ma jeszcze ujęć: kliknij „Zrób zdjęcie”.</translation>
    </message>
    <message>
        <source>Choose a snap shot in the list, then click Save.</source>
        <translation>Wybierz ujęcie z listy, a potem kliknij Zapisz.</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>Zapisz zdjęcie z miniatury w folderze</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>Zapisz wszystkie zdjęcia z miniatur w wybranym folderze</translation>
    </message>
    <message>
        <source>1 snap shot of the Camera Capture Window is not saved. Do you want to save them in a folder?</source>
        <translation>1 ujęcie z okna przechwytywania nie zostało zapisane. Czy zapisać je w folderze?</translation>
    </message>
    <message>
        <source>%1 snap shots of the Camera Capture Window are not saved. Do you want to save them in a folder?</source>
        <translation>Niezapisane ujęcia z okna przechwytywania: %1. Czy zapisać je w folderze?</translation>
    </message>
    <message>
        <source>Save the Snap Shots not Saved to Selected Folder</source>
        <translation>Zapisz niezapisane ujęcia w wybranym folderze</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>Zapisano %1.</translation>
    </message>
    <message>
        <source>%1 pictures saved in %2</source>
        <translation>Zapisano zdjęcia (%1) w %2</translation>
    </message>
    <message>
        <source>%1 of %2 pictures could not be saved.</source>
        <translation>Nie można zapisać %1 z %2 zdjęć.</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Nie można zapisać tych zdjęć:
%1</translation>
    </message>
    <message>
        <source>Then Select puts the camera&apos;s picture into the editor.</source>
        <translation>Następnie Wybierz przenosi obraz z aparatu do edytora.</translation>
    </message>
</context>
<context>
    <name>TEMailSet1</name>
    <message>
        <source>EMail Setup</source>
        <translation>Konfiguracja poczty</translation>
    </message>
    <message>
        <source>The mail accounts: the server that receives and the server that sends each account&apos;s mail</source>
        <translation>Konta pocztowe: serwer odbierający i serwer wysyłający pocztę każdego konta</translation>
    </message>
    <message>
        <source>Mail server settings</source>
        <translation>Ustawienia serwera pocztowego</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add EMail Account </source>
        <translation>Dodaj konto e-mail </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Edit EMail Account </source>
        <translation>Edytuj konto e-mail </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save EMail Account </source>
        <translation>Zapisz konto e-mail </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete EMail Account </source>
        <translation>Usuń konto e-mail </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Next EMail Account </source>
        <translation>Następne konto e-mail </translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Previous EMail Account </source>
        <translation>Poprzednie konto e-mail </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select EMail Address to Receive EMail</source>
        <translation>Wybierz adres e-mail do odbierania poczty</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close EMail Setup Window</source>
        <translation>Zamknij okno konfiguracji poczty</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help with EMail Setup</source>
        <translation>Pomoc dotycząca konfiguracji poczty</translation>
    </message>
    <message>
        <source>Where passwords are kept</source>
        <translation>Miejsce przechowywania haseł</translation>
    </message>
    <message>
        <source>Passwords go into the system keyring when one runs and the Options window keeps them there</source>
        <translation>Hasła trafiają do systemowego pęku kluczy, gdy jest uruchomiony, a okno Opcje je tam przechowuje</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no login at the SMTP server</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Simple Login</source>
        <translation>Zwykłe logowanie</translation>
    </message>
    <message>
        <source>POP 3 Settings</source>
        <translation>Ustawienia POP3</translation>
    </message>
    <message>
        <source>Your Email Address:</source>
        <translation>Twój adres e-mail:</translation>
    </message>
    <message>
        <source>Enter EMail Address</source>
        <translation>Wpisz adres e-mail</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add EMail Address to User Account</source>
        <translation>Dodaj adres e-mail do konta użytkownika</translation>
    </message>
    <message>
        <source>EMail Account Name:</source>
        <translation>Nazwa konta e-mail:</translation>
    </message>
    <message>
        <source>Enter Name of EMail Account</source>
        <translation>Wpisz nazwę konta e-mail</translation>
    </message>
    <message>
        <source>Incoming Mail Server (POP):</source>
        <translation>Serwer poczty przychodzącej (POP):</translation>
    </message>
    <message>
        <source>Enter EMail Account POP (Receive) Server Address - Click Go to select from list by Carrier</source>
        <translation>Wpisz adres serwera POP (odbierającego) konta – kliknij Idź, aby wybrać z listy dostawców</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Idź</translation>
    </message>
    <message>
        <source>Click Go to select from list by Carrier</source>
        <translation>Kliknij Idź, aby wybrać z listy dostawców</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Logical Port used to receive EMail</source>
        <translation>Port logiczny używany do odbierania poczty</translation>
    </message>
    <message>
        <source>POP port</source>
        <translation>Port POP</translation>
    </message>
    <message>
        <source>Use most of the time</source>
        <translation>Używane najczęściej</translation>
    </message>
    <message>
        <source>Use SSL Connection</source>
        <translation>Użyj połączenia SSL</translation>
    </message>
    <message>
        <source>Send the user name and password also to POP3 and SMTP servers that offer no secure connection (anyone on the network can read them). Off: such logins are refused</source>
        <translation>Wysyłaj nazwę użytkownika i hasło także do serwerów POP3 i SMTP, które nie oferują bezpiecznego połączenia (każdy w sieci może je odczytać). Wyłączone: takie logowania są odrzucane</translation>
    </message>
    <message>
        <source>Allow unencrypted login</source>
        <translation>Zezwalaj na logowanie bez szyfrowania</translation>
    </message>
    <message>
        <source>User Account:</source>
        <translation>Konto użytkownika:</translation>
    </message>
    <message>
        <source>Name or EMail Address - must match Carrier User ID</source>
        <translation>Nazwa lub adres e-mail – musi się zgadzać z identyfikatorem u dostawcy</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Enter Password - Click Edit button if only changing password</source>
        <translation>Wpisz hasło – kliknij Edytuj, jeśli zmieniasz tylko hasło</translation>
    </message>
    <message>
        <source>POP password</source>
        <translation>Hasło POP</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Show or Hide Password</source>
        <translation>Pokaż lub ukryj hasło</translation>
    </message>
    <message>
        <source>Show POP password</source>
        <translation>Pokaż hasło POP</translation>
    </message>
    <message>
        <source>Mail server list</source>
        <translation>Lista serwerów pocztowych</translation>
    </message>
    <message>
        <source>SMTP 3 Settings</source>
        <translation>Ustawienia SMTP</translation>
    </message>
    <message>
        <source>Outgoing Mail Server (SMTP):</source>
        <translation>Serwer poczty wychodzącej (SMTP):</translation>
    </message>
    <message>
        <source>Enter EMail Account SMTP (Send) Server Address - Click Go to select from list by Carrier</source>
        <translation>Wpisz adres serwera SMTP (wysyłającego) konta – kliknij Idź, aby wybrać z listy dostawców</translation>
    </message>
    <message>
        <source>Logical Port used to send EMail</source>
        <translation>Port logiczny używany do wysyłania poczty</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>Port SMTP</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Simple Login used most of the time</source>
        <translation>Zwykłe logowanie używane najczęściej</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Konto:</translation>
    </message>
    <message>
        <source>EMail Address or User ID that matches carrier email or user id</source>
        <translation>Adres e-mail lub identyfikator zgodny z adresem lub identyfikatorem u dostawcy</translation>
    </message>
    <message>
        <source>SMTP account</source>
        <translation>Konto SMTP</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>Hasło SMTP</translation>
    </message>
    <message>
        <source>Show SMTP password</source>
        <translation>Pokaż hasło SMTP</translation>
    </message>
    <message>
        <source>The mail accounts cannot be kept in %1: %2</source>
        <translation>Nie można przechowywać kont pocztowych w %1: %2</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). The accounts start empty and are not written over it.</source>
        <translation>Nie można odczytać pliku kont pocztowych %1 (%2). Lista kont jest pusta i nie zostanie zapisana w jego miejsce.</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). It was kept as %3; the accounts start empty.</source>
        <translation>Nie można odczytać pliku kont pocztowych %1 (%2). Zachowano go jako %3; lista kont jest pusta.</translation>
    </message>
    <message>
        <source>No system keyring is available.</source>
        <translation>Brak systemowego pęku kluczy.</translation>
    </message>
    <message>
        <source>The Options keep EMail passwords out of the system keyring.</source>
        <translation>Opcje przechowują hasła e-mail poza systemowym pękiem kluczy.</translation>
    </message>
    <message>
        <source>The passwords are kept only scrambled, not encrypted, in %1, a file only you can read.</source>
        <translation>Hasła są przechowywane tylko zaciemnione, nie zaszyfrowane, w pliku %1, który możesz odczytać tylko Ty.</translation>
    </message>
    <message>
        <source>The password cannot be stored with these characters: %1 (without a system keyring, blanks, ` and \ and letters outside plain ASCII cannot be kept).</source>
        <translation>Nie można zapisać hasła z tymi znakami: %1 (bez systemowego pęku kluczy nie można przechowywać spacji, znaków ` i \ ani liter spoza zwykłego ASCII).</translation>
    </message>
    <message>
        <source>Delete this EMail Account?</source>
        <translation>Usunąć to konto e-mail?</translation>
    </message>
    <message>
        <source>Delete the EMail Account &quot;%1&quot;?</source>
        <translation>Usunąć konto e-mail „%1”?</translation>
    </message>
    <message>
        <source>You must Enter a Name for the EMail Account.</source>
        <translation>Wpisz nazwę konta e-mail.</translation>
    </message>
    <message>
        <source>You must Enter Enter POP3 Server Address for the EMail Account.</source>
        <translation>Wpisz adres serwera POP3 dla konta e-mail.</translation>
    </message>
    <message>
        <source>You must Enter User Account Name - usually EMail Address for the EMail Account.</source>
        <translation>Wpisz nazwę konta użytkownika – zwykle adres e-mail konta.</translation>
    </message>
    <message>
        <source>You must Enter a Password for the POP User Account.</source>
        <translation>Wpisz hasło dla konta użytkownika POP.</translation>
    </message>
    <message>
        <source>You must Enter a EMail Address for the EMail Account.</source>
        <translation>Wpisz adres e-mail dla konta e-mail.</translation>
    </message>
    <message>
        <source>You must Enter SMTP Server Address for the EMail Account.</source>
        <translation>Wpisz adres serwera SMTP dla konta e-mail.</translation>
    </message>
    <message>
        <source>You must Enter User Account for the EMail Account.</source>
        <translation>Wpisz konto użytkownika dla konta e-mail.</translation>
    </message>
    <message>
        <source>You must Enter a Password for the EMail Account.</source>
        <translation>Wpisz hasło dla konta e-mail.</translation>
    </message>
</context>
<context>
    <name>TGetUrl1</name>
    <message>
        <source>a web page</source>
        <comment>the server sent ...</comment>
        <translation>stronę WWW</translation>
    </message>
    <message>
        <source>text</source>
        <comment>the server sent ...</comment>
        <translation>tekst</translation>
    </message>
    <message>
        <source>a media file</source>
        <comment>the server sent ...</comment>
        <translation>plik multimedialny</translation>
    </message>
    <message>
        <source>data of no stated kind</source>
        <comment>the server sent ...</comment>
        <translation>dane nieokreślonego rodzaju</translation>
    </message>
    <message>
        <source>Get Photos and Multimedia Files over the Internet</source>
        <translation>Pobieraj zdjęcia i pliki multimedialne z internetu</translation>
    </message>
    <message>
        <source>Internet tools</source>
        <translation>Narzędzia internetowe</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Select Photo to View or Edit</source>
        <translation>Wybierz zdjęcie do obejrzenia lub edycji</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Adres WWW</translation>
    </message>
    <message>
        <source>List of Photos on line select or enter new correct URL and press Enter</source>
        <translation>Lista zdjęć w sieci: wybierz lub wpisz nowy, poprawny adres URL i naciśnij Enter</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Background colour of the view</source>
        <translation>Kolor tła widoku</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>Przyciemniony szary</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Ciemnozielony</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kasztanowy</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Błękit nieba</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help with View Photo on the Internet</source>
        <translation>Pomoc dotycząca oglądania zdjęć z internetu</translation>
    </message>
    <message>
        <source>Saved addresses</source>
        <translation>Zapisane adresy</translation>
    </message>
    <message>
        <source>Click an address to show it; Delete removes it from the list</source>
        <translation>Kliknij adres, aby go wyświetlić; Delete usuwa go z listy</translation>
    </message>
    <message>
        <source>Downloaded picture</source>
        <translation>Pobrane zdjęcie</translation>
    </message>
    <message>
        <source>Downloaded picture on a turning cube</source>
        <translation>Pobrane zdjęcie na obracającym się sześcianie</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Postęp pobierania</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Anuluj pobieranie</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>Przerwij pobieranie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The list of addresses could not be saved: %1</source>
        <translation>Nie można zapisać listy adresów: %1</translation>
    </message>
    <message>
        <source>The download cannot be stored in &quot;%1&quot;.</source>
        <translation>Nie można zapisać pobranego pliku w „%1”.</translation>
    </message>
    <message>
        <source>The picture at %1 could not be downloaded. %2</source>
        <translation>Nie można pobrać zdjęcia z %1. %2</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2.</source>
        <translation>Pod adresem %1 nie ma zdjęcia: serwer wysłał %2.</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2 (%3).</source>
        <translation>Pod adresem %1 nie ma zdjęcia: serwer wysłał %2 (%3).</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Pobieranie %1</translation>
    </message>
    <message>
        <source>Download cancelled: %1</source>
        <translation>Anulowano pobieranie: %1</translation>
    </message>
</context>
<context>
    <name>TGroup1</name>
    <message>
        <source>Group Maintenance</source>
        <translation>Zarządzanie grupami</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>DateCreated</source>
        <translation>Data utworzenia</translation>
    </message>
    <message>
        <source>The groups that classify the records of the organizer</source>
        <translation>Grupy, które klasyfikują wpisy organizatora</translation>
    </message>
    <message>
        <source>Group tools</source>
        <translation>Narzędzia grup</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add New Group</source>
        <translation>Dodaj nową grupę</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Edit Group Information</source>
        <translation>Edytuj informacje o grupie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save Group Information</source>
        <translation>Zapisz informacje o grupie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete Group Information</source>
        <translation>Usuń informacje o grupie</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>Every group with its name, description and creation date; double-click a cell to edit it</source>
        <translation>Każda grupa z nazwą, opisem i datą utworzenia; kliknij dwukrotnie komórkę, aby ją edytować</translation>
    </message>
    <message>
        <source>Enter Name of Group</source>
        <translation>Wpisz nazwę grupy</translation>
    </message>
    <message>
        <source>Enter Description of Group</source>
        <translation>Wpisz opis grupy</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data utworzenia</translation>
    </message>
    <message>
        <source>When the group was created (year, month, day, time)</source>
        <translation>Kiedy utworzono grupę (rok, miesiąc, dzień, godzina)</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default groups for now and does not change the file.</source>
        <translation>Nie można odczytać pliku grup „%1” (%2) ani odłożyć go na bok. Orvane na razie używa grup domyślnych i nie zmienia pliku.</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts a new group table with the default groups.</source>
        <translation>Nie można odczytać pliku grup „%1” (%2). Zachowano go jako „%3”, a Orvane tworzy nową tabelę z grupami domyślnymi.</translation>
    </message>
    <message>
        <source>The groups cannot be opened: %1</source>
        <translation>Nie można otworzyć grup: %1</translation>
    </message>
    <message>
        <source>The groups cannot be saved to &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać grup w „%1”: %2</translation>
    </message>
    <message>
        <source>The albums and lists of the group &quot;%1&quot; could not be moved to &quot;%2&quot;: %3</source>
        <translation>Nie można przenieść albumów i list grupy „%1” do „%2”: %3</translation>
    </message>
    <message>
        <source>This Group is being used in Organizer. Cannot Delete this Group.</source>
        <translation>Ta grupa jest używana w organizatorze. Nie można jej usunąć.</translation>
    </message>
    <message>
        <source>Delete the group &quot;%1&quot;?</source>
        <translation>Usunąć grupę „%1”?</translation>
    </message>
</context>
<context>
    <name>THelpWin1</name>
    <message>
        <source>Orvane Help</source>
        <translation>Pomoc programu Orvane</translation>
    </message>
    <message>
        <source>Help tools</source>
        <translation>Narzędzia pomocy</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Previous Help Text</source>
        <translation>Poprzedni tekst pomocy</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Next Help Text</source>
        <translation>Następny tekst pomocy</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>Help Table of Contents</source>
        <translation>Spis treści pomocy</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
    <message>
        <source>Double Click to Enlarge Text</source>
        <translation>Kliknij dwukrotnie, aby powiększyć tekst</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Spis treści pomocy</translation>
    </message>
    <message>
        <source>Select a Help Topic</source>
        <translation>Wybierz temat pomocy</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Pomoc: %1</translation>
    </message>
    <message>
        <source>Contents Off</source>
        <translation>Ukryj spis treści</translation>
    </message>
</context>
<context>
    <name>TMessageWin1</name>
    <message>
        <source>Message Window</source>
        <translation>Okno komunikatów</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TOrvane1</name>
    <message>
        <source>ThumbNails</source>
        <translation>Miniatury</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Organizuj</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Pokaz slajdów</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Wsadowe</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Cloud / EMail</source>
        <translation>Chmura / e-mail</translation>
    </message>
    <message>
        <source>Orvane 8 for Windows</source>
        <translation>Orvane 8 dla Windows</translation>
    </message>
    <message>
        <source>Orvane 8 for Linux</source>
        <translation>Orvane 8 dla Linuksa</translation>
    </message>
    <message>
        <source>Status: the current folder, picture, album or slide show</source>
        <translation>Stan: bieżący folder, zdjęcie, album lub pokaz slajdów</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was not read: %2. Orvane uses the default settings.</source>
        <translation>Nie odczytano pliku ustawień „%1”: %2. Orvane używa ustawień domyślnych.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>The options could not be saved: %1</source>
        <translation>Nie można zapisać opcji: %1</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>window title: program - place</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Open Pictures To View or Add To Favorites or Slide Show</source>
        <translation>Otwórz zdjęcia do obejrzenia lub dodania do ulubionych albo pokazu slajdów</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open Photo or Multimedia File for Tab Function</source>
        <translation>Otwórz zdjęcie lub plik multimedialny dla bieżącej karty</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>View Previous Photo</source>
        <translation>Pokaż poprzednie zdjęcie</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>View Next Photo</source>
        <translation>Pokaż następne zdjęcie</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <translation>Cofnij ostatnią zmianę</translation>
    </message>
    <message>
        <source>Save current Photo to Favorites</source>
        <translation>Zapisz bieżące zdjęcie w ulubionych</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Trwale zapisz zmiany w zdjęciu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Drukuj zdjęcie</translation>
    </message>
    <message>
        <source>Set Orvane Options</source>
        <translation>Ustaw opcje programu Orvane</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete Photo, Photo in Organizer or Photo in Slide Show</source>
        <translation>Usuń zdjęcie, zdjęcie w organizatorze lub zdjęcie w pokazie slajdów</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Send Photo to another User on the LAN</source>
        <translation>Wyślij zdjęcie innemu użytkownikowi w sieci lokalnej</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>Create Groups for Photo Organizer or Favorites</source>
        <translation>Utwórz grupy dla organizatora zdjęć lub ulubionych</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>EMail Photo</source>
        <translation>Wyślij zdjęcie e-mailem</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Load Photo on the Internet</source>
        <translation>Wczytaj zdjęcie z internetu</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>Take Photo on Device Camera</source>
        <translation>Zrób zdjęcie aparatem urządzenia</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Upload Album to Google Photos</source>
        <translation>Wyślij album do Google Photos</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Upload Photo to Facebook</source>
        <translation>Wyślij zdjęcie do Facebook</translation>
    </message>
    <message>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>Upload Photo to Flickr</source>
        <translation>Wyślij zdjęcie do Flickr</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help with Orvane</source>
        <translation>Pomoc programu Orvane</translation>
    </message>
    <message>
        <source>Import from Camera, Phone or Card...</source>
        <translation>Importuj z aparatu, telefonu lub karty...</translation>
    </message>
    <message>
        <source>Import Photos from a Camera, Phone or Memory Card</source>
        <translation>Importuj zdjęcia z aparatu, telefonu lub karty pamięci</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>The menu of the tab in use</source>
        <translation>Menu używanej karty</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Opening picture</source>
        <translation>Otwieranie zdjęcia</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Odczytywanie zdjęcia</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Karty</translation>
    </message>
</context>
<context>
    <name>TPrntPrmpt1</name>
    <message>
        <source>Print Pictures, Favorites, and Slide Show Selections</source>
        <translation>Drukuj zdjęcia, ulubione i pokazy slajdów</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Co drukować</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>The printed page</source>
        <translation>Drukowana strona</translation>
    </message>
    <message>
        <source>The whole printable page; the picture on it shows where it prints</source>
        <translation>Cała strona do druku; zdjęcie na niej pokazuje, gdzie zostanie wydrukowane</translation>
    </message>
    <message>
        <source>Picture on the paper</source>
        <translation>Zdjęcie na papierze</translation>
    </message>
    <message>
        <source>Photo Postion on Paper</source>
        <translation>Położenie zdjęcia na papierze</translation>
    </message>
    <message>
        <source>Horizontal size or place</source>
        <translation>Rozmiar lub położenie w poziomie</translation>
    </message>
    <message>
        <source>Select Photo Size or Position on Paper to Move or Enlarge</source>
        <translation>Wybierz rozmiar lub położenie zdjęcia na papierze, aby je przesunąć lub powiększyć</translation>
    </message>
    <message>
        <source>Vertical size or place</source>
        <translation>Rozmiar lub położenie w pionie</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>what the sliders change</comment>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source> Select </source>
        <comment>what the sliders change</comment>
        <translation> Wybierz </translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the printed picture</comment>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>The sliders change the picture&apos;s size</source>
        <translation>Suwaki zmieniają rozmiar zdjęcia</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>of the printed picture</comment>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>The sliders move the picture on the paper</source>
        <translation>Suwaki przesuwają zdjęcie na papierze</translation>
    </message>
    <message>
        <source>Enter Picture Title</source>
        <translation>Wpisz tytuł zdjęcia</translation>
    </message>
    <message>
        <source>Printed above the picture</source>
        <translation>Drukowany nad zdjęciem</translation>
    </message>
    <message>
        <source>Enter Picture Description</source>
        <translation>Wpisz opis zdjęcia</translation>
    </message>
    <message>
        <source>Printed below the picture</source>
        <translation>Drukowany pod zdjęciem</translation>
    </message>
    <message>
        <source>Enter Picture Title:</source>
        <translation>Wpisz tytuł zdjęcia:</translation>
    </message>
    <message>
        <source>Enter Picture Description:</source>
        <translation>Wpisz opis zdjęcia:</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>The photo album whose pictures are listed</source>
        <translation>Album, którego zdjęcia są wymienione</translation>
    </message>
    <message>
        <source>Select Photo Album:</source>
        <translation>Wybierz album:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Favorite Pictures</source>
        <translation>Kliknij OK, aby wydrukować listę ulubionych zdjęć</translation>
    </message>
    <message>
        <source>Slide Show Selections</source>
        <translation>Pokazy slajdów</translation>
    </message>
    <message>
        <source>The slide show whose pictures and music are listed</source>
        <translation>Pokaz slajdów, którego zdjęcia i muzyka są wymienione</translation>
    </message>
    <message>
        <source>Select Slide Show of List to Print:</source>
        <translation>Wybierz pokaz slajdów do wydrukowania listy:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Pictures and Music for Slide Shows</source>
        <translation>Kliknij OK, aby wydrukować listę zdjęć i muzyki pokazów slajdów</translation>
    </message>
    <message>
        <source>Double Click Field above to locate Slide Show to Print.</source>
        <translation>Kliknij dwukrotnie pole powyżej, aby wskazać pokaz slajdów do wydrukowania.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>How much of the job is printed</source>
        <translation>Jaka część zadania została wydrukowana</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Drukuj zdjęcie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close Photo Print Window</source>
        <translation>Zamknij okno drukowania zdjęć</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help with Printing Photos</source>
        <translation>Pomoc dotycząca drukowania zdjęć</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Show the pages as they will print</source>
        <translation>Pokaż strony tak, jak zostaną wydrukowane</translation>
    </message>
    <message>
        <source>There is no picture to print: open a picture in the editor first.</source>
        <translation>Brak zdjęcia do wydrukowania: najpierw otwórz zdjęcie w edytorze.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Zdjęcie: %1</translation>
    </message>
    <message>
        <source>%1 Description</source>
        <translation>Opis: %1</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Podgląd wydruku – %1</translation>
    </message>
    <message>
        <source>Printing %1 of %2...</source>
        <translation>Drukowanie %1 z %2...</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Brak zdjęcia do wydrukowania.</translation>
    </message>
    <message>
        <source>There is no photo album to print. Make an album on the Organize tab first.</source>
        <translation>Brak albumu do wydrukowania. Najpierw utwórz album na karcie Organizuj.</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no pictures to print.</source>
        <translation>Album „%1” nie zawiera zdjęć do wydrukowania.</translation>
    </message>
    <message>
        <source>There is no slide show to print. Make a slide show on the Slide Show tab first.</source>
        <translation>Brak pokazu slajdów do wydrukowania. Najpierw utwórz pokaz slajdów na karcie Pokaz slajdów.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures or music to print.</source>
        <translation>Pokaz slajdów „%1” nie zawiera zdjęć ani muzyki do wydrukowania.</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drukowanie...</translation>
    </message>
    <message>
        <source>Stop printing</source>
        <translation>Zatrzymaj drukowanie</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>Anulowano drukowanie.</translation>
    </message>
    <message>
        <source>Printed 1 page to %1.</source>
        <translation>Wydrukowano 1 stronę do %1.</translation>
    </message>
    <message>
        <source>Printed %1 pages to %2.</source>
        <translation>Wydrukowano strony (%1) do %2.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>Wydrukowano 1 stronę.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>Wydrukowano strony: %1.</translation>
    </message>
    <message>
        <source>These pictures could not be read and were printed as empty frames:
%1</source>
        <translation>Nie można odczytać tych zdjęć, więc wydrukowano puste ramki:
%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
</context>
<context>
    <name>TQuikStart1</name>
    <message>
        <source>Getting Started</source>
        <translation>Pierwsze kroki</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Do Not Dipslay Start Up Tips Next Start Up.</source>
        <translation>Nie pokazuj wskazówek przy następnym uruchomieniu.</translation>
    </message>
</context>
<context>
    <name>TSLSRun2</name>
    <message>
        <source>Slide Show 3D</source>
        <translation>Pokaz slajdów 3D</translation>
    </message>
    <message>
        <source>Slide Show 3D %1</source>
        <translation>Pokaz slajdów 3D %1</translation>
    </message>
    <message>
        <source>sphere</source>
        <comment>the turning object</comment>
        <translation>kuli</translation>
    </message>
    <message>
        <source>cone</source>
        <comment>the turning object</comment>
        <translation>stożku</translation>
    </message>
    <message>
        <source>cylinder</source>
        <comment>the turning object</comment>
        <translation>walcu</translation>
    </message>
    <message>
        <source>cube</source>
        <comment>the turning object</comment>
        <translation>sześcianie</translation>
    </message>
    <message>
        <source>Plays the slide show on a turning %1. Escape ends it at any time; once the last picture has been shown, any key ends it.</source>
        <translation>Odtwarza pokaz slajdów na obracającym się %1. Escape kończy go w dowolnej chwili; po pokazaniu ostatniego zdjęcia kończy go dowolny klawisz.</translation>
    </message>
    <message>
        <source>Slide Show 3D picture</source>
        <translation>Zdjęcie pokazu slajdów 3D</translation>
    </message>
    <message>
        <source>The show&apos;s picture on a turning %1</source>
        <translation>Zdjęcie pokazu na obracającym się %1</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Postęp przejścia</translation>
    </message>
</context>
<context>
    <name>TSSRun1</name>
    <message>
        <source>Slide Show - %1</source>
        <translation>Pokaz slajdów – %1</translation>
    </message>
    <message>
        <source>Slide Show %1</source>
        <translation>Pokaz slajdów %1</translation>
    </message>
    <message>
        <source>Plays the slide show. Escape ends it at any time; once the last picture has been shown, any key or a click ends it.</source>
        <translation>Odtwarza pokaz slajdów. Escape kończy go w dowolnej chwili; po pokazaniu ostatniego zdjęcia kończy go dowolny klawisz lub kliknięcie.</translation>
    </message>
    <message>
        <source>Slide Show picture</source>
        <translation>Zdjęcie pokazu slajdów</translation>
    </message>
    <message>
        <source>The picture being shown; double-click to switch between its own size and stretched over the window</source>
        <translation>Wyświetlane zdjęcie; kliknij dwukrotnie, aby przełączyć między jego własnym rozmiarem a rozciągnięciem na całe okno</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Postęp przejścia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>End the Slide Show</source>
        <translation>Zakończ pokaz slajdów</translation>
    </message>
</context>
<context>
    <name>TSelectFile1</name>
    <message>
        <source>Select Favorite or Slide Show</source>
        <translation>Wybierz ulubione lub pokaz slajdów</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>Albumy zdjęć</translation>
    </message>
    <message>
        <source>Choose a photo album, then Select</source>
        <translation>Wybierz album, a potem Wybierz</translation>
    </message>
    <message>
        <source>The photo albums of the organizer, three to a row; double-click one to select it</source>
        <translation>Albumy organizatora, po trzy w wierszu; kliknij dwukrotnie, aby wybrać</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites:</source>
        <translation>Wpisz nazwę pliku ulubionych:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites</source>
        <translation>Wpisz nazwę pliku ulubionych</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Make the chosen album the current photo album</source>
        <translation>Ustaw wybrany album jako bieżący</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close without choosing</source>
        <translation>Zamknij bez wybierania</translation>
    </message>
    <message>
        <source>Select Favorite File</source>
        <translation>Wybierz plik ulubionych</translation>
    </message>
</context>
<context>
    <name>TSetOptn1</name>
    <message>
        <source>Orvane Options</source>
        <translation>Opcje Orvane</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Strony opcji</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2). Orvane uses the default settings and leaves the file as it is until you confirm the options.</source>
        <translation>Nie można odczytać pliku ustawień „%1” (%2). Orvane używa ustawień domyślnych i nie zmienia pliku, dopóki nie zatwierdzisz opcji.</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1</source>
        <translation>Nie można zapisać ustawień: %1</translation>
    </message>
    <message>
        <source>Orvane speaks the chosen language from its next start.</source>
        <translation>Orvane użyje wybranego języka od następnego uruchomienia.</translation>
    </message>
    <message>
        <source>Select ThumbNail Startup Folder</source>
        <translation>Wybierz folder miniatur wyświetlany na starcie</translation>
    </message>
    <message>
        <source>Select Folder for Mobile Photo Transfers</source>
        <translation>Wybierz folder dla zdjęć przesyłanych z urządzeń przenośnych</translation>
    </message>
    <message>
        <source>Save Favorites.cds to Public Folder for Photo Album Transfer</source>
        <translation>Zapisz Favorites.cds w folderze publicznym do przesyłania albumów</translation>
    </message>
    <message>
        <source>There are no Photo Albums to copy yet: &quot;%1&quot; does not exist.</source>
        <translation>Nie ma jeszcze albumów do skopiowania: „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>The Photo Albums cannot be copied: %1</source>
        <translation>Nie można skopiować albumów: %1</translation>
    </message>
    <message>
        <source>Other Computers cannot be looked for: transfers between Computers are not available in this Copy of Orvane.</source>
        <translation>Nie można szukać innych komputerów: przesyłanie między komputerami nie jest dostępne w tej wersji programu Orvane.</translation>
    </message>
    <message>
        <source>Other Computers on your Local Network will see your User Name and can offer you Photos and Files. Find Computers on the Local Network?</source>
        <translation>Inne komputery w sieci lokalnej zobaczą Twoją nazwę użytkownika i będą mogły proponować Ci zdjęcia i pliki. Wyszukać komputery w sieci lokalnej?</translation>
    </message>
    <message>
        <source>The Folder &quot;%1&quot; for received Files does not exist and cannot be created. Please, choose another Folder.</source>
        <translation>Folder „%1” na odebrane pliki nie istnieje i nie można go utworzyć. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>File: %1 AlreadyExists. Do you want to Replace the File ?</source>
        <translation>Plik %1 już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Select the Folder for the Backup Copies</source>
        <translation>Wybierz folder na kopie zapasowe</translation>
    </message>
    <message>
        <source>Copying Files</source>
        <translation>Kopiowanie plików</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Kopia zapasowa</translation>
    </message>
    <message>
        <source> Files not Copied.</source>
        <translation> Nie skopiowano plików.</translation>
    </message>
    <message>
        <source>The Backup stopped: %1</source>
        <translation>Tworzenie kopii zapasowej zatrzymało się: %1</translation>
    </message>
    <message>
        <source> Files Copied.</source>
        <translation> Skopiowano pliki.</translation>
    </message>
    <message>
        <source>These Tables cannot be read and were not copied:
%1</source>
        <translation>Nie można odczytać tych tabel, więc ich nie skopiowano:
%1</translation>
    </message>
    <message>
        <source>Select a Backup Copy in the Folder to Restore from</source>
        <translation>Wybierz kopię zapasową w folderze, z której chcesz przywrócić dane</translation>
    </message>
    <message>
        <source>CDS Files</source>
        <translation>Pliki CDS</translation>
    </message>
    <message>
        <source> Nothing Restored.</source>
        <translation> Niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Nothing was restored, your Tables are unchanged. These Backup Copies cannot be read:
%1</source>
        <translation>Niczego nie przywrócono, tabele pozostały bez zmian. Nie można odczytać tych kopii zapasowych:
%1</translation>
    </message>
    <message>
        <source>These Backup Copies were not restored:
%1
Open the window that makes the Table once (EMail Setup for EMailCfg.cds), then Restore again to bring them back.</source>
        <translation>Nie przywrócono tych kopii zapasowych:
%1
Otwórz raz okno, które tworzy tabelę (Konfiguracja poczty dla EMailCfg.cds), a potem ponownie wybierz Przywróć, aby je odzyskać.</translation>
    </message>
    <message>
        <source> No Backup Copies found in %1.</source>
        <translation> Nie znaleziono kopii zapasowych w %1.</translation>
    </message>
    <message>
        <source> Some Files Restored.</source>
        <translation> Przywrócono część plików.</translation>
    </message>
    <message>
        <source>The Restore stopped: %1</source>
        <translation>Przywracanie zatrzymało się: %1</translation>
    </message>
    <message>
        <source> Files Restored.</source>
        <translation> Przywrócono pliki.</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Wybierz: %1</translation>
    </message>
    <message>
        <source>Choose %1 in a Dialog Box</source>
        <translation>Wybierz: %1 w oknie dialogowym</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Select Style for Window</source>
        <translation>Wybierz styl okna</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Startup ThumbNail Folder:</source>
        <translation>Folder miniatur na starcie:</translation>
    </message>
    <message>
        <source>Folder shown as ThumbNails at Start Up: Double Click to Locate</source>
        <translation>Folder wyświetlany jako miniatury na starcie: kliknij dwukrotnie, aby wskazać</translation>
    </message>
    <message>
        <source>ThumbNail Folder</source>
        <translation>Folder miniatur</translation>
    </message>
    <message>
        <source>Startup Slide Show:</source>
        <translation>Pokaz slajdów na starcie:</translation>
    </message>
    <message>
        <source>Slide Show selected at Start Up</source>
        <translation>Pokaz slajdów wybrany na starcie</translation>
    </message>
    <message>
        <source>Startup Photo Album:</source>
        <translation>Album na starcie:</translation>
    </message>
    <message>
        <source>Photo Album selected at Start Up</source>
        <translation>Album wybrany na starcie</translation>
    </message>
    <message>
        <source>Save Phone Photos To Folder:</source>
        <translation>Zapisuj zdjęcia z telefonu w folderze:</translation>
    </message>
    <message>
        <source>Folder for Photos and Files received from other Computers: Double Click to Locate</source>
        <translation>Folder na zdjęcia i pliki odebrane z innych komputerów: kliknij dwukrotnie, aby wskazać</translation>
    </message>
    <message>
        <source>Folder for Received Files</source>
        <translation>Folder na odebrane pliki</translation>
    </message>
    <message>
        <source>Automatically Save Transfered Files to above Location</source>
        <translation>Automatycznie zapisuj przesłane pliki w powyższym miejscu</translation>
    </message>
    <message>
        <source>Other Computers</source>
        <translation>Inne komputery</translation>
    </message>
    <message>
        <source>Other Computers running Orvane found on the Network</source>
        <translation>Inne komputery z uruchomionym programem Orvane znalezione w sieci</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Look again for other Computers running Orvane</source>
        <translation>Ponownie wyszukaj inne komputery z uruchomionym programem Orvane</translation>
    </message>
    <message>
        <source>Other Computers:</source>
        <translation>Inne komputery:</translation>
    </message>
    <message>
        <source>Enter User Name Visible to other Users</source>
        <translation>Wpisz nazwę użytkownika widoczną dla innych użytkowników</translation>
    </message>
    <message>
        <source>Album List Counter</source>
        <translation>Licznik list albumów</translation>
    </message>
    <message>
        <source>Video List Counter</source>
        <translation>Licznik list wideo</translation>
    </message>
    <message>
        <source>Music List Counter</source>
        <translation>Licznik list muzyki</translation>
    </message>
    <message>
        <source>Album / Video / Music List Counter</source>
        <translation>Licznik list albumów / wideo / muzyki</translation>
    </message>
    <message>
        <source>Copy Favorites to Folder for Upload Sharing:</source>
        <translation>Kopiuj ulubione do folderu udostępniania:</translation>
    </message>
    <message>
        <source>Double Click to Save a Copy of the Photo Albums in a Folder you Share</source>
        <translation>Kliknij dwukrotnie, aby zapisać kopię albumów w udostępnianym folderze</translation>
    </message>
    <message>
        <source>Folder for the Copy of Favorites</source>
        <translation>Folder na kopię ulubionych</translation>
    </message>
    <message>
        <source>Do Not Display Quick Start Window on Start Up.</source>
        <translation>Nie pokazuj okna Szybki start przy uruchomieniu.</translation>
    </message>
    <message>
        <source>Select Font Size for Printout:</source>
        <translation>Wybierz rozmiar czcionki wydruku:</translation>
    </message>
    <message>
        <source>Select JPG Save Quality:</source>
        <translation>Wybierz jakość zapisu JPG:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>The language of Orvane&apos;s windows, from its next start</source>
        <translation>Język okien programu Orvane, od następnego uruchomienia</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Double Click Folder Fields for Dialog Box to Locate.</source>
        <translation>Kliknij dwukrotnie pola folderów, aby wskazać je w oknie dialogowym.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>Adres nadawcy:</translation>
    </message>
    <message>
        <source>To EMail Address %1</source>
        <translation>Adres e-mail odbiorcy %1</translation>
    </message>
    <message>
        <source>To EMail Addresses:</source>
        <translation>Adresy e-mail odbiorców:</translation>
    </message>
    <message>
        <source>Automatically Fill To EMail Address with above Addresses</source>
        <translation>Automatycznie wpisuj powyższe adresy w polu odbiorcy</translation>
    </message>
    <message>
        <source>Select Number of EMails to Read on Receive</source>
        <translation>Wybierz liczbę wiadomości odczytywanych przy odbieraniu</translation>
    </message>
    <message>
        <source>Use Horizontal Grid Lines</source>
        <translation>Używaj poziomych linii siatki</translation>
    </message>
    <message>
        <source>Use Vertical Grid Lines</source>
        <translation>Używaj pionowych linii siatki</translation>
    </message>
    <message>
        <source>Backup or Restore All Files</source>
        <translation>Kopia zapasowa lub przywracanie wszystkich plików</translation>
    </message>
    <message>
        <source> Backup or Restore All Files </source>
        <translation> Kopia zapasowa lub przywracanie wszystkich plików </translation>
    </message>
    <message>
        <source>Backup All Orvane Files</source>
        <translation>Utwórz kopię zapasową wszystkich plików Orvane</translation>
    </message>
    <message>
        <source>Copy every Orvane Table to a Folder you choose</source>
        <translation>Skopiuj każdą tabelę programu Orvane do wybranego folderu</translation>
    </message>
    <message>
        <source>Restore All Orvane Files</source>
        <translation>Przywróć wszystkie pliki Orvane</translation>
    </message>
    <message>
        <source>Replace the Orvane Tables by their Copies in a Folder you choose</source>
        <translation>Zastąp tabele programu Orvane ich kopiami z wybranego folderu</translation>
    </message>
    <message>
        <source>Choose Backup or Restore, then press OK and select the Folder of the Copies.</source>
        <translation>Wybierz Kopia zapasowa lub Przywróć, a potem naciśnij OK i wybierz folder z kopiami.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Udostępnianie</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Sieć lokalna</translation>
    </message>
    <message>
        <source> Local Network </source>
        <translation> Sieć lokalna </translation>
    </message>
    <message>
        <source>Find Computers on the Local Network</source>
        <translation>Wyszukaj komputery w sieci lokalnej</translation>
    </message>
    <message>
        <source>Off: only other copies of Orvane on this Computer are found</source>
        <translation>Wyłączone: wyszukiwane są tylko inne kopie programu Orvane na tym komputerze</translation>
    </message>
    <message>
        <source>Confirm the Code of each new Computer</source>
        <translation>Potwierdzaj kod każdego nowego komputera</translation>
    </message>
    <message>
        <source>Transfers with a Computer of the Local Network start after you confirmed the same Code on both Computers</source>
        <translation>Przesyłanie z komputerem w sieci lokalnej rozpoczyna się po potwierdzeniu tego samego kodu na obu komputerach</translation>
    </message>
    <message>
        <source>Cloud Application Keys</source>
        <translation>Klucze aplikacji w chmurze</translation>
    </message>
    <message>
        <source> Cloud Application Keys </source>
        <translation> Klucze aplikacji w chmurze </translation>
    </message>
    <message>
        <source>%1 Key:</source>
        <translation>Klucz %1:</translation>
    </message>
    <message>
        <source>The Application Key (Client ID) you received from %1</source>
        <translation>Klucz aplikacji (Client ID) otrzymany od %1</translation>
    </message>
    <message>
        <source>%1 Secret:</source>
        <translation>Sekret %1:</translation>
    </message>
    <message>
        <source>The Application Secret you received from %1</source>
        <translation>Sekret aplikacji otrzymany od %1</translation>
    </message>
    <message>
        <source>EMail Passwords</source>
        <translation>Hasła e-mail</translation>
    </message>
    <message>
        <source> EMail Passwords </source>
        <translation> Hasła e-mail </translation>
    </message>
    <message>
        <source>Keep EMail Passwords in the System Keyring</source>
        <translation>Przechowuj hasła e-mail w systemowym pęku kluczy</translation>
    </message>
    <message>
        <source>When the Desktop runs a Keyring, Passwords are kept there and not in EMailCfg.cds</source>
        <translation>Gdy pulpit udostępnia pęk kluczy, hasła są przechowywane w nim, a nie w EMailCfg.cds</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Options for Tab or run Backup/Restore</source>
        <translation>Zapisz opcje karty lub uruchom kopię zapasową/przywracanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close Options Window</source>
        <translation>Zamknij okno opcji</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help with Options</source>
        <translation>Pomoc dotycząca opcji</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteka</translation>
    </message>
    <message>
        <source>Library folders</source>
        <translation>Foldery biblioteki</translation>
    </message>
    <message>
        <source>The folders whose pictures the library keeps: their stars, labels and tags are shown and searched</source>
        <translation>Foldery, których zdjęcia obejmuje biblioteka: ich gwiazdki, etykiety i tagi są wyświetlane i przeszukiwane</translation>
    </message>
    <message>
        <source>Library folders:</source>
        <translation>Foldery biblioteki:</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>Add a folder to the library (its pictures are read at once)</source>
        <translation>Dodaj folder do biblioteki (jego zdjęcia zostaną od razu odczytane)</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Dodaj...</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Usuń folder</translation>
    </message>
    <message>
        <source>Remove the chosen folder from the library (the pictures and the marks in them stay)</source>
        <translation>Usuń wybrany folder z biblioteki (zdjęcia i zapisane w nich oznaczenia pozostaną)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Marks and tags are kept in the picture files; the library finds them again.</source>
        <translation>Oznaczenia i tagi są przechowywane w plikach zdjęć; biblioteka znajdzie je ponownie.</translation>
    </message>
    <message>
        <source>Select a Folder to Add to the Library</source>
        <translation>Wybierz folder do dodania do biblioteki</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>Nie można znaleźć folderu %1.</translation>
    </message>
    <message>
        <source>Remove %1 from the library?

The pictures stay where they are, with their marks and tags.</source>
        <translation>Usunąć %1 z biblioteki?

Zdjęcia pozostaną na swoich miejscach razem z oznaczeniami i tagami.</translation>
    </message>
</context>
<context>
    <name>TTetherWin1</name>
    <message>
        <source>%1%</source>
        <comment>a percentage</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Postęp przesyłania</translation>
    </message>
    <message>
        <source>Transfer progress in percent</source>
        <translation>Postęp przesyłania w procentach</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancel transfer</source>
        <translation>Anuluj przesyłanie</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Zatrzymywanie…</translation>
    </message>
    <message>
        <source>Stopping %1</source>
        <translation>Zatrzymywanie: %1</translation>
    </message>
    <message>
        <source>Stops %1</source>
        <translation>Zatrzymuje: %1</translation>
    </message>
    <message>
        <source>Stopping: %1</source>
        <translation>Zatrzymywanie: %1</translation>
    </message>
    <message>
        <source>Photos Sent from another Computer or Device</source>
        <translation>Zdjęcia wysłane z innego komputera lub urządzenia</translation>
    </message>
    <message>
        <source>Pair with another Computer</source>
        <translation>Sparuj z innym komputerem</translation>
    </message>
    <message>
        <source>no picture format for this file name</source>
        <translation>brak formatu obrazu dla tej nazwy pliku</translation>
    </message>
    <message>
        <source>Received photos tools</source>
        <translation>Narzędzia odebranych zdjęć</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save the selected Photo to a Folder</source>
        <translation>Zapisz wybrane zdjęcie w folderze</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zapisz wszystkie</translation>
    </message>
    <message>
        <source>Save All Photos to a Folder</source>
        <translation>Zapisz wszystkie zdjęcia w folderze</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>Wybierz tutaj zdjęcie do edycji</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help on Photos sent from another Computer</source>
        <translation>Pomoc dotycząca zdjęć wysłanych z innego komputera</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Add the Photo to the ThumbNails</source>
        <translation>Dodaj zdjęcie do miniatur</translation>
    </message>
    <message>
        <source>Received photo</source>
        <translation>Odebrane zdjęcie</translation>
    </message>
    <message>
        <source>The photo selected in the list</source>
        <translation>Zdjęcie wybrane na liście</translation>
    </message>
    <message>
        <source>Received photos</source>
        <translation>Odebrane zdjęcia</translation>
    </message>
    <message>
        <source>Photos received, newest last</source>
        <translation>Odebrane zdjęcia, najnowsze na końcu</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Transfers between Computers are not available: %1</source>
        <translation>Przesyłanie między komputerami nie jest dostępne: %1</translation>
    </message>
    <message>
        <source>Receiving %1</source>
        <translation>Odbieranie %1</translation>
    </message>
    <message>
        <source>%1 was cancelled.</source>
        <translation>Anulowano: %1.</translation>
    </message>
    <message>
        <source>Receiving %1 was cancelled by the other Computer.</source>
        <translation>Drugi komputer anulował odbieranie %1.</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Kod parowania</translation>
    </message>
    <message>
        <source>Another Computer wants to exchange Photos with this one.

Does it show the code %1 ?

Answer Yes only if both Computers show the same code.</source>
        <translation>Inny komputer chce wymieniać zdjęcia z tym komputerem.

Czy wyświetla kod %1 ?

Odpowiedz Tak tylko wtedy, gdy oba komputery wyświetlają ten sam kod.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Both Computers show the same code</source>
        <translation>Oba komputery wyświetlają ten sam kod</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>The codes differ, or you did not ask for this</source>
        <translation>Kody się różnią lub nie prosiłeś o to</translation>
    </message>
    <message>
        <source>The other Computer stopped the pairing before the code was confirmed; nothing was paired.</source>
        <translation>Drugi komputer przerwał parowanie przed potwierdzeniem kodu; nic nie zostało sparowane.</translation>
    </message>
    <message>
        <source>Transfers between Computers</source>
        <translation>Przesyłanie między komputerami</translation>
    </message>
    <message>
        <source>The received package could not be stored as %1.</source>
        <translation>Nie można zapisać odebranego pakietu jako %1.</translation>
    </message>
    <message>
        <source>Adding the received Photos</source>
        <translation>Dodawanie odebranych zdjęć</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was added.</source>
        <translation>Anulowano: %1; niczego nie dodano.</translation>
    </message>
    <message>
        <source>The Photos sent could not be added: %1</source>
        <translation>Nie można dodać wysłanych zdjęć: %1</translation>
    </message>
    <message>
        <source>The Photos sent were added.</source>
        <translation>Dodano wysłane zdjęcia.</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>Zapisz zdjęcie z miniatury w folderze</translation>
    </message>
    <message>
        <source>The Photo could not be saved as %1: %2</source>
        <translation>Nie można zapisać zdjęcia jako %1: %2</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>Zapisano %1.</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>Zapisz wszystkie zdjęcia z miniatur w wybranym folderze</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>a file name: only the folder chosen is used</comment>
        <translation>dowolna nazwa</translation>
    </message>
    <message>
        <source>These Photos could not be saved:
%1</source>
        <translation>Nie można zapisać tych zdjęć:
%1</translation>
    </message>
</context>
<context>
    <name>TabArea</name>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
</context>
<context>
    <name>TabAreas</name>
    <message>
        <source>It could not be moved aside and is left as it is; changes made now are not saved.</source>
        <translation>Nie można go odłożyć na bok, więc pozostawiono go bez zmian; zmiany wprowadzone teraz nie zostaną zapisane.</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Zachowano go jako „%1”.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizator</translation>
    </message>
    <message>
        <source>The organizer file &quot;%1&quot; could not be read (%2). %3 A new, empty organizer was started.</source>
        <translation>Nie można odczytać pliku organizatora „%1” (%2). %3 Utworzono nowy, pusty organizator.</translation>
    </message>
    <message>
        <source>Slide Shows</source>
        <translation>Pokazy slajdów</translation>
    </message>
    <message>
        <source>These slide show files could not be read: %1. %2 New, empty tables were started.</source>
        <translation>Nie można odczytać tych plików pokazów slajdów: %1. %2 Utworzono nowe, puste tabele.</translation>
    </message>
    <message>
        <source>They are left as they are and not written over.</source>
        <translation>Pozostawiono je bez zmian i nie zostaną nadpisane.</translation>
    </message>
    <message>
        <source>They were kept as %1.</source>
        <translation>Zachowano je jako %1.</translation>
    </message>
    <message>
        <source>It could not be moved aside and is left as it is.</source>
        <translation>Nie można go odłożyć na bok, więc pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>The mail account file &quot;%1&quot; could not be read (%2). %3 The accounts start empty.</source>
        <translation>Nie można odczytać pliku kont pocztowych „%1” (%2). %3 Lista kont jest pusta.</translation>
    </message>
    <message>
        <source>The mail accounts cannot be read: %1</source>
        <translation>Nie można odczytać kont pocztowych: %1</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteka</translation>
    </message>
    <message>
        <source>The library&apos;s folders cannot be saved: %1</source>
        <translation>Nie można zapisać folderów biblioteki: %1</translation>
    </message>
    <message>
        <source>The picture library cannot be opened: %1. Marks and tags are still read from and written into the pictures.</source>
        <translation>Nie można otworzyć biblioteki zdjęć: %1. Oznaczenia i tagi są nadal odczytywane z plików zdjęć i w nich zapisywane.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Cannot open table file &apos;%1&apos;: the file does not exist</source>
        <translation>Nie można otworzyć pliku tabeli „%1”: plik nie istnieje</translation>
    </message>
    <message>
        <source>Cannot open table file &apos;%1&apos;: %2</source>
        <translation>Nie można otworzyć pliku tabeli „%1”: %2</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; a table file holds at most %2 MB)</source>
        <translation>plik jest za duży (%1 B; plik tabeli może mieć najwyżej %2 MB)</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: the unreadable file there cannot be moved aside</source>
        <translation>Nie można zapisać pliku tabeli „%1”: nie można odłożyć na bok znajdującego się tam nieczytelnego pliku</translation>
    </message>
    <message>
        <source>the packet is too large (%1 bytes; a table holds at most %2 MB)</source>
        <translation>pakiet jest za duży (%1 B; tabela może mieć najwyżej %2 MB)</translation>
    </message>
    <message>
        <source>a field definition has no name</source>
        <translation>definicja pola nie ma nazwy</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the unsupported type &apos;%2&apos;</source>
        <translation>pole „%1” ma nieobsługiwany typ „%2”</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the invalid width &apos;%2&apos;</source>
        <translation>pole „%1” ma nieprawidłową szerokość „%2”</translation>
    </message>
    <message>
        <source>not a table file (no DATAPACKET element)</source>
        <translation>to nie jest plik tabeli (brak elementu DATAPACKET)</translation>
    </message>
    <message>
        <source>the field definitions are missing</source>
        <translation>brak definicji pól</translation>
    </message>
    <message>
        <source>the table has no fields</source>
        <translation>tabela nie ma pól</translation>
    </message>
    <message>
        <source>row %1: &apos;%2&apos; is not a valid value for field &apos;%3&apos;</source>
        <translation>wiersz %1: „%2” nie jest prawidłową wartością pola „%3”</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>Cannot read table file &apos;%1&apos;: %2</source>
        <translation>Nie można odczytać pliku tabeli „%1”: %2</translation>
    </message>
    <message>
        <source>The table is too large to be written: a table file holds at most %1 MB, and %2 of its %3 rows fit within that</source>
        <translation>Tabela jest za duża, aby ją zapisać: plik tabeli może mieć najwyżej %1 MB, a mieści się w tym %2 z %3 wierszy</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here could not be kept beside it</source>
        <translation>Plik tabeli „%1” został zmieniony przez inny program od czasu odczytu; nie nadpisano go, a wprowadzonych tu zmian nie można było zachować obok</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here were kept in &apos;%2&apos;</source>
        <translation>Plik tabeli „%1” został zmieniony przez inny program od czasu odczytu; nie nadpisano go, a wprowadzone tu zmiany zachowano w „%2”</translation>
    </message>
    <message>
        <source>The text for field &apos;%1&apos; is too long (%2 characters)</source>
        <translation>Tekst pola „%1” jest za długi (znaki: %2)</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: %2</source>
        <translation>Nie można zapisać pliku tabeli „%1”: %2</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>folder nie istnieje</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>it has %1 fields instead of %2</source>
        <translation>liczba pól: %1 zamiast %2</translation>
    </message>
    <message>
        <source>field %1 is &apos;%2&apos; instead of &apos;%3&apos;</source>
        <translation>pole %1 to „%2” zamiast „%3”</translation>
    </message>
</context>
<context>
    <name>TableBackup</name>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>its fields are not those of the table it would replace</source>
        <translation>jego pola nie odpowiadają tabeli, którą miałby zastąpić</translation>
    </message>
    <message>
        <source>%1: there is no %2 here to replace</source>
        <translation>%1: brak tu %2 do zastąpienia</translation>
    </message>
</context>
<context>
    <name>TagTree</name>
    <message>
        <source>Tags</source>
        <translation>Tagi</translation>
    </message>
    <message>
        <source>New</source>
        <comment>make a new tag</comment>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Make a tag under the one chosen; the pictures chosen in the thumbnails get it</source>
        <translation>Utwórz tag pod wybranym; otrzymają go zdjęcia wybrane w miniaturach</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>rename a tag</comment>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Rename the chosen tag in every picture that has it</source>
        <translation>Zmień nazwę wybranego tagu we wszystkich zdjęciach, które go mają</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete a tag</comment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove the chosen tag from every picture that has it</source>
        <translation>Usuń wybrany tag ze wszystkich zdjęć, które go mają</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Drzewo tagów</translation>
    </message>
    <message>
        <source>Click a tag to show its pictures; drag a tag onto another to move it, onto the thumbnails to tag the chosen pictures; drop pictures on a tag to tag them</source>
        <translation>Kliknij tag, aby pokazać jego zdjęcia; przeciągnij tag na inny, aby go przenieść, albo na miniatury, aby oznaczyć nim wybrane zdjęcia; upuść zdjęcia na tagu, aby je nim oznaczyć</translation>
    </message>
    <message>
        <source>Tags being written</source>
        <translation>Zapisywanie tagów</translation>
    </message>
    <message>
        <source>Pictures written with the changed tag</source>
        <translation>Zdjęcia zapisane ze zmienionym tagiem</translation>
    </message>
    <message>
        <source>%1, %2 picture</source>
        <translation>%1, zdjęcia: %2</translation>
    </message>
    <message>
        <source>%1, %2 pictures</source>
        <translation>%1, zdjęcia: %2</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Nowy tag</translation>
    </message>
    <message>
        <source>Name of the new tag:</source>
        <translation>Nazwa nowego tagu:</translation>
    </message>
    <message>
        <source>Name of the new tag under %1:</source>
        <translation>Nazwa nowego tagu pod %1:</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Zmień nazwę tagu</translation>
    </message>
    <message>
        <source>New name of the tag %1 (in every picture that has it):</source>
        <translation>Nowa nazwa tagu %1 (we wszystkich zdjęciach, które go mają):</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Usuń tag</translation>
    </message>
    <message>
        <source>Remove the tag %1 and the tags under it from %2 pictures? It is removed from the files themselves.</source>
        <translation>Usunąć tag %1 i tagi pod nim ze zdjęć (%2)? Tag zostanie usunięty z samych plików.</translation>
    </message>
</context>
<context>
    <name>TextSubTab</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Enter Text to Add to Photo</source>
        <translation>Wpisz tekst do dodania do zdjęcia</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Select Font to Add to Photo</source>
        <translation>Wybierz czcionkę tekstu dodawanego do zdjęcia</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the font</comment>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Set Size of Font</source>
        <translation>Ustaw rozmiar czcionki</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Przekreślenie</translation>
    </message>
    <message>
        <source>Select Font Color:</source>
        <translation>Wybierz kolor czcionki:</translation>
    </message>
    <message>
        <source>Add Text to Photo</source>
        <translation>Dodaj tekst do zdjęcia</translation>
    </message>
    <message>
        <source>Activate Add Text to Photo</source>
        <translation>Włącz dodawanie tekstu do zdjęcia</translation>
    </message>
</context>
<context>
    <name>ThumbListModel</name>
    <message>
        <source>%1 picture</source>
        <comment>a file format: JPG picture</comment>
        <translation>Obraz %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pikseli</translation>
    </message>
</context>
<context>
    <name>ThumbMark</name>
    <message>
        <source>Unreadable picture</source>
        <translation>Nieczytelne zdjęcie</translation>
    </message>
    <message>
        <source>Damaged picture</source>
        <translation>Uszkodzone zdjęcie</translation>
    </message>
    <message>
        <source>The file is damaged: only part of the picture could be read.</source>
        <translation>Plik jest uszkodzony: odczytano tylko część zdjęcia.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Nie można odczytać pliku (%1).</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <comment>drawn on a picture that cannot be read</comment>
        <translation>Nieczytelne</translation>
    </message>
</context>
<context>
    <name>ThumbMarking</name>
    <message>
        <source>No stars</source>
        <translation>Bez oceny</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>Ocena 1</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>Ocena %1</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Odrzucone</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Wybrane</translation>
    </message>
    <message>
        <source>Pick removed</source>
        <translation>Usunięto wybór</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Nieoznaczone</translation>
    </message>
    <message>
        <source>Label removed</source>
        <translation>Usunięto etykietę</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>Etykieta: %1</translation>
    </message>
    <message>
        <source>Marks changed</source>
        <translation>Zmieniono oznaczenia</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 zdjęcie</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>zdjęcia: %1</translation>
    </message>
    <message>
        <source>Marks restored</source>
        <translation>Przywrócono oznaczenia</translation>
    </message>
    <message>
        <source>The marks could not be written into %1, nor into a sidecar file beside it:

%2</source>
        <translation>Nie można zapisać oznaczeń w %1 ani w pliku pobocznym obok niego:

%2</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… i %1 więcej.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what was done: on how many pictures</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2 in sidecar files: the pictures cannot be written)</source>
        <translation>%1 (%2 w plikach pobocznych: nie można zapisać zdjęć)</translation>
    </message>
    <message>
        <source>all</source>
        <comment>all of the pictures</comment>
        <translation>wszystkie</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Oznaczenia</translation>
    </message>
    <message>
        <source>%1 on the chosen pictures</source>
        <comment>a mark: 4 stars on the chosen pictures</comment>
        <translation>%1 dla wybranych zdjęć</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>a colour label</comment>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Bez etykiety</translation>
    </message>
    <message>
        <source>Pick</source>
        <comment>verb: mark as picked</comment>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Reject</source>
        <comment>verb: mark as rejected</comment>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Usuń oznaczenie</translation>
    </message>
    <message>
        <source>Undo marks</source>
        <translation>Cofnij oznaczenia</translation>
    </message>
    <message>
        <source>Give the pictures of the last change the marks they had before</source>
        <translation>Przywróć zdjęciom z ostatniej zmiany ich poprzednie oznaczenia</translation>
    </message>
</context>
<context>
    <name>ThumbMarksOverlay</name>
    <message>
        <source>rejected</source>
        <translation>odrzucone</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>Ocena 1</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>Ocena %1</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>wybrane</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>Etykieta: %1</translation>
    </message>
</context>
<context>
    <name>ThumbnailLoader</name>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>not a decodable picture</source>
        <translation>to nie jest obraz, który można zdekodować</translation>
    </message>
</context>
<context>
    <name>ThumbsArea</name>
    <message>
        <source>Picture types</source>
        <translation>Typy zdjęć</translation>
    </message>
    <message>
        <source>Select Picture Types to Show</source>
        <translation>Wybierz typy zdjęć do wyświetlenia</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>Albumy zdjęć</translation>
    </message>
    <message>
        <source>Select Photo Album to Show</source>
        <translation>Wybierz album do wyświetlenia</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Pokazy slajdów</translation>
    </message>
    <message>
        <source>Select Slide Show to Show</source>
        <translation>Wybierz pokaz slajdów do wyświetlenia</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniatury</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Oznaczenia</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Wczytywanie miniatur</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Zapisz zdjęcie z miniatury w folderze</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>Saved %1. %2</source>
        <translation>Zapisano %1. %2</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail</source>
        <translation>Zapisz zdjęcie z miniatury</translation>
    </message>
    <message>
        <source>Saved %1.

%2</source>
        <translation>Zapisano %1.

%2</translation>
    </message>
    <message>
        <source>Find similar pictures</source>
        <translation>Znajdź podobne zdjęcia</translation>
    </message>
    <message>
        <source>The pictures of the library that look like the chosen one, nearest first</source>
        <translation>Zdjęcia z biblioteki podobne do wybranego, najbardziej podobne najpierw</translation>
    </message>
    <message>
        <source>Find duplicates...</source>
        <translation>Znajdź duplikaty...</translation>
    </message>
    <message>
        <source>Groups of copies among the library&apos;s pictures, to keep one of each</source>
        <translation>Grupy kopii wśród zdjęć biblioteki, aby zachować po jednym z każdej</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline of the dates taken</source>
        <translation>Oś czasu dat wykonania</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Back to the months or years around this period</source>
        <translation>Wróć do miesięcy lub lat wokół tego okresu</translation>
    </message>
    <message>
        <source>Pictures per year taken: %1</source>
        <translation>Zdjęcia według roku wykonania: %1</translation>
    </message>
    <message>
        <source>Pictures per month taken: %1</source>
        <translation>Zdjęcia według miesiąca wykonania: %1</translation>
    </message>
    <message>
        <source>Pictures per day taken: %1</source>
        <translation>Zdjęcia według dnia wykonania: %1</translation>
    </message>
</context>
<context>
    <name>TimelineChart</name>
    <message>
        <source>Pictures by date taken</source>
        <translation>Zdjęcia według daty wykonania</translation>
    </message>
    <message>
        <source>No dated pictures</source>
        <translation>Brak zdjęć z datą</translation>
    </message>
    <message>
        <source>%1: %2 pictures</source>
        <comment>a month or year: how many pictures</comment>
        <translation>%1: zdjęcia: %2</translation>
    </message>
    <message>
        <source>%1 years from %2 to %3</source>
        <translation>Lata: %1, od %2 do %3</translation>
    </message>
    <message>
        <source>%1 months from %2 to %3</source>
        <translation>Miesiące: %1, od %2 do %3</translation>
    </message>
    <message>
        <source>%1 days from %2 to %3</source>
        <translation>Dni: %1, od %2 do %3</translation>
    </message>
    <message>
        <source>%1; chosen %2, %3 pictures; arrow keys choose, Return shows it</source>
        <translation>%1; wybrano %2, zdjęcia: %3; klawisze strzałek wybierają, Enter pokazuje</translation>
    </message>
</context>
<context>
    <name>TransferMessages</name>
    <message>
        <source>Cannot open the transfer port: %1</source>
        <translation>Nie można otworzyć portu przesyłania: %1</translation>
    </message>
    <message>
        <source>Cannot open a discovery port (%1 to %2): %3</source>
        <translation>Nie można otworzyć portu wykrywania (od %1 do %2): %3</translation>
    </message>
    <message>
        <source>Copies on other computers are not looked for.</source>
        <translation>Kopie na innych komputerach nie są wyszukiwane.</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>Drugi komputer zamknął połączenie.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>Połączenie zostało zamknięte.</translation>
    </message>
    <message>
        <source>The other computer did not answer in time.</source>
        <translation>Drugi komputer nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>The pairing with the other computer was not confirmed in time; nothing was paired.</source>
        <translation>Parowanie z drugim komputerem nie zostało potwierdzone na czas; nic nie zostało sparowane.</translation>
    </message>
    <message>
        <source>The pairing was not confirmed.</source>
        <translation>Parowanie nie zostało potwierdzone.</translation>
    </message>
    <message>
        <source>The other user did not confirm the pairing code.</source>
        <translation>Drugi użytkownik nie potwierdził kodu parowania.</translation>
    </message>
    <message>
        <source>Another pairing is waiting for an answer; try again in a moment.</source>
        <translation>Inne parowanie czeka na odpowiedź; spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>The other computer answered with a wrong password.</source>
        <translation>Drugi komputer odpowiedział błędnym hasłem.</translation>
    </message>
    <message>
        <source>The other computer runs a version of the program this one cannot talk to.</source>
        <translation>Na drugim komputerze działa wersja programu, z którą ten program nie może się porozumieć.</translation>
    </message>
    <message>
        <source>The other computer is not a copy of this program.</source>
        <translation>Drugi komputer nie jest kopią tego programu.</translation>
    </message>
    <message>
        <source>The other computer did not say who it is.</source>
        <translation>Drugi komputer nie przedstawił się.</translation>
    </message>
    <message>
        <source>Warning: the other computer (%1) presents a different certificate than the one you trusted before. The connection was refused; if that computer&apos;s program was reinstalled, pair it again.</source>
        <translation>Ostrzeżenie: drugi komputer (%1) przedstawia inny certyfikat niż ten, któremu wcześniej zaufano. Połączenie zostało odrzucone; jeśli program na tamtym komputerze został zainstalowany ponownie, sparuj go jeszcze raz.</translation>
    </message>
    <message>
        <source>Connections from other computers are not accepted.</source>
        <translation>Połączenia z innych komputerów nie są przyjmowane.</translation>
    </message>
    <message>
        <source>The other computer presented no certificate.</source>
        <translation>Drugi komputer nie przedstawił certyfikatu.</translation>
    </message>
    <message>
        <source>The other computer sent something this program does not understand (%1); the connection was closed.</source>
        <translation>Drugi komputer wysłał coś, czego ten program nie rozumie (%1); połączenie zostało zamknięte.</translation>
    </message>
    <message>
        <source>The other computer refused the connection.</source>
        <translation>Drugi komputer odrzucił połączenie.</translation>
    </message>
    <message>
        <source>The transfer stalled and was stopped.</source>
        <translation>Przesyłanie utknęło i zostało zatrzymane.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>Something was sent that this program does not accept; it was refused.</source>
        <translation>Wysłano coś, czego ten program nie przyjmuje; zostało to odrzucone.</translation>
    </message>
    <message>
        <source>A transfer of %1 MB was refused: it is larger than this program accepts.</source>
        <translation>Odrzucono przesyłanie %1 MB: to więcej, niż przyjmuje ten program.</translation>
    </message>
    <message>
        <source>Too many transfers at once.</source>
        <translation>Zbyt wiele jednoczesnych przesyłań.</translation>
    </message>
    <message>
        <source>The received file cannot be written in %1.</source>
        <translation>Nie można zapisać odebranego pliku w %1.</translation>
    </message>
    <message>
        <source>The transfer cannot be received: %1</source>
        <translation>Nie można odebrać przesyłanych danych: %1</translation>
    </message>
    <message>
        <source>A transfer arrived incomplete and was dropped: %1</source>
        <translation>Przesyłanie dotarło niekompletne i zostało odrzucone: %1</translation>
    </message>
    <message>
        <source>The other computer refused the transfer: %1</source>
        <translation>Drugi komputer odrzucił przesyłanie: %1</translation>
    </message>
    <message>
        <source>The other computer ignored the transfer.</source>
        <translation>Drugi komputer zignorował przesyłanie.</translation>
    </message>
    <message>
        <source>The other computer cancelled the transfer.</source>
        <translation>Drugi komputer anulował przesyłanie.</translation>
    </message>
</context>
<context>
    <name>TransitionRenderer</name>
    <message>
        <source>offscreen OpenGL needs the application&apos;s thread</source>
        <translation>pozaekranowy OpenGL wymaga wątku aplikacji</translation>
    </message>
    <message>
        <source>no OpenGL context could be created</source>
        <translation>nie można utworzyć kontekstu OpenGL</translation>
    </message>
    <message>
        <source>no offscreen OpenGL surface could be made current</source>
        <translation>nie można uaktywnić pozaekranowej powierzchni OpenGL</translation>
    </message>
    <message>
        <source>the shader of %1 does not compile: %2</source>
        <translation>nie można skompilować shadera %1: %2</translation>
    </message>
    <message>
        <source>no current OpenGL context</source>
        <translation>brak bieżącego kontekstu OpenGL</translation>
    </message>
    <message>
        <source>OpenGL ES %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL ES %1.%2 jest za stary (wymagany 3.0)</translation>
    </message>
    <message>
        <source>OpenGL ES cannot draw into float textures here</source>
        <translation>OpenGL ES nie może tu rysować do tekstur zmiennoprzecinkowych</translation>
    </message>
    <message>
        <source>OpenGL %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL %1.%2 jest za stary (wymagany 3.0)</translation>
    </message>
    <message>
        <source>the shaders do not compile: %1</source>
        <translation>nie można skompilować shaderów: %1</translation>
    </message>
</context>
<context>
    <name>TurningObjectRenderer</name>
    <message>
        <source>the object shaders do not compile: %1</source>
        <translation>nie można skompilować shaderów obiektu: %1</translation>
    </message>
    <message>
        <source>the object shaders do not link: %1</source>
        <translation>nie można połączyć shaderów obiektu: %1</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>cannot delete %1: %2</source>
        <translation>nie można usunąć %1: %2</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <source>The undo step &quot;%1&quot; could not be saved: %2</source>
        <translation>Nie można zapisać kroku cofania „%1”: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; was not saved: %2</source>
        <translation>Nie zapisano kroku cofania „%1”: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; could not be deleted: %2</source>
        <translation>Nie można usunąć kroku cofania „%1”: %2</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>The video is not open</source>
        <translation>Wideo nie jest otwarte</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>Wideo nie ma strumienia dźwięku</translation>
    </message>
</context>
<context>
    <name>WebAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>nie można zastąpić folderu %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>strona musi mieć nazwę</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>nie można utworzyć folderu w %1: %2</translation>
    </message>
    <message>
        <source>cannot create a folder in %1</source>
        <translation>nie można utworzyć folderu w %1</translation>
    </message>
    <message>
        <source>Making web copies - %1</source>
        <translation>Tworzenie kopii dla sieci – %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>Nie można utworzyć %1: %2</translation>
    </message>
    <message>
        <source>Could not add %1: %2</source>
        <translation>Nie można dodać %1: %2</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>Żadne archiwum nie jest otwarte.</translation>
    </message>
    <message>
        <source>Unsafe entry name: %1</source>
        <translation>Niebezpieczna nazwa pozycji: %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Nie można odczytać %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive: %2</source>
        <translation>%1 nie jest czytelnym archiwum zip: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive.</source>
        <translation>%1 nie jest czytelnym archiwum zip.</translation>
    </message>
    <message>
        <source>The archive holds too many entries (%1; at most %2).</source>
        <translation>Archiwum zawiera zbyt wiele pozycji (%1; najwyżej %2).</translation>
    </message>
    <message>
        <source>The archive holds a link (%1); links are not extracted.</source>
        <translation>Archiwum zawiera dowiązanie (%1); dowiązania nie są wypakowywane.</translation>
    </message>
    <message>
        <source>The archive holds a folder (%1); only files are accepted.</source>
        <translation>Archiwum zawiera folder (%1); przyjmowane są tylko pliki.</translation>
    </message>
    <message>
        <source>The archive holds an unsafe entry name (%1).</source>
        <translation>Archiwum zawiera niebezpieczną nazwę pozycji (%1).</translation>
    </message>
    <message>
        <source>The archive holds an encrypted entry (%1).</source>
        <translation>Archiwum zawiera zaszyfrowaną pozycję (%1).</translation>
    </message>
    <message>
        <source>The entry %1 is too large (%2 bytes; at most %3).</source>
        <translation>Pozycja %1 jest za duża (%2 B; najwyżej %3).</translation>
    </message>
    <message>
        <source>The archive&apos;s entries are too large together (more than %1 bytes).</source>
        <translation>Pozycje archiwum są łącznie za duże (ponad %1 B).</translation>
    </message>
    <message>
        <source>The archive of %1 KB would expand to %2 MB, far more than photos and media ever shrink (at most %3 times); it was refused as damaged or harmful.</source>
        <translation>Archiwum o rozmiarze %1 KB rozpakowałoby się do %2 MB, znacznie więcej, niż kiedykolwiek kurczą się zdjęcia i multimedia (najwyżej %3 razy); odrzucono je jako uszkodzone lub szkodliwe.</translation>
    </message>
    <message>
        <source>Cannot read %1 from the archive: %2</source>
        <translation>Nie można odczytać %1 z archiwum: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1</source>
        <translation>Nie można zapisywać w %1</translation>
    </message>
    <message>
        <source>The archive is damaged (%1): %2</source>
        <translation>Archiwum jest uszkodzone (%1): %2</translation>
    </message>
    <message>
        <source>The entry %1 holds more than it declares.</source>
        <translation>Pozycja %1 zawiera więcej danych, niż deklaruje.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>The archive is damaged (%1 is shorter than it declares).</source>
        <translation>Archiwum jest uszkodzone (%1 jest krótszy, niż deklaruje).</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>The entry %1 would be written outside %2.</source>
        <translation>Pozycja %1 zostałaby zapisana poza %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>Nie można zapisać %1: istnieje folder o tej nazwie.</translation>
    </message>
    <message>
        <source>The archive holds no %1.</source>
        <translation>Archiwum nie zawiera %1.</translation>
    </message>
    <message>
        <source>The entry %1 is too large.</source>
        <translation>Pozycja %1 jest za duża.</translation>
    </message>
    <message>
        <source>The archive is damaged (%1).</source>
        <translation>Archiwum jest uszkodzone (%1).</translation>
    </message>
</context>
<context>
    <name>orvane::duplicates::DuplicatesWindow</name>
    <message>
        <source>Byte-identical files only</source>
        <translation>Tylko pliki identyczne bajt po bajcie</translation>
    </message>
    <message>
        <source>Identical: other size or format</source>
        <translation>Identyczne: inny rozmiar lub format</translation>
    </message>
    <message>
        <source>Copies: also recompressed, cropped, brightened</source>
        <translation>Kopie: także ponownie skompresowane, przycięte, rozjaśnione</translation>
    </message>
    <message>
        <source>Similar pictures</source>
        <translation>Podobne zdjęcia</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>Ocena %1</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>odrzucone</translation>
    </message>
    <message>
        <source>pick</source>
        <translation>wybrane</translation>
    </message>
    <message>
        <source>%1 keywords</source>
        <translation>słowa kluczowe: %1</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>podpis</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>aparat</translation>
    </message>
    <message>
        <source>position</source>
        <translation>położenie</translation>
    </message>
    <message>
        <source>no metadata</source>
        <translation>brak metadanych</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Znajdź duplikaty</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>Znajdź duplikaty</translation>
    </message>
    <message>
        <source>Identical</source>
        <translation>Identyczne</translation>
    </message>
    <message>
        <source>How alike the pictures must be</source>
        <translation>Jak bardzo podobne muszą być zdjęcia</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Podobne</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Szukaj</translation>
    </message>
    <message>
        <source>Find the groups</source>
        <translation>Znajdź grupy</translation>
    </message>
    <message>
        <source>Grouping progress</source>
        <translation>Postęp grupowania</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancel the grouping</source>
        <translation>Anuluj grupowanie</translation>
    </message>
    <message>
        <source>No groups yet.</source>
        <translation>Nie ma jeszcze grup.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>&amp;Previous group</source>
        <translation>&amp;Poprzednia grupa</translation>
    </message>
    <message>
        <source>&amp;Next group</source>
        <translation>&amp;Następna grupa</translation>
    </message>
    <message>
        <source>&amp;Keep this one</source>
        <translation>&amp;Zachowaj to</translation>
    </message>
    <message>
        <source>Keep the chosen picture and move the others to the trash</source>
        <translation>Zachowaj wybrane zdjęcie, a pozostałe przenieś do kosza</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Looking for copies...</source>
        <translation>Wyszukiwanie kopii...</translation>
    </message>
    <message>
        <source>Looking for pictures like %1...</source>
        <translation>Wyszukiwanie zdjęć podobnych do %1...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Odczytywanie...</translation>
    </message>
    <message>
        <source>(cannot be shown)</source>
        <translation>(nie można wyświetlić)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Zdjęcie %1</translation>
    </message>
    <message>
        <source>Keep (suggested)</source>
        <translation>Zachowaj (proponowane)</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Zachowaj %1</translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation>data nieznana</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (różni się)</translation>
    </message>
    <message>
        <source>%1 · %2 bits apart</source>
        <comment>a file name · how far its picture is from the suggested one</comment>
        <translation>%1 · różnica: %2 bitów</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures, byte-identical</source>
        <translation>Grupa %1 z %2: zdjęcia: %3, identyczne bajt po bajcie</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures</source>
        <translation>Grupa %1 z %2: zdjęcia: %3</translation>
    </message>
    <message>
        <source>No copies found.</source>
        <translation>Nie znaleziono kopii.</translation>
    </message>
    <message>
        <source>Nothing was moved: the marks of the copies could not be given to %1 (%2).</source>
        <translation>Niczego nie przeniesiono: nie można przenieść oznaczeń kopii do %1 (%2).</translation>
    </message>
    <message>
        <source>%1 file moved to the trash, %2 freed.</source>
        <translation>Przeniesiono do kosza plik: %1, zwolniono %2.</translation>
    </message>
    <message>
        <source>%1 files moved to the trash, %2 freed.</source>
        <translation>Przeniesiono do kosza pliki: %1, zwolniono %2.</translation>
    </message>
    <message>
        <source>%1 Not moved: %2</source>
        <comment>the summary, then the files not moved</comment>
        <translation>%1 Nie przeniesiono: %2</translation>
    </message>
    <message>
        <source>The picture library could not be read: %1</source>
        <translation>Nie można odczytać biblioteki zdjęć: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportListModel</name>
    <message>
        <source>No date</source>
        <translation>Brak daty</translation>
    </message>
    <message>
        <source>%1 (RAW)</source>
        <comment>a file name: the RAW file of a pair</comment>
        <translation>%1 (RAW)</translation>
    </message>
    <message>
        <source>%1, imported before</source>
        <translation>%1, zaimportowane wcześniej</translation>
    </message>
    <message>
        <source>Imported before: %1</source>
        <translation>Zaimportowane wcześniej: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportWindow</name>
    <message>
        <source>Import from Camera, Phone or Card</source>
        <translation>Importuj z aparatu, telefonu lub karty</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Z:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>The camera, phone or folder to import from</source>
        <translation>Aparat, telefon lub folder, z którego nastąpi import</translation>
    </message>
    <message>
        <source>No camera or phone found</source>
        <translation>Nie znaleziono aparatu ani telefonu</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Folder...</translation>
    </message>
    <message>
        <source>Import from a folder</source>
        <translation>Importuj z folderu</translation>
    </message>
    <message>
        <source>A memory card, a phone mounted as a disk or any folder with pictures</source>
        <translation>Karta pamięci, telefon zamontowany jako dysk lub dowolny folder ze zdjęciami</translation>
    </message>
    <message>
        <source>New only</source>
        <translation>Tylko nowe</translation>
    </message>
    <message>
        <source>Leave out the pictures imported before (greyed out)</source>
        <translation>Pomiń zdjęcia zaimportowane wcześniej (wyszarzone)</translation>
    </message>
    <message>
        <source>Pictures on the device</source>
        <translation>Zdjęcia na urządzeniu</translation>
    </message>
    <message>
        <source>Newest first, by day; tick the pictures to import</source>
        <translation>Najnowsze najpierw, według dni; zaznacz zdjęcia do zaimportowania</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Folder docelowy</translation>
    </message>
    <message>
        <source>The folder the pictures go into</source>
        <translation>Folder, do którego trafią zdjęcia</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Choose the destination folder</source>
        <translation>Wybierz folder docelowy</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Foldery:</translation>
    </message>
    <message>
        <source>Folder template</source>
        <translation>Szablon folderów</translation>
    </message>
    <message>
        <source>Folders under the destination: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</source>
        <translation>Foldery w miejscu docelowym: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</translation>
    </message>
    <message>
        <source>Names:</source>
        <translation>Nazwy:</translation>
    </message>
    <message>
        <source>Name template</source>
        <translation>Szablon nazw</translation>
    </message>
    <message>
        <source>File names: {name} as on the camera, {date} {time}, {camera}</source>
        <translation>Nazwy plików: {name} jak w aparacie, {date} {time}, {camera}</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Where the first picture will go</source>
        <translation>Dokąd trafi pierwsze zdjęcie</translation>
    </message>
    <message>
        <source>Delete from the device after import</source>
        <translation>Usuń z urządzenia po imporcie</translation>
    </message>
    <message>
        <source>Only pictures whose copy was checked are deleted; you are asked first</source>
        <translation>Usuwane są tylko zdjęcia, których kopia została sprawdzona; najpierw pojawi się pytanie</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot;</source>
        <translation>Album „%1”</translation>
    </message>
    <message>
        <source>Make an album of the import</source>
        <translation>Utwórz album z importu</translation>
    </message>
    <message>
        <source>List the imported pictures in an album named after today</source>
        <translation>Wymień zaimportowane zdjęcia w albumie nazwanym dzisiejszą datą</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Postęp importu</translation>
    </message>
    <message>
        <source>Bytes copied of all</source>
        <translation>Skopiowane bajty z całości</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Files, bytes and time left</source>
        <translation>Pliki, bajty i pozostały czas</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Copy the ticked pictures</source>
        <translation>Skopiuj zaznaczone zdjęcia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Stop the import; the pictures copied so far stay</source>
        <translation>Przerwij import; skopiowane dotąd zdjęcia pozostaną</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close the import window</source>
        <translation>Zamknij okno importu</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>What the device holds and what the last import did</source>
        <translation>Zawartość urządzenia i wynik ostatniego importu</translation>
    </message>
    <message>
        <source>Import from a Folder</source>
        <translation>Importuj z folderu</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importuj do</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>Folder %1</translation>
    </message>
    <message>
        <source>Reading the device...</source>
        <translation>Odczytywanie urządzenia...</translation>
    </message>
    <message>
        <source>%1: %2 files, %3 new</source>
        <translation>%1: pliki: %2, nowe: %3</translation>
    </message>
    <message>
        <source>no destination folder</source>
        <translation>brak folderu docelowego</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>np. %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>Import %1</source>
        <comment>a button: import this many pictures</comment>
        <translation>Importuj (%1)</translation>
    </message>
    <message>
        <source>Delete the %1 pictures from %2 once each copy is checked?</source>
        <translation>Usunąć zdjęcia (%1) z %2 po sprawdzeniu każdej kopii?</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importowanie...</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>pliki: %1 z %2, %3 z %4</translation>
    </message>
    <message>
        <source>%1, about %2 s left</source>
        <comment>files and bytes copied, then the time left</comment>
        <translation>%1, pozostało około %2 s</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <comment>a file that was not imported</comment>
        <translation>Nieudane: %1</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TransitionView</name>
    <message>
        <source>Slide show picture</source>
        <translation>Zdjęcie pokazu slajdów</translation>
    </message>
    <message>
        <source>The picture being shown and the transition to the next one</source>
        <translation>Wyświetlane zdjęcie i przejście do następnego</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TurningObjectView</name>
    <message>
        <source>Turning picture</source>
        <translation>Obracające się zdjęcie</translation>
    </message>
    <message>
        <source>The picture shown on a turning 3D object</source>
        <translation>Zdjęcie wyświetlane na obracającym się obiekcie 3D</translation>
    </message>
</context>
</TS>
