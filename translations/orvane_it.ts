<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AlbumChooser</name>
    <message>
        <source>Photo albums</source>
        <translation>Album di foto</translation>
    </message>
    <message>
        <source>The photo albums to choose from</source>
        <translation>Gli album di foto tra cui scegliere</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Use the chosen album</source>
        <translation>Usa l&apos;album scelto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose no album</source>
        <translation>Non scegliere alcun album</translation>
    </message>
    <message>
        <source>There is no photo album yet: make one on the Organize tab first</source>
        <translation>Non c&apos;è ancora nessun album di foto: crearne prima uno nella scheda Organizza</translation>
    </message>
    <message>
        <source>; 1 file of the album is not on disk and was skipped</source>
        <translation>; 1 file dell&apos;album non è sul disco ed è stato saltato</translation>
    </message>
    <message numerus="yes">
        <source>; %n files of the album are not on disk and were skipped</source>
        <translation>
            <numerusform>; %n file dell&apos;album non è sul disco ed è stato saltato</numerusform>
            <numerusform>; %n file dell&apos;album non sono sul disco e sono stati saltati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AlbumZip</name>
    <message>
        <source>%1: the file is missing</source>
        <translation>%1: il file manca</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>cannot write the file: it is a folder</source>
        <translation>impossibile scrivere il file: è una cartella</translation>
    </message>
    <message>
        <source>cannot create the file: %1</source>
        <translation>impossibile creare il file: %1</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>impossibile scrivere il file</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>impossibile scrivere il file: %1</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>impossibile sostituire il file: %1</translation>
    </message>
</context>
<context>
    <name>Attachments</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The attachment could not be saved as %1: %2.</source>
        <translation>Impossibile salvare l&apos;allegato come %1: %2.</translation>
    </message>
</context>
<context>
    <name>BatchArea</name>
    <message>
        <source>Batch files</source>
        <translation>File batch</translation>
    </message>
    <message>
        <source>Files to work through; open them with the Open button</source>
        <translation>File da elaborare; aprirli con il pulsante Apri</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>Save Files to Location:</source>
        <translation>Salva i file in:</translation>
    </message>
    <message>
        <source>Save files to location</source>
        <translation>Salva i file in</translation>
    </message>
    <message>
        <source>Double Click to locate Folder or File Location</source>
        <translation>Doppio clic per cercare la cartella o il percorso del file</translation>
    </message>
    <message>
        <source>Locate folder or file</source>
        <translation>Cerca cartella o file</translation>
    </message>
    <message>
        <source>Choose the folder or file name in a dialog</source>
        <translation>Scegli la cartella o il nome del file in una finestra di dialogo</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Usa album...</translation>
    </message>
    <message>
        <source>List the pictures of a photo album to work through</source>
        <translation>Elenca le immagini di un album di foto da elaborare</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy the files into the folder</source>
        <translation>Copia i file nella cartella</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Move the files into the folder</source>
        <translation>Sposta i file nella cartella</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Copy the files under the name with a running number, then delete them</source>
        <translation>Copia i file con il nome e un numero progressivo, poi li elimina</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Attach the files to a new e-mail</source>
        <translation>Allega i file a un nuovo messaggio e-mail</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Write the files again with the quick adjustments</source>
        <translation>Riscrive i file con le regolazioni rapide</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Make linked HTML pages of thumbnails</source>
        <translation>Crea pagine HTML collegate di miniature</translation>
    </message>
    <message>
        <source>Merge 12</source>
        <translation>Unisci 12</translation>
    </message>
    <message>
        <source>Lay up to twelve pictures out on one sheet</source>
        <translation>Dispone fino a dodici immagini su un unico foglio</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Write the files again in the format chosen beside, into the folder</source>
        <translation>Riscrive i file nel formato scelto accanto, nella cartella</translation>
    </message>
    <message>
        <source>HTML album</source>
        <translation>Album HTML</translation>
    </message>
    <message>
        <source>Convert to format</source>
        <translation>Converti nel formato</translation>
    </message>
    <message>
        <source>The format Convert writes the files in</source>
        <translation>Il formato in cui Converti scrive i file</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>a file format: JPG file</comment>
        <translation>File %1</translation>
    </message>
    <message>
        <source>Run the process</source>
        <translation>Esegui l&apos;operazione</translation>
    </message>
    <message>
        <source>Run the Process</source>
        <translation>Esegui operazione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Avanzamento batch</translation>
    </message>
    <message>
        <source>Files done of the batch run</source>
        <translation>File completati dell&apos;elaborazione batch</translation>
    </message>
    <message>
        <source>Cancel the batch run</source>
        <translation>Annulla l&apos;elaborazione batch</translation>
    </message>
    <message>
        <source>Stop after the files being written</source>
        <translation>Si ferma dopo i file in scrittura</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>A batch run is going on: add the files when it has ended</source>
        <translation>È in corso un&apos;elaborazione batch: aggiungere i file quando è terminata</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already in the list and listed once</source>
        <translation>
            <numerusform>%n file era già nell&apos;elenco ed è elencato una sola volta</numerusform>
            <numerusform>%n file erano già nell&apos;elenco e sono elencati una sola volta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already in the list and listed once</source>
        <translation>
            <numerusform>%n file era già nell&apos;elenco ed è elencato una sola volta</numerusform>
            <numerusform>%n file erano già nell&apos;elenco e sono elencati una sola volta</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder to Move or Copy Files To, Enter Name for Rename</source>
        <translation>Seleziona la cartella in cui spostare o copiare i file, o inserisci il nome per rinominarli</translation>
    </message>
    <message>
        <source>Html Page</source>
        <translation>Pagina HTML</translation>
    </message>
    <message>
        <source>You have not Selected any Files, Click the Open button and use the Shift or Ctrl Keys to select Multiple Files.</source>
        <translation>Non è stato selezionato alcun file. Fare clic sul pulsante Apri e usare i tasti Maiusc o Ctrl per selezionare più file.</translation>
    </message>
    <message>
        <source>Double Click the field below to locate the folder to copy, move or rename the files.</source>
        <translation>Fare doppio clic sul campo sottostante per cercare la cartella in cui copiare, spostare o rinominare i file.</translation>
    </message>
    <message>
        <source>You must Enter a Name with path to copy to give the files to be renamed.</source>
        <translation>Inserire un nome con percorso da assegnare ai file da rinominare.</translation>
    </message>
    <message>
        <source>Cancelled: the merge sheet was not made</source>
        <translation>Annullato: il foglio di unione non è stato creato</translation>
    </message>
    <message>
        <source>Merge sheet of %1</source>
        <translation>Foglio di unione di %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n immagine</numerusform>
            <numerusform>%n immagini</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n immagine</numerusform>
            <numerusform>%n immagini</numerusform>
        </translation>
    </message>
    <message>
        <source>left out (cannot be read): %1</source>
        <translation>omessa (illeggibile): %1</translation>
    </message>
    <message>
        <source>not wholly on the sheet (too large for the room left): %1</source>
        <translation>non interamente sul foglio (troppo grande per lo spazio rimasto): %1</translation>
    </message>
    <message>
        <source>shown only (%1 is not a sheet format)</source>
        <translation>solo visualizzato (%1 non è un formato per il foglio)</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>non salvato</translation>
    </message>
    <message>
        <source>%1 saved as %2</source>
        <translation>%1 salvato come %2</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name for the merge sheet.</source>
        <translation>%1 è una cartella. Inserire un nome di file per il foglio di unione.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a folder</source>
        <translation>Il foglio di unione non è stato creato: %1 è una cartella</translation>
    </message>
    <message>
        <source>%1 is one of the listed pictures. Enter another name for the merge sheet.</source>
        <translation>%1 è una delle immagini elencate. Inserire un altro nome per il foglio di unione.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a listed picture</source>
        <translation>Il foglio di unione non è stato creato: %1 è un&apos;immagine elencata</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 was kept</source>
        <translation>Il foglio di unione non è stato creato: %1 è stato mantenuto</translation>
    </message>
    <message>
        <source>Cancelling: the files being written are finished first</source>
        <translation>Annullamento in corso: prima vengono completati i file in scrittura</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Non è stato scritto nulla: %1</translation>
    </message>
    <message>
        <source>Nothing was written: files of the same name are in %1</source>
        <translation>Non è stato scritto nulla: in %1 ci sono file con lo stesso nome</translation>
    </message>
    <message>
        <source>%1 of %2 moved to %3</source>
        <translation>%1 di %2 spostati in %3</translation>
    </message>
    <message>
        <source>%1 of %2 renamed to %3</source>
        <translation>%1 di %2 rinominati in %3</translation>
    </message>
    <message>
        <source>%1 of %2 written to %3</source>
        <translation>%1 di %2 scritti in %3</translation>
    </message>
    <message>
        <source>%1 of %2 converted to %4 to %3</source>
        <translation>%1 di %2 convertiti in %4 e scritti in %3</translation>
    </message>
    <message>
        <source>%1 of %2 copied to %3</source>
        <translation>%1 di %2 copiati in %3</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>con %1</translation>
    </message>
    <message>
        <source>%1 of the same name kept, the new ones as %2</source>
        <translation>%1 con lo stesso nome mantenuti, i nuovi come %2</translation>
    </message>
    <message>
        <source>skipped (already there): %1</source>
        <translation>saltati (già presenti): %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Annullato: %1</translation>
    </message>
    <message>
        <source>no source file was deleted</source>
        <translation>nessun file di origine è stato eliminato</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>interrotto a %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a count of files kept, then their names</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n source kept</source>
        <translation>
            <numerusform>%n file di origine mantenuto</numerusform>
            <numerusform>%n file di origine mantenuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources kept</source>
        <translation>
            <numerusform>%n file di origine mantenuto</numerusform>
            <numerusform>%n file di origine mantenuti</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e altri %1</translation>
    </message>
    <message>
        <source>Files Already There</source>
        <translation>File già presenti</translation>
    </message>
    <message>
        <source>Files already there</source>
        <translation>File già presenti</translation>
    </message>
    <message>
        <source>A file of the same name is already in %1:</source>
        <translation>Un file con lo stesso nome è già presente in %1:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the same name are already in %1:</source>
        <translation>
            <numerusform>%n file con lo stesso nome è già presente in %1:</numerusform>
            <numerusform>%n file con lo stesso nome sono già presenti in %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace them, keep both (the new files get a number added to their name), or skip these files?</source>
        <translation>Sostituirli, mantenerli entrambi (ai nuovi file viene aggiunto un numero al nome) o saltare questi file?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Write the new files over those already there</source>
        <translation>Scrive i nuovi file al posto di quelli già presenti</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Mantieni entrambi</translation>
    </message>
    <message>
        <source>Keep the files already there and write the new ones under a free name</source>
        <translation>Mantiene i file già presenti e scrive i nuovi con un nome libero</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Leave these files out of the run</source>
        <translation>Esclude questi file dall&apos;elaborazione</translation>
    </message>
    <message>
        <source>Write nothing</source>
        <translation>Non scrivere nulla</translation>
    </message>
    <message>
        <source>A batch run is going on: choose the album when it has ended</source>
        <translation>È in corso un&apos;elaborazione batch: scegliere l&apos;album quando è terminata</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Usa album</translation>
    </message>
    <message>
        <source>List the pictures of this photo album in the batch list:</source>
        <translation>Elenca le immagini di questo album nell&apos;elenco batch:</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to list%2</source>
        <translation>L&apos;album &quot;%1&quot; non contiene immagini da elencare%2</translation>
    </message>
    <message>
        <source>The batch list holds the picture of the album &quot;%1&quot;%2</source>
        <translation>L&apos;elenco batch contiene l&apos;immagine dell&apos;album &quot;%1&quot;%2</translation>
    </message>
    <message numerus="yes">
        <source>The batch list holds the %n pictures of the album &quot;%1&quot;%2</source>
        <translation>
            <numerusform>L&apos;elenco batch contiene %n immagine dell&apos;album &quot;%1&quot;%2</numerusform>
            <numerusform>L&apos;elenco batch contiene le %n immagini dell&apos;album &quot;%1&quot;%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Blu marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Verde lime</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Azzurro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>HTML options</source>
        <translation>Opzioni HTML</translation>
    </message>
    <message>
        <source>Album title</source>
        <translation>Titolo album</translation>
    </message>
    <message>
        <source>The title of the pages (and the zip file&apos;s name)</source>
        <translation>Il titolo delle pagine (e il nome del file zip)</translation>
    </message>
    <message>
        <source>Thumbnail height</source>
        <translation>Altezza miniature</translation>
    </message>
    <message>
        <source>Height of the thumbnails in pixels (50 to 750)</source>
        <translation>Altezza delle miniature in pixel (da 50 a 750)</translation>
    </message>
    <message>
        <source>Thumbnail width</source>
        <translation>Larghezza miniature</translation>
    </message>
    <message>
        <source>Width of the thumbnails in pixels (50 to 600)</source>
        <translation>Larghezza delle miniature in pixel (da 50 a 600)</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Album style</source>
        <translation>Stile album</translation>
    </message>
    <message>
        <source>Classic pages of thumbnail tables, or one page with a grid that fits any screen and a full-screen viewer</source>
        <translation>Pagine classiche con tabelle di miniature, oppure una pagina con una griglia adatta a ogni schermo e un visualizzatore a schermo intero</translation>
    </message>
    <message>
        <source>Classic pages</source>
        <translation>Pagine classiche</translation>
    </message>
    <message>
        <source>Modern web page</source>
        <translation>Pagina web moderna</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stile:</translation>
    </message>
    <message>
        <source>Album description</source>
        <translation>Descrizione album</translation>
    </message>
    <message>
        <source>Text under the title of the modern page</source>
        <translation>Testo sotto il titolo della pagina moderna</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Thumbnails keep the picture&apos;s proportions</source>
        <translation>Le miniature mantengono le proporzioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Maintain Picture Aspect Ratio (Height/Width)</source>
        <translation>Mantieni proporzioni immagine (altezza/larghezza)</translation>
    </message>
    <message>
        <source>Create HTML Pages for Local or Web Use</source>
        <translation>Crea pagine HTML per uso locale o web</translation>
    </message>
    <message>
        <source>Create HTML pages for local or web use</source>
        <translation>Crea pagine HTML per uso locale o web</translation>
    </message>
    <message>
        <source>Pictures linked where they are on this computer</source>
        <translation>Immagini collegate nella loro posizione su questo computer</translation>
    </message>
    <message>
        <source>Use HTML Pages on Local Computer</source>
        <translation>Usa pagine HTML sul computer locale</translation>
    </message>
    <message>
        <source>Pictures linked by name, beside the pages</source>
        <translation>Immagini collegate per nome, accanto alle pagine</translation>
    </message>
    <message>
        <source>Use HTML Pages on the Web</source>
        <translation>Usa pagine HTML sul web</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Background colour of the pages</source>
        <translation>Colore di sfondo delle pagine</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Text colour of the pages</source>
        <translation>Colore del testo delle pagine</translation>
    </message>
    <message>
        <source>BackGround</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore testo</translation>
    </message>
    <message>
        <source>Pack the pages, thumbnails and pictures into a zip file</source>
        <translation>Raccoglie pagine, miniature e immagini in un file zip</translation>
    </message>
    <message>
        <source>Create Zip File using Title as Name</source>
        <translation>Crea file zip con il titolo come nome</translation>
    </message>
    <message>
        <source>Do you want to Replace HTML File - %1</source>
        <translation>Sostituire il file HTML - %1</translation>
    </message>
    <message>
        <source>Cancelled: %1 made, no HTML page written</source>
        <translation>Annullato: %1 create, nessuna pagina HTML scritta</translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail</source>
        <translation>
            <numerusform>%n miniatura</numerusform>
            <numerusform>%n miniature</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails</source>
        <translation>
            <numerusform>%n miniatura</numerusform>
            <numerusform>%n miniature</numerusform>
        </translation>
    </message>
    <message>
        <source>Error Creating HTML Page - %1</source>
        <translation>Errore nella creazione della pagina HTML - %1</translation>
    </message>
    <message>
        <source>%1 Pictures Added - %2   %3   of   %4 Total Files to %5 HTML Pages</source>
        <translation>%1 immagini aggiunte - %2   %3   di   %4 file totali in %5 pagine HTML</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illeggibile: %1</translation>
    </message>
    <message>
        <source>Batch preview</source>
        <translation>Anteprima batch</translation>
    </message>
    <message>
        <source>Batch base picture</source>
        <translation>Immagine di base del batch</translation>
    </message>
    <message>
        <source>Quick adjustments</source>
        <translation>Regolazioni rapide</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Applica %1</translation>
    </message>
    <message>
        <source>Keep the %1 adjustment for the next one</source>
        <translation>Mantieni la regolazione %1 per la prossima</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>BatchFiles</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Two files of the batch would be written to the same file: %1 (from %2 and %3).</source>
        <translation>Due file del batch verrebbero scritti nello stesso file: %1 (da %2 e %3).</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>impossibile scriverlo</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
</context>
<context>
    <name>BoundedFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>it is larger than %1 (%2)</source>
        <translation>è più grande di %1 (%2)</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>non è leggibile: %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>non è un file di impostazioni</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds binary data)</source>
        <translation>non è un foglio di stile (contiene dati binari)</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds no style rules)</source>
        <translation>non è un foglio di stile (non contiene regole di stile)</translation>
    </message>
</context>
<context>
    <name>CameraModuleLoader</name>
    <message>
        <source>The camera cannot be used: the module %1</source>
        <translation>Impossibile usare la fotocamera: il modulo %1</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>%1: the photo catalogue is not open</source>
        <translation>%1: il catalogo delle foto non è aperto</translation>
    </message>
</context>
<context>
    <name>CloudArea</name>
    <message>
        <source>Please provide a valid application ID for the Storage component</source>
        <translation>Fornire un ID applicazione valido per il componente di archiviazione</translation>
    </message>
    <message>
        <source>Please provide a valid application ID for the client component</source>
        <translation>Fornire un ID applicazione valido per il componente client</translation>
    </message>
    <message>
        <source>Cloud services</source>
        <translation>Servizi cloud</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Photo to Send</source>
        <translation>Foto da inviare</translation>
    </message>
    <message>
        <source>Photo to Send name</source>
        <translation>Nome della foto da inviare</translation>
    </message>
    <message>
        <source>Description of the Photo to Send</source>
        <translation>Descrizione della foto da inviare</translation>
    </message>
    <message>
        <source>Open Photo to Send</source>
        <translation>Apri foto da inviare</translation>
    </message>
    <message>
        <source>Open a Photo to Send</source>
        <translation>Apri una foto da inviare</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open a picture file</comment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Received Photo</source>
        <translation>Foto ricevuta</translation>
    </message>
    <message>
        <source>Received Photo name</source>
        <translation>Nome della foto ricevuta</translation>
    </message>
    <message>
        <source>Name of the Received Photo</source>
        <translation>Nome della foto ricevuta</translation>
    </message>
    <message>
        <source>Download Photo Only</source>
        <translation>Scarica solo la foto</translation>
    </message>
    <message>
        <source>Download Selected Album</source>
        <translation>Scarica album selezionato</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Cloud transfer progress</source>
        <translation>Avanzamento trasferimento cloud</translation>
    </message>
    <message>
        <source>Cancel cloud transfer</source>
        <translation>Annulla trasferimento cloud</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Interrompe il trasferimento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help with Cloud Services</source>
        <translation>Aiuto sui servizi cloud</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>Album di foto</translation>
    </message>
    <message>
        <source>Add to album</source>
        <translation>Aggiungi all&apos;album</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Photo Album</source>
        <translation>Aggiunge la foto ricevuta all&apos;album di foto</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>Add to slide show</source>
        <translation>Aggiungi alla presentazione</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Slide Show</source>
        <translation>Aggiunge la foto ricevuta alla presentazione</translation>
    </message>
    <message>
        <source>Please wait: %1</source>
        <translation>Attendere: %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Annullato: %1</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened as a picture: %2</source>
        <translation>Impossibile aprire &quot;%1&quot; come immagine: %2</translation>
    </message>
    <message>
        <source>Downloading the album %1</source>
        <translation>Scaricamento dell&apos;album %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture.</source>
        <translation>&quot;%1&quot; non è un&apos;immagine.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written.</source>
        <translation>Impossibile scrivere &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4; %5 could not be downloaded (%6)</source>
        <translation>%1 di %2 foto di &quot;%3&quot; scaricate in %4; %5 non è stato possibile scaricarle (%6)</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4</source>
        <translation>%1 di %2 foto di &quot;%3&quot; scaricate in %4</translation>
    </message>
</context>
<context>
    <name>CloudCommon</name>
    <message>
        <source>%1 could not be reached. %2</source>
        <translation>Impossibile raggiungere %1. %2</translation>
    </message>
    <message>
        <source>%1 refused the request: %2</source>
        <translation>%1 ha rifiutato la richiesta: %2</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in; please connect again.</source>
        <translation>%1 non accetta più l&apos;accesso memorizzato; connettersi di nuovo.</translation>
    </message>
    <message>
        <source>The sign-in cannot listen on 127.0.0.1 port %1: %2</source>
        <translation>L&apos;accesso non può restare in ascolto su 127.0.0.1 porta %1: %2</translation>
    </message>
    <message>
        <source>You can close this page and return to Orvane.</source>
        <translation>È possibile chiudere questa pagina e tornare a Orvane.</translation>
    </message>
</context>
<context>
    <name>CloudServicePanel</name>
    <message>
        <source>DisConnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Connessione a %1</translation>
    </message>
    <message>
        <source>Listing the %1 albums</source>
        <translation>Elenco degli album di %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cloud service: the account signed in</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Listing the photos of %1</source>
        <translation>Elenco delle foto di %1</translation>
    </message>
    <message>
        <source>Loading the picture</source>
        <translation>Caricamento dell&apos;immagine</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Caricamento di %1</translation>
    </message>
    <message>
        <source>Loading the %1 feed</source>
        <translation>Caricamento del feed di %1</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Opening %1 to choose photos</source>
        <translation>Apertura di %1 per scegliere le foto</translation>
    </message>
    <message>
        <source>Waiting for the photos chosen in %1 (choose them in your browser)</source>
        <translation>In attesa delle foto scelte in %1 (sceglierle nel browser)</translation>
    </message>
    <message>
        <source>Chosen in %1</source>
        <translation>Scelte in %1</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Caricamento su %1</translation>
    </message>
    <message>
        <source>Uploading the album %1 to %2</source>
        <translation>Caricamento dell&apos;album %1 su %2</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3; %4 failed</source>
        <translation>%1 foto di &quot;%2&quot; caricate su %3; %4 non riuscite</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3</source>
        <translation>%1 foto di &quot;%2&quot; caricate su %3</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Google</source>
        <comment>the name of a cloud service</comment>
        <translation>Google</translation>
    </message>
    <message>
        <source>Connect to Google Photos</source>
        <translation>Connetti a Google Photos</translation>
    </message>
    <message>
        <source>Upload to Google Photos</source>
        <translation>Carica su Google Photos</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Google Photos</source>
        <translation>Carica la foto da inviare su Google Photos</translation>
    </message>
    <message>
        <source>Download from Google Photos</source>
        <translation>Scarica da Google Photos</translation>
    </message>
    <message>
        <source>Download Photo or Album from Google Photos</source>
        <translation>Scarica foto o album da Google Photos</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Choose photos in Google Photos</source>
        <translation>Scegli foto in Google Photos</translation>
    </message>
    <message>
        <source>Choose photos of your Google Photos library in the web browser</source>
        <translation>Sceglie le foto della libreria di Google Photos nel browser web</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Google Photos albums</source>
        <translation>Album di Google Photos</translation>
    </message>
    <message>
        <source>Google Photos photos</source>
        <translation>Foto di Google Photos</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Copertina</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to Google Plus Photos.</source>
        <translation>%1 caricato correttamente su Google Plus Photos.</translation>
    </message>
    <message>
        <source>Save Photo from Google Photos</source>
        <translation>Salva foto da Google Photos</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to Google Photos ?</source>
        <translation>Caricare questo album di foto - %1 su Google Photos?</translation>
    </message>
    <message>
        <source>flickr</source>
        <comment>the name of a cloud service</comment>
        <translation>flickr</translation>
    </message>
    <message>
        <source>Connect to flickr</source>
        <translation>Connetti a flickr</translation>
    </message>
    <message>
        <source>Upload to flickr</source>
        <translation>Carica su flickr</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to the selected set</source>
        <translation>Carica la foto da inviare nel set selezionato</translation>
    </message>
    <message>
        <source>Download from flickr</source>
        <translation>Scarica da flickr</translation>
    </message>
    <message>
        <source>Download Photo or Set from flickr</source>
        <translation>Scarica foto o set da flickr</translation>
    </message>
    <message>
        <source>Flickr albums</source>
        <translation>Album di Flickr</translation>
    </message>
    <message>
        <source>Flickr photos</source>
        <translation>Foto di Flickr</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>a flickr photo set</comment>
        <translation>Set</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to flickr.</source>
        <translation>%1 caricato correttamente su flickr.</translation>
    </message>
    <message>
        <source>Save Photo from Social Network</source>
        <translation>Salva foto dal social network</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to flickr Photos ?</source>
        <translation>Caricare questo album di foto - %1 su flickr?</translation>
    </message>
    <message>
        <source>Facebook</source>
        <comment>the name of a cloud service</comment>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Connect to Facebook</source>
        <translation>Connetti a Facebook</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>Carica su Facebook</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Facebook</source>
        <translation>Carica la foto da inviare su Facebook</translation>
    </message>
    <message>
        <source>Download from Facebook</source>
        <translation>Scarica da Facebook</translation>
    </message>
    <message>
        <source>Download Photo or Album from Facebook</source>
        <translation>Scarica foto o album da Facebook</translation>
    </message>
    <message>
        <source>Load Feed</source>
        <translation>Carica feed</translation>
    </message>
    <message>
        <source>Facebook feed or albums</source>
        <translation>Feed o album di Facebook</translation>
    </message>
    <message>
        <source>Show the Feed or the Albums</source>
        <translation>Mostra il feed o gli album</translation>
    </message>
    <message>
        <source>Facebook albums</source>
        <translation>Album di Facebook</translation>
    </message>
    <message>
        <source>Facebook photos</source>
        <translation>Foto di Facebook</translation>
    </message>
    <message>
        <source>Facebook feed</source>
        <translation>Feed di Facebook</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>Mi piace</translation>
    </message>
    <message>
        <source>From</source>
        <comment>who wrote a feed entry</comment>
        <translation>Da</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to facebook.</source>
        <translation>%1 caricato correttamente su Facebook.</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to FaceBook Photo Album ?</source>
        <translation>Caricare questo album di foto - %1 in un album di Facebook?</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Connect to Dropbox</source>
        <translation>Connetti a Dropbox</translation>
    </message>
    <message>
        <source>Connect to DropBox</source>
        <translation>Connetti a Dropbox</translation>
    </message>
    <message>
        <source>Upload to Dropbox</source>
        <translation>Carica su Dropbox</translation>
    </message>
    <message>
        <source>Upload Files to the selected folder</source>
        <translation>Carica file nella cartella selezionata</translation>
    </message>
    <message>
        <source>Download from Dropbox</source>
        <translation>Scarica da Dropbox</translation>
    </message>
    <message>
        <source>Download the selected File</source>
        <translation>Scarica il file selezionato</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>New Dropbox folder</source>
        <translation>Nuova cartella Dropbox</translation>
    </message>
    <message>
        <source>Create a new Folder</source>
        <translation>Crea una nuova cartella</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>Authorize</source>
        <translation>Autorizza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Stop waiting for the sign-in</source>
        <translation>Smetti di attendere l&apos;accesso</translation>
    </message>
    <message>
        <source>%1 Another program may be using it; close it and connect again.</source>
        <comment>%1: why the port cannot be opened</comment>
        <translation>%1 Un altro programma potrebbe usarla; chiuderlo e connettersi di nuovo.</translation>
    </message>
    <message>
        <source>Starting the %1 sign-in</source>
        <translation>Avvio dell&apos;accesso a %1</translation>
    </message>
    <message>
        <source>Sign in to %1 in your web browser and allow Orvane to use your photos. This window closes when %1 answers.

If no browser page opened, open this address:
%2</source>
        <translation>Accedere a %1 nel browser web e consentire a Orvane di usare le foto. Questa finestra si chiude quando %1 risponde.

Se non si è aperta alcuna pagina nel browser, aprire questo indirizzo:
%2</translation>
    </message>
    <message>
        <source>The sign-in to %1 was declined; Orvane was not allowed to use the account.</source>
        <translation>L&apos;accesso a %1 è stato rifiutato; Orvane non è stato autorizzato a usare l&apos;account.</translation>
    </message>
    <message>
        <source>The sign-in to %1 was not completed; please connect again.</source>
        <translation>L&apos;accesso a %1 non è stato completato; connettersi di nuovo.</translation>
    </message>
    <message>
        <source>Signing in to %1</source>
        <translation>Accesso a %1</translation>
    </message>
</context>
<context>
    <name>Codec</name>
    <message>
        <source>cannot start the AVIF decoder</source>
        <translation>impossibile avviare il decodificatore AVIF</translation>
    </message>
    <message>
        <source>the picture is too large (%1)</source>
        <translation>l&apos;immagine è troppo grande (%1)</translation>
    </message>
    <message>
        <source>not a readable AVIF picture</source>
        <translation>non è un&apos;immagine AVIF leggibile</translation>
    </message>
    <message>
        <source>not a readable AVIF picture (%1%2)</source>
        <translation>non è un&apos;immagine AVIF leggibile (%1%2)</translation>
    </message>
    <message>
        <source>the AVIF picture is damaged (%1)</source>
        <translation>l&apos;immagine AVIF è danneggiata (%1)</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>memoria insufficiente per l&apos;immagine</translation>
    </message>
    <message>
        <source>the AVIF picture cannot be converted (%1)</source>
        <translation>impossibile convertire l&apos;immagine AVIF (%1)</translation>
    </message>
    <message>
        <source>cannot start the AVIF encoder</source>
        <translation>impossibile avviare il codificatore AVIF</translation>
    </message>
    <message>
        <source>the AVIF encoder failed (%1)</source>
        <translation>il codificatore AVIF non è riuscito (%1)</translation>
    </message>
    <message>
        <source>camera RAW pictures cannot be written: save the picture as JPEG, PNG, TIFF or another picture format</source>
        <translation>le immagini RAW della fotocamera non possono essere scritte: salvare l&apos;immagine come JPEG, PNG, TIFF o in un altro formato immagine</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>il file è troppo grande</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>no decoder for this format</source>
        <translation>nessun decodificatore per questo formato</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>not a known picture format</source>
        <translation>non è un formato immagine conosciuto</translation>
    </message>
    <message>
        <source>empty thumbnail box</source>
        <translation>riquadro miniatura vuoto</translation>
    </message>
    <message>
        <source>not a readable picture</source>
        <translation>non è un&apos;immagine leggibile</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>non c&apos;è alcuna immagine da scrivere</translation>
    </message>
    <message>
        <source>no codec writes this format</source>
        <translation>nessun codec scrive questo formato</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>il nome del file non ha estensione</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>nessun codec scrive l&apos;estensione %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossibile scrivere %1</translation>
    </message>
    <message>
        <source>damaged: only part could be read</source>
        <translation>danneggiata: è stato possibile leggerne solo una parte</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>la lettura è stata annullata</translation>
    </message>
    <message>
        <source>the picture could not be decoded</source>
        <translation>impossibile decodificare l&apos;immagine</translation>
    </message>
    <message>
        <source>the picture is damaged: nothing of it could be read</source>
        <translation>l&apos;immagine è danneggiata: non è stato possibile leggerne nulla</translation>
    </message>
    <message>
        <source>cannot start the HEIF decoder</source>
        <translation>impossibile avviare il decodificatore HEIF</translation>
    </message>
    <message>
        <source>not a readable HEIF picture (%1)</source>
        <translation>non è un&apos;immagine HEIF leggibile (%1)</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (%1)</source>
        <translation>l&apos;immagine HEIF è danneggiata (%1)</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged</source>
        <translation>l&apos;immagine HEIF è danneggiata</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (a tile of its grid cannot be read)</source>
        <translation>l&apos;immagine HEIF è danneggiata (un riquadro della sua griglia non è leggibile)</translation>
    </message>
    <message>
        <source>no HEIC encoder is installed (%1)</source>
        <translation>nessun codificatore HEIC installato (%1)</translation>
    </message>
    <message>
        <source>the HEIC encoder failed (%1)</source>
        <translation>il codificatore HEIC non è riuscito (%1)</translation>
    </message>
    <message>
        <source>the HEIC encoder cannot hold a picture of %1 x %2 pixels: choose another format</source>
        <translation>il codificatore HEIC non può contenere un&apos;immagine di %1 x %2 pixel: scegliere un altro formato</translation>
    </message>
    <message>
        <source>not a readable JPEG 2000 picture</source>
        <translation>non è un&apos;immagine JPEG 2000 leggibile</translation>
    </message>
    <message>
        <source>not a JPEG 2000 picture</source>
        <translation>non è un&apos;immagine JPEG 2000</translation>
    </message>
    <message>
        <source>cannot start the JPEG 2000 decoder</source>
        <translation>impossibile avviare il decodificatore JPEG 2000</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 in %3 components)</source>
        <translation>l&apos;immagine è troppo grande (%1 x %2 in %3 componenti)</translation>
    </message>
    <message>
        <source>unsupported JPEG 2000 component layout</source>
        <translation>disposizione dei componenti JPEG 2000 non supportata</translation>
    </message>
    <message>
        <source>the JPEG 2000 data is damaged</source>
        <translation>i dati JPEG 2000 sono danneggiati</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG 2000 picture</source>
        <translation>memoria insufficiente per l&apos;immagine JPEG 2000</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000</source>
        <translation>impossibile scrivere JPEG 2000</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000: %1</source>
        <translation>impossibile scrivere JPEG 2000: %1</translation>
    </message>
    <message>
        <source>not a readable JPEG picture: %1</source>
        <translation>non è un&apos;immagine JPEG leggibile: %1</translation>
    </message>
    <message>
        <source>cannot read the file again</source>
        <translation>impossibile rileggere il file</translation>
    </message>
    <message>
        <source>not a readable JPEG XL picture</source>
        <translation>non è un&apos;immagine JPEG XL leggibile</translation>
    </message>
    <message>
        <source>cannot start the JPEG XL decoder</source>
        <translation>impossibile avviare il decodificatore JPEG XL</translation>
    </message>
    <message>
        <source>the JPEG XL picture is damaged</source>
        <translation>l&apos;immagine JPEG XL è danneggiata</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed (%1)</source>
        <translation>il codificatore JPEG XL non è riuscito (%1)</translation>
    </message>
    <message>
        <source>not a JPEG XR picture</source>
        <translation>non è un&apos;immagine JPEG XR</translation>
    </message>
    <message>
        <source>cannot start the JPEG XR decoder</source>
        <translation>impossibile avviare il decodificatore JPEG XR</translation>
    </message>
    <message>
        <source>not a readable JPEG XR picture</source>
        <translation>non è un&apos;immagine JPEG XR leggibile</translation>
    </message>
    <message>
        <source>unsupported JPEG XR pixel format</source>
        <translation>formato pixel JPEG XR non supportato</translation>
    </message>
    <message>
        <source>the JPEG XR data is damaged or uses an unsupported pixel format</source>
        <translation>i dati JPEG XR sono danneggiati o usano un formato pixel non supportato</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG XR picture</source>
        <translation>memoria insufficiente per l&apos;immagine JPEG XR</translation>
    </message>
    <message>
        <source>cannot write JPEG XR</source>
        <translation>impossibile scrivere JPEG XR</translation>
    </message>
    <message>
        <source>no ImageMagick decoder for this format</source>
        <translation>nessun decodificatore ImageMagick per questo formato</translation>
    </message>
    <message>
        <source>not a readable %1 picture: %2</source>
        <translation>non è un&apos;immagine %1 leggibile: %2</translation>
    </message>
    <message>
        <source>the picture is too large for ImageMagick on this system (%1 x %2; its policy allows at most %3 x %4 and %5 megapixels)</source>
        <translation>l&apos;immagine è troppo grande per ImageMagick su questo sistema (%1 x %2; i suoi criteri consentono al massimo %3 x %4 e %5 megapixel)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>this build cannot read or write %1 pictures</source>
        <translation>questa versione non può leggere né scrivere immagini %1</translation>
    </message>
    <message>
        <source>cannot read or write %1 pictures: the module %2</source>
        <translation>impossibile leggere o scrivere immagini %1: il modulo %2</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>l&apos;immagine non ha dimensioni</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2; at most %3 x %4 and %5 megapixels)</source>
        <translation>l&apos;immagine è troppo grande (%1 x %2; al massimo %3 x %4 e %5 megapixel)</translation>
    </message>
    <message>
        <source>not a readable PNG picture</source>
        <translation>non è un&apos;immagine PNG leggibile</translation>
    </message>
    <message>
        <source>no Qt decoder for this format</source>
        <translation>nessun decodificatore Qt per questo formato</translation>
    </message>
    <message>
        <source>not a %1 picture</source>
        <translation>non è un&apos;immagine %1</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture</source>
        <translation>non è un&apos;immagine RAW della fotocamera leggibile</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture (%1)</source>
        <translation>non è un&apos;immagine RAW della fotocamera leggibile (%1)</translation>
    </message>
    <message>
        <source>the camera RAW picture is damaged (%1)</source>
        <translation>l&apos;immagine RAW della fotocamera è danneggiata (%1)</translation>
    </message>
    <message>
        <source>the camera RAW picture cannot be developed (%1)</source>
        <translation>impossibile sviluppare l&apos;immagine RAW della fotocamera (%1)</translation>
    </message>
    <message>
        <source>not a readable WebP picture</source>
        <translation>non è un&apos;immagine WebP leggibile</translation>
    </message>
    <message>
        <source>cannot start the WebP decoder</source>
        <translation>impossibile avviare il decodificatore WebP</translation>
    </message>
    <message>
        <source>the WebP animation is damaged: its first frame cannot be read</source>
        <translation>l&apos;animazione WebP è danneggiata: il suo primo fotogramma non è leggibile</translation>
    </message>
    <message>
        <source>the WebP picture is damaged (libwebp error %1)</source>
        <translation>l&apos;immagine WebP è danneggiata (errore libwebp %1)</translation>
    </message>
    <message>
        <source>WebP holds at most %1 x %1 pixels: choose another format</source>
        <translation>WebP contiene al massimo %1 x %1 pixel: scegliere un altro formato</translation>
    </message>
    <message>
        <source>cannot start the WebP encoder</source>
        <translation>impossibile avviare il codificatore WebP</translation>
    </message>
    <message>
        <source>the WebP encoder failed (libwebp error %1)</source>
        <translation>il codificatore WebP non è riuscito (errore libwebp %1)</translation>
    </message>
    <message>
        <source>WMF holds pictures up to 32767 pixels a side</source>
        <translation>WMF contiene immagini fino a 32767 pixel per lato</translation>
    </message>
