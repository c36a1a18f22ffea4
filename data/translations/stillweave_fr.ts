<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>Stillweave</name>
    <message>
        <source>Written: %1</source>
        <translation>Écrit : %1</translation>
    </message>
    <message>
        <source>Set Main AVI Options</source>
        <translation>Définir les options principales de l&apos;AVI</translation>
    </message>
    <message>
        <source>Set Video and Colour Options</source>
        <translation>Définir les options vidéo et couleur</translation>
    </message>
    <message>
        <source>Set Source Images</source>
        <translation>Choisir les images sources</translation>
    </message>
    <message>
        <source>Create Your AVI</source>
        <translation>Créer votre AVI</translation>
    </message>
    <message>
        <source>Orvalis DV (Kestrin Edition) - Stillweave</source>
        <translation>Orvalis DV (édition Kestrin) - Stillweave</translation>
    </message>
    <message>
        <source>8 Bits/Pixel</source>
        <translation>8 bits/pixel</translation>
    </message>
    <message>
        <source>24 Bits/Pixel</source>
        <translation>24 bits/pixel</translation>
    </message>
    <message>
        <source>16 Colour</source>
        <translation>16 couleurs</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Demi-teinte</translation>
    </message>
    <message>
        <source>Websafe</source>
        <translation>Compatible Web</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Optimal (from the images)</source>
        <translation>Optimale (d&apos;après les images)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Floyd–Steinberg</source>
        <translation>Floyd–Steinberg</translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation>Ordonné</translation>
    </message>
    <message>
        <source>Bitmaps in a Directory</source>
        <translation>Images d&apos;un dossier</translation>
    </message>
    <message>
        <source>Picture Strip</source>
        <translation>Bande d&apos;images</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Welcome to the Orvalis DV Kestrin EditionOrvalis DV (Kestrin Edition) Stillweave. Begin by selecting your output directory and filename for the AVI and finally the framerate (40ms = 25 Frames Per Second).</source>
        <translation>Bienvenue dans Orvalis DV (édition Kestrin) Stillweave. Choisissez d&apos;abord le dossier et le nom du fichier AVI, puis la cadence (40 ms = 25 images par seconde).</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>AVI Name:</source>
        <translation>Nom de l&apos;AVI :</translation>
    </message>
    <message>
        <source>Framerate (ms)</source>
        <translation>Durée d&apos;image (ms)</translation>
    </message>
    <message>
        <source>Stillweave weaves still pictures into a movie. Built with Qt and FFmpeg&apos;s libavcodec.</source>
        <translation>Stillweave tisse des images fixes en un film. Réalisé avec Qt et libavcodec de FFmpeg.</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compresseur</translation>
    </message>
    <message>
        <source>Bits/pixel:</source>
        <translation>Bits/pixel :</translation>
    </message>
    <message>
        <source>Palette:</source>
        <translation>Palette :</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Charger...</translation>
    </message>
    <message>
        <source>&amp;Save palette...</source>
        <translation>&amp;Enregistrer la palette...</translation>
    </message>
    <message>
        <source>Dithering:</source>
        <translation>Tramage :</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Images :</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Bitmap File:</source>
        <translation>Fichier image :</translation>
    </message>
    <message>
        <source>X Cells</source>
        <translation>Cellules X</translation>
    </message>
    <message>
        <source>Y Cells</source>
        <translation>Cellules Y</translation>
    </message>
    <message>
        <source>Ready to create your AVI.</source>
        <translation>Prêt à créer votre AVI.</translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation>Résumé :</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Click Create to build the AVI and write it to the file:</source>
        <translation>Cliquez sur Créer pour produire l&apos;AVI et l&apos;écrire dans le fichier :</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Afficher dans le &amp;dossier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Movie picture</source>
        <translation>Image du film</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Play or pause the movie</source>
        <translation>Lire ou mettre en pause le film</translation>
    </message>
    <message>
        <source>Position in the movie</source>
        <translation>Position dans le film</translation>
    </message>
    <message>
        <source>Frame number</source>
        <translation>Numéro d&apos;image</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
    <message>
        <source>The preview has no frame %1.</source>
        <translation>L&apos;aperçu n&apos;a pas d&apos;image %1.</translation>
    </message>
    <message>
        <source>%1 cannot be started: %2</source>
        <translation>%1 ne peut pas être lancé : %2</translation>
    </message>
    <message>
        <source>The preview could not be made.</source>
        <translation>L&apos;aperçu n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>environ %1</translation>
    </message>
    <message>
        <source>%1 s, 1 frame at %2 fps</source>
        <translation>%1 s, 1 image à %2 im/s</translation>
    </message>
    <message>
        <source>%1 s, %2 frames at %3 fps</source>
        <translation>%1 s, %2 images à %3 im/s</translation>
    </message>
    <message>
        <source>%1; written: %2</source>
        <translation>%1 ; écrit : %2</translation>
    </message>
    <message>
        <source>Recent folders (Alt+Down)</source>
        <translation>Dossiers récents (Alt+Bas)</translation>
    </message>
</context>
</TS>
