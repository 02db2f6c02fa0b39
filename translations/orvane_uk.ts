<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AlbumChooser</name>
    <message>
        <source>Photo albums</source>
        <translation>Фотоальбоми</translation>
    </message>
    <message>
        <source>The photo albums to choose from</source>
        <translation>Фотоальбоми, з яких можна вибрати</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Use the chosen album</source>
        <translation>Використати вибраний альбом</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Choose no album</source>
        <translation>Не вибирати альбом</translation>
    </message>
    <message>
        <source>There is no photo album yet: make one on the Organize tab first</source>
        <translation>Фотоальбомів ще немає: спершу створіть альбом на вкладці «Упорядкування»</translation>
    </message>
    <message>
        <source>; 1 file of the album is not on disk and was skipped</source>
        <translation>; 1 файлу альбому немає на диску, його пропущено</translation>
    </message>
    <message numerus="yes">
        <source>; %n files of the album are not on disk and were skipped</source>
        <translation>
            <numerusform>; %n файлу альбому немає на диску, його пропущено</numerusform>
            <numerusform>; %n файлів альбому немає на диску, їх пропущено</numerusform>
            <numerusform>; %n файлів альбому немає на диску, їх пропущено</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AlbumZip</name>
    <message>
        <source>%1: the file is missing</source>
        <translation>%1: файл відсутній</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>cannot write the file: it is a folder</source>
        <translation>не вдалося записати файл: це тека</translation>
    </message>
    <message>
        <source>cannot create the file: %1</source>
        <translation>не вдалося створити файл: %1</translation>
    </message>
    <message>
        <source>cannot write the file</source>
        <translation>не вдалося записати файл</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>не вдалося записати файл: %1</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>не вдалося замінити файл: %1</translation>
    </message>
</context>
<context>
    <name>Attachments</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Не вдалося створити теку %1.</translation>
    </message>
    <message>
        <source>The attachment could not be saved as %1: %2.</source>
        <translation>Не вдалося зберегти вкладення як %1: %2.</translation>
    </message>
</context>
<context>
    <name>BatchArea</name>
    <message>
        <source>Batch files</source>
        <translation>Файли для пакетної обробки</translation>
    </message>
    <message>
        <source>Files to work through; open them with the Open button</source>
        <translation>Файли для обробки; відкрийте їх кнопкою «Відкрити»</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Пакетна обробка</translation>
    </message>
    <message>
        <source>Save Files to Location:</source>
        <translation>Зберегти файли в:</translation>
    </message>
    <message>
        <source>Save files to location</source>
        <translation>Зберегти файли в</translation>
    </message>
    <message>
        <source>Double Click to locate Folder or File Location</source>
        <translation>Двічі клацніть, щоб вибрати теку або файл</translation>
    </message>
    <message>
        <source>Locate folder or file</source>
        <translation>Вибрати теку або файл</translation>
    </message>
    <message>
        <source>Choose the folder or file name in a dialog</source>
        <translation>Вибрати теку або назву файлу в діалозі</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Взяти з альбому...</translation>
    </message>
    <message>
        <source>List the pictures of a photo album to work through</source>
        <translation>Додати до списку зображення фотоальбому для обробки</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Copy the files into the folder</source>
        <translation>Копіювати файли в теку</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемістити</translation>
    </message>
    <message>
        <source>Move the files into the folder</source>
        <translation>Перемістити файли в теку</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Copy the files under the name with a running number, then delete them</source>
        <translation>Скопіювати файли під назвою з порядковим номером, потім видалити їх</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Attach the files to a new e-mail</source>
        <translation>Вкласти файли в новий лист</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Write the files again with the quick adjustments</source>
        <translation>Записати файли заново зі швидкими налаштуваннями</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Make linked HTML pages of thumbnails</source>
        <translation>Створити пов’язані HTML-сторінки з мініатюрами</translation>
    </message>
    <message>
        <source>Merge 12</source>
        <translation>Об’єднати 12</translation>
    </message>
    <message>
        <source>Lay up to twelve pictures out on one sheet</source>
        <translation>Розмістити до дванадцяти зображень на одному аркуші</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Перетворити</translation>
    </message>
    <message>
        <source>Write the files again in the format chosen beside, into the folder</source>
        <translation>Записати файли заново у вибраному поруч форматі, у теку</translation>
    </message>
    <message>
        <source>HTML album</source>
        <translation>HTML-альбом</translation>
    </message>
    <message>
        <source>Convert to format</source>
        <translation>Перетворити у формат</translation>
    </message>
    <message>
        <source>The format Convert writes the files in</source>
        <translation>Формат, у якому «Перетворити» записує файли</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>a file format: JPG file</comment>
        <translation>Файл %1</translation>
    </message>
    <message>
        <source>Run the process</source>
        <translation>Виконати обробку</translation>
    </message>
    <message>
        <source>Run the Process</source>
        <translation>Виконати обробку</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Видалити всі</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Поступ пакетної обробки</translation>
    </message>
    <message>
        <source>Files done of the batch run</source>
        <translation>Оброблені файли пакета</translation>
    </message>
    <message>
        <source>Cancel the batch run</source>
        <translation>Скасувати пакетну обробку</translation>
    </message>
    <message>
        <source>Stop after the files being written</source>
        <translation>Зупинити після файлів, що записуються</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>A batch run is going on: add the files when it has ended</source>
        <translation>Триває пакетна обробка: додайте файли, коли вона завершиться</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already in the list and listed once</source>
        <translation>
            <numerusform>%n файл уже був у списку, його внесено один раз</numerusform>
            <numerusform>%n файли вже були в списку, їх внесено один раз</numerusform>
            <numerusform>%n файлів уже було в списку, їх внесено один раз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already in the list and listed once</source>
        <translation>
            <numerusform>%n файл уже був у списку, його внесено один раз</numerusform>
            <numerusform>%n файли вже були в списку, їх внесено один раз</numerusform>
            <numerusform>%n файлів уже було в списку, їх внесено один раз</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder to Move or Copy Files To, Enter Name for Rename</source>
        <translation>Виберіть теку, куди перемістити чи скопіювати файли, або введіть назву для перейменування</translation>
    </message>
    <message>
        <source>Html Page</source>
        <translation>HTML-сторінка</translation>
    </message>
    <message>
        <source>You have not Selected any Files, Click the Open button and use the Shift or Ctrl Keys to select Multiple Files.</source>
        <translation>Ви не вибрали жодного файлу. Натисніть кнопку «Відкрити» й утримуйте Shift або Ctrl, щоб вибрати кілька файлів.</translation>
    </message>
    <message>
        <source>Double Click the field below to locate the folder to copy, move or rename the files.</source>
        <translation>Двічі клацніть поле нижче, щоб вибрати теку для копіювання, переміщення чи перейменування файлів.</translation>
    </message>
    <message>
        <source>You must Enter a Name with path to copy to give the files to be renamed.</source>
        <translation>Введіть назву зі шляхом, яку отримають перейменовані файли.</translation>
    </message>
    <message>
        <source>Cancelled: the merge sheet was not made</source>
        <translation>Скасовано: аркуш об’єднання не створено</translation>
    </message>
    <message>
        <source>Merge sheet of %1</source>
        <translation>Аркуш об’єднання %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n зображення</numerusform>
            <numerusform>%n зображення</numerusform>
            <numerusform>%n зображень</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n зображення</numerusform>
            <numerusform>%n зображення</numerusform>
            <numerusform>%n зображень</numerusform>
        </translation>
    </message>
    <message>
        <source>left out (cannot be read): %1</source>
        <translation>пропущено (не вдалося прочитати): %1</translation>
    </message>
    <message>
        <source>not wholly on the sheet (too large for the room left): %1</source>
        <translation>не повністю на аркуші (завелике для вільного місця): %1</translation>
    </message>
    <message>
        <source>shown only (%1 is not a sheet format)</source>
        <translation>лише показано (%1 не є форматом аркуша)</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>не збережено</translation>
    </message>
    <message>
        <source>%1 saved as %2</source>
        <translation>%1 збережено як %2</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name for the merge sheet.</source>
        <translation>%1 — це тека. Введіть назву файлу для аркуша об’єднання.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a folder</source>
        <translation>Аркуш об’єднання не створено: %1 — це тека</translation>
    </message>
    <message>
        <source>%1 is one of the listed pictures. Enter another name for the merge sheet.</source>
        <translation>%1 — одне зі зображень у списку. Введіть іншу назву для аркуша об’єднання.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a listed picture</source>
        <translation>Аркуш об’єднання не створено: %1 — зображення зі списку</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 вже існує. Замінити його?</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 was kept</source>
        <translation>Аркуш об’єднання не створено: %1 залишено</translation>
    </message>
    <message>
        <source>Cancelling: the files being written are finished first</source>
        <translation>Скасування: спершу буде завершено файли, що записуються</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Нічого не записано: %1</translation>
    </message>
    <message>
        <source>Nothing was written: files of the same name are in %1</source>
        <translation>Нічого не записано: у %1 є файли з такими самими назвами</translation>
    </message>
    <message>
        <source>%1 of %2 moved to %3</source>
        <translation>%1 з %2 переміщено в %3</translation>
    </message>
    <message>
        <source>%1 of %2 renamed to %3</source>
        <translation>%1 з %2 перейменовано на %3</translation>
    </message>
    <message>
        <source>%1 of %2 written to %3</source>
        <translation>%1 з %2 записано в %3</translation>
    </message>
    <message>
        <source>%1 of %2 converted to %4 to %3</source>
        <translation>%1 з %2 перетворено у %4 в %3</translation>
    </message>
    <message>
        <source>%1 of %2 copied to %3</source>
        <translation>%1 з %2 скопійовано в %3</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файли</numerusform>
            <numerusform>%n файлів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файли</numerusform>
            <numerusform>%n файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>з %1</translation>
    </message>
    <message>
        <source>%1 of the same name kept, the new ones as %2</source>
        <translation>%1 з такою самою назвою залишено, нові — як %2</translation>
    </message>
    <message>
        <source>skipped (already there): %1</source>
        <translation>пропущено (вже існує): %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Скасовано: %1</translation>
    </message>
    <message>
        <source>no source file was deleted</source>
        <translation>жодного вихідного файлу не видалено</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>зупинено на %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a count of files kept, then their names</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n source kept</source>
        <translation>
            <numerusform>%n вихідний файл залишено</numerusform>
            <numerusform>%n вихідні файли залишено</numerusform>
            <numerusform>%n вихідних файлів залишено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources kept</source>
        <translation>
            <numerusform>%n вихідний файл залишено</numerusform>
            <numerusform>%n вихідні файли залишено</numerusform>
            <numerusform>%n вихідних файлів залишено</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... і ще %1</translation>
    </message>
    <message>
        <source>Files Already There</source>
        <translation>Файли вже існують</translation>
    </message>
    <message>
        <source>Files already there</source>
        <translation>Файли вже існують</translation>
    </message>
    <message>
        <source>A file of the same name is already in %1:</source>
        <translation>Файл із такою самою назвою вже є в %1:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the same name are already in %1:</source>
        <translation>
            <numerusform>%n файл із такою самою назвою вже є в %1:</numerusform>
            <numerusform>%n файли з такими самими назвами вже є в %1:</numerusform>
            <numerusform>%n файлів із такими самими назвами вже є в %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace them, keep both (the new files get a number added to their name), or skip these files?</source>
        <translation>Замінити їх, залишити обидва (до назви нових файлів буде додано номер) чи пропустити ці файли?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Write the new files over those already there</source>
        <translation>Записати нові файли поверх наявних</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Залишити обидва</translation>
    </message>
    <message>
        <source>Keep the files already there and write the new ones under a free name</source>
        <translation>Залишити наявні файли, а нові записати під вільною назвою</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Leave these files out of the run</source>
        <translation>Не обробляти ці файли</translation>
    </message>
    <message>
        <source>Write nothing</source>
        <translation>Нічого не записувати</translation>
    </message>
    <message>
        <source>A batch run is going on: choose the album when it has ended</source>
        <translation>Триває пакетна обробка: виберіть альбом, коли вона завершиться</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Взяти з альбому</translation>
    </message>
    <message>
        <source>List the pictures of this photo album in the batch list:</source>
        <translation>Додати до пакетного списку зображення цього фотоальбому:</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to list%2</source>
        <translation>В альбомі «%1» немає зображень для списку%2</translation>
    </message>
    <message>
        <source>The batch list holds the picture of the album &quot;%1&quot;%2</source>
        <translation>Пакетний список містить зображення альбому «%1»%2</translation>
    </message>
    <message numerus="yes">
        <source>The batch list holds the %n pictures of the album &quot;%1&quot;%2</source>
        <translation>
            <numerusform>Пакетний список містить %n зображення альбому «%1»%2</numerusform>
            <numerusform>Пакетний список містить %n зображення альбому «%1»%2</numerusform>
            <numerusform>Пакетний список містить %n зображень альбому «%1»%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковий</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Темно-синій</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Пурпуровий</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Бірюзовий</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Сірий</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Сріблястий</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Салатовий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксія</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Блакитний</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>HTML options</source>
        <translation>Параметри HTML</translation>
    </message>
    <message>
        <source>Album title</source>
        <translation>Назва альбому</translation>
    </message>
    <message>
        <source>The title of the pages (and the zip file&apos;s name)</source>
        <translation>Заголовок сторінок (і назва zip-файлу)</translation>
    </message>
    <message>
        <source>Thumbnail height</source>
        <translation>Висота мініатюр</translation>
    </message>
    <message>
        <source>Height of the thumbnails in pixels (50 to 750)</source>
        <translation>Висота мініатюр у пікселях (від 50 до 750)</translation>
    </message>
    <message>
        <source>Thumbnail width</source>
        <translation>Ширина мініатюр</translation>
    </message>
    <message>
        <source>Width of the thumbnails in pixels (50 to 600)</source>
        <translation>Ширина мініатюр у пікселях (від 50 до 600)</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Заголовок:</translation>
    </message>
    <message>
        <source>Album style</source>
        <translation>Стиль альбому</translation>
    </message>
    <message>
        <source>Classic pages of thumbnail tables, or one page with a grid that fits any screen and a full-screen viewer</source>
        <translation>Класичні сторінки з таблицями мініатюр або одна сторінка із сіткою під будь-який екран і повноекранним переглядачем</translation>
    </message>
    <message>
        <source>Classic pages</source>
        <translation>Класичні сторінки</translation>
    </message>
    <message>
        <source>Modern web page</source>
        <translation>Сучасна вебсторінка</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Стиль:</translation>
    </message>
    <message>
        <source>Album description</source>
        <translation>Опис альбому</translation>
    </message>
    <message>
        <source>Text under the title of the modern page</source>
        <translation>Текст під заголовком сучасної сторінки</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Опис:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Висота:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Thumbnails keep the picture&apos;s proportions</source>
        <translation>Мініатюри зберігають пропорції зображення</translation>
    </message>
    <message>
        <source>Maintain Picture Aspect Ratio (Height/Width)</source>
        <translation>Зберігати пропорції зображення (висота/ширина)</translation>
    </message>
    <message>
        <source>Create HTML Pages for Local or Web Use</source>
        <translation>Створити HTML-сторінки для комп’ютера або вебу</translation>
    </message>
    <message>
        <source>Create HTML pages for local or web use</source>
        <translation>Створити HTML-сторінки для комп’ютера або вебу</translation>
    </message>
    <message>
        <source>Pictures linked where they are on this computer</source>
        <translation>Зображення пов’язано за їхнім розташуванням на цьому комп’ютері</translation>
    </message>
    <message>
        <source>Use HTML Pages on Local Computer</source>
        <translation>HTML-сторінки для цього комп’ютера</translation>
    </message>
    <message>
        <source>Pictures linked by name, beside the pages</source>
        <translation>Зображення пов’язано за назвою, поруч зі сторінками</translation>
    </message>
    <message>
        <source>Use HTML Pages on the Web</source>
        <translation>HTML-сторінки для вебу</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Колір тла</translation>
    </message>
    <message>
        <source>Background colour of the pages</source>
        <translation>Колір тла сторінок</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>Text colour of the pages</source>
        <translation>Колір тексту сторінок</translation>
    </message>
    <message>
        <source>BackGround</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>Pack the pages, thumbnails and pictures into a zip file</source>
        <translation>Запакувати сторінки, мініатюри та зображення в zip-файл</translation>
    </message>
    <message>
        <source>Create Zip File using Title as Name</source>
        <translation>Створити zip-файл із заголовком як назвою</translation>
    </message>
    <message>
        <source>Do you want to Replace HTML File - %1</source>
        <translation>Замінити HTML-файл %1?</translation>
    </message>
    <message>
        <source>Cancelled: %1 made, no HTML page written</source>
        <translation>Скасовано: створено %1, HTML-сторінку не записано</translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail</source>
        <translation>
            <numerusform>%n мініатюру</numerusform>
            <numerusform>%n мініатюри</numerusform>
            <numerusform>%n мініатюр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails</source>
        <translation>
            <numerusform>%n мініатюру</numerusform>
            <numerusform>%n мініатюри</numerusform>
            <numerusform>%n мініатюр</numerusform>
        </translation>
    </message>
    <message>
        <source>Error Creating HTML Page - %1</source>
        <translation>Помилка створення HTML-сторінки: %1</translation>
    </message>
    <message>
        <source>%1 Pictures Added - %2   %3   of   %4 Total Files to %5 HTML Pages</source>
        <translation>Додано зображень: %1 — %2   %3   з   %4 файлів у %5 HTML-сторінок</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не вдалося прочитати: %1</translation>
    </message>
    <message>
        <source>Batch preview</source>
        <translation>Попередній перегляд пакета</translation>
    </message>
    <message>
        <source>Batch base picture</source>
        <translation>Базове зображення пакета</translation>
    </message>
    <message>
        <source>Quick adjustments</source>
        <translation>Швидкі налаштування</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яскравість</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Відтінок</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Розмиття</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Застосувати %1</translation>
    </message>
    <message>
        <source>Keep the %1 adjustment for the next one</source>
        <translation>Зберегти налаштування «%1» для наступного</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
</context>
<context>
    <name>BatchFiles</name>
    <message>
        <source>Brightness</source>
        <translation>Яскравість</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Відтінок</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Розмиття</translation>
    </message>
    <message>
        <source>Two files of the batch would be written to the same file: %1 (from %2 and %3).</source>
        <translation>Два файли пакета було б записано в той самий файл: %1 (з %2 і %3).</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>не вдалося записати</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Не вдалося створити теку %1</translation>
    </message>
</context>
<context>
    <name>BoundedFiles</name>
    <message>
        <source>the file does not exist</source>
        <translation>файл не існує</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>це не файл</translation>
    </message>
    <message>
        <source>it is larger than %1 (%2)</source>
        <translation>він більший за %1 (%2)</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>не вдалося його прочитати: %1</translation>
    </message>
    <message>
        <source>it is not a settings file</source>
        <translation>це не файл параметрів</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds binary data)</source>
        <translation>це не таблиця стилів (містить двійкові дані)</translation>
    </message>
    <message>
        <source>it is not a style sheet (it holds no style rules)</source>
        <translation>це не таблиця стилів (не містить правил стилю)</translation>
    </message>
</context>
<context>
    <name>CameraModuleLoader</name>
    <message>
        <source>The camera cannot be used: the module %1</source>
        <translation>Не вдалося використати камеру: модуль %1</translation>
    </message>
</context>
<context>
    <name>CatalogModel</name>
    <message>
        <source>%1: the photo catalogue is not open</source>
        <translation>%1: каталог фото не відкрито</translation>
    </message>
</context>
<context>
    <name>CloudArea</name>
    <message>
        <source>Please provide a valid application ID for the Storage component</source>
        <translation>Укажіть дійсний ідентифікатор застосунку для компонента сховища</translation>
    </message>
    <message>
        <source>Please provide a valid application ID for the client component</source>
        <translation>Укажіть дійсний ідентифікатор застосунку для клієнтського компонента</translation>
    </message>
    <message>
        <source>Cloud services</source>
        <translation>Хмарні служби</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Photo to Send</source>
        <translation>Фото для надсилання</translation>
    </message>
    <message>
        <source>Photo to Send name</source>
        <translation>Назва фото для надсилання</translation>
    </message>
    <message>
        <source>Description of the Photo to Send</source>
        <translation>Опис фото для надсилання</translation>
    </message>
    <message>
        <source>Open Photo to Send</source>
        <translation>Відкрити фото для надсилання</translation>
    </message>
    <message>
        <source>Open a Photo to Send</source>
        <translation>Відкрити фото для надсилання</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open a picture file</comment>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Received Photo</source>
        <translation>Отримане фото</translation>
    </message>
    <message>
        <source>Received Photo name</source>
        <translation>Назва отриманого фото</translation>
    </message>
    <message>
        <source>Name of the Received Photo</source>
        <translation>Назва отриманого фото</translation>
    </message>
    <message>
        <source>Download Photo Only</source>
        <translation>Завантажити лише фото</translation>
    </message>
    <message>
        <source>Download Selected Album</source>
        <translation>Завантажити альбом</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Cloud transfer progress</source>
        <translation>Поступ хмарного передавання</translation>
    </message>
    <message>
        <source>Cancel cloud transfer</source>
        <translation>Скасувати хмарне передавання</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Зупинити передавання</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Help with Cloud Services</source>
        <translation>Довідка щодо хмарних служб</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>Фотоальбом</translation>
    </message>
    <message>
        <source>Add to album</source>
        <translation>Додати до альбому</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Photo Album</source>
        <translation>Додати отримане фото до фотоальбому</translation>
    </message>
    <message>
        <source>Slide show</source>
        <translation>Слайд-шоу</translation>
    </message>
    <message>
        <source>Add to slide show</source>
        <translation>Додати до слайд-шоу</translation>
    </message>
    <message>
        <source>Add the Received Photo to the Slide Show</source>
        <translation>Додати отримане фото до слайд-шоу</translation>
    </message>
    <message>
        <source>Please wait: %1</source>
        <translation>Зачекайте: %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Скасовано: %1</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Хмара</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened as a picture: %2</source>
        <translation>Не вдалося відкрити «%1» як зображення: %2</translation>
    </message>
    <message>
        <source>Downloading the album %1</source>
        <translation>Завантаження альбому %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture.</source>
        <translation>«%1» не є зображенням.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written.</source>
        <translation>Не вдалося записати «%1».</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4; %5 could not be downloaded (%6)</source>
        <translation>Завантажено %1 з %2 фото альбому «%3» у %4; не вдалося завантажити %5 (%6)</translation>
    </message>
    <message>
        <source>%1 of %2 photos of &quot;%3&quot; downloaded into %4</source>
        <translation>Завантажено %1 з %2 фото альбому «%3» у %4</translation>
    </message>
</context>
<context>
    <name>CloudCommon</name>
    <message>
        <source>%1 could not be reached. %2</source>
        <translation>Не вдалося зв’язатися з %1. %2</translation>
    </message>
    <message>
        <source>%1 refused the request: %2</source>
        <translation>%1 відхилив запит: %2</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in; please connect again.</source>
        <translation>%1 більше не приймає збережений вхід; підключіться знову.</translation>
    </message>
    <message>
        <source>The sign-in cannot listen on 127.0.0.1 port %1: %2</source>
        <translation>Вхід не може прослуховувати порт %1 на 127.0.0.1: %2</translation>
    </message>
    <message>
        <source>You can close this page and return to Orvane.</source>
        <translation>Можна закрити цю сторінку й повернутися до Orvane.</translation>
    </message>
</context>
<context>
    <name>CloudServicePanel</name>
    <message>
        <source>DisConnect</source>
        <translation>Від’єднати</translation>
    </message>
    <message>
        <source>Connecting to %1</source>
        <translation>Підключення до %1</translation>
    </message>
    <message>
        <source>Listing the %1 albums</source>
        <translation>Отримання списку альбомів %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cloud service: the account signed in</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Listing the photos of %1</source>
        <translation>Отримання списку фото альбому %1</translation>
    </message>
    <message>
        <source>Loading the picture</source>
        <translation>Завантаження зображення</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Завантаження %1</translation>
    </message>
    <message>
        <source>Loading the %1 feed</source>
        <translation>Завантаження стрічки %1</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Альбоми</translation>
    </message>
    <message>
        <source>Opening %1 to choose photos</source>
        <translation>Відкриття %1 для вибору фото</translation>
    </message>
    <message>
        <source>Waiting for the photos chosen in %1 (choose them in your browser)</source>
        <translation>Очікування фото, вибраних у %1 (виберіть їх у браузері)</translation>
    </message>
    <message>
        <source>Chosen in %1</source>
        <translation>Вибрано в %1</translation>
    </message>
    <message>
        <source>Uploading to %1</source>
        <translation>Вивантаження до %1</translation>
    </message>
    <message>
        <source>Uploading the album %1 to %2</source>
        <translation>Вивантаження альбому %1 до %2</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3; %4 failed</source>
        <translation>Вивантажено %1 фото альбому «%2» до %3; не вдалося: %4</translation>
    </message>
    <message>
        <source>%1 photos of &quot;%2&quot; uploaded to %3</source>
        <translation>Вивантажено %1 фото альбому «%2» до %3</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Підключити</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Вивантажити</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Google</source>
        <comment>the name of a cloud service</comment>
        <translation>Google</translation>
    </message>
    <message>
        <source>Connect to Google Photos</source>
        <translation>Підключитися до Google Photos</translation>
    </message>
    <message>
        <source>Upload to Google Photos</source>
        <translation>Вивантажити до Google Photos</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Google Photos</source>
        <translation>Вивантажити фото для надсилання до Google Photos</translation>
    </message>
    <message>
        <source>Download from Google Photos</source>
        <translation>Завантажити з Google Photos</translation>
    </message>
    <message>
        <source>Download Photo or Album from Google Photos</source>
        <translation>Завантажити фото або альбом із Google Photos</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Choose photos in Google Photos</source>
        <translation>Вибрати фото в Google Photos</translation>
    </message>
    <message>
        <source>Choose photos of your Google Photos library in the web browser</source>
        <translation>Вибрати фото з бібліотеки Google Photos у браузері</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Від’єднати</translation>
    </message>
    <message>
        <source>Google Photos albums</source>
        <translation>Альбоми Google Photos</translation>
    </message>
    <message>
        <source>Google Photos photos</source>
        <translation>Фото Google Photos</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Альбом</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Обкладинка</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to Google Plus Photos.</source>
        <translation>%1 успішно вивантажено до Google Photos.</translation>
    </message>
    <message>
        <source>Save Photo from Google Photos</source>
        <translation>Зберегти фото з Google Photos</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to Google Photos ?</source>
        <translation>Вивантажити фотоальбом %1 до Google Photos?</translation>
    </message>
    <message>
        <source>flickr</source>
        <comment>the name of a cloud service</comment>
        <translation>flickr</translation>
    </message>
    <message>
        <source>Connect to flickr</source>
        <translation>Підключитися до flickr</translation>
    </message>
    <message>
        <source>Upload to flickr</source>
        <translation>Вивантажити до flickr</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to the selected set</source>
        <translation>Вивантажити фото для надсилання до вибраного набору</translation>
    </message>
    <message>
        <source>Download from flickr</source>
        <translation>Завантажити з flickr</translation>
    </message>
    <message>
        <source>Download Photo or Set from flickr</source>
        <translation>Завантажити фото або набір із flickr</translation>
    </message>
    <message>
        <source>Flickr albums</source>
        <translation>Альбоми Flickr</translation>
    </message>
    <message>
        <source>Flickr photos</source>
        <translation>Фото Flickr</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>a flickr photo set</comment>
        <translation>Набір</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Місце</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Мітки</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to flickr.</source>
        <translation>%1 успішно вивантажено до flickr.</translation>
    </message>
    <message>
        <source>Save Photo from Social Network</source>
        <translation>Зберегти фото із соцмережі</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to flickr Photos ?</source>
        <translation>Вивантажити фотоальбом %1 до flickr?</translation>
    </message>
    <message>
        <source>Facebook</source>
        <comment>the name of a cloud service</comment>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Connect to Facebook</source>
        <translation>Підключитися до Facebook</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>Вивантажити до Facebook</translation>
    </message>
    <message>
        <source>Upload the Photo to Send to Facebook</source>
        <translation>Вивантажити фото для надсилання до Facebook</translation>
    </message>
    <message>
        <source>Download from Facebook</source>
        <translation>Завантажити з Facebook</translation>
    </message>
    <message>
        <source>Download Photo or Album from Facebook</source>
        <translation>Завантажити фото або альбом із Facebook</translation>
    </message>
    <message>
        <source>Load Feed</source>
        <translation>Завантажити стрічку</translation>
    </message>
    <message>
        <source>Facebook feed or albums</source>
        <translation>Стрічка або альбоми Facebook</translation>
    </message>
    <message>
        <source>Show the Feed or the Albums</source>
        <translation>Показати стрічку або альбоми</translation>
    </message>
    <message>
        <source>Facebook albums</source>
        <translation>Альбоми Facebook</translation>
    </message>
    <message>
        <source>Facebook photos</source>
        <translation>Фото Facebook</translation>
    </message>
    <message>
        <source>Facebook feed</source>
        <translation>Стрічка Facebook</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Оновлено</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Створено</translation>
    </message>
    <message>
        <source>Likes</source>
        <translation>Вподобання</translation>
    </message>
    <message>
        <source>From</source>
        <comment>who wrote a feed entry</comment>
        <translation>Від</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>%1 successfully uploaded to facebook.</source>
        <translation>%1 успішно вивантажено до Facebook.</translation>
    </message>
    <message>
        <source>Do you want to Upload this Photo Album - %1 to FaceBook Photo Album ?</source>
        <translation>Вивантажити фотоальбом %1 до фотоальбому Facebook?</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>Connect to Dropbox</source>
        <translation>Підключитися до Dropbox</translation>
    </message>
    <message>
        <source>Connect to DropBox</source>
        <translation>Підключитися до Dropbox</translation>
    </message>
    <message>
        <source>Upload to Dropbox</source>
        <translation>Вивантажити до Dropbox</translation>
    </message>
    <message>
        <source>Upload Files to the selected folder</source>
        <translation>Вивантажити файли до вибраної теки</translation>
    </message>
    <message>
        <source>Download from Dropbox</source>
        <translation>Завантажити з Dropbox</translation>
    </message>
    <message>
        <source>Download the selected File</source>
        <translation>Завантажити вибраний файл</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>New Dropbox folder</source>
        <translation>Нова тека Dropbox</translation>
    </message>
    <message>
        <source>Create a new Folder</source>
        <translation>Створити нову теку</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>Authorize</source>
        <translation>Авторизувати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Stop waiting for the sign-in</source>
        <translation>Припинити очікування входу</translation>
    </message>
    <message>
        <source>%1 Another program may be using it; close it and connect again.</source>
        <comment>%1: why the port cannot be opened</comment>
        <translation>%1 Можливо, його використовує інша програма; закрийте її та підключіться знову.</translation>
    </message>
    <message>
        <source>Starting the %1 sign-in</source>
        <translation>Початок входу до %1</translation>
    </message>
    <message>
        <source>Sign in to %1 in your web browser and allow Orvane to use your photos. This window closes when %1 answers.

If no browser page opened, open this address:
%2</source>
        <translation>Увійдіть до %1 у браузері й дозвольте Orvane використовувати ваші фото. Це вікно закриється, коли %1 відповість.

Якщо сторінка в браузері не відкрилася, відкрийте цю адресу:
%2</translation>
    </message>
    <message>
        <source>The sign-in to %1 was declined; Orvane was not allowed to use the account.</source>
        <translation>Вхід до %1 відхилено; Orvane не отримала доступу до облікового запису.</translation>
    </message>
    <message>
        <source>The sign-in to %1 was not completed; please connect again.</source>
        <translation>Вхід до %1 не завершено; підключіться знову.</translation>
    </message>
    <message>
        <source>Signing in to %1</source>
        <translation>Вхід до %1</translation>
    </message>
</context>
<context>
    <name>Codec</name>
    <message>
        <source>cannot start the AVIF decoder</source>
        <translation>не вдалося запустити декодер AVIF</translation>
    </message>
    <message>
        <source>the picture is too large (%1)</source>
        <translation>зображення завелике (%1)</translation>
    </message>
    <message>
        <source>not a readable AVIF picture</source>
        <translation>це не придатне для читання зображення AVIF</translation>
    </message>
    <message>
        <source>not a readable AVIF picture (%1%2)</source>
        <translation>це не придатне для читання зображення AVIF (%1%2)</translation>
    </message>
    <message>
        <source>the AVIF picture is damaged (%1)</source>
        <translation>зображення AVIF пошкоджено (%1)</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>недостатньо пам’яті для зображення</translation>
    </message>
    <message>
        <source>the AVIF picture cannot be converted (%1)</source>
        <translation>не вдалося перетворити зображення AVIF (%1)</translation>
    </message>
    <message>
        <source>cannot start the AVIF encoder</source>
        <translation>не вдалося запустити кодувальник AVIF</translation>
    </message>
    <message>
        <source>the AVIF encoder failed (%1)</source>
        <translation>збій кодувальника AVIF (%1)</translation>
    </message>
    <message>
        <source>camera RAW pictures cannot be written: save the picture as JPEG, PNG, TIFF or another picture format</source>
        <translation>зображення RAW камери не можна записати: збережіть зображення як JPEG, PNG, TIFF або в іншому форматі зображень</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>не вдалося відкрити файл: %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл завеликий</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл порожній</translation>
    </message>
    <message>
        <source>no decoder for this format</source>
        <translation>немає декодера для цього формату</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не існує</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>це не файл</translation>
    </message>
    <message>
        <source>not a known picture format</source>
        <translation>невідомий формат зображення</translation>
    </message>
    <message>
        <source>empty thumbnail box</source>
        <translation>порожня рамка мініатюри</translation>
    </message>
    <message>
        <source>not a readable picture</source>
        <translation>це не придатне для читання зображення</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>немає зображення для запису</translation>
    </message>
    <message>
        <source>no codec writes this format</source>
        <translation>жоден кодек не записує цей формат</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>назва файлу не має розширення</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>жоден кодек не записує розширення %1</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>не вдалося записати %1</translation>
    </message>
    <message>
        <source>damaged: only part could be read</source>
        <translation>пошкоджено: вдалося прочитати лише частину</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>читання скасовано</translation>
    </message>
    <message>
        <source>the picture could not be decoded</source>
        <translation>не вдалося декодувати зображення</translation>
    </message>
    <message>
        <source>the picture is damaged: nothing of it could be read</source>
        <translation>зображення пошкоджено: не вдалося прочитати нічого</translation>
    </message>
    <message>
        <source>cannot start the HEIF decoder</source>
        <translation>не вдалося запустити декодер HEIF</translation>
    </message>
    <message>
        <source>not a readable HEIF picture (%1)</source>
        <translation>це не придатне для читання зображення HEIF (%1)</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (%1)</source>
        <translation>зображення HEIF пошкоджено (%1)</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged</source>
        <translation>зображення HEIF пошкоджено</translation>
    </message>
    <message>
        <source>the HEIF picture is damaged (a tile of its grid cannot be read)</source>
        <translation>зображення HEIF пошкоджено (не вдалося прочитати плитку його сітки)</translation>
    </message>
    <message>
        <source>no HEIC encoder is installed (%1)</source>
        <translation>кодувальник HEIC не встановлено (%1)</translation>
    </message>
    <message>
        <source>the HEIC encoder failed (%1)</source>
        <translation>збій кодувальника HEIC (%1)</translation>
    </message>
    <message>
        <source>the HEIC encoder cannot hold a picture of %1 x %2 pixels: choose another format</source>
        <translation>кодувальник HEIC не вміщує зображення %1 x %2 пікселів: виберіть інший формат</translation>
    </message>
    <message>
        <source>not a readable JPEG 2000 picture</source>
        <translation>це не придатне для читання зображення JPEG 2000</translation>
    </message>
    <message>
        <source>not a JPEG 2000 picture</source>
        <translation>це не зображення JPEG 2000</translation>
    </message>
    <message>
        <source>cannot start the JPEG 2000 decoder</source>
        <translation>не вдалося запустити декодер JPEG 2000</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2 in %3 components)</source>
        <translation>зображення завелике (%1 x %2 у %3 компонентах)</translation>
    </message>
    <message>
        <source>unsupported JPEG 2000 component layout</source>
        <translation>непідтримуване компонування компонентів JPEG 2000</translation>
    </message>
    <message>
        <source>the JPEG 2000 data is damaged</source>
        <translation>дані JPEG 2000 пошкоджено</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG 2000 picture</source>
        <translation>недостатньо пам’яті для зображення JPEG 2000</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000</source>
        <translation>не вдалося записати JPEG 2000</translation>
    </message>
    <message>
        <source>cannot write JPEG 2000: %1</source>
        <translation>не вдалося записати JPEG 2000: %1</translation>
    </message>
    <message>
        <source>not a readable JPEG picture: %1</source>
        <translation>це не придатне для читання зображення JPEG: %1</translation>
    </message>
    <message>
        <source>cannot read the file again</source>
        <translation>не вдалося прочитати файл повторно</translation>
    </message>
    <message>
        <source>not a readable JPEG XL picture</source>
        <translation>це не придатне для читання зображення JPEG XL</translation>
    </message>
    <message>
        <source>cannot start the JPEG XL decoder</source>
        <translation>не вдалося запустити декодер JPEG XL</translation>
    </message>
    <message>
        <source>the JPEG XL picture is damaged</source>
        <translation>зображення JPEG XL пошкоджено</translation>
    </message>
    <message>
        <source>the JPEG XL encoder failed (%1)</source>
        <translation>збій кодувальника JPEG XL (%1)</translation>
    </message>
    <message>
        <source>not a JPEG XR picture</source>
        <translation>це не зображення JPEG XR</translation>
    </message>
    <message>
        <source>cannot start the JPEG XR decoder</source>
        <translation>не вдалося запустити декодер JPEG XR</translation>
    </message>
    <message>
        <source>not a readable JPEG XR picture</source>
        <translation>це не придатне для читання зображення JPEG XR</translation>
    </message>
    <message>
        <source>unsupported JPEG XR pixel format</source>
        <translation>непідтримуваний формат пікселів JPEG XR</translation>
    </message>
    <message>
        <source>the JPEG XR data is damaged or uses an unsupported pixel format</source>
        <translation>дані JPEG XR пошкоджено або вони мають непідтримуваний формат пікселів</translation>
    </message>
    <message>
        <source>not enough memory for the JPEG XR picture</source>
        <translation>недостатньо пам’яті для зображення JPEG XR</translation>
    </message>
    <message>
        <source>cannot write JPEG XR</source>
        <translation>не вдалося записати JPEG XR</translation>
    </message>
    <message>
        <source>no ImageMagick decoder for this format</source>
        <translation>немає декодера ImageMagick для цього формату</translation>
    </message>
    <message>
        <source>not a readable %1 picture: %2</source>
        <translation>це не придатне для читання зображення %1: %2</translation>
    </message>
    <message>
        <source>the picture is too large for ImageMagick on this system (%1 x %2; its policy allows at most %3 x %4 and %5 megapixels)</source>
        <translation>зображення завелике для ImageMagick у цій системі (%1 x %2; правила дозволяють щонайбільше %3 x %4 і %5 мегапікселів)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>this build cannot read or write %1 pictures</source>
        <translation>ця збірка не може читати чи записувати зображення %1</translation>
    </message>
    <message>
        <source>cannot read or write %1 pictures: the module %2</source>
        <translation>не вдалося читати чи записувати зображення %1: модуль %2</translation>
    </message>
    <message>
        <source>the picture has no size</source>
        <translation>зображення не має розміру</translation>
    </message>
    <message>
        <source>the picture is too large (%1 x %2; at most %3 x %4 and %5 megapixels)</source>
        <translation>зображення завелике (%1 x %2; щонайбільше %3 x %4 і %5 мегапікселів)</translation>
    </message>
    <message>
        <source>not a readable PNG picture</source>
        <translation>це не придатне для читання зображення PNG</translation>
    </message>
    <message>
        <source>no Qt decoder for this format</source>
        <translation>немає декодера Qt для цього формату</translation>
    </message>
    <message>
        <source>not a %1 picture</source>
        <translation>це не зображення %1</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture</source>
        <translation>це не придатне для читання зображення RAW камери</translation>
    </message>
    <message>
        <source>not a readable camera RAW picture (%1)</source>
        <translation>це не придатне для читання зображення RAW камери (%1)</translation>
    </message>
    <message>
        <source>the camera RAW picture is damaged (%1)</source>
        <translation>зображення RAW камери пошкоджено (%1)</translation>
    </message>
    <message>
        <source>the camera RAW picture cannot be developed (%1)</source>
        <translation>не вдалося проявити зображення RAW камери (%1)</translation>
    </message>
    <message>
        <source>not a readable WebP picture</source>
        <translation>це не придатне для читання зображення WebP</translation>
    </message>
    <message>
        <source>cannot start the WebP decoder</source>
        <translation>не вдалося запустити декодер WebP</translation>
    </message>
    <message>
        <source>the WebP animation is damaged: its first frame cannot be read</source>
        <translation>анімацію WebP пошкоджено: не вдалося прочитати перший кадр</translation>
    </message>
    <message>
        <source>the WebP picture is damaged (libwebp error %1)</source>
        <translation>зображення WebP пошкоджено (помилка libwebp %1)</translation>
    </message>
    <message>
        <source>WebP holds at most %1 x %1 pixels: choose another format</source>
        <translation>WebP вміщує щонайбільше %1 x %1 пікселів: виберіть інший формат</translation>
    </message>
    <message>
        <source>cannot start the WebP encoder</source>
        <translation>не вдалося запустити кодувальник WebP</translation>
    </message>
    <message>
        <source>the WebP encoder failed (libwebp error %1)</source>
        <translation>збій кодувальника WebP (помилка libwebp %1)</translation>
    </message>
    <message>
        <source>WMF holds pictures up to 32767 pixels a side</source>
        <translation>WMF вміщує зображення до 32767 пікселів по стороні</translation>
    </message>
