// The page's ad slots, #tiara-banner and #tiara-box: empty elements over the game where a
// phone's host shows its banner and box ads (the rectangles come with each request). A site may
// put its own ad unit in either; a slot shows while the game asks for it, and only when the site
// has filled it, so an unfilled request changes nothing on the page.
'use strict';

window.tiaraAdSlots = function ({ stage }) {
    const slots = new Map();
    let gameBox = null;

    for (const name of ['banner', 'box']) {
        const element = document.createElement('div');
        element.id = 'tiara-' + name;
        element.className = 'ad-slot';
        element.hidden = true;
        stage.appendChild(element);
        const slot = { element, rect: null, asked: false };
        slots.set(name, slot);
        // A slot the site fills while the game asks for it shows at once.
        new MutationObserver(() => lay(slot)).observe(element, { childList: true });
    }

    function lay(slot) {
        const { element, rect } = slot;
        element.hidden = !(slot.asked && rect && gameBox && element.childElementCount > 0);
        if (element.hidden) return;
        const scale = gameBox.width / 768;
        element.style.left = gameBox.left + rect.x * scale + 'px';
        element.style.top = gameBox.top + (1024 - rect.y - rect.height) * scale + 'px';
        element.style.width = rect.width * scale + 'px';
        element.style.height = rect.height * scale + 'px';
    }

    return {
        // `rect` in design units; none shows the slot again where it was.
        show(name, rect) {
            const slot = slots.get(name);
            slot.asked = true;
            if (rect) slot.rect = rect;
            lay(slot);
        },
        hide(name) {
            const slot = slots.get(name);
            slot.asked = false;
            lay(slot);
        },
        place(box) {
            gameBox = box;
            for (const slot of slots.values()) lay(slot);
        },
    };
};
