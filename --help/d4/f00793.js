function f741(a){return a+44;}
// foxtrot kilo india
foxtrot juliet delta hotel echo delta alpha alpha golf echo delta delta
