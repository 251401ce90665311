// Topics 2 and 3: pictures held on the hidden form, shown as regular images
// in the gallery image controls, or copied onto the lesson panel as a
// transparent image that text can be printed over.
#include "docs/docs_kit.h"

#include "lesson_window/text_grid.h"
#include "lesson_window/word_wrap.h"
#include "panels/move_strings.h"
#include "panels/notes_gallery.h"
#include "panels/transparent_images.h"

namespace corvanta::docs {
namespace {

// Slides a blank band down over the rows below it, erasing them.
void Wipe(double row, double rows) { WipeAndErase("D", row, rows, 100); }

// --- Topic 2 ---
void ImagesHeading()
{
    // A screen of topic 2 begins with this call, so the rows used below count from a fresh screen
    // and can be chosen without regard to the one before.
    NewScreen();
    TopicHeading("Displaying images");
}

// Three screens: where the pictures are held, a sample call that is then run live, and a summary
// of the routines. On the middle screen, text keeps to the left so that the pictures can stand on
// the right from column 25.
void ImagesFromTheHiddenForm()
{
    ImagesHeading();
    Paragraph({"We have a hidden form called \\cfrmHoldPictures\\z."});
    Paragraph({"This form holds images that we can display in the lessons."});
    Paragraph({"The library of pre-stored images is a control array ",
               "called \\cpicGallery()\\z.  It can hold up to 10 images but i can ", "have as many as i want."});
    PauseStep();
    Paragraph({"i can show up to 5 images on the screen at a time."});
    PauseStep();

    ImagesHeading();
    Paragraph({"The pre-loaded images are stored on a hidden form in a ", "control array called \\cpicGallery()\\z."});
    Paragraph({"To show one of them, i call a SUB ",
               "that transfers the image to one of the elements of control array ",
               "\\cpicGalleryImage()\\z on lesson form \\cfrmQM\\z."});
    PauseStep();
    Paragraph({"There are 3 SUBs for working with the images:"});
    voPrint("");
    ListingLines({"- picGalleryImagePrepare", "- picGalleryImageShow", "- picGalleryImageHide"});
    PauseStep();

    ImagesHeading();
    Paragraph({"Here's a typical use of SUB \\cpicGalleryImagePrepare\\z:"});
    voPrint("");
    // The arguments are split over lines so that a label can stand beside them. They are the same
    // values as in the live call further down, so the two should be changed together.
    ListingLines({"picGalleryImagePrepare", " 1,", " 1,", " 15, 25,", " SHOWBORDER"});
    // The labels start one row below the routine's name, level with its first argument, and there
    // is one label for each of the four argument lines. Row and column share a line and therefore
    // a label.
    ArgumentLabels(9, 18, {"image # on frmQM", "image # on hidden form", "r,c upr lft corner", "SHOWBORDER/NOBORDER"});
    PauseStep();
    Locate(15, 1);
    // A width of 22 ends the text before column 25, where the pictures begin.
    WordWrapNarrow("Click to see an image displayed.", 22);
    PauseStep();
    picGalleryImagePrepare(1, 1, 15, 25, SHOWBORDER);
    picGalleryImageShow(1);
    PauseStep();
    Locate(19, 1);
    WordWrapNarrow("You can display without a border.", 22);
    PauseStep();
    // Held picture 1 again, but in gallery control 2, so that the copy with a border stays above
    // for comparison.
    picGalleryImagePrepare(2, 1, 19, 25, NOBORDER);
    picGalleryImageShow(2);
    PauseStep();
    // The remarks take turns in the same place: the wipe removes the previous text before the next
    // is printed. The first turn removes the sentence about borders.
    for (const char* remark : {"There's a problem!  The image to the right shouldn't have that funny border.",
                               "i think it happens because the image is already in use.",
                               "i could fix it by transferring the bits of the image rather than a handle to the "
                               "image."}) {
        // The band starts on row 18, which is blank, and slides down 4 rows, clearing rows 19 to
        // 22. It has to start on an empty row, since whatever stands there is carried along.
        Wipe(18, 4);
        Locate(19, 1);
        WordWrapNarrow(remark, 22);
        PauseStep();
    }

    ImagesHeading();
    Paragraph({"A few additional points:"});
    WordWrapIndentNarrow("(1) To display an image you need to call two SUBs:", 5, 38);
    voPrint("");
    ListingLines({"    \\cpicGalleryImagePrepare", "    \\cpicGalleryImageShow"});
    PauseStep();
    voPrint("");
    WordWrapIndent("(2) To erase an image call this SUB:", 5);
    voPrint("");
    WordWrap("    \\cpicGalleryImageHide");
    PauseStep();
    voPrint("");
    WordWrapIndent("(3) The elements of \\cpicGalleryImage()\\z on the lesson form "
                   "have their \\cAutosize\\z property set to \\cTrue\\z.  So they will be "
                   "automatically sized to the size of the image they are displaying.",
                   5);
    PauseStep();
}

// --- Topic 3 ---
void TransparentHeading()
{
    NewScreen();
    TopicHeading("Displaying transparent images");
}

// The first screen is one continuous demonstration. Praise is printed, the picture is laid over
// it, more text is printed on top, and the restore then undoes the picture and what came after it.
// The explanations change underneath, from row 16 down, while the demonstration stays above. The
// second screen shows the call and its arguments.
void TransparentImages()
{
    TransparentHeading();
    Locate(9, 12);
    // The praise must be on the panel before the picture is drawn, both to show through the white
    // pixels and to be part of what the restore later brings back. Its indent equals its starting
    // column, 12, so a second line begins under the first.
    WordWrapIndentNarrow("Your answer is correct!  Nice going.", 12, 28);
    PauseStep();
    // Held picture 2 with its upper left corner at row 7, column 12, so that it covers the praise
    // at row 9. The sample call on the next screen lists these same numbers.
    DisplayTransparentImage(2, 7, 12);
    PauseStep();
    Locate(16, 1);
    Paragraph({"To achieve this kind of effect you need to use a \\ctransparent image\\z."});
    PauseStep();
    Paragraph({"If we used a regular image, it would cover the entire ",
               "rectangular area of the picture control that holds the image."});
    PauseStep();
    // A blank band from row 15 goes down 7 rows to row 22. This clears the explanation that starts
    // at row 16 but leaves the picture and the praise above untouched. The later wipes on this
    // screen use the same numbers, so explanations here should stay within rows 16 to 22.
    Wipe(15, 7);
    Locate(16, 1);
    Paragraph({"A transparent image is just a regular pre-stored image in \\cpicGallery()\\z on the hidden form.  ",
               "We simply treat any white pixels as transparent (we don't show them)."});
    PauseStep();
    Wipe(15, 7);
    Locate(16, 1);
    Paragraph({"Here is a very important point.  \\cTransparent images\\z are ",
               "\\yBlt'ed\\z to form pnlLesson.  They aren't contained by a picture ",
               "box control like regular images."});
    PauseStep();
    Paragraph({"As a result, you can print over them."});
    PauseStep();
    // On the picture's last row, inside its rectangle and below the praise
    // it covers, so that restoring the panel erases it with the picture, as
    // the screen after next says.
    Locate(12, 15);
    WordWrap("Hello");
    PauseStep();
    Wipe(15, 7);
    Locate(16, 1);
    Paragraph({"Here is the same image treated as a regular image. ", "Its white areas weren't displayed ",
               "when it is treated as a transparent image."});
    // The same held picture 2 on the same row, moved right to column 28, so that the regular and
    // the transparent version can be compared side by side.
    picGalleryImagePrepare(1, 2, 7, 28, SHOWBORDER);
    picGalleryImageShow(1);
    PauseStep();
    Wipe(15, 7);
    Locate(16, 1);
    Paragraph({"To erase a transparent image we call SUB \\cRestorepnlLesson\\z. ",
               "The SUB restores the contents that appeared before the ", "transparent image was displayed."});
    PauseStep();
    // The text announcing the erasure is shown first and this call follows the pause, so the
    // reader sees it happen. It has to come after the Hello was printed, because the next sentence
    // points out that the Hello went as well.
    RestorepnlLesson();
    PauseStep();
    Paragraph({"You can see it also erases printing done \\yafter\\z the transparent ", "image was displayed."});
    PauseStep();

    TransparentHeading();
    Paragraph({"Here's a typical use of SUB \\cDisplayTransparentImage\\z:"});
    voPrint("");
    ListingLines({"DisplayTransparentImage", " 2,", " 7, 12"});
    // There are three labels for two argument lines: the row and column pair needs two rows of
    // label text, and the second of these runs on below the listing.
    ArgumentLabels(9, 25, {"img # on hdn frm", "r,c  of", "upper lft corner"});
    PauseStep();
    Locate(13, 1);
    WordWrap("To erase a transparent image call SUB \\cRestorepnlLesson\\z. ");
    PauseStep();
    Locate(16, 1);
    WordWrap("One last point.  You can only display \\cone\\z transparent image at a time.");
    PauseStep();
}

}  // namespace

// The two topics share this source but have separate entries and separate functions, so either can
// be run without the other. The number in the menu line must match the first argument.
CORVANTA_DOCS_TOPIC(2, "  2. Displaying images stored on a hidden form", ImagesFromTheHiddenForm);
CORVANTA_DOCS_TOPIC(3, "  3. Displaying transparent images", TransparentImages);

}  // namespace corvanta::docs
