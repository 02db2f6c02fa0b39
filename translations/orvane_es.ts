<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BatchArea</name>
    <message>
        <source>Batch files</source>
        <translation>Archivos del lote</translation>
    </message>
    <message>
        <source>Files to work through; open them with the Open button</source>
        <translation>Archivos que se procesarán; ábralos con el botón Abrir</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lotes</translation>
    </message>
    <message>
        <source>Save Files to Location:</source>
        <translation>Guardar archivos en:</translation>
    </message>
    <message>
        <source>Save files to location</source>
        <translation>Guardar archivos en</translation>
    </message>
    <message>
        <source>Double Click to locate Folder or File Location</source>
        <translation>Doble clic para buscar la carpeta o la ubicación del archivo</translation>
    </message>
    <message>
        <source>Locate folder or file</source>
        <translation>Buscar carpeta o archivo</translation>
    </message>
    <message>
        <source>Choose the folder or file name in a dialog</source>
        <translation>Elegir la carpeta o el nombre del archivo en un cuadro de diálogo</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Usar álbum...</translation>
    </message>
    <message>
        <source>List the pictures of a photo album to work through</source>
        <translation>Mostrar las imágenes de un álbum de fotos para procesarlas</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the files into the folder</source>
        <translation>Copiar los archivos en la carpeta</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Move the files into the folder</source>
        <translation>Mover los archivos a la carpeta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Copy the files under the name with a running number, then delete them</source>
        <translation>Copiar los archivos con el nombre y un número correlativo, y luego eliminarlos</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Attach the files to a new e-mail</source>
        <translation>Adjuntar los archivos a un mensaje de correo nuevo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Write the files again with the quick adjustments</source>
        <translation>Volver a escribir los archivos con los ajustes rápidos</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Make linked HTML pages of thumbnails</source>
        <translation>Crear páginas HTML enlazadas con miniaturas</translation>
    </message>
    <message>
        <source>Merge 12</source>
        <translation>Combinar 12</translation>
    </message>
    <message>
        <source>Lay up to twelve pictures out on one sheet</source>
        <translation>Distribuir hasta doce imágenes en una sola hoja</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Write the files again in the format chosen beside, into the folder</source>
        <translation>Volver a escribir los archivos en la carpeta, en el formato elegido al lado</translation>
    </message>
    <message>
        <source>HTML album</source>
        <translation>Álbum HTML</translation>
    </message>
    <message>
        <source>Convert to format</source>
        <translation>Convertir al formato</translation>
    </message>
    <message>
        <source>The format Convert writes the files in</source>
        <translation>El formato en el que Convertir escribe los archivos</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>a file format: JPG file</comment>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>Run the process</source>
        <translation>Realizar el proceso</translation>
    </message>
    <message>
        <source>Run the Process</source>
        <translation>Realizar el proceso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Progreso del lote</translation>
    </message>
    <message>
        <source>Files done of the batch run</source>
        <translation>Archivos terminados del proceso por lotes</translation>
    </message>
    <message>
        <source>Cancel the batch run</source>
        <translation>Cancelar el proceso por lotes</translation>
    </message>
    <message>
        <source>Stop after the files being written</source>
        <translation>Detenerse tras los archivos que se están escribiendo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A batch run is going on: add the files when it has ended</source>
        <translation>Hay un proceso por lotes en curso: añada los archivos cuando termine</translation>
    </message>
    <message numerus="yes">
        <source>%n file was already in the list and listed once</source>
        <translation>
            <numerusform>%n archivo ya estaba en la lista y aparece una sola vez</numerusform>
            <numerusform>%n archivos ya estaban en la lista y aparecen una sola vez</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were already in the list and listed once</source>
        <translation>
            <numerusform>%n archivo ya estaba en la lista y aparece una sola vez</numerusform>
            <numerusform>%n archivos ya estaban en la lista y aparecen una sola vez</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Folder to Move or Copy Files To, Enter Name for Rename</source>
        <translation>Seleccione la carpeta a la que mover o copiar los archivos, o escriba el nombre para renombrarlos</translation>
    </message>
    <message>
        <source>Html Page</source>
        <translation>Página HTML</translation>
    </message>
    <message>
        <source>You have not Selected any Files, Click the Open button and use the Shift or Ctrl Keys to select Multiple Files.</source>
        <translation>No ha seleccionado ningún archivo. Haga clic en el botón Abrir y use las teclas Mayús o Ctrl para seleccionar varios archivos.</translation>
    </message>
    <message>
        <source>Double Click the field below to locate the folder to copy, move or rename the files.</source>
        <translation>Haga doble clic en el campo de abajo para buscar la carpeta en la que copiar, mover o renombrar los archivos.</translation>
    </message>
    <message>
        <source>You must Enter a Name with path to copy to give the files to be renamed.</source>
        <translation>Debe escribir un nombre con su ruta para los archivos que se van a renombrar.</translation>
    </message>
    <message>
        <source>Cancelled: the merge sheet was not made</source>
        <translation>Cancelado: no se ha creado la hoja combinada</translation>
    </message>
    <message>
        <source>Merge sheet of %1</source>
        <translation>Hoja combinada de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>left out (cannot be read): %1</source>
        <translation>omitida (no se puede leer): %1</translation>
    </message>
    <message>
        <source>not wholly on the sheet (too large for the room left): %1</source>
        <translation>no cabe entera en la hoja (demasiado grande para el espacio restante): %1</translation>
    </message>
    <message>
        <source>shown only (%1 is not a sheet format)</source>
        <translation>solo se muestra (%1 no es un formato de hoja)</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>no guardada</translation>
    </message>
    <message>
        <source>%1 saved as %2</source>
        <translation>%1 se ha guardado como %2</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name for the merge sheet.</source>
        <translation>%1 es una carpeta. Escriba un nombre de archivo para la hoja combinada.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a folder</source>
        <translation>No se ha creado la hoja combinada: %1 es una carpeta</translation>
    </message>
    <message>
        <source>%1 is one of the listed pictures. Enter another name for the merge sheet.</source>
        <translation>%1 es una de las imágenes de la lista. Escriba otro nombre para la hoja combinada.</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 is a listed picture</source>
        <translation>No se ha creado la hoja combinada: %1 es una imagen de la lista</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>The merge sheet was not made: %1 was kept</source>
        <translation>No se ha creado la hoja combinada: se ha conservado %1</translation>
    </message>
    <message>
        <source>Cancelling: the files being written are finished first</source>
        <translation>Cancelando: primero se terminan los archivos que se están escribiendo</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>No se ha escrito nada: %1</translation>
    </message>
    <message>
        <source>Nothing was written: files of the same name are in %1</source>
        <translation>No se ha escrito nada: ya hay archivos con el mismo nombre en %1</translation>
    </message>
    <message>
        <source>%1 of %2 moved to %3</source>
        <translation>%1 de %2 movidos a %3</translation>
    </message>
    <message>
        <source>%1 of %2 renamed to %3</source>
        <translation>%1 de %2 renombrados como %3</translation>
    </message>
    <message>
        <source>%1 of %2 written to %3</source>
        <translation>%1 de %2 escritos en %3</translation>
    </message>
    <message>
        <source>%1 of %2 converted to %4 to %3</source>
        <translation>%1 de %2 convertidos a %4 en %3</translation>
    </message>
    <message>
        <source>%1 of %2 copied to %3</source>
        <translation>%1 de %2 copiados en %3</translation>
    </message>
    <message numerus="yes">
        <source>%n file</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>con %1</translation>
    </message>
    <message>
        <source>%1 of the same name kept, the new ones as %2</source>
        <translation>se han conservado %1 con el mismo nombre; los nuevos, como %2</translation>
    </message>
    <message>
        <source>skipped (already there): %1</source>
        <translation>omitidos (ya existen): %1</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Cancelado: %1</translation>
    </message>
    <message>
        <source>no source file was deleted</source>
        <translation>no se ha eliminado ningún archivo de origen</translation>
    </message>
    <message>
        <source>stopped at %1</source>
        <translation>detenido en %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a count of files kept, then their names</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n source kept</source>
        <translation>
            <numerusform>%n archivo de origen conservado</numerusform>
            <numerusform>%n archivos de origen conservados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sources kept</source>
        <translation>
            <numerusform>%n archivo de origen conservado</numerusform>
            <numerusform>%n archivos de origen conservados</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>Files Already There</source>
        <translation>Archivos ya existentes</translation>
    </message>
    <message>
        <source>Files already there</source>
        <translation>Archivos ya existentes</translation>
    </message>
    <message>
        <source>A file of the same name is already in %1:</source>
        <translation>Ya hay un archivo con el mismo nombre en %1:</translation>
    </message>
    <message numerus="yes">
        <source>%n files of the same name are already in %1:</source>
        <translation>
            <numerusform>Ya hay %n archivo con el mismo nombre en %1:</numerusform>
            <numerusform>Ya hay %n archivos con el mismo nombre en %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace them, keep both (the new files get a number added to their name), or skip these files?</source>
        <translation>¿Desea reemplazarlos, conservar ambos (los archivos nuevos llevarán un número añadido al nombre) u omitir estos archivos?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Write the new files over those already there</source>
        <translation>Escribir los archivos nuevos sobre los que ya existen</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>Keep the files already there and write the new ones under a free name</source>
        <translation>Conservar los archivos existentes y escribir los nuevos con un nombre libre</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Leave these files out of the run</source>
        <translation>Dejar estos archivos fuera del proceso</translation>
    </message>
    <message>
        <source>Write nothing</source>
        <translation>No escribir nada</translation>
    </message>
    <message>
        <source>A batch run is going on: choose the album when it has ended</source>
        <translation>Hay un proceso por lotes en curso: elija el álbum cuando termine</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Usar álbum</translation>
    </message>
    <message>
        <source>List the pictures of this photo album in the batch list:</source>
        <translation>Mostrar en la lista del lote las imágenes de este álbum de fotos:</translation>
    </message>
    <message>
        <source>The album "%1" has no picture to list%2</source>
        <translation>El álbum "%1" no tiene ninguna imagen que mostrar%2</translation>
    </message>
    <message>
        <source>The batch list holds the picture of the album "%1"%2</source>
        <translation>La lista del lote contiene la imagen del álbum "%1"%2</translation>
    </message>
    <message numerus="yes">
        <source>The batch list holds the %n pictures of the album "%1"%2</source>
        <translation>
            <numerusform>La lista del lote contiene %n imagen del álbum "%1"%2</numerusform>
            <numerusform>La lista del lote contiene las %n imágenes del álbum "%1"%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Verde oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>HTML options</source>
        <translation>Opciones de HTML</translation>
    </message>
    <message>
        <source>Album title</source>
        <translation>Título del álbum</translation>
    </message>
    <message>
        <source>The title of the pages (and the zip file's name)</source>
        <translation>El título de las páginas (y el nombre del archivo ZIP)</translation>
    </message>
    <message>
        <source>Thumbnail height</source>
        <translation>Alto de las miniaturas</translation>
    </message>
    <message>
        <source>Height of the thumbnails in pixels (50 to 750)</source>
        <translation>Alto de las miniaturas en píxeles (de 50 a 750)</translation>
    </message>
    <message>
        <source>Thumbnail width</source>
        <translation>Ancho de las miniaturas</translation>
    </message>
    <message>
        <source>Width of the thumbnails in pixels (50 to 600)</source>
        <translation>Ancho de las miniaturas en píxeles (de 50 a 600)</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Album style</source>
        <translation>Estilo del álbum</translation>
    </message>
    <message>
        <source>Classic pages of thumbnail tables, or one page with a grid that fits any screen and a full-screen viewer</source>
        <translation>Páginas clásicas con tablas de miniaturas, o una sola página con una cuadrícula que se adapta a cualquier pantalla y un visor a pantalla completa</translation>
    </message>
    <message>
        <source>Classic pages</source>
        <translation>Páginas clásicas</translation>
    </message>
    <message>
        <source>Modern web page</source>
        <translation>Página web moderna</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Album description</source>
        <translation>Descripción del álbum</translation>
    </message>
    <message>
        <source>Text under the title of the modern page</source>
        <translation>Texto bajo el título de la página moderna</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Thumbnails keep the picture's proportions</source>
        <translation>Las miniaturas conservan las proporciones de la imagen</translation>
    </message>
    <message>
        <source>Maintain Picture Aspect Ratio (Height/Width)</source>
        <translation>Mantener la proporción de la imagen (alto/ancho)</translation>
    </message>
    <message>
        <source>Create HTML Pages for Local or Web Use</source>
        <translation>Crear páginas HTML para uso local o web</translation>
    </message>
    <message>
        <source>Create HTML pages for local or web use</source>
        <translation>Crear páginas HTML para uso local o web</translation>
    </message>
    <message>
        <source>Pictures linked where they are on this computer</source>
        <translation>Imágenes enlazadas donde están en este equipo</translation>
    </message>
    <message>
        <source>Use HTML Pages on Local Computer</source>
        <translation>Usar las páginas HTML en el equipo local</translation>
    </message>
    <message>
        <source>Pictures linked by name, beside the pages</source>
        <translation>Imágenes enlazadas por su nombre, junto a las páginas</translation>
    </message>
    <message>
        <source>Use HTML Pages on the Web</source>
        <translation>Usar las páginas HTML en la web</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Background colour of the pages</source>
        <translation>Color de fondo de las páginas</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Text colour of the pages</source>
        <translation>Color del texto de las páginas</translation>
    </message>
    <message>
        <source>BackGround</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Pack the pages, thumbnails and pictures into a zip file</source>
        <translation>Empaquetar las páginas, las miniaturas y las imágenes en un archivo ZIP</translation>
    </message>
    <message>
        <source>Create Zip File using Title as Name</source>
        <translation>Crear archivo ZIP con el título como nombre</translation>
    </message>
    <message>
        <source>Do you want to Replace HTML File - %1</source>
        <translation>¿Desea reemplazar el archivo HTML %1?</translation>
    </message>
    <message>
        <source>Cancelled: %1 made, no HTML page written</source>
        <translation>Cancelado: %1 creadas, no se ha escrito ninguna página HTML</translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail</source>
        <translation>
            <numerusform>%n miniatura</numerusform>
            <numerusform>%n miniaturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnails</source>
        <translation>
            <numerusform>%n miniatura</numerusform>
            <numerusform>%n miniaturas</numerusform>
        </translation>
    </message>
    <message>
        <source>Error Creating HTML Page - %1</source>
        <translation>Error al crear la página HTML %1</translation>
    </message>
    <message>
        <source>%1 Pictures Added - %2   %3   of   %4 Total Files to %5 HTML Pages</source>
        <translation>%1 imágenes añadidas - %2   %3   de   %4 archivos en total en %5 páginas HTML</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>Batch preview</source>
        <translation>Vista previa del lote</translation>
    </message>
    <message>
        <source>Batch base picture</source>
        <translation>Imagen base del lote</translation>
    </message>
    <message>
        <source>Quick adjustments</source>
        <translation>Ajustes rápidos</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Aplicar %1</translation>
    </message>
    <message>
        <source>Keep the %1 adjustment for the next one</source>
        <translation>Conservar el ajuste de %1 para la siguiente</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>ColorSwatches</name>
    <message>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
    <message>
        <source>More colours</source>
        <translation>Más colores</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>ColourLabel</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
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
        <translation>Línea</translation>
    </message>
    <message>
        <source>Line to Draw</source>
        <translation>Línea que dibujar</translation>
    </message>
    <message>
        <source>Line to Draw: drag from start to end</source>
        <translation>Línea que dibujar: arrastre desde el inicio hasta el final</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Rectangle to Draw</source>
        <translation>Rectángulo que dibujar</translation>
    </message>
    <message>
        <source>Rectangle to Draw: drag from corner to corner</source>
        <translation>Rectángulo que dibujar: arrastre de una esquina a la opuesta</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Ellipse to Draw</source>
        <translation>Elipse que dibujar</translation>
    </message>
    <message>
        <source>Rectangle with rounded corners to Draw: drag from corner to corner</source>
        <translation>Rectángulo con esquinas redondeadas que dibujar: arrastre de una esquina a la opuesta</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Circle to Draw</source>
        <translation>Círculo que dibujar</translation>
    </message>
    <message>
        <source>Circle or Ellipse to Draw: drag across it from corner to corner</source>
        <translation>Círculo o elipse que dibujar: arrástrelo de una esquina a la opuesta</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Arc to Draw</source>
        <translation>Arco que dibujar</translation>
    </message>
    <message>
        <source>Arc to Draw: press at its centre, release where its radii end</source>
        <translation>Arco que dibujar: pulse en su centro y suelte donde terminan sus radios</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Add Dot to Photo</source>
        <translation>Añadir punto a la foto</translation>
    </message>
    <message>
        <source>Add Dot to Photo: click or drag</source>
        <translation>Añadir punto a la foto: haga clic o arrastre</translation>
    </message>
    <message>
        <source>Draw on Photo</source>
        <translation>Dibujar en la foto</translation>
    </message>
    <message>
        <source>Activate Draw on Photo</source>
        <translation>Activar el dibujo en la foto</translation>
    </message>
    <message>
        <source>Adjust Pen or Brush Size</source>
        <translation>Grosor del lápiz o pincel</translation>
    </message>
    <message>
        <source>Pen or Brush Size</source>
        <translation>Grosor del lápiz o pincel</translation>
    </message>
    <message>
        <source>Adjust Pen Size</source>
        <translation>Ajustar el grosor del lápiz</translation>
    </message>
    <message>
        <source>Select Pen Color:</source>
        <translation>Color del lápiz:</translation>
    </message>
    <message>
        <source>Arc start angle</source>
        <translation>Ángulo inicial del arco</translation>
    </message>
    <message>
        <source>Where the arc starts, in degrees</source>
        <translation>Dónde empieza el arco, en grados</translation>
    </message>
    <message>
        <source>Arc sweep angle</source>
        <translation>Ángulo de barrido del arco</translation>
    </message>
    <message>
        <source>How far the arc turns, in degrees</source>
        <translation>Cuánto gira el arco, en grados</translation>
    </message>
    <message>
        <source>Fill Rectangle or Circle</source>
        <translation>Rellenar rectángulo o círculo</translation>
    </message>
    <message>
        <source>Fill Circle or Box with Pen Color</source>
        <translation>Rellenar el círculo o el rectángulo con el color del lápiz</translation>
    </message>
    <message>
        <source>Edit Image or Photo - Double Click or Right Click</source>
        <translation>Editar imagen o foto: doble clic o clic con el botón derecho</translation>
    </message>
    <message>
        <source>Pen width %1</source>
        <translation>Grosor del lápiz %1</translation>
    </message>
</context>
<context>
    <name>EditArea</name>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Working picture</source>
        <translation>Imagen de trabajo</translation>
    </message>
    <message>
        <source>Picture the adjustment starts from</source>
        <translation>Imagen de la que parte el ajuste</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>Imagen anterior</translation>
    </message>
    <message>
        <source>Stroke snapshot</source>
        <translation>Instantánea del trazo</translation>
    </message>
    <message>
        <source>Divider between the picture and the tools</source>
        <translation>Separador entre la imagen y las herramientas</translation>
    </message>
    <message>
        <source>Edit tools</source>
        <translation>Herramientas de edición</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>sub-tab: changes to the whole picture</comment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Draw</source>
        <comment>sub-tab</comment>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>sub-tab</comment>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>sub-tab</comment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Merge</source>
        <comment>sub-tab</comment>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>the tools move to the left</comment>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Increase Picture Size</source>
        <translation>Aumentar tamaño de imagen</translation>
    </message>
    <message>
        <source>Decrease Picture Size</source>
        <translation>Reducir tamaño de imagen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>picture shown at its own size</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>Actual Size (100 %)</source>
        <translation>Tamaño real (100 %)</translation>
    </message>
    <message>
        <source>Fit to the Picture Area</source>
        <translation>Ajustar al área de la imagen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ctrl+1: show the picture at 100 %; Ctrl+0: fit it to the picture area</source>
        <translation>Ctrl+1: mostrar la imagen al 100 %; Ctrl+0: ajustarla al área de la imagen</translation>
    </message>
    <message>
        <source>Cannot open file "%1". The file does not exist.</source>
        <translation>No se puede abrir el archivo "%1". El archivo no existe.</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Guardar definitivamente los cambios en la foto</translation>
    </message>
    <message>
        <source>%1 (not saved yet)</source>
        <translation>%1 (aún sin guardar)</translation>
    </message>
    <message>
        <source>Captured Picture</source>
        <translation>Imagen capturada</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Open or save a picture before adding it to a photo album.</source>
        <translation>Abra o guarde una imagen antes de añadirla a un álbum de fotos.</translation>
    </message>
    <message>
        <source>Make a photo album on the Organize tab first.</source>
        <translation>Primero cree un álbum de fotos en la pestaña Organizar.</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 se ha añadido a %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a zoom in per cent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom %1 (fitted)</source>
        <translation>Zoom %1 (ajustado)</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Cannot load "%1".</source>
        <translation>No se puede cargar "%1".</translation>
    </message>
    <message>
        <source>Cannot load "%1": not a picture</source>
        <translation>No se puede cargar "%1": no es una imagen</translation>
    </message>
    <message>
        <source>Opening "%1" was cancelled</source>
        <translation>Se ha cancelado la apertura de "%1"</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>no hay memoria suficiente para la imagen</translation>
    </message>
    <message>
        <source>Cannot load "%1": %2</source>
        <translation>No se puede cargar "%1": %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>no es una imagen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel opening the picture</source>
        <translation>Cancelar la apertura de la imagen</translation>
    </message>
    <message>
        <source>Stop reading the picture (Esc)</source>
        <translation>Dejar de leer la imagen (Esc)</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the %1 ?</source>
        <translation>¿Desea guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Do you want to Save Changes to the File - %1 ?</source>
        <translation>¿Desea guardar los cambios en el archivo %1?</translation>
    </message>
    <message>
        <source>Save Picture or Create New Picture</source>
        <translation>Guardar la imagen o crear una imagen nueva</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>"%1" was saved. %2</source>
        <translation>Se ha guardado "%1". %2</translation>
    </message>
</context>
<context>
    <name>EditPanel</name>
    <message>
        <source>%1: on</source>
        <comment>a lamp switched on</comment>
        <translation>%1: activado</translation>
    </message>
    <message>
        <source>%1: off</source>
        <comment>a lamp switched off</comment>
        <translation>%1: desactivado</translation>
    </message>
</context>
<context>
    <name>EditSubTab</name>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Rotate Photo</source>
        <translation>Girar la foto</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>Resize Photo</source>
        <translation>Redimensionar la foto</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>FlipPhoto</source>
        <translation>Voltear la foto</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send Photo to an EMail Address</source>
        <translation>Enviar la foto a una dirección de correo</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>the tools move to the right</comment>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Move Edit Tools to the other Side</source>
        <translation>Llevar las herramientas de edición al otro lado</translation>
    </message>
    <message>
        <source>Rotation angle</source>
        <translation>Ángulo de giro</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>New width in pixels</source>
        <translation>Nuevo ancho en píxeles</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>New height in pixels</source>
        <translation>Nuevo alto en píxeles</translation>
    </message>
    <message>
        <source>Aspect</source>
        <comment>keep the proportions</comment>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Keep the proportions of the picture</source>
        <translation>Conservar las proporciones de la imagen</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Off: flip left to right; on: flip top to bottom</source>
        <translation>Desactivado: voltear de izquierda a derecha; activado: voltear de arriba abajo</translation>
    </message>
</context>
<context>
    <name>ExportVideoDialog</name>
    <message>
        <source>MP4 (H.264 + AAC), plays everywhere</source>
        <translation>MP4 (H.264 + AAC), se reproduce en todas partes</translation>
    </message>
    <message>
        <source>WebM (VP9 + Opus), for the web</source>
        <translation>WebM (VP9 + Opus), para la web</translation>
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
        <translation>Exportar vídeo - %1</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exportar vídeo</translation>
    </message>
    <message>
        <source>Saves the slide show %1 as a video file</source>
        <translation>Guarda la presentación %1 como archivo de vídeo</translation>
    </message>
    <message>
        <source>Video size</source>
        <translation>Tamaño del vídeo</translation>
    </message>
    <message>
        <source>Width and height of the video in pixels</source>
        <translation>Ancho y alto del vídeo en píxeles</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>width x height in pixels</comment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <source>Frames per second of the video</source>
        <translation>Fotogramas por segundo del vídeo</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 fotogramas por segundo</translation>
    </message>
    <message>
        <source>&amp;Frame rate:</source>
        <translation>&amp;Velocidad de fotogramas:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>The video's file format and codecs</source>
        <translation>El formato de archivo y los códecs del vídeo</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormato:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>0 to 100: higher gives a sharper picture and a larger file</source>
        <translation>De 0 a 100: un valor más alto da una imagen más nítida y un archivo más grande</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Calidad:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Where the video is saved</source>
        <translation>Dónde se guarda el vídeo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Choose where the video is saved</source>
        <translation>Elegir dónde se guarda el vídeo</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre del archivo:</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Progreso de la exportación</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Export status</source>
        <translation>Estado de la exportación</translation>
    </message>
    <message>
        <source>%1 pictures, %2 long.</source>
        <translation>%1 imágenes, %2 de duración.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Write the video file</source>
        <translation>Escribir el archivo de vídeo</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop the export; no file is left behind</source>
        <translation>Detener la exportación; no queda ningún archivo</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Cance&amp;lar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Archivos de vídeo</translation>
    </message>
    <message>
        <source>Enter the name of the video file to write.</source>
        <translation>Escriba el nombre del archivo de vídeo que desea escribir.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Choose another place with Browse.</source>
        <translation>La carpeta %1 no existe. Elija otro lugar con Examinar.</translation>
    </message>
    <message>
        <source>%1 is a folder. Enter a file name.</source>
        <translation>%1 es una carpeta. Escriba un nombre de archivo.</translation>
    </message>
    <message>
        <source>This computer's FFmpeg cannot write this format (it lacks %1). Choose another format.</source>
        <translation>El FFmpeg de este equipo no puede escribir este formato (le falta %1). Elija otro formato.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Time left: being worked out</source>
        <translation>Tiempo restante: calculando</translation>
    </message>
    <message>
        <source>Writing %1 ...</source>
        <translation>Escribiendo %1...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Frame %1 of %2 (%3%)</source>
        <translation>Fotograma %1 de %2 (%3%)</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <translation>Se ha guardado %1 (%2).</translation>
    </message>
    <message>
        <source>Passed over because they cannot be read: %1.</source>
        <translation>Omitidas porque no se pueden leer: %1.</translation>
    </message>
    <message>
        <source>Cancelled. No video file was written.</source>
        <translation>Cancelado. No se ha escrito ningún archivo de vídeo.</translation>
    </message>
    <message>
        <source>The video could not be written: %1</source>
        <translation>No se ha podido escribir el vídeo: %1</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Any date</source>
        <translation>Cualquier fecha</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Words of the caption, tags, file name, camera or album names; the start of a word is enough</source>
        <translation>Palabras de la leyenda, etiquetas, nombre de archivo, cámara o nombres de álbum; basta con el principio de una palabra</translation>
    </message>
    <message>
        <source>Search pictures…</source>
        <translation>Buscar imágenes…</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Buscar en</translation>
    </message>
    <message>
        <source>Narrow the folder shown, or search every picture of the library</source>
        <translation>Acotar la carpeta mostrada o buscar en todas las imágenes de la fototeca</translation>
    </message>
    <message>
        <source>This folder</source>
        <translation>Esta carpeta</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>Minimum rating</source>
        <translation>Valoración mínima</translation>
    </message>
    <message>
        <source>Pictures with at least this many stars</source>
        <translation>Imágenes con al menos estas estrellas</translation>
    </message>
    <message>
        <source>Any rating</source>
        <translation>Cualquier valoración</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <comment>a number of stars</comment>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>Colour label</source>
        <translation>Etiqueta de color</translation>
    </message>
    <message>
        <source>Pictures with this colour label</source>
        <translation>Imágenes con esta etiqueta de color</translation>
    </message>
    <message>
        <source>Any label</source>
        <translation>Cualquier etiqueta</translation>
    </message>
    <message>
        <source>Pick state</source>
        <translation>Estado de elección</translation>
    </message>
    <message>
        <source>Picked, rejected or unmarked pictures</source>
        <translation>Imágenes elegidas, rechazadas o sin marcar</translation>
    </message>
    <message>
        <source>Picked or not</source>
        <translation>Elegidas o no</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Elegidas</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rechazadas</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Sin marcar</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>The tag chosen in the tag tree; click to stop filtering by it</source>
        <translation>La etiqueta elegida en el árbol de etiquetas; haga clic para dejar de filtrar por ella</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Borrar el filtro</translation>
    </message>
    <message>
        <source>Show the whole folder again</source>
        <translation>Volver a mostrar toda la carpeta</translation>
    </message>
    <message>
        <source>Save as smart album…</source>
        <translation>Guardar como álbum inteligente…</translation>
    </message>
    <message>
        <source>Save as smart album</source>
        <translation>Guardar como álbum inteligente</translation>
    </message>
    <message>
        <source>Keep this search under a name in the Organize tab; it lists what matches each time it is opened</source>
        <translation>Guardar esta búsqueda con un nombre en la pestaña Organizar; cada vez que se abre, muestra lo que coincide</translation>
    </message>
    <message>
        <source>Taken from</source>
        <translation>Tomadas desde</translation>
    </message>
    <message>
        <source>Taken on or after this day</source>
        <translation>Tomadas este día o después</translation>
    </message>
    <message>
        <source>Taken until</source>
        <translation>Tomadas hasta</translation>
    </message>
    <message>
        <source>Taken on or before this day</source>
        <translation>Tomadas este día o antes</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>A part of the camera's make or model</source>
        <translation>Parte de la marca o el modelo de la cámara</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato de archivo</translation>
    </message>
    <message>
        <source>Pictures of this file format</source>
        <translation>Imágenes de este formato de archivo</translation>
    </message>
    <message>
        <source>Any format</source>
        <translation>Cualquier formato</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Pictures with or without a GPS position</source>
        <translation>Imágenes con o sin posición GPS</translation>
    </message>
    <message>
        <source>With or without position</source>
        <translation>Con o sin posición</translation>
    </message>
    <message>
        <source>With position</source>
        <translation>Con posición</translation>
    </message>
    <message>
        <source>Without position</source>
        <translation>Sin posición</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Árbol de etiquetas</translation>
    </message>
    <message>
        <source>Show or hide the tag tree</source>
        <translation>Mostrar u ocultar el árbol de etiquetas</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Cronología</translation>
    </message>
    <message>
        <source>Show or hide the timeline</source>
        <translation>Mostrar u ocultar la cronología</translation>
    </message>
    <message>
        <source>Tag: %1 ✕</source>
        <translation>Etiqueta: %1 ✕</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Etiqueta %1</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Filter categories</source>
        <translation>Categorías de filtros</translation>
    </message>
    <message>
        <source>Select Filter Category</source>
        <translation>Seleccionar categoría de filtro</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Select Filter</source>
        <translation>Seleccionar filtro</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>Ajustes del filtro</translation>
    </message>
    <message>
        <source>%1(%2-%3)</source>
        <comment>a filter setting and its range</comment>
        <translation>%1(%2-%3)</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Photo Edit</source>
        <translation>Edición de fotos</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Distribute</source>
        <translation>Distribuir</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 píxeles</translation>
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
        <translation>Información de la imagen</translation>
    </message>
    <message>
        <source>Details of the chosen picture, with its caption and keywords</source>
        <translation>Detalles de la imagen elegida, con su leyenda y sus palabras clave</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a field's caption: File:</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>The picture's file name</source>
        <translation>El nombre del archivo de la imagen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>The size of the file</source>
        <translation>El tamaño del archivo</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Width and height, as shown</source>
        <translation>Ancho y alto, tal como se muestra</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Fecha de captura</translation>
    </message>
    <message>
        <source>When the picture was taken</source>
        <translation>Cuándo se tomó la imagen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>The camera's make and model</source>
        <translation>La marca y el modelo de la cámara</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>The lens the picture was taken with</source>
        <translation>El objetivo con el que se tomó la imagen</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Shutter time, aperture, ISO speed and focal length</source>
        <translation>Tiempo de exposición, diafragma, sensibilidad ISO y distancia focal</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Where the picture was taken: latitude and longitude in degrees</source>
        <translation>Dónde se tomó la imagen: latitud y longitud en grados</translation>
    </message>
    <message>
        <source>Show the position in the web browser</source>
        <translation>Mostrar la posición en el navegador web</translation>
    </message>
    <message>
        <source>Show on a Map</source>
        <translation>Mostrar en un mapa</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>A caption kept in the picture's file</source>
        <translation>Una leyenda guardada en el archivo de la imagen</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Leyenda:</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Keywords kept in the picture's file, separated by commas</source>
        <translation>Palabras clave guardadas en el archivo de la imagen, separadas por comas</translation>
    </message>
    <message>
        <source>holiday, family</source>
        <translation>vacaciones, familia</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Palabras clave:</translation>
    </message>
    <message>
        <source>Write the caption and keywords into the picture's file</source>
        <translation>Escribir la leyenda y las palabras clave en el archivo de la imagen</translation>
    </message>
    <message>
        <source>Save Caption and Keywords</source>
        <translation>Guardar leyenda y palabras clave</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>Taken %1</source>
        <translation>Tomada el %1</translation>
    </message>
    <message>
        <source>Keywords: %1</source>
        <translation>Palabras clave: %1</translation>
    </message>
    <message>
        <source>Save the caption and keywords you typed for "%1"?</source>
        <translation>¿Desea guardar la leyenda y las palabras clave que ha escrito para "%1"?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a field and its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Choose a picture to see its details.</source>
        <translation>Elija una imagen para ver sus detalles.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Leyendo...</translation>
    </message>
    <message>
        <source>Pictures of this type cannot keep a caption or keywords.</source>
        <translation>Las imágenes de este tipo no pueden guardar una leyenda ni palabras clave.</translation>
    </message>
    <message>
        <source>The file is read-only: its caption and keywords cannot be changed.</source>
        <translation>El archivo es de solo lectura: no se pueden cambiar su leyenda ni sus palabras clave.</translation>
    </message>
    <message>
        <source>The caption and keywords were not saved.</source>
        <translation>No se han guardado la leyenda ni las palabras clave.</translation>
    </message>
    <message>
        <source>The caption and keywords of "%1" could not be saved: %2</source>
        <translation>No se han podido guardar la leyenda y las palabras clave de "%1": %2</translation>
    </message>
    <message>
        <source>Caption and keywords saved.</source>
        <translation>Se han guardado la leyenda y las palabras clave.</translation>
    </message>
</context>
<context>
    <name>LibraryStatus</name>
    <message>
        <source>Picture library</source>
        <translation>Fototeca</translation>
    </message>
    <message>
        <source>The picture library reads the pictures of its folders</source>
        <translation>La fototeca lee las imágenes de sus carpetas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel indexing</source>
        <translation>Cancelar la indexación</translation>
    </message>
    <message>
        <source>Stop reading the pictures (what was read is kept)</source>
        <translation>Dejar de leer las imágenes (se conserva lo ya leído)</translation>
    </message>
    <message>
        <source>Writing marks: %1 of %2</source>
        <translation>Escribiendo marcas: %1 de %2</translation>
    </message>
    <message>
        <source>Looking for pictures: %1 found</source>
        <translation>Buscando imágenes: %1 encontradas</translation>
    </message>
    <message>
        <source>Indexing pictures: %1 of %2</source>
        <translation>Indexando imágenes: %1 de %2</translation>
    </message>
</context>
<context>
    <name>LibraryView</name>
    <message>
        <source>"%1"</source>
        <comment>the words searched for, quoted</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1+ stars</source>
        <translation>%1+ estrellas</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>elegidas</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>rechazadas</translation>
    </message>
    <message>
        <source>unmarked</source>
        <translation>sin marcar</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>from one day to another</comment>
        <translation>del %1 al %2</translation>
    </message>
    <message>
        <source>with position</source>
        <translation>con posición</translation>
    </message>
    <message>
        <source>without position</source>
        <translation>sin posición</translation>
    </message>
    <message>
        <source>tag %1</source>
        <translation>etiqueta %1</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>%1: %2 (%3 picture)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2 (%3 imagen)</translation>
    </message>
    <message>
        <source>%1: %2 (%3 pictures)</source>
        <comment>where: what (how many found)</comment>
        <translation>%1: %2 (%3 imágenes)</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>No escrito: %1</translation>
    </message>
    <message>
        <source>The picture library is still being opened</source>
        <translation>La fototeca todavía se está abriendo</translation>
    </message>
    <message>
        <source>%1 is not in the picture library: search "All pictures", or add the folder to the library in Options</source>
        <translation>%1 no está en la fototeca: busque en "Todas las imágenes" o añada la carpeta a la fototeca en Opciones</translation>
    </message>
    <message>
        <source>Tagging %1 picture with %2</source>
        <translation>Etiquetando %1 imagen con %2</translation>
    </message>
    <message>
        <source>Tagging %1 pictures with %2</source>
        <translation>Etiquetando %1 imágenes con %2</translation>
    </message>
    <message>
        <source>Smart Album</source>
        <translation>Álbum inteligente</translation>
    </message>
    <message>
        <source>Choose what the smart album should find first: words, marks, dates, a camera or a tag.</source>
        <translation>Elija primero qué debe encontrar el álbum inteligente: palabras, marcas, fechas, una cámara o una etiqueta.</translation>
    </message>
    <message>
        <source>Save as Smart Album</source>
        <translation>Guardar como álbum inteligente</translation>
    </message>
    <message>
        <source>Name of the smart album:</source>
        <translation>Nombre del álbum inteligente:</translation>
    </message>
    <message>
        <source>There is a smart album "%1" already. Replace its search?</source>
        <translation>Ya existe un álbum inteligente "%1". ¿Desea reemplazar su búsqueda?</translation>
    </message>
    <message>
        <source>The smart album was not saved: %1</source>
        <translation>No se ha guardado el álbum inteligente: %1</translation>
    </message>
    <message>
        <source>Smart album "%1" saved</source>
        <translation>Se ha guardado el álbum inteligente "%1"</translation>
    </message>
</context>
<context>
    <name>MergeSubTab</name>
    <message>
        <source>Open</source>
        <comment>verb: open a picture</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open Photo to Merge with current Photo</source>
        <translation>Abrir una foto para combinarla con la foto actual</translation>
    </message>
    <message>
        <source>Merge area</source>
        <translation>Área que combinar</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Select Area to Merge</source>
        <translation>Seleccionar el área que combinar</translation>
    </message>
    <message>
        <source>Activate Area on Photo to Select for Merge</source>
        <translation>Activar la selección del área de la foto que combinar</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Merge with Photo</source>
        <translation>Combinar con la foto</translation>
    </message>
    <message>
        <source>Activate Merge with Photo</source>
        <translation>Activar la combinación con la foto</translation>
    </message>
    <message>
        <source>Merge source</source>
        <translation>Origen de la combinación</translation>
    </message>
    <message>
        <source>Open Pictures To Merge with Picture Above</source>
        <translation>Abrir imágenes para combinarlas con la imagen de arriba</translation>
    </message>
    <message>
        <source>Bitmap Format Files | *.bmp;|Icon Files| *.ico;|Jpg Files| *.jpg;|Jpeg Files| *.jpeg;|Portable Network Graphics Format Files| *.png;|Graphic Interchange Format Files| *.gif;|TIFF Format Files| *.tif;|Windows Media Format Files| *.wmf;|All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</source>
        <comment>file dialog rows: translate the names only, keep every | and pattern</comment>
        <translation>Archivos de mapa de bits | *.bmp;|Archivos de icono| *.ico;|Archivos JPG| *.jpg;|Archivos JPEG| *.jpeg;|Archivos PNG (Portable Network Graphics)| *.png;|Archivos GIF (Graphic Interchange Format)| *.gif;|Archivos TIFF| *.tif;|Archivos WMF (Windows Media Format)| *.wmf;|Todos los archivos | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf</translation>
    </message>
</context>
<context>
    <name>MotionEditor</name>
    <message>
        <source>Ken Burns rectangles</source>
        <translation>Rectángulos de Ken Burns</translation>
    </message>
    <message>
        <source>%1 % wide at %2 %, %3 %</source>
        <translation>%1 % de ancho en %2 %, %3 %</translation>
    </message>
    <message>
        <source>Where the view starts (solid, %1) and ends (dashed, %2) on the picture. Drag a rectangle to move it, its lower right corner to resize it; Space picks the other one, the arrow keys move the picked one, Shift with the arrow keys resizes it. Now picked: %3.</source>
        <translation>Dónde empieza (continuo, %1) y termina (discontinuo, %2) la vista sobre la imagen. Arrastre un rectángulo para moverlo, o su esquina inferior derecha para cambiar su tamaño; Espacio elige el otro, las teclas de flecha mueven el elegido y Mayús con las teclas de flecha cambia su tamaño. Elegido ahora: %3.</translation>
    </message>
    <message>
        <source>end</source>
        <comment>the rectangle where the view ends</comment>
        <translation>final</translation>
    </message>
    <message>
        <source>start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>inicio</translation>
    </message>
    <message>
        <source>Select a picture of the show</source>
        <translation>Seleccione una imagen de la presentación</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>the rectangle where the view starts</comment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <comment>the rectangle where the view ends</comment>
        <translation>Final</translation>
    </message>
</context>
<context>
    <name>OptionsStore</name>
    <message>
        <source>its fields are not those of the options table</source>
        <translation>sus campos no son los de la tabla de opciones</translation>
    </message>
    <message>
        <source>Orvane Options</source>
        <translation>Opciones de Orvane</translation>
    </message>
    <message>
        <source>The options file "%1" cannot be read (%2) and cannot be moved aside. Orvane uses the default options and does not change the file.</source>
        <translation>No se puede leer el archivo de opciones "%1" (%2) ni apartarlo. Orvane usa las opciones predeterminadas y no modifica el archivo.</translation>
    </message>
    <message>
        <source>The options file "%1" cannot be read (%2). It was kept as "%3" and Orvane starts with the default options.</source>
        <translation>No se puede leer el archivo de opciones "%1" (%2). Se ha conservado como "%3" y Orvane se inicia con las opciones predeterminadas.</translation>
    </message>
    <message>
        <source>The options cannot be saved: the file "%1" cannot be read and cannot be moved aside.</source>
        <translation>No se pueden guardar las opciones: el archivo "%1" no se puede leer ni apartar.</translation>
    </message>
</context>
<context>
    <name>OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
</context>
<context>
    <name>OrvaneStyle</name>
    <message>
        <source>More tools</source>
        <translation>Más herramientas</translation>
    </message>
    <message>
        <source>Shows the toolbar's buttons that do not fit in the window</source>
        <translation>Muestra los botones de la barra de herramientas que no caben en la ventana</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>Warning: the file is damaged; only part of the picture could be read (the rest is grey)</source>
        <translation>Advertencia: el archivo está dañado; solo se ha podido leer parte de la imagen (el resto es gris)</translation>
    </message>
    <message>
        <source>Cannot open file "%1". The file does not exist.</source>
        <translation>No se puede abrir el archivo "%1". El archivo no existe.</translation>
    </message>
    <message>
        <source>Cannot load "%1": %2</source>
        <translation>No se puede cargar "%1": %2</translation>
    </message>
    <message>
        <source>not a picture</source>
        <translation>no es una imagen</translation>
    </message>
    <message>
        <source>Cannot write "%1": there is no picture to save.</source>
        <translation>No se puede escribir "%1": no hay ninguna imagen que guardar.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>No se puede escribir la imagen: no se ha indicado ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>No se puede escribir "%1": %2</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>it is not a style sheet Qt can read</source>
        <translation>no es una hoja de estilos que Qt pueda leer</translation>
    </message>
    <message>
        <source>The style file "%1" does not exist.</source>
        <translation>El archivo de estilo "%1" no existe.</translation>
    </message>
    <message>
        <source>The style file "%1" was not used: %2. %3</source>
        <translation>No se ha usado el archivo de estilo "%1": %2. %3</translation>
    </message>
    <message>
        <source>Orvane shows its built-in %1 style.</source>
        <translation>Orvane muestra su estilo integrado %1.</translation>
    </message>
    <message>
        <source>Orvane shows its plain look.</source>
        <translation>Orvane muestra su aspecto sencillo.</translation>
    </message>
</context>
<context>
    <name>SaveWithMetadata</name>
    <message>
        <source>Cannot write "%1": %2</source>
        <translation>No se puede escribir "%1": %2</translation>
    </message>
    <message>
        <source>Cannot write "%1": there is no picture to save.</source>
        <translation>No se puede escribir "%1": no hay ninguna imagen que guardar.</translation>
    </message>
    <message>
        <source>Cannot write the picture: no file name was given.</source>
        <translation>No se puede escribir la imagen: no se ha indicado ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>Turn without loss</source>
        <translation>Girar sin pérdida</translation>
    </message>
    <message>
        <source>

Yes: trim the edge and turn the picture without any loss.
No: save it re-encoded, keeping every pixel.</source>
        <translation>

Sí: recortar el borde y girar la imagen sin ninguna pérdida.
No: guardarla recodificada, conservando todos los píxeles.</translation>
    </message>
    <message>
        <source>the format cannot be written</source>
        <translation>el formato no se puede escribir</translation>
    </message>
</context>
<context>
    <name>ShapesSubTab</name>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Select Shape to Add to Photo</source>
        <translation>Seleccionar la forma que añadir a la foto</translation>
    </message>
    <message>
        <source>Shape preview</source>
        <translation>Vista previa de la forma</translation>
    </message>
    <message>
        <source> INN </source>
        <comment>short title of the inner frame</comment>
        <translation> INT </translation>
    </message>
    <message>
        <source>Inner frame</source>
        <translation>Marco interior</translation>
    </message>
    <message>
        <source>Inner frame: add</source>
        <translation>Marco interior: sumar</translation>
    </message>
    <message>
        <source>Inner frame: multiply</source>
        <translation>Marco interior: multiplicar</translation>
    </message>
    <message>
        <source>Inner frame amount</source>
        <translation>Cantidad del marco interior</translation>
    </message>
    <message>
        <source> OUT </source>
        <comment>short title of the outer frame</comment>
        <translation> EXT </translation>
    </message>
    <message>
        <source>Outer frame</source>
        <translation>Marco exterior</translation>
    </message>
    <message>
        <source>Outer frame: add</source>
        <translation>Marco exterior: sumar</translation>
    </message>
    <message>
        <source>Outer frame: multiply</source>
        <translation>Marco exterior: multiplicar</translation>
    </message>
    <message>
        <source>Outer frame amount</source>
        <translation>Cantidad del marco exterior</translation>
    </message>
    <message>
        <source> Color </source>
        <translation> Color </translation>
    </message>
    <message>
        <source>Add Fill to structure</source>
        <translation>Añadir relleno a la estructura</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Inner</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Outer</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>Shape colour</source>
        <translation>Color de la forma</translation>
    </message>
    <message>
        <source>Pen:</source>
        <translation>Lápiz:</translation>
    </message>
    <message>
        <source>Add shape to Photo</source>
        <translation>Añadir forma a la foto</translation>
    </message>
    <message>
        <source>Activate add shape to Photo</source>
        <translation>Activar la adición de formas a la foto</translation>
    </message>
</context>
<context>
    <name>ShowVideoPanel</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Gentle zoom in</source>
        <translation>Acercamiento suave</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Show length</source>
        <translation>Duración de la presentación</translation>
    </message>
    <message>
        <source>Fit to Music</source>
        <translation>Ajustar a la música</translation>
    </message>
    <message>
        <source>Give the pictures times that make the show end with its music</source>
        <translation>Dar a las imágenes tiempos que hagan que la presentación termine con su música</translation>
    </message>
    <message>
        <source>Export Video...</source>
        <translation>Exportar vídeo...</translation>
    </message>
    <message>
        <source>Save the slide show as a video file (MP4, WebM or MKV)</source>
        <translation>Guardar la presentación como archivo de vídeo (MP4, WebM o MKV)</translation>
    </message>
    <message>
        <source>Ken Burns Motion</source>
        <translation>Movimiento Ken Burns</translation>
    </message>
    <message>
        <source>The selected picture's motion while it is shown</source>
        <translation>El movimiento de la imagen seleccionada mientras se muestra</translation>
    </message>
    <message>
        <source>Ken Burns motion of the picture</source>
        <translation>Movimiento Ken Burns de la imagen</translation>
    </message>
    <message>
        <source>How the view moves over the selected picture while it is shown</source>
        <translation>Cómo se mueve la vista sobre la imagen seleccionada mientras se muestra</translation>
    </message>
    <message>
        <source>For Every Picture</source>
        <translation>Para todas las imágenes</translation>
    </message>
    <message>
        <source>Give every picture of the show this motion (Random: each its own)</source>
        <translation>Dar este movimiento a todas las imágenes de la presentación (Aleatorio: cada una el suyo)</translation>
    </message>
    <message>
        <source>Show length: select a slide show</source>
        <translation>Duración de la presentación: seleccione una presentación</translation>
    </message>
    <message>
        <source>Show length: %1</source>
        <translation>Duración de la presentación: %1</translation>
    </message>
    <message>
        <source>The slide show "%1" has no pictures to fit to its music.</source>
        <translation>La presentación "%1" no tiene imágenes que ajustar a su música.</translation>
    </message>
    <message>
        <source>The slide show "%1" has no music that can be read. Add a sound file to it with the Open button first.</source>
        <translation>La presentación "%1" no tiene música que se pueda leer. Primero añádale un archivo de sonido con el botón Abrir.</translation>
    </message>
    <message>
        <source>The music of "%1" lasts %2, but its %3 pictures need at least %4: 3 seconds each, the shortest time a picture can have, and the %5 seconds of the transitions. %6 No times were changed.</source>
        <translation>La música de "%1" dura %2, pero sus %3 imágenes necesitan al menos %4: 3 segundos cada una, el tiempo mínimo que puede tener una imagen, y los %5 segundos de las transiciones. %6 No se ha cambiado ningún tiempo.</translation>
    </message>
    <message>
        <source>At most %1 pictures fit this music; remove pictures or add music.</source>
        <translation>Con esta música caben como máximo %1 imágenes; quite imágenes o añada música.</translation>
    </message>
    <message>
        <source>The music is too short for even one picture; add music.</source>
        <translation>La música es demasiado corta incluso para una imagen; añada música.</translation>
    </message>
    <message>
        <source>To end with the music (%1), each of the %2 pictures of "%3" would be shown for %4 seconds, longer than the 30 seconds the time list offers. Give the pictures these times anyway?</source>
        <translation>Para terminar con la música (%1), cada una de las %2 imágenes de "%3" se mostraría durante %4 segundos, más que los 30 segundos que ofrece la lista de tiempos. ¿Desea dar a las imágenes estos tiempos de todos modos?</translation>
    </message>
    <message>
        <source>The pictures' times could not all be set.</source>
        <translation>No se han podido fijar todos los tiempos de las imágenes.</translation>
    </message>
    <message>
        <source>Export Video</source>
        <translation>Exportar vídeo</translation>
    </message>
    <message>
        <source>Choose the slide show to export first.</source>
        <translation>Primero elija la presentación que desea exportar.</translation>
    </message>
    <message>
        <source>The slide show "%1" has no pictures to export.</source>
        <translation>La presentación "%1" no tiene imágenes que exportar.</translation>
    </message>
    <message>
        <source>None of the pictures of the slide show "%1" can be read (they are missing or damaged), so it has no pictures to show. Add pictures that can be opened, then export it.</source>
        <translation>Ninguna de las imágenes de la presentación "%1" se puede leer (faltan o están dañadas), así que no tiene imágenes que mostrar. Añada imágenes que se puedan abrir y luego expórtela.</translation>
    </message>
    <message>
        <source>The motion could not be given to every picture.</source>
        <translation>No se ha podido dar el movimiento a todas las imágenes.</translation>
    </message>
</context>
<context>
    <name>SlideShowArea</name>
    <message>
        <source>Add the pictures of this photo album to the new slide show:</source>
        <translation>Añadir las imágenes de este álbum de fotos a la presentación nueva:</translation>
    </message>
    <message>
        <source>Add the pictures of this photo album to "%1":</source>
        <translation>Añadir las imágenes de este álbum de fotos a "%1":</translation>
    </message>
    <message>
        <source>Use Album</source>
        <translation>Usar álbum</translation>
    </message>
    <message>
        <source>The album "%1" has no picture to add%2</source>
        <translation>El álbum "%1" no tiene ninguna imagen que añadir%2</translation>
    </message>
    <message>
        <source>1 picture of the album "%1" added to the slide show "%2"%3</source>
        <translation>Se ha añadido 1 imagen del álbum "%1" a la presentación "%2"%3</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures of the album "%1" added to the slide show "%2"%3</source>
        <translation>
            <numerusform>Se ha añadido %n imagen del álbum "%1" a la presentación "%2"%3</numerusform>
            <numerusform>Se han añadido %n imágenes del álbum "%1" a la presentación "%2"%3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Presentaciones</translation>
    </message>
    <message>
        <source>Slide shows with their pictures and music; double click a picture to edit it</source>
        <translation>Presentaciones con sus imágenes y su música; haga doble clic en una imagen para editarla</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>command: make a new slide show</comment>
        <translation>Nueva presentación</translation>
    </message>
    <message>
        <source>Delete File from Show</source>
        <translation>Quitar archivo de la presentación</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>Ordenar por nombre</translation>
    </message>
    <message>
        <source>Sort by Location</source>
        <translation>Ordenar por ubicación</translation>
    </message>
    <message>
        <source>Sort by Date Added</source>
        <translation>Ordenar por fecha de adición</translation>
    </message>
    <message>
        <source>Sort by File Type</source>
        <translation>Ordenar por tipo de archivo</translation>
    </message>
    <message>
        <source>Save current Slide Show Information</source>
        <translation>Guardar la información de la presentación actual</translation>
    </message>
    <message>
        <source>Old Show</source>
        <translation>Existentes</translation>
    </message>
    <message>
        <source>New Slide Show</source>
        <comment>the name a new slide show gets unless the user types another</comment>
        <translation>Nueva presentación</translation>
    </message>
    <message>
        <source>New Slide Show Description</source>
        <translation>Descripción de la nueva presentación</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>All Picture Files</source>
        <translation>Todos los archivos de imagen</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>a slide show shows pictures (such as JPG, PNG, GIF, TIF or BMP) and plays music (WAV, MP3, WMA, MID or RMI); this file is neither</source>
        <translation>una presentación muestra imágenes (como JPG, PNG, GIF, TIF o BMP) y reproduce música (WAV, MP3, WMA, MID o RMI); este archivo no es ninguna de las dos cosas</translation>
    </message>
    <message>
        <source>it cannot be read as a picture (%1)</source>
        <translation>no se puede leer como imagen (%1)</translation>
    </message>
    <message>
        <source>Add to Slide Show</source>
        <translation>Añadir a la presentación</translation>
    </message>
    <message>
        <source>Enter a name for the new slide show under "Create New Slide Show:" before adding pictures or music to it.</source>
        <translation>Escriba un nombre para la presentación nueva en "Crear nueva presentación:" antes de añadirle imágenes o música.</translation>
    </message>
    <message>
        <source>Choose a slide show under "Select Slide Show:" or click "New Show" to make one, then add pictures or music to it.</source>
        <translation>Elija una presentación en "Seleccionar presentación:" o haga clic en "Nueva" para crear una, y luego añádale imágenes o música.</translation>
    </message>
    <message>
        <source>This file was not added to the slide show "%1":
%2</source>
        <translation>Este archivo no se ha añadido a la presentación "%1":
%2</translation>
    </message>
    <message>
        <source>These files were not added to the slide show "%1":
%2</source>
        <translation>Estos archivos no se han añadido a la presentación "%1":
%2</translation>
    </message>
    <message>
        <source>You must Enter a Slide Show Name and Description before saving.</source>
        <translation>Debe escribir un nombre y una descripción para la presentación antes de guardarla.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Do you want to Delete this Slide Show - %1 ?</source>
        <translation>¿Desea eliminar la presentación %1?</translation>
    </message>
    <message>
        <source>Do you want to Delete this Photo or Music - %1 from Slide Show %2 ?</source>
        <translation>¿Desea eliminar la foto o la música %1 de la presentación %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete - %1 from Slide Show - %2?</source>
        <translation>¿Desea eliminar %1 de la presentación %2?</translation>
    </message>
    <message>
        <source>Do You Want to Delete All Pictures from Slide Show - %1? If Creating a New Slide Show, Save with New Name before Deleting.</source>
        <translation>¿Desea eliminar todas las imágenes de la presentación %1? Si está creando una presentación nueva, guárdela con un nombre nuevo antes de eliminarlas.</translation>
    </message>
    <message>
        <source>Run Show</source>
        <translation>Iniciar presentación</translation>
    </message>
    <message>
        <source>Choose the slide show to run: select it under "Select Slide Show:" or click it in the list of slide shows, then click "Run Show".</source>
        <translation>Elija la presentación que desea reproducir: selecciónela en "Seleccionar presentación:" o haga clic en ella en la lista de presentaciones, y luego haga clic en "Iniciar presentación".</translation>
    </message>
    <message>
        <source>The slide show "%1" has no pictures yet. Add pictures to it with the Open button, then click "Run Show".</source>
        <translation>La presentación "%1" aún no tiene imágenes. Añádale imágenes con el botón Abrir y luego haga clic en "Iniciar presentación".</translation>
    </message>
    <message>
        <source>All</source>
        <comment>button: show all slide shows</comment>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Slide show settings</source>
        <translation>Ajustes de la presentación</translation>
    </message>
    <message>
        <source>Select Slide Show:</source>
        <translation>Seleccionar presentación:</translation>
    </message>
    <message>
        <source>Select Slide Show</source>
        <translation>Seleccionar presentación</translation>
    </message>
    <message>
        <source>Select Slide Show or Enter Name for New Slide Show</source>
        <translation>Seleccione una presentación o escriba el nombre de una nueva</translation>
    </message>
    <message>
        <source>Create New Slide Show:</source>
        <translation>Crear nueva presentación:</translation>
    </message>
    <message>
        <source>Create New Slide Show</source>
        <translation>Crear nueva presentación</translation>
    </message>
    <message>
        <source>Enter Name for New Slide Show</source>
        <translation>Escriba el nombre de la nueva presentación</translation>
    </message>
    <message>
        <source>Slide Show Description:</source>
        <translation>Descripción de la presentación:</translation>
    </message>
    <message>
        <source>Slide Show Description</source>
        <translation>Descripción de la presentación</translation>
    </message>
    <message>
        <source>Enter Slide Show Description</source>
        <translation>Escriba la descripción de la presentación</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save New Slide Show</source>
        <translation>Guardar la nueva presentación</translation>
    </message>
    <message>
        <source>Play the Slide Show</source>
        <translation>Reproducir la presentación</translation>
    </message>
    <message>
        <source>Show All Slide Shows, Stop the Music</source>
        <translation>Mostrar todas las presentaciones y detener la música</translation>
    </message>
    <message>
        <source>Use Album...</source>
        <translation>Usar álbum...</translation>
    </message>
    <message>
        <source>Add the pictures of a photo album to this slide show</source>
        <translation>Añadir a esta presentación las imágenes de un álbum de fotos</translation>
    </message>
    <message>
        <source>Select Seconds to Show Picture:</source>
        <translation>Segundos por imagen:</translation>
    </message>
    <message>
        <source>Seconds to Show Picture</source>
        <translation>Segundos por imagen</translation>
    </message>
    <message>
        <source>Select Time to Show Photo</source>
        <translation>Seleccionar el tiempo que se muestra cada foto</translation>
    </message>
    <message>
        <source>Select Transition:</source>
        <translation>Seleccionar transición:</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transición</translation>
    </message>
    <message>
        <source>Select Transition Effect between Photos</source>
        <translation>Seleccionar el efecto de transición entre fotos</translation>
    </message>
    <message>
        <source>Select Size of Slide Show Window</source>
        <translation>Tamaño de la ventana de presentación</translation>
    </message>
    <message>
        <source>25 Percent of Screen</source>
        <translation>25 % de la pantalla</translation>
    </message>
    <message>
        <source>50 Percent of Screen</source>
        <translation>50 % de la pantalla</translation>
    </message>
    <message>
        <source>75 Percent of Screen</source>
        <translation>75 % de la pantalla</translation>
    </message>
    <message>
        <source>100 Percent of Screen</source>
        <translation>100 % de la pantalla</translation>
    </message>
    <message>
        <source>2 or 3D</source>
        <translation>2D o 3D</translation>
    </message>
    <message>
        <source>Select object to display Photo</source>
        <translation>Seleccionar el objeto en el que se muestra la foto</translation>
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
        <translation>Esfera</translation>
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
        <translation>Definir el color de fondo</translation>
    </message>
    <message>
        <source>Set Background or Frame Color</source>
        <translation>Definir el color del fondo o del marco</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Inner Frame</source>
        <translation>Marco interior</translation>
    </message>
    <message>
        <source>Outer Frame</source>
        <translation>Marco exterior</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Select BackGround, Inner or Outer Frame, set Color and Size.</source>
        <translation>Seleccione Fondo, Marco interior o Marco exterior, y defina el color y el tamaño.</translation>
    </message>
    <message>
        <source>Inner frame size</source>
        <translation>Tamaño del marco interior</translation>
    </message>
    <message>
        <source>Select Frame Size</source>
        <translation>Seleccionar el tamaño del marco</translation>
    </message>
    <message>
        <source>Outer frame size</source>
        <translation>Tamaño del marco exterior</translation>
    </message>
    <message>
        <source>Stretch Photo</source>
        <translation>Estirar foto</translation>
    </message>
    <message>
        <source>Stretch the pictures to the window</source>
        <translation>Estirar las imágenes hasta la ventana</translation>
    </message>
    <message>
        <source>Preview of the selected picture</source>
        <translation>Vista previa de la imagen seleccionada</translation>
    </message>
</context>
<context>
    <name>TCameraWin1</name>
    <message>
        <source>Camera Capture Window</source>
        <translation>Ventana de captura de la cámara</translation>
    </message>
    <message>
        <source>Camera tools</source>
        <translation>Herramientas de la cámara</translation>
    </message>
    <message>
        <source>Start Camera</source>
        <translation>Iniciar cámara</translation>
    </message>
    <message>
        <source>Start or stop the camera</source>
        <translation>Iniciar o detener la cámara</translation>
    </message>
    <message>
        <source>ThumbNail</source>
        <comment>button: take a snap shot</comment>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Take Snap Shot</source>
        <translation>Tomar instantánea</translation>
    </message>
    <message>
        <source>Select Resolutions</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Front or Back Camera</source>
        <translation>Cámara frontal o trasera</translation>
    </message>
    <message>
        <source> Front or Back Camera </source>
        <translation> Cámara frontal o trasera </translation>
    </message>
    <message>
        <source>Front</source>
        <comment>camera</comment>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Use the front camera</source>
        <translation>Usar la cámara frontal</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>camera</comment>
        <translation>Trasera</translation>
    </message>
    <message>
        <source>Use the back camera</source>
        <translation>Usar la cámara trasera</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the chosen snap shot as a picture file</source>
        <translation>Guardar la instantánea elegida como archivo de imagen</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Save every snap shot into a folder</source>
        <translation>Guardar todas las instantáneas en una carpeta</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select Photo here to Edit</source>
        <translation>Seleccionar aquí la foto que editar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help with the camera window</source>
        <translation>Ayuda sobre la ventana de la cámara</translation>
    </message>
    <message>
        <source>Live picture and snap shots</source>
        <translation>Imagen en directo e instantáneas</translation>
    </message>
    <message>
        <source>Live picture</source>
        <translation>Imagen en directo</translation>
    </message>
    <message>
        <source>Live camera picture</source>
        <translation>Imagen en directo de la cámara</translation>
    </message>
    <message>
        <source>What the camera sees</source>
        <translation>Lo que ve la cámara</translation>
    </message>
    <message>
        <source>Snap shots</source>
        <translation>Instantáneas</translation>
    </message>
    <message>
        <source>The pictures taken; choose one to save</source>
        <translation>Las imágenes tomadas; elija una para guardarla</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Saving snap shots</source>
        <translation>Guardando instantáneas</translation>
    </message>
    <message>
        <source>Pictures written</source>
        <translation>Imágenes escritas</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Guardar la foto de la miniatura en una carpeta</translation>
    </message>
    <message>
        <source>any name</source>
        <comment>file name offered in the save dialog</comment>
        <translation>cualquier nombre</translation>
    </message>
    <message>
        <source>Stop Camera</source>
        <translation>Detener cámara</translation>
    </message>
    <message>
        <source>Snap shot %1</source>
        <translation>Instantánea %1</translation>
    </message>
    <message>
        <source>There is no picture to take: start the camera first.</source>
        <translation>No hay ninguna imagen que tomar: primero inicie la cámara.</translation>
    </message>
    <message>
        <source>%1 taken.</source>
        <translation>Se ha tomado %1.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: no camera was found to take one.</source>
        <translation>No hay instantáneas que guardar: no se ha encontrado ninguna cámara para tomarlas.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: no camera was found to take one.</source>
        <translation>Aún no hay instantáneas: no se ha encontrado ninguna cámara para tomarlas.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click Start Camera, then ThumbNail to take one.</source>
        <translation>No hay instantáneas que guardar: haga clic en Iniciar cámara y luego en Miniatura para tomar una.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click Start Camera, then ThumbNail to take one.</source>
        <translation>Aún no hay instantáneas: haga clic en Iniciar cámara y luego en Miniatura para tomar una.</translation>
    </message>
    <message>
        <source>There are no snap shots to save: click ThumbNail to take one.</source>
        <translation>No hay instantáneas que guardar: haga clic en Miniatura para tomar una.</translation>
    </message>
    <message>
        <source>There are no snap shots yet: click ThumbNail to take one.</source>
        <translation>Aún no hay instantáneas: haga clic en Miniatura para tomar una.</translation>
    </message>
    <message>
        <source>Choose a snap shot in the list, then click Save.</source>
        <translation>Elija una instantánea en la lista y haga clic en Guardar.</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to a Folder</source>
        <translation>Guardar la foto de la miniatura en una carpeta</translation>
    </message>
    <message>
        <source>Save All Photos in ThumbNails to Selected Folder</source>
        <translation>Guardar todas las fotos de las miniaturas en la carpeta seleccionada</translation>
    </message>
    <message>
        <source>1 snap shot of the Camera Capture Window is not saved. Do you want to save them in a folder?</source>
        <translation>Hay 1 instantánea de la ventana de captura de la cámara sin guardar. ¿Desea guardarla en una carpeta?</translation>
    </message>
    <message>
        <source>%1 snap shots of the Camera Capture Window are not saved. Do you want to save them in a folder?</source>
        <translation>Hay %1 instantáneas de la ventana de captura de la cámara sin guardar. ¿Desea guardarlas en una carpeta?</translation>
    </message>
    <message>
        <source>Save the Snap Shots not Saved to Selected Folder</source>
        <translation>Guardar las instantáneas no guardadas en la carpeta seleccionada</translation>
    </message>
    <message>
        <source>%1 Successfully Saved.</source>
        <translation>%1 se ha guardado correctamente.</translation>
    </message>
    <message>
        <source>%1 pictures saved in %2</source>
        <translation>%1 imágenes guardadas en %2</translation>
    </message>
    <message>
        <source>%1 of %2 pictures could not be saved.</source>
        <translation>No se han podido guardar %1 de %2 imágenes.</translation>
    </message>
    <message>
        <source>These pictures could not be saved:
%1</source>
        <translation>No se han podido guardar estas imágenes:
%1</translation>
    </message>
    <message>
        <source>Then Select puts the camera's picture into the editor.</source>
        <translation>Luego, Seleccionar lleva la imagen de la cámara al editor.</translation>
    </message>
</context>
<context>
    <name>THelpWin1</name>
    <message>
        <source>Orvane Help</source>
        <translation>Ayuda de Orvane</translation>
    </message>
    <message>
        <source>Help tools</source>
        <translation>Herramientas de la ayuda</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Previous Help Text</source>
        <translation>Texto de ayuda anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Next Help Text</source>
        <translation>Texto de ayuda siguiente</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Help Table of Contents</source>
        <translation>Índice de la ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Double Click to Enlarge Text</source>
        <translation>Doble clic para ampliar el texto</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Contenido de la ayuda</translation>
    </message>
    <message>
        <source>Select a Help Topic</source>
        <translation>Seleccione un tema de ayuda</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Ayuda: %1</translation>
    </message>
    <message>
        <source>Contents Off</source>
        <translation>Ocultar contenido</translation>
    </message>
</context>
<context>
    <name>TMessageWin1</name>
    <message>
        <source>Message Window</source>
        <translation>Ventana de mensajes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TOrvane1</name>
    <message>
        <source>ThumbNails</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Organize</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>Slide Show</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lotes</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Cloud / EMail</source>
        <translation>Nube / Correo</translation>
    </message>
    <message>
        <source>Orvane 8 for Windows</source>
        <translation>Orvane 8 para Windows</translation>
    </message>
    <message>
        <source>Orvane 8 for Linux</source>
        <translation>Orvane 8 para Linux</translation>
    </message>
    <message>
        <source>Status: the current folder, picture, album or slide show</source>
        <translation>Estado: la carpeta, la imagen, el álbum o la presentación actual</translation>
    </message>
    <message>
        <source>The settings file "%1" was not read: %2. Orvane uses the default settings.</source>
        <translation>No se ha leído el archivo de configuración "%1": %2. Orvane usa la configuración predeterminada.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>The options could not be saved: %1</source>
        <translation>No se han podido guardar las opciones: %1</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>window title: program - place</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Open Pictures To View or Add To Favorites or Slide Show</source>
        <translation>Abrir imágenes para verlas o añadirlas a Favoritos o a una presentación</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open Photo or Multimedia File for Tab Function</source>
        <translation>Abrir una foto o un archivo multimedia para la función de la pestaña</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>View Previous Photo</source>
        <translation>Ver la foto anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>View Next Photo</source>
        <translation>Ver la foto siguiente</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo Last Edit</source>
        <translation>Deshacer la última edición</translation>
    </message>
    <message>
        <source>Save current Photo to Favorites</source>
        <translation>Guardar la foto actual en Favoritos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Permanently Save Edits to Photo</source>
        <translation>Guardar definitivamente los cambios en la foto</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Imprimir la foto</translation>
    </message>
    <message>
        <source>Set Orvane Options</source>
        <translation>Definir las opciones de Orvane</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete Photo, Photo in Organizer or Photo in Slide Show</source>
        <translation>Eliminar la foto, la foto del organizador o la foto de la presentación</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send Photo to another User on the LAN</source>
        <translation>Enviar la foto a otro usuario de la red local</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Create Groups for Photo Organizer or Favorites</source>
        <translation>Crear grupos para el organizador de fotos o Favoritos</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>EMail Photo</source>
        <translation>Enviar la foto por correo</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Load Photo on the Internet</source>
        <translation>Cargar una foto desde Internet</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Take Photo on Device Camera</source>
        <translation>Tomar una foto con la cámara del dispositivo</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Upload Album to Google Photos</source>
        <translation>Subir el álbum a Google Photos</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Upload Photo to Facebook</source>
        <translation>Subir la foto a Facebook</translation>
    </message>
    <message>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <source>Upload Photo to Flickr</source>
        <translation>Subir la foto a Flickr</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help with Orvane</source>
        <translation>Ayuda de Orvane</translation>
    </message>
    <message>
        <source>Import from Camera, Phone or Card...</source>
        <translation>Importar de cámara, teléfono o tarjeta...</translation>
    </message>
    <message>
        <source>Import Photos from a Camera, Phone or Memory Card</source>
        <translation>Importar fotos de una cámara, un teléfono o una tarjeta de memoria</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>The menu of the tab in use</source>
        <translation>El menú de la pestaña en uso</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Opening picture</source>
        <translation>Abriendo la imagen</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Leyendo la imagen</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Pestañas</translation>
    </message>
</context>
<context>
    <name>TPrntPrmpt1</name>
    <message>
        <source>Print Pictures, Favorites, and Slide Show Selections</source>
        <translation>Imprimir imágenes, favoritos y presentaciones</translation>
    </message>
    <message>
        <source>What to print</source>
        <translation>Qué imprimir</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>The printed page</source>
        <translation>La página impresa</translation>
    </message>
    <message>
        <source>The whole printable page; the picture on it shows where it prints</source>
        <translation>Toda la página imprimible; la imagen que contiene muestra dónde se imprime</translation>
    </message>
    <message>
        <source>Picture on the paper</source>
        <translation>Imagen sobre el papel</translation>
    </message>
    <message>
        <source>Photo Postion on Paper</source>
        <translation>Posición de la foto en el papel</translation>
    </message>
    <message>
        <source>Horizontal size or place</source>
        <translation>Tamaño o posición horizontal</translation>
    </message>
    <message>
        <source>Select Photo Size or Position on Paper to Move or Enlarge</source>
        <translation>Seleccione si desea mover o ampliar la foto en el papel</translation>
    </message>
    <message>
        <source>Vertical size or place</source>
        <translation>Tamaño o posición vertical</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>what the sliders change</comment>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source> Select </source>
        <comment>what the sliders change</comment>
        <translation> Seleccionar </translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the printed picture</comment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>The sliders change the picture's size</source>
        <translation>Los controles deslizantes cambian el tamaño de la imagen</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>of the printed picture</comment>
        <translation>Posición</translation>
    </message>
    <message>
        <source>The sliders move the picture on the paper</source>
        <translation>Los controles deslizantes mueven la imagen sobre el papel</translation>
    </message>
    <message>
        <source>Enter Picture Title</source>
        <translation>Título de la imagen</translation>
    </message>
    <message>
        <source>Printed above the picture</source>
        <translation>Se imprime encima de la imagen</translation>
    </message>
    <message>
        <source>Enter Picture Description</source>
        <translation>Descripción de la imagen</translation>
    </message>
    <message>
        <source>Printed below the picture</source>
        <translation>Se imprime debajo de la imagen</translation>
    </message>
    <message>
        <source>Enter Picture Title:</source>
        <translation>Título de la imagen:</translation>
    </message>
    <message>
        <source>Enter Picture Description:</source>
        <translation>Descripción de la imagen:</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>The photo album whose pictures are listed</source>
        <translation>El álbum de fotos cuyas imágenes se enumeran</translation>
    </message>
    <message>
        <source>Select Photo Album:</source>
        <translation>Seleccionar álbum de fotos:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Favorite Pictures</source>
        <translation>Haga clic en Aceptar para imprimir una lista de imágenes favoritas</translation>
    </message>
    <message>
        <source>Slide Show Selections</source>
        <translation>Presentaciones</translation>
    </message>
    <message>
        <source>The slide show whose pictures and music are listed</source>
        <translation>La presentación cuyas imágenes y música se enumeran</translation>
    </message>
    <message>
        <source>Select Slide Show of List to Print:</source>
        <translation>Presentación cuya lista se imprime:</translation>
    </message>
    <message>
        <source>Click OK to Print a List of Pictures and Music for Slide Shows</source>
        <translation>Haga clic en Aceptar para imprimir una lista de imágenes y música de las presentaciones</translation>
    </message>
    <message>
        <source>Double Click Field above to locate Slide Show to Print.</source>
        <translation>Haga doble clic en el campo de arriba para buscar la presentación que imprimir.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>How much of the job is printed</source>
        <translation>Qué parte del trabajo se ha impreso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Print Photo</source>
        <translation>Imprimir la foto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close Photo Print Window</source>
        <translation>Cerrar la ventana de impresión de fotos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help with Printing Photos</source>
        <translation>Ayuda sobre la impresión de fotos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Show the pages as they will print</source>
        <translation>Mostrar las páginas tal como se imprimirán</translation>
    </message>
    <message>
        <source>There is no picture to print: open a picture in the editor first.</source>
        <translation>No hay ninguna imagen que imprimir: primero abra una imagen en el editor.</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Imagen de %1</translation>
    </message>
    <message>
        <source>%1 Description</source>
        <translation>Descripción de %1</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Vista previa de impresión - %1</translation>
    </message>
    <message>
        <source>Printing %1 of %2...</source>
        <translation>Imprimiendo %1 de %2...</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>No hay ninguna imagen que imprimir.</translation>
    </message>
    <message>
        <source>There is no photo album to print. Make an album on the Organize tab first.</source>
        <translation>No hay ningún álbum de fotos que imprimir. Primero cree un álbum en la pestaña Organizar.</translation>
    </message>
    <message>
        <source>The album "%1" has no pictures to print.</source>
        <translation>El álbum "%1" no tiene imágenes que imprimir.</translation>
    </message>
    <message>
        <source>There is no slide show to print. Make a slide show on the Slide Show tab first.</source>
        <translation>No hay ninguna presentación que imprimir. Primero cree una presentación en la pestaña Presentación.</translation>
    </message>
    <message>
        <source>The slide show "%1" has no pictures or music to print.</source>
        <translation>La presentación "%1" no tiene imágenes ni música que imprimir.</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>Stop printing</source>
        <translation>Detener la impresión</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>Se ha cancelado la impresión.</translation>
    </message>
    <message>
        <source>Printed 1 page to %1.</source>
        <translation>Se ha impreso 1 página en %1.</translation>
    </message>
    <message>
        <source>Printed %1 pages to %2.</source>
        <translation>Se han impreso %1 páginas en %2.</translation>
    </message>
    <message>
        <source>Printed 1 page.</source>
        <translation>Se ha impreso 1 página.</translation>
    </message>
    <message>
        <source>Printed %1 pages.</source>
        <translation>Se han impreso %1 páginas.</translation>
    </message>
    <message>
        <source>These pictures could not be read and were printed as empty frames:
%1</source>
        <translation>Estas imágenes no se han podido leer y se han impreso como marcos vacíos:
%1</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>TQuikStart1</name>
    <message>
        <source>Getting Started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Do Not Dipslay Start Up Tips Next Start Up.</source>
        <translation>No mostrar los consejos de inicio la próxima vez.</translation>
    </message>
</context>
<context>
    <name>TSLSRun2</name>
    <message>
        <source>Slide Show 3D</source>
        <translation>Presentación 3D</translation>
    </message>
    <message>
        <source>Slide Show 3D %1</source>
        <translation>Presentación 3D %1</translation>
    </message>
    <message>
        <source>sphere</source>
        <comment>the turning object</comment>
        <translation>una esfera</translation>
    </message>
    <message>
        <source>cone</source>
        <comment>the turning object</comment>
        <translation>un cono</translation>
    </message>
    <message>
        <source>cylinder</source>
        <comment>the turning object</comment>
        <translation>un cilindro</translation>
    </message>
    <message>
        <source>cube</source>
        <comment>the turning object</comment>
        <translation>un cubo</translation>
    </message>
    <message>
        <source>Plays the slide show on a turning %1. Escape ends it at any time; once the last picture has been shown, any key ends it.</source>
        <translation>Reproduce la presentación sobre %1 que gira. Esc la termina en cualquier momento; una vez mostrada la última imagen, cualquier tecla la termina.</translation>
    </message>
    <message>
        <source>Slide Show 3D picture</source>
        <translation>Imagen de la presentación 3D</translation>
    </message>
    <message>
        <source>The show's picture on a turning %1</source>
        <translation>La imagen de la presentación sobre %1 que gira</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Progreso de la transición</translation>
    </message>
</context>
<context>
    <name>TSSRun1</name>
    <message>
        <source>Slide Show - %1</source>
        <translation>Presentación - %1</translation>
    </message>
    <message>
        <source>Slide Show %1</source>
        <translation>Presentación %1</translation>
    </message>
    <message>
        <source>Plays the slide show. Escape ends it at any time; once the last picture has been shown, any key or a click ends it.</source>
        <translation>Reproduce la presentación. Esc la termina en cualquier momento; una vez mostrada la última imagen, cualquier tecla o un clic la termina.</translation>
    </message>
    <message>
        <source>Slide Show picture</source>
        <translation>Imagen de la presentación</translation>
    </message>
    <message>
        <source>The picture being shown; double-click to switch between its own size and stretched over the window</source>
        <translation>La imagen que se está mostrando; haga doble clic para alternar entre su tamaño real y estirada sobre la ventana</translation>
    </message>
    <message>
        <source>Transition progress</source>
        <translation>Progreso de la transición</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>End the Slide Show</source>
        <translation>Terminar la presentación</translation>
    </message>
</context>
<context>
    <name>TSetOptn1</name>
    <message>
        <source>Orvane Options</source>
        <translation>Opciones de Orvane</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Páginas de opciones</translation>
    </message>
    <message>
        <source>The settings file "%1" cannot be read (%2). Orvane uses the default settings and leaves the file as it is until you confirm the options.</source>
        <translation>No se puede leer el archivo de configuración "%1" (%2). Orvane usa la configuración predeterminada y deja el archivo como está hasta que confirme las opciones.</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1</source>
        <translation>No se puede guardar la configuración: %1</translation>
    </message>
    <message>
        <source>Orvane speaks the chosen language from its next start.</source>
        <translation>Orvane usará el idioma elegido a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>Select ThumbNail Startup Folder</source>
        <translation>Seleccionar la carpeta de miniaturas al iniciar</translation>
    </message>
    <message>
        <source>Select Folder for Mobile Photo Transfers</source>
        <translation>Seleccionar la carpeta para las transferencias de fotos del móvil</translation>
    </message>
    <message>
        <source>Save Favorites.cds to Public Folder for Photo Album Transfer</source>
        <translation>Guardar Favorites.cds en una carpeta pública para transferir álbumes de fotos</translation>
    </message>
    <message>
        <source>There are no Photo Albums to copy yet: "%1" does not exist.</source>
        <translation>Aún no hay álbumes de fotos que copiar: "%1" no existe.</translation>
    </message>
    <message>
        <source>The Photo Albums cannot be copied: %1</source>
        <translation>No se pueden copiar los álbumes de fotos: %1</translation>
    </message>
    <message>
        <source>Other Computers cannot be looked for: transfers between Computers are not available in this Copy of Orvane.</source>
        <translation>No se pueden buscar otros equipos: las transferencias entre equipos no están disponibles en esta copia de Orvane.</translation>
    </message>
    <message>
        <source>Other Computers on your Local Network will see your User Name and can offer you Photos and Files. Find Computers on the Local Network?</source>
        <translation>Los otros equipos de su red local verán su nombre de usuario y podrán ofrecerle fotos y archivos. ¿Desea buscar equipos en la red local?</translation>
    </message>
    <message>
        <source>The Folder "%1" for received Files does not exist and cannot be created. Please, choose another Folder.</source>
        <translation>La carpeta "%1" para los archivos recibidos no existe y no se puede crear. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>File: %1 AlreadyExists. Do you want to Replace the File ?</source>
        <translation>El archivo %1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Select the Folder for the Backup Copies</source>
        <translation>Seleccione la carpeta para las copias de seguridad</translation>
    </message>
    <message>
        <source>Copying Files</source>
        <translation>Copiando archivos</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source> Files not Copied.</source>
        <translation> archivos no copiados.</translation>
    </message>
    <message>
        <source>The Backup stopped: %1</source>
        <translation>La copia de seguridad se ha detenido: %1</translation>
    </message>
    <message>
        <source> Files Copied.</source>
        <translation> archivos copiados.</translation>
    </message>
    <message>
        <source>These Tables cannot be read and were not copied:
%1</source>
        <translation>Estas tablas no se pueden leer y no se han copiado:
%1</translation>
    </message>
    <message>
        <source>Select a Backup Copy in the Folder to Restore from</source>
        <translation>Seleccione en la carpeta una copia de seguridad desde la que restaurar</translation>
    </message>
    <message>
        <source>CDS Files</source>
        <translation>Archivos CDS</translation>
    </message>
    <message>
        <source> Nothing Restored.</source>
        <translation> No se ha restaurado nada.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Nothing was restored, your Tables are unchanged. These Backup Copies cannot be read:
%1</source>
        <translation>No se ha restaurado nada; sus tablas no han cambiado. Estas copias de seguridad no se pueden leer:
%1</translation>
    </message>
    <message>
        <source>These Backup Copies were not restored:
%1
Open the window that makes the Table once (EMail Setup for EMailCfg.cds), then Restore again to bring them back.</source>
        <translation>Estas copias de seguridad no se han restaurado:
%1
Abra una vez la ventana que crea la tabla (Configuración de correo para EMailCfg.cds) y vuelva a restaurar para recuperarlas.</translation>
    </message>
    <message>
        <source> No Backup Copies found in %1.</source>
        <translation> No se han encontrado copias de seguridad en %1.</translation>
    </message>
    <message>
        <source> Some Files Restored.</source>
        <translation> Se han restaurado algunos archivos.</translation>
    </message>
    <message>
        <source>The Restore stopped: %1</source>
        <translation>La restauración se ha detenido: %1</translation>
    </message>
    <message>
        <source> Files Restored.</source>
        <translation> archivos restaurados.</translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Elegir %1</translation>
    </message>
    <message>
        <source>Choose %1 in a Dialog Box</source>
        <translation>Elegir %1 en un cuadro de diálogo</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>Select Style for Window</source>
        <translation>Seleccionar el estilo de la ventana</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Startup ThumbNail Folder:</source>
        <translation>Carpeta de miniaturas al iniciar:</translation>
    </message>
    <message>
        <source>Folder shown as ThumbNails at Start Up: Double Click to Locate</source>
        <translation>Carpeta que se muestra como miniaturas al iniciar: doble clic para buscarla</translation>
    </message>
    <message>
        <source>ThumbNail Folder</source>
        <translation>Carpeta de miniaturas</translation>
    </message>
    <message>
        <source>Startup Slide Show:</source>
        <translation>Presentación al iniciar:</translation>
    </message>
    <message>
        <source>Slide Show selected at Start Up</source>
        <translation>Presentación seleccionada al iniciar</translation>
    </message>
    <message>
        <source>Startup Photo Album:</source>
        <translation>Álbum al iniciar:</translation>
    </message>
    <message>
        <source>Photo Album selected at Start Up</source>
        <translation>Álbum de fotos seleccionado al iniciar</translation>
    </message>
    <message>
        <source>Save Phone Photos To Folder:</source>
        <translation>Guardar fotos del teléfono en la carpeta:</translation>
    </message>
    <message>
        <source>Folder for Photos and Files received from other Computers: Double Click to Locate</source>
        <translation>Carpeta para las fotos y los archivos recibidos de otros equipos: doble clic para buscarla</translation>
    </message>
    <message>
        <source>Folder for Received Files</source>
        <translation>Carpeta para los archivos recibidos</translation>
    </message>
    <message>
        <source>Automatically Save Transfered Files to above Location</source>
        <translation>Guardar automáticamente los archivos transferidos en la ubicación anterior</translation>
    </message>
    <message>
        <source>Other Computers</source>
        <translation>Otros equipos</translation>
    </message>
    <message>
        <source>Other Computers running Orvane found on the Network</source>
        <translation>Otros equipos con Orvane encontrados en la red</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Look again for other Computers running Orvane</source>
        <translation>Volver a buscar otros equipos con Orvane</translation>
    </message>
    <message>
        <source>Other Computers:</source>
        <translation>Otros equipos:</translation>
    </message>
    <message>
        <source>Enter User Name Visible to other Users</source>
        <translation>Nombre de usuario visible para otros usuarios</translation>
    </message>
    <message>
        <source>Album List Counter</source>
        <translation>Contador de listas de álbumes</translation>
    </message>
    <message>
        <source>Video List Counter</source>
        <translation>Contador de listas de vídeo</translation>
    </message>
    <message>
        <source>Music List Counter</source>
        <translation>Contador de listas de música</translation>
    </message>
    <message>
        <source>Album / Video / Music List Counter</source>
        <translation>Contador de listas de álbumes, vídeos y música</translation>
    </message>
    <message>
        <source>Copy Favorites to Folder for Upload Sharing:</source>
        <translation>Copiar favoritos en la carpeta compartida:</translation>
    </message>
    <message>
        <source>Double Click to Save a Copy of the Photo Albums in a Folder you Share</source>
        <translation>Doble clic para guardar una copia de los álbumes de fotos en una carpeta que comparte</translation>
    </message>
    <message>
        <source>Folder for the Copy of Favorites</source>
        <translation>Carpeta para la copia de Favoritos</translation>
    </message>
    <message>
        <source>Do Not Display Quick Start Window on Start Up.</source>
        <translation>No mostrar la ventana de inicio rápido al iniciar.</translation>
    </message>
    <message>
        <source>Select Font Size for Printout:</source>
        <translation>Tamaño de letra para imprimir:</translation>
    </message>
    <message>
        <source>Select JPG Save Quality:</source>
        <translation>Calidad al guardar JPG:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>The language of Orvane's windows, from its next start</source>
        <translation>El idioma de las ventanas de Orvane, a partir del próximo inicio</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Double Click Folder Fields for Dialog Box to Locate.</source>
        <translation>Haga doble clic en los campos de carpeta para buscarla en un cuadro de diálogo.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>From EMail Address:</source>
        <translation>Dirección de correo del remitente:</translation>
    </message>
    <message>
        <source>To EMail Address %1</source>
        <translation>Dirección de correo del destinatario %1</translation>
    </message>
    <message>
        <source>To EMail Addresses:</source>
        <translation>Direcciones de correo de los destinatarios:</translation>
    </message>
    <message>
        <source>Automatically Fill To EMail Address with above Addresses</source>
        <translation>Rellenar automáticamente el destinatario con las direcciones anteriores</translation>
    </message>
    <message>
        <source>Select Number of EMails to Read on Receive</source>
        <translation>Número de mensajes que leer al recibir</translation>
    </message>
    <message>
        <source>Use Horizontal Grid Lines</source>
        <translation>Usar líneas de cuadrícula horizontales</translation>
    </message>
    <message>
        <source>Use Vertical Grid Lines</source>
        <translation>Usar líneas de cuadrícula verticales</translation>
    </message>
    <message>
        <source>Backup or Restore All Files</source>
        <translation>Copia de seguridad o restauración de todos los archivos</translation>
    </message>
    <message>
        <source> Backup or Restore All Files </source>
        <translation> Copia de seguridad o restauración de todos los archivos </translation>
    </message>
    <message>
        <source>Backup All Orvane Files</source>
        <translation>Copiar todos los archivos de Orvane</translation>
    </message>
    <message>
        <source>Copy every Orvane Table to a Folder you choose</source>
        <translation>Copiar todas las tablas de Orvane en una carpeta que elija</translation>
    </message>
    <message>
        <source>Restore All Orvane Files</source>
        <translation>Restaurar todos los archivos de Orvane</translation>
    </message>
    <message>
        <source>Replace the Orvane Tables by their Copies in a Folder you choose</source>
        <translation>Reemplazar las tablas de Orvane por sus copias de una carpeta que elija</translation>
    </message>
    <message>
        <source>Choose Backup or Restore, then press OK and select the Folder of the Copies.</source>
        <translation>Elija Copia de seguridad o Restaurar, pulse Aceptar y seleccione la carpeta de las copias.</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Red local</translation>
    </message>
    <message>
        <source> Local Network </source>
        <translation> Red local </translation>
    </message>
    <message>
        <source>Find Computers on the Local Network</source>
        <translation>Buscar equipos en la red local</translation>
    </message>
    <message>
        <source>Off: only other copies of Orvane on this Computer are found</source>
        <translation>Desactivado: solo se encuentran otras copias de Orvane en este equipo</translation>
    </message>
    <message>
        <source>Confirm the Code of each new Computer</source>
        <translation>Confirmar el código de cada equipo nuevo</translation>
    </message>
    <message>
        <source>Transfers with a Computer of the Local Network start after you confirmed the same Code on both Computers</source>
        <translation>Las transferencias con un equipo de la red local empiezan cuando haya confirmado el mismo código en ambos equipos</translation>
    </message>
    <message>
        <source>Cloud Application Keys</source>
        <translation>Claves de aplicación en la nube</translation>
    </message>
    <message>
        <source> Cloud Application Keys </source>
        <translation> Claves de aplicación en la nube </translation>
    </message>
    <message>
        <source>%1 Key:</source>
        <translation>Clave de %1:</translation>
    </message>
    <message>
        <source>The Application Key (Client ID) you received from %1</source>
        <translation>La clave de aplicación (ID de cliente) que recibió de %1</translation>
    </message>
    <message>
        <source>%1 Secret:</source>
        <translation>Secreto de %1:</translation>
    </message>
    <message>
        <source>The Application Secret you received from %1</source>
        <translation>El secreto de aplicación que recibió de %1</translation>
    </message>
    <message>
        <source>EMail Passwords</source>
        <translation>Contraseñas de correo</translation>
    </message>
    <message>
        <source> EMail Passwords </source>
        <translation> Contraseñas de correo </translation>
    </message>
    <message>
        <source>Keep EMail Passwords in the System Keyring</source>
        <translation>Guardar las contraseñas de correo en el depósito de claves del sistema</translation>
    </message>
    <message>
        <source>When the Desktop runs a Keyring, Passwords are kept there and not in EMailCfg.cds</source>
        <translation>Cuando el escritorio tiene un depósito de claves, las contraseñas se guardan allí y no en EMailCfg.cds</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save Options for Tab or run Backup/Restore</source>
        <translation>Guardar las opciones de la pestaña o realizar la copia de seguridad o la restauración</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close Options Window</source>
        <translation>Cerrar la ventana de opciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help with Options</source>
        <translation>Ayuda sobre las opciones</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Fototeca</translation>
    </message>
    <message>
        <source>Library folders</source>
        <translation>Carpetas de la fototeca</translation>
    </message>
    <message>
        <source>The folders whose pictures the library keeps: their stars, labels and tags are shown and searched</source>
        <translation>Las carpetas cuyas imágenes guarda la fototeca: sus estrellas, etiquetas de color y etiquetas se muestran y se pueden buscar</translation>
    </message>
    <message>
        <source>Library folders:</source>
        <translation>Carpetas de la fototeca:</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Add a folder to the library (its pictures are read at once)</source>
        <translation>Añadir una carpeta a la fototeca (sus imágenes se leen al instante)</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Quitar carpeta</translation>
    </message>
    <message>
        <source>Remove the chosen folder from the library (the pictures and the marks in them stay)</source>
        <translation>Quitar la carpeta elegida de la fototeca (las imágenes y sus marcas se conservan)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Marks and tags are kept in the picture files; the library finds them again.</source>
        <translation>Las marcas y etiquetas se guardan en los archivos de imagen; la fototeca las vuelve a encontrar.</translation>
    </message>
    <message>
        <source>Select a Folder to Add to the Library</source>
        <translation>Seleccione una carpeta para añadirla a la fototeca</translation>
    </message>
    <message>
        <source>The folder %1 cannot be found.</source>
        <translation>No se encuentra la carpeta %1.</translation>
    </message>
    <message>
        <source>Remove %1 from the library?

The pictures stay where they are, with their marks and tags.</source>
        <translation>¿Desea quitar %1 de la fototeca?

Las imágenes se quedan donde están, con sus marcas y etiquetas.</translation>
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
        <translation>No se ha podido apartar y se deja como está; los cambios que haga ahora no se guardarán.</translation>
    </message>
    <message>
        <source>It was kept as "%1".</source>
        <translation>Se ha conservado como "%1".</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizador</translation>
    </message>
    <message>
        <source>The organizer file "%1" could not be read (%2). %3 A new, empty organizer was started.</source>
        <translation>No se ha podido leer el archivo del organizador "%1" (%2). %3 Se ha empezado un organizador nuevo y vacío.</translation>
    </message>
    <message>
        <source>Slide Shows</source>
        <translation>Presentaciones</translation>
    </message>
    <message>
        <source>These slide show files could not be read: %1. %2 New, empty tables were started.</source>
        <translation>No se han podido leer estos archivos de presentaciones: %1. %2 Se han empezado tablas nuevas y vacías.</translation>
    </message>
    <message>
        <source>They are left as they are and not written over.</source>
        <translation>Se dejan como están y no se sobrescriben.</translation>
    </message>
    <message>
        <source>They were kept as %1.</source>
        <translation>Se han conservado como %1.</translation>
    </message>
    <message>
        <source>It could not be moved aside and is left as it is.</source>
        <translation>No se ha podido apartar y se deja como está.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>The mail account file "%1" could not be read (%2). %3 The accounts start empty.</source>
        <translation>No se ha podido leer el archivo de cuentas de correo "%1" (%2). %3 Las cuentas empiezan vacías.</translation>
    </message>
    <message>
        <source>The mail accounts cannot be read: %1</source>
        <translation>No se pueden leer las cuentas de correo: %1</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Fototeca</translation>
    </message>
    <message>
        <source>The picture library cannot be opened: %1. Marks and tags are still read from and written into the pictures.</source>
        <translation>No se puede abrir la fototeca: %1. Las marcas y etiquetas se siguen leyendo y escribiendo en las imágenes.</translation>
    </message>
</context>
<context>
    <name>TagTree</name>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>New</source>
        <comment>make a new tag</comment>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Make a tag under the one chosen; the pictures chosen in the thumbnails get it</source>
        <translation>Crear una etiqueta bajo la elegida; las imágenes seleccionadas en las miniaturas la reciben</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>rename a tag</comment>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Rename the chosen tag in every picture that has it</source>
        <translation>Renombrar la etiqueta elegida en todas las imágenes que la tienen</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>delete a tag</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Remove the chosen tag from every picture that has it</source>
        <translation>Quitar la etiqueta elegida de todas las imágenes que la tienen</translation>
    </message>
    <message>
        <source>Tag tree</source>
        <translation>Árbol de etiquetas</translation>
    </message>
    <message>
        <source>Click a tag to show its pictures; drag a tag onto another to move it, onto the thumbnails to tag the chosen pictures; drop pictures on a tag to tag them</source>
        <translation>Haga clic en una etiqueta para mostrar sus imágenes; arrastre una etiqueta sobre otra para moverla, o sobre las miniaturas para etiquetar las imágenes seleccionadas; suelte imágenes sobre una etiqueta para etiquetarlas</translation>
    </message>
    <message>
        <source>Tags being written</source>
        <translation>Escribiendo etiquetas</translation>
    </message>
    <message>
        <source>Pictures written with the changed tag</source>
        <translation>Imágenes escritas con la etiqueta cambiada</translation>
    </message>
    <message>
        <source>%1, %2 picture</source>
        <translation>%1, %2 imagen</translation>
    </message>
    <message>
        <source>%1, %2 pictures</source>
        <translation>%1, %2 imágenes</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Nueva etiqueta</translation>
    </message>
    <message>
        <source>Name of the new tag:</source>
        <translation>Nombre de la nueva etiqueta:</translation>
    </message>
    <message>
        <source>Name of the new tag under %1:</source>
        <translation>Nombre de la nueva etiqueta bajo %1:</translation>
    </message>
    <message>
        <source>Rename Tag</source>
        <translation>Renombrar etiqueta</translation>
    </message>
    <message>
        <source>New name of the tag %1 (in every picture that has it):</source>
        <translation>Nuevo nombre de la etiqueta %1 (en todas las imágenes que la tienen):</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Eliminar etiqueta</translation>
    </message>
    <message>
        <source>Remove the tag %1 and the tags under it from %2 pictures? It is removed from the files themselves.</source>
        <translation>¿Desea quitar la etiqueta %1 y las etiquetas que hay bajo ella de %2 imágenes? Se quita de los propios archivos.</translation>
    </message>
</context>
<context>
    <name>TextSubTab</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Enter Text to Add to Photo</source>
        <translation>Escriba el texto que añadir a la foto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Select Font to Add to Photo</source>
        <translation>Seleccionar la fuente del texto que añadir a la foto</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>of the font</comment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Set Size of Font</source>
        <translation>Definir el tamaño de la fuente</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Strike</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Select Font Color:</source>
        <translation>Color de la fuente:</translation>
    </message>
    <message>
        <source>Add Text to Photo</source>
        <translation>Añadir texto a la foto</translation>
    </message>
    <message>
        <source>Activate Add Text to Photo</source>
        <translation>Activar la adición de texto a la foto</translation>
    </message>
</context>
<context>
    <name>ThumbListModel</name>
    <message>
        <source>%1 picture</source>
        <comment>a file format: JPG picture</comment>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 píxeles</translation>
    </message>
</context>
<context>
    <name>ThumbMark</name>
    <message>
        <source>Unreadable picture</source>
        <translation>Imagen ilegible</translation>
    </message>
    <message>
        <source>Damaged picture</source>
        <translation>Imagen dañada</translation>
    </message>
    <message>
        <source>The file is damaged: only part of the picture could be read.</source>
        <translation>El archivo está dañado: solo se ha podido leer parte de la imagen.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>No se puede leer el archivo (%1).</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <comment>drawn on a picture that cannot be read</comment>
        <translation>Ilegible</translation>
    </message>
</context>
<context>
    <name>ThumbMarking</name>
    <message>
        <source>No stars</source>
        <translation>Sin estrellas</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 estrella</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 estrellas</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <source>Picked</source>
        <translation>Elegida</translation>
    </message>
    <message>
        <source>Pick removed</source>
        <translation>Elección quitada</translation>
    </message>
    <message>
        <source>Unmarked</source>
        <translation>Sin marcar</translation>
    </message>
    <message>
        <source>Label removed</source>
        <translation>Etiqueta de color quitada</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>Etiqueta %1</translation>
    </message>
    <message>
        <source>Marks changed</source>
        <translation>Marcas cambiadas</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 imagen</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 imágenes</translation>
    </message>
    <message>
        <source>Marks restored</source>
        <translation>Marcas restauradas</translation>
    </message>
    <message>
        <source>The marks could not be written into %1, nor into a sidecar file beside it:

%2</source>
        <translation>No se han podido escribir las marcas en %1 ni en un archivo auxiliar junto a él:

%2</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… y %1 más.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what was done: on how many pictures</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2 in sidecar files: the pictures cannot be written)</source>
        <translation>%1 (%2 en archivos auxiliares: no se pueden escribir las imágenes)</translation>
    </message>
    <message>
        <source>all</source>
        <comment>all of the pictures</comment>
        <translation>todas</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>%1 on the chosen pictures</source>
        <comment>a mark: 4 stars on the chosen pictures</comment>
        <translation>%1 en las imágenes seleccionadas</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>a colour label</comment>
        <translation>Etiqueta de color</translation>
    </message>
    <message>
        <source>No label</source>
        <translation>Sin etiqueta</translation>
    </message>
    <message>
        <source>Pick</source>
        <comment>verb: mark as picked</comment>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Reject</source>
        <comment>verb: mark as rejected</comment>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>Quitar marca</translation>
    </message>
    <message>
        <source>Undo marks</source>
        <translation>Deshacer marcas</translation>
    </message>
    <message>
        <source>Give the pictures of the last change the marks they had before</source>
        <translation>Devolver a las imágenes del último cambio las marcas que tenían antes</translation>
    </message>
