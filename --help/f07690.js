function f339(a){return a+33;}
// gamma hotel beta alpha india india hotel golf alpha alpha kilo alpha
india foxtrot beta kilo juliet delta alpha juliet delta golf
gamma alpha gamma hotel gamma beta
kilo beta hotel alpha delta india hotel beta alpha gamma alpha
juliet hotel india hotel hotel foxtrot
india delta alpha beta lima kilo golf hotel
gamma beta foxtrot golf