</context>
<context>
    <name>ColorSwatches</name>
    <message>
        <source>More...</source>
        <translation>Більше...</translation>
    </message>
    <message>
        <source>More colours</source>
        <translation>Більше кольорів</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Колір</translation>
    </message>
</context>
<context>
    <name>ColourLabel</name>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Пурпуровий</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Помаранчевий</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Сірий</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Сірий</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурний</translation>
    </message>
</context>
<context>
    <name>DrawingTools</name>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Line to Draw</source>
        <translation>Намалювати лінію</translation>
    </message>
    <message>
        <source>Line to Draw: drag from start to end</source>
        <translation>Намалювати лінію: перетягніть від початку до кінця</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Rectangle to Draw</source>
        <translation>Намалювати прямокутник</translation>
    </message>
    <message>
        <source>Rectangle to Draw: drag from corner to corner</source>
        <translation>Намалювати прямокутник: перетягніть від кута до кута</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Заокруглений прямокутник</translation>
    </message>
    <message>
        <source>Ellipse to Draw</source>
        <translation>Намалювати еліпс</translation>
    </message>
    <message>
        <source>Rectangle with rounded corners to Draw: drag from corner to corner</source>
        <translation>Намалювати прямокутник із заокругленими кутами: перетягніть від кута до кута</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Еліпс</translation>
    </message>
    <message>
        <source>Circle to Draw</source>
        <translation>Намалювати коло</translation>
    </message>
    <message>
        <source>Circle or Ellipse to Draw: drag across it from corner to corner</source>
        <translation>Намалювати коло або еліпс: перетягніть від кута до кута</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Дуга</translation>
    </message>
    <message>
        <source>Arc to Draw</source>
        <translation>Намалювати дугу</translation>
    </message>
    <message>
        <source>Arc to Draw: press at its centre, release where its radii end</source>
        <translation>Намалювати дугу: натисніть у центрі, відпустіть там, де закінчуються радіуси</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Add Dot to Photo</source>
        <translation>Додати точку на фото</translation>
    </message>
    <message>
        <source>Add Dot to Photo: click or drag</source>
        <translation>Додати точку на фото: клацніть або перетягніть</translation>
    </message>
    <message>
        <source>Draw on Photo</source>
        <translation>Малювати на фото</translation>
    </message>
    <message>
        <source>Activate Draw on Photo</source>
        <translation>Увімкнути малювання на фото</translation>
    </message>
    <message>
        <source>Adjust Pen or Brush Size</source>
        <translation>Змінити розмір пера або пензля</translation>
    </message>
    <message>
        <source>Pen or Brush Size</source>
        <translation>Розмір пера або пензля</translation>
    </message>
    <message>
        <source>Adjust Pen Size</source>
        <translation>Змінити розмір пера</translation>
    </message>
    <message>
        <source>Select Pen Color:</source>
        <translation>Колір пера:</translation>
    </message>
    <message>
        <source>Arc start angle</source>
        <translation>Початковий кут дуги</translation>
    </message>
    <message>
        <source>Where the arc starts, in degrees</source>
        <translation>Де починається дуга, у градусах</translation>
    </message>
    <message>
        <source>Arc sweep angle</source>
        <translation>Кут розмаху дуги</translation>
    </message>
    <message>
        <source>How far the arc turns, in degrees</source>
        <translation>Наскільки повертає дуга, у градусах</translation>
    </message>
    <message>
        <source>Fill Rectangle or Circle</source>
        <translation>Заливати прямокутник або коло</translation>
    </message>
    <message>
        <source>Fill Circle or Box with Pen Color</source>
        <translation>Заливати коло або прямокутник кольором пера</translation>
    </message>
    <message>
        <source>Edit Image or Photo - Double Click or Right Click</source>
        <translation>Редагувати зображення чи фото — двічі клацніть або клацніть правою кнопкою</translation>
    </message>
    <message>
        <source>Pen width %1</source>
        <translation>Товщина пера %1</translation>
    </message>
</context>
<context>
    <name>DropboxClient</name>
    <message>
        <source>Dropbox opened no upload session.</source>
        <translation>Dropbox не відкрив сеанс вивантаження.</translation>
    </message>
</context>
<context>
    <name>DropboxFiles</name>
    <message>
        <source>Dropbox files</source>
        <translation>Файли Dropbox</translation>
    </message>
    <message>
        <source>Dropbox item details</source>
        <translation>Відомості про елемент Dropbox</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Відомості</translation>
    </message>
    <message>
        <source>Dropbox transfer progress</source>
        <translation>Поступ передавання Dropbox</translation>
    </message>
    <message>
        <source>Dropbox preview</source>
        <translation>Попередній перегляд Dropbox</translation>
    </message>
    <message>
        <source>Listing the Dropbox files</source>
        <translation>Отримання списку файлів Dropbox</translation>
    </message>
    <message>
        <source>Dropbox of %1: %2 MB of %3 MB used</source>
        <translation>Dropbox користувача %1: використано %2 МБ з %3 МБ</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>Завантаження %1</translation>
    </message>
    <message>
        <source>Upload to DropBox</source>
        <translation>Вивантажити до Dropbox</translation>
    </message>
    <message>
        <source>Uploading to Dropbox</source>
        <translation>Вивантаження до Dropbox</translation>
    </message>
    <message>
        <source>Uploading File - %1</source>
        <translation>Вивантаження файлу %1</translation>
    </message>
    <message>
        <source>%1 of %2 uploaded</source>
        <translation>Вивантажено %1 з %2</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Усі файли</translation>
    </message>
    <message>
        <source>Save File from DropBox</source>
        <translation>Зберегти файл із Dropbox</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Завантаження %1</translation>
    </message>
    <message>
        <source>DropBox</source>
        <comment>the name of a cloud service</comment>
        <translation>Dropbox</translation>
    </message>
    <message>
        <source>File %1 downloaded</source>
        <translation>Файл %1 завантажено</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Name for new folder</source>
        <translation>Назва нової теки</translation>
    </message>
    <message>
        <source>Making the folder %1</source>
        <translation>Створення теки %1</translation>
    </message>
</context>
<context>
    <name>EditArea</name>
    <message>
        <source>Picture</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Working picture</source>
        <translation>Робоче зображення</translation>
    </message>
    <message>
        <source>Picture the adjustment starts from</source>
        <translation>Зображення, з якого починається налаштування</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Попереднє зображення</translation>
    </message>
    <message>
        <source>Stroke snapshot</source>
        <translation>Знімок штриха</translation>
    </message>
    <message>
        <source>Divider between the picture and the tools</source>
        <translation>Роздільник між зображенням та інструментами</translation>
    </message>
    <message>
        <source>Edit tools</source>
        <translation>Інструменти редагування</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>sub-tab: changes to the whole picture</comment>
        <translation>Корекція</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>sub-tab</comment>
        <translation>Малюнок</translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>sub-tab</comment>
        <translation>Фігури</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>sub-tab</comment>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Merge</source>
        <comment>sub-tab</comment>
        <translation>Монтаж</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>the tools move to the left</comment>
        <translation>Вліво</translation>
    </message>
    <message>
        <source>Increase Picture Size</source>
        <translation>Збільшити зображення</translation>
    </message>
    <message>
        <source>Decrease Picture Size</source>
        <translation>Зменшити зображення</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>picture shown at its own size</comment>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Розтягнути</translation>
    </message>
    <message>
        <source>Actual Size (100 %)</source>
        <translation>Справжній розмір (100 %)</translation>
    </message>
    <message>
        <source>Fit to the Picture Area</source>
        <translation>Вмістити в область зображення</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Ctrl+1: show the picture at 100 %; Ctrl+0: fit it to the picture area</source>
        <translation>Ctrl+1: показати зображення в масштабі 100 %; Ctrl+0: вмістити в область зображення</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>Не вдалося відкрити файл «%1». Файл не існує.</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Остаточно зберегти зміни у фото</translation>
    </message>
    <message>
        <source>%1 (not saved yet)</source>
        <translation>%1 (ще не збережено)</translation>
    </message>
    <message>
        <source>Captured Picture</source>
        <translation>Захоплене зображення</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Вибране</translation>
    </message>
    <message>
        <source>Open or save a picture before adding it to a photo album.</source>
        <translation>Відкрийте або збережіть зображення, перш ніж додавати його до фотоальбому.</translation>
    </message>
    <message>
        <source>Make a photo album on the Organize tab first.</source>
        <translation>Спершу створіть фотоальбом на вкладці «Упорядкування».</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 додано до %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a zoom in per cent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom %1 (fitted)</source>
        <translation>Масштаб %1 (вміщено)</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Масштаб %1</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;.</source>
        <translation>Не вдалося завантажити «%1».</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: not a picture</source>
        <translation>Не вдалося завантажити «%1»: це не зображення</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot; was cancelled</source>
        <translation>Відкриття «%1» скасовано</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>недостатньо пам’яті для зображення</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>Не вдалося завантажити «%1»: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>це не зображення</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>Скасувати відкриття зображення</translation>
    </message>
    <message>
        <source>Stop reading the picture (Esc)</source>
        <translation>Припинити читання зображення (Esc)</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the %1 ?</source>
        <translation>Зберегти зміни в %1?</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the File - %1 ?</source>
        <translation>Зберегти зміни у файлі %1?</translation>
    </message>
    <message>
        <source>Save Picture or Create New Picture</source>
        <translation>Зберегти зображення або створити нове</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was saved. %2</source>
        <translation>«%1» збережено. %2</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>%1: on</source>
        <comment>a lamp switched on</comment>
        <translation>%1: увімк.</translation>
    </message>
    <message>
        <source>%1: off</source>
        <comment>a lamp switched off</comment>
        <translation>%1: вимк.</translation>
    </message>
</context>
<context>
    <name>EditSubTab</name>
    <message>
        <source>Filters</source>
        <translation>Фільтри</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Rotate Photo</source>
        <translation>Обернути фото</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Resize Photo</source>
        <translation>Змінити розмір фото</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Дзеркало</translation>
    </message>
    <message>
        <source>FlipPhoto</source>
        <translation>Віддзеркалити фото</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>Send Photo to an EMail Address</source>
        <translation>Надіслати фото на адресу електронної пошти</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Move Edit Tools to the other Side</source>
        <translation>Перемістити інструменти редагування на інший бік</translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation>Кут обертання</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>New width in pixels</source>
        <translation>Нова ширина в пікселях</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>New height in pixels</source>
        <translation>Нова висота в пікселях</translation>
    </message>
    <message>
        <source>Aspect</source>
        <comment>keep the proportions</comment>
        <translation>Пропорції</translation>
    </message>
    <message>
        <source>Keep the proportions of the picture</source>
        <translation>Зберігати пропорції зображення</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Віддзеркалити вертикально</translation>
    </message>
    <message>
        <source>Off: flip left to right; on: flip top to bottom</source>
        <translation>Вимкнено: зліва направо; увімкнено: згори донизу</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>MP4 (H.264 + AAC), plays everywhere</source>
        <translation>MP4 (H.264 + AAC), відтворюється скрізь</translation>
    </message>
    <message>
        <source>WebM (VP9 + Opus), for the web</source>
        <translation>WebM (VP9 + Opus), для вебу</translation>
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
        <translation>Експорт відео — %1</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Експорт відео</translation>
    </message>
    <message>
        <source>Saves the slide show %1 as a video file</source>
        <translation>Зберігає слайд-шоу %1 як відеофайл</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Розмір відео</translation>
    </message>
    <message>
        <source>Width and height of the video in pixels</source>
        <translation>Ширина й висота відео в пікселях</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>width x height in pixels</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Розмір:</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадрів</translation>
    </message>
    <message>
        <source>Frames per second of the video</source>
        <translation>Кадрів за секунду у відео</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 кадрів/с</translation>
    </message>
    <message>
        <source>&amp;Frame rate:</source>
        <translation>&amp;Частота кадрів:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>The video&apos;s file format and codecs</source>
        <translation>Формат файлу й кодеки відео</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>&amp;Формат:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Якість</translation>
    </message>
    <message>
        <source>0 to 100: higher gives a sharper picture and a larger file</source>
        <translation>Від 0 до 100: більше значення дає чіткіше зображення й більший файл</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Якість:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Назва файлу</translation>
    </message>
    <message>
        <source>Where the video is saved</source>
        <translation>Куди зберегти відео</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Choose where the video is saved</source>
        <translation>Вибрати, куди зберегти відео</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Огляд...</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Назва файлу:</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Поступ експорту</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Залишилося часу</translation>
    </message>
    <message>
        <source>Export status</source>
        <translation>Стан експорту</translation>
    </message>
    <message>
        <source>%1 pictures, %2 long.</source>
        <translation>Зображень: %1, тривалість %2.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експортувати</translation>
    </message>
    <message>
        <source>Write the video file</source>
        <translation>Записати відеофайл</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Експортувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Stop the export; no file is left behind</source>
        <translation>Зупинити експорт; жодного файлу не залишиться</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Закрити це вікно</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Відеофайли</translation>
    </message>
    <message>
        <source>Enter the name of the video file to write.</source>
        <translation>Введіть назву відеофайлу для запису.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another place with Browse.</source>
        <translation>Теки %1 не існує. Виберіть інше місце кнопкою «Огляд».</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name.</source>
        <translation>%1 — це тека. Введіть назву файлу.</translation>
    </message>
    <message>
        <source>This computer&apos;s FFmpeg cannot write this format (it lacks %1). Choose another format.</source>
        <translation>FFmpeg на цьому комп’ютері не може записувати цей формат (бракує %1). Виберіть інший формат.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 вже існує. Замінити його?</translation>
    </message>
    <message>
        <source>Time left: being worked out</source>
        <translation>Залишилося часу: обчислення</translation>
    </message>
    <message>
        <source>Writing %1 ...</source>
        <translation>Записування %1 ...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Скасування...</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (%3%)</source>
        <translation>Кадр %1 з %2 (%3%)</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Залишилося часу: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <translation>Збережено %1 (%2).</translation>
    </message>
    <message>
        <source>Passed over because they cannot be read: %1.</source>
        <translation>Пропущено, бо не вдалося прочитати: %1.</translation>
    </message>
    <message>
        <source>Cancelled. No video file was written.</source>
        <translation>Скасовано. Відеофайл не записано.</translation>
    </message>
    <message>
        <source>The video could not be written: %1</source>
        <translation>Не вдалося записати відео: %1</translation>
    </message>
</context>
<context>
    <name>FacebookClient</name>
    <message>
        <source>Facebook no longer lets programs upload photos or create albums on your profile. Please upload the photo on facebook.com or in the Facebook app.</source>
        <translation>Facebook більше не дозволяє програмам вивантажувати фото чи створювати альбоми у вашому профілі. Вивантажте фото на facebook.com або в застосунку Facebook.</translation>
    </message>
