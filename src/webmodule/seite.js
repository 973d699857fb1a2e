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
    // `lage`: the page view's screen origin and zoom, for the screen positions of the snapshots.
    let mausAn = false;
    kx.mausAn = function (an, lage) {
        mausAn = !!an;
        if (lage) kx.mausLage = lage;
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

    // The status text: the address of the link under the mouse, reported when it changes.
    let status = '';
    function statusMelden(ziel) {
        let text = '';
        try {
            const link = ziel && ziel.closest ? ziel.closest('a[href], area[href]') : null;
            if (link) text = String(link.href);
        } catch (e) {
            // an element of another kind reports no address
        }
        if (text === status) return;
        status = text;
        kx.melden('status', text);
    }
    document.addEventListener('mouseover', function (ereignis) { statusMelden(ereignis.target); }, true);
    document.addEventListener('mouseout', function (ereignis) {
        if (!ereignis.relatedTarget) statusMelden(null);
    }, true);

    // Scroll positions by the element's place among all elements of the document, for a reload.
    kx.scrollMerken = function () {
        const alle = document.all;
        const stellen = [];
        for (let i = 0; i < alle.length; ++i) {
            const e = alle[i];
            if (e.scrollLeft !== 0 || e.scrollTop !== 0) stellen.push([i, e.scrollLeft, e.scrollTop]);
        }
        return stellen;
    };
    kx.scrollSetzen = function (stellen) {
        const alle = document.all;
        for (const [i, links, oben] of stellen) {
            const e = alle[i];
            if (!e) continue;
            e.scrollLeft = links;
            e.scrollTop = oben;
        }
        return true;
    };

    globalThis.kx = kx;
})();
