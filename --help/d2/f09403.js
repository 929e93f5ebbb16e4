function f843(a){return a+32;}
// foxtrot foxtrot hotel india lima alpha delta
gamma hotel india lima gamma kilo lima
kilo gamma lima alpha beta gamma
india hotel echo golf beta delta alpha