</context>
<context>
    <name>FfmpegVideoWriter</name>
    <message>
        <source>The encoder refused a frame</source>
        <translation>Кодувальник відхилив кадр</translation>
    </message>
    <message>
        <source>The encoder failed</source>
        <translation>Збій кодувальника</translation>
    </message>
    <message>
        <source>The video file cannot be written</source>
        <translation>Не вдалося записати відеофайл</translation>
    </message>
    <message>
        <source>This FFmpeg has no %1 encoder</source>
        <translation>У цьому FFmpeg немає кодувальника %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостатньо пам’яті</translation>
    </message>
    <message>
        <source>The %1 encoder cannot start</source>
        <translation>Не вдалося запустити кодувальник %1</translation>
    </message>
    <message>
        <source>No colour conversion to the video&apos;s format</source>
        <translation>Немає перетворення кольорів у формат відео</translation>
    </message>
    <message>
        <source>The sound encoder takes no sample format we can give</source>
        <translation>Звуковий кодувальник не приймає жодного доступного формату семплів</translation>
    </message>
    <message>
        <source>The video&apos;s width and height must be even and at least 16</source>
        <translation>Ширина й висота відео мають бути парними й не менше 16</translation>
    </message>
    <message>
        <source>The frame rate must be 1 to 120</source>
        <translation>Частота кадрів має бути від 1 до 120</translation>
    </message>
    <message>
        <source>No %1 writer in this FFmpeg</source>
        <translation>У цьому FFmpeg немає засобу запису %1</translation>
    </message>
    <message>
        <source>The video file cannot be made</source>
        <translation>Не вдалося створити відеофайл</translation>
    </message>
    <message>
        <source>The video file cannot be started</source>
        <translation>Не вдалося почати відеофайл</translation>
    </message>
    <message>
        <source>The video is not open</source>
        <translation>Відео не відкрито</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>Відео не має звукового потоку</translation>
    </message>
    <message>
        <source>The video file cannot be finished</source>
        <translation>Не вдалося завершити відеофайл</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>JPEG and JPEG2000 (JPG, JP2 and J2K)</source>
        <translation>JPEG і JPEG2000 (JPG, JP2 і J2K)</translation>
    </message>
    <message>
        <source>TIFF Formats</source>
        <translation>Формати TIFF</translation>
    </message>
    <message>
        <source>BMP Formats</source>
        <translation>Формати BMP</translation>
    </message>
    <message>
        <source>Icons and Cursors</source>
        <translation>Значки й курсори</translation>
    </message>
    <message>
        <source>Portable Network Graphics Format</source>
        <translation>Формат Portable Network Graphics</translation>
    </message>
    <message>
        <source>PhotoShop Format (PSD) and TGA</source>
        <translation>Формат PhotoShop (PSD) і TGA</translation>
    </message>
    <message>
        <source>Microsoft Media Format (WMF)</source>
        <translation>Формат Microsoft Media (WMF)</translation>
    </message>
    <message>
        <source>Graphic Interchange Format (GIF)</source>
        <translation>Формат Graphic Interchange (GIF)</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>Усі файли зображень</translation>
    </message>
    <message>
        <source>WebP Format</source>
        <translation>Формат WebP</translation>
    </message>
    <message>
        <source>AVIF, HEIC and JPEG XL</source>
        <translation>AVIF, HEIC і JPEG XL</translation>
    </message>
    <message>
        <source>Camera RAW (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</source>
        <translation>RAW камери (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Any date</source>
        <translation>Будь-коли</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Words of the caption, tags, file name, camera or album names; the start of a word is enough</source>
        <translation>Слова підпису, мітки, назва файлу, камери чи альбому; достатньо початку слова</translation>
    </message>
    <message>
        <source>Search pictures…</source>
        <translation>Шукати зображення…</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Шукати в</translation>
    </message>
    <message>
        <source>Narrow the folder shown, or search every picture of the library</source>
        <translation>Звузити показану теку або шукати серед усіх зображень бібліотеки</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Ця тека</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Усі зображення</translation>
    </message>
    <message>
        <source>Minimum rating</source>
        <translation>Мінімальна оцінка</translation>
    </message>
    <message>
        <source>Pictures with at least this many stars</source>
        <translation>Зображення щонайменше з такою кількістю зірок</translation>
    </message>
    <message>
        <source>Any rating</source>
        <translation>Будь-яка оцінка</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <comment>a number of stars</comment>
        <translation>%1 або більше</translation>
    </message>
    <message>
        <source>Colour label</source>
        <translation>Кольорова позначка</translation>
    </message>
    <message>
        <source>Pictures with this colour label</source>
        <translation>Зображення з цією кольоровою позначкою</translation>
    </message>
    <message>
        <source>Any label</source>
        <translation>Будь-яка позначка</translation>
    </message>
    <message>
        <source>Pick state</source>
        <translation>Стан вибору</translation>
    </message>
    <message>
        <source>Picked, rejected or unmarked pictures</source>
        <translation>Вибрані, відхилені або непозначені зображення</translation>
    </message>
    <message>
        <source>Picked or not</source>
        <translation>Вибрані чи ні</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Вибрані</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Відхилені</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Непозначені</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Мітка</translation>
    </message>
    <message>
        <source>The tag chosen in the tag tree; click to stop filtering by it</source>
        <translation>Мітка, вибрана в дереві міток; клацніть, щоб припинити фільтрування за нею</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Очистити фільтр</translation>
    </message>
    <message>
        <source>Show the whole folder again</source>
        <translation>Знову показати всю теку</translation>
    </message>
    <message>
        <source>Save as smart album…</source>
        <translation>Зберегти пошук…</translation>
    </message>
    <message>
        <source>Save as smart album</source>
        <translation>Зберегти як розумний альбом</translation>
    </message>
    <message>
        <source>Keep this search under a name in the Organize tab; it lists what matches each time it is opened</source>
        <translation>Зберегти цей пошук під назвою на вкладці «Упорядкування»; він показує відповідні зображення щоразу, коли його відкривають</translation>
    </message>
    <message>
        <source>Taken from</source>
        <translation>Знято від</translation>
    </message>
    <message>
        <source>Taken on or after this day</source>
        <translation>Знято цього дня або пізніше</translation>
    </message>
    <message>
        <source>Taken until</source>
        <translation>Знято до</translation>
    </message>
    <message>
        <source>Taken on or before this day</source>
        <translation>Знято цього дня або раніше</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>A part of the camera&apos;s make or model</source>
        <translation>Частина назви виробника чи моделі камери</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Формат файлу</translation>
    </message>
    <message>
        <source>Pictures of this file format</source>
        <translation>Зображення цього формату файлу</translation>
    </message>
    <message>
        <source>Any format</source>
        <translation>Будь-який формат</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Розташування</translation>
    </message>
    <message>
        <source>Pictures with or without a GPS position</source>
        <translation>Зображення з розташуванням GPS або без нього</translation>
    </message>
    <message>
        <source>With or without position</source>
        <translation>З розташуванням чи без</translation>
    </message>
    <message>
        <source>With position</source>
        <translation>З розташуванням</translation>
    </message>
    <message>
        <source>Without position</source>
        <translation>Без розташування</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Мітки</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Дерево міток</translation>
    </message>
    <message>
        <source>Show or hide the tag tree</source>
        <translation>Показати або сховати дерево міток</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Часова шкала</translation>
    </message>
    <message>
        <source>Show or hide the timeline</source>
        <translation>Показати або сховати часову шкалу</translation>
    </message>
    <message>
        <source>Search problem</source>
        <translation>Проблема пошуку</translation>
    </message>
    <message>
        <source>Tag: %1 ✕</source>
        <translation>Мітка: %1 ✕</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Мітка %1</translation>
    </message>
</context>
<context>
    <name>FilterCategory</name>
    <message>
        <source>Transition</source>
        <translation>Перехід</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Розмиття</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>ColorAdjust</source>
        <translation>Корекція кольору</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Композиція</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Викривлення</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>Генератор</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Геометрія</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Плитки</translation>
    </message>
</context>
<context>
    <name>FilterDescription</name>
    <message>
        <source>The picture to filter</source>
        <translation>Зображення для фільтрування</translation>
    </message>
    <message>
        <source>The second picture</source>
        <translation>Друге зображення</translation>
    </message>
    <message>
        <source>How far the transition has gone, in per cent</source>
        <translation>Наскільки просунувся перехід, у відсотках</translation>
    </message>
    <message>
        <source>Centre of the effect</source>
        <translation>Центр ефекту</translation>
    </message>
    <message>
        <source>Width to height ratio of the effect&apos;s circle</source>
        <translation>Співвідношення ширини й висоти кола ефекту</translation>
    </message>
    <message>
        <source>Seed of the random pattern</source>
        <translation>Початкове значення випадкового візерунка</translation>
    </message>
    <message>
        <source>Averages every pixel with its square neighbourhood</source>
        <translation>Усереднює кожен піксель із квадратною околицею</translation>
    </message>
    <message>
        <source>Size of the box (2 pixels per unit)</source>
        <translation>Розмір квадрата (2 пікселі на одиницю)</translation>
    </message>
    <message>
        <source>Smears the picture along a direction, as in a moving camera</source>
        <translation>Розмазує зображення в одному напрямку, як під час руху камери</translation>
    </message>
    <message>
        <source>Direction of the blur in degrees</source>
        <translation>Напрямок розмиття в градусах</translation>
    </message>
    <message>
        <source>Length of the blur in pixels</source>
        <translation>Довжина розмиття в пікселях</translation>
    </message>
    <message>
        <source>Soft blur with a bell-shaped falloff</source>
        <translation>М’яке розмиття з дзвоноподібним спадом</translation>
    </message>
    <message>
        <source>Radius (standard deviation) in pixels</source>
        <translation>Радіус (стандартне відхилення) в пікселях</translation>
    </message>
    <message>
        <source>Zoom blur towards a centre</source>
        <translation>Радіальне розмиття до центру</translation>
    </message>
    <message>
        <source>Strength of the zoom</source>
        <translation>Сила наближення</translation>
    </message>
    <message>
        <source>Makes one colour transparent</source>
        <translation>Робить один колір прозорим</translation>
    </message>
    <message>
        <source>The colour that becomes transparent</source>
        <translation>Колір, що стає прозорим</translation>
    </message>
    <message>
        <source>How far a colour may be from the key</source>
        <translation>Наскільки колір може відрізнятися від ключового</translation>
    </message>
    <message>
        <source>Negative of the picture</source>
        <translation>Негатив зображення</translation>
    </message>
    <message>
        <source>Turns brightness into opacity (of Second when given)</source>
        <translation>Перетворює яскравість на непрозорість (другого зображення, якщо задано)</translation>
    </message>
    <message>
        <source>Optional mask picture</source>
        <translation>Необов’язкове зображення-маска</translation>
    </message>
    <message>
        <source>Grey tones only</source>
        <translation>Лише відтінки сірого</translation>
    </message>
    <message>
        <source>Makes the bright parts glow</source>
        <translation>Додає сяйва яскравим ділянкам</translation>
    </message>
    <message>
        <source>Strength of the glow</source>
        <translation>Сила сяйва</translation>
    </message>
    <message>
        <source>Strength of the picture</source>
        <translation>Сила зображення</translation>
    </message>
    <message>
        <source>Colour saturation of the glow</source>
        <translation>Насиченість кольору сяйва</translation>
    </message>
    <message>
        <source>Colour saturation of the picture</source>
        <translation>Насиченість кольору зображення</translation>
    </message>
    <message>
        <source>Brightness and contrast</source>
        <translation>Яскравість і контраст</translation>
    </message>
    <message>
        <source>Added brightness</source>
        <translation>Додана яскравість</translation>
    </message>
    <message>
        <source>Contrast factor (1 = unchanged)</source>
        <translation>Коефіцієнт контрасту (1 = без змін)</translation>
    </message>
    <message>
        <source>Deepens the dark parts</source>
        <translation>Поглиблює темні ділянки</translation>
    </message>
    <message>
        <source>Strength of the gloom</source>
        <translation>Сила затемнення</translation>
    </message>
    <message>
        <source>Colour saturation of the gloom</source>
        <translation>Насиченість кольору затемнення</translation>
    </message>
    <message>
        <source>Turns all hues around the colour wheel</source>
        <translation>Повертає всі відтінки по колу кольорів</translation>
    </message>
    <message>
        <source>Hue shift (1 = half a turn)</source>
        <translation>Зсув відтінку (1 = пів оберту)</translation>
    </message>
    <message>
        <source>Draws Target over the picture</source>
        <translation>Малює ціль поверх зображення</translation>
    </message>
    <message>
        <source>Swirl in rings turning in alternate directions</source>
        <translation>Вихор кільцями, що обертаються в протилежні боки</translation>
    </message>
    <message>
        <source>Number of rings</source>
        <translation>Кількість кілець</translation>
    </message>
    <message>
        <source>Turn of each ring (radians)</source>
        <translation>Поворот кожного кільця (радіани)</translation>
    </message>
    <message>
        <source>Horizontal light bands</source>
        <translation>Горизонтальні світлі смуги</translation>
    </message>
    <message>
        <source>Number of bands over the picture height</source>
        <translation>Кількість смуг на висоту зображення</translation>
    </message>
    <message>
        <source>Contrast of the bands</source>
        <translation>Контраст смуг</translation>
    </message>
    <message>
        <source>Magnifying glass</source>
        <translation>Лупа</translation>
    </message>
    <message>
        <source>Radius of the lens in pixels</source>
        <translation>Радіус лінзи в пікселях</translation>
    </message>
    <message>
        <source>Enlargement inside the lens</source>
        <translation>Збільшення всередині лінзи</translation>
    </message>
    <message>
        <source>Pulls the picture towards the centre</source>
        <translation>Стягує зображення до центру</translation>
    </message>
    <message>
        <source>Radius of the pinch in pixels</source>
        <translation>Радіус стиснення в пікселях</translation>
    </message>
    <message>
        <source>Strength of the pinch</source>
        <translation>Сила стиснення</translation>
    </message>
    <message>
        <source>Rings as on water</source>
        <translation>Кола, як на воді</translation>
    </message>
    <message>
        <source>Height of the ripples in pixels</source>
        <translation>Висота брижів у пікселях</translation>
    </message>
    <message>
        <source>Ripples per 100 pixels</source>
        <translation>Брижів на 100 пікселів</translation>
    </message>
    <message>
        <source>Shift of the ripples</source>
        <translation>Зсув брижів</translation>
    </message>
    <message>
        <source>Magnifying glass with a soft rim</source>
        <translation>Лупа з м’яким краєм</translation>
    </message>
    <message>
        <source>Radius of the full enlargement in pixels</source>
        <translation>Радіус повного збільшення в пікселях</translation>
    </message>
    <message>
        <source>Radius where the lens ends in pixels</source>
        <translation>Радіус, де закінчується лінза, у пікселях</translation>
    </message>
    <message>
        <source>Whirls the picture around a centre</source>
        <translation>Закручує зображення навколо центру</translation>
    </message>
    <message>
        <source>Turn at the centre (radians)</source>
        <translation>Поворот у центрі (радіани)</translation>
    </message>
    <message>
        <source>Waves across the picture</source>
        <translation>Хвилі через зображення</translation>
    </message>
    <message>
        <source>Phase of the waves</source>
        <translation>Фаза хвиль</translation>
    </message>
    <message>
        <source>Length of a wave in pixels</source>
        <translation>Довжина хвилі в пікселях</translation>
    </message>
    <message>
        <source>Bends the left and right sides along two curves</source>
        <translation>Вигинає лівий і правий боки вздовж двох кривих</translation>
    </message>
    <message>
        <source>Top end of the left curve</source>
        <translation>Верхній кінець лівої кривої</translation>
    </message>
    <message>
        <source>First control of the left curve</source>
        <translation>Перша контрольна точка лівої кривої</translation>
    </message>
    <message>
        <source>Second control of the left curve</source>
        <translation>Друга контрольна точка лівої кривої</translation>
    </message>
    <message>
        <source>Bottom end of the left curve</source>
        <translation>Нижній кінець лівої кривої</translation>
    </message>
    <message>
        <source>Top end of the right curve</source>
        <translation>Верхній кінець правої кривої</translation>
    </message>
    <message>
        <source>First control of the right curve</source>
        <translation>Перша контрольна точка правої кривої</translation>
    </message>
    <message>
        <source>Second control of the right curve</source>
        <translation>Друга контрольна точка правої кривої</translation>
    </message>
    <message>
        <source>Bottom end of the right curve</source>
        <translation>Нижній кінець правої кривої</translation>
    </message>
    <message>
        <source>Fills the picture with a colour</source>
        <translation>Заливає зображення кольором</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Колір заливки</translation>
    </message>
    <message>
        <source>Paints the picture&apos;s shape in one colour, keeping its transparency</source>
        <translation>Зафарбовує форму зображення одним кольором, зберігаючи прозорість</translation>
    </message>
    <message>
        <source>Turns and scales the picture about a centre</source>
        <translation>Обертає й масштабує зображення навколо центру</translation>
    </message>
    <message>
        <source>Turn in degrees (clockwise)</source>
        <translation>Поворот у градусах (за годинниковою стрілкою)</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Коефіцієнт масштабу</translation>
    </message>
    <message>
        <source>Cuts out a rectangle</source>
        <translation>Вирізає прямокутник</translation>
    </message>
    <message>
        <source>Top left corner of the cut-out</source>
        <translation>Верхній лівий кут вирізу</translation>
    </message>
    <message>
        <source>Bottom right corner</source>
        <translation>Нижній правий кут</translation>
    </message>
    <message>
        <source>Moves the picture&apos;s corners</source>
        <translation>Переміщує кути зображення</translation>
    </message>
    <message>
        <source>Where the top left corner goes</source>
        <translation>Куди переходить верхній лівий кут</translation>
    </message>
    <message>
        <source>Where the top right corner goes</source>
        <translation>Куди переходить верхній правий кут</translation>
    </message>
    <message>
        <source>Where the bottom right corner goes</source>
        <translation>Куди переходить нижній правий кут</translation>
    </message>
    <message>
        <source>Where the bottom left corner goes</source>
        <translation>Куди переходить нижній лівий кут</translation>
    </message>
    <message>
        <source>Relief in grey</source>
        <translation>Рельєф у сірому</translation>
    </message>
    <message>
        <source>Depth of the relief</source>
        <translation>Глибина рельєфу</translation>
    </message>
    <message>
        <source>Distance of the relief in pixels</source>
        <translation>Відстань рельєфу в пікселях</translation>
    </message>
    <message>
        <source>Coloured glow around the picture&apos;s shape</source>
        <translation>Кольорове сяйво навколо форми зображення</translation>
    </message>
    <message>
        <source>Size of the glow in pixels</source>
        <translation>Розмір сяйва в пікселях</translation>
    </message>
    <message>
        <source>Colour of the glow</source>
        <translation>Колір сяйва</translation>
    </message>
    <message>
        <source>Coloured glow inside the picture&apos;s edges</source>
        <translation>Кольорове сяйво всередині країв зображення</translation>
    </message>
    <message>
        <source>Pencil drawing on white paper</source>
        <translation>Малюнок олівцем на білому папері</translation>
    </message>
    <message>
        <source>Width of the strokes in pixels</source>
        <translation>Ширина штрихів у пікселях</translation>
    </message>
    <message>
        <source>Coloured pencil drawing</source>
        <translation>Малюнок кольоровими олівцями</translation>
    </message>
    <message>
        <source>Large square pixels</source>
        <translation>Великі квадратні пікселі</translation>
    </message>
    <message>
        <source>Number of blocks across the picture</source>
        <translation>Кількість блоків по ширині зображення</translation>
    </message>
    <message>
        <source>Mirror image below the picture</source>
        <translation>Дзеркальне відображення під зображенням</translation>
    </message>
    <message>
        <source>Opacity of the reflection</source>
        <translation>Непрозорість відображення</translation>
    </message>
    <message>
        <source>Height of the reflection</source>
        <translation>Висота відображення</translation>
    </message>
    <message>
        <source>Old brown photograph</source>
        <translation>Стара коричнева фотографія</translation>
    </message>
    <message>
        <source>Strength of the tint</source>
        <translation>Сила тонування</translation>
    </message>
    <message>
        <source>Crisper edges</source>
        <translation>Чіткіші краї</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Cartoon with flat colours and outlines</source>
        <translation>Мультфільм із плоскими кольорами й контурами</translation>
    </message>
    <message>
        <source>Number of tones per colour</source>
        <translation>Кількість тонів на колір</translation>
    </message>
    <message>
        <source>Repeats the picture in tiles</source>
        <translation>Повторює зображення плитками</translation>
    </message>
    <message>
        <source>Tiles from top to bottom</source>
        <translation>Плитки згори донизу</translation>
    </message>
    <message>
        <source>Tiles from left to right</source>
        <translation>Плитки зліва направо</translation>
    </message>
    <message>
        <source>Shift of every other row of tiles</source>
        <translation>Зсув кожного другого рядка плиток</translation>
    </message>
    <message>
        <source>Shift of every other column of tiles</source>
        <translation>Зсув кожного другого стовпця плиток</translation>
    </message>
    <message>
        <source>Rings of swirl carry one picture into the other</source>
        <translation>Кільця вихору переносять одне зображення в інше</translation>
    </message>
    <message>
        <source>Turn of the rings</source>
        <translation>Поворот кілець</translation>
    </message>
    <message>
        <source>Venetian blinds close over the first picture</source>
        <translation>Жалюзі закриваються над першим зображенням</translation>
    </message>
    <message>
        <source>Number of blinds</source>
        <translation>Кількість планок жалюзі</translation>
    </message>
    <message>
        <source>The new picture runs down from the top</source>
        <translation>Нове зображення стікає згори</translation>
    </message>
    <message>
        <source>Blurs out and back in</source>
        <translation>Розмиття й повернення різкості</translation>
    </message>
    <message>
        <source>Blur at the middle of the way</source>
        <translation>Розмиття посередині переходу</translation>
    </message>
    <message>
        <source>Over-exposes to white and back</source>
        <translation>Пересвітлення до білого й назад</translation>
    </message>
    <message>
        <source>A growing circle reveals the new picture</source>
        <translation>Коло, що росте, відкриває нове зображення</translation>
    </message>
    <message>
        <source>Softness of the circle&apos;s rim</source>
        <translation>М’якість краю кола</translation>
    </message>
    <message>
        <source>How fast the circle grows (1 = covers at the end)</source>
        <translation>Швидкість росту кола (1 = закриває наприкінці)</translation>
    </message>
    <message>
        <source>Crumples the picture like paper</source>
        <translation>Зминає зображення, як папір</translation>
    </message>
    <message>
        <source>Depth of the creases</source>
        <translation>Глибина складок</translation>
    </message>
    <message>
        <source>Pixel by pixel</source>
        <translation>Піксель за пікселем</translation>
    </message>
    <message>
        <source>The picture falls away in strips</source>
        <translation>Зображення опадає смугами</translation>
    </message>
    <message>
        <source>Cross-fade</source>
        <translation>Плавне перетікання</translation>
    </message>
    <message>
        <source>A soft line sweeps across</source>
        <translation>М’яка лінія проходить через зображення</translation>
    </message>
    <message>
        <source>Where the line starts</source>
        <translation>Де починається лінія</translation>
    </message>
    <message>
        <source>Where the line moves to</source>
        <translation>Куди рухається лінія</translation>
    </message>
    <message>
        <source>Tilt of the line (1 = 45 degrees)</source>
        <translation>Нахил лінії (1 = 45 градусів)</translation>
    </message>
    <message>
        <source>Softness of the line</source>
        <translation>М’якість лінії</translation>
    </message>
    <message>
        <source>Zooms into the centre</source>
        <translation>Наближення до центру</translation>
    </message>
    <message>
        <source>Blocks grow and shrink again</source>
        <translation>Блоки збільшуються й знову зменшуються</translation>
    </message>
    <message>
        <source>Ripples spread from the centre</source>
        <translation>Брижі розходяться від центру</translation>
    </message>
    <message>
        <source>Height of the ripples</source>
        <translation>Висота брижів</translation>
    </message>
    <message>
        <source>Crumples and turns</source>
        <translation>Зминання й обертання</translation>
    </message>
    <message>
        <source>Colours flare up and settle</source>
        <translation>Кольори спалахують і згасають</translation>
    </message>
    <message>
        <source>A growing diamond reveals the new picture</source>
        <translation>Ромб, що росте, відкриває нове зображення</translation>
    </message>
    <message>
        <source>Softness of the rim</source>
        <translation>М’якість краю</translation>
    </message>
    <message>
        <source>The new picture pushes the old one out</source>
        <translation>Нове зображення виштовхує старе</translation>
    </message>
    <message>
        <source>Direction of the slide as a vector (x, y)</source>
        <translation>Напрямок зсуву як вектор (x, y)</translation>
    </message>
    <message>
        <source>Turns the page from a corner</source>
        <translation>Перегортає сторінку з кута</translation>
    </message>
    <message>
        <source>Where the corner is pulled to</source>
        <translation>Куди тягнеться кут</translation>
    </message>
    <message>
        <source>The corner that turns</source>
        <translation>Кут, що перегортається</translation>
    </message>
    <message>
        <source>Depth of the page&apos;s shadow</source>
        <translation>Глибина тіні сторінки</translation>
    </message>
    <message>
        <source>Whirls from one picture into the other</source>
        <translation>Вихор з одного зображення в інше</translation>
    </message>
    <message>
        <source>Turn at the middle of the way</source>
        <translation>Поворот посередині переходу</translation>
    </message>
    <message>
        <source>Melts through a water surface</source>
        <translation>Розтікається крізь поверхню води</translation>
    </message>
    <message>
        <source>Height of the waves</source>
        <translation>Висота хвиль</translation>
    </message>
    <message>
        <source>Waves carry the new picture in</source>
        <translation>Хвилі приносять нове зображення</translation>
    </message>
    <message>
        <source>The picture wobbles into the next</source>
        <translation>Зображення переходить у наступне з хитанням</translation>
    </message>
    <message>
        <source>Optional picture on the back of the page</source>
        <translation>Необов’язкове зображення на звороті сторінки</translation>
    </message>
</context>
<context>
    <name>FilterName</name>
    <message>
        <source>BoxBlur</source>
        <translation>Розмиття квадратом</translation>
    </message>
    <message>
        <source>DirectionalBlur</source>
        <translation>Розмиття в напрямку</translation>
    </message>
    <message>
        <source>GaussianBlur</source>
        <translation>Розмиття за Гаусом</translation>
    </message>
    <message>
        <source>RadialBlur</source>
        <translation>Радіальне розмиття</translation>
    </message>
    <message>
        <source>ColorKeyAlpha</source>
        <translation>Прозорість за кольором</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Інвертувати</translation>
    </message>
    <message>
        <source>MaskToAlpha</source>
        <translation>Маска в прозорість</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Монохром</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>Сяйво</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Gloom</source>
        <translation>Затемнення</translation>
    </message>
    <message>
        <source>HueAdjust</source>
        <translation>Корекція відтінку</translation>
    </message>
    <message>
        <source>NormalBlend</source>
        <translation>Звичайне накладання</translation>
    </message>
    <message>
        <source>BandedSwirl</source>
        <translation>Смуговий вихор</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Смуги</translation>
    </message>
    <message>
        <source>Magnify</source>
        <translation>Лупа</translation>
    </message>
    <message>
        <source>Pinch</source>
        <translation>Стиснення</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Брижі</translation>
    </message>
    <message>
        <source>SmoothMagnify</source>
        <translation>М’яка лупа</translation>
    </message>
    <message>
        <source>Swirl</source>
        <translation>Вихор</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Хвиля</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Вигин</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>FillRGB</source>
        <translation>Заливка RGB</translation>
    </message>
    <message>
        <source>AffineTransform</source>
        <translation>Афінне перетворення</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрізання</translation>
    </message>
    <message>
        <source>PerspectiveTransform</source>
        <translation>Перспектива</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Тиснення</translation>
    </message>
    <message>
        <source>GlowFilter</source>
        <translation>Сяйво</translation>
    </message>
    <message>
        <source>InnerGlowFilter</source>
        <translation>Внутрішнє сяйво</translation>
    </message>
    <message>
        <source>PaperSketch</source>
        <translation>Ескіз на папері</translation>
    </message>
    <message>
        <source>PencilStroke</source>
        <translation>Олівець</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Пікселізація</translation>
    </message>
    <message>
        <source>ReflectionFilter</source>
        <translation>Відображення</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Сепія</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Різкість</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>Мультфільм</translation>
    </message>
    <message>
        <source>Tiler</source>
        <translation>Плитки</translation>
    </message>
    <message>
        <source>BandedSwirlTransition</source>
        <translation>Перехід «Смуговий вихор»</translation>
    </message>
    <message>
        <source>BlindTransition</source>
        <translation>Перехід «Жалюзі»</translation>
    </message>
    <message>
        <source>BloodTransition</source>
        <translation>Перехід «Стікання»</translation>
    </message>
    <message>
        <source>BlurTransition</source>
        <translation>Перехід «Розмиття»</translation>
    </message>
    <message>
        <source>BrightTransition</source>
        <translation>Перехід «Яскравість»</translation>
    </message>
    <message>
        <source>CircleTransition</source>
        <translation>Перехід «Коло»</translation>
    </message>
    <message>
        <source>CrumpleTransition</source>
        <translation>Перехід «Зминання»</translation>
    </message>
    <message>
        <source>DissolveTransition</source>
        <translation>Перехід «Розчинення»</translation>
    </message>
    <message>
        <source>DropTransition</source>
        <translation>Перехід «Падіння»</translation>
    </message>
    <message>
        <source>FadeTransition</source>
        <translation>Перехід «Згасання»</translation>
    </message>
    <message>
        <source>LineTransition</source>
        <translation>Перехід «Лінія»</translation>
    </message>
    <message>
        <source>MagnifyTransition</source>
        <translation>Перехід «Лупа»</translation>
    </message>
    <message>
        <source>PixelateTransition</source>
        <translation>Перехід «Пікселізація»</translation>
    </message>
    <message>
        <source>RippleTransition</source>
        <translation>Перехід «Брижі»</translation>
    </message>
    <message>
        <source>RotateCrumpleTransition</source>
        <translation>Перехід «Зминання з обертанням»</translation>
    </message>
    <message>
        <source>SaturateTransition</source>
        <translation>Перехід «Насичення»</translation>
    </message>
    <message>
        <source>ShapeTransition</source>
        <translation>Перехід «Форма»</translation>
    </message>
    <message>
        <source>SlideTransition</source>
        <translation>Перехід «Зсув»</translation>
    </message>
    <message>
        <source>SwipeTransition</source>
        <translation>Перехід «Перегортання»</translation>
    </message>
    <message>
        <source>SwirlTransition</source>
        <translation>Перехід «Вихор»</translation>
    </message>
    <message>
        <source>WaterTransition</source>
        <translation>Перехід «Вода»</translation>
    </message>
    <message>
        <source>WaveTransition</source>
        <translation>Перехід «Хвиля»</translation>
    </message>
    <message>
        <source>WiggleTransition</source>
        <translation>Перехід «Хитання»</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Filter categories</source>
        <translation>Категорії фільтрів</translation>
    </message>
    <message>
        <source>Select Filter Category</source>
        <translation>Виберіть категорію фільтрів</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Фільтри</translation>
    </message>
    <message>
        <source>Select Filter</source>
        <translation>Виберіть фільтр</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Параметри фільтра</translation>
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
        <translation>Вхід</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ціль</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Поступ</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>AspectRatio</source>
        <translation>Пропорції</translation>
    </message>
    <message>
        <source>RandomSeed</source>
        <translation>Випадкове початкове значення</translation>
    </message>
    <message>
        <source>BlurAmount</source>
        <translation>Сила розмиття</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Кут</translation>
    </message>
    <message>
        <source>ColorKey</source>
        <translation>Ключовий колір</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Друге</translation>
    </message>
    <message>
        <source>BloomIntensity</source>
        <translation>Сила сяйва</translation>
    </message>
    <message>
        <source>BaseIntensity</source>
        <translation>Сила основи</translation>
    </message>
    <message>
        <source>BloomSaturation</source>
        <translation>Насиченість сяйва</translation>
    </message>
    <message>
        <source>BaseSaturation</source>
        <translation>Насиченість основи</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яскравість</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>GloomIntensity</source>
        <translation>Сила затемнення</translation>
    </message>
    <message>
        <source>GloomSaturation</source>
        <translation>Насиченість затемнення</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Відтінок</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Смуги</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>BandDensity</source>
        <translation>Щільність смуг</translation>
    </message>
    <message>
        <source>BandIntensity</source>
        <translation>Сила смуг</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радіус</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Збільшення</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Амплітуда</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Фаза</translation>
    </message>
    <message>
        <source>InnerRadius</source>
        <translation>Внутрішній радіус</translation>
    </message>
    <message>
        <source>OuterRadius</source>
        <translation>Зовнішній радіус</translation>
    </message>
    <message>
        <source>SpiralStrength</source>
        <translation>Сила спіралі</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>WaveSize</source>
        <translation>Розмір хвилі</translation>
    </message>
    <message>
        <source>LeftStart</source>
        <translation>Лівий початок</translation>
    </message>
    <message>
        <source>LeftControl1</source>
        <translation>Ліва контрольна 1</translation>
    </message>
    <message>
        <source>LeftControl2</source>
        <translation>Ліва контрольна 2</translation>
    </message>
    <message>
        <source>LeftEnd</source>
        <translation>Лівий кінець</translation>
    </message>
    <message>
        <source>RightStart</source>
        <translation>Правий початок</translation>
    </message>
    <message>
        <source>RightControl1</source>
        <translation>Права контрольна 1</translation>
    </message>
    <message>
        <source>RightControl2</source>
        <translation>Права контрольна 2</translation>
    </message>
    <message>
        <source>RightEnd</source>
        <translation>Правий кінець</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>LeftTop</source>
        <translation>Ліворуч угорі</translation>
    </message>
    <message>
        <source>RightBottom</source>
        <translation>Праворуч унизу</translation>
    </message>
    <message>
        <source>TopLeft</source>
        <translation>Верхній лівий</translation>
    </message>
    <message>
        <source>TopRight</source>
        <translation>Верхній правий</translation>
    </message>
    <message>
        <source>BottomRight</source>
        <translation>Нижній правий</translation>
    </message>
    <message>
        <source>BottomLeft</source>
        <translation>Нижній лівий</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>brushSize</source>
        <translation>Розмір пензля</translation>
    </message>
    <message>
        <source>BlockCount</source>
        <translation>Кількість блоків</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозорість</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Довжина</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Рівні</translation>
    </message>
    <message>
        <source>VerticalTileCount</source>
        <translation>Плиток по вертикалі</translation>
    </message>
    <message>
        <source>HorizontalTileCount</source>
        <translation>Плиток по горизонталі</translation>
    </message>
    <message>
        <source>HorizontalOffset</source>
        <translation>Зсув по горизонталі</translation>
    </message>
    <message>
        <source>VerticalOffset</source>
        <translation>Зсув по вертикалі</translation>
    </message>
    <message>
        <source>NumberOfBlinds</source>
        <translation>Кількість жалюзі</translation>
    </message>
    <message>
        <source>FuzzyAmount</source>
        <translation>Розмитість</translation>
    </message>
    <message>
        <source>CircleSize</source>
        <translation>Розмір кола</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Початок</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Зсув</translation>
    </message>
    <message>
        <source>SlideAmount</source>
        <translation>Величина зсуву</translation>
    </message>
    <message>
        <source>MousePoint</source>
        <translation>Точка курсора</translation>
    </message>
    <message>
        <source>CornerPoint</source>
        <translation>Точка кута</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Глибина</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Зворот</translation>
    </message>
</context>
<context>
    <name>FlickrClient</name>
    <message>
        <source>flickr did not start the sign-in.</source>
        <translation>flickr не розпочав вхід.</translation>
    </message>
    <message>
        <source>flickr did not accept the sign-in.</source>
        <translation>flickr не прийняв вхід.</translation>
    </message>
    <message>
        <source>flickr gave no access token.</source>
        <translation>flickr не надав маркер доступу.</translation>
    </message>
    <message>
        <source>Not signed in to flickr.</source>
        <translation>Вхід до flickr не виконано.</translation>
    </message>
    <message>
        <source>flickr refused the request: %1</source>
        <translation>flickr відхилив запит: %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>причину не вказано</translation>
    </message>
    <message>
        <source>flickr has no picture for photo %1.</source>
        <translation>flickr не має зображення для фото %1.</translation>
    </message>
    <message>
        <source>flickr refused the upload: %1</source>
        <translation>flickr відхилив вивантаження: %1</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>No camera was found on this computer. Connect a camera (or allow this program to use it) and open the Camera window again.</source>
        <translation>На цьому комп’ютері не знайдено камери. Підключіть камеру (або дозвольте цій програмі її використовувати) і знову відкрийте вікно «Камера».</translation>
    </message>
</context>
<context>
    <name>GooglePhotosClient</name>
    <message>
        <source>Google Photos gave no upload token.</source>
        <translation>Google Photos не надав маркер вивантаження.</translation>
    </message>
    <message>
        <source>Google Photos did not add &quot;%1&quot;: %2</source>
        <translation>Google Photos не додав «%1»: %2</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>причину не вказано</translation>
    </message>
    <message>
        <source>Google Photos opened no picker session.</source>
        <translation>Google Photos не відкрив сеанс вибору.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Photo Edit</source>
        <translation>Редагування фото</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Слайд-шоу</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Упорядкування</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Малювання</translation>
    </message>
    <message>
        <source>Distribute</source>
        <translation>Поширення</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Мультимедіа</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
</context>
<context>
    <name>HtmlAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>не вдалося замінити теку %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>не вдалося створити теку %1</translation>
    </message>
    <message>
        <source>the thumbnail width must be 50 to 600 and the height 50 to 750</source>
        <translation>ширина мініатюри має бути від 50 до 600, а висота — від 50 до 750</translation>
    </message>
    <message>
        <source>the thumbnail width and height must be numbers</source>
        <translation>ширина й висота мініатюри мають бути числами</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>сторінці потрібна назва</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>не вдалося створити теку в %1: %2</translation>
    </message>
    <message>
        <source>ReSizing File - %1 To %2</source>
        <translation>Зміна розміру файлу %1 до %2</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>the part to send lies outside the file</source>
        <translation>частина для надсилання лежить поза файлом</translation>
    </message>
    <message>
        <source>The address %1 redirects more than %2 times.</source>
        <translation>Адреса %1 переспрямовує понад %2 разів.</translation>
    </message>
    <message>
        <source>The address %1 redirects to something that is not a web address; it was not followed.</source>
        <translation>Адреса %1 переспрямовує на щось, що не є вебадресою; перехід не виконано.</translation>
    </message>
    <message>
        <source>The address %1 redirects from a secure to an insecure address; it was not followed.</source>
        <translation>Адреса %1 переспрямовує із захищеної на незахищену адресу; перехід не виконано.</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Передавання скасовано.</translation>
    </message>
    <message>
        <source>The connection to %1 was cut before the answer was complete.</source>
        <translation>З’єднання з %1 обірвалося до завершення відповіді.</translation>
    </message>
    <message>
        <source>The answer from %1 is larger than the limit of %2 MB.</source>
        <translation>Відповідь від %1 перевищує обмеження %2 МБ.</translation>
    </message>
    <message>
        <source>The server at %1 sent an answer whose header is larger than %2 KB; the transfer was ended.</source>
        <translation>Сервер %1 надіслав відповідь із заголовком понад %2 КБ; передавання припинено.</translation>
    </message>
    <message>
        <source>The server at %1 did not complete the header of its answer within %2 seconds.</source>
        <translation>Сервер %1 не завершив заголовок відповіді протягом %2 с.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer within %2 seconds.</source>
        <translation>Сервер %1 не відповів протягом %2 с.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged.</source>
        <translation>Не вдалося розпакувати відповідь від %1: стиснені дані пошкоджено.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than the limit of %2 MB.</source>
        <translation>Не вдалося розпакувати відповідь від %1: після розпакування вона перевищує обмеження %2 МБ.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: it expands to more than %2 times its size, which no real answer does.</source>
        <translation>Не вдалося розпакувати відповідь від %1: вона розпаковується в понад %2 разів більший обсяг, чого не буває зі справжньою відповіддю.</translation>
    </message>
    <message>
        <source>The server at %1 refused the connection (nothing answers at that address and port).</source>
        <translation>Сервер %1 відмовив у з’єднанні (за цією адресою й портом ніщо не відповідає).</translation>
    </message>
    <message>
        <source>The server %1 was not found.</source>
        <translation>Сервер %1 не знайдено.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation>Сервер %1 не відповів вчасно.</translation>
    </message>
    <message>
        <source>The connection to %1 failed.</source>
        <translation>Не вдалося з’єднатися з %1.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>Не вдалося встановити захищене з’єднання з %1: %2</translation>
    </message>
    <message>
        <source>The transfer from %1 failed: %2</source>
        <translation>Не вдалося передати дані з %1: %2</translation>
    </message>
    <message>
        <source>The server %1 answered &quot;%2%3&quot; for %4.</source>
        <translation>Сервер %1 відповів «%2%3» на %4.</translation>
    </message>
    <message>
        <source>The answer from %1 could not be unpacked: its compressed data is damaged or cut short.</source>
        <translation>Не вдалося розпакувати відповідь від %1: стиснені дані пошкоджено або обрізано.</translation>
    </message>
</context>
<context>
    <name>ImportSource</name>
    <message>
        <source>The folder %1 is gone.</source>
        <translation>Теки %1 більше немає.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Скасовано.</translation>
    </message>
    <message>
        <source>libgphoto2 does not know the camera &quot;%1&quot;.</source>
        <translation>libgphoto2 не знає камеру «%1».</translation>
    </message>
    <message>
        <source>No port %1.</source>
        <translation>Немає порту %1.</translation>
    </message>
    <message>
        <source>Cannot open %1 at %2: %3</source>
        <translation>Не вдалося відкрити %1 на %2: %3</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не вдалося прочитати %1: %2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Недостатньо пам’яті.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 не є текою.</translation>
    </message>
    <message>
        <source>Another camera is open; close it first.</source>
        <translation>Відкрито іншу камеру; спершу закрийте її.</translation>
    </message>
    <message>
        <source>No camera or phone found on USB.</source>
        <translation>На USB не знайдено камери чи телефону.</translation>
    </message>
    <message>
        <source>No camera or phone found at %1.</source>
        <translation>На %1 не знайдено камери чи телефону.</translation>
    </message>
</context>
<context>
    <name>ImportStore</name>
    <message>
        <source>Cannot make the folder %1.</source>
        <translation>Не вдалося створити теку %1.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не вдалося відкрити %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be set aside.</source>
        <translation>%1 пошкоджено, і його не вдалося відкласти.</translation>
    </message>
    <message>
        <source>The list of imported files is not open.</source>
        <translation>Список імпортованих файлів не відкрито.</translation>
    </message>
</context>
<context>
    <name>Importer</name>
    <message>
        <source>unknown field {%1}</source>
        <translation>невідоме поле {%1}</translation>
    </message>
    <message>
        <source>a { without its } or the other way round</source>
        <translation>{ без } або навпаки</translation>
    </message>
    <message>
        <source>a name cannot hold a /</source>
        <translation>назва не може містити /</translation>
    </message>
    <message>
        <source>the folders are made under the destination: no / at the start</source>
        <translation>теки створюються в місці призначення: без / на початку</translation>
    </message>
    <message>
        <source>no . or .. in the folders</source>
        <translation>без . чи .. у теках</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>назва порожня</translation>
    </message>
    <message>
        <source>the template is empty</source>
        <translation>шаблон порожній</translation>
    </message>
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Не вдалося створити теку %1: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>Не вдалося записати в %1: %2</translation>
    </message>
    <message>
        <source>The templates do not work: %1</source>
        <translation>Шаблони не працюють: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>%1 is not remembered as imported: %2</source>
        <translation>%1 не запам’ятано як імпортований: %2</translation>
    </message>
    <message>
        <source>%1 file imported (%2)</source>
        <translation>Імпортовано файлів: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 files imported (%2)</source>
        <translation>Імпортовано файлів: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 already at their place</source>
        <translation>%1 вже на своєму місці</translation>
    </message>
    <message>
        <source>%1 imported before</source>
        <translation>%1 імпортовано раніше</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>помилок: %1</translation>
    </message>
    <message>
        <source>%1 deleted from the device</source>
        <translation>%1 видалено з пристрою</translation>
    </message>
    <message>
        <source>%1 could not be deleted from the device</source>
        <translation>%1 не вдалося видалити з пристрою</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation>; скасовано</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 пікселів</translation>
    </message>
    <message>
        <source>%1 (%2 MP)</source>
        <comment>dimensions and megapixels</comment>
        <translation>%1 (%2 Мп)</translation>
    </message>
    <message>
        <source>%1, %2 m</source>
        <comment>position and altitude in metres</comment>
        <translation>%1, %2 м</translation>
    </message>
    <message>
        <source>Picture information</source>
        <translation>Відомості про зображення</translation>
    </message>
    <message>
        <source>Details of the chosen picture, with its caption and keywords</source>
        <translation>Відомості про вибране зображення, з підписом і ключовими словами</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Відомості</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a field&apos;s caption: File:</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>The picture&apos;s file name</source>
        <translation>Назва файлу зображення</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>The size of the file</source>
        <translation>Розмір файлу</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Розміри</translation>
    </message>
    <message>
        <source>Width and height, as shown</source>
        <translation>Ширина й висота, як показано</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Дата зйомки</translation>
    </message>
    <message>
        <source>When the picture was taken</source>
        <translation>Коли зроблено знімок</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>The camera&apos;s make and model</source>
        <translation>Виробник і модель камери</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Об’єктив</translation>
    </message>
    <message>
        <source>The lens the picture was taken with</source>
        <translation>Об’єктив, яким зроблено знімок</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Експозиція</translation>
    </message>
    <message>
        <source>Shutter time, aperture, ISO speed and focal length</source>
        <translation>Витримка, діафрагма, світлочутливість ISO і фокусна відстань</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Розташування</translation>
    </message>
    <message>
        <source>Where the picture was taken: latitude and longitude in degrees</source>
        <translation>Де зроблено знімок: широта й довгота в градусах</translation>
    </message>
    <message>
        <source>Show the position in the web browser</source>
        <translation>Показати розташування у браузері</translation>
    </message>
    <message>
        <source>Show on a Map</source>
        <translation>Показати на мапі</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Підпис</translation>
    </message>
    <message>
        <source>A caption kept in the picture&apos;s file</source>
        <translation>Підпис, що зберігається у файлі зображення</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Підпис:</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключові слова</translation>
    </message>
    <message>
        <source>Keywords kept in the picture&apos;s file, separated by commas</source>
        <translation>Ключові слова у файлі зображення, через кому</translation>
    </message>
    <message>
        <source>holiday, family</source>
        <translation>відпустка, родина</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Ключові слова:</translation>
    </message>
    <message>
        <source>Write the caption and keywords into the picture&apos;s file</source>
        <translation>Записати підпис і ключові слова у файл зображення</translation>
    </message>
    <message>
        <source>Save Caption and Keywords</source>
        <translation>Зберегти підпис і слова</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байтів</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 байтів)</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>Знято %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>Ключові слова: %1</translation>
    </message>
    <message>
        <source>Save the caption and keywords you typed for &quot;%1&quot;?</source>
        <translation>Зберегти введені підпис і ключові слова для «%1»?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a field and its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>невідомо</translation>
    </message>
    <message>
        <source>Choose a picture to see its details.</source>
        <translation>Виберіть зображення, щоб побачити відомості про нього.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Читання...</translation>
    </message>
    <message>
        <source>Pictures of this type cannot keep a caption or keywords.</source>
        <translation>Зображення цього типу не можуть зберігати підпис чи ключові слова.</translation>
    </message>
    <message>
        <source>The file is read-only: its caption and keywords cannot be changed.</source>
        <translation>Файл доступний лише для читання: його підпис і ключові слова не можна змінити.</translation>
    </message>
    <message>
        <source>The caption and keywords were not saved.</source>
        <translation>Підпис і ключові слова не збережено.</translation>
    </message>
    <message>
        <source>The caption and keywords of &quot;%1&quot; could not be saved: %2</source>
        <translation>Не вдалося зберегти підпис і ключові слова «%1»: %2</translation>
    </message>
    <message>
        <source>Caption and keywords saved.</source>
        <translation>Підпис і ключові слова збережено.</translation>
    </message>
</context>
<context>
    <name>KeepOne</name>
    <message>
        <source>%1 is gone; nothing was moved to the trash</source>
        <translation>%1 більше немає; нічого не переміщено до смітника</translation>
    </message>
    <message>
        <source>%1: the file is gone</source>
        <translation>%1: файлу більше немає</translation>
    </message>
</context>
<context>
    <name>KenBurns</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>Плавне наближення</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Випадково</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власний</translation>
    </message>
</context>
<context>
    <name>KeyringSecrets</name>
    <message>
        <source>The keyring did not answer in time.</source>
        <translation>Зв’язка ключів не відповіла вчасно.</translation>
    </message>
</context>
<context>
    <name>LanIdentity</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Не вдалося записати %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>Cannot make a key pair.</source>
        <translation>Не вдалося створити пару ключів.</translation>
    </message>
    <message>
        <source>Cannot sign the certificate.</source>
        <translation>Не вдалося підписати сертифікат.</translation>
    </message>
    <message>
        <source>Cannot write the certificate.</source>
        <translation>Не вдалося записати сертифікат.</translation>
    </message>
    <message>
        <source>Cannot move the unreadable %1 aside.</source>
        <translation>Не вдалося відкласти непридатний для читання %1.</translation>
    </message>
    <message>
        <source>The network certificate cannot be read.</source>
        <translation>Не вдалося прочитати мережевий сертифікат.</translation>
    </message>
</context>
<context>
    <name>LibraryStatus</name>
    <message>
        <source>Picture library</source>
        <translation>Бібліотека зображень</translation>
    </message>
    <message>
        <source>The picture library reads the pictures of its folders</source>
        <translation>Бібліотека зображень читає зображення зі своїх тек</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancel indexing</source>
        <translation>Скасувати індексування</translation>
    </message>
    <message>
        <source>Stop reading the pictures (what was read is kept)</source>
        <translation>Припинити читання зображень (прочитане буде збережено)</translation>
    </message>
    <message>
        <source>Writing marks: %1 of %2</source>
        <translation>Записування позначок: %1 з %2</translation>
    </message>
    <message>
        <source>Looking for pictures: %1 found</source>
        <translation>Пошук зображень: знайдено %1</translation>
    </message>
    <message>
        <source>Indexing pictures: %1 of %2</source>
        <translation>Індексування зображень: %1 з %2</translation>
    </message>
    <message>
        <source>Reading pictures to find duplicates: %1 of %2</source>
        <translation>Читання зображень для пошуку дублікатів: %1 з %2</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>the words searched for, quoted</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1+ stars</source>
        <translation>%1+ зірок</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>вибрані</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>відхилені</translation>
    </message>
    <message>
        <source>unmarked</source>
        <translation>непозначені</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from one day to another</comment>
        <translation>з %1 до %2</translation>
    </message>
    <message>
        <source>with position</source>
        <translation>з розташуванням</translation>
    </message>
    <message>
        <source>without position</source>
        <translation>без розташування</translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation>мітка %1</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Усі зображення</translation>
    </message>
    <message>
        <source>%1: %2 (%3 picture)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2 (зображень: %3)</translation>
    </message>
    <message>
        <source>%1: %2 (%3 pictures)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2 (зображень: %3)</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Не записано: %1</translation>
    </message>
    <message>
        <source>The picture library is still being opened; the search runs once it is.</source>
        <translation>Бібліотека зображень ще відкривається; пошук виконається, щойно вона відкриється.</translation>
    </message>
    <message>
        <source>The search could not be run: %1</source>
        <translation>Не вдалося виконати пошук: %1</translation>
    </message>
    <message>
        <source>%1 is not in the picture library: search &quot;All pictures&quot;, or add the folder to the library in Options</source>
        <translation>%1 немає в бібліотеці зображень: шукайте в «Усі зображення» або додайте теку до бібліотеки в параметрах</translation>
    </message>
    <message>
        <source>Tagging %1 picture with %2</source>
        <translation>Додавання мітки %2 до зображень: %1</translation>
    </message>
    <message>
        <source>Tagging %1 pictures with %2</source>
        <translation>Додавання мітки %2 до зображень: %1</translation>
    </message>
    <message>
        <source>Smart Album</source>
        <translation>Розумний альбом</translation>
    </message>
    <message>
        <source>Choose what the smart album should find first: words, marks, dates, a camera or a tag.</source>
        <translation>Спершу виберіть, що має знаходити розумний альбом: слова, позначки, дати, камеру чи мітку.</translation>
    </message>
    <message>
        <source>Save as Smart Album</source>
        <translation>Зберегти як розумний альбом</translation>
    </message>
    <message>
        <source>Name of the smart album:</source>
        <translation>Назва розумного альбому:</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already. Replace its search?</source>
        <translation>Розумний альбом «%1» уже існує. Замінити його пошук?</translation>
    </message>
    <message>
        <source>The smart album was not saved: %1</source>
        <translation>Розумний альбом не збережено: %1</translation>
    </message>
    <message>
        <source>Smart album &quot;%1&quot; saved</source>
        <translation>Розумний альбом «%1» збережено</translation>
    </message>
</context>
<context>
    <name>LosslessJpeg</name>
    <message>
        <source>no turn</source>
        <translation>без повороту</translation>
    </message>
    <message>
        <source>a flip from left to right</source>
        <translation>віддзеркалення зліва направо</translation>
    </message>
    <message>
        <source>a flip from top to bottom</source>
        <translation>віддзеркалення згори донизу</translation>
    </message>
    <message>
        <source>a flip across the diagonal</source>
        <translation>віддзеркалення за діагоналлю</translation>
    </message>
    <message>
        <source>a flip across the other diagonal</source>
        <translation>віддзеркалення за іншою діагоналлю</translation>
    </message>
    <message>
        <source>a quarter turn clockwise</source>
        <translation>поворот на чверть за годинниковою стрілкою</translation>
    </message>
    <message>
        <source>a half turn</source>
        <translation>поворот на пів оберту</translation>
    </message>
    <message>
        <source>a quarter turn anticlockwise</source>
        <translation>поворот на чверть проти годинникової стрілки</translation>
    </message>
    <message>
        <source>%1 pixel column at the right edge</source>
        <translation>стовпців пікселів біля правого краю: %1</translation>
    </message>
    <message>
        <source>%1 pixel columns at the right edge</source>
        <translation>стовпців пікселів біля правого краю: %1</translation>
    </message>
    <message>
        <source>%1 pixel row at the bottom edge</source>
        <translation>рядків пікселів біля нижнього краю: %1</translation>
    </message>
    <message>
        <source>%1 pixel rows at the bottom edge</source>
        <translation>рядків пікселів біля нижнього краю: %1</translation>
    </message>
    <message>
        <source>The picture is %1 x %2 pixels, which is not a multiple of the JPEG block size (%3 x %4), so it cannot be turned without re-encoding. Trimming the %5 lets it be turned without any loss.</source>
        <translation>Зображення має розмір %1 x %2 пікселів, що не кратне розміру блоку JPEG (%3 x %4), тож його не можна повернути без перекодування. Обрізання (%5) дає змогу повернути його без жодних втрат.</translation>
    </message>
    <message>
        <source> and the </source>
        <translation> і </translation>
    </message>
    <message>
        <source>The JPEG transformer could not be started.</source>
        <translation>Не вдалося запустити перетворювач JPEG.</translation>
    </message>
    <message>
        <source>Not a JPEG picture.</source>
        <translation>Це не зображення JPEG.</translation>
    </message>
    <message>
        <source>Not a JPEG picture: %1</source>
        <translation>Це не зображення JPEG: %1</translation>
    </message>
    <message>
        <source>The picture is too large to turn.</source>
        <translation>Зображення завелике для повороту.</translation>
    </message>
    <message>
        <source>The picture could not be turned: %1</source>
        <translation>Не вдалося повернути зображення: %1</translation>
    </message>
    <message>
        <source>The turned picture could not be read back.</source>
        <translation>Не вдалося прочитати повернуте зображення.</translation>
    </message>
</context>
<context>
    <name>MailArea</name>
    <message>
        <source>Mail toolbar</source>
        <translation>Панель пошти</translation>
    </message>
    <message>
        <source>Mail tools</source>
        <translation>Інструменти пошти</translation>
    </message>
    <message>
        <source>EMail account</source>
        <translation>Обліковий запис пошти</translation>
    </message>
    <message>
        <source>Select EMail Account to send and receive EMail</source>
        <translation>Виберіть обліковий запис для надсилання й отримання пошти</translation>
    </message>
    <message>
        <source>SetUp</source>
        <translation>Налаштувати</translation>
    </message>
    <message>
        <source>Setup New EMail Account</source>
        <translation>Налаштувати новий обліковий запис пошти</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Отримати</translation>
    </message>
    <message>
        <source>Receive EMail for Selected EMail Account</source>
        <translation>Отримати пошту для вибраного облікового запису</translation>
    </message>
    <message>
        <source>New</source>
        <comment>a new EMail</comment>
        <translation>Новий</translation>
    </message>
    <message>
        <source>Create New EMail</source>
        <translation>Створити новий лист</translation>
    </message>
    <message>
        <source>New or Send</source>
        <translation>Новий або надіслати</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Відповісти</translation>
    </message>
    <message>
        <source>Reply to the EMail shown</source>
        <translation>Відповісти на показаний лист</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Переслати</translation>
    </message>
    <message>
        <source>Forward the EMail shown</source>
        <translation>Переслати показаний лист</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete New EMail Message</source>
        <translation>Видалити новий лист</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Видалити лист</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Переглянути</translation>
    </message>
    <message>
        <source>View EMail</source>
        <translation>Переглянути лист</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Download Orvane</source>
        <translation>Завантажити Orvane</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Stop receiving, sending or reading EMail</source>
        <translation>Припинити отримання, надсилання чи читання пошти</translation>
    </message>
    <message>
        <source>Cancel mail work</source>
        <translation>Скасувати роботу з поштою</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Лист</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>Адреса відправника:</translation>
    </message>
    <message>
        <source>To EMail Address:</source>
        <translation>Адреса одержувача:</translation>
    </message>
    <message>
        <source>Cc:</source>
        <translation>Копія:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Листи:</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Текст листа</translation>
    </message>
    <message>
        <source>Attachments:</source>
        <translation>Вкладення:</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Вкладення</translation>
    </message>
    <message>
        <source>Double-click to open an attachment in the editor</source>
        <translation>Двічі клацніть, щоб відкрити вкладення в редакторі</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Add attachment</source>
        <translation>Додати вкладення</translation>
    </message>
    <message>
        <source>Add File as Attachment to EMail</source>
        <translation>Додати файл як вкладення до листа</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save attachment</source>
        <translation>Зберегти вкладення</translation>
    </message>
    <message>
        <source>Save File received as attachment to folder</source>
        <translation>Зберегти отриманий у вкладенні файл у теку</translation>
    </message>
    <message>
        <source>Delete attachment</source>
        <translation>Видалити вкладення</translation>
    </message>
    <message>
        <source>Delete File Attachnent from List</source>
        <translation>Вилучити вкладений файл зі списку</translation>
    </message>
    <message>
        <source>Message date</source>
        <translation>Дата листа</translation>
    </message>
    <message>
        <source>Delete message on the server</source>
        <translation>Видалити лист на сервері</translation>
    </message>
    <message>
        <source>Delete Selected EMail Message</source>
        <translation>Видалити вибраний лист</translation>
    </message>
    <message>
        <source>Parts of the shown EMail that are not listed</source>
        <translation>Частини показаного листа, яких немає в списку</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>Download 32bit Orvane to Resolve 64 bit SSL Library Problem &amp; MediaPlayer Plays more MP4s etc. </source>
        <translation>Завантажте 32-бітну Orvane, щоб розв’язати проблему 64-бітної бібліотеки SSL, а медіапрогравач відтворював більше MP4 тощо. </translation>
    </message>
    <message>
        <source>Mail mode</source>
        <translation>Режим пошти</translation>
    </message>
    <message>
        <source> - Receive Mode - </source>
        <translation> - Режим отримання - </translation>
    </message>
    <message>
        <source>Mail progress</source>
        <translation>Поступ роботи з поштою</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Листи</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the sender of a mail</comment>
        <translation>Від</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Скасовано</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source> - Compose New - </source>
        <translation> - Новий лист - </translation>
    </message>
    <message>
        <source>There is no sender address: choose an EMail account, or set one up with SetUp.</source>
        <translation>Немає адреси відправника: виберіть обліковий запис пошти або налаштуйте його кнопкою «Налаштувати».</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>The attachments come to %1 MB. Many mail servers refuse messages over 25 MB. Send the message anyway?</source>
        <translation>Вкладення займають %1 МБ. Багато поштових серверів відхиляють листи понад 25 МБ. Усе одно надіслати лист?</translation>
    </message>
    <message>
        <source> - Reply Message Sent - </source>
        <translation> - Відповідь надіслано - </translation>
    </message>
    <message>
        <source> - Forward Message Sent - </source>
        <translation> - Пересланий лист надіслано - </translation>
    </message>
    <message>
        <source> - New Message Sent - </source>
        <translation> - Новий лист надіслано - </translation>
    </message>
    <message>
        <source> - Compose Reply - </source>
        <translation> - Написання відповіді - </translation>
    </message>
    <message>
        <source> - Forward Message - </source>
        <translation> - Пересилання листа - </translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Додати вкладення</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Усі файли</translation>
    </message>
    <message>
        <source>The Slide Show package could not be attached.</source>
        <translation>Не вдалося вкласти пакет слайд-шоу.</translation>
    </message>
    <message>
        <source>Open or save a picture before sending it.</source>
        <translation>Відкрийте або збережіть зображення, перш ніж надсилати його.</translation>
    </message>
    <message>
        <source>This message is no longer on the server: press Receive to list the messages again.</source>
        <translation>Цього листа більше немає на сервері: натисніть «Отримати», щоб знову отримати список листів.</translation>
    </message>
    <message>
        <source>The message &quot;%1&quot;</source>
        <translation>Лист «%1»</translation>
    </message>
    <message>
        <source>The message from %1</source>
        <translation>Лист від %1</translation>
    </message>
    <message>
        <source>The message in row %1</source>
        <translation>Лист у рядку %1</translation>
    </message>
    <message>
        <source>The message list is out of date (the connection to the mail server was renewed): press Receive, then choose the message again.</source>
        <translation>Список листів застарів (з’єднання з поштовим сервером було оновлено): натисніть «Отримати», потім знову виберіть лист.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Не вдалося прочитати %1: %2</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album just Sent to your Favorites?</source>
        <translation>Додати щойно надісланий фотоальбом до вибраного?</translation>
    </message>
    <message>
        <source>%1 is deleted on the server at the next Receive or Send.</source>
        <translation>%1 буде видалено на сервері під час наступного отримання чи надсилання.</translation>
    </message>
</context>
<context>
    <name>MailConnection</name>
    <message>
        <source>No mail server is set for this account.</source>
        <translation>Для цього облікового запису не задано поштового сервера.</translation>
    </message>
    <message>
        <source>No port is set for the mail server %1.</source>
        <translation>Для поштового сервера %1 не задано порту.</translation>
    </message>
    <message>
        <source>TLS is not available on this computer, so %1 cannot be reached securely.</source>
        <translation>TLS недоступний на цьому комп’ютері, тож до %1 не можна захищено під’єднатися.</translation>
    </message>
    <message>
        <source>The mail server %1 did not answer within %2 seconds.</source>
        <translation>Поштовий сервер %1 не відповів протягом %2 с.</translation>
    </message>
    <message>
        <source>Could not connect to the mail server %1: %2.</source>
        <translation>Не вдалося під’єднатися до поштового сервера %1: %2.</translation>
    </message>
    <message>
        <source>The connection to the mail server is closed.</source>
        <translation>З’єднання з поштовим сервером закрито.</translation>
    </message>
    <message>
        <source>The mail server %1 sent data before the secure connection began; the connection was closed.</source>
        <translation>Поштовий сервер %1 надіслав дані до початку захищеного з’єднання; з’єднання закрито.</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Скасовано</translation>
    </message>
    <message>
        <source>The mail server %1 could not prove its identity: %2. Nothing was sent. Check the server name, or ask the mail provider about its certificate.</source>
        <translation>Поштовий сервер %1 не зміг підтвердити свою справжність: %2. Нічого не надіслано. Перевірте назву сервера або запитайте поштового провайдера про його сертифікат.</translation>
    </message>
    <message>
        <source>The mail server %1 did not complete a secure connection within %2 seconds.</source>
        <translation>Поштовий сервер %1 не завершив встановлення захищеного з’єднання протягом %2 с.</translation>
    </message>
    <message>
        <source>A secure connection to the mail server %1 failed: %2.</source>
        <translation>Не вдалося встановити захищене з’єднання з поштовим сервером %1: %2.</translation>
    </message>
    <message>
        <source>The mail server %1 closed the connection.</source>
        <translation>Поштовий сервер %1 закрив з’єднання.</translation>
    </message>
    <message>
        <source>The connection to the mail server %1 was lost: %2.</source>
        <translation>З’єднання з поштовим сервером %1 втрачено: %2.</translation>
    </message>
    <message>
        <source>The mail server %1 sent a line longer than %2 bytes; the connection was closed.</source>
        <translation>Поштовий сервер %1 надіслав рядок, довший за %2 байтів; з’єднання закрито.</translation>
    </message>
</context>
<context>
    <name>MailMessage</name>
    <message>
        <source>%1 part(s) nested more than %2 levels deep</source>
        <translation>частин із вкладеністю понад %2 рівнів: %1</translation>
    </message>
    <message>
        <source>%1 part(s) beyond the first %2</source>
        <translation>частин понад перші %2: %1</translation>
    </message>
    <message>
        <source>Not shown: %1 of this message.</source>
        <translation>Не показано: %1 цього листа.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> і </translation>
    </message>
    <message>
        <source>The attachment %1 cannot be read: %2.</source>
        <translation>Не вдалося прочитати вкладення %1: %2.</translation>
    </message>
    <message>
        <source>The attachment %1 is larger than %2 MB.</source>
        <translation>Вкладення %1 більше за %2 МБ.</translation>
    </message>
</context>
<context>
    <name>MailWorker</name>
    <message>
        <source>The mail work failed.</source>
        <translation>Помилка роботи з поштою.</translation>
    </message>
</context>
<context>
    <name>MediaArea</name>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>The playing video. Space plays or pauses, the arrow keys seek and change the volume, a double click fills the window</source>
        <translation>Відео, що відтворюється. Пробіл — відтворення чи пауза, клавіші зі стрілками — перехід і гучність, подвійне клацання — на все вікно</translation>
    </message>
    <message>
        <source>Photo show</source>
        <translation>Фотопоказ</translation>
    </message>
    <message>
        <source>The album&apos;s photo show or the captured picture</source>
        <translation>Фотопоказ альбому або захоплене зображення</translation>
    </message>
    <message>
        <source>Vol</source>
        <comment>volume</comment>
        <translation>Гучн.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Гучність</translation>
    </message>
    <message>
        <source>Volume: the top is loudest</source>
        <translation>Гучність: угорі найгучніше</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Розташування</translation>
    </message>
    <message>
        <source>Position in the playing file; drag to seek</source>
        <translation>Позиція у файлі, що відтворюється; перетягніть для переходу</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Play or resume the media file</source>
        <translation>Відтворити або продовжити медіафайл</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Pause the media file</source>
        <translation>Призупинити медіафайл</translation>
    </message>
    <message>
        <source>Step Next</source>
        <translation>Наступний кадр</translation>
    </message>
    <message>
        <source>Show the next frame</source>
        <translation>Показати наступний кадр</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Повільніше</translation>
    </message>
    <message>
        <source>Play at half speed</source>
        <translation>Відтворювати з половинною швидкістю</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Швидше</translation>
    </message>
    <message>
        <source>Play at double speed</source>
        <translation>Відтворювати з подвійною швидкістю</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захопити</translation>
    </message>
    <message>
        <source>Capture the picture on screen</source>
        <translation>Захопити зображення з екрана</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Show Video Again</source>
        <translation>Показати відео знову</translation>
    </message>
    <message>
        <source>Video and music play lists</source>
        <translation>Списки відтворення відео й музики</translation>
    </message>
    <message>
        <source>Select Video, Muisc or List to Play</source>
        <translation>Виберіть відео, музику або список для відтворення</translation>
    </message>
    <message>
        <source>Photo album</source>
        <translation>Фотоальбом</translation>
    </message>
    <message>
        <source>Select Photo Album to Display with MP3 or instead of Video</source>
        <translation>Виберіть фотоальбом для показу з MP3 або замість відео</translation>
    </message>
    <message>
        <source>Time per photo</source>
        <translation>Час на фото</translation>
    </message>
    <message>
        <source>Select Time for Photo to Show</source>
        <translation>Виберіть, скільки показувати кожне фото</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Transition between photos</source>
        <translation>Перехід між фото</translation>
    </message>
    <message>
        <source>Select Transition between Photos</source>
        <translation>Виберіть перехід між фото</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показ</translation>
    </message>
    <message>
        <source>Start Show over with new Options</source>
        <translation>Почати показ заново з новими параметрами</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Поступ переходу</translation>
    </message>
    <message>
        <source>Progress of the transition between photos</source>
        <translation>Поступ переходу між фото</translation>
    </message>
    <message>
        <source>Save current Multimedia File to Media Organizer</source>
        <translation>Зберегти поточний мультимедійний файл в упорядник медіа</translation>
    </message>
    <message>
        <source>(passed over: %1)</source>
        <translation>(пропущено: %1)</translation>
    </message>
    <message numerus="yes">
        <source>(passed over %n files, the last: %1)</source>
        <translation>
            <numerusform>(пропущено %n файл, останній: %1)</numerusform>
            <numerusform>(пропущено %n файли, останній: %1)</numerusform>
            <numerusform>(пропущено %n файлів, останній: %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play %1 - going on with the next entry</source>
        <translation>Не вдалося відтворити %1 — перехід до наступного запису</translation>
    </message>
    <message>
        <source>Cannot play %1</source>
        <translation>Не вдалося відтворити %1</translation>
    </message>
    <message>
        <source>The list %1 has no files to play.</source>
        <translation>У списку %1 немає файлів для відтворення.</translation>
    </message>
    <message>
        <source>No file of the list %1 could be played; the last: %2</source>
        <translation>Не вдалося відтворити жодного файлу списку %1; останній: %2</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>Не вдалося відтворити %1: файлу немає.</translation>
    </message>
    <message>
        <source>Play a media file first, then add it to a play list.</source>
        <translation>Спершу відтворіть медіафайл, потім додайте його до списку відтворення.</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Додати медіа</translation>
    </message>
    <message>
        <source>Please Select a Music or Video Play List to View</source>
        <translation>Виберіть список відтворення музики чи відео для перегляду</translation>
    </message>
    <message>
        <source>Do you want to Add this Media File - %1 to - %2 ?</source>
        <translation>Додати медіафайл %1 до %2?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Do you want to Delete this Video - %1 from Video List - %2 ?</source>
        <translation>Видалити відео %1 зі списку відео %2?</translation>
    </message>
    <message>
        <source>There is no picture on screen to capture.</source>
        <translation>На екрані немає зображення для захоплення.</translation>
    </message>
    <message>
        <source>Captured to %1</source>
        <translation>Захоплено в %1</translation>
    </message>
    <message>
        <source>Please Select a Photo Album to View</source>
        <translation>Виберіть фотоальбом для перегляду</translation>
    </message>
    <message>
        <source>Please Stop Video Player before starting Slide Show.</source>
        <translation>Зупиніть відеопрогравач, перш ніж запускати слайд-шоу.</translation>
    </message>
    <message>
        <source>The album %1 has no pictures to show; the music plays on its own.</source>
        <translation>В альбомі %1 немає зображень для показу; музика грає окремо.</translation>
    </message>
    <message>
        <source>Cannot show %1</source>
        <translation>Не вдалося показати %1</translation>
    </message>
    <message>
        <source>Cannot show %1: %2</source>
        <translation>Не вдалося показати %1: %2</translation>
    </message>
</context>
<context>
    <name>MediaInput</name>
    <message>
        <source>The secure address %1 redirects to an insecure (http) address; it was not followed.</source>
        <translation>Захищена адреса %1 переспрямовує на незахищену (http) адресу; перехід не виконано.</translation>
    </message>
    <message>
        <source>The address %1 leads to the protocol &quot;%2&quot;, which the player does not open.</source>
        <translation>Адреса %1 веде до протоколу «%2», який програвач не відкриває.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: its certificate is not trusted.</source>
        <translation>Не вдалося встановити захищене з’єднання з %1: його сертифікат не є довіреним.</translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation>Не вказано назву файлу</translation>
    </message>
    <message>
        <source>The address %1 uses the protocol &quot;%2&quot;, which the player does not open (only http and https).</source>
        <translation>Адреса %1 використовує протокол «%2», який програвач не відкриває (лише http і https).</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не знайдено: %1</translation>
    </message>
    <message>
        <source>Cannot read file: %1</source>
        <translation>Не вдалося прочитати файл: %1</translation>
    </message>
    <message>
        <source>The file is empty: %1</source>
        <translation>Файл порожній: %1</translation>
    </message>
    <message>
        <source>Option is not key=value: %1</source>
        <translation>Параметр не у форматі ключ=значення: %1</translation>
    </message>
    <message>
        <source>Opening was cancelled or timed out: %1</source>
        <translation>Відкриття скасовано або вичерпано час очікування: %1</translation>
    </message>
    <message>
        <source>Not a media file: %1 (%2)</source>
        <translation>Це не медіафайл: %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Не вдалося відкрити %1: %2</translation>
    </message>
    <message>
        <source>Not a media file: %1</source>
        <translation>Це не медіафайл: %1</translation>
    </message>
    <message>
        <source>Not a media file (no stream information): %1</source>
        <translation>Це не медіафайл (немає відомостей про потоки): %1</translation>
    </message>
    <message>
        <source>Not a media file (no sound or picture): %1</source>
        <translation>Це не медіафайл (немає ні звуку, ні зображення): %1</translation>
    </message>
</context>
<context>
    <name>MediaModuleLoader</name>
    <message>
        <source>Video and sound files cannot be played or written: the module %1</source>
        <translation>Відео- й звукові файли не можна відтворювати чи записувати: модуль %1</translation>
    </message>
</context>
<context>
    <name>MergeSubTab</name>
    <message>
        <source>Open</source>
        <comment>verb: open a picture</comment>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Open Photo to Merge with current Photo</source>
        <translation>Відкрити фото для об’єднання з поточним</translation>
    </message>
    <message>
        <source>Merge area</source>
        <translation>Область об’єднання</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Виділити</translation>
    </message>
    <message>
        <source>Select Area to Merge</source>
        <translation>Виберіть область для об’єднання</translation>
    </message>
    <message>
        <source>Activate Area on Photo to Select for Merge</source>
        <translation>Увімкнути вибір області на фото для об’єднання</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Накласти</translation>
    </message>
    <message>
        <source>Merge with Photo</source>
        <translation>Об’єднати з фото</translation>
    </message>
    <message>
        <source>Activate Merge with Photo</source>
        <translation>Увімкнути об’єднання з фото</translation>
    </message>
    <message>
        <source>Merge source</source>
        <translation>Джерело об’єднання</translation>
    </message>
    <message>
        <source>Open Pictures To Merge with Picture Above</source>
        <translation>Відкрити зображення для об’єднання з зображенням вище</translation>
    </message>
    <message>
        <source>Bitmap Format Files | *.bmp;|Icon Files| *.ico;|Jpg Files| *.jpg;|Jpeg Files| *.jpeg;|Portable Network Graphics Format Files| *.png;|Graphic Interchange Format Files| *.gif;|TIFF Format Files| *.tif;|Windows Media Format Files| *.wmf;|All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</source>
        <comment>file dialog rows: translate the names only, keep every | and pattern</comment>
        <translation>Файли растрового формату | *.bmp;|Файли значків| *.ico;|Файли Jpg| *.jpg;|Файли Jpeg| *.jpeg;|Файли формату Portable Network Graphics| *.png;|Файли формату Graphic Interchange| *.gif;|Файли формату TIFF| *.tif;|Файли формату Windows Media| *.wmf;|Усі файли | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>the format cannot be written</source>
        <translation>цей формат не можна записати</translation>
    </message>
    <message>
        <source>the colour profile</source>
        <translation>колірний профіль</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 або %2</translation>
    </message>
    <message>
        <source>The file&apos;s format</source>
        <translation>Формат файлу</translation>
    </message>
    <message>
        <source>An %1 file</source>
        <comment>before a vowel</comment>
        <translation>Файл %1</translation>
    </message>
    <message>
        <source>A %1 file</source>
        <translation>Файл %1</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; they were left out.</source>
        <translation>%1 не може містити %2; їх пропущено.</translation>
    </message>
    <message>
        <source>%1 cannot hold %2; it was left out.</source>
        <translation>%1 не може містити %2; його пропущено.</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 were too large to carry over.</source>
        <translation>%1 зображення завеликі для перенесення.</translation>
    </message>
    <message>
        <source>The picture&apos;s %1 was too large to carry over.</source>
        <translation>%1 зображення завеликий для перенесення.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не вдалося прочитати «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не вдалося записати «%1»: %2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не існує.</translation>
    </message>
    <message>
        <source>The file is too large to change its caption.</source>
        <translation>Файл завеликий, щоб змінити його підпис.</translation>
    </message>
    <message>
        <source>The file is not a picture that can hold a caption.</source>
        <translation>Файл не є зображенням, що може містити підпис.</translation>
    </message>
    <message>
        <source>Pictures of this type cannot hold a caption or keywords.</source>
        <translation>Зображення цього типу не можуть містити підпис чи ключові слова.</translation>
    </message>
    <message>
        <source>The caption could not be written.</source>
        <translation>Не вдалося записати підпис.</translation>
    </message>
    <message>
        <source>The caption could not be written: %1</source>
        <translation>Не вдалося записати підпис: %1</translation>
    </message>
    <message>
        <source>The caption could not be written: out of memory.</source>
        <translation>Не вдалося записати підпис: недостатньо пам’яті.</translation>
    </message>
</context>
<context>
    <name>MotionEditor</name>
    <message>
        <source>Ken Burns rectangles</source>
        <translation>Прямокутники ефекту Кена Бернса</translation>
    </message>
    <message>
        <source>%1 % wide at %2 %, %3 %</source>
        <translation>Ширина %1 % у точці %2 %, %3 %</translation>
    </message>
    <message>
        <source>Where the view starts (solid, %1) and ends (dashed, %2) on the picture. Drag a rectangle to move it, its lower right corner to resize it; Space picks the other one, the arrow keys move the picked one, Shift with the arrow keys resizes it. Now picked: %3.</source>
        <translation>Де на зображенні починається (суцільний, %1) і закінчується (штриховий, %2) вигляд. Перетягніть прямокутник, щоб перемістити його, або його нижній правий кут, щоб змінити розмір; пробіл вибирає інший, клавіші зі стрілками переміщують вибраний, Shift зі стрілками змінює його розмір. Зараз вибрано: %3.</translation>
    </message>
    <message>
        <source>end</source>
        <comment>the rectangle where the view ends</comment>
        <translation>кінець</translation>
    </message>
    <message>
        <source>start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>початок</translation>
    </message>
    <message>
        <source>Select a picture of the show</source>
        <translation>Виберіть зображення показу</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>Початок</translation>
    </message>
    <message>
        <source>End</source>
        <comment>the rectangle where the view ends</comment>
        <translation>Кінець</translation>
    </message>
</context>
<context>
    <name>OAuth2Session</name>
    <message>
        <source>%1 gave no access token.</source>
        <translation>%1 не надав маркер доступу.</translation>
    </message>
    <message>
        <source>%1 did not accept the sign-in: %2</source>
        <translation>%1 не прийняв вхід: %2</translation>
    </message>
    <message>
        <source>Not signed in to %1.</source>
        <translation>Вхід до %1 не виконано.</translation>
    </message>
</context>
<context>
    <name>OptionsStore</name>
    <message>
        <source>its fields are not those of the options table</source>
        <translation>його поля не відповідають таблиці параметрів</translation>
    </message>
    <message>
        <source>Orvane Options</source>
        <translation>Параметри Orvane</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default options and does not change the file.</source>
        <translation>Не вдалося прочитати файл параметрів «%1» (%2) і відкласти його. Orvane використовує типові параметри й не змінює файл.</translation>
    </message>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts with the default options.</source>
        <translation>Не вдалося прочитати файл параметрів «%1» (%2). Його збережено як «%3», Orvane запускається з типовими параметрами.</translation>
    </message>
    <message>
        <source>The options cannot be saved: the file &quot;%1&quot; cannot be read and cannot be moved aside.</source>
        <translation>Не вдалося зберегти параметри: файл «%1» не вдалося прочитати й відкласти.</translation>
    </message>
</context>
<context>
    <name>OrganizeArea</name>
    <message>
        <source>Albums and play lists</source>
        <translation>Альбоми та списки відтворення</translation>
    </message>
    <message>
        <source>Photo albums, video play lists and music play lists; double click to open, Delete to remove, drop files on a list to add them</source>
        <translation>Фотоальбоми, списки відтворення відео й музики; двічі клацніть, щоб відкрити, Delete — вилучити, перетягніть файли на список, щоб додати їх</translation>
    </message>
    <message>
        <source>Pictures of the album</source>
        <translation>Зображення альбому</translation>
    </message>
    <message>
        <source>The pictures of the current photo album; double click to edit one</source>
        <translation>Зображення поточного фотоальбому; двічі клацніть, щоб редагувати</translation>
    </message>
    <message>
        <source>Details of the album or entry</source>
        <translation>Відомості про альбом або запис</translation>
    </message>
    <message>
        <source>Enter Photo Album or Photo Name</source>
        <translation>Введіть назву фотоальбому або фото</translation>
    </message>
    <message>
        <source>Enter Name of Photo Album</source>
        <translation>Введіть назву фотоальбому</translation>
    </message>
    <message>
        <source>Photo Album Description or Photo Description</source>
        <translation>Опис фотоальбому або фото</translation>
    </message>
    <message>
        <source>Enter Description of Photo Album</source>
        <translation>Введіть опис фотоальбому</translation>
    </message>
    <message>
        <source>Photo Album Icon Location or Photo File Location</source>
        <translation>Розташування значка фотоальбому або файлу фото</translation>
    </message>
    <message>
        <source>Select location of Icon to show for Photo Album, Video Play List or Music Play List - Double Click to Locate</source>
        <translation>Виберіть розташування значка для фотоальбому, списку відео або музики — двічі клацніть, щоб вибрати</translation>
    </message>
    <message>
        <source>Photo Album or Photo Search Word</source>
        <translation>Слово для пошуку фотоальбому або фото</translation>
    </message>
    <message>
        <source>Enter Search word for Photo or Album</source>
        <translation>Введіть слово для пошуку фото або альбому</translation>
    </message>
    <message>
        <source>Photo Album or Photo File Comments</source>
        <translation>Коментарі до фотоальбому або файлу фото</translation>
    </message>
    <message>
        <source>Enter Comments for Photo or Album</source>
        <translation>Введіть коментарі до фото або альбому</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Пріоритет</translation>
    </message>
    <message>
        <source>Set Priority</source>
        <translation>Задати пріоритет</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Група</translation>
    </message>
    <message>
        <source>Select Group</source>
        <translation>Виберіть групу</translation>
    </message>
    <message>
        <source>Select Photo Album or Play Lists for Files</source>
        <translation>Виберіть фотоальбом або список відтворення для файлів</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музика</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новий</translation>
    </message>
    <message>
        <source>Add New Photo Album or Play List</source>
        <translation>Додати новий фотоальбом або список відтворення</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save Photo Album or Play List</source>
        <translation>Зберегти фотоальбом або список відтворення</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete Photo or File from Album or Play List</source>
        <translation>Вилучити фото або файл з альбому чи списку відтворення</translation>
    </message>
    <message>
        <source>Add Media</source>
        <translation>Додати медіа</translation>
    </message>
    <message>
        <source>Add Files to Photo Album or Play List</source>
        <translation>Додати файли до фотоальбому або списку відтворення</translation>
    </message>
    <message>
        <source>View Photo</source>
        <translation>Переглянути фото</translation>
    </message>
    <message>
        <source>Edit Description</source>
        <translation>Редагувати опис</translation>
    </message>
    <message>
        <source>Move to Album...</source>
        <translation>Перемістити до альбому...</translation>
    </message>
    <message>
        <source>Copy to Album...</source>
        <translation>Копіювати до альбому...</translation>
    </message>
    <message>
        <source>Move the selected picture into another photo album</source>
        <translation>Перемістити вибране зображення до іншого фотоальбому</translation>
    </message>
    <message>
        <source>Put the selected picture into another photo album as well</source>
        <translation>Додати вибране зображення також до іншого фотоальбому</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Видалити всі</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Упорядкувати за назвою</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>Упорядкувати за розташуванням</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>Упорядкувати за датою додавання</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>Упорядкувати за типом файлу</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Альбом</translation>
    </message>
    <message>
        <source>Save current Media Organizer Information</source>
        <translation>Зберегти поточні відомості упорядника медіа</translation>
    </message>
    <message>
        <source>Enter %1 Comments Here</source>
        <translation>Введіть коментарі до %1 тут</translation>
    </message>
    <message>
        <source>Enter Comments Here</source>
        <translation>Введіть коментарі тут</translation>
    </message>
    <message>
        <source>Cannot play %1: the file is not there.</source>
        <translation>Не вдалося відтворити %1: файлу немає.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Відкрити зображення</translation>
    </message>
    <message>
        <source>Add to Album</source>
        <translation>Додати до альбому</translation>
    </message>
    <message>
        <source>You must Enter a Photo Album Name and Description before saving.</source>
        <translation>Перш ніж зберігати, введіть назву й опис фотоальбому.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Упорядник</translation>
    </message>
    <message>
        <source>Nmae already used.</source>
        <translation>Назва вже використовується.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>title of the file window</comment>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo Album - %1 ?</source>
        <translation>Видалити фотоальбом %1?</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo - %1 from Photo Album %2 ?</source>
        <translation>Вилучити фото %1 з фотоальбому %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Favorite Records ?</source>
        <translation>Видалити всі записи вибраного?</translation>
    </message>
    <message>
        <source>You must Select Video Play List, Music to Music Play List or Photo Albums.</source>
        <translation>Виберіть список відтворення відео, музики або фотоальбом.</translation>
    </message>
    <message>
        <source>You must can only Add Videos to Video Play Lists, Music to Music Play Lists and Photos to Photo Albums.

%1 was not added.</source>
        <translation>До списків відтворення відео можна додавати лише відео, до списків музики — лише музику, а до фотоальбомів — лише фото.

%1 не додано.</translation>
    </message>
    <message>
        <source>%1 was not added: there is no such file (%2).</source>
        <translation>%1 не додано: такого файлу немає (%2).</translation>
    </message>
    <message>
        <source>Select a picture of a photo album first</source>
        <translation>Спершу виберіть зображення у фотоальбомі</translation>
    </message>
    <message>
        <source>There is no other photo album to copy %1 to</source>
        <translation>Немає іншого фотоальбому, куди можна скопіювати %1</translation>
    </message>
    <message>
        <source>There is no other photo album to move %1 to</source>
        <translation>Немає іншого фотоальбому, куди можна перемістити %1</translation>
    </message>
    <message>
        <source>Copy to Album</source>
        <translation>Копіювати до альбому</translation>
    </message>
    <message>
        <source>Move to Album</source>
        <translation>Перемістити до альбому</translation>
    </message>
    <message>
        <source>Copy %1 from %2 to the album:</source>
        <translation>Копіювати %1 з %2 до альбому:</translation>
    </message>
    <message>
        <source>Move %1 from %2 to the album:</source>
        <translation>Перемістити %1 з %2 до альбому:</translation>
    </message>
    <message>
        <source>Copied %1 to %2</source>
        <translation>%1 скопійовано до %2</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>%1 переміщено до %2</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n pictures to %1</source>
        <translation>
            <numerusform>%n зображення скопійовано до %1</numerusform>
            <numerusform>%n зображення скопійовано до %1</numerusform>
            <numerusform>%n зображень скопійовано до %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n pictures to %1</source>
        <translation>
            <numerusform>%n зображення переміщено до %1</numerusform>
            <numerusform>%n зображення переміщено до %1</numerusform>
            <numerusform>%n зображень переміщено до %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is already in %2: not added twice</source>
        <translation>%1 вже є в %2: повторно не додано</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures are already in %1: not added twice</source>
        <translation>
            <numerusform>%n зображення вже є в %1: повторно не додано</numerusform>
            <numerusform>%n зображення вже є в %1: повторно не додано</numerusform>
            <numerusform>%n зображень уже є в %1: повторно не додано</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is of another kind than %2 holds: left where it was</source>
        <translation>%1 має інший тип, ніж вміщує %2: залишено на місці</translation>
    </message>
    <message numerus="yes">
        <source>%n files are of another kind than %1 holds: left where they were</source>
        <translation>
            <numerusform>%n файл має інший тип, ніж вміщує %1: залишено на місці</numerusform>
            <numerusform>%n файли мають інший тип, ніж вміщує %1: залишено на місці</numerusform>
            <numerusform>%n файлів має інший тип, ніж вміщує %1: залишено на місці</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is in %2 already</source>
        <translation>%1 вже є в %2</translation>
    </message>
</context>
<context>
    <name>OrganizerStore</name>
    <message>
        <source>01 - Marked Delete</source>
        <translation>01 - Позначено для видалення</translation>
    </message>
    <message>
        <source>02 - Lowest Priority</source>
        <translation>02 - Найнижчий пріоритет</translation>
    </message>
    <message>
        <source>03 - Low Priority</source>
        <translation>03 - Низький пріоритет</translation>
    </message>
    <message>
        <source>04 - Will Keep</source>
        <translation>04 - Залишити</translation>
    </message>
    <message>
        <source>05 - Medium Priority</source>
        <translation>05 - Середній пріоритет</translation>
    </message>
    <message>
        <source>06-  Better than Average</source>
        <translation>06-  Краще за середнє</translation>
    </message>
    <message>
        <source>07 - Valuable</source>
        <translation>07 - Цінне</translation>
    </message>
    <message>
        <source>08 - Very Valuable</source>
        <translation>08 - Дуже цінне</translation>
    </message>
    <message>
        <source>09 - Important</source>
        <translation>09 - Важливе</translation>
    </message>
    <message>
        <source>10 - Very Important</source>
        <translation>10 - Дуже важливе</translation>
    </message>
    <message>
        <source>The album table is full: %1 can hold at most %2 MB, and this change would pass that. Nothing was added or changed; everything already stored is kept. Delete albums or entries that are no longer needed to make room.</source>
        <translation>Таблиця альбомів заповнена: %1 вміщує щонайбільше %2 МБ, а ця зміна перевищила б обмеження. Нічого не додано й не змінено; усе збережене залишається. Видаліть непотрібні альбоми чи записи, щоб звільнити місце.</translation>
    </message>
    <message>
        <source>the album table</source>
        <translation>таблиця альбомів</translation>
    </message>
</context>
<context>
    <name>OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Сталася неочікувана помилка.</translation>
    </message>
</context>
<context>
    <name>OrvaneStyle</name>
    <message>
        <source>More tools</source>
        <translation>Інші інструменти</translation>
    </message>
    <message>
        <source>Shows the toolbar&apos;s buttons that do not fit in the window</source>
        <translation>Показує кнопки панелі інструментів, що не вміщуються у вікні</translation>
    </message>
</context>
<context>
    <name>OrvaneTool</name>
    <message>
        <source>usage: orvane-tool album html FOLDER OUTDIR [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip FILE]</source>
        <translation>використання: orvane-tool album html ТЕКА ВИХТЕКА [--style classic|modern] [--per-page N] [--title T]
       [--description D] [--web] [--zip ФАЙЛ]</translation>
    </message>
    <message>
        <source>orvane-tool album html: --style is classic or modern</source>
        <translation>orvane-tool album html: --style має бути classic або modern</translation>
    </message>
    <message>
        <source>orvane-tool album html: --per-page needs a number above 0</source>
        <translation>orvane-tool album html: --per-page потребує числа, більшого за 0</translation>
    </message>
    <message>
        <source>orvane-tool album html: unknown option %1</source>
        <translation>orvane-tool album html: невідомий параметр %1</translation>
    </message>
    <message>
        <source>orvane-tool album html: no folder %1</source>
        <translation>orvane-tool album html: немає теки %1</translation>
    </message>
    <message>
        <source>orvane-tool album html: no pictures in %1</source>
        <translation>orvane-tool album html: немає зображень у %1</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>зображень</translation>
    </message>
    <message>
        <source>thumbnails</source>
        <translation>мініатюр</translation>
    </message>
    <message>
        <source>orvane-tool album html: %1</source>
        <translation>orvane-tool album html: %1</translation>
    </message>
    <message>
        <source>%1 pictures, %2 in the album: %3</source>
        <translation>Зображень: %1, %2 в альбомі: %3</translation>
    </message>
    <message>
        <source>%1 pictures, %2 thumbnails, %3 pages (%4 x %5 a page): %6</source>
        <translation>Зображень: %1, мініатюр: %2, сторінок: %3 (%4 x %5 на сторінку): %6</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не вдалося прочитати: %1</translation>
    </message>
    <message>
        <source>zip: %1</source>
        <translation>zip: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool album add [--root DIR] ALBUM FILE...</source>
        <translation>використання: orvane-tool album add [--root ТЕКА] АЛЬБОМ ФАЙЛ...</translation>
    </message>
    <message>
        <source>usage: orvane-tool album list [--root DIR] [ALBUM]</source>
        <translation>використання: orvane-tool album list [--root ТЕКА] [АЛЬБОМ]</translation>
    </message>
    <message>
        <source>orvane-tool album %1: unknown option %2</source>
        <translation>orvane-tool album %1: невідомий параметр %2</translation>
    </message>
    <message>
        <source>orvane-tool album list: no albums in %1</source>
        <translation>orvane-tool album list: немає альбомів у %1</translation>
    </message>
    <message>
        <source>orvane-tool album add: cannot make the folder %1</source>
        <translation>orvane-tool album add: не вдалося створити теку %1</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2 cannot be read: %3</source>
        <translation>orvane-tool album %1: не вдалося прочитати %2: %3</translation>
    </message>
    <message>
        <source>not a file, not added: %1</source>
        <translation>не файл, не додано: %1</translation>
    </message>
    <message>
        <source>already in %1: %2</source>
        <translation>вже в %1: %2</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 додано до %2</translation>
    </message>
    <message>
        <source>orvane-tool album %1: %2</source>
        <translation>orvane-tool album %1: %2</translation>
    </message>
    <message>
        <source>       orvane-tool album list [--root DIR] [ALBUM] | album add [--root DIR] ALBUM FILE...</source>
        <translation>       orvane-tool album list [--root ТЕКА] [АЛЬБОМ] | album add [--root ТЕКА] АЛЬБОМ ФАЙЛ...</translation>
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
        <translation>album html ТЕКА ВИХТЕКА [--style classic|modern] [--per-page N] [--title T] [--description D]
           [--web] [--zip ФАЙЛ]
    HTML-альбом зображень ТЕКИ: ВИХТЕКА/index.htm і наступні сторінки, мініатюри в
    ВИХТЕКА/QLRZ_ThumbNails; щонайбільше N зображень на сторінку (типово 30); --web пов’язує
    зображення за назвою замість їхнього розташування на цьому комп’ютері. --style modern: одна сторінка
    ВИХТЕКА/index.htm із сіткою під будь-який екран і повноекранним переглядачем, мініатюри,
    копії розміру екрана (а з --web і самі зображення) у ВИХТЕКА/index_album
  album list [--root ТЕКА] [АЛЬБОМ]
    фотоальбоми кореневої теки ТЕКА (типово поточна тека) або зображення альбому,
    по одному в рядку
  album add [--root ТЕКА] АЛЬБОМ ФАЙЛ...
    файли додаються до фотоальбому АЛЬБОМ (створюється, якщо його немає); запущена Orvane з
    цією кореневою текою показує їх одразу</translation>
    </message>
    <message>
        <source>filter apply: --target needs a file</source>
        <translation>filter apply: --target потребує файлу</translation>
    </message>
    <message>
        <source>filter apply: --repeat needs a count from 1 to 100000</source>
        <translation>filter apply: --repeat потребує кількості від 1 до 100000</translation>
    </message>
    <message>
        <source>filter apply: unknown option %1</source>
        <translation>filter apply: невідомий параметр %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]</source>
        <translation>використання: orvane-tool filter apply НАЗВА ВХІД ВИХІД [ПАРАМЕТР=ЗНАЧЕННЯ ...] [--target ФАЙЛ] [--repeat N]</translation>
    </message>
    <message>
        <source>filter apply: unknown filter &apos;%1&apos; (see &apos;orvane-tool filter list&apos;)</source>
        <translation>filter apply: невідомий фільтр «%1» (див. «orvane-tool filter list»)</translation>
    </message>
    <message>
        <source>filter apply: cannot read picture &apos;%1&apos;</source>
        <translation>filter apply: не вдалося прочитати зображення «%1»</translation>
    </message>
    <message>
        <source>filter apply: %1 has no parameter &apos;%2&apos;</source>
        <translation>filter apply: %1 не має параметра «%2»</translation>
    </message>
    <message>
        <source>filter apply: bad value &apos;%1&apos; for %2 parameter %3</source>
        <translation>filter apply: неправильне значення «%1» для параметра %3 типу %2</translation>
    </message>
    <message>
        <source>filter apply: the filter gave no picture</source>
        <translation>filter apply: фільтр не дав зображення</translation>
    </message>
    <message>
        <source>filter apply: cannot write &apos;%1&apos;: %2</source>
        <translation>filter apply: не вдалося записати «%1»: %2</translation>
    </message>
    <message>
        <source>usage: orvane-tool filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]
  PARAM=VALUE: a number, &quot;x,y&quot; for a point, &quot;#AARRGGBB&quot; for a colour, a file for a picture
  --repeat N: runs the filter N times and prints the time of those runs alone
              (reading and writing the pictures left out): filter: median X ms, max Y ms</source>
        <translation>використання: orvane-tool filter list | filter apply НАЗВА ВХІД ВИХІД [ПАРАМЕТР=ЗНАЧЕННЯ ...] [--target ФАЙЛ] [--repeat N]
  ПАРАМЕТР=ЗНАЧЕННЯ: число, &quot;x,y&quot; для точки, &quot;#AARRGGBB&quot; для кольору, файл для зображення
  --repeat N: запускає фільтр N разів і виводить час лише цих запусків
              (без читання й записування зображень): filter: median X ms, max Y ms</translation>
    </message>
    <message>
        <source>filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]   filter catalogue (JSON)
  and runs; --repeat times N runs of the filter alone</source>
        <translation>filter list | filter apply НАЗВА ВХІД ВИХІД [ПАРАМЕТР=ЗНАЧЕННЯ ...] [--target ФАЙЛ] [--repeat N]   каталог фільтрів (JSON)
  і запуски; --repeat вимірює N запусків самого фільтра</translation>
    </message>
    <message>
        <source>orvane-tool image info: %1: %2</source>
        <translation>orvane-tool image info: %1: %2</translation>
    </message>
    <message>
        <source>file: %1</source>
        <translation>файл: %1</translation>
    </message>
    <message>
        <source>format: %1</source>
        <translation>формат: %1</translation>
    </message>
    <message>
        <source>size: %1 x %2</source>
        <translation>розмір: %1 x %2</translation>
    </message>
    <message>
        <source>decoded: %1 x %2%3%4</source>
        <translation>декодовано: %1 x %2%3%4</translation>
    </message>
    <message>
        <source>, with alpha</source>
        <translation>, з альфа-каналом</translation>
    </message>
    <message>
        <source>decoded: no (%1)</source>
        <translation>декодовано: ні (%1)</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2</source>
        <translation>orvane-tool image convert: %1: %2</translation>
    </message>
    <message>
        <source>the file name has no extension</source>
        <translation>назва файлу не має розширення</translation>
    </message>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>жоден кодек не записує розширення %1</translation>
    </message>
    <message>
        <source>orvane-tool image convert: %1: %2; %3 holds the part that was read</source>
        <translation>orvane-tool image convert: %1: %2; %3 містить прочитану частину</translation>
    </message>
    <message>
        <source>orvane-tool image convert: the quality is a number from 1 to 100</source>
        <translation>orvane-tool image convert: якість — число від 1 до 100</translation>
    </message>
    <message>
        <source>reads: %1</source>
        <translation>читає: %1</translation>
    </message>
    <message>
        <source>writes: %1</source>
        <translation>записує: %1</translation>
    </message>
    <message>
        <source>default quality: %1</source>
        <translation>типова якість: %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool image info FILE | convert [--quality 1..100] IN OUT | formats</source>
        <translation>використання: orvane-tool image info ФАЙЛ | convert [--quality 1..100] ВХІД ВИХІД | formats</translation>
    </message>
    <message>
        <source>image info FILE        format and size of a picture
  image convert [--quality Q] IN OUT
                         write IN in the format of OUT&apos;s extension (Q 1..100 for
                         WebP, AVIF, HEIC, JPEG XL; their default otherwise)
  image formats          extensions read and written
                         exit status 3: the picture is damaged and only a part of it was read</source>
        <translation>image info ФАЙЛ        формат і розмір зображення
  image convert [--quality Q] ВХІД ВИХІД
                         записати ВХІД у форматі розширення ВИХОДУ (Q 1..100 для
                         WebP, AVIF, HEIC, JPEG XL; інакше їхня типова)
  image formats          розширення для читання й запису
                         код виходу 3: зображення пошкоджено, прочитано лише частину</translation>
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
        <translation>використання: orvane-tool import --from ДЖЕРЕЛО --to ТЕКА [--folders ШАБЛОН] [--names ШАБЛОН]
                          [--all] [--delete-after] [--root ТЕКА] [--list]
  ДЖЕРЕЛО    тека (картка пам’яті, телефон), usb: (перша знайдена камера)
             або порт libgphoto2, як-от usb:001,004 чи disk:ТЕКА
  --folders  теки в ТЕЦІ, типово {yyyy}/{yyyy-MM-dd}
  --names    назви файлів, типово {name}; поля {date} {time} {name} {camera} {folder}
             і частини дати, як-от {yyyy} {MM} {dd} {HH} {mm} {ss}
  --all      також раніше імпортовані файли
  --delete-after  видаляти кожен файл із пристрою, щойно його копію перевірено
  --list     лише показати файли, від найновіших (* імпортовано раніше)</translation>
    </message>
    <message>
        <source>orvane-tool import: %1</source>
        <translation>orvane-tool import: %1</translation>
    </message>
    <message>
        <source>%1 files on %2, %3 new</source>
        <translation>Файлів на %2: %1, нових: %3</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 потребує значення</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>невідомий аргумент %1</translation>
    </message>
    <message>
        <source>--from is missing</source>
        <translation>бракує --from</translation>
    </message>
    <message>
        <source>--to is missing</source>
        <translation>бракує --to</translation>
    </message>
    <message>
        <source>the template &quot;%1&quot;: %2</source>
        <translation>шаблон «%1»: %2</translation>
    </message>
    <message>
        <source> (pair)</source>
        <comment>a raw file and its JPEG</comment>
        <translation> (пара)</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%1 з %2 файлів, %3 з %4</translation>
    </message>
    <message>
        <source>, %1 s left</source>
        <translation>, залишилося %1 с</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>помилка: %1</translation>
    </message>
    <message>
        <source>not deleted: %1</source>
        <translation>не видалено: %1</translation>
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
        <translation>використання: orvane-tool library index [--root ТЕКА] ТЕКА...
       orvane-tool library rescan [--root ТЕКА]
       orvane-tool library search [--root ТЕКА] [СЛОВА...] [--rating N] [--label L] [--pick|--reject]
                                  [--from ДАТА] [--to ДАТА] [--camera ТЕКСТ] [--format F] [--tag T]
                                  [--folder ТЕКА] [--with-position|--without-position]
       orvane-tool library set [--root ТЕКА] [--rating N] [--label L] [--pick|--reject|--unpick]
                               [--keywords a,b,Places/France/Paris] [--add-keywords СПИСОК]
                               [--remove-keywords СПИСОК] [--caption ТЕКСТ] ФАЙЛ...
       orvane-tool library tags [--root ТЕКА]
       orvane-tool library rebuild [--root ТЕКА]
       orvane-tool library duplicates [--root ТЕКА] [--similar N] [ТЕКА...]</translation>
    </message>
    <message>
        <source>orvane-tool library: %1</source>
        <translation>orvane-tool library: %1</translation>
    </message>
    <message>
        <source>%1 files: %2 added, %3 updated, %4 unchanged, %5 moved, %6 removed, %7 unreadable</source>
        <translation>Файлів: %1: додано %2, оновлено %3, без змін %4, переміщено %5, вилучено %6, непридатних для читання %7</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... і ще %1</translation>
    </message>
    <message>
        <source>looking: %1 files</source>
        <translation>пошук: %1 файлів</translation>
    </message>
    <message>
        <source>reading: %1 of %2</source>
        <translation>читання: %1 з %2</translation>
    </message>
    <message>
        <source>--rating takes %1 to 5</source>
        <translation>--rating приймає від %1 до 5</translation>
    </message>
    <message>
        <source>unknown colour label &quot;%1&quot; (%2, none)</source>
        <translation>невідома кольорова позначка «%1» (%2, none)</translation>
    </message>
    <message>
        <source>%1 takes a date such as 2023-05-01, 2023-05 or 2023, not &quot;%2&quot;</source>
        <translation>%1 приймає дату, як-от 2023-05-01, 2023-05 або 2023, а не «%2»</translation>
    </message>
    <message>
        <source>--similar takes a distance from 0 (identical) to %1 (similar), not &quot;%2&quot;</source>
        <translation>--similar приймає відстань від 0 (ідентичні) до %1 (схожі), а не «%2»</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>невідомий параметр %1</translation>
    </message>
    <message>
        <source>%1 belongs to search</source>
        <translation>%1 належить до search</translation>
    </message>
    <message>
        <source>%1 belongs to set</source>
        <translation>%1 належить до set</translation>
    </message>
    <message>
        <source>%1 belongs to duplicates</source>
        <translation>%1 належить до duplicates</translation>
    </message>
    <message>
        <source>%1 belongs to search and set</source>
        <translation>%1 належить до search і set</translation>
    </message>
    <message>
        <source>index needs a folder</source>
        <translation>index потребує теки</translation>
    </message>
    <message>
        <source>not a folder: %1</source>
        <translation>не тека: %1</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 не приймає аргументів</translation>
    </message>
    <message>
        <source>tags takes no arguments</source>
        <translation>tags не приймає аргументів</translation>
    </message>
    <message>
        <source>set needs a file</source>
        <translation>set потребує файлу</translation>
    </message>
    <message>
        <source>set needs a mark to set</source>
        <translation>set потребує позначки для встановлення</translation>
    </message>
    <message>
        <source>not a file: %1</source>
        <translation>не файл: %1</translation>
    </message>
    <message>
        <source>into the sidecar: %1</source>
        <translation>у супровідний файл: %1</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>не записано: %1</translation>
    </message>
    <message>
        <source>comparing: %1 of %2</source>
        <translation>порівняння: %1 з %2</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>невідома команда %1</translation>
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
        <translation>library index [--root ТЕКА] ТЕКА...
    зберігає теки в каталозі фото кореневої теки ТЕКА (типово поточна тека)
    і читає нові або змінені зображення й відео; виводить підсумки
  library rescan [--root ТЕКА] | library rebuild [--root ТЕКА]
    знову читає збережені теки; rebuild спершу відкидає каталог (позначки зберігаються
    у файлах)
  library search [--root ТЕКА] [СЛОВА...] [--rating N] [--label L] [--pick|--reject] [--from ДАТА]
                 [--to ДАТА] [--camera ТЕКСТ] [--format F] [--tag T] [--folder ТЕКА]
    відповідні файли каталогу, по одному шляху в рядку; кожне слово відповідає початку слова
    назви, підпису, ключових слів, назви камери чи альбому; --rating N: щонайменше N зірок
  library set [--root ТЕКА] [--rating N] [--label L] [--pick|--reject|--unpick]
              [--keywords a,b,Places/France/Paris] [--caption ТЕКСТ] ФАЙЛ...
    записує позначки в XMP файлів (у супровідний ФАЙЛ.xmp, якщо файл не може їх містити)
  library tags [--root ТЕКА]
    мітки з кількістю зображень під кожною
  library duplicates [--root ТЕКА] [--similar N] [ТЕКА...]
    групи копій серед зображень тек (спершу індексуються й зберігаються; усі збережені
    теки, якщо жодну не вказано): по одному шляху в рядку, спершу запропонований для збереження, порожній рядок
    між групами. Без --similar — лише побайтово ідентичні файли (порівнюються повністю); --similar N
    також групує зображення, чиї відбитки відрізняються щонайбільше в N з 64 бітів (від 0 до 20; 4: те
    саме зображення в іншому розмірі чи форматі, 10: також перестиснене, трохи обрізане або
    освітлене, 16: схоже)</translation>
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
        <translation>mail send --server ХОСТ --port N --from АДРЕСА --to АДРЕСИ [--cc АДРЕСИ]
            [--subject ТЕКСТ] [--body ТЕКСТ | --body-file ФАЙЛ] [--attach ФАЙЛ]...
            [--user ІМ’Я | --no-login] [--ca ФАЙЛ] [--tls-port N] [--timeout СЕКУНДИ]
            [--allow-plain-login]
                      надіслати лист через сервер SMTP (465: одразу TLS;
                      інші порти: STARTTLS, якщо сервер його пропонує)
  mail list --server ХОСТ --port N --user ІМ’Я [--last N] [--ca ФАЙЛ] [--tls-port N]
            [--timeout СЕКУНДИ] [--allow-plain-login]
                      найновіші листи скриньки POP3: номер, дата, відправник,
                      тема (995: одразу TLS; інші порти: STLS, якщо пропонується)
                      Паролі читаються з першого рядка стандартного введення.
                      --ca ФАЙЛ довіряє цьому ЦС поряд із системними; --tls-port N
                      вважає порт N портом TLS замість 465 чи 995.
                      Сервер без TLS не отримує пароля, якщо не вказано
                      --allow-plain-login.</translation>
    </message>
    <message>
        <source>%1 needs a number, not &apos;%2&apos;</source>
        <translation>%1 потребує числа, а не «%2»</translation>
    </message>
    <message>
        <source>--server and --port (1 to 65535) are needed</source>
        <translation>потрібні --server і --port (від 1 до 65535)</translation>
    </message>
    <message>
        <source>--timeout must be positive and --last not negative</source>
        <translation>--timeout має бути додатним, а --last — невід’ємним</translation>
    </message>
    <message>
        <source>No certificate could be read from %1.</source>
        <translation>Не вдалося прочитати сертифікат із %1.</translation>
    </message>
    <message>
        <source>mail send: --from and --to are needed</source>
        <translation>mail send: потрібні --from і --to</translation>
    </message>
    <message>
        <source>mail send: cannot read %1: %2</source>
        <translation>mail send: не вдалося прочитати %1: %2</translation>
    </message>
    <message>
        <source>Sent %1 bytes to %2 recipient(s) %3%4: %5</source>
        <translation>Надіслано %1 байтів одержувачам (%2) %3%4: %5</translation>
    </message>
    <message>
        <source>over TLS</source>
        <translation>через TLS</translation>
    </message>
    <message>
        <source>without TLS</source>
        <translation>без TLS</translation>
    </message>
    <message>
        <source>, login %1</source>
        <translation>, вхід %1</translation>
    </message>
    <message>
        <source>mail list: --user is needed</source>
        <translation>mail list: потрібен --user</translation>
    </message>
    <message>
        <source>%1 message(s)%2</source>
        <translation>Листів: %1%2</translation>
    </message>
    <message>
        <source> (TLS)</source>
        <translation> (TLS)</translation>
    </message>
    <message>
        <source> (no TLS)</source>
        <translation> (без TLS)</translation>
    </message>
    <message>
        <source>usage: orvane-tool %1</source>
        <translation>використання: orvane-tool %1</translation>
    </message>
    <message>
        <source>mail %1: %2</source>
        <translation>mail %1: %2</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE</source>
        <translation>використання: orvane-tool media info ФАЙЛ</translation>
    </message>
    <message>
        <source>duration: %1 s</source>
        <translation>тривалість: %1 с</translation>
    </message>
    <message>
        <source>bit rate: %1 kbit/s</source>
        <translation>бітрейт: %1 кбіт/с</translation>
    </message>
    <message>
        <source>stream %1: %2 %3</source>
        <translation>потік %1: %2 %3</translation>
    </message>
    <message>
        <source>(no decoder)</source>
        <translation>(немає декодера)</translation>
    </message>
    <message>
        <source> %1 Hz %2 channels</source>
        <translation> %1 Гц, каналів: %2</translation>
    </message>
    <message>
        <source>media play: --seconds needs a number of seconds</source>
        <translation>media play: --seconds потребує кількості секунд</translation>
    </message>
    <message>
        <source>media play: unknown option %1</source>
        <translation>media play: невідомий параметр %1</translation>
    </message>
    <message>
        <source>media play: unexpected argument %1</source>
        <translation>media play: неочікуваний аргумент %1</translation>
    </message>
    <message>
        <source>usage: orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>використання: orvane-tool media play ФАЙЛ --seconds N [--speed half|double] [--grab ВИХІД.png]</translation>
    </message>
    <message>
        <source>media play: --speed is half, double or normal</source>
        <translation>media play: --speed — це half, double або normal</translation>
    </message>
    <message>
        <source>playing %1 (%2 s) at %3 speed</source>
        <translation>відтворення %1 (%2 с) зі швидкістю %3</translation>
    </message>
    <message>
        <source>position %1 s</source>
        <translation>позиція %1 с</translation>
    </message>
    <message>
        <source>position %1 s, %2 pictures shown, %3 dropped, largest audio/video drift %4 ms%5</source>
        <translation>позиція %1 с, показано зображень: %2, пропущено: %3, найбільше розходження аудіо/відео %4 мс%5</translation>
    </message>
    <message>
        <source>, sound to %1</source>
        <translation>, звук до %1</translation>
    </message>
    <message>
        <source>media play: no picture to grab</source>
        <translation>media play: немає зображення для захоплення</translation>
    </message>
    <message>
        <source>media play: cannot write %1</source>
        <translation>media play: не вдалося записати %1</translation>
    </message>
    <message>
        <source>picture %1x%2 written to %3</source>
        <translation>зображення %1x%2 записано в %3</translation>
    </message>
    <message>
        <source>usage: orvane-tool media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>використання: orvane-tool media info ФАЙЛ | media play ФАЙЛ --seconds N [--speed half|double] [--grab ВИХІД.png]</translation>
    </message>
    <message>
        <source>media: unknown sub-command %1</source>
        <translation>media: невідома підкоманда %1</translation>
    </message>
    <message>
        <source>media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]</source>
        <translation>media info ФАЙЛ | media play ФАЙЛ --seconds N [--speed half|double] [--grab ВИХІД.png]</translation>
    </message>
    <message>
        <source>Usage: orvane-tool COMMAND [ARGUMENTS...]