</context>
<context>
    <name>ColorSwatches</name>
    <message>
        <source>More...</source>
        <translation>Altri...</translation>
    </message>
    <message>
        <source>More colours</source>
        <translation>Altri colori</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
</context>
<context>
    <name>ColourLabel</name>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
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
        <translation>Linea</translation>
    </message>
    <message>
        <source>Line to Draw</source>
        <translation>Linea da disegnare</translation>
    </message>
    <message>
        <source>Line to Draw: drag from start to end</source>
        <translation>Linea da disegnare: trascinare dall&apos;inizio alla fine</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Rectangle to Draw</source>
        <translation>Rettangolo da disegnare</translation>
    </message>
    <message>
        <source>Rectangle to Draw: drag from corner to corner</source>
        <translation>Rettangolo da disegnare: trascinare da un angolo all&apos;altro</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Rettangolo arrotondato</translation>
    </message>
    <message>
        <source>Ellipse to Draw</source>
        <translation>Ellisse da disegnare</translation>
    </message>
    <message>
        <source>Rectangle with rounded corners to Draw: drag from corner to corner</source>
        <translation>Rettangolo con angoli arrotondati da disegnare: trascinare da un angolo all&apos;altro</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Circle to Draw</source>
        <translation>Cerchio da disegnare</translation>
    </message>
    <message>
        <source>Circle or Ellipse to Draw: drag across it from corner to corner</source>
        <translation>Cerchio o ellisse da disegnare: trascinare da un angolo all&apos;altro</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Arc to Draw</source>
        <translation>Arco da disegnare</translation>
    </message>
    <message>
        <source>Arc to Draw: press at its centre, release where its radii end</source>
        <translation>Arco da disegnare: premere al centro, rilasciare dove finiscono i raggi</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Add Dot to Photo</source>
        <translation>Aggiungi punto alla foto</translation>
    </message>
    <message>
        <source>Add Dot to Photo: click or drag</source>
        <translation>Aggiungi punto alla foto: fare clic o trascinare</translation>
    </message>
    <message>
        <source>Draw on Photo</source>
        <translation>Disegna sulla foto</translation>
    </message>
    <message>
        <source>Activate Draw on Photo</source>
        <translation>Attiva il disegno sulla foto</translation>
    </message>
    <message>
        <source>Adjust Pen or Brush Size</source>
        <translation>Regola dimensione penna o pennello</translation>
    </message>
    <message>
        <source>Pen or Brush Size</source>
        <translation>Dimensione penna o pennello</translation>
    </message>
    <message>
        <source>Adjust Pen Size</source>
        <translation>Regola dimensione penna</translation>
    </message>
    <message>
        <source>Select Pen Color:</source>
        <translation>Colore penna:</translation>
    </message>
    <message>
        <source>Arc start angle</source>
        <translation>Angolo iniziale dell&apos;arco</translation>
    </message>
    <message>
        <source>Where the arc starts, in degrees</source>
        <translation>Dove inizia l&apos;arco, in gradi</translation>
    </message>
    <message>
        <source>Arc sweep angle</source>
        <translation>Ampiezza dell&apos;arco</translation>
    </message>
    <message>
        <source>How far the arc turns, in degrees</source>
        <translation>Quanto gira l&apos;arco, in gradi</translation>
    </message>
    <message>
        <source>Fill Rectangle or Circle</source>
        <translation>Riempi rettangolo o cerchio</translation>
    </message>
    <message>
        <source>Fill Circle or Box with Pen Color</source>
        <translation>Riempi cerchio o rettangolo con il colore della penna</translation>
    </message>
    <message>
        <source>Edit Image or Photo - Double Click or Right Click</source>
        <translation>Modifica immagine o foto - doppio clic o clic destro</translation>
    </message>
    <message>
        <source>Pen width %1</source>
        <translation>Spessore penna %1</translation>
    </message>
</context>
<context>
    <name>DropboxClient</name>
    <message>
        <source>Dropbox opened no upload session.</source>
        <translation>Dropbox non ha aperto alcuna sessione di caricamento.</translation>
    </message>
</context>
<context>
    <name>DropboxFiles</name>
    <message>
        <source>Dropbox files</source>
        <translation>File Dropbox</translation>
    </message>
    <message>
        <source>Dropbox item details</source>
        <translation>Dettagli elemento Dropbox</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Dropbox transfer progress</source>
        <translation>Avanzamento trasferimento Dropbox</translation>
    </message>
    <message>
        <source>Dropbox preview</source>
        <translation>Anteprima Dropbox</translation>
    </message>
    <message>
        <source>Listing the Dropbox files</source>
        <translation>Elenco dei file Dropbox</translation>
    </message>
    <message>
        <source>Dropbox of %1: %2 MB of %3 MB used</source>
        <translation>Dropbox di %1: %2 MB usati su %3 MB</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Caricamento di %1</translation>
    </message>
    <message>
        <source>Upload to DropBox</source>
        <translation>Carica su Dropbox</translation>
    </message>
    <message>
        <source>Uploading to Dropbox</source>
        <translation>Caricamento su Dropbox</translation>
    </message>
    <message>
        <source>Uploading File - %1</source>
        <translation>Caricamento del file - %1</translation>
    </message>
    <message>
        <source>%1 of %2 uploaded</source>
        <translation>%1 di %2 caricati</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Save File from DropBox</source>
        <translation>Salva file da Dropbox</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Scaricamento di %1</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>File %1 downloaded</source>
        <translation>File %1 scaricato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Name for new folder</source>
        <translation>Nome della nuova cartella</translation>
    </message>
    <message>
        <source>Making the folder %1</source>
        <translation>Creazione della cartella %1</translation>
    </message>
</context>
<context>
    <name>EditArea</name>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Working picture</source>
        <translation>Immagine di lavoro</translation>
    </message>
    <message>
        <source>Picture the adjustment starts from</source>
        <translation>Immagine da cui parte la regolazione</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Immagine precedente</translation>
    </message>
    <message>
        <source>Stroke snapshot</source>
        <translation>Istantanea del tratto</translation>
    </message>
    <message>
        <source>Divider between the picture and the tools</source>
        <translation>Divisore tra l&apos;immagine e gli strumenti</translation>
    </message>
    <message>
        <source>Edit tools</source>
        <translation>Strumenti di modifica</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>sub-tab: changes to the whole picture</comment>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>sub-tab</comment>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>sub-tab</comment>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>sub-tab</comment>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Merge</source>
        <comment>sub-tab</comment>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>the tools move to the left</comment>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Increase Picture Size</source>
        <translation>Ingrandisci immagine</translation>
    </message>
    <message>
        <source>Decrease Picture Size</source>
        <translation>Riduci immagine</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Aumenta zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci zoom</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>picture shown at its own size</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estendi</translation>
    </message>
    <message>
        <source>Actual Size (100 %)</source>
        <translation>Dimensioni reali (100 %)</translation>
    </message>
    <message>
        <source>Fit to the Picture Area</source>
        <translation>Adatta all&apos;area dell&apos;immagine</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ctrl+1: show the picture at 100 %; Ctrl+0: fit it to the picture area</source>
        <translation>Ctrl+1: mostra l&apos;immagine al 100 %; Ctrl+0: la adatta all&apos;area dell&apos;immagine</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>Impossibile aprire il file &quot;%1&quot;. Il file non esiste.</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Salva definitivamente le modifiche nella foto</translation>
    </message>
    <message>
        <source>%1 (not saved yet)</source>
        <translation>%1 (non ancora salvato)</translation>
    </message>
    <message>
        <source>Captured Picture</source>
        <translation>Immagine catturata</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Open or save a picture before adding it to a photo album.</source>
        <translation>Aprire o salvare un&apos;immagine prima di aggiungerla a un album di foto.</translation>
    </message>
    <message>
        <source>Make a photo album on the Organize tab first.</source>
        <translation>Creare prima un album di foto nella scheda Organizza.</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 aggiunto a %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a zoom in per cent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom %1 (fitted)</source>
        <translation>Zoom %1 (adattato)</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;.</source>
        <translation>Impossibile caricare &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: not a picture</source>
        <translation>Impossibile caricare &quot;%1&quot;: non è un&apos;immagine</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot; was cancelled</source>
        <translation>L&apos;apertura di &quot;%1&quot; è stata annullata</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>memoria insufficiente per l&apos;immagine</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>Impossibile caricare &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>non è un&apos;immagine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>Annulla l&apos;apertura dell&apos;immagine</translation>
    </message>
    <message>
        <source>Stop reading the picture (Esc)</source>
        <translation>Interrompe la lettura dell&apos;immagine (Esc)</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the %1 ?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the File - %1 ?</source>
        <translation>Salvare le modifiche al file - %1?</translation>
    </message>
    <message>
        <source>Save Picture or Create New Picture</source>
        <translation>Salva l&apos;immagine o crea una nuova immagine</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved. %2</source>
        <translation>&quot;%1&quot; è stato salvato. %2</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>%1: on</source>
        <comment>a lamp switched on</comment>
        <translation>%1: attivo</translation>
    </message>
    <message>
        <source>%1: off</source>
        <comment>a lamp switched off</comment>
        <translation>%1: disattivo</translation>
    </message>
</context>
<context>
    <name>EditSubTab</name>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Rotate Photo</source>
        <translation>Ruota foto</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Resize Photo</source>
        <translation>Ridimensiona foto</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Capovolgi</translation>
    </message>
    <message>
        <source>FlipPhoto</source>
        <translation>Capovolgi foto</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Send Photo to an EMail Address</source>
        <translation>Invia la foto a un indirizzo e-mail</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Move Edit Tools to the other Side</source>
        <translation>Sposta gli strumenti di modifica sull&apos;altro lato</translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation>Angolo di rotazione</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>New width in pixels</source>
        <translation>Nuova larghezza in pixel</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>New height in pixels</source>
        <translation>Nuova altezza in pixel</translation>
    </message>
    <message>
        <source>Aspect</source>
        <comment>keep the proportions</comment>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Keep the proportions of the picture</source>
        <translation>Mantiene le proporzioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>Off: flip left to right; on: flip top to bottom</source>
        <translation>Disattivato: capovolge da sinistra a destra; attivato: dall&apos;alto in basso</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>MP4 (H.264 + AAC), plays everywhere</source>
        <translation>MP4 (H.264 + AAC), riproducibile ovunque</translation>
    </message>
    <message>
        <source>WebM (VP9 + Opus), for the web</source>
        <translation>WebM (VP9 + Opus), per il web</translation>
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
        <translation>Esporta video - %1</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Esporta video</translation>
    </message>
    <message>
        <source>Saves the slide show %1 as a video file</source>
        <translation>Salva la presentazione %1 come file video</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Dimensione video</translation>
    </message>
    <message>
        <source>Width and height of the video in pixels</source>
        <translation>Larghezza e altezza del video in pixel</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>width x height in pixels</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Dimensione:</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Frames per second of the video</source>
        <translation>Fotogrammi al secondo del video</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 fotogrammi al secondo</translation>
    </message>
    <message>
        <source>&amp;Frame rate:</source>
        <translation>&amp;Frequenza fotogrammi:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>The video&apos;s file format and codecs</source>
        <translation>Formato file e codec del video</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormato:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>0 to 100: higher gives a sharper picture and a larger file</source>
        <translation>Da 0 a 100: un valore più alto dà un&apos;immagine più nitida e un file più grande</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualità:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Where the video is saved</source>
        <translation>Dove viene salvato il video</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Choose where the video is saved</source>
        <translation>Sceglie dove salvare il video</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome file:</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Avanzamento esportazione</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Export status</source>
        <translation>Stato esportazione</translation>
    </message>
    <message>
        <source>%1 pictures, %2 long.</source>
        <translation>%1 immagini, durata %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Write the video file</source>
        <translation>Scrive il file video</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stop the export; no file is left behind</source>
        <translation>Interrompe l&apos;esportazione; non resta alcun file</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Chiude questa finestra</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>File video</translation>
    </message>
    <message>
        <source>Enter the name of the video file to write.</source>
        <translation>Inserire il nome del file video da scrivere.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another place with Browse.</source>
        <translation>La cartella %1 non esiste. Scegliere un&apos;altra posizione con Sfoglia.</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name.</source>
        <translation>%1 è una cartella. Inserire un nome di file.</translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg cannot write this format (it lacks %1). Choose another format.</source>
        <translation>FFmpeg di questo computer non può scrivere questo formato (manca %1). Scegliere un altro formato.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Time left: being worked out</source>
        <translation>Tempo rimanente: in calcolo</translation>
    </message>
    <message>
        <source>Writing %1 ...</source>
        <translation>Scrittura di %1 ...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento...</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (%3%)</source>
        <translation>Fotogramma %1 di %2 (%3%)</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tempo rimanente: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <translation>Salvato %1 (%2).</translation>
    </message>
    <message>
        <source>Passed over because they cannot be read: %1.</source>
        <translation>Saltati perché illeggibili: %1.</translation>
    </message>
    <message>
        <source>Cancelled. No video file was written.</source>
        <translation>Annullato. Nessun file video è stato scritto.</translation>
    </message>
    <message>
        <source>The video could not be written: %1</source>
        <translation>Impossibile scrivere il video: %1</translation>
    </message>
</context>
<context>
    <name>FacebookClient</name>
    <message>
        <source>Facebook no longer lets programs upload photos or create albums on your profile. Please upload the photo on facebook.com or in the Facebook app.</source>
        <translation>Facebook non consente più ai programmi di caricare foto o creare album sul profilo. Caricare la foto su facebook.com o nell&apos;app di Facebook.</translation>
    </message>