</context>
<context>
    <name>ThumbMarksOverlay</name>
    <message>
        <source>rejected</source>
        <translation>rechazada</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 estrella</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 estrellas</translation>
    </message>
    <message>
        <source>picked</source>
        <translation>elegida</translation>
    </message>
    <message>
        <source>%1 label</source>
        <comment>a colour label: Red label</comment>
        <translation>Etiqueta %1</translation>
    </message>
</context>
<context>
    <name>ThumbsArea</name>
    <message>
        <source>Picture types</source>
        <translation>Tipos de imagen</translation>
    </message>
    <message>
        <source>Select Picture Types to Show</source>
        <translation>Seleccionar los tipos de imagen que mostrar</translation>
    </message>
    <message>
        <source>Photo albums</source>
        <translation>Álbumes de fotos</translation>
    </message>
    <message>
        <source>Select Photo Album to Show</source>
        <translation>Seleccionar el álbum de fotos que mostrar</translation>
    </message>
    <message>
        <source>Slide shows</source>
        <translation>Presentaciones</translation>
    </message>
    <message>
        <source>Select Slide Show to Show</source>
        <translation>Seleccionar la presentación que mostrar</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Cargando miniaturas</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail to Folder</source>
        <translation>Guardar la foto de la miniatura en una carpeta</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Se ha guardado %1</translation>
    </message>
    <message>
        <source>Saved %1. %2</source>
        <translation>Se ha guardado %1. %2</translation>
    </message>
    <message>
        <source>Save Photo in ThumbNail</source>
        <translation>Guardar la foto de la miniatura</translation>
    </message>
    <message>
        <source>Saved %1.