</source>
        <translation>Використання: orvane-tool КОМАНДА [АРГУМЕНТИ...]
</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команди:</translation>
    </message>
    <message>
        <source>
  --help    this text</source>
        <translation>
  --help    цей текст</translation>
    </message>
    <message>
        <source>orvane-tool: the commands for video, sound, mail and slide shows are in %1, which is missing (looked in %2)</source>
        <translation>orvane-tool: команди для відео, звуку, пошти й слайд-шоу містяться в %1, якого немає (шукали в %2)</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1: %2</source>
        <translation>orvane-tool: не вдалося запустити %1: %2</translation>
    </message>
    <message>
        <source>orvane-tool: cannot start %1</source>
        <translation>orvane-tool: не вдалося запустити %1</translation>
    </message>
    <message>
        <source>orvane-tool: unknown command &apos;%1&apos; (see --help)</source>
        <translation>orvane-tool: невідома команда «%1» (див. --help)</translation>
    </message>
    <message>
        <source>usage: orvane-tool show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]</source>
        <translation>використання: orvane-tool show export ПОКАЗ ВИХІД.mp4|ВИХІД.webm|ВИХІД.mkv [--size 1280x720|1920x1080|3840x2160] [--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root ТЕКА]</translation>
    </message>
    <message>
        <source>orvane-tool show export: --size needs an even WIDTHxHEIGHT such as 1920x1080</source>
        <translation>orvane-tool show export: --size потребує парних ШИРИНАxВИСОТА, як-от 1920x1080</translation>
    </message>
    <message>
        <source>orvane-tool show export: --fps takes 24, 25, 30, 50 or 60</source>
        <translation>orvane-tool show export: --fps приймає 24, 25, 30, 50 або 60</translation>
    </message>
    <message>
        <source>orvane-tool show export: --quality takes 0 to 100</source>
        <translation>orvane-tool show export: --quality приймає від 0 до 100</translation>
    </message>
    <message>
        <source>orvane-tool show export: the file must end in .mp4, .webm or .mkv</source>
        <translation>orvane-tool show export: файл має закінчуватися на .mp4, .webm або .mkv</translation>
    </message>
    <message>
        <source>orvane-tool show export: this FFmpeg lacks the encoders %1</source>
        <translation>orvane-tool show export: у цьому FFmpeg бракує кодувальників %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide shows in %1</source>
        <translation>orvane-tool show export: немає слайд-шоу в %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: %1</source>
        <translation>orvane-tool show export: %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: no slide show named &quot;%1&quot;</source>
        <translation>orvane-tool show export: немає слайд-шоу з назвою «%1»</translation>
    </message>
    <message>
        <source>frame %1 of %2 (%3 %)</source>
        <translation>кадр %1 з %2 (%3 %)</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, залишилося %1</translation>
    </message>
    <message>
        <source>passed over (cannot be read): %1</source>
        <translation>пропущено (не вдалося прочитати): %1</translation>
    </message>
    <message>
        <source>orvane-tool show export: interrupted; no file written</source>
        <translation>orvane-tool show export: перервано; файл не записано</translation>
    </message>
    <message>
        <source>%1: %2 frames, %3, %4x%5 at %6 fps, transitions on %7</source>
        <translation>%1: кадрів: %2, %3, %4x%5 з частотою %6 кадр/с, переходи: %7</translation>
    </message>
    <message>
        <source>show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size WxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]
            a slide show as a video file</source>
        <translation>show export ПОКАЗ ВИХІД.mp4|ВИХІД.webm|ВИХІД.mkv [--size WxH] [--fps N] [--quality 0-100] [--vp9] [--cpu] [--root ТЕКА]
            слайд-шоу як відеофайл</translation>
    </message>
    <message>
        <source>%1: duplicate %2 %3 in rows %4 and %5</source>
        <translation>%1: дублікат %2 %3 у рядках %4 і %5</translation>
    </message>
    <message>
        <source>%1: %2 fields, %3 rows</source>
        <translation>%1: полів: %2, рядків: %3</translation>
    </message>
    <message>
        <source>usage: orvane-tool table dump FILE | table check FILE</source>
        <translation>використання: orvane-tool table dump ФАЙЛ | table check ФАЙЛ</translation>
    </message>
    <message>
        <source>table dump FILE     fields and rows of a table file as JSON
  table check FILE    whether a table file is sound (exit status 0) or not (1)</source>
        <translation>table dump ФАЙЛ     поля й рядки файлу таблиці у форматі JSON
  table check ФАЙЛ    чи справний файл таблиці (код виходу 0) чи ні (1)</translation>
    </message>