</context>
<context>
    <name>FfmpegVideoWriter</name>
    <message>
        <source>The encoder refused a frame</source>
        <translation>Il codificatore ha rifiutato un fotogramma</translation>
    </message>
    <message>
        <source>The encoder failed</source>
        <translation>Il codificatore non è riuscito</translation>
    </message>
    <message>
        <source>The video file cannot be written</source>
        <translation>Impossibile scrivere il file video</translation>
    </message>
    <message>
        <source>This FFmpeg has no %1 encoder</source>
        <translation>Questo FFmpeg non ha il codificatore %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>The %1 encoder cannot start</source>
        <translation>Impossibile avviare il codificatore %1</translation>
    </message>
    <message>
        <source>No colour conversion to the video&apos;s format</source>
        <translation>Nessuna conversione di colore verso il formato del video</translation>
    </message>
    <message>
        <source>The sound encoder takes no sample format we can give</source>
        <translation>Il codificatore audio non accetta alcun formato di campione disponibile</translation>
    </message>
    <message>
        <source>The video&apos;s width and height must be even and at least 16</source>
        <translation>Larghezza e altezza del video devono essere pari e almeno 16</translation>
    </message>
    <message>
        <source>The frame rate must be 1 to 120</source>
        <translation>La frequenza dei fotogrammi deve essere da 1 a 120</translation>
    </message>
    <message>
        <source>No %1 writer in this FFmpeg</source>
        <translation>Nessun writer %1 in questo FFmpeg</translation>
    </message>
    <message>
        <source>The video file cannot be made</source>
        <translation>Impossibile creare il file video</translation>
    </message>
    <message>
        <source>The video file cannot be started</source>
        <translation>Impossibile avviare il file video</translation>
    </message>
    <message>
        <source>The video is not open</source>
        <translation>Il video non è aperto</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>Il video non ha una traccia audio</translation>
    </message>
    <message>
        <source>The video file cannot be finished</source>
        <translation>Impossibile completare il file video</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>JPEG and JPEG2000 (JPG, JP2 and J2K)</source>
        <translation>JPEG e JPEG2000 (JPG, JP2 e J2K)</translation>
    </message>
    <message>
        <source>TIFF Formats</source>
        <translation>Formati TIFF</translation>
    </message>
    <message>
        <source>BMP Formats</source>
        <translation>Formati BMP</translation>
    </message>
    <message>
        <source>Icons and Cursors</source>
        <translation>Icone e cursori</translation>
    </message>
    <message>
        <source>Portable Network Graphics Format</source>
        <translation>Formato Portable Network Graphics</translation>
    </message>
    <message>
        <source>PhotoShop Format (PSD) and TGA</source>
        <translation>Formato PhotoShop (PSD) e TGA</translation>
    </message>
    <message>
        <source>Microsoft Media Format (WMF)</source>
        <translation>Formato Microsoft Media (WMF)</translation>
    </message>
    <message>
        <source>Graphic Interchange Format (GIF)</source>
        <translation>Graphic Interchange Format (GIF)</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>Tutti i file immagine</translation>
    </message>
    <message>
        <source>WebP Format</source>
        <translation>Formato WebP</translation>
    </message>
    <message>
        <source>AVIF, HEIC and JPEG XL</source>
        <translation>AVIF, HEIC e JPEG XL</translation>
    </message>
    <message>
        <source>Camera RAW (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</source>
        <translation>RAW della fotocamera (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Any date</source>
        <translation>Ogni data</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Words of the caption, tags, file name, camera or album names; the start of a word is enough</source>
        <translation>Parole della didascalia, tag, nome file, fotocamera o nomi di album; basta l&apos;inizio di una parola</translation>
    </message>
    <message>
        <source>Search pictures…</source>
        <translation>Cerca immagini…</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Cerca in</translation>
    </message>
    <message>
        <source>Narrow the folder shown, or search every picture of the library</source>
        <translation>Restringe la cartella mostrata o cerca in tutte le immagini della libreria</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Questa cartella</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Tutte le immagini</translation>
    </message>
    <message>
        <source>Minimum rating</source>
        <translation>Valutazione minima</translation>
    </message>
    <message>
        <source>Pictures with at least this many stars</source>
        <translation>Immagini con almeno questo numero di stelle</translation>
    </message>
    <message>
        <source>Any rating</source>
        <translation>Qualsiasi valutazione</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <comment>a number of stars</comment>
        <translation>%1 o più</translation>
    </message>
    <message>
        <source>Colour label</source>
        <translation>Etichetta colore</translation>
    </message>
    <message>
        <source>Pictures with this colour label</source>
        <translation>Immagini con questa etichetta colore</translation>
    </message>
    <message>
        <source>Any label</source>
        <translation>Qualsiasi etichetta</translation>
    </message>
    <message>
        <source>Pick state</source>
        <translation>Stato di scelta</translation>
    </message>
    <message>
        <source>Picked, rejected or unmarked pictures</source>
        <translation>Immagini scelte, scartate o non contrassegnate</translation>
    </message>
    <message>
        <source>Picked or not</source>
        <translation>Scelte o no</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Scelte</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Scartate</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Non contrassegnate</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>The tag chosen in the tag tree; click to stop filtering by it</source>
        <translation>Il tag scelto nell&apos;albero dei tag; fare clic per non filtrare più in base a esso</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Cancella il filtro</translation>
    </message>
    <message>
        <source>Show the whole folder again</source>
        <translation>Mostra di nuovo l&apos;intera cartella</translation>
    </message>
    <message>
        <source>Save as smart album…</source>
        <translation>Salva ricerca…</translation>
    </message>
    <message>
        <source>Save as smart album</source>
        <translation>Salva come album smart</translation>
    </message>
    <message>
        <source>Keep this search under a name in the Organize tab; it lists what matches each time it is opened</source>
        <translation>Conserva questa ricerca con un nome nella scheda Organizza; a ogni apertura elenca ciò che corrisponde</translation>
    </message>
    <message>
        <source>Taken from</source>
        <translation>Scattate dal</translation>
    </message>
    <message>
        <source>Taken on or after this day</source>
        <translation>Scattate in questo giorno o dopo</translation>
    </message>
    <message>
        <source>Taken until</source>
        <translation>Scattate fino al</translation>
    </message>
    <message>
        <source>Taken on or before this day</source>
        <translation>Scattate in questo giorno o prima</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>A part of the camera&apos;s make or model</source>
        <translation>Parte della marca o del modello della fotocamera</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato file</translation>
    </message>
    <message>
        <source>Pictures of this file format</source>
        <translation>Immagini in questo formato file</translation>
    </message>
    <message>
        <source>Any format</source>
        <translation>Qualsiasi formato</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Pictures with or without a GPS position</source>
        <translation>Immagini con o senza posizione GPS</translation>
    </message>
    <message>
        <source>With or without position</source>
        <translation>Con o senza posizione</translation>
    </message>
    <message>
        <source>With position</source>
        <translation>Con posizione</translation>
    </message>
    <message>
        <source>Without position</source>
        <translation>Senza posizione</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Albero dei tag</translation>
    </message>
    <message>
        <source>Show or hide the tag tree</source>
        <translation>Mostra o nasconde l&apos;albero dei tag</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Show or hide the timeline</source>
        <translation>Mostra o nasconde la cronologia</translation>
    </message>
    <message>
        <source>Tag: %1 ✕</source>
        <translation>Tag: %1 ✕</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>Search problem</source>
        <translation>Problema di ricerca</translation>
    </message>
</context>
<context>
    <name>FilterCategory</name>
    <message>
        <source>Transition</source>
        <translation>Transizione</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>ColorAdjust</source>
        <translation>Regolazione colore</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Composizione</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Distorsione</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Generatore</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Mosaico</translation>
    </message>
</context>
<context>
    <name>FilterDescription</name>
    <message>
        <source>The picture to filter</source>
        <translation>L&apos;immagine da filtrare</translation>
    </message>
    <message>
        <source>The second picture</source>
        <translation>La seconda immagine</translation>
    </message>
    <message>
        <source>How far the transition has gone, in per cent</source>
        <translation>Avanzamento della transizione, in percentuale</translation>
    </message>
    <message>
        <source>Centre of the effect</source>
        <translation>Centro dell&apos;effetto</translation>
    </message>
    <message>
        <source>Width to height ratio of the effect&apos;s circle</source>
        <translation>Rapporto larghezza/altezza del cerchio dell&apos;effetto</translation>
    </message>
    <message>
        <source>Seed of the random pattern</source>
        <translation>Seme del motivo casuale</translation>
    </message>
    <message>
        <source>Averages every pixel with its square neighbourhood</source>
        <translation>Fa la media di ogni pixel con il suo intorno quadrato</translation>
    </message>
    <message>
        <source>Size of the box (2 pixels per unit)</source>
        <translation>Dimensione del riquadro (2 pixel per unità)</translation>
    </message>
    <message>
        <source>Smears the picture along a direction, as in a moving camera</source>
        <translation>Sbava l&apos;immagine lungo una direzione, come con una fotocamera in movimento</translation>
    </message>
    <message>
        <source>Direction of the blur in degrees</source>
        <translation>Direzione della sfocatura in gradi</translation>
    </message>
    <message>
        <source>Length of the blur in pixels</source>
        <translation>Lunghezza della sfocatura in pixel</translation>
    </message>
    <message>
        <source>Soft blur with a bell-shaped falloff</source>
        <translation>Sfocatura morbida con attenuazione a campana</translation>
    </message>
    <message>
        <source>Radius (standard deviation) in pixels</source>
        <translation>Raggio (deviazione standard) in pixel</translation>
    </message>
    <message>
        <source>Zoom blur towards a centre</source>
        <translation>Sfocatura zoom verso un centro</translation>
    </message>
    <message>
        <source>Strength of the zoom</source>
        <translation>Intensità dello zoom</translation>
    </message>
    <message>
        <source>Makes one colour transparent</source>
        <translation>Rende trasparente un colore</translation>
    </message>
    <message>
        <source>The colour that becomes transparent</source>
        <translation>Il colore che diventa trasparente</translation>
    </message>
    <message>
        <source>How far a colour may be from the key</source>
        <translation>Quanto un colore può differire dalla chiave</translation>
    </message>
    <message>
        <source>Negative of the picture</source>
        <translation>Negativo dell&apos;immagine</translation>
    </message>
    <message>
        <source>Turns brightness into opacity (of Second when given)</source>
        <translation>Trasforma la luminosità in opacità (della seconda immagine, se indicata)</translation>
    </message>
    <message>
        <source>Optional mask picture</source>
        <translation>Immagine maschera facoltativa</translation>
    </message>
    <message>
        <source>Grey tones only</source>
        <translation>Solo toni di grigio</translation>
    </message>
    <message>
        <source>Makes the bright parts glow</source>
        <translation>Fa risplendere le parti chiare</translation>
    </message>
    <message>
        <source>Strength of the glow</source>
        <translation>Intensità del bagliore</translation>
    </message>
    <message>
        <source>Strength of the picture</source>
        <translation>Intensità dell&apos;immagine</translation>
    </message>
    <message>
        <source>Colour saturation of the glow</source>
        <translation>Saturazione del colore del bagliore</translation>
    </message>
    <message>
        <source>Colour saturation of the picture</source>
        <translation>Saturazione del colore dell&apos;immagine</translation>
    </message>
    <message>
        <source>Brightness and contrast</source>
        <translation>Luminosità e contrasto</translation>
    </message>
    <message>
        <source>Added brightness</source>
        <translation>Luminosità aggiunta</translation>
    </message>
    <message>
        <source>Contrast factor (1 = unchanged)</source>
        <translation>Fattore di contrasto (1 = invariato)</translation>
    </message>
    <message>
        <source>Deepens the dark parts</source>
        <translation>Scurisce le parti scure</translation>
    </message>
    <message>
        <source>Strength of the gloom</source>
        <translation>Intensità dell&apos;oscuramento</translation>
    </message>
    <message>
        <source>Colour saturation of the gloom</source>
        <translation>Saturazione del colore dell&apos;oscuramento</translation>
    </message>
    <message>
        <source>Turns all hues around the colour wheel</source>
        <translation>Ruota tutte le tonalità intorno alla ruota dei colori</translation>
    </message>
    <message>
        <source>Hue shift (1 = half a turn)</source>
        <translation>Spostamento di tonalità (1 = mezzo giro)</translation>
    </message>
    <message>
        <source>Draws Target over the picture</source>
        <translation>Disegna la destinazione sopra l&apos;immagine</translation>
    </message>
    <message>
        <source>Swirl in rings turning in alternate directions</source>
        <translation>Vortice ad anelli che ruotano in direzioni alterne</translation>
    </message>
    <message>
        <source>Number of rings</source>
        <translation>Numero di anelli</translation>
    </message>
    <message>
        <source>Turn of each ring (radians)</source>
        <translation>Rotazione di ogni anello (radianti)</translation>
    </message>
    <message>
        <source>Horizontal light bands</source>
        <translation>Bande di luce orizzontali</translation>
    </message>
    <message>
        <source>Number of bands over the picture height</source>
        <translation>Numero di bande sull&apos;altezza dell&apos;immagine</translation>
    </message>
    <message>
        <source>Contrast of the bands</source>
        <translation>Contrasto delle bande</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Lente d&apos;ingrandimento</translation>
    </message>
    <message>
        <source>Radius of the lens in pixels</source>
        <translation>Raggio della lente in pixel</translation>
    </message>
    <message>
        <source>Enlargement inside the lens</source>
        <translation>Ingrandimento dentro la lente</translation>
    </message>
    <message>
        <source>Pulls the picture towards the centre</source>
        <translation>Attira l&apos;immagine verso il centro</translation>
    </message>
    <message>
        <source>Radius of the pinch in pixels</source>
        <translation>Raggio del pizzico in pixel</translation>
    </message>
    <message>
        <source>Strength of the pinch</source>
        <translation>Intensità del pizzico</translation>
    </message>
    <message>
        <source>Rings as on water</source>
        <translation>Anelli come sull&apos;acqua</translation>
    </message>
    <message>
        <source>Height of the ripples in pixels</source>
        <translation>Altezza delle increspature in pixel</translation>
    </message>
    <message>
        <source>Ripples per 100 pixels</source>
        <translation>Increspature ogni 100 pixel</translation>
    </message>
    <message>
        <source>Shift of the ripples</source>
        <translation>Spostamento delle increspature</translation>
    </message>
    <message>
        <source>Magnifying glass with a soft rim</source>
        <translation>Lente d&apos;ingrandimento con bordo morbido</translation>
    </message>
    <message>
        <source>Radius of the full enlargement in pixels</source>
        <translation>Raggio dell&apos;ingrandimento pieno in pixel</translation>
    </message>
    <message>
        <source>Radius where the lens ends in pixels</source>
        <translation>Raggio in cui finisce la lente, in pixel</translation>
    </message>
    <message>
        <source>Whirls the picture around a centre</source>
        <translation>Fa vorticare l&apos;immagine intorno a un centro</translation>
    </message>
    <message>
        <source>Turn at the centre (radians)</source>
        <translation>Rotazione al centro (radianti)</translation>
    </message>
    <message>
        <source>Waves across the picture</source>
        <translation>Onde sull&apos;immagine</translation>
    </message>
    <message>
        <source>Phase of the waves</source>
        <translation>Fase delle onde</translation>
    </message>
    <message>
        <source>Length of a wave in pixels</source>
        <translation>Lunghezza di un&apos;onda in pixel</translation>
    </message>
    <message>
        <source>Bends the left and right sides along two curves</source>
        <translation>Piega i lati sinistro e destro lungo due curve</translation>
    </message>
    <message>
        <source>Top end of the left curve</source>
        <translation>Estremità superiore della curva sinistra</translation>
    </message>
    <message>
        <source>First control of the left curve</source>
        <translation>Primo controllo della curva sinistra</translation>
    </message>
    <message>
        <source>Second control of the left curve</source>
        <translation>Secondo controllo della curva sinistra</translation>
    </message>
    <message>
        <source>Bottom end of the left curve</source>
        <translation>Estremità inferiore della curva sinistra</translation>
    </message>
    <message>
        <source>Top end of the right curve</source>
        <translation>Estremità superiore della curva destra</translation>
    </message>
    <message>
        <source>First control of the right curve</source>
        <translation>Primo controllo della curva destra</translation>
    </message>
    <message>
        <source>Second control of the right curve</source>
        <translation>Secondo controllo della curva destra</translation>
    </message>
    <message>
        <source>Bottom end of the right curve</source>
        <translation>Estremità inferiore della curva destra</translation>
    </message>
    <message>
        <source>Fills the picture with a colour</source>
        <translation>Riempie l&apos;immagine con un colore</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Colore di riempimento</translation>
    </message>
    <message>
        <source>Paints the picture&apos;s shape in one colour, keeping its transparency</source>
        <translation>Dipinge la forma dell&apos;immagine in un solo colore, mantenendone la trasparenza</translation>
    </message>
    <message>
        <source>Turns and scales the picture about a centre</source>
        <translation>Ruota e scala l&apos;immagine intorno a un centro</translation>
    </message>
    <message>
        <source>Turn in degrees (clockwise)</source>
        <translation>Rotazione in gradi (in senso orario)</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Fattore di scala</translation>
    </message>
    <message>
        <source>Cuts out a rectangle</source>
        <translation>Ritaglia un rettangolo</translation>
    </message>
    <message>
        <source>Top left corner of the cut-out</source>
        <translation>Angolo superiore sinistro del ritaglio</translation>
    </message>
    <message>
        <source>Bottom right corner</source>
        <translation>Angolo inferiore destro</translation>
    </message>
    <message>
        <source>Moves the picture&apos;s corners</source>
        <translation>Sposta gli angoli dell&apos;immagine</translation>
    </message>
    <message>
        <source>Where the top left corner goes</source>
        <translation>Dove va l&apos;angolo superiore sinistro</translation>
    </message>
    <message>
        <source>Where the top right corner goes</source>
        <translation>Dove va l&apos;angolo superiore destro</translation>
    </message>
    <message>
        <source>Where the bottom right corner goes</source>
        <translation>Dove va l&apos;angolo inferiore destro</translation>
    </message>
    <message>
        <source>Where the bottom left corner goes</source>
        <translation>Dove va l&apos;angolo inferiore sinistro</translation>
    </message>
    <message>
        <source>Relief in grey</source>
        <translation>Rilievo in grigio</translation>
    </message>
    <message>
        <source>Depth of the relief</source>
        <translation>Profondità del rilievo</translation>
    </message>
    <message>
        <source>Distance of the relief in pixels</source>
        <translation>Distanza del rilievo in pixel</translation>
    </message>
    <message>
        <source>Coloured glow around the picture&apos;s shape</source>
        <translation>Bagliore colorato intorno alla forma dell&apos;immagine</translation>
    </message>
    <message>
        <source>Size of the glow in pixels</source>
        <translation>Dimensione del bagliore in pixel</translation>
    </message>
    <message>
        <source>Colour of the glow</source>
        <translation>Colore del bagliore</translation>
    </message>
    <message>
        <source>Coloured glow inside the picture&apos;s edges</source>
        <translation>Bagliore colorato dentro i bordi dell&apos;immagine</translation>
    </message>
    <message>
        <source>Pencil drawing on white paper</source>
        <translation>Disegno a matita su carta bianca</translation>
    </message>
    <message>
        <source>Width of the strokes in pixels</source>
        <translation>Spessore dei tratti in pixel</translation>
    </message>
    <message>
        <source>Coloured pencil drawing</source>
        <translation>Disegno a matite colorate</translation>
    </message>
    <message>
        <source>Large square pixels</source>
        <translation>Grandi pixel quadrati</translation>
    </message>
    <message>
        <source>Number of blocks across the picture</source>
        <translation>Numero di blocchi sull&apos;immagine</translation>
    </message>
    <message>
        <source>Mirror image below the picture</source>
        <translation>Immagine speculare sotto l&apos;immagine</translation>
    </message>
    <message>
        <source>Opacity of the reflection</source>
        <translation>Opacità del riflesso</translation>
    </message>
    <message>
        <source>Height of the reflection</source>
        <translation>Altezza del riflesso</translation>
    </message>
    <message>
        <source>Old brown photograph</source>
        <translation>Vecchia fotografia marrone</translation>
    </message>
    <message>
        <source>Strength of the tint</source>
        <translation>Intensità della tinta</translation>
    </message>
    <message>
        <source>Crisper edges</source>
        <translation>Bordi più nitidi</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Cartoon with flat colours and outlines</source>
        <translation>Fumetto con colori piatti e contorni</translation>
    </message>
    <message>
        <source>Number of tones per colour</source>
        <translation>Numero di toni per colore</translation>
    </message>
    <message>
        <source>Repeats the picture in tiles</source>
        <translation>Ripete l&apos;immagine a mosaico</translation>
    </message>
    <message>
        <source>Tiles from top to bottom</source>
        <translation>Riquadri dall&apos;alto in basso</translation>
    </message>
    <message>
        <source>Tiles from left to right</source>
        <translation>Riquadri da sinistra a destra</translation>
    </message>
    <message>
        <source>Shift of every other row of tiles</source>
        <translation>Spostamento di una riga di riquadri ogni due</translation>
    </message>
    <message>
        <source>Shift of every other column of tiles</source>
        <translation>Spostamento di una colonna di riquadri ogni due</translation>
    </message>
    <message>
        <source>Rings of swirl carry one picture into the other</source>
        <translation>Anelli a vortice portano un&apos;immagine nell&apos;altra</translation>
    </message>
    <message>
        <source>Turn of the rings</source>
        <translation>Rotazione degli anelli</translation>
    </message>
    <message>
        <source>Venetian blinds close over the first picture</source>
        <translation>Persiane veneziane si chiudono sulla prima immagine</translation>
    </message>
    <message>
        <source>Number of blinds</source>
        <translation>Numero di lamelle</translation>
    </message>
    <message>
        <source>The new picture runs down from the top</source>
        <translation>La nuova immagine scende dall&apos;alto</translation>
    </message>
    <message>
        <source>Blurs out and back in</source>
        <translation>Sfoca e torna nitida</translation>
    </message>
    <message>
        <source>Blur at the middle of the way</source>
        <translation>Sfocatura a metà percorso</translation>
    </message>
    <message>
        <source>Over-exposes to white and back</source>
        <translation>Sovraespone fino al bianco e ritorna</translation>
    </message>
    <message>
        <source>A growing circle reveals the new picture</source>
        <translation>Un cerchio che si allarga rivela la nuova immagine</translation>
    </message>
    <message>
        <source>Softness of the circle&apos;s rim</source>
        <translation>Morbidezza del bordo del cerchio</translation>
    </message>
    <message>
        <source>How fast the circle grows (1 = covers at the end)</source>
        <translation>Velocità di crescita del cerchio (1 = copre alla fine)</translation>
    </message>
    <message>
        <source>Crumples the picture like paper</source>
        <translation>Accartoccia l&apos;immagine come carta</translation>
    </message>
    <message>
        <source>Depth of the creases</source>
        <translation>Profondità delle pieghe</translation>
    </message>
    <message>
        <source>Pixel by pixel</source>
        <translation>Pixel per pixel</translation>
    </message>
    <message>
        <source>The picture falls away in strips</source>
        <translation>L&apos;immagine cade a strisce</translation>
    </message>
    <message>
        <source>Cross-fade</source>
        <translation>Dissolvenza incrociata</translation>
    </message>
    <message>
        <source>A soft line sweeps across</source>
        <translation>Una linea morbida attraversa l&apos;immagine</translation>
    </message>
    <message>
        <source>Where the line starts</source>
        <translation>Dove inizia la linea</translation>
    </message>
    <message>
        <source>Where the line moves to</source>
        <translation>Dove si sposta la linea</translation>
    </message>
    <message>
        <source>Tilt of the line (1 = 45 degrees)</source>
        <translation>Inclinazione della linea (1 = 45 gradi)</translation>
    </message>
    <message>
        <source>Softness of the line</source>
        <translation>Morbidezza della linea</translation>
    </message>
    <message>
        <source>Zooms into the centre</source>
        <translation>Zoom verso il centro</translation>
    </message>
    <message>
        <source>Blocks grow and shrink again</source>
        <translation>Blocchi che crescono e si rimpiccioliscono</translation>
    </message>
    <message>
        <source>Ripples spread from the centre</source>
        <translation>Increspature che si allargano dal centro</translation>
    </message>
    <message>
        <source>Height of the ripples</source>
        <translation>Altezza delle increspature</translation>
    </message>
    <message>
        <source>Crumples and turns</source>
        <translation>Accartoccia e ruota</translation>
    </message>
    <message>
        <source>Colours flare up and settle</source>
        <translation>I colori si accendono e si calmano</translation>
    </message>
    <message>
        <source>A growing diamond reveals the new picture</source>
        <translation>Un rombo che si allarga rivela la nuova immagine</translation>
    </message>
    <message>
        <source>Softness of the rim</source>
        <translation>Morbidezza del bordo</translation>
    </message>
    <message>
        <source>The new picture pushes the old one out</source>
        <translation>La nuova immagine spinge fuori la vecchia</translation>
    </message>
    <message>
        <source>Direction of the slide as a vector (x, y)</source>
        <translation>Direzione dello scorrimento come vettore (x, y)</translation>
    </message>
    <message>
        <source>Turns the page from a corner</source>
        <translation>Gira la pagina da un angolo</translation>
    </message>
    <message>
        <source>Where the corner is pulled to</source>
        <translation>Dove viene tirato l&apos;angolo</translation>
    </message>
    <message>
        <source>The corner that turns</source>
        <translation>L&apos;angolo che gira</translation>
    </message>
    <message>
        <source>Depth of the page&apos;s shadow</source>
        <translation>Profondità dell&apos;ombra della pagina</translation>
    </message>
    <message>
        <source>Whirls from one picture into the other</source>
        <translation>Vortice da un&apos;immagine all&apos;altra</translation>
    </message>
    <message>
        <source>Turn at the middle of the way</source>
        <translation>Rotazione a metà percorso</translation>
    </message>
    <message>
        <source>Melts through a water surface</source>
        <translation>Si scioglie attraverso una superficie d&apos;acqua</translation>
    </message>
    <message>
        <source>Height of the waves</source>
        <translation>Altezza delle onde</translation>
    </message>
    <message>
        <source>Waves carry the new picture in</source>
        <translation>Le onde portano dentro la nuova immagine</translation>
    </message>
    <message>
        <source>The picture wobbles into the next</source>
        <translation>L&apos;immagine ondeggia nella successiva</translation>
    </message>
    <message>
        <source>Optional picture on the back of the page</source>
        <translation>Immagine facoltativa sul retro della pagina</translation>
    </message>
</context>
<context>
    <name>FilterName</name>
    <message>
        <source>BoxBlur</source>
        <translation>Sfocatura a riquadro</translation>
    </message>
    <message>
        <source>DirectionalBlur</source>
        <translation>Sfocatura direzionale</translation>
    </message>
    <message>
        <source>GaussianBlur</source>
        <translation>Sfocatura gaussiana</translation>
    </message>
    <message>
        <source>RadialBlur</source>
        <translation>Sfocatura radiale</translation>
    </message>
    <message>
        <source>ColorKeyAlpha</source>
        <translation>Trasparenza da colore</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>MaskToAlpha</source>
        <translation>Maschera in trasparenza</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monocromatico</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>Bagliore</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Gloom</source>
        <translation>Oscuramento</translation>
    </message>
    <message>
        <source>HueAdjust</source>
        <translation>Regola tonalità</translation>
    </message>
    <message>
        <source>NormalBlend</source>
        <translation>Fusione normale</translation>
    </message>
    <message>
        <source>BandedSwirl</source>
        <translation>Vortice a bande</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Magnify</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Pizzica</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Increspatura</translation>
    </message>
    <message>
        <source>SmoothMagnify</source>
        <translation>Ingrandimento morbido</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>Vortice</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Avvolgi</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>FillRGB</source>
        <translation>Riempimento RGB</translation>
    </message>
    <message>
        <source>AffineTransform</source>
        <translation>Trasformazione affine</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>PerspectiveTransform</source>
        <translation>Trasformazione prospettica</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>GlowFilter</source>
        <translation>Bagliore esterno</translation>
    </message>
    <message>
        <source>InnerGlowFilter</source>
        <translation>Bagliore interno</translation>
    </message>
    <message>
        <source>PaperSketch</source>
        <translation>Schizzo su carta</translation>
    </message>
    <message>
        <source>PencilStroke</source>
        <translation>Tratto a matita</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelizza</translation>
    </message>
    <message>
        <source>ReflectionFilter</source>
        <translation>Riflesso</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Seppia</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>Fumetto</translation>
    </message>
    <message>
        <source>Tiler</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>BandedSwirlTransition</source>
        <translation>Transizione vortice a bande</translation>
    </message>
    <message>
        <source>BlindTransition</source>
        <translation>Transizione persiane</translation>
    </message>
    <message>
        <source>BloodTransition</source>
        <translation>Transizione colata</translation>
    </message>
    <message>
        <source>BlurTransition</source>
        <translation>Transizione sfocatura</translation>
    </message>
    <message>
        <source>BrightTransition</source>
        <translation>Transizione luminosa</translation>
    </message>
    <message>
        <source>CircleTransition</source>
        <translation>Transizione cerchio</translation>
    </message>
    <message>
        <source>CrumpleTransition</source>
        <translation>Transizione accartocciata</translation>
    </message>
    <message>
        <source>DissolveTransition</source>
        <translation>Transizione dissolvenza pixel</translation>
    </message>
    <message>
        <source>DropTransition</source>
        <translation>Transizione caduta</translation>
    </message>
    <message>
        <source>FadeTransition</source>
        <translation>Transizione dissolvenza</translation>
    </message>
    <message>
        <source>LineTransition</source>
        <translation>Transizione linea</translation>
    </message>
    <message>
        <source>MagnifyTransition</source>
        <translation>Transizione ingrandimento</translation>
    </message>
    <message>
        <source>PixelateTransition</source>
        <translation>Transizione pixel</translation>
    </message>
    <message>
        <source>RippleTransition</source>
        <translation>Transizione increspatura</translation>
    </message>
    <message>
        <source>RotateCrumpleTransition</source>
        <translation>Transizione accartoccia e ruota</translation>
    </message>
    <message>
        <source>SaturateTransition</source>
        <translation>Transizione saturazione</translation>
    </message>
    <message>
        <source>ShapeTransition</source>
        <translation>Transizione forma</translation>
    </message>
    <message>
        <source>SlideTransition</source>
        <translation>Transizione scorrimento</translation>
    </message>
    <message>
        <source>SwipeTransition</source>
        <translation>Transizione tendina</translation>
    </message>
    <message>
        <source>SwirlTransition</source>
        <translation>Transizione vortice</translation>
    </message>
    <message>
        <source>WaterTransition</source>
        <translation>Transizione acqua</translation>
    </message>
    <message>
        <source>WaveTransition</source>
        <translation>Transizione onda</translation>
    </message>
    <message>
        <source>WiggleTransition</source>
        <translation>Transizione ondeggiante</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Filter categories</source>
        <translation>Categorie di filtri</translation>
    </message>
    <message>
        <source>Select Filter Category</source>
        <translation>Seleziona categoria di filtri</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Select Filter</source>
        <translation>Seleziona filtro</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Impostazioni filtro</translation>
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
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>AspectRatio</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>RandomSeed</source>
        <translation>Seme casuale</translation>
    </message>
    <message>
        <source>BlurAmount</source>
        <translation>Quantità sfocatura</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>ColorKey</source>
        <translation>Colore chiave</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconda</translation>
    </message>
    <message>
        <source>BloomIntensity</source>
        <translation>Intensità bagliore</translation>
    </message>
    <message>
        <source>BaseIntensity</source>
        <translation>Intensità base</translation>
    </message>
    <message>
        <source>BloomSaturation</source>
        <translation>Saturazione bagliore</translation>
    </message>
    <message>
        <source>BaseSaturation</source>
        <translation>Saturazione base</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>GloomIntensity</source>
        <translation>Intensità oscuramento</translation>
    </message>
    <message>
        <source>GloomSaturation</source>
        <translation>Saturazione oscuramento</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>BandDensity</source>
        <translation>Densità bande</translation>
    </message>
    <message>
        <source>BandIntensity</source>
        <translation>Intensità bande</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ingrandimento</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Ampiezza</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>InnerRadius</source>
        <translation>Raggio interno</translation>
    </message>
    <message>
        <source>OuterRadius</source>
        <translation>Raggio esterno</translation>
    </message>
    <message>
        <source>SpiralStrength</source>
        <translation>Intensità spirale</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>WaveSize</source>
        <translation>Dimensione onda</translation>
    </message>
    <message>
        <source>LeftStart</source>
        <translation>Inizio sinistro</translation>
    </message>
    <message>
        <source>LeftControl1</source>
        <translation>Controllo sinistro 1</translation>
    </message>
    <message>
        <source>LeftControl2</source>
        <translation>Controllo sinistro 2</translation>
    </message>
    <message>
        <source>LeftEnd</source>
        <translation>Fine sinistra</translation>
    </message>
    <message>
        <source>RightStart</source>
        <translation>Inizio destro</translation>
    </message>
    <message>
        <source>RightControl1</source>
        <translation>Controllo destro 1</translation>
    </message>
    <message>
        <source>RightControl2</source>
        <translation>Controllo destro 2</translation>
    </message>
    <message>
        <source>RightEnd</source>
        <translation>Fine destra</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>LeftTop</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>RightBottom</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>TopLeft</source>
        <translation>Angolo in alto a sinistra</translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation>Angolo in alto a destra</translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation>Angolo in basso a destra</translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation>Angolo in basso a sinistra</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>brushSize</source>
        <translation>Dimensione pennello</translation>
    </message>
    <message>
        <source>BlockCount</source>
        <translation>Numero blocchi</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>VerticalTileCount</source>
        <translation>Riquadri verticali</translation>
    </message>
    <message>
        <source>HorizontalTileCount</source>
        <translation>Riquadri orizzontali</translation>
    </message>
    <message>
        <source>HorizontalOffset</source>
        <translation>Spostamento orizzontale</translation>
    </message>
    <message>
        <source>VerticalOffset</source>
        <translation>Spostamento verticale</translation>
    </message>
    <message>
        <source>NumberOfBlinds</source>
        <translation>Numero lamelle</translation>
    </message>
    <message>
        <source>FuzzyAmount</source>
        <translation>Sfumatura</translation>
    </message>
    <message>
        <source>CircleSize</source>
        <translation>Dimensione cerchio</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Spostamento</translation>
    </message>
    <message>
        <source>SlideAmount</source>
        <translation>Quantità scorrimento</translation>
    </message>
    <message>
        <source>MousePoint</source>
        <translation>Punto del mouse</translation>
    </message>
    <message>
        <source>CornerPoint</source>
        <translation>Punto d&apos;angolo</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retro</translation>
    </message>
</context>
<context>
    <name>FlickrClient</name>
    <message>
        <source>flickr did not start the sign-in.</source>
        <translation>flickr non ha avviato l&apos;accesso.</translation>
    </message>
    <message>
        <source>flickr did not accept the sign-in.</source>
        <translation>flickr non ha accettato l&apos;accesso.</translation>
    </message>
    <message>
        <source>flickr gave no access token.</source>
        <translation>flickr non ha fornito alcun token di accesso.</translation>
    </message>
    <message>
        <source>Not signed in to flickr.</source>
        <translation>Accesso a flickr non effettuato.</translation>
    </message>
    <message>
        <source>flickr refused the request: %1</source>
        <translation>flickr ha rifiutato la richiesta: %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nessun motivo indicato</translation>
    </message>
    <message>
        <source>flickr has no picture for photo %1.</source>
        <translation>flickr non ha alcuna immagine per la foto %1.</translation>
    </message>
    <message>
        <source>flickr refused the upload: %1</source>
        <translation>flickr ha rifiutato il caricamento: %1</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>No camera was found on this computer. Connect a camera (or allow this program to use it) and open the Camera window again.</source>
        <translation>Nessuna fotocamera trovata su questo computer. Collegare una fotocamera (o consentire a questo programma di usarla) e riaprire la finestra Fotocamera.</translation>
    </message>
</context>
<context>
    <name>GooglePhotosClient</name>
    <message>
        <source>Google Photos gave no upload token.</source>
        <translation>Google Photos non ha fornito alcun token di caricamento.</translation>
    </message>
    <message>
        <source>Google Photos did not add &quot;%1&quot;: %2</source>
        <translation>Google Photos non ha aggiunto &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nessun motivo indicato</translation>
    </message>
    <message>
        <source>Google Photos opened no picker session.</source>
        <translation>Google Photos non ha aperto alcuna sessione di selezione.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Photo Edit</source>
        <translation>Modifica foto</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Organizza</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Distribute</source>
        <translation>Distribuzione</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>HtmlAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>impossibile sostituire la cartella %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>the thumbnail width must be 50 to 600 and the height 50 to 750</source>
        <translation>la larghezza delle miniature deve essere da 50 a 600 e l&apos;altezza da 50 a 750</translation>
    </message>
    <message>
        <source>the thumbnail width and height must be numbers</source>
        <translation>larghezza e altezza delle miniature devono essere numeri</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>la pagina ha bisogno di un nome</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>impossibile creare una cartella in %1: %2</translation>
    </message>
    <message>
        <source>ReSizing File - %1 To %2</source>
        <translation>Ridimensionamento del file - %1 in %2</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>the part to send lies outside the file</source>
        <translation>la parte da inviare è al di fuori del file</translation>
    </message>
    <message>
        <source>The address %1 redirects more than %2 times.</source>
        <translation>L&apos;indirizzo %1 reindirizza più di %2 volte.</translation>
    </message>
    <message>
        <source>The address %1 redirects to something that is not a web address; it was not followed.</source>
        <translation>L&apos;indirizzo %1 reindirizza a qualcosa che non è un indirizzo web; il reindirizzamento non è stato seguito.</translation>
    </message>
    <message>
        <source>The address %1 redirects from a secure to an insecure address; it was not followed.</source>
        <translation>L&apos;indirizzo %1 reindirizza da un indirizzo sicuro a uno non sicuro; il reindirizzamento non è stato seguito.</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Il trasferimento è stato annullato.</translation>
    </message>
    <message>
        <source>The connection to %1 was cut before the answer was complete.</source>
        <translation>La connessione a %1 è stata interrotta prima che la risposta fosse completa.</translation>
    </message>
    <message>
        <source>The answer from %1 is larger than the limit of %2 MB.</source>
        <translation>La risposta di %1 supera il limite di %2 MB.</translation>
    </message>
    <message>
        <source>The server at %1 sent an answer whose header is larger than %2 KB; the transfer was ended.</source>
        <translation>Il server %1 ha inviato una risposta con un&apos;intestazione più grande di %2 KB; il trasferimento è stato terminato.</translation>
    </message>
    <message>
        <source>The server at %1 did not complete the header of its answer within %2 seconds.</source>
        <translation>Il server %1 non ha completato l&apos;intestazione della risposta entro %2 secondi.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer within %2 seconds.</source>
        <translation>Il server %1 non ha risposto entro %2 secondi.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged.</source>
        <translation>Impossibile decomprimere la risposta di %1: i suoi dati compressi sono danneggiati.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than the limit of %2 MB.</source>
        <translation>Impossibile decomprimere la risposta di %1: si espande oltre il limite di %2 MB.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than %2 times its size, which no real answer does.</source>
        <translation>Impossibile decomprimere la risposta di %1: si espande oltre %2 volte la sua dimensione, cosa che nessuna risposta reale fa.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection (nothing answers at that address and port).</source>
        <translation>Il server %1 ha rifiutato la connessione (nessuno risponde a quell&apos;indirizzo e porta).</translation>
    </message>
    <message>
        <source>The server %1 was not found.</source>
        <translation>Server %1 non trovato.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation>Il server %1 non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>La connessione a %1 non è riuscita.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>La connessione sicura a %1 non è riuscita: %2</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>Il trasferimento da %1 non è riuscito: %2</translation>
    </message>
    <message>
        <source>The server %1 answered &quot;%2%3&quot; for %4.</source>
        <translation>Il server %1 ha risposto &quot;%2%3&quot; per %4.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged or cut short.</source>
        <translation>Impossibile decomprimere la risposta di %1: i suoi dati compressi sono danneggiati o troncati.</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The folder %1 is gone.</source>
        <translation>La cartella %1 non esiste più.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>libgphoto2 does not know the camera &quot;%1&quot;.</source>
        <translation>libgphoto2 non conosce la fotocamera &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No port %1.</source>
        <translation>Nessuna porta %1.</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2: %3</source>
        <translation>Impossibile aprire %1 su %2: %3</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria esaurita.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 non è una cartella.</translation>
    </message>
    <message>
        <source>Another camera is open; close it first.</source>
        <translation>È aperta un&apos;altra fotocamera; chiuderla prima.</translation>
    </message>
    <message>
        <source>No camera or phone found on USB.</source>
        <translation>Nessuna fotocamera o telefono trovato su USB.</translation>
    </message>
    <message>
        <source>No camera or phone found at %1.</source>
        <translation>Nessuna fotocamera o telefono trovato su %1.</translation>
    </message>
</context>
<context>
    <name>ImportStore</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be set aside.</source>
        <translation>%1 è danneggiato e non può essere messo da parte.</translation>
    </message>
    <message>
        <source>The list of imported files is not open.</source>
        <translation>L&apos;elenco dei file importati non è aperto.</translation>
    </message>
</context>
<context>
    <name>Importer</name>
    <message>
        <source>unknown field {%1}</source>
        <translation>campo sconosciuto {%1}</translation>
    </message>
    <message>
        <source>a { without its } or the other way round</source>
        <translation>una { senza la sua } o viceversa</translation>
    </message>
    <message>
        <source>a name cannot hold a /</source>
        <translation>un nome non può contenere /</translation>
    </message>
    <message>
        <source>the folders are made under the destination: no / at the start</source>
        <translation>le cartelle vengono create sotto la destinazione: niente / all&apos;inizio</translation>
    </message>
    <message>
        <source>no . or .. in the folders</source>
        <translation>niente . o .. nelle cartelle</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>il nome è vuoto</translation>
    </message>
    <message>
        <source>the template is empty</source>
        <translation>il modello è vuoto</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>Impossibile scrivere in %1: %2</translation>
    </message>
    <message>
        <source>The templates do not work: %1</source>
        <translation>I modelli non funzionano: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 is not remembered as imported: %2</source>
        <translation>%1 non è registrato come importato: %2</translation>
    </message>
    <message>
        <source>%1 file imported (%2)</source>
        <translation>%1 file importato (%2)</translation>
    </message>
    <message>
        <source>%1 files imported (%2)</source>
        <translation>%1 file importati (%2)</translation>
    </message>
    <message>
        <source>%1 already at their place</source>
        <translation>%1 già al loro posto</translation>
    </message>
    <message>
        <source>%1 imported before</source>
        <translation>%1 importati in precedenza</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 non riusciti</translation>
    </message>
    <message>
        <source>%1 deleted from the device</source>
        <translation>%1 eliminati dal dispositivo</translation>
    </message>
    <message>
        <source>%1 could not be deleted from the device</source>
        <translation>%1 non è stato possibile eliminarli dal dispositivo</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation>; annullato</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixel</translation>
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
        <translation>Informazioni immagine</translation>
    </message>
    <message>
        <source>Details of the chosen picture, with its caption and keywords</source>
        <translation>Dettagli dell&apos;immagine scelta, con didascalia e parole chiave</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a field&apos;s caption: File:</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>The picture&apos;s file name</source>
        <translation>Il nome del file dell&apos;immagine</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>The size of the file</source>
        <translation>La dimensione del file</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Width and height, as shown</source>
        <translation>Larghezza e altezza, come mostrate</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Data scatto</translation>
    </message>
    <message>
        <source>When the picture was taken</source>
        <translation>Quando è stata scattata l&apos;immagine</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>The camera&apos;s make and model</source>
        <translation>Marca e modello della fotocamera</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>The lens the picture was taken with</source>
        <translation>L&apos;obiettivo con cui è stata scattata l&apos;immagine</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>Shutter time, aperture, ISO speed and focal length</source>
        <translation>Tempo di posa, apertura, sensibilità ISO e lunghezza focale</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Where the picture was taken: latitude and longitude in degrees</source>
        <translation>Dove è stata scattata l&apos;immagine: latitudine e longitudine in gradi</translation>
    </message>
    <message>
        <source>Show the position in the web browser</source>
        <translation>Mostra la posizione nel browser web</translation>
    </message>
    <message>
        <source>Show on a Map</source>
        <translation>Mostra sulla mappa</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Didascalia</translation>
    </message>
    <message>
        <source>A caption kept in the picture&apos;s file</source>
        <translation>Una didascalia conservata nel file dell&apos;immagine</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Didascalia:</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Parole chiave</translation>
    </message>
    <message>
        <source>Keywords kept in the picture&apos;s file, separated by commas</source>
        <translation>Parole chiave conservate nel file dell&apos;immagine, separate da virgole</translation>
    </message>
    <message>
        <source>holiday, family</source>
        <translation>vacanze, famiglia</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Parole chiave:</translation>
    </message>
    <message>
        <source>Write the caption and keywords into the picture&apos;s file</source>
        <translation>Scrive didascalia e parole chiave nel file dell&apos;immagine</translation>
    </message>
    <message>
        <source>Save Caption and Keywords</source>
        <translation>Salva nel file</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 byte)</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>Scattata il %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>Parole chiave: %1</translation>
    </message>
    <message>
        <source>Save the caption and keywords you typed for &quot;%1&quot;?</source>
        <translation>Salvare la didascalia e le parole chiave digitate per &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a field and its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Choose a picture to see its details.</source>
        <translation>Scegliere un&apos;immagine per vederne i dettagli.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lettura...</translation>
    </message>
    <message>
        <source>Pictures of this type cannot keep a caption or keywords.</source>
        <translation>Le immagini di questo tipo non possono contenere didascalia o parole chiave.</translation>
    </message>
    <message>
        <source>The file is read-only: its caption and keywords cannot be changed.</source>
        <translation>Il file è di sola lettura: la didascalia e le parole chiave non possono essere modificate.</translation>
    </message>
    <message>
        <source>The caption and keywords were not saved.</source>
        <translation>La didascalia e le parole chiave non sono state salvate.</translation>
    </message>
    <message>
        <source>The caption and keywords of &quot;%1&quot; could not be saved: %2</source>
        <translation>Impossibile salvare la didascalia e le parole chiave di &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Caption and keywords saved.</source>
        <translation>Didascalia e parole chiave salvate.</translation>
    </message>
</context>
<context>
    <name>KeepOne</name>
    <message>
        <source>%1 is gone; nothing was moved to the trash</source>
        <translation>%1 non esiste più; nulla è stato spostato nel cestino</translation>
    </message>
    <message>
        <source>%1: the file is gone</source>
        <translation>%1: il file non esiste più</translation>
    </message>
</context>
<context>
    <name>KenBurns</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>Zoom leggero</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>KeyringSecrets</name>
    <message>
        <source>The keyring did not answer in time.</source>
        <translation>Il portachiavi non ha risposto in tempo.</translation>
    </message>
</context>
<context>
    <name>LanIdentity</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Cannot make a key pair.</source>
        <translation>Impossibile creare una coppia di chiavi.</translation>
    </message>
    <message>
        <source>Cannot sign the certificate.</source>
        <translation>Impossibile firmare il certificato.</translation>
    </message>
    <message>
        <source>Cannot write the certificate.</source>
        <translation>Impossibile scrivere il certificato.</translation>
    </message>
    <message>
        <source>Cannot move the unreadable %1 aside.</source>
        <translation>Impossibile mettere da parte il file illeggibile %1.</translation>
    </message>
    <message>
        <source>The network certificate cannot be read.</source>
        <translation>Impossibile leggere il certificato di rete.</translation>
    </message>
</context>
<context>
    <name>LibraryStatus</name>
    <message>
        <source>Picture library</source>
        <translation>Libreria immagini</translation>
    </message>
    <message>
        <source>The picture library reads the pictures of its folders</source>
        <translation>La libreria immagini legge le immagini delle sue cartelle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel indexing</source>
        <translation>Annulla l&apos;indicizzazione</translation>
    </message>
    <message>
        <source>Stop reading the pictures (what was read is kept)</source>
        <translation>Interrompe la lettura delle immagini (ciò che è stato letto viene mantenuto)</translation>
    </message>
    <message>
        <source>Writing marks: %1 of %2</source>
        <translation>Scrittura contrassegni: %1 di %2</translation>
    </message>
    <message>
        <source>Looking for pictures: %1 found</source>
        <translation>Ricerca immagini: %1 trovate</translation>
    </message>
    <message>
        <source>Indexing pictures: %1 of %2</source>
        <translation>Indicizzazione immagini: %1 di %2</translation>
    </message>
    <message>
        <source>Reading pictures to find duplicates: %1 of %2</source>
        <translation>Lettura immagini per trovare i duplicati: %1 di %2</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>the words searched for, quoted</comment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1+ stars</source>
        <translation>%1+ stelle</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>scelte</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>scartate</translation>
    </message>
    <message>
        <source>unmarked</source>
        <translation>non contrassegnate</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from one day to another</comment>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>with position</source>
        <translation>con posizione</translation>
    </message>
    <message>
        <source>without position</source>
        <translation>senza posizione</translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation>tag %1</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Tutte le immagini</translation>
    </message>
    <message>
        <source>%1: %2 (%3 picture)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2 (%3 immagine)</translation>
    </message>
    <message>
        <source>%1: %2 (%3 pictures)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2 (%3 immagini)</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Non scritto: %1</translation>
    </message>
    <message>
        <source>%1 is not in the picture library: search &quot;All pictures&quot;, or add the folder to the library in Options</source>
        <translation>%1 non è nella libreria immagini: cercare in &quot;Tutte le immagini&quot; o aggiungere la cartella alla libreria in Opzioni</translation>
    </message>
    <message>
        <source>Tagging %1 picture with %2</source>
        <translation>Assegnazione del tag %2 a %1 immagine</translation>
    </message>
    <message>
        <source>Tagging %1 pictures with %2</source>
        <translation>Assegnazione del tag %2 a %1 immagini</translation>
    </message>
    <message>
        <source>Smart Album</source>
        <translation>Album smart</translation>
    </message>
    <message>
        <source>Choose what the smart album should find first: words, marks, dates, a camera or a tag.</source>
        <translation>Scegliere prima cosa deve trovare l&apos;album smart: parole, contrassegni, date, una fotocamera o un tag.</translation>
    </message>
    <message>
        <source>Save as Smart Album</source>
        <translation>Salva come album smart</translation>
    </message>
    <message>
        <source>Name of the smart album:</source>
        <translation>Nome dell&apos;album smart:</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already. Replace its search?</source>
        <translation>Esiste già un album smart &quot;%1&quot;. Sostituirne la ricerca?</translation>
    </message>
    <message>
        <source>The smart album was not saved: %1</source>
        <translation>L&apos;album smart non è stato salvato: %1</translation>
    </message>
    <message>
        <source>Smart album &quot;%1&quot; saved</source>
        <translation>Album smart &quot;%1&quot; salvato</translation>
    </message>
    <message>
        <source>The picture library is still being opened; the search runs once it is.</source>
        <translation>La libreria immagini è ancora in apertura; la ricerca verrà eseguita appena pronta.</translation>
    </message>
    <message>
        <source>The search could not be run: %1</source>
        <translation>Impossibile eseguire la ricerca: %1</translation>
    </message>
</context>
<context>
    <name>LosslessJpeg</name>
    <message>
        <source>no turn</source>
        <translation>nessuna rotazione</translation>
    </message>
    <message>
        <source>a flip from left to right</source>
        <translation>un capovolgimento da sinistra a destra</translation>
    </message>
    <message>
        <source>a flip from top to bottom</source>
        <translation>un capovolgimento dall&apos;alto in basso</translation>
    </message>
    <message>
        <source>a flip across the diagonal</source>
        <translation>un capovolgimento lungo la diagonale</translation>
    </message>
    <message>
        <source>a flip across the other diagonal</source>
        <translation>un capovolgimento lungo l&apos;altra diagonale</translation>
    </message>
    <message>
        <source>a quarter turn clockwise</source>
        <translation>un quarto di giro in senso orario</translation>
    </message>
    <message>
        <source>a half turn</source>
        <translation>mezzo giro</translation>
    </message>
    <message>
        <source>a quarter turn anticlockwise</source>
        <translation>un quarto di giro in senso antiorario</translation>
    </message>
    <message>
        <source>%1 pixel column at the right edge</source>
        <translation>%1 colonna di pixel sul bordo destro</translation>
    </message>
    <message>
        <source>%1 pixel columns at the right edge</source>
        <translation>%1 colonne di pixel sul bordo destro</translation>
    </message>
    <message>
        <source>%1 pixel row at the bottom edge</source>
        <translation>%1 riga di pixel sul bordo inferiore</translation>
    </message>
    <message>
        <source>%1 pixel rows at the bottom edge</source>
        <translation>%1 righe di pixel sul bordo inferiore</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels, which is not a multiple of the JPEG block size (%3 x %4), so it cannot be turned without re-encoding. Trimming the %5 lets it be turned without any loss.</source>
        <translation>L&apos;immagine è di %1 x %2 pixel, che non è un multiplo della dimensione dei blocchi JPEG (%3 x %4), quindi non può essere ruotata senza ricodifica. Rifilando %5 la si può ruotare senza alcuna perdita.</translation>
    </message>
    <message>
        <source> and the </source>
        <translation> e </translation>
    </message>
    <message>
        <source>The JPEG transformer could not be started.</source>
        <translation>Impossibile avviare il trasformatore JPEG.</translation>
    </message>
    <message>
        <source>Not a JPEG picture.</source>
        <translation>Non è un&apos;immagine JPEG.</translation>
    </message>
    <message>
        <source>Not a JPEG picture: %1</source>
        <translation>Non è un&apos;immagine JPEG: %1</translation>
    </message>
    <message>
        <source>The picture is too large to turn.</source>
        <translation>L&apos;immagine è troppo grande per essere ruotata.</translation>
    </message>
    <message>
        <source>The picture could not be turned: %1</source>
        <translation>Impossibile ruotare l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>The turned picture could not be read back.</source>
        <translation>Impossibile rileggere l&apos;immagine ruotata.</translation>
    </message>
</context>
<context>
    <name>MailArea</name>
    <message>
        <source>Mail toolbar</source>
        <translation>Barra degli strumenti posta</translation>
    </message>
    <message>
        <source>Mail tools</source>
        <translation>Strumenti posta</translation>
    </message>
    <message>
        <source>EMail account</source>
        <translation>Account e-mail</translation>
    </message>
    <message>
        <source>Select EMail Account to send and receive EMail</source>
        <translation>Seleziona l&apos;account e-mail per inviare e ricevere posta</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Setup New EMail Account</source>
        <translation>Configura un nuovo account e-mail</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>Receive EMail for Selected EMail Account</source>
        <translation>Ricevi la posta per l&apos;account e-mail selezionato</translation>
    </message>
    <message>
        <source>New</source>
        <comment>a new EMail</comment>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Create New EMail</source>
        <translation>Crea un nuovo messaggio e-mail</translation>
    </message>
    <message>
        <source>New or Send</source>
        <translation>Nuovo o Invia</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Reply to the EMail shown</source>
        <translation>Rispondi al messaggio visualizzato</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Inoltra</translation>
    </message>
    <message>
        <source>Forward the EMail shown</source>
        <translation>Inoltra il messaggio visualizzato</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete New EMail Message</source>
        <translation>Elimina il nuovo messaggio e-mail</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Elimina messaggio</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>View EMail</source>
        <translation>Visualizza il messaggio</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Download Orvane</source>
        <translation>Scarica Orvane</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stop receiving, sending or reading EMail</source>
        <translation>Interrompe la ricezione, l&apos;invio o la lettura della posta</translation>
    </message>
    <message>
        <source>Cancel mail work</source>
        <translation>Annulla operazione di posta</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>Da (indirizzo e-mail):</translation>
    </message>
    <message>
        <source>To EMail Address:</source>
        <translation>A (indirizzo e-mail):</translation>
    </message>
    <message>
        <source>Cc:</source>
        <translation>Cc:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Oggetto:</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Messaggio:</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Testo del messaggio</translation>
    </message>
    <message>
        <source>Attachments:</source>
        <translation>Allegati:</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Allegati</translation>
    </message>
    <message>
        <source>Double-click to open an attachment in the editor</source>
        <translation>Doppio clic per aprire un allegato nell&apos;editor</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Aggiungi allegato</translation>
    </message>
    <message>
        <source>Add File as Attachment to EMail</source>
        <translation>Aggiunge un file come allegato al messaggio</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>Salva allegato</translation>
    </message>
    <message>
        <source>Save File received as attachment to folder</source>
        <translation>Salva in una cartella il file ricevuto come allegato</translation>
    </message>
    <message>
        <source>Delete attachment</source>
        <translation>Elimina allegato</translation>
    </message>
    <message>
        <source>Delete File Attachnent from List</source>
        <translation>Elimina l&apos;allegato dall&apos;elenco</translation>
    </message>
    <message>
        <source>Message date</source>
        <translation>Data del messaggio</translation>
    </message>
    <message>
        <source>Delete message on the server</source>
        <translation>Elimina il messaggio sul server</translation>
    </message>
    <message>
        <source>Delete Selected EMail Message</source>
        <translation>Elimina il messaggio e-mail selezionato</translation>
    </message>
    <message>
        <source>Parts of the shown EMail that are not listed</source>
        <translation>Parti del messaggio visualizzato non elencate</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Posta</translation>
    </message>
    <message>
        <source>Download 32bit Orvane to Resolve 64 bit SSL Library Problem &amp; MediaPlayer Plays more MP4s etc. </source>
        <translation>Scarica Orvane a 32 bit per risolvere il problema della libreria SSL a 64 bit &amp; il lettore multimediale riproduce più MP4 ecc. </translation>
    </message>
    <message>
        <source>Mail mode</source>
        <translation>Modalità posta</translation>
    </message>
    <message>
        <source> - Receive Mode - </source>
        <translation> - Modalità ricezione - </translation>
    </message>
    <message>
        <source>Mail progress</source>
        <translation>Avanzamento posta</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the sender of a mail</comment>
        <translation>Da</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source> - Compose New - </source>
        <translation> - Nuovo messaggio - </translation>
    </message>
    <message>
        <source>There is no sender address: choose an EMail account, or set one up with SetUp.</source>
        <translation>Non c&apos;è un indirizzo del mittente: scegliere un account e-mail o configurarne uno con Configura.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>The attachments come to %1 MB. Many mail servers refuse messages over 25 MB. Send the message anyway?</source>
        <translation>Gli allegati occupano %1 MB. Molti server di posta rifiutano messaggi oltre 25 MB. Inviare comunque il messaggio?</translation>
    </message>
    <message>
        <source> - Reply Message Sent - </source>
        <translation> - Risposta inviata - </translation>
    </message>
    <message>
        <source> - Forward Message Sent - </source>
        <translation> - Inoltro inviato - </translation>
    </message>
    <message>
        <source> - New Message Sent - </source>
        <translation> - Nuovo messaggio inviato - </translation>
    </message>
    <message>
        <source> - Compose Reply - </source>
        <translation> - Scrivi risposta - </translation>
    </message>
    <message>
        <source> - Forward Message - </source>
        <translation> - Inoltra messaggio - </translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Aggiungi allegato</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>The Slide Show package could not be attached.</source>
        <translation>Impossibile allegare il pacchetto della presentazione.</translation>
    </message>
    <message>
        <source>Open or save a picture before sending it.</source>
        <translation>Aprire o salvare un&apos;immagine prima di inviarla.</translation>
    </message>
    <message>
        <source>This message is no longer on the server: press Receive to list the messages again.</source>
        <translation>Questo messaggio non è più sul server: premere Ricevi per elencare di nuovo i messaggi.</translation>
    </message>
    <message>
        <source>The message &quot;%1&quot;</source>
        <translation>Il messaggio &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The message from %1</source>
        <translation>Il messaggio di %1</translation>
    </message>
    <message>
        <source>The message in row %1</source>
        <translation>Il messaggio alla riga %1</translation>
    </message>
    <message>
        <source>The message list is out of date (the connection to the mail server was renewed): press Receive, then choose the message again.</source>
        <translation>L&apos;elenco dei messaggi non è aggiornato (la connessione al server di posta è stata rinnovata): premere Ricevi, poi scegliere di nuovo il messaggio.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album just Sent to your Favorites?</source>
        <translation>Aggiungere ai preferiti l&apos;album di foto appena inviato?</translation>
    </message>
    <message>
        <source>%1 is deleted on the server at the next Receive or Send.</source>
        <translation>%1 verrà eliminato dal server alla prossima ricezione o invio.</translation>
    </message>
</context>
<context>
    <name>MailConnection</name>
    <message>
        <source>No mail server is set for this account.</source>
        <translation>Nessun server di posta impostato per questo account.</translation>
    </message>
    <message>
        <source>No port is set for the mail server %1.</source>
        <translation>Nessuna porta impostata per il server di posta %1.</translation>
    </message>
    <message>
        <source>TLS is not available on this computer, so %1 cannot be reached securely.</source>
        <translation>TLS non è disponibile su questo computer, quindi %1 non può essere raggiunto in modo sicuro.</translation>
    </message>
    <message>
        <source>The mail server %1 did not answer within %2 seconds.</source>
        <translation>Il server di posta %1 non ha risposto entro %2 secondi.</translation>
    </message>
    <message>
        <source>Could not connect to the mail server %1: %2.</source>
        <translation>Impossibile connettersi al server di posta %1: %2.</translation>
    </message>
    <message>
        <source>The connection to the mail server is closed.</source>
        <translation>La connessione al server di posta è chiusa.</translation>
    </message>
    <message>
        <source>The mail server %1 sent data before the secure connection began; the connection was closed.</source>
        <translation>Il server di posta %1 ha inviato dati prima dell&apos;inizio della connessione sicura; la connessione è stata chiusa.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>The mail server %1 could not prove its identity: %2. Nothing was sent. Check the server name, or ask the mail provider about its certificate.</source>
        <translation>Il server di posta %1 non ha potuto dimostrare la propria identità: %2. Non è stato inviato nulla. Controllare il nome del server o chiedere al fornitore di posta informazioni sul suo certificato.</translation>
    </message>
    <message>
        <source>The mail server %1 did not complete a secure connection within %2 seconds.</source>
        <translation>Il server di posta %1 non ha completato una connessione sicura entro %2 secondi.</translation>
    </message>
    <message>
        <source>A secure connection to the mail server %1 failed: %2.</source>
        <translation>La connessione sicura al server di posta %1 non è riuscita: %2.</translation>
    </message>
    <message>
        <source>The mail server %1 closed the connection.</source>
        <translation>Il server di posta %1 ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 was lost: %2.</source>
        <translation>La connessione al server di posta %1 è stata persa: %2.</translation>
    </message>
    <message>
        <source>The mail server %1 sent a line longer than %2 bytes; the connection was closed.</source>
        <translation>Il server di posta %1 ha inviato una riga più lunga di %2 byte; la connessione è stata chiusa.</translation>
    </message>
</context>
<context>
    <name>MailMessage</name>
    <message>
        <source>%1 part(s) nested more than %2 levels deep</source>
        <translation>%1 parti annidate a più di %2 livelli di profondità</translation>
    </message>
    <message>
        <source>%1 part(s) beyond the first %2</source>
        <translation>%1 parti oltre le prime %2</translation>
    </message>
    <message>
        <source>Not shown: %1 of this message.</source>
        <translation>Non mostrato: %1 di questo messaggio.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>The attachment %1 cannot be read: %2.</source>
        <translation>Impossibile leggere l&apos;allegato %1: %2.</translation>
    </message>
    <message>
        <source>The attachment %1 is larger than %2 MB.</source>
        <translation>L&apos;allegato %1 supera %2 MB.</translation>
    </message>
</context>
<context>
    <name>MailWorker</name>
    <message>
        <source>The mail work failed.</source>
        <translation>L&apos;operazione di posta non è riuscita.</translation>
    </message>
</context>
<context>
    <name>MediaArea</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>The playing video. Space plays or pauses, the arrow keys seek and change the volume, a double click fills the window</source>
        <translation>Il video in riproduzione. Spazio riproduce o mette in pausa, i tasti freccia spostano la posizione e cambiano il volume, un doppio clic riempie la finestra</translation>
    </message>
    <message>
        <source>Photo show</source>
        <translation>Presentazione foto</translation>
    </message>
    <message>
        <source>The album&apos;s photo show or the captured picture</source>
        <translation>La presentazione di foto dell&apos;album o l&apos;immagine catturata</translation>
    </message>
    <message>
        <source>Vol</source>
        <comment>volume</comment>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume: the top is loudest</source>
        <translation>Volume: in alto è il più forte</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Position in the playing file; drag to seek</source>
        <translation>Posizione nel file in riproduzione; trascinare per spostarsi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Play or resume the media file</source>
        <translation>Riproduce o riprende il file multimediale</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Pause the media file</source>
        <translation>Mette in pausa il file multimediale</translation>
    </message>
    <message>
        <source>Step Next</source>
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <source>Show the next frame</source>
        <translation>Mostra il fotogramma successivo</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Più lento</translation>
    </message>
    <message>
        <source>Play at half speed</source>
        <translation>Riproduce a metà velocità</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Più veloce</translation>
    </message>
    <message>
        <source>Play at double speed</source>
        <translation>Riproduce a velocità doppia</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>Capture the picture on screen</source>
        <translation>Cattura l&apos;immagine sullo schermo</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Show Video Again</source>
        <translation>Mostra di nuovo il video</translation>
    </message>
    <message>
        <source>Video and music play lists</source>
        <translation>Playlist video e musica</translation>
    </message>
    <message>
        <source>Select Video, Muisc or List to Play</source>
        <translation>Seleziona video, musica o elenco da riprodurre</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>Album di foto</translation>
    </message>
    <message>
        <source>Select Photo Album to Display with MP3 or instead of Video</source>
        <translation>Seleziona l&apos;album di foto da mostrare con l&apos;MP3 o al posto del video</translation>
    </message>
    <message>
        <source>Time per photo</source>
        <translation>Durata per foto</translation>
    </message>
    <message>
        <source>Select Time for Photo to Show</source>
        <translation>Seleziona la durata di visualizzazione della foto</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <source>Transition between photos</source>
        <translation>Transizione tra le foto</translation>
    </message>
    <message>
        <source>Select Transition between Photos</source>
        <translation>Seleziona la transizione tra le foto</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Start Show over with new Options</source>
        <translation>Riavvia la presentazione con le nuove opzioni</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Avanzamento transizione</translation>
    </message>
    <message>
        <source>Progress of the transition between photos</source>
        <translation>Avanzamento della transizione tra le foto</translation>
    </message>
    <message>
        <source>Save current Multimedia File to Media Organizer</source>
        <translation>Salva il file multimediale corrente nell&apos;organizzatore</translation>
    </message>
    <message>
        <source>(passed over: %1)</source>
        <translation>(saltato: %1)</translation>
    </message>
    <message numerus="yes">
        <source>(passed over %n files, the last: %1)</source>
        <translation>
            <numerusform>(saltato %n file, l&apos;ultimo: %1)</numerusform>
            <numerusform>(saltati %n file, l&apos;ultimo: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play %1 - going on with the next entry</source>
        <translation>Impossibile riprodurre %1 - si passa alla voce successiva</translation>
    </message>
    <message>
        <source>Cannot play %1</source>
        <translation>Impossibile riprodurre %1</translation>
    </message>
    <message>
        <source>The list %1 has no files to play.</source>
        <translation>L&apos;elenco %1 non ha file da riprodurre.</translation>
    </message>
    <message>
        <source>No file of the list %1 could be played; the last: %2</source>
        <translation>Non è stato possibile riprodurre alcun file dell&apos;elenco %1; l&apos;ultimo: %2</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>Impossibile riprodurre %1: il file non c&apos;è.</translation>
    </message>
    <message>
        <source>Play a media file first, then add it to a play list.</source>
        <translation>Riprodurre prima un file multimediale, poi aggiungerlo a una playlist.</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Aggiungi media</translation>
    </message>
    <message>
        <source>Please Select a Music or Video Play List to View</source>
        <translation>Selezionare una playlist di musica o video da visualizzare</translation>
    </message>
    <message>
        <source>Do you want to Add this Media File - %1 to - %2 ?</source>
        <translation>Aggiungere questo file multimediale - %1 a - %2?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Do you want to Delete this Video - %1 from Video List - %2 ?</source>
        <translation>Eliminare questo video - %1 dall&apos;elenco video - %2?</translation>
    </message>
    <message>
        <source>There is no picture on screen to capture.</source>
        <translation>Non c&apos;è alcuna immagine sullo schermo da catturare.</translation>
    </message>
    <message>
        <source>Captured to %1</source>
        <translation>Catturata in %1</translation>
    </message>
    <message>
        <source>Please Select a Photo Album to View</source>
        <translation>Selezionare un album di foto da visualizzare</translation>
    </message>
    <message>
        <source>Please Stop Video Player before starting Slide Show.</source>
        <translation>Fermare il lettore video prima di avviare la presentazione.</translation>
    </message>
    <message>
        <source>The album %1 has no pictures to show; the music plays on its own.</source>
        <translation>L&apos;album %1 non ha immagini da mostrare; la musica viene riprodotta da sola.</translation>
    </message>
    <message>
        <source>Cannot show %1</source>
        <translation>Impossibile mostrare %1</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>Impossibile mostrare %1: %2</translation>
    </message>
</context>
<context>
    <name>MediaInput</name>
    <message>
        <source>The secure address %1 redirects to an insecure (http) address; it was not followed.</source>
        <translation>L&apos;indirizzo sicuro %1 reindirizza a un indirizzo non sicuro (http); il reindirizzamento non è stato seguito.</translation>
    </message>
    <message>
        <source>The address %1 leads to the protocol &quot;%2&quot;, which the player does not open.</source>
        <translation>L&apos;indirizzo %1 porta al protocollo &quot;%2&quot;, che il lettore non apre.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: its certificate is not trusted.</source>
        <translation>La connessione sicura a %1 non è riuscita: il suo certificato non è attendibile.</translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation>Nessun nome di file indicato</translation>
    </message>
    <message>
        <source>The address %1 uses the protocol &quot;%2&quot;, which the player does not open (only http and https).</source>
        <translation>L&apos;indirizzo %1 usa il protocollo &quot;%2&quot;, che il lettore non apre (solo http e https).</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>The file is empty: %1</source>
        <translation>Il file è vuoto: %1</translation>
    </message>
    <message>
        <source>Option is not key=value: %1</source>
        <translation>L&apos;opzione non è nella forma chiave=valore: %1</translation>
    </message>
    <message>
        <source>Opening was cancelled or timed out: %1</source>
        <translation>L&apos;apertura è stata annullata o è scaduta: %1</translation>
    </message>
    <message>
        <source>Not a media file: %1 (%2)</source>
        <translation>Non è un file multimediale: %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Not a media file: %1</source>
        <translation>Non è un file multimediale: %1</translation>
    </message>
    <message>
        <source>Not a media file (no stream information): %1</source>
        <translation>Non è un file multimediale (nessuna informazione sui flussi): %1</translation>
    </message>
    <message>
        <source>Not a media file (no sound or picture): %1</source>
        <translation>Non è un file multimediale (né audio né immagine): %1</translation>
    </message>
</context>
<context>
    <name>MediaModuleLoader</name>
    <message>
        <source>Video and sound files cannot be played or written: the module %1</source>
        <translation>Impossibile riprodurre o scrivere file video e audio: il modulo %1</translation>
    </message>
</context>
<context>
    <name>MergeSubTab</name>
    <message>
        <source>Open</source>
        <comment>verb: open a picture</comment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open Photo to Merge with current Photo</source>
        <translation>Apri la foto da unire alla foto corrente</translation>
    </message>
    <message>
        <source>Merge area</source>
        <translation>Area di unione</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>Select Area to Merge</source>
        <translation>Seleziona l&apos;area da unire</translation>
    </message>
    <message>
        <source>Activate Area on Photo to Select for Merge</source>
        <translation>Attiva la selezione dell&apos;area da unire sulla foto</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Merge with Photo</source>
        <translation>Unisci con la foto</translation>
    </message>
    <message>
        <source>Activate Merge with Photo</source>
        <translation>Attiva l&apos;unione con la foto</translation>
    </message>
    <message>
        <source>Merge source</source>
        <translation>Origine dell&apos;unione</translation>
    </message>
    <message>
        <source>Open Pictures To Merge with Picture Above</source>
        <translation>Apri le immagini da unire all&apos;immagine sopra</translation>
    </message>
    <message>
        <source>Bitmap Format Files | *.bmp;|Icon Files| *.ico;|Jpg Files| *.jpg;|Jpeg Files| *.jpeg;|Portable Network Graphics Format Files| *.png;|Graphic Interchange Format Files| *.gif;|TIFF Format Files| *.tif;|Windows Media Format Files| *.wmf;|All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</source>
        <comment>file dialog rows: translate the names only, keep every | and pattern</comment>
        <translation>File bitmap | *.bmp;|File icona| *.ico;|File JPG| *.jpg;|File JPEG| *.jpeg;|File Portable Network Graphics| *.png;|File Graphic Interchange Format| *.gif;|File TIFF| *.tif;|File Windows Media| *.wmf;|Tutti i file | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>the format cannot be written</source>
        <translation>il formato non può essere scritto</translation>
    </message>
    <message>
        <source>the colour profile</source>
        <translation>il profilo colore</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>The file&apos;s format</source>
        <translation>Il formato del file</translation>
    </message>
    <message>
        <source>An %1 file</source>
        <comment>before a vowel</comment>
        <translation>Un file %1</translation>
    </message>
    <message>
        <source>A %1 file</source>
        <translation>Un file %1</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; they were left out.</source>
        <translation>%1 non può contenere %2; sono stati omessi.</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; it was left out.</source>
        <translation>%1 non può contenere %2; è stato omesso.</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 were too large to carry over.</source>
        <translation>Impossibile trasferire %1 dell&apos;immagine: erano troppo grandi.</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 was too large to carry over.</source>
        <translation>Impossibile trasferire %1 dell&apos;immagine: era troppo grande.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>The file is too large to change its caption.</source>
        <translation>Il file è troppo grande per modificarne la didascalia.</translation>
    </message>
    <message>
        <source>The file is not a picture that can hold a caption.</source>
        <translation>Il file non è un&apos;immagine che può contenere una didascalia.</translation>
    </message>
    <message>
        <source>Pictures of this type cannot hold a caption or keywords.</source>
        <translation>Le immagini di questo tipo non possono contenere didascalia o parole chiave.</translation>
    </message>
    <message>
        <source>The caption could not be written.</source>
        <translation>Impossibile scrivere la didascalia.</translation>
    </message>
    <message>
        <source>The caption could not be written: %1</source>
        <translation>Impossibile scrivere la didascalia: %1</translation>
    </message>
    <message>
        <source>The caption could not be written: out of memory.</source>
        <translation>Impossibile scrivere la didascalia: memoria esaurita.</translation>
    </message>
</context>
<context>
    <name>MotionEditor</name>
    <message>
        <source>Ken Burns rectangles</source>
        <translation>Rettangoli Ken Burns</translation>
    </message>
    <message>
        <source>%1 % wide at %2 %, %3 %</source>
        <translation>%1 % di larghezza a %2 %, %3 %</translation>
    </message>
    <message>
        <source>Where the view starts (solid, %1) and ends (dashed, %2) on the picture. Drag a rectangle to move it, its lower right corner to resize it; Space picks the other one, the arrow keys move the picked one, Shift with the arrow keys resizes it. Now picked: %3.</source>
        <translation>Dove la vista inizia (continuo, %1) e finisce (tratteggiato, %2) sull&apos;immagine. Trascinare un rettangolo per spostarlo, il suo angolo in basso a destra per ridimensionarlo; Spazio sceglie l&apos;altro, i tasti freccia spostano quello scelto, Maiusc con i tasti freccia lo ridimensiona. Ora scelto: %3.</translation>
    </message>
    <message>
        <source>end</source>
        <comment>the rectangle where the view ends</comment>
        <translation>fine</translation>
    </message>
    <message>
        <source>start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>inizio</translation>
    </message>
    <message>
        <source>Select a picture of the show</source>
        <translation>Seleziona un&apos;immagine della presentazione</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <comment>the rectangle where the view ends</comment>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>OAuth2Session</name>
    <message>
        <source>%1 gave no access token.</source>
        <translation>%1 non ha fornito alcun token di accesso.</translation>
    </message>
    <message>
        <source>%1 did not accept the sign-in: %2</source>
        <translation>%1 non ha accettato l&apos;accesso: %2</translation>
    </message>
    <message>
        <source>Not signed in to %1.</source>
        <translation>Accesso a %1 non effettuato.</translation>
    </message>
</context>
<context>
    <name>OptionsStore</name>
    <message>
        <source>its fields are not those of the options table</source>
        <translation>i suoi campi non sono quelli della tabella delle opzioni</translation>
    </message>
    <message>
        <source>Orvane Options</source>
        <translation>Opzioni di Orvane</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default options and does not change the file.</source>
        <translation>Impossibile leggere il file delle opzioni &quot;%1&quot; (%2) e impossibile spostarlo. Orvane usa le opzioni predefinite e non modifica il file.</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts with the default options.</source>
        <translation>Impossibile leggere il file delle opzioni &quot;%1&quot; (%2). È stato conservato come &quot;%3&quot; e Orvane si avvia con le opzioni predefinite.</translation>
    </message>
    <message>
        <source>The options cannot be saved: the file &quot;%1&quot; cannot be read and cannot be moved aside.</source>
        <translation>Impossibile salvare le opzioni: il file &quot;%1&quot; non è leggibile e non può essere spostato.</translation>
    </message>
</context>
<context>
    <name>OrganizeArea</name>
    <message>
        <source>Albums and play lists</source>
        <translation>Album e playlist</translation>
    </message>
    <message>
        <source>Photo albums, video play lists and music play lists; double click to open, Delete to remove, drop files on a list to add them</source>
        <translation>Album di foto, playlist video e playlist musicali; doppio clic per aprire, Canc per rimuovere, rilasciare file su un elenco per aggiungerli</translation>
    </message>
    <message>
        <source>Pictures of the album</source>
        <translation>Immagini dell&apos;album</translation>
    </message>
    <message>
        <source>The pictures of the current photo album; double click to edit one</source>
        <translation>Le immagini dell&apos;album di foto corrente; doppio clic per modificarne una</translation>
    </message>
    <message>
        <source>Details of the album or entry</source>
        <translation>Dettagli dell&apos;album o della voce</translation>
    </message>
    <message>
        <source>Enter Photo Album or Photo Name</source>
        <translation>Nome album o foto</translation>
    </message>
    <message>
        <source>Enter Name of Photo Album</source>
        <translation>Inserisci il nome dell&apos;album di foto</translation>
    </message>
    <message>
        <source>Photo Album Description or Photo Description</source>
        <translation>Descrizione album o foto</translation>
    </message>
    <message>
        <source>Enter Description of Photo Album</source>
        <translation>Inserisci la descrizione dell&apos;album di foto</translation>
    </message>
    <message>
        <source>Photo Album Icon Location or Photo File Location</source>
        <translation>Posizione icona album o posizione file foto</translation>
    </message>
    <message>
        <source>Select location of Icon to show for Photo Album, Video Play List or Music Play List - Double Click to Locate</source>
        <translation>Seleziona la posizione dell&apos;icona da mostrare per l&apos;album di foto, la playlist video o musicale - doppio clic per cercarla</translation>
    </message>
    <message>
        <source>Photo Album or Photo Search Word</source>
        <translation>Parola di ricerca album o foto</translation>
    </message>
    <message>
        <source>Enter Search word for Photo or Album</source>
        <translation>Inserisci una parola di ricerca per la foto o l&apos;album</translation>
    </message>
    <message>
        <source>Photo Album or Photo File Comments</source>
        <translation>Commenti album o file foto</translation>
    </message>
    <message>
        <source>Enter Comments for Photo or Album</source>
        <translation>Inserisci commenti per la foto o l&apos;album</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Set Priority</source>
        <translation>Imposta priorità</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Seleziona gruppo</translation>
    </message>
    <message>
        <source>Select Photo Album or Play Lists for Files</source>
        <translation>Seleziona album di foto o playlist per i file</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Add New Photo Album or Play List</source>
        <translation>Aggiungi nuovo album di foto o playlist</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save Photo Album or Play List</source>
        <translation>Salva album di foto o playlist</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete Photo or File from Album or Play List</source>
        <translation>Elimina foto o file dall&apos;album o dalla playlist</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Aggiungi media</translation>
    </message>
    <message>
        <source>Add Files to Photo Album or Play List</source>
        <translation>Aggiungi file all&apos;album di foto o alla playlist</translation>
    </message>
    <message>
        <source>View Photo</source>
        <translation>Visualizza foto</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Modifica descrizione</translation>
    </message>
    <message>
        <source>Move to Album...</source>
        <translation>Sposta in album...</translation>
    </message>
    <message>
        <source>Copy to Album...</source>
        <translation>Copia in album...</translation>
    </message>
    <message>
        <source>Move the selected picture into another photo album</source>
        <translation>Sposta l&apos;immagine selezionata in un altro album di foto</translation>
    </message>
    <message>
        <source>Put the selected picture into another photo album as well</source>
        <translation>Inserisce l&apos;immagine selezionata anche in un altro album di foto</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordina per nome</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>Ordina per posizione</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>Ordina per data di aggiunta</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>Ordina per tipo di file</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Save current Media Organizer Information</source>
        <translation>Salva le informazioni correnti dell&apos;organizzatore</translation>
    </message>
    <message>
        <source>Enter %1 Comments Here</source>
        <translation>Inserire qui i commenti su %1</translation>
    </message>
    <message>
        <source>Enter Comments Here</source>
        <translation>Inserire qui i commenti</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>Impossibile riprodurre %1: il file non c&apos;è.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Add to Album</source>
        <translation>Aggiungi all&apos;album</translation>
    </message>
    <message>
        <source>You must Enter a Photo Album Name and Description before saving.</source>
        <translation>Inserire un nome e una descrizione dell&apos;album di foto prima di salvare.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizzatore</translation>
    </message>
    <message>
        <source>Nmae already used.</source>
        <translation>Nome già usato.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>title of the file window</comment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo Album - %1 ?</source>
        <translation>Eliminare questo album di foto - %1?</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo - %1 from Photo Album %2 ?</source>
        <translation>Eliminare questa foto - %1 dall&apos;album di foto %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Favorite Records ?</source>
        <translation>Eliminare tutti i record dei preferiti?</translation>
    </message>
    <message>
        <source>You must Select Video Play List, Music to Music Play List or Photo Albums.</source>
        <translation>Selezionare una playlist video, una playlist musicale o un album di foto.</translation>
    </message>
    <message>
        <source>You must can only Add Videos to Video Play Lists, Music to Music Play Lists and Photos to Photo Albums.

%1 was not added.</source>
        <translation>Si possono aggiungere solo video alle playlist video, musica alle playlist musicali e foto agli album di foto.

%1 non è stato aggiunto.</translation>
    </message>
    <message>
        <source>%1 was not added: there is no such file (%2).</source>
        <translation>%1 non è stato aggiunto: il file non esiste (%2).</translation>
    </message>
    <message>
        <source>Select a picture of a photo album first</source>
        <translation>Selezionare prima un&apos;immagine di un album di foto</translation>
    </message>
    <message>
        <source>There is no other photo album to copy %1 to</source>
        <translation>Non c&apos;è nessun altro album di foto in cui copiare %1</translation>
    </message>
    <message>
        <source>There is no other photo album to move %1 to</source>
        <translation>Non c&apos;è nessun altro album di foto in cui spostare %1</translation>
    </message>
    <message>
        <source>Copy to Album</source>
        <translation>Copia in album</translation>
    </message>
    <message>
        <source>Move to Album</source>
        <translation>Sposta in album</translation>
    </message>
    <message>
        <source>Copy %1 from %2 to the album:</source>
        <translation>Copia %1 da %2 nell&apos;album:</translation>
    </message>
    <message>
        <source>Move %1 from %2 to the album:</source>
        <translation>Sposta %1 da %2 nell&apos;album:</translation>
    </message>
    <message>
        <source>Copied %1 to %2</source>
        <translation>Copiato %1 in %2</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>Spostato %1 in %2</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n pictures to %1</source>
        <translation>
            <numerusform>Copiata %n immagine in %1</numerusform>
            <numerusform>Copiate %n immagini in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n pictures to %1</source>
        <translation>
            <numerusform>Spostata %n immagine in %1</numerusform>
            <numerusform>Spostate %n immagini in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is already in %2: not added twice</source>
        <translation>%1 è già in %2: non aggiunto due volte</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures are already in %1: not added twice</source>
        <translation>
            <numerusform>%n immagine è già in %1: non aggiunta due volte</numerusform>
            <numerusform>%n immagini sono già in %1: non aggiunte due volte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is of another kind than %2 holds: left where it was</source>
        <translation>%1 è di un tipo diverso da quello contenuto in %2: lasciato dov&apos;era</translation>
    </message>
    <message numerus="yes">
        <source>%n files are of another kind than %1 holds: left where they were</source>
        <translation>
            <numerusform>%n file è di un tipo diverso da quello contenuto in %1: lasciato dov&apos;era</numerusform>
            <numerusform>%n file sono di un tipo diverso da quello contenuto in %1: lasciati dov&apos;erano</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is in %2 already</source>
        <translation>%1 è già in %2</translation>
    </message>
</context>
<context>
    <name>OrganizerStore</name>
    <message>
        <source>01 - Marked Delete</source>
        <translation>01 - Da eliminare</translation>
    </message>
    <message>
        <source>02 - Lowest Priority</source>
        <translation>02 - Priorità minima</translation>
    </message>
    <message>
        <source>03 - Low Priority</source>
        <translation>03 - Priorità bassa</translation>
    </message>
    <message>
        <source>04 - Will Keep</source>
        <translation>04 - Da conservare</translation>
    </message>
    <message>
        <source>05 - Medium Priority</source>
        <translation>05 - Priorità media</translation>
    </message>
    <message>
        <source>06-  Better than Average</source>
        <translation>06 - Sopra la media</translation>
    </message>
    <message>
        <source>07 - Valuable</source>
        <translation>07 - Di valore</translation>
    </message>
    <message>
        <source>08 - Very Valuable</source>
        <translation>08 - Di grande valore</translation>
    </message>
    <message>
        <source>09 - Important</source>
        <translation>09 - Importante</translation>
    </message>
    <message>
        <source>10 - Very Important</source>
        <translation>10 - Molto importante</translation>
    </message>
    <message>
        <source>The album table is full: %1 can hold at most %2 MB, and this change would pass that. Nothing was added or changed; everything already stored is kept. Delete albums or entries that are no longer needed to make room.</source>
        <translation>La tabella degli album è piena: %1 può contenere al massimo %2 MB, e questa modifica supererebbe il limite. Non è stato aggiunto né modificato nulla; tutto ciò che è già memorizzato viene mantenuto. Eliminare album o voci non più necessari per fare spazio.</translation>
    </message>
    <message>
        <source>the album table</source>
        <translation>la tabella degli album</translation>
    </message>
</context>
<context>
    <name>OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
</context>
<context>
    <name>OrvaneStyle</name>
    <message>
        <source>More tools</source>
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <source>Shows the toolbar&apos;s buttons that do not fit in the window</source>
        <translation>Mostra i pulsanti della barra degli strumenti che non entrano nella finestra</translation>
    </message>
</context>
<context>
    <name>OrvaneTool</name>
    <message>
        <source>usage: orvane-tool album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip FILE]</source>
        <translation>uso: orvane-tool album html CARTELLA DIR_OUT [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip FILE]</translation>
    </message>
    <message>
        <source>orvane-tool album html: --style is classic or modern</source>
        <translation>orvane-tool album html: --style è classic o modern</translation>
    </message>
    <message>
        <source>orvane-tool album html: --per-page needs a number above 0</source>
        <translation>orvane-tool album html: --per-page richiede un numero maggiore di 0</translation>
    </message>
    <message>
        <source>orvane-tool album html: unknown option %1</source>
        <translation>orvane-tool album html: opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>orvane-tool album html: no folder %1</source>
        <translation>orvane-tool album html: cartella %1 inesistente</translation>
    </message>
    <message>
        <source>orvane-tool album html: no pictures in %1</source>
        <translation>orvane-tool album html: nessuna immagine in %1</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>immagini</translation>
    </message>
    <message>
        <source>thumbnails</source>
        <translation>miniature</translation>
    </message>
    <message>
        <source>orvane-tool album html: %1</source>
        <translation>orvane-tool album html: %1</translation>
    </message>
    <message>
        <source>%1 pictures, %2 in the album: %3</source>
        <translation>%1 immagini, %2 nell&apos;album: %3</translation>
    </message>
    <message>
        <source>%1 pictures, %2 thumbnails, %3 pages (%4 x %5 a page): %6</source>
        <translation>%1 immagini, %2 miniature, %3 pagine (%4 x %5 per pagina): %6</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illeggibile: %1</translation>
    </message>
    <message>
        <source>zip: %1</source>
        <translation>zip: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool album add [--root DIR] ALBUM FILE...</source>
        <translation>uso: orvane-tool album add [--root DIR] ALBUM FILE...</translation>
    </message>
    <message>
        <source>usage: orvane-tool album list [--root DIR] [ALBUM]</source>
        <translation>uso: orvane-tool album list [--root DIR] [ALBUM]</translation>
    </message>
    <message>
        <source>orvane-tool album %1: unknown option %2</source>
        <translation>orvane-tool album %1: opzione sconosciuta %2</translation>
    </message>
    <message>
        <source>orvane-tool album list: no albums in %1</source>
        <translation>orvane-tool album list: nessun album in %1</translation>
    </message>
    <message>
        <source>orvane-tool album add: cannot make the folder %1</source>
        <translation>orvane-tool album add: impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2 cannot be read: %3</source>
        <translation>orvane-tool album %1: impossibile leggere %2: %3</translation>
    </message>
    <message>
        <source>not a file, not added: %1</source>
        <translation>non è un file, non aggiunto: %1</translation>
    </message>
    <message>
        <source>already in %1: %2</source>
        <translation>già in %1: %2</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 aggiunto a %2</translation>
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
        <translation>album html CARTELLA DIR_OUT [--style classic|modern] [--per-page N] [--title T] [--description D]
           [--web] [--zip FILE]
    album HTML delle immagini di CARTELLA: DIR_OUT/index.htm e pagine successive, miniature in
    DIR_OUT/QLRZ_ThumbNails; al massimo N immagini per pagina (30 in modo predefinito); --web collega
    le immagini per nome invece che con la loro posizione su questo computer. --style modern: una pagina
    DIR_OUT/index.htm con una griglia adatta a ogni schermo e un visualizzatore a schermo intero, miniature,
    copie a misura di schermo (e con --web le immagini) in DIR_OUT/index_album
  album list [--root DIR] [ALBUM]
    gli album di foto della cartella radice DIR (in modo predefinito la cartella corrente), oppure le
    immagini di un album, una per riga
  album add [--root DIR] ALBUM FILE...
    i file entrano nell&apos;album di foto ALBUM (creato se non esiste); un Orvane in esecuzione su
    quella cartella radice li mostra subito</translation>
    </message>
    <message>
        <source>filter apply: --target needs a file</source>
        <translation>filter apply: --target richiede un file</translation>
    </message>
    <message>
        <source>filter apply: --repeat needs a count from 1 to 100000</source>
        <translation>filter apply: --repeat richiede un numero da 1 a 100000</translation>
    </message>
    <message>
        <source>filter apply: unknown option %1</source>
        <translation>filter apply: opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]</source>
        <translation>uso: orvane-tool filter apply NOME IN OUT [PARAM=VALORE ...] [--target FILE] [--repeat N]</translation>
    </message>
    <message>
        <source>filter apply: unknown filter &apos;%1&apos; (see &apos;orvane-tool filter list&apos;)</source>
        <translation>filter apply: filtro sconosciuto &apos;%1&apos; (vedere &apos;orvane-tool filter list&apos;)</translation>
    </message>
    <message>
        <source>filter apply: cannot read picture &apos;%1&apos;</source>
        <translation>filter apply: impossibile leggere l&apos;immagine &apos;%1&apos;</translation>
    </message>
    <message>
        <source>filter apply: %1 has no parameter &apos;%2&apos;</source>
        <translation>filter apply: %1 non ha il parametro &apos;%2&apos;</translation>
    </message>
    <message>
        <source>filter apply: bad value &apos;%1&apos; for %2 parameter %3</source>
        <translation>filter apply: valore non valido &apos;%1&apos; per il parametro %2 %3</translation>
    </message>
    <message>
        <source>filter apply: the filter gave no picture</source>
        <translation>filter apply: il filtro non ha prodotto alcuna immagine</translation>
    </message>
    <message>
        <source>filter apply: cannot write &apos;%1&apos;: %2</source>
        <translation>filter apply: impossibile scrivere &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]
  PARAM=VALUE: a number, &quot;x,y&quot; for a point, &quot;#AARRGGBB&quot; for a colour, a file for a picture
  --repeat N: runs the filter N times and prints the time of those runs alone
              (reading and writing the pictures left out): filter: median X ms, max Y ms</source>
        <translation>uso: orvane-tool filter list | filter apply NOME IN OUT [PARAM=VALORE ...] [--target FILE] [--repeat N]
  PARAM=VALORE: un numero, &quot;x,y&quot; per un punto, &quot;#AARRGGBB&quot; per un colore, un file per un&apos;immagine
  --repeat N: esegue il filtro N volte e stampa il tempo di quelle sole esecuzioni
              (escluse lettura e scrittura delle immagini): filter: median X ms, max Y ms</translation>
    </message>
    <message>
        <source>filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]   filter catalogue (JSON)
  and runs; --repeat times N runs of the filter alone</source>
        <translation>filter list | filter apply NOME IN OUT [PARAM=VALORE ...] [--target FILE] [--repeat N]   catalogo dei filtri (JSON)
  ed esecuzione; --repeat misura N esecuzioni del solo filtro</translation>
    </message>
    <message>
        <source>orvane-tool image info: %1: %2</source>
        <translation>orvane-tool image info: %1: %2</translation>
    </message>
    <message>
        <source>file: %1</source>
        <translation>file: %1</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>formato: %1</translation>
    </message>
    <message>
        <source>size: %1 x %2</source>
        <translation>dimensioni: %1 x %2</translation>
    </message>
    <message>
        <source>decoded: %1 x %2%3%4</source>
        <translation>decodificata: %1 x %2%3%4</translation>
    </message>
    <message>
        <source>, with alpha</source>
        <translation>, con alfa</translation>
    </message>
    <message>
        <source>decoded: no (%1)</source>
        <translation>decodificata: no (%1)</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2</source>
        <translation>orvane-tool image convert: %1: %2</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>il nome del file non ha estensione</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>nessun codec scrive l&apos;estensione %1</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2; %3 holds the part that was read</source>
        <translation>orvane-tool image convert: %1: %2; %3 contiene la parte letta</translation>
    </message>
    <message>
        <source>orvane-tool image convert: the quality is a number from 1 to 100</source>
        <translation>orvane-tool image convert: la qualità è un numero da 1 a 100</translation>
    </message>
    <message>
        <source>reads: %1</source>
        <translation>legge: %1</translation>
    </message>
    <message>
        <source>writes: %1</source>
        <translation>scrive: %1</translation>
    </message>
    <message>
        <source>default quality: %1</source>
        <translation>qualità predefinita: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool image info FILE | convert [--quality 1..100] IN OUT | formats</source>
        <translation>uso: orvane-tool image info FILE | convert [--quality 1..100] IN OUT | formats</translation>
    </message>
    <message>
        <source>image info FILE        format and size of a picture
  image convert [--quality Q] IN OUT
                         write IN in the format of OUT&apos;s extension (Q 1..100 for
                         WebP, AVIF, HEIC, JPEG XL; their default otherwise)
  image formats          extensions read and written
                         exit status 3: the picture is damaged and only a part of it was read</source>
        <translation>image info FILE        formato e dimensioni di un&apos;immagine
  image convert [--quality Q] IN OUT
                         scrive IN nel formato dell&apos;estensione di OUT (Q 1..100 per
                         WebP, AVIF, HEIC, JPEG XL; altrimenti il loro valore predefinito)
  image formats          estensioni lette e scritte
                         stato di uscita 3: l&apos;immagine è danneggiata ed è stata letta solo in parte</translation>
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
        <translation>uso: orvane-tool import --from ORIGINE --to DIR [--folders MODELLO] [--names MODELLO]
                          [--all] [--delete-after] [--root DIR] [--list]
  ORIGINE    una cartella (scheda di memoria, telefono), usb: (la prima fotocamera trovata),
             o una porta libgphoto2 come usb:001,004 o disk:CARTELLA
  --folders  cartelle sotto DIR, predefinito {yyyy}/{yyyy-MM-dd}
  --names    nomi dei file, predefinito {name}; campi {date} {time} {name} {camera} {folder}
             e parti della data come {yyyy} {MM} {dd} {HH} {mm} {ss}
  --all      anche i file importati in precedenza
  --delete-after  elimina ogni file dal dispositivo dopo averne verificato la copia
  --list     elenca solo i file, dai più recenti (* importato in precedenza)</translation>
    </message>
    <message>
        <source>orvane-tool import: %1</source>
        <translation>orvane-tool import: %1</translation>
    </message>
    <message>
        <source>%1 files on %2, %3 new</source>
        <translation>%1 file su %2, %3 nuovi</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>argomento sconosciuto %1</translation>
    </message>
    <message>
        <source>--from is missing</source>
        <translation>manca --from</translation>
    </message>
    <message>
        <source>--to is missing</source>
        <translation>manca --to</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot;: %2</source>
        <translation>il modello &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source> (pair)</source>
        <comment>a raw file and its JPEG</comment>
        <translation> (coppia)</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%1 di %2 file, %3 di %4</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, %1 s rimanenti</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>non riuscito: %1</translation>
    </message>
    <message>
        <source>not deleted: %1</source>
        <translation>non eliminato: %1</translation>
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
        <translation>uso: orvane-tool library index [--root DIR] CARTELLA...
       orvane-tool library rescan [--root DIR]
       orvane-tool library search [--root DIR] [PAROLE...] [--rating N] [--label L] [--pick|--reject]
                                  [--from DATA] [--to DATA] [--camera TESTO] [--format F] [--tag T]
                                  [--folder DIR] [--with-position|--without-position]
       orvane-tool library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]
                               [--keywords a,b,Luoghi/Italia/Roma] [--add-keywords ELENCO]
                               [--remove-keywords ELENCO] [--caption TESTO] FILE...
       orvane-tool library tags [--root DIR]
       orvane-tool library rebuild [--root DIR]
       orvane-tool library duplicates [--root DIR] [--similar N] [CARTELLA...]</translation>
    </message>
    <message>
        <source>orvane-tool library: %1</source>
        <translation>orvane-tool library: %1</translation>
    </message>
    <message>
        <source>%1 files: %2 added, %3 updated, %4 unchanged, %5 moved, %6 removed, %7 unreadable</source>
        <translation>%1 file: %2 aggiunti, %3 aggiornati, %4 invariati, %5 spostati, %6 rimossi, %7 illeggibili</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e altri %1</translation>
    </message>
    <message>
        <source>looking: %1 files</source>
        <translation>ricerca: %1 file</translation>
    </message>
    <message>
        <source>reading: %1 of %2</source>
        <translation>lettura: %1 di %2</translation>
    </message>
    <message>
        <source>--rating takes %1 to 5</source>
        <translation>--rating accetta da %1 a 5</translation>
    </message>
    <message>
        <source>unknown colour label &quot;%1&quot; (%2, none)</source>
        <translation>etichetta colore sconosciuta &quot;%1&quot; (%2, none)</translation>
    </message>
    <message>
        <source>%1 takes a date such as 2023-05-01, 2023-05 or 2023, not &quot;%2&quot;</source>
        <translation>%1 accetta una data come 2023-05-01, 2023-05 o 2023, non &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--similar takes a distance from 0 (identical) to %1 (similar), not &quot;%2&quot;</source>
        <translation>--similar accetta una distanza da 0 (identiche) a %1 (simili), non &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>%1 belongs to search</source>
        <translation>%1 appartiene a search</translation>
    </message>
    <message>
        <source>%1 belongs to set</source>
        <translation>%1 appartiene a set</translation>
    </message>
    <message>
        <source>%1 belongs to duplicates</source>
        <translation>%1 appartiene a duplicates</translation>
    </message>
    <message>
        <source>%1 belongs to search and set</source>
        <translation>%1 appartiene a search e set</translation>
    </message>
    <message>
        <source>index needs a folder</source>
        <translation>index richiede una cartella</translation>
    </message>
    <message>
        <source>not a folder: %1</source>
        <translation>non è una cartella: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 non accetta argomenti</translation>
    </message>
    <message>
        <source>tags takes no arguments</source>
        <translation>tags non accetta argomenti</translation>
    </message>
    <message>
        <source>set needs a file</source>
        <translation>set richiede un file</translation>
    </message>
    <message>
        <source>set needs a mark to set</source>
        <translation>set richiede un contrassegno da impostare</translation>
    </message>
    <message>
        <source>not a file: %1</source>
        <translation>non è un file: %1</translation>
    </message>
    <message>
        <source>into the sidecar: %1</source>
        <translation>nel file collaterale: %1</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>non scritto: %1</translation>
    </message>
    <message>
        <source>comparing: %1 of %2</source>
        <translation>confronto: %1 di %2</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>comando sconosciuto %1</translation>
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
        <translation>library index [--root DIR] CARTELLA...
    conserva le cartelle nel catalogo foto della cartella radice DIR (in modo predefinito la
    cartella corrente) e legge le immagini e i video nuovi o modificati; stampa i totali
  library rescan [--root DIR] | library rebuild [--root DIR]
    rilegge le cartelle conservate; rebuild prima scarta il catalogo (i contrassegni sono nei
    file)
  library search [--root DIR] [PAROLE...] [--rating N] [--label L] [--pick|--reject] [--from DATA]
                 [--to DATA] [--camera TESTO] [--format F] [--tag T] [--folder DIR]
    i file del catalogo che corrispondono, un percorso per riga; ogni parola corrisponde all&apos;inizio di
    una parola del nome, didascalia, parole chiave, fotocamera o nomi di album; --rating N: almeno N stelle
  library set [--root DIR] [--rating N] [--label L] [--pick|--reject|--unpick]
              [--keywords a,b,Luoghi/Italia/Roma] [--caption TESTO] FILE...
    scrive i contrassegni nell&apos;XMP dei file (un file collaterale FILE.xmp se un file non può contenerli)
  library tags [--root DIR]
    i tag con il numero di immagini sotto ciascuno
  library duplicates [--root DIR] [--similar N] [CARTELLA...]
    i gruppi di copie tra le immagini delle cartelle (prima indicizzate e conservate; tutte le
    cartelle conservate se non se ne indica nessuna): un percorso per riga, prima quella da tenere, una
    riga vuota tra i gruppi. Senza --similar, solo file identici byte per byte (confrontati interi); --similar N
    raggruppa anche le immagini le cui impronte differiscono al massimo in N bit su 64 (da 0 a 20; 4: la
    stessa immagine in un&apos;altra dimensione o formato, 10: anche ricompressa, leggermente ritagliata o
    schiarita, 16: simile)</translation>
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
        <translation>mail send --server HOST --port N --from INDIRIZZO --to INDIRIZZI [--cc INDIRIZZI]
            [--subject TESTO] [--body TESTO | --body-file FILE] [--attach FILE]...
            [--user NOME | --no-login] [--ca FILE] [--tls-port N] [--timeout SECONDI]
            [--allow-plain-login]
                      invia un messaggio tramite un server SMTP (465: subito TLS;
                      altre porte: STARTTLS se il server lo offre)
  mail list --server HOST --port N --user NOME [--last N] [--ca FILE] [--tls-port N]
            [--timeout SECONDI] [--allow-plain-login]
                      i messaggi più recenti di una casella POP3: numero, data, mittente,
                      oggetto (995: subito TLS; altre porte: STLS se offerto)
                      Le password vengono lette dalla prima riga dell&apos;input standard.
                      --ca FILE considera attendibile quella CA oltre a quelle di sistema;
                      --tls-port N tratta la porta N come porta TLS invece di 465 o 995.
                      Un server che non offre TLS non riceve alcuna password, a meno che
                      non sia indicato --allow-plain-login.</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 richiede un numero, non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--server and --port (1 to 65535) are needed</source>
        <translation>servono --server e --port (da 1 a 65535)</translation>
    </message>
    <message>
        <source>--timeout must be positive and --last not negative</source>
        <translation>--timeout deve essere positivo e --last non negativo</translation>
    </message>
    <message>
        <source>No certificate could be read from %1.</source>
        <translation>Impossibile leggere un certificato da %1.</translation>
    </message>
    <message>
        <source>mail send: --from and --to are needed</source>
        <translation>mail send: servono --from e --to</translation>
    </message>
    <message>
        <source>mail send: cannot read %1: %2</source>
        <translation>mail send: impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Sent %1 bytes to %2 recipient(s) %3%4: %5</source>
        <translation>Inviati %1 byte a %2 destinatari %3%4: %5</translation>
    </message>
    <message>
        <source>over TLS</source>
        <translation>con TLS</translation>
    </message>
    <message>
        <source>without TLS</source>
        <translation>senza TLS</translation>
    </message>
    <message>
        <source>, login %1</source>
        <translation>, accesso %1</translation>
    </message>
    <message>
        <source>mail list: --user is needed</source>
        <translation>mail list: serve --user</translation>
    </message>
    <message>
        <source>%1 message(s)%2</source>
        <translation>%1 messaggi%2</translation>
    </message>
    <message>
        <source> (TLS)</source>
        <translation> (TLS)</translation>
    </message>
    <message>
        <source> (no TLS)</source>
        <translation> (senza TLS)</translation>
    </message>
    <message>
        <source>usage: orvane-tool %1</source>
        <translation>uso: orvane-tool %1</translation>
    </message>
    <message>
        <source>mail %1: %2</source>
        <translation>mail %1: %2</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE</source>
        <translation>uso: orvane-tool media info FILE</translation>
    </message>
    <message>
        <source>duration: %1 s</source>
        <translation>durata: %1 s</translation>
    </message>
    <message>
        <source>bit rate: %1 kbit/s</source>
        <translation>bitrate: %1 kbit/s</translation>
    </message>
    <message>
        <source>stream %1: %2 %3</source>
        <translation>flusso %1: %2 %3</translation>
    </message>
    <message>
        <source>(no decoder)</source>
        <translation>(nessun decodificatore)</translation>
    </message>
    <message>
        <source> %1 Hz %2 channels</source>
        <translation> %1 Hz %2 canali</translation>
    </message>
    <message>
        <source>media play: --seconds needs a number of seconds</source>
        <translation>media play: --seconds richiede un numero di secondi</translation>
    </message>
    <message>
        <source>media play: unknown option %1</source>
        <translation>media play: opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>media play: unexpected argument %1</source>
        <translation>media play: argomento inatteso %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>uso: orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>media play: --speed is half, double or normal</source>
        <translation>media play: --speed è half, double o normal</translation>
    </message>
    <message>
        <source>playing %1 (%2 s) at %3 speed</source>
        <translation>riproduzione di %1 (%2 s) a velocità %3</translation>
    </message>
    <message>
        <source>position %1 s</source>
        <translation>posizione %1 s</translation>
    </message>
    <message>
        <source>position %1 s, %2 pictures shown, %3 dropped, largest audio/video drift %4 ms%5</source>
        <translation>posizione %1 s, %2 immagini mostrate, %3 scartate, massima deriva audio/video %4 ms%5</translation>
    </message>
    <message>
        <source>, sound to %1</source>
        <translation>, audio verso %1</translation>
    </message>
    <message>
        <source>media play: no picture to grab</source>
        <translation>media play: nessuna immagine da catturare</translation>
    </message>
    <message>
        <source>media play: cannot write %1</source>
        <translation>media play: impossibile scrivere %1</translation>
    </message>
    <message>
        <source>picture %1x%2 written to %3</source>
        <translation>immagine %1x%2 scritta in %3</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>uso: orvane-tool media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>media: unknown sub-command %1</source>
        <translation>media: sottocomando sconosciuto %1</translation>
    </message>
    <message>
        <source>media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</translation>
    </message>
    <message>
        <source>Usage: orvane-tool COMMAND [ARGUMENTS...]