%2</source>
        <translation>Se ha guardado %1.

%2</translation>
    </message>
    <message>
        <source>Find similar pictures</source>
        <translation>Buscar imágenes parecidas</translation>
    </message>
    <message>
        <source>The pictures of the library that look like the chosen one, nearest first</source>
        <translation>Las imágenes de la fototeca que se parecen a la elegida, de la más parecida a la menos</translation>
    </message>
    <message>
        <source>Find duplicates...</source>
        <translation>Buscar duplicados...</translation>
    </message>
    <message>
        <source>Groups of copies among the library's pictures, to keep one of each</source>
        <translation>Grupos de copias entre las imágenes de la fototeca, para conservar una de cada</translation>
    </message>
</context>
<context>
    <name>Timeline</name>
    <message>
        <source>Timeline of the dates taken</source>
        <translation>Cronología de las fechas de captura</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Back to the months or years around this period</source>
        <translation>Volver a los meses o años en torno a este periodo</translation>
    </message>
    <message>
        <source>Pictures per year taken: %1</source>
        <translation>Imágenes tomadas por año: %1</translation>
    </message>
    <message>
        <source>Pictures per month taken: %1</source>
        <translation>Imágenes tomadas por mes: %1</translation>
    </message>
    <message>
        <source>Pictures per day taken: %1</source>
        <translation>Imágenes tomadas por día: %1</translation>
    </message>
