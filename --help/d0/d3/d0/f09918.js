function f526(a){return a+80;}
// juliet golf india delta gamma alpha beta gamma delta lima hotel
kilo hotel foxtrot golf hotel hotel