</source>
        <translation>Uso: orvane-tool COMANDO [ARGOMENTI...]
</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>
  --help    this text</source>
        <translation>
  --help    questo testo</translation>
    </message>
    <message>
        <source>orvane-tool: the commands for video, sound, mail and slide shows are in %1, which is missing (looked in %2)</source>
        <translation>orvane-tool: i comandi per video, audio, posta e presentazioni sono in %1, che manca (cercato in %2)</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1: %2</source>
        <translation>orvane-tool: impossibile avviare %1: %2</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1</source>
        <translation>orvane-tool: impossibile avviare %1</translation>
    </message>
    <message>
        <source>orvane-tool: unknown command &apos;%1&apos; (see --help)</source>
        <translation>orvane-tool: comando sconosciuto &apos;%1&apos; (vedere --help)</translation>
    </message>
    <message>
        <source>usage: orvane-tool show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]</source>
        <translation>uso: orvane-tool show export PRESENTAZIONE OUT.mp4|OUT.webm|OUT.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root CARTELLA]</translation>
    </message>
    <message>
        <source>orvane-tool show export: --size needs an even WIDTHxHEIGHT such as 1920x1080</source>
        <translation>orvane-tool show export: --size richiede LARGHEZZAxALTEZZA pari, come 1920x1080</translation>
    </message>
    <message>
        <source>orvane-tool show export: --fps takes 24, 25, 30, 50 or 60</source>
        <translation>orvane-tool show export: --fps accetta 24, 25, 30, 50 o 60</translation>
    </message>
    <message>
        <source>orvane-tool show export: --quality takes 0 to 100</source>
        <translation>orvane-tool show export: --quality accetta da 0 a 100</translation>
    </message>
    <message>
        <source>orvane-tool show export: the file must end in .mp4, .webm or .mkv</source>
        <translation>orvane-tool show export: il file deve terminare con .mp4, .webm o .mkv</translation>
    </message>
    <message>
        <source>orvane-tool show export: this FFmpeg lacks the encoders %1</source>
        <translation>orvane-tool show export: a questo FFmpeg mancano i codificatori %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide shows in %1</source>
        <translation>orvane-tool show export: nessuna presentazione in %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: %1</source>
        <translation>orvane-tool show export: %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide show named &quot;%1&quot;</source>
        <translation>orvane-tool show export: nessuna presentazione di nome &quot;%1&quot;</translation>
    </message>
    <message>
        <source>frame %1 of %2 (%3 %)</source>
        <translation>fotogramma %1 di %2 (%3 %)</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, %1 rimanenti</translation>
    </message>
    <message>
        <source>passed over (cannot be read): %1</source>
        <translation>saltata (illeggibile): %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: interrupted; no file written</source>
        <translation>orvane-tool show export: interrotto; nessun file scritto</translation>
    </message>
    <message>
        <source>%1: %2 frames, %3, %4x%5 at %6 fps, transitions on %7</source>
        <translation>%1: %2 fotogrammi, %3, %4x%5 a %6 fps, transizioni su %7</translation>
    </message>
    <message>
        <source>show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size WxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]
            a slide show as a video file</source>
        <translation>show export PRESENTAZIONE OUT.mp4|OUT.webm|OUT.mkv [--size LxA] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root CARTELLA]
            una presentazione come file video</translation>
    </message>
    <message>
        <source>%1: duplicate %2 %3 in rows %4 and %5</source>
        <translation>%1: %2 %3 duplicato nelle righe %4 e %5</translation>
    </message>
    <message>
        <source>%1: %2 fields, %3 rows</source>
        <translation>%1: %2 campi, %3 righe</translation>
    </message>
    <message>
        <source>usage: orvane-tool table dump FILE | table check FILE</source>
        <translation>uso: orvane-tool table dump FILE | table check FILE</translation>
    </message>
    <message>
        <source>table dump FILE     fields and rows of a table file as JSON
  table check FILE    whether a table file is sound (exit status 0) or not (1)</source>
        <translation>table dump FILE     campi e righe di un file tabella in JSON
  table check FILE    se un file tabella è integro (stato di uscita 0) o no (1)</translation>
    </message>
