function f212(a){return a+97;}
// lima echo kilo echo alpha kilo juliet foxtrot golf lima