</context>
<context>
    <name>Packages</name>
    <message>
        <source>Do you want to Send this Photo Album - %1 to selected PC or Device ?</source>
        <translation>Надіслати фотоальбом %1 на вибраний комп’ютер або пристрій?</translation>
    </message>
    <message>
        <source>Do you want to Send this Slide Show - %1 to selected PC or Device ?</source>
        <translation>Надіслати слайд-шоу %1 на вибраний комп’ютер або пристрій?</translation>
    </message>
    <message>
        <source>Do You want to Add this Photo Album or Slide Show %1 just Sent ?</source>
        <translation>Додати щойно надісланий фотоальбом або слайд-шоу %1?</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Скасовано.</translation>
    </message>
    <message>
        <source>The organizer table is not open.</source>
        <translation>Таблицю упорядника не відкрито.</translation>
    </message>
    <message>
        <source>The slide show tables are not open.</source>
        <translation>Таблиці слайд-шоу не відкрито.</translation>
    </message>
    <message>
        <source>The package table %1 is too large.</source>
        <translation>Таблиця пакета %1 завелика.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the package (%1 MB needed).</source>
        <translation>На диску недостатньо місця для пакета (потрібно %1 МБ).</translation>
    </message>
    <message>
        <source>Cannot write into %1: %2</source>
        <translation>Не вдалося записати в %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>Не вдалося записати %1: існує тека з такою назвою.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>The package table is too large.</source>
        <translation>Таблиця пакета завелика.</translation>
    </message>
    <message>
        <source>The package table %1 does not have the expected fields (%2).</source>
        <translation>Таблиця пакета %1 не має очікуваних полів (%2).</translation>
    </message>
    <message>
        <source>The package table %1 cannot be read: %2</source>
        <translation>Не вдалося прочитати таблицю пакета %1: %2</translation>
    </message>
</context>
<context>
    <name>PeerTransfers</name>
    <message>
        <source>Send to another Computer</source>
        <translation>Надіслати на інший комп’ютер</translation>
    </message>
    <message>
        <source>No other Computer is chosen: choose one in the Options window first.</source>
        <translation>Інший комп’ютер не вибрано: спершу виберіть його у вікні «Параметри».</translation>
    </message>
    <message>
        <source>A package is being packed; send the next one when it is done.</source>
        <translation>Пакет ще пакується; надішліть наступний, коли він буде готовий.</translation>
    </message>
    <message>
        <source>Packing %1</source>
        <translation>Пакування %1</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was sent.</source>
        <translation>%1 скасовано; нічого не надіслано.</translation>
    </message>
    <message>
        <source>The package could not be written: %1</source>
        <translation>Не вдалося записати пакет: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) of the list were not found and are not in the package.</source>
        <translation>
            <numerusform>%n файл зі списку не знайдено, його немає в пакеті.</numerusform>
            <numerusform>%n файли зі списку не знайдено, їх немає в пакеті.</numerusform>
            <numerusform>%n файлів зі списку не знайдено, їх немає в пакеті.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please, Select a Photo before Sending</source>
        <translation>Спершу виберіть фото для надсилання</translation>
    </message>
    <message>
        <source>The Photo could not be sent: the other Computer is not connected.</source>
        <translation>Не вдалося надіслати фото: інший комп’ютер не під’єднано.</translation>
    </message>
    <message>
        <source>Sending the Photo to %1</source>
        <translation>Надсилання фото на %1</translation>
    </message>
    <message>
        <source>The Photo could not be prepared for sending: %1</source>
        <translation>Не вдалося підготувати фото до надсилання: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. No such file or directory.</source>
        <translation>Не вдалося відкрити файл «%1». Немає такого файлу або теки.</translation>
    </message>
    <message>
        <source>The package could not be sent: the other Computer is not connected.</source>
        <translation>Не вдалося надіслати пакет: інший комп’ютер не під’єднано.</translation>
    </message>
    <message>
        <source>Sending %1</source>
        <translation>Надсилання %1</translation>
    </message>
    <message>
        <source>%1 was sent.</source>
        <translation>%1 надіслано.</translation>
    </message>
    <message>
        <source>Sending %1 was cancelled.</source>
        <translation>Надсилання %1 скасовано.</translation>
    </message>
    <message>
        <source>%1 could not be sent: %2</source>
        <translation>Не вдалося надіслати %1: %2</translation>
    </message>
    <message>
        <source>the photo albums are not open</source>
        <translation>фотоальбоми не відкрито</translation>
    </message>
    <message>
        <source>the slide shows are not open</source>
        <translation>слайд-шоу не відкрито</translation>
    </message>
    <message>
        <source>Add Photo Album</source>
        <translation>Додати фотоальбом</translation>
    </message>
    <message>
        <source>The Photo Album sent could not be added: %1</source>
        <translation>Не вдалося додати надісланий фотоальбом: %1</translation>
    </message>
    <message>
        <source>Add Slide Show</source>
        <translation>Додати слайд-шоу</translation>
    </message>
    <message>
        <source>The Slide Show sent could not be added: %1</source>
        <translation>Не вдалося додати надіслане слайд-шоу: %1</translation>
    </message>
</context>
<context>
    <name>PhotoService</name>
    <message>
        <source>This service has no way to choose photos in the browser.</source>
        <translation>Ця служба не дає змоги вибирати фото в браузері.</translation>
    </message>
    <message>
        <source>No photos were chosen in Google Photos in time.</source>
        <translation>Фото в Google Photos не було вибрано вчасно.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Скасовано.</translation>
    </message>
    <message>
        <source>No Description</source>
        <translation>Без опису</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Warning: the file is damaged; only part of the picture could be read (the rest is grey)</source>
        <translation>Попередження: файл пошкоджено; вдалося прочитати лише частину зображення (решта сіра)</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. The file does not exist.</source>
        <translation>Не вдалося відкрити файл «%1». Файл не існує.</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>Не вдалося завантажити «%1»: %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>це не зображення</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>Не вдалося записати «%1»: немає зображення для збереження.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>Не вдалося записати зображення: не вказано назву файлу.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не вдалося записати «%1»: %2</translation>
    </message>
</context>
<context>
    <name>PlaybackSession</name>
    <message>
        <source>No decoder for codec %1</source>
        <translation>Немає декодера для кодека %1</translation>
    </message>
    <message>
        <source>Cannot open decoder %1: %2</source>
        <translation>Не вдалося відкрити декодер %1: %2</translation>
    </message>
    <message>
        <source>Nothing to play in %1</source>
        <translation>У %1 немає нічого для відтворення</translation>
    </message>
</context>
<context>
    <name>Pop3Client</name>
    <message>
        <source>The mail server %1 does not offer a secure connection (%2), so the user name and password were not sent. Use the server&apos;s TLS port (995 for POP3, 465 for SMTP) or, only on a network you trust, turn on &quot;Allow unencrypted login&quot; for the account.</source>
        <translation>Поштовий сервер %1 не пропонує захищеного з’єднання (%2), тому ім’я користувача й пароль не надіслано. Використайте порт TLS сервера (995 для POP3, 465 для SMTP) або, лише в мережі, якій довіряєте, увімкніть для облікового запису «Дозволити незашифрований вхід».</translation>
    </message>
    <message>
        <source>The mail server %1 answered: %2</source>
        <translation>Поштовий сервер %1 відповів: %2</translation>
    </message>
    <message>
        <source>The mail server %1 does not answer as a POP3 server: %2</source>
        <translation>Поштовий сервер %1 не відповідає як сервер POP3: %2</translation>
    </message>
    <message>
        <source>The password holds a line break.</source>
        <translation>Пароль містить розрив рядка.</translation>
    </message>
    <message>
        <source>The user name holds a line break.</source>
        <translation>Ім’я користувача містить розрив рядка.</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>Поштовий сервер %1 відхилив ім’я користувача або пароль (%2).</translation>
    </message>
    <message>
        <source>There is no message number %1.</source>
        <translation>Немає листа з номером %1.</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message count: %2</source>
        <translation>Поштовий сервер %1 повідомив непридатну кількість листів: %2</translation>
    </message>
    <message>
        <source>The mail server %1 reported an unusable message size: %2</source>
        <translation>Поштовий сервер %1 повідомив непридатний розмір листа: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent more than %2 bytes in one answer; the connection was closed.</source>
        <translation>Поштовий сервер %1 надіслав понад %2 байтів в одній відповіді; з’єднання закрито.</translation>
    </message>
    <message>
        <source>Message %1 is %2 MB, more than the %3 MB this program reads; it was left on the server.</source>
        <translation>Лист %1 має розмір %2 МБ, що більше за %3 МБ, які читає ця програма; його залишено на сервері.</translation>
    </message>
</context>
<context>
    <name>PrintJobs</name>
    <message>
        <source>The printer could not be started. Check that a printer is chosen and ready, or print to a PDF file.</source>
        <translation>Не вдалося запустити принтер. Перевірте, чи вибрано принтер і чи він готовий, або друкуйте у файл PDF.</translation>
    </message>
    <message>
        <source>The printer did not take a new page.</source>
        <translation>Принтер не прийняв нову сторінку.</translation>
    </message>
    <message>
        <source>The printer reported an error; the printout may be incomplete.</source>
        <translation>Принтер повідомив про помилку; надруковане може бути неповним.</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Немає зображення для друку.</translation>
    </message>
    <message>
        <source>The album has no pictures to print.</source>
        <translation>В альбомі немає зображень для друку.</translation>
    </message>
    <message>
        <source>Picture not found</source>
        <translation>Зображення не знайдено</translation>
    </message>
    <message>
        <source>The slide show has no pictures or music to print.</source>
        <translation>У слайд-шоу немає зображень чи музики для друку.</translation>
    </message>
</context>
<context>
    <name>PrintLayout</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Page No</source>
        <translation>Сторінка №</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Picture Description</source>
        <translation>Опис зображення</translation>
    </message>
    <message>
        <source>Date Added/Updated</source>
        <translation>Дата додавання/оновлення</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>Шлях до зображення</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Ефект</translation>
    </message>
</context>
<context>
    <name>QtCameraBackend</name>
    <message>
        <source>The camera stopped with an error.</source>
        <translation>Камера зупинилася з помилкою.</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>it is not a style sheet Qt can read</source>
        <translation>це не таблиця стилів, яку може прочитати Qt</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; does not exist.</source>
        <translation>Файлу стилю «%1» не існує.</translation>
    </message>
    <message>
        <source>The style file &quot;%1&quot; was not used: %2. %3</source>
        <translation>Файл стилю «%1» не використано: %2. %3</translation>
    </message>
    <message>
        <source>Orvane shows its built-in %1 style.</source>
        <translation>Orvane показує вбудований стиль %1.</translation>
    </message>
    <message>
        <source>Orvane shows its plain look.</source>
        <translation>Orvane показує простий вигляд.</translation>
    </message>
</context>
<context>
    <name>SaveWithMetadata</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не вдалося записати «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: there is no picture to save.</source>
        <translation>Не вдалося записати «%1»: немає зображення для збереження.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>Не вдалося записати зображення: не вказано назву файлу.</translation>
    </message>
    <message>
        <source>Turn without loss</source>
        <translation>Повернути без втрат</translation>
    </message>
    <message>
        <source>

Yes: trim the edge and turn the picture without any loss.
No: save it re-encoded, keeping every pixel.</source>
        <translation>

Так: обрізати край і повернути зображення без жодних втрат.
Ні: зберегти з перекодуванням, зберігши кожен піксель.</translation>
    </message>
    <message>
        <source>the format cannot be written</source>
        <translation>цей формат не можна записати</translation>
    </message>
</context>
<context>
    <name>ShapePath</name>
    <message>
        <source>unexpected character</source>
        <translation>неочікуваний символ</translation>
    </message>
    <message>
        <source>missing or bad number</source>
        <translation>число відсутнє або неправильне</translation>
    </message>
    <message>
        <source>coordinate out of range</source>
        <translation>координата поза межами</translation>
    </message>
