<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_GB">
<context>
    <name>Stillweave</name>
    <message>
        <source>Warning: 1 picture has no capture time; it is placed by its file date: %1</source>
        <translation>Advertencia: 1 imagen no tiene hora de captura; se coloca según la fecha de su archivo: %1</translation>
    </message>
    <message>
        <source>Warning: %1 pictures have no capture time; they are placed by their file dates: %2</source>
        <translation>Advertencia: %1 imágenes no tienen hora de captura; se colocan según la fecha de sus archivos: %2</translation>
    </message>
    <message>
        <source>Custom frame size</source>
        <translation>Tamaño de fotograma personalizado</translation>
    </message>
    <message>
        <source>Frame width in pixels</source>
        <translation>Ancho del fotograma en píxeles</translation>
    </message>
    <message>
        <source>Frame height in pixels</source>
        <translation>Alto del fotograma en píxeles</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Tiempos</translation>
    </message>
    <message>
        <source>How long the first picture stays, in seconds</source>
        <translation>Cuánto dura la primera imagen, en segundos</translation>
    </message>
    <message>
        <source>How long the last picture stays, in seconds</source>
        <translation>Cuánto dura la última imagen, en segundos</translation>
    </message>
    <message>
        <source>Use every Nth picture</source>
        <translation>Usar una de cada N imágenes</translation>
    </message>
    <message>
        <source>Frames for each picture</source>
        <translation>Fotogramas por imagen</translation>
    </message>
    <message>
        <source>&amp;Bounce: forward, then back</source>
        <translation>&amp;Rebote: hacia delante y luego hacia atrás</translation>
    </message>
    <message>
        <source>Hold the &amp;first picture (s):</source>
        <translation>Mantener la &amp;primera imagen (s):</translation>
    </message>
    <message>
        <source>Hold the &amp;last picture (s):</source>
        <translation>Mantener la ú&amp;ltima imagen (s):</translation>
    </message>
    <message>
        <source>Use &amp;every Nth picture:</source>
        <translation>Usar una de &amp;cada N imágenes:</translation>
    </message>
    <message>
        <source>Frames for each &amp;picture:</source>
        <translation>&amp;Fotogramas por imagen:</translation>
    </message>
    <message>
        <source>Movie length: %1 s (1 frame)</source>
        <translation>Duración de la película: %1 s (1 fotograma)</translation>
    </message>
    <message>
        <source>Movie length: %1 s (%2 frames)</source>
        <translation>Duración de la película: %1 s (%2 fotogramas)</translation>
    </message>
    <message>
        <source>Same as the first picture</source>
        <translation>Igual que la primera imagen</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado...</translation>
    </message>
    <message>
        <source>Letterbox</source>
        <translation>Con bandas</translation>
    </message>
    <message>
        <source>Fill and crop</source>
        <translation>Rellenar y recortar</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Por nombre</translation>
    </message>
    <message>
        <source>By date taken</source>
        <translation>Por fecha de captura</translation>
    </message>
    <message>
        <source>By file date</source>
        <translation>Por fecha del archivo</translation>
    </message>
    <message>
        <source>Custom (%1 x %2)...</source>
        <translation>Personalizado (%1 x %2)...</translation>
    </message>
    <message>
        <source>Set the margin to a whole number of pixels, 0 or more.</source>
        <translation>Indique el margen como un número entero de píxeles, 0 o más.</translation>
    </message>
    <message>
        <source>Set the spacing to a whole number of pixels, 0 or more.</source>
        <translation>Indique el espaciado como un número entero de píxeles, 0 o más.</translation>
    </message>
    <message>
        <source>The cells do not fit the bitmap strip: %1. Change the margin, the spacing or the number of cells.</source>
        <translation>Las celdas no caben en la tira de imágenes: %1. Cambie el margen, el espaciado o el número de celdas.</translation>
    </message>
    <message>
        <source>Frame size: %1 x %2 (%3)</source>
        <translation>Tamaño de fotograma: %1 x %2 (%3)</translation>
    </message>
    <message>
        <source>Order: %1, reversed</source>
        <translation>Orden: %1, invertido</translation>
    </message>
    <message>
        <source>Order: %1</source>
        <translation>Orden: %1</translation>
    </message>
    <message>
        <source>&amp;Timing...</source>
        <translation>&amp;Tiempos...</translation>
    </message>
    <message>
        <source>Frame size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Ajuste:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Orden:</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>&amp;Invertir</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Margin around the cells in pixels</source>
        <translation>Margen alrededor de las celdas en píxeles</translation>
    </message>
    <message>
        <source>Spacing between the cells in pixels</source>
        <translation>Espaciado entre las celdas en píxeles</translation>
    </message>
    <message>
        <source>Order of the pictures</source>
        <translation>Orden de las imágenes</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Tamaño de fotograma</translation>
    </message>
    <message>
        <source>How each picture fits the frame</source>
        <translation>Cómo se ajusta cada imagen al fotograma</translation>
    </message>
    <message>
        <source>Holds, every Nth picture, frames for each picture and bounce</source>
        <translation>Pausas, una de cada N imágenes, fotogramas por imagen y rebote</translation>
    </message>
    <message>
        <source>Reverse the order</source>
        <translation>Invertir el orden</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Escrito: %1</translation>
    </message>
    <message>
        <source>Choose a valid directory containing images.</source>
        <translation>Elija una carpeta válida que contenga imágenes.</translation>
    </message>
    <message>
        <source>Choose a bitmap strip file.</source>
        <translation>Elija un archivo de tira de imágenes.</translation>
    </message>
    <message>
        <source>Set the number of cells in the X direction to a positive integer.</source>
        <translation>Indique el número de celdas en X con un entero positivo.</translation>
    </message>
    <message>
        <source>Set the number of cells in the Y direction to a positive integer.</source>
        <translation>Indique el número de celdas en Y con un entero positivo.</translation>
    </message>
    <message>
        <source>The AVI file would overwrite one of its own source files: %1. Choose another file name.</source>
        <translation>El archivo AVI sobrescribiría uno de sus propios archivos de origen: %1. Elija otro nombre de archivo.</translation>
    </message>
    <message>
        <source>There are no images to make the AVI from: no AVI was written.</source>
        <translation>No hay imágenes con las que hacer el AVI: no se escribió ningún AVI.</translation>
    </message>
    <message>
        <source>No AVI was written.</source>
        <translation>No se escribió ningún AVI.</translation>
    </message>
    <message>
        <source>AVI created successfully.</source>
        <translation>AVI creado correctamente.</translation>
    </message>
    <message>
        <source>Leave these out and go on</source>
        <translation>Omitirlos y continuar</translation>
    </message>
    <message>
        <source>De&amp;flicker</source>
        <translation>&amp;Antiparpadeo</translation>
    </message>
    <message>
        <source>Even out the pictures&apos; brightness</source>
        <translation>Igualar el brillo de las imágenes</translation>
    </message>
    <message>
        <source>An error occurred whilst creating the AVI: %1</source>
        <translation>Se produjo un error al crear el AVI: %1</translation>
    </message>
    <message>
        <source>An AVI is being created. Stop it and close Stillweave? No AVI will be written.</source>
        <translation>Se está creando un AVI. ¿Detenerlo y cerrar Stillweave? No se escribirá ningún AVI.</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Fotograma %1 de %2</translation>
    </message>
    <message>
        <source>Analysing colours</source>
        <translation>Analizando los colores</translation>
    </message>
    <message>
        <source>Estimating the time left</source>
        <translation>Estimando el tiempo restante</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Quedan unos %1 s</translation>
    </message>
    <message>
        <source>About %1 min %2 s left</source>
        <translation>Quedan unos %1 min %2 s</translation>
    </message>
    <message>
        <source>Must choose a file name to write to.</source>
        <translation>Debe elegir un nombre de archivo en el que escribir.</translation>
    </message>
    <message>
        <source>Frame duration must be entered.</source>
        <translation>Debe introducir la duración del fotograma.</translation>
    </message>
    <message>
        <source>Must choose a video handler to write with.</source>
        <translation>Debe elegir un compresor de vídeo.</translation>
    </message>
    <message>
        <source>Must choose a colour depth for the AVI.</source>
        <translation>Debe elegir una profundidad de color para el AVI.</translation>
    </message>
    <message>
        <source>Set Main AVI Options</source>
        <translation>Definir las opciones principales del AVI</translation>
    </message>
    <message>
        <source>Set Video and Colour Options</source>
        <translation>Definir las opciones de vídeo y color</translation>
    </message>
    <message>
        <source>Set Source Images</source>
        <translation>Elegir las imágenes de origen</translation>
    </message>
    <message>
        <source>Create Your AVI</source>
        <translation>Crear su AVI</translation>
    </message>
    <message>
        <source>Orvalis DV (Kestrin Edition) - Stillweave</source>
        <translation>Orvalis DV (edición Kestrin) - Stillweave</translation>
    </message>
    <message>
        <source>8 Bits/Pixel</source>
        <translation>8 bits/píxel</translation>
    </message>
    <message>
        <source>24 Bits/Pixel</source>
        <translation>24 bits/píxel</translation>
    </message>
    <message>
        <source>16 Colour</source>
        <translation>16 colores</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Medio tono</translation>
    </message>
    <message>
        <source>Websafe</source>
        <translation>Segura para web</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Optimal (from the images)</source>
        <translation>Óptima (de las imágenes)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Floyd–Steinberg</source>
        <translation>Floyd–Steinberg</translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation>Ordenado</translation>
    </message>
    <message>
        <source>Bitmaps in a Directory</source>
        <translation>Imágenes de una carpeta</translation>
    </message>
    <message>
        <source>Picture Strip</source>
        <translation>Tira de imágenes</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Nombre del archivo de salida</translation>
    </message>
    <message>
        <source>AVI stream name</source>
        <translation>Nombre del flujo AVI</translation>
    </message>
    <message>
        <source>Frame duration in milliseconds</source>
        <translation>Duración del fotograma en milisegundos</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compresor</translation>
    </message>
    <message>
        <source>Bits per pixel</source>
        <translation>Bits por píxel</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Tramado</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Image directory</source>
        <translation>Carpeta de imágenes</translation>
    </message>
    <message>
        <source>Picture strip file</source>
        <translation>Archivo de la tira de imágenes</translation>
    </message>
    <message>
        <source>Cells across</source>
        <translation>Celdas a lo ancho</translation>
    </message>
    <message>
        <source>Cells down</source>
        <translation>Celdas a lo alto</translation>
    </message>
    <message>
        <source>Palette preview</source>
        <translation>Vista previa de la paleta</translation>
    </message>
    <message>
        <source>Directory preview</source>
        <translation>Vista previa de la carpeta</translation>
    </message>
    <message>
        <source>Picture strip preview</source>
        <translation>Vista previa de la tira de imágenes</translation>
    </message>
    <message>
        <source>Frames written</source>
        <translation>Fotogramas escritos</translation>
    </message>
    <message>
        <source>Frame to preview</source>
        <translation>Fotograma para la vista previa</translation>
    </message>
    <message>
        <source>Frame preview</source>
        <translation>Vista previa del fotograma</translation>
    </message>
    <message>
        <source>Length of the movie</source>
        <translation>Duración de la película</translation>
    </message>
    <message>
        <source>Estimated size of the movie</source>
        <translation>Tamaño estimado de la película</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <translation>Elegir el archivo de salida</translation>
    </message>
    <message>
        <source>Choose the image directory</source>
        <translation>Elegir la carpeta de imágenes</translation>
    </message>
    <message>
        <source>Choose the picture strip file</source>
        <translation>Elegir el archivo de la tira de imágenes</translation>
    </message>
    <message>
        <source>Load a custom palette file</source>
        <translation>Cargar un archivo de paleta personalizada</translation>
    </message>
    <message>
        <source>Save the palette as a JASC palette file</source>
        <translation>Guardar la paleta como archivo de paleta JASC</translation>
    </message>
    <message>
        <source>Stop creating the AVI</source>
        <translation>Detener la creación del AVI</translation>
    </message>
    <message>
        <source>Play the movie written</source>
        <translation>Reproducir la película escrita</translation>
    </message>
    <message>
        <source>Show the movie in its folder</source>
        <translation>Mostrar la película en su carpeta</translation>
    </message>
    <message>
        <source>Open the movie in the desktop&apos;s player</source>
        <translation>Abrir la película en el reproductor del escritorio</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Welcome to the Orvalis DV Kestrin EditionOrvalis DV (Kestrin Edition) Stillweave. Begin by selecting your output directory and filename for the AVI and finally the framerate (40ms = 25 Frames Per Second).</source>
        <translation>Bienvenido a Orvalis DV (edición Kestrin) Stillweave. Elija primero la carpeta y el nombre del archivo AVI y, por último, la velocidad (40 ms = 25 fotogramas por segundo).</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>AVI Name:</source>
        <translation>Nombre del AVI:</translation>
    </message>
    <message>
        <source>Framerate (ms)</source>
        <translation>Duración (ms)</translation>
    </message>
    <message>
        <source>Stillweave weaves still pictures into a movie. Built with Qt and FFmpeg&apos;s libavcodec.</source>
        <translation>Stillweave teje imágenes fijas en una película. Hecho con Qt y libavcodec de FFmpeg.</translation>
    </message>
    <message>
        <source>Bits/pixel:</source>
        <translation>Bits/píxel:</translation>
    </message>
    <message>
        <source>Palette:</source>
        <translation>Paleta:</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Cargar...</translation>
    </message>
    <message>
        <source>&amp;Save palette...</source>
        <translation>&amp;Guardar paleta...</translation>
    </message>
    <message>
        <source>Dithering:</source>
        <translation>Tramado:</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Imágenes:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Bitmap File:</source>
        <translation>Archivo de imagen:</translation>
    </message>
    <message>
        <source>X Cells</source>
        <translation>Celdas X</translation>
    </message>
    <message>
        <source>Y Cells</source>
        <translation>Celdas Y</translation>
    </message>
    <message>
        <source>Ready to create your AVI.</source>
        <translation>Listo para crear su AVI.</translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation>Resumen:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Click Create to build the AVI and write it to the file:</source>
        <translation>Crear escribe el AVI en el archivo:</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Crear</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Mostrar en la &amp;carpeta</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>Movie picture</source>
        <translation>Imagen de la película</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play or pause the movie</source>
        <translation>Reproducir o pausar la película</translation>
    </message>
    <message>
        <source>Position in the movie</source>
        <translation>Posición en la película</translation>
    </message>
    <message>
        <source>Frame number</source>
        <translation>Número de fotograma</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>The preview has no frame %1.</source>
        <translation>La vista previa no tiene el fotograma %1.</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>No se puede iniciar %1: %2</translation>
    </message>
    <message>
        <source>The preview could not be made.</source>
        <translation>No se pudo crear la vista previa.</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>aproximadamente %1</translation>
    </message>
    <message>
        <source>depends on the pictures</source>
        <translation>depende de las imágenes</translation>
    </message>
    <message>
        <source>%1 s, 1 frame at %2 fps</source>
        <translation>%1 s, 1 fotograma a %2 fps</translation>
    </message>
    <message>
        <source>%1 s, %2 frames at %3 fps</source>
        <translation>%1 s, %2 fotogramas a %3 fps</translation>
    </message>
    <message>
        <source>%1; written: %2</source>
        <translation>%1; escrito: %2</translation>
    </message>
    <message>
        <source>Recent folders (Alt+Down)</source>
        <translation>Carpetas recientes (Alt+Abajo)</translation>
    </message>
    <message>
        <source>Looking for pictures...</source>
        <translation>Buscando imágenes...</translation>
    </message>
    <message>
        <source>Reading pictures: %1 of %2</source>
        <translation>Leyendo imágenes: %1 de %2</translation>
    </message>
    <message>
        <source>1 picture, %1</source>
        <translation>1 imagen, %1</translation>
    </message>
    <message>
        <source>%1 pictures, %2</source>
        <translation>%1 imágenes, %2</translation>
    </message>
    <message>
        <source>No pictures</source>
        <translation>No hay imágenes</translation>
    </message>
    <message>
        <source>Reading the folder was stopped: choose it again to read it.</source>
        <translation>Se detuvo la lectura de la carpeta: elíjala de nuevo para leerla.</translation>
    </message>
    <message>
        <source>Stop reading the folder</source>
        <translation>Detener la lectura de la carpeta</translation>
    </message>
    <message>
        <source>%1 is a folder: choose a file name in it.</source>
        <translation>%1 es una carpeta: elija un nombre de archivo dentro de ella.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist: choose a file in a folder that exists.</source>
        <translation>La carpeta %1 no existe: elija un archivo en una carpeta que exista.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2): choose a file in a folder you can write to.</source>
        <translation>No se puede escribir en la carpeta %1 (%2): elija un archivo en una carpeta en la que pueda escribir.</translation>
    </message>
    <message>
        <source>The stream name is %1 bytes long: a stream name holds at most %2 bytes.</source>
        <translation>El nombre del flujo ocupa %1 bytes: un nombre de flujo admite como máximo %2 bytes.</translation>
    </message>
    <message>
        <source>The frame duration must be a whole number of milliseconds from 1 to %1 (40 gives 25 frames a second), not "%2".</source>
        <translation>La duración del fotograma debe ser un número entero de milisegundos de 1 a %1 (40 da 25 fotogramas por segundo), no «%2».</translation>
    </message>
    <message>
        <source>A frame duration of %1 ms cannot be stored in an AVI file: use 1 to %2 ms.</source>
        <translation>Una duración de fotograma de %1 ms no se puede guardar en un archivo AVI: use de 1 a %2 ms.</translation>
    </message>
    <message>
        <source>%1 cannot write %2-bit frames: it takes neither 8-bit nor 24-bit frames.</source>
        <translation>%1 no puede escribir fotogramas de %2 bits: no admite fotogramas de 8 ni de 24 bits.</translation>
    </message>
    <message>
        <source>%1 cannot write %2-bit frames: it takes %3 frames.</source>
        <translation>%1 no puede escribir fotogramas de %2 bits: admite fotogramas de %3.</translation>
    </message>
    <message>
        <source>The palette has no colours: an 8-bit movie needs a palette with at least one.</source>
        <translation>La paleta no tiene colores: una película de 8 bits necesita una paleta con al menos uno.</translation>
    </message>
    <message>
        <source>%1 holds no palette colours: the palette stays as it was.</source>
        <translation>%1 no contiene colores de paleta: la paleta se queda como estaba.</translation>
    </message>
    <message>
        <source>%1 needs %2; the frames are %3 x %4: %5 is added, so the movie is %6 x %7.</source>
        <translation>%1 necesita %2; los fotogramas son de %3 x %4: se añade %5, así que la película es de %6 x %7.</translation>
    </message>
    <message>
        <source>%1 needs %2; the frames are %3 x %4: %5 are added, so the movie is %6 x %7.</source>
        <translation>%1 necesita %2; los fotogramas son de %3 x %4: se añaden %5, así que la película es de %6 x %7.</translation>
    </message>
    <message>
        <source>even frame sizes</source>
        <translation>tamaños de fotograma pares</translation>
    </message>
    <message>
        <source>frame sizes that are multiples of %1</source>
        <translation>tamaños de fotograma múltiplos de %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>one black column on the right</source>
        <translation>una columna negra a la derecha</translation>
    </message>
    <message>
        <source>%1 black columns on the right</source>
        <translation>%1 columnas negras a la derecha</translation>
    </message>
    <message>
        <source>one black row at the bottom</source>
        <translation>una fila negra abajo</translation>
    </message>
    <message>
        <source>%1 black rows at the bottom</source>
        <translation>%1 filas negras abajo</translation>
    </message>
    <message>
        <source>8-bit and 24-bit</source>
        <translation>8 y 24 bits</translation>
    </message>
    <message>
        <source>8-bit</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>24-bit</source>
        <translation>24 bits</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Advertencia: %1</translation>
    </message>
    <message>
        <source>1 colour</source>
        <translation>1 color</translation>
    </message>
    <message>
        <source>%1 colours</source>
        <translation>%1 colores</translation>
    </message>
    <message>
        <source>%1, made from the images at the last Create</source>
        <translation>%1, de las imágenes de la última creación</translation>
    </message>
    <message>
        <source>Made from the images when you press Create</source>
        <translation>Se obtiene de las imágenes al pulsar Crear</translation>
    </message>
    <message>
        <source>%1 takes %2-bit frames only, not %3-bit.</source>
        <translation>%1 solo admite fotogramas de %2 bits, no de %3 bits.</translation>
    </message>
    <message>
        <source>This system's libavcodec has no %1 encoder (%2); choose another codec or install one.</source>
        <translation>La libavcodec de este sistema no tiene codificador %1 (%2); elija otro códec o instale uno.</translation>
    </message>
    <message>
        <source>Must choose a colour depth for the movie.</source>
        <translation>Debe elegir una profundidad de color para la película.</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>no instalado</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Quality, 1 to 100</source>
        <translation>Calidad, de 1 a 100</translation>
    </message>
    <message>
        <source>Create Your Movie</source>
        <translation>Crear su película</translation>
    </message>
    <message>
        <source>Ready to create your movie.</source>
        <translation>Listo para crear su película.</translation>
    </message>
    <message>
        <source>Click Create to build the movie and write it to the file:</source>
        <translation>Crear escribe la película en el archivo:</translation>
    </message>
    <message>
        <source>The movie file would overwrite one of its own source files: %1. Choose another file name.</source>
        <translation>El archivo de la película sobrescribiría uno de sus propios archivos de origen: %1. Elija otro nombre de archivo.</translation>
    </message>
    <message>
        <source>There are no images to make the movie from: no movie was written.</source>
        <translation>No hay imágenes con las que hacer la película: no se escribió ninguna película.</translation>
    </message>
    <message>
        <source>No movie was written.</source>
        <translation>No se escribió ninguna película.</translation>
    </message>
    <message>
        <source>Movie created successfully.</source>
        <translation>Película creada correctamente.</translation>
    </message>
    <message>
        <source>An error occurred whilst creating the movie: %1</source>
        <translation>Se produjo un error al crear la película: %1</translation>
    </message>
    <message>
        <source>A movie is being created. Stop it and close Stillweave? No movie will be written.</source>
        <translation>Se está creando una película. ¿Detenerla y cerrar Stillweave? No se escribirá ninguna película.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Corner:</source>
        <translation>&amp;Esquina:</translation>
    </message>
    <message>
        <source>&amp;Height (% of the frame):</source>
        <translation>&amp;Altura (% del fotograma):</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>&amp;Opacidad:</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Imagen:</translation>
    </message>
    <message>
        <source>&amp;Shows:</source>
        <translation>&amp;Muestra:</translation>
    </message>
    <message>
        <source>&amp;Text on every frame</source>
        <translation>&amp;Texto en cada fotograma</translation>
    </message>
    <message>
        <source>&amp;Watermark picture</source>
        <translation>Marca de a&amp;gua</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Capture time</source>
        <translation>Hora de captura</translation>
    </message>
    <message>
        <source>Choose the watermark's picture file</source>
        <translation>Elegir el archivo de imagen de la marca de agua</translation>
    </message>
    <message>
        <source>Co&amp;rner:</source>
        <translation>Es&amp;quina:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>File time</source>
        <translation>Fecha del archivo</translation>
    </message>
    <message>
        <source>How the time is written</source>
        <translation>Cómo se escribe la hora</translation>
    </message>
    <message>
        <source>S&amp;tamp...</source>
        <translation>Se&amp;llo...</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>Stamp: %1</source>
        <translation>Sello: %1</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>Te&amp;xto:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>The stamp's corner</source>
        <translation>Esquina del sello</translation>
    </message>
    <message>
        <source>The stamp's height in percent of the frame's</source>
        <translation>Altura del sello en porcentaje de la del fotograma</translation>
    </message>
    <message>
        <source>The stamp's text</source>
        <translation>Texto del sello</translation>
    </message>
    <message>
        <source>The time format "%1" cannot be used: write it with %2 only.</source>
        <translation>El formato de hora «%1» no se puede usar: escríbalo solo con %2.</translation>
    </message>
    <message>
        <source>The watermark "%1" cannot be read as a picture. Choose a PNG, JPEG or other picture file.</source>
        <translation>La marca de agua «%1» no se puede leer como imagen. Elija un archivo PNG, JPEG u otra imagen.</translation>
    </message>
    <message>
        <source>The watermark "%1" cannot be read as a picture; the frames are made without it.</source>
        <translation>La marca de agua «%1» no se puede leer como imagen; los fotogramas se hacen sin ella.</translation>
    </message>
    <message>
        <source>The watermark's corner</source>
        <translation>Esquina de la marca de agua</translation>
    </message>
    <message>
        <source>The watermark's opacity in percent</source>
        <translation>Opacidad de la marca de agua en porcentaje</translation>
    </message>
    <message>
        <source>The watermark's picture file</source>
        <translation>Archivo de imagen de la marca de agua</translation>
    </message>
    <message>
        <source>Time &amp;format:</source>
        <translation>&amp;Formato de hora:</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Type the text the stamp shows.</source>
        <translation>Escriba el texto que muestra el sello.</translation>
    </message>
    <message>
        <source>What the stamp shows</source>
        <translation>Lo que muestra el sello</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>watermark %1, %2%, %3</source>
        <translation>marca de agua %1, %2 %, %3</translation>
    </message>
    <message>
        <source>Text and watermark drawn on every frame</source>
        <translation>Texto y marca de agua en cada fotograma</translation>
    </message>
</context>
</TS>
