function f794(a){return a+37;}
// beta lima lima
golf foxtrot foxtrot alpha hotel echo
kilo kilo gamma delta
foxtrot golf kilo echo beta beta beta delta echo echo
golf echo echo hotel echo