</context>
<context>
    <name>Packages</name>
    <message>
        <source>Do you want to Send this Photo Album - %1 to selected PC or Device ?</source>
        <translation>Inviare questo album di foto - %1 al PC o dispositivo selezionato?</translation>
    </message>
    <message>
        <source>Do you want to Send this Slide Show - %1 to selected PC or Device ?</source>
        <translation>Inviare questa presentazione - %1 al PC o dispositivo selezionato?</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album or Slide Show %1 just Sent ?</source>
        <translation>Aggiungere questo album di foto o presentazione %1 appena inviato?</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>The organizer table is not open.</source>
        <translation>La tabella dell&apos;organizzatore non è aperta.</translation>
    </message>
    <message>
        <source>The slide show tables are not open.</source>
        <translation>Le tabelle delle presentazioni non sono aperte.</translation>
    </message>
    <message>
        <source>The package table %1 is too large.</source>
        <translation>La tabella del pacchetto %1 è troppo grande.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the package (%1 MB needed).</source>
        <translation>Spazio su disco insufficiente per il pacchetto (servono %1 MB).</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>Impossibile scrivere in %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>Impossibile scrivere %1: esiste una cartella con quel nome.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>The package table is too large.</source>
        <translation>La tabella del pacchetto è troppo grande.</translation>
    </message>
    <message>
        <source>The package table %1 does not have the expected fields (%2).</source>
        <translation>La tabella del pacchetto %1 non ha i campi previsti (%2).</translation>
    </message>
    <message>
        <source>The package table %1 cannot be read: %2</source>
        <translation>Impossibile leggere la tabella del pacchetto %1: %2</translation>
    </message>
</context>
<context>
    <name>PeerTransfers</name>
    <message>
        <source>Send to another Computer</source>
        <translation>Invia a un altro computer</translation>
    </message>
    <message>
        <source>No other Computer is chosen: choose one in the Options window first.</source>
        <translation>Nessun altro computer scelto: sceglierne uno prima nella finestra Opzioni.</translation>
    </message>
    <message>
        <source>A package is being packed; send the next one when it is done.</source>
        <translation>È in preparazione un pacchetto; inviare il successivo quando è pronto.</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>Preparazione di %1</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was sent.</source>
        <translation>%1 è stato annullato; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The package could not be written: %1</source>
        <translation>Impossibile scrivere il pacchetto: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of the list were not found and are not in the package.</source>
        <translation>
            <numerusform>%n file dell&apos;elenco non è stato trovato e non è nel pacchetto.</numerusform>
            <numerusform>%n file dell&apos;elenco non sono stati trovati e non sono nel pacchetto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please, Select a Photo before Sending</source>
        <translation>Selezionare una foto prima dell&apos;invio</translation>
    </message>
    <message>
        <source>The Photo could not be sent: the other Computer is not connected.</source>
        <translation>Impossibile inviare la foto: l&apos;altro computer non è connesso.</translation>
    </message>
    <message>
        <source>Sending the Photo to %1</source>
        <translation>Invio della foto a %1</translation>
    </message>
    <message>
        <source>The Photo could not be prepared for sending: %1</source>
        <translation>Impossibile preparare la foto per l&apos;invio: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>Impossibile aprire il file &quot;%1&quot;. File o cartella inesistente.</translation>
    </message>
    <message>
        <source>The package could not be sent: the other Computer is not connected.</source>
        <translation>Impossibile inviare il pacchetto: l&apos;altro computer non è connesso.</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Invio di %1</translation>
    </message>
    <message>
        <source>%1 was sent.</source>
        <translation>%1 è stato inviato.</translation>
    </message>
    <message>
        <source>Sending %1 was cancelled.</source>
        <translation>L&apos;invio di %1 è stato annullato.</translation>
    </message>
    <message>
        <source>%1 could not be sent: %2</source>
        <translation>Impossibile inviare %1: %2</translation>
    </message>
    <message>
        <source>the photo albums are not open</source>
        <translation>gli album di foto non sono aperti</translation>
    </message>
    <message>
        <source>the slide shows are not open</source>
        <translation>le presentazioni non sono aperte</translation>
    </message>
    <message>
        <source>Add Photo Album</source>
        <translation>Aggiungi album di foto</translation>
    </message>
    <message>
        <source>The Photo Album sent could not be added: %1</source>
        <translation>Impossibile aggiungere l&apos;album di foto inviato: %1</translation>
    </message>
    <message>
        <source>Add Slide Show</source>
        <translation>Aggiungi presentazione</translation>
    </message>
    <message>
        <source>The Slide Show sent could not be added: %1</source>
        <translation>Impossibile aggiungere la presentazione inviata: %1</translation>
    </message>
</context>
<context>
    <name>PhotoService</name>
    <message>
        <source>This service has no way to choose photos in the browser.</source>
        <translation>Questo servizio non consente di scegliere le foto nel browser.</translation>
    </message>
    <message>
        <source>No photos were chosen in Google Photos in time.</source>
        <translation>Nessuna foto è stata scelta in Google Photos in tempo.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>No Description</source>
        <translation>Nessuna descrizione</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Warning: the file is damaged; only part of the picture could be read (the rest is grey)</source>
        <translation>Attenzione: il file è danneggiato; è stato possibile leggere solo una parte dell&apos;immagine (il resto è grigio)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>Impossibile aprire il file &quot;%1&quot;. Il file non esiste.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>Impossibile caricare &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>non è un&apos;immagine</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>Impossibile scrivere &quot;%1&quot;: non c&apos;è alcuna immagine da salvare.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>Impossibile scrivere l&apos;immagine: non è stato indicato alcun nome di file.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>No decoder for codec %1</source>
        <translation>Nessun decodificatore per il codec %1</translation>
    </message>
    <message>
        <source>Cannot open decoder %1: %2</source>
        <translation>Impossibile aprire il decodificatore %1: %2</translation>
    </message>
    <message>
        <source>Nothing to play in %1</source>
        <translation>Niente da riprodurre in %1</translation>
    </message>
</context>
<context>
    <name>Pop3Client</name>
    <message>
        <source>The mail server %1 does not offer a secure connection (%2), so the user name and password were not sent. Use the server&apos;s TLS port (995 for POP3, 465 for SMTP) or, only on a network you trust, turn on &quot;Allow unencrypted login&quot; for the account.</source>
        <translation>Il server di posta %1 non offre una connessione sicura (%2), quindi nome utente e password non sono stati inviati. Usare la porta TLS del server (995 per POP3, 465 per SMTP) oppure, solo su una rete attendibile, attivare &quot;Consenti accesso non cifrato&quot; per l&apos;account.</translation>
    </message>
    <message>
        <source>The mail server %1 answered: %2</source>
        <translation>Il server di posta %1 ha risposto: %2</translation>
    </message>
    <message>
        <source>The mail server %1 does not answer as a POP3 server: %2</source>
        <translation>Il server di posta %1 non risponde come un server POP3: %2</translation>
    </message>
    <message>
        <source>The password holds a line break.</source>
        <translation>La password contiene un a capo.</translation>
    </message>
    <message>
        <source>The user name holds a line break.</source>
        <translation>Il nome utente contiene un a capo.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>Il server di posta %1 ha rifiutato il nome utente o la password (%2).</translation>
    </message>
    <message>
        <source>There is no message number %1.</source>
        <translation>Non esiste il messaggio numero %1.</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message count: %2</source>
        <translation>Il server di posta %1 ha indicato un numero di messaggi non utilizzabile: %2</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message size: %2</source>
        <translation>Il server di posta %1 ha indicato una dimensione del messaggio non utilizzabile: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent more than %2 bytes in one answer; the connection was closed.</source>
        <translation>Il server di posta %1 ha inviato più di %2 byte in una risposta; la connessione è stata chiusa.</translation>
    </message>
    <message>
        <source>Message %1 is %2 MB, more than the %3 MB this program reads; it was left on the server.</source>
        <translation>Il messaggio %1 è di %2 MB, più dei %3 MB che questo programma legge; è stato lasciato sul server.</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>The printer could not be started. Check that a printer is chosen and ready, or print to a PDF file.</source>
        <translation>Impossibile avviare la stampante. Verificare che sia scelta una stampante e che sia pronta, oppure stampare in un file PDF.</translation>
    </message>
    <message>
        <source>The printer did not take a new page.</source>
        <translation>La stampante non ha accettato una nuova pagina.</translation>
    </message>
    <message>
        <source>The printer reported an error; the printout may be incomplete.</source>
        <translation>La stampante ha segnalato un errore; la stampa potrebbe essere incompleta.</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Non c&apos;è nessuna immagine da stampare.</translation>
    </message>
    <message>
        <source>The album has no pictures to print.</source>
        <translation>L&apos;album non ha immagini da stampare.</translation>
    </message>
    <message>
        <source>Picture not found</source>
        <translation>Immagine non trovata</translation>
    </message>
    <message>
        <source>The slide show has no pictures or music to print.</source>
        <translation>La presentazione non ha immagini o musica da stampare.</translation>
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
        <translation>Ora</translation>
    </message>
    <message>
        <source>Page No</source>
        <translation>Pagina n.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Picture Description</source>
        <translation>Descrizione immagine</translation>
    </message>
    <message>
        <source>Date Added/Updated</source>
        <translation>Data aggiunta/aggiornamento</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>Percorso immagine</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effetto</translation>
    </message>
</context>
<context>
    <name>QtCameraBackend</name>
    <message>
        <source>The camera stopped with an error.</source>
        <translation>La fotocamera si è fermata con un errore.</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>it is not a style sheet Qt can read</source>
        <translation>non è un foglio di stile leggibile da Qt</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; does not exist.</source>
        <translation>Il file di stile &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; was not used: %2. %3</source>
        <translation>Il file di stile &quot;%1&quot; non è stato usato: %2. %3</translation>
    </message>
    <message>
        <source>Orvane shows its built-in %1 style.</source>
        <translation>Orvane mostra il suo stile %1 integrato.</translation>
    </message>
    <message>
        <source>Orvane shows its plain look.</source>
        <translation>Orvane mostra il suo aspetto semplice.</translation>
    </message>
</context>
<context>
    <name>SaveWithMetadata</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>Impossibile scrivere &quot;%1&quot;: non c&apos;è alcuna immagine da salvare.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>Impossibile scrivere l&apos;immagine: non è stato indicato alcun nome di file.</translation>
    </message>
    <message>
        <source>Turn without loss</source>
        <translation>Ruota senza perdita</translation>
    </message>
    <message>
        <source>

Yes: trim the edge and turn the picture without any loss.
No: save it re-encoded, keeping every pixel.</source>
        <translation>

Sì: rifila il bordo e ruota l&apos;immagine senza alcuna perdita.
No: la salva ricodificata, mantenendo ogni pixel.</translation>
    </message>
    <message>
        <source>the format cannot be written</source>
        <translation>il formato non può essere scritto</translation>
    </message>
</context>
<context>
    <name>ShapePath</name>
    <message>
        <source>unexpected character</source>
        <translation>carattere inatteso</translation>
    </message>
    <message>
        <source>missing or bad number</source>
        <translation>numero mancante o non valido</translation>
    </message>
    <message>
        <source>coordinate out of range</source>
        <translation>coordinata fuori intervallo</translation>
    </message>
</context>
<context>
    <name>ShapesSubTab</name>
    <message>
        <source>Shapes</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Select Shape to Add to Photo</source>
        <translation>Seleziona la forma da aggiungere alla foto</translation>
    </message>
    <message>
        <source>Shape preview</source>
        <translation>Anteprima forma</translation>
    </message>
    <message>
        <source> INN </source>
        <comment>short title of the inner frame</comment>
        <translation> INT </translation>
    </message>
    <message>
        <source>Inner frame</source>
        <translation>Cornice interna</translation>
    </message>
    <message>
        <source>Inner frame: add</source>
        <translation>Cornice interna: aggiungi</translation>
    </message>
    <message>
        <source>Inner frame: multiply</source>
        <translation>Cornice interna: moltiplica</translation>
    </message>
    <message>
        <source>Inner frame amount</source>
        <translation>Intensità cornice interna</translation>
    </message>
    <message>
        <source> OUT </source>
        <comment>short title of the outer frame</comment>
        <translation> EST </translation>
    </message>
    <message>
        <source>Outer frame</source>
        <translation>Cornice esterna</translation>
    </message>
    <message>
        <source>Outer frame: add</source>
        <translation>Cornice esterna: aggiungi</translation>
    </message>
    <message>
        <source>Outer frame: multiply</source>
        <translation>Cornice esterna: moltiplica</translation>
    </message>
    <message>
        <source>Outer frame amount</source>
        <translation>Intensità cornice esterna</translation>
    </message>
    <message>
        <source> Color </source>
        <translation> Colore </translation>
    </message>
    <message>
        <source>Add Fill to structure</source>
        <translation>Aggiungi riempimento alla struttura</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempi</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>Dentro</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>Fuori</translation>
    </message>
    <message>
        <source>Shape colour</source>
        <translation>Colore forma</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>Penna:</translation>
    </message>
    <message>
        <source>Add shape to Photo</source>
        <translation>Aggiungi forma alla foto</translation>
    </message>
    <message>
        <source>Activate add shape to Photo</source>
        <translation>Attiva l&apos;aggiunta di forme alla foto</translation>
    </message>