</context>
<context>
    <name>ShapesSubTab</name>
    <message>
        <source>Shapes</source>
        <translation>Фігури</translation>
    </message>
    <message>
        <source>Select Shape to Add to Photo</source>
        <translation>Виберіть фігуру для додавання на фото</translation>
    </message>
    <message>
        <source>Shape preview</source>
        <translation>Попередній перегляд фігури</translation>
    </message>
    <message>
        <source> INN </source>
        <comment>short title of the inner frame</comment>
        <translation> ВНУТР. </translation>
    </message>
    <message>
        <source>Inner frame</source>
        <translation>Внутрішня рамка</translation>
    </message>
    <message>
        <source>Inner frame: add</source>
        <translation>Внутрішня рамка: додати</translation>
    </message>
    <message>
        <source>Inner frame: multiply</source>
        <translation>Внутрішня рамка: помножити</translation>
    </message>
    <message>
        <source>Inner frame amount</source>
        <translation>Сила внутрішньої рамки</translation>
    </message>
    <message>
        <source> OUT </source>
        <comment>short title of the outer frame</comment>
        <translation> ЗОВН. </translation>
    </message>
    <message>
        <source>Outer frame</source>
        <translation>Зовнішня рамка</translation>
    </message>
    <message>
        <source>Outer frame: add</source>
        <translation>Зовнішня рамка: додати</translation>
    </message>
    <message>
        <source>Outer frame: multiply</source>
        <translation>Зовнішня рамка: помножити</translation>
    </message>
    <message>
        <source>Outer frame amount</source>
        <translation>Сила зовнішньої рамки</translation>
    </message>
    <message>
        <source> Color </source>
        <translation> Колір </translation>
    </message>
    <message>
        <source>Add Fill to structure</source>
        <translation>Додати заливку до фігури</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>Внутрішня</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>Зовнішня</translation>
    </message>
    <message>
        <source>Shape colour</source>
        <translation>Колір фігури</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>Перо:</translation>
    </message>
    <message>
        <source>Add shape to Photo</source>
        <translation>Додати фігуру на фото</translation>
    </message>
    <message>
        <source>Activate add shape to Photo</source>
        <translation>Увімкнути додавання фігури на фото</translation>
    </message>
</context>
<context>
    <name>ShowExport</name>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show.</source>
        <translation>Жодне зображення слайд-шоу «%1» не вдалося прочитати (вони відсутні або пошкоджені), тож у ньому немає зображень для показу.</translation>
    </message>
    <message>
        <source>The video cannot be put in place: %1</source>
        <translation>Не вдалося розмістити відео: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures.</source>
        <translation>У слайд-шоу «%1» немає зображень.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Теки %1 не існує.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 — це тека.</translation>
    </message>
    <message>
        <source>The video could not be written.</source>
        <translation>Не вдалося записати відео.</translation>
    </message>
    <message>
        <source>no OpenGL context could be made</source>
        <translation>не вдалося створити контекст OpenGL</translation>
    </message>
    <message>
        <source>no offscreen surface could be made</source>
        <translation>не вдалося створити позаекранну поверхню</translation>
    </message>
    <message>
        <source>the OpenGL context cannot be used</source>
        <translation>не вдалося використати контекст OpenGL</translation>
    </message>
    <message>
        <source>offscreen OpenGL is made on the application&apos;s thread</source>
        <translation>позаекранний OpenGL створюється в потоці застосунку</translation>
    </message>
    <message>
        <source>no graphical application</source>
        <translation>немає графічного застосунку</translation>
    </message>
</context>
<context>
    <name>ShowTimeline</name>
    <message>
        <source>Pictures %1, no audio</source>
        <translation>Зображення %1, без звуку</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, they end together</source>
        <translation>Зображення %1, звук %2, закінчуються разом</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s shorter</source>
        <translation>Зображення %1, звук %2, зображення на %3 с коротші</translation>
    </message>
    <message>
        <source>Pictures %1, audio %2, pictures %3 s longer</source>
        <translation>Зображення %1, звук %2, зображення на %3 с довші</translation>
    </message>
</context>
<context>
    <name>ShowVideoPanel</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>Плавне наближення</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Випадково</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власний</translation>
    </message>
    <message>
        <source>Show length</source>
        <translation>Тривалість показу</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>Під музику</translation>
    </message>
    <message>
        <source>Give the pictures times that make the show end with its music</source>
        <translation>Задати зображенням час так, щоб показ закінчувався разом із музикою</translation>
    </message>
    <message>
        <source>Export Video...</source>
        <translation>Експорт відео...</translation>
    </message>
    <message>
        <source>Save the slide show as a video file (MP4, WebM or MKV)</source>
        <translation>Зберегти слайд-шоу як відеофайл (MP4, WebM або MKV)</translation>
    </message>
    <message>
        <source>Ken Burns Motion</source>
        <translation>Ефект Кена Бернса</translation>
    </message>
    <message>
        <source>The selected picture&apos;s motion while it is shown</source>
        <translation>Рух вибраного зображення під час показу</translation>
    </message>
    <message>
        <source>Ken Burns motion of the picture</source>
        <translation>Ефект Кена Бернса для зображення</translation>
    </message>
    <message>
        <source>How the view moves over the selected picture while it is shown</source>
        <translation>Як рухається вигляд по вибраному зображенню під час показу</translation>
    </message>
    <message>
        <source>For Every Picture</source>
        <translation>Для всіх зображень</translation>
    </message>
    <message>
        <source>Give every picture of the show this motion (Random: each its own)</source>
        <translation>Застосувати цей рух до всіх зображень показу (Випадково: кожному свій)</translation>
    </message>
    <message>
        <source>Show length: select a slide show</source>
        <translation>Тривалість показу: виберіть слайд-шоу</translation>
    </message>
    <message>
        <source>Show length: %1</source>
        <translation>Тривалість показу: %1</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to fit to its music.</source>
        <translation>У слайд-шоу «%1» немає зображень, щоб підлаштувати їх під музику.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no music that can be read. Add a sound file to it with the Open button first.</source>
        <translation>У слайд-шоу «%1» немає музики, яку можна прочитати. Спершу додайте до нього звуковий файл кнопкою «Відкрити».</translation>
    </message>
    <message>
        <source>The music of &quot;%1&quot; lasts %2, but its %3 pictures need at least %4: 3 seconds each, the shortest time a picture can have, and the %5 seconds of the transitions. %6 No times were changed.</source>
        <translation>Музика «%1» триває %2, але його %3 зображень потребують щонайменше %4: по 3 секунди кожне (найкоротший можливий час) і %5 секунд переходів. %6 Час не змінено.</translation>
    </message>
    <message>
        <source>At most %1 pictures fit this music; remove pictures or add music.</source>
        <translation>Під цю музику вміщується щонайбільше %1 зображень; вилучіть зображення або додайте музику.</translation>
    </message>
    <message>
        <source>The music is too short for even one picture; add music.</source>
        <translation>Музика закоротка навіть для одного зображення; додайте музику.</translation>
    </message>
    <message>
        <source>To end with the music (%1), each of the %2 pictures of &quot;%3&quot; would be shown for %4 seconds, longer than the 30 seconds the time list offers. Give the pictures these times anyway?</source>
        <translation>Щоб закінчитися разом із музикою (%1), кожне з %2 зображень «%3» показувалося б %4 секунд — довше за 30 секунд, доступних у списку часу. Усе одно задати зображенням цей час?</translation>
    </message>
    <message>
        <source>The pictures&apos; times could not all be set.</source>
        <translation>Не вдалося задати час усім зображенням.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Експорт відео</translation>
    </message>
    <message>
        <source>Choose the slide show to export first.</source>
        <translation>Спершу виберіть слайд-шоу для експорту.</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures to export.</source>
        <translation>У слайд-шоу «%1» немає зображень для експорту.</translation>
    </message>
    <message>
        <source>None of the pictures of the slide show &quot;%1&quot; can be read (they are missing or damaged), so it has no pictures to show. Add pictures that can be opened, then export it.</source>
        <translation>Жодне зображення слайд-шоу «%1» не вдалося прочитати (вони відсутні або пошкоджені), тож у ньому немає зображень для показу. Додайте зображення, які можна відкрити, потім експортуйте його.</translation>
    </message>
    <message>
        <source>The motion could not be given to every picture.</source>
        <translation>Не вдалося застосувати рух до всіх зображень.</translation>
    </message>
</context>
<context>
    <name>SlideShowArea</name>
    <message>
        <source>Add the pictures of this photo album to the new slide show:</source>
        <translation>Додати зображення цього фотоальбому до нового слайд-шоу:</translation>
    </message>
    <message>
        <source>Add the pictures of this photo album to &quot;%1&quot;:</source>
        <translation>Додати зображення цього фотоальбому до «%1»:</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Взяти з альбому</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no picture to add%2</source>
        <translation>В альбомі «%1» немає зображень для додавання%2</translation>
    </message>
    <message>
        <source>1 picture of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>1 зображення альбому «%1» додано до слайд-шоу «%2»%3</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures of the album &quot;%1&quot; added to the slide show &quot;%2&quot;%3</source>
        <translation>
            <numerusform>%n зображення альбому «%1» додано до слайд-шоу «%2»%3</numerusform>
            <numerusform>%n зображення альбому «%1» додано до слайд-шоу «%2»%3</numerusform>
            <numerusform>%n зображень альбому «%1» додано до слайд-шоу «%2»%3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Слайд-шоу</translation>
    </message>
    <message>
        <source>Slide shows with their pictures and music; double click a picture to edit it</source>
        <translation>Слайд-шоу з їхніми зображеннями й музикою; двічі клацніть зображення, щоб редагувати його</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>command: make a new slide show</comment>
        <translation>Нове слайд-шоу</translation>
    </message>
    <message>
        <source>Delete File from Show</source>
        <translation>Вилучити файл із показу</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Видалити всі</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Упорядкувати за назвою</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>Упорядкувати за розташуванням</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>Упорядкувати за датою додавання</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>Упорядкувати за типом файлу</translation>
    </message>
    <message>
        <source>Save current Slide Show Information</source>
        <translation>Зберегти відомості поточного слайд-шоу</translation>
    </message>
    <message>
        <source>Old Show</source>
        <translation>Старий показ</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>the name a new slide show gets unless the user types another</comment>
        <translation>Нове слайд-шоу</translation>
    </message>
    <message>
        <source>New Slide Show Description</source>
        <translation>Опис нового слайд-шоу</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>Новий показ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Відкрити зображення</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>Усі файли зображень</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не існує</translation>
    </message>
    <message>
        <source>a slide show shows pictures (such as JPG, PNG, GIF, TIF or BMP) and plays music (WAV, MP3, WMA, MID or RMI); this file is neither</source>
        <translation>слайд-шоу показує зображення (як-от JPG, PNG, GIF, TIF чи BMP) і відтворює музику (WAV, MP3, WMA, MID чи RMI); цей файл не є ні тим, ні іншим</translation>
    </message>
    <message>
        <source>it cannot be read as a picture (%1)</source>
        <translation>не вдалося прочитати як зображення (%1)</translation>
    </message>
    <message>
        <source>Add to Slide Show</source>
        <translation>Додати до слайд-шоу</translation>
    </message>
    <message>
        <source>Enter a name for the new slide show under &quot;Create New Slide Show:&quot; before adding pictures or music to it.</source>
        <translation>Введіть назву нового слайд-шоу в полі «Створити слайд-шоу:», перш ніж додавати до нього зображення чи музику.</translation>
    </message>
    <message>
        <source>Choose a slide show under &quot;Select Slide Show:&quot; or click &quot;New Show&quot; to make one, then add pictures or music to it.</source>
        <translation>Виберіть слайд-шоу в полі «Вибрати слайд-шоу:» або натисніть «Новий показ», щоб створити його, потім додайте зображення чи музику.</translation>
    </message>
    <message>
        <source>This file was not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>Цей файл не додано до слайд-шоу «%1»:
%2</translation>
    </message>
    <message>
        <source>These files were not added to the slide show &quot;%1&quot;:
%2</source>
        <translation>Ці файли не додано до слайд-шоу «%1»:
%2</translation>
    </message>
    <message>
        <source>You must Enter a Slide Show Name and Description before saving.</source>
        <translation>Перш ніж зберігати, введіть назву й опис слайд-шоу.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Do you want to Delete this Slide Show - %1 ?</source>
        <translation>Видалити слайд-шоу %1?</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo or Music - %1 from Slide Show %2 ?</source>
        <translation>Вилучити фото або музику %1 зі слайд-шоу %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete - %1 from Slide Show - %2?</source>
        <translation>Вилучити %1 зі слайд-шоу %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Pictures from Slide Show - %1? If Creating a New Slide Show, Save with New Name before Deleting.</source>
        <translation>Вилучити всі зображення зі слайд-шоу %1? Якщо ви створюєте нове слайд-шоу, спершу збережіть його під новою назвою.</translation>
    </message>
    <message>
        <source>Run Show</source>
        <translation>Почати показ</translation>
    </message>
    <message>
        <source>Choose the slide show to run: select it under &quot;Select Slide Show:&quot; or click it in the list of slide shows, then click &quot;Run Show&quot;.</source>
        <translation>Виберіть слайд-шоу для показу: виберіть його в полі «Вибрати слайд-шоу:» або клацніть його у списку слайд-шоу, потім натисніть «Почати показ».</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures yet. Add pictures to it with the Open button, then click &quot;Run Show&quot;.</source>
        <translation>У слайд-шоу «%1» ще немає зображень. Додайте їх кнопкою «Відкрити», потім натисніть «Почати показ».</translation>
    </message>
    <message>
        <source>All</source>
        <comment>button: show all slide shows</comment>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Slide show settings</source>
        <translation>Параметри слайд-шоу</translation>
    </message>
    <message>
        <source>Select Slide Show:</source>
        <translation>Вибрати слайд-шоу:</translation>
    </message>
    <message>
        <source>Select Slide Show</source>
        <translation>Вибрати слайд-шоу</translation>
    </message>
    <message>
        <source>Select Slide Show or Enter Name for New Slide Show</source>
        <translation>Виберіть слайд-шоу або введіть назву нового</translation>
    </message>
    <message>
        <source>Create New Slide Show:</source>
        <translation>Створити слайд-шоу:</translation>
    </message>
    <message>
        <source>Create New Slide Show</source>
        <translation>Створити слайд-шоу</translation>
    </message>
    <message>
        <source>Enter Name for New Slide Show</source>
        <translation>Введіть назву нового слайд-шоу</translation>
    </message>
    <message>
        <source>Slide Show Description:</source>
        <translation>Опис слайд-шоу:</translation>
    </message>
    <message>
        <source>Slide Show Description</source>
        <translation>Опис слайд-шоу</translation>
    </message>
    <message>
        <source>Enter Slide Show Description</source>
        <translation>Введіть опис слайд-шоу</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save New Slide Show</source>
        <translation>Зберегти нове слайд-шоу</translation>
    </message>
    <message>
        <source>Play the Slide Show</source>
        <translation>Відтворити слайд-шоу</translation>
    </message>
    <message>
        <source>Show All Slide Shows, Stop the Music</source>
        <translation>Показати всі слайд-шоу, зупинити музику</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Взяти з альбому...</translation>
    </message>
    <message>
        <source>Add the pictures of a photo album to this slide show</source>
        <translation>Додати зображення фотоальбому до цього слайд-шоу</translation>
    </message>
    <message>
        <source>Select Seconds to Show Picture:</source>
        <translation>Секунд на зображення:</translation>
    </message>
    <message>
        <source>Seconds to Show Picture</source>
        <translation>Секунд на зображення</translation>
    </message>
    <message>
        <source>Select Time to Show Photo</source>
        <translation>Виберіть, скільки показувати фото</translation>
    </message>
    <message>
        <source>Select Transition:</source>
        <translation>Перехід:</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Перехід</translation>
    </message>
    <message>
        <source>Select Transition Effect between Photos</source>
        <translation>Виберіть ефект переходу між фото</translation>
    </message>
    <message>
        <source>Select Size of Slide Show Window</source>
        <translation>Виберіть розмір вікна слайд-шоу</translation>
    </message>
    <message>
        <source>25 Percent of Screen</source>
        <translation>25 % екрана</translation>
    </message>
    <message>
        <source>50 Percent of Screen</source>
        <translation>50 % екрана</translation>
    </message>
    <message>
        <source>75 Percent of Screen</source>
        <translation>75 % екрана</translation>
    </message>
    <message>
        <source>100 Percent of Screen</source>
        <translation>100 % екрана</translation>
    </message>
    <message>
        <source>2 or 3D</source>
        <translation>2D або 3D</translation>
    </message>
    <message>
        <source>Select object to display Photo</source>
        <translation>Виберіть об’єкт для показу фото</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Куб</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Сфера</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Конус</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Циліндр</translation>
    </message>
    <message>
        <source>Set Background Color</source>
        <translation>Задати колір тла</translation>
    </message>
    <message>
        <source>Set Background or Frame Color</source>
        <translation>Задати колір тла або рамки</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Inner Frame</source>
        <translation>Внутрішня рамка</translation>
    </message>
    <message>
        <source>Outer Frame</source>
        <translation>Зовнішня рамка</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Select BackGround, Inner or Outer Frame, set Color and Size.</source>
        <translation>Виберіть тло, внутрішню або зовнішню рамку, задайте колір і розмір.</translation>
    </message>
    <message>
        <source>Inner frame size</source>
        <translation>Розмір внутрішньої рамки</translation>
    </message>
    <message>
        <source>Select Frame Size</source>
        <translation>Виберіть розмір рамки</translation>
    </message>
    <message>
        <source>Outer frame size</source>
        <translation>Розмір зовнішньої рамки</translation>
    </message>
    <message>
        <source>Stretch Photo</source>
        <translation>Розтягнути фото</translation>
    </message>
    <message>
        <source>Stretch the pictures to the window</source>
        <translation>Розтягувати зображення на все вікно</translation>
    </message>
    <message>
        <source>Preview of the selected picture</source>
        <translation>Попередній перегляд вибраного зображення</translation>
    </message>
</context>
<context>
    <name>SlideShowStore</name>
    <message>
        <source>The slide table cannot take the %1.</source>
        <translation>Таблиця слайдів не може вмістити %1.</translation>
    </message>
    <message>
        <source>Ken Burns fields</source>
        <translation>поля ефекту Кена Бернса</translation>
    </message>
    <message>
        <source>exact display times</source>
        <translation>точний час показу</translation>
    </message>
</context>
<context>
    <name>SmartAlbumBranch</name>
    <message>
        <source>Smart albums</source>
        <translation>Розумні альбоми</translation>
    </message>
    <message>
        <source>Saved searches; double click to list the pictures that match now</source>
        <translation>Збережені пошуки; двічі клацніть, щоб показати відповідні зображення</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>open the smart album</comment>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Перейменувати…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Saved searches</source>
        <translation>Збережені пошуки</translation>
    </message>
    <message>
        <source>Smart album %1</source>
        <translation>Розумний альбом %1</translation>
    </message>
    <message numerus="yes">
        <source>Smart album %1: %n pictures</source>
        <translation>
            <numerusform>Розумний альбом %1: %n зображення</numerusform>
            <numerusform>Розумний альбом %1: %n зображення</numerusform>
            <numerusform>Розумний альбом %1: %n зображень</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename Smart Album</source>
        <translation>Перейменувати розумний альбом</translation>
    </message>
    <message>
        <source>New name of the smart album:</source>
        <translation>Нова назва розумного альбому:</translation>
    </message>
    <message>
        <source>Delete Smart Album</source>
        <translation>Видалити розумний альбом</translation>
    </message>
    <message>
        <source>Delete the smart album &quot;%1&quot;? Its pictures stay where they are.</source>
        <translation>Видалити розумний альбом «%1»? Його зображення залишаться на місці.</translation>
    </message>
    <message>
        <source>The picture library is still being opened: open the smart album %1 again in a moment.</source>
        <translation>Бібліотека зображень ще відкривається: відкрийте розумний альбом %1 ще раз за мить.</translation>
    </message>
    <message>
        <source>The smart album %1 could not be searched: %2</source>
        <translation>Не вдалося виконати пошук у розумному альбомі %1: %2</translation>
    </message>
</context>
<context>
    <name>SmartAlbumsModel</name>
    <message>
        <source>%1 is not a list of smart albums</source>
        <translation>%1 не є списком розумних альбомів</translation>
    </message>
    <message>
        <source>A smart album needs a name</source>
        <translation>Розумному альбому потрібна назва</translation>
    </message>
    <message>
        <source>There is no smart album &quot;%1&quot;</source>
        <translation>Розумного альбому «%1» немає</translation>
    </message>
    <message>
        <source>There is a smart album &quot;%1&quot; already</source>
        <translation>Розумний альбом «%1» уже існує</translation>
    </message>
    <message>
        <source>The smart albums&apos; file is not open</source>
        <translation>Файл розумних альбомів не відкрито</translation>
    </message>
    <message>
        <source>%1 cannot be read and cannot be set aside</source>
        <translation>%1 не вдалося прочитати й відкласти</translation>
    </message>
</context>
<context>
    <name>SmtpClient</name>
    <message>
        <source>The mail server %1 does not answer as an SMTP server: %2</source>
        <translation>Поштовий сервер %1 не відповідає як сервер SMTP: %2</translation>
    </message>
    <message>
        <source>The mail server %1 sent an answer of too many lines.</source>
        <translation>Поштовий сервер %1 надіслав відповідь із забагатьма рядками.</translation>
    </message>
    <message>
        <source>The mail server %1 refused %2: %3 %4</source>
        <translation>Поштовий сервер %1 відхилив %2: %3 %4</translation>
    </message>
    <message>
        <source>the greeting</source>
        <translation>привітання</translation>
    </message>
    <message>
        <source>The %1 holds a line break.</source>
        <translation>%1 містить розрив рядка.</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>the login</source>
        <translation>вхід</translation>
    </message>
    <message>
        <source>The mail server %1 refused the user name or password (%2).</source>
        <translation>Поштовий сервер %1 відхилив ім’я користувача або пароль (%2).</translation>
    </message>
    <message>
        <source>The mail server %1 offers no login this program knows (it offers %2).</source>
        <translation>Поштовий сервер %1 не пропонує відомого цій програмі способу входу (пропонує %2).</translation>
    </message>
    <message>
        <source>the message</source>
        <translation>лист</translation>
    </message>
    <message>
        <source>sender address</source>
        <translation>Адреса відправника</translation>
    </message>
    <message>
        <source>recipient address</source>
        <translation>Адреса одержувача</translation>
    </message>
    <message>
        <source>The message has no recipient: enter an address in To.</source>
        <translation>Лист не має одержувача: введіть адресу в полі «Кому».</translation>
    </message>
    <message>
        <source>The mail server %1 does not take mail now: %2 %3</source>
        <translation>Поштовий сервер %1 зараз не приймає пошту: %2 %3</translation>
    </message>
    <message>
        <source>a secure connection</source>
        <translation>захищене з’єднання</translation>
    </message>
    <message>
        <source>The mail server %1 takes messages up to %2 KB; this one is %3 KB.</source>
        <translation>Поштовий сервер %1 приймає листи до %2 КБ; цей має %3 КБ.</translation>
    </message>
    <message>
        <source>the sender %1</source>
        <translation>відправника %1</translation>
    </message>
    <message>
        <source>the recipient %1</source>
        <translation>одержувача %1</translation>
    </message>
    <message>
        <source>The mail server %1 refused the message: %2 %3</source>
        <translation>Поштовий сервер %1 відхилив лист: %2 %3</translation>
    </message>
</context>
<context>
    <name>SnapshotWriter</name>
    <message>
        <source>no codec writes the extension %1</source>
        <translation>жоден кодек не записує розширення %1</translation>
    </message>
    <message>
        <source>cannot encode the picture: %1</source>
        <translation>не вдалося закодувати зображення: %1</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>немає зображення для запису</translation>
    </message>
    <message>
        <source>the step before it was not kept</source>
        <translation>попередній крок не збережено</translation>
    </message>
    <message>
        <source>the changed area does not fit the step before it</source>
        <translation>змінена область не відповідає попередньому кроку</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <translation>невідома помилка</translation>
    </message>
    <message>
        <source>the snapshot could not be written</source>
        <translation>не вдалося записати знімок</translation>
    </message>
</context>
<context>
    <name>TCameraWin1</name>
    <message>
        <source>Camera Capture Window</source>
        <translation>Вікно захоплення з камери</translation>
    </message>
    <message>
        <source>Camera tools</source>
        <translation>Інструменти камери</translation>
    </message>
    <message>
        <source>Start Camera</source>
        <translation>Увімкнути камеру</translation>
    </message>
    <message>
        <source>Start or stop the camera</source>
        <translation>Увімкнути або вимкнути камеру</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <comment>button: take a snap shot</comment>
        <translation>Знімок</translation>
    </message>
    <message>
        <source>Take Snap Shot</source>
        <translation>Зробити знімок</translation>
    </message>
    <message>
        <source>Select Resolutions</source>
        <translation>Виберіть роздільність</translation>
    </message>
    <message>
        <source>Front or Back Camera</source>
        <translation>Передня чи задня камера</translation>
    </message>
    <message>
        <source> Front or Back Camera </source>
        <translation> Передня чи задня камера </translation>
    </message>
    <message>
        <source>Front</source>
        <comment>camera</comment>
        <translation>Передня</translation>
    </message>
    <message>
        <source>Use the front camera</source>
        <translation>Використати передню камеру</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>camera</comment>
        <translation>Задня</translation>
    </message>
    <message>
        <source>Use the back camera</source>
        <translation>Використати задню камеру</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save the chosen snap shot as a picture file</source>
        <translation>Зберегти вибраний знімок як файл зображення</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Зберегти всі</translation>
    </message>
    <message>
        <source>Save every snap shot into a folder</source>
        <translation>Зберегти всі знімки в теку</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>Вибрати фото для редагування</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Help with the camera window</source>
        <translation>Довідка щодо вікна камери</translation>
    </message>
    <message>
        <source>Live picture and snap shots</source>
        <translation>Зображення наживо й знімки</translation>
    </message>
    <message>
        <source>Live picture</source>
        <translation>Наживо</translation>
    </message>
    <message>
        <source>Live camera picture</source>
        <translation>Зображення з камери наживо</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Що бачить камера</translation>
    </message>
    <message>
        <source>Snap shots</source>
        <translation>Знімки</translation>
    </message>
    <message>
        <source>The pictures taken; choose one to save</source>
        <translation>Зроблені знімки; виберіть один для збереження</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Saving snap shots</source>
        <translation>Збереження знімків</translation>
    </message>
    <message>
        <source>Pictures written</source>
        <translation>Записані зображення</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Зберегти знімок у теку</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>file name offered in the save dialog</comment>
        <translation>будь-яка назва</translation>
    </message>
    <message>
        <source>Stop Camera</source>
        <translation>Вимкнути камеру</translation>
    </message>
    <message>
        <source>Snap shot %1</source>
        <translation>Знімок %1</translation>
    </message>
    <message>
        <source>There is no picture to take: start the camera first.</source>
        <translation>Немає що знімати: спершу увімкніть камеру.</translation>
    </message>
    <message>
        <source>%1 taken.</source>
        <translation>%1 зроблено.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: no camera was found to take one.</source>
        <translation>Немає знімків для збереження: не знайдено камери, щоб зробити знімок.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: no camera was found to take one.</source>
        <translation>Знімків ще немає: не знайдено камери, щоб зробити знімок.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click Start Camera, then ThumbNail to take one.</source>
        <translation>Немає знімків для збереження: натисніть «Увімкнути камеру», потім «Знімок».</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click Start Camera, then ThumbNail to take one.</source>
        <translation>Знімків ще немає: натисніть «Увімкнути камеру», потім «Знімок».</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click ThumbNail to take one.</source>
        <translation>Немає знімків для збереження: натисніть «Знімок», щоб зробити його.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click ThumbNail to take one.</source>
        <translation>Знімків ще немає: натисніть «Знімок», щоб зробити його.</translation>
    </message>
    <message>
        <source>Choose a snap shot in the list, then click Save.</source>
        <translation>Виберіть знімок у списку, потім натисніть «Зберегти».</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>Зберегти знімок у теку</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>Зберегти всі знімки у вибрану теку</translation>
    </message>
    <message>
        <source>1 snap shot of the Camera Capture Window is not saved. Do you want to save them in a folder?</source>
        <translation>1 знімок вікна захоплення з камери не збережено. Зберегти його в теку?</translation>
    </message>
    <message>
        <source>%1 snap shots of the Camera Capture Window are not saved. Do you want to save them in a folder?</source>
        <translation>Не збережено знімків вікна захоплення з камери: %1. Зберегти їх у теку?</translation>
    </message>
    <message>
        <source>Save the Snap Shots not Saved to Selected Folder</source>
        <translation>Зберегти незбережені знімки у вибрану теку</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1 успішно збережено.</translation>
    </message>
    <message>
        <source>%1 pictures saved in %2</source>
        <translation>Зображень збережено в %2: %1</translation>
    </message>
    <message>
        <source>%1 of %2 pictures could not be saved.</source>
        <translation>Не вдалося зберегти %1 з %2 зображень.</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>Не вдалося зберегти ці зображення:
%1</translation>
    </message>
    <message>
        <source>Then Select puts the camera&apos;s picture into the editor.</source>
        <translation>Потім «Вибрати» передає зображення з камери в редактор.</translation>
    </message>
</context>
<context>
    <name>TEMailSet1</name>
    <message>
        <source>EMail Setup</source>
        <translation>Налаштування пошти</translation>
    </message>
    <message>
        <source>The mail accounts: the server that receives and the server that sends each account&apos;s mail</source>
        <translation>Облікові записи пошти: сервер, що отримує, і сервер, що надсилає пошту кожного облікового запису</translation>
    </message>
    <message>
        <source>Mail server settings</source>
        <translation>Параметри поштового сервера</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Add EMail Account </source>
        <translation>Додати обліковий запис пошти </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message>
        <source>Edit EMail Account </source>
        <translation>Редагувати обліковий запис пошти </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save EMail Account </source>
        <translation>Зберегти обліковий запис пошти </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete EMail Account </source>
        <translation>Видалити обліковий запис пошти </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Next EMail Account </source>
        <translation>Наступний обліковий запис пошти </translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Previous EMail Account </source>
        <translation>Попередній обліковий запис пошти </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Select EMail Address to Receive EMail</source>
        <translation>Виберіть адресу для отримання пошти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Close EMail Setup Window</source>
        <translation>Закрити вікно налаштування пошти</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Help with EMail Setup</source>
        <translation>Довідка щодо налаштування пошти</translation>
    </message>
    <message>
        <source>Where passwords are kept</source>
        <translation>Де зберігаються паролі</translation>
    </message>
    <message>
        <source>Passwords go into the system keyring when one runs and the Options window keeps them there</source>
        <translation>Паролі зберігаються в системній зв’язці ключів, якщо вона працює, і вікно «Параметри» тримає їх там</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no login at the SMTP server</comment>
        <translation>Без входу</translation>
    </message>
    <message>
        <source>Simple Login</source>
        <translation>Простий вхід</translation>
    </message>
    <message>
        <source>POP 3 Settings</source>
        <translation>Параметри POP3</translation>
    </message>
    <message>
        <source>Your Email Address:</source>
        <translation>Ваша адреса пошти:</translation>
    </message>
    <message>
        <source>Enter EMail Address</source>
        <translation>Введіть адресу електронної пошти</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>Add EMail Address to User Account</source>
        <translation>Додати адресу пошти до облікового запису</translation>
    </message>
    <message>
        <source>EMail Account Name:</source>
        <translation>Назва облікового запису:</translation>
    </message>
    <message>
        <source>Enter Name of EMail Account</source>
        <translation>Введіть назву облікового запису пошти</translation>
    </message>
    <message>
        <source>Incoming Mail Server (POP):</source>
        <translation>Сервер вхідної пошти (POP):</translation>
    </message>
    <message>
        <source>Enter EMail Account POP (Receive) Server Address - Click Go to select from list by Carrier</source>
        <translation>Введіть адресу сервера POP (отримання) облікового запису — натисніть «Вибрати», щоб вибрати зі списку провайдерів</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Click Go to select from list by Carrier</source>
        <translation>Натисніть «Вибрати», щоб вибрати зі списку провайдерів</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Logical Port used to receive EMail</source>
        <translation>Логічний порт для отримання пошти</translation>
    </message>
    <message>
        <source>POP port</source>
        <translation>Порт POP</translation>
    </message>
    <message>
        <source>Use most of the time</source>
        <translation>Підходить у більшості випадків</translation>
    </message>
    <message>
        <source>Use SSL Connection</source>
        <translation>Використовувати з’єднання SSL</translation>
    </message>
    <message>
        <source>Send the user name and password also to POP3 and SMTP servers that offer no secure connection (anyone on the network can read them). Off: such logins are refused</source>
        <translation>Надсилати ім’я користувача й пароль також серверам POP3 і SMTP без захищеного з’єднання (будь-хто в мережі може їх прочитати). Вимкнено: такий вхід відхиляється</translation>
    </message>
    <message>
        <source>Allow unencrypted login</source>
        <translation>Дозволити незашифрований вхід</translation>
    </message>
    <message>
        <source>User Account:</source>
        <translation>Обліковий запис:</translation>
    </message>
    <message>
        <source>Name or EMail Address - must match Carrier User ID</source>
        <translation>Ім’я або адреса пошти — має збігатися з ідентифікатором у провайдера</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Enter Password - Click Edit button if only changing password</source>
        <translation>Введіть пароль — натисніть «Редагувати», якщо змінюєте лише пароль</translation>
    </message>
    <message>
        <source>POP password</source>
        <translation>Пароль POP</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Show or Hide Password</source>
        <translation>Показати або сховати пароль</translation>
    </message>
    <message>
        <source>Show POP password</source>
        <translation>Показати пароль POP</translation>
    </message>
    <message>
        <source>Mail server list</source>
        <translation>Список поштових серверів</translation>
    </message>
    <message>
        <source>SMTP 3 Settings</source>
        <translation>Параметри SMTP</translation>
    </message>
    <message>
        <source>Outgoing Mail Server (SMTP):</source>
        <translation>Сервер вихідної пошти (SMTP):</translation>
    </message>
    <message>
        <source>Enter EMail Account SMTP (Send) Server Address - Click Go to select from list by Carrier</source>
        <translation>Введіть адресу сервера SMTP (надсилання) облікового запису — натисніть «Вибрати», щоб вибрати зі списку провайдерів</translation>
    </message>
    <message>
        <source>Logical Port used to send EMail</source>
        <translation>Логічний порт для надсилання пошти</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>Порт SMTP</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Simple Login used most of the time</source>
        <translation>Простий вхід — підходить у більшості випадків</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Обліковий запис:</translation>
    </message>
    <message>
        <source>EMail Address or User ID that matches carrier email or user id</source>
        <translation>Адреса пошти або ідентифікатор користувача, що збігається з даними провайдера</translation>
    </message>
    <message>
        <source>SMTP account</source>
        <translation>Обліковий запис SMTP</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Введіть пароль</translation>
    </message>
    <message>
        <source>SMTP password</source>
        <translation>Пароль SMTP</translation>
    </message>
    <message>
        <source>Show SMTP password</source>
        <translation>Показати пароль SMTP</translation>
    </message>
    <message>
        <source>The mail accounts cannot be kept in %1: %2</source>
        <translation>Не вдалося зберегти облікові записи пошти в %1: %2</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). The accounts start empty and are not written over it.</source>
        <translation>Не вдалося прочитати файл облікових записів пошти %1 (%2). Облікові записи починаються порожніми й не записуються поверх нього.</translation>
    </message>
    <message>
        <source>The mail account file %1 could not be read (%2). It was kept as %3; the accounts start empty.</source>
        <translation>Не вдалося прочитати файл облікових записів пошти %1 (%2). Його збережено як %3; облікові записи починаються порожніми.</translation>
    </message>
    <message>
        <source>No system keyring is available.</source>
        <translation>Системна зв’язка ключів недоступна.</translation>
    </message>
    <message>
        <source>The Options keep EMail passwords out of the system keyring.</source>
        <translation>Параметри не зберігають паролі пошти в системній зв’язці ключів.</translation>
    </message>
    <message>
        <source>The passwords are kept only scrambled, not encrypted, in %1, a file only you can read.</source>
        <translation>Паролі зберігаються лише заплутаними, не зашифрованими, у %1 — файлі, який можете прочитати лише ви.</translation>
    </message>
    <message>
        <source>The password cannot be stored with these characters: %1 (without a system keyring, blanks, ` and \ and letters outside plain ASCII cannot be kept).</source>
        <translation>Пароль із цими символами не можна зберегти: %1 (без системної зв’язки ключів не можна зберегти пробіли, ` і \\ та літери поза простим ASCII).</translation>
    </message>
    <message>
        <source>Delete this EMail Account?</source>
        <translation>Видалити цей обліковий запис пошти?</translation>
    </message>
    <message>
        <source>Delete the EMail Account &quot;%1&quot;?</source>
        <translation>Видалити обліковий запис пошти «%1»?</translation>
    </message>
    <message>
        <source>You must Enter a Name for the EMail Account.</source>
        <translation>Введіть назву облікового запису пошти.</translation>
    </message>
    <message>
        <source>You must Enter Enter POP3 Server Address for the EMail Account.</source>
        <translation>Введіть адресу сервера POP3 для облікового запису пошти.</translation>
    </message>
    <message>
        <source>You must Enter User Account Name - usually EMail Address for the EMail Account.</source>
        <translation>Введіть ім’я користувача — зазвичай адресу пошти — для облікового запису.</translation>
    </message>
    <message>
        <source>You must Enter a Password for the POP User Account.</source>
        <translation>Введіть пароль для облікового запису POP.</translation>
    </message>
    <message>
        <source>You must Enter a EMail Address for the EMail Account.</source>
        <translation>Введіть адресу пошти для облікового запису.</translation>
    </message>
    <message>
        <source>You must Enter SMTP Server Address for the EMail Account.</source>
        <translation>Введіть адресу сервера SMTP для облікового запису пошти.</translation>
    </message>
    <message>
        <source>You must Enter User Account for the EMail Account.</source>
        <translation>Введіть ім’я користувача для облікового запису пошти.</translation>
    </message>
    <message>
        <source>You must Enter a Password for the EMail Account.</source>
        <translation>Введіть пароль для облікового запису пошти.</translation>
    </message>
