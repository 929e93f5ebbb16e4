function f875(a){return a+90;}
// lima alpha foxtrot golf echo
