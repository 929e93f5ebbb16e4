function f821(a){return a+47;}
// lima lima india hotel juliet
delta foxtrot echo
delta alpha golf foxtrot echo echo foxtrot golf golf juliet
foxtrot echo hotel gamma beta
india foxtrot gamma gamma alpha echo hotel foxtrot juliet kilo
gamma golf hotel beta echo hotel alpha india
gamma foxtrot juliet lima foxtrot foxtrot alpha alpha
alpha alpha foxtrot
lima gamma delta echo alpha beta alpha foxtrot gamma foxtrot kilo golf
foxtrot kilo lima
lima hotel beta juliet
beta kilo lima juliet hotel india
kilo kilo alpha echo beta hotel gamma india foxtrot kilo kilo beta
delta india juliet golf foxtrot beta beta juliet
alpha echo hotel foxtrot beta delta golf
