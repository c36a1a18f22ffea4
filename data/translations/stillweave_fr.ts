<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>Stillweave</name>
    <message>
        <source>Warning: 1 picture has no capture time; it is placed by its file date: %1</source>
        <translation>Avertissement : 1 photo n&apos;a pas de date de prise de vue ; elle est placée selon la date de son fichier : %1</translation>
    </message>
    <message>
        <source>Warning: %1 pictures have no capture time; they are placed by their file dates: %2</source>
        <translation>Avertissement : %1 photos n&apos;ont pas de date de prise de vue ; elles sont placées selon la date de leur fichier : %2</translation>
    </message>
    <message>
        <source>Custom frame size</source>
        <translation>Taille d&apos;image personnalisée</translation>
    </message>
    <message>
        <source>Frame width in pixels</source>
        <translation>Largeur de l&apos;image en pixels</translation>
    </message>
    <message>
        <source>Frame height in pixels</source>
        <translation>Hauteur de l&apos;image en pixels</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Minutage</translation>
    </message>
    <message>
        <source>How long the first picture stays, in seconds</source>
        <translation>Durée de la première image, en secondes</translation>
    </message>
    <message>
        <source>How long the last picture stays, in seconds</source>
        <translation>Durée de la dernière image, en secondes</translation>
    </message>
    <message>
        <source>Use every Nth picture</source>
        <translation>Utiliser une photo sur N</translation>
    </message>
    <message>
        <source>Frames for each picture</source>
        <translation>Images par photo</translation>
    </message>
    <message>
        <source>&amp;Bounce: forward, then back</source>
        <translation>&amp;Aller-retour : en avant, puis en arrière</translation>
    </message>
    <message>
        <source>Hold the &amp;first picture (s):</source>
        <translation>Maintenir la &amp;première photo (s) :</translation>
    </message>
    <message>
        <source>Hold the &amp;last picture (s):</source>
        <translation>Maintenir la &amp;dernière photo (s) :</translation>
    </message>
    <message>
        <source>Use &amp;every Nth picture:</source>
        <translation>Utiliser &amp;une photo sur N :</translation>
    </message>
    <message>
        <source>Frames for each &amp;picture:</source>
        <translation>Images par &amp;photo :</translation>
    </message>
    <message>
        <source>Movie length: %1 s (1 frame)</source>
        <translation>Durée du film : %1 s (1 image)</translation>
    </message>
    <message>
        <source>Movie length: %1 s (%2 frames)</source>
        <translation>Durée du film : %1 s (%2 images)</translation>
    </message>
    <message>
        <source>Same as the first picture</source>
        <translation>Comme la première photo</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisée...</translation>
    </message>
    <message>
        <source>Letterbox</source>
        <translation>Bandes noires</translation>
    </message>
    <message>
        <source>Fill and crop</source>
        <translation>Remplir et rogner</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>By date taken</source>
        <translation>Par date de prise de vue</translation>
    </message>
    <message>
        <source>By file date</source>
        <translation>Par date du fichier</translation>
    </message>
    <message>
        <source>Custom (%1 x %2)...</source>
        <translation>Personnalisée (%1 x %2)...</translation>
    </message>
    <message>
        <source>Set the margin to a whole number of pixels, 0 or more.</source>
        <translation>Indiquez la marge en nombre entier de pixels, 0 ou plus.</translation>
    </message>
    <message>
        <source>Set the spacing to a whole number of pixels, 0 or more.</source>
        <translation>Indiquez l&apos;espacement en nombre entier de pixels, 0 ou plus.</translation>
    </message>
    <message>
        <source>The cells do not fit the bitmap strip: %1. Change the margin, the spacing or the number of cells.</source>
        <translation>Les cellules ne tiennent pas dans la bande d&apos;images : %1. Modifiez la marge, l&apos;espacement ou le nombre de cellules.</translation>
    </message>
    <message>
        <source>Frame size: %1 x %2 (%3)</source>
        <translation>Taille d&apos;image : %1 x %2 (%3)</translation>
    </message>
    <message>
        <source>Order: %1, reversed</source>
        <translation>Ordre : %1, inversé</translation>
    </message>
    <message>
        <source>Order: %1</source>
        <translation>Ordre : %1</translation>
    </message>
    <message>
        <source>&amp;Timing...</source>
        <translation>&amp;Minutage...</translation>
    </message>
    <message>
        <source>Frame size:</source>
        <translation>Taille d&apos;image :</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Ajuster :</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Ordre :</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>&amp;Inverser</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Margin around the cells in pixels</source>
        <translation>Marge autour des cellules en pixels</translation>
    </message>
    <message>
        <source>Spacing between the cells in pixels</source>
        <translation>Espacement entre les cellules en pixels</translation>
    </message>
    <message>
        <source>Order of the pictures</source>
        <translation>Ordre des photos</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Taille d&apos;image</translation>
    </message>
    <message>
        <source>How each picture fits the frame</source>
        <translation>Ajustement de chaque photo dans l&apos;image</translation>
    </message>
    <message>
        <source>Holds, every Nth picture, frames for each picture and bounce</source>
        <translation>Maintiens, une photo sur N, images par photo et aller-retour</translation>
    </message>
    <message>
        <source>Reverse the order</source>
        <translation>Inverser l&apos;ordre</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Écrit : %1</translation>
    </message>
    <message>
        <source>Choose a valid directory containing images.</source>
        <translation>Choisissez un dossier valide contenant des images.</translation>
    </message>
    <message>
        <source>Choose a bitmap strip file.</source>
        <translation>Choisissez un fichier de bande d&apos;images.</translation>
    </message>
    <message>
        <source>Set the number of cells in the X direction to a positive integer.</source>
        <translation>Indiquez le nombre de cellules en X par un entier positif.</translation>
    </message>
    <message>
        <source>Set the number of cells in the Y direction to a positive integer.</source>
        <translation>Indiquez le nombre de cellules en Y par un entier positif.</translation>
    </message>
    <message>
        <source>The AVI file would overwrite one of its own source files: %1. Choose another file name.</source>
        <translation>Le fichier AVI écraserait l&apos;un de ses propres fichiers sources : %1. Choisissez un autre nom de fichier.</translation>
    </message>
    <message>
        <source>There are no images to make the AVI from: no AVI was written.</source>
        <translation>Il n&apos;y a aucune image pour faire l&apos;AVI : aucun AVI n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>No AVI was written.</source>
        <translation>Aucun AVI n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>AVI created successfully.</source>
        <translation>AVI créé avec succès.</translation>
    </message>
    <message>
        <source>Leave these out and go on</source>
        <translation>Les laisser de côté et continuer</translation>
    </message>
    <message>
        <source>De&amp;flicker</source>
        <translation>&amp;Anti-scintillement</translation>
    </message>
    <message>
        <source>Even out the pictures&apos; brightness</source>
        <translation>Égaliser la luminosité des images</translation>
    </message>
    <message>
        <source>An error occurred whilst creating the AVI: %1</source>
        <translation>Une erreur s&apos;est produite lors de la création de l&apos;AVI : %1</translation>
    </message>
    <message>
        <source>An AVI is being created. Stop it and close Stillweave? No AVI will be written.</source>
        <translation>Un AVI est en cours de création. L&apos;arrêter et fermer Stillweave ? Aucun AVI ne sera écrit.</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
    <message>
        <source>Analysing colours</source>
        <translation>Analyse des couleurs</translation>
    </message>
    <message>
        <source>Estimating the time left</source>
        <translation>Estimation du temps restant</translation>
    </message>
    <message>
        <source>About %1 s left</source>
        <translation>Environ %1 s restantes</translation>
    </message>
    <message>
        <source>About %1 min %2 s left</source>
        <translation>Environ %1 min %2 s restantes</translation>
    </message>
    <message>
        <source>Must choose a file name to write to.</source>
        <translation>Vous devez choisir un nom de fichier où écrire.</translation>
    </message>
    <message>
        <source>Frame duration must be entered.</source>
        <translation>La durée d&apos;image doit être saisie.</translation>
    </message>
    <message>
        <source>Must choose a video handler to write with.</source>
        <translation>Vous devez choisir un compresseur vidéo.</translation>
    </message>
    <message>
        <source>Must choose a colour depth for the AVI.</source>
        <translation>Vous devez choisir une profondeur de couleur pour l&apos;AVI.</translation>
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
        <source>Output file name</source>
        <translation>Nom du fichier de sortie</translation>
    </message>
    <message>
        <source>AVI stream name</source>
        <translation>Nom du flux AVI</translation>
    </message>
    <message>
        <source>Frame duration in milliseconds</source>
        <translation>Durée d&apos;image en millisecondes</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compresseur</translation>
    </message>
    <message>
        <source>Bits per pixel</source>
        <translation>Bits par pixel</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Tramage</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Image directory</source>
        <translation>Dossier d&apos;images</translation>
    </message>
    <message>
        <source>Picture strip file</source>
        <translation>Fichier de la bande d&apos;images</translation>
    </message>
    <message>
        <source>Cells across</source>
        <translation>Cellules en largeur</translation>
    </message>
    <message>
        <source>Cells down</source>
        <translation>Cellules en hauteur</translation>
    </message>
    <message>
        <source>Palette preview</source>
        <translation>Aperçu de la palette</translation>
    </message>
    <message>
        <source>Directory preview</source>
        <translation>Aperçu du dossier</translation>
    </message>
    <message>
        <source>Picture strip preview</source>
        <translation>Aperçu de la bande d&apos;images</translation>
    </message>
    <message>
        <source>Frames written</source>
        <translation>Images écrites</translation>
    </message>
    <message>
        <source>Frame to preview</source>
        <translation>Image à prévisualiser</translation>
    </message>
    <message>
        <source>Frame preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>Length of the movie</source>
        <translation>Durée du film</translation>
    </message>
    <message>
        <source>Estimated size of the movie</source>
        <translation>Taille estimée du film</translation>
    </message>
    <message>
        <source>Choose the output file</source>
        <translation>Choisir le fichier de sortie</translation>
    </message>
    <message>
        <source>Choose the image directory</source>
        <translation>Choisir le dossier d&apos;images</translation>
    </message>
    <message>
        <source>Choose the picture strip file</source>
        <translation>Choisir le fichier de la bande d&apos;images</translation>
    </message>
    <message>
        <source>Load a custom palette file</source>
        <translation>Charger un fichier de palette personnalisée</translation>
    </message>
    <message>
        <source>Save the palette as a JASC palette file</source>
        <translation>Enregistrer la palette en fichier de palette JASC</translation>
    </message>
    <message>
        <source>Stop creating the AVI</source>
        <translation>Arrêter la création de l&apos;AVI</translation>
    </message>
    <message>
        <source>Play the movie written</source>
        <translation>Lire le film écrit</translation>
    </message>
    <message>
        <source>Show the movie in its folder</source>
        <translation>Afficher le film dans son dossier</translation>
    </message>
    <message>
        <source>Open the movie in the desktop&apos;s player</source>
        <translation>Ouvrir le film dans le lecteur du bureau</translation>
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
        <translation>Créer écrit l&apos;AVI dans le fichier :</translation>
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
        <source>depends on the pictures</source>
        <translation>dépend des images</translation>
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
    <message>
        <source>Looking for pictures...</source>
        <translation>Recherche des images...</translation>
    </message>
    <message>
        <source>Reading pictures: %1 of %2</source>
        <translation>Lecture des images : %1 sur %2</translation>
    </message>
    <message>
        <source>1 picture, %1</source>
        <translation>1 image, %1</translation>
    </message>
    <message>
        <source>%1 pictures, %2</source>
        <translation>%1 images, %2</translation>
    </message>
    <message>
        <source>No pictures</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Reading the folder was stopped: choose it again to read it.</source>
        <translation>La lecture du dossier a été arrêtée : choisissez-le de nouveau pour le lire.</translation>
    </message>
    <message>
        <source>Stop reading the folder</source>
        <translation>Arrêter la lecture du dossier</translation>
    </message>
    <message>
        <source>%1 is a folder: choose a file name in it.</source>
        <translation>%1 est un dossier : choisissez un nom de fichier dans ce dossier.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist: choose a file in a folder that exists.</source>
        <translation>Le dossier %1 n'existe pas : choisissez un fichier dans un dossier existant.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to (%2): choose a file in a folder you can write to.</source>
        <translation>Impossible d'écrire dans le dossier %1 (%2) : choisissez un fichier dans un dossier où vous pouvez écrire.</translation>
    </message>
    <message>
        <source>The stream name is %1 bytes long: a stream name holds at most %2 bytes.</source>
        <translation>Le nom du flux fait %1 octets : un nom de flux contient au plus %2 octets.</translation>
    </message>
    <message>
        <source>The frame duration must be a whole number of milliseconds from 1 to %1 (40 gives 25 frames a second), not "%2".</source>
        <translation>La durée d'image doit être un nombre entier de millisecondes de 1 à %1 (40 donne 25 images par seconde), et non « %2 ».</translation>
    </message>
    <message>
        <source>A frame duration of %1 ms cannot be stored in an AVI file: use 1 to %2 ms.</source>
        <translation>Une durée d'image de %1 ms ne peut pas être enregistrée dans un fichier AVI : utilisez de 1 à %2 ms.</translation>
    </message>
    <message>
        <source>%1 cannot write %2-bit frames: it takes neither 8-bit nor 24-bit frames.</source>
        <translation>%1 ne peut pas écrire d'images en %2 bits : il n'accepte ni les images en 8 bits ni en 24 bits.</translation>
    </message>
    <message>
        <source>%1 cannot write %2-bit frames: it takes %3 frames.</source>
        <translation>%1 ne peut pas écrire d'images en %2 bits : il accepte les images en %3.</translation>
    </message>
    <message>
        <source>The palette has no colours: an 8-bit movie needs a palette with at least one.</source>
        <translation>La palette n'a aucune couleur : un film en 8 bits a besoin d'une palette d'au moins une couleur.</translation>
    </message>
    <message>
        <source>%1 holds no palette colours: the palette stays as it was.</source>
        <translation>%1 ne contient aucune couleur de palette : la palette reste inchangée.</translation>
    </message>
    <message>
        <source>%1 needs %2; the frames are %3 x %4: %5 is added, so the movie is %6 x %7.</source>
        <translation>%1 exige %2 ; les images font %3 x %4 : %5 est ajoutée, le film fait donc %6 x %7.</translation>
    </message>
    <message>
        <source>%1 needs %2; the frames are %3 x %4: %5 are added, so the movie is %6 x %7.</source>
        <translation>%1 exige %2 ; les images font %3 x %4 : %5 sont ajoutées, le film fait donc %6 x %7.</translation>
    </message>
    <message>
        <source>even frame sizes</source>
        <translation>des dimensions d'image paires</translation>
    </message>
    <message>
        <source>frame sizes that are multiples of %1</source>
        <translation>des dimensions d'image multiples de %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>one black column on the right</source>
        <translation>une colonne noire à droite</translation>
    </message>
    <message>
        <source>%1 black columns on the right</source>
        <translation>%1 colonnes noires à droite</translation>
    </message>
    <message>
        <source>one black row at the bottom</source>
        <translation>une ligne noire en bas</translation>
    </message>
    <message>
        <source>%1 black rows at the bottom</source>
        <translation>%1 lignes noires en bas</translation>
    </message>
    <message>
        <source>8-bit and 24-bit</source>
        <translation>8 bits et 24 bits</translation>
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
        <translation>Avertissement : %1</translation>
    </message>
    <message>
        <source>1 colour</source>
        <translation>1 couleur</translation>
    </message>
    <message>
        <source>%1 colours</source>
        <translation>%1 couleurs</translation>
    </message>
    <message>
        <source>%1, made from the images at the last Create</source>
        <translation>%1, tirées des images à la dernière création</translation>
    </message>
    <message>
        <source>Made from the images when you press Create</source>
        <translation>Tirée des images lorsque vous cliquez sur Créer</translation>
    </message>
    <message>
        <source>%1 takes %2-bit frames only, not %3-bit.</source>
        <translation>%1 n'accepte que des images en %2 bits, pas en %3 bits.</translation>
    </message>
    <message>
        <source>This system's libavcodec has no %1 encoder (%2); choose another codec or install one.</source>
        <translation>La libavcodec de ce système n'a pas d'encodeur %1 (%2) : choisissez un autre codec ou installez-en un.</translation>
    </message>
    <message>
        <source>Must choose a colour depth for the movie.</source>
        <translation>Vous devez choisir une profondeur de couleur pour la vidéo.</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>non installé</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Quality, 1 to 100</source>
        <translation>Qualité, de 1 à 100</translation>
    </message>
    <message>
        <source>Create Your Movie</source>
        <translation>Créer votre vidéo</translation>
    </message>
    <message>
        <source>Ready to create your movie.</source>
        <translation>Prêt à créer votre vidéo.</translation>
    </message>
    <message>
        <source>Click Create to build the movie and write it to the file:</source>
        <translation>Créer écrit la vidéo dans le fichier :</translation>
    </message>
    <message>
        <source>The movie file would overwrite one of its own source files: %1. Choose another file name.</source>
        <translation>Le fichier vidéo écraserait l&apos;un de ses propres fichiers sources : %1. Choisissez un autre nom de fichier.</translation>
    </message>
    <message>
        <source>There are no images to make the movie from: no movie was written.</source>
        <translation>Il n&apos;y a aucune image pour faire la vidéo : aucune vidéo n&apos;a été écrite.</translation>
    </message>
    <message>
        <source>No movie was written.</source>
        <translation>Aucune vidéo n&apos;a été écrite.</translation>
    </message>
    <message>
        <source>Movie created successfully.</source>
        <translation>Vidéo créée avec succès.</translation>
    </message>
    <message>
        <source>An error occurred whilst creating the movie: %1</source>
        <translation>Une erreur s&apos;est produite lors de la création de la vidéo : %1</translation>
    </message>
    <message>
        <source>A movie is being created. Stop it and close Stillweave? No movie will be written.</source>
        <translation>Une vidéo est en cours de création. L&apos;arrêter et fermer Stillweave ? Aucune vidéo ne sera écrite.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>&amp;Corner:</source>
        <translation>&amp;Coin :</translation>
    </message>
    <message>
        <source>&amp;Height (% of the frame):</source>
        <translation>&amp;Hauteur (% de l'image) :</translation>
    </message>
    <message>
        <source>&amp;Opacity:</source>
        <translation>&amp;Opacité :</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Image :</translation>
    </message>
    <message>
        <source>&amp;Shows:</source>
        <translation>&amp;Affiche :</translation>
    </message>
    <message>
        <source>&amp;Text on every frame</source>
        <translation>&amp;Texte sur chaque image</translation>
    </message>
    <message>
        <source>&amp;Watermark picture</source>
        <translation>Fi&amp;ligrane</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Capture time</source>
        <translation>Heure de prise de vue</translation>
    </message>
    <message>
        <source>Choose the watermark's picture file</source>
        <translation>Choisir le fichier image du filigrane</translation>
    </message>
    <message>
        <source>Co&amp;rner:</source>
        <translation>C&amp;oin :</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>File time</source>
        <translation>Date du fichier</translation>
    </message>
    <message>
        <source>How the time is written</source>
        <translation>Comment l'heure est écrite</translation>
    </message>
    <message>
        <source>S&amp;tamp...</source>
        <translation>&amp;Tampon...</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>Stamp: %1</source>
        <translation>Tampon : %1</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>Te&amp;xte :</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>The stamp's corner</source>
        <translation>Coin du tampon</translation>
    </message>
    <message>
        <source>The stamp's height in percent of the frame's</source>
        <translation>Hauteur du tampon en pourcentage de celle de l'image</translation>
    </message>
    <message>
        <source>The stamp's text</source>
        <translation>Texte du tampon</translation>
    </message>
    <message>
        <source>The time format "%1" cannot be used: write it with %2 only.</source>
        <translation>Le format d'heure « %1 » ne peut pas être utilisé : écrivez-le uniquement avec %2.</translation>
    </message>
    <message>
        <source>The watermark "%1" cannot be read as a picture. Choose a PNG, JPEG or other picture file.</source>
        <translation>Le filigrane « %1 » ne peut pas être lu comme image. Choisissez un fichier PNG, JPEG ou une autre image.</translation>
    </message>
    <message>
        <source>The watermark "%1" cannot be read as a picture; the frames are made without it.</source>
        <translation>Le filigrane « %1 » ne peut pas être lu comme image ; les images sont faites sans lui.</translation>
    </message>
    <message>
        <source>The watermark's corner</source>
        <translation>Coin du filigrane</translation>
    </message>
    <message>
        <source>The watermark's opacity in percent</source>
        <translation>Opacité du filigrane en pourcentage</translation>
    </message>
    <message>
        <source>The watermark's picture file</source>
        <translation>Fichier image du filigrane</translation>
    </message>
    <message>
        <source>Time &amp;format:</source>
        <translation>&amp;Format de l'heure :</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Type the text the stamp shows.</source>
        <translation>Saisissez le texte du tampon.</translation>
    </message>
    <message>
        <source>What the stamp shows</source>
        <translation>Ce qu'affiche le tampon</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>watermark %1, %2%, %3</source>
        <translation>filigrane %1, %2 %, %3</translation>
    </message>
    <message>
        <source>Text and watermark drawn on every frame</source>
        <translation>Texte et filigrane sur chaque image</translation>
    </message>
</context>
</TS>
