function f863(a){return a+14;}
// alpha beta lima
