function f280(a){return a+80;}
// beta alpha alpha
foxtrot foxtrot hotel
foxtrot lima kilo juliet hotel gamma echo