</context>
<context>
    <name>TGetUrl1</name>
    <message>
        <source>a web page</source>
        <comment>the server sent ...</comment>
        <translation>вебсторінку</translation>
    </message>
    <message>
        <source>text</source>
        <comment>the server sent ...</comment>
        <translation>текст</translation>
    </message>
    <message>
        <source>a media file</source>
        <comment>the server sent ...</comment>
        <translation>медіафайл</translation>
    </message>
    <message>
        <source>data of no stated kind</source>
        <comment>the server sent ...</comment>
        <translation>дані невказаного типу</translation>
    </message>
    <message>
        <source>Get Photos and Multimedia Files over the Internet</source>
        <translation>Отримання фото й мультимедійних файлів з інтернету</translation>
    </message>
    <message>
        <source>Internet tools</source>
        <translation>Інструменти інтернету</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Select Photo to View or Edit</source>
        <translation>Виберіть фото для перегляду чи редагування</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Вебадреса</translation>
    </message>
    <message>
        <source>List of Photos on line select or enter new correct URL and press Enter</source>
        <translation>Список фото в мережі: виберіть або введіть нову правильну URL-адресу й натисніть Enter</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Колір тла</translation>
    </message>
    <message>
        <source>Background colour of the view</source>
        <translation>Колір тла перегляду</translation>
    </message>
    <message>
        <source>Dim Gray</source>
        <translation>Тьмяно-сірий</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Сріблястий</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Темно-синій</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Темно-зелений</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовий</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Небесно-блакитний</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Закрити вікно</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Help with View Photo on the Internet</source>
        <translation>Довідка щодо перегляду фото з інтернету</translation>
    </message>
    <message>
        <source>Saved addresses</source>
        <translation>Збережені адреси</translation>
    </message>
    <message>
        <source>Click an address to show it; Delete removes it from the list</source>
        <translation>Клацніть адресу, щоб показати її; Delete вилучає її зі списку</translation>
    </message>
    <message>
        <source>Downloaded picture</source>
        <translation>Завантажене зображення</translation>
    </message>
    <message>
        <source>Downloaded picture on a turning cube</source>
        <translation>Завантажене зображення на кубі, що обертається</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Поступ завантаження</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Скасувати завантаження</translation>
    </message>
    <message>
        <source>Stop the download</source>
        <translation>Зупинити завантаження</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>The list of addresses could not be saved: %1</source>
        <translation>Не вдалося зберегти список адрес: %1</translation>
    </message>
    <message>
        <source>The download cannot be stored in &quot;%1&quot;.</source>
        <translation>Не вдалося зберегти завантажене в «%1».</translation>
    </message>
    <message>
        <source>The picture at %1 could not be downloaded. %2</source>
        <translation>Не вдалося завантажити зображення з %1. %2</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2.</source>
        <translation>Адреса %1 не дала зображення: сервер надіслав %2.</translation>
    </message>
    <message>
        <source>The address %1 did not give a picture: the server sent %2 (%3).</source>
        <translation>Адреса %1 не дала зображення: сервер надіслав %2 (%3).</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Завантаження %1</translation>
    </message>
    <message>
        <source>Download cancelled: %1</source>
        <translation>Завантаження скасовано: %1</translation>
    </message>
</context>
<context>
    <name>TGroup1</name>
    <message>
        <source>Group Maintenance</source>
        <translation>Керування групами</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>DateCreated</source>
        <translation>Дата створення</translation>
    </message>
    <message>
        <source>The groups that classify the records of the organizer</source>
        <translation>Групи, що класифікують записи упорядника</translation>
    </message>
    <message>
        <source>Group tools</source>
        <translation>Інструменти груп</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Add New Group</source>
        <translation>Додати нову групу</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message>
        <source>Edit Group Information</source>
        <translation>Редагувати відомості про групу</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save Group Information</source>
        <translation>Зберегти відомості про групу</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete Group Information</source>
        <translation>Видалити відомості про групу</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Групи</translation>
    </message>
    <message>
        <source>Every group with its name, description and creation date; double-click a cell to edit it</source>
        <translation>Усі групи з назвою, описом і датою створення; двічі клацніть клітинку, щоб редагувати її</translation>
    </message>
    <message>
        <source>Enter Name of Group</source>
        <translation>Введіть назву групи</translation>
    </message>
    <message>
        <source>Enter Description of Group</source>
        <translation>Введіть опис групи</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Дата створення</translation>
    </message>
    <message>
        <source>When the group was created (year, month, day, time)</source>
        <translation>Коли створено групу (рік, місяць, день, час)</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2) and cannot be moved aside. Orvane uses the default groups for now and does not change the file.</source>
        <translation>Не вдалося прочитати файл груп «%1» (%2) і відкласти його. Orvane поки використовує типові групи й не змінює файл.</translation>
    </message>
    <message>
        <source>The group file &quot;%1&quot; cannot be read (%2). It was kept as &quot;%3&quot; and Orvane starts a new group table with the default groups.</source>
        <translation>Не вдалося прочитати файл груп «%1» (%2). Його збережено як «%3», Orvane починає нову таблицю груп із типовими групами.</translation>
    </message>
    <message>
        <source>The groups cannot be opened: %1</source>
        <translation>Не вдалося відкрити групи: %1</translation>
    </message>
    <message>
        <source>The groups cannot be saved to &quot;%1&quot;: %2</source>
        <translation>Не вдалося зберегти групи в «%1»: %2</translation>
    </message>
    <message>
        <source>The albums and lists of the group &quot;%1&quot; could not be moved to &quot;%2&quot;: %3</source>
        <translation>Не вдалося перемістити альбоми й списки групи «%1» до «%2»: %3</translation>
    </message>
    <message>
        <source>This Group is being used in Organizer. Cannot Delete this Group.</source>
        <translation>Ця група використовується в упорядникові. Її не можна видалити.</translation>
    </message>
    <message>
        <source>Delete the group &quot;%1&quot;?</source>
        <translation>Видалити групу «%1»?</translation>
    </message>
</context>
<context>
    <name>THelpWin1</name>
    <message>
        <source>Orvane Help</source>
        <translation>Довідка Orvane</translation>
    </message>
    <message>
        <source>Help tools</source>
        <translation>Інструменти довідки</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Previous Help Text</source>
        <translation>Попередній розділ довідки</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Next Help Text</source>
        <translation>Наступний розділ довідки</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Зміст</translation>
    </message>
    <message>
        <source>Help Table of Contents</source>
        <translation>Зміст довідки</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст довідки</translation>
    </message>
    <message>
        <source>Double Click to Enlarge Text</source>
        <translation>Двічі клацніть, щоб збільшити текст</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Зміст довідки</translation>
    </message>
    <message>
        <source>Select a Help Topic</source>
        <translation>Виберіть розділ довідки</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Довідка: %1</translation>
    </message>
    <message>
        <source>Contents Off</source>
        <translation>Сховати зміст</translation>
    </message>
</context>
<context>
    <name>TMessageWin1</name>
    <message>
        <source>Message Window</source>
        <translation>Вікно повідомлень</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TOrvane1</name>
    <message>
        <source>ThumbNails</source>
        <translation>Мініатюри</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Упорядкування</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Слайд-шоу</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Пакетна обробка</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Мультимедіа</translation>
    </message>
    <message>
        <source>Cloud / EMail</source>
        <translation>Хмара / пошта</translation>
    </message>
    <message>
        <source>Orvane 8 for Windows</source>
        <translation>Orvane 8 для Windows</translation>
    </message>
    <message>
        <source>Orvane 8 for Linux</source>
        <translation>Orvane 8 для Linux</translation>
    </message>
    <message>
        <source>Status: the current folder, picture, album or slide show</source>
        <translation>Стан: поточна тека, зображення, альбом або слайд-шоу</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was not read: %2. Orvane uses the default settings.</source>
        <translation>Файл налаштувань «%1» не прочитано: %2. Orvane використовує типові налаштування.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>The options could not be saved: %1</source>
        <translation>Не вдалося зберегти параметри: %1</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Вибране</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>window title: program - place</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Open Pictures To View or Add To Favorites or Slide Show</source>
        <translation>Відкрити зображення для перегляду або додавання до вибраного чи слайд-шоу</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель інструментів</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Open Photo or Multimedia File for Tab Function</source>
        <translation>Відкрити фото або мультимедійний файл для поточної вкладки</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>View Previous Photo</source>
        <translation>Переглянути попереднє фото</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>View Next Photo</source>
        <translation>Переглянути наступне фото</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати дію</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <translation>Скасувати останню зміну</translation>
    </message>
    <message>
        <source>Save current Photo to Favorites</source>
        <translation>Зберегти поточне фото у вибраному</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Остаточно зберегти зміни у фото</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Друкувати фото</translation>
    </message>
    <message>
        <source>Set Orvane Options</source>
        <translation>Налаштувати параметри Orvane</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete Photo, Photo in Organizer or Photo in Slide Show</source>
        <translation>Видалити фото, фото в упорядникові або фото в слайд-шоу</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Send Photo to another User on the LAN</source>
        <translation>Надіслати фото іншому користувачеві локальної мережі</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Групи</translation>
    </message>
    <message>
        <source>Create Groups for Photo Organizer or Favorites</source>
        <translation>Створити групи для упорядника фото або вибраного</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>EMail Photo</source>
        <translation>Надіслати фото поштою</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Інтернет</translation>
    </message>
    <message>
        <source>Load Photo on the Internet</source>
        <translation>Завантажити фото з інтернету</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Take Photo on Device Camera</source>
        <translation>Зробити фото камерою пристрою</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Upload Album to Google Photos</source>
        <translation>Вивантажити альбом до Google Photos</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Upload Photo to Facebook</source>
        <translation>Вивантажити фото до Facebook</translation>
    </message>
    <message>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>Upload Photo to Flickr</source>
        <translation>Вивантажити фото до Flickr</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Help with Orvane</source>
        <translation>Довідка Orvane</translation>
    </message>
    <message>
        <source>Import from Camera, Phone or Card...</source>
        <translation>Імпорт із камери, телефону чи картки...</translation>
    </message>
    <message>
        <source>Import Photos from a Camera, Phone or Memory Card</source>
        <translation>Імпортувати фото з камери, телефону чи картки пам’яті</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>The menu of the tab in use</source>
        <translation>Меню поточної вкладки</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата й час</translation>
    </message>
    <message>
        <source>Opening picture</source>
        <translation>Відкриття зображення</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Читання зображення</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Вкладки</translation>
    </message>
</context>
<context>
    <name>TPrntPrmpt1</name>
    <message>
        <source>Print Pictures, Favorites, and Slide Show Selections</source>
        <translation>Друк зображень, вибраного та вмісту слайд-шоу</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Що друкувати</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Папір</translation>
    </message>
    <message>
        <source>The printed page</source>
        <translation>Надрукована сторінка</translation>
    </message>
    <message>
        <source>The whole printable page; the picture on it shows where it prints</source>
        <translation>Уся сторінка для друку; зображення на ній показує, де воно друкується</translation>
    </message>
    <message>
        <source>Picture on the paper</source>
        <translation>Зображення на папері</translation>
    </message>
    <message>
        <source>Photo Postion on Paper</source>
        <translation>Розташування фото на папері</translation>
    </message>
    <message>
        <source>Horizontal size or place</source>
        <translation>Розмір або місце по горизонталі</translation>
    </message>
    <message>
        <source>Select Photo Size or Position on Paper to Move or Enlarge</source>
        <translation>Виберіть, змінювати розмір фото чи його місце на папері</translation>
    </message>
    <message>
        <source>Vertical size or place</source>
        <translation>Розмір або місце по вертикалі</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>what the sliders change</comment>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source> Select </source>
        <comment>what the sliders change</comment>
        <translation> Вибрати </translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the printed picture</comment>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>The sliders change the picture&apos;s size</source>
        <translation>Повзунки змінюють розмір зображення</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>of the printed picture</comment>
        <translation>Місце</translation>
    </message>
    <message>
        <source>The sliders move the picture on the paper</source>
        <translation>Повзунки переміщують зображення на папері</translation>
    </message>
    <message>
        <source>Enter Picture Title</source>
        <translation>Введіть заголовок зображення</translation>
    </message>
    <message>
        <source>Printed above the picture</source>
        <translation>Друкується над зображенням</translation>
    </message>
    <message>
        <source>Enter Picture Description</source>
        <translation>Введіть опис зображення</translation>
    </message>
    <message>
        <source>Printed below the picture</source>
        <translation>Друкується під зображенням</translation>
    </message>
    <message>
        <source>Enter Picture Title:</source>
        <translation>Заголовок зображення:</translation>
    </message>
    <message>
        <source>Enter Picture Description:</source>
        <translation>Опис зображення:</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Вибране</translation>
    </message>
    <message>
        <source>The photo album whose pictures are listed</source>
        <translation>Фотоальбом, зображення якого показано в списку</translation>
    </message>
    <message>
        <source>Select Photo Album:</source>
        <translation>Вибрати фотоальбом:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Favorite Pictures</source>
        <translation>Натисніть «Гаразд», щоб надрукувати список вибраних зображень</translation>
    </message>
    <message>
        <source>Slide Show Selections</source>
        <translation>Вміст слайд-шоу</translation>
    </message>
    <message>
        <source>The slide show whose pictures and music are listed</source>
        <translation>Слайд-шоу, зображення й музику якого показано в списку</translation>
    </message>
    <message>
        <source>Select Slide Show of List to Print:</source>
        <translation>Слайд-шоу для друку списку:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Pictures and Music for Slide Shows</source>
        <translation>Натисніть «Гаразд», щоб надрукувати список зображень і музики слайд-шоу</translation>
    </message>
    <message>
        <source>Double Click Field above to locate Slide Show to Print.</source>
        <translation>Двічі клацніть поле вище, щоб вибрати слайд-шоу для друку.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>How much of the job is printed</source>
        <translation>Скільки завдання надруковано</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Друкувати фото</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Close Photo Print Window</source>
        <translation>Закрити вікно друку фото</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Help with Printing Photos</source>
        <translation>Довідка щодо друку фото</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Show the pages as they will print</source>
        <translation>Показати сторінки так, як їх буде надруковано</translation>
    </message>
    <message>
        <source>There is no picture to print: open a picture in the editor first.</source>
        <translation>Немає зображення для друку: спершу відкрийте зображення в редакторі.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Зображення %1</translation>
    </message>
    <message>
        <source>%1 Description</source>
        <translation>Опис %1</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Попередній перегляд друку — %1</translation>
    </message>
    <message>
        <source>Printing %1 of %2...</source>
        <translation>Друк %1 з %2...</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Немає зображення для друку.</translation>
    </message>
    <message>
        <source>There is no photo album to print. Make an album on the Organize tab first.</source>
        <translation>Немає фотоальбому для друку. Спершу створіть альбом на вкладці «Упорядкування».</translation>
    </message>
    <message>
        <source>The album &quot;%1&quot; has no pictures to print.</source>
        <translation>В альбомі «%1» немає зображень для друку.</translation>
    </message>
    <message>
        <source>There is no slide show to print. Make a slide show on the Slide Show tab first.</source>
        <translation>Немає слайд-шоу для друку. Спершу створіть слайд-шоу на вкладці «Слайд-шоу».</translation>
    </message>
    <message>
        <source>The slide show &quot;%1&quot; has no pictures or music to print.</source>
        <translation>У слайд-шоу «%1» немає зображень чи музики для друку.</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Друк...</translation>
    </message>
    <message>
        <source>Stop printing</source>
        <translation>Зупинити друк</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>Друк скасовано.</translation>
    </message>
    <message>
        <source>Printed 1 page to %1.</source>
        <translation>Надруковано 1 сторінку на %1.</translation>
    </message>
    <message>
        <source>Printed %1 pages to %2.</source>
        <translation>Надруковано сторінок на %2: %1.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>Надруковано 1 сторінку.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>Надруковано сторінок: %1.</translation>
    </message>
    <message>
        <source>These pictures could not be read and were printed as empty frames:
%1</source>
        <translation>Ці зображення не вдалося прочитати, їх надруковано як порожні рамки:
%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Скасування...</translation>
    </message>
</context>
<context>
    <name>TQuikStart1</name>
    <message>
        <source>Getting Started</source>
        <translation>Початок роботи</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Do Not Dipslay Start Up Tips Next Start Up.</source>
        <translation>Не показувати поради під час наступного запуску.</translation>
    </message>
</context>
<context>
    <name>TSLSRun2</name>
    <message>
        <source>Slide Show 3D</source>
        <translation>3D-слайд-шоу</translation>
    </message>
    <message>
        <source>Slide Show 3D %1</source>
        <translation>3D-слайд-шоу %1</translation>
    </message>
    <message>
        <source>sphere</source>
        <comment>the turning object</comment>
        <translation>сфері</translation>
    </message>
    <message>
        <source>cone</source>
        <comment>the turning object</comment>
        <translation>конусі</translation>
    </message>
    <message>
        <source>cylinder</source>
        <comment>the turning object</comment>
        <translation>циліндрі</translation>
    </message>
    <message>
        <source>cube</source>
        <comment>the turning object</comment>
        <translation>кубі</translation>
    </message>
    <message>
        <source>Plays the slide show on a turning %1. Escape ends it at any time; once the last picture has been shown, any key ends it.</source>
        <translation>Відтворює слайд-шоу на %1, що обертається. Esc завершує показ будь-коли; після останнього зображення його завершує будь-яка клавіша.</translation>
    </message>
    <message>
        <source>Slide Show 3D picture</source>
        <translation>Зображення 3D-слайд-шоу</translation>
    </message>
    <message>
        <source>The show&apos;s picture on a turning %1</source>
        <translation>Зображення показу на %1, що обертається</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Поступ переходу</translation>
    </message>
</context>
<context>
    <name>TSSRun1</name>
    <message>
        <source>Slide Show - %1</source>
        <translation>Слайд-шоу — %1</translation>
    </message>
    <message>
        <source>Slide Show %1</source>
        <translation>Слайд-шоу %1</translation>
    </message>
    <message>
        <source>Plays the slide show. Escape ends it at any time; once the last picture has been shown, any key or a click ends it.</source>
        <translation>Відтворює слайд-шоу. Esc завершує показ будь-коли; після останнього зображення його завершує будь-яка клавіша або клацання.</translation>
    </message>
    <message>
        <source>Slide Show picture</source>
        <translation>Зображення слайд-шоу</translation>
    </message>
    <message>
        <source>The picture being shown; double-click to switch between its own size and stretched over the window</source>
        <translation>Зображення, що показується; двічі клацніть, щоб перемикатися між власним розміром і розтягуванням на все вікно</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Поступ переходу</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>End the Slide Show</source>
        <translation>Завершити слайд-шоу</translation>
    </message>
</context>
<context>
    <name>TSelectFile1</name>
    <message>
        <source>Select Favorite or Slide Show</source>
        <translation>Вибрати вибране або слайд-шоу</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>Фотоальбоми</translation>
    </message>
    <message>
        <source>Choose a photo album, then Select</source>
        <translation>Виберіть фотоальбом, потім натисніть «Вибрати»</translation>
    </message>
    <message>
        <source>The photo albums of the organizer, three to a row; double-click one to select it</source>
        <translation>Фотоальбоми упорядника, по три в рядку; двічі клацніть альбом, щоб вибрати його</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites:</source>
        <translation>Назва файлу вибраного:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Назва файлу</translation>
    </message>
    <message>
        <source>Enter File Name for Favorites</source>
        <translation>Введіть назву файлу вибраного</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Make the chosen album the current photo album</source>
        <translation>Зробити вибраний альбом поточним фотоальбомом</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Close without choosing</source>
        <translation>Закрити, нічого не вибравши</translation>
    </message>
    <message>
        <source>Select Favorite File</source>
        <translation>Вибрати файл вибраного</translation>
    </message>
</context>
<context>
    <name>TSetOptn1</name>
    <message>
        <source>Orvane Options</source>
        <translation>Параметри Orvane</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Сторінки параметрів</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2). Orvane uses the default settings and leaves the file as it is until you confirm the options.</source>
        <translation>Не вдалося прочитати файл налаштувань «%1» (%2). Orvane використовує типові налаштування й не змінює файл, доки ви не підтвердите параметри.</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1</source>
        <translation>Не вдалося зберегти налаштування: %1</translation>
    </message>
    <message>
        <source>Orvane speaks the chosen language from its next start.</source>
        <translation>Orvane використовуватиме вибрану мову після наступного запуску.</translation>
    </message>
    <message>
        <source>Select ThumbNail Startup Folder</source>
        <translation>Виберіть початкову теку мініатюр</translation>
    </message>
    <message>
        <source>Select Folder for Mobile Photo Transfers</source>
        <translation>Виберіть теку для фото з мобільних пристроїв</translation>
    </message>
    <message>
        <source>Save Favorites.cds to Public Folder for Photo Album Transfer</source>
        <translation>Зберегти Favorites.cds у спільну теку для передавання фотоальбомів</translation>
    </message>
    <message>
        <source>There are no Photo Albums to copy yet: &quot;%1&quot; does not exist.</source>
        <translation>Фотоальбомів для копіювання ще немає: «%1» не існує.</translation>
    </message>
    <message>
        <source>The Photo Albums cannot be copied: %1</source>
        <translation>Не вдалося скопіювати фотоальбоми: %1</translation>
    </message>
    <message>
        <source>Other Computers cannot be looked for: transfers between Computers are not available in this Copy of Orvane.</source>
        <translation>Не можна шукати інші комп’ютери: передавання між комп’ютерами недоступне в цій копії Orvane.</translation>
    </message>
    <message>
        <source>Other Computers on your Local Network will see your User Name and can offer you Photos and Files. Find Computers on the Local Network?</source>
        <translation>Інші комп’ютери вашої локальної мережі бачитимуть ваше ім’я користувача й зможуть пропонувати вам фото та файли. Шукати комп’ютери в локальній мережі?</translation>
    </message>
    <message>
        <source>The Folder &quot;%1&quot; for received Files does not exist and cannot be created. Please, choose another Folder.</source>
        <translation>Теки «%1» для отриманих файлів не існує, і її не вдалося створити. Виберіть іншу теку.</translation>
    </message>
    <message>
        <source>File: %1 AlreadyExists. Do you want to Replace the File ?</source>
        <translation>Файл %1 уже існує. Замінити його?</translation>
    </message>
    <message>
        <source>Select the Folder for the Backup Copies</source>
        <translation>Виберіть теку для резервних копій</translation>
    </message>
    <message>
        <source>Copying Files</source>
        <translation>Копіювання файлів</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервна копія</translation>
    </message>
    <message>
        <source> Files not Copied.</source>
        <translation> Файли не скопійовано.</translation>
    </message>
    <message>
        <source>The Backup stopped: %1</source>
        <translation>Резервне копіювання зупинено: %1</translation>
    </message>
    <message>
        <source> Files Copied.</source>
        <translation> Файли скопійовано.</translation>
    </message>
    <message>
        <source>These Tables cannot be read and were not copied:
%1</source>
        <translation>Ці таблиці не вдалося прочитати, їх не скопійовано:
%1</translation>
    </message>
    <message>
        <source>Select a Backup Copy in the Folder to Restore from</source>
        <translation>Виберіть резервну копію в теці для відновлення</translation>
    </message>
    <message>
        <source>CDS Files</source>
        <translation>Файли CDS</translation>
    </message>
    <message>
        <source> Nothing Restored.</source>
        <translation> Нічого не відновлено.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Nothing was restored, your Tables are unchanged. These Backup Copies cannot be read:
%1</source>
        <translation>Нічого не відновлено, ваші таблиці не змінено. Не вдалося прочитати ці резервні копії:
%1</translation>
    </message>
    <message>
        <source>These Backup Copies were not restored:
%1
Open the window that makes the Table once (EMail Setup for EMailCfg.cds), then Restore again to bring them back.</source>
        <translation>Ці резервні копії не відновлено:
%1
Один раз відкрийте вікно, що створює таблицю («Налаштування пошти» для EMailCfg.cds), потім знову виконайте відновлення.</translation>
    </message>
    <message>
        <source> No Backup Copies found in %1.</source>
        <translation> У %1 не знайдено резервних копій.</translation>
    </message>
    <message>
        <source> Some Files Restored.</source>
        <translation> Деякі файли відновлено.</translation>
    </message>
    <message>
        <source>The Restore stopped: %1</source>
        <translation>Відновлення зупинено: %1</translation>
    </message>
    <message>
        <source> Files Restored.</source>
        <translation> Файли відновлено.</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Вибрати %1</translation>
    </message>
    <message>
        <source>Choose %1 in a Dialog Box</source>
        <translation>Вибрати %1 у діалозі</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Стилі</translation>
    </message>
    <message>
        <source>Select Style for Window</source>
        <translation>Виберіть стиль вікна</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Startup ThumbNail Folder:</source>
        <translation>Початкова тека мініатюр:</translation>
    </message>
    <message>
        <source>Folder shown as ThumbNails at Start Up: Double Click to Locate</source>
        <translation>Тека, що показується мініатюрами під час запуску: двічі клацніть, щоб вибрати</translation>
    </message>
    <message>
        <source>ThumbNail Folder</source>
        <translation>Тека мініатюр</translation>
    </message>
    <message>
        <source>Startup Slide Show:</source>
        <translation>Початкове слайд-шоу:</translation>
    </message>
    <message>
        <source>Slide Show selected at Start Up</source>
        <translation>Слайд-шоу, вибране під час запуску</translation>
    </message>
    <message>
        <source>Startup Photo Album:</source>
        <translation>Початковий фотоальбом:</translation>
    </message>
    <message>
        <source>Photo Album selected at Start Up</source>
        <translation>Фотоальбом, вибраний під час запуску</translation>
    </message>
    <message>
        <source>Save Phone Photos To Folder:</source>
        <translation>Зберігати фото з телефону в теку:</translation>
    </message>
    <message>
        <source>Folder for Photos and Files received from other Computers: Double Click to Locate</source>
        <translation>Тека для фото й файлів, отриманих з інших комп’ютерів: двічі клацніть, щоб вибрати</translation>
    </message>
    <message>
        <source>Folder for Received Files</source>
        <translation>Тека для отриманих файлів</translation>
    </message>
    <message>
        <source>Automatically Save Transfered Files to above Location</source>
        <translation>Автоматично зберігати передані файли в указане вище місце</translation>
    </message>
    <message>
        <source>Other Computers</source>
        <translation>Інші комп’ютери</translation>
    </message>
    <message>
        <source>Other Computers running Orvane found on the Network</source>
        <translation>Інші комп’ютери з Orvane, знайдені в мережі</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Підключити</translation>
    </message>
    <message>
        <source>Look again for other Computers running Orvane</source>
        <translation>Знову шукати інші комп’ютери з Orvane</translation>
    </message>
    <message>
        <source>Other Computers:</source>
        <translation>Інші комп’ютери:</translation>
    </message>
    <message>
        <source>Enter User Name Visible to other Users</source>
        <translation>Введіть ім’я користувача, видиме іншим</translation>
    </message>
    <message>
        <source>Album List Counter</source>
        <translation>Лічильник списку альбомів</translation>
    </message>
    <message>
        <source>Video List Counter</source>
        <translation>Лічильник списку відео</translation>
    </message>
    <message>
        <source>Music List Counter</source>
        <translation>Лічильник списку музики</translation>
    </message>
    <message>
        <source>Album / Video / Music List Counter</source>
        <translation>Лічильник списків альбомів / відео / музики</translation>
    </message>
    <message>
        <source>Copy Favorites to Folder for Upload Sharing:</source>
        <translation>Копіювати вибране в теку для спільного доступу:</translation>
    </message>
    <message>
        <source>Double Click to Save a Copy of the Photo Albums in a Folder you Share</source>
        <translation>Двічі клацніть, щоб зберегти копію фотоальбомів у спільну теку</translation>
    </message>
    <message>
        <source>Folder for the Copy of Favorites</source>
        <translation>Тека для копії вибраного</translation>
    </message>
    <message>
        <source>Do Not Display Quick Start Window on Start Up.</source>
        <translation>Не показувати вікно швидкого старту під час запуску.</translation>
    </message>
    <message>
        <source>Select Font Size for Printout:</source>
        <translation>Розмір шрифту для друку:</translation>
    </message>
    <message>
        <source>Select JPG Save Quality:</source>
        <translation>Якість збереження JPG:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>The language of Orvane&apos;s windows, from its next start</source>
        <translation>Мова вікон Orvane, з наступного запуску</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системна</translation>
    </message>
    <message>
        <source>Double Click Folder Fields for Dialog Box to Locate.</source>
        <translation>Двічі клацніть поля тек, щоб вибрати в діалозі.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>Адреса відправника:</translation>
    </message>
    <message>
        <source>To EMail Address %1</source>
        <translation>Адреса одержувача %1</translation>
    </message>
    <message>
        <source>To EMail Addresses:</source>
        <translation>Адреси одержувачів:</translation>
    </message>
    <message>
        <source>Automatically Fill To EMail Address with above Addresses</source>
        <translation>Автоматично заповнювати поле «Кому» адресами вище</translation>
    </message>
    <message>
        <source>Select Number of EMails to Read on Receive</source>
        <translation>Кількість листів, що читаються під час отримання</translation>
    </message>
    <message>
        <source>Use Horizontal Grid Lines</source>
        <translation>Горизонтальні лінії сітки</translation>
    </message>
    <message>
        <source>Use Vertical Grid Lines</source>
        <translation>Вертикальні лінії сітки</translation>
    </message>
    <message>
        <source>Backup or Restore All Files</source>
        <translation>Резервне копіювання або відновлення всіх файлів</translation>
    </message>
    <message>
        <source> Backup or Restore All Files </source>
        <translation> Резервне копіювання або відновлення всіх файлів </translation>
    </message>
    <message>
        <source>Backup All Orvane Files</source>
        <translation>Резервна копія всіх файлів Orvane</translation>
    </message>
    <message>
        <source>Copy every Orvane Table to a Folder you choose</source>
        <translation>Скопіювати всі таблиці Orvane у вибрану теку</translation>
    </message>
    <message>
        <source>Restore All Orvane Files</source>
        <translation>Відновити всі файли Orvane</translation>
    </message>
    <message>
        <source>Replace the Orvane Tables by their Copies in a Folder you choose</source>
        <translation>Замінити таблиці Orvane їхніми копіями з вибраної теки</translation>
    </message>
    <message>
        <source>Choose Backup or Restore, then press OK and select the Folder of the Copies.</source>
        <translation>Виберіть резервне копіювання або відновлення, натисніть «Гаразд» і виберіть теку з копіями.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Спільний доступ</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Локальна мережа</translation>
    </message>
    <message>
        <source> Local Network </source>
        <translation> Локальна мережа </translation>
    </message>
    <message>
        <source>Find Computers on the Local Network</source>
        <translation>Шукати комп’ютери в локальній мережі</translation>
    </message>
    <message>
        <source>Off: only other copies of Orvane on this Computer are found</source>
        <translation>Вимкнено: знаходяться лише інші копії Orvane на цьому комп’ютері</translation>
    </message>
    <message>
        <source>Confirm the Code of each new Computer</source>
        <translation>Підтверджувати код кожного нового комп’ютера</translation>
    </message>
    <message>
        <source>Transfers with a Computer of the Local Network start after you confirmed the same Code on both Computers</source>
        <translation>Передавання з комп’ютером локальної мережі починається після підтвердження однакового коду на обох комп’ютерах</translation>
    </message>
    <message>
        <source>Cloud Application Keys</source>
        <translation>Ключі хмарних застосунків</translation>
    </message>
    <message>
        <source> Cloud Application Keys </source>
        <translation> Ключі хмарних застосунків </translation>
    </message>
    <message>
        <source>%1 Key:</source>
        <translation>Ключ %1:</translation>
    </message>
    <message>
        <source>The Application Key (Client ID) you received from %1</source>
        <translation>Ключ застосунку (Client ID), отриманий від %1</translation>
    </message>
    <message>
        <source>%1 Secret:</source>
        <translation>Секрет %1:</translation>
    </message>
    <message>
        <source>The Application Secret you received from %1</source>
        <translation>Секрет застосунку, отриманий від %1</translation>
    </message>
    <message>
        <source>EMail Passwords</source>
        <translation>Паролі пошти</translation>
    </message>
    <message>
        <source> EMail Passwords </source>
        <translation> Паролі пошти </translation>
    </message>
    <message>
        <source>Keep EMail Passwords in the System Keyring</source>
        <translation>Зберігати паролі пошти в системній зв’язці ключів</translation>
    </message>
    <message>
        <source>When the Desktop runs a Keyring, Passwords are kept there and not in EMailCfg.cds</source>
        <translation>Якщо на робочому столі працює зв’язка ключів, паролі зберігаються там, а не в EMailCfg.cds</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Save Options for Tab or run Backup/Restore</source>
        <translation>Зберегти параметри вкладки або виконати резервне копіювання/відновлення</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Close Options Window</source>
        <translation>Закрити вікно параметрів</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Help with Options</source>
        <translation>Довідка щодо параметрів</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Бібліотека</translation>
    </message>
    <message>
        <source>Library folders</source>
        <translation>Теки бібліотеки</translation>
    </message>
    <message>
        <source>The folders whose pictures the library keeps: their stars, labels and tags are shown and searched</source>
        <translation>Теки, зображення яких містить бібліотека: їхні зірки, позначки й мітки показуються й доступні для пошуку</translation>
    </message>
    <message>
        <source>Library folders:</source>
        <translation>Теки бібліотеки:</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Додати теку</translation>
    </message>
    <message>
        <source>Add a folder to the library (its pictures are read at once)</source>
        <translation>Додати теку до бібліотеки (її зображення буде прочитано одразу)</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Додати...</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Вилучити теку</translation>
    </message>
    <message>
        <source>Remove the chosen folder from the library (the pictures and the marks in them stay)</source>
        <translation>Вилучити вибрану теку з бібліотеки (зображення й позначки в них залишаться)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Marks and tags are kept in the picture files; the library finds them again.</source>
        <translation>Позначки й мітки зберігаються у файлах зображень; бібліотека знайде їх знову.</translation>
    </message>
    <message>
        <source>Select a Folder to Add to the Library</source>
        <translation>Виберіть теку для додавання до бібліотеки</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>Не вдалося знайти теку %1.</translation>
    </message>
    <message>
        <source>Remove %1 from the library?

The pictures stay where they are, with their marks and tags.</source>
        <translation>Вилучити %1 з бібліотеки?

Зображення залишаться на місці разом із позначками й мітками.</translation>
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
        <translation>Поступ передавання</translation>
    </message>
    <message>
        <source>Transfer progress in percent</source>
        <translation>Поступ передавання у відсотках</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancel transfer</source>
        <translation>Скасувати передавання</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Зупинення…</translation>
    </message>
    <message>
        <source>Stopping %1</source>
        <translation>Зупинення %1</translation>
    </message>
    <message>
        <source>Stops %1</source>
        <translation>Зупиняє %1</translation>
    </message>
    <message>
        <source>Stopping: %1</source>
        <translation>Зупинення: %1</translation>
    </message>
    <message>
        <source>Photos Sent from another Computer or Device</source>
        <translation>Фото, надіслані з іншого комп’ютера чи пристрою</translation>
    </message>
    <message>
        <source>Pair with another Computer</source>
        <translation>Створити пару з іншим комп’ютером</translation>
    </message>
    <message>
        <source>no picture format for this file name</source>
        <translation>немає формату зображення для цієї назви файлу</translation>
    </message>
    <message>
        <source>Received photos tools</source>
        <translation>Інструменти отриманих фото</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save the selected Photo to a Folder</source>
        <translation>Зберегти вибране фото в теку</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Зберегти всі</translation>
    </message>
    <message>
        <source>Save All Photos to a Folder</source>
        <translation>Зберегти всі фото в теку</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>Вибрати фото для редагування</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Help on Photos sent from another Computer</source>
        <translation>Довідка щодо фото, надісланих з іншого комп’ютера</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <translation>Мініатюра</translation>
    </message>
    <message>
        <source>Add the Photo to the ThumbNails</source>
        <translation>Додати фото до мініатюр</translation>
    </message>
    <message>
        <source>Received photo</source>
        <translation>Отримане фото</translation>
    </message>
    <message>
        <source>The photo selected in the list</source>
        <translation>Фото, вибране в списку</translation>
    </message>
    <message>
        <source>Received photos</source>
        <translation>Отримані фото</translation>
    </message>
    <message>
        <source>Photos received, newest last</source>
        <translation>Отримані фото, найновіші в кінці</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Transfers between Computers are not available: %1</source>
        <translation>Передавання між комп’ютерами недоступне: %1</translation>
    </message>
    <message>
        <source>Receiving %1</source>
        <translation>Отримання %1</translation>
    </message>
    <message>
        <source>%1 was cancelled.</source>
        <translation>%1 скасовано.</translation>
    </message>
    <message>
        <source>Receiving %1 was cancelled by the other Computer.</source>
        <translation>Інший комп’ютер скасував отримання %1.</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <translation>Код створення пари</translation>
    </message>
    <message>
        <source>Another Computer wants to exchange Photos with this one.

Does it show the code %1 ?

Answer Yes only if both Computers show the same code.</source>
        <translation>Інший комп’ютер хоче обмінюватися фото з цим.

Чи показує він код %1?

