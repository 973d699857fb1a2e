// The element engine: finds the first element of a document that meets a macro's criteria, reads one
// of its properties and carries out the element actions. It joins the module's page script in the
// world "kx" (it runs after it and hangs its calls on globalThis.kx). The rules that need no DOM are
// exported for Node, where they are tested.
(function () {
    'use strict';

    // ---- rules without DOM -----------------------------------------------------------------------

    // Upper case of one character the program's way: a-z, Latin-1 and Latin Extended-A; ß stays.
    function grossBuchstabe(c) {
        const u = c.charCodeAt(0);
        if (u >= 0x61 && u <= 0x7a) return String.fromCharCode(u - 32);
        if (u < 0xe0) return c;
        if (u <= 0xfe) return u === 0xf7 ? c : String.fromCharCode(u - 32);
        if (u === 0xff) return '\u0178';
        if (u === 0x131) return 'I';
        if (u >= 0x100 && u <= 0x137) return u & 1 ? String.fromCharCode(u - 1) : c;
        if (u >= 0x139 && u <= 0x148) return u & 1 ? c : String.fromCharCode(u - 1);
        if (u >= 0x14a && u <= 0x177) return u & 1 ? String.fromCharCode(u - 1) : c;
        if (u >= 0x179 && u <= 0x17e) return u & 1 ? c : String.fromCharCode(u - 1);
        return c;
    }

    // The engine's own upper case agrees with grossBuchstabe on every character except µ, ß, ŉ and
    // everything from ſ (U+017F) on, which grossBuchstabe keeps: the runs between those go through
    // the engine (a page's long texts are upper-cased for every element a criterion tests).
    const kBleibt = /[\u00b5\u00df\u0149\u017f-\uffff]/;
    const kLaeufe = /[^\u00b5\u00df\u0149\u017f-\uffff]+/g;
    function grossSchreiben(text) {
        if (!kBleibt.test(text)) return text.toUpperCase();
        return text.replace(kLaeufe, function (lauf) { return lauf.toUpperCase(); });
    }

    // A 32-bit integer: decimal digits with an optional sign, nothing else (no blanks); null otherwise.
    function ganzzahlLesen(text) {
        if (typeof text !== 'string' || !/^[+-]?[0-9]+$/.test(text)) return null;
        const n = Number(text);
        if (n < -2147483648 || n > 2147483647) return null;
        return n === 0 ? 0 : n;
    }

    // "True" and "False" in any case, or an integer (0 is false); null for anything else.
    function wahrheitLesen(text) {
        if (typeof text !== 'string') return null;
        const g = grossSchreiben(text);
        if (g === 'TRUE') return true;
        if (g === 'FALSE') return false;
        const n = ganzzahlLesen(text);
        return n === null ? null : n !== 0;
    }

    // The Checked action sets the mark for any text that occurs within this list ("e", "J", "ja",
    // "Wahr", "1"); an empty text occurs nowhere and clears it.
    const kCheckedWorte = 'YES,JA,TRUE,WAHR,1';
    function checkedWort(text) {
        const t = grossSchreiben(String(text));
        return t !== '' && kCheckedWorte.indexOf(t) >= 0;
    }

    // A line break travels as the pair "¬¤"; only the pair stands for one.
    function zeilenumbruchDekodieren(text) {
        return String(text).split('\u00ac\u00a4').join('\r\n');
    }

    // The event of a name "on…" (any case): its type and the kind of event object; null for other names.
    const kMausTypen = ['click', 'dblclick', 'mousedown', 'mouseup', 'mousemove', 'mouseover', 'mouseout',
        'mouseenter', 'mouseleave', 'contextmenu'];
    const kTastenTypen = ['keydown', 'keyup', 'keypress'];
    const kFokusTypen = ['focus', 'blur', 'focusin', 'focusout'];
    function ereignisArt(name) {
        if (typeof name !== 'string' || name.length <= 2 || name.slice(0, 2).toLowerCase() !== 'on') return null;
        const typ = name.slice(2).toLowerCase();
        let art = 'Event';
        if (kMausTypen.indexOf(typ) >= 0) art = 'MouseEvent';
        else if (kTastenTypen.indexOf(typ) >= 0) art = 'KeyboardEvent';
        else if (kFokusTypen.indexOf(typ) >= 0) art = 'FocusEvent';
        return { typ: typ, art: art };
    }

    // The readiness of a ready state: empty, "complete" and "4" are ready, "loading" and "interactive"
    // are not.
    function istBereit(wert) {
        const t = wert === undefined || wert === null ? '' : String(wert);
        return t === '' || t === '4' || t === 'complete';
    }

    // Criterion kinds in the order of the criteria record.
    const kNamen = ['Form', 'Titel', 'Name', 'Klasse', 'ID', 'TagName', 'Type', 'Link', 'InnerHTML', 'InnerText',
        'OuterHTML', 'OuterText', 'Value', 'X', 'Y', 'Screen_X', 'Screen_Y', 'HScrollPos', 'VScrollPos', 'Breite',
        'Hoehe', 'Checked', 'Items', 'Index', 'Count'];
    function artVon(nummer) {
        if (nummer <= 12) return 'text';
        if (nummer === 21) return 'bool';
        if (nummer === 22) return 'liste';
        return 'zahl';
    }
    // The order the criteria are tested in.
    const kPruefReihenfolge = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20, 17, 18, 21, 22, 23, 24];

    // Thrown when a criterion's own value has not the kind it needs: the whole document fails.
    class DokumentFehler extends Error {}

    // A criterion's value made ready once per document: text, integer or boolean.
    function kriteriumVorbereiten(nummer, k) {
        const art = artVon(nummer);
        if (art === 'zahl') {
            const n = ganzzahlLesen(k.wert);
            if (n === null) throw new DokumentFehler('kein Integer: ' + k.wert);
            return { nummer: nummer, art: art, wert: n };
        }
        if (art === 'bool') {
            const b = wahrheitLesen(k.wert);
            if (b === null) throw new DokumentFehler('kein Wahrheitswert: ' + k.wert);
            return { nummer: nummer, art: art, wert: b };
        }
        let c = String(k.wert);
        if (art === 'liste') c = zeilenumbruchDekodieren(c);
        if (!k.gross) c = grossSchreiben(c);
        return { nummer: nummer, art: art, wert: c, gross: !!k.gross, ganz: !!k.ganz };
    }

    // A text criterion against an element value (null: the value could not be read).
    function textPasst(k, v) {
        if (typeof v !== 'string') return false;
        // Upper case keeps the length: a text of another length (or shorter) needs no upper case.
        if (k.ganz ? v.length !== k.wert.length : v.length < k.wert.length) return false;
        if (!k.gross) v = grossSchreiben(v);
        if (k.ganz) return k.wert === v;
        // An empty text occurs in no text.
        return k.wert !== '' && v.indexOf(k.wert) >= 0;
    }

    // The option list text against a criterion: with complete match one of its lines, whatever the
    // case (a value holding a line break is none); else a part of it.
    function listePasst(k, liste) {
        if (typeof liste !== 'string') return false;
        if (!k.ganz) {
            const v = k.gross ? liste : grossSchreiben(liste);
            return k.wert !== '' && v.indexOf(k.wert) >= 0;
        }
        if (/[\r\n]/.test(k.wert)) return false;
        const c = grossSchreiben(k.wert);
        const zeilen = grossSchreiben(liste).split('\r\n');
        zeilen.pop();
        return zeilen.indexOf(c) >= 0;
    }

    // One prepared criterion against the value the element has for it (null: not readable).
    function kriteriumPasst(k, v) {
        if (k.art === 'text') return textPasst(k, v);
        if (k.art === 'liste') return listePasst(k, v);
        if (k.art === 'bool') return typeof v === 'boolean' && v === k.wert;
        return typeof v === 'number' && v === k.wert;
    }

    const regeln = {
        grossSchreiben: grossSchreiben,
        grossBuchstabe: grossBuchstabe,
        ganzzahlLesen: ganzzahlLesen,
        wahrheitLesen: wahrheitLesen,
        checkedWort: checkedWort,
        zeilenumbruchDekodieren: zeilenumbruchDekodieren,
        ereignisArt: ereignisArt,
        istBereit: istBereit,
        kriteriumVorbereiten: kriteriumVorbereiten,
        kriteriumPasst: kriteriumPasst,
        DokumentFehler: DokumentFehler,
        kNamen: kNamen,
    };
    if (typeof module === 'object' && module && module.exports) module.exports = regeln;

    // ---- in the document ---------------------------------------------------------------------------

    const kx = globalThis.kx;
    if (!kx || kx.elementSuchen) return;

    function hat(e, name) {
        try {
            return name in e;
        } catch (x) {
            return false;
        }
    }

    // A property as text: texts as they are, numbers in decimal, booleans as "True"/"False"; null for
    // what is no DOM property of the element or no such value.
    function alsText(v) {
        if (typeof v === 'string') return v;
        if (typeof v === 'number' && isFinite(v)) return String(v);
        if (typeof v === 'boolean') return v ? 'True' : 'False';
        return null;
    }
    function textVon(e, name) {
        return hat(e, name) ? alsText(e[name]) : null;
    }
    function zahlVon(e, name) {
        if (!hat(e, name)) return null;
        const v = e[name];
        return typeof v === 'number' && isFinite(v) ? Math.round(v) : null;
    }

    const formName = (function () {
        const d = typeof HTMLFormElement === 'function' &&
            Object.getOwnPropertyDescriptor(HTMLFormElement.prototype, 'name');
        return d && d.get ? d.get : null;
    })();

    // The name of the element's form; when a field named "name" shadows it, the form's own.
    function formVon(e) {
        if (!hat(e, 'form') || !e.form) return null;
        const n = e.form.name;
        if (typeof n === 'string') return n;
        return formName ? formName.call(e.form) : null;
    }

    function linkVon(e) {
        if (!hat(e, 'href')) return null;
        const h = alsText(e.href);
        if (h === null) return null;
        return h !== '' ? h : String(e);
    }

    // The option list: each entry's innerText followed by CR LF.
    function listeVon(e) {
        if (!hat(e, 'options') || !e.options) return null;
        let t = '';
        for (let i = 0; i < e.options.length; ++i) t += e.options[i].innerText + '\r\n';
        return t;
    }

    // The screen position: the page view's screen origin plus the element's box scaled by the zoom
    // (without the offsets of frames).
    function bildschirm(e, lage, achse) {
        if (typeof e.getBoundingClientRect !== 'function') return null;
        const r = e.getBoundingClientRect();
        const z = (lage && lage.zoom ? lage.zoom : 100) / 100;
        return achse === 'x' ? Math.round((lage ? lage.x : 0) + r.left * z) : Math.round((lage ? lage.y : 0) + r.top * z);
    }

    // The value an element has for criterion or property number n.
    function wertVon(e, n, lage) {
        try {
            switch (n) {
                case 0: return formVon(e);
                case 1: return textVon(e, 'title');
                case 2: return textVon(e, 'name');
                case 3: return textVon(e, 'className');
                case 4: return textVon(e, 'id');
                case 5: return textVon(e, 'tagName');
                case 6: return textVon(e, 'type');
                case 7: return linkVon(e);
                case 8: return textVon(e, 'innerHTML');
                case 9: return textVon(e, 'innerText');
                case 10: return textVon(e, 'outerHTML');
                case 11: return textVon(e, 'outerText');
                case 12: return textVon(e, 'value');
                case 13: return zahlVon(e, 'offsetLeft');
                case 14: return zahlVon(e, 'offsetTop');
                case 15: return bildschirm(e, lage, 'x');
                case 16: return bildschirm(e, lage, 'y');
                case 17: return zahlVon(e, 'scrollLeft');
                case 18: return zahlVon(e, 'scrollTop');
                case 19: return zahlVon(e, 'offsetWidth');
                case 20: return zahlVon(e, 'offsetHeight');
                case 21: return hat(e, 'checked') && typeof e.checked === 'boolean' ? e.checked : null;
                case 22: return listeVon(e);
                case 23: return zahlVon(e, 'selectedIndex');
                case 24: return hat(e, 'options') && e.options ? e.options.length : null;
                default: return null;
            }
        } catch (x) {
            return null;
        }
    }

    // The first element of this document that meets every given criterion. `kriterien`: 25 entries,
    // null for an unused one, else {wert, gross, ganz}; `mitScroll`: the scroll criteria count too.
    // The hit is kept for the calls that follow. Result: {gefunden} or {fehler} when the document failed.
    // With `auftrag`, what follows on a hit comes with the result: {lesen: property} gives `wert`,
    // {aktionen} gives `ok` (kx.elementAnpassen).
    kx.elementSuchen = function (kriterien, mitScroll, lage, auftrag) {
        const r = suchen(kriterien, mitScroll, lage);
        if (!r.gefunden || !auftrag) return r;
        if (auftrag.lesen !== undefined) r.wert = kx.elementLesen(auftrag.lesen, lage);
        if (auftrag.aktionen !== undefined) r.ok = kx.elementAnpassen(auftrag.aktionen);
        return r;
    };

    function suchen(kriterien, mitScroll, lage) {
        kx.treffer = null;
        let aktiv;
        try {
            aktiv = [];
            for (const n of kPruefReihenfolge) {
                if (!mitScroll && (n === 17 || n === 18)) continue;
                const k = kriterien[n];
                if (k !== null && k !== undefined) aktiv.push(kriteriumVorbereiten(n, k));
            }
        } catch (x) {
            return { fehler: String(x && x.message) };
        }
        const alle = document.getElementsByTagName('*');
        const anzahl = alle.length;
        for (let i = 0; i < anzahl; ++i) {
            const e = alle[i];
            let passt = true;
            for (const k of aktiv) {
                if (!kriteriumPasst(k, wertVon(e, k.nummer, lage))) {
                    passt = false;
                    break;
                }
            }
            if (passt) {
                kx.treffer = e;
                return { gefunden: true };
            }
        }
        return { gefunden: false };
    };

    // A property of the hit as text; null when it has none of that name.
    kx.elementLesen = function (eigenschaft, lage) {
        const e = kx.treffer;
        const n = kNamen.indexOf(eigenschaft);
        if (!e || n < 0) return null;
        const v = wertVon(e, n, lage);
        return v === null ? null : alsText(v);
    };

    function melden(e) {
        e.dispatchEvent(new Event('input', { bubbles: true }));
        e.dispatchEvent(new Event('change', { bubbles: true }));
    }

    // The actions on the hit, in their order; each that is given ({name: value}) decides the result in
    // turn. Result: true, false, or null when none was given. Value, Index and Checked only set the
    // property: the page hears of it through the Event action. Klick is the element's own click(): no
    // mouse button goes down, the focus stays where it is, and it reaches the hit wherever it lies.
    kx.elementAnpassen = function (aktionen) {
        const e = kx.treffer;
        if (!e) return false;
        let ok = null;
        const ausfuehren = function (name, f) {
            if (!Object.prototype.hasOwnProperty.call(aktionen, name)) return;
            try {
                ok = f(aktionen[name]) !== false;
            } catch (x) {
                ok = false;
            }
        };
        ausfuehren('Value', function (v) {
            if (!hat(e, 'value')) return false;
            e.value = zeilenumbruchDekodieren(v);
        });
        ausfuehren('Index', function (v) {
            const n = ganzzahlLesen(String(v));
            if (n === null || !hat(e, 'selectedIndex')) return false;
            e.selectedIndex = n;
        });
        ausfuehren('Fokus', function () {
            if (typeof e.focus !== 'function') return false;
            e.focus();
        });
        ausfuehren('ScrollIntoView', function () {
            e.scrollIntoView();
        });
        ausfuehren('HScrollPos', function (v) {
            const n = ganzzahlLesen(String(v));
            if (n === null) return false;
            e.scrollLeft = n;
        });
        ausfuehren('VScrollPos', function (v) {
            const n = ganzzahlLesen(String(v));
            if (n === null) return false;
            e.scrollTop = n;
        });
        ausfuehren('Checked', function (v) {
            if (!hat(e, 'checked')) return false;
            e.checked = checkedWort(v);
        });
        ausfuehren('Klick', function () {
            if (typeof e.click !== 'function') return false;
            e.click();
        });
        ausfuehren('Event', function (v) {
            const a = ereignisArt(v);
            if (!a) return false;
            const Klasse = globalThis[a.art] || Event;
            e.dispatchEvent(new Klasse(a.typ, { bubbles: true, cancelable: true, view: window }));
        });
        return ok;
    };

    // ---- snapshots ---------------------------------------------------------------------------------

    // The order of a snapshot's values.
    const kSchnappNamen = ['Form', 'Titel', 'Name', 'Klasse', 'ID', 'TagName', 'Type', 'Link', 'InnerHTML',
        'InnerText', 'OuterHTML', 'OuterText', 'Value', 'X', 'Y', 'Screen_X', 'Screen_Y', 'Breite', 'Hoehe',
        'HScrollPos', 'VScrollPos', 'Checked', 'Index', 'Count'];

    // An element's 25 values (null where a read failed) and its option list.
    kx.schnappschuss = function (e, lage) {
        const werte = {};
        for (const name of kSchnappNamen) {
            const v = wertVon(e, kNamen.indexOf(name), lage);
            werte[name] = v === null ? null : v;
        }
        werte.IsReady = istBereit(hat(e, 'readyState') ? e.readyState : '');
        const items = [];
        try {
            if (hat(e, 'options') && e.options)
                for (let i = 0; i < e.options.length; ++i)
                    items.push({ wert: e.options[i].value, text: e.options[i].innerText });
        } catch (x) {
            // the entries read so far stay
        }
        return { werte: werte, items: items };
    };

    // The element under the mouse, for the inspector's live display: its snapshot, and the element
    // kept in this world.
    kx.beiMaus = function (e) {
        kx.maus = e;
        return kx.schnappschuss(e, kx.mausLage);
    };

    // The parent of the element the inspector shows (the last under the mouse, or a parent taken
    // before): its snapshot, and it is the shown one from now on; null when there is none.
    kx.elternSchnappschuss = function (lage) {
        const e = kx.maus;
        const eltern = e && e.parentElement;
        if (!eltern) return null;
        kx.maus = eltern;
        return kx.schnappschuss(eltern, lage);
    };

    // Snapshots of every element of this document, in order, as one JSON text: a text goes to the
    // module much faster than the same values as objects.
    kx.alleSchnappschuesse = function (lage) {
        return JSON.stringify(Array.from(document.getElementsByTagName('*'), function (e) {
            return kx.schnappschuss(e, lage);
        }));
    };

    // ---- the page's texts ---------------------------------------------------------------------------

    function crlf(text) {
        return String(text).replace(/\r?\n/g, '\r\n');
    }

    // The text of the document's root element.
    kx.text = function () {
        return document.documentElement ? crlf(document.documentElement.innerText) : '';
    };
    // The HTML of the document's body.
    kx.html = function () {
        if (!document.body) throw new Error('Dokument ohne body');
        return document.body.outerHTML;
    };
    // Each link's text and address, in a short form the module unfolds into text CR LF address CR LF.
    // A page's addresses mostly begin alike, so each address goes as the number of characters it shares
    // with the one before and the rest. Per link "<text length>,<shared>,<rest length>:", the text and
    // the rest; lengths count UTF-16 units, so no character of a text or an address needs a separator
    // of its own or escaping.
    kx.links = function () {
        const teile = [];
        let vorige = '';
        for (const a of Array.from(document.links)) {
            const text = crlf(a.innerText), adresse = a.href;
            const n = Math.min(vorige.length, adresse.length);
            let gleich = 0;
            while (gleich < n && vorige.charCodeAt(gleich) === adresse.charCodeAt(gleich)) ++gleich;
            // A pair of surrogates stays together in the rest.
            const c = adresse.charCodeAt(gleich - 1);
            if (gleich > 0 && c >= 0xD800 && c <= 0xDBFF) --gleich;
            const rest = adresse.substring(gleich);
            teile.push(text.length + ',' + gleich + ',' + rest.length + ':' + text + rest);
            vorige = adresse;
        }
        return teile.join('');
    };

    function feldMitAuswahl(a) {
        try {
            return !!a && typeof a.selectionStart === 'number' && typeof a.value === 'string';
        } catch (x) {
            return false;
        }
    }

    // The focus and selection of this document: whether it has the focus, whether that lies in one of
    // its frames, whether the focused element is editable, and the selection as text or as HTML.
    kx.auswahl = function (alsHtml) {
        const a = document.activeElement;
        const rahmen = !!a && (a.tagName === 'IFRAME' || a.tagName === 'FRAME');
        const editierbar = !!a && (feldMitAuswahl(a) && !a.readOnly || a.isContentEditable === true);
        let text = '';
        if (feldMitAuswahl(a) && a.selectionEnd > a.selectionStart) {
            text = a.value.substring(a.selectionStart, a.selectionEnd);
            if (alsHtml) {
                const d = document.createElement('div');
                d.textContent = text;
                text = d.innerHTML;
            }
        } else {
            const s = window.getSelection();
            if (s && s.type === 'Range' && s.rangeCount > 0) {
                if (alsHtml) {
                    const d = document.createElement('div');
                    for (let i = 0; i < s.rangeCount; ++i) d.appendChild(s.getRangeAt(i).cloneContents());
                    text = d.innerHTML;
                } else {
                    text = s.toString();
                }
            }
        }
        return { fokus: document.hasFocus(), rahmen: rahmen, editierbar: editierbar, text: crlf(text) };
    };

    // Replaces the selection (of the focused field, or of the document) by a text or by HTML.
    kx.auswahlErsetzen = function (text, alsHtml) {
        if (document.readyState !== 'complete') return false;
        const a = document.activeElement;
        if (feldMitAuswahl(a)) {
            if (a.readOnly || !(a.selectionEnd > a.selectionStart)) return false;
            a.setRangeText(text, a.selectionStart, a.selectionEnd, 'end');
            melden(a);
            return true;
        }
        const s = window.getSelection();
        if (!s || s.rangeCount === 0 || s.type !== 'Range') return false;
        const r = s.getRangeAt(0);
        r.deleteContents();
        if (alsHtml) r.insertNode(r.createContextualFragment(text));
        else r.insertNode(document.createTextNode(text));
        return true;
    };

    // The word at a point of the viewport (CSS pixels), without the blanks around it.
    kx.wortBei = function (x, y) {
        const r = document.caretRangeFromPoint(x, y);
        if (!r || !r.startContainer || r.startContainer.nodeType !== Node.TEXT_NODE) return '';
        const text = r.startContainer.data;
        const stelle = r.startOffset;
        const teile = new Intl.Segmenter('de', { granularity: 'word' }).segment(text);
        const teil = teile.containing(Math.min(stelle, Math.max(0, text.length - 1)));
        return teil ? teil.segment.trim() : '';
    };
})();