</context>
<context>
    <name>ShowExport</name>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show.</source>
        <translation>Nessuna immagine della presentazione &quot;%1&quot; è leggibile (mancano o sono danneggiate), quindi non ha immagini da mostrare.</translation>
    </message>
    <message>
        <source>The video cannot be put in place: %1</source>
        <translation>Impossibile mettere il video al suo posto: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures.</source>
        <translation>La presentazione &quot;%1&quot; non ha immagini.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 è una cartella.</translation>
    </message>
    <message>
        <source>The video could not be written.</source>
        <translation>Impossibile scrivere il video.</translation>
    </message>
    <message>
        <source>no OpenGL context could be made</source>
        <translation>impossibile creare un contesto OpenGL</translation>
    </message>
    <message>
        <source>no offscreen surface could be made</source>
        <translation>impossibile creare una superficie fuori schermo</translation>
    </message>
    <message>
        <source>the OpenGL context cannot be used</source>
        <translation>il contesto OpenGL non è utilizzabile</translation>
    </message>
    <message>
        <source>offscreen OpenGL is made on the application&apos;s thread</source>
        <translation>l&apos;OpenGL fuori schermo viene creato nel thread dell&apos;applicazione</translation>
    </message>
    <message>
        <source>no graphical application</source>
        <translation>nessuna applicazione grafica</translation>
    </message>
</context>
<context>
    <name>ShowTimeline</name>
    <message>
        <source>Pictures %1, no audio</source>
        <translation>Immagini %1, nessun audio</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, they end together</source>
        <translation>Immagini %1, audio %2, finiscono insieme</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s shorter</source>
        <translation>Immagini %1, audio %2, immagini più brevi di %3 s</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s longer</source>
        <translation>Immagini %1, audio %2, immagini più lunghe di %3 s</translation>
    </message>
</context>
<context>
    <name>ShowVideoPanel</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>Zoom leggero</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Show length</source>
        <translation>Durata presentazione</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>Adatta alla musica</translation>
    </message>
    <message>
        <source>Give the pictures times that make the show end with its music</source>
        <translation>Assegna alle immagini durate che fanno terminare la presentazione con la musica</translation>
    </message>
    <message>
        <source>Export Video...</source>
        <translation>Esporta video...</translation>
    </message>
    <message>
        <source>Save the slide show as a video file (MP4, WebM or MKV)</source>
        <translation>Salva la presentazione come file video (MP4, WebM o MKV)</translation>
    </message>
    <message>
        <source>Ken Burns Motion</source>
        <translation>Movimento Ken Burns</translation>
    </message>
    <message>
        <source>The selected picture&apos;s motion while it is shown</source>
        <translation>Il movimento dell&apos;immagine selezionata mentre è mostrata</translation>
    </message>
    <message>
        <source>Ken Burns motion of the picture</source>
        <translation>Movimento Ken Burns dell&apos;immagine</translation>
    </message>
    <message>
        <source>How the view moves over the selected picture while it is shown</source>
        <translation>Come si muove la vista sull&apos;immagine selezionata mentre è mostrata</translation>
    </message>
    <message>
        <source>For Every Picture</source>
        <translation>Per ogni immagine</translation>
    </message>
    <message>
        <source>Give every picture of the show this motion (Random: each its own)</source>
        <translation>Assegna questo movimento a ogni immagine della presentazione (Casuale: ciascuna il proprio)</translation>
    </message>
    <message>
        <source>Show length: select a slide show</source>
        <translation>Durata presentazione: selezionare una presentazione</translation>
    </message>
    <message>
        <source>Show length: %1</source>
        <translation>Durata presentazione: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to fit to its music.</source>
        <translation>La presentazione &quot;%1&quot; non ha immagini da adattare alla musica.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no music that can be read. Add a sound file to it with the Open button first.</source>
        <translation>La presentazione &quot;%1&quot; non ha musica leggibile. Aggiungere prima un file audio con il pulsante Apri.</translation>
    </message>
    <message>
        <source>The music of &quot;%1&quot; lasts %2, but its %3 pictures need at least %4: 3 seconds each, the shortest time a picture can have, and the %5 seconds of the transitions. %6 No times were changed.</source>
        <translation>La musica di &quot;%1&quot; dura %2, ma le sue %3 immagini richiedono almeno %4: 3 secondi ciascuna, la durata minima di un&apos;immagine, più i %5 secondi delle transizioni. %6 Nessuna durata è stata modificata.</translation>
    </message>
    <message>
        <source>At most %1 pictures fit this music; remove pictures or add music.</source>
        <translation>Al massimo %1 immagini si adattano a questa musica; rimuovere immagini o aggiungere musica.</translation>
    </message>
    <message>
        <source>The music is too short for even one picture; add music.</source>
        <translation>La musica è troppo breve anche per una sola immagine; aggiungere musica.</translation>
    </message>
    <message>
        <source>To end with the music (%1), each of the %2 pictures of &quot;%3&quot; would be shown for %4 seconds, longer than the 30 seconds the time list offers. Give the pictures these times anyway?</source>
        <translation>Per terminare con la musica (%1), ciascuna delle %2 immagini di &quot;%3&quot; verrebbe mostrata per %4 secondi, più dei 30 secondi offerti dall&apos;elenco delle durate. Assegnare comunque queste durate alle immagini?</translation>
    </message>
    <message>
        <source>The pictures&apos; times could not all be set.</source>
        <translation>Non è stato possibile impostare tutte le durate delle immagini.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Esporta video</translation>
    </message>
    <message>
        <source>Choose the slide show to export first.</source>
        <translation>Scegliere prima la presentazione da esportare.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to export.</source>
        <translation>La presentazione &quot;%1&quot; non ha immagini da esportare.</translation>
    </message>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show. Add pictures that can be opened, then export it.</source>
        <translation>Nessuna immagine della presentazione &quot;%1&quot; è leggibile (mancano o sono danneggiate), quindi non ha immagini da mostrare. Aggiungere immagini che si possono aprire, poi esportarla.</translation>
    </message>
    <message>
        <source>The motion could not be given to every picture.</source>
        <translation>Non è stato possibile assegnare il movimento a ogni immagine.</translation>
    </message>
</context>
<context>
    <name>SlideShowArea</name>
    <message>
        <source>Add the pictures of this photo album to the new slide show:</source>
        <translation>Aggiungi le immagini di questo album di foto alla nuova presentazione:</translation>
    </message>
    <message>
        <source>Add the pictures of this photo album to &quot;%1&quot;:</source>
        <translation>Aggiungi le immagini di questo album di foto a &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Usa album</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to add%2</source>
        <translation>L&apos;album &quot;%1&quot; non ha immagini da aggiungere%2</translation>
    </message>
    <message>
        <source>1 picture of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>1 immagine dell&apos;album &quot;%1&quot; aggiunta alla presentazione &quot;%2&quot;%3</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>
            <numerusform>%n immagine dell&apos;album &quot;%1&quot; aggiunta alla presentazione &quot;%2&quot;%3</numerusform>
            <numerusform>%n immagini dell&apos;album &quot;%1&quot; aggiunte alla presentazione &quot;%2&quot;%3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Presentazioni</translation>
    </message>
    <message>
        <source>Slide shows with their pictures and music; double click a picture to edit it</source>
        <translation>Presentazioni con immagini e musica; doppio clic su un&apos;immagine per modificarla</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>command: make a new slide show</comment>
        <translation>Nuova presentazione</translation>
    </message>
    <message>
        <source>Delete File from Show</source>
        <translation>Elimina file dalla presentazione</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordina per nome</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>Ordina per posizione</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>Ordina per data di aggiunta</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>Ordina per tipo di file</translation>
    </message>
    <message>
        <source>Save current Slide Show Information</source>
        <translation>Salva le informazioni della presentazione corrente</translation>
    </message>
    <message>
        <source>Old Show</source>
        <translation>Esistenti</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>the name a new slide show gets unless the user types another</comment>
        <translation>Nuova presentazione</translation>
    </message>
    <message>
        <source>New Slide Show Description</source>
        <translation>Descrizione della nuova presentazione</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>Tutti i file immagine</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>a slide show shows pictures (such as JPG, PNG, GIF, TIF or BMP) and plays music (WAV, MP3, WMA, MID or RMI); this file is neither</source>
        <translation>una presentazione mostra immagini (come JPG, PNG, GIF, TIF o BMP) e riproduce musica (WAV, MP3, WMA, MID o RMI); questo file non è né l&apos;una né l&apos;altra</translation>
    </message>
    <message>
        <source>it cannot be read as a picture (%1)</source>
        <translation>non può essere letto come immagine (%1)</translation>
    </message>
    <message>
        <source>Add to Slide Show</source>
        <translation>Aggiungi alla presentazione</translation>
    </message>
    <message>
        <source>Enter a name for the new slide show under &quot;Create New Slide Show:&quot; before adding pictures or music to it.</source>
        <translation>Inserire un nome per la nuova presentazione in &quot;Crea nuova presentazione:&quot; prima di aggiungervi immagini o musica.</translation>
    </message>
    <message>
        <source>Choose a slide show under &quot;Select Slide Show:&quot; or click &quot;New Show&quot; to make one, then add pictures or music to it.</source>
        <translation>Scegliere una presentazione in &quot;Seleziona presentazione:&quot; o fare clic su &quot;Nuova&quot; per crearne una, poi aggiungervi immagini o musica.</translation>
    </message>
    <message>
        <source>This file was not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>Questo file non è stato aggiunto alla presentazione &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>These files were not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>Questi file non sono stati aggiunti alla presentazione &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>You must Enter a Slide Show Name and Description before saving.</source>
        <translation>Inserire un nome e una descrizione della presentazione prima di salvare.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Do you want to Delete this Slide Show - %1 ?</source>
        <translation>Eliminare questa presentazione - %1?</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo or Music - %1 from Slide Show %2 ?</source>
        <translation>Eliminare questa foto o musica - %1 dalla presentazione %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete - %1 from Slide Show - %2?</source>
        <translation>Eliminare - %1 dalla presentazione - %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Pictures from Slide Show - %1? If Creating a New Slide Show, Save with New Name before Deleting.</source>
        <translation>Eliminare tutte le immagini dalla presentazione - %1? Se si sta creando una nuova presentazione, salvarla con un nuovo nome prima di eliminare.</translation>
    </message>
    <message>
        <source>Run Show</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Choose the slide show to run: select it under &quot;Select Slide Show:&quot; or click it in the list of slide shows, then click &quot;Run Show&quot;.</source>
        <translation>Scegliere la presentazione da avviare: selezionarla in &quot;Seleziona presentazione:&quot; o fare clic su di essa nell&apos;elenco delle presentazioni, poi fare clic su &quot;Avvia&quot;.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures yet. Add pictures to it with the Open button, then click &quot;Run Show&quot;.</source>
        <translation>La presentazione &quot;%1&quot; non ha ancora immagini. Aggiungerle con il pulsante Apri, poi fare clic su &quot;Avvia&quot;.</translation>
    </message>
    <message>
        <source>All</source>
        <comment>button: show all slide shows</comment>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Slide show settings</source>
        <translation>Impostazioni presentazione</translation>
    </message>
    <message>
        <source>Select Slide Show:</source>
        <translation>Seleziona presentazione:</translation>
    </message>
    <message>
        <source>Select Slide Show</source>
        <translation>Seleziona presentazione</translation>
    </message>
    <message>
        <source>Select Slide Show or Enter Name for New Slide Show</source>
        <translation>Seleziona una presentazione o inserisci il nome per una nuova</translation>
    </message>
    <message>
        <source>Create New Slide Show:</source>
        <translation>Crea nuova presentazione:</translation>
    </message>
    <message>
        <source>Create New Slide Show</source>
        <translation>Crea nuova presentazione</translation>
    </message>
    <message>
        <source>Enter Name for New Slide Show</source>
        <translation>Inserisci il nome per la nuova presentazione</translation>
    </message>
    <message>
        <source>Slide Show Description:</source>
        <translation>Descrizione presentazione:</translation>
    </message>
    <message>
        <source>Slide Show Description</source>
        <translation>Descrizione presentazione</translation>
    </message>
    <message>
        <source>Enter Slide Show Description</source>
        <translation>Inserisci la descrizione della presentazione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save New Slide Show</source>
        <translation>Salva la nuova presentazione</translation>
    </message>
    <message>
        <source>Play the Slide Show</source>
        <translation>Riproduci la presentazione</translation>
    </message>
    <message>
        <source>Show All Slide Shows, Stop the Music</source>
        <translation>Mostra tutte le presentazioni, ferma la musica</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Usa album...</translation>
    </message>
    <message>
        <source>Add the pictures of a photo album to this slide show</source>
        <translation>Aggiunge le immagini di un album di foto a questa presentazione</translation>
    </message>
    <message>
        <source>Select Seconds to Show Picture:</source>
        <translation>Secondi di visualizzazione:</translation>
    </message>
    <message>
        <source>Seconds to Show Picture</source>
        <translation>Secondi di visualizzazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Select Time to Show Photo</source>
        <translation>Seleziona la durata di visualizzazione della foto</translation>
    </message>
    <message>
        <source>Select Transition:</source>
        <translation>Seleziona transizione:</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transizione</translation>
    </message>
    <message>
        <source>Select Transition Effect between Photos</source>
        <translation>Seleziona l&apos;effetto di transizione tra le foto</translation>
    </message>
    <message>
        <source>Select Size of Slide Show Window</source>
        <translation>Dimensione della finestra della presentazione</translation>
    </message>
    <message>
        <source>25 Percent of Screen</source>
        <translation>25% dello schermo</translation>
    </message>
    <message>
        <source>50 Percent of Screen</source>
        <translation>50% dello schermo</translation>
    </message>
    <message>
        <source>75 Percent of Screen</source>
        <translation>75% dello schermo</translation>
    </message>
    <message>
        <source>100 Percent of Screen</source>
        <translation>100% dello schermo</translation>
    </message>
    <message>
        <source>2 or 3D</source>
        <translation>2D o 3D</translation>
    </message>
    <message>
        <source>Select object to display Photo</source>
        <translation>Seleziona l&apos;oggetto su cui mostrare la foto</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cubo</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sfera</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cono</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Imposta colore di sfondo</translation>
    </message>
    <message>
        <source>Set Background or Frame Color</source>
        <translation>Imposta colore di sfondo o della cornice</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Inner Frame</source>
        <translation>Cornice interna</translation>
    </message>
    <message>
        <source>Outer Frame</source>
        <translation>Cornice esterna</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Select BackGround, Inner or Outer Frame, set Color and Size.</source>
        <translation>Selezionare sfondo, cornice interna o esterna, poi impostare colore e dimensione.</translation>
    </message>
    <message>
        <source>Inner frame size</source>
        <translation>Dimensione cornice interna</translation>
    </message>
    <message>
        <source>Select Frame Size</source>
        <translation>Seleziona dimensione cornice</translation>
    </message>
    <message>
        <source>Outer frame size</source>
        <translation>Dimensione cornice esterna</translation>
    </message>
    <message>
        <source>Stretch Photo</source>
        <translation>Adatta foto</translation>
    </message>
    <message>
        <source>Stretch the pictures to the window</source>
        <translation>Adatta le immagini alla finestra</translation>
    </message>
    <message>
        <source>Preview of the selected picture</source>
        <translation>Anteprima dell&apos;immagine selezionata</translation>
    </message>
</context>
<context>
    <name>SlideShowStore</name>
    <message>
        <source>The slide table cannot take the %1.</source>
        <translation>La tabella delle diapositive non può contenere %1.</translation>
    </message>
    <message>
        <source>Ken Burns fields</source>
        <translation>i campi Ken Burns</translation>
    </message>
    <message>
        <source>exact display times</source>
        <translation>le durate di visualizzazione esatte</translation>
    </message>
</context>
<context>
    <name>SmartAlbumBranch</name>
    <message>
        <source>Smart albums</source>
        <translation>Album smart</translation>
    </message>
    <message>
        <source>Saved searches; double click to list the pictures that match now</source>
        <translation>Ricerche salvate; doppio clic per elencare le immagini che corrispondono ora</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open the smart album</comment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Saved searches</source>
        <translation>Ricerche salvate</translation>
    </message>
    <message>
        <source>Smart album %1</source>
        <translation>Album smart %1</translation>
    </message>
    <message numerus="yes">
        <source>Smart album %1: %n pictures</source>
        <translation>
            <numerusform>Album smart %1: %n immagine</numerusform>
            <numerusform>Album smart %1: %n immagini</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Smart Album</source>
        <translation>Rinomina album smart</translation>
    </message>
    <message>
        <source>New name of the smart album:</source>
        <translation>Nuovo nome dell&apos;album smart:</translation>
    </message>
    <message>
        <source>Delete Smart Album</source>
        <translation>Elimina album smart</translation>
    </message>
    <message>
        <source>Delete the smart album &quot;%1&quot;? Its pictures stay where they are.</source>
        <translation>Eliminare l&apos;album smart &quot;%1&quot;? Le sue immagini restano dove sono.</translation>
    </message>
    <message>
        <source>The picture library is still being opened: open the smart album %1 again in a moment.</source>
        <translation>La libreria immagini è ancora in apertura: riapri l&apos;album smart %1 tra un momento.</translation>
    </message>
    <message>
        <source>The smart album %1 could not be searched: %2</source>
        <translation>Impossibile cercare nell&apos;album smart %1: %2</translation>
    </message>
</context>
<context>
    <name>SmartAlbumsModel</name>
    <message>
        <source>%1 is not a list of smart albums</source>
        <translation>%1 non è un elenco di album smart</translation>
    </message>
    <message>
        <source>A smart album needs a name</source>
        <translation>Un album smart deve avere un nome</translation>
    </message>
    <message>
        <source>There is no smart album &quot;%1&quot;</source>
        <translation>Non esiste alcun album smart &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already</source>
        <translation>Esiste già un album smart &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The smart albums&apos; file is not open</source>
        <translation>Il file degli album smart non è aperto</translation>
    </message>
    <message>
        <source>%1 cannot be read and cannot be set aside</source>
        <translation>Impossibile leggere %1 e impossibile metterlo da parte</translation>
    </message>
</context>
<context>
    <name>SmtpClient</name>
    <message>
        <source>The mail server %1 does not answer as an SMTP server: %2</source>
        <translation>Il server di posta %1 non risponde come un server SMTP: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent an answer of too many lines.</source>
        <translation>Il server di posta %1 ha inviato una risposta con troppe righe.</translation>
    </message>
    <message>
        <source>The mail server %1 refused %2: %3 %4</source>
        <translation>Il server di posta %1 ha rifiutato %2: %3 %4</translation>
    </message>
    <message>
        <source>the greeting</source>
        <translation>il saluto</translation>
    </message>
    <message>
        <source>The %1 holds a line break.</source>
        <translation>%1 contiene un a capo.</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Il nome utente</translation>
    </message>
    <message>
        <source>the login</source>
        <translation>l&apos;accesso</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>Il server di posta %1 ha rifiutato il nome utente o la password (%2).</translation>
    </message>
    <message>
        <source>The mail server %1 offers no login this program knows (it offers %2).</source>
        <translation>Il server di posta %1 non offre alcun metodo di accesso noto a questo programma (offre %2).</translation>
    </message>
    <message>
        <source>the message</source>
        <translation>il messaggio</translation>
    </message>
    <message>
        <source>sender address</source>
        <translation>L&apos;indirizzo del mittente</translation>
    </message>
    <message>
        <source>recipient address</source>
        <translation>L&apos;indirizzo del destinatario</translation>
    </message>
    <message>
        <source>The message has no recipient: enter an address in To.</source>
        <translation>Il messaggio non ha destinatari: inserire un indirizzo in A.</translation>
    </message>
    <message>
        <source>The mail server %1 does not take mail now: %2 %3</source>
        <translation>Il server di posta %1 non accetta posta ora: %2 %3</translation>
    </message>
    <message>
        <source>a secure connection</source>
        <translation>una connessione sicura</translation>
    </message>
    <message>
        <source>The mail server %1 takes messages up to %2 KB; this one is %3 KB.</source>
        <translation>Il server di posta %1 accetta messaggi fino a %2 KB; questo è di %3 KB.</translation>
    </message>
    <message>
        <source>the sender %1</source>
        <translation>il mittente %1</translation>
    </message>
    <message>
        <source>the recipient %1</source>
        <translation>il destinatario %1</translation>
    </message>
    <message>
        <source>The mail server %1 refused the message: %2 %3</source>
        <translation>Il server di posta %1 ha rifiutato il messaggio: %2 %3</translation>
    </message>
</context>
<context>
    <name>SnapshotWriter</name>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>nessun codec scrive l&apos;estensione %1</translation>
    </message>
    <message>
        <source>cannot encode the picture: %1</source>
        <translation>impossibile codificare l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>non c&apos;è alcuna immagine da scrivere</translation>
    </message>
    <message>
        <source>the step before it was not kept</source>
        <translation>il passaggio precedente non è stato conservato</translation>
    </message>
    <message>
        <source>the changed area does not fit the step before it</source>
        <translation>l&apos;area modificata non corrisponde al passaggio precedente</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>the snapshot could not be written</source>
        <translation>impossibile scrivere l&apos;istantanea</translation>
    </message>
</context>
<context>
    <name>TCameraWin1</name>
    <message>
        <source>Camera Capture Window</source>
        <translation>Finestra di acquisizione fotocamera</translation>
    </message>
    <message>
        <source>Camera tools</source>
        <translation>Strumenti fotocamera</translation>
    </message>
    <message>
        <source>Start Camera</source>
        <translation>Avvia fotocamera</translation>
    </message>
    <message>
        <source>Start or stop the camera</source>
        <translation>Avvia o ferma la fotocamera</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <comment>button: take a snap shot</comment>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Take Snap Shot</source>
        <translation>Scatta istantanea</translation>
    </message>
    <message>
        <source>Select Resolutions</source>
        <translation>Seleziona risoluzione</translation>
    </message>
    <message>
        <source>Front or Back Camera</source>
        <translation>Fotocamera anteriore o posteriore</translation>
    </message>
    <message>
        <source> Front or Back Camera </source>
        <translation> Fotocamera anteriore o posteriore </translation>
    </message>
    <message>
        <source>Front</source>
        <comment>camera</comment>
        <translation>Anteriore</translation>
    </message>
    <message>
        <source>Use the front camera</source>
        <translation>Usa la fotocamera anteriore</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>camera</comment>
        <translation>Posteriore</translation>
    </message>
    <message>
        <source>Use the back camera</source>
        <translation>Usa la fotocamera posteriore</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save the chosen snap shot as a picture file</source>
        <translation>Salva l&apos;istantanea scelta come file immagine</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Save every snap shot into a folder</source>
        <translation>Salva tutte le istantanee in una cartella</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>Seleziona qui la foto da modificare</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help with the camera window</source>
        <translation>Aiuto sulla finestra della fotocamera</translation>
    </message>
    <message>
        <source>Live picture and snap shots</source>
        <translation>Immagine dal vivo e istantanee</translation>
    </message>
    <message>
        <source>Live picture</source>
        <translation>Immagine dal vivo</translation>
    </message>
    <message>
        <source>Live camera picture</source>
        <translation>Immagine dal vivo della fotocamera</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Ciò che vede la fotocamera</translation>
    </message>
    <message>
        <source>Snap shots</source>
        <translation>Istantanee</translation>
    </message>
    <message>
        <source>The pictures taken; choose one to save</source>
        <translation>Le immagini scattate; sceglierne una da salvare</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Saving snap shots</source>
        <translation>Salvataggio delle istantanee</translation>
    </message>
    <message>
        <source>Pictures written</source>
        <translation>Immagini scritte</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Salva la foto della miniatura in una cartella</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>file name offered in the save dialog</comment>
        <translation>nome qualsiasi</translation>
    </message>
    <message>
        <source>Stop Camera</source>
        <translation>Ferma fotocamera</translation>
    </message>
    <message>
        <source>Snap shot %1</source>
        <translation>Istantanea %1</translation>
    </message>
    <message>
        <source>There is no picture to take: start the camera first.</source>
        <translation>Non c&apos;è nessuna immagine da scattare: avviare prima la fotocamera.</translation>
    </message>
    <message>
        <source>%1 taken.</source>
        <translation>%1 scattata.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: no camera was found to take one.</source>
        <translation>Non ci sono istantanee da salvare: non è stata trovata alcuna fotocamera per scattarne.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: no camera was found to take one.</source>
        <translation>Non ci sono ancora istantanee: non è stata trovata alcuna fotocamera per scattarne.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click Start Camera, then ThumbNail to take one.</source>
        <translation>Non ci sono istantanee da salvare: fare clic su Avvia fotocamera, poi su Miniatura per scattarne una.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click Start Camera, then ThumbNail to take one.</source>
        <translation>Non ci sono ancora istantanee: fare clic su Avvia fotocamera, poi su Miniatura per scattarne una.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click ThumbNail to take one.</source>
        <translation>Non ci sono istantanee da salvare: fare clic su Miniatura per scattarne una.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click ThumbNail to take one.</source>
        <translation>Non ci sono ancora istantanee: fare clic su Miniatura per scattarne una.</translation>
    </message>
    <message>
        <source>Choose a snap shot in the list, then click Save.</source>
        <translation>Scegliere un&apos;istantanea nell&apos;elenco, poi fare clic su Salva.</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>Salva la foto della miniatura in una cartella</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>Salva tutte le foto delle miniature nella cartella selezionata</translation>
    </message>
    <message>
        <source>1 snap shot of the Camera Capture Window is not saved. Do you want to save them in a folder?</source>
        <translation>1 istantanea della finestra di acquisizione non è salvata. Salvarla in una cartella?</translation>
    </message>
    <message>
        <source>%1 snap shots of the Camera Capture Window are not saved. Do you want to save them in a folder?</source>
        <translation>%1 istantanee della finestra di acquisizione non sono salvate. Salvarle in una cartella?</translation>
    </message>
    <message>
        <source>Save the Snap Shots not Saved to Selected Folder</source>
        <translation>Salva le istantanee non salvate nella cartella selezionata</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1 salvato correttamente.</translation>
    </message>
    <message>
        <source>%1 pictures saved in %2</source>
        <translation>%1 immagini salvate in %2</translation>
    </message>
    <message>
        <source>%1 of %2 pictures could not be saved.</source>
        <translation>Non è stato possibile salvare %1 di %2 immagini.</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Non è stato possibile salvare queste immagini:
%1</translation>
    </message>
    <message>
        <source>Then Select puts the camera&apos;s picture into the editor.</source>
        <translation>Poi Seleziona porta l&apos;immagine della fotocamera nell&apos;editor.</translation>
    </message>
</context>
<context>
    <name>TEMailSet1</name>
    <message>
        <source>EMail Setup</source>
        <translation>Configurazione e-mail</translation>
    </message>
    <message>
        <source>The mail accounts: the server that receives and the server that sends each account&apos;s mail</source>
        <translation>Gli account di posta: il server che riceve e il server che invia la posta di ogni account</translation>
    </message>
    <message>
        <source>Mail server settings</source>
        <translation>Impostazioni server di posta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add EMail Account </source>
        <translation>Aggiungi account e-mail </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edit EMail Account </source>
        <translation>Modifica account e-mail </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save EMail Account </source>
        <translation>Salva account e-mail </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete EMail Account </source>
        <translation>Elimina account e-mail </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Next EMail Account </source>
        <translation>Account e-mail successivo </translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Previous EMail Account </source>
        <translation>Account e-mail precedente </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select EMail Address to Receive EMail</source>
        <translation>Seleziona l&apos;indirizzo e-mail per ricevere la posta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close EMail Setup Window</source>
        <translation>Chiudi la finestra di configurazione e-mail</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help with EMail Setup</source>
        <translation>Aiuto sulla configurazione e-mail</translation>
    </message>
    <message>
        <source>Where passwords are kept</source>
        <translation>Dove sono conservate le password</translation>
    </message>
    <message>
        <source>Passwords go into the system keyring when one runs and the Options window keeps them there</source>
        <translation>Le password vanno nel portachiavi di sistema quando è attivo, e la finestra Opzioni le mantiene lì</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no login at the SMTP server</comment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Simple Login</source>
        <translation>Accesso semplice</translation>
    </message>
    <message>
        <source>POP 3 Settings</source>
        <translation>Impostazioni POP3</translation>
    </message>
    <message>
        <source>Your Email Address:</source>
        <translation>Indirizzo e-mail:</translation>
    </message>
    <message>
        <source>Enter EMail Address</source>
        <translation>Inserisci l&apos;indirizzo e-mail</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Add EMail Address to User Account</source>
        <translation>Aggiunge l&apos;indirizzo e-mail all&apos;account utente</translation>
    </message>
    <message>
        <source>EMail Account Name:</source>
        <translation>Nome account e-mail:</translation>
    </message>
    <message>
        <source>Enter Name of EMail Account</source>
        <translation>Inserisci il nome dell&apos;account e-mail</translation>
    </message>
    <message>
        <source>Incoming Mail Server (POP):</source>
        <translation>Server posta in arrivo (POP):</translation>
    </message>
    <message>
        <source>Enter EMail Account POP (Receive) Server Address - Click Go to select from list by Carrier</source>
        <translation>Inserisci l&apos;indirizzo del server POP (ricezione) dell&apos;account - fare clic su Vai per sceglierlo da un elenco per fornitore</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Click Go to select from list by Carrier</source>
        <translation>Fare clic su Vai per scegliere da un elenco per fornitore</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Logical Port used to receive EMail</source>
        <translation>Porta logica usata per ricevere la posta</translation>
    </message>
    <message>
        <source>POP port</source>
        <translation>Porta POP</translation>
    </message>
    <message>
        <source>Use most of the time</source>
        <translation>Da usare quasi sempre</translation>
    </message>
    <message>
        <source>Use SSL Connection</source>
        <translation>Usa connessione SSL</translation>
    </message>
    <message>
        <source>Send the user name and password also to POP3 and SMTP servers that offer no secure connection (anyone on the network can read them). Off: such logins are refused</source>
        <translation>Invia nome utente e password anche ai server POP3 e SMTP che non offrono una connessione sicura (chiunque sulla rete può leggerli). Disattivato: tali accessi vengono rifiutati</translation>
    </message>
    <message>
        <source>Allow unencrypted login</source>
        <translation>Consenti accesso non cifrato</translation>
    </message>
    <message>
        <source>User Account:</source>
        <translation>Account utente:</translation>
    </message>
    <message>
        <source>Name or EMail Address - must match Carrier User ID</source>
        <translation>Nome o indirizzo e-mail - deve corrispondere all&apos;ID utente del fornitore</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Enter Password - Click Edit button if only changing password</source>
        <translation>Inserisci la password - fare clic su Modifica se si cambia solo la password</translation>
    </message>
    <message>
        <source>POP password</source>
        <translation>Password POP</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Show or Hide Password</source>
        <translation>Mostra o nascondi password</translation>
    </message>
    <message>
        <source>Show POP password</source>
        <translation>Mostra password POP</translation>
    </message>
    <message>
        <source>Mail server list</source>
        <translation>Elenco server di posta</translation>
    </message>
    <message>
        <source>SMTP 3 Settings</source>
        <translation>Impostazioni SMTP</translation>
    </message>
    <message>
        <source>Outgoing Mail Server (SMTP):</source>
        <translation>Server posta in uscita (SMTP):</translation>
    </message>
    <message>
        <source>Enter EMail Account SMTP (Send) Server Address - Click Go to select from list by Carrier</source>
        <translation>Inserisci l&apos;indirizzo del server SMTP (invio) dell&apos;account - fare clic su Vai per sceglierlo da un elenco per fornitore</translation>
    </message>
    <message>
        <source>Logical Port used to send EMail</source>
        <translation>Porta logica usata per inviare la posta</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>Porta SMTP</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Simple Login used most of the time</source>
        <translation>Accesso semplice, usato quasi sempre</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <source>EMail Address or User ID that matches carrier email or user id</source>
        <translation>Indirizzo e-mail o ID utente corrispondente all&apos;e-mail o all&apos;ID utente del fornitore</translation>
    </message>
    <message>
        <source>SMTP account</source>
        <translation>Account SMTP</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>Password SMTP</translation>
    </message>
    <message>
        <source>Show SMTP password</source>
        <translation>Mostra password SMTP</translation>
    </message>
    <message>
        <source>The mail accounts cannot be kept in %1: %2</source>
        <translation>Impossibile conservare gli account di posta in %1: %2</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). The accounts start empty and are not written over it.</source>
        <translation>Impossibile leggere il file degli account di posta %1 (%2). Gli account partono vuoti e il file non viene sovrascritto.</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). It was kept as %3; the accounts start empty.</source>
        <translation>Impossibile leggere il file degli account di posta %1 (%2). È stato conservato come %3; gli account partono vuoti.</translation>
    </message>
    <message>
        <source>No system keyring is available.</source>
        <translation>Nessun portachiavi di sistema disponibile.</translation>
    </message>
    <message>
        <source>The Options keep EMail passwords out of the system keyring.</source>
        <translation>Le opzioni tengono le password e-mail fuori dal portachiavi di sistema.</translation>
    </message>
    <message>
        <source>The passwords are kept only scrambled, not encrypted, in %1, a file only you can read.</source>
        <translation>Le password sono conservate solo offuscate, non cifrate, in %1, un file leggibile solo dall&apos;utente.</translation>
    </message>
    <message>
        <source>The password cannot be stored with these characters: %1 (without a system keyring, blanks, ` and \ and letters outside plain ASCII cannot be kept).</source>
        <translation>Impossibile memorizzare la password con questi caratteri: %1 (senza un portachiavi di sistema non si possono conservare spazi, ` e \ e lettere al di fuori dell&apos;ASCII semplice).</translation>
    </message>
    <message>
        <source>Delete this EMail Account?</source>
        <translation>Eliminare questo account e-mail?</translation>
    </message>
    <message>
        <source>Delete the EMail Account &quot;%1&quot;?</source>
        <translation>Eliminare l&apos;account e-mail &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>You must Enter a Name for the EMail Account.</source>
        <translation>Inserire un nome per l&apos;account e-mail.</translation>
    </message>
    <message>
        <source>You must Enter Enter POP3 Server Address for the EMail Account.</source>
        <translation>Inserire l&apos;indirizzo del server POP3 per l&apos;account e-mail.</translation>
    </message>
    <message>
        <source>You must Enter User Account Name - usually EMail Address for the EMail Account.</source>
        <translation>Inserire il nome dell&apos;account utente - di solito l&apos;indirizzo e-mail dell&apos;account.</translation>
    </message>
    <message>
        <source>You must Enter a Password for the POP User Account.</source>
        <translation>Inserire una password per l&apos;account utente POP.</translation>
    </message>
    <message>
        <source>You must Enter a EMail Address for the EMail Account.</source>
        <translation>Inserire un indirizzo e-mail per l&apos;account e-mail.</translation>
    </message>
    <message>
        <source>You must Enter SMTP Server Address for the EMail Account.</source>
        <translation>Inserire l&apos;indirizzo del server SMTP per l&apos;account e-mail.</translation>
    </message>
    <message>
        <source>You must Enter User Account for the EMail Account.</source>
        <translation>Inserire l&apos;account utente per l&apos;account e-mail.</translation>
    </message>
    <message>
        <source>You must Enter a Password for the EMail Account.</source>
        <translation>Inserire una password per l&apos;account e-mail.</translation>
    </message>
