#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Qt's qtbase for WebAssembly (wasm-emscripten, single-threaded, with
# asyncify) from Debian's own source package of the Qt version installed on
# this machine, with Debian's Emscripten, and installs it into a cache folder
# reused by later runs; an interrupted build goes on where it stopped. Only
# Core, Gui, Widgets, OpenGL (the wasm platform plugin draws through WebGL)
# and Test are built, for size, with the widgets and formats the programs do
# not use switched off. The host tools (moc, rcc, uic) come from Debian's
# qt6-base-dev-tools through QT_HOST_PATH.
#
# Usage: qt.sh ; prints nothing on stdout but the install prefix.
set -euo pipefail

verze=$(dpkg-query -W -f='${Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
qt_verze=${verze%%+*}
cache=${SERPENTIK_WEB_CACHE:-$HOME/.cache/serpentik-web}
prefix=$cache/qt-$qt_verze
zdroj=$cache/src/qtbase-$verze
sestaveni=$cache/qtbase-build-$qt_verze
emsdk=$cache/emsdk

export NODE_PATH=/usr/share/nodejs EMSCRIPTEN=/usr/share/emscripten EMSDK=$emsdk
# Debian's emcc runs "python3" from the path: Debian's own, not a version
# manager's shim that costs a process chain on each of the build's
# thousands of compiler calls.
export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}

vypnout=(
    thread
    sql network dbus concurrent xml printsupport vulkan
    zstd jpeg gif ico imageformat_ppm imageformat_xpm imageformat_xbm movie pdf
    sessionmanager systemtrayicon gestures tuiotouch
    sharedmemory systemsemaphore desktopservices
    calendarwidget datetimeedit colordialog filedialog fontdialog errormessage
    wizard mdiarea toolbox dial lcdnumber splashscreen syntaxhighlighter
    undocommand undostack undogroup undoview columnview fscompleter
    filesystemmodel keysequenceedit fontcombobox commandlinkbutton
    textodfwriter textmarkdownreader textmarkdownwriter itemmodeltester
    style_stylesheet graphicsview graphicseffect mainwindow dockwidget toolbar
    tabbar tabwidget combobox treeview treewidget listwidget completer
    datawidgetmapper inputdialog progressdialog statusbar whatsthis sizegrip
    splitter stackedwidget progressbar rubberband scroller effects
)
# Qt 6.4's wasm plugin has no accessibility; 6.8's puts each window's controls
# into the page for screen readers.
case $qt_verze in
    6.4.*) vypnout+=(accessibility) ;;
esac
# A change of the features above builds a Qt of its own beside the old one.
konfigurace=$(printf '%s\n' "${vypnout[@]}" | sha256sum | cut -c1-8)
sestaveni=$sestaveni-$konfigurace
# The edits of Qt's source below have a revision of their own: a new one
# installs a Qt of its own, rebuilt in the same build tree (only what the
# edits touch is compiled again).
case $qt_verze in
    6.4.*) prefix=$prefix-$konfigurace ;;
    *) prefix=$prefix-$konfigurace-u2 ;;
esac

if [ -f "$prefix/.hotovo" ]; then
    echo "$prefix"
    exit 0
fi

