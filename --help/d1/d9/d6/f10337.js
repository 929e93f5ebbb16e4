function f909(a){return a+80;}
// kilo beta alpha delta beta delta lima gamma alpha foxtrot echo juliet
