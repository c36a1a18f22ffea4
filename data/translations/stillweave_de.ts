<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>Stillweave</name>
    <message>
        <source>Warning: 1 picture has no capture time; it is placed by its file date: %1</source>
        <translation>Warnung: 1 Bild hat keine Aufnahmezeit; es wird nach seinem Dateidatum eingeordnet: %1</translation>
    </message>
    <message>
        <source>Warning: %1 pictures have no capture time; they are placed by their file dates: %2</source>
        <translation>Warnung: %1 Bilder haben keine Aufnahmezeit; sie werden nach ihrem Dateidatum eingeordnet: %2</translation>
    </message>
    <message>
        <source>Custom frame size</source>
        <translation>Eigene Bildgröße</translation>
    </message>
    <message>
        <source>Frame width in pixels</source>
        <translation>Bildbreite in Pixeln</translation>
    </message>
    <message>
        <source>Frame height in pixels</source>
        <translation>Bildhöhe in Pixeln</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Zeitablauf</translation>
    </message>
    <message>
        <source>How long the first picture stays, in seconds</source>
        <translation>Wie lange das erste Bild bleibt, in Sekunden</translation>
    </message>
    <message>
        <source>How long the last picture stays, in seconds</source>
        <translation>Wie lange das letzte Bild bleibt, in Sekunden</translation>
    </message>
    <message>
        <source>Use every Nth picture</source>
        <translation>Jedes n-te Bild verwenden</translation>
    </message>
    <message>
        <source>Frames for each picture</source>
        <translation>Einzelbilder je Bild</translation>
    </message>
    <message>
        <source>&amp;Bounce: forward, then back</source>
        <translation>&amp;Pendeln: vorwärts, dann zurück</translation>
    </message>
    <message>
        <source>Hold the &amp;first picture (s):</source>
        <translation>&amp;Erstes Bild halten (s):</translation>
    </message>
    <message>
        <source>Hold the &amp;last picture (s):</source>
        <translation>&amp;Letztes Bild halten (s):</translation>
    </message>
    <message>
        <source>Use &amp;every Nth picture:</source>
        <translation>&amp;Jedes n-te Bild verwenden:</translation>
    </message>
    <message>
        <source>Frames for each &amp;picture:</source>
        <translation>Einzel&amp;bilder je Bild:</translation>
    </message>
    <message>
        <source>Movie length: %1 s (1 frame)</source>
        <translation>Filmlänge: %1 s (1 Bild)</translation>
    </message>
    <message>
        <source>Movie length: %1 s (%2 frames)</source>
        <translation>Filmlänge: %1 s (%2 Bilder)</translation>
    </message>
    <message>
        <source>Same as the first picture</source>
        <translation>Wie das erste Bild</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Eigene...</translation>
    </message>
    <message>
        <source>Letterbox</source>
        <translation>Mit Rand</translation>
    </message>
    <message>
        <source>Fill and crop</source>
        <translation>Füllen und beschneiden</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Nach Name</translation>
    </message>
    <message>
        <source>By date taken</source>
        <translation>Nach Aufnahmedatum</translation>
    </message>
    <message>
        <source>By file date</source>
        <translation>Nach Dateidatum</translation>
    </message>
    <message>
        <source>Custom (%1 x %2)...</source>
        <translation>Eigene (%1 x %2)...</translation>
    </message>
    <message>
        <source>Set the margin to a whole number of pixels, 0 or more.</source>
        <translation>Geben Sie den Rand als ganze Zahl von Pixeln an, 0 oder mehr.</translation>
    </message>
    <message>
        <source>Set the spacing to a whole number of pixels, 0 or more.</source>
        <translation>Geben Sie den Abstand als ganze Zahl von Pixeln an, 0 oder mehr.</translation>
    </message>
    <message>
        <source>The cells do not fit the bitmap strip: %1. Change the margin, the spacing or the number of cells.</source>
        <translation>Die Zellen passen nicht in den Bildstreifen: %1. Ändern Sie den Rand, den Abstand oder die Zahl der Zellen.</translation>
    </message>
    <message>
        <source>Frame size: %1 x %2 (%3)</source>
        <translation>Bildgröße: %1 x %2 (%3)</translation>
    </message>
    <message>
        <source>Order: %1, reversed</source>
        <translation>Reihenfolge: %1, umgekehrt</translation>
    </message>
    <message>
        <source>Order: %1</source>
        <translation>Reihenfolge: %1</translation>
    </message>
    <message>
        <source>&amp;Timing...</source>
        <translation>&amp;Zeitablauf...</translation>
    </message>
    <message>
        <source>Frame size:</source>
        <translation>Bildgröße:</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Einpassen:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Reihenfolge:</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>&amp;Umkehren</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Margin around the cells in pixels</source>
        <translation>Rand um die Zellen in Pixeln</translation>
    </message>
    <message>
        <source>Spacing between the cells in pixels</source>
        <translation>Abstand zwischen den Zellen in Pixeln</translation>
    </message>
    <message>
        <source>Order of the pictures</source>
        <translation>Reihenfolge der Bilder</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>How each picture fits the frame</source>
        <translation>Wie jedes Bild ins Filmbild passt</translation>
    </message>
    <message>
        <source>Holds, every Nth picture, frames for each picture and bounce</source>
        <translation>Halten, jedes n-te Bild, Einzelbilder je Bild und Pendeln</translation>
    </message>
    <message>
        <source>Reverse the order</source>
        <translation>Reihenfolge umkehren</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Geschrieben: %1</translation>
    </message>
    <message>
        <source>Choose a valid directory containing images.</source>
        <translation>Wählen Sie einen gültigen Ordner mit Bildern.</translation>
    </message>
    <message>
        <source>Choose a bitmap strip file.</source>
        <translation>Wählen Sie eine Bildstreifendatei.</translation>
    </message>
    <message>
        <source>Set the number of cells in the X direction to a positive integer.</source>
        <translation>Geben Sie die Zahl der Zellen in X-Richtung als positive ganze Zahl an.</translation>
    </message>
    <message>
        <source>Set the number of cells in the Y direction to a positive integer.</source>
        <translation>Geben Sie die Zahl der Zellen in Y-Richtung als positive ganze Zahl an.</translation>
    </message>
    <message>
        <source>The AVI file would overwrite one of its own source files: %1. Choose another file name.</source>
        <translation>Die AVI-Datei würde eine ihrer eigenen Quelldateien überschreiben: %1. Wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>There are no images to make the AVI from: no AVI was written.</source>
        <translation>Es gibt keine Bilder für das AVI: Es wurde kein AVI geschrieben.</translation>
    </message>
    <message>
        <source>No AVI was written.</source>
        <translation>Es wurde kein AVI geschrieben.</translation>
    </message>
    <message>
        <source>AVI created successfully.</source>
        <translation>AVI erfolgreich erstellt.</translation>
    </message>
    <message>
        <source>Leave these out and go on</source>
        <translation>Diese auslassen und fortfahren</translation>
    </message>
    <message>
        <source>De&amp;flicker</source>
        <translation>&amp;Flimmern glätten</translation>
    </message>
    <message>
        <source>Even out the pictures&apos; brightness</source>
        <translation>Die Helligkeit der Bilder angleichen</translation>
    </message>
    <message>
        <source>An error occurred whilst creating the AVI: %1</source>
        <translation>Beim Erstellen des AVI ist ein Fehler aufgetreten: %1</translation>
    </message>
    <message>
        <source>An AVI is being created. Stop it and close Stillweave? No AVI will be written.</source>
        <translation>Ein AVI wird gerade erstellt. Abbrechen und Stillweave schließen? Es wird kein AVI geschrieben.</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <source>Analysing colours</source>
        <translation>Farben werden analysiert</translation>
    </message>
    <message>
        <source>Estimating the time left</source>
        <translation>Restzeit wird geschätzt</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Noch etwa %1 s</translation>
    </message>
    <message>
        <source>About %1 min %2 s left</source>
        <translation>Noch etwa %1 min %2 s</translation>
    </message>
    <message>
        <source>Must choose a file name to write to.</source>
        <translation>Sie müssen einen Dateinamen zum Schreiben wählen.</translation>
    </message>
    <message>
        <source>Frame duration must be entered.</source>
        <translation>Die Bilddauer muss eingegeben werden.</translation>
    </message>
    <message>
        <source>Must choose a video handler to write with.</source>
        <translation>Sie müssen einen Video-Kompressor wählen.</translation>
    </message>
    <message>
        <source>Must choose a colour depth for the AVI.</source>
        <translation>Sie müssen eine Farbtiefe für das AVI wählen.</translation>
    </message>
    <message>
        <source>Set Main AVI Options</source>
        <translation>AVI-Grundeinstellungen festlegen</translation>
    </message>
    <message>
        <source>Set Video and Colour Options</source>
        <translation>Video- und Farboptionen festlegen</translation>
    </message>
    <message>
        <source>Set Source Images</source>
        <translation>Quellbilder festlegen</translation>
    </message>
    <message>
        <source>Create Your AVI</source>
        <translation>Ihr AVI erstellen</translation>
    </message>
    <message>
        <source>Orvalis DV (Kestrin Edition) - Stillweave</source>
        <translation>Orvalis DV (Kestrin-Ausgabe) - Stillweave</translation>
    </message>
    <message>
        <source>8 Bits/Pixel</source>
        <translation>8 Bit/Pixel</translation>
    </message>
    <message>
        <source>24 Bits/Pixel</source>
        <translation>24 Bit/Pixel</translation>
    </message>
    <message>
        <source>16 Colour</source>
        <translation>16 Farben</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Halbton</translation>
    </message>
    <message>
        <source>Websafe</source>
        <translation>Websicher</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Optimal (from the images)</source>
        <translation>Optimal (aus den Bildern)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Floyd–Steinberg</source>
        <translation>Floyd–Steinberg</translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation>Geordnet</translation>
    </message>
    <message>
        <source>Bitmaps in a Directory</source>
        <translation>Bilder in einem Ordner</translation>
    </message>
    <message>
        <source>Picture Strip</source>
        <translation>Bildstreifen</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Name der Ausgabedatei</translation>
    </message>
    <message>
        <source>AVI stream name</source>
        <translation>Name des AVI-Datenstroms</translation>
    </message>
    <message>
        <source>Frame duration in milliseconds</source>
        <translation>Bilddauer in Millisekunden</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Kompressor</translation>
    </message>
    <message>
        <source>Bits per pixel</source>
        <translation>Bits pro Pixel</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Rasterung</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Image directory</source>
        <translation>Bilderordner</translation>
    </message>
    <message>
        <source>Picture strip file</source>
        <translation>Bildstreifendatei</translation>
    </message>
    <message>
        <source>Cells across</source>
        <translation>Zellen waagerecht</translation>
    </message>
    <message>
        <source>Cells down</source>
        <translation>Zellen senkrecht</translation>
    </message>
    <message>
        <source>Palette preview</source>
        <translation>Palettenvorschau</translation>
    </message>
    <message>
        <source>Directory preview</source>
        <translation>Ordnervorschau</translation>
    </message>
    <message>
        <source>Picture strip preview</source>
        <translation>Bildstreifenvorschau</translation>
    </message>
    <message>
        <source>Frames written</source>
        <translation>Geschriebene Bilder</translation>
    </message>
    <message>
        <source>Frame to preview</source>
        <translation>Bild für die Vorschau</translation>
    </message>
    <message>
        <source>Frame preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>Length of the movie</source>
        <translation>Länge des Films</translation>
    </message>
    <message>
        <source>Estimated size of the movie</source>
        <translation>Geschätzte Größe des Films</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <translation>Ausgabedatei wählen</translation>
    </message>
    <message>
        <source>Choose the image directory</source>
        <translation>Bilderordner wählen</translation>
    </message>
    <message>
        <source>Choose the picture strip file</source>
        <translation>Bildstreifendatei wählen</translation>
    </message>
    <message>
        <source>Load a custom palette file</source>
        <translation>Eigene Palettendatei laden</translation>
    </message>
    <message>
        <source>Save the palette as a JASC palette file</source>
        <translation>Palette als JASC-Palettendatei speichern</translation>
    </message>
    <message>
        <source>Stop creating the AVI</source>
        <translation>Erstellen des AVI abbrechen</translation>
    </message>
    <message>
        <source>Play the movie written</source>
        <translation>Den geschriebenen Film abspielen</translation>
    </message>
    <message>
        <source>Show the movie in its folder</source>
        <translation>Den Film in seinem Ordner zeigen</translation>
    </message>
    <message>
        <source>Open the movie in the desktop&apos;s player</source>
        <translation>Den Film im Player des Desktops öffnen</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Welcome to the Orvalis DV Kestrin EditionOrvalis DV (Kestrin Edition) Stillweave. Begin by selecting your output directory and filename for the AVI and finally the framerate (40ms = 25 Frames Per Second).</source>
        <translation>Willkommen bei Orvalis DV (Kestrin-Ausgabe) Stillweave. Wählen Sie zuerst den Ausgabeordner und den Dateinamen des AVI und zuletzt die Bildrate (40 ms = 25 Bilder pro Sekunde).</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>AVI Name:</source>
        <translation>AVI-Name:</translation>
    </message>
    <message>
        <source>Framerate (ms)</source>
        <translation>Bilddauer (ms)</translation>
    </message>
    <message>
        <source>Stillweave weaves still pictures into a movie. Built with Qt and FFmpeg&apos;s libavcodec.</source>
        <translation>Stillweave webt Standbilder zu einem Film. Erstellt mit Qt und libavcodec von FFmpeg.</translation>
    </message>
    <message>
        <source>Bits/pixel:</source>
        <translation>Bits/Pixel:</translation>
    </message>
    <message>
        <source>Palette:</source>
        <translation>Palette:</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>&amp;Save palette...</source>
        <translation>Palette &amp;speichern...</translation>
    </message>
    <message>
        <source>Dithering:</source>
        <translation>Rasterung:</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Bilder:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Bitmap File:</source>
        <translation>Bilddatei:</translation>
    </message>
    <message>
        <source>X Cells</source>
        <translation>X-Zellen</translation>
    </message>
    <message>
        <source>Y Cells</source>
        <translation>Y-Zellen</translation>
    </message>
    <message>
        <source>Ready to create your AVI.</source>
        <translation>Bereit, Ihr AVI zu erstellen.</translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation>Zusammenfassung:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Click Create to build the AVI and write it to the file:</source>
        <translation>Erstellen schreibt das AVI in die Datei:</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Im &amp;Ordner zeigen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Movie picture</source>
        <translation>Filmbild</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play or pause the movie</source>
        <translation>Film abspielen oder anhalten</translation>
    </message>
    <message>
        <source>Position in the movie</source>
        <translation>Stelle im Film</translation>
    </message>
    <message>
        <source>Frame number</source>
        <translation>Bildnummer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>The preview has no frame %1.</source>
        <translation>Die Vorschau hat kein Bild %1.</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>The preview could not be made.</source>
        <translation>Die Vorschau konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>etwa %1</translation>
    </message>
    <message>
        <source>depends on the pictures</source>
        <translation>hängt von den Bildern ab</translation>
    </message>
    <message>
        <source>%1 s, 1 frame at %2 fps</source>
        <translation>%1 s, 1 Bild mit %2 Bildern/s</translation>
    </message>
    <message>
        <source>%1 s, %2 frames at %3 fps</source>
        <translation>%1 s, %2 Bilder mit %3 Bildern/s</translation>
    </message>
    <message>
        <source>%1; written: %2</source>
        <translation>%1; geschrieben: %2</translation>
    </message>
    <message>
        <source>Recent folders (Alt+Down)</source>
        <translation>Zuletzt benutzte Ordner (Alt+Unten)</translation>
    </message>
    <message>
        <source>Looking for pictures...</source>
        <translation>Bilder werden gesucht...</translation>
    </message>
    <message>
        <source>Reading pictures: %1 of %2</source>
        <translation>Bilder werden gelesen: %1 von %2</translation>
    </message>
    <message>
        <source>1 picture, %1</source>
        <translation>1 Bild, %1</translation>
    </message>
    <message>
        <source>%1 pictures, %2</source>
        <translation>%1 Bilder, %2</translation>
    </message>
    <message>
        <source>No pictures</source>
        <translation>Keine Bilder</translation>
    </message>
    <message>
        <source>Reading the folder was stopped: choose it again to read it.</source>
        <translation>Das Lesen des Ordners wurde abgebrochen: wählen Sie ihn erneut, um ihn zu lesen.</translation>
    </message>
    <message>
        <source>Stop reading the folder</source>
        <translation>Das Lesen des Ordners abbrechen</translation>
    </message>
    <message>
        <source>%1 is a folder: choose a file name in it.</source>
        <translation>%1 ist ein Ordner: Wählen Sie einen Dateinamen darin.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist: choose a file in a folder that exists.</source>
        <translation>Der Ordner %1 existiert nicht: Wählen Sie eine Datei in einem vorhandenen Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2): choose a file in a folder you can write to.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden (%2): Wählen Sie eine Datei in einem Ordner, in den Sie schreiben dürfen.</translation>
    </message>
    <message>
        <source>The stream name is %1 bytes long: a stream name holds at most %2 bytes.</source>
        <translation>Der Streamname ist %1 Byte lang: Ein Streamname fasst höchstens %2 Byte.</translation>
    </message>
    <message>
        <source>The frame duration must be a whole number of milliseconds from 1 to %1 (40 gives 25 frames a second), not "%2".</source>
        <translation>Die Bilddauer muss eine ganze Zahl von Millisekunden von 1 bis %1 sein (40 ergibt 25 Bilder pro Sekunde), nicht „%2“.</translation>
    </message>
    <message>
        <source>A frame duration of %1 ms cannot be stored in an AVI file: use 1 to %2 ms.</source>
        <translation>Eine Bilddauer von %1 ms lässt sich nicht in einer AVI-Datei speichern: Verwenden Sie 1 bis %2 ms.</translation>
    </message>
    <message>
        <source>%1 cannot write %2-bit frames: it takes neither 8-bit nor 24-bit frames.</source>
        <translation>%1 kann keine %2-Bit-Bilder schreiben: Es nimmt weder 8-Bit- noch 24-Bit-Bilder.</translation>
    </message>
    <message>
        <source>%1 cannot write %2-bit frames: it takes %3 frames.</source>
        <translation>%1 kann keine %2-Bit-Bilder schreiben: Es nimmt %3-Bilder.</translation>
    </message>
    <message>
        <source>The palette has no colours: an 8-bit movie needs a palette with at least one.</source>
        <translation>Die Palette hat keine Farben: Ein 8-Bit-Film braucht eine Palette mit mindestens einer.</translation>
    </message>
    <message>
        <source>%1 holds no palette colours: the palette stays as it was.</source>
        <translation>%1 enthält keine Palettenfarben: Die Palette bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>%1 needs %2; the frames are %3 x %4: %5 is added, so the movie is %6 x %7.</source>
        <translation>%1 braucht %2; die Bilder sind %3 x %4: %5 wird ergänzt, der Film ist also %6 x %7.</translation>
    </message>
    <message>
        <source>%1 needs %2; the frames are %3 x %4: %5 are added, so the movie is %6 x %7.</source>
        <translation>%1 braucht %2; die Bilder sind %3 x %4: %5 werden ergänzt, der Film ist also %6 x %7.</translation>
    </message>
    <message>
        <source>even frame sizes</source>
        <translation>gerade Bildgrößen</translation>
    </message>
    <message>
        <source>frame sizes that are multiples of %1</source>
        <translation>Bildgrößen, die Vielfache von %1 sind</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>one black column on the right</source>
        <translation>eine schwarze Spalte rechts</translation>
    </message>
    <message>
        <source>%1 black columns on the right</source>
        <translation>%1 schwarze Spalten rechts</translation>
    </message>
    <message>
        <source>one black row at the bottom</source>
        <translation>eine schwarze Zeile unten</translation>
    </message>
    <message>
        <source>%1 black rows at the bottom</source>
        <translation>%1 schwarze Zeilen unten</translation>
    </message>
    <message>
        <source>8-bit and 24-bit</source>
        <translation>8-Bit und 24-Bit</translation>
    </message>
    <message>
        <source>8-bit</source>
        <translation>8-Bit</translation>
    </message>
    <message>
        <source>24-bit</source>
        <translation>24-Bit</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>1 colour</source>
        <translation>1 Farbe</translation>
    </message>
    <message>
        <source>%1 colours</source>
        <translation>%1 Farben</translation>
    </message>
    <message>
        <source>%1, made from the images at the last Create</source>
        <translation>%1, beim letzten Erstellen aus den Bildern</translation>
    </message>
    <message>
        <source>Made from the images when you press Create</source>
        <translation>Wird beim Erstellen aus den Bildern gewonnen</translation>
    </message>
    <message>
        <source>%1 takes %2-bit frames only, not %3-bit.</source>
        <translation>%1 nimmt nur %2-Bit-Bilder, keine %3-Bit-Bilder.</translation>
    </message>
    <message>
        <source>This system's libavcodec has no %1 encoder (%2); choose another codec or install one.</source>
        <translation>Die libavcodec dieses Systems hat keinen %1-Encoder (%2); wählen Sie einen anderen Codec oder installieren Sie einen.</translation>
    </message>
    <message>
        <source>Must choose a colour depth for the movie.</source>
        <translation>Sie müssen eine Farbtiefe für den Film wählen.</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>nicht installiert</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Quality, 1 to 100</source>
        <translation>Qualität, 1 bis 100</translation>
    </message>
    <message>
        <source>Create Your Movie</source>
        <translation>Ihren Film erstellen</translation>
    </message>
    <message>
        <source>Ready to create your movie.</source>
        <translation>Bereit, Ihren Film zu erstellen.</translation>
    </message>
    <message>
        <source>Click Create to build the movie and write it to the file:</source>
        <translation>Erstellen schreibt den Film in die Datei:</translation>
    </message>
    <message>
        <source>The movie file would overwrite one of its own source files: %1. Choose another file name.</source>
        <translation>Die Filmdatei würde eine ihrer eigenen Quelldateien überschreiben: %1. Wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>There are no images to make the movie from: no movie was written.</source>
        <translation>Es gibt keine Bilder für den Film: Es wurde kein Film geschrieben.</translation>
    </message>
    <message>
        <source>No movie was written.</source>
        <translation>Es wurde kein Film geschrieben.</translation>
    </message>
    <message>
        <source>Movie created successfully.</source>
        <translation>Film erfolgreich erstellt.</translation>
    </message>
    <message>
        <source>An error occurred whilst creating the movie: %1</source>
        <translation>Beim Erstellen des Films ist ein Fehler aufgetreten: %1</translation>
    </message>
    <message>
        <source>A movie is being created. Stop it and close Stillweave? No movie will be written.</source>
        <translation>Ein Film wird gerade erstellt. Abbrechen und Stillweave schließen? Es wird kein Film geschrieben.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Corner:</source>
        <translation>&amp;Ecke:</translation>
    </message>
    <message>
        <source>&amp;Height (% of the frame):</source>
        <translation>&amp;Höhe (% des Bildes):</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>&amp;Deckkraft:</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Bild:</translation>
    </message>
    <message>
        <source>&amp;Shows:</source>
        <translation>&amp;Zeigt:</translation>
    </message>
    <message>
        <source>&amp;Text on every frame</source>
        <translation>&amp;Text auf jedem Bild</translation>
    </message>
    <message>
        <source>&amp;Watermark picture</source>
        <translation>&amp;Wasserzeichen</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Capture time</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>Choose the watermark's picture file</source>
        <translation>Bilddatei des Wasserzeichens wählen</translation>
    </message>
    <message>
        <source>Co&amp;rner:</source>
        <translation>E&amp;cke:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File time</source>
        <translation>Dateizeit</translation>
    </message>
    <message>
        <source>How the time is written</source>
        <translation>Wie die Zeit geschrieben wird</translation>
    </message>
    <message>
        <source>S&amp;tamp...</source>
        <translation>S&amp;tempel...</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Stamp: %1</source>
        <translation>Stempel: %1</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>Te&amp;xt:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>The stamp's corner</source>
        <translation>Ecke des Stempels</translation>
    </message>
    <message>
        <source>The stamp's height in percent of the frame's</source>
        <translation>Höhe des Stempels in Prozent der Bildhöhe</translation>
    </message>
    <message>
        <source>The stamp's text</source>
        <translation>Text des Stempels</translation>
    </message>
    <message>
        <source>The time format "%1" cannot be used: write it with %2 only.</source>
        <translation>Das Zeitformat „%1“ ist nicht verwendbar: Schreiben Sie es nur mit %2.</translation>
    </message>
    <message>
        <source>The watermark "%1" cannot be read as a picture. Choose a PNG, JPEG or other picture file.</source>
        <translation>Das Wasserzeichen „%1“ kann nicht als Bild gelesen werden. Wählen Sie eine PNG-, JPEG- oder andere Bilddatei.</translation>
    </message>
    <message>
        <source>The watermark "%1" cannot be read as a picture; the frames are made without it.</source>
        <translation>Das Wasserzeichen „%1“ kann nicht als Bild gelesen werden; die Bilder entstehen ohne es.</translation>
    </message>
    <message>
        <source>The watermark's corner</source>
        <translation>Ecke des Wasserzeichens</translation>
    </message>
    <message>
        <source>The watermark's opacity in percent</source>
        <translation>Deckkraft des Wasserzeichens in Prozent</translation>
    </message>
    <message>
        <source>The watermark's picture file</source>
        <translation>Bilddatei des Wasserzeichens</translation>
    </message>
    <message>
        <source>Time &amp;format:</source>
        <translation>Zeit&amp;format:</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Type the text the stamp shows.</source>
        <translation>Geben Sie den Text des Stempels ein.</translation>
    </message>
    <message>
        <source>What the stamp shows</source>
        <translation>Was der Stempel zeigt</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>watermark %1, %2%, %3</source>
        <translation>Wasserzeichen %1, %2 %, %3</translation>
    </message>
    <message>
        <source>Text and watermark drawn on every frame</source>
        <translation>Text und Wasserzeichen auf jedem Bild</translation>
    </message>
</context>
</TS>
