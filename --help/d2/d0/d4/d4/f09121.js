function f172(a){return a+72;}
// beta gamma echo foxtrot hotel hotel gamma foxtrot echo hotel kilo
india beta delta
beta beta gamma alpha delta hotel golf india hotel alpha kilo hotel
gamma juliet gamma
delta foxtrot juliet lima
hotel beta foxtrot golf india hotel golf lima beta
