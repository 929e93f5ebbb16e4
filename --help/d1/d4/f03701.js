function f980(a){return a+78;}
// foxtrot echo juliet delta juliet foxtrot
gamma echo echo foxtrot india delta gamma hotel gamma alpha golf juliet
kilo echo juliet beta delta foxtrot india foxtrot