</context>
<context>
    <name>TGetUrl1</name>
    <message>
        <source>a web page</source>
        <comment>the server sent ...</comment>
        <translation>una pagina web</translation>
    </message>
    <message>
        <source>text</source>
        <comment>the server sent ...</comment>
        <translation>testo</translation>
    </message>
    <message>
        <source>a media file</source>
        <comment>the server sent ...</comment>
        <translation>un file multimediale</translation>
    </message>
    <message>
        <source>data of no stated kind</source>
        <comment>the server sent ...</comment>
        <translation>dati di tipo non dichiarato</translation>
    </message>
    <message>
        <source>Get Photos and Multimedia Files over the Internet</source>
        <translation>Scarica foto e file multimediali da Internet</translation>
    </message>
    <message>
        <source>Internet tools</source>
        <translation>Strumenti Internet</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Select Photo to View or Edit</source>
        <translation>Seleziona la foto da visualizzare o modificare</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Indirizzo web</translation>
    </message>
    <message>
        <source>List of Photos on line select or enter new correct URL and press Enter</source>
        <translation>Elenco di foto online: selezionare o inserire un nuovo URL corretto e premere Invio</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Background colour of the view</source>
        <translation>Colore di sfondo della vista</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Blu marino</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Verde scuro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Celeste</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help with View Photo on the Internet</source>
        <translation>Aiuto sulla visualizzazione di foto da Internet</translation>
    </message>
    <message>
        <source>Saved addresses</source>
        <translation>Indirizzi salvati</translation>
    </message>
    <message>
        <source>Click an address to show it; Delete removes it from the list</source>
        <translation>Fare clic su un indirizzo per mostrarlo; Canc lo rimuove dall&apos;elenco</translation>
    </message>
    <message>
        <source>Downloaded picture</source>
        <translation>Immagine scaricata</translation>
    </message>
    <message>
        <source>Downloaded picture on a turning cube</source>
        <translation>Immagine scaricata su un cubo rotante</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Avanzamento download</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Annulla download</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>Interrompe il download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The list of addresses could not be saved: %1</source>
        <translation>Impossibile salvare l&apos;elenco degli indirizzi: %1</translation>
    </message>
    <message>
        <source>The download cannot be stored in &quot;%1&quot;.</source>
        <translation>Impossibile memorizzare il download in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The picture at %1 could not be downloaded. %2</source>
        <translation>Impossibile scaricare l&apos;immagine da %1. %2</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2.</source>
        <translation>L&apos;indirizzo %1 non ha fornito un&apos;immagine: il server ha inviato %2.</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2 (%3).</source>
        <translation>L&apos;indirizzo %1 non ha fornito un&apos;immagine: il server ha inviato %2 (%3).</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Scaricamento di %1</translation>
    </message>
    <message>
        <source>Download cancelled: %1</source>
        <translation>Download annullato: %1</translation>
    </message>
</context>
<context>
    <name>TGroup1</name>
    <message>
        <source>Group Maintenance</source>
        <translation>Gestione gruppi</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>DateCreated</source>
        <translation>Data creazione</translation>
    </message>
    <message>
        <source>The groups that classify the records of the organizer</source>
        <translation>I gruppi che classificano i record dell&apos;organizzatore</translation>
    </message>
    <message>
        <source>Group tools</source>
        <translation>Strumenti gruppi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add New Group</source>
        <translation>Aggiungi nuovo gruppo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edit Group Information</source>
        <translation>Modifica informazioni gruppo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save Group Information</source>
        <translation>Salva informazioni gruppo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete Group Information</source>
        <translation>Elimina informazioni gruppo</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Every group with its name, description and creation date; double-click a cell to edit it</source>
        <translation>Ogni gruppo con nome, descrizione e data di creazione; doppio clic su una cella per modificarla</translation>
    </message>
    <message>
        <source>Enter Name of Group</source>
        <translation>Inserisci il nome del gruppo</translation>
    </message>
    <message>
        <source>Enter Description of Group</source>
        <translation>Inserisci la descrizione del gruppo</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>When the group was created (year, month, day, time)</source>
        <translation>Quando è stato creato il gruppo (anno, mese, giorno, ora)</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default groups for now and does not change the file.</source>
        <translation>Impossibile leggere il file dei gruppi &quot;%1&quot; (%2) e impossibile spostarlo. Per ora Orvane usa i gruppi predefiniti e non modifica il file.</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts a new group table with the default groups.</source>
        <translation>Impossibile leggere il file dei gruppi &quot;%1&quot; (%2). È stato conservato come &quot;%3&quot; e Orvane avvia una nuova tabella dei gruppi con i gruppi predefiniti.</translation>
    </message>
    <message>
        <source>The groups cannot be opened: %1</source>
        <translation>Impossibile aprire i gruppi: %1</translation>
    </message>
    <message>
        <source>The groups cannot be saved to &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare i gruppi in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The albums and lists of the group &quot;%1&quot; could not be moved to &quot;%2&quot;: %3</source>
        <translation>Impossibile spostare gli album e gli elenchi del gruppo &quot;%1&quot; in &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>This Group is being used in Organizer. Cannot Delete this Group.</source>
        <translation>Questo gruppo è usato nell&apos;organizzatore. Impossibile eliminarlo.</translation>
    </message>
    <message>
        <source>Delete the group &quot;%1&quot;?</source>
        <translation>Eliminare il gruppo &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>THelpWin1</name>
    <message>
        <source>Orvane Help</source>
        <translation>Aiuto di Orvane</translation>
    </message>
    <message>
        <source>Help tools</source>
        <translation>Strumenti dell&apos;aiuto</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Previous Help Text</source>
        <translation>Testo di aiuto precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Next Help Text</source>
        <translation>Testo di aiuto successivo</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Help Table of Contents</source>
        <translation>Sommario dell&apos;aiuto</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo di aiuto</translation>
    </message>
    <message>
        <source>Double Click to Enlarge Text</source>
        <translation>Doppio clic per ingrandire il testo</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Sommario dell&apos;aiuto</translation>
    </message>
    <message>
        <source>Select a Help Topic</source>
        <translation>Seleziona un argomento della guida</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Aiuto: %1</translation>
    </message>
    <message>
        <source>Contents Off</source>
        <translation>Nascondi sommario</translation>
    </message>
</context>
<context>
    <name>TMessageWin1</name>
    <message>
        <source>Message Window</source>
        <translation>Finestra dei messaggi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TOrvane1</name>
    <message>
        <source>ThumbNails</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Organizza</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Batch</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Cloud / EMail</source>
        <translation>Cloud / E-mail</translation>
    </message>
    <message>
        <source>Orvane 8 for Windows</source>
        <translation>Orvane 8 per Windows</translation>
    </message>
    <message>
        <source>Orvane 8 for Linux</source>
        <translation>Orvane 8 per Linux</translation>
    </message>
    <message>
        <source>Status: the current folder, picture, album or slide show</source>
        <translation>Stato: la cartella, l&apos;immagine, l&apos;album o la presentazione corrente</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was not read: %2. Orvane uses the default settings.</source>
        <translation>Il file delle impostazioni &quot;%1&quot; non è stato letto: %2. Orvane usa le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>The options could not be saved: %1</source>
        <translation>Impossibile salvare le opzioni: %1</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>window title: program - place</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Open Pictures To View or Add To Favorites or Slide Show</source>
        <translation>Apri immagini da visualizzare o aggiungere ai preferiti o a una presentazione</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open Photo or Multimedia File for Tab Function</source>
        <translation>Apri una foto o un file multimediale per la scheda corrente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>View Previous Photo</source>
        <translation>Visualizza la foto precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>View Next Photo</source>
        <translation>Visualizza la foto successiva</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <translation>Annulla l&apos;ultima modifica</translation>
    </message>
    <message>
        <source>Save current Photo to Favorites</source>
        <translation>Salva la foto corrente nei preferiti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Salva definitivamente le modifiche nella foto</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Stampa foto</translation>
    </message>
    <message>
        <source>Set Orvane Options</source>
        <translation>Imposta le opzioni di Orvane</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete Photo, Photo in Organizer or Photo in Slide Show</source>
        <translation>Elimina la foto, la foto nell&apos;organizzatore o la foto nella presentazione</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Send Photo to another User on the LAN</source>
        <translation>Invia la foto a un altro utente della LAN</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Create Groups for Photo Organizer or Favorites</source>
        <translation>Crea gruppi per l&apos;organizzatore di foto o i preferiti</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>EMail Photo</source>
        <translation>Invia foto per e-mail</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Load Photo on the Internet</source>
        <translation>Carica una foto da Internet</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Take Photo on Device Camera</source>
        <translation>Scatta una foto con la fotocamera del dispositivo</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Upload Album to Google Photos</source>
        <translation>Carica l&apos;album su Google Photos</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Upload Photo to Facebook</source>
        <translation>Carica la foto su Facebook</translation>
    </message>
    <message>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>Upload Photo to Flickr</source>
        <translation>Carica la foto su Flickr</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help with Orvane</source>
        <translation>Aiuto su Orvane</translation>
    </message>
    <message>
        <source>Import from Camera, Phone or Card...</source>
        <translation>Importa da fotocamera, telefono o scheda...</translation>
    </message>
    <message>
        <source>Import Photos from a Camera, Phone or Memory Card</source>
        <translation>Importa foto da una fotocamera, un telefono o una scheda di memoria</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>The menu of the tab in use</source>
        <translation>Il menu della scheda in uso</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Opening picture</source>
        <translation>Apertura immagine</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Lettura dell&apos;immagine</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Schede</translation>
    </message>
</context>
<context>
    <name>TPrntPrmpt1</name>
    <message>
        <source>Print Pictures, Favorites, and Slide Show Selections</source>
        <translation>Stampa immagini, preferiti e contenuto delle presentazioni</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Cosa stampare</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Foglio</translation>
    </message>
    <message>
        <source>The printed page</source>
        <translation>La pagina stampata</translation>
    </message>
    <message>
        <source>The whole printable page; the picture on it shows where it prints</source>
        <translation>L&apos;intera pagina stampabile; l&apos;immagine su di essa mostra dove verrà stampata</translation>
    </message>
    <message>
        <source>Picture on the paper</source>
        <translation>Immagine sul foglio</translation>
    </message>
    <message>
        <source>Photo Postion on Paper</source>
        <translation>Posizione della foto sul foglio</translation>
    </message>
    <message>
        <source>Horizontal size or place</source>
        <translation>Dimensione o posizione orizzontale</translation>
    </message>
    <message>
        <source>Select Photo Size or Position on Paper to Move or Enlarge</source>
        <translation>Seleziona dimensione o posizione della foto sul foglio per spostarla o ingrandirla</translation>
    </message>
    <message>
        <source>Vertical size or place</source>
        <translation>Dimensione o posizione verticale</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>what the sliders change</comment>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source> Select </source>
        <comment>what the sliders change</comment>
        <translation> Seleziona </translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the printed picture</comment>
        <translation>Scala</translation>
    </message>
    <message>
        <source>The sliders change the picture&apos;s size</source>
        <translation>I cursori cambiano la dimensione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>of the printed picture</comment>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>The sliders move the picture on the paper</source>
        <translation>I cursori spostano l&apos;immagine sul foglio</translation>
    </message>
    <message>
        <source>Enter Picture Title</source>
        <translation>Titolo immagine</translation>
    </message>
    <message>
        <source>Printed above the picture</source>
        <translation>Stampato sopra l&apos;immagine</translation>
    </message>
    <message>
        <source>Enter Picture Description</source>
        <translation>Descrizione immagine</translation>
    </message>
    <message>
        <source>Printed below the picture</source>
        <translation>Stampata sotto l&apos;immagine</translation>
    </message>
    <message>
        <source>Enter Picture Title:</source>
        <translation>Titolo immagine:</translation>
    </message>
    <message>
        <source>Enter Picture Description:</source>
        <translation>Descrizione immagine:</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>The photo album whose pictures are listed</source>
        <translation>L&apos;album di foto di cui elencare le immagini</translation>
    </message>
    <message>
        <source>Select Photo Album:</source>
        <translation>Seleziona album:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Favorite Pictures</source>
        <translation>Fare clic su OK per stampare un elenco delle immagini preferite</translation>
    </message>
    <message>
        <source>Slide Show Selections</source>
        <translation>Contenuto presentazione</translation>
    </message>
    <message>
        <source>The slide show whose pictures and music are listed</source>
        <translation>La presentazione di cui elencare immagini e musica</translation>
    </message>
    <message>
        <source>Select Slide Show of List to Print:</source>
        <translation>Presentazione da stampare:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Pictures and Music for Slide Shows</source>
        <translation>Fare clic su OK per stampare un elenco di immagini e musica delle presentazioni</translation>
    </message>
    <message>
        <source>Double Click Field above to locate Slide Show to Print.</source>
        <translation>Fare doppio clic sul campo sopra per cercare la presentazione da stampare.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>How much of the job is printed</source>
        <translation>Quanta parte del lavoro è stata stampata</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Stampa foto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close Photo Print Window</source>
        <translation>Chiudi la finestra di stampa foto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help with Printing Photos</source>
        <translation>Aiuto sulla stampa delle foto</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Show the pages as they will print</source>
        <translation>Mostra le pagine come verranno stampate</translation>
    </message>
    <message>
        <source>There is no picture to print: open a picture in the editor first.</source>
        <translation>Non c&apos;è nessuna immagine da stampare: aprire prima un&apos;immagine nell&apos;editor.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Immagine di %1</translation>
    </message>
    <message>
        <source>%1 Description</source>
        <translation>Descrizione di %1</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Anteprima di stampa - %1</translation>
    </message>
    <message>
        <source>Printing %1 of %2...</source>
        <translation>Stampa di %1 di %2...</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Non c&apos;è nessuna immagine da stampare.</translation>
    </message>
    <message>
        <source>There is no photo album to print. Make an album on the Organize tab first.</source>
        <translation>Non c&apos;è nessun album di foto da stampare. Creare prima un album nella scheda Organizza.</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no pictures to print.</source>
        <translation>L&apos;album &quot;%1&quot; non ha immagini da stampare.</translation>
    </message>
    <message>
        <source>There is no slide show to print. Make a slide show on the Slide Show tab first.</source>
        <translation>Non c&apos;è nessuna presentazione da stampare. Creare prima una presentazione nella scheda Presentazione.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures or music to print.</source>
        <translation>La presentazione &quot;%1&quot; non ha immagini o musica da stampare.</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Stampa in corso...</translation>
    </message>
    <message>
        <source>Stop printing</source>
        <translation>Interrompi la stampa</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>La stampa è stata annullata.</translation>
    </message>
    <message>
        <source>Printed 1 page to %1.</source>
        <translation>Stampata 1 pagina su %1.</translation>
    </message>
    <message>
        <source>Printed %1 pages to %2.</source>
        <translation>Stampate %1 pagine su %2.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>Stampata 1 pagina.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>Stampate %1 pagine.</translation>
    </message>
    <message>
        <source>These pictures could not be read and were printed as empty frames:
%1</source>
        <translation>Queste immagini non sono leggibili e sono state stampate come riquadri vuoti:
%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento...</translation>
    </message>
</context>
<context>
    <name>TQuikStart1</name>
    <message>
        <source>Getting Started</source>
        <translation>Guida introduttiva</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Do Not Dipslay Start Up Tips Next Start Up.</source>
        <translation>Non mostrare i suggerimenti di avvio al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>TSLSRun2</name>
    <message>
        <source>Slide Show 3D</source>
        <translation>Presentazione 3D</translation>
    </message>
    <message>
        <source>Slide Show 3D %1</source>
        <translation>Presentazione 3D %1</translation>
    </message>
    <message>
        <source>sphere</source>
        <comment>the turning object</comment>
        <translation>sfera</translation>
    </message>
    <message>
        <source>cone</source>
        <comment>the turning object</comment>
        <translation>cono</translation>
    </message>
    <message>
        <source>cylinder</source>
        <comment>the turning object</comment>
        <translation>cilindro</translation>
    </message>
    <message>
        <source>cube</source>
        <comment>the turning object</comment>
        <translation>cubo</translation>
    </message>
    <message>
        <source>Plays the slide show on a turning %1. Escape ends it at any time; once the last picture has been shown, any key ends it.</source>
        <translation>Riproduce la presentazione su un %1 rotante. Esc la termina in qualsiasi momento; dopo l&apos;ultima immagine, un tasto qualsiasi la termina.</translation>
    </message>
    <message>
        <source>Slide Show 3D picture</source>
        <translation>Immagine della presentazione 3D</translation>
    </message>
    <message>
        <source>The show&apos;s picture on a turning %1</source>
        <translation>L&apos;immagine della presentazione su un %1 rotante</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Avanzamento transizione</translation>
    </message>
</context>
<context>
    <name>TSSRun1</name>
    <message>
        <source>Slide Show - %1</source>
        <translation>Presentazione - %1</translation>
    </message>
    <message>
        <source>Slide Show %1</source>
        <translation>Presentazione %1</translation>
    </message>
    <message>
        <source>Plays the slide show. Escape ends it at any time; once the last picture has been shown, any key or a click ends it.</source>
        <translation>Riproduce la presentazione. Esc la termina in qualsiasi momento; dopo l&apos;ultima immagine, un tasto qualsiasi o un clic la termina.</translation>
    </message>
    <message>
        <source>Slide Show picture</source>
        <translation>Immagine della presentazione</translation>
    </message>
    <message>
        <source>The picture being shown; double-click to switch between its own size and stretched over the window</source>
        <translation>L&apos;immagine mostrata; doppio clic per passare dalle dimensioni reali all&apos;adattamento alla finestra</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Avanzamento transizione</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>End the Slide Show</source>
        <translation>Termina la presentazione</translation>
    </message>
</context>
<context>
    <name>TSelectFile1</name>
    <message>
        <source>Select Favorite or Slide Show</source>
        <translation>Seleziona preferito o presentazione</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>Album di foto</translation>
    </message>
    <message>
        <source>Choose a photo album, then Select</source>
        <translation>Scegliere un album di foto, poi Seleziona</translation>
    </message>
    <message>
        <source>The photo albums of the organizer, three to a row; double-click one to select it</source>
        <translation>Gli album di foto dell&apos;organizzatore, tre per riga; doppio clic su uno per selezionarlo</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites:</source>
        <translation>Nome file dei preferiti:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites</source>
        <translation>Inserisci il nome file dei preferiti</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Make the chosen album the current photo album</source>
        <translation>Rende l&apos;album scelto l&apos;album di foto corrente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close without choosing</source>
        <translation>Chiudi senza scegliere</translation>
    </message>
    <message>
        <source>Select Favorite File</source>
        <translation>Seleziona file dei preferiti</translation>
    </message>
</context>
<context>
    <name>TSetOptn1</name>
    <message>
        <source>Orvane Options</source>
        <translation>Opzioni di Orvane</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Pagine delle opzioni</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2). Orvane uses the default settings and leaves the file as it is until you confirm the options.</source>
        <translation>Impossibile leggere il file delle impostazioni &quot;%1&quot; (%2). Orvane usa le impostazioni predefinite e lascia il file invariato finché non si confermano le opzioni.</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1</source>
        <translation>Impossibile salvare le impostazioni: %1</translation>
    </message>
    <message>
        <source>Orvane speaks the chosen language from its next start.</source>
        <translation>Orvane userà la lingua scelta dal prossimo avvio.</translation>
    </message>
    <message>
        <source>Select ThumbNail Startup Folder</source>
        <translation>Seleziona la cartella miniature all&apos;avvio</translation>
    </message>
    <message>
        <source>Select Folder for Mobile Photo Transfers</source>
        <translation>Seleziona la cartella per i trasferimenti di foto dal telefono</translation>
    </message>
    <message>
        <source>Save Favorites.cds to Public Folder for Photo Album Transfer</source>
        <translation>Salva Favorites.cds in una cartella pubblica per il trasferimento degli album</translation>
    </message>
    <message>
        <source>There are no Photo Albums to copy yet: &quot;%1&quot; does not exist.</source>
        <translation>Non ci sono ancora album di foto da copiare: &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <source>The Photo Albums cannot be copied: %1</source>
        <translation>Impossibile copiare gli album di foto: %1</translation>
    </message>
    <message>
        <source>Other Computers cannot be looked for: transfers between Computers are not available in this Copy of Orvane.</source>
        <translation>Impossibile cercare altri computer: i trasferimenti tra computer non sono disponibili in questa copia di Orvane.</translation>
    </message>
    <message>
        <source>Other Computers on your Local Network will see your User Name and can offer you Photos and Files. Find Computers on the Local Network?</source>
        <translation>Gli altri computer della rete locale vedranno il nome utente e potranno offrire foto e file. Cercare computer nella rete locale?</translation>
    </message>
    <message>
        <source>The Folder &quot;%1&quot; for received Files does not exist and cannot be created. Please, choose another Folder.</source>
        <translation>La cartella &quot;%1&quot; per i file ricevuti non esiste e non può essere creata. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>File: %1 AlreadyExists. Do you want to Replace the File ?</source>
        <translation>Il file %1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Select the Folder for the Backup Copies</source>
        <translation>Seleziona la cartella per le copie di backup</translation>
    </message>
    <message>
        <source>Copying Files</source>
        <translation>Copia dei file</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source> Files not Copied.</source>
        <translation> File non copiati.</translation>
    </message>
    <message>
        <source>The Backup stopped: %1</source>
        <translation>Il backup si è interrotto: %1</translation>
    </message>
    <message>
        <source> Files Copied.</source>
        <translation> File copiati.</translation>
    </message>
    <message>
        <source>These Tables cannot be read and were not copied:
%1</source>
        <translation>Queste tabelle non sono leggibili e non sono state copiate:
%1</translation>
    </message>
    <message>
        <source>Select a Backup Copy in the Folder to Restore from</source>
        <translation>Seleziona una copia di backup nella cartella da cui ripristinare</translation>
    </message>
    <message>
        <source>CDS Files</source>
        <translation>File CDS</translation>
    </message>
    <message>
        <source> Nothing Restored.</source>
        <translation> Nulla è stato ripristinato.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Nothing was restored, your Tables are unchanged. These Backup Copies cannot be read:
%1</source>
        <translation>Non è stato ripristinato nulla, le tabelle sono invariate. Queste copie di backup non sono leggibili:
%1</translation>
    </message>
    <message>
        <source>These Backup Copies were not restored:
%1
Open the window that makes the Table once (EMail Setup for EMailCfg.cds), then Restore again to bring them back.</source>
        <translation>Queste copie di backup non sono state ripristinate:
%1
Aprire una volta la finestra che crea la tabella (Configurazione e-mail per EMailCfg.cds), poi ripristinare di nuovo per recuperarle.</translation>
    </message>
    <message>
        <source> No Backup Copies found in %1.</source>
        <translation> Nessuna copia di backup trovata in %1.</translation>
    </message>
    <message>
        <source> Some Files Restored.</source>
        <translation> Alcuni file ripristinati.</translation>
    </message>
    <message>
        <source>The Restore stopped: %1</source>
        <translation>Il ripristino si è interrotto: %1</translation>
    </message>
    <message>
        <source> Files Restored.</source>
        <translation> File ripristinati.</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Scegli %1</translation>
    </message>
    <message>
        <source>Choose %1 in a Dialog Box</source>
        <translation>Scegli %1 in una finestra di dialogo</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stili</translation>
    </message>
    <message>
        <source>Select Style for Window</source>
        <translation>Seleziona lo stile delle finestre</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Startup ThumbNail Folder:</source>
        <translation>Cartella miniature all&apos;avvio:</translation>
    </message>
    <message>
        <source>Folder shown as ThumbNails at Start Up: Double Click to Locate</source>
        <translation>Cartella mostrata come miniature all&apos;avvio: doppio clic per cercarla</translation>
    </message>
    <message>
        <source>ThumbNail Folder</source>
        <translation>Cartella miniature</translation>
    </message>
    <message>
        <source>Startup Slide Show:</source>
        <translation>Presentazione all&apos;avvio:</translation>
    </message>
    <message>
        <source>Slide Show selected at Start Up</source>
        <translation>Presentazione selezionata all&apos;avvio</translation>
    </message>
    <message>
        <source>Startup Photo Album:</source>
        <translation>Album all&apos;avvio:</translation>
    </message>
    <message>
        <source>Photo Album selected at Start Up</source>
        <translation>Album di foto selezionato all&apos;avvio</translation>
    </message>
    <message>
        <source>Save Phone Photos To Folder:</source>
        <translation>Salva foto del telefono nella cartella:</translation>
    </message>
    <message>
        <source>Folder for Photos and Files received from other Computers: Double Click to Locate</source>
        <translation>Cartella per foto e file ricevuti da altri computer: doppio clic per cercarla</translation>
    </message>
    <message>
        <source>Folder for Received Files</source>
        <translation>Cartella per i file ricevuti</translation>
    </message>
    <message>
        <source>Automatically Save Transfered Files to above Location</source>
        <translation>Salva automaticamente i file trasferiti nella cartella indicata</translation>
    </message>
    <message>
        <source>Other Computers</source>
        <translation>Altri computer</translation>
    </message>
    <message>
        <source>Other Computers running Orvane found on the Network</source>
        <translation>Altri computer della rete su cui è in esecuzione Orvane</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Look again for other Computers running Orvane</source>
        <translation>Cerca di nuovo altri computer su cui è in esecuzione Orvane</translation>
    </message>
    <message>
        <source>Other Computers:</source>
        <translation>Altri computer:</translation>
    </message>
    <message>
        <source>Enter User Name Visible to other Users</source>
        <translation>Nome utente visibile agli altri utenti</translation>
    </message>
    <message>
        <source>Album List Counter</source>
        <translation>Contatore album</translation>
    </message>
    <message>
        <source>Video List Counter</source>
        <translation>Contatore elenchi video</translation>
    </message>
    <message>
        <source>Music List Counter</source>
        <translation>Contatore elenchi musica</translation>
    </message>
    <message>
        <source>Album / Video / Music List Counter</source>
        <translation>Contatore album / video / musica</translation>
    </message>
    <message>
        <source>Copy Favorites to Folder for Upload Sharing:</source>
        <translation>Copia preferiti nella cartella di condivisione:</translation>
    </message>
    <message>
        <source>Double Click to Save a Copy of the Photo Albums in a Folder you Share</source>
        <translation>Doppio clic per salvare una copia degli album di foto in una cartella condivisa</translation>
    </message>
    <message>
        <source>Folder for the Copy of Favorites</source>
        <translation>Cartella per la copia dei preferiti</translation>
    </message>
    <message>
        <source>Do Not Display Quick Start Window on Start Up.</source>
        <translation>Non mostrare la finestra di benvenuto all&apos;avvio.</translation>
    </message>
    <message>
        <source>Select Font Size for Printout:</source>
        <translation>Dimensione carattere per la stampa:</translation>
    </message>
    <message>
        <source>Select JPG Save Quality:</source>
        <translation>Qualità di salvataggio JPG:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>The language of Orvane&apos;s windows, from its next start</source>
        <translation>La lingua delle finestre di Orvane, dal prossimo avvio</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Double Click Folder Fields for Dialog Box to Locate.</source>
        <translation>Doppio clic sui campi cartella per cercarla in una finestra di dialogo.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>Da (indirizzo e-mail):</translation>
    </message>
    <message>
        <source>To EMail Address %1</source>
        <translation>A (indirizzo e-mail) %1</translation>
    </message>
    <message>
        <source>To EMail Addresses:</source>
        <translation>A (indirizzi e-mail):</translation>
    </message>
    <message>
        <source>Automatically Fill To EMail Address with above Addresses</source>
        <translation>Compila automaticamente il destinatario con gli indirizzi sopra</translation>
    </message>
    <message>
        <source>Select Number of EMails to Read on Receive</source>
        <translation>Seleziona il numero di messaggi da leggere alla ricezione</translation>
    </message>
    <message>
        <source>Use Horizontal Grid Lines</source>
        <translation>Usa linee di griglia orizzontali</translation>
    </message>
    <message>
        <source>Use Vertical Grid Lines</source>
        <translation>Usa linee di griglia verticali</translation>
    </message>
    <message>
        <source>Backup or Restore All Files</source>
        <translation>Backup o ripristino di tutti i file</translation>
    </message>
    <message>
        <source> Backup or Restore All Files </source>
        <translation> Backup o ripristino di tutti i file </translation>
    </message>
    <message>
        <source>Backup All Orvane Files</source>
        <translation>Backup di tutti i file di Orvane</translation>
    </message>
    <message>
        <source>Copy every Orvane Table to a Folder you choose</source>
        <translation>Copia tutte le tabelle di Orvane in una cartella a scelta</translation>
    </message>
    <message>
        <source>Restore All Orvane Files</source>
        <translation>Ripristina tutti i file di Orvane</translation>
    </message>
    <message>
        <source>Replace the Orvane Tables by their Copies in a Folder you choose</source>
        <translation>Sostituisce le tabelle di Orvane con le loro copie in una cartella a scelta</translation>
    </message>
    <message>
        <source>Choose Backup or Restore, then press OK and select the Folder of the Copies.</source>
        <translation>Scegliere Backup o Ripristina, poi premere OK e selezionare la cartella delle copie.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Condivisione</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Rete locale</translation>
    </message>
    <message>
        <source> Local Network </source>
        <translation> Rete locale </translation>
    </message>
    <message>
        <source>Find Computers on the Local Network</source>
        <translation>Cerca computer nella rete locale</translation>
    </message>
    <message>
        <source>Off: only other copies of Orvane on this Computer are found</source>
        <translation>Disattivato: vengono trovate solo altre copie di Orvane su questo computer</translation>
    </message>
    <message>
        <source>Confirm the Code of each new Computer</source>
        <translation>Conferma il codice di ogni nuovo computer</translation>
    </message>
    <message>
        <source>Transfers with a Computer of the Local Network start after you confirmed the same Code on both Computers</source>
        <translation>I trasferimenti con un computer della rete locale iniziano dopo aver confermato lo stesso codice su entrambi i computer</translation>
    </message>
    <message>
        <source>Cloud Application Keys</source>
        <translation>Chiavi applicazione cloud</translation>
    </message>
    <message>
        <source> Cloud Application Keys </source>
        <translation> Chiavi applicazione cloud </translation>
    </message>
    <message>
        <source>%1 Key:</source>
        <translation>Chiave %1:</translation>
    </message>
    <message>
        <source>The Application Key (Client ID) you received from %1</source>
        <translation>La chiave applicazione (ID client) ricevuta da %1</translation>
    </message>
    <message>
        <source>%1 Secret:</source>
        <translation>Segreto %1:</translation>
    </message>
    <message>
        <source>The Application Secret you received from %1</source>
        <translation>Il segreto applicazione ricevuto da %1</translation>
    </message>
    <message>
        <source>EMail Passwords</source>
        <translation>Password e-mail</translation>
    </message>
    <message>
        <source> EMail Passwords </source>
        <translation> Password e-mail </translation>
    </message>
    <message>
        <source>Keep EMail Passwords in the System Keyring</source>
        <translation>Conserva le password e-mail nel portachiavi di sistema</translation>
    </message>
    <message>
        <source>When the Desktop runs a Keyring, Passwords are kept there and not in EMailCfg.cds</source>
        <translation>Se il desktop ha un portachiavi attivo, le password vengono conservate lì e non in EMailCfg.cds</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Options for Tab or run Backup/Restore</source>
        <translation>Salva le opzioni della scheda o esegui backup/ripristino</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close Options Window</source>
        <translation>Chiudi la finestra delle opzioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help with Options</source>
        <translation>Aiuto sulle opzioni</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Library folders</source>
        <translation>Cartelle della libreria</translation>
    </message>
    <message>
        <source>The folders whose pictures the library keeps: their stars, labels and tags are shown and searched</source>
        <translation>Le cartelle le cui immagini sono gestite dalla libreria: le loro stelle, etichette e tag vengono mostrati e cercati</translation>
    </message>
    <message>
        <source>Library folders:</source>
        <translation>Cartelle della libreria:</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Add a folder to the library (its pictures are read at once)</source>
        <translation>Aggiunge una cartella alla libreria (le sue immagini vengono lette subito)</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Aggiungi...</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Rimuovi cartella</translation>
    </message>
    <message>
        <source>Remove the chosen folder from the library (the pictures and the marks in them stay)</source>
        <translation>Rimuove la cartella scelta dalla libreria (le immagini e i loro contrassegni restano)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Marks and tags are kept in the picture files; the library finds them again.</source>
        <translation>Contrassegni e tag sono conservati nei file delle immagini; la libreria li ritrova.</translation>
    </message>
    <message>
        <source>Select a Folder to Add to the Library</source>
        <translation>Seleziona una cartella da aggiungere alla libreria</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>Impossibile trovare la cartella %1.</translation>
    </message>
    <message>
        <source>Remove %1 from the library?

The pictures stay where they are, with their marks and tags.</source>
        <translation>Rimuovere %1 dalla libreria?

Le immagini restano dove sono, con i loro contrassegni e tag.</translation>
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
        <translation>Avanzamento trasferimento</translation>
    </message>
    <message>
        <source>Transfer progress in percent</source>
        <translation>Avanzamento del trasferimento in percentuale</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel transfer</source>
        <translation>Annulla trasferimento</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Interruzione…</translation>
    </message>
    <message>
        <source>Stopping %1</source>
        <translation>Interruzione di %1</translation>
    </message>
    <message>
        <source>Stops %1</source>
        <translation>Interrompe %1</translation>
    </message>
    <message>
        <source>Stopping: %1</source>
        <translation>Interruzione: %1</translation>
    </message>
    <message>
        <source>Photos Sent from another Computer or Device</source>
        <translation>Foto inviate da un altro computer o dispositivo</translation>
    </message>
    <message>
        <source>Pair with another Computer</source>
        <translation>Associa a un altro computer</translation>
    </message>
    <message>
        <source>no picture format for this file name</source>
        <translation>nessun formato immagine per questo nome di file</translation>
    </message>
    <message>
        <source>Received photos tools</source>
        <translation>Strumenti foto ricevute</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save the selected Photo to a Folder</source>
        <translation>Salva la foto selezionata in una cartella</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Save All Photos to a Folder</source>
        <translation>Salva tutte le foto in una cartella</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>Seleziona qui la foto da modificare</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help on Photos sent from another Computer</source>
        <translation>Aiuto sulle foto inviate da un altro computer</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Add the Photo to the ThumbNails</source>
        <translation>Aggiunge la foto alle miniature</translation>
    </message>
    <message>
        <source>Received photo</source>
        <translation>Foto ricevuta</translation>
    </message>
    <message>
        <source>The photo selected in the list</source>
        <translation>La foto selezionata nell&apos;elenco</translation>
    </message>
    <message>
        <source>Received photos</source>
        <translation>Foto ricevute</translation>
    </message>
    <message>
        <source>Photos received, newest last</source>
        <translation>Foto ricevute, le più recenti in fondo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Transfers between Computers are not available: %1</source>
        <translation>I trasferimenti tra computer non sono disponibili: %1</translation>
    </message>
    <message>
        <source>Receiving %1</source>
        <translation>Ricezione di %1</translation>
    </message>
    <message>
        <source>%1 was cancelled.</source>
        <translation>%1 è stato annullato.</translation>
    </message>
    <message>
        <source>Receiving %1 was cancelled by the other Computer.</source>
        <translation>La ricezione di %1 è stata annullata dall&apos;altro computer.</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Codice di associazione</translation>
    </message>
    <message>
        <source>Another Computer wants to exchange Photos with this one.

Does it show the code %1 ?

Answer Yes only if both Computers show the same code.</source>
        <translation>Un altro computer vuole scambiare foto con questo.

Mostra il codice %1?

