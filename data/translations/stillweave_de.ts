<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>Stillweave</name>
    <message>
        <source>Written: %1</source>
        <translation>Geschrieben: %1</translation>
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
        <source>Compressor</source>
        <translation>Kompressor</translation>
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
        <translation>Klicken Sie auf Erstellen, um das AVI zu erzeugen und in die Datei zu schreiben:</translation>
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
        <source>Frame %1 of %2</source>
        <translation>Bild %1 von %2</translation>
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
</context>
</TS>