Відповідайте «Так», лише якщо обидва комп’ютери показують однаковий код.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Both Computers show the same code</source>
        <translation>Обидва комп’ютери показують однаковий код</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>The codes differ, or you did not ask for this</source>
        <translation>Коди різняться, або ви цього не запитували</translation>
    </message>
    <message>
        <source>The other Computer stopped the pairing before the code was confirmed; nothing was paired.</source>
        <translation>Інший комп’ютер припинив створення пари до підтвердження коду; пару не створено.</translation>
    </message>
    <message>
        <source>Transfers between Computers</source>
        <translation>Передавання між комп’ютерами</translation>
    </message>
    <message>
        <source>The received package could not be stored as %1.</source>
        <translation>Не вдалося зберегти отриманий пакет як %1.</translation>
    </message>
    <message>
        <source>Adding the received Photos</source>
        <translation>Додавання отриманих фото</translation>
    </message>
    <message>
        <source>%1 was cancelled; nothing was added.</source>
        <translation>%1 скасовано; нічого не додано.</translation>
    </message>
    <message>
        <source>The Photos sent could not be added: %1</source>
        <translation>Не вдалося додати надіслані фото: %1</translation>
    </message>
    <message>
        <source>The Photos sent were added.</source>
        <translation>Надіслані фото додано.</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>Зберегти знімок у теку</translation>
    </message>
    <message>
        <source>The Photo could not be saved as %1: %2</source>
        <translation>Не вдалося зберегти фото як %1: %2</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1 успішно збережено.</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>Зберегти всі знімки у вибрану теку</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>a file name: only the folder chosen is used</comment>
        <translation>будь-яка назва</translation>
    </message>
    <message>
        <source>These Photos could not be saved:
%1</source>
        <translation>Не вдалося зберегти ці фото:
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
        <translation>Його не вдалося відкласти, тож його залишено як є; зміни, зроблені зараз, не буде збережено.</translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Його збережено як «%1».</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Упорядник</translation>
    </message>
    <message>
        <source>The organizer file &quot;%1&quot; could not be read (%2). %3 A new, empty organizer was started.</source>
        <translation>Не вдалося прочитати файл упорядника «%1» (%2). %3 Розпочато новий порожній упорядник.</translation>
    </message>
    <message>
        <source>Slide Shows</source>
        <translation>Слайд-шоу</translation>
    </message>
    <message>
        <source>These slide show files could not be read: %1. %2 New, empty tables were started.</source>
        <translation>Не вдалося прочитати ці файли слайд-шоу: %1. %2 Розпочато нові порожні таблиці.</translation>
    </message>
    <message>
        <source>They are left as they are and not written over.</source>
        <translation>Їх залишено як є й не перезаписано.</translation>
    </message>
    <message>
        <source>They were kept as %1.</source>
        <translation>Їх збережено як %1.</translation>
    </message>
    <message>
        <source>It could not be moved aside and is left as it is.</source>
        <translation>Його не вдалося відкласти, тож його залишено як є.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>The mail account file &quot;%1&quot; could not be read (%2). %3 The accounts start empty.</source>
        <translation>Не вдалося прочитати файл облікових записів пошти «%1» (%2). %3 Облікові записи починаються порожніми.</translation>
    </message>
    <message>
        <source>The mail accounts cannot be read: %1</source>
        <translation>Не вдалося прочитати облікові записи пошти: %1</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Бібліотека</translation>
    </message>
    <message>
        <source>The library&apos;s folders cannot be saved: %1</source>
        <translation>Не вдалося зберегти теки бібліотеки: %1</translation>
    </message>
    <message>
        <source>The picture library cannot be opened: %1. Marks and tags are still read from and written into the pictures.</source>
        <translation>Не вдалося відкрити бібліотеку зображень: %1. Позначки й мітки й надалі читаються із зображень і записуються в них.</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Cannot open table file &apos;%1&apos;: the file does not exist</source>
        <translation>Не вдалося відкрити файл таблиці «%1»: файл не існує</translation>
    </message>
    <message>
        <source>Cannot open table file &apos;%1&apos;: %2</source>
        <translation>Не вдалося відкрити файл таблиці «%1»: %2</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; a table file holds at most %2 MB)</source>
        <translation>файл завеликий (%1 байтів; файл таблиці містить щонайбільше %2 МБ)</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: the unreadable file there cannot be moved aside</source>
        <translation>Не вдалося записати файл таблиці «%1»: непридатний для читання файл на цьому місці не вдалося відкласти</translation>
    </message>
    <message>
        <source>the packet is too large (%1 bytes; a table holds at most %2 MB)</source>
        <translation>пакет завеликий (%1 байтів; таблиця містить щонайбільше %2 МБ)</translation>
    </message>
    <message>
        <source>a field definition has no name</source>
        <translation>визначення поля не має назви</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the unsupported type &apos;%2&apos;</source>
        <translation>поле «%1» має непідтримуваний тип «%2»</translation>
    </message>
    <message>
        <source>field &apos;%1&apos; has the invalid width &apos;%2&apos;</source>
        <translation>поле «%1» має неправильну ширину «%2»</translation>
    </message>
    <message>
        <source>not a table file (no DATAPACKET element)</source>
        <translation>це не файл таблиці (немає елемента DATAPACKET)</translation>
    </message>
    <message>
        <source>the field definitions are missing</source>
        <translation>визначення полів відсутні</translation>
    </message>
    <message>
        <source>the table has no fields</source>
        <translation>таблиця не має полів</translation>
    </message>
    <message>
        <source>row %1: &apos;%2&apos; is not a valid value for field &apos;%3&apos;</source>
        <translation>рядок %1: «%2» не є допустимим значенням для поля «%3»</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл порожній</translation>
    </message>
    <message>
        <source>Cannot read table file &apos;%1&apos;: %2</source>
        <translation>Не вдалося прочитати файл таблиці «%1»: %2</translation>
    </message>
    <message>
        <source>The table is too large to be written: a table file holds at most %1 MB, and %2 of its %3 rows fit within that</source>
        <translation>Таблиця завелика для запису: файл таблиці містить щонайбільше %1 МБ, у ці межі вміщується %2 з %3 рядків</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here could not be kept beside it</source>
        <translation>Файл таблиці «%1» змінено іншою програмою після читання; його не перезаписано, а зроблені тут зміни не вдалося зберегти поруч</translation>
    </message>
    <message>
        <source>Table file &apos;%1&apos; was changed by another program since it was read; it was not written over, and the changes made here were kept in &apos;%2&apos;</source>
        <translation>Файл таблиці «%1» змінено іншою програмою після читання; його не перезаписано, а зроблені тут зміни збережено в «%2»</translation>
    </message>
    <message>
        <source>The text for field &apos;%1&apos; is too long (%2 characters)</source>
        <translation>Текст для поля «%1» задовгий (символів: %2)</translation>
    </message>
    <message>
        <source>Cannot write table file &apos;%1&apos;: %2</source>
        <translation>Не вдалося записати файл таблиці «%1»: %2</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>тека не існує</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>it has %1 fields instead of %2</source>
        <translation>має %1 полів замість %2</translation>
    </message>
    <message>
        <source>field %1 is &apos;%2&apos; instead of &apos;%3&apos;</source>
        <translation>поле %1 — «%2» замість «%3»</translation>
    </message>
</context>
<context>
    <name>TableBackup</name>
    <message>
        <source>the file does not exist</source>
        <translation>файл не існує</translation>
    </message>
    <message>
        <source>its fields are not those of the table it would replace</source>
        <translation>її поля не відповідають таблиці, яку вона замінила б</translation>
    </message>
    <message>
        <source>%1: there is no %2 here to replace</source>
        <translation>%1: тут немає %2 для заміни</translation>
    </message>
</context>
<context>
    <name>TagTree</name>
    <message>
        <source>Tags</source>
        <translation>Мітки</translation>
    </message>
    <message>
        <source>New</source>
        <comment>make a new tag</comment>
        <translation>Нова</translation>
    </message>
    <message>
        <source>Make a tag under the one chosen; the pictures chosen in the thumbnails get it</source>
        <translation>Створити мітку під вибраною; її отримають зображення, вибрані серед мініатюр</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>rename a tag</comment>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Rename the chosen tag in every picture that has it</source>
        <translation>Перейменувати вибрану мітку в усіх зображеннях, що її мають</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete a tag</comment>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Remove the chosen tag from every picture that has it</source>
        <translation>Вилучити вибрану мітку з усіх зображень, що її мають</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Дерево міток</translation>
    </message>
    <message>
        <source>Click a tag to show its pictures; drag a tag onto another to move it, onto the thumbnails to tag the chosen pictures; drop pictures on a tag to tag them</source>
        <translation>Клацніть мітку, щоб показати її зображення; перетягніть мітку на іншу, щоб перемістити її, на мініатюри — щоб позначити вибрані зображення; перетягніть зображення на мітку, щоб позначити їх</translation>
    </message>
    <message>
        <source>Tags being written</source>
        <translation>Записування міток</translation>
    </message>
    <message>
        <source>Pictures written with the changed tag</source>
        <translation>Зображення, записані зі зміненою міткою</translation>
    </message>
    <message>
        <source>%1, %2 picture</source>
        <translation>%1, зображень: %2</translation>
    </message>
    <message>
        <source>%1, %2 pictures</source>
        <translation>%1, зображень: %2</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Нова мітка</translation>
    </message>
    <message>
        <source>Name of the new tag:</source>
        <translation>Назва нової мітки:</translation>
    </message>
    <message>
        <source>Name of the new tag under %1:</source>
        <translation>Назва нової мітки під %1:</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Перейменувати мітку</translation>
    </message>
    <message>
        <source>New name of the tag %1 (in every picture that has it):</source>
        <translation>Нова назва мітки %1 (в усіх зображеннях, що її мають):</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Видалити мітку</translation>
    </message>
    <message>
        <source>Remove the tag %1 and the tags under it from %2 pictures? It is removed from the files themselves.</source>
        <translation>Вилучити мітку %1 і вкладені в неї мітки з %2 зображень? Її буде вилучено із самих файлів.</translation>
    </message>
</context>
<context>
    <name>TextSubTab</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Enter Text to Add to Photo</source>
        <translation>Введіть текст для додавання на фото</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Select Font to Add to Photo</source>
        <translation>Виберіть шрифт для додавання на фото</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the font</comment>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Set Size of Font</source>
        <translation>Задати розмір шрифту</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирний</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation>Підкреслений</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Закреслений</translation>
    </message>
    <message>
        <source>Select Font Color:</source>
        <translation>Колір шрифту:</translation>
    </message>
    <message>
        <source>Add Text to Photo</source>
        <translation>Додати текст на фото</translation>
    </message>
    <message>
        <source>Activate Add Text to Photo</source>
        <translation>Увімкнути додавання тексту на фото</translation>
    </message>
</context>
<context>
    <name>ThumbListModel</name>
    <message>
        <source>%1 picture</source>
        <comment>a file format: JPG picture</comment>
        <translation>Зображення %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 пікселів</translation>
    </message>
</context>
<context>
    <name>ThumbMark</name>
    <message>
        <source>Unreadable picture</source>
        <translation>Непридатне для читання зображення</translation>
    </message>
    <message>
        <source>Damaged picture</source>
        <translation>Пошкоджене зображення</translation>
    </message>
    <message>
        <source>The file is damaged: only part of the picture could be read.</source>
        <translation>Файл пошкоджено: вдалося прочитати лише частину зображення.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Не вдалося прочитати файл.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Не вдалося прочитати файл (%1).</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <comment>drawn on a picture that cannot be read</comment>
        <translation>Не читається</translation>
    </message>
</context>
<context>
    <name>ThumbMarking</name>
    <message>
        <source>No stars</source>
        <translation>Без зірок</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 зірка</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>Зірок: %1</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Відхилені</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Вибрані</translation>
    </message>
    <message>
        <source>Pick removed</source>
        <translation>Вибір знято</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Непозначені</translation>
    </message>
    <message>
        <source>Label removed</source>
        <translation>Кольорову позначку знято</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>Позначка: %1</translation>
    </message>
    <message>
        <source>Marks changed</source>
        <translation>Позначки змінено</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 зображення</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>Зображень: %1</translation>
    </message>
    <message>
        <source>Marks restored</source>
        <translation>Позначки відновлено</translation>
    </message>
    <message>
        <source>The marks could not be written into %1, nor into a sidecar file beside it:

%2</source>
        <translation>Не вдалося записати позначки в %1 ані в супровідний файл поруч:

%2</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… і ще %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what was done: on how many pictures</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2 in sidecar files: the pictures cannot be written)</source>
        <translation>%1 (%2 у супровідних файлах: зображення не можна записати)</translation>
    </message>
    <message>
        <source>all</source>
        <comment>all of the pictures</comment>
        <translation>усі</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Позначки</translation>
    </message>
    <message>
        <source>%1 on the chosen pictures</source>
        <comment>a mark: 4 stars on the chosen pictures</comment>
        <translation>%1 для вибраних зображень</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Оцінка</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>a colour label</comment>
        <translation>Кольорова позначка</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Без позначки</translation>
    </message>
    <message>
        <source>Pick</source>
        <comment>verb: mark as picked</comment>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Reject</source>
        <comment>verb: mark as rejected</comment>
        <translation>Відхилити</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Зняти позначку</translation>
    </message>
    <message>
        <source>Undo marks</source>
        <translation>Скасувати позначки</translation>
    </message>
    <message>
        <source>Give the pictures of the last change the marks they had before</source>
        <translation>Повернути зображенням останньої зміни попередні позначки</translation>
    </message>
</context>
<context>
    <name>ThumbMarksOverlay</name>
    <message>
        <source>rejected</source>
        <translation>відхилені</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 зірка</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>Зірок: %1</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>вибрані</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>Позначка: %1</translation>
    </message>
</context>
<context>
    <name>ThumbnailLoader</name>
    <message>
        <source>the file does not exist</source>
        <translation>файл не існує</translation>
    </message>
    <message>
        <source>not a decodable picture</source>
        <translation>це не придатне для декодування зображення</translation>
    </message>
</context>
<context>
    <name>ThumbsArea</name>
    <message>
        <source>Picture types</source>
        <translation>Типи зображень</translation>
    </message>
    <message>
        <source>Select Picture Types to Show</source>
        <translation>Виберіть типи зображень для показу</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>Фотоальбоми</translation>
    </message>
    <message>
        <source>Select Photo Album to Show</source>
        <translation>Виберіть фотоальбом для показу</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Слайд-шоу</translation>
    </message>
    <message>
        <source>Select Slide Show to Show</source>
        <translation>Виберіть слайд-шоу для показу</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Мініатюри</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Позначки</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Завантаження мініатюр</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Зберегти знімок у теку</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Збережено %1</translation>
    </message>
    <message>
        <source>Saved %1. %2</source>
        <translation>Збережено %1. %2</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail</source>
        <translation>Зберегти фото з мініатюри</translation>
    </message>
    <message>
        <source>Saved %1.

%2</source>
        <translation>Збережено %1.

%2</translation>
    </message>
    <message>
        <source>Find similar pictures</source>
        <translation>Знайти схожі зображення</translation>
    </message>
    <message>
        <source>The pictures of the library that look like the chosen one, nearest first</source>
        <translation>Зображення бібліотеки, схожі на вибране, найближчі спершу</translation>
    </message>
    <message>
        <source>Find duplicates...</source>
        <translation>Знайти дублікати...</translation>
    </message>
    <message>
        <source>Groups of copies among the library&apos;s pictures, to keep one of each</source>
        <translation>Групи копій серед зображень бібліотеки, щоб залишити по одній</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline of the dates taken</source>
        <translation>Часова шкала дат зйомки</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Віддалити</translation>
    </message>
    <message>
        <source>Back to the months or years around this period</source>
        <translation>Назад до місяців або років навколо цього періоду</translation>
    </message>
    <message>
        <source>Pictures per year taken: %1</source>
        <translation>Зображень за рік зйомки: %1</translation>
    </message>
    <message>
        <source>Pictures per month taken: %1</source>
        <translation>Зображень за місяць зйомки: %1</translation>
    </message>
    <message>
        <source>Pictures per day taken: %1</source>
        <translation>Зображень за день зйомки: %1</translation>
    </message>
</context>
<context>
    <name>TimelineChart</name>
    <message>
        <source>Pictures by date taken</source>
        <translation>Зображення за датою зйомки</translation>
    </message>
    <message>
        <source>No dated pictures</source>
        <translation>Немає зображень із датою</translation>
    </message>
    <message>
        <source>%1: %2 pictures</source>
        <comment>a month or year: how many pictures</comment>
        <translation>%1: зображень: %2</translation>
    </message>
    <message>
        <source>%1 years from %2 to %3</source>
        <translation>Років: %1, з %2 до %3</translation>
    </message>
    <message>
        <source>%1 months from %2 to %3</source>
        <translation>Місяців: %1, з %2 до %3</translation>
    </message>
    <message>
        <source>%1 days from %2 to %3</source>
        <translation>Днів: %1, з %2 до %3</translation>
    </message>
    <message>
        <source>%1; chosen %2, %3 pictures; arrow keys choose, Return shows it</source>
        <translation>%1; вибрано %2, зображень: %3; клавіші зі стрілками вибирають, Enter показує</translation>
    </message>
</context>
<context>
    <name>TransferMessages</name>
    <message>
        <source>Cannot open the transfer port: %1</source>
        <translation>Не вдалося відкрити порт передавання: %1</translation>
    </message>
    <message>
        <source>Cannot open a discovery port (%1 to %2): %3</source>
        <translation>Не вдалося відкрити порт виявлення (від %1 до %2): %3</translation>
    </message>
    <message>
        <source>Copies on other computers are not looked for.</source>
        <translation>Копії на інших комп’ютерах не шукаються.</translation>
    </message>
    <message>
        <source>The other computer closed the connection.</source>
        <translation>Інший комп’ютер закрив з’єднання.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>З’єднання закрито.</translation>
    </message>
    <message>
        <source>The other computer did not answer in time.</source>
        <translation>Інший комп’ютер не відповів вчасно.</translation>
    </message>
    <message>
        <source>The pairing with the other computer was not confirmed in time; nothing was paired.</source>
        <translation>Створення пари з іншим комп’ютером не підтверджено вчасно; пару не створено.</translation>
    </message>
    <message>
        <source>The pairing was not confirmed.</source>
        <translation>Створення пари не підтверджено.</translation>
    </message>
    <message>
        <source>The other user did not confirm the pairing code.</source>
        <translation>Інший користувач не підтвердив код пари.</translation>
    </message>
    <message>
        <source>Another pairing is waiting for an answer; try again in a moment.</source>
        <translation>Інше створення пари очікує відповіді; спробуйте ще раз за мить.</translation>
    </message>
    <message>
        <source>The other computer answered with a wrong password.</source>
        <translation>Інший комп’ютер відповів неправильним паролем.</translation>
    </message>
    <message>
        <source>The other computer runs a version of the program this one cannot talk to.</source>
        <translation>На іншому комп’ютері працює версія програми, з якою ця не може взаємодіяти.</translation>
    </message>
    <message>
        <source>The other computer is not a copy of this program.</source>
        <translation>Інший комп’ютер не є копією цієї програми.</translation>
    </message>
    <message>
        <source>The other computer did not say who it is.</source>
        <translation>Інший комп’ютер не повідомив, хто він.</translation>
    </message>
    <message>
        <source>Warning: the other computer (%1) presents a different certificate than the one you trusted before. The connection was refused; if that computer&apos;s program was reinstalled, pair it again.</source>
        <translation>Попередження: інший комп’ютер (%1) надає інший сертифікат, ніж той, якому ви довіряли раніше. З’єднання відхилено; якщо програму на тому комп’ютері перевстановлено, створіть пару знову.</translation>
    </message>
    <message>
        <source>Connections from other computers are not accepted.</source>
        <translation>З’єднання з інших комп’ютерів не приймаються.</translation>
    </message>
    <message>
        <source>The other computer presented no certificate.</source>
        <translation>Інший комп’ютер не надав сертифіката.</translation>
    </message>
    <message>
        <source>The other computer sent something this program does not understand (%1); the connection was closed.</source>
        <translation>Інший комп’ютер надіслав те, чого ця програма не розуміє (%1); з’єднання закрито.</translation>
    </message>
    <message>
        <source>The other computer refused the connection.</source>
        <translation>Інший комп’ютер відмовив у з’єднанні.</translation>
    </message>
    <message>
        <source>The transfer stalled and was stopped.</source>
        <translation>Передавання зупинилося, його перервано.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Скасовано.</translation>
    </message>
    <message>
        <source>Something was sent that this program does not accept; it was refused.</source>
        <translation>Надіслано те, чого ця програма не приймає; його відхилено.</translation>
    </message>
    <message>
        <source>A transfer of %1 MB was refused: it is larger than this program accepts.</source>
        <translation>Передавання %1 МБ відхилено: це більше, ніж приймає ця програма.</translation>
    </message>
    <message>
        <source>Too many transfers at once.</source>
        <translation>Забагато одночасних передавань.</translation>
    </message>
    <message>
        <source>The received file cannot be written in %1.</source>
        <translation>Не вдалося записати отриманий файл у %1.</translation>
    </message>
    <message>
        <source>The transfer cannot be received: %1</source>
        <translation>Не вдалося отримати передавання: %1</translation>
    </message>
    <message>
        <source>A transfer arrived incomplete and was dropped: %1</source>
        <translation>Передавання надійшло неповним, його відкинуто: %1</translation>
    </message>
    <message>
        <source>The other computer refused the transfer: %1</source>
        <translation>Інший комп’ютер відхилив передавання: %1</translation>
    </message>
    <message>
        <source>The other computer ignored the transfer.</source>
        <translation>Інший комп’ютер проігнорував передавання.</translation>
    </message>
    <message>
        <source>The other computer cancelled the transfer.</source>
        <translation>Інший комп’ютер скасував передавання.</translation>
    </message>
</context>
<context>
    <name>TransitionRenderer</name>
    <message>
        <source>offscreen OpenGL needs the application&apos;s thread</source>
        <translation>позаекранному OpenGL потрібен потік застосунку</translation>
    </message>
    <message>
        <source>no OpenGL context could be created</source>
        <translation>не вдалося створити контекст OpenGL</translation>
    </message>
    <message>
        <source>no offscreen OpenGL surface could be made current</source>
        <translation>не вдалося зробити поточною позаекранну поверхню OpenGL</translation>
    </message>
    <message>
        <source>the shader of %1 does not compile: %2</source>
        <translation>шейдер %1 не компілюється: %2</translation>
    </message>
    <message>
        <source>no current OpenGL context</source>
        <translation>немає поточного контексту OpenGL</translation>
    </message>
    <message>
        <source>OpenGL ES %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL ES %1.%2 застарий (потрібна 3.0)</translation>
    </message>
    <message>
        <source>OpenGL ES cannot draw into float textures here</source>
        <translation>OpenGL ES тут не може малювати в текстури з рухомою комою</translation>
    </message>
    <message>
        <source>OpenGL %1.%2 is too old (3.0 is needed)</source>
        <translation>OpenGL %1.%2 застарий (потрібна 3.0)</translation>
    </message>
    <message>
        <source>the shaders do not compile: %1</source>
        <translation>шейдери не компілюються: %1</translation>
    </message>
</context>
<context>
    <name>TurningObjectRenderer</name>
    <message>
        <source>the object shaders do not compile: %1</source>
        <translation>шейдери об’єкта не компілюються: %1</translation>
    </message>
    <message>
        <source>the object shaders do not link: %1</source>
        <translation>шейдери об’єкта не компонуються: %1</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>cannot delete %1: %2</source>
        <translation>не вдалося видалити %1: %2</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <source>The undo step &quot;%1&quot; could not be saved: %2</source>
        <translation>Не вдалося зберегти крок скасування «%1»: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; was not saved: %2</source>
        <translation>Крок скасування «%1» не збережено: %2</translation>
    </message>
    <message>
        <source>The undo step &quot;%1&quot; could not be deleted: %2</source>
        <translation>Не вдалося видалити крок скасування «%1»: %2</translation>
    </message>
</context>
<context>
    <name>VideoWriter</name>
    <message>
        <source>The video is not open</source>
        <translation>Відео не відкрито</translation>
    </message>
    <message>
        <source>The video has no sound stream</source>
        <translation>Відео не має звукового потоку</translation>
    </message>
</context>
<context>
    <name>WebAlbum</name>
    <message>
        <source>cannot replace the folder %1</source>
        <translation>не вдалося замінити теку %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>не вдалося створити теку %1</translation>
    </message>
    <message>
        <source>the page needs a name</source>
        <translation>сторінці потрібна назва</translation>
    </message>
    <message>
        <source>cannot create a folder in %1: %2</source>
        <translation>не вдалося створити теку в %1: %2</translation>
    </message>
    <message>
        <source>cannot create a folder in %1</source>
        <translation>не вдалося створити теку в %1</translation>
    </message>
    <message>
        <source>Making web copies - %1</source>
        <translation>Створення вебкопій — %1</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>Не вдалося створити %1: %2</translation>
    </message>
    <message>
        <source>Could not add %1: %2</source>
        <translation>Не вдалося додати %1: %2</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>Архів не відкрито.</translation>
    </message>
    <message>
        <source>Unsafe entry name: %1</source>
        <translation>Небезпечна назва запису: %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Не вдалося прочитати %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не вдалося прочитати %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Не вдалося записати %1</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Скасовано.</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive: %2</source>
        <translation>%1 не є придатним для читання zip-архівом: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable zip archive.</source>
        <translation>%1 не є придатним для читання zip-архівом.</translation>
    </message>
    <message>
        <source>The archive holds too many entries (%1; at most %2).</source>
        <translation>Архів містить забагато записів (%1; щонайбільше %2).</translation>
    </message>
    <message>
        <source>The archive holds a link (%1); links are not extracted.</source>
        <translation>Архів містить посилання (%1); посилання не розпаковуються.</translation>
    </message>
    <message>
        <source>The archive holds a folder (%1); only files are accepted.</source>
        <translation>Архів містить теку (%1); приймаються лише файли.</translation>
    </message>
    <message>
        <source>The archive holds an unsafe entry name (%1).</source>
        <translation>Архів містить небезпечну назву запису (%1).</translation>
    </message>
    <message>
        <source>The archive holds an encrypted entry (%1).</source>
        <translation>Архів містить зашифрований запис (%1).</translation>
    </message>
    <message>
        <source>The entry %1 is too large (%2 bytes; at most %3).</source>
        <translation>Запис %1 завеликий (%2 байтів; щонайбільше %3).</translation>
    </message>
    <message>
        <source>The archive&apos;s entries are too large together (more than %1 bytes).</source>
        <translation>Записи архіву разом завеликі (понад %1 байтів).</translation>
    </message>
    <message>
        <source>The archive of %1 KB would expand to %2 MB, far more than photos and media ever shrink (at most %3 times); it was refused as damaged or harmful.</source>
        <translation>Архів розміром %1 КБ розпакувався б у %2 МБ, набагато більше, ніж будь-коли стискаються фото й медіа (щонайбільше в %3 разів); його відхилено як пошкоджений або шкідливий.</translation>
    </message>
    <message>
        <source>Cannot read %1 from the archive: %2</source>
        <translation>Не вдалося прочитати %1 з архіву: %2</translation>
    </message>
    <message>
        <source>Cannot write into %1</source>
        <translation>Не вдалося записати в %1</translation>
    </message>
    <message>
        <source>The archive is damaged (%1): %2</source>
        <translation>Архів пошкоджено (%1): %2</translation>
    </message>
    <message>
        <source>The entry %1 holds more than it declares.</source>
        <translation>Запис %1 містить більше, ніж заявлено.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>The archive is damaged (%1 is shorter than it declares).</source>
        <translation>Архів пошкоджено (%1 коротший, ніж заявлено).</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Не вдалося створити теку %1</translation>
    </message>
    <message>
        <source>The entry %1 would be written outside %2.</source>
        <translation>Запис %1 було б записано поза %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: a folder of that name exists.</source>
        <translation>Не вдалося записати %1: існує тека з такою назвою.</translation>
    </message>
    <message>
        <source>The archive holds no %1.</source>
        <translation>Архів не містить %1.</translation>
    </message>
    <message>
        <source>The entry %1 is too large.</source>
        <translation>Запис %1 завеликий.</translation>
    </message>
    <message>
        <source>The archive is damaged (%1).</source>
        <translation>Архів пошкоджено (%1).</translation>
    </message>
</context>
<context>
    <name>orvane::duplicates::DuplicatesWindow</name>
    <message>
        <source>Byte-identical files only</source>
        <translation>Лише побайтово ідентичні файли</translation>
    </message>
    <message>
        <source>Identical: other size or format</source>
        <translation>Ідентичні: інший розмір чи формат</translation>
    </message>
    <message>
        <source>Copies: also recompressed, cropped, brightened</source>
        <translation>Копії: також перестиснені, обрізані, освітлені</translation>
    </message>
    <message>
        <source>Similar pictures</source>
        <translation>Схожі зображення</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>Зірок: %1</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>відхилені</translation>
    </message>
    <message>
        <source>pick</source>
        <translation>вибрано</translation>
    </message>
    <message>
        <source>%1 keywords</source>
        <translation>Ключові слова: %1</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>підпис</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>камера</translation>
    </message>
    <message>
        <source>position</source>
        <translation>розташування</translation>
    </message>
    <message>
        <source>no metadata</source>
        <translation>без метаданих</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Пошук дублікатів</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>Знайти дублікати</translation>
    </message>
    <message>
        <source>Identical</source>
        <translation>Ідентичні</translation>
    </message>
    <message>
        <source>How alike the pictures must be</source>
        <translation>Наскільки схожими мають бути зображення</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Схожі</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Знайти</translation>
    </message>
    <message>
        <source>Find the groups</source>
        <translation>Знайти групи</translation>
    </message>
    <message>
        <source>Grouping progress</source>
        <translation>Поступ групування</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancel the grouping</source>
        <translation>Скасувати групування</translation>
    </message>
    <message>
        <source>No groups yet.</source>
        <translation>Груп ще немає.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Група</translation>
    </message>
    <message>
        <source>&amp;Previous group</source>
        <translation>&amp;Попередня група</translation>
    </message>
    <message>
        <source>&amp;Next group</source>
        <translation>&amp;Наступна група</translation>
    </message>
    <message>
        <source>&amp;Keep this one</source>
        <translation>&amp;Залишити це</translation>
    </message>
    <message>
        <source>Keep the chosen picture and move the others to the trash</source>
        <translation>Залишити вибране зображення, а інші перемістити до смітника</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>Looking for copies...</source>
        <translation>Пошук копій...</translation>
    </message>
    <message>
        <source>Looking for pictures like %1...</source>
        <translation>Пошук зображень, схожих на %1...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Скасовано.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Читання...</translation>
    </message>
    <message>
        <source>(cannot be shown)</source>
        <translation>(не вдалося показати)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Зображення %1</translation>
    </message>
    <message>
        <source>Keep (suggested)</source>
        <translation>Залишити (рекомендовано)</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Залишити</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Залишити %1</translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation>дата невідома</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (відрізняється)</translation>
    </message>
    <message>
        <source>%1 · %2 bits apart</source>
        <comment>a file name · how far its picture is from the suggested one</comment>
        <translation>%1 · відстань %2 біт</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures, byte-identical</source>
        <translation>Група %1 з %2: зображень: %3, побайтово ідентичні</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures</source>
        <translation>Група %1 з %2: зображень: %3</translation>
    </message>
    <message>
        <source>No copies found.</source>
        <translation>Копій не знайдено.</translation>
    </message>
    <message>
        <source>Nothing was moved: the marks of the copies could not be given to %1 (%2).</source>
        <translation>Нічого не переміщено: позначки копій не вдалося передати %1 (%2).</translation>
    </message>
    <message>
        <source>%1 file moved to the trash, %2 freed.</source>
        <translation>%1 файл переміщено до смітника, звільнено %2.</translation>
    </message>
    <message>
        <source>%1 files moved to the trash, %2 freed.</source>
        <translation>Файлів переміщено до смітника: %1, звільнено %2.</translation>
    </message>
    <message>
        <source>%1 Not moved: %2</source>
        <comment>the summary, then the files not moved</comment>
        <translation>%1 Не переміщено: %2</translation>
    </message>
    <message>
        <source>The picture library could not be read: %1</source>
        <translation>Не вдалося прочитати бібліотеку зображень: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportListModel</name>
    <message>
        <source>No date</source>
        <translation>Без дати</translation>
    </message>
    <message>
        <source>%1 (RAW)</source>
        <comment>a file name: the RAW file of a pair</comment>
        <translation>%1 (RAW)</translation>
    </message>
    <message>
        <source>%1, imported before</source>
        <translation>%1, імпортовано раніше</translation>
    </message>
    <message>
        <source>Imported before: %1</source>
        <translation>Імпортовано раніше: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportWindow</name>
    <message>
        <source>Import from Camera, Phone or Card</source>
        <translation>Імпорт із камери, телефону чи картки</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Звідки:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Пристрій</translation>
    </message>
    <message>
        <source>The camera, phone or folder to import from</source>
        <translation>Камера, телефон або тека, з якої імпортувати</translation>
    </message>
    <message>
        <source>No camera or phone found</source>
        <translation>Камеру чи телефон не знайдено</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Тека...</translation>
    </message>
    <message>
        <source>Import from a folder</source>
        <translation>Імпортувати з теки</translation>
    </message>
    <message>
        <source>A memory card, a phone mounted as a disk or any folder with pictures</source>
        <translation>Картка пам’яті, телефон, підключений як диск, або будь-яка тека із зображеннями</translation>
    </message>
    <message>
        <source>New only</source>
        <translation>Лише нові</translation>
    </message>
    <message>
        <source>Leave out the pictures imported before (greyed out)</source>
        <translation>Пропустити зображення, імпортовані раніше (сірі)</translation>
    </message>
    <message>
        <source>Pictures on the device</source>
        <translation>Зображення на пристрої</translation>
    </message>
    <message>
        <source>Newest first, by day; tick the pictures to import</source>
        <translation>Найновіші спершу, за днями; позначте зображення для імпорту</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Куди:</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Тека призначення</translation>
    </message>
    <message>
        <source>The folder the pictures go into</source>
        <translation>Тека, куди потраплять зображення</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Огляд...</translation>
    </message>
    <message>
        <source>Choose the destination folder</source>
        <translation>Вибрати теку призначення</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Теки:</translation>
    </message>
    <message>
        <source>Folder template</source>
        <translation>Шаблон тек</translation>
    </message>
    <message>
        <source>Folders under the destination: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</source>
        <translation>Теки в місці призначення: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</translation>
    </message>
    <message>
        <source>Names:</source>
        <translation>Назви:</translation>
    </message>
    <message>
        <source>Name template</source>
        <translation>Шаблон назв</translation>
    </message>
    <message>
        <source>File names: {name} as on the camera, {date} {time}, {camera}</source>
        <translation>Назви файлів: {name} як на камері, {date} {time}, {camera}</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Where the first picture will go</source>
        <translation>Куди потрапить перше зображення</translation>
    </message>
    <message>
        <source>Delete from the device after import</source>
        <translation>Видалити з пристрою після імпорту</translation>
    </message>
    <message>
        <source>Only pictures whose copy was checked are deleted; you are asked first</source>
        <translation>Видаляються лише зображення, копію яких перевірено; спершу буде запит</translation>
    </message>
    <message>
        <source>Album &quot;%1&quot;</source>
        <translation>Альбом «%1»</translation>
    </message>
    <message>
        <source>Make an album of the import</source>
        <translation>Створити альбом з імпорту</translation>
    </message>
    <message>
        <source>List the imported pictures in an album named after today</source>
        <translation>Додати імпортовані зображення до альбому з сьогоднішньою датою в назві</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Поступ імпорту</translation>
    </message>
    <message>
        <source>Bytes copied of all</source>
        <translation>Скопійовано байтів із загальної кількості</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Поступ</translation>
    </message>
    <message>
        <source>Files, bytes and time left</source>
        <translation>Файли, байти й залишок часу</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпортувати</translation>
    </message>
    <message>
        <source>Copy the ticked pictures</source>
        <translation>Скопіювати позначені зображення</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Stop the import; the pictures copied so far stay</source>
        <translation>Зупинити імпорт; уже скопійовані зображення залишаться</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Close the import window</source>
        <translation>Закрити вікно імпорту</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>What the device holds and what the last import did</source>
        <translation>Що містить пристрій і що зробив останній імпорт</translation>
    </message>
    <message>
        <source>Import from a Folder</source>
        <translation>Імпорт із теки</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Імпортувати в</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>Тека %1</translation>
    </message>
    <message>
        <source>Reading the device...</source>
        <translation>Читання пристрою...</translation>
    </message>
    <message>
        <source>%1: %2 files, %3 new</source>
        <translation>%1: файлів: %2, нових: %3</translation>
    </message>
    <message>
        <source>no destination folder</source>
        <translation>немає теки призначення</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>напр. %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Import %1</source>
        <comment>a button: import this many pictures</comment>
        <translation>Імпортувати %1</translation>
    </message>
    <message>
        <source>Delete the %1 pictures from %2 once each copy is checked?</source>
        <translation>Видалити зображення з %2 (%1), щойно кожну копію буде перевірено?</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Імпорт...</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%1 з %2 файлів, %3 з %4</translation>
    </message>
    <message>
        <source>%1, about %2 s left</source>
        <comment>files and bytes copied, then the time left</comment>
        <translation>%1, залишилося близько %2 с</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <comment>a file that was not imported</comment>
        <translation>Помилка: %1</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TransitionView</name>
    <message>
        <source>Slide show picture</source>
        <translation>Зображення слайд-шоу</translation>
    </message>
    <message>
        <source>The picture being shown and the transition to the next one</source>
        <translation>Зображення, що показується, і перехід до наступного</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TurningObjectView</name>
    <message>
        <source>Turning picture</source>
        <translation>Обертове зображення</translation>
    </message>
    <message>
        <source>The picture shown on a turning 3D object</source>
        <translation>Зображення на обертовому 3D-об’єкті</translation>
    </message>
</context>
</TS>