</context>
<context>
    <name>TimelineChart</name>
    <message>
        <source>Pictures by date taken</source>
        <translation>Imágenes por fecha de captura</translation>
    </message>
    <message>
        <source>No dated pictures</source>
        <translation>No hay imágenes con fecha</translation>
    </message>
    <message>
        <source>%1: %2 pictures</source>
        <comment>a month or year: how many pictures</comment>
        <translation>%1: %2 imágenes</translation>
    </message>
    <message>
        <source>%1 years from %2 to %3</source>
        <translation>%1 años, de %2 a %3</translation>
    </message>
    <message>
        <source>%1 months from %2 to %3</source>
        <translation>%1 meses, de %2 a %3</translation>
    </message>
    <message>
        <source>%1 days from %2 to %3</source>
        <translation>%1 días, del %2 al %3</translation>
    </message>
    <message>
        <source>%1; chosen %2, %3 pictures; arrow keys choose, Return shows it</source>
        <translation>%1; seleccionado: %2, %3 imágenes; las teclas de flecha seleccionan e Intro lo muestra</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <source>The undo step "%1" could not be saved: %2</source>
        <translation>No se ha podido guardar el paso de deshacer "%1": %2</translation>
    </message>
    <message>
        <source>The undo step "%1" was not saved: %2</source>
        <translation>No se ha guardado el paso de deshacer "%1": %2</translation>
    </message>
    <message>
        <source>The undo step "%1" could not be deleted: %2</source>
        <translation>No se ha podido eliminar el paso de deshacer "%1": %2</translation>
    </message>