Rispondere Sì solo se entrambi i computer mostrano lo stesso codice.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Both Computers show the same code</source>
        <translation>Entrambi i computer mostrano lo stesso codice</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The codes differ, or you did not ask for this</source>
        <translation>I codici sono diversi, oppure non è stato richiesto</translation>
    </message>
    <message>
        <source>The other Computer stopped the pairing before the code was confirmed; nothing was paired.</source>
        <translation>L&apos;altro computer ha interrotto l&apos;associazione prima della conferma del codice; non è stato associato nulla.</translation>
    </message>
    <message>
        <source>Transfers between Computers</source>
        <translation>Trasferimenti tra computer</translation>
    </message>
    <message>
        <source>The received package could not be stored as %1.</source>
        <translation>Impossibile memorizzare il pacchetto ricevuto come %1.</translation>
    </message>
    <message>
        <source>Adding the received Photos</source>
        <translation>Aggiunta delle foto ricevute</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was added.</source>
        <translation>%1 è stato annullato; non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>The Photos sent could not be added: %1</source>
        <translation>Impossibile aggiungere le foto inviate: %1</translation>
    </message>
    <message>
        <source>The Photos sent were added.</source>
        <translation>Le foto inviate sono state aggiunte.</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>Salva la foto della miniatura in una cartella</translation>
    </message>
    <message>
        <source>The Photo could not be saved as %1: %2</source>
        <translation>Impossibile salvare la foto come %1: %2</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1 salvato correttamente.</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>Salva tutte le foto delle miniature nella cartella selezionata</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>a file name: only the folder chosen is used</comment>
        <translation>nome qualsiasi</translation>
    </message>
    <message>
        <source>These Photos could not be saved:
%1</source>
        <translation>Impossibile salvare queste foto:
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
        <translation>Non è stato possibile spostarlo ed è lasciato com&apos;è; le modifiche fatte ora non vengono salvate.</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>È stato conservato come &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizzatore</translation>
    </message>
    <message>
        <source>The organizer file &quot;%1&quot; could not be read (%2). %3 A new, empty organizer was started.</source>
        <translation>Impossibile leggere il file dell&apos;organizzatore &quot;%1&quot; (%2). %3 È stato avviato un nuovo organizzatore vuoto.</translation>
    </message>
    <message>
        <source>Slide Shows</source>
        <translation>Presentazioni</translation>
    </message>
    <message>
        <source>These slide show files could not be read: %1. %2 New, empty tables were started.</source>
        <translation>Impossibile leggere questi file delle presentazioni: %1. %2 Sono state avviate nuove tabelle vuote.</translation>
    </message>
    <message>
        <source>They are left as they are and not written over.</source>
        <translation>Sono lasciati come sono e non vengono sovrascritti.</translation>
    </message>
    <message>
        <source>They were kept as %1.</source>
        <translation>Sono stati conservati come %1.</translation>
    </message>
    <message>
        <source>It could not be moved aside and is left as it is.</source>
        <translation>Non è stato possibile spostarlo ed è lasciato com&apos;è.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>The mail account file &quot;%1&quot; could not be read (%2). %3 The accounts start empty.</source>
        <translation>Impossibile leggere il file degli account di posta &quot;%1&quot; (%2). %3 Gli account partono vuoti.</translation>
    </message>
    <message>
        <source>The mail accounts cannot be read: %1</source>
        <translation>Impossibile leggere gli account di posta: %1</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>The picture library cannot be opened: %1. Marks and tags are still read from and written into the pictures.</source>
        <translation>Impossibile aprire la libreria immagini: %1. Contrassegni e tag vengono comunque letti e scritti nelle immagini.</translation>
    </message>
    <message>
        <source>The library&apos;s folders cannot be saved: %1</source>
        <translation>Impossibile salvare le cartelle della libreria: %1</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Cannot open table file &apos;%1&apos;: the file does not exist</source>
        <translation>Impossibile aprire il file tabella &apos;%1&apos;: il file non esiste</translation>
    </message>
    <message>
        <source>Cannot open table file &apos;%1&apos;: %2</source>
        <translation>Impossibile aprire il file tabella &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; a table file holds at most %2 MB)</source>
        <translation>il file è troppo grande (%1 byte; un file tabella contiene al massimo %2 MB)</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: the unreadable file there cannot be moved aside</source>
        <translation>Impossibile scrivere il file tabella &apos;%1&apos;: il file illeggibile presente non può essere spostato</translation>
    </message>
    <message>
        <source>the packet is too large (%1 bytes; a table holds at most %2 MB)</source>
        <translation>il pacchetto è troppo grande (%1 byte; una tabella contiene al massimo %2 MB)</translation>
    </message>
    <message>
        <source>a field definition has no name</source>
        <translation>una definizione di campo non ha nome</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the unsupported type &apos;%2&apos;</source>
        <translation>il campo &apos;%1&apos; ha il tipo non supportato &apos;%2&apos;</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the invalid width &apos;%2&apos;</source>
        <translation>il campo &apos;%1&apos; ha la larghezza non valida &apos;%2&apos;</translation>
    </message>
    <message>
        <source>not a table file (no DATAPACKET element)</source>
        <translation>non è un file tabella (nessun elemento DATAPACKET)</translation>
    </message>
    <message>
        <source>the field definitions are missing</source>
        <translation>mancano le definizioni dei campi</translation>
    </message>
    <message>
        <source>the table has no fields</source>
        <translation>la tabella non ha campi</translation>
    </message>
    <message>
        <source>row %1: &apos;%2&apos; is not a valid value for field &apos;%3&apos;</source>
        <translation>riga %1: &apos;%2&apos; non è un valore valido per il campo &apos;%3&apos;</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>Cannot read table file &apos;%1&apos;: %2</source>
        <translation>Impossibile leggere il file tabella &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The table is too large to be written: a table file holds at most %1 MB, and %2 of its %3 rows fit within that</source>
        <translation>La tabella è troppo grande per essere scritta: un file tabella contiene al massimo %1 MB, e solo %2 delle sue %3 righe vi rientrano</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here could not be kept beside it</source>
        <translation>Il file tabella &apos;%1&apos; è stato modificato da un altro programma dopo la lettura; non è stato sovrascritto, e le modifiche fatte qui non hanno potuto essere conservate accanto</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here were kept in &apos;%2&apos;</source>
        <translation>Il file tabella &apos;%1&apos; è stato modificato da un altro programma dopo la lettura; non è stato sovrascritto, e le modifiche fatte qui sono state conservate in &apos;%2&apos;</translation>
    </message>
    <message>
        <source>The text for field &apos;%1&apos; is too long (%2 characters)</source>
        <translation>Il testo per il campo &apos;%1&apos; è troppo lungo (%2 caratteri)</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: %2</source>
        <translation>Impossibile scrivere il file tabella &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it has %1 fields instead of %2</source>
        <translation>ha %1 campi invece di %2</translation>
    </message>
    <message>
        <source>field %1 is &apos;%2&apos; instead of &apos;%3&apos;</source>
        <translation>il campo %1 è &apos;%2&apos; invece di &apos;%3&apos;</translation>
    </message>
</context>
<context>
    <name>TableBackup</name>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>its fields are not those of the table it would replace</source>
        <translation>i suoi campi non sono quelli della tabella che sostituirebbe</translation>
    </message>
    <message>
        <source>%1: there is no %2 here to replace</source>
        <translation>%1: qui non c&apos;è alcun %2 da sostituire</translation>
    </message>
</context>
<context>
    <name>TagTree</name>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>New</source>
        <comment>make a new tag</comment>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Make a tag under the one chosen; the pictures chosen in the thumbnails get it</source>
        <translation>Crea un tag sotto quello scelto; le immagini scelte nelle miniature lo ricevono</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>rename a tag</comment>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Rename the chosen tag in every picture that has it</source>
        <translation>Rinomina il tag scelto in ogni immagine che lo ha</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete a tag</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Remove the chosen tag from every picture that has it</source>
        <translation>Rimuove il tag scelto da ogni immagine che lo ha</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Albero dei tag</translation>
    </message>
    <message>
        <source>Click a tag to show its pictures; drag a tag onto another to move it, onto the thumbnails to tag the chosen pictures; drop pictures on a tag to tag them</source>
        <translation>Fare clic su un tag per mostrarne le immagini; trascinare un tag su un altro per spostarlo, sulle miniature per assegnarlo alle immagini scelte; rilasciare immagini su un tag per assegnarglielo</translation>
    </message>
    <message>
        <source>Tags being written</source>
        <translation>Scrittura dei tag</translation>
    </message>
    <message>
        <source>Pictures written with the changed tag</source>
        <translation>Immagini scritte con il tag modificato</translation>
    </message>
    <message>
        <source>%1, %2 picture</source>
        <translation>%1, %2 immagine</translation>
    </message>
    <message>
        <source>%1, %2 pictures</source>
        <translation>%1, %2 immagini</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Nuovo tag</translation>
    </message>
    <message>
        <source>Name of the new tag:</source>
        <translation>Nome del nuovo tag:</translation>
    </message>
    <message>
        <source>Name of the new tag under %1:</source>
        <translation>Nome del nuovo tag sotto %1:</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Rinomina tag</translation>
    </message>
    <message>
        <source>New name of the tag %1 (in every picture that has it):</source>
        <translation>Nuovo nome del tag %1 (in ogni immagine che lo ha):</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Elimina tag</translation>
    </message>
    <message>
        <source>Remove the tag %1 and the tags under it from %2 pictures? It is removed from the files themselves.</source>
        <translation>Rimuovere il tag %1 e i tag sottostanti da %2 immagini? Viene rimosso dai file stessi.</translation>
    </message>
</context>
<context>
    <name>TextSubTab</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Enter Text to Add to Photo</source>
        <translation>Inserisci il testo da aggiungere alla foto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Select Font to Add to Photo</source>
        <translation>Seleziona il carattere del testo da aggiungere alla foto</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the font</comment>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Set Size of Font</source>
        <translation>Imposta la dimensione del carattere</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Barrato</translation>
    </message>
    <message>
        <source>Select Font Color:</source>
        <translation>Colore carattere:</translation>
    </message>
    <message>
        <source>Add Text to Photo</source>
        <translation>Aggiungi testo alla foto</translation>
    </message>
    <message>
        <source>Activate Add Text to Photo</source>
        <translation>Attiva l&apos;aggiunta di testo alla foto</translation>
    </message>
</context>
<context>
    <name>ThumbListModel</name>
    <message>
        <source>%1 picture</source>
        <comment>a file format: JPG picture</comment>
        <translation>Immagine %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixel</translation>
    </message>
</context>
<context>
    <name>ThumbMark</name>
    <message>
        <source>Unreadable picture</source>
        <translation>Immagine illeggibile</translation>
    </message>
    <message>
        <source>Damaged picture</source>
        <translation>Immagine danneggiata</translation>
    </message>
    <message>
        <source>The file is damaged: only part of the picture could be read.</source>
        <translation>Il file è danneggiato: è stato possibile leggere solo una parte dell&apos;immagine.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Il file non è leggibile.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Il file non è leggibile (%1).</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <comment>drawn on a picture that cannot be read</comment>
        <translation>Illeggibile</translation>
    </message>
</context>
<context>
    <name>ThumbMarking</name>
    <message>
        <source>No stars</source>
        <translation>Nessuna stella</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 stella</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 stelle</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Scartata</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Scelta</translation>
    </message>
    <message>
        <source>Pick removed</source>
        <translation>Scelta rimossa</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Non contrassegnata</translation>
    </message>
    <message>
        <source>Label removed</source>
        <translation>Etichetta rimossa</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>Etichetta %1</translation>
    </message>
    <message>
        <source>Marks changed</source>
        <translation>Contrassegni modificati</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 immagine</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 immagini</translation>
    </message>
    <message>
        <source>Marks restored</source>
        <translation>Contrassegni ripristinati</translation>
    </message>
    <message>
        <source>The marks could not be written into %1, nor into a sidecar file beside it:

%2</source>
        <translation>Impossibile scrivere i contrassegni in %1, né in un file collaterale accanto:

%2</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… e altri %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what was done: on how many pictures</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2 in sidecar files: the pictures cannot be written)</source>
        <translation>%1 (%2 in file collaterali: le immagini non sono scrivibili)</translation>
    </message>
    <message>
        <source>all</source>
        <comment>all of the pictures</comment>
        <translation>tutte</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Contrassegni</translation>
    </message>
    <message>
        <source>%1 on the chosen pictures</source>
        <comment>a mark: 4 stars on the chosen pictures</comment>
        <translation>%1 sulle immagini scelte</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>a colour label</comment>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Nessuna etichetta</translation>
    </message>
    <message>
        <source>Pick</source>
        <comment>verb: mark as picked</comment>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Reject</source>
        <comment>verb: mark as rejected</comment>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Togli contrassegno</translation>
    </message>
    <message>
        <source>Undo marks</source>
        <translation>Annulla contrassegni</translation>
    </message>
    <message>
        <source>Give the pictures of the last change the marks they had before</source>
        <translation>Ripristina i contrassegni precedenti sulle immagini dell&apos;ultima modifica</translation>
    </message>
</context>
<context>
    <name>ThumbMarksOverlay</name>
    <message>
        <source>rejected</source>
        <translation>scartata</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 stella</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 stelle</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>scelta</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>Etichetta %1</translation>
    </message>
</context>
<context>
    <name>ThumbnailLoader</name>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>not a decodable picture</source>
        <translation>non è un&apos;immagine decodificabile</translation>
    </message>
</context>
<context>
    <name>ThumbsArea</name>
    <message>
        <source>Picture types</source>
        <translation>Tipi di immagine</translation>
    </message>
    <message>
        <source>Select Picture Types to Show</source>
        <translation>Seleziona i tipi di immagine da mostrare</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>Album di foto</translation>
    </message>
    <message>
        <source>Select Photo Album to Show</source>
        <translation>Seleziona l&apos;album di foto da mostrare</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Presentazioni</translation>
    </message>
    <message>
        <source>Select Slide Show to Show</source>
        <translation>Seleziona la presentazione da mostrare</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Contrassegni</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Caricamento delle miniature</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Salva la foto della miniatura in una cartella</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvato %1</translation>
    </message>
    <message>
        <source>Saved %1. %2</source>
        <translation>Salvato %1. %2</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail</source>
        <translation>Salva la foto della miniatura</translation>
    </message>
    <message>
        <source>Saved %1.

%2</source>
        <translation>Salvato %1.

%2</translation>
    </message>
    <message>
        <source>Find similar pictures</source>
        <translation>Trova immagini simili</translation>
    </message>
    <message>
        <source>The pictures of the library that look like the chosen one, nearest first</source>
        <translation>Le immagini della libreria simili a quella scelta, dalla più vicina</translation>
    </message>
    <message>
        <source>Find duplicates...</source>
        <translation>Trova duplicati...</translation>
    </message>
    <message>
        <source>Groups of copies among the library&apos;s pictures, to keep one of each</source>
        <translation>Gruppi di copie tra le immagini della libreria, per conservarne una di ciascuno</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline of the dates taken</source>
        <translation>Cronologia delle date di scatto</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci zoom</translation>
    </message>
    <message>
        <source>Back to the months or years around this period</source>
        <translation>Torna ai mesi o agli anni intorno a questo periodo</translation>
    </message>
    <message>
        <source>Pictures per year taken: %1</source>
        <translation>Immagini scattate per anno: %1</translation>
    </message>
    <message>
        <source>Pictures per month taken: %1</source>
        <translation>Immagini scattate per mese: %1</translation>
    </message>
    <message>
        <source>Pictures per day taken: %1</source>
        <translation>Immagini scattate per giorno: %1</translation>
    </message>
</context>
<context>
    <name>TimelineChart</name>
    <message>
        <source>Pictures by date taken</source>
        <translation>Immagini per data di scatto</translation>
    </message>
    <message>
        <source>No dated pictures</source>
        <translation>Nessuna immagine con data</translation>
    </message>
    <message>
        <source>%1: %2 pictures</source>
        <comment>a month or year: how many pictures</comment>
        <translation>%1: %2 immagini</translation>
    </message>
    <message>
        <source>%1 years from %2 to %3</source>
        <translation>%1 anni dal %2 al %3</translation>
    </message>
    <message>
        <source>%1 months from %2 to %3</source>
        <translation>%1 mesi da %2 a %3</translation>
    </message>
    <message>
        <source>%1 days from %2 to %3</source>
        <translation>%1 giorni dal %2 al %3</translation>
    </message>
    <message>
        <source>%1; chosen %2, %3 pictures; arrow keys choose, Return shows it</source>
        <translation>%1; scelto %2, %3 immagini; i tasti freccia scelgono, Invio mostra</translation>
    </message>
</context>
<context>
    <name>TransferMessages</name>
    <message>
        <source>Cannot open the transfer port: %1</source>
        <translation>Impossibile aprire la porta di trasferimento: %1</translation>
    </message>
    <message>
        <source>Cannot open a discovery port (%1 to %2): %3</source>
        <translation>Impossibile aprire una porta di rilevamento (da %1 a %2): %3</translation>
    </message>
    <message>
        <source>Copies on other computers are not looked for.</source>
        <translation>Le copie su altri computer non vengono cercate.</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>L&apos;altro computer ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>La connessione è stata chiusa.</translation>
    </message>
    <message>
        <source>The other computer did not answer in time.</source>
        <translation>L&apos;altro computer non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The pairing with the other computer was not confirmed in time; nothing was paired.</source>
        <translation>L&apos;associazione con l&apos;altro computer non è stata confermata in tempo; non è stato associato nulla.</translation>
    </message>
    <message>
        <source>The pairing was not confirmed.</source>
        <translation>L&apos;associazione non è stata confermata.</translation>
    </message>
    <message>
        <source>The other user did not confirm the pairing code.</source>
        <translation>L&apos;altro utente non ha confermato il codice di associazione.</translation>
    </message>
    <message>
        <source>Another pairing is waiting for an answer; try again in a moment.</source>
        <translation>Un&apos;altra associazione è in attesa di risposta; riprovare tra un momento.</translation>
    </message>
    <message>
        <source>The other computer answered with a wrong password.</source>
        <translation>L&apos;altro computer ha risposto con una password errata.</translation>
    </message>
    <message>
        <source>The other computer runs a version of the program this one cannot talk to.</source>
        <translation>L&apos;altro computer usa una versione del programma con cui questa non può comunicare.</translation>
    </message>
    <message>
        <source>The other computer is not a copy of this program.</source>
        <translation>L&apos;altro computer non è una copia di questo programma.</translation>
    </message>
    <message>
        <source>The other computer did not say who it is.</source>
        <translation>L&apos;altro computer non ha detto chi è.</translation>
    </message>
    <message>
        <source>Warning: the other computer (%1) presents a different certificate than the one you trusted before. The connection was refused; if that computer&apos;s program was reinstalled, pair it again.</source>
        <translation>Attenzione: l&apos;altro computer (%1) presenta un certificato diverso da quello considerato attendibile in precedenza. La connessione è stata rifiutata; se il programma di quel computer è stato reinstallato, associarlo di nuovo.</translation>
    </message>
    <message>
        <source>Connections from other computers are not accepted.</source>
        <translation>Le connessioni da altri computer non sono accettate.</translation>
    </message>
    <message>
        <source>The other computer presented no certificate.</source>
        <translation>L&apos;altro computer non ha presentato alcun certificato.</translation>
    </message>
    <message>
        <source>The other computer sent something this program does not understand (%1); the connection was closed.</source>
        <translation>L&apos;altro computer ha inviato qualcosa che questo programma non comprende (%1); la connessione è stata chiusa.</translation>
    </message>
    <message>
        <source>The other computer refused the connection.</source>
        <translation>L&apos;altro computer ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>The transfer stalled and was stopped.</source>
        <translation>Il trasferimento si è bloccato ed è stato interrotto.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>Something was sent that this program does not accept; it was refused.</source>
        <translation>È stato inviato qualcosa che questo programma non accetta; è stato rifiutato.</translation>
    </message>
    <message>
        <source>A transfer of %1 MB was refused: it is larger than this program accepts.</source>
        <translation>Un trasferimento di %1 MB è stato rifiutato: supera il limite accettato da questo programma.</translation>
    </message>
    <message>
        <source>Too many transfers at once.</source>
        <translation>Troppi trasferimenti contemporanei.</translation>
    </message>
    <message>
        <source>The received file cannot be written in %1.</source>
        <translation>Impossibile scrivere il file ricevuto in %1.</translation>
    </message>
    <message>
        <source>The transfer cannot be received: %1</source>
        <translation>Impossibile ricevere il trasferimento: %1</translation>
    </message>
    <message>
        <source>A transfer arrived incomplete and was dropped: %1</source>
        <translation>Un trasferimento è arrivato incompleto ed è stato scartato: %1</translation>
    </message>
    <message>
        <source>The other computer refused the transfer: %1</source>
        <translation>L&apos;altro computer ha rifiutato il trasferimento: %1</translation>
    </message>
    <message>
        <source>The other computer ignored the transfer.</source>
        <translation>L&apos;altro computer ha ignorato il trasferimento.</translation>
    </message>
    <message>
        <source>The other computer cancelled the transfer.</source>
        <translation>L&apos;altro computer ha annullato il trasferimento.</translation>
    </message>
</context>
<context>
    <name>TransitionRenderer</name>
    <message>
        <source>offscreen OpenGL needs the application&apos;s thread</source>
        <translation>l&apos;OpenGL fuori schermo richiede il thread dell&apos;applicazione</translation>
    </message>
    <message>
        <source>no OpenGL context could be created</source>
        <translation>impossibile creare un contesto OpenGL</translation>
    </message>
    <message>
        <source>no offscreen OpenGL surface could be made current</source>
        <translation>impossibile rendere corrente una superficie OpenGL fuori schermo</translation>
    </message>
    <message>
        <source>the shader of %1 does not compile: %2</source>
        <translation>lo shader di %1 non si compila: %2</translation>
    </message>
    <message>
        <source>no current OpenGL context</source>
        <translation>nessun contesto OpenGL corrente</translation>
    </message>
    <message>
        <source>OpenGL ES %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL ES %1.%2 è troppo vecchio (serve la 3.0)</translation>
    </message>
    <message>
        <source>OpenGL ES cannot draw into float textures here</source>
        <translation>OpenGL ES non può disegnare in texture float qui</translation>
    </message>
    <message>
        <source>OpenGL %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL %1.%2 è troppo vecchio (serve la 3.0)</translation>
    </message>
    <message>
        <source>the shaders do not compile: %1</source>
        <translation>gli shader non si compilano: %1</translation>
    </message>
</context>
<context>
    <name>TurningObjectRenderer</name>
    <message>
        <source>the object shaders do not compile: %1</source>
        <translation>gli shader dell&apos;oggetto non si compilano: %1</translation>
    </message>
    <message>
        <source>the object shaders do not link: %1</source>
        <translation>gli shader dell&apos;oggetto non si collegano: %1</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>cannot delete %1: %2</source>
        <translation>impossibile eliminare %1: %2</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <source>The undo step &quot;%1&quot; could not be saved: %2</source>
        <translation>Impossibile salvare il passaggio di annullamento &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; was not saved: %2</source>
        <translation>Il passaggio di annullamento &quot;%1&quot; non è stato salvato: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; could not be deleted: %2</source>
        <translation>Impossibile eliminare il passaggio di annullamento &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>The video is not open</source>
        <translation>Il video non è aperto</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>Il video non ha una traccia audio</translation>
    </message>
</context>
<context>
    <name>WebAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>impossibile sostituire la cartella %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>la pagina ha bisogno di un nome</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>impossibile creare una cartella in %1: %2</translation>
    </message>
    <message>
        <source>cannot create a folder in %1</source>
        <translation>impossibile creare una cartella in %1</translation>
    </message>
    <message>
        <source>Making web copies - %1</source>
        <translation>Creazione delle copie per il web - %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>Impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>Could not add %1: %2</source>
        <translation>Impossibile aggiungere %1: %2</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>Nessun archivio aperto.</translation>
    </message>
    <message>
        <source>Unsafe entry name: %1</source>
        <translation>Nome di voce non sicuro: %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive: %2</source>
        <translation>%1 non è un archivio zip leggibile: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive.</source>
        <translation>%1 non è un archivio zip leggibile.</translation>
    </message>
    <message>
        <source>The archive holds too many entries (%1; at most %2).</source>
        <translation>L&apos;archivio contiene troppe voci (%1; al massimo %2).</translation>
    </message>
    <message>
        <source>The archive holds a link (%1); links are not extracted.</source>
        <translation>L&apos;archivio contiene un collegamento (%1); i collegamenti non vengono estratti.</translation>
    </message>
    <message>
        <source>The archive holds a folder (%1); only files are accepted.</source>
        <translation>L&apos;archivio contiene una cartella (%1); sono accettati solo file.</translation>
    </message>
    <message>
        <source>The archive holds an unsafe entry name (%1).</source>
        <translation>L&apos;archivio contiene un nome di voce non sicuro (%1).</translation>
    </message>
    <message>
        <source>The archive holds an encrypted entry (%1).</source>
        <translation>L&apos;archivio contiene una voce cifrata (%1).</translation>
    </message>
    <message>
        <source>The entry %1 is too large (%2 bytes; at most %3).</source>
        <translation>La voce %1 è troppo grande (%2 byte; al massimo %3).</translation>
    </message>
    <message>
        <source>The archive&apos;s entries are too large together (more than %1 bytes).</source>
        <translation>Le voci dell&apos;archivio sono troppo grandi nel complesso (più di %1 byte).</translation>
    </message>
    <message>
        <source>The archive of %1 KB would expand to %2 MB, far more than photos and media ever shrink (at most %3 times); it was refused as damaged or harmful.</source>
        <translation>L&apos;archivio di %1 KB si espanderebbe a %2 MB, molto più di quanto foto e media si comprimano (al massimo %3 volte); è stato rifiutato come danneggiato o dannoso.</translation>
    </message>
    <message>
        <source>Cannot read %1 from the archive: %2</source>
        <translation>Impossibile leggere %1 dall&apos;archivio: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>The archive is damaged (%1): %2</source>
        <translation>L&apos;archivio è danneggiato (%1): %2</translation>
    </message>
    <message>
        <source>The entry %1 holds more than it declares.</source>
        <translation>La voce %1 contiene più di quanto dichiara.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>The archive is damaged (%1 is shorter than it declares).</source>
        <translation>L&apos;archivio è danneggiato (%1 è più corto di quanto dichiara).</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>The entry %1 would be written outside %2.</source>
        <translation>La voce %1 verrebbe scritta fuori da %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>Impossibile scrivere %1: esiste una cartella con quel nome.</translation>
    </message>
    <message>
        <source>The archive holds no %1.</source>
        <translation>L&apos;archivio non contiene %1.</translation>
    </message>
    <message>
        <source>The entry %1 is too large.</source>
        <translation>La voce %1 è troppo grande.</translation>
    </message>
    <message>
        <source>The archive is damaged (%1).</source>
        <translation>L&apos;archivio è danneggiato (%1).</translation>
    </message>
</context>
<context>
    <name>orvane::duplicates::DuplicatesWindow</name>
    <message>
        <source>Byte-identical files only</source>
        <translation>Solo file identici byte per byte</translation>
    </message>
    <message>
        <source>Identical: other size or format</source>
        <translation>Identiche: altra dimensione o formato</translation>
    </message>
    <message>
        <source>Copies: also recompressed, cropped, brightened</source>
        <translation>Copie: anche ricompresse, ritagliate, schiarite</translation>
    </message>
    <message>
        <source>Similar pictures</source>
        <translation>Immagini simili</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 stelle</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>scartata</translation>
    </message>
    <message>
        <source>pick</source>
        <translation>scelta</translation>
    </message>
    <message>
        <source>%1 keywords</source>
        <translation>%1 parole chiave</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>didascalia</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>fotocamera</translation>
    </message>
    <message>
        <source>position</source>
        <translation>posizione</translation>
    </message>
    <message>
        <source>no metadata</source>
        <translation>nessun metadato</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Trova duplicati</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>Trova duplicati</translation>
    </message>
    <message>
        <source>Identical</source>
        <translation>Identiche</translation>
    </message>
    <message>
        <source>How alike the pictures must be</source>
        <translation>Quanto devono essere simili le immagini</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Simili</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Trova</translation>
    </message>
    <message>
        <source>Find the groups</source>
        <translation>Trova i gruppi</translation>
    </message>
    <message>
        <source>Grouping progress</source>
        <translation>Avanzamento raggruppamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel the grouping</source>
        <translation>Annulla il raggruppamento</translation>
    </message>
    <message>
        <source>No groups yet.</source>
        <translation>Nessun gruppo per ora.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>&amp;Previous group</source>
        <translation>Gruppo &amp;precedente</translation>
    </message>
    <message>
        <source>&amp;Next group</source>
        <translation>Gruppo &amp;successivo</translation>
    </message>
    <message>
        <source>&amp;Keep this one</source>
        <translation>&amp;Conserva questa</translation>
    </message>
    <message>
        <source>Keep the chosen picture and move the others to the trash</source>
        <translation>Conserva l&apos;immagine scelta e sposta le altre nel cestino</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Looking for copies...</source>
        <translation>Ricerca delle copie...</translation>
    </message>
    <message>
        <source>Looking for pictures like %1...</source>
        <translation>Ricerca di immagini simili a %1...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lettura...</translation>
    </message>
    <message>
        <source>(cannot be shown)</source>
        <translation>(impossibile mostrarla)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Immagine %1</translation>
    </message>
    <message>
        <source>Keep (suggested)</source>
        <translation>Conserva (consigliata)</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserva</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Conserva %1</translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation>data sconosciuta</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (diverso)</translation>
    </message>
    <message>
        <source>%1 · %2 bits apart</source>
        <comment>a file name · how far its picture is from the suggested one</comment>
        <translation>%1 · distanza di %2 bit</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures, byte-identical</source>
        <translation>Gruppo %1 di %2: %3 immagini, identiche byte per byte</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures</source>
        <translation>Gruppo %1 di %2: %3 immagini</translation>
    </message>
    <message>
        <source>No copies found.</source>
        <translation>Nessuna copia trovata.</translation>
    </message>
    <message>
        <source>Nothing was moved: the marks of the copies could not be given to %1 (%2).</source>
        <translation>Non è stato spostato nulla: impossibile assegnare i contrassegni delle copie a %1 (%2).</translation>
    </message>
    <message>
        <source>%1 file moved to the trash, %2 freed.</source>
        <translation>%1 file spostato nel cestino, %2 liberati.</translation>
    </message>
    <message>
        <source>%1 files moved to the trash, %2 freed.</source>
        <translation>%1 file spostati nel cestino, %2 liberati.</translation>
    </message>
    <message>
        <source>%1 Not moved: %2</source>
        <comment>the summary, then the files not moved</comment>
        <translation>%1 Non spostati: %2</translation>
    </message>
    <message>
        <source>The picture library could not be read: %1</source>
        <translation>Impossibile leggere la libreria immagini: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportListModel</name>
    <message>
        <source>No date</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>%1 (RAW)</source>
        <comment>a file name: the RAW file of a pair</comment>
        <translation>%1 (RAW)</translation>
    </message>
    <message>
        <source>%1, imported before</source>
        <translation>%1, importato in precedenza</translation>
    </message>
    <message>
        <source>Imported before: %1</source>
        <translation>Importato in precedenza: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportWindow</name>
    <message>
        <source>Import from Camera, Phone or Card</source>
        <translation>Importa da fotocamera, telefono o scheda</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>The camera, phone or folder to import from</source>
        <translation>La fotocamera, il telefono o la cartella da cui importare</translation>
    </message>
    <message>
        <source>No camera or phone found</source>
        <translation>Nessuna fotocamera o telefono trovato</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Cartella...</translation>
    </message>
    <message>
        <source>Import from a folder</source>
        <translation>Importa da una cartella</translation>
    </message>
    <message>
        <source>A memory card, a phone mounted as a disk or any folder with pictures</source>
        <translation>Una scheda di memoria, un telefono montato come disco o una cartella qualsiasi con immagini</translation>
    </message>
    <message>
        <source>New only</source>
        <translation>Solo nuove</translation>
    </message>
    <message>
        <source>Leave out the pictures imported before (greyed out)</source>
        <translation>Escludi le immagini importate in precedenza (in grigio)</translation>
    </message>
    <message>
        <source>Pictures on the device</source>
        <translation>Immagini sul dispositivo</translation>
    </message>
    <message>
        <source>Newest first, by day; tick the pictures to import</source>
        <translation>Dalle più recenti, per giorno; spuntare le immagini da importare</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>The folder the pictures go into</source>
        <translation>La cartella in cui vanno le immagini</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Choose the destination folder</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Cartelle:</translation>
    </message>
    <message>
        <source>Folder template</source>
        <translation>Modello cartelle</translation>
    </message>
    <message>
        <source>Folders under the destination: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</source>
        <translation>Cartelle sotto la destinazione: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</translation>
    </message>
    <message>
        <source>Names:</source>
        <translation>Nomi:</translation>
    </message>
    <message>
        <source>Name template</source>
        <translation>Modello nomi</translation>
    </message>
    <message>
        <source>File names: {name} as on the camera, {date} {time}, {camera}</source>
        <translation>Nomi dei file: {name} come sulla fotocamera, {date} {time}, {camera}</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Where the first picture will go</source>
        <translation>Dove andrà la prima immagine</translation>
    </message>
    <message>
        <source>Delete from the device after import</source>
        <translation>Elimina dal dispositivo dopo l&apos;importazione</translation>
    </message>
    <message>
        <source>Only pictures whose copy was checked are deleted; you are asked first</source>
        <translation>Vengono eliminate solo le immagini la cui copia è stata verificata; viene chiesta conferma</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot;</source>
        <translation>Album &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Make an album of the import</source>
        <translation>Crea un album dell&apos;importazione</translation>
    </message>
    <message>
        <source>List the imported pictures in an album named after today</source>
        <translation>Elenca le immagini importate in un album con la data di oggi come nome</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Avanzamento importazione</translation>
    </message>
    <message>
        <source>Bytes copied of all</source>
        <translation>Byte copiati sul totale</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Files, bytes and time left</source>
        <translation>File, byte e tempo rimanente</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Copy the ticked pictures</source>
        <translation>Copia le immagini spuntate</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stop the import; the pictures copied so far stay</source>
        <translation>Interrompe l&apos;importazione; le immagini copiate finora restano</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close the import window</source>
        <translation>Chiudi la finestra di importazione</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>What the device holds and what the last import did</source>
        <translation>Cosa contiene il dispositivo e cosa ha fatto l&apos;ultima importazione</translation>
    </message>
    <message>
        <source>Import from a Folder</source>
        <translation>Importa da una cartella</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importa in</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>Cartella %1</translation>
    </message>
    <message>
        <source>Reading the device...</source>
        <translation>Lettura del dispositivo...</translation>
    </message>
    <message>
        <source>%1: %2 files, %3 new</source>
        <translation>%1: %2 file, %3 nuovi</translation>
    </message>
    <message>
        <source>no destination folder</source>
        <translation>nessuna cartella di destinazione</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>per es. %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Import %1</source>
        <comment>a button: import this many pictures</comment>
        <translation>Importa %1</translation>
    </message>
    <message>
        <source>Delete the %1 pictures from %2 once each copy is checked?</source>
        <translation>Eliminare le %1 immagini da %2 dopo aver verificato ogni copia?</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importazione...</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%1 di %2 file, %3 di %4</translation>
    </message>
    <message>
        <source>%1, about %2 s left</source>
        <comment>files and bytes copied, then the time left</comment>
        <translation>%1, circa %2 s rimanenti</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <comment>a file that was not imported</comment>
        <translation>Non riuscito: %1</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TransitionView</name>
    <message>
        <source>Slide show picture</source>
        <translation>Immagine della presentazione</translation>
    </message>
    <message>
        <source>The picture being shown and the transition to the next one</source>
        <translation>L&apos;immagine mostrata e la transizione alla successiva</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TurningObjectView</name>
    <message>
        <source>Turning picture</source>
        <translation>Immagine rotante</translation>
    </message>
    <message>
        <source>The picture shown on a turning 3D object</source>
        <translation>L&apos;immagine mostrata su un oggetto 3D rotante</translation>
    </message>
</context>
</TS>
