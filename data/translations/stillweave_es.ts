<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_GB">
<context>
    <name>Stillweave</name>
    <message>
        <source>Written: %1</source>
        <translation>Escrito: %1</translation>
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
        <source>Compressor</source>
        <translation>Compresor</translation>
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
        <translation>Pulse Crear para generar el AVI y escribirlo en el archivo:</translation>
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
        <source>Frame %1 of %2</source>
        <translation>Fotograma %1 de %2</translation>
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
</context>
</TS>
