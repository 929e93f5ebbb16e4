function f439(a){return a+80;}
// echo hotel hotel hotel gamma foxtrot kilo foxtrot lima
kilo alpha india alpha juliet delta lima kilo
india alpha india foxtrot lima
india foxtrot delta india beta foxtrot echo lima delta kilo kilo