</context>
<context>
    <name>orvane::duplicates::DuplicatesWindow</name>
    <message>
        <source>Byte-identical files only</source>
        <translation>Solo archivos idénticos byte a byte</translation>
    </message>
    <message>
        <source>Identical: other size or format</source>
        <translation>Idénticas: otro tamaño o formato</translation>
    </message>
    <message>
        <source>Copies: also recompressed, cropped, brightened</source>
        <translation>Copias: también recomprimidas, recortadas o aclaradas</translation>
    </message>
    <message>
        <source>Similar pictures</source>
        <translation>Imágenes parecidas</translation>
    </message>
    <message>
        <source>%1 stars</source>
        <translation>%1 estrellas</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>rechazada</translation>
    </message>
    <message>
        <source>pick</source>
        <translation>elegida</translation>
    </message>
    <message>
        <source>%1 keywords</source>
        <translation>%1 palabras clave</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>leyenda</translation>
    </message>
    <message>
        <source>camera</source>
        <translation>cámara</translation>
    </message>
    <message>
        <source>position</source>
        <translation>posición</translation>
    </message>
    <message>
        <source>no metadata</source>
        <translation>sin metadatos</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Buscar duplicados</translation>
    </message>
    <message>
        <source>Find duplicates</source>
        <translation>Buscar duplicados</translation>
    </message>
    <message>
        <source>Identical</source>
        <translation>Idénticas</translation>
    </message>
    <message>
        <source>How alike the pictures must be</source>
        <translation>Cuánto deben parecerse las imágenes</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Parecidas</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Find the groups</source>
        <translation>Buscar los grupos</translation>
    </message>
    <message>
        <source>Grouping progress</source>
        <translation>Progreso de la agrupación</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the grouping</source>
        <translation>Cancelar la agrupación</translation>
    </message>
    <message>
        <source>No groups yet.</source>
        <translation>Aún no hay grupos.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>&amp;Previous group</source>
        <translation>Grupo &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Next group</source>
        <translation>Grupo &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Keep this one</source>
        <translation>&amp;Conservar esta</translation>
    </message>
    <message>
        <source>Keep the chosen picture and move the others to the trash</source>
        <translation>Conservar la imagen elegida y mover las demás a la papelera</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Looking for copies...</source>
        <translation>Buscando copias...</translation>
    </message>
    <message>
        <source>Looking for pictures like %1...</source>
        <translation>Buscando imágenes parecidas a %1...</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Leyendo...</translation>
    </message>
    <message>
        <source>(cannot be shown)</source>
        <translation>(no se puede mostrar)</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>Keep (suggested)</source>
        <translation>Conservar (sugerida)</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Conservar %1</translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation>fecha desconocida</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (distinto)</translation>
    </message>
    <message>
        <source>%1 · %2 bits apart</source>
        <comment>a file name · how far its picture is from the suggested one</comment>
        <translation>%1 · a %2 bits de distancia</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures, byte-identical</source>
        <translation>Grupo %1 de %2: %3 imágenes, idénticas byte a byte</translation>
    </message>
    <message>
        <source>Group %1 of %2: %3 pictures</source>
        <translation>Grupo %1 de %2: %3 imágenes</translation>
    </message>
    <message>
        <source>No copies found.</source>
        <translation>No se han encontrado copias.</translation>
    </message>
    <message>
        <source>Nothing was moved: the marks of the copies could not be given to %1 (%2).</source>
        <translation>No se ha movido nada: no se han podido pasar las marcas de las copias a %1 (%2).</translation>
    </message>
    <message>
        <source>%1 file moved to the trash, %2 freed.</source>
        <translation>%1 archivo movido a la papelera, %2 liberados.</translation>
    </message>
    <message>
        <source>%1 files moved to the trash, %2 freed.</source>
        <translation>%1 archivos movidos a la papelera, %2 liberados.</translation>
    </message>
    <message>
        <source>%1 Not moved: %2</source>
        <comment>the summary, then the files not moved</comment>
        <translation>%1 No movidos: %2</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportListModel</name>
    <message>
        <source>No date</source>
        <translation>Sin fecha</translation>
    </message>
    <message>
        <source>%1 (RAW)</source>
        <comment>a file name: the RAW file of a pair</comment>
        <translation>%1 (RAW)</translation>
    </message>
    <message>
        <source>%1, imported before</source>
        <translation>%1, importada antes</translation>
    </message>
    <message>
        <source>Imported before: %1</source>
        <translation>Importada antes: %1</translation>
    </message>
