// The backing store's pixels per CSS pixel. SDL asks this for its high-DPI canvas; the page
// chooses it (tiara_page.js) so that the canvas holds a whole 3:4 number of pixels no larger
// than the game's own 768 x 1024, whatever the screen's density.
mergeInto(LibraryManager.library, {
    emscripten_get_device_pixel_ratio: function() {
        if (typeof Module['tiaraPixelRatio'] === 'number') return Module['tiaraPixelRatio'];
        return (typeof devicePixelRatio === 'number' && devicePixelRatio) || 1.0;
    },
});
