// The module's script in every document, in its own world "kx": the page's own scripts neither see
// nor change it. It reports to the module through the binding kxMelden.
(function () {
    'use strict';
    if (globalThis.kx) return;
    const melden = globalThis.kxMelden;
    const kx = {};

    // Sends one report (a kind and any JSON value) to the module.
    kx.melden = function (art, daten) {
        try {
            melden(JSON.stringify({ art: art, daten: daten === undefined ? null : daten }));
        } catch (e) {
            // the binding is gone while the document unloads
        }
    };

    // The one mouse-over listener of the document. While it is switched on, every element the mouse
    // enters is handed to kx.beiMaus, and what that returns is reported as "maus".
    let mausAn = false;
    kx.mausAn = function (an) {
        mausAn = !!an;
        return mausAn;
    };
    kx.beiMaus = function (element) {
        return { tagName: element && element.tagName ? element.tagName : '' };
    };
    document.addEventListener('mouseover', function (ereignis) {
        if (!mausAn) return;
        try {
            kx.melden('maus', kx.beiMaus(ereignis.target));
        } catch (e) {
            // a failing reader reports nothing
        }
    }, true);

    globalThis.kx = kx;
})();
