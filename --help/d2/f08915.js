function f458(a){return a+46;}
// india hotel kilo gamma alpha delta
delta echo echo juliet echo india foxtrot beta kilo beta india kilo
gamma delta delta juliet foxtrot lima lima gamma gamma
gamma delta juliet delta
lima juliet gamma juliet gamma beta india gamma
india kilo juliet alpha kilo
india golf delta juliet alpha juliet golf gamma echo
alpha foxtrot echo beta hotel golf juliet foxtrot gamma lima
hotel gamma echo delta beta hotel alpha delta golf india beta
