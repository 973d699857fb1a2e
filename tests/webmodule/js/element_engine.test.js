// The element engine's rules without a document: case, integers, booleans, the Checked words, line
// breaks, event names and the criteria.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');

const r = require(path.join(__dirname, '..', '..', '..', 'src', 'webmodule', 'element_engine.js'));

test('Grossbuchstaben wie das Programm', () => {
    const faelle = [
        ['abc', 'ABC'], ['äöü', 'ÄÖÜ'], ['ß', 'ß'], ['straße', 'STRAßE'], ['÷', '÷'], ['ÿ', 'Ÿ'], ['ı', 'I'],
        ['ā', 'Ā'], ['ł', 'Ł'], ['ŋ', 'Ŋ'], ['ž', 'Ž'], ['ǆ', 'ǆ'], ['µ', 'µ'], ['1a', '1A'],
    ];
    for (const [ein, aus] of faelle) assert.strictEqual(r.grossSchreiben(ein), aus, ein);
    // Every character alone, and all of them in one text, as the rule for one character says.
    let alle = '', erwartet = '';
    for (let u = 0; u <= 0xffff; ++u) {
        const c = String.fromCharCode(u);
        assert.strictEqual(r.grossSchreiben(c), r.grossBuchstabe(c), 'U+' + u.toString(16));
        alle += c;
        erwartet += r.grossBuchstabe(c);
    }
    assert.strictEqual(r.grossSchreiben(alle), erwartet);
});

test('Ganzzahlen nur aus Ziffern mit Vorzeichen, in 32 Bit', () => {
    const faelle = [
        ['5', 5], ['-5', -5], ['+7', 7], ['0000002500', 2500], ['2147483647', 2147483647],
        ['-2147483648', -2147483648], ['2147483648', null], [' 5', null], ['5 ', null], ['', null], ['-', null],
        ['0x10', null], ['1,5', null], ['abc', null],
    ];
    for (const [ein, aus] of faelle) assert.strictEqual(r.ganzzahlLesen(ein), aus, JSON.stringify(ein));
});

test('Wahrheitswerte: True, False oder eine Zahl', () => {
    const faelle = [['True', true], ['false', false], ['TRUE', true], ['1', true], ['0', false], ['-3', true],
        ['Ja', null], ['Nein', null], ['', null], [' 1', null]];
    for (const [ein, aus] of faelle) assert.strictEqual(r.wahrheitLesen(ein), aus, ein);
});

test('Checked setzt bei jedem Teil der Wortliste', () => {
    const faelle = [['ja', true], ['Wahr', true], ['1', true], ['yes', true], ['TRUE', true], ['e', true],
        ['J', true], ['Y', true], ['t', true], ['ahr', true],
        ['Nein', false], ['0', false], ['', false], ['JAWOHL', false], ['a JA', false], ['11', false]];
    for (const [ein, aus] of faelle) assert.strictEqual(r.checkedWort(ein), aus, ein);
});

test('Nur das Paar ¬¤ ist ein Zeilenumbruch', () => {
    const faelle = [['a¬¤b', 'a\r\nb'], ['a¬b', 'a¬b'], ['a¤b', 'a¤b'], ['¬¤¬¤', '\r\n\r\n'], ['¤¬', '¤¬']];
    for (const [ein, aus] of faelle) assert.strictEqual(r.zeilenumbruchDekodieren(ein), aus, ein);
});

test('Ereignisnamen beginnen mit on', () => {
    const faelle = [
        ['onclick', { typ: 'click', art: 'MouseEvent' }], ['OnClick', { typ: 'click', art: 'MouseEvent' }],
        ['onKeyDown', { typ: 'keydown', art: 'KeyboardEvent' }], ['onfocus', { typ: 'focus', art: 'FocusEvent' }],
        ['onchange', { typ: 'change', art: 'Event' }], ['click', null], ['on', null], ['', null],
    ];
    for (const [ein, aus] of faelle) assert.deepStrictEqual(r.ereignisArt(ein), aus, ein);
});

// Criterion number, its value and flags, the element's value, and whether it holds.
const TEXT = 5, X = 13, CHECKED = 21, ITEMS = 22;
function passt(n, wert, gross, ganz, v) {
    return r.kriteriumPasst(r.kriteriumVorbereiten(n, { wert: wert, gross: gross, ganz: ganz }), v);
}

test('Kriterien gegen Elementwerte', () => {
    const faelle = [
        // text: case and complete match
        [TEXT, 'input', false, false, 'INPUT', true],
        [TEXT, 'input', false, false, 'INPUT-FELD', true],
        [TEXT, 'input', true, true, 'INPUT', false],
        [TEXT, 'input', true, true, 'input', true],
        [TEXT, 'straße', false, true, 'STRAßE', true],
        // an empty criterion only with complete match and an empty value
        [TEXT, '', false, false, '', false],
        [TEXT, '', false, false, 'abc', false],
        [TEXT, '', false, true, '', true],
        [TEXT, '', false, true, 'abc', false],
        // an unreadable value fails
        [TEXT, 'a', false, false, null, false],
        // integers and booleans
        [X, '12', false, false, 12, true],
        [X, '12', false, false, 13, false],
        [X, '-1', false, false, null, false],
        [CHECKED, 'True', false, false, true, true],
        [CHECKED, '0', false, false, false, true],
        [CHECKED, 'false', false, false, true, false],
        // the option list
        [ITEMS, 'Rot\r\nGrün', false, false, 'Rot\r\nGrün\r\nBlau\r\n', true],
        [ITEMS, 'grün', false, true, 'Rot\r\nGrün\r\n', true],
        [ITEMS, 'Grü', false, true, 'Rot\r\nGrün\r\n', false],
        [ITEMS, 'GRÜN', true, true, 'Rot\r\nGrün\r\n', true],
        // with complete match a value holding a line break is no line, not even the whole list
        [ITEMS, 'Rot\r\nGrün\r\n', false, true, 'Rot\r\nGrün\r\n', false],
        [ITEMS, 'Rot¬¤Grün', false, true, 'Rot\r\nGrün\r\n', false],
        [ITEMS, 'Rot\r\nGrün', false, true, 'Rot\r\nGrün\r\nBlau\r\n', false],
        [ITEMS, 'Grün\n', false, true, 'Grün\n\r\n', false],
        [ITEMS, 'Rot\r\nGrün\r\n', false, false, 'Rot\r\nGrün\r\n', true],
    ];
    for (const [n, wert, gross, ganz, v, aus] of faelle)
        assert.strictEqual(passt(n, wert, gross, ganz, v), aus, JSON.stringify([n, wert, gross, ganz, v]));
});

test('Ein Kriterium, das nicht seine Art hat, lässt das Dokument scheitern', () => {
    for (const [n, wert] of [[X, 'abc'], [X, ' 5'], [CHECKED, 'Ja'], [CHECKED, '']])
        assert.throws(() => r.kriteriumVorbereiten(n, { wert: wert }), r.DokumentFehler, wert);
});

test('Bereit sind ein leerer Zustand, complete und 4', () => {
    const faelle = [['', true], [undefined, true], ['complete', true], ['4', true], ['loading', false],
        ['interactive', false], ['comp', false]];
    for (const [ein, aus] of faelle) assert.strictEqual(r.istBereit(ein), aus, String(ein));
});