sudo_() {
    if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

# apt-get source needs a deb-src entry; add one for the archives the
# machine's apt sources already name, only when none is there yet.
zajistit_deb_src() {
    if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return
    fi
    if compgen -G '/etc/apt/sources.list.d/*.sources' >/dev/null; then
        for s in /etc/apt/sources.list.d/*.sources; do
            sed -n 's/^Types:.*\bdeb\b.*/Types: deb-src/p; /^Types:/!p' "$s"
            echo
        done | grep -v '^#' | sudo_ tee /etc/apt/sources.list.d/serpentik-web-src.sources >/dev/null
    else
        grep -hE '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            sudo_ tee /etc/apt/sources.list.d/serpentik-web-src.list >/dev/null
    fi
    sudo_ apt-get update -qq
}

if [ ! -d "$zdroj" ]; then
    mkdir -p "$cache/src"
    (
        cd "$cache/src"
        if [ ! -f "qt6-base_${verze}.dsc" ]; then
            # The Windows build may have fetched the same source already.
            okna=${SERPENTIK_WINDOWS_CACHE:-$HOME/.cache/serpentik-windows}/src
            if [ -f "$okna/qt6-base_${verze}.dsc" ]; then
                cp "$okna"/qt6-base_"${verze%%-*}"* .
            else
                zajistit_deb_src
                apt-get source --download-only "qt6-base=$verze" >&2
            fi
        fi
        rm -rf "$zdroj.tmp"
        dpkg-source -x "qt6-base_${verze}.dsc" "$zdroj.tmp" >&2
        mv "$zdroj.tmp" "$zdroj"
    )
fi

# Qt's wasm configuration insists on an emsdk layout: $EMSDK/.emscripten
# names EMSCRIPTEN_ROOT, under which it runs emcc and finds the CMake
# toolchain file. Debian spreads Emscripten over /usr/bin and
# /usr/share/emscripten, so a folder of links stands in for the emsdk.
mkdir -p "$emsdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
for n in emcc em++ emar emranlib em-config emnm emsize emstrip; do
    ln -sfn "/usr/bin/$n" "$emsdk/upstream/emscripten/$n"
done
ln -sfn /usr/share/emscripten/cmake "$emsdk/upstream/emscripten/cmake"

# The wasm platform plugin embeds three fonts of its own (Vera, DejaVu Sans
# and DejaVu Sans Mono, 1.06 MB) that the programs never show: they bring
# their one Liberation font in their own resources under ":/fonts". The
# plugin is built without its fonts and loads every font under ":/fonts"
# instead. Run on every start, so an older unpacked tree gets it too; a
# second run finds nothing left to change.
bez_pisem_qt() {
    local wasm=$zdroj/src/plugins/platforms/wasm
    python3 - "$wasm/CMakeLists.txt" <<'PY'
import re, sys
cesta = sys.argv[1]
text = open(cesta, encoding='utf-8').read()
novy = re.sub(r'# Resources:\nset\(wasmfonts_resource_files.*?\n\)\n\nqt_internal_add_resource\(QWasmIntegrationPlugin "wasmfonts".*?\n\)\n',
              '# No built-in fonts: the application brings its own under ":/fonts".\n', text, flags=re.S)
if novy != text:
    open(cesta, 'w', encoding='utf-8').write(novy)
PY
    python3 - "$wasm/qwasmfontdatabase.cpp" <<'PY'
import sys
cesta = sys.argv[1]
text = open(cesta, encoding='utf-8').read()
stary = '''    const QString fontFileNames[] = {
        QStringLiteral(":/fonts/DejaVuSansMono.ttf"),
        QStringLiteral(":/fonts/Vera.ttf"),
        QStringLiteral(":/fonts/DejaVuSans.ttf"),
    };
    for (const QString &fontFileName : fontFileNames) {
        QFile theFont(fontFileName);'''
novy = '''    // Every font the application brings under ":/fonts" (none built in).
    QDirIterator fonts(QStringLiteral(":/fonts"), QDir::Files);
    while (fonts.hasNext()) {
        const QString fontFileName = fonts.next();
        QFile theFont(fontFileName);'''
if stary in text:
    text = text.replace(stary, novy).replace('#include <QtCore/qfile.h>\n',
        '#include <QtCore/qfile.h>\n#include <QtCore/qdiriterator.h>\n')
    open(cesta, 'w', encoding='utf-8').write(text)
PY
}

# Qt 6.4 lets only one event loop at a time wait through asyncify: a modal
# window opened from inside another modal window's loop (the game's board
# opens "TOP 10", the end-of-race questions open one another) finds the
# main thread already suspended, and its loop then spins without ever
# returning to the browser, which freezes the page. Modal loops nest
# strictly: the inner one ends before the outer one may go on. So a loop
# that waits while an outer one sleeps puts the outer one's saved stack and
# wake-up aside, sleeps itself, and once woken gives them back: the outer
# loop sleeps on and is woken as before when the inner one has ended.
vnorene_cekani() {
    python3 - "$zdroj/src/corelib/kernel/qeventdispatcher_wasm.cpp" <<'PY'
import sys
cesta = sys.argv[1]
text = open(cesta, encoding='utf-8').read()
if 'qtAsyncifyWake = ' in text and '// The woken loop' not in text:
    sys.exit(0)
zacatek = text.index('EM_JS(void, qt_asyncify_suspend_js, (), {')
konec = text.index('Q_CONSTINIT QEventDispatcherWasm *QEventDispatcherWasm::g_mainThreadEventDispatcher')
novy = """// A loop that waits while an outer loop sleeps puts the outer one's saved
// stack aside (nested modal loops).
EM_JS(void, qt_asyncify_suspend_js, (), {
    if (Asyncify.state === Asyncify.State.Normal && Asyncify.currData) {
        Module.qtAsyncifyOuter = Module.qtAsyncifyOuter || [];
        Module.qtAsyncifyOuter.push(Asyncify.currData);
        Asyncify.currData = null;
    }
    let sleepFn = (wakeUp) => {
        Module.qtAsyncifyWakeUp = wakeUp;
    };
    return Asyncify.handleSleep(sleepFn);
});

EM_JS(bool, qt_asyncify_outer_sleeping_js, (), {
    return !!(Module.qtAsyncifyOuter && Module.qtAsyncifyOuter.length > 0);
});

// Wakes the innermost sleeping loop, or, once the nested loops have all
// ended, the outer loop they interrupted; a woken loop that runs to its end
// instead of sleeping again wakes the loop it had interrupted. (No comments
// inside EM_JS: its body becomes one line.) Delayed with a zero timer, so that
// no compiled code is on the stack; see also
// https://github.com/emscripten-core/emscripten/issues/10515
EM_JS(void, qt_asyncify_resume_js, (), {
    if (Module.qtAsyncifyWakePending)
        return;
    Module.qtAsyncifyWakePending = true;
    let qtAsyncifyWake = () => {
        Module.qtAsyncifyWakePending = false;
        if (Asyncify.state !== Asyncify.State.Normal || Module.qtAsyncifyWakeUp === undefined)
            return;
        if (!Asyncify.currData) {
            if (!Module.qtAsyncifyOuter || Module.qtAsyncifyOuter.length == 0)
                return;
            Asyncify.currData = Module.qtAsyncifyOuter.pop();
        }
        Module.qtAsyncifyWakeUp();
        if (!Asyncify.currData && Module.qtAsyncifyOuter && Module.qtAsyncifyOuter.length > 0
            && !Module.qtAsyncifyWakePending) {
            Module.qtAsyncifyWakePending = true;
            setTimeout(qtAsyncifyWake);
        }
    };
    setTimeout(qtAsyncifyWake);
});

// Returns true if asyncify is available.
bool qt_have_asyncify()
{
    static bool have_asyncify = []{
        return qt_have_asyncify_js();
    }();
    return have_asyncify;
}

// Suspends the main thread until qt_asyncify_resume() is called, also when
// an outer loop sleeps already (nested modal loops end before their outer
// loop goes on). Returns true after resuming.
bool qt_asyncify_suspend()
{
    g_is_asyncify_suspended = true;
    qt_asyncify_suspend_js();
    // Woken: the loops this one interrupted may still sleep below it.
    g_is_asyncify_suspended = qt_asyncify_outer_sleeping_js();
    return true;
}

// Wakes the suspended main thread. Returns true if a loop was suspended, in
// which case it will now be asynchronously woken.
bool qt_asyncify_resume()
{
    if (!g_is_asyncify_suspended)
        return false;
    g_is_asyncify_suspended = qt_asyncify_outer_sleeping_js();
    qt_asyncify_resume_js();
    return true;
}

"""
text = text[:zacatek] + novy + text[konec:]
open(cesta, 'w', encoding='utf-8').write(text)
PY
}

# With the XPM format off, Qt turns drag and drop off too, and Qt 6.4's
# QApplication::notify then closes the drop events' case outside its
# "#if QT_CONFIG(draganddrop)": the brace moves inside.
bez_tazeni() {
    python3 - "$zdroj/src/widgets/kernel/qapplication.cpp" <<'PY'
import sys
cesta = sys.argv[1]
text = open(cesta, encoding='utf-8').read()
stary = '''                QDragManager::self()->setCurrentTarget(nullptr, e->type() == QEvent::Drop);
            break;
#endif
        }
'''
novy = '''                QDragManager::self()->setCurrentTarget(nullptr, e->type() == QEvent::Drop);
            break;
        }
#endif
'''
if stary in text:
    open(cesta, 'w', encoding='utf-8').write(text.replace(stary, novy))
PY
    # The item views' selection reads dragEnabled, declared only with drag
    # and drop; without it the flag is there and stays false.
    python3 - "$zdroj/src/widgets/itemviews/qabstractitemview_p.h" <<'PY'
import sys
cesta = sys.argv[1]
text = open(cesta, encoding='utf-8').read()
stary = '''#if QT_CONFIG(draganddrop)
    bool showDropIndicator;
    QRect dropIndicatorRect;
    bool dragEnabled;
'''
novy = '''    bool dragEnabled = false; // read by the selection also without drag and drop
#if QT_CONFIG(draganddrop)
    bool showDropIndicator;
    QRect dropIndicatorRect;
'''
if stary in text:
    open(cesta, 'w', encoding='utf-8').write(text.replace(stary, novy))
PY
}

# The file system model is off. Qt 6.4 moved it to Qt Gui and left in
# Qt Widgets a header that only includes Gui's, which requires the feature;
# the module header <QtWidgets> (used by OpenGLWidgets' precompiled header)
# includes it all the same. It now includes Gui's only with the feature.
bez_modelu_souboru() {
    python3 - "$zdroj/src/widgets/dialogs/qfilesystemmodel.h" <<'PY'
import sys
cesta = sys.argv[1]
text = open(cesta, encoding='utf-8').read()
stary = '#include <QtGui/QFileSystemModel>\n'
novy = '#include <QtGui/qtguiglobal.h>\n#if QT_CONFIG(filesystemmodel)\n#include <QtGui/QFileSystemModel>\n#endif\n'
if '#if QT_CONFIG(filesystemmodel)' not in text:
    open(cesta, 'w', encoding='utf-8').write(text.replace(stary, novy))
PY
}

# The XPM reader is off (the programs show no XPM), but the wasm plugin
# draws its title bar buttons from four small XPM pictures; without the
# reader QPixmap has no XPM constructor and the plugin does not build. It
# reads those four itself: one character per pixel, colours "#rrggbb" or
# None.
xpm_v_pluginu() {
    python3 - "$zdroj/src/plugins/platforms/wasm/qwasmcompositor.cpp" <<'PY'
import sys
cesta = sys.argv[1]
text = open(cesta, encoding='utf-8').read()
if 'imageFromXpm' in text:
    sys.exit(0)
stary = '''//from commonstyle.cpp
static QPixmap cachedPixmapFromXPM(const char * const *xpm)
{'''
novy = '''#if !QT_CONFIG(imageformat_xpm)
QT_END_NAMESPACE
#include <QtCore/qhash.h>
#include <QtGui/qcolor.h>
#include <QtGui/qimage.h>
#include <cstdio>
#include <cstring>
QT_BEGIN_NAMESPACE
// The title bar's pictures without Qt's XPM reader: one character per
// pixel, colours "#rrggbb" or None.
static QImage imageFromXpm(const char * const *xpm)
{
    int w = 0, h = 0, ncolors = 0, cpp = 0;
    if (std::sscanf(xpm[0], "%d %d %d %d", &w, &h, &ncolors, &cpp) != 4 || cpp != 1)
        return QImage();
    QHash<char, QRgb> colors;
    for (int i = 1; i <= ncolors; ++i) {
        const char *value = std::strstr(xpm[i] + 1, " c ");
        if (!value)
            continue;
        value += 3;
        colors.insert(xpm[i][0], std::strcmp(value, "None") == 0 ? qRgba(0, 0, 0, 0) : QColor(value).rgba());
    }
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const char *row = xpm[1 + ncolors + y];
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, colors.value(row[x]));
    }
    return image;
}
#endif

//from commonstyle.cpp
static QPixmap cachedPixmapFromXPM(const char * const *xpm)
{'''
assert stary in text
text = text.replace(stary, novy)
stary = '''        result = QPixmap(xpm);
'''
novy = '''#if QT_CONFIG(imageformat_xpm)
        result = QPixmap(xpm);
#else
        result = QPixmap::fromImage(imageFromXpm(xpm));
#endif
'''
assert stary in text
text = text.replace(stary, novy)
open(cesta, 'w', encoding='utf-8').write(text)
PY
}

# With drag and drop off, the wasm plugin still builds its drag support
# and makes it at start: that file builds empty, and the plugin makes none.
bez_tazeni_v_pluginu() {
    python3 - "$zdroj/src/plugins/platforms/wasm" <<'PY'
import sys
slozka = sys.argv[1]
cesta = slozka + '/qwasmdrag.cpp'
text = open(cesta, encoding='utf-8').read()
if 'QT_CONFIG(draganddrop)' not in text:
    text = '#include <QtGui/qtguiglobal.h>\n#if QT_CONFIG(draganddrop)\n' + text + '\n#endif // QT_CONFIG(draganddrop)\n'
    open(cesta, 'w', encoding='utf-8').write(text)
cesta = slozka + '/qwasmintegration.cpp'
text = open(cesta, encoding='utf-8').read()
for radek in ('    m_drag = new QWasmDrag();\n', '    delete m_drag;\n', '#include <private/qsimpledrag_p.h>\n'):
    novy = '#if QT_CONFIG(draganddrop)\n' + radek + '#endif\n'
    if novy not in text:
        text = text.replace(radek, novy)
open(cesta, 'w', encoding='utf-8').write(text)
PY
}

# The compatibility file of removed functions defines QToolBar's whatever
# the features say; with the tool bar off it fails to build. Its tool bar
# part is built only with the tool bar.
bez_listy_nastroju() {
    python3 - "$zdroj/src/widgets/compat/removed_api.cpp" <<'PY'
import sys
cesta = sys.argv[1]
text = open(cesta, encoding='utf-8').read()
stary = '#include "qtoolbar.h"\n'
if stary in text and '#if QT_CONFIG(toolbar)\n#include "qtoolbar.h"' not in text:
    zacatek = text.index(stary)
    konec = text.index('#include "qmenubar.h"', zacatek)
    text = text[:zacatek] + '#if QT_CONFIG(toolbar)\n' + text[zacatek:konec] + '#endif // QT_CONFIG(toolbar)\n\n' + text[konec:]
    open(cesta, 'w', encoding='utf-8').write(text)
PY
}

# Qt 6.8: the same two changes, to its sources. Its wasm plugin embeds
# DejaVu Sans and DejaVu Sans Mono (0.9 MB) and names DejaVu Sans as every
# family's fallback and the default font; it loads the application's fonts
# under ":/fonts" instead, and the first of them is the fallback and default.
bez_pisem_qt68() {
    local wasm=$zdroj/src/plugins/platforms/wasm
    python3 - "$wasm/CMakeLists.txt" <<'PY'
import re, sys
cesta = sys.argv[1]
text = open(cesta, encoding='utf-8').read()
novy = re.sub(r'# Resources:\nset\(wasmfonts_resource_files.*?\n\)\n\nqt_internal_add_resource\(QWasmIntegrationPlugin "wasmfonts".*?\n\)\n',
              '# No built-in fonts: the application brings its own under ":/fonts".\n', text, flags=re.S)
if novy != text:
    open(cesta, 'w', encoding='utf-8').write(novy)
PY
    python3 - "$wasm/qwasmfontdatabase.cpp" <<'PY'
import re, sys
cesta = sys.argv[1]
text = open(cesta, encoding='utf-8').read()
if 'QDirIterator fonts' in text:
    sys.exit(0)
stary = re.search(r'    const QString fontFileNames\[\] = \{\n.*?\};\n    for \(const QString &fontFileName : fontFileNames\) \{\n        QFile theFont\(fontFileName\);\n        if \(!theFont.open\(QIODevice::ReadOnly\)\)\n            break;\n\n        QFreeTypeFontDatabase::addTTFile\(theFont.readAll\(\), fontFileName.toLatin1\(\)\);\n', text, re.S)
assert stary, 'qwasmfontdatabase.cpp: the list of built-in fonts has changed'
text = text.replace(stary.group(0), """    // Every font the application brings under ":/fonts" (none built in).
    QDirIterator fonts(QStringLiteral(":/fonts"), QDir::Files);
    while (fonts.hasNext()) {
        const QString fontFileName = fonts.next();
        QFile theFont(fontFileName);
        if (!theFont.open(QIODevice::ReadOnly))
            continue;
        const QStringList families = QFreeTypeFontDatabase::addTTFile(theFont.readAll(), fontFileName.toLatin1());
        if (m_firstFontFamily.isEmpty() && !families.isEmpty())
            m_firstFontFamily = families.first();
""")
text = text.replace('#include <QtCore/qfile.h>\n', '#include <QtCore/qfile.h>\n#include <QtCore/qdiriterator.h>\n')
text = text.replace('    static const QString wasmFallbackFonts[] = { "DejaVu Sans" };\n',
                    '    const QString wasmFallbackFonts[] = { m_firstFontFamily };\n')
text = text.replace('    return QFont("DejaVu Sans"_L1);\n', '    return QFont(m_firstFontFamily);\n')
open(cesta, 'w', encoding='utf-8').write(text)
PY
    python3 - "$wasm/qwasmfontdatabase.h" <<'PY'
import sys
cesta = sys.argv[1]
text = open(cesta, encoding='utf-8').read()
if 'm_firstFontFamily' not in text:
    i = text.rindex('};')
    text = text[:i] + "    QString m_firstFontFamily; // of the application's fonts: the fallback and default\n" + text[i:]
    open(cesta, 'w', encoding='utf-8').write(text)
PY
}

# Qt 6.8's event dispatcher, like 6.4's, lets one loop at a time wait
# through asyncify; nested modal loops are handled the same way.
vnorene_cekani68() {
    python3 - "$zdroj/src/corelib/kernel/qeventdispatcher_wasm.cpp" <<'PY'
import sys
cesta = sys.argv[1]
text = open(cesta, encoding='utf-8').read()
if 'qtAsyncifyOuter' in text:
    sys.exit(0)
zacatek = text.index('EM_JS(void, qt_asyncify_suspend_js, (), {')
konec = text.index('// clang-format on\n\n#else', zacatek)
text = text[:zacatek] + """// A loop that waits while an outer loop sleeps puts the outer one's saved
// stack aside (nested modal loops).
EM_JS(void, qt_asyncify_suspend_js, (), {
    if (Asyncify.state === Asyncify.State.Normal && Asyncify.currData) {
        Module.qtAsyncifyOuter = Module.qtAsyncifyOuter || [];
        Module.qtAsyncifyOuter.push(Asyncify.currData);
        Asyncify.currData = null;
    }
    let sleepFn = (wakeUp) => {
        Module.qtAsyncifyWakeUp = wakeUp;
    };
    return Asyncify.handleSleep(sleepFn);
});

EM_JS(bool, qt_asyncify_outer_sleeping_js, (), {
    return !!(Module.qtAsyncifyOuter && Module.qtAsyncifyOuter.length > 0);
});

// Wakes the innermost sleeping loop, or, once the nested loops have all
// ended, the outer loop they interrupted; a woken loop that runs to its end
// instead of sleeping again wakes the loop it had interrupted. Delayed with
// a zero timer, so that no compiled code is on the stack.
EM_JS(void, qt_asyncify_resume_js, (), {
    if (Module.qtAsyncifyWakePending)
        return;
    Module.qtAsyncifyWakePending = true;
    let qtAsyncifyWake = () => {
        Module.qtAsyncifyWakePending = false;
        if (Asyncify.state !== Asyncify.State.Normal || Module.qtAsyncifyWakeUp === undefined)
            return;
        if (!Asyncify.currData) {
            if (!Module.qtAsyncifyOuter || Module.qtAsyncifyOuter.length == 0)
                return;
            Asyncify.currData = Module.qtAsyncifyOuter.pop();
        }
        Module.qtAsyncifyWakeUp();
        if (!Asyncify.currData && Module.qtAsyncifyOuter && Module.qtAsyncifyOuter.length > 0
            && !Module.qtAsyncifyWakePending) {
            Module.qtAsyncifyWakePending = true;
            setTimeout(qtAsyncifyWake);
        }
    };
    setTimeout(qtAsyncifyWake);
});
""" + text[konec:]
stub = 'void qt_asyncify_resume_js()\n{\n    Q_UNREACHABLE();\n}\n'
assert stub in text
text = text.replace(stub, stub + '\nbool qt_asyncify_outer_sleeping_js()\n{\n    Q_UNREACHABLE();\n    return false;\n}\n', 1)
zacatek = text.index('// Suspends the main thread until qt_asyncify_resume() is called.')
konec = text.index('Q_CONSTINIT QEventDispatcherWasm *QEventDispatcherWasm::g_mainThreadEventDispatcher')
text = text[:zacatek] + """// Suspends the main thread until qt_asyncify_resume() is called, also when
// an outer loop sleeps already (nested modal loops end before their outer
// loop goes on). Returns true after resuming.
bool qt_asyncify_suspend()
{
    g_is_asyncify_suspended = true;
    qt_asyncify_suspend_js();
    // Woken: the loops this one interrupted may still sleep below it.
    g_is_asyncify_suspended = qt_asyncify_outer_sleeping_js();
    return true;
}

// Wakes the suspended main thread; it is woken asynchronously.
void qt_asyncify_resume()
{
    if (!g_is_asyncify_suspended)
        return;
    g_is_asyncify_suspended = qt_asyncify_outer_sleeping_js();
    qt_asyncify_resume_js();
}

""" + text[konec:]
open(cesta, 'w', encoding='utf-8').write(text)
PY
}

# Qt 6.8's wasm plugin puts each window's controls into the page as
# elements for screen readers, once the user has pressed a button that
# only a screen reader finds. The button speaks Czech, as the programs do,
# and a number or text field carries its name as aria-label: an <input>
# ignores the inner text the plugin gives it as the name.
ctecka_qt68() {
    python3 - "$zdroj/src/plugins/platforms/wasm/qwasmaccessibility.cpp" <<'PY'
import sys
cesta = sys.argv[1]
text = open(cesta, encoding='utf-8').read()
text = text.replace('button.set("innerText", std::string("Enable Screen Reader"));',
                    'button.set("innerText", std::string("Zapnout čtečku obrazovky"));')
stary = '''    QString text = iface->text(QAccessible::Name);
    element.set("innerHTML", text.toStdString()); // FIXME: use something else than innerHTML
'''
novy = '''    QString text = iface->text(QAccessible::Name);
    element.set("innerHTML", text.toStdString()); // FIXME: use something else than innerHTML
    // An input element's name is its label, not its content.
    switch (iface->role()) {
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
        element.call<void>("setAttribute", std::string("aria-label"), text.toStdString());
        break;
    default:
        break;
    }
'''
if 'An input element' not in text:
    assert stary in text, 'qwasmaccessibility.cpp: setHtmlElementTextName has changed'
    text = text.replace(stary, novy)
open(cesta, 'w', encoding='utf-8').write(text)
PY
}

# Qt 6.8 turns drag and drop off with the XPM format, as 6.4 does, and its
# wasm plugin still builds its drag support: that file builds empty, the
# plugin makes none, and its windows take no drag events from the page.
bez_tazeni_v_pluginu68() {
    python3 - "$zdroj/src/plugins/platforms/wasm" <<'PY'
import sys
slozka = sys.argv[1]
def uprav(jmeno, zmena):
    cesta = slozka + '/' + jmeno
    text = open(cesta, encoding='utf-8').read()
    novy = zmena(text)
    if novy != text:
        open(cesta, 'w', encoding='utf-8').write(novy)
s = '#if QT_CONFIG(draganddrop)\n'
uprav('qwasmdrag.cpp', lambda t: t if s in t else
      '#include <QtGui/qtguiglobal.h>\n' + s + t + '\n#endif // QT_CONFIG(draganddrop)\n')
def zahlavi(t, radek):
    novy = '#include <QtGui/qtguiglobal.h>\n' + s + radek + '#endif\n'
    return t if novy in t else t.replace(radek, novy)
def integrace(t):
    t = zahlavi(t, '#include "qwasmdrag.h"\n')
    t = zahlavi(t, '#include <private/qsimpledrag_p.h>\n')
    radek = '    m_drag = std::make_unique<QWasmDrag>();\n'
    if s + radek not in t:
        t = t.replace(radek, s + radek + '#endif\n')
    return t
uprav('qwasmintegration.cpp', integrace)
def clen(t):
    radek = '    std::unique_ptr<QWasmDrag> m_drag;\n'
    return t if s + radek in t else t.replace(radek, s + radek + '#endif\n')
uprav('qwasmintegration.h', clen)
def oblast(t):
    t = zahlavi(t, '#include "qwasmdrag.h"\n')
    zacatek = '        element.call<void>("setAttribute", emscripten::val("draggable"), emscripten::val("true"));\n'
    konec = '                            QWasmDrag::instance()->onNativeDragLeave(&event);\n                        });\n'
    if s + zacatek not in t:
        assert zacatek in t and konec in t, 'qwasmwindowclientarea.cpp: the drag events have changed'
        t = t.replace(zacatek, s + zacatek).replace(konec, konec + '#endif\n')
    return t
uprav('qwasmwindowclientarea.cpp', oblast)
PY
}

case $qt_verze in
    6.4.*)
        bez_pisem_qt
        vnorene_cekani
        bez_tazeni
        bez_modelu_souboru
        xpm_v_pluginu
        bez_tazeni_v_pluginu
        bez_listy_nastroju
        ;;
    *)
        bez_pisem_qt68
        vnorene_cekani68
        ctecka_qt68
        bez_tazeni_v_pluginu68
        ;;
esac

host_cmake=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")")

volby=()
for f in "${vypnout[@]}"; do
    volby+=("-DFEATURE_$f=OFF")
done

if [ -f "$sestaveni/build.ninja" ] && ! grep -qxF "CMAKE_INSTALL_PREFIX:PATH=$prefix" "$sestaveni/CMakeCache.txt"; then
    cmake -S "$zdroj" -B "$sestaveni" -DCMAKE_INSTALL_PREFIX="$prefix" >&2
fi
if [ ! -f "$sestaveni/build.ninja" ]; then
    cmake -G Ninja -S "$zdroj" -B "$sestaveni" \
        -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
        -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten \
        -DQT_QMAKE_DEVICE_OPTIONS=QT_EMSCRIPTEN_ASYNCIFY=1 \
        -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DBUILD_SHARED_LIBS=OFF \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        "${volby[@]}" >&2
fi

cmake --build "$sestaveni" -j"${JOBS:-$(nproc)}" >&2
cmake --install "$sestaveni" >&2
touch "$prefix/.hotovo"
echo "$prefix"