</context>
<context>
    <name>orvane::importer::ImportWindow</name>
    <message>
        <source>Import from Camera, Phone or Card</source>
        <translation>Importar de cámara, teléfono o tarjeta</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>The camera, phone or folder to import from</source>
        <translation>La cámara, el teléfono o la carpeta de la que importar</translation>
    </message>
    <message>
        <source>No camera or phone found</source>
        <translation>No se ha encontrado ninguna cámara ni ningún teléfono</translation>
    </message>
    <message>
        <source>Folder...</source>
        <translation>Carpeta...</translation>
    </message>
    <message>
        <source>Import from a folder</source>
        <translation>Importar de una carpeta</translation>
    </message>
    <message>
        <source>A memory card, a phone mounted as a disk or any folder with pictures</source>
        <translation>Una tarjeta de memoria, un teléfono montado como disco o cualquier carpeta con imágenes</translation>
    </message>
    <message>
        <source>New only</source>
        <translation>Solo nuevas</translation>
    </message>
    <message>
        <source>Leave out the pictures imported before (greyed out)</source>
        <translation>Omitir las imágenes importadas antes (en gris)</translation>
    </message>
    <message>
        <source>Pictures on the device</source>
        <translation>Imágenes del dispositivo</translation>
    </message>
    <message>
        <source>Newest first, by day; tick the pictures to import</source>
        <translation>Las más recientes primero, por día; marque las imágenes que desea importar</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>The folder the pictures go into</source>
        <translation>La carpeta a la que van las imágenes</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Choose the destination folder</source>
        <translation>Elegir la carpeta de destino</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Carpetas:</translation>
    </message>
    <message>
        <source>Folder template</source>
        <translation>Plantilla de carpetas</translation>
    </message>
    <message>
        <source>Folders under the destination: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</source>
        <translation>Carpetas bajo el destino: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}</translation>
    </message>
    <message>
        <source>Names:</source>
        <translation>Nombres:</translation>
    </message>
    <message>
        <source>Name template</source>
        <translation>Plantilla de nombres</translation>
    </message>
    <message>
        <source>File names: {name} as on the camera, {date} {time}, {camera}</source>
        <translation>Nombres de archivo: {name} como en la cámara, {date} {time}, {camera}</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Where the first picture will go</source>
        <translation>Dónde irá la primera imagen</translation>
    </message>
    <message>
        <source>Delete from the device after import</source>
        <translation>Eliminar del dispositivo después de importar</translation>
    </message>
    <message>
        <source>Only pictures whose copy was checked are deleted; you are asked first</source>
        <translation>Solo se eliminan las imágenes cuya copia se ha comprobado; antes se le pregunta</translation>
    </message>
    <message>
        <source>Album "%1"</source>
        <translation>Álbum "%1"</translation>
    </message>
    <message>
        <source>Make an album of the import</source>
        <translation>Crear un álbum con la importación</translation>
    </message>
    <message>
        <source>List the imported pictures in an album named after today</source>
        <translation>Mostrar las imágenes importadas en un álbum con la fecha de hoy como nombre</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Progreso de la importación</translation>
    </message>
    <message>
        <source>Bytes copied of all</source>
        <translation>Bytes copiados del total</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Files, bytes and time left</source>
        <translation>Archivos, bytes y tiempo restante</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Copy the ticked pictures</source>
        <translation>Copiar las imágenes marcadas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop the import; the pictures copied so far stay</source>
        <translation>Detener la importación; las imágenes copiadas hasta ahora se conservan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the import window</source>
        <translation>Cerrar la ventana de importación</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>What the device holds and what the last import did</source>
        <translation>Lo que contiene el dispositivo y lo que hizo la última importación</translation>
    </message>
    <message>
        <source>Import from a Folder</source>
        <translation>Importar de una carpeta</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importar en</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>Carpeta %1</translation>
    </message>
    <message>
        <source>Reading the device...</source>
        <translation>Leyendo el dispositivo...</translation>
    </message>
    <message>
        <source>%1: %2 files, %3 new</source>
        <translation>%1: %2 archivos, %3 nuevos</translation>
    </message>
    <message>
        <source>no destination folder</source>
        <translation>sin carpeta de destino</translation>
    </message>
    <message>
        <source>e.g. %1</source>
        <translation>p. ej., %1</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Import %1</source>
        <comment>a button: import this many pictures</comment>
        <translation>Importar %1</translation>
    </message>
    <message>
        <source>Delete the %1 pictures from %2 once each copy is checked?</source>
        <translation>¿Desea eliminar las %1 imágenes de %2 una vez comprobada cada copia?</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importando...</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 of %4</source>
        <translation>%1 de %2 archivos, %3 de %4</translation>
    </message>
    <message>
        <source>%1, about %2 s left</source>
        <comment>files and bytes copied, then the time left</comment>
        <translation>%1, quedan unos %2 s</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <comment>a file that was not imported</comment>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TransitionView</name>
    <message>
        <source>Slide show picture</source>
        <translation>Imagen de la presentación</translation>
    </message>
    <message>
        <source>The picture being shown and the transition to the next one</source>
        <translation>La imagen que se está mostrando y la transición a la siguiente</translation>
    </message>
</context>
<context>
    <name>orvane::slideshow::TurningObjectView</name>
    <message>
        <source>Turning picture</source>
        <translation>Imagen que gira</translation>
    </message>
    <message>
        <source>The picture shown on a turning 3D object</source>
        <translation>La imagen mostrada sobre un objeto 3D que gira</translation>
    </message>
</context>
</TS>
